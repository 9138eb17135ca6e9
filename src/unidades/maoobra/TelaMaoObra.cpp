/*
 * Drives one labour screen for whatever kind of unit the profile describes, with a tab for the
 * workforce, one for work accidents and one for occupational diseases. Three mode machines work
 * side by side: the frame's own stores the workforce, and a MaquinaAba per occurrence tab stores
 * that tab, each with its own mode and change flag. Data comes in through LeMaoObra, which reads a
 * unit whole, and is laid into matrices whose rows come from the catalogues; a save reads the
 * matrices and fields back. m_mostrando is held true while code fills the controls, and
 * m_abasNaGravacao carries the tabs that a closing save writes along with the workforce.
 */
#include "unidades/maoobra/TelaMaoObra.h"

#include "controls/AbasTela.h"
#include "controls/GradeMatriz.h"
#include "controls/Icones.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/maoobra/CriticaMaoObra.h"
#include "unidades/maoobra/frmConsolidado.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolBar>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

// The tool bars' place on their tabs, in twips from the tab control's corner.
constexpr int kBarraLeft = 120;
constexpr int kBarraTop = 480;

// The order is a contract: index i here, label i of the profile's estruturas and flag i of the
// estruturas read and stored all mean the same checkbox. Reordering one list alone would store a
// tick under another structure.
const char* const kEstruturas[] = {"chkPCMSO", "chkPGR", "chkPPRA", "chkSESMT", "chkCIPAMIN"};

} // namespace

// The profile keeps the address of unidade, not a copy, so the caller must pass an object that
// outlives the profile; a temporary would leave the pointer dangling.
PerfilMaoObra PerfilDe(const unidades::UnidadeMaoObra& unidade, const QString& nome, const QString& legenda,
                       const QString& rotulo, int larguraRotulo, const QString& dicaNovo, const QString& nomeNaPergunta,
                       const QString& no)
{
    PerfilMaoObra p;
    p.unidade = &unidade;
    p.nome = nome;
    p.legenda = legenda;
    p.rotuloUnidade = rotulo;
    p.larguraRotulo = larguraRotulo;
    p.dicaNovo = dicaNovo;
    p.estruturas = {
        QStringLiteral("PCMSO - Programa de Controle Médico de Saúde Ocupacional (NR-7)"),
        QStringLiteral("PGR - Programa de Gerenciamento de Riscos (NR-22)"),
        QStringLiteral("PPRA - Programa de Prevenção de Riscos Ambientais (NR-9)"),
        QStringLiteral("SESMT - Serviço Especializado em Engenharia de Segurança e em  Medicina do Trabalho (NR-4)"),
        QStringLiteral("CIPA/CIPAMIN - Comissão Interna de Prevenção de Acidentes na Mineração (NR-5, NR-22 e NRM-01)"),
    };
    // Node numbers count from 1 while the array counts from 0: with no = "7.2" the entries become
    // "7.2.1", "7.2.2" and so on.
    for (size_t i = 0; i < p.nos.size(); ++i)
        p.nos[i] = QStringLiteral("%1.%2").arg(no).arg(i + 1);
    p.perguntaExclusao = QStringLiteral("Há informações referente a esta %1 em Doenças Profissionais e\\ou Acidentes "
                                        "e Danos.\nEste procedimento irá excluí-las também. Deseja prosseguir?")
                             .arg(nomeNaPergunta);
    p.maximoMaoObra = 5;
    // This switch goes to CriticaOcorrencias for the diseases tab only; the next one makes
    // MontaTelaAba open the damages when stored accidents are shown. Fields of the profile not
    // assigned in this function keep the values the struct gives them.
    p.diferencaDoencasNasContagens = true;
    p.danosAoMostrarAcidentes = true;
    return p;
}

// The mode machine of the accidents or the diseases tab: the shared sequences of its tool bar, run on the
// screen's procedures for that tab.
class TelaMaoObra::MaquinaAba : public MaquinaModos {
public:
    MaquinaAba(TelaMaoObra& tela, AbaOcorrencias& aba, QToolBar* barra)
        : MaquinaModos(barra->parentWidget(), tela.m_perfil.legenda), m_tela(tela), m_aba(aba)
    {
        OperacaoForm = 1;
        LigaBarra(barra);
        DefineEstado(EstadoBarra::Vazio);
    }

