/*
 * Edits in memory the supplier array and the list of "id;municipality" items handed over by the
 * opener, and calls the opener back after each save or delete. The base dialog's mode machine
 * drives it through the overridden procedures, which check the fields, write the array row, refill
 * the grid and then rewrite that supplier's municipality items. OperacaoForm tells a new supplier
 * (1) from a change, m_idMostrado names the supplier in the fields, and intRegistroAtual is its
 * row. The grid mirrors the array, so it has to be refilled after a change to the array and before
 * the lock check, which reads the grid. The database is read just for the combos and the
 * municipality descriptions.
 */
#include "unidades/terceiros/frmCadastroFornecedor.h"

#include "controls/FocoCampo.h"
#include "controls/GradeFlex.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraCritica.h"
#include "controls/RegraDigitacao.h"
#include "controls/Teclado.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/terceiros/RegistrosTerceiros.h"

#include <QAction>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kTituloZev = QStringLiteral("ZEV");

constexpr int kLargura = 7650;
constexpr int kAltura = 7440;

QVector<ItemLayout> controles()
{
    // These names tie the controls to their frames, and a control inside a frame is placed
    // relative to it: the id label sits at 210 in a frame that starts at 600. The ore captions
    // given here are placeholders that the constructor replaces.
    const char* const forn = "fraCadastroFornecedor";
    const char* const adq = "Frame1";
    // clang-format off
    return {
        ItemMoldura(forn, "", 60, 600, 7530, 915),
        ItemRotulo("lblCPFCNPJ", "CPF/CNPJ:", 120, 210, 1980, forn),
        ItemCaixa("txtCPFCNPJ", 120, 450, 1980, 18, forn),
        ItemRotulo("lblNomeConsumidor", "Nome/Razão Social:", 2220, 210, 5190, forn),
        ItemCaixa("txtNomeFornecedor", 2220, 450, 5190, 50, forn),

        ItemMoldura(adq, "Minério Adquirido", 60, 1590, 7530, 2730),
        ItemRotulo("lblMinerio", "<Descrição do Minério>", 120, 270, 7290, adq),
        ItemRotulo("lblDBUFPJ", "UF(s) de origem do Minério:", 120, 570, 2760, adq),
        ItemLista("cmbDBUFPJ", "tb_UF", "IdUF", "", 120, 810, 825, adq),
        ItemRotulo("lblDBMunicipioPJ", "Município(s) de origem do Minério:", 2940, 570, 4470, adq),
        ItemLista("cmbDBMunicipioPJ", "tb_Municipio", "DescMunicipio", "IdMunicipio", 2940, 810, 4470, adq),
        ItemBotao("cmdIncluirMunicipio", "Incluir Município", 5970, 1260, 1440, 375, adq),
        ItemBotao("cmdExcluirMunicipio", "Excluir Município", 5970, 1740, 1440, 375, adq),
        {QStringLiteral("lstMunicipios"), TipoControle::Lista, {}, 120, 1260, 5730, 870, 0, QString::fromLatin1(adq)},
        ItemRotulo("lblQtdProdBruto", "Quantidade Adquirida:", 120, 2310, 1800, adq),
        ItemNumero("txtQtdProdBruto", 1980, 2250, 1800, 0, 13, adq),
        ItemRotulo("lblUndQuantidade", "", 3840, 2310, 1800, adq),

        {QStringLiteral("MSFornecMinerio"), TipoControle::GradeFlex, {}, 60, 4440, 7530, 2340},
        ItemBotao("cmdRetornar", "Retornar", 6210, 6930, 1380, 375, ""),
    };
    // clang-format on
}

// Tab order: the identification, the name, the origin and its list, the quantity, the grid, the return button.
const QStringList kOrdemTabulacao = {QStringLiteral("txtCPFCNPJ"),          QStringLiteral("txtNomeFornecedor"),
                                     QStringLiteral("cmbDBUFPJ"),           QStringLiteral("cmbDBMunicipioPJ"),
                                     QStringLiteral("lstMunicipios"),       QStringLiteral("cmdIncluirMunicipio"),
                                     QStringLiteral("cmdExcluirMunicipio"), QStringLiteral("txtQtdProdBruto"),
                                     QStringLiteral("MSFornecMinerio"),     QStringLiteral("cmdRetornar")};

