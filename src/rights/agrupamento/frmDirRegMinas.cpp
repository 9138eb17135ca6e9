#include "rights/agrupamento/frmDirRegMinas.h"

#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/Dicas.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/frmMsgExclusao.h"
#include "maintenance/CascataItens.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "rights/agrupamento/frmDetalhesAgrupMina.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace direitos;

namespace {

const QString kLegenda = QStringLiteral("Agrupamento dos VELM's por Mina (exceto Água Mineral ou Potável de Mesa)");

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7680;
constexpr int kBarraTop = 4080;
constexpr int kLarguraBarra = 1755;
constexpr int kAlturaBarra = 330;

// A grid row's height per line of its longest list, in twips.
constexpr int kAlturaLinhaGrade = 225;

// A new grouping with no mine to choose: the report has none, or every one is grouped already.
const QString kSemMinas = QStringLiteral("Não há Mina cadastrada para agrupar. Será necessário cadastrá-la em Dados "
                                         "Básicos das Minas antes de agrupar os seus VELM's.");

// The special rule of the save check: the mine's list is empty.
constexpr int kListaVazia = 1;

// The columns of the grid's array.
enum Coluna { cMina, cMunicipio, cVELM, cSubstancias, cMunicipios, kColunas };

const QStringList kContadores = {QStringLiteral("txtVELMsZEV"), QStringLiteral("txtVELMsNaoRelacionados"),
                                 QStringLiteral("txtVELMsMina"), QStringLiteral("txtVELMsMinaReg"),
                                 QStringLiteral("txtVELMsMinasRegistry")};

QListWidgetItem* selecionado(const QListWidget* lista)
{
    const QList<QListWidgetItem*> itens = lista->selectedItems();
    return itens.isEmpty() ? nullptr : itens.first();
}

// Moves an entry into another sorted list; no entry of the list it left stays selected.
void passaTitulo(QListWidget* de, QListWidgetItem* item, QListWidget* para)
{
    para->addItem(item->text());
    delete de->takeItem(de->row(item));
    de->clearSelection();
    de->setCurrentRow(-1);
}

} // namespace

