/*
 * Builds and runs the screen on which a report's product is distributed among destinations and,
 * for the mine and the plant, among sectors of use. One class serves the three unit types: a
 * profile chosen by type supplies the texts, widths and rules, and code that touches the sector
 * controls first checks that they exist. The declared list's current row decides what is shown:
 * moving it leads to MontaTela, which locks the unit and product and loads the stored lines. For a
 * new distribution the choice runs from unit to product instead, and a changed pair empties the
 * lines. Two matrices shared with the grids hold those lines, and the totals, the check before
 * saving and the write all read them.
 */
#include "unidades/mercado/TelaDistribuicao.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/mercado/ListasMercado.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <functional>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

// Shared by the share columns of both grids, so that destinations and sectors show their
// percentages alike.
const QString kPadraoPercentual = QStringLiteral("##0.#0");

} // namespace

// Gathers what differs between the three unit types, so that the screen's code seldom has to ask
// the type itself. Each choice goes through DoTipo with its values in the order mine, plant,
// water; a new text or width must keep that order, as nothing but the position tells the values
// apart.
PerfilTelaDistribuicao PerfilTelaDistribuicao::De(UnidadeDistribuicao tipo, const PerfilMercado& mercado)
{
    const bool mina = tipo == UnidadeDistribuicao::Mina;
    const bool agua = tipo == UnidadeDistribuicao::AguaMineral;
    // The texts come as plain char literals with accents, so they are decoded as UTF-8 when the
    // chosen one becomes a QString.
    const auto de = [tipo](const char* daMina, const char* daUsina, const char* daAgua) {
        return QString::fromUtf8(DoTipo(tipo, daMina, daUsina, daAgua));
    };
    const auto em = [tipo](int naMina, int naUsina, int naAgua) { return DoTipo(tipo, naMina, naUsina, naAgua); };
    PerfilTelaDistribuicao p;
    p.tipo = tipo;
    // The profile keeps the address, not a copy: the market profile passed in must still exist
    // when the screen's constructor dereferences it.
    p.mercado = &mercado;
    p.nome = de("frmMinaMercConsumidorDistribuicao", "frmUsinaMercConsumidorDistribuicao",
                "frmAguaMineralMercConsumidorDistribuicao");
    p.legenda = de("Distribuição da Produção e Consumo Setorial - Produtos Brutos",
                   "Distribuição da Produção e Consumo Setorial  - Produtos Beneficiados",
                   "Distribuição da Produção - Água Mineral ou Potável de Mesa");
    // This is a control's name, not a text to show: criaControles creates the unit list under it.
    p.listaUnidade = de("UccmbMina", "UCcmbMina", "UccmbMina");
    p.rotuloUnidade = de("Mina:", "Usina:", "Complexo de Envasamento e/ou Balneário:");
    p.rotuloProduto = de("Minério:", "Produto Beneficiado:", "Produto Comercializado:");
    p.legendaUnidadeLista = de("Mina", "Usina", "Complexo de Envasamento e/ou Balneário");
    p.legendaProdutoLista = de("Minério", "Produto Beneficiado", "Produto Comercializado");
    p.larguraUnidadeLista = em(1500, 1500, 4500);
    p.larguraProdutoLista = em(1500, 1650, 3000);
    p.legendaUFMunicipio =
        de("UF - Município(s) de Destino", "UF - Município de Destino", "UF - Município(s) de Destino");
    p.legendaParticipacao = de("Participação %", "Participação Aproximada (%)", "Participação %");
    p.larguraPais = em(3000, 2100, 3000);
    p.larguraUFMunicipio = em(3600, 3450, 3600);
    p.larguraParticipacao = em(1350, 2250, 1350);
    p.perguntaExclusaoCompradores = QStringLiteral("A Exclusão deste excluirá o(s) registro(s) relacionado(s) em "
                                                   "'Relação dos Principais ") +
                                    de("Cmpradores", "Compradores", "Compradores") +
                                    QStringLiteral("'.Deseja prosseguir?");
    // The plant and the water count a share as typed only once its line is added; Esc there is the plant screen's
    // alone; the plant's and the water's product lists stand in the order of the products' codes; the water declares
    // no sectors, and its country list keeps "Outros" in the order of the names.
    p.participacaoAltera = mina;
    p.escNosCampos = tipo != UnidadeDistribuicao::Usina;
    p.produtosPorCodigo = !mina;
    p.consumoSetorial = !agua;
    p.outrosEntrePaises = agua;
    return p;
}

// The base class takes the name and the caption from the parameter before it is moved into
// m_perfil, since bases are initialised ahead of members. Both matrices exist before the body runs
// because criaGrades hands them to the grids; they start with no rows but with their full number
// of columns.
TelaDistribuicao::TelaDistribuicao(PerfilTelaDistribuicao perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(std::move(perfil)), m_mercado(*m_perfil.mercado),
      m_chave(g.chaveRelatorio()), m_layout(this), m_xaMunicipios(std::make_shared<MatrizGrade>(0, kColunasDestinos)),
      m_xaConsumoSetorial(std::make_shared<MatrizGrade>(0, kColunasSetores))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // These are class names as Qt's meta-object reports them, hence the namespace on the project's
    // own controls. A control of a type missing here is not watched.
    QStringList tipos{QStringLiteral("zev::GradeMatriz"), QStringLiteral("zev::GradeLista"),
                      QStringLiteral("QPushButton"),      QStringLiteral("zev::UCComboBox"),
                      QStringLiteral("QComboBox"),        QStringLiteral("QLineEdit")};
    // The share fields are ValorMonetario controls, so leaving the type out is what keeps a share
    // being typed from counting as a change on the plant and water screens.
    if (m_perfil.participacaoAltera)
        tipos << QStringLiteral("zev::ValorMonetario");
    DefineTiposMonitorados(tipos);
    // The order matters from here on: criaGrades looks up grids that criaControles creates, and
    // PreencherCombo asks the declared list, opened at the end of criaControles, whether it has a
    // current record.
    criaControles();
    criaGrades();
    // The water's window is a pixel wider than designed: its frames reach the designed width's inner edge.
    DefineTamanhoTwips(DoTipo(m_perfil.tipo, 8100, 8100, 7155), DoTipo(m_perfil.tipo, 9375, 9375, 9600));
    PreencherCombo();
    if (m_perfil.consumoSetorial)
        CarregarUsos_treeview();
    // Left for last, when the controls, grids and lists it may touch are ready.
    Carrega();
}

