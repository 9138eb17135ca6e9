#include "controls/TelaCapitulo.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/ColagemEmCurso.h"
#include "controls/FocoCampo.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

// The property that marks the parts of a control whose Esc is the screen's (EscDaTela).
constexpr char kEscDaTela[] = "zevEscDaTela";

// The grouping screen's choice, which most screens share: combo boxes, text fields (the masked field is
// one), the data-bound combo box, command buttons and option buttons.
const QStringList kTiposPadrao = {QStringLiteral("QComboBox"),       QStringLiteral("QLineEdit"),
                                  QStringLiteral("QTextEdit"),       QStringLiteral("QPlainTextEdit"),
                                  QStringLiteral("zev::UCComboBox"), QStringLiteral("QPushButton"),
                                  QStringLiteral("QRadioButton")};

bool multilinha(const QObject* objeto)
{
    return objeto->inherits("QTextEdit") || objeto->inherits("QPlainTextEdit");
}

// Whether a list's statement still gives a record: a row whose key columns take the record's values (with no key
// columns, any row). False on a failed read.
bool registroListado(const ListaRegistros& lista, const QVariantList& registro, bool& listado, QSqlError& erro)
{
    const ConsultaLista consulta = lista.consulta();
    QStringList condicoes;
    for (const QString& coluna : lista.chave)
        condicoes << u'"' + coluna + QStringLiteral("\" IS ?");
    QString sql = QStringLiteral("SELECT 1 FROM (") + consulta.sql + u')';
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    Execucao ex;
    listado = ex.existe(sql + QStringLiteral(" LIMIT 1"), consulta.valores + registro);
    return ex.entregaErro(&erro);
}

// How the record of a list's row is found once a save read the list again: by the row's key (a list that names none
// keeps its rows where they were).
std::function<std::optional<int>()> AchaNaLista(GradeLista* lista, int linha)
{
    const bool listada = linha >= 0 && linha < lista->registrosContados();
    const QVariantList chave = listada ? lista->valoresChave(linha) : QVariantList();
    return [lista, chave, linha]() -> std::optional<int> {
        if (chave.isEmpty())
            return linha;
        return lista->linhaDaChave(chave, linha);
    };
}

// The row of a list the screen fills itself whose record is `registro`, looked for from a row on; none when it lists
// it no more.
std::optional<int> LinhaDoRegistro(const ListaRegistros& lista, const QVariantList& registro, int perto)
{
    int linhas = 0;
    if (const auto* grade = qobject_cast<const GradeMatriz*>(lista.controle))
        linhas = grade->quantidadeLinhas();
    else if (const auto* itens = qobject_cast<const UCComboBox*>(lista.controle))
        linhas = itens->ListCount();
    const auto mesmo = [&lista, &registro](int linha) {
        const std::optional<QVariantList> daLinha = lista.daLinha(linha);
        return daLinha && MesmoRegistro(*daLinha, registro);
    };
    if (perto >= 0 && perto < linhas && mesmo(perto))
        return perto;
    for (int l = 0; l < linhas; ++l)
        if (l != perto && mesmo(l))
            return l;
    return std::nullopt;
}

} // namespace

JanelaPrincipal* PrincipalDe(const QWidget* widget)
{
    for (QWidget* atual = const_cast<QWidget*>(widget); atual != nullptr; atual = atual->parentWidget())
        if (auto* principal = dynamic_cast<JanelaPrincipal*>(atual))
            return principal;
    return nullptr;
}

TelaCapitulo::TelaCapitulo(const QString& nome, const QString& legenda, QWidget* parent)
    : QWidget(parent), MaquinaModos(this, legenda), m_tipos(kTiposPadrao)
{
    setObjectName(nome);
    setWindowTitle(legenda);
    // Screen layouts are drawn in twips for 8-point text.
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    m_barra = CriaBarraRegistro(this, QStringLiteral("ToolbarZEV"));
    LigaBarra(m_barra);
    for (int indice : {BotaoNovo, BotaoSalvar, BotaoExcluir, BotaoCancelar})
        connect(botao(indice), &QAction::triggered, this, [this, indice] { ToolbarZEV_ButtonClick(indice); });
    m_barra->setGeometry(0, 0, px(m_largura), m_barra->sizeHint().height());
    resize(px(m_largura), px(m_altura));
    DefineEstado(EstadoBarra::Navegacao);
}

