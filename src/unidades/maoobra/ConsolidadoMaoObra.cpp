/*
 * Shows the workforce counts of a report in a read-only grid, with a total per row and per column.
 * The constructor does the whole job: it lays out the controls, reads the rows, computes the sums
 * from the numbers and puts them in the grid as formatted text. Mostra creates the dialog and runs
 * it, so the figures are read afresh at each opening and do not change while it is open.
 */
#include "unidades/maoobra/ConsolidadoMaoObra.h"

#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MarcasFalha.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/maoobra/MaoObraUnidade.h"

#include <QPushButton>

namespace zev::unidades {

using namespace platform;

namespace {

const QString kLegenda = QStringLiteral("Resumo Consolidado da Mão-de-Obra");
const QString kFormato = QStringLiteral("##,##0");

QString conta(qint64 valor)
{
    return FormataNumero(static_cast<double>(valor), kFormato);
}

} // namespace

ConsolidadoMaoObra::ConsolidadoMaoObra(const ChaveRelatorio& chave, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConsolidado"));
    setWindowTitle(kLegenda);
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    LayoutTela layout(this);
    // clang-format off
    layout.cria({
        {QStringLiteral("grdConsolidado"), TipoControle::GradeMatriz, {}, 120, 120, 9060, 3195},
        {QStringLiteral("cmdFechar"), TipoControle::Botao, QStringLiteral("Fechar"), 7980, 3435, 1200, 375},
    });
    // clang-format on
    setFixedSize(px(9300), px(3930));

    auto* grade = layout.controle<GradeMatriz>(QStringLiteral("grdConsolidado"));
    const QString s1 = QStringLiteral("1º Sem");
    const QString s2 = QStringLiteral("2º Sem");
    // After the category come three pairs of semesters, for mines, plants and both together, in
    // the order of the title below. The array valores must keep the same order.
    grade->defineColunas({
        ColunaGrade(QStringLiteral("Categorias"), 3000).comRodape(QStringLiteral("Total")),
        ColunaGrade(s1, 900).direita(),
        ColunaGrade(s2, 900).direita(),
        ColunaGrade(s1, 900).direita(),
        ColunaGrade(s2, 900).direita(),
        ColunaGrade(s1, 900).direita(),
        ColunaGrade(s2, 900).direita(),
    });
    grade->setTitulo(QStringLiteral("Minas | Usinas | Total"));
    grade->setSomenteLeitura(true);
    grade->setSeletoresRegistro(false);
    grade->setRodapesVisiveis(true);

    QList<LinhaConsolidado> linhas;
    QSqlError erro;
    // A failed read is reported and the dialog still opens, with the rows delivered so far, if
    // any.
    if (!LeConsolidadoMaoObra(chave, linhas, &erro))
        MostraErroBanco(erro, kLegenda);
    auto matriz = std::make_shared<MatrizGrade>(static_cast<int>(linhas.size()), 7);
    // The braces set the six sums to zero; without them the additions below would start from
    // indeterminate values.
    std::array<qint64, 6> totais{};
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaConsolidado& l = linhas.at(i);
        // With mines 10 and 12 and plants 5 and 6, the row becomes 10, 12, 5, 6, 15, 18.
        const std::array<qint64, 6> valores{
            l.minas[0], l.minas[1], l.usinas[0], l.usinas[1], l.minas[0] + l.usinas[0], l.minas[1] + l.usinas[1]};
        matriz->setValor(i, 0, l.categoria);
        for (size_t c = 0; c < valores.size(); ++c) {
            // Column 0 holds the category, so value c goes to column c + 1; the footers below are
            // shifted in the same way.
            matriz->setValor(i, static_cast<int>(c) + 1, conta(valores[c]));
            totais[c] += valores[c];
        }
    }
    grade->setMatriz(matriz);
    // Runs even when there are no rows, so the footers then show the total of nothing and are not
    // left blank.
    for (size_t c = 0; c < totais.size(); ++c)
        grade->setRodape(static_cast<int>(c) + 1, conta(totais[c]));
    connect(layout.controle<QPushButton>(QStringLiteral("cmdFechar")), &QPushButton::clicked, this, &QDialog::accept);
}

void ConsolidadoMaoObra::Mostra(const ChaveRelatorio& chave, QWidget* parent)
{
    // The dialog lives on the stack: exec() returns once it is closed, and it is destroyed on
    // leaving.
    ConsolidadoMaoObra dialogo(chave, parent);
    dialogo.exec();
}

} // namespace zev::unidades
