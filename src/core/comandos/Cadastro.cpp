/*
 * Adds the registration commands to the list c: reports, titles, people, the declarant and the
 * characterization of each title. It only builds SELECT texts, and nothing is queried here. A
 * report is identified by declarant and base year together, so joins between report tables match
 * both columns. Two commands, RSTbselecao and Substancia, pass false as the last argument because
 * their results carry no MineradorCPF_CNPJ and AnoBaseZev columns; the others return both.
 */
#include "core/comandos/Catalogo.h"

namespace zev::catalogo {

// clang-format off
void Cadastro(QList<DefinicaoComando>& c)
{
    // Titles and people of the report.
    c << consulta("VELMS", QStringLiteral(
        "SELECT %1 AS Processor, v.Numero, v.DOU, v.DataValidade, v.Area, v.AnoBaseZev, v.MineradorCPF_CNPJ, "
        "d.DescDiplomaLegal, d.Sigla, v.IdDiplomaLegal, v.VELM, v.AnoVELM "
        "FROM tb_VELM_Minerador v JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal").arg(processo("v")),
        "AnoVELM, VELM");
    // The aliases are the column names a reader of the result must use, such as "Caixa Postal" or
    // "e-mail"; the quotes are needed for the blank and the hyphen. Only the first telephone, fax
    // and mobile number are renamed, and the second and third keep their table names. A
    // representative whose municipality is not in the catalogue is not listed.
    c << consulta("RepresentanteVELM", QStringLiteral(
        "SELECT r.AnoBaseZev, r.MineradorCPF_CNPJ, r.RepresentanteVELMCPF AS \"CPF\", r.Nome, r.Endereco, r.Bairro, "
        "m.IdUF AS \"UF\", m.DescMunicipio AS \"Município\", r.CEP, r.CaixaPostal AS \"Caixa Postal\", "
        "r.HomePage AS \"Home Page\", r.Email AS \"e-mail\", r.TelefoneFixo1 AS \"Telefone\", r.TelefoneFixo2, "
        "r.TelefoneFixo3, r.TelefoneFax1 AS \"Fax\", r.TelefoneFax2, r.TelefoneFax3, r.TelefoneCelular1 AS \"Celular\", "
        "r.TelefoneCelular2, r.TelefoneCelular3, m.IdMunicipio "
        "FROM tb_Representante_VELM r JOIN tb_Municipio m ON m.IdMunicipio = r.IdMunicipio"));
    // The list of reports themselves, one line per declarant, name, base year and rectifier flag.
    // The key columns come out only as "CNPJ/CPF" and "Ano Base", and the sort order has to quote
    // the alias of the name in the same way. An empty ZevRetificador shows as 'Não', since a
    // comparison with NULL does not hold.
    c << consulta("RSTbselecao", QStringLiteral(
        "SELECT DISTINCT MineradorCPF_CNPJ AS \"CNPJ/CPF\", Nome AS \"Razão Social/Nome\", AnoBaseZev AS \"Ano Base\", "
        "CASE WHEN ZevRetificador <> 0 THEN 'Sim' ELSE 'Não' END AS \"Zev Retificador\" FROM tb_Minerador"),
        "\"Razão Social/Nome\" COLLATE PTBR", false);
    // tb_Minerador is joined only for the business group, yet a partner without that declarant row
    // is dropped. The country is a LEFT JOIN, so a partner with no IdPais stays listed with
    // DescPais empty.
    c << consulta("ComposicaoSocietaria", QStringLiteral(
        "SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdSocioAcionista, c.NomeSocioAcionista, c.OrigemCapitalNacional, "
        "c.ParticipacaoPercentual, c.OrigemCapitalEstrangeiro, c.IdPais, p.DescPais, m.IdGrupoEmpresarial "
        "FROM tb_Composicao_Societaria c "
        "JOIN tb_Minerador m ON m.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND m.AnoBaseZev = c.AnoBaseZev "
        "LEFT JOIN tb_Pais p ON p.IdPais = c.IdPais"));
    // The base year in the join is essential: matched by declarant alone, a company with reports
    // for 2004 and 2005 would show each director twice, once with the group of each year.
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
    // The single marker takes two columns, the name and then the id. The id comes from the address
    // itself: an address with IdMunicipio 999 missing from the catalogue shows 999 with an empty
    // name and state.
    c << consulta("PessoaFisica", declarante.arg(QStringLiteral("k.DescMunicipio, e.IdMunicipio")));
    // For the same address 999 both columns are empty here. The id also comes before the name, the
    // reverse of PessoaFisica, so the twelfth and thirteenth columns swap places and are better
    // read by name than by position.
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
    // One row per characterization (its key is the title's): listed by blocks in the order of that key.
    c << consulta("tb_CessaoArrendamento", QStringLiteral(
        "SELECT %1 AS VELM, "
        "CASE WHEN o.VELMArrendado <> 0 AND o.VELMCedido <> 0 THEN 'Cessão e Arrendamento' "
        "WHEN o.VELMArrendado <> 0 THEN 'Arrendamento' WHEN o.VELMCedido <> 0 THEN 'Cessão' ELSE '' END "
        "AS CondicaoTitularidade, o.MineradorCPF_CNPJ, o.AnoBaseZev, o.VELMArrendado, o.VELMCedido, "
        "o.VELM AS VELM_Ordem, o.AnoVELM AS AnoVELM_Ordem "
        "FROM tb_VELM_Minerador_Caracterizacao_Operacional o "
        "WHERE (o.VELMArrendado <> 0 OR o.VELMCedido <> 0) AND EXISTS (SELECT 1 FROM tb_VELM_Minerador_Cessao_Arrendamento a "
        "WHERE a.MineradorCPF_CNPJ = o.MineradorCPF_CNPJ AND a.AnoBaseZev = o.AnoBaseZev AND a.VELM = o.VELM "
        "AND a.AnoVELM = o.AnoVELM)").arg(processo("o")));
    // One row per stored link between report and substance, without DISTINCT: a substance linked
    // twice in a report comes twice, whereas the Substancia command below folds such repeats.
    c << consulta("rs_tbSubst_VELM_Minerador_Agua", QStringLiteral(
        "SELECT v.MineradorCPF_CNPJ, v.AnoBaseZev, s.DescSubstancia, s.DescPopularSubstancia "
        "FROM tb_Substancia_VELM_Minerador v JOIN tb_Substancia s ON s.IdSubstancia = v.IdSubstancia"));

    // Catalogue of the titles' substances: no report key.
    c << consulta("Substancia", QStringLiteral(
        "SELECT DISTINCT s.IdSubstancia, s.DescSubstancia, s.UnidadeTeor, s.UnidadeContido, s.Simbolo, s.UnidadeReserva, "
        "s.UnidadeUsina FROM tb_Substancia s JOIN tb_Substancia_VELM_Minerador v ON v.IdSubstancia = s.IdSubstancia"),
        "", false);
}
// clang-format on

} // namespace zev::catalogo