// The supplier part and the municipality part of an item of the screen's municipality list.
QString idDoItem(const QString& item)
{
    // The text before the first semicolon: "A;77" gives "A", and an item without a semicolon gives
    // itself whole.
    return item.section(u';', 0, 0);
}

QString palavraMinerio(qint64 idMinerio)
{
    // The limit is read from the global state at the time of the call; an id equal to it already
    // counts as ore.
    return idMinerio >= g.gintIdMinerioInicial ? QStringLiteral("Minério") : QStringLiteral("Produto");
}

} // namespace

// The base class is built first, so it can still read the parameter before it is moved into
// m_abridor. From then on m_abridor has to be used, and it must be declared before m_matriz in the
// class, because m_matriz is initialised from it.
frmCadastroFornecedor::frmCadastroFornecedor(AbridorFornecedor abridor, QWidget* parent)
    : DialogoRegistro(QStringLiteral("frmCadastroFornecedor"),
                      QStringLiteral("Cadastro de Fornecedores de ") + palavraMinerio(abridor.idMinerio), kLargura,
                      kAltura, parent),
      m_abridor(std::move(abridor)), m_matriz(m_abridor.matriz)
{
    criaControles();
    ligaCampos();

    const QString palavra = palavraMinerio(m_abridor.idMinerio);
    setWindowTitle(Legenda());
    m_layout.controle<QGroupBox>(QStringLiteral("Frame1"))->setTitle(palavra + QStringLiteral(" Adquirido"));
    rotulo(QStringLiteral("lblMinerio"))->setText(palavra + QStringLiteral(" : ") + m_abridor.textoMinerio);
    rotulo(QStringLiteral("lblDBUFPJ"))->setText(QStringLiteral("UF(s) de origem do ") + palavra + u':');
    rotulo(QStringLiteral("lblDBMunicipioPJ"))->setText(QStringLiteral("Município(s) de origem do ") + palavra + u':');

    for (UCComboBox* combo : {cmbDBUFPJ(), cmbDBMunicipioPJ()}) {
        combo->setConexao(Conexao());
        if (!combo->preencheCombo())
            MostraErro(combo->erro());
    }
    PreencheGridFornecedor();
    OperacaoForm = 0;
    habilitaCampos(true);
    // The grid fill above has set this field to the first row without a name; the opener's own
    // number replaces it for the test below, and the second fill works it out again.
    intNumeroreg = m_abridor.Numeroreg;
    rotulo(QStringLiteral("lblUndQuantidade"))->setText(m_abridor.unidade);
    // With a first supplier stored, the dialog opens showing it; otherwise it opens ready for a
    // new one, with the bar in its empty state.
    if (m_matriz(1).emUso() && intNumeroreg != 0) {
        intRegistroAtual = 1;
        mostraLinha(1);
    } else {
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
    }
    PreencheGridFornecedor();
    Verifica_Fornecedor_MovBruta();
    habilitaIdSeVazio();
}

void frmCadastroFornecedor::criaControles()
{
    const QVector<ItemLayout> itens = controles();
    m_layout.cria(itens);
    for (const ItemLayout& item : itens)
        if (item.tipo == TipoControle::Texto || item.tipo == TipoControle::Outro)
            PintaFundo(m_layout.controle(item.nome), CorFundoCampo(this));
    lstMunicipios()->setSelectionMode(QAbstractItemView::ExtendedSelection);

    m_barra = criaBarra(QStringLiteral("Toolbarforneceminerio"));

    m_layout.ordemTabulacao(kOrdemTabulacao);
}

