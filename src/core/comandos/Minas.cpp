/*
 * Appends the mine commands to the caller's list, each one a name paired with SQL text and, in
 * many cases, a sort list and a flag. No query runs here: the text is put together on each call to
 * Minas, with small helpers supplying repeated SQL pieces that are spliced in as expressions, not
 * as bound values. The table aliases inside those pieces must therefore match the aliases of the
 * statement that receives them. Sort lists name output columns, so renaming an alias in a SELECT
 * means changing its sort list too. The SQL is in SQLite's dialect and also uses the collation
 * PTBR and the function FormataNumero, neither of which is built into SQLite, so the connection
 * has to provide both.
 */
#include "core/comandos/Catalogo.h"

#include <QStringList>

namespace zev::catalogo {

namespace {

// The twelve months of a movement row added as stored, so that one empty month leaves the total empty.
QString somaMeses(const char* t, const char* coluna)
{
    // These are column-name suffixes, not display text: each is glued to a column prefix, as in
    // QtdProducao plus Jan. DetalhesMina uses the same list for six tables, so all six need
    // columns with these exact endings.
    static const char* const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    // The terms are collected first so that join puts " + " only between them, which leaves no
    // operator dangling at either end.
    QStringList partes;
    // The three-argument arg fills the markers in a single pass. For "p" and "QtdProducao" the
    // first term is p.QtdProducaoJan and the last p.QtdProducaoDez.
    for (const char* mes : meses)
        partes << QStringLiteral("%1.%2%3").arg(QLatin1String(t), QLatin1String(coluna), QLatin1String(mes));
    // The parentheses keep the sum a single operand wherever it is spliced in. In SQL, adding NULL
    // gives NULL, so eleven filled months and one NULL month produce NULL, not the sum of the
    // eleven.
    return u'(' + partes.join(QStringLiteral(" + ")) + u')';
}

// A description followed by two blanks and its unit in parentheses, "-" standing for a missing unit:
// "Ferro  (t)".
QString comUnidade(const QString& descricao, const QString& unidade)
{
    // Both arguments are SQL expressions such as o.DescMinerio, not values. nullif turns an empty
    // unit into NULL and coalesce then turns NULL into '-', so an empty and a NULL unit both give
    // "Ferro  (-)". A NULL description makes the whole text NULL, because || passes NULL on.
    return QStringLiteral("%1 || '  (' || coalesce(nullif(%2, ''), '-') || ')'").arg(descricao, unidade);
}

// A table of a raw-production line's months, left-joined to the line (alias h) on its seven key columns.
QString mesesDaLinha(const char* t, const char* tabela)
{
    // The alias t marks the joined table and has to be the one given to somaMeses for the same
    // figures. The blank at the end matters, since DetalhesMina chains six of these pieces one
    // after another. A line with no row in the table is kept with NULL months. The seven columns
    // must single out one row: two rows for the same key would list the line twice.
    return QStringLiteral(
               "LEFT JOIN %2 %1 ON %1.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND %1.AnoBaseZev = h.AnoBaseZev "
               "AND %1.VELM = h.VELM AND %1.AnoVELM = h.AnoVELM AND %1.IdMina = h.IdMina "
               "AND %1.IdMunicipio = h.IdMunicipio AND %1.IdMinerio = h.IdMinerio ")
        .arg(QLatin1String(t), QLatin1String(tabela));
}

} // namespace

// clang-format off
void Minas(QList<DefinicaoComando>& c)
{
    // The grouping covers all the selected columns, so it acts as a DISTINCT: a mine with three
    // rows in tb_Mina_VELM_Minerador is listed once. The inner join leaves out a mine that has no
    // such row, while the left join keeps a mine whose municipality is not found, with an empty
    // DescMunicipio.
    c << consulta("AgrupamentoMina", QStringLiteral(
        "SELECT m.AnoBaseZev, m.IdMina, m.MineradorCPF_CNPJ, m.DescMina, u.DescMunicipio "
        "FROM tb_Mina_Minerador m "
        "JOIN tb_Mina_VELM_Minerador v ON v.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND v.AnoBaseZev = m.AnoBaseZev "
        "AND v.IdMina = m.IdMina "
        "LEFT JOIN tb_Municipio u ON u.IdMunicipio = m.IdMunicipio "
        "GROUP BY m.AnoBaseZev, m.IdMina, m.MineradorCPF_CNPJ, m.DescMina, u.DescMunicipio"));
    // This reads the link table directly and so gives the VELM and AnoVELM pairs that
    // AgrupamentoMina folds together: a mine with three pairs has three rows here. With no join to
    // tb_Mina_Minerador, rows are returned whether or not their mine exists there, including those
    // that carry an IdAguaMineral.
    c << consulta("AgrupamentoMinaSave", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdAguaMineral FROM tb_Mina_VELM_Minerador"),
        "AnoBaseZev, AnoVELM");
    // One row comes out per position of a mine, so a mine with two positions appears twice and a
    // mine with none does not appear. Both joins are inner: a position row also needs its mine and
    // its catalogue entry to be listed.
    c << consulta("Mina_Posicionamento_Geopolitico", QStringLiteral(
        "SELECT g.DescPosicionamentoGeopolitico, p.IdPosicionamentoGeopolitico, m.AnoBaseZev, m.IdMina, m.MineradorCPF_CNPJ "
        "FROM tb_Mina_Posicionamento_Geopolitico p "
        "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND m.AnoBaseZev = p.AnoBaseZev "
        "AND m.IdMina = p.IdMina "
        "JOIN tb_Posicionamento_Geopolitico g ON g.IdPosicionamentoGeopolitico = p.IdPosicionamentoGeopolitico"));
    // One row is given per assignment of a person to a mine, so someone responsible for two mines
    // appears twice with the same contact data. Periodo becomes NULL when either end of the period
    // is NULL, because || passes NULL on. The frequency code is compared as text: '2' gives '
    // QUINZENAL ', while NULL or an unlisted code falls to ' OUTRA '. The municipality is that of
    // the person's address, not the mine's, and serves only to find the state.
    c << consulta("TecRespLavra", QStringLiteral(
        "SELECT m.DescMina, l.ResponsavelTecnicoLavraCPF, r.Nome, l.ResponsavelTecnicoLavraPeriodoInicial, "
        "l.ResponsavelTecnicoLavraPeriodoFinal, "
        "l.ResponsavelTecnicoLavraPeriodoInicial || ' a ' || l.ResponsavelTecnicoLavraPeriodoFinal AS Periodo, "
        "l.ResponsavelTecnicoLavraFrequenciaAssistencia, "
        "CASE l.ResponsavelTecnicoLavraFrequenciaAssistencia WHEN '0' THEN ' DIÁRIA ' WHEN '1' THEN ' SEMANAL ' "
        "WHEN '2' THEN ' QUINZENAL ' WHEN '3' THEN ' MENSAL ' ELSE ' OUTRA ' END AS FrequenciaAssistencia, "
        "l.MineradorCPF_CNPJ, l.AnoBaseZev, l.IdMina, l.IdAguaMineral, l.ResponsavelTecnicoLavraNumeroART, "
        "l.ResponsavelTecnicoLavraDataArt, l.ResponsavelTecnicoLavraIdJurisdicaoART, r.NumeroCREA, r.IdProfissao, "
        "r.IdJurisdicaoCREA, r.Endereco, r.Bairro, r.CEP, u.IdUF, r.IdMunicipio, r.CaixaPostal, r.HomePage, r.Email, "
        "r.TelefoneFixo1, r.TelefoneFixo2, r.TelefoneFixo3, r.TelefoneFax1, r.TelefoneFax2, r.TelefoneFax3, "
        "r.TelefoneCelular1, r.TelefoneCelular2, r.TelefoneCelular3, r.DescProfissaoOutros, r.CONFEA_CREA, "
        "l.DescFreqAssistenciaOutros "
        "FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra l "
        "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND m.AnoBaseZev = l.AnoBaseZev "
        "AND m.IdMina = l.IdMina "
        "JOIN tb_Responsavel_Tecnico_Lavra r ON r.ResponsavelTecnicoLavraCPF = l.ResponsavelTecnicoLavraCPF "
        "LEFT JOIN tb_Municipio u ON u.IdMunicipio = r.IdMunicipio "
        "WHERE l.IdMina IS NOT NULL"),
        "DescMina COLLATE PTBR, ResponsavelTecnicoLavraCPF, Nome COLLATE PTBR, ResponsavelTecnicoLavraPeriodoInicial, "
        "ResponsavelTecnicoLavraPeriodoFinal");
    // The join to the detail table repeats every cost once per detail row, and DISTINCT folds the
    // repeats. With 5 costs and 3 detail rows sharing one IdSubstanciaAgrupadora, 15 joined rows
    // become 5. If the detail rows hold two different values of it, 10 rows remain, so a sum of
    // Custo has to be taken within one IdSubstanciaAgrupadora. A group lacking costs or detail
    // rows is not listed.
    c << consulta("CustoLavraMina", QStringLiteral(
        "SELECT DISTINCT g.MineradorCPF_CNPJ, g.AnoBaseZev, g.IdMina, d.IdSubstanciaAgrupadora, k.IdCusto, k.Custo, "
        "k.IdGrupoMinerio, g.DescGrupoMinerio "
        "FROM tb_Mina_Minerador_Grupo_Minerio g "
        "JOIN tb_Mina_Minerador_Grupo_Minerio_Custo k ON k.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
        "AND k.AnoBaseZev = g.AnoBaseZev AND k.IdMina = g.IdMina AND k.IdGrupoMinerio = g.IdGrupoMinerio "
        "JOIN tb_Mina_Minerador_Grupo_Minerio_Detalhe d ON d.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
        "AND d.AnoBaseZev = g.AnoBaseZev AND d.IdMina = g.IdMina AND d.IdGrupoMinerio = g.IdGrupoMinerio"));
    // The table also has an IdAguaMineral column, and the filter keeps only the rows tied to a
    // mine. Quantities are returned as stored, and the input is given by id without its name.
    c << consulta("LavraInsumo", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, IdInsumo, QtdConsumida "
        "FROM tb_Mina_Minerador_Insumo WHERE IdMina IS NOT NULL"));

