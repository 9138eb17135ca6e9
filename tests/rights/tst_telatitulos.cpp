// The legal-characterization screen as a user works it, opened from the chapter tree of the main window:
// titles of each legal-title kind typed and saved with their substances and municipalities (the tree grows
// the chapters they call for), a mining group formed through its dialog, a title renumbered and one
// deleted with what hangs on it, the lists of a stored title changed at once, the refusals of the number,
// the dates and the check before storing, and the screen left with unsaved changes; the rows stored, the
// messages word for word and the layout of the screen and the dialog.
#include "PalcoTitulos.h"
#include "RelatorioTeste.h"
#include "VerificaLayout.h"

#include "controls/ValorMonetario.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const QString kNumero = QStringLiteral("mskCaracLegalVELM");

// The screen's questions and refusals as the user reads them.
const QString kConfirmaInclusao =
    QStringLiteral("Confirma a inclusão do Processo VELM, cujos dados estão listados a seguir? ");
const QString kConfirmaAlteracao =
    QStringLiteral("Confirma a alteração do Processo VELM, cujos dados estão listados a seguir:");
const QString kConfirmaExclusao =
    QStringLiteral("Confirma a exclusão do Processo VELM, cujos dados estão listados a seguir:");
const QString kPerguntaGrupamento =
    QStringLiteral("Deseja cadastrar e/ou visualizar os processos agrupados neste VELM?");
const QString kRecuperarTitulo =
    QStringLiteral("Este VELM já foi cadastrado. Deseja recuperar os dados para atualização?");

// A title as the user types it: the number's digits, the start of the legal title's text, the keys typed in
// the area, the title's number, the dates' digits, the substances' and municipalities' starts.
struct Digitado {
    QString processo;
    QString diploma;
    QString area = QStringLiteral("1050");
    QString numero = QStringLiteral("pl-77");
    QString dou;
    QString validade;
    QStringList substancias{QStringLiteral("OURO")};
    QList<std::pair<QString, QString>> municipios{{QStringLiteral("MG"), QStringLiteral("Itabira")}};
};

void clica(QWidget* botao)
{
    QTest::mouseClick(botao, Qt::LeftButton);
}

void digitaArea(const Teclado& t, const QString& teclas)
{
    QLineEdit* caixa = t.campo<ValorMonetario>(QStringLiteral("txtCaracLegalArea"))->txtValorMonetario();
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    Teclado::teclas(caixa, teclas);
}

void selecionaItem(QListWidget* lista, int linha)
{
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(linha)).center());
}

void digitaTitulo(const Teclado& t, const Digitado& d)
{
    t.digita(kNumero, d.processo);
    t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), d.diploma);
    digitaArea(t, d.area);
    t.digita(QStringLiteral("txtCaracLegalNumero"), d.numero);
    if (!d.dou.isEmpty())
        t.digita(QStringLiteral("mskCaracLegalDOU"), d.dou);
    if (!d.validade.isEmpty())
        t.digita(QStringLiteral("mskCaracLegalData"), d.validade);
    for (const QString& s : d.substancias) {
        t.escolhe(QStringLiteral("UCcmbSubstancia"), s);
        clica(t.campo(QStringLiteral("cmdDown")));
    }
    for (const auto& [uf, municipio] : d.municipios) {
        t.escolhe(QStringLiteral("UCcmbUF"), uf);
        t.escolhe(QStringLiteral("UCcmbMunicipio"), municipio);
        clica(t.campo(QStringLiteral("cmdDownMuni")));
    }
}

QString titulo(const QString& processo)
{
    const direitos::ProcessoVELM p = direitos::ProcessoVELM::DoTexto(processo);
    const QStringList linhas = Linhas(QStringLiteral("SELECT IdDiplomaLegal, Numero, DOU, DataValidade, Area FROM "
                                                     "tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = "
                                                     "? AND VELM = ? AND AnoVELM = ?"),
                                      {R1.declarante, R1.anoBase, p.VELM, p.AnoVELM});
    return linhas.value(0);
}

QStringList itensDoTitulo(const QString& tabela, const QString& coluna, const QString& processo)
{
    const direitos::ProcessoVELM p = direitos::ProcessoVELM::DoTexto(processo);
    return Linhas(QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND "
                                 "AnoVELM = ? ORDER BY rowid")
                      .arg(coluna, tabela),
                  {R1.declarante, R1.anoBase, p.VELM, p.AnoVELM});
}

void inclui(const direitos::DadosTitulo& dados, const QStringList& agrupados = {})
{
    QSqlError erro;
    QVERIFY2(direitos::AdicionarRegistroTabelas(R1, dados, agrupados, false, &erro), qPrintable(erro.text()));
}

QString confirmacao(const QString& abertura, const QString& processo, const QString& diploma,
                    const QString& substancias, const QString& municipios)
{
    return abertura + QStringLiteral("\n\nNúmero/Ano:    ") + processo + QStringLiteral("\n\nDiploma legal:    ") +
           diploma + QStringLiteral("\n\nSubstância(s):   ") + substancias + QStringLiteral("\n\nMunicípio(s):      ") +
           municipios;
}

} // namespace

class TstTelaTitulos : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<PalcoTitulos> m_palco;

    RoteiroMensagens& mensagens() { return m_programa->mensagens(); }
    // The group dialog of a stored group of two members, opened from its title and active, its number field focused.
    frmGrupamentoMineiro* abreGrupamento();

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        Declarante(R1);
        m_palco = std::make_unique<PalcoTitulos>(*m_programa);
    }
    void cleanup()
    {
        m_palco.reset();
        QTest::qWait(0);
        m_programa.reset();
    }

    void abertura();
    void gradeLeOQueMostra();
    void dicaDeSubstancias();
    void novoTitulo_data();
    void novoTitulo();
    void substanciaPrincipal();
    void grupamento();
    void grupamentoRecusaNumero_data();
    void grupamentoRecusaNumero();
    void membroDeGrupamento();
    void grupamentoDeOutroRelatorio_data();
    void grupamentoDeOutroRelatorio();
    void grupamentoEnterNoBotao_data();
    void grupamentoEnterNoBotao();
    void grupamentoDescartaSemCriticar_data();
    void grupamentoDescartaSemCriticar();
    void grupamentoGuardaInclusao_data();
    void grupamentoGuardaInclusao();
    void renumeracao();
    void renumeracaoParaNumeroCadastrado();
    void exclusao_data();
    void exclusao();
    void listasDeTituloArmazenado();
    void ultimoItem_data();
    void ultimoItem();
    void numeroEDatas_data();
    void numeroEDatas();
    void recuperacao_data();
    void recuperacao();
    void critica_data();
    void critica();
    void saida_data();
    void saida();
    void avisoDeMembroAoSair();
    void digitacao();
    void layout();
};

// A report without titles waits for its first; one with titles shows the first by year and number, lists
// them all in the grid and shows a chosen row's title.
void TstTelaTitulos::abertura()
{
    frmDirCaracLegal* tela = m_palco->abre(R1);
    QVERIFY(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    Teclado t{tela};
    QCOMPARE(t.campo<QLabel>(QStringLiteral("lblNregistro"))->text(), QStringLiteral("0"));
    QCOMPARE(t.campo<GradeMatriz>(QStringLiteral("TDBGrid1"))->quantidadeLinhas(), 0);
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("___.___/____"));
    QCOMPARE(m_palco->principal().treSubGrupos()->ChaveSelecionada(), QStringLiteral("C1.1.1.1"));
    // Undo keeps the empty state.
    t.botao(7);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(m_palco->fechaTela());

    direitos::DadosTitulo a = Dados(QStringLiteral("900.001/2007"), 3, {6, 1}, {1, 12, 2});
    a.dou = QStringLiteral("05/06/2007");
    a.area = QStringLiteral("1.234,5");
    inclui(a);
    direitos::DadosTitulo b = Dados(QStringLiteral("100.001/2005"), 7, {1}, {1});
    b.dataValidade = QStringLiteral("31/12/2010");
    inclui(b);
    inclui(Dados(QStringLiteral("050.001/2005"), 2, {4}, {3}));
    tela = m_palco->abre(R1);
    t = Teclado{tela};
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(t.campo<QLabel>(QStringLiteral("lblNregistro"))->text(), QStringLiteral("3"));
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("050.001/2005"));
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->Text(),
             QStringLiteral("Portaria de Lavra - PL"));
    QVERIFY(t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->isEnabled());
    QVERIFY(t.campo(QStringLiteral("mskCaracLegalData"))->isHidden());
    QCOMPARE(Itens(t.campo<QListWidget>(QStringLiteral("lstSubstancia"))), QStringList{"ÁGUA MINERAL (L)"});
    auto* grade = t.campo<GradeMatriz>(QStringLiteral("TDBGrid1"));
    QCOMPARE(grade->quantidadeLinhas(), 3);
    QCOMPARE(grade->textoCelula(0, 0), QStringLiteral("050.001/2005"));
    QStringList ultima;
    for (int c = 0; c < 6; ++c)
        ultima << grade->textoCelula(2, c);
    QCOMPARE(ultima, (QStringList{"900.001/2007", "CMIN", "N-1", "05/06/2007", "FERRO\nOURO",
                                  "AC - Acrelândia\nAC - Marechal Thaumaturgo\nAC - Assis Brasil"}));

    // A title with a validity date: shown, and its legal title cannot be switched.
    t.clicaLinha(QStringLiteral("TDBGrid1"), 1);
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("100.001/2005"));
    QVERIFY(t.campo(QStringLiteral("mskCaracLegalData"))->isVisible());
    QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskCaracLegalData"))->texto(), QStringLiteral("31/12/2010"));
    QVERIFY(!t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->isEnabled());
    t.clicaLinha(QStringLiteral("TDBGrid1"), 2);
    QCOMPARE(t.campo<ValorMonetario>(QStringLiteral("txtCaracLegalArea"))->Text(), QStringLiteral("1.234,50"));
    QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskCaracLegalDOU"))->texto(), QStringLiteral("05/06/2007"));
    QCOMPARE(Itens(t.campo<QListWidget>(QStringLiteral("lstUFMunicipio"))),
             (QStringList{"AC-Acrelândia", "AC-Marechal Thaumaturgo", "AC-Assis Brasil"}));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(mensagens().mostradas().isEmpty());
}

