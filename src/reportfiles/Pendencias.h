#pragma once
// The completeness check of a report: chapter by chapter, each check a query that returns the report's
// offending rows. A check that finds rows becomes one result row, an error (it stops the delivery
// file) or a warning; a chapter where nothing was found gets one "Ok" row. In the delivery run the
// warnings are stored with the report (tb_Avisos) for its receipt.
//
// Chapters are data: each brings its number, label, the modules it runs for and the function that runs
// its checks in order, and the runner walks the list it is given (CapitulosCritica() for the program).
// A chapter whose checks are a plain catalogue hands each one to verifica(); a chapter that composes
// its findings otherwise adds them with acrescentaPendencia().

#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>

#include <functional>
#include <optional>

namespace zev {

enum class TipoPendencia { Erro = 1, Aviso = 2 };

// One row of the result grid: the chapter's label, the finding text and "Erro", "Aviso" or "Ok".
struct LinhaPendencia {
    QString modulo;
    QString descricao;
    QString situacao;
};

// One check. The query selects the report's offending rows; its only values are the report key,
// declarant id and base year, bound to its "?" in pairs: each "?, ?" pair in the text takes the id and the
// year in that order. A query that reads several tables or views filters each by the key itself, so that
// the database narrows every one of them to the report before it joins or groups them. The message keeps
// its closing blank (". " or ": ").
struct Critica {
    QString cabecalho; // the screen where the data is missing ("NA TELA ..."); empty for none
    QString mensagem;
    TipoPendencia tipo = TipoPendencia::Erro;
    int pesquisa = 0; // the listing kind: what each offending row adds to the text
    QString consulta;
};

// What a chapter lists for an offending row under a listing kind; nothing for a kind it does not list.
using Listagem = std::function<std::optional<QString>(int pesquisa, const QSqlRecord& linha)>;

class VerificacaoPendencias;

struct CapituloCritica {
    int numero = 0;     // also the Modulo of its stored warnings
    QString rotulo;     // column 0 of its rows
    QList<int> modulos; // the modules values it runs for; empty: always
    // Runs the chapter's checks in order; false when one failed (the run then stops).
    std::function<bool(VerificacaoPendencias&)> verifica;
};

// The modules a report's titles call for, from their substances: 0 none, 1 mining only, 2 mining and
// mineral water, 3 mineral water only.
enum ModulosExistentes : int { SemModulos = 0, SoLavra = 1, LavraEAgua = 2, SoAgua = 3 };

class VerificacaoPendencias {
public:
    // modoEntrega: the run on the way to the delivery file, which replaces the report's stored warnings.
    VerificacaoPendencias(ChaveRelatorio chave, bool modoEntrega, QList<CapituloCritica> capitulos);

    // Called after each row is added (the screen shows it at once).
    void aoAcrescentar(std::function<void(const LinhaPendencia&)> acao) { m_aoAcrescentar = std::move(acao); }

    // The whole run. False when it stopped on an error (erro()); the rows found before stay, and so do
    // the warnings stored before.
    bool executa();

    // Runs one check of the current chapter and adds its finding, if any. False on a database error.
    bool verifica(const Critica& critica, const Listagem& listagem);
    // Adds a finding the chapter composed itself (the text complete, without the closing "." rule).
    bool acrescentaPendencia(TipoPendencia tipo, const QString& texto);

    const ChaveRelatorio& chave() const { return m_chave; }
    Execucao& execucao() { return m_execucao; }
    const QList<LinhaPendencia>& linhas() const { return m_linhas; }
    qint64 intErros() const { return m_erros; }
    qint64 intAvisos() const { return m_avisos; }
    int modulosExistentes() const { return m_modulos; }
    bool concluida() const { return m_concluida; }
    const QSqlError& erro() const { return m_erro; }

    // The modules value of a report; false on a database error.
    static bool VerificarExistenciaModulos(const ChaveRelatorio& chave, int& modulos, QSqlError* erro = nullptr);

private:
    bool falha(const QSqlError& erro);
    void acrescenta(const LinhaPendencia& linha);
    bool IncluirAvisos(const QString& texto, int modulo);
    bool ExcluirAvisos();

    ChaveRelatorio m_chave;
    bool m_modoEntrega;
    QList<CapituloCritica> m_capitulos;
    std::function<void(const LinhaPendencia&)> m_aoAcrescentar;
    Execucao m_execucao;
    QList<LinhaPendencia> m_linhas;
    qint64 m_erros = 0;
    qint64 m_avisos = 0;
    int m_modulos = SemModulos;
    const CapituloCritica* m_capitulo = nullptr;
    bool m_moduloOk = true;
    bool m_concluida = false;
    QSqlError m_erro;
};

// A chapter whose checks are a plain catalogue, run in order and listed alike.
CapituloCritica CapituloCatalogo(int numero, const QString& rotulo, const QList<int>& modulos,
                                 const QList<Critica>& criticas, Listagem listagem);

// The chapters of the program's check, in the order they run (CapitulosCritica.cpp: a chapter that
// lands is one more entry there).
QList<CapituloCritica> CapitulosCritica();

} // namespace zev