void TelaCapitulo::DefineDicasBarra(const QString& novo, const QString& salvar, const QString& excluir,
                                    const QString& cancelar)
{
    botao(BotaoNovo)->setToolTip(novo);
    botao(BotaoSalvar)->setToolTip(salvar);
    botao(BotaoExcluir)->setToolTip(excluir);
    botao(BotaoCancelar)->setToolTip(cancelar);
}

void TelaCapitulo::Carrega()
{
    if (m_carregada)
        return;
    m_carregada = true;
    {
        const auto mostrando = MostraRegistro();
        MontaTela();
    }
    estadoConformeRegistros();
}

void TelaCapitulo::LigaListaRegistros(GradeLista* lista, bool& ocupado, const std::function<void()>& mostra)
{
    connect(lista, &GradeLista::RegistroMovido, this, [this, lista, &ocupado, mostra](int motivo) {
        if (motivo != GradeLista::adRsnMove || ocupado)
            return;
        const QScopedValueRollback<bool> mostrando(ocupado, true);
        const auto registro = MostraRegistro();
        OperacaoForm = 0;
        mostra();
        blnAlteraCampo = false;
        DefineEstado(lista->vazia() ? EstadoBarra::Vazio : EstadoBarra::Navegacao);
    });
}

void TelaCapitulo::DefineListaRegistros(GradeLista* lista, const QString& ausente)
{
    m_listasRegistros << lista;
    if (!ausente.isEmpty())
        m_textoAusente = ausente;
    lista->defineConferencia([this, lista](int linha) { return confereLinha(lista, linha); });
}

void TelaCapitulo::DefineListaRegistros(const ListaRegistros& dada, const QString& ausente)
{
    ListaRegistros lista = dada;
    // A drop-down list of one key column holds each record's key as its item's data.
    auto* itens = qobject_cast<UCComboBox*>(lista.controle);
    if (!lista.daLinha && itens != nullptr && lista.chave.size() == 1)
        lista.daLinha = [itens](int indice) -> std::optional<QVariantList> {
            if (indice < 0 || indice >= itens->ListCount())
                return std::nullopt;
            return QVariantList{itens->ItemData(indice)};
        };
    const auto indice = m_listasProprias.size();
    m_listasProprias << lista;
    if (!ausente.isEmpty())
        m_textoAusente = ausente;
    const auto confere = [this, indice](int linha) { return confereLinhaPropria(m_listasProprias.at(indice), linha); };
    if (auto* grade = qobject_cast<GradeMatriz*>(lista.controle))
        grade->defineConferencia(confere);
    else if (auto* combo = qobject_cast<UCComboBox*>(lista.controle))
        combo->defineConferencia(confere);
}

std::optional<int> TelaCapitulo::confereLinhaPropria(const ListaRegistros& lista, int linha)
{
    // A new record typed while its chooser names nothing takes the pick as its own: no record is left.
    if (const auto* itens = qobject_cast<const UCComboBox*>(lista.controle);
        itens != nullptr && itens->ListIndex() < 0 && OperacaoForm == 1)
        return linha;
    const std::optional<QVariantList> registro = lista.daLinha ? lista.daLinha(linha) : std::nullopt;
    if (registro) {
        bool listado = true;
        QSqlError erro;
        // A list that cannot be read says so; the row is then left to the screen's own read.
        if (!registroListado(lista, *registro, listado, erro))
            MostraErro(erro);
        if (!listado) {
            RegistroPedidoAusente();
            return std::nullopt;
        }
    }
    return MudaRegistro(linha, [&lista, registro, linha]() -> std::optional<int> {
        if (!registro)
            return linha;
        return LinhaDoRegistro(lista, *registro, linha);
    });
}

std::optional<int> TelaCapitulo::confereLinha(GradeLista* lista, int linha)
{
    bool listado = true;
    // A list that cannot be read says so; the row is then left to the screen's own read.
    if (!lista->aindaListado(linha, listado))
        MostraErro(lista->ultimoErro());
    if (!listado) {
        RegistroPedidoAusente();
        return std::nullopt;
    }
    // The screen's own move (to a stored record it offered and the user took, to the user's row once asked) leaves
    // what was typed to the screen.
    if (lista->movePorCodigo())
        return linha;
    return MudaRegistro(linha, AchaNaLista(lista, linha));
}

