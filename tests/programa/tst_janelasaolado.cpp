// The windows that stay open beside the main window follow the report under them: the delivery and backup screens
// read the stored reports again whenever a command stores, changes or removes one, and close the report the main window
// opened meanwhile, its screens asking their save question, before they act (No or Cancel stops the action); the
// catalogue dialogs a screen left open close with the report, and what was typed in them goes.
#include "PalcoPrograma.h"
#include "TecladoTeste.h"

#include "controls/GradeFlex.h"
#include "controls/GradeLista.h"
#include "reportfiles/frmAbrir2.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmExcluir.h"
#include "reportfiles/frmNovo.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const ChaveRelatorio kOutro{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};
const QString kFechaParaGravar = QStringLiteral("Será necessário fechar o formulário corrente para proceder a gravação "
                                                "do ZEV. Confirma esta operação?");
const QString kFechaParaCopiar = QStringLiteral("Será necessário fechar o formulário corrente para proceder a rotina "
                                                "de Cópia de Segurança. Confirma esta operação?");

// The rows of a report list, "declarant|year", whatever columns hold them.
QStringList linhas(const GradeFlex* grade, int declarante, int ano)
{
    QStringList textos;
    for (int r = grade->linhasFixas(); r < grade->linhas(); ++r)
        if (!grade->texto(r, declarante).isEmpty())
            textos << grade->texto(r, declarante) + u'|' + grade->texto(r, ano);
    return textos;
}

int linhaDe(const GradeFlex* grade, int coluna, const QString& declarante)
{
    for (int r = grade->linhasFixas(); r < grade->linhas(); ++r)
        if (grade->texto(r, coluna) == declarante)
            return r;
    return -1;
}

QString chave(const ChaveRelatorio& c)
{
    return c.declarante + u'|' + c.anoBase;
}

} // namespace

class TstJanelasAoLado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entregaFechaORelatorioAbertoDepois();
    void copiaFechaORelatorioAbertoDepois();
    void entregaECopiaSeguemAExclusao();
    void entregaLeODeclaranteGravado();
    void copiaNaoSegueSemORelatorioMarcado();
    void catalogoFechaComORelatorio();
    void catalogoFechaComORelatorioDeixadoPeloNovo();
    void novoGravadoPeloDeclaranteNasJanelas();

private:
    static frmClienteEnvioZev* abreEntrega(PalcoPrograma& palco, const ChaveRelatorio& escolhido);
    // The backup screen, every report marked.
    static frmAbrir2* abreCopia(PalcoPrograma& palco);
    // The report opened in the main window, and something typed on a chapter screen of it.
    static void abreEDigita(PalcoPrograma& palco);
    // The empty report's declarant given an address, so that its screen saves.
    static void comEndereco(const PalcoPrograma& palco);
};

frmClienteEnvioZev* TstJanelasAoLado::abreEntrega(PalcoPrograma& palco, const ChaveRelatorio& escolhido)
{
    palco.maos().escolhe(QStringLiteral("mnuUtilGravarDisquete"));
    auto* envio = palco.principal->findChild<frmClienteEnvioZev*>();
    if (envio == nullptr || !envio->isVisible())
        qFatal("the delivery screen did not open");
    const int linha = linhaDe(envio->DgSelecao(), 1, escolhido.declarante);
    envio->btGrid_Click();
    envio->DgSelecao()->setLinhaAtual(linha);
    envio->DgSelecao_Click();
    return envio;
}

frmAbrir2* TstJanelasAoLado::abreCopia(PalcoPrograma& palco)
{
    palco.maos().escolhe(QStringLiteral("mnuUtilGerarCopia"));
    auto* copia = palco.principal->findChild<frmAbrir2*>();
    if (copia == nullptr || !copia->isVisible())
        qFatal("the backup screen did not open");
    QTest::mouseClick(copia->Todos(), Qt::LeftButton);
    return copia;
}

