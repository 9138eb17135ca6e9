// The check screen opened from the main window: it runs on showing and cannot be closed meanwhile, shows
// each finding with its chapter and status and the counts, leaves the stored warnings alone, prints, and
// on OK shows the summary before it closes; a run stopped by an error says so in the program's words.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "RoteiroDialogos.h"
#include "controls/AvisoPiscante.h"
#include "controls/GradeMatriz.h"
#include "core/BancoDados.h"
#include "platform/Relogio.h"
#include "platform/Twips.h"
#include "reportfiles/CriticasCadastro.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmResumoZEV.h"

#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};

// A named declarant without representatives, whose one title has no operational situation.
void relatorioComPendencias()
{
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    r.linha(QStringLiteral("tb_VELM_Minerador"),
            {{QStringLiteral("VELM"), QStringLiteral("000001")}, {QStringLiteral("AnoVELM"), QStringLiteral("1999")}});
    r.linha(QStringLiteral("tb_Avisos"),
            {{QStringLiteral("Aviso"), QStringLiteral("antigo")}, {QStringLiteral("Modulo"), 1}});
}

QStringList linha(const GradeMatriz& grade, int l)
{
    return {grade.matriz()->texto(l, 0), grade.matriz()->texto(l, 1), grade.matriz()->texto(l, 2)};
}

} // namespace

class TestTelaCriticas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void execucao();
    void interrompida();
    void imprime();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestTelaCriticas::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    relatorioComPendencias();
}

void TestTelaCriticas::cleanup()
{
    m_programa.reset();
}

