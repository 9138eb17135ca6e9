#pragma once
// A water source (captation) of a report: one row of tb_Agua_Mineral_VELM_Fonte_Captacao under a complex, a title
// grouped into it and a municipality of that title, with its uses (tb_Agua_Mineral_Fonte_Uso) and its point
// (tb_Agua_Mineral_Fonte_Coordenada_Geografica). A source's number is unique over the whole table, all reports
// included. Also what the source screen asks of the stored data: the lists of its selection chain, a name taken by
// another source, the data resting on a source or on one of its uses, and the deletes that take them along.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message. The classification columns of the row belong to
// the classification screen: they are never written here.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/dadosbasicos/DadosBasicosUnidade.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>

#include <optional>

namespace zev::agua {

// Where a source belongs: its complex, its title (six digits and year) and its municipality. They never change
// once the source is stored.
struct LugarFonte {
    qint64 idAguaMineral = 0;
    QString velm;
    QString anoVelm;
    qint64 idMunicipio = 0;
    friend bool operator==(const LugarFonte&, const LugarFonte&) = default;
};

// The columns of the source row that the source screen writes. A missing value is stored as Null.
struct RegistroFonte {
    QString descFonteCaptacao; // stored without leading and trailing blanks
    QString tipoCaptacao;      // "P" tube well, "S" natural spring
    // Metres; a natural spring stores neither, whatever is given.
    std::optional<double> profundidadePoco;
    std::optional<double> nivelEstaticoAquifero;
    std::optional<qint64> idSituacaoOperacionalFonte;
    bool terrenoTerceirizado = false;
    std::optional<double> vazaoMedia; // litres per hour
    std::optional<double> producao;   // litres captured in the base year
    std::optional<QString> geologiaLocal;
    std::optional<qint64> idTipoAquifero;
    friend bool operator==(const RegistroFonte&, const RegistroFonte&) = default;
};

struct ListasFonte {
    QList<qint64> usos; // the uses ticked, in the list's order
    QList<PontoCoordenada> pontos;
    friend bool operator==(const ListasFonte&, const ListasFonte&) = default;
};

// The text a title is shown by, "001.234/2001", and back.
QString TextoProcesso(const QString& velm, const QString& anoVelm);
// Characters 1 to 3 and 5 to 7 of "001.234/2001", and its last four.
QString VelmDoTexto(const QString& texto);
QString AnoVelmDoTexto(const QString& texto);

// The number a new source gets: one more than the greatest over the whole table, 1 for the first.
bool ProximoIdFonte(qint64& id, QSqlError* erro = nullptr);

// Stores a new source under the next number (read inside the transaction) with its uses and points.
bool IncluiFonte(const ChaveRelatorio& chave, const LugarFonte& lugar, const RegistroFonte& fonte,
                 const ListasFonte& listas, qint64& id, QSqlError* erro = nullptr);

// Rewrites the stored source's columns and replaces its uses and points as a whole. Refused ("Fonte/Captação não
// cadastrada.") when the report has no such source.
bool AlteraFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, const RegistroFonte& fonte,
                 const ListasFonte& listas, QSqlError* erro = nullptr);

// The stored source with its place and lists; fonte is empty when the report has no such source.
bool LeFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, std::optional<RegistroFonte>& fonte,
             LugarFonte& lugar, ListasFonte& listas, QSqlError* erro = nullptr);

// A row of the source list (AguaMineralFonteGrid): the source's columns and its place, and the uses stored for it.
RegistroFonte FonteDaLista(const QSqlRecord& linha);
LugarFonte LugarDaLista(const QSqlRecord& linha);
bool LeUsosFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, QList<qint64>& usos,
                 QSqlError* erro = nullptr);

// Another source of the report (any complex, title or municipality) has this name, compared as the database
// compares text; the source being changed is not compared with itself.
bool ExisteFonteDescricao(const ChaveRelatorio& chave, const QString& nome, std::optional<qint64> exceto, bool& existe,
                          QSqlError* erro = nullptr);

// Whether deleting the source takes other data along: it is classified, or its complex, title and municipality
// have production movement of one of its stored uses.
bool TemDependentesFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, bool& tem,
                         QSqlError* erro = nullptr);

// Deletes the source with what rests on it (the classification items, the movement of its complex, title and
// municipality with the chapters on it) when dependentes says so, then its points, uses and row. Refused
// ("Fonte/Captação não cadastrada.") when the report has no such source.
bool ExcluiFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, bool dependentes,
                 QSqlError* erro = nullptr);

// Whether the complex, title and municipality have production movement of the use with a yearly total other
// than 0.
bool TemMovimentoUso(const ChaveRelatorio& chave, const LugarFonte& lugar, qint64 idUso, bool& tem,
                     QSqlError* erro = nullptr);

// Deletes that movement with what rests on it (CFEM, carbonation) at once, in its own transaction. The source's
// uses stay as stored until the source is saved.
bool ExcluiMovimentoUso(const ChaveRelatorio& chave, const LugarFonte& lugar, qint64 idUso, QSqlError* erro = nullptr);

// Whether the title has an operational characterization in the report.
bool TemCaracterizacao(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm, bool& tem,
                       QSqlError* erro = nullptr);

// A list of the report's sources over a data command (AguaMineralFonteGrid, AguaClassificacaoFonte) read by groups
// (GradeLista::abreGrupos): the groups are the report's complexes by name, each group's sources counted when the
// list reaches it and read in the command's order.
ConsultaPorGrupos ConsultaFontesPorComplexo(const ChaveRelatorio& chave, const QString& comando);

// The selection chain: the report's complexes (item IdAguaMineral, text DescAguaMineral); the mineral-water titles
// grouped into a complex (text VELMS, "001.234/2001", in that order); a title's municipalities (item IdMunicipio,
// text Localidade, "MG - Mariana").
ConsultaLista ConsultaComplexosFonte(const ChaveRelatorio& chave);
ConsultaLista ConsultaProcessosFonte(const ChaveRelatorio& chave, qint64 idAguaMineral);
ConsultaLista ConsultaMunicipiosFonte(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm);

} // namespace zev::agua
