// A node click that closes an edited screen whose save on leaving reshapes the chapter tree: the screen of
// the node the user clicked opens, whatever the save did to the tree's selection.
#include "ProgramaTeste.h"

#include "core/EstadoGlobal.h"
#include "shell/MDIfrmPrincipal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace zev;
using namespace zev::platform;

namespace {

const QString kCNPJ = QStringLiteral("12.345.678/0001-95");
const QString kComplementares = QStringLiteral("C1.9.1");

// A stored declarant whose save takes the closing chapter out of the tree and, unless told otherwise, adds it
// again as the root's last child, as the registration screens do.
class TelaQueMexeNaArvore : public TelaCapitulo {
public:
    explicit TelaQueMexeNaArvore(bool readiciona)
        : TelaCapitulo(QStringLiteral("frmInfCadCadPessJur"), QStringLiteral("Cadastro")), m_readiciona(readiciona)
    {
    }

protected:
    int QuantidadeRegistros() const override { return 1; }
    bool AlterarRegistro() override { return true; }
    void AposGravar(int) override
    {
        JanelaPrincipal* janela = PrincipalDe(this);
        janela->RemoveNo(kComplementares);
        if (m_readiciona)
            janela->AdicionaNo(QStringLiteral("C1.0"), kComplementares,
                               QStringLiteral("Informações Complementares / Sugestões"));
    }

private:
    bool m_readiciona;
};

} // namespace

class TestCliqueComGravacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noClicadoAbre_data();
    void noClicadoAbre();
};

void TestCliqueComGravacao::noClicadoAbre_data()
{
    QTest::addColumn<bool>("readiciona");
    QTest::addColumn<QStringList>("telas");
    QTest::newRow("nó retirado e posto de novo") << true << QStringList{"frmInfAdicionais"};
    // A chapter the save took away has no screen to open.
    QTest::newRow("nó retirado") << false << QStringList{};
}

void TestCliqueComGravacao::noClicadoAbre()
{
    QFETCH(bool, readiciona);
    QFETCH(QStringList, telas);
    teste::ProgramaTeste programa;
    std::unique_ptr<MDIfrmPrincipal> principal(MDIfrmPrincipal::Carrega(programa.pasta()));
    principal->setAttribute(Qt::WA_DeleteOnClose, false);
    g.gstrMineradorCPF_CNPJ = kCNPJ;
    g.gstrAnoBaseZEV = QStringLiteral("2008");
    principal->LimpaArvore();
    principal->MontaMenu();
    principal->HabilitaComandosRelatorio(true);
    principal->defineStatus(2, kCNPJ);
    principal->show();
    principal->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(principal.get()));
    principal->telas().registra(QStringLiteral("frmInfCadCadPessJur"),
                                [readiciona] { return new TelaQueMexeNaArvore(readiciona); });
    ArvoreCapitulos& arvore = *principal->treSubGrupos();
    const auto clica = [&arvore](const QString& chave) {
        arvore.SelecionaChave(chave);
        const QRect area = arvore.visualItemRect(arvore.No(chave));
        QTest::mouseClick(arvore.viewport(), Qt::LeftButton, {}, QPoint(area.left() + 10, area.center().y()));
    };
    const auto abertas = [&principal] {
        QStringList nomes;
        for (QMdiSubWindow* sub : principal->mdiArea()->subWindowList())
            nomes << sub->widget()->objectName();
        return nomes;
    };

    clica(QStringLiteral("C1.0.1.1"));
    QCOMPARE(abertas(), QStringList{"frmInfCadCadPessJur"});
    qobject_cast<TelaCapitulo*>(principal->ActiveForm())->habilitaAlteracao();
    programa.mensagens().responde({vbYes, vbOK});
    clica(kComplementares);
    QCOMPARE(programa.mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    QCOMPARE(abertas(), telas);
    if (readiciona) {
        QCOMPARE(arvore.ChaveSelecionada(), kComplementares);
        QCOMPARE(principal->NoAtivo, kComplementares);
    }
}

QTEST_MAIN(TestCliqueComGravacao)
#include "tst_cliquecomgravacao.moc"
