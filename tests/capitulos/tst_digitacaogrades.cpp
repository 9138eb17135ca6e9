// The array grids of every chapter screen the program registers, typed into as the user types, on a report whose
// screens all show a stored record, and the grids of the dialogs each screen opens, on the large report. In each grid
// that takes input: Tab from a cell inside the grid, Tab and Shift+Tab from its last cell go to the next (the previous)
// cell that takes the user's keys, row after row, and from the grid's last out of it, and Enter from the last cell goes
// on too, each leaving in the cell the figure typed; a long run of digits typed into a cell stops where the cell stops
// typing, and pasted there stops at the same place in a cell that takes text and is refused whole by a cell that takes
// figures (one that refuses a letter typed into it); figures typed on the numeric keypad into a cell that takes figures
// are edited as typed on the main keys, its decimal key the comma, which a column of whole figures refuses with a note
// at the cell saying it takes no decimals, and the digits after it too, as it refuses and tells a figure with decimals
// pasted; and a stored text opened with F2 and left keeps every character it had. "1", Right, "2" and Enter typed into
// the first cell that takes the 1 leave the 1 there and the 2 in the cell the grid's own Right leads to, or 12 where
// that Right leads nowhere; Left from the start of the 1 the same way. On the three production movement screens the
// footers follow a figure as soon as its cell is left.
//
// By hand, one screen:  ZEV_DIGITACAO_TELA=frmMinCusInv ctest -R capitulos_digitacaogrades -V
#include "RelatorioGrande.h"
#include "VarreduraCapitulos.h"
#include "controls/NotaCampo.h"
#include "core/Numeros.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace zev;
using namespace zev::teste;

