/*
 * Sets up the controls that the monthly movement screens have in common, working on the widgets
 * and arrays handed in and keeping no state outside the lock at the end. A grid gets its columns
 * first and then its array, and is left disabled. The lock remembers which widgets it disabled
 * itself, so that its release touches no others.
 */
#include "unidades/movimento/GradesMovimento.h"

#include "controls/GradeFlex.h"
#include "controls/GradeMatriz.h"
#include "controls/Icones.h"
#include "controls/MaquinaModos.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "unidades/movimento/CalculoMovimento.h"
#include "unidades/movimento/MovimentoMensal.h"

#include <QPushButton>
#include <QStyle>
#include <QToolBar>

#include <utility>

namespace zev::mineracao {

void PreparaGradeMensal(GradeMatriz* grade, const PonteiroMatriz& matriz, const FormaGradeMensal& forma)
{
    QVector<ColunaGrade> colunas{ColunaGrade(forma.legendaMes, forma.larguraMes)
                                     .trava()
                                     .cabecalhoCentralizado()
                                     .fundo(CorBotao(grade))
                                     .comRodape(forma.rodapeMes)};
    const QColor fundo = CorFundoCampo(grade);
    const QString formato = forma.formato.isEmpty() ? kFormatoFigura : forma.formato;
    const QString rodape = forma.rodapeFigura.isEmpty() ? kFiguraZero : forma.rodapeFigura;
    // Column 0 holds the months, so the figures start at 1: with `colunas` = 4 they are columns 1
    // to 3, and 3 is the one that `colunaTotal` turns into the total.
    for (int c = 1; c < forma.colunas; ++c) {
        ColunaGrade coluna = ColunaGrade(QString(), forma.larguraFigura)
                                 .direita()
                                 .formato(formato)
                                 .maximo(forma.maximo)
                                 .fundo(fundo)
                                 .comRodape(rodape);
        if (forma.legendasCentralizadas)
            coluna.cabecalhoCentralizado();
        if (forma.inteiros)
            coluna.deInteiros();
        // Comes last because it replaces the field background set above with the button face and
        // fills in the blank caption.
        if (forma.colunaTotal && c == forma.colunas - 1)
            coluna.trava().semFoco().fundo(CorBotao(grade)).legenda = QStringLiteral("Total");
        colunas << coluna;
    }
    grade->defineColunas(colunas);
    grade->setLinhasCabecalho(forma.linhasCabecalho);
    // The twelve months and the footer fit without a scroll bar.
    grade->setAlturaLinhas(210);
    grade->setSeletoresRegistro(true);
    grade->setRodapesVisiveis(true);
    matriz->redimensiona(kMeses, forma.colunas);
    for (int r = 0; r < kMeses; ++r)
        matriz->setValor(r, 0, SufixosMeses()[static_cast<size_t>(r)]);
    grade->setMatriz(matriz);
    grade->setEnabled(false);
}

void TotalizaAoGravar(const QList<GradeMatriz*>& grades, QObject* contexto, const std::function<void()>& totaliza)
{
    // Each connection keeps its own copy of `totaliza` and ends when `contexto` is destroyed, so
    // whatever the function refers to must live as long as `contexto`.
    for (GradeMatriz* grade : grades)
        QObject::connect(grade, &GradeMatriz::AposGravarCelula, contexto, [totaliza](int) { totaliza(); });
}

void PreparaCamposMovimento(const QList<ValorMonetario*>& campos, const QList<ValorMonetario*>& calculados,
                            const QList<UCComboBox*>& listas)
{
    for (ValorMonetario* campo : campos)
        campo->setBackColor(CorFundoCampo(campo));
    for (ValorMonetario* calculado : calculados) {
        calculado->setLocked(true);
        calculado->setEnabled(false);
    }
    for (UCComboBox* lista : listas) {
        lista->setConexao(Conexao());
        lista->setSorted(false);
        PintaFundo(lista, CorFundoCampo(lista));
    }
}

void DicasBarraAlimentacao(QToolBar* barra)
{
    const QStringList dicas = {QStringLiteral("Adicionar Alimentação"), QStringLiteral("Salvar"),
                               QStringLiteral("Excluir Alimentação"), QStringLiteral("Cancelar")};
    // The four tips go to positions 1, 3, 5 and 7 of the bar, in the order of the list above.
    for (int i = 0; i < dicas.size(); ++i)
        BotaoBarra(barra, 2 * i + 1)->setToolTip(dicas.at(i));
}

void PreparaListaAlimentacao(GradeFlex* grade, const QList<int>& larguras, int colunaQuantidade)
{
    grade->setColunas(int(larguras.size()));
    grade->setLinhasFixas(1);
    for (int c = 0; c < larguras.size(); ++c)
        grade->setLarguraColuna(c, larguras.at(c));
    grade->setAlinhamentoColuna(colunaQuantidade, Qt::AlignRight | Qt::AlignVCenter);
}

void PreparaBotoesSubstancia(QPushButton* incluir, QPushButton* excluir)
{
    incluir->setToolTip(QStringLiteral("Incluir Substância"));
    incluir->setIcon(IconePadrao(QStyle::SP_ArrowDown));
    excluir->setToolTip(QStringLiteral("Excluir Substância"));
    excluir->setIcon(IconePadrao(QStyle::SP_DialogDiscardButton));
}

void TravaLinhaNaoLida::trava(const QList<QWidget*>& controles)
{
    // Only what is enabled of itself: a control the screen had disabled stays so when the lock is lifted.
    for (QWidget* c : controles)
        if (c && !c->testAttribute(Qt::WA_ForceDisabled)) {
            // An explicit disable sets `WA_ForceDisabled`, so a second call of `trava` skips what
            // is already held. A widget that is grey just because its parent is disabled lacks the
            // attribute and is taken too.
            c->setEnabled(false);
            m_travados << c;
        }
}

void TravaLinhaNaoLida::libera()
{
    // The list is emptied before the first widget is enabled, so code run by that change already
    // sees `travada()` false. A widget destroyed meanwhile has become a null pointer and is passed
    // over.
    for (const QPointer<QWidget>& c : std::exchange(m_travados, {}))
        if (c)
            c->setEnabled(true);
}

} // namespace zev::mineracao
