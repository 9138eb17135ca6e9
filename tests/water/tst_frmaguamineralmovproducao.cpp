// The mineral-water production movement screen driven as a user drives it. Complex ALFA has a source in Mariana
// declaring the sale (use 0) and use 2, and one in Ouro Preto declaring use 3 only, under one title. A new
// movement opens on the first free line with its tabs and use columns as the uses say; sales in two container
// types and a consumption are typed month by month, the totals checked by hand (a value of 0,50 beside 100 litres
// is a consistent month), the gasification questions refused and answered, the movement saved. Each refusal word
// for word; the typing rules of the cells; a stored movement shown again and changed with the cost and market rows
// resting on it (No keeps them and saves nothing, Yes removes them), the CFEM warning; deletion through the shared
// dialog (cancelled, confirmed) down to the empty list; another movement chosen painted on the grids; leaving with
// changes; a line stored meanwhile recovered; a catalogue numbered otherwise refused; the layout.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/AbasTela.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"
#include "water/fonte/FonteCaptacao.h"
#include "water/movimento/MovimentoAgua.h"
#include "water/movimento/frmAguaMineralMovProducao.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;
using namespace zev::platform;

namespace {

using Tela = frmAguaMineralMovProducao;

const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const QString kLegenda = QStringLiteral("Movimentação da Produção - Água Mineral ou Potável de Mesa");
const QString k109 = QStringLiteral("16 Campo obrigatório não informado.");
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;

ChaveMovimentoAgua Linha(qint64 complexo, qint64 municipio)
{
    return {complexo, Velm(1), QStringLiteral("2001"), municipio};
}

// R1: complex ALFA groups title 1 (mineral water in Mariana and Ouro Preto, characterized); its source in Mariana
// declares uses 0 and 2, the one in Ouro Preto use 3.
qint64 Base()
{
    const RelatorioTeste r(R1);
    r.declarante();
    r.titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {kMariana, kOuroPreto})
        .caracterizacao(Velm(1), QStringLiteral("2001"), false, false, QStringLiteral("S"));
    RegistroComplexo c;
    c.descAguaMineral = QStringLiteral("ALFA");
    c.idMunicipio = kMariana;
    qint64 id = 0;
    if (!IncluiComplexo(R1, c, {}, id))
        qFatal("storing the fixture's complex");
    r.liga(Velm(1), QStringLiteral("2001"), QVariant(), id);
    for (const auto& [municipio, usos] :
         {std::pair{kMariana, QList<qint64>{0, 2}}, std::pair{kOuroPreto, QList<qint64>{3}}}) {
        RegistroFonte f;
        f.descFonteCaptacao = QStringLiteral("FONTE %1").arg(municipio);
        f.tipoCaptacao = QStringLiteral("S");
        f.idSituacaoOperacionalFonte = 1;
        ListasFonte listas;
        listas.usos = usos;
        qint64 fonte = 0;
        if (!IncluiFonte(R1, Linha(id, municipio), f, listas, fonte))
            qFatal("storing the fixture's source");
    }
    return id;
}

// A stored movement of Mariana: 100 litres of container 0 in January for R$ 50,00, 150 litres of container 1
// every month for R$ 30,00 each, 300 litres of use 2 in March for R$ 45,50; gasified, naturally.
void MovimentoGravado(qint64 complexo)
{
    MovimentoAgua m;
    m.temVenda = m.temConsumo = true;
    m.venda = QList<ColunaMensal>(5);
    m.consumo = QList<ColunaMensal>(kUsosConsumo);
    m.venda[0].qtd[0] = 100;
    m.venda[0].valor[0] = 50;
    for (int mes = 0; mes < mineracao::kMeses; ++mes) {
        m.venda[1].qtd[static_cast<size_t>(mes)] = 150;
        m.venda[1].valor[static_cast<size_t>(mes)] = 30;
    }
    m.consumo[1].qtd[2] = 300;
    m.consumo[1].valor[2] = 45.5;
    m.gaseificados = m.natural = true;
    const bool ok = EmTransacao(nullptr, [&](Execucao& ex) {
        return agua::IncluirRegistro(ex, R1, Linha(complexo, kMariana), {0, 1, 2, 3, 4}, m);
    });
    if (!ok)
        qFatal("storing the fixture's movement");
}

// A stored movement of Ouro Preto: 7 litres of use 3 in January for R$ 1,00.
void MovimentoOuroPreto(qint64 complexo)
{
    MovimentoAgua o;
    o.temConsumo = true;
    o.consumo = QList<ColunaMensal>(kUsosConsumo);
    o.consumo[2].qtd[0] = 7;
    o.consumo[2].valor[0] = 1;
    const bool ok = EmTransacao(nullptr, [&](Execucao& ex) {
        return agua::IncluirRegistro(ex, R1, Linha(complexo, kOuroPreto), {0, 1, 2, 3, 4}, o);
    });
    if (!ok)
        qFatal("storing the fixture's movement");
}

