-- Stored queries of the working database, as views. They run after every table file.
--
-- Conventions of this file:
-- * No view restricts its rows to one report: every view carries the report key MineradorCPF_CNPJ +
--   AnoBaseZev and the screens and checks filter on it with bound values.
-- * A twelve-month total is written as Jan + ... + Dez, so that one empty month makes the line's total
--   empty (the checks test such totals for Null). A yearly total over several lines is the SUM of the
--   line totals: empty lines are skipped, and a group with no line or only empty lines stays Null.
--   The mineral-water cost views are the exception: they add the months one by one, an empty month
--   counting nothing, as the cost screen does.
-- * Money columns hold exact decimals; quotients are taken in floating point (CAST ... AS REAL) so
--   that two whole-number amounts never divide as integers.
-- * Yes/No columns hold 0/1: a flag is tested with "<> 0". The tick columns that a grid shows
--   unticked are the constant 0.
-- * Cost rows stored under IdCusto 8 are the mean sale price, and the rows of the two sub-total
--   items ("Sub-total direto", "Sub-total indireto") repeat their items: every cost total below adds
--   only the six cost items, that is the stored rows whose IdCusto is an item of tb_Custo other than
--   the two sub-totals.

---------------------------------------------------------------------------------------------------
-- Cost totals (mine cost groups, plant cost groups, mineral-water costs per complex and use)
---------------------------------------------------------------------------------------------------

-- Total mining cost of each mine cost group (at most one row per group; a group without cost rows
-- has none).
CREATE VIEW Vw_Total_do_Custo AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdMina, c.IdGrupoMinerio, SUM(c.Custo) AS TotalCusto
FROM tb_Mina_Minerador_Grupo_Minerio_Custo c
JOIN tb_Custo k ON k.IdCusto = c.IdCusto
WHERE c.IdCusto <> 8 AND k.DescCusto NOT IN ('Sub-total direto', 'Sub-total indireto')
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdMina, c.IdGrupoMinerio;

-- Total treatment cost of each plant cost group, defined as the mining one.
CREATE VIEW vw_Total_Custo_Beneficiamento AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.ProprietarioCPF_CNPJ, c.IdUsina, c.IdGrupoProdutoBeneficiado,
    SUM(c.Custo) AS SomaDeCusto
FROM tb_Usina_Grupo_Produto_Beneficiado_Custo c
JOIN tb_Custo k ON k.IdCusto = c.IdCusto
WHERE c.IdCusto <> 8 AND k.DescCusto NOT IN ('Sub-total direto', 'Sub-total indireto')
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.ProprietarioCPF_CNPJ, c.IdUsina, c.IdGrupoProdutoBeneficiado;

-- Total production cost of each mineral-water complex and use, defined as the mining one.
CREATE VIEW vw_Agua_Mineral_Movimentacao_Producao_total AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdAguaMineral, c.IdUsoDestinacao, SUM(c.Custo) AS SomaDeCusto
FROM tb_Agua_Mineral_Mina_Custo c
JOIN tb_Custo k ON k.IdCusto = c.IdCusto
WHERE c.IdCusto <> 8 AND k.DescCusto NOT IN ('Sub-total direto', 'Sub-total indireto')
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdAguaMineral, c.IdUsoDestinacao;

-- Base-year production (litres) of each complex and use: the twelve months of its movement lines.
-- The water movement stores a month left empty as Null: such a month counts nothing, as on the cost
-- screen, instead of taking the whole line out of the total.
CREATE VIEW vw_Agua_Mineral_Movimentacao_Producao AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdAguaMineral, p.IdUsoDestinacao,
    SUM(ifnull(p.QtdJan, 0) + ifnull(p.QtdFev, 0) + ifnull(p.QtdMar, 0) + ifnull(p.QtdAbr, 0)
        + ifnull(p.QtdMai, 0) + ifnull(p.QtdJun, 0) + ifnull(p.QtdJul, 0) + ifnull(p.QtdAgo, 0)
        + ifnull(p.QtdSet, 0) + ifnull(p.QtdOut, 0) + ifnull(p.QtdNov, 0) + ifnull(p.QtdDez, 0))
        AS Total_Agua_Mineral_Movimentacao_Producao
FROM tb_Agua_Mineral_Movimentacao_Producao p
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdAguaMineral, p.IdUsoDestinacao;

-- Mean cost per litre of each complex and use with stored cost (0 without production).
CREATE VIEW vw_Agua_Mineral_Movimentacao_Producao_Final AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.IdAguaMineral, t.IdUsoDestinacao,
    p.Total_Agua_Mineral_Movimentacao_Producao,
    CASE WHEN p.Total_Agua_Mineral_Movimentacao_Producao IS NULL
              OR p.Total_Agua_Mineral_Movimentacao_Producao = 0 THEN 0
         ELSE CAST(t.SomaDeCusto AS REAL) / p.Total_Agua_Mineral_Movimentacao_Producao END AS TotalMedio
FROM vw_Agua_Mineral_Movimentacao_Producao_total t
LEFT JOIN vw_Agua_Mineral_Movimentacao_Producao p
    ON p.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND p.AnoBaseZev = t.AnoBaseZev
   AND p.IdAguaMineral = t.IdAguaMineral AND p.IdUsoDestinacao = t.IdUsoDestinacao;

-- Complexes and uses with stored cost.
CREATE VIEW "UsoAguaMineral(Custo)" AS
SELECT DISTINCT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdAguaMineral, a.DescAguaMineral,
    c.IdUsoDestinacao, u.DescUsoDestinacao
FROM tb_Agua_Mineral_Mina_Custo c
JOIN tb_Agua_Mineral_Mina_Minerador a
    ON a.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND a.AnoBaseZev = c.AnoBaseZev
   AND a.IdAguaMineral = c.IdAguaMineral
LEFT JOIN tb_Agua_Mineral_Uso_Destinacao u ON u.IdUsoDestinacao = c.IdUsoDestinacao;

-- Complexes with the uses that can receive cost lines: uses whose water was both produced and sold
-- (or consumed) in the base year, whether or not a cost is stored yet (the screen subtracts those).
-- An empty month counts nothing, as in the production above.
CREATE VIEW vw_custo_agua_mineral_mina AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdAguaMineral, a.DescAguaMineral, p.IdUsoDestinacao
FROM tb_Agua_Mineral_Movimentacao_Producao p
JOIN tb_Agua_Mineral_Mina_Minerador a
    ON a.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND a.AnoBaseZev = p.AnoBaseZev
   AND a.IdAguaMineral = p.IdAguaMineral
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdAguaMineral, a.DescAguaMineral, p.IdUsoDestinacao
HAVING SUM(ifnull(p.QtdJan, 0) + ifnull(p.QtdFev, 0) + ifnull(p.QtdMar, 0) + ifnull(p.QtdAbr, 0)
        + ifnull(p.QtdMai, 0) + ifnull(p.QtdJun, 0) + ifnull(p.QtdJul, 0) + ifnull(p.QtdAgo, 0)
        + ifnull(p.QtdSet, 0) + ifnull(p.QtdOut, 0) + ifnull(p.QtdNov, 0) + ifnull(p.QtdDez, 0)) <> 0
   AND SUM(ifnull(p.ValorJan, 0) + ifnull(p.ValorFev, 0) + ifnull(p.ValorMar, 0) + ifnull(p.ValorAbr, 0)
        + ifnull(p.ValorMai, 0) + ifnull(p.ValorJun, 0) + ifnull(p.ValorJul, 0) + ifnull(p.ValorAgo, 0)
        + ifnull(p.ValorSet, 0) + ifnull(p.ValorOut, 0) + ifnull(p.ValorNov, 0) + ifnull(p.ValorDez, 0)) <> 0;

-- Per report and use with stored cost: production and cost of the complexes that costed the use,
-- and the cost per litre (0 without production).
CREATE VIEW vw_Custo_Agua_Uso_Total AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.IdUsoDestinacao, u.DescUsoDestinacao,
    SUM(p.Total_Agua_Mineral_Movimentacao_Producao) AS ProducaoTotal,
    SUM(t.SomaDeCusto) AS CustoTotal,
    CASE WHEN SUM(p.Total_Agua_Mineral_Movimentacao_Producao) IS NULL
              OR SUM(p.Total_Agua_Mineral_Movimentacao_Producao) = 0 THEN 0
         ELSE CAST(SUM(t.SomaDeCusto) AS REAL) / SUM(p.Total_Agua_Mineral_Movimentacao_Producao) END
        AS CustoUnitario
FROM vw_Agua_Mineral_Movimentacao_Producao_total t
LEFT JOIN vw_Agua_Mineral_Movimentacao_Producao p
    ON p.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND p.AnoBaseZev = t.AnoBaseZev
   AND p.IdAguaMineral = t.IdAguaMineral AND p.IdUsoDestinacao = t.IdUsoDestinacao
LEFT JOIN tb_Agua_Mineral_Uso_Destinacao u ON u.IdUsoDestinacao = t.IdUsoDestinacao
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.IdUsoDestinacao, u.DescUsoDestinacao;

CREATE VIEW vw_Custo_Unitario_Agua AS
SELECT MineradorCPF_CNPJ, AnoBaseZev, IdUsoDestinacao, DescUsoDestinacao, CustoUnitario
FROM vw_Custo_Agua_Uso_Total;

---------------------------------------------------------------------------------------------------
-- Report summary: raw production (per process and ore)
---------------------------------------------------------------------------------------------------

CREATE VIEW vw_Producao_Bruta_Processo_Minerio_Total AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM, p.IdMinerio,
    SUM((p.QtdProducaoJan + p.QtdProducaoFev + p.QtdProducaoMar + p.QtdProducaoAbr
        + p.QtdProducaoMai + p.QtdProducaoJun + p.QtdProducaoJul + p.QtdProducaoAgo
        + p.QtdProducaoSet + p.QtdProducaoOut + p.QtdProducaoNov + p.QtdProducaoDez)) AS ProdBrutaTotal,
    m.DescMinerio, m.Unidade
FROM tb_Mov_Producao_Bruta_Producao p
LEFT JOIN tb_Minerio m ON m.IdMinerio = p.IdMinerio
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM, p.IdMinerio, m.DescMinerio, m.Unidade;

CREATE VIEW vw_Vendas_Bruta_Processo_Minerio_Qtd AS
SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, v.VELM, v.AnoVELM, v.IdMinerio,
    SUM((v.QtdVendaJan + v.QtdVendaFev + v.QtdVendaMar + v.QtdVendaAbr
        + v.QtdVendaMai + v.QtdVendaJun + v.QtdVendaJul + v.QtdVendaAgo
        + v.QtdVendaSet + v.QtdVendaOut + v.QtdVendaNov + v.QtdVendaDez)) AS QtdTotalVendaBruta,
    m.DescMinerio, m.Unidade
FROM tb_Mov_Producao_Bruta_Venda v
LEFT JOIN tb_Minerio m ON m.IdMinerio = v.IdMinerio
GROUP BY v.MineradorCPF_CNPJ, v.AnoBaseZev, v.VELM, v.AnoVELM, v.IdMinerio, m.DescMinerio, m.Unidade;

CREATE VIEW vw_Consumo_Bruta_Processo_Minerio_Qtd_Total AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.VELM, c.AnoVELM, c.IdMinerio,
    SUM((c.QtdConsumoJan + c.QtdConsumoFev + c.QtdConsumoMar + c.QtdConsumoAbr
        + c.QtdConsumoMai + c.QtdConsumoJun + c.QtdConsumoJul + c.QtdConsumoAgo
        + c.QtdConsumoSet + c.QtdConsumoOut + c.QtdConsumoNov + c.QtdConsumoDez)) AS ConsumoBrutaQtdTot,
    m.DescMinerio, m.Unidade
