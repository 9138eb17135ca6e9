// The KVT correlation dialog as the user drives it: what it shows for each opener, adding and removing
// pairs, the keys of the percentage box and of the grid, the check before storing, storing and the calls
// back to the opener, with every message checked word for word.
#include "AjudaTela.h"
#include "BaseKVT.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"
#include "unidades/kvt/frmSubstanciaKVT.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

const QString kTitulo = QStringLiteral("Compatibilização com as substâncias do Tresmundal - KVT");
const QString kSemLinha = QStringLiteral(
    "Por favor, correlacione a substância do ZEV com a(s) substância(s) do KVT-Tresmundal. A soma dos percentuais "
    "de participação deverá ser igual a 100%.");

QString icone(int estilo)
{
    switch (estilo & platform::kIconMask) {
    case platform::vbCritical:
        return QStringLiteral("crítico: ");
    case platform::vbInformation:
        return QStringLiteral("informação: ");
    default:
        return QStringLiteral("outro: ");
    }
}

// The stored rows of the three openers' records: the reserve has Ametista's default row and a user's row
// of Berilo; the reserve correlation gives raw production Berilo's two KVT substances and Calcita's one;
// raw production and the beneficiated line have a user's row each; raw production of the reserve's mine,
// process and ore also holds rows in another municipality, and one of Diamante, which no grid holds.
void registros()
{
    SubstanciasReserva(R1, {kAmetista, kBerilo, kCalcita});
    SubstanciasBeneficiada(R1, {kBerilo, kCalcita});
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kAmetista, kKvtA, 100, false);
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kBerilo, kKvtB, 60, true);
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kBerilo, kKvtC, 40, true);
    Correlacao(R1, kTabelaReserva, ValoresReserva(), kCalcita, kKvtD, 100, true);
    Correlacao(R1, kTabelaBruta, ValoresBruta(), kBerilo, kKvtB, 60, true);
    Correlacao(R1, kTabelaBruta, ValoresBruta(kOutroMunicipio), kCalcita, kKvtD, 100, false);
    Correlacao(R1, kTabelaBruta, ValoresBruta(kOutroMunicipio), kDiamante, kKvtA, 100, true);
    Correlacao(R1, kTabelaBeneficiada, ValoresBeneficiada(), kCalcita, kKvtB, 50, true);
}

// The reserve's grid before the dialog: the Berilo split taken away, so that Berilo and Calcita are offered.
void reservaSemDivisao()
{
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia_KVT WHERE IdSubstanciaKVT IN (?, ?)"),
        {kKvtC, kKvtD});
}

} // namespace

class TstFrmSubstanciaKVT : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void listasDoAbridor_data();
    void listasDoAbridor();
    void incluirRecusaSemEscolhas();
    void teclasDoPercentual();
    void teclasSobreParteDoPercentual_data();
    void teclasSobreParteDoPercentual();
    void colagemDoPercentual_data();
    void colagemDoPercentual();
    void colagemNaGrade_data();
    void colagemNaGrade();
    void dividirCorrigirNaGradeEGravar();
    void grade();
    void excluirLinha();
    void cancelarEFechar();
    void enterNoBotaoComFoco();
    void brutaGravaSemMensagem();
    void falhaAoGravarMantemODialogo();
    void abreComoAbridor();

private:
    frmSubstanciaKVT* abre(OrigemKVT origem, const ChaveKVT& chave, const QString& ids);
    template <class T = QWidget> T* campo(const QString& nome) const
    {
        T* c = m_dialogo->findChild<T*>(nome);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    QStringList itens(const QString& lista) const;
    QStringList celulas() const;
    QStringList mensagens() const;
    void escolhe(const QString& lista, const QString& inicio) const;
    void digitaPercentual(const QString& texto) const;
    void clica(const QString& botao) const;
    void incluir(const QString& kvt, const QString& percentual) const;
    // Types into the share cell of a grid row, then Enter.
    void digitaNaGrade(int linha, const QString& texto) const;

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<frmSubstanciaKVT> m_dialogo;
    QStringList m_chamadas;
};

