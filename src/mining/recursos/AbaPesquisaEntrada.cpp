// The research tab's typing and choices: the numeric fields, the mine, the answer and its question, the map
// bases, the lists, and the keys that move on or belong to the reserves tab.
#include "controls/FocoCampo.h"
#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "mining/recursos/AbaPesquisa.h"
#include "platform/Mensagens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>

namespace zev {

using namespace platform;

// Wires one numeric field for whole numbers of at most tamanho characters. The key handlers get
// the code by reference, so writing 0 into it drops the key; every key and every change also
// brings the background back to the colour CorFundoCampo gives.
void AbaPesquisa::ligaCampoNumerico(ValorMonetario* campo, int tamanho)
{
    campo->setNumDecimais(0);
    campo->setTamanhoMax(tamanho);
    campo->setBackColor(CorFundoCampo(campo));
    connect(campo, &ValorMonetario::TeclaDigitada, this, [this, campo](int& codigo) {
        campo->setBackColor(CorFundoCampo(campo));
        // What the user types is a whole number, also over a stored area shown with its decimals.
        campo->setNumDecimais(0);
        // Enter only moves on, so it does not go through SetaTooBox as the typed keys do.
        if (codigo != teclado::vbKeyReturn)
            SetaTooBox(campo);
        if (codigo == teclado::vbKeyReturn) {
            codigo = 0;
            teclado::EnviaTab(campo);
        } else if (codigo != teclado::vbKeyBack && (codigo < '0' || codigo > '9')) {
            // Digits and Backspace pass: '5' is code 53, between 48 and 57, while ',' is 44 and
            // becomes 0.
            codigo = 0;
        }
    });
    connect(campo, &ValorMonetario::Change, this, [campo, tamanho] {
        campo->setSelLength(tamanho);
        campo->setBackColor(CorFundoCampo(campo));
    });
    // Delete is handled here because it arrives as a pressed key, not as a typed character, and it
    // changes the content as much as typing does.
    connect(campo, &ValorMonetario::TeclaPressionada, this, [this, campo](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(campo);
    });
    connect(campo, &ValorMonetario::GotFocus, this, [campo, tamanho] { campo->setSelLength(tamanho); });
}

// ---- the mine, the answer and the inputs ------------------------------------------------------------

void AbaPesquisa::UCCmbMinaPesquisaMineral_Click()
{
    HabilitaDesabilitaFramePesquisa();
    PintaFundo(UCCmbMinaPesquisaMineral(), CorFundoCampo(UCCmbMinaPesquisaMineral()));
    SetaTooBox(UCCmbMinaPesquisaMineral());
}

void AbaPesquisa::UCCmbEscala_Click()
{
    PintaFundo(UCCmbEscala(), CorFundoCampo(UCCmbEscala()));
    SetaTooBox(UCCmbEscala());
}

void AbaPesquisa::OptSim_Click()
{
    SetaTooBox(OptSim());
    for (QWidget* w : {static_cast<QWidget*>(fraPesquisaMineral()), static_cast<QWidget*>(OptNao()),
                       static_cast<QWidget*>(OptSim())})
        pinta(w, CorBotao(w));
    GridSondagem()->setCorFundoColuna(cQuantidade, CorFundoCampo(GridSondagem()));
    GridSondagem()->setCorFundoColuna(cMetragem, CorFundoCampo(GridSondagem()));
    HabilitaCamposPesq();
}

// Stops at the first thing found. The drilling figures are read from m_xaSondagem and not from the
// grid, so a cell still being edited has to be confirmed before this is called, as OptNao_Click
// does. Quantity and metres are joined so that one test covers both: "" and "12" give "12", which
// counts as data.
bool AbaPesquisa::temDadosPesquisa() const
{
    for (const ValorMonetario* campo : camposNumericos())
        if (!campo->Text().isEmpty())
            return true;
    if (UCCmbEscala()->ListIndex() != -1 || Checkbase1()->isChecked() || Checkbase2()->isChecked())
        return true;
    for (int linha = 0; linha < m_xaSondagem->linhas(); ++linha)
        if (!(m_xaSondagem->texto(linha, cQuantidade) + m_xaSondagem->texto(linha, cMetragem)).isEmpty())
            return true;
    // The ticks of the two lists are no data to lose.
    return false;
}

// Disables the inputs at once and asks afterwards. Only a Yes clears the research data; any other
// reply puts the choice back on OptSim.
void AbaPesquisa::OptNao_Click()
{
    DesabilitaCamposPesq();
    SetaTooBox(OptNao());
    for (QWidget* w : {static_cast<QWidget*>(fraPesquisaMineral()), static_cast<QWidget*>(OptNao()),
                       static_cast<QWidget*>(OptSim())})
        pinta(w, CorBotao(w));
    // While the screen is being built, or when this option is not the ticked one, nobody has
    // chosen to drop data, so no question may appear.
    if (blnMontandoTelaPesq || !OptNao()->isChecked())
        return;
    GridSondagem()->confirmaEdicao();
    QString pergunta;
    // In mode 1 the question comes only if something was entered; in mode 2 it comes even when the
    // fields are empty. In other modes pergunta stays empty and nothing is cleared.
    if (OperacaoForm == 1 && temDadosPesquisa())
        pergunta = QStringLiteral("Os dados contidos em Pesquisa Mineral (no Ano-Base) serão excluídos. Deseja "
                                  "prosseguir?");
    else if (OperacaoForm == 2)
        pergunta = QStringLiteral("Os dados contidos em Pesquisa Mineral ( no Ano-Base ) serão excluídos. Deseja "
                                  "prosseguir?");
    if (pergunta.isEmpty())
        return;
    if (MsgBox(pergunta, vbExclamation + vbYesNo, legenda()) == vbYes) {
        Limpa();
        DesabilitaCamposPesq();
    } else {
        OptSim()->setChecked(true);
    }
}

// Serves both map bases and tells them apart by sender(), so it has to run from a signal: in a
// direct call sender() would be null.
void AbaPesquisa::Checkbase_Click()
{
    for (QCheckBox* base : {Checkbase1(), Checkbase2()})
        pinta(base, base->parentWidget()->palette().color(QPalette::Button));
    SetaTooBox(qobject_cast<QWidget*>(sender()));
}

void AbaPesquisa::LstMetodos_Click()
{
    PintaFundo(LstMetodos(), CorFundoCampo(LstMetodos()));
    SetaTooBox(LstMetodos());
}

void AbaPesquisa::LstAmostragem_Click()
{
    SetaTooBox(LstAmostragem());
}

// ---- keys -------------------------------------------------------------------------------------------

bool AbaPesquisa::eventFilter(QObject* objeto, QEvent* evento)
{
    // Focus and keys may reach the mine picker itself, its focus proxy or its inner combo box, so
    // all three are compared. Leaving it only repaints it: the FocusOut event still goes on to the
    // base class.
    UCComboBox* mina = UCCmbMinaPesquisaMineral();
    const bool naMina = objeto == mina || objeto == mina->focusProxy() || objeto == mina->cmbBox();
    if (evento->type() == QEvent::FocusOut && naMina && EntraOuSai(static_cast<QFocusEvent*>(evento))) {
        PintaFundo(mina, CorFundoCampo(mina));
    } else if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int caractere = teclado::CodigoCaractere(tecla);
        // Esc belongs to the reserves tab; it neither changes nor marks the research record.
        if (caractere == teclado::vbKeyEscape) {
            TeclaEsc();
            return true;
        }
        UCComboBox* escala = UCCmbEscala();
        // Delete takes back the chosen scale. Index -1 is what temDadosPesquisa reads as no
        // choice, and the key is consumed here.
        if ((objeto == escala->cmbBox() || objeto == escala || objeto == escala->focusProxy()) &&
            teclado::CodigoTecla(tecla) == teclado::vbKeyDelete) {
            escala->setListIndex(-1);
            return true;
        }
        // For these controls Enter does the work of Tab and is consumed. Controls that are not
        // listed, such as the drilling grid, keep their own handling of Enter.
        const bool avancaComEnter = naMina || objeto == escala->cmbBox() || objeto == escala ||
                                    objeto == LstMetodos() || objeto == LstAmostragem() || objeto == Checkbase1() ||
                                    objeto == Checkbase2() || objeto == OptSim() || objeto == OptNao();
        if (avancaComEnter && caractere == teclado::vbKeyReturn) {
            if (objeto == LstMetodos())
                PintaFundo(LstMetodos(), CorFundoCampo(LstMetodos()));
            teclado::EnviaTab(static_cast<QWidget*>(objeto));
            return true;
        }
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
