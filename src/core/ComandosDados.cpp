#include "core/ComandosDados.h"

#include "core/BancoDados.h"

#include <QHash>

namespace zev {

namespace {

// A title (process) as the screens show it: 123.456/2005.
QString processo(const QString& t)
{
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, -3) || '/' || %1.AnoVELM").arg(t);
}

// The twelve months of a movement row added as stored, so that one empty month leaves the total empty.
QString somaMeses(const char* t, const char* coluna)
{
    static const char* const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    QStringList partes;
    for (const char* mes : meses)
        partes << QStringLiteral("%1.%2%3").arg(QLatin1String(t), QLatin1String(coluna), QLatin1String(mes));
    return u'(' + partes.join(QStringLiteral(" + ")) + u')';
}

// A description followed by two blanks and its unit in parentheses, "-" standing for a missing unit:
// "Ferro  (t)".
QString comUnidade(const QString& descricao, const QString& unidade)
{
    return QStringLiteral("%1 || '  (' || coalesce(nullif(%2, ''), '-') || ')'").arg(descricao, unidade);
}

// A total as the feed-detail grids show it under their list: the figure and its unit right-aligned in
// 21 characters, 20 blanks, then the name of what was fed.
QString totalAlimentacao(const QString& total, const QString& unidade, const QString& nome)
{
    return QStringLiteral("printf('%!21s', FormataNumero(") + total + QStringLiteral(", '#,##0') || ' ' || ifnull(") +
           unidade + QStringLiteral(", '')) || '") + QString(20, u' ') + QStringLiteral("' || ") + nome;
}

// The machines of one kind of unit as the listing commands give them: the ownership condition and the
// acquisition as text, the quantity formatted.
QString maquinas(const QString& unidade, const QString& tabela, const QString& juncao, const QString& chave,
                 const QString& adquirido)
{
    return QStringLiteral(
               "SELECT %1, t.DescTipoMaquinaEquipamento, e.CapacidadeNominal, e.CondicaoPropriedade, "
               "CASE e.CondicaoPropriedade WHEN 'P' THEN 'Próprio' WHEN 'T' THEN 'De Terceiros' "
               "ELSE 'Próprio / De Terceiros' END AS CondicaoPropriedade_f, "
               "FormataNumero(e.Quantidade, '#,##0') AS Quantidade, %5 AS AdquiridoNoAnoBase_f, "
               "e.MineradorCPF_CNPJ, e.AnoBaseZev, %4, e.IdTipoMaquinaEquipamento, e.AdquiridoNoAnoBase "
               "FROM %2 e LEFT JOIN %3 "
               "LEFT JOIN tb_Tipo_Maquina_Equipamento t ON t.IdTipoMaquinaEquipamento = e.IdTipoMaquinaEquipamento")
        .arg(unidade, tabela, juncao, chave, adquirido);
}

// A table of a raw-production line's months, left-joined to the line (alias h) on its seven key columns.
QString mesesDaLinha(const char* t, const char* tabela)
{
    return QStringLiteral(
               "LEFT JOIN %2 %1 ON %1.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND %1.AnoBaseZev = h.AnoBaseZev "
               "AND %1.VELM = h.VELM AND %1.AnoVELM = h.AnoVELM AND %1.IdMina = h.IdMina "
               "AND %1.IdMunicipio = h.IdMunicipio AND %1.IdMinerio = h.IdMinerio ")
        .arg(QLatin1String(t), QLatin1String(tabela));
}

DefinicaoComando consulta(const char* nome, const QString& selecao, const char* ordem = "", bool porRelatorio = true)
{
    DefinicaoComando c;
    c.nome = QString::fromLatin1(nome);
    c.selecao = selecao;
    c.ordem = QString::fromUtf8(ordem);
    c.porRelatorio = porRelatorio;
    return c;
}

DefinicaoComando hierarquico(const char* nome, const QString& selecao, const char* ordem, const char* filho,
                             const QStringList& relacao)
{
    DefinicaoComando c = consulta(nome, selecao, ordem);
    c.tipo = TipoComando::Hierarquico;
    c.filho = QString::fromLatin1(filho);
    c.relacao = relacao;
    return c;
}

// clang-format off
QList<DefinicaoComando> criaComandos()
{
    QList<DefinicaoComando> c;

    // Titles and people of the report.
    c << consulta("VELMS", QStringLiteral(
        "SELECT %1 AS Processor, v.Numero, v.DOU, v.DataValidade, v.Area, v.AnoBaseZev, v.MineradorCPF_CNPJ, "
        "d.DescDiplomaLegal, d.Sigla, v.IdDiplomaLegal, v.VELM, v.AnoVELM "
        "FROM tb_VELM_Minerador v JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal").arg(processo("v")),
        "AnoVELM, VELM");
    c << consulta("RepresentanteVELM", QStringLiteral(
        "SELECT r.AnoBaseZev, r.MineradorCPF_CNPJ, r.RepresentanteVELMCPF AS \"CPF\", r.Nome, r.Endereco, r.Bairro, "
        "m.IdUF AS \"UF\", m.DescMunicipio AS \"Município\", r.CEP, r.CaixaPostal AS \"Caixa Postal\", "
        "r.HomePage AS \"Home Page\", r.Email AS \"e-mail\", r.TelefoneFixo1 AS \"Telefone\", r.TelefoneFixo2, "
        "r.TelefoneFixo3, r.TelefoneFax1 AS \"Fax\", r.TelefoneFax2, r.TelefoneFax3, r.TelefoneCelular1 AS \"Celular\", "
        "r.TelefoneCelular2, r.TelefoneCelular3, m.IdMunicipio "
        "FROM tb_Representante_VELM r JOIN tb_Municipio m ON m.IdMunicipio = r.IdMunicipio"));
    c << consulta("RSTbselecao", QStringLiteral(
        "SELECT DISTINCT MineradorCPF_CNPJ AS \"CNPJ/CPF\", Nome AS \"Razão Social/Nome\", AnoBaseZev AS \"Ano Base\", "
        "CASE WHEN ZevRetificador <> 0 THEN 'Sim' ELSE 'Não' END AS \"Zev Retificador\" FROM tb_Minerador"),
        "\"Razão Social/Nome\" COLLATE PTBR", false);
    c << consulta("ComposicaoSocietaria", QStringLiteral(
        "SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdSocioAcionista, c.NomeSocioAcionista, c.OrigemCapitalNacional, "
        "c.ParticipacaoPercentual, c.OrigemCapitalEstrangeiro, c.IdPais, p.DescPais, m.IdGrupoEmpresarial "
        "FROM tb_Composicao_Societaria c "
        "JOIN tb_Minerador m ON m.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND m.AnoBaseZev = c.AnoBaseZev "
        "LEFT JOIN tb_Pais p ON p.IdPais = c.IdPais"));
    c << consulta("Diretoria", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdDiretoriaEmpresa, d.Nome, d.Cargo, m.IdGrupoEmpresarial "
        "FROM tb_Diretoria_Empresa d "
        "JOIN tb_Minerador m ON m.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND m.AnoBaseZev = d.AnoBaseZev"));