void TstFrmSubstanciaKVT::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseKVT();
    registros();
    m_chamadas.clear();
}

void TstFrmSubstanciaKVT::cleanup()
{
    m_dialogo.reset();
    m_programa.reset();
}

frmSubstanciaKVT* TstFrmSubstanciaKVT::abre(OrigemKVT origem, const ChaveKVT& chave, const QString& ids)
{
    g.gstrOrigemCorrelacaoKVT = TextoOrigemKVT(origem);
    AbridorKVT abridor{R1, chave, ids, [this] { m_chamadas << QStringLiteral("Habilita_Botao_KVT"); },
                       [this] { m_chamadas << QStringLiteral("SetaTooBox"); }};
    m_dialogo = std::make_unique<frmSubstanciaKVT>(abridor);
    m_dialogo->show();
    QApplication::setActiveWindow(m_dialogo.get());
    if (!QTest::qWaitForWindowActive(m_dialogo.get()))
        qWarning("the dialog is not active");
    return m_dialogo.get();
}

QStringList TstFrmSubstanciaKVT::itens(const QString& lista) const
{
    const auto* uc = campo<UCComboBox>(lista);
    QStringList textos;
    for (int i = 0; i < uc->ListCount(); ++i)
        textos << uc->list(i);
    return textos;
}

QStringList TstFrmSubstanciaKVT::celulas() const
{
    const auto* grade = campo<GradeMatriz>(QStringLiteral("tdbgSubstancia"));
    QStringList linhas;
    for (int l = 0; l < grade->quantidadeLinhas(); ++l)
        linhas << grade->textoCelula(l, 1) + QLatin1Char('|') + grade->textoCelula(l, 3) + QLatin1Char('|') +
                      grade->textoCelula(l, 4);
    return linhas;
}

QStringList TstFrmSubstanciaKVT::mensagens() const
{
    QStringList textos;
    for (const platform::MessageRequest& m : m_programa->mensagens().mostradas()) {
        if (m.title != kTitulo)
            textos << QStringLiteral("title %1: ").arg(m.title);
        textos << icone(m.style) + m.text;
    }
    m_programa->mensagens().limpa();
    return textos;
}

void TstFrmSubstanciaKVT::escolhe(const QString& lista, const QString& inicio) const
{
    EscolheNaLista(campo<UCComboBox>(lista), inicio);
}

void TstFrmSubstanciaKVT::digitaPercentual(const QString& texto) const
{
    auto* caixa = campo<QLineEdit>(QStringLiteral("txtPercentual"));
    QTest::mouseClick(caixa, Qt::LeftButton);
    QTest::keyClicks(caixa, texto);
}

void TstFrmSubstanciaKVT::clica(const QString& botao) const
{
    QTest::mouseClick(campo<QPushButton>(botao), Qt::LeftButton);
}

void TstFrmSubstanciaKVT::incluir(const QString& kvt, const QString& percentual) const
{
    escolhe(QStringLiteral("UCcmbKVT"), kvt);
    digitaPercentual(percentual);
    clica(QStringLiteral("cmdIncluir"));
}

void TstFrmSubstanciaKVT::digitaNaGrade(int linha, const QString& texto) const
{
    auto* grade = campo<GradeMatriz>(QStringLiteral("tdbgSubstancia"));
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    const QRect celula = visao->visualRect(visao->model()->index(linha, 4));
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::keyClicks(visao, texto);
    QTest::keyClick(visao, Qt::Key_Return);
}