// Use|container|the twelve quantities|the twelve values of the line's rows with a figure, in key order.
QStringList Movimento(qint64 municipio)
{
    QStringList qtd;
    QStringList valor;
    for (const QString& mes : mineracao::SufixosMeses()) {
        qtd << QStringLiteral("Qtd") + mes;
        valor << QStringLiteral("Valor") + mes;
    }
    return Linhas(QStringLiteral("SELECT IdUsoDestinacao, IdTipoEnvase, %1, %2 FROM "
                                 "tb_Agua_Mineral_Movimentacao_Producao WHERE IdMunicipio = ? AND (%3) > 0 ORDER BY "
                                 "1, 2")
                      .arg(qtd.join(u','), valor.join(u','), qtd.join(u'+')),
                  {municipio});
}

QStringList Contagens(const QStringList& tabelas)
{
    QStringList contagens;
    for (const QString& t : tabelas)
        contagens << Linhas(QStringLiteral("SELECT count(*) FROM ") + t).value(0);
    return contagens;
}

struct Maos : Teclado {
    Tela* mov() const { return static_cast<Tela*>(tela); }
    QString barra() const { return Botoes(tela); }
    static QTableView* visao(GradeMatriz* grade) { return qobject_cast<QTableView*>(grade->visao()); }
    void clicaCelula(GradeMatriz* grade, int linha, int coluna) const
    {
        QTableView* v = visao(grade);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
    }
    // Clicks a cell, types into it and presses Enter.
    void celula(GradeMatriz* grade, int linha, int coluna, const QString& texto) const
    {
        clicaCelula(grade, linha, coluna);
        teclas(visao(grade), texto);
        QTest::keyClick(visao(grade), Qt::Key_Return);
    }
    void aba(int indice) const
    {
        QTabBar* barra = mov()->SStabProducao()->barra();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    }
    // The footers of a grid from column 1.
    static QStringList rodapes(const GradeMatriz* grade)
    {
        QStringList r;
        for (int c = 1; c < grade->quantidadeColunas(); ++c)
            r << grade->rodape(c);
        return r;
    }
    QString combo(const QString& nome) const { return campo<UCComboBox>(nome)->Text(); }
    // Painted with the error colour by a refused check, and not given its colour back since.
    bool pintada(const QString& nome) const { return mov()->Marcas().marcado(campo(nome)); }
};

} // namespace

class TstFrmAguaMineralMovProducao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void movimentoNovoDigitado();
    void recusas();
    void digitacao();
    void outraLinhaEsvazia();
    void tipoDeGaseificacaoSemResposta();
    void focoSemDigitar();
    void escNaGrade();
    void mostradoEAlteradoComDependentes();
    void exclusao();
    void leituraQueFalha();
    void outroMovimentoPintado();
    void envaseVendidoEmOutraLinha();
    void saidaComAlteracoes();
    void linhaGravadaRecuperada();
    void catalogoNumeradoDeOutroModo();

private:
    Maos abre();
    QStringList mensagens() { return IconesETextos(m_programa->mensagens(), kLegenda); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    std::unique_ptr<QObject> m_contexto;
    qint64 m_alfa = 0;
};

void TstFrmAguaMineralMovProducao::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_alfa = Base();
    m_janela = std::make_unique<JanelaTeste>();
    m_contexto = std::make_unique<QObject>();
}

void TstFrmAguaMineralMovProducao::cleanup()
{
    m_contexto.reset();
    m_janela.reset();
    m_programa.reset();
}

Maos TstFrmAguaMineralMovProducao::abre()
{
    Maos m;
    m.tela = m_janela->abre<Tela>(R1);
    return m;
}

