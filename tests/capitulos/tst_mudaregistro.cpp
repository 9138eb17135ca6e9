// A move to another record while the record shown holds unsaved changes, on every chapter screen the program registers
// and in every dialog a screen's buttons open, on the bench's large report (several records in each list). A list of a
// window's records is found by what it does: a grid whose current row, or a chooser whose item, the user moves to
// another with the keys or a click, and the window's other controls then show something else, the record not marked
// changed. Each list is moved every way the user moves it (a grid: a click on another row, Down, PageDown, Ctrl+End; a
// chooser: a pick in its drop-down, Down, two notches of the wheel as one turn) with a figure, a text and a grid cell
// of its record changed, and "Salvar alterações?" answered each way: Cancelar keeps the record with the change, the
// list's row where it was and nothing written; Não shows the record chosen as it shows it unchanged, nothing written;
// Sim stores the change (a row written holds what was typed) and shows the record chosen, found again; the question
// comes once. A save that stops keeps the record and the change, and a move the window refuses in its own words keeps
// them too. Each window tells, for each list and way, what became of the move: asked, refused with its own message, or
// the fault met.
//
// Offscreen the keys, clicks and notches are the test library's; on a real X server (the twin labelled xcb) the
// server's own, sent through XTEST.
//
// By hand, one screen:  ZEV_MUDA_TELA=frmMinDadBas ctest -R capitulos_mudaregistro -V
#include "ConsultasTeste.h"
#include "MaosMenu.h"
#include "MostradoTela.h"
#include "RelatorioGrande.h"
#include "TelasVirgulas.h"
#include "VarreduraCapitulos.h"
#include "controls/GradeFlex.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyleHints>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <optional>

using namespace zev;
using namespace zev::teste;

namespace {

Maos* g_maos = nullptr;
RoteiroMensagens* g_mensagens = nullptr;
// Makes each value typed differ from those typed before.
int g_digitados = 0;

const QString kPergunta = QStringLiteral("Salvar alterações?");
// How long the focus is given to reach a control.
constexpr int kEsperaFocoMs = 3000;
// A pause of the wheel longer than its turn holds together (RodaMouse.h).
constexpr int kPausaDaRodaMs = 500;

enum class Caminho { Clique, Seta, Pagina, CtrlFim, Escolha, SetaNaEscolha, Roda };

const char* NomeDe(Caminho caminho)
{
    switch (caminho) {
    case Caminho::Clique:
        return "click";
    case Caminho::Seta:
        return "Down";
    case Caminho::Pagina:
        return "PageDown";
    case Caminho::CtrlFim:
        return "Ctrl+End";
    case Caminho::Escolha:
        return "pick";
    case Caminho::SetaNaEscolha:
        return "Down on the chooser";
    case Caminho::Roda:
        return "wheel";
    }
    return "";
}

enum class Alteracao { Figura, Texto, Celula };

const char* NomeDe(Alteracao alteracao)
{
    switch (alteracao) {
    case Alteracao::Figura:
        return "figure";
    case Alteracao::Texto:
        return "text";
    case Alteracao::Celula:
        return "grid cell";
    }
    return "";
}

// What the window shows, with the items its list boxes list (the members of a grouping): two records that differ only
// there are two records.
QStringList Visto(QWidget* janela, const QWidget* lista)
{
    QStringList visto = Mostrado(janela, lista);
    for (QListWidget* itens : janela->findChildren<QListWidget*>())
        if (itens->isVisibleTo(janela))
            for (int i = 0; i < itens->count(); ++i)
                visto << itens->objectName() + u'=' + itens->item(i)->text();
    return visto;
}

// The editor a control's changes belong to: the nearest one that holds it (a tab with a tool bar of its own, the
// screen, the dialog).
MaquinaModos* EditorDe(QWidget* controle)
{
    for (QWidget* w = controle; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* editor = dynamic_cast<MaquinaModos*>(w))
            return editor;
    return nullptr;
}

// The focus in the control as Tab puts it there (the field left runs its leaving checks), its window active.
bool Foca(QWidget* controle)
{
    if (!Alcancavel(controle) || controle->focusPolicy() == Qt::NoFocus)
        return false;
    if (QApplication::activeWindow() != controle->window() || !g_maos->tecladoEm(controle)) {
        controle->window()->activateWindow();
        QApplication::setActiveWindow(controle->window());
    }
    controle->setFocus(Qt::TabFocusReason);
    // A field left that refuses its text keeps the focus at once: a few seconds tell.
    const bool focado = QTest::qWaitFor(
        [controle] {
            return TemFoco(controle) && QGuiApplication::focusWindow() == controle->window()->windowHandle() &&
                   g_maos->tecladoEm(controle);
        },
        kEsperaFocoMs);
    if (!focado) {
        QWidget* f = QApplication::focusWidget();
        auto* l = qobject_cast<QLineEdit*>(f);
        qInfo("the focus stays on %s (%s), not %s; told %s", f != nullptr ? qPrintable(f->objectName()) : "nothing",
              l != nullptr ? qPrintable(l->text()) : "", qPrintable(controle->objectName()),
              g_mensagens != nullptr && g_mensagens->quantidade() > 0 ? qPrintable(g_mensagens->ultima().text) : "");
    }
    return focado;
}

// Counts the releases of the left button a widget gets while it lives.
class ContaSoltura : public QObject {
public:
    explicit ContaSoltura(QWidget* alvo) : m_alvo(alvo) { alvo->installEventFilter(this); }
    ~ContaSoltura() override
    {
        if (m_alvo)
            m_alvo->removeEventFilter(this);
    }
    int vezes = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::MouseButtonRelease)
            ++vezes;
        return QObject::eventFilter(objeto, evento);
    }

