#include "controls/MaquinaModos.h"

#include "controls/ColagemEmCurso.h"
#include "controls/GradeMatriz.h"
#include "controls/Icones.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraDigitacao.h"
#include "controls/Teclado.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace zev {

using namespace platform;

namespace {

int g_avisosNaFila = 0;

// One editor's telling in the queue: counted until it begins, or until it is dropped with its window unbegun.
class AvisoNaFila {
public:
    AvisoNaFila() { ++g_avisosNaFila; }
    ~AvisoNaFila() { comeca(); }
    AvisoNaFila(const AvisoNaFila&) = delete;
    AvisoNaFila& operator=(const AvisoNaFila&) = delete;
    void comeca()
    {
        if (std::exchange(m_naFila, false))
            --g_avisosNaFila;
    }

private:
    bool m_naFila = true;
};

struct BotaoBarraRegistro {
    const char* chave; // nullptr: separator
    const char* dica;
    QStyle::StandardPixmap icone;
};

const BotaoBarraRegistro kBotoes[] = {
    {"New", "Novo", QStyle::SP_FileIcon},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Save", "Salvar", QStyle::SP_DialogSaveButton},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Delete", "Excluir", QStyle::SP_TrashIcon},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Undo", "Cancelar", QStyle::SP_ArrowBack},
};

} // namespace

QToolBar* CriaBarraRegistro(QWidget* pai, const QString& nome)
{
    auto* barra = new QToolBar(pai);
    barra->setObjectName(nome);
    barra->setMovable(false);
    barra->setIconSize(QSize(16, 16));
    int indice = 0;
    for (const BotaoBarraRegistro& b : kBotoes) {
        ++indice;
        QAction* acao = b.chave == nullptr ? barra->addSeparator()
                                           : barra->addAction(IconePadrao(b.icone), QString::fromUtf8(b.dica));
        if (b.chave != nullptr) {
            acao->setToolTip(QString::fromUtf8(b.dica));
            acao->setData(QString::fromLatin1(b.chave));
        }
        acao->setObjectName(nome + u'_' + QString::number(indice));
    }
    teclado::BarraNoFimDaTabulacao(barra, pai);
    return barra;
}

QToolBar* CriaBarraRegistro(QWidget* pai, const QString& nome, int left, int top,
                            const std::function<void(int)>& comando)
{
    QToolBar* barra = CriaBarraRegistro(pai, nome);
    const QSize dica = barra->sizeHint();
    barra->setGeometry(px(left), px(top), dica.width(), std::max(px(375), dica.height()));
    for (int indice : {1, 3, 5, 7})
        QObject::connect(BotaoBarra(barra, indice), &QAction::triggered, barra, [comando, indice] { comando(indice); });
    return barra;
}

QAction* BotaoBarra(const QToolBar* barra, int indice)
{
    return barra->actions().value(indice - 1);
}

MaquinaModos::MaquinaModos(QWidget* tela, const QString& legenda) : m_tela(tela), m_legenda(legenda), m_marcas(tela) {}

void MaquinaModos::LigaBarra(QToolBar* barra)
{
    m_barra = barra;
    m_botoes = barra->actions();
}

QAction* MaquinaModos::botao(int indice) const
{
    return m_botoes.value(indice - 1);
}

void MaquinaModos::DefineEstado(EstadoBarra estado)
{
    m_estado = estado;
    if (m_botoes.size() >= BotaoCancelar) {
        const bool navegacao = estado == EstadoBarra::Navegacao;
        botao(BotaoNovo)->setEnabled(navegacao);
        botao(BotaoSalvar)->setEnabled(!navegacao);
        botao(BotaoExcluir)->setEnabled(navegacao);
        botao(BotaoCancelar)->setEnabled(estado == EstadoBarra::NovoRegistro || estado == EstadoBarra::Editado);
    }
    AjustaBotoes(estado);
}

