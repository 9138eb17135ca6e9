/*
 * Drives one screen for three unit kinds: a PerfilInvestimento and a TabelasInvestimento supply
 * the texts, sizes, check rules and tables, so the code seldom asks which kind it serves. Stored
 * data goes from LeInvestimento through mostraDados and mostraProjetos into the fields and the two
 * grid matrices, and comes back through leTela into GravaInvestimento; CriticaGravacao gathers the
 * same contents for the checks. m_proprietario must belong to the chosen unit, because
 * chaveUnidade puts it into each key. m_blnCarregandoDados is raised while code moves the list of
 * answered units, so that those moves do not redraw the screen.
 */
#include "unidades/investimento/TelaInvestimento.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

// A control's places in twips (left, top, width, height), one for each unit kind.
using Lugares = std::initializer_list<QRect>;

// The order carries meaning: the two boxes of a series are neighbours, so index i ^ 1 is the
// partner of i (0 with 1, 2 with 3). Entries 0 and 1 feed iso9000, entries 2 and 3 iso1400.
const QStringList kCaixasISO = {QStringLiteral("chkISO9000Obtida"), QStringLiteral("chkISO9000Implantacao"),
                                QStringLiteral("chkISO14000Obtida"), QStringLiteral("chkISO14000Implantacao")};

// A stored share as the field takes it: its decimals as stored, none when whole.
QString textoPercentual(const std::optional<double>& valor)
{
    if (!valor)
        return QString();
    QString texto = FormataNumero(*valor, QStringLiteral("0.##########"));
    // The pattern leaves its decimal comma behind when there are no decimals: 60 comes out as
    // "60," and is cut to "60", while "33,5" stays as it is.
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

// The series' code: "O" obtained, "I" being implemented, nothing for neither.
std::optional<QString> codigoISO(const QCheckBox* obtida, const QCheckBox* implantacao)
{
    // If both boxes were checked, the obtained code would win.
    if (obtida->isChecked())
        return QStringLiteral("O");
    if (implantacao->isChecked())
        return QStringLiteral("I");
    return std::nullopt;
}

void mostraISO(const std::optional<QString>& codigo, QCheckBox* obtida, QCheckBox* implantacao)
{
    // An unknown code leaves the boxes as they are. An empty one goes on and clears both, because
    // an empty optional compares unequal to either letter.
    if (codigo && *codigo != QLatin1String("O") && *codigo != QLatin1String("I"))
        return;
    obtida->setChecked(codigo == QLatin1String("O"));
    implantacao->setChecked(codigo == QLatin1String("I"));
}

} // namespace

PerfilInvestimento PerfilInvestimento::De(UnidadeInvestimento tipo)
{
    // Each list below is read in the order mine, plant, complex. fromUtf8 is needed because the
    // texts hold accented letters.
    const auto de = [tipo](std::initializer_list<const char*> valores) {
        return QString::fromUtf8(DoTipo(tipo, valores));
    };
    PerfilInvestimento p;
    p.tipo = tipo;
    p.nome = de({"frmMinCusInv", "frmUsinaCustoInvestimento", "frmAguaMineralInvestimento"});
    p.legenda = de({"Investimentos na Lavra", "Investimentos no Beneficiamento", "Investimentos na Água Mineral"});
    p.dicaNovo = de({"Selecionar Mina", "Selecionar Usina", "Selecionar Complexo"});
    p.altura = DoTipo(tipo, {7920, 7470, 8040});
    p.largura = DoTipo(tipo, {9315, 9550, 9315});
    p.nomeRotulo = de({"Label2", "lblMina", "lblMina"});
    p.rotuloUnidade = de({"Mina: ", "Usina:", "Complexo de Envasamento e/ou Balneário:"});
    p.nomeMolduraResposta = de({"framInvestimentoAnoBase", "frmInvAnoBase", "frmInvAnoBase"});
    p.perguntaAnoBase = de(
        {"Houve investimentos no Ano-Base?", "Houve investimentos no Ano-Base ?", "Houve investimentos no Ano-Base ?"});
    p.certificacoes = QStringLiteral("Certificações em Sistemas de Gestão de negócios ") +
                      de({"nesta Mina", "nesta Usina", "neste Complexo"});
    p.colunaUnidade = de({"Mina", "Usina", "Complexo de Envasamento/Balneário"});
    // These flags steer CriticaInvestimento, which receives them in
    // EntradaCriticaInvestimento::regras: plants differ in two of them, complexes in the third,
    // and mines use the defaults.
    p.regras.anosAntesDasLinhas = DoTipo(tipo, {false, true, false});
    p.regras.capitalInferiorCritico = DoTipo(tipo, {false, true, false});
    p.regras.doisPrimeirosSemInvestimento = DoTipo(tipo, {false, false, true});
    p.limpaAoTrocarUnidade = DoTipo(tipo, {false, true, false});
    return p;
}

TelaInvestimento::TelaInvestimento(UnidadeInvestimento tipo, QWidget* parent)
    : TelaInvestimento(PerfilInvestimento::De(tipo), parent)
{
}

