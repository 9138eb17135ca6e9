#pragma once
// A chapter screen of the registry open on the report whose screens all show a stored record (a mine, a plant and a
// mineral-water complex), and the user's keys on it: each where the window system sends it, a grid's cell made current
// with the focus in the grid.

#include "AjudaTela.h"
#include "DialogosTelas.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioFiguras.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/GradeMatriz.h"
#include "core/EstadoGlobal.h"
#include "shell/Despachante.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace zev::teste {

// The bench's large report, made once for the test program (in its initTestCase, GuardaRelatorioGrande): each dialog
// row opens a copy of the file it was kept in.
inline const ChaveRelatorio kChaveGrande{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
inline QString& ArquivoGrande()
{
    static QString arquivo;
    return arquivo;
}

// The screen as the chapter dispatcher opens it, on the report whose screens all show a stored record; the dialogs it
// shows (a tip, a notice) are closed, but for those its buttons open while CadaDialogo walks them. On the large report
// (ArquivoGrande) no screen is opened: CadaDialogo opens the screens of the nodes whose dialogs it walks.
struct Palco {
    ProgramaTeste programa;
    std::unique_ptr<JanelaTeste> janela;
    RegistroTelas registro;
    std::optional<RecusaModais> fecha{std::in_place};
    TelaCapitulo* tela = nullptr;

    explicit Palco(const char* nome, bool grande = false)
    {
        if (grande) {
            FechaConexao();
            const QString banco = programa.arquivo(QStringLiteral("ZEV2009.mdb"));
            if (!QFile::remove(banco) || !QFile::copy(ArquivoGrande(), banco) || !AbreConexao(banco))
                qFatal("the large report did not open");
        } else {
            figuras::RelatorioFiguras();
        }
        abreJanela(grande ? kChaveGrande : figuras::kRelatorio);
        if (!grande)
            tela = abre(nome);
        QCoreApplication::processEvents();
    }

    // On a report of the test's own, which `relatorio` makes in the stage's program folder and names: no screen is
    // opened and no dialog closed, for the test opens the screen itself (abre) and answers what shows.
    explicit Palco(const std::function<ChaveRelatorio()>& relatorio) : fecha(std::nullopt) { abreJanela(relatorio()); }

    // The screen as the chapter dispatcher opens it, in the main window's work area.
    TelaCapitulo* abre(const char* nome) { return janela->mostra(registro.cria(QString::fromLatin1(nome), QString())); }
    // The closing of every modal window that shows turned on or off (off while a walk opens the dialogs).
    void recusaModais(bool recusa)
    {
        if (recusa)
            fecha.emplace();
        else
            fecha.reset();
    }

private:
    void abreJanela(const ChaveRelatorio& chave)
    {
        janela = std::make_unique<JanelaTeste>();
        janela->abreRelatorio(chave);
        RegistraTelasCapitulos(registro);
    }
};

// The nodes of the chapter tree that open the screen on the large report and the dialogs the screen opens from each
// (the window walks' list).
inline QList<std::pair<QString, QList<JanelaVarrida>>> DialogosDaTela(const char* nome)
{
    QList<std::pair<QString, QList<JanelaVarrida>>> nos;
    const QHash<QString, QList<JanelaVarrida>> todos = janelas::DialogosDasTelas();
    for (auto it = todos.cbegin(); it != todos.cend(); ++it)
        if (TelaDoNo(it.key(), kChaveGrande.declarante) == QLatin1String(nome))
            nos << std::pair{it.key(), it.value()};
    std::sort(nos.begin(), nos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return nos;
}

// The screen opened from a node of the chapter tree as the walks open it (its tip closed), with the dialogs opened from
// it while it is open, and closed again with its window's close, the changes the dialogs left not saved.
inline JanelaVarrida TelaComDialogos(JanelaTeste& janela, const RegistroTelas& registro, const QString& no,
                                     const QString& tela, QList<JanelaVarrida> dialogos)
{
    JanelaVarrida pelaTela{
        tela,
        [&janela, &registro, no](QWidget*) { AbreTelaDoNo(*janela.area, registro, no, g.gstrMineradorCPF_CNPJ); },
        tela,
        {},
        {Fechamento::Janela}};
    pelaTela.aoAbrir = janelas::DicaAoAbrir(no, tela);
    pelaTela.internas = std::move(dialogos);
    pelaTela.respostasAoFechar = {platform::vbNo};
    return pelaTela;
}

// The windows walked (VarreduraJanelas), `trabalho` working in each dialog of the screen named once it shows, given its
// window and its path ("frmX > Dialog"). `recusaModais` turns off the closing of every dialog that shows, for the walk.
// Returns what the walk could not do (a dialog that did not open or close).
template <class Trabalho>
QStringList VarreDialogos(RoteiroMensagens& mensagens, const QString& tela, const QList<JanelaVarrida>& telas,
                          const std::function<void(bool)>& recusaModais, Trabalho trabalho)
{
    recusaModais(false);
    VarreduraJanelas varredura(mensagens);
    varredura.aoTrabalhar([&trabalho, &tela](QWidget* j, const QString& caminho) {
        if (caminho.startsWith(tela + QStringLiteral(" > ")) && !caminho.endsWith(QStringLiteral(" > dica")))
            trabalho(j, caminho);
    });
    varredura.varre(telas);
    recusaModais(true);
    return varredura.falhas();
}

// The dialogs the screen opens from its buttons and choices (the window walks' list): the screen opened from each node
// that opens them (TelaComDialogos), each dialog opened from it as the user opens it and closed its first way, with the
// windows it opens in turn. `trabalho` works in each dialog once it shows (VarreDialogos).
template <class Trabalho>
QStringList CadaDialogo(JanelaTeste& janela, const RegistroTelas& registro, RoteiroMensagens& mensagens,
                        const char* nome, const std::function<void(bool)>& recusaModais, Trabalho trabalho)
{
    const auto primeiraForma = [](JanelaVarrida& j, auto& propria) -> void {
        j.fechamentos = {j.fechamentos.value(0, Fechamento::Botao)};
        for (QList<JanelaVarrida>* lista : {&j.internas, &j.aoAbrir, &j.aposBotao})
            for (JanelaVarrida& outra : *lista)
                propria(outra, propria);
    };
    const QString tela = QString::fromLatin1(nome);
    QList<JanelaVarrida> telas;
    for (auto [no, dialogos] : DialogosDaTela(nome)) {
        for (JanelaVarrida& dialogo : dialogos)
            primeiraForma(dialogo, primeiraForma);
        telas << TelaComDialogos(janela, registro, no, tela, dialogos);
    }
    return VarreDialogos(mensagens, tela, telas, recusaModais, std::move(trabalho));
}

template <class Trabalho> QStringList CadaDialogo(Palco& palco, const char* nome, Trabalho trabalho)
{
    return CadaDialogo(
        *palco.janela, palco.registro, palco.programa.mensagens(), nome,
        [&palco](bool recusa) { palco.recusaModais(recusa); }, trabalho);
}

inline bool AceitaFoco(const GradeMatriz* g, int c)
{
    return g->coluna(c).visivel && g->coluna(c).podeFoco;
}

inline bool Digitavel(const GradeMatriz* g, int c)
{
    return AceitaFoco(g, c) && g->coluna(c).editavel() && g->coluna(c).tipo == ColunaGrade::Tipo::Texto;
}

// A cell Tab stops at: one that takes the user's keys (a column the user may change and that takes the focus, in a row
// shown, the cell not kept from the user by its screen), of a grid that is not read only.
inline bool ParadaTab(const GradeMatriz* g, int linha, int coluna)
{
    return !g->somenteLeitura() && AceitaFoco(g, coluna) && g->coluna(coluna).editavel() && g->linhaVisivel(linha) &&
           !g->celulaTravada(linha, coluna);
}

// The cell Tab leads to from a cell (Shift+Tab when not `adiante`): the next it stops at, row after row; none, {-1,
// -1}, past the grid's last (first).
inline std::pair<int, int> DestinoTab(const GradeMatriz* g, int linha, int coluna, bool adiante)
{
    const int passo = adiante ? 1 : -1;
    int c = coluna + passo;
    for (int l = linha; l >= 0 && l < g->quantidadeLinhas(); l += passo, c = adiante ? 0 : g->quantidadeColunas() - 1)
        for (; c >= 0 && c < g->quantidadeColunas(); c += passo)
            if (ParadaTab(g, l, c))
                return {l, c};
    return {-1, -1};
}

inline int PrimeiraLinha(const GradeMatriz* g)
{
    for (int l = 0; l < g->quantidadeLinhas(); ++l)
        if (g->linhaVisivel(l))
            return l;
    return -1;
}

inline bool TemFoco(const GradeMatriz* g)
{
    return g->isAncestorOf(QApplication::focusWidget());
}

// The widget a key goes to, as the test library picks it when given none: the focus, or else the open pop-up or the
// active window. On an X server a window closed a moment ago may take the activation away and give it back with the
// server's next events: it is waited for until then, and its absence told as such.
inline QWidget* FocoDoTeclado()
{
    const auto alvo = [] {
        if (QWidget* foco = QApplication::focusWidget())
            return foco;
        if (QWidget* menu = QApplication::activePopupWidget())
            return menu->focusWidget() != nullptr ? menu->focusWidget() : menu;
        return QApplication::activeWindow();
    };
    QWidget* destino = alvo();
    for (QDeadlineTimer prazo(kEsperaJanelaMs); destino == nullptr && !prazo.hasExpired(); destino = alvo())
        QTest::qWait(10);
    if (destino == nullptr)
        qFatal("no window is active to take the keys");
    return destino;
}

// Each key where the window system sends it: going down to the widget with the focus, coming up to the one that has
// it then (a Tab's release reaches the control it led to).
inline void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QTest::keyPress(FocoDoTeclado(), tecla, modificadores);
    QTest::keyRelease(FocoDoTeclado(), tecla, modificadores);
}

inline void Digita(const QString& texto)
{
    for (QChar c : texto) {
        QTest::keyPress(FocoDoTeclado(), c.toLatin1());
        QTest::keyRelease(FocoDoTeclado(), c.toLatin1());
    }
}

// Figures typed on the numeric keypad, the comma standing for its decimal key (beside its zero), each set against the
// same typed on the main keys with the comma: that key types the decimal comma wherever a figure is typed.
inline const QStringList kTecladoNumerico{QStringLiteral("1,5"), QStringLiteral("12,34"), QStringLiteral("7,"),
                                          QStringLiteral(",5"), QStringLiteral("3,14159")};
// The keypad's decimal key as keymaps give it: the point (as most do) or the comma (a Brazilian keypad's).
inline const QList<std::pair<Qt::Key, QChar>> kDecimalDoTeclado{{Qt::Key_Period, u'.'}, {Qt::Key_Comma, u','}};

// The figure typed on the keypad into the control (a field, a grid's view or its cell's editor, as the focus moves
// on), its keys as the window system gives them: its digits, and its decimal key (typing what the keymap makes it
// type) for the comma.
inline void DigitaNoTeclado(const std::function<QWidget*()>& controle, const QString& figura,
                            std::pair<Qt::Key, QChar> decimal)
{
    for (const QChar c : figura) {
        const Qt::Key tecla = c == u',' ? decimal.first : Qt::Key(Qt::Key_0 + (c.unicode() - u'0'));
        const QString texto = c == u',' ? QString(decimal.second) : QString(c);
        for (const QTest::KeyAction acao : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(acao, controle(), tecla, texto, Qt::KeypadModifier);
    }
}

// Ctrl and a letter (Ctrl+A, Ctrl+V) as the window system gives the key, with its control character for its text.
inline void Controle(QWidget* campo, Qt::Key letra)
{
    const QString texto(QChar(letra - Qt::Key_A + 1));
    for (const QTest::KeyAction acao : {QTest::Press, QTest::Release})
        QTest::sendKeyEvent(acao, campo, letra, texto, Qt::ControlModifier);
}

// The cell made current in the grid with the focus. A screen may send the focus on as the control that had it is
// left (a stock field to the first month): the grid takes it again.
inline bool VaiPara(GradeMatriz* g, int linha, int coluna)
{
    g->cancelaEdicao();
    for (int vez = 0; vez < 2 && !TemFoco(g); ++vez) {
        // A dialog closed on the way leaves the window to be made active again.
        if (QApplication::activeWindow() != g->window())
            QApplication::setActiveWindow(g->window());
        g->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    g->setCelulaAtual(linha, coluna);
    QCoreApplication::processEvents();
    return TemFoco(g);
}

// A letter typed into the cell is refused: the column takes figures. The cell keeps what it held.
inline bool RecusaLetra(GradeMatriz* g, int linha, int coluna)
{
    if (!VaiPara(g, linha, coluna))
        return false;
    Digita(QStringLiteral("a"));
    const bool recusada = !g->emEdicao() || !g->textoEdicao().contains(u'a', Qt::CaseInsensitive);
    g->cancelaEdicao();
    return recusada;
}

// A letter typed into the emptied field is refused: the field takes figures. The field gets its text back.
inline bool RecusaLetra(QLineEdit* caixa)
{
    const QString antes = caixa->text();
    caixa->setText(QString());
    caixa->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(caixa, Qt::Key_A);
    const bool recusada = !caixa->text().contains(u'a', Qt::CaseInsensitive);
    caixa->setText(antes);
    return recusada;
}

} // namespace zev::teste