bool MaquinaModos::ExecutaComando(int indice)
{
    // One sequence at a time: the tool bar stays disabled while a command (and its messages) runs.
    if (m_executando)
        return false;
    m_executando = true;
    // A command is no leaving of the field the user is in: where its checks and its showing put the focus (a failure's
    // field, the first field of a new record), the field left on the way is not checked, so a text it refuses is not
    // told on top of the command's own messages.
    std::optional<FocoDeRecusa> semSaida;
    if (m_tela != nullptr)
        semSaida.emplace(m_tela);
    // A button pressed from the keyboard loses the focus as the bar turns off, a list that browsing locks loses it as
    // the record shows: the focus is never left nowhere.
    const teclado::FocoMantido foco(m_tela);
    if (m_barra != nullptr)
        m_barra->setEnabled(false);
    const auto fim = qScopeGuard([this] {
        if (m_barra != nullptr)
            m_barra->setEnabled(true);
        m_executando = false;
    });
    // What a grid cell's open editor holds is part of what is saved, whether the command came from a click
    // (the tool bar takes no focus), a shortcut or code.
    // New and Undo replace what is shown: an open editor goes with it rather than being written over the figures
    // shown afterwards.
    if (indice == BotaoSalvar)
        EscreveCelulasAbertas();
    else if (m_tela != nullptr && (indice == BotaoNovo || indice == BotaoCancelar))
        for (GradeMatriz* grade : m_tela->findChildren<GradeMatriz*>())
            grade->cancelaEdicao();
    InicioComando(indice);
    switch (indice) {
    case BotaoNovo:
        return Novo();
    case BotaoSalvar:
        return Salva();
    case BotaoExcluir:
        return Exclui();
    case BotaoCancelar:
        return Desfaz();
    default:
        return true;
    }
}

void MaquinaModos::monta()
{
    const auto mostrando = MostraRegistro();
    MontaTela();
}

void MaquinaModos::limpa()
{
    const auto mostrando = MostraRegistro();
    LimpaCampos();
}

bool MaquinaModos::Novo()
{
    DefineEstado(EstadoBarra::NovoRegistro);
    OperacaoForm = 1;
    limpa();
    AposNovo();
    return true;
}

bool MaquinaModos::Salva()
{
    const int modo = OperacaoForm;
    if (modo == 1 || modo == 2) {
        if (modo == 2 && !ConfereRegistroMostrado())
            return false;
        // A new check starts from the look the controls had: what an earlier refusal marked goes.
        m_marcas.limpa();
        if (!CriticaGravacao())
            return false;
        if (!grava([this, modo] { return modo == 1 ? IncluirRegistro() : AlterarRegistro(); }))
            return false;
        if (AvisaGravacao(modo))
            MsgBox(TextoMensagem(modo == 1 ? 101 : 102), vbInformation, TituloAvisoGravacao());
        OperacaoForm = 0;
    }
    AposGravar(modo);
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
    return true;
}

bool MaquinaModos::Exclui()
{
    if (QuantidadeRegistros() == 0) {
        MsgBox(AvisoSemRegistros(), vbInformation, m_legenda);
        if (QAction* excluir = botao(BotaoExcluir))
            excluir->setEnabled(false);
        return false;
    }
    if (!ConfereRegistroMostrado())
        return false;
    if (MsgBox(PerguntaExclusao(), vbQuestion + vbYesNo, TituloPerguntaExclusao()) != vbYes)
        return false;
    if (!ConfirmaExclusao())
        return false;
    if (!grava([this] { return ExcluirRegistro(); }))
        return false;
    if (AvisaExclusao())
        MsgBox(TextoMensagem(154), vbInformation, TituloAvisoExclusao());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        AposExcluir();
        RecarregaAposExcluir();
    }
    estadoConformeRegistros();
    return true;
}

void MaquinaModos::RecarregaAposExcluir()
{
    limpa();
    OperacaoForm = 0;
    monta();
}

bool MaquinaModos::Desfaz()
{
    if (!ConfereRegistroMostrado())
        return true;
    monta();
    estadoConformeRegistros();
    return true;
}