FROM tb_Mov_Producao_Bruta_Consumo c
LEFT JOIN tb_Minerio m ON m.IdMinerio = c.IdMinerio
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.VELM, c.AnoVELM, c.IdMinerio, m.DescMinerio, m.Unidade;

CREATE VIEW vw_TransfTransformacao_Bruta_Processo_Minerio_Qtd AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.VELM, t.AnoVELM, t.IdMinerio,
    SUM((t.QtdTransfTransformacaoJan + t.QtdTransfTransformacaoFev + t.QtdTransfTransformacaoMar + t.QtdTransfTransformacaoAbr
        + t.QtdTransfTransformacaoMai + t.QtdTransfTransformacaoJun + t.QtdTransfTransformacaoJul + t.QtdTransfTransformacaoAgo
        + t.QtdTransfTransformacaoSet + t.QtdTransfTransformacaoOut + t.QtdTransfTransformacaoNov + t.QtdTransfTransformacaoDez)) AS TransfTransformacaoQtd,
    m.DescMinerio, m.Unidade
FROM tb_Mov_Producao_Bruta_Transf_Transformacao t
LEFT JOIN tb_Minerio m ON m.IdMinerio = t.IdMinerio
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.VELM, t.AnoVELM, t.IdMinerio, m.DescMinerio, m.Unidade;

CREATE VIEW vw_Vendas_Bruta_Processo_Minerio_Valor AS
SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, v.VELM, v.AnoVELM, v.IdMinerio, m.DescMinerio, m.Unidade,
    SUM((v.ValorVendaJan + v.ValorVendaFev + v.ValorVendaMar + v.ValorVendaAbr
        + v.ValorVendaMai + v.ValorVendaJun + v.ValorVendaJul + v.ValorVendaAgo
        + v.ValorVendaSet + v.ValorVendaOut + v.ValorVendaNov + v.ValorVendaDez)) AS VlrTotalVendaBruta
FROM tb_Mov_Producao_Bruta_Venda v
LEFT JOIN tb_Minerio m ON m.IdMinerio = v.IdMinerio
GROUP BY v.MineradorCPF_CNPJ, v.AnoBaseZev, v.VELM, v.AnoVELM, v.IdMinerio, m.DescMinerio, m.Unidade;

CREATE VIEW vw_Consumo_Bruta_Processo_Minerio_Valor AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.VELM, c.AnoVELM, c.IdMinerio,
    SUM((c.ValorConsumoJan + c.ValorConsumoFev + c.ValorConsumoMar + c.ValorConsumoAbr
        + c.ValorConsumoMai + c.ValorConsumoJun + c.ValorConsumoJul + c.ValorConsumoAgo
        + c.ValorConsumoSet + c.ValorConsumoOut + c.ValorConsumoNov + c.ValorConsumoDez)) AS ConsumoBrutaVlrTot,
    m.DescMinerio, m.Unidade
FROM tb_Mov_Producao_Bruta_Consumo c
LEFT JOIN tb_Minerio m ON m.IdMinerio = c.IdMinerio
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.VELM, c.AnoVELM, c.IdMinerio, m.DescMinerio, m.Unidade;

CREATE VIEW vw_TransfTransformacao_Bruta_Processo_Minerio_Valor AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.VELM, t.AnoVELM, t.IdMinerio,
    SUM((t.ValorTransfTransformacaoJan + t.ValorTransfTransformacaoFev + t.ValorTransfTransformacaoMar + t.ValorTransfTransformacaoAbr
        + t.ValorTransfTransformacaoMai + t.ValorTransfTransformacaoJun + t.ValorTransfTransformacaoJul + t.ValorTransfTransformacaoAgo
        + t.ValorTransfTransformacaoSet + t.ValorTransfTransformacaoOut + t.ValorTransfTransformacaoNov + t.ValorTransfTransformacaoDez)) AS TransfTransformacaoValor,
    m.DescMinerio, m.Unidade
FROM tb_Mov_Producao_Bruta_Transf_Transformacao t
LEFT JOIN tb_Minerio m ON m.IdMinerio = t.IdMinerio
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.VELM, t.AnoVELM, t.IdMinerio, m.DescMinerio, m.Unidade;

-- Yearly quantities and values of one movement kind per process and ore (the callers join tb_Minerio).
CREATE VIEW vw_Somat_LavraMP_Vendas_Total AS
SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, v.VELM, v.AnoVELM, v.IdMinerio,
    SUM((v.QtdVendaJan + v.QtdVendaFev + v.QtdVendaMar + v.QtdVendaAbr
        + v.QtdVendaMai + v.QtdVendaJun + v.QtdVendaJul + v.QtdVendaAgo
        + v.QtdVendaSet + v.QtdVendaOut + v.QtdVendaNov + v.QtdVendaDez)) AS QtdTotalVendaBruta,
    SUM((v.ValorVendaJan + v.ValorVendaFev + v.ValorVendaMar + v.ValorVendaAbr
        + v.ValorVendaMai + v.ValorVendaJun + v.ValorVendaJul + v.ValorVendaAgo
        + v.ValorVendaSet + v.ValorVendaOut + v.ValorVendaNov + v.ValorVendaDez)) AS VlrTotalVendaBruta
FROM tb_Mov_Producao_Bruta_Venda v
GROUP BY v.MineradorCPF_CNPJ, v.AnoBaseZev, v.VELM, v.AnoVELM, v.IdMinerio;

CREATE VIEW vw_Somat_LavraMP_Consumo_Total AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.VELM, c.AnoVELM, c.IdMinerio,
    SUM((c.QtdConsumoJan + c.QtdConsumoFev + c.QtdConsumoMar + c.QtdConsumoAbr
        + c.QtdConsumoMai + c.QtdConsumoJun + c.QtdConsumoJul + c.QtdConsumoAgo
        + c.QtdConsumoSet + c.QtdConsumoOut + c.QtdConsumoNov + c.QtdConsumoDez)) AS ConsumoBrutaQtdTot,
    SUM((c.ValorConsumoJan + c.ValorConsumoFev + c.ValorConsumoMar + c.ValorConsumoAbr
        + c.ValorConsumoMai + c.ValorConsumoJun + c.ValorConsumoJul + c.ValorConsumoAgo
        + c.ValorConsumoSet + c.ValorConsumoOut + c.ValorConsumoNov + c.ValorConsumoDez)) AS ConsumoBrutaVlrTot
FROM tb_Mov_Producao_Bruta_Consumo c
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.VELM, c.AnoVELM, c.IdMinerio;

CREATE VIEW vw_Somat_LavraMP_TransfTransformacao_Total AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.VELM, t.AnoVELM, t.IdMinerio,
    SUM((t.QtdTransfTransformacaoJan + t.QtdTransfTransformacaoFev + t.QtdTransfTransformacaoMar + t.QtdTransfTransformacaoAbr
        + t.QtdTransfTransformacaoMai + t.QtdTransfTransformacaoJun + t.QtdTransfTransformacaoJul + t.QtdTransfTransformacaoAgo
        + t.QtdTransfTransformacaoSet + t.QtdTransfTransformacaoOut + t.QtdTransfTransformacaoNov + t.QtdTransfTransformacaoDez)) AS QtdTransfTransformacao,
    SUM((t.ValorTransfTransformacaoJan + t.ValorTransfTransformacaoFev + t.ValorTransfTransformacaoMar + t.ValorTransfTransformacaoAbr
        + t.ValorTransfTransformacaoMai + t.ValorTransfTransformacaoJun + t.ValorTransfTransformacaoJul + t.ValorTransfTransformacaoAgo
        + t.ValorTransfTransformacaoSet + t.ValorTransfTransformacaoOut + t.ValorTransfTransformacaoNov + t.ValorTransfTransformacaoDez)) AS ValorTransfTransformacao
FROM tb_Mov_Producao_Bruta_Transf_Transformacao t
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.VELM, t.AnoVELM, t.IdMinerio;

-- Value of the raw operations of a report: sales, own consumption and transfers for transformation.
CREATE VIEW vw_Valor_Operacoes_Bruta_Total AS
SELECT o.MineradorCPF_CNPJ, o.AnoBaseZev, SUM(o.Valor) AS VlrTotalOperacoes
FROM (SELECT MineradorCPF_CNPJ, AnoBaseZev, (ValorVendaJan + ValorVendaFev + ValorVendaMar + ValorVendaAbr
        + ValorVendaMai + ValorVendaJun + ValorVendaJul + ValorVendaAgo
        + ValorVendaSet + ValorVendaOut + ValorVendaNov + ValorVendaDez) AS Valor
      FROM tb_Mov_Producao_Bruta_Venda
      UNION ALL
      SELECT MineradorCPF_CNPJ, AnoBaseZev, (ValorConsumoJan + ValorConsumoFev + ValorConsumoMar + ValorConsumoAbr
        + ValorConsumoMai + ValorConsumoJun + ValorConsumoJul + ValorConsumoAgo
        + ValorConsumoSet + ValorConsumoOut + ValorConsumoNov + ValorConsumoDez)
      FROM tb_Mov_Producao_Bruta_Consumo
      UNION ALL
      SELECT MineradorCPF_CNPJ, AnoBaseZev, (ValorTransfTransformacaoJan + ValorTransfTransformacaoFev + ValorTransfTransformacaoMar + ValorTransfTransformacaoAbr
        + ValorTransfTransformacaoMai + ValorTransfTransformacaoJun + ValorTransfTransformacaoJul + ValorTransfTransformacaoAgo
        + ValorTransfTransformacaoSet + ValorTransfTransformacaoOut + ValorTransfTransformacaoNov + ValorTransfTransformacaoDez)
      FROM tb_Mov_Producao_Bruta_Transf_Transformacao) o
GROUP BY o.MineradorCPF_CNPJ, o.AnoBaseZev;

-- Raw-production royalties of a report: assessed (value of the operations) and collected.
CREATE VIEW CFEM_Apurado_Bruta AS
SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, SUM((a.ValorApuradoJan + a.ValorApuradoFev + a.ValorApuradoMar + a.ValorApuradoAbr
        + a.ValorApuradoMai + a.ValorApuradoJun + a.ValorApuradoJul + a.ValorApuradoAgo
        + a.ValorApuradoSet + a.ValorApuradoOut + a.ValorApuradoNov + a.ValorApuradoDez)) AS VlrTotalOperacoes
FROM tb_CFEM_Producao_Bruta_Apurada a
GROUP BY a.MineradorCPF_CNPJ, a.AnoBaseZev;

CREATE VIEW CFEM_Recolhida_Bruta AS
SELECT r.MineradorCPF_CNPJ, r.AnoBaseZev, SUM((r.ValorRecolhidaJan + r.ValorRecolhidaFev + r.ValorRecolhidaMar + r.ValorRecolhidaAbr
        + r.ValorRecolhidaMai + r.ValorRecolhidaJun + r.ValorRecolhidaJul + r.ValorRecolhidaAgo
        + r.ValorRecolhidaSet + r.ValorRecolhidaOut + r.ValorRecolhidaNov + r.ValorRecolhidaDez)) AS ValorTotalRecolhido
FROM tb_CFEM_Producao_Bruta_Recolhida r
GROUP BY r.MineradorCPF_CNPJ, r.AnoBaseZev;

---------------------------------------------------------------------------------------------------
-- Report summary: beneficiated production (per product)
---------------------------------------------------------------------------------------------------

