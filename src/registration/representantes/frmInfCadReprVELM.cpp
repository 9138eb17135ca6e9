#include "registration/representantes/frmInfCadReprVELM.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "registration/declarante/PerfilDeclarante.h"
#include "registration/representantes/RepresentantesLegais.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QTableView>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

const QString kLegenda = QStringLiteral("Representantes legais perante o VELM");
const QString kCpf = QStringLiteral("mskReprCPF");
const QString kNome = QStringLiteral("txtReprNome");
const QString kEndereco = QStringLiteral("txtReprEndereco");
const QString kBairro = QStringLiteral("txtReprBairro");
const QString kUF = QStringLiteral("cmbDBUFRepr");
const QString kMunicipio = QStringLiteral("cmbDBMunicipioRepr");
const QString kCep = QStringLiteral("mskReprCep");
const QString kCaixaPostal = QStringLiteral("txtReprCaixaPostal");
const QString kHomePage = QStringLiteral("txtReprEndInternet");
const QString kEmail = QStringLiteral("txtReprEMail");
const QString kGrade = QStringLiteral("DataGrid1");
const QString kCpfInvalido = QStringLiteral("CPF Inválido.");

// The tool bar's place and size on the screen, in twips.
constexpr int kBarraLeft = 7700;
constexpr int kBarraTop = 3645;
constexpr int kLarguraBarra = 1755;
constexpr int kAlturaBarra = 330;

// The three phone kinds: each selector shows one of its kind's three boxes ("txtReprFixo_0" …).
struct Telefone {
    const char* seletor;
    const char* caixas;
};
constexpr Telefone kTelefones[] = {
    {"cmbReprFixo", "txtReprFixo"},
    {"cmbReprFax", "txtReprFax"},
    {"cmbReprCelular", "txtReprCelular"},
};

QString caixaTelefone(const Telefone& t, int slot)
{
    return QLatin1String(t.caixas) + u'_' + QString::number(slot);
}

// The screen's own checks, the special rules of its save-check table.
enum Critica : int {
    EnderecoECaixaVazios = 1, // the address (blanks are none) and the post-office box are both empty
    CepIncompleto,            // fewer than 8 digits typed in the CEP
    CpfInvalido,              // a new representative's CPF that the validator refuses
};

