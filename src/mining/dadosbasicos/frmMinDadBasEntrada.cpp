// The mine screen's field reactions and checks: typing rules, the leave checks of the date, depths, ratio and
// recovery, the lists of methods, phases and positions, the operator, and the save check's table.
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/DigitacaoLista.h"
#include "controls/FocoCampo.h"
#include "controls/GradeMatriz.h"
#include "controls/Poligono.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "mining/dadosbasicos/frmCadastroOperadorMina.h"
#include "mining/dadosbasicos/frmMinDadBas.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/dadosbasicos/ListasUnidade.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

// Caption of the message boxes in this screen's checks; the mixed-methods warning in
// modalidadeEscolhida carries another one.
const QString kLegenda = QStringLiteral("Dados Básicos das Minas");
// Key code that UCComboBox hands over for Delete. The plain combo boxes get the same behaviour in
// eventFilter, which compares with Qt::Key_Delete instead.
constexpr int kDelete = 46;
// Highest method id counted as open pit (Céu Aberto): a method with id 14 is open pit and one with
// id 15 is underground. Modalidade depends on the catalogue's ids keeping to this split.
constexpr qint64 kLimiteCeuAberto = 14;
// Returned by Modalidade when no method is listed. It lies outside the combo's indexes 0 to 2, so
// it cannot be mistaken for a real choice.
constexpr int kSemMetodoModalidade = 99;

// Read from the palette at each call, so a change of the application's palette is followed. It is
// the colour that takes the error paint off the radio groups and the operator button.
QColor corBotao()
{
    return QApplication::palette().color(QPalette::Button);
}

// A step of the save check: the tab brought to the front, the controls painted (the first takes the focus when
// the step says so), the message (empty: message 109; none when the check showed its own).
struct PassoCritica {
    // Tab index to bring forward; a negative value leaves the current tab in front.
    int aba;
    // Names as controle() looks them up, and not empty: the loop in CriticaCamposMina takes
    // first() for the focus and the selection.
    QStringList campos;
    QString mensagem;
    bool foco;
    // True when falha itself tells the user what is wrong, so that the loop does not show a second
    // message.
    bool propria;
    // Returns true when the rule is broken. It is run when its turn comes and not when the table
    // is built, so a check that shows messages or queries the database stays quiet if an earlier
    // step fails.
    std::function<bool()> falha;
};

// The figures each numeric field takes: from 0 to the largest its typing reaches (the depths and the recovery to
// the bound their checks set).
struct Faixa {
    // Inclusive upper bound; the lower bound is 0 and is tested in CriticaCamposMina.
    double maximo;
    // The same bound as the user reads it in the message, with the Brazilian separators. It must
    // be changed together with maximo, since nothing derives one from the other.
    QString textoMaximo;
};

// Looks up the bound by control name in a table built on the first call. A name missing from the
// table gets a zero bound and an empty text, so a numeric field added to the save check needs its
// row here, or figures above 0 will be refused.
Faixa FaixaCampo(QLatin1String campo)
{
    // clang-format off
    static const QHash<QString, Faixa> faixas = {
        {QStringLiteral("txtMINDBRecuperacaoLavraMetodo"), {100, QStringLiteral("100")}},
        {QStringLiteral("txtMinaAtual"), {5000, QStringLiteral("5.000")}},
        {QStringLiteral("txtMinaProjetada"), {5000, QStringLiteral("5.000")}},
        {QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"), {999.99, QStringLiteral("999,99")}},
        {QStringLiteral("txtMIMDBRelacaoEsterilMinerio1"), {999.99, QStringLiteral("999,99")}},
        {QStringLiteral("txtProdutividadeMediaMaoObra"), {999999.99, QStringLiteral("999.999,99")}},
        {QStringLiteral("txtCapacidadeTotalInstalada"), {99999999, QStringLiteral("99.999.999")}},
        {QStringLiteral("TxtVida"), {9999, QStringLiteral("9.999")}},
        {QStringLiteral("txtFrentesdeLavra"), {9999, QStringLiteral("9.999")}},
    };
    // clang-format on
    return faixas.value(campo);
}

} // namespace