bool TelaCapitulo::MostraPeloClique(GradeLista* lista)
{
    // A click on an empty list shows no record: what is typed stays, unasked.
    if (lista->vazia())
        return true;
    const std::optional<int> destino = MostraPeloClique(lista->linhaAtual(), AchaNaLista(lista, lista->linhaAtual()));
    if (!destino)
        return false;
    if (*destino != lista->linhaAtual())
        lista->moveTo(*destino);
    return true;
}

MaquinaModos::Alteracoes TelaCapitulo::DeixaRegistro()
{
    // Changes worth no question (nothing of a record typed) go unasked, as on closing.
    if (temAlteracoes() && !PodePerguntarGravacao())
        return Alteracoes::Descartadas;
    return MaquinaModos::DeixaRegistro();
}

void TelaCapitulo::RegistroPedidoAusente()
{
    // What is typed on the record shown, still stored, stays to be saved or undone: the pick only is refused.
    if (temAlteracoes()) {
        MostraAviso(m_textoAusente, vbExclamation);
        return;
    }
    RegistroAusente();
}

void TelaCapitulo::AoPreencher()
{
    // The fields the frame watches, those with a rule of figures among them; the numeric boxes and the grids start
    // afresh on their own as they are given a text or an array.
    for (auto it = m_textos.cbegin(); it != m_textos.cend(); ++it)
        if (const auto* caixa = qobject_cast<const QLineEdit*>(it.key()))
            RecomecaFigura(caixa);
}

bool TelaCapitulo::ConfereRegistroMostrado()
{
    for (GradeLista* lista : std::as_const(m_listasRegistros)) {
        if (!lista->temRegistroAtual())
            continue;
        bool listado = true;
        if (!lista->aindaListado(lista->linhaAtual(), listado)) {
            MostraErro(lista->ultimoErro());
            return false;
        }
        if (!listado) {
            RegistroAusente();
            return false;
        }
    }
    for (const ListaRegistros& lista : std::as_const(m_listasProprias)) {
        const std::optional<QVariantList> registro = lista.mostrado ? lista.mostrado() : std::nullopt;
        if (!registro)
            continue;
        bool listado = true;
        QSqlError erro;
        if (!registroListado(lista, *registro, listado, erro)) {
            MostraErro(erro);
            return false;
        }
        if (!listado) {
            RegistroAusente();
            return false;
        }
    }
    return true;
}

void TelaCapitulo::RegistroAusente()
{
    // A list read again that still lists what the screen's read does not find shows nothing of it, and is told once.
    if (m_recarregandoAusente) {
        const auto mostrando = MostraRegistro();
        LimpaCampos();
        return;
    }
    const QScopedValueRollback<bool> recarregando(m_recarregandoAusente, true);
    MostraAviso(m_textoAusente, vbExclamation);
    for (GradeLista* lista : std::as_const(m_listasRegistros))
        if (!lista->reconsulta())
            MostraErro(lista->ultimoErro());
    for (const ListaRegistros& lista : std::as_const(m_listasProprias))
        if (lista.reconsulta)
            lista.reconsulta();
    RecarregaAposExcluir();
    estadoConformeRegistros();
}

void TelaCapitulo::PosicionaBarra(int left, int top, int largura, int altura, bool cresceParaCima)
{
    const QSize dica = m_barra->sizeHint();
    const int l = std::max(px(largura), dica.width());
    const int a = std::max(px(altura), dica.height());
    m_barra->setGeometry(px(left + largura) - l, cresceParaCima ? px(top + altura) - a : px(top), l, a);
}

TelaCapitulo* TelaCapitulo::TelaDaAba() const
{
    for (QWidget* pai = parentWidget(); pai != nullptr; pai = pai->parentWidget())
        if (auto* tela = qobject_cast<TelaCapitulo*>(pai))
            return tela;
    return nullptr;
}

void TelaCapitulo::TeclaEsc()
{
    // A frame placed on another screen (one of its tabs) leaves Esc to that screen.
    if (TelaCapitulo* tela = TelaDaAba()) {
        tela->Esc();
        return;
    }
    ToolbarZEV_ButtonClick(BotaoCancelar);
}

