#include "core/ComandosDados.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"

#include <QHash>

namespace zev {

namespace {

// A title (process) as the screens show it: 123.456/2005.
QString processo(const QString& t)
{
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, -3) || '/' || %1.AnoVELM").arg(t);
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

    // Groupings.
    c << consulta("Agrupamento_Maquinas_Insumos", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento, DescAgrupamento FROM tb_Agrupamento"));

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

QString aspas(const QString& nome) { return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// The statement of a command restricted by conditions on its result columns; the column names come from
// the command's own result, never from the caller's text.
bool montaSql(const DefinicaoComando& c, QList<CondicaoComando> condicoes, QString* sql, QVariantList* valores,
              QSqlError* erro, bool contagem)
{
    QSqlQuery colunas(Conexao());
    if (!colunas.exec(QStringLiteral("SELECT * FROM (%1) LIMIT 0").arg(c.selecao))) {
        *erro = colunas.lastError();
        return false;
    }
    const QSqlRecord registro = colunas.record();
    if (c.porRelatorio) {
        condicoes.prepend({QStringLiteral("AnoBaseZev"), g.gstrAnoBaseZEV});
        condicoes.prepend({QStringLiteral("MineradorCPF_CNPJ"), g.gstrMineradorCPF_CNPJ});
    }
    QStringList filtros;
    for (const CondicaoComando& condicao : condicoes) {
        const int indice = registro.indexOf(condicao.coluna);
        if (indice < 0) {
            *erro = QSqlError(QString(), QStringLiteral("Coluna %1 não existe no comando %2").arg(condicao.coluna, c.nome),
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

QSqlQuery executa(const QString& nome, const QList<CondicaoComando>& condicoes, bool contagem, QSqlError* erro)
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
    if (!montaSql(*c, condicoes, &sql, &valores, &e, contagem))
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

QSqlQuery ConsultaComando(const QString& nome, const QList<CondicaoComando>& condicoes, QSqlError* erro)
{
    return executa(nome, condicoes, false, erro);
}

ResultadoComando AbreComando(const QString& nome, const QList<CondicaoComando>& condicoes)
{
    QSqlError erro;
    QSqlQuery q = executa(nome, condicoes, false, &erro);
    return le(std::move(q), erro);
}

qint64 ContaLinhasComando(const QString& nome, const QList<CondicaoComando>& condicoes, QSqlError* erro)
{
    QSqlError local;
    QSqlQuery q = executa(nome, condicoes, true, &local);
    if (erro)
        *erro = local;
    if (local.isValid() || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

ResultadoComando AbreFilhosComando(const QString& nomePai, const QSqlRecord& linhaPai)
{
    const DefinicaoComando* pai = ComandoDados(nomePai);
    if (!pai || pai->tipo != TipoComando::Hierarquico) {
        ResultadoComando r;
        r.erro = QSqlError(QString(), QStringLiteral("Comando %1 não é hierárquico").arg(nomePai), QSqlError::StatementError);
        return r;
    }
    QList<CondicaoComando> condicoes;
    for (const QString& coluna : pai->relacao)
        condicoes << CondicaoComando{coluna, linhaPai.value(coluna)};
    return AbreComando(pai->filho, condicoes);
}

} // namespace zev
