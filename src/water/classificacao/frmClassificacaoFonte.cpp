/*
 * Shows, enters, changes and deletes the classification of a water source. Picking a row of the
 * grid reads that classification and fills the controls with the key combos locked; a new one is
 * entered by running down four linked combos, each choice filling the next. Saving checks the
 * controls, gathers them into one record and writes it, after which the grid is reloaded on the
 * saved source. m_fonte holds the stored source on screen, and blnCarregandoClassificacao is
 * raised while code fills the controls, so that their handlers do not take it for the user's
 * doing.
 */
#include "water/classificacao/frmClassificacaoFonte.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "water/classificacao/CriticaClassificacao.h"
#include "water/fonte/FonteCaptacao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace zev {

using namespace platform;
using namespace agua;

namespace {

const QString kLegenda = QStringLiteral("Classificação e Controle das Captações");
// What the date box holds when empty. It has no digit, so both the date check and the writer take
// it as no date.
const QString kDataVazia = QStringLiteral("__/__/____");
// The order is that of the chain: escolhido takes a combo's position here as its level and the
// next name as the list to fill.
const QStringList kSelecao = {QStringLiteral("UCcmbAguaMineral"), QStringLiteral("UCcmbVELM"),
                              QStringLiteral("UCcmbMunicipio"), QStringLiteral("UCcmbFonte")};

// A blank box means no amount, which is stored as Null and not as 0.
std::optional<double> numero(const QString& texto)
{
    return texto.trimmed().isEmpty() ? std::nullopt : LeNumero(texto);
}

// An exclusive group does not let its checked button be unchecked, so clearing an answer needs the
// exclusivity off for a moment. The other button of the pair is not changed along with this one,
// so callers set both. The button must already belong to a QButtonGroup, which criaControles sees
// to.
void marcaOpcao(QRadioButton* opcao, bool marcada)
{
    QButtonGroup* par = opcao->group();
    par->setExclusive(false);
    opcao->setChecked(marcada);
    par->setExclusive(true);
}

} // namespace

// The order matters: ligaEventos looks up the controls that criaControles made, and the
// temperature combo and tick lists must have their entries before Carrega shows a record that
// selects among them.
frmClassificacaoFonte::frmClassificacaoFonte(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmClassificacaoFonte"), kLegenda, parent), m_chave(g.chaveRelatorio()),
      m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // The complex list starts a new choice, no edit of its own.
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox"), QStringLiteral("QListWidget"),
                            QStringLiteral("zev::ValorMonetario"), QStringLiteral("zev::CampoMascara")});
    DefineTamanhoTwips(8835, 9330);
    criaControles();
    ligaEventos();
    carregaCombos();
    Carrega();
}