namespace {

// The messages shown, which the rules of a cell tell the user with.
const RoteiroMensagens* g_mensagens = nullptr;

// What a column of whole figures says where the decimal separator is typed.
const QString kSemDecimais = QStringLiteral("Este campo não aceita casas decimais.");

int UltimaLinha(const GradeMatriz* g)
{
    for (int l = g->quantidadeLinhas() - 1; l >= 0; --l)
        if (g->linhaVisivel(l))
            return l;
    return -1;
}

// The next (or previous) column of the row that takes the cell cursor, -1 when there is none.
int ColunaVizinha(const GradeMatriz* g, int c, int passo)
{
    for (int i = c + passo; i >= 0 && i < g->quantidadeColunas(); i += passo)
        if (AceitaFoco(g, i))
            return i;
    return -1;
}

// Whether a control of the window outside the grid takes the focus by Tab: where there is none, Tab stays.
bool HaOutroControle(const GradeMatriz* g)
{
    for (const QWidget* w : g->window()->findChildren<QWidget*>())
        if (!g->isAncestorOf(w) && !w->isAncestorOf(g) && w != g && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisible() && w->isEnabled() && w->focusProxy() == nullptr)
            return true;
    return false;
}

QString Digitos(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

// The grid typed into as the user types it (see above); `grade` names it for the findings.
void DigitaNaGrade(GradeMatriz* g, const QString& grade, QStringList& achados)
{
    const auto achado = [&](const QString& texto) { achados << grade + QStringLiteral(": ") + texto; };
    // The columns that take figures: a letter typed into their first row is refused.
    QList<int> figuras;
    for (int c = 0; c < g->quantidadeColunas(); ++c)
        if (Digitavel(g, c) && RecusaLetra(g, PrimeiraLinha(g), c))
            figuras << c;

    int inteiras = 0;
    // Each figure of the keypad's table typed on the keypad into the first row's cell of each column of figures, with
    // its decimal key as each keymap gives it, is edited as the same figure typed on the main keys with the comma (the
    // point where the column takes no comma and a point), and tells the same messages.
    const int primeiraLinha = PrimeiraLinha(g);
    for (const int c : std::as_const(figuras)) {
        const QVariant original = g->matriz()->valor(primeiraLinha, c);
        const auto digitado = [&](const QString& figura, std::optional<std::pair<Qt::Key, QChar>> decimal) {
            VaiPara(g, primeiraLinha, c);
            const int avisos = g_mensagens->quantidade();
            if (decimal)
                DigitaNoTeclado(FocoDoTeclado, figura, *decimal);
            else
                Digita(figura);
            const QString texto = g->emEdicao() ? g->textoEdicao() : g->matriz()->texto(primeiraLinha, c);
            g->cancelaEdicao();
            g->matriz()->setValor(primeiraLinha, c, original);
            g->atualiza();
            return std::pair{texto, g_mensagens->quantidade() - avisos};
        };
        for (const QString& figura : kTecladoNumerico) {
            // The point, for a column that writes its decimals after a point and takes no comma.
            std::pair<QString, int> principal = digitado(figura, std::nullopt);
            if (const std::pair<QString, int> ponto = digitado(QString(figura).replace(u',', u'.'), std::nullopt);
                figura.contains(u',') && !principal.first.contains(u',') && ponto.first.contains(u'.') &&
                ponto.first != original.toString())
                principal = ponto;
            for (const auto& decimal : kDecimalDoTeclado)
                if (const std::pair<QString, int> teclado = digitado(figura, decimal); teclado != principal)
                    achado(
                        QStringLiteral("column %1: %2 typed on the keypad (its decimal key a '%3') gives '%4' and %5 "
                                       "messages, on the main keys '%6' and %7")
                            .arg(c)
                            .arg(figura, decimal.second, teclado.first)
                            .arg(teclado.second)
                            .arg(principal.first)
                            .arg(principal.second));
        }
        // A column of whole figures (a figure typed into it with its comma keeps none) refuses the comma typed on the
        // main keys, and the keypad's decimal key whichever character the keymap gives it, and tells the user so at the
        // cell as the key is refused; the digit typed after it is the decimal the user meant, refused too with the note
        // shown again. A column that takes decimals says nothing of the comma.
        if (digitado(QStringLiteral("1,5"), std::nullopt).first.contains(u',')) {
            VaiPara(g, primeiraLinha, c);
            Digita(QStringLiteral("7,"));
            if (!NotaMostrada(g).isEmpty())
                achado(QStringLiteral("column %1: takes decimals, the comma told '%2'").arg(c).arg(NotaMostrada(g)));
            g->cancelaEdicao();
            g->matriz()->setValor(primeiraLinha, c, original);
            g->atualiza();
            continue;
        }
        ++inteiras;
        QList<std::optional<std::pair<Qt::Key, QChar>>> maneiras{std::nullopt};
        for (const auto& decimal : kDecimalDoTeclado)
            maneiras << decimal;
        for (const auto& maneira : maneiras) {
            const QString tecla = maneira ? QStringLiteral("the keypad's decimal key (a '%1')").arg(maneira->second)
                                          : QStringLiteral("the comma");
            const auto digita = [&](const QString& teclas) {
                if (maneira)
                    DigitaNoTeclado(FocoDoTeclado, teclas, *maneira);
                else
                    Digita(teclas);
            };
            VaiPara(g, primeiraLinha, c);
            digita(QStringLiteral("7"));
            if (!NotaMostrada(g).isEmpty())
                achado(QStringLiteral("column %1: a note shows before %2 is typed").arg(c).arg(tecla));
            digita(QStringLiteral(","));
            const QString nota = NotaMostrada(g);
            digita(QStringLiteral("5"));
            const QString notaDepois = NotaMostrada(g);
            const QString texto = g->emEdicao() ? g->textoEdicao() : g->matriz()->texto(primeiraLinha, c);
            g->cancelaEdicao();
            g->matriz()->setValor(primeiraLinha, c, original);
            g->atualiza();
            if (nota != kSemDecimais || notaDepois != kSemDecimais)
                achado(QStringLiteral("column %1: %2 refused, the note '%3', after the 5 '%4'")
                           .arg(c)
                           .arg(tecla, nota, notaDepois));
            if (Digitos(texto) != u"7")
                achado(QStringLiteral("column %1: 7, %2 and 5 give '%3'").arg(c).arg(tecla, texto));
        }
        // A figure with decimals pasted over the cell is refused whole, and told as the comma typed is.
        const QString antes = g->matriz()->texto(primeiraLinha, c);
        QApplication::clipboard()->setText(QStringLiteral("12,34"));
        VaiPara(g, primeiraLinha, c);
        Controle(FocoDoTeclado(), Qt::Key_V);
        const QString nota = NotaMostrada(g);
        const QString colado = g->emEdicao() ? g->textoEdicao() : g->matriz()->texto(primeiraLinha, c);
        g->cancelaEdicao();
        g->matriz()->setValor(primeiraLinha, c, original);
        g->atualiza();
        if (nota != kSemDecimais || colado != antes)
            achado(QStringLiteral("column %1: 12,34 pasted over '%2' gives '%3', the note '%4'")
                       .arg(c)
                       .arg(antes, colado, nota));
    }

    // Where a key leaves the cell cursor: (row, column) inside the grid, or out of it.
    const auto onde = [g]() -> std::pair<int, int> {
        if (!TemFoco(g))
            return {-1, -1};
        return {g->linhaAtual(), g->colunaAtual()};
    };
    const bool saiPorTab = HaOutroControle(g);
    // Tab goes to the next cell it stops at, row after row, and from the last out of the grid; Shift+Tab back.
    const auto destinoTab = [&](int linha, int coluna, bool adiante) {
        const std::pair<int, int> destino = DestinoTab(g, linha, coluna, adiante);
        return destino.first >= 0 || saiPorTab ? destino : std::pair{linha, coluna};
    };
    // From the cell the grid shows current once made so (a screen may move it on: the month column to the first
    // figure), a figure typed into it (where it takes one), then the key: the figure is in the cell, and for Tab and
    // Shift+Tab (`adiante`) the cell cursor or the focus where the rule leads from that cell.
    const auto tecla = [&](const QString& caso, int linhaPedida, int colunaPedida, Qt::Key k, Qt::KeyboardModifiers m,
                           std::optional<bool> adiante) {
        if (!VaiPara(g, linhaPedida, colunaPedida))
            return achado(caso + QStringLiteral(": the grid takes no focus"));
        const int linha = g->linhaAtual();
        const int coluna = g->colunaAtual();
        QString digitado;
        if (Digitavel(g, coluna)) {
            Digita(QStringLiteral("7"));
            digitado = g->emEdicao() ? g->textoEdicao() : QString();
        }
        const std::optional<std::pair<int, int>> destino =
            adiante ? std::optional(destinoTab(linha, coluna, *adiante)) : std::nullopt;
        Tecla(k, m);
        QCoreApplication::processEvents();
        if (g->emEdicao())
            achado(caso + QStringLiteral(": the cell is still being typed"));
        if (!digitado.isEmpty() && !Digitos(g->matriz()->texto(linha, coluna)).startsWith(Digitos(digitado)))
            achado(caso +
                   QStringLiteral(": typed %1, the cell holds '%2'").arg(digitado, g->matriz()->texto(linha, coluna)));
        if (destino && onde() != *destino)
            achado(caso + QStringLiteral(": went from %1,%2 to %3,%4 instead of %5,%6")
                              .arg(linha)
                              .arg(coluna)
                              .arg(onde().first)
                              .arg(onde().second)
                              .arg(destino->first)
                              .arg(destino->second));
    };

    const int ultima = UltimaLinha(g);
    const int ultimaColuna = ColunaVizinha(g, g->quantidadeColunas(), -1);
    if (const int primeira = PrimeiraLinha(g); primeira != ultima)
        tecla(QStringLiteral("Tab from the end of the first row"), primeira, ultimaColuna, Qt::Key_Tab, {}, true);
    if (const int anterior = ColunaVizinha(g, ultimaColuna, -1); anterior >= 0)
        tecla(QStringLiteral("Tab inside"), ultima, anterior, Qt::Key_Tab, {}, true);
    tecla(QStringLiteral("Tab from the last cell"), ultima, ultimaColuna, Qt::Key_Tab, {}, true);
    tecla(QStringLiteral("Shift+Tab from the last cell"), ultima, ultimaColuna, Qt::Key_Backtab, Qt::ShiftModifier,
          false);
    tecla(QStringLiteral("Enter from the last cell"), ultima, ultimaColuna, Qt::Key_Return, {}, std::nullopt);

    // Thirty digits (years the projects take) typed and pasted into each cell of the first row that takes them:
    // typed, they stop where typing stops, and a figure keeps no more digits than a figure holds exactly; pasted,
    // a text cell takes what typing takes and a figure cell none of them; the figure left in the cell, opened with
    // F2 and left again, keeps every character.
    const QString longo = QStringLiteral("200820082008200820082008200820");
    const int primeira = PrimeiraLinha(g);
    for (int c = 0; c < g->quantidadeColunas(); ++c) {
        if (!Digitavel(g, c))
            continue;
        const QString coluna = QStringLiteral("column %1").arg(c);
        const QVariant original = g->matriz()->valor(primeira, c);
        if (!VaiPara(g, primeira, c)) {
            achado(coluna + QStringLiteral(": the grid takes no focus"));
            break;
        }
        const QString antes = g->matriz()->texto(primeira, c);
        QGuiApplication::clipboard()->setText(longo);
        Tecla(Qt::Key_V, Qt::ControlModifier);
        const bool figura = figuras.contains(c);
        const bool recusado = !g->emEdicao() && g->matriz()->texto(primeira, c) == antes;
        const QString colado = g->textoEdicao();
        VaiPara(g, primeira, c);
        Digita(longo);
        const QString digitado = g->textoEdicao();
        if (figura && !recusado)
            achado(coluna + QStringLiteral(": pasted, '%1' taken").arg(colado));
        else if (!figura && colado != digitado)
            achado(coluna + QStringLiteral(": typed '%1', pasted '%2'").arg(digitado, colado));
        if (figura && Digitos(digitado).size() > 15)
            achado(coluna + QStringLiteral(": a figure of %1 digits taken").arg(Digitos(digitado).size()));
        // Left for another cell and back, it holds the figure as the screen shows it.
        g->confirmaEdicao();
        if (const int outra = ColunaVizinha(g, c, 1) >= 0 ? ColunaVizinha(g, c, 1) : ColunaVizinha(g, c, -1);
            outra >= 0)
            VaiPara(g, primeira, outra);
        else if (primeira != UltimaLinha(g))
            VaiPara(g, UltimaLinha(g), c);
        const QString guardado = g->matriz()->texto(primeira, c);
        VaiPara(g, primeira, c);
        Tecla(Qt::Key_F2);
        g->confirmaEdicao();
        if (g->matriz()->texto(primeira, c) != guardado)
            achado(coluna + QStringLiteral(": '%1' opened with F2 and left became '%2'")
                                .arg(guardado, g->matriz()->texto(primeira, c)));
        // The cell gets its figure back, so that no check of the screen's on the long one holds the next look.
        g->matriz()->setValor(primeira, c, original);
        g->atualiza();
    }
    g->cancelaEdicao();
    qInfo("%s: %d columns of figures, %d of them of whole figures", qPrintable(grade), static_cast<int>(figuras.size()),
          inteiras);
}

// The first row's first column whose cell takes a 1 typed into it; -1 when none does.
int ColunaQueTomaUm(GradeMatriz* g)
{
    const int linha = PrimeiraLinha(g);
    for (int c = 0; c < g->quantidadeColunas(); ++c) {
        if (!Digitavel(g, c) || !VaiPara(g, linha, c))
            continue;
        Digita(QStringLiteral("1"));
        const bool toma = g->emEdicao() && g->textoEdicao() == u"1";
        g->cancelaEdicao();
        if (toma)
            return c;
    }
    return -1;
}

// Where the grid's own arrow leads from a cell: to a cell that takes typing, to one that takes none, to another cell
// from which the screen brings the cell cursor back, or nowhere.
enum class Destino { Digitavel, NaoDigitavel, Volta, Nenhum };

// "1" typed into the first row's cell of the column, then Right (Home and Left for Left), "2" and Enter: the figure 1
// stays in that cell, and the 2 goes where the grid's own arrow leads from it on a cell not being typed (a cell there
// that takes no typing keeps what it held; where the screen brings the cell cursor back, the 2 is typed over the 1
// written, as after Enter); where that arrow leads nowhere the cell holds 12 (21 for Left).
Destino SetaNaGrade(GradeMatriz* g, const QString& grade, QStringList& achados, int coluna, Qt::Key seta)
{
    const bool direita = seta == Qt::Key_Right;
    const QString caso = QStringLiteral("1, %1, 2 and Enter from column %2")
                             .arg(direita ? QStringLiteral("Right") : QStringLiteral("Home, Left"))
                             .arg(coluna);
    const auto achado = [&](const QString& texto) { achados << grade + QStringLiteral(": ") + caso + texto; };
    const int linha = PrimeiraLinha(g);
    // Where the grid's own arrow leads from the cell, no edit open.
    VaiPara(g, linha, coluna);
    QSignalSpy mudancas(g, &GradeMatriz::MudancaCelulaAtual);
    Tecla(seta);
    const std::pair<int, int> destino{TemFoco(g) ? g->linhaAtual() : -1, TemFoco(g) ? g->colunaAtual() : -1};
    if (destino.first < 0) {
        achado(QStringLiteral(": the arrow alone leaves the grid"));
        return Destino::Nenhum;
    }
    const bool volta = destino == std::pair{linha, coluna};
    const bool move = !volta || !mudancas.isEmpty();
    const QVariant original = g->matriz()->valor(linha, coluna);
    const QVariant vizinho = g->matriz()->valor(destino.first, destino.second);
    const QString antes = g->matriz()->texto(destino.first, destino.second);

    VaiPara(g, linha, coluna);
    Digita(QStringLiteral("1"));
    if (!direita)
        Tecla(Qt::Key_Home);
    Tecla(seta);
    Digita(QStringLiteral("2"));
    Tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    g->confirmaEdicao();
    const QString primeira = g->matriz()->texto(linha, coluna);
    const QString segunda = g->matriz()->texto(destino.first, destino.second);
    g->matriz()->setValor(linha, coluna, original);
    g->matriz()->setValor(destino.first, destino.second, vizinho);
    g->atualiza();

    qInfo("%s: %s leads from column %d to %d,%d%s", qPrintable(grade), direita ? "Right" : "Left", coluna,
          destino.first, destino.second, volta && move ? " (brought back)" : "");
    if (!move) {
        if (LeNumero(primeira) != (direita ? 12 : 21))
            achado(QStringLiteral(", where the arrow leads nowhere: the cell holds '%1'").arg(primeira));
        return Destino::Nenhum;
    }
    if (volta) {
        if (LeNumero(primeira) != 2)
            achado(QStringLiteral(", the cell cursor brought back: the cell holds '%1'").arg(primeira));
        return Destino::Volta;
    }
    if (LeNumero(primeira) != 1)
        achado(QStringLiteral(": the cell holds '%1'").arg(primeira));
    const bool digitavel = Digitavel(g, destino.second);
    if (digitavel && LeNumero(segunda) != 2)
        achado(QStringLiteral(": column %1 holds '%2'").arg(destino.second).arg(segunda));
    else if (!digitavel && segunda != antes)
        achado(QStringLiteral(": column %1, which takes no typing, holds '%2' for '%3'")
                   .arg(destino.second)
                   .arg(segunda, antes));
    return digitavel ? Destino::Digitavel : Destino::NaoDigitavel;
}

} // namespace

class tst_capitulos_digitacaogrades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tela_data();
    void tela();
    void totaisMovimento_data();
    void totaisMovimento();

private:
    QTemporaryDir m_bancos;
};