    // The tab was filled by code from what is stored: browsing, or a new record when nothing is.
    void mostrado()
    {
        // The change flag is cleared once the tab is filled, so values put in by code do not count
        // as edits. Mode and bar both follow aba.linhas, which must therefore be set before this
        // call, as MontaTelaAba does.
        blnAlteraCampo = false;
        OperacaoForm = m_aba.linhas > 0 ? 0 : 1;
        DefineEstado(m_aba.linhas > 0 ? EstadoBarra::Navegacao : EstadoBarra::Vazio);
    }
    // The tab was stored by a save of the screen's (the closing question's Yes).
    void gravado()
    {
        OperacaoForm = 0;
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
    }

protected:
    bool CriticaGravacao() override { return m_tela.CriticaCamposTAB(m_aba); }
    // New and changed records share one write, because GravaOcorrencias is not told the mode.
    bool IncluirRegistro() override { return grava(); }
    bool AlterarRegistro() override { return grava(); }
    bool ExcluirRegistro() override
    {
        // A false result has two meanings told apart by erro: a valid error is a database failure
        // and is registered, an invalid one means that no row was deleted and passes in silence.
        QSqlError erro;
        if (m_tela.excluiAba(m_aba, erro))
            return true;
        if (erro.isValid())
            RegistraErro(erro);
        return false;
    }
    void LimpaCampos() override { m_tela.LimpaCamposAba(m_aba); }
    // The reload is forced, so unsaved edits on the tab are dropped; that is what brings the
    // stored values back.
    void MontaTela() override { m_tela.recarregaAba(m_aba); }
    int QuantidadeRegistros() const override { return m_aba.linhas; }
    void InicioComando(int indice) override
    {
        // Only Save reads back what was typed, so only Save needs the open editors confirmed and
        // the totals added up again.
        if (indice == BotaoSalvar)
            m_tela.preparaAba(m_aba);
    }
    // New on a tab is the screen's New: a new record is a unit without one, chosen in the unit list.
    void AposNovo() override { m_tela.ToolbarZEV_ButtonClick(BotaoNovo); }
    void AposGravar(int modo) override
    {
        if (modo != 1 && modo != 2)
            return;
        // The count is taken from the catalogue matrix without a new read. What matters to
        // mostrado is whether it is above zero.
        m_aba.linhas = m_aba.xaContagens->linhas();
        // The first accidents of a unit lead on to its diseases.
        if (modo == 1 && m_aba.tipo == Ocorrencia::Acidente)
            m_tela.SSTabMaoObra()->setTab(2);
    }
    // An Undo or a Delete that leaves nothing stored keeps Undo with Save.
    void AjustaBotoes(EstadoBarra estado) override
    {
        // The executando() test limits this to the tab's own commands. When the screen loads a
        // unit without occurrences, mostrado sets the same state and the button stays as the base
        // class left it.
        if (estado == EstadoBarra::Vazio && executando())
            botao(BotaoCancelar)->setEnabled(true);
    }

private:
    bool grava()
    {
        QSqlError erro;
        if (m_tela.gravaAba(m_aba, erro))
            return true;
        RegistraErro(erro);
        return false;
    }

    // Both are references, while the tab owns this machine through its pointer. The screen and its
    // AbaOcorrencias members must therefore stay at the same address for as long as the machine
    // lives.
    TelaMaoObra& m_tela;
    AbaOcorrencias& m_aba;
};

TelaMaoObra::TelaMaoObra(const PerfilMaoObra& perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(perfil), m_chave(g.chaveRelatorio()), m_layout(this),
      xaMaoObra(std::make_shared<MatrizGrade>(0, kColunasMaoObra))
{
    DefineDicasBarra(m_perfil.dicaNovo, QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // Qt's meta-object names carry the namespace, hence the zev:: prefix on the project's own
    // controls and none on Qt's. A renamed class has to be renamed in this list by hand, since the
    // compiler does not check the text.
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz"), QStringLiteral("zev::ValorMonetario"),
                            QStringLiteral("zev::UCComboBox"), QStringLiteral("QComboBox"), QStringLiteral("QCheckBox"),
                            QStringLiteral("QRadioButton"), QStringLiteral("QListWidget"),
                            QStringLiteral("QLineEdit")});
    DefineRegrasCritica({{RegraCritica::SemEscolha, QStringLiteral("cmbMina")}});
    criaControles();

    // A failed read is reported but does not stop the construction, which goes on with what
    // m_catalogos holds.
    QSqlError erro;
    if (!LeCatalogosMaoObra(unidade(), m_catalogos, &erro))
        MostraErro(erro);
    preenchegrid();
    // Each matrix gets its rows from the catalogue, and MontaTelaAba only fills counts into them
    // by id. They must exist before Carrega, since the methods that fill the tabs use them without
    // a null test. A stored count whose id is not in the catalogue has no row to appear in.
    m_acidentes.xaContagens = matrizCatalogo(m_catalogos.acidentes);
    m_acidentes.xaDanos = matrizCatalogo(m_catalogos.danosAcidente);
    m_doencas.xaContagens = matrizCatalogo(m_catalogos.doencas);
    m_doencas.xaDanos = matrizCatalogo(m_catalogos.danosDoenca);

    ligaUnidades();
    Carrega();
}

// Defined here because MaquinaAba is complete only in this file; the tabs' owning pointers to it
// could not be destroyed where the class is merely declared.
TelaMaoObra::~TelaMaoObra() = default;

