/*
 * Builds the screen of one beneficiated line and keeps its figures in step. The cells are texts in
 * two matrices, one of quantities and one of values; SOMATOTAL reads them into curMensais, writes
 * the footers and goes on to the calculated and then the real final stock. Each of these steps
 * reads what the one before it left, so they must run in that order. Flags and scoped guards mark
 * what code fills in, so that it is not taken for typing. The transfers are edited in a dialog of
 * their own that works on this screen's list.
 */
#include "plant/movimento/frmProducaoBeneficiadaMP.h"

#include "controls/ItensLayout.h"
#include "controls/Teclado.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/Falha.h"
#include "core/Numeros.h"
#include "plant/movimento/CalculoBeneficiada.h"
#include "plant/movimento/CriticaBeneficiada.h"
#include "plant/movimento/ListasBeneficiada.h"
#include "plant/movimento/frmBeneficiamentoTransferencia.h"
#include "platform/Mensagens.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"
#include "unidades/catalogos/frmCadastroProdBeneficiado.h"
#include "unidades/kvt/ManutencaoKVT.h"
#include "unidades/movimento/CalculoMovimento.h"
#include "unidades/movimento/EdicaoGradesMovimento.h"
#include "unidades/movimento/GradesMovimento.h"

#include <QGroupBox>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace usina;
using namespace mineracao;
using mineracao::kFiguraZero;
using mineracao::kFormatoFigura;

namespace {

const QString kLegenda = QStringLiteral("Movimentação da Produção Beneficiada");

// A stored figure as its cell shows it: every decimal it has (a stored fraction is not rounded away).
QString TextoCelula(double valor, bool moeda)
{
    if (moeda)
        return mineracao::TextoCelulaGravada(valor);
    // Up to ten decimals are shown, and only those the figure has.
    QString texto = FormataNumero(valor, QStringLiteral("##,##0.##########"));
    // The format leaves its decimal comma even with no decimals after it: 15 comes out as "15,"
    // and is cut to "15", while 15.25 stays "15,25".
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

// Entry c - 1 is the figure of grid column c, since column 0 holds the month. The order must
// follow the grid's columns, or figures would be read from and written to the wrong ones.
constexpr FiguraBeneficiada kFiguraQtd[] = {FiguraBeneficiada::QtdProducao, FiguraBeneficiada::QtdVenda,
                                            FiguraBeneficiada::QtdConsumo, FiguraBeneficiada::QtdTratamento,
                                            FiguraBeneficiada::QtdTransfTransformacao};
// The same rule for the value grid. Production and transfer for treatment have no value, so column
// 1 here is the sale, not the production.
constexpr FiguraBeneficiada kFiguraVlr[] = {FiguraBeneficiada::ValorVenda, FiguraBeneficiada::ValorConsumo,
                                            FiguraBeneficiada::ValorTransfTransformacao};

} // namespace

frmProducaoBeneficiadaMP::frmProducaoBeneficiadaMP(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmProducaoBeneficiadaMP"), kLegenda, parent),
      xaMovQuantidade(std::make_shared<MatrizGrade>()), xaMovValor(std::make_shared<MatrizGrade>()),
      m_chave(g.chaveRelatorio()), m_layout(this)
{
    // Stays up while the controls are made, filled and connected, and comes down just before
    // Carrega, the first real load.
    blnIgnoraMovimento = true;
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("zev::GradeMatriz"), QStringLiteral("zev::ValorMonetario"),
                            QStringLiteral("QPushButton")});
    // The grids need the controls, and the connections need both, so these three calls keep this
    // order.
    criaControles();
    criaGrades();
    ligaCampos();
    DefineTamanhoTwips(12500, 9340);
    blnIgnoraMovimento = false;
    Carrega();
}

// This body runs before the base class destroys the child controls, so they are all still alive
// here and can be disconnected.
frmProducaoBeneficiadaMP::~frmProducaoBeneficiadaMP()
{
    // A grid that ends its pending edit while it is destroyed must not reach the screen's handlers.
    qDeleteAll(findChildren<EdicaoGradesMovimento*>());
    // Collected only after the grid editors have been deleted, so the list holds no pointer to one
    // of them.
    const QList<QObject*> controles = findChildren<QObject*>();
    std::for_each(controles.begin(), controles.end(), [this](QObject* c) { c->disconnect(this); });
}

