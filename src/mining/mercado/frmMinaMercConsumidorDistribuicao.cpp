#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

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

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kLegenda = QStringLiteral("Distribuição da Produção e Consumo Setorial - Produtos Brutos");
const QString kPadraoPercentual = QStringLiteral("##0.#0");
const QString kPerguntaCompradores =
    QStringLiteral("A Exclusão deste excluirá o(s) registro(s) relacionado(s) em 'Relação dos Principais "
                   "Compradores'.Deseja prosseguir?");
const QString kPerguntaLinha = QStringLiteral("Você deseja realmente excluir o registro?");

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7485;
constexpr int kBarraTop = 5985;
constexpr int kLarguraBarra = 1755;
constexpr int kAlturaBarra = 330;

// The use tree: the root's key, and the length above which a key is a use's (groups stay within it).
const QString kRaizUsos = QStringLiteral("C1.0");
constexpr int kTamanhoChaveGrupo = 7;
constexpr int kPapelChave = Qt::UserRole;
constexpr int kPapelUso = Qt::UserRole + 1;

// The designed places of the share entry: beside the state and municipality for Brazil, in the country's
// row for any other country.
struct Posicao {
    int left;
    int top;
};
constexpr Posicao kRotuloBrasil{5520, 600};
constexpr Posicao kCampoBrasil{5520, 840};
constexpr Posicao kSimboloBrasil{7560, 910};
constexpr Posicao kRotuloExterior{5400, 280};
constexpr Posicao kCampoExterior{6450, 240};
constexpr Posicao kSimboloExterior{8400, 280};

const QStringList kControlesDestino = {QStringLiteral("tdbgMunicipios"),
                                       QStringLiteral("cmdExcluirMunicipio"),
                                       QStringLiteral("cmdIncluirMunicipio"),
                                       QStringLiteral("UCcmbUF"),
                                       QStringLiteral("UCcmbPais"),
                                       QStringLiteral("UCcmbMunicipio"),
                                       QStringLiteral("txtPercentual"),
                                       QStringLiteral("lblMunicipio"),
                                       QStringLiteral("lblPais"),
                                       QStringLiteral("lblSimboloPercentual"),
                                       QStringLiteral("lblUF"),
                                       QStringLiteral("lblPercentual"),
                                       QStringLiteral("fraDistribuicao")};

QIcon figura(bool mais)
{
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setPen(Qt::NoPen);
    p.setBrush(mais ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00));
    p.drawRect(QRectF(2, 6.5, 12, 3));
    if (mais)
        p.drawRect(QRectF(6.5, 2, 3, 12));
    return QIcon(imagem);
}

void colocaEm(QWidget* controle, Posicao posicao)
{
    controle->move(px(posicao.left), px(posicao.top));
}

} // namespace

frmMinaMercConsumidorDistribuicao::frmMinaMercConsumidorDistribuicao(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmMinaMercConsumidorDistribuicao"), kLegenda, parent), m_chave(g.chaveRelatorio()),
      m_layout(this), m_xaMunicipios(std::make_shared<MatrizGrade>(0, kColunasDestinos)),
      m_xaConsumoSetorial(std::make_shared<MatrizGrade>(0, kColunasSetores))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz"), QStringLiteral("zev::GradeLista"),
                            QStringLiteral("QPushButton"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QComboBox"), QStringLiteral("QLineEdit"),
                            QStringLiteral("zev::ValorMonetario")});
    criaControles();
    criaGrades();
    DefineTamanhoTwips(8100, 9375);
    PreencherCombo();
    CarregarUsos_treeview();
    Carrega();
}

