// New, then Esc, as the user presses them: on every editor of a record that the window walk opens (a chapter screen,
// each of its tabs, a tab with a tool bar of its own, a record dialog) whose record tool bar offers New, New pressed
// with the mouse and from the keyboard, then Esc pressed where the focus is, brings back the mode, the tool bar and the
// record shown before, so that Save cannot store the record shown a second time nor refuse a record no one typed.
// Where Esc reaching the editor itself shows nothing again (its Esc has no command there), Esc pressed where the focus
// is leaves what New showed. Esc pressed in each control the editor's tab order reaches (its fields, lists, grids,
// buttons), on the stored record and after New, says nothing and marks nothing; where Esc in one of them shows the
// record again, it does so in every one. Dialogs that Esc closes are closed so by the walk itself. Run in shares, the
// screens of the share given (PartesVarredura.h).
#include "JanelasPrograma.h"
#include "PartesVarredura.h"

#include "controls/MaquinaModos.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

using namespace zev;
using namespace zev::teste;

Q_DECLARE_METATYPE(zev::teste::Relatorio)

namespace {

// The rows of a list or grid read for its record: more than a screen's grids show.
constexpr int kLinhasLidas = 20;

// What an editor shows: its mode, its tool bar's state and what its fields and lists hold.
struct Estado {
    int modo = -1;
    QString barra;
    QStringList campos;