void TelaMaoObra::criaControles()
{
    // A parent written as the tab control's name, a colon and a number means that page: 0
    // workforce, 1 accidents, 2 diseases. The same numbers are used with setTab and
    // setAbaHabilitada.
    const QString t0 = kAbas + QStringLiteral(":0");
    const QString t1 = kAbas + QStringLiteral(":1");
    const QString t2 = kAbas + QStringLiteral(":2");
    const QString fMao = QStringLiteral("fraMaoObra");
    const QString fEst = QStringLiteral("fraEstrutOrg");
    const QString fHor = QStringLiteral("fraHoraTrab");
    const QString f2 = QStringLiteral("Frame2");
    const QString f3 = QStringLiteral("Frame3");
    const QString s1 = QStringLiteral("1º Semestre:");
    const QString s2 = QStringLiteral("2º Semestre:");
    const QString dias = QStringLiteral("Total de Dias Perdidos");
    // These two factories build the T::Outro controls of the table. The unit list starts where its
    // label ends and gives up the same width: a label 1000 twips wide puts it at 1120 with a width
    // of 8270, so its right edge stays at 9390 for every profile.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto numero = [](QWidget* pai) { return new ValorMonetario(pai); };
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {QStringLiteral("lblMina"), T::Rotulo, m_perfil.rotuloUnidade, 120, 165, m_perfil.larguraRotulo, 195},
        {QStringLiteral("cmbMina"), T::Outro, {}, 120 + m_perfil.larguraRotulo, 120, 9270 - m_perfil.larguraRotulo, 315, 0, {}, combo},
        {kAbas, T::Abas, QStringLiteral("Mão-de-Obra|Acidentes de Trabalho|Doenças Profissionais"), 60, 525, 9390, 6060},
        {fMao, T::Moldura, QStringLiteral("Mão-de-Obra média utilizada:"), 120, 960, 9150, 2790, 0, t0},
        {QStringLiteral("TDBGrid1"), T::GradeMatriz, {}, 120, 240, 8910, 2460, 0, fMao},
        {fEst, T::Moldura, QStringLiteral("Estrutura Organizacional existente para Saúde e Segurança do Trabalho:"), 120, 3810, 9150, 1530, 0, t0},
        {QStringLiteral("chkPCMSO"), T::Marcacao, m_perfil.estruturas[0], 120, 240, 8940, 225, 0, fEst},
        {QStringLiteral("chkPGR"), T::Marcacao, m_perfil.estruturas[1], 120, 480, 8940, 225, 0, fEst},
        {QStringLiteral("chkPPRA"), T::Marcacao, m_perfil.estruturas[2], 120, 720, 8940, 225, 0, fEst},
        {QStringLiteral("chkSESMT"), T::Marcacao, m_perfil.estruturas[3], 120, 960, 8940, 225, 0, fEst},
        {QStringLiteral("chkCIPAMIN"), T::Marcacao, m_perfil.estruturas[4], 120, 1200, 8940, 225, 0, fEst},
        {fHor, T::Moldura, QStringLiteral("Horas - Homem de Trabalho:"), 120, 5400, 5400, 630, 0, t0},
        {QStringLiteral("lblHoras1"), T::Rotulo, s1, 120, 300, 1020, 195, 0, fHor},
        {QStringLiteral("Txt1SemestreHoras"), T::Outro, {}, 1200, 255, 1335, 285, 0, fHor, numero},
        {QStringLiteral("lblHoras2"), T::Rotulo, s2, 2760, 300, 1020, 195, 0, fHor},
        {QStringLiteral("Txt2SemestreHoras"), T::Outro, {}, 3840, 255, 1335, 285, 0, fHor, numero},
        {QStringLiteral("Command1"), T::Botao, QStringLiteral("Resumo Consolidado"), 7170, 5520, 2100, 375, 0, t0},

        {f2, T::Moldura, dias, 5400, 3180, 3870, 1035, 0, t1},
        {QStringLiteral("lblAT1"), T::Rotulo, s1, 120, 300, 1020, 195, 0, f2},
        {QStringLiteral("Txt1SemestreAT"), T::Outro, {}, 1260, 255, 1215, 285, 0, f2, numero},
        {QStringLiteral("lblAT2"), T::Rotulo, s2, 120, 660, 1020, 195, 0, f2},
        {QStringLiteral("Txt2SemestreAT"), T::Outro, {}, 1260, 615, 1215, 285, 0, f2, numero},

        {f3, T::Moldura, dias, 5400, 3180, 3870, 1035, 0, t2},
        {QStringLiteral("lblDP1"), T::Rotulo, s1, 120, 300, 1020, 195, 0, f3},
        {QStringLiteral("Txt1SemestreDP"), T::Outro, {}, 1260, 255, 1215, 285, 0, f3, numero},
        {QStringLiteral("lblDP2"), T::Rotulo, s2, 120, 660, 1020, 195, 0, f3},
        {QStringLiteral("Txt2SemestreDP"), T::Outro, {}, 1260, 615, 1215, 285, 0, f3, numero},
    });
    // clang-format on
    for (const char* nome : {"Txt1SemestreHoras", "Txt2SemestreHoras", "Txt1SemestreAT", "Txt2SemestreAT",
                             "Txt1SemestreDP", "Txt2SemestreDP"}) {
        ValorMonetario* c = campo(QLatin1String(nome));
        c->setObjectName(QLatin1String(nome));
        c->setNumDecimais(0);
        // The limit is picked by the field's name: Txt1SemestreHoras contains "Horas" and gets 9,
        // Txt1SemestreAT does not and gets 7. Renaming a field can therefore change what it
        // accepts.
        c->setTamanhoMax(QLatin1String(nome).contains(QLatin1String("Horas")) ? 9 : 7);
        // The fields of the tabs not shown at the start get no resize before they show: the inner field takes
        // the field's size now.
        c->txtValorMonetario()->setGeometry(c->rect());
        c->setBackColor(CorFundoCampo(c));
    }
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));

    // The day fields exist from the start, unlike the grids of the same tabs. That is why
    // LimpaCamposAba and preparaAba test the grids for null but use dias1 and dias2 directly.
    m_acidentes.dias1 = campo(QStringLiteral("Txt1SemestreAT"));
    m_acidentes.dias2 = campo(QStringLiteral("Txt2SemestreAT"));
    m_doencas.dias1 = campo(QStringLiteral("Txt1SemestreDP"));
    m_doencas.dias2 = campo(QStringLiteral("Txt2SemestreDP"));
    m_tlbDanos = criaBarraAba(QStringLiteral("tlbDanos"), m_acidentes);
    m_tlbDoencaProf = criaBarraAba(QStringLiteral("tlbDoencaProf"), m_doencas);
    // The frame's tool bar stores the workforce: it stands on the workforce tab.
    ToolbarZEV()->setParent(SSTabMaoObra()->pagina(0));
    // Qt hides a widget when setParent moves it, so the bar has to be shown again.
    ToolbarZEV()->show();
    posicionaBarra();

    AbasTela* abas = SSTabMaoObra();
    // The strip as tall as its scroll buttons.
    abas->setAlturaAbas(450);
    abas->setAbaHabilitada(1, false);
    abas->setAbaHabilitada(2, false);
    ligaEntrada();

    ligaGrades();
    // The accidents' and diseases' grids are made when their tab first shows.
    for (AbaOcorrencias* aba : {&m_acidentes, &m_doencas})
        abas->setConstrucaoPagina(aba->aba, [this, aba] { criaGradesAba(*aba); });
}