void TstFrmAguaMineralMovProducao::movimentoNovoDigitado()
{
    const Maos m = abre();
    Tela* t = m.mov();
    // Nothing stored: the empty state on the first free line, Mariana, with both tabs and only use 2's column.
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(t->OperacaoForm, 1);
    QCOMPARE(m.combo(QStringLiteral("cmbMina")), QStringLiteral("ALFA"));
    QCOMPARE(m.combo(QStringLiteral("cmbVELM")), QStringLiteral("000.001/2001"));
    QCOMPARE(m.combo(QStringLiteral("cmbMunicipio")), QStringLiteral("Mariana"));
    QCOMPARE(t->cmbMunicipio()->ListCount(), 2);
    QVERIFY(t->SStabProducao()->abaHabilitada(0) && t->SStabProducao()->abaHabilitada(1));
    QCOMPARE(t->SStabProducao()->tab(), 0);
    QCOMPARE(t->TDBGConsumoQtd()->coluna(1).podeFoco, false);
    QCOMPARE(t->TDBGConsumoQtd()->coluna(2).podeFoco, true);
    QCOMPARE(t->TDBGConsumoQtd()->coluna(3).podeFoco, false);
    // A column per container type and per use, the Total last; every month nothing.
    QCOMPARE(t->TDBGVendaQtd()->coluna(1).legenda, QStringLiteral("Copo\r(Litros)"));
    QCOMPARE(t->TDBGVendaValor()->coluna(5).legenda, QStringLiteral("Outras embalagens\r(R$)"));
    QCOMPARE(t->TDBGVendaQtd()->coluna(6).legenda, QStringLiteral("Total"));
    QCOMPARE(t->TDBGConsumoQtd()->coluna(2).legenda, QStringLiteral("Ingrediente industrial (Litros)"));
    QCOMPARE(Maos::rodapes(t->TDBGVendaQtd()), QStringList(6, QStringLiteral("0")));
    QCOMPARE(Maos::rodapes(t->TDBGConsumoValor()), QStringList(4, QStringLiteral("0,00")));
    QVERIFY(!t->controle(QStringLiteral("fraTipoGaseificacao"))->isEnabled());

    // Sales in two container types, month by month; the totals follow each cell.
    m.celula(t->TDBGVendaQtd(), 0, 1, QStringLiteral("100"));
    m.celula(t->TDBGVendaValor(), 0, 1, QStringLiteral("0,50"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(t->OperacaoForm, 1);
    m.celula(t->TDBGVendaQtd(), 1, 2, QStringLiteral("1000"));
    m.celula(t->TDBGVendaQtd(), 2, 2, QStringLiteral("250"));
    m.celula(t->TDBGVendaValor(), 1, 2, QStringLiteral("250,75"));
    m.celula(t->TDBGVendaValor(), 2, 2, QStringLiteral("62,5"));
    // By hand: Copo 100 l and R$ 0,50; Garrafa plástica 1.000 + 250 = 1.250 l and 250,75 + 62,50 = R$ 313,25.
    QCOMPARE(Maos::rodapes(t->TDBGVendaQtd()), (QStringList{"100", "1.250", "0", "0", "0", "1.350"}));
    QCOMPARE(Maos::rodapes(t->TDBGVendaValor()), (QStringList{"0,50", "313,25", "0,00", "0,00", "0,00", "313,75"}));
    QCOMPARE(t->TDBGVendaQtd()->textoCelula(1, 6), QStringLiteral("1.000"));
    QCOMPARE(t->TDBGVendaValor()->textoCelula(0, 6), QStringLiteral("0,50"));
    m.aba(1);
    m.celula(t->TDBGConsumoQtd(), 2, 2, QStringLiteral("300"));
    m.celula(t->TDBGConsumoValor(), 2, 2, QStringLiteral("45,5"));
    QCOMPARE(Maos::rodapes(t->TDBGConsumoQtd()), (QStringList{"0", "300", "0", "300"}));
    QCOMPARE(Maos::rodapes(t->TDBGConsumoValor()), (QStringList{"0,00", "45,50", "0,00", "45,50"}));

    // Sales with a value want the gasification answered: the frame painted, the sales tab in front.
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{k109});
    QCOMPARE(t->SStabProducao()->tab(), 0);
    QVERIFY(m.pintada(QStringLiteral("fraProdGaseificacao")));
    m.clica(QStringLiteral("OptSim"));
    QVERIFY(!m.pintada(QStringLiteral("fraProdGaseificacao")));
    QVERIFY(t->controle(QStringLiteral("fraTipoGaseificacao"))->isEnabled());
    QVERIFY(!t->chkNatural()->isChecked() && !t->chkArtificial()->isChecked());
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{k109});
    QVERIFY(m.pintada(QStringLiteral("fraTipoGaseificacao")));
    m.clica(QStringLiteral("chkNatural"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});

    // Every container type and every use stored, those without figures with zeros; the gasification row.
    QCOMPARE(Movimento(kMariana), (QStringList{"0|0|100|0|0|0|0|0|0|0|0|0|0|0|0.5|0|0|0|0|0|0|0|0|0|0|0",
                                               "0|1|0|1000|250|0|0|0|0|0|0|0|0|0|0|250.75|62.5|0|0|0|0|0|0|0|0|0",
                                               "2|5|0|0|300|0|0|0|0|0|0|0|0|0|0|0|45.5|0|0|0|0|0|0|0|0|0"}));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Movimentacao_Producao")), QStringList{"8"});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsoDestinacao, ExistenciaProdutosgaseificados, GaseificacaoNatural, "
                                   "GaseificacaoArtificial FROM tb_Agua_Mineral_Gaseificacao")),
             QStringList{"0|1|1|0"});
    // Shown again as stored, its line locked, in the list.
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(t->OperacaoForm, 0);
    QVERIFY(!t->cmbMina()->isEnabled() && !t->cmbVELM()->isEnabled() && !t->cmbMunicipio()->isEnabled());
    QCOMPARE(t->TDBGrid3()->totalRegistros(), 1);
    QCOMPARE(t->TDBGrid3()->campo(QStringLiteral("Processor")).toString(), QStringLiteral("000.001/2001"));
    QCOMPARE(Maos::rodapes(t->TDBGVendaValor()), (QStringList{"0,50", "313,25", "0,00", "0,00", "0,00", "313,75"}));
    QVERIFY(t->OptSim()->isChecked() && t->chkNatural()->isChecked());

    // New: the one free line left, Ouro Preto, with consumption only and use 3's column.
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.combo(QStringLiteral("cmbMunicipio")), QStringLiteral("Ouro Preto"));
    QCOMPARE(t->cmbMunicipio()->ListCount(), 1);
    QVERIFY(!t->SStabProducao()->abaHabilitada(0) && t->SStabProducao()->abaHabilitada(1));
    QCOMPARE(t->SStabProducao()->tab(), 1);
    QVERIFY(!t->TDBGVendaQtd()->isEnabled());
    QCOMPARE(t->TDBGConsumoQtd()->coluna(3).podeFoco, true);
    QCOMPARE(Maos::rodapes(t->TDBGVendaQtd()), QStringList(6, QStringLiteral("0")));
    QVERIFY(!t->OptSim()->isChecked() && !t->OptNao()->isChecked());
    VERIFICA_LAYOUT(t);
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmAguaMineralMovProducao_consumo"));
    // Undo shows the stored movement again, browsed.
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(m.combo(QStringLiteral("cmbMunicipio")), QStringLiteral("Mariana"));
    QCOMPARE(t->SStabProducao()->tab(), 0);
    QCOMPARE(Maos::rodapes(t->TDBGVendaQtd()), (QStringList{"100", "1.250", "0", "0", "0", "1.350"}));
    // The five container types and the Total in view without scrolling.
    for (GradeMatriz* grade : {t->TDBGVendaQtd(), t->TDBGVendaValor()})
        QCOMPARE(Maos::visao(grade)->horizontalScrollBar()->maximum(), 0);
    VERIFICA_LAYOUT(t);
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmAguaMineralMovProducao"));
}

