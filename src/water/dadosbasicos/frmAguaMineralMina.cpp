/*
 * Runs the screen of the mineral-water complexes: it builds the controls from a table, shows the
 * complex of the grid's current row, and hands what is typed to the check and storing functions.
 * m_id is the number of the complex shown and is empty for a new one; OperacaoForm is 0 in
 * browsing, 1 for a new complex and 2 for a change. A save is judged by CriticaGravacao and stored
 * by IncluirRegistro or AlterarRegistro, which leave the number in m_idGravado for AposGravar to
 * take into m_id before MontaTela reopens the grid on it. Code that fills fields holds a
 * PreenchimentoPorCodigo guard, so that its writing is not taken for the user's typing.
 */
#include "water/dadosbasicos/frmAguaMineralMina.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/Icones.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "water/dadosbasicos/CriticaComplexo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace zev {

using namespace platform;
using namespace agua;

namespace {

// Serves as the screen's caption, as the caption of the coordinates control and as the title of
// the date messages.
const QString kLegenda = QStringLiteral("Água Mineral ou Potável de Mesa - Dados Básicos");

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7635;
constexpr int kBarraTop = 4140;
// The bar ends at 7635 + 1785 = 9420, level with the right edge of the fields (60 + 9360). In
// height it fills the gap between the licence frame, which ends at 3390 + 690 = 4080, and the
// grid, which starts at 4620.
constexpr int kLarguraBarra = 1785;
constexpr int kAlturaBarra = 330;

// Written to the masked fields to empty them. Their shapes follow the masks ##/#### and ##/##/####
// in criaControles, and the storing functions count them as no value.
const QString kInicioVazio = QStringLiteral("__/____");
const QString kValidadeVazia = QStringLiteral("__/__/____");

// Only a wholly empty text becomes none, and so Null in the row; a text of blanks stays a value.
std::optional<QString> textoOpcional(const QString& texto)
{
    return texto.isEmpty() ? std::nullopt : std::optional<QString>(texto);
}

} // namespace

// The order of the calls matters: ligaEventos looks up the controls that criaControles makes, and
// showing a complex picks its municipality and positions from combos that carregaListas must have
// filled before.
frmAguaMineralMina::frmAguaMineralMina(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmAguaMineralMina"), kLegenda, parent), m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Adicionar Complexo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("QPlainTextEdit"),
                            QStringLiteral("zev::UCComboBox"), QStringLiteral("QPushButton"),
                            QStringLiteral("QListWidget"), QStringLiteral("zev::UCCoordenadas")});
    criaControles();
    ligaEventos();
    carregaListas();
    Carrega();
}