void TelaCapitulo::Esc()
{
    const teclado::FocoMantido foco(this);
    for (const Suspensa& suspensa : std::as_const(m_suspensas))
        if (suspensa.controle && suspensa.controle->isVisible()) {
            suspensa.fecha();
            return;
        }
    MostraArmazenado([this] { TeclaEsc(); });
}

void TelaCapitulo::DefineSuspensa(QWidget* suspensa, std::function<void()> fecha)
{
    m_suspensas.append({suspensa, std::move(fecha)});
}

bool TelaCapitulo::TeclaNumCampo() const
{
    const QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr || foco == this || !isAncestorOf(foco))
        return false;
    for (const QWidget* w = foco; w != this; w = w->parentWidget())
        if (qobject_cast<const QToolBar*>(w) != nullptr)
            return false;
    return true;
}

bool TelaCapitulo::CriticaGravacao()
{
    for (const RegraCritica& regra : std::as_const(m_regras)) {
        QWidget* campo = findChild<QWidget*>(regra.campo);
        Q_ASSERT_X(campo != nullptr, "TelaCapitulo", "a save-check rule names a control of the screen");
        if (campo == nullptr)
            continue;
        const bool falhou =
            regra.verificacao == RegraCritica::Especial ? RegraEspecialFalha(regra) : RegraFalha(regra, campo);
        if (falhou) {
            MostraFalha(FalhaDaRegra(regra));
            return false;
        }
    }
    return true;
}

QWidget* TelaCapitulo::controleAtivo() const
{
    QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr || !isAncestorOf(foco))
        return nullptr;
    // A control made of inner widgets (a combo's edit field, a numeric box's text field) counts as one.
    QWidget* controle = foco;
    for (QWidget* pai = controle->parentWidget(); pai != nullptr && pai != this; pai = controle->parentWidget()) {
        const bool composto = pai->focusProxy() == controle || controle->focusProxy() == pai ||
                              pai->inherits("QComboBox") || pai->inherits("QAbstractSpinBox");
        if (!composto)
            break;
        controle = pai;
    }
    return controle;
}

void TelaCapitulo::SetaTooBox(QWidget* controle)
{
    if (preenchendo())
        return;
    QWidget* alterado = controle != nullptr ? controle : controleAtivo();
    if (alterado == nullptr || m_barra->isAncestorOf(alterado))
        return;
    if (ColagemEmCurso::adia([tela = QPointer<TelaCapitulo>(this), campo = QPointer<QWidget>(alterado)] {
            if (tela && campo)
                tela->SetaTooBox(campo);
        }))
        return;
    ControleAlterado(alterado);
    const bool monitorado = std::any_of(m_tipos.cbegin(), m_tipos.cend(), [alterado](const QString& tipo) {
        return alterado->inherits(qPrintable(tipo));
    });
    if (!monitorado)
        return;
    habilitaAlteracao();
}

void TelaCapitulo::MonitoraCampo(QWidget* campo, const RegraDigitacao& regra)
{
    // Keys go to the widget that takes the control's focus (the inner list of a data-bound combo box, the
    // inner field of a numeric box); a list that opens from a combo box keeps its own keys.
    for (QWidget* parte = campo; parte != nullptr; parte = parte->focusProxy())
        parte->installEventFilter(this);
    const auto edicao = [this, campo] { SetaTooBox(campo); };

    // A choice of the user, not a change made by code while the screen shows stored data.
    if (auto* uc = qobject_cast<UCComboBox*>(campo))
        connect(uc, &UCComboBox::Escolha, this, edicao);
    else if (auto* combo = qobject_cast<QComboBox*>(campo))
        connect(combo, &QComboBox::activated, this, edicao);
    if (auto* botaoCampo = qobject_cast<QAbstractButton*>(campo))
        connect(botaoCampo, &QAbstractButton::clicked, this, edicao);
    if (auto* numero = qobject_cast<ValorMonetario*>(campo))
        connect(numero, &ValorMonetario::Editado, this, edicao);
    // A document records an undo step for every edit of the user and none for a text set by code.
    if (auto* linhas = qobject_cast<QPlainTextEdit*>(campo))
        connect(linhas->document(), &QTextDocument::undoCommandAdded, this, edicao);
    if (auto* linhas = qobject_cast<QTextEdit*>(campo))
        connect(linhas->document(), &QTextDocument::undoCommandAdded, this, edicao);

    auto* caixa = qobject_cast<QLineEdit*>(campo);
    Q_ASSERT_X(caixa != nullptr || (regra.caixa == RegraDigitacao::Livre && regra.aceitos.isEmpty()), "TelaCapitulo",
               "a typing rule belongs to a one-line text field");
    if (caixa == nullptr)
        return;
    // Looked up only from the field's own events and signals, so an entry outlives nothing it could mislead.
    m_textos.insert(caixa, {regra, caixa->text()});
    GuardaRegra(caixa, regra);
    if (auto* mascara = qobject_cast<CampoMascara*>(caixa)) {
        connect(mascara, &CampoMascara::Editado, this, edicao);
        return;
    }
    connect(caixa, &QLineEdit::textChanged, this, [this, caixa] { m_textos[caixa].anterior = caixa->text(); });
    connect(caixa, &QLineEdit::textEdited, this, [this, caixa] { textoEditado(caixa); });
    // The caret and the selection as they stand before the next edit (the field reports them after its text).
    const auto guardaSelecao = [this, caixa] {
        m_textos[caixa].selecao = {caixa->hasSelectedText() ? caixa->selectionStart() : caixa->cursorPosition(),
                                   static_cast<int>(caixa->selectedText().size())};
    };
    connect(caixa, &QLineEdit::selectionChanged, this, guardaSelecao);
    connect(caixa, &QLineEdit::cursorPositionChanged, this, guardaSelecao);
}