private:
    QPointer<QWidget> m_alvo;
};

// A list of a window's records: a grid's rows or a chooser's items.
struct Lista {
    QWidget* controle = nullptr;
    QTableView* visao = nullptr;
    QComboBox* itens = nullptr;
    MaquinaModos* dono = nullptr;
    // The tabs in front as the list was found, which may turn the list on (a chooser only the first tab takes).
    QList<std::pair<QPointer<AbasTela>, int>> abas;

    void trazAbas() const
    {
        for (const auto& [abas_, aba] : abas)
            if (abas_ != nullptr && abas_->tab() != aba) {
                abas_->setTab(aba);
                QCoreApplication::processEvents();
            }
    }
    QString nome() const { return controle->objectName(); }
    QWidget* foco() const { return visao != nullptr ? static_cast<QWidget*>(visao) : itens; }
    int quantas() const { return visao != nullptr ? visao->model()->rowCount() : itens->count(); }
    bool naVista(int linha) const { return itens != nullptr || !visao->isRowHidden(linha); }
    int atual() const { return visao != nullptr ? visao->currentIndex().row() : itens->currentIndex(); }
    // The first row on view and the one after a row; -1 for none.
    int seguinte(int depois) const
    {
        for (int l = depois + 1; l < quantas(); ++l)
            if (naVista(l))
                return l;
        return -1;
    }
    // What a row shows, its cells' texts.
    QString texto(int linha) const
    {
        if (linha < 0)
            return QStringLiteral("(none)");
        if (itens != nullptr)
            return itens->itemText(linha);
        QStringList celulas;
        for (int c = 0; c < visao->model()->columnCount(); ++c)
            if (!visao->isColumnHidden(c))
                celulas << visao->model()->index(linha, c).data().toString();
        return celulas.join(u'|');
    }
    // How many rows show the text.
    int linhasCom(const QString& texto) const
    {
        int linhas = 0;
        for (int l = 0; l < quantas(); ++l)
            linhas += this->texto(l).contains(texto, Qt::CaseInsensitive) ? 1 : 0;
        return linhas;
    }
    // The column of the grid a click on a row lands in: the first one shown.
    int colunaDoClique() const
    {
        const QHeaderView* cabecalho = visao->horizontalHeader();
        for (int v = 0; v < cabecalho->count(); ++v)
            if (const int c = cabecalho->logicalIndex(v); !visao->isColumnHidden(c) && visao->columnWidth(c) > 0)
                return c;
        return 0;
    }
    QList<Caminho> caminhos() const
    {
        if (visao != nullptr)
            return {Caminho::Clique, Caminho::Seta, Caminho::Pagina, Caminho::CtrlFim};
        return {Caminho::Escolha, Caminho::SetaNaEscolha, Caminho::Roda};
    }

    // The first row made the current one from the keyboard; by the program as the user's move where the field that
    // has the focus keeps it, refusing what the record shown holds (a record of the bench's with an id no check
    // takes).
    bool vaiAoInicio() const
    {
        // What the record shown may hold without the walk's typing (a stored total the screen finds above its
        // limit marks it changed) goes.
        g_mensagens->respondeA(kPergunta, platform::vbNo);
        const auto resposta = qScopeGuard([] { g_mensagens->respondeA(kPergunta, 0); });
        if (!Alcancavel(controle))
            return false;
        if (Foca(foco())) {
            g_maos->tecla(Qt::Key_Home, visao != nullptr ? Qt::ControlModifier : Qt::NoModifier);
            return true;
        }
        const int primeira = seguinte(-1);
        if (auto* grade = qobject_cast<GradeLista*>(controle))
            grade->moveTo(primeira);
        else if (auto* matriz = qobject_cast<GradeMatriz*>(controle))
            matriz->setLinhaAtual(primeira);
        else if (visao != nullptr)
            visao->setCurrentIndex(visao->model()->index(primeira, colunaDoClique()));
        else if (itens->currentIndex() != primeira) {
            itens->setCurrentIndex(primeira);
            Q_EMIT itens->activated(primeira);
        }
        QCoreApplication::processEvents();
        return Foca(foco());
    }
    // The user's move: to the row after the current one with a click or a pick; with the keys and the wheel, where
    // they lead.
    void move(Caminho caminho) const
    {
        const int alvo = seguinte(atual());
        switch (caminho) {
        case Caminho::Clique: {
            const QModelIndex celula = visao->model()->index(alvo, colunaDoClique());
            visao->scrollTo(celula);
            // On X the click comes through the server: the walk goes on once the view has had its release; and two
            // clicks on one place close together are a double click there.
            if (QGuiApplication::platformName() == u"xcb")
                QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            ContaSoltura soltura(visao->viewport());
            g_maos->clica(visao->viewport(), visao->visualRect(celula).center());
            Espera([&soltura] { return soltura.vezes > 0; });
            break;
        }
        case Caminho::Seta:
        case Caminho::SetaNaEscolha:
            Foca(foco());
            g_maos->tecla(Qt::Key_Down);
            break;
        case Caminho::Pagina:
            Foca(foco());
            g_maos->tecla(Qt::Key_PageDown);
            break;
        case Caminho::CtrlFim:
            Foca(foco());
            g_maos->tecla(Qt::Key_End, Qt::ControlModifier);
            break;
        case Caminho::Escolha: {
            g_maos->clica(itens);
            if (!EsperaMenu(true))
                break;
            QAbstractItemView* abertos = itens->view();
            const QModelIndex item = abertos->model()->index(alvo, itens->modelColumn());
            abertos->scrollTo(item);
            g_maos->clica(abertos->viewport(), abertos->visualRect(item).center());
            EsperaMenu(false);
            break;
        }
        case Caminho::Roda:
            Foca(foco());
            // A turn of its own, after the one before has come to rest.
            QTest::qWait(kPausaDaRodaMs);
            g_maos->roda(itens, false, 2);
            break;
        }
        QCoreApplication::processEvents();
    }
};