// Both matrices start without lines but with their final number of columns; the lines come later,
// when a unit is shown or the fields are emptied.
TelaInvestimento::TelaInvestimento(const PerfilInvestimento& perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(perfil),
      m_tabelas(TabelasInvestimentoDe(perfil.tipo)), m_chave(g.chaveRelatorio()), m_layout(this),
      m_xaInvestimentos(std::make_shared<MatrizGrade>(0, kColunasItens)),
      m_xaProjetos(std::make_shared<MatrizGrade>(0, kColunasProjetos))
{
    DefineDicasBarra(perfil.dicaNovo, QStringLiteral("Salvar"), QStringLiteral("Excluir"), QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox"),
                            QStringLiteral("zev::GradeMatriz")});
    // criaControles has to run first, since the accessors look the controls up in m_layout, which
    // it fills. Carrega comes last, once controls, grids and size are in place to receive data.
    criaControles();
    criaGrades();
    DefineTamanhoTwips(perfil.altura, perfil.largura);
    Carrega();
}

TelaInvestimento::~TelaInvestimento()
{
    // The controls outlive this part of the screen: a grid that ends its pending edit while it is destroyed must
    // not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

QList<ItemLayout> TelaInvestimento::linhasLayout() const
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    // Takes the rectangle of this screen's kind out of lugares. Some rows below give only two
    // rectangles; there the complex falls back to the mine's, the first.
    const auto item = [this](const QString& nome, TipoControle tipo, const QString& legenda, Lugares lugares,
                             int tamanho = 0, const QString& conteiner = {}) {
        const QRect r = doTipo(lugares);
        return ItemLayout{nome, tipo, legenda, r.left(), r.top(), r.width(), r.height(), tamanho, conteiner};
    };
    const QString fi = m_perfil.nomeMolduraResposta;
    const QString f1 = QStringLiteral("Frame1");
    const QString fc = QStringLiteral("fraComposCapital");
    const QString fs = QStringLiteral("fraCertificacoes");
    const QString fe = QStringLiteral("fraEscondido");
    using T = TipoControle;
    // Each container stands above the controls that name it, down to fraEscondido inside
    // fraCertificacoes; keep that order when adding a row. The names are also the keys by which
    // the accessors find their controls, so a renamed row needs its accessor changed too.
    QList<ItemLayout> linhas{
        item(m_perfil.nomeRotulo, T::Rotulo, m_perfil.rotuloUnidade,
             {{150, 200, 450, 195}, {120, 150, 495, 195}, {150, 0, 3645, 195}}),
        item(QStringLiteral("cmbMina"), T::Outro, {},
             {{600, 120, 5535, 315}, {615, 120, 5535, 315}, {150, 220, 5895, 315}}),
        item(fi, T::Moldura, m_perfil.perguntaAnoBase,
             {{6240, 0, 2895, 495}, {6280, 0, 3105, 480}, {6240, 60, 2895, 480}}),
        item(QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"),
             {{720, 225, 735, 225}, {720, 225, 735, 225}, {600, 225, 735, 225}}, 0, fi),
        item(QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"),
             {{1680, 225, 735, 225}, {1800, 225, 855, 225}, {1680, 225, 735, 225}}, 0, fi),
        item(f1, T::Moldura, QStringLiteral("Principais Projetos de Investimentos"),
             {{30, 495, 9105, 1540}, {30, 480, 9375, 1575}, {30, 550, 9105, 1575}}),
        item(QStringLiteral("TdbgProjetosInv"), T::GradeMatriz, {},
             {{60, 225, 8985, 1290}, {120, 240, 9135, 1215}, {120, 240, 8895, 1215}}, 0, f1),
        item(QStringLiteral("GridInvestimento"), T::GradeMatriz, {},
             {{30, 2040, 9105, 2925}, {30, 2100, 9375, 2280}, {30, 2160, 9105, 2940}}),
        item(fc, T::Moldura, QStringLiteral("Composição do Capital investido no Ano-Base (%)"),
             {{30, 4965, 3825, 960}, {30, 4440, 3945, 1005}, {30, 5145, 3945, 950}}),
        item(QStringLiteral("lblNacional"), T::Rotulo, QStringLiteral("Nacional:"),
             {{90, 285, 900, 195}, {120, 285, 975, 195}}, 0, fc),
        item(QStringLiteral("txtNacional"), T::Texto, {}, {{1000, 240, 975, 285}, {1125, 240, 975, 285}}, 10, fc),
        item(QStringLiteral("lblPercentualNacional"), T::Rotulo, QStringLiteral("%"),
             {{2040, 285, 195, 195}, {2160, 285, 195, 195}}, 0, fc),
        item(QStringLiteral("lblEstrangeiro"), T::Rotulo, QStringLiteral("Estrangeiro:"),
             {{90, 645, 900, 195}, {120, 645, 975, 195}}, 0, fc),
        item(QStringLiteral("txtEstrangeiro"), T::Texto, {}, {{1000, 600, 975, 285}, {1125, 600, 975, 285}}, 10, fc),
        item(QStringLiteral("lblPercentualEstrangeiro"), T::Rotulo, QStringLiteral("%"),
             {{2040, 645, 195, 195}, {2160, 645, 195, 195}}, 0, fc),
        item(fs, T::Moldura, m_perfil.certificacoes,
             {{3960, 4965, 5190, 960}, {4110, 4440, 5310, 1005}, {4080, 5145, 5070, 950}}),
        item(QStringLiteral("lblISO9000"), T::Rotulo, QStringLiteral("Série ISO 9000:"),
             {{120, 300, 1335, 195}, {270, 330, 1335, 195}}, 0, fs),
        item(QStringLiteral("chkISO9000Obtida"), T::Marcacao, QStringLiteral("Obtida"),
             {{1560, 270, 1095, 255}, {2250, 300, 1095, 255}}, 0, fs),
        item(QStringLiteral("chkISO9000Implantacao"), T::Marcacao, QStringLiteral("Em Implantação"),
             {{2760, 270, 1695, 255}, {3420, 300, 1695, 255}}, 0, fs),
        item(fe, T::Painel, {}, {{60, 570, 5070, 345}, {210, 600, 5010, 345}, {60, 570, 4950, 345}}, 0, fs),
        item(QStringLiteral("lblISO14000"), T::Rotulo, QStringLiteral("Série ISO 14000:"),
             {{60, 75, 1395, 195}, {60, 75, 1395, 195}}, 0, fe),
        item(QStringLiteral("chkISO14000Obtida"), T::Marcacao, QStringLiteral("Obtida"),
             {{1500, 45, 1095, 255}, {2040, 45, 1095, 255}}, 0, fe),
        item(QStringLiteral("chkISO14000Implantacao"), T::Marcacao, QStringLiteral("Em Implantação"),
             {{2700, 45, 1695, 255}, {3210, 45, 1695, 255}}, 0, fe),
        item(QStringLiteral("dtgInvestimentos"), T::GradeLista, {},
             {{30, 6400, 9105, 1065}, {30, 5940, 9375, 1080}, {30, 6585, 9105, 1005}}),
    };
    // Row 1 is cmbMina, declared as T::Outro, and gets its own factory here. The index is a
    // position: a row inserted above it would hand the factory to the wrong control.
    linhas[1].fabrica = combo;
    return linhas;
}