const RegraDigitacao* TelaCapitulo::RegraDoCampo(const QWidget* campo) const
{
    const auto texto = m_textos.constFind(campo);
    return texto == m_textos.cend() ? nullptr : &texto->regra;
}

void TelaCapitulo::textoEditado(QLineEdit* caixa)
{
    // A paste's own edits: the paste marks the screen once it is done.
    if (ColandoNaCaixa(caixa))
        return;
    // The line edit reports the user's edit before its text change, and its caret and selection after it.
    const CampoTexto campo = m_textos.value(caixa);
    const QString entrou = TextoQueEntrou(campo.anterior, caixa->text(), campo.selecao).texto;
    // What no key typed (a paste with the mouse or the context menu, a drop, an undo) into a field of figures, however
    // little of the text it changed, and what came into another field as no key types it there (entrouSemTecla) or cut
    // to the field's length (more than a key types, the start of a longer text pasted): it took the place of the
    // selection the field had, and is pasted there under the field's rule.
    const bool semTecla = campo.regra.figura ? !m_teclaNaFigura
                                             : campo.regra.entrouSemTecla(entrou) ||
                                                   (entrou.size() > 1 && ColadoInteiro(caixa, entrou).has_value());
    if (!entrou.isEmpty() && semTecla) {
        if (ColaEdicaoSemTecla(caixa, campo.regra, campo.anterior, campo.selecao))
            SetaTooBox(caixa);
        return;
    }
    if (caixa->text() != campo.anterior)
        SetaTooBox(caixa);
}

void TelaCapitulo::EscDaTela(const QList<QWidget*>& controles)
{
    for (QWidget* controle : controles) {
        QList<QWidget*> partes = controle->findChildren<QWidget*>();
        partes.prepend(controle);
        for (QWidget* parte : std::as_const(partes))
            if (parte->window() == controle->window()) {
                parte->setProperty(kEscDaTela, true);
                parte->installEventFilter(this);
            }
    }
}

void TelaCapitulo::AoSairDoCampo(QLineEdit* caixa, std::function<void()> passo)
{
    // A field MonitoraCampo wired has the screen filtering its events already.
    if (!m_textos.contains(caixa))
        caixa->installEventFilter(this);
    m_aoSair.insert(caixa, std::move(passo));
}

bool TelaCapitulo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && EntraOuSai(static_cast<QFocusEvent*>(evento)))
        if (const auto passo = m_aoSair.constFind(objeto); passo != m_aoSair.cend())
            (*passo)();
    // On a control whose Esc is the screen's, every other key is the control's own.
    if (evento->type() == QEvent::KeyPress && objeto->property(kEscDaTela).toBool()) {
        if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Escape)
            return QWidget::eventFilter(objeto, evento);
        Esc();
        return true;
    }
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() && !m_reenviando &&
        teclaNoCampo(static_cast<QWidget*>(objeto), static_cast<QKeyEvent*>(evento)))
        return true;
    return QWidget::eventFilter(objeto, evento);
}

