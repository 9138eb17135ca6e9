/*
 * Runs the royalty screen shared by the mine, the plant and the mineral-water complex, with a
 * profile holding what differs between them: names, texts, key columns, sizes and check rules. The
 * figures live in month-by-month matrices behind the two grids. inicia() wires the controls and
 * opens the list; from then on a move in the list redraws the record, and what was read reaches
 * the controls through mostraLidos() and mostraFiguras(). On a save, InicioComando() ends the
 * pending edits so that CriticaGravacao() and dadosGravacao() read settled figures, and
 * AposGravar() brings the list back to the saved line.
 */
#include "unidades/cfem/TelaCFEM.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "unidades/cfem/CriticaCFEM.h"
#include "unidades/cfem/GradeCFEM.h"
#include "unidades/movimento/CalculoMovimento.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace mineracao::cfem;

namespace {

// The leading spaces push the heading to the right, over the longer sentence below it.
// AposGravar() shows this text when Flag is 1.
const QString kLembreteDeducoes =
    QString(46, u' ') + QStringLiteral("ATENÇÃO!!!\r\rIndique na pasta Informações Complementares quais foram as "
                                       "deduções incidentes sobre a CFEM no Ano-Base.");

// The rule of the group's description in the save check.
constexpr int kDescricaoVazia = 1;

// The mineral-water complexes' screen: a record is a line of the movement (complex, process, municipality) whose
// sales and consumption give the value of the operations; the values grid's third column stays at "0,00", unseen.
PerfilTelaCFEM perfilAgua()
{
    PerfilTelaCFEM p;
    p.nome = QStringLiteral("frmAguaMovCFEM");
    p.legenda = QStringLiteral("CFEM da Produção da Água Mineral ou Potável de Mesa");
    p.tituloExclusao = p.legenda;
    p.dicaNovo = QStringLiteral("Novo");
    p.gradeValores = QStringLiteral("tdbgridCFEM");
    p.gradeApuracao = QStringLiteral("tdbgridCFEM2");
    p.lista = QStringLiteral("TDBGrid3");
    p.colunasLista = {{QStringLiteral("DescAguaMineral"), QStringLiteral("Complexo de Envasamento/Balneário"), 4380},
                      {QStringLiteral("VELM"), QStringLiteral("VELM"), 1440},
                      {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2940}};
    // The key takes the ids of the complex and of the municipality, while the columns above show
    // their descriptions; VELM serves as both.
    p.chaveLista = {QStringLiteral("IdAguaMineral"), QStringLiteral("VELM"), QStringLiteral("IdMunicipio")};
    p.escolhas = {QStringLiteral("cmbMina"), QStringLiteral("cmbVELM"), QStringLiteral("cmbMunicipio")};
    p.larguraMes = 450;
    p.rodapeMes = QStringLiteral("Total");
    p.legendasValores = {QStringLiteral("Vendas\r(R$)"), QStringLiteral("Consumo/Utilização\r(R$)"), QString()};
    p.largurasValores = {2580, 2430, 0};
    p.ultimaColunaSemValores = mineracao::cfem::aCompetencia;
    // A month with movement and no value of the operations takes the cursor to its net revenue on this screen.
    p.colunaMesSemOperacoes = mineracao::cfem::aFaturamento;
    p.linhaPelasVendas = true;
    p.altura = 9560;
    p.largura = 9330;
    p.barraLeft = 7390;
    p.barraTop = 7545;
    p.barraLargura = 1815;
    p.barraAltura = 330;
    p.cliqueNoMesVaiAsOperacoes = true;
    return p;
}

} // namespace