void frmCadastroFornecedor::ligaCampos()
{
    for (QLineEdit* caixa : {txtCPFCNPJ(), txtNomeFornecedor()}) {
        caixa->installEventFilter(this);
        // textChanged also fires when code sets the text, so the error colour goes away on any new
        // content, typed or loaded.
        connect(caixa, &QLineEdit::textChanged, this, [this, caixa] { PintaFundo(caixa, CorFundoCampo(this)); });
    }
    // The id takes digits only, the name upper case, pasted text too.
    connect(txtCPFCNPJ(), &QLineEdit::textEdited, this, [this] {
        // textEdited is not emitted by setText, so an id formatted by code keeps its punctuation
        // and the correction below does not call this handler again.
        QString digitos = txtCPFCNPJ()->text();
        digitos.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
        if (digitos != txtCPFCNPJ()->text())
            txtCPFCNPJ()->setText(digitos);
    });
    connect(txtNomeFornecedor(), &QLineEdit::textEdited, this, [this] {
        QLineEdit* nome = txtNomeFornecedor();
        const QString maiusculo = RegraDigitacao{RegraDigitacao::Maiusculas}.aplica(nome->text());
        if (maiusculo != nome->text()) {
            // setText sends the cursor to the end; putting it back lets the user go on typing in
            // the middle of the name.
            const int cursor = nome->cursorPosition();
            nome->setText(maiusculo);
            nome->setCursorPosition(cursor);
        }
        SetaTooBox();
    });

    // The quantity takes the point too; Enter only moves on.
    ligaNumero(txtQtdProdBruto(), {QStringLiteral("."), false}, [this] { SetaTooBox(); });
    for (UCComboBox* combo : {cmbDBUFPJ(), cmbDBMunicipioPJ()})
        ligaEnter(combo);
    connect(cmbDBUFPJ(), &UCComboBox::Click, this, &frmCadastroFornecedor::cmbDBUFPJ_Click);
    connect(cmbDBMunicipioPJ(), &UCComboBox::Click, this,
            [this] { PintaFundo(cmbDBMunicipioPJ(), CorFundoCampo(this)); });

    connect(botaoTela(QStringLiteral("cmdIncluirMunicipio")), &QPushButton::clicked, this,
            &frmCadastroFornecedor::cmdIncluirMunicipio_Click);
    connect(botaoTela(QStringLiteral("cmdExcluirMunicipio")), &QPushButton::clicked, this,
            &frmCadastroFornecedor::cmdExcluirMunicipio_Click);
    semBotaoPadrao();
    connect(botaoTela(QStringLiteral("cmdRetornar")), &QPushButton::clicked, this,
            &frmCadastroFornecedor::cmdRetornar_Click);
    // A supplier is named by its id: the list's current row is the supplier shown, whichever way the user moves it.
    DefineListaRegistros(MSFornecMinerio(), 1, [this] { MSFornecMinerio_Click(); });
}

