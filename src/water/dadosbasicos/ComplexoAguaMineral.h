#pragma once
// A mineral-water complex of a report (a bottling complex and/or a spa): its row of
// tb_Agua_Mineral_Mina_Minerador, numbered within the report after its mines and complexes, with its polygon
// and its geopolitical positions, which it keeps in the mines' tables by IdAguaMineral. Also what the complex
// screen asks of the stored data: its municipality list, a name taken by another complex, the dependants that
// make a delete ask first, and the whole delete.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/dadosbasicos/DadosBasicosUnidade.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::agua {

// The columns of the complex row that the complex screen writes; the columns of the later chapters (projection,
// labour, investments) are neither read nor written here. A missing value is stored as Null.
struct RegistroComplexo {
    QString descAguaMineral; // stored without leading and trailing blanks
    // Stored as typed, line breaks included.
    std::optional<QString> endereco;
    std::optional<qint64> idMunicipio;
    // Month and year with the slash, "05/2008"; the empty mask "__/____" counts as none.
    std::optional<QString> inicioOperacao;
    std::optional<qint64> totalFonteCaptacao;
    std::optional<QString> nomeComercialAgua;
    std::optional<QString> numeroLicencaOperacao;
    // "dd/mm/yyyy" as the field shows it, kept as a date; "__/__/____" counts as none.
    std::optional<QString> dataValidade;
    std::optional<QString> orgaoAmbientalEmissor;

    friend bool operator==(const RegistroComplexo&, const RegistroComplexo&) = default;
};

struct ListasComplexo {
    QList<qint64> posicionamentos;
    QList<PontoCoordenada> pontos;
    friend bool operator==(const ListasComplexo&, const ListasComplexo&) = default;
};

// The number a new complex gets: one more than the greater of the report's greatest mine and complex numbers.
bool ProximoIdAguaMineral(const ChaveRelatorio& chave, qint64& id, QSqlError* erro = nullptr);

// Stores a new complex under the next number (read inside the transaction) with its lists; id gets the number.
bool IncluiComplexo(const ChaveRelatorio& chave, const RegistroComplexo& complexo, const ListasComplexo& listas,
                    qint64& id, QSqlError* erro = nullptr);

// Rewrites the stored complex's row and lists, and puts its new name in place of nomeAnterior in the energy and
// water-balance matrices it belongs to. Refused ("Complexo não cadastrado.") when the report has no such complex.
bool AlteraComplexo(const ChaveRelatorio& chave, qint64 id, const RegistroComplexo& complexo,
                    const ListasComplexo& listas, const QString& nomeAnterior, QSqlError* erro = nullptr);

// The stored complex with its lists; complexo is empty when the report has no such complex.
bool LeComplexo(const ChaveRelatorio& chave, qint64 id, std::optional<RegistroComplexo>& complexo,
                ListasComplexo& listas, QSqlError* erro = nullptr);

// Another complex of the report already has this name (compared as the database compares text); the complex
// being changed is not compared with itself.
bool ExisteComplexoDescricao(const ChaveRelatorio& chave, const QString& nome, std::optional<qint64> exceto,
                             bool& existe, QSqlError* erro = nullptr);

// Whether the complex has data in later chapters (investments, labour, grouped titles, technicians, projection,
// inputs, machines, matrices): the delete then asks through the shared deletion dialog.
bool TemDependentesComplexo(const ChaveRelatorio& chave, qint64 id, bool& tem, QSqlError* erro = nullptr);

// Deletes the complex with everything that depends on it (the mineral-water cascade), its positions, points and
// row, so that a later complex of the same number finds nothing of it. Refused ("Complexo não cadastrado.") when
// the report has no such complex.
bool ExcluiComplexo(const ChaveRelatorio& chave, qint64 id, QSqlError* erro = nullptr);

// The municipality list: the municipalities of the report's titles with the substance whose popular name is
// "ÁGUA MINERAL", less the titles marked as giving no information; item IdMunicipio, text Localizacao.
ConsultaLista ConsultaMunicipiosComplexo(const ChaveRelatorio& chave);

// "05/2008": the start of operation typed is accepted (nothing typed passes too).
bool InicioOperacaoValido(const QString& texto, const QString& anoBase);
// "31/12/2010": the validity typed is accepted (nothing typed passes too).
bool DataValidadeValida(const QString& texto);

} // namespace zev::agua
