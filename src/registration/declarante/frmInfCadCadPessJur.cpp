/*
 * Supplies the company variant of the declarant screen as a table of data, leaving the behaviour
 * to TelaDeclarante. The constructor fetches the profile from PerfilPessoaJuridica and passes it
 * to the base, and later screens get the same object. Inside the profile, the control table comes
 * first, and the tab order, grid, field roles, phones and checks then point back to it by name.
 * Those names are matched as text at run time, so each spelling has to agree exactly, including
 * upper and lower case.
 */
#include "registration/declarante/frmInfCadCadPessJur.h"

#include "core/Validacao.h"

namespace zev {

// Gives out the same read-only object on each call; no caller owns it or has to release it.
const PerfilDeclarante& PerfilPessoaJuridica()
{
    // Built on first use, not at program start, by a lambda that is invoked immediately. If
    // building it threw an exception, the object would count as not initialised and the next call
    // would try again.
    static const PerfilDeclarante perfil = [] {
        PerfilDeclarante p;
        p.nome = QStringLiteral("frmInfCadCadPessJur");
        p.legenda = QStringLiteral("Cadastro de Pessoa Jurídica - Dados Básicos");
        p.comando = QStringLiteral("PessoaJuridica");
        // Marks the company profile; the natural person's profile sets false.
        p.empresa = true;

        // Frame names, used both to create the frames and as the parent of the controls in them.
        // Child positions are relative to the frame: the box for Sigla begins at 7830 and is 1525
        // wide, so it ends at 9355, inside the frame's 9440. The two ItemLista calls for legal
        // nature and main activity show that the source may be a table name or a whole SELECT
        // statement; the latter is used to leave out the row with id 20.
        const char* const id = "fraDBIdentifPJ";
        const char* const end = "fraDBEnderecoPJ";
        const char* const tel = "fraDBTelefonePJ";
        // Contact texts of blanks are stored as Null, as is an address of blanks.
        const LeituraValor contato = LeituraValor::BrancosNulos;
        // clang-format off
        p.controles = {
            ItemMoldura(id, "Identificação", 30, 30, 9440, 1845),
            ItemRotulo("lblDBCNPJPJ", "CNPJ:", 60, 330, 1110, id),
            ComColuna(ItemMascara("mskDBCNPJPJ", "##.###.###/####-##", 1200, 270, 1815, id), "MineradorCPF_CNPJ"),
            ItemCaixa("Text1", 1200, 270, 1820, 0, id),
            ItemRotulo("lblDBRazaoSocialPJ", "Razão Social:", 3030, 300, 1035, id, 255),
            ComColuna(ItemCaixa("txtDBRazaoSocialPJ", 4110, 270, 5250, 80, id), "Nome"),
            ItemRotulo("lblDBNomeFantasiaPJ", "Nome Fantasia:", 60, 720, 1110, id),
            ComColuna(ItemCaixa("txtDBNomeFantasiaPJ", 1200, 660, 6165, 80, id),
                      "NomeFantasia", LeituraValor::VazioNulo),
            ItemRotulo("lblDBSiglaPJ", "Sigla:", 7380, 720, 450, id),
            ComColuna(ItemCaixa("txtDBSiglaPJ", 7830, 660, 1525, 20, id), "Sigla", LeituraValor::VazioNulo),
            ItemRotulo("lblDBNatJurPJ", "Nat. Jurídica:", 60, 1110, 1110, id),
            ComColuna(ItemLista("cmbDBNatJurPJ", "Tb_Natureza_Juridica", "descNaturezaJuridica",
                                "idNaturezaJuridica", 1200, 1050, 8160, id),
                      "IdNaturezaJuridica"),
            ItemRotulo("lblDBAtivPrincipalPJ", "Ativ. Principal:", 60, 1485, 1110, id),
            ComColuna(ItemLista("cmbDBAtivPrincipalPJ",
                                "SELECT * FROM tb_Atividade_Economica_Principal "
                                "WHERE IdAtividadeEconomicaPrincipal <> 20",
                                "descAtividadeEconomicaPrincipal", "idAtividadeEconomicaPrincipal",
                                1200, 1425, 8160, id),
                      "IdAtividadeEconomicaPrincipal"),

            ItemMoldura(end, "Endereço da sede", 30, 1900, 9440, 1755),
            ItemRotulo("lblDBEnderecoPJ", "Endereço:", 60, 270, 1110, end),
            ComColuna(ItemCaixa("txtDBEnderecoPJ", 1200, 210, 8145, 80, end), "Endereco", LeituraValor::BrancosNulos),
            ItemRotulo("lblDBBairroPJ", "Bairro:", 60, 630, 1110, end),
            ComColuna(ItemCaixa("txtDBBairroPJ", 1200, 570, 2355, 50, end), "Bairro", contato),
            ItemRotulo("lblDBUFPJ", "UF:", 3660, 630, 495, end),
            ComColuna(ItemLista("cmbDBUFPJ", "Tb_UF", "IdUF", "", 4200, 570, 765, end),
                      "IdUF", LeituraValor::Valor, "Text"),
            ItemRotulo("lblDBMunicipioPJ", "Município:", 5040, 630, 915, end),
            ComColuna(ItemLista("cmbDBMunicipioPJ", "Tb_Municipio", "DescMunicipio", "IdMunicipio",
                                6000, 570, 3360, end),
                      "IdMunicipio"),
            ItemRotulo("lblDBCepPJ", "CEP:", 60, 1020, 1110, end),
            ComColuna(ItemMascara("mskDBCepPJ", "#####-###", 1200, 960, 1035, end), "CEP", contato),
            ItemRotulo("lblDBCaixaPostalPJ", "Caixa Postal:", 4890, 1020, 1065, end),
            ComColuna(ItemCaixa("txtDBCaixaPostalPJ", 6000, 960, 3360, 25, end), "CaixaPostal", contato),
            ItemRotulo("lblDBEndInternetPJ", "Home Page:", 60, 1380, 1110, end),
            ComColuna(ItemCaixa("txtDBEndInternetPJ", 1200, 1320, 3105, 80, end), "HomePage", contato),
            ItemRotulo("lblDBEMailPJ", "e-mail:", 4380, 1380, 615, end),
            ComColuna(ItemCaixa("txtDBEMailPJ", 5040, 1320, 4320, 80, end), "Email", contato),

            ItemMoldura(tel, "Telefones (DDD e Número)", 30, 3700, 9440, 645),
            ItemSeletor("cmbDBFixoPJ", "Fixo|Fixo 1|Fixo 2", 240, 210, 945, tel),
            ComColuna(ItemCaixa("txtDBFixoPJ_0", 1200, 210, 1605, 17, tel), "TelefoneFixo1", contato),
            ComColuna(ItemCaixa("txtDBFixoPJ_1", 1200, 210, 1665, 17, tel), "TelefoneFixo2", contato),
            ComColuna(ItemCaixa("txtDBFixoPJ_2", 1200, 210, 1665, 17, tel), "TelefoneFixo3", contato),
            ItemSeletor("CmbdbFaxPJ", "Fax|Fax 1|Fax 2", 3480, 210, 945, tel),
            ComColuna(ItemCaixa("txtDBFaxPJ_0", 4440, 210, 1665, 17, tel), "TelefoneFax1", contato),
            ComColuna(ItemCaixa("txtDBFaxPJ_1", 4440, 210, 1665, 17, tel), "TelefoneFax2", contato),
            ComColuna(ItemCaixa("txtDBFaxPJ_2", 4440, 210, 1665, 17, tel), "TelefoneFax3", contato),

            ItemGrade("DataGridPessoaJuridica", 30, 4920, 9435, 1815),
        };
        // clang-format on
        p.rotulosAEsquerda = {QStringLiteral("lblDBSiglaPJ")};
        // Covers the inputs, the grid and the toolbar, 24 names in all. Text1 is not among them,
        // although it lies at the same place as the CNPJ box. The phone boxes come before their
        // selectors, which close the list.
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
            QStringLiteral("ToolbarPessoaJuridica"),
            QStringLiteral("cmbDBFixoPJ"),
            QStringLiteral("CmbdbFaxPJ"),
        };
        // The toolbar has no entry in p.controles and is placed by these values. The phone frame
        // ends at 3700 + 645 = 4345 and the grid begins at 4920, so a top of 4455 puts the toolbar
        // between them. Moving either neighbour means checking this number again.
        p.barra = QStringLiteral("ToolbarPessoaJuridica");
        p.barraLeft = 7680;
        p.barraTop = 4455;
        p.grade = QStringLiteral("DataGridPessoaJuridica");
        // The names on the left are data columns, which must be present in the rows shown.
        // DescMunicipio is needed here in addition to the IdMunicipio that the list control is
        // bound to. The ten widths total 15150 against a grid width of 9435, so the columns do not
        // all fit at once.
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

        // An alias of p.campos, so each assignment changes the profile directly. The base class
        // can then address a field by its role while the control keeps its own name; the role
        // nome, for example, is txtDBRazaoSocialPJ here and txtDBNomePF for a natural person.
        CamposDeclarante& c = p.campos;
        c.id = QStringLiteral("mskDBCNPJPJ");
        // Text1 starts at 1200, 270 like the CNPJ mask and is 5 units wider, 1820 against 1815, so
        // it covers the same spot. It has no data column, unlike the mask. The natural person's
        // profile does not set this role.
        c.idFixo = QStringLiteral("Text1");
        c.nome = QStringLiteral("txtDBRazaoSocialPJ");
        c.naturezaJuridica = QStringLiteral("cmbDBNatJurPJ");
        c.atividadePrincipal = QStringLiteral("cmbDBAtivPrincipalPJ");
        c.endereco = QStringLiteral("txtDBEnderecoPJ");
        c.uf = QStringLiteral("cmbDBUFPJ");
        c.municipio = QStringLiteral("cmbDBMunicipioPJ");
        c.cep = QStringLiteral("mskDBCepPJ");
        c.caixaPostal = QStringLiteral("txtDBCaixaPostalPJ");
        c.homePage = QStringLiteral("txtDBEndInternetPJ");
        c.email = QStringLiteral("txtDBEMailPJ");
        // Lists the six controls of the identification frame that are bound to a column, so a new
        // bound field in that frame needs a decision about this list too. The trade name and Sigla
        // are written as literals because no role is set for them above; the others reuse c and
        // need its assignments to come first.
        p.identidade = {c.id,
                        c.nome,
                        QStringLiteral("txtDBNomeFantasiaPJ"),
                        QStringLiteral("txtDBSiglaPJ"),
                        c.naturezaJuridica,
                        c.atividadePrincipal};
        // The second value is a stem: the table holds txtDBFaxPJ_0 to txtDBFaxPJ_2, and no control
        // is called just txtDBFaxPJ. The number of captions in the selector matches the three
        // boxes. There is no mobile entry, and the table has no mobile controls either. CmbdbFaxPJ
        // is spelled with this unusual capital in the table and the tab order as well.
        p.telefones = {
            {QStringLiteral("cmbDBFixoPJ"), QStringLiteral("txtDBFixoPJ")},
            {QStringLiteral("CmbdbFaxPJ"), QStringLiteral("txtDBFaxPJ")},
        };

        // One text serves both the rule for an invalid CNPJ and the profile's general message. In
        // the rules below, the field names are read from c, so the list cannot move above those
        // assignments. For both CNPJ and CEP the check for missing digits stands before the one on
        // the number itself. The seventh value, a CriticaDeclarante case, goes with the kind
        // Especial only.
        const QString cnpjInvalido = QStringLiteral("CNPJ Inválido.");
        // clang-format off
        p.regras = {
            {RegraCritica::SemDigito, c.id, {}, true, true},
            {RegraCritica::Especial, c.id, cnpjInvalido, false, false, true, CriticaDeclarante::IdInvalido},
            {RegraCritica::TextoVazio, c.nome, {}, true, true},
            {RegraCritica::SemEscolha, c.naturezaJuridica},
            {RegraCritica::SemEscolha, c.atividadePrincipal, {}, true, true},
            {RegraCritica::Especial, c.endereco, {}, true, false, false, CriticaDeclarante::EnderecoECaixaVazios},
            {RegraCritica::SemEscolha, c.uf},
            {RegraCritica::SemEscolha, c.municipio},
            {RegraCritica::SemDigito, c.cep},
            {RegraCritica::Especial, c.cep, QStringLiteral("CEP incompleto."), true, false, false,
             CriticaDeclarante::CepIncompleto},
        };
        // clang-format on
        p.validaId = &ValidaCNPJ;
        p.mensagemIdInvalido = cnpjInvalido;
        // The mask ##.###.###/####-## has 14 places and 4 punctuation marks, which gives the 18
        // characters of a company's report id. The natural person's profile sets true here.
        p.idSoDigitos = false;

        p.mensagemUnicoEndereco = QStringLiteral("O Campo Endereço deve conter pelo menos 01 Registro!");
        // The message above and this switch concern the address records. This switch and the five
        // below are each the reverse of the natural person's values, so the two screens take
        // different paths wherever the base class consults them.
        p.recusaSemEndereco = true;
        p.repoeTelefonesAoIncluir = false;
        p.enderecoExistenteFocaEndereco = true;
        p.alteracaoVoltaAoEndereco = true;
        p.pesquisaPessoaAoGravarSede = false;
        p.habilitaExcluirComEnderecos = true;
        return p;
    }();
    // The reference stays valid after the return because perfil is static; an ordinary local would
    // be gone by then.
    return perfil;
}

// Passes the shared profile and the parent straight to the base. The function call is safe at this
// point because it uses no member of the form, which is not yet constructed.
frmInfCadCadPessJur::frmInfCadCadPessJur(QWidget* parent) : TelaDeclarante(PerfilPessoaJuridica(), parent) {}

} // namespace zev