void TelaInvestimento::criaControles()
{
    m_layout.cria(linhasLayout());

    UCComboBox* unidades = cmbMina();
    unidades->setConexao(Conexao());
    // The two field names must be columns of the queries given to the combo; ConsultaTodas and
    // ConsultaNaoCadastradas both return exactly these.
    unidades->setCampoItem(m_tabelas.id);
    unidades->setCampoTexto(m_tabelas.descricao);
    // The mines in the order of their numbers; the plants in the order of their names.
    unidades->setSorted(m_perfil.tipo != UnidadeInvestimento::Mina);
    PintaFundo(unidades, CorFundoCampo(unidades));
    // The filter sits on the inner combo box because that widget, not the UCComboBox around it,
    // holds the keyboard focus; InicioComando asks it for the focus too.
    unidades->cmbBox()->installEventFilter(this);
    connect(unidades, &UCComboBox::Click, this, &TelaInvestimento::cmbMina_Click);

    for (QRadioButton* opcao : {OptSim(), OptNao()}) {
        MonitoraCampo(opcao);
        opcao->installEventFilter(this);
    }
    // clicked is emitted for the user's action and not by setChecked, so showing a stored answer
    // does not run these handlers. That is why mostraDados calls aplicaResposta itself.
    connect(OptSim(), &QRadioButton::clicked, this, &TelaInvestimento::OptSim_Click);
    connect(OptNao(), &QRadioButton::clicked, this, &TelaInvestimento::OptNao_Click);

    for (qsizetype i = 0; i < kCaixasISO.size(); ++i) {
        QCheckBox* marcada = caixa(kCaixasISO.at(i));
        // i ^ 1 flips the lowest bit and so gives the other box of the same series: 2 gives 3 and
        // 3 gives 2. Each click then reaches iso_Click with the clicked box and its partner.
        QCheckBox* outra = caixa(kCaixasISO.at(i ^ 1));
        marcada->installEventFilter(this);
        connect(marcada, &QCheckBox::clicked, this, [this, marcada, outra] { iso_Click(marcada, outra); });
    }

    for (QLineEdit* campo : {txtNacional(), txtEstrangeiro()}) {
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PintaFundo(campo, CorFundoCampo(campo));
        // A share keeps up to four decimals (capital_LostFocus).
        MonitoraCampo(campo, RegraDigitacao::Figura(QStringLiteral("0123456789,"), 4));
        // After the frame's filter: this one sees the keys first.
        campo->installEventFilter(this);
    }
    // textChanged fires for typing and for setText alike, so the error colour set by marca gives
    // way to the field's own background as soon as the text changes.
    connect(txtNacional(), &QLineEdit::textChanged, this,
            [this] { PintaFundo(txtNacional(), CorFundoCampo(txtNacional())); });

    GradeLista* lista = dtgInvestimentos();
    // The field names are the column aliases of ConsultaRespondidas, apart from the first, which
    // is the kind's own name column. The values arrive already formatted as text by the query.
    lista->defineColunas({
        {m_tabelas.descricao, m_perfil.colunaUnidade, doTipo({2850, 2700, 2850})},
        {QStringLiteral("vInvestimentoAnoBase"), QStringLiteral("Investimento no Ano-Base"), doTipo({2100, 2010, 1995}),
         Qt::AlignCenter},
        {QStringLiteral("SomaDeInvestimentoRealizado"), QStringLiteral("Total de investimento"), 1650,
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("ComposCapitalNacional"), QStringLiteral("% Nacional"), doTipo({1000, 1005, 960}),
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("ComposCapitalEstrangeiro"), QStringLiteral("% Estrangeiro"), doTipo({1100, 1380, 1100}),
         Qt::AlignRight | Qt::AlignVCenter},
    });
    // The unit's number is the key column; AposGravar finds the saved unit's row by it and
    // MontaTelaInvestimento reads it from the current row.
    lista->defineChave({m_tabelas.id});
    DefineListaRegistros(lista);
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        // Only a change of row made outside a load redraws the screen. Opening and requerying the
        // list also move it, but they run with m_blnCarregandoDados raised.
        if (motivo == GradeLista::adRsnMove && !m_blnCarregandoDados) {
            // Held in a variable so that it lasts until the end of the block and covers the whole
            // redraw; as a discarded temporary it would end before MontaTelaInvestimento starts.
            const auto mostrando = MostraRegistro();
            MontaTelaInvestimento();
        }
    });
    const ConsultaLista consulta = ConsultaRespondidas(m_tabelas, m_chave);
    // Raised before abre because the constructor calls criaGrades only after this method: a move
    // to the first row must not show a unit while the grids are not set up. The flag returns to
    // its former value at the end of the method.
    const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
    if (!lista->abre(consulta.sql, consulta.valores))
        MostraErro(lista->ultimoErro());
    posicionaBarra();
}

