#include "unidades/matriz/TelaMatriz.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

constexpr int kLargura = 9220;
constexpr int kTopoLista = 3480;
constexpr int kTopoUnica = 860;
constexpr int kAlturaLocais = 1380;
constexpr int kAlturaMatrizes = 1335;
const QString kGradeBalanco = QStringLiteral("TDBGridBalanco");
// A slot without a source: no kind, every figure 0.
const FonteDigitada kFonteVazia{0, {}, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

bool eDigito(int c)
{
    return c >= '0' && c <= '9';
}

PerfilConjunto conjunto(TipoMatriz tipo)
{
    const PerfilMatriz& p = PerfilMatrizDe(tipo);
    const bool energia = tipo == TipoMatriz::Energetica;
    PerfilConjunto c;
    c.nomeTela = energia ? QStringLiteral("frmBalancoEnergetico") : QStringLiteral("frmBalancoHidrico");
    c.legenda = p.titulo;
    c.membros = &MembrosMatriz();
    c.tipo = p.letra;
    c.comando = energia ? QStringLiteral("MatrizEnergetica") : QStringLiteral("MatrizHidrica");
    c.legendaUnica = p.titulo;
    c.legendaSelecao = energia ? QStringLiteral("Seleção das Mina(s), Usina(s) e Complexo(s) de Envasamento e/ou "
                                                "Balneário(s)  para composição da Matriz Energética: ")
                               : QStringLiteral("Seleção das Mina(s) e Usina(s) para composição do Balanço Hídrico: ");
    c.legendaMembros = energia ? QStringLiteral("Agrupamento para Matriz Energética:")
                               : QStringLiteral("Agrupamento para Balanço Hídrico:");
    c.legendaLista = p.titulo;
    // The base-year figures of the balance items beside each stored matrix (the energy consumption total stays
    // out of sight, as the items' sum).
    const auto figura = [](const char* campo, const QString& legenda, int largura) {
        return ColunaLista{QLatin1String(campo),    legenda, largura, Qt::AlignRight | Qt::AlignVCenter, false,
                           QStringLiteral("##,##0")};
    };
    if (energia)
        c.colunasLista = {figura("id7.BalancoAnoBase", QStringLiteral("Geração Própria"), 2400),
                          figura("id8.BalancoAnoBase", QStringLiteral("Aquisição de Terceiros"), 2400)};
    else
        c.colunasLista = {
            figura("Hidrica01", QStringLiteral("Água nova de captação própria"), 2500),
            figura("Hidrica02", QStringLiteral("Água nova adquirida de Terceiros"), 2600),
            figura("Hidrica03", QStringLiteral("Água necessária ao empreendimento"), 2900),
            figura("Hidrica04", QStringLiteral("Água tratada devolvida ao meio ambiente"), 3200),
            figura("Hidrica05", QStringLiteral("Taxa de reuso de água para o processo produtivo  (%)"), 4100),
            figura("Hidrica09", QStringLiteral("Perdas totais (%)"), 1400),
            {QStringLiteral("Hidrica_Rio"), QStringLiteral("Rio de captação e/ou lançamentos efluentes"), 3400},
            {QStringLiteral("Hidrica_BaciaHidrografica"), QStringLiteral("Bacia Hidrográfica e sub-bacias"), 2500}};
    c.largura = kLargura;
    // A water balance takes no complexes: they neither count nor are offered.
    c.complexos = energia;
    return c;
}

// A grid's caption laid out with blanks in the grid's font: each part starts at a point of the grid (at least one
// blank after the part before it).
class TituloComBrancos {
public:
    explicit TituloComBrancos(const GradeMatriz* grade)
        : m_medida(grade->font()), m_branco(std::max(1, m_medida.horizontalAdvance(QLatin1Char(' '))))
    {
    }
    void ate(int x)
    {
        const int falta = (x - m_medida.horizontalAdvance(m_titulo)) / m_branco;
        m_titulo += QString(std::max(falta, m_titulo.isEmpty() ? 0 : 1), QLatin1Char(' '));
    }
    // The part centred over the width that starts at x.
    void centrado(const QString& parte, int x, int largura)
    {
        ate(x + (largura - m_medida.horizontalAdvance(parte)) / 2);
        m_titulo += parte;
    }
    void barra(int x)
    {
        ate(x);
        m_titulo += QLatin1Char('|');
    }
    QString texto() const { return m_titulo; }

private:
    QFontMetrics m_medida;
    int m_branco;
    QString m_titulo;
};

int larguraColunas(const QVector<ColunaGrade>& colunas, int de, int ate)
{
    int l = 0;
    for (int c = de; c < ate; ++c)
        l += px(colunas.at(c).larguraTwips);
    return l;
}

// The caption over the balance grid's headings: "Ano-Base" over the base year and the projection over the three
// years after it, each part between bars at the columns' edges.
QString tituloBalanco(const GradeMatriz* grade, const QVector<ColunaGrade>& colunas, const QString& projecao)
{
    // The row selectors, then the item's name (its number is hidden).
    const int anoBase = px(285) + larguraColunas(colunas, TelaMatriz::bDescricao, TelaMatriz::bAnoBase);
    const int ano = larguraColunas(colunas, TelaMatriz::bAnoBase, TelaMatriz::bAnoBase + 1);
    const int projecoes = larguraColunas(colunas, TelaMatriz::bAnoBase + 1, TelaMatriz::kColunasBalanco);
    TituloComBrancos titulo(grade);
    titulo.barra(anoBase);
    titulo.centrado(QStringLiteral("Ano-Base"), anoBase, ano);
    titulo.barra(anoBase + ano);
    titulo.centrado(projecao, anoBase + ano, projecoes);
    return titulo.texto();
}

// The caption over the own sources' figures: the water captured in the base year over its quantity and share, from a
// bar at the kind's right edge.
QString tituloFontes(const GradeMatriz* grade, const QVector<ColunaGrade>& colunas)
{
    const int figuras = px(285) + larguraColunas(colunas, 1, 2);
    TituloComBrancos titulo(grade);
    titulo.barra(figuras);
    titulo.centrado(QStringLiteral("Água captada no Ano-Base"), figuras,
                    larguraColunas(colunas, 2, int(colunas.size())));
    return titulo.texto();
}

} // namespace