// A report of many titles: the grid has a row for each and reads the rows in view, a row further on when it comes into
// view; the rows are as high as the tallest row read asks; a title stored far down is shown on its row.
void TstTelaTitulos::gradeLeOQueMostra()
{
    for (int i = 0; i < 80; ++i)
        inclui(Dados(QStringLiteral("%1.001/2001").arg(100 + i), 2, {1}, {1}));
    inclui(Dados(QStringLiteral("500.001/2007"), 2, {1, 6, 2}, {1}));
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    auto* grade = t.campo<GradeMatriz>(QStringLiteral("TDBGrid1"));
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    QCOMPARE(grade->quantidadeLinhas(), 81);
    QCOMPARE(t.campo<QLabel>(QStringLiteral("lblNregistro"))->text(), QStringLiteral("81"));
    QCOMPARE(grade->textoCelula(0, 0), QStringLiteral("100.001/2001"));
    QCOMPARE(grade->textoCelula(80, 0), QString());
    const int umaLinha = visao->rowHeight(0);

    visao->verticalScrollBar()->setValue(visao->verticalScrollBar()->maximum());
    QCOMPARE(grade->textoCelula(80, 0), QStringLiteral("500.001/2007"));
    QCOMPARE(grade->textoCelula(80, 4), QStringLiteral("OURO\nFERRO\nPRATA"));
    QVERIFY(visao->rowHeight(0) > 2 * umaLinha);
    // Dragged to its end once, the view shows the last title, though the rows grew as it was read.
    const auto ultimaEmVista = [visao] {
        return visao->viewport()->rect().contains(visao->visualRect(visao->model()->index(80, 0)));
    };
    QTRY_VERIFY(ultimaEmVista());
    visao->verticalScrollBar()->setValue(visao->verticalScrollBar()->maximum());
    t.clicaLinha(QStringLiteral("TDBGrid1"), 80);
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("500.001/2007"));
    QCOMPARE(t.campo<QListWidget>(QStringLiteral("lstSubstancia"))->count(), 3);

    // A new title stored far down in the order: the grid reads its row and stands on it.
    t.botao(1);
    Digitado d;
    d.processo = QStringLiteral("6000012008");
    d.diploma = QStringLiteral("Portaria");
    digitaTitulo(t, d);
    mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(grade->quantidadeLinhas(), 82);
    QCOMPARE(grade->linhaAtual(), 81);
    QCOMPARE(grade->textoCelula(81, 0), QStringLiteral("600.001/2008"));
    QCOMPARE(grade->textoCelula(40, 0), QString());
}