void TstFrmSubstanciaKVT::listasDoAbridor_data()
{
    QTest::addColumn<int>("origem");
    QTest::addColumn<int>("minerio");
    QTest::addColumn<QStringList>("grade");
    QTest::addColumn<QStringList>("substancias");
    QTest::addColumn<QStringList>("kvt"); // of the first substance, which is selected

    const QStringList berilo{QStringLiteral("Berilo"), QStringLiteral("Calcita")};
    // Ametista's only KVT substance in the catalogue is in the grid already (its other relation has no KVT
    // substance), so it is not offered although listed.
    QTest::newRow("Reserva") << int(OrigemKVT::Reserva) << int(kMinerio)
                             << QStringList{QStringLiteral("Ametista|Kvt Ametista|100"),
                                            QStringLiteral("Berilo|Kvt Berilo|60")}
                             << berilo << QStringList{QStringLiteral("Kvt Calcita")};
    QTest::newRow("Bruta: the KVT substances of the reserve")
        << int(OrigemKVT::Bruta) << int(kMinerio) << QStringList{QStringLiteral("Berilo|Kvt Berilo|60")}
        << QStringList{QStringLiteral("Ametista"), QStringLiteral("Berilo"), QStringLiteral("Calcita")}
        << QStringList{QStringLiteral("Kvt Ametista")};
    QTest::newRow("Bruta: no reserve correlation for the ore")
        << int(OrigemKVT::Bruta) << int(kMinerio + 1) << QStringList() << QStringList() << QStringList();
    QTest::newRow("Beneficiada: only what the product carries")
        << int(OrigemKVT::Beneficiada) << int(kMinerio) << QStringList{QStringLiteral("Calcita|Kvt Berilo|50")}
        << berilo << QStringList{QStringLiteral("Kvt Berilo")};
}

void TstFrmSubstanciaKVT::listasDoAbridor()
{
    QFETCH(int, origem);
    QFETCH(int, minerio);
    QFETCH(QStringList, grade);
    QFETCH(QStringList, substancias);
    QFETCH(QStringList, kvt);

    const auto o = static_cast<OrigemKVT>(origem);
    if (o == OrigemKVT::Reserva)
        reservaSemDivisao();
    const ChaveKVT chave = o == OrigemKVT::Reserva ? ChaveReserva()
                           : o == OrigemKVT::Bruta ? ChaveKVT::bruta(kMina, kProcesso, minerio, kMunicipio)
                                                   : ChaveBeneficiada();
    abre(o, chave, ListaIdsKVT({kCalcita, kAmetista, kBerilo}));

    QCOMPARE(m_dialogo->windowTitle(), kTitulo);
    QCOMPARE(celulas(), grade);
    QCOMPARE(itens(QStringLiteral("UCcmbSubstancia")), substancias);
    QCOMPARE(campo<UCComboBox>(QStringLiteral("UCcmbSubstancia"))->ListIndex(), substancias.isEmpty() ? -1 : 0);
    QCOMPARE(itens(QStringLiteral("UCcmbKVT")), kvt);
    QCOMPARE(campo<UCComboBox>(QStringLiteral("UCcmbKVT"))->ListIndex(), -1);
    QVERIFY(campo<QLineEdit>(QStringLiteral("txtPercentual"))->text().isEmpty());
    QVERIFY(!campo<QPushButton>(QStringLiteral("cmdOk"))->isEnabled());
    QCOMPARE(mensagens(), QStringList());
}