bool frmCadastroFornecedor::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != txtCPFCNPJ() && objeto != txtNomeFornecedor())
        return QDialog::eventFilter(objeto, evento);
    const bool id = objeto == txtCPFCNPJ();
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int c = teclado::CodigoCaractere(tecla);
        // Enter is turned into Tab and consumed here, so it never reaches the dialog as a key of
        // its own.
        if (c == teclado::vbKeyReturn) {
            teclado::EnviaTab(static_cast<QWidget*>(objeto));
            return true;
        }
        if (teclado::CodigoTecla(tecla) == teclado::vbKeyDelete)
            SetaTooBox();
        if (c != 0) {
            SetaTooBox();
            // Only the id box refuses characters: digits and backspace go on to the field,
            // anything else is swallowed by returning true.
            if (id && c != teclado::vbKeyBack && (c < '0' || c > '9'))
                return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (id && EntraOuSai(static_cast<QFocusEvent*>(evento)))
            txtCPFCNPJ_GotFocus();
        break;
    case QEvent::FocusOut:
        // Losing focus runs the id check only when SaidaCampo accepts it as a real exit; the
        // object stays alive until the check has ended. The event itself still goes on to the base
        // class below.
        if (id)
            if (const SaidaCampo saida(static_cast<QWidget*>(objeto), static_cast<QFocusEvent*>(evento)); saida)
                txtCPFCNPJ_LostFocus();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Rebuilds the whole grid from the array. Row 0 holds the titles, so grid row i is array row i,
// and the click handler and the lock check depend on that when they use a grid row as an array
// index.
void frmCadastroFornecedor::PreencheGridFornecedor()
{
    GradeFlex* grade = MSFornecMinerio();
    const int linhaAtual = grade->linhaAtual();
    grade->limpa();
    grade->setColunas(7);
    grade->setLinhasFixas(1);
    grade->setLinhas(1);
    // clang-format off
    const QStringList titulos = {QStringLiteral("No."), QStringLiteral("CPF/CNPJ"), QStringLiteral("Nome do Fornecedor"),
                                 QStringLiteral("UF"), QStringLiteral("Município"), QStringLiteral("Quantidade"),
                                 QStringLiteral("PermiteAlteracao")};
    // The columns of width 0 are hidden but still filled; Verifica_Fornecedor_MovBruta reads the
    // lock from the last one.
    const int larguras[] = {0, 1600, 4300, 0, 0, 950, 0};
    // clang-format on
    for (int coluna = 0; coluna < 7; ++coluna) {
        grade->setTexto(0, coluna, titulos.at(coluna));
        grade->setLarguraColuna(coluna, larguras[coluna]);
    }
    grade->setAlinhamentoColuna(5, Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 1; i <= MatrizFornecedor::Linhas; ++i) {
        const LinhaFornecedor& linha = m_matriz(i);
        if (linha.Nome.trimmed().isEmpty()) {
            // The first row without a name ends the list and becomes the next free number: with
            // three suppliers the loop stops at 4.
            intNumeroreg = i;
            break;
        }
        grade->setLinhas(i + 1);
        grade->setTexto(i, 0, QString::number(i));
        grade->setTexto(i, 1, linha.CPF_CNPJ);
        grade->setTexto(i, 2, linha.Nome);
        grade->setTexto(i, 3, linha.UF);
        grade->setTexto(i, 4, linha.Municipio);
        // A quantity that is no figure is shown as it stands.
        grade->setTexto(i, 5, FormataTextoNumero(linha.Quantidade, u"##,##0"));
        grade->setTexto(i, 6, linha.PermiteAlteracao);
    }
    // Clearing the grid loses the current row, so it is put back if that row still exists after
    // the refill.
    if (linhaAtual >= 1 && linhaAtual < grade->linhas())
        grade->setLinhaAtual(linhaAtual);
}

// Finds the supplier in the fields by its id and not by the grid's current row, which may have
// moved on its own. The result 0 means that the fields show no listed supplier; callers must test
// for it, since the array's rows start at 1 and its access throws on row 0.
int frmCadastroFornecedor::linhaMostrada() const
{
    if (m_idMostrado.isEmpty())
        return 0;
    for (int i = 1; i <= MatrizFornecedor::Linhas && m_matriz(i).emUso(); ++i)
        if (m_matriz(i).CPF_CNPJ == m_idMostrado)
            return i;
    return 0;
}

void frmCadastroFornecedor::MSFornecMinerio_Click()
{
    intRegistroAtual = MSFornecMinerio()->linhaAtual();
    // The title row or a row past the last supplier shows nothing and leaves the dialog ready for
    // a new one.
    if (m_matriz(1).emUso() && intRegistroAtual >= 1 && intRegistroAtual <= m_matriz.quantidade())
        mostraLinha(intRegistroAtual);
    else
        OperacaoForm = 1;
    habilitaIdSeVazio();
}

void frmCadastroFornecedor::mostraLinha(int linha)
{
    const LinhaFornecedor& f = m_matriz(linha);
    {
        // The guard covers just this block, so the loading of the fields is kept apart from the
        // user's changes and the button states are settled after it ends.
        const auto mostrando = MostraRegistro();
        txtCPFCNPJ()->setText(f.CPF_CNPJ);
        txtNomeFornecedor()->setText(f.Nome);
        cmbDBUFPJ()->setListIndex(-1);
        cmbDBMunicipioPJ()->setListIndex(-1);
        // Has to come before CarregaMunicipios, which takes the supplier's id from this row.
        intRegistroAtual = linha;
        CarregaMunicipios();
        txtQtdProdBruto()->setText(f.Quantidade);
    }
    // AjustaBotoes looks the supplier up by this id to decide on Delete, so it is set before the
    // button states are settled.
    m_idMostrado = f.CPF_CNPJ;
    txtCPFCNPJ()->setEnabled(false);
    habilitaCampos(true);
    estadoConformeRegistros();
    // The fields were just enabled for any supplier; this call disables them again when the row is
    // locked.
    Verifica_Fornecedor_MovBruta();
}

// ---- the mode machine's procedures ---------------------------------------------------------------------------

void frmCadastroFornecedor::InicioComando(int indice)
{
    m_idRecusado = false;
    // An id typed but not yet left is checked as leaving the field checks it (a listed one may be recovered:
    // the save then changes it). A refused id stays as typed, its message already shown; an accepted one is
    // formatted.
    if (indice == BotaoSalvar && OperacaoForm == 1 && SoDigitos(txtCPFCNPJ()->text())) {
        txtCPFCNPJ_LostFocus();
        // An accepted id has punctuation by now (11 digits become 14 characters), so a text that
        // is empty or still all digits was refused.
        m_idRecusado = txtCPFCNPJ()->text().isEmpty() || SoDigitos(txtCPFCNPJ()->text());
    }
}

bool frmCadastroFornecedor::CriticaGravacao()
{
    // The flag is tested first so that a refused id, whose message has been shown, does not bring
    // up a second one.
    return !m_idRecusado && CriticaFornecedor();
}

bool frmCadastroFornecedor::IncluirRegistro()
{
    // A supplier listed already is no new row, and no refusal either: the save goes on as for a change.
    m_inclusao = NovoRegistro();
    // Only a full list makes the save fail. The outcome is kept because AvisaGravacao needs it to
    // leave out the notice for a supplier that was already listed.
    return m_inclusao != Inclusao::ListaCheia;
}

bool frmCadastroFornecedor::AlterarRegistro()
{
    SalvarRegistro();
    return true;
}

bool frmCadastroFornecedor::AvisaGravacao(int modo) const
{
    // A change is stored without a notice.
    return modo == 1 && m_inclusao == Inclusao::Incluido;
}

QString frmCadastroFornecedor::TituloAvisoGravacao() const
{
    return kTituloZev;
}

int frmCadastroFornecedor::QuantidadeRegistros() const
{
    return m_matriz.quantidade();
}

void frmCadastroFornecedor::LimpaCampos()
{
    // The clearing is split in two: MontaTela clears the fields alone because it still needs
    // m_idMostrado to find the supplier to show again, while here the id is forgotten as well.
    LimpaCamposFornecedor();
    m_idMostrado.clear();
}

void frmCadastroFornecedor::AposNovo()
{
    habilitaCampos(true);
    txtCPFCNPJ()->setFocus(Qt::OtherFocusReason);
}

void frmCadastroFornecedor::AposGravar(int /*modo*/)
{
    // The row is looked up from the id in the field, so after a save that met an id already
    // listed, that supplier becomes the one shown and the next save changes it.
    PosicionaItemCorrente();
    m_idMostrado =
        intRegistroAtual >= 1 && m_matriz(intRegistroAtual).emUso() ? m_matriz(intRegistroAtual).CPF_CNPJ : QString();
    if (m_abridor.FornecedoresAlterados)
        m_abridor.FornecedoresAlterados();
    Verifica_Fornecedor_MovBruta();
    // Once stored, a supplier keeps its id: the field is closed last, whatever the lock check
    // above decided.
    txtCPFCNPJ()->setEnabled(false);
}

void frmCadastroFornecedor::AposExcluir()
{
    if (m_abridor.FornecedoresAlterados)
        m_abridor.FornecedoresAlterados();
}

void frmCadastroFornecedor::RecarregaAposExcluir()
{
    // The fields show no supplier now: nothing is left to delete until one is chosen or typed.
    const auto mostrando = MostraRegistro();
    // ExcluirRegistro leaves the removed id in its box. Emptying the fields and m_idMostrado lets
    // SetaTooBox take the next typing as a new supplier.
    LimpaCampos();
    OperacaoForm = 0;
}

void frmCadastroFornecedor::MontaTela()
{
    // Undo shows the supplier shown before, or the one last stored or removed at that row.
    LimpaCamposFornecedor();
    PreencheGridFornecedor();
    int linha = linhaMostrada();
    // After a delete, intRegistroAtual is the row removed. Removing row 2 of 3 shows the former
    // third supplier, now in row 2; removing row 3 of 3 finds a blank row and the fields stay
    // empty.
    if (linha == 0 && intRegistroAtual >= 1 && m_matriz(intRegistroAtual).emUso())
        linha = intRegistroAtual;
    if (linha != 0)
        mostraLinha(linha);
    else
        m_idMostrado.clear();
    habilitaIdSeVazio();
}

void frmCadastroFornecedor::AjustaBotoes(EstadoBarra estado)
{
    // Delete only while a listed supplier that may be changed is shown.
    const int linha = linhaMostrada();
    // The test for 0 must come first, because m_matriz(0) would throw.
    if (estado == EstadoBarra::Navegacao)
        MaquinaModos::botao(BotaoExcluir)->setEnabled(linha != 0 && !m_matriz(linha).travada());
}

frmCadastroFornecedor::Inclusao frmCadastroFornecedor::NovoRegistro()
{
    const QString id = txtCPFCNPJ()->text();
    // Ids are compared as text, so both sides need the same formatting; the id field is formatted
    // by the check made when it is left.
    for (int i = 1; i < intNumeroreg && i <= MatrizFornecedor::Linhas; ++i) {
        if (m_matriz(i).CPF_CNPJ == id) {
            MsgBox(QStringLiteral("Fornecedor cadastrado."), vbQuestion + vbOKOnly, Legenda());
            return Inclusao::Duplicado;
        }
    }
    // A full list never takes a supplier over another one.
    const int livre = m_matriz.quantidade() + 1;
    // The free row follows the last one in use: 3 suppliers give row 4, while 50 give 51 and are
    // refused.
    if (livre > MatrizFornecedor::Linhas) {
        MsgBox(QStringLiteral("Não é possível cadastrar mais de %1 fornecedores.").arg(MatrizFornecedor::Linhas),
               vbCritical, Legenda());
        return Inclusao::ListaCheia;
    }
    {
        // The upper-case texts go into the fields first, because the row below and AtualizaList
        // both read from the fields.
        const auto preenchendo = PreenchimentoPorCodigo();
        txtCPFCNPJ()->setText(id.toUpper());
        txtNomeFornecedor()->setText(txtNomeFornecedor()->text().toUpper());
    }
    LinhaFornecedor& linha = m_matriz(livre);
    // The values are given by position in the order of the members of LinhaFornecedor, all of them
    // QString, so reordering those members would misplace data without a compile error. The final
    // "-1" marks a row the user may change.
    linha = {txtCPFCNPJ()->text(),       txtNomeFornecedor()->text(), cmbDBUFPJ()->Text(),
             cmbDBMunicipioPJ()->Text(), txtQtdProdBruto()->Text(),   QStringLiteral("-1")};
    PreencheGridFornecedor();
    AtualizaList();
    return Inclusao::Incluido;
}

void frmCadastroFornecedor::SalvarRegistro()
{
    const int linhaAlterada = linhaMostrada();
    if (linhaAlterada == 0)
        return;
    LinhaFornecedor& linha = m_matriz(linhaAlterada);
    // The same row is overwritten in place, so a change does not alter the order of the suppliers.
    linha = {txtCPFCNPJ()->text(),       txtNomeFornecedor()->text(), cmbDBUFPJ()->Text(),
             cmbDBMunicipioPJ()->Text(), txtQtdProdBruto()->Text(),   QStringLiteral("-1")};
    intRegistroAtual = linhaAlterada;
    PreencheGridFornecedor();
    AtualizaList();
}

bool frmCadastroFornecedor::ExcluirRegistro()
{
    // The supplier the fields show goes, never the grid's current row, and never a locked one.
    const int removida = linhaMostrada();
    if (removida == 0 || m_matriz(removida).travada())
        return false;
    // Copied before the shift, since the row then holds the next supplier.
    const QString id = m_matriz(removida).CPF_CNPJ;
    // Each later row moves up by one: removing row 2 of 4 brings rows 3 and 4 to 2 and 3. The last
    // row has no successor and is blanked apart. This keeps the list free of gaps, which
    // quantidade() and the loops that stop at the first blank row need.
    for (int i = removida; i < MatrizFornecedor::Linhas; ++i)
        m_matriz(i) = m_matriz(i + 1);
    m_matriz(MatrizFornecedor::Linhas) = LinhaFornecedor();
    intRegistroAtual = removida;
    m_idMostrado.clear();
    PreencheGridFornecedor();
    // AtualizaList works from the screen: with the removed id in its box and an empty municipality
    // list, it deletes that supplier's items and adds none.
    lstMunicipios()->clear();
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        txtCPFCNPJ()->setText(id);
    }
    AtualizaList();
    return true;
}