frmMinaMercConsumidorDistribuicao::~frmMinaMercConsumidorDistribuicao()
{
    // The controls outlive this part of the screen: a grid that ends its pending edit while it is destroyed must
    // not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void frmMinaMercConsumidorDistribuicao::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto valor = [](QWidget* pai) { return new ValorMonetario(pai); };
    const auto arvore = [](QWidget* pai) { return new QTreeWidget(pai); };
    const QString fi = QStringLiteral("fraIdentificacao");
    const QString fd = QStringLiteral("fraDistribuicao");
    const QString fe = QStringLiteral("fraDistribuicaoEstatistica");
    const QString fs = QStringLiteral("Frame1");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {fi, T::Moldura, {}, 30, 0, 9210, 660},
        {QStringLiteral("lblMina"), T::Rotulo, QStringLiteral("Mina:"), 120, 250, 420, 195, 0, fi},
        {QStringLiteral("UccmbMina"), T::Outro, {}, 555, 220, 3885, 315, 0, fi, combo},
        {QStringLiteral("lblMinerio"), T::Rotulo, QStringLiteral("Minério:"), 4800, 250, 600, 195, 0, fi},
        {QStringLiteral("UCcmbMinerio"), T::Outro, {}, 5400, 220, 3645, 315, 0, fi, combo},
        {fd, T::Moldura, QStringLiteral("Distribuição da Produção Comercializada/Utilizada"), 30, 680, 9210, 2550},
        {QStringLiteral("lblPais"), T::Rotulo, QStringLiteral("País:"), 120, 270, 435, 195, 0, fd},
        {QStringLiteral("UCcmbPais"), T::Outro, {}, 600, 240, 4485, 315, 0, fd, combo},
        {QStringLiteral("lblUF"), T::Rotulo, QStringLiteral("UF:"), 120, 600, 435, 195, 0, fd},
        {QStringLiteral("UCcmbUF"), T::Outro, {}, 120, 840, 795, 315, 0, fd, combo},
        {QStringLiteral("lblMunicipio"), T::Rotulo, QStringLiteral("Município(s) de Destino:"), 1080, 600, 2400, 195, 0, fd},
        {QStringLiteral("UCcmbMunicipio"), T::Outro, {}, 1080, 840, 4020, 315, 0, fd, combo},
        {QStringLiteral("lblPercentual"), T::Rotulo, QStringLiteral("Participação:"), 5520, 600, 1035, 195, 0, fd},
        {QStringLiteral("txtPercentual"), T::Outro, {}, 5520, 840, 1935, 315, 0, fd, valor},
        {QStringLiteral("lblSimboloPercentual"), T::Rotulo, QStringLiteral("%"), 7560, 910, 195, 195, 0, fd},
        {QStringLiteral("tdbgMunicipios"), T::GradeMatriz, {}, 120, 1215, 8505, 1245, 0, fd},
        {QStringLiteral("cmdExcluirMunicipio"), T::Botao, {}, 8685, 1200, 450, 450, 0, fd},
        {QStringLiteral("cmdIncluirMunicipio"), T::Botao, {}, 8685, 1680, 450, 450, 0, fd},
        {fe, T::Moldura, QStringLiteral("Estatística de Distribuição"), 30, 3280, 9210, 550},
        {QStringLiteral("lblTotalMercadoInterno"), T::Rotulo, QStringLiteral("Mercado Interno: 0 %"), 480, 240, 3000, 195, 0, fe},
        {QStringLiteral("lblTotalMercadoExterno"), T::Rotulo, QStringLiteral("Mercado Externo: 0 %"), 3840, 240, 3000, 195, 0, fe},
        {QStringLiteral("lblTotalMercado"), T::Rotulo, QStringLiteral("Total: 0 %"), 7200, 240, 1900, 195, 0, fe},
        {fs, T::Moldura, QStringLiteral("Consumo Setorial"), 30, 3885, 9210, 1935},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Uso(s)/Destinação:"), 120, 270, 1410, 195, 0, fs},
        {QStringLiteral("txtCarregaUso"), T::Texto, {}, 1560, 240, 4390, 315, 0, fs},
        {QStringLiteral("cmdCarregaUso"), T::Botao, QStringLiteral("..."), 5950, 255, 275, 275, 0, fs},
        {QStringLiteral("cmbUsoDestinacao"), T::Outro, {}, 1560, 240, 4695, 315, 0, fs, combo},
        {QStringLiteral("txtPercentualSetorial"), T::Outro, {}, 6720, 240, 1215, 315, 0, fs, valor},
        {QStringLiteral("Label2"), T::Rotulo, QStringLiteral("%"), 8040, 270, 195, 195, 0, fs},
        {QStringLiteral("tdbgConsumoSetorial"), T::GradeMatriz, {}, 120, 600, 8520, 1245, 0, fs},
        {QStringLiteral("cmdIncluirUso"), T::Botao, {}, 8685, 600, 450, 450, 0, fs},
        {QStringLiteral("cmdExcluirUso"), T::Botao, {}, 8685, 1080, 450, 450, 0, fs},
        {QStringLiteral("treUso"), T::Outro, {}, 1575, 4440, 5775, 2055, 0, {}, arvore},
        {QStringLiteral("TDBGridDistribuicao02"), T::GradeLista, {}, 30, 6360, 9210, 1245},
    });
    // clang-format on

    const auto preparaLista = [this](UCComboBox* lista, const QString& item, const QString& texto, bool ordenada) {
        lista->setConexao(Conexao());
        lista->setCampoItem(item);
        lista->setCampoTexto(texto);
        lista->setSorted(ordenada);
        PintaFundo(lista, CorFundoCampo(lista));
        MonitoraCampo(lista);
        lista->cmbBox()->installEventFilter(this);
    };
    preparaLista(UccmbMina(), QStringLiteral("IdMina"), QStringLiteral("DescMina"), false);
    preparaLista(UCcmbMinerio(), QStringLiteral("IdMinerio"), QStringLiteral("DescMinerio"), false);
    preparaLista(UCcmbPais(), QStringLiteral("IdPais"), QStringLiteral("DescPais"), true);
    preparaLista(UCcmbUF(), {}, QStringLiteral("IdUF"), false);
    preparaLista(UCcmbMunicipio(), QStringLiteral("IdMunicipio"), QStringLiteral("DescMunicipio"), false);
    preparaLista(cmbUsoDestinacao(), QStringLiteral("IdUsoDestinacao"), QStringLiteral("DescUsoDestinacao"), false);
    // The use is chosen in the tree; the list beneath the use field only holds the choice.
    cmbUsoDestinacao()->setVisible(false);
    connect(UccmbMina(), &UCComboBox::Click, this, &frmMinaMercConsumidorDistribuicao::UccmbMina_Click);
    connect(UCcmbMinerio(), &UCComboBox::Click, this, &frmMinaMercConsumidorDistribuicao::UCcmbMinerio_Click);
    connect(UCcmbPais(), &UCComboBox::Click, this, &frmMinaMercConsumidorDistribuicao::UCcmbPais_Click);
    connect(UCcmbUF(), &UCComboBox::Click, this, &frmMinaMercConsumidorDistribuicao::UCcmbUF_Click);
    connect(UCcmbMunicipio(), &UCComboBox::Click, this,
            [this] { PintaFundo(UCcmbMunicipio(), CorFundoCampo(UCcmbMunicipio())); });

    for (ValorMonetario* campo : {txtPercentual(), txtPercentualSetorial()}) {
        // Whole numbers: the typing check refuses the comma, and a box with decimals would place one itself.
        campo->setNumDecimais(0);
        campo->setTamanhoMax(5);
        PintaFundo(campo, CorFundoCampo(campo));
        MonitoraCampo(campo);
    }
    connect(txtPercentual(), &ValorMonetario::TeclaDigitada, this, [this](int& c) {
        percentual_KeyPress(txtPercentual(), c, QStringLiteral("A Participação Percentual não deve exceder 100%."));
    });
    connect(txtPercentualSetorial(), &ValorMonetario::TeclaDigitada, this, [this](int& c) {
        percentual_KeyPress(txtPercentualSetorial(), c, QStringLiteral("O Percentual não deve exceder 100%."));
    });
    connect(txtPercentual(), &ValorMonetario::Editado, this,
            [this] { PintaFundo(txtPercentual(), CorFundoCampo(txtPercentual())); });

    txtCarregaUso()->setReadOnly(true);
    PintaFundo(txtCarregaUso(), CorFundoCampo(txtCarregaUso()));
    txtCarregaUso()->installEventFilter(this);

    const auto botao = [this](const char* nome, const char* dica, bool mais,
                              void (frmMinaMercConsumidorDistribuicao::*acao)()) {
        QPushButton* b = botaoTela(QLatin1String(nome));
        b->setIcon(figura(mais));
        b->setToolTip(QString::fromUtf8(dica));
        b->setAutoDefault(false);
        MonitoraCampo(b);
        connect(b, &QPushButton::clicked, this, acao);
    };
    // The two destination buttons' names are crossed with what they do; the tool tips tell it.
    botao("cmdExcluirMunicipio", "Incluir", true, &frmMinaMercConsumidorDistribuicao::IncluiMunicipio);
    botao("cmdIncluirMunicipio", "Excluir", false, &frmMinaMercConsumidorDistribuicao::ExcluiMunicipio);
    botao("cmdIncluirUso", "Incluir Uso/Destinação", true, &frmMinaMercConsumidorDistribuicao::IncluiUso);
    botao("cmdExcluirUso", "Excluir Uso/Destinação", false, &frmMinaMercConsumidorDistribuicao::ExcluiUso);
    QPushButton* carrega = botaoTela(QStringLiteral("cmdCarregaUso"));
    carrega->setAutoDefault(false);
    carrega->setToolTip(QStringLiteral("Selecionar Uso/Destinação"));
    connect(carrega, &QPushButton::clicked, this, &frmMinaMercConsumidorDistribuicao::cmdCarregaUso_Click);

    QTreeWidget* arvoreUsos = treUso();
    arvoreUsos->setHeaderHidden(true);
    arvoreUsos->setColumnCount(1);
    arvoreUsos->setFocusPolicy(Qt::ClickFocus);
    arvoreUsos->installEventFilter(this);
    arvoreUsos->hide();
    connect(arvoreUsos, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) { treUso_NodeClick(no); });

    GradeLista* lista = TDBGridDistribuicao02();
    lista->defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 1500},
                          {QStringLiteral("DescMinerio"), QStringLiteral("Minério"), 1500}});
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_blnCarregandoDados || !TDBGridDistribuicao02()->temRegistroAtual())
            return;
        DefineEstado(EstadoBarra::Navegacao);
        OperacaoForm = 0;
        const auto mostrando = MostraRegistro();
        MontaTela();
    });
    const ConsultaLista consulta = ConsultaDistribuicoesDeclaradas(m_chave);
    const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
    if (!lista->abre(consulta.sql, consulta.valores))
        mostraErro(lista->ultimoErro());
    posicionaBarra();
}

