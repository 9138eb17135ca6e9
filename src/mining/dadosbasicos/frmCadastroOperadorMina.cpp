/*
 * Builds and runs the dialog that edits the executor of a mine's workings, held as one row of text
 * columns that the caller passes in by reference. Showing the dialog fills the fields from that
 * row, and saving copies the fields back into it; the include, change and delete hooks here work
 * on the row and issue no database statement. User edits pass through one marking method, which a
 * flag silences while code fills the fields. The length of the formatted CPF or CNPJ decides
 * whether the person's or the company's fields are in use. Whether the id field is enabled also
 * records if the operator is a new one, and the save and return steps read it.
 */
#include "mining/dadosbasicos/frmCadastroOperadorMina.h"

#include "controls/CampoMascara.h"
#include "controls/ColagemEmCurso.h"
#include "controls/FocoCampo.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraDigitacao.h"
#include "controls/Teclado.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/terceiros/RegistrosTerceiros.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSqlRecord>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

// These names tie the layout, the save rules, the tab order and the lookups together; a control
// renamed in controles() has to be renamed here too, or its lookup finds nothing.
const QString kCpfCnpj = QStringLiteral("mskCPFCNPJ");
const QString kNomeFantasia = QStringLiteral("txtNomeFantasia");
const QString kSigla = QStringLiteral("txtDBSiglaPJ");
const QString kNatureza = QStringLiteral("cmbNatJuridica");
const QString kAtividade = QStringLiteral("cmbAtivEconomica");
const QString kEndereco = QStringLiteral("txtEndereco");
const QString kBairro = QStringLiteral("txtBairro");
const QString kCep = QStringLiteral("mskCEP");
const QString kCaixaPostal = QStringLiteral("txtCaixaPostal");
const QString kHomePage = QStringLiteral("txthomepage");
const QString kEmail = QStringLiteral("txtemail");
const QString kCelular = QStringLiteral("cmbCelular");
// The text of the "#####-###" mask with no digit typed: five places, the hyphen and three places.
const QString kCepVazio = QStringLiteral("_____-___");

// The dialog's width and the tool bar's and the return button's place, in twips.
constexpr int kLargura = 9660;
constexpr int kAltura = 5520;
constexpr int kBarraLeft = 60;
// The phone frame ends at 4095 + 735 = 4830, so the foot row starts 150 twips below it; with the
// button's 375 it ends at 5355, inside the height of 5520.
constexpr int kRodapeTop = 4980;

// The three phone kinds: each selector shows one of its kind's three boxes ("txtDBFixoPF_0" …), which
// carry columns 14 to 22 of the row.
struct Telefone {
    // Object name of the selector whose current index is the slot shown.
    const char* seletor;
    // Common start of the box names; caixaTelefone adds "_" and the slot.
    const char* caixas;
    // Common start of the database columns, which count from 1 where the slots count from 0.
    const char* colunaBanco;
};
// The order matters twice: it gives each kind its three row columns (fixed 14 to 16, fax 17 to 19,
// cell 20 to 22), and index 2 is used directly for the cell phones when the operator's kind is
// applied.
constexpr Telefone kTelefones[] = {
    {"cmbFixo", "txtDBFixoPF", "TelefoneFixo"},
    {"cmbFax", "txtDBFaxPF", "TelefoneFax"},
    {"cmbCelular", "txtDBCelularPF", "TelefoneCelular"},
};

// Slot 1 of the fax gives "txtDBFaxPF_1", the name the box has in controles().
QString caixaTelefone(const Telefone& t, int slot)
{
    return QLatin1String(t.caixas) + u'_' + QString::number(slot);
}

// The text fields and the row's columns they show; the stored operator's columns, and whether another
// person table has them too.
struct CampoTexto {
    // Index into the operator row, not a database position.
    int coluna;
    QString controle;
    QString colunaBanco;
    // False keeps preencheDe from asking for this column in a record that is not an operator's.
    bool deOutraPessoa;
};

// The single mapping between text boxes, row columns and database columns; loading, saving,
// clearing and wiring all walk it. The columns it skips are handled apart: 0 is the id, 5 and 6
// the nature and activity codes, 9 the municipality, 10 the CEP, 23 the UF, and 4 has no field.
QVector<CampoTexto> camposTexto()
{
    QVector<CampoTexto> campos = {
        {1, frmCadastroOperadorMina::kNome, QStringLiteral("Nome"), true},
        {2, kNomeFantasia, QStringLiteral("NomeFantasia"), false},
        {3, kSigla, QStringLiteral("Sigla"), false},
        {7, kEndereco, QStringLiteral("Endereco"), true},
        {8, kBairro, QStringLiteral("Bairro"), true},
        {11, kCaixaPostal, QStringLiteral("CaixaPostal"), true},
        {12, kHomePage, QStringLiteral("HomePage"), true},
        {13, kEmail, QStringLiteral("Email"), true},
    };
    // Counts on through kinds and slots: fax slot 1 gets 14 + 3 + 1 = 18, the box "txtDBFaxPF_1"
    // and the database column "TelefoneFax2". The last cell phone lands on 22, just before the UF
    // in 23, so another kind or slot would run into that column.
    int coluna = 14;
    for (const Telefone& t : kTelefones)
        for (int slot = 0; slot < 3; ++slot)
            campos.append(
                {coluna++, caixaTelefone(t, slot), QLatin1String(t.colunaBanco) + QString::number(slot + 1), true});
    return campos;
}