bool frmCadastroFornecedor::CriticaFornecedor()
{
    // Shows the message, paints the field and returns false, so a check can end with it directly.
    // The checks stop at the first failure, in the order id, name, municipalities, quantity.
    const auto recusa = [this](QWidget* campo, bool foco, const QString& mensagem = TextoMensagem(109)) {
        MsgBox(mensagem, vbCritical, Legenda());
        PintaFundo(campo, CorErroCampo());
        if (foco)
            campo->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (txtCPFCNPJ()->text().isEmpty())
        return recusa(txtCPFCNPJ(), true);
    // A new supplier's id must have passed the dialog's own check digits.
    const QString id = txtCPFCNPJ()->text();
    const QString digitos = RetiraFormatacaoId(id);
    // Both lengths are needed to require a formatted id: a bare company id of 14 digits is as long
    // as a formatted person's, but a person's must have 11 digits, so it fails here.
    const bool valido = (id.size() == 14 && digitos.size() == 11 && terceiros::FU_ValidaCPF(digitos)) ||
                        (id.size() == 18 && digitos.size() == 14 && terceiros::FU_ValidaCGC(digitos));
    // The check digits are demanded of new suppliers alone; a change to one already listed is not
    // refused for its id.
    if (OperacaoForm == 1 && !valido) {
        recusa(txtCPFCNPJ(), false, kIdInvalido);
        SelecionaTexto(txtCPFCNPJ());
        return false;
    }
    if (txtNomeFornecedor()->text().isEmpty())
        return recusa(txtNomeFornecedor(), true);
    // Only municipalities already in the list count. A choice still sitting in the combos does
    // not, and the colour goes just to a combo with nothing chosen.
    if (lstMunicipios()->count() == 0) {
        MsgBox(TextoMensagem(109), vbCritical, Legenda());
        for (UCComboBox* combo : {cmbDBUFPJ(), cmbDBMunicipioPJ()})
            if (combo->ListIndex() < 0)
                PintaFundo(combo, CorErroCampo());
        return false;
    }
    // Only a blank quantity is refused; the text is not read as a number here.
    if (txtQtdProdBruto()->Text().isEmpty())
        return recusa(txtQtdProdBruto(), true);
    return true;
}

void frmCadastroFornecedor::LimpaCamposFornecedor()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    txtCPFCNPJ()->clear();
    txtNomeFornecedor()->clear();
    cmbDBUFPJ()->setListIndex(-1);
    cmbDBMunicipioPJ()->setListIndex(-1);
    lstMunicipios()->clear();
    txtQtdProdBruto()->setText(QString());
    // Showing a supplier closes the id field, so it has to be opened again for the next one.
    txtCPFCNPJ()->setEnabled(true);
}

