// The labour screen's grids: the workforce grid and the count and damage grids of the accidents and diseases
// tabs, their columns, their typing and their totals.
#include "unidades/maoobra/TelaMaoObra.h"

#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "platform/Twips.h"
#include "unidades/maoobra/CriticaMaoObra.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace zev {

using namespace platform;
using namespace unidades;

// Only the workforce grid is wired here, with no last-row action: ligaGrade then leaves typed
// characters alone and TDBGrid1_TeclaDigitada handles them. The two occurrence tabs get just their
// days-lost fields, because their grids do not exist until criaGradesAba makes and wires them.
void TelaMaoObra::ligaGrades()
{
    GradeMatriz* mao = grade(QStringLiteral("TDBGrid1"));
    ligaGrade(
        mao, [this, mao] { SetaTooBox(mao); }, [this] { SomaGridObra(); }, {});
    connect(mao, &GradeMatriz::TeclaDigitada, this, &TelaMaoObra::TDBGrid1_TeclaDigitada);
    for (AbaOcorrencias* aba : {&m_acidentes, &m_doencas}) {
        ligaCampoDias(aba->dias1, *aba);
        ligaCampoDias(aba->dias2, *aba);
    }
}

// The handlers hold the tab by reference, which works because both tabs are members of the screen
// and the grids' connections end with it.
void TelaMaoObra::ligaGradesAba(AbaOcorrencias& a)
{
    const auto altera = [this, &a] { SetaTooBoxAba(a); };
    const auto soma = [this, &a] { SomaGridAba(a); };
    // Enter on the last kind leads to the damages; on the last damage, to the days lost.
    ligaGrade(a.contagens, altera, soma, [&a] {
        // ligaGrade runs the sum before this action, so the damages' state already follows the
        // counts just typed: with a total of 0 the damages are closed and the focus stays on the
        // counts.
        if (!a.danos->isEnabled())
            return;
        a.danos->setFocus(Qt::OtherFocusReason);
        a.danos->setCelulaAtual(0, cQuantidade);
    });
    ligaGrade(a.danos, altera, soma, [&a] {
        a.contagens->primeiraLinha();
        a.dias1->setFocus(Qt::OtherFocusReason);
    });
}