void frmProducaoBeneficiadaMP::criaControles()
{
    using T = TipoControle;
    const QString fe = QStringLiteral("fraEstoque");
    const QString f1 = QStringLiteral("Frame1");
    const QString fs = QStringLiteral("fraSubstancia");
    // clang-format off
    m_layout.cria({
        {QStringLiteral("fraLinha"), T::Moldura, {}, 30, 0, 9195, 1320},
        {fe, T::Moldura, {}, 6000, 5240, 3225, 3860},
        {f1, T::Moldura, {}, 60, 1380, 3105, 1020, 0, fe},
        {fs, T::Moldura, {}, 30, 9130, 5850, 2100},
        ItemRotulo("lblUsina", "Usina:", 120, 225, 1560, "fraLinha"),
        ItemRotulo("lblMinerio", "Minério / Produto:", 120, 585, 1560, "fraLinha"),
        ItemRotulo("Label1", "Produto Beneficiado:", 120, 945, 1560, "fraLinha"),
        ItemRotulo("lblEstInicial", "Estoque Inicial:", 60, 180, 2400, "fraEstoque"),
        ItemRotulo("lblUnidEstoqueInicial", "", 2520, 420, 600, "fraEstoque"),
        ItemRotulo("lblEstFinal", "Estoque Final Calculado:", 60, 780, 2400, "fraEstoque"),
        ItemRotulo("lblUnidEstoqueFinal", "", 2520, 1020, 600, "fraEstoque"),
        ItemRotulo("Label3", "Ajuste de Estoque:", 60, 150, 2400, "Frame1"),
        ItemRotulo("Label4", "Estoque Final Real:", 60, 2520, 2400, "fraEstoque"),
        ItemRotulo("Label2", "Substância(s) a que se refere o Produto Beneficiado:", 60, 180, 5700, "fraSubstancia"),
        // Each field has its caption above it and its unit beside it, so that the field holds its widest figure.
        ItemRotulo("lblTeor", "Teor:", 3300, 1410, 1650, "fraSubstancia"),
        ItemRotulo("lblUnidTeor", "", 5010, 1665, 780, "fraSubstancia"),
        ItemRotulo("lblContido", "Contido:", 3300, 840, 1650, "fraSubstancia"),
        ItemRotulo("lblUnidContido", "", 5010, 1095, 780, "fraSubstancia"),
        ItemLista("cmbUsina", "", "DescUsina", "IdUsina", 1740, 165, 6900, "fraLinha"),
        ItemLista("cmbMinerio", "", "DescMinerio", "IdMinerio", 1740, 525, 6900, "fraLinha"),
        {QStringLiteral("cmdCadastrarMinerio"), T::Botao, QStringLiteral("..."), 8700, 525, 375, 315, 0, QStringLiteral("fraLinha")},
        ItemLista("cmbProdBeneficiado", "", "descprodutobeneficiado", "idProdutoBeneficiado", 1740, 885, 6900, "fraLinha"),
        {QStringLiteral("cmdCadastrarProdBeneficiado"), T::Botao, QStringLiteral("..."), 8700, 885, 375, 315, 0, QStringLiteral("fraLinha")},
        {QStringLiteral("TDBGridMovBeneficiada"), T::GradeMatriz, {}, 30, 1350, 9195, 3860},
        {QStringLiteral("TDBGridMovBeneficiadaVlr"), T::GradeMatriz, {}, 30, 5240, 5850, 3860},
        ItemNumero("txtEstInicial", 60, 390, 2400, 0, 17, "fraEstoque"),
        ItemNumero("txtEstFinal", 60, 990, 2400, 0, 19, "fraEstoque"),
        ItemNumero("txtAjusteEstoq", 60, 390, 1800, 0, 17, "Frame1"),
        {QStringLiteral("OptSoma"), T::Opcao, QStringLiteral("+"), 1980, 420, 480, 255, 0, f1},
        {QStringLiteral("OptSubtrai"), T::Opcao, QStringLiteral("-"), 2520, 420, 480, 255, 0, f1},
        ItemNumero("txtEstFinalReal", 60, 2760, 2400, 0, 19, "fraEstoque"),
        ItemLista("cmbSubstancia", "", "DescSubstancia_f", "IdSubstancia", 60, 420, 2400, "fraSubstancia"),
        {QStringLiteral("cmdIncluirSubstancia"), T::Botao, {}, 2520, 420, 375, 315, 0, fs},
        {QStringLiteral("cmdExcluirSubstancia"), T::Botao, {}, 2940, 420, 375, 315, 0, fs},
        {QStringLiteral("lstSubstancia"), T::Lista, {}, 60, 840, 3180, 1140, 0, fs},
        ItemNumero("txtResMedCont", 3300, 1035, 1650, 2, 22, "fraSubstancia"),
        ItemNumero("txtResMedTeor", 3300, 1605, 1650, 3, 22, "fraSubstancia"),
        {QStringLiteral("cmdTransferencia"), T::Botao, QStringLiteral("Alimentação das Usinas..."), 6000, 9190, 3225, 375},
        {QStringLiteral("cmdSubstanciaKVT"), T::Botao, QStringLiteral("Correlação Substância(s) KVT"), 6000, 9670, 3225, 375},
        {QStringLiteral("TdbGridProdDados"), T::GradeLista, {}, 30, 11260, 9195, 800},
    });
    // clang-format on
    botaoTela(QStringLiteral("cmdCadastrarMinerio"))->setToolTip(QStringLiteral("Cadastrar Minério"));
    botaoTela(QStringLiteral("cmdCadastrarProdBeneficiado"))
        ->setToolTip(QStringLiteral("Cadastrar Produto Beneficiado"));
    QPushButton* transferencia = botaoTela(QStringLiteral("cmdTransferencia"));
    transferencia->setToolTip(QStringLiteral("Cadastrar Dados de Transferência e/ou Tratamento"));
    // Hidden until SOMATOTAL finds a quantity transferred for treatment.
    transferencia->hide();
    botaoTela(QStringLiteral("cmdSubstanciaKVT"))->hide();
    mineracao::PreparaBotoesSubstancia(botaoTela(QStringLiteral("cmdIncluirSubstancia")),
                                       botaoTela(QStringLiteral("cmdExcluirSubstancia")));

    // The grade is computed, never typed.
    mineracao::PreparaCamposMovimento(
        {txtEstInicial(), txtEstFinal(), txtAjusteEstoq(), txtEstFinalReal(), txtResMedCont(), txtResMedTeor()},
        {txtEstFinal(), txtEstFinalReal(), txtResMedTeor()},
        {cmbUsina(), cmbMinerio(), cmbProdBeneficiado(), cmbSubstancia()});

    GradeLista* lista = TdbGridProdDados();
    // The three columns fit the list's width beside its row numbers and scroll bar: a horizontal scroll bar would
    // take the place of a line in this low list.
    lista->defineColunas({{QStringLiteral("DescUsina"), QStringLiteral("Usina"), 2700},
                          {QStringLiteral("DescMinerio_f"), QStringLiteral("Minério / Produto"), 2850},
                          {QStringLiteral("DescProdutoBeneficiado_f"), QStringLiteral("Produto Beneficiado"), 2850}});
    // A line is known by all four columns together; the report's own key is not among them because
    // the whole list belongs to one report.
    lista->defineChave({QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("IdMinerio"),
                        QStringLiteral("IdProdutoBeneficiado")});
    DefineListaRegistros(lista);
    connect(lista, &GradeLista::RegistroMovido, this, &frmProducaoBeneficiadaMP::AdoMovProd_RegistroMovido);
    {
        // Opening the list moves its current record, and RegistroMovido is already connected; the
        // flag marks that move as not being the user's.
        const QScopedValueRollback<bool> consultando(blnIgnoraMovimento, true);
        if (!lista->abreGrupos(ConsultaLinhasBeneficiadas(m_chave)))
            MostraErro(lista->ultimoErro());
    }
    // The catalogue's substances, counted once: an offer of all of them is the whole catalogue.
    QSqlError erro;
    // A failure is shown and the screen still opens.
    if (!QuantidadeSubstancias(intQtdSubstancias, &erro))
        MostraErro(erro);
    posicionaBarra();
}