// While the user has not switched it off, the substance tip shows each time the screen is opened.
void TstTelaTitulos::dicaDeSubstancias()
{
    QVERIFY(GravaEscolhaDica(Dica::Substancia, false));
    DialogoEsperado dica(QStringLiteral("frmInfoSubstancias"), [](QWidget* janela) {
        QTest::mouseClick(janela->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    QVERIFY(m_palco->abre(R1));
    QVERIFY(dica.visto);
}

// A new title of each kind, typed and saved: its row, substances and municipalities, and the chapters its
// substances call for.
void TstTelaTitulos::novoTitulo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("diploma");
    QTest::addColumn<QString>("dou");
    QTest::addColumn<QString>("validade");
    QTest::addColumn<QStringList>("substancias");
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<QStringList>("idsSubstancias");
    QTest::addColumn<QStringList>("capitulos");
    const QStringList lavra{"C1.0.1", "C1.1.1", "C1.2.1", "C1.3.1", "C1.5.1", "C1.6.1", "C1.7.1", "C1.8.1", "C1.9.1"};
    const QStringList agua{"C1.0.1", "C1.1.1", "C1.4.1", "C1.8.1", "C1.9.1"};
    const QStringList ambos{"C1.0.1", "C1.1.1", "C1.2.1", "C1.3.1", "C1.4.1",
                            "C1.5.1", "C1.6.1", "C1.7.1", "C1.8.1", "C1.9.1"};
    // clang-format off
    QTest::newRow("DL")   << 0 << "Decreto"   << "15032005" << ""         << QStringList{"COBRE"}          << "0|PL-77|2005-03-15|NULL|10.5" << QStringList{"3"}    << lavra;
    QTest::newRow("PL")   << 2 << "Portaria"  << ""         << ""         << QStringList{"OURO", "PRATA"}  << "2|PL-77|NULL|NULL|10.5"     << QStringList{"1", "2"} << lavra;
    QTest::newRow("CMIN") << 3 << "Concess"   << "01012001" << ""         << QStringList{"FERRO"}          << "3|PL-77|2001-01-01|NULL|10.5" << QStringList{"6"}    << lavra;
    QTest::newRow("MM")   << 4 << "Manifesto" << ""         << ""         << QStringList{"ÁGUA MINERAL"}   << "4|PL-77|NULL|NULL|10.5"     << QStringList{"4"}    << agua;
    QTest::newRow("LICE") << 5 << "Registro de Licenciamento s" << "" << "31122010" << QStringList{"FERRO"} << "5|PL-77|NULL|2010-12-31|10.5" << QStringList{"6"} << lavra;
    QTest::newRow("LPAE") << 6 << "Registro de Licenciamento c" << "02022002" << "31122010" << QStringList{"MANGAN"} << "6|PL-77|2002-02-02|2010-12-31|10.5" << QStringList{"7"} << lavra;
    QTest::newRow("PLG")  << 7 << "Portaria de Perm" << "" << "30062009" << QStringList{"OURO"}        << "7|PL-77|NULL|2009-06-30|10.5" << QStringList{"1"}    << lavra;
    QTest::newRow("REXT") << 8 << "Registro de Extra" << "" << "31122010" << QStringList{"BAUXITA"}    << "8|PL-77|NULL|2010-12-31|10.5" << QStringList{"8"}    << lavra;
    QTest::newRow("GUIA") << 9 << "ALVAR"     << ""         << ""         << QStringList{"ÁGUA POT", "OURO"} << "9|PL-77|NULL|NULL|10.5"   << QStringList{"5", "1"} << ambos;
    // clang-format on
}

void TstTelaTitulos::novoTitulo()
{
    QFETCH(int, kind);
    QFETCH(QString, diploma);
    QFETCH(QString, dou);
    QFETCH(QString, validade);
    QFETCH(QStringList, substancias);
    QFETCH(QString, gravado);
    QFETCH(QStringList, idsSubstancias);
    QFETCH(QStringList, capitulos);
    frmDirCaracLegal* tela = m_palco->abre(R1);
    QCOMPARE(m_palco->filhos(QStringLiteral("C1.0")), (QStringList{"C1.0.1", "C1.1.1", "C1.9.1"}));
    Teclado t{tela};
    Digitado d;
    d.processo = QStringLiteral("1234562001");
    d.diploma = diploma;
    d.dou = dou;
    d.validade = validade;
    d.substancias = substancias;
    d.municipios = {{QStringLiteral("MG"), QStringLiteral("Itabira")},
                    {QStringLiteral("MG"), QStringLiteral("Mariana")}};
    digitaTitulo(t, d);
    // The validity date is asked for the four kinds that have one.
    QCOMPARE(t.campo(QStringLiteral("mskCaracLegalData"))->isVisible(), kind >= 5 && kind <= 8);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(mensagens().quantidade(), 0);
    mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(Textos(mensagens()).size(), 2);
    QVERIFY(mensagens().mostradas().first().text.startsWith(kConfirmaInclusao));
    QCOMPARE(mensagens().ultima().text, QStringLiteral("Registro incluído."));

    QCOMPARE(titulo(QStringLiteral("123.456/2001")), gravado);
    QCOMPARE(itensDoTitulo(QStringLiteral("tb_Substancia_VELM_Minerador"), QStringLiteral("IdSubstancia"),
                           QStringLiteral("123.456/2001")),
             idsSubstancias);
    QCOMPARE(itensDoTitulo(QStringLiteral("tb_Municipio_VELM_Minerador"), QStringLiteral("IdMunicipio"),
                           QStringLiteral("123.456/2001")),
             (QStringList{"1706", "1805"}));
    QCOMPARE(m_palco->filhos(QStringLiteral("C1.0")), capitulos);
    QCOMPARE(m_palco->filhos(QStringLiteral("C1.1.1")), (QStringList{"C1.1.1.1", "C1.1.1.2"}));
    // The screen shows the title stored, and the grid lists it.
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(t.campo<QLabel>(QStringLiteral("lblNregistro"))->text(), QStringLiteral("1"));
    QCOMPARE(t.campo<GradeMatriz>(QStringLiteral("TDBGrid1"))->textoCelula(0, 0), QStringLiteral("123.456/2001"));
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtCaracLegalNumero"))->text(), QStringLiteral("PL-77"));
}

// The report's first title with one substance gives it to the mines no title reaches and to every plant of
// the report; a second title with another substance leaves them the first, which a title still carries;
// deleting the first title gives them the one substance left.
void TstTelaTitulos::substanciaPrincipal()
{
    const RelatorioTeste relatorio(R1);
    relatorio.linha(QStringLiteral("tb_Mina_Minerador"), {{QStringLiteral("IdMina"), 7}});
    relatorio.linha(QStringLiteral("tb_Proprietario_Usina"),
                    {{QStringLiteral("ProprietarioCPF_CNPJ"), unidades::kDono1}});
    relatorio.linha(QStringLiteral("tb_Usina"),
                    {{QStringLiteral("IdUsina"), 2}, {QStringLiteral("ProprietarioCPF_CNPJ"), unidades::kDono1}});
    const auto principais = [] {
        return Linhas(QStringLiteral("SELECT IdSubstancia FROM tb_Mina_Minerador UNION ALL SELECT IdSubstancia FROM "
                                     "tb_Usina"));
    };
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    Digitado d;
    d.processo = QStringLiteral("1234562001");
    d.diploma = QStringLiteral("Portaria");
    d.substancias = {QStringLiteral("FERRO")};
    digitaTitulo(t, d);
    mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(principais(), (QStringList{"6", "6"}));

    t.botao(1);
    d.processo = QStringLiteral("2000012002");
    d.substancias = {QStringLiteral("OURO")};
    digitaTitulo(t, d);
    mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(principais(), (QStringList{"6", "6"}));

    t.clicaLinha(QStringLiteral("TDBGrid1"), 0);
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("123.456/2001"));
    mensagens().limpa();
    mensagens().responde({vbYes});
    t.botao(5);
    QCOMPARE(Textos(mensagens()), (QStringList{confirmacao(kConfirmaExclusao, QStringLiteral("123.456/2001"),
                                                           QStringLiteral("Portaria de Lavra - PL"),
                                                           QStringLiteral("FERRO (t)"), QStringLiteral("MG-Itabira")),
                                               QStringLiteral("Registro excluído.")}));
    QCOMPARE(principais(), (QStringList{"1", "1"}));
}

// A mining group typed through its dialog: the kind's question opens it, members are added, OK wants two,
// the save stores them with the title; a stored member taken out goes at once; dropping the group marks
// its rows and leaves the screen with no legal title.
void TstTelaTitulos::grupamento()
{
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.digita(kNumero, QStringLiteral("5000012001"));
    mensagens().responde({vbYes});
    t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("Grupamento"));
    QCOMPARE(Textos(mensagens()), QStringList{kPerguntaGrupamento});
    QVERIFY(t.campo(QStringLiteral("cmdGrupamento"))->isVisible());
    auto* dialogo = tela->findChild<frmGrupamentoMineiro*>();
    QVERIFY(dialogo && dialogo->isVisible());
    QCOMPARE(dialogo->windowTitle(), QStringLiteral("Cadastramento de Grupamento Mineiro"));
    QCOMPARE(dialogo->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("500.001/2001"));
    VERIFICA_LAYOUT(dialogo);

    // The user works in the dialog's own window.
    const auto adiciona = [dialogo](const QString& digitos) {
        dialogo->activateWindow();
        QVERIFY(QTest::qWaitFor([dialogo] { return QApplication::activeWindow() == dialogo; }));
        auto* campo = dialogo->findChild<CampoMascara*>(QStringLiteral("MskVELM"));
        QTest::mouseClick(campo, Qt::LeftButton);
        campo->selectAll();
        Teclado::teclas(campo, digitos);
        clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdIncluirSubstancia")));
    };
    mensagens().limpa();
    mensagens().responde({vbYes});
    adiciona(QStringLiteral("6000012001"));
    QCOMPARE(Textos(mensagens()), QStringList{"Confirma a inclusão do Processo VELM 600.001/2001?"});
    // OK wants two members.
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdOK")));
    QCOMPARE(mensagens().ultima().text, QStringLiteral("O Agrupador requer no mínimo 02 agrupados."));
    QVERIFY(dialogo->isVisible());
    // An incomplete number is refused when the field is left, and not taken.
    mensagens().limpa();
    adiciona(QStringLiteral("60000"));

    QCOMPARE(Textos(mensagens()), QStringList{"VELM inválido."});
    QCOMPARE(mensagens().ultima().icon(), 0);
    mensagens().limpa();
    mensagens().responde({vbYes});
    adiciona(QStringLiteral("6000022001"));
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), (QStringList{"600.001/2001", "600.002/2001"}));
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdOK")));
    QVERIFY(!dialogo->isVisible());
    // Nothing is stored before the title's save.
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Grupamento_Mineiro")), QStringList{"0"});

    Digitado d;
    d.numero = QStringLiteral("gm-9");
    digitaArea(t, d.area);
    t.digita(QStringLiteral("txtCaracLegalNumero"), d.numero);
    t.digita(QStringLiteral("mskCaracLegalDOU"), QStringLiteral("10102004"));
    t.escolhe(QStringLiteral("UCcmbSubstancia"), QStringLiteral("OURO"));
    clica(t.campo(QStringLiteral("cmdDown")));
    t.escolhe(QStringLiteral("UCcmbUF"), QStringLiteral("MG"));
    t.escolhe(QStringLiteral("UCcmbMunicipio"), QStringLiteral("Itabira"));
    clica(t.campo(QStringLiteral("cmdDownMuni")));
    mensagens().limpa();
    mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(Textos(mensagens()), (QStringList{confirmacao(kConfirmaInclusao, QStringLiteral("500.001/2001"),
                                                           QStringLiteral("Grupamento Mineiro - GM"),
                                                           QStringLiteral("OURO (t)"), QStringLiteral("MG-Itabira")),
                                               QStringLiteral("Registro incluído.")}));
    QCOMPARE(titulo(QStringLiteral("500.001/2001")), QStringLiteral("1|GM-9|2004-10-10|NULL|10.5"));
    const QString membros = QStringLiteral("SELECT VELM, AnoVELM, NumeroGrupamento, AnoGrupamento, Inclusao, Exclusao "
                                           "FROM tb_Grupamento_Mineiro WHERE VELMGrupador = '500001' ORDER BY VELM");
    QCOMPARE(Linhas(membros), (QStringList{"600001|2001|GM-9|2004|1|0", "600002|2001|GM-9|2004|1|0"}));

    // A member the installation brought is marked out; one the user added goes.
    Sql(QStringLiteral("INSERT INTO tb_Grupamento_Mineiro (VELMGrupador, AnoVELMGrupador, VELM, AnoVELM, Inclusao, "
                       "Exclusao) VALUES ('500001', '2001', '600003', '2001', 0, 0)"));
    clica(t.campo(QStringLiteral("cmdGrupamento")));
    dialogo = tela->findChild<frmGrupamentoMineiro*>();
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), (QStringList{"600.001/2001", "600.002/2001", "600.003/2001"}));
    mensagens().limpa();
    mensagens().responde({vbYes, vbYes});
    selecionaItem(dialogo->lstVELMAgrupado(), 0);
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdExcluirSubstancia")));
    selecionaItem(dialogo->lstVELMAgrupado(), 1);
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdExcluirSubstancia")));
    QCOMPARE(Textos(mensagens()), (QStringList{"Confirma a exclusão do Processo VELM 600.001/2001?",
                                               "Confirma a exclusão do Processo VELM 600.003/2001?"}));
    QCOMPARE(Linhas(membros), (QStringList{"600002|2001|GM-9|2004|1|0", "600003|2001|NULL|NULL|0|1"}));
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), QStringList{"600.002/2001"});

    // The whole group, asked with No as the default answer.
    mensagens().limpa();
    mensagens().responde({vbYes});
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdExcluirGM")));
    QCOMPARE(Textos(mensagens()),
             (QStringList{"Confirma a exclusão do GM: 500.001/2001?", "Exclusão efetuada com sucesso."}));
    QCOMPARE(mensagens().mostradas().first().style & kDefaultButtonMask, int(vbDefaultButton2));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Grupamento_Mineiro WHERE Exclusao = 0")), QStringList{"0"});
    QCOMPARE(dialogo->lstVELMAgrupado()->count(), 0);
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->ListIndex(), -1);
    QVERIFY(dialogo->isVisible());
}

