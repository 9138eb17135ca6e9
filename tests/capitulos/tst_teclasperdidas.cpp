// No key the user types goes nowhere. On every chapter screen the program registers (on the report whose screens all
// show a stored record) and in every dialog a screen's buttons open (on the large report), on each tab, found by what
// they are:
// - every grid that takes input, walked with Tab from its first cell that takes the user's keys (a column the user may
//   change and that takes the focus, in a row shown, a cell its screen does not keep): each Tab goes on to the next
//   such cell, row after row, and the last one's out of the grid; Shift+Tab walks back the same way from the last, and
//   out from the first. A key typed after each Tab goes to the cell Tab led to: a text cell's edit opens with it, or
//   the cell (a tick box, a cell that takes nothing) refuses it with a note at the grid;
// - every value-list cell of a grid's first row, and every drop-down list of the window, closed and opened: the
//   beginning of an item's text typed (each key a new search for a list that forgets a pause) chooses the first item in
//   the list's order that it starts, case aside, which the cell holds once left; a letter that starts no item is
//   refused with a note at the cell or the list, which keeps its value. A cell that takes nothing refuses the text with
//   its note; a screen that refuses what was chosen says so in its own message.
// No Tab marks the record changed. Each screen and dialog tells what it walked and the outcomes.
//
// Offscreen the keys are the test library's; on a real X server (the twin labelled xcb) the server's own, through
// XTEST.
//
// By hand, one screen:  ZEV_TECLAS_TELA=frmComposicaoSocietaria ctest -R capitulos_teclasperdidas -V
#include "MaosMenu.h"
#include "RelatorioGrande.h"
#include "VarreduraCapitulos.h"
#include "controls/NotaCampo.h"
#include "controls/UCComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace zev;
using namespace zev::teste;