// The dialog's own checks, the special rules of its save-check table.
enum Critica : int {
    EmpresaSemNatureza = 1, // a company without a legal nature
    EmpresaSemAtividade,    // a company without a main activity
    EnderecoECaixaVazios,   // neither a street address nor a post-office box
};

// Positions of items inside a frame count from the frame's corner, which is why the address box
// sits at 300 though its frame starts at 2040. The three boxes of a phone kind share one place, so
// no more than one of them may be visible at a time; trocaTelefone sees to that.
QVector<ItemLayout> controles()
{
    const char* const id = "fraIdentificacao";
    const char* const end = "fraEndereco";
    const char* const tel = "fraTelefone";
    // clang-format off
    QVector<ItemLayout> itens = {
        ItemRotulo("lblTitulo", "   Cadastro do executor da lavra", 0, 0, kLargura, "", 375),
        ItemMoldura(id, "Identificação", 60, 435, 9540, 1545),
        ItemRotulo("lblCPFCNPJ", "CPF/CNPJ:", 60, 330, 1380, id),
        ItemMascara("mskCPFCNPJ", "", 1500, 270, 1905, id),
        ItemRotulo("lblNome", "Nome/Razão Social:", 3480, 330, 1560, id),
        ItemCaixa("txtNome", 5100, 270, 4320, 80, id),
        ItemRotulo("lblNomeFantasia", "Nome Fantasia:", 60, 750, 1380, id),
        ItemCaixa("txtNomeFantasia", 1500, 690, 4860, 80, id),
        ItemRotulo("lblSigla", "Sigla:", 6420, 750, 600, id),
        ItemCaixa("txtDBSiglaPJ", 7080, 690, 2340, 20, id),
        ItemRotulo("lblNatJuridica", "Nat. Jurídica:", 60, 1170, 1380, id),
        ItemLista("cmbNatJuridica", "SELECT * FROM tb_Natureza_Juridica", "DescNaturezaJuridica",
                  "IdNaturezaJuridica", 1500, 1110, 3420, id),
        ItemRotulo("lblAtivEconomica", "Ativ. Principal:", 4980, 1170, 1320, id),
        ItemLista("cmbAtivEconomica",
                  "SELECT * FROM tb_Atividade_Economica_Principal WHERE IdAtividadeEconomicaPrincipal <> 20",
                  "DescAtividadeEconomicaPrincipal", "IdAtividadeEconomicaPrincipal", 6360, 1110, 3060, id),

        ItemMoldura(end, "Endereço da sede", 60, 2040, 9540, 1995),
        ItemRotulo("lblEndereco", "Endereço:", 60, 360, 1380, end),
        ItemCaixa("txtEndereco", 1500, 300, 7920, 80, end),
        ItemRotulo("lblBairro", "Bairro:", 60, 780, 1380, end),
        ItemCaixa("txtBairro", 1500, 720, 2820, 50, end),
        ItemRotulo("lblUF", "UF:", 4380, 780, 360, end),
        ItemLista("cmbUF", "tb_UF", "IdUF", "", 4800, 720, 825, end),
        ItemRotulo("lblMunicipio", "Município:", 5700, 780, 900, end),
        ItemLista("cmbMunicipio", "tb_Municipio", "DescMunicipio", "IdMunicipio", 6660, 720, 2760, end),
        ItemRotulo("lblCEP", "CEP:", 60, 1200, 1380, end),
        ItemMascara("mskCEP", "#####-###", 1500, 1140, 1275, end),
        ItemRotulo("lblCaixaPostal", "Caixa Postal:", 4380, 1200, 1200, end),
        ItemCaixa("txtCaixaPostal", 5640, 1140, 3780, 25, end),
        ItemRotulo("lblHomePage", "Home Page:", 60, 1620, 1380, end),
        ItemCaixa("txthomepage", 1500, 1560, 3660, 80, end),
        ItemRotulo("lblEmail", "e-mail:", 5220, 1620, 720, end),
        ItemCaixa("txtemail", 6000, 1560, 3420, 80, end),

        ItemMoldura(tel, "Telefones (DDD e Número)", 60, 4095, 9540, 735),
        ItemSeletor("cmbFixo", "Fixo|Fixo 1|Fixo 2", 120, 300, 1005, tel),
        ItemCaixa("txtDBFixoPF_0", 1170, 300, 1665, 17, tel),
        ItemCaixa("txtDBFixoPF_1", 1170, 300, 1665, 17, tel),
        ItemCaixa("txtDBFixoPF_2", 1170, 300, 1665, 17, tel),
        ItemSeletor("cmbFax", "Fax|Fax 1|Fax 2", 3180, 300, 945, tel),
        ItemCaixa("txtDBFaxPF_0", 4170, 300, 1665, 17, tel),
        ItemCaixa("txtDBFaxPF_1", 4170, 300, 1665, 17, tel),
        ItemCaixa("txtDBFaxPF_2", 4170, 300, 1665, 17, tel),
        ItemSeletor("cmbCelular", "Celular|Celular 1|Celular 2", 6180, 300, 1260, tel),
        ItemCaixa("txtDBCelularPF_0", 7485, 300, 1665, 17, tel),
        ItemCaixa("txtDBCelularPF_1", 7485, 300, 1665, 17, tel),
        ItemCaixa("txtDBCelularPF_2", 7485, 300, 1665, 17, tel),

        ItemBotao("cmdRetornar", "Retornar", 8220, kRodapeTop, 1380, 375, ""),
    };
    // clang-format on
    return itens;
}

