/*
 * Builds the fixed description of the natural person's registration screen and hands it to the
 * shared TelaDeclarante base. The form's constructor asks PerfilPessoaFisica for the profile,
 * which is put together on the first call and reused afterwards. The profile holds data only:
 * controls with their columns, tab order, grid, field roles, checks and behaviour switches. Its
 * parts refer to one another by control name as plain text, so the compiler does not notice a name
 * changed in one list but not in the others.
 */
#include "registration/declarante/frmInfCadCadPessFis.h"

#include "core/Validacao.h"

namespace zev {

// Returns a reference to one shared object that lives until the program ends, so callers may keep
// the reference. It is const, so a screen cannot change the profile for the next one.
const PerfilDeclarante& PerfilPessoaFisica()
{
    // The lambda is called on the spot by the closing parentheses, which lets a const object be
    // filled by ordinary assignments. The language runs this initialisation once, even if two
    // threads arrive together.
    static const PerfilDeclarante perfil = [] {
        PerfilDeclarante p;
        p.nome = QStringLiteral("frmInfCadCadPessFis");
        p.legenda = QStringLiteral("Cadastro de Pessoa Fisica - Dados Básicos");
        p.comando = QStringLiteral("PessoaFisica");
        p.empresa = false;

        // These three frame names are passed as the last frame argument of each control that sits
        // inside a frame. Positions of such controls count from the frame's corner: the address
        // box starts at 960 and is 8355 wide, ending at 9315 within the 9440 of its frame. The
        // frames themselves and the grid have no parent and stack downwards: 30 + 705 = 735, then
        // 750 + 1995 = 2745, then 2760 + 735 = 3495.
        const char* const id = "frmDBIdentifPF";
        const char* const end = "fraDBEndPF";
        const char* const tel = "fraDBTelefonePF";
        // Contact texts left empty are stored as Null; blanks are kept. An address of blanks is no address.
        const LeituraValor contato = LeituraValor::VazioNulo;
        // clang-format off
        p.controles = {
            ItemMoldura(id, "Identificação", 30, 30, 9440, 705),
            ItemRotulo("lblDBCPFPF", "CPF:", 570, 330, 390, id),
            ComColuna(ItemMascara("mskDBCPFPF", "###.###.###-##", 960, 270, 1425, id), "MineradorCPF_CNPJ"),
            ItemRotulo("lblDBNomePF", "Nome:", 2460, 300, 540, id, 255),
            ComColuna(ItemCaixa("txtDBNomePF", 3000, 270, 6315, 80, id), "Nome"),

            ItemMoldura(end, "Endereço para correspondência", 30, 750, 9440, 1995),
            ItemRotulo("lblDBEnderecoPF", "Endereço:", 60, 360, 870, end),
            ComColuna(ItemCaixa("txtDBEnderecoPF", 960, 300, 8355, 80, end), "Endereco", LeituraValor::BrancosNulos),
            ItemRotulo("lblDBBairroPF", "Bairro:", 60, 765, 870, end),
            ComColuna(ItemCaixa("txtDBBairroPF", 960, 705, 2355, 50, end), "Bairro", contato),
            ItemRotulo("lblDBUFPF", "UF:", 3480, 765, 330, end),
            ComColuna(ItemLista("cmbDBUFPF", "Tb_UF", "idUF", "", 3840, 705, 825, end),
                      "IdUF", LeituraValor::Valor, "Text"),
            ItemRotulo("lblDBMunicipioPF", "Município:", 4770, 765, 915, end),
            ComColuna(ItemLista("cmbDBMunicipioPF", "Tb_Municipio", "descMunicipio", "idMunicipio",
                                5730, 705, 3585, end),
                      "IdMunicipio"),
            ItemRotulo("lblDBCepPF", "CEP:", 60, 1185, 870, end),
            ComColuna(ItemMascara("mskDBCepPF", "#####-###", 960, 1125, 1275, end), "CEP", contato),
            ItemRotulo("lblDBCaixaPostalPF", "Caixa Postal:", 4620, 1185, 1065, end),
            ComColuna(ItemCaixa("txtDBCaixaPostalPF", 5730, 1125, 3585, 25, end), "CaixaPostal", contato),
            ItemRotulo("lblDBEndInternetPF", "Home Page:", 60, 1605, 870, end),
            ComColuna(ItemCaixa("txtDBEndInternetPF", 960, 1545, 3795, 80, end), "HomePage", contato),
            ItemRotulo("lblDBEMailPF", "e-mail:", 4770, 1605, 915, end),
            ComColuna(ItemCaixa("txtDBEMailPF", 5730, 1545, 3585, 80, end), "Email", contato),

            ItemMoldura(tel, "Telefones (DDD e Número)", 30, 2760, 9440, 735),
            ItemSeletor("cmbDBFixoPF", "Fixo|Fixo 1|Fixo 2", 90, 270, 945, tel),
            ComColuna(ItemCaixa("txtDBFixoPF_0", 1050, 270, 1605, 17, tel), "TelefoneFixo1", contato),
            ComColuna(ItemCaixa("txtDBFixoPF_1", 1050, 270, 1605, 17, tel), "TelefoneFixo2", contato),
            ComColuna(ItemCaixa("txtDBFixoPF_2", 1050, 270, 1605, 17, tel), "TelefoneFixo3", contato),
            ItemSeletor("cmbDBFaxPF", "Fax|Fax 1|Fax 2", 3300, 270, 945, tel),
            ComColuna(ItemCaixa("txtDBFaxPF_0", 4260, 270, 1665, 17, tel), "TelefoneFax1", contato),
            ComColuna(ItemCaixa("txtDBFaxPF_1", 4260, 270, 1665, 17, tel), "TelefoneFax2", contato),
            ComColuna(ItemCaixa("txtDBFaxPF_2", 4260, 270, 1665, 17, tel), "TelefoneFax3", contato),
            ItemSeletor("cmbDBCelularPF", "Celular|Celular 1|Celular 2", 6540, 270, 1095, tel),
            ComColuna(ItemCaixa("txtDBCelularPF_0", 7650, 270, 1665, 17, tel), "TelefoneCelular1", contato),
            ComColuna(ItemCaixa("txtDBCelularPF_1", 7650, 270, 1665, 17, tel), "TelefoneCelular2", contato),
            ComColuna(ItemCaixa("txtDBCelularPF_2", 7650, 270, 1665, 17, tel), "TelefoneCelular3", contato),

            ItemGrade("mdgCadPessoaFisica", 30, 4110, 9435, 2535),
        };
        // clang-format on
        p.rotulosAEsquerda = {QStringLiteral("lblDBCPFPF"), QStringLiteral("lblDBNomePF"), QStringLiteral("lblDBUFPF")};
        // Names the 23 input controls of the table above plus the toolbar, 24 in all; labels and
        // frames are left out. The order does not follow the layout throughout: the second fax box
        // and the landline selector come last, after the toolbar and the grid.
        p.ordemTabulacao = {
            QStringLiteral("mskDBCPFPF"),          QStringLiteral("txtDBNomePF"),
            QStringLiteral("txtDBEnderecoPF"),     QStringLiteral("txtDBBairroPF"),
            QStringLiteral("cmbDBUFPF"),           QStringLiteral("cmbDBMunicipioPF"),
            QStringLiteral("mskDBCepPF"),          QStringLiteral("txtDBCaixaPostalPF"),
            QStringLiteral("txtDBEndInternetPF"),  QStringLiteral("txtDBEMailPF"),
            QStringLiteral("txtDBFixoPF_0"),       QStringLiteral("txtDBFaxPF_0"),
            QStringLiteral("txtDBCelularPF_0"),    QStringLiteral("txtDBFixoPF_1"),
            QStringLiteral("txtDBCelularPF_1"),    QStringLiteral("txtDBFixoPF_2"),
            QStringLiteral("cmbDBFaxPF"),          QStringLiteral("txtDBFaxPF_2"),
            QStringLiteral("cmbDBCelularPF"),      QStringLiteral("txtDBCelularPF_2"),
            QStringLiteral("ToolbarPessoaFisica"), QStringLiteral("mdgCadPessoaFisica"),
            QStringLiteral("txtDBFaxPF_1"),        QStringLiteral("cmbDBFixoPF"),
        };
        // The toolbar is not in p.controles; it is described by this name and position alone, and
        // the same name appears in the tab order. Its top of 3645 falls in the gap between the
        // phone frame, which ends at 3495, and the grid, which starts at 4110.
        p.barra = QStringLiteral("ToolbarPessoaFisica");
        p.barraLeft = 7700;
        p.barraTop = 3645;
        p.grade = QStringLiteral("mdgCadPessoaFisica");
        // Each entry gives a data column, a heading and a width. DescMunicipio is not a column
        // bound to a control, since the list is bound to IdMunicipio, so the grid's rows have to
        // supply the description as well. Only the first number of each phone kind is shown. The
        // eleven widths add up to 16665, more than the grid's 9435.
        p.colunasGrade = {
            {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 1515},
            {QStringLiteral("Bairro"), QStringLiteral("Bairro"), 1515},
            {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 1515},
            {QStringLiteral("IdUF"), QStringLiteral("UF"), 1515},
            {QStringLiteral("CEP"), QStringLiteral("CEP"), 1515},
            {QStringLiteral("CaixaPostal"), QStringLiteral("Caixa Postal"), 1515},
            {QStringLiteral("HomePage"), QStringLiteral("Home Page"), 1515},
            {QStringLiteral("Email"), QStringLiteral("e-mail"), 1515},
            {QStringLiteral("TelefoneFixo1"), QStringLiteral("Telefone Fixo"), 1515},
            {QStringLiteral("TelefoneFax1"), QStringLiteral("Telefone Fax"), 1515},
            {QStringLiteral("TelefoneCelular1"), QStringLiteral("Telefone Celular"), 1515},
        };

        // This must stay a reference: with a copy, the names set below would never reach p.campos.
        // Note that c.id is the name of the CPF box, while the plain id above is the name of its
        // frame.
        CamposDeclarante& c = p.campos;
        c.id = QStringLiteral("mskDBCPFPF");
        c.nome = QStringLiteral("txtDBNomePF");
        c.endereco = QStringLiteral("txtDBEnderecoPF");
        c.uf = QStringLiteral("cmbDBUFPF");
        c.municipio = QStringLiteral("cmbDBMunicipioPF");
        c.cep = QStringLiteral("mskDBCepPF");
        c.caixaPostal = QStringLiteral("txtDBCaixaPostalPF");
        c.homePage = QStringLiteral("txtDBEndInternetPF");
        c.email = QStringLiteral("txtDBEMailPF");
        // Takes the values c.id and c.nome hold at this moment, so it has to follow the
        // assignments above. The rules further down depend on the same order.
        p.identidade = {c.id, c.nome};
        // Pairs each selector with the common stem of its boxes, not with a full control name. The
        // stem txtDBFixoPF stands for txtDBFixoPF_0, _1 and _2, which share one position and match
        // the three captions "Fixo|Fixo 1|Fixo 2".
        p.telefones = {
            {QStringLiteral("cmbDBFixoPF"), QStringLiteral("txtDBFixoPF")},
            {QStringLiteral("cmbDBCelularPF"), QStringLiteral("txtDBCelularPF")},
            {QStringLiteral("cmbDBFaxPF"), QStringLiteral("txtDBFaxPF")},
        };

        // Kept in a variable because the text is used twice, in the rule for the CPF and in
        // mensagemIdInvalido, and the two stay equal this way.
        const QString cpfInvalido = QStringLiteral("CPF Inválido.");
        // In the rules below, a field with two checks has the one for missing digits listed before
        // the one that judges the number; this holds for the CPF and the CEP. Entries of kind
        // Especial carry a CriticaDeclarante case as their last value, and the other kinds omit
        // it. Short entries leave the text and flags at their defaults.
        const QString cepIncompleto = QStringLiteral("CEP incompleto.");
        // clang-format off
        p.regras = {
            {RegraCritica::SemDigito, c.id, {}, true, true},
            {RegraCritica::Especial, c.id, cpfInvalido, false, false, true, CriticaDeclarante::IdInvalido},
            {RegraCritica::TextoVazio, c.nome, {}, true, true},
            {RegraCritica::Especial, c.endereco, {}, true, true, false, CriticaDeclarante::EnderecoECaixaVazios},
            {RegraCritica::SemEscolha, c.uf},
            {RegraCritica::SemEscolha, c.municipio},
            {RegraCritica::SemDigito, c.cep},
            {RegraCritica::Especial, c.cep, cepIncompleto, true, false, false, CriticaDeclarante::CepIncompleto},
        };
        // clang-format on
        p.validaId = &ValidaCPF;
        p.mensagemIdInvalido = cpfInvalido;
        // The CPF mask has 11 digit places and 3 punctuation marks, 14 characters in total. The
        // company profile sets this switch to false.
        p.idSoDigitos = true;

        p.mensagemUnicoEndereco = QStringLiteral("O Campo Endereço deve conter pelo menos 01 Registro! ");
        // This switch and the five after it each have the opposite value in the company profile,
        // so base class code that depends on them has to be tried with both screens.
        p.recusaSemEndereco = false;
        p.repoeTelefonesAoIncluir = true;
        p.enderecoExistenteFocaEndereco = false;
        p.alteracaoVoltaAoEndereco = false;
        p.pesquisaPessoaAoGravarSede = true;
        p.habilitaExcluirComEnderecos = false;
        return p;
    }();
    return perfil;
}

// The profile is complete before the base constructor runs, because it is evaluated as its
// argument. Nothing is set up here beyond that, so changes to this screen belong in the profile.
frmInfCadCadPessFis::frmInfCadCadPessFis(QWidget* parent) : TelaDeclarante(PerfilPessoaFisica(), parent) {}

} // namespace zev