    // The declarant with one row per address (one row with empty address columns when it has none).
    // The two screens differ only in where the municipality id comes from: the legal-person list takes
    // it from the catalogue, so an address naming a municipality missing there shows none.
    const QString declarante = QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.Nome, m.NomeFantasia, m.Sigla, m.EmpresaFilial, "
        "m.IdGrupoEmpresarial, e.IdEnderecoComplementar, e.Sede, e.Endereco, e.Bairro, %1, u.IdUF, u.DescUF, e.CEP, "
        "e.CaixaPostal, e.HomePage, e.Email, e.TelefoneFixo1, e.TelefoneFixo2, e.TelefoneFixo3, e.TelefoneFax1, "
        "e.TelefoneFax2, e.TelefoneFax3, e.TelefoneCelular1, e.TelefoneCelular2, e.TelefoneCelular3, "
        "m.IdNaturezaJuridica, m.IdAtividadeEconomicaPrincipal, m.CapitalSocial, m.ResponsavelZevCPF, m.ZevRetificador, "
        "m.VersaoZEV, m.DataEntregaZev, m.NumeroProtocoloRecebimento, m.ResponsavelRecebimento, m.IdDistrito "
        "FROM tb_Minerador m "
        "LEFT JOIN tb_Endereco_Complementar e ON e.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND e.AnoBaseZev = m.AnoBaseZev "
        "LEFT JOIN tb_Municipio k ON k.IdMunicipio = e.IdMunicipio LEFT JOIN tb_UF u ON u.IdUF = k.IdUF");
    c << consulta("PessoaFisica", declarante.arg(QStringLiteral("k.DescMunicipio, e.IdMunicipio")));
    c << consulta("PessoaJuridica", declarante.arg(QStringLiteral("k.IdMunicipio, k.DescMunicipio")));

    // Legal and operational characterization.
    c << consulta("CaracaterizacaoOperacioanlGeral", QStringLiteral(
        "SELECT %1 AS VELM, t.DescSituacaoOperacional, o.IdCaracterizacaoOperacional, k.SituacaoOperacional, "
        "k.TipoSituacaoOperacional, k.Motivo, o.TipoOutros, o.MotivoOutros, o.Data, o.DataInicioLavra, "
        "CASE WHEN o.VELMArrendado = 0 THEN 'Não' ELSE 'Sim' END AS Arrendado, "
        "CASE WHEN o.VELMCedido = 0 THEN 'Não' ELSE 'Sim' END AS Cedido, o.AnoBaseZev, o.MineradorCPF_CNPJ, "
        "o.AnoVELM AS AnoVELM_Ordem, o.VELM AS VELM_Ordem "
        "FROM tb_VELM_Minerador_Caracterizacao_Operacional o "
        "JOIN tb_Caracterizacao_Operacional k ON k.IdCaracterizacaoOperacional = o.IdCaracterizacaoOperacional "
        "JOIN tb_Tipo_Situacao_Operacional t ON t.TipoSituacaoOperacional = k.TipoSituacaoOperacional").arg(processo("o")),
        "AnoVELM_Ordem, VELM_Ordem");
    c << consulta("tb_CessaoArrendamento", QStringLiteral(
        "SELECT %1 AS VELM, "
        "CASE WHEN o.VELMArrendado <> 0 AND o.VELMCedido <> 0 THEN 'Cessão e Arrendamento' "
        "WHEN o.VELMArrendado <> 0 THEN 'Arrendamento' WHEN o.VELMCedido <> 0 THEN 'Cessão' ELSE '' END "
        "AS CondicaoTitularidade, o.MineradorCPF_CNPJ, o.AnoBaseZev, o.VELMArrendado, o.VELMCedido "
        "FROM tb_VELM_Minerador_Caracterizacao_Operacional o "
        "WHERE (o.VELMArrendado <> 0 OR o.VELMCedido <> 0) AND EXISTS (SELECT 1 FROM tb_VELM_Minerador_Cessao_Arrendamento a "
        "WHERE a.MineradorCPF_CNPJ = o.MineradorCPF_CNPJ AND a.AnoBaseZev = o.AnoBaseZev AND a.VELM = o.VELM "
        "AND a.AnoVELM = o.AnoVELM) "
        "GROUP BY o.MineradorCPF_CNPJ, o.AnoBaseZev, o.VELM, o.AnoVELM, o.VELMArrendado, o.VELMCedido").arg(processo("o")));
    c << consulta("rs_tbSubst_VELM_Minerador_Agua", QStringLiteral(
        "SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, s.DescSubstancia, s.DescPopularSubstancia "
        "FROM tb_Substancia_VELM_Minerador v JOIN tb_Substancia s ON s.IdSubstancia = v.IdSubstancia"));

    // Mines.
    c << consulta("AgrupamentoMina", QStringLiteral(
        "SELECT m.AnoBaseZev, m.IdMina, m.MineradorCPF_CNPJ, m.DescMina, u.DescMunicipio "
        "FROM tb_Mina_Minerador m "
        "JOIN tb_Mina_VELM_Minerador v ON v.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND v.AnoBaseZev = m.AnoBaseZev "
        "AND v.IdMina = m.IdMina "
        "LEFT JOIN tb_Municipio u ON u.IdMunicipio = m.IdMunicipio "
        "GROUP BY m.AnoBaseZev, m.IdMina, m.MineradorCPF_CNPJ, m.DescMina, u.DescMunicipio"));
    c << consulta("AgrupamentoMinaSave", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, IdAguaMineral FROM tb_Mina_VELM_Minerador"),
        "AnoBaseZev, AnoVELM");
    c << consulta("Mina_Posicionamento_Geopolitico", QStringLiteral(
        "SELECT g.DescPosicionamentoGeopolitico, p.IdPosicionamentoGeopolitico, m.AnoBaseZev, m.IdMina, m.MineradorCPF_CNPJ "
        "FROM tb_Mina_Posicionamento_Geopolitico p "
        "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ AND m.AnoBaseZev = p.AnoBaseZev "
        "AND m.IdMina = p.IdMina "
        "JOIN tb_Posicionamento_Geopolitico g ON g.IdPosicionamentoGeopolitico = p.IdPosicionamentoGeopolitico"));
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
    c << consulta("CustoLavraMina", QStringLiteral(
        "SELECT DISTINCT g.MineradorCPF_CNPJ, g.AnoBaseZev, g.IdMina, d.IdSubstanciaAgrupadora, k.IdCusto, k.Custo, "
        "k.IdGrupoMinerio, g.DescGrupoMinerio "
        "FROM tb_Mina_Minerador_Grupo_Minerio g "
        "JOIN tb_Mina_Minerador_Grupo_Minerio_Custo k ON k.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
        "AND k.AnoBaseZev = g.AnoBaseZev AND k.IdMina = g.IdMina AND k.IdGrupoMinerio = g.IdGrupoMinerio "
        "JOIN tb_Mina_Minerador_Grupo_Minerio_Detalhe d ON d.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
        "AND d.AnoBaseZev = g.AnoBaseZev AND d.IdMina = g.IdMina AND d.IdGrupoMinerio = g.IdGrupoMinerio"));
    c << consulta("LavraInsumo", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, IdInsumo, QtdConsumida "
        "FROM tb_Mina_Minerador_Insumo WHERE IdMina IS NOT NULL"));
    c << consulta("AguaInsumo", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, IdInsumo, QtdConsumida "
        "FROM tb_Mina_Minerador_Insumo WHERE IdAguaMineral IS NOT NULL"));
    c << consulta("InvValoresAguaMineral", QStringLiteral(
        "SELECT InvestimentoRealizado, MineradorCPF_CNPJ, InvestimentoPrevisto, IdMina, IdAguaMineral, AnoBaseZev, "
        "IdInvestimento FROM tb_Mina_Minerador_Investimento"));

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
    c << consulta("Geologia", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina, g.IdMinerio, %1 AS Minerio, m.Paragenese, "
        "m.IdIdade, m.IdMorfologia, m.IdModeloGenetico, m.Litologia "
        "FROM tb_Mina_Minerador m "
        "JOIN tb_Mina_Minerador_Minerio g ON g.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND g.AnoBaseZev = m.AnoBaseZev "
        "AND g.IdMina = m.IdMina "
        "JOIN tb_Minerio o ON o.IdMinerio = g.IdMinerio").arg(comUnidade(QStringLiteral("o.DescMinerio"), QStringLiteral("o.Unidade"))));
    // A mine holds research data when any research answer is given or it has a method, drilling or
    // sampling row; the three joined ids tell the screen which of those lists it has.
    c << consulta("PesquisaMineral", QStringLiteral(
        "SELECT m.IdMina, m.AnoBaseZev, m.MineradorCPF_CNPJ, m.DescMina, m.LevantamentoGeologicoArea, "
        "m.LevantamentoGeofisicoArea, m.IdEscalaMapa, m.TunelGaleriaMetragem, m.TunelGaleriaQtd, m.TrincheiraMetragem, "
        "m.TrincheiraQtd, m.PocoMetragem, m.MapaGeologicoPlanimetrica, m.PocoQtd, m.MapaGeologicoPlanialtimetrica, "
        "g.IdMina AS Expr, s.IdMina AS Expr2, a.IdMina AS Expr3, "
        "CASE m.PesquisaMineral WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS vPesquisaMineral "
        "FROM tb_Mina_Minerador m "
        "LEFT JOIN tb_Mina_Minerador_Metodo_Geofisico g ON g.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
        "AND g.AnoBaseZev = m.AnoBaseZev AND g.IdMina = m.IdMina "
        "LEFT JOIN tb_Mina_Minerador_Tipo_Sondagem s ON s.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
        "AND s.AnoBaseZev = m.AnoBaseZev AND s.IdMina = m.IdMina "
        "LEFT JOIN tb_Mina_Minerador_Tipo_Amostragem a ON a.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = m.AnoBaseZev AND a.IdMina = m.IdMina "
        "WHERE (m.DescMina IS NOT NULL AND m.LevantamentoGeologicoArea IS NOT NULL) OR m.LevantamentoGeofisicoArea IS NOT NULL "
        "OR m.IdEscalaMapa IS NOT NULL OR m.TunelGaleriaMetragem IS NOT NULL OR m.TunelGaleriaQtd IS NOT NULL "
        "OR m.TrincheiraMetragem IS NOT NULL OR m.TrincheiraQtd IS NOT NULL OR m.PocoMetragem IS NOT NULL "
        "OR m.PocoQtd IS NOT NULL OR m.MapaGeologicoPlanimetrica <> 0 OR m.MapaGeologicoPlanialtimetrica <> 0 "
        "OR g.IdMina IS NOT NULL OR s.IdMina IS NOT NULL OR a.IdMina IS NOT NULL OR m.PesquisaMineral IN ('S', 'N') "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19"));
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
    c << consulta("MinaMovProducaoCFEM", QStringLiteral(
        "SELECT m.DescMina, %1 AS VELM_f, k.DescMunicipio, g.MineradorCPF_CNPJ, g.AnoBaseZev, g.IdMina, g.VELM, g.AnoVELM, "
        "g.IdMunicipio, g.IdGrupoMinerio, g.DescGrupoMinerio "
        "FROM tb_CFEM_Grupo_Minerio g "
        "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ AND m.AnoBaseZev = g.AnoBaseZev "
        "AND m.IdMina = g.IdMina "
        "LEFT JOIN tb_Municipio k ON k.IdMunicipio = g.IdMunicipio").arg(processo(QStringLiteral("g"))),
        "DescMina COLLATE PTBR, VELM_f, DescMunicipio COLLATE PTBR");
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
        "m.ComposCapitalNacional, m.ComposCapitalEstrangeiro, t.SomaDeInvestimentoRealizado "
        "FROM tb_Mina_Minerador m "
        "LEFT JOIN vw_consulta_total_investimento t ON t.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
        "AND t.AnoBaseZev = m.AnoBaseZev AND t.IdMina = m.IdMina "
        "WHERE m.InvestimentoAnoBase IN ('S', 'N')"));
    c << consulta("RecuperaInvestimento", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.DescMina, m.IdMina, p.IdProjeto, p.IdAguaMineral, p.Nome, "
        "p.TipoProjeto, p.AnoInicialPrevisto, p.AnoFinalPrevisto, p.SituacaoAnoBase, m.ISO9000, m.ISO1400, "
        "CASE WHEN m.InvestimentoAnoBase = 'S' THEN 'Sim' ELSE 'Não' END AS vInvestimentoAnoBase, "
        "m.ComposCapitalNacional, m.ComposCapitalEstrangeiro "
        "FROM tb_Mina_Minerador m "
        "LEFT JOIN tb_Mina_Minerador_Projeto p ON p.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND p.AnoBaseZev = m.AnoBaseZev "
        "AND p.IdMina = m.IdMina "
        "WHERE m.InvestimentoAnoBase IS NOT NULL"));
    c << consulta("Rs_MeioAmbienteMina", QStringLiteral(
        "SELECT DISTINCT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.IdMina, m.DescMina, "
        "FormataNumero(m.EsterilTotalGerado, '#,##0') AS EsterilTotalGerado, "
        "FormataNumero(m.AreaReflorestada, '#,##0') AS AreaReflorestada, m.NumeroLicencaOperacao, m.DataValidade, "
        "m.OrgaoAmbientalEmissor, CASE m.ProgRecupAreasDegradadas WHEN 'I' THEN 'Inexistente' WHEN 'E' THEN 'Em execução' "
        "WHEN 'N' THEN 'Não executado' END AS ProgRecupAreasDegradadas, m.EstrutOrganizEIA, m.EstrutOrganizRIMA, "
        "m.EstrutOrganizPRADE, m.EstrutOrganizPCA "
        "FROM tb_Mina_Minerador m"),
        "DescMina COLLATE PTBR");
    c << consulta("Mina_Maquinas_Equipamentos", maquinas(QStringLiteral("m.DescMina"),
        QStringLiteral("tb_Mina_Minerador_Maquina_Equipamento"),
        QStringLiteral("tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = e.MineradorCPF_CNPJ AND m.AnoBaseZev = e.AnoBaseZev "
                       "AND m.IdMina = e.IdMina"),
        QStringLiteral("e.IdMina"), QStringLiteral("CASE WHEN e.AdquiridoNoAnoBase <> 0 THEN 'Sim' ELSE 'Não' END")));

    // Labour, health and safety of mines and mineral-water complexes, then of plants.
    c << consulta("Rs_MaoObra", QStringLiteral(
        "SELECT c.IdMaoObra, c.DescMaoObra, c.Mina, c.AguaMineral, o.MineradorCPF_CNPJ, o.IdMina, o.Periodo, "
        "o.IdAguaMineral, o.AnoBaseZev, o.QtdEmpregados, o.QtdTerceirizados, o.QtdCooperativados, "
        "o.QtdEmpregados + o.QtdTerceirizados + o.QtdCooperativados AS Total "
        "FROM tb_Mao_Obra c LEFT JOIN tb_Mina_Minerador_Mao_Obra o ON o.IdMaoObra = c.IdMaoObra "
        "WHERE c.IdMaoObra <> 2"));
    c << consulta("Rs_Acidentes", QStringLiteral(
        "SELECT a.AnoBaseZev, a.IdAcidenteTrabalho, a.IdMina, a.IdAguaMineral, a.MineradorCPF_CNPJ, a.QtdRegistrada, "
        "t.DescAcidenteTrabalho "
        "FROM tb_Mina_Minerador_Acidente_Trabalho a JOIN tb_Acidente_Trabalho t ON t.IdAcidenteTrabalho = a.IdAcidenteTrabalho"),
        "DescAcidenteTrabalho COLLATE PTBR");
    c << consulta("Rs_Doencas", QStringLiteral(
        "SELECT d.AnoBaseZev, d.IdDoencaProfissional, d.IdMina, d.IdAguaMineral, d.MineradorCPF_CNPJ, d.RegistroAnoBase, "
        "t.DescDoencaProfissional "
        "FROM tb_Mina_Minerador_Doenca_Profissional d "
        "JOIN tb_Doenca_Profissional t ON t.IdDoencaProfissional = d.IdDoencaProfissional"),
        "DescDoencaProfissional COLLATE PTBR");
    const QString danos = QStringLiteral(
        "SELECT d.AnoBaseZev, d.IdCategoriaDano, d.IdMina, d.MineradorCPF_CNPJ, c.DescCategoriaDano, d.QtdRegistrada, "
        "d.IdAguaMineral, d.AcidenteTrabalho, d.DoencaProfissional "
        "FROM tb_Mina_Minerador_Dano d JOIN tb_Categoria_Dano c ON c.IdCategoriaDano = d.IdCategoriaDano");
    c << consulta("Rs_Danos", danos, "DescCategoriaDano COLLATE PTBR");
    c << consulta("Rs_DanosDP", danos, "DescCategoriaDano COLLATE PTBR");
    c << consulta("Rs_AcidentesUsina", QStringLiteral(
        "SELECT a.AnoBaseZev, a.IdAcidenteTrabalho, a.IdUsina, a.MineradorCPF_CNPJ, a.ProprietarioCPF_CNPJ, "
        "a.QtdRegistrada, t.DescAcidenteTrabalho "
        "FROM tb_Usina_Acidente_Trabalho a JOIN tb_Acidente_Trabalho t ON t.IdAcidenteTrabalho = a.IdAcidenteTrabalho"));
    c << consulta("Rs_DoencasUsina", QStringLiteral(
        "SELECT d.AnoBaseZev, d.IdDoencaProfissional, d.IdUsina, d.MineradorCPF_CNPJ, d.ProprietarioCPF_CNPJ, "
        "d.RegistroAnoBase, t.DescDoencaProfissional "
        "FROM tb_Usina_Doenca_Profissional d "
        "JOIN tb_Doenca_Profissional t ON t.IdDoencaProfissional = d.IdDoencaProfissional"));
    c << consulta("Rs_MaoObraUsina", QStringLiteral(
        "SELECT c.IdMaoObra, c.DescMaoObra, c.Usina, u.DescUsina, o.MineradorCPF_CNPJ, o.IdUsina, o.Periodo, "
        "o.AnoBaseZev, o.IdMaoObra AS Expr1, o.QtdEmpregados, o.QtdTerceirizados, o.QtdCooperativados, "
        "o.QtdEmpregados + o.QtdTerceirizados + o.QtdCooperativados AS Total, o.ProprietarioCPF_CNPJ "
        "FROM tb_Usina_Mao_Obra o JOIN tb_Mao_Obra c ON c.IdMaoObra = o.IdMaoObra "
        "JOIN tb_Usina u ON u.MineradorCPF_CNPJ = o.MineradorCPF_CNPJ AND u.AnoBaseZev = o.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = o.ProprietarioCPF_CNPJ AND u.IdUsina = o.IdUsina"),
        "DescUsina COLLATE PTBR");
    const QString danosUsina = QStringLiteral(
        "SELECT c.DescCategoriaDano, d.QtdRegistrada, d.AnoBaseZev, d.IdCategoriaDano, d.IdUsina, d.MineradorCPF_CNPJ, "
        "d.ProprietarioCPF_CNPJ, d.AcidenteTrabalho, d.DoencaProfissional "
        "FROM tb_Usina_Dano d JOIN tb_Categoria_Dano c ON c.IdCategoriaDano = d.IdCategoriaDano");
    c << consulta("Rs_DanosUsina", danosUsina, "DescCategoriaDano COLLATE PTBR");
    c << consulta("Rs_UsinaDanosDP", danosUsina, "DescCategoriaDano COLLATE PTBR");

    // Plants.
    c << consulta("ProprietarioUsina", QStringLiteral(
        "SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.Nome, p.Endereco, p.Bairro, p.CaixaPostal, "
        "p.CEP, m.IdUF, m.DescMunicipio, p.IdMunicipio, p.Email, p.HomePage, p.TelefoneFixo1, p.TelefoneFixo2, "
        "p.TelefoneFixo3, p.TelefoneFax1, p.TelefoneFax2, p.TelefoneFax3, p.TelefoneCelular1, p.TelefoneCelular2, "
        "p.TelefoneCelular3, (SELECT u.PropriedadeUsina FROM tb_Usina u WHERE u.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ "
        "AND u.AnoBaseZev = p.AnoBaseZev AND u.ProprietarioCPF_CNPJ = p.ProprietarioCPF_CNPJ ORDER BY u.IdUsina LIMIT 1) "
        "AS PropriedadeUsina "
        "FROM tb_Proprietario_Usina p LEFT JOIN tb_Municipio m ON m.IdMunicipio = p.IdMunicipio"));
    c << consulta("Coordenada_Geografica_Usina", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdCoordenadaGeografica, Latitude, Longitude, "
        "Ponto, Posicionamento FROM tb_Coordenada_Geografica_Usina"));
    c << consulta("Metodos_Beneficiamento_Usina", QStringLiteral(
        "SELECT u.MineradorCPF_CNPJ, u.AnoBaseZev, u.ProprietarioCPF_CNPJ, u.IdUsina, u.IdMetodoBeneficiamento, "
        "m.DescMetodoBeneficiamento "
        "FROM tb_Usina_Metodo_Beneficiamento u "
        "JOIN tb_Metodo_Beneficiamento m ON m.IdMetodoBeneficiamento = u.IdMetodoBeneficiamento"));
    c << consulta("BeneficiamentoInsumo", QStringLiteral(
        "SELECT AnoBaseZev, IdInsumo, IdUsina, MineradorCPF_CNPJ, ProprietarioCPF_CNPJ, QtdConsumida FROM tb_Usina_Insumo"));
    c << consulta("InvValoresUsina", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdInvestimento, InvestimentoRealizado, "
        "InvestimentoPrevisto FROM tb_Usina_Investimento"));
    c << consulta("UsinaInvestimento", QStringLiteral(
        "SELECT t.MineradorCPF_CNPJ, t.ProprietarioCPF_CNPJ, t.AnoBaseZev, t.IdUsina, u.DescUsina, u.ISO9000, u.ISO1400, "
        "CASE u.InvestimentoAnoBase WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS vInvestimentoAnoBase, "
        "u.ComposCapitalNacional, u.ComposCapitalEstrangeiro, t.SomaDeInvestimentoRealizado "
        "FROM vw_consulta_total_investimento_usina t "
        "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND u.AnoBaseZev = t.AnoBaseZev "
        "AND u.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND u.IdUsina = t.IdUsina "
        "WHERE u.InvestimentoAnoBase IN ('S', 'N')"),
        "DescUsina COLLATE PTBR");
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
    // The feed totals are summed over the report's own rows, as vw_Alimentacao_Somat_Quant and
    // vw_Alimentacao_Somat_Quant_Entre_Usinas sum them: joined, those views would be summed over every
    // report at each opening. A total depends on grouped columns only, so it is taken as the max over
    // its group: a subquery among the grouped terms would be run again at every step of the grouping.
    const QString somaAlimentacao = QStringLiteral(
        "max((SELECT SUM(a.Quantidade) FROM tb_Minerio_Transferencia_Usina a WHERE a.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = t.AnoBaseZev AND a.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND a.IdUsina = t.IdUsina "
        "AND a.IdMinerio = t.IdMinerio))");
    const QString somaEntreUsinas = QStringLiteral(
        "max((SELECT SUM(a.Quantidade) FROM tb_Transferencia_entre_Usinas a WHERE a.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
        "AND a.AnoBaseZev = t.AnoBaseZev AND a.ProprietarioCPF_CNPJDestino = t.ProprietarioCPF_CNPJDestino "
        "AND a.IdUsinaDestino = t.IdUsinaDestino AND a.IdProdutoBeneficiado = t.IdProdutoBeneficiado))");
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
    const QString insumo = QStringLiteral("CASE WHEN o.IdMinerio IS NULL THEN %1.%3 ELSE o.%2 END");
    const QString nomeInsumo = insumo.arg(QStringLiteral("b"), QStringLiteral("DescMinerio"), QStringLiteral("DescProdutoBeneficiado"));
    const QString unidadeInsumo = insumo.arg(QStringLiteral("b"), QStringLiteral("Unidade"), QStringLiteral("Unidade"));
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
    // The mean cost of a group without production is left empty.
    c << consulta("CustoUsinaGrid", QStringLiteral(
        "SELECT u.MineradorCPF_CNPJ, u.ProprietarioCPF_CNPJ, u.AnoBaseZev, u.IdUsina, u.DescUsina, "
        "g.IdGrupoProdutoBeneficiado, g.DescGrupoProdutoBeneficiado, "
        "FormataNumero(g.Producao, '#,##0.00') AS ProducaoAnoBase, FormataNumero(t.SomaDeCusto, '#,##0.00') AS TotalCusto, "
        "FormataNumero(CASE WHEN g.Producao <> 0 THEN CAST(t.SomaDeCusto AS REAL) / g.Producao END, '#,##0.0000') "
        "AS CustoMedio "
        "FROM tb_Usina u "
        "JOIN tb_Usina_Grupo_Produto_Beneficiado g ON g.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ "
        "AND g.AnoBaseZev = u.AnoBaseZev AND g.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ AND g.IdUsina = u.IdUsina "
        "JOIN tb_Usina_Grupo_Produto_Beneficiado_Detalhe d ON d.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
        "AND d.AnoBaseZev = g.AnoBaseZev AND d.ProprietarioCPF_CNPJ = g.ProprietarioCPF_CNPJ AND d.IdUsina = g.IdUsina "
        "AND d.IdGrupoProdutoBeneficiado = g.IdGrupoProdutoBeneficiado "
        "LEFT JOIN vw_Total_Custo_Beneficiamento t ON t.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ "
        "AND t.AnoBaseZev = d.AnoBaseZev AND t.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND t.IdUsina = d.IdUsina "
        "AND t.IdGrupoProdutoBeneficiado = d.IdGrupoProdutoBeneficiado "
        "GROUP BY u.MineradorCPF_CNPJ, u.ProprietarioCPF_CNPJ, u.AnoBaseZev, u.IdUsina, g.IdGrupoProdutoBeneficiado"));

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
    // screen whether it ticked impacts, accidents and measures. Only plants of a known ownership count.
    QString maximo = QStringLiteral("(SELECT max(x.%1) FROM %2 x WHERE x.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ "
                                    "AND x.AnoBaseZev = u.AnoBaseZev AND x.ProprietarioCPF_CNPJ = u.ProprietarioCPF_CNPJ "
                                    "AND x.IdUsina = u.IdUsina)");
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
    c << consulta("Usina_Maquinas_Equipamentos", maquinas(QStringLiteral("u.DescUsina"),
        QStringLiteral("tb_Usina_Minerador_Maquina_Equipamento"),
        QStringLiteral("tb_Usina u ON u.MineradorCPF_CNPJ = e.MineradorCPF_CNPJ AND u.AnoBaseZev = e.AnoBaseZev "
                       "AND u.ProprietarioCPF_CNPJ = e.ProprietarioCPF_CNPJ AND u.IdUsina = e.IdUsina"),
        QStringLiteral("e.ProprietarioCPF_CNPJ, e.IdUsina"),
        QStringLiteral("CASE WHEN e.AdquiridoNoAnoBase <> 0 THEN 'Sim' ELSE 'Não' END")));

    // Mineral water.
    c << consulta("AguaMineralMovProducao", QStringLiteral(
        "SELECT a.DescAguaMineral, %1 AS VELM, m.DescMunicipio, p.AnoBaseZev, p.IdAguaMineral, p.IdMunicipio, "
        "p.MineradorCPF_CNPJ "
        "FROM tb_Agua_Mineral_Movimentacao_Producao p "
        "JOIN tb_Agua_Mineral_Mina_Minerador a ON a.IdAguaMineral = p.IdAguaMineral AND a.AnoBaseZev = p.AnoBaseZev "
        "AND a.MineradorCPF_CNPJ = p.MineradorCPF_CNPJ "
        "JOIN tb_Municipio m ON m.IdMunicipio = p.IdMunicipio "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7").arg(processo("p")));
    c << consulta("AguaInvestimento", QStringLiteral(
        "SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, a.DescAguaMineral, a.IdAguaMineral, a.ISO9000, a.ISO1400, "
        "CASE a.InvestimentoAnoBase WHEN 'S' THEN 'Sim' WHEN 'N' THEN 'Não' END AS vInvestimentoAnoBase, "
        "a.ComposCapitalNacional, a.ComposCapitalEstrangeiro, t.SomaDeInvestimentoRealizado "
        "FROM tb_Agua_Mineral_Mina_Minerador a "
        "LEFT JOIN vw_consulta_total_investimento_agua t ON t.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ "
        "AND t.AnoBaseZev = a.AnoBaseZev AND t.IdAguaMineral = a.IdAguaMineral "
        "WHERE a.InvestimentoAnoBase IN ('S', 'N')"));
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
    c << consulta("AguaAgrupamento", QStringLiteral(
        "SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, a.DescAguaMineral, a.IdAguaMineral, k.DescMunicipio, a.IdMunicipio "
        "FROM tb_Agua_Mineral_Mina_Minerador a "
        "JOIN tb_Mina_VELM_Minerador v ON v.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ AND v.AnoBaseZev = a.AnoBaseZev "
        "AND v.IdAguaMineral = a.IdAguaMineral "
        "JOIN tb_Municipio k ON k.IdMunicipio = a.IdMunicipio "
        "GROUP BY 1, 2, 3, 4, 5, 6"));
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
    c << consulta("Agua_Mineral_Maquinas_Equipamentos", maquinas(QStringLiteral("a.DescAguaMineral"),
        QStringLiteral("tb_Agua_Mineral_Maquina_Equipamento"),
        QStringLiteral("tb_Agua_Mineral_Mina_Minerador a ON a.MineradorCPF_CNPJ = e.MineradorCPF_CNPJ "
                       "AND a.AnoBaseZev = e.AnoBaseZev AND a.IdAguaMineral = e.IdAguaMineral"),
        QStringLiteral("e.IdAguaMineral"),
        QStringLiteral("CASE WHEN e.AdquiridoNoAnoBase IS NULL THEN ' ' WHEN e.AdquiridoNoAnoBase = 0 THEN 'Não' "
                       "ELSE 'Sim' END")),
        "DescAguaMineral COLLATE PTBR, DescTipoMaquinaEquipamento COLLATE PTBR, CondicaoPropriedade, "
        "CondicaoPropriedade_f, Quantidade");
    // One row per complex and use with stored cost; the figures come as the grid shows them.
    c << consulta("CustoProducaoAguaGird", QStringLiteral(
        "SELECT DISTINCT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdAguaMineral, c.DescAguaMineral AS Usina, c.IdUsoDestinacao, "
        "c.DescUsoDestinacao AS \"Uso/Destinação da água\", "
        "FormataNumero(p.Total_Agua_Mineral_Movimentacao_Producao, '##,##0.#0') AS \"Produção ano base\", "
        "FormataNumero(t.SomaDeCusto, '##,##0.#0') AS \"Custo total\", "
        "FormataNumero(f.TotalMedio, '##,##0.#0') AS \"Custo médio\" "
        "FROM \"UsoAguaMineral(Custo)\" c "
        "LEFT JOIN vw_Agua_Mineral_Movimentacao_Producao p ON p.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ "
        "AND p.AnoBaseZev = c.AnoBaseZev AND p.IdAguaMineral = c.IdAguaMineral AND p.IdUsoDestinacao = c.IdUsoDestinacao "
        "LEFT JOIN vw_Agua_Mineral_Movimentacao_Producao_total t ON t.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ "
        "AND t.AnoBaseZev = c.AnoBaseZev AND t.IdAguaMineral = c.IdAguaMineral AND t.IdUsoDestinacao = c.IdUsoDestinacao "
        "LEFT JOIN vw_Agua_Mineral_Movimentacao_Producao_Final f ON f.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ "
        "AND f.AnoBaseZev = c.AnoBaseZev AND f.IdAguaMineral = c.IdAguaMineral AND f.IdUsoDestinacao = c.IdUsoDestinacao"),
        "Usina COLLATE PTBR");
    c << consulta("RecuperaInvestimentoAgua", QStringLiteral(
        "SELECT a.MineradorCPF_CNPJ, a.AnoBaseZev, a.IdAguaMineral, a.DescAguaMineral, a.ISO9000, a.ISO1400, "
        "CASE WHEN a.InvestimentoAnoBase = 'S' THEN 'Sim' ELSE 'Não' END AS vInvestimentoAnoBase, "
        "a.ComposCapitalNacional, a.ComposCapitalEstrangeiro, p.IdMina, p.IdProjeto, p.Nome, p.TipoProjeto, "
        "p.AnoInicialPrevisto, p.AnoFinalPrevisto, p.SituacaoAnoBase "
        "FROM tb_Agua_Mineral_Mina_Minerador a "
        "LEFT JOIN tb_Mina_Minerador_Projeto p ON p.MineradorCPF_CNPJ = a.MineradorCPF_CNPJ AND p.AnoBaseZev = a.AnoBaseZev "
        "AND p.IdAguaMineral = a.IdAguaMineral "
        "WHERE a.InvestimentoAnoBase IS NOT NULL"));

    // Groupings.
    c << consulta("Agrupamento_Maquinas_Insumos", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento, DescAgrupamento FROM tb_Agrupamento"));
    // Energy matrices and water balances with the base-year values of their balance items. The energy
    // columns keep the names under which the list binds them.
    const QString itemMatriz = QStringLiteral(
        "LEFT JOIN %1 %2 ON %2.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND %2.AnoBaseZev = m.AnoBaseZev "
        "AND %2.Matriz = m.Matriz AND %2.IdMatriz = m.IdMatriz ");
    c << consulta("MatrizEnergetica", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.Matriz, m.IdMatriz, m.DescMatriz, "
        "i6.BalancoAnoBase AS \"id6.BalancoAnoBase\", i7.BalancoAnoBase AS \"id7.BalancoAnoBase\", "
        "i8.BalancoAnoBase AS \"id8.BalancoAnoBase\" "
        "FROM tb_Matriz_Energetica_Hidrica m ")
        + itemMatriz.arg(QStringLiteral("id6"), QStringLiteral("i6")) + itemMatriz.arg(QStringLiteral("id7"), QStringLiteral("i7"))
        + itemMatriz.arg(QStringLiteral("id8"), QStringLiteral("i8")));
    QString hidricas;
    for (const char* item : {"01", "02", "03", "04", "05", "09"})
        hidricas += itemMatriz.arg(QStringLiteral("vw_matriz_hidirca_") + QLatin1String(item),
                                   QStringLiteral("h") + QLatin1String(item));
    c << consulta("MatrizHidrica", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.Matriz, m.IdMatriz, m.DescMatriz, h01.BalancoAnoBase AS Hidrica01, "
        "h02.BalancoAnoBase AS Hidrica02, h03.BalancoAnoBase AS Hidrica03, h04.BalancoAnoBase AS Hidrica04, "
        "h05.BalancoAnoBase AS Hidrica05, h09.BalancoAnoBase AS Hidrica09, m.Hidrica_Rio, m.Hidrica_BaciaHidrografica "
        "FROM tb_Matriz_Energetica_Hidrica m ")
        + hidricas + QStringLiteral("WHERE m.Matriz = 'H' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"));

    // Catalogues: no report key.
    c << consulta("Minerio", QStringLiteral("SELECT IdMinerio, DescMinerio, Inclusao, Unidade FROM tb_Minerio"), "", false);
    c << consulta("ProdBrutoComercializado", QStringLiteral(
        "SELECT DescProdutoBruto, IdProdutoBruto, Inclusao, Unidade FROM tb_Produto_Bruto_Comercializado"), "", false);
    c << consulta("UsoDestinacao", QStringLiteral(
        "SELECT Inclusao, IdUsoDestinacao, DescUsoDestinacao FROM tb_Uso_Destinacao"), "IdUsoDestinacao", false);
    c << consulta("Substancia", QStringLiteral(
        "SELECT DISTINCT s.IdSubstancia, s.DescSubstancia, s.UnidadeTeor, s.UnidadeContido, s.Simbolo, s.UnidadeReserva, "
        "s.UnidadeUsina FROM tb_Substancia s JOIN tb_Substancia_VELM_Minerador v ON v.IdSubstancia = s.IdSubstancia"),
        "", false);

    // Market distribution: each parent row (a unit, product or package, market, country, state and
    // register number) owns the municipality rows of the same key.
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
    c << consulta("MinaMercConsumidorDistribuicaoDetalhe", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdMina, d.IdMinerio, d.IdPais, d.IdUF, d.IdNumRegistro, d.IdMunicipio, "
        "m.DescMunicipio, d.ParticipPercentualAproximada "
        "FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio d JOIN tb_Municipio m ON m.IdMunicipio = d.IdMunicipio"));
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
    c << consulta("UsinaMercConsumidorDistribuicaoDetalhe", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.ProprietarioCPF_CNPJ, d.IdUsina, d.IdProdutoBeneficiado, d.IdPais, "
        "d.IdUF, d.IdNumRegistro, d.IdMunicipio, m.DescMunicipio, d.ParticipPercentualAproximada "
        "FROM tb_Usina_Distribuicao_Mercado_Consumidor_Municipio d JOIN tb_Municipio m ON m.IdMunicipio = d.IdMunicipio"));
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
    c << consulta("AguaMercConsumidorDistribuicaoDetalhe", QStringLiteral(
        "SELECT d.MineradorCPF_CNPJ, d.AnoBaseZev, d.IdAguaMineral, d.IdTipoEnvase, d.IdPais, d.IdUF, d.IdNumRegistro, "
        "d.IdMunicipio, m.DescMunicipio "
        "FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio d JOIN tb_Municipio m ON m.IdMunicipio = d.IdMunicipio "
        "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9"));
    return c;
}
// clang-format on