-- Per owner, ore and product: the summary shows one figure for a product that several plants of one
-- owner make from the same ore.
CREATE VIEW vw_Producao_Beneficiada_ProdutoBeneficiado_Total AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.IdMinerio, p.IdProdutoBeneficiado,
    SUM((p.QtdProducaoJan + p.QtdProducaoFev + p.QtdProducaoMar + p.QtdProducaoAbr
        + p.QtdProducaoMai + p.QtdProducaoJun + p.QtdProducaoJul + p.QtdProducaoAgo
        + p.QtdProducaoSet + p.QtdProducaoOut + p.QtdProducaoNov + p.QtdProducaoDez)) AS ProdBeneficiadaTotal,
    b.DescProdutoBeneficiado, b.Unidade
FROM tb_Mov_Producao_Beneficiada_Producao p
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = p.IdProdutoBeneficiado
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.IdMinerio, p.IdProdutoBeneficiado,
    b.DescProdutoBeneficiado, b.Unidade;

CREATE VIEW vw_Vendas_Beneficiada_Produto_Qtd AS
SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, v.IdProdutoBeneficiado,
    SUM((v.QtdVendaJan + v.QtdVendaFev + v.QtdVendaMar + v.QtdVendaAbr
        + v.QtdVendaMai + v.QtdVendaJun + v.QtdVendaJul + v.QtdVendaAgo
        + v.QtdVendaSet + v.QtdVendaOut + v.QtdVendaNov + v.QtdVendaDez)) AS QtdTotalVendaBenef,
    b.DescProdutoBeneficiado, b.Unidade
FROM tb_Mov_Producao_Beneficiada_Venda v
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = v.IdProdutoBeneficiado
GROUP BY v.MineradorCPF_CNPJ, v.AnoBaseZev, v.IdProdutoBeneficiado, b.DescProdutoBeneficiado, b.Unidade;

CREATE VIEW vw_Consumo_Beneficiada_Produto_Qtd AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdProdutoBeneficiado,
    SUM((c.QtdConsumoJan + c.QtdConsumoFev + c.QtdConsumoMar + c.QtdConsumoAbr
        + c.QtdConsumoMai + c.QtdConsumoJun + c.QtdConsumoJul + c.QtdConsumoAgo
        + c.QtdConsumoSet + c.QtdConsumoOut + c.QtdConsumoNov + c.QtdConsumoDez)) AS QtdTotalConsumoBenef,
    b.DescProdutoBeneficiado, b.Unidade
FROM tb_Mov_Producao_Beneficiada_Consumo c
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = c.IdProdutoBeneficiado
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdProdutoBeneficiado, b.DescProdutoBeneficiado, b.Unidade;

CREATE VIEW vw_TransfTransformacao_Beneficiada_Produto_Qtd AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.IdProdutoBeneficiado,
    SUM((t.QtdTransfTransformacaoJan + t.QtdTransfTransformacaoFev + t.QtdTransfTransformacaoMar + t.QtdTransfTransformacaoAbr
        + t.QtdTransfTransformacaoMai + t.QtdTransfTransformacaoJun + t.QtdTransfTransformacaoJul + t.QtdTransfTransformacaoAgo
        + t.QtdTransfTransformacaoSet + t.QtdTransfTransformacaoOut + t.QtdTransfTransformacaoNov + t.QtdTransfTransformacaoDez)) AS QtdTransfTransformacao,
    b.DescProdutoBeneficiado, b.Unidade
FROM tb_Mov_Producao_Beneficiada_Transferencia t
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = t.IdProdutoBeneficiado
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.IdProdutoBeneficiado, b.DescProdutoBeneficiado, b.Unidade;

CREATE VIEW vw_Vendas_Beneficiada_Produto_Valor AS
SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, v.IdProdutoBeneficiado,
    SUM((v.ValorVendaJan + v.ValorVendaFev + v.ValorVendaMar + v.ValorVendaAbr
        + v.ValorVendaMai + v.ValorVendaJun + v.ValorVendaJul + v.ValorVendaAgo
        + v.ValorVendaSet + v.ValorVendaOut + v.ValorVendaNov + v.ValorVendaDez)) AS VlrTotalVendaBenef,
    b.DescProdutoBeneficiado, b.Unidade
FROM tb_Mov_Producao_Beneficiada_Venda v
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = v.IdProdutoBeneficiado
GROUP BY v.MineradorCPF_CNPJ, v.AnoBaseZev, v.IdProdutoBeneficiado, b.DescProdutoBeneficiado, b.Unidade;

CREATE VIEW vw_Consumo_Beneficiada_Produto_Valor AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdProdutoBeneficiado,
    SUM((c.ValorConsumoJan + c.ValorConsumoFev + c.ValorConsumoMar + c.ValorConsumoAbr
        + c.ValorConsumoMai + c.ValorConsumoJun + c.ValorConsumoJul + c.ValorConsumoAgo
        + c.ValorConsumoSet + c.ValorConsumoOut + c.ValorConsumoNov + c.ValorConsumoDez)) AS VlrTotalConsumoBenef,
    b.DescProdutoBeneficiado, b.Unidade
FROM tb_Mov_Producao_Beneficiada_Consumo c
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = c.IdProdutoBeneficiado
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdProdutoBeneficiado, b.DescProdutoBeneficiado, b.Unidade;

CREATE VIEW vw_TransfTransformacao_Beneficiada_Produto_Valor AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.IdProdutoBeneficiado,
    SUM((t.ValorTransfTransformacaoJan + t.ValorTransfTransformacaoFev + t.ValorTransfTransformacaoMar + t.ValorTransfTransformacaoAbr
        + t.ValorTransfTransformacaoMai + t.ValorTransfTransformacaoJun + t.ValorTransfTransformacaoJul + t.ValorTransfTransformacaoAgo
        + t.ValorTransfTransformacaoSet + t.ValorTransfTransformacaoOut + t.ValorTransfTransformacaoNov + t.ValorTransfTransformacaoDez)) AS ValorTransfTransformacao,
    b.DescProdutoBeneficiado, b.Unidade
FROM tb_Mov_Producao_Beneficiada_Transferencia t
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = t.IdProdutoBeneficiado
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.IdProdutoBeneficiado, b.DescProdutoBeneficiado, b.Unidade;

-- Yearly quantities and values of one movement kind per plant and product (the callers join
-- tb_Produto_Beneficiado; the price checks match owner and plant).
CREATE VIEW vw_Somat_BeneficiamentoMP_Vendas_Total AS
SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdProdutoBeneficiado,
    SUM((v.QtdVendaJan + v.QtdVendaFev + v.QtdVendaMar + v.QtdVendaAbr
        + v.QtdVendaMai + v.QtdVendaJun + v.QtdVendaJul + v.QtdVendaAgo
        + v.QtdVendaSet + v.QtdVendaOut + v.QtdVendaNov + v.QtdVendaDez)) AS QtdTotalVendaBenef,
    SUM((v.ValorVendaJan + v.ValorVendaFev + v.ValorVendaMar + v.ValorVendaAbr
        + v.ValorVendaMai + v.ValorVendaJun + v.ValorVendaJul + v.ValorVendaAgo
        + v.ValorVendaSet + v.ValorVendaOut + v.ValorVendaNov + v.ValorVendaDez)) AS VlrTotalVendaBenef
FROM tb_Mov_Producao_Beneficiada_Venda v
GROUP BY v.MineradorCPF_CNPJ, v.AnoBaseZev, v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdProdutoBeneficiado;

CREATE VIEW vw_Somat_BeneficiamentoMP_Consumo_Total AS
SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.ProprietarioCPF_CNPJ, c.IdUsina, c.IdProdutoBeneficiado,
    SUM((c.QtdConsumoJan + c.QtdConsumoFev + c.QtdConsumoMar + c.QtdConsumoAbr
        + c.QtdConsumoMai + c.QtdConsumoJun + c.QtdConsumoJul + c.QtdConsumoAgo
        + c.QtdConsumoSet + c.QtdConsumoOut + c.QtdConsumoNov + c.QtdConsumoDez)) AS QtdTotalConsumoBenef,
    SUM((c.ValorConsumoJan + c.ValorConsumoFev + c.ValorConsumoMar + c.ValorConsumoAbr
        + c.ValorConsumoMai + c.ValorConsumoJun + c.ValorConsumoJul + c.ValorConsumoAgo
        + c.ValorConsumoSet + c.ValorConsumoOut + c.ValorConsumoNov + c.ValorConsumoDez)) AS VlrTotalConsumoBenef
FROM tb_Mov_Producao_Beneficiada_Consumo c
GROUP BY c.MineradorCPF_CNPJ, c.AnoBaseZev, c.ProprietarioCPF_CNPJ, c.IdUsina, c.IdProdutoBeneficiado;

CREATE VIEW vw_Somat_BeneficiamentoMP_Transferencia_Total AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdProdutoBeneficiado,
    SUM((t.QtdTransfTransformacaoJan + t.QtdTransfTransformacaoFev + t.QtdTransfTransformacaoMar + t.QtdTransfTransformacaoAbr
        + t.QtdTransfTransformacaoMai + t.QtdTransfTransformacaoJun + t.QtdTransfTransformacaoJul + t.QtdTransfTransformacaoAgo
        + t.QtdTransfTransformacaoSet + t.QtdTransfTransformacaoOut + t.QtdTransfTransformacaoNov + t.QtdTransfTransformacaoDez)) AS QtdTransfTransformacao,
    SUM((t.ValorTransfTransformacaoJan + t.ValorTransfTransformacaoFev + t.ValorTransfTransformacaoMar + t.ValorTransfTransformacaoAbr
        + t.ValorTransfTransformacaoMai + t.ValorTransfTransformacaoJun + t.ValorTransfTransformacaoJul + t.ValorTransfTransformacaoAgo
        + t.ValorTransfTransformacaoSet + t.ValorTransfTransformacaoOut + t.ValorTransfTransformacaoNov + t.ValorTransfTransformacaoDez)) AS ValorTransfTransformacao
FROM tb_Mov_Producao_Beneficiada_Transferencia t
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdProdutoBeneficiado;

CREATE VIEW vw_Valor_Operacoes_Beneficiada_Total AS
SELECT o.MineradorCPF_CNPJ, o.AnoBaseZev, SUM(o.Valor) AS VlrTotalOperacoes
FROM (SELECT MineradorCPF_CNPJ, AnoBaseZev, (ValorVendaJan + ValorVendaFev + ValorVendaMar + ValorVendaAbr
        + ValorVendaMai + ValorVendaJun + ValorVendaJul + ValorVendaAgo
        + ValorVendaSet + ValorVendaOut + ValorVendaNov + ValorVendaDez) AS Valor
      FROM tb_Mov_Producao_Beneficiada_Venda
      UNION ALL
      SELECT MineradorCPF_CNPJ, AnoBaseZev, (ValorConsumoJan + ValorConsumoFev + ValorConsumoMar + ValorConsumoAbr
        + ValorConsumoMai + ValorConsumoJun + ValorConsumoJul + ValorConsumoAgo
        + ValorConsumoSet + ValorConsumoOut + ValorConsumoNov + ValorConsumoDez)
      FROM tb_Mov_Producao_Beneficiada_Consumo
      UNION ALL
      SELECT MineradorCPF_CNPJ, AnoBaseZev, (ValorTransfTransformacaoJan + ValorTransfTransformacaoFev + ValorTransfTransformacaoMar + ValorTransfTransformacaoAbr
        + ValorTransfTransformacaoMai + ValorTransfTransformacaoJun + ValorTransfTransformacaoJul + ValorTransfTransformacaoAgo
        + ValorTransfTransformacaoSet + ValorTransfTransformacaoOut + ValorTransfTransformacaoNov + ValorTransfTransformacaoDez)
      FROM tb_Mov_Producao_Beneficiada_Transferencia) o