    bool operator==(const Estado&) const = default;
    // What differs from another state, this one's first: "bar 0101 (1010), txtNome= (txtNome=ANA)".
    QString diferenca(const Estado& outro) const
    {
        QStringList partes;
        if (modo != outro.modo)
            partes << QStringLiteral("mode %1 (%2)").arg(modo).arg(outro.modo);
        if (barra != outro.barra)
            partes << QStringLiteral("bar %1 (%2)").arg(barra, outro.barra);
        for (qsizetype i = 0; i < std::max(campos.size(), outro.campos.size()); ++i)
            if (campos.value(i) != outro.campos.value(i))
                partes << QStringLiteral("%1 (%2)").arg(campos.value(i).left(200), outro.campos.value(i).left(200));
        return partes.join(QStringLiteral(", "));
    }
};

// The record tool bar of an editor: New, Save, Delete and Undo.
bool BarraRegistro(const QToolBar* barra)
{
    const QAction* novo = BotaoBarra(barra, MaquinaModos::BotaoNovo);
    return novo != nullptr && novo->data() == QLatin1String("New") && BotaoBarra(barra, MaquinaModos::BotaoCancelar);
}

QString Nome(const QWidget* w)
{
    return w == nullptr                ? QStringLiteral("nothing")
           : w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                       : w->objectName();
}

QString LeVisao(const QAbstractItemView* visao)
{
    const QAbstractItemModel* modelo = visao->model();
    // A list read as it scrolls counts its rows as far as it was read: its first rows are what it shows.
    const QString quantas = modelo->rowCount() > kLinhasLidas ? QStringLiteral("%1+").arg(kLinhasLidas)
                                                              : QString::number(modelo->rowCount());
    QStringList linhas{QStringLiteral("%1 rows, at %2").arg(quantas).arg(visao->currentIndex().row())};
    for (int l = 0; l < std::min(modelo->rowCount(), kLinhasLidas); ++l) {
        QStringList celulas;
        for (int c = 0; c < modelo->columnCount(); ++c)
            celulas << modelo->index(l, c).data().toString();
        linhas << celulas.join(u'|');
    }
    return linhas.join(u'/');
}

Estado Le(QWidget* dono, QToolBar* barra)
{
    Estado estado;
    // The bar's state as the mode machine set it, before an editor's own adjustments (a declarant's only address
    // cannot be deleted); the buttons themselves for an editor that is no widget (a tab's own machine).
    if (const auto* editor = dynamic_cast<const MaquinaModos*>(dono)) {
        estado.modo = editor->OperacaoForm;
        estado.barra = QString::number(static_cast<int>(editor->estado()));
    } else {
        for (int indice : {MaquinaModos::BotaoNovo, MaquinaModos::BotaoSalvar, MaquinaModos::BotaoExcluir,
                           MaquinaModos::BotaoCancelar})
            estado.barra += BotaoBarra(barra, indice)->isEnabled() ? u'1' : u'0';
    }
    for (QWidget* w : dono->findChildren<QWidget*>()) {
        // The fields of the tabs not shown too: what the record holds, whichever tab New or Esc shows. A control
        // hidden itself (a cell's editor, a phone box behind its slot list) holds nothing of it.
        if (w->isHidden() || w->window() != dono->window() || barra->isAncestorOf(w))
            continue;
        const QString nome = Nome(w) + u'=';
        if (const auto* caixa = qobject_cast<const QLineEdit*>(w))
            estado.campos << nome + caixa->text();
        else if (const auto* lista = qobject_cast<const QComboBox*>(w))
            estado.campos << nome + lista->currentText();
        else if (const auto* opcao = qobject_cast<const QAbstractButton*>(w); opcao != nullptr && opcao->isCheckable())
            estado.campos << nome + (opcao->isChecked() ? u'1' : u'0');
        else if (const auto* texto = qobject_cast<const QPlainTextEdit*>(w))
            estado.campos << nome + texto->toPlainText();
        else if (const auto* rico = qobject_cast<const QTextEdit*>(w))
            estado.campos << nome + rico->toPlainText();
        else if (const auto* visao = qobject_cast<const QAbstractItemView*>(w);
                 visao != nullptr && visao->model() != nullptr && qobject_cast<const QHeaderView*>(w) == nullptr)
            estado.campos << nome + LeVisao(visao);
    }
    return estado;
}

enum class Meio { Mouse, Teclado };

// New pressed as the user presses it: clicked, or reached with the keyboard and pressed with Space.
void PressionaNovo(QToolBar* barra, Meio meio)
{
    QWidget* novo = barra->widgetForAction(BotaoBarra(barra, MaquinaModos::BotaoNovo));
    if (meio == Meio::Mouse) {
        QTest::mouseClick(novo, Qt::LeftButton);
        return;
    }
    novo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(novo, Qt::Key_Space);
}

// Esc where the window system sends it: to the widget that has the focus.
QString PressionaEsc(QWidget* dono)
{
    QWidget* foco = QApplication::focusWidget();
    const QString onde = Nome(foco);
    QTest::keyClick(foco != nullptr ? foco : dono, Qt::Key_Escape);
    return onde;
}

// Undo, clicked while it is on, until the editor shows what it showed before; false when it does not.
bool Volta(QWidget* dono, QToolBar* barra, const Estado& antes)
{
    QAction* desfaz = BotaoBarra(barra, MaquinaModos::BotaoCancelar);
    if (Le(dono, barra) != antes && desfaz->isEnabled())
        QTest::mouseClick(barra->widgetForAction(desfaz), Qt::LeftButton);
    return Le(dono, barra) == antes;
}

// A state as the user reads it: the row a list or grid stands on, which the focus coming into it may set, aside, and
// the case of the texts, which a field that is left or a command of the bar tidies (the benchmarks' report holds names
// in mixed case, which the screens never store).
Estado ComoLido(Estado estado)
{
    static const QRegularExpression atual(QStringLiteral("( rows), at -?\\d+"));
    for (QString& campo : estado.campos)
        campo = campo.replace(atual, QStringLiteral("\\1")).toUpper();
    return estado;
}

// Esc pressed in each control of the editor's tab order, on the record shown and after New. Esc in a control runs
// the editor's command there (the record shown again, which may tell what showing it tells) or does nothing and tells
// nothing; on the record shown it marks nothing changed. An editor whose Esc runs in one control runs it in every one.
QStringList EscEmCadaControle(QWidget* dono, QToolBar* barra, const Estado& antes, RoteiroMensagens& mensagens)
{
    const QString editor = Nome(dono);
    QList<QPointer<QWidget>> controles;
    for (QWidget* w = dono->nextInFocusChain(); w != dono && controles.size() < 100; w = w->nextInFocusChain())
        if (dono->isAncestorOf(w) && w->window() == dono->window() && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !barra->isAncestorOf(w))
            controles << w;
    const Estado semAtual = ComoLido(antes);
    const auto desfaz = [&] {
        QAction* undo = BotaoBarra(barra, MaquinaModos::BotaoCancelar);
        if (ComoLido(Le(dono, barra)) != semAtual && undo->isEnabled())
            QTest::mouseClick(barra->widgetForAction(undo), Qt::LeftButton);
        return ComoLido(Le(dono, barra)) == semAtual;
    };
    QStringList falhas;
    QStringList comComando, semComando;
    for (const QPointer<QWidget>& controle : std::as_const(controles)) {
        for (const bool aposNovo : {false, true}) {
            if (aposNovo)
                PressionaNovo(barra, Meio::Mouse);
            const Estado novo = ComoLido(Le(dono, barra));
            if (controle.isNull() || !controle->isVisible() || !controle->isEnabled()) {
                desfaz();
                continue;
            }
            controle->setFocus(Qt::TabFocusReason);
            const QString onde = Nome(QApplication::focusWidget());
            const int mostradas = mensagens.quantidade();
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dono,
                            Qt::Key_Escape);
            const Estado depois = ComoLido(Le(dono, barra));
            const QString quando = aposNovo ? QStringLiteral("after New") : QStringLiteral("on the record shown");
            // Showing the record again may tell what showing it tells.
            if (mensagens.quantidade() != mostradas && depois != semAtual)
                falhas << QStringLiteral("%1: Esc on %2 %3 tells \"%4\"")
                              .arg(editor, onde, quando, mensagens.ultima().text.left(200));
            if (!aposNovo && depois != semAtual)
                falhas << QStringLiteral("%1: Esc on %2 %3 shows %4")
                              .arg(editor, onde, quando, depois.diferenca(semAtual));
            else if (aposNovo && depois == semAtual)
                comComando << onde;
            else if (aposNovo && depois == novo)
                semComando << onde;
            else if (aposNovo)
                falhas << QStringLiteral("%1: Esc on %2 %3 shows neither the record nor what New showed: %4")
                              .arg(editor, onde, quando, depois.diferenca(semAtual));
            if (!desfaz()) {
                falhas << QStringLiteral("%1: Undo after Esc on %2 %3 shows %4")
                              .arg(editor, onde, quando, ComoLido(Le(dono, barra)).diferenca(semAtual));
                return falhas;
            }
        }
    }
    if (!comComando.isEmpty() && !semComando.isEmpty())
        falhas << QStringLiteral("%1: Esc after New shows the record again on %2, not on %3")
                      .arg(editor, comComando.join(u','), semComando.join(u','));
    return falhas;
}