// Builds the grids late, over arrays that may already hold the unit's counts. Both pointers must
// be set before preencheGradeCatalogo runs, since it recognises a counts grid by comparing its
// target with them.
void TelaMaoObra::criaGradesAba(AbaOcorrencias& aba)
{
    const bool acidente = aba.tipo == Ocorrencia::Acidente;
    // Names the parent page as strip and page number, such as "SSTabMaoObra:1" for accidents.
    const QString t = kAbas + QStringLiteral(":%1").arg(aba.aba);
    using T = TipoControle;
    const QString nomeContagens = acidente ? QStringLiteral("GridObraAcidente") : QStringLiteral("GridObraDoencas");
    const QString nomeDanos = acidente ? QStringLiteral("GridObraDanos") : QStringLiteral("GridObraDanosDP");
    aba.contagens = qobject_cast<GradeMatriz*>(
        m_layout.cria({nomeContagens, T::GradeMatriz, {}, 120, 960, 5160, acidente ? 4200 : 4980, 0, t}));
    aba.danos = qobject_cast<GradeMatriz*>(m_layout.cria({nomeDanos, T::GradeMatriz, {}, 5400, 960, 3870, 2100, 0, t}));
    // The five damage categories are all in view: the grid takes no vertical bar. Laid out on a tab chosen before the
    // screen first showed, one would leave the count no room beside the categories and call for a horizontal bar
    // over the last category.
    if (auto* visao = qobject_cast<QAbstractScrollArea*>(aba.danos->visao()))
        visao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Beneath the tab's other controls and before them in the focus order, where the tab's layout puts them.
    aba.danos->lower();
    // Lowered after the damages, so the counts grid ends up at the very bottom of the stack.
    aba.contagens->lower();
    // The focus chain is joined after the summary button for accidents, and after the accidents
    // tab's second days field for diseases.
    QWidget* antes = acidente ? m_layout.controle(QStringLiteral("Command1"))
                              : static_cast<QWidget*>(m_acidentes.dias2->txtValorMonetario());
    setTabOrder(antes, aba.contagens);
    setTabOrder(aba.contagens, aba.danos);

    // Filling the grids raises the same events as typing. While this flag is set, SetaTooBoxAba
    // ignores them, so merely opening a tab does not mark it as changed.
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    ligaGradesAba(aba);
    const QString quantidade = acidente ? QStringLiteral("Quantidade") : QStringLiteral("Quantid.");
    preencheGradeCatalogo(aba.contagens, aba.xaContagens,
                          acidente ? QStringLiteral("Acidentes Registrados durante o Ano-Base")
                                   : QStringLiteral("Doenças Profissionais Registradas\rdurante o Ano-Base"),
                          quantidade);
    preencheGradeCatalogo(
        aba.danos, aba.xaDanos,
        acidente ? QStringLiteral("Danos Ocasionados ao Trabalhador\rResultantes dos Acidentes")
                 : QStringLiteral("Danos Ocasionados ao Trabalhador\rResultantes das Doenças Profissionais"),
        quantidade);
    // The fill leaves both footers at 0, so the totals are taken now from the arrays. SomaGridAba
    // would not do: it derives the damages' state from the counts again, and would close damages
    // that were opened with a total of 0.
    SomaGrid(aba.contagens, aba.xaContagens);
    SomaGrid(aba.danos, aba.xaDanos);
    aba.danos->setEnabled(aba.danosHabilitados);
}

// The flag is kept even when there is no grid yet; criaGradesAba applies it once the grid is made.
void TelaMaoObra::habilitaDanos(AbaOcorrencias& aba, bool habilita)
{
    aba.danosHabilitados = habilita;
    if (aba.danos != nullptr)
        aba.danos->setEnabled(habilita);
}

// The callbacks are copied into each connection, so the caller's local lambdas may go out of
// scope. An empty ultimaLinha means the grid has its own handler for typed characters.
void TelaMaoObra::ligaGrade(GradeMatriz* alvo, const std::function<void()>& alteracao,
                            const std::function<void()>& soma, const std::function<void()>& ultimaLinha)
{
    alvo->setAlturaLinhas(kLinhaGrade);
    alvo->setSeletoresRegistro(false);
    alvo->setRodapesVisiveis(true);
    // The grid must not move on Enter by itself, since the key handlers choose the next cell and
    // would otherwise compete with it.
    alvo->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
    connect(alvo, &GradeMatriz::AposGravarCelula, this, [soma](int) { soma(); });
    // Moving between cells refreshes the totals, except while code fills the screen, when the
    // arrays may be only partly loaded.
    connect(alvo, &GradeMatriz::MudancaCelulaAtual, this, [this, soma](int, int) {
        if (!m_mostrando)
            soma();
    });
    connect(alvo, &GradeMatriz::LostFocus, this, soma);
    connect(alvo, &GradeMatriz::TeclaPressionada, this, [alteracao](int& tecla, int) {
        if (tecla == teclado::vbKeyDelete)
            alteracao();
    });
    connect(alvo, &GradeMatriz::TeclaSolta, this, [alvo](int&, int) {
        if (alvo->emEdicao()) {
            QString texto = alvo->textoEdicao();
            if (RetiraPontoInicial(texto))
                alvo->setTextoEdicao(texto);
        }
    });
    if (!ultimaLinha)
        return;
    connect(alvo, &GradeMatriz::TeclaDigitada, this, [this, alvo, alteracao, soma, ultimaLinha](int& caractere) {
        // The tab is looked up from the grid at each key; a grid that is not one of the accidents
        // pair is taken as belonging to diseases.
        AbaOcorrencias& aba = m_acidentes.contagens == alvo || m_acidentes.danos == alvo ? m_acidentes : m_doencas;
        normalizaCoresAba(aba);
        if (caractere != teclado::vbKeyReturn) {
            alteracao();
            if (caractere != teclado::vbKeyBack && (caractere < '0' || caractere > '9'))
                caractere = 0;
            return;
        }
        // Enter is swallowed, then the edit is confirmed before anything moves, so that the sum
        // sees the typed value. The row is read before the move: with five rows, Enter on row 3
        // goes to row 4 and stops there, while Enter on row 4 gives 4 + 1 >= 5 and runs the
        // last-row action.
        caractere = 0;
        alvo->confirmaEdicao();
        const int linha = alvo->linhaAtual();
        if (linha + 1 < alvo->quantidadeLinhas())
            alvo->setCelulaAtual(linha + 1, alvo->colunaAtual());
        soma();
        if (linha + 1 >= alvo->quantidadeLinhas())
            ultimaLinha();
    });
}

