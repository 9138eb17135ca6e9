// Every field of every chapter screen the program registers (on the report whose screens all show a stored record) and
// of every dialog a screen opens (on the large report), as each shows, after New where its tool bar offers it, on each
// of its tabs: a field the user cannot reach (turned off, itself or with what holds it) looks so. Its background, as
// the window paints it, is none of the backgrounds the fields the user can fill have in that window, whatever colour
// the screen gives those; nor is that of each column of a grid turned off. Each screen and dialog tells how many
// turned-off fields (and grid columns) it saw.
//
// By hand, one screen:  ZEV_APARENCIA_TELA=frmMinRecMin ctest -R capitulos_aparencia -V
#include "FundoCampo.h"
#include "RelatorioGrande.h"
#include "VarreduraCapitulos.h"
#include "controls/GradeMatriz.h"
#include "controls/MaquinaModos.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace zev;
using namespace zev::teste;

namespace {

// The controls the user fills, by what they are: a one-line field (a numeric box whole, never its inner field), a box
// of several lines, a list (a data-bound one whole), a spin or date box, a list box. Grids paint their cells apart
// (OlhaCampos).
bool EhCampo(const QWidget* w)
{
    const QWidget* pai = w->parentWidget();
    const bool dentroDeOutro =
        pai != nullptr &&
        (qobject_cast<const ValorMonetario*>(pai) != nullptr || qobject_cast<const QComboBox*>(pai) != nullptr ||
         qobject_cast<const UCComboBox*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai) != nullptr ||
         pai->inherits("QAbstractItemView") || pai->inherits("zev::GradeMatriz") || pai->inherits("zev::GradeLista"));
    if (dentroDeOutro)
        return false;
    if (qobject_cast<const ValorMonetario*>(w) != nullptr || qobject_cast<const UCComboBox*>(w) != nullptr ||
        qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(w) != nullptr)
        return true;
    // A list box: a list view that is no grid's or tree's.
    return qobject_cast<const QListView*>(w) != nullptr;
}

// What the user can type into or choose in: a field on and not read-only.
bool Preenchivel(const QWidget* w)
{
    if (!w->isEnabled())
        return false;
    if (const auto* numero = qobject_cast<const ValorMonetario*>(w))
        return !numero->Locked();
    if (const auto* caixa = qobject_cast<const QLineEdit*>(w))
        return !caixa->isReadOnly();
    if (const auto* giro = qobject_cast<const QAbstractSpinBox*>(w))
        return !giro->isReadOnly();
    if (const auto* texto = qobject_cast<const QTextEdit*>(w))
        return !texto->isReadOnly();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(w))
        return !texto->isReadOnly();
    return true;
}

// The colour most of a grid cell's middle row shows (its text and lines left out).
QRgb FundoDaCelula(const QImage& imagem, const QRect& celula)
{
    return CorMaisVista(imagem, celula.center().y(), celula.left() + 3, celula.right() - 3);
}

QString Cor(QRgb cor)
{
    return QColor(cor).name();
}

// The window's fields as each of its tabs shows them: the background of each field the user can fill, and of each
// turned off (by its name, seen once however many states show it off).
struct Vistos {
    QHash<QRgb, QString> preenchiveis;
    // The background painted, and the one the desktop paints that kind of field turned off.
    QHash<QString, std::pair<QRgb, QRgb>> desligados;

    // The field the user fills whose background is this one, empty for none.
    QString preenchivel(QRgb fundo) const
    {
        for (auto it = preenchiveis.cbegin(); it != preenchiveis.cend(); ++it)
            if (MesmoFundo(it.key(), fundo))
                return it.value();
        return QString();
    }
};