void frmCadastroFornecedor::SetaTooBox()
{
    // Fields filled by code under a guard must not count as a change made by the user.
    if (preenchendo())
        return;
    // A new supplier keeps the buttons it has (Undo stays off while nothing is listed).
    if (OperacaoForm == 1) {
        blnAlteraCampo = true;
        return;
    }
    // Fields that show no listed supplier (a delete emptied them) take a new one; a change of the one shown
    // leaves Delete as it was.
    if (m_idMostrado.isEmpty())
        OperacaoForm = 1;
    // Read before habilitaAlteracao changes the bar and put back after it. When the fields have
    // just turned into a new supplier, Delete goes off, as there is no listed row to remove.
    const bool excluir = OperacaoForm != 1 && MaquinaModos::botao(BotaoExcluir)->isEnabled();
    habilitaAlteracao();
    MaquinaModos::botao(BotaoExcluir)->setEnabled(excluir);
}

// Replaces the items of the supplier whose id is in the field with the municipalities now listed,
// and leaves those of other suppliers alone. The field must therefore hold the id exactly as the
// array row does when this is called.
void frmCadastroFornecedor::AtualizaList()
{
    const QString id = txtCPFCNPJ()->text();
    QStringList& itens = m_abridor.lstFornMun;
    // Going backwards, a removal does not shift the items still to be visited.
    for (qsizetype i = itens.size() - 1; i >= 0; --i)
        if (idDoItem(itens.at(i)) == id)
            itens.removeAt(i);
    for (int i = 0; i < lstMunicipios()->count(); ++i)
        itens.append(id + u';' + QString::number(lstMunicipios()->item(i)->data(Qt::UserRole).toLongLong()));
}

