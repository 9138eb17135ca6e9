// "Detalhes de Lavra": the year's totals of every movement line of the report, read from a fixture with known
// figures (an empty total where the line has no row of a kind; lines without a mine name
// first; the other report never shows), and the dialog as the user sees it: captions, whole numbers with
// thousands points, mine, title and municipality shown once while they repeat, the first line current, OK
// closing it, the hourglass on the opening screen only while it is open, and the shared layout check; a read that
// fails (a table gone) is told.
#include "BaseProducaoBruta.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "mining/movimento/frmMinaDetalhes.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

using F = FiguraMensal;

QString Municipio(qint64 id)
{
    return escalar(Conexao(),
                   QStringLiteral("SELECT IdUF || ' - ' || DescMunicipio FROM tb_Municipio WHERE "
                                  "IdMunicipio = ?"),
                   {id})
        .toString();
}

// Twelve months of a figure, each `mes`; the total is 12 * mes.
Valores Meses(F figura, double mes)
{
    Valores v;
    for (const QString& sufixo : SufixosMeses())
        v << std::pair{NomeFigura(figura) + sufixo, QVariant(mes)};
    return v;
}

// R1: the stored line (mine 1, title 1, municipality 1, ore 70001) with production of a million a month,
// no sales and treatment; mine 1, title 2, municipality 2, ore 70002 with consumption and both
// transfers; a line of a mine the report does not hold, with no monthly row.
void Linhas()
{
    const RelatorioTeste r1(R1);
    const LinhaMovimento gravada = LinhaGravada();
    r1.linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), ValoresLinha(gravada) + Meses(F::QtdProducao, 1e6));
    r1.linha(QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"), ValoresLinha(gravada) + Meses(F::QtdTratamento, 0.4));
    const LinhaMovimento outra{1, kTitulo2, kAno, 2, kMinerioSemUnidade};
    r1.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(outra));
    r1.linha(QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), ValoresLinha(outra) + Meses(F::QtdConsumo, 1));
    r1.linha(QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento"),
             ValoresLinha(outra) + Meses(F::QtdTransfTratamento, 2));
    r1.linha(QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"),
             ValoresLinha(outra) + Meses(F::QtdTransfTransformacao, 2.5));
    r1.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha({9, kTitulo1, kAno, 1, kMinerioT}));
    RelatorioTeste(R2).linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
                             ValoresLinha(gravada) + Meses(F::QtdProducao, 5));
}

} // namespace

class TstFrmMinaDetalhes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void totais();
    void dialogo_data();
    void dialogo();
    void leituraFalha();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<QObject> m_contexto;
};

void TstFrmMinaDetalhes::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
    m_contexto = std::make_unique<QObject>();
}

void TstFrmMinaDetalhes::cleanup()
{
    m_contexto.reset();
    m_programa.reset();
}

// The list's rows as read: the texts, and each total a number or empty (Null).
void TstFrmMinaDetalhes::totais()
{
    Linhas();
    GradeLista lista;
    QVERIFY(lista.abreGrupos(ConsultaDetalhesLavra(R1)));
    const QStringList campos{QStringLiteral("DescMina"),         QStringLiteral("Processo"),
                             QStringLiteral("Municipio"),        QStringLiteral("DescMinerio"),
                             QStringLiteral("Producao"),         QStringLiteral("Vendas"),
                             QStringLiteral("Tratamento"),       QStringLiteral("Consumo"),
                             QStringLiteral("TransfTratamento"), QStringLiteral("TransfTransformacao")};
    QList<QVariantList> linhas;
    for (int l = 0; l < lista.totalRegistros(); ++l) {
        QVariantList valores;
        for (int c = 0; c < campos.size(); ++c) {
            const QVariant v = lista.campo(l, campos.at(c));
            valores << (v.isNull() ? QVariant() : c < 4 ? QVariant(v.toString()) : QVariant(v.toDouble()));
        }
        linhas << valores;
    }
    const QString mun1 = Municipio(1);
    const QVariant nulo;
    QCOMPARE(linhas, (QList<QVariantList>{
                         {nulo, QStringLiteral("000.001/1999"), mun1, QStringLiteral("Minério d'Ouro"), nulo, nulo,
                          nulo, nulo, nulo, nulo},
                         {QStringLiteral("Mina d'Oeste"), QStringLiteral("000.001/1999"), mun1,
                          QStringLiteral("Minério d'Ouro"), 12e6, nulo, 4.8, nulo, nulo, nulo},
                         {QStringLiteral("Mina d'Oeste"), QStringLiteral("000.002/1999"), Municipio(2),
                          QStringLiteral("Cascalho"), nulo, nulo, nulo, 12.0, 24.0, 30.0},
                     }));
}

void TstFrmMinaDetalhes::dialogo_data()
{
    QTest::addColumn<bool>("comLinhas");
    QTest::newRow("com linhas") << true;
    QTest::newRow("sem movimento") << false;
}