void frmClassificacaoFonte::criaControles()
{
    using T = TipoControle;
    // The linked combos are entered as T::Outro, and this function creates the control on the
    // parent it is given.
    const auto uc = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString id = QStringLiteral("fraIdentificacao");
    const QString cl = QStringLiteral("fraClassificacao");
    const QString co = QStringLiteral("fraControle");
    const QString f1 = QStringLiteral("Frame1");
    const QString mi = QStringLiteral("fraControleMicrobiologico");
    const QString an = QStringLiteral("fraAnalisaAgua");
    // clang-format off
    m_layout.cria({
        ItemMoldura("fraIdentificacao", "", 60, 510, 9120, 1650),
        ItemRotulo("lblComplexo", "Complexo de Envasamento e/ou Balneário:", 120, 285, 3240, "fraIdentificacao"),
        {QStringLiteral("UCcmbAguaMineral"), T::Outro, {}, 3420, 240, 5580, 315, 0, id, uc},
        ItemRotulo("lblVELM", "VELM:", 120, 630, 600, "fraIdentificacao"),
        {QStringLiteral("UCcmbVELM"), T::Outro, {}, 780, 585, 1800, 315, 0, id, uc},
        ItemRotulo("lblMunicipio", "Município:", 2700, 630, 900, "fraIdentificacao"),
        {QStringLiteral("UCcmbMunicipio"), T::Outro, {}, 3660, 585, 5340, 315, 0, id, uc},
        ItemRotulo("lblFonte", "Captação:", 120, 975, 900, "fraIdentificacao"),
        {QStringLiteral("UCcmbFonte"), T::Outro, {}, 1080, 930, 7920, 315, 0, id, uc},
        ItemRotulo("lblDenominacao", "Classificação da água dada pelo VELM:", 120, 1320, 3000, "fraIdentificacao"),
        ItemCaixa("txtDenominacaoAgua", 3180, 1275, 5820, 255, "fraIdentificacao"),
        ItemMoldura("fraClassificacao", "Correlação baseada na classificação dada pelo VELM à Água, quanto à (aos):",
                    60, 2220, 9120, 2280),
        // The temperature class follows the classification in the focus order, before the two lists.
        {QStringLiteral("UCcmbClassifTemperatura"), T::Outro, {}, 2460, 1860, 4200, 315, 0, cl, uc},
        ItemRotulo("lblQuimica", "1. Composição química da água:", 120, 300, 4440, "fraClassificacao"),
        {QStringLiteral("lstClassifQuimica"), T::Lista, {}, 120, 510, 4440, 1260, 0, cl},
        ItemRotulo("lblGases", "2. Gases da fonte:", 4680, 300, 4320, "fraClassificacao"),
        {QStringLiteral("lstClassifGases"), T::Lista, {}, 4680, 510, 4320, 1260, 0, cl},
        ItemRotulo("lblTemperatura", "3. Temperatura da captação:", 120, 1905, 2280, "fraClassificacao"),
        ItemMoldura("fraControle", "", 60, 4560, 9120, 1020),
        ItemRotulo("lblFluoreto", "A água desta fonte contém FLUORETO acima de 1 mg/litro?", 120, 240, 4560, "fraControle"),
        {QStringLiteral("optAguaFluoretadaSim"), T::Opcao, QStringLiteral("Sim"), 4740, 210, 660, 255, 0, co},
        {QStringLiteral("optAguaFluoretadaNao"), T::Opcao, QStringLiteral("Não"), 5460, 210, 660, 255, 0, co},
        ItemRotulo("lblValorFluoreto", "Valor:", 6240, 240, 540, "fraControle"),
        ItemNumero("txtAguaFluoretadaValor", 6840, 180, 1260, 2, 10, "fraControle"),
        ItemRotulo("lblUnidFluoreto", "mg/litro", 8160, 240, 840, "fraControle"),
        {QStringLiteral("Frame1"), T::Moldura, {}, 60, 510, 9000, 450, 0, co},
        ItemRotulo("lblSodio", "A água desta fonte contém SÓDIO acima de 200 mg/litro?", 60, 150, 4560, "Frame1"),
        {QStringLiteral("optAguaSodioSim"), T::Opcao, QStringLiteral("Sim"), 4680, 120, 660, 255, 0, f1},
        {QStringLiteral("optAguaSodioNao"), T::Opcao, QStringLiteral("Não"), 5400, 120, 660, 255, 0, f1},
        ItemRotulo("lblValorSodio", "Valor:", 6180, 150, 540, "Frame1"),
        ItemNumero("txtAguaSodioValor", 6780, 75, 1260, 2, 10, "Frame1"),
        ItemRotulo("lblUnidSodio", "mg/litro", 8100, 150, 840, "Frame1"),
        ItemMoldura("fraControleMicrobiologico", "", 60, 5640, 9120, 480),
        ItemRotulo("lblDiario", "Controle físico-químico e microbiológico diário da água:", 120, 180, 4260,
                   "fraControleMicrobiologico"),
        {QStringLiteral("chkLabProprio"), T::Marcacao, QStringLiteral("Em Laboratório Próprio"), 4440, 150, 2100, 255, 0, mi},
        {QStringLiteral("chkLabTerceirizado"), T::Marcacao, QStringLiteral("Em Laboratório de Terceiros"), 6600, 150, 2400, 255, 0, mi},
        ItemMoldura("fraAnalisaAgua", "Última análise completa realizada para a água desta captação:", 60, 6180, 9120, 780),
        ItemRotulo("lblData", "Data:", 120, 375, 480, "fraAnalisaAgua"),
        ItemMascara("mskData", "##/##/####", 660, 330, 1200, "fraAnalisaAgua"),
        ItemRotulo("lblBoletim", "Número do(s) boletim(ns):", 1980, 375, 2040, "fraAnalisaAgua"),
        ItemCaixa("txtQtdBoletim", 4080, 330, 1440, 80, "fraAnalisaAgua"),
        ItemRotulo("lblLaboratorio", "Nome do Laboratório:", 5640, 375, 1620, "fraAnalisaAgua"),
        ItemCaixa("txtLaboratorio", 7320, 330, 1680, 80, "fraAnalisaAgua"),
        ItemGrade("TdbgClassificacao", 60, 7020, 9120, 1380),
    });
    // clang-format on
    Q_UNUSED(an);
    // Each answer's pair is a group of its own: the sodium pair lies in a frame inside the fluoride pair's, and
    // taken as one group with it, it would drop out of the Tab order whenever a fluoride answer is chosen.
    for (const char* par : {"optAguaFluoretada", "optAguaSodio"}) {
        // The names are put together from pair and answer, as in "optAguaFluoretada" + "Sim".
        // marcaOpcao later finds the group through the button itself, so no reference to it is
        // kept; the screen owns it as its parent.
        auto* grupo = new QButtonGroup(this);
        for (const char* opcao : {"Sim", "Nao"})
            grupo->addButton(controle<QRadioButton>(QLatin1String(par) + QLatin1String(opcao)));
    }
    m_layout.ordemTabulacao({QStringLiteral("UCcmbAguaMineral"), QStringLiteral("UCcmbVELM"),
                             QStringLiteral("UCcmbMunicipio"), QStringLiteral("UCcmbFonte"),
                             QStringLiteral("txtDenominacaoAgua")});
    // CorFundoCampo gives the normal colour of a control. The same pair of calls takes a failure
    // mark off again in the handlers below.
    for (const QString& c :
         kSelecao + QStringList{QStringLiteral("txtDenominacaoAgua"), QStringLiteral("lstClassifQuimica"),
                                QStringLiteral("lstClassifGases"), QStringLiteral("UCcmbClassifTemperatura"),
                                QStringLiteral("txtAguaFluoretadaValor"), QStringLiteral("txtAguaSodioValor"),
                                QStringLiteral("mskData"), QStringLiteral("txtQtdBoletim"),
                                QStringLiteral("txtLaboratorio")})
        PintaFundo(controle(c), CorFundoCampo(controle(c)));
    TdbgClassificacao()->defineColunas({
        {QStringLiteral("DescAguaMineral"), QStringLiteral("Complexo de Envasamento/Balneário"), 2900},
        {QStringLiteral("VELM_f"), QStringLiteral("VELM"), 1320},
        {QStringLiteral("Municipio_f"), QStringLiteral("Município"), 1800},
        {QStringLiteral("DescFonteCaptacao"), QStringLiteral("Captação"), 2200},
        {QStringLiteral("ClassificacaoAguaVELM"), QStringLiteral("Classificação da Água"), 2400},
    });
    // These columns are the source's key as stored, apart from the formatted VELM_f shown to the
    // user. mostraAtual reads all five from the current row to build its ChaveFonte.
    TdbgClassificacao()->defineChave({QStringLiteral("IdAguaMineral"), QStringLiteral("VELM"),
                                      QStringLiteral("AnoVELM"), QStringLiteral("IdMunicipio"),
                                      QStringLiteral("IdFonteCaptacao")});
    DefineListaRegistros(TdbgClassificacao());
    PosicionaBarra(60, 30, 2100, 330);
}

