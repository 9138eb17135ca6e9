#pragma once
// Fixtures of the raw-production royalty groups, on top of the raw-production movement (BaseProducaoBruta.h):
// in both reports, mine 1, title 000001/1999, municipality 1 (state code "MG") has the movement lines of four
// ores: 70001 "Minério d'Ouro" and 70002 "Cascalho" of grouping substance 40101 "Ferro", 70003 "Granito" of
// 40102 "Ouro", and 70004 "Basalto" of both. In March, ore 70001 sold R$ 1 000,00 and ore 70002 consumed
// R$ 250,50 at the mine; in July ore 70003 was transferred for R$ 80,00. Title 000002 (regime 7) has a line
// of mine 1 in municipality 1 with ore 70001, never offered.

#include "BaseProducaoBruta.h"
#include "mining/cfem/CFEMProducaoBruta.h"

namespace zev::teste {

constexpr qint64 kMinerioGranito = 70003;
constexpr qint64 kMinerioBasalto = 70004;

inline mineracao::GrupoCFEM LocalCFEM()
{
    return {1, kTitulo1, kAno, 1, 0};
}

inline mineracao::LinhaMovimento LinhaCFEM(qint64 minerio, const QString& titulo = kTitulo1)
{
    return {1, titulo, kAno, 1, minerio};
}

// One month's value of a movement table for a line.
inline void ValorMensal(const ChaveRelatorio& r, const QString& tabela, const QString& coluna, qint64 minerio,
                        double valor)
{
    RelatorioTeste(r).linha(tabela, ValoresLinha(LinhaCFEM(minerio)) + Valores{{coluna, valor}});
}

inline void RelatorioCFEM(const ChaveRelatorio& r)
{
    const RelatorioTeste rel(r);
    for (const qint64 minerio : {kMinerioGranito, kMinerioBasalto})
        rel.linha(QStringLiteral("tb_Mina_Minerador_Minerio"),
                  {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), minerio}});
    for (const qint64 minerio : {kMinerioSemUnidade, kMinerioGranito, kMinerioBasalto})
        rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(LinhaCFEM(minerio)));
    rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(LinhaCFEM(kMinerioT, kTitulo2)));
    for (const auto& [minerio, substancia] :
         {std::pair{kMinerioT, kSubstanciaPercentual}, std::pair{kMinerioSemUnidade, kSubstanciaPercentual},
          std::pair{kMinerioGranito, kSubstanciaGrama}, std::pair{kMinerioBasalto, kSubstanciaPercentual},
          std::pair{kMinerioBasalto, kSubstanciaGrama}})
        rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
                  ValoresLinha(LinhaCFEM(minerio)) + Valores{{QStringLiteral("IdSubstancia"), substancia}});
    ValorMensal(r, QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("ValorVendaMar"), kMinerioT, 1000);
    ValorMensal(r, QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), QStringLiteral("ValorConsumoMar"),
                kMinerioSemUnidade, 250.5);
    ValorMensal(r, QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"),
                QStringLiteral("ValorTransfTransformacaoJul"), kMinerioGranito, 80);
    executa(Conexao(),
            QStringLiteral("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 7 WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ? AND VELM = ?"),
            {r.declarante, r.anoBase, kTitulo2});
}

inline void BaseCFEMProducaoBruta()
{
    BaseProducaoBruta();
    Transacao transacao;
    for (const auto& [id, nome] : {std::pair{kMinerioGranito, "Granito"}, std::pair{kMinerioBasalto, "Basalto"}})
        executa(Conexao(),
                QStringLiteral("INSERT INTO tb_Minerio (IdMinerio, DescMinerio, Unidade) VALUES (?, ?, 't')"),
                {id, QString::fromUtf8(nome)});
    executa(
        Conexao(),
        QStringLiteral("UPDATE tb_Substancia SET IdSubstanciaAgrupadora = IdSubstancia WHERE IdSubstancia IN (?, ?)"),
        {kSubstanciaPercentual, kSubstanciaGrama});
    executa(Conexao(), QStringLiteral("UPDATE tb_Municipio SET IdUF = 'MG' WHERE IdMunicipio = 1"));
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioCFEM(r);
    QVERIFY(transacao.confirma());
}

// A stored group of the given ores (members of their line's grouping substance).
inline mineracao::GrupoCFEM GrupoGravado(const ChaveRelatorio& r, const QList<mineracao::MembroCFEM>& membros,
                                         const QString& descricao = QStringLiteral("Grupo"))
{
    mineracao::GrupoCFEM grupo = LocalCFEM();
    mineracao::GravacaoCFEM dados;
    dados.descricao = descricao;
    dados.membros = membros;
    QSqlError erro;
    if (!mineracao::GravaGrupoCFEM(r, grupo, dados, &erro))
        qFatal("group not stored: %s", qPrintable(erro.text()));
    return grupo;
}

} // namespace zev::teste
