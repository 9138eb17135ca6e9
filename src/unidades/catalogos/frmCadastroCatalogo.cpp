/*
 * Runs three small modeless dialogs that each add one entry to a catalogue and show it in the
 * screen that asked for it. Mostra creates the dialog or brings the living one to the front, and
 * records which screen it serves. Grava then checks the name, looks for a duplicate in that
 * screen's list, stores the row through CatalogosUsuario, refills the lists and closes. A refusal
 * at any of these checks, or a failed insert, leaves the dialog open with its text. The base class
 * holds the design, the key filter and the refilling; the subclasses supply the characters they
 * refuse and their own Grava.
 */
#include "unidades/catalogos/frmCadastroCatalogo.h"

#include "controls/JanelaDoRelatorio.h"
#include "controls/MostraJanela.h"
#include "controls/RegraCritica.h"
#include "controls/RegraDigitacao.h"
#include "controls/Teclado.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/catalogos/CatalogosUsuario.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

// Object names of the two screens that can receive a new ore; frmCadastroMinerio::Grava looks them
// up among the open widgets.
const QString kMinRecursos = QStringLiteral("frmMinRecursosMinerais");
const QString kBalanco = QStringLiteral("frmProducaoBeneficiadaBalanco");

// The chosen text itself, not an index, goes into the ore's Unidade column and into the
// parentheses of its list entry.
const QStringList kUnidades = {QStringLiteral("g"),  QStringLiteral("Kg"), QStringLiteral("t"),
                               QStringLiteral("m²"), QStringLiteral("m³"), QStringLiteral("ct")};

// The name part of an ore list's entry: the text before its last "(", blanks trimmed.
QString nomeDoItem(const QString& texto)
{
    // The last parenthesis is the one that holds the unit: "AREIA (FINA) (m³)" gives "AREIA
    // (FINA)", and a text without any parenthesis is taken whole.
    const qsizetype parentese = texto.lastIndexOf(QLatin1Char('('));
    return (parentese < 0 ? texto : texto.left(parentese)).trimmed();
}

// The match is exact, case included. With soNome the unit is cut off each entry first. A null list
// has no entries, so the answer is false and the caller goes on to the insert.
bool temItem(const UCComboBox* lista, const QString& nome, bool soNome)
{
    for (int i = 0; lista != nullptr && i < lista->ListCount(); ++i)
        if ((soNome ? nomeDoItem(lista->list(i)) : lista->list(i)) == nome)
            return true;
    return false;
}

// A missing screen or a missing option counts as not checked, so the callers' conditional
// expressions decide which market is the default.
bool marcada(const QWidget* tela, const char* opcao)
{
    const auto* o = tela != nullptr ? tela->findChild<QRadioButton*>(QLatin1String(opcao)) : nullptr;
    return o != nullptr && o->isChecked();
}

// The buyers screen's list of that name; none when the screen is gone.
UCComboBox* listaDe(const QWidget* tela, const QString& nome)
{
    return tela != nullptr ? tela->findChild<UCComboBox*>(nome) : nullptr;
}

QString mensagemVazio(const QString& catalogo)
{
    return QStringLiteral("O catálogo de %1 deste aplicativo está vazio: o cadastramento não foi feito.").arg(catalogo);
}

} // namespace

// ---- the common design ------------------------------------------------------------------------------

