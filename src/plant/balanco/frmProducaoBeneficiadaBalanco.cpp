/*
 * Runs the screen where a plant's feed and mass balance are entered, checked, saved and deleted,
 * one balance per plant and item. Moving the grid row reads that balance from the database and
 * fills the controls; with no row the screen turns to a new balance. Saving recalculates the final
 * stock, checks the texts, writes the record with the suppliers if they changed, then requeries
 * the grid and shows the stored row again. Flags shared by these steps tell filling by code from
 * typing, and grid moves made by the screen from those of the user.
 */
#include "plant/balanco/frmProducaoBeneficiadaBalanco.h"

#include "controls/GradeLista.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/Numeros.h"
#include "plant/balanco/CriticaBalanco.h"
#include "platform/Mensagens.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

using namespace platform;
using namespace usina;
using mineracao::ItemUsina;

namespace {

// The number fields that are set up together in criaControles and blanked together in LimpaCampos.
// A number field added to the layout but not here would keep the previous balance's figure when a
// new one starts.
constexpr const char* kNumeros[] = {
    "txtQtdMinerioMinasProprias", "txtQtdMinerioMinasTerceiros", "txtQtdTotalMinerio",        "txtMinerioEstoqInicial",
    "txtMinerioEstoqFinal",       "txtMinerioAjusteEstoque",     "txtMinerioEstoqueFinalReal"};

// Shown by AposGravar after the save, so it informs the user and does not hold the record back.
const QString kAvisoAjuste = QString(46, QLatin1Char(' ')) + QStringLiteral("ATENÇÃO!!!\r\rEsclareça na pasta "
                                                                            "Informações Complementares as razões do "
                                                                            "ajuste efetuado no Estoque Final.");

} // namespace

frmProducaoBeneficiadaBalanco::frmProducaoBeneficiadaBalanco(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmProducaoBeneficiadaBalanco"),
                   QStringLiteral("Alimentação/Balanço de Massa da Usina"), parent),
      m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTamanhoTwips(7155, 9585);
    // A plant or item the user chooses for a new balance is a change (the lists are off while a stored one
    // is shown).
    DefineTiposMonitorados(
        {QStringLiteral("zev::ValorMonetario"), QStringLiteral("QRadioButton"), QStringLiteral("zev::UCComboBox")});
    // The controls must exist before the grid is opened, since the grid itself is one of them and
    // is looked up by name.
    criaControles();
    {
        // While the flag is set the RegistroMovido handler returns at once, so row moves made by
        // opening the list do not fill the screen; filling is left to the load that follows, when
        // the list is complete.
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!TdbGridProdDados()->abreGrupos(ConsultaBalancosUsinas(m_chave)))
            MostraErro(TdbGridProdDados()->ultimoErro());
    }
    Carrega();
}

