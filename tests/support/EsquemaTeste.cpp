/*
 * Reads and writes go to different databases: the reading helpers look up the built database by
 * its connection name, while insereLinha writes through the shared Conexao(). That insert is
 * static and holds no copy itself, so abreCopia or preparaTeste has to run first.
 */
#include "EsquemaTeste.h"

#include "ConsultasTeste.h"
#include "core/BancoDados.h"

#include <QStringList>
#include <QTest>

namespace zev::teste {

void EsquemaTeste::abreConstruido() const
{
    abreBancoConstruido(m_conexao);
}

void EsquemaTeste::fechaConstruido() const
{
    fechaBanco(m_conexao);
}

QSqlDatabase EsquemaTeste::construido() const
{
    return QSqlDatabase::database(m_conexao);
}

QString EsquemaTeste::colunas(const QString& tabela) const
{
    return colunasDaTabela(construido(), tabela).join(QLatin1Char(','));
}

QString EsquemaTeste::fato(const QString& sql) const
{
    return escalar(construido(), sql).toString();
}

void EsquemaTeste::abreCopia()
{
    m_copia = std::make_unique<ProgramaTeste>();
}

void EsquemaTeste::fechaCopia()
{
    m_copia.reset();
}

void EsquemaTeste::preparaTeste()
{
    const QByteArray teste = QTest::currentTestFunction();
    // The choice rests on the test function's name alone, so a renamed read-only test would start
    // getting a copy.
    if (teste != "columns" && teste != "catalogueFacts")
        abreCopia();
}

QString EsquemaTeste::insereLinha(const QString& tabela, const QHash<QString, QVariant>& valores)
{
    QStringList nomes;
    QVariantList ligados;
    // Names and values grow in step, so each placeholder binds to its own column; a key matching
    // no declared column is ignored.
    for (const ColunaTabela& coluna : colunasDeclaradas(Conexao(), tabela)) {
        if (valores.contains(coluna.nome)) {
            nomes << coluna.nome;
            ligados << valores.value(coluna.nome);
        } else if (coluna.obrigatoria) {
            nomes << coluna.nome;
            ligados << 1;
        }
    }
    // An empty column list would make malformed SQL, so the run aborts here.
    if (nomes.isEmpty())
        qFatal("%s does not exist", qPrintable(tabela));
    // Given columns a and b of table t, this builds INSERT INTO "t" ("a","b") VALUES (?,?).
    return erroAoExecutar(Conexao(),
                          QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                              .arg(tabela, nomes.join(QStringLiteral("\",\"")),
                                   QStringList(nomes.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                          ligados);
}

} // namespace zev::teste