// A number that is a member of a group is typed as its leader, with the warning; saving a mining group
// with fewer than two members listed is refused.
// A number that names no title is not taken into the group: the add button says why, as leaving the field does, each
// time it is pressed, and the field gets the focus back to be mended.
void TstTelaTitulos::grupamentoRecusaNumero_data()
{
    QTest::addColumn<QString>("digitos");
    // "clique": a click on the button from the field; "teclado": Tab to the button and Space; "volta": Tab to the
    // button, Shift+Tab back to the field, then a click on the button, a second attempt.
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QStringList>("mensagens");
    QTest::newRow("em parte") << "60000"
                              << "clique" << QStringList{"VELM inválido."};
    QTest::newRow("de 1899") << "6000011899"
                             << "clique" << QStringList{"Data inválida."};
    QTest::newRow("depois do ano-base") << "6000012009"
                                        << "clique" << QStringList{"Data inválida."};
    QTest::newRow("pelo teclado") << "6000012009"
                                  << "teclado" << QStringList{"Data inválida."};
    QTest::newRow("em parte, pelo teclado") << "60000"
                                            << "teclado" << QStringList{"VELM inválido."};
    QTest::newRow("de volta ao campo") << "6000012009"
                                       << "volta" << QStringList{"Data inválida.", "Data inválida."};
}

void TstTelaTitulos::grupamentoRecusaNumero()
{
    QFETCH(QString, digitos);
    QFETCH(QString, modo);
    QFETCH(QStringList, mensagens);
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.digita(kNumero, QStringLiteral("5000012001"));
    this->mensagens().responde({vbYes});
    t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("Grupamento"));
    auto* dialogo = tela->findChild<frmGrupamentoMineiro*>();
    QVERIFY(dialogo && dialogo->isVisible());
    dialogo->activateWindow();
    QVERIFY(QTest::qWaitFor([dialogo] { return QApplication::activeWindow() == dialogo; }));
    auto* campo = dialogo->findChild<CampoMascara*>(QStringLiteral("MskVELM"));
    auto* incluir = dialogo->findChild<QPushButton*>(QStringLiteral("cmdIncluirSubstancia"));
    QTest::mouseClick(campo, Qt::LeftButton);
    Teclado::teclas(campo, digitos);
    this->mensagens().limpa();
    if (modo != QLatin1String("clique")) {
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(Foco(), QStringLiteral("cmdIncluirSubstancia"));
    }
    if (modo == QLatin1String("teclado")) {
        QTest::keyClick(incluir, Qt::Key_Space);
    } else {
        if (modo == QLatin1String("volta")) {
            QTest::keyClick(incluir, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Foco(), QStringLiteral("MskVELM"));
        }
        clica(incluir);
    }
    QCOMPARE(Textos(this->mensagens()), mensagens);
    QCOMPARE(this->mensagens().ultima().icon(), 0);
    QCOMPARE(Foco(), QStringLiteral("MskVELM"));
    QCOMPARE(campo->textoSemLiterais().trimmed(), digitos);
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), QStringList());
}

// A group whose leader or member is a title of another stored report keeps the rows that report uses: the dialog
// tells that the member or the group stays, and why, where it told of a removal that changed no row; the list shows
// what the group still holds.
void TstTelaTitulos::grupamentoDeOutroRelatorio_data()
{
    QTest::addColumn<QString>("doOutro");
    QTest::addColumn<QStringList>("aposExclusaoGM");
    QTest::addColumn<QString>("mensagemGM");
    QTest::addColumn<QStringList>("linhas");
    QTest::newRow("líder") << "500.001/2001" << QStringList{"600.001/2001", "600.002/2001"}
                           << "O GM 500.001/2001 não foi excluído: outro relatório gravado também usa este grupamento."
                           << QStringList{"600001|0", "600002|0"};
    QTest::newRow("membro") << "600.001/2001" << QStringList{"600.001/2001"}
                            << "O GM 500.001/2001 foi excluído, exceto o Processo VELM 600.001/2001: outro relatório "
                               "gravado também o usa."
                            << QStringList{"600001|0", "600002|1"};
}

void TstTelaTitulos::grupamentoDeOutroRelatorio()
{
    QFETCH(QString, doOutro);
    QFETCH(QStringList, aposExclusaoGM);
    QFETCH(QString, mensagemGM);
    QFETCH(QStringList, linhas);
    inclui(Dados(QStringLiteral("500.001/2001"), direitos::kDiplomaGrupamentoMineiro, {1}),
           {QStringLiteral("600.001/2001"), QStringLiteral("600.002/2001")});
    Declarante(R2);
    QSqlError erro;
    QVERIFY2(direitos::AdicionarRegistroTabelas(R2, Dados(doOutro, 2, {1}), {}, false, &erro), qPrintable(erro.text()));
    const QString membros = QStringLiteral("SELECT VELM, Exclusao FROM tb_Grupamento_Mineiro WHERE VELMGrupador = "
                                           "'500001' ORDER BY VELM");
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.clicaLinha(QStringLiteral("TDBGrid1"), 0);
    clica(t.campo(QStringLiteral("cmdGrupamento")));
    auto* dialogo = tela->findChild<frmGrupamentoMineiro*>();
    QVERIFY(dialogo && dialogo->isVisible());
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), (QStringList{"600.001/2001", "600.002/2001"}));

    // The member the other report uses stays, listed.
    mensagens().limpa();
    mensagens().responde({vbYes});
    selecionaItem(dialogo->lstVELMAgrupado(), 0);
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdExcluirSubstancia")));
    QCOMPARE(Textos(mensagens()), (QStringList{"Confirma a exclusão do Processo VELM 600.001/2001?",
                                               "O Processo VELM 600.001/2001 continua no GM: outro relatório "
                                               "gravado também usa este grupamento."}));
    QCOMPARE(mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(mensagens().ultima().title, QStringLiteral("Cadastramento de Grupamento Mineiro"));
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), (QStringList{"600.001/2001", "600.002/2001"}));
    QCOMPARE(Linhas(membros), (QStringList{"600001|0", "600002|0"}));

    // The group: what the other report uses stays, and the screen keeps the legal title of a group that stands.
    mensagens().limpa();
    mensagens().responde({vbYes});
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdExcluirGM")));
    QCOMPARE(Textos(mensagens()), (QStringList{"Confirma a exclusão do GM: 500.001/2001?", mensagemGM}));
    QCOMPARE(mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), aposExclusaoGM);
    QCOMPARE(Linhas(membros), linhas);
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->Text(),
             QStringLiteral("Grupamento Mineiro - GM"));
}

void TstTelaTitulos::membroDeGrupamento()
{
    Sql(QStringLiteral("INSERT INTO tb_Grupamento_Mineiro (VELMGrupador, AnoVELMGrupador, VELM, AnoVELM, Inclusao, "
                       "Exclusao) VALUES ('700001', '2001', '800001', '2001', 0, 0), ('700001', '2001', '800002', "
                       "'2001', 0, 0)"));
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    QString aviso;
    DialogoEsperado esperado(QStringLiteral("frmAviso2"), LeAviso(aviso));
    mensagens().responde({vbNo});
    t.digita(kNumero, QStringLiteral("8000012001"));
    digitaArea(t, QStringLiteral("5"));
    QVERIFY(esperado.visto);
    m_palco->ativa();
    QCOMPARE(aviso, QStringLiteral("Este VELM faz parte do Grupamento Mineiro Nº  700.001/2001"));
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("700.001/2001"));
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->Text(),
             QStringLiteral("Grupamento Mineiro - GM"));
    QCOMPARE(Textos(mensagens()), QStringList{kPerguntaGrupamento});

    // The dialog was not shown: its list is empty and the save is refused at the grouping button.
    Digitado d;
    t.digita(QStringLiteral("txtCaracLegalNumero"), d.numero);
    t.escolhe(QStringLiteral("UCcmbSubstancia"), QStringLiteral("OURO"));
    clica(t.campo(QStringLiteral("cmdDown")));
    mensagens().limpa();
    t.botao(3);
    QCOMPARE(Textos(mensagens()),
             QStringList{"Deve haver, no mínimo, 02 processos agrupados para este Grupamento Mineiro."});
    QCOMPARE(Foco(), QStringLiteral("cmdGrupamento"));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_VELM_Minerador")), QStringList{"0"});
    // Opened, it lists the group's stored members; then only the missing municipality stops the save.
    clica(t.campo(QStringLiteral("cmdGrupamento")));
    auto* dialogo = tela->findChild<frmGrupamentoMineiro*>();
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), (QStringList{"800.001/2001", "800.002/2001"}));
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdOK")));
    mensagens().limpa();
    t.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{"Campo obrigatório não informado."});
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbMunicipio"))->BackColor(), QColor(g.glngCorErro));
}