void OlhaCampos(QWidget* janela, Vistos& vistos)
{
    CadaAba(janela, [&] {
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (!EhCampo(w) || !w->isVisible() || w->width() < 12 || w->height() < 12)
                continue;
            const QRgb fundo = FundoPintado(w);
            if (Preenchivel(w)) {
                if (!vistos.preenchiveis.contains(fundo))
                    vistos.preenchiveis.insert(fundo, w->objectName());
            } else if (!w->isEnabled()) {
                const QString nome =
                    w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
                // A field seen off in several states counts once; it fails where any of them paints it as a field to
                // fill.
                if (const QRgb doEstilo = FundoDesligadoDoEstilo(w);
                    !vistos.desligados.contains(nome) || !MesmoFundo(fundo, doEstilo))
                    vistos.desligados.insert(nome, {fundo, doEstilo});
            }
        }
        // A grid paints its cells apart: each column of a grid turned off, by its first row's cell.
        for (GradeMatriz* grade : janela->findChildren<GradeMatriz*>()) {
            auto* visao = qobject_cast<QAbstractItemView*>(grade->visao());
            if (grade->isEnabled() || !grade->isVisible() || visao == nullptr || visao->model()->rowCount() == 0)
                continue;
            const QImage imagem = visao->viewport()->grab().toImage();
            const QRgb doEstilo = QApplication::palette(visao).color(QPalette::Disabled, QPalette::Base).rgb();
            for (int c = 0; c < visao->model()->columnCount(); ++c) {
                const QRect celula = visao->visualRect(visao->model()->index(0, c)) & visao->viewport()->rect();
                if (celula.width() < 12 || celula.height() < 8)
                    continue;
                const QString nome = QStringLiteral("%1[%2]").arg(grade->objectName()).arg(c);
                if (const QRgb fundo = FundoDaCelula(imagem, celula);
                    !vistos.desligados.contains(nome) || !MesmoFundo(fundo, doEstilo))
                    vistos.desligados.insert(nome, {fundo, doEstilo});
            }
        }
    });
}

// The window's fields as it shows, then after New on each record tool bar it holds that offers it (the window's own, a
// tab's): every field turned off has a background no field the user can fill has. Returns how many fields it saw
// turned off.
int AparenciaNaJanela(MaquinaModos* maquina, QWidget* janela, const QString& nome, QStringList& achados)
{
    Vistos vistos;
    OlhaCampos(janela, vistos);
    // The machines of the window itself: a dialog's, a tab's, never those of the screen behind a dialog.
    QList<MaquinaModos*> maquinas;
    for (QWidget* w : QList<QWidget*>{janela} + janela->findChildren<QWidget*>())
        if (auto* propria = dynamic_cast<MaquinaModos*>(w); propria != nullptr && !maquinas.contains(propria))
            maquinas << propria;
    for (MaquinaModos* m : std::as_const(maquinas)) {
        const QAction* novo = m->botao(MaquinaModos::BotaoNovo);
        if (novo == nullptr || !novo->isEnabled() || !novo->isVisible())
            continue;
        m->ExecutaComando(MaquinaModos::BotaoNovo);
        QCoreApplication::processEvents();
        OlhaCampos(janela, vistos);
    }
    // Nothing typed: the window closes asking nothing.
    if (maquina != nullptr)
        maquina->blnAlteraCampo = false;
    for (MaquinaModos* m : std::as_const(maquinas))
        m->blnAlteraCampo = false;
    for (auto it = vistos.desligados.cbegin(); it != vistos.desligados.cend(); ++it) {
        const auto [fundo, doEstilo] = it.value();
        if (const QString preenchivel = vistos.preenchivel(fundo);
            !MesmoFundo(fundo, doEstilo) && !preenchivel.isEmpty())
            achados << QStringLiteral("%1/%2: turned off, painted %3 as %4, which the user fills (turned off: %5)")
                           .arg(nome, it.key(), Cor(fundo), preenchivel, Cor(doEstilo));
    }
    qInfo("%s: %d fields seen turned off", qPrintable(nome), static_cast<int>(vistos.desligados.size()));
    return static_cast<int>(vistos.desligados.size());
}

} // namespace

class tst_capitulos_aparencia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_bancos;
};

void tst_capitulos_aparencia::initTestCase()
{
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
}

void tst_capitulos_aparencia::tela_data()
{
    LinhasDasTelas("ZEV_APARENCIA_TELA", true);
}

void tst_capitulos_aparencia::tela()
{
    VarreduraDaLinha linha;
    linha.cadaJanela([](JanelaDaVarredura& j) { AparenciaNaJanela(j.maquina, j.janela, j.nome, j.achados); });
    QVERIFY2(linha.conclui(), "fields turned off painted as the fields the user fills (above)");
}

QTEST_MAIN(tst_capitulos_aparencia)
#include "tst_aparencia.moc"