// Each row of the table gives name, kind, caption or mask, left, top, width and height in twips,
// then, where needed, the greatest length, the containing frame and a factory. The names are the
// keys by which the rest of the class finds the controls, so renaming a row means renaming its
// uses too.
void frmAguaMineralMina::criaControles()
{
    using T = TipoControle;
    // Rows of kind T::Outro name one of these factories, because the table has no kind of its own
    // for their controls.
    const auto uc = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto linhas = [](QWidget* pai) {
        auto* t = new QPlainTextEdit(pai);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab goes on to the next field, as in every other field of the screen.
        t->setTabChangesFocus(true);
        return t;
    };
    const auto coordenadas = [](QWidget* pai) { return new UCCoordenadas(pai, QStringLiteral("UCCoordenadas")); };
    const auto grade = [](QWidget* pai) { return new GradeLista(pai); };
    // Rows that name this frame count left and top from its corner: txtNumero at 900, 285 lands at
    // 960, 3675 of the screen (60 + 900, 3390 + 285).
    const QString lic = QStringLiteral("fraLicencaOperacao");
    // clang-format off
    m_layout.cria({
        {QStringLiteral("lblNome"), T::Rotulo, QStringLiteral("Nome do Complexo de Envasamento e/ou Balneário:"), 30, 75, 3915, 195},
        {QStringLiteral("txtNome"), T::Texto, {}, 3960, 30, 5460, 315, 80},
        {QStringLiteral("lblMunicipio"), T::Rotulo, QStringLiteral("Municipio Principal de Situação do Complexo:"), 30, 420, 3915, 195},
        {QStringLiteral("cmbMunicipio"), T::Outro, {}, 3960, 375, 5460, 315, 0, {}, uc},
        {QStringLiteral("UCCoordenadas"), T::Outro, {}, 60, 735, 9360, 900, 0, {}, coordenadas},
        {QStringLiteral("lblLocalizacao"), T::Rotulo, QStringLiteral("Localização/Vias de Acesso:"), 60, 1680, 4560, 195},
        {QStringLiteral("txtLocalizacao"), T::Outro, {}, 60, 1890, 4560, 720, 0, {}, linhas},
        {QStringLiteral("lblPosicionamento"), T::Rotulo, QStringLiteral("Posicionamento Politico-Geográfico:"), 4740, 1680, 4260, 195},
        {QStringLiteral("cmbPosicionamentoGeopolitico"), T::Outro, {}, 4740, 1890, 4260, 315, 0, {}, uc},
        {QStringLiteral("cmdgeopoliticoAdd"), T::Botao, {}, 9045, 1890, 375, 315},
        {QStringLiteral("lstPosicionamentoGeopolitico"), T::Lista, {}, 4740, 2220, 4260, 390},
        {QStringLiteral("cmdgeopoliticoRemove"), T::Botao, {}, 9045, 2220, 375, 315},
        {QStringLiteral("lblInicioOperacao"), T::Rotulo, QStringLiteral("Início de Operação (Mês/Ano):"), 60, 2730, 2340, 195},
        {QStringLiteral("mskInicioOperacao"), T::Mascara, QStringLiteral("##/####"), 2460, 2685, 885, 315, 7},
        {QStringLiteral("lblNumeroCapacitacoes"), T::Rotulo, QStringLiteral("Nº total de Captações Aprovadas e Classificadas pelo VELM:"), 3480, 2730, 5280, 195},
        {QStringLiteral("txtNumeroCapacitacoes"), T::Texto, {}, 8805, 2685, 615, 315, 3},
        {QStringLiteral("lblNomeComercial"), T::Rotulo, QStringLiteral("Nome(s) Comercial(is) da Água:"), 60, 3075, 2370, 195},
        {QStringLiteral("txtNomeComercial"), T::Texto, {}, 2460, 3030, 6960, 315, 255},
        {lic, T::Moldura, QStringLiteral("Licença de Operação"), 60, 3390, 9360, 690},
        {QStringLiteral("lblNumero"), T::Rotulo, QStringLiteral("Número:"), 120, 330, 720, 195, 0, lic},
        {QStringLiteral("txtNumero"), T::Texto, {}, 900, 285, 1980, 315, 20, lic},
        {QStringLiteral("lblDataValidade"), T::Rotulo, QStringLiteral("Data de Validade:"), 3000, 330, 1380, 195, 0, lic},
        {QStringLiteral("txtDataValidade"), T::Mascara, QStringLiteral("##/##/####"), 4440, 285, 1140, 315, 10, lic},
        {QStringLiteral("lblOrgaoAmbEmissor"), T::Rotulo, QStringLiteral("Órgão Ambiental Emissor:"), 5700, 330, 1920, 195, 0, lic},
        {QStringLiteral("txtOrgaoAmbEmissor"), T::Texto, {}, 7680, 285, 1560, 315, 50, lic},
        {QStringLiteral("dtgrdAguaMineral"), T::Outro, {}, 60, 4620, 9360, 2100, 0, {}, grade},
    });
    // clang-format on
    const auto seta = [this](const char* nomeBotao, QStyle::StandardPixmap icone, const QString& dica) {
        auto* b = controle<QPushButton>(QLatin1String(nomeBotao));
        b->setIcon(IconePadrao(icone));
        b->setToolTip(dica);
    };
    seta("cmdgeopoliticoAdd", QStyle::SP_ArrowDown, QStringLiteral("Incluir Posicionamento Político-Geográfico"));
    seta("cmdgeopoliticoRemove", QStyle::SP_ArrowUp, QStringLiteral("Excluir Posicionamento Político-Geográfico"));
    controle<QLineEdit>(QStringLiteral("txtNumeroCapacitacoes"))->setAlignment(Qt::AlignRight);

    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    pontos->setCaptionFrame(
        QStringLiteral("Coordenadas envolventes do Complexo de Envasamento e/ou Balneário (Mínimo 4 pontos)"));
    pontos->setCaption(kLegenda);
    pontos->setHabilitaBotoes(true);
    pontos->setHabilitaPontos(true);
    // The same 9360 twips as the control's row in the table above; a change of one goes with the
    // other.
    pontos->setScaleWidth(9360);

    // The fields start in the very colour that the later reactions give back after a refusal,
    // since both take it from CorFundoCampo.
    for (const char* campo : {"txtNome", "cmbMunicipio", "txtLocalizacao", "cmbPosicionamentoGeopolitico",
                              "mskInicioOperacao", "txtNumeroCapacitacoes", "txtNomeComercial", "txtNumero",
                              "txtDataValidade", "txtOrgaoAmbEmissor", "lstPosicionamentoGeopolitico"})
        PintaFundo(controle(QLatin1String(campo)), CorFundoCampo(controle(QLatin1String(campo))));
    controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico"))
        ->setSelectionMode(QAbstractItemView::SingleSelection);

    // The first text of each column is a field of the query that MontaTela opens, so it has to
    // match that query's names and not the caption beside it.
    dtgrdAguaMineral()->defineColunas({
        {QStringLiteral("DescAguaMineral"), QStringLiteral("Complexo de Envasamento/Balneário"), 3000},
        {QStringLiteral("DescMunicipio"), QStringLiteral("Município Principal"), 2000},
        {QStringLiteral("Endereco"), QStringLiteral("Localização"), 2500},
        {QStringLiteral("InicioOperacao"), QStringLiteral("Início de Operação"), 1600},
        {QStringLiteral("TotalFonteCaptacao"), QStringLiteral("Total de Captações"), 1600},
        {QStringLiteral("NomeComercialAgua"), QStringLiteral("Nome Comercial da Água"), 2500},
        {QStringLiteral("NumeroLicencaOperacao"), QStringLiteral("Nº de Licença de Operação"), 2200},
        {QStringLiteral("DataValidade"), QStringLiteral("Data de Validade"), 1500},
        {QStringLiteral("OrgaoAmbientalEmissor"), QStringLiteral("Orgão Ambiental Emissor"), 2200},
    });
    // The number has no column of its own, yet mostraAtual reads it from the current row and
    // MontaTela finds a row by it.
    dtgrdAguaMineral()->defineChave({QStringLiteral("IdAguaMineral")});
    DefineListaRegistros(dtgrdAguaMineral());
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

GradeLista* frmAguaMineralMina::dtgrdAguaMineral() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("dtgrdAguaMineral"));
}