TelaMatriz::TelaMatriz(TipoMatriz tipo, QWidget* parent)
    : TelaConjuntoUnidades(conjunto(tipo), parent), m_perfil(PerfilMatrizDe(tipo)), m_colunas(ColunasFonteDe(m_perfil)),
      m_balanco(std::make_shared<MatrizGrade>(0, kColunasBalanco)),
      m_origem(std::make_shared<MatrizGrade>(m_perfil.fontes, m_colunas.percentual + 1))
{
    criaControles(linhasProprias());
    QStringList campos;
    if (m_perfil.locais)
        campos << QStringLiteral("Txtefluentes") << QStringLiteral("TxtBacia");
    for (const QString& nome : campos) {
        QLineEdit* c = campo(nome);
        PintaFundo(c, CorFundoCampo(c));
        MonitoraCampo(c, {RegraDigitacao::Maiusculas});
    }
    criaGrades();
    abreConjuntos();
    Carrega();
}

// The balance grid shows its items (and the energy totals' footer), the sources grid its slots, neither scrolling.
int TelaMatriz::alturaGradeBalanco() const
{
    return m_perfil.tipo == TipoMatriz::Energetica ? 1500 : 2000;
}

int TelaMatriz::alturaGradeFontes() const
{
    return m_perfil.tipo == TipoMatriz::Energetica ? 2300 : 1350;
}

int TelaMatriz::alturaBalanco() const
{
    return alturaGradeBalanco() + alturaGradeFontes() + 860;
}