void TstFrmAguaMineralMovProducao::recusas()
{
    const Maos m = abre();
    Tela* t = m.mov();
    const QColor erro = CorErroCampo();
    // Both tabs and nothing typed: the container columns of the sales litres painted.
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{k109});
    for (int c = 1; c <= 5; ++c)
        QCOMPARE(t->TDBGVendaQtd()->coluna(c).corFundo, erro);
    QVERIFY(t->TDBGVendaQtd()->coluna(6).corFundo != erro);
    // Typing in the grid gives the columns their colour back.
    m.celula(t->TDBGVendaQtd(), 2, 1, QStringLiteral("1500"));
    QVERIFY(t->TDBGVendaQtd()->coluna(1).corFundo != erro);

    // Litres without reais in March: the value cell made current in the error style.
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Existe pelo menos uma Quantidade sem Valor ou vice-versa na "
                                                     "Grade, favor corrigir.")});
    QCOMPARE(t->TDBGVendaValor()->linhaAtual(), 2);
    QCOMPARE(t->TDBGVendaValor()->colunaAtual(), 1);
    QVERIFY(t->TDBGVendaValor()->estiloCelulaAtual().negrito.value_or(false));
    QVERIFY(!t->TDBGVendaQtd()->estiloCelulaAtual().negrito.value_or(false));
    // A click in that grid gives the cell its normal style back.
    m.clicaCelula(t->TDBGVendaValor(), 2, 1);
    QVERIFY(!t->TDBGVendaValor()->estiloCelulaAtual().negrito.value_or(false));
    m.celula(t->TDBGVendaValor(), 2, 1, QStringLiteral("0,5"));
    m.clica(QStringLiteral("OptNao"));
    QVERIFY(!t->controle(QStringLiteral("fraTipoGaseificacao"))->isEnabled());
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT ExistenciaProdutosgaseificados, GaseificacaoNatural, "
                                   "GaseificacaoArtificial FROM tb_Agua_Mineral_Gaseificacao")),
             QStringList{"0|0|0"});

    // Ouro Preto has consumption only: nothing typed is refused on the consumption tab, its use columns painted.
    m.botao(TelaCapitulo::BotaoNovo);
    m.aba(0);
    QCOMPARE(t->SStabProducao()->tab(), 1);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{k109});
    QCOMPARE(t->SStabProducao()->tab(), 1);
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(t->TDBGConsumoQtd()->coluna(c).corFundo, erro);
    m.celula(t->TDBGConsumoQtd(), 11, 3, QStringLiteral("20"));
    m.celula(t->TDBGConsumoValor(), 11, 3, QStringLiteral("3"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(Movimento(kOuroPreto), QStringList{"3|5|0|0|0|0|0|0|0|0|0|0|0|20|0|0|0|0|0|0|0|0|0|0|0|3"});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Gaseificacao")), QStringList{"1"});

    // Every line stored: New offers none, and the save refuses the complex.
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(t->cmbMina()->ListCount(), 0);
    QVERIFY(!t->SStabProducao()->abaHabilitada(0) && !t->SStabProducao()->abaHabilitada(1));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{k109});
    QVERIFY(m.pintada(QStringLiteral("cmbMina")));
    QVERIFY(!m.pintada(QStringLiteral("cmbVELM")));
}

void TstFrmAguaMineralMovProducao::digitacao()
{
    const Maos m = abre();
    Tela* t = m.mov();
    // A quantity takes digits only (not the comma, nor the digit typed after it, its decimal), a value one decimal
    // comma.
    m.celula(t->TDBGVendaQtd(), 0, 1, QStringLiteral("12a,5"));
    QCOMPARE(t->xaVendaQtd->texto(0, 1), QStringLiteral("12"));
    // A second comma is refused, with the digit typed after it.
    m.celula(t->TDBGVendaValor(), 0, 1, QStringLiteral("12,5,3-x"));
    QCOMPARE(t->xaVendaValor->texto(0, 1), QStringLiteral("12,5"));
    // Enter goes down the months, from December to January of the next column.
    QCOMPARE(t->TDBGVendaValor()->linhaAtual(), 1);
    m.celula(t->TDBGVendaQtd(), 11, 2, QStringLiteral("7"));
    QCOMPARE(t->TDBGVendaQtd()->linhaAtual(), 0);
    QCOMPARE(t->TDBGVendaQtd()->colunaAtual(), 3);
    m.celula(t->TDBGVendaQtd(), 11, 5, QStringLiteral("8"));
    QCOMPARE(t->TDBGVendaQtd()->colunaAtual(), 5);
    QCOMPARE(t->TDBGVendaQtd()->linhaAtual(), 0);
    // An emptied cell counts as nothing when the cell is left.
    m.clicaCelula(t->TDBGVendaQtd(), 0, 1);
    QTest::keyClick(Maos::visao(t->TDBGVendaQtd()), Qt::Key_F2);
    QTest::keyClick(Maos::visao(t->TDBGVendaQtd()), Qt::Key_Backspace);
    QTest::keyClick(Maos::visao(t->TDBGVendaQtd()), Qt::Key_Backspace);
    QTest::keyClick(Maos::visao(t->TDBGVendaQtd()), Qt::Key_Backspace);
    m.clicaCelula(t->TDBGVendaQtd(), 3, 1);
    QCOMPARE(t->xaVendaQtd->texto(0, 1), QStringLiteral("0"));
    QCOMPARE(t->TDBGVendaQtd()->rodape(6), QStringLiteral("15"));
}