frmDirRegMinas::frmDirRegMinas(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmDirRegMinas"), kLegenda, parent), m_chave(g.chaveRelatorio()), m_layout(this),
      m_matriz(std::make_shared<MatrizGrade>(0, kColunas))
{
    DefineDicasBarra(QStringLiteral("Selecionar Mina para Agrupamento"), QStringLiteral("Salvar"),
                     QStringLiteral("Excluir Agrupamento"), QStringLiteral("Cancelar"));
    criaControles();
    DefineRegrasCritica({
        {RegraCritica::SemEscolha, QStringLiteral("cmbMina")},
        {RegraCritica::Especial, QStringLiteral("lstVELMsMina"), {}, true, true, false, kListaVazia},
    });
    Carrega();
}

void frmDirRegMinas::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString f1 = QStringLiteral("Frame1");
    const QString f2 = QStringLiteral("Frame2");
    const QString f8 = QStringLiteral("Frame8");
    const QString f9 = QStringLiteral("Frame9");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {f1, T::Moldura, {}, 30, 0, 9440, 4000},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Mina:"), 240, 175, 405, 195, 0, f1},
        {QStringLiteral("cmbMina"), T::Outro, {}, 720, 150, 8535, 315, 0, f1, combo},
        {f8, T::Moldura, QStringLiteral("VELM's deste ZEV"), 120, 500, 3900, 2205, 0, f1},
        {QStringLiteral("lstVELMsZEV"), T::Lista, {}, 120, 200, 3650, 1620, 0, f8},
        {QStringLiteral("cmdDetalhes"), T::Botao, QStringLiteral("Detalhes do VELM ..."), 120, 1850, 1695, 255, 0, f8},
        {QStringLiteral("cmdAdicionar"), T::Botao, QStringLiteral("Adicionar"), 4150, 990, 1095, 495, 0, f1},
        {QStringLiteral("cmdRemover"), T::Botao, QStringLiteral("Remover"), 4150, 1650, 1095, 495, 0, f1},
        {f9, T::Moldura, QStringLiteral("VELM's desta  Mina"), 5385, 500, 3900, 2205, 0, f1},
        {QStringLiteral("lstVELMsMina"), T::Lista, {}, 120, 240, 3650, 1620, 0, f9},
        {f2, T::Moldura, QStringLiteral("Estatistícas do(s) VELM(s):"), 120, 2700, 9200, 1250, 0, f1},
        {QStringLiteral("Label9"), T::Rotulo, QStringLiteral("Total de VELM's deste ZEV:"), 120, 560, 2730, 195, 0, f2},
        {QStringLiteral("txtVELMsZEV"), T::Texto, {}, 2910, 530, 675, 315, 0, f2},
        {QStringLiteral("Label10"), T::Rotulo, QStringLiteral("Total de VELM's não correlacionados:"), 75, 900, 2775, 195, 0, f2},
        {QStringLiteral("txtVELMsNaoRelacionados"), T::Texto, {}, 2910, 870, 675, 315, 0, f2},
        {QStringLiteral("Label11"), T::Rotulo, QStringLiteral("Total de VELM's desta Mina:"), 4800, 210, 3195, 195, 0, f2},
        {QStringLiteral("txtVELMsMina"), T::Texto, {}, 8055, 180, 675, 315, 0, f2},
        {QStringLiteral("Label12_0"), T::Rotulo, QStringLiteral("Total de Minas Registradas:"), 4800, 560, 3195, 195, 0, f2},
        {QStringLiteral("txtVELMsMinaReg"), T::Texto, {}, 8055, 530, 675, 315, 0, f2},
        {QStringLiteral("Label12_1"), T::Rotulo, QStringLiteral("Total de VELM's das Minas Registradas:"), 4800, 900, 3195, 195, 0, f2},
        {QStringLiteral("txtVELMsMinasRegistry"), T::Texto, {}, 8055, 870, 675, 315, 0, f2},
        {QStringLiteral("TDBGrid1"), T::GradeMatriz, {}, 0, 4560, 9465, 2055},
    });
    // clang-format on
    for (const char* rotulo : {"Label9", "Label10", "Label11", "Label12_0", "Label12_1"})
        m_layout.controle<QLabel>(QLatin1String(rotulo))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const QString& nome : kContadores) {
        QLineEdit* caixa = contador(nome);
        caixa->setReadOnly(true);
        caixa->setFocusPolicy(Qt::NoFocus);
    }

    UCComboBox* minas = cmbMina();
    minas->setConexao(Conexao());
    minas->setCampoItem(QStringLiteral("IdMina"));
    minas->setCampoTexto(QStringLiteral("DescMina"));
    // The mines in the order of their numbers.
    minas->setSorted(false);
    for (QListWidget* lista : {lstVELMsZEV(), lstVELMsMina()}) {
        lista->setSortingEnabled(true);
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        PintaFundo(lista, CorFundoCampo(lista));
    }
    PintaFundo(minas, CorFundoCampo(minas));
    cmdDetalhes()->setEnabled(false);

    GradeMatriz* grade = TDBGrid1();
    grade->defineColunas({
        ColunaGrade(QStringLiteral("Mina"), 2160),
        ColunaGrade(QStringLiteral("Municipio Principal"), 1680),
        ColunaGrade(QStringLiteral("VELM"), 1140),
        ColunaGrade(QStringLiteral("Substância(s)"), 2040),
        ColunaGrade(QStringLiteral("Município(s)"), 2160),
    });
    grade->setSomenteLeitura(true);
    grade->setSeletoresRegistro(false);
    grade->setMatriz(m_matriz);

    connect(minas, &UCComboBox::Click, this, [this] { PintaFundo(cmbMina(), CorFundoCampo(cmbMina())); });
    connect(lstVELMsZEV(), &QListWidget::itemClicked, this, [this] { cmdDetalhes()->setEnabled(true); });
    connect(lstVELMsZEV(), &QListWidget::itemDoubleClicked, this, &frmDirRegMinas::cmdDetalhes_Click);
    connect(cmdDetalhes(), &QPushButton::clicked, this, &frmDirRegMinas::cmdDetalhes_Click);
    connect(cmdAdicionar(), &QPushButton::clicked, this, &frmDirRegMinas::cmdAdicionar_Click);
    connect(cmdRemover(), &QPushButton::clicked, this, &frmDirRegMinas::cmdRemover_Click);
    connect(grade, &GradeMatriz::CliqueGrade, this, &frmDirRegMinas::CliqueGrade);
    connect(grade, &GradeMatriz::MudancaCelulaAtual, this, &frmDirRegMinas::MudancaCelulaAtual);
    posicionaBarra();
}

