#pragma once
// Fixture: a report holding one row in every table that carries the report key. Key columns take the
// same values in every table (one title, mine, complex, plant owned by the declarant, municipality,
// ore, group...), so every row finds its parents; the other columns take a plain value of their type.
// Two reports built here share every id but the report key, as real reports do.

#include "ConsultasTeste.h"
#include "core/BancoDados.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace zev::teste {

// Inserts one row; columns not given take a plain value of their type (ids 1). Fails the test on error.
inline void InsereLinha(const QString& tabela, const QHash<QString, QVariant>& fixos, bool ignoraRepetida = false)
{
    const QList<ColunaTabela> colunas = colunasDeclaradas(Conexao(), tabela);
    QStringList nomes;
    QVariantList valores;
    const bool temMina = std::any_of(colunas.begin(), colunas.end(),
                                     [](const ColunaTabela& c) { return c.nome == QLatin1String("IdMina"); });
    for (const ColunaTabela& c : colunas) {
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
    executa(Conexao(),
            QStringLiteral("INSERT %1 INTO %2 (%3) VALUES (%4)")
                .arg(ignoraRepetida ? QStringLiteral("OR IGNORE") : QString(), tabela, nomes.join(QLatin1Char(',')),
                     QStringList(nomes.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            valores);
}

// The first value of a query that must give a row, as a number.
inline int Conta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q = executa(db, sql, valores);
    if (!q.next())
        qFatal("no row: %s", qPrintable(sql));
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
    executa(Conexao(), QStringLiteral("PRAGMA foreign_keys = OFF"));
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
    for (const QString& tabela : tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ")))
        InsereLinha(tabela, fixos);
    executa(Conexao(), QStringLiteral("PRAGMA foreign_keys = ON"));
    QSqlQuery q = executa(Conexao(), QStringLiteral("PRAGMA foreign_key_check"));
    if (q.next())
        qFatal("fixture report breaks a foreign key of %s", qPrintable(q.value(0).toString()));
}

// Rows of a report per table, over every table that carries the report key.
inline QMap<QString, int> LinhasPorTabela(const QSqlDatabase& db, const QString& id, const QString& ano)
{
    QMap<QString, int> linhas;
    for (const QString& tabela : tabelasComColuna(db, QStringLiteral("MineradorCPF_CNPJ")))
        linhas.insert(tabela,
                      contaLinhas(db, tabela, QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"), {id, ano}));
    return linhas;
}

} // namespace zev::teste
