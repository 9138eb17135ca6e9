// Every chapter screen the program registers, on the report whose screens all show a stored record of a mine, a plant
// and a mineral-water complex: into every figure cell of its grids, every numeric field the user can type in and every
// one-line field of figures, texts are pasted, each set against its figure typed there as the user types it. A pasted
// figure holds what typing that figure holds; where the cell's or field's own rules would not let the figure be typed
// whole (a fraction in whole reais, a sign, more digits than it takes), the paste is refused and the cell or field
// keeps what it had; a text that is no figure is refused too. No paste ever leaves a figure other than the one pasted,
// nor one a double cannot hold as shown. A paste that leaves the figure as it was (refused, or the figure shown pasted
// again) leaves the screen as it was: the stored record shown is not marked changed.
//
// By hand, one screen:  ZEV_COLAGEM_TELA=frmMinCusInv ctest -R capitulos_colagem -V
#include "PalcoCapitulos.h"
#include "TelasVarridas.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <optional>

using namespace zev;
using namespace zev::teste;

namespace {

// A text pasted and its figure as the user types it into a cell (digits, the comma, a sign), none when it is no
// figure or when it is the text the cell or field shows.
struct Colado {
    QString texto;
    std::optional<QString> figura;
    bool mostrado = false;
};

const QList<Colado>& Colados()
{
    static const QList<Colado> colados{
        {QStringLiteral("1.500,50"), QStringLiteral("1500,5")},
        {QStringLiteral("1500,50"), QStringLiteral("1500,5")},
        {QStringLiteral("1500.5"), QStringLiteral("1500,5")},
        {QStringLiteral("1.500"), QStringLiteral("1500")},
        {QStringLiteral("-3"), QStringLiteral("-3")},
        {QStringLiteral("1e5"), std::nullopt},
        {QStringLiteral("12a"), std::nullopt},
        {QStringLiteral(" 7 "), QStringLiteral("7")},
        {QStringLiteral("1.500,50\t"), QStringLiteral("1500,5")},
        {QStringLiteral("\u00a01.500,50\u00a0"), QStringLiteral("1500,5")},
        {QStringLiteral("-0"), QStringLiteral("0")},
        {QStringLiteral("(1.500,50)"), std::nullopt},
        {QStringLiteral("1.50,50"), std::nullopt},
        {QStringLiteral("1\n2"), std::nullopt},
        {QStringLiteral(",5"), std::nullopt},
        // One digit more than a double holds exactly, and longer than any cell or field takes.
        {QStringLiteral("9999999999999999"), QStringLiteral("9999999999999999")},
        {QStringLiteral("1234567890123456789012345"), QStringLiteral("1234567890123456789012345")},
    };
    return colados;
}

// The screen's mode, changed mark and tool bar, given back before each paste so that each is judged alone.
struct Estado {
    int modo = 0;
    bool alterado = false;
    MaquinaModos::EstadoBarra barra = MaquinaModos::EstadoBarra::Navegacao;

    static Estado De(const TelaCapitulo* tela) { return {tela->OperacaoForm, tela->blnAlteraCampo, tela->estado()}; }
    void volta(TelaCapitulo* tela) const
    {
        tela->OperacaoForm = modo;
        tela->blnAlteraCampo = alterado;
        tela->DefineEstado(barra);
    }
    bool operator==(const Estado&) const = default;
};

// The keys that type a figure into a numeric field: its digits, the last as many as the field shows decimals (the
// field puts the comma in itself). A figure with more decimals than the field shows is typed with its comma, which
// the field refuses.
QString TeclasDoCampo(const QString& figura, int decimais)
{
    const qsizetype virgula = figura.indexOf(u',');
    const QString inteiros = virgula < 0 ? figura : figura.left(virgula);
    const QString fracao = virgula < 0 ? QString() : figura.mid(virgula + 1);
    const int casas = decimais == 2 || decimais == 3 ? decimais : 0;
    if (fracao.size() > casas)
        return figura;
    return inteiros + fracao.leftJustified(casas, u'0');
}

QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QStringLiteral("<null>") : valor.toString();
}

// Two values of a cell that hold one figure, however written ("0" and "0,00").
bool MesmaFigura(const QVariant& a, const QVariant& b)
{
    const std::optional<double> x = LeNumero(Texto(a));
    return Texto(a) == Texto(b) || (x && x == LeNumero(Texto(b)));
}

// The cell made current with the focus in the grid, without waiting for the grid to paint each move. A grid
// its screen closes on the way (the damages when no accident is counted) is kept open, as for the look at every grid.
bool Celula(GradeMatriz* g, int linha, int coluna)
{
    const auto abre = [g] {
        for (QWidget* w = g; w != nullptr && !w->isWindow(); w = w->parentWidget())
            w->setEnabled(true);
    };
    abre();
    if (TemFoco(g)) {
        g->cancelaEdicao();
        g->setCelulaAtual(linha, coluna);
        return true;
    }
    // The focus leaving another grid may close this one again.
    if (VaiPara(g, linha, coluna))
        return true;
    abre();
    return VaiPara(g, linha, coluna);
}