// The water profile is built apart because its records have no group. The mine and the plant share
// the body below, where each choice on mina gives the mine's value first and the plant's second; a
// kind added to the enumeration would get the plant's values until it has a branch here.
PerfilTelaCFEM PerfilTelaCFEM::De(UnidadeCFEM unidade)
{
    if (unidade == UnidadeCFEM::Agua)
        return perfilAgua();
    PerfilTelaCFEM p;
    const bool mina = unidade == UnidadeCFEM::Mina;
    p.nome = mina ? QStringLiteral("frmProducaoBrutaCFEM") : QStringLiteral("frmProducaoBeneficiadaCFEM");
    p.legenda = mina ? QStringLiteral("CFEM da Produção Bruta") : QStringLiteral("CFEM da Produção Beneficiada");
    p.tituloExclusao = mina ? QStringLiteral("Exclusão de CFEM da Produção Bruta")
                            : QStringLiteral("Exclusão de CFEM da Produção Beneficiada");
    p.dicaNovo = mina ? QStringLiteral("Novo") : QStringLiteral("Nova Usina");
    p.gradeValores = mina ? QStringLiteral("tdbgridCFEM") : QStringLiteral("TDBGridCFEMBeneficiada");
    p.gradeApuracao = mina ? QStringLiteral("tdbgridCFEM2") : QStringLiteral("TDBGridCFEMBeneficiada2");
    p.descricao = mina ? QStringLiteral("TxtMinerio") : QStringLiteral("TxtProdutoBeneficiado");
    p.colunasLista =
        mina ? QVector<ColunaLista>{{QStringLiteral("DescMina"), QStringLiteral("Mina"), 2700},
                                    {QStringLiteral("VELM_f"), QStringLiteral("VELM"), 1200},
                                    {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2100},
                                    {QStringLiteral("DescGrupoMinerio"), QStringLiteral("Grupo Minério"), 2700}}
             : QVector<ColunaLista>{
                   {QStringLiteral("DescUsina"), QStringLiteral("Usina"), 3600},
                   {QStringLiteral("DescProdutoBeneficiado_f"), QStringLiteral("Produto Beneficiado"), 5200}};
    // The group's number comes last in both keys, the order that the table functions expect of a
    // group's key. The mine's key takes the plain VELM, not the VELM_f that its column shows.
    p.chaveLista = mina ? QStringList{QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                                      QStringLiteral("IdMunicipio"), QStringLiteral("IdGrupoMinerio")}
                        : QStringList{QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"),
                                      QStringLiteral("IdGrupoProdutoBeneficiado")};
    p.escolhas = mina
                     ? QStringList{QStringLiteral("cmbMina"), QStringLiteral("cmbVELM"), QStringLiteral("cmbMunicipio")}
                     : QStringList{QStringLiteral("cmbUsina")};
    p.larguraMes = 450;
    p.rodapeMes = mina ? QStringLiteral("Tot") : QStringLiteral("Total");
    p.legendasValores = {QStringLiteral("Vendas\r(R$)"),
                         mina ? QStringLiteral("Transformação/\rConsumo/Utilização\r(R$)  Nesta Mina")
                              : QStringLiteral("Transformação/\rConsumo/Utilização\rnesta Usina (R$)"),
                         mina ? QStringLiteral("Transferências para\rTransformação/\rConsumo/Utilização (R$)")
                              : QStringLiteral("Transferências p/\rTransformação/\rConsumo/Utilização (R$)")};
    p.largurasValores = mina ? std::array<int, 3>{1700, 1800, 1800} : std::array<int, 3>{1785, 1770, 1815};
    p.legendaMembro = mina ? QStringLiteral("Minério") : QStringLiteral("Produto Beneficiado");
    p.largurasSelecao = mina ? std::array<int, 3>{4200, 3000, 300} : std::array<int, 3>{2200, 2200, 300};
    p.tituloSelecao =
        mina ? QStringLiteral("Após selecionar o(s) Minério(s), pressione novamente o botão da caixa de seleção.")
             : QStringLiteral("Após selecionar o(s) Produto(s), pressione novamente o botão da caixa de seleção.");
    p.recusaSubstancia = mina ? QStringLiteral("Não é possível selecionar mais de um minério cuja substância "
                                               "associada seja diferente da anterior.")
                              : QStringLiteral("Não é possível selecionar mais de um produto beneficiado cuja "
                                               "substância associada seja diferente da anterior.");
    // A group with nothing declared: the raw screen marks every typed column and goes to January's value of the
    // operations; the plant's the five amount columns and January's sales.
    p.ultimaColunaSemValores = mina ? mineracao::cfem::aCompetencia : mineracao::cfem::aRecolhida;
    p.semValoresNaGradeValores = !mina;
    p.altura = mina ? 8460 : 10800;
    p.largura = mina ? 9315 : 9340;
    // The tool bar's place: under the credit frame, at the right of the upper grid.
    p.barraLeft = 6360;
    // The credit frame of itensFiguras() ends at 1095 + 1080 = 2175, so the bar starts 60 twips
    // below it, and at 2235 + 420 = 2655 it ends clear of the lower grid at 3060. Moving the frame
    // or that grid means changing these figures too.
    p.barraTop = 2235;
    p.barraLargura = 2835;
    p.barraAltura = 420;
    return p;
}