QVector<ItemLayout> TelaMatriz::linhasProprias() const
{
    const bool energia = m_perfil.tipo == TipoMatriz::Energetica;
    using T = TipoControle;
    const QString b = QStringLiteral("fraBalanco");
    const int gradeBalanco = alturaGradeBalanco();
    QVector<ItemLayout> linhas{
        {b, T::Moldura, energia ? QStringLiteral("Balanço de Energia ") : QString(), 0, kTopoLista, kLargura,
         alturaBalanco()},
        {kGradeBalanco, T::GradeMatriz, {}, 120, 240, kLargura - 240, gradeBalanco, 0, b},
        {QStringLiteral("lblDetalhamento"), T::Rotulo,
         energia ? QStringLiteral("Detalhamento da Geração Própria de Energia no Ano-Base: ")
                 : QStringLiteral("Detalhamento das Fontes de Captação Própria no Ano-Base: "),
         120, gradeBalanco + 340, kLargura - 240, 240, 0, b},
        {kGradeFontes, T::GradeMatriz, {}, 120, gradeBalanco + 600, kLargura - 240, alturaGradeFontes(), 0, b}};
    if (m_perfil.locais) {
        const QString f = QStringLiteral("Frame1");
        linhas << ItemLayout{f, T::Moldura, {}, 0, 0, kLargura, kAlturaLocais}
               << ItemLayout{QStringLiteral("Label1"),
                             T::Rotulo,
                             QStringLiteral("Nome do(s) Rio(s) onde se faz(em) a captação e/ou lançamentos de "
                                            "efluentes:"),
                             120,
                             180,
                             kLargura - 240,
                             240,
                             0,
                             f}
               << ItemLayout{QStringLiteral("Txtefluentes"), T::Texto, {}, 120, 420, kLargura - 240, 315, 255, f}
               << ItemLayout{QStringLiteral("Label2"),
                             T::Rotulo,
                             QStringLiteral("Nome da Bacia e Sub-Bacias Hidrográficas:"),
                             120,
                             780,
                             kLargura - 240,
                             240,
                             0,
                             f}
               << ItemLayout{QStringLiteral("TxtBacia"), T::Texto, {}, 120, 1020, kLargura - 240, 315, 255, f};
    }
    return linhas;
}