void TelaInvestimento::posicionaBarra()
{
    const QRect r = doTipo<QRect>({{7320, 5940, 1815, 330}, {7620, 5475, 1785, 330}, {7320, 6120, 1815, 330}});
    PosicionaBarra(r.left(), r.top(), r.width(), r.height());
}

void TelaInvestimento::resizeEvent(QResizeEvent* evento)
{
    // The base class handles the resize first, so that the bar's place set here is the one that
    // stays.
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// ---- controls ----------------------------------------------------------------------------------------------

UCComboBox* TelaInvestimento::cmbMina() const
{
    // Found by name at each call; the name and the type asked for must match the row in
    // linhasLayout.
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina"));
}

QRadioButton* TelaInvestimento::OptSim() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("OptSim"));
}

QRadioButton* TelaInvestimento::OptNao() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("OptNao"));
}

GradeMatriz* TelaInvestimento::GridInvestimento() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("GridInvestimento"));
}

GradeMatriz* TelaInvestimento::TdbgProjetosInv() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TdbgProjetosInv"));
}

QLineEdit* TelaInvestimento::txtNacional() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtNacional"));
}

QLineEdit* TelaInvestimento::txtEstrangeiro() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtEstrangeiro"));
}

QCheckBox* TelaInvestimento::caixa(const QString& nome) const
{
    return m_layout.controle<QCheckBox>(nome);
}

GradeLista* TelaInvestimento::dtgInvestimentos() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("dtgInvestimentos"));
}

std::optional<qint64> TelaInvestimento::unidadeEscolhida() const
{
    // No choice is reported as an empty optional and not as a number, so that callers have to
    // handle it before they build a key.
    if (cmbMina()->ListIndex() < 0)
        return std::nullopt;
    return cmbMina()->ItemData(cmbMina()->ListIndex());
}

ChaveUnidade TelaInvestimento::chaveUnidade(qint64 id) const
{
    // Takes the owner from m_proprietario instead of looking it up, so id has to be the unit
    // chosen in cmbMina, whose Click loaded that owner. For mines and complexes the owner stays
    // empty and is not used in the key.
    return {id, m_proprietario};
}

void TelaInvestimento::cmbMina_Click()
{
    // The owner goes with every choice of a unit, by the user or by code.
    if (const std::optional<qint64> unidade = unidadeEscolhida()) {
        // Runs only with a unit chosen; when the choice is lost, m_proprietario keeps its value,
        // and LimpaCampos is what empties it.
        QSqlError erro;
        if (!LeProprietario(m_tabelas, m_chave, *unidade, m_proprietario, &erro))
            MostraErro(erro);
    }
    // Also takes away the error colour that marca may have left on the list.
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
}

// ---- the unit list and showing a unit -----------------------------------------------------------------------

void TelaInvestimento::carregaUnidades(const ConsultaLista& consulta)
{
    // The same combo serves two lists: all units of the report while a stored one is shown, and
    // those without items and projects while a new chapter is entered.
    UCComboBox* minas = cmbMina();
    minas->Clear();
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        MostraErro(minas->erro());
}

int TelaInvestimento::QuantidadeRegistros() const
{
    // Counts the rows of the list below, which are the units with an answered question, not all
    // units of the report.
    return dtgInvestimentos()->totalRegistros();
}