void TstFrmSubstanciaKVT::incluirRecusaSemEscolhas()
{
    reservaSemDivisao();
    abre(OrigemKVT::Reserva, ChaveReserva(), ListaIdsKVT({kBerilo}));
    auto* kvt = campo<UCComboBox>(QStringLiteral("UCcmbKVT"));
    auto* caixa = campo<QLineEdit>(QStringLiteral("txtPercentual"));

    clica(QStringLiteral("cmdIncluir"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("informação: Preencha o campo Substância(s) do KVT.")});
    QVERIFY(TemFoco(kvt));

    escolhe(QStringLiteral("UCcmbKVT"), QStringLiteral("Kvt C"));
    clica(QStringLiteral("cmdIncluir"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("informação: Preencha o campo Percentual.")});
    QCOMPARE(QApplication::focusWidget(), caixa);

    digitaPercentual(QStringLiteral("00"));
    clica(QStringLiteral("cmdIncluir"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("informação: O Percentual deve ser maior que ZERO.")});
    QCOMPARE(QApplication::focusWidget(), caixa);
    QCOMPARE(celulas().size(), 2);

    // The last pair of the only listed substance goes into the grid: nothing is left to choose.
    caixa->clear();
    digitaPercentual(QStringLiteral("40"));
    clica(QStringLiteral("cmdIncluir"));
    QCOMPARE(celulas().last(), QStringLiteral("Berilo|Kvt Calcita|40"));
    QCOMPARE(itens(QStringLiteral("UCcmbSubstancia")), QStringList());
    QCOMPARE(itens(QStringLiteral("UCcmbKVT")), QStringList());
    QVERIFY(caixa->text().isEmpty());
    QVERIFY(campo<QPushButton>(QStringLiteral("cmdOk"))->isEnabled());
    clica(QStringLiteral("cmdIncluir"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("informação: Preencha o campo Substância(s) do ZEV.")});
}

void TstFrmSubstanciaKVT::teclasDoPercentual()
{
    abre(OrigemKVT::Reserva, ChaveReserva(), QString());
    auto* caixa = campo<QLineEdit>(QStringLiteral("txtPercentual"));

    digitaPercentual(QStringLiteral("150"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("crítico: A Participação Percentual não deve exceder 100%.")});
    QCOMPARE(caixa->text(), QStringLiteral("15"));
    QCOMPARE(caixa->selectedText(), QStringLiteral("15"));
    QCOMPARE(QApplication::focusWidget(), caixa);

    // The next digit replaces both; letters, the comma and Enter stay out; a fourth digit does not fit.
    QTest::keyClicks(caixa, QStringLiteral("7a,"));
    QTest::keyClick(caixa, Qt::Key_Return);
    QCOMPARE(caixa->text(), QStringLiteral("7"));
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QTest::keyClicks(caixa, QStringLiteral("1005"));
    QCOMPARE(caixa->text(), QStringLiteral("100"));
    QCOMPARE(mensagens(), QStringList());
}

// A digit typed over a part of the share takes that part's place: the box's check looks at the share the key leaves,
// and a share above 100 leaves the box as it was.
// clang-format off
void TstFrmSubstanciaKVT::teclasSobreParteDoPercentual_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("tamanho");
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<QString>("depois");
    QTest::addColumn<QStringList>("avisos");
    QTest::newRow("its last digit") << "50" << 1 << 1 << "9" << "59" << QStringList();
    QTest::newRow("its first digit") << "50" << 0 << 1 << "9" << "90" << QStringList();
    QTest::newRow("the caret inside") << "50" << 1 << 0 << "9" << "50" << QStringList{QStringLiteral("crítico: A Participação Percentual não deve exceder 100%.")};
    QTest::newRow("two of three digits") << "100" << 1 << 2 << "5" << "15" << QStringList();
}
// clang-format on

void TstFrmSubstanciaKVT::teclasSobreParteDoPercentual()
{
    QFETCH(QString, antes);
    QFETCH(int, inicio);
    QFETCH(int, tamanho);
    QFETCH(QString, tecla);
    QFETCH(QString, depois);
    QFETCH(QStringList, avisos);
    abre(OrigemKVT::Reserva, ChaveReserva(), QString());
    auto* caixa = campo<QLineEdit>(QStringLiteral("txtPercentual"));
    digitaPercentual(antes);
    caixa->setSelection(inicio, tamanho);
    QTest::keyClicks(caixa, tecla);
    QCOMPARE(mensagens(), avisos);
    QCOMPARE(caixa->text(), depois);
}