// ---- the workforce tab -------------------------------------------------------------------------------------

void TelaMaoObra::preenchegrid()
{
    const QColor botao = CorBotao();
    const QString s1 = QStringLiteral("1º Sem");
    const QString s2 = QStringLiteral("2º Sem");
    QVector<ColunaGrade> colunas{ColunaGrade(QString(), 0).oculta().trava().fundo(botao),
                                 ColunaGrade(QStringLiteral("Categorias"), 2895).trava().fundo(botao)};
    // Even columns are the first semester and odd ones the second: 2 to 7 are typed, while 8 and 9
    // are locked because SomaGridObra writes them.
    for (int c = kPrimeiraQuantidade; c <= kTotal2; ++c) {
        ColunaGrade coluna(c % 2 == 0 ? s1 : s2, 690);
        coluna.direita().formato(kFormato).maximo(m_perfil.maximoMaoObra);
        if (c >= kTotal1)
            coluna.trava().fundo(botao);
        colunas.append(coluna);
    }
    GradeMatriz* mao = grade(QStringLiteral("TDBGrid1"));
    mao->defineColunas(colunas);
    mao->setTitulo(QStringLiteral("Empregados | Terceirizados | Cooperativados | Total"));
    xaMaoObra->redimensiona(static_cast<int>(m_catalogos.categorias.size()), kColunasMaoObra);
    for (int l = 0; l < m_catalogos.categorias.size(); ++l) {
        xaMaoObra->setValor(l, 0, m_catalogos.categorias.at(l).id);
        xaMaoObra->setValor(l, 1, m_catalogos.categorias.at(l).descricao);
        for (int c = kPrimeiraQuantidade; c <= kTotal2; ++c)
            xaMaoObra->setValor(l, c, QStringLiteral("0"));
    }
    mao->setMatriz(xaMaoObra);
    mao->setRodape(1, QStringLiteral("Total"));
    for (int c = kPrimeiraQuantidade; c <= kTotal2; ++c)
        mao->setRodape(c, QStringLiteral("0"));
}