TelaCFEM::TelaCFEM(UnidadeCFEM unidade, QWidget* parent) : TelaCFEM(PerfilTelaCFEM::De(unidade), parent) {}

// The base class is initialised before any member, so it reads the name and the caption while
// perfil is still whole; only then is perfil moved into m_perfil. The body must therefore use
// m_perfil. The selection matrix starts without rows, the two others with their full twelve
// months.
TelaCFEM::TelaCFEM(PerfilTelaCFEM perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(std::move(perfil)), m_chave(g.chaveRelatorio()),
      m_layout(this), m_selecao(std::make_shared<MatrizGrade>(0, 3)),
      m_valores(std::make_shared<MatrizGrade>(kMeses, kColunasValores)),
      m_apuracao(std::make_shared<MatrizGrade>(kMeses, kColunasApuracao))
{
    DefineDicasBarra(m_perfil.dicaNovo, QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz"), QStringLiteral("zev::ValorMonetario"),
                            QStringLiteral("zev::UCComboBox"), QStringLiteral("QLineEdit")});
    DefineTamanhoTwips(m_perfil.altura, m_perfil.largura);
    // One rule for each choice combo of the profile, so a new combo is checked without a change
    // here. Groups add the description, whose special rule is decided by RegraEspecialFalha().
    QVector<RegraCritica> regras;
    for (const QString& combo : m_perfil.escolhas)
        regras << RegraCritica{RegraCritica::SemEscolha, combo};
    if (grupos())
        regras << RegraCritica{RegraCritica::Especial, m_perfil.descricao, {}, true, false, false, kDescricaoVazia};
    DefineRegrasCritica(regras);
}

// The places are in twips, as left, top, width and height. The upper grid ends at 60 + 6150 =
// 6210, the divider stands at 6250 and the credit frame runs from 6360 to 9195, the same right
// edge as the lower grid (60 + 9135). The items that name Frame1 as their parent are placed inside
// it and come after it in the list.
QList<ItemLayout> TelaCFEM::itensFiguras() const
{
    // The credit control is of a type of its own, so its item carries the function that builds it.
    const auto numero = [](QWidget* pai) { return new ValorMonetario(pai); };
    const QString fc = QStringLiteral("Frame1");
    using T = TipoControle;
    return {
        {m_perfil.gradeValores, T::GradeMatriz, {}, 60, 1095, 6150, 1905},
        {QStringLiteral("fraDivisor"), T::Moldura, {}, 6250, 1095, 45, 1905},
        {fc, T::Moldura, {}, 6360, 1095, 2835, 1080},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Créditos de CFEM no Ano-Base (R$)"), 60, 240, 2715, 390,
         0, fc},
        {QStringLiteral("CreditosCFEM"), T::Outro, {}, 120, 660, 2595, 315, 0, fc, numero},
        // The whole year under headings of up to four lines.
        {m_perfil.gradeApuracao, T::GradeMatriz, {}, 60, 3060, 9135, 4050},
    };
}

// A description of blanks alone fails like an empty one. The rule's number is tested first, so the
// description field is touched only for the rule that the constructor adds for groups.
bool TelaCFEM::RegraEspecialFalha(const RegraCritica& regra) const
{
    return regra.especial == kDescricaoVazia && descricao()->text().trimmed().isEmpty();
}