// The body runs before QWidget's destructor deletes the children, which is the last moment to cut
// their signals. Disconnecting with this as receiver also drops the lambdas, as they were
// connected with the screen as their context object.
TelaDistribuicao::~TelaDistribuicao()
{
    // The controls outlive this part of the screen: a grid that ends its pending edit while it is destroyed must
    // not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

// Creates the controls from one table of places, connects them and finally opens the declared
// list. The accessors such as UCcmbPais() have nothing to return until m_layout.cria has run, so
// the connections come after it.
void TelaDistribuicao::criaControles()
{
    // Factories for the entries of type Outro, whose widget class the layout table gives through a
    // function. The parent arrives as an argument because the container is known only when the
    // entry is created.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto valor = [](QWidget* pai) { return new ValorMonetario(pai); };
    const auto arvore = [](QWidget* pai) { return new QTreeWidget(pai); };
    // A control's place (left, top, width, height in twips) on the mine, the plant or the water screen.
    using Lugar = std::array<int, 4>;
    // Picks the place for the current type. For the first frame the mine gets 30, 0, 9210, 660,
    // while the water gets 30, 0, 9450, 810. An empty third place marks a control that the water
    // screen does not create.
    const auto em = [this](Lugar naMina, Lugar naUsina, Lugar naAgua) {
        return DoTipo(m_perfil.tipo, naMina, naUsina, naAgua);
    };
    // An empty container name puts the control on the screen itself, as with the frames; otherwise
    // the left and top are measured inside the named frame, which stands earlier in the table.
    const auto linha = [](const QString& nome, TipoControle tipo, const QString& legenda, Lugar r,
                          const QString& conteiner = QString(), std::function<QWidget*(QWidget*)> fabrica = nullptr) {
        return ItemLayout{nome, tipo, legenda, r[0], r[1], r[2], r[3], 0, conteiner, std::move(fabrica)};
    };
    const QString fi = QStringLiteral("fraIdentificacao");
    const QString fd = QStringLiteral("fraDistribuicao");
    const QString fe = QStringLiteral("fraDistribuicaoEstatistica");
    const QString fs = QStringLiteral("Frame1");
    using T = TipoControle;
    // clang-format off
    QVector<ItemLayout> itens{
        linha(fi, T::Moldura, {}, em({30, 0, 9210, 660}, {30, 0, 9210, 640}, {30, 0, 9450, 810})),
        linha(QStringLiteral("lblMina"), T::Rotulo, m_perfil.rotuloUnidade, em({120, 250, 420, 195}, {120, 240, 510, 195}, {150, 150, 4000, 195}), fi),
        linha(m_perfil.listaUnidade, T::Outro, {}, em({555, 220, 3885, 315}, {675, 210, 3525, 315}, {150, 390, 5085, 315}), fi, combo),
        linha(QStringLiteral("lblMinerio"), T::Rotulo, m_perfil.rotuloProduto, em({4800, 250, 600, 195}, {4410, 240, 1530, 195}, {5400, 150, 3000, 195}), fi),
        linha(QStringLiteral("UCcmbMinerio"), T::Outro, {}, em({5400, 220, 3645, 315}, {5950, 210, 3165, 315}, {5400, 390, 3885, 315}), fi, combo),
        linha(fd, T::Moldura, QStringLiteral("Distribuição da Produção Comercializada/Utilizada"), em({30, 680, 9210, 2550}, {30, 680, 9210, 2640}, {30, 860, 9450, 3255})),
        linha(QStringLiteral("lblPais"), T::Rotulo, QStringLiteral("País:"), em({120, 270, 435, 195}, {120, 270, 435, 195}, {120, 390, 435, 195}), fd),
        linha(QStringLiteral("UCcmbPais"), T::Outro, {}, em({600, 240, 4485, 315}, {600, 240, 4485, 315}, {600, 360, 4485, 315}), fd, combo),
        linha(QStringLiteral("lblUF"), T::Rotulo, QStringLiteral("UF:"), em({120, 600, 435, 195}, {120, 600, 435, 195}, {120, 840, 435, 195}), fd),
        linha(QStringLiteral("UCcmbUF"), T::Outro, {}, em({120, 840, 795, 315}, {120, 840, 795, 315}, {120, 1080, 795, 315}), fd, combo),
        linha(QStringLiteral("lblMunicipio"), T::Rotulo, QStringLiteral("Município(s) de Destino:"), em({1080, 600, 2400, 195}, {1080, 600, 2400, 195}, {1080, 840, 2400, 195}), fd),
        linha(QStringLiteral("UCcmbMunicipio"), T::Outro, {}, em({1080, 840, 4020, 315}, {1080, 840, 4020, 315}, {1080, 1080, 4020, 315}), fd, combo),
        linha(QStringLiteral("lblPercentual"), T::Rotulo, QStringLiteral("Participação:"), em({5520, 600, 1035, 195}, {5520, 600, 1035, 195}, {5520, 840, 1035, 195}), fd),
        linha(QStringLiteral("txtPercentual"), T::Outro, {}, em({5520, 840, 1935, 315}, {5520, 840, 1935, 315}, {5520, 1080, 1935, 315}), fd, valor),
        linha(QStringLiteral("lblSimboloPercentual"), T::Rotulo, QStringLiteral("%"), em({7560, 910, 195, 195}, {7520, 920, 195, 195}, {7560, 1155, 195, 195}), fd),
        linha(QStringLiteral("tdbgMunicipios"), T::GradeMatriz, {}, em({120, 1215, 8505, 1245}, {120, 1215, 8535, 1245}, {120, 1455, 8655, 1680}), fd),
        linha(QStringLiteral("cmdExcluirMunicipio"), T::Botao, {}, em({8685, 1200, 450, 450}, {8685, 1200, 450, 450}, {8835, 1440, 450, 450}), fd),
        linha(QStringLiteral("cmdIncluirMunicipio"), T::Botao, {}, em({8685, 1680, 450, 450}, {8685, 1680, 450, 450}, {8835, 1920, 450, 450}), fd),
        linha(fe, T::Moldura, QStringLiteral("Estatística de Distribuição"), em({30, 3280, 9210, 550}, {30, 3360, 9210, 550}, {30, 4160, 9450, 735})),
        linha(QStringLiteral("lblTotalMercadoInterno"), T::Rotulo, QStringLiteral("Mercado Interno: 0 %"), em({480, 240, 3000, 195}, {480, 240, 3000, 195}, {480, 360, 3000, 195}), fe),
        linha(QStringLiteral("lblTotalMercadoExterno"), T::Rotulo, QStringLiteral("Mercado Externo: 0 %"), em({3840, 240, 3000, 195}, {3720, 240, 3000, 195}, {3840, 360, 3000, 195}), fe),
        linha(QStringLiteral("lblTotalMercado"), T::Rotulo, QStringLiteral("Total: 0 %"), em({7200, 240, 1900, 195}, {7200, 240, 1900, 195}, {7200, 360, 1900, 195}), fe),
    };
    // The sectors of the mine and the plant: the water declares none.
    if (m_perfil.consumoSetorial)
        itens << QVector<ItemLayout>{
            linha(fs, T::Moldura, QStringLiteral("Consumo Setorial"), em({30, 3885, 9210, 1935}, {30, 3950, 9210, 1890}, {})),
            linha(QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Uso(s)/Destinação:"), {120, 270, 1410, 195}, fs),
            linha(QStringLiteral("txtCarregaUso"), T::Texto, {}, {1560, 240, 4390, 315}, fs),
            linha(QStringLiteral("cmdCarregaUso"), T::Botao, QStringLiteral("..."), {5950, 255, 275, 275}, fs),
            linha(QStringLiteral("cmbUsoDestinacao"), T::Outro, {}, {1560, 240, 4695, 315}, fs, combo),
            linha(QStringLiteral("txtPercentualSetorial"), T::Outro, {}, {6720, 240, 1215, 315}, fs, valor),
            linha(QStringLiteral("Label2"), T::Rotulo, QStringLiteral("%"), {8040, 270, 195, 195}, fs),
            linha(QStringLiteral("tdbgConsumoSetorial"), T::GradeMatriz, {}, em({120, 600, 8520, 1245}, {120, 600, 8535, 1245}, {}), fs),
            linha(QStringLiteral("cmdIncluirUso"), T::Botao, {}, {8685, 600, 450, 450}, fs),
            linha(QStringLiteral("cmdExcluirUso"), T::Botao, {}, {8685, 1080, 450, 450}, fs),
            linha(QStringLiteral("treUso"), T::Outro, {}, em({1575, 4440, 5775, 2055}, {1570, 4500, 5775, 2055}, {}), {}, arvore),
        };
    // Added apart because the sector entries, when there are any, come before it. On the water
    // screen the list moves up to 5400, into the room the sectors would take.
    itens << linha(QStringLiteral("TDBGridDistribuicao02"), T::GradeLista, {}, em({30, 6360, 9210, 1245}, {30, 6360, 9210, 1245}, {30, 5400, 9450, 1300}));
    m_layout.cria(itens);
    // clang-format on

    const auto preparaLista = [this](UCComboBox* lista, const QString& item, const QString& texto, bool ordenada) {
        // The events to watch happen in the combo box inside the control, so the filter goes on
        // that inner widget and not on the UCComboBox around it.
        PreparaListaCodigo(*this, lista, item, texto, ordenada);
        lista->cmbBox()->installEventFilter(this);
    };
    preparaLista(listaUnidade(), m_mercado.colunaUnidade, m_mercado.descUnidade, false);
    preparaLista(UCcmbMinerio(), m_mercado.colunaProduto(), m_mercado.descProduto, false);
    preparaLista(UCcmbPais(), QStringLiteral("IdPais"), QStringLiteral("DescPais"), true);
    // A state has no separate code column: its abbreviation is both what is shown and what
    // identifies it.
    preparaLista(UCcmbUF(), {}, QStringLiteral("IdUF"), false);
    preparaLista(UCcmbMunicipio(), QStringLiteral("IdMunicipio"), QStringLiteral("DescMunicipio"), false);
    // These handlers also run when code selects a line, and the screen relies on it: choosing a
    // unit with setListIndex is what fills the product list, and choosing a product is what reads
    // its movement.
    connect(listaUnidade(), &UCComboBox::Click, this, &TelaDistribuicao::unidade_Click);
    connect(UCcmbMinerio(), &UCComboBox::Click, this, &TelaDistribuicao::UCcmbMinerio_Click);
    connect(UCcmbPais(), &UCComboBox::Click, this, &TelaDistribuicao::UCcmbPais_Click);
    connect(UCcmbUF(), &UCComboBox::Click, this, &TelaDistribuicao::UCcmbUF_Click);
    connect(UCcmbMunicipio(), &UCComboBox::Click, this,
            [this] { PintaFundo(UCcmbMunicipio(), CorFundoCampo(UCcmbMunicipio())); });

    preparaParticipacao(txtPercentual());
    // The key arrives by reference, so percentual_KeyPress can change or discard it before the
    // field takes it.
    connect(txtPercentual(), &ValorMonetario::TeclaDigitada, this, [this](int& c) {
        percentual_KeyPress(txtPercentual(), c, QStringLiteral("A Participação Percentual não deve exceder 100%."));
    });
    connect(txtPercentual(), &ValorMonetario::Editado, this,
            [this] { PintaFundo(txtPercentual(), CorFundoCampo(txtPercentual())); });
    // The two destination buttons' names are crossed with what they do; the tool tips tell it.
    preparaBotao(QStringLiteral("cmdExcluirMunicipio"), QStringLiteral("Incluir"), true,
                 &TelaDistribuicao::IncluiMunicipio);
    preparaBotao(QStringLiteral("cmdIncluirMunicipio"), QStringLiteral("Excluir"), false,
                 &TelaDistribuicao::ExcluiMunicipio);
    // The water profile has no sector controls in the layout, so there is nothing to prepare and
    // their accessors must not be used.
    if (m_perfil.consumoSetorial)
        preparaSetores();

    GradeLista* lista = TDBGridDistribuicao02();
    lista->defineColunas({{m_mercado.descUnidade, m_perfil.legendaUnidadeLista, m_perfil.larguraUnidadeLista},
                          {m_mercado.descProduto, m_perfil.legendaProdutoLista, m_perfil.larguraProdutoLista}});
    // The same key columns, in the same order, are read back by parDaLista and matched by
    // AposGravar to find a saved row again.
    lista->defineChave(m_mercado.colunasPar);
    DefineListaRegistros(lista);
    // Shows the row the user moved to. Other motives, and moves made while the list is being
    // opened or read again, are ignored: the code doing that calls MontaTela itself once the list
    // is settled.
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_blnCarregandoDados || !TDBGridDistribuicao02()->temRegistroAtual())
            return;
        // The mode must be set before MontaTela: with OperacaoForm at 0 parEmEdicao takes the pair
        // from this list, so a later save changes the stored distribution instead of composing a
        // new one.
        DefineEstado(EstadoBarra::Navegacao);
        OperacaoForm = 0;
        // The result is kept in a variable so that it lives until MontaTela returns; a bare call
        // would destroy it at once.
        const auto mostrando = MostraRegistro();
        MontaTela();
    });
    // Opening the list makes a row current, which would call MontaTela before criaGrades has
    // defined the grids. The flag holds to the end of this method and then returns to its former
    // value, even on an early exit.
    const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
    if (!lista->abreGrupos(ConsultaDistribuicoesDeclaradasPar(m_mercado, m_chave)))
        MostraErro(lista->ultimoErro());
    posicionaBarra();
}