void frmDirRegMinas::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void frmDirRegMinas::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

UCComboBox* frmDirRegMinas::cmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina"));
}

QListWidget* frmDirRegMinas::lstVELMsZEV() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstVELMsZEV"));
}

QListWidget* frmDirRegMinas::lstVELMsMina() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstVELMsMina"));
}

QPushButton* frmDirRegMinas::cmdDetalhes() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdDetalhes"));
}

QPushButton* frmDirRegMinas::cmdAdicionar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdAdicionar"));
}

QPushButton* frmDirRegMinas::cmdRemover() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdRemover"));
}

GradeMatriz* frmDirRegMinas::TDBGrid1() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1"));
}

QLineEdit* frmDirRegMinas::contador(const QString& nome) const
{
    return m_layout.controle<QLineEdit>(nome);
}

void frmDirRegMinas::mostraErro(const QSqlError& erro) const
{
    MsgBox(TextoErro(erro), vbCritical, windowTitle());
}

std::optional<qint64> frmDirRegMinas::minaEscolhida() const
{
    if (cmbMina()->ListIndex() < 0)
        return std::nullopt;
    return cmbMina()->ItemData(cmbMina()->ListIndex());
}

QList<ProcessoVELM> frmDirRegMinas::titulosDaMina() const
{
    QList<ProcessoVELM> titulos;
    for (int i = 0; i < lstVELMsMina()->count(); ++i)
        titulos << ProcessoVELM::DoTexto(lstVELMsMina()->item(i)->text());
    return titulos;
}

void frmDirRegMinas::preencheLista(QListWidget* lista, const QStringList& titulos)
{
    lista->clear();
    lista->addItems(titulos);
}

// ---- the stored groupings and the grid --------------------------------------------------------------

void frmDirRegMinas::leAgrupamentos()
{
    QSqlError erro;
    if (!LinhasAgrupamento(m_chave, m_agrupamentos, &erro)) {
        m_agrupamentos.clear();
        mostraErro(erro);
    }
    preenchegrid();
}

void frmDirRegMinas::preenchegrid()
{
    const QScopedValueRollback<bool> porCodigo(m_gradePorCodigo, true);
    const int n = static_cast<int>(m_agrupamentos.size());
    m_matriz->limpa();
    m_matriz->redimensiona(n, kColunas);
    for (int i = 0; i < n; ++i) {
        const LinhaAgrupamento& l = m_agrupamentos.at(i);
        m_matriz->setValor(i, cMina, l.descMina);
        m_matriz->setValor(i, cMunicipio, l.descMunicipio);
        m_matriz->setValor(i, cVELM, l.titulos);
        m_matriz->setValor(i, cSubstancias, l.substancias);
        m_matriz->setValor(i, cMunicipios, l.municipios);
    }
    TDBGrid1()->reassocia();
}

void frmDirRegMinas::TamanhoGrid()
{
    // Every row is as high as the longest list of any grouping, so that no row hides a line.
    int linhas = 1;
    for (const LinhaAgrupamento& l : std::as_const(m_agrupamentos))
        linhas = std::max(linhas, l.linhas());
    TDBGrid1()->setAlturaLinhas(kAlturaLinhaGrade * linhas);
}

int frmDirRegMinas::QuantidadeRegistros() const
{
    return static_cast<int>(m_agrupamentos.size());
}

