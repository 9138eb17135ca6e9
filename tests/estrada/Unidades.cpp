/*
 * Fills in the screens that different kinds of unit share, acting through Usuario as a person at
 * the keyboard would. Most of the functions that fill a screen open its node, choose the unit,
 * type the figures, compare the totals shown with figures worked out beforehand, and save last.
 * The cost sheet and the tree of uses open no node and work on the screen that is already up. Rows
 * named by their text are found with LinhaDe, which throws a Recusa when the row is missing, so a
 * wrong name stops the walk before anything is typed in the wrong place.
 */
#include "Unidades.h"

#include "Usuario.h"

#include "controls/GradeMatriz.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "unidades/custo/FolhaCusto.h"
#include "unidades/insumosmaquinas/TelaItensUnidade.h"
#include "unidades/investimento/TelaInvestimento.h"
#include "unidades/maoobra/frmConsolidado.h"

#include <QTest>
#include <QTreeWidget>

#include <tuple>

namespace zev::estrada {

// Returns the first row that fits, so the text must be long enough to tell rows apart: "Sinter
// feed" finds "Sinter feed (t)", but "Sinter" alone would find it too. The blank required after
// the name keeps "Sinter feed" from matching "Sinter feeds".
int LinhaDe(const GradeMatriz* grade, int coluna, const QString& texto)
{
    for (int l = 0; l < grade->quantidadeLinhas(); ++l)
        // A cell may follow the name with its unit ("Sinter feed (t)").
        if (const QString celula = grade->textoCelula(l, coluna).trimmed();
            celula == texto || celula.startsWith(texto + QLatin1Char(' ')))
            return l;
    // Nothing matched: the whole grid is written into the message, cells parted by a bar and rows
    // by a semicolon, so that the failure can be understood without opening the screen.
    QStringList linhas;
    for (int l = 0; l < grade->quantidadeLinhas(); ++l) {
        QStringList celulas;
        for (int c = 0; c < grade->quantidadeColunas(); ++c)
            celulas << grade->textoCelula(l, c);
        linhas << celulas.join(u'|');
    }
    throw Recusa(QStringLiteral("the grid %1 has no row %2 in column %3: %4")
                     .arg(grade->objectName(), texto)
                     .arg(coluna)
                     .arg(linhas.join(QStringLiteral("; "))));
}

// Footers from column de to the last, in column order; a de beyond the last column gives an empty
// list.
QStringList Rodapes(const GradeMatriz* grade, int de)
{
    QStringList r;
    for (int c = de; c < grade->quantidadeColunas(); ++c)
        r << grade->rodape(c);
    return r;
}

// The use of the sectoral consumption chosen in the tree of uses, as the user opens it and clicks it.
void EscolheUso(Usuario& u, const QString& grupo, const QString& uso)
{
    u.clica(QStringLiteral("cmdCarregaUso"));
    auto* arvore = u.tela()->findChild<QTreeWidget*>(QStringLiteral("treUso"));
    Exige(arvore != nullptr && arvore->isVisible(), QStringLiteral("the tree of uses did not open"));
    // The group may sit at any depth but its text must be exact; the first one found is used, and
    // only its direct children are searched for the use.
    const QList<QTreeWidgetItem*> grupos = arvore->findItems(grupo, Qt::MatchExactly | Qt::MatchRecursive);
    Exige(!grupos.isEmpty(), QStringLiteral("the tree of uses has no group ") + grupo);
    // A child of a closed group has no rectangle on the screen, so the group must be open before
    // the click is aimed.
    grupos.first()->setExpanded(true);
    QTreeWidgetItem* alvo = nullptr;
    for (int i = 0; i < grupos.first()->childCount() && alvo == nullptr; ++i)
        if (grupos.first()->child(i)->text(0).endsWith(QStringLiteral(" - ") + uso))
            alvo = grupos.first()->child(i);
    Exige(alvo != nullptr, QStringLiteral("the tree of uses has no use ") + uso);
    // Scrolling comes before the rectangle is taken, since the click needs a point inside the
    // visible part. visualItemRect answers in the viewport's coordinates, which is why the
    // viewport gets the click and not the tree.
    arvore->scrollToItem(alvo);
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(alvo).center());
    u.lanca();
}

