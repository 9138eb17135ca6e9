// The reserves tab's typing and choices: the mine, process and ore pickers, the substances of the ore, the figure
// fields as they are changed and left, and the keys of the list and the answers.
#include "controls/FocoCampo.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "core/frmMsgExclusao.h"
#include "mining/recursos/AbaReservas.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/kvt/ManutencaoKVT.h"
#include "unidades/kvt/frmSubstanciaKVT.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

using namespace platform;
using namespace mineracao;

// ---- choosing mine, process and ore -----------------------------------------------------------------

void AbaReservas::cmbMina_Click()
{
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
    // While a stored reserve is being shown, a refill here would clear the ore and substance
    // pickers and move the process choice to the first entry, over the values being shown.
    if (m_montando)
        return;
    if (cmbMina()->ListIndex() >= 0) {
        preenche(cmbVELM(), ConsultaProcessosSemReserva(m_chave, cmbMina()->ItemData(cmbMina()->ListIndex())));
        cmbMinerio()->Clear();
        cmbSubstancia()->Clear();
    }
    // Only a reserve that is not yet stored loses its listed substances when the mine changes; in
    // the other modes the list stands for rows already in the database.
    if (OperacaoForm == 1)
        limpaSubstancias();
    if (cmbVELM()->ListCount() > 0)
        cmbVELM()->setListIndex(0);
    SetaTooBox(cmbMina());
}