GradeLista* frmClassificacaoFonte::TdbgClassificacao() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TdbgClassificacao"));
}

void frmClassificacaoFonte::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    // The bar is placed again after the base class has handled the resize, with the same figures
    // as in criaControles; change both together.
    PosicionaBarra(60, 30, 2100, 330);
}

void frmClassificacaoFonte::ligaEventos()
{
    for (const char* c : {"txtDenominacaoAgua", "txtQtdBoletim", "txtLaboratorio"})
        MonitoraCampo(controle(QLatin1String(c)), {RegraDigitacao::Maiusculas});
    MonitoraCampo(controle(QStringLiteral("mskData")), {RegraDigitacao::Livre, QStringLiteral("0123456789")});
    // The two tick lists are not registered here, because listaMarcada reports their edits itself
    // through habilitaAlteracao.
    for (const char* c : {"UCcmbVELM", "UCcmbMunicipio", "UCcmbFonte", "UCcmbClassifTemperatura",
                          "optAguaFluoretadaSim", "optAguaFluoretadaNao", "optAguaSodioSim", "optAguaSodioNao",
                          "txtAguaFluoretadaValor", "txtAguaSodioValor", "chkLabProprio", "chkLabTerceirizado"})
        MonitoraCampo(controle(QLatin1String(c)));
    for (const QString& nome : kSelecao) {
        auto* combo = controle<UCComboBox>(nome);
        // The name is captured by value, since the loop variable is gone by the time the signal
        // fires.
        connect(combo, &UCComboBox::Click, this, [this, nome] { escolhido(nome); });
    }
    auto* temperatura = controle<UCComboBox>(QStringLiteral("UCcmbClassifTemperatura"));
    connect(temperatura, &UCComboBox::Click, this,
            [temperatura] { PintaFundo(temperatura, CorFundoCampo(temperatura)); });
    auto* denominacao = controle<QLineEdit>(QStringLiteral("txtDenominacaoAgua"));
    connect(denominacao, &QLineEdit::textChanged, this,
            [denominacao] { PintaFundo(denominacao, CorFundoCampo(denominacao)); });
    // Leaving the field trims it at once, through the same step that runs at the start of a
    // command.
    AoSairDoCampo(denominacao, [this] { InicioComando(0); });
    // The three fields of the last analysis go back to normal together.
    const auto analiseNormal = [this] {
        for (const char* c : {"txtQtdBoletim", "mskData", "txtLaboratorio"})
            PintaFundo(controle(QLatin1String(c)), CorFundoCampo(controle(QLatin1String(c))));
    };
    // The save check asks for all three fields as soon as one is filled, so a change in one of
    // them can settle a mark on another.
    for (const char* c : {"txtQtdBoletim", "txtLaboratorio"})
        connect(controle<QLineEdit>(QLatin1String(c)), &QLineEdit::textChanged, this, analiseNormal);
    connect(controle<CampoMascara>(QStringLiteral("mskData")), &CampoMascara::ConteudoAlterado, this, analiseNormal);
    connect(controle<CampoMascara>(QStringLiteral("mskData")), &CampoMascara::LostFocus, this,
            &frmClassificacaoFonte::mskData_LostFocus);
    for (const auto& [opcaoNome, valor, sim] : {std::tuple{"optAguaFluoretadaSim", "txtAguaFluoretadaValor", true},
                                                std::tuple{"optAguaFluoretadaNao", "txtAguaFluoretadaValor", false},
                                                std::tuple{"optAguaSodioSim", "txtAguaSodioValor", true},
                                                std::tuple{"optAguaSodioNao", "txtAguaSodioValor", false}}) {
        // Plain copies for the lambda to capture by value, as it is called long after the loop has
        // ended.
        const QString v = QLatin1String(valor);
        const bool s = sim;
        // clicked comes from the user alone, where toggled would also follow setChecked. An answer
        // set through marcaOpcao therefore does not run opcao, and mostra and LimpaCampos set the
        // amount boxes themselves.
        connect(controle<QRadioButton>(QLatin1String(opcaoNome)), &QRadioButton::clicked, this,
                [this, v, s] { opcao(v, s); });
    }
    for (const char* c : {"txtAguaFluoretadaValor", "txtAguaSodioValor"}) {
        auto* valor = controle<ValorMonetario>(QLatin1String(c));
        connect(valor, &ValorMonetario::Change, this, [valor] { PintaFundo(valor, CorFundoCampo(valor)); });
    }
    // Either box answers the question, so a click on one clears the failure mark of both.
    for (const char* c : {"chkLabProprio", "chkLabTerceirizado"})
        connect(controle<QCheckBox>(QLatin1String(c)), &QCheckBox::clicked, this, [this] {
            for (const char* b : {"chkLabProprio", "chkLabTerceirizado"})
                PintaMoldura(controle(QLatin1String(b)), CorBotao(controle(QLatin1String(b))));
        });
    for (const auto& [nome, quimica] : {std::pair{"lstClassifQuimica", true}, std::pair{"lstClassifGases", false}}) {
        auto* lista = controle<QListWidget>(QLatin1String(nome));
        const bool q = quimica;
        // itemChanged also fires when code sets a tick, unlike the clicked signals above, which is
        // why listaMarcada begins with a guard.
        connect(lista, &QListWidget::itemChanged, this,
                [this, lista, q](QListWidgetItem* item) { listaMarcada(lista, item, q); });
    }
    connect(TdbgClassificacao(), &GradeLista::RegistroMovido, this, &frmClassificacaoFonte::linhaEscolhida);
}