void tst_capitulos_digitacaogrades::initTestCase()
{
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
}

void tst_capitulos_digitacaogrades::tela_data()
{
    LinhasDasTelas("ZEV_DIGITACAO_TELA", true);
}

void tst_capitulos_digitacaogrades::tela()
{
    VarreduraDaLinha linha;
    g_mensagens = &linha.palco.programa.mensagens();
    int grades = 0;
    // Where each arrow leads from the first cell typed into, grids counted by the kind of place.
    QMap<Qt::Key, QMap<Destino, int>> destinos;
    // The grids with a column typed into to the right of that cell.
    int adiante = 0;
    linha.cadaJanela([&](JanelaDaVarredura& j) {
        CadaGrade(j.janela, [&](GradeMatriz* g) {
            ++grades;
            const QString nome = j.nome + u'/' + g->objectName();
            DigitaNaGrade(g, nome, j.achados);
            const int coluna = ColunaQueTomaUm(g);
            if (coluna < 0) {
                j.achados << nome + QStringLiteral(": no cell of the first row takes a 1");
                return;
            }
            for (int c = coluna + 1; c < g->quantidadeColunas(); ++c)
                if (Digitavel(g, c)) {
                    ++adiante;
                    break;
                }
            for (const Qt::Key seta : {Qt::Key_Right, Qt::Key_Left})
                ++destinos[seta][SetaNaGrade(g, nome, j.achados, coluna, seta)];
        });
    });
    qInfo("%s: %d grids, %d with a column typed into to the right of the first cell typed into", linha.tela.nome,
          grades, adiante);
    for (const Qt::Key seta : {Qt::Key_Right, Qt::Key_Left}) {
        const QMap<Destino, int>& d = destinos.value(seta);
        qInfo("%s: %s from that cell leads to a cell typed into in %d, to another cell in %d, back to the same cell in "
              "%d, nowhere in %d",
              linha.tela.nome, seta == Qt::Key_Right ? "Right" : "Left", d.value(Destino::Digitavel),
              d.value(Destino::NaoDigitavel), d.value(Destino::Volta), d.value(Destino::Nenhum));
    }
    QVERIFY2(linha.conclui(), "grids typed otherwise than their rules (above)");
}