void TstJanelasAoLado::abreEDigita(PalcoPrograma& palco)
{
    palco.abreRelatorio();
    palco.maos().clicaNo(QStringLiteral("C1.0.1.1"));
    auto* tela = qobject_cast<TelaCapitulo*>(palco.maos().telaAberta());
    QVERIFY(tela != nullptr);
    auto* nome = tela->findChild<QLineEdit*>(QStringLiteral("txtDBNomePF"));
    QVERIFY(nome != nullptr);
    nome->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(nome, Qt::Key_End);
    QTest::keyClicks(nome, QStringLiteral(" X"));
    QVERIFY(tela->temAlteracoes());
}

void TstJanelasAoLado::comEndereco(const PalcoPrograma& palco)
{
    Sql(QStringLiteral("INSERT INTO tb_Endereco_Complementar (MineradorCPF_CNPJ, AnoBaseZev, IdEnderecoComplementar, "
                       "Sede, Endereco, IdMunicipio, CEP, TelefoneFixo1) VALUES (?, ?, 1, 1, 'RUA 1', 4889, "
                       "'13010-000', '1111')"),
        {palco.chave.declarante, palco.chave.anoBase});
}

void TstJanelasAoLado::entregaFechaORelatorioAbertoDepois()
{
    PalcoPrograma palco(Relatorio::Vazio);
    frmClienteEnvioZev* envio = abreEntrega(palco, palco.chave);
    QVERIFY(envio->ComdGravar()->isEnabled());
    abreEDigita(palco);

    // No: the report and what was typed stay, and no check runs.
    RoteiroMensagens& mensagens = palco.programa.mensagens();
    mensagens.limpa();
    mensagens.responde({vbNo});
    QTest::mouseClick(envio->ComdGravar(), Qt::LeftButton);
    QCOMPARE(Textos(mensagens), QStringList{kFechaParaGravar});
    QCOMPARE(g.gstrMineradorCPF_CNPJ, palco.chave.declarante);
    QCOMPARE(envio->LbProgresso()->toPlainText(), frmClienteEnvioZev::TextoInstrucao());

    // Yes, then Cancel at the screen's own question: the same.
    mensagens.limpa();
    mensagens.responde({vbYes, vbCancel});
    // Nothing may go on to the checks' dialog.
    QObject guarda;
    AoMostrarModal(&guarda, [](QWidget* janela) {
        qWarning("%s opened", qPrintable(janela->objectName()));
        janela->close();
    });
    QTest::mouseClick(envio->ComdGravar(), Qt::LeftButton);
    QCOMPARE(Textos(mensagens).size(), 2);
    QCOMPARE(Textos(mensagens).first(), kFechaParaGravar);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, palco.chave.declarante);
    QVERIFY(palco.maos().telaAberta() != nullptr);
    QCOMPARE(envio->LbProgresso()->toPlainText(), frmClienteEnvioZev::TextoInstrucao());
}

void TstJanelasAoLado::copiaFechaORelatorioAbertoDepois()
{
    PalcoPrograma palco(Relatorio::Vazio);
    frmAbrir2* copia = abreCopia(palco);
    QVERIFY(copia->IniciarCopia()->isEnabled());
    abreEDigita(palco);
    RoteiroMensagens& mensagens = palco.programa.mensagens();
    mensagens.limpa();
    mensagens.responde({vbNo});
    QTest::mouseClick(copia->IniciarCopia(), Qt::LeftButton);
    QCOMPARE(Textos(mensagens), QStringList{kFechaParaCopiar});
    QCOMPARE(g.gstrMineradorCPF_CNPJ, palco.chave.declarante);
    QCOMPARE(QDir(copia->pastaCopias()).entryList(QDir::Files), QStringList{});
}