GROUP BY o.MineradorCPF_CNPJ, o.AnoBaseZev;

CREATE VIEW CFEM_Apurado_Beneficiada AS
SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, SUM((a.ValorApuradoJan + a.ValorApuradoFev + a.ValorApuradoMar + a.ValorApuradoAbr
        + a.ValorApuradoMai + a.ValorApuradoJun + a.ValorApuradoJul + a.ValorApuradoAgo
        + a.ValorApuradoSet + a.ValorApuradoOut + a.ValorApuradoNov + a.ValorApuradoDez)) AS VlrTotalOperacoes
FROM tb_CFEM_Producao_Beneficiada_Apurada a
GROUP BY a.MineradorCPF_CNPJ, a.AnoBaseZev;

CREATE VIEW CFEM_Recolhida_Beneficiada AS
SELECT r.MineradorCPF_CNPJ, r.AnoBaseZev, SUM((r.ValorRecolhidaJan + r.ValorRecolhidaFev + r.ValorRecolhidaMar + r.ValorRecolhidaAbr
        + r.ValorRecolhidaMai + r.ValorRecolhidaJun + r.ValorRecolhidaJul + r.ValorRecolhidaAgo
        + r.ValorRecolhidaSet + r.ValorRecolhidaOut + r.ValorRecolhidaNov + r.ValorRecolhidaDez)) AS ValorTotalRecolhido
FROM tb_CFEM_Producao_Beneficiada_Recolhida r
GROUP BY r.MineradorCPF_CNPJ, r.AnoBaseZev;

---------------------------------------------------------------------------------------------------
-- Report summary: unit costs
---------------------------------------------------------------------------------------------------

-- Per ore of the report: the production and the total mining cost of the mine cost groups that hold
-- it, each group once, so that the summary shows one unit cost per ore over all mines.
CREATE VIEW vw_Custo_Bruta_Minerio AS
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMinerio, m.DescMinerio, m.Unidade AS UnidadeReserva,
    SUM(g.Producao) AS ProducAnoBase, SUM(t.TotalCusto) AS CustoTotal
FROM (SELECT DISTINCT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdGrupoMinerio, IdMinerio
      FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe) d
JOIN tb_Mina_Minerador_Grupo_Minerio g
    ON g.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND g.AnoBaseZev = d.AnoBaseZev
   AND g.IdMina = d.IdMina AND g.IdGrupoMinerio = d.IdGrupoMinerio
LEFT JOIN tb_Minerio m ON m.IdMinerio = d.IdMinerio
LEFT JOIN Vw_Total_do_Custo t
    ON t.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND t.AnoBaseZev = d.AnoBaseZev
   AND t.IdMina = d.IdMina AND t.IdGrupoMinerio = d.IdGrupoMinerio
GROUP BY d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMinerio, m.DescMinerio, m.Unidade;

-- Per owner and product: the total treatment cost and the production of the plant cost groups that hold
-- the product, so that the summary shows one unit cost per product over the owner's plants.
CREATE VIEW vw_Custo_Benef_Produto_Total AS
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdProdutoBeneficiado,
    b.DescProdutoBeneficiado, b.Unidade, SUM(t.SomaDeCusto) AS Custo, SUM(g.Producao) AS Producao
FROM tb_Usina_Grupo_Produto_Beneficiado_Detalhe d
JOIN tb_Usina_Grupo_Produto_Beneficiado g
    ON g.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND g.AnoBaseZev = d.AnoBaseZev
   AND g.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND g.IdUsina = d.IdUsina
   AND g.IdGrupoProdutoBeneficiado = d.IdGrupoProdutoBeneficiado
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = d.IdProdutoBeneficiado
LEFT JOIN vw_Total_Custo_Beneficiamento t
    ON t.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND t.AnoBaseZev = d.AnoBaseZev
   AND t.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND t.IdUsina = d.IdUsina
   AND t.IdGrupoProdutoBeneficiado = d.IdGrupoProdutoBeneficiado
GROUP BY d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdProdutoBeneficiado,
    b.DescProdutoBeneficiado, b.Unidade;

---------------------------------------------------------------------------------------------------
-- Report summary: mineral water (sales are use 0, consumption uses 1 to 3)
---------------------------------------------------------------------------------------------------

CREATE VIEW CFEM_Agua_Vendas_Qtd AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM,
    SUM(p.QtdJan) AS VendasQtdJan,
    SUM(p.QtdFev) AS VendasQtdFev,
    SUM(p.QtdMar) AS VendasQtdMar,
    SUM(p.QtdAbr) AS VendasQtdAbr,
    SUM(p.QtdMai) AS VendasQtdMai,
    SUM(p.QtdJun) AS VendasQtdJun,
    SUM(p.QtdJul) AS VendasQtdJul,
    SUM(p.QtdAgo) AS VendasQtdAgo,
    SUM(p.QtdSet) AS VendasQtdSet,
    SUM(p.QtdOut) AS VendasQtdOut,
    SUM(p.QtdNov) AS VendasQtdNov,
    SUM(p.QtdDez) AS VendasQtdDez
FROM tb_Agua_Mineral_Movimentacao_Producao p
WHERE p.IdUsoDestinacao = 0
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM;

CREATE VIEW CFEM_Agua_Consumo_Qtd AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM,
    SUM(p.QtdJan) AS ConsumoQtdJan,
    SUM(p.QtdFev) AS ConsumoQtdFev,
    SUM(p.QtdMar) AS ConsumoQtdMar,
    SUM(p.QtdAbr) AS ConsumoQtdAbr,
    SUM(p.QtdMai) AS ConsumoQtdMai,
    SUM(p.QtdJun) AS ConsumoQtdJun,
    SUM(p.QtdJul) AS ConsumoQtdJul,
    SUM(p.QtdAgo) AS ConsumoQtdAgo,
    SUM(p.QtdSet) AS ConsumoQtdSet,
    SUM(p.QtdOut) AS ConsumoQtdOut,
    SUM(p.QtdNov) AS ConsumoQtdNov,
    SUM(p.QtdDez) AS ConsumoQtdDez
FROM tb_Agua_Mineral_Movimentacao_Producao p
WHERE p.IdUsoDestinacao <> 0
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM;

CREATE VIEW CFEM_Agua_Vendas AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM,
    SUM(p.ValorJan) AS VendasValorJan,
    SUM(p.ValorFev) AS VendasValorFev,
    SUM(p.ValorMar) AS VendasValorMar,
    SUM(p.ValorAbr) AS VendasValorAbr,
    SUM(p.ValorMai) AS VendasValorMai,
    SUM(p.ValorJun) AS VendasValorJun,
    SUM(p.ValorJul) AS VendasValorJul,
    SUM(p.ValorAgo) AS VendasValorAgo,
    SUM(p.ValorSet) AS VendasValorSet,
    SUM(p.ValorOut) AS VendasValorOut,
    SUM(p.ValorNov) AS VendasValorNov,
    SUM(p.ValorDez) AS VendasValorDez
FROM tb_Agua_Mineral_Movimentacao_Producao p
WHERE p.IdUsoDestinacao = 0
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM;

CREATE VIEW CFEM_Agua_Consumo AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM,
    SUM(p.ValorJan) AS ConsumoValorJan,
    SUM(p.ValorFev) AS ConsumoValorFev,
    SUM(p.ValorMar) AS ConsumoValorMar,
    SUM(p.ValorAbr) AS ConsumoValorAbr,
    SUM(p.ValorMai) AS ConsumoValorMai,
    SUM(p.ValorJun) AS ConsumoValorJun,
    SUM(p.ValorJul) AS ConsumoValorJul,
    SUM(p.ValorAgo) AS ConsumoValorAgo,
    SUM(p.ValorSet) AS ConsumoValorSet,
    SUM(p.ValorOut) AS ConsumoValorOut,
    SUM(p.ValorNov) AS ConsumoValorNov,
    SUM(p.ValorDez) AS ConsumoValorDez
FROM tb_Agua_Mineral_Movimentacao_Producao p
WHERE p.IdUsoDestinacao <> 0
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.VELM, p.AnoVELM;

-- Value of the water operations of a report: bottled water sold and water consumed or used.
CREATE VIEW vw_Valor_Operacoes_Agua_Total AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, SUM((p.ValorJan + p.ValorFev + p.ValorMar + p.ValorAbr
        + p.ValorMai + p.ValorJun + p.ValorJul + p.ValorAgo
        + p.ValorSet + p.ValorOut + p.ValorNov + p.ValorDez)) AS ValorTotalOperacoes
FROM tb_Agua_Mineral_Movimentacao_Producao p
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev;

---------------------------------------------------------------------------------------------------
-- Completeness checks: mines
---------------------------------------------------------------------------------------------------

-- Mines whose mining has started: linked to a title in activity or paralysed (operational
-- characterization codes 0 to 11; codes 12 to 17 are the kinds of "not started").
CREATE VIEW CriticaPendencia_Lavra_Iniciada1 AS
SELECT DISTINCT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina
FROM tb_Mina_Minerador m
JOIN tb_Mina_VELM_Minerador l
    ON l.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND l.AnoBaseZev = m.AnoBaseZev AND l.IdMina = m.IdMina
JOIN tb_VELM_Minerador_Caracterizacao_Operacional c
    ON c.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND c.AnoBaseZev = l.AnoBaseZev
   AND c.VELM = l.VELM AND c.AnoVELM = l.AnoVELM
WHERE c.IdCaracterizacaoOperacional BETWEEN 0 AND 11;

-- Every mine of a report with the number of mines the report has (QtdMinas = 1: a one-mine report).
CREATE VIEW vw_Mina_Conta_Coordenadas AS
SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina,
    (SELECT COUNT(*) FROM tb_Mina_Minerador o
     WHERE o.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND o.AnoBaseZev = m.AnoBaseZev) AS QtdMinas
FROM tb_Mina_Minerador m;

-- Mines whose enclosing polygon has fewer than four points, once per regime (Sigla) of their titles.
CREATE VIEW vw_Minas_Info_Coordenadas4 AS
SELECT DISTINCT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdMina, c.DescMina, d.Sigla, 'N' AS Central, c.QtdMinas
FROM vw_Mina_Conta_Coordenadas c
JOIN tb_Mina_VELM_Minerador l
    ON l.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND l.AnoBaseZev = c.AnoBaseZev AND l.IdMina = c.IdMina
JOIN tb_VELM_Minerador v
    ON v.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND v.AnoBaseZev = l.AnoBaseZev
   AND v.VELM = l.VELM AND v.AnoVELM = l.AnoVELM
LEFT JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal
WHERE (SELECT COUNT(*) FROM tb_Coordenada_Geografica_Mina p
       WHERE p.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND p.AnoBaseZev = c.AnoBaseZev
         AND p.IdMina = c.IdMina AND p.Central = 'N') < 4;

-- Mines without a central point (mean coordinate), once per title.
CREATE VIEW vw_Minas_Info_Coordenadas2 AS
SELECT DISTINCT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdMina, c.DescMina, l.VELM, l.AnoVELM, d.Sigla,
    'S' AS Central, c.QtdMinas
FROM vw_Mina_Conta_Coordenadas c
JOIN tb_Mina_VELM_Minerador l
    ON l.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND l.AnoBaseZev = c.AnoBaseZev AND l.IdMina = c.IdMina