frmCadastroCatalogo::frmCadastroCatalogo(const QString& nome, const QString& legenda, const QString& nomeCaixa,
                                         const QString& rotulo, bool campoExtra, QWidget* parent)
    : QDialog(parent), m_layout(this), m_nomeCaixa(nomeCaixa)
{
    setObjectName(nome);
    setWindowTitle(legenda);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // Closing destroys the dialog, which empties the QPointer that holds its single instance; the
    // next Mostra therefore builds a new one with blank fields.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    MarcaJanelaDoRelatorio(this);
    // Heights in twips. The extra 600 make room for the unit's label and combo: with 2250 the
    // frame is 1590 high, the combo ends at 1160 + 315 = 1475 inside it, and the buttons start at
    // 1650. Without them the frame is 990 high and the buttons start at 1050.
    const int altura = campoExtra ? 2250 : 1650;
    setFixedSize(px(5280), px(altura));
    const QString f1 = QStringLiteral("Frame1");
    using T = TipoControle;
    // The table order is the tab order: the name, the unit below it, then the buttons.
    // clang-format off
    QVector<ItemLayout> itens{
        {f1, T::Moldura, {}, 60, 0, 5160, altura - 660},
        {QStringLiteral("Label1"), T::Rotulo, rotulo, 120, 240, 4900, 195, 0, f1},
        {nomeCaixa, T::Texto, {}, 120, 480, 4900, 315, 50, f1},
    };
    if (campoExtra)
        itens << QVector<ItemLayout>{
            {QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Unidade:"), 120, 920, 1200, 195, 0, f1},
            {QStringLiteral("cmbUnidade"), T::Combo, {}, 120, 1160, 1575, 315, 0, f1},
        };
    itens << QVector<ItemLayout>{
        {QStringLiteral("cmdSalvar"), T::Botao, QStringLiteral("&Salvar"), 2580, altura - 600, 1215, 375},
        {QStringLiteral("cmdCancelar"), T::Botao, QStringLiteral("&Cancelar"), 3900, altura - 600, 1215, 375},
    };
    m_layout.cria(itens);
    // clang-format on
    // No button is the dialog's default: Enter presses the one that has the focus (keyPressEvent), and none else.
    for (QPushButton* b : {cmdSalvar(), cmdCancelar()})
        b->setAutoDefault(false);
    PintaFundo(caixaNome(), QColor(0xFF, 0xFF, 0xE1));
    // A one-line name: a pasted text goes in without its line breaks; the filter below, which sees the keys first, acts
    // on typing only.
    AplicaRegra(caixaNome(), {});
    // Qt calls the event filter installed last first, so this line has to stay after AplicaRegra.
    caixaNome()->installEventFilter(this);
    connect(cmdSalvar(), &QPushButton::clicked, this, [this] { Grava(); });
    connect(cmdCancelar(), &QPushButton::clicked, this, &QDialog::close);
}

// Each subclass passes its own object name for the box, so it is looked up by m_nomeCaixa rather
// than by a fixed name.
QLineEdit* frmCadastroCatalogo::caixaNome() const
{
    return m_layout.controle<QLineEdit>(m_nomeCaixa);
}

QPushButton* frmCadastroCatalogo::cmdSalvar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdSalvar"));
}

QPushButton* frmCadastroCatalogo::cmdCancelar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCancelar"));
}

// Searches every widget of the application, hidden ones included, so it tells that a screen
// exists, not that it is visible. The second test keeps an ordinary child control with the same
// object name from counting as the screen; chapter screens are accepted even when embedded in
// another window.
bool frmCadastroCatalogo::Form_Carregado(const QString& Qual_Form)
{
    const QWidgetList abertas = QApplication::allWidgets();
    return std::any_of(abertas.cbegin(), abertas.cend(), [&Qual_Form](const QWidget* w) {
        return w->objectName() == Qual_Form && (w->isWindow() || w->inherits("zev::TelaCapitulo"));
    });
}

// Finds the screen by the same test as Form_Carregado and searches only the first match. Null
// means that the screen or the control is not there, which gravaPara accepts.
template <class T> T* frmCadastroCatalogo::controleDe(const QString& tela, const QString& controle)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == tela && (w->isWindow() || w->inherits("zev::TelaCapitulo")))
            return w->findChild<T*>(controle);
    return nullptr;
}

// The constructor arguments and the opener count only when a dialog is created; a living one is
// just brought to the front. Each Mostra must therefore update the screen, type or callback itself
// after this call. The parent is the opener's window, so the dialog is destroyed with it.
template <class D, class... Argumentos>
D* frmCadastroCatalogo::mostraUnica(QPointer<D>& instancia, QWidget* abridor, const Argumentos&... argumentos)
{
    if (instancia.isNull())
        instancia = new D(argumentos..., abridor != nullptr ? abridor->window() : nullptr);
    MostraAFrente(instancia);
    return instancia.data();
}

// A failed refill is reported and nothing more: by then the catalogue row is already stored.
void frmCadastroCatalogo::refaz(UCComboBox* lista) const
{
    lista->Clear();
    lista->setConexao(Conexao());
    if (!lista->preencheCombo())
        mensagem(TextoErro(lista->erro()), vbCritical);
}