// Fits the tab to the legal title of the chosen process: its code decides whether the two yes/no
// questions and the figures are shown. cmbVELM_Click calls this before its m_montando test, so a
// stored reserve gets the right frames too. A failed read leaves the frames as they were.
void AbaReservas::ajustaPerguntas()
{
    const QString processo = cmbVELM()->Text();
    std::optional<int> diploma;
    QSqlError erro;
    // The process text is cut by position, skipping the separator after the third digit:
    // "123.456/2001" gives "123456" as the number and "2001" as the year. cmbVELM_Click cuts it
    // the same way, so a change in the displayed format has to reach both.
    if (!DiplomaLegalProcesso(m_chave, processo.left(3) + processo.mid(4, 3), processo.right(4), diploma, &erro)) {
        MostraErro(erro, legenda());
        return;
    }
    // With no title the frames keep their state.
    if (!diploma)
        return;
    const int codigo = *diploma;
    // Code 9 is what separates the two flags: it hides the questions but keeps the figures, while
    // 5, 7 and 8 hide both. Any other code shows everything.
    const bool semPerguntas = codigo == 5 || codigo == 7 || codigo == 8 || codigo == 9;
    const bool semFiguras = codigo == 5 || codigo == 7 || codigo == 8;
    for (QGroupBox* moldura : {fraReavaliacaoReserva(), fraAlteracaoPAE()}) {
        moldura->setVisible(!semPerguntas);
        if (semPerguntas) {
            for (QRadioButton* b : moldura->findChildren<QRadioButton*>()) {
                // Qt does not let the checked button of an exclusive group be unchecked, so
                // exclusivity is lifted while the answer is cleared and then put back. Without
                // this, a hidden question would keep its old answer.
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
        }
    }
    fraReserva()->setVisible(!semFiguras);
    // The list grows from 450 to 850 twips when the figures frame is hidden, and shrinks back when
    // a later process shows the frame again.
    lstSubstancia()->resize(lstSubstancia()->width(), px(semFiguras ? kAlturaListaSemFiguras : kAlturaLista));
}

void AbaReservas::cmbVELM_Click()
{
    if (cmbVELM()->ListIndex() < 0)
        return;
    const QString processo = cmbVELM()->Text();
    const QString velm = processo.left(3) + processo.mid(4, 3);
    const QString anoVelm = processo.right(4);
    preenche(cmbSubstancia(), ConsultaSubstanciasProcesso(m_chave, velm, anoVelm));
    if (OperacaoForm == 1)
        limpaSubstancias();
    // The substances and the frames depend on the process alone and are refreshed even while a
    // stored reserve is shown. The ores below are refilled only for a choice made outside that,
    // because refilling them would replace the stored ore.
    ajustaPerguntas();
    if (m_montando)
        return;
    if (cmbMina()->ListIndex() >= 0)
        preenche(cmbMinerio(),
                 ConsultaMineriosSemReserva(m_chave, cmbMina()->ItemData(cmbMina()->ListIndex()), velm, anoVelm));
    if (cmbMinerio()->ListCount() > 0)
        cmbMinerio()->setListIndex(0);
    SetaTooBox(cmbVELM());
    PintaFundo(cmbVELM(), CorFundoCampo(cmbVELM()));
}

// Remembers an ore that has no unit, and refuses an ore whose unit disagrees with the substances
// already listed. A refused choice is undone by clearing the picker, not by going back to the
// previous ore.
void AbaReservas::cmbMinerio_Click()
{
    const QString texto = cmbMinerio()->Text().trimmed();
    // An entry such as "Areia (-)" is kept whole, untrimmed. Any other choice empties the member,
    // including a name that MinerioCadastrado had put there.
    m_minerioCadastrado = texto.endsWith(QLatin1String("(-)")) ? cmbMinerio()->Text() : QString();
    PintaFundo(cmbMinerio(), CorFundoCampo(cmbMinerio()));
    // There is nothing to compare when no ore is chosen, while code is filling the tab, or before
    // a substance is listed. The first test also ends a repeated call should clearing the picker
    // below raise one.
    if (cmbMinerio()->ListIndex() < 0 || m_carregando || lstSubstancia()->count() == 0)
        return;
    QString unidade;
    QSqlError erro;
    if (!UnidadeMinerio(cmbMinerio()->ItemData(cmbMinerio()->ListIndex()), unidade, &erro)) {
        MostraErro(erro, legenda());
        return;
    }
    // An ore without a unit goes with any substance. Otherwise the unit written in the first
    // listed substance's text is the one compared.
    if (unidade.isEmpty() || unidade == UnidadeDoTexto(lstSubstancia()->item(0)->text()))
        return;
    MsgBox(QStringLiteral("Unidade do Minério selecionado não corresponde à da(s) Substância(s) informada(s)."),
           vbInformation, legenda());
    cmbMinerio()->setListIndex(-1);
}

void AbaReservas::cmbSubstancia_Click()
{
    SetaTooBox(cmbSubstancia());
    PintaFundo(cmbSubstancia(), CorFundoCampo(cmbSubstancia()));
}

void AbaReservas::cmdSubstanciaKVT_Click()
{
    const std::optional<ChaveKVT> chave = chaveDaTela();
    if (!chave)
        return;
    // The opener receives the ids last worked out by habilitaBotaoKVT. Its first callback runs
    // that method again, so the ids and the button's visibility can follow what was correlated.
    AbridorKVT abridor{m_chave, *chave, m_idsSubstancia, [this] { habilitaBotaoKVT(); },
                       [this] { SetaTooBox(cmdSubstanciaKVT()); }};
    AbreCorrelacaoKVT(OrigemKVT::Reserva, abridor, this);
}

void AbaReservas::habilitaBotaoKVT()
{
    // The ids are emptied first, so that without a complete key on the screen the button ends up
    // hidden instead of keeping the ids of the reserve shown before.
    m_idsSubstancia.clear();
    const std::optional<ChaveKVT> chave = chaveDaTela();
    QSqlError erro;
    if (chave &&
        !Habilita_Botao_KVT(OrigemKVT::Reserva, m_chave, *chave, substanciasListadas(), m_idsSubstancia, &erro))
        MostraErro(erro, legenda());
    cmdSubstanciaKVT()->setVisible(!m_idsSubstancia.isEmpty());
}

// ---- substances of the ore --------------------------------------------------------------------------

void AbaReservas::cmdIncluirSubstancia_Click()
{
    const int escolhida = cmbSubstancia()->ListIndex();
    const qint64 idSubstancia = escolhida < 0 ? 0 : cmbSubstancia()->ItemData(escolhida);
    QSqlError erro;
    if (lstSubstancia()->count() > 0) {
        bool semContido = false;
        // The new substance is tested together with those listed, so one listed substance without
        // contained quantity is enough to block a second. A single substance is not held to this
        // rule.
        if (!AlgumaSemContido(substanciasListadas() << idSubstancia, semContido, &erro)) {
            MostraErro(erro, legenda());
            return;
        }
        if (semContido) {
            MsgBox(QStringLiteral("Para haver mais de uma substância associada ao minério, todas devem ter contido"),
                   vbCritical, legenda());
            return;
        }
    }
    const std::optional<ChaveKVT> chave = chaveDaTela();
    if (!chave || escolhida < 0)
        return;
    const QString texto = cmbSubstancia()->list(escolhida);
    // A substance already listed is ignored without a message; the comparison is on the full text,
    // case included.
    if (!lstSubstancia()->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        return;
    QString unidade;
    if (!UnidadeMinerio(chave->idMinerio, unidade, &erro)) {
        MostraErro(erro, legenda());
        return;
    }
    // An ore without a unit accepts the substance whatever its unit; otherwise the two must match
    // exactly.
    if (!unidade.isEmpty() && unidade != UnidadeDoTexto(texto)) {
        MsgBox(QStringLiteral("Unidade da Substância selecionada não corresponde à do Minério informado."),
               vbInformation, legenda());
        return;
    }
    const bool gravada = OperacaoForm != 1;
    // For a stored reserve the row is written at once and before the list changes, so a failed
    // insert leaves the list as it was. For a new reserve the substance stays on the screen until
    // the reserve is saved.
    if (gravada && !IncluiSubstanciaReserva(m_chave, *chave, idSubstancia, &erro)) {
        MostraErro(erro, legenda());
        return;
    }
    auto* item = new QListWidgetItem(texto, lstSubstancia());
    item->setData(Qt::UserRole, idSubstancia);
    // The substance starts with empty figures of its own in each category, keyed by its id, so it
    // does not take over those of the substance on display.
    for (int c = 0; c < kCategoriasReserva; ++c) {
        m_teores[c].insert(idSubstancia, QString());
        m_contidos[c].insert(idSubstancia, QString());
    }
    if (!gravada) {
        // A new reserve goes back to its first substance because the mass or volume is typed while
        // that one is shown. The fields are enabled here directly, without relying on the row
        // change to do it.
        lstSubstancia()->setCurrentRow(0);
        for (int c = 0; c < kCategoriasReserva; ++c)
            massaVolume(c)->setEnabled(true);
        // The figures frame is hidden for some legal titles, and then there is no field to send
        // the user to.
        if (fraReserva()->isVisible()) {
            massaVolume(0)->setFocus(Qt::OtherFocusReason);
            massaVolume(0)->setSelStart(0);
            massaVolume(0)->setSelLength(20);
        }
    }
    SetaTooBox(cmdIncluirSubstancia());
    cmbSubstancia()->setListIndex(-1);
}

// Removes the selected substance. If it is the last one of a stored reserve, the whole reserve is
// deleted after a question; otherwise only the substance goes, first from the database when the
// screen gives a complete key, then from the list and the figure tables.
void AbaReservas::cmdExcluirSubstancia_Click()
{
    const qint64 idSubstancia = substanciaSelecionada();
    if (idSubstancia == 0)
        return;
    const std::optional<ChaveKVT> chave = chaveDaTela();
    QSqlError erro;
    // The notice only informs and the removal goes on after it. It is asked for before the delete,
    // while the substance is still stored.
    if (chave) {
        QString aviso;
        if (!Controle_Exclusao(m_chave, *chave, {idSubstancia}, aviso, &erro))
            MostraErro(erro, legenda());
        else if (!aviso.isEmpty())
            MsgBox(aviso, vbInformation, legenda());
    }
    SetaTooBox(cmdExcluirSubstancia());
    const bool gravada = OperacaoForm != 1 && chave.has_value();
    if (gravada && lstSubstancia()->count() == 1) {
        if (MsgBox(QStringLiteral("É necessário pelo menos uma substância para caracterizar uma Reserva Mineral.\r"
                                  "Se excluí-la, esta Reserva Mineral será automaticamente excluída. Deseja "
                                  "prosseguir?"),
                   vbYesNo + vbQuestion, legenda()) != vbYes) {
            habilitaBotaoKVT();
            botao(BotaoCancelar)->setEnabled(false);
            return;
        }
        // The whole reserve goes, as the tool bar's Delete takes it, without its question; its one substance's
        // notice has been shown.
        if (!confirmaExclusao(false))
            return;
        // Each override cursor needs its own restore, made before the result is tested so that the
        // error box does not appear under a wait cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool excluiu = ExcluiReserva(m_chave, *chave, m_cascataExclusao, &erro);
        QApplication::restoreOverrideCursor();
        if (!excluiu) {
            MostraErro(erro, legenda());
            return;
        }
        cmdSubstanciaKVT()->hide();
        // The tab is read again from the stored reserves, so this path does not take the item and
        // its figures out one by one as the end of the method does.
        Recarrega();
        MsgBox(TextoMensagem(154), vbInformation, legenda());
        for (int c = 0; c < kCategoriasReserva; ++c)
            massaVolume(c)->setEnabled(false);
        botao(BotaoCancelar)->setEnabled(false);
        return;
    }
    bool cascata = false;
    if (chave) {
        bool producao = false;
        if (!TemProducaoBrutaSubstancia(m_chave, *chave, idSubstancia, producao, &erro)) {
            MostraErro(erro, legenda());
            return;
        }
        // Raw production tied to the substance requires a confirmation of its own, and only a yes
        // turns on the cascade passed to the delete. The dialog's item joins mine, process, ore
        // and substance with asterisks, as in "Mina A*123.456/2001*Areia (t)*Quartzo (t)".
        if (producao) {
            const QString item = cmbMina()->Text() + u'*' + cmbVELM()->Text() + u'*' + cmbMinerio()->Text() + u'*' +
                                 lstSubstancia()->selectedItems().first()->text();
            if (!frmMsgExclusao::Confirma(m_chave, 24, item, this))
                return;
            cascata = true;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool excluiu = ExcluiSubstanciaReserva(m_chave, *chave, idSubstancia, cascata, &erro);
        QApplication::restoreOverrideCursor();
        if (!excluiu) {
            MostraErro(erro, legenda());
            return;
        }
    }
    // Reached only when no database step failed or was declined, so the figures and the list item
    // are dropped together and an abandoned removal leaves both whole.
    for (int c = 0; c < kCategoriasReserva; ++c) {
        m_teores[c].remove(idSubstancia);
        m_contidos[c].remove(idSubstancia);
    }
    // takeItem hands ownership of the item to the caller, which must delete it.
    delete lstSubstancia()->takeItem(lstSubstancia()->currentRow());
    if (lstSubstancia()->count() > 0)
        lstSubstancia()->setCurrentRow(0);
    for (int c = 0; c < kCategoriasReserva; ++c)
        massaVolume(c)->setEnabled(false);
    botao(BotaoCancelar)->setEnabled(false);
}

// Shows the substance's units in each category and keeps the substance in m_unidades.
// saiMassaVolume and saiContido calculate with those units, so this must run whenever another
// substance is displayed.
void AbaReservas::mostraSubstancia(const SubstanciaLida& substancia)
{
    m_unidades = substancia;
    const QString unidadeTeor = UnidadeComSimbolo(substancia.unidadeTeor.trimmed(), substancia.simbolo);
    const QString unidadeContido = UnidadeComSimbolo(substancia.unidadeContido, substancia.simbolo);
    for (int c = 0; c < kCategoriasReserva; ++c) {
        static_cast<QLineEdit*>(campo(c, "TeorUnid"))->setText(unidadeTeor);
        static_cast<QLineEdit*>(campo(c, "ContUnid"))->setText(unidadeContido);
        static_cast<QLineEdit*>(campo(c, "Unid"))->setText(substancia.unidadeReserva);
    }
}

// Puts the selected substance's units and its own stored figures into the fields. If the substance
// cannot be read, the fields keep what they had.
void AbaReservas::lstSubstancia_Click()
{
    const qint64 id = substanciaSelecionada();
    if (id == 0)
        return;
    SubstanciaLida substancia;
    QSqlError erro;
    if (!LeSubstancia(id, substancia, &erro)) {
        MostraErro(erro, legenda());
        return;
    }
    mostraSubstancia(substancia);
    // The figures are copied before any field is touched: guardaFigura writes field texts back
    // under the selected id, so a change made while filling could otherwise alter a value not yet
    // read.
    const QString teorGuardado[kCategoriasReserva] = {m_teores[0].value(id), m_teores[1].value(id),
                                                      m_teores[2].value(id), m_teores[3].value(id)};
    const QString contidoGuardado[kCategoriasReserva] = {m_contidos[0].value(id), m_contidos[1].value(id),
                                                         m_contidos[2].value(id), m_contidos[3].value(id)};
    for (int c = 0; c < kCategoriasReserva; ++c)
        teor(c)->setText(FormataTextoNumero(teorGuardado[c], u"##,##0.#00"));
    // The field reformats what it is given as it does what is typed; its leaving format shows the two decimals.
    for (int c = 0; c < kCategoriasReserva; ++c) {
        contido(c)->setText(FormataTextoNumero(contidoGuardado[c], u"##,##0.#0"));
        contido(c)->Executa_txtValorMonetario_Lostfocus();
    }
    const QString semUnidade = QStringLiteral("-");
    // When neither the grade nor the contained quantity has a unit, figures would have no meaning,
    // so both are blanked in each category.
    if (UnidadeComSimbolo(substancia.unidadeTeor.trimmed(), substancia.simbolo) == semUnidade &&
        UnidadeComSimbolo(substancia.unidadeContido, substancia.simbolo).trimmed() == semUnidade) {
        for (int c = 0; c < kCategoriasReserva; ++c) {
            teor(c)->clear();
            contido(c)->setText(QString());
        }
    }
    // A contained quantity without a unit cannot be typed. campos later reads this enabled state
    // as contidoHabilitado, which is how the calculation rules learn of it.
    for (int c = 0; c < kCategoriasReserva; ++c)
        contido(c)->setEnabled(static_cast<QLineEdit*>(campo(c, "ContUnid"))->text() != semUnidade);
    SetaTooBox(lstSubstancia());
    // The ore's mass or volume is typed while its first substance is shown.
    const bool primeira = lstSubstancia()->currentRow() == 0;
    for (int c = 0; c < kCategoriasReserva; ++c)
        massaVolume(c)->setEnabled(primeira);
}

// ---- figures ----------------------------------------------------------------------------------------

CamposCategoria AbaReservas::campos(int categoria) const
{
    // A snapshot of one category. The figure rules change this copy and aplica writes the result
    // back, so the rules themselves never touch a widget.
    return {massaVolume(categoria)->Text(), contido(categoria)->Text(), teor(categoria)->text(),
            contido(categoria)->isEnabled()};
}

// Writes back only the texts that differ, so a field whose value stands is not set again and does
// not go through its change handling. The mass or volume is an input and is not written.
void AbaReservas::aplica(int categoria, const CamposCategoria& novos)
{
    if (contido(categoria)->Text() != novos.contido)
        contido(categoria)->setText(novos.contido);
    if (teor(categoria)->text() != novos.teor)
        teor(categoria)->setText(novos.teor);
    contido(categoria)->setEnabled(novos.contidoHabilitado);
    // A disabled contained quantity takes the grade field with it. The reverse does not happen
    // here: enabling the contained quantity leaves the grade field's state alone.
    if (!novos.contidoHabilitado)
        teor(categoria)->setEnabled(false);
}

// Keeps what a field shows under the selected substance, so that lstSubstancia_Click can bring it
// back later. With substance 57 selected, a contained quantity in category 2 goes to m_contidos[2]
// under 57; with none selected, nothing is kept.
void AbaReservas::guardaFigura(int categoria, bool doContido)
{
    if (doContido)
        for (int c = 0; c < kCategoriasReserva; ++c)
            PintaFundo(contido(c), CorFundoCampo(contido(c)));
    const qint64 id = substanciaSelecionada();
    if (id == 0)
        return;
    if (doContido)
        m_contidos[categoria].insert(id, contido(categoria)->Text());
    else
        m_teores[categoria].insert(id, teor(categoria)->text());
}

void AbaReservas::mudouMassaVolume(int categoria)
{
    RetirarFocoMassaVolume();
    CamposCategoria novos = campos(categoria);
    MudaMassaVolume(novos);
    // Whatever MudaMassaVolume decided about enabling is replaced by the field's present state, so
    // typing a mass or volume does not switch the contained quantity on or off. Leaving the field
    // may, through saiMassaVolume.
    novos.contidoHabilitado = contido(categoria)->isEnabled();
    aplica(categoria, novos);
}

// Applies the leaving rule to one category, using the contained quantity's unit as displayed and
// the grade and plant units of the substance last shown.
void AbaReservas::saiMassaVolume(int categoria)
{
    CamposCategoria novos = campos(categoria);
    SaiMassaVolume(novos, categoria, static_cast<QLineEdit*>(campo(categoria, "ContUnid"))->text(),
                   m_unidades.unidadeTeor, m_unidades.unidadeUsina);
    aplica(categoria, novos);
}

void AbaReservas::saiContido(int categoria)
{
    // The leaving format is applied first, so that campos picks up the formatted text and the rule
    // works on what the user sees.
    contido(categoria)->Executa_txtValorMonetario_Lostfocus();
    CamposCategoria novos = campos(categoria);
    SaiContido(novos, m_unidades.unidadeTeor, m_unidades.unidadeUsina);
    aplica(categoria, novos);
}

void AbaReservas::restauraPergunta(QGroupBox* moldura, QWidget* opcaoEscolhida)
{
    SetaTooBox(opcaoEscolhida);
    PintaFundo(moldura, CorBotao());
    // findChildren goes through nested widgets as well, so the answers and anything else inside
    // the frame get the same background as the frame.
    for (QWidget* filho : moldura->findChildren<QWidget*>())
        PintaFundo(filho, CorBotao());
}

// ---- keys and leaving fields ------------------------------------------------------------------------

void AbaReservas::lstSubstancia_LostFocus()
{
    // The ore's mass or volume follows its substances; a disabled field (a later substance shown) keeps the
    // focus where the user put it.
    if (lstSubstancia()->count() == 0 || !massaVolume(0)->isEnabled() || !massaVolume(0)->isVisibleTo(this))
        return;
    // isVisibleTo asks whether the field would show inside the tab, so a hidden figures frame
    // stops the move. The selection then covers up to 20 characters, letting typing replace the
    // old value.
    massaVolume(0)->setFocus(Qt::OtherFocusReason);
    massaVolume(0)->setSelStart(0);
    massaVolume(0)->setSelLength(20);
}

// Repaints the field in each category, not just the one being typed in, so a highlight left on
// another category goes too.
void AbaReservas::RetirarFocoMassaVolume()
{
    for (int c = 0; c < kCategoriasReserva; ++c)
        PintaFundo(massaVolume(c), CorFundoCampo(massaVolume(c)));
}

bool AbaReservas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress &&
        teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn &&
        (objeto == lstSubstancia() || qobject_cast<QRadioButton*>(objeto) != nullptr)) {
        // Enter moves on; on an answer it neither chooses nor marks anything.
        teclado::EnviaTab(static_cast<QWidget*>(objeto));
        // Returning true ends the key here, so neither the list nor the answer sees the Enter.
        return true;
    }
    if (evento->type() == QEvent::FocusOut && objeto == lstSubstancia()) {
        // Only the user's own moves away from the list: the checks' focus on a rejected figure stays there, and
        // Shift+Tab goes on back, or the controls above the list could never be reached again from below it.
        const auto* foco = static_cast<QFocusEvent*>(evento);
        if (Movimento(foco) == MovimentoFoco::Usuario && foco->reason() != Qt::BacktabFocusReason)
            lstSubstancia_LostFocus();
    }
    // Nothing is recalculated while code fills the tab, since the fields may then hold a mixture
    // of two substances or reserves.
    if (evento->type() == QEvent::FocusOut && !m_carregando && EntraOuSai(static_cast<QFocusEvent*>(evento))) {
        for (int c = 0; c < kCategoriasReserva; ++c) {
            // The widget that loses the focus may be an inner one that the field delegates to, so
            // the whole focusProxy chain is compared, starting with the field itself.
            for (QWidget* parte = massaVolume(c); parte != nullptr; parte = parte->focusProxy())
                if (objeto == parte)
                    saiMassaVolume(c);
            for (QWidget* parte = contido(c); parte != nullptr; parte = parte->focusProxy())
                if (objeto == parte)
                    saiContido(c);
        }
    }
    // Leaving a field is passed on even after it was handled above, so the base class and the
    // widget still do their own part.
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