void frmProducaoBeneficiadaMP::criaGrades()
{
    for (GradeMatriz* grade : {TDBGridMovBeneficiada(), TDBGridMovBeneficiadaVlr()}) {
        // The loop prepares both grids with the same code; this flag picks the column count, the
        // width, the whole-number rule and the matrix.
        const bool quantidades = grade == TDBGridMovBeneficiada();
        // The month column is wide enough for its footer "Total". Quantities are whole numbers.
        mineracao::FormaGradeMensal forma{quantidades ? int(kColunasQtd) : int(kColunasVlr),
                                          1600,
                                          quantidades ? 9 : 14,
                                          QStringLiteral("Total"),
                                          3,
                                          560};
        forma.inteiros = quantidades;
        // Grid and screen share the matrix: the screen writes its cells and then calls reassocia
        // to make the grid show them.
        mineracao::PreparaGradeMensal(grade, quantidades ? xaMovQuantidade : xaMovValor, forma);
    }
    // Quantities take "0" back when emptied; Enter in December of the consumption passes over the transfer for
    // treatment, which the transfers to other plants account for.
    PerfilEdicaoGrades perfil;
    perfil.zeroQuantidade = QStringLiteral("0");
    perfil.zeraAoGravarQuantidade = true;
    perfil.colunasSaltadas = {QtdTratamento};
    // These functions are the editor's way back to the screen; it knows the two grids but none of
    // the screen's fields or totals.
    GanchosEdicaoGrades ganchos;
    ganchos.digitacao = [this](GradeMatriz* grade) { SetaTooBox(grade); };
    ganchos.alteracao = [this] { habilitaAlteracao(false); };
    ganchos.somaTotal = [this] { SOMATOTAL(); };
    // The quantity grid gives both grids their field colour back, the value grid only itself.
    // Column 0, the month, is left as it is.
    ganchos.coresColunas = [this](GradeMatriz* grade) {
        const bool quantidades = grade == TDBGridMovBeneficiada();
        for (GradeMatriz* g : {TDBGridMovBeneficiada(), TDBGridMovBeneficiadaVlr()})
            if (quantidades || g == grade)
                for (int c = 1; c < g->quantidadeColunas(); ++c)
                    g->setCorFundoColuna(c, CorFundoCampo(g));
    };
    // Runs a step of the editor with blnMontandoTela up and puts the flag's earlier value back
    // afterwards, also when calls are nested.
    ganchos.semEdicao = [this](const std::function<void()>& passo) {
        const QScopedValueRollback<bool> montando(blnMontandoTela, true);
        passo();
    };
    ganchos.aposValores = cmbSubstancia();
    // The screen owns the editor as its parent, although the destructor deletes it ahead of the
    // other children.
    new EdicaoGradesMovimento(TDBGridMovBeneficiada(), TDBGridMovBeneficiadaVlr(), perfil, ganchos, this);
    connect(TDBGridMovBeneficiada(), &GradeMatriz::LostFocus, this,
            &frmProducaoBeneficiadaMP::TDBGridMovBeneficiada_LostFocus);
    // Fills the cells, the footers and curMensais with zeros, so that the first sum meets no
    // undefined cell.
    LimpaGridProd();
    TitulosGrid();
}