QToolBar* TelaMaoObra::criaBarraAba(const QString& nome, AbaOcorrencias& aba)
{
    auto* barra = new QToolBar(SSTabMaoObra()->pagina(aba.aba));
    barra->setObjectName(nome);
    barra->setMovable(false);
    barra->setIconSize(QSize(16, 16));
    const QStyle::StandardPixmap icones[] = {QStyle::SP_FileIcon, QStyle::SP_DialogSaveButton, QStyle::SP_TrashIcon,
                                             QStyle::SP_ArrowBack};
    const QString dicas[] = {m_perfil.dicaNovo, QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                             QStringLiteral("Cancelar")};
    const QString chaves[] = {QStringLiteral("New"), QStringLiteral("Save"), QStringLiteral("Delete"),
                              QStringLiteral("Undo")};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            barra->addSeparator()->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(2 * i));
        QAction* acao = barra->addAction(IconePadrao(icones[i]), dicas[i]);
        acao->setToolTip(dicas[i]);
        acao->setData(chaves[i]);
        // Buttons take the odd numbers 1, 3, 5 and 7, and separators the even ones between them: i
        // = 2 gives separator 4 and button 5, Delete. The number is both the command passed to
        // ExecutaComando and the suffix by which botaoAba finds the action, as in "tlbDanos_5".
        const int indice = 2 * i + 1;
        acao->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(indice));
        // The lambda reads aba.maquina when the button is clicked, not now, so it does not matter
        // that the machine is made only at the end of this method. The reference to aba must stay
        // valid, which holds because the tabs are members of the screen.
        connect(acao, &QAction::triggered, this, [&aba, indice] { aba.maquina->ExecutaComando(indice); });
    }
    teclado::BarraNoFimDaTabulacao(barra, SSTabMaoObra()->pagina(aba.aba));
    aba.barra = barra;
    // The machine comes last because its constructor binds the bar and sets the state of its
    // buttons, so the actions must already be there.
    aba.maquina = std::make_unique<MaquinaAba>(*this, aba, barra);
    return barra;
}

void TelaMaoObra::posicionaBarra()
{
    for (QToolBar* barra : {ToolbarZEV(), m_tlbDanos, m_tlbDoencaProf}) {
        // The tab bars are null until criaControles has made them, and a resize can arrive before
        // that.
        if (barra == nullptr)
            continue;
        // No layout manages these bars, so their size has to be taken from their own hint each
        // time.
        const QSize dica = barra->sizeHint();
        barra->setGeometry(px(kBarraLeft), px(kBarraTop), dica.width(), dica.height());
    }
}

void TelaMaoObra::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

UCComboBox* TelaMaoObra::cmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina"));
}

AbasTela* TelaMaoObra::SSTabMaoObra() const
{
    return m_layout.controle<AbasTela>(kAbas);
}

GradeMatriz* TelaMaoObra::grade(const QString& nome) const
{
    GradeMatriz* alvo = m_layout.controle<GradeMatriz>(nome);
    // TDBGrid1 is made together with the layout, so building tabs could not supply it. For another
    // name that is not found both tabs are built, since the name does not tell which of them holds
    // the grid.
    if (alvo != nullptr || nome == QLatin1String("TDBGrid1"))
        return alvo;
    // A grid of a tab not shown yet: made now.
    SSTabMaoObra()->constroiPagina(m_acidentes.aba);
    SSTabMaoObra()->constroiPagina(m_doencas.aba);
    return m_layout.controle<GradeMatriz>(nome);
}

ValorMonetario* TelaMaoObra::campo(const QString& nome) const
{
    return m_layout.controle<ValorMonetario>(nome);
}

// indice runs from 0 to 4 in the order of kEstruturas and is not checked.
QCheckBox* TelaMaoObra::estrutura(int indice) const
{
    return m_layout.controle<QCheckBox>(QLatin1String(kEstruturas[indice]));
}

// Takes the numbering of criaBarraAba: odd numbers are buttons, even ones give the separator, and
// a number the bar does not have gives null.
QAction* TelaMaoObra::botaoAba(const QToolBar* barra, int indice) const
{
    return barra->findChild<QAction*>(QStringLiteral("%1_%2").arg(barra->objectName()).arg(indice));
}

// Reads m_linhasMaoObra, so it must run after that count is refreshed, as AposGravar does.
void TelaMaoObra::HabilitaTab()
{
    // The accidents and diseases belong to a stored workforce: a new one opens them once saved.
    const bool habilita = unidadeEscolhida().has_value() && m_linhasMaoObra > 0 && OperacaoForm != 1;
    SSTabMaoObra()->setAbaHabilitada(1, habilita);
    SSTabMaoObra()->setAbaHabilitada(2, habilita);
}

std::optional<qint64> TelaMaoObra::unidadeEscolhida() const
{
    const int indice = cmbMina()->ListIndex();
    if (indice < 0)
        return std::nullopt;
    return cmbMina()->ItemData(indice);
}

void TelaMaoObra::selecionaUnidade(qint64 idUnidade)
{
    // The rollback puts back the previous value rather than false, so when mostraUnidade calls
    // this with the flag already raised, it stays raised for the rest of the fill.
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    cmbMina()->SelecionarItem(idUnidade);
}