// The grids and choosers of the window on view, each with the editor whose record it would choose.
QList<Lista> Candidatas(QWidget* janela)
{
    QList<Lista> candidatas;
    for (QTableView* visao : janela->findChildren<QTableView*>()) {
        QWidget* grade = visao->parentWidget();
        if (!qobject_cast<GradeLista*>(grade) && !qobject_cast<GradeMatriz*>(grade) && !qobject_cast<GradeFlex*>(grade))
            continue;
        candidatas << Lista{grade, visao, nullptr, EditorDe(grade)};
    }
    for (QComboBox* itens : janela->findChildren<QComboBox*>()) {
        QWidget* pai = itens->parentWidget();
        bool emGrade = false;
        for (QWidget* w = pai; w != nullptr && w != janela; w = w->parentWidget())
            emGrade = emGrade || qobject_cast<QAbstractItemView*>(w) || qobject_cast<GradeMatriz*>(w);
        if (emGrade)
            continue;
        QWidget* controle = qobject_cast<UCComboBox*>(pai) != nullptr ? pai : itens;
        candidatas << Lista{controle, nullptr, itens, EditorDe(controle)};
    }
    candidatas.removeIf([janela](const Lista& l) {
        return l.dono == nullptr || l.controle->window() != janela->window() || !Alcancavel(l.controle);
    });
    return candidatas;
}

// A field or cell of the list's record, a change typed into it, and what it shows then.
struct Digitado {
    QPointer<QWidget> campo;
    std::function<QString()> valor;
    QString texto;
    QString onde;
    // What the window told as the field was left for the list, keeping the focus (its own refusal of a total).
    QStringList recusa;
};

// Whether a control lies among the fields of the list's editor: shown with its tab, enabled, not part of the list, not
// part of an editor within.
bool DoRegistro(QWidget* campo, const Lista& lista)
{
    return campo->isVisible() && campo->isEnabled() && campo != lista.controle &&
           !lista.controle->isAncestorOf(campo) && EditorDe(campo) == lista.dono;
}

// The field's text replaced by what the keys type, the focus then taken to the list as the user takes it there.
std::optional<Digitado> DigitaNaCaixa(QWidget* caixa, const std::function<QString()>& valor, const QString& teclas,
                                      const Lista& lista, const QString& onde)
{
    const QString antes = valor();
    if (!Foca(caixa))
        return std::nullopt;
    if (auto* linha = qobject_cast<QLineEdit*>(caixa))
        linha->selectAll();
    else if (auto* texto = qobject_cast<QPlainTextEdit*>(caixa))
        texto->selectAll();
    else if (auto* texto = qobject_cast<QTextEdit*>(caixa))
        texto->selectAll();
    g_maos->digita(teclas);
    Foca(lista.foco());
    if (!lista.dono->temAlteracoes() || valor() == antes)
        return std::nullopt;
    return Digitado{caixa, valor, valor(), onde};
}