QVector<ItemLayout> controles()
{
    const char* const id = "fraReprIdentif";
    const char* const end = "fraReprEndereco";
    const char* const tel = "fraReprTelefones";
    // Contact texts left empty are stored as Null, blanks as typed; an address of blanks is no address.
    const LeituraValor contato = LeituraValor::VazioNulo;
    // clang-format off
    return {
        ItemMoldura(id, "Identificação", 30, 30, 9440, 705),
        ItemRotulo("lblReprCPF", "CPF:", 570, 330, 390, id),
        ComColuna(ItemMascara("mskReprCPF", "###.###.###-##", 960, 270, 1425, id), "RepresentanteVELMCPF"),
        ItemRotulo("lblReprNome", "Nome:", 2460, 300, 540, id, 255),
        ComColuna(ItemCaixa("txtReprNome", 3000, 270, 6315, 80, id), "Nome"),

        ItemMoldura(end, "Endereço para correspondência", 30, 750, 9440, 1995),
        ItemRotulo("lblReprEndereco", "Endereço:", 60, 360, 870, end),
        ComColuna(ItemCaixa("txtReprEndereco", 960, 300, 8355, 80, end), "Endereco", LeituraValor::BrancosNulos),
        ItemRotulo("lblRespBairro", "Bairro:", 60, 765, 870, end),
        ComColuna(ItemCaixa("txtReprBairro", 960, 705, 2355, 50, end), "Bairro", contato),
        ItemRotulo("lblReprUF", "UF:", 3480, 765, 330, end),
        ComColuna(ItemLista("cmbDBUFRepr", "Tb_UF", "idUF", "", 3840, 705, 825, end),
                  "IdUF", LeituraValor::Valor, "Text"),
        ItemRotulo("lblReprMunicipio", "Município:", 4770, 765, 915, end),
        ComColuna(ItemLista("cmbDBMunicipioRepr", "Tb_Municipio", "DescMunicipio", "IdMunicipio",
                            5730, 705, 3585, end),
                  "IdMunicipio"),
        ItemRotulo("lblReprCEP", "CEP:", 60, 1185, 870, end),
        ComColuna(ItemMascara("mskReprCep", "#####-###", 960, 1125, 1275, end), "CEP"),
        ItemRotulo("lblReprCaixaPostal", "Caixa Postal:", 4620, 1185, 1065, end),
        ComColuna(ItemCaixa("txtReprCaixaPostal", 5730, 1125, 3585, 25, end), "CaixaPostal", contato),
        ItemRotulo("lblReprEndInternet", "Home Page:", 60, 1605, 870, end),
        ComColuna(ItemCaixa("txtReprEndInternet", 960, 1545, 3795, 80, end), "HomePage", contato),
        ItemRotulo("lblReprEMail", "e-mail:", 4770, 1605, 915, end),
        ComColuna(ItemCaixa("txtReprEMail", 5730, 1545, 3585, 80, end), "Email", contato),

        ItemMoldura(tel, "Telefones (DDD e Número)", 30, 2760, 9440, 735),
        ItemSeletor("cmbReprFixo", "Fixo|Fixo 1|Fixo 2", 90, 270, 945, tel),
        ComColuna(ItemCaixa("txtReprFixo_0", 1050, 270, 1605, 17, tel), "TelefoneFixo1", contato),
        ComColuna(ItemCaixa("txtReprFixo_1", 1050, 270, 1605, 17, tel), "TelefoneFixo2", contato),
        ComColuna(ItemCaixa("txtReprFixo_2", 1050, 270, 1605, 17, tel), "TelefoneFixo3", contato),
        ItemSeletor("cmbReprFax", "Fax|Fax 1|Fax 2", 3300, 270, 945, tel),
        ComColuna(ItemCaixa("txtReprFax_0", 4260, 270, 1665, 17, tel), "TelefoneFax1", contato),
        ComColuna(ItemCaixa("txtReprFax_1", 4260, 270, 1665, 17, tel), "TelefoneFax2", contato),
        ComColuna(ItemCaixa("txtReprFax_2", 4260, 270, 1665, 17, tel), "TelefoneFax3", contato),
        ItemSeletor("cmbReprCelular", "Celular|Celular 1|Celular 2", 6540, 270, 1095, tel),
        ComColuna(ItemCaixa("txtReprCelular_0", 7650, 270, 1665, 17, tel), "TelefoneCelular1", contato),
        ComColuna(ItemCaixa("txtReprCelular_1", 7650, 270, 1665, 17, tel), "TelefoneCelular2", contato),
        ComColuna(ItemCaixa("txtReprCelular_2", 7650, 270, 1665, 17, tel), "TelefoneCelular3", contato),

        ItemGrade("DataGrid1", 30, 4110, 9435, 2535),
    };
    // clang-format on
}

// Enter moves along this order; hidden phone boxes are passed over, so each kind's visible box is reached.
const QStringList kOrdemTabulacao = {
    QStringLiteral("mskReprCPF"),       QStringLiteral("txtReprNome"),        QStringLiteral("txtReprEndereco"),
    QStringLiteral("txtReprBairro"),    QStringLiteral("cmbDBUFRepr"),        QStringLiteral("cmbDBMunicipioRepr"),
    QStringLiteral("mskReprCep"),       QStringLiteral("txtReprCaixaPostal"), QStringLiteral("txtReprEndInternet"),
    QStringLiteral("txtReprEMail"),     QStringLiteral("txtReprFixo_2"),      QStringLiteral("txtReprFax_2"),
    QStringLiteral("txtReprCelular_2"), QStringLiteral("cmbReprFixo"),        QStringLiteral("txtReprFixo_0"),
    QStringLiteral("cmbReprFax"),       QStringLiteral("txtReprFax_0"),       QStringLiteral("cmbReprCelular"),
    QStringLiteral("txtReprCelular_0"), QStringLiteral("txtReprFixo_1"),      QStringLiteral("txtReprFax_1"),
    QStringLiteral("txtReprCelular_1"), QStringLiteral("ToolbarRepVELM"),     QStringLiteral("DataGrid1"),
};