bool TelaCapitulo::teclaNoCampo(QWidget* campo, QKeyEvent* tecla)
{
    const auto texto = m_textos.constFind(campo);
    const RegraDigitacao* regra = texto == m_textos.cend() ? nullptr : &texto->regra;
    auto* caixa = qobject_cast<QLineEdit*>(campo);
    // Pasted with the keyboard, the text takes the field's rule before the field cuts it to its length.
    if (regra != nullptr && !qobject_cast<CampoMascara*>(campo) && !caixa->isReadOnly() &&
        tecla->matches(QKeySequence::Paste)) {
        if (ColaNaCaixa(caixa, *regra, QApplication::clipboard()->text(),
                        caixa->hasSelectedText() ? caixa->selectionStart() : caixa->cursorPosition(),
                        static_cast<int>(caixa->selectedText().size())))
            SetaTooBox(caixa);
        return true;
    }
    // A figure's key the field refuses (a second comma, a decimal past the field's, the comma where it takes none and
    // the digits after it) is told at the field and changes nothing: it marks nothing changed either.
    if (regra != nullptr && RecusaNaFigura(caixa, *regra, tecla))
        return true;
    if (teclado::CodigoTecla(tecla) == teclado::vbKeyDelete) {
        if (regra == nullptr || regra->deleteMarca)
            SetaTooBox();
        return false;
    }
    const int caractere = teclado::CodigoCaractere(tecla);
    if (caractere == 0)
        return false;
    if (caractere == teclado::vbKeyReturn && !multilinha(campo) && !campo->inherits("QAbstractButton")) {
        teclado::EnviaTab(campo);
        return true;
    }
    // Esc types nothing: it is the screen's, and marks nothing changed where the screen gives it no command. A field
    // that moves on from the keys it refuses moves on from it too.
    if (caractere == teclado::vbKeyEscape) {
        if (regra != nullptr && !regra->aceita(QChar(caractere)) && regra->recusadaAvanca)
            teclado::EnviaTab(campo);
        Esc();
        return true;
    }
    // The numeric box refuses such a key itself, after the screen's handlers have heard it.
    if (const auto* numero = qobject_cast<const ValorMonetario*>(campo->parentWidget());
        numero != nullptr && numero->txtValorMonetario() == campo && numero->TeclaRecusada(tecla))
        return false;
    SetaTooBox();
    bool tratada = false;
    if (regra != nullptr && caractere != teclado::vbKeyBack) {
        if (!regra->aceita(QChar(caractere))) {
            tratada = true;
            RecusaTecla(caixa, *regra, QChar(caractere));
        } else {
            const QString convertido = regra->aplica(tecla->text());
            if (convertido != tecla->text()) {
                // The field gets the character in the rule's case, as if it had been typed so.
                QKeyEvent outra(QEvent::KeyPress, 0, tecla->modifiers(), convertido);
                const QScopedValueRollback<bool> reenviando(m_reenviando, true);
                QCoreApplication::sendEvent(campo, &outra);
                tratada = true;
            }
        }
    }
    if (!tratada && regra != nullptr && regra->figura && !caixa->isReadOnly()) {
        // The field handles the key it takes now, so that its edit is known for typing: only an edit that comes
        // without a key is read as a pasted figure, however few characters it changes.
        const QScopedValueRollback<bool> naTecla(m_teclaNaFigura, true);
        static_cast<QObject*>(caixa)->event(tecla);
        return true;
    }
    return tratada;
}

bool TelaCapitulo::AbaHabilitada(const QString& controle, int aba) const
{
    const auto* abas = findChild<AbasTela*>(controle);
    return abas != nullptr && abas->abaHabilitada(aba);
}

void TelaCapitulo::SelecionaAba(const QString& controle, int aba)
{
    if (auto* abas = findChild<AbasTela*>(controle))
        abas->setTab(aba);
}

void TelaCapitulo::DefineTamanhoTwips(int altura, int largura)
{
    m_altura = altura;
    m_largura = largura;
    posicionaNaArea();
}

