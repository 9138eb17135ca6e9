#pragma once
// The sweeps over the chapter screens, on one driver. A sweep's test function is fed by LinhasDasTelas
// (TelasVarridas.h: a row per screen of the list, and one more for the dialogs a screen opens, walked on the large
// report). In it a VarreduraDaLinha sets the row's stage and hands the screen, or each dialog its buttons open, to the
// sweep's work as a window with its mode machine and its name (cadaJanela); the work walks the window's controls found
// by what they are (each list, each numeric field, each one-line field the user types into, each grid that takes
// input: CadaControle, CadaGrade), each once, on the tab that shows it, and adds what it finds; conclui prints the
// findings for the row's QVERIFY2. tests/capitulos/tst_rodamouse.cpp is a sweep so made.

#include "PalcoCapitulos.h"
#include "TelasVarridas.h"
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeMatriz.h"
#include "controls/MaquinaModos.h"
#include "controls/RegraDigitacao.h"
#include "controls/ValorMonetario.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

namespace zev::teste {

// The marks of a window's mode machine: its mode, its changed mark and its tool bar. A case that types into the window
// may leave them; given back, each case is judged alone and the window asks nothing on closing.
struct MarcasMaquina {
    int modo = 0;
    bool alterado = false;
    MaquinaModos::EstadoBarra barra = MaquinaModos::EstadoBarra::Navegacao;

    static MarcasMaquina De(const MaquinaModos* maquina)
    {
        return {maquina->OperacaoForm, maquina->blnAlteraCampo, maquina->estado()};
    }
    void volta(MaquinaModos* maquina) const
    {
        maquina->OperacaoForm = modo;
        maquina->blnAlteraCampo = alterado;
        maquina->DefineEstado(barra);
    }
    bool operator==(const MarcasMaquina&) const = default;
};

// A window the sweep works in: the row's screen, or a dialog one of its buttons opened.
struct JanelaDaVarredura {
    QWidget* janela;
    // The mode machine whose marks the work may leave: the window's own, or that of the screen a dialog holds (a
    // registration shown in a dialog), or else the screen's that opened the dialog.
    MaquinaModos* maquina;
    // How the findings name it: the screen's name, or the dialog's path from the screen ("frmX > Dialog").
    QString nome;
    // The row's stage: its program (the messages shown), the main window and the screens' registry.
    Palco& palco;
    // What the work finds, a line each: any fails the row.
    QStringList& achados;
};

// The sweep of the row the test function runs (rows made by LinhasDasTelas): the row's screen open on the report whose
// screens all show a stored record, or, for the row of its dialogs, the large report ready for them (ArquivoGrande,
// kept by the test program's initTestCase).
class VarreduraDaLinha {
public:
    const TelaDaLinha tela = TelaDaLinhaAtual();
    Palco palco{tela.nome, tela.dialogos};
    QStringList achados;

    VarreduraDaLinha() = default;
    // The row's screen on a report the sweep makes instead (a row without the dialogs): `relatorio` stores it and
    // gives its key.
    explicit VarreduraDaLinha(const std::function<ChaveRelatorio()>& relatorio) : palco{relatorio}
    {
        palco.fecha.emplace();
        palco.tela = palco.abre(tela.nome);
        QCoreApplication::processEvents();
    }

    // The work, given the JanelaDaVarredura, done in the screen, or in each dialog the screen opens; what the walk
    // over the dialogs could not do (a dialog that did not open or close) is a finding too.
    template <class Trabalho> void cadaJanela(Trabalho trabalho)
    {
        if (!tela.dialogos) {
            if (palco.tela == nullptr) {
                achados << QStringLiteral("%1: the screen did not open").arg(QLatin1String(tela.nome));
                return;
            }
            JanelaDaVarredura janela{palco.tela, palco.tela, QString::fromLatin1(tela.nome), palco, achados};
            trabalho(janela);
            return;
        }
        achados << CadaDialogo(palco, tela.nome, [&](QWidget* dialogo, const QString& caminho) {
            JanelaDaVarredura janela{dialogo, maquinaDoDialogo(dialogo), caminho, palco, achados};
            trabalho(janela);
        });
    }