// Tab order: the return button first, then the fields, the phone frame, and the tool bar last.
const QStringList kOrdemTabulacao = {
    QStringLiteral("cmdRetornar"),      QStringLiteral("mskCPFCNPJ"),
    QStringLiteral("txtNome"),          QStringLiteral("txtNomeFantasia"),
    QStringLiteral("txtDBSiglaPJ"),     QStringLiteral("cmbNatJuridica"),
    QStringLiteral("cmbAtivEconomica"), QStringLiteral("txtEndereco"),
    QStringLiteral("txtBairro"),        QStringLiteral("cmbUF"),
    QStringLiteral("cmbMunicipio"),     QStringLiteral("mskCEP"),
    QStringLiteral("txtCaixaPostal"),   QStringLiteral("txthomepage"),
    QStringLiteral("txtemail"),         QStringLiteral("cmbFixo"),
    QStringLiteral("txtDBFixoPF_0"),    QStringLiteral("txtDBFixoPF_1"),
    QStringLiteral("txtDBFixoPF_2"),    QStringLiteral("cmbFax"),
    QStringLiteral("txtDBFaxPF_0"),     QStringLiteral("txtDBFaxPF_1"),
    QStringLiteral("txtDBFaxPF_2"),     QStringLiteral("cmbCelular"),
    QStringLiteral("txtDBCelularPF_0"), QStringLiteral("txtDBCelularPF_1"),
    QStringLiteral("txtDBCelularPF_2"), QStringLiteral("tlbOperadorMina"),
};

// The fields whose edits concern only the operator's own table, not the person tables it shares.
const QStringList kSoDoOperador = {kNomeFantasia, kNatureza, kAtividade};

// A code the list does not hold, an empty or a non-numeric one select nothing.
void selecionaCodigo(UCComboBox* combo, const QString& texto)
{
    // Clearing first means that a refused text leaves no selection from an earlier operator. " 12
    // " selects code 12; "" and "12,5" fail the conversion and leave the list without a choice.
    combo->setListIndex(-1);
    bool numero = false;
    const qint64 codigo = texto.trimmed().toLongLong(&numero);
    if (numero)
        combo->SelecionarItem(codigo);
}

// A Null column comes back as an empty string, so callers need no test of their own.
QString textoColuna(const QSqlRecord& registro, const QString& coluna)
{
    return registro.value(coluna).toString();
}

} // namespace

// The row is kept by reference, so it has to outlive the dialog. The controls are created before
// they are wired, and both come before anything that looks a control up by name.
frmCadastroOperadorMina::frmCadastroOperadorMina(ChaveRelatorio relatorio, mineracao::MatrizOperador& matriz,
                                                 QWidget* parent)
    : DialogoRegistro(QStringLiteral("frmCadastroOperadorMina"), kLegenda, kLargura, kAltura, parent),
      m_relatorio(std::move(relatorio)), m_matriz(matriz)
{
    setWindowTitle(kLegenda);
    criaControles();
    ligaCampos();
    // clang-format off
    m_regras = {
        {RegraCritica::TextoVazio, kCpfCnpj, {}, true, true},
        {RegraCritica::TextoVazio, kNome, {}, true, true},
        {RegraCritica::Especial, kNatureza, {}, true, false, false, EmpresaSemNatureza},
        {RegraCritica::Especial, kAtividade, {}, true, false, false, EmpresaSemAtividade},
        {RegraCritica::Especial, kEndereco, {}, true, true, false, EnderecoECaixaVazios},
        {RegraCritica::SemEscolha, kUF},
        {RegraCritica::SemEscolha, kMunicipio},
    };
    // clang-format on

    telefonesNoPrimeiro();
    // Until the kind of the operator is known neither the company fields nor the cell phones take input.
    aplicaTipo(Tipo::Pessoa);
    // Applying the person kind just above enabled the cell phones, so they are turned off again
    // here; the next aplicaTipo call settles them for the real kind.
    m_layout.controle(kCelular)->setEnabled(false);
    for (int slot = 0; slot < 3; ++slot) {
        QLineEdit* campo = caixa(caixaTelefone(kTelefones[2], slot));
        campo->setEnabled(false);
        PintaFundo(campo, palette().color(QPalette::Midlight));
    }
    // The municipality list gets its connection but no rows, since these depend on the UF. A list
    // that fails to fill shows its error and the dialog is still built.
    for (const QString& nome : {kNatureza, kAtividade, kUF, kMunicipio}) {
        UCComboBox* combo = lista(nome);
        combo->setConexao(Conexao());
        if (nome == kNatureza || nome == kAtividade)
            combo->setSorted(false);
        if (nome != kMunicipio && !combo->preencheCombo())
            MostraErro(combo->erro());
    }
    mskCEP()->setTexto(QString());
    // Until the dialog is shown no button acts.
    for (const int indice : {BotaoNovo, BotaoSalvar, BotaoExcluir, BotaoCancelar})
        botao(indice)->setEnabled(false);
}