JOIN tb_VELM_Minerador v
    ON v.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND v.AnoBaseZev = l.AnoBaseZev
   AND v.VELM = l.VELM AND v.AnoVELM = l.AnoVELM
LEFT JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal
WHERE NOT EXISTS (SELECT 1 FROM tb_Coordenada_Geografica_Mina p
                  WHERE p.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND p.AnoBaseZev = c.AnoBaseZev
                    AND p.IdMina = c.IdMina AND p.Central = 'S');

-- Each mine's productivity with the quantity unit of its productivity unit ("t" of "t/homem/hora").
CREATE VIEW vw_UnidadeProdutividadeMedia_Mina AS
SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina, m.ProdutividadeMaoDeObra,
    m.UnidProdutividadeMedia,
    CASE WHEN instr(m.UnidProdutividadeMedia, '/') > 0
         THEN substr(m.UnidProdutividadeMedia, 1, instr(m.UnidProdutividadeMedia, '/') - 1)
         ELSE m.UnidProdutividadeMedia END AS Unid_Prod
FROM tb_Mina_Minerador m;

-- The reserve units of the substances of each mine's raw production.
CREATE VIEW vw_UnidadeProdutividadeMedia_PB_Sub AS
SELECT DISTINCT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.IdMina, k.UnidadeReserva
FROM tb_Mov_Producao_Bruta_Substancia s
JOIN tb_Substancia k ON k.IdSubstancia = s.IdSubstancia;

-- Titles linked to a mine.
CREATE VIEW "Critica-MinaAgrupamentoVELM1" AS
SELECT DISTINCT l.MineradorCPF_CNPJ, l.AnoBaseZev, l.VELM, l.AnoVELM
FROM tb_Mina_VELM_Minerador l
WHERE l.IdMina IS NOT NULL;

-- Raw-production substances whose reserve (same mine, title, ore and substance) carries a KVT
-- correlation, on lines none of whose ore leaves the mine: the movement screen keeps a line's
-- correlation only while its five destinations (sale, treatment at the mine, own consumption,
-- transfer for treatment, transfer for transformation) each add up to nothing over the year, taken
-- to the hundredths the screen shows; on any other line each save deletes the correlation and the
-- screen hides the means to give one.
CREATE VIEW CriticaPendencia_CorrelacaoKVT_ProdBruta AS
SELECT DISTINCT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.VELM, s.AnoVELM, s.IdMina, s.IdMunicipio,
    s.IdMinerio, s.IdSubstancia
FROM tb_Mov_Producao_Bruta_Substancia s
WHERE EXISTS (SELECT 1 FROM tb_Recurso_Mineral_Substancia_KVT k
              WHERE k.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND k.AnoBaseZev = s.AnoBaseZev
                AND k.IdMina = s.IdMina AND k.VELM = s.VELM AND k.AnoVELM = s.AnoVELM
                AND k.IdMinerio = s.IdMinerio AND k.IdSubstancia = s.IdSubstancia)
  AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Venda v
                  WHERE v.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND v.AnoBaseZev = s.AnoBaseZev
                    AND v.IdMina = s.IdMina AND v.VELM = s.VELM AND v.AnoVELM = s.AnoVELM
                    AND v.IdMunicipio = s.IdMunicipio AND v.IdMinerio = s.IdMinerio
                    AND round((v.QtdVendaJan + v.QtdVendaFev + v.QtdVendaMar + v.QtdVendaAbr
                        + v.QtdVendaMai + v.QtdVendaJun + v.QtdVendaJul + v.QtdVendaAgo
                        + v.QtdVendaSet + v.QtdVendaOut + v.QtdVendaNov + v.QtdVendaDez), 2) <> 0)
  AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Tratamento t
                  WHERE t.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND t.AnoBaseZev = s.AnoBaseZev
                    AND t.IdMina = s.IdMina AND t.VELM = s.VELM AND t.AnoVELM = s.AnoVELM
                    AND t.IdMunicipio = s.IdMunicipio AND t.IdMinerio = s.IdMinerio
                    AND round((t.QtdTratamentoJan + t.QtdTratamentoFev + t.QtdTratamentoMar + t.QtdTratamentoAbr
                        + t.QtdTratamentoMai + t.QtdTratamentoJun + t.QtdTratamentoJul + t.QtdTratamentoAgo
                        + t.QtdTratamentoSet + t.QtdTratamentoOut + t.QtdTratamentoNov + t.QtdTratamentoDez), 2) <> 0)
  AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Consumo c
                  WHERE c.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND c.AnoBaseZev = s.AnoBaseZev
                    AND c.IdMina = s.IdMina AND c.VELM = s.VELM AND c.AnoVELM = s.AnoVELM
                    AND c.IdMunicipio = s.IdMunicipio AND c.IdMinerio = s.IdMinerio
                    AND round((c.QtdConsumoJan + c.QtdConsumoFev + c.QtdConsumoMar + c.QtdConsumoAbr
                        + c.QtdConsumoMai + c.QtdConsumoJun + c.QtdConsumoJul + c.QtdConsumoAgo
                        + c.QtdConsumoSet + c.QtdConsumoOut + c.QtdConsumoNov + c.QtdConsumoDez), 2) <> 0)
  AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Transf_Tratamento r
                  WHERE r.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND r.AnoBaseZev = s.AnoBaseZev
                    AND r.IdMina = s.IdMina AND r.VELM = s.VELM AND r.AnoVELM = s.AnoVELM
                    AND r.IdMunicipio = s.IdMunicipio AND r.IdMinerio = s.IdMinerio
                    AND round((r.QtdTransfTratamentoJan + r.QtdTransfTratamentoFev + r.QtdTransfTratamentoMar + r.QtdTransfTratamentoAbr
                        + r.QtdTransfTratamentoMai + r.QtdTransfTratamentoJun + r.QtdTransfTratamentoJul + r.QtdTransfTratamentoAgo
                        + r.QtdTransfTratamentoSet + r.QtdTransfTratamentoOut + r.QtdTransfTratamentoNov + r.QtdTransfTratamentoDez), 2) <> 0)
  AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Transf_Transformacao f
                  WHERE f.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND f.AnoBaseZev = s.AnoBaseZev
                    AND f.IdMina = s.IdMina AND f.VELM = s.VELM AND f.AnoVELM = s.AnoVELM
                    AND f.IdMunicipio = s.IdMunicipio AND f.IdMinerio = s.IdMinerio
                    AND round((f.QtdTransfTransformacaoJan + f.QtdTransfTransformacaoFev + f.QtdTransfTransformacaoMar + f.QtdTransfTransformacaoAbr
                        + f.QtdTransfTransformacaoMai + f.QtdTransfTransformacaoJun + f.QtdTransfTransformacaoJul + f.QtdTransfTransformacaoAgo
                        + f.QtdTransfTransformacaoSet + f.QtdTransfTransformacaoOut + f.QtdTransfTransformacaoNov + f.QtdTransfTransformacaoDez), 2) <> 0);

-- Mines and ores with sales and their principal buyers' share of the quantity sold (the check keeps the shares below
-- 80 %, compared as the plants' and the mineral water's are).
CREATE VIEW vw_Principais_Compradores_Bruta_Qtd_Total AS
SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, v.IdMina, v.IdMinerio, m.DescMina AS descmina,
    o.DescMinerio AS descminerio, v.Quantidade AS Venda_Vlr, b.Quantidade,
    CAST(b.Quantidade AS REAL) * 100 / v.Quantidade AS Percentual
FROM (SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, SUM((QtdVendaJan + QtdVendaFev + QtdVendaMar + QtdVendaAbr
        + QtdVendaMai + QtdVendaJun + QtdVendaJul + QtdVendaAgo
        + QtdVendaSet + QtdVendaOut + QtdVendaNov + QtdVendaDez)) AS Quantidade
      FROM tb_Mov_Producao_Bruta_Venda
      GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) v
JOIN (SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, SUM(Quantidade) AS Quantidade
      FROM tb_Mina_Mercado_Consumidor
      GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) b
    ON b.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND b.AnoBaseZev = v.AnoBaseZev
   AND b.IdMina = v.IdMina AND b.IdMinerio = v.IdMinerio
JOIN tb_Mina_Minerador m
    ON m.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND m.AnoBaseZev = v.AnoBaseZev AND m.IdMina = v.IdMina
LEFT JOIN tb_Minerio o ON o.IdMinerio = v.IdMinerio
WHERE v.Quantidade <> 0;

-- Distribution shares (one row per destination line) of the mines and ores with a yearly sales
-- total (1) or transfer-for-transformation total (2) other than 0.
CREATE VIEW "Critica-PercentualDistribuicaoLavra1" AS
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina, m.DescMina, d.IdMinerio, o.DescMinerio,
    d.ParticipPercentualAproximada
FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio d
JOIN (SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, SUM((QtdVendaJan + QtdVendaFev + QtdVendaMar + QtdVendaAbr
        + QtdVendaMai + QtdVendaJun + QtdVendaJul + QtdVendaAgo
        + QtdVendaSet + QtdVendaOut + QtdVendaNov + QtdVendaDez)) AS Quantidade
      FROM tb_Mov_Producao_Bruta_Venda
      GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) q
    ON q.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND q.AnoBaseZev = d.AnoBaseZev
   AND q.IdMina = d.IdMina AND q.IdMinerio = d.IdMinerio AND q.Quantidade <> 0
JOIN tb_Mina_Minerador m
    ON m.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND m.AnoBaseZev = d.AnoBaseZev AND m.IdMina = d.IdMina
LEFT JOIN tb_Minerio o ON o.IdMinerio = d.IdMinerio;

CREATE VIEW "Critica-PercentualDistribuicaoLavra2" AS
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina, m.DescMina, d.IdMinerio, o.DescMinerio,
    d.ParticipPercentualAproximada
FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio d
JOIN (SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, SUM((QtdTransfTransformacaoJan + QtdTransfTransformacaoFev + QtdTransfTransformacaoMar + QtdTransfTransformacaoAbr
        + QtdTransfTransformacaoMai + QtdTransfTransformacaoJun + QtdTransfTransformacaoJul + QtdTransfTransformacaoAgo
        + QtdTransfTransformacaoSet + QtdTransfTransformacaoOut + QtdTransfTransformacaoNov + QtdTransfTransformacaoDez)) AS Quantidade
      FROM tb_Mov_Producao_Bruta_Transf_Transformacao
      GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) q
    ON q.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND q.AnoBaseZev = d.AnoBaseZev
   AND q.IdMina = d.IdMina AND q.IdMinerio = d.IdMinerio AND q.Quantidade <> 0
JOIN tb_Mina_Minerador m
    ON m.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND m.AnoBaseZev = d.AnoBaseZev AND m.IdMina = d.IdMina
LEFT JOIN tb_Minerio o ON o.IdMinerio = d.IdMinerio;

-- Sector-consumption shares of the mines and ores with a yearly sales (1), own-consumption (2) or
-- transfer-for-transformation (3) total other than 0.
CREATE VIEW "Critica-PercentualConsumoLavra1" AS
SELECT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.IdMina, m.DescMina, s.IdMinerio, o.DescMinerio,
    s.PercentualConsumo
FROM tb_Mina_Consumo_Setorial s
JOIN (SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, SUM((QtdVendaJan + QtdVendaFev + QtdVendaMar + QtdVendaAbr
        + QtdVendaMai + QtdVendaJun + QtdVendaJul + QtdVendaAgo
        + QtdVendaSet + QtdVendaOut + QtdVendaNov + QtdVendaDez)) AS Quantidade
      FROM tb_Mov_Producao_Bruta_Venda
      GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) q
    ON q.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND q.AnoBaseZev = s.AnoBaseZev
   AND q.IdMina = s.IdMina AND q.IdMinerio = s.IdMinerio AND q.Quantidade <> 0