// Defines the columns of the grids and ties each grid to its matrix. The column order is also the
// matrix's: cParticipacao, cPercentual and the code that reads the lines depend on it, so a column
// moved here must be moved there too.
void TelaDistribuicao::criaGrades()
{
    GradeMatriz* destinos = tdbgMunicipios();
    // One colour for both grids' share columns, the only ones not locked. The hidden columns carry
    // the codes beside the texts, so a line can be saved without looking its names up again.
    const QColor fundo = CorFundoCampo(destinos);
    destinos->defineColunas({
        ColunaGrade(QStringLiteral("País"), m_perfil.larguraPais).trava(),
        ColunaGrade(m_perfil.legendaUFMunicipio, m_perfil.larguraUFMunicipio)
            .trava()
            .comRodape(QStringLiteral("TOTAL")),
        ColunaGrade(m_perfil.legendaParticipacao, m_perfil.larguraParticipacao)
            .direita()
            .formato(kPadraoPercentual)
            .maximo(6)
            .fundo(fundo),
        ColunaGrade(QStringLiteral("IdMunicipio"), 600).oculta().trava().semFoco(),
        ColunaGrade(QStringLiteral("IdPais"), 600).oculta().trava().semFoco(),
    });
    QList<GradeMatriz*> grades{destinos};
    // The accessor gives null on the water screen, and then the destinations' grid is the only one
    // set up below.
    if (GradeMatriz* setores = tdbgConsumoSetorial()) {
        setores->defineColunas({
            ColunaGrade(QStringLiteral("IdUsoDestinacao"), 600).oculta().trava().semFoco(),
            ColunaGrade(QStringLiteral("Uso(s) / Destinação"), 6600).trava().comRodape(QStringLiteral("TOTAL")),
            ColunaGrade(QStringLiteral("%"), 1350).direita().formato(kPadraoPercentual).maximo(6).fundo(fundo),
        });
        grades << setores;
    }
    for (GradeMatriz* grade : std::as_const(grades)) {
        grade->setRodapesVisiveis(true);
        // Grid and screen hold the same matrix through a shared pointer: an edit in a cell is at
        // once what the totals and the save read. A change made to the matrix directly must be
        // followed by reassocia, as in esvaziaLinhas.
        grade->setMatriz(grade == destinos ? m_xaMunicipios : m_xaConsumoSetorial);
        connect(grade, &GradeMatriz::EdicaoCelula, this, [this, grade](int) { SetaTooBox(grade); });
        // The totals follow the stored cell, but without the message about them, which the flag
        // silences for the length of this call.
        connect(grade, &GradeMatriz::AposGravarCelula, this, [this, grade](int) {
            const QScopedValueRollback<bool> silencio(m_blnAvisoTotal, false);
            grade == tdbgMunicipios() ? Calcula_Participacao() : Calcula_Percentual();
        });
        // As in the share field, the key comes by reference and the handler may replace it.
        connect(grade, &GradeMatriz::TeclaDigitada, this, [this, grade](int& c) { grade_TeclaDigitada(grade, c); });
        connect(grade, &GradeMatriz::TeclaSolta, this, [this, grade](int& c, int) { grade_TeclaSolta(grade, c); });
        connect(grade, &GradeMatriz::LostFocus, this, [this, grade] { grade_LostFocus(grade); });
    }
    // Where Esc typed in a field is the screen's, it is so in the lists too: their share cells discard every
    // character but a figure's, Esc among them.
    if (m_perfil.escNosCampos)
        EscDaTela(QList<QWidget*>(grades.cbegin(), grades.cend()));
}