// New and Esc on the editors of the window (and of its tab shown).
QStringList NovoEEsc(QWidget* janela, int& editores)
{
    QStringList falhas;
    janela->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(janela->window()))
        return {QStringLiteral("the window does not come to the front")};
    for (QToolBar* barra : janela->findChildren<QToolBar*>()) {
        if (!BarraRegistro(barra) || !barra->isVisible() || !BotaoBarra(barra, MaquinaModos::BotaoNovo)->isEnabled())
            continue;
        QWidget* dono = barra->parentWidget();
        const QString editor = Nome(dono);
        ++editores;
        const Estado antes = Le(dono, barra);
        // The key reaching the editor itself, nothing else having the focus: what its Esc does.
        PressionaNovo(barra, Meio::Mouse);
        const Estado novo = Le(dono, barra);
        dono->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(dono, Qt::Key_Escape);
        const Estado proprio = Le(dono, barra);
        if (!Volta(dono, barra, antes)) {
            falhas
                << QStringLiteral("%1: Undo after New and Esc shows %2").arg(editor, Le(dono, barra).diferenca(antes));
            continue;
        }
        const bool comando = proprio == antes;
        if (!comando && proprio != novo)
            falhas << QStringLiteral("%1: Esc after New shows neither what New showed nor what was shown before: %2")
                          .arg(editor, proprio.diferenca(antes));
        for (const auto& [meio, como] : {std::pair{Meio::Mouse, QStringLiteral("the mouse")},
                                         std::pair{Meio::Teclado, QStringLiteral("the keyboard")}}) {
            PressionaNovo(barra, meio);
            const Estado depoisDoNovo = Le(dono, barra);
            const QString onde = PressionaEsc(dono);
            const Estado depois = Le(dono, barra);
            const Estado& esperado = comando ? antes : depoisDoNovo;
            if (depois != esperado)
                falhas << QStringLiteral("%1: New by %2, Esc on %3 shows %4")
                              .arg(editor, como, onde, depois.diferenca(esperado));
            if (!Volta(dono, barra, antes)) {
                falhas << QStringLiteral("%1: Undo after New by %2 and Esc shows %3")
                              .arg(editor, como, Le(dono, barra).diferenca(antes));
                break;
            }
        }
    }
    return falhas;
}