// A title that other chapters hang on, renumbered: every row keyed by it follows the new number, the
// grid and the fields show it, and its legal title may switch among the kinds that allow it.
void TstTelaTitulos::renumeracao()
{
    Sql(QStringLiteral("DELETE FROM tb_Minerador"));
    RelatorioTeste(R1).completo(
        {QStringLiteral("111.111.111-11"), QStringLiteral("222.222.222-22"), QStringLiteral("333.333.333-33")},
        {{QStringLiteral("IdNumRegistro"), 101}});
    Sql(QStringLiteral("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 2, Numero = 'N-1', DOU = NULL, DataValidade = "
                       "NULL, Area = 10"));
    const auto linhasDoNumero = [](const QString& velm) {
        int total = 0;
        for (const QString& tabela : tabelasComColuna(Conexao(), QStringLiteral("AnoVELM")))
            if (colunasDaTabela(Conexao(), tabela).contains(QStringLiteral("MineradorCPF_CNPJ")))
                total += contaLinhas(Conexao(), tabela, QStringLiteral("VELM = ?"), {velm});
        return total;
    };
    const int antes = linhasDoNumero(QStringLiteral("123456"));
    QVERIFY(antes > 20);

    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("123.456/2001"));
    // A kind without switches is refused and the stored one put back.
    t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("Registro de Extra"), true);
    QCOMPARE(Textos(mensagens()),
             QStringList{"Não é possível proceder à alteração. Diploma Legal incompatível com o atual."});
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->Text(),
             QStringLiteral("Portaria de Lavra - PL"));
    t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("Concess"));
    t.digita(kNumero, QStringLiteral("6543212002"));
    digitaArea(t, QStringLiteral("2"));
    QCOMPARE(tela->OperacaoForm, 2);
    mensagens().limpa();
    mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(Textos(mensagens()).size(), 2);
    QVERIFY(mensagens().mostradas().first().text.startsWith(
        kConfirmaAlteracao + QStringLiteral("\n\nNúmero/Ano:    654.321/2002\n\nDiploma legal:    Concessão")));
    QCOMPARE(mensagens().ultima().text, QStringLiteral("Registro alterado."));
    QCOMPARE(linhasDoNumero(QStringLiteral("123456")), 0);
    QCOMPARE(linhasDoNumero(QStringLiteral("654321")), antes);
    QCOMPARE(titulo(QStringLiteral("654.321/2002")).section(u'|', 0, 0), QStringLiteral("3"));
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("654.321/2002"));
    QCOMPARE(t.campo<GradeMatriz>(QStringLiteral("TDBGrid1"))->textoCelula(0, 0), QStringLiteral("654.321/2002"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

// The number of another title of the report, typed over a stored one and saved without leaving the field:
// refused, nothing changes.
void TstTelaTitulos::renumeracaoParaNumeroCadastrado()
{
    inclui(Dados(QStringLiteral("100.001/2001"), 2, {1}));
    inclui(Dados(QStringLiteral("100.002/2001"), 2, {6}));
    const Retrato antes = RetratoBanco();
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.digita(kNumero, QStringLiteral("1000022001"));
    t.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{"VELM já cadastrado."});
    QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(Foco(), kNumero);
}

// Deleting a title that has an operational characterization asks the deletion dialog: cancelled nothing
// goes; confirmed the title goes with every row keyed by it, and the chapters it called for.
void TstTelaTitulos::exclusao_data()
{
    QTest::addColumn<bool>("confirma");
    QTest::newRow("cancelled") << false;
    QTest::newRow("confirmed") << true;
}

void TstTelaTitulos::exclusao()
{
    QFETCH(bool, confirma);
    Sql(QStringLiteral("DELETE FROM tb_Minerador"));
    RelatorioTeste(R1).completo(
        {QStringLiteral("111.111.111-11"), QStringLiteral("222.222.222-22"), QStringLiteral("333.333.333-33")},
        {{QStringLiteral("IdNumRegistro"), 101}});
    Sql(QStringLiteral("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 2"));
    Sql(QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMArrendado = 1"));
    inclui(Dados(QStringLiteral("100.001/2001"), 2, {6}));
    const Retrato antes = RetratoBanco();
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.clicaLinha(QStringLiteral("TDBGrid1"), 1);
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("123.456/2001"));
    QVERIFY(m_palco->temNo(QStringLiteral("C1.1.1.3")));

    QString aviso;
    DialogoEsperado dialogo(QStringLiteral("frmMsgExclusao"), RespondeExclusao(confirma, aviso));
    mensagens().responde({vbYes});
    t.botao(5);
    QVERIFY(dialogo.visto);
    QCOMPARE(aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas ao VELM: 123.456/2001, "
                                   "nos formulários abaixo relacionados, estas serão excluídas."));
    QVERIFY(mensagens().mostradas().first().text.startsWith(kConfirmaExclusao +
                                                            QStringLiteral("\n\nNúmero/Ano:    123.456/2001")));
    if (!confirma) {
        QCOMPARE(mensagens().quantidade(), 1);
        QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
        QCOMPARE(t.campo<QLabel>(QStringLiteral("lblNregistro"))->text(), QStringLiteral("2"));
        // The screen shows the report's first title again.
        QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("100.001/2001"));
        QCOMPARE(Botoes(tela), QStringLiteral("1010"));
        QVERIFY(m_palco->temNo(QStringLiteral("C1.1.1.3")));
        return;
    }
    QCOMPARE(mensagens().ultima().text, QStringLiteral("Registro excluído."));
    int restantes = 0;
    for (const QString& tabela : tabelasComColuna(Conexao(), QStringLiteral("AnoVELM")))
        if (colunasDaTabela(Conexao(), tabela).contains(QStringLiteral("MineradorCPF_CNPJ")))
            restantes += contaLinhas(Conexao(), tabela, QStringLiteral("VELM = '123456'"));
    QCOMPARE(restantes, 0);
    QCOMPARE(t.campo<QLabel>(QStringLiteral("lblNregistro"))->text(), QStringLiteral("1"));
    QCOMPARE(t.campo<GradeMatriz>(QStringLiteral("TDBGrid1"))->quantidadeLinhas(), 1);
    QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("100.001/2001"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // No title is leased any more: the ownership node goes.
    QVERIFY(!m_palco->temNo(QStringLiteral("C1.1.1.3")));
}

// The lists of a stored title are written at once; a substance with reserve figures under the title asks the
// deletion dialog first, and its cascade takes the figures; Undo shows what is stored.
void TstTelaTitulos::listasDeTituloArmazenado()
{
    inclui(Dados(QStringLiteral("100.001/2001"), 2, {1, 6}, {1706}));
    RelatorioTeste(R1).linha(QStringLiteral("tb_Recurso_Mineral_Substancia"),
                             {{QStringLiteral("VELM"), QStringLiteral("100001")},
                              {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                              {QStringLiteral("IdSubstancia"), 6}});
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    const QString processo = QStringLiteral("100.001/2001");
    const auto substancias = [&processo] {
        return itensDoTitulo(QStringLiteral("tb_Substancia_VELM_Minerador"), QStringLiteral("IdSubstancia"), processo);
    };

    // Adding: stored at once, the screen then counts as changed; a substance listed already is not added.
    t.escolhe(QStringLiteral("UCcmbSubstancia"), QStringLiteral("PRATA"));
    clica(t.campo(QStringLiteral("cmdDown")));
    QCOMPARE(substancias(), (QStringList{"1", "6", "2"}));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    t.escolhe(QStringLiteral("UCcmbSubstancia"), QStringLiteral("OURO"));
    clica(t.campo(QStringLiteral("cmdDown")));
    QCOMPARE(substancias().size(), 3);
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbSubstancia"))->ListIndex(), -1);
    QCOMPARE(t.campo<GradeMatriz>(QStringLiteral("TDBGrid1"))->textoCelula(0, 4), QStringLiteral("OURO\nFERRO\nPRATA"));
    t.escolhe(QStringLiteral("UCcmbUF"), QStringLiteral("MG"));
    t.escolhe(QStringLiteral("UCcmbMunicipio"), QStringLiteral("Mariana"));
    clica(t.campo(QStringLiteral("cmdDownMuni")));
    QCOMPARE(itensDoTitulo(QStringLiteral("tb_Municipio_VELM_Minerador"), QStringLiteral("IdMunicipio"), processo),
             (QStringList{"1706", "1805"}));
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbUF"))->Text(), QStringLiteral("MG"));

    // Iron has reserve figures: cancelled, nothing goes; confirmed, the figures and the row go.
    auto* lista = t.campo<QListWidget>(QStringLiteral("lstSubstancia"));
    for (const bool confirma : {false, true}) {
        QString aviso;
        DialogoEsperado dialogo(QStringLiteral("frmMsgExclusao"), RespondeExclusao(confirma, aviso));
        selecionaItem(lista, 1);
        clica(t.campo(QStringLiteral("cmdUp")));
        QVERIFY(dialogo.visto);
        QCOMPARE(aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas à Substância: FERRO "
                                       "(t) do VELM: 100.001/2001, nos formulários abaixo relacionados, estas serão "
                                       "excluídas."));
        QCOMPARE(substancias().size(), confirma ? 2 : 3);
        QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Recurso_Mineral_Substancia"), QStringLiteral("1 = 1")),
                 confirma ? 0 : 1);
    }
    QCOMPARE(Itens(lista), (QStringList{"OURO (t)", "PRATA (t)"}));
    // Gold has none: it goes without a dialog.
    selecionaItem(lista, 0);
    clica(t.campo(QStringLiteral("cmdUp")));
    QCOMPARE(substancias(), QStringList{"2"});
    // Undo shows the title as stored: what was written at once stays.
    t.botao(7);
    QCOMPARE(Itens(lista), QStringList{"PRATA (t)"});
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(mensagens().mostradas().isEmpty());
}