// A share pasted is the figure the text shows, typed into the box as the user types it: one the box's keys would not
// take whole (a sign, decimals, more than three digits, above 100) or a text that is no figure leaves the box as it
// was; the box's own check tells of a share above 100 as it tells of one typed.
// clang-format off
void TstFrmSubstanciaKVT::colagemDoPercentual_data()
{
    const QString acima = QStringLiteral("crítico: A Participação Percentual não deve exceder 100%.");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("depois");
    QTest::addColumn<QStringList>("avisos");
    QTest::newRow("a share") << "" << "40" << "40" << QStringList();
    QTest::newRow("blanks around") << "50" << " 75 " << "75" << QStringList();
    QTest::newRow("a hundred") << "" << "100" << "100" << QStringList();
    QTest::newRow("thousands") << "" << "4.000" << "" << QStringList{acima};
    QTest::newRow("decimals") << "50" << "40,5" << "50" << QStringList();
    QTest::newRow("a sign and a point") << "" << "-1." << "" << QStringList();
    QTest::newRow("an exponent") << "" << "1e5" << "" << QStringList();
    QTest::newRow("below zero") << "50" << "-5" << "50" << QStringList();
    QTest::newRow("a letter") << "" << "12a" << "" << QStringList();
    QTest::newRow("above 100") << "50" << "150" << "50" << QStringList{acima};
}
// clang-format on

void TstFrmSubstanciaKVT::colagemDoPercentual()
{
    QFETCH(QString, antes);
    QFETCH(QString, colado);
    QFETCH(QString, depois);
    QFETCH(QStringList, avisos);
    abre(OrigemKVT::Reserva, ChaveReserva(), QString());
    auto* caixa = campo<QLineEdit>(QStringLiteral("txtPercentual"));
    QApplication::clipboard()->setText(colado);
    // With Ctrl+V and with the context menu's Paste, which reaches the box without a key.
    for (const bool teclado : {true, false}) {
        caixa->setText(antes);
        caixa->setFocus();
        caixa->selectAll();
        if (teclado)
            QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        else
            caixa->paste();
        QVERIFY2(caixa->text() == depois, qPrintable(QString::number(teclado) + u' ' + caixa->text()));
        QCOMPARE(mensagens(), avisos);
    }
}

// A share pasted into the grid's cell is read once as the figure it shows and typed as typed: what the cell's keys
// would not take whole is refused, the cell keeping its share; a share above 100 is told once, though Ctrl goes up
// after the V.
// clang-format off
void TstFrmSubstanciaKVT::colagemNaGrade_data()
{
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("depois");
    QTest::addColumn<QStringList>("avisos");
    QTest::newRow("a share") << "40" << "40" << QStringList();
    QTest::newRow("decimals") << "33,5" << "33,5" << QStringList();
    QTest::newRow("the plain notation") << "5.0" << "5" << QStringList();
    QTest::newRow("a letter inside") << "1a00" << "60" << QStringList();
    QTest::newRow("a letter after") << "12a" << "60" << QStringList();
    QTest::newRow("a sign") << "-50" << "60" << QStringList();
    QTest::newRow("above 100") << "150" << "150" << QStringList{QStringLiteral("crítico: Participação Máxima é de 100%.")};
}
// clang-format on