    // The mine list of the basic-data screen: only mines whose municipality is in the catalogue; the
    // figures come as the grid shows them.
    c << consulta("MinasDadosBasicos", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina, m.IdMunicipio, k.DescMunicipio, "
        "k.IdUF || ' - ' || k.DescMunicipio AS Municipio, m.IdSubstancia, m.Endereco, m.InicioOperacao, "
        "CASE WHEN m.InicioOperacao = '__/____' THEN ' ' ELSE m.InicioOperacao END AS Operacao, m.GrauMecanizacao, "
        "CASE m.GrauMecanizacao WHEN 0 THEN ' Manual ' WHEN 1 THEN ' Semi - Mecanizada ' WHEN 2 THEN ' Mecanizada ' "
        "ELSE ' ' END AS Mecanizacao, m.ProdutividadeMaoDeObra, m.UnidProdutividadeMedia, "
        "FormataNumero(m.ProdutividadeMaoDeObra, '#,##0.00') || ' ' || ifnull(m.UnidProdutividadeMedia, '') "
        "AS Produtividade, m.CapacidadeInstaladaROM, m.UnidCapacidadeTotalROM, "
        "FormataNumero(m.CapacidadeInstaladaROM, '#,#00') || ' ' || ifnull(m.UnidCapacidadeTotalROM, '') AS Capacidade, "
        "m.RelacaoEsterilMinerio, CASE WHEN m.RelacaoEsterilMinerio = '/' THEN ' ' ELSE m.RelacaoEsterilMinerio END "
        "AS EsterilMinerio, m.UsoExplosivo, "
        "CASE WHEN m.UsoExplosivo IS NULL THEN ' ' WHEN m.UsoExplosivo <> 0 THEN ' Sim ' ELSE ' Não ' END AS Explosivo, "
        "FormataNumero(m.ProfundidadeAtual, '#,##0') AS ProfundidadeAtual, "
        "FormataNumero(m.ProfundidadeProjetada, '#,##0') AS ProfundidadeProjetada, "
        "FormataNumero(m.QtdFrenteLavra, '#,##0') AS QtdFrenteLavra, FormataNumero(m.VidaUtilMina, '#,##0') AS VidaUtilMina, "
        "CASE WHEN m.OperadaPorTerceiros IS NULL THEN ' ' WHEN m.OperadaPorTerceiros <> 0 THEN 'Sim' ELSE 'Não' END "
        "AS Terceiros "
        "FROM tb_Mina_Minerador m JOIN tb_Municipio k ON k.IdMunicipio = m.IdMunicipio"),
        "DescMina COLLATE PTBR");
    // The mine's id is the ore row's, whose key then gives the list's order (by mine and ore) without a sort.
    c << consulta("Geologia", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, g.IdMina, m.DescMina, g.IdMinerio, %1 AS Minerio, m.Paragenese, "
        "m.IdIdade, m.IdMorfologia, m.IdModeloGenetico, m.Litologia "
        "FROM tb_Mina_Minerador m "
        "JOIN tb_Mina_Minerador_Minerio g ON g.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND g.AnoBaseZev = m.AnoBaseZev "
        "AND g.IdMina = m.IdMina "
        "JOIN tb_Minerio o ON o.IdMinerio = g.IdMinerio").arg(comUnidade(QStringLiteral("o.DescMinerio"), QStringLiteral("o.Unidade"))));
    // A mine holds research data when any research answer is given or it has a method, drilling or
    // sampling row; the three ids tell the screen which of those lists it has. One row per mine: each list is
    // looked up once, not joined row by row.
    c << consulta("PesquisaMineral", QStringLiteral(
        "SELECT * FROM (SELECT m.IdMina, m.AnoBaseZev, m.MineradorCPF_CNPJ, m.DescMina, m.LevantamentoGeologicoArea, "
        "m.LevantamentoGeofisicoArea, m.IdEscalaMapa, m.TunelGaleriaMetragem, m.TunelGaleriaQtd, m.TrincheiraMetragem, "
        "m.TrincheiraQtd, m.PocoMetragem, m.MapaGeologicoPlanimetrica, m.PocoQtd, m.MapaGeologicoPlanialtimetrica, "
        "(SELECT g.IdMina FROM tb_Mina_Minerador_Metodo_Geofisico g WHERE g.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
        "AND g.AnoBaseZev = m.AnoBaseZev AND g.IdMina = m.IdMina LIMIT 1) AS Expr, "
        "(SELECT s.IdMina FROM tb_Mina_Minerador_Tipo_Sondagem s WHERE s.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
        "AND s.AnoBaseZev = m.AnoBaseZev AND s.IdMina = m.IdMina LIMIT 1) AS Expr2, "
        "(SELECT a.IdMina FROM tb_Mina_Minerador_Tipo_Amostragem a WHERE a.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = m.AnoBaseZev AND a.IdMina = m.IdMina LIMIT 1) AS Expr3, "
        "CASE m.PesquisaMineral WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS vPesquisaMineral "
        "FROM tb_Mina_Minerador m) "
        "WHERE (DescMina IS NOT NULL AND LevantamentoGeologicoArea IS NOT NULL) OR LevantamentoGeofisicoArea IS NOT NULL "
        "OR IdEscalaMapa IS NOT NULL OR TunelGaleriaMetragem IS NOT NULL OR TunelGaleriaQtd IS NOT NULL "
        "OR TrincheiraMetragem IS NOT NULL OR TrincheiraQtd IS NOT NULL OR PocoMetragem IS NOT NULL "
        "OR PocoQtd IS NOT NULL OR MapaGeologicoPlanimetrica <> 0 OR MapaGeologicoPlanialtimetrica <> 0 "
        "OR Expr IS NOT NULL OR Expr2 IS NOT NULL OR Expr3 IS NOT NULL OR vPesquisaMineral IS NOT NULL"));
    // One row per substance of a reserve, while the reserve's title still belongs to the mine.
    c << consulta("ReservaGrid", QStringLiteral(
        "SELECT DISTINCT m.DescMina, %1 AS VELM, o.DescMinerio AS \"Minério\", s.DescSubstancia AS \"Substância\", "
        "v.MineradorCPF_CNPJ, v.AnoBaseZev, v.IdMina, r.Massa_VolumeReservaMedida, r.Massa_VolumeReservaIndicada, "
        "r.Massa_VolumeReservaInferida, r.Massa_VolumeReservaMineravel, r.ReavaliacaoReserva, r.AlteracaoPAE, "
        "r.IdMinerio, o.DescMinerio, q.IdSubstancia, q.TeorReservaMedida, q.ContidoReservaMedida, q.TeorReservaIndicada, "
        "q.ContidoReservaIndicada, q.TeorReservaInferida, q.ContidoReservaInferida, q.TeorReservaMineravel, "
        "q.ContidoReservaMineravel, s.DescSubstancia, o.Unidade, s.UnidadeTeor, s.UnidadeReserva, s.UnidadeContido, "
        "s.Simbolo "
        "FROM tb_Mina_Minerador m "
        "JOIN tb_Mina_VELM_Minerador v ON v.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND v.AnoBaseZev = m.AnoBaseZev "
        "AND v.IdMina = m.IdMina "
        "JOIN tb_Recurso_Mineral_Minerio r ON r.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND r.AnoBaseZev = v.AnoBaseZev "
        "AND r.VELM = v.VELM AND r.AnoVELM = v.AnoVELM AND r.IdMina = v.IdMina "
        "JOIN tb_Minerio o ON o.IdMinerio = r.IdMinerio "
        "JOIN tb_Recurso_Mineral_Substancia q ON q.MineradorCPF_CNPJ = r.MineradorCPF_CNPJ AND q.AnoBaseZev = r.AnoBaseZev "
        "AND q.VELM = r.VELM AND q.AnoVELM = r.AnoVELM AND q.IdMina = r.IdMina AND q.IdMinerio = r.IdMinerio "
        "JOIN tb_Substancia s ON s.IdSubstancia = q.IdSubstancia").arg(processo(QStringLiteral("v"))),
        "DescMina COLLATE PTBR, VELM, DescMinerio COLLATE PTBR, DescSubstancia COLLATE PTBR, MineradorCPF_CNPJ");

    // Raw production: movement lines, their totals, royalty groups, projection and buyers.
    c << consulta("MinaMovProducao", QStringLiteral(
        "SELECT m.DescMina, %1 AS VELM_f, k.DescMunicipio, %2 AS DescMinerio_f, h.AnoBaseZev, h.EstoqueFinal, h.IdMina, "
        "h.IdMinerio, h.IdMunicipio, h.MineradorCPF_CNPJ, h.ProduzidoTerrenoTerceiro, h.VELM, h.AnoVELM, h.EstoqueInicial, "
        "h.AjusteEstoque, h.SinalAjusteEstoque "
        "FROM tb_Mov_Producao_Bruta_Minerio h "
        "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND m.AnoBaseZev = h.AnoBaseZev "
        "AND m.IdMina = h.IdMina "
        "LEFT JOIN tb_Municipio k ON k.IdMunicipio = h.IdMunicipio LEFT JOIN tb_Minerio o ON o.IdMinerio = h.IdMinerio")
        .arg(processo(QStringLiteral("h")), comUnidade(QStringLiteral("o.DescMinerio"), QStringLiteral("o.Unidade"))),
        "DescMina COLLATE PTBR");
    // The seven markers take the processo text and six month sums, and the joins are appended
    // after arg has run. The aliases p, v, c, a, f and r tie each sum to its own join, so a letter
    // must be changed in both places, and h, m, k and o are already taken. Each total is empty on
    // its own: a line whose sales row lacks December shows no Vendas but still shows its Producao.
    // A line with no row at all in one of the six tables likewise has that total empty.
    c << consulta("DetalhesMina", QStringLiteral(
        "SELECT m.DescMina, %1 AS VELM_f, k.IdUF || ' - ' || k.DescMunicipio AS Municipio_f, o.DescMinerio, "
        "h.EstoqueFinal, h.MineradorCPF_CNPJ, h.AnoBaseZev, %2 AS Producao, %3 AS Vendas, %4 AS Consumo, "
        "%5 AS TransfTratamento, %6 AS TransfTransformacao, %7 AS Tratamento "
        "FROM tb_Mov_Producao_Bruta_Minerio h "
        "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND m.AnoBaseZev = h.AnoBaseZev "
        "AND m.IdMina = h.IdMina "
        "LEFT JOIN tb_Municipio k ON k.IdMunicipio = h.IdMunicipio LEFT JOIN tb_Minerio o ON o.IdMinerio = h.IdMinerio ")
        .arg(processo(QStringLiteral("h")), somaMeses("p", "QtdProducao"), somaMeses("v", "QtdVenda"),
             somaMeses("c", "QtdConsumo"), somaMeses("a", "QtdTransfTratamento"),
             somaMeses("f", "QtdTransfTransformacao"), somaMeses("r", "QtdTratamento"))
        + mesesDaLinha("p", "tb_Mov_Producao_Bruta_Producao") + mesesDaLinha("v", "tb_Mov_Producao_Bruta_Venda")
        + mesesDaLinha("c", "tb_Mov_Producao_Bruta_Consumo")
        + mesesDaLinha("a", "tb_Mov_Producao_Bruta_Transf_Tratamento")
        + mesesDaLinha("f", "tb_Mov_Producao_Bruta_Transf_Transformacao")
        + mesesDaLinha("r", "tb_Mov_Producao_Bruta_Tratamento"),
        "DescMina COLLATE PTBR");
    // Groups whose mine or municipality is not found are kept, with those names empty. The sort
    // uses VELM_f, the expression that processo builds over g, while the raw VELM and AnoVELM are
    // also returned as key columns.
    c << consulta("MinaMovProducaoCFEM", QStringLiteral(
        "SELECT m.DescMina, %1 AS VELM_f, k.DescMunicipio, g.MineradorCPF_CNPJ, g.AnoBaseZev, g.IdMina, g.VELM, g.AnoVELM, "
        "g.IdMunicipio, g.IdGrupoMinerio, g.DescGrupoMinerio "
        "FROM tb_CFEM_Grupo_Minerio g "
        "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ AND m.AnoBaseZev = g.AnoBaseZev "
        "AND m.IdMina = g.IdMina "
        "LEFT JOIN tb_Municipio k ON k.IdMunicipio = g.IdMunicipio").arg(processo(QStringLiteral("g"))),
        "DescMina COLLATE PTBR, VELM_f, DescMunicipio COLLATE PTBR");
    // The three projections keep their column names but carry what FormataNumero returns, so a
    // reader of this command receives display values and not the stored numbers. The plant
    // counterpart, UsinaProdBeneficiadaProjCaract, returns its projections as stored.
    c << consulta("MinaProdBrutaProjCaract", QStringLiteral(
        "SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.IdMina, m.DescMina, p.IdMinerio, o.DescMinerio, p.CaracteristicaFisica, "
        "p.CaracteristicaQuimica, FormataNumero(p.ProjecaoBrutaAnoMais1, '#,##0') AS ProjecaoBrutaAnoMais1, "
        "FormataNumero(p.ProjecaoBrutaAnoMais2, '#,##0') AS ProjecaoBrutaAnoMais2, "
        "FormataNumero(p.ProjecaoBrutaAnoMais3, '#,##0') AS ProjecaoBrutaAnoMais3 "
        "FROM tb_Mov_Producao_Bruta_Projecao p "
        "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND m.AnoBaseZev = p.AnoBaseZev "
        "AND m.IdMina = p.IdMina "
        "LEFT JOIN tb_Minerio o ON o.IdMinerio = p.IdMinerio"),
        "DescMinerio COLLATE PTBR");
    // Only the code 'I' counts as the home market: any other code, and NULL as well, is shown as
    // 'Externo'. The sort works on the translated word, so within a mine and ore the 'Externo'
    // buyers come before the 'Interno' ones. Quantity and value are returned unformatted.
    c << consulta("MercadoConsumidor1", QStringLiteral(
        "SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdMina, m.DescMina, c.IdMinerio, o.DescMinerio, o.Unidade, "
        "CASE WHEN c.MercadoConsumidor = 'I' THEN 'Interno' ELSE 'Externo' END AS vMercadoConsumidor, c.Nome, c.CPF_CNPJ, "
        "c.Quantidade, c.Valor "
        "FROM tb_Mina_Mercado_Consumidor c "
        "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND m.AnoBaseZev = c.AnoBaseZev "
        "AND m.IdMina = c.IdMina "
        "LEFT JOIN tb_Minerio o ON o.IdMinerio = c.IdMinerio"),
        "DescMina COLLATE PTBR, DescMinerio COLLATE PTBR, vMercadoConsumidor, Nome COLLATE PTBR");

    // Investment, environment and machines of mines.
    c << consulta("MinaInvestimentos", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.DescMina, m.IdMina, m.ISO9000, m.ISO1400, "
        "CASE m.InvestimentoAnoBase WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS vInvestimentoAnoBase, "
        "m.ComposCapitalNacional, m.ComposCapitalEstrangeiro, "
        "(SELECT SUM(i.InvestimentoRealizado) FROM tb_Mina_Minerador_Investimento i "
        "WHERE i.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND i.AnoBaseZev = m.AnoBaseZev "
        "AND i.IdMina = m.IdMina) AS SomaDeInvestimentoRealizado "
        "FROM tb_Mina_Minerador m "
        "WHERE m.InvestimentoAnoBase IN ('S', 'N')"));
    // One row is given per project: a mine with three projects appears three times, and one
    // without any appears once with its project columns empty. The WHERE drops mines that gave no
    // answer, so the ELSE branch stands for an answer other than 'S', never for a missing one.
    // MinaInvestimentos instead gives one row per mine with the invested amounts summed.
    c << consulta("RecuperaInvestimento", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.DescMina, m.IdMina, p.IdProjeto, p.IdAguaMineral, p.Nome, "
        "p.TipoProjeto, p.AnoInicialPrevisto, p.AnoFinalPrevisto, p.SituacaoAnoBase, m.ISO9000, m.ISO1400, "
        "CASE WHEN m.InvestimentoAnoBase = 'S' THEN 'Sim' ELSE 'Não' END AS vInvestimentoAnoBase, "
        "m.ComposCapitalNacional, m.ComposCapitalEstrangeiro "
        "FROM tb_Mina_Minerador m "
        "LEFT JOIN tb_Mina_Minerador_Projeto p ON p.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND p.AnoBaseZev = m.AnoBaseZev "
        "AND p.IdMina = m.IdMina "
        "WHERE m.InvestimentoAnoBase IS NOT NULL"));
    // No filter is applied, so mines without any environmental answer are listed as well, unlike
    // the plants in Rs_Usina. The programme CASE has no ELSE: a code other than 'I', 'E' or 'N',
    // or a missing one, leaves the column NULL. The two formatted figures keep their table column
    // names while holding the text for display.
    c << consulta("Rs_MeioAmbienteMina", QStringLiteral(
        "SELECT DISTINCT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina, "
        "FormataNumero(m.EsterilTotalGerado, '#,##0') AS EsterilTotalGerado, "
        "FormataNumero(m.AreaReflorestada, '#,##0') AS AreaReflorestada, m.NumeroLicencaOperacao, m.DataValidade, "
        "m.OrgaoAmbientalEmissor, CASE m.ProgRecupAreasDegradadas WHEN 'I' THEN 'Inexistente' WHEN 'E' THEN 'Em execução' "
        "WHEN 'N' THEN 'Não executado' END AS ProgRecupAreasDegradadas, m.EstrutOrganizEIA, m.EstrutOrganizRIMA, "
        "m.EstrutOrganizPRADE, m.EstrutOrganizPCA "
        "FROM tb_Mina_Minerador m"),
        "DescMina COLLATE PTBR");
    // maquinas is given SQL fragments: the owner's name, the machine table, the join to the owner,
    // the key columns and the purchase flag. They rely on the machine table having the alias e,
    // and the name on the owner having the alias m. In the last fragment a NULL AdquiridoNoAnoBase
    // gives 'Não', since NULL <> 0 is not true in SQL.
    c << consulta("Mina_Maquinas_Equipamentos", maquinas(QStringLiteral("m.DescMina"),
        QStringLiteral("tb_Mina_Minerador_Maquina_Equipamento"),
        QStringLiteral("tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = e.MineradorCPF_CNPJ AND m.AnoBaseZev = e.AnoBaseZev "
                       "AND m.IdMina = e.IdMina"),
        QStringLiteral("e.IdMina"), QStringLiteral("CASE WHEN e.AdquiridoNoAnoBase <> 0 THEN 'Sim' ELSE 'Não' END")));

    // Labour, health and safety of mines and mineral-water complexes.
    c << consulta("Rs_MaoObra", QStringLiteral(
        "SELECT c.IdMaoObra, c.DescMaoObra, c.Mina, c.AguaMineral, o.MineradorCPF_CNPJ, o.IdMina, o.Periodo, "
        "o.IdAguaMineral, o.AnoBaseZev, o.QtdEmpregados, o.QtdTerceirizados, o.QtdCooperativados, "
        "o.QtdEmpregados + o.QtdTerceirizados + o.QtdCooperativados AS Total "
        "FROM tb_Mao_Obra c LEFT JOIN tb_Mina_Minerador_Mao_Obra o ON o.IdMaoObra = c.IdMaoObra "
        "WHERE c.IdMaoObra <> 2"));
    // Rows of mines and of mineral-water complexes come back together. IdMina and IdAguaMineral
    // are both returned so that the reader can tell them apart. A row whose accident type is
    // missing from tb_Acidente_Trabalho is dropped by the inner join.
    c << consulta("Rs_Acidentes", QStringLiteral(
        "SELECT a.AnoBaseZev, a.IdAcidenteTrabalho, a.IdMina, a.IdAguaMineral, a.MineradorCPF_CNPJ, a.QtdRegistrada, "
        "t.DescAcidenteTrabalho "
        "FROM tb_Mina_Minerador_Acidente_Trabalho a JOIN tb_Acidente_Trabalho t ON t.IdAcidenteTrabalho = a.IdAcidenteTrabalho"),
        "DescAcidenteTrabalho COLLATE PTBR");
    // This has the shape of Rs_Acidentes, but the figure here is RegistroAnoBase where the
    // accidents have QtdRegistrada, so the two results cannot be read with one set of column
    // names.
    c << consulta("Rs_Doencas", QStringLiteral(
        "SELECT d.AnoBaseZev, d.IdDoencaProfissional, d.IdMina, d.IdAguaMineral, d.MineradorCPF_CNPJ, d.RegistroAnoBase, "
        "t.DescDoencaProfissional "
        "FROM tb_Mina_Minerador_Doenca_Profissional d "
        "JOIN tb_Doenca_Profissional t ON t.IdDoencaProfissional = d.IdDoencaProfissional"),
        "DescDoencaProfissional COLLATE PTBR");
    // One text serves the two commands that follow, so any change to its columns or conditions
    // reaches both. AcidenteTrabalho and DoencaProfissional are returned unfiltered, which lets
    // the reader separate the damage of accidents from that of diseases.
    const QString danos = QStringLiteral(
        "SELECT d.AnoBaseZev, d.IdCategoriaDano, d.IdMina, d.MineradorCPF_CNPJ, c.DescCategoriaDano, d.QtdRegistrada, "
        "d.IdAguaMineral, d.AcidenteTrabalho, d.DoencaProfissional "
        "FROM tb_Mina_Minerador_Dano d JOIN tb_Categoria_Dano c ON c.IdCategoriaDano = d.IdCategoriaDano");
    c << consulta("Rs_Danos", danos, "DescCategoriaDano COLLATE PTBR");
    // The name differs from Rs_Danos but the text and sort are the same, so both return the same
    // rows for the same data.
    c << consulta("Rs_DanosDP", danos, "DescCategoriaDano COLLATE PTBR");

    // Catalogues: no report key.
    c << consulta("Minerio", QStringLiteral("SELECT IdMinerio, DescMinerio, Inclusao, Unidade FROM tb_Minerio"), "", false);
    // The empty string gives no sort and is there because C++ default arguments cannot be skipped:
    // the fourth one, false, can only be reached by giving the third. The SELECT returns neither
    // MineradorCPF_CNPJ nor AnoBaseZev, in keeping with that flag.
    c << consulta("ProdBrutoComercializado", QStringLiteral(
        "SELECT DescProdutoBruto, IdProdutoBruto, Inclusao, Unidade FROM tb_Produto_Bruto_Comercializado"), "", false);
    // Unlike the two catalogues above, this one has a sort, by id and not by description.
    c << consulta("UsoDestinacao", QStringLiteral(
        "SELECT Inclusao, IdUsoDestinacao, DescUsoDestinacao FROM tb_Uso_Destinacao"), "IdUsoDestinacao", false);

    // Market distribution: each parent row (a mine, ore, market, country, state and register number) owns
    // the municipality rows of the same key.
    c << hierarquico("MinaMercConsumidorDistribuicao", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina, m.DescMina, d.IdMinerio, o.DescMinerio, "
        "CASE WHEN d.IdUF = 'NC' THEN 'Externo' ELSE 'Interno' END AS Mercado, d.IdPais, p.DescPais, d.IdUF, "
        "CASE WHEN d.IdUF = 'NC' THEN '' ELSE d.IdUF END AS UF, d.IdNumRegistro, d.ParticipPercentualAproximada "
        "FROM tb_Mina_Distribuicao_Mercado_Consumidor d "
        "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND m.AnoBaseZev = d.AnoBaseZev "
        "AND m.IdMina = d.IdMina "
        "JOIN tb_Minerio o ON o.IdMinerio = d.IdMinerio JOIN tb_Pais p ON p.IdPais = d.IdPais"),
        "DescMina COLLATE PTBR, DescMinerio COLLATE PTBR, Mercado DESC, DescPais COLLATE PTBR, UF, IdNumRegistro",
        "MinaMercConsumidorDistribuicaoDetalhe",
        {"MineradorCPF_CNPJ", "AnoBaseZev", "IdMina", "IdMinerio", "IdPais", "IdUF", "IdNumRegistro"});
    // The parent command names this one and lists seven key columns, all of which have to stay in
    // this SELECT under the same names. The key uses the raw IdUF, not the parent's UF column: a
    // foreign row has IdUF 'NC' but UF '', and only 'NC' can match here. A municipality missing
    // from the catalogue drops its row, and the percentage is the municipality's own, not the
    // parent's.
    c << consulta("MinaMercConsumidorDistribuicaoDetalhe", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina, d.IdMinerio, d.IdPais, d.IdUF, d.IdNumRegistro, d.IdMunicipio, "
        "m.DescMunicipio, d.ParticipPercentualAproximada "
        "FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio d JOIN tb_Municipio m ON m.IdMunicipio = d.IdMunicipio"));
}
// clang-format on

} // namespace zev::catalogo