void TstJanelasAoLado::entregaECopiaSeguemAExclusao()
{
    PalcoPrograma palco(Relatorio::Vazio);
    RelatorioTeste(kOutro).declarante({{QStringLiteral("Nome"), QStringLiteral("Outro Declarante")}});
    frmClienteEnvioZev* envio = abreEntrega(palco, palco.chave);
    frmAbrir2* copia = abreCopia(palco);
    QVERIFY(linhas(envio->DgSelecao(), 1, 3).contains(chave(palco.chave)));

    // ZEV > Excluir, the chosen report's row, Excluir, Yes.
    QObject resposta;
    AoMostrarModal(
        &resposta,
        [&palco](QWidget* janela) {
            auto* dialogo = qobject_cast<frmExcluir*>(janela);
            QVERIFY(dialogo != nullptr);
            GradeLista* lista = dialogo->DgSelecao();
            for (int r = 0; r < lista->totalRegistros(); ++r)
                if (lista->campo(r, QStringLiteral("MineradorCPF_CNPJ")) == palco.chave.declarante)
                    lista->moveTo(r);
            palco.programa.mensagens().responde({vbYes});
            dialogo->Command1_Click();
            dialogo->close();
        },
        true);
    palco.maos().escolhe(QStringLiteral("mnuZEVExcluir"));
    QVERIFY(Linhas(QStringLiteral("SELECT 1 FROM tb_Minerador WHERE MineradorCPF_CNPJ = ?"), {palco.chave.declarante})
                .isEmpty());

    QCOMPARE(linhas(envio->DgSelecao(), 1, 3), QStringList{chave(kOutro)});
    QVERIFY(envio->txtCPFCNPJ()->text().isEmpty());
    QVERIFY(envio->vlCPFCNPJMineradorGravarZev.isEmpty());
    QVERIFY(!envio->ComdGravar()->isEnabled());
    // The marks of the reports still stored stay.
    QCOMPARE(linhas(copia->Grid1(), frmAbrir2::kColunaDeclarante, frmAbrir2::kColunaAnoBase),
             QStringList{chave(kOutro)});
    QCOMPARE(copia->Grid1()->marcada(linhaDe(copia->Grid1(), frmAbrir2::kColunaDeclarante, kOutro.declarante)), true);
    QVERIFY(copia->IniciarCopia()->isEnabled());
}

void TstJanelasAoLado::entregaLeODeclaranteGravado()
{
    // The chosen report's declarant renamed on its screen, opened in the main window under the delivery screen: the
    // delivery's receipt bears the name stored.
    PalcoPrograma palco(Relatorio::Vazio);
    comEndereco(palco);
    frmClienteEnvioZev* envio = abreEntrega(palco, palco.chave);
    QCOMPARE(envio->lbNome()->text(), QStringLiteral("Declarante Vazio"));
    abreEDigita(palco);
    palco.programa.mensagens().limpa();
    qobject_cast<TelaCapitulo*>(palco.maos().telaAberta())->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(palco.programa.mensagens()), QStringList{QStringLiteral("Registro alterado.")});
    palco.maos().escolhe(QStringLiteral("mnuZEVFechar"));
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
    QCOMPARE(envio->lbNome()->text(), QStringLiteral("DECLARANTE VAZIO X"));
    QCOMPARE(envio->vlNomeMinerador, QStringLiteral("DECLARANTE VAZIO X"));
    QCOMPARE(envio->txtCPFCNPJ()->text(), palco.chave.declarante);
    QVERIFY(envio->ComdGravar()->isEnabled());
}