// Labels stand right-aligned against their fields, but these.
const QStringList kRotulosAEsquerda = {QStringLiteral("lblReprCPF"), QStringLiteral("lblReprNome"),
                                       QStringLiteral("lblReprUF")};

} // namespace

frmInfCadReprVELM::frmInfCadReprVELM(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmInfCadReprVELM"), kLegenda, parent), m_layout(this)
{
    DefineTiposMonitorados(
        {QStringLiteral("QLineEdit"), QStringLiteral("QComboBox"), QStringLiteral("zev::UCComboBox")});
    DefineDicasBarra(QStringLiteral("Adicionar Representante"), QStringLiteral("Salvar"),
                     QStringLiteral("Excluir Representante"), QStringLiteral("Cancelar"));
    criaControles();
    ligaCampos();
    // clang-format off
    DefineRegrasCritica({
        {RegraCritica::SemDigito, kCpf, {}, true, true},
        {RegraCritica::TextoVazio, kNome, {}, true, true},
        {RegraCritica::Especial, kEndereco, {}, true, true, false, EnderecoECaixaVazios},
        {RegraCritica::SemEscolha, kUF},
        {RegraCritica::SemEscolha, kMunicipio},
        {RegraCritica::SemDigito, kCep},
        {RegraCritica::Especial, kCep, QStringLiteral("CEP incompleto."), true, false, false, CepIncompleto},
        {RegraCritica::Especial, kCpf, kCpfInvalido, false, true, true, CpfInvalido},
    });
    // clang-format on

    telefonesNoPrimeiro();
    combo(kUF)->setConexao(Conexao());
    if (!combo(kUF)->preencheCombo())
        MostraErro(combo(kUF)->erro());
    combo(kMunicipio)->setConexao(Conexao());
    abreGrade();
    OperacaoForm = 0;
    Carrega();
}

void frmInfCadReprVELM::criaControles()
{
    const QVector<ItemLayout> itens = controles();
    m_layout.cria(itens);
    const QColor fundo = CorFundoCampo(this);
    for (const ItemLayout& item : itens) {
        QWidget* w = m_layout.controle(item.nome);
        switch (item.tipo) {
        case TipoControle::Rotulo: {
            auto* rotulo = static_cast<QLabel*>(w);
            if (kRotulosAEsquerda.contains(item.nome)) {
                rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                break;
            }
            // A right-aligned label whose text needs more room than the twips give grows to the left.
            rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const QRect r = rotulo->geometry();
            const int largura = std::min(std::max(r.width(), rotulo->sizeHint().width()), r.right() + 1);
            rotulo->setGeometry(r.right() + 1 - largura, r.top(), largura, r.height());
            break;
        }
        case TipoControle::Texto:
        case TipoControle::Mascara:
        case TipoControle::Outro:
            PintaFundo(w, fundo);
            break;
        case TipoControle::Combo:
            static_cast<QComboBox*>(w)->addItems(item.legenda.split(QLatin1Char('|')));
            break;
        default:
            break;
        }
    }
    // Only the identification and the address are listed; the list's other fields stay readable.
    m_grade = m_layout.controle<GradeLista>(kGrade);
    m_grade->defineColunas({
        {QStringLiteral("CPF"), QStringLiteral("CPF"), 1350},
        {QStringLiteral("Nome"), QStringLiteral("Nome"), 2600},
        {QStringLiteral("Endereco"), QStringLiteral("Endereco"), 2200},
        {QStringLiteral("Bairro"), QStringLiteral("Bairro"), 1200},
        {QStringLiteral("UF"), QStringLiteral("UF"), 400},
        {QStringLiteral("Município"), QStringLiteral("Município"), 1350},
    });
    m_grade->defineChave({QStringLiteral("CPF")});
    DefineListaRegistros(m_grade);

    ToolbarZEV()->setObjectName(QStringLiteral("ToolbarRepVELM"));
    m_layout.ordemTabulacao(kOrdemTabulacao);
    posicionaBarra();
}

void frmInfCadReprVELM::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void frmInfCadReprVELM::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

void frmInfCadReprVELM::ligaCampos()
{
    // Names and addresses in upper case, the e-mail and the home page in lower case; a phone takes digits,
    // parentheses, hyphens and an "X" before an extension, and any other key moves on.
    const RegraDigitacao maiusculas{RegraDigitacao::Maiusculas};
    const RegraDigitacao telefone = RegraDigitacao::Codigo(
        RegraDigitacao::Conteudo::Telefone, RegraDigitacao::Maiusculas, QStringLiteral("()-0123456789xX"), true);
    for (const QString& nome : {kNome, kEndereco, kBairro, kCaixaPostal})
        MonitoraCampo(texto(nome), maiusculas);
    for (const QString& nome : {kHomePage, kEmail})
        MonitoraCampo(texto(nome), RegraDigitacao::Endereco());
    for (const Telefone& t : kTelefones)
        for (int slot = 0; slot < 3; ++slot)
            MonitoraCampo(texto(caixaTelefone(t, slot)), telefone);
    // A value refused by the save check gets its normal background back once it changes.
    for (const QString& nome : {kNome, kEndereco}) {
        QLineEdit* caixa = texto(nome);
        connect(caixa, &QLineEdit::textChanged, this, [this, caixa] { PintaFundo(caixa, CorFundoCampo(this)); });
    }
    for (const QString& nome : {kCpf, kCep}) {
        CampoMascara* campo = mascara(nome);
        MonitoraCampo(campo);
        connect(campo, &CampoMascara::ConteudoAlterado, this,
                [this, campo] { PintaFundo(campo, CorFundoCampo(this)); });
    }
    connect(mascara(kCpf), &CampoMascara::LostFocus, this, &frmInfCadReprVELM::mskReprCPF_LostFocus);

    MonitoraCampo(combo(kUF));
    connect(combo(kUF), &UCComboBox::Click, this, &frmInfCadReprVELM::ufClick);
    UCComboBox* municipio = combo(kMunicipio);
    MonitoraCampo(municipio);
    connect(municipio, &UCComboBox::Click, this, [this, municipio] {
        SetaTooBox();
        PintaFundo(municipio, CorFundoCampo(this));
    });

    // Choosing a slot is no edit; Enter in a selector moves on.
    for (int tipo = 0; tipo < 3; ++tipo) {
        auto* seletor = m_layout.controle<QComboBox>(QLatin1String(kTelefones[tipo].seletor));
        seletor->installEventFilter(this);
        connect(seletor, &QComboBox::currentIndexChanged, this, [this, tipo] { trocaTelefone(tipo); });
    }

    connect(m_grade, &GradeLista::MudancaCelulaAtual, this, &frmInfCadReprVELM::mudancaCelulaAtual);
}

bool frmInfCadReprVELM::eventFilter(QObject* objeto, QEvent* evento)
{
    // The phone selectors are no fields of the record: their keys never mark it changed.
    const bool seletor = std::any_of(std::begin(kTelefones), std::end(kTelefones), [objeto](const Telefone& t) {
        return objeto->objectName() == QLatin1String(t.seletor);
    });
    if (seletor) {
        if (evento->type() == QEvent::KeyPress &&
            teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
            teclado::EnviaTab(static_cast<QWidget*>(objeto));
            return true;
        }
        return QWidget::eventFilter(objeto, evento);
    }
    // The text boxes as they are left; what they take while typed is the frame's.
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (caixa != nullptr && evento->type() == QEvent::FocusOut) {
        if (const SaidaCampo saida(caixa, static_cast<QFocusEvent*>(evento)); saida) {
            const QString& nome = caixa->objectName();
            if (nome == kNome)
                nomeLostFocus();
            else if (nome == kEndereco || nome == kBairro)
                caixa->setText(caixa->text().toUpper());
            else if (nome == kEmail || nome == kHomePage)
                caixa->setText(caixa->text().toLower());
        }
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

void frmInfCadReprVELM::abreGrade()
{
    // The list keeps the table's order, by CPF within the report.
    if (!m_grade->abreComando(g.chaveRelatorio(), QStringLiteral("RepresentanteVELM"), {}, QStringLiteral("CPF")))
        MostraErro(m_grade->ultimoErro());
}

int frmInfCadReprVELM::QuantidadeRegistros() const
{
    return m_grade->totalRegistros();
}

void frmInfCadReprVELM::MontaTela()
{
    MontaTelaRepresentante();
}

void frmInfCadReprVELM::MontaTelaRepresentante()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    if (!m_grade->temRegistroAtual()) {
        OperacaoForm = 1;
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    QSqlRecord registro;
    for (const QString& coluna : ColunasRepresentante() + QStringList{QStringLiteral("IdUF")}) {
        QSqlField campo(coluna);
        campo.setValue(m_grade->campo(CampoListaRepresentante(coluna)));
        registro.append(campo);
    }
    m_layout.mostra(registro);
    fixaCpf();

    const PessoaPesquisada pesquisa = PesquisaPessoa(g.gstrAnoBaseZEV, cpfMostrado(), objectName());
    if (!pesquisa.ok())
        MostraErroPessoa(pesquisa.erro);
    blnPessoaCadastrada = pesquisa.cadastrada();
    blnAlteraDados = false;
    blnAlteraCampo = false;
}

void frmInfCadReprVELM::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    m_layout.limpa();
    // The municipalities listed were those of the state just cleared.
    combo(kMunicipio)->Clear();
    mascara(kCpf)->setEnabled(true);
    atualizaCampoInicial();
    // No CPF is shown, so no person is.
    blnPessoaCadastrada = false;
    blnAlteraCampo = false;
}

void frmInfCadReprVELM::fixaCpf()
{
    // Disabling the field while it has the focus moves the focus on: that is no leaving of the field.
    const QScopedValueRollback<bool> semPesquisa(m_semPesquisa, true);
    mascara(kCpf)->setEnabled(false);
    atualizaCampoInicial();
}

void frmInfCadReprVELM::atualizaCampoInicial()
{
    setFocusProxy(mascara(kCpf)->isEnabled() ? static_cast<QWidget*>(mascara(kCpf)) : texto(kNome));
}

void frmInfCadReprVELM::mudancaCelulaAtual()
{
    // The list reports the move before its current record follows the new cell: it follows here first.
    const int linha = m_grade->visao()->currentIndex().row();
    if (linha >= 0 && linha != m_grade->linhaAtual())
        m_grade->moveTo(linha);
    if (m_grade->vazia())
        return;
    OperacaoForm = 0;
    MontaTelaRepresentante();
    DefineEstado(EstadoBarra::Navegacao);
}

void frmInfCadReprVELM::ufClick()
{
    UCComboBox* uf = combo(kUF);
    UCComboBox* municipio = combo(kMunicipio);
    // Any change of the state drops the municipality chosen.
    municipio->Clear();
    const QString sigla = uf->list(uf->ListIndex());
    if (!sigla.isEmpty()) {
        municipio->setQuery(QStringLiteral("SELECT * FROM tb_Municipio WHERE IdUF = ?"), {sigla});
        if (!municipio->preencheCombo())
            MostraErro(municipio->erro());
    }
    SetaTooBox();
    PintaFundo(uf, CorFundoCampo(this));
}

void frmInfCadReprVELM::trocaTelefone(int tipo)
{
    // One box of the kind is shown at a time; what each box holds stays in it.
    const Telefone& t = kTelefones[tipo];
    const int slot = m_layout.controle<QComboBox>(QLatin1String(t.seletor))->currentIndex();
    for (int k = 0; k < 3; ++k)
        texto(caixaTelefone(t, k))->setVisible(k == slot);
}

void frmInfCadReprVELM::telefonesNoPrimeiro()
{
    for (int tipo = 0; tipo < 3; ++tipo) {
        m_layout.controle<QComboBox>(QLatin1String(kTelefones[tipo].seletor))->setCurrentIndex(0);
        trocaTelefone(tipo);
    }
}

void frmInfCadReprVELM::nomeLostFocus()
{
    QLineEdit* nome = texto(kNome);
    const QString normalizado = nome->text().trimmed().toUpper();
    if (normalizado != nome->text())
        nome->setText(normalizado);
}

void frmInfCadReprVELM::InicioComando(int)
{
    blnPermiteGravar = true;
    nomeLostFocus();
}

void frmInfCadReprVELM::AposNovo()
{
    mascara(kCpf)->setFocus(Qt::OtherFocusReason);
    telefonesNoPrimeiro();
}

void frmInfCadReprVELM::comandoNovo()
{
    if (ToolbarZEV_ButtonClick(BotaoNovo))
        return;
    // The frame runs one command at a time: inside the Save that ran the look-up, New's steps run here.
    InicioComando(BotaoNovo);
    DefineEstado(EstadoBarra::NovoRegistro);
    OperacaoForm = 1;
    LimpaCampos();
    AposNovo();
}

void frmInfCadReprVELM::TeclaEsc()
{
    MontaTelaRepresentante();
}

void frmInfCadReprVELM::ControleAlterado(QWidget*)
{
    blnAlteraDados = true;
}

QString frmInfCadReprVELM::cpfMostrado() const
{
    return mascara(kCpf)->texto();
}

void frmInfCadReprVELM::mskReprCPF_LostFocus()
{
    // A look-up runs to its end before the field can be left again; the focus going elsewhere because the
    // screen closes is no leaving of the field.
    if (m_semPesquisa || !isVisible())
        return;
    const QScopedValueRollback<bool> pesquisando(m_semPesquisa, true);
    blnCPFAceito = true;
    CampoMascara* campo = mascara(kCpf);
    const QString digitos = campo->textoSemLiterais().trimmed();
    if (!digitos.isEmpty() && !ValidaCPF(digitos)) {
        MsgBox(kCpfInvalido, vbCritical, windowTitle());
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (OperacaoForm == 0)
        return;

    const ChaveRelatorio chave = g.chaveRelatorio();
    const QString cpf = cpfMostrado();
    bool doRelatorio = false;
    QSqlError erro;
    if (!RepresentanteExiste(chave, cpf, doRelatorio, &erro)) {
        MostraErro(erro);
        return;
    }
    if (doRelatorio) {
        if (MsgBox(QStringLiteral("O Representante junto ao VELM informado já está cadastrado. Deseja recuperar os "
                                  "dados?"),
                   vbQuestion + vbYesNo, windowTitle()) == vbYes) {
            recuperaDoRelatorio(cpf);
            return;
        }
        comandoNovo();
        campo->setFocus(Qt::OtherFocusReason);
        if (OperacaoForm == 1)
            blnPermiteGravar = false;
        return;
    }

    const PessoaPesquisada pesquisa = PesquisaPessoa(chave.anoBase, cpf, QString());
    if (!pesquisa.ok())
        MostraErroPessoa(pesquisa.erro);
    blnPessoaCadastrada = false;
    if (pesquisa.cadastrada()) {
        blnPessoaCadastrada = true;
        if (MsgBox(TextoMensagem(185), vbQuestion + vbYesNo, windowTitle()) != vbYes) {
            comandoNovo();
            campo->setFocus(Qt::OtherFocusReason);
            blnCPFAceito = false;
            return;
        }
        preenchePessoa(pesquisa.pessoa(), cpf);
    }
    blnAlteraDados = false;
    erro = QSqlError();
    const QString nome = BuscaNomePessoa(cpf, &erro);
    if (erro.isValid())
        MostraErroPessoa(erro);
    texto(kNome)->setText(nome);
}

void frmInfCadReprVELM::recuperaDoRelatorio(const QString& cpf)
{
    if (OperacaoForm == 1)
        blnPermiteGravar = false;
    abreGrade();
    m_grade->localiza(QStringLiteral("CPF"), cpf);
    MontaTelaRepresentante();
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

void frmInfCadReprVELM::preenchePessoa(QSqlRecord registro, const QString& cpf)
{
    // The person's row names its columns as the table does; the CPF stays the one typed.
    QSqlField campoCpf(ColunasRepresentante().first());
    campoCpf.setValue(cpf);
    registro.append(campoCpf);
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        m_layout.mostra(registro);
    }
    // The data taken over is saved or left: the CPF stays and there is nothing to undo.
    DefineEstado(EstadoBarra::Vazio);
    fixaCpf();
}

bool frmInfCadReprVELM::CriticaGravacao()
{
    if (OperacaoForm == 1) {
        // The look-up runs when the name is empty, and when the CPF is already one of the report's
        // representatives but was never left (the tool bar takes no focus): the save asks as leaving the
        // field would instead of failing on the table's key.
        bool doRelatorio = false;
        if (texto(kNome)->text().trimmed().isEmpty() ||
            (RepresentanteExiste(g.chaveRelatorio(), cpfMostrado(), doRelatorio) && doRelatorio))
            mskReprCPF_LostFocus();
        if (!blnPermiteGravar || !blnCPFAceito)
            return false;
    }
    if (!TelaCapitulo::CriticaGravacao())
        return false;
    // Asked before the write: the transaction never waits on the user.
    m_propaga = blnPessoaCadastrada && blnAlteraDados &&
                MsgBox(TextoMensagem(175), vbQuestion + vbYesNo, windowTitle()) == vbYes;
    return true;
}

bool frmInfCadReprVELM::RegraEspecialFalha(const RegraCritica& regra) const
{
    switch (regra.especial) {
    case EnderecoECaixaVazios:
        return texto(kEndereco)->text().trimmed().isEmpty() && texto(kCaixaPostal)->text().isEmpty();
    case CepIncompleto:
        return mascara(kCep)->textoSemLiterais().trimmed().size() < 8;
    case CpfInvalido: {
        // A stored representative's CPF is fixed: only a new one is refused here.
        const QString digitos = mascara(kCpf)->textoSemLiterais().trimmed();
        return OperacaoForm == 1 && !digitos.isEmpty() && !ValidaCPF(digitos);
    }
    default:
        return false;
    }
}

bool frmInfCadReprVELM::IncluirRegistro()
{
    const ChaveRelatorio chave = g.chaveRelatorio();
    QSqlError erro;
    if (!IncluiRepresentante(chave, m_layout.le(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    return completaGravacao(chave, cpfMostrado());
}

bool frmInfCadReprVELM::AlterarRegistro()
{
    const ChaveRelatorio chave = g.chaveRelatorio();
    QSqlError erro;
    if (!AlteraRepresentante(chave, m_layout.le(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    return completaGravacao(chave, cpfMostrado());
}

bool frmInfCadReprVELM::completaGravacao(const ChaveRelatorio& chave, const QString& cpf)
{
    if (m_propaga) {
        const ResultadoPropagacao propagacao = PropagaRepresentante(chave, cpf);
        if (!propagacao.ok()) {
            RegistraErro(propagacao.erro, kTituloPessoa);
            return false;
        }
    }
    QString id = cpf;
    QSqlError erro;
    if (!AtualizaNomePessoa(id, texto(kNome)->text(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_cpfGravado = cpf;
    return true;
}

void frmInfCadReprVELM::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    blnAlteraDados = false;
    // A declarant that represents itself now has the representative's name (the person procedures wrote it).
    const QString nome = texto(kNome)->text();
    if (m_cpfGravado == g.gstrMineradorCPF_CNPJ) {
        g.gstrNomeDeclarante = nome.trimmed();
        if (JanelaPrincipal* janela = PrincipalDe(this))
            janela->DefinePainel(3, nome);
    }
    abreGrade();
    m_grade->localiza(QStringLiteral("CPF"), m_cpfGravado);
    MontaTelaRepresentante();
    telefonesNoPrimeiro();
}

QString frmInfCadReprVELM::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir registro?");
}

bool frmInfCadReprVELM::ExcluirRegistro()
{
    QSqlError erro;
    const int excluidas = ExcluiRepresentante(g.chaveRelatorio(), cpfMostrado(), &erro);
    if (excluidas < 0)
        RegistraErro(erro);
    return excluidas > 0;
}

void frmInfCadReprVELM::RecarregaAposExcluir()
{
    abreGrade();
    MontaTelaRepresentante();
    if (m_grade->vazia())
        mascara(kCpf)->setFocus(Qt::OtherFocusReason);
}

QLineEdit* frmInfCadReprVELM::texto(const QString& nome) const
{
    return m_layout.controle<QLineEdit>(nome);
}

CampoMascara* frmInfCadReprVELM::mascara(const QString& nome) const
{
    return m_layout.controle<CampoMascara>(nome);
}

UCComboBox* frmInfCadReprVELM::combo(const QString& nome) const
{
    return m_layout.controle<UCComboBox>(nome);
}

} // namespace zev
