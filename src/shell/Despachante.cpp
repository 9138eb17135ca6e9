/*
 * Turns a chapter key from the tree into an open screen, driven by one constant table whose rows
 * name the screen, the control to focus, the tab and the moments at which pending events run.
 * AbreTelaDoNo finds the row, gets the form name from TelaDoNo, reuses the window whose content
 * has that object name or has RegistroTelas build one, then selects the tab, shows, activates and
 * focuses, in that order. The object name is thus the link between table, registry and open
 * windows. A form without a usable factory gets a TelaProvisoria, so each key in the table opens
 * something.
 */
#include "shell/Despachante.h"

#include "shell/ArvoreCapitulos.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QToolBar>

namespace zev {

namespace {

// The four moments are separate bits, 1 | 2 | 4 | 8 = 15, so a row with this value lets events run
// at each stop of AbreTelaDoNo.
constexpr int kTodos = AntesDeMostrar | AposMostrar | AposFoco | AposAba;

// clang-format off
const LinhaDespacho kDespacho[] = {
    {"C1.0.1", "", nullptr, nullptr, 0, false, 0, false},
    {"C1.0.1.1", "", nullptr, nullptr, 0, false, 0, false},
    {"C1.0.1.2", "frmComposicaoSocietaria", nullptr, nullptr, 0, false, 0, false},
    {"C1.0.1.3", "frmInfCadReprVELM", nullptr, nullptr, 0, false, 0, false},
    {"C1.0.1.3.1", "frmInfCadReprVELM", nullptr, nullptr, 0, false, 0, false},
    {"C1.0.1.3.2", "frmInfCadRespTecZEV", nullptr, nullptr, 0, false, 0, false},
    {"C1.1.1", "frmDirCaracLegal", nullptr, nullptr, 0, false, 0, true},
    {"C1.1.1.1", "frmDirCaracLegal", nullptr, nullptr, 0, false, 0, true},
    {"C1.1.1.2", "frmDirCaractOperacional", nullptr, nullptr, 0, false, 0, false},
    {"C1.1.1.3", "frmCessaoArrendamento", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1", "frmMinDadBas", "txtMIDBCadMina", nullptr, 0, false, 0, false},
    {"C1.2.1.1", "frmMinDadBas", "txtMIDBCadMina", nullptr, 0, false, 0, false},
    {"C1.2.1.2", "frmDirRegMinas", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1.3", "frmMinRecursosMinerais", nullptr, "SSTab1", 0, false, AntesDeMostrar, false},
    {"C1.2.1.3.1", "frmMinRecursosMinerais", nullptr, "SSTab1", 0, false, AntesDeMostrar, false},
    {"C1.2.1.3.2", "frmMinRecursosMinerais", nullptr, "SSTab1", 1, true, AntesDeMostrar, false},
    {"C1.2.1.3.3", "frmMinRecursosMinerais", nullptr, "SSTab1", 2, false, AntesDeMostrar, false},
    {"C1.2.1.4", "frmMinRTExecLavra", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1.5", "frmProducaoBrutaMP", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1.5.1", "frmProducaoBrutaMP", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1.5.2", "frmProducaoBrutaProjCaract", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1.5.3", "frmProducaoBrutaCFEM", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1.6", "frmMinaMercConsumidorDistribuicao", "UccmbMina", nullptr, 0, false, 0, false},
    {"C1.2.1.6.1", "frmMinaMercConsumidorDistribuicao", "UccmbMina", nullptr, 0, false, 0, false},
    {"C1.2.1.6.2", "frmMinaMercConsumidor", "cmbMina", nullptr, 0, false, 0, false},
    {"C1.2.1.7", "frmCustoLavraMina", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1.10", "frmMinMaoObra", nullptr, "SSTabMaoObra", 0, false, kTodos, false},
    {"C1.2.1.10.1", "frmMinMaoObra", nullptr, "SSTabMaoObra", 0, false, kTodos, false},
    {"C1.2.1.10.2", "frmMinMaoObra", nullptr, "SSTabMaoObra", 1, true, kTodos, false},
    {"C1.2.1.10.3", "frmMinMaoObra", nullptr, "SSTabMaoObra", 2, true, kTodos, false},
    {"C1.2.1.11", "frmMinMeioAmb", nullptr, nullptr, 0, false, 0, false},
    {"C1.2.1.12", "frmMinCusInv", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1", "frmUsinaDadosBasicos", nullptr, "SSTabCadUsinas", 0, false, 0, false},
    {"C1.3.1.1", "frmUsinaDadosBasicos", nullptr, "SSTabCadUsinas", 0, false, 0, false},
    {"C1.3.1.1.1", "frmUsinaDadosBasicos", nullptr, "SSTabCadUsinas", 0, false, 0, false},
    {"C1.3.1.1.2", "frmUsinaDadosBasicos", nullptr, "SSTabCadUsinas", 1, true, AntesDeMostrar, false},
    {"C1.3.1.2", "frmProducaoBeneficiadaBalanco", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1.2.1", "frmProducaoBeneficiadaBalanco", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1.2.2", "frmProducaoBeneficiadaMP", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1.2.3", "frmProducaoBeneficiadaProjCaract", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1.2.4", "frmProducaoBeneficiadaCFEM", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1.3", "frmUsinaMercConsumidorDistribuicao", "UCcmbMina", nullptr, 0, false, 0, false},
    {"C1.3.1.3.1", "frmUsinaMercConsumidorDistribuicao", "UCcmbMina", nullptr, 0, false, 0, false},
    {"C1.3.1.3.2", "frmUsinaMercConsumidor", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1.4", "frmCustoTratamentoUsina", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1.7", "frmUsinaMaoDeObra", nullptr, "SSTabMaoObra", 0, false, kTodos, false},
    {"C1.3.1.7.1", "frmUsinaMaoDeObra", nullptr, "SSTabMaoObra", 0, false, kTodos, false},
    {"C1.3.1.7.2", "frmUsinaMaoDeObra", nullptr, "SSTabMaoObra", 1, true, kTodos, false},
    {"C1.3.1.7.3", "frmUsinaMaoDeObra", nullptr, "SSTabMaoObra", 2, true, kTodos, false},
    {"C1.3.1.8", "frmUsinaMeioAmbiente", nullptr, nullptr, 0, false, 0, false},
    {"C1.3.1.9", "frmUsinaCustoInvestimento", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1", "frmAguaMineralMina", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.1", "frmAguaMineralMina", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.2", "frmAguaAgrupamento", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.3", "frmAguaMineralFonte", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.4", "frmClassificacaoFonte", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.5", "frmAguaMineralRespLavra", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.6", "frmAguaMineralMovProducao", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.6.1", "frmAguaMineralMovProducao", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.6.2", "frmAguaMineralProjecaoMovProd", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.6.3", "frmAguaMovCFEM", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.7", "frmAguaMineralMercConsumidorDistribuicao", "UccmbMina", nullptr, 0, false, 0, false},
    {"C1.4.1.7.1", "frmAguaMineralMercConsumidorDistribuicao", "UccmbMina", nullptr, 0, false, 0, false},
    {"C1.4.1.7.2", "frmAguaMineralMercConsumidor", "cmbMinaAguaMineral", nullptr, 0, false, 0, false},
    {"C1.4.1.8", "frmCustoProducaoAgua", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.9", "frmAguaMineralMaqEquip", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.10", "frmAguaMineralInsumos", nullptr, nullptr, 0, false, 0, false},
    {"C1.4.1.11", "frmAguaMineralMaoObra_Acidente", nullptr, "SSTabMaoObra", 0, false, kTodos, false},
    {"C1.4.1.11.1", "frmAguaMineralMaoObra_Acidente", nullptr, "SSTabMaoObra", 0, false, kTodos, false},
    {"C1.4.1.11.2", "frmAguaMineralMaoObra_Acidente", nullptr, "SSTabMaoObra", 1, true, kTodos, false},
    {"C1.4.1.11.3", "frmAguaMineralMaoObra_Acidente", nullptr, "SSTabMaoObra", 2, true, kTodos, false},
    {"C1.4.1.12", "frmAguaMineralInvestimento", nullptr, nullptr, 0, false, 0, false},
    {"C1.5.1", "frmAgrupamentoMaqEquipamentos", nullptr, nullptr, 0, false, 0, false},
    {"C1.6.1", "frmAgrupamentoInsumos", nullptr, nullptr, 0, false, 0, false},
    {"C1.7.1", "frmBalancoHidrico", nullptr, nullptr, 0, false, 0, false},
    {"C1.8.1", "frmBalancoEnergetico", nullptr, nullptr, 0, false, 0, false},
    {"C1.9.1", "frmInfAdicionais", nullptr, nullptr, 0, false, 0, false},
};
// clang-format on

// Pending window events run where the screens expect them; the user's input waits until the dispatch ends.
void processaPendentes(const LinhaDespacho& linha, int momento)
{
    // A bit test: a row with AntesDeMostrar (1) passes at that moment but gives 1 & 8 = 0 at
    // AposAba, and a row with 0 never runs events here.
    if (linha.eventos & momento)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Scans the table from the top and returns the first exact match, so a key must stand in one row
// only. The pointer leads into the constant table: it stays valid for the whole run and nobody
// frees it. An empty key matches no row, which is how a call with no active node ends up opening
// nothing.
const LinhaDespacho* LinhaDoNo(const QString& chave)
{
    for (const LinhaDespacho& linha : kDespacho)
        if (chave == QLatin1String(linha.chave))
            return &linha;
    return nullptr;
}

QString TelaDoNo(const QString& chave, const QString& declarante)
{
    const LinhaDespacho* linha = LinhaDoNo(chave);
    if (linha == nullptr)
        return QString();
    // The first character is read without a null test, so a row that leaves the choice to the
    // declarant holds "" and not nullptr.
    if (*linha->tela != '\0')
        return QString::fromLatin1(linha->tela);
    return DeclaranteEmpresa(declarante) ? QStringLiteral("frmInfCadCadPessJur")
                                         : QStringLiteral("frmInfCadCadPessFis");
}

// Never returns null: a name not registered, an empty factory and a factory that yields null all
// fall through to the placeholder. The new screen has no owner yet; the caller must give it one,
// as AbreTelaDoNo does through addSubWindow.
TelaCapitulo* RegistroTelas::cria(const QString& nomeTela, const QString& chave) const
{
    const auto fabrica = m_fabricas.constFind(nomeTela);
    // The second test asks whether the std::function holds a target; calling an empty one would
    // throw.
    if (fabrica != m_fabricas.cend() && *fabrica) {
        TelaCapitulo* tela = (*fabrica)();
        if (tela != nullptr) {
            // AbreTelaDoNo recognises an open screen by this name. A name the screen gave itself
            // is kept, so it has to equal the registered one for the window to be found again.
            if (tela->objectName().isEmpty())
                tela->setObjectName(nomeTela);
            return tela;
        }
    }
    return new TelaProvisoria(nomeTela, chave);
}

QString AvisoIndisponivel()
{
    return QStringLiteral("Esta tela ainda não está disponível nesta versão.");
}

// The title is the node's caption from the chapter table, or the bare key when the table has no
// such node.
TelaProvisoria::TelaProvisoria(const QString& nomeTela, const QString& chave)
    : TelaCapitulo(nomeTela, NoDaTabela(chave) ? QString::fromUtf8(NoDaTabela(chave)->legenda) : chave)
{
    ToolbarZEV()->hide();
    auto* aviso = new QLabel(this);
    aviso->setObjectName(QStringLiteral("lblCapitulo"));
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setWordWrap(true);
    // The four values go in through a single arg call, so a percent sign followed by a digit
    // inside a caption is not taken for another placeholder.
    aviso->setText(
        QStringLiteral("%1\n\nCapítulo %2 (%3)\n\n%4").arg(windowTitle(), chave, nomeTela, AvisoIndisponivel()));
    aviso->setGeometry(rect().adjusted(20, 20, -20, -20));
}

namespace {

// Sends the window a pointer move just ahead of each mouse press, so that its title bar knows
// which button lies under the pointer.
class CliqueNoTitulo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress) {
            const auto* clique = static_cast<QMouseEvent*>(evento);
            // The move carries the press's position but no button, so the window reads it as
            // hovering and not as a drag.
            QMouseEvent movimento(QEvent::MouseMove, clique->position(), clique->scenePosition(),
                                  clique->globalPosition(), Qt::NoButton, Qt::NoButton, clique->modifiers());
            // Sent and not posted: it must be handled before the press itself goes on. It passes
            // through this filter again, but as a move it does not trigger another one.
            QCoreApplication::sendEvent(alvo, &movimento);
        }
        // The press is not consumed; the window still has to act on it.
        return false;
    }
};

} // namespace

// Call it once per window, since each call installs one more filter. The window is the filter's
// parent, so both are destroyed together.
void SegueCliqueNoTitulo(QMdiSubWindow& janela)
{
    janela.installEventFilter(new CliqueNoTitulo(&janela));
    // A click on its title bar or frame is a click on nothing (FocoCampo.h): the focus stays in the screen's field,
    // which the window would otherwise take and hand back as an entry.
    janela.setFocusPolicy(Qt::NoFocus);
}

TelaCapitulo* AbreTelaDoNo(QMdiArea& area, const RegistroTelas& registro, const QString& chave,
                           const QString& declarante)
{
    const LinhaDespacho* linha = LinhaDoNo(chave);
    if (linha == nullptr)
        return nullptr;
    const QString nomeTela = TelaDoNo(chave, declarante);
    // Runs before the search below, so the search sees the windows as those events leave them.
    processaPendentes(*linha, AntesDeMostrar);

    QMdiSubWindow* janela = nullptr;
    for (QMdiSubWindow* sub : area.subWindowList())
        if (sub->widget() && sub->widget()->objectName() == nomeTela)
            janela = sub;
    if (janela == nullptr) {
        janela = area.addSubWindow(registro.cria(nomeTela, chave));
        SegueCliqueNoTitulo(*janela);
    }
    auto* tela = qobject_cast<TelaCapitulo*>(janela->widget());
    // The node's tab is chosen before the screen shows and is activated: the screen is first drawn on it, and its
    // activation (a tab's tip) is that tab's.
    if (linha->controleAba != nullptr && tela != nullptr) {
        const QString controle = QString::fromLatin1(linha->controleAba);
        int aba = linha->aba;
        // For C1.2.1.10.2 the row asks for tab 1; if SSTabMaoObra has it disabled, tab 0 is
        // selected instead.
        if (linha->abaSeHabilitada && !tela->AbaHabilitada(controle, aba))
            aba = 0;
        // Tab 0 is selected explicitly too: a reused window left on another tab goes back to the
        // first when its node asks for it.
        tela->SelecionaAba(controle, aba);
    }
    processaPendentes(*linha, AposAba);
    janela->show();
    area.setActiveSubWindow(janela);
    processaPendentes(*linha, AposMostrar);

    // Must follow show(), because isVisible() is false for a field whose window is still hidden. A
    // field that is missing, hidden or disabled leaves the focus to the screen itself.
    QWidget* alvo = linha->foco ? janela->widget()->findChild<QWidget*>(QString::fromLatin1(linha->foco)) : nullptr;
    if (alvo != nullptr && alvo->isVisible() && alvo->isEnabled())
        alvo->setFocus(Qt::OtherFocusReason);
    else
        janela->widget()->setFocus(Qt::OtherFocusReason);
    processaPendentes(*linha, AposFoco);

    // Set only in the rows C1.1.1 and C1.1.1.1. The size is applied last and on each opening, also
    // when the window was already there.
    if (linha->caracterizacaoLegal && tela != nullptr)
        tela->DefineTamanhoTwips(7365, 9585);
    return tela;
}

} // namespace zev