// Esc in each control of the editors of the window (and of its tab shown) that show a record with New on.
QStringList EscNosControles(QWidget* janela, RoteiroMensagens& mensagens)
{
    QStringList falhas;
    for (QToolBar* barra : janela->findChildren<QToolBar*>())
        if (BarraRegistro(barra) && barra->isVisible() && BotaoBarra(barra, MaquinaModos::BotaoNovo)->isEnabled())
            falhas << EscEmCadaControle(barra->parentWidget(), barra, Le(barra->parentWidget(), barra), mensagens);
    return falhas;
}

// The paths of the windows that Esc closes, as the walk names them: their Esc is their way out.
void FechadasPorEsc(const QList<JanelaVarrida>& janelas, const QString& pai, QSet<QString>& caminhos)
{
    for (const JanelaVarrida& janela : janelas) {
        const QString caminho = pai.isEmpty() ? janela.nome : pai + QStringLiteral(" > ") + janela.nome;
        if (janela.fechamentos.contains(Fechamento::Esc))
            caminhos.insert(caminho);
        FechadasPorEsc(janela.internas, caminho, caminhos);
    }
}

} // namespace

class TstNovoEsc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void telas_data();
    void telas();
};

void TstNovoEsc::telas_data()
{
    QTest::addColumn<Relatorio>("relatorio");
    QTest::newRow("relatório vazio") << Relatorio::Vazio;
    QTest::newRow("relatório grande") << Relatorio::Grande;
}

void TstNovoEsc::telas()
{
    QFETCH(Relatorio, relatorio);
    PalcoPrograma palco(relatorio);
    palco.abreRelatorio();
    for (QMdiSubWindow* sub : palco.principal->mdiArea()->subWindowList())
        QVERIFY(sub->close());
    const QList<JanelaVarrida> janelas = ParteDaVarredura().filtra(janelas::TelasDosCapitulos(palco, relatorio));
    QSet<QString> porEsc;
    FechadasPorEsc(janelas, {}, porEsc);
    const QMap<QString, int> linhas = LinhasPorTabela(Conexao(), palco.chave.declarante, palco.chave.anoBase);
    QStringList falhas;
    int editores = 0;
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.aoTrabalhar([&](QWidget* janela, const QString& caminho) {
        if (porEsc.contains(caminho))
            return;
        janelas::PorAba(janela, [&](const QString& aba) {
            const QString onde = aba.isEmpty() ? caminho : caminho + QStringLiteral(" [") + aba + u']';
            for (const QString& f : NovoEEsc(janela, editores))
                falhas << onde + QStringLiteral(": ") + f;
        });
        // Then Esc in each control, once New and Esc have been pressed everywhere as above.
        janelas::PorAba(janela, [&](const QString& aba) {
            const QString onde = aba.isEmpty() ? caminho : caminho + QStringLiteral(" [") + aba + u']';
            for (const QString& f : EscNosControles(janela, palco.programa.mensagens()))
                falhas << onde + QStringLiteral(": ") + f;
        });
    });
    varredura.varre(janelas);
    falhas << varredura.falhas();
    for (const QString& f : std::as_const(falhas))
        qWarning("%s", qPrintable(f));
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(falhas.size())));
    // The walk met editors with New.
    QVERIFY(editores > 0);
    // Nothing New and Esc did was stored.
    QCOMPARE(LinhasPorTabela(Conexao(), palco.chave.declarante, palco.chave.anoBase), linhas);
}

QTEST_MAIN(TstNovoEsc)
#include "tst_novoesc.moc"