void TelaMatriz::criaGrades()
{
    QSqlError erro;
    if (!LeItensBalanco(m_perfil, m_itens, &erro) || !LeTiposFonte(m_perfil, m_tipos, &erro))
        MostraErro(erro);
    m_balanco->redimensiona(static_cast<int>(m_itens.size()), kColunasBalanco);
    for (int r = 0; r < m_itens.size(); ++r) {
        m_balanco->setValor(r, bId, m_itens.at(r).id);
        m_balanco->setValor(r, bDescricao, m_itens.at(r).descricao);
    }
    const bool energia = m_perfil.tipo == TipoMatriz::Energetica;
    GradeMatriz* balanco = TDBGridBalanco();
    const QColor fundo = CorFundoCampo(balanco);
    const int ano = m_chave.anoBase.toInt();
    QVector<ColunaGrade> colunas{
        ColunaGrade(QStringLiteral("ID"), 600).oculta().trava().semFoco(),
        ColunaGrade(energia ? QStringLiteral("Consumo - kWh/ano") : QStringLiteral("Balanço de Água - m³/ano"),
                    energia ? 3400 : 3900)
            .trava()
            .semFoco()};
    for (int c = 0; c < 4; ++c)
        colunas << ColunaGrade(QString::number(ano + c), energia ? 1300 : 1180)
                       .direita()
                       .formato(QStringLiteral("##,##0"))
                       .maximo(12)
                       .fundo(fundo);
    if (energia)
        colunas[bDescricao].comRodape(QStringLiteral("Total"));
    balanco->defineColunas(colunas);
    balanco->setSeletoresRegistro(true);
    balanco->setTitulo(tituloBalanco(
        balanco, colunas, energia ? QStringLiteral("Projeção de Geração e Demanda") : QStringLiteral("Projeção")));
    balanco->setRodapesVisiveis(energia);
    balanco->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaCelula);
    balanco->setMatriz(m_balanco);

    QVector<ItemValor> tipos;
    for (const ItemMatriz& t : m_tipos)
        tipos << ItemValor{t.id, t.descricao};
    GradeMatriz* fontes = TDBGridOrigemGeracao();
    QVector<ColunaGrade> colunasFonte{ColunaGrade(QStringLiteral("ID"), 600).oculta().trava().semFoco(),
                                      ColunaGrade(energia ? QStringLiteral("Origem da Geração Própria")
                                                          : QStringLiteral("Fontes de Captação Própria"),
                                                  energia ? 2800 : 4600)
                                          .lista(tipos)
                                          .fundo(fundo)};
    const QString inteiro = QStringLiteral("##,##0");
    if (energia)
        colunasFonte << ColunaGrade(QStringLiteral("Capacidade de Geração Instalada - kW"), 3100)
                            .direita()
                            .formato(inteiro)
                            .maximo(12)
                            .fundo(fundo)
                     << ColunaGrade(QStringLiteral("Consumo - kWh/ano"), 1900)
                            .direita()
                            .formato(inteiro)
                            .maximo(12)
                            .fundo(fundo);
    else
        colunasFonte << ColunaGrade(QStringLiteral("m³"), 2400).direita().formato(inteiro).maximo(12).fundo(fundo);
    colunasFonte
        << ColunaGrade(QStringLiteral("%"), 800).direita().formato(QStringLiteral("##,##0.#0")).trava().semFoco();
    fontes->defineColunas(colunasFonte);
    if (!energia)
        fontes->setTitulo(tituloFontes(fontes, colunasFonte));
    fontes->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaCelula);
    fontes->setMatriz(m_origem);
    limpaConteudo();

    connect(balanco, &GradeMatriz::MudancaCelulaAtual, this,
            [this, balanco](int, int) { m_colunaBalanco = balanco->colunaAtual(); });
    connect(fontes, &GradeMatriz::MudancaCelulaAtual, this,
            [this, fontes](int, int) { m_colunaOrigem = fontes->colunaAtual(); });
    // A click in the sources gives the cell refused by the check its normal look and editor back.
    connect(fontes, &GradeMatriz::CliqueGrade, this, [this, fontes] {
        Marcas().restaura(fontes);
        fontes->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    });
    for (GradeMatriz* grade : {balanco, fontes}) {
        connect(grade, &GradeMatriz::TeclaDigitada, this, [this, grade](int& codigo) { teclaValor(grade, codigo); });
        connect(grade, &GradeMatriz::AposGravarCelula, this, [this, grade](int coluna) {
            // A kind picked from the list is a change, as a figure typed is.
            if (grade == TDBGridOrigemGeracao() && coluna == kColunaTipoFonte)
                SetaTooBox(grade);
            recalcula();
        });
        // Delete empties a figure cell: a change like any other, when the cell held something.
        connect(grade, &GradeMatriz::TeclaPressionada, this, [this, grade](int& codigo, int) {
            if (codigo != teclado::vbKeyDelete || !celulaFigura(grade, grade->colunaAtual()))
                return;
            // The kind's list may stand open over its cell: Delete empties the cell all the same.
            const bool tipo = grade == TDBGridOrigemGeracao() && grade->colunaAtual() == kColunaTipoFonte;
            if (grade->emEdicao() && !tipo)
                return;
            grade->confirmaEdicao();
            const PonteiroMatriz& matriz = grade == TDBGridBalanco() ? m_balanco : m_origem;
            const int linha = grade->linhaAtual();
            const int coluna = grade->colunaAtual();
            const QString antes = matriz->texto(linha, coluna);
            matriz->setValor(linha, coluna, QString());
            // An emptied capture reads 0 again, as a blank slot does.
            recalcula();
            if (matriz->texto(linha, coluna) != antes)
                SetaTooBox(grade);
        });
    }
}

// The cells Delete empties: the figures, and a source's kind (so that a source can be taken out of the matrix).
bool TelaMatriz::celulaFigura(GradeMatriz* grade, int coluna) const
{
    if (grade == TDBGridBalanco())
        return coluna >= bAnoBase;
    return coluna == kColunaTipoFonte || coluna == m_colunas.quantidade ||
           (m_colunas.capacidade >= 0 && coluna == m_colunas.capacidade);
}