void TelaInvestimento::MontaTela()
{
    Original();
    MontaTelaInvestimento();
    // Comes after MontaTelaInvestimento, which sets m_intLinhasProjetos from the matrix; here the
    // count of stored projects replaces it. The matrix itself is not resized by this call.
    DefinirTamanhoGridProjetos();
}

void TelaInvestimento::MontaTelaInvestimento()
{
    // Each showing leaves two empty project lines more to type into.
    m_intLinhasProjetos = m_xaProjetos->linhas() + 1;
    // m_intLinhasProjetos is a last index, hence the + 1: a matrix of six lines gives index 7 and
    // becomes eight lines.
    m_xaProjetos->redimensiona(m_intLinhasProjetos + 1, kColunasProjetos);
    GradeLista* lista = dtgInvestimentos();
    // With no answered unit in the list the screen turns to entry: emptied fields, the first unit
    // still to be entered and OperacaoForm 1. A shown unit ends with OperacaoForm 0 instead.
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    const qint64 id = lista->campo(m_tabelas.id).toLongLong();
    // All units are loaded, because the shorter list of units still to be entered does not hold
    // one that has items or projects.
    carregaUnidades(ConsultaTodas(m_tabelas, m_chave));
    // Must come before LeInvestimento: the choice runs cmbMina_Click, which loads the owner that
    // chaveUnidade puts into the key. Without it a plant would be searched under the owner of the
    // unit shown before.
    cmbMina()->SelecionarItem(id);
    std::optional<DadosInvestimento> dados;
    QSqlError erro;
    if (!LeInvestimento(m_tabelas, m_chave, chaveUnidade(id), dados, &erro)) {
        MostraErro(erro);
        return;
    }
    if (dados) {
        mostraDados(*dados, true);
        mostraProjetos(dados->projetos);
    }
    // The unit is part of the key of what is shown, so it is locked; otherwise a save could put
    // this unit's data under another one. LimpaCampos, AposNovo and EntraEstadoVazio unlock it.
    cmbMina()->setEnabled(false);
    TdbgProjetosInv()->setLinhaAtual(0);
    TdbgProjetosInv()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

void TelaInvestimento::mostraDados(const DadosInvestimento& dados, bool formataCapital)
{
    // Three cases: "S" or "N" checks its option, Null clears both, and any other code leaves the
    // options as they were.
    if (dados.investimentoAnoBase == QLatin1String("S") || dados.investimentoAnoBase == QLatin1String("N")) {
        (dados.investimentoAnoBase == QLatin1String("S") ? OptSim() : OptNao())->setChecked(true);
        // setChecked emits no clicked, so what follows from the answer is applied by hand.
        aplicaResposta();
    } else if (!dados.investimentoAnoBase) {
        // Both options cleared: an exclusive pair allows it only for a moment.
        OptSim()->setAutoExclusive(false);
        OptNao()->setAutoExclusive(false);
        OptSim()->setChecked(false);
        OptNao()->setChecked(false);
        OptSim()->setAutoExclusive(true);
        OptNao()->setAutoExclusive(true);
    }
    mostraISO(dados.iso9000, caixa(kCaixasISO.at(0)), caixa(kCaixasISO.at(1)));
    mostraISO(dados.iso1400, caixa(kCaixasISO.at(2)), caixa(kCaixasISO.at(3)));
    // The exact stored shares are kept beside the texts, so that capitalLido can give them back
    // undiminished when the user has not changed a field.
    m_capitalNacional = dados.capitalNacional;
    m_capitalEstrangeiro = dados.capitalEstrangeiro;
    txtNacional()->setText(textoPercentual(dados.capitalNacional));
    txtEstrangeiro()->setText(textoPercentual(dados.capitalEstrangeiro));
    // Filling a field by code is no loss of focus, so the formatting done on leaving it is called
    // here. CarregaInvestimentoSelecionado passes false and keeps the texts as textoPercentual
    // wrote them.
    if (formataCapital) {
        capital_LostFocus(txtNacional());
        capital_LostFocus(txtEstrangeiro());
    }
    // Emptied first, because an item without a stored row would otherwise keep the amounts of the
    // unit shown before.
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r) {
        m_xaInvestimentos->setValor(r, cRealizado, QString());
        m_xaInvestimentos->setValor(r, cPrevisto, QString());
    }
    for (const ValorInvestimento& v : dados.valores) {
        // Lines are matched by item number and not by position, since a unit may have fewer stored
        // rows than the grid has lines.
        for (int r = 0; r < m_xaInvestimentos->linhas(); ++r) {
            if (m_xaInvestimentos->valor(r, cId).toLongLong() != v.idInvestimento)
                continue;
            // The cells keep every stored decimal; the columns show the two of the pattern.
            m_xaInvestimentos->setValor(r, cRealizado,
                                        v.realizado ? TextoExato(*v.realizado, kPadraoValor) : QString());
            m_xaInvestimentos->setValor(r, cPrevisto, v.previsto ? TextoExato(*v.previsto, kPadraoValor) : QString());
        }
    }
    // The matrix was written directly, so the grid is bound to it again once at the end; the
    // totals are then recomputed from the new cells.
    GridInvestimento()->reassocia();
    somagrid();
}