void TelaDistribuicao::posicionaBarra()
{
    // Its place in twips; taller than they give, it grows upwards: its lower edge stays above the list below it.
    PosicionaBarra(DoTipo(m_perfil.tipo, 7485, 7485, 7725), DoTipo(m_perfil.tipo, 5985, 5985, 5040), 1755, 330, true);
}

// The base class lays out the resized window first; the bar is then put back in its place, which
// criaControles set for the first time.
void TelaDistribuicao::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

void TelaDistribuicao::mensagem(const QString& texto, int icone)
{
    // Through the frame: what the screen finds while it is built (a stored total above 100) is told once it shows.
    MostraAviso(texto, icone);
}

// A failed read is told and not returned. Callers go on with whatever the list holds, which is why
// they test ListCount before selecting a line.
void TelaDistribuicao::enche(UCComboBox* lista, const ConsultaLista& consulta)
{
    QSqlError erro;
    if (!EncheLista(lista, consulta, &erro))
        MostraErro(erro);
}

// Only an explicit Yes counts as consent; another answer gives false.
bool TelaDistribuicao::pergunta(const QString& texto, int icone) const
{
    return MsgBox(texto, icone + vbYesNo, m_perfil.legenda) == vbYes;
}

// Gives the values in the order of colunasPar, units first and the product last. MontaTela takes
// the last value as the product's code, and parEmEdicao builds its pair in the same order. Without
// a current row there is no pair, and callers must test for that.
std::optional<ParMercado> TelaDistribuicao::parDaLista() const
{
    const GradeLista* lista = TDBGridDistribuicao02();
    if (!lista->temRegistroAtual())
        return std::nullopt;
    ParMercado par;
    for (const QString& coluna : m_mercado.colunasPar)
        par << lista->campo(coluna);
    return par;
}