// Figures are whole numbers: digits and Backspace. The kind of a source is chosen in its list, where the grid takes the
// text typed as the item it starts; the choice marks the change once the cell is written.
void TelaMatriz::teclaValor(GradeMatriz* grade, int& codigo)
{
    const bool fontes = grade == TDBGridOrigemGeracao();
    // A key in the sources gives their columns the normal colour back after a refusal.
    if (fontes)
        Marcas().restaura(grade);
    if (codigo == teclado::vbKeyReturn) {
        if (fontes)
            enterFontes(codigo);
        else
            enterBalanco(codigo);
        return;
    }
    if (fontes && grade->colunaAtual() == kColunaTipoFonte)
        return;
    if (codigo != teclado::vbKeyBack && !eDigito(codigo)) {
        codigo = 0;
        return;
    }
    SetaTooBox(grade);
}

// Enter in the last projection goes on to the base year of the next item: in the energy matrix from the first item
// to the second, and from the second (an edit just ended) back to the first; in the water balance from the last
// item back to the first. Elsewhere it goes on to the cell at the right.
void TelaMatriz::enterBalanco(int& codigo)
{
    GradeMatriz* grade = TDBGridBalanco();
    const int linha = grade->linhaAtual();
    const int coluna = grade->colunaAtual();
    if (coluna == kColunasBalanco - 1 && m_colunaBalanco == coluna && linha >= 0) {
        const bool editava = grade->emEdicao();
        grade->confirmaEdicao();
        int destino = linha + 1 < m_balanco->linhas() ? linha + 1 : 0;
        if (m_perfil.tipo == TipoMatriz::Energetica)
            destino = linha == 1 && editava ? 0 : 1;
        grade->setFocus();
        grade->setCelulaAtual(destino, bAnoBase);
        codigo = 0;
    }
    // Elsewhere the grid takes the figure and goes on; the shares follow the figure taken.
}

// Enter in the last figure of a source goes to the kind of the next one (from the last back to the first); in the
// kind's cell it does nothing but take the kind picked in an open list.
void TelaMatriz::enterFontes(int& codigo)
{
    GradeMatriz* grade = TDBGridOrigemGeracao();
    const int coluna = grade->colunaAtual();
    if (coluna == kColunaTipoFonte) {
        grade->confirmaEdicao();
        codigo = 0;
        return;
    }
    if (coluna == m_colunas.quantidade && m_colunaOrigem == coluna) {
        grade->confirmaEdicao();
        const int linha = grade->linhaAtual();
        if (grade->isEnabled())
            grade->setFocus();
        grade->setCelulaAtual(linha + 1 < m_origem->linhas() ? linha + 1 : 0, kColunaTipoFonte);
        codigo = 0;
    }
}

// ---- controls ----------------------------------------------------------------------------------------------

QLineEdit* TelaMatriz::campo(const QString& nome) const
{
    return m_layout.controle<QLineEdit>(nome);
}

GradeMatriz* TelaMatriz::TDBGridBalanco() const
{
    return m_layout.controle<GradeMatriz>(kGradeBalanco);
}

GradeMatriz* TelaMatriz::TDBGridOrigemGeracao() const
{
    return m_layout.controle<GradeMatriz>(kGradeFontes);
}

void TelaMatriz::posiciona()
{
    const int topo = modoLista() ? kTopoLista : kTopoUnica;
    int abaixo = topo + alturaBalanco() + 60;
    platform::posiciona(m_layout.controle(QStringLiteral("fraBalanco")), 0, topo, kLargura, alturaBalanco());
    if (m_perfil.locais) {
        platform::posiciona(m_layout.controle(QStringLiteral("Frame1")), 0, abaixo, kLargura, kAlturaLocais);
        abaixo += kAlturaLocais + 60;
    }
    PosicionaBarra(7440, abaixo, 1785, 330);
    platform::posiciona(TDBGridBalancoMatriz(), 0, abaixo + 495, kLargura, kAlturaMatrizes);
    DefineTamanhoTwips(abaixo + 495 + kAlturaMatrizes + 540, kLargura + 180);
}

void TelaMatriz::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posiciona();
}

// ---- grids -------------------------------------------------------------------------------------------------

QList<TextosBalanco> TelaMatriz::textosBalanco() const
{
    QList<TextosBalanco> linhas;
    for (int r = 0; r < m_balanco->linhas(); ++r)
        linhas << TextosBalanco{m_balanco->texto(r, bAnoBase), m_balanco->texto(r, bAnoBase + 1),
                                m_balanco->texto(r, bAnoBase + 2), m_balanco->texto(r, bAnoBase + 3)};
    return linhas;
}