void frmDirRegMinas::MontaTela()
{
    leAgrupamentos();
    MontaTelaAgrupamento();
}

void frmDirRegMinas::MontaTelaAgrupamento()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    const auto atual = std::find_if(m_agrupamentos.cbegin(), m_agrupamentos.cend(), [this](const LinhaAgrupamento& l) {
        return m_minaAtual && l.idMina == *m_minaAtual;
    });
    const qsizetype linha =
        atual != m_agrupamentos.cend() ? atual - m_agrupamentos.cbegin() : (m_agrupamentos.isEmpty() ? -1 : 0);
    if (linha < 0) {
        // Nothing stored: a new grouping, as New prepares it, with nothing to undo.
        OperacaoForm = 1;
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    const qint64 idMina = m_agrupamentos.at(linha).idMina;
    m_minaAtual = idMina;
    CarregarTodasMinas();
    cmbMina()->SelecionarItem(idMina);
    CarregaListVELM();
    QStringList titulos;
    QSqlError erro;
    if (!TitulosDaMina(m_chave, idMina, titulos, &erro))
        mostraErro(erro);
    preencheLista(lstVELMsMina(), titulos);
    AtualizaContadoresVELM();
    cmbMina()->setEnabled(false);
    DefineEstado(EstadoBarra::Navegacao);
    TamanhoGrid();
    const QScopedValueRollback<bool> porCodigo(m_gradePorCodigo, true);
    TDBGrid1()->setLinhaAtual(static_cast<int>(linha));
}

void frmDirRegMinas::CliqueGrade()
{
    if (m_agrupamentos.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const int linha = TDBGrid1()->linhaAtual();
    if (linha >= 0 && linha < m_agrupamentos.size())
        m_minaAtual = m_agrupamentos.at(linha).idMina;
    MontaTelaAgrupamento();
    DefineEstado(EstadoBarra::Navegacao);
    OperacaoForm = 0;
}

void frmDirRegMinas::MudancaCelulaAtual(int, int)
{
    const int linha = TDBGrid1()->linhaAtual();
    if (m_gradePorCodigo || linha < 0 || linha >= m_agrupamentos.size())
        return;
    // The row is known by its mine's number: two mines of one name each show their own grouping.
    m_minaAtual = m_agrupamentos.at(linha).idMina;
    MontaTelaAgrupamento();
}

// ---- lists and counters -----------------------------------------------------------------------------

void frmDirRegMinas::CarregarTodasMinas()
{
    UCComboBox* minas = cmbMina();
    minas->Clear();
    const ConsultaLista consulta = ConsultaMinas(m_chave, false);
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        mostraErro(minas->erro());
}

void frmDirRegMinas::CarregarMinasNaoCadastradas()
{
    UCComboBox* minas = cmbMina();
    minas->Clear();
    const ConsultaLista consulta = ConsultaMinas(m_chave, true);
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        mostraErro(minas->erro());
}

void frmDirRegMinas::CarregaListVELM()
{
    QStringList titulos;
    QSqlError erro;
    if (!TitulosCandidatos(m_chave, minaEscolhida().value_or(0), titulos, &erro))
        mostraErro(erro);
    preencheLista(lstVELMsZEV(), titulos);
}

void frmDirRegMinas::CarregaListVELMgeral()
{
    QStringList titulos;
    QSqlError erro;
    if (!TitulosCandidatos(m_chave, std::nullopt, titulos, &erro))
        mostraErro(erro);
    preencheLista(lstVELMsZEV(), titulos);
}

void frmDirRegMinas::AtualizaContadoresVELM()
{
    ContadoresVELM c;
    QSqlError erro;
    if (!ContaVELMs(m_chave, minaEscolhida(), c, &erro)) {
        mostraErro(erro);
        return;
    }
    const qint64 valores[] = {c.zev, c.naoRelacionados, c.mina, c.minasRegistradas, c.velmsMinasRegistradas};
    for (qsizetype i = 0; i < kContadores.size(); ++i)
        contador(kContadores.at(i))->setText(QString::number(valores[i]));
    TDBGrid1()->atualiza();
}

void frmDirRegMinas::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    CarregarMinasNaoCadastradas();
    if (cmbMina()->ListCount() > 0)
        cmbMina()->setListIndex(0);
    CarregaListVELMgeral();
    lstVELMsMina()->clear();
    lstVELMsMina()->clearSelection();
    AtualizaContadoresVELM();
    cmbMina()->setEnabled(true);
    blnAlteraCampo = false;
}