void TstJanelasAoLado::copiaNaoSegueSemORelatorioMarcado()
{
    // Both reports marked; the first one's declarant id corrected on its screen, opened in the main window under the
    // backup screen, and saved as the copy closes the report. The copy does not go on without it: the list shows the
    // reports as stored, to be marked again.
    PalcoPrograma palco(Relatorio::Vazio);
    comEndereco(palco);
    RelatorioTeste(kOutro).declarante({{QStringLiteral("Nome"), QStringLiteral("Outro Declarante")}});
    frmAbrir2* copia = abreCopia(palco);
    QVERIFY(copia->Grid1()->marcada(linhaDe(copia->Grid1(), frmAbrir2::kColunaDeclarante, palco.chave.declarante)));
    palco.abreRelatorio();
    palco.maos().clicaNo(QStringLiteral("C1.0.1.1"));
    auto* tela = qobject_cast<TelaCapitulo*>(palco.maos().telaAberta());
    QVERIFY(tela != nullptr);
    const Teclado t{tela};
    t.digita(QStringLiteral("mskDBCPFPF"), QStringLiteral("11144477735"));
    t.digita(QStringLiteral("txtDBNomePF"), QStringLiteral("declarante corrigido"));

    RoteiroMensagens& mensagens = palco.programa.mensagens();
    mensagens.limpa();
    mensagens.responde({vbYes, vbYes});
    QTest::mouseClick(copia->IniciarCopia(), Qt::LeftButton);
    QCOMPARE(Textos(mensagens), (QStringList{kFechaParaCopiar, QStringLiteral("Salvar alterações?"),
                                             QStringLiteral("Registro alterado.")}));
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
    QCOMPARE(QDir(copia->pastaCopias()).entryList(QDir::Files), QStringList{});
    const QStringList listados = linhas(copia->Grid1(), frmAbrir2::kColunaDeclarante, frmAbrir2::kColunaAnoBase);
    QCOMPARE(listados, (QStringList{QStringLiteral("111.444.777-35|2008"), chave(kOutro)}));
    QVERIFY(!copia->Grid1()->marcada(
        linhaDe(copia->Grid1(), frmAbrir2::kColunaDeclarante, QStringLiteral("111.444.777-35"))));
    QVERIFY(copia->Grid1()->marcada(linhaDe(copia->Grid1(), frmAbrir2::kColunaDeclarante, kOutro.declarante)));
}

void TstJanelasAoLado::catalogoFechaComORelatorio()
{
    PalcoPrograma palco(Relatorio::Nenhum);
    RelatorioTeste(palco.chave).unidades({1, 1, 0, 0});
    palco.abreRelatorio();
    palco.maos().clicaNo(QStringLiteral("C1.2.1.6.2"));
    QWidget* tela = palco.maos().telaAberta();
    QVERIFY(tela != nullptr);
    // The "..." of the market the buyer shown is of.
    const QString botao = tela->findChild<QPushButton*>(QStringLiteral("cmdCadastrarUso_0"))->isVisible()
                              ? "cmdCadastrarUso_0"
                              : "cmdCadastrarUso_1";
    Clica(tela, botao);
    QPointer<frmCadastroUso> dialogo = palco.principal->findChild<frmCadastroUso*>();
    QVERIFY(dialogo != nullptr && dialogo->isVisible());
    QTest::keyClicks(dialogo->caixaNome(), QStringLiteral("uso digitado"));
    palco.maos().escolhe(QStringLiteral("mnuZEVFechar"));
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
    QTRY_VERIFY(dialogo.isNull() || !dialogo->isVisible());
}

void TstJanelasAoLado::catalogoFechaComORelatorioDeixadoPeloNovo()
{
    PalcoPrograma palco(Relatorio::Nenhum);
    RelatorioTeste(palco.chave).unidades({1, 1, 0, 0});
    palco.maos().escolhe(QStringLiteral("mnuZEVNovo"));
    QPointer<frmNovo> novo = palco.principal->findChild<frmNovo*>();
    QVERIFY(novo != nullptr && novo->isVisible());
    palco.abreRelatorio();
    palco.maos().clicaNo(QStringLiteral("C1.2.1.6.2"));
    QWidget* tela = palco.maos().telaAberta();
    QVERIFY(tela != nullptr);
    const QString botao = tela->findChild<QPushButton*>(QStringLiteral("cmdCadastrarUso_0"))->isVisible()
                              ? "cmdCadastrarUso_0"
                              : "cmdCadastrarUso_1";
    Clica(tela, botao);
    QPointer<frmCadastroUso> dialogo = palco.principal->findChild<frmCadastroUso*>();
    QVERIFY(dialogo != nullptr && dialogo->isVisible());
    QTest::keyClicks(dialogo->caixaNome(), QStringLiteral("uso digitado"));
    // The new report typed in the dialog left open: the report under it closes.
    novo->activateWindow();
    novo->txtCGC()->setFocus();
    QTest::keyClicks(novo->txtCGC(), QStringLiteral("11144477735"));
    novo->CmdOk_Click();
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("111.444.777-35"));
    QTRY_VERIFY(dialogo.isNull() || !dialogo->isVisible());
}