void TelaInvestimento::mostraProjetos(const QList<ProjetoInvestimento>& projetos)
{
    // Every stored project is shown, so that a save never drops one that found no line.
    const int linhas = std::max(m_xaProjetos->linhas(), static_cast<int>(projetos.size()) + 1);
    // At least one line stays empty for typing: nine projects in a matrix of six lines make ten
    // lines, while three projects leave the six, three of them empty.
    m_xaProjetos->limpa();
    m_xaProjetos->redimensiona(linhas, kColunasProjetos);
    m_intLinhasProjetos = linhas - 1;
    for (int r = 0; r < projetos.size(); ++r) {
        const ProjetoInvestimento& p = projetos.at(r);
        // The texts stand in the order of the grid's columns, the id in column 0, so the list
        // index serves as column. The id is for showing only: leTela sends 0 and a save numbers
        // the projects anew.
        const QStringList celulas{QString::number(p.idProjeto), p.nome, p.tipo, p.anoInicial, p.anoFinal, p.situacao};
        for (int c = 0; c < celulas.size(); ++c)
            m_xaProjetos->setValor(r, c, celulas.at(c));
    }
    TdbgProjetosInv()->reassocia();
}

void TelaInvestimento::DefinirTamanhoGridProjetos()
{
    QSqlError erro;
    // Sets only the last line index; resizing the matrix is left to the caller. For a plant the
    // count is that of m_proprietario, so the unit should be chosen before this runs.
    if (!LinhasProjetos(m_tabelas, m_chave, m_proprietario, m_intLinhasProjetos, &erro))
        MostraErro(erro);
}