// Taking the last substance or municipality off a stored title deletes the title after the question; No keeps
// everything.
void TstTelaTitulos::ultimoItem_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<int>("resposta");
    const QString substancia =
        QStringLiteral("É necessário pelo menos uma substância para caracterizar um VELM.\r"
                       "Se excluí-la, este VELM será automaticamente excluído. Deseja prosseguir?");
    const QString municipio =
        QStringLiteral("É necessário pelo menos um município para caracterizar um VELM.\r"
                       "Se excluí-lo, este VELM será automaticamente excluído. Deseja prosseguir?");
    // clang-format off
    QTest::newRow("substance, no")     << "lstSubstancia"  << "cmdUp"     << substancia << int(vbNo);
    QTest::newRow("substance, yes")    << "lstSubstancia"  << "cmdUp"     << substancia << int(vbYes);
    QTest::newRow("municipality, yes") << "lstUFMunicipio" << "cmdUpMuni" << municipio  << int(vbYes);
    // clang-format on
}

void TstTelaTitulos::ultimoItem()
{
    QFETCH(QString, lista);
    QFETCH(QString, botao);
    QFETCH(QString, pergunta);
    QFETCH(int, resposta);
    inclui(Dados(QStringLiteral("100.001/2001"), 2, {1}, {1706}));
    const Retrato antes = RetratoBanco();
    frmDirCaracLegal* tela = m_palco->abre(R1);
    QVERIFY(m_palco->temNo(QStringLiteral("C1.2.1")));
    Teclado t{tela};
    mensagens().responde({resposta});
    selecionaItem(t.campo<QListWidget>(lista), 0);
    clica(t.campo(botao));
    QCOMPARE(mensagens().mostradas().first().text, pergunta);
    QCOMPARE(mensagens().mostradas().first().style, int(vbQuestion + vbYesNo));
    if (resposta == vbNo) {
        QCOMPARE(mensagens().quantidade(), 1);
        QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
        QCOMPARE(t.campo<QListWidget>(lista)->count(), 1);
        return;
    }
    QCOMPARE(Textos(mensagens()), (QStringList{pergunta, "Registro excluído."}));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_VELM_Minerador")), QStringList{"0"});
    QCOMPARE(Linhas(QStringLiteral("SELECT (SELECT COUNT(*) FROM tb_Substancia_VELM_Minerador) + (SELECT COUNT(*) "
                                   "FROM tb_Municipio_VELM_Minerador)")),
             QStringList{"0"});
    QCOMPARE(m_palco->filhos(QStringLiteral("C1.0")), (QStringList{"C1.0.1", "C1.1.1", "C1.9.1"}));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
}

// Leaving the number and the dates: each refusal's message, icon, colour and the focus kept in the field.
void TstTelaTitulos::numeroEDatas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("corDeErro");
    // clang-format off
    QTest::newRow("number, nine digits")    << kNumero              << "123456200"  << "VELM inválido."     << false;
    QTest::newRow("number, year 1899")      << kNumero              << "1234561899" << "Ano VELM inválido." << false;
    QTest::newRow("number, after base")     << kNumero              << "1234562009" << "Ano VELM inválido." << false;
    QTest::newRow("number, base year")      << kNumero              << "1234562008" << ""                   << false;
    QTest::newRow("DOU after base year")    << "mskCaracLegalDOU"   << "01012009"   << "Data inválida!"     << true;
    QTest::newRow("DOU 31 February")        << "mskCaracLegalDOU"   << "31022005"   << "Data inválida."     << false;
    QTest::newRow("DOU half typed")         << "mskCaracLegalDOU"   << "0101"       << "Data inválida!"     << true;
    QTest::newRow("validity impossible")    << "mskCaracLegalData"  << "31042010"   << "Data inválida."     << false;
    QTest::newRow("validity after base")    << "mskCaracLegalData"  << "31122020"   << ""                   << false;
    // clang-format on
}

void TstTelaTitulos::numeroEDatas()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitos);
    QFETCH(QString, mensagem);
    QFETCH(bool, corDeErro);
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("Registro de Licenciamento c"));
    t.digita(campo, digitos);
    t.digita(QStringLiteral("txtCaracLegalNumero"), QStringLiteral("x"));
    QCOMPARE(Textos(mensagens()), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    if (mensagem.isEmpty()) {
        QCOMPARE(Foco(), QStringLiteral("txtCaracLegalNumero"));
        return;
    }
    QCOMPARE(mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(mensagens().ultima().title, kLegenda);
    QCOMPARE(Foco(), campo);
    auto* caixa = t.campo<CampoMascara>(campo);
    QCOMPARE(caixa->palette().color(QPalette::Base) == QColor(g.glngCorErro), corDeErro);
    // Typing again gives the field its colour back.
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QCOMPARE(caixa->palette().color(QPalette::Base), QColor(g.glngCorFundo));
}

// A stored number typed while a new title is being typed offers the stored title: Yes shows it (its legal
// title locked), No empties the screen; a Save under way stops either way and stores nothing.
void TstTelaTitulos::recuperacao_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("salvando");
    QTest::newRow("yes, leaving the field") << int(vbYes) << false;
    QTest::newRow("no, leaving the field") << int(vbNo) << false;
    QTest::newRow("yes, saving") << int(vbYes) << true;
    QTest::newRow("no, saving") << int(vbNo) << true;
}

void TstTelaTitulos::recuperacao()
{
    QFETCH(int, resposta);
    QFETCH(bool, salvando);
    direitos::DadosTitulo d = Dados(QStringLiteral("100.001/2001"), 2, {1}, {1706});
    d.dou = QStringLiteral("02/03/2004");
    inclui(d);
    const Retrato antes = RetratoBanco();
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.botao(1);
    mensagens().responde({resposta});
    t.digita(kNumero, QStringLiteral("1000012001"));
    if (salvando)
        t.botao(3);
    else
        clica(t.campo(QStringLiteral("txtCaracLegalNumero")));
    QCOMPARE(mensagens().mostradas().first().text, kRecuperarTitulo);
    QCOMPARE(mensagens().quantidade(), 1);
    QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
    if (resposta == vbYes) {
        QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskCaracLegalDOU"))->texto(), QStringLiteral("02/03/2004"));
        QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->Text(),
                 QStringLiteral("Portaria de Lavra - PL"));
        QVERIFY(!t.campo<UCComboBox>(QStringLiteral("UCcmbDiplomaLegal"))->isEnabled());
        QCOMPARE(Itens(t.campo<QListWidget>(QStringLiteral("lstSubstancia"))), QStringList{"OURO (t)"});
        QCOMPARE(tela->OperacaoForm, 0);
        QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    } else {
        QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("___.___/____"));
        QCOMPARE(tela->OperacaoForm, 1);
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    }
}

// The check before storing, as the screen shows it: the message, the field marked, the focus, an emptied date.
void TstTelaTitulos::critica_data()
{
    QTest::addColumn<QString>("quebra");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("marcado");
    QTest::addColumn<QString>("foco");
    const QString agua = QStringLiteral(" As substâncias ÁGUA MINERAL e ÁGUA POTÁVEL DE MESA não admitem os diplomas "
                                        "legais: \r - Registro de Licenciamento s/ PAE - LICE, \r - Registro de "
                                        "Licenciamento c/ PAE - LPAE, \r - Portaria de Permissão de Lavra Garimpeira - "
                                        "PLG, \r - Registro de Extração - REXT.");
    // clang-format off
    QTest::newRow("no number")        << "processo" << "Campo obrigatório não informado."  << "mskCaracLegalVELM"   << "mskCaracLegalVELM";
    QTest::newRow("number incomplete") << "incompleto" << "VELM inválido."                 << ""                    << "mskCaracLegalVELM";
    QTest::newRow("area zero")        << "area"     << "A Área não pode ter valor igual a 0." << ""                 << "txtCaracLegalArea";
    QTest::newRow("no title number")  << "numero"   << "Campo obrigatório não informado."  << "txtCaracLegalNumero" << "txtCaracLegalNumero";
    QTest::newRow("DOU before year")  << "dou"      << "O ano informado deve ser igual ou maior que o ano do processo VELM." << "mskCaracLegalDOU" << "";
    QTest::newRow("no municipality")  << "municipio" << "Campo obrigatório não informado." << "UCcmbUF"           << "";
    QTest::newRow("water, LPAE")      << "agua"     << agua                               << "lstSubstancia"       << "";
    // clang-format on
}

