/*
 * Shows and edits the composition of one report in two grids, shareholders and board, plus a list
 * for the business group. The grids work on the arrays m_xaComposicao and m_xaDiretoria: mostra
 * fills them from a stored record, and leTela and entradaCritica read them back for the save and
 * for its check. InicioComando has to close pending edits before either of these reads, or the
 * arrays would lack what is still in an editor. After a save that keeps the record on screen, it
 * is read again from the database, as its rows have new ids.
 */
#include "registration/composicao/frmComposicaoSocietaria.h"

#include "controls/GradeMatriz.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "registration/composicao/frmCadastroGrupoEmpresarial.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

const QString kLegenda = QStringLiteral("Cadastro de Pessoa Jurídica - Composição");

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7605;
constexpr int kBarraTop = 6210;
constexpr int kLarguraBarra = 1755;
constexpr int kAlturaBarra = 330;

// The rows an array starts with: five while few are stored, otherwise two empty ones under the stored rows.
int linhasIniciais(qsizetype armazenadas, int minimoParaCrescer)
{
    // For shareholders the limit is 4: three stored give 5, four give 7. For the board it is 3:
    // two give 5, three give 6.
    return armazenadas < minimoParaCrescer ? 5 : static_cast<int>(armazenadas) + 3;
}

// A share as the grid shows it: at least two decimals, at most six (25 as 25,00; 33,333333 unchanged).
QString textoPercentual(const std::optional<double>& valor)
{
    // A stored share that is missing is shown as zero, not as an empty cell.
    QString texto = FormataNumero(valor.value_or(0), QStringLiteral("0.000000"));
    return FormataDecimais(texto, 2, 6);
}

QString textoMarcado(const std::optional<bool>& valor)
{
    // The marks go into the array as texts, and GradeMatriz::marcado reads them back; an origin
    // not stored looks the same as one not marked.
    return valor.value_or(false) ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

frmComposicaoSocietaria::frmComposicaoSocietaria(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmComposicaoSocietaria"), kLegenda, parent), m_chave(g.chaveRelatorio()),
      m_layout(this), m_xaComposicao(std::make_shared<MatrizGrade>(5, kColunasComposicao)),
      m_xaDiretoria(std::make_shared<MatrizGrade>(5, kColunasDiretoria))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::UCComboBox"), QStringLiteral("zev::GradeMatriz")});
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        ItemMoldura("Frame2", "Diretoria da Empresa", 0, 120, 9375, 2475),
        {kGradeDiretoria, T::GradeMatriz, {}, 120, 240, 9135, 2055, 0, QStringLiteral("Frame2")},
        ItemMoldura("Frame3", "Composição Societária ou Acionária - Principais Sócios ou Acionistas", 0, 2640, 9375, 2475),
        {kGradeComposicao, T::GradeMatriz, {}, 120, 360, 9135, 1935, 0, QStringLiteral("Frame3")},
        ItemMoldura("Frame1", "Grupo Empresarial ou Entidade Jurídica Controladora (se existir)", 0, 5160, 9375, 855),
        ItemLista("cmbDBGrupoEmpresarial", "tb_grupo_empresarial", "DescGrupoEmpresarial", "IdGrupoEmpresarial",
                  120, 360, 6765, "Frame1"),
        ItemBotao("cmdCadastrarProdBeneficiado", "Cadastrar Grupo Empresarial", 6930, 360, 2295, 315, "Frame1"),
    });
    // clang-format on
    // The tool bar comes last in the focus order, after the group's button.
    ToolbarZEV()->setObjectName(QStringLiteral("ToolbarComposicao"));
    m_layout.ordemTabulacao({QStringLiteral("cmdCadastrarProdBeneficiado"), QStringLiteral("ToolbarComposicao")});
    cmdCadastrarProdBeneficiado()->setToolTip(QStringLiteral("Cadastrar Grupo Empresarial"));
    connect(cmdCadastrarProdBeneficiado(), &QPushButton::clicked, this,
            &frmComposicaoSocietaria::cmdCadastrarProdBeneficiado_Click);
    UCComboBox* grupos = cmbDBGrupoEmpresarial();
    PintaFundo(grupos, CorFundoCampo(grupos));
    MonitoraCampo(grupos);
    grupos->cmbBox()->installEventFilter(this);
    // The list and the grids must exist before a record is shown, since mostra chooses the group
    // in the list and sets the current row of both grids.
    carregaGrupos();
    criaGrades();
    // The screen's only record, which another window may have deleted meanwhile.
    ListaRegistros composicao;
    composicao.consulta = [this] { return ConsultaComposicao(m_chave); };
    // The composition has no key besides the report's, so an empty list of values stands for the
    // record while any row is stored, and nullopt says there is none.
    composicao.mostrado = [this]() -> std::optional<QVariantList> {
        return m_armazenados > 0 ? std::optional<QVariantList>(QVariantList{}) : std::nullopt;
    };
    DefineListaRegistros(composicao);
    DefineTamanhoTwips(7160, 9585);
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
    Carrega();
}