// The `item` column becomes each entry's item data and the `texto` column its text. The title list
// passes an empty `item`, because a title is identified by its text alone. A failed query is shown
// to the user and not returned to the caller.
void frmClassificacaoFonte::preencheCombo(const QString& nome, const ConsultaLista& consulta, const QString& item,
                                          const QString& texto)
{
    auto* combo = controle<UCComboBox>(nome);
    if (!PreencheListaConsulta(combo, consulta, item, texto))
        MostraErro(combo->erro());
}

void frmClassificacaoFonte::carregaCombos()
{
    // Filling a combo or changing its index can fire Click, and filling a list can fire
    // itemChanged; the flag keeps escolhido and listaMarcada from acting on them.
    const QScopedValueRollback<bool> carregando(blnCarregandoClassificacao, true);
    preencheCombo(QStringLiteral("UCcmbClassifTemperatura"), {QStringLiteral("tb_Classificacao_Temperatura_fonte"), {}},
                  QStringLiteral("IdClassificacaoTemperaturaFonte"),
                  QStringLiteral("DescClassificacaoTemperaturaFonte"));
    controle<UCComboBox>(QStringLiteral("UCcmbClassifTemperatura"))->setListIndex(-1);
    Execucao ex;
    const auto quimica =
        ex.seleciona(QStringLiteral("SELECT IdClassificacaoQuimicaFonte, DescClassificacaoQuimicaFonte "
                                    "FROM tb_Classificacao_Quimica_Fonte ORDER BY 1"));
    const auto gases = ex.seleciona(QStringLiteral(
        "SELECT IdClassificacaoGasesFonte, descClassificacaoGasesFonte FROM tb_Classificacao_Gases_Fonte"));
    // One test covers both reads, and the results are used only after it. On an error the two
    // lists stay empty, while the temperature combo is already filled.
    if (!ex.ok()) {
        MostraErro(ex.erro());
        return;
    }
    PreencheMarcaveis(controle<QListWidget>(QStringLiteral("lstClassifQuimica")), *quimica);
    PreencheMarcaveis(controle<QListWidget>(QStringLiteral("lstClassifGases")), *gases);
}

// ---- showing a classification ----------------------------------------------------------------------------------

int frmClassificacaoFonte::QuantidadeRegistros() const
{
    return TdbgClassificacao()->registrosContados();
}

// Reloads the grid and shows one classification: the one in m_fonte if the list still has it,
// otherwise the first row. With an empty list the screen goes over to a new entry. It serves after
// a save and after a deletion as well, so what m_fonte holds on entry decides what is shown.
void frmClassificacaoFonte::MontaTela()
{
    GradeLista* grade = TdbgClassificacao();
    {
        // Opening the grid and moving in it raise the same signal as a click on a row; with the
        // flag up, linhaEscolhida ignores it. The block ends before mostraAtual, so the record is
        // read once, when the row is settled.
        const QScopedValueRollback<bool> carregando(blnCarregandoClassificacao, true);
        if (!grade->abreGrupos(ConsultaFontesPorComplexo(m_chave, QStringLiteral("AguaClassificacaoFonte"))))
            MostraErro(grade->ultimoErro());
        if (m_fonte && !grade->localiza(QStringLiteral("IdFonteCaptacao"), m_fonte->idFonte))
            grade->moveFirst();
    }
    if (!grade->temRegistroAtual()) {
        // Nothing classified: a new classification on the first source without one.
        m_fonte.reset();
        LimpaCampos();
        // 1 stands for a new entry, 2 for a change to a stored one and 0 for browsing. grava takes
        // the key from the combos here, as m_fonte has just been emptied.
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        PosicionaPrimeiroCombo();
        return;
    }
    mostraAtual();
}

// Reads the classification of the grid's current row afresh from the database and passes it to
// mostra. When the read fails, the error is shown and the controls and m_fonte stay as they were.
void frmClassificacaoFonte::mostraAtual()
{
    GradeLista* grade = TdbgClassificacao();
    const ChaveFonte fonte{
        grade->campo(QStringLiteral("IdAguaMineral")).toLongLong(), grade->campo(QStringLiteral("VELM")).toString(),
        grade->campo(QStringLiteral("AnoVELM")).toString(), grade->campo(QStringLiteral("IdMunicipio")).toLongLong(),
        grade->campo(QStringLiteral("IdFonteCaptacao")).toLongLong()};
    std::optional<RegistroClassificacao> c;
    QSqlError erro;
    if (!LeClassificacao(m_chave, fonte, c, &erro)) {
        MostraErro(erro);
        return;
    }
    // The row is in the grid but its classification is no longer stored, for example because it
    // was removed after the grid was opened.
    if (!c) {
        LimpaCampos();
        MsgBox(QStringLiteral("Fonte/Captação não cadastrada."), vbCritical, kLegenda);
        return;
    }
    // Set only after a successful read, so that a later change or deletion works on the source
    // whose figures are shown.
    m_fonte = fonte;
    mostra(fonte, *c);
}