void frmMinaMercConsumidorDistribuicao::criaGrades()
{
    GradeMatriz* destinos = tdbgMunicipios();
    const QColor fundo = CorFundoCampo(destinos);
    destinos->defineColunas({
        ColunaGrade(QStringLiteral("País"), 3000).trava(),
        ColunaGrade(QStringLiteral("UF - Município(s) de Destino"), 3600).trava().comRodape(QStringLiteral("TOTAL")),
        ColunaGrade(QStringLiteral("Participação %"), 1350).direita().formato(kPadraoPercentual).maximo(6).fundo(fundo),
        ColunaGrade(QStringLiteral("IdMunicipio"), 600).oculta().trava().semFoco(),
        ColunaGrade(QStringLiteral("IdPais"), 600).oculta().trava().semFoco(),
    });
    GradeMatriz* setores = tdbgConsumoSetorial();
    setores->defineColunas({
        ColunaGrade(QStringLiteral("IdUsoDestinacao"), 600).oculta().trava().semFoco(),
        ColunaGrade(QStringLiteral("Uso(s) / Destinação"), 6600).trava().comRodape(QStringLiteral("TOTAL")),
        ColunaGrade(QStringLiteral("%"), 1350).direita().formato(kPadraoPercentual).maximo(6).fundo(fundo),
    });
    for (GradeMatriz* grade : {destinos, setores}) {
        grade->setRodapesVisiveis(true);
        grade->setMatriz(grade == destinos ? m_xaMunicipios : m_xaConsumoSetorial);
        connect(grade, &GradeMatriz::EdicaoCelula, this, [this, grade](int) { SetaTooBox(grade); });
        connect(grade, &GradeMatriz::AposGravarCelula, this, [this, grade](int) {
            const QScopedValueRollback<bool> silencio(m_blnAvisoTotal, false);
            grade == tdbgMunicipios() ? Calcula_Participacao() : Calcula_Percentual();
        });
        connect(grade, &GradeMatriz::TeclaDigitada, this, [this, grade](int& c) { grade_TeclaDigitada(grade, c); });
        connect(grade, &GradeMatriz::TeclaSolta, this, [this, grade](int& c, int) { grade_TeclaSolta(grade, c); });
        connect(grade, &GradeMatriz::LostFocus, this, [this, grade] { grade_LostFocus(grade); });
    }
}

void frmMinaMercConsumidorDistribuicao::posicionaBarra()
{
    // Taller than the twips give, it grows upwards: its lower edge stays above the list below it.
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra, true);
}

void frmMinaMercConsumidorDistribuicao::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// ---- controls ----------------------------------------------------------------------------------------------

UCComboBox* frmMinaMercConsumidorDistribuicao::UccmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UccmbMina"));
}

UCComboBox* frmMinaMercConsumidorDistribuicao::UCcmbMinerio() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbMinerio"));
}

UCComboBox* frmMinaMercConsumidorDistribuicao::UCcmbPais() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbPais"));
}

UCComboBox* frmMinaMercConsumidorDistribuicao::UCcmbUF() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbUF"));
}

UCComboBox* frmMinaMercConsumidorDistribuicao::UCcmbMunicipio() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbMunicipio"));
}

UCComboBox* frmMinaMercConsumidorDistribuicao::cmbUsoDestinacao() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbUsoDestinacao"));
}

ValorMonetario* frmMinaMercConsumidorDistribuicao::txtPercentual() const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("txtPercentual"));
}

ValorMonetario* frmMinaMercConsumidorDistribuicao::txtPercentualSetorial() const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("txtPercentualSetorial"));
}

QLineEdit* frmMinaMercConsumidorDistribuicao::txtCarregaUso() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtCarregaUso"));
}

QPushButton* frmMinaMercConsumidorDistribuicao::botaoTela(const QString& nome) const
{
    return m_layout.controle<QPushButton>(nome);
}

QLabel* frmMinaMercConsumidorDistribuicao::rotulo(const QString& nome) const
{
    return m_layout.controle<QLabel>(nome);
}

GradeMatriz* frmMinaMercConsumidorDistribuicao::tdbgMunicipios() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgMunicipios"));
}

GradeMatriz* frmMinaMercConsumidorDistribuicao::tdbgConsumoSetorial() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgConsumoSetorial"));
}

QTreeWidget* frmMinaMercConsumidorDistribuicao::treUso() const
{
    return m_layout.controle<QTreeWidget>(QStringLiteral("treUso"));
}

GradeLista* frmMinaMercConsumidorDistribuicao::TDBGridDistribuicao02() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TDBGridDistribuicao02"));
}

void frmMinaMercConsumidorDistribuicao::mostraErro(const QSqlError& erro) const
{
    MsgBox(TextoErro(erro), vbCritical, kLegenda);
}

void frmMinaMercConsumidorDistribuicao::mensagem(const QString& texto, int icone) const
{
    MsgBox(texto, icone, kLegenda);
}

bool frmMinaMercConsumidorDistribuicao::pergunta(const QString& texto, int icone) const
{
    return MsgBox(texto, icone + vbYesNo, kLegenda) == vbYes;
}

