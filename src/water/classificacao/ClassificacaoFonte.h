#pragma once
// The classification and control of a water source: the classification columns of its row of
// tb_Agua_Mineral_VELM_Fonte_Captacao (a source is classified when ClassificacaoAguaVELM is not Null) and its
// chemical and gas items (tb_Fonte_Classificacao_Quimica, tb_Fonte_Classificacao_Gases). The source row itself is
// the source screen's: it is never created or deleted here. Also the lists through which a source without
// classification is chosen, and the selection rules of the two item lists.
//
// Each writer is one transaction joining the caller's: on failure nothing of it stays and the error comes back.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::agua {

// The source's whole key within the report.
struct ChaveFonte {
    qint64 idAguaMineral = 0;
    QString velm;
    QString anoVelm;
    qint64 idMunicipio = 0;
    qint64 idFonte = 0;
    friend bool operator==(const ChaveFonte&, const ChaveFonte&) = default;
};

struct RegistroClassificacao {
    QString classificacao; // stored trimmed; blanks only: Null
    std::optional<qint64> idTemperatura;
    bool contemFluoreto = false;
    std::optional<double> qtdFluoreto;
    bool contemSodio = false;
    std::optional<double> qtdSodio;
    bool laboratorioProprio = false;
    bool laboratorioTerceirizado = false;
    // "dd/mm/yyyy"; a text without digits counts as none.
    QString analiseData;
    QString boletim;     // stored trimmed; blanks only: Null
    QString laboratorio; // stored trimmed; blanks only: Null
    QList<qint64> quimicos;
    QList<qint64> gases;
    friend bool operator==(const RegistroClassificacao&, const RegistroClassificacao&) = default;
};

// Writes the classification of the stored source and replaces its items as a whole. Refused ("Fonte/Captação não
// cadastrada.") when the report has no such source.
bool GravaClassificacao(const ChaveRelatorio& chave, const ChaveFonte& fonte, const RegistroClassificacao& c,
                        QSqlError* erro = nullptr);

// The source's classification; empty when the report has no such source or it is not classified.
bool LeClassificacao(const ChaveRelatorio& chave, const ChaveFonte& fonte, std::optional<RegistroClassificacao>& c,
                     QSqlError* erro = nullptr);

// Takes the classification off the source: its items go and its eleven classification columns become Null; the
// source row with its other columns stays. Refused ("Fonte/Captação não cadastrada.") when there is no such
// classified source.
bool ExcluiClassificacao(const ChaveRelatorio& chave, const ChaveFonte& fonte, QSqlError* erro = nullptr);

// The selection chain of a new classification, over the report's sources without classification: their complexes
// (item IdAguaMineral, text DescAguaMineral), a complex's titles (text VELMs), a title's municipalities (item
// IdMunicipio, text Municipio_f "MG-Mariana") and the sources there (item IdFonteCaptacao, text DescFonteCaptacao).
ConsultaLista ConsultaComplexosSemClassificacao(const ChaveRelatorio& chave);
ConsultaLista ConsultaProcessosSemClassificacao(const ChaveRelatorio& chave, qint64 idAguaMineral);
ConsultaLista ConsultaMunicipiosSemClassificacao(const ChaveRelatorio& chave, qint64 idAguaMineral, const QString& velm,
                                                 const QString& anoVelm);
ConsultaLista ConsultaFontesSemClassificacao(const ChaveRelatorio& chave, qint64 idAguaMineral, const QString& velm,
                                             const QString& anoVelm, qint64 idMunicipio);

// An entry of the chemical or gas list.
struct ItemClassificacao {
    qint64 id = 0;
    QString texto;
    bool marcado = false;
};

// The list's ticks after the user ticked or unticked the entry at `clicado`: at most one of the radioactive items;
// in the chemical list (quimica), item 23 ticked alone, and while the "without correlation" item is ticked no other
// item can be.
QList<bool> AplicaRegrasClassificacao(const QList<ItemClassificacao>& itens, int clicado, bool quimica);

} // namespace zev::agua