frmComposicaoSocietaria::~frmComposicaoSocietaria()
{
    // A grid that ends its pending edit while it is destroyed must not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

GradeMatriz* frmComposicaoSocietaria::TDBGrid1() const
{
    return m_layout.controle<GradeMatriz>(kGradeDiretoria);
}

GradeMatriz* frmComposicaoSocietaria::TdbgComposicao() const
{
    return m_layout.controle<GradeMatriz>(kGradeComposicao);
}

UCComboBox* frmComposicaoSocietaria::cmbDBGrupoEmpresarial() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbDBGrupoEmpresarial"));
}

QPushButton* frmComposicaoSocietaria::cmdCadastrarProdBeneficiado() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCadastrarProdBeneficiado"));
}

void frmComposicaoSocietaria::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    // Done after the base class has handled the resize, so that the bar ends at this screen's own
    // place.
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

bool frmComposicaoSocietaria::eventFilter(QObject* objeto, QEvent* evento)
{
    // Delete in the group list leaves the company without a group.
    if (objeto == cmbDBGrupoEmpresarial()->cmbBox() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        // Index -1 is no choice: leTela then finds a null code and the save clears the company's
        // group. The key is consumed, so the list does not handle it as well.
        cmbDBGrupoEmpresarial()->setListIndex(-1);
        SetaTooBox(cmbDBGrupoEmpresarial());
        return true;
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

// ---- the group list and its dialog --------------------------------------------------------------------------

void frmComposicaoSocietaria::carregaGrupos()
{
    UCComboBox* grupos = cmbDBGrupoEmpresarial();
    // The list is emptied first because it is filled more than once: at construction and again
    // after each group added, when the old entries would otherwise stay beside the new ones.
    grupos->Clear();
    grupos->setConexao(Conexao());
    if (!grupos->preencheCombo())
        MostraErro(grupos->erro());
}

void frmComposicaoSocietaria::cmdCadastrarProdBeneficiado_Click()
{
    // The dialog lives on the stack and is destroyed before its parent, this screen. The callback
    // runs inside exec(), so the captured pointer is valid whenever it is used.
    frmCadastroGrupoEmpresarial dialogo([this](qint64 id) { GrupoCadastrado(id); }, this);
    dialogo.exec();
}

void frmComposicaoSocietaria::GrupoCadastrado(qint64 idGrupo)
{
    {
        // The guard lasts to the end of the inner block and so covers both the refill and the
        // choice. Refilling drops the previous choice, and the new group is then chosen by its id.
        // SetaTooBox comes after the block, with the guard already released.
        const auto preenchendo = PreenchimentoPorCodigo();
        carregaGrupos();
        cmbDBGrupoEmpresarial()->SelecionarItem(idGrupo);
    }
    SetaTooBox(cmbDBGrupoEmpresarial());
}

// ---- showing and reading the record -------------------------------------------------------------------------

void frmComposicaoSocietaria::MontaTela()
{
    ComposicaoSocietaria dados;
    QSqlError erro;
    // When the read fails, the error is shown and the grids keep what they had; mostra is not run
    // on half-read data.
    if (!LeComposicao(m_chave, dados, &erro)) {
        MostraErro(erro);
        return;
    }
    mostra(dados);
}

void frmComposicaoSocietaria::LimpaCampos()
{
    // An empty composition clears everything in one go: the stored count, the remembered shares,
    // both arrays and the group.
    mostra({});
}

void frmComposicaoSocietaria::mostra(const ComposicaoSocietaria& dados)
{
    // This count tells mostrado whether a record exists and decides below whether the group is
    // shown.
    m_armazenados = static_cast<int>(dados.socios.size() + dados.diretoria.size());
    m_partesArmazenadas.clear();
    m_xaComposicao->limpa();
    m_xaComposicao->redimensiona(linhasIniciais(dados.socios.size(), 4), kColunasComposicao);
    // The loop also runs over the spare rows, which get empty texts and both marks off, so
    // leftovers of an earlier record cannot stay in them.
    for (int r = 0; r < m_xaComposicao->linhas(); ++r) {
        const bool armazenada = r < dados.socios.size();
        const SocioAcionista s = armazenada ? dados.socios.at(r) : SocioAcionista{};
        const QString pais = s.idPais ? QString::number(*s.idPais) : QString();
        const QString parte = armazenada ? textoPercentual(s.percentual) : QString();
        // The shown text is kept with the exact stored value. A stored 33.3333333 shows as
        // 33,333333, and without this pair saving an untouched row would cut the value to six
        // decimals.
        if (armazenada && s.percentual)
            m_partesArmazenadas.insert(r, {parte, *s.percentual});
        // The order must follow ColunaComposicao, since the position in this list is the column
        // written. The country's id goes in twice, to cpPaisCopia and to cpPais.
        const QStringList celulas{armazenada ? QString::number(s.id) : QString(),
                                  s.nome,
                                  parte,
                                  textoMarcado(s.nacional),
                                  textoMarcado(s.estrangeiro),
                                  pais,
                                  pais};
        for (int c = 0; c < celulas.size(); ++c)
            m_xaComposicao->setValor(r, c, celulas.at(c));
    }
    m_xaDiretoria->limpa();
    m_xaDiretoria->redimensiona(linhasIniciais(dados.diretoria.size(), 3), kColunasDiretoria);
    for (int r = 0; r < dados.diretoria.size(); ++r) {
        const MembroDiretoria& m = dados.diretoria.at(r);
        m_xaDiretoria->setValor(r, cdId, QString::number(m.id));
        m_xaDiretoria->setValor(r, cdNome, m.nome);
        m_xaDiretoria->setValor(r, cdCargo, m.cargo);
    }
    // The group shows with the composition it belongs to.
    if (m_armazenados > 0 && dados.idGrupo)
        cmbDBGrupoEmpresarial()->SelecionarItem(*dados.idGrupo);
    else
        cmbDBGrupoEmpresarial()->setListIndex(-1);
    // The arrays were cleared and resized above, so both grids are bound to them again before
    // their current row is set.
    for (GradeMatriz* grade : {TDBGrid1(), TdbgComposicao()}) {
        grade->reassocia();
        grade->setLinhaAtual(0);
        grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    }
    // Undone, the record is shown again from the board's first row.
    if (std::exchange(m_desfazendo, false))
        TDBGrid1()->setFocus(Qt::OtherFocusReason);
}

ComposicaoSocietaria frmComposicaoSocietaria::leTela() const
{
    ComposicaoSocietaria d;
    // Every row is returned, empty ones included; GravaComposicao leaves out those without a name.
    // The ids stay 0 because a save numbers the rows anew.
    for (int r = 0; r < m_xaComposicao->linhas(); ++r) {
        SocioAcionista s;
        s.nome = m_xaComposicao->texto(r, cpNome);
        const QString parte = m_xaComposicao->texto(r, cpPercentual);
        // Only a cell whose text is still the one shown gets its stored value back. A changed
        // share is read from its text: 12,5 gives 12 500 000 millionths, stored as 12.5. A text
        // that is no number leaves the share empty.
        const auto armazenada = m_partesArmazenadas.constFind(r);
        if (armazenada != m_partesArmazenadas.cend() && armazenada->first == parte)
            s.percentual = armazenada->second;
        else if (const std::optional<qint64> milionesimos = PercentualMilionesimos(parte))
            s.percentual = static_cast<double>(*milionesimos) / 1e6;
        s.nacional = GradeMatriz::marcado(m_xaComposicao->valor(r, cpNacional));
        s.estrangeiro = GradeMatriz::marcado(m_xaComposicao->valor(r, cpEstrangeiro));
        const QString pais = m_xaComposicao->texto(r, cpPais).trimmed();
        // Left without a value when the cell is blank, so that no country is not mistaken for a
        // country with id 0.
        if (!pais.isEmpty())
            s.idPais = pais.toLongLong();
        d.socios << s;
    }
    for (int r = 0; r < m_xaDiretoria->linhas(); ++r)
        d.diretoria << MembroDiretoria{0, m_xaDiretoria->texto(r, cdNome), m_xaDiretoria->texto(r, cdCargo)};
    // A null code means that no group is chosen, and idGrupo then stays empty.
    const QVariant grupo = cmbDBGrupoEmpresarial()->Codigo();
    if (!grupo.isNull())
        d.idGrupo = grupo.toLongLong();
    return d;
}

EntradaCriticaComposicao frmComposicaoSocietaria::entradaCritica() const
{
    EntradaCriticaComposicao e;
    // No row is skipped, not even an empty one: the row number in a refusal is the index in this
    // list and must match the grid's row.
    for (int r = 0; r < m_xaDiretoria->linhas(); ++r)
        e.diretoria << LinhaDiretoria{m_xaDiretoria->texto(r, cdNome), m_xaDiretoria->texto(r, cdCargo)};
    for (int r = 0; r < m_xaComposicao->linhas(); ++r)
        e.socios << LinhaComposicao{m_xaComposicao->texto(r, cpNome), m_xaComposicao->texto(r, cpPercentual),
                                    GradeMatriz::marcado(m_xaComposicao->valor(r, cpNacional)),
                                    GradeMatriz::marcado(m_xaComposicao->valor(r, cpEstrangeiro)),
                                    m_xaComposicao->texto(r, cpPais)};
    return e;
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void frmComposicaoSocietaria::InicioComando(int indice)
{
    // Text still in a cell's editor is not yet in the array, so both grids take it over before the
    // command reads them.
    TDBGrid1()->confirmaEdicao();
    GradeMatriz* socios = TdbgComposicao();
    socios->confirmaEdicao();
    // The share in the current cell (still in its editor, or accepted without leaving the cell) is written as
    // leaving the cell writes it: what is checked and stored is what the cell shows.
    if (socios->colunaAtual() == cpPercentual && socios->linhaAtual() >= 0)
        formataPercentual(socios->linhaAtual());
    // Set anew at every command, so only Cancelar leaves it on. mostra clears it as it reads it,
    // and the focus therefore moves to the board once per undo.
    m_desfazendo = indice == BotaoCancelar;
}

void frmComposicaoSocietaria::AjustaBotoes(EstadoBarra)
{
    // A report has a single composition, so there is never a further record to begin.
    botao(BotaoNovo)->setEnabled(false);
}

bool frmComposicaoSocietaria::CriticaGravacao()
{
    std::optional<Falha> falha = CriticaComposicao(entradaCritica());
    if (falha && falha->celula && falha->celula->grade == kGradeComposicao) {
        // The row in the refusal indexes the array directly. The text compared below also refuses
        // a total above 100, but that refusal paints the column and names no cell, so only a
        // single share above 100 is emptied.
        const int linha = falha->celula->linha;
        // A share above 100 is emptied for the user to type it again.
        if (falha->texto == kMensagemAcimaDe100) {
            m_xaComposicao->setValor(linha, cpPercentual, QString());
            TdbgComposicao()->atualiza();
        }
    }
    return Aceita(falha);
}

bool frmComposicaoSocietaria::grava()
{
    QSqlError erro;
    // The screen is read again here, after the check. On a failure the writer leaves the stored
    // composition as it was, and false reports the save as failed.
    if (!GravaComposicao(m_chave, leTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

bool frmComposicaoSocietaria::IncluirRegistro()
{
    // Adding and changing are the same step, because GravaComposicao replaces all rows of the
    // report either way.
    return grava();
}

bool frmComposicaoSocietaria::AlterarRegistro()
{
    return grava();
}

void frmComposicaoSocietaria::AposGravar(int modo)
{
    if (modo == 0)
        return;
    // The screen shows what was stored: rows without a name are gone, the rows are numbered anew.
    const auto mostrando = MostraRegistro();
    // The guard above is held until the function ends and so covers the whole refill. Reading
    // again also renews the remembered shares, which are keyed by row and would no longer fit once
    // rows without a name are gone.
    MontaTela();
}

bool frmComposicaoSocietaria::ExcluirRegistro()
{
    QSqlError erro;
    // The group goes together with the rows, so nothing of the composition is left to show
    // afterwards.
    if (!ExcluiComposicao(m_chave, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

} // namespace zev