bool TelaMaoObra::mostraUnidade(qint64 idUnidade, bool recarregaAbas)
{
    MaoObraUnidade dados;
    QSqlError erro;
    // The read comes before any control is touched: on failure the screen still shows what it did,
    // and the false result makes MontaTela fall back to a new record.
    if (!LeMaoObra(unidade(), m_chave, idUnidade, dados, &erro)) {
        MostraErro(erro);
        return false;
    }
    const auto registro = MostraRegistro();
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    selecionaUnidade(idUnidade);
    // m_unidadeNaTela follows the unit list and is reset with it in LimpaCampos.
    // m_unidadeMostrada, set below, survives a clear and is the unit MontaTela goes back to.
    m_unidadeNaTela = idUnidade;
    mostraMaoObra(dados);
    m_unidadeMostrada = idUnidade;
    m_linhasMaoObra = dados.linhasMaoObra;
    OperacaoForm = 0;
    blnAlteraCampo = false;
    SomaGridObra();
    MontaTelaAba(m_acidentes, dados, recarregaAbas);
    MontaTelaAba(m_doencas, dados, recarregaAbas);
    return true;
}

void TelaMaoObra::mostraMaoObra(const MaoObraUnidade& dados)
{
    // Walks the catalogue's rows, not the stored ones. A category without a stored entry gets the
    // default value, which overwrites the numbers of the unit shown before. Column c maps to index
    // c - kPrimeiraQuantidade, and leMaoObra applies the same mapping the other way, so both must
    // change together.
    for (int l = 0; l < xaMaoObra->linhas(); ++l) {
        const QuantidadesCategoria q = dados.maoObra.value(xaMaoObra->valor(l, 0).toLongLong());
        for (int c = kPrimeiraQuantidade; c <= kUltimaQuantidade; ++c)
            xaMaoObra->setValor(l, c, TextoContagem(q[static_cast<size_t>(c - kPrimeiraQuantidade)]));
    }
    campo(QStringLiteral("Txt1SemestreHoras"))->setText(TextoSemestre(dados.horas[0]));
    campo(QStringLiteral("Txt2SemestreHoras"))->setText(TextoSemestre(dados.horas[1]));
    for (int i = 0; i < 5; ++i)
        estrutura(i)->setChecked(dados.estruturas[static_cast<size_t>(i)]);
}

void TelaMaoObra::MontaTela()
{
    // The unit shown last has priority; only when there is none, as after a deletion, is the first
    // unit with a stored workforce looked up.
    std::optional<qint64> id = m_unidadeMostrada;
    QSqlError erro;
    if (!id && !PrimeiraUnidadeComMaoObra(unidade(), m_chave, id, &erro))
        MostraErro(erro);
    int quantidade = 0;
    if (id && !QuantidadeMaoObra(unidade(), m_chave, *id, quantidade, &erro))
        MostraErro(erro);
    // The test on quantidade also protects *id: the count can leave zero only when a unit was
    // found, so an empty id never reaches the dereference. Passing false keeps unsaved edits on
    // the other two tabs.
    if (quantidade == 0 || !mostraUnidade(*id, false)) {
        // Nothing stored to show: a new record, no unit chosen.
        m_linhasMaoObra = 0;
        LimpaCampos();
        OperacaoForm = 1;
    }
}

int TelaMaoObra::QuantidadeRegistros() const
{
    return m_linhasMaoObra;
}

void TelaMaoObra::LimpaCampos()
{
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    // Goes up to kTotal2, so the calculated totals are zeroed along with the typed counts; the
    // footers are then set by hand to match.
    for (int l = 0; l < xaMaoObra->linhas(); ++l)
        for (int c = kPrimeiraQuantidade; c <= kTotal2; ++c)
            xaMaoObra->setValor(l, c, QStringLiteral("0"));
    GradeMatriz* mao = grade(QStringLiteral("TDBGrid1"));
    for (int c = kPrimeiraQuantidade; c <= kTotal2; ++c)
        mao->setRodape(c, QStringLiteral("0"));
    mao->atualiza();
    for (int i = 0; i < 5; ++i)
        estrutura(i)->setChecked(false);
    campo(QStringLiteral("Txt1SemestreHoras"))->setText(QString());
    campo(QStringLiteral("Txt2SemestreHoras"))->setText(QString());
    // The list loses its choice only when blnFocoUnidade is set; otherwise the fields are emptied
    // for the unit that stays chosen.
    if (cmbMina()->ListCount() > 0 && blnFocoUnidade) {
        cmbMina()->setListIndex(-1);
        m_unidadeNaTela.reset();
    }
    LimpaCamposAba(m_acidentes);
    LimpaCamposAba(m_doencas);
    // The first tab is brought forward before the others are disabled, so the current tab is not
    // one that is being closed.
    SSTabMaoObra()->setTab(0);
    SSTabMaoObra()->setAbaHabilitada(1, false);
    SSTabMaoObra()->setAbaHabilitada(2, false);
    blnAlteraCampo = false;
}

void TelaMaoObra::InicioComando(int indice)
{
    if (indice != BotaoSalvar)
        return;
    // A count still being typed belongs to the save.
    grade(QStringLiteral("TDBGrid1"))->confirmaEdicao();
    // A save can start while one of these fields still has the focus, so the code it runs on
    // leaving is called by hand.
    for (ValorMonetario* c : {campo(QStringLiteral("Txt1SemestreHoras")), campo(QStringLiteral("Txt2SemestreHoras"))})
        c->Executa_txtValorMonetario_Lostfocus();
    // The totals come after the edits are confirmed, because CriticaGravacao judges the workforce
    // by the grid's footers.
    SomaGridObra();
}

