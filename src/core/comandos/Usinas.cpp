/*
 * Appends the plant commands to the caller's list in the same way as the mine commands: names
 * paired with SQLite text, nothing executed. A plant is matched by four columns, the declarant,
 * the year, the owner and IdUsina, and a join that left one out could mix plants of different
 * owners. An input may be an ore or a beneficiated product, so several queries look its id up in
 * two catalogues and show whichever one matches. Totals are mostly correlated subqueries wrapped
 * in max, spliced into grouped queries as text, and they work only where the aliases they mention
 * exist. Where a GROUP BY uses column positions, the order of the SELECT list is part of the
 * logic.
 */
#include "core/comandos/Catalogo.h"

namespace zev::catalogo {

namespace {

// A total as the feed-detail grids show it under their list: the figure and its unit right-aligned in
// 21 characters, 20 blanks, then the name of what was fed.
QString totalAlimentacao(const QString& total, const QString& unidade, const QString& nome)
{
    // The arguments are SQL expressions, and nome is appended bare, so a NULL name makes the whole
    // line NULL, while a NULL unit is replaced by an empty text. In SQLite's printf the '!' flag
    // makes the width count characters instead of bytes, which keeps the alignment when a unit has
    // an accented letter. The width is a minimum: a text of 7 characters gets 14 blanks in front,
    // and one longer than 21 is not cut but pushes the name to the right.
    return QStringLiteral("printf('%!21s', FormataNumero(") + total + QStringLiteral(", '#,##0') || ' ' || ifnull(") +
           unidade + QStringLiteral(", '')) || '") + QString(20, u' ') + QStringLiteral("' || ") + nome;
}

} // namespace

// clang-format off
void Usinas(QList<DefinicaoComando>& c)
{
    // Labour, health and safety of plants.
    c << consulta("Rs_AcidentesUsina", QStringLiteral(
        "SELECT a.AnoBaseZev, a.IdAcidenteTrabalho, a.IdUsina, a.MineradorCPF_CNPJ, a.ProprietarioCPF_CNPJ, "
        "a.QtdRegistrada, t.DescAcidenteTrabalho "
        "FROM tb_Usina_Acidente_Trabalho a JOIN tb_Acidente_Trabalho t ON t.IdAcidenteTrabalho = a.IdAcidenteTrabalho"));
    // The owner column is returned beside IdUsina because both are needed to tell plants apart. No
    // sort is given here, whereas Rs_Doencas for mines sorts by the disease's description.
    c << consulta("Rs_DoencasUsina", QStringLiteral(
        "SELECT d.AnoBaseZev, d.IdDoencaProfissional, d.IdUsina, d.MineradorCPF_CNPJ, d.ProprietarioCPF_CNPJ, "
        "d.RegistroAnoBase, t.DescDoencaProfissional "
        "FROM tb_Usina_Doenca_Profissional d "
        "JOIN tb_Doenca_Profissional t ON t.IdDoencaProfissional = d.IdDoencaProfissional"));
    // The query starts from the plant's own rows, so a labour category with no row for the plant
    // is not listed, whereas Rs_MaoObra starts from the catalogue and keeps such categories. Total
    // is NULL as soon as one of its three counts is NULL: 10 employed and 2 in cooperatives with a
    // NULL outsourced count give no total, not 12. Expr1 repeats IdMaoObra, since the inner join
    // makes the two columns equal.
    c << consulta("Rs_MaoObraUsina", QStringLiteral(
        "SELECT c.IdMaoObra, c.DescMaoObra, c.Usina, u.DescUsina, o.MineradorCPF_CNPJ, o.IdUsina, o.Periodo, "
        "o.AnoBaseZev, o.IdMaoObra AS Expr1, o.QtdEmpregados, o.QtdTerceirizados, o.QtdCooperativados, "
        "o.QtdEmpregados + o.QtdTerceirizados + o.QtdCooperativados AS Total, o.ProprietarioCPF_CNPJ "
        "FROM tb_Usina_Mao_Obra o JOIN tb_Mao_Obra c ON c.IdMaoObra = o.IdMaoObra "
        "JOIN tb_Usina u ON u.MineradorCPF_CNPJ = o.MineradorCPF_CNPJ AND u.AnoBaseZev = o.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = o.ProprietarioCPF_CNPJ AND u.IdUsina = o.IdUsina"),
        "DescUsina COLLATE PTBR");
    // The text is shared by the next two commands, so a changed column or condition affects both.
    // Both cause columns, AcidenteTrabalho and DoencaProfissional, are returned without a filter,
    // and a row whose damage category is not in the catalogue is dropped.
    const QString danosUsina = QStringLiteral(
        "SELECT c.DescCategoriaDano, d.QtdRegistrada, d.AnoBaseZev, d.IdCategoriaDano, d.IdUsina, d.MineradorCPF_CNPJ, "
        "d.ProprietarioCPF_CNPJ, d.AcidenteTrabalho, d.DoencaProfissional "
        "FROM tb_Usina_Dano d JOIN tb_Categoria_Dano c ON c.IdCategoriaDano = d.IdCategoriaDano");
    c << consulta("Rs_DanosUsina", danosUsina, "DescCategoriaDano COLLATE PTBR");
    // Text and sort are those of Rs_DanosUsina, so the rows are the same under both names, and the
    // two cause columns are what tells accident and disease rows apart.
    c << consulta("Rs_UsinaDanosDP", danosUsina, "DescCategoriaDano COLLATE PTBR");

    // Plants.
    c << consulta("ProprietarioUsina", QStringLiteral(
        "SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.Nome, p.Endereco, p.Bairro, p.CaixaPostal, "
        "p.CEP, m.IdUF, m.DescMunicipio, p.IdMunicipio, p.Email, p.HomePage, p.TelefoneFixo1, p.TelefoneFixo2, "
        "p.TelefoneFixo3, p.TelefoneFax1, p.TelefoneFax2, p.TelefoneFax3, p.TelefoneCelular1, p.TelefoneCelular2, "
        "p.TelefoneCelular3, ifnull((SELECT u.PropriedadeUsina FROM tb_Usina u WHERE u.MineradorCPF_CNPJ = "
        "p.MineradorCPF_CNPJ AND u.AnoBaseZev = p.AnoBaseZev AND u.ProprietarioCPF_CNPJ = p.ProprietarioCPF_CNPJ "
        "ORDER BY u.IdUsina LIMIT 1), '') AS PropriedadeUsina "
        "FROM tb_Proprietario_Usina p LEFT JOIN tb_Municipio m ON m.IdMunicipio = p.IdMunicipio"));
    // One row is given per point of a plant. No sort is given here, so a reader that needs the
    // points in sequence has to order them itself, for which IdCoordenadaGeografica is returned.
    c << consulta("Coordenada_Geografica_Usina", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdCoordenadaGeografica, Latitude, Longitude, "
        "Ponto, Posicionamento FROM tb_Coordenada_Geografica_Usina"));
    // A plant with three methods has three rows, and a plant with none has no row. The inner join
    // also drops a method whose id is not in the catalogue.
    c << consulta("Metodos_Beneficiamento_Usina", QStringLiteral(
        "SELECT u.MineradorCPF_CNPJ, u.AnoBaseZev, u.ProprietarioCPF_CNPJ, u.IdUsina, u.IdMetodoBeneficiamento, "
        "m.DescMetodoBeneficiamento "
        "FROM tb_Usina_Metodo_Beneficiamento u "
        "JOIN tb_Metodo_Beneficiamento m ON m.IdMetodoBeneficiamento = u.IdMetodoBeneficiamento"));
    // This is the plant side of LavraInsumo, keyed by owner and plant instead of by mine. The
    // input is identified by id only, so its name has to come from elsewhere.
    c << consulta("BeneficiamentoInsumo", QStringLiteral(
        "SELECT AnoBaseZev, IdInsumo, IdUsina, MineradorCPF_CNPJ, ProprietarioCPF_CNPJ, QtdConsumida FROM tb_Usina_Insumo"));
    // The amounts stay split by IdInvestimento, realized beside planned and neither of them
    // summed. UsinaInvestimento is the command that gives a single realized total per plant.
    c << consulta("InvValoresUsina", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdInvestimento, InvestimentoRealizado, "
        "InvestimentoPrevisto FROM tb_Usina_Investimento"));
    // The rows come from the view, so a plant the view does not return is missing here even if it
    // answered 'S'. MinaInvestimentos works the other way round: it starts from the mines and
    // leaves the sum empty when there are no amounts. The condition on u also removes view rows
    // that found no plant, because their InvestimentoAnoBase is NULL, so the left join behaves as
    // an inner one.
    c << consulta("UsinaInvestimento", QStringLiteral(
        "SELECT t.MineradorCPF_CNPJ, t.ProprietarioCPF_CNPJ, t.AnoBaseZev, t.IdUsina, u.DescUsina, u.ISO9000, u.ISO1400, "
        "CASE u.InvestimentoAnoBase WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS vInvestimentoAnoBase, "
        "u.ComposCapitalNacional, u.ComposCapitalEstrangeiro, t.SomaDeInvestimentoRealizado "
        "FROM vw_consulta_total_investimento_usina t "
        "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND u.AnoBaseZev = t.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND u.IdUsina = t.IdUsina "
        "WHERE u.InvestimentoAnoBase IN ('S', 'N')"),
        "DescUsina COLLATE PTBR");
    // No column of the detail table is selected: its join only requires the group to have at least
    // one product. It repeats each cost per product, and the grouping folds the repeats, so 6
    // costs and 4 products make 24 joined rows and 6 results. Custo and
    // DescGrupoProdutoBeneficiado are outside the GROUP BY, which SQLite accepts by taking them
    // from a row of the group. That is well defined as long as a group has one row per IdCusto.
    c << consulta("CustoUsina", QStringLiteral(
        "SELECT g.MineradorCPF_CNPJ, g.AnoBaseZev, g.ProprietarioCPF_CNPJ, g.IdUsina, k.IdCusto, k.Custo, "
        "g.IdGrupoProdutoBeneficiado, g.DescGrupoProdutoBeneficiado "
        "FROM tb_Usina_Grupo_Produto_Beneficiado g "
        "JOIN tb_Usina_Grupo_Produto_Beneficiado_Custo k ON k.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
        "AND k.AnoBaseZev = g.AnoBaseZev AND k.ProprietarioCPF_CNPJ = g.ProprietarioCPF_CNPJ AND k.IdUsina = g.IdUsina "
        "AND k.IdGrupoProdutoBeneficiado = g.IdGrupoProdutoBeneficiado "
        "JOIN tb_Usina_Grupo_Produto_Beneficiado_Detalhe d ON d.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
        "AND d.AnoBaseZev = g.AnoBaseZev AND d.ProprietarioCPF_CNPJ = g.ProprietarioCPF_CNPJ AND d.IdUsina = g.IdUsina "
        "AND d.IdGrupoProdutoBeneficiado = g.IdGrupoProdutoBeneficiado "
        "GROUP BY g.MineradorCPF_CNPJ, g.AnoBaseZev, g.ProprietarioCPF_CNPJ, g.IdUsina, g.IdGrupoProdutoBeneficiado, "
        "k.IdCusto"));

    // A plant is listed only with its owner row and a municipality found in the catalogue.
    c << consulta("UsinasCompl", QStringLiteral(
        "SELECT u.MineradorCPF_CNPJ, u.AnoBaseZev, u.ProprietarioCPF_CNPJ, p.Nome, u.PropriedadeUsina, "
        "CASE u.PropriedadeUsina WHEN 'P' THEN 'Usina Própria' WHEN 'T' THEN 'Usina de Terceiros' "
        "WHEN 'R' THEN 'Usina de Terceiros,mas sob a responsabilidade do declarante' "
        "WHEN 'C' THEN 'Usina de Empresa Coligada,mas sob a responsabilidade do declarante' ELSE '' END "
        "AS Propriedade_Usina_f, u.IdUsina, u.DescUsina, k.IdUF, u.IdMunicipio, u.IdSubstancia, k.DescMunicipio, "
        "u.Endereco, u.RecuperacaoMediaUsina, u.CapacidadeInstaladaROM, u.UnidCapacidadeTotalROM, u.SistemaAmostragem, "
        "CASE u.SistemaAmostragem WHEN 'A' THEN 'Aleatória' WHEN 'S' THEN 'Sistemática' "
        "WHEN 'AS' THEN 'Aleatória e Sistemática' WHEN 'N' THEN 'Não realiza Amostragem' ELSE '' END "
        "AS SistemaAmostragem_f, u.NivelOciosidade "
        "FROM tb_Usina u "
        "JOIN tb_Proprietario_Usina p ON p.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND p.AnoBaseZev = u.AnoBaseZev "
        "AND p.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ "
        "JOIN tb_Municipio k ON k.IdMunicipio = u.IdMunicipio"));

    // Feed, mass balance, transfers and projection. An input id below the ore ids is a
    // pre-beneficiated product, so an input is looked up in both catalogues.
    c << consulta("BalancoUsina", QStringLiteral(
        "SELECT u.DescUsina, "
        "CASE WHEN o.IdMinerio IS NULL THEN '' ELSE o.DescMinerio || '  (' || ifnull(o.Unidade, '') || ')' END || "
        "CASE WHEN b.IdProdutoBeneficiado IS NULL THEN '' "
        "ELSE b.DescProdutoBeneficiado || '  (' || ifnull(b.Unidade, '') || ')' END AS DescMinerio, "
        "s.MineradorCPF_CNPJ, s.AnoBaseZev, s.ProprietarioCPF_CNPJ, s.IdUsina, s.IdMinerio, s.QtdMinerioMinasProprias, "
        "s.QtdMinerioMinasTerceiros, s.QtdMinerioTotalTratado, s.EstoqueInicialMinerio, s.EstoqueFinalMinerio, "
        "s.AjusteEstoque, s.SinalAjusteEstoque "
        "FROM tb_Balanco_Massa s "
        "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ AND u.AnoBaseZev = s.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = s.ProprietarioCPF_CNPJ AND u.IdUsina = s.IdUsina "
        "LEFT JOIN tb_Minerio o ON o.IdMinerio = s.IdMinerio "
        "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = s.IdMinerio"),
        "DescUsina COLLATE PTBR, DescMinerio COLLATE PTBR");
    // The total fed from the declarant's mines counts the transfers to a plant of the mine itself, the rows the
    // feed detail lists: ore sold to the plant is a supplier's and is totalled with the suppliers.
    // The feed totals are summed over the report's own rows, as vw_Alimentacao_Somat_Quant and
    // vw_Alimentacao_Somat_Quant_Entre_Usinas sum them: joined, those views would be summed over every
    // report at each opening. A total depends on grouped columns only, so it is taken as the max over
    // its group: a subquery among the grouped terms would be run again at every step of the grouping.
    const QString somaAlimentacao = QStringLiteral(
        "max((SELECT SUM(a.Quantidade) FROM tb_Minerio_Transferencia_Usina a WHERE a.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = t.AnoBaseZev AND a.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND a.IdUsina = t.IdUsina "
        "AND a.IdMinerio = t.IdMinerio AND a.UsinaPropriaMina IS NOT NULL))");
    // The sum is matched on the destination's owner and plant, not on the sending plant, so it is
    // the total of a product that the destination receives from all senders. If two plants send 30
    // and 20 of one product to the same destination, both rows show 50. The columns taken from t
    // must stay among the grouped ones in DetalheTransferenciaEntreUsinas.
    const QString somaEntreUsinas = QStringLiteral(
        "max((SELECT SUM(a.Quantidade) FROM tb_Transferencia_entre_Usinas a WHERE a.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = t.AnoBaseZev AND a.ProprietarioCPF_CNPJDestino = t.ProprietarioCPF_CNPJDestino "
        "AND a.IdUsinaDestino = t.IdUsinaDestino AND a.IdProdutoBeneficiado = t.IdProdutoBeneficiado))");
    // The GROUP BY covers positions 1 to 15, which end at UsinaPropriaMina, and the two columns
    // after it are the max totals. A column inserted before them shifts the numbering, and SQLite
    // rejects a statement whose GROUP BY position points at an aggregate, so the list of numbers
    // has to be adjusted with the SELECT. Two transfers of 100 and 50 of one ore to one plant,
    // both with UsinaPropriaMina filled, each keep their own Quantidade and both show 150 in Soma.
    c << consulta("DetalheTransferencia",
        QStringLiteral(
            "SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMina, t.IdMunicipio, "
            "t.IdMinerio, m.DescMina, ") + processo(QStringLiteral("t")) + QStringLiteral(
            " AS VELM, k.IdUF || '-' || k.DescMunicipio AS Municipio, o.Unidade, o.DescMinerio, t.Quantidade, "
            "FormataNumero(t.Quantidade, '#,##0') || ' ' || ifnull(o.Unidade, '') AS Quantidade_f, t.UsinaPropriaMina, ")
            + somaAlimentacao + QStringLiteral(" AS Soma, ")
            + totalAlimentacao(somaAlimentacao, QStringLiteral("o.Unidade"), QStringLiteral("o.DescMinerio"))
            + QStringLiteral(
            " AS Soma_f "
            "FROM tb_Minerio_Transferencia_Usina t "
            "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND m.AnoBaseZev = t.AnoBaseZev "
            "AND m.IdMina = t.IdMina "
            "LEFT JOIN tb_Minerio o ON o.IdMinerio = t.IdMinerio LEFT JOIN tb_Municipio k ON k.IdMunicipio = t.IdMunicipio "
            "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15"),
        "DescMinerio COLLATE PTBR, DescMina COLLATE PTBR, VELM, Municipio");
    // This template picks a column of whichever catalogue holds the input. %1 is the alias of the
    // product table, %2 the ore column and %3 the product column, while the ore alias is fixed as
    // o. The test is on o.IdMinerio, so the ore wins if an id is found in both tables, and the
    // result is NULL if it is found in neither. Testing the id and not the description means that
    // an ore with an empty name still counts as found.
    const QString insumo = QStringLiteral("CASE WHEN o.IdMinerio IS NULL THEN %1.%3 ELSE o.%2 END");
    // It expands to CASE WHEN o.IdMinerio IS NULL THEN b.DescProdutoBeneficiado ELSE o.DescMinerio
    // END, and fits only a query where o and b are both joined on the input's id.
    const QString nomeInsumo = insumo.arg(QStringLiteral("b"), QStringLiteral("DescMinerio"), QStringLiteral("DescProdutoBeneficiado"));
    // The unit column has the same name in both catalogues, so %2 and %3 receive the same word.
    // Because the test is the same as for the name, the name and the unit shown together come from
    // one catalogue.
    const QString unidadeInsumo = insumo.arg(QStringLiteral("b"), QStringLiteral("Unidade"), QStringLiteral("Unidade"));
    // The total is not summed from the supplier rows but read from the plant's balance,
    // s.QtdMinerioMinasTerceiros, which is why there is no max or GROUP BY here. A supplier row
    // without a balance row is still listed, with that total empty. f.IdMinerio is looked up as an
    // ore and as a product, and an input without a unit is shown with empty parentheses, as in
    // "Ferro  ()". The name is passed to totalAlimentacao with its unit already attached, so the
    // unit appears beside the figure and again after the name.
    c << consulta("DetalheTransferenciaMinerio",
        QStringLiteral("SELECT ") + nomeInsumo + QStringLiteral(" || '  (' || ifnull(") + unidadeInsumo
            + QStringLiteral(", '') || ')' AS DescMinerio, f.MineradorCPF_CNPJ, f.AnoBaseZev, f.ProprietarioCPF_CNPJ, "
            "f.IdUsina, f.IdMinerio, f.FornecedorCPF_CNPJ, f.NomeFornecedor, f.Quantidade, s.QtdMinerioMinasTerceiros, "
            "FormataNumero(f.Quantidade, '#,###,###,##0') || ' ' || ifnull(") + unidadeInsumo
            + QStringLiteral(", '') AS Quantidade_f, ")
            + totalAlimentacao(QStringLiteral("s.QtdMinerioMinasTerceiros"), unidadeInsumo,
                               nomeInsumo + QStringLiteral(" || '  (' || ifnull(") + unidadeInsumo + QStringLiteral(", '') || ')'"))
            + QStringLiteral(
            " AS QtdMinerioMinasTerceiros_f "
            "FROM tb_Fornecedor_Minerio f "
            "LEFT JOIN tb_Balanco_Massa s ON s.MineradorCPF_CNPJ = f.MineradorCPF_CNPJ AND s.AnoBaseZev = f.AnoBaseZev "
            "AND s.ProprietarioCPF_CNPJ = f.ProprietarioCPF_CNPJ AND s.IdUsina = f.IdUsina AND s.IdMinerio = f.IdMinerio "
            "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = f.IdMinerio "
            "LEFT JOIN tb_Minerio o ON o.IdMinerio = f.IdMinerio"),
        "DescMinerio COLLATE PTBR, NomeFornecedor COLLATE PTBR");
    // The product table is joined twice: b is the product being transferred, and i is the input
    // when that input is itself a product. The template is therefore filled with i here, since b
    // would show the transferred product in place of the input. DescUsina is the sending plant,
    // while the destination is returned only by its keys. Positions 1 to 15 end at Quantidade_f,
    // and the two totals that follow must stay outside the GROUP BY, so a new column means
    // renumbering it.
    c << consulta("DetalheTransferenciaEntreUsinas",
        QStringLiteral(
            "SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, t.ProprietarioCPF_CNPJ, t.IdUsina, u.DescUsina, t.IdMinerio, ")
            + insumo.arg(QStringLiteral("i"), QStringLiteral("DescMinerio"), QStringLiteral("DescProdutoBeneficiado"))
            + QStringLiteral(" || ' (' || ifnull(")
            + insumo.arg(QStringLiteral("i"), QStringLiteral("Unidade"), QStringLiteral("Unidade"))
            + QStringLiteral(
            ", '') || ') ' AS DescMinerio_f, t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino, t.IdProdutoBeneficiado, "
            "b.DescProdutoBeneficiado, b.Unidade, b.DescProdutoBeneficiado || ' (' || ifnull(b.Unidade, '') || ') ' "
            "AS DescProdutoBeneficiado_f, t.Quantidade, "
            "FormataNumero(t.Quantidade, '#,##0') || ' ' || ifnull(b.Unidade, '') AS Quantidade_f, ")
            + somaEntreUsinas + QStringLiteral(" AS SomaDeQuantidade, ")
            + totalAlimentacao(somaEntreUsinas, QStringLiteral("b.Unidade"), QStringLiteral("b.DescProdutoBeneficiado"))
            + QStringLiteral(
            " AS Soma_f "
            "FROM tb_Transferencia_entre_Usinas t "
            "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = t.IdProdutoBeneficiado "
            "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND u.AnoBaseZev = t.AnoBaseZev "
            "AND u.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND u.IdUsina = t.IdUsina "
            "LEFT JOIN tb_Minerio o ON o.IdMinerio = t.IdMinerio "
            "LEFT JOIN tb_Produto_Beneficiado i ON i.IdProdutoBeneficiado = t.IdMinerio "
            "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15"),
        "DescUsina COLLATE PTBR, DescMinerio_f COLLATE PTBR, DescProdutoBeneficiado COLLATE PTBR");
    // The three projections are returned as stored, leaving any formatting to the reader, unlike
    // the mines' MinaProdBrutaProjCaract. A projection whose plant or product is not found is kept
    // with an empty name.
    c << consulta("UsinaProdBeneficiadaProjCaract", QStringLiteral(
        "SELECT u.DescUsina, b.DescProdutoBeneficiado, p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.IdUsina, "
        "p.IdProdutoBeneficiado, p.CaracteristicaFisica, p.CaracteristicaQuimica, p.ProjecaoBeneficiadaAnoMais1, "
        "p.ProjecaoBeneficiadaAnoMais2, p.ProjecaoBeneficiadaAnoMais3 "
        "FROM tb_Mov_Producao_Beneficiada_Projecao p "
        "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND u.AnoBaseZev = p.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = p.ProprietarioCPF_CNPJ AND u.IdUsina = p.IdUsina "
        "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = p.IdProdutoBeneficiado"),
        "DescUsina COLLATE PTBR, DescProdutoBeneficiado COLLATE PTBR");

    // Beneficiated production, its royalty groups, buyers and treatment cost.
    c << consulta("UsinaMovProducao", QStringLiteral(
        "SELECT u.DescUsina, "
        "CASE WHEN o.IdMinerio IS NOT NULL THEN o.DescMinerio || '(' || coalesce(nullif(o.Unidade, ''), '-') || ')' "
        "ELSE i.DescProdutoBeneficiado || '  (' || ifnull(i.Unidade, '') || ')' END AS DescMinerio_f, "
        "b.DescProdutoBeneficiado || '  (' || ifnull(b.Unidade, '') || ')' AS DescProdutoBeneficiado_f, "
        "h.AnoBaseZev, h.EstoqueFinal, h.EstoqueInicial, h.IdMinerio, h.IdProdutoBeneficiado, h.IdUsina, "
        "h.MineradorCPF_CNPJ, h.ProprietarioCPF_CNPJ, h.AjusteEstoque, h.SinalAjusteEstoque "
        "FROM tb_Mov_Producao_Beneficiada_Minerio h "
        "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND u.AnoBaseZev = h.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = h.ProprietarioCPF_CNPJ AND u.IdUsina = h.IdUsina "
        "LEFT JOIN tb_Minerio o ON o.IdMinerio = h.IdMinerio "
        "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = h.IdProdutoBeneficiado "
        "LEFT JOIN tb_Produto_Beneficiado i ON i.IdProdutoBeneficiado = h.IdMinerio"),
        "DescUsina COLLATE PTBR, DescProdutoBeneficiado_f COLLATE PTBR");
    // The group's description is returned as DescProdutoBeneficiado_f, a column name that
    // UsinaMovProducao also has, although here it holds the name of a group and not that of a
    // product with its unit. The sort list refers to that alias. A group whose plant is not found
    // is kept with DescUsina empty.
    c << consulta("UsinaMovProducaoCFEM", QStringLiteral(
        "SELECT u.DescUsina, g.DescGrupoProdutoBeneficiado AS DescProdutoBeneficiado_f, g.MineradorCPF_CNPJ, g.AnoBaseZev, "
        "g.ProprietarioCPF_CNPJ, g.IdUsina, g.IdGrupoProdutoBeneficiado "
        "FROM tb_CFEM_Grupo_Produto_Beneficiado g "
        "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ AND u.AnoBaseZev = g.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = g.ProprietarioCPF_CNPJ AND u.IdUsina = g.IdUsina"),
        "DescUsina COLLATE PTBR, DescProdutoBeneficiado_f COLLATE PTBR");
    // A buyer of a product is listed once however many uses it declared, and only through a use that
    // the product may have.
    c << consulta("UsinaMercadoConsumidor", QStringLiteral(
        "SELECT u.MineradorCPF_CNPJ, u.AnoBaseZev, u.IdUsina, u.DescUsina, c.CPF_CNPJ, u.ProprietarioCPF_CNPJ, "
        "CASE WHEN c.MercadoConsumidor = 'I' THEN 'Interno' ELSE 'Externo' END AS vmercadoConsumidor, c.Nome, "
        "c.Quantidade, c.Valor, x.IdProdutoBeneficiado, b.DescProdutoBeneficiado, b.Unidade "
        "FROM tb_Proprietario_Usina p "
        "JOIN tb_Usina u ON u.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND u.AnoBaseZev = p.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = p.ProprietarioCPF_CNPJ "
        "JOIN tb_Usina_Mercado_Consumidor c ON c.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND c.AnoBaseZev = u.AnoBaseZev "
        "AND c.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND c.IdUsina = u.IdUsina "
        "JOIN tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso x ON x.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ "
        "AND x.AnoBaseZev = c.AnoBaseZev AND x.ProprietarioCPF_CNPJ = c.ProprietarioCPF_CNPJ AND x.IdUsina = c.IdUsina "
        "AND x.IdProdutoBeneficiado = c.IdProdutoBeneficiado AND x.CPF_CNPJ = c.CPF_CNPJ "
        "JOIN tb_Produto_Beneficiado_Uso y ON y.IdProdutoBeneficiado = x.IdProdutoBeneficiado "
        "AND y.IdUsoDestinacao = x.IdUsoDestinacao "
        "JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = y.IdProdutoBeneficiado "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"));
    // The mean cost of a group without production is left empty. The group's cost is summed as
    // vw_Total_Custo_Beneficiamento sums it, over the report's own rows: joined, the view would be summed
    // over every report at each opening. A total depends on grouped columns only, so it is taken as the
    // max over its group.
    const QString custoGrupo = QStringLiteral(
        "max((SELECT SUM(k.Custo) FROM tb_Usina_Grupo_Produto_Beneficiado_Custo k JOIN tb_Custo c ON c.IdCusto = k.IdCusto "
        "WHERE k.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ AND k.AnoBaseZev = g.AnoBaseZev "
        "AND k.ProprietarioCPF_CNPJ = g.ProprietarioCPF_CNPJ AND k.IdUsina = g.IdUsina "
        "AND k.IdGrupoProdutoBeneficiado = g.IdGrupoProdutoBeneficiado AND k.IdCusto <> 8 "
        "AND c.DescCusto NOT IN ('Sub-total direto', 'Sub-total indireto')))");
    // A single arg call fills both places marked %1, the total and the numerator of the mean. The
    // cast to REAL prevents integer division: a cost of 7 over a production of 2 gives 3.5 and not
    // 3. The CASE has no ELSE, so a zero or NULL production yields NULL and no division takes
    // place. The detail join repeats a group once per product and requires at least one, but max
    // over equal values is unaffected by the repeats, whereas adding the costs through that join
    // would count them once per product.
    c << consulta("CustoUsinaGrid", QStringLiteral(
        "SELECT u.MineradorCPF_CNPJ, u.ProprietarioCPF_CNPJ, u.AnoBaseZev, u.IdUsina, u.DescUsina, "
        "g.IdGrupoProdutoBeneficiado, g.DescGrupoProdutoBeneficiado, "
        "FormataNumero(g.Producao, '#,##0.00') AS ProducaoAnoBase, FormataNumero(%1, '#,##0.00') AS TotalCusto, "
        "FormataNumero(CASE WHEN g.Producao <> 0 THEN CAST(%1 AS REAL) / g.Producao END, '#,##0.0000') "
        "AS CustoMedio "
        "FROM tb_Usina u "
        "JOIN tb_Usina_Grupo_Produto_Beneficiado g ON g.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ "
        "AND g.AnoBaseZev = u.AnoBaseZev AND g.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND g.IdUsina = u.IdUsina "
        "JOIN tb_Usina_Grupo_Produto_Beneficiado_Detalhe d ON d.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
        "AND d.AnoBaseZev = g.AnoBaseZev AND d.ProprietarioCPF_CNPJ = g.ProprietarioCPF_CNPJ AND d.IdUsina = g.IdUsina "
        "AND d.IdGrupoProdutoBeneficiado = g.IdGrupoProdutoBeneficiado "
        "GROUP BY u.MineradorCPF_CNPJ, u.ProprietarioCPF_CNPJ, u.AnoBaseZev, u.IdUsina, g.IdGrupoProdutoBeneficiado")
        .arg(custoGrupo));

    // Investment, environment and machines of plants.
    c << consulta("RecuperaInvestmentoUsina", QStringLiteral(
        "SELECT u.MineradorCPF_CNPJ, u.AnoBaseZev, u.IdUsina, u.DescUsina, u.ProprietarioCPF_CNPJ, u.ISO9000, u.ISO1400, "
        "CASE WHEN u.InvestimentoAnoBase = 'S' THEN 'Sim' ELSE 'Não' END AS vInvestimentoAnoBase, "
        "u.ComposCapitalNacional, u.ComposCapitalEstrangeiro, p.TipoProjeto, p.IdProjeto, p.Nome, p.AnoInicialPrevisto, "
        "p.AnoFinalPrevisto, p.SituacaoAnoBase "
        "FROM tb_Usina u "
        "LEFT JOIN tb_Usina_Minerador_Projeto p ON p.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND p.AnoBaseZev = u.AnoBaseZev "
        "AND p.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND p.IdUsina = u.IdUsina "
        "WHERE u.InvestimentoAnoBase IS NOT NULL"));
    // A plant has environment data when it answered anything of the chapter; the three maxima tell the
    // screen whether it ticked impacts, accidents and measures (no number is given). Only plants of a known ownership
    // count.
    // confere-numeracao: isenta
    QString maximo = QStringLiteral("(SELECT max(x.%1) FROM %2 x WHERE x.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ "
                                    "AND x.AnoBaseZev = u.AnoBaseZev AND x.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ "
                                    "AND x.IdUsina = u.IdUsina)");
    // The inner select names the three maxima so that the outer WHERE can test them, and max over
    // no rows is NULL, which is how a chapter without any tick is recognised. The three figures
    // are tested after formatting, so FormataNumero has to return NULL for an empty figure, or
    // every plant of known ownership would pass. The organisation flags count only when they are
    // not zero: 0 fails the test, and so does NULL, since NULL <> 0 is not true. BarragemRejeitos
    // counts with any value, even a negative answer.
    c << consulta("Rs_Usina", QStringLiteral(
        "SELECT * FROM (SELECT u.ProprietarioCPF_CNPJ, u.MineradorCPF_CNPJ, u.AnoBaseZev, u.IdUsina, u.DescUsina, "
        "u.PropriedadeUsina, u.EstrutOrganizEIA, u.EstrutOrganizPCA, u.EstrutOrganizPRADE, u.EstrutOrganizRIMA, "
        "u.BarragemRejeitos, FormataNumero(u.AreaReflorestada, '##,##0') AS AreaReflorestada, "
        "FormataNumero(u.EfluentesLiqGerados, '##,##0') AS EfluentesLiqGerados, "
        "FormataNumero(u.RejeitosSolidosGerados, '##,##0') AS RejeitosSolidosGerados, %1 AS MaxImpacto, "
        "%2 AS MaxAcidente, %3 AS MaxMedida "
        "FROM tb_Usina u WHERE u.PropriedadeUsina IN ('P', 'T', 'R', 'C')) "
        "WHERE MaxImpacto IS NOT NULL OR MaxAcidente IS NOT NULL OR MaxMedida IS NOT NULL "
        "OR AreaReflorestada IS NOT NULL OR EfluentesLiqGerados IS NOT NULL OR RejeitosSolidosGerados IS NOT NULL "
        "OR EstrutOrganizEIA <> 0 OR EstrutOrganizPCA <> 0 OR EstrutOrganizPRADE <> 0 OR EstrutOrganizRIMA <> 0 "
        "OR BarragemRejeitos IS NOT NULL")
        .arg(maximo.arg(QStringLiteral("IdImpactoAmbiental"), QStringLiteral("tb_Usina_Impacto_Ambiental")),
             maximo.arg(QStringLiteral("IdAcidenteAmbiental"), QStringLiteral("tb_Usina_Acidente_Ambiental")),
             maximo.arg(QStringLiteral("IdMedidaControleMonitoramento"),
                        QStringLiteral("tb_Usina_Medida_Controle_Monitoramento"))),
        "DescUsina COLLATE PTBR");
    // The same maquinas call as for mines, with the alias e again standing for the machine table.
    // Here the key fragment holds two columns separated by a comma, because IdUsina needs the
    // owner beside it, and the join to tb_Usina likewise compares all four key columns. A NULL
    // AdquiridoNoAnoBase is shown as 'Não'.
    c << consulta("Usina_Maquinas_Equipamentos", maquinas(QStringLiteral("u.DescUsina"),
        QStringLiteral("tb_Usina_Minerador_Maquina_Equipamento"),
        QStringLiteral("tb_Usina u ON u.MineradorCPF_CNPJ = e.MineradorCPF_CNPJ AND u.AnoBaseZev = e.AnoBaseZev "
                       "AND u.ProprietarioCPF_CNPJ = e.ProprietarioCPF_CNPJ AND u.IdUsina = e.IdUsina"),
        QStringLiteral("e.ProprietarioCPF_CNPJ, e.IdUsina"),
        QStringLiteral("CASE WHEN e.AdquiridoNoAnoBase <> 0 THEN 'Sim' ELSE 'Não' END")));

    // Market distribution: each parent row (a plant, product, market, country, state and register number)
    // owns the municipality rows of the same key.
    c << hierarquico("UsinaMercConsumidorDistribuicao", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdUsina, u.DescUsina, d.IdProdutoBeneficiado, "
        "b.DescProdutoBeneficiado, CASE WHEN d.IdUF = 'NC' THEN 'Externo' ELSE 'Interno' END AS Mercado, d.IdPais, "
        "p.DescPais, d.IdUF, CASE WHEN d.IdUF = 'NC' THEN '' ELSE d.IdUF END AS UF, d.IdNumRegistro, "
        "d.ParticipPercentualAproximada "
        "FROM tb_Usina_Distribuicao_Mercado_Consumidor d "
        "JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = d.IdProdutoBeneficiado "
        "JOIN tb_Usina u ON u.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND u.AnoBaseZev = d.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND u.IdUsina = d.IdUsina "
        "JOIN tb_Pais p ON p.IdPais = d.IdPais"),
        "DescUsina COLLATE PTBR, DescProdutoBeneficiado COLLATE PTBR, Mercado DESC, DescPais COLLATE PTBR, UF, IdNumRegistro",
        "UsinaMercConsumidorDistribuicaoDetalhe",
        {"MineradorCPF_CNPJ", "AnoBaseZev", "ProprietarioCPF_CNPJ", "IdUsina", "IdProdutoBeneficiado", "IdPais", "IdUF",
         "IdNumRegistro"});
    // The parent command refers to this one by name and links on eight columns, the owner being
    // the one that the mine version does not have. All eight must be returned here under the names
    // in the parent's list, so a key column added to one side has to be added to the other. IdUF
    // is matched in its stored form, 'NC' included, not as the parent's blanked UF. A row whose
    // municipality is not in the catalogue is left out.
    c << consulta("UsinaMercConsumidorDistribuicaoDetalhe", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdUsina, d.IdProdutoBeneficiado, d.IdPais, "
        "d.IdUF, d.IdNumRegistro, d.IdMunicipio, m.DescMunicipio, d.ParticipPercentualAproximada "
        "FROM tb_Usina_Distribuicao_Mercado_Consumidor_Municipio d JOIN tb_Municipio m ON m.IdMunicipio = d.IdMunicipio"));
}
// clang-format on

} // namespace zev::catalogo
