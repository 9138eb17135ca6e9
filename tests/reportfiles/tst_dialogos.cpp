// The report dialogs as the user sees them: the shared layout check over each, shown with a list of
// stored reports (one with a long name) and in the application's font.
#include "ConsultasTeste.h"
#include "JanelaFalsa.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "reportfiles/frmAbrir.h"
#include "reportfiles/frmExcluir.h"
#include "reportfiles/frmNovo.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;

// Runs one layout check per dialog: layout_data() supplies the names as rows, and layout() stores
// two reports, builds the dialog the row names, shows it and checks it once exposed.
class TstDialogos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
};

void TstDialogos::layout_data()
{
    QTest::addColumn<QString>("dialogo");
    for (const char* nome : {"frmNovo", "frmAbrir", "frmExcluir"})
        QTest::newRow(nome) << QString::fromLatin1(nome);
}

void TstDialogos::layout()
{
    QFETCH(QString, dialogo);
    ProgramaTeste programa;
    g.gstrAnoBaseConfiguracao = QStringLiteral("2008");
    // Both rows carry the year set just above. The names hold accented letters, hence UTF-8; the
    // ids are plain ASCII.
    for (const auto& [id, nome] : {std::pair{"111.444.777-35", "Ávila Mineração"},
                                   std::pair{"11.222.333/0001-81", "COMPANHIA BRASILEIRA DE MINERAÇÃO E "
                                                                   "BENEFICIAMENTO DE AREIAS INDUSTRIAIS LTDA"}})
        executa(Conexao(),
                QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, '2008', ?)"),
                {QString::fromLatin1(id), QString::fromUtf8(nome)});
    // Declared before the dialog that may be given it, so it is destroyed after that dialog.
    JanelaFalsa janela;
    std::unique_ptr<QDialog> janelaDialogo;
    // The final else takes whatever name is left, so a new row in layout_data() needs its own
    // branch here.
    if (dialogo == QLatin1String("frmNovo"))
        janelaDialogo = std::make_unique<frmNovo>(janela);
    else if (dialogo == QLatin1String("frmAbrir"))
        janelaDialogo = std::make_unique<frmAbrir>(janela);
    else
        janelaDialogo = std::make_unique<frmExcluir>();
    // The unique_ptr owns the dialog; if Qt also deleted it on close, it would be freed twice.
    janelaDialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    janelaDialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(janelaDialogo.get()));
    VERIFICA_LAYOUT(janelaDialogo.get());
}

QTEST_MAIN(TstDialogos)
#include "tst_dialogos.moc"
