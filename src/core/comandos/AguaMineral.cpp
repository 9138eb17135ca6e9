/*
 * Adds the mineral-water commands to the list c; it only builds SELECT texts and their sort
 * orders, and no query runs here. Complexes come from tb_Agua_Mineral_Mina_Minerador, and rows of
 * other tables are tied to one by declarant, base year and IdAguaMineral together, since the id
 * alone does not separate reports. An inner join drops a row whose partner is missing, while a
 * LEFT JOIN keeps it with empty columns, so changing one for the other changes which rows a screen
 * lists. PTBR and FormataNumero are not part of SQL, so the connection must provide both before
 * these texts can run.
 */
#include "core/comandos/Catalogo.h"

namespace zev::catalogo {

// clang-format off
void AguaMineral(QList<DefinicaoComando>& c)
{
    // Inputs and investment values of mineral-water complexes.
    c << consulta("AguaInsumo", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, IdInsumo, QtdConsumida "
        "FROM tb_Mina_Minerador_Insumo WHERE IdAguaMineral IS NOT NULL"));
    // Selected without the IdAguaMineral test that AguaInsumo has, so rows where that column is
    // empty come out as well. IdMina and IdAguaMineral are both returned, and a reader that wants
    // one complex has to match its id.
    c << consulta("InvValoresAguaMineral", QStringLiteral(
        "SELECT InvestimentoRealizado, MineradorCPF_CNPJ, InvestimentoPrevisto, IdMina, IdAguaMineral, AnoBaseZev, "
        "IdInvestimento FROM tb_Mina_Minerador_Investimento"));