void TelaMaoObra::AposNovo()
{
    m_acidentes.maquina->OperacaoForm = 1;
    m_doencas.maquina->OperacaoForm = 1;
    if (blnFocoUnidade)
        cmbMina()->setFocus(Qt::OtherFocusReason);
}

bool TelaMaoObra::CriticaGravacao()
{
    // The base check runs first and a refusal there ends the save before the totals are looked at.
    if (!TelaCapitulo::CriticaGravacao())
        return false;
    GradeMatriz* mao = grade(QStringLiteral("TDBGrid1"));
    // Refused only when both semesters are zero: 12 in the first and 0 in the second passes. Every
    // quantity column is then marked, since any of them could supply the missing count.
    if (mao->valorRodape(kTotal1) == 0 && mao->valorRodape(kTotal2) == 0) {
        MsgBox(TextoMensagem(109), vbCritical, m_perfil.legenda);
        for (int c = kPrimeiraQuantidade; c <= kUltimaQuantidade; ++c)
            mao->setCorFundoColuna(c, CorErroCampo());
        return false;
    }
    // The tabs stored along with the workforce are checked before anything is written.
    for (AbaOcorrencias* aba : std::as_const(m_abasNaGravacao)) {
        // These tabs are being stored by the screen's Save, so their own InicioComando has not run
        // and the preparation is done here. Outside a closing save the list is empty and the loop
        // does nothing.
        preparaAba(*aba);
        if (!CriticaCamposTAB(*aba))
            return false;
    }
    return true;
}

GravacaoMaoObra TelaMaoObra::leMaoObra() const
{
    GravacaoMaoObra dados;
    // Every catalogue category is handed over, zeros included. The total columns are left out
    // because they are calculated from the others.
    for (int l = 0; l < xaMaoObra->linhas(); ++l) {
        QuantidadesCategoria q{};
        for (int c = kPrimeiraQuantidade; c <= kUltimaQuantidade; ++c)
            q[static_cast<size_t>(c - kPrimeiraQuantidade)] = ValorContagem(xaMaoObra->valor(l, c).toString());
        dados.categorias.insert(xaMaoObra->valor(l, 0).toLongLong(), q);
    }
    dados.horas = {ValorSemestre(campo(QStringLiteral("Txt1SemestreHoras"))->Text()),
                   ValorSemestre(campo(QStringLiteral("Txt2SemestreHoras"))->Text())};
    for (int i = 0; i < 5; ++i)
        dados.estruturas[static_cast<size_t>(i)] = estrutura(i)->isChecked();
    return dados;
}