void frmDirRegMinas::EntraEstadoVazio()
{
    cmbMina()->setEnabled(true);
}

// ---- adding and removing titles ---------------------------------------------------------------------

void frmDirRegMinas::cmdAdicionar_Click()
{
    QListWidgetItem* item = selecionado(lstVELMsZEV());
    if (item == nullptr)
        return;
    SetaTooBox(cmdAdicionar());
    CondicaoAgrupar condicao = CondicaoAgrupar::Permitido;
    QSqlError erro;
    if (!CondicaoParaAgrupar(m_chave, ProcessoVELM::DoTexto(item->text()), condicao, &erro)) {
        mostraErro(erro);
        return;
    }
    if (condicao == CondicaoAgrupar::SemSituacaoOperacional) {
        MsgBox(TextoMensagem(120), vbInformation, windowTitle());
        return;
    }
    if (InformarCondicaoTitularidade(condicao))
        return;
    if (!lstVELMsMina()->findItems(item->text(), Qt::MatchExactly).isEmpty())
        return;
    passaTitulo(lstVELMsZEV(), item, lstVELMsMina());
    PintaFundo(lstVELMsMina(), CorFundoCampo(lstVELMsMina()));
}

bool frmDirRegMinas::InformarCondicaoTitularidade(CondicaoAgrupar condicao)
{
    if (condicao != CondicaoAgrupar::SemCondicaoTitularidade)
        return false;
    MsgBox(QStringLiteral("Não há a Condição de Titularidade definida para este VELM. Será necessário definí-la antes "
                          "de agrupá-lo."),
           vbInformation, windowTitle());
    return true;
}

void frmDirRegMinas::cmdRemover_Click()
{
    SetaTooBox(cmdRemover());
    QListWidgetItem* item = selecionado(lstVELMsMina());
    if (item == nullptr)
        return;
    const ProcessoVELM titulo = ProcessoVELM::DoTexto(item->text());
    const qint64 idMina = minaEscolhida().value_or(0);
    bool reservas = false;
    QSqlError erro;
    if (!TemReservas(m_chave, idMina, titulo, reservas, &erro)) {
        mostraErro(erro);
        return;
    }
    if (reservas) {
        if (!frmMsgExclusao::Confirma(m_chave, 22, cmbMina()->Text() + QLatin1Char('*') + item->text(), this))
            return;
        // What depends on the title within the mine goes now, in a transaction of its own; the link stays
        // until the grouping is saved.
        ItemRelacionado relacionado;
        relacionado.Tipo = TipoExclusaoItem::TituloMina;
        relacionado.VELM = titulo.VELM;
        relacionado.AnoVELM = titulo.AnoVELM;
        relacionado.IdMina = idMina;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool excluiu = ExcluiItemRelacionado(m_chave, relacionado, &erro);
        QApplication::restoreOverrideCursor();
        if (!excluiu) {
            mostraErro(erro);
            return;
        }
    }
    passaTitulo(lstVELMsMina(), item, lstVELMsZEV());
    AtualizaContadoresVELM();
}

void frmDirRegMinas::cmdDetalhes_Click()
{
    const QListWidgetItem* item = selecionado(lstVELMsZEV());
    if (item == nullptr)
        return;
    std::optional<DetalhesVELM> detalhes;
    QSqlError erro;
    if (!LeDetalhesVELM(m_chave, item->text(), detalhes, &erro)) {
        mostraErro(erro);
        return;
    }
    if (!detalhes)
        return;
    {
        frmDetalhesAgrupMina dialogo(*detalhes, this);
        dialogo.exec();
    }
    // However the dialog closed: the button waits for the next click on a title, and the list comes first
    // in the screen's tab order.
    cmdDetalhes()->setEnabled(false);
    QWidget* combo = cmbMina()->focusProxy() ? cmbMina()->focusProxy() : cmbMina();
    setTabOrder(lstVELMsZEV(), combo);
}