// Fills the controls from the record and the descriptions of the grid's current row, so the row
// has to be that of `fonte`. Nothing typed is kept. The key combos end up locked, because a stored
// classification cannot be moved to another source.
void frmClassificacaoFonte::mostra(const ChaveFonte& fonte, const RegistroClassificacao& c)
{
    const auto preenchendo = PreenchimentoPorCodigo();
    const QScopedValueRollback<bool> carregando(blnCarregandoClassificacao, true);
    GradeLista* grade = TdbgClassificacao();
    // The locked lists hold the shown source's entries alone.
    const QList<std::tuple<QString, QString, qint64>> entradas = {
        {QStringLiteral("UCcmbAguaMineral"), grade->campo(QStringLiteral("DescAguaMineral")).toString(),
         fonte.idAguaMineral},
        {QStringLiteral("UCcmbVELM"), TextoProcesso(fonte.velm, fonte.anoVelm), 0},
        {QStringLiteral("UCcmbMunicipio"), grade->campo(QStringLiteral("Municipio_f")).toString(), fonte.idMunicipio},
        {QStringLiteral("UCcmbFonte"), grade->campo(QStringLiteral("DescFonteCaptacao")).toString(), fonte.idFonte}};
    // Each combo is emptied and given a single entry, as the lists of unclassified sources do not
    // contain this one. Selecting it would normally start the chain in escolhido, which would
    // clear the combos below; the flag raised above prevents that. The title gets 0 as item data
    // because its key is read from the text.
    for (const auto& [nome, texto, id] : entradas) {
        auto* combo = controle<UCComboBox>(nome);
        combo->Clear();
        combo->AddItem(texto);
        combo->setItemData(combo->NewIndex(), id);
        combo->setListIndex(0);
    }
    controle<QLineEdit>(QStringLiteral("txtDenominacaoAgua"))->setText(c.classificacao);
    auto* temperatura = controle<UCComboBox>(QStringLiteral("UCcmbClassifTemperatura"));
    temperatura->setListIndex(-1);
    if (c.idTemperatura)
        temperatura->SelecionarItem(*c.idTemperatura);
    // Both buttons are set explicitly, since marcaOpcao works with the exclusivity off. A missing
    // amount leaves the box blank, and the box takes input only when the answer is yes.
    const auto resposta = [this](const char* sim, const char* nao, const char* valor, bool contem,
                                 const std::optional<double>& quantidade) {
        marcaOpcao(controle<QRadioButton>(QLatin1String(sim)), contem);
        marcaOpcao(controle<QRadioButton>(QLatin1String(nao)), !contem);
        auto* campo = controle<ValorMonetario>(QLatin1String(valor));
        campo->setText(quantidade ? TextoExato(*quantidade, u"##,##0.#0") : QString());
        campo->setEnabled(contem);
    };
    resposta("optAguaFluoretadaSim", "optAguaFluoretadaNao", "txtAguaFluoretadaValor", c.contemFluoreto, c.qtdFluoreto);
    resposta("optAguaSodioSim", "optAguaSodioNao", "txtAguaSodioValor", c.contemSodio, c.qtdSodio);
    controle<QCheckBox>(QStringLiteral("chkLabProprio"))->setChecked(c.laboratorioProprio);
    controle<QCheckBox>(QStringLiteral("chkLabTerceirizado"))->setChecked(c.laboratorioTerceirizado);
    controle<CampoMascara>(QStringLiteral("mskData"))->setTexto(c.analiseData.isEmpty() ? kDataVazia : c.analiseData);
    controle<QLineEdit>(QStringLiteral("txtQtdBoletim"))->setText(c.boletim);
    controle<QLineEdit>(QStringLiteral("txtLaboratorio"))->setText(c.laboratorio);
    // Each tick that changes here fires itemChanged; without the guards the selection rules would
    // run on a half-filled list and could take stored ticks off.
    MarcaCodigos(controle<QListWidget>(QStringLiteral("lstClassifQuimica")), c.quimicos);
    MarcaCodigos(controle<QListWidget>(QStringLiteral("lstClassifGases")), c.gases);
    habilitaSelecao(false);
}