// A change of the kind typed into the first field of the list's record that takes it (on the list's tab first, then on
// the others), the focus then in the list, its tab in front.
std::optional<Digitado> Altera(QWidget* janela, const Lista& lista, Alteracao alteracao)
{
    const int n = ++g_digitados;
    // Two odd digits, which no figure of the bench's report ends in as a whole: a row holding it was written from it.
    const QString figura = QString::number(13 + 2 * (n % 43));
    const QString texto = QStringLiteral("QZ") + QChar(u'A' + n % 26) + QChar(u'A' + (n / 26) % 26);
    std::optional<Digitado> feito;
    const auto tenta = [&](QWidget* campo, const std::function<std::optional<Digitado>()>& digita) {
        if (feito || !DoRegistro(campo, lista))
            return;
        const MarcasMaquina marcas = MarcasMaquina::De(lista.dono);
        feito = digita();
        if (!feito && lista.dono->temAlteracoes()) {
            // What the try left is not the case's change: the record shown again.
            g_mensagens->respondeA(kPergunta, platform::vbNo);
            lista.dono->ExecutaComando(MaquinaModos::BotaoCancelar);
            marcas.volta(lista.dono);
        }
    };
    const auto naAba = [&] {
        switch (alteracao) {
        case Alteracao::Figura:
            for (ValorMonetario* campo : janela->findChildren<ValorMonetario*>())
                if (CampoNumerico(campo))
                    tenta(campo, [&] {
                        QLineEdit* caixa = campo->txtValorMonetario();
                        return DigitaNaCaixa(
                            caixa, [campo] { return campo->Text(); }, figura, lista, campo->objectName());
                    });
            for (QLineEdit* caixa : janela->findChildren<QLineEdit*>())
                if (CampoDeLinha(caixa))
                    tenta(caixa, [&]() -> std::optional<Digitado> {
                        if (!virgulas::CampoDeFigura(caixa, lista.dono))
                            return std::nullopt;
                        return DigitaNaCaixa(
                            caixa, [caixa] { return caixa->text(); }, figura, lista, caixa->objectName());
                    });
            break;
        case Alteracao::Texto:
            for (QLineEdit* caixa : janela->findChildren<QLineEdit*>())
                if (CampoDeLinha(caixa))
                    tenta(caixa, [&]() -> std::optional<Digitado> {
                        const auto* mascara = qobject_cast<const CampoMascara*>(caixa);
                        const RegraDigitacao* regra = RegraDaCaixa(caixa);
                        if ((mascara != nullptr && !mascara->mascara().isEmpty()) ||
                            (regra != nullptr && (regra->codigo() || regra->figura)) ||
                            virgulas::CampoDeFigura(caixa, lista.dono))
                            return std::nullopt;
                        auto feito = DigitaNaCaixa(
                            caixa, [caixa] { return caixa->text(); }, texto, lista, caixa->objectName());
                        if (feito && !feito->texto.contains(texto, Qt::CaseInsensitive))
                            return std::nullopt;
                        return feito;
                    });
            for (QPlainTextEdit* caixa : janela->findChildren<QPlainTextEdit*>())
                if (!caixa->isReadOnly())
                    tenta(caixa, [&] {
                        return DigitaNaCaixa(
                            caixa, [caixa] { return caixa->toPlainText(); }, texto, lista, caixa->objectName());
                    });
            for (QTextEdit* caixa : janela->findChildren<QTextEdit*>())
                if (!caixa->isReadOnly())
                    tenta(caixa, [&] {
                        return DigitaNaCaixa(
                            caixa, [caixa] { return caixa->toPlainText(); }, texto, lista, caixa->objectName());
                    });
            break;
        case Alteracao::Celula:
            for (GradeMatriz* g : janela->findChildren<GradeMatriz*>())
                if (!g->somenteLeitura())
                    tenta(g, [&]() -> std::optional<Digitado> {
                        for (int c = 0; c < g->quantidadeColunas(); ++c) {
                            const int linha = PrimeiraLinha(g);
                            if (!Digitavel(g, c) || linha < 0 || !VaiPara(g, linha, c))
                                continue;
                            const QString antes = g->textoCelula(linha, c);
                            g_maos->digita(figura);
                            Foca(lista.foco());
                            if (lista.dono->temAlteracoes() && g->textoCelula(linha, c) != antes)
                                return Digitado{g, [g, linha, c] { return g->textoCelula(linha, c); },
                                                g->textoCelula(linha, c),
                                                QStringLiteral("%1[%2,%3]").arg(g->objectName()).arg(linha).arg(c)};
                        }
                        return std::nullopt;
                    });
            break;
        }
    };
    lista.trazAbas();
    naAba();
    for (AbasTela* abas : janela->findChildren<AbasTela*>())
        for (int i = 0; !feito && i < abas->quantidadeAbas(); ++i)
            if (abas->abaHabilitada(i) && abas->isVisible()) {
                abas->setTab(i);
                QCoreApplication::processEvents();
                naAba();
            }
    lista.trazAbas();
    if (feito) {
        g_mensagens->limpa();
        Foca(lista.foco());
        QTest::qWait(20);
        if (!TemFoco(lista.foco()))
            feito->recusa = teste::Textos(*g_mensagens);
    }
    return feito;
}

// Whether a row the connection wrote holds what was typed: the text, or the figure shown.
bool Guarda(const LinhaEscrita& escrita, const QString& digitado)
{
    QSqlQuery q = Sql(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(escrita.tabela), {escrita.rowid});
    if (!q.next())
        return false;
    const std::optional<double> figura = LeNumero(digitado);
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        const QVariant valor = q.value(i);
        if (!figura && valor.toString().contains(digitado.trimmed(), Qt::CaseInsensitive))
            return true;
        if (figura)
            for (double f : virgulas::FigurasDoValor(valor))
                if (virgulas::Iguais(f, *figura))
                    return true;
    }
    return false;
}

// Whether a row of those written (not deleted) holds what was typed.
bool Guardou(const QList<LinhaEscrita>& escritas, const QString& digitado)
{
    return std::any_of(escritas.cbegin(), escritas.cend(),
                       [&digitado](const LinhaEscrita& e) { return !e.excluida && Guarda(e, digitado); });
}

// A window's walk: its lists, each moved every way with each change and each answer.
class Varredura {
public:
    explicit Varredura(JanelaDaVarredura& j) : m_j(j) {}