// One item list drives both the creation and the styling, so a new entry in controles() gets its
// background or its choices without further code.
void frmCadastroOperadorMina::criaControles()
{
    const QVector<ItemLayout> itens = controles();
    m_layout.cria(itens);
    AlinhaRotulos(m_layout, itens);
    auto* titulo = m_layout.controle<QLabel>(QStringLiteral("lblTitulo"));
    titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(10);
    titulo->setFont(negrito);
    // A label does not paint its own background unless told to; without this the dark role below
    // would not show and the bright text would stand on the dialog's colour.
    titulo->setAutoFillBackground(true);
    titulo->setBackgroundRole(QPalette::Dark);
    titulo->setForegroundRole(QPalette::BrightText);
    for (const ItemLayout& item : itens) {
        if (item.tipo == TipoControle::Texto || item.tipo == TipoControle::Mascara || item.tipo == TipoControle::Outro)
            PintaFundo(m_layout.controle(item.nome), CorFundoCampo(this));
        // "Fax|Fax 1|Fax 2" becomes three choices whose indexes 0, 1 and 2 are the slots. The
        // selectors are not connected yet, so adding the choices does not call trocaTelefone.
        if (item.tipo == TipoControle::Combo)
            m_layout.controle<QComboBox>(item.nome)->addItems(item.legenda.split(u'|'));
    }
    // Room for a formatted CNPJ, 14 digits and 4 separators; a formatted CPF takes 11 + 3 = 14.
    mskCPFCNPJ()->setMaxLength(18);

    m_barra = CriaBarraRegistro(this, QStringLiteral("tlbOperadorMina"), kBarraLeft, kRodapeTop,
                                [this](int indice) { tlbOperadorMina_ButtonClick(indice); });
    LigaBarra(m_barra);

    // Set last because the order names the tool bar, which has to exist by then.
    m_layout.ordemTabulacao(kOrdemTabulacao);
}

// Connects each way of editing to SetaTooBox and gives Enter the meaning of Tab. Text boxes and
// phone selectors need the event filter for this, while the mask fields and the lists report their
// keys through signals.
void frmCadastroOperadorMina::ligaCampos()
{
    // Names and addresses in upper case as they are typed or pasted, the e-mail and the home page in lower
    // case; phones as typed.
    const QStringList maiusculas = {kNome, kNomeFantasia, kSigla, kEndereco, kBairro, kCaixaPostal};
    for (const CampoTexto& c : camposTexto()) {
        QLineEdit* campo = caixa(c.controle);
        campo->installEventFilter(this);
        RegraDigitacao regra;
        if (maiusculas.contains(c.controle))
            regra.caixa = RegraDigitacao::Maiusculas;
        else if (c.controle == kHomePage || c.controle == kEmail)
            regra = RegraDigitacao::Endereco();
        // Typed or pasted (two lines pasted are one, a blank between them), by the shared rule.
        AplicaRegra(campo, regra);
        // An edit marks the dialog when it changed the text: a paste the rule refused has given the text back by
        // then, and the marks of a paste's own edits wait for the paste's end.
        auto anterior = std::make_shared<QString>(campo->text());
        // Keeps the text from before the next edit. For one edit QLineEdit emits textEdited ahead
        // of textChanged, so the handler below still compares with the old text. A setText from
        // code emits textChanged alone: it updates the copy and marks nothing.
        connect(campo, &QLineEdit::textChanged, this, [campo, anterior] { *anterior = campo->text(); });
        connect(campo, &QLineEdit::textEdited, this, [this, campo, anterior] {
            if (campo->text() == *anterior)
                return;
            // When the mark is put off to the end of a paste, the field may be gone by the time it
            // runs, hence the guarded pointer. When nothing is put off, the field is marked at
            // once.
            if (!ColagemEmCurso::adia([this, alterado = QPointer<QLineEdit>(campo)] {
                    if (alterado)
                        SetaTooBox(alterado);
                }))
                SetaTooBox(campo);
        });
    }
    // A value refused by the save check gets its normal background back once it changes.
    for (const QString& nome : {kNome, kEndereco}) {
        QLineEdit* campo = caixa(nome);
        connect(campo, &QLineEdit::textChanged, this, [this, campo] { PintaFundo(campo, CorFundoCampo(this)); });
    }

    CampoMascara* id = mskCPFCNPJ();
    id->installEventFilter(this);
    connect(id, &CampoMascara::TeclaDigitada, this, [this, id](int& c) {
        if (c != teclado::vbKeyReturn)
            SetaTooBox(id);
        // Setting the character to 0 drops the key. Enter is dropped and turned into Tab,
        // Backspace passes, and other characters pass if they are digits.
        if (c == teclado::vbKeyReturn) {
            c = 0;
            teclado::EnviaTab(id);
        } else if (c != teclado::vbKeyBack && (c < '0' || c > '9')) {
            c = 0;
        }
    });
    // Delete changes the text without typing a character, so it is caught as a key and not in the
    // character handler above.
    connect(id, &CampoMascara::TeclaPressionada, this, [this, id](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(id);
    });
    // Only digits enter the field, whatever the way: a CPF or CNPJ pasted as people write it goes in as its digits, a
    // text with a letter (typed, pasted, from an input method) is refused whole.
    AplicaRegra(id, RegraDigitacao::Codigo(RegraDigitacao::Conteudo::CpfCnpj, RegraDigitacao::Livre,
                                           QStringLiteral("0123456789")));
    connect(id, &CampoMascara::ConteudoAlterado, this, &frmCadastroOperadorMina::mskCPFCNPJ_ConteudoAlterado);
    connect(id, &CampoMascara::LostFocus, this, &frmCadastroOperadorMina::mskCPFCNPJ_LostFocus);

    CampoMascara* cep = mskCEP();
    // Enter moves on without marking the dialog as edited; any other typed character marks it.
    connect(cep, &CampoMascara::TeclaDigitada, this, [this, cep](int& c) {
        if (c == teclado::vbKeyReturn) {
            c = 0;
            teclado::EnviaTab(cep);
        } else {
            SetaTooBox(cep);
        }
    });
    connect(cep, &CampoMascara::TeclaPressionada, this, [this, cep](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(cep);
    });
    connect(cep, &CampoMascara::Editado, this, [this, cep] { SetaTooBox(cep); });

    for (const QString& nome : {kNatureza, kAtividade, kUF, kMunicipio}) {
        UCComboBox* combo = lista(nome);
        connect(combo, &UCComboBox::TeclaDigitada, this, [this, combo](int& c) {
            if (c == teclado::vbKeyReturn) {
                c = 0;
                teclado::EnviaTab(combo);
            } else {
                SetaTooBox(combo);
            }
        });
        // The UF has a handler of its own; for the other lists a choice marks the dialog and takes
        // away the colour of a refused save.
        if (nome == kUF) {
            connect(combo, &UCComboBox::Click, this, &frmCadastroOperadorMina::cmbUF_Click);
        } else {
            connect(combo, &UCComboBox::Click, this, [this, combo] {
                SetaTooBox(combo);
                PintaFundo(combo, CorFundoCampo(this));
            });
        }
    }

    // Choosing a slot only shows another box; a key typed into a selector is an edit, Enter moves on.
    for (int tipo = 0; tipo < 3; ++tipo) {
        auto* seletor = m_layout.controle<QComboBox>(QLatin1String(kTelefones[tipo].seletor));
        seletor->installEventFilter(this);
        connect(seletor, &QComboBox::currentIndexChanged, this, [this, tipo] { trocaTelefone(tipo); });
    }
    // Enter belongs to the fields: the return button is no default button.
    auto* retornar = m_layout.controle<QPushButton>(QStringLiteral("cmdRetornar"));
    retornar->setAutoDefault(false);
    connect(retornar, &QPushButton::clicked, this, &frmCadastroOperadorMina::cmdRetornar_Click);
}