void frmAguaMineralMina::ligaEventos()
{
    // A double quote is no edit of the name; its apostrophe is refused in the event filter.
    MonitoraCampo(controle(QStringLiteral("txtNome")), {RegraDigitacao::Maiusculas, {}, false, QStringLiteral("\"")});
    controle(QStringLiteral("txtNome"))->installEventFilter(this);
    for (const char* c : {"txtNomeComercial", "txtNumero", "txtOrgaoAmbEmissor"})
        MonitoraCampo(controle(QLatin1String(c)), {RegraDigitacao::Maiusculas});
    // Digits only, and at most three of them by the table's length, so what is typed here turns
    // into a number from 0 to 999 in leComplexo.
    MonitoraCampo(controle(QStringLiteral("txtNumeroCapacitacoes")),
                  RegraDigitacao::Figura(QStringLiteral("0123456789")));
    for (const char* c :
         {"txtLocalizacao", "mskInicioOperacao", "txtDataValidade", "cmbMunicipio", "cmbPosicionamentoGeopolitico"})
        MonitoraCampo(controle(QLatin1String(c)));
    connect(controle<CampoMascara>(QStringLiteral("mskInicioOperacao")), &CampoMascara::LostFocus, this,
            &frmAguaMineralMina::mskInicioOperacao_LostFocus);
    connect(controle<CampoMascara>(QStringLiteral("txtDataValidade")), &CampoMascara::LostFocus, this,
            &frmAguaMineralMina::txtDataValidade_LostFocus);
    auto* nome = controle<QLineEdit>(QStringLiteral("txtNome"));
    // The text is compared before it is set, so a name without outer blanks is left alone.
    // InicioComando does the same for a command that starts while the name still has the focus.
    AoSairDoCampo(nome, [this, nome] {
        if (nome->text() != nome->text().trimmed()) {
            const auto preenchendo = PreenchimentoPorCodigo();
            nome->setText(nome->text().trimmed());
        }
    });
    // A refusal paints the combo; choosing an item takes that colour off without waiting for the
    // next save.
    for (const char* c : {"cmbMunicipio", "cmbPosicionamentoGeopolitico"}) {
        auto* combo = controle<UCComboBox>(QLatin1String(c));
        connect(combo, &UCComboBox::Click, this, [combo] { PintaFundo(combo, CorFundoCampo(combo)); });
    }
    // A change gives a refused field its normal colour again; the licence's three fields go together.
    for (const char* c : {"txtNome", "txtNumeroCapacitacoes"}) {
        auto* caixa = controle<QLineEdit>(QLatin1String(c));
        connect(caixa, &QLineEdit::textChanged, this, [caixa] { PintaFundo(caixa, CorFundoCampo(caixa)); });
    }
    // CriticaComplexoFim judges the three fields as a group, so one edit can settle the others.
    // With only the number given, validity and issuer are painted; emptying the number makes all
    // three acceptable again, and all three must lose the colour.
    const auto licencaNormal = [this] {
        for (const char* c : {"txtNumero", "txtDataValidade", "txtOrgaoAmbEmissor"})
            PintaFundo(controle(QLatin1String(c)), CorFundoCampo(controle(QLatin1String(c))));
    };
    for (const char* c : {"txtNumero", "txtOrgaoAmbEmissor"})
        connect(controle<QLineEdit>(QLatin1String(c)), &QLineEdit::textChanged, this, licencaNormal);
    connect(controle<CampoMascara>(QStringLiteral("txtDataValidade")), &CampoMascara::ConteudoAlterado, this,
            licencaNormal);
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    // Edits of the points reach the tool bar through this signal, as edits of the positions list
    // do through the two click handlers below.
    connect(pontos, &UCCoordenadas::Change, this, [this, pontos] { SetaTooBox(pontos); });
    connect(controle<QPushButton>(QStringLiteral("cmdgeopoliticoAdd")), &QPushButton::clicked, this,
            &frmAguaMineralMina::cmdgeopoliticoAdd_Click);
    connect(controle<QPushButton>(QStringLiteral("cmdgeopoliticoRemove")), &QPushButton::clicked, this,
            &frmAguaMineralMina::cmdgeopoliticoRemove_Click);
    // The grid also reports moves that MontaTela causes while it reopens and positions it;
    // linhaEscolhida sorts those out.
    connect(dtgrdAguaMineral(), &GradeLista::RegistroMovido, this, &frmAguaMineralMina::linhaEscolhida);
}

