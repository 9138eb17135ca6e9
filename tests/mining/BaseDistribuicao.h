#pragma once
// Fixtures of the consumer-market distribution, over the raw-production reports of BaseProducaoBruta.h. In
// report R1, mine 1 "Mina d'Oeste" sold ore 70001 "Minério d'Ouro" and only consumed ore 70002 "Cascalho";
// mine 2 "Mina Dois" transferred ore 70001 to transformation, with months adding up to 0. Report R2 sold
// nothing. A second use named "Concreto" stands in another group than the catalogue's.

#include "BaseProducaoBruta.h"

namespace zev::teste {

inline mineracao::LinhaMovimento LinhaConsumo()
{
    return {1, kTitulo1, kAno, 1, kMinerioSemUnidade};
}

inline mineracao::LinhaMovimento LinhaTransferencia()
{
    return {2, kTitulo2, kAno, 2, kMinerioT};
}

inline const QString kVenda = QStringLiteral("tb_Mov_Producao_Bruta_Venda");
inline const QString kConsumo = QStringLiteral("tb_Mov_Producao_Bruta_Consumo");
inline const QString kTransferencia = QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao");

constexpr qint64 kUsoConcreto = 1;        // "Construção Civil - Concreto"
constexpr qint64 kUsoArgamassa = 2;       // "Construção Civil - Argamassa e reboco"
constexpr qint64 kUsoConcretoOutro = 900; // "Zeta - Concreto"
constexpr qint64 kBeloHorizonte = 1411;
constexpr qint64 kContagem = 1551;
constexpr qint64 kArgentina = 12;

// Rows of a selection, each as its values joined by "|".
// A movement row of the line with the quantity in January (the other months 0), and the line's head row when
// the report does not hold it yet.
inline void Movimento(const ChaveRelatorio& r, const QString& tabela, const mineracao::LinhaMovimento& l,
                      double janeiro)
{
    if (!(l == LinhaGravada()))
        executa(Conexao(),
                QStringLiteral("INSERT OR IGNORE INTO tb_Mov_Producao_Bruta_Minerio (MineradorCPF_CNPJ, AnoBaseZev, "
                               "IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {r.declarante, r.anoBase, l.idMina, l.velm, l.anoVelm, l.idMunicipio, l.idMinerio});
    const QString prefixo = tabela == kVenda     ? QStringLiteral("QtdVendaJan")
                            : tabela == kConsumo ? QStringLiteral("QtdConsumoJan")
                                                 : QStringLiteral("QtdTransfTransformacaoJan");
    RelatorioTeste(r).linha(tabela, ValoresLinha(l) + Valores{{prefixo, janeiro}});
}

inline void BaseDistribuicao()
{
    BaseProducaoBruta();
    Transacao transacao;
    Movimento(R1, kVenda, LinhaGravada(), 10);
    Movimento(R1, kConsumo, LinhaConsumo(), 5);
    Movimento(R1, kTransferencia, LinhaTransferencia(), 0);
    executa(Conexao(),
            QStringLiteral("INSERT INTO tb_Uso_Destinacao (IdUsoDestinacao, DescUsoDestinacao, "
                           "DescGrupoUsoDestinacao, Inclusao) VALUES (?, ?, ?, 1)"),
            {kUsoConcretoOutro, QStringLiteral("Concreto"), QStringLiteral("Zeta")});
    QVERIFY(transacao.confirma());
}

// A principal buyer of the ore of a mine with one municipality, one country or one use, stored directly.
inline void Comprador(const ChaveRelatorio& r, qint64 mina, qint64 minerio, const QString& id, const QString& tabela,
                      const QString& coluna, qint64 valor)
{
    const Valores chave{
        {QStringLiteral("IdMina"), mina}, {QStringLiteral("IdMinerio"), minerio}, {QStringLiteral("CPF_CNPJ"), id}};
    executa(Conexao(),
            QStringLiteral("INSERT OR IGNORE INTO tb_Mina_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                           "IdMinerio, CPF_CNPJ, MercadoConsumidor, Quantidade, Valor) VALUES (?, ?, ?, ?, ?, 'I', 1, "
                           "1)"),
            {r.declarante, r.anoBase, mina, minerio, id});
    RelatorioTeste(r).linha(tabela, chave + Valores{{coluna, valor}});
}

} // namespace zev::teste