    void percorre()
    {
        QList<QPointer<QWidget>> vistas;
        QList<Lista> listas;
        CadaAba(m_j.janela, [&] {
            for (const Lista& l : Candidatas(m_j.janela))
                if (!m_bloqueada && !vistas.contains(l.controle)) {
                    vistas << l.controle;
                    Lista achada = l;
                    for (AbasTela* abas : m_j.janela->findChildren<AbasTela*>())
                        achada.abas << std::pair{QPointer<AbasTela>(abas), abas->tab()};
                    if (ehDeRegistros(achada))
                        listas << achada;
                }
        });
        for (const Lista& lista : std::as_const(listas))
            for (Caminho caminho : lista.caminhos())
                if (!m_bloqueada)
                    naLista(lista, caminho);
        if (listas.isEmpty())
            qInfo("%s: no list of records", qPrintable(m_j.nome));
    }

private:
    // A list of records: the keys (or, for a grid, a click) take it to another row, and the window's other controls
    // then show another record, not marked changed.
    bool ehDeRegistros(const Lista& l)
    {
        if (l.seguinte(l.seguinte(-1)) < 0)
            return false;
        l.trazAbas();
        const MarcasMaquina marcas = MarcasMaquina::De(l.dono);
        g_mensagens->respondeA(kPergunta, platform::vbNo);
        if (!l.vaiAoInicio()) {
            g_mensagens->respondeA(kPergunta, 0);
            return false;
        }
        const QStringList antes = Visto(m_j.janela, l.controle);
        bool outro = false;
        for (Caminho caminho : {l.visao != nullptr ? Caminho::Seta : Caminho::SetaNaEscolha, Caminho::Clique}) {
            if (caminho == Caminho::Clique && (l.visao == nullptr || outro))
                continue;
            l.vaiAoInicio();
            l.move(caminho);
            outro = !l.dono->temAlteracoes() && Visto(m_j.janela, l.controle) != antes;
            desfaz(l, marcas);
        }
        l.vaiAoInicio();
        desfaz(l, marcas);
        g_mensagens->respondeA(kPergunta, 0);
        g_mensagens->limpa();
        return outro;
    }

    // A move that was an edit (a choice of a field's value) taken back: the record shown again, the marks as they were.
    static void desfaz(const Lista& l, const MarcasMaquina& marcas)
    {
        if (!l.dono->temAlteracoes())
            return;
        l.dono->ExecutaComando(MaquinaModos::BotaoCancelar);
        marcas.volta(l.dono);
    }

    // What one gesture did: the questions and the other messages told, the rows written.
    struct Gesto {
        int perguntas = 0;
        QStringList outras;
        QList<LinhaEscrita> escritas;
    };
    Gesto gesto(const Lista& lista, Caminho caminho, int resposta)
    {
        g_mensagens->limpa();
        g_mensagens->respondeA(kPergunta, resposta);
        Gesto g;
        g.escritas = EscritasDurante([&] { lista.move(caminho); });
        for (const platform::MessageRequest& m : g_mensagens->mostradas()) {
            if (m.text == kPergunta)
                ++g.perguntas;
            else
                g.outras << m.text;
        }
        g_mensagens->respondeA(kPergunta, 0);
        g_mensagens->limpa();
        return g;
    }

    void naLista(const Lista& lista, Caminho caminho)
    {
        const QString onde = QStringLiteral("%1/%2, %3").arg(m_j.nome, lista.nome(), QLatin1String(NomeDe(caminho)));
        QStringList resultados;
        for (Alteracao alteracao : {Alteracao::Figura, Alteracao::Texto, Alteracao::Celula}) {
            const QString caso = onde + QStringLiteral(", a %1 changed").arg(QLatin1String(NomeDe(alteracao)));
            lista.trazAbas();
            // Where the move leads with nothing changed, and what the record there shows.
            if (!lista.vaiAoInicio()) {
                paraNaLista(lista, resultados);
                break;
            }
            const int inicio = lista.atual();
            const QString textoInicio = lista.texto(inicio);
            const QStringList noInicio = Visto(m_j.janela, lista.controle);
            lista.move(caminho == Caminho::Roda ? Caminho::SetaNaEscolha : caminho);
            const int destino = lista.atual();
            const QString textoDestino = lista.texto(destino);
            const QStringList noDestino = Visto(m_j.janela, lista.controle);
            if (destino != inicio && noDestino == noInicio) {
                // A list that lists a record on several rows (a source once for each of its uses).
                resultados << QStringLiteral("%1: row %2 is the record of row %3")
                                  .arg(QLatin1String(NomeDe(alteracao)))
                                  .arg(destino)
                                  .arg(inicio);
                continue;
            }
            if (destino == inicio || lista.dono->temAlteracoes()) {
                resultados << QStringLiteral("%1: no move (%2 to %3%4)")
                                  .arg(QLatin1String(NomeDe(alteracao)))
                                  .arg(inicio)
                                  .arg(destino)
                                  .arg(lista.dono->temAlteracoes() ? ", changed" : "");
                continue;
            }
            if (!lista.vaiAoInicio()) {
                paraNaLista(lista, resultados);
                break;
            }
            if (lista.atual() != inicio) {
                resultados << QStringLiteral("%1: the list goes back to row %2, not %3")
                                  .arg(QLatin1String(NomeDe(alteracao)))
                                  .arg(lista.atual())
                                  .arg(inicio);
                continue;
            }
            std::optional<Digitado> digitado = Altera(m_j.janela, lista, alteracao);
            if (!digitado) {
                resultados << QStringLiteral("%1: none").arg(QLatin1String(NomeDe(alteracao)));
                continue;
            }
            resultados << QLatin1String(NomeDe(alteracao)) + u' ' + digitado->onde + QStringLiteral(": ") +
                              caso3(lista, caminho, caso, *digitado, inicio, textoInicio, destino, textoDestino,
                                    noDestino, alteracao);
            if (lista.dono->temAlteracoes()) {
                g_mensagens->respondeA(kPergunta, platform::vbNo);
                lista.dono->ExecutaComando(MaquinaModos::BotaoCancelar);
                g_mensagens->respondeA(kPergunta, 0);
                g_mensagens->limpa();
            }
        }
        qInfo("%s: %s", qPrintable(onde), qPrintable(resultados.join(QStringLiteral("; "))));
    }