std::optional<qint64> frmMinaMercConsumidorDistribuicao::codigoEscolhido(const UCComboBox* lista) const
{
    if (lista->ListIndex() < 0)
        return std::nullopt;
    return lista->ItemData(lista->ListIndex());
}

std::optional<frmMinaMercConsumidorDistribuicao::ParMinerio> frmMinaMercConsumidorDistribuicao::parDaLista() const
{
    const GradeLista* lista = TDBGridDistribuicao02();
    if (!lista->temRegistroAtual())
        return std::nullopt;
    return ParMinerio{lista->campo(QStringLiteral("IdMina")).toLongLong(),
                      lista->campo(QStringLiteral("IdMinerio")).toLongLong()};
}

std::optional<frmMinaMercConsumidorDistribuicao::ParMinerio> frmMinaMercConsumidorDistribuicao::parEmEdicao() const
{
    // A stored distribution is the declared list's current pair, whatever the two lists could show of it.
    if (OperacaoForm != 1)
        return parDaLista();
    const std::optional<qint64> mina = codigoEscolhido(UccmbMina());
    const std::optional<qint64> minerio = codigoEscolhido(UCcmbMinerio());
    if (!mina || !minerio)
        return std::nullopt;
    return ParMinerio{*mina, *minerio};
}

// ---- mines and ores -----------------------------------------------------------------------------------------

void frmMinaMercConsumidorDistribuicao::PreencherCombo()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    const auto enche = [this](UCComboBox* lista, const ConsultaLista& consulta) {
        lista->Clear();
        lista->setQuery(consulta.sql, consulta.valores);
        if (!lista->preencheCombo())
            mostraErro(lista->erro());
    };
    enche(UccmbMina(), ConsultaMinasComMovimento(m_chave));
    enche(UCcmbPais(), ConsultaPaises());
    UCcmbPais()->AddItem(QStringLiteral("Outros"));
    UCcmbPais()->setItemData(UCcmbPais()->NewIndex(), kIdPaisOutros);
    UCcmbPais()->SelecionarItem(kIdPaisBrasil);
    enche(UCcmbUF(), ConsultaUFs());
    enche(cmbUsoDestinacao(), ConsultaUsos());
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
}

void frmMinaMercConsumidorDistribuicao::Verifica_Mina_Minerio()
{
    const ConsultaLista consulta = ConsultaMinasNaoDeclaradas(m_chave);
    UccmbMina()->Clear();
    UccmbMina()->setQuery(consulta.sql, consulta.valores);
    if (!UccmbMina()->preencheCombo())
        mostraErro(UccmbMina()->erro());
    UCcmbMinerio()->Clear();
}

void frmMinaMercConsumidorDistribuicao::UccmbMina_Click()
{
    UCComboBox* minerios = UCcmbMinerio();
    minerios->Clear();
    if (const std::optional<qint64> mina = codigoEscolhido(UccmbMina())) {
        QList<MinerioMovimento> lista;
        QSqlError erro;
        if (!MineriosMovimento(m_chave, *mina, OperacaoForm == 1, lista, &erro))
            mostraErro(erro);
        for (const MinerioMovimento& m : std::as_const(lista)) {
            minerios->AddItem(m.descMinerio);
            minerios->setItemData(minerios->NewIndex(), m.idMinerio);
        }
        if (minerios->ListCount() > 0)
            minerios->setListIndex(0);
    }
    PintaFundo(UccmbMina(), CorFundoCampo(UccmbMina()));
    acompanhaEscolha();
    Verfica_Consumo();
}

void frmMinaMercConsumidorDistribuicao::UCcmbMinerio_Click()
{
    PintaFundo(UCcmbMinerio(), CorFundoCampo(UCcmbMinerio()));
    m_strStatusMovimento.clear();
    const std::optional<qint64> mina = codigoEscolhido(UccmbMina());
    const std::optional<qint64> minerio = codigoEscolhido(UCcmbMinerio());
    acompanhaEscolha();
    if (!mina || !minerio)
        return;
    QStringList tipos;
    QSqlError erro;
    if (!TiposMovimento(m_chave, *mina, *minerio, tipos, &erro))
        mostraErro(erro);
    // A declared ore, or one without movement, leaves the destination entry as it is.
    if (tipos.isEmpty())
        return;
    if (tipos.size() == 1)
        m_strStatusMovimento = tipos.first();
    Verfica_Consumo();
}

void frmMinaMercConsumidorDistribuicao::acompanhaEscolha()
{
    const std::optional<qint64> mina = codigoEscolhido(UccmbMina());
    const std::optional<qint64> minerio = codigoEscolhido(UCcmbMinerio());
    const std::optional<ParMinerio> par =
        mina && minerio ? std::optional<ParMinerio>(ParMinerio{*mina, *minerio}) : std::nullopt;
    if (par == m_parDasLinhas)
        return;
    m_parDasLinhas = par;
    esvaziaLinhas();
}

void frmMinaMercConsumidorDistribuicao::esvaziaLinhas()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    UCcmbPais()->SelecionarItem(kIdPaisBrasil);
    UCcmbUF()->setListIndex(-1);
    UCcmbMunicipio()->Clear();
    txtPercentual()->setText(QString());
    txtPercentualSetorial()->setText(QString());
    cmbUsoDestinacao()->setListIndex(-1);
    txtCarregaUso()->clear();
    m_xaMunicipios->limpa();
    m_xaMunicipios->redimensiona(0, kColunasDestinos);
    m_xaConsumoSetorial->limpa();
    m_xaConsumoSetorial->redimensiona(0, kColunasSetores);
    tdbgConsumoSetorial()->reassocia();
    tdbgMunicipios()->reassocia();
    tdbgMunicipios()->setRodape(cParticipacao, QString());
    tdbgConsumoSetorial()->setRodape(cPercentual, QString());
    CalculoEstatistico();
}

void frmMinaMercConsumidorDistribuicao::selecionaOuAcrescenta(UCComboBox* lista, qint64 codigo, const QString& texto)
{
    // A declared pair whose movement was changed afterwards may be missing from the list: it is shown all the
    // same, so that the screen never shows one pair's lines under another pair's name.
    if (lista->SelecionarItem(codigo) < 0 || codigoEscolhido(lista) != codigo) {
        lista->AddItem(texto);
        lista->setItemData(lista->NewIndex(), codigo);
        lista->setListIndex(lista->NewIndex());
    }
}

int frmMinaMercConsumidorDistribuicao::QuantidadeRegistros() const
{
    return TDBGridDistribuicao02()->totalRegistros();
}