// Sees the key before the field does: returning true drops it, and whatever is not dropped goes on
// to the base class. With "D'OURO" in the name a second apostrophe is swallowed, while the first
// one passed because the text held none yet.
bool frmAguaMineralMina::eventFilter(QObject* objeto, QEvent* evento)
{
    // Any key in the location gives it its normal colour again.
    if (evento->type() == QEvent::KeyPress && objeto == controle(QStringLiteral("txtLocalizacao"))) {
        QWidget* local = controle(QStringLiteral("txtLocalizacao"));
        PintaFundo(local, CorFundoCampo(local));
    }
    // One apostrophe at most in the name.
    if (evento->type() == QEvent::KeyPress && objeto == controle(QStringLiteral("txtNome")) &&
        static_cast<QKeyEvent*>(evento)->text() == QLatin1String("'") &&
        controle<QLineEdit>(QStringLiteral("txtNome"))->text().contains(QLatin1Char('\'')))
        return true;
    return TelaCapitulo::eventFilter(objeto, evento);
}

// Fills the two combos when the screen is built; LimpaCampos and mostraComplexo afterwards only
// choose among their items. A list that fails to load is reported and the screen still opens.
void frmAguaMineralMina::carregaListas()
{
    auto* municipios = controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
    const ConsultaLista consulta = ConsultaMunicipiosComplexo(m_chave);
    municipios->setConexao(Conexao());
    municipios->setCampoItem(QStringLiteral("IdMunicipio"));
    municipios->setCampoTexto(QStringLiteral("Localizacao"));
    // Keeps the municipalities in the order in which the query returns them.
    municipios->setSorted(false);
    municipios->Clear();
    municipios->setQuery(consulta.sql, consulta.valores);
    if (!municipios->preencheCombo())
        MostraErro(municipios->erro());
    auto* posicoes = controle<UCComboBox>(QStringLiteral("cmbPosicionamentoGeopolitico"));
    if (!PreenchePosicionamentos(posicoes))
        MostraErro(posicoes->erro());
    // Nothing stays chosen by the filling itself; the choice belongs to the complex shown or to
    // LimpaCampos.
    for (UCComboBox* combo : {municipios, posicoes})
        combo->setListIndex(-1);
}

void frmAguaMineralMina::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    // Placed after the base class has handled the resize, so that this screen's own position has
    // the last word.
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

// ---- showing a complex ----------------------------------------------------------------------

int frmAguaMineralMina::QuantidadeRegistros() const
{
    return dtgrdAguaMineral()->totalRegistros();
}