    // The three answers in turn, the change typed again before Sim: what became of the move.
    QString caso3(const Lista& lista, Caminho caminho, const QString& caso, Digitado digitado, int inicio,
                  const QString& textoInicio, int destino, const QString& textoDestino, const QStringList& noDestino,
                  Alteracao alteracao)
    {
        const auto achado = [&](const QString& resposta, const QString& texto) {
            m_j.achados << QStringLiteral("%1, %2: %3").arg(caso, resposta, texto);
        };
        // Cancelar.
        const QStringList comDigitado = Visto(m_j.janela, lista.controle);
        Gesto g = gesto(lista, caminho, platform::vbCancel);
        const bool ficou = lista.atual() == inicio && lista.dono->temAlteracoes() && digitado.campo != nullptr &&
                           digitado.valor() == digitado.texto;
        if (g.perguntas == 0) {
            QString desfecho;
            if (!ficou && lista.texto(lista.atual()) != textoInicio && !lista.dono->temAlteracoes())
                desfecho =
                    QStringLiteral("dropped: no question, %1 shown, nothing stored").arg(lista.texto(lista.atual()));
            else if (ficou && (!g.outras.isEmpty() || !digitado.recusa.isEmpty()))
                return QStringLiteral("refused: ") + (g.outras + digitado.recusa).join(QStringLiteral(" | "));
            else if (ficou && !lista.controle->isEnabled())
                return QStringLiteral("kept: the list is locked");
            else if (lista.atual() != inicio && lista.dono->temAlteracoes() && digitado.campo != nullptr &&
                     digitado.valor() == digitado.texto && g.escritas.isEmpty())
                // A chooser of a part of the record (one of its phones): what was typed stays, to be saved.
                return QStringLiteral("kept: the move stays within the record");
            else if (ficou)
                desfecho = QStringLiteral("refused without a word");
            else
                desfecho = QStringLiteral("no question, row %1, changed %2")
                               .arg(lista.texto(lista.atual()))
                               .arg(lista.dono->temAlteracoes());
            achado(QStringLiteral("no answer"), desfecho);
            return desfecho;
        }
        QStringList faltas;
        if (g.perguntas > 1)
            faltas << QStringLiteral("Cancelar: asked %1 times").arg(g.perguntas);
        if (!ficou || Visto(m_j.janela, lista.controle) != comDigitado)
            faltas << QStringLiteral("Cancelar: row %1 (%5 from %6), changed %2, %3 shows '%4' (typed '%7')")
                          .arg(lista.texto(lista.atual()))
                          .arg(lista.dono->temAlteracoes())
                          .arg(digitado.onde, digitado.campo ? digitado.valor() : QString())
                          .arg(lista.atual())
                          .arg(inicio)
                          .arg(digitado.texto);
        if (!g.escritas.isEmpty())
            faltas << QStringLiteral("Cancelar: %1 rows written").arg(g.escritas.size());
        // Não.
        g = gesto(lista, caminho, platform::vbNo);
        if (g.perguntas != 1)
            faltas << QStringLiteral("Não: asked %1 times").arg(g.perguntas);
        if (lista.texto(lista.atual()) != textoDestino || lista.dono->temAlteracoes())
            faltas << QStringLiteral("Não: row %1, changed %2")
                          .arg(lista.texto(lista.atual()))
                          .arg(lista.dono->temAlteracoes());
        else if (const QStringList agora = Visto(m_j.janela, lista.controle); agora != noDestino)
            faltas << QStringLiteral("Não: the record chosen shows otherwise than unchanged");
        if (!g.escritas.isEmpty())
            faltas << QStringLiteral("Não: %1 rows written").arg(g.escritas.size());
        // Sim, the change typed again.
        QString parada;
        lista.vaiAoInicio();
        const std::optional<Digitado> outra = Altera(m_j.janela, lista, alteracao);
        if (!outra) {
            faltas << QStringLiteral("Sim: the change could not be typed again");
        } else {
            digitado = *outra;
            g = gesto(lista, caminho, platform::vbYes);
            const bool parou = lista.atual() == inicio && lista.dono->temAlteracoes() && digitado.campo != nullptr &&
                               digitado.valor() == digitado.texto;
            if (g.perguntas != 1)
                faltas << QStringLiteral("Sim: asked %1 times").arg(g.perguntas);
            if (parou) {
                // The save stopped, saying why its own way: the record, the change and the row stay.
                parada = QStringLiteral("the save stopped, ") +
                         (g.outras.isEmpty() ? QStringLiteral("its dialog") : g.outras.join(QStringLiteral(" | ")));
            } else if (!Alcancavel(lista.controle) && !lista.dono->temAlteracoes() &&
                       Guardou(g.escritas, digitado.texto)) {
                // A chooser of new records only: the record saved is a stored one, shown with the chooser closed.
                parada = QStringLiteral("saved, the list closed to picks as the record stored shows");
            } else if (lista.atual() == destino && !lista.dono->temAlteracoes() &&
                       lista.texto(destino).contains(digitado.texto, Qt::CaseInsensitive) &&
                       lista.linhasCom(digitado.texto) > 1) {
                // The row chosen lists the record saved too, as another row does (the bench's report gives some
                // records one number twice): the saved change shows on both.
            } else if (lista.texto(lista.atual()) != textoDestino || lista.dono->temAlteracoes()) {
                faltas << QStringLiteral("Sim: row %1, changed %2, told %3")
                              .arg(lista.texto(lista.atual()))
                              .arg(lista.dono->temAlteracoes())
                              .arg(g.outras.join(QStringLiteral(" | ")));
            } else if (dynamic_cast<QDialog*>(m_j.janela) == nullptr && !Guardou(g.escritas, digitado.texto) &&
                       guardaPeloSalvar(lista, alteracao)) {
                faltas << QStringLiteral("Sim: no row written holds '%1' (%2 rows written)")
                              .arg(digitado.texto)
                              .arg(g.escritas.size());
            }
        }
        for (const QString& falta : std::as_const(faltas))
            achado(QString(), falta);
        const QString perguntou =
            parada.isEmpty() ? QStringLiteral("asked") : QStringLiteral("asked (Sim: %1)").arg(parada);
        return faltas.isEmpty() ? perguntou : perguntou + QStringLiteral(", but ") + faltas.join(QStringLiteral("; "));
    }

