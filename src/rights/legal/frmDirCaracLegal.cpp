#include "rights/legal/frmDirCaracLegal.h"

#include "controls/CampoMascara.h"
#include "controls/DialogoDica.h"
#include "controls/GradeMatriz.h"
#include "controls/Icones.h"
#include "controls/MatrizGrade.h"
#include "controls/RegraCritica.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "rights/legal/TextosCaracterizacaoLegal.h"
#include "rights/legal/frmGrupamentoMineiro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace zev::direitos {

using namespace platform;

namespace {

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7680;
constexpr int kBarraTop = 2625;
constexpr int kLarguraBarra = 1755;
constexpr int kAlturaBarra = 330;
// One line of a grid cell, in twips.
constexpr int kAlturaLinhaGrade = 225;
// The grid's rows read in one statement.
constexpr int kTrechoGrade = 32;

const QString kPadraoArea = QStringLiteral("###,##0.#0");

ItemLayout combo(const char* nome, int left, int top, int width, const char* moldura)
{
    ItemLayout item{QString::fromLatin1(nome),   TipoControle::Outro, {}, left, top, width, 315, 0,
                    QString::fromLatin1(moldura)};
    item.fabrica = [](QWidget* pai) { return new UCComboBox(pai); };
    return item;
}

// The controls as the screen's table gives them; the table order is the focus order.
QVector<ItemLayout> controles()
{
    using T = TipoControle;
    ItemLayout area{
        QStringLiteral("txtCaracLegalArea"), T::Outro, {}, 720, 480, 1335, 315, 0, QStringLiteral("Frame1")};
    area.fabrica = [](QWidget* pai) {
        auto* valor = new ValorMonetario(pai);
        valor->setNumDecimais(2);
        valor->setTamanhoMax(13);
        return valor;
    };
    // clang-format off
    return {
        {"Frame1", T::Moldura, {}, 30, 0, 9440, 890},
        {"lblDCLVelm", T::Rotulo, "VELM:", 120, 225, 555, 195, 0, "Frame1"},
        {"mskCaracLegalVELM", T::Mascara, "###.###/####", 720, 165, 1335, 315, 0, "Frame1"},
        {"lblDCLTitulo", T::Rotulo, "Diploma Legal:", 2210, 225, 1110, 195, 0, "Frame1"},
        combo("UCcmbDiplomaLegal", 3360, 165, 5655, "Frame1"),
        {"lblDCLarea", T::Rotulo, "Área:", 240, 570, 435, 195, 0, "Frame1"},
        area,
        {"Label1", T::Rotulo, "ha", 2145, 570, 240, 195, 0, "Frame1"},
        {"lblDCLNumero", T::Rotulo, "Nº do Título:", 2420, 570, 915, 195, 0, "Frame1"},
        {"txtCaracLegalNumero", T::Texto, {}, 3360, 510, 1695, 315, 10, "Frame1"},
        {"lblDCLDou", T::Rotulo, "DOU:", 5190, 570, 420, 195, 0, "Frame1"},
        {"mskCaracLegalDOU", T::Mascara, "##/##/####", 5640, 510, 1215, 315, 0, "Frame1"},
        {"lblDCLData", T::Rotulo, "Data Validade:", 6930, 570, 1080, 195, 0, "Frame1"},
        {"mskCaracLegalData", T::Mascara, "##/##/####", 8040, 510, 1335, 315, 0, "Frame1"},
        {"cmdGrupamento", T::Botao, " Cadastrar Grupamento ", 7005, 510, 1980, 315, 0, "Frame1"},

        {"Frame2", T::Moldura, {}, 30, 901, 4740, 1695},
        {"Label2", T::Rotulo, "Substância(s):", 80, 160, 1200, 195, 0, "Frame2"},
        combo("UCcmbSubstancia", 80, 405, 4200, "Frame2"),
        {"cmdDown", T::Botao, {}, 4300, 400, 375, 375, 0, "Frame2"},
        {"cmdUp", T::Botao, {}, 4300, 800, 375, 375, 0, "Frame2"},
        {"lstSubstancia", T::Lista, {}, 80, 735, 4200, 825, 0, "Frame2"},

        {"Frame3", T::Moldura, {}, 4780, 901, 4680, 1695},
        {"Label4", T::Rotulo, "UF:", 80, 165, 300, 195, 0, "Frame3"},
        {"Label3", T::Rotulo, "Municipio(s):", 820, 165, 1100, 195, 0, "Frame3"},
        combo("UCcmbUF", 80, 405, 735, "Frame3"),
        combo("UCcmbMunicipio", 825, 405, 3390, "Frame3"),
        {"cmdDownMuni", T::Botao, {}, 4245, 400, 375, 375, 0, "Frame3"},
        {"cmdUpMuni", T::Botao, {}, 4245, 800, 375, 375, 0, "Frame3"},
        {"lstUFMunicipio", T::Lista, {}, 80, 750, 4140, 840, 0, "Frame3"},

        {"TDBGrid1", T::GradeMatriz, {}, 0, 3120, 9450, 3135},
        {"Label5", T::Rotulo, "Total de Processo(s):", 6960, 6525, 1860, 195},
        {"lblNregistro", T::Rotulo, "000", 8880, 6515, 495, 255},
    };
    // clang-format on
}

QString textoData(const std::optional<QDate>& data)
{
    return data ? data->toString(QStringLiteral("dd/MM/yyyy")) : kDataVazia;
}

} // namespace

