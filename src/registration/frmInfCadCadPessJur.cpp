/*
 * Describes the company registration form in one profile object and starts TelaDeclarante with it.
 * The profile is assembled once in a fixed sequence: controls and layout, then the roles that name
 * those controls, then the lists and checks that read the roles, and last the switches. Later
 * parts copy names out of earlier ones, so the sequence matters. Controls carry no data columns in
 * this table, and the form adds no behaviour of its own.
 */
#include "registration/frmInfCadCadPessJur.h"

#include "core/Validacao.h"

namespace zev {

// The first call pays for building the profile and later ones just return it. Because each form of
// this class shares it, it is handed out as const.
const PerfilDeclarante& PerfilPessoaJuridica()
{
    // The static holds the lambda's result, not the lambda, since the parentheses after the body
    // call it at once. The type is written out so that perfil is the finished PerfilDeclarante.
    static const PerfilDeclarante perfil = [] {
        PerfilDeclarante p;
        p.nome = QStringLiteral("frmInfCadCadPessJur");
        p.legenda = QStringLiteral("Cadastro de Pessoa Jurídica - Dados Básicos");
        p.comando = QStringLiteral("PessoaJuridica");
        p.empresa = true;

        // Short names for the frames, repeated as the parent of the controls they contain. A
        // typing error in a variable name stops the compiler, while one in a repeated literal
        // would not.
        const char* const id = "fraDBIdentifPJ";
        const char* const end = "fraDBEnderecoPJ";
        const char* const tel = "fraDBTelefonePJ";
        // Frames are placed on the form, and their controls relative to them. The frames follow
        // one another without overlap: the first ends at 30 + 1845 = 1875 and the next starts at
        // 1900, ends at 3655, and is followed by the phone frame at 3700. The three boxes of each
        // phone kind are stacked on the same spot, so only one of them can be in view at a time.
        // The activity list takes a SELECT that skips id 20, where the other lists give a table
        // name.
        p.controles = {
            ItemMoldura(id, "Identificação", 30, 30, 9440, 1845),
            ItemRotulo("lblDBCNPJPJ", "CNPJ:", 60, 330, 1110, id),
            ItemMascara("mskDBCNPJPJ", "##.###.###/####-##", 1200, 270, 1815, id),
            ItemCaixa("Text1", 1200, 270, 1820, 0, id),
            ItemRotulo("lblDBRazaoSocialPJ", "Razão Social:", 3030, 300, 1035, id, 255),
            ItemCaixa("txtDBRazaoSocialPJ", 4110, 270, 5250, 80, id),
            ItemRotulo("lblDBNomeFantasiaPJ", "Nome Fantasia:", 60, 720, 1110, id),
            ItemCaixa("txtDBNomeFantasiaPJ", 1200, 660, 6165, 80, id),
            ItemRotulo("lblDBSiglaPJ", "Sigla:", 7380, 720, 450, id),
            ItemCaixa("txtDBSiglaPJ", 7830, 660, 1525, 20, id),
            ItemRotulo("lblDBNatJurPJ", "Nat. Jurídica:", 60, 1110, 1110, id),
            ItemLista("cmbDBNatJurPJ", "Tb_Natureza_Juridica", "descNaturezaJuridica", "idNaturezaJuridica", 1200, 1050,
                      8160, id),
            ItemRotulo("lblDBAtivPrincipalPJ", "Ativ. Principal:", 60, 1485, 1110, id),
            ItemLista("cmbDBAtivPrincipalPJ",
                      "SELECT * FROM tb_Atividade_Economica_Principal WHERE IdAtividadeEconomicaPrincipal <> 20",
                      "descAtividadeEconomicaPrincipal", "idAtividadeEconomicaPrincipal", 1200, 1425, 8160, id),

            ItemMoldura(end, "Endereço da sede", 30, 1900, 9440, 1755),
            ItemRotulo("lblDBEnderecoPJ", "Endereço:", 60, 270, 1110, end),
            ItemCaixa("txtDBEnderecoPJ", 1200, 210, 8145, 80, end),
            ItemRotulo("lblDBBairroPJ", "Bairro:", 60, 630, 1110, end),
            ItemCaixa("txtDBBairroPJ", 1200, 570, 2355, 50, end),
            ItemRotulo("lblDBUFPJ", "UF:", 3660, 630, 495, end),
            ItemLista("cmbDBUFPJ", "Tb_UF", "IdUF", "", 4200, 570, 765, end),
            ItemRotulo("lblDBMunicipioPJ", "Município:", 5040, 630, 915, end),
            ItemLista("cmbDBMunicipioPJ", "Tb_Municipio", "DescMunicipio", "IdMunicipio", 6000, 570, 3360, end),
            ItemRotulo("lblDBCepPJ", "CEP:", 60, 1020, 1110, end),
            ItemMascara("mskDBCepPJ", "#####-###", 1200, 960, 1035, end),
            ItemRotulo("lblDBCaixaPostalPJ", "Caixa Postal:", 4890, 1020, 1065, end),
            ItemCaixa("txtDBCaixaPostalPJ", 6000, 960, 3360, 25, end),
            ItemRotulo("lblDBEndInternetPJ", "Home Page:", 60, 1380, 1110, end),
            ItemCaixa("txtDBEndInternetPJ", 1200, 1320, 3105, 80, end),
            ItemRotulo("lblDBEMailPJ", "e-mail:", 4380, 1380, 615, end),
            ItemCaixa("txtDBEMailPJ", 5040, 1320, 4320, 80, end),

            ItemMoldura(tel, "Telefones (DDD e Número)", 30, 3700, 9440, 645),
            ItemSeletor("cmbDBFixoPJ", "Fixo|Fixo 1|Fixo 2", 240, 210, 945, tel),
            ItemCaixa("txtDBFixoPJ_0", 1200, 210, 1605, 17, tel),
            ItemCaixa("txtDBFixoPJ_1", 1200, 210, 1665, 17, tel),
            ItemCaixa("txtDBFixoPJ_2", 1200, 210, 1665, 17, tel),
            ItemSeletor("CmbdbFaxPJ", "Fax|Fax 1|Fax 2", 3480, 210, 945, tel),
            ItemCaixa("txtDBFaxPJ_0", 4440, 210, 1665, 17, tel),
            ItemCaixa("txtDBFaxPJ_1", 4440, 210, 1665, 17, tel),
            ItemCaixa("txtDBFaxPJ_2", 4440, 210, 1665, 17, tel),

            ItemGrade("DataGridPessoaJuridica", 30, 4920, 9435, 1845),
        };
        // This label ends exactly where its box begins, 7380 + 450 = 7830, so there is no spare
        // room between them.
        p.rotulosAEsquerda = {QStringLiteral("lblDBSiglaPJ")};
        // Each name here must also exist in p.controles. The 23 entries are the typed fields,
        // lists, phone boxes, grid and selectors; Text1, the labels, the frames and the toolbar do
        // not appear.
        p.ordemTabulacao = {
            QStringLiteral("mskDBCNPJPJ"),
            QStringLiteral("txtDBRazaoSocialPJ"),
            QStringLiteral("txtDBNomeFantasiaPJ"),
            QStringLiteral("txtDBSiglaPJ"),
            QStringLiteral("cmbDBNatJurPJ"),
            QStringLiteral("cmbDBAtivPrincipalPJ"),
            QStringLiteral("txtDBEnderecoPJ"),
            QStringLiteral("txtDBBairroPJ"),
            QStringLiteral("cmbDBUFPJ"),
            QStringLiteral("cmbDBMunicipioPJ"),
            QStringLiteral("mskDBCepPJ"),
            QStringLiteral("txtDBCaixaPostalPJ"),
            QStringLiteral("txtDBEndInternetPJ"),
            QStringLiteral("txtDBEMailPJ"),
            QStringLiteral("txtDBFixoPJ_0"),
            QStringLiteral("txtDBFaxPJ_0"),
            QStringLiteral("txtDBFixoPJ_1"),
            QStringLiteral("txtDBFaxPJ_1"),
            QStringLiteral("txtDBFaxPJ_2"),
            QStringLiteral("txtDBFixoPJ_2"),
            QStringLiteral("DataGridPessoaJuridica"),
            QStringLiteral("cmbDBFixoPJ"),
            QStringLiteral("CmbdbFaxPJ"),
        };
        // The toolbar is described only here. With the phone frame ending at 4345 and the grid
        // starting at 4920, its top of 4560 lies in the free strip between the two.
        p.barra = QStringLiteral("ToolbarPessoaJuridica");
        p.barraLeft = 7680;
        p.barraTop = 4560;
        // Must repeat the name given to ItemGrade in the control table, as this is what ties the
        // columns below to that control.
        p.grade = QStringLiteral("DataGridPessoaJuridica");
        // A row is data column, heading, width. Headings can be changed freely, but the first
        // value has to match the data. Of the phone columns only number 1 of each kind is listed.
        // The widths sum to 15150, while the grid is 9435 wide.
        p.colunasGrade = {
            {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 2115},
            {QStringLiteral("Bairro"), QStringLiteral("Bairro"), 1515},
            {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 1920},
            {QStringLiteral("IdUF"), QStringLiteral("UF"), 510},
            {QStringLiteral("CEP"), QStringLiteral("CEP"), 1515},
            {QStringLiteral("CaixaPostal"), QStringLiteral("Caixa Postal"), 1515},
            {QStringLiteral("HomePage"), QStringLiteral("Home Page"), 1515},
            {QStringLiteral("Email"), QStringLiteral("e-mail"), 1515},
            {QStringLiteral("TelefoneFixo1"), QStringLiteral("Telefone Fixo"), 1515},
            {QStringLiteral("TelefoneFax1"), QStringLiteral("Telefone Fax"), 1515},
        };

        // Writes through to p.campos. The roles set here feed p.identidade and p.regras below, and
        // a role used there before it is assigned would hand over an empty name without any error.
        CamposDeclarante& c = p.campos;
        c.id = QStringLiteral("mskDBCNPJPJ");
        // Occupies the same corner as the CNPJ mask, 1200 and 270, with nearly the same width. It
        // is kept out of the tab order, the identity list and the rules, which all use the mask
        // instead.
        c.idFixo = QStringLiteral("Text1");
        c.nome = QStringLiteral("txtDBRazaoSocialPJ");
        c.nomeFantasia = QStringLiteral("txtDBNomeFantasiaPJ");
        c.sigla = QStringLiteral("txtDBSiglaPJ");
        c.naturezaJuridica = QStringLiteral("cmbDBNatJurPJ");
        c.atividadePrincipal = QStringLiteral("cmbDBAtivPrincipalPJ");
        c.endereco = QStringLiteral("txtDBEnderecoPJ");
        c.bairro = QStringLiteral("txtDBBairroPJ");
        c.uf = QStringLiteral("cmbDBUFPJ");
        c.municipio = QStringLiteral("cmbDBMunicipioPJ");
        c.cep = QStringLiteral("mskDBCepPJ");
        c.caixaPostal = QStringLiteral("txtDBCaixaPostalPJ");
        c.homePage = QStringLiteral("txtDBEndInternetPJ");
        c.email = QStringLiteral("txtDBEMailPJ");
        // The six inputs of the identification frame apart from Text1, all taken from the roles
        // above. The address and phone fields are deliberately absent from this list, being named
        // through their own roles and p.telefones.
        p.identidade = {c.id, c.nome, c.nomeFantasia, c.sigla, c.naturezaJuridica, c.atividadePrincipal};
        // Each entry joins a selector, the stem of its boxes and the phone kind. A stem such as
        // txtDBFixoPJ is completed by _0, _1 or _2 to give a real control name. The order of the
        // entries has no part in telling the kinds apart, since the third value states it.
        p.telefones = {
            {QStringLiteral("cmbDBFixoPJ"), QStringLiteral("txtDBFixoPJ"), TelefonesDeclarante::Fixo},
            {QStringLiteral("CmbdbFaxPJ"), QStringLiteral("txtDBFaxPJ"), TelefonesDeclarante::Fax},
        };

        // Shared by the IdInvalido rule and mensagemIdInvalido, so a change of wording reaches
        // both. In the rules that follow, the CNPJ and the CEP each appear twice, first for an
        // empty field and then for an unacceptable number. An entry with only a kind and a field,
        // such as the one for c.uf, takes the defaults for its text and flags.
        const QString cnpjInvalido = QStringLiteral("CNPJ Inválido.");
        p.regras = {
            {RegraCritica::IdVazio, c.id, {}, true, true},
            {RegraCritica::IdInvalido, c.id, cnpjInvalido, false, false, true},
            {RegraCritica::TextoVazio, c.nome, {}, true, true},
            {RegraCritica::SemEscolha, c.naturezaJuridica},
            {RegraCritica::SemEscolha, c.atividadePrincipal, {}, true, true},
            {RegraCritica::EnderecoECaixaVazios, c.endereco},
            {RegraCritica::SemEscolha, c.uf},
            {RegraCritica::SemEscolha, c.municipio},
            {RegraCritica::CepVazio, c.cep},
            {RegraCritica::CepIncompleto, c.cep, QStringLiteral("CEP incompleto.")},
        };
        // Stores the address of a free function, so the profile stays plain data while the check
        // differs by kind of declarant. A replacement must have the same signature.
        p.validaId = &ValidaCNPJ;
        p.mensagemIdInvalido = cnpjInvalido;
        p.idSoDigitos = false;

        p.mensagemUnicoEndereco = QStringLiteral("O Campo Endereço deve conter pelo menos 01 Registro!");
        p.recusaSemEndereco = true;
        // Applies to the profile as a whole, as the control entries in this table say nothing
        // about how blanks are read.
        p.brancosSaoVazios = true;
        p.repoeTelefonesAoIncluir = false;
        p.enderecoExistenteFocaEndereco = true;
        p.alteracaoVoltaAoEndereco = true;
        p.pesquisaPessoaAoGravarSede = false;
        p.habilitaExcluirComEnderecos = true;
        return p;
    }();
    return perfil;
}

// The base receives a reference to a static object, so it is valid for the whole life of the form
// whether the base keeps the reference or makes a copy.
frmInfCadCadPessJur::frmInfCadCadPessJur(QWidget* parent) : TelaDeclarante(PerfilPessoaJuridica(), parent) {}

} // namespace zev