    // Whether the tool bar's Save stores a change of the kind typed into the field the walk types it into: a field
    // whose figure goes into the record by a button of its own (a distribution's share) is no part of what Save
    // stores, whatever moved the record.
    bool guardaPeloSalvar(const Lista& lista, Alteracao alteracao)
    {
        if (!lista.vaiAoInicio())
            return true;
        const std::optional<Digitado> digitado = Altera(m_j.janela, lista, alteracao);
        if (!digitado)
            return true;
        g_mensagens->limpa();
        const QList<LinhaEscrita> escritas =
            EscritasDurante([&] { lista.dono->ExecutaComando(MaquinaModos::BotaoSalvar); });
        g_mensagens->limpa();
        const bool guardou = Guardou(escritas, digitado->texto);
        if (lista.dono->temAlteracoes())
            desfaz(lista, MarcasMaquina{});
        return guardou;
    }

    // The focus cannot leave a field that refuses what the record shown holds (the bench's report gives the natural
    // person's screen its company's id): the user can do nothing else in the window, nor can the walk.
    void paraNaLista(const Lista& lista, QStringList& resultados)
    {
        if (!Alcancavel(lista.controle)) {
            // A chooser of new records only, closed as a stored record shows.
            resultados << QStringLiteral("not walked further: the list is closed to picks");
            return;
        }
        m_bloqueada = true;
        QWidget* campo = QApplication::focusWidget();
        resultados << QStringLiteral("not walked further: the focus cannot leave %1")
                          .arg(campo != nullptr ? campo->objectName() : QStringLiteral("its field"));
    }

    JanelaDaVarredura& m_j;
    bool m_bloqueada = false;
};

} // namespace

class tst_capitulos_mudaregistro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_bancos{modeloPastaTemporaria()};
    std::unique_ptr<Maos> m_maos;
};