// Qt deletes the child widgets in the base destructor, after this class's members are gone; a
// handler called then would work on matrices already destroyed. The search covers children at
// every depth.
TelaCFEM::~TelaCFEM()
{
    // A grid that ends its pending edit while it is destroyed must not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

// The object names of the grids differ from kind to kind, so they are looked up by the profile's
// name and not by a fixed one.
GradeMatriz* TelaCFEM::gradeValores() const
{
    return m_layout.controle<GradeMatriz>(m_perfil.gradeValores);
}

GradeMatriz* TelaCFEM::gradeApuracao() const
{
    return m_layout.controle<GradeMatriz>(m_perfil.gradeApuracao);
}

// The description, btGrid and the selection grid belong to the kinds with groups, so a caller must
// know that grupos() holds before it uses them.
QLineEdit* TelaCFEM::descricao() const
{
    return m_layout.controle<QLineEdit>(m_perfil.descricao);
}

QPushButton* TelaCFEM::btGrid() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("btGrid"));
}

ValorMonetario* TelaCFEM::CreditosCFEM() const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("CreditosCFEM"));
}

GradeMatriz* TelaCFEM::TDBGMineriosII() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGMineriosII"));
}

GradeLista* TelaCFEM::TdbGridProdDados() const
{
    return m_layout.controle<GradeLista>(m_perfil.lista);
}

int TelaCFEM::QuantidadeRegistros() const
{
    return TdbGridProdDados()->totalRegistros();
}

void TelaCFEM::inicia(const ConsultaPorGrupos& lista)
{
    if (grupos()) {
        // The description comes from the ticks of the selection grid.
        descricao()->setReadOnly(true);
        PintaFundo(descricao(), CorFundoCampo(descricao()));
        connect(descricao(), &QLineEdit::textChanged, this, &TelaCFEM::descricao_Change);
        connect(btGrid(), &QPushButton::clicked, this, &TelaCFEM::btGrid_Click);
        // Open, the selection grid closes as its button's second click closes it.
        DefineSuspensa(TDBGMineriosII(), [this] { btGrid_Click(); });
    }

    ValorMonetario* credito = CreditosCFEM();
    credito->setObjectName(QStringLiteral("CreditosCFEM"));
    credito->setNumDecimais(2);
    credito->setTamanhoMax(QStringLiteral("14"));
    credito->txtValorMonetario()->setGeometry(credito->rect());
    credito->setBackColor(CorFundoCampo(credito));
    MonitoraCampo(credito);

    criaGrades();
    // From here to the end of the method, grupos is the list and hides the method grupos(); a test
    // for a kind with groups has to stand above this line.
    GradeLista* grupos = TdbGridProdDados();
    grupos->defineColunas(m_perfil.colunasLista);
    grupos->defineChave(m_perfil.chaveLista);
    DefineListaRegistros(grupos);
    connect(grupos, &GradeLista::RegistroMovido, this, &TelaCFEM::RegistroMovido);
    {
        // Moves that the list signals while it opens are ignored by RegistroMovido(); the screen
        // is loaded once, by Carrega() at the end, when the grids, the list and the bar are all in
        // place.
        const QScopedValueRollback<bool> carregando(m_carregandoLista, true);
        if (!grupos->abreGrupos(lista))
            MostraErro(grupos->ultimoErro());
    }
    Flag = 0;
    posicionaBarra();
    Carrega();
}