QList<FonteDigitada> TelaMatriz::fontesDigitadas() const
{
    QList<FonteDigitada> fontes;
    for (int r = 0; r < m_origem->linhas(); ++r) {
        FonteDigitada f;
        f.tipo = m_origem->valor(r, kColunaTipoFonte).toLongLong();
        for (const ItemMatriz& t : m_tipos)
            if (t.id == f.tipo)
                f.nomeTipo = t.descricao;
        if (m_colunas.capacidade >= 0)
            f.capacidade = m_origem->texto(r, m_colunas.capacidade);
        f.quantidade = m_origem->texto(r, m_colunas.quantidade);
        f.percentual = m_origem->texto(r, m_colunas.percentual);
        fontes << f;
    }
    return fontes;
}

void TelaMatriz::gravaFontes(const QList<FonteDigitada>& fontes)
{
    for (int r = 0; r < m_origem->linhas() && r < fontes.size(); ++r) {
        const FonteDigitada& f = fontes.at(r);
        m_origem->setValor(r, kColunaTipoFonte, f.tipo == 0 ? QVariant() : QVariant(f.tipo));
        if (m_colunas.capacidade >= 0)
            m_origem->setValor(r, m_colunas.capacidade, f.capacidade);
        m_origem->setValor(r, m_colunas.quantidade, f.quantidade);
        m_origem->setValor(r, m_colunas.percentual, f.percentual);
    }
    TDBGridOrigemGeracao()->reassocia();
}

// The totals, the shares and whether the sources may be typed follow every figure of the balance.
void TelaMatriz::recalcula()
{
    const QString base = m_balanco->linhas() > 0 ? m_balanco->texto(0, bAnoBase) : QString();
    QList<FonteDigitada> fontes = fontesDigitadas();
    CalculaPercentuais(m_perfil, base, fontes);
    gravaFontes(fontes);
    TDBGridOrigemGeracao()->setEnabled(LeNumero(base).value_or(0) > 0);
    // The water balance's list of stored matrices takes no click while it is empty.
    if (m_perfil.locais)
        TDBGridBalancoMatriz()->setEnabled(QuantidadeRegistros() > 0);
    if (m_perfil.tipo == TipoMatriz::Energetica) {
        const auto totais = TotaisBalanco(textosBalanco());
        for (int c = 0; c < 4; ++c)
            TDBGridBalanco()->setRodape(bAnoBase + c, RodapeTotal(totais.at(c)));
    }
    TDBGridBalanco()->atualiza();
}

void TelaMatriz::limpaConteudo()
{
    for (const char* nome : {"Txtefluentes", "TxtBacia"})
        if (QLineEdit* c = campo(QLatin1String(nome)))
            c->clear();
    for (int r = 0; r < m_balanco->linhas(); ++r)
        for (int c = bAnoBase; c < kColunasBalanco; ++c)
            m_balanco->setValor(r, c, QString());
    TDBGridBalanco()->reassocia();
    gravaFontes(QList<FonteDigitada>(m_perfil.fontes, kFonteVazia));
    // A new matrix's sources wait, unmarked, on their first slot until the balance gives them a base.
    GradeMatriz* fontes = TDBGridOrigemGeracao();
    fontes->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    fontes->setLinhaAtual(0);
    recalcula();
}

bool TelaMatriz::leConteudo(qint64 id, QSqlError& erro)
{
    return LeMatriz(m_chave, m_perfil, id, m_lida, &erro);
}