void TstFrmAguaMineralMovProducao::outraLinhaEsvazia()
{
    const Maos m = abre();
    Tela* t = m.mov();
    m.celula(t->TDBGVendaQtd(), 0, 1, QStringLiteral("10"));
    m.aba(1);
    m.celula(t->TDBGConsumoQtd(), 0, 2, QStringLiteral("20"));
    m.aba(0);
    m.clica(QStringLiteral("OptSim"));
    // Another municipality: what was typed belonged to Mariana's line.
    m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Ouro Preto"));
    QCOMPARE(t->xaVendaQtd->texto(0, 1), QStringLiteral("0"));
    QCOMPARE(t->xaConsumoQtd->texto(0, 2), QStringLiteral("0"));
    QCOMPARE(Maos::rodapes(t->TDBGConsumoQtd()), QStringList(4, QStringLiteral("0")));
    QVERIFY(!t->OptSim()->isChecked());
    QCOMPARE(t->SStabProducao()->tab(), 1);
}

void TstFrmAguaMineralMovProducao::tipoDeGaseificacaoSemResposta()
{
    const Maos m = abre();
    Tela* t = m.mov();
    // "Sim" answered for Mariana, then another line and Mariana again: the answer gone, the kinds closed with it.
    m.clica(QStringLiteral("OptSim"));
    m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Ouro Preto"));
    m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Mariana"));
    QVERIFY(!t->OptSim()->isChecked());
    QVERIFY(!t->controle(QStringLiteral("fraTipoGaseificacao"))->isEnabled());
    m.clica(QStringLiteral("chkNatural"));
    // Consumption only asks nothing of the gasification: no kind is stored without gasified products.
    m.aba(1);
    m.celula(t->TDBGConsumoQtd(), 0, 2, QStringLiteral("10"));
    m.celula(t->TDBGConsumoValor(), 0, 2, QStringLiteral("1"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT ExistenciaProdutosgaseificados, GaseificacaoNatural, "
                                   "GaseificacaoArtificial FROM tb_Agua_Mineral_Gaseificacao")),
             QStringList{"0|0|0"});
}

void TstFrmAguaMineralMovProducao::focoSemDigitar()
{
    MovimentoGravado(m_alfa);
    const Maos m = abre();
    Tela* t = m.mov();
    // Through every control and cell of a stored movement without typing: nothing changed, closing asks nothing.
    for (GradeMatriz* grade : {t->TDBGVendaQtd(), t->TDBGVendaValor()}) {
        m.clicaCelula(grade, 0, 1);
        for (int k = 0; k < 14; ++k)
            QTest::keyClick(Maos::visao(grade), k % 2 == 0 ? Qt::Key_Down : Qt::Key_Right);
    }
    t->cmbMunicipio()->cmbBox()->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 12; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(t->OperacaoForm, 0);
    QCOMPARE(Maos::rodapes(t->TDBGVendaQtd()), (QStringList{"100", "1.800", "0", "0", "0", "1.900"}));
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());
}