// ---- the save check, storing and deleting -----------------------------------------------------------

bool frmDirRegMinas::RegraEspecialFalha(const RegraCritica& regra) const
{
    return regra.especial == kListaVazia && lstVELMsMina()->count() == 0;
}

bool frmDirRegMinas::CriticaGravacao()
{
    // Mines are registered on their own screen: an empty choice says where, not only that a field is missing.
    if (cmbMina()->ListCount() == 0)
        return Aceita(Falha::Texto(kSemMinas, vbInformation).pinta({QStringLiteral("cmbMina")}));
    return TelaCapitulo::CriticaGravacao() && criticaMunicipioSubstancia();
}

void frmDirRegMinas::destaca(QWidget* campo, int mensagem)
{
    MsgBox(TextoMensagem(mensagem), vbCritical, windowTitle());
    PintaFundo(campo, CorErroCampo());
    campo->setFocus(Qt::OtherFocusReason);
}

bool frmDirRegMinas::criticaMunicipioSubstancia()
{
    CriticaAgrupamento critica;
    QSqlError erro;
    if (!CriticaMunicipioAgrupamento(m_chave, minaEscolhida().value_or(0), titulosDaMina(), critica, &erro)) {
        mostraErro(erro);
        return false;
    }
    if (!critica.municipio)
        destaca(lstVELMsMina(), 155);
    if (!critica.substancia)
        destaca(lstVELMsMina(), 182);
    return critica.municipio && critica.substancia;
}

bool frmDirRegMinas::gravaAgrupamento(bool novo)
{
    const std::optional<qint64> mina = minaEscolhida();
    if (!mina)
        return false;
    QSqlError erro;
    const bool gravou = novo ? IncluiAgrupamento(m_chave, *mina, titulosDaMina(), &erro)
                             : AlteraAgrupamento(m_chave, *mina, titulosDaMina(), &erro);
    if (!gravou) {
        RegistraErro(erro);
        return false;
    }
    m_minaGravada = mina;
    return true;
}

bool frmDirRegMinas::IncluirRegistro()
{
    return gravaAgrupamento(true);
}

bool frmDirRegMinas::AlterarRegistro()
{
    return gravaAgrupamento(false);
}

void frmDirRegMinas::AposGravar(int)
{
    // The screen shows the grouping just stored, whose mine the save gave its main substance.
    if (m_minaGravada)
        m_minaAtual = std::exchange(m_minaGravada, std::nullopt);
    MontaTela();
}

bool frmDirRegMinas::ConfirmaExclusao()
{
    m_cascataExclusao = false;
    const std::optional<qint64> mina = minaEscolhida();
    const auto reservas = [&](bool& tem, QSqlError* erro) {
        return TemReservas(m_chave, *mina, std::nullopt, tem, erro);
    };
    return mina && ConfirmaExclusaoDependentes(m_chave, 4, cmbMina()->Text(), windowTitle(), reservas, this,
                                               &m_cascataExclusao);
}

bool frmDirRegMinas::ExcluirRegistro()
{
    const std::optional<qint64> mina = minaEscolhida();
    QSqlError erro;
    if (!mina || !ExcluiAgrupamento(m_chave, *mina, m_cascataExclusao, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmDirRegMinas::AposExcluir()
{
    if (JanelaPrincipal* principal = PrincipalDe(this))
        principal->AtualizaArvore();
}

bool frmDirRegMinas::PodePerguntarGravacao() const
{
    return cmbMina()->ListIndex() != -1 || lstVELMsMina()->count() > 0;
}

void frmDirRegMinas::Form_Activate()
{
    if (!DicaAtiva(Dica::AgrupamentoLavra))
        return;
    DialogoDica dica(Dica::AgrupamentoLavra, this);
    dica.exec();
}

} // namespace zev
