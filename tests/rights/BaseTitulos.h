#pragma once
// Fixtures of the title tests: three reports (the one worked on, the same declarant in another base year,
// another declarant in the same year), titles typed as the screen holds them, and a picture of every
// report table and the mining groups to show that a refused or failed command changed nothing.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"
#include "rights/legal/CriticaCaracLegal.h"

#include <QMap>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
inline const ChaveRelatorio R3{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};

// A date field left empty, as its mask shows it.
inline const QString kSemData = QStringLiteral("__/__/____");

inline QVariant Valor(const QString& sql, const QVariantList& valores = {})
{
    return escalar(Conexao(), sql, valores);
}

inline void Declarante(const ChaveRelatorio& chave)
{
    RelatorioTeste(chave).declarante();
}

// A title as the screen holds it: number, legal title, substances and municipalities; the rest filled.
inline direitos::DadosTitulo Dados(const QString& processo, int diploma, const QList<qint64>& substancias,
                                   const QList<qint64>& municipios = {1})
{
    direitos::DadosTitulo d;
    d.processo = processo;
    d.idDiplomaLegal = diploma;
    d.numero = QStringLiteral("N-1");
    d.dou = kSemData;
    d.dataValidade = direitos::DiplomaComValidade(diploma) ? QStringLiteral("31/12/2010") : kSemData;
    d.area = QStringLiteral("10,00");
    d.substancias = substancias;
    d.municipios = municipios;
    return d;
}

using Retrato = QMap<QString, QStringList>;

// Every row of every table that carries the report key, and of the mining groups, sorted per table.
inline Retrato RetratoBanco()
{
    Retrato r;
    QStringList tabelas = tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ"));
    tabelas << QStringLiteral("tb_Grupamento_Mineiro");
    for (const QString& tabela : tabelas) {
        QStringList linhas;
        for (const QStringList& l : linhasEmTexto(Conexao(), QStringLiteral("SELECT * FROM ") + tabela))
            linhas << l.join(u'|');
        std::sort(linhas.begin(), linhas.end());
        r.insert(tabela, linhas);
    }
    return r;
}

inline QString Diferencas(const Retrato& antes, const Retrato& depois)
{
    QStringList saida;
    for (auto t = antes.begin(); t != antes.end(); ++t)
        if (depois.value(t.key()) != *t)
            saida << QStringLiteral("%1: %2 rows before, %3 after")
                         .arg(t.key())
                         .arg(t->size())
                         .arg(depois.value(t.key()).size());
    return saida.join(u'\n');
}

} // namespace zev::teste