void TstFrmAguaMineralMovProducao::escNaGrade()
{
    MovimentoGravado(m_alfa);
    const Maos m = abre();
    Tela* t = m.mov();
    QTableView* litros = Maos::visao(t->TDBGVendaQtd());
    // Esc on a cell of the movement shown types nothing.
    m.clicaCelula(t->TDBGVendaQtd(), 0, 1);
    QTest::keyClick(litros, Qt::Key_Escape);
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(t->OperacaoForm, 0);
    // In the cell's editor it drops what was typed there.
    QTest::keyClick(litros, Qt::Key_F2);
    Maos::teclas(QApplication::focusWidget(), QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!t->TDBGVendaQtd()->emEdicao());
    QCOMPARE(t->xaVendaQtd->texto(0, 1), QStringLiteral("100"));
    // On the grid once more, after a figure typed: the stored movement shown again.
    m.celula(t->TDBGVendaQtd(), 0, 2, QStringLiteral("5"));
    QTest::keyClick(litros, Qt::Key_Escape);
    QCOMPARE(t->xaVendaQtd->texto(0, 2), QStringLiteral("150"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(t->OperacaoForm, 0);
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());
}

void TstFrmAguaMineralMovProducao::mostradoEAlteradoComDependentes()
{
    MovimentoGravado(m_alfa);
    const RelatorioTeste r(R1);
    for (int uso : {0, 2})
        r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Custo"), {{QStringLiteral("IdAguaMineral"), m_alfa},
                                                               {QStringLiteral("IdUsoDestinacao"), uso},
                                                               {QStringLiteral("IdCusto"), 1}});
    for (int envase : {0, 1}) {
        r.linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"),
                {{QStringLiteral("IdAguaMineral"), m_alfa},
                 {QStringLiteral("IdTipoEnvase"), envase},
                 {QStringLiteral("CPF_CNPJ"), QStringLiteral("X")}});
        r.linha(QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"),
                {{QStringLiteral("IdAguaMineral"), m_alfa}, {QStringLiteral("IdTipoEnvase"), envase}});
    }
    r.linha(QStringLiteral("tb_Agua_Mineral_CFEM"), {{QStringLiteral("VELM"), Velm(1)},
                                                     {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                                                     {QStringLiteral("IdAguaMineral"), m_alfa},
                                                     {QStringLiteral("IdMunicipio"), kMariana}});
    const QStringList dependentes{QStringLiteral("tb_Agua_Mineral_Mina_Custo"),
                                  QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"),
                                  QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor")};

    const Maos m = abre();
    Tela* t = m.mov();
    // Shown from the list: its line locked, the months and answers as stored, the totals computed.
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(m.combo(QStringLiteral("cmbMunicipio")), QStringLiteral("Mariana"));
    QVERIFY(!t->cmbMina()->isEnabled());
    QCOMPARE(t->xaVendaQtd->texto(0, 1), QStringLiteral("100"));
    QCOMPARE(t->xaVendaValor->texto(0, 1), QStringLiteral("50"));
    QCOMPARE(t->xaConsumoValor->texto(2, 2), QStringLiteral("45,5"));
    QCOMPARE(Maos::rodapes(t->TDBGVendaQtd()), (QStringList{"100", "1.800", "0", "0", "0", "1.900"}));
    QCOMPARE(Maos::rodapes(t->TDBGVendaValor()), (QStringList{"50,00", "360,00", "0,00", "0,00", "0,00", "410,00"}));
    QVERIFY(t->OptSim()->isChecked() && t->chkNatural()->isChecked() && !t->chkArtificial()->isChecked());
    QVERIFY(t->controle(QStringLiteral("fraTipoGaseificacao"))->isEnabled());

    // Litres moved between months of a container, the same value: no question, no CFEM warning.
    m.celula(t->TDBGVendaQtd(), 0, 2, QStringLiteral("100"));
    m.celula(t->TDBGVendaQtd(), 1, 2, QStringLiteral("200"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(t->OperacaoForm, 2);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro alterado.")});
    QCOMPARE(Contagens(dependentes), (QStringList{"2", "2", "2"}));

    // Container 1's year to nothing: the complex's sales cost and that container's market rest on it.
    for (int mes = 0; mes < 12; ++mes) {
        m.celula(t->TDBGVendaQtd(), mes, 2, QStringLiteral("0"));
        m.celula(t->TDBGVendaValor(), mes, 2, QStringLiteral("0"));
    }
    const QString pergunta =
        QStringLiteral("16 Há informações referentes a este registro na tela de Mercado Consumidor "
                       "e Custo de Lavra.\r\nPara dar continuidade a alteração  é necessário "
                       "excluí-las.\r\nDeseja prosseguir?");
    m_programa->mensagens().responde({vbNo});
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{pergunta});
    QCOMPARE(Contagens(dependentes), (QStringList{"2", "2", "2"}));
    QCOMPARE(Movimento(kMariana).size(), 3);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(t->xaVendaQtd->texto(0, 2), QStringLiteral("0"));

    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), (QStringList{pergunta, QStringLiteral("64 Registro alterado."),
                                       QStringLiteral("48 Foram modificados valores de Venda ou Consumo, então "
                                                      "verifique em Valores de Operações para os registros "
                                                      "relacionados em CFEM da Produção da Água Mineral ou Potável "
                                                      "de Mesa.")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Agua_Mineral_Mina_Custo")), QStringList{"2"});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdTipoEnvase FROM tb_Agua_Mineral_Mercado_Consumidor")), QStringList{"0"});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdTipoEnvase FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor")),
             QStringList{"0"});
    QCOMPARE(Movimento(kMariana).size(), 2);
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(Maos::rodapes(t->TDBGVendaQtd()), (QStringList{"100", "0", "0", "0", "0", "100"}));

    // The consumed litres of use 2 changed: its cost rows go, after the question.
    m.aba(1);
    m.celula(t->TDBGConsumoQtd(), 2, 2, QStringLiteral("310"));
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("16 Há informações referentes a este registro na tela de "
                                                      "Custo.\r\nPara dar continuidade a alteração  é necessário "
                                                      "excluí-las.\r\nDeseja prosseguir?"),
                                       QStringLiteral("64 Registro alterado.")}));
    QCOMPARE(Contagens(dependentes), (QStringList{"0", "1", "1"}));
}