// The figure cells of a grid, each pasted into: the value the cell holds after each paste, against the value typing
// the figure gives, or the cell's own value where typing the figure would not take every key; a paste that leaves the
// value as it was, the cell's own text pasted again included, leaves the screen unmarked.
void ColaNaGrade(TelaCapitulo* tela, GradeMatriz* g, const QString& grade, QStringList& achados)
{
    const Estado inicial = Estado::De(tela);
    for (int c = 0; c < g->quantidadeColunas(); ++c) {
        if (!Digitavel(g, c) || g->coluna(c).formatoNumero.isEmpty())
            continue;
        if (!Celula(g, PrimeiraLinha(g), c)) {
            achados << grade + QStringLiteral(": the grid takes no focus");
            return;
        }
        for (int l = 0; l < g->quantidadeLinhas(); ++l) {
            if (!g->linhaVisivel(l))
                continue;
            const QVariant original = g->matriz()->valor(l, c);
            const auto volta = [&] {
                g->cancelaEdicao();
                g->matriz()->setValor(l, c, original);
                g->atualizaLinhas(l, l);
            };
            QList<Colado> colados = Colados();
            if (const QString mostrado = g->textoCelula(l, c); !mostrado.isEmpty())
                colados << Colado{mostrado, std::nullopt, true};
            for (const Colado& colado : std::as_const(colados)) {
                QVariant esperado = original;
                if (colado.figura) {
                    if (!Celula(g, l, c)) {
                        achados << grade + QStringLiteral(": the grid takes no focus");
                        return;
                    }
                    Digita(*colado.figura);
                    const bool inteira = g->emEdicao() && g->textoEdicao() == *colado.figura;
                    g->confirmaEdicao();
                    if (inteira)
                        esperado = g->matriz()->valor(l, c);
                    volta();
                }
                Celula(g, l, c);
                inicial.volta(tela);
                QGuiApplication::clipboard()->setText(colado.texto);
                Tecla(Qt::Key_V, Qt::ControlModifier);
                g->confirmaEdicao();
                const QVariant colou = g->matriz()->valor(l, c);
                const bool comoEra = MesmaFigura(colou, original);
                // The cell's own text stands for the figure it shows, fewer decimals than it holds perhaps.
                if (!colado.mostrado && !MesmaFigura(colou, esperado))
                    achados << QStringLiteral("%1 row %2 column %3: \"%4\" pasted holds '%5', typed '%6'")
                                   .arg(grade)
                                   .arg(l)
                                   .arg(c)
                                   .arg(colado.texto, Texto(colou), Texto(esperado));
                else if (colado.mostrado && !MesmaFigura(colou, colado.texto))
                    achados << QStringLiteral("%1 row %2 column %3: its own text \"%4\" pasted holds '%5'")
                                   .arg(grade)
                                   .arg(l)
                                   .arg(c)
                                   .arg(colado.texto, Texto(colou));
                if (comoEra && !(Estado::De(tela) == inicial))
                    achados << QStringLiteral("%1 row %2 column %3: \"%4\" pasted leaves '%5' and marks the screen")
                                   .arg(grade)
                                   .arg(l)
                                   .arg(c)
                                   .arg(colado.texto, Texto(colou));
                volta();
                inicial.volta(tela);
            }
        }
    }
}

// How a numeric field shows a figure on leaving it, by its decimals.
QString Padrao(const ValorMonetario* campo)
{
    switch (campo->NumDecimais()) {
    case 2:
        return QStringLiteral("#,##0.00");
    case 3:
        return QStringLiteral("#,##0.000");
    default:
        return QStringLiteral("#,##0");
    }
}

// A numeric field, its whole text selected and pasted over: the text it holds after each paste and its leaving
// format, against the text the figure's keys typed over the selection leave, or its own text where they would not
// type the figure. What it holds is stored as a double and shown again from it as it is shown now; a paste that leaves
// the text as it was, the text itself pasted again included, leaves the screen unmarked.
void ColaNoCampo(TelaCapitulo* tela, ValorMonetario* campo, const QString& nome, QStringList& achados)
{
    const Estado inicial = Estado::De(tela);
    QLineEdit* caixa = campo->txtValorMonetario();
    const QString original = campo->Text();
    const auto seleciona = [&] {
        campo->setText(original);
        caixa->setFocus(Qt::MouseFocusReason);
        Controle(caixa, Qt::Key_A);
    };
    seleciona();
    campo->Executa_txtValorMonetario_Lostfocus();
    const QString guardado = campo->Text();
    QList<Colado> colados = Colados();
    if (!guardado.isEmpty())
        colados << Colado{guardado, std::nullopt, true};
    for (const Colado& colado : std::as_const(colados)) {
        QString esperado = guardado;
        if (colado.figura) {
            seleciona();
            for (const QChar tecla : TeclasDoCampo(*colado.figura, campo->NumDecimais()))
                QTest::keyClick(caixa, tecla.toLatin1());
            campo->Executa_txtValorMonetario_Lostfocus();
            if (LeNumero(campo->Text()) == LeNumero(*colado.figura))
                esperado = campo->Text();
        }
        seleciona();
        inicial.volta(tela);
        QGuiApplication::clipboard()->setText(colado.texto);
        Controle(caixa, Qt::Key_V);
        const Estado depois = Estado::De(tela);
        campo->Executa_txtValorMonetario_Lostfocus();
        const QString colou = campo->Text();
        if (colou != esperado)
            achados
                << QStringLiteral("%1: \"%2\" pasted holds '%3', typed '%4'").arg(nome, colado.texto, colou, esperado);
        else if (const std::optional<double> valor = LeNumero(colou);
                 valor && TextoExato(*valor, Padrao(campo)) != colou)
            achados << QStringLiteral("%1: \"%2\" pasted holds '%3', stored as %4")
                           .arg(nome, colado.texto, colou, TextoExato(*valor, Padrao(campo)));
        if (LeNumero(colou) == LeNumero(guardado) && !(depois == inicial))
            achados
                << QStringLiteral("%1: \"%2\" pasted leaves '%3' and marks the screen").arg(nome, colado.texto, colou);
    }
    campo->setText(original);
    inicial.volta(tela);
}