// The child controls are destroyed by the base class, after this class's own members are gone. A
// signal sent at that point would run a slot that uses m_layout or the flags, so each connection
// from a child to the screen is cut first.
frmProducaoBeneficiadaBalanco::~frmProducaoBeneficiadaBalanco()
{
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

// Creates the controls from one table and then wires them. The names in the table are the keys
// that the accessors further down and the field lists look up, so a renamed control has to be
// renamed there too.
void frmProducaoBeneficiadaBalanco::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    using T = TipoControle;
    // Names of the three frames. Controls that give one of these as parent are placed relative to
    // that frame, not to the screen: a top of 330 inside a frame at 1380 lies at 1710 on the
    // screen.
    const QString q = QStringLiteral("fraQtdMinerio");
    const QString t = QStringLiteral("lblTambemTerceiros");
    const QString e = QStringLiteral("lblEstoque");
    // clang-format off
    m_layout.cria({
        {QStringLiteral("lblUsina"), T::Rotulo, QStringLiteral("Usina:"), 120, 180, 2580, 195},
        {QStringLiteral("cmbUsina"), T::Outro, {}, 2760, 120, 4680, 315, 0, {}, combo},
        {QStringLiteral("lblMinerio"), T::Rotulo, QStringLiteral("Minério/Produto pré-beneficiado :"), 120, 540, 2580, 195},
        {QStringLiteral("cmbMinerio"), T::Outro, {}, 2760, 480, 4200, 315, 0, {}, combo},
        {QStringLiteral("cmdCadastrarMinerio"), T::Botao, QStringLiteral("..."), 7020, 480, 405, 315},
        {QStringLiteral("cmdDetalhesTransf"), T::Botao, QStringLiteral("Visualização da Alimentação da Usina..."),
         120, 900, 3600, 375},
        {q, T::Moldura, QStringLiteral("Balanço de Massa da Usina no Ano-Base:"), 60, 1380, 9360, 1440},
        {QStringLiteral("lblQtdMinerioMinasProprias"), T::Rotulo,
         QStringLiteral("Quantidade de Produto recebido de outra(s) Usina(s):"), 120, 330, 5520, 195, 0, q},
        ItemNumero("txtQtdMinerioMinasProprias", 5700, 270, 1900, 0, 0, "fraQtdMinerio"),
        {QStringLiteral("lblUndMinerioMinasProprias"), T::Rotulo, {}, 7680, 330, 1620, 195, 0, q},
        {QStringLiteral("lblQtdMinerioTerceiros"), T::Rotulo,
         QStringLiteral("Quantidade de Minério adquirido de Terceiros:"), 120, 720, 5520, 195, 0, q},
        ItemNumero("txtQtdMinerioMinasTerceiros", 5700, 660, 1900, 0, 13, "fraQtdMinerio"),
        {QStringLiteral("lblQtdMinerioMinasTerceiros"), T::Rotulo, {}, 7680, 720, 1620, 195, 0, q},
        {QStringLiteral("lblQtdTotalMinerio"), T::Rotulo,
         QStringLiteral("Quantidade de Minério submetido a tratamento nesta Usina:"), 120, 1110, 5520, 195, 0, q},
        ItemNumero("txtQtdTotalMinerio", 5700, 1050, 1900, 0, 13, "fraQtdMinerio"),
        {QStringLiteral("lblUndTotalMinerio"), T::Rotulo, {}, 7680, 1110, 1620, 195, 0, q},
        {t, T::Moldura, QStringLiteral("Também foi adquirido Minério de Terceiros?"), 60, 2880, 9360, 660},
        {QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"), 240, 300, 900, 255, 0, t},
        {QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"), 1260, 300, 900, 255, 0, t},
        {QStringLiteral("cmdCadastrarFornecedor"), T::Botao, QStringLiteral("Cadastrar  Fornecedores ..."),
         6360, 210, 2940, 375, 0, t},
        {e, T::Moldura, QStringLiteral("Estoque de Minério (Bruto)"), 60, 3600, 9360, 1020},
        {QStringLiteral("lblEstoqInicial"), T::Rotulo, QStringLiteral("Estoque Inicial"), 120, 300, 1800, 195, 0, e},
        ItemNumero("txtMinerioEstoqInicial", 120, 540, 1800, 0, 17, "lblEstoque"),
        {QStringLiteral("lblEstoqFinal"), T::Rotulo, QStringLiteral("Estoque Final Calculado"), 2040, 300, 2100, 195, 0, e},
        ItemNumero("txtMinerioEstoqFinal", 2040, 540, 2100, 0, 17, "lblEstoque"),
        {QStringLiteral("lblAjusteEstoque"), T::Rotulo, QStringLiteral("Ajuste de Estoque"), 4260, 300, 1800, 195, 0, e},
        ItemNumero("txtMinerioAjusteEstoque", 4260, 540, 1800, 0, 17, "lblEstoque"),
        {QStringLiteral("OptSomar"), T::Opcao, QStringLiteral("+"), 6120, 570, 480, 255, 0, e},
        {QStringLiteral("OptSubtrair"), T::Opcao, QStringLiteral("-"), 6660, 570, 480, 255, 0, e},
        {QStringLiteral("lblEstoqueFinalReal"), T::Rotulo, QStringLiteral("Estoque Final Real"), 7200, 300, 2100, 195, 0, e},
        ItemNumero("txtMinerioEstoqueFinalReal", 7200, 540, 2100, 0, 17, "lblEstoque"),
        {QStringLiteral("TdbGridProdDados"), T::GradeLista, {}, 60, 4740, 9360, 1920},
    });
    // clang-format on
    for (UCComboBox* c : {cmbUsina(), cmbMinerio()}) {
        c->setConexao(Conexao());
        c->setSorted(false);
        PintaFundo(c, CorFundoCampo(c));
    }
    // The field names are the columns of ConsultaUsinasBalanco: IdUsina is the code kept for each
    // entry and DescUsina the text shown.
    cmbUsina()->setCampoItem(QStringLiteral("IdUsina"));
    cmbUsina()->setCampoTexto(QStringLiteral("DescUsina"));
    // The ore catalogue dialog refills the item list with the statement that last filled it.
    cmbMinerio()->setCampoItem(QStringLiteral("IdItem"));
    cmbMinerio()->setCampoTexto(QStringLiteral("DescItem"));
    connect(cmbUsina(), &UCComboBox::Click, this, &frmProducaoBeneficiadaBalanco::cmbUsina_Click);
    connect(cmbMinerio(), &UCComboBox::Click, this, &frmProducaoBeneficiadaBalanco::cmbMinerio_Click);
    // Enter moves on without marking the screen changed (the frame's field rule).
    MonitoraCampo(cmbUsina());
    MonitoraCampo(cmbMinerio());
    cmbMinerio()->cmbBox()->installEventFilter(this);
    cmdCadastrarMinerio()->setToolTip(QStringLiteral("Cadastrar Minério"));
    connect(cmdCadastrarMinerio(), &QPushButton::clicked, this, [this] { frmCadastroMinerio::Mostra(this); });
    // Enter in the sign options moves on, as Tab does, without marking the screen changed.
    for (const char* nome : {"OptSomar", "OptSubtrair"}) {
        opcao(nome)->installEventFilter(this);
        QFont negrito = opcao(nome)->font();
        negrito.setFamily(QStringLiteral("Arial Black"));
        opcao(nome)->setFont(negrito);
    }
    for (const char* nome : kNumeros) {
        ValorMonetario* c = campo(nome);
        PintaFundo(c, CorFundoCampo(c));
        MonitoraCampo(c);
        // Editing a field takes away the failure mark painted on it by a refused save. Each
        // connection captures its own field, so marks on other fields stay until those are
        // changed.
        connect(c->txtValorMonetario(), &QLineEdit::textChanged, this, [this, c] { Marcas().restaura(c); });
    }
    // These four are derived from transfers, suppliers or the stock arithmetic, so the user cannot
    // type in them and their text comes from code alone.
    for (const char* nome : {"txtQtdMinerioMinasProprias", "txtQtdMinerioMinasTerceiros", "txtMinerioEstoqFinal",
                             "txtMinerioEstoqueFinalReal"})
        campo(nome)->setEnabled(false);
    // textEdited is sent for typing only, not when code sets the text. Filling a stored balance
    // therefore does not recalculate the final stock through these two fields.
    for (const char* nome : {"txtQtdTotalMinerio", "txtMinerioEstoqInicial"})
        connect(campo(nome)->txtValorMonetario(), &QLineEdit::textEdited, this,
                &frmProducaoBeneficiadaBalanco::AtualizaEstoqueFinalMinerio);
    // Unlike the two fields above, the adjustment is followed with textChanged, which is also sent
    // when code sets the text. ajusteMudou therefore runs during CarregaDados and LimpaCampos as
    // well, with m_carregando set.
    connect(campo("txtMinerioAjusteEstoque")->txtValorMonetario(), &QLineEdit::textChanged, this,
            &frmProducaoBeneficiadaBalanco::ajusteMudou);
    for (const char* nome : {"OptSim", "OptNao", "OptSomar", "OptSubtrair"})
        MonitoraCampo(opcao(nome));
    for (const char* nome : {"OptSomar", "OptSubtrair"}) {
        // toggled is sent by setChecked too, and by both options when the choice passes from one
        // to the other, so the recalculation can run twice for one change. The marks are restored
        // on clicked, which a change of state by code does not send.
        connect(opcao(nome), &QRadioButton::toggled, this, [this] { AtualizaEstoqueFinalMinerio(); });
        connect(opcao(nome), &QRadioButton::clicked, this, [this] {
            Marcas().restaura(opcao("OptSomar"));
            Marcas().restaura(opcao("OptSubtrair"));
        });
    }
    // Answering yes opens the way to the supplier dialog. CarregaDados checks the option by code,
    // which sends no clicked signal, and so has to enable the button itself.
    connect(opcao("OptSim"), &QRadioButton::clicked, this, [this] {
        cmdCadastrarFornecedor()->setEnabled(true);
        restauraPergunta();
    });
    connect(opcao("OptNao"), &QRadioButton::clicked, this, &frmProducaoBeneficiadaBalanco::OptNao_Click);
    connect(cmdCadastrarFornecedor(), &QPushButton::clicked, this,
            &frmProducaoBeneficiadaBalanco::cmdCadastrarFornecedor_Click);
    connect(cmdDetalhesTransf(), &QPushButton::clicked, this, &frmProducaoBeneficiadaBalanco::cmdDetalhesTransf_Click);

    GradeLista* lista = TdbGridProdDados();
    lista->defineColunas(
        {{QStringLiteral("DescUsina"), QStringLiteral("Usina"), 1800},
         {QStringLiteral("DescMinerio"), QStringLiteral("Minério / Produto pré-beneficiado"), 2700},
         {QStringLiteral("QtdMinerioMinasProprias"), QStringLiteral("Recebido de Mina(s) / Usina(s)"), 2500},
         {QStringLiteral("QtdMinerioMinasTerceiros"), QStringLiteral("Adquirido de Terceiros"), 1900},
         {QStringLiteral("QtdMinerioTotalTratado"), QStringLiteral("Total Tratado"), 1200},
         {QStringLiteral("EstoqueInicialMinerio"), QStringLiteral("Estoque Inicial"), 1200},
         {QStringLiteral("EstoqueFinalMinerio"), QStringLiteral("Estoque Final"), 1200},
         {QStringLiteral("AjusteEstoque"), QStringLiteral("Ajuste de Estoque"), 1600}});
    // The same three columns identify a balance in the table and are read back in
    // MontaTelaBalanco, so the grid's query has to keep giving them although none of them is a
    // visible column.
    lista->defineChave(
        {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("IdMinerio")});
    DefineListaRegistros(lista);
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        // Only a move of the current row counts, and not one caused by the screen's own requery;
        // the steps that requery call MontaTelaBalanco themselves once the final row is current.
        if (motivo != GradeLista::adRsnMove || m_atualizandoGrade)
            return;
        const auto mostrando = MostraRegistro();
        // The screen leaves the new-balance mode and drops the change mark before the row is read,
        // so the balance about to be shown starts as an unchanged stored one.
        OperacaoForm = 0;
        blnAlteraCampo = false;
        MontaTelaBalanco();
    });
    PosicionaBarra(7560, 120, 1815, 330);
}