// Writes back into the array as well as summing it: blank cells become 0 and the two total columns
// are replaced. It ends in HabilitaTab, so each event that triggers a sum also brings the tabs'
// availability up to date.
void TelaMaoObra::SomaGridObra()
{
    GradeMatriz* mao = grade(QStringLiteral("TDBGrid1"));
    // Indexed directly by column number, so entries 0 and 1 stay unused. The row array starts at
    // the first quantity instead: column 2 is its index 0 and column 7 its index 5.
    std::array<qint64, kColunasMaoObra> somas{};
    for (int l = 0; l < xaMaoObra->linhas(); ++l) {
        QuantidadesCategoria linha{};
        for (int c = kPrimeiraQuantidade; c <= kUltimaQuantidade; ++c) {
            if (xaMaoObra->texto(l, c).trimmed().isEmpty())
                xaMaoObra->setValor(l, c, QStringLiteral("0"));
            linha[static_cast<size_t>(c - kPrimeiraQuantidade)] = ValorContagem(xaMaoObra->texto(l, c));
        }
        const std::array<qint64, 2> totais = TotaisCategoria(linha);
        xaMaoObra->setValor(l, kTotal1, TextoContagem(totais[0]));
        xaMaoObra->setValor(l, kTotal2, TextoContagem(totais[1]));
        for (int c = kPrimeiraQuantidade; c <= kUltimaQuantidade; ++c)
            somas[static_cast<size_t>(c)] += linha[static_cast<size_t>(c - kPrimeiraQuantidade)];
        somas[kTotal1] += totais[0];
        somas[kTotal2] += totais[1];
    }
    for (int c = kPrimeiraQuantidade; c <= kTotal2; ++c)
        mao->setRodape(c, TextoContagem(somas[static_cast<size_t>(c)]));
    mao->atualiza();
    HabilitaTab();
}

// Enter runs down a column and then to the top of the next one. With four categories, Enter on row
// 3 of column 2 leads to row 0 of column 3; on row 3 of column 7 no cell follows, and the focus
// goes to the first structure check box.
void TelaMaoObra::TDBGrid1_TeclaDigitada(int& caractere)
{
    GradeMatriz* mao = grade(QStringLiteral("TDBGrid1"));
    // Any key, Enter included, takes the background marks off the typed columns.
    for (int c = kPrimeiraQuantidade; c <= kUltimaQuantidade; ++c)
        mao->setCorFundoColuna(c, QColor());
    if (caractere != teclado::vbKeyReturn) {
        SetaTooBox(mao);
        if (caractere != teclado::vbKeyBack && (caractere < '0' || caractere > '9'))
            caractere = 0;
        return;
    }
    caractere = 0;
    mao->confirmaEdicao();
    // Position is taken before the move, because the last-row and last-column tests below concern
    // the cell Enter was pressed in.
    const int linha = mao->linhaAtual();
    const int coluna = mao->colunaAtual();
    const bool ultima = linha + 1 >= mao->quantidadeLinhas();
    if (!ultima)
        mao->setCelulaAtual(linha + 1, coluna);
    else if (coluna >= kPrimeiraQuantidade && coluna < kUltimaQuantidade)
        mao->setCelulaAtual(0, coluna + 1);
    SomaGridObra();
    if (ultima && coluna == kUltimaQuantidade)
        estrutura(0)->setFocus(Qt::OtherFocusReason);
}

// Rows follow the catalogue's order, and the id goes into the column the grid hides, from which
// contagensDe later reads its keys. The array works without a grid.
PonteiroMatriz TelaMaoObra::matrizCatalogo(const QList<ItemCatalogo>& itens)
{
    auto matriz = std::make_shared<MatrizGrade>(static_cast<int>(itens.size()), 3);
    for (int l = 0; l < itens.size(); ++l) {
        matriz->setValor(l, cId, itens.at(l).id);
        matriz->setValor(l, cDescricao, itens.at(l).descricao);
        matriz->setValor(l, cQuantidade, QStringLiteral("0"));
    }
    return matriz;
}

void TelaMaoObra::preencheGradeCatalogo(GradeMatriz* alvo, const PonteiroMatriz& matriz, const QString& legenda,
                                        const QString& quantidade)
{
    const QColor botao = CorBotao();
    const int largura = px(alvo == m_acidentes.contagens || alvo == m_doencas.contagens ? 5160 : 3870);
    // The heading decides the width: "Quantidade" has 10 characters and gets 930 twips, "Quantid."
    // has 8 and gets 705. The caption column takes the rest less 120, so about 4110 in the
    // accidents' counts grid (5160 - 930 - 120).
    const int larguraQuantidade = quantidade.size() > 8 ? 930 : 705;
    alvo->defineColunas({
        ColunaGrade(QString(), 0).oculta().trava().centralizada().fundo(botao),
        ColunaGrade(legenda, twips(largura) - larguraQuantidade - 120).trava().fundo(botao),
        ColunaGrade(quantidade, larguraQuantidade).direita().formato(kFormato).maximo(kMaximoContagem),
    });
    // Captions may carry a line break, hence two heading lines.
    alvo->setLinhasCabecalho(2);
    alvo->setMatriz(matriz);
    alvo->setRodape(cDescricao, QStringLiteral("Total"));
    alvo->setRodape(cQuantidade, QStringLiteral("0"));
}