void frmMinaMercConsumidorDistribuicao::MontaTela()
{
    GradeLista* lista = TDBGridDistribuicao02();
    if (!lista->temRegistroAtual()) {
        DefineEstado(EstadoBarra::Vazio);
        OperacaoForm = 1;
        LimpaCampos();
        return;
    }
    LimpaCampos();
    {
        const ConsultaLista consulta = ConsultaMinasComMovimento(m_chave);
        UccmbMina()->Clear();
        UccmbMina()->setQuery(consulta.sql, consulta.valores);
        if (!UccmbMina()->preencheCombo())
            mostraErro(UccmbMina()->erro());
    }
    const ParMinerio par = *parDaLista();
    selecionaOuAcrescenta(UccmbMina(), par.first, lista->campo(QStringLiteral("DescMina")).toString());
    selecionaOuAcrescenta(UCcmbMinerio(), par.second, lista->campo(QStringLiteral("DescMinerio")).toString());
    UccmbMina()->setEnabled(false);
    UCcmbMinerio()->setEnabled(false);
    DistribuicaoMinerio dados;
    QSqlError erro;
    if (!LeDistribuicao(m_chave, par.first, par.second, dados, &erro))
        mostraErro(erro);
    CarregaMunicipios(dados.destinos);
    CarregaConsumoSetorial(dados.setores);
}

void frmMinaMercConsumidorDistribuicao::LimpaCampos()
{
    blnAlteraCampo = false;
    UccmbMina()->setEnabled(true);
    UCcmbMinerio()->setEnabled(true);
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
    if (UCcmbMinerio()->ListCount() > 0)
        UCcmbMinerio()->setListIndex(0);
    esvaziaLinhas();
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void frmMinaMercConsumidorDistribuicao::InicioComando(int)
{
    treUso()->hide();
    // The lists' pending edits are taken and their totals brought up to date, without the total's message.
    const QScopedValueRollback<bool> silencio(m_blnAvisoTotal, false);
    tdbgMunicipios()->confirmaEdicao();
    tdbgConsumoSetorial()->confirmaEdicao();
    Calcula_Participacao();
    Calcula_Percentual();
}

void frmMinaMercConsumidorDistribuicao::AposNovo()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    Verifica_Mina_Minerio();
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
}

bool frmMinaMercConsumidorDistribuicao::CriticaGravacao()
{
    EntradaCriticaDistribuicao e;
    e.minaEscolhida = codigoEscolhido(UccmbMina()).has_value();
    e.minerioEscolhido = codigoEscolhido(UCcmbMinerio()).has_value();
    e.destinosHabilitados = m_destinosHabilitados;
    e.destinos = participacoes(m_xaMunicipios, cParticipacao);
    e.setores = participacoes(m_xaConsumoSetorial, cPercentual);
    const std::optional<FalhaDistribuicao> falha = CriticaDistribuicao(e);
    if (!falha)
        return true;
    mensagem(falha->mensagem, falha->icone);
    switch (falha->alvo) {
    case AlvoDistribuicao::Mina:
        PintaFundo(UccmbMina(), CorErroCampo());
        break;
    case AlvoDistribuicao::Minerio:
        PintaFundo(UCcmbMinerio(), CorErroCampo());
        break;
    case AlvoDistribuicao::Destinos:
        tdbgMunicipios()->setFocus(Qt::OtherFocusReason);
        break;
    case AlvoDistribuicao::Setores:
        tdbgConsumoSetorial()->setFocus(Qt::OtherFocusReason);
        break;
    }
    return false;
}