void TstFrmSubstanciaKVT::colagemNaGrade()
{
    QFETCH(QString, colado);
    QFETCH(QString, depois);
    QFETCH(QStringList, avisos);
    abre(OrigemKVT::Reserva, ChaveReserva(), QString());
    auto* grade = campo<GradeMatriz>(QStringLiteral("tdbgSubstancia"));
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(1, 4)).center());
    QApplication::clipboard()->setText(colado);
    // Ctrl goes down, V goes down and up, Ctrl goes up.
    QWidget* foco = QApplication::focusWidget();
    QTest::keyPress(foco, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(foco, Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    QCOMPARE(mensagens(), avisos);
    if (grade->emEdicao())
        QCOMPARE(grade->textoEdicao(), depois);
    else
        QCOMPARE(grade->textoCelula(1, 4), depois);
}

void TstFrmSubstanciaKVT::dividirCorrigirNaGradeEGravar()
{
    reservaSemDivisao();
    const QStringList outrasAntes = TodasCorrelacoes().filter(QStringLiteral("|601|"));
    abre(OrigemKVT::Reserva, ChaveReserva(), ListaIdsKVT({kBerilo, kCalcita}));

    incluir(QStringLiteral("Kvt C"), QStringLiteral("40"));
    QCOMPARE(itens(QStringLiteral("UCcmbSubstancia")), QStringList{QStringLiteral("Calcita")});
    QCOMPARE(
        itens(QStringLiteral("UCcmbKVT")),
        (QStringList{QStringLiteral("Kvt Berilo"), QStringLiteral("Kvt Calcita"), QStringLiteral("Kvt Dolomita")}));

    // Calcita is still offered without a row.
    clica(QStringLiteral("cmdOk"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("crítico: ") + kSemLinha});
    QVERIFY(TemFoco(campo<UCComboBox>(QStringLiteral("UCcmbSubstancia"))));
    QVERIFY(m_dialogo->isVisible());

    incluir(QStringLiteral("Kvt B"), QStringLiteral("50"));
    incluir(QStringLiteral("Kvt C"), QStringLiteral("30"));
    incluir(QStringLiteral("Kvt D"), QStringLiteral("20"));
    QCOMPARE(celulas(),
             (QStringList{QStringLiteral("Ametista|Kvt Ametista|100"), QStringLiteral("Berilo|Kvt Berilo|60"),
                          QStringLiteral("Berilo|Kvt Calcita|40"), QStringLiteral("Calcita|Kvt Berilo|50"),
                          QStringLiteral("Calcita|Kvt Calcita|30"), QStringLiteral("Calcita|Kvt Dolomita|20")}));

    // A third each, as shown: 33,3 three times is refused, 33,4 in the middle passes.
    for (int linha = 3; linha <= 5; ++linha)
        digitaNaGrade(linha, QStringLiteral("33,3"));
    clica(QStringLiteral("cmdOk"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral(
                              "crítico: O total do percentual da substância Calcita deverá ser igual a 100%")});
    digitaNaGrade(4, QStringLiteral("33,4"));
    QCOMPARE(mensagens(), QStringList());
    QCOMPARE(m_chamadas, QStringList());

    clica(QStringLiteral("cmdOk"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("informação: Registro incluído.")});
    QCOMPARE(m_chamadas, (QStringList{QStringLiteral("Habilita_Botao_KVT"), QStringLiteral("SetaTooBox")}));
    QCOMPARE(m_dialogo->result(), int(QDialog::Accepted));
    QCOMPARE(Correlacoes(kTabelaReserva),
             (QStringList{QStringLiteral("40101 33001 100 0"), QStringLiteral("40102 33002 60 1"),
                          QStringLiteral("40102 33003 40 1"), QStringLiteral("40103 33002 33.3 1"),
                          QStringLiteral("40103 33003 33.4 1"), QStringLiteral("40103 33004 33.3 1")}));
    // Raw production loses the grid's substances in every municipality; Diamante's row stays.
    QCOMPARE(Correlacoes(kTabelaBruta), QStringList{QStringLiteral("50002: 40104 33001 100 1")});
    QCOMPARE(TodasCorrelacoes().filter(QStringLiteral("|601|")), outrasAntes);
}

void TstFrmSubstanciaKVT::grade()
{
    abre(OrigemKVT::Reserva, ChaveReserva(), QString());
    auto* ok = campo<QPushButton>(QStringLiteral("cmdOk"));

    // Letters stay out of the share; above 100 warns at once and again when the cell is accepted.
    digitaNaGrade(1, QStringLiteral("1x50"));
    QVERIFY(ok->isEnabled());
    QCOMPARE(celulas().at(1), QStringLiteral("Berilo|Kvt Berilo|150"));
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("crítico: Participação Máxima é de 100%."),
                                       QStringLiteral("crítico: Existe(m) valor(es) incorreto(s) na Participação.")}));
    QCOMPARE(campo<GradeMatriz>(QStringLiteral("tdbgSubstancia"))->estiloMarcador(), GradeMatriz::kMarcadorNenhum);

    // A 0 is incorrect too, but the check before storing takes it when the substance adds up to 100.
    digitaNaGrade(1, QStringLiteral("0"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("crítico: Existe(m) valor(es) incorreto(s) na Participação.")});
    digitaNaGrade(2, QStringLiteral("100"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("crítico: Existe(m) valor(es) incorreto(s) na Participação.")});
    clica(QStringLiteral("cmdOk"));
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("crítico: Existe(m) valor(es) incorreto(s) na Participação."),
                                       QStringLiteral("informação: Registro incluído.")}));
    QCOMPARE(Correlacoes(kTabelaReserva),
             (QStringList{QStringLiteral("40101 33001 100 0"), QStringLiteral("40102 33002 0 1"),
                          QStringLiteral("40102 33003 100 1"), QStringLiteral("40103 33004 100 1")}));
}