void frmProducaoBeneficiadaMP::ligaCampos()
{
    connect(cmbUsina(), &UCComboBox::Click, this, &frmProducaoBeneficiadaMP::cmbUsina_Click);
    connect(cmbMinerio(), &UCComboBox::Click, this, &frmProducaoBeneficiadaMP::cmbMinerio_Click);
    connect(cmbProdBeneficiado(), &UCComboBox::Click, this, &frmProducaoBeneficiadaMP::cmbProdBeneficiado_Click);
    connect(cmbSubstancia(), &UCComboBox::Click, this,
            [this] { PintaFundo(cmbSubstancia(), CorFundoCampo(cmbSubstancia())); });
    // Enter works as Tab in the four lists. Setting the character to 0 consumes the key, so the
    // combo does not handle it as well.
    for (UCComboBox* combo : {cmbUsina(), cmbMinerio(), cmbProdBeneficiado(), cmbSubstancia()})
        connect(combo, &UCComboBox::TeclaDigitada, this, [combo](int& c) {
            if (c == teclado::vbKeyReturn) {
                c = 0;
                teclado::EnviaTab(combo);
            }
        });
    // Typing in the input list starts its substances again (the only one offered comes back by itself).
    connect(cmbMinerio(), &UCComboBox::TeclaDigitada, this, [this](int&) { Preenche_Substancia(); });
    for (ValorMonetario* campo : {txtEstInicial(), txtAjusteEstoq(), txtResMedCont(), txtResMedTeor()}) {
        connect(campo, &ValorMonetario::Editado, this, [this, campo] { SetaTooBox(campo); });
        // Delete types no character, so it is caught as a key and starts the change just as typing
        // does.
        connect(campo, &ValorMonetario::TeclaPressionada, this, [this, campo](int& codigo, int) {
            if (codigo == teclado::vbKeyDelete)
                SetaTooBox(campo);
        });
    }
    connect(txtEstInicial(), &ValorMonetario::TeclaDigitada, this,
            &frmProducaoBeneficiadaMP::txtEstInicial_TeclaDigitada);
    // Any new text gives the field its normal colour back.
    connect(txtEstInicial(), &ValorMonetario::Change, this,
            [this] { txtEstInicial()->setBackColor(CorFundoCampo(txtEstInicial())); });
    connect(txtEstInicial(), &ValorMonetario::LostFocus, this, &frmProducaoBeneficiadaMP::txtEstInicial_LostFocus);
    // The first function runs when a character is typed, the second on Enter, which here moves on
    // to the next control.
    connect(txtAjusteEstoq(), &ValorMonetario::TeclaDigitada, this, [this](int& c) {
        TeclaEstoque(
            c, [this] { SetaTooBox(txtAjusteEstoq()); }, [this] { teclado::EnviaTab(txtAjusteEstoq()); });
    });
    connect(txtAjusteEstoq(), &ValorMonetario::Change, this, [this] {
        txtAjusteEstoq()->setBackColor(CorFundoCampo(txtAjusteEstoq()));
        // An adjustment that is blank or zero has no sign: the choice is cleared and both options
        // are locked until an amount is typed.
        const bool sem = mineracao::SemAjuste(txtAjusteEstoq()->Text());
        if (sem)
            limpaSinal();
        OptSoma()->setEnabled(!sem);
        OptSubtrai()->setEnabled(!sem);
    });
    // While the amount is being typed the real stock keeps its old figure; it is worked out when
    // the field is left.
    connect(txtAjusteEstoq(), &ValorMonetario::LostFocus, this, &frmProducaoBeneficiadaMP::EstoqueFinalReal);
    EnterAvanca({OptSoma(), OptSubtrai(), lstSubstancia()});
    connect(OptSoma(), &QRadioButton::clicked, this, [this] { sinal_Click(OptSoma()); });
    connect(OptSubtrai(), &QRadioButton::clicked, this, [this] { sinal_Click(OptSubtrai()); });
    connect(botaoTela(QStringLiteral("cmdIncluirSubstancia")), &QPushButton::clicked, this,
            &frmProducaoBeneficiadaMP::cmdIncluirSubstancia_Click);
    connect(botaoTela(QStringLiteral("cmdExcluirSubstancia")), &QPushButton::clicked, this,
            &frmProducaoBeneficiadaMP::cmdExcluirSubstancia_Click);
    connect(lstSubstancia(), &QListWidget::itemClicked, this, [this] { lstSubstancia_Click(true); });
    connect(txtResMedCont(), &ValorMonetario::TeclaDigitada, this,
            [this](int& c) { TeclaContido(txtResMedCont(), c, [this] { SetaTooBox(txtResMedCont()); }); });
    // With no substance chosen the two fields take nothing.
    for (ValorMonetario* campo : {txtResMedCont(), txtResMedTeor()})
        connect(campo, &ValorMonetario::GotFocus, this, [this] {
            if (lstSubstancia()->currentItem() == nullptr) {
                txtResMedCont()->setEnabled(false);
                txtResMedTeor()->setEnabled(false);
            }
        });
    // The contained quantity is followed both while it changes and when the field is left; the
    // grade has no such handlers, being computed.
    connect(txtResMedCont(), &ValorMonetario::Change, this, &frmProducaoBeneficiadaMP::txtResMedCont_Change);
    connect(txtResMedCont(), &ValorMonetario::LostFocus, this, &frmProducaoBeneficiadaMP::txtResMedCont_LostFocus);
    // The ore catalogue's dialog and the product catalogue's form, not modal; nothing is read again after them.
    connect(botaoTela(QStringLiteral("cmdCadastrarMinerio")), &QPushButton::clicked, this,
            [this] { frmCadastroMinerio::Mostra(this); });
    connect(botaoTela(QStringLiteral("cmdCadastrarProdBeneficiado")), &QPushButton::clicked, this,
            [this] { frmCadastroProdBeneficiado::Mostra(this); });
    connect(botaoTela(QStringLiteral("cmdSubstanciaKVT")), &QPushButton::clicked, this,
            &frmProducaoBeneficiadaMP::cmdSubstanciaKVT_Click);
    connect(botaoTela(QStringLiteral("cmdTransferencia")), &QPushButton::clicked, this,
            &frmProducaoBeneficiadaMP::cmdTransferencia_Click);
    // The number fields discard the characters they do not take: Esc there is the screen's.
    EscDaTela({txtEstInicial(), txtAjusteEstoq(), txtResMedCont(), txtResMedTeor()});
}

