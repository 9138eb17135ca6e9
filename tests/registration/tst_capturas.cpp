// Renders each registration screen, as the main window shows it, to a PNG file for a look at its layout:
// into the folder named by ZEV_CAPTURAS when it is set, otherwise into a temporary folder that is removed
// afterwards (the rendering still has to succeed). Each state then passes the shared layout check: the
// twips of the layout leave no room for a font wider than the one the screens were drawn for.
#include "PalcoCadastro.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"

using namespace zev;
using namespace zev::teste;

class TstCapturas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captura_data();
    void captura();
};

// clang-format off
void TstCapturas::captura_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("armazenado");
    QTest::newRow("pessoa-fisica-nova") << "111.444.777-35" << false;
    QTest::newRow("pessoa-fisica") << "111.444.777-35" << true;
    QTest::newRow("pessoa-juridica-nova") << "11.222.333/0001-81" << false;
    QTest::newRow("pessoa-juridica") << "11.222.333/0001-81" << true;
    QTest::newRow("pessoa-juridica-provisoria") << "xx.xxx.xxx/xxxx-xx" << true;
}
// clang-format on

void TstCapturas::captura()
{
    QFETCH(QString, id);
    QFETCH(bool, armazenado);
    ProgramaTeste programa;
    if (armazenado) {
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome, NomeFantasia, Sigla, "
                                 "IdNaturezaJuridica, IdAtividadeEconomicaPrincipal) VALUES (?, '2008', "
                                 "'MINERAÇÃO EXEMPLO', 'EXEMPLO', 'MEX', 5, 2)"));
        q.addBindValue(id);
        QVERIFY(q.exec());
        for (int n : {1, 2}) {
            q.prepare(QStringLiteral(
                "INSERT INTO tb_Endereco_Complementar (MineradorCPF_CNPJ, AnoBaseZev, IdEnderecoComplementar, Sede, "
                "Endereco, Bairro, IdMunicipio, CEP, CaixaPostal, HomePage, Email, TelefoneFixo1, TelefoneFax1, "
                "TelefoneCelular1) VALUES (?, '2008', ?, ?, ?, 'CENTRO', 4889, '13010-000', '123', "
                "'www.exemplo.com.br', "
                "'contato@exemplo.com.br', '(19)3333-0000', '(19)3333-0001', '(19)99999-0000')"));
            q.addBindValue(id);
            q.addBindValue(n);
            q.addBindValue(n == 1 ? 1 : 0);
            q.addBindValue(QStringLiteral("RUA DAS PEDRAS, %1").arg(n * 100));
            QVERIFY(q.exec());
        }
    }
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(id);
    QVERIFY(tela);
    Captura(tela->parentWidget(), QString::fromLatin1(QTest::currentDataTag()));

    VERIFICA_LAYOUT(tela->parentWidget());
}

QTEST_MAIN(TstCapturas)
#include "tst_capturas.moc"