void TstFrmMinaDetalhes::dialogo()
{
    QFETCH(bool, comLinhas);
    if (!comLinhas)
        executa(Conexao(), QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ?"),
                {R1.declarante});
    if (comLinhas) {
        Linhas();
        RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
                                 ValoresLinha({1, kTitulo1, kAno, 1, kMinerioSemUnidade}));
    }
    QWidget tela;
    tela.resize(400, 300);
    tela.show();
    QList<QStringList> vistas;
    int atual = -1;
    bool ampulheta = false;
    AoMostrarModal(
        m_contexto.get(),
        [&](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMinaDetalhes*>(modal);
            QVERIFY(dialogo);
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Detalhes de Lavra"));
            VERIFICA_LAYOUT(dialogo);
            Captura(dialogo, QStringLiteral("frmMinaDetalhes-") + QString::fromLatin1(QTest::currentDataTag()));
            ampulheta = tela.cursor().shape() == Qt::WaitCursor;
            QTableView* visao = dialogo->TDBGrid1()->visao();
            const QAbstractItemModel* modelo = visao->model();
            QStringList legendas;
            for (int c = 0; c < modelo->columnCount(); ++c) {
                const int coluna = visao->horizontalHeader()->logicalIndex(c);
                if (!visao->isColumnHidden(coluna))
                    legendas << modelo->headerData(coluna, Qt::Horizontal).toString();
            }
            vistas << legendas;
            for (int l = 0; l < modelo->rowCount(); ++l) {
                QStringList textos;
                for (int c = 0; c < modelo->columnCount(); ++c) {
                    const int coluna = visao->horizontalHeader()->logicalIndex(c);
                    if (!visao->isColumnHidden(coluna))
                        textos << modelo->index(l, coluna).data().toString();
                }
                vistas << textos;
            }
            atual = dialogo->TDBGrid1()->linhaAtual();
            QTest::mouseClick(dialogo->cmdOk(), Qt::LeftButton);
        },
        true);
    AbreDetalhesLavra(&tela, R1);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(ampulheta);
    QCOMPARE(tela.cursor().shape(), Qt::ArrowCursor);
    const QStringList titulos{QStringLiteral("Mina"),
                              QStringLiteral("VELM"),
                              QStringLiteral("Município"),
                              QStringLiteral("Minério"),
                              QStringLiteral("Produção"),
                              QStringLiteral("Vendas"),
                              QStringLiteral("Tratamento"),
                              QStringLiteral("Consumo"),
                              QStringLiteral("Transf. p/ Tratamento"),
                              QStringLiteral("Transf. p/ Transformação")};
    if (!comLinhas) {
        QCOMPARE(vistas, QList<QStringList>{titulos});
        return;
    }
    const QString mun1 = Municipio(1);
    const QString vazio;
    QCOMPARE(vistas, (QList<QStringList>{
                         titulos,
                         {vazio, QStringLiteral("000.001/1999"), mun1, QStringLiteral("Minério d'Ouro"), vazio, vazio,
                          vazio, vazio, vazio, vazio},
                         {QStringLiteral("Mina d'Oeste"), QStringLiteral("000.001/1999"), mun1,
                          QStringLiteral("Minério d'Ouro"), QStringLiteral("12.000.000"), vazio, QStringLiteral("5"),
                          vazio, vazio, vazio},
                         {vazio, vazio, vazio, QStringLiteral("Cascalho"), vazio, vazio, vazio, vazio, vazio, vazio},
                         {vazio, QStringLiteral("000.002/1999"), Municipio(2), QStringLiteral("Cascalho"), vazio, vazio,
                          vazio, QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("30")},
                     }));
    QCOMPARE(atual, 0);
}

// A read that fails is told under the dialog's title; the dialog still opens, with its captions alone.
void TstFrmMinaDetalhes::leituraFalha()
{
    Linhas();
    ProgramaTeste::executa(QStringLiteral("DROP TABLE tb_Mov_Producao_Bruta_Venda"));
    QWidget tela;
    tela.show();
    int linhas = -1;
    AoMostrarModal(
        m_contexto.get(),
        [&linhas](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMinaDetalhes*>(modal);
            QVERIFY(dialogo);
            linhas = dialogo->TDBGrid1()->visao()->model()->rowCount();
            QTest::mouseClick(dialogo->cmdOk(), Qt::LeftButton);
        },
        true);
    AbreDetalhesLavra(&tela, R1);
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    const platform::MessageRequest& mensagem = m_programa->mensagens().ultima();
    QCOMPARE(mensagem.title, QStringLiteral("Detalhes de Lavra"));
    QCOMPARE(mensagem.icon(), platform::vbCritical);
    QVERIFY2(mensagem.text.contains(QLatin1String("tb_Mov_Producao_Bruta_Venda")), qPrintable(mensagem.text));
    QCOMPARE(linhas, 0);
}

QTEST_MAIN(TstFrmMinaDetalhes)
#include "tst_frmminadetalhes.moc"