JOIN tb_Mina_Minerador m
    ON m.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND m.AnoBaseZev = s.AnoBaseZev AND m.IdMina = s.IdMina
LEFT JOIN tb_Minerio o ON o.IdMinerio = s.IdMinerio;

CREATE VIEW "Critica-PercentualConsumoLavra2" AS
SELECT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.IdMina, m.DescMina, s.IdMinerio, o.DescMinerio,
    s.PercentualConsumo
FROM tb_Mina_Consumo_Setorial s
JOIN (SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, SUM((QtdConsumoJan + QtdConsumoFev + QtdConsumoMar + QtdConsumoAbr
        + QtdConsumoMai + QtdConsumoJun + QtdConsumoJul + QtdConsumoAgo
        + QtdConsumoSet + QtdConsumoOut + QtdConsumoNov + QtdConsumoDez)) AS Quantidade
      FROM tb_Mov_Producao_Bruta_Consumo
      GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) q
    ON q.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND q.AnoBaseZev = s.AnoBaseZev
   AND q.IdMina = s.IdMina AND q.IdMinerio = s.IdMinerio AND q.Quantidade <> 0
JOIN tb_Mina_Minerador m
    ON m.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND m.AnoBaseZev = s.AnoBaseZev AND m.IdMina = s.IdMina
LEFT JOIN tb_Minerio o ON o.IdMinerio = s.IdMinerio;

CREATE VIEW "Critica-PercentualConsumoLavra3" AS
SELECT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.IdMina, m.DescMina, s.IdMinerio, o.DescMinerio,
    s.PercentualConsumo
FROM tb_Mina_Consumo_Setorial s
JOIN (SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, SUM((QtdTransfTransformacaoJan + QtdTransfTransformacaoFev + QtdTransfTransformacaoMar + QtdTransfTransformacaoAbr
        + QtdTransfTransformacaoMai + QtdTransfTransformacaoJun + QtdTransfTransformacaoJul + QtdTransfTransformacaoAgo
        + QtdTransfTransformacaoSet + QtdTransfTransformacaoOut + QtdTransfTransformacaoNov + QtdTransfTransformacaoDez)) AS Quantidade
      FROM tb_Mov_Producao_Bruta_Transf_Transformacao
      GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) q
    ON q.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND q.AnoBaseZev = s.AnoBaseZev
   AND q.IdMina = s.IdMina AND q.IdMinerio = s.IdMinerio AND q.Quantidade <> 0
JOIN tb_Mina_Minerador m
    ON m.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND m.AnoBaseZev = s.AnoBaseZev AND m.IdMina = s.IdMina
LEFT JOIN tb_Minerio o ON o.IdMinerio = s.IdMinerio;

---------------------------------------------------------------------------------------------------
-- Completeness checks: plants
---------------------------------------------------------------------------------------------------

-- For each plant that treats a mine's ore at the mine (transfer marked "-1"), the municipalities of
-- that mine: its main municipality and those of its titles.
CREATE VIEW CriticasPendencias_MinaMunicipios AS
SELECT DISTINCT x.MineradorCPF_CNPJ, x.AnoBaseZev, x.ProprietarioCPF_CNPJ, x.IdUsina, x.IdMunicipio,
    k.DescMunicipio
FROM (SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, t.IdUsina, m.IdMunicipio
      FROM tb_Minerio_Transferencia_Usina t
      JOIN tb_Mina_Minerador m
          ON m.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND m.AnoBaseZev = t.AnoBaseZev AND m.IdMina = t.IdMina
      WHERE t.UsinaPropriaMina = '-1' AND m.IdMunicipio IS NOT NULL
      UNION
      SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, t.IdUsina, mv.IdMunicipio
      FROM tb_Minerio_Transferencia_Usina t
      JOIN tb_Mina_VELM_Minerador l
          ON l.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND l.AnoBaseZev = t.AnoBaseZev AND l.IdMina = t.IdMina
      JOIN tb_Municipio_VELM_Minerador mv
          ON mv.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND mv.AnoBaseZev = l.AnoBaseZev
         AND mv.VELM = l.VELM AND mv.AnoVELM = l.AnoVELM
      WHERE t.UsinaPropriaMina = '-1') x
LEFT JOIN tb_Municipio k ON k.IdMunicipio = x.IdMunicipio;

-- Quantity declared for the principal buyers of each plant product.
CREATE VIEW vw_Usina_Mercado_Consumidor AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.ProprietarioCPF_CNPJ, b.IdUsina, b.IdProdutoBeneficiado,
    SUM(b.Quantidade) AS Quantidade
FROM tb_Usina_Mercado_Consumidor b
GROUP BY b.MineradorCPF_CNPJ, b.AnoBaseZev, b.ProprietarioCPF_CNPJ, b.IdUsina, b.IdProdutoBeneficiado;

-- Distribution shares of the plant products with a yearly sales total (1) or transfer-for-
-- transformation total (2) other than 0.
CREATE VIEW "Critica-PercentualDistribuicaoBenefic1" AS
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdUsina, u.DescUsina,
    d.IdProdutoBeneficiado, b.DescProdutoBeneficiado, d.ParticipPercentualAproximada
FROM tb_Usina_Distribuicao_Mercado_Consumidor_Municipio d
JOIN vw_Somat_BeneficiamentoMP_Vendas_Total q
    ON q.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND q.AnoBaseZev = d.AnoBaseZev
   AND q.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND q.IdUsina = d.IdUsina
   AND q.IdProdutoBeneficiado = d.IdProdutoBeneficiado AND q.QtdTotalVendaBenef <> 0
JOIN tb_Usina u
    ON u.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND u.AnoBaseZev = d.AnoBaseZev
   AND u.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND u.IdUsina = d.IdUsina
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = d.IdProdutoBeneficiado;

CREATE VIEW "Critica-PercentualDistribuicaoBenefic2" AS
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdUsina, u.DescUsina,
    d.IdProdutoBeneficiado, b.DescProdutoBeneficiado, d.ParticipPercentualAproximada
FROM tb_Usina_Distribuicao_Mercado_Consumidor_Municipio d
JOIN vw_Somat_BeneficiamentoMP_Transferencia_Total q
    ON q.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND q.AnoBaseZev = d.AnoBaseZev
   AND q.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND q.IdUsina = d.IdUsina
   AND q.IdProdutoBeneficiado = d.IdProdutoBeneficiado AND q.QtdTransfTransformacao <> 0
JOIN tb_Usina u
    ON u.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND u.AnoBaseZev = d.AnoBaseZev
   AND u.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND u.IdUsina = d.IdUsina
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = d.IdProdutoBeneficiado;

-- Sector-consumption shares of the plant products with a yearly sales (1), own-consumption (2) or
-- transfer-for-transformation (3) total other than 0.
CREATE VIEW "Critica-PercentualConsumoBenef1" AS
SELECT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.ProprietarioCPF_CNPJ, s.IdUsina, u.DescUsina,
    s.IdProdutoBeneficiado, b.DescProdutoBeneficiado, s.PercentualConsumo
FROM tb_Usina_Consumo_Setorial s
JOIN vw_Somat_BeneficiamentoMP_Vendas_Total q
    ON q.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND q.AnoBaseZev = s.AnoBaseZev
   AND q.ProprietarioCPF_CNPJ = s.ProprietarioCPF_CNPJ AND q.IdUsina = s.IdUsina
   AND q.IdProdutoBeneficiado = s.IdProdutoBeneficiado AND q.QtdTotalVendaBenef <> 0
JOIN tb_Usina u
    ON u.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND u.AnoBaseZev = s.AnoBaseZev
   AND u.ProprietarioCPF_CNPJ = s.ProprietarioCPF_CNPJ AND u.IdUsina = s.IdUsina
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = s.IdProdutoBeneficiado;

CREATE VIEW "Critica-PercentualConsumoBenef2" AS
SELECT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.ProprietarioCPF_CNPJ, s.IdUsina, u.DescUsina,
    s.IdProdutoBeneficiado, b.DescProdutoBeneficiado, s.PercentualConsumo
FROM tb_Usina_Consumo_Setorial s
JOIN vw_Somat_BeneficiamentoMP_Consumo_Total q
    ON q.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND q.AnoBaseZev = s.AnoBaseZev
   AND q.ProprietarioCPF_CNPJ = s.ProprietarioCPF_CNPJ AND q.IdUsina = s.IdUsina
   AND q.IdProdutoBeneficiado = s.IdProdutoBeneficiado AND q.QtdTotalConsumoBenef <> 0
JOIN tb_Usina u
    ON u.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND u.AnoBaseZev = s.AnoBaseZev
   AND u.ProprietarioCPF_CNPJ = s.ProprietarioCPF_CNPJ AND u.IdUsina = s.IdUsina
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = s.IdProdutoBeneficiado;

CREATE VIEW "Critica-PercentualConsumoBenef3" AS
SELECT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.ProprietarioCPF_CNPJ, s.IdUsina, u.DescUsina,
    s.IdProdutoBeneficiado, b.DescProdutoBeneficiado, s.PercentualConsumo
FROM tb_Usina_Consumo_Setorial s
JOIN vw_Somat_BeneficiamentoMP_Transferencia_Total q
    ON q.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND q.AnoBaseZev = s.AnoBaseZev
   AND q.ProprietarioCPF_CNPJ = s.ProprietarioCPF_CNPJ AND q.IdUsina = s.IdUsina
   AND q.IdProdutoBeneficiado = s.IdProdutoBeneficiado AND q.QtdTransfTransformacao <> 0
JOIN tb_Usina u
    ON u.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND u.AnoBaseZev = s.AnoBaseZev
   AND u.ProprietarioCPF_CNPJ = s.ProprietarioCPF_CNPJ AND u.IdUsina = s.IdUsina
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = s.IdProdutoBeneficiado;

-- Plants under the declarant's responsibility (ownership P, R or C) without any environment data:
-- no impact, accident or measure row, no quantity, no Yes/No answer and no tailings-dam answer.
CREATE VIEW "Critica-UsinaMeioAmbiente1" AS
SELECT u.MineradorCPF_CNPJ, u.AnoBaseZev, u.ProprietarioCPF_CNPJ, u.IdUsina, u.DescUsina
FROM tb_Usina u
WHERE u.PropriedadeUsina IN ('P', 'R', 'C')
  AND u.AreaReflorestada IS NULL AND u.EfluentesLiqGerados IS NULL AND u.RejeitosSolidosGerados IS NULL
  AND IFNULL(u.EstrutOrganizEIA, 0) = 0 AND IFNULL(u.EstrutOrganizPCA, 0) = 0
  AND IFNULL(u.EstrutOrganizPRADE, 0) = 0 AND IFNULL(u.EstrutOrganizRIMA, 0) = 0
  AND u.BarragemRejeitos IS NULL
  AND NOT EXISTS (SELECT 1 FROM tb_Usina_Impacto_Ambiental i
                  WHERE i.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND i.AnoBaseZev = u.AnoBaseZev
                    AND i.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND i.IdUsina = u.IdUsina)
  AND NOT EXISTS (SELECT 1 FROM tb_Usina_Acidente_Ambiental a
                  WHERE a.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND a.AnoBaseZev = u.AnoBaseZev
                    AND a.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND a.IdUsina = u.IdUsina)
  AND NOT EXISTS (SELECT 1 FROM tb_Usina_Medida_Controle_Monitoramento c
                  WHERE c.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND c.AnoBaseZev = u.AnoBaseZev
                    AND c.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND c.IdUsina = u.IdUsina);