void TstFrmSubstanciaKVT::excluirLinha()
{
    reservaSemDivisao();
    abre(OrigemKVT::Reserva, ChaveReserva(), ListaIdsKVT({kBerilo}));
    auto* ok = campo<QPushButton>(QStringLiteral("cmdOk"));

    // No row chosen yet: the first, a default row.
    clica(QStringLiteral("cmdExcluir"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("informação: Estas substâncias não podem ser excluídas.")});
    QVERIFY(!ok->isEnabled());

    auto* visao = qobject_cast<QTableView*>(campo<GradeMatriz>(QStringLiteral("tdbgSubstancia"))->visao());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(1, 1)).center());
    clica(QStringLiteral("cmdExcluir"));
    QCOMPARE(celulas(), QStringList{QStringLiteral("Ametista|Kvt Ametista|100")});
    QVERIFY(ok->isEnabled());
    QCOMPARE(itens(QStringLiteral("UCcmbKVT")),
             (QStringList{QStringLiteral("Kvt Berilo"), QStringLiteral("Kvt Calcita")}));

    // The next Excluir works on the same row, which is gone.
    clica(QStringLiteral("cmdExcluir"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("informação: Estas substâncias não podem ser excluídas.")});
    QCOMPARE(celulas().size(), 1);
}

void TstFrmSubstanciaKVT::cancelarEFechar()
{
    reservaSemDivisao();
    const QStringList antes = TodasCorrelacoes();
    abre(OrigemKVT::Reserva, ChaveReserva(), ListaIdsKVT({kBerilo}));
    incluir(QStringLiteral("Kvt C"), QStringLiteral("40"));
    clica(QStringLiteral("cmdCancelar"));
    QCOMPARE(m_dialogo->result(), int(QDialog::Rejected));
    QCOMPARE(m_chamadas, QStringList{QStringLiteral("Habilita_Botao_KVT")});
    QCOMPARE(TodasCorrelacoes(), antes);

    // The window's close is the Cancel: the opener's button given back, nothing stored, nothing judged.
    m_chamadas.clear();
    abre(OrigemKVT::Reserva, ChaveReserva(), ListaIdsKVT({kBerilo}));
    incluir(QStringLiteral("Kvt C"), QStringLiteral("40"));
    m_dialogo->close();
    QCOMPARE(m_dialogo->result(), int(QDialog::Rejected));
    QCOMPARE(m_chamadas, QStringList{QStringLiteral("Habilita_Botao_KVT")});
    QCOMPARE(TodasCorrelacoes(), antes);
    QCOMPARE(mensagens(), QStringList());
}