void tst_capitulos_digitacaogrades::totaisMovimento_data()
{
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("grade");
    QTest::newRow("raw") << QStringLiteral("frmProducaoBrutaMP") << QStringLiteral("TdbGridProd");
    QTest::newRow("beneficiated") << QStringLiteral("frmProducaoBeneficiadaMP")
                                  << QStringLiteral("TDBGridMovBeneficiada");
    QTest::newRow("mineral water") << QStringLiteral("frmAguaMineralMovProducao") << QStringLiteral("TDBGVendaQtd");
}

// A figure typed into January's first figure and its cell left with Tab: every footer of the grid is its column's
// total, before the cell cursor moves on in the grid.
void tst_capitulos_digitacaogrades::totaisMovimento()
{
    QFETCH(QString, tela);
    QFETCH(QString, grade);
    Palco palco(qPrintable(tela));
    auto* g = palco.tela->findChild<GradeMatriz*>(grade);
    QVERIFY(g != nullptr && g->isEnabled());
    const int coluna = ColunaVizinha(g, 0, 1);
    QVERIFY(VaiPara(g, 0, coluna));
    Digita(QStringLiteral("9"));
    Tecla(Qt::Key_Tab);
    QVERIFY(!g->emEdicao());
    QCOMPARE(Digitos(g->matriz()->texto(0, coluna)).left(1), QStringLiteral("9"));
    for (int c = coluna; c < g->quantidadeColunas(); ++c) {
        if (!g->coluna(c).editavel())
            continue;
        double total = 0;
        for (int m = 0; m < 12; ++m)
            total += ValorNumerico(g->textoCelula(m, c));
        QCOMPARE(std::llround(g->valorRodape(c) * 100), std::llround(total * 100));
    }
}

QTEST_MAIN(tst_capitulos_digitacaogrades)
#include "tst_digitacaogrades.moc"
