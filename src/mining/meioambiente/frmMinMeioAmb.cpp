/*
 * Shows, checks and saves a mine's environment chapter, on top of the shared environment screen
 * and a profile with its queries, texts and grid columns. criaControles ties the plain fields to
 * members of MeioAmbienteMina, so that one layout call fills or reads them; the date, the
 * programme options and the lists are carried by hand in mostra and GravaUnidade. Before a save,
 * CriticaGravacao hands the values to CriticaMeioAmbiente, whose answers name controls by the same
 * strings as the layout. The PRADE box governs the programme options, and eventFilter adds the
 * handling of keys and of focus leaving a field.
 */
#include "mining/meioambiente/frmMinMeioAmb.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Validacao.h"
#include "mining/meioambiente/CriticaMeioAmbienteMina.h"
#include "platform/Mensagens.h"
#include "unidades/meioambiente/ListasAmbientaisTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace zev {

using namespace platform;
using namespace mineracao;
using namespace unidades;

namespace {

const QString kLegenda = QStringLiteral("Meio Ambiente na Lavra");

// C++ requires designated initializers to keep the order in which PerfilTelaMeioAmbiente declares
// its members. The column names in .colunas are those returned by ConsultaMinasComMeioAmbiente, so
// an alias renamed there must be renamed here too.
PerfilTelaMeioAmbiente perfilMina()
{
    return {
        .nome = QStringLiteral("frmMinMeioAmb"),
        .legenda = kLegenda,
        .dicaNovo = QStringLiteral("Selecionar Mina"),
        .listas = PerfilMeioAmbienteMina(),
        .comboUnidade = QStringLiteral("cmbMina"),
        .colunaUnidade = QStringLiteral("IdMina"),
        .textoUnidade = QStringLiteral("DescMina"),
        .unidades = ConsultaMinasMeioAmbiente,
        .aRegistrar = ConsultaMinasSemMeioAmbiente,
        .exclui = ExcluiMeioAmbienteMina,
        .abreLista =
            [](GradeLista* grade, const ChaveRelatorio& chave) {
                // The query is made anew at each call because its bound values come from the
                // report key passed in.
                const ConsultaLista consulta = ConsultaMinasComMeioAmbiente(chave);
                return grade->abre(consulta.sql, consulta.valores);
            },
        .colunas = {{QStringLiteral("DescMina"), QStringLiteral("Mina"), 1550},
                    {QStringLiteral("EsterilTotalGerado"), QStringLiteral("Estéril Total Gerado"), 1560,
                     Qt::AlignRight | Qt::AlignVCenter},
                    {QStringLiteral("AreaReflorestada"), QStringLiteral("Área Reflorestada"), 1440,
                     Qt::AlignRight | Qt::AlignVCenter},
                    {QStringLiteral("NumeroLicencaOperacao"), QStringLiteral("Número Licença"), 1320},
                    {QStringLiteral("DataValidade"), QStringLiteral("Data Validade"), 1110},
                    {QStringLiteral("OrgaoAmbientalEmissor"), QStringLiteral("Órgão Ambiental Emissor"), 1950}},
        .dicaIncluirAcidente = QStringLiteral("Incluir Acidente Ambiental"),
        .dicaExcluirAcidente = QStringLiteral("Excluir Acidente Ambiental"),
        .barraLeft = 7560,
        .barraTop = 5025,
        // A mine without data chosen is taken as changed; in a new entry a click changes nothing.
        .modoUnidadeVazia = 2,
        .cliqueMarcaInclusao = false,
    };
}

// The most digits the waste and the area take.
constexpr int kDigitosQuantidade = 10;

// One digit is enough: "1_/__/____" counts as typed, the bare mask does not. A date half filled is
// therefore still validated and not taken as absent.
bool dataDigitada(const QString& data)
{
    for (const QChar c : data)
        if (c.isDigit())
            return true;
    return false;
}

} // namespace

frmMinMeioAmb::frmMinMeioAmb(QWidget* parent) : TelaMeioAmbiente(perfilMina(), parent)
{
    // Set before criaControles, which already registers fields of these kinds through
    // MonitoraCampo.
    DefineTiposMonitorados(
        {QStringLiteral("QLineEdit"), QStringLiteral("zev::ValorMonetario"), QStringLiteral("zev::CampoMascara")});
    criaControles();
    DefineTamanhoTwips(7860, 9580);
    // Comes after the controls exist, since the methods that show and read a mine look them up by
    // name.
    Inicia();
}