// The two codes as the lists show them, used to notice a change of choice. This is not the key for
// storing: the unit's key may have more than one column, which is what m_unidadeEscolhida keeps.
std::optional<TelaDistribuicao::CodigosPar> TelaDistribuicao::codigosEscolhidos() const
{
    const std::optional<qint64> unidade = CodigoEscolhido(listaUnidade());
    const std::optional<qint64> produto = CodigoEscolhido(UCcmbMinerio());
    if (!unidade || !produto)
        return std::nullopt;
    return CodigosPar{*unidade, *produto};
}

// Tells which pair a save writes to. In a new distribution the product is appended to the unit's
// own values: unit 7 and product 31 give (7, 31), and a unit identified by (7, 2) gives (7, 2,
// 31). There is no pair while either one is missing.
std::optional<ParMercado> TelaDistribuicao::parEmEdicao() const
{
    // A stored distribution is the declared list's current pair, whatever the two lists could show of it.
    if (OperacaoForm != 1)
        return parDaLista();
    const std::optional<qint64> produto = CodigoEscolhido(UCcmbMinerio());
    if (!m_unidadeEscolhida || !produto)
        return std::nullopt;
    return *m_unidadeEscolhida + ParMercado{*produto};
}

// ---- units and products -------------------------------------------------------------------------------------

void TelaDistribuicao::PreencherCombo()
{
    // Marks the filling as done by code until the method returns; the variable is not read, its
    // lifetime is what counts.
    const auto preenchendo = PreenchimentoPorCodigo();
    // A declared distribution is shown at once, with its unit locked (MontaTela): the units are listed only for
    // a report without one.
    const bool mostraDeclarada = TDBGridDistribuicao02()->temRegistroAtual();
    if (!mostraDeclarada)
        enche(listaUnidade(), ConsultaUnidadesComMovimento(m_mercado, m_chave));
    enche(UCcmbPais(), ConsultaPaises());
    const QString outros = QStringLiteral("Outros");
    // At -1 the item goes to the end. Otherwise it takes the place of the first name that sorts
    // after it: with "Noruega" at 0 and "Peru" at 1, the loop stops at 1 and "Outros" lands
    // between them. If no name sorts after it, -1 remains and the end is right as well.
    int lugarOutros = -1;
    if (m_perfil.outrosEntrePaises)
        for (int i = 0; i < UCcmbPais()->ListCount() && lugarOutros < 0; ++i)
            if (ComparaPortugues(UCcmbPais()->list(i), outros) > 0)
                lugarOutros = i;
    UCcmbPais()->AddItem(outros, lugarOutros);
    // The code is attached through NewIndex because the line's place depends on the profile and on
    // the names listed.
    UCcmbPais()->setItemData(UCcmbPais()->NewIndex(), kIdPaisOutros);
    UCcmbPais()->SelecionarItem(kIdPaisBrasil);
    enche(UCcmbUF(), ConsultaUFs());
    if (m_perfil.consumoSetorial)
        enche(cmbUsoDestinacao(), ConsultaUsos());
    // The unit is chosen after the other lists are filled: its click can reach esvaziaLinhas,
    // which selects Brazil among the countries and resets the state and use lists.
    if (!mostraDeclarada && listaUnidade()->ListCount() > 0)
        listaUnidade()->setListIndex(0);
}

