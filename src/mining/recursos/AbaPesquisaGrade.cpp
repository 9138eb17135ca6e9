// The research tab's drilling grid: its rows from the catalogue of drilling types, its columns, and the keys and
// marks of its cells.
#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "mining/recursos/AbaPesquisa.h"
#include "mining/recursos/GeologiaMina.h"
#include "platform/Mensagens.h"

#include <QListWidget>

namespace zev {

using namespace platform;
using namespace mineracao;

// Loads the drilling types into m_xaSondagem, defines the columns, then hands the matrix to the
// grid. A failed read is reported and the grid is still built, with the types that were read, if
// there are any.
void AbaPesquisa::PreencheGridSondagem()
{
    QList<TipoSondagem> tipos;
    QSqlError erro;
    if (!LeTiposSondagem(tipos, &erro))
        MostraErro(erro);
    for (int i = 0; i < tipos.size(); ++i) {
        m_xaSondagem->setValor(i, cId, tipos.at(i).id);
        m_xaSondagem->setValor(i, cDescricao, tipos.at(i).descricao);
    }
    GradeMatriz* grade = GridSondagem();
    const QColor fundo = CorFundoCampo(grade);
    // clang-format off
    grade->defineColunas({
        ColunaGrade(QString(), 300).oculta().trava().semFoco().centralizada(),
        ColunaGrade(QStringLiteral("Tipo de Sondagem"), 1650).trava().semFoco().fundo(CorBotao(grade)),
        ColunaGrade(QStringLiteral("Quantidade"), 950).direita().cabecalhoCentralizado().formato("#,##0").maximo(kTamanhoObra).fundo(fundo),
        ColunaGrade(QStringLiteral("Metragem Total (m)"), 1550).direita().cabecalhoCentralizado().formato("#,##0").maximo(kTamanhoObra).fundo(fundo),
    });
    // clang-format on
    grade->setAlturaLinhas(195);
    grade->setSeletoresRegistro(false);
    // The grid's own Enter movement is off because GridSondagem_TeclaDigitada decides where Enter
    // goes.
    grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
    // With fewer catalogue rows than the grid has room for, the rows without a type stay hidden.
    grade->setMatriz(m_xaSondagem);
    // With 5 types, rows 0 to 4 stay visible and hiding starts at row 5. It comes after setMatriz,
    // when the grid has its rows.
    for (int i = static_cast<int>(tipos.size()); i < kLinhasSondagem; ++i)
        grade->setLinhaVisivel(i, false);
}

// ---- the drilling grid ------------------------------------------------------------------------------

void AbaPesquisa::GridSondagem_GotFocus()
{
    // Entry starts at the first cell that can be typed in, since the id and description columns
    // take no focus.
    GridSondagem()->setCelulaAtual(0, cQuantidade);
}

void AbaPesquisa::GridSondagem_MudancaCelulaAtual()
{
    // Keeps the position in members, which GridSondagem_TeclaDigitada compares when Enter is
    // pressed.
    lngLinhaSondagem = GridSondagem()->linhaAtual();
    lngColunaSondagem = GridSondagem()->colunaAtual();
    GridSondagem()->atualiza();
}

void AbaPesquisa::GridSondagem_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = GridSondagem();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    if (codigo == teclado::vbKeyReturn) {
        // Enter in the metres of the last row leaves the grid for the sampling list; in an earlier
        // row it goes to the quantity of the next one, so row 2 leads to row 3. The edit is
        // confirmed before each move, so the typed figure is not left pending.
        if (lngColunaSondagem == cMetragem && grade->linhaAtual() == kLinhasSondagem - 1 &&
            lngLinhaSondagem == kLinhasSondagem - 1) {
            grade->confirmaEdicao();
            LstAmostragem()->setFocus(Qt::TabFocusReason);
        } else if (lngColunaSondagem == cMetragem) {
            grade->confirmaEdicao();
            grade->setCelulaAtual(grade->linhaAtual() + 1, cQuantidade);
        }
        codigo = 0;
    } else if (codigo != teclado::vbKeyBack && (codigo < '0' || codigo > '9')) {
        // As in the numeric fields, only digits and Backspace get through; a code of 0 drops the
        // key.
        codigo = 0;
    }
    grade->setCorFundoColuna(cQuantidade, CorFundoCampo(grade));
    grade->setCorFundoColuna(cMetragem, CorFundoCampo(grade));
}

void AbaPesquisa::CriticaGridSondagem()
{
    GridSondagem()->setEstiloCelulaAtual({Qt::black, Qt::yellow, true});
}

void AbaPesquisa::RetornaPadrao()
{
    // Undoes the black on yellow that CriticaGridSondagem puts on the current cell, going back to
    // the normal text and field colours.
    GridSondagem()->setEstiloCelulaAtual(
        {palette().color(QPalette::WindowText), CorFundoCampo(GridSondagem()), std::nullopt});
}

} // namespace zev