// Connects the controls to their reactions. It is meant to run once per screen: a second run would
// repeat the lambda connections, and their reactions would then run twice.
void frmMinDadBas::ligaEventos()
{
    // The name is turned to capitals and refuses double quotes; eventFilter swallows the quote key
    // as well, so that it does not count as an edit.
    RegraDigitacao nome;
    nome.caixa = RegraDigitacao::Maiusculas;
    nome.recusados = QStringLiteral("\"");
    MonitoraCampo(controle(QStringLiteral("txtMIDBCadMina")), nome);
    MonitoraCampo(controle(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso")));
    auto* data = controle<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"));
    MonitoraCampo(data);
    // The same method serves the signal and CriticaGravacao. The signal ignores the returned bool,
    // which the save check needs.
    connect(data, &CampoMascara::LostFocus, this, &frmMinDadBas::mskMIDBDataInicioOper_LostFocus);

    for (const char* c :
         {"TxtVida", "txtFrentesdeLavra", "txtMinaAtual", "txtMinaProjetada", "txtMIMDBRelacaoEsterilMinerio0",
          "txtMIMDBRelacaoEsterilMinerio1", "txtMINDBRecuperacaoLavraMetodo", "txtProdutividadeMediaMaoObra",
          "txtCapacidadeTotalInstalada"}) {
        auto* campo = controle<ValorMonetario>(QLatin1String(c));
        MonitoraCampo(campo);
        // Takes off the error colour that a failed save check painted, as soon as the figure
        // changes. The check itself is not repeated until the next save.
        connect(campo, &ValorMonetario::Change, this, [campo] { PintaFundo(campo, CorFundoCampo(campo)); });
    }
    // Each term of the ratio is looked at as it is left.
    for (const char* c : {"txtMIMDBRelacaoEsterilMinerio0", "txtMIMDBRelacaoEsterilMinerio1"}) {
        auto* campo = controle<ValorMonetario>(QLatin1String(c));
        connect(campo, &ValorMonetario::LostFocus, this, [this, campo] { relacaoLostFocus(campo); });
    }
    auto* atual = controle<ValorMonetario>(QStringLiteral("txtMinaAtual"));
    auto* projetada = controle<ValorMonetario>(QStringLiteral("txtMinaProjetada"));
    // Typing in either depth arms the check made on leaving. Without this flag, passing through
    // the fields of a stored mine would raise messages about figures the user has not touched.
    connect(atual, &ValorMonetario::TeclaDigitada, this, [this](int&) { blnConfereProfundidade = true; });
    connect(projetada, &ValorMonetario::TeclaPressionada, this, [this](int&, int) { blnConfereProfundidade = true; });
    connect(atual, &ValorMonetario::LostFocus, this, [this] { profundidadeLostFocus(true); });
    connect(projetada, &ValorMonetario::LostFocus, this, [this] { profundidadeLostFocus(false); });

    auto* recuperacao = controle<ValorMonetario>(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"));
    connect(recuperacao, &ValorMonetario::TeclaDigitada, this, [recuperacao](int&) {
        // A whole two-digit value selected is replaced by what is typed.
        if (recuperacao->SelLength() == 2)
            recuperacao->setText(QString());
    });
    // Selects the whole recovery on entry, so that typing replaces it.
    connect(recuperacao, &ValorMonetario::GotFocus, this, [recuperacao] {
        recuperacao->setSelStart(0);
        recuperacao->setSelLength(static_cast<int>(recuperacao->Text().size()));
    });
    // Keeps colRecuperacaoLavra in step with the text while it is typed, so changing to another
    // method does not depend on the field having been left first.
    connect(recuperacao, &ValorMonetario::Change, this, &frmMinDadBas::recuperacaoAlterada);
    connect(recuperacao, &ValorMonetario::LostFocus, this, &frmMinDadBas::txtMINDBRecuperacaoLavraMetodo_LostFocus);

    for (const char* c : {"cmbMIDBMunicipiodeSituacaodaJazidaMina", "cmbSubstancia", "cmbMIDBPosicionamentoGeopolitico",
                          "cmbMIMDBMetodoLavra", "cmbFaseExaustao"}) {
        auto* combo = controle<UCComboBox>(QLatin1String(c));
        MonitoraCampo(combo);
        connect(combo, &UCComboBox::Click, this, [combo] { PintaFundo(combo, CorFundoCampo(combo)); });
        // The positions combo gets the repainting but not the Delete reaction below; its choices
        // are taken out through the list's remove button.
        if (QLatin1String(c) == QLatin1String("cmbMIDBPosicionamentoGeopolitico"))
            continue;
        connect(combo, &UCComboBox::TeclaPressionada, this, [this, combo](int& tecla, int) {
            if (tecla != kDelete)
                return;
            // Setting the index by code is not a user's choice, so the edit has to be reported
            // here through SetaTooBox.
            combo->setListIndex(-1);
            SetaTooBox(combo);
        });
    }
    for (const char* c : {"cmbMIMDBModMetodoLavra", "cmbGrauMecanizacao", "cmbUnidadeProdutividade", "cmbUnidade"}) {
        auto* combo = controle<QComboBox>(QLatin1String(c));
        MonitoraCampo(combo);
        // The filter gives these combos the Delete key, the remembered mode and the jump from the
        // productivity's unit to the capacity. A combo without it would lose those reactions.
        combo->installEventFilter(this);
        // QComboBox::activated is emitted for the user's choices and not for setCurrentIndex, so
        // loading a mine does not pass through this repainting.
        connect(combo, &QComboBox::activated, this, [combo] { PintaFundo(combo, CorFundoCampo(combo)); });
    }
    // Unlike activated, currentIndexChanged also fires when code sets the index. The list of
    // methods therefore follows the mode when a mine is loaded or Delete is pressed, and
    // modalidadeEscolhida has to look at blnMontandoTela to tell loading from editing.
    connect(controle<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra")), &QComboBox::currentIndexChanged, this,
            &frmMinDadBas::modalidadeEscolhida);

    for (const char* c : {"optSim", "optNao"}) {
        auto* opcao = controle<QRadioButton>(QLatin1String(c));
        MonitoraCampo(opcao);
        // QRadioButton::clicked is not emitted by setChecked, so code that checks one of these
        // buttons must call the reaction itself, as optOperadaNao_Click does.
        connect(opcao, &QRadioButton::clicked, this, &frmMinDadBas::opcoesExplosivo_Click);
    }
    auto* sim = controle<QRadioButton>(QStringLiteral("optOperadaSim"));
    auto* nao = controle<QRadioButton>(QStringLiteral("optOperadaNao"));
    MonitoraCampo(sim);
    MonitoraCampo(nao);
    connect(sim, &QRadioButton::clicked, this, &frmMinDadBas::optOperadaSim_Click);
    connect(nao, &QRadioButton::clicked, this, &frmMinDadBas::optOperadaNao_Click);
    connect(controle<QPushButton>(QStringLiteral("cmdOperadorMina")), &QPushButton::clicked, this,
            &frmMinDadBas::cmdOperadorMina_Click);

    // Ties a button, by name, to a method without arguments; the clicked signal's bool is dropped.
    const auto botao = [this](const char* nomeBotao, void (frmMinDadBas::*acao)()) {
        connect(controle<QPushButton>(QLatin1String(nomeBotao)), &QPushButton::clicked, this, acao);
    };
    botao("cmdDown", &frmMinDadBas::cmdDown_Click);
    botao("cmdUp", &frmMinDadBas::cmdUp_Click);
    botao("cmdgeopoliticoAdd", &frmMinDadBas::cmdgeopoliticoAdd_Click);
    botao("cmdgeopoliticoRemove", &frmMinDadBas::cmdgeopoliticoRemove_Click);
    botao("cmdFaseExaustao_down", &frmMinDadBas::cmdFaseExaustao_down_Click);
    botao("cmdFaseExaustao_up", &frmMinDadBas::cmdFaseExaustao_up_Click);
    // itemClicked comes from the mouse alone, not from setCurrentRow, which is why cmdDown_Click
    // calls the reaction by hand.
    connect(controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra")), &QListWidget::itemClicked, this,
            &frmMinDadBas::lstMIMDBMetodoLavra_Click);

    for (const char* c : {"UCCoordenadas", "UCCoordenadas1"}) {
        auto* coordenadas = controle<UCCoordenadas>(QLatin1String(c));
        connect(coordenadas, &UCCoordenadas::Change, this, [this, coordenadas] { SetaTooBox(coordenadas); });
    }
    connect(DataGridDabosMina(), &GradeMatriz::MudancaCelulaAtual, this, &frmMinDadBas::linhaEscolhida);
}

// Runs before the watched control sees the event. Returning true ends the event there, so the
// control neither changes its text nor reports an edit.
bool frmMinDadBas::eventFilter(QObject* objeto, QEvent* evento)
{
    // A double quote typed in the name is no edit at all.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->text() == QLatin1String("\"") &&
        objeto == controle(QStringLiteral("txtMIDBCadMina")))
        return true;
    // One apostrophe at most in the name and in the location.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->text() == QLatin1String("'")) {
        const auto* nome = controle<QLineEdit>(QStringLiteral("txtMIDBCadMina"));
        const auto* local = controle<QPlainTextEdit>(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"));
        // Looks at the text as it stands before the key: with none in it the first apostrophe goes
        // through, and with D'OESTE already typed a second one is stopped.
        const bool temApostrofo = (objeto == nome && nome->text().contains(QLatin1Char('\''))) ||
                                  (objeto == local && local->toPlainText().contains(QLatin1Char('\'')));
        if (temApostrofo) {
            // The refused key is still reported through SetaTooBox, unlike the double quote above,
            // which leaves no trace.
            SetaTooBox(qobject_cast<QWidget*>(objeto));
            return true;
        }
    }
    auto* combo = qobject_cast<QComboBox*>(objeto);
    // Remembers the mode as the combo takes the focus, before the user can change it.
    // modalidadeEscolhida goes back to this index when the new mode conflicts with the listed
    // methods.
    if (combo != nullptr && evento->type() == QEvent::FocusIn && EntraOuSai(static_cast<QFocusEvent*>(evento)) &&
        combo == controle<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra")))
        intModalidadeAnterior = combo->currentIndex();
    // The comparison with controle() lets through the screen's own named combos and leaves out
    // other combo boxes whose events may reach this filter.
    if (combo != nullptr && evento->type() == QEvent::KeyPress && controle(combo->objectName()) == combo) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Delete) {
            // For the extraction mode this also triggers modalidadeEscolhida with -1, which
            // empties the list of methods.
            combo->setCurrentIndex(-1);
            SetaTooBox(combo);
            return true;
        }
        // Any key in the productivity's unit goes on to the capacity, once the list has taken its character as every
        // list takes one: a character the list refuses keeps the focus there, its note told.
        if (combo->objectName() == QLatin1String("cmbUnidadeProdutividade") && teclado::CodigoCaractere(tecla) != 0) {
            // The character is handed to the list by hand, and the event is ended below whatever
            // the outcome, so the combo does not handle the same key twice.
            if (EscolhaPorDigitacao::Da(combo)->digita(tecla) != EscolhaPorDigitacao::Tecla::Recusada)
                controle(QStringLiteral("txtCapacidadeTotalInstalada"))->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

// ---- the lists filled when the screen opens -----------------------------------------------------------

void frmMinDadBas::carregaListas()
{
    // Sets up and fills one combo from a query. The fields naming the id and the text are set
    // before the query runs. A failed query is shown and the loading goes on, leaving that list
    // without its rows.
    const auto enche = [this](UCComboBox* combo, const QString& item, const QString& texto, const QString& sql,
                              const QVariantList& valores) {
        combo->setConexao(Conexao());
        combo->setCampoItem(item);
        combo->setCampoTexto(texto);
        combo->setSorted(false);
        combo->Clear();
        combo->setQuery(sql, valores);
        if (!combo->preencheCombo())
            MostraErro(combo->erro());
    };

    auto* posicoes = controle<UCComboBox>(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"));
    if (!PreenchePosicionamentos(posicoes))
        MostraErro(posicoes->erro());

    const ConsultaLista municipios = ConsultaMunicipiosMina(m_chave);
    enche(controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina")), QStringLiteral("IdMunicipio"),
          QStringLiteral("DescMunicipio"), municipios.sql, municipios.valores);
    auto* substancias = controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
    // Set up by hand instead of through enche, because the filling is left to
    // CarregaComboSubstancia, which runs again later and relies on the connection and the field
    // names set here.
    substancias->setConexao(Conexao());
    substancias->setCampoItem(QStringLiteral("IdSubstancia"));
    substancias->setCampoTexto(QStringLiteral("DescSubstancia_f"));
    substancias->setSorted(false);
    CarregaComboSubstancia();
    enche(controle<UCComboBox>(QStringLiteral("cmbFaseExaustao")), QStringLiteral("IdFaseExaustao"),
          QStringLiteral("DescFaseExaustao"), QStringLiteral("SELECT * FROM tb_Fase_Exaustao"), {});
    QSqlError erro;
    // The catalogue of methods is read once and kept in m_catalogoMetodos; preencheMetodos then
    // picks from it in memory at each change of mode. If the read fails, the error is shown and
    // the screen still opens.
    if (!MetodosCatalogo(m_catalogoMetodos, &erro))
        MostraErro(erro);
    // No methods are offered until a mode is chosen.
    controle<UCComboBox>(QStringLiteral("cmbMIMDBMetodoLavra"))->Clear();
    for (const char* combo : {"cmbGrauMecanizacao", "cmbMIMDBModMetodoLavra", "cmbUnidade"})
        controle<QComboBox>(QLatin1String(combo))->setCurrentIndex(-1);
    for (const char* combo :
         {"cmbMIDBMunicipiodeSituacaodaJazidaMina", "cmbMIDBPosicionamentoGeopolitico", "cmbFaseExaustao"})
        controle<UCComboBox>(QLatin1String(combo))->setListIndex(-1);
}

// Fills the combo with the main substances for the key in m_chave, without regard to the mine. It
// needs the setup made in carregaListas.
void frmMinDadBas::CarregaComboSubstancia()
{
    auto* combo = controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
    combo->Clear();
    const ConsultaLista consulta = ConsultaSubstanciasPrincipais(m_chave);
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

// Narrows the substances to those the query gives for the mine in m_idMina. With no mine, as when
// m_idMina is empty, the general list is used.
void frmMinDadBas::CarregarSubstanciasAgrupadas()
{
    if (!m_idMina) {
        CarregaComboSubstancia();
        return;
    }
    auto* combo = controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
    combo->Clear();
    const ConsultaLista consulta = ConsultaSubstanciasPrincipais(m_chave, m_idMina);
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
    // An empty result falls back to the general list, so the user still has something to choose
    // from. The same happens after a failed query that leaves the combo empty, once its error has
    // been shown.
    if (combo->ListCount() == 0)
        CarregaComboSubstancia();
}

// Offers the catalogue's methods for one mode. It replaces the combo's rows but leaves the list of
// methods already chosen alone.
void frmMinDadBas::preencheMetodos(int modalidade)
{
    auto* combo = controle<UCComboBox>(QStringLiteral("cmbMIMDBMetodoLavra"));
    combo->Clear();
    // NewIndex is the row of the latest AddItem, so the id must be stored before another row is
    // added; otherwise it would land on the wrong method.
    const auto acrescentaMetodo = [combo](const QString& texto, qint64 id) {
        combo->AddItem(texto);
        combo->setItemData(combo->NewIndex(), id);
    };
    for (const MetodoCatalogo& m : MetodosDaModalidade(m_catalogoMetodos, modalidade))
        acrescentaMetodo(m.descricao, m.id);
    combo->setListIndex(-1);
}

// ---- methods, phases and positions ---------------------------------------------------------------------

int frmMinDadBas::Modalidade() const
{
    // The mode is worked out from the ids in the list, not from the combo, so that
    // modalidadeEscolhida can compare the two.
    const QList<qint64> ids = [this] {
        QList<qint64> l;
        const auto* lista = controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra"));
        for (int i = 0; i < lista->count(); ++i)
            l << lista->item(i)->data(Qt::UserRole).toLongLong();
        return l;
    }();
    if (ids.isEmpty())
        return kSemMetodoModalidade;
    const bool ceuAberto = std::any_of(ids.cbegin(), ids.cend(), [](qint64 id) { return id <= kLimiteCeuAberto; });
    const bool subterraneo = std::any_of(ids.cbegin(), ids.cend(), [](qint64 id) { return id > kLimiteCeuAberto; });
    // The results match the combo's indexes: ids 3 and 14 give 0 (open pit), 15 alone gives 1
    // (underground), and 14 with 15 give 2 (mixed).
    return ceuAberto && subterraneo ? 2 : (subterraneo ? 1 : 0);
}

// Reacts to a change of mode by user or code. It refills the methods offered, then refuses mode 0
// or 1 when the methods already listed are of another kind. With method 15 listed, choosing 0
// makes Modalidade return 1, so the user is told to choose mixed and the former mode returns.
void frmMinDadBas::modalidadeEscolhida(int indice)
{
    auto* combo = controle<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra"));
    if (!blnMontandoTela)
        SetaTooBox(combo);
    PintaFundo(combo, CorFundoCampo(combo));
    // Comes before the conflict check, so a refused mode has already changed the methods offered;
    // the call that setCurrentIndex raises at the end puts them back.
    preencheMetodos(indice);
    if (indice < 0)
        controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra"))->clear();
    else if (!blnMontandoTela)
        habilitaProfundidade(indice != 0);
    // Mixed (2) accepts methods of both kinds, and the save check later requires one of each.
    // While the screen is being filled no conflict is raised, since the list may still hold an
    // earlier mine's methods.
    if (blnMontandoTela || (indice != 0 && indice != 1))
        return;
    const int listada = Modalidade();
    if (listada == kSemMetodoModalidade || listada == indice)
        return;
    MsgBox(QStringLiteral("Para cadastrar dois tipos de modalidade de método de lavra, selecione o modo mista."),
           vbCritical + vbOKOnly, QStringLiteral("ZEV"));
    // If this changes the index, the method runs again for the earlier mode and refills its
    // methods and the state of the depths. The index is the one eventFilter kept at focus, not
    // necessarily the last one set.
    combo->setCurrentIndex(intModalidadeAnterior);
}

// Moves the chosen method into the list and opens its recovery for typing.
void frmMinDadBas::cmdDown_Click()
{
    auto* combo = controle<UCComboBox>(QStringLiteral("cmbMIMDBMetodoLavra"));
    auto* lista = controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra"));
    if (combo->ListIndex() < 0)
        return;
    // The save check paints this list when it has no method or lacks one kind for the mixed mode;
    // adding a method removes that paint.
    PintaFundo(lista, CorFundoCampo(lista));
    // Read now because the choice is cleared further down, and ItemData needs a valid row.
    const qint64 id = combo->ItemData(combo->ListIndex());
    // A recovery left from an earlier list of the same method starts empty again.
    if (AcrescentaEscolha(combo, lista))
        colRecuperacaoLavra.insert(id, QString());
    combo->setListIndex(-1);
    SetaTooBox(controle(QStringLiteral("cmdDown")));
    lista->setCurrentRow(lista->count() - 1);
    // setCurrentRow does not emit itemClicked, so the new method is made the selected one by this
    // call, which also brings the focus to its recovery.
    lstMIMDBMetodoLavra_Click();
}

void frmMinDadBas::cmdUp_Click()
{
    auto* lista = controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra"));
    QListWidgetItem* item = lista->currentItem();
    // A current item may be unselected; the button acts on a row the user can see marked.
    if (item == nullptr || !item->isSelected())
        return;
    // Taken before RetiraEscolhida, because the item must not be used once its row is gone.
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    colRecuperacaoLavra.remove(id);
    // Without the reset, a later change in the recovery field would make recuperacaoAlterada store
    // a figure for a method that is no longer listed.
    if (m_metodoSelecionado == id)
        m_metodoSelecionado.reset();
    RetiraEscolhida(lista);
    SetaTooBox(controle(QStringLiteral("cmdUp")));
}

// Makes the current row the method whose recovery is shown and edited. During loading the text is
// filled but the focus is not moved.
void frmMinDadBas::lstMIMDBMetodoLavra_Click()
{
    auto* lista = controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra"));
    const QListWidgetItem* item = lista->currentItem();
    if (item == nullptr)
        return;
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    // Must come before the setText below. A Change raised by that text runs recuperacaoAlterada,
    // which writes under m_metodoSelecionado; with the old id still there, the new method's figure
    // would overwrite the previous method's.
    m_metodoSelecionado = id;
    auto* recuperacao = controle<ValorMonetario>(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"));
    recuperacao->setText(colRecuperacaoLavra.value(id));
    if (!blnMontandoTela) {
        recuperacao->setFocus(Qt::OtherFocusReason);
        recuperacao->setSelStart(0);
        // Three characters cover the longest whole figure accepted, 100.
        recuperacao->setSelLength(3);
    }
}

// Stores the text as typed, even when empty or above 100; the limit is judged on leaving the field
// and at the save. With no method selected the text belongs to none and is not kept.
void frmMinDadBas::recuperacaoAlterada()
{
    if (!m_metodoSelecionado)
        return;
    colRecuperacaoLavra.insert(*m_metodoSelecionado,
                               controle<ValorMonetario>(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"))->Text());
}

void frmMinDadBas::cmdgeopoliticoAdd_Click()
{
    auto* combo = controle<UCComboBox>(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"));
    if (!IncluiEscolhida(combo, controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico"))))
        return;
    // The save check tests the list of positions but paints this combo, so adding a position must
    // clear the combo's colour and not the list's.
    PintaFundo(combo, CorFundoCampo(combo));
    SetaTooBox(controle(QStringLiteral("cmdgeopoliticoAdd")));
}

void frmMinDadBas::cmdgeopoliticoRemove_Click()
{
    // When nothing was taken out, no edit is reported.
    if (!RetiraEscolhida(controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico"))))
        return;
    SetaTooBox(controle(QStringLiteral("cmdgeopoliticoRemove")));
}

void frmMinDadBas::cmdFaseExaustao_down_Click()
{
    if (!IncluiEscolhida(controle<UCComboBox>(QStringLiteral("cmbFaseExaustao")),
                         controle<QListWidget>(QStringLiteral("lstFaseExaustao"))))
        return;
    SetaTooBox(controle(QStringLiteral("cmdFaseExaustao_down")));
}

void frmMinDadBas::cmdFaseExaustao_up_Click()
{
    if (!RetiraEscolhida(controle<QListWidget>(QStringLiteral("lstFaseExaustao"))))
        return;
    SetaTooBox(controle(QStringLiteral("cmdFaseExaustao_up")));
}

// ---- explosives and the operator -------------------------------------------------------------------------

void frmMinDadBas::opcoesExplosivo_Click()
{
    // The save check paints the frame and both buttons together, so a choice has to repaint the
    // three of them.
    for (const char* c : {"fraExplosivos", "optSim", "optNao"})
        PintaFundo(controle(QLatin1String(c)), corBotao());
}

void frmMinDadBas::optOperadaSim_Click()
{
    for (const char* c : {"fraOperadaTerceiros", "optOperadaSim", "optOperadaNao"})
        PintaFundo(controle(QLatin1String(c)), corBotao());
    controle(QStringLiteral("cmdOperadorMina"))->show();
}

// Hides the operator button and, if operator data exist, asks before dropping them. A refusal
// restores the Sim option and its button.
void frmMinDadBas::optOperadaNao_Click()
{
    for (const char* c : {"fraOperadaTerceiros", "optOperadaSim", "optOperadaNao"})
        PintaFundo(controle(QLatin1String(c)), corBotao());
    controle(QStringLiteral("cmdOperadorMina"))->hide();
    // With no operator data there is nothing to lose, and a mine being loaded must not raise the
    // question.
    if (m_matrizOperador.semOperador() || blnMontandoTela)
        return;
    if (MsgBox(QStringLiteral("Os dados informados em Cadastro de Operador(es) da Mina serão excluídos. Deseja "
                              "prosseguir?"),
               vbInformation + vbYesNo, kLegenda) == vbYes) {
        limpaOperador();
        return;
    }
    // setChecked does not emit clicked, so the next call is needed to show the operator button
    // again.
    controle<QRadioButton>(QStringLiteral("optOperadaSim"))->setChecked(true);
    optOperadaSim_Click();
}

void frmMinDadBas::cmdOperadorMina_Click()
{
    auto* botao = controle(QStringLiteral("cmdOperadorMina"));
    PintaFundo(botao, corBotao());
    // The dialog the screen owns starts each showing from the row of the mine shown.
    frmCadastroOperadorMina* dialogo = dialogoOperador();
    dialogo->blnFrmOperacao = QStringLiteral("Normal");
    // Moves the dialog sideways to a fixed distance from this screen's left edge and keeps its own
    // height on the desktop.
    dialogo->move(mapToGlobal(QPoint(px(1000), 0)).x(), dialogo->y());
    // A copy taken before exec, which returns once the dialog is closed. It is what allows the
    // comparison below to tell a change from a mere look.
    const MatrizOperador antes = m_matrizOperador;
    dialogo->exec();
    // Only an operator saved or deleted in the dialog changes the mine: looking at it changes nothing.
    if (!blnMontandoTela && m_matrizOperador.campos != antes.campos)
        SetaTooBox(botao);
}

// ---- the leave checks ------------------------------------------------------------------------------------

QString frmMinDadBas::criticaData(bool gravacao, int& inicio, int& tamanho) const
{
    // Returns the message for a bad start date, or an empty string when the date stands. inicio
    // and tamanho receive the part of the text to select and have meaning only along with a
    // message.
    const auto* campo = controle<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"));
    const QString texto = campo->texto();
    // Digits are counted instead of testing for empty text, so separators or blanks of the mask do
    // not make an untouched field look filled.
    const qsizetype digitos = std::count_if(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
    // The date is optional: no digits, no complaint.
    if (digitos == 0)
        return QString();
    inicio = 0;
    tamanho = 2;
    // Month and year take six digits. With fewer, the selection covers the seven characters of the
    // field, as in 07/1998.
    if (digitos < 6) {
        tamanho = 7;
        return QStringLiteral("Data incompleta.");
    }
    // The month is the first two characters and the year the last four: 07/1998 gives 7 and 1998.
    // The incomplete dates have already been sent back, so both parts are filled.
    const int mes = texto.left(2).toInt();
    const int ano = texto.right(4).toInt();
    if (mes < 1 || mes > 12)
        return QStringLiteral("Mês inválido. Deverá estar compreendido entre 01 e 12.");
    // The year may equal the base year but not pass it. With a base year of 2010, 05/2011 is
    // refused and the selection from position 3 marks 2011.
    if (ano < 1500 || ano > m_chave.anoBase.toInt()) {
        inicio = 3;
        tamanho = 4;
        return QStringLiteral("Ano inválido.");
    }
    // The earliest date taken is 04/1500; 03/1500 is refused, and the selection stays on the month
    // set at the start.
    if (ano == 1500 && mes < 4)
        return gravacao ? QStringLiteral("Mês inválido. Deverá ser maior ou igual a 04.")
                        : QStringLiteral("Mês inválido. Deverá ser maior ou igual que 04");
    return QString();
}

// Returns true when the date stands. Otherwise it shows the message, brings the user back to the
// field and marks the wrong part, so typing replaces it.
bool frmMinDadBas::mskMIDBDataInicioOper_LostFocus()
{
    int inicio = 0;
    int tamanho = 0;
    const QString mensagem = criticaData(false, inicio, tamanho);
    if (mensagem.isEmpty())
        return true;
    auto* campo = controle<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"));
    MsgBox(mensagem, vbCritical, kLegenda);
    campo->setFocus(Qt::OtherFocusReason);
    campo->setSelection(inicio, tamanho);
    return false;
}

bool frmMinDadBas::txtMINDBRecuperacaoLavraMetodo_LostFocus()
{
    auto* campo = controle<ValorMonetario>(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"));
    // The control's own leaving step comes first, so the text judged is the one it settles on. A
    // save can reach this method without the field having lost the focus.
    campo->Executa_txtValorMonetario_Lostfocus();
    const QString texto = campo->Text().trimmed();
    if (texto.isEmpty() || ValorNumerico(texto) <= 100 || texto.size() >= 9)
        return true;
    // The field is on the first tab, which a save may find hidden; it has to be in front before
    // the field can take the focus.
    SSTab1()->setTab(0);
    MsgBox(QStringLiteral("O valor da Recuperação na Lavra não deve exceder 100%."), vbCritical, kLegenda);
    // Clearing the text also clears the recovery kept for the selected method when the field
    // reports its Change.
    campo->setText(QString());
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}

// Checks the term just left, with both ends accepted: 0 and 999,99 pass, 1.000 is cleared and the
// focus returns. An empty term passes, since the ratio may be left blank.
bool frmMinDadBas::relacaoLostFocus(ValorMonetario* campo)
{
    const QString texto = campo->Text().trimmed();
    if (texto.isEmpty() || (ValorNumerico(texto) >= 0 && ValorNumerico(texto) <= 999.99))
        return true;
    MsgBox(QStringLiteral("O valor informado para este campo deve estar entre 0 e 999,99"), vbInformation, kLegenda);
    campo->setText(QString());
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}

// Checks the depth being left, first against 5000 and then against the other depth. The parameter
// says which field was left, and so which one is named in the message and gets the focus back. It
// works from the armed flag; the save check repeats these comparisons without it.
bool frmMinDadBas::profundidadeLostFocus(bool atual)
{
    if (!blnConfereProfundidade)
        return true;
    auto* campoAtual = controle<ValorMonetario>(QStringLiteral("txtMinaAtual"));
    auto* campoProjetada = controle<ValorMonetario>(QStringLiteral("txtMinaProjetada"));
    auto* deixado = atual ? campoAtual : campoProjetada;
    auto* outro = atual ? campoProjetada : campoAtual;
    // An empty depth has nothing to compare, even if the other one is filled.
    if (deixado->Text().trimmed().isEmpty())
        return true;
    QString mensagem;
    // The limit is judged before the order, so one message is shown. With 300 as the current depth
    // and 250 projected, leaving either field fails, each with its own wording; equal depths pass.
    if (ValorNumerico(deixado->Text()) > 5000)
        mensagem = atual ? QStringLiteral("O valor atual não pode ser maior que 5000.")
                         : QStringLiteral("O valor projetado não pode ser maior que 5000.");
    else if (!outro->Text().trimmed().isEmpty() &&
             ValorNumerico(campoProjetada->Text()) < ValorNumerico(campoAtual->Text()))
        mensagem = atual ? QStringLiteral("O valor atual não pode ser maior que o projetado.")
                         : QStringLiteral("O valor projetado não pode ser menor que o atual.");
    if (mensagem.isEmpty())
        return true;
    MsgBox(mensagem, vbCritical, kLegenda);
    deixado->setFocus(Qt::OtherFocusReason);
    deixado->setSelStart(0);
    deixado->setSelLength(7);
    // Disarmed after a complaint, so the user can leave the field without being held by the same
    // message. The next key typed in either depth arms it again.
    blnConfereProfundidade = false;
    return false;
}

// ---- the save check --------------------------------------------------------------------------------------

bool frmMinDadBas::MunicipioOK()
{
    return MunicipioAgrupadoOK(m_chave, unidades::TipoUnidade::Mina, m_idMina,
                               controle<UCComboBox>(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina")), *this);
}

// FalhaPoligono gives the text of the fault, or an empty one. The message is shown here, so the
// step that calls this method is marked propria.
bool frmMinDadBas::poligonoValido()
{
    const QString falha = FalhaPoligono(this);
    if (falha.isEmpty())
        return true;
    MsgBox(falha, vbCritical, kLegenda);
    return false;
}

// Builds the table of rules and runs it from top to bottom, stopping at the first broken one, so
// the user deals with one fault at a time. The order matters: presence comes before consistency,
// and depth messages with their own wording come before the general ranges. A productivity or a
// capacity needs its unit and a unit needs its figure, while both may be left empty together. The
// checks hold references to this call's locals, so the table must not be kept after it returns.
bool frmMinDadBas::CriticaCamposMina()
{
    const auto texto = [this](const char* c) { return controle<QLineEdit>(QLatin1String(c))->text(); };
    const auto semEscolha = [this](const char* c) { return controle<UCComboBox>(QLatin1String(c))->ListIndex() < 0; };
    const auto semIndice = [this](const char* c) { return controle<QComboBox>(QLatin1String(c))->currentIndex() < 0; };
    const auto valor = [this](const char* c) { return controle<ValorMonetario>(QLatin1String(c))->Text(); };
    const auto vazia = [this](const char* c) { return controle<QListWidget>(QLatin1String(c))->count() == 0; };
    const auto marcada = [this](const char* c) { return controle<QRadioButton>(QLatin1String(c))->isChecked(); };
    // The depth rules with their own wording apply while both fields are enabled. The general
    // range steps further down do not look at this and judge disabled fields too.
    const auto profundidades = [this] {
        return controle(QStringLiteral("txtMinaAtual"))->isEnabled() &&
               controle(QStringLiteral("txtMinaProjetada"))->isEnabled();
    };
    auto* poligono = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    auto* central = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas1"));
    const QString cinco = QStringLiteral("O valor atual não pode ser maior que 5000.");
    // A figure outside what its field takes (shown from a mine stored so, or set by code) is refused like a
    // ratio above 999,99.
    const auto foraDaFaixa = [&](const char* c) {
        // An empty field counts as 0 and passes; a text that LeNumero cannot read gives no value
        // and is refused. For a recovery, 100 passes while 100,5 and -1 fail.
        const QString t = valor(c).trimmed();
        const std::optional<double> v = t.isEmpty() ? std::optional<double>(0) : LeNumero(t);
        return !v || *v < 0 || *v > FaixaCampo(QLatin1String(c)).maximo;
    };
    const auto mensagemFaixa = [](const char* c) {
        return QStringLiteral("O valor informado para este campo deve estar entre 0 e ") +
               FaixaCampo(QLatin1String(c)).textoMaximo;
    };
    // Makes a step from the field name alone. The message is composed now, while the figure is
    // read when the step runs.
    const auto faixa = [&](int aba, const char* c) {
        return PassoCritica{
            aba, {QLatin1String(c)}, mensagemFaixa(c), true, false, [&foraDaFaixa, c] { return foraDaFaixa(c); }};
    };
    // clang-format off
    const QList<PassoCritica> passos = {
        {0, {"txtMIDBCadMina"}, {}, true, false, [&] { return texto("txtMIDBCadMina").isEmpty(); }},
        {0, {"txtMIDBCadMina"}, QStringLiteral("Existe Mina Cadastrada com o mesmo nome, favor renomear"), true, false, [&] {
             const QString nome = texto("txtMIDBCadMina");
             // When a stored mine is edited and its name is unchanged, the search is skipped,
             // since it would find the mine itself and refuse its own name.
             if (OperacaoForm == 2 && nome.trimmed() == strDescMinaAtual)
                 return false;
             bool existe = false;
             QSqlError erro;
             if (!ExisteMinaDescricao(m_chave, nome, existe, &erro))
                 MostraErro(erro);
             return existe;
         }},
        {0, {"cmbMIDBMunicipiodeSituacaodaJazidaMina"}, {}, false, false, [&] { return semEscolha("cmbMIDBMunicipiodeSituacaodaJazidaMina"); }},
        {0, {"cmbSubstancia"}, {}, false, false, [&] { return semEscolha("cmbSubstancia"); }},
        {0, {"txtMIDBLocalizacaoViasdeAcesso"}, {}, true, false, [&] {
             return controle<QPlainTextEdit>(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"))->toPlainText().trimmed().isEmpty();
         }},
        {0, {"cmbMIDBPosicionamentoGeopolitico"}, {}, false, false, [&] { return vazia("lstPosicionamentoGeopolitico"); }},
        {0, {"UCCoordenadas"}, QStringLiteral("Número de Pontos não suficiente"), true, false, [&] {
             // Two or three points do not make an accepted polygon. From four points on, a later
             // step hands the shape to poligonoValido.
             return poligono->Count() == 2 || poligono->Count() == 3;
         }},
        {0, {"UCCoordenadas"}, {}, true, true, [&] { return !poligono->VerificaNulidadeCoordenada(); }},
        {1, {"UCCoordenadas1"}, {}, true, true, [&] { return !central->VerificaNulidadeCoordenada(); }},
        {0, {"UCCoordenadas"}, {}, true, true, [&] { return poligono->Count() >= 4 && !poligonoValido(); }},
        {0, {"cmbMIMDBModMetodoLavra"}, {}, false, false, [&] { return semIndice("cmbMIMDBModMetodoLavra"); }},
        {0, {"lstMIMDBMetodoLavra"}, {}, false, false, [&] { return vazia("lstMIMDBMetodoLavra"); }},
        {0, {"lstMIMDBMetodoLavra"}, QStringLiteral("Se a Modalidade dos Métodos de Lavra selecionada for mista (Céu Aberto e Subterrânea), no campo “Métodos de Lavra” deverão ser selecionados pelo menos um método de lavra para cada modalidade."), false, false, [&] {
             // Index 2 is the mixed mode: the catalogue must show at least one open pit and one
             // underground method among the listed ids. The list was already found not empty by
             // the step before.
             return controle<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra"))->currentIndex() == 2 &&
                    !ExisteCeuAbertoSubterraneo(m_catalogoMetodos, [this] {
                        QList<qint64> ids;
                        const auto* lista = controle<QListWidget>(QStringLiteral("lstMIMDBMetodoLavra"));
                        for (int i = 0; i < lista->count(); ++i)
                            ids << lista->item(i)->data(Qt::UserRole).toLongLong();
                        return ids;
                    }());
         }},
        {1, {"txtMinaAtual"}, cinco, true, false, [&] {
             return profundidades() && !valor("txtMinaAtual").trimmed().isEmpty() && ValorNumerico(valor("txtMinaAtual")) > 5000;
         }},
        {1, {"txtMinaProjetada"}, QStringLiteral("O valor projetado não pode ser maior que 5000."), true, false, [&] {
             return profundidades() && !valor("txtMinaProjetada").trimmed().isEmpty() && ValorNumerico(valor("txtMinaProjetada")) > 5000;
         }},
        {1, {"txtMinaAtual"}, QStringLiteral("O valor atual não pode ser maior que o projetado."), true, false, [&] {
             // Both depths must be filled to be compared, and equal ones pass: 300 and 300 are
             // accepted, 300 with 250 projected is not.
             return profundidades() && !valor("txtMinaAtual").trimmed().isEmpty() && !valor("txtMinaProjetada").trimmed().isEmpty() &&
                    ValorNumerico(valor("txtMinaProjetada")) < ValorNumerico(valor("txtMinaAtual"));
         }},
        faixa(0, "txtMINDBRecuperacaoLavraMetodo"),
        faixa(1, "txtMinaAtual"),
        faixa(1, "txtMinaProjetada"),
        faixa(1, "txtMIMDBRelacaoEsterilMinerio0"),
        faixa(1, "txtMIMDBRelacaoEsterilMinerio1"),
        faixa(1, "txtProdutividadeMediaMaoObra"),
        faixa(1, "txtCapacidadeTotalInstalada"),
        faixa(1, "TxtVida"),
        faixa(1, "txtFrentesdeLavra"),
        {1, {"fraExplosivos", "optSim", "optNao"}, {}, false, false, [&] { return !marcada("optSim") && !marcada("optNao"); }},
        {1, {"txtProdutividadeMediaMaoObra"}, {}, true, false, [&] { return valor("txtProdutividadeMediaMaoObra").isEmpty() && !semIndice("cmbUnidadeProdutividade"); }},
        {1, {"cmbUnidadeProdutividade"}, {}, false, false, [&] { return !valor("txtProdutividadeMediaMaoObra").isEmpty() && semIndice("cmbUnidadeProdutividade"); }},
        {1, {"txtCapacidadeTotalInstalada"}, {}, true, false, [&] { return valor("txtCapacidadeTotalInstalada").isEmpty() && !semIndice("cmbUnidade"); }},
        {1, {"cmbUnidade"}, {}, false, false, [&] { return !valor("txtCapacidadeTotalInstalada").isEmpty() && semIndice("cmbUnidade"); }},
        {1, {"cmbGrauMecanizacao"}, {}, false, false, [&] { return semIndice("cmbGrauMecanizacao"); }},
        {1, {"fraOperadaTerceiros", "optOperadaSim", "optOperadaNao"}, {}, false, false, [&] { return !marcada("optOperadaSim") && !marcada("optOperadaNao"); }},
        {-1, {"cmdOperadorMina"}, QStringLiteral("Antes de salvar, é necessário cadastrar a empresa que opera a mina.\n             Clique no botão 'Cadastro do executor da lavra'."), true, false, [&] {
             // Sim promises an operator, so the save waits until its data exist. The button lies
             // outside the tab handling, hence the -1 of this step.
             return marcada("optOperadaSim") && m_matrizOperador.semOperador();
         }},
    };
    // clang-format on
    for (const PassoCritica& passo : passos) {
        // falha returning false means that the rule is kept.
        if (!passo.falha())
            continue;
        // The tab comes forward before the message and the focus, so the user sees the field in
        // question and it is able to take the focus.
        if (passo.aba >= 0)
            SSTab1()->setTab(passo.aba);
        if (!passo.propria)
            MsgBox(passo.mensagem.isEmpty() ? TextoMensagem(109) : passo.mensagem, vbCritical, kLegenda);
        // The error colour stays after the return. It is removed by the reactions tied in
        // ligaEventos when the user changes the control.
        for (const QString& c : passo.campos)
            PintaFundo(controle(c), CorErroCampo());
        QWidget* campo = controle(passo.campos.first());
        if (passo.foco)
            campo->setFocus(Qt::OtherFocusReason);
        // In a numeric field the figure is selected as well, so that typing replaces it.
        if (auto* numero = qobject_cast<ValorMonetario*>(campo); numero != nullptr && passo.foco) {
            numero->setSelStart(0);
            numero->setSelLength(7);
        }
        return false;
    }
    return true;
}

// Runs the checks in order and returns true when the mine may be saved. The table comes last,
// after the field checks, the coordinates and the municipality, each of which can stop the save.
bool frmMinDadBas::CriticaGravacao()
{
    // Both results are taken before being tested. Joined in one condition, a bad date would skip
    // the recovery check and its correction.
    const bool data = mskMIDBDataInicioOper_LostFocus();
    const bool recuperacao = txtMINDBRecuperacaoLavraMetodo_LostFocus();
    if (!data || !recuperacao)
        return false;
    if (!controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"))->CheckaCoordenadas())
        return false;
    // The municipality is compared with the grouping when a stored mine is edited (operation 2),
    // not for a new one.
    if (OperacaoForm == 2 && !MunicipioOK())
        return false;
    if (!CriticaCamposMina())
        return false;
    // The field being left finishes its own reaction before the mine is read.
    controle(QStringLiteral("txtMIDBCadMina"))->setFocus(Qt::OtherFocusReason);
    // The question comes last in the chain, so it is asked when an operator is marked, the dialog
    // has been created, and its flags tell of an altered and existing record. In the other cases
    // m_propagaOperador becomes false, which also discards the answer of an earlier save.
    m_propagaOperador = controle<QRadioButton>(QStringLiteral("optOperadaSim"))->isChecked() && m_dialogoOperador &&
                        m_dialogoOperador->blnAlteraCadastro && m_dialogoOperador->blnExisteCadastro &&
                        MsgBox(QStringLiteral("Deseja propagar as alterações efetuadas no formulário de 'Cadastro do "
                                              "Executor da Lavra' para os demais formulários eventualmente existentes "
                                              "neste ZEV?"),
                               vbQuestion + vbYesNo, kLegenda) == vbYes;
    return true;
}

} // namespace zev