// Serves the text boxes, the phone selectors and the id field. The id leaves early because its
// keys are handled through its signals; only its focus entry is of interest here.
bool frmCadastroOperadorMina::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* campo = qobject_cast<QWidget*>(objeto);
    if (campo == nullptr)
        return QDialog::eventFilter(objeto, evento);
    if (objeto == mskCPFCNPJ()) {
        if (evento->type() == QEvent::FocusIn && EntraOuSai(static_cast<QFocusEvent*>(evento)))
            mskCPFCNPJ_GotFocus();
        return QDialog::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (teclado::CodigoCaractere(tecla) == teclado::vbKeyReturn) {
            // Returning true ends the event here, so neither the field nor the dialog acts on
            // Enter a second time.
            teclado::EnviaTab(campo);
            return true;
        }
        // A key in a slot selector picks a slot by its letter: an edit, as in the fields.
        const bool caractere = !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
        // The text is tested for emptiness before its first character is read, as arrow and Shift
        // keys carry none. Ctrl+C yields a control character, which is not printable, so copying
        // does not count as an edit.
        if (caractere || teclado::CodigoTecla(tecla) == teclado::vbKeyDelete)
            SetaTooBox(campo);
    } else if (evento->type() == QEvent::FocusOut && (objeto == caixa(kHomePage) || objeto == caixa(kEmail))) {
        // This local hides the method of the same name inside the branch. The text is compared
        // before it is set, because setText moves the cursor and drops the field's undo history
        // even when nothing differs.
        auto* caixa = static_cast<QLineEdit*>(campo);
        if (const SaidaCampo saida(caixa, static_cast<QFocusEvent*>(evento));
            saida && caixa->text() != caixa->text().toLower())
            caixa->setText(caixa->text().toLower());
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmCadastroOperadorMina::keyPressEvent(QKeyEvent* evento)
{
    // Esc runs Undo: the row is shown again; it never closes the dialog.
    if (teclado::CodigoTecla(evento) == teclado::vbKeyEscape) {
        // QDialog's own key handler would reject the dialog on Esc, so the method returns before
        // reaching it.
        ExecutaComando(BotaoCancelar);
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Resets what the previous showing left: the recovered flag, the validation result, the phone
// slots and the error colours. The repainting has to precede MontaTelaOperador, which gives the
// fields that the operator's kind does not use their disabled colour again.
void frmCadastroOperadorMina::Form_Activate()
{
    // The mine screen keeps this one dialog for its whole life: every showing starts from the row alone.
    blnCadastroRecuperado = false;
    blnCPFCNPJValidado = true;
    {
        const QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
        telefonesNoPrimeiro();
        for (const RegraCritica& regra : std::as_const(m_regras))
            PintaFundo(m_layout.controle(regra.campo), CorFundoCampo(this));
    }
    MontaTelaOperador();
}

bool frmCadastroOperadorMina::ExisteOperador() const
{
    return !m_matriz.semOperador();
}

// Shows the row, or an empty dialog waiting for an id when the row has no operator. It also serves
// as the reload, so whatever was typed and not saved is replaced by the row's content.
void frmCadastroOperadorMina::MontaTelaOperador()
{
    if (!ExisteOperador()) {
        LimpaCampos();
        mskCPFCNPJ()->setEnabled(true);
        // The field is enabled first, since a disabled widget cannot take the focus.
        mskCPFCNPJ()->setFocus(Qt::OtherFocusReason);
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    {
        const QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
        mskCPFCNPJ()->setTexto(m_matriz[0].trimmed());
        // The lock is more than protection of a stored id: InicioComando reads it to tell a change
        // from an inclusion, and AoRetornar to tell a saved operator from an abandoned one.
        mskCPFCNPJ()->setEnabled(false);
        for (const CampoTexto& c : camposTexto())
            caixa(c.controle)->setText(m_matriz[c.coluna].trimmed());
        selecionaCodigo(lista(kNatureza), m_matriz[5]);
        selecionaCodigo(lista(kAtividade), m_matriz[6]);
        // The UF goes first because the municipality's code can be selected only once the list has
        // rows.
        defineUF(m_matriz[23]);
        selecionaCodigo(lista(kMunicipio), m_matriz[9]);
        // A blank CEP is shown as the empty mask and not as an empty text.
        mskCEP()->setTexto(m_matriz[10].trimmed().isEmpty() ? kCepVazio : m_matriz[10].trimmed());
    }
    // Runs after the fill because it searches by the id in the field. On failure the error is
    // shown and the loading goes on with what the search returned.
    const PessoaPesquisada pesquisa = PesquisaPessoa(m_relatorio.anoBase, mskCPFCNPJ()->texto(), objectName());
    if (!pesquisa.ok())
        MostraErroPessoa(pesquisa.erro);
    blnAlteraCadastro = false;
    blnExisteCadastro = pesquisa.cadastrada();
    {
        const QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
        // Comes after the fields are filled, since it empties those the kind does not use: a cell
        // phone stored for a company is not shown, and the next save writes it blank.
        aplicaTipoPeloId();
    }
    DefineEstado(EstadoBarra::Navegacao);
}

// The reverse of the filling in MontaTelaOperador; a column added to one needs its counterpart in
// the other. It copies without checking, so on a save the checks have to run first.
void frmCadastroOperadorMina::CarregarMatriz()
{
    m_matriz[0] = mskCPFCNPJ()->texto();
    m_matriz[4].clear();
    for (const CampoTexto& c : camposTexto())
        m_matriz[c.coluna] = caixa(c.controle)->text();
    // No choice is stored as an empty text and not as 0. For a person both codes are therefore
    // empty, and selecionaCodigo turns them back into no selection.
    const auto codigo = [this](const QString& nome) {
        const QVariant valor = lista(nome)->Codigo();
        return valor.isNull() ? QString() : QString::number(valor.toLongLong());
    };
    m_matriz[5] = codigo(kNatureza);
    m_matriz[6] = codigo(kAtividade);
    UCComboBox* municipio = lista(kMunicipio);
    m_matriz[9] = QString::number(municipio->ItemData(municipio->ListIndex()));
    m_matriz[10] = mskCEP()->texto();
    // The UF is stored as the list's text, not as a numeric code, because the list shows the IdUF
    // column itself.
    m_matriz[23] = lista(kUF)->list(lista(kUF)->ListIndex());
}

// Empties the row as well as the fields, so it is no mere reset of the screen. Which fields are
// enabled is left as the last kind set it.
void frmCadastroOperadorMina::LimpaCampos()
{
    {
        const QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
        mskCPFCNPJ()->setTexto(QString());
        for (const CampoTexto& c : camposTexto())
            caixa(c.controle)->clear();
        for (const QString& nome : {kNatureza, kAtividade, kUF})
            lista(nome)->setListIndex(-1);
        // The municipalities belong to the UF just deselected, so their rows go too, not just the
        // selection.
        lista(kMunicipio)->Clear();
        mskCEP()->setTexto(kCepVazio);
    }
    m_matriz.limpa();
}

// The length tells the kind only with the separators in place: "000.000.000-00" has 14 characters
// and "00.000.000/0000-00" has 18. The 14 bare digits of a CNPJ would read as a person, so the id
// has to be formatted before this runs. Any other length leaves the fields as they are.
void frmCadastroOperadorMina::aplicaTipoPeloId()
{
    const qsizetype tamanho = mskCPFCNPJ()->texto().size();
    if (tamanho == 14)
        aplicaTipo(Tipo::Pessoa);
    else if (tamanho == 18)
        aplicaTipo(Tipo::Empresa);
}

// Disabling also empties, so going from company to person and back does not bring the trade name
// or the legal nature back. Callers that fill the dialog hold m_preenchendo around it, which keeps
// these changes from counting as edits.
void frmCadastroOperadorMina::aplicaTipo(Tipo tipo)
{
    // Fields the kind of operator does not use stand disabled on the 3-D light background, emptied; the
    // person keeps its cell phones and the company its own fields.
    const QColor fundo = CorFundoCampo(this);
    const QColor semUso = palette().color(QPalette::Midlight);
    const bool empresa = tipo == Tipo::Empresa;
    for (const QString& nome : {kNomeFantasia, kSigla}) {
        QLineEdit* campo = caixa(nome);
        if (!empresa)
            campo->clear();
        campo->setEnabled(empresa);
        PintaFundo(campo, empresa ? fundo : semUso);
    }
    for (const QString& nome : {kNatureza, kAtividade}) {
        UCComboBox* combo = lista(nome);
        if (!empresa)
            combo->setListIndex(-1);
        combo->setEnabled(empresa);
        PintaFundo(combo, empresa ? fundo : semUso);
    }
    // The cell phones run opposite to the company fields: they are in use when the operator is a
    // person.
    m_layout.controle(kCelular)->setEnabled(!empresa);
    for (int slot = 0; slot < 3; ++slot) {
        QLineEdit* campo = caixa(caixaTelefone(kTelefones[2], slot));
        if (empresa)
            campo->clear();
        campo->setEnabled(!empresa);
        PintaFundo(campo, empresa ? semUso : fundo);
    }
}

// Hiding a box does not empty it; all three numbers of a kind are saved, whichever is on view.
// With nothing selected the slot is -1 and none of the boxes shows.
void frmCadastroOperadorMina::trocaTelefone(int tipo)
{
    const Telefone& t = kTelefones[tipo];
    const int slot = m_layout.controle<QComboBox>(QLatin1String(t.seletor))->currentIndex();
    for (int k = 0; k < 3; ++k)
        caixa(caixaTelefone(t, k))->setVisible(k == slot);
}

void frmCadastroOperadorMina::telefonesNoPrimeiro()
{
    for (int tipo = 0; tipo < 3; ++tipo) {
        m_layout.controle<QComboBox>(QLatin1String(kTelefones[tipo].seletor))->setCurrentIndex(0);
        // Called directly because a selector already at index 0 emits no change signal, and the
        // boxes would keep their old visibility.
        trocaTelefone(tipo);
    }
}

// The common end of the edit handlers. While m_preenchendo is set it does nothing, so filling code
// leaves the dialog unmarked.
void frmCadastroOperadorMina::SetaTooBox(QWidget* controle)
{
    if (m_preenchendo || controle == nullptr)
        return;
    // An edit to the trade name, legal nature or activity leaves the shared-person flag as it was;
    // an edit to the address, for one, raises it. Either way the dialog counts as changed.
    if (!kSoDoOperador.contains(controle->objectName()))
        blnAlteraCadastro = true;
    blnFrmOperacao = QStringLiteral("Alterado");
    habilitaAlteracao();
}

void frmCadastroOperadorMina::AjustaBotoes(EstadoBarra)
{
    // New stays off whatever state the bar takes, which is why the state is not read.
    botao(BotaoNovo)->setEnabled(false);
}

// The two company rules cannot fail for a person, whose formatted id has 14 characters and not 18.
// The address rule holds for both kinds and is met by either the street address or the post-office
// box.
bool frmCadastroOperadorMina::regraEspecialFalha(int especial) const
{
    const bool empresa = mskCPFCNPJ()->texto().size() == 18;
    switch (especial) {
    case EmpresaSemNatureza:
        return empresa && lista(kNatureza)->ListIndex() < 0;
    case EmpresaSemAtividade:
        return empresa && lista(kAtividade)->ListIndex() < 0;
    case EnderecoECaixaVazios:
        return caixa(kEndereco)->text().trimmed().isEmpty() && caixa(kCaixaPostal)->text().trimmed().isEmpty();
    default:
        return false;
    }
}

// Stops at the first rule that fails, so the order of m_regras decides which field is reported;
// the rules after it are not looked at until the next attempt.
bool frmCadastroOperadorMina::CriticaOperador()
{
    for (const RegraCritica& regra : std::as_const(m_regras)) {
        QWidget* campo = m_layout.controle(regra.campo);
        // Reads the text through the widget's user property, so line edits and mask fields go
        // through the same code. A field holding nothing but blanks counts as empty here, on top
        // of what RegraFalha finds.
        const bool brancos = regra.verificacao == RegraCritica::TextoVazio &&
                             campo->property(campo->metaObject()->userProperty().name()).toString().trimmed().isEmpty();
        const bool falhou = regra.verificacao == RegraCritica::Especial ? regraEspecialFalha(regra.especial)
                                                                        : brancos || RegraFalha(regra, campo);
        if (!falhou)
            continue;
        MsgBox(TextoMensagem(109), vbCritical, kLegenda);
        PintaFundo(campo, CorErroCampo());
        // Some rules colour the field without moving the focus to it.
        if (regra.foco)
            campo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmCadastroOperadorMina::tlbOperadorMina_ButtonClick(int indice)
{
    // New has nothing to do here: the dialog holds the one operator of the mine.
    if (indice != BotaoNovo)
        ExecutaComando(indice);
}

void frmCadastroOperadorMina::MontaTela()
{
    MontaTelaOperador();
}

// Gives 2 when the id is locked and the data was not recovered in this showing, otherwise 1. An
// operator just typed has an open id and gives 1; a recovered one gives 1 even with the id locked.
void frmCadastroOperadorMina::InicioComando(int indice)
{
    // The row takes an operator typed or recovered in this showing as new ("Registro incluído."), the shown one
    // as changed ("Registro alterado.").
    if (indice == BotaoSalvar)
        OperacaoForm = !mskCPFCNPJ()->isEnabled() && !blnCadastroRecuperado ? 2 : 1;
}

bool frmCadastroOperadorMina::CriticaGravacao()
{
    // An id without a dot has not been formatted yet, as when the save starts with the focus still
    // in it, so the leave handler is run by hand. It has to come before the rules: an unformatted
    // CNPJ does not have 18 characters and would skip the company checks.
    if (!mskCPFCNPJ()->texto().contains(u'.')) {
        mskCPFCNPJ_LostFocus();
        if (!blnCPFCNPJValidado)
            return false;
    }
    return CriticaOperador();
}

// Saving here means copying the fields to the caller's row, which has no failure to report.
bool frmCadastroOperadorMina::IncluirRegistro()
{
    CarregarMatriz();
    return true;
}

bool frmCadastroOperadorMina::AlterarRegistro()
{
    CarregarMatriz();
    return true;
}

// Dropping the recovered flag and locking the id make the next save in the same showing a change:
// the first one ran as 1, the next runs as 2.
void frmCadastroOperadorMina::AposGravar(int)
{
    blnCadastroRecuperado = false;
    mskCPFCNPJ()->setEnabled(false);
}

QString frmCadastroOperadorMina::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir o executor da lavra?");
}

// The deletion acts on the caller's row. The confirmation question belongs to PerguntaExclusao;
// nothing is asked again here.
bool frmCadastroOperadorMina::ExcluirRegistro()
{
    LimpaCampos();
    CarregarMatriz();
    return true;
}

void frmCadastroOperadorMina::RecarregaAposExcluir()
{
    // The emptied fields stay: a new operator is typed from the id.
    mskCPFCNPJ()->setEnabled(true);
    mskCPFCNPJ()->setFocus(Qt::OtherFocusReason);
}

void frmCadastroOperadorMina::cmdRetornar_Click()
{
    Retorna();
}

// Finishes an id still without separators, as the save check does, but does not look at the
// validation result.
void frmCadastroOperadorMina::AntesDeRetornar()
{
    if (!mskCPFCNPJ()->texto().contains(u'.'))
        mskCPFCNPJ_LostFocus();
}

bool frmCadastroOperadorMina::EntradaPendente() const
{
    return estado() == EstadoBarra::Editado;
}

// A locked id means a saved operator, whose row stays as last saved: edits that were not saved sit
// in the fields alone, and the next showing overwrites them from the row.
void frmCadastroOperadorMina::AoRetornar()
{
    // An operator typed and not saved leaves nothing behind in the row.
    if (mskCPFCNPJ()->isEnabled())
        LimpaCampos();
}

// Fills the fields from a database record without marking them as edited. With operadorCadastrado
// false the record comes from another person table, so the trade name, Sigla, nature and activity
// are not read and keep what they show.
void frmCadastroOperadorMina::preencheDe(const QSqlRecord& registro, bool operadorCadastrado)
{
    const QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
    for (const CampoTexto& c : camposTexto())
        if (c.deOutraPessoa || operadorCadastrado)
            caixa(c.controle)->setText(textoColuna(registro, c.colunaBanco));
    // A Null code leaves the list's present selection alone; it does not clear it.
    const auto porCodigo = [this, &registro](const QString& nome, const QString& coluna) {
        const QVariant valor = registro.value(coluna);
        if (!valor.isNull())
            lista(nome)->SelecionarItem(valor.toLongLong());
    };
    if (operadorCadastrado) {
        porCodigo(kAtividade, QStringLiteral("IdAtividadeEconomicaPrincipal"));
        porCodigo(kNatureza, QStringLiteral("IdNaturezaJuridica"));
    }
    // As when loading from the row, the UF comes before the municipality that depends on it.
    defineUF(textoColuna(registro, QStringLiteral("IdUF")));
    porCodigo(kMunicipio, QStringLiteral("IdMunicipio"));
    const QString cep = textoColuna(registro, QStringLiteral("CEP"));
    mskCEP()->setTexto(cep.isEmpty() ? kCepVazio : cep);
}

// Looks the control up by name on each call, so it may be used only after criaControles has run.
CampoMascara* frmCadastroOperadorMina::mskCPFCNPJ() const
{
    return m_layout.controle<CampoMascara>(kCpfCnpj);
}

CampoMascara* frmCadastroOperadorMina::mskCEP() const
{
    return m_layout.controle<CampoMascara>(kCep);
}

} // namespace zev