void MaquinaModos::MostraArmazenado(const std::function<void()>& passo)
{
    const int antes = m_preenchimentos;
    {
        const QScopedValueRollback<bool> mostra(m_mostraAoPreencher, true);
        passo();
    }
    if (m_preenchimentos == antes)
        return;
    // What was typed is gone with what the step replaced: the stored record is browsed, or with nothing
    // stored a new record waits in the empty state.
    blnAlteraCampo = false;
    const bool conforme = QuantidadeRegistros() > 0 ? OperacaoForm == 0 && m_estado == EstadoBarra::Navegacao
                                                    : OperacaoForm == 1 && m_estado == EstadoBarra::Vazio;
    if (!conforme)
        estadoConformeRegistros();
}

void MaquinaModos::estadoConformeRegistros()
{
    blnAlteraCampo = false;
    if (QuantidadeRegistros() > 0) {
        OperacaoForm = 0;
        DefineEstado(EstadoBarra::Navegacao);
    } else {
        OperacaoForm = 1;
        EntraEstadoVazio();
        DefineEstado(EstadoBarra::Vazio);
    }
}

void MaquinaModos::habilitaAlteracao(bool marcaCampo)
{
    if (ColagemEmCurso::adia([this, marcaCampo] { habilitaAlteracao(marcaCampo); }))
        return;
    if (OperacaoForm != 1)
        OperacaoForm = 2;
    if (marcaCampo)
        blnAlteraCampo = true;
    DefineEstado(EstadoBarra::Editado);
}

bool MaquinaModos::EscreveCelulasAbertas()
{
    if (m_tela == nullptr)
        return true;
    // A figure being typed into a field is left as a paste of it reads it, as leaving the field leaves it.
    if (auto* caixa = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        caixa != nullptr && m_tela->isAncestorOf(caixa))
        EscreveFigura(caixa);
    for (GradeMatriz* grade : m_tela->findChildren<GradeMatriz*>())
        if (!grade->confirmaEdicao())
            return false;
    return true;
}

MaquinaModos::Alteracoes MaquinaModos::PerguntaGravacao()
{
    if (!temAlteracoes())
        return Alteracoes::Nenhuma;
    return PerguntaGravacao([this] { return ExecutaComando(BotaoSalvar); });
}

MaquinaModos::Alteracoes MaquinaModos::PerguntaGravacao(const std::function<bool()>& grava)
{
    switch (MsgBox(TextoMensagem(105), vbQuestion + vbYesNoCancel, TituloPerguntaGravacao())) {
    case vbNo:
        return Alteracoes::Descartadas;
    case vbYes:
        // Stored, or kept as they are: a refused or failed save keeps the editor as it is.
        return grava() ? Alteracoes::Gravadas : Alteracoes::Mantidas;
    default:
        return Alteracoes::Mantidas;
    }
}

std::optional<int> MaquinaModos::MostraPeloClique(int linha, const std::function<std::optional<int>()>& acha)
{
    if (OperacaoForm == 2 && temAlteracoes())
        return std::nullopt;
    return MudaRegistro(linha, acha);
}

std::optional<int> MaquinaModos::MudaRegistro(int linha, const std::function<std::optional<int>()>& acha)
{
    if (m_executando || m_preenchendo)
        return linha;
    if (!EscreveCelulasAbertas())
        return std::nullopt;
    switch (DeixaRegistro()) {
    case Alteracoes::Mantidas:
        return std::nullopt;
    case Alteracoes::Gravadas:
        return acha ? acha() : linha;
    case Alteracoes::Descartadas:
        OperacaoForm = 0;
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
        return linha;
    case Alteracoes::Nenhuma:
        break;
    }
    return linha;
}

int MaquinaModos::MostraFalha(const Falha& falha)
{
    return m_marcas.mostra(falha, m_legenda);
}

void MaquinaModos::MostraFalhas(const QList<Falha>& falhas)
{
    for (const Falha& falha : falhas)
        MostraFalha(falha);
}

bool MaquinaModos::Aceita(const std::optional<Falha>& falha)
{
    if (!falha)
        return true;
    MostraFalha(*falha);
    return false;
}

