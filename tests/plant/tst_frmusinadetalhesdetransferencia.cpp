// The feed-detail dialog of a plant: plant B fed by two mines it belongs to, by the declarant's sale inside the
// perimeter (a supplier row), by an outside supplier and by two plants with a product; the rows of each grid,
// nothing of the other plants, the same rows at a second opening, and its layout.
#include "BaseBalancoMassa.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "plant/balanco/BalancoMassa.h"
#include "plant/balanco/frmUsinaDetalhesdeTransferencia.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

QStringList Linhas(GradeLista* grade, const QStringList& colunas)
{
    QStringList linhas;
    for (int i = 0; i < grade->totalRegistros(); ++i) {
        QStringList valores;
        for (const QString& c : colunas)
            valores << grade->campo(i, c).toString().simplified();
        linhas << valores.join(QLatin1Char('|'));
    }
    return linhas;
}

// The texts the grid shows, visible columns in their order.
QStringList Mostrados(GradeLista* grade)
{
    const QAbstractItemModel* modelo = grade->visao()->model();
    const QHeaderView* cabecalho = grade->visao()->horizontalHeader();
    QStringList linhas;
    for (int i = 0; i < modelo->rowCount(); ++i) {
        QStringList valores;
        for (int v = 0; v < cabecalho->count(); ++v) {
            const int c = cabecalho->logicalIndex(v);
            if (!grade->visao()->isColumnHidden(c))
                valores << modelo->index(i, c).data(Qt::DisplayRole).toString().simplified();
        }
        linhas << valores.join(QLatin1Char('|'));
    }
    return linhas;
}

} // namespace

class TstFrmUsinaDetalhesdeTransferencia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void alimentacaoDaUsina();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasMov m_u;
};

void TstFrmUsinaDetalhesdeTransferencia::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
    RelatorioTeste(R1).mina(1, QStringLiteral("MINA UM")).mina(2, QStringLiteral("MINA DOIS"));
    TransferenciaMina(m_u.b, 1, kHematitico, 1000, QStringLiteral("-1"));
    TransferenciaMina(m_u.b, 2, kHematitico, 500, QStringLiteral("0"));
    TransferenciaMina(m_u.b, 3, kHematitico, 70, QVariant());
    TransferenciaMina(m_u.c, 1, kHematitico, 9, QStringLiteral("-1"));
    FornecedorTravado(m_u.b, kHematitico);
    usina::RegistroBalanco r;
    r.proprietario = kDonoMov;
    r.idUsina = m_u.b;
    r.idMinerio = kHematitico;
    r.QtdMinerioMinasTerceiros = 75;
    mineracao::FornecedoresItem f;
    QVERIFY(mineracao::CarregaFornecedores(R1, r.item(), f));
    f.matriz(2) = {kOutroFornecedor,    QStringLiteral("TERCEIRO LTDA"), {}, {}, QStringLiteral("5"),
                   QStringLiteral("-1")};
    QSqlError erro;
    QVERIFY2(usina::GravaBalanco(R1, r, &f, &erro), qPrintable(erro.text()));
    TransferenciaUsinas(m_u.a, m_u.b, kSinter, 30);
    TransferenciaUsinas(m_u.c, m_u.b, kSinter, 12);
    TransferenciaUsinas(m_u.a, m_u.c, kSinter, 99);
}

void TstFrmUsinaDetalhesdeTransferencia::cleanup()
{
    m_programa.reset();
}

void TstFrmUsinaDetalhesdeTransferencia::alimentacaoDaUsina()
{
    for (int vez = 0; vez < 2; ++vez) {
        frmUsinaDetalhesdeTransferencia dialogo(R1, {kDonoMov, m_u.b, QStringLiteral("USINA B")});
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Alimentação da Usina"));
        QCOMPARE(dialogo.Label1()->text(), QStringLiteral("USINA B"));
        // The mines it belongs to, one row each with the ore's total; the sale is the supplier's.
        const QStringList minas =
            Linhas(dialogo.TDBGrid1(), {QStringLiteral("DescMina"), QStringLiteral("Quantidade")});
        QCOMPARE(minas, (QStringList{QStringLiteral("MINA DOIS|500"), QStringLiteral("MINA UM|1000")}));
        // The ore's total is what those rows add up to: the 70 sold to the plant is counted with the suppliers.
        QCOMPARE(dialogo.TDBGrid1()->campo(0, QStringLiteral("Soma")).toDouble(), 1500.0);
        // The ore, process, municipality and total repeat on the second row, which shows them blank; the mines
        // differ and show.
        const QStringList mostrados = Mostrados(dialogo.TDBGrid1());
        QCOMPARE(mostrados,
                 (QStringList{QStringLiteral("Minério de Ferro Hematítico|MINA DOIS|000.001/2001|MG-Itabira|500 t|"
                                             "1.500 t Minério de Ferro Hematítico"),
                              QStringLiteral("|MINA UM|||1.000 t|")}));
        QCOMPARE(Linhas(dialogo.TdbgMinerio(), {QStringLiteral("NomeFornecedor"), QStringLiteral("Quantidade")}),
                 (QStringList{kNomeDeclarante + QStringLiteral("|70"), QStringLiteral("TERCEIRO LTDA|5")}));
        // The total bought, right-aligned in its first 21 characters, then the item's name.
        const QString total = dialogo.TdbgMinerio()->campo(0, QStringLiteral("QtdMinerioMinasTerceiros_f")).toString();
        QVERIFY2(total.startsWith(QLatin1Char(' ')) && total.left(21).trimmed().startsWith(QStringLiteral("75 ")),
                 qPrintable(total));
        QCOMPARE(
            Linhas(dialogo.TdbgTransferenciaEntreUsinas(),
                   {QStringLiteral("DescUsina"), QStringLiteral("Quantidade"), QStringLiteral("SomaDeQuantidade")}),
            (QStringList{QStringLiteral("USINA A|30|42"), QStringLiteral("USINA C|12|42")}));
        VERIFICA_LAYOUT(&dialogo);
        QTest::mouseClick(dialogo.Command1(), Qt::LeftButton);
        QVERIFY(!dialogo.isVisible());
    }
}

QTEST_MAIN(TstFrmUsinaDetalhesdeTransferencia)
#include "tst_frmusinadetalhesdetransferencia.moc"
