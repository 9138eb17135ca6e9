/*
 * Turns a command's name, a report key and extra conditions into one executed SELECT. The
 * definition is looked up by name, its SELECT is wrapped as a subquery, and the conditions become
 * filters with bound values once their columns are found in the command's result. Opening,
 * counting and reading child rows share this path, so the same key and conditions restrict them
 * alike. Two things outlive a call: the catalogue, unchanged once built, and the cached result
 * columns, dropped when the connection, database or schema version changes.
 */
#include "core/ComandosDados.h"

#include "core/BancoDados.h"
#include "core/comandos/Catalogo.h"

#include <QHash>

#include <optional>

namespace zev {

namespace {

QList<DefinicaoComando> criaComandos()
{
    QList<DefinicaoComando> c;
    catalogo::Cadastro(c);
    catalogo::Minas(c);
    catalogo::Usinas(c);
    catalogo::AguaMineral(c);
    catalogo::Agrupamentos(c);
    return c;
}

const QHash<QString, DefinicaoComando>& comandos()
{
    // Built on the first call and not modified afterwards, so the pointers ComandoDados gives into
    // it stay valid while the program runs.
    static const QHash<QString, DefinicaoComando> todos = [] {
        QHash<QString, DefinicaoComando> h;
        // The lower-cased name is the key: names that differ only in case are one command here,
        // and the later definition replaces the earlier.
        for (const DefinicaoComando& c : criaComandos())
            h.insert(c.nome.toLower(), c);
        return h;
    }();
    return todos;
}

QString aspas(const QString& nome)
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The result columns of a command, read once for each database and schema version: compiling the command
// only to learn them would double the cost of every opening. A failing command is read again next time.
std::optional<QSqlRecord> colunasDe(const DefinicaoComando& c, QSqlError* erro)
{
    struct Conhecidas {
        QString banco;
        qint64 versao = -1;
        QHash<QString, QSqlRecord> porComando;
    };
    // Holds the columns of one database at a time; going back to an earlier database reads them
    // anew.
    static Conhecidas conhecidas;
    QSqlQuery versao(Conexao());
    // SQLite changes this number whenever the schema changes, so columns cached before a table was
    // altered are not used after it.
    if (!versao.exec(QStringLiteral("PRAGMA schema_version")) || !versao.next()) {
        *erro = versao.lastError();
        return std::nullopt;
    }
    // Two databases can have the same schema version, so the number alone would not tell them
    // apart.
    const QString banco = Conexao().connectionName() + u'|' + Conexao().databaseName();
    if (conhecidas.banco != banco || conhecidas.versao != versao.value(0).toLongLong())
        conhecidas = {banco, versao.value(0).toLongLong(), {}};
    if (const auto it = conhecidas.porComando.constFind(c.nome); it != conhecidas.porComando.cend())
        return it.value();
    QSqlQuery colunas(Conexao());
    // LIMIT 0 yields the column names without fetching a row.
    if (!colunas.exec(QStringLiteral("SELECT * FROM (%1) LIMIT 0").arg(c.selecao))) {
        *erro = colunas.lastError();
        return std::nullopt;
    }
    return conhecidas.porComando.insert(c.nome, colunas.record()).value();
}

// The statement of a command restricted by conditions on its result columns; the column names come from
// the command's own result, never from the caller's text.
bool montaSql(const ChaveRelatorio& chave, const DefinicaoComando& c, QList<CondicaoComando> condicoes,
              const QString& ordem, QString* sql, QVariantList* valores, QSqlError* erro, bool contagem)
{
    const std::optional<QSqlRecord> colunas = colunasDe(c, erro);
    if (!colunas)
        return false;
    const QSqlRecord& registro = *colunas;
    if (c.porRelatorio) {
        // Each prepend goes to the front, so the declarant ends up first, the base year second and
        // the caller's conditions after them. With one extra condition on X the filter reads
        // "MineradorCPF_CNPJ" = ? AND "AnoBaseZev" = ? AND "X" = ?. The list is this function's
        // own copy, so the caller's stays as it was.
        condicoes.prepend({QStringLiteral("AnoBaseZev"), chave.anoBase});
        condicoes.prepend({QStringLiteral("MineradorCPF_CNPJ"), chave.declarante});
    }
    QStringList filtros;
    for (const CondicaoComando& condicao : condicoes) {
        const int indice = registro.indexOf(condicao.coluna);
        if (indice < 0) {
            *erro =
                QSqlError(QString(), QStringLiteral("Coluna %1 não existe no comando %2").arg(condicao.coluna, c.nome),
                          QSqlError::StatementError);
            return false;
        }
        // The placeholder and its value are added in the same pass, which keeps the nth "?"
        // matched to the nth value. A Null value matches no row under either operator.
        filtros << aspas(registro.fieldName(indice)) +
                       (condicao.diferente ? QStringLiteral(" <> ?") : QStringLiteral(" = ?"));
        valores->append(condicao.valor);
    }
    *sql = contagem ? QStringLiteral("SELECT count(*) FROM (%1)").arg(c.selecao)
                    : QStringLiteral("SELECT * FROM (%1)").arg(c.selecao);
    // The filter stands outside the subquery, so it can name computed or renamed result columns.
    if (!filtros.isEmpty())
        *sql += QStringLiteral(" WHERE ") + filtros.join(QStringLiteral(" AND "));
    const QString& termos = ordem.isEmpty() ? c.ordem : ordem;
    // Order cannot change a count, so a count leaves it out.
    if (!contagem && !termos.isEmpty())
        *sql += QStringLiteral(" ORDER BY ") + termos;
    return true;
}

// The common path of opening and counting. On failure the error is filled and the query comes back
// without an active result; the caller may pass no error, and a local one then takes it.
QSqlQuery executa(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes,
                  const QString& ordem, bool contagem, QSqlError* erro)
{
    QSqlError local;
    QSqlError& e = erro ? *erro : local;
    // Cleared first, so an error left from an earlier call is not taken for this one's.
    e = QSqlError();
    QSqlQuery q(Conexao());
    // Read forward, by the grids as by the other readers: a scrollable query would keep a copy of every row stepped.
    q.setForwardOnly(true);
    const DefinicaoComando* c = ComandoDados(nome);
    if (!c) {
        e = QSqlError(QString(), QStringLiteral("Comando %1 não existe").arg(nome), QSqlError::StatementError);
        return q;
    }
    QString sql;
    QVariantList valores;
    if (!montaSql(chave, *c, condicoes, ordem, &sql, &valores, &e, contagem))
        return q;
    if (!q.prepare(sql)) {
        e = q.lastError();
        return q;
    }
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        e = q.lastError();
    return q;
}

ResultadoComando le(QSqlQuery q, const QSqlError& erro)
{
    ResultadoComando r;
    r.erro = erro;
    if (!r.ok())
        return r;
    // Read before the rows, so an empty result still gives its column names.
    const QSqlRecord registro = q.record();
    for (int i = 0; i < registro.count(); ++i)
        r.colunas << registro.fieldName(i);
    while (q.next())
        r.linhas << q.record();
    // next() returns false both at the end and on a failure, and only the query's error tells them
    // apart. After a failure the rows already read stay in the result beside the error.
    if (q.lastError().isValid())
        r.erro = q.lastError();
    return r;
}

} // namespace

const DefinicaoComando* ComandoDados(const QString& nome)
{
    const auto it = comandos().constFind(nome.toLower());
    return it == comandos().cend() ? nullptr : &it.value();
}

QStringList NomesComandos()
{
    QStringList nomes;
    for (const DefinicaoComando& c : comandos())
        nomes << c.nome;
    // The hash gives its entries in no set order, so the list is sorted to come out the same each
    // time.
    nomes.sort(Qt::CaseInsensitive);
    return nomes;
}

QSqlQuery ConsultaComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes,
                          QSqlError* erro, const QString& ordem)
{
    return executa(chave, nome, condicoes, ordem, false, erro);
}