void frmMinMeioAmb::criaControles()
{
    // Layout items of type T::Outro bring their own factory, and both combo boxes share this one.
    // ComCampo links a control to a member of MeioAmbienteMina in both directions; mskData, the
    // options and the lists have no such link, so a new control of that sort must be added to
    // mostra and GravaUnidade by hand. The names given here are also used by the save check and
    // the event filter, and a changed name has to change there as well.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    using T = TipoControle;
    using M = MeioAmbienteMina;
    // clang-format off
    layout().cria({
        ItemMoldura("fraMina", "", 30, 0, 9435, 495),
        ItemRotulo("lblMina", "Mina:", 120, 180, 525, "fraMina"),
        {QStringLiteral("cmbMina"), T::Outro, {}, 660, 120, 6780, 315, 0, QStringLiteral("fraMina"), combo},
        ItemMoldura("FraEsterilReflorestada", "", 30, 510, 9435, 435),
        ItemRotulo("lblEsteril", "Estéril total gerado na Mina no Ano-Base:", 120, 150, 3150, "FraEsterilReflorestada"),
        ComCampo(ItemNumero("txtEsteril", 3300, 75, 1500, 0, 19, "FraEsterilReflorestada"), &M::esteril, QStringLiteral("#,##0")),
        ItemRotulo("lblM3", "m³", 4860, 150, 300, "FraEsterilReflorestada"),
        ItemRotulo("lblReflorestada", "Área reflorestada no ano base:", 5280, 150, 2340, "FraEsterilReflorestada"),
        ComCampo(ItemNumero("txtReflorestada", 7650, 75, 1335, 0, 19, "FraEsterilReflorestada"), &M::areaReflorestada,
                 QStringLiteral("#,##0")),
        ItemRotulo("lblHa", "ha", 9030, 150, 300, "FraEsterilReflorestada"),
        ItemMoldura("fraLicencaOperacao", "Licença de Operação", 30, 960, 9435, 660),
        ItemRotulo("lblNumero", "Número:", 120, 315, 660, "fraLicencaOperacao"),
        ComCampo(ItemCaixa("txtNumero", 810, 255, 1800, 20, "fraLicencaOperacao"), &M::numeroLicenca),
        ItemRotulo("lblData", "Data de Validade:", 2730, 315, 1350, "fraLicencaOperacao"),
        ItemMascara("mskData", "##/##/####", 4110, 255, 1200, "fraLicencaOperacao"),
        ItemRotulo("lblOrgao", "Órgão Ambiental Emissor:", 5430, 315, 1935, "fraLicencaOperacao"),
        ComCampo(ItemCaixa("txtOrgao", 7380, 255, 1965, 50, "fraLicencaOperacao"), &M::orgaoEmissor),
        ItemMoldura("fraImpactoAmb", "Impactos Ambientais do Empreendimento (Reais e Potenciais)", 30, 1635, 4665, 1650),
        {QStringLiteral("lstImpacto"), T::Lista, {}, 60, 240, 4545, 1350, 0, QStringLiteral("fraImpactoAmb")},
        ItemMoldura("fraMedControleMonitoramento", "Medidas de Controle e Monitoramento adotadas: ", 4740, 1635, 4725,
                    1650),
        {QStringLiteral("lstMedidas"), T::Lista, {}, 60, 240, 4605, 1350, 0,
         QStringLiteral("fraMedControleMonitoramento")},
        ItemMoldura("FraGestaoAmbiental", "Estrutura Organizacional Existente para Gestão Ambiental:", 30, 3300, 4665,
                    1290),
        ComCampo({QStringLiteral("ChkEIA"), T::Marcacao, QStringLiteral("EIA - Estudo de Impacto Ambiental"), 120, 240,
                  4400, 255, 0, QStringLiteral("FraGestaoAmbiental")}, &M::eia),
        ComCampo({QStringLiteral("ChkRIMA"), T::Marcacao, QStringLiteral("RIMA - Relatório de Impacto Ambiental"), 120,
                  495, 4400, 255, 0, QStringLiteral("FraGestaoAmbiental")}, &M::rima),
        ComCampo({QStringLiteral("ChkPRADE"), T::Marcacao,
                  QStringLiteral("PRAD - Plano de Recuperação de Áreas Degradadas"), 120, 750, 4400, 255, 0,
                  QStringLiteral("FraGestaoAmbiental")}, &M::prade),
        ComCampo({QStringLiteral("ChkPCA"), T::Marcacao, QStringLiteral("PCA - Plano de Controle Ambiental"), 120,
                  1005, 4400, 255, 0, QStringLiteral("FraGestaoAmbiental")}, &M::pca),
        ItemMoldura("fraProgramaRecuperacao", "Programa de Recuperação de áreas degradadas", 4740, 3300, 4725, 1290),
        {QStringLiteral("optEmExecucao"), T::Opcao, QStringLiteral("Em execução"), 120, 270, 4400, 255, 0,
         QStringLiteral("fraProgramaRecuperacao")},
        {QStringLiteral("optNaoExecutado"), T::Opcao, QStringLiteral("Existente mas não executado"), 120, 585, 4400,
         255, 0, QStringLiteral("fraProgramaRecuperacao")},
        {QStringLiteral("optInexistente"), T::Opcao, QStringLiteral("Inexistente"), 120, 900, 4400, 255, 0,
         QStringLiteral("fraProgramaRecuperacao")},
        ItemMoldura("fraAcidenteAmb", "Registro de Acidentes Ambientais", 30, 4605, 7380, 1380),
        {QStringLiteral("cmbAcidente"), T::Outro, {}, 120, 270, 6630, 315, 0, QStringLiteral("fraAcidenteAmb"), combo},
        {QStringLiteral("cmdIncluirAcidenteAmb"), T::Botao, {}, 6870, 270, 375, 315, 0,
         QStringLiteral("fraAcidenteAmb")},
        {QStringLiteral("lstAcidente"), T::Lista, {}, 120, 630, 6630, 675, 0, QStringLiteral("fraAcidenteAmb")},
        {QStringLiteral("cmdExcluirAcidenteAmb"), T::Botao, {}, 6870, 630, 375, 315, 0,
         QStringLiteral("fraAcidenteAmb")},
        {QStringLiteral("grdMeioAmbiente"), T::GradeLista, {}, 30, 6030, 9435, 1350},
    });
    // clang-format on
    layout().ordemTabulacao({QStringLiteral("cmbMina"), QStringLiteral("txtEsteril"), QStringLiteral("txtReflorestada"),
                             QStringLiteral("txtNumero"), QStringLiteral("mskData"), QStringLiteral("txtOrgao"),
                             QStringLiteral("lstImpacto"), QStringLiteral("lstMedidas"), QStringLiteral("ChkEIA"),
                             QStringLiteral("ChkRIMA"), QStringLiteral("ChkPRADE"), QStringLiteral("ChkPCA"),
                             QStringLiteral("optEmExecucao"), QStringLiteral("optNaoExecutado"),
                             QStringLiteral("cmbAcidente"), QStringLiteral("cmdIncluirAcidenteAmb"),
                             QStringLiteral("lstAcidente"), QStringLiteral("cmdExcluirAcidenteAmb")});
    // The user never picks this option. It is set from code, which works on a disabled button too.
    opcao(QStringLiteral("optInexistente"))->setEnabled(false);

    ligaControles();
    // Keys reach the combo inside the UCComboBox, not the wrapper, so the filter goes on the inner
    // widget. All filters are installed after the layout has made its controls, because
    // eventFilter looks several of them up by name at every event.
    cmbAcidente()->cmbBox()->installEventFilter(this);

    for (const QString& nome : {QStringLiteral("txtEsteril"), QStringLiteral("txtReflorestada")}) {
        ValorMonetario* campo = numero(nome);
        PintaFundo(campo, CorFundoCampo(campo));
        MonitoraCampo(campo);
        campo->txtValorMonetario()->installEventFilter(this);
        // A mark left by a refused save goes away as soon as the field's text changes.
        connect(campo->txtValorMonetario(), &QLineEdit::textChanged, this, [this, campo] { Marcas().restaura(campo); });
    }
    // The licence number may hold digits and the punctuation listed here, but no letters.
    MonitoraCampo(caixa(QStringLiteral("txtNumero")),
                  RegraDigitacao::Codigo(RegraDigitacao::Conteudo::Numero, RegraDigitacao::Livre,
                                         QStringLiteral("()-./0123456789")));
    MonitoraCampo(caixa(QStringLiteral("txtOrgao")), {RegraDigitacao::Maiusculas});
    MonitoraCampo(mskData());
    for (QWidget* campo :
         {static_cast<QWidget*>(caixa(QStringLiteral("txtNumero"))),
          static_cast<QWidget*>(caixa(QStringLiteral("txtOrgao"))), static_cast<QWidget*>(mskData())}) {
        // The three boxes are listed as QWidget to share one loop; the cast back to QLineEdit must
        // succeed for each, as textChanged is connected through it.
        PintaFundo(campo, CorFundoCampo(campo));
        connect(qobject_cast<QLineEdit*>(campo), &QLineEdit::textChanged, this,
                [this, campo] { Marcas().restaura(campo); });
    }
    caixa(QStringLiteral("txtOrgao"))->installEventFilter(this);
    mskData()->installEventFilter(this);

    // toggled also fires when code changes the box, so showing a mine can pass through aplicaPrade
    // as well as a click does.
    connect(marcacao(QStringLiteral("ChkPRADE")), &QCheckBox::toggled, this, &frmMinMeioAmb::aplicaPrade);
    for (const QString& nome : {QStringLiteral("optEmExecucao"), QStringLiteral("optNaoExecutado")})
        opcao(nome)->installEventFilter(this);
    // clicked is emitted for the user's action but not for setChecked, so showing a stored
    // programme does not mark the screen as changed.
    for (const QString& nome : {QStringLiteral("optEmExecucao"), QStringLiteral("optNaoExecutado")})
        connect(opcao(nome), &QRadioButton::clicked, this, [this] {
            // A missing programme paints the frame and both options, so choosing either one has to
            // clear the whole group.
            for (const char* c : {"fraProgramaRecuperacao", "optEmExecucao", "optNaoExecutado", "optInexistente"})
                Marcas().restaura(layout().controle(QLatin1String(c)));
            alterado();
        });

    // Brings the options in line with the box as created: while it is unticked, the frame is
    // disabled and optInexistente is checked.
    aplicaPrade();
}