// Enter presses the button that has the focus, as Space and a click do: the keyboard alone adds a line and cancels.
void TstFrmSubstanciaKVT::enterNoBotaoComFoco()
{
    reservaSemDivisao();
    const QStringList antes = TodasCorrelacoes();
    abre(OrigemKVT::Reserva, ChaveReserva(), ListaIdsKVT({kBerilo}));
    const QStringList linhas = celulas();
    escolhe(QStringLiteral("UCcmbKVT"), QStringLiteral("Kvt C"));
    digitaPercentual(QStringLiteral("40"));
    for (const char* botao : {"cmdIncluir", "cmdCancelar"}) {
        auto* b = campo<QPushButton>(QLatin1String(botao));
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Return);
        if (qstrcmp(botao, "cmdIncluir") == 0)
            QCOMPARE(celulas().size(), linhas.size() + 1);
    }
    QVERIFY(!m_dialogo->isVisible());
    QCOMPARE(m_dialogo->result(), int(QDialog::Rejected));
    QCOMPARE(TodasCorrelacoes(), antes);
    QCOMPARE(mensagens(), QStringList());
}

void TstFrmSubstanciaKVT::brutaGravaSemMensagem()
{
    abre(OrigemKVT::Bruta, ChaveBruta(), ListaIdsKVT({kBerilo}));
    incluir(QStringLiteral("Kvt C"), QStringLiteral("40"));
    clica(QStringLiteral("cmdOk"));
    QCOMPARE(mensagens(), QStringList());
    QCOMPARE(m_chamadas, (QStringList{QStringLiteral("Habilita_Botao_KVT"), QStringLiteral("SetaTooBox")}));
    QCOMPARE(Correlacoes(kTabelaBruta),
             (QStringList{QStringLiteral("50001: 40102 33002 60 1"), QStringLiteral("50001: 40102 33003 40 1"),
                          QStringLiteral("50002: 40103 33004 100 0"), QStringLiteral("50002: 40104 33001 100 1")}));
}

void TstFrmSubstanciaKVT::falhaAoGravarMantemODialogo()
{
    reservaSemDivisao();
    const QStringList antes = TodasCorrelacoes();
    ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE DELETE ON "
                                          "tb_Mov_Producao_Bruta_Substancia_KVT BEGIN SELECT RAISE(ABORT, 'recusado'); "
                                          "END"));
    abre(OrigemKVT::Reserva, ChaveReserva(), ListaIdsKVT({kBerilo}));
    incluir(QStringLiteral("Kvt C"), QStringLiteral("40"));
    clica(QStringLiteral("cmdOk"));

    const QStringList mostradas = mensagens();
    QCOMPARE(mostradas.size(), 1);
    QVERIFY(mostradas.first().startsWith(QStringLiteral("crítico: ")));
    QVERIFY(mostradas.first().contains(QStringLiteral("recusado")));
    QVERIFY(m_dialogo->isVisible());
    QCOMPARE(m_chamadas, QStringList());
    QCOMPARE(TodasCorrelacoes(), antes);
    QCOMPARE(celulas().size(), 3);
}

void TstFrmSubstanciaKVT::abreComoAbridor()
{
    g.gstrOrigemCorrelacaoKVT.clear();
    QString offered;
    QTimer::singleShot(0, this, [&] {
        auto* dialogo = qobject_cast<frmSubstanciaKVT*>(QApplication::activeModalWidget());
        QVERIFY(dialogo != nullptr);
        const auto* lista = dialogo->findChild<UCComboBox*>(QStringLiteral("UCcmbSubstancia"));
        for (int i = 0; i < lista->ListCount(); ++i)
            offered += lista->list(i);
        QTest::mouseClick(dialogo->findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    });
    AbridorKVT abridor{R1,
                       ChaveBeneficiada(),
                       ListaIdsKVT({kBerilo}),
                       [this] { m_chamadas << QStringLiteral("Habilita_Botao_KVT"); },
                       {}};
    QCOMPARE(AbreCorrelacaoKVT(OrigemKVT::Beneficiada, abridor, nullptr), int(QDialog::Rejected));
    QCOMPARE(g.gstrOrigemCorrelacaoKVT, QStringLiteral("Beneficiada"));
    QCOMPARE(offered, QStringLiteral("Berilo"));
    QCOMPARE(m_chamadas, QStringList{QStringLiteral("Habilita_Botao_KVT")});
}

QTEST_MAIN(TstFrmSubstanciaKVT)
#include "tst_frmsubstanciakvt.moc"