---------------------------------------------------------------------------------------------------
-- Completeness checks: mineral water
---------------------------------------------------------------------------------------------------

-- Titles linked to a mineral-water complex.
CREATE VIEW "Critica-AguaMineralAgrupamentoVELM1" AS
SELECT DISTINCT l.MineradorCPF_CNPJ, l.AnoBaseZev, l.VELM, l.AnoVELM
FROM tb_Mina_VELM_Minerador l
WHERE l.IdAguaMineral IS NOT NULL;

-- Complexes, titles and municipalities with a source in activity (source situation 1).
CREATE VIEW "Critica-AguaMineralFonteAtividade" AS
SELECT DISTINCT f.MineradorCPF_CNPJ, f.AnoBaseZev, f.IdAguaMineral, f.VELM, f.AnoVELM, f.IdMunicipio
FROM tb_Agua_Mineral_VELM_Fonte_Captacao f
WHERE f.IdSituacaoOperacionalFonte = 1;

-- Distribution shares of the complexes and container types with a yearly quantity sold other than 0.
CREATE VIEW "Critica-PercentualDistribuicaoAgua" AS
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdAguaMineral, a.DescAguaMineral, d.IdTipoEnvase,
    e.DescTipoEnvase, d.ParticipPercentualAproximada
FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio d
JOIN (SELECT MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, SUM((QtdJan + QtdFev + QtdMar + QtdAbr
        + QtdMai + QtdJun + QtdJul + QtdAgo
        + QtdSet + QtdOut + QtdNov + QtdDez)) AS Quantidade
      FROM tb_Agua_Mineral_Movimentacao_Producao
      WHERE IdUsoDestinacao = 0
      GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase) q
    ON q.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND q.AnoBaseZev = d.AnoBaseZev
   AND q.IdAguaMineral = d.IdAguaMineral AND q.IdTipoEnvase = d.IdTipoEnvase AND q.Quantidade <> 0
JOIN tb_Agua_Mineral_Mina_Minerador a
    ON a.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND a.AnoBaseZev = d.AnoBaseZev
   AND a.IdAguaMineral = d.IdAguaMineral
LEFT JOIN tb_Tipo_Envase e ON e.IdTipoEnvase = d.IdTipoEnvase;

---------------------------------------------------------------------------------------------------
-- Completeness checks: machines, inputs, water balances and energy matrices. A unit counts as
-- declared when it has rows of its own or is a member of a grouping that has rows.
---------------------------------------------------------------------------------------------------

CREATE VIEW "CriticaPendencia-MaqEquipM01" AS
SELECT e.MineradorCPF_CNPJ, e.AnoBaseZev, e.IdMina AS IdMina_Usina
FROM tb_Mina_Minerador_Maquina_Equipamento e
UNION
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina_Usina
FROM tb_Agrupamento_Detalhe d
WHERE d.Mina <> 0
  AND EXISTS (SELECT 1 FROM tb_Agrupamento_Maquinas_Equipamentos i
              WHERE i.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND i.AnoBaseZev = d.AnoBaseZev
                AND i.TipoAgrupamento = d.TipoAgrupamento AND i.IdAgrupamento = d.IdAgrupamento);

CREATE VIEW "CriticaPendencia-MaqEquipU01" AS
SELECT e.MineradorCPF_CNPJ, e.AnoBaseZev, e.ProprietarioCPF_CNPJ, e.IdUsina AS IdMina_Usina
FROM tb_Usina_Minerador_Maquina_Equipamento e
UNION
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdMina_Usina
FROM tb_Agrupamento_Detalhe d
WHERE d.Usina <> 0
  AND EXISTS (SELECT 1 FROM tb_Agrupamento_Maquinas_Equipamentos i
              WHERE i.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND i.AnoBaseZev = d.AnoBaseZev
                AND i.TipoAgrupamento = d.TipoAgrupamento AND i.IdAgrupamento = d.IdAgrupamento);

CREATE VIEW CriticaPendencia_InsumosM01 AS
SELECT e.MineradorCPF_CNPJ, e.AnoBaseZev, e.IdMina AS IdMina_Usina
FROM tb_Mina_Minerador_Insumo e
WHERE e.IdMina IS NOT NULL
UNION
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina_Usina
FROM tb_Agrupamento_Detalhe d
WHERE d.Mina <> 0
  AND EXISTS (SELECT 1 FROM tb_Agrupamento_Insumos i
              WHERE i.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND i.AnoBaseZev = d.AnoBaseZev
                AND i.TipoAgrupamento = d.TipoAgrupamento AND i.IdAgrupamento = d.IdAgrupamento);

CREATE VIEW "CriticaPendencia-InsumosU01" AS
SELECT e.MineradorCPF_CNPJ, e.AnoBaseZev, e.ProprietarioCPF_CNPJ, e.IdUsina AS IdMina_Usina
FROM tb_Usina_Insumo e
UNION
SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdMina_Usina
FROM tb_Agrupamento_Detalhe d
WHERE d.Usina <> 0
  AND EXISTS (SELECT 1 FROM tb_Agrupamento_Insumos i
              WHERE i.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND i.AnoBaseZev = d.AnoBaseZev
                AND i.TipoAgrupamento = d.TipoAgrupamento AND i.IdAgrupamento = d.IdAgrupamento);

CREATE VIEW "CriticaPendencia-MatrizHM01" AS
SELECT DISTINCT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina_Usina_Agua
FROM tb_Matriz_Energetica_Hidrica_Detalhe d
WHERE d.Matriz = 'H' AND d.Mina <> 0;

CREATE VIEW "CriticaPendencia-MatrizHU01" AS
SELECT DISTINCT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdMina_Usina_Agua
FROM tb_Matriz_Energetica_Hidrica_Detalhe d
WHERE d.Matriz = 'H' AND d.Usina <> 0;

CREATE VIEW "CriticaPendencia-MatrizEM01" AS
SELECT DISTINCT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina_Usina_Agua
FROM tb_Matriz_Energetica_Hidrica_Detalhe d
WHERE d.Matriz = 'E' AND d.Mina <> 0;

CREATE VIEW "CriticaPendencia-MatrizEU01" AS
SELECT DISTINCT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdMina_Usina_Agua
FROM tb_Matriz_Energetica_Hidrica_Detalhe d
WHERE d.Matriz = 'E' AND d.Usina <> 0;

CREATE VIEW "CriticaPendencia-MatrizEA01" AS
SELECT DISTINCT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina_Usina_Agua
FROM tb_Matriz_Energetica_Hidrica_Detalhe d
WHERE d.Matriz = 'E' AND d.AguaMineral <> 0;

---------------------------------------------------------------------------------------------------
-- Titles, mines and reserves
---------------------------------------------------------------------------------------------------

-- Every title of a report with the number of its substances (0 when it has none).
CREATE VIEW cons_Csub AS
SELECT v.AnoBaseZev, v.MineradorCPF_CNPJ, v.VELM, v.AnoVELM,
    (SELECT COUNT(*) FROM tb_Substancia_VELM_Minerador s
     WHERE s.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND s.AnoBaseZev = v.AnoBaseZev
       AND s.VELM = v.VELM AND s.AnoVELM = v.AnoVELM) AS csub
FROM tb_VELM_Minerador v;

-- Every title of a report with the number of its municipalities (0 when it has none).
CREATE VIEW cons_Cmun AS
SELECT v.AnoBaseZev, v.MineradorCPF_CNPJ, v.VELM, v.AnoVELM,
    (SELECT COUNT(*) FROM tb_Municipio_VELM_Minerador s
     WHERE s.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND s.AnoBaseZev = v.AnoBaseZev
       AND s.VELM = v.VELM AND s.AnoVELM = v.AnoVELM) AS Cmun
FROM tb_VELM_Minerador v;

-- Each mine with stored methods: ModalidadeMetodoLavra 1 when they are of both modalities, else 0.
CREATE VIEW vw_Metodo_Lavra_Total AS
SELECT x.MineradorCPF_CNPJ, x.AnoBaseZev, x.IdMina,
    CASE WHEN COUNT(DISTINCT k.ModalidadeMetodoLavra) > 1 THEN 1 ELSE 0 END AS ModalidadeMetodoLavra
FROM tb_Mina_Minerador_Metodo_Lavra x
JOIN tb_Metodo_Lavra k ON k.IdMetodoLavra = x.IdMetodoLavra
GROUP BY x.MineradorCPF_CNPJ, x.AnoBaseZev, x.IdMina;

-- Combinations of mine, linked title and ore of the mine on which a reserve can be declared.
CREATE VIEW TesteReserva01 AS
SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina, l.VELM, l.AnoVELM, o.IdMinerio,
    k.DescMinerio
FROM tb_Mina_Minerador m
JOIN tb_Mina_VELM_Minerador l
    ON l.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND l.AnoBaseZev = m.AnoBaseZev AND l.IdMina = m.IdMina
JOIN tb_Mina_Minerador_Minerio o
    ON o.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND o.AnoBaseZev = m.AnoBaseZev AND o.IdMina = m.IdMina
LEFT JOIN tb_Minerio k ON k.IdMinerio = o.IdMinerio;

-- Combinations of mine, linked title, municipality of the title and ore of the mine on which raw
-- production can be declared.
CREATE VIEW vw_Producao_Bruta_MP AS
SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina, l.VELM, l.AnoVELM, mv.IdMunicipio,
    k.IdUF, k.DescMunicipio, o.IdMinerio, r.DescMinerio, r.Unidade
FROM tb_Mina_Minerador m
JOIN tb_Mina_VELM_Minerador l
    ON l.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND l.AnoBaseZev = m.AnoBaseZev AND l.IdMina = m.IdMina
JOIN tb_Municipio_VELM_Minerador mv
    ON mv.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND mv.AnoBaseZev = l.AnoBaseZev
   AND mv.VELM = l.VELM AND mv.AnoVELM = l.AnoVELM
JOIN tb_Municipio k ON k.IdMunicipio = mv.IdMunicipio
JOIN tb_Mina_Minerador_Minerio o
    ON o.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND o.AnoBaseZev = m.AnoBaseZev AND o.IdMina = m.IdMina
JOIN tb_Minerio r ON r.IdMinerio = o.IdMinerio;

-- Total investment realised per mine.
CREATE VIEW vw_consulta_total_investimento AS
SELECT i.MineradorCPF_CNPJ, i.AnoBaseZev, i.IdMina, SUM(i.InvestimentoRealizado) AS SomaDeInvestimentoRealizado
FROM tb_Mina_Minerador_Investimento i
WHERE i.IdMina IS NOT NULL
GROUP BY i.MineradorCPF_CNPJ, i.AnoBaseZev, i.IdMina;

---------------------------------------------------------------------------------------------------
-- Raw-production cost and royalty grids. Id identifies an ore line within its mine as the group
-- detail rows store it: VELM + AnoVELM + IdMunicipio read as numbers and added.
---------------------------------------------------------------------------------------------------

-- Ore lines of the raw movement (royalty groups).
CREATE VIEW vw_Custo_Aux_Minerio_CFEM AS
SELECT h.MineradorCPF_CNPJ, h.AnoBaseZev, h.VELM, h.AnoVELM, h.IdMina, h.IdMunicipio, h.IdMinerio,
    m.DescMinerio,
    CAST(h.VELM AS INTEGER) + CAST(h.AnoVELM AS INTEGER) + h.IdMunicipio AS Id
