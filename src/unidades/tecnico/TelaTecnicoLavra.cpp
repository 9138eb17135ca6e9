/*
 * Builds the technician screen from a per-unit profile, fills its list of periods, and moves
 * records between the list, the fields and the database. The list's current row supplies a key,
 * MontaTelaRespTecnico reads that period afresh from the database, and mostraPeriodo puts it in
 * the fields; on the way back dadosTela collects the fields and grava stores them. The flags
 * blnCarregando and blnTelaMontada mark moves and fills done by code, so that handlers can tell
 * them from the user's actions. After a save or a deletion the list is queried again and a record
 * is shown from it, so a row's position must not be kept across a write.
 */
#include "unidades/tecnico/TelaTecnicoLavra.h"

#include "controls/CampoMascara.h"
#include "controls/DialogoFrequenciaAssistencia.h"
#include "controls/GradeLista.h"
#include "controls/ItensLayout.h"
#include "controls/TecnicoPessoa.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include <array>

namespace zev {

using namespace platform;
using namespace tecnico;

namespace {

// The tool bar's place on the screen, in twips: left, top, width and height.
constexpr std::array<int, 4> kBarra{7680, 5010, 1755, 375};

// A frame inside another.
ItemLayout NaMoldura(ItemLayout item, const char* moldura)
{
    // The item comes in by value, so this changes a copy. It is used for the period frame, which
    // sits inside the identification frame while the other frames stand directly on the screen.
    item.conteiner = QString::fromLatin1(moldura);
    return item;
}

} // namespace

// Any unit other than Mina gets the second row. The table is static, so the reference kept in
// m_perfil stays valid for the life of the screen.
const PerfilTecnicoLavra& PerfilTecnico(Unidade unidade)
{
    // clang-format off
    static const PerfilTecnicoLavra perfis[] = {
        {Unidade::Mina, "frmMinRTExecLavra", "Mina:", {855, 1065, 8400, 2040}, "Mina", OrdemCritica::Mina,
         "O Responsável Técnico pela Execução da Lavra já encontra-se \rcadastrado para a Mina selecionada no período informado.\rDeseja recuperar os dados?",
         "A Data Final não pode ser menor que a inicial.", true},
        {Unidade::Complexo, "frmAguaMineralRespLavra", "Complexo de Envasamento e/ou Balneário:", {3195, 3375, 6090, 3240}, "Complexo de Envasamento e/ou Balneário", OrdemCritica::Complexo,
         "O Responsável Técnico pela Execução da Lavra já encontra-se cadastrado para o\rComplexo de Envasamento e/ou Balneário selecionado no período informado.\rDeseja recuperar os dados?",
         "A Data Final não pode ser menor que a inicial", false},
    };
    // clang-format on
    return perfis[unidade == Unidade::Mina ? 0 : 1];
}

QVector<ItemLayout> TelaTecnicoLavra::controles() const
{
    // These names serve both as the frames' own names and as the container given to the items
    // inside them. Positions of such items count from their frame: lblARTNumero at 90 in a frame
    // at 4710 lies at 4800 on the screen.
    const char* const id = "fraIdentificacao";
    const char* const per = "fraPeriodo";
    const char* const crea = "fraCrea";
    const char* const art = "fraArt";
    const LeituraValor vazio = LeituraValor::VazioNulo;
    // clang-format off
    QVector<ItemLayout> itens{
        ItemRotulo("lblMina", "", 120, 75, m_perfil.medidasUnidade[0], nullptr),
        ComColuna(ItemLista("cmbMina", "", "", "", m_perfil.medidasUnidade[1], 15, m_perfil.medidasUnidade[2], nullptr),
                  ColunaUnidade(m_perfil.unidade)),

        ItemMoldura(id, "Identificação do Responsável Técnico", 30, 345, 9435, 1200),
        ItemRotulo("lblCPF", "CPF:", 120, 330, 420, id),
        ComColuna(ItemMascara("mskCPFRespLavra", "###.###.###-##", 600, 270, 1425, id), "ResponsavelTecnicoLavraCPF"),
        ItemRotulo("lblNome", "Nome:", 2250, 330, 540, id),
        ComColuna(ItemCaixa("txtNomeRespLavra", 2850, 270, 6465, 80, id), "Nome"),
        NaMoldura(ItemMoldura(per, "Período de Responsabilidade no Ano-Base:", 90, 600, 5055, 570), id),
        ItemRotulo("lblInicial", "Inicial:", 120, 300, 660, per),
        ComColuna(ItemMascara("mskPeriodoInicial", "##/##/####", 840, 240, 1200, per),
                  "ResponsavelTecnicoLavraPeriodoInicial"),
        ItemRotulo("lblFinal", "Final:", 2520, 300, 540, per),
        ComColuna(ItemMascara("mskPeriodoFinal", "##/##/####", 3120, 240, 1200, per),
                  "ResponsavelTecnicoLavraPeriodoFinal"),
        ItemRotulo("lblFrequencia", "Frequência de Assistência", 5250, 690, 2100, id),
        ItemRotulo("lblInLoco", "(in loco):", 5250, 885, 2100, id),
        ItemSeletor("cmbFrequencia", "DIÁRIA|SEMANAL|QUINZENAL|MENSAL|OUTRA", 7395, 750, 1920, id),

        ItemMoldura(crea, "CREA - Registro Profissional", 30, 1560, 4605, 975),
        ItemRotulo("lblProfissao", "Profissão:", 90, 300, 870, crea),
        ComColuna(ItemLista("cmbRespProfissao", "tb_Profissao", "DescProfissao", "IdProfissao", 990, 240, 3495, crea),
                  "IdProfissao"),
        ItemRotulo("lblCREANumero", "Número:", 2580, 660, 690, crea),
        ComColuna(ItemCaixa("txtRespCREANumero", 3300, 600, 1185, 25, crea), "NumeroCREA", vazio),
        ItemRotulo("lblCREAJurisdicao", "Jurisdição:", 90, 660, 870, crea),
        ComColuna(ItemLista("cmbRespCREAJurisdicao", "tb_Jurisdicao", "DescJurisdicao", "IdJurisdicao", 990, 600, 1500,
                            crea), "IdJurisdicaoCREA"),

        ItemMoldura(art, "ART de Execução da Lavra:", 4710, 1560, 4755, 975),
        ItemRotulo("lblARTNumero", "Número:", 90, 660, 870, art),
        ComColuna(ItemCaixa("txtRespARTNumero", 990, 600, 1500, 25, art), "ResponsavelTecnicoLavraNumeroART", vazio),
        ItemRotulo("lblARTData", "Data:", 2610, 660, 570, art),
        ComColuna(ItemMascara("mskRespDataElabLavra", "##/##/####", 3240, 600, 1395, art),
                  "ResponsavelTecnicoLavraDataArt"),
        ItemRotulo("lblARTJurisdicao", "Jurisdição:", 90, 300, 870, art),
        ComColuna(ItemLista("cmbRespARTJurisdicao", "tb_Jurisdicao", "DescJurisdicao", "IdJurisdicao", 990, 240, 3645,
                            art), "ResponsavelTecnicoLavraIdJurisdicaoART"),

    };
    // clang-format on
    itens += ItensEnderecoPessoa({2535, 1755, {255, 630, 1005, 1380}, 20, 4290, 705});
    // The list and the two buttons have no frame and come after the address items. The grid's left
    // and width match those of the identification frame, 30 and 9435.
    itens += {
        ItemBotao("Command1", "Cadastrar Profissão e/ou Ato CONFEA/CREA", 30, 5010, 3495, 375, nullptr),
        ItemBotao("Command2", "Cadastrar Freqüência de Assistência", 3840, 5010, 2775, 375, nullptr),
        ItemGrade("dtgRespLavra", 30, 5475, 9435, 1245),
    };
    // lblMina is created with an empty caption and gets the unit's own here. It is reached by
    // position, so it must remain the first item of the list.
    itens.first().legenda = QString::fromUtf8(m_perfil.rotuloUnidade);
    return itens;
}

// The order of the calls matters: criaControles makes the widgets that the later steps look up by
// name, and abreLista gives the list its rows before Carrega runs. m_perfil is declared before
// m_layout and is needed by controles(), which reads the measures from it.
TelaTecnicoLavra::TelaTecnicoLavra(Unidade unidade, QWidget* parent)
    : TelaCapitulo(QString::fromUtf8(PerfilTecnico(unidade).nomeTela), kLegenda, parent),
      m_perfil(PerfilTecnico(unidade)), m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo Responsável"), QStringLiteral("Salvar"),
                     QStringLiteral("Excluir Responsável"), QStringLiteral("Cancelar"));
    criaControles();
    ligaCampos();
    DefineTamanhoTwips(7160, 9580);
    abreLista();
    Carrega();
}