// A one-line field of figures, its whole text selected and pasted over: the text it holds after each paste, against
// the text typing the figure over the selection leaves, or its own text where typing would not take every key of the
// figure; a paste that leaves the text as it was leaves the screen unmarked.
void ColaNaLinha(TelaCapitulo* tela, QLineEdit* caixa, const QString& nome, QStringList& achados)
{
    const Estado inicial = Estado::De(tela);
    const QString original = caixa->text();
    const auto seleciona = [&] {
        caixa->setText(original);
        caixa->setFocus(Qt::MouseFocusReason);
        caixa->selectAll();
    };
    QList<Colado> colados = Colados();
    if (!original.isEmpty())
        colados << Colado{original, std::nullopt, true};
    for (const Colado& colado : std::as_const(colados)) {
        QString esperado = original;
        if (colado.figura) {
            seleciona();
            Digita(*colado.figura);
            if (caixa->text() == *colado.figura)
                esperado = caixa->text();
        }
        seleciona();
        inicial.volta(tela);
        QGuiApplication::clipboard()->setText(colado.texto);
        Controle(caixa, Qt::Key_V);
        if (caixa->text() != esperado)
            achados << QStringLiteral("%1: \"%2\" pasted holds '%3', typed '%4'")
                           .arg(nome, colado.texto, caixa->text(), esperado);
        if (caixa->text() == original && !(Estado::De(tela) == inicial))
            achados << QStringLiteral("%1: \"%2\" pasted leaves '%3' and marks the screen")
                           .arg(nome, colado.texto, caixa->text());
    }
    caixa->setText(original);
    inicial.volta(tela);
}

} // namespace

class tst_capitulos_colagem : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tela_data();
    void tela();
};

void tst_capitulos_colagem::tela_data()
{
    LinhasDasTelas("ZEV_COLAGEM_TELA");
}

void tst_capitulos_colagem::tela()
{
    QFETCH(int, indice);
    const char* nome = TelasCapitulos().at(indice).nome;
    Palco palco(nome);
    QVERIFY(palco.tela != nullptr);
    QStringList achados;
    int grades = 0;
    CadaGrade(palco.tela, [&](GradeMatriz* g) {
        ++grades;
        ColaNaGrade(palco.tela, g, QString::fromLatin1(nome) + u'/' + g->objectName(), achados);
    });
    QList<ValorMonetario*> vistos;
    QList<QLineEdit*> linhas;
    CadaAba(palco.tela, [&] {
        for (ValorMonetario* campo : palco.tela->findChildren<ValorMonetario*>()) {
            if (vistos.contains(campo) || !campo->isVisible() || !campo->isEnabled() || campo->Locked())
                continue;
            vistos << campo;
            ColaNoCampo(palco.tela, campo, QString::fromLatin1(nome) + u'/' + campo->objectName(), achados);
        }
        for (QLineEdit* caixa : palco.tela->findChildren<QLineEdit*>()) {
            const RegraDigitacao* regra = palco.tela->RegraDoCampo(caixa);
            if (linhas.contains(caixa) || regra == nullptr || !regra->figura || !caixa->isVisible() ||
                !caixa->isEnabled() || caixa->isReadOnly())
                continue;
            linhas << caixa;
            ColaNaLinha(palco.tela, caixa, QString::fromLatin1(nome) + u'/' + caixa->objectName(), achados);
        }
    });
    qInfo("%s: %d grids, %d numeric fields, %d fields of figures", nome, grades, static_cast<int>(vistos.size()),
          static_cast<int>(linhas.size()));
    for (const QString& achado : std::as_const(achados))
        qInfo("%s", qPrintable(achado));
    QVERIFY2(achados.isEmpty(), "pasted figures held otherwise than typed (above)");
}

QTEST_MAIN(tst_capitulos_colagem)
#include "tst_colagem.moc"