// Prepares the lists for a new distribution. The products belong to the unit shown before, so they
// go; the click on a unit lists them again. If no unit is left to declare, both lists stay empty.
void TelaDistribuicao::Verifica_Mina_Minerio()
{
    enche(listaUnidade(), ConsultaUnidadesNaoDeclaradas(m_mercado, m_chave));
    UCcmbMinerio()->Clear();
}

// Finds the chosen unit's full key and offers its products. The old products and the old key are
// dropped before the reads, so a unit not found or a failed read leaves neither behind for
// parEmEdicao to use.
void TelaDistribuicao::unidade_Click()
{
    UCComboBox* produtos = UCcmbMinerio();
    produtos->Clear();
    // A stored distribution's product is locked with its unit: its list holds that product alone (MontaTela).
    const std::optional<qint64> codigo = m_blnMostrandoDeclarada ? std::nullopt : CodigoEscolhido(listaUnidade());
    m_unidadeEscolhida.reset();
    QSqlError erro;
    if (codigo && !UnidadePar(m_mercado, m_chave, *codigo, m_unidadeEscolhida, &erro))
        MostraErro(erro);
    // Without a key no product can be read, and the product list stays empty.
    if (m_unidadeEscolhida) {
        // With no stored distribution the screen composes a new one, whatever mode it passes through on the way
        // (its opening, the delete of the last one): it offers what New offers.
        const bool novo = OperacaoForm == 1 || !TDBGridDistribuicao02()->temRegistroAtual();
        QList<ProdutoMovimento> lista;
        if (!ProdutosMovimentoPar(m_mercado, m_chave, *m_unidadeEscolhida, novo, lista, &erro))
            MostraErro(erro);
        // The products arrive in another order, so they are sorted here: codes 12, 3 and 7 are
        // offered as 3, 7 and 12. The stable sort keeps lines with equal codes in the order they
        // were read.
        if (m_perfil.produtosPorCodigo)
            std::stable_sort(lista.begin(), lista.end(), [](const ProdutoMovimento& a, const ProdutoMovimento& b) {
                return a.idProduto < b.idProduto;
            });
        for (const ProdutoMovimento& p : std::as_const(lista)) {
            produtos->AddItem(p.descProduto);
            produtos->setItemData(produtos->NewIndex(), p.idProduto);
        }
        // Selecting the product runs UCcmbMinerio_Click before this method goes on, so the
        // movement of the new pair has been read by the time of the calls below.
        if (produtos->ListCount() > 0)
            produtos->setListIndex(0);
    }
    // Takes away the error colour that CriticaGravacao may have left on the list.
    PintaFundo(listaUnidade(), CorFundoCampo(listaUnidade()));
    // Usually the product's click has already done this and the call finds the pair unchanged. It
    // is needed when the unit offers no product: no click happened, yet the previous pair's lines
    // must go.
    acompanhaEscolha();
    Verfica_Consumo();
}

// Reads how the chosen product was moved, which decides what may still be declared for it. The
// stored pair being shown by MontaTela is left out by the flag.
void TelaDistribuicao::UCcmbMinerio_Click()
{
    PintaFundo(UCcmbMinerio(), CorFundoCampo(UCcmbMinerio()));
    // Cleared before the early exits, so that the previous product's status cannot remain with the
    // new choice.
    m_strStatusMovimento.clear();
    const std::optional<qint64> produto = CodigoEscolhido(UCcmbMinerio());
    acompanhaEscolha();
    // A stored product has its sectors: none of its movement is still to declare.
    if (!m_unidadeEscolhida || !produto || m_blnMostrandoDeclarada)
        return;
    QStringList tipos;
    QSqlError erro;
    if (!TiposMovimentoPar(m_mercado, m_chave, *m_unidadeEscolhida + ParMercado{*produto}, tipos, &erro))
        MostraErro(erro);
    // A declared product, or one without movement, leaves the destination entry as it is.
    if (tipos.isEmpty())
        return;
    // A status is kept only when it is unambiguous: one movement type becomes the status, while
    // two or more leave it empty.
    if (tipos.size() == 1)
        m_strStatusMovimento = tipos.first();
    Verfica_Consumo();
}

// Remembers which pair the typed lines belong to. Choosing the pair (4, 12) again keeps them;
// going to (4, 15), or to no product at all, empties them, so that lines typed for one product are
// not stored under another.
void TelaDistribuicao::acompanhaEscolha()
{
    const std::optional<CodigosPar> par = codigosEscolhidos();
    if (par == m_parDasLinhas)
        return;
    m_parDasLinhas = par;
    esvaziaLinhas();
}