void TelaCFEM::RegistroMovido(int motivo)
{
    if (motivo != GradeLista::adRsnMove || m_carregandoLista)
        return;
    OperacaoForm = 0;
    {
        // Another group shown: what a refused check marked on the one before goes with it.
        const auto mostrando = MostraRegistro();
        MontaTela();
    }
    // Cleared after MontaTela(), so that whatever the filling of the fields set is dropped and the
    // record shown does not count as changed.
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

void TelaCFEM::posicionaBarra()
{
    PosicionaBarra(m_perfil.barraLeft, m_perfil.barraTop, m_perfil.barraLargura, m_perfil.barraAltura);
}

void TelaCFEM::resizeEvent(QResizeEvent* evento)
{
    // The base class handles the resize first, so the place given by the profile is the one that
    // stays.
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// Empties the screen for a new record. escolha is the caller's step for the choice combos; it runs
// at once, while m_montando is raised and after the old description is gone, and the figures are
// cleared once it has returned. Inside this method the parameter hides the member function of the
// same name.
void TelaCFEM::limpaGrupo(const std::function<void()>& escolha)
{
    blnAlteraCampo = false;
    if (grupos())
        esvaziaSelecao();
    {
        const QScopedValueRollback<bool> montando(m_montando, true);
        if (grupos())
            descricao()->clear();
        escolha();
    }
    LimpaValores(*m_valores);
    LimpaApuracao(*m_apuracao);
    // The grids are attached again after their matrices are emptied, and the totals and colours
    // come last, so they are worked out from the empty months and not from the record shown
    // before.
    gradeValores()->reassocia();
    gradeApuracao()->reassocia();
    SOMATOTAL_CFEM();
    coresColunas();
    CreditosCFEM()->setText(QString());
    // A group's figures wait for its members; a line's are there at once.
    gradeApuracao()->setEnabled(!grupos());
    if (!grupos())
        return;
    // A new group is the one case in which members can be chosen; mostraFiguras() disables both
    // controls again for a stored one.
    descricao()->setEnabled(true);
    btGrid()->setEnabled(true);
}

// The two lists are emptied together with the rows of the matrix, so that nothing from the former
// selection is left to be matched against new rows. The grid is attached to the empty matrix
// before it is hidden.
void TelaCFEM::esvaziaSelecao()
{
    m_referencia.clear();
    m_linhas.clear();
    m_selecao->redimensiona(0, 3);
    TDBGMineriosII()->reassocia();
    TDBGMineriosII()->hide();
}

// Without stored data the screen still gets a full redraw: the list's own description, twelve
// empty months and a blank credit, so no figure of the previous record stays behind.
void TelaCFEM::mostraFiguras(const std::optional<DadosGrupoCFEM>& dados, const QString& descricaoLista)
{
    if (grupos())
        descricao()->setText(dados ? dados->descricao : descricaoLista);
    OperacaoForm = 0;
    preenchegridCFEM(dados.value_or(DadosGrupoCFEM{}));
    preenchegridCFEM1();
    SOMATOTAL_CFEM();
    coresColunas();
    HabilitarColunasGrid();
    gradeApuracao()->setEnabled(true);
    // What is tested is whether a credit exists, not its amount: a stored credit of 0 is shown as
    // a formatted zero, and a missing one leaves the field blank.
    CreditosCFEM()->setText(dados && dados->credito ? FormataNumero(*dados->credito, kFormato) : QString());
    // Text set by code brings no loss of focus, so the handling that follows one is called here.
    CreditosCFEM()->Executa_txtValorMonetario_Lostfocus();
    if (!grupos())
        return;
    // The members of a stored group are fixed: a save of it writes none, so the description and
    // the button that opens the selection stay disabled.
    descricao()->setEnabled(false);
    btGrid()->setEnabled(false);
}

// A failed read shows the database's error; a read that worked but found no head row is wrapped as
// an error too, so both reach the user by the same way. Neither stops the method: the figures are
// drawn in each case, from whatever dados holds.
void TelaCFEM::mostraLidos(bool lido, const QSqlError& erro, const std::optional<DadosGrupoCFEM>& dados,
                           const QString& descricaoLista)
{
    if (!lido)
        MostraErro(erro);
    else if (!dados)
        MostraErro(QSqlError(QString(), mineracao::TextoLinhaAusente(), QSqlError::StatementError));
    mostraFiguras(dados, descricaoLista);
}

void TelaCFEM::InicioComando(int)
{
    // What was typed last counts: the edit ends, the net revenue and the totals follow it.
    gradeApuracao()->confirmaEdicao();
    // So do the ticks of the selection grid, also while it is still open (the tool bar takes no focus from it):
    // the description, and with it the movement the values of operations come from, follow the members ticked.
    if (grupos()) {
        TDBGMineriosII()->confirmaEdicao();
        MontaDescricao();
    }
    // This follows the edits and the description, since both can change the values it works from,
    // and it comes before the totals so that they add up the new net revenue.
    CalculaFaturamentos(*m_apuracao);
    SOMATOTAL_CFEM();
}

// The base check comes first and ends the method when it fails, so the months are looked at only
// once it has passed. CriticaMesesCFEM() gives at most one failure; criticaPropria() gets the list
// before it is shown, and the save goes on only if the list is still empty.
bool TelaCFEM::CriticaGravacao()
{
    if (!TelaCapitulo::CriticaGravacao())
        return false;
    EntradaCriticaCFEM entrada;
    entrada.valores = m_valores.get();
    entrada.apuracao = m_apuracao.get();
    for (int c = 0; c < kColunasApuracao; ++c)
        entrada.rodapes[static_cast<size_t>(c)] = gradeApuracao()->rodape(c);
    entrada.gradeValores = m_perfil.gradeValores;
    entrada.gradeApuracao = m_perfil.gradeApuracao;
    entrada.ultimaColunaSemValores = m_perfil.ultimaColunaSemValores;
    entrada.semValoresNaGradeValores = m_perfil.semValoresNaGradeValores;
    entrada.colunaMesSemOperacoes = m_perfil.colunaMesSemOperacoes;
    QList<Falha> falhas;
    if (const auto falha = CriticaMesesCFEM(entrada))
        falhas << *falha;
    criticaPropria(falhas);
    MostraFalhas(falhas);
    return falhas.isEmpty();
}

GravacaoCFEM TelaCFEM::dadosGravacao(bool novo) const
{
    GravacaoCFEM dados;
    if (grupos())
        dados.descricao = descricao()->text();
    // A blank credit stays absent, while a typed zero is saved as the value 0.
    const QString credito = CreditosCFEM()->Text().trimmed();
    if (!credito.isEmpty())
        dados.credito = ValorNumerico(credito);
    // Only a new record carries members; for a stored one the list stays empty.
    if (novo)
        dados.membros = membrosMarcados();
    // Pairs each stored table with its column in the lower grid. The net revenue is left out on
    // purpose: it is calculated and has no table. A new amount table needs a pair here as well as
    // a place in ValorCFEM.
    const std::array<std::pair<ValorCFEM, int>, kValoresCFEM> colunas{{{ValorCFEM::Apurado, aOperacoes},
                                                                       {ValorCFEM::ICMS, aICMS},
                                                                       {ValorCFEM::Deducao, aDeducoes},
                                                                       {ValorCFEM::Recolhido, aRecolhida}}};
    for (const auto& [valor, coluna] : colunas)
        dados.valores[static_cast<size_t>(valor)] = MesesColuna(*m_apuracao, coluna);
    // A month holding only blanks becomes an empty text, which is stored as Null.
    for (int r = 0; r < kMeses; ++r)
        dados.competencias[static_cast<size_t>(r)] = m_apuracao->texto(r, aCompetencia).trimmed();
    return dados;
}

void TelaCFEM::limpaEscolhas(const ConsultaLista& livres)
{
    limpaGrupo([this, &livres] {
        // The combos after the first are emptied, from the last back to the second, and the first
        // is then filled with the free entries. With three combos the loop clears 2 and then 1;
        // with a single one it does nothing.
        for (auto i = m_perfil.escolhas.size() - 1; i > 0; --i)
            escolha(static_cast<int>(i))->Clear();
        preencheCombo(escolha(0), livres);
    });
    for (const QString& nome : m_perfil.escolhas)
        m_layout.controle<UCComboBox>(nome)->setEnabled(true);
}

UCComboBox* TelaCFEM::escolha(int indice) const
{
    return m_layout.controle<UCComboBox>(m_perfil.escolhas.at(indice));
}

// Index 0 is a valid choice, so the test is for a negative index and not for zero.
bool TelaCFEM::escolhasFeitas() const
{
    return std::all_of(m_perfil.escolhas.cbegin(), m_perfil.escolhas.cend(),
                       [this](const QString& nome) { return m_layout.controle<UCComboBox>(nome)->ListIndex() >= 0; });
}

// The button serves as a heading: it takes no focus and lets clicks pass to what lies under it,
// yet it stays enabled and so is not drawn greyed.
void TelaCFEM::legendaDeColunas(const QString& nome)
{
    auto* legenda = m_layout.controle<QPushButton>(nome);
    legenda->setFocusPolicy(Qt::NoFocus);
    legenda->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Picks the first entry by code, with the filling guard and m_posicionando raised so that it can
// be told from a user's choice. Both are down again before aposPosicionar() runs. An empty combo
// is left without a choice but still gets the focus.
void TelaCFEM::PosicionaPrimeiroCombo()
{
    auto* primeira = m_layout.controle<UCComboBox>(m_perfil.escolhas.first());
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        const QScopedValueRollback<bool> posicionandoAgora(m_posicionando, true);
        if (primeira->ListCount() > 0)
            primeira->setListIndex(0);
    }
    blnAlteraCampo = false;
    aposPosicionar();
    primeira->setFocus(Qt::OtherFocusReason);
}

void TelaCFEM::preencheCombo(UCComboBox* combo, const ConsultaLista& consulta)
{
    // Cleared before the query is run, so a failed one does not leave the former entries on offer.
    combo->Clear();
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

// Turns a write that reports through a QSqlError into the plain result the commands return. A
// failure is recorded with RegistraErro() and not shown here, unlike the errors of reading, which
// go straight to MostraErro().
bool TelaCFEM::escreve(const std::function<bool(QSqlError*)>& escrita)
{
    QSqlError erro;
    if (escrita(&erro))
        return true;
    RegistraErro(erro);
    return false;
}

// The place is tested first, and the screen's figures are gathered only if it is accepted. The
// first true adds the ticked members to the data, the second asks for a new record.
bool TelaCFEM::IncluirRegistro()
{
    return localEscolhido() && escreve([this](QSqlError* erro) { return gravaGrupo(dadosGravacao(true), true, erro); });
}

// Needs a stored group on the screen, as the delete below does; otherwise nothing is read or
// written and the command returns false.
bool TelaCFEM::AlterarRegistro()
{
    return grupoGravadoMostrado() &&
           escreve([this](QSqlError* erro) { return gravaGrupo(dadosGravacao(false), false, erro); });
}

bool TelaCFEM::ExcluirRegistro()
{
    return grupoGravadoMostrado() && escreve([this](QSqlError* erro) { return excluiGrupo(erro); });
}

void TelaCFEM::reconsultaLista(bool noGravado)
{
    GradeLista* lista = TdbGridProdDados();
    // Raised to the end of the method, so it covers both the new query and the move to the saved
    // line: RegistroMovido() ignores them, and a caller that wants the record drawn must do it
    // itself.
    const QScopedValueRollback<bool> carregando(m_carregandoLista, true);
    if (!lista->reconsulta())
        MostraErro(lista->ultimoErro());
    if (!noGravado)
        return;
    // The search stops at the first line that matches. If none does, the list stays where the new
    // query left it.
    for (int r = 0; r < lista->totalRegistros(); ++r)
        if (linhaDoGrupoGravado(r)) {
            lista->moveTo(r);
            break;
        }
}

void TelaCFEM::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    if (Flag == 1) {
        MsgBox(kLembreteDeducoes, vbInformation, Legenda());
        // Lowered once the message has been shown, so that later saves do not repeat it until Flag
        // is raised again.
        Flag = 0;
    }
    reconsultaLista(true);
    const auto preenchendo = PreenchimentoPorCodigo();
    // The move to the saved line was ignored by RegistroMovido(), so the record is drawn here,
    // under the guard for filling by code.
    MontaTela();
}

void TelaCFEM::AposExcluir()
{
    // There is no saved line to look for after a delete, so the list keeps the position that the
    // new query gives it.
    reconsultaLista(false);
}

} // namespace zev