bool frmMinaMercConsumidorDistribuicao::IncluirRegistro()
{
    const std::optional<ParMinerio> par = parEmEdicao();
    if (!par)
        return false;
    QList<DestinoDistribuicao> destinos;
    for (int r = 0; r < m_xaMunicipios->linhas(); ++r) {
        DestinoDistribuicao d;
        d.idPais = m_xaMunicipios->valor(r, cIdPais).toLongLong();
        d.idUF = m_xaMunicipios->texto(r, cUFMunicipio).left(2);
        const QString municipio = m_xaMunicipios->texto(r, cIdMunicipio);
        if (!municipio.isEmpty())
            d.idMunicipio = municipio.toLongLong();
        d.participacao = ValorParticipacao(m_xaMunicipios->valor(r, cParticipacao));
        destinos << d;
    }
    QList<SetorDistribuicao> setores;
    for (int r = 0; r < m_xaConsumoSetorial->linhas(); ++r)
        setores << SetorDistribuicao{m_xaConsumoSetorial->valor(r, cIdUso).toLongLong(),
                                     ValorParticipacao(m_xaConsumoSetorial->valor(r, cPercentual)),
                                     {},
                                     {}};
    QSqlError erro;
    if (!GravaDistribuicao(m_chave, par->first, par->second, destinos, m_destinosHabilitados, setores, &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_parGravado = par;
    return true;
}

bool frmMinaMercConsumidorDistribuicao::AlterarRegistro()
{
    return IncluirRegistro();
}

void frmMinaMercConsumidorDistribuicao::AposGravar(int)
{
    const std::optional<ParMinerio> par = std::exchange(m_parGravado, std::nullopt);
    if (!par)
        return;
    GradeLista* lista = TDBGridDistribuicao02();
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        if (!lista->reconsulta())
            mostraErro(lista->ultimoErro());
        for (int r = 0; r < lista->totalRegistros(); ++r) {
            if (lista->campo(r, QStringLiteral("IdMina")).toLongLong() == par->first &&
                lista->campo(r, QStringLiteral("IdMinerio")).toLongLong() == par->second) {
                lista->moveTo(r);
                break;
            }
        }
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

QString frmMinaMercConsumidorDistribuicao::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir registro?");
}

bool frmMinaMercConsumidorDistribuicao::ConfirmaExclusao()
{
    const std::optional<ParMinerio> par = parDaLista();
    if (!par)
        return false;
    bool existem = false;
    QSqlError erro;
    if (!ExistemCompradores(m_chave, par->first, par->second, DependenciaComprador::Comprador, 0, existem, &erro)) {
        mostraErro(erro);
        return false;
    }
    // The buyers go with the distribution (ExcluirRegistro); the question only lets the user keep both.
    return !existem ||
           pergunta(QStringLiteral("A Exclusão deste excluirá o(s) registro(s) relacionado(s) em 'Relação dos "
                                   "Principais Cmpradores'.Deseja prosseguir?"),
                    vbExclamation);
}

bool frmMinaMercConsumidorDistribuicao::ExcluirRegistro()
{
    const std::optional<ParMinerio> par = parDaLista();
    if (!par)
        return false;
    QSqlError erro;
    if (!ExcluiDistribuicao(m_chave, par->first, par->second, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmMinaMercConsumidorDistribuicao::RecarregaAposExcluir()
{
    GradeLista* lista = TDBGridDistribuicao02();
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        if (!lista->reconsulta())
            mostraErro(lista->ultimoErro());
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        UccmbMina()->setFocus(Qt::OtherFocusReason);
        return;
    }
    OperacaoForm = 0;
    MontaTela();
}

// ---- destinations -------------------------------------------------------------------------------------------

void frmMinaMercConsumidorDistribuicao::UCcmbPais_Click()
{
    PintaFundo(UCcmbPais(), CorFundoCampo(UCcmbPais()));
    const bool brasil = UCcmbPais()->Text() == kTextoBrasil;
    for (const char* nome : {"lblUF", "UCcmbUF", "lblMunicipio", "UCcmbMunicipio"})
        m_layout.controle(QLatin1String(nome))->setVisible(brasil);
    UCcmbUF()->setListIndex(-1);
    UCcmbMunicipio()->setListIndex(-1);
    colocaEm(rotulo(QStringLiteral("lblPercentual")), brasil ? kRotuloBrasil : kRotuloExterior);
    colocaEm(txtPercentual(), brasil ? kCampoBrasil : kCampoExterior);
    colocaEm(rotulo(QStringLiteral("lblSimboloPercentual")), brasil ? kSimboloBrasil : kSimboloExterior);
}

void frmMinaMercConsumidorDistribuicao::UCcmbUF_Click()
{
    PintaFundo(UCcmbUF(), CorFundoCampo(UCcmbUF()));
    if (UCcmbUF()->ListIndex() < 0)
        return;
    const auto preenchendo = PreenchimentoPorCodigo();
    const ConsultaLista consulta = ConsultaMunicipiosUF(UCcmbUF()->Text());
    UCcmbMunicipio()->Clear();
    UCcmbMunicipio()->setQuery(consulta.sql, consulta.valores);
    if (!UCcmbMunicipio()->preencheCombo())
        mostraErro(UCcmbMunicipio()->erro());
}

void frmMinaMercConsumidorDistribuicao::IncluiMunicipio()
{
    QList<LinhaDestinoTela> linhas;
    for (int r = 0; r < m_xaMunicipios->linhas(); ++r)
        linhas << LinhaDestinoTela{m_xaMunicipios->texto(r, cPais), m_xaMunicipios->texto(r, cUFMunicipio),
                                   m_xaMunicipios->valor(r, cParticipacao)};
    const NovoDestino novo{UCcmbPais()->Text(), UCcmbUF()->Text(), UCcmbMunicipio()->Text(), txtPercentual()->Text()};
    if (const std::optional<RecusaLinha> recusa = CriticaInclusaoDestino(linhas, novo)) {
        mensagem(recusa->mensagem, vbInformation);
        tdbgMunicipios()->atualiza();
        if (recusa->foco == FocoRecusa::UF)
            UCcmbUF()->setFocus(Qt::OtherFocusReason);
        else if (recusa->foco == FocoRecusa::Municipio)
            UCcmbMunicipio()->setFocus(Qt::OtherFocusReason);
        else if (recusa->foco == FocoRecusa::Participacao)
            txtPercentual()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool brasil = novo.pais == kTextoBrasil;
    const int r = m_xaMunicipios->linhas();
    m_xaMunicipios->redimensiona(r + 1, kColunasDestinos);
    m_xaMunicipios->setValor(r, cPais, novo.pais);
    m_xaMunicipios->setValor(r, cUFMunicipio, brasil ? novo.uf + QStringLiteral(" - ") + novo.municipio : QString());
    m_xaMunicipios->setValor(r, cParticipacao, novo.participacao);
    m_xaMunicipios->setValor(r, cIdMunicipio,
                             brasil ? QVariant(UCcmbMunicipio()->ItemData(UCcmbMunicipio()->ListIndex()))
                                    : QVariant(QString()));
    m_xaMunicipios->setValor(r, cIdPais, UCcmbPais()->ItemData(UCcmbPais()->ListIndex()));
    tdbgMunicipios()->reassocia();
    tdbgMunicipios()->primeiraLinha();
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        if (brasil) {
            UCcmbUF()->setListIndex(-1);
            UCcmbMunicipio()->setListIndex(-1);
        }
        txtPercentual()->setText(QString());
    }
    Calcula_Participacao();
    CalculoEstatistico();
}

bool frmMinaMercConsumidorDistribuicao::removeCompradoresSeConfirmar(DependenciaComprador tipo, qint64 id)
{
    const std::optional<ParMinerio> par = parEmEdicao();
    if (!par)
        return true;
    bool existem = false;
    QSqlError erro;
    if (!ExistemCompradores(m_chave, par->first, par->second, tipo, id, existem, &erro)) {
        mostraErro(erro);
        return false;
    }
    if (!existem)
        return true;
    if (!pergunta(kPerguntaCompradores, vbExclamation))
        return false;
    // Final at once, whatever the screen does next: the question says so.
    if (!ExcluiCompradoresMinerio(m_chave, par->first, par->second, &erro)) {
        mostraErro(erro);
        return false;
    }
    return true;
}

void frmMinaMercConsumidorDistribuicao::ExcluiMunicipio()
{
    GradeMatriz* grade = tdbgMunicipios();
    const int linha = grade->linhaAtual();
    if (linha < 0 || linha >= m_xaMunicipios->linhas() || !pergunta(kPerguntaLinha, vbQuestion))
        return;
    const qint64 pais = m_xaMunicipios->valor(linha, cIdPais).toLongLong();
    const bool brasil = pais == kIdPaisBrasil;
    if (!removeCompradoresSeConfirmar(brasil ? DependenciaComprador::Municipio : DependenciaComprador::Pais,
                                      brasil ? m_xaMunicipios->valor(linha, cIdMunicipio).toLongLong() : pais))
        return;
    m_xaMunicipios->removeLinha(linha);
    grade->reassocia();
    grade->primeiraLinha();
    Calcula_Participacao();
    CalculoEstatistico();
}

void frmMinaMercConsumidorDistribuicao::CarregaMunicipios(const QList<DestinoDistribuicao>& destinos)
{
    m_xaMunicipios->limpa();
    m_xaMunicipios->redimensiona(static_cast<int>(destinos.size()), kColunasDestinos);
    for (int r = 0; r < destinos.size(); ++r) {
        const DestinoDistribuicao& d = destinos.at(r);
        m_xaMunicipios->setValor(r, cPais, d.descPais);
        m_xaMunicipios->setValor(r, cUFMunicipio,
                                 d.idUF == kUFExterior ? QString() : d.idUF + QStringLiteral(" - ") + d.descMunicipio);
        m_xaMunicipios->setValor(r, cParticipacao, d.participacao.value_or(0));
        m_xaMunicipios->setValor(r, cIdMunicipio, d.idMunicipio ? QVariant(*d.idMunicipio) : QVariant());
        m_xaMunicipios->setValor(r, cIdPais, d.idPais);
    }
    tdbgMunicipios()->reassocia();
    habilitaDestinos(!destinos.isEmpty());
    if (!destinos.isEmpty())
        UCcmbPais()->SelecionarItem(kIdPaisBrasil);
    Calcula_Participacao();
    CalculoEstatistico();
}

void frmMinaMercConsumidorDistribuicao::habilitaDestinos(bool habilitar)
{
    m_destinosHabilitados = habilitar;
    for (const QString& nome : kControlesDestino)
        m_layout.controle(nome)->setEnabled(habilitar);
}

void frmMinaMercConsumidorDistribuicao::Verfica_Consumo()
{
    const bool consumo = m_strStatusMovimento == kMovimentoConsumo;
    habilitaDestinos(!consumo);
    if (!consumo && UCcmbPais()->ListCount() > 0)
        UCcmbPais()->SelecionarItem(kIdPaisBrasil);
}

// ---- sectors and the use tree ---------------------------------------------------------------------------

void frmMinaMercConsumidorDistribuicao::CarregarUsos_treeview()
{
    QTreeWidget* arvore = treUso();
    if (arvore->topLevelItemCount() == 0) {
        QList<UsoCatalogo> usos;
        QSqlError erro;
        if (!UsosPorGrupo(usos, &erro))
            mostraErro(erro);
        auto* raiz = new QTreeWidgetItem(arvore, {QStringLiteral("Selecione o uso/destinação:")});
        raiz->setData(0, kPapelChave, kRaizUsos);
        QTreeWidgetItem* grupo = nullptr;
        int grupos = 0;
        int usosGrupo = 0;
        for (const UsoCatalogo& u : std::as_const(usos)) {
            if (grupo == nullptr || grupo->text(0) != u.grupo) {
                ++grupos;
                usosGrupo = 1;
                grupo = new QTreeWidgetItem(raiz, {u.grupo});
                grupo->setData(0, kPapelChave, QStringLiteral("C1.%1.1").arg(grupos));
            }
            ++usosGrupo;
            auto* no = new QTreeWidgetItem(grupo, {QStringLiteral("%1 - %2").arg(u.idUso).arg(u.descUso)});
            no->setData(0, kPapelChave, grupo->data(0, kPapelChave).toString() + QStringLiteral(".%1").arg(usosGrupo));
            no->setData(0, kPapelUso, u.idUso);
        }
    }
    // Every showing opens with the root expanded and the groups closed.
    QTreeWidgetItem* raiz = arvore->topLevelItem(0);
    raiz->setExpanded(true);
    for (int i = 0; i < raiz->childCount(); ++i)
        raiz->child(i)->setExpanded(false);
    arvore->hide();
}

void frmMinaMercConsumidorDistribuicao::cmdCarregaUso_Click()
{
    QTreeWidget* arvore = treUso();
    if (arvore->isVisible()) {
        arvore->hide();
        return;
    }
    CarregarUsos_treeview();
    arvore->show();
    arvore->raise();
}

void frmMinaMercConsumidorDistribuicao::treUso_NodeClick(QTreeWidgetItem* no)
{
    if (no->data(0, kPapelChave).toString().size() <= kTamanhoChaveGrupo)
        return;
    const QString texto = no->text(0);
    const QString uso = texto.mid(texto.indexOf(QLatin1Char('-')) + 2);
    txtCarregaUso()->setText(no->parent()->text(0) + QStringLiteral(" - ") + uso);
    // By its id: two groups may hold uses of the same name.
    cmbUsoDestinacao()->SelecionarItem(no->data(0, kPapelUso).toLongLong());
    treUso()->hide();
}

void frmMinaMercConsumidorDistribuicao::IncluiUso()
{
    QList<LinhaSetorTela> linhas;
    for (int r = 0; r < m_xaConsumoSetorial->linhas(); ++r)
        linhas << LinhaSetorTela{m_xaConsumoSetorial->texto(r, cUso), m_xaConsumoSetorial->valor(r, cPercentual)};
    const std::optional<qint64> uso = codigoEscolhido(cmbUsoDestinacao());
    const QString participacao = txtPercentualSetorial()->Text();
    if (const std::optional<RecusaLinha> recusa =
            CriticaInclusaoUso(linhas, uso.has_value(), txtCarregaUso()->text(), participacao)) {
        mensagem(recusa->mensagem, vbInformation);
        tdbgConsumoSetorial()->atualiza();
        if (recusa->foco == FocoRecusa::Uso)
            botaoTela(QStringLiteral("cmdCarregaUso"))->setFocus(Qt::OtherFocusReason);
        else if (recusa->foco == FocoRecusa::Participacao)
            txtPercentualSetorial()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int r = m_xaConsumoSetorial->linhas();
    m_xaConsumoSetorial->redimensiona(r + 1, kColunasSetores);
    m_xaConsumoSetorial->setValor(r, cIdUso, *uso);
    m_xaConsumoSetorial->setValor(r, cUso, txtCarregaUso()->text());
    m_xaConsumoSetorial->setValor(r, cPercentual, participacao);
    tdbgConsumoSetorial()->reassocia();
    tdbgConsumoSetorial()->primeiraLinha();
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        cmbUsoDestinacao()->setListIndex(-1);
        txtPercentualSetorial()->setText(QString());
        txtCarregaUso()->clear();
    }
    Calcula_Percentual();
}

void frmMinaMercConsumidorDistribuicao::ExcluiUso()
{
    GradeMatriz* grade = tdbgConsumoSetorial();
    const int linha = grade->linhaAtual();
    if (linha < 0 || linha >= m_xaConsumoSetorial->linhas() || !pergunta(kPerguntaLinha, vbQuestion))
        return;
    if (!removeCompradoresSeConfirmar(DependenciaComprador::Uso,
                                      m_xaConsumoSetorial->valor(linha, cIdUso).toLongLong()))
        return;
    m_xaConsumoSetorial->removeLinha(linha);
    grade->reassocia();
    grade->primeiraLinha();
    Calcula_Percentual();
}

void frmMinaMercConsumidorDistribuicao::CarregaConsumoSetorial(const QList<SetorDistribuicao>& setores)
{
    m_xaConsumoSetorial->limpa();
    m_xaConsumoSetorial->redimensiona(static_cast<int>(setores.size()), kColunasSetores);
    for (int r = 0; r < setores.size(); ++r) {
        const SetorDistribuicao& s = setores.at(r);
        m_xaConsumoSetorial->setValor(r, cIdUso, s.idUso);
        m_xaConsumoSetorial->setValor(r, cUso, s.grupo + QStringLiteral(" - ") + s.descUso);
        m_xaConsumoSetorial->setValor(r, cPercentual, s.percentual);
    }
    tdbgConsumoSetorial()->reassocia();
    Calcula_Percentual();
}

// ---- shares and totals --------------------------------------------------------------------------------------

QList<QVariant> frmMinaMercConsumidorDistribuicao::participacoes(const PonteiroMatriz& matriz, int coluna) const
{
    QList<QVariant> celulas;
    for (int r = 0; r < matriz->linhas(); ++r)
        celulas << matriz->valor(r, coluna);
    return celulas;
}

bool frmMinaMercConsumidorDistribuicao::Calcula_Participacao()
{
    const QList<QVariant> celulas = participacoes(m_xaMunicipios, cParticipacao);
    tdbgMunicipios()->setRodape(cParticipacao, RodapeParticipacoes(celulas));
    if (!ExcedeCem(SomaParticipacoes(celulas)))
        return true;
    if (m_blnAvisoTotal)
        mensagem(QStringLiteral("O percentual total não poderá exceder 100%."), vbInformation);
    tdbgMunicipios()->atualiza();
    return false;
}

bool frmMinaMercConsumidorDistribuicao::Calcula_Percentual()
{
    const QList<QVariant> celulas = participacoes(m_xaConsumoSetorial, cPercentual);
    tdbgConsumoSetorial()->setRodape(cPercentual, RodapeParticipacoes(celulas));
    if (!ExcedeCem(SomaParticipacoes(celulas)))
        return true;
    if (m_blnAvisoTotal)
        mensagem(QStringLiteral("O percentual não poderá exceder 100%."), vbInformation);
    tdbgConsumoSetorial()->atualiza();
    return false;
}

void frmMinaMercConsumidorDistribuicao::CalculoEstatistico()
{
    QList<ParticipacaoPais> linhas;
    for (int r = 0; r < m_xaMunicipios->linhas(); ++r)
        linhas << ParticipacaoPais{m_xaMunicipios->texto(r, cPais), m_xaMunicipios->valor(r, cParticipacao)};
    const EstatisticaMercado e = CalculaEstatistica(linhas);
    rotulo(QStringLiteral("lblTotalMercadoInterno"))
        ->setText(QStringLiteral("Mercado Interno: %1 %").arg(TextoEstatistica(e.interno)));
    rotulo(QStringLiteral("lblTotalMercadoExterno"))
        ->setText(QStringLiteral("Mercado Externo: %1 %").arg(TextoEstatistica(e.externo)));
    rotulo(QStringLiteral("lblTotalMercado"))->setText(QStringLiteral("Total: %1 %").arg(TextoEstatistica(e.total())));
}

void frmMinaMercConsumidorDistribuicao::percentual_KeyPress(ValorMonetario* campo, int& caractere,
                                                            const QString& mensagemExcesso)
{
    if (caractere != teclado::vbKeyReturn)
        SetaTooBox(campo);
    const TeclaPercentual r = CriticaTeclaPercentual(campo->Text(), campo->SelLength(), caractere);
    if (r.excedeu) {
        campo->setText(r.candidato);
        mensagem(mensagemExcesso, vbCritical);
        campo->setText(r.texto);
        campo->setSelStart(0);
        campo->setSelLength(static_cast<int>(r.texto.size()));
        campo->setFocus(Qt::OtherFocusReason);
        caractere = 0;
        return;
    }
    if (r.texto != campo->Text())
        campo->setText(r.texto);
    if (!r.aceita)
        caractere = 0;
}

void frmMinaMercConsumidorDistribuicao::grade_TeclaDigitada(GradeMatriz* grade, int& caractere)
{
    if (grade->colunaAtual() != cParticipacao)
        return;
    const bool digito = caractere >= '0' && caractere <= '9';
    if (caractere == teclado::vbKeyReturn)
        grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    else if (!digito && caractere != teclado::vbKeyBack && caractere != ',')
        caractere = 0;
}

void frmMinaMercConsumidorDistribuicao::grade_TeclaSolta(GradeMatriz* grade, int codigo)
{
    if (codigo == teclado::vbKeyLeft || codigo == teclado::vbKeyDelete || codigo == teclado::vbKeyReturn ||
        !grade->emEdicao())
        return;
    QString texto = grade->textoEdicao();
    const QString original = texto;
    // A comma typed first is dropped, as is a second decimal comma.
    if (texto.trimmed().startsWith(QLatin1Char(',')))
        texto = texto.trimmed().mid(1);
    if (texto.endsWith(QLatin1Char(',')) && texto.left(texto.size() - 1).contains(QLatin1Char(',')))
        texto.chop(1);
    if (texto != original)
        grade->setTextoEdicao(texto);
    if (grade->colunaAtual() != cParticipacao || texto.isEmpty())
        return;
    const std::optional<double> valor = LeNumero(texto);
    if (!valor || *valor > 100) {
        mensagem(QStringLiteral("Participação Máxima é de 100% ou Confira o Valor Digitado."), vbCritical);
        grade->atualiza();
    }
}

void frmMinaMercConsumidorDistribuicao::grade_LostFocus(GradeMatriz* grade)
{
    grade->confirmaEdicao();
    const bool valido = grade == tdbgMunicipios() ? Calcula_Participacao() : Calcula_Percentual();
    // While the total is above 100 the list keeps the focus: taken back once the change of focus under way ends.
    if (!valido && m_blnAvisoTotal)
        QTimer::singleShot(0, grade, [grade] { grade->setFocus(Qt::OtherFocusReason); });
}

bool frmMinaMercConsumidorDistribuicao::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // Enter in a list moves on as Tab does.
    if (tipo == QEvent::KeyPress && teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
        for (UCComboBox* lista : {UccmbMina(), UCcmbMinerio(), UCcmbPais(), UCcmbUF(), UCcmbMunicipio()}) {
            if (objeto == lista->cmbBox()) {
                teclado::EnviaTab(lista->cmbBox());
                return true;
            }
        }
    }
    if (objeto == txtCarregaUso() && tipo == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete)
        txtCarregaUso()->clear();
    if (objeto == treUso() && tipo == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason)
        treUso()->hide();
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