// Returns the entry fields, both matrices, the footers and the statistics to the state of a pair
// without lines. The chosen unit and product are left alone.
void TelaDistribuicao::esvaziaLinhas()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    UCcmbPais()->SelecionarItem(kIdPaisBrasil);
    UCcmbUF()->setListIndex(-1);
    UCcmbMunicipio()->Clear();
    txtPercentual()->setText(QString());
    // Emptying is followed by a resize to zero rows that sets the number of columns again, since
    // lines added later are written by column.
    m_xaMunicipios->limpa();
    m_xaMunicipios->redimensiona(0, kColunasDestinos);
    m_xaConsumoSetorial->limpa();
    m_xaConsumoSetorial->redimensiona(0, kColunasSetores);
    // The matrix was changed behind the grid's back; without this the grid would go on showing the
    // old lines.
    tdbgMunicipios()->reassocia();
    tdbgMunicipios()->setRodape(cParticipacao, QString());
    // The sector matrix exists for the water too and was emptied above, but the controls here do
    // not.
    if (m_perfil.consumoSetorial) {
        txtPercentualSetorial()->setText(QString());
        cmbUsoDestinacao()->setListIndex(-1);
        txtCarregaUso()->clear();
        tdbgConsumoSetorial()->reassocia();
        tdbgConsumoSetorial()->setRodape(cPercentual, QString());
    }
    // Comes last, so that the market totals are worked out from the emptied lines.
    CalculoEstatistico();
}

int TelaDistribuicao::QuantidadeRegistros() const
{
    // Whether there are declared products: the list counts its groups as it reaches them.
    return TDBGridDistribuicao02()->registrosContados();
}

// Shows the declared list's current pair, or an empty new distribution when there is none. Moving
// in the list, saving and deleting end here, and the caller has to settle the list's current row
// first.
void TelaDistribuicao::MontaTela()
{
    GradeLista* lista = TDBGridDistribuicao02();
    if (!lista->temRegistroAtual()) {
        DefineEstado(EstadoBarra::Vazio);
        // Set before LimpaCampos, whose selections run unidade_Click, and that reads the mode to
        // decide which products to offer.
        OperacaoForm = 1;
        LimpaCampos();
        return;
    }
    // Also unlocks both lists, so it must come before they are locked again further down.
    LimpaCampos();
    // The unit is locked while a stored distribution is shown: the list holds that unit alone, whatever number of
    // units the report has; New lists the units still to declare, and a list left empty lists them all again.
    listaUnidade()->Clear();
    const ParMercado par = *parDaLista();
    {
        // While the flag is up the unit's click neither reads products nor sets
        // m_unidadeEscolhida, and the product's click does not look for movement. The unit goes
        // first because its click clears the product list.
        const QScopedValueRollback<bool> declarada(m_blnMostrandoDeclarada, true);
        SelecionaOuAcrescenta(listaUnidade(), lista->campo(m_mercado.colunaUnidade).toLongLong(),
                              lista->campo(m_mercado.descUnidade).toString());
        SelecionaOuAcrescenta(UCcmbMinerio(), par.constLast().toLongLong(),
                              lista->campo(m_mercado.descProduto).toString());
    }
    listaUnidade()->setEnabled(false);
    UCcmbMinerio()->setEnabled(false);
    // The lines are read after both selections: a change of pair empties the matrices, and lines
    // loaded earlier would be lost.
    DistribuicaoProduto dados;
    QSqlError erro;
    if (!LeDistribuicaoPar(m_mercado, m_chave, par, dados, &erro))
        MostraErro(erro);
    // Asked only when the product has sectors to declare and no stored destination; in the other
    // cases it stays false and the query is not made. The && chain does this, reaching the error
    // message only if the query itself fails.
    bool pedidos = false;
    if (m_perfil.consumoSetorial && dados.destinos.isEmpty() &&
        !DestinosPedidosPar(m_mercado, m_chave, par, pedidos, &erro))
        MostraErro(erro);
    CarregaMunicipios(dados.destinos, pedidos);
    if (m_perfil.consumoSetorial)
        CarregaConsumoSetorial(dados.setores);
}

// Brings the fields back to the first unit and product with no lines. Selecting the unit may
// refill the product list, so the products are counted after it.
void TelaDistribuicao::LimpaCampos()
{
    blnAlteraCampo = false;
    listaUnidade()->setEnabled(true);
    UCcmbMinerio()->setEnabled(true);
    if (listaUnidade()->ListCount() > 0)
        listaUnidade()->setListIndex(0);
    if (UCcmbMinerio()->ListCount() > 0)
        UCcmbMinerio()->setListIndex(0);
    // Called outright because acompanhaEscolha does nothing when the pair is the same as before,
    // and the lines typed for it would stay.
    esvaziaLinhas();
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void TelaDistribuicao::InicioComando(int)
{
    // The lists' pending edits are taken and their totals brought up to date, without the total's message.
    const QScopedValueRollback<bool> silencio(m_blnAvisoTotal, false);
    // The cell still being edited is stored before the sum; otherwise its new figure would be
    // missing from the total and from what is saved.
    tdbgMunicipios()->confirmaEdicao();
    Calcula_Participacao();
    if (m_perfil.consumoSetorial) {
        // The tree of uses may still be open over the screen when a command starts.
        treUso()->hide();
        tdbgConsumoSetorial()->confirmaEdicao();
        Calcula_Percentual();
    }
}

// Offers the units still to declare and picks the first, whose click lists its products. With none
// left nothing is selected, and CriticaGravacao finds no unit chosen.
void TelaDistribuicao::AposNovo()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    Verifica_Mina_Minerio();
    if (listaUnidade()->ListCount() > 0)
        listaUnidade()->setListIndex(0);
}

