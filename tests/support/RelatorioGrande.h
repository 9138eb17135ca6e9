#pragma once
// The benchmarks' large report (about 100,000 rows), made by their generator on the shared connection, as the window
// walks and the chapter sweeps open it: its reserves' substances correlate with two of the KVT, half and half, so that
// the correlation dialog has something to ask and rows to change. A test program that includes this links
// bench/GeradorRelatorios.cpp.

#include "GeradorRelatorios.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"

#include "core/BancoDados.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace zev::teste {

// A substance of the catalogue that correlates with two substances of the KVT.
inline constexpr int kSubstanciaDuasKVT = 30;

inline void GeraRelatorioGrande(const ChaveRelatorio& chave)
{
    QSqlError erro;
    ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
    {
        Transacao transacao;
        if (!bench::GeraRelatorio({chave.declarante, chave.anoBase, 1, bench::kReplicasGrande}, &erro) ||
            !bench::GeraDadosCompartilhados(&erro) || !transacao.confirma())
            qFatal("the large report was not made: %s", qPrintable(erro.text()));
    }
    ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = ON"));
    Sql(QStringLiteral("UPDATE tb_Recurso_Mineral_Substancia SET IdSubstancia = ? WHERE MineradorCPF_CNPJ = ? AND "
                       "AnoBaseZev = ?"),
        {kSubstanciaDuasKVT, chave.declarante, chave.anoBase});
    // Each reserve's substance split half and half over its two KVT substances, rows the user may change.
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia_KVT WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {chave.declarante, chave.anoBase});
    Sql(QStringLiteral(
            "INSERT INTO tb_Recurso_Mineral_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
            "AnoVELM, IdMinerio, IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao) SELECT "
            "s.MineradorCPF_CNPJ, s.AnoBaseZev, s.IdMina, s.VELM, s.AnoVELM, s.IdMinerio, s.IdSubstancia, "
            "r.IdSubstanciaKVT, 50, 1 FROM tb_Recurso_Mineral_Substancia s JOIN tb_Relacao_Substancia_ZEV_KVT "
            "r ON r.IdSubstancia = s.IdSubstancia WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ?"),
        {chave.declarante, chave.anoBase});
}

// The large report made in a program folder of its own and kept in a file of `pasta`, whose name it returns: each test
// that opens it copies that file into its own folder.
inline QString GuardaRelatorioGrande(const ChaveRelatorio& chave, const QTemporaryDir& pasta)
{
    ProgramaTeste programa;
    GeraRelatorioGrande(chave);
    FechaConexao();
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("grande.mdb"));
    if (!QFile::copy(programa.arquivo(QStringLiteral("ZEV2009.mdb")), arquivo))
        qFatal("the large report was not kept");
    return arquivo;
}

// The large report on the program's connection, in place of what its database held: made the first time the test
// program asks for it and kept, copied into the program folder each time after (the generator takes a second or more
// each time). Each time the connection is opened afresh on it, as the program's start-up opens a database.
inline void PoeRelatorioGrande(const ProgramaTeste& programa, const ChaveRelatorio& chave)
{
    static const QTemporaryDir guardados(modeloPastaTemporaria());
    const QString guardado = guardados.filePath(
        QString(chave.declarante).remove(QRegularExpression(QStringLiteral("\\D"))) + QStringLiteral(".mdb"));
    const QString banco = programa.arquivo(QStringLiteral("ZEV2009.mdb"));
    if (!QFile::exists(guardado)) {
        GeraRelatorioGrande(chave);
        FechaConexao();
        if (!QFile::copy(banco, guardado))
            qFatal("the large report was not kept");
    } else {
        FechaConexao();
        if (!QFile::remove(banco) || !QFile::copy(guardado, banco))
            qFatal("the large report was not copied");
    }
    if (!AbreConexao(banco))
        qFatal("the large report does not open");
}

} // namespace zev::teste