bool TelaMaoObra::gravaMaoObra()
{
    GravacaoCapituloMaoObra dados;
    dados.maoObra = leMaoObra();
    // On an ordinary Save the list is empty and only the workforce is written; on a closing save
    // the changed tabs go into the same call.
    for (const AbaOcorrencias* aba : std::as_const(m_abasNaGravacao))
        dados.ocorrencias.append({aba->tipo, leOcorrencias(*aba)});
    QSqlError erro;
    // The dereference needs a chosen unit, which is what the SemEscolha rule on cmbMina, set in
    // the constructor, asks for.
    if (!GravaCapituloMaoObra(unidade(), m_chave, *unidadeEscolhida(), dados, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

bool TelaMaoObra::IncluirRegistro()
{
    return gravaMaoObra();
}

bool TelaMaoObra::AlterarRegistro()
{
    return gravaMaoObra();
}

void TelaMaoObra::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    // The tabs written with the workforce are stored now too.
    for (AbaOcorrencias* aba : std::as_const(m_abasNaGravacao))
        concluiAba(*aba, aba->maquina->OperacaoForm);
    // The tabs concluded above have their change flags cleared by now, so carregaAbas(false)
    // further down reloads them. A tab with edits outside this save keeps them.
    const std::optional<qint64> id = unidadeEscolhida();
    m_unidadeMostrada = id;
    QSqlError erro;
    // Refreshed before HabilitaTab, which opens the other tabs only when this count is above zero.
    if (!QuantidadeMaoObra(unidade(), m_chave, *id, m_linhasMaoObra, &erro))
        MostraErro(erro);
    if (m_perfil.consolidado)
        unidades::frmConsolidado::Mostra(m_chave, this);
    HabilitaTab();
    carregaAbas(false);
    // A first save leads on to the accidents, but only if HabilitaTab really opened that tab.
    if (modo == 1 && SSTabMaoObra()->abaHabilitada(1))
        SSTabMaoObra()->setTab(1);
}

bool TelaMaoObra::ConfirmaExclusao()
{
    // The answer found here is kept for ExcluirRegistro, which passes it to ExcluiMaoObra, so this
    // method must run first. If the lookup fails, the deletion is called off rather than carried
    // out without knowing what else depends on the workforce.
    m_excluiOcorrencias = false;
    QSqlError erro;
    if (!TemAcidentesOuDoencas(unidade(), m_chave, *unidadeEscolhida(), m_excluiOcorrencias, &erro)) {
        MostraErro(erro);
        return false;
    }
    if (!m_excluiOcorrencias)
        return true;
    return MsgBox(m_perfil.perguntaExclusao, vbQuestion + vbYesNo, m_perfil.legenda) == vbYes;
}

bool TelaMaoObra::ExcluirRegistro()
{
    QSqlError erro;
    int excluidas = 0;
    if (!ExcluiMaoObra(unidade(), m_chave, *unidadeEscolhida(), m_excluiOcorrencias, &erro, &excluidas)) {
        RegistraErro(erro);
        return false;
    }
    // The reload shows the first unit that still has a stored workforce.
    m_unidadeMostrada.reset();
    // A workforce already gone was not deleted now: the frame then says nothing.
    return excluidas > 0;
}

// ---- the accidents and diseases tabs -----------------------------------------------------------------------

void TelaMaoObra::LimpaCamposAba(AbaOcorrencias& aba)
{
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    // What the tab shows next is another record: the marks of a refused check on it go.
    aba.maquina->Marcas().limpa();
    zeraContagens(aba.xaContagens);
    zeraContagens(aba.xaDanos);
    // Until the tab first shows there are no grids, and clearing the matrices is all there is to
    // do.
    if (aba.contagens != nullptr)
        for (GradeMatriz* alvo : {aba.contagens, aba.danos}) {
            alvo->setRodape(cQuantidade, QStringLiteral("0"));
            alvo->atualiza();
        }
    habilitaDanos(aba, false);
    aba.dias1->setText(QString());
    aba.dias2->setText(QString());
    aba.maquina->blnAlteraCampo = false;
}

void TelaMaoObra::MontaTelaAba(AbaOcorrencias& aba, const MaoObraUnidade& dados, bool forca)
{
    // Edits not yet saved win over stored data unless the caller forces the reload, as
    // recarregaAba does.
    if (aba.maquina->blnAlteraCampo && !forca)
        return;
    const bool acidente = aba.tipo == Ocorrencia::Acidente;
    const QHash<qint64, qint64>& contagens = acidente ? dados.acidentes : dados.doencas;
    const QHash<qint64, qint64>& danos = acidente ? dados.danosAcidente : dados.danosDoenca;
    const Semestres& dias = acidente ? dados.diasAcidente : dados.diasDoenca;
    // Cleared even when there is data to show, so a unit without occurrences leaves nothing behind
    // from the previous one and the damages start closed.
    LimpaCamposAba(aba);
    aba.linhas = static_cast<int>(contagens.size());
    if (contagens.isEmpty()) {
        aba.maquina->mostrado();
        return;
    }
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    for (int l = 0; l < aba.xaContagens->linhas(); ++l)
        aba.xaContagens->setValor(l, cQuantidade,
                                  TextoContagem(contagens.value(aba.xaContagens->valor(l, cId).toLongLong())));
    for (int l = 0; l < aba.xaDanos->linhas(); ++l)
        aba.xaDanos->setValor(l, cQuantidade, TextoContagem(danos.value(aba.xaDanos->valor(l, cId).toLongLong())));
    aba.dias1->setText(TextoSemestre(dias[0]));
    aba.dias2->setText(TextoSemestre(dias[1]));
    SomaGridAba(aba);
    // Opens the damages for accidents only; for diseases this method has no such step of its own.
    if (acidente && m_perfil.danosAoMostrarAcidentes)
        habilitaDanos(aba, true);
    aba.maquina->mostrado();
}

void TelaMaoObra::recarregaAba(AbaOcorrencias& aba)
{
    MaoObraUnidade dados;
    QSqlError erro;
    // Reads the whole unit although only one tab is filled from it. If the read fails, the tab
    // keeps what it shows.
    if (!LeMaoObra(unidade(), m_chave, *unidadeEscolhida(), dados, &erro)) {
        MostraErro(erro);
        return;
    }
    MontaTelaAba(aba, dados, true);
}

void TelaMaoObra::carregaAbas(bool forca)
{
    const std::optional<qint64> id = unidadeEscolhida();
    if (!id)
        return;
    // One read serves both tabs, so they show the same state of the unit.
    MaoObraUnidade dados;
    QSqlError erro;
    if (!LeMaoObra(unidade(), m_chave, *id, dados, &erro)) {
        MostraErro(erro);
        return;
    }
    MontaTelaAba(m_acidentes, dados, forca);
    MontaTelaAba(m_doencas, dados, forca);
}

MaquinaModos& TelaMaoObra::maquina(const AbaOcorrencias& aba)
{
    return *aba.maquina;
}

MaquinaModos& TelaMaoObra::acidentes() const
{
    return *m_acidentes.maquina;
}

MaquinaModos& TelaMaoObra::doencas() const
{
    return *m_doencas.maquina;
}

void TelaMaoObra::preparaAba(AbaOcorrencias& aba)
{
    // The editors are confirmed before SomaGridAba, so the totals include the value still being
    // typed.
    if (aba.contagens != nullptr)
        for (GradeMatriz* alvo : {aba.contagens, aba.danos})
            alvo->confirmaEdicao();
    for (ValorMonetario* c : {aba.dias1, aba.dias2})
        c->Executa_txtValorMonetario_Lostfocus();
    normalizaCoresAba(aba);
    SomaGridAba(aba);
}

GravacaoOcorrencias TelaMaoObra::leOcorrencias(const AbaOcorrencias& aba) const
{
    GravacaoOcorrencias dados;
    // Counts are taken from the matrices, not from the grids, so a tab whose grids were never made
    // can still be read.
    dados.contagens = contagensDe(aba.xaContagens);
    dados.danos = contagensDe(aba.xaDanos);
    dados.dias = {ValorSemestre(aba.dias1->Text()), ValorSemestre(aba.dias2->Text())};
    return dados;
}

// modo is the tab's mode before the save, 1 for new and 2 for changed, and picks the message.
// Callers pass OperacaoForm by value, so it still holds when gravado sets the mode to 0.
void TelaMaoObra::concluiAba(AbaOcorrencias& aba, int modo)
{
    if (modo == 1 || modo == 2) {
        MsgBox(TextoMensagem(modo == 1 ? 101 : 102), vbInformation, m_perfil.legenda);
        aba.linhas = aba.xaContagens->linhas();
    }
    aba.maquina->gravado();
}

bool TelaMaoObra::gravaAba(AbaOcorrencias& aba, QSqlError& erro)
{
    // The tab's own Save writes this tab only: what another tab holds is stored by its own Save.
    return GravaOcorrencias(unidade(), m_chave, *unidadeEscolhida(), aba.tipo, leOcorrencias(aba), &erro);
}

bool TelaMaoObra::excluiAba(AbaOcorrencias& aba, QSqlError& erro)
{
    int excluidas = 0;
    if (!ExcluiOcorrencias(unidade(), m_chave, *unidadeEscolhida(), aba.tipo, &erro, &excluidas))
        return false;
    // Rows already gone were not deleted now: the machine then says nothing.
    return excluidas > 0;
}

void TelaMaoObra::recusaAba(AbaOcorrencias& aba, const QString& mensagem)
{
    // The tab is shown before the message so that the user sees what was refused. Showing it also
    // makes its grids if they were not there yet, and CriticaCamposTAB marks a column in them
    // right after this call.
    SSTabMaoObra()->setTab(aba.aba);
    MsgBox(mensagem, vbCritical, m_perfil.legenda);
}

bool TelaMaoObra::CriticaCamposTAB(AbaOcorrencias& aba)
{
    // The tab saved is checked whole; the lost days of the other tab too, in the order accidents, diseases.
    for (AbaOcorrencias* verificada : {&m_acidentes, &m_doencas}) {
        AbaOcorrencias& a = *verificada;
        // somenteDias is true for the tab that is not being saved: saving accidents checks
        // accidents in full, then only the lost days of diseases. The first failure found ends the
        // check.
        const std::optional<FalhaOcorrencias> falha = CriticaOcorrencias(
            {.tipo = a.tipo,
             .total = somaContagens(a.xaContagens),
             .totalDanos = somaContagens(a.xaDanos),
             .danos = contagensDe(a.xaDanos),
             .dias1 = a.dias1->Text(),
             .dias2 = a.dias2->Text(),
             .diferencaNasContagens = a.tipo == Ocorrencia::Doenca && m_perfil.diferencaDoencasNasContagens,
             .somenteDias = &a != &aba});
        if (!falha)
            continue;
        recusaAba(a, falha->mensagem);
        switch (falha->alvo) {
        case FalhaOcorrencias::Alvo::Contagens:
            marcaColuna(a.contagens, true, falha->marca);
            break;
        case FalhaOcorrencias::Alvo::Danos:
            marcaColuna(a.danos, true, falha->marca);
            break;
        case FalhaOcorrencias::Alvo::Dias:
            marcaDias(a);
            break;
        }
        return false;
    }
    return true;
}

MaquinaModos::Alteracoes TelaMaoObra::DeixaRegistro()
{
    // Every tab with changes is offered, new or changed, in the order workforce, diseases, accidents.
    const bool maoObra = temAlteracoes();
    const bool doencas = m_doencas.maquina->temAlteracoes();
    const bool acidentes = m_acidentes.maquina->temAlteracoes();
    if (!maoObra && !doencas && !acidentes)
        return Alteracoes::Nenhuma;
    // Leaves only when everything was stored; a refusal keeps the screen on its field with nothing written.
    QList<AbaOcorrencias*> abas;
    if (doencas)
        abas.append(&m_doencas);
    if (acidentes)
        abas.append(&m_acidentes);
    // The lambda holds abas by reference, so it has to run before this method returns.
    return PerguntaGravacao([this, maoObra, &abas] { return gravaAoSair(maoObra, abas); });
}

bool TelaMaoObra::gravaAoSair(bool maoObra, const QList<AbaOcorrencias*>& abas)
{
    if (maoObra) {
        // The frame's Save checks the workforce and then these tabs, and writes them all in its transaction.
        m_abasNaGravacao = abas;
        // The list must be filled before the command, because the check, the write and AposGravar
        // all read it. The guard empties it on every way out; left filled, a later ordinary Save
        // would write these tabs as well.
        const auto fim = qScopeGuard([this] { m_abasNaGravacao.clear(); });
        return ToolbarZEV_ButtonClick(BotaoSalvar);
    }
    // A tab command still in progress, for example waiting on a message, would overlap with this
    // write, so leaving is refused.
    if (m_acidentes.maquina->executando() || m_doencas.maquina->executando())
        return false;
    for (AbaOcorrencias* aba : abas) {
        // All the tabs are prepared and checked before the single write below, so a refusal on the
        // second does not leave the first already stored.
        preparaAba(*aba);
        if (!CriticaCamposTAB(*aba))
            return false;
    }
    // maoObra stays unset in this path, so the call carries only the occurrences of the changed
    // tabs.
    GravacaoCapituloMaoObra dados;
    for (const AbaOcorrencias* aba : abas)
        dados.ocorrencias.append({aba->tipo, leOcorrencias(*aba)});
    QSqlError erro;
    if (!GravaCapituloMaoObra(unidade(), m_chave, *unidadeEscolhida(), dados, &erro)) {
        MostraErro(erro);
        return false;
    }
    // Only after a successful write are the tabs told and their change flags cleared; on an error
    // they still count as changed.
    for (AbaOcorrencias* aba : abas)
        concluiAba(*aba, aba->maquina->OperacaoForm);
    return true;
}

} // namespace zev