    // The findings printed, a line each; true when there are none.
    bool conclui() const
    {
        for (const QString& achado : achados)
            qInfo("%s", qPrintable(achado));
        return achados.isEmpty();
    }

private:
    MaquinaModos* maquinaDoDialogo(QWidget* dialogo) const
    {
        if (auto* propria = dynamic_cast<MaquinaModos*>(dialogo))
            return propria;
        if (auto* contida = dialogo->findChild<TelaCapitulo*>())
            return contida;
        return palco.janela->telaAberta<TelaCapitulo>();
    }
};

// The window as it first shows, then each tab it offers brought to the front in turn.
template <class Acao> void CadaAba(QWidget* janela, Acao acao)
{
    acao();
    for (AbasTela* abas : janela->findChildren<AbasTela*>())
        for (int i = 0; i < abas->quantidadeAbas(); ++i)
            if (abas->abaHabilitada(i)) {
                abas->setTab(i);
                QCoreApplication::processEvents();
                acao();
            }
}

// The controls of one kind that a sweep walks, each once: on each tab CadaAba brings to the front, those of the window
// that the kind's rule takes and that no earlier tab showed. The rule is asked as each control's turn comes, after the
// work on the controls before it. Several kinds walked on one pass over the tabs each keep their own.
template <class Controle> class ControlesDoTipo {
public:
    explicit ControlesDoTipo(std::function<bool(Controle*)> regra) : m_regra(std::move(regra)) {}

    template <class Acao> void naAba(QWidget* janela, Acao acao)
    {
        for (Controle* controle : janela->findChildren<Controle*>()) {
            if (m_vistos.contains(controle) || !m_regra(controle))
                continue;
            m_vistos << controle;
            acao(controle);
        }
    }
    // How many were walked.
    int quantos() const { return static_cast<int>(m_vistos.size()); }
    // Whether the control was walked.
    bool contem(const Controle* controle) const { return m_vistos.contains(controle); }

private:
    std::function<bool(Controle*)> m_regra;
    QList<Controle*> m_vistos;
};

// Each control of the kind that `regra` takes, once, on the tab that shows it.
template <class Controle, class Regra, class Acao> void CadaControle(QWidget* janela, Regra regra, Acao acao)
{
    ControlesDoTipo<Controle> controles(std::move(regra));
    CadaAba(janela, [&] { controles.naAba(janela, acao); });
}

// Within the user's reach: shown and enabled.
inline bool Alcancavel(const QWidget* controle)
{
    return controle->isVisible() && controle->isEnabled();
}

// Each answer the user may give on the window's tab in front (an option not chosen), which may open more fields: given
// in turn, `acao` done on what it opens, and the answer that was given given back; then `antesDaVolta(opcao)` (a walk
// that types may cancel what the answer emptied), and the mode machine's marks put back as they were.
template <class Acao, class AntesDaVolta>
void CadaResposta(QWidget* janela, MaquinaModos* maquina, Acao acao, AntesDaVolta antesDaVolta)
{
    for (QRadioButton* opcao : janela->findChildren<QRadioButton*>()) {
        if (!janela->isVisible() || !Alcancavel(opcao) || opcao->isChecked())
            continue;
        QRadioButton* dada = nullptr;
        for (QRadioButton* outra : opcao->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (outra->isChecked())
                dada = outra;
        const MarcasMaquina marcas = MarcasMaquina::De(maquina);
        opcao->click();
        QCoreApplication::processEvents();
        acao();
        if (dada != nullptr && dada->isEnabled())
            dada->click();
        antesDaVolta(opcao);
        marcas.volta(maquina);
    }
}
template <class Acao> void CadaResposta(QWidget* janela, MaquinaModos* maquina, Acao acao)
{
    CadaResposta(janela, maquina, std::move(acao), [](QRadioButton*) {});
}

// A numeric field the user types into: within reach, and not locked.
inline bool CampoNumerico(const ValorMonetario* campo)
{
    return Alcancavel(campo) && !campo->Locked();
}

// A one-line field the user types into: not a numeric box's inner field, nor a list's, a grid's or a spin box's editor.
inline bool CampoDeLinha(const QLineEdit* caixa)
{
    const QWidget* pai = caixa->parentWidget();
    return Alcancavel(caixa) && !caixa->isReadOnly() && !caixa->objectName().isEmpty() &&
           !pai->inherits("zev::ValorMonetario") && !qobject_cast<const QComboBox*>(pai) &&
           !pai->inherits("QAbstractItemView") && !pai->inherits("QAbstractSpinBox") &&
           !pai->inherits("zev::GradeMatriz");
}

// A one-line field of figures: one the user types into, with no mask and no code's rule, that refuses a letter typed
// into it. The look types into it: the marks it leaves on `maquina` are given back.
inline bool CampoDeFiguras(QLineEdit* caixa, MaquinaModos* maquina)
{
    const auto* mascara = qobject_cast<const CampoMascara*>(caixa);
    if (!CampoDeLinha(caixa) || (mascara != nullptr && !mascara->mascara().isEmpty()))
        return false;
    const RegraDigitacao* regra = RegraDaCaixa(caixa);
    const MarcasMaquina marcas = MarcasMaquina::De(maquina);
    const bool figuras = (regra == nullptr || !regra->codigo()) && RecusaLetra(caixa);
    marcas.volta(maquina);
    return figuras;
}

// A grid that takes input: shown, not read-only, with a column the user types into and a row. A grid its screen keeps
// closed until an answer or a choice opens it is opened for the look.
inline bool GradeDeEntrada(GradeMatriz* grade, const QWidget* janela)
{
    if (!grade->isVisible() || grade->somenteLeitura())
        return false;
    for (QWidget* w = grade; w != janela && w != nullptr; w = w->parentWidget())
        if (!w->isEnabled())
            w->setEnabled(true);
    bool digitavel = false;
    for (int c = 0; c < grade->quantidadeColunas(); ++c)
        digitavel = digitavel || Digitavel(grade, c);
    return digitavel && PrimeiraLinha(grade) >= 0;
}

// The grids of the window that take input, each once, on the tab that shows it.
template <class Acao> void CadaGrade(QWidget* janela, Acao acao)
{
    CadaControle<GradeMatriz>(
        janela, [janela](GradeMatriz* grade) { return GradeDeEntrada(grade, janela); }, acao);
}

} // namespace zev::teste