// ---- controls ----------------------------------------------------------------------------------------------

QLineEdit* frmMinMeioAmb::caixa(const QString& nome) const
{
    return layout().controle<QLineEdit>(nome);
}

CampoMascara* frmMinMeioAmb::mskData() const
{
    return layout().controle<CampoMascara>(QStringLiteral("mskData"));
}

// ---- showing a mine -----------------------------------------------------------------------------------------

void frmMinMeioAmb::limpaOpcoes()
{
    // Qt ignores setChecked(false) on the checked button of an exclusive group. Exclusivity is
    // lifted for the moment of clearing and then put back, so that a later choice again clears the
    // others.
    for (const char* nome : {"optEmExecucao", "optNaoExecutado", "optInexistente"}) {
        QRadioButton* o = opcao(QLatin1String(nome));
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmMinMeioAmb::aplicaPrade()
{
    // Ties the options to the PRADE box. Ticked, the two real choices open and optInexistente is
    // cleared, which can leave none checked until the user picks one; the save check insists on
    // that. Unticked, they close and optInexistente is checked.
    const bool prade = marcacao(QStringLiteral("ChkPRADE"))->isChecked();
    for (const char* nome : {"fraProgramaRecuperacao", "optEmExecucao", "optNaoExecutado"})
        layout().controle(QLatin1String(nome))->setEnabled(prade);
    // Repeated at each call so that enabling the frame never opens this option to the user.
    opcao(QStringLiteral("optInexistente"))->setEnabled(false);
    if (prade) {
        QRadioButton* inexistente = opcao(QStringLiteral("optInexistente"));
        inexistente->setAutoExclusive(false);
        inexistente->setChecked(false);
        inexistente->setAutoExclusive(true);
    } else {
        // Checking this one clears the other two through their exclusivity, so unticking the box
        // drops an earlier choice of "Em execução" or "Existente mas não executado".
        opcao(QStringLiteral("optInexistente"))->setChecked(true);
    }
}

void frmMinMeioAmb::mostra(const MeioAmbienteMina& d)
{
    // The order matters. The layout sets the PRADE box first, aplicaPrade then opens or closes the
    // options by it, and only after that are they cleared and set from the stored programme. With
    // aplicaPrade last, an unticked box would replace a stored "E" by optInexistente.
    layout().mostra(d);
    mskData()->setTexto(d.dataValidade.value_or(QString()));
    mostraListas(d.listas);
    // Called outright because toggled stays silent when the new mine has the same PRADE value as
    // the one shown before.
    aplicaPrade();
    limpaOpcoes();
    // An empty programme matches none of the three letters, so a mine without data shows no option
    // checked, not even optInexistente that aplicaPrade has just set.
    if (d.programa == QLatin1String("I"))
        opcao(QStringLiteral("optInexistente"))->setChecked(true);
    else if (d.programa == QLatin1String("E"))
        opcao(QStringLiteral("optEmExecucao"))->setChecked(true);
    else if (d.programa == QLatin1String("N"))
        opcao(QStringLiteral("optNaoExecutado"))->setChecked(true);
}

bool frmMinMeioAmb::MostraUnidade(qint64 id, QSqlError* erro)
{
    std::optional<MeioAmbienteMina> dados;
    if (!LeMeioAmbienteMina(chave(), id, dados, erro))
        return false;
    // A mine the report does not have is shown as a blank chapter and is no error. A failed read
    // returns earlier and leaves the fields as they were.
    mostra(dados.value_or(MeioAmbienteMina{}));
    return true;
}

void frmMinMeioAmb::MostraVazia()
{
    // A default chapter empties the linked fields, date and options in one go, by the same path as
    // a stored mine.
    mostra({});
}

bool frmMinMeioAmb::TodosCamposVazios() const
{
    for (const QString& nome : {QStringLiteral("txtEsteril"), QStringLiteral("txtReflorestada")})
        if (!numero(nome)->Text().isEmpty())
            return false;
    for (const QString& nome : {QStringLiteral("txtNumero"), QStringLiteral("txtOrgao")})
        if (!caixa(nome)->text().isEmpty())
            return false;
    if (dataDigitada(mskData()->texto()))
        return false;
    // optInexistente is left out on purpose of this test: it follows from an unticked PRADE box
    // and is nothing the user entered.
    return !opcao(QStringLiteral("optEmExecucao"))->isChecked() &&
           !opcao(QStringLiteral("optNaoExecutado"))->isChecked() && listasECaixasVazias();
}

bool frmMinMeioAmb::CriticaGravacao()
{
    // Values are passed as the screen shows them, the date with its mask, because the check looks
    // at separators and prompts and reads the year by its position.
    EntradaCriticaMeioAmbiente e;
    e.data = mskData()->texto();
    e.numero = caixa(QStringLiteral("txtNumero"))->text();
    e.orgao = caixa(QStringLiteral("txtOrgao"))->text();
    e.minaEscolhida = unidadeEscolhida().has_value();
    e.prade = marcacao(QStringLiteral("ChkPRADE"))->isChecked();
    e.emExecucao = opcao(QStringLiteral("optEmExecucao"))->isChecked();
    e.naoExecutado = opcao(QStringLiteral("optNaoExecutado"))->isChecked();
    e.esteril = numero(QStringLiteral("txtEsteril"))->Text();
    e.area = numero(QStringLiteral("txtReflorestada"))->Text();
    e.medidaMarcada = medidaMarcada();
    return Aceita(CriticaMeioAmbiente(e));
}

bool frmMinMeioAmb::GravaUnidade(qint64 id, QSqlError* erro)
{
    // Starts from a default chapter, so whatever the layout does not fill stays empty. An
    // untouched date is thus stored as no value and not as the bare mask.
    MeioAmbienteMina d = layout().le(MeioAmbienteMina{});
    if (dataDigitada(mskData()->texto()))
        d.dataValidade = mskData()->texto();
    // With neither option checked the programme becomes "I", so a saved mine always has one. That
    // is what puts it in the grid's query and takes it out of the mines still to be registered.
    d.programa = opcao(QStringLiteral("optEmExecucao"))->isChecked()     ? QStringLiteral("E")
                 : opcao(QStringLiteral("optNaoExecutado"))->isChecked() ? QStringLiteral("N")
                                                                         : QStringLiteral("I");
    d.listas = leListas();
    return GravaMeioAmbienteMina(chave(), id, d, erro);
}

// ---- typing -----------------------------------------------------------------------------------

bool frmMinMeioAmb::teclaQuantidade(ValorMonetario* campo, QEvent* evento)
{
    // Answers whether the key is to be swallowed: true keeps it from the box, false lets it
    // through.
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Backspace has no printable text and is singled out to count as an edit. Arrows, Tab and
    // other keys without printable text leave here untouched.
    const bool apaga = tecla->key() == Qt::Key_Backspace;
    const QString texto = tecla->text();
    if (!apaga && (texto.isEmpty() || !texto.at(0).isPrint()))
        return false;
    // Every typed key is an edit, also one the field then refuses. The comma goes on to the box of whole figures, which
    // refuses it telling the user why.
    SetaTooBox(campo);
    if (!apaga && !(texto.size() == 1 && texto.at(0).isDigit()))
        return texto != u",";
    // Once ten digits are there, no typed key is taken, Backspace included; the digits a key would replace, selected,
    // are not counted.
    QString digitos = teclado::TextoComCaractere(campo->txtValorMonetario(), 0);
    digitos.remove(QLatin1Char('.'));
    return !digitos.trimmed().isEmpty() && digitos.size() >= kDigitosQuantidade;
}

void frmMinMeioAmb::mskData_LostFocus()
{
    // An empty date may be left freely, and so may a valid one. The flag ends a call that arrives
    // while the message below is still being handled.
    if (m_validandoData || !dataDigitada(mskData()->texto()) || ValidaData(mskData()->texto()))
        return;
    // The message box takes the focus and can set off another focus loss. The flag holds until the
    // method returns, so it also covers the setFocus below, and is then restored by itself.
    const QScopedValueRollback<bool> validando(m_validandoData, true);
    MsgBox(TextoMensagem(153), vbCritical, kLegenda);
    mskData()->setFocus(Qt::OtherFocusReason);
}

bool frmMinMeioAmb::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a swallowed key ends the filter here; an accepted one goes on to the remaining tests
    // and the base class.
    for (const QString& nome : {QStringLiteral("txtEsteril"), QStringLiteral("txtReflorestada")})
        if (objeto == numero(nome)->txtValorMonetario() && teclaQuantidade(numero(nome), evento))
            return true;
    // The event is not swallowed, as the box still needs its own focus handling. Text already in
    // capitals is not set again, which would move the cursor for nothing.
    if (objeto == caixa(QStringLiteral("txtOrgao")) && evento->type() == QEvent::FocusOut) {
        QLineEdit* orgao = caixa(QStringLiteral("txtOrgao"));
        if (const SaidaCampo saida(orgao, static_cast<QFocusEvent*>(evento));
            saida && orgao->text() != orgao->text().toUpper())
            orgao->setText(orgao->text().toUpper());
    }
    // Enter moves on from an option as Tab does, and is swallowed so that it has no second effect.
    if ((objeto == opcao(QStringLiteral("optEmExecucao")) || objeto == opcao(QStringLiteral("optNaoExecutado"))) &&
        evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            teclado::EnviaTab(static_cast<QWidget*>(objeto));
            return true;
        }
    }
    // The date is not judged while executando() holds, nor when SaidaCampo does not take the focus
    // loss for a real leaving of the field.
    if (objeto == mskData() && evento->type() == QEvent::FocusOut && !executando())
        if (const SaidaCampo saida(mskData(), static_cast<QFocusEvent*>(evento)); saida)
            mskData_LostFocus();
    if (objeto == cmbAcidente()->cmbBox() && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Delete) {
            // Delete takes back the chosen accident kind. Index -1 stands for no choice, and the
            // screen is then opened for saving as after any other edit.
            cmbAcidente()->setListIndex(-1);
            habilitaAlteracao();
            return true;
        }
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // Enter goes from the accident combo to the checked programme option. When neither is
            // checked the focus stays where it is, but the key is swallowed all the same.
            for (const char* nome : {"optEmExecucao", "optNaoExecutado"})
                if (opcao(QLatin1String(nome))->isChecked())
                    opcao(QLatin1String(nome))->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Whatever was not swallowed above still goes through the filter of the base class, which must
    // not be skipped.
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