bool MaquinaModos::retemAvisos() const
{
    if (m_exibindo || m_avisosAgendados)
        return true;
    if (m_mostrado || m_tela == nullptr)
        return false;
    // A screen or a dialog is told when its showing ends, which comes after its tabs' showing; a tab's own machine
    // is not, and goes by its page being on view.
    return dynamic_cast<const MaquinaModos*>(m_tela) == this || !m_tela->isVisible();
}

MaquinaModos* MaquinaModos::editorExterno() const
{
    if (m_tela == nullptr || m_tela->isWindow())
        return nullptr;
    for (QWidget* w = m_tela->parentWidget(); w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* editor = dynamic_cast<MaquinaModos*>(w))
            return editor;
    return nullptr;
}

void MaquinaModos::MostraErro(const QSqlError& erro, const QString& titulo)
{
    // A tab's frame is built with its screen: what the screen holds back is told once for both, under its caption.
    if (MaquinaModos* externo = editorExterno(); externo != nullptr && externo->retemAvisos()) {
        externo->MostraErro(erro, titulo);
        return;
    }
    const QString t = titulo.isEmpty() ? m_legenda : titulo;
    if (retemAvisos()) {
        // Another program holding the database fails every read of the editor's load alike, its tabs' too.
        const QString comoDito = TextoErro(erro);
        if (m_errosPendentes.contains(comoDito))
            return;
        m_errosPendentes.insert(comoDito);
        m_pendentes << [erro, t] { MostraErroBanco(erro, t); };
        return;
    }
    MostraErroBanco(erro, t);
}

void MaquinaModos::MostraAviso(const QString& texto, int icone, const QString& titulo)
{
    if (MaquinaModos* externo = editorExterno(); externo != nullptr && externo->retemAvisos()) {
        externo->MostraAviso(texto, icone, titulo);
        return;
    }
    const QString t = titulo.isEmpty() ? m_legenda : titulo;
    if (retemAvisos()) {
        m_pendentes << [texto, icone, t] { MsgBox(texto, icone, t); };
        return;
    }
    MsgBox(texto, icone, t);
}

void MaquinaModos::mostraErroPendente(const std::function<void()>& exibicao)
{
    if (exibicao) {
        const QScopedValueRollback<bool> exibindo(m_exibindo, true);
        exibicao();
    }
    m_mostrado = true;
    if (m_pendentes.isEmpty() || m_avisosAgendados)
        return;
    // Told once the editor is on view: the showing under way, and what its opener does right after it, end first.
    const auto mostra = [this] {
        m_avisosAgendados = false;
        m_errosPendentes.clear();
        const auto pendentes = std::exchange(m_pendentes, {});
        for (const auto& aviso : pendentes)
            aviso();
    };
    if (m_tela == nullptr) {
        mostra();
        return;
    }
    m_avisosAgendados = true;
    QTimer::singleShot(0, m_tela, [mostra, naFila = std::make_shared<AvisoNaFila>()] {
        naFila->comeca();
        mostra();
    });
}

int MaquinaModos::AvisosNaFila()
{
    return g_avisosNaFila;
}

bool MaquinaModos::grava(const std::function<bool()>& escrita)
{
    m_erroGravacao = QSqlError();
    m_tituloErro.clear();
    if (!GravaNoBanco())
        return escrita();
    bool mostra = false;
    // The error is shown once the transaction is gone: a message box never waits on an open transaction.
    {
        Transacao transacao;
        if (!transacao.valida()) {
            m_erroGravacao = transacao.erro();
            mostra = true;
        } else if (!escrita()) {
            mostra = m_erroGravacao.isValid();
        } else if (transacao.confirma()) {
            return true;
        } else {
            m_erroGravacao = transacao.erro();
            m_tituloErro.clear();
            mostra = true;
        }
    }
    if (mostra)
        MostraErroBanco(m_erroGravacao, m_tituloErro.isEmpty() ? m_legenda : m_tituloErro);
    return false;
}

} // namespace zev