namespace {

Maos* g_maos = nullptr;
const RoteiroMensagens* g_mensagens = nullptr;

const QString kTravada = QStringLiteral("Esta célula não pode ser alterada.");
const QString kMarcacao = QStringLiteral("Marque ou desmarque esta célula com a barra de espaço.");

// The note of a letter that starts no item; the screen may have typed it in capitals.
bool NotaSemItem(const QString& nota, QChar letra)
{
    return nota.compare(QStringLiteral("Nenhum item desta lista começa com “%1”.").arg(letra), Qt::CaseInsensitive) ==
           0;
}

bool NoX()
{
    return QGuiApplication::platformName() == u"xcb";
}

// A key where the window system sends it.
void Aperta(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    if (NoX()) {
        g_maos->tecla(tecla, modificadores);
        return;
    }
    QTest::keyPress(FocoDoTeclado(), tecla, modificadores);
    // A choice may have opened a dialog of the screen's, closed again: the key comes up where the focus is, if
    // anywhere.
    if (QWidget* foco = QApplication::focusWidget())
        QTest::keyRelease(foco, tecla, modificadores);
}

// Whether the keys go to the control: its open list, or the focus in it, its window the active one.
bool TeclasEm(const QWidget* controle)
{
    if (const QWidget* lista = QApplication::activePopupWidget())
        return lista->parentWidget() != nullptr &&
               (lista->parentWidget() == controle || controle->isAncestorOf(lista->parentWidget()));
    const QWidget* foco = QApplication::focusWidget();
    return foco != nullptr && QApplication::activeWindow() == controle->window() &&
           (foco == controle || controle->isAncestorOf(foco));
}

// Letters and digits typed into the control one by one, each after a pause longer than a list that forgets a pause
// waits for the next (its interval made a millisecond): a user who types slowly. How many went to the control: a screen
// may send the focus on as a choice is made (to the phone's number once its kind is chosen, to a dialog it opens), and
// the rest would go elsewhere.
qsizetype Escreve(const QWidget* controle, const QString& texto)
{
    const int intervalo = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(1);
    qsizetype digitadas = 0;
    for (const QChar c : texto) {
        QTest::qWait(3);
        if (!TeclasEm(controle))
            break;
        ++digitadas;
        Aperta(Qt::Key(c.toUpper().unicode()));
    }
    QApplication::setKeyboardInputInterval(intervalo);
    return digitadas;
}

// The focus in the control, its window active and, on X, the server's keys going to it.
bool Foca(QWidget* controle)
{
    if (QApplication::activeWindow() != controle->window() || !g_maos->tecladoEm(controle)) {
        controle->window()->activateWindow();
        QApplication::setActiveWindow(controle->window());
    }
    controle->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([controle] { return controle->hasFocus() && g_maos->tecladoEm(controle); }, kEsperaJanelaMs);
}

// The grid's cell made current with the focus in the grid, its window taking the keys.
bool NaCelula(GradeMatriz* g, int linha, int coluna)
{
    return VaiPara(g, linha, coluna) && QTest::qWaitFor([g] { return g_maos->tecladoEm(g); }, kEsperaJanelaMs);
}

// The beginning of a text a user types to choose its item: its first letters and digits, up to three, of the plain
// alphabet (a key of every keyboard); empty when it begins otherwise.
QString Comeco(const QString& texto)
{
    QString comeco;
    for (const QChar c : texto) {
        if (comeco.size() == 3 || c.unicode() > 127 || !c.isLetterOrNumber())
            break;
        comeco += c.toLower();
    }
    return comeco;
}

// What is typed into a list to choose from it: the beginning of its last item that has one.
QString TextoDeEscolha(const QStringList& itens)
{
    for (qsizetype i = itens.size() - 1; i >= 0; --i)
        if (const QString comeco = Comeco(itens.at(i)); !comeco.isEmpty())
            return comeco;
    return {};
}

// The item a text typed chooses: the first in the list's order whose text begins with it, case aside.
int PrimeiroQueComeca(const QStringList& itens, const QString& texto)
{
    for (qsizetype i = 0; i < itens.size(); ++i)
        if (itens.at(i).startsWith(texto, Qt::CaseInsensitive))
            return static_cast<int>(i);
    return -1;
}

// A letter no item begins with.
QChar LetraSemItem(const QStringList& itens)
{
    for (const QChar letra : QStringLiteral("qxwkyzjhv0123456789"))
        if (std::none_of(itens.cbegin(), itens.cend(),
                         [letra](const QString& item) { return item.startsWith(letra, Qt::CaseInsensitive); }))
            return letra;
    return {};
}

// What a window's walk counted, and the outcomes.
struct Contagem {
    int grades = 0;
    int gradesDesligadas = 0;
    int paradas = 0;
    int teclas = 0;
    int teclasRecusadas = 0;
    int celulasLista = 0;
    int celulasTravadas = 0;
    int recusasDaTela = 0;
    int listas = 0;
    int listasRecusadas = 0;
    // Texts whose first letters' choice sent the focus on (the screen's own rule): what was typed until then counts.
    int focoLevado = 0;
};

class Varredura {
public:
    explicit Varredura(JanelaDaVarredura& j) : m_j(j) {}

    void percorre();

private:
    void achado(const QString& onde, const QString& texto)
    {
        m_j.achados << m_j.nome + u'/' + onde + QStringLiteral(": ") + texto;
    }
    void tabNaGrade(GradeMatriz* g);
    // The walk one way; the cells it stopped at.
    int anda(GradeMatriz* g, bool adiante);
    // A key typed into the cell Tab led to, with no cell being typed.
    void teclaNaCelula(GradeMatriz* g);
    void listasNaGrade(GradeMatriz* g);
    void naLista(QComboBox* lista);