frmDirCaracLegal::frmDirCaracLegal(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmDirCaracLegal"), kLegendaCaracterizacaoLegal, parent), m_layout(this),
      m_chave(g.chaveRelatorio())
{
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("QComboBox"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("zev::ValorMonetario"), QStringLiteral("QListWidget"),
                            QStringLiteral("QPushButton")});
    DefineDicasBarra(QStringLiteral("Adicionar VELM"), QStringLiteral("Salvar"), QStringLiteral("Excluir VELM"),
                     QStringLiteral("Cancelar"));
    DefineTamanhoTwips(7365, 9585);
    criaControles();
    ligaCampos();
    Form_Load();
}

frmDirCaracLegal::~frmDirCaracLegal()
{
    // The grid goes with the widget's children, after this screen's members: what its scroll bar signals while it
    // goes is heard by no one.
    if (auto* visao = qobject_cast<QTableView*>(m_grade->visao()))
        visao->verticalScrollBar()->disconnect(this);
    // The dialog goes with the screen; hidden first, while the screen's fields it hands the focus to are there.
    if (m_grupamento)
        m_grupamento->hide();
}

void frmDirCaracLegal::criaControles()
{
    m_layout.cria(controles());
    const QColor fundo = CorFundoCampo(this);
    for (const char* nome : {"mskCaracLegalVELM", "txtCaracLegalArea", "txtCaracLegalNumero", "mskCaracLegalDOU",
                             "mskCaracLegalData", "lstSubstancia", "lstUFMunicipio"})
        PintaFundo(controle(QString::fromLatin1(nome)), fundo);
    for (const char* nome : {"UCcmbDiplomaLegal", "UCcmbSubstancia", "UCcmbUF", "UCcmbMunicipio"})
        combo(QString::fromLatin1(nome))->setBackColor(fundo);
    for (const char* nome : {"Label5", "lblNregistro"}) {
        QWidget* rotulo = controle(QString::fromLatin1(nome));
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
    }
    // The labels end where their fields begin.
    for (const char* nome : {"lblDCLVelm", "lblDCLTitulo", "lblDCLarea", "lblDCLNumero", "lblDCLDou", "lblDCLData"})
        m_layout.controle<QLabel>(QString::fromLatin1(nome))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layout.controle<QLabel>(QStringLiteral("lblNregistro"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto icone = [this](const char* nome, QStyle::StandardPixmap figura) {
        auto* botao = m_layout.controle<QPushButton>(QString::fromLatin1(nome));
        botao->setIcon(IconePadrao(figura));
    };
    icone("cmdDown", QStyle::SP_ArrowDown);
    icone("cmdDownMuni", QStyle::SP_ArrowDown);
    icone("cmdUp", QStyle::SP_ArrowUp);
    icone("cmdUpMuni", QStyle::SP_ArrowUp);
    auto* grupamento = m_layout.controle<QPushButton>(QStringLiteral("cmdGrupamento"));
    grupamento->setToolTip(QStringLiteral("Cadastrar Grupamento Mineiro"));
    grupamento->hide();
    controle(QStringLiteral("lblDCLData"))->hide();
    controle(QStringLiteral("mskCaracLegalData"))->hide();

    UCComboBox* diploma = combo(QStringLiteral("UCcmbDiplomaLegal"));
    diploma->setQuery(QStringLiteral("SELECT IdDiplomaLegal, DescDiplomaLegal, Sigla FROM tb_Diploma_Legal"));
    diploma->setCampoItem(QStringLiteral("IdDiplomaLegal"));
    diploma->setCampoTexto(QStringLiteral("DescDiplomaLegal"));
    // The legal titles keep the order of their ids: the first is 0, the second the mining group.
    diploma->setSorted(false);
    UCComboBox* substancia = combo(QStringLiteral("UCcmbSubstancia"));
    substancia->setCampoItem(QStringLiteral("IdSubstancia"));
    substancia->setCampoTexto(QStringLiteral("DescSubstancia"));
    UCComboBox* uf = combo(QStringLiteral("UCcmbUF"));
    uf->setQuery(QStringLiteral("TB_UF"));
    uf->setCampoTexto(QStringLiteral("idUF"));
    UCComboBox* municipio = combo(QStringLiteral("UCcmbMunicipio"));
    municipio->setCampoItem(QStringLiteral("IdMunicipio"));
    municipio->setCampoTexto(QStringLiteral("DescMunicipio"));
    for (UCComboBox* lista : {diploma, substancia, uf, municipio})
        lista->setConexao(Conexao());

    m_grade = m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1"));
    m_grade->defineColunas(
        {ColunaGrade(QStringLiteral("VELM"), 1200).trava(), ColunaGrade(QStringLiteral("Diploma"), 800).trava(),
         ColunaGrade(QStringLiteral("Nº do Título"), 1215).trava(), ColunaGrade(QStringLiteral("DOU"), 1020).trava(),
         ColunaGrade(QStringLiteral("Substância(s)"), 2400).trava(),
         ColunaGrade(QStringLiteral("UF-Município(s)"), 2520).trava()});
    m_grade->setSomenteLeitura(true);
    xaTitulos = std::make_shared<MatrizGrade>(0, 6);
    m_grade->setMatriz(xaTitulos);
    // The grid reads the rows that come into view: scrolled, or its rows or view resized.
    if (auto* visao = qobject_cast<QTableView*>(m_grade->visao())) {
        connect(visao->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { leLinhasVisiveis(); });
        connect(visao->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { leLinhasVisiveis(); });
    }

    // The screen's focus order: the title's fields, the pickers and their buttons, then the grouping button,
    // the two lists, the tool bar and the grid.
    ToolbarZEV()->setObjectName(QStringLiteral("ToolbarCaractLegal"));
    m_layout.ordemTabulacao(
        {QStringLiteral("mskCaracLegalVELM"), QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("txtCaracLegalArea"),
         QStringLiteral("txtCaracLegalNumero"), QStringLiteral("mskCaracLegalDOU"), QStringLiteral("mskCaracLegalData"),
         QStringLiteral("UCcmbSubstancia"), QStringLiteral("cmdDown"), QStringLiteral("cmdUp"),
         QStringLiteral("UCcmbUF"), QStringLiteral("UCcmbMunicipio"), QStringLiteral("cmdDownMuni"),
         QStringLiteral("cmdUpMuni"), QStringLiteral("cmdGrupamento"), QStringLiteral("lstSubstancia"),
         QStringLiteral("lstUFMunicipio"), QStringLiteral("ToolbarCaractLegal"), QStringLiteral("TDBGrid1")});

    // The grid lists the titles, which another window may delete meanwhile.
    ListaRegistros titulos;
    titulos.controle = m_grade;
    titulos.consulta = [this] { return ConsultaTitulosGrade(m_chave); };
    titulos.chave = {QStringLiteral("VELM")};
    titulos.daLinha = [this](int linha) -> std::optional<QVariantList> {
        // The row's stretch is read first when it was not yet.
        const LinhaGradeTitulo* lida = linhaLida(linha);
        if (lida == nullptr)
            return std::nullopt;
        return QVariantList{lida->processo};
    };
    titulos.mostrado = [this]() -> std::optional<QVariantList> {
        if (OperacaoForm == 1 || strVELMAnterior.isEmpty())
            return std::nullopt;
        return QVariantList{strVELMAnterior};
    };
    DefineListaRegistros(titulos);

    posicionaBarra();
}

void frmDirCaracLegal::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

void frmDirCaracLegal::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

bool frmDirCaracLegal::Form_Carregado(const QString& nome)
{
    const QWidgetList janelas = QApplication::topLevelWidgets();
    return std::any_of(janelas.cbegin(), janelas.cend(),
                       [&nome](const QWidget* janela) { return janela->objectName() == nome && janela->isVisible(); });
}

void frmDirCaracLegal::Form_Load()
{
    preencheCombos();
    preenchegrid();
    TotalProcessos();
    Carrega();
}

void frmDirCaracLegal::preencheCombos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    for (const char* nome : {"UCcmbDiplomaLegal", "UCcmbSubstancia", "UCcmbUF"}) {
        UCComboBox* lista = combo(QString::fromLatin1(nome));
        lista->Clear();
        if (lista == combo(QStringLiteral("UCcmbSubstancia"))) {
            const ConsultaLista todas = ConsultaSubstancias(std::nullopt);
            lista->setQuery(todas.sql, todas.valores);
        }
        if (!lista->preencheCombo())
            MostraErro(lista->erro());
    }
    combo(QStringLiteral("UCcmbMunicipio"))->Clear();
}

void frmDirCaracLegal::preenchegrid()
{
    int titulos = 0;
    QSqlError erro;
    if (!ContaTitulosGrade(m_chave, titulos, &erro)) {
        titulos = 0;
        MostraErro(erro);
    }
    m_linhas = QList<LinhaGradeTitulo>(titulos);
    m_trechosLidos = QList<bool>((titulos + kTrechoGrade - 1) / kTrechoGrade, false);
    m_alturaLinhas = 1;
    xaTitulos->limpa();
    xaTitulos->redimensiona(titulos, 6);
    {
        const QScopedValueRollback<bool> movendo(m_movendoGrade, true);
        m_grade->reassocia();
    }
    m_grade->setAlturaLinhas(kAlturaLinhaGrade);
    leLinhasVisiveis();
}

void frmDirCaracLegal::leLinhasVisiveis()
{
    const int n = static_cast<int>(m_linhas.size());
    if (n == 0)
        return;
    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    if (visao == nullptr || !visao->isVisible() || visao->viewport()->height() <= 0) {
        leLinhas(0, 0);
        return;
    }
    // No row at the top: the rows changed in height or number and the view has not caught up yet; its scroll bar
    // tells when it has.
    const int primeira = visao->rowAt(0);
    if (primeira < 0)
        return;
    // No row at the view's foot: the rows end above it, all shown.
    const int ultima = visao->rowAt(visao->viewport()->height() - 1);
    leLinhas(primeira, ultima < 0 ? n - 1 : ultima);
}

void frmDirCaracLegal::leLinhas(int de, int ate)
{
    int primeiraLida = -1;
    int ultimaLida = -1;
    for (int trecho = de / kTrechoGrade; trecho <= ate / kTrechoGrade && trecho < m_trechosLidos.size(); ++trecho) {
        if (std::exchange(m_trechosLidos[trecho], true))
            continue;
        // A stretch that cannot be read stays empty; its error is told once.
        QList<LinhaGradeTitulo> lidas;
        QSqlError erro;
        const int inicio = trecho * kTrechoGrade;
        if (!LinhasGradeTitulos(m_chave, inicio, kTrechoGrade, lidas, &erro)) {
            MostraErro(erro);
            break;
        }
        for (int i = 0; i < lidas.size() && inicio + i < m_linhas.size(); ++i) {
            const LinhaGradeTitulo& l = lidas.at(i);
            m_linhas[inicio + i] = l;
            const QStringList celulas{l.processo, l.sigla, l.numero, l.dou, l.substancias, l.municipios};
            for (int c = 0; c < celulas.size(); ++c)
                xaTitulos->setValor(inicio + i, c, celulas.at(c));
        }
        m_alturaLinhas = std::max(m_alturaLinhas, TamanhoGrid(lidas));
        if (primeiraLida < 0)
            primeiraLida = inicio;
        ultimaLida = inicio + kTrechoGrade - 1;
    }
    if (primeiraLida < 0)
        return;
    // A view taken to its end (the scroll bar dragged down, Ctrl+End) is meant to show the last rows: when the rows
    // read there grow, it stays at its end rather than where the shorter rows had put it.
    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    const QScrollBar* barra = visao != nullptr ? visao->verticalScrollBar() : nullptr;
    const bool noFim = barra != nullptr && barra->value() > 0 && barra->value() == barra->maximum();
    // Every row is as high as the tallest of the rows read asks, so that no row hides a line; rows read later may
    // make them higher.
    m_grade->setAlturaLinhas(m_alturaLinhas * kAlturaLinhaGrade);
    m_grade->atualizaLinhas(primeiraLida, ultimaLida);
    if (noFim) {
        visao->doItemsLayout();
        visao->scrollToBottom();
    }
}

const LinhaGradeTitulo* frmDirCaracLegal::linhaLida(int linha)
{
    if (linha < 0 || linha >= m_linhas.size())
        return nullptr;
    leLinhas(linha, linha);
    return m_linhas.at(linha).processo.isEmpty() ? nullptr : &m_linhas.at(linha);
}

std::optional<int> frmDirCaracLegal::linhaDoProcesso(const QString& processo)
{
    if (processo.isEmpty())
        return std::nullopt;
    const auto lida = std::find_if(m_linhas.cbegin(), m_linhas.cend(),
                                   [&processo](const LinhaGradeTitulo& l) { return l.processo == processo; });
    if (lida != m_linhas.cend())
        return static_cast<int>(lida - m_linhas.cbegin());
    std::optional<int> linha;
    QSqlError erro;
    if (!LinhaDoTitulo(m_chave, ProcessoVELM::DoTexto(processo), linha, &erro)) {
        MostraErro(erro);
        return std::nullopt;
    }
    // Found where the grid, read before, has another title: the titles changed since, and the grid does not list it.
    const LinhaGradeTitulo* naGrade = linha ? linhaLida(*linha) : nullptr;
    return naGrade != nullptr && naGrade->processo == processo ? linha : std::nullopt;
}

void frmDirCaracLegal::TotalProcessos()
{
    qint64 total = 0;
    QSqlError erro;
    if (!direitos::TotalProcessos(m_chave, total, &erro))
        MostraErro(erro);
    m_layout.controle<QLabel>(QStringLiteral("lblNregistro"))->setText(QString::number(total));
}

int frmDirCaracLegal::QuantidadeRegistros() const
{
    return static_cast<int>(m_linhas.size());
}

void frmDirCaracLegal::MontaTela()
{
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    gcolProcessosAgrupados.clear();
    if (m_linhas.isEmpty()) {
        // A report without titles waits for its first.
        OperacaoForm = 1;
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    // The title to show, or the first when the grid does not list it.
    QString processo = m_atual;
    if (!linhaDoProcesso(processo)) {
        const LinhaGradeTitulo* primeira = linhaLida(0);
        if (primeira == nullptr)
            return;
        processo = primeira->processo;
    }
    std::optional<TituloArmazenado> titulo;
    QSqlError erro;
    if (!LeTitulo(m_chave, ProcessoVELM::DoTexto(processo), titulo, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!titulo) {
        // Gone since the grid was filled: the grid is read again and shows what is left.
        preenchegrid();
        TotalProcessos();
        m_atual.clear();
        if (!linhaDoProcesso(processo))
            MontaTela();
        return;
    }
    m_atual = processo;
    mostraTitulo(*titulo, false);
    selecionaLinhaGrade();
}

void frmDirCaracLegal::mostraTitulo(const TituloArmazenado& titulo, bool recuperacao)
{
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    const auto preenchendo = PreenchimentoPorCodigo();
    mascara(QStringLiteral("mskCaracLegalVELM"))->setTexto(titulo.processo.Texto());
    strVELMAnterior = titulo.processo.Texto();
    mascara(QStringLiteral("mskCaracLegalDOU"))->setTexto(textoData(titulo.dou));
    selecionaDiploma(titulo.idDiplomaLegal);
    m_diplomaArmazenado = titulo.idDiplomaLegal;
    // A hidden validity date keeps its text, unless a recovered title brings its own.
    if (DiplomaComValidade(titulo.idDiplomaLegal) || recuperacao)
        mascara(QStringLiteral("mskCaracLegalData"))->setTexto(textoData(titulo.dataValidade));
    combo(QStringLiteral("UCcmbDiplomaLegal"))->setEnabled(!recuperacao && DiplomaAlteravel(titulo.idDiplomaLegal));
    txtCaracLegalNumero()->setText(titulo.numero);
    txtCaracLegalArea()->setText(titulo.area ? TextoExato(*titulo.area, kPadraoArea) : QString());
    txtCaracLegalArea()->Executa_txtValorMonetario_Lostfocus();
    QListWidget* substancias = lista(QStringLiteral("lstSubstancia"));
    substancias->clear();
    for (const ItemLista& item : titulo.substancias) {
        auto* linha = new QListWidgetItem(item.texto, substancias);
        linha->setData(Qt::UserRole, item.id);
    }
    QListWidget* municipios = lista(QStringLiteral("lstUFMunicipio"));
    municipios->clear();
    for (const ItemLista& item : titulo.municipios) {
        auto* linha = new QListWidgetItem(item.texto, municipios);
        linha->setData(Qt::UserRole, item.id);
    }
    if (!recuperacao) {
        blnSubstanciaAlterada = false;
        for (const char* nome : {"UCcmbMunicipio", "UCcmbSubstancia", "UCcmbUF"})
            combo(QString::fromLatin1(nome))->setListIndex(-1);
    }
    gcolProcessosAgrupados = titulo.processosAgrupados;
}

void frmDirCaracLegal::selecionaLinhaGrade()
{
    const std::optional<int> linha = linhaDoProcesso(m_atual);
    if (!linha)
        return;
    const QScopedValueRollback<bool> movendo(m_movendoGrade, true);
    m_grade->setLinhaAtual(*linha);
}

void frmDirCaracLegal::TDBGrid1_MudancaCelulaAtual(int linhaAnterior)
{
    const int linha = m_grade->linhaAtual();
    if (m_movendoGrade || linha == linhaAnterior || linha < 0 || linha >= m_linhas.size())
        return;
    const LinhaGradeTitulo* escolhida = linhaLida(linha);
    if (escolhida == nullptr)
        return;
    // Choosing a row shows its title as stored, what was typed dealt with as the frame asked.
    m_atual = escolhida->processo;
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        MontaTela();
    }
    OperacaoForm = 0;
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

void frmDirCaracLegal::LimpaCampos()
{
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    blnAlteraCampo = false;
    for (const char* nome : {"mskCaracLegalVELM", "mskCaracLegalDOU", "mskCaracLegalData"}) {
        CampoMascara* campo = mascara(QString::fromLatin1(nome));
        campo->setTexto(campo->textoVazio());
    }
    lista(QStringLiteral("lstSubstancia"))->clear();
    lista(QStringLiteral("lstUFMunicipio"))->clear();
    selecionaDiploma(-1);
    txtCaracLegalNumero()->clear();
    txtCaracLegalArea()->setText(QString());
    preencheCombos();
    mascara(QStringLiteral("mskCaracLegalVELM"))->setEnabled(true);
    combo(QStringLiteral("UCcmbDiplomaLegal"))->setEnabled(true);
    gcolProcessosAgrupados.clear();
    strVELMAnterior.clear();
    m_diplomaArmazenado = 0;
    mascara(QStringLiteral("mskCaracLegalVELM"))->setFocus(Qt::OtherFocusReason);
}

void frmDirCaracLegal::InicioComando(int)
{
    blnProsseguirGravacao = true;
}

void frmDirCaracLegal::TeclaEsc()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

void frmDirCaracLegal::Form_Activate()
{
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->SelecionaNo(QStringLiteral("C1.1.1.1"));
    ExibeDica(Dica::Substancia, this);
}

void frmDirCaracLegal::closeEvent(QCloseEvent* evento)
{
    // The save asked on leaving checks the title as a save does, and warns once more of a group member.
    const QScopedValueRollback<bool> saindo(m_saindo, true);
    TelaCapitulo::closeEvent(evento);
}

// ---- The record operations ----------------------------------------------------------------------

DadosTitulo frmDirCaracLegal::dadosTitulo() const
{
    DadosTitulo d;
    d.processo = mascara(QStringLiteral("mskCaracLegalVELM"))->texto();
    if (combo(QStringLiteral("UCcmbDiplomaLegal"))->ListIndex() >= 0)
        d.idDiplomaLegal = diplomaEscolhido();
    d.numero = txtCaracLegalNumero()->text();
    d.dou = mascara(QStringLiteral("mskCaracLegalDOU"))->texto();
    d.dataValidade = mascara(QStringLiteral("mskCaracLegalData"))->texto();
    d.area = txtCaracLegalArea()->Text();
    for (const auto& [nome, ids] : {std::pair{QStringLiteral("lstSubstancia"), &d.substancias},
                                    std::pair{QStringLiteral("lstUFMunicipio"), &d.municipios}}) {
        const QListWidget* itens = lista(nome);
        for (int i = 0; i < itens->count(); ++i)
            *ids << itens->item(i)->data(Qt::UserRole).toLongLong();
    }
    return d;
}

ProcessoVELM frmDirCaracLegal::processoArmazenado() const
{
    return ProcessoVELM::DoTexto(OperacaoForm == 1 || strVELMAnterior.isEmpty() ? ProcessoNaTela() : strVELMAnterior);
}

bool frmDirCaracLegal::tituloArmazenado(bool& armazenado)
{
    SituacaoProcesso situacao;
    QSqlError erro;
    if (!SituacaoDoProcesso(m_chave, processoArmazenado(), situacao, &erro)) {
        MostraErro(erro);
        return false;
    }
    armazenado = situacao.cadastrado;
    return true;
}

QString frmDirCaracLegal::ProcessoNaTela() const
{
    return mascara(QStringLiteral("mskCaracLegalVELM"))->texto();
}

QString frmDirCaracLegal::confirmacao(const QString& abertura) const
{
    QStringList substancias, municipios;
    for (const auto& [nome, textos] : {std::pair{QStringLiteral("lstSubstancia"), &substancias},
                                       std::pair{QStringLiteral("lstUFMunicipio"), &municipios}}) {
        const QListWidget* itens = lista(nome);
        for (int i = 0; i < itens->count(); ++i)
            *textos << itens->item(i)->text();
    }
    return TextoConfirmacao(abertura, ProcessoNaTela(), combo(QStringLiteral("UCcmbDiplomaLegal"))->Text(),
                            ItemsDoList(substancias), ItemsDoList(municipios));
}

bool frmDirCaracLegal::CriticaGravacao()
{
    const auto fim = qScopeGuard([this] { blnGravando = false; });
    if (OperacaoForm == 1) {
        if (m_saindo) {
            // Leaving asks the checks first, with the warning of a group member.
            if (!CriticaCaracLegal())
                return false;
            ChecarVELM();
        }
        blnGravando = true;
        if (!mskCaracLegalVELM_LostFocus() || !blnProsseguirGravacao || !CriticaCaracLegal())
            return false;
        // A number the report already has is not stored again; the recovery offer has spoken already.
        if (!ChecarVELM())
            return false;
        if (MsgBox(confirmacao(kConfirmaInclusao), vbQuestion + vbYesNo, windowTitle()) != vbYes) {
            // The typed title stays, ready to be saved; leaving does not ask again.
            OperacaoForm = 1;
            blnAlteraCampo = false;
            DefineEstado(EstadoBarra::NovoRegistro);
            return false;
        }
        return true;
    }
    if (!CriticaCaracLegal())
        return false;
    if (ProcessoNaTela() != strVELMAnterior) {
        // The number of another title of the report is not taken.
        SituacaoProcesso situacao;
        QSqlError erro;
        if (!SituacaoDoProcesso(m_chave, ProcessoVELM::DoTexto(ProcessoNaTela()), situacao, &erro)) {
            MostraErro(erro);
            return false;
        }
        if (situacao.cadastrado) {
            MsgBox(TextoMensagem(112), vbCritical, windowTitle());
            mascara(QStringLiteral("mskCaracLegalVELM"))->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return MsgBox(confirmacao(kConfirmaAlteracao), vbQuestion + vbYesNo, windowTitle()) == vbYes;
}

bool frmDirCaracLegal::IncluirRegistro()
{
    QSqlError erro;
    if (AdicionarRegistroTabelas(m_chave, dadosTitulo(), gcolProcessosAgrupados, blnSubstanciaAlterada, &erro))
        return true;
    RegistraErro(erro);
    return false;
}

bool frmDirCaracLegal::AlterarRegistro()
{
    QSqlError erro;
    if (direitos::AlterarRegistro(m_chave, strVELMAnterior, dadosTitulo(), gcolProcessosAgrupados,
                                  blnSubstanciaAlterada, &erro))
        return true;
    RegistraErro(erro);
    return false;
}

void frmDirCaracLegal::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    m_atual = ProcessoNaTela();
    preenchegrid();
    TotalProcessos();
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        MontaTela();
    }
    atualizaArvore();
    gcolProcessosAgrupados.clear();
}

QString frmDirCaracLegal::PerguntaExclusao() const
{
    return m_perguntaUltimoItem.isEmpty() ? confirmacao(kConfirmaExclusao) : m_perguntaUltimoItem;
}

bool frmDirCaracLegal::ConfirmaExclusao()
{
    bool caracterizado = false;
    QSqlError erro;
    const ProcessoVELM processo = processoArmazenado();
    if (!TemCaracterizacaoOperacional(m_chave, processo, caracterizado, &erro)) {
        MostraErro(erro);
        return false;
    }
    if (!caracterizado || frmMsgExclusao::Confirma(m_chave, 1, processo.Texto(), this))
        return true;
    if (m_perguntaUltimoItem.isEmpty()) {
        // Nothing goes; the screen shows the report's first title again.
        m_atual.clear();
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            MontaTela();
        }
        gcolProcessosAgrupados.clear();
        if (!m_linhas.isEmpty()) {
            OperacaoForm = 0;
            blnAlteraCampo = false;
            DefineEstado(EstadoBarra::Navegacao);
        }
    }
    return false;
}

bool frmDirCaracLegal::ExcluirRegistro()
{
    QSqlError erro;
    if (direitos::ExcluirRegistro(m_chave, processoArmazenado(), &erro))
        return true;
    RegistraErro(erro);
    return false;
}

void frmDirCaracLegal::AposExcluir()
{
    atualizaArvore();
}

void frmDirCaracLegal::RecarregaAposExcluir()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    m_atual.clear();
    preenchegrid();
    TotalProcessos();
    LimpaCampos();
    OperacaoForm = 0;
    MontaTela();
    gcolProcessosAgrupados.clear();
}

void frmDirCaracLegal::excluiPeloUltimoItem(const QString& pergunta)
{
    const QScopedValueRollback<QString> ultimo(m_perguntaUltimoItem, pergunta);
    ToolbarZEV_ButtonClick(BotaoExcluir);
}

void frmDirCaracLegal::atualizaArvore()
{
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->AtualizaArvore();
}

frmGrupamentoMineiro* frmDirCaracLegal::Grupamento()
{
    if (m_grupamento.isNull())
        m_grupamento = new frmGrupamentoMineiro(this);
    return m_grupamento;
}

CampoMascara* frmDirCaracLegal::mascara(const QString& nome) const
{
    return m_layout.controle<CampoMascara>(nome);
}

UCComboBox* frmDirCaracLegal::combo(const QString& nome) const
{
    return m_layout.controle<UCComboBox>(nome);
}

QListWidget* frmDirCaracLegal::lista(const QString& nome) const
{
    return m_layout.controle<QListWidget>(nome);
}

QLineEdit* frmDirCaracLegal::txtCaracLegalNumero() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtCaracLegalNumero"));
}

ValorMonetario* frmDirCaracLegal::txtCaracLegalArea() const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("txtCaracLegalArea"));
}

} // namespace zev::direitos