void TelaCapitulo::posicionaNaArea()
{
    // Top left of the work area, fixed single border: the screen keeps its size.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub == nullptr) {
        resize(px(m_largura), px(m_altura));
        // A frame placed on a page that is not shown yet gets no resize event until it is: its tool bar takes
        // the new width now.
        m_barra->setGeometry(0, 0, px(m_largura), m_barra->sizeHint().height());
        return;
    }
    const Qt::WindowFlags bordaFixa = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (sub->windowFlags() != bordaFixa)
        sub->setWindowFlags(bordaFixa);
    sub->setFixedSize(px(m_largura), px(m_altura));
    // A click on what takes no focus (the tool bar, a label, a frame) leaves the focus in the field that has it, as
    // on a dialog: the window around the screen taking it would be a leaving of the field, its check run and the
    // command clicked run after it.
    sub->setFocusPolicy(Qt::NoFocus);
    // The top left of what the work area shows: a scroll left by a taller screen before would open this one
    // lower, with blank space above it.
    if (QMdiArea* area = sub->mdiArea()) {
        // The work area holds one chapter screen at a time: its going round its windows with Ctrl+Tab, which it takes
        // from every control of the program, would leave the screen's tabs without it.
        qApp->removeEventFilter(area);
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }
    sub->move(0, 0);
}

bool TelaCapitulo::event(QEvent* evento)
{
    if (evento->type() == QEvent::ParentChange)
        posicionaNaArea();
    // Closed with a cell's edit open, whatever way and whatever its own closing asks, the screen writes the edit first
    // as Save does, so that the question on closing sees it among the changes: a check that refuses the edit keeps the
    // screen open.
    if (evento->type() == QEvent::Close && !EscreveCelulasAbertas()) {
        evento->ignore();
        return true;
    }
    return QWidget::event(evento);
}

void TelaCapitulo::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The work area places a window it takes where it overlaps least, which puts a screen wider than the area (a
    // chapter tree widened) against the area's right, cut at its left: once there, it stands at the top left.
    if (!m_ligada && qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr)
        posicionaNaArea();
    mostraErroPendente([this] {
        Carrega();
        ligaAreaMdi();
    });
}

void TelaCapitulo::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    m_barra->setGeometry(0, 0, width(), m_barra->sizeHint().height());
}

void TelaCapitulo::ligaAreaMdi()
{
    if (m_ligada)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* areaMdi = sub ? sub->mdiArea() : nullptr;
    if (areaMdi == nullptr)
        return;
    m_ligada = true;
    connect(areaMdi, &QMdiArea::subWindowActivated, this, &TelaCapitulo::subJanelaAtivada);
    if (areaMdi->activeSubWindow() == sub)
        subJanelaAtivada(sub);
}

void TelaCapitulo::subJanelaAtivada(QMdiSubWindow* janela)
{
    // The work area reports no active window while a dialog has the focus; coming back from it is not
    // an activation, so only a change from another chapter window (or the first one) counts.
    if (janela == nullptr)
        return;
    if (janela != parentWidget()) {
        m_ativa = false;
        return;
    }
    if (m_ativa)
        return;
    m_ativa = true;
    Form_Activate();
}

bool TelaCapitulo::focusNextPrevChild(bool adiante)
{
    // A screen may hand the focus given to it to one of its fields (its focus proxy): Tab goes from control to
    // control without stopping at the screen itself, which would send the focus back to that field from the last
    // control instead of on to the first.
    QWidget* origem = QApplication::focusWidget();
    QWidget* proxy = focusProxy();
    if (proxy != nullptr)
        setFocusProxy(nullptr);
    const bool movido = QWidget::focusNextPrevChild(adiante);
    if (proxy != nullptr)
        setFocusProxy(proxy);
    // The control left may turn off, as it is left, the one Tab went to (a stock left empty turns the adjustment's
    // signs off): the focus goes on from the control left rather than nowhere.
    if (movido && origem != nullptr && isAncestorOf(origem) && QApplication::focusWidget() == nullptr &&
        window()->isActiveWindow())
        teclado::EnviaTab(origem, adiante);
    return movido;
}

void TelaCapitulo::keyPressEvent(QKeyEvent* evento)
{
    // Esc from a control that no field handling took.
    if (evento->key() == Qt::Key_Escape) {
        Esc();
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TelaCapitulo::closeEvent(QCloseEvent* evento)
{
    if (DeixaRegistro() != Alteracoes::Mantidas)
        evento->accept();
    else
        evento->ignore();
}

} // namespace zev