const QHash<QString, DefinicaoComando>& comandos()
{
    static const QHash<QString, DefinicaoComando> todos = [] {
        QHash<QString, DefinicaoComando> h;
        for (const DefinicaoComando& c : criaComandos())
            h.insert(c.nome.toLower(), c);
        return h;
    }();
    return todos;
}

QString aspas(const QString& nome)
{
    return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The statement of a command restricted by conditions on its result columns; the column names come from
// the command's own result, never from the caller's text.
bool montaSql(const ChaveRelatorio& chave, const DefinicaoComando& c, QList<CondicaoComando> condicoes, QString* sql,
              QVariantList* valores, QSqlError* erro, bool contagem)
{
    QSqlQuery colunas(Conexao());
    if (!colunas.exec(QStringLiteral("SELECT * FROM (%1) LIMIT 0").arg(c.selecao))) {
        *erro = colunas.lastError();
        return false;
    }
    const QSqlRecord registro = colunas.record();
    if (c.porRelatorio) {
        condicoes.prepend({QStringLiteral("AnoBaseZev"), chave.anoBase});
        condicoes.prepend({QStringLiteral("MineradorCPF_CNPJ"), chave.declarante});
    }
    QStringList filtros;
    for (const CondicaoComando& condicao : condicoes) {
        const int indice = registro.indexOf(condicao.coluna);
        if (indice < 0) {
            *erro =
                QSqlError(QString(), QStringLiteral("Coluna %1 não existe no comando %2").arg(condicao.coluna, c.nome),
                          QSqlError::StatementError);
            return false;
        }
        filtros << aspas(registro.fieldName(indice)) + QStringLiteral(" = ?");
        valores->append(condicao.valor);
    }
    *sql = contagem ? QStringLiteral("SELECT count(*) FROM (%1)").arg(c.selecao)
                    : QStringLiteral("SELECT * FROM (%1)").arg(c.selecao);
    if (!filtros.isEmpty())
        *sql += QStringLiteral(" WHERE ") + filtros.join(QStringLiteral(" AND "));
    if (!contagem && !c.ordem.isEmpty())
        *sql += QStringLiteral(" ORDER BY ") + c.ordem;
    return true;
}

QSqlQuery executa(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes,
                  bool contagem, QSqlError* erro)
{
    QSqlError local;
    QSqlError& e = erro ? *erro : local;
    e = QSqlError();
    QSqlQuery q(Conexao());
    const DefinicaoComando* c = ComandoDados(nome);
    if (!c) {
        e = QSqlError(QString(), QStringLiteral("Comando %1 não existe").arg(nome), QSqlError::StatementError);
        return q;
    }
    QString sql;
    QVariantList valores;
    if (!montaSql(chave, *c, condicoes, &sql, &valores, &e, contagem))
        return q;
    if (!q.prepare(sql)) {
        e = q.lastError();
        return q;
    }
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        e = q.lastError();
    return q;
}

ResultadoComando le(QSqlQuery q, const QSqlError& erro)
{
    ResultadoComando r;
    r.erro = erro;
    if (!r.ok())
        return r;
    const QSqlRecord registro = q.record();
    for (int i = 0; i < registro.count(); ++i)
        r.colunas << registro.fieldName(i);
    while (q.next())
        r.linhas << q.record();
    if (q.lastError().isValid())
        r.erro = q.lastError();
    return r;
}

} // namespace