// Reopens the grid and shows the complex numbered m_id, falling back to the first row when that
// one is not found. Callers steer it through m_id: AposGravar sets it to the number just stored,
// RecarregaAposExcluir empties it.
void frmAguaMineralMina::MontaTela()
{
    GradeLista* grade = dtgrdAguaMineral();
    {
        // Opening and positioning the grid move its current row. Without the flag linhaEscolhida
        // would answer those moves as if the user had picked a row, showing complexes in passing
        // and switching the screen to browsing. The flag goes back to its former value at the end
        // of this block, before the complex is shown.
        const QScopedValueRollback<bool> ignora(blnIgnoraMovimentoGrade, true);
        if (!grade->abreComando(m_chave, QStringLiteral("AguaMineral")))
            MostraErro(grade->ultimoErro());
        // The number may belong to a complex that has left the report in the meantime, hence the
        // first row as a way out.
        if (m_id && !grade->localiza(QStringLiteral("IdAguaMineral"), *m_id))
            grade->moveFirst();
    }
    if (!grade->temRegistroAtual()) {
        // No complex: a new one, as New prepares it, with nothing to undo.
        m_id.reset();
        LimpaCampos();
        // With no stored complex to change, what is typed next has to be saved as a new one.
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    mostraAtual();
}

// Needs a current row in the grid, which both callers test first. The grid supplies only the
// number; the fields come from LeComplexo, because the list of positions is not among the grid's
// columns.
void frmAguaMineralMina::mostraAtual()
{
    m_id = dtgrdAguaMineral()->campo(QStringLiteral("IdAguaMineral")).toLongLong();
    std::optional<RegistroComplexo> complexo;
    ListasComplexo listas;
    QSqlError erro;
    // False means that the read itself failed. A complex that no longer exists is no error: it
    // comes back as an empty complexo and is dealt with below.
    if (!LeComplexo(m_chave, *m_id, complexo, listas, &erro)) {
        MostraErro(erro);
        return;
    }
    if (complexo) {
        mostraComplexo(*complexo, listas);
        return;
    }
    // The row went meanwhile: nothing of the complex shown before stays under this one's number.
    LimpaCampos();
    MsgBox(QStringLiteral("Complexo não cadastrado."), vbCritical, windowTitle());
}

// m_id must already hold this complex's number, because the points are read by it here. The guard
// lasts for the whole method, so none of the fields filled counts as an edit.
void frmAguaMineralMina::mostraComplexo(const RegistroComplexo& c, const ListasComplexo& listas)
{
    const auto preenchendo = PreenchimentoPorCodigo();
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    pontos->LimpaCoordenadas();
    // The control reads the points itself. The order by Ponto matters, since the points are the
    // corners of a polygon and another order would draw another outline.
    if (!pontos->MontaCoordenadas(QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM "
                                                 "tb_Coordenada_Geografica_Mina WHERE MineradorCPF_CNPJ = ? AND "
                                                 "AnoBaseZev = ? AND IdAguaMineral = ? ORDER BY Ponto"),
                                  {m_chave.declarante, m_chave.anoBase, *m_id}))
        MostraErro(pontos->erro());
    controle<QLineEdit>(QStringLiteral("txtNome"))->setText(c.descAguaMineral);
    // The name as stored, kept apart from the field the user edits. AlterarRegistro passes it as
    // nomeAnterior, by which the energy and water-balance matrices still know the complex.
    strNomeComplexoCarregado = c.descAguaMineral;
    // A municipality the list does not offer is shown as none chosen, never as the last complex's: the save then
    // asks for one instead of storing another complex's municipality.
    auto* municipios = controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
    municipios->setListIndex(-1);
    if (c.idMunicipio)
        municipios->SelecionarItem(*c.idMunicipio);
    controle<QPlainTextEdit>(QStringLiteral("txtLocalizacao"))->setPlainText(c.endereco.value_or(QString()));
    // A missing count shows as an empty field and a stored zero as "0", so the two remain distinct
    // on the screen.
    controle<QLineEdit>(QStringLiteral("txtNumeroCapacitacoes"))
        ->setText(c.totalFonteCaptacao ? QString::number(*c.totalFonteCaptacao) : QString());
    for (const auto& [campo, valor] :
         {std::pair{"txtNomeComercial", &c.nomeComercialAgua}, std::pair{"txtNumero", &c.numeroLicencaOperacao},
          std::pair{"txtOrgaoAmbEmissor", &c.orgaoAmbientalEmissor}}) {
        auto* caixa = controle<QLineEdit>(QLatin1String(campo));
        caixa->setText(valor->value_or(QString()));
        // setText leaves the cursor at the end, and a long text, up to 255 characters in the
        // commercial name, would then show only its tail.
        caixa->setCursorPosition(0);
    }
    // A missing date is written as the blank mask, which also wipes the date of the complex shown
    // before.
    controle<CampoMascara>(QStringLiteral("mskInicioOperacao"))->setTexto(c.inicioOperacao.value_or(kInicioVazio));
    controle<CampoMascara>(QStringLiteral("txtDataValidade"))->setTexto(c.dataValidade.value_or(kValidadeVazia));
    auto* lista = controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico"));
    lista->clear();
    const auto* posicoes = controle<UCComboBox>(QStringLiteral("cmbPosicionamentoGeopolitico"));
    // The complex stores its positions as numbers only; the text to show for each is looked up in
    // the combo, whose item data carries the same numbers.
    for (const qint64 id : listas.posicionamentos)
        for (int i = 0; i < posicoes->ListCount(); ++i)
            if (posicoes->ItemData(i) == id)
                AcrescentaCodigo(lista, posicoes->list(i), id);
}