void TstTelaTitulos::critica()
{
    QFETCH(QString, quebra);
    QFETCH(QString, mensagem);
    QFETCH(QString, marcado);
    QFETCH(QString, foco);
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    Digitado d;
    d.processo = quebra == QLatin1String("processo")     ? QString()
                 : quebra == QLatin1String("incompleto") ? QStringLiteral("123456")
                                                         : QStringLiteral("1234562001");
    d.diploma = QStringLiteral("Portaria");
    d.area = quebra == QLatin1String("area") ? QStringLiteral("0") : d.area;
    d.numero = quebra == QLatin1String("numero") ? QString() : d.numero;
    d.dou = quebra == QLatin1String("dou") ? QStringLiteral("01012000") : QString();
    d.substancias = quebra == QLatin1String("agua") ? QStringList{"ÁGUA MINERAL", "FERRO"} : d.substancias;
    if (quebra == QLatin1String("municipio"))
        d.municipios.clear();
    digitaTitulo(t, d);
    if (quebra == QLatin1String("agua")) {
        // A kind with a validity date chosen after the substances: it offers no water, but the list keeps it.
        t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("Registro de Licenciamento c"));
        t.digita(QStringLiteral("mskCaracLegalData"), QStringLiteral("31122010"));
        QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbSubstancia"))
                     ->cmbBox()
                     ->findText(QStringLiteral("ÁGUA MINERAL"), Qt::MatchStartsWith),
                 -1);
    }
    mensagens().limpa();
    t.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{mensagem});
    QCOMPARE(mensagens().ultima().title, kLegenda);
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_VELM_Minerador")), QStringList{"0"});
    if (!marcado.isEmpty()) {
        QWidget* campo = t.campo(marcado);
        const QColor cor = qobject_cast<UCComboBox*>(campo) ? qobject_cast<UCComboBox*>(campo)->BackColor()
                                                            : campo->palette().color(QPalette::Base);
        QCOMPARE(cor, QColor(g.glngCorErro));
    }
    if (!foco.isEmpty())
        QCOMPARE(Foco(), foco);
    if (quebra == QLatin1String("dou"))
        QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskCaracLegalDOU"))->texto(), QStringLiteral("__/__/____"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// Leaving with unsaved changes: Cancel stays; No leaves storing nothing; Yes stores and leaves, or, when the
// save is refused, stays on the screen with what was typed.
void TstTelaTitulos::saida_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<int>("titulos");
    // clang-format off
    QTest::newRow("cancel")         << "completo" << QList<int>{vbCancel}      << false << QStringList{"Salvar alterações?"} << 1;
    QTest::newRow("no")             << "completo" << QList<int>{vbNo}          << true  << QStringList{"Salvar alterações?"} << 1;
    QTest::newRow("yes")            << "completo" << QList<int>{vbYes, vbYes}  << true
                                    << QStringList{"Salvar alterações?", "<confirmação>", "Registro incluído."} << 2;
    QTest::newRow("yes, check fails") << "sem area" << QList<int>{vbYes}       << false
                                    << QStringList{"Salvar alterações?", "Campo obrigatório não informado."} << 1;
    QTest::newRow("yes, number stored") << "cadastrado" << QList<int>{vbYes, vbNo} << false
                                    << QStringList{"Salvar alterações?", kRecuperarTitulo} << 1;
    QTest::newRow("yes, not confirmed") << "completo" << QList<int>{vbYes, vbNo} << false
                                    << QStringList{"Salvar alterações?", "<confirmação>"} << 1;
    // clang-format on
}

void TstTelaTitulos::saida()
{
    QFETCH(QString, caso);
    QFETCH(QList<int>, respostas);
    QFETCH(bool, fecha);
    QFETCH(QStringList, textos);
    QFETCH(int, titulos);
    inclui(Dados(QStringLiteral("100.001/2001"), 2, {1}, {1706}));
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.botao(1);
    Digitado d;
    d.diploma = QStringLiteral("Portaria");
    d.processo = QStringLiteral("2000012001");
    if (caso == QLatin1String("sem area"))
        d.area.clear();
    digitaTitulo(t, d);
    if (caso == QLatin1String("cadastrado")) {
        // Typed over without leaving the field.
        t.campo<CampoMascara>(kNumero)->setFocus();
        auto* campo = t.campo<CampoMascara>(kNumero);
        campo->selectAll();
        Teclado::teclas(campo, QStringLiteral("1000012001"));
    }
    mensagens().limpa();
    for (int r : respostas)
        mensagens().responde({r});
    QCOMPARE(m_palco->fechaTela(), fecha);
    QStringList vistos = Textos(mensagens());
    for (QString& texto : vistos)
        if (texto.startsWith(kConfirmaInclusao))
            texto = QStringLiteral("<confirmação>");
    QCOMPARE(vistos, textos);
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_VELM_Minerador")), QStringList{QString::number(titulos)});
    if (fecha) {
        QVERIFY(!m_palco->tela());
        return;
    }
    QCOMPARE(m_palco->tela(), tela);
    if (caso == QLatin1String("completo"))
        QCOMPARE(t.campo<CampoMascara>(kNumero)->texto(), QStringLiteral("200.001/2001"));
}