// Child widgets are destroyed by the QWidget base, after this class's own members, m_layout among
// them, are gone. Cutting their connections to this object first keeps a signal sent during that
// destruction from running a handler that uses those members.
TelaTecnicoLavra::~TelaTecnicoLavra()
{
    for (QObject* c : findChildren<QObject*>())
        c->disconnect(this);
}

void TelaTecnicoLavra::criaControles()
{
    // Must come first: the tab order and the ctl lookups below find the controls by name.
    CriaControlesTecnico(m_layout, controles());
    // The tool bar's buttons (those enabled) stand in the order between the first box of each phone kind and the
    // others.
    ToolbarZEV()->setObjectName(QStringLiteral("ToolbarRespLavra"));
    // clang-format off
    m_layout.ordemTabulacao({
        QStringLiteral("cmbMina"), QStringLiteral("mskCPFRespLavra"), QStringLiteral("txtNomeRespLavra"),
        QStringLiteral("mskPeriodoInicial"), QStringLiteral("mskPeriodoFinal"), QStringLiteral("cmbFrequencia"),
        QStringLiteral("cmbRespProfissao"), QStringLiteral("txtRespCREANumero"), QStringLiteral("cmbRespCREAJurisdicao"),
        QStringLiteral("txtRespARTNumero"), QStringLiteral("mskRespDataElabLavra"), QStringLiteral("cmbRespARTJurisdicao"),
        QStringLiteral("txtRespEndereco"), QStringLiteral("txtRespBairro"), QStringLiteral("cmbRespUFResp"),
        QStringLiteral("cmbRespMunicipio"), QStringLiteral("mskRespCEP"), QStringLiteral("txtRespCaixaPosta"),
        QStringLiteral("txtRespEndInternet"), QStringLiteral("txtRespEmail"), QStringLiteral("cmbRespFixo"),
        QStringLiteral("txtRespFixo_0"), QStringLiteral("cmbRespFax"), QStringLiteral("txtRespFax_0"),
        QStringLiteral("cmbRespCelular"), QStringLiteral("txtRespCelular_0"), QStringLiteral("ToolbarRespLavra"),
        QStringLiteral("txtRespFixo_1"),
        QStringLiteral("txtRespFixo_2"), QStringLiteral("txtRespFax_1"), QStringLiteral("txtRespFax_2"),
        QStringLiteral("txtRespCelular_1"), QStringLiteral("txtRespCelular_2"), QStringLiteral("dtgRespLavra"),
        QStringLiteral("Command1"), QStringLiteral("Command2"),
    });
    // clang-format on
    controle(QStringLiteral("Command1"))->hide();
    controle(QStringLiteral("Command2"))->hide();

    // A list needs its connection and its sorting set before it is filled. A failed fill is
    // reported and the loop goes on, so one unreadable table does not keep the remaining lists
    // empty.
    for (const char* nome : {"cmbRespUFResp", "cmbRespARTJurisdicao", "cmbRespCREAJurisdicao", "cmbRespProfissao"}) {
        UCComboBox* lista = ctl<UCComboBox>(QLatin1String(nome));
        lista->setConexao(Conexao());
        // The professions keep the catalogue's order.
        if (lista->objectName() == QLatin1String("cmbRespProfissao"))
            lista->setSorted(false);
        if (!lista->preencheCombo())
            MostraErro(lista->erro());
    }
    // Gets a connection but no rows yet, since its contents depend on the state chosen.
    ctl<UCComboBox>(QStringLiteral("cmbRespMunicipio"))->setConexao(Conexao());
    UCComboBox* minas = ctl<UCComboBox>(QStringLiteral("cmbMina"));
    minas->setConexao(Conexao());
    // controles() declares this list with no table or columns, because they differ by unit kind.
    // Both column names and the query, which is limited to the open report by m_chave, are
    // therefore set here before the fill, and the rows keep the query's order.
    minas->setSorted(false);
    minas->setCampoTexto(ColunaDescricaoUnidade(m_perfil.unidade));
    minas->setCampoItem(ColunaUnidade(m_perfil.unidade));
    const ConsultaLista consulta = ConsultaUnidadesRelatorio(m_chave, m_perfil.unidade);
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        MostraErro(minas->erro());
    // Puts the three phone kinds, 0 to 2, in their starting state without moving the focus.
    for (int tipo = 0; tipo < 3; ++tipo)
        trocaTelefone(tipo, false);

    GradeLista* lista = dtgRespLavra();
    // The first column shows the unit's description; its caption and width come from the profile,
    // the width being medidasUnidade[3].
    lista->defineColunas({
        {ColunaDescricaoUnidade(m_perfil.unidade), QString::fromUtf8(m_perfil.tituloColuna),
         m_perfil.medidasUnidade[3]},
        {QStringLiteral("ResponsavelTecnicoLavraCPF"), QStringLiteral("CPF"), 1470},
        {QStringLiteral("Nome"), QStringLiteral("Nome"), 2250},
        {QStringLiteral("Periodo"), QStringLiteral("Período de Responsabilidade"), 2280},
        {QStringLiteral("FrequenciaAssistencia"), QStringLiteral("Frequência"), 1000},
    });
    // Unit, CPF and both dates together identify a period. MontaTelaRespTecnico reads these same
    // four fields from the row and posicionaNoPeriodo compares them, so a change to the key has to
    // be made in all three places.
    lista->defineChave({ColunaUnidade(m_perfil.unidade), QStringLiteral("ResponsavelTecnicoLavraCPF"),
                        QStringLiteral("ResponsavelTecnicoLavraPeriodoInicial"),
                        QStringLiteral("ResponsavelTecnicoLavraPeriodoFinal")});
    // The screen's own words for a period gone since the list was read.
    DefineListaRegistros(lista, kPeriodoNaoEncontrado);
    // A change of cell ends the loading state, so that a move reported after it passes the test in
    // the next handler.
    connect(lista, &GradeLista::MudancaCelulaAtual, this, [this] { blnCarregando = false; });
    // Moves made while blnCarregando is set are ignored: the code that set it shows the record
    // itself once the list has settled. The object returned by MostraRegistro is held in a
    // variable so that it lasts until the fields are filled.
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo == GradeLista::adRsnMove && !blnCarregando)
            MostraArmazenado([this] {
                const auto mostrando = MostraRegistro();
                MontaTelaRespTecnico();
            });
    });
    // A click has its own test, MostraPeloClique, and does not depend on blnCarregando here. When
    // it passes, the record is shown the same way as after a move.
    connect(lista, &GradeLista::CliqueGrade, this, [this, lista] {
        if (!MostraPeloClique(lista))
            return;
        MostraArmazenado([this] {
            const auto mostrando = MostraRegistro();
            MontaTelaRespTecnico();
        });
    });
    posicionaBarra();
}