// Copies the screen's state into a plain structure, lets CriticaDistribuicao judge it and shows
// where the failure is. The result is true when saving may go on.
bool TelaDistribuicao::CriticaGravacao()
{
    EntradaCriticaDistribuicao e;
    // A new distribution's unit counts as chosen while it is stored (a plant with its owner).
    e.minaEscolhida = OperacaoForm == 1 ? m_unidadeEscolhida.has_value() : parDaLista().has_value();
    e.minerioEscolhido = CodigoEscolhido(UCcmbMinerio()).has_value();
    e.destinosHabilitados = m_destinosHabilitados;
    e.setoresPedidos = m_perfil.consumoSetorial;
    // The shares are taken from the matrices, not from the grids, which is why InicioComando
    // stores the pending edits beforehand.
    e.destinos = Participacoes(*m_xaMunicipios, cParticipacao);
    e.setores = Participacoes(*m_xaConsumoSetorial, cPercentual);
    const std::optional<FalhaDistribuicao> falha = CriticaDistribuicao(e);
    if (!falha)
        return true;
    mensagem(falha->mensagem, falha->icone);
    // The lists are marked with the error colour, removed by their next click; the grids receive
    // the focus so that the figures can be corrected there.
    switch (falha->alvo) {
    case AlvoDistribuicao::Mina:
        PintaFundo(listaUnidade(), CorErroCampo());
        break;
    case AlvoDistribuicao::Minerio:
        PintaFundo(UCcmbMinerio(), CorErroCampo());
        break;
    case AlvoDistribuicao::Destinos:
        tdbgMunicipios()->setFocus(Qt::OtherFocusReason);
        break;
    // This target belongs to screens with sectors: there is no such grid on the water screen,
    // where setoresPedidos is false.
    case AlvoDistribuicao::Setores:
        tdbgConsumoSetorial()->setFocus(Qt::OtherFocusReason);
        break;
    }
    return false;
}

// Writes the pair together with its destinations and sectors in one call. A failure is registered
// and answered with false; nothing is then left for AposGravar.
bool TelaDistribuicao::IncluirRegistro()
{
    const std::optional<ParMercado> par = parEmEdicao();
    if (!par)
        return false;
    QSqlError erro;
    if (!GravaDistribuicaoPar(m_mercado, m_chave, *par, DestinosDaMatriz(*m_xaMunicipios), m_destinosHabilitados,
                              SetoresDaMatriz(*m_xaConsumoSetorial), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Kept because the list has to be read again after the save, and its current row need not be
    // the saved pair, as with a new distribution.
    m_parGravado = par;
    return true;
}

// A change is written like a new record; the difference lies in parEmEdicao, which takes the pair
// from the declared list when OperacaoForm is not 1.
bool TelaDistribuicao::AlterarRegistro()
{
    return IncluirRegistro();
}

void TelaDistribuicao::AposGravar(int)
{
    // Takes the pair and clears the member in one step, so that one save is not answered twice.
    const std::optional<ParMercado> par = std::exchange(m_parGravado, std::nullopt);
    if (!par)
        return;
    {
        // Reading the list again moves its current row. The flag keeps that from showing a record,
        // and the inner block ends it before the single MontaTela below.
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        // Joins each key column with its value by position: columns unit and product with the pair
        // (7, 31) become unit = 7 and product = 31. Both sequences must therefore have the same
        // order and length.
        ChaveLinha chave;
        for (qsizetype i = 0; i < m_mercado.colunasPar.size(); ++i)
            chave << qMakePair(m_mercado.colunasPar.at(i), par->at(i));
        ReconsultaLista(TDBGridDistribuicao02(), chave, *this);
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

QString TelaDistribuicao::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir registro?");
}

// Adds a second question when buyers depend on the distribution; without buyers the deletion goes
// on unasked here.
bool TelaDistribuicao::ConfirmaExclusao()
{
    const std::optional<ParMercado> par = parDaLista();
    if (!par)
        return false;
    bool existem = false;
    QSqlError erro;
    // If the buyers cannot be read the answer is no: deleting would otherwise take buyers the user
    // was not told about.
    if (!ExistemCompradoresPar(m_mercado, m_chave, *par, DependenciaComprador::Comprador, 0, existem, &erro)) {
        MostraErro(erro);
        return false;
    }
    // The buyers go with the distribution (ExcluirRegistro); the question only lets the user keep both.
    return !existem || pergunta(m_perfil.perguntaExclusaoCompradores, vbExclamation);
}

// Works on the declared list's current pair, the same one ConfirmaExclusao examined, so the row
// must not move between the two.
bool TelaDistribuicao::ExcluirRegistro()
{
    const std::optional<ParMercado> par = parDaLista();
    if (!par)
        return false;
    QSqlError erro;
    if (!ExcluiDistribuicaoPar(m_mercado, m_chave, *par, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

// Reads the list again after a deletion and shows the row that is now current, or prepares a first
// distribution when none remains.
void TelaDistribuicao::RecarregaAposExcluir()
{
    GradeLista* lista = TDBGridDistribuicao02();
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        if (!lista->reconsulta())
            MostraErro(lista->ultimoErro());
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    if (!lista->temRegistroAtual()) {
        // MontaTela had left just the deleted distribution's unit in the list, so the units are
        // read again before LimpaCampos selects the first.
        enche(listaUnidade(), ConsultaUnidadesComMovimento(m_mercado, m_chave));
        LimpaCampos();
        listaUnidade()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A remaining row is a stored distribution, so the mode is set before it is shown and a later
    // save goes to that row's pair.
    OperacaoForm = 0;
    MontaTela();
}

void TelaDistribuicao::TeclaEsc()
{
    // Where Esc is the screen's alone, one typed in a field (the key passed on by the field) does nothing.
    if (!m_perfil.escNosCampos && TeclaNumCampo())
        return;
    TelaCapitulo::TeclaEsc();
}

} // namespace zev
