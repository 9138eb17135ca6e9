// The movement screen's four monthly grids: their columns from the catalogues, the figures read and shown, the
// month totals and footers, the tabs the declared uses open, and what typing and moving in a cell does.
#include "water/movimento/frmAguaMineralMovProducao.h"

#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "unidades/movimento/CalculoMovimento.h"
#include "unidades/movimento/GradesMovimento.h"

#include <algorithm>

namespace zev {

using namespace agua;
using mineracao::kMeses;
using mineracao::MesesFigura;

namespace {

constexpr int kUltimoMes = kMeses - 1;
// Twips of the sales grids' figure columns together, the Total included.
constexpr int kLarguraFigurasVenda = 7740;

MesesFigura Meses(const MatrizGrade& matriz, int coluna)
{
    MesesFigura meses{};
    for (int mes = 0; mes < kMeses; ++mes)
        meses[static_cast<size_t>(mes)] = LeCelula(matriz.texto(mes, coluna));
    return meses;
}

// Every empty cell of the figure columns back to nothing, as the grid shows it.
void PreencheVazias(MatrizGrade& matriz, int colunas, bool valor)
{
    for (int c = 1; c <= colunas; ++c)
        for (int mes = 0; mes < kMeses; ++mes)
            if (mineracao::CelulaVazia(matriz.texto(mes, c).trimmed()))
                matriz.setValor(mes, c, CelulaVaziaPreenchida(valor));
}

// The month totals into the grid's Total column and the yearly ones into its footers.
void Totaliza(GradeMatriz* grade, MatrizGrade& matriz, int colunas, bool valor)
{
    QList<MesesFigura> meses;
    for (int c = 1; c <= colunas; ++c)
        meses << Meses(matriz, c);
    const TotaisGrade t = SomaGrade(meses);
    const auto rodape = [valor](double total) { return valor ? RodapeValor(total) : RodapeQuantidade(total); };
    const int total = colunas + 1;
    for (int mes = 0; mes < kMeses; ++mes)
        matriz.setValor(mes, total, mineracao::TextoFigura(t.porMes[static_cast<size_t>(mes)]));
    for (int c = 1; c <= colunas; ++c)
        grade->setRodape(c, rodape(t.porColuna.value(c - 1)));
    grade->setRodape(total, rodape(t.geral));
    grade->atualiza();
}

} // namespace

// ---- the grids from the catalogues ----------------------------------------------------------------------------

void frmAguaMineralMovProducao::MontaGrades()
{
    QStringList envases;
    QStringList usos;
    Execucao ex;
    if (!CatalogosMovimentoOk(ex, m_catalogosOk) || !EnvasesVenda(ex, m_envases, envases) ||
        !NomesUsosConsumo(ex, usos))
        MostraErro(ex.erro());
    intColunaTotalVenda = static_cast<int>(m_envases.size()) + 1;
    intQtdUsosConsumo = static_cast<int>(usos.size());
    criaGrade(TDBGVendaQtd(), xaVendaQtd, envases, true, false);
    criaGrade(TDBGVendaValor(), xaVendaValor, envases, true, true);
    criaGrade(TDBGConsumoQtd(), xaConsumoQtd, usos, false, false);
    criaGrade(TDBGConsumoValor(), xaConsumoValor, usos, false, true);
    zeraGrades();
}

void frmAguaMineralMovProducao::criaGrade(GradeMatriz* grade, const PonteiroMatriz& matriz, const QStringList& nomes,
                                          bool venda, bool valor)
{
    mineracao::FormaGradeMensal forma;
    forma.colunas = static_cast<int>(nomes.size()) + 2;
    // The sales columns share what the grid leaves beside its month column and record selectors, at most 1700
    // twips each, so that the twelve months show their Total without scrolling.
    forma.larguraFigura = venda ? std::min(1700, kLarguraFigurasVenda / static_cast<int>(nomes.size() + 1)) : 2100;
    forma.maximo = 11;
    forma.rodapeMes = QStringLiteral("Total");
    forma.linhasCabecalho = 2;
    // The month column as wide as its footer "Total" needs.
    forma.larguraMes = 550;
    // Litres are whole figures; amounts take their decimals.
    forma.formato = valor ? QStringLiteral("##,##0.#0") : QStringLiteral("##,##0");
    forma.inteiros = !valor;
    forma.rodapeFigura = CelulaVaziaPreenchida(valor);
    forma.legendaMes = QString();
    forma.legendasCentralizadas = true;
    forma.colunaTotal = true;
    mineracao::PreparaGradeMensal(grade, matriz, forma);
    // Sales captions on two lines, those of the uses on one.
    const QString unidade = valor ? QStringLiteral("(R$)") : QStringLiteral("(Litros)");
    for (int c = 1; c <= nomes.size(); ++c)
        grade->setLegenda(c, nomes.at(c - 1) + (venda ? QStringLiteral("\r") : QStringLiteral(" ")) + unidade);
    if (!venda)
        grade->setLargura(forma.colunas - 1, 1400);
    // The months are no cell to type in.
    grade->setPodeFoco(0, false);
    grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
}

void frmAguaMineralMovProducao::ligaGrades()
{
    // No point reaches a cell (the keys refuse it, and a paste is typed through the same rule), so a key's release
    // has nothing to take away.
    for (GradeMatriz* grade : {TDBGVendaQtd(), TDBGVendaValor(), TDBGConsumoQtd(), TDBGConsumoValor()}) {
        connect(grade, &GradeMatriz::TeclaDigitada, this, [this, grade](int& c) { grade_TeclaDigitada(grade, c); });
        connect(grade, &GradeMatriz::TeclaPressionada, this,
                [this, grade](int& codigo, int) { grade_TeclaPressionada(grade, codigo); });
        connect(grade, &GradeMatriz::MudancaCelulaAtual, this,
                [this, grade](int, int) { grade_MudancaCelulaAtual(grade); });
        connect(grade, &GradeMatriz::CliqueGrade, this, [this, grade] { RetornaPadrao(grade); });
        connect(grade, &GradeMatriz::AjusteEstiloGrade, this,
                [grade] { grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
        connect(grade, &GradeMatriz::LostFocus, this, [grade] { grade->confirmaEdicao(); });
    }
    mineracao::TotalizaAoGravar({TDBGVendaQtd(), TDBGVendaValor(), TDBGConsumoQtd(), TDBGConsumoValor()}, this,
                                [this] { SomaVendaQtd(); });
}

// ---- the figures --------------------------------------------------------------------------------------------

void frmAguaMineralMovProducao::zeraGrades()
{
    for (GradeMatriz* grade : {TDBGVendaQtd(), TDBGVendaValor(), TDBGConsumoQtd(), TDBGConsumoValor()}) {
        MatrizGrade& matriz = *matrizDe(grade);
        for (int c = 1; c <= colunasFigura(grade) + 1; ++c)
            for (int mes = 0; mes < kMeses; ++mes)
                matriz.setValor(mes, c, CelulaVaziaPreenchida(ehValor(grade)));
        grade->reassocia();
    }
}

MovimentoAgua frmAguaMineralMovProducao::movimento() const
{
    MovimentoAgua m;
    m.temVenda = SStabProducao()->abaHabilitada(0);
    m.temConsumo = SStabProducao()->abaHabilitada(1);
    for (int c = 1; c < intColunaTotalVenda; ++c)
        m.venda << ColunaMensal{Meses(*xaVendaQtd, c), Meses(*xaVendaValor, c)};
    for (int c = 1; c <= intQtdUsosConsumo; ++c)
        m.consumo << ColunaMensal{Meses(*xaConsumoQtd, c), Meses(*xaConsumoValor, c)};
    m.gaseificados = OptSim()->isChecked();
    m.natural = chkNatural()->isChecked();
    m.artificial = chkArtificial()->isChecked();
    return m;
}

void frmAguaMineralMovProducao::SomaVendaQtd()
{
    for (GradeMatriz* grade : {TDBGVendaQtd(), TDBGVendaValor(), TDBGConsumoQtd(), TDBGConsumoValor()}) {
        MatrizGrade& matriz = *matrizDe(grade);
        PreencheVazias(matriz, colunasFigura(grade), ehValor(grade));
        Totaliza(grade, matriz, colunasFigura(grade), ehValor(grade));
    }
}

void frmAguaMineralMovProducao::CarregarVariaveis()
{
    dblValorTotalCarregado = LeCelula(TDBGVendaValor()->rodape(intColunaTotalVenda)) +
                             LeCelula(TDBGConsumoValor()->rodape(intQtdUsosConsumo + 1));
}

void frmAguaMineralMovProducao::guardaTotaisCarregados()
{
    strTotalVendaQtd.clear();
    for (int c = 1; c < intColunaTotalVenda; ++c)
        strTotalVendaQtd << TDBGVendaQtd()->rodape(c);
    strTotalConsumoQtd.clear();
    for (int c = 1; c <= intQtdUsosConsumo; ++c)
        strTotalConsumoQtd << TDBGConsumoQtd()->rodape(c);
}

void frmAguaMineralMovProducao::HabilitaTab(const QList<int>& usos)
{
    const AbasMovimento abas = agua::HabilitaTab(usos);
    AbasTela* tabs = SStabProducao();
    tabs->setAbaHabilitada(0, abas.venda);
    tabs->setAbaHabilitada(1, abas.consumo);
    for (GradeMatriz* grade : {TDBGVendaQtd(), TDBGVendaValor()})
        grade->setEnabled(abas.venda);
    for (GradeMatriz* grade : {TDBGConsumoQtd(), TDBGConsumoValor()}) {
        grade->setEnabled(abas.consumo);
        for (int u = 1; u <= intQtdUsosConsumo && u <= kUsosConsumo; ++u)
            grade->setPodeFoco(u, abas.colunasUso[static_cast<size_t>(u - 1)]);
    }
    tabs->setTab(abas.abaAtual);
}

// ---- typing and moving in the grids ------------------------------------------------------------------------

bool frmAguaMineralMovProducao::ehVenda(const GradeMatriz* grade) const
{
    return grade == TDBGVendaQtd() || grade == TDBGVendaValor();
}

bool frmAguaMineralMovProducao::ehValor(const GradeMatriz* grade) const
{
    return grade == TDBGVendaValor() || grade == TDBGConsumoValor();
}

PonteiroMatriz frmAguaMineralMovProducao::matrizDe(const GradeMatriz* grade) const
{
    if (ehVenda(grade))
        return ehValor(grade) ? xaVendaValor : xaVendaQtd;
    return ehValor(grade) ? xaConsumoValor : xaConsumoQtd;
}

int frmAguaMineralMovProducao::colunasFigura(const GradeMatriz* grade) const
{
    return ehVenda(grade) ? intColunaTotalVenda - 1 : intQtdUsosConsumo;
}

std::pair<GradeMatriz*, GradeMatriz*> frmAguaMineralMovProducao::par(const GradeMatriz* grade) const
{
    return ehVenda(grade) ? std::pair{TDBGVendaQtd(), TDBGVendaValor()}
                          : std::pair{TDBGConsumoQtd(), TDBGConsumoValor()};
}

void frmAguaMineralMovProducao::RetornaPadrao(GradeMatriz* grade)
{
    grade->setEstiloCelulaAtual({palette().color(QPalette::WindowText), CorFundoCampo(grade), false});
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

void frmAguaMineralMovProducao::grade_TeclaDigitada(GradeMatriz* grade, int& caractere)
{
    // Esc types nothing: it drops the cell's edit, or reaches the screen, which shows the stored movement again.
    if (caractere == teclado::vbKeyEscape)
        return;
    // Any character marks the movement changed, also one the cell refuses; Enter does not.
    if (caractere != teclado::vbKeyReturn)
        SetaTooBox(grade);
    if (caractere == teclado::vbKeyReturn) {
        caractere = 0;
        grade->confirmaEdicao();
        const int linha = grade->linhaAtual();
        int coluna = grade->colunaAtual();
        // Down the months; from December to January of the next column that takes input.
        if (linha < kUltimoMes) {
            grade->setLinhaAtual(linha + 1);
        } else {
            if (coluna < colunasFigura(grade) && grade->coluna(coluna + 1).podeFoco)
                ++coluna;
            grade->setCelulaAtual(0, coluna);
        }
        SomaVendaQtd();
    } else if (caractere != teclado::vbKeyBack && !CaractereAceito(QChar(caractere), ehValor(grade))) {
        caractere = 0;
    }
    for (int c = 1; c <= colunasFigura(grade); ++c)
        grade->setCorFundoColuna(c, CorFundoCampo(grade));
    const auto [qtd, valor] = par(grade);
    RetornaPadrao(qtd);
    RetornaPadrao(valor);
}

void frmAguaMineralMovProducao::grade_TeclaPressionada(GradeMatriz* grade, int codigo)
{
    // Delete empties the cell; the keys that only move through the grid change nothing.
    if (codigo == teclado::vbKeyDelete)
        SetaTooBox(grade);
    const auto [qtd, valor] = par(grade);
    RetornaPadrao(qtd);
    RetornaPadrao(valor);
}

void frmAguaMineralMovProducao::grade_MudancaCelulaAtual(GradeMatriz*)
{
    // A cell left empty counts as nothing again, and the totals follow what was typed.
    SomaVendaQtd();
}

} // namespace zev