void frmCadastroFornecedor::CarregaMunicipios()
{
    lstMunicipios()->clear();
    if (intRegistroAtual < 1)
        return;
    const QString id = m_matriz(intRegistroAtual).CPF_CNPJ;
    QList<qint64> codigos;
    // The codes keep the order of the opener's list, and MunicipiosPorCodigo returns them in that
    // order.
    for (const QString& item : std::as_const(m_abridor.lstFornMun))
        if (idDoItem(item) == id)
            codigos.append(item.section(u';', 1).toLongLong());
    QSqlError erro;
    const QList<MunicipioOrigem> municipios = MunicipiosPorCodigo(codigos, &erro);
    // After a failed read the list stays empty, and CriticaFornecedor refuses a save until a
    // municipality is listed.
    if (erro.isValid())
        MostraErro(erro);
    for (const MunicipioOrigem& m : municipios) {
        auto* item = new QListWidgetItem(m.uf + QStringLiteral(" - ") + m.descricao, lstMunicipios());
        // The code travels with the item because the visible text has only the UF and the
        // description; AtualizaList reads it back from here.
        item->setData(Qt::UserRole, m.id);
    }
}

void frmCadastroFornecedor::PosicionaItemCorrente()
{
    const QString id = txtCPFCNPJ()->text();
    for (int i = 1; i <= MatrizFornecedor::Linhas && m_matriz(i).emUso(); ++i)
        if (m_matriz(i).CPF_CNPJ == id)
            intRegistroAtual = i;
}