ResultadoComando AbreComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes)
{
    QSqlError erro;
    QSqlQuery q = executa(chave, nome, condicoes, {}, false, &erro);
    return le(std::move(q), erro);
}

qint64 ContaLinhasComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes,
                          QSqlError* erro)
{
    QSqlError local;
    // The local error lets a failure be detected even when the caller asked for none.
    QSqlQuery q = executa(chave, nome, condicoes, {}, true, &local);
    if (erro)
        *erro = local;
    if (local.isValid() || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

ResultadoComando AbreFilhosComando(const ChaveRelatorio& chave, const QString& nomePai, const QSqlRecord& linhaPai)
{
    const DefinicaoComando* pai = ComandoDados(nomePai);
    // An unknown name and a command without children are refused alike, before any query runs.
    if (!pai || pai->tipo != TipoComando::Hierarquico) {
        ResultadoComando r;
        r.erro = QSqlError(QString(), QStringLiteral("Comando %1 não é hierárquico").arg(nomePai),
                           QSqlError::StatementError);
        return r;
    }
    QList<CondicaoComando> condicoes;
    // The relation column must have the same name in both commands: it is read from the parent's
    // row and then filters the child's result. A parent row with Null there gets no children.
    for (const QString& coluna : pai->relacao)
        condicoes << CondicaoComando{coluna, linhaPai.value(coluna)};
    return AbreComando(chave, pai->filho, condicoes);
}

} // namespace zev
