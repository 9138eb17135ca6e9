#pragma once
// The ownership condition of the report's leased or ceded titles (tb_VELM_Minerador_Cessao_Arrendamento):
// for each title, the rows of at most one cession code ("0" to "3") and one lease code ("4" to "7"), one
// row per holder, and the answer (VELMInformacao of the title's operational characterization) to whether
// the declarant reports data on a title wholly leased to third parties. These are the reads and writes of
// the ownership-condition screen, apart from it: every function takes the report key from its caller, runs
// on the shared connection through the statement gateway, and a writer is one transaction that joins the
// caller's (the screen's save), so that on failure nothing of it stays. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "rights/legal/CaracterizacaoLegal.h"
#include "unidades/agrupamento/ProcessoVELM.h"

#include <QDate>
#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::direitos {

// The lease code whose holders take the whole area: it alone asks the question about the title's data.
inline const QString kArrendadaTotalParaTerceiros = QStringLiteral("4");

// One holder: the CPF or CNPJ and the name, as the screen holds them.
struct TitularCondicao {
    QString cpfCnpj;
    QString nome;
    friend bool operator==(const TitularCondicao&, const TitularCondicao&) = default;
};

// What one tab of the screen gives a save: its code and fields as shown, and its holders (the one of the
// holder boxes, or every row of the holder grid).
struct AbaCondicao {
    QString codigo;
    QString averbacaoDOU; // "dd/mm/yyyy", "__/__/____" when empty
    QString extensaoArea; // the area box's text, "1.234,50"; empty when not typed
    QString origem;       // cession only: "###.###/####", "___.___/____" when empty
    QString prazo;        // lease only: "dd/mm/yyyy", "__/__/____" when empty
    QList<TitularCondicao> titulares;
};

// A save of a title's condition: the tabs the title's characterization enables (none: the tab is
// disabled and nothing is written for it) and the answer "Sim" chosen, which counts for the lease code
// "4" only.
struct DadosCondicao {
    std::optional<AbaCondicao> cessao;
    std::optional<AbaCondicao> arrendamento;
    bool respostaSim = false;
};

// IncluirRegistro: the rows of each given tab, cession first, one per holder, each with the next
// IdTitular of the whole table; every holder's name goes to the person tables (AtualizaNomePessoa); then
// the answer: with the lease tab given, "S" or "N" for code "4" and Null for any other code. `linhas`
// receives the rows written: none for a title that has rows already, which is left as stored.
bool IncluiCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, const DadosCondicao& dados,
                                int& linhas, QSqlError* erro = nullptr);
// AlterarRegistro: the title's rows replaced as a whole (every code), in one transaction with the writing.
bool AlteraCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, const DadosCondicao& dados,
                                int& linhas, QSqlError* erro = nullptr);
// ExcluirRegistro: the title's rows and its answer; `linhas` receives the rows deleted.
bool ExcluiCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, int& linhas,
                                QSqlError* erro = nullptr);

// The stored rows of one tab: the first row's code, dates, area and origin (a save writes them alike on
// every row) and the holders of every row, in the order they were written.
struct CondicaoArmazenada {
    QString codigo;
    std::optional<QDate> averbacaoDOU;
    std::optional<double> extensaoArea;
    QString origem; // empty when Null
    std::optional<QDate> prazo;
    QList<TitularCondicao> titulares;
};

// A title's stored condition: the rows whose code reads as a number from 0 to 3, and from 4 to 7, and
// the stored answer ("S", "N", or empty when there is none).
struct CondicaoTitulo {
    std::optional<CondicaoArmazenada> cessao;
    std::optional<CondicaoArmazenada> arrendamento;
    QString respostaDadosVELM;
};
bool LeCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, CondicaoTitulo& condicao,
                            QSqlError* erro = nullptr);

// The screen's list: the titles with a stored condition, each once with the condition its characterization
// marks (column CondicaoTitularidade), in the order of their shown number ("###.###/####"), which is the order
// of the stored number and year; one group (key 0) counted at once, read by blocks.
ConsultaPorGrupos ConsultaListaCondicoes(const ChaveRelatorio& chave);

// The title list: every title of the report whose characterization marks it leased or ceded, as
// "###.###/####" in column VELM, once each; with semCondicao, only those with no stored condition yet.
ConsultaLista ConsultaTitulosArrendadosCedidos(const ChaveRelatorio& chave, bool semCondicao);

// The abbreviation of the title's legal title; none when the report has no such title.
bool SiglaDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<QString>& sigla,
                   QSqlError* erro = nullptr);

// The title's lease and cession marks, read through the catalogue of operational situations; none when
// the title has no characterization there.
struct MarcasTitulo {
    bool arrendado = false;
    bool cedido = false;
};
bool MarcasDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<MarcasTitulo>& marcas,
                    QSqlError* erro = nullptr);

// The title's registered area (hectares); none when the report has no such title or it has no area.
bool AreaDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<double>& area,
                  QSqlError* erro = nullptr);

} // namespace zev::direitos