void TelaTecnicoLavra::abreLista()
{
    // Reading the rows can move the list's position; the flag keeps such moves from showing a
    // record. The rollback restores the earlier value on leaving, also when the query fails.
    const QScopedValueRollback<bool> carregando(blnCarregando, true);
    if (!dtgRespLavra()->abreGrupos(ConsultaTecnicos(m_chave, m_perfil.unidade)))
        MostraErro(dtgRespLavra()->ultimoErro());
}

void TelaTecnicoLavra::posicionaBarra()
{
    PosicionaBarra(kBarra[0], kBarra[1], kBarra[2], kBarra[3]);
}

void TelaTecnicoLavra::resizeEvent(QResizeEvent* evento)
{
    // The base class handles the resize first, so the bar's fixed place is applied last and holds.
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

GradeLista* TelaTecnicoLavra::dtgRespLavra() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("dtgRespLavra"));
}

// ---- showing and clearing ---------------------------------------------------------------------------------

int TelaTecnicoLavra::QuantidadeRegistros() const
{
    // The list counts its units' periods as it reaches them: the rows counted so far tell whether it has any.
    return dtgRespLavra()->registrosContados();
}

void TelaTecnicoLavra::MontaTela()
{
    // std::exchange reads the flag and clears it in one step, so the texts are dropped once per
    // undo. For a stored period OperacaoForm is 0 by now, and ViewAlterForm(0) then clears the
    // profession text only for profession 1.
    MontaTelaRespTecnico();
    // Undo drops the texts the profession shown does not use, as a save does.
    if (std::exchange(m_desfazendo, false))
        ViewAlterForm(OperacaoForm);
}