// Refills the lists of both markets, as the new entry belongs in each. The pattern's %1 becomes 0
// and 1: with "cmbUso_%1" and indice 1, cmbUso_1 ends up showing the new entry and cmbUso_0 gets
// back the code it had. A list that is not on the screen is passed over.
void frmCadastroCatalogo::refazMercados(const QWidget* tela, const QString& nomes, int indice,
                                        const QString& entrada) const
{
    for (const int k : {0, 1}) {
        UCComboBox* lista = listaDe(tela, nomes.arg(k));
        if (lista == nullptr)
            continue;
        // Filled again by code: a choice the list keeps is no pick of the user's.
        const QVariant escolhido = lista->Codigo();
        // The choice is read before this call because refaz clears the list.
        refaz(lista);
        if (k == indice)
            lista->setText(entrada);
        else
            lista->setCodigo(escolhido);
    }
}

void frmCadastroCatalogo::mensagem(const QString& texto, int icone) const
{
    MsgBox(texto, icone, windowTitle());
}

// Drops the characters that recusa names and turns typed letters into capitals. A converted letter
// is sent to the box as a new key event, and that event passes through this filter again.
bool frmCadastroCatalogo::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only what is typed is filtered: pasted text reaches the box in its own case and with its quotes.
    if (objeto == caixaNome() && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        // A shortcut (Ctrl+V pastes) is no character typed.
        const bool atalho = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Codes below 32 are control keys such as Enter (13) and Backspace (8), and must reach the
        // box unchanged.
        if (!atalho && texto.size() == 1 && texto.at(0).unicode() >= 32) {
            if (recusa(texto.at(0)))
                return true;
            const QString maiuscula = texto.toUpper();
            // This test ends the recursion: "ç" is sent again as "Ç", which is equal to its own
            // capital and goes through. "ß" becomes "SS", whose two characters already fail the
            // size test above.
            if (maiuscula != texto) {
                QKeyEvent convertida(QEvent::KeyPress, 0, tecla->modifiers(), maiuscula);
                QCoreApplication::sendEvent(objeto, &convertida);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Enter is offered to the focused button first; what that helper does not take, such as Esc, keeps
// QDialog's own handling.
void frmCadastroCatalogo::keyPressEvent(QKeyEvent* evento)
{
    if (!teclado::EnterNoBotaoComFoco(this, evento))
        QDialog::keyPressEvent(evento);
}

// ---- uses and destinations --------------------------------------------------------------------------

frmCadastroUso::frmCadastroUso(TipoMercado tipo, QWidget* parent)
    : frmCadastroCatalogo(QStringLiteral("frmCadastroUso"), QStringLiteral("Cadastramento de Uso/Destinação"),
                          QStringLiteral("txtCadastroUso"), QStringLiteral("Uso/Destinação"), false, parent),
      m_tipo(tipo)
{
}

// Returned by reference so that mostraUnica can store the new dialog in it; it becomes null again
// when the dialog is destroyed.
QPointer<frmCadastroUso>& frmCadastroUso::instancia()
{
    static QPointer<frmCadastroUso> unica;
    return unica;
}

frmCadastroUso* frmCadastroUso::Mostra(QWidget* abridor, TipoMercado tipo)
{
    // Has to be read before mostraUnica, after which the instance is never null.
    const bool carregado = !instancia().isNull();
    frmCadastroUso* dialogo = mostraUnica(instancia(), abridor, tipo);
    AcompanhaTela(abridor, tipo);
    // The market is fixed when the dialog is created. Calling Mostra again on an open dialog
    // changes its screen and type but not the list that will receive the entry.
    if (!carregado)
        dialogo->m_indice = marcada(abridor, "optMercInterno") ? 0 : 1;
    return dialogo;
}

// Points an open dialog at another screen or market type, and does nothing when none is open.
// Grava looks its lists up in this screen at the moment of saving.
void frmCadastroUso::AcompanhaTela(QWidget* tela, TipoMercado tipo)
{
    if (frmCadastroUso* dialogo = instancia().data()) {
        dialogo->m_tela = tela;
        dialogo->m_tipo = tipo;
    }
}

bool frmCadastroUso::recusa(QChar caractere) const
{
    return caractere == QLatin1Char('"') || caractere == QLatin1Char('\'');
}

void frmCadastroUso::Grava()
{
    const QString nome = caixaNome()->text().trimmed();
    if (nome.isEmpty()) {
        mensagem(TextoMensagem(109), vbCritical);
        caixaNome()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The mineral-water buyers screen has no list of uses to check or refill.
    UCComboBox* lista =
        m_tipo != TipoMercado::AguaMineral ? listaDe(m_tela, QStringLiteral("cmbUso_%1").arg(m_indice)) : nullptr;
    if (temItem(lista, nome, false)) {
        mensagem(QStringLiteral("Uso/Destinação já cadastrado."), vbCritical);
        return;
    }
    qint64 id = 0;
    QSqlError erro;
    // Both refusals return before the refill and the close, so the typed name stays in the box for
    // another try.
    switch (IncluiUsoDestinacao(nome, id, &erro)) {
    case ResultadoCatalogo::Falhou:
        mensagem(TextoErro(erro), vbCritical);
        return;
    case ResultadoCatalogo::CatalogoVazio:
        mensagem(mensagemVazio(QStringLiteral("Usos/Destinações")), vbCritical);
        return;
    case ResultadoCatalogo::Incluido:
        break;
    }
    // The buyers' lists show the group before the use: the new use may be in none of their items.
    if (lista != nullptr)
        refazMercados(m_tela, QStringLiteral("cmbUso_%1"), m_indice, nome);
    close();
}

// ---- raw products -----------------------------------------------------------------------------------

frmCadastroProdBruto::frmCadastroProdBruto(QWidget* parent)
    : frmCadastroCatalogo(QStringLiteral("frmCadastroProdBruto"), QStringLiteral("Cadastramento de Produto Bruto"),
                          QStringLiteral("txtCadastroProdBruto"),
                          QStringLiteral("Nome comercial do Minério/ Produto Bruto "), false, parent)
{
}

QPointer<frmCadastroProdBruto>& frmCadastroProdBruto::instancia()
{
    static QPointer<frmCadastroProdBruto> unica;
    return unica;
}

frmCadastroProdBruto* frmCadastroProdBruto::Mostra(QWidget* abridor)
{
    const bool carregado = !instancia().isNull();
    frmCadastroProdBruto* dialogo = mostraUnica(instancia(), abridor);
    AcompanhaTela(abridor);
    // The default is the reverse of the one for uses: when neither option is checked, a raw
    // product goes to list 0, while a use goes to list 1.
    if (!carregado)
        dialogo->m_indice = marcada(abridor, "optMercExterno") ? 1 : 0;
    return dialogo;
}

void frmCadastroProdBruto::AcompanhaTela(QWidget* tela)
{
    if (frmCadastroProdBruto* dialogo = instancia().data())
        dialogo->m_tela = tela;
}

bool frmCadastroProdBruto::recusa(QChar caractere) const
{
    return caractere == QLatin1Char('"') || caractere == QLatin1Char('\'');
}

void frmCadastroProdBruto::Grava()
{
    // The ore is required before the name is even looked at, because the product is stored with
    // that ore's unit.
    const UCComboBox* minerio = listaDe(m_tela, QStringLiteral("cmbMinerio"));
    if (minerio == nullptr || minerio->ListIndex() < 0) {
        mensagem(QStringLiteral("Primeiro selecione uma Mina e um Minério para continuar ..."), vbInformation);
        return;
    }
    const QString nome = caixaNome()->text().trimmed();
    if (nome.isEmpty()) {
        mensagem(TextoMensagem(109), vbCritical);
        caixaNome()->setFocus(Qt::OtherFocusReason);
        return;
    }
    UCComboBox* lista = listaDe(m_tela, QStringLiteral("cmbProdBruto_%1").arg(m_indice));
    if (temItem(lista, nome, false)) {
        mensagem(QStringLiteral("Produto Bruto já cadastrado."), vbCritical);
        return;
    }
    qint64 id = 0;
    QSqlError erro;
    // IncluiProdutoBruto does not check for an empty catalogue, so anything but Incluido is a
    // failure and erro holds its text.
    if (IncluiProdutoBruto(nome, minerio->ItemData(minerio->ListIndex()), id, &erro) != ResultadoCatalogo::Incluido) {
        mensagem(TextoErro(erro), vbCritical);
        return;
    }
    refazMercados(m_tela, QStringLiteral("cmbProdBruto_%1"), m_indice, nome);
    close();
}

// ---- ores -------------------------------------------------------------------------------------------

frmCadastroMinerio::frmCadastroMinerio(QWidget* parent)
    : frmCadastroCatalogo(QStringLiteral("frmCadastroMinerio"), QStringLiteral("Cadastramento de Minério"),
                          QStringLiteral("TxtMinerio"), QStringLiteral("Minério:"), true, parent)
{
    cmbUnidade()->addItems(kUnidades);
    // Filling an empty combo selects its first item. Clearing that choice makes the user pick a
    // unit, since Grava refuses an index below 0.
    cmbUnidade()->setCurrentIndex(-1);
    PintaFundo(cmbUnidade(), QColor(0xFF, 0xFF, 0xE1));
}

// The opener and the callback are replaced on every call, even when the dialog is already open, so
// the latest caller is the one told about the new ore.
frmCadastroMinerio* frmCadastroMinerio::Mostra(QWidget* abridor, std::function<void(const QString&)> MinerioCadastrado)
{
    static QPointer<frmCadastroMinerio> instancia;
    frmCadastroMinerio* dialogo = mostraUnica(instancia, abridor);
    dialogo->m_abridor = abridor;
    dialogo->m_minerioCadastrado = std::move(MinerioCadastrado);
    return dialogo;
}

QComboBox* frmCadastroMinerio::cmbUnidade() const
{
    return m_layout.controle<QComboBox>(QStringLiteral("cmbUnidade"));
}

// Refuses the ASCII punctuation and symbols. The blank (32), digits (48 to 57), letters and
// everything above 126, accented letters included, pass. Refusing "(" (40) while typing keeps the
// parentheses of an entry for its unit.
bool frmCadastroMinerio::recusa(QChar caractere) const
{
    const ushort c = caractere.unicode();
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

void frmCadastroMinerio::Grava()
{
    const QString nome = caixaNome()->text().trimmed();
    if (nome.isEmpty()) {
        mensagem(QStringLiteral("É necessário cadastrar um minério."), vbInformation);
        caixaNome()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (cmbUnidade()->currentIndex() < 0) {
        mensagem(QStringLiteral("É necessário selecionar a unidade do minério informado."), vbInformation);
        cmbUnidade()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString unidade = cmbUnidade()->currentText();
    // The minerals resources screen comes first: when both screens exist, the ore goes to its list
    // and the balance screen is not refilled. With neither open, nothing is stored.
    if (Form_Carregado(kMinRecursos)) {
        if (!gravaPara(controleDe<UCComboBox>(kMinRecursos, QStringLiteral("UCCmbMinerioExistente")), nome, unidade))
            return;
        // One blank before the parenthesis: the reserves tab's list shows its ores so.
        if (m_minerioCadastrado && m_abridor)
            m_minerioCadastrado(nome + QStringLiteral(" (") + unidade + QLatin1Char(')'));
        close();
        return;
    }
    if (Form_Carregado(kBalanco)) {
        if (gravaPara(controleDe<UCComboBox>(kBalanco, QStringLiteral("cmbMinerio")), nome, unidade))
            close();
        return;
    }
    mensagem(QStringLiteral("Abra a tela que receberá o minério antes de cadastrá-lo."), vbInformation);
}

// Returns true once the ore is stored, even if no list could be refilled; the caller closes the
// dialog only then. Duplicates are judged by name alone, so "FERRO (t)" in the list also refuses
// FERRO in "Kg".
bool frmCadastroMinerio::gravaPara(UCComboBox* lista, const QString& nome, const QString& unidade)
{
    if (temItem(lista, nome, true)) {
        mensagem(QStringLiteral("Minério já cadastrado."), vbCritical);
        return false;
    }
    qint64 id = 0;
    QSqlError erro;
    switch (IncluiMinerio(nome, unidade, id, &erro)) {
    case ResultadoCatalogo::Falhou:
        mensagem(TextoErro(erro), vbCritical);
        return false;
    case ResultadoCatalogo::CatalogoVazio:
        mensagem(mensagemVazio(QStringLiteral("Minérios")), vbCritical);
        return false;
    case ResultadoCatalogo::Incluido:
        break;
    }
    // A list that is off holds the item of the record its screen shows (a stored mass balance): the ore is
    // stored, the record keeps its item.
    if (lista != nullptr && lista->isEnabled()) {
        refaz(lista);
        // An ore the list leaves out (one in "m³" on the geology tab) leaves the refilled list without a choice.
        lista->SelecionarItem(id);
    }
    return true;
}

} // namespace zev