FROM tb_Mov_Producao_Bruta_Minerio h
LEFT JOIN tb_Minerio m ON m.IdMinerio = h.IdMinerio;

-- The grouping substances of each ore line (royalty groups); every row unticked.
CREATE VIEW vw_Custo_Aux_Subst_CFEM AS
SELECT DISTINCT h.MineradorCPF_CNPJ, h.AnoBaseZev, h.VELM, h.AnoVELM, h.IdMina, h.IdMunicipio, h.IdMinerio,
    m.DescMinerio, k.IdSubstanciaAgrupadora AS IdSubstancia, g.DescSubstancia, 0 AS CheckCusto,
    CAST(h.VELM AS INTEGER) + CAST(h.AnoVELM AS INTEGER) + h.IdMunicipio AS Id
FROM tb_Mov_Producao_Bruta_Minerio h
JOIN tb_Mov_Producao_Bruta_Substancia s
    ON s.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND s.AnoBaseZev = h.AnoBaseZev
   AND s.VELM = h.VELM AND s.AnoVELM = h.AnoVELM AND s.IdMina = h.IdMina
   AND s.IdMunicipio = h.IdMunicipio AND s.IdMinerio = h.IdMinerio
JOIN tb_Substancia k ON k.IdSubstancia = s.IdSubstancia
LEFT JOIN tb_Substancia g ON g.IdSubstancia = k.IdSubstanciaAgrupadora
LEFT JOIN tb_Minerio m ON m.IdMinerio = h.IdMinerio;

-- Production lines of the raw movement with their base-year production (mining cost groups). Id is the line's
-- process number, process year and municipality side by side, as the group's ore rows store it: a sum of the
-- three would let two lines share it.
CREATE VIEW vw_Custo_Aux_Minerio AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdMina, p.VELM, p.AnoVELM, p.IdMunicipio, p.IdMinerio,
    m.DescMinerio,
    (p.QtdProducaoJan + p.QtdProducaoFev + p.QtdProducaoMar + p.QtdProducaoAbr
        + p.QtdProducaoMai + p.QtdProducaoJun + p.QtdProducaoJul + p.QtdProducaoAgo
        + p.QtdProducaoSet + p.QtdProducaoOut + p.QtdProducaoNov + p.QtdProducaoDez) AS ProducAnoBase,
    CAST(p.VELM AS INTEGER) * 1000000000 + CAST(p.AnoVELM AS INTEGER) * 100000 + p.IdMunicipio AS Id
FROM tb_Mov_Producao_Bruta_Producao p
LEFT JOIN tb_Minerio m ON m.IdMinerio = p.IdMinerio;

-- One row per substance that the movement records for each production line; every row unticked.
CREATE VIEW vw_Custo_Aux_Subst AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdMina, p.VELM, p.AnoVELM, p.IdMunicipio, p.IdMinerio,
    m.DescMinerio, s.IdSubstancia, k.DescSubstancia, k.UnidadeReserva, 0 AS CheckCusto,
    CAST(p.VELM AS INTEGER) * 1000000000 + CAST(p.AnoVELM AS INTEGER) * 100000 + p.IdMunicipio AS Id
FROM tb_Mov_Producao_Bruta_Producao p
JOIN tb_Mov_Producao_Bruta_Substancia s
    ON s.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND s.AnoBaseZev = p.AnoBaseZev
   AND s.IdMina = p.IdMina AND s.VELM = p.VELM AND s.AnoVELM = p.AnoVELM
   AND s.IdMunicipio = p.IdMunicipio AND s.IdMinerio = p.IdMinerio
LEFT JOIN tb_Substancia k ON k.IdSubstancia = s.IdSubstancia
LEFT JOIN tb_Minerio m ON m.IdMinerio = p.IdMinerio;

---------------------------------------------------------------------------------------------------
-- Plants
---------------------------------------------------------------------------------------------------

-- Ore fed to each plant from the declarant's mines.
CREATE VIEW vw_Alimentacao_Somat_Quant AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio,
    SUM(t.Quantidade) AS Soma
FROM tb_Minerio_Transferencia_Usina t
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio;

-- Product received by each plant from the report's other plants.
CREATE VIEW vw_Alimentacao_Somat_Quant_Entre_Usinas AS
SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino,
    t.IdProdutoBeneficiado, SUM(t.Quantidade) AS SomaDeQuantidade
FROM tb_Transferencia_entre_Usinas t
GROUP BY t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino,
    t.IdProdutoBeneficiado;

-- The grouping substances of every product of a plant's movement, as the royalty grid reads them
-- (the substances of all the product's ore lines, each line's own); every row unticked.
CREATE VIEW vw_Aux_Subst_CFEM_Beneficiada AS
SELECT DISTINCT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.ProprietarioCPF_CNPJ, s.IdUsina, s.IdProdutoBeneficiado,
    k.IdSubstanciaAgrupadora, g.DescSubstancia, 0 AS "Check"
FROM tb_Mov_Producao_Beneficiada_Substancia s
JOIN tb_Substancia k ON k.IdSubstancia = s.IdSubstancia
LEFT JOIN tb_Substancia g ON g.IdSubstancia = k.IdSubstanciaAgrupadora
WHERE EXISTS (SELECT 1 FROM tb_Mov_Producao_Beneficiada_Minerio h
    WHERE h.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND h.AnoBaseZev = s.AnoBaseZev
      AND h.ProprietarioCPF_CNPJ = s.ProprietarioCPF_CNPJ AND h.IdUsina = s.IdUsina
      AND h.IdMinerio = s.IdMinerio AND h.IdProdutoBeneficiado = s.IdProdutoBeneficiado);

-- Each product produced by a plant with its base-year production (never empty: an empty month
-- counts 0 here); id is the 1 that the cost-group detail rows store.
CREATE VIEW vw_Beneficiamento_Custo_Aux_Produto_Beneficiado AS
SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.IdUsina, p.IdProdutoBeneficiado,
    b.DescProdutoBeneficiado, b.Unidade,
    SUM(IFNULL(p.QtdProducaoJan, 0) + IFNULL(p.QtdProducaoFev, 0) + IFNULL(p.QtdProducaoMar, 0)
        + IFNULL(p.QtdProducaoAbr, 0) + IFNULL(p.QtdProducaoMai, 0) + IFNULL(p.QtdProducaoJun, 0)
        + IFNULL(p.QtdProducaoJul, 0) + IFNULL(p.QtdProducaoAgo, 0) + IFNULL(p.QtdProducaoSet, 0)
        + IFNULL(p.QtdProducaoOut, 0) + IFNULL(p.QtdProducaoNov, 0) + IFNULL(p.QtdProducaoDez, 0))
        AS ProducaoAnoBase,
    1 AS id
FROM tb_Mov_Producao_Beneficiada_Producao p
LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = p.IdProdutoBeneficiado
GROUP BY p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.IdUsina, p.IdProdutoBeneficiado,
    b.DescProdutoBeneficiado, b.Unidade;

-- Total investment realised per plant.
CREATE VIEW vw_consulta_total_investimento_usina AS
SELECT i.MineradorCPF_CNPJ, i.AnoBaseZev, i.ProprietarioCPF_CNPJ, i.IdUsina,
    SUM(i.InvestimentoRealizado) AS SomaDeInvestimentoRealizado
FROM tb_Usina_Investimento i
GROUP BY i.MineradorCPF_CNPJ, i.AnoBaseZev, i.ProprietarioCPF_CNPJ, i.IdUsina;

---------------------------------------------------------------------------------------------------
-- Mineral water
---------------------------------------------------------------------------------------------------

-- Complexes, titles and municipalities under which a source of the complex has declared uses: the
-- lines a production movement may be entered for.
CREATE VIEW vw_Agua_Mov_Producao AS
SELECT DISTINCT f.MineradorCPF_CNPJ, f.AnoBaseZev, f.IdAguaMineral, a.DescAguaMineral, f.VELM, f.AnoVELM,
    substr(f.VELM, 1, 3) || '.' || substr(f.VELM, 4, 3) || '/' || f.AnoVELM AS Processor,
    f.IdMunicipio, k.DescMunicipio, k.IdUF
FROM tb_Agua_Mineral_Fonte_Uso f
JOIN tb_Agua_Mineral_Mina_Minerador a
    ON a.MineradorCPF_CNPJ = f.MineradorCPF_CNPJ AND a.AnoBaseZev = f.AnoBaseZev
   AND a.IdAguaMineral = f.IdAguaMineral
LEFT JOIN tb_Municipio k ON k.IdMunicipio = f.IdMunicipio;

-- Complexes, titles and municipalities with production movement: the lines a royalty record may be
-- entered for.
CREATE VIEW vw_Agua_Mov_Producao_CFEM AS
SELECT DISTINCT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdAguaMineral, a.DescAguaMineral, p.VELM, p.AnoVELM,
    substr(p.VELM, 1, 3) || '.' || substr(p.VELM, 4, 3) || '/' || p.AnoVELM AS Processor,
    p.IdMunicipio, k.DescMunicipio, k.IdUF
FROM tb_Agua_Mineral_Movimentacao_Producao p
JOIN tb_Agua_Mineral_Mina_Minerador a
    ON a.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND a.AnoBaseZev = p.AnoBaseZev
   AND a.IdAguaMineral = p.IdAguaMineral
LEFT JOIN tb_Municipio k ON k.IdMunicipio = p.IdMunicipio;

-- Total investment realised per complex.
CREATE VIEW vw_consulta_total_investimento_agua AS
SELECT i.MineradorCPF_CNPJ, i.AnoBaseZev, i.IdAguaMineral, SUM(i.InvestimentoRealizado) AS SomaDeInvestimentoRealizado
FROM tb_Mina_Minerador_Investimento i
WHERE i.IdAguaMineral IS NOT NULL
GROUP BY i.MineradorCPF_CNPJ, i.AnoBaseZev, i.IdAguaMineral;

---------------------------------------------------------------------------------------------------
-- Base-year value of one balance item per energy matrix (id6 total consumption = own generation 7 +
-- acquisition from third parties 8) and per water balance (items 1 to 5 and 9).
---------------------------------------------------------------------------------------------------

CREATE VIEW id6 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, SUM(b.BalancoAnoBase) AS BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'E' AND b.IdBalancoEnergeticoHidrico IN (7, 8)
GROUP BY b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz;

CREATE VIEW id7 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, b.BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'E' AND b.IdBalancoEnergeticoHidrico = 7;

CREATE VIEW id8 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, b.BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'E' AND b.IdBalancoEnergeticoHidrico = 8;

CREATE VIEW vw_matriz_hidirca_01 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, b.BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'H' AND b.IdBalancoEnergeticoHidrico = 1;

CREATE VIEW vw_matriz_hidirca_02 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, b.BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'H' AND b.IdBalancoEnergeticoHidrico = 2;

CREATE VIEW vw_matriz_hidirca_03 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, b.BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'H' AND b.IdBalancoEnergeticoHidrico = 3;

CREATE VIEW vw_matriz_hidirca_04 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, b.BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'H' AND b.IdBalancoEnergeticoHidrico = 4;

CREATE VIEW vw_matriz_hidirca_05 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, b.BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'H' AND b.IdBalancoEnergeticoHidrico = 5;

CREATE VIEW vw_matriz_hidirca_09 AS
SELECT b.MineradorCPF_CNPJ, b.AnoBaseZev, b.Matriz, b.IdMatriz, b.BalancoAnoBase
FROM tb_Matriz_Energetica_Hidrica_Balanco b
WHERE b.Matriz = 'H' AND b.IdBalancoEnergeticoHidrico = 9;