void frmProducaoBeneficiadaMP::posicionaBarra()
{
    // The tool bar stands beside the substances, under the KVT button (twips).
    PosicionaBarra(6000, 10200, 1815, 375);
}

void frmProducaoBeneficiadaMP::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    // The bar is placed by code and not by the layout, so it has to be placed again after the base
    // class has dealt with the new size.
    posicionaBarra();
}

void frmProducaoBeneficiadaMP::preenche(UCComboBox* combo, const ConsultaLista& consulta)
{
    // The query and its values have to be set before the fill, which runs them. A failure is shown
    // and the caller goes on.
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

void frmProducaoBeneficiadaMP::mostra(ValorMonetario* campo, const QString& texto)
{
    campo->setText(texto);
    // Text set by code brings no loss of focus, so the leaving step is called here and a computed
    // figure looks like a typed one.
    campo->Executa_txtValorMonetario_Lostfocus();
}

void frmProducaoBeneficiadaMP::limpaSinal()
{
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so the rule is
    // lifted while both are cleared and then put back.
    for (QRadioButton* o : {OptSoma(), OptSubtrai()})
        o->setAutoExclusive(false);
    OptSoma()->setChecked(false);
    OptSubtrai()->setChecked(false);
    for (QRadioButton* o : {OptSoma(), OptSubtrai()})
        o->setAutoExclusive(true);
}

LinhaBeneficiada frmProducaoBeneficiadaMP::linhaEscolhida() const
{
    // The owner comes from the screen's variable, not from a combo, so it must already belong to
    // the plant chosen. A list without a choice has index -1, which is why callers that need a
    // real line ask linhaCompleta first.
    return {gstrProprietarioCPF_CNPJ, cmbUsina()->ItemData(cmbUsina()->ListIndex()),
            cmbMinerio()->ItemData(cmbMinerio()->ListIndex()),
            cmbProdBeneficiado()->ItemData(cmbProdBeneficiado()->ListIndex())};
}

bool frmProducaoBeneficiadaMP::linhaCompleta() const
{
    // All three choices are needed, because plant, input and product are each part of the stored
    // key.
    return cmbUsina()->ListIndex() >= 0 && cmbMinerio()->ListIndex() >= 0 && cmbProdBeneficiado()->ListIndex() >= 0;
}

QList<qint64> frmProducaoBeneficiadaMP::substanciasListadas() const
{
    QList<qint64> ids;
    // The id is kept in the item's user data, not in its text; whatever adds an item must store it
    // there, or it would be read as 0.
    for (int i = 0; i < lstSubstancia()->count(); ++i)
        ids << lstSubstancia()->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

// ---- the grids ------------------------------------------------------------------------------------------------

void frmProducaoBeneficiadaMP::TitulosGrid()
{
    // The unit is written into the captions here, so this has to run again whenever
    // strUnidadeProduto changes.
    const QString u = strUnidadeProduto;
    GradeMatriz* q = TDBGridMovBeneficiada();
    q->setLegenda(0, QStringLiteral("Mês"));
    q->setLegenda(QtdProducao, QStringLiteral("Produção\r(") + u + QStringLiteral(")"));
    q->setLegenda(QtdVenda, QStringLiteral("Venda\r(") + u + QStringLiteral(")"));
    q->setLegenda(QtdConsumo, QStringLiteral("Consumo/Utilização\rnesta Usina (") + u + QStringLiteral(")"));
    q->setLegenda(QtdTratamento, QStringLiteral("Transferência p/ \rTratamento (") + u + QStringLiteral(")"));
    q->setLegenda(QtdTransfTransformacao,
                  QStringLiteral("Transferência p/ Transformação /\rUtilização/Consumo (") + u + QStringLiteral(")"));
    GradeMatriz* v = TDBGridMovBeneficiadaVlr();
    v->setLegenda(0, QStringLiteral("Mês"));
    // Values are always in R$, so these captions do not depend on the product.
    v->setLegenda(ValorVenda, QStringLiteral("Venda\r(R$)"));
    v->setLegenda(ValorConsumo, QStringLiteral("Consumo/Utilização\rnesta Usina (R$)"));
    v->setLegenda(ValorTransfTransformacao, QStringLiteral("Transferência p/ Transformação/\rUtilização/Consumo (R$)"));
}

void frmProducaoBeneficiadaMP::LimpaGridProd()
{
    for (int r = 0; r < kMeses; ++r) {
        // Starts at 1 because column 0 holds the month's name, which must survive the clearing.
        for (int c = 1; c < kColunasQtd; ++c)
            xaMovQuantidade->setValor(r, c, QStringLiteral("0"));
        for (int c = 1; c < kColunasVlr; ++c)
            xaMovValor->setValor(r, c, kFiguraZero);
    }
    for (GradeMatriz* grade : {TDBGridMovBeneficiada(), TDBGridMovBeneficiadaVlr()}) {
        // The footers are not part of the matrices and have to be cleared separately, or the
        // totals of the line shown before would remain.
        for (int c = 1; c < grade->quantidadeColunas(); ++c)
            grade->setRodape(c, kFiguraZero);
        grade->reassocia();
    }
    // Brings curMensais to zero as well; stock and totals would otherwise go on using the line
    // shown before.
    carregaValCell();
}

void frmProducaoBeneficiadaMP::preencherGrid(const MesesBeneficiados& meses)
{
    // Besides the cells this clears the footers and curMensais, so nothing of the earlier line is
    // left if it had other figures.
    LimpaGridProd();
    for (int r = 0; r < kMeses; ++r) {
        // Column 2 reads entry 1 of the table, the sale. The last argument chooses the plain
        // number for quantities and the money text for values.
        for (int c = 1; c < kColunasQtd; ++c)
            xaMovQuantidade->setValor(r, c, TextoCelula(meses[kFiguraQtd[c - 1]][static_cast<size_t>(r)], false));
        for (int c = 1; c < kColunasVlr; ++c)
            xaMovValor->setValor(r, c, TextoCelula(meses[kFiguraVlr[c - 1]][static_cast<size_t>(r)], true));
    }
    // Only the cells are new at this point: curMensais and the footers still hold the zeros from
    // the clearing until SOMATOTAL runs.
    TDBGridMovBeneficiada()->reassocia();
    TDBGridMovBeneficiadaVlr()->reassocia();
}

void frmProducaoBeneficiadaMP::carregaValCell()
{
    // The opposite way of preencherGrid, by the same tables: the texts in the cells are the
    // source, and curMensais is only their numeric copy.
    for (int r = 0; r < kMeses; ++r) {
        for (int c = 1; c < kColunasQtd; ++c)
            curMensais[kFiguraQtd[c - 1]][static_cast<size_t>(r)] = ValorNumerico(xaMovQuantidade->texto(r, c));
        for (int c = 1; c < kColunasVlr; ++c)
            curMensais[kFiguraVlr[c - 1]][static_cast<size_t>(r)] = ValorNumerico(xaMovValor->texto(r, c));
    }
}

void frmProducaoBeneficiadaMP::SOMATOTAL()
{
    // Emptied cells become zero first, so that each month shows a figure and is read as a number.
    for (int r = 0; r < kMeses; ++r) {
        for (int c = 1; c < kColunasQtd; ++c)
            if (mineracao::CelulaVazia(xaMovQuantidade->texto(r, c)))
                xaMovQuantidade->setValor(r, c, kFiguraZero);
        for (int c = 1; c < kColunasVlr; ++c)
            if (mineracao::CelulaVazia(xaMovValor->texto(r, c)))
                xaMovValor->setValor(r, c, kFiguraZero);
    }
    // Must come before the footers, the button and the stock, which all work from curMensais and
    // not from the cells.
    carregaValCell();
    // total rounds to two decimals, so a footer shows exactly the figure that the tests on the
    // total use.
    for (int c = 1; c < kColunasQtd; ++c)
        TDBGridMovBeneficiada()->setRodape(c, FormataNumero(curMensais.total(kFiguraQtd[c - 1]), kFormatoFigura));
    for (int c = 1; c < kColunasVlr; ++c)
        TDBGridMovBeneficiadaVlr()->setRodape(c, FormataNumero(curMensais.total(kFiguraVlr[c - 1]), kFormatoFigura));
    // The transfers to other plants explain the quantity sent for treatment, so the button is
    // there only while that year total is above zero: it appears with the first quantity and goes
    // again when the column returns to 0.
    botaoTela(QStringLiteral("cmdTransferencia"))->setVisible(curMensais.total(FiguraBeneficiada::QtdTratamento) > 0);
    EstoqueFinal();
}

void frmProducaoBeneficiadaMP::EstoqueFinal()
{
    // Uses curMensais as it stands, so a cell changed since the last carregaValCell does not count
    // yet.
    const double estoque = EstoqueFinalCalculado(LeNumero(txtEstInicial()->Text()), curMensais);
    {
        // The guard ends with this block; EstoqueFinalReal takes one of its own.
        const auto preenchendo = PreenchimentoPorCodigo();
        mostra(txtEstFinal(), mineracao::TextoFigura(estoque));
    }
    // The real stock starts from the text just written, so it has to be worked out after it.
    EstoqueFinalReal();
}

void frmProducaoBeneficiadaMP::EstoqueFinalReal()
{
    const QString ajuste = txtAjusteEstoq()->Text();
    const auto preenchendo = PreenchimentoPorCodigo();
    // With no adjustment the real stock is the calculated one, copied as text so that both fields
    // read the same.
    if (mineracao::SemAjuste(ajuste)) {
        mostra(txtEstFinalReal(), txtEstFinal()->Text());
        return;
    }
    // An amount without a sign cannot be applied yet: the field keeps its figure until sinal_Click
    // calls this again.
    if (!OptSoma()->isChecked() && !OptSubtrai()->isChecked())
        return;
    // One of the two options is checked at this point, so anything but plus means minus.
    const double real = mineracao::EstoqueFinalReal(ValorNumerico(txtEstFinal()->Text()), ValorNumerico(ajuste),
                                                    OptSoma()->isChecked() ? QStringLiteral("+") : QStringLiteral("-"));
    mostra(txtEstFinalReal(), mineracao::TextoFigura(real));
}

void frmProducaoBeneficiadaMP::txtEstInicial_TeclaDigitada(int& caractere)
{
    // Typing starts a change; Enter goes straight to the first month of the quantity grid.
    TeclaEstoque(
        caractere, [this] { SetaTooBox(txtEstInicial()); }, [this] { VaiParaPrimeiroMes(TDBGridMovBeneficiada()); });
}

void frmProducaoBeneficiadaMP::txtEstInicial_LostFocus()
{
    // Leaving the field keeps the focus where the user put it (Enter alone goes on to January's production): sent
    // back to the grid however it was left, Tab would never reach the controls after it.
    EstoqueFinal();
}

void frmProducaoBeneficiadaMP::sinal_Click(QRadioButton* escolhido)
{
    (escolhido == OptSoma() ? OptSubtrai() : OptSoma())->setChecked(false);
    // Both options are painted, since a colour set on the pair would otherwise remain on the one
    // not chosen.
    for (QRadioButton* o : {OptSoma(), OptSubtrai()})
        PintaFundo(o, CorBotao(this));
    EstoqueFinalReal();
    // A sign set while code fills the screen must not start a change; one chosen by the user does.
    if (!preenchendo())
        habilitaAlteracao(false);
}

void frmProducaoBeneficiadaMP::CarregarVariaveis()
{
    // Keeps the totals and the adjustment as they stand now, to be compared with later ones.
    // curMensais must already match the cells, or the copy would hold the figures of another line.
    totaisCarregados = TotaisLinha::de(curMensais);
    strAjusteAnterior = txtAjusteEstoq()->Text();
}

// ---- transfers to other plants -----------------------------------------------------------------------------

void frmProducaoBeneficiadaMP::cmdTransferencia_Click()
{
    PintaFundo(botaoTela(QStringLiteral("cmdTransferencia")), CorBotao(this));
    // The dialog needs the full key and the three names, so it does not open while one of the
    // lists has no choice.
    if (!linhaCompleta())
        return;
    // The names are passed as the lists show them, and the dialog displays them read-only. The
    // transfer list itself is the one the dialog edits.
    AbridorTransfBeneficiada abridor{
        m_chave,   linhaEscolhida(),           cmbUsina()->Text(), cmbMinerio()->Text(), cmbProdBeneficiado()->Text(),
        Numeroreg, gstrMatrizTransfBeneficiada};
    frmBeneficiamentoTransferencia dialogo(abridor, this);
    dialogo.exec();
    // The first free row is handed back by copy, so it has to be taken over; exec returns only
    // once the dialog is closed, when the figure is final.
    Numeroreg = abridor.Numeroreg;
    // A transfer saved or removed changes the line shown.
    if (dialogo.alterou()) {
        // The changes are only in memory so far: the flag records them, and the screen goes into
        // change so that the user can save them with the line. A dialog closed without a save or
        // removal leaves the screen's mode alone.
        blnTransfAlterada = true;
        habilitaAlteracao();
    }
}

} // namespace zev