void frmProducaoBeneficiadaBalanco::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    // The base class handles the resize first and the bar is then put back at its place. The
    // figures are those used at the end of criaControles, and the two calls have to stay equal or
    // the bar would jump at the first resize.
    PosicionaBarra(7560, 120, 1815, 330);
}

// ---- controls ----------------------------------------------------------------------------------------------

UCComboBox* frmProducaoBeneficiadaBalanco::cmbUsina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbUsina"));
}

UCComboBox* frmProducaoBeneficiadaBalanco::cmbMinerio() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMinerio"));
}

// The name must be one given to the layout with this control type; the caller uses the result
// without testing it, as is done with the other accessors here.
ValorMonetario* frmProducaoBeneficiadaBalanco::campo(const char* nome) const
{
    return m_layout.controle<ValorMonetario>(QLatin1String(nome));
}

QRadioButton* frmProducaoBeneficiadaBalanco::opcao(const char* nome) const
{
    return m_layout.controle<QRadioButton>(QLatin1String(nome));
}

QLabel* frmProducaoBeneficiadaBalanco::rotulo(const char* nome) const
{
    return m_layout.controle<QLabel>(QLatin1String(nome));
}

QPushButton* frmProducaoBeneficiadaBalanco::cmdCadastrarFornecedor() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCadastrarFornecedor"));
}