// Leaves the screen ready for a new complex. MontaTela uses it for an empty grid, mostraAtual for
// a row that has vanished.
void frmAguaMineralMina::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    for (const char* c : {"txtNome", "txtNumeroCapacitacoes", "txtNomeComercial", "txtNumero", "txtOrgaoAmbEmissor"})
        controle<QLineEdit>(QLatin1String(c))->clear();
    strNomeComplexoCarregado.clear();
    auto* municipios = controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
    // A lone municipality is chosen at once: a count of 1 gives index 0, while 0 or 3 items give
    // -1, none chosen.
    municipios->setListIndex(municipios->ListCount() == 1 ? 0 : -1);
    controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"))->LimpaCoordenadas();
    controle<QPlainTextEdit>(QStringLiteral("txtLocalizacao"))->clear();
    controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico"))->clear();
    controle<CampoMascara>(QStringLiteral("mskInicioOperacao"))->setTexto(kInicioVazio);
    controle<CampoMascara>(QStringLiteral("txtDataValidade"))->setTexto(kValidadeVazia);
    // Set last, after the fields are emptied: a blank screen holds no edit to save.
    blnAlteraCampo = false;
}

void frmAguaMineralMina::linhaEscolhida(int motivo)
{
    GradeLista* grade = dtgrdAguaMineral();
    // Three cases pass without effect: the moves MontaTela makes itself, notices with a reason
    // other than a plain move, and a grid without a current row, from which mostraAtual could read
    // no number.
    if (blnIgnoraMovimentoGrade || motivo != GradeLista::adRsnMove || !grade->temRegistroAtual())
        return;
    // The picked complex is shown in browsing; what was typed was dealt with as the frame asked.
    const auto mostrando = MostraRegistro();
    OperacaoForm = 0;
    mostraAtual();
    // The fields now hold just what is stored, so no edit is pending for the complex picked.
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

// ---- field reactions -------------------------------------------------------------------------

bool frmAguaMineralMina::mskInicioOperacao_LostFocus()
{
    // The test is the one CriticaComplexoInicio repeats at the save, so a date refused on leaving
    // the field cannot be stored later. An untouched mask passes, which lets the user go through
    // the field without filling it.
    const QString nome = QStringLiteral("mskInicioOperacao");
    return dataAceita(nome, InicioOperacaoValido(controle<CampoMascara>(nome)->texto(), m_chave.anoBase),
                      vbInformation);
}

bool frmAguaMineralMina::txtDataValidade_LostFocus()
{
    const QString nome = QStringLiteral("txtDataValidade");
    return dataAceita(nome, DataValidadeValida(controle<CampoMascara>(nome)->texto()), vbCritical);
}

// Shared end of the two date fields: a refused date brings the message and takes the focus back to
// the field, and the verdict goes on to the caller unchanged.
bool frmAguaMineralMina::dataAceita(const QString& nome, bool valida, int icone)
{
    if (!valida) {
        // The typed text stays for the user to correct.
        MsgBox(TextoMensagem(153), icone, kLegenda);
        controle(nome)->setFocus(Qt::OtherFocusReason);
    }
    return valida;
}

void frmAguaMineralMina::cmdgeopoliticoAdd_Click()
{
    bool incluiu = false;
    {
        // Clearing the choice is no edit of its own; the button's click is.
        const auto preenchendo = PreenchimentoPorCodigo();
        incluiu = IncluiEscolhida(controle<UCComboBox>(QStringLiteral("cmbPosicionamentoGeopolitico")),
                                  controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico")));
    }
    // Stands outside the guard's block, because the click has to count as the user's edit. A click
    // that added nothing leaves the tool bar as it was.
    if (incluiu)
        SetaTooBox(controle(QStringLiteral("cmdgeopoliticoAdd")));
}

void frmAguaMineralMina::cmdgeopoliticoRemove_Click()
{
    // Only a position really taken off the list counts as an edit.
    if (RetiraEscolhida(controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico"))))
        SetaTooBox(controle(QStringLiteral("cmdgeopoliticoRemove")));
}

// ---- the tool bar's steps ---------------------------------------------------------------------

void frmAguaMineralMina::InicioComando(int)
{
    // A command may begin before the name field is left, so its blanks may still be there.
    // Trimming first turns a name of blanks alone into an empty one, which CriticaComplexoInicio
    // then refuses as missing.
    auto* nome = controle<QLineEdit>(QStringLiteral("txtNome"));
    if (nome->text() != nome->text().trimmed()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        nome->setText(nome->text().trimmed());
    }
}

void frmAguaMineralMina::TeclaEsc()
{
    // Esc has no function here: Undo on the tool bar is the way back.
}

void frmAguaMineralMina::AposNovo()
{
    // The complex shown before is let go. With m_id empty, AlterarRegistro and ExcluirRegistro
    // refuse to run, so its row cannot be changed or deleted by mistake.
    m_id.reset();
    controle(QStringLiteral("txtNome"))->setFocus(Qt::OtherFocusReason);
}

// Just the municipality and the name count: while both are blank, the other fields raise no
// question about saving, even if something was typed in them.
bool frmAguaMineralMina::PodePerguntarGravacao() const
{
    return controle<UCComboBox>(QStringLiteral("cmbMunicipio"))->ListIndex() >= 0 ||
           !controle<QLineEdit>(QStringLiteral("txtNome"))->text().isEmpty();
}

// Copies the screen into plain values for the two check functions. nomeExiste stays false here
// because the answer lies in the database; CriticaGravacao fills it in.
EntradaCriticaComplexo frmAguaMineralMina::entradaCritica() const
{
    EntradaCriticaComplexo e;
    e.anoBase = m_chave.anoBase;
    e.inicioOperacao = controle<CampoMascara>(QStringLiteral("mskInicioOperacao"))->texto();
    e.dataValidade = controle<CampoMascara>(QStringLiteral("txtDataValidade"))->texto();
    e.nome = controle<QLineEdit>(QStringLiteral("txtNome"))->text();
    e.municipioEscolhido = controle<UCComboBox>(QStringLiteral("cmbMunicipio"))->ListIndex() >= 0;
    e.pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"))->Count();
    e.localizacao = controle<QPlainTextEdit>(QStringLiteral("txtLocalizacao"))->toPlainText();
    e.posicionamentos = controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico"))->count();
    e.captacoes = controle<QLineEdit>(QStringLiteral("txtNumeroCapacitacoes"))->text();
    e.numeroLicenca = controle<QLineEdit>(QStringLiteral("txtNumero"))->text();
    e.orgaoEmissor = controle<QLineEdit>(QStringLiteral("txtOrgaoAmbEmissor"))->text();
    return e;
}

bool frmAguaMineralMina::MunicipioOK()
{
    return MunicipioAgrupadoOK(m_chave, unidades::TipoUnidade::AguaMineral, m_id,
                               controle<UCComboBox>(QStringLiteral("cmbMunicipio")), *this);
}

// Stops at the first refusal, in this order: the coordinates control's own check, the municipality
// of a stored complex, the name lookup, the first half of the checks, the polygon, the second
// half. The save goes on only when all of them accept.
bool frmAguaMineralMina::CriticaGravacao()
{
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    if (!pontos->CheckaCoordenadas())
        return false;
    // A new complex has no number yet under which anything could refer to its municipality.
    if (OperacaoForm == 2 && !MunicipioOK())
        return false;
    EntradaCriticaComplexo e = entradaCritica();
    // An empty name is not looked up; CriticaComplexoInicio refuses it as missing.
    if (!e.nome.isEmpty()) {
        QSqlError erro;
        // On a change the complex is left out of the comparison, or it would clash with its own
        // stored name: saving number 7 under the name it already has must pass. A new complex is
        // compared with all those of the report.
        const std::optional<qint64> exceto = OperacaoForm == 2 ? m_id : std::nullopt;
        // A lookup that fails refuses the save, because nomeExiste could not be relied on then.
        if (!ExisteComplexoDescricao(m_chave, e.nome.trimmed(), exceto, e.nomeExiste, &erro)) {
            MostraErro(erro);
            return false;
        }
    }
    if (!Aceita(CriticaComplexoInicio(e)))
        return false;
    if (e.pontos == 0 || e.pontos >= 4) {
        if (!pontos->VerificaNulidadeCoordenada()) {
            Marcas().pinta(pontos);
            pontos->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // The polygon test needs at least 4 points; without points the text stays empty and the
        // check goes on.
        const QString falha = e.pontos >= 4 ? FalhaPoligono(this) : QString();
        if (!falha.isEmpty())
            return Aceita(
                Falha::Texto(falha).pinta({QStringLiteral("UCCoordenadas")}).focaliza(QStringLiteral("UCCoordenadas")));
    }
    return Aceita(CriticaComplexoFim(e));
}

// The screen's values in the form the storing functions take. It reads without judging, so
// CriticaGravacao has to accept the screen before this is used for a save.
RegistroComplexo frmAguaMineralMina::leComplexo() const
{
    RegistroComplexo c;
    c.descAguaMineral = controle<QLineEdit>(QStringLiteral("txtNome"))->text().trimmed();
    c.endereco = textoOpcional(controle<QPlainTextEdit>(QStringLiteral("txtLocalizacao"))->toPlainText());
    // Codigo gives a null value when nothing is chosen; idMunicipio then stays empty instead of
    // becoming 0.
    const QVariant municipio = controle<UCComboBox>(QStringLiteral("cmbMunicipio"))->Codigo();
    if (!municipio.isNull())
        c.idMunicipio = municipio.toLongLong();
    // The mask goes over as it stands, blank or filled; a blank one is stored as Null.
    c.inicioOperacao = controle<CampoMascara>(QStringLiteral("mskInicioOperacao"))->texto();
    const QString captacoes = controle<QLineEdit>(QStringLiteral("txtNumeroCapacitacoes"))->text();
    // toLongLong would turn an empty text into 0, so the test keeps a count not given apart from a
    // count of zero.
    if (!captacoes.isEmpty())
        c.totalFonteCaptacao = captacoes.toLongLong();
    c.nomeComercialAgua = textoOpcional(controle<QLineEdit>(QStringLiteral("txtNomeComercial"))->text());
    c.numeroLicencaOperacao = textoOpcional(controle<QLineEdit>(QStringLiteral("txtNumero"))->text());
    c.dataValidade = controle<CampoMascara>(QStringLiteral("txtDataValidade"))->texto();
    c.orgaoAmbientalEmissor = textoOpcional(controle<QLineEdit>(QStringLiteral("txtOrgaoAmbEmissor"))->text());
    return c;
}

// Both lists are handed over whole, not as differences, since a change rewrites them entirely.
ListasComplexo frmAguaMineralMina::leListas() const
{
    ListasComplexo l;
    l.posicionamentos = CodigosDaLista(controle<QListWidget>(QStringLiteral("lstPosicionamentoGeopolitico")));
    l.pontos = PontosDoControle(controle<UCCoordenadas>(QStringLiteral("UCCoordenadas")));
    return l;
}

bool frmAguaMineralMina::IncluirRegistro()
{
    qint64 id = 0;
    QSqlError erro;
    if (!IncluiComplexo(m_chave, leComplexo(), leListas(), id, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Kept aside from m_id until AposGravar, so a save that fails leaves the number of the complex
    // on the screen untouched.
    m_idGravado = id;
    return true;
}

bool frmAguaMineralMina::AlterarRegistro()
{
    QSqlError erro;
    // m_id is tested first because an empty optional must not be dereferenced; the storing call is
    // then skipped altogether.
    if (!m_id || !AlteraComplexo(m_chave, *m_id, leComplexo(), leListas(), strNomeComplexoCarregado, &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_idGravado = m_id;
    return true;
}

void frmAguaMineralMina::AposGravar(int modo)
{
    // 1 is a new complex and 2 a change; other modes leave the screen as it is.
    if (modo != 1 && modo != 2)
        return;
    // The exchange empties m_idGravado as it hands the number over, so no later call can go back
    // to a complex saved earlier.
    if (m_idGravado)
        m_id = std::exchange(m_idGravado, std::nullopt);
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        // Finds the row by the m_id just set: a new complex that was stored as number 8 is the one
        // shown, not the first of the grid.
        MontaTela();
    }
    if (modo == 1)
        atualizaArvore();
}

bool frmAguaMineralMina::ConfirmaExclusao()
{
    // Captures only the screen and reads m_id when it is called. That is sound because the m_id
    // test in the return below comes first and, when it fails, the dialog function never receives
    // the lambda.
    const auto dependentes = [this](bool& existem, QSqlError* erro) {
        return TemDependentesComplexo(m_chave, *m_id, existem, erro);
    };
    return m_id && ConfirmaExclusaoDependentes(m_chave, 12, controle<QLineEdit>(QStringLiteral("txtNome"))->text(),
                                               windowTitle(), dependentes, this);
}

bool frmAguaMineralMina::ExcluirRegistro()
{
    QSqlError erro;
    // The deletion is one transaction with all that depends on the complex, so a false here means
    // that the complex is still stored in full.
    if (!m_id || !ExcluiComplexo(m_chave, *m_id, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmAguaMineralMina::AposExcluir()
{
    atualizaArvore();
}

void frmAguaMineralMina::RecarregaAposExcluir()
{
    // The first remaining complex is shown, or the empty screen.
    m_id.reset();
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

// The screen may have no main window above it; PrincipalDe then gives null and there is no tree to
// refresh.
void frmAguaMineralMina::atualizaArvore()
{
    if (JanelaPrincipal* principal = PrincipalDe(this))
        principal->AtualizaArvore();
}

} // namespace zev