// Touches the array alone; a footer already on show keeps its old total until the next SomaGrid.
void TelaMaoObra::zeraContagens(const PonteiroMatriz& matriz)
{
    for (int l = 0; l < matriz->linhas(); ++l)
        matriz->setValor(l, cQuantidade, QStringLiteral("0"));
}

// Not a pure read: blank counts are stored as 0 on the way. An array without rows sums to 0.
qint64 TelaMaoObra::somaContagens(const PonteiroMatriz& matriz)
{
    qint64 soma = 0;
    for (int l = 0; l < matriz->linhas(); ++l) {
        if (matriz->texto(l, cQuantidade).trimmed().isEmpty())
            matriz->setValor(l, cQuantidade, QStringLiteral("0"));
        soma += ValorContagem(matriz->valor(l, cQuantidade).toString());
    }
    return soma;
}

void TelaMaoObra::SomaGrid(GradeMatriz* alvo, const PonteiroMatriz& matriz)
{
    alvo->setRodape(cQuantidade, TextoContagem(somaContagens(matriz)));
    // The sum may have turned blanks into 0 directly in the array, so the grid is refreshed after
    // it.
    alvo->atualiza();
}

// Works before the grids exist too, since the damages' state is then derived from the array alone.
// It overrides whatever state habilitaDanos was given earlier.
void TelaMaoObra::SomaGridAba(AbaOcorrencias& aba)
{
    // The two grids are made together, so testing one covers both.
    if (aba.contagens != nullptr) {
        SomaGrid(aba.contagens, aba.xaContagens);
        SomaGrid(aba.danos, aba.xaDanos);
    }
    // Damages are declared only for the accidents (diseases) counted.
    habilitaDanos(aba, somaContagens(aba.xaContagens) > 0);
}

// Marking and focusing are separate, so several columns can be marked while one takes the focus.
// The grid must already exist.
void TelaMaoObra::marcaColuna(GradeMatriz* alvo, bool focaliza, bool marca)
{
    if (marca)
        alvo->setCorFundoColuna(cQuantidade, CorErroCampo());
    if (focaliza) {
        alvo->setFocus(Qt::OtherFocusReason);
        alvo->setColunaAtual(cQuantidade);
    }
}

// Kinds with a count of 0 are included. Should an id occur twice, the later row's count replaces
// the earlier one.
QHash<qint64, qint64> TelaMaoObra::contagensDe(const PonteiroMatriz& matriz)
{
    QHash<qint64, qint64> contagens;
    for (int l = 0; l < matriz->linhas(); ++l)
        contagens.insert(matriz->valor(l, cId).toLongLong(), ValorContagem(matriz->texto(l, cQuantidade)));
    return contagens;
}

void TelaMaoObra::normalizaCoresAba(AbaOcorrencias& aba)
{
    // The days fields exist from the start, but the grids may not, so only the grids are guarded.
    // An invalid QColor clears the column's own background.
    if (aba.contagens != nullptr)
        for (GradeMatriz* alvo : {aba.contagens, aba.danos})
            alvo->setCorFundoColuna(cQuantidade, QColor());
    for (ValorMonetario* c : {aba.dias1, aba.dias2})
        c->setBackColor(CorFundoCampo(c));
}

} // namespace zev