// With guardado the program is expected to offer the data it holds for this CPF, and the name it
// brings back is checked. The other fields are typed in either case, and the same message is
// expected on saving.
void CadastraTecnico(Usuario& u, const QString& no, const QString& unidade, const Pessoa& tecnico, bool guardado)
{
    u.abreNo(no);
    u.escolhe(QStringLiteral("cmbMina"), unidade);
    // The answer has to be arranged before the CPF is typed, because the question comes up while
    // the keys below are being handled.
    if (guardado)
        u.espera(QStringLiteral("Já existem dados cadastrados para este CPF na base de dados deste aplicativo. "
                                "Deseja recuperá-los?"),
                 platform::vbYes);
    u.digita(QStringLiteral("mskCPFRespLavra"), tecnico.digitos);
    u.tecla(Qt::Key_Tab);
    u.confere();
    if (guardado) {
        // This must come before the name is typed again, or the check would read the typed text
        // instead of the stored one.
        Igual(u.texto(QStringLiteral("txtNomeRespLavra")), tecnico.nome,
              QStringLiteral("the technician's stored name"));
        u.contaConferencia();
    }
    u.digita(QStringLiteral("txtNomeRespLavra"), tecnico.nome.toLower());
    // Dates are typed as bare digits, day first, then month and year.
    u.digita(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01012008"));
    u.digita(QStringLiteral("mskPeriodoFinal"), QStringLiteral("31122008"));
    u.escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("SEMANAL"));
    u.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("GEÓLOGO"));
    u.digita(QStringLiteral("txtRespCREANumero"), QStringLiteral("4521/d"));
    u.escolhe(QStringLiteral("cmbRespCREAJurisdicao"), QStringLiteral("CREA-MG"));
    u.digita(QStringLiteral("txtRespARTNumero"), QStringLiteral("art 778"));
    u.digita(QStringLiteral("mskRespDataElabLavra"), QStringLiteral("05012008"));
    u.escolhe(QStringLiteral("cmbRespARTJurisdicao"), QStringLiteral("CREA-MG"));
    u.digita(QStringLiteral("txtRespEndereco"), QStringLiteral("rua do geólogo, 5"));
    u.escolhe(QStringLiteral("cmbRespUFResp"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("cmbRespMunicipio"), QStringLiteral("Belo Horizonte"));
    u.digita(QStringLiteral("mskRespCEP"), QStringLiteral("30110000"));
    u.grava(QStringLiteral("Registro incluído."));
}

void ItensDaUnidade(Usuario& u, const QString& no, const QString& unidade,
                    const QList<std::pair<QString, QString>>& quantidades)
{
    // The cast gives null when the node opens a screen of another type, and the walk stops there
    // with the node's name.
    auto* tela = qobject_cast<TelaItensUnidade*>(u.abreNo(no));
    Exige(tela != nullptr, QStringLiteral("the node %1 opened no items screen").arg(no));
    u.escolhe(tela->cmbUnidade()->objectName(), unidade);
    // Each row is looked up by its description just before typing, so the caller may list the
    // items in any order. An item the grid lacks throws before the save.
    for (const auto& [item, quantidade] : quantidades)
        u.digitaCelula(tela->grade(), LinhaDe(tela->grade(), TelaItensUnidade::cDescricao, item),
                       TelaItensUnidade::cQuantidade, quantidade);
    u.grava();
}

// The sheet must be open, with its unit chosen, before the call. Each pair in custos is a row of
// the first grid, counted from 0, and the value typed there. The expected figures are compared as
// text, so they must be written just as the grid shows them; custo only names the sheet in the
// messages.
void FolhaCustoUnidade(Usuario& u, const QList<std::pair<int, QString>>& custos, const QString& unitario,
                       const QStringList& subtotais, const QStringList& total, const QString& custo)
{
    using unidades::cUnitario;
    using unidades::cValor;
    GradeMatriz* itens = u.grade(QStringLiteral("TDBGrid1"));
    for (const auto& [linha, valor] : custos)
        u.digitaCelula(itens, linha, cValor, valor);
    u.digitaCelula(u.grade(QStringLiteral("TDBGrid2")), 0, cUnitario, unitario);
    // Rows 3 and 7 hold the subtotals, so custos should leave them alone, and subtotais lists them
    // in that order.
    Igual(QStringList{itens->textoCelula(3, cValor), itens->textoCelula(7, cValor)}, subtotais,
          QStringLiteral("the %1's subtotals").arg(custo));
    GradeMatriz* soma = u.grade(QStringLiteral("msfgCustoMedioTotal"));
    // The two expected totals come from different cells: the value in the first row, then the unit
    // cost in the second.
    Igual(QStringList{soma->textoCelula(0, cValor), soma->textoCelula(1, cUnitario)}, total,
          QStringLiteral("the %1's total").arg(custo));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));
}

