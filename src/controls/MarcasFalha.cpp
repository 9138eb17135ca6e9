/*
 * Applies a refused check to the screen it concerns and takes the paint off again later. The
 * message comes first, then the failure's control names are looked up below the root widget, and
 * tab, emptied field, colours, cell and focus follow. The look a control, column or grid cell has
 * is noted before the error style goes on, and clearing plays those notes back. A map from root
 * widget to marks lets the free painters find the right notes by climbing the parents. Noting must
 * precede painting, or the error colour itself would be kept as the look to return to.
 */
#include "controls/MarcasFalha.h"

#include "controls/AbasTela.h"
#include "controls/GradeFlex.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RecusaSaida.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QSqlError>

#include <algorithm>
#include <optional>
#include <utility>

namespace zev {

using namespace platform;

namespace {

// Frames, labels and buttons show a mark on their face; input fields on their text background.
bool marcaNaFace(const QWidget* controle)
{
    // Scroll areas such as a list widget are QFrames too, so they are ruled out by name here and
    // get the mark on their text background instead.
    return qobject_cast<const QGroupBox*>(controle) != nullptr || qobject_cast<const QLabel*>(controle) != nullptr ||
           qobject_cast<const QAbstractButton*>(controle) != nullptr ||
           (controle->inherits("QFrame") && !controle->inherits("QAbstractScrollArea") &&
            !controle->inherits("QLineEdit"));
}

// The widget whose palette a mark changes: a data-bound list paints its inner combo box.
QWidget* pintado(QWidget* controle)
{
    if (auto* lista = qobject_cast<UCComboBox*>(controle))
        return lista->cmbBox();
    return controle;
}

// A numeric field's own background is its text box's (setBackColor): its look is kept beside the field's.
QWidget* interno(QWidget* controle)
{
    if (auto* numero = qobject_cast<ValorMonetario*>(controle))
        return numero->txtValorMonetario();
    return nullptr;
}

// The marks of each screen or dialog, by its root widget.
QHash<const QWidget*, MarcasFalha*>& registro()
{
    // Holds plain pointers and owns nothing: the constructor enters a root and the destructor
    // takes it out.
    static QHash<const QWidget*, MarcasFalha*> marcas;
    return marcas;
}

} // namespace

MarcasFalha::MarcasFalha(QWidget* raiz) : m_raiz(raiz)
{
    // A second object made for the same root replaces the first in the map, and the painters then
    // report to the newer one.
    if (raiz != nullptr)
        registro().insert(raiz, this);
}

MarcasFalha::~MarcasFalha()
{
    // Removes the entry only while it is still this object's, so destroying a replaced one does
    // not unregister its successor.
    if (registro().value(m_raiz) == this)
        registro().remove(m_raiz);
}

MarcasFalha* MarcasFalha::De(const QWidget* controle)
{
    // The climb starts at the control itself and goes on through parent windows, so a dialog with
    // no marks of its own reports to those of the window it is parented to.
    for (const QWidget* w = controle; w != nullptr; w = w->parentWidget())
        if (MarcasFalha* marcas = registro().value(w))
            return marcas;
    return nullptr;
}

void AnotaFundo(QWidget* controle, const QColor& cor)
{
    MarcasFalha* marcas = MarcasFalha::De(controle);
    if (marcas == nullptr)
        return;
    // A mark is recognised by its colour alone. Any other colour drops the note, since a later
    // clearing would otherwise put the older look over the colour being given now.
    if (cor == CorErroCampo())
        marcas->anota(controle);
    else
        marcas->esquece(controle);
}

void AnotaFundoColuna(GradeMatriz* grade, int coluna, const QColor& cor)
{
    MarcasFalha* marcas = MarcasFalha::De(grade);
    if (marcas == nullptr)
        return;
    if (cor == CorErroCampo())
        marcas->anotaColuna(grade, coluna);
    else
        marcas->esqueceColuna(grade, coluna);
}

QColor CorFundoCampo(const QWidget* campo)
{
    return g.glngCorFundo.isValid() ? g.glngCorFundo : campo->palette().color(QPalette::ToolTipBase);
}

QColor CorErroCampo()
{
    // An invalid global colour means none was set; pale yellow then stands in, both for painting
    // and for recognising a mark.
    return g.glngCorErro.isValid() ? g.glngCorErro : QColor(0xFF, 0xFF, 0x80);
}

QColor CorBotao(const QWidget* controle)
{
    if (g.glngCorBotao.isValid())
        return g.glngCorBotao;
    // Asks the application's palette, not the control's own, which may carry an error colour at
    // this moment.
    return (controle != nullptr ? QApplication::palette(controle) : QApplication::palette()).color(QPalette::Button);
}

void DaFundo(QPalette& paleta, QPalette::ColorRole papel, const QColor& cor, const QWidget* campo)
{
    paleta.setColor(QPalette::Active, papel, cor);
    paleta.setColor(QPalette::Inactive, papel, cor);
    // The disabled colour is taken afresh from the application's palette, because the palette
    // passed in may hold one set earlier on the control.
    paleta.setColor(QPalette::Disabled, papel, QApplication::palette(campo).color(QPalette::Disabled, papel));
}

void PintaFundo(QWidget* campo, const QColor& cor)
{
    if (auto* lista = qobject_cast<UCComboBox*>(campo)) {
        lista->setBackColor(cor);
        return;
    }
    // A number field's background is its text box's.
    if (auto* numero = qobject_cast<ValorMonetario*>(campo)) {
        numero->setBackColor(cor);
        return;
    }
    // Must come before the palette is changed: the note copies the look the field has now.
    AnotaFundo(campo, cor);
    QPalette p = campo->palette();
    DaFundo(p, QPalette::Base, cor, campo);
    // A list of fixed items is drawn as a button.
    if (qobject_cast<QComboBox*>(campo) != nullptr)
        DaFundo(p, QPalette::Button, cor, campo);
    campo->setPalette(p);
}

void PintaMoldura(QWidget* controle, const QColor& cor)
{
    AnotaFundo(controle, cor);
    QPalette p = controle->palette();
    p.setColor(QPalette::Window, cor);
    controle->setPalette(p);
    // A plain widget does not fill its own background by default, so the Window colour set above
    // would not show without this. The note taken earlier keeps the former setting.
    controle->setAutoFillBackground(true);
}

void MostraErroBanco(const QSqlError& erro, const QString& titulo)
{
    MsgBox(TextoErro(erro), vbCritical, titulo);
}

QWidget* MarcasFalha::controle(const QString& nome) const
{
    if (nome.isEmpty() || m_raiz == nullptr)
        return nullptr;
    // findChild searches descendants only, so a failure naming the root itself is answered here.
    if (m_raiz->objectName() == nome)
        return m_raiz;
    // A name that matches nothing stops a debug build; in a release build null comes back and the
    // callers skip that step.
    auto* achado = m_raiz->findChild<QWidget*>(nome);
    Q_ASSERT_X(achado != nullptr, "MarcasFalha", qPrintable(QStringLiteral("a failure names %1").arg(nome)));
    return achado;
}

int MarcasFalha::mostra(const Falha& falha, const QString& tituloPadrao)
{
    // The marks are applied once the box has been answered, so the focus set last is not taken
    // away by the box.
    const int resposta = MsgBox(falha.mensagem(), falha.icone, falha.titulo.isEmpty() ? tituloPadrao : falha.titulo);
    marca(falha);
    return resposta;
}

void MarcasFalha::marca(const Falha& falha)
{
    // The tab brought to the front and the field named take the focus as a refusal gives it: the field left on the way
    // (one holding a text its own check refuses) is not checked, so the user hears of this failure alone.
    std::optional<FocoDeRecusa> recusa;
    // Stays in force until the function returns, covering the tab change, the moves in grids and
    // the final focus alike.
    if (m_raiz != nullptr)
        recusa.emplace(m_raiz);
    if (!falha.aba.isEmpty()) {
        // The text is "name:index": "abas:2" brings tab 2 of the control abas to the front.
        // Without a colon the second part is empty, converts to 0, and tab 0 is chosen.
        const QStringList partes = falha.aba.split(QLatin1Char(':'));
        if (auto* abas = qobject_cast<AbasTela*>(controle(partes.value(0))))
            abas->setTab(partes.value(1).toInt());
    }
    // A control that is not a line edit is emptied through its USER property, the one Qt treats as
    // its editable value.
    if (auto* vazio = controle(falha.esvazia)) {
        if (auto* caixa = qobject_cast<QLineEdit*>(vazio))
            caixa->clear();
        else
            vazio->setProperty(vazio->metaObject()->userProperty().name(), QString());
    }
    for (const QString& nome : falha.pintados)
        if (QWidget* c = controle(nome))
            pinta(c);
    for (const ColunaFalha& coluna : falha.colunas)
        if (auto* grade = qobject_cast<GradeMatriz*>(controle(coluna.grade)))
            pintaColuna(grade, coluna.coluna);
    // This only moves the current cell; the celula step below also gives it the error style.
    if (falha.posicao) {
        if (auto* grade = qobject_cast<GradeMatriz*>(controle(falha.posicao->grade)))
            grade->setCelulaAtual(falha.posicao->linha, falha.posicao->coluna);
    }
    if (falha.celula) {
        if (auto* grade = qobject_cast<GradeMatriz*>(controle(falha.celula->grade)))
            marcaCelula(grade, falha.celula->linha, falha.celula->coluna);
    }
    // The same item number is a row for whichever kind of list the name turns out to be.
    if (QWidget* lista = controle(falha.lista)) {
        if (auto* caixa = qobject_cast<QListWidget*>(lista)) {
            caixa->setCurrentRow(falha.item);
            caixa->scrollToItem(caixa->currentItem());
        } else if (auto* grade = qobject_cast<GradeLista*>(lista)) {
            grade->moveTo(falha.item);
        } else if (auto* flex = qobject_cast<GradeFlex*>(lista)) {
            flex->setLinhaAtual(falha.item);
        } else if (auto* matriz = qobject_cast<GradeMatriz*>(lista)) {
            matriz->setLinhaAtual(falha.item);
        }
    }
    // Comes last, after the tab holding the field is in front and the steps above can no longer
    // move the focus.
    if (QWidget* foco = controle(falha.foco)) {
        if (falha.seleciona)
            SelecionaTexto(foco);
        else
            foco->setFocus(Qt::OtherFocusReason);
    }
}

bool MarcasFalha::marcado(const QWidget* controle) const
{
    return std::any_of(m_campos.cbegin(), m_campos.cend(),
                       [controle](const Campo& c) { return c.controle == controle; });
}

void MarcasFalha::anota(QWidget* controle)
{
    // The first note wins. A field painted twice keeps the look from before the first mark; a
    // second note would record the error colour.
    if (controle == nullptr || marcado(controle))
        return;
    QWidget* alvo = pintado(controle);
    // WA_SetPalette tells a palette set on the widget from an inherited one, which decides how it
    // is restored.
    Campo campo{controle, alvo->palette(), alvo->testAttribute(Qt::WA_SetPalette), alvo->autoFillBackground()};
    if (QWidget* dentro = interno(controle)) {
        campo.interno = dentro;
        campo.paletaInterna = dentro->palette();
        campo.paletaInternaPropria = dentro->testAttribute(Qt::WA_SetPalette);
    }
    m_campos << campo;
}

void MarcasFalha::esquece(const QWidget* controle)
{
    m_campos.removeIf([controle](const Campo& c) { return c.controle == controle; });
}

void MarcasFalha::anotaColuna(GradeMatriz* grade, int coluna)
{
    const bool jaMarcada = std::any_of(m_colunas.cbegin(), m_colunas.cend(), [grade, coluna](const Coluna& c) {
        return c.grade == grade && c.coluna == coluna;
    });
    // A column outside the grid, such as -1 or one equal to the column count, is not noted, since
    // its colour could not be read.
    if (!jaMarcada && coluna >= 0 && coluna < grade->quantidadeColunas())
        m_colunas << Coluna{grade, coluna, grade->coluna(coluna).corFundo};
}

void MarcasFalha::esqueceColuna(const GradeMatriz* grade, int coluna)
{
    m_colunas.removeIf([grade, coluna](const Coluna& c) { return c.grade == grade && c.coluna == coluna; });
}

void MarcasFalha::pinta(QWidget* controle)
{
    if (controle == nullptr)
        return;
    // Noted here as well as by the painter, so the look is kept in these marks; a repeated note
    // changes nothing.
    anota(controle);
    if (marcaNaFace(controle))
        PintaMoldura(controle, CorErroCampo());
    else
        PintaFundo(controle, CorErroCampo());
}

void MarcasFalha::pintaColuna(GradeMatriz* grade, int coluna)
{
    anotaColuna(grade, coluna);
    grade->setCorFundoColuna(coluna, CorErroCampo());
}

void MarcasFalha::marcaCelula(GradeMatriz* grade, int linha, int coluna)
{
    // One note per grid is enough, as the style belongs to the grid's current cell. Marking cell
    // (1,2) and then (4,0) keeps the style from before the first.
    const bool jaMarcada =
        std::any_of(m_celulas.cbegin(), m_celulas.cend(), [grade](const Celula& c) { return c.grade == grade; });
    if (!jaMarcada) {
        const EstiloGrade& estilo = grade->estiloCelulaAtual();
        m_celulas << Celula{grade, grade->estiloMarcador(), estilo.corTexto, estilo.corFundo, estilo.negrito};
    }
    grade->setEstiloMarcador(GradeMatriz::kMarcadorRealcado);
    grade->setCelulaAtual(linha, coluna);
    grade->setEstiloCelulaAtual({Qt::black, QColor(0xFF, 0xFF, 0x00), true});
}

void MarcasFalha::restaura(const Campo& campo) const
{
    if (campo.controle.isNull())
        return;
    QWidget* alvo = pintado(campo.controle);
    // A control that only inherited its palette gets an empty one, which makes it inherit again;
    // setting the saved copy would freeze it against later palette changes of its parent.
    if (campo.paletaPropria)
        alvo->setPalette(campo.paleta);
    else
        alvo->setPalette(QPalette());
    alvo->setAutoFillBackground(campo.preencheFundo);
    // The text box inside a numeric field has a palette of its own, so restoring the outer control
    // alone would leave the error colour in it.
    if (!campo.interno.isNull())
        campo.interno->setPalette(campo.paletaInternaPropria ? campo.paletaInterna : QPalette());
}

void MarcasFalha::restaura(QWidget* controle)
{
    for (auto it = m_campos.begin(); it != m_campos.end(); ++it) {
        if (it->controle == controle) {
            restaura(*it);
            // Erasing invalidates the iterator, hence the return straight after; anota keeps at
            // most one note per control, so nothing further could match.
            m_campos.erase(it);
            return;
        }
    }
}

void MarcasFalha::limpa()
{
    // Taken out first: restoring a column's colour goes through its painter, which tells the marks of it.
    const QList<Campo> campos = std::exchange(m_campos, {});
    const QList<Coluna> colunas = std::exchange(m_colunas, {});
    const QList<Celula> celulas = std::exchange(m_celulas, {});
    for (const Campo& campo : campos)
        restaura(campo);
    for (const Coluna& coluna : colunas)
        if (!coluna.grade.isNull())
            coluna.grade->setCorFundoColuna(coluna.coluna, coluna.cor);
    // The marker and style go back, but the current cell stays where the refusal put it. Grids
    // destroyed in the meantime are skipped through their null QPointer.
    for (const Celula& celula : celulas) {
        if (celula.grade.isNull())
            continue;
        celula.grade->setEstiloMarcador(celula.marcador);
        celula.grade->setEstiloCelulaAtual({celula.corTexto, celula.corFundo, celula.negrito});
    }
}

} // namespace zev