    // Mineral water.
    c << consulta("AguaMineralMovProducao", QStringLiteral(
        "SELECT a.DescAguaMineral, %1 AS VELM, m.DescMunicipio, p.AnoBaseZev, p.IdAguaMineral, p.IdMunicipio, "
        "p.MineradorCPF_CNPJ "
        "FROM tb_Agua_Mineral_Movimentacao_Producao p "
        "JOIN tb_Agua_Mineral_Mina_Minerador a ON a.IdAguaMineral = p.IdAguaMineral AND a.AnoBaseZev = p.AnoBaseZev "
        "AND a.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ "
        "JOIN tb_Municipio m ON m.IdMunicipio = p.IdMunicipio "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7").arg(processo("p")));
    // The WHERE keeps only complexes that answered 'S' or 'N', so the CASE has no empty outcome
    // here. The total is a correlated subquery and not a join: the complex stays on one row
    // however many investments it has, for example 100 and 250 give 350, and a complex without
    // investments is still listed with an empty total.
    c << consulta("AguaInvestimento", QStringLiteral(
        "SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, a.DescAguaMineral, a.IdAguaMineral, a.ISO9000, a.ISO1400, "
        "CASE a.InvestimentoAnoBase WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS vInvestimentoAnoBase, "
        "a.ComposCapitalNacional, a.ComposCapitalEstrangeiro, "
        "(SELECT SUM(i.InvestimentoRealizado) FROM tb_Mina_Minerador_Investimento i "
        "WHERE i.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ AND i.AnoBaseZev = a.AnoBaseZev "
        "AND i.IdAguaMineral = a.IdAguaMineral) AS SomaDeInvestimentoRealizado "
        "FROM tb_Agua_Mineral_Mina_Minerador a "
        "WHERE a.InvestimentoAnoBase IN ('S', 'N')"));
    // The cost rows as stored, one for each cost item and use of a complex. Nothing is left out or
    // summed here, unlike in CustoProducaoAguaGird below, so the rows of IdCusto 8 and the
    // sub-totals are included if they are stored.
    c << consulta("CustoProducaoAgua", QStringLiteral(
        "SELECT IdCusto, IdAguaMineral, Custo, MineradorCPF_CNPJ, IdUsoDestinacao, AnoBaseZev FROM tb_Agua_Mineral_Mina_Custo"));

    // Complexes, their groupings, sources and technicians. A complex or source is listed only with its
    // municipality found in the catalogue.
    c << consulta("AguaMineral", QStringLiteral(
        "SELECT a.AnoBaseZev, a.MineradorCPF_CNPJ, a.IdAguaMineral, a.DescAguaMineral, a.IdMunicipio, k.DescMunicipio, "
        "a.Endereco, a.InicioOperacao, a.TotalFonteCaptacao, a.NomeComercialAgua, a.NumeroLicencaOperacao, a.DataValidade, "
        "a.OrgaoAmbientalEmissor "
        "FROM tb_Agua_Mineral_Mina_Minerador a JOIN tb_Municipio k ON k.IdMunicipio = a.IdMunicipio"),
        "DescAguaMineral COLLATE PTBR");
    // The join to tb_Mina_VELM_Minerador serves as a filter: only complexes tied to at least one
    // title are listed, and no title column is returned. The join repeats a complex once per
    // title, and the GROUP BY over all six columns folds the repeats, so a complex with three
    // titles still gives one row.
    c << consulta("AguaAgrupamento", QStringLiteral(
        "SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, a.DescAguaMineral, a.IdAguaMineral, k.DescMunicipio, a.IdMunicipio "
        "FROM tb_Agua_Mineral_Mina_Minerador a "
        "JOIN tb_Mina_VELM_Minerador v ON v.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ AND v.AnoBaseZev = a.AnoBaseZev "
        "AND v.IdAguaMineral = a.IdAguaMineral "
        "JOIN tb_Municipio k ON k.IdMunicipio = a.IdMunicipio "
        "GROUP BY 1, 2, 3, 4, 5, 6"));
    // Each source needs its complex as well as its municipality, but a missing operational
    // situation or aquifer type only leaves the description empty. VELMs is the title as shown,
    // 123.456/2005, while IdVELM is the plain join of number and year, 1234562005, and is the one
    // used for sorting. Any TipoCaptacao other than 'P', an empty one included, reads as
    // 'Surgência Natural'.
    c << consulta("AguaMineralFonteGrid", QStringLiteral(
        "SELECT f.IdAguaMineral, a.DescAguaMineral, f.MineradorCPF_CNPJ, f.AnoBaseZev, f.IdMunicipio, f.DescFonteCaptacao, "
        "f.IdFonteCaptacao, f.IdSituacaoOperacionalFonte, f.TerrenoTerceirizado, f.VazaoMedia, f.Producao, "
        "f.ProfundidadePoco, f.NivelEstaticoAquifero, f.GeologiaLocal, f.IdTipoAquifero, "
        "k.IdUF || '-' || k.DescMunicipio AS Municipio, %1 AS VELMs, f.VELM || f.AnoVELM AS IdVELM, "
        "CASE WHEN f.TipoCaptacao = 'P' THEN 'Poço Tubular' ELSE 'Surgência Natural' END AS vTipoCaptacao, "
        "s.DescSituacaoOperacionalFonte, t.DescTipoAquifero, k.DescMunicipio, k.IdUF "
        "FROM tb_Agua_Mineral_VELM_Fonte_Captacao f "
        "JOIN tb_Municipio k ON k.IdMunicipio = f.IdMunicipio "
        "JOIN tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = f.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = f.AnoBaseZev AND a.IdAguaMineral = f.IdAguaMineral "
        "LEFT JOIN tb_Agua_Mineral_Situacao_Operacional_Fonte s ON s.IdSituacaoOperacionalFonte = f.IdSituacaoOperacionalFonte "
        "LEFT JOIN tb_Tipo_Aquifero t ON t.IdTipoAquifero = f.IdTipoAquifero").arg(processo(QStringLiteral("f"))),
        "DescAguaMineral COLLATE PTBR, IdVELM, (DescMunicipio || '-' || IdUF) COLLATE PTBR, DescFonteCaptacao COLLATE PTBR");
    // Only sources with a stored ClassificacaoAguaVELM appear. Here complex and municipality are
    // LEFT JOINs, unlike in AguaMineralFonteGrid, so a classified source is never dropped for lack
    // of a name. Municipio_f becomes empty when the municipality is missing, because joining text
    // with NULL gives NULL.
    c << consulta("AguaClassificacaoFonte", QStringLiteral(
        "SELECT a.DescAguaMineral, %1 AS VELM_f, k.IdUF || '-' || k.DescMunicipio AS Municipio_f, k.IdUF, k.DescMunicipio, "
        "f.DescFonteCaptacao, f.ClassificacaoAguaVELM, f.MineradorCPF_CNPJ, f.AnoBaseZev, f.VELM, f.AnoVELM, "
        "f.IdAguaMineral, f.IdMunicipio, f.IdFonteCaptacao, f.IdClassificacaoTemperaturaFonte, f.ContemFluoreto, "
        "f.QtdFluoreto, f.ContemSodio, f.QtdSodio, f.LaboratorioProprio, f.LaboratorioTerceirizado, f.AnaliseAguaData, "
        "f.AnaliseAguaBoletim, f.AnaliseAguaLaboratorio "
        "FROM tb_Agua_Mineral_VELM_Fonte_Captacao f "
        "LEFT JOIN tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = f.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = f.AnoBaseZev AND a.IdAguaMineral = f.IdAguaMineral "
        "LEFT JOIN tb_Municipio k ON k.IdMunicipio = f.IdMunicipio "
        "WHERE f.ClassificacaoAguaVELM IS NOT NULL").arg(processo(QStringLiteral("f"))),
        "DescAguaMineral COLLATE PTBR, IdUF, DescMunicipio COLLATE PTBR, DescFonteCaptacao COLLATE PTBR, "
        "ClassificacaoAguaVELM COLLATE PTBR");
    // Periods of complexes only: the join drops the periods of mines and of removed complexes.
    c << consulta("TecRespLavraAguaMineral", QStringLiteral(
        "SELECT a.DescAguaMineral, l.ResponsavelTecnicoLavraCPF, l.ResponsavelTecnicoLavraPeriodoInicial, "
        "l.ResponsavelTecnicoLavraPeriodoFinal, l.ResponsavelTecnicoLavraFrequenciaAssistencia, l.DescFreqAssistenciaOutros, "
        "l.MineradorCPF_CNPJ, l.AnoBaseZev, l.IdMina, l.IdAguaMineral, l.ResponsavelTecnicoLavraNumeroART, "
        "l.ResponsavelTecnicoLavraDataArt, l.ResponsavelTecnicoLavraIdJurisdicaoART, r.Nome, r.NumeroCREA, r.IdProfissao, "
        "r.IdJurisdicaoCREA, r.Endereco, r.Bairro, r.CEP, r.IdMunicipio, r.CaixaPostal, r.HomePage, r.Email, "
        "r.TelefoneFixo1, r.TelefoneFixo2, r.TelefoneFixo3, r.TelefoneFax1, r.TelefoneFax2, r.TelefoneFax3, "
        "r.TelefoneCelular1, r.TelefoneCelular2, r.TelefoneCelular3, r.DescProfissaoOutros, r.CONFEA_CREA, u.IdUF, "
        "l.ResponsavelTecnicoLavraPeriodoInicial || ' a ' || l.ResponsavelTecnicoLavraPeriodoFinal AS Periodo, "
        "CASE l.ResponsavelTecnicoLavraFrequenciaAssistencia WHEN '0' THEN ' DIÁRIA ' WHEN '1' THEN ' SEMANAL ' "
        "WHEN '2' THEN ' QUINZENAL ' WHEN '3' THEN ' MENSAL ' ELSE ' OUTRA ' END AS FrequenciaAssistencia "
        "FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
        "JOIN tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = l.AnoBaseZev AND a.IdAguaMineral = l.IdAguaMineral "
        "LEFT JOIN tb_Responsavel_Tecnico_Lavra r ON r.ResponsavelTecnicoLavraCPF = l.ResponsavelTecnicoLavraCPF "
        "LEFT JOIN tb_Municipio k ON k.IdMunicipio = r.IdMunicipio LEFT JOIN tb_UF u ON u.IdUF = k.IdUF"),
        "DescAguaMineral COLLATE PTBR, ResponsavelTecnicoLavraCPF, Nome COLLATE PTBR, "
        "ResponsavelTecnicoLavraPeriodoInicial, ResponsavelTecnicoLavraPeriodoFinal, Periodo, FrequenciaAssistencia");

    // Water royalties, buyers, projection, machines, cost and investment.
    c << consulta("AguaMineralMovCFEM", QStringLiteral(
        "SELECT a.DescAguaMineral, %1 AS VELM, k.DescMunicipio, c.AnoBaseZev, c.IdAguaMineral, c.IdMunicipio, "
        "c.MineradorCPF_CNPJ "
        "FROM tb_Agua_Mineral_CFEM c "
        "JOIN tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = c.AnoBaseZev AND a.IdAguaMineral = c.IdAguaMineral "
        "JOIN tb_Municipio k ON k.IdMunicipio = c.IdMunicipio").arg(processo(QStringLiteral("c"))),
        "DescAguaMineral COLLATE PTBR, VELM, DescMunicipio COLLATE PTBR");
    // The GROUP BY lists the eleven stored columns, and the two CASE columns depend only on
    // MercadoConsumidor and CPF_CNPJ, which are among them, so they have one value per group. Rows
    // equal in all eleven come out once. V_CPF_CNPJ shows the buyer's number for the internal
    // market only, and the raw CPF_CNPJ is still returned beside it.
    c << consulta("AguaMineralMercadoConsumidor", QStringLiteral(
        "SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdAguaMineral, a.DescAguaMineral, c.IdTipoEnvase, e.DescTipoEnvase, "
        "c.MercadoConsumidor, c.CPF_CNPJ, c.Nome, c.Quantidade, c.Valor, "
        "CASE WHEN c.MercadoConsumidor = 'I' THEN 'Interno' ELSE 'Externo' END AS vMercadoConsumidor, "
        "CASE WHEN c.MercadoConsumidor = 'I' THEN c.CPF_CNPJ ELSE '' END AS V_CPF_CNPJ "
        "FROM tb_Agua_Mineral_Mercado_Consumidor c "
        "JOIN tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = c.AnoBaseZev AND a.IdAguaMineral = c.IdAguaMineral "
        "JOIN tb_Tipo_Envase e ON e.IdTipoEnvase = c.IdTipoEnvase "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"),
        "DescAguaMineral COLLATE PTBR, DescTipoEnvase COLLATE PTBR");
    // One row per complex, with its projection rows summed for each of the three years: rows of
    // 100 and 50 give 150. The LEFT JOIN keeps a complex that has only envase lines or capacity,
    // with the sums empty. HAVING then drops those with nothing filled in at all; it tests for
    // NULL and not for zero, so a stored 0 is enough to keep the complex listed. The test has to
    // be in HAVING because it looks at sums.
    c << consulta("AguaProjecao", QStringLiteral(
        "SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, a.IdAguaMineral, a.DescAguaMineral, a.QtdLinhaEnvase, "
        "a.CapacidadeInstaladaEnvase, sum(p.ProjecaoAnoBase01) AS SomaDeProjecaoAnoBase01, "
        "sum(p.ProjecaoAnoBase02) AS SomaDeProjecaoAnoBase02, sum(p.ProjecaoAnoBase03) AS SomaDeProjecaoAnoBase03 "
        "FROM tb_Agua_Mineral_Mina_Minerador a "
        "LEFT JOIN tb_Agua_Mineral_Projecao_Producao p ON p.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ "
        "AND p.AnoBaseZev = a.AnoBaseZev AND p.IdAguaMineral = a.IdAguaMineral "
        "GROUP BY 1, 2, 3, 4, 5, 6 "
        "HAVING a.QtdLinhaEnvase IS NOT NULL OR a.CapacidadeInstaladaEnvase IS NOT NULL "
        "OR sum(p.ProjecaoAnoBase01) IS NOT NULL OR sum(p.ProjecaoAnoBase02) IS NOT NULL "
        "OR sum(p.ProjecaoAnoBase03) IS NOT NULL"),
        "DescAguaMineral COLLATE PTBR");
    // The fragments rely on the alias e that maquinas gives to the machine table. The third one
    // carries table, alias and ON condition together, because maquinas writes LEFT JOIN in front
    // of it; a machine therefore stays listed even if its complex is not found. The last one keeps
    // an unanswered acquisition apart: NULL shows a blank, 0 shows 'Não' and any other value
    // 'Sim'.
    c << consulta("Agua_Mineral_Maquinas_Equipamentos", maquinas(QStringLiteral("a.DescAguaMineral"),
        QStringLiteral("tb_Agua_Mineral_Maquina_Equipamento"),
        QStringLiteral("tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = e.MineradorCPF_CNPJ "
                       "AND a.AnoBaseZev = e.AnoBaseZev AND a.IdAguaMineral = e.IdAguaMineral"),
        QStringLiteral("e.IdAguaMineral"),
        QStringLiteral("CASE WHEN e.AdquiridoNoAnoBase IS NULL THEN ' ' WHEN e.AdquiridoNoAnoBase = 0 THEN 'Não' "
                       "ELSE 'Sim' END")),
        "DescAguaMineral COLLATE PTBR, DescTipoMaquinaEquipamento COLLATE PTBR, CondicaoPropriedade, "
        "CondicaoPropriedade_f, Quantidade");
    // One row per complex and use with stored cost; the figures come as the grid shows them. The
    // production and cost totals of the use are summed as vw_Agua_Mineral_Movimentacao_Producao,
    // vw_Agua_Mineral_Movimentacao_Producao_total and vw_Agua_Mineral_Movimentacao_Producao_Final sum
    // them, over the report's own rows: joined, those views would be summed over every report at each
    // opening. An empty month counts nothing, as on the cost screen. The mean cost is empty for a use without counted cost rows and 0 for one without
    // production.
    const QString doUso = QStringLiteral(
        "WHERE %1.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND %1.AnoBaseZev = c.AnoBaseZev "
        "AND %1.IdAguaMineral = c.IdAguaMineral AND %1.IdUsoDestinacao = c.IdUsoDestinacao");
    // Production of one use over the twelve months of all its rows. Each month needs its own
    // ifnull, because a single NULL would make the whole addition NULL: January 10, February empty
    // and March 5 must give 15. With no production rows at all SUM still returns NULL, which the
    // mean cost below has to allow for. The alias c belongs to the outer query, so this text works
    // only inside it.
    const QString producao = QStringLiteral(
        "(SELECT SUM(ifnull(p.QtdJan, 0) + ifnull(p.QtdFev, 0) + ifnull(p.QtdMar, 0) + ifnull(p.QtdAbr, 0) "
        "+ ifnull(p.QtdMai, 0) + ifnull(p.QtdJun, 0) + ifnull(p.QtdJul, 0) + ifnull(p.QtdAgo, 0) + ifnull(p.QtdSet, 0) "
        "+ ifnull(p.QtdOut, 0) + ifnull(p.QtdNov, 0) + ifnull(p.QtdDez, 0)) FROM tb_Agua_Mineral_Movimentacao_Producao p ")
        + doUso.arg(QStringLiteral("p")) + u')';
    // Begins at FROM, with no SELECT, so that the same rows and conditions serve both the sum of
    // costs and the EXISTS test of the mean; a change here reaches both and keeps them in step.
    // The sub-total rows are left out so that they are not added on top of the items. The inner
    // join also leaves out a cost whose IdCusto is not in tb_Custo.
    const QString custos = QStringLiteral(
        "FROM tb_Agua_Mineral_Mina_Custo k JOIN tb_Custo d ON d.IdCusto = k.IdCusto ")
        + doUso.arg(QStringLiteral("k"))
        + QStringLiteral(" AND k.IdCusto <> 8 AND d.DescCusto NOT IN ('Sub-total direto', 'Sub-total indireto')");
    // Empty, not 0, when the use has no counted cost rows.
    const QString custo = QStringLiteral("(SELECT SUM(k.Custo) ") + custos + u')';
    // The order of the CASE branches matters. Without counted costs the mean is empty even if
    // production is zero too; only then does missing or zero production give 0, which also keeps
    // the division from a zero divisor. Otherwise a cost of 1500 over a production of 600 gives
    // 2.5, and the cast to REAL stops two integers from dividing to 2. The three-argument arg
    // fills every %1, %2 and %3 in one pass. The quotes around the source's name are needed for
    // its parentheses.
    c << consulta("CustoProducaoAguaGird", QStringLiteral(
        "SELECT DISTINCT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdAguaMineral, c.DescAguaMineral AS Usina, c.IdUsoDestinacao, "
        "c.DescUsoDestinacao AS \"Uso/Destinação da água\", "
        "FormataNumero(%1, '##,##0.#0') AS \"Produção ano base\", "
        "FormataNumero(%2, '##,##0.#0') AS \"Custo total\", "
        "FormataNumero(CASE WHEN NOT EXISTS (SELECT 1 %3) THEN NULL WHEN ifnull(%1, 0) = 0 THEN 0 "
        "ELSE CAST(%2 AS REAL) / %1 END, '##,##0.#0') AS \"Custo médio\" "
        "FROM \"UsoAguaMineral(Custo)\" c").arg(producao, custo, custos),
        "Usina COLLATE PTBR");
    // One row per complex and project, so the complex's own columns repeat when it has several
    // projects, and a complex without any keeps one row with the project columns empty. The filter
    // only asks for an answer to be present: any value other than 'S' shows as 'Não', whereas
    // AguaInvestimento accepts just 'S' and 'N'.
    c << consulta("RecuperaInvestimentoAgua", QStringLiteral(
        "SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, a.IdAguaMineral, a.DescAguaMineral, a.ISO9000, a.ISO1400, "
        "CASE WHEN a.InvestimentoAnoBase = 'S' THEN 'Sim' ELSE 'Não' END AS vInvestimentoAnoBase, "
        "a.ComposCapitalNacional, a.ComposCapitalEstrangeiro, p.IdMina, p.IdProjeto, p.Nome, p.TipoProjeto, "
        "p.AnoInicialPrevisto, p.AnoFinalPrevisto, p.SituacaoAnoBase "
        "FROM tb_Agua_Mineral_Mina_Minerador a "
        "LEFT JOIN tb_Mina_Minerador_Projeto p ON p.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ AND p.AnoBaseZev = a.AnoBaseZev "
        "AND p.IdAguaMineral = a.IdAguaMineral "
        "WHERE a.InvestimentoAnoBase IS NOT NULL"));

    // Market distribution: each parent row (a complex, package type, market, country, state and register
    // number) owns the municipality rows of the same key.
    c << hierarquico("AguaMercConsumidorDistribuicao", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdAguaMineral, a.DescAguaMineral, d.IdTipoEnvase, e.DescTipoEnvase, "
        "CASE WHEN d.IdUF = 'NC' THEN 'Externo' ELSE 'Interno' END AS Mercado, d.IdPais, p.DescPais, d.IdUF, "
        "CASE WHEN d.IdUF = 'NC' THEN '' ELSE d.IdUF END AS UF, d.IdNumRegistro, d.ParticipPercentualAproximada "
        "FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor d "
        "JOIN tb_Agua_Mineral_Mina_Minerador a ON a.IdAguaMineral = d.IdAguaMineral AND a.AnoBaseZev = d.AnoBaseZev "
        "AND a.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ "
        "JOIN tb_Tipo_Envase e ON e.IdTipoEnvase = d.IdTipoEnvase JOIN tb_Pais p ON p.IdPais = d.IdPais "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"),
        "DescAguaMineral COLLATE PTBR, DescTipoEnvase COLLATE PTBR, Mercado DESC, DescPais COLLATE PTBR, UF",
        "AguaMercConsumidorDistribuicaoDetalhe",
        {"MineradorCPF_CNPJ", "AnoBaseZev", "IdAguaMineral", "IdTipoEnvase", "IdPais", "IdUF", "IdNumRegistro"});
    // The child rows of the command above. The seven relacao columns must keep the same names here
    // and in the parent, or the municipalities no longer find their row. The match uses the raw
    // IdUF, not the parent's UF, which is blank where IdUF is 'NC'. The GROUP BY over all nine
    // columns removes repeated municipalities, and one missing from tb_Municipio is not listed.
    c << consulta("AguaMercConsumidorDistribuicaoDetalhe", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdAguaMineral, d.IdTipoEnvase, d.IdPais, d.IdUF, d.IdNumRegistro, "
        "d.IdMunicipio, m.DescMunicipio "
        "FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio d JOIN tb_Municipio m ON m.IdMunicipio = d.IdMunicipio "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9"));
}
// clang-format on

} // namespace zev::catalogo
