#pragma once
// Fixture: a report holding one row in every table that carries the report key. Key columns take the
// same values in every table (one title, mine, complex, plant owned by the declarant, municipality,
// ore, group...), so every row finds its parents; the other columns take a plain value of their type.
// Two reports built here share every id but the report key, as real reports do.

#include "core/BancoDados.h"

#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace zev::teste {

struct Coluna {
    QString nome;
    QString tipo;
};

inline QList<Coluna> ColunasDe(const QSqlDatabase& db, const QString& tabela)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    q.addBindValue(tabela);
    q.exec();
    QList<Coluna> colunas;
    while (q.next())
        colunas.append({q.value(0).toString(), q.value(1).toString()});
    return colunas;
}

// Every table of the database that has the given column.
inline QStringList TabelasComColuna(const QSqlDatabase& db, const QString& coluna)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) p "
                             "WHERE m.type = 'table' AND p.name = ? ORDER BY m.name"));
    q.addBindValue(coluna);
    q.exec();
    QStringList tabelas;
    while (q.next())
        tabelas << q.value(0).toString();
    return tabelas;
}

// Inserts one row; columns not given take a plain value of their type (ids 1). Fails the test on error.
inline void InsereLinha(const QString& tabela, const QHash<QString, QVariant>& fixos, bool ignoraRepetida = false)
{
    const QList<Coluna> colunas = ColunasDe(Conexao(), tabela);
    QStringList nomes;
    QVariantList valores;
    const bool temMina =
        std::any_of(colunas.begin(), colunas.end(), [](const Coluna& c) { return c.nome == QLatin1String("IdMina"); });
    for (const Coluna& c : colunas) {
        QVariant valor;
        if (fixos.contains(c.nome))
            valor = fixos.value(c.nome);
        else if (c.nome == QLatin1String("IdAguaMineral") && temMina)
            valor = QVariant(); // a mine row of a table that mines and complexes share
        else if (c.nome.startsWith(QLatin1String("Id")) || c.tipo == QLatin1String("INTEGER"))
            valor = 1;
        else if (c.tipo == QLatin1String("REAL") || c.tipo == QLatin1String("CURRENCY"))
            valor = 2.5;
        else
            valor = QStringLiteral("x");
        nomes << QLatin1Char('"') + c.nome + QLatin1Char('"');
        valores << valor;
    }
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("INSERT %1 INTO %2 (%3) VALUES (%4)")
                  .arg(ignoraRepetida ? QStringLiteral("OR IGNORE") : QString(), tabela, nomes.join(QLatin1Char(',')),
                       QStringList(nomes.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("fixture insert into %s failed: %s", qPrintable(tabela), qPrintable(q.lastError().text()));
}

inline int Conta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        qFatal("count failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    return q.value(0).toInt();
}

struct PessoasDoRelatorio {
    QString operador;
    QString tecnico;
    QString responsavel;
};

// A shared person row (INSERT OR IGNORE: several reports may name one person).
inline void CriaPessoa(const QString& tabela, const QString& coluna, const QString& id)
{
    InsereLinha(tabela, {{coluna, id}}, true);
}

// One row of the report in every table that carries the report key, with its persons.
inline void CriaRelatorioCompleto(const QString& id, const QString& ano, const PessoasDoRelatorio& pessoas,
                                  const QHash<QString, QVariant>& outros = {})
{
    QSqlQuery q(Conexao());
    q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    CriaPessoa(QStringLiteral("tb_Operador_Mina"), QStringLiteral("OperadorMinaCPF_CNPJ"), pessoas.operador);
    CriaPessoa(QStringLiteral("tb_Responsavel_Tecnico_Lavra"), QStringLiteral("ResponsavelTecnicoLavraCPF"),
               pessoas.tecnico);
    CriaPessoa(QStringLiteral("tb_Responsavel_ZEV"), QStringLiteral("ResponsavelZevCPF"), pessoas.responsavel);
    QHash<QString, QVariant> fixos{
        {QStringLiteral("MineradorCPF_CNPJ"), id},
        {QStringLiteral("AnoBaseZev"), ano},
        {QStringLiteral("ProprietarioCPF_CNPJ"), id},
        {QStringLiteral("ProprietarioCPF_CNPJDestino"), id},
        {QStringLiteral("FornecedorCPF_CNPJ"), id},
        {QStringLiteral("RepresentanteVELMCPF"), id},
        {QStringLiteral("VELM"), QStringLiteral("123456")},
        {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
        {QStringLiteral("OperadorMinaCPF_CNPJ"), pessoas.operador},
        {QStringLiteral("ResponsavelTecnicoLavraCPF"), pessoas.tecnico},
        {QStringLiteral("ResponsavelZevCPF"), pessoas.responsavel},
        {QStringLiteral("Nome"), QStringLiteral("Declarante ") + id},
        {QStringLiteral("ZevRetificador"), 0},
        // Numbered over the whole table: one number per report.
        {QStringLiteral("IdNumRegistro"), Conta(Conexao(), QStringLiteral("SELECT count(*) + 1 FROM tb_Minerador"))},
    };
    for (auto it = outros.begin(); it != outros.end(); ++it)
        fixos.insert(it.key(), it.value());
    for (const QString& tabela : TabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ")))
        InsereLinha(tabela, fixos);
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    q.exec(QStringLiteral("PRAGMA foreign_key_check"));
    if (q.next())
        qFatal("fixture report breaks a foreign key of %s", qPrintable(q.value(0).toString()));
}

// Rows of a report per table, over every table that carries the report key.
inline QMap<QString, int> LinhasPorTabela(const QSqlDatabase& db, const QString& id, const QString& ano)
{
    QMap<QString, int> linhas;
    for (const QString& tabela : TabelasComColuna(db, QStringLiteral("MineradorCPF_CNPJ"))) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(tabela));
        q.addBindValue(id);
        q.addBindValue(ano);
        q.exec();
        q.next();
        linhas.insert(tabela, q.value(0).toInt());
    }
    return linhas;
}

} // namespace zev::teste