void TestTelaCriticas::execucao()
{
    frmCriticasPendencias tela({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    QCOMPARE(tela.windowTitle(), QStringLiteral("Verificação de Pendências"));
    QCOMPARE(tela.lblStatus()->text(), QStringLiteral("Verificando Pendências ..."));
    QVERIFY(!tela.cmdOk()->isEnabled() && !tela.cmdImprimir()->isEnabled());
    tela.show();
    tela.close();
    QVERIFY(tela.isVisible());
    // It opens near the screen's top left corner, and wholly on the screen (which here is narrower than the
    // place asked for leaves room for).
    const QRect area = tela.screen()->availableGeometry();
    QVERIFY2(area.contains(tela.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                 .arg(tela.x())
                                                                 .arg(tela.y())
                                                                 .arg(tela.frameGeometry().width())
                                                                 .arg(tela.frameGeometry().height())
                                                                 .arg(area.width())
                                                                 .arg(area.height())));
    QCOMPARE(tela.y(), px(240));
    QTRY_VERIFY(!tela.executando());

    const GradeMatriz& grade = *tela.TDBGrid1();
    QCOMPARE(linha(grade, 0),
             (QStringList{QStringLiteral("Cadastro"),
                          QStringLiteral("NA TELA REPRESENTANTES LEGAIS PERANTE O VELM\r\rDeve haver no "
                                         "mínimo 01 Representante junto ao VELM."),
                          QStringLiteral("Erro")}));
    QCOMPARE(linha(grade, 2),
             (QStringList{QStringLiteral("Direitos Minerários"),
                          QStringLiteral("NA TELA CARACTERIZAÇÃO OPERACIONAL\r\rNão há informação sobre a "
                                         "Situação Operacional do(s) seguinte(s) VELM(s): \r=> 000001/1999."),
                          QStringLiteral("Erro")}));
    QCOMPARE(grade.textoCelula(2, 2), QStringLiteral("Erro"));
    QVERIFY(grade.matriz()->texto(3, 0).isEmpty());
    QCOMPARE(tela.lblQtdErros()->text(), QStringLiteral("003"));
    QCOMPARE(tela.lblQtdAvisos()->text(), QStringLiteral("000"));
    QVERIFY(tela.lblStatus()->text().isEmpty());
    QVERIFY(tela.cmdOk()->isEnabled() && tela.cmdImprimir()->isEnabled());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    // Only a delivery run touches the stored warnings.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT count(*) FROM tb_Avisos")), 1);

    // OK shows the summary of the same report; the check screen closes behind it.
    RoteiroDialogos roteiro;
    QString resumido;
    roteiro.quando<frmResumoZEV>(
        [&resumido](frmResumoZEV* r) {
            resumido = r->montagem().tabela()->texto(1, 2);
            QTest::mouseClick(r->cmdFechar(), Qt::LeftButton);
        },
        QStringLiteral("summary"));
    QTest::mouseClick(tela.cmdOk(), Qt::LeftButton);
    QVERIFY(roteiro.pendentes().isEmpty());
    QCOMPARE(resumido, QStringLiteral("1"));
    QVERIFY(!tela.isVisible());
    QCOMPARE(tela.result(), int(QDialog::Accepted));

    // The attention notice blinks.
    QCOMPARE(tela.piscante()->timer()->interval(), 700);
    QVERIFY(tela.piscante()->timer()->isActive());
}

void TestTelaCriticas::interrompida()
{
    frmCriticasPendencias tela({kChave, QString(), m_programa->pasta()}, nullptr, nullptr,
                               {CapituloCadastro(),
                                CapituloCatalogo(2, QStringLiteral("Lavra"), {},
                                                 {{{},
                                                   QStringLiteral("x. "),
                                                   TipoPendencia::Erro,
                                                   0,
                                                   QStringLiteral("SELECT * FROM tb_Inexistente WHERE ? = ?")}},
                                                 [](int, const QSqlRecord&) { return std::optional<QString>(); }),
                                CapituloDireitosMinerarios()});
    tela.show();
    QTRY_VERIFY(!tela.executando());
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    const MessageRequest& erro = m_programa->mensagens().ultima();
    QCOMPARE(erro.title, QStringLiteral("ZEV"));
    QCOMPARE(erro.style, int(vbOKOnly));
    QVERIFY2(erro.text.contains(QStringLiteral(" - ")) && erro.text.contains(QStringLiteral("tb_Inexistente")),
             qPrintable(erro.text));
    // The registration chapter's two findings stay; nothing after the error ran.
    QCOMPARE(tela.TDBGrid1()->matriz()->texto(1, 0), QStringLiteral("Cadastro"));
    QVERIFY(tela.TDBGrid1()->matriz()->texto(2, 0).isEmpty());
    QCOMPARE(tela.lblQtdErros()->text(), QStringLiteral("002"));
    QVERIFY(!tela.verificacao().concluida());
    QVERIFY(tela.cmdOk()->isEnabled());
    QVERIFY(tela.lblStatus()->text().isEmpty());
}

void TestTelaCriticas::imprime()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed: the printout would go to it");
    DefineRelogio([] { return QDateTime(QDate(2009, 12, 16), QTime(14, 30, 5)); });
    const auto relogio = qScopeGuard([] { DefineRelogio({}); });
    frmCriticasPendencias tela({kChave, QString(), m_programa->pasta()});
    tela.show();
    QTRY_VERIFY(!tela.executando());
    // Without a printer each printout is a PDF file of its own, and the user is told which.
    const QStringList arquivos{
        m_programa->arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(16122009_143005).pdf")),
        m_programa->arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(16122009_143005)_2.pdf"))};
    for (const QString& arquivo : arquivos) {
        m_programa->mensagens().limpa();
        QTest::mouseClick(tela.cmdImprimir(), Qt::LeftButton);
        QCOMPARE(m_programa->mensagens().quantidade(), 1);
        QCOMPARE(m_programa->mensagens().ultima().text,
                 QStringLiteral("Não há impressora instalada. A impressão foi gravada no arquivo:\n") + arquivo);
        QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    }
    for (const QString& arquivo : arquivos) {
        QFile pdf(arquivo);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(arquivo));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }
    QVERIFY(tela.isVisible());
}

QTEST_MAIN(TestTelaCriticas)
#include "tst_telacriticas.moc"