    JanelaDaVarredura& m_j;
    Contagem m_conta;
};

// Whether a control of the window outside the grid takes the focus by Tab: where there is none, Tab stays.
bool HaOutroControle(const GradeMatriz* g)
{
    for (const QWidget* w : g->window()->findChildren<QWidget*>())
        if (!g->isAncestorOf(w) && !w->isAncestorOf(g) && w != g && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisible() && w->isEnabled() && w->focusProxy() == nullptr)
            return true;
    return false;
}

int Varredura::anda(GradeMatriz* g, bool adiante)
{
    const QString sentido = adiante ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    int celulas = 0;
    for (int limite = g->quantidadeLinhas() * g->quantidadeColunas() + 2; limite > 0; --limite) {
        const int linha = g->linhaAtual();
        const int coluna = g->colunaAtual();
        const std::pair<int, int> destino = DestinoTab(g, linha, coluna, adiante);
        const int mensagens = g_mensagens->quantidade();
        const bool alterada = m_j.maquina->blnAlteraCampo;
        Aperta(adiante ? Qt::Key_Tab : Qt::Key_Backtab, adiante ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::processEvents();
        const QString de = QStringLiteral("%1 from %2,%3").arg(sentido).arg(linha).arg(coluna);
        // A move is no edit.
        if (!alterada && m_j.maquina->blnAlteraCampo) {
            achado(g->objectName(), de + QStringLiteral(" marks the record changed"));
            m_j.maquina->blnAlteraCampo = false;
        }
        if (g_mensagens->quantidade() > mensagens) {
            achado(g->objectName(), de + QStringLiteral(" told \"%1\"").arg(g_mensagens->ultima().text));
            return celulas;
        }
        if (destino.first < 0) {
            if (TemFoco(g) && HaOutroControle(g))
                achado(g->objectName(), de + QStringLiteral(", its last cell, stays in the grid"));
            return celulas;
        }
        if (!TemFoco(g)) {
            achado(g->objectName(), de + QStringLiteral(" leaves the grid before its last cell, for %1,%2")
                                             .arg(destino.first)
                                             .arg(destino.second));
            return celulas;
        }
        if (std::pair{g->linhaAtual(), g->colunaAtual()} != destino) {
            achado(g->objectName(), de + QStringLiteral(" goes to %1,%2, not %3,%4")
                                             .arg(g->linhaAtual())
                                             .arg(g->colunaAtual())
                                             .arg(destino.first)
                                             .arg(destino.second));
            return celulas;
        }
        ++celulas;
        if (adiante)
            teclaNaCelula(g);
    }
    achado(g->objectName(), sentido + QStringLiteral(" never leaves the grid"));
    return celulas;
}

void Varredura::teclaNaCelula(GradeMatriz* g)
{
    const int linha = g->linhaAtual();
    const int coluna = g->colunaAtual();
    const ColunaGrade& col = g->coluna(coluna);
    if (col.tipo == ColunaGrade::Tipo::Lista)
        return;
    const QString onde = QStringLiteral("%1 %2,%3").arg(g->objectName()).arg(linha).arg(coluna);
    const MarcasMaquina marcas = MarcasMaquina::De(m_j.maquina);
    const QVariant original = g->matriz()->valor(linha, coluna);
    // A digit for a column of figures, a letter for any other; a tick box takes neither.
    const QChar tecla = col.temFiguras() ? u'7' : u'k';
    const bool escrita = Escreve(g, QString(tecla)) == 1;
    ++m_conta.teclas;
    const QString nota = NotaMostrada(g);
    if (!escrita) {
        achado(onde, QStringLiteral("the keys go elsewhere after Tab"));
    } else if (g->emEdicao() && g->textoEdicao().compare(QString(tecla), Qt::CaseInsensitive) == 0 && nota.isEmpty()) {
        // Taken.
    } else if (!g->emEdicao() && (nota == kTravada || (col.tipo == ColunaGrade::Tipo::Marcacao && nota == kMarcacao))) {
        ++m_conta.teclasRecusadas;
    } else {
        achado(onde, QStringLiteral("'%1' typed after Tab: %2, the note '%3'")
                         .arg(tecla)
                         .arg(g->emEdicao() ? QStringLiteral("the edit holds '%1'").arg(g->textoEdicao())
                                            : QStringLiteral("no edit"),
                              nota));
    }
    g->cancelaEdicao();
    g->matriz()->setValor(linha, coluna, original);
    g->atualiza();
    marcas.volta(m_j.maquina);
    // The walk goes on from the cell, its keys going to the grid again.
    NaCelula(g, linha, coluna);
}

void Varredura::tabNaGrade(GradeMatriz* g)
{
    const std::pair<int, int> primeira = DestinoTab(g, PrimeiraLinha(g), -1, true);
    if (primeira.first < 0)
        return;
    ++m_conta.grades;
    if (!NaCelula(g, primeira.first, primeira.second)) {
        // A grid the screen turns off again as the focus leaves another (the damages, until accidents are counted).
        if (!g->isEnabled())
            ++m_conta.gradesDesligadas;
        else
            achado(g->objectName(), QStringLiteral("takes no focus"));
        return;
    }
    // The screen may move the cell cursor on as a cell is made current: the walk goes from where it is.
    const std::pair<int, int> inicio{g->linhaAtual(), g->colunaAtual()};
    teclaNaCelula(g);
    const int adiante = anda(g, true);
    m_conta.paradas += adiante + 1;
    // Back from the last cell Tab stopped at.
    std::pair<int, int> ultima = inicio;
    for (std::pair<int, int> c = inicio; c.first >= 0; c = DestinoTab(g, c.first, c.second, true))
        ultima = c;
    if (!NaCelula(g, ultima.first, ultima.second))
        return achado(g->objectName(), QStringLiteral("takes no focus"));
    const int atras = anda(g, false);
    qInfo("%s/%s: Tab stops at %d cells after the first, Shift+Tab at %d before the last", qPrintable(m_j.nome),
          qPrintable(g->objectName()), adiante, atras);
}

void Varredura::listasNaGrade(GradeMatriz* g)
{
    const int linha = PrimeiraLinha(g);
    for (int c = 0; c < g->quantidadeColunas(); ++c) {
        const ColunaGrade& col = g->coluna(c);
        if (!col.visivel || col.tipo != ColunaGrade::Tipo::Lista)
            continue;
        QStringList itens;
        for (const ItemValor& item : col.itens)
            itens << (col.traduz ? item.texto : item.valor.toString());
        const QString texto = TextoDeEscolha(itens);
        const QChar semItem = LetraSemItem(itens);
        if (texto.isEmpty() || semItem.isNull())
            continue;
        ++m_conta.celulasLista;
        const QString onde = QStringLiteral("%1 %2,%3").arg(g->objectName()).arg(linha).arg(c);
        // A list its screen keeps out of reach until a choice opens it (the country of a foreign partner) is opened
        // for the look: the screen refuses what it is given there in its own words.
        const bool foco = col.podeFoco;
        g->setPodeFoco(c, true);
        const bool travada = !ParadaTab(g, linha, c);
        m_conta.celulasTravadas += travada ? 1 : 0;
        const QVariant original = g->matriz()->valor(linha, c);
        const MarcasMaquina marcas = MarcasMaquina::De(m_j.maquina);
        const auto volta = [&] {
            g->cancelaEdicao();
            g->matriz()->setValor(linha, c, original);
            g->atualiza();
            marcas.volta(m_j.maquina);
        };
        // What the cell holds once left, against what the part of the text typed into it chose: the item, or nothing
        // where the cell takes nothing; a screen's refusal says so in its own message.
        const auto confere = [&](const QString& caso, qsizetype digitadas, const QString& nota, int mensagens) {
            const QVariant agora = g->matriz()->valor(linha, c);
            const int item = PrimeiroQueComeca(itens, texto.left(digitadas));
            const QVariant valor = item >= 0 ? col.itens.at(item).valor : original;
            m_conta.focoLevado += digitadas < texto.size() ? 1 : 0;
            if (travada) {
                if (nota != kTravada || agora.toString() != original.toString())
                    achado(onde, QStringLiteral("%1 in a cell that takes nothing: it holds '%2', the note '%3'")
                                     .arg(caso, agora.toString(), nota));
            } else if (g_mensagens->quantidade() > mensagens) {
                ++m_conta.recusasDaTela;
                qInfo("%s/%s: %s refused: \"%s\"", qPrintable(m_j.nome), qPrintable(onde), qPrintable(caso),
                      qPrintable(g_mensagens->ultima().text));
            } else if (agora.toString() != valor.toString() || !nota.isEmpty()) {
                achado(onde, QStringLiteral("%1 leaves '%2' for '%3', the note '%4'")
                                 .arg(caso, agora.toString(), valor.toString(), nota));
            }
        };
        const QString digitado = QStringLiteral("'%1' typed").arg(texto);
        // With no edit open, left with Tab.
        if (NaCelula(g, linha, c)) {
            const int mensagens = g_mensagens->quantidade();
            const qsizetype digitadas = Escreve(g, texto);
            const QString nota = NotaMostrada(g);
            Aperta(Qt::Key_Tab);
            confere(digitado, digitadas, nota, mensagens);
        }
        volta();
        // A letter no item begins with: nothing opens, the cell keeps its value.
        if (NaCelula(g, linha, c) && Escreve(g, QString(semItem)) == 1) {
            const QString nota = NotaMostrada(g);
            if (g->emEdicao() || (travada ? nota != kTravada : !NotaSemItem(nota, semItem)))
                achado(onde,
                       QStringLiteral("'%1', which starts no item, typed: %2, the note '%3'")
                           .arg(semItem)
                           .arg(g->emEdicao() ? QStringLiteral("the edit open") : QStringLiteral("no edit"), nota));
        }
        volta();
        // Into the open list, left with Enter.
        if (!travada && NaCelula(g, linha, c)) {
            const int mensagens = g_mensagens->quantidade();
            Aperta(Qt::Key_F4);
            QComboBox* lista = nullptr;
            for (QComboBox* editor : g->findChildren<QComboBox*>())
                if (editor->isVisible())
                    lista = editor;
            if (lista == nullptr || !QTest::qWaitFor([lista] { return lista->view()->isVisible(); }, kEsperaJanelaMs)) {
                achado(onde, QStringLiteral("F4 opens no list"));
            } else {
                const qsizetype digitadas = Escreve(g, texto);
                const QString nota = NotaMostrada(g);
                if (lista->view()->isVisible())
                    Aperta(Qt::Key_Return);
                confere(digitado + QStringLiteral(" into the open list"), digitadas, nota, mensagens);
            }
        }
        volta();
        g->setPodeFoco(c, foco);
    }
}

void Varredura::naLista(QComboBox* lista)
{
    const QStringList itens = [lista] {
        QStringList textos;
        for (int i = 0; i < lista->count(); ++i)
            textos << lista->itemText(i);
        return textos;
    }();
    const QString texto = TextoDeEscolha(itens);
    const QChar semItem = LetraSemItem(itens);
    if (texto.isEmpty() || semItem.isNull())
        return;
    // A data-bound list is named, and shows its notes, as the whole it stands for.
    QWidget* controle = lista->parentWidget() != nullptr && lista->parentWidget()->inherits("zev::UCComboBox")
                            ? lista->parentWidget()
                            : static_cast<QWidget*>(lista);
    const QString onde = controle->objectName();
    ++m_conta.listas;
    const int original = lista->currentIndex();
    const MarcasMaquina marcas = MarcasMaquina::De(m_j.maquina);
    // The choice given back, and the focus taken out of the list, so that the next text typed there is a new one.
    const auto volta = [&] {
        if (lista->view()->isVisible())
            lista->hidePopup();
        lista->setCurrentIndex(original);
        lista->clearFocus();
        marcas.volta(m_j.maquina);
    };
    const QString digitado = QStringLiteral("'%1' typed").arg(texto);
    // The item chosen, against what the part of the text typed into the list chose.
    // The item the user's last pick chose (a key, Enter in the open list), as the pick told it: the screen may answer a
    // pick by showing another (the condition of a plant of the declarant's own) or none.
    int escolhido = -1;
    const QMetaObject::Connection escolhas =
        QObject::connect(lista, &QComboBox::activated, [&](int i) { escolhido = i; });
    const auto confere = [&](const QString& caso, qsizetype digitadas, const QString& nota, int mensagens) {
        const int item = PrimeiroQueComeca(itens, texto.left(digitadas));
        m_conta.focoLevado += digitadas < texto.size() ? 1 : 0;
        const int mostrado = escolhido >= 0 ? escolhido : lista->currentIndex();
        escolhido = -1;
        if (digitadas == 0) {
            achado(onde, caso + QStringLiteral(": the keys go elsewhere"));
        } else if (g_mensagens->quantidade() > mensagens) {
            ++m_conta.listasRecusadas;
            qInfo("%s/%s: %s refused: \"%s\"", qPrintable(m_j.nome), qPrintable(onde), qPrintable(caso),
                  qPrintable(g_mensagens->ultima().text));
        } else if (mostrado != item || !nota.isEmpty()) {
            achado(onde, QStringLiteral("%1 (%2 of its letters) chooses '%3' for '%4', the note '%5'")
                             .arg(caso)
                             .arg(digitadas)
                             .arg(itens.value(mostrado), itens.value(item), nota));
        }
    };
    // A list the screen turns off on a choice (the condition of a plant once chosen) takes no more keys.
    const auto foca = [&] {
        if (!Alcancavel(lista))
            return false;
        if (!Foca(lista))
            achado(onde, QStringLiteral("takes no focus"));
        return lista->hasFocus();
    };
    if (foca()) {
        const int mensagens = g_mensagens->quantidade();
        const qsizetype digitadas = Escreve(lista, texto);
        confere(digitado, digitadas, NotaMostrada(controle), mensagens);
    }
    volta();
    if (foca() && Escreve(lista, QString(semItem)) == 1) {
        if (lista->currentIndex() != original || !NotaSemItem(NotaMostrada(controle), semItem))
            achado(onde, QStringLiteral("'%1', which starts no item, typed: '%2' chosen, the note '%3'")
                             .arg(semItem)
                             .arg(lista->currentText(), NotaMostrada(controle)));
    }
    volta();
    if (foca()) {
        const int mensagens = g_mensagens->quantidade();
        Aperta(Qt::Key_F4);
        if (!QTest::qWaitFor([lista] { return lista->view()->isVisible(); }, kEsperaJanelaMs)) {
            achado(onde, QStringLiteral("F4 opens no list"));
        } else {
            const qsizetype digitadas = Escreve(lista, texto);
            const QString nota = NotaMostrada(controle);
            if (lista->view()->isVisible())
                Aperta(Qt::Key_Return);
            confere(digitado + QStringLiteral(" into the open list"), digitadas, nota, mensagens);
        }
    }
    volta();
    QObject::disconnect(escolhas);
}

void Varredura::percorre()
{
    ControlesDoTipo<GradeMatriz> grades([this](GradeMatriz* g) { return GradeDeEntrada(g, m_j.janela); });
    ControlesDoTipo<QComboBox> listas([](QComboBox* lista) {
        bool naGrade = false;
        for (const QWidget* w = lista; w != nullptr && !naGrade; w = w->parentWidget())
            naGrade = qobject_cast<const GradeMatriz*>(w) != nullptr;
        return Alcancavel(lista) && !lista->isEditable() && !naGrade;
    });
    CadaAba(m_j.janela, [&] {
        grades.naAba(m_j.janela, [this](GradeMatriz* g) {
            if (!m_j.janela->isVisible())
                return;
            tabNaGrade(g);
            listasNaGrade(g);
        });
        listas.naAba(m_j.janela, [this](QComboBox* lista) {
            if (m_j.janela->isVisible() && Alcancavel(lista))
                naLista(lista);
        });
    });
    qInfo("%s: %d grids (%d the screen turned off), Tab through %d cells, %d keys typed after Tab (%d refused with the "
          "cell's note); %d list cells "
          "(%d that take nothing), %d choices refused by the screen; %d lists (%d choices refused by the screen); %d "
          "texts whose first letters' choice sent the focus on",
          qPrintable(m_j.nome), m_conta.grades, m_conta.gradesDesligadas, m_conta.paradas, m_conta.teclas,
          m_conta.teclasRecusadas, m_conta.celulasLista, m_conta.celulasTravadas, m_conta.recusasDaTela, m_conta.listas,
          m_conta.listasRecusadas, m_conta.focoLevado);
}

} // namespace

class tst_capitulos_teclasperdidas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tela_data();
    void tela();

private:
    std::unique_ptr<Maos> m_maos;
    QTemporaryDir m_bancos;
};

void tst_capitulos_teclasperdidas::initTestCase()
{
    m_maos = std::make_unique<Maos>();
    const QString falta = m_maos->prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    g_maos = m_maos.get();
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
}

void tst_capitulos_teclasperdidas::cleanupTestCase()
{
    g_maos = nullptr;
    m_maos.reset();
}

void tst_capitulos_teclasperdidas::tela_data()
{
    LinhasDasTelas("ZEV_TECLAS_TELA", true);
}

void tst_capitulos_teclasperdidas::tela()
{
    VarreduraDaLinha linha;
    g_mensagens = &linha.palco.programa.mensagens();
    g_maos->naJanela(linha.palco.janela.get());
    linha.cadaJanela([](JanelaDaVarredura& j) { Varredura(j).percorre(); });
    QVERIFY2(linha.conclui(), "keys went nowhere, or a list chose what the user did not type (above)");
}

QTEST_MAIN(tst_capitulos_teclasperdidas)
#include "tst_teclasperdidas.moc"