void MaoObraUnidade(Usuario& u, const QString& no, const QString& unidade, bool consolidado)
{
    u.abreNo(no);
    u.escolhe(QStringLiteral("cmbMina"), unidade);
    GradeMatriz* categorias = u.grade(QStringLiteral("TDBGrid1"));
    // Employees (columns 2 and 3, the two half-years) and outsourced workers (4 and 5): 2 and 2 employees of the
    // first category; 14 and 15 employees and 3 and 3 outsourced of the fourth.
    const std::tuple<int, int, const char*> numeros[] = {{0, 2, "2"},  {0, 3, "2"}, {3, 2, "14"},
                                                         {3, 3, "15"}, {3, 4, "3"}, {3, 5, "3"}};
    // Rows count from 0, so row 3 is the fourth category. Columns 2 and 4 add up to the first
    // half-year's footer, 3 and 5 to the second's.
    for (const auto& [linha, coluna, quantos] : numeros)
        u.digitaCelula(categorias, linha, coluna, QLatin1String(quantos));
    // By hand: 2 + 14 + 3 = 19 in the first half-year, 2 + 15 + 3 = 20 in the second (the last two columns).
    const int ultima = categorias->quantidadeColunas() - 1;
    Igual({categorias->rodape(ultima - 1), categorias->rodape(ultima)}, {"19", "20"}, QStringLiteral("the workforce"));
    u.contaConferencia();
    u.digita(QStringLiteral("Txt1SemestreHoras"), QStringLiteral("19200"));
    u.digita(QStringLiteral("Txt2SemestreHoras"), QStringLiteral("20400"));
    u.marca(QStringLiteral("chkPCMSO"), true);
    u.marca(QStringLiteral("chkPPRA"), true);
    // The handler that presses the form's button is set up before the save, so that it is ready if
    // the form appears then.
    if (consolidado)
        u.noDialogo<unidades::frmConsolidado>(
            [&u](unidades::frmConsolidado* c) { u.clica(QStringLiteral("Command1"), c); });
    u.grava(QStringLiteral("Registro incluído."));
}

void InvestimentoUnidade(Usuario& u, const QString& no, const QString& unidade)
{
    u.abreNo(no);
    u.escolhe(QStringLiteral("cmbMina"), unidade);
    u.clica(QStringLiteral("OptSim"));
    GradeMatriz* itens = u.grade(QStringLiteral("GridInvestimento"));
    // Spent in the base year on the third item and the last ("Outros"), forecast for the next three years on the
    // last, in whole reais.
    const int ultima = itens->quantidadeLinhas() - 1;
    // Row 2 is the third item. The grid needs at least four rows, or the last item would be this
    // same one and the second amount would replace the first.
    u.digitaCelula(itens, 2, TelaInvestimento::cRealizado, QStringLiteral("150000"));
    u.digitaCelula(itens, ultima, TelaInvestimento::cRealizado, QStringLiteral("45000"));
    // Every row gets a forecast, 0 where there is none: in a grid of 8 rows, rows 0 to 6 take 0
    // and row 7 takes 200000, which leaves the footer at 200.000,00.
    for (int linha = 0; linha <= ultima; ++linha)
        u.digitaCelula(itens, linha, TelaInvestimento::cPrevisto,
                       linha == ultima ? QStringLiteral("200000") : QStringLiteral("0"));
    // By hand: 150.000 + 45.000 = 195.000,00 spent; 200.000,00 forecast.
    Igual({itens->rodape(TelaInvestimento::cRealizado), itens->rodape(TelaInvestimento::cPrevisto)},
          {"195.000,00", "200.000,00"}, QStringLiteral("the investments' totals"));
    u.contaConferencia();
    u.digita(QStringLiteral("txtNacional"), QStringLiteral("100"));
    u.digita(QStringLiteral("txtEstrangeiro"), QStringLiteral("0"));
    // Tab leaves the last field, so its value is entered before the save.
    u.tecla(Qt::Key_Tab);
    u.grava(QStringLiteral("Registro incluído."));
}

} // namespace zev::estrada