void TstFrmAguaMineralMovProducao::exclusao()
{
    MovimentoGravado(m_alfa);
    RelatorioTeste(R1).linha(QStringLiteral("tb_Agua_Mineral_CFEM"),
                             {{QStringLiteral("VELM"), Velm(1)},
                              {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                              {QStringLiteral("IdAguaMineral"), m_alfa},
                              {QStringLiteral("IdMunicipio"), kMariana}});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Agua_Mineral_Mina_Custo"), {{QStringLiteral("IdAguaMineral"), m_alfa},
                                                                            {QStringLiteral("IdUsoDestinacao"), 0},
                                                                            {QStringLiteral("IdCusto"), 1}});
    const QStringList tabelas{QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"),
                              QStringLiteral("tb_Agua_Mineral_Gaseificacao"), QStringLiteral("tb_Agua_Mineral_CFEM"),
                              QStringLiteral("tb_Agua_Mineral_Mina_Custo")};
    const Maos m = abre();
    // The dialog names the complex, the title and the municipality; cancelled, nothing goes.
    QString aviso;
    AoMostrarModal(m_contexto.get(), [&aviso](QWidget* modal) {
        auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
        QVERIFY(dialogo);
        aviso = dialogo->lblMsgExclusao()->text();
        dialogo->cmdCancelar()->click();
    });
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Deseja excluir?")});
    QVERIFY(aviso.contains(QStringLiteral("ALFA, ao VELM: 000.001/2001 e ao Município: Mariana")));
    QCOMPARE(Contagens(tabelas), (QStringList{"8", "1", "1", "1"}));
    QCOMPARE(m.barra(), QStringLiteral("1010"));

    // Confirmed: the movement, its gasification, its CFEM line and the sales cost the cascade reaches go; the list
    // is empty and the screen waits on the first free line.
    AoMostrarModal(m_contexto.get(),
                   [](QWidget* modal) { qobject_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao()->click(); });
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Deseja excluir?"), QStringLiteral("64 Registro excluído.")}));
    QCOMPARE(Contagens(tabelas), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(m.mov()->TDBGrid3()->totalRegistros(), 0);
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.combo(QStringLiteral("cmbMunicipio")), QStringLiteral("Mariana"));
    QVERIFY(m.mov()->cmbMina()->isEnabled());
    QCOMPARE(Maos::rodapes(m.mov()->TDBGVendaQtd()), QStringList(6, QStringLiteral("0")));
}

void TstFrmAguaMineralMovProducao::leituraQueFalha()
{
    MovimentoGravado(m_alfa);
    MovimentoOuroPreto(m_alfa);
    const QStringList ouroPreto = Movimento(kOuroPreto);
    const Maos m = abre();
    Tela* t = m.mov();
    // Ouro Preto chosen in the list while its gasification cannot be read: the error told, and neither Mariana's
    // figures and answers stay under Ouro Preto's line nor can anything be typed and saved over it.
    ProgramaTeste::executa(QStringLiteral("ALTER TABLE tb_Agua_Mineral_Gaseificacao RENAME TO tb_lida_nao"));
    m.clicaLinha(1);
    ProgramaTeste::executa(QStringLiteral("ALTER TABLE tb_lida_nao RENAME TO tb_Agua_Mineral_Gaseificacao"));
    QCOMPARE(mensagens().size(), 1);
    QCOMPARE(m.combo(QStringLiteral("cmbMunicipio")), QStringLiteral("Ouro Preto"));
    QCOMPARE(Maos::rodapes(t->TDBGVendaQtd()), QStringList(6, QStringLiteral("0")));
    QCOMPARE(Maos::rodapes(t->TDBGConsumoQtd()), QStringList(4, QStringLiteral("0")));
    QVERIFY(!t->OptSim()->isChecked() && !t->chkNatural()->isChecked());
    QVERIFY(!t->TDBGVendaQtd()->isEnabled() && !t->TDBGConsumoQtd()->isEnabled());
    m.celula(t->TDBGVendaQtd(), 0, 1, QStringLiteral("100"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Movimento(kOuroPreto), ouroPreto);
}

namespace {

// Counts the paintings of a widget.
class Pinturas : public QObject {
public:
    explicit Pinturas(QWidget* w) { w->installEventFilter(this); }
    int vezes = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++vezes;
        return false;
    }
};

} // namespace

// A movement chosen in the list while another is on screen is painted on its own grids: each grid that shows a
// figure of it is drawn again, not left with the other movement's cells until something else repaints it.
void TstFrmAguaMineralMovProducao::outroMovimentoPintado()
{
    MovimentoGravado(m_alfa);
    MovimentoOuroPreto(m_alfa);
    const Maos m = abre();
    Tela* t = m.mov();
    m.aba(1);
    QCOMPARE(t->SStabProducao()->tab(), 1);
    QApplication::processEvents();
    QTableView* qtd = Maos::visao(t->TDBGConsumoQtd());
    QTableView* valor = Maos::visao(t->TDBGConsumoValor());
    QVERIFY(qtd->isVisible() && valor->isVisible());
    QCOMPARE(qtd->model()->index(2, 2).data().toString(), QStringLiteral("300"));
    Pinturas pinturasQtd(qtd->viewport());
    Pinturas pinturasValor(valor->viewport());
    // The tab's first paintings over, nothing asks for another while the screen only waits.
    QVERIFY(QTest::qWaitFor(
        [&] {
            pinturasQtd.vezes = pinturasValor.vezes = 0;
            QTest::qWait(50);
            return pinturasQtd.vezes + pinturasValor.vezes == 0;
        },
        5000));

    m.clicaLinha(1);
    QCOMPARE(m.combo(QStringLiteral("cmbMunicipio")), QStringLiteral("Ouro Preto"));
    QCOMPARE(qtd->model()->index(0, 3).data().toString(), QStringLiteral("7"));
    QVERIFY(qtd->isVisible());
    QVERIFY2(QTest::qWaitFor([&] { return pinturasQtd.vezes > 0; }, 2000),
             "the quantities of the movement chosen were not painted");
    QVERIFY2(QTest::qWaitFor([&] { return pinturasValor.vezes > 0; }, 2000),
             "the values of the movement chosen were not painted");
}