void TelaTecnicoLavra::MontaTelaRespTecnico()
{
    // Set back to true only at the end, after a stored period has been shown. The early returns
    // for an empty list or a failed read leave it false.
    blnTelaMontada = false;
    GradeLista* lista = dtgRespLavra();
    if (!lista->temRegistroAtual()) {
        // The empty list: a new period waits, and "OUTRA" opens no dialog until the CPF is left.
        LimpaCampos();
        // Operation 1 stands for a new record; a stored one being shown gets 0 further down.
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    // The key is taken from the list row, not from the fields, which still hold the previous
    // record. The list gives dates as dd/MM/yyyy text, so they are parsed back into QDate.
    PeriodoTecnico periodo;
    periodo.idUnidade = lista->campo(ColunaUnidade(m_perfil.unidade)).toLongLong();
    periodo.unidade = m_perfil.unidade;
    periodo.cpf = lista->campo(QStringLiteral("ResponsavelTecnicoLavraCPF")).toString();
    periodo.inicial = QDate::fromString(
        lista->campo(QStringLiteral("ResponsavelTecnicoLavraPeriodoInicial")).toString(), QStringLiteral("dd/MM/yyyy"));
    periodo.final = QDate::fromString(lista->campo(QStringLiteral("ResponsavelTecnicoLavraPeriodoFinal")).toString(),
                                      QStringLiteral("dd/MM/yyyy"));
    QSqlError erro;
    // No record has two meanings, told apart by erro: a valid error means the read failed, an
    // invalid one means the period no longer exists.
    const std::optional<QSqlRecord> registro = RegistroDoPeriodo(m_chave, periodo, &erro);
    if (!registro) {
        // Unreadable, or gone since the list was read: said, never shown as the fields of another period.
        if (erro.isValid()) {
            MostraErro(erro);
        } else {
            MsgBox(kPeriodoNaoEncontrado, vbCritical, windowTitle());
            // Limits the recursion to one level. If the first period of the refreshed list is
            // missing too, the nested call finds the flag set, skips this block and empties the
            // screen instead of querying again without end.
            if (!m_relendoLista) {
                // The list as stored now, from its first period.
                const QScopedValueRollback<bool> relendo(m_relendoLista, true);
                {
                    // The inner block ends before the nested call, so blnCarregando is back to its
                    // earlier value by the time the record is shown.
                    const QScopedValueRollback<bool> carregando(blnCarregando, true);
                    if (!lista->reconsulta())
                        MostraErro(lista->ultimoErro());
                    lista->moveFirst();
                }
                MontaTelaRespTecnico();
                return;
            }
        }
        LimpaCampos();
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    mostraPeriodo(*registro);
    // Whether the person is stored in another person table matters only to a save of a change of the person's
    // data: looked up then (pessoaEncontrada).
    blnPessoaEncontrada = false;
    // Keeps the CPF for the postponed lookup, replacing any left from the record shown before.
    m_pesquisaPendente = lista->campo(QStringLiteral("ResponsavelTecnicoLavraCPF")).toString();
    blnAlteraPessoa = false;
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
    // The key fields identify the stored row when it is changed or deleted, so they are locked
    // while one is shown.
    travaChave(true);
    blnTelaMontada = true;
}

void TelaTecnicoLavra::mostraPeriodo(const QSqlRecord& registro)
{
    // Restores the earlier value rather than setting true: called from MontaTelaRespTecnico it was
    // already false and stays so until that method finishes.
    const QScopedValueRollback<bool> montando(blnTelaMontada, false);
    m_layout.mostra(registro);
    mostraFrequencia(registro.value(QStringLiteral("ResponsavelTecnicoLavraFrequenciaAssistencia")));
    // After the profession, whose click empties the act of a record being typed.
    m_frequenciaOutra = registro.value(QStringLiteral("DescFreqAssistenciaOutros")).toString();
    m_especificacao.profissao = registro.value(QStringLiteral("DescProfissaoOutros")).toString();
    m_especificacao.ato = registro.value(QStringLiteral("CONFEA_CREA")).toString();
}

// The frequency list is not bound to a column in controles(), so it is filled here and read
// separately in dadosTela. The stored code is the list position: " 0 " is trimmed to 0 and selects
// "DIÁRIA". Null needs its own branch, because it would fail the number test below and leave the
// previous record's choice on screen.
void TelaTecnicoLavra::mostraFrequencia(const QVariant& codigo)
{
    QComboBox* frequencia = ctl<QComboBox>(QStringLiteral("cmbFrequencia"));
    if (codigo.isNull()) {
        frequencia->setCurrentIndex(-1);
        return;
    }
    bool ok = false;
    const int indice = codigo.toString().trimmed().toInt(&ok);
    // Any other code leaves the list as it was.
    if (ok && indice >= 0 && indice <= kFrequenciaOutra)
        frequencia->setCurrentIndex(indice);
}

void TelaTecnicoLavra::travaChave(bool travar)
{
    for (const char* nome : {"cmbMina", "mskCPFRespLavra", "mskPeriodoInicial", "mskPeriodoFinal"})
        controle(QLatin1String(nome))->setEnabled(!travar);
}

// Returns the screen to a blank new record, including the state that lives outside the fields: the
// dialog texts, the previous profession and the key lock. The guard in preenchendo lasts for the
// whole method, so the changes below count as made by code.
void TelaTecnicoLavra::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    m_layout.limpa();
    ctl<QComboBox>(QStringLiteral("cmbFrequencia"))->setCurrentIndex(-1);
    // The municipalities listed were those of the state just cleared.
    ctl<UCComboBox>(QStringLiteral("cmbRespMunicipio"))->Clear();
    // Phone kinds return to their first entry rather than to no selection.
    for (const char* nome : {"cmbRespFixo", "cmbRespFax", "cmbRespCelular"})
        ctl<QComboBox>(QLatin1String(nome))->setCurrentIndex(0);
    m_especificacao = {};
    m_frequenciaOutra.clear();
    intProfissaoAnterior = -1;
    // Reset after the fields are emptied, so that the clearing itself does not leave a change
    // recorded.
    blnAlteraCampo = false;
    travaChave(false);
    UCComboBox* minas = ctl<UCComboBox>(QStringLiteral("cmbMina"));
    // A new record starts on the first unit; with no units listed, nothing is selected.
    if (minas->ListCount() > 0)
        minas->setListIndex(0);
}

void TelaTecnicoLavra::EntraEstadoVazio()
{
    // Unlocking comes first, since a disabled widget cannot take the focus.
    travaChave(false);
    controle(QStringLiteral("cmbMina"))->setFocus(Qt::OtherFocusReason);
}

void TelaTecnicoLavra::AposNovo()
{
    // With no rows counted the focus is left alone here; EntraEstadoVazio is the method that sets
    // it for the empty state.
    if (QuantidadeRegistros() > 0)
        controle(QStringLiteral("cmbMina"))->setFocus(Qt::OtherFocusReason);
}

// A CPF or a name alone is enough to ask. Dates or an address typed without either do not raise
// the question.
bool TelaTecnicoLavra::PodePerguntarGravacao() const
{
    // Nothing of a technician typed: nothing to keep.
    return !(m_layout.controle<CampoMascara>(QStringLiteral("mskCPFRespLavra"))->vazio() &&
             m_layout.controle<QLineEdit>(QStringLiteral("txtNomeRespLavra"))->text().isEmpty());
}

// ---- storing ------------------------------------------------------------------------------------------------

PeriodoTecnico TelaTecnicoLavra::periodoMostrado() const
{
    const UCComboBox* minas = ctl<UCComboBox>(QStringLiteral("cmbMina"));
    PeriodoTecnico p;
    // The unit's id is the item data of the selected row, not its position in the list.
    p.idUnidade = minas->ItemData(minas->ListIndex());
    p.unidade = m_perfil.unidade;
    p.cpf = ctl<CampoMascara>(QStringLiteral("mskCPFRespLavra"))->texto();
    // Text that is not a complete, existing date gives an invalid QDate: 31/02/2020 does, as does
    // an empty mask.
    p.inicial = QDate::fromString(ctl<CampoMascara>(QStringLiteral("mskPeriodoInicial"))->texto(),
                                  QStringLiteral("dd/MM/yyyy"));
    p.final =
        QDate::fromString(ctl<CampoMascara>(QStringLiteral("mskPeriodoFinal"))->texto(), QStringLiteral("dd/MM/yyyy"));
    return p;
}

// Takes one snapshot of the screen for storing. The bound fields come from m_layout.le(); the
// dialog texts, the frequency and the ART date are added from members and controls.
DadosTecnicoLavra TelaTecnicoLavra::dadosTela() const
{
    const QVariantHash valores = m_layout.le();
    DadosTecnicoLavra d;
    d.periodo = periodoMostrado();
    d.pessoa = valores;
    const CampoMascara* cep = ctl<CampoMascara>(QStringLiteral("mskRespCEP"));
    // Replaces whatever the layout read for the CEP, so that an empty mask is stored as null and
    // not as the mask's text.
    d.pessoa.insert(QStringLiteral("CEP"), cep->vazio() ? QVariant() : QVariant(cep->texto()));
    d.descProfissaoOutros = m_especificacao.profissao;
    d.confeaCrea = m_especificacao.ato;
    d.numeroArt = valores.value(QStringLiteral("ResponsavelTecnicoLavraNumeroART"));
    d.dataArt = QDate::fromString(ctl<CampoMascara>(QStringLiteral("mskRespDataElabLavra"))->texto(),
                                  QStringLiteral("dd/MM/yyyy"));
    d.idJurisdicaoArt = valores.value(QStringLiteral("ResponsavelTecnicoLavraIdJurisdicaoART"));
    // This is -1 when no frequency is chosen.
    d.frequencia = ctl<QComboBox>(QStringLiteral("cmbFrequencia"))->currentIndex();
    d.descFreqOutros = m_frequenciaOutra;
    return d;
}

// Stores the technician and period, then carries the person's data to the other tables if asked,
// then updates the person's name. Any failing step records its error and returns false, which
// leaves the steps before it to be undone by the surrounding transaction. The fields are read once
// into dados, so the steps share the same CPF.
bool TelaTecnicoLavra::grava(bool insere)
{
    const DadosTecnicoLavra dados = dadosTela();
    QSqlError erro;
    if (!GravaTecnicoLavra(m_chave, dados, insere, &erro)) {
        RegistraErro(erro);
        return false;
    }
    if (m_propagar) {
        // The other person rows of this CPF as the database holds them now.
        const PessoaPesquisada pesquisa = PesquisaPessoa(m_chave.anoBase, dados.periodo.cpf, objectName());
        // Read back after the write above, so the other tables receive the values as stored and
        // not as typed.
        const std::optional<QSqlRecord> gravado = TecnicoLavra(dados.periodo.cpf, &erro);
        if (!pesquisa.ok() || !gravado) {
            RegistraErro(pesquisa.ok() ? erro : pesquisa.erro, kTituloPessoa);
            return false;
        }
        const ResultadoPropagacao propagacao = PreencheDadosPessoa(m_chave, objectName(), *gravado, pesquisa);
        if (!propagacao.ok()) {
            RegistraErro(propagacao.erro, kTituloPessoa);
            return false;
        }
    }
    QString cpf = dados.periodo.cpf;
    if (!AtualizaNomePessoa(cpf, ctl<QLineEdit>(QStringLiteral("txtNomeRespLavra"))->text(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Set only once every step has succeeded; AposGravar uses it to find the row again.
    m_periodoGravado = dados.periodo;
    return true;
}

// Searches the list for the period with the same unit, CPF and dates, and stops at the first
// match. Dates are compared as text in the list's format, so 5 March 2020 must read "05/03/2020".
// With no match the list stays where it is.
void TelaTecnicoLavra::posicionaNoPeriodo(const PeriodoTecnico& periodo)
{
    GradeLista* lista = dtgRespLavra();
    const QString inicial = periodo.inicial.toString(QStringLiteral("dd/MM/yyyy"));
    const QString final = periodo.final.toString(QStringLiteral("dd/MM/yyyy"));
    for (int linha = 0; linha < lista->totalRegistros(); ++linha) {
        if (lista->campo(linha, ColunaUnidade(periodo.unidade)).toLongLong() == periodo.idUnidade &&
            lista->campo(linha, QStringLiteral("ResponsavelTecnicoLavraCPF")).toString() == periodo.cpf &&
            lista->campo(linha, QStringLiteral("ResponsavelTecnicoLavraPeriodoInicial")).toString() == inicial &&
            lista->campo(linha, QStringLiteral("ResponsavelTecnicoLavraPeriodoFinal")).toString() == final) {
            // The move is silent; the caller shows the record afterwards.
            const QScopedValueRollback<bool> carregando(blnCarregando, true);
            lista->moveTo(linha);
            return;
        }
    }
}

void TelaTecnicoLavra::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    {
        // The list is read again because a save can add a row or change what a row displays. Its
        // signals are held back until the saved period is current.
        const QScopedValueRollback<bool> carregando(blnCarregando, true);
        if (!dtgRespLavra()->reconsulta())
            MostraErro(dtgRespLavra()->ultimoErro());
    }
    if (m_periodoGravado)
        posicionaNoPeriodo(*m_periodoGravado);
    {
        const auto mostrando = MostraRegistro();
        MontaTelaRespTecnico();
    }
    // Must follow the display, which reloads the dialog texts from the record. It takes modo
    // because OperacaoForm is already 0 after a stored period is shown.
    ViewAlterForm(modo);
    m_periodoGravado.reset();
    // A changed period saved: the name waits for the next change.
    if (modo == 2)
        controle(kNomeCampo)->setFocus(Qt::OtherFocusReason);
}

bool TelaTecnicoLavra::ExcluirRegistro()
{
    QSqlError erro;
    // A valid error counts as failure even when the result is not Falhou. The period deleted is
    // the one in the key fields, which are locked while a stored record is shown.
    if (ExcluiPeriodoTecnico(m_chave, periodoMostrado(), &erro) == ResultadoExclusaoTecnico::Falhou || erro.isValid()) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void TelaTecnicoLavra::RecarregaAposExcluir()
{
    {
        const QScopedValueRollback<bool> carregando(blnCarregando, true);
        if (!dtgRespLavra()->reconsulta())
            MostraErro(dtgRespLavra()->ultimoErro());
        // The deleted row can no longer be current, so the list goes to its first period,
        // silently, before the base class continues the reload.
        dtgRespLavra()->moveFirst();
    }
    TelaCapitulo::RecarregaAposExcluir();
    ViewAlterForm(OperacaoForm);
}

// Drops dialog texts that do not belong to the chosen profession. Profession 1 loses its text in
// any operation, profession 2 only after a change (operation 2): saved as new, it keeps it. No
// profession loses both the profession and the act, again only after a change.
void TelaTecnicoLavra::ViewAlterForm(int operacao)
{
    const UCComboBox* profissao = ctl<UCComboBox>(QStringLiteral("cmbRespProfissao"));
    // With nothing selected the id is taken as 0, without asking idProfissao for a row that does
    // not exist.
    const qint64 id = profissao->ListIndex() < 0 ? 0 : idProfissao();
    if (id == 1 || (id == 2 && operacao == 2)) {
        m_especificacao.profissao.clear();
    } else if (id == 0 && operacao == 2) {
        m_especificacao.profissao.clear();
        m_especificacao.ato.clear();
    }
}

void TelaTecnicoLavra::ViewForm()
{
    // Set just before opening, so the dialog follows the profession selected now. Its result
    // replaces the whole structure, this field included.
    m_especificacao.comProfissao = idProfissao() == kProfissaoOutra;
    m_especificacao =
        FrmEspecificaRespTecnico::Mostra(FrmEspecificaRespTecnico::Atuacao::ExecucaoLavra, m_especificacao, this);
}

void TelaTecnicoLavra::ViewForm1()
{
    // The current text goes in as the starting value and whatever the dialog returns replaces it;
    // dadosTela later stores it with the period.
    m_frequenciaOutra = frmEspecificaFreqAssistencia::Mostra(m_frequenciaOutra, this);
}

} // namespace zev