void tst_capitulos_mudaregistro::initTestCase()
{
    m_maos = std::make_unique<Maos>();
    const QString falta = m_maos->prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    g_maos = m_maos.get();
    // The large report, where every plant feed and every supplier list holds two entries at least (the first two
    // plants of the report fed, and a supplier more), so that the dialogs list entries to move between; the suppliers
    // are open to changes.
    ProgramaTeste programa;
    GeraRelatorioGrande(kChaveGrande);
    const QVariantList chave{kChaveGrande.declarante, kChaveGrande.anoBase};
    const QString doRelatorio = QStringLiteral(" WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ?");
    // The program numbers the plants over the whole table, and a feed names its plant by its number: the plants added
    // are of numbers no entry of the line names yet, among the report's first three.
    const QString usinas =
        QStringLiteral("(SELECT ProprietarioCPF_CNPJ, IdUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? "
                       "AND AnoBaseZev = ? GROUP BY IdUsina ORDER BY IdUsina LIMIT 3) u");
    Sql(QStringLiteral("INSERT OR IGNORE INTO tb_Minerio_Transferencia_Usina SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, "
                       "t.VELM, t.AnoVELM, t.IdMina, t.IdMunicipio, t.IdMinerio, u.ProprietarioCPF_CNPJ, u.IdUsina, "
                       "1 + t.Quantidade, t.UsinaPropriaMina FROM tb_Minerio_Transferencia_Usina t, ") +
            usinas + doRelatorio +
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Minerio_Transferencia_Usina x WHERE x.MineradorCPF_CNPJ "
                           "= t.MineradorCPF_CNPJ AND x.AnoBaseZev = t.AnoBaseZev AND x.VELM = t.VELM AND x.AnoVELM = "
                           "t.AnoVELM AND x.IdMina = t.IdMina AND x.IdMunicipio = t.IdMunicipio AND x.IdMinerio = "
                           "t.IdMinerio AND x.IdUsina = u.IdUsina)"),
        chave + chave);
    // A plant feeds another: the bench's report has each feed itself.
    Sql(QStringLiteral(
            "UPDATE OR IGNORE tb_Transferencia_entre_Usinas SET IdUsinaDestino = CASE WHEN IdUsina = 1 THEN 2 "
            "ELSE 1 END WHERE IdUsinaDestino = IdUsina AND MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        chave);
    Sql(QStringLiteral(
            "INSERT OR IGNORE INTO tb_Transferencia_entre_Usinas SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, "
            "t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, t.IdProdutoBeneficiado, u.ProprietarioCPF_CNPJ, "
            "u.IdUsina, 1 + t.Quantidade FROM tb_Transferencia_entre_Usinas t, ") +
            usinas + doRelatorio +
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Transferencia_entre_Usinas x WHERE x.MineradorCPF_CNPJ = "
                           "t.MineradorCPF_CNPJ AND x.AnoBaseZev = t.AnoBaseZev AND x.ProprietarioCPF_CNPJ = "
                           "t.ProprietarioCPF_CNPJ AND x.IdUsina = t.IdUsina AND x.IdMinerio = t.IdMinerio AND "
                           "x.IdProdutoBeneficiado = t.IdProdutoBeneficiado AND x.IdUsinaDestino = u.IdUsina) AND "
                           "u.IdUsina <> t.IdUsina"),
        chave + chave);
    Sql(QStringLiteral(
            "INSERT OR IGNORE INTO tb_Fornecedor_Minerio SELECT t.MineradorCPF_CNPJ, t.AnoBaseZev, "
            "t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, '11.444.777/0001-61', t.TipoProduto, "
            "'FORNECEDOR ACRESCIDO', 1 + t.Quantidade, -1, t.IdMunicipioFornecedor FROM tb_Fornecedor_Minerio "
            "t") +
            doRelatorio,
        chave);
    Sql(QStringLiteral("UPDATE tb_Fornecedor_Minerio SET PermiteAlteracao = -1 WHERE MineradorCPF_CNPJ = ? AND "
                       "AnoBaseZev = ?"),
        chave);
    // Shares of a percent each, whose totals stay within the hundred a distribution screen tells of on every record
    // shown above it.
    for (const char* unidade : {"Mina", "Usina", "Agua_Mineral"}) {
        for (const char* tabela : {"Distribuicao_Mercado_Consumidor", "Distribuicao_Mercado_Consumidor_Municipio"})
            Sql(QStringLiteral("UPDATE tb_%1_%2 SET ParticipPercentualAproximada = 1 WHERE MineradorCPF_CNPJ = ? AND "
                               "AnoBaseZev = ?")
                    .arg(QLatin1String(unidade), QLatin1String(tabela)),
                chave);
    }
    for (const char* tabela : {"tb_Mina_Consumo_Setorial", "tb_Usina_Consumo_Setorial"})
        Sql(QStringLiteral("UPDATE %1 SET PercentualConsumo = 1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                .arg(QLatin1String(tabela)),
            chave);
    FechaConexao();
    ArquivoGrande() = QDir(m_bancos.path()).filePath(QStringLiteral("grande.mdb"));
    QVERIFY(QFile::copy(programa.arquivo(QStringLiteral("ZEV2009.mdb")), ArquivoGrande()));
}

void tst_capitulos_mudaregistro::cleanupTestCase()
{
    g_maos = nullptr;
    m_maos.reset();
}

void tst_capitulos_mudaregistro::tela_data()
{
    LinhasDasTelas("ZEV_MUDA_TELA", true);
}

void tst_capitulos_mudaregistro::tela()
{
    const TelaDaLinha daLinha = TelaDaLinhaAtual();
    Palco palco(daLinha.nome, true);
    // The screen whole in view, as on the X server's screen: each row of its lists takes a click.
    palco.janela->resize(1280, 1000);
    g_mensagens = &palco.programa.mensagens();
    g_maos->naJanela(palco.janela.get());
    QStringList achados;
    if (!daLinha.dialogos) {
        palco.tela = palco.abre(daLinha.nome);
        QCoreApplication::processEvents();
        JanelaDaVarredura janela{palco.tela, palco.tela, QString::fromLatin1(daLinha.nome), palco, achados};
        Varredura(janela).percorre();
    } else {
        achados << CadaDialogo(palco, daLinha.nome, [&](QWidget* dialogo, const QString& caminho) {
            MaquinaModos* maquina = dynamic_cast<MaquinaModos*>(dialogo);
            if (maquina == nullptr)
                return;
            // A dialog a save opens over this one (the deletion dialog of a feed's dependents) is turned down.
            QTimer recusa;
            recusa.setInterval(20);
            QObject::connect(&recusa, &QTimer::timeout, dialogo, [dialogo] {
                if (auto* outro = qobject_cast<QDialog*>(QApplication::activeModalWidget()); outro && outro != dialogo)
                    outro->reject();
            });
            recusa.start();
            // What the dialog's saves hand its screen is taken back once it closes, so that the screen's other
            // dialogs open from it unchanged (a button New locks with a change).
            if (QPointer<TelaCapitulo> tela = palco.janela->telaAberta<TelaCapitulo>();
                auto* janelaDialogo = qobject_cast<QDialog*>(dialogo))
                QObject::connect(janelaDialogo, &QDialog::finished, tela, [tela] {
                    QTimer::singleShot(0, tela, [tela] {
                        if (tela && tela->temAlteracoes()) {
                            g_mensagens->respondeA(kPergunta, platform::vbNo);
                            tela->ExecutaComando(MaquinaModos::BotaoCancelar);
                            g_mensagens->respondeA(kPergunta, 0);
                        }
                    });
                });
            JanelaDaVarredura janela{dialogo, maquina, caminho, palco, achados};
            Varredura(janela).percorre();
        });
    }
    g_mensagens = nullptr;
    for (const QString& achado : std::as_const(achados))
        qInfo("%s", qPrintable(achado));
    QVERIFY2(achados.isEmpty(), "a move to another record lost or kept wrongly what was typed (above)");
}

QTEST_MAIN(tst_capitulos_mudaregistro)
#include "tst_mudaregistro.moc"