// Mariana's container 1 falls to nothing while Ouro Preto's line of the complex still sells 20 litres of it: the
// complex's buyers of container 1 stay, and nothing is asked.
void TstFrmAguaMineralMovProducao::envaseVendidoEmOutraLinha()
{
    MovimentoGravado(m_alfa);
    MovimentoAgua o;
    o.temVenda = true;
    o.venda = QList<ColunaMensal>(5);
    o.venda[1].qtd[0] = 20;
    o.venda[1].valor[0] = 4;
    QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
        return agua::IncluirRegistro(ex, R1, Linha(m_alfa, kOuroPreto), {0, 1, 2, 3, 4}, o);
    }));
    for (int envase : {0, 1})
        RelatorioTeste(R1).linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"),
                                 {{QStringLiteral("IdAguaMineral"), m_alfa},
                                  {QStringLiteral("IdTipoEnvase"), envase},
                                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("X")}});
    const Maos m = abre();
    Tela* t = m.mov();
    QCOMPARE(m.combo(QStringLiteral("cmbMunicipio")), QStringLiteral("Mariana"));
    for (int mes = 0; mes < 12; ++mes) {
        m.celula(t->TDBGVendaQtd(), mes, 2, QStringLiteral("0"));
        m.celula(t->TDBGVendaValor(), mes, 2, QStringLiteral("0"));
    }
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens().value(0), QStringLiteral("64 Registro alterado."));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdTipoEnvase FROM tb_Agua_Mineral_Mercado_Consumidor ORDER BY 1")),
             (QStringList{"0", "1"}));
}

void TstFrmAguaMineralMovProducao::saidaComAlteracoes()
{
    {
        // Only looked at: closes without a question.
        abre();
        QVERIFY(m_janela->fechaTela());
        QVERIFY(mensagens().isEmpty());
    }
    const Maos m = abre();
    m.celula(m.mov()->TDBGVendaQtd(), 0, 1, QStringLiteral("10"));
    const QString pergunta = QStringLiteral("32 Salvar alterações?");
    m_programa->mensagens().responde({vbCancel});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(mensagens(), QStringList{pergunta});
    // Yes with a refused save keeps the screen on what was typed.
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(mensagens(), (QStringList{pergunta, QStringLiteral("16 Existe pelo menos uma Quantidade sem Valor ou "
                                                                "vice-versa na Grade, favor corrigir.")}));
    QCOMPARE(m.mov()->xaVendaQtd->texto(0, 1), QStringLiteral("10"));
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(mensagens(), QStringList{pergunta});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Movimentacao_Producao")), QStringList{"0"});
}

void TstFrmAguaMineralMovProducao::linhaGravadaRecuperada()
{
    const Maos m = abre();
    m.celula(m.mov()->TDBGVendaQtd(), 0, 1, QStringLiteral("10"));
    // Meanwhile the line was stored: leaving the municipality offers it.
    MovimentoGravado(m_alfa);
    m.mov()->cmbMunicipio()->cmbBox()->setFocus(Qt::MouseFocusReason);
    m_programa->mensagens().responde({vbYes});
    QTest::keyClick(m.mov()->cmbMunicipio()->cmbBox(), Qt::Key_Tab);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Movimentação já cadastrada. Deseja recuperá-la?")});
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(m.mov()->TDBGrid3()->totalRegistros(), 1);
    QCOMPARE(Maos::rodapes(m.mov()->TDBGVendaQtd()), (QStringList{"100", "1.800", "0", "0", "0", "1.900"}));
    QVERIFY(!m.mov()->cmbMina()->isEnabled());
}

void TstFrmAguaMineralMovProducao::catalogoNumeradoDeOutroModo()
{
    ProgramaTeste::executa(QStringLiteral("DELETE FROM tb_Tipo_Envase WHERE IdTipoEnvase = 4"));
    const Maos m = abre();
    m.celula(m.mov()->TDBGVendaQtd(), 0, 1, QStringLiteral("10"));
    m.celula(m.mov()->TDBGVendaValor(), 0, 1, QStringLiteral("1"));
    m.clica(QStringLiteral("OptNao"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Os catálogos de tipos de envase e de usos da água deste "
                                                     "aplicativo não estão numerados como a movimentação da produção "
                                                     "os grava: a movimentação não pode ser salva.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Movimentacao_Producao")), QStringList{"0"});
}

QTEST_MAIN(TstFrmAguaMineralMovProducao)
#include "tst_frmaguamineralmovproducao.moc"