// Prepares an empty entry: controls blank, key combos unlocked and the complex list read anew.
// m_fonte is left alone, so a caller that starts a new classification must reset it, as MontaTela
// and AposNovo do.
void frmClassificacaoFonte::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    const QScopedValueRollback<bool> carregando(blnCarregandoClassificacao, true);
    for (const QString& nome : kSelecao)
        controle<UCComboBox>(nome)->Clear();
    // Read from the database at each call, because a save takes a source out of these lists and a
    // deletion brings it back. The other three combos stay empty until a complex is chosen.
    preencheCombo(QStringLiteral("UCcmbAguaMineral"), ConsultaComplexosSemClassificacao(m_chave),
                  QStringLiteral("IdAguaMineral"), QStringLiteral("DescAguaMineral"));
    controle<UCComboBox>(QStringLiteral("UCcmbAguaMineral"))->setListIndex(-1);
    for (const char* c : {"txtDenominacaoAgua", "txtQtdBoletim", "txtLaboratorio"})
        controle<QLineEdit>(QLatin1String(c))->clear();
    for (const char* c : {"lstClassifQuimica", "lstClassifGases"})
        MarcaCodigos(controle<QListWidget>(QLatin1String(c)), {});
    controle<UCComboBox>(QStringLiteral("UCcmbClassifTemperatura"))->setListIndex(-1);
    for (const char* c : {"optAguaFluoretadaSim", "optAguaFluoretadaNao", "optAguaSodioSim", "optAguaSodioNao"})
        marcaOpcao(controle<QRadioButton>(QLatin1String(c)), false);
    // With neither answer chosen there is no amount to type; opcao opens the box when "Sim" is
    // clicked.
    for (const char* c : {"txtAguaFluoretadaValor", "txtAguaSodioValor"}) {
        auto* valor = controle<ValorMonetario>(QLatin1String(c));
        valor->setText(QString());
        valor->setEnabled(false);
    }
    for (const char* c : {"chkLabProprio", "chkLabTerceirizado"})
        controle<QCheckBox>(QLatin1String(c))->setChecked(false);
    controle<CampoMascara>(QStringLiteral("mskData"))->setTexto(kDataVazia);
    habilitaSelecao(true);
    // Comes last so that nothing set above is left standing as an edit by the user.
    blnAlteraCampo = false;
}

void frmClassificacaoFonte::habilitaSelecao(bool habilitar)
{
    for (const QString& nome : kSelecao)
        controle(nome)->setEnabled(habilitar);
}

void frmClassificacaoFonte::PosicionaPrimeiroCombo()
{
    // Choosing each first entry runs the chain down to the first source without classification.
    const auto preenchendo = PreenchimentoPorCodigo();
    // Selecting the first complex fires Click, and escolhido then fills and selects the remaining
    // levels. The loop finds those already chosen and skips them, and the test for ListIndex below
    // 0 keeps it from running the chain again. blnCarregandoClassificacao must be down here, or
    // escolhido would stop before filling the next combo.
    for (const QString& nome : kSelecao) {
        auto* combo = controle<UCComboBox>(nome);
        if (combo->ListCount() > 0 && combo->ListIndex() < 0)
            combo->setListIndex(0);
    }
}