void TelaMatriz::mostraConteudo()
{
    const DadosMatriz dados = std::exchange(m_lida, {});
    // An item the matrix has no row for shows no figure, whatever the matrix shown before had there.
    for (int r = 0; r < m_balanco->linhas(); ++r)
        for (int c = bAnoBase; c < kColunasBalanco; ++c)
            m_balanco->setValor(r, c, QString());
    for (const LinhaBalanco& b : dados.balanco)
        for (int r = 0; r < m_balanco->linhas(); ++r)
            if (m_balanco->valor(r, bId).toLongLong() == b.item)
                for (int c = 0; c < 4; ++c)
                    m_balanco->setValor(r, bAnoBase + c, TextoFigura(b.valores.at(c)));
    TDBGridBalanco()->reassocia();
    QList<FonteDigitada> fontes(m_perfil.fontes, kFonteVazia);
    for (int r = 0; r < dados.fontes.size() && r < fontes.size(); ++r) {
        const FonteMatriz& f = dados.fontes.at(r);
        fontes[r] = {f.tipo,
                     {},
                     TextoFigura(f.capacidade.value_or(0)),
                     TextoFigura(f.quantidade),
                     FormataNumero(f.percentual, QStringLiteral("#00.00"))};
    }
    gravaFontes(fontes);
    if (m_perfil.locais) {
        campo(QStringLiteral("Txtefluentes"))->setText(dados.rio);
        campo(QStringLiteral("TxtBacia"))->setText(dados.bacia);
    }
    for (GradeMatriz* grade : {TDBGridBalanco(), TDBGridOrigemGeracao()})
        grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    recalcula();
}

DadosMatriz TelaMatriz::dadosTela() const
{
    DadosMatriz d;
    d.descricao = descricaoTela();
    d.membros = membrosTela();
    QList<qint64> itens;
    for (int r = 0; r < m_balanco->linhas(); ++r)
        itens << m_balanco->valor(r, bId).toLongLong();
    d.balanco = LeBalanco(itens, textosBalanco());
    d.fontes = LeFontes(m_perfil, fontesDigitadas());
    if (m_perfil.locais) {
        d.rio = campo(QStringLiteral("Txtefluentes"))->text();
        d.bacia = campo(QStringLiteral("TxtBacia"))->text();
    }
    return d;
}

// ---- the frame's hooks -------------------------------------------------------------------------------------

// A figure of a source left empty is stored as 0, and shows so from the check on.
void TelaMatriz::preencheZeros()
{
    for (int r = 0; r < m_origem->linhas(); ++r)
        for (int c : {m_colunas.capacidade, m_colunas.quantidade})
            if (c >= 0 && m_origem->texto(r, c).isEmpty())
                m_origem->setValor(r, c, QStringLiteral("0"));
    TDBGridOrigemGeracao()->reassocia();
}

bool TelaMatriz::CriticaGravacao()
{
    TDBGridBalanco()->confirmaEdicao();
    TDBGridOrigemGeracao()->confirmaEdicao();
    recalcula();
    preencheZeros();
    EntradaCriticaMatriz e;
    e.perfil = &m_perfil;
    e.modoLista = modoLista();
    e.membros = lista(QStringLiteral("lstMatriz"))->count();
    e.nome = txtMatriz()->text();
    const auto totais = TotaisBalanco(textosBalanco());
    e.temBalanco = std::any_of(totais.begin(), totais.end(), [](const auto& t) { return t.has_value(); });
    if (m_perfil.locais) {
        e.rio = campo(QStringLiteral("Txtefluentes"))->text();
        e.bacia = campo(QStringLiteral("TxtBacia"))->text();
    }
    e.novaAgua = m_balanco->linhas() > 0 ? m_balanco->texto(0, bAnoBase) : QString();
    e.fontes = fontesDigitadas();
    if (!Aceita(CriticaMatriz(e)))
        return false;
    // An energy matrix accepted leaves the focus on its first source's consumption, where a change goes on.
    GradeMatriz* fontes = TDBGridOrigemGeracao();
    if (m_perfil.tipo == TipoMatriz::Energetica && fontes->isEnabled()) {
        fontes->setFocus();
        fontes->setCelulaAtual(0, m_colunas.quantidade);
    }
    return true;
}

bool TelaMatriz::inclui(qint64& id, QSqlError& erro)
{
    return IncluiMatriz(m_chave, m_perfil, dadosTela(), id, &erro);
}

bool TelaMatriz::altera(qint64 id, QSqlError& erro)
{
    return AlteraMatriz(m_chave, m_perfil, id, dadosTela(), &erro);
}

bool TelaMatriz::exclui(qint64 id, QSqlError& erro)
{
    return ExcluiMatriz(m_chave, m_perfil, id, &erro);
}

} // namespace zev
