#pragma once
// What the environment chapters of mines and plants share: the catalogues of environmental impacts, control and
// monitoring measures and accident kinds as their lists offer them, and a unit's rows of the three lists (the
// impacts and measures ticked, the accident kinds registered), each kept in a table of the unit kind. A profile
// names the unit kind's tables, key columns and the catalogues' flag of the kind.
//
// The writers join the caller's transaction (the screen's save or delete): on failure nothing of theirs stays and
// the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zev::unidades {

struct PerfilMeioAmbiente {
    QString colunaCatalogo;     // the catalogues' flag of the unit kind ("Mina", "Usina")
    QStringList colunasUnidade; // the unit's key columns after the report key
    QString tabelaImpactos;
    QString tabelaMedidas;
    QString tabelaAcidentes;
};

// The impact "Outros", always the last of its list, and the measure listed first.
constexpr qint64 kImpactoOutros = 13;
constexpr qint64 kMedidaPrimeira = 10;
// The accident kind kept for stored rows only: never offered.
constexpr qint64 kAcidenteNaoOferecido = 8;

struct ItemAmbiental {
    qint64 id = 0;
    QString descricao;
    friend bool operator==(const ItemAmbiental&, const ItemAmbiental&) = default;
};

// The impacts of the unit kind by description, but "Outros" (13), which comes last under that text; nothing
// when the catalogue has none of the kind.
bool ImpactosAmbientais(const PerfilMeioAmbiente& perfil, QList<ItemAmbiental>& itens, QSqlError* erro = nullptr);
// The measures of the unit kind: 10 first, then the others in the catalogue's order.
bool MedidasControle(const PerfilMeioAmbiente& perfil, QList<ItemAmbiental>& itens, QSqlError* erro = nullptr);
// The accident kinds offered (IdAcidenteAmbiental, DescAcidenteAmbiental): all but 8.
ConsultaLista ConsultaAcidentesAmbientais();

// A unit's three lists: the impacts and measures ticked, the accidents registered in the order stored, named by the
// catalogue (a kind the catalogue lacks is left out).
struct ListasAmbientais {
    QList<qint64> impactos;
    QList<qint64> medidas;
    QList<ItemAmbiental> acidentes;
    friend bool operator==(const ListasAmbientais&, const ListasAmbientais&) = default;
};

bool LeListasAmbientais(const PerfilMeioAmbiente& perfil, const ChaveRelatorio& chave, const QVariantList& unidade,
                        ListasAmbientais& listas, QSqlError* erro = nullptr);
// Replaces the unit's rows of the three lists by those given.
bool GravaListasAmbientais(const PerfilMeioAmbiente& perfil, const ChaveRelatorio& chave, const QVariantList& unidade,
                           const ListasAmbientais& listas, QSqlError* erro = nullptr);
// Deletes the unit's rows of the three lists.
bool ExcluiListasAmbientais(const PerfilMeioAmbiente& perfil, const ChaveRelatorio& chave, const QVariantList& unidade,
                            QSqlError* erro = nullptr);

} // namespace zev::unidades