const DefinicaoComando* ComandoDados(const QString& nome)
{
    const auto it = comandos().constFind(nome.toLower());
    return it == comandos().cend() ? nullptr : &it.value();
}

QStringList NomesComandos()
{
    QStringList nomes;
    for (const DefinicaoComando& c : comandos())
        nomes << c.nome;
    nomes.sort(Qt::CaseInsensitive);
    return nomes;
}

QSqlQuery ConsultaComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes,
                          QSqlError* erro)
{
    return executa(chave, nome, condicoes, false, erro);
}

ResultadoComando AbreComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes)
{
    QSqlError erro;
    QSqlQuery q = executa(chave, nome, condicoes, false, &erro);
    return le(std::move(q), erro);
}

qint64 ContaLinhasComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes,
                          QSqlError* erro)
{
    QSqlError local;
    QSqlQuery q = executa(chave, nome, condicoes, true, &local);
    if (erro)
        *erro = local;
    if (local.isValid() || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

ResultadoComando AbreFilhosComando(const ChaveRelatorio& chave, const QString& nomePai, const QSqlRecord& linhaPai)
{
    const DefinicaoComando* pai = ComandoDados(nomePai);
    if (!pai || pai->tipo != TipoComando::Hierarquico) {
        ResultadoComando r;
        r.erro = QSqlError(QString(), QStringLiteral("Comando %1 não é hierárquico").arg(nomePai),
                           QSqlError::StatementError);
        return r;
    }
    QList<CondicaoComando> condicoes;
    for (const QString& coluna : pai->relacao)
        condicoes << CondicaoComando{coluna, linhaPai.value(coluna)};
    return AbreComando(chave, pai->filho, condicoes);
}

} // namespace zev