void TstJanelasAoLado::novoGravadoPeloDeclaranteNasJanelas()
{
    // The backup and delivery screens open over the one stored report; ZEV > Novo makes another, which the first Save
    // of its declarant's data stores: both screens list it then, and the delivery keeps it chosen as the report under
    // it closes.
    PalcoPrograma palco(Relatorio::Vazio);
    frmAbrir2* copia = abreCopia(palco);
    frmClienteEnvioZev* envio = abreEntrega(palco, palco.chave);
    QCOMPARE(copia->Label7()->text(), QStringLiteral("Selecionados = 1 / 1"));

    palco.maos().escolhe(QStringLiteral("mnuZEVNovo"));
    auto* novo = palco.principal->findChild<frmNovo*>();
    QVERIFY(novo != nullptr && novo->isVisible());
    novo->activateWindow();
    novo->txtCGC()->setFocus();
    QTest::keyClicks(novo->txtCGC(), QStringLiteral("11144477735"));
    novo->CmdOk_Click();
    const ChaveRelatorio feito{QStringLiteral("111.444.777-35"), g.gstrAnoBaseZEV};
    QCOMPARE(g.gstrMineradorCPF_CNPJ, feito.declarante);
    auto* tela = qobject_cast<TelaCapitulo*>(palco.maos().telaAberta());
    QVERIFY(tela != nullptr);
    const Teclado t{tela};
    t.digita(QStringLiteral("txtDBNomePF"), QStringLiteral("joaquim das pedras"));
    t.digita(QStringLiteral("txtDBCelularPF_0"), QStringLiteral("(31)99999-0000"));
    t.digita(QStringLiteral("txtDBEnderecoPF"), QStringLiteral("rua das pedras, 100"));
    t.digita(QStringLiteral("txtDBBairroPF"), QStringLiteral("centro"));
    t.escolhe(QStringLiteral("cmbDBUFPF"), QStringLiteral("MG"));
    t.escolhe(QStringLiteral("cmbDBMunicipioPF"), QStringLiteral("Itabira"));
    t.digita(QStringLiteral("mskDBCepPF"), QStringLiteral("35900000"));
    t.digita(QStringLiteral("txtDBEMailPF"), QStringLiteral("contato@serra.com.br"));
    t.digita(QStringLiteral("txtDBFixoPF_0"), QStringLiteral("(31)3333-0000"));
    RoteiroMensagens& mensagens = palco.programa.mensagens();
    mensagens.limpa();
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(mensagens), QStringList{QStringLiteral("Registro incluído.")});

    const QStringList ambos{chave(feito), chave(palco.chave)};
    QCOMPARE(linhas(copia->Grid1(), frmAbrir2::kColunaDeclarante, frmAbrir2::kColunaAnoBase), ambos);
    QCOMPARE(copia->Label7()->text(), QStringLiteral("Selecionados = 1 / 2"));
    QCOMPARE(linhas(envio->DgSelecao(), 1, 3), ambos);

    // Chosen in the delivery, it stays chosen as the report closes.
    envio->btGrid_Click();
    envio->DgSelecao()->setLinhaAtual(linhaDe(envio->DgSelecao(), 1, feito.declarante));
    envio->DgSelecao_Click();
    palco.maos().escolhe(QStringLiteral("mnuZEVFechar"));
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
    QCOMPARE(envio->txtCPFCNPJ()->text(), feito.declarante);
    QCOMPARE(envio->lbNome()->text(), QStringLiteral("JOAQUIM DAS PEDRAS"));
    QCOMPARE(envio->lbAnoBase()->text(), feito.anoBase);
    QVERIFY(envio->ComdGravar()->isEnabled());
}

QTEST_MAIN(TstJanelasAoLado)
#include "tst_janelasaolado.moc"
