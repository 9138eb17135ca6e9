#include "mining/recursos/frmMinRecursosMinerais.h"

#include "controls/AbasTela.h"
#include "controls/DialogoDica.h"
#include "controls/Teclado.h"
#include "core/EstadoGlobal.h"
#include "mining/recursos/AbaGeologia.h"
#include "mining/recursos/AbaPesquisa.h"
#include "mining/recursos/AbaReservas.h"
#include "mining/recursos/GeologiaMina.h"
#include "platform/Mensagens.h"

#include <QCloseEvent>
#include <QTabBar>
#include <QToolBar>

#include <utility>

namespace zev {

using namespace platform;

namespace {

const QString kLegenda = QStringLiteral("Recursos Minerais");

// The chapter-tree node of each tab.
const QString kNos[] = {QStringLiteral("C1.2.1.3.1"), QStringLiteral("C1.2.1.3.2"), QStringLiteral("C1.2.1.3.3")};

// The place of the geology and reserves pages on their tabs, in twips.
constexpr int kGeologiaLeft = 90;
constexpr int kGeologiaTop = 420;
constexpr int kGeologiaLargura = 9240;
constexpr int kGeologiaAltura = 5820;

} // namespace

frmMinRecursosMinerais::frmMinRecursosMinerais(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmMinRecursosMinerais"), kLegenda, parent), m_chave(g.chaveRelatorio()),
      m_layout(this)
{
    // Each tab has its tool bar; the window's own has nothing to do.
    ToolbarZEV()->hide();
    m_layout.cria(ItemLayout{QStringLiteral("SSTab1"), TipoControle::Abas,
                             QStringLiteral(" Minério/Geologia|Correlação Minério - Substância(s) / Reservas Minerais "
                                            "(Final Ano-Base)|Pesquisa Mineral ( no Ano-Base )"),
                             60, 60, 9390, 6420});

    AbasTela* abas = SSTab1();
    // The three captions together are wider than the screen: they wrap within equal tabs, and each tab keeps
    // its whole caption as its tip.
    abas->barra()->setUsesScrollButtons(false);
    abas->barra()->setElideMode(Qt::ElideNone);
    abas->barra()->setExpanding(true);
    for (int i = 0; i < abas->quantidadeAbas(); ++i)
        abas->barra()->setTabToolTip(i, abas->legenda(i));
    // The screen's own tab is the reserves tab; the chapter dispatcher chooses the node's tab before it shows.
    abas->setTab(AbaReservas);
    connect(abas, &AbasTela::Click, this, &frmMinRecursosMinerais::SSTab1_Click);
    connect(abas, &AbasTela::TeclaDigitada, this, &frmMinRecursosMinerais::SSTab1_TeclaDigitada);
    // Each tab's frame is made when its tab is first shown, and loads then: a screen opened on one tab neither
    // builds nor reads the others.
    abas->setConstrucaoPagina(AbaGeologiaMinerio, [this] { criaGeologia(); });
    abas->setConstrucaoPagina(AbaReservas, [this] { criaReservas(); });
    abas->setConstrucaoPagina(AbaPesquisa, [this] { criaPesquisa(); });

    // Until the geology tab is loaded, whether the report holds geology rows decides whether the reserves tab can
    // be chosen.
    bool temGeologia = false;
    QSqlError erro;
    if (!mineracao::TemGeologia(m_chave, temGeologia, &erro))
        MostraErro(erro);
    SSTab1()->setAbaHabilitada(AbaReservas, temGeologia);
}

TelaCapitulo* frmMinRecursosMinerais::criaAba(const QString& nome, int aba,
                                              const std::function<TelaCapitulo*(QWidget*)>& cria)
{
    ItemLayout item{nome,
                    TipoControle::Outro,
                    {},
                    kGeologiaLeft,
                    kGeologiaTop,
                    kGeologiaLargura,
                    kGeologiaAltura,
                    0,
                    QStringLiteral("SSTab1:%1").arg(aba)};
    item.fabrica = cria;
    auto* frame = static_cast<TelaCapitulo*>(m_layout.cria(item));
    frame->DefineTamanhoTwips(kGeologiaAltura, kGeologiaLargura);
    return frame;
}

void frmMinRecursosMinerais::criaGeologia()
{
    m_geologia = static_cast<AbaGeologia*>(criaAba(QStringLiteral("AbaGeologia"), AbaGeologiaMinerio,
                                                   [this](QWidget* pai) { return new AbaGeologia(m_chave, pai); }));
    connect(m_geologia, &AbaGeologia::Recarregada, this, &frmMinRecursosMinerais::geologiaRecarregada);
    // An ore added before the reserves tab is made is handed to it when it is, as a tab made at once would hold it.
    connect(m_geologia, &AbaGeologia::MinerioCadastrado, this, [this](const QString& minerio) {
        if (m_reservas != nullptr)
            m_reservas->MinerioCadastrado(minerio);
        else
            m_minerioPendente = minerio;
    });
}

void frmMinRecursosMinerais::criaReservas()
{
    m_reservas =
        static_cast<zev::AbaReservas*>(criaAba(QStringLiteral("AbaReservas"), AbaReservas,
                                               [this](QWidget* pai) { return new zev::AbaReservas(m_chave, pai); }));
    if (!m_minerioPendente.isEmpty())
        m_reservas->MinerioCadastrado(std::exchange(m_minerioPendente, QString()));
}

void frmMinRecursosMinerais::criaPesquisa()
{
    m_pesquisa =
        static_cast<zev::AbaPesquisa*>(criaAba(QStringLiteral("AbaPesquisa"), AbaPesquisa,
                                               [this](QWidget* pai) { return new zev::AbaPesquisa(m_chave, pai); }));
}

AbaGeologia* frmMinRecursosMinerais::geologia() const
{
    SSTab1()->constroiPagina(AbaGeologiaMinerio);
    return m_geologia;
}

zev::AbaReservas* frmMinRecursosMinerais::reservas() const
{
    SSTab1()->constroiPagina(AbaReservas);
    return m_reservas;
}

zev::AbaPesquisa* frmMinRecursosMinerais::pesquisa() const
{
    SSTab1()->constroiPagina(AbaPesquisa);
    return m_pesquisa;
}

AbasTela* frmMinRecursosMinerais::SSTab1() const
{
    return m_layout.controle<AbasTela>(QStringLiteral("SSTab1"));
}

void frmMinRecursosMinerais::geologiaRecarregada(bool comLinhas)
{
    // The geology's first load changes nothing stored: the reserves stay as shown.
    if (std::exchange(m_geologiaCarregada, true))
        CarregandoTabDois();
    SSTab1()->setAbaHabilitada(AbaReservas, comLinhas);
}

void frmMinRecursosMinerais::CarregandoTabDois()
{
    // A reserves tab not made yet reads the reserves when it first shows; the ore pending for it goes, as a reload
    // drops it.
    if (m_reservas != nullptr)
        m_reservas->Recarrega();
    else
        m_minerioPendente.clear();
}

void frmMinRecursosMinerais::SSTab1_Click(int)
{
    const int aba = SSTab1()->tab();
    if (aba < 0 || aba > AbaPesquisa)
        return;
    // Only highlighted in the tree: selecting the node does not open its screen again.
    if (JanelaPrincipal* principal = PrincipalDe(this))
        principal->SelecionaNo(kNos[aba]);
}

void frmMinRecursosMinerais::SSTab1_TeclaDigitada(int& codigoCaractere)
{
    if (codigoCaractere != teclado::vbKeyReturn)
        return;
    codigoCaractere = 0;
    teclado::EnviaTab(SSTab1());
}

void frmMinRecursosMinerais::Form_Activate()
{
    if (SSTab1()->tab() == AbaReservas)
        ExibeDicaReserva(this);
    else if (SSTab1()->tab() == AbaGeologiaMinerio)
        ExibeDicaGeologia(this);
}

void frmMinRecursosMinerais::TeclaEsc()
{
    // Esc shows the stored reserve again; the geology and research input stays as typed.
    if (m_reservas != nullptr)
        m_reservas->ToolbarZEV_ButtonClick(BotaoCancelar);
}

void frmMinRecursosMinerais::closeEvent(QCloseEvent* evento)
{
    // The tabs made so far (one never shown holds nothing typed), in the order the question treats them.
    QList<TelaCapitulo*> alteradas;
    for (TelaCapitulo* aba : {static_cast<TelaCapitulo*>(m_reservas), static_cast<TelaCapitulo*>(m_geologia),
                              static_cast<TelaCapitulo*>(m_pesquisa)})
        if (aba != nullptr && (aba->OperacaoForm == 1 || aba->OperacaoForm == 2) && aba->blnAlteraCampo)
            alteradas << aba;
    if (alteradas.isEmpty()) {
        evento->accept();
        return;
    }
    // One question for every tab with changes, new or changed; each tab saves through its own Save.
    switch (MsgBox(TextoMensagem(105), vbQuestion + vbYesNoCancel, kLegenda)) {
    case vbNo:
        evento->accept();
        return;
    case vbYes: {
        bool gravou = true;
        for (TelaCapitulo* aba : std::as_const(alteradas))
            gravou = aba->ToolbarZEV_ButtonClick(BotaoSalvar) && gravou;
        if (gravou)
            evento->accept();
        else
            evento->ignore();
        return;
    }
    default:
        evento->ignore();
        return;
    }
}

} // namespace zev