void frmClassificacaoFonte::linhaEscolhida(int motivo)
{
    GradeLista* grade = TdbgClassificacao();
    // Reacts only to a move to an existing row, and not while MontaTela itself is loading or
    // positioning the grid.
    if (blnCarregandoClassificacao || motivo != GradeLista::adRsnMove || !grade->temRegistroAtual())
        return;
    // The picked classification is shown in browsing; what was typed was dealt with as the frame asked.
    const auto mostrando = MostraRegistro();
    OperacaoForm = 0;
    mostraAtual();
    // Cleared after mostraAtual has filled the controls, so the record counts as unedited in
    // browsing.
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

// ---- the selection chain and the field rules ---------------------------------------------------------------------

void frmClassificacaoFonte::escolhido(const QString& nome)
{
    auto* combo = controle<UCComboBox>(nome);
    PintaFundo(combo, CorFundoCampo(combo));
    // The failure mark is taken off before this test, so it also goes when code makes the choice.
    // The last combo has no level below it, which is where the chain ends.
    if (blnCarregandoClassificacao || nome == kSelecao.last())
        return;
    const int nivel = int(kSelecao.indexOf(nome));
    // All lower levels are emptied, not just the next one; otherwise a source of the former
    // complex could stay selected under a new one. If the choice itself was taken back, they
    // remain empty.
    for (qsizetype k = nivel + 1; k < kSelecao.size(); ++k)
        controle<UCComboBox>(kSelecao.at(k))->Clear();
    if (combo->ListIndex() < 0)
        return;
    const auto* mina = controle<UCComboBox>(QStringLiteral("UCcmbAguaMineral"));
    const qint64 agua = mina->ItemData(mina->ListIndex());
    // The title is carried as text such as "830.123/1998", and number and year are split from it
    // for the queries.
    const QString processo = controle<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text();
    const QString proximo = kSelecao.at(nivel + 1);
    if (nivel == 0)
        preencheCombo(proximo, ConsultaProcessosSemClassificacao(m_chave, agua), QString(), QStringLiteral("VELMs"));
    else if (nivel == 1)
        preencheCombo(
            proximo, ConsultaMunicipiosSemClassificacao(m_chave, agua, VelmDoTexto(processo), AnoVelmDoTexto(processo)),
            QStringLiteral("IdMunicipio"), QStringLiteral("Municipio_f"));
    else
        preencheCombo(proximo,
                      ConsultaFontesSemClassificacao(m_chave, agua, VelmDoTexto(processo), AnoVelmDoTexto(processo),
                                                     combo->ItemData(combo->ListIndex())),
                      QStringLiteral("IdFonteCaptacao"), QStringLiteral("DescFonteCaptacao"));
    // Selecting the first entry fires Click on that combo and brings control back here one level
    // lower. Choosing a complex thus settles title, municipality and source in one go; a list that
    // comes back empty stops the descent.
    auto* seguinte = controle<UCComboBox>(proximo);
    if (seguinte->ListCount() > 0)
        seguinte->setListIndex(0);
}

// Follows a click on one of the four answer buttons. The pair's name is derived from the amount
// box, so that both buttons and the box lose their failure marks together.
void frmClassificacaoFonte::opcao(const QString& valor, bool sim)
{
    const QString par = valor == QLatin1String("txtAguaFluoretadaValor") ? QStringLiteral("optAguaFluoretada")
                                                                         : QStringLiteral("optAguaSodio");
    for (const char* s : {"Sim", "Nao"})
        PintaMoldura(controle(par + QLatin1String(s)), CorBotao(controle(par + QLatin1String(s))));
    auto* campo = controle<ValorMonetario>(valor);
    PintaFundo(campo, CorFundoCampo(campo));
    // leClassificacao reads the amount whatever the answer is, so a figure left in the box would
    // be stored beside a "no".
    if (!sim) {
        const auto preenchendo = PreenchimentoPorCodigo();
        campo->setText(QString());
    }
    campo->setEnabled(sim);
}

// Applies the selection rules after a click in one of the tick lists. itemChanged arrives when the
// tick has already changed, so the entries gathered here include the click, and lista->row(item)
// tells the rules which entry caused it.
void frmClassificacaoFonte::listaMarcada(QListWidget* lista, QListWidgetItem* item, bool quimica)
{
    if (blnCarregandoClassificacao || preenchendo())
        return;
    PintaFundo(lista, CorFundoCampo(lista));
    SetaTooBox(lista);
    habilitaAlteracao();
    QList<ItemClassificacao> itens;
    for (int i = 0; i < lista->count(); ++i)
        itens << ItemClassificacao{lista->item(i)->data(Qt::UserRole).toLongLong(), lista->item(i)->text(),
                                   lista->item(i)->checkState() == Qt::Checked};
    const QList<bool> marcados = AplicaRegrasClassificacao(itens, lista->row(item), quimica);
    // Writing the ticks back fires itemChanged again for each entry that changes; the flag stops
    // this handler from calling itself. `marcados` has one value per entry, so the index fits.
    const QScopedValueRollback<bool> carregando(blnCarregandoClassificacao, true);
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(marcados.at(i) ? Qt::Checked : Qt::Unchecked);
}

// Applies the date rule on leaving the field. The save check runs the same rule before its others,
// so a date left wrong here still cannot be saved. An empty date gives no failure and passes.
bool frmClassificacaoFonte::mskData_LostFocus()
{
    std::optional<Falha> falha = CriticaDataAnalise(controle<CampoMascara>(QStringLiteral("mskData"))->texto(),
                                                    m_chave.anoBase, QDate::currentDate());
    // Left with an invalid date, the field keeps its colour; only a date after today is marked.
    if (falha && falha->numero == 153)
        falha->pintados.clear();
    return Aceita(falha);
}

// ---- the tool bar's steps ---------------------------------------------------------------------------------------

void frmClassificacaoFonte::InicioComando(int)
{
    auto* denominacao = controle<QLineEdit>(QStringLiteral("txtDenominacaoAgua"));
    // Text without outer blanks is not set again, which spares a needless textChanged. The
    // command's index plays no part: the text is trimmed for each one.
    if (denominacao->text() != denominacao->text().trimmed()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        denominacao->setText(denominacao->text().trimmed());
    }
}

void frmClassificacaoFonte::AposNovo()
{
    // A new entry has no stored source yet. Without the reset ExcluirRegistro would still act on
    // the one shown before.
    m_fonte.reset();
    PosicionaPrimeiroCombo();
    // The chain has already filled the combos above, so the user starts at the source, the last
    // choice to be made.
    controle(QStringLiteral("UCcmbFonte"))->setFocus(Qt::OtherFocusReason);
}

// Gives a key only when all four combos have a choice; a report with no unclassified source left
// therefore gives none. Three parts come from the item data, while title number and year are split
// from the combo's text.
std::optional<ChaveFonte> frmClassificacaoFonte::fonteEscolhida() const
{
    for (const QString& nome : kSelecao)
        if (controle<UCComboBox>(nome)->ListIndex() < 0)
            return std::nullopt;
    const auto item = [this](const char* nome) {
        const auto* combo = controle<UCComboBox>(QLatin1String(nome));
        return combo->ItemData(combo->ListIndex());
    };
    const QString processo = controle<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text();
    return ChaveFonte{item("UCcmbAguaMineral"), VelmDoTexto(processo), AnoVelmDoTexto(processo), item("UCcmbMunicipio"),
                      item("UCcmbFonte")};
}

// Takes the controls as they stand, without checking them; texts are trimmed and blanks turned
// into Null when the record is written. An unanswered pair reads as "no" here, so CriticaGravacao
// has to run first to refuse it.
RegistroClassificacao frmClassificacaoFonte::leClassificacao() const
{
    RegistroClassificacao c;
    c.classificacao = controle<QLineEdit>(QStringLiteral("txtDenominacaoAgua"))->text();
    c.idTemperatura = Opcional<qint64>(controle<UCComboBox>(QStringLiteral("UCcmbClassifTemperatura"))->Codigo());
    c.contemFluoreto = controle<QRadioButton>(QStringLiteral("optAguaFluoretadaSim"))->isChecked();
    c.qtdFluoreto = numero(controle<ValorMonetario>(QStringLiteral("txtAguaFluoretadaValor"))->Text());
    c.contemSodio = controle<QRadioButton>(QStringLiteral("optAguaSodioSim"))->isChecked();
    c.qtdSodio = numero(controle<ValorMonetario>(QStringLiteral("txtAguaSodioValor"))->Text());
    c.laboratorioProprio = controle<QCheckBox>(QStringLiteral("chkLabProprio"))->isChecked();
    c.laboratorioTerceirizado = controle<QCheckBox>(QStringLiteral("chkLabTerceirizado"))->isChecked();
    c.analiseData = controle<CampoMascara>(QStringLiteral("mskData"))->texto();
    c.boletim = controle<QLineEdit>(QStringLiteral("txtQtdBoletim"))->text();
    c.laboratorio = controle<QLineEdit>(QStringLiteral("txtLaboratorio"))->text();
    // Neither these ticks nor the temperature are asked for by the save check, so a classification
    // can be stored without them.
    c.quimicos = CodigosMarcados(controle<QListWidget>(QStringLiteral("lstClassifQuimica")));
    c.gases = CodigosMarcados(controle<QListWidget>(QStringLiteral("lstClassifGases")));
    return c;
}

// Copies the controls into a plain structure, so that the rules themselves need no screen. Today's
// date and the base year go in as values too. The result is that of Aceita, which receives the
// first broken rule or none.
bool frmClassificacaoFonte::CriticaGravacao()
{
    EntradaCriticaClassificacao e;
    e.anoBase = m_chave.anoBase;
    e.hoje = QDate::currentDate();
    e.data = controle<CampoMascara>(QStringLiteral("mskData"))->texto();
    e.complexoEscolhido = controle<UCComboBox>(QStringLiteral("UCcmbAguaMineral"))->ListIndex() >= 0;
    e.processoEscolhido = controle<UCComboBox>(QStringLiteral("UCcmbVELM"))->ListIndex() >= 0;
    e.municipioEscolhido = controle<UCComboBox>(QStringLiteral("UCcmbMunicipio"))->ListIndex() >= 0;
    e.fonteEscolhida = controle<UCComboBox>(QStringLiteral("UCcmbFonte"))->ListIndex() >= 0;
    e.classificacao = controle<QLineEdit>(QStringLiteral("txtDenominacaoAgua"))->text();
    // Three results and not a bool: 0 keeps an unanswered question apart from a "no", and only the
    // former is refused.
    const auto resposta = [this](const char* sim, const char* nao) -> char {
        return controle<QRadioButton>(QLatin1String(sim))->isChecked()   ? 'S'
               : controle<QRadioButton>(QLatin1String(nao))->isChecked() ? 'N'
                                                                         : 0;
    };
    e.fluoreto = resposta("optAguaFluoretadaSim", "optAguaFluoretadaNao");
    e.valorFluoreto = controle<ValorMonetario>(QStringLiteral("txtAguaFluoretadaValor"))->Text();
    e.sodio = resposta("optAguaSodioSim", "optAguaSodioNao");
    e.valorSodio = controle<ValorMonetario>(QStringLiteral("txtAguaSodioValor"))->Text();
    e.laboratorioProprio = controle<QCheckBox>(QStringLiteral("chkLabProprio"))->isChecked();
    e.laboratorioTerceirizado = controle<QCheckBox>(QStringLiteral("chkLabTerceirizado"))->isChecked();
    e.boletim = controle<QLineEdit>(QStringLiteral("txtQtdBoletim"))->text();
    e.laboratorio = controle<QLineEdit>(QStringLiteral("txtLaboratorio"))->text();
    return Aceita(CriticaClassificacao(e));
}

bool frmClassificacaoFonte::grava()
{
    // A change keeps the key of the source it was opened with; a new entry takes the key from the
    // combos. The key may be empty when a combo has no choice, and the test of `fonte` in the next
    // condition comes before it is dereferenced.
    const std::optional<ChaveFonte> fonte = OperacaoForm == 2 && m_fonte ? m_fonte : fonteEscolhida();
    QSqlError erro;
    if (!fonte || !GravaClassificacao(m_chave, *fonte, leClassificacao(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Only noted here, for AposGravar to make it the shown source. A save that fails returns
    // earlier and leaves m_fonte as it was.
    m_gravada = fonte;
    return true;
}

// A new classification and a changed one are the same UPDATE of an existing source row, so both
// steps call grava, which tells them apart by OperacaoForm.
bool frmClassificacaoFonte::IncluirRegistro()
{
    return grava();
}

bool frmClassificacaoFonte::AlterarRegistro()
{
    return grava();
}

void frmClassificacaoFonte::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    // The exchange empties m_gravada as it is taken over, so a later call cannot pick up an old
    // key. With m_fonte set, MontaTela finds the saved source in the reloaded grid and shows it as
    // stored.
    if (m_gravada)
        m_fonte = std::exchange(m_gravada, std::nullopt);
    const auto mostrando = MostraRegistro();
    MontaTela();
}

QString frmClassificacaoFonte::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir registro?");
}

// Works on the stored source on screen, so it fails when there is none, as during a new entry.
// Only the classification goes; the source then appears again in the lists for a new one.
bool frmClassificacaoFonte::ExcluirRegistro()
{
    QSqlError erro;
    if (!m_fonte || !ExcluiClassificacao(m_chave, *m_fonte, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmClassificacaoFonte::RecarregaAposExcluir()
{
    // The first remaining classification is shown, or a new one on the first source without one.
    m_fonte.reset();
    // With m_fonte already empty, MontaTela does not search the reloaded grid for the source whose
    // classification has just been removed.
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

} // namespace zev