QPushButton* frmProducaoBeneficiadaBalanco::cmdCadastrarMinerio() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCadastrarMinerio"));
}

QPushButton* frmProducaoBeneficiadaBalanco::cmdDetalhesTransf() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdDetalhesTransf"));
}

GradeLista* frmProducaoBeneficiadaBalanco::TdbGridProdDados() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TdbGridProdDados"));
}

// ---- the record shown -----------------------------------------------------------------------------------------

int frmProducaoBeneficiadaBalanco::QuantidadeRegistros() const
{
    return TdbGridProdDados()->totalRegistros();
}

void frmProducaoBeneficiadaBalanco::MontaTela()
{
    MontaTelaBalanco();
}

// Shows the grid's current row. The grid gives just the key and the two descriptions, while the
// figures are read again from the table, so a change made since the grid was filled is seen. A
// failed read leaves the controls as they were, and a row deleted meanwhile goes to
// RegistroAusente.
void frmProducaoBeneficiadaBalanco::MontaTelaBalanco()
{
    GradeLista* lista = TdbGridProdDados();
    if (!lista->temRegistroAtual()) {
        // Mode 1 is a new balance: with no row to show, the screen is made ready for the first
        // entry instead of staying blank and closed.
        OperacaoForm = 1;
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    const ItemUsina item{lista->campo(QStringLiteral("ProprietarioCPF_CNPJ")).toString(),
                         lista->campo(QStringLiteral("IdUsina")).toLongLong(),
                         lista->campo(QStringLiteral("IdMinerio")).toLongLong()};
    std::optional<RegistroBalanco> registro;
    QSqlError erro;
    if (!LeBalanco(m_chave, item, registro, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!registro) {
        RegistroAusente();
        return;
    }
    CarregaDados(*registro, lista->campo(QStringLiteral("DescUsina")).toString(),
                 lista->campo(QStringLiteral("DescMinerio")).toString());
}

void frmProducaoBeneficiadaBalanco::CarregaDados(const RegistroBalanco& r, const QString& textoUsina,
                                                 const QString& textoItem)
{
    {
        // Both guards last to the end of this block, so the writes below are made as filling by
        // code and not as changes by the user. The lists and the bar's state are set after they
        // are released.
        const QScopedValueRollback<bool> carregando(m_carregando, true);
        const auto preenchendo = PreenchimentoPorCodigo();
        m_proprietario = r.proprietario;
        for (auto [c, texto, codigo] :
             {std::tuple{cmbUsina(), textoUsina, r.idUsina}, std::tuple{cmbMinerio(), textoItem, r.idMinerio}}) {
            // Each list gets a single entry, built from the grid's text and the stored code. The
            // normal item list leaves out items already balanced at the plant, so the stored item
            // could not be selected from it.
            c->Clear();
            c->AddItem(texto);
            c->setItemData(0, codigo);
            c->setListIndex(0);
        }
        QSqlError erro;
        if (!mineracao::CarregaFornecedores(m_chave, r.item(), m_fornecedores, &erro))
            MostraErro(erro);
        // A false flag makes a later save pass no suppliers, which leaves the registered ones
        // untouched. That also holds when the read above failed and the list in memory is not the
        // stored one.
        m_fornecedoresAlterados = false;
        mostra("txtQtdMinerioMinasTerceiros", r.QtdMinerioMinasTerceiros);
        mostra("txtQtdTotalMinerio", r.QtdMinerioTotalTratado);
        mostra("txtMinerioEstoqInicial", r.EstoqueInicialMinerio);
        mostra("txtMinerioAjusteEstoque", r.AjusteEstoque);
        // Kept as the field shows it, since AposGravar compares texts to tell whether the
        // adjustment was changed.
        m_ajusteAnterior = texto("txtMinerioAjusteEstoque");
        // A checked option of a group is not unchecked by unchecking it: the shown balance's sign replaces the
        // one of the balance shown before.
        desmarca({"OptSomar", "OptSubtrair"});
        if (r.SinalAjusteEstoque == QLatin1String("+"))
            opcao("OptSomar")->setChecked(true);
        else if (r.SinalAjusteEstoque == QLatin1String("-"))
            opcao("OptSubtrair")->setChecked(true);
        // The answer is not stored but derived from the purchased quantity: 12.5 gives yes, while
        // 0 or Null gives no.
        const bool comprou = r.QtdMinerioMinasTerceiros.value_or(0) > 0;
        opcao(comprou ? "OptSim" : "OptNao")->setChecked(true);
        cmdCadastrarFornecedor()->setEnabled(comprou);
        // A supplier the raw production movement wrote since (the first one, locked) is bought from: the
        // purchase shown is what the suppliers give.
        if (m_fornecedores.existeFornecedor) {
            opcao("OptSim")->setChecked(true);
            cmdCadastrarFornecedor()->setEnabled(true);
            escreve("txtQtdMinerioMinasTerceiros", somaFornecedores());
        }
        cmbMinerio_Click();
        // The stored final stock is shown as stored; the real one follows from it.
        mostra("txtMinerioEstoqFinal", r.EstoqueFinalMinerio);
        const double final = r.EstoqueFinalMinerio.value_or(0);
        // The sign decides how the size is applied: a final stock of 100 with an adjustment of 5
        // shows 105 for "+" and 95 for "-". Without a sign the stored value is passed on as it is,
        // so a Null is not turned into 0.
        const double ajuste = r.AjusteEstoque.value_or(0);
        mostra("txtMinerioEstoqueFinalReal", r.SinalAjusteEstoque == QLatin1String("+")   ? final + ajuste
                                             : r.SinalAjusteEstoque == QLatin1String("-") ? final - ajuste
                                                                                          : r.EstoqueFinalMinerio);
    }
    habilitaListas(false);
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

void frmProducaoBeneficiadaBalanco::desmarca(std::initializer_list<const char*> nomes)
{
    // Qt keeps one button of an exclusive group checked, so exclusivity is lifted while the button
    // is unchecked and put back at once. Without this a new balance would open with the answer or
    // sign of the last one shown.
    for (const char* nome : nomes) {
        opcao(nome)->setAutoExclusive(false);
        opcao(nome)->setChecked(false);
        opcao(nome)->setAutoExclusive(true);
    }
}

// Prepares the controls for a new balance. The plant list is read again on each call and the item
// list is left empty, because the items on offer depend on the plant. The suppliers in memory are
// dropped too, or they could be saved under another item.
void frmProducaoBeneficiadaBalanco::LimpaCampos()
{
    blnAlteraCampo = false;
    const QScopedValueRollback<bool> carregando(m_carregando, true);
    const auto preenchendo = PreenchimentoPorCodigo();
    m_proprietario.clear();
    cmbMinerio()->Clear();
    cmbUsina()->Clear();
    const ConsultaLista usinas = ConsultaUsinasBalanco(m_chave);
    cmbUsina()->setQuery(usinas.sql, usinas.valores);
    if (!cmbUsina()->preencheCombo())
        MostraErro(cmbUsina()->erro());
    for (const char* nome : kNumeros)
        mostra(nome, std::nullopt);
    desmarca({"OptSim", "OptNao", "OptSomar", "OptSubtrair"});
    m_fornecedores = mineracao::FornecedoresItem();
    m_fornecedoresAlterados = false;
    // Stays off until the question about third parties is answered with yes.
    cmdCadastrarFornecedor()->setEnabled(false);
    habilitaListas(true);
}

// A stored balance keeps its plant and item; the ore catalogue dialog, which refills the item list, goes with it.
void frmProducaoBeneficiadaBalanco::habilitaListas(bool sim)
{
    // The three go together: with the lists open on a stored balance, a save would write under
    // another key and leave the old row in place.
    cmbUsina()->setEnabled(sim);
    cmbMinerio()->setEnabled(sim);
    cmdCadastrarMinerio()->setEnabled(sim);
}

void frmProducaoBeneficiadaBalanco::PosicionaPrimeiroCombo()
{
    // A plant already chosen is kept; only an empty choice is given the first plant. The choice is
    // made under the filling guard and the change flag is cleared at the end, so leaving the
    // screen untouched does not count as an edit.
    if (cmbUsina()->ListCount() > 0 && cmbUsina()->ListIndex() < 0) {
        const auto preenchendo = PreenchimentoPorCodigo();
        cmbUsina()->setListIndex(0);
    }
    cmbMinerio()->setFocus(Qt::OtherFocusReason);
    blnAlteraCampo = false;
}

void frmProducaoBeneficiadaBalanco::Form_Activate()
{
    // Activation can happen many times, for instance on return from another window. The three
    // conditions limit the preselection to a screen with no balances, no changes and no plant
    // chosen, so work already begun is not reset.
    if (QuantidadeRegistros() == 0 && !blnAlteraCampo && cmbUsina()->ListIndex() < 0)
        PosicionaPrimeiroCombo();
}

void frmProducaoBeneficiadaBalanco::EntraEstadoVazio()
{
    // CarregaDados closes the lists for a stored balance, so they have to be opened again when the
    // bar goes to its empty state.
    habilitaListas(true);
}

// ---- the tool bar's steps ---------------------------------------------------------------------------------

void frmProducaoBeneficiadaBalanco::InicioComando(int)
{
    // Brings the calculated stocks in line with the fields before the command goes on, since the
    // checks and the record both read the final stock from its field.
    AtualizaEstoqueFinalMinerio();
}

void frmProducaoBeneficiadaBalanco::AposNovo()
{
    PosicionaPrimeiroCombo();
}

// Gathers the record from the controls. With no item chosen the key stays empty with zero codes,
// and it is CriticaGravacao that keeps such a record from being saved. The real final stock is not
// part of the record, as it follows from the final stock, the adjustment and the sign.
RegistroBalanco frmProducaoBeneficiadaBalanco::registroDaTela() const
{
    RegistroBalanco r;
    if (const std::optional<ItemUsina> item = itemEscolhido()) {
        r.proprietario = item->proprietario;
        r.idUsina = item->idUsina;
        r.idMinerio = item->idMinerio;
    }
    r.QtdMinerioMinasProprias = figura("txtQtdMinerioMinasProprias");
    r.QtdMinerioMinasTerceiros = figura("txtQtdMinerioMinasTerceiros");
    r.QtdMinerioTotalTratado = figura("txtQtdTotalMinerio");
    r.EstoqueInicialMinerio = figura("txtMinerioEstoqInicial");
    r.EstoqueFinalMinerio = figura("txtMinerioEstoqFinal");
    r.AjusteEstoque = figura("txtMinerioAjusteEstoque");
    r.SinalAjusteEstoque = opcao("OptSomar")->isChecked()      ? QStringLiteral("+")
                           : opcao("OptSubtrair")->isChecked() ? QStringLiteral("-")
                                                               : QString();
    return r;
}

bool frmProducaoBeneficiadaBalanco::CriticaGravacao()
{
    EntradaCriticaBalanco e;
    e.usinaEscolhida = cmbUsina()->ListIndex() >= 0;
    e.minerioEscolhido = cmbMinerio()->ListIndex() >= 0;
    e.sim = opcao("OptSim")->isChecked();
    e.nao = opcao("OptNao")->isChecked();
    e.tratado = texto("txtQtdTotalMinerio");
    e.inicial = texto("txtMinerioEstoqInicial");
    e.ajuste = texto("txtMinerioAjusteEstoque");
    e.somar = opcao("OptSomar")->isChecked();
    e.subtrair = opcao("OptSubtrair")->isChecked();
    e.estoqueFinal = texto("txtMinerioEstoqFinal");
    e.estoqueFinalReal = texto("txtMinerioEstoqueFinalReal");
    e.terceiros = texto("txtQtdMinerioMinasTerceiros");
    // Without an item the count stays 0, which does no harm when plant or item is missing: those
    // checks come before the one that uses the count. If the count cannot be read the save is
    // refused, because the supplier rule could not be judged.
    if (const std::optional<ItemUsina> item = itemEscolhido()) {
        QSqlError erro;
        if (!ContaTransferenciasItem(m_chave, *item, e.transferencias, &erro)) {
            MostraErro(erro);
            return false;
        }
    }
    return Aceita(CriticaBalancoMassa(e));
}

bool frmProducaoBeneficiadaBalanco::IncluirRegistro()
{
    const RegistroBalanco r = registroDaTela();
    QSqlError erro;
    // A null pointer leaves the registered suppliers alone, while a pointer to an empty list would
    // remove them. This is why the flag is passed on and not simply the list in memory.
    if (!GravaBalanco(m_chave, r, m_fornecedoresAlterados ? &m_fornecedores : nullptr, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Remembered for AposGravar, which needs the key to find the saved row in the requeried grid.
    m_gravado = r.item();
    return true;
}

bool frmProducaoBeneficiadaBalanco::AlterarRegistro()
{
    // GravaBalanco stores a new balance and changes an existing one by the same call, so both
    // commands share one path.
    return IncluirRegistro();
}

void frmProducaoBeneficiadaBalanco::AposGravar(int modo)
{
    const QString ajuste = texto("txtMinerioAjusteEstoque");
    // In mode 1 any real adjustment brings the notice; otherwise only one whose text differs from
    // the last known. Saving "5" again stays silent, changing it to "7" does not.
    if (!SemAjuste(ajuste) && !ajuste.trimmed().isEmpty() && (modo == 1 || ajuste != m_ajusteAnterior))
        MsgBox(kAvisoAjuste, vbInformation, Legenda());
    m_ajusteAnterior = ajuste;
    // The key is taken and cleared in one step, so a later call cannot place the grid on a balance
    // saved earlier.
    const std::optional<ItemUsina> item = std::exchange(m_gravado, std::nullopt);
    {
        // The requery and the repositioning both move the current row. With the flag set those
        // moves are ignored, and the screen is filled once, below, from the row finally reached.
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        GradeLista* lista = TdbGridProdDados();
        if (!lista->reconsulta())
            MostraErro(lista->ultimoErro());
        if (item)
            posicionaGrade(*item);
    }
    const auto mostrando = MostraRegistro();
    MontaTelaBalanco();
}

QString frmProducaoBeneficiadaBalanco::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir registro?");
}

bool frmProducaoBeneficiadaBalanco::ConfirmaExclusao()
{
    // Cleared before the question, so that consent to a cascade given for one balance cannot carry
    // over to the next deletion.
    m_cascata = false;
    const std::optional<ItemUsina> item = itemEscolhido();
    if (!item)
        return false;
    const QString texto =
        item->proprietario + QLatin1Char('*') + cmbUsina()->Text() + QLatin1Char('*') + cmbMinerio()->Text();
    // The helper uses the lambda to ask whether movement lines rest on this feed, and writes the
    // user's choice into m_cascata. ExcluirRegistro reads it afterwards, so this step has to run
    // before the deletion. The 10 is the same kind that ExcluiBalanco uses for the dependent
    // records.
    return ConfirmaExclusaoDependentes(
        m_chave, 10, texto, Legenda(),
        [this, item](bool& existem, QSqlError* erro) { return TemInfo(m_chave, *item, existem, erro); }, this,
        &m_cascata);
}

bool frmProducaoBeneficiadaBalanco::ExcluirRegistro()
{
    const std::optional<ItemUsina> item = itemEscolhido();
    if (!item)
        return false;
    int excluidas = 0;
    QSqlError erro;
    if (!ExcluiBalanco(m_chave, *item, m_cascata, excluidas, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // A balance that was already gone gives 0 deleted rows and so false, but with no error
    // registered, unlike the failed deletion above.
    return excluidas > 0;
}

void frmProducaoBeneficiadaBalanco::RecarregaAposExcluir()
{
    {
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!TdbGridProdDados()->reconsulta())
            MostraErro(TdbGridProdDados()->ultimoErro());
        // The deleted row can no longer be current, so the grid goes to the first one left, still
        // under the flag that silences its moves.
        TdbGridProdDados()->moveFirst();
    }
    const auto mostrando = MostraRegistro();
    MontaTelaBalanco();
    // After the last balance is deleted, MontaTelaBalanco has already switched to a new one; the
    // first plant is then chosen so that entry can start at the item.
    if (QuantidadeRegistros() == 0)
        PosicionaPrimeiroCombo();
}

} // namespace zev
