// Every chapter screen the program registers, on the report whose screens all show a stored record of a mine, a plant
// and a mineral-water complex: into every figure cell of its grids and every numeric field the user can type in, texts
// are pasted, each set against its figure typed there as the user types it. A pasted figure holds what typing that
// figure holds; where the cell's or field's own rules would not let the figure be typed whole (a fraction in whole
// reais, a sign, more digits than it takes), the paste is refused and the cell or field keeps what it had; a text
// that is no figure is refused too. No paste ever leaves a figure other than the one pasted.
//
// By hand, one screen:  ZEV_COLAGEM_TELA=frmMinCusInv ctest -R capitulos_colagem -V
#include "PalcoCapitulos.h"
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
// figure.
struct Colado {
    QString texto;
    std::optional<QString> figura;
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
        // Longer than any cell or field takes.
        {QStringLiteral("1234567890123456789012345"), QStringLiteral("1234567890123456789012345")},
    };
    return colados;
}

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
// the figure gives, or the cell's own value where typing the figure would not take every key.
void ColaNaGrade(GradeMatriz* g, const QString& grade, QStringList& achados)
{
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
            for (const Colado& colado : Colados()) {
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
                QGuiApplication::clipboard()->setText(colado.texto);
                Tecla(Qt::Key_V, Qt::ControlModifier);
                g->confirmaEdicao();
                const QVariant colou = g->matriz()->valor(l, c);
                if (Texto(colou) != Texto(esperado))
                    achados << QStringLiteral("%1 row %2 column %3: \"%4\" pasted holds '%5', typed '%6'")
                                   .arg(grade)
                                   .arg(l)
                                   .arg(c)
                                   .arg(colado.texto, Texto(colou), Texto(esperado));
                volta();
            }
        }
    }
}

// A numeric field, its whole text selected and pasted over: the text it holds after each paste and its leaving
// format, against the text the figure's keys typed over the selection leave, or its own text where they would not
// type the figure.
void ColaNoCampo(ValorMonetario* campo, const QString& nome, QStringList& achados)
{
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
    for (const Colado& colado : Colados()) {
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
        QGuiApplication::clipboard()->setText(colado.texto);
        Controle(caixa, Qt::Key_V);
        campo->Executa_txtValorMonetario_Lostfocus();
        if (campo->Text() != esperado)
            achados << QStringLiteral("%1: \"%2\" pasted holds '%3', typed '%4'")
                           .arg(nome, colado.texto, campo->Text(), esperado);
    }
    campo->setText(original);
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
    QTest::addColumn<int>("indice");
    const QString sozinha = qEnvironmentVariable("ZEV_COLAGEM_TELA");
    for (int i = 0; i < TelasCapitulos().size(); ++i)
        if (sozinha.isEmpty() || sozinha == QLatin1String(TelasCapitulos().at(i).nome))
            QTest::newRow(TelasCapitulos().at(i).nome) << i;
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
        ColaNaGrade(g, QString::fromLatin1(nome) + u'/' + g->objectName(), achados);
    });
    QList<ValorMonetario*> vistos;
    CadaAba(palco.tela, [&] {
        for (ValorMonetario* campo : palco.tela->findChildren<ValorMonetario*>()) {
            if (vistos.contains(campo) || !campo->isVisible() || !campo->isEnabled() || campo->Locked())
                continue;
            vistos << campo;
            ColaNoCampo(campo, QString::fromLatin1(nome) + u'/' + campo->objectName(), achados);
        }
    });
    qInfo("%s: %d grids, %d fields", nome, grades, static_cast<int>(vistos.size()));
    for (const QString& achado : std::as_const(achados))
        qInfo("%s", qPrintable(achado));
    QVERIFY2(achados.isEmpty(), "pasted figures held otherwise than typed (above)");
}

QTEST_MAIN(tst_capitulos_colagem)
#include "tst_colagem.moc"