void frmCadastroFornecedor::Verifica_Fornecedor_MovBruta()
{
    GradeFlex* grade = MSFornecMinerio();
    // The lock is read from the grid, so the grid must be up to date. A row beyond its end or
    // without a name leaves the fields as they are.
    if (intRegistroAtual >= grade->linhas() || grade->texto(intRegistroAtual, 2).isEmpty())
        return;
    // A missing flag counts as changeable; only "0" locks. The default goes into the grid cell and
    // not into the array.
    if (grade->texto(intRegistroAtual, 6).isEmpty())
        grade->setTexto(intRegistroAtual, 6, QStringLiteral("-1"));
    const bool alteravel = grade->texto(intRegistroAtual, 6) != QLatin1String("0");
    habilitaCampos(alteravel);
    txtCPFCNPJ()->setEnabled(alteravel);
    // This settles the id field whatever the lock says: it is open only while blank.
    habilitaIdSeVazio();
}

void frmCadastroFornecedor::cmdRetornar_Click()
{
    Retorna();
}

void frmCadastroFornecedor::habilitaIdSeVazio()
{
    txtCPFCNPJ()->setEnabled(txtCPFCNPJ()->text().trimmed().isEmpty());
}

void frmCadastroFornecedor::habilitaCampos(bool habilitar)
{
    // The id field is left out because its own rule decides it. The municipality list is left out
    // too, so the origins of a locked supplier can still be looked through.
    for (QWidget* campo : std::initializer_list<QWidget*>{
             txtNomeFornecedor(), cmbDBUFPJ(), cmbDBMunicipioPJ(), txtQtdProdBruto(),
             botaoTela(QStringLiteral("cmdIncluirMunicipio")), botaoTela(QStringLiteral("cmdExcluirMunicipio"))})
        campo->setEnabled(habilitar);
}

QListWidget* frmCadastroFornecedor::lstMunicipios() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstMunicipios"));
}

} // namespace zev
