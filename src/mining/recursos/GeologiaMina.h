#pragma once
// The geology of a report's mines as the mineral-resources screen (frmMinRecursosMinerais) reads and stores
// it: the ores declared for a mine (tb_Mina_Minerador_Minerio) and the five characteristics of its main
// mineralization (columns of the mine row, which the mine screen owns: geology only updates them). Also the
// lists the screen's three tabs fill their pickers with: the mines that may carry the chapter, those that do
// not carry it yet, the ore catalogue and the catalogues of the geology and research tabs.
//
// Every function takes the report key from its caller; a writer is one transaction that joins the caller's
// (the frame's save or delete), so on failure nothing of it stays. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace zev::mineracao {

// The geology mine picker (item IdMina, text DescMina): every mine of the report, or only the mines linked to
// a mining title (not as a mineral-water complex) that have no ore declared yet.
ConsultaLista ConsultaMinasGeologia(const ChaveRelatorio& chave, bool soSemGeologia);

// The research mine picker: mines linked to a title whose legal regime is known and is not 5, 7 or 8; with
// soSemPesquisa only those without any research answer, figure, map flag or research list row.
ConsultaLista ConsultaMinasPesquisa(const ChaveRelatorio& chave, bool soSemPesquisa);

// The ores a mine's geology can declare (item IdMinerio, text the description, two blanks and the unit in
// parentheses): ores with a unit other than "m³", mineral-water ores left out.
ConsultaLista ConsultaMinerioGeologia();

// The catalogues of the geology and research tabs, as their pickers are filled.
enum class CatalogoRecursos { Morfologia, ModeloGenetico, Idade, EscalaMapa, MetodoGeofisico, TipoAmostragem };
struct DefinicaoCatalogo {
    QString sql;
    QString campoItem;
    QString campoTexto;
    bool ordenadoPorTexto = false; // the picker's Sorted
};
DefinicaoCatalogo Catalogo(CatalogoRecursos catalogo);

// An ore of a mine's list: its id and its text as the geology lists show it.
struct MinerioListado {
    qint64 idMinerio = 0;
    QString texto;
};

// One geology record: a mine, its characteristics (Null when not given) and its ores.
struct GeologiaMina {
    qint64 idMina = 0;
    QVariant idMorfologia;
    QVariant idModeloGenetico;
    QVariant idIdade;
    QVariant litologia;
    QVariant paragenese;
    QList<MinerioListado> minerios;
};

// The mine's stored geology: its characteristics from the mine row and its stored ores in the order of their
// ids. existe is false when the mine has no ore stored (then the characteristics are not read).
bool LeGeologia(const ChaveRelatorio& chave, qint64 idMina, GeologiaMina& geologia, bool& existe,
                QSqlError* erro = nullptr);

// Whether the characteristics apply to the mine: at least one of its titles has a legal regime other than
// 5, 7, 8 and 9. A mine without titles has none.
bool MinaTemCaracteristicas(const ChaveRelatorio& chave, qint64 idMina, bool& resultado, QSqlError* erro = nullptr);

// Whether the mine has stored reserves, of any ore under any title, or of the one ore given.
bool TemReservas(const ChaveRelatorio& chave, qint64 idMina, std::optional<qint64> idMinerio, bool& existe,
                 QSqlError* erro = nullptr);

// Stores a new geology record: the characteristics and the listed ores that are not stored yet (stored ores
// missing from the list stay). Refused when the mine row is not there.
bool IncluiGeologia(const ChaveRelatorio& chave, const GeologiaMina& geologia, QSqlError* erro = nullptr);

// Stores a changed record: the characteristics, and the mine's stored ores become exactly the listed ones.
// Refused when the mine row is not there.
bool AlteraGeologia(const ChaveRelatorio& chave, const GeologiaMina& geologia, QSqlError* erro = nullptr);

// Deletes a mine's geology: with cascata first what depends on the mine's reserves and raw production (the
// deletion confirmed in the shared dialog), then the characteristics become Null and the ores go. Refused
// when the mine row is not there.
bool ExcluiGeologia(const ChaveRelatorio& chave, qint64 idMina, bool cascata, QSqlError* erro = nullptr);

// What depends on one ore of a mine (its reserves with their substances, raw production and what hangs on
// it), deleted at once when the ore is taken off the mine's list after the deletion was confirmed. The ore's
// own row goes only when the record is saved.
bool ExcluiDependenciasMinerio(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro = nullptr);

// Whether the report holds at least one stored geology row (the reserves tab can be chosen only then).
bool TemGeologia(const ChaveRelatorio& chave, bool& existe, QSqlError* erro = nullptr);

} // namespace zev::mineracao