void TelaInvestimento::CarregaInvestimentoSelecionado()
{
    // Kept until the method ends, so that it spans the filling of every field below.
    const auto mostrando = MostraRegistro();
    const std::optional<qint64> unidade = unidadeEscolhida();
    std::optional<DadosInvestimento> dados;
    QSqlError erro;
    // Without a chosen unit nothing is read; dados then stays empty and the branch below empties
    // the screen.
    if (unidade && !LeInvestimento(m_tabelas, m_chave, chaveUnidade(*unidade), dados, &erro)) {
        MostraErro(erro);
        return;
    }
    // A unit with amounts but no answer has nothing to recover: the screen is emptied for it.
    if (!dados || !dados->investimentoAnoBase) {
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    // Anything but "S" is taken as "N" here, so that one of the options is checked; mostraDados on
    // its own would leave both untouched for an unknown code.
    if (*dados->investimentoAnoBase != QLatin1String("S"))
        dados->investimentoAnoBase = QStringLiteral("N");
    mostraDados(*dados, false);
    // Without stored projects the projects grid keeps what it showed, lines being typed included.
    if (!dados->projetos.isEmpty())
        mostraProjetos(dados->projetos);
    cmbMina()->setEnabled(false);
    somagrid();
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void TelaInvestimento::InicioComando(int)
{
    // The tool bar takes no focus: a unit chosen in the list that still holds the focus is left first, so that
    // what belonged to the unit chosen before goes before any command acts.
    if (cmbMina()->cmbBox()->hasFocus())
        cmbMina_LostFocus();
    // Clicking the bar sends the fields no loss of focus. The shares are therefore formatted and
    // the open cell edits confirmed here, so that checks and saving read the finished texts and
    // not the ones from before the edit.
    capital_LostFocus(txtNacional());
    capital_LostFocus(txtEstrangeiro());
    GridInvestimento()->confirmaEdicao();
    TdbgProjetosInv()->confirmaEdicao();
}

void TelaInvestimento::LimpaCampos()
{
    // Emptied before the list is filled: if no unit is left to choose, no Click sets it again and
    // the former unit's owner would stay.
    m_proprietario.clear();
    carregaUnidades(ConsultaNaoCadastradas(m_tabelas, m_chave));
    // The first unit is chosen before the projects are counted: a plant's count is its owner's.
    if (cmbMina()->ListCount() > 0)
        cmbMina()->setListIndex(0);
    cmbMina()->setEnabled(true);
    // Comes after the choice of the first unit, because it counts that unit's projects and records
    // it as the one the values belong to.
    limpaValores();
}

void TelaInvestimento::limpaValores()
{
    // Remembers which unit the emptied screen now belongs to, so that a later change of unit can
    // be told from the same choice.
    m_unidadeDigitada = unidadeEscolhida();
    // The emptied projects grid has two lines more than it had.
    DefinirTamanhoGridProjetos();
    // The count just read decides only when the matrix has no lines yet. Otherwise the present
    // size does: six lines give index 7, and the resize below makes eight.
    if (m_xaProjetos->linhas() > 0)
        m_intLinhasProjetos = m_xaProjetos->linhas() + 1;
    m_xaProjetos->limpa();
    m_xaProjetos->redimensiona(m_intLinhasProjetos + 1, kColunasProjetos);
    // Only the two amounts are emptied; the item number in cId stays, since mostraDados and leTela
    // identify each line by it.
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r) {
        m_xaInvestimentos->setValor(r, cRealizado, QString());
        m_xaInvestimentos->setValor(r, cPrevisto, QString());
    }
    // With every amount emptied the totals are known, so they are written directly without summing
    // the columns.
    GridInvestimento()->setRodape(cRealizado, QStringLiteral("0,00"));
    GridInvestimento()->setRodape(cPrevisto, QStringLiteral("0,00"));
    GridInvestimento()->reassocia();
    TdbgProjetosInv()->reassocia();
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity is
    // lifted while both are cleared and then restored.
    OptSim()->setAutoExclusive(false);
    OptNao()->setAutoExclusive(false);
    OptSim()->setChecked(false);
    OptNao()->setChecked(false);
    OptSim()->setAutoExclusive(true);
    OptNao()->setAutoExclusive(true);
    for (const QString& nome : kCaixasISO)
        caixa(nome)->setChecked(false);
    // The kept shares must go together with the texts: if the former unit's 33,333333 stayed, a
    // newly typed 33,3333 would be saved as that old value by capitalLido.
    m_capitalNacional.reset();
    m_capitalEstrangeiro.reset();
    txtNacional()->clear();
    txtEstrangeiro()->clear();
    GridInvestimento()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    TdbgProjetosInv()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

void TelaInvestimento::AposNovo()
{
    cmbMina()->setEnabled(true);
}

void TelaInvestimento::EntraEstadoVazio()
{
    cmbMina()->setEnabled(true);
}

DadosInvestimento TelaInvestimento::leTela() const
{
    DadosInvestimento d;
    // With neither option checked the answer stays empty and is stored as Null, which keeps the
    // unit out of ConsultaRespondidas.
    if (OptSim()->isChecked())
        d.investimentoAnoBase = QStringLiteral("S");
    else if (OptNao()->isChecked())
        d.investimentoAnoBase = QStringLiteral("N");
    // Without investments in the base year nothing of the base year is stored: neither amounts nor shares.
    const bool anoBase = d.investimentoAnoBase != QLatin1String("N");
    d.iso9000 = codigoISO(caixa(kCaixasISO.at(0)), caixa(kCaixasISO.at(1)));
    d.iso1400 = codigoISO(caixa(kCaixasISO.at(2)), caixa(kCaixasISO.at(3)));
    // An unanswered question still lets shares and realised amounts through; only "N" drops them.
    // Forecasts, certifications and projects are read in either case.
    if (anoBase) {
        d.capitalNacional = capitalLido(txtNacional(), m_capitalNacional);
        d.capitalEstrangeiro = capitalLido(txtEstrangeiro(), m_capitalEstrangeiro);
    }
    // Each line of the grid yields a value, even with both cells empty, so a save writes one row
    // for each item shown.
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r)
        d.valores << ValorInvestimento{m_xaInvestimentos->valor(r, cId).toLongLong(),
                                       anoBase ? LeNumero(m_xaInvestimentos->texto(r, cRealizado)) : std::nullopt,
                                       LeNumero(m_xaInvestimentos->texto(r, cPrevisto))};
    // Empty lines are passed on too: GravaInvestimento leaves out those without a name. The id is
    // 0 because new ones are given during the write.
    for (int r = 0; r < m_xaProjetos->linhas(); ++r)
        d.projetos << ProjetoInvestimento{0,
                                          m_xaProjetos->texto(r, cNome),
                                          m_xaProjetos->texto(r, cTipo),
                                          m_xaProjetos->texto(r, cAnoInicial),
                                          m_xaProjetos->texto(r, cAnoFinal),
                                          m_xaProjetos->texto(r, cSituacao)};
    return d;
}

std::optional<double> TelaInvestimento::capitalLido(const QLineEdit* campo,
                                                    const std::optional<double>& armazenado) const
{
    QString texto = campo->text();
    // A blank field means no share and is stored as Null, not as 0.
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    if (armazenado) {
        QString mostrado = textoPercentual(armazenado);
        // Both sides are formatted alike before they are compared. A stored 33,333333 shown as
        // 33,3333 counts as unchanged and comes back with all its decimals; a typed 33,3334
        // differs and is read from the field instead. Without this, opening and saving a unit
        // would round its shares.
        if (FormataDecimais(texto, 2, 4) == FormataDecimais(mostrado, 2, 4))
            return armazenado;
    }
    return ValorNumerico(campo->text());
}

bool TelaInvestimento::CriticaGravacao()
{
    // The grid is set to a known state first, on its first row and without a marker, and the
    // totals are refreshed before the checks read the cells.
    GridInvestimento()->setLinhaAtual(0);
    GridInvestimento()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    somagrid();
    EntradaCriticaInvestimento e;
    e.unidadeEscolhida = unidadeEscolhida().has_value();
    // houveInvestimento stays empty when neither option is checked, which the checks must be able
    // to tell from a "Não".
    if (OptSim()->isChecked() || OptNao()->isChecked())
        e.houveInvestimento = OptSim()->isChecked();
    e.realizados = textosColuna(cRealizado);
    e.previstos = textosColuna(cPrevisto);
    e.nacional = txtNacional()->text();
    e.estrangeiro = txtEstrangeiro()->text();
    for (int r = 0; r < m_xaProjetos->linhas(); ++r) {
        QStringList linha;
        // The id column is left out, so index 0 of the line is grid column 1. The order from cNome
        // to cSituacao is the one EntradaCriticaInvestimento::projetos expects.
        for (int c = cNome; c <= cSituacao; ++c)
            linha << m_xaProjetos->texto(r, c);
        e.projetos << linha;
    }
    e.anoBase = m_chave.anoBase.toInt();
    e.regras = m_perfil.regras;
    const std::optional<FalhaCritica> falha = CriticaInvestimento(e);
    if (!falha)
        return true;
    // The message comes before the marking, so that for the shares the focus moves to txtNacional
    // after the message box has been shown.
    MsgBox(falha->mensagem, falha->icone, m_perfil.legenda);
    marca(*falha);
    return false;
}

void TelaInvestimento::marca(const FalhaCritica& falha)
{
    // There is no default case: a value added to AlvoCritica needs its own branch, or its failure
    // shows a message and marks nothing.
    switch (falha.alvo) {
    case AlvoCritica::Unidade:
        PintaFundo(cmbMina(), CorErroCampo());
        break;
    case AlvoCritica::Resposta:
        // The frame and its two options are separate widgets and are painted one by one. The casts
        // give the braced list a single element type, without which the loop would not compile.
        for (QWidget* w : {m_layout.controle(m_perfil.nomeMolduraResposta), static_cast<QWidget*>(OptSim()),
                           static_cast<QWidget*>(OptNao())})
            PintaMoldura(w, CorErroCampo());
        break;
    case AlvoCritica::ColunaRealizado:
        GridInvestimento()->setCorFundoColuna(cRealizado, CorErroCampo());
        break;
    case AlvoCritica::ColunaPrevisto:
        GridInvestimento()->setCorFundoColuna(cPrevisto, CorErroCampo());
        break;
    case AlvoCritica::CelulaPrevisto:
        marcaCelula(GridInvestimento(), falha.linha, falha.coluna);
        break;
    case AlvoCritica::Capital:
        // Both fields take the colour because the check concerns the two shares together, but the
        // focus can go to just one of them.
        PintaFundo(txtNacional(), CorErroCampo());
        PintaFundo(txtEstrangeiro(), CorErroCampo());
        txtNacional()->setFocus(Qt::OtherFocusReason);
        txtNacional()->setSelection(0, 3);
        break;
    case AlvoCritica::CelulaProjeto:
        marcaCelula(TdbgProjetosInv(), falha.linha, falha.coluna);
        break;
    }
}

void TelaInvestimento::marcaCelula(GradeMatriz* grade, int linha, int coluna)
{
    Marcas().marcaCelula(grade, linha, coluna);
}

bool TelaInvestimento::gravaInvestimento()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    // No unit means no key to write under; the save ends as failed without touching the database.
    if (!unidade)
        return false;
    QSqlError erro;
    if (!GravaInvestimento(m_tabelas, m_chave, chaveUnidade(*unidade), leTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Set only after a successful write; AposGravar uses it to find the saved unit in the
    // refreshed list.
    m_unidadeGravada = unidade;
    return true;
}

bool TelaInvestimento::IncluirRegistro()
{
    // Adding and changing are the same write, because GravaInvestimento replaces the unit's whole
    // chapter whatever was stored before.
    return gravaInvestimento();
}

bool TelaInvestimento::AlterarRegistro()
{
    return gravaInvestimento();
}

void TelaInvestimento::AposGravar(int)
{
    // Takes the number and empties the member in one step, so that a later call without a new
    // write finds nothing and returns.
    const std::optional<qint64> unidade = std::exchange(m_unidadeGravada, std::nullopt);
    if (!unidade)
        return;
    {
        // The requery and the search both move the list. The flag keeps those moves from reloading
        // the unit that the screen already shows, and the inner block ends it before the combo is
        // locked.
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        if (!dtgInvestimentos()->reconsulta())
            MostraErro(dtgInvestimentos()->ultimoErro());
        // The unit is searched by number because the requery rebuilds the list, where a newly
        // answered unit gets a place of its own in the order of names.
        dtgInvestimentos()->localiza(m_tabelas.id, *unidade);
    }
    cmbMina()->setEnabled(false);
}

QString TelaInvestimento::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir investimento?");
}

bool TelaInvestimento::ExcluirRegistro()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!unidade)
        return false;
    QSqlError erro;
    // The unit itself remains: its row keeps its name and number with the five investment columns
    // Null. It therefore leaves ConsultaRespondidas and is offered again by
    // ConsultaNaoCadastradas.
    if (!ExcluiInvestimento(m_tabelas, m_chave, chaveUnidade(*unidade), &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void TelaInvestimento::RecarregaAposExcluir()
{
    {
        // The moves made here are kept silent, so that the screen is built once, by the explicit
        // call below, instead of for each move.
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        if (!dtgInvestimentos()->reconsulta())
            MostraErro(dtgInvestimentos()->ultimoErro());
        // The deleted unit's row is gone from the list, so the first one left is shown; if none is
        // left, MontaTelaInvestimento turns to the empty entry screen.
        dtgInvestimentos()->moveFirst();
    }
    // Held to the end of the method, so that it covers all the filling done by
    // MontaTelaInvestimento.
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTelaInvestimento();
}

} // namespace zev
