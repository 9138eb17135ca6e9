// The workforce grid's totals on the labour screen of each unit kind (mine, plant, mineral-water complex), as the
// program opens it on a report whose units have workforce stored: a figure typed into every count column of a category
// that had none (employees, outsourced and cooperative members, first and second semester), and the category's total of
// each semester and the grid's footers, every count column and both totals, added up over them all.
#include "PalcoCapitulos.h"
#include "controls/GradeMatriz.h"
#include "unidades/maoobra/TelaMaoObra.h"

#include <QTest>

#include <array>

using namespace zev;
using namespace zev::teste;

namespace {

constexpr int kPrimeira = 2; // the first semester's employees
constexpr int kUltima = 7;   // the second semester's cooperative members
constexpr int kTotal1 = 8;
constexpr int kTotal2 = 9;

// The first category with nothing stored in any of its columns.
int CategoriaVazia(const GradeMatriz* grade)
{
    for (int l = 0; l < grade->quantidadeLinhas(); ++l) {
        bool vazia = true;
        for (int c = kPrimeira; c <= kTotal2 && vazia; ++c)
            vazia = grade->textoCelula(l, c) == u"0";
        if (vazia)
            return l;
    }
    return -1;
}

} // namespace

class TstTotaisMaoObra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contagemEmCadaColuna_data();
    void contagemEmCadaColuna();
};

void TstTotaisMaoObra::contagemEmCadaColuna_data()
{
    QTest::addColumn<QByteArray>("tela");
    for (const char* nome : {"frmMinMaoObra", "frmUsinaMaoDeObra", "frmAguaMineralMaoObra_Acidente"})
        QTest::newRow(nome) << QByteArray(nome);
}

void TstTotaisMaoObra::contagemEmCadaColuna()
{
    QFETCH(QByteArray, tela);
    Palco palco(tela.constData());
    auto* maoObra = qobject_cast<TelaMaoObra*>(palco.tela);
    QVERIFY(maoObra != nullptr);
    GradeMatriz* grade = maoObra->grade(QStringLiteral("TDBGrid1"));
    const int linha = CategoriaVazia(grade);
    QVERIFY(linha >= 0);
    QStringList antes;
    for (int c = kPrimeira; c <= kTotal2; ++c)
        antes << grade->rodape(c);

    // 1 to 6, column by column.
    for (int c = kPrimeira; c <= kUltima; ++c) {
        QVERIFY(VaiPara(grade, linha, c));
        Digita(QString::number(c - kPrimeira + 1));
        Tecla(Qt::Key_Return);
    }
    QCOMPARE(grade->textoCelula(linha, kTotal1), QStringLiteral("9"));  // 1 + 3 + 5
    QCOMPARE(grade->textoCelula(linha, kTotal2), QStringLiteral("12")); // 2 + 4 + 6
    const std::array<int, kTotal2 - kPrimeira + 1> somados{1, 2, 3, 4, 5, 6, 9, 12};
    QStringList rodapes;
    QStringList esperados;
    for (int c = kPrimeira; c <= kTotal2; ++c) {
        rodapes << grade->rodape(c);
        esperados << QString::number(antes.at(c - kPrimeira).toInt() + somados.at(c - kPrimeira));
    }
    QCOMPARE(rodapes, esperados);
}

QTEST_MAIN(TstTotaisMaoObra)
#include "tst_totaismaoobra.moc"