// Saved on leaving, a number typed as a group member (the field not left) is warned of with the leader's
// digits; the save then stores it as typed.
void TstTelaTitulos::avisoDeMembroAoSair()
{
    Sql(QStringLiteral("INSERT INTO tb_Grupamento_Mineiro (VELMGrupador, AnoVELMGrupador, VELM, AnoVELM, Inclusao, "
                       "Exclusao) VALUES ('700001', '2001', '800001', '2001', 0, 0)"));
    Teclado t{m_palco->abre(R1)};
    Digitado d;
    d.processo = QStringLiteral("9000012001");
    d.diploma = QStringLiteral("Portaria");
    digitaTitulo(t, d);
    auto* campo = t.campo<CampoMascara>(kNumero);
    campo->setFocus();
    campo->selectAll();
    Teclado::teclas(campo, QStringLiteral("8000012001"));
    QString aviso;
    DialogoEsperado esperado(QStringLiteral("frmAviso2"), LeAviso(aviso));
    mensagens().responde({vbYes, vbYes});
    QVERIFY(m_palco->fechaTela());
    QVERIFY(esperado.visto);
    QCOMPARE(aviso, QStringLiteral("VELM faz parte do Grupamento Mineiro Nº '700001/2001'"));
    QCOMPARE(mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(titulo(QStringLiteral("800.001/2001")).section(u'|', 0, 0), QStringLiteral("2"));
}

// What the fields take as typed or pasted: the title's number in upper case, ten characters, no blank, comma or
// colon; the area one decimal comma and no blank. Enter on an arrow button or in a list moves on and adds
// nothing; a new state empties the municipality offered.
void TstTelaTitulos::digitacao()
{
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.digita(QStringLiteral("txtCaracLegalNumero"), QStringLiteral("ab 1,2:c-d/e.f"));
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtCaracLegalNumero"))->text(), QStringLiteral("AB12C-D/E."));
    // Pasted, a text with one of those characters is refused whole, and the user told that it is no number (it is a
    // code); one without them goes in, in upper case.
    auto* numero = t.campo<QLineEdit>(QStringLiteral("txtCaracLegalNumero"));
    numero->clear();
    QApplication::clipboard()->setText(QStringLiteral("n 7;8"));
    QTest::keyClick(numero, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(numero->text(), QString());
    QCOMPARE(mensagens().quantidade(), 1);
    QCOMPARE(mensagens().ultima().text, QStringLiteral("O texto colado não é um código válido para este campo."));
    mensagens().limpa();
    QApplication::clipboard()->setText(QStringLiteral("n78"));
    QTest::keyClick(numero, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(numero->text(), QStringLiteral("N78"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    digitaArea(t, QStringLiteral("12,3 ,4"));
    QVERIFY(!t.campo<ValorMonetario>(QStringLiteral("txtCaracLegalArea"))->Text().contains(QLatin1Char(' ')));
    QCOMPARE(t.campo<ValorMonetario>(QStringLiteral("txtCaracLegalArea"))->Text().count(QLatin1Char(',')), 1);

    t.escolhe(QStringLiteral("UCcmbSubstancia"), QStringLiteral("OURO"));
    auto* baixa = t.campo<QPushButton>(QStringLiteral("cmdDown"));
    baixa->setFocus();
    QTest::keyClick(baixa, Qt::Key_Return);
    QCOMPARE(Foco(), QStringLiteral("cmdUp"));
    QCOMPARE(t.campo<QListWidget>(QStringLiteral("lstSubstancia"))->count(), 0);
    auto* lista = t.campo<QListWidget>(QStringLiteral("lstSubstancia"));
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(Foco(), QStringLiteral("lstUFMunicipio"));

    t.escolhe(QStringLiteral("UCcmbUF"), QStringLiteral("MG"));
    t.escolhe(QStringLiteral("UCcmbMunicipio"), QStringLiteral("Itabira"));
    t.escolhe(QStringLiteral("UCcmbUF"), QStringLiteral("SP"));
    auto* municipio = t.campo<UCComboBox>(QStringLiteral("UCcmbMunicipio"));
    QCOMPARE(municipio->ListIndex(), -1);
    QVERIFY(municipio->cmbBox()->findText(QStringLiteral("Campinas")) >= 0);
    QCOMPARE(municipio->cmbBox()->findText(QStringLiteral("Itabira")), -1);
    QVERIFY(mensagens().mostradas().isEmpty());
}

// The screen in its states and the mining-group dialog pass the layout check.
void TstTelaTitulos::layout()
{
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    VERIFICA_LAYOUT(tela->parentWidget());
    t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("Registro de Licenciamento c"));
    QVERIFY(t.campo(QStringLiteral("mskCaracLegalData"))->isVisible());
    VERIFICA_LAYOUT(tela->parentWidget());
    mensagens().responde({vbNo});
    t.escolhe(QStringLiteral("UCcmbDiplomaLegal"), QStringLiteral("Grupamento"));
    QVERIFY(t.campo(QStringLiteral("cmdGrupamento"))->isVisible());
    VERIFICA_LAYOUT(tela->parentWidget());
    clica(t.campo(QStringLiteral("cmdGrupamento")));
    VERIFICA_LAYOUT(tela->findChild<frmGrupamentoMineiro*>());
}

// Enter presses the dialog's button that has the focus, as Space does, and none from the number field: reached by
// Tab alone, each button does what its click does.
void TstTelaTitulos::grupamentoEnterNoBotao_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QStringList>("mensagens"); // each answered No
    QTest::addColumn<bool>("aberto");
    QTest::addColumn<QStringList>("itens");
    const QStringList membros{QStringLiteral("600.001/2001"), QStringLiteral("600.002/2001")};
    QTest::newRow("número") << "MskVELM" << QStringList{} << true << membros;
    QTest::newRow("retirada") << "cmdExcluirSubstancia"
                              << QStringList{"Confirma a exclusão do Processo VELM 600.001/2001?"} << true << membros;
    QTest::newRow("exclusão do GM") << "cmdExcluirGM" << QStringList{"Confirma a exclusão do GM: 500.001/2001?"} << true
                                    << membros;
    QTest::newRow("OK") << "cmdOK" << QStringList{} << false << membros;
    QTest::newRow("Cancelar") << "cmdCancelar" << QStringList{} << false << QStringList{};
}

void TstTelaTitulos::grupamentoEnterNoBotao()
{
    QFETCH(QString, controle);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, aberto);
    QFETCH(QStringList, itens);
    frmGrupamentoMineiro* dialogo = abreGrupamento();
    QVERIFY(dialogo != nullptr);
    // Tab to the list, its first member chosen as the keyboard chooses it, then Tab or Shift+Tab to the control.
    const QStringList ordem{"MskVELM",         "cmdIncluirSubstancia", "cmdExcluirSubstancia",
                            "lstVELMAgrupado", "cmdExcluirGM",         "cmdOK",
                            "cmdCancelar"};
    const qsizetype lista = ordem.indexOf(QStringLiteral("lstVELMAgrupado"));
    for (qsizetype i = 0; i < lista; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(Foco(), QStringLiteral("lstVELMAgrupado"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    for (qsizetype i = ordem.indexOf(controle); i < lista; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    for (qsizetype i = lista; i < ordem.indexOf(controle); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(Foco(), controle);
    this->mensagens().limpa();
    this->mensagens().responde({vbNo});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Textos(this->mensagens()), mensagens);
    QCOMPARE(dialogo->isVisible(), aberto);
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), itens);
}

void TstTelaTitulos::grupamentoDescartaSemCriticar_data()
{
    QTest::addColumn<QString>("saida");
    QTest::newRow("Cancelar") << QStringLiteral("Cancelar");
    QTest::newRow("title bar") << QStringLiteral("title bar");
    QTest::newRow("Esc") << QStringLiteral("Esc");
}

// The group's Cancel throws the number typed away without judging it, as its title bar and Esc do.
void TstTelaTitulos::grupamentoDescartaSemCriticar()
{
    QFETCH(QString, saida);
    const QPointer<frmGrupamentoMineiro> dialogo = abreGrupamento();
    QVERIFY(dialogo != nullptr);
    auto* numero = dialogo->findChild<CampoMascara*>(QStringLiteral("MskVELM"));
    QTest::keyClicks(numero, QStringLiteral("6"));
    mensagens().limpa();
    if (saida == u"Cancelar") {
        // As the window system gives the click, the button given the focus by its policy.
        auto* botao = dialogo->findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
        QWindow* janela = dialogo->windowHandle();
        QTest::mouseClick(janela, Qt::LeftButton, {},
                          janela->mapFromGlobal(botao->mapToGlobal(botao->rect().center())));
    } else if (saida == u"title bar") {
        QCloseEvent fecho;
        QCoreApplication::sendEvent(dialogo->windowHandle(), &fecho);
    } else {
        QTest::keyClick(numero, Qt::Key_Escape);
    }
    QVERIFY(QTest::qWaitFor([&dialogo] { return dialogo.isNull() || !dialogo->isVisible(); }, 2000));
    QCOMPARE(Textos(mensagens()), QStringList{});
}

void TstTelaTitulos::grupamentoGuardaInclusao_data()
{
    QTest::addColumn<QString>("saida");
    QTest::newRow("OK") << QStringLiteral("OK");
    QTest::newRow("Cancelar") << QStringLiteral("Cancelar");
    QTest::newRow("title bar") << QStringLiteral("title bar");
    QTest::newRow("Esc") << QStringLiteral("Esc");
}

// A member added stays pending for the title's save however the dialog is left, its title bar as its Cancel: the
// dialog opened again lists it, and the title's save stores it.
void TstTelaTitulos::grupamentoGuardaInclusao()
{
    QFETCH(QString, saida);
    QPointer<frmGrupamentoMineiro> dialogo = abreGrupamento();
    QVERIFY(dialogo != nullptr);
    auto* numero = dialogo->findChild<CampoMascara*>(QStringLiteral("MskVELM"));
    Teclado::teclas(numero, QStringLiteral("6000032001"));
    mensagens().responde({vbYes});
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdIncluirSubstancia")));
    const QStringList membros{"600.001/2001", "600.002/2001", "600.003/2001"};
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), membros);
    if (saida == u"OK" || saida == u"Cancelar") {
        clica(
            dialogo->findChild<QPushButton*>(saida == u"OK" ? QStringLiteral("cmdOK") : QStringLiteral("cmdCancelar")));
    } else if (saida == u"title bar") {
        QCloseEvent fecho;
        QCoreApplication::sendEvent(dialogo->windowHandle(), &fecho);
    } else {
        QTest::keyClick(numero, Qt::Key_Escape);
    }
    QVERIFY(QTest::qWaitFor([&dialogo] { return dialogo.isNull() || !dialogo->isVisible(); }, 2000));
    // What the window's close leaves for the event loop is done before the user's next click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmDirCaracLegal* tela = m_palco->tela();
    Teclado t{tela};
    clica(t.campo(QStringLiteral("cmdGrupamento")));
    dialogo = tela->findChild<frmGrupamentoMineiro*>();
    QVERIFY(dialogo && dialogo->isVisible());
    QCOMPARE(Itens(dialogo->lstVELMAgrupado()), membros);
    clica(dialogo->findChild<QPushButton*>(QStringLiteral("cmdOK")));
    mensagens().limpa();
    mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(Linhas(QStringLiteral("SELECT VELM FROM tb_Grupamento_Mineiro WHERE VELMGrupador = '500001' AND Exclusao "
                                   "= 0 ORDER BY VELM")),
             (QStringList{"600001", "600002", "600003"}));
}

frmGrupamentoMineiro* TstTelaTitulos::abreGrupamento()
{
    inclui(Dados(QStringLiteral("500.001/2001"), direitos::kDiplomaGrupamentoMineiro, {1}),
           {QStringLiteral("600.001/2001"), QStringLiteral("600.002/2001")});
    frmDirCaracLegal* tela = m_palco->abre(R1);
    Teclado t{tela};
    t.clicaLinha(QStringLiteral("TDBGrid1"), 0);
    clica(t.campo(QStringLiteral("cmdGrupamento")));
    auto* dialogo = tela->findChild<frmGrupamentoMineiro*>();
    if (dialogo == nullptr || !dialogo->isVisible())
        return nullptr;
    dialogo->activateWindow();
    if (!QTest::qWaitFor([dialogo] { return QApplication::activeWindow() == dialogo; }))
        return nullptr;
    dialogo->findChild<CampoMascara*>(QStringLiteral("MskVELM"))->setFocus(Qt::TabFocusReason);
    return dialogo;
}

QTEST_MAIN(TstTelaTitulos)
#include "tst_telatitulos.moc"
