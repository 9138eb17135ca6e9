// The operational-characterization screen as a user works it: each situation typed and saved, with its
// dates, kinds and reasons, and shown again; how a choice shows, hides and empties the other fields; the
// date checks when a field is left; refused saves; the details dialog; a title switched to leased and back,
// with the ownership-condition node and rows; leaving with changes; a title stored meanwhile; deletions;
// and the layout of the screen in its states.
#include "DadosOperacional.h"
#include "PalcoOperacional.h"
#include "VerificaLayout.h"

#include "core/frmMsgExclusao.h"
#include "rights/operacional/frmDetalhesVEMLCaractOperacional.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>

using namespace zev;
using namespace zev::direitos;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Expected in two places: as the screen's window title and as the title of the message boxes it
// raises. The one message asserted with another title is the refused insert in
// tituloCadastradoNoMeioTempo.
const QString kLegenda = QStringLiteral("Caracterização Operacional - Situação dos Títulos de Aproveitamento");

// The detail frame's controls that are not hidden, in the screen's order.
QStringList visiveis(const frmDirCaractOperacional* tela)
{
    QStringList nomes;
    // isHidden() tells whether the control itself was hidden, whatever its parents do, so a hidden
    // frame would not show up here; camposConformeEscolhas checks fraDados on its own for that
    // reason. The names are fixed and come out in this order, so the expected lists must follow
    // the same order, and a control added to the frame goes unnoticed until it is named here.
    for (const char* nome : {"lblDCOTipo", "CmbDCOTipo", "CmbDCOtipos", "lblDCOData", "mskDCOData", "lblDCOmotivo",
                             "CmbDCOMotivo", "lblDCODataLavra", "mskDCODataLavra", "lblDCOoutros", "txtDCOOutros"})
        if (!tela->controle(QString::fromLatin1(nome))->isHidden())
            nomes << QString::fromLatin1(nome);
    return nomes;
}

// The name must belong to a QLabel, because the cast result is used without a check. The same
// precondition holds for the masked fields in mascara and the option buttons in marcada.
QString rotulo(const frmDirCaractOperacional* tela, const char* nome)
{
    return qobject_cast<QLabel*>(tela->controle(QString::fromLatin1(nome)))->text();
}

// The text comes back with the mask's own characters, so an empty date compares as "__/__/____"
// and an empty month and year as "__/____", not as an empty string.
QString mascara(const frmDirCaractOperacional* tela, const char* nome)
{
    return qobject_cast<CampoMascara*>(tela->controle(QString::fromLatin1(nome)))->texto();
}

// A question not yet answered has both of its options off. That "Sim" is off therefore does not
// prove "Não", and the tests that care about the answer ask for both options.
bool marcada(const frmDirCaractOperacional* tela, const char* nome)
{
    return qobject_cast<QRadioButton*>(tela->controle(QString::fromLatin1(nome)))->isChecked();
}

// Works the fields in the order of "field=value;…": sit, tipo, tipos and motivo pick the entry that begins
// with the value; data, inicio and outros are typed; arr and ced click "Sim" or "Não".
void preenche(const Teclado& t, const QString& roteiro)
{
    // Steps run strictly from left to right, and the order matters: a choice shows the fields that
    // later steps type into, so sit comes before tipo or tipos, and tipo before motivo. Empty
    // parts are skipped, which lets an empty script stand for an untouched screen.
    for (const QString& passo : roteiro.split(u';', Qt::SkipEmptyParts)) {
        const QString campo = passo.section(u'=', 0, 0);
        // Takes everything after the first "=", so "outros=" yields an empty value and types
        // nothing over what was there. The blank-reason row of perguntaAoSair depends on this.
        const QString valor = passo.section(u'=', 1);
        // An unknown step name ends in qFatal, which aborts the whole test program, so a misspelt
        // script cannot pass by quietly doing nothing. For arr and ced, any value other than "Sim"
        // clicks the "Não" option.
        if (campo == QLatin1String("sit"))
            t.escolhe(QStringLiteral("CmbDCOSituaOp"), valor);
        else if (campo == QLatin1String("tipo"))
            t.escolhe(QStringLiteral("CmbDCOTipo"), valor);
        else if (campo == QLatin1String("tipos"))
            t.escolhe(QStringLiteral("CmbDCOtipos"), valor);
        else if (campo == QLatin1String("motivo"))
            t.escolhe(QStringLiteral("CmbDCOMotivo"), valor);
        else if (campo == QLatin1String("data"))
            t.digita(QStringLiteral("mskDCOData"), valor);
        else if (campo == QLatin1String("inicio"))
            t.digita(QStringLiteral("mskDCODataLavra"), valor);
        else if (campo == QLatin1String("outros"))
            t.digita(QStringLiteral("txtDCOOutros"), valor);
        else if (campo == QLatin1String("arr"))
            t.clica(valor == QLatin1String("Sim") ? QStringLiteral("OptSim") : QStringLiteral("OptNao"));
        else if (campo == QLatin1String("ced"))
            t.clica(valor == QLatin1String("Sim") ? QStringLiteral("optCessaoSim") : QStringLiteral("optCessaoNao"));
        else
            qFatal("no step %s", qPrintable(campo));
    }
}

// The role has to match the kind of widget: entry fields are read through Base, while labels,
// option buttons and frames are read through Window. Asking for the wrong role would compare a
// colour that is not the one painted.
QColor fundo(const QWidget* w, QPalette::ColorRole papel)
{
    return w->palette().color(papel);
}

} // namespace

// Every test builds its own ProgramaTeste, titles and window, so the tests do not lean on each
// other's rows or order. ProgramaTeste is declared before JanelaOperacional throughout, and C++
// destroys locals in reverse, so the window goes first, while the program it works with still
// exists.
class TstTelaOperacional : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and every data row. By then the function's locals are gone,
    // and this turn of the event loop handles what is still pending, so that it does not run
    // inside the next test.
    void cleanup() { QTest::qWait(0); }
    void situacoes_data();
    void situacoes();
    void camposConformeEscolhas();
    void dataAoSair_data();
    void dataAoSair();
    void datasRecusadasAlternadas();
    void gravacaoRecusada_data();
    void gravacaoRecusada();
    void detalhes();
    void arrendamentoECessao();
    void perguntasValemParaOTituloMostrado();
    void perguntaAoSair_data();
    void perguntaAoSair();
    void tituloCadastradoNoMeioTempo();
    void exclusao();
    void layout_data();
    void layout();
};

// clang-format off
void TstTelaOperacional::situacoes_data()
{
    // Shared by the paralysed rows whose kind has a date; the rows with a reason append their
    // extra fields in the order in which visiveis reports them.
    const QStringList data{"lblDCOTipo", "CmbDCOTipo", "lblDCOData", "mskDCOData"};
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<QString>("gravado");     // code|TipoOutros|MotivoOutros|Data|DataInicioLavra|leased|ceded|answer
    QTest::addColumn<int>("situacao");        // as the row is shown again: the situation chosen,
    QTest::addColumn<QStringList>("mostrados"); // the detail fields shown,
    QTest::addColumn<QString>("rotuloData");  // the date's label
    QTest::addColumn<QString>("outros");      // and the free text
    // "arr=Sim;ced=Não" ends as "1|0" in the leased and ceded places. The kind, reason and dates
    // are stored as null, not as empty text. The date's label still reads "Data:" although it is
    // hidden, which is why a label is expected here too.
    QTest::newRow("em atividade")
        << "sit=Em atividade;arr=Sim;ced=Não"
        << "0|<null>|<null>|<null>|<null>|1|0|<null>" << 0 << QStringList{} << "Data:" << "";
    // Dates are typed as bare digits and the mask supplies the slashes: 10052007 is shown and
    // stored as 10/05/2007.
    QTest::newRow("paralisada desde")
        << "sit=Paralisada;tipo=Fechamento;data=10052007;arr=Não;ced=Sim"
        << "3|Fechamento temporário|<null>|10/05/2007|<null>|0|1|<null>" << 1 << data << "Desde:" << "";
    // The date is shown but left empty, and the save still goes through with null, so a paralysis
    // date is optional. The stored code 8 belongs to the reason, not to the kind, whose own item
    // data is 7.
    QTest::newRow("interdição por ação judicial, sem data")
        << "sit=Paralisada;tipo=Interdição;motivo=Ação;arr=Não;ced=Não"
        << "8|Interdição|Ação Judicial|<null>|<null>|0|0|<null>" << 1
        << data + QStringList{"lblDCOmotivo", "CmbDCOMotivo"} << "Desde:" << "";
    // With "Outros" as the reason, the typed text, in capitals, takes the reason's place in
    // MotivoOutros, and the kind's name stays in TipoOutros.
    QTest::newRow("interdição por outro motivo")
        << "sit=Paralisada;tipo=Interdição;motivo=Outros;outros=greve geral;data=01022008;arr=Não;ced=Não"
        << "11|Interdição|GREVE GERAL|01/02/2008|<null>|0|0|<null>" << 1
        << data + QStringList{"lblDCOmotivo", "CmbDCOMotivo", "lblDCOoutros", "txtDCOOutros"} << "Desde:"
        << "GREVE GERAL";
    // The base year in these tests is 2008, as the limit in dataAoSair shows. This date in 2009 is
    // accepted because the kind records how long a permission lasts, not when something began.
    QTest::newRow("suspensão autorizada até depois do ano-base")
        << "sit=Paralisada;tipo=Suspensão;data=31122009;arr=Sim;ced=Sim"
        << "6|Suspensão temporária da lavra autorizada|<null>|31/12/2009|<null>|1|1|<null>" << 1
        << data << "Período autorizado até:" << "";
    // The expected start is a month and a year only: 062009 becomes 06/2009.
    QTest::newRow("lavra não iniciada com datas")
        << "sit=Lavra;tipos=Projeto;data=01022008;inicio=062009;arr=Não;ced=Não"
        << "16|Projeto de lavra em implantação|<null>|01/02/2008|06/2009|0|0|<null>" << 2
        << QStringList{"lblDCOTipo", "CmbDCOtipos", "lblDCOData", "mskDCOData", "lblDCODataLavra",
                       "mskDCODataLavra"} << "Desde:" << "";
    // Here the typed text goes to TipoOutros and MotivoOutros stays null, the reverse of the
    // paralysed case, because for a situation not started it is the kind itself that is "Outros".
    QTest::newRow("lavra não iniciada por outros")
        << "sit=Lavra;tipos=Outros;outros=sem recursos;arr=Não;ced=Não"
        << "17|SEM RECURSOS|<null>|<null>|<null>|0|0|<null>" << 2
        << QStringList{"lblDCOTipo", "CmbDCOtipos", "lblDCOoutros", "txtDCOOutros"} << "Data:" << "SEM RECURSOS";
}
// clang-format on

void TstTelaOperacional::situacoes()
{
    QFETCH(QString, roteiro);
    QFETCH(QString, gravado);
    QFETCH(int, situacao);
    QFETCH(QStringList, mostrados);
    QFETCH(QString, rotuloData);
    QFETCH(QString, outros);
    ProgramaTeste programa;
    titulos(kRelatorio, 2);
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    QCOMPARE(tela->windowTitle(), kLegenda);

    // A report without characterizations opens ready for the first, on its first title.
    QCOMPARE(tela->OperacaoForm, 1);
    // OperacaoForm is 1 for a new row, 2 for a stored row being changed and 0 for a stored row at
    // rest. The button states follow it: "0100" for an untouched new row, "0101" once something
    // has been entered, "1010" for a stored row at rest.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    Teclado t{tela};
    auto* titulo = t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"));
    QCOMPARE(titulo->ListCount(), 2);
    QCOMPARE(titulo->Text(), processo(1));
    QCOMPARE(rotulo(tela, "lblSigla"), QStringLiteral("PL"));
    // The first title is chosen beforehand, but the situation is not. Saving at this point is
    // refused, which is the first row of gravacaoRecusada.
    QCOMPARE(t.campo<QComboBox>(QStringLiteral("CmbDCOSituaOp"))->currentIndex(), -1);

    preenche(t, roteiro);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro incluído."});
    QCOMPARE(programa.mensagens().ultima().title, kLegenda);
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbInformation));
    // armazenada gives one string per stored row of the title, so comparing with a list of one
    // also proves that the save did not write a second row.
    QCOMPARE(armazenada(kRelatorio, 1), QStringList{gravado});
    QCOMPARE(janela.reconstrucoes, 1);
    // The saved row is shown from the grid, its title and situation fixed.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(t.campo<GradeLista>(QStringLiteral("DataGrid1"))->totalRegistros(), 1);
    // Title and situation are locked once stored; a row can move to neither another title nor
    // another situation by editing, and the remaining fields are the ones left to change.
    QVERIFY(!titulo->isEnabled());
    QVERIFY(!t.campo<QComboBox>(QStringLiteral("CmbDCOSituaOp"))->isEnabled());

    // Opened again, the screen shows the row as it was typed, asking nothing.
    QVERIFY(janela.fechaTela());
    // The screen opened now is reached through a new Teclado, and each field is looked up again by
    // name. The titulo pointer above belongs to the screen just closed and must not be used from
    // here on.
    tela = janela.abre(kRelatorio);
    t = Teclado{tela};
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), processo(1));
    // The title list is locked on the stored row: it holds that title alone.
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->ListCount(), 1);
    QVERIFY(!t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->isEnabled());
    QCOMPARE(t.campo<QComboBox>(QStringLiteral("CmbDCOSituaOp"))->currentIndex(), situacao);
    QCOMPARE(visiveis(tela), mostrados);
    QCOMPARE(rotulo(tela, "lblDCOData"), rotuloData);
    // Sections count from 0 in the order code, TipoOutros, MotivoOutros, Data, DataInicioLavra,
    // leased, ceded. Section 3 is thus the date, 4 the expected start, 5 the lease and 6 the
    // cession. The expected screen is derived from the stored text, with "<null>" read as a blank
    // mask.
    const QString data = gravado.section(u'|', 3, 3);
    QCOMPARE(mascara(tela, "mskDCOData"), data == "<null>" ? QStringLiteral("__/__/____") : data);
    const QString inicio = gravado.section(u'|', 4, 4);
    QCOMPARE(mascara(tela, "mskDCODataLavra"), inicio == "<null>" ? QStringLiteral("__/____") : inicio);
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtDCOOutros"))->text(), outros);
    QCOMPARE(marcada(tela, "OptSim"), gravado.section(u'|', 5, 5) == "1");
    QCOMPARE(marcada(tela, "OptNao"), gravado.section(u'|', 5, 5) == "0");
    QCOMPARE(marcada(tela, "optCessaoSim"), gravado.section(u'|', 6, 6) == "1");
    QCOMPARE(marcada(tela, "optCessaoNao"), gravado.section(u'|', 6, 6) == "0");
    // The single message is the one from the save. Closing an unchanged row and loading it into
    // the fields must not count as a change by the user, or a question would appear here.
    QCOMPARE(programa.mensagens().quantidade(), 1);
}

void TstTelaOperacional::camposConformeEscolhas()
{
    ProgramaTeste programa;
    titulos(kRelatorio, 1);
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    const auto tipos = [&t] { return t.campo<UCComboBox>(QStringLiteral("CmbDCOtipos")); };
    const auto outros = [&t] { return t.campo<QLineEdit>(QStringLiteral("txtDCOOutros")); };

    // The kinds sit where the rules look for them: the reason kind at 3, "Outros" appended at 5 as 17.
    auto* tipo = t.campo<UCComboBox>(QStringLiteral("CmbDCOTipo"));
    // Positions and item data are checked together because the screen's rules use both: reordering
    // the kinds or adding one in the middle would move the reason kind away from 3 without any
    // visible error.
    QCOMPARE(tipo->ListCount(), 7);
    QCOMPARE(tipo->ItemData(3), 7);
    QCOMPARE(tipos()->ListCount(), 6);
    QCOMPARE(tipos()->list(5), QStringLiteral("Outros"));
    QCOMPARE(tipos()->ItemData(5), 17);

    preenche(t, QStringLiteral("sit=Paralisada"));
    QCOMPARE(visiveis(tela), (QStringList{"lblDCOTipo", "CmbDCOTipo"}));
    QCOMPARE(rotulo(tela, "lblDCOTipo"), QStringLiteral("Paralisada em virtude de:"));
    // A kind without a date hides it and empties it.
    preenche(t, QStringLiteral("tipo=Fechamento;data=10052007"));
    QCOMPARE(rotulo(tela, "lblDCOData"), QStringLiteral("Desde:"));
    preenche(t, QStringLiteral("tipo=Condições"));
    // Emptying matters as much as hiding: the date 10/05/2007 typed for the previous kind must not
    // linger under a kind that has none.
    QCOMPARE(visiveis(tela), (QStringList{"lblDCOTipo", "CmbDCOTipo"}));
    QCOMPARE(mascara(tela, "mskDCOData"), QStringLiteral("__/__/____"));
    preenche(t, QStringLiteral("tipo=Requerimento"));
    // The label is more than wording. "Desde:" goes with a date that may not pass the end of the
    // base year, while "Solicitada em:" and "Período autorizado até:" accept dates in 2009, as
    // dataAoSair and situacoes show.
    QCOMPARE(rotulo(tela, "lblDCOData"), QStringLiteral("Solicitada em:"));
    preenche(t, QStringLiteral("tipo=Suspensão"));
    QCOMPARE(rotulo(tela, "lblDCOData"), QStringLiteral("Período autorizado até:"));

    // The reason kind opens the reasons without one; "Outros" asks for the text, another reason drops it.
    preenche(t, QStringLiteral("tipo=Interdição"));
    QCOMPARE(visiveis(tela),
             (QStringList{"lblDCOTipo", "CmbDCOTipo", "lblDCOData", "mskDCOData", "lblDCOmotivo", "CmbDCOMotivo"}));
    // Opening the reasons with nothing chosen makes the user pick one, instead of saving whichever
    // happens to stand first.
    QCOMPARE(t.campo<QComboBox>(QStringLiteral("CmbDCOMotivo"))->currentIndex(), -1);
    preenche(t, QStringLiteral("motivo=Outros;outros=") + QString(55, u'a'));
    // Two rules in one step: the field stops at 50 characters, so five of the 55 typed are
    // dropped, and small letters turn into capitals while typing.
    QCOMPARE(outros()->text(), QString(50, u'A'));
    QVERIFY(!outros()->isHidden());
    preenche(t, QStringLiteral("motivo=Meio Ambiente"));
    QVERIFY(outros()->isHidden());
    QCOMPARE(outros()->text(), QString());

    // In activity the frame stays, empty; paralysed again, the kind and the date start over.
    preenche(t, QStringLiteral("data=01012006;sit=Em atividade"));
    // The frame needs its own check, because the list below only asks whether each control inside
    // was hidden.
    QVERIFY(!tela->controle(QStringLiteral("fraDados"))->isHidden());
    QCOMPARE(visiveis(tela), QStringList{});
    preenche(t, QStringLiteral("sit=Paralisada"));
    // The earlier choice of "Interdição" and the date 01/01/2006 are both gone. Leaving the
    // situation and returning to it works like a first choice and brings back no earlier entry.
    QCOMPARE(tipo->ListIndex(), -1);
    QCOMPARE(mascara(tela, "mskDCOData"), QStringLiteral("__/__/____"));
    QCOMPARE(visiveis(tela), (QStringList{"lblDCOTipo", "CmbDCOTipo"}));

    // Not started: the dated kinds show the date and the expected start; "Outros" its text alone, which a
    // change of situation drops.
    preenche(t, QStringLiteral("sit=Lavra;tipos=Desenvolvimento"));
    QCOMPARE(rotulo(tela, "lblDCOTipo"), QStringLiteral("Não iniciada em virtude de:"));
    QCOMPARE(visiveis(tela), (QStringList{"lblDCOTipo", "CmbDCOtipos", "lblDCOData", "mskDCOData", "lblDCODataLavra",
                                          "mskDCODataLavra"}));
    QCOMPARE(rotulo(tela, "lblDCOData"), QStringLiteral("Desde:"));
    preenche(t, QStringLiteral("tipos=Outros;outros=abc"));
    QCOMPARE(visiveis(tela), (QStringList{"lblDCOTipo", "CmbDCOtipos", "lblDCOoutros", "txtDCOOutros"}));
    QCOMPARE(outros()->text(), QStringLiteral("ABC"));
    preenche(t, QStringLiteral("sit=Em atividade;sit=Lavra"));
    // Going through "Em atividade" and back clears the kind as well as the text. The text "ABC"
    // was stored nowhere, so nothing of it may return.
    QCOMPARE(tipos()->ListIndex(), -1);
    QCOMPARE(outros()->text(), QString());
    // None of the choices above asks or warns, even where it throws away typed data. Questions are
    // kept for answers that remove ownership conditions and for leaving or deleting a row.
    QVERIFY(Textos(programa.mensagens()).isEmpty());
}

// clang-format off
void TstTelaOperacional::dataAoSair_data()
{
    QTest::addColumn<QString>("roteiro");     // the situation and kind
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("retido");         // the focus goes back to the field
    QTest::addColumn<bool>("corErro");
    const QString desde = QStringLiteral("sit=Paralisada;tipo=Fechamento");
    const QString naoIniciada = QStringLiteral("sit=Lavra;tipos=Desenvolvimento");
    // The mask accepts any digits, so an impossible day is only caught on leaving. The focus
    // returns but the field keeps its normal colour, unlike a real date beyond the limit, which is
    // painted.
    QTest::newRow("31 de fevereiro") << desde << "mskDCOData" << "31022008" << QStringList{"Data inválida."}
                                     << true << false;
    // One day past the limit: 01/01/2009 against 31/12/2008. The next row types the same date
    // under a kind without that limit and is accepted.
    QTest::newRow("desde o ano seguinte") << desde << "mskDCOData" << "01012009"
                                          << QStringList{" A data não poderá ser superior à 31/12/2008."}
                                          << true << true;
    QTest::newRow("solicitada no ano seguinte") << "sit=Paralisada;tipo=Requerimento" << "mskDCOData" << "01012009"
                                                << QStringList{} << false << false;
    // Leaving an empty date is allowed, so the user can pass through the field without being held
    // there.
    QTest::newRow("data vazia") << desde << "mskDCOData" << "" << QStringList{} << false << false;
    QTest::newRow("início no mês 13") << naoIniciada << "mskDCODataLavra" << "132009"
                                      << QStringList{"Data inválida."} << true << false;
    // A start within the base year passes when the field is left; the rule that it must come after
    // the base year is applied on saving, as the last row of gravacaoRecusada shows with 01/2008.
    QTest::newRow("início no ano-base") << naoIniciada << "mskDCODataLavra" << "122008" << QStringList{}
                                        << false << false;
}
// clang-format on

void TstTelaOperacional::dataAoSair()
{
    QFETCH(QString, roteiro);
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, retido);
    QFETCH(bool, corErro);
    ProgramaTeste programa;
    titulos(kRelatorio, 1);
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    preenche(t, roteiro);
    t.digita(campo, digitado);
    // This click is what takes the focus away and so runs the date check. An accepted date leaves
    // the focus on OptSim; a refused one pulls it back to the field.
    t.clica(QStringLiteral("OptSim"));
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    if (!mensagens.isEmpty())
        QCOMPARE(programa.mensagens().ultima().title, kLegenda);
    QCOMPARE(Foco(), retido ? campo : QStringLiteral("OptSim"));
    // The comparison's result is matched with corErro, so the rows expecting no colour are tested
    // too: a field painted without cause fails here.
    QCOMPARE(fundo(t.campo<QWidget>(campo), QPalette::Base) == kCorErro, corErro);
}

void TstTelaOperacional::datasRecusadasAlternadas()
{
    // Both dates wrong (the start left while a list was open, so never looked at): leaving the date for the start
    // refuses the date once, and the focus stays there.
    ProgramaTeste programa;
    titulos(kRelatorio, 1);
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    preenche(t, QStringLiteral("sit=Lavra;tipos=Projeto"));
    // Set by code and not typed, so the field is never entered or left and its own check has no
    // occasion to run before the click below.
    t.campo<CampoMascara>(QStringLiteral("mskDCODataLavra"))->setTexto(QStringLiteral("13/2009"));
    t.digita(QStringLiteral("mskDCOData"), QStringLiteral("31022008"));
    // The click moves the focus to the start, the refusal sends it back, and on that way back the
    // start is left as well. Its month 13 must not raise a second message then, or the two fields
    // could keep passing the focus between them.
    QTest::mouseClick(t.campo(QStringLiteral("mskDCODataLavra")), Qt::LeftButton);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Data inválida."});
    QCOMPARE(Foco(), QStringLiteral("mskDCOData"));
}

// clang-format off
void TstTelaOperacional::gravacaoRecusada_data()
{
    const QString obrigatorio = QStringLiteral("Campo obrigatório não informado.");
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("pintados");
    QTest::addColumn<QString>("focado");
    QTest::addColumn<QString>("estado");
    // With no situation chosen the save reports that one field and not the unanswered questions.
    // The empty focado means that the focus is not checked for this row.
    QTest::newRow("nada escolhido") << "" << QStringList{obrigatorio} << QStringList{"CmbDCOSituaOp"}
                                    << "" << "0100";
    // An unanswered question is painted as a group: frame, label and both options. The focus stays
    // on optCessaoNao, the last option clicked, since this refusal does not move it.
    QTest::newRow("arrendamento sem resposta") << "sit=Em atividade;ced=Não" << QStringList{obrigatorio}
                                               << QStringList{"fraArrendamento", "Label1", "OptNao", "OptSim"}
                                               << "optCessaoNao" << "0101";
    // One save attempt reports both problems: the lease question without an answer, and the start
    // 01/2008, which is not later than 2008. Here the focus does move, from the cession option
    // clicked last to the start.
    QTest::newRow("não iniciada: duas mensagens")
        << "sit=Lavra;tipos=Desenvolvimento;data=01022007;inicio=012008;ced=Não"
        << QStringList{obrigatorio, "O campo Início previsto da Lavra deverá ser maior que o Ano-Base."}
        << QStringList{"fraArrendamento", "mskDCODataLavra"} << "mskDCODataLavra" << "0101";
}
// clang-format on

void TstTelaOperacional::gravacaoRecusada()
{
    QFETCH(QString, roteiro);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, pintados);
    QFETCH(QString, focado);
    QFETCH(QString, estado);
    ProgramaTeste programa;
    titulos(kRelatorio, 1);
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    preenche(t, roteiro);
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    for (const MessageRequest& m : programa.mensagens().mostradas())
        QCOMPARE(m.title, kLegenda);
    for (const QString& nome : pintados) {
        const QWidget* w = t.campo<QWidget>(nome);
        // Chooses the role for fundo: text fields and lists show the error colour in Base,
        // everything else in Window.
        const bool campo = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                           qobject_cast<const UCComboBox*>(w);
        const QPalette::ColorRole papel = campo ? QPalette::Base : QPalette::Window;
        // UCComboBox is a composite, and the box that takes the colour is the combo inside it, not
        // the outer widget.
        const QWidget* pintado = qobject_cast<const UCComboBox*>(w) ? static_cast<const UCComboBox*>(w)->cmbBox() : w;
        QCOMPARE(fundo(pintado, papel), kCorErro);
    }
    if (!focado.isEmpty())
        QCOMPARE(Foco(), focado);
    // A refused save leaves no trace: no row, no rebuild of the tree, and the screen still on its
    // new row with what was typed.
    QVERIFY(armazenada(kRelatorio, 1).isEmpty());
    QCOMPARE(janela.reconstrucoes, 0);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), estado);

    // Answering the question takes its error colour away.
    if (pintados.contains(QStringLiteral("Label1"))) {
        t.clica(QStringLiteral("OptSim"));
        // The label and options are compared with the frame, not with a fixed colour, so the check
        // holds under any palette. Alone it would also pass with all of them still painted, which
        // is why the frame is then checked against the error colour.
        for (const char* nome : {"Label1", "OptSim", "OptNao"})
            QCOMPARE(fundo(t.campo<QWidget>(QString::fromLatin1(nome)), QPalette::Window),
                     fundo(t.campo<QWidget>(QStringLiteral("fraArrendamento")), QPalette::Window));
        QVERIFY(fundo(t.campo<QWidget>(QStringLiteral("fraArrendamento")), QPalette::Window) != kCorErro);
    }
}

void TstTelaOperacional::detalhes()
{
    ProgramaTeste programa;
    titulos(kRelatorio, 1);
    // A second report also gets titles, so the dialog has entries of another report to keep out:
    // its lists must hold this report's substances and municipalities, each once.
    titulos(kOutroAno, 1);
    caracterizacao(kRelatorio, 1, 0, false, false);
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    QObject contexto;

    // Twice over: the lists are read afresh each time, never doubled.
    for (int vez = 0; vez < 2; ++vez) {
        bool visto = false;
        // The handler is set before the click because the dialog is modal: it must be examined and
        // closed from inside, while the click is still being processed.
        AoMostrarModal(&contexto, [&visto, vez](QWidget* dialogo) {
            auto* detalhes = qobject_cast<frmDetalhesVEMLCaractOperacional*>(dialogo);
            // QVERIFY and QCOMPARE return from the lambda alone, not from the test. That is why
            // visto is set only after the checks: if one of them fails it stays false, and the
            // test stops after the click.
            QVERIFY(detalhes);
            QCOMPARE(detalhes->windowTitle(), QStringLiteral("Detalhes do VELM"));
            QCOMPARE(detalhes->MskVELM()->texto(), QStringLiteral("100.001/2001"));
            QCOMPARE(detalhes->txtDiploma()->text(), QStringLiteral("Portaria de Lavra - PL"));
            // Joins each entry's text with the code kept under Qt::UserRole, as in "OURO:1", so
            // one comparison covers text, code, order and number of entries.
            const auto itens = [](const QListWidget* lista) {
                QStringList l;
                for (int i = 0; i < lista->count(); ++i)
                    l << lista->item(i)->text() + u':' + lista->item(i)->data(Qt::UserRole).toString();
                return l;
            };
            QCOMPARE(itens(detalhes->lstSubstancia()), (QStringList{"OURO:1", "PRATA:2"}));
            QCOMPARE(itens(detalhes->LstMunicipio()), (QStringList{"AC-Acrelândia:1", "AC-Brasiléia:3"}));
            // Nothing typed, deleted or pasted reaches the two fields.
            for (QLineEdit* campo : {static_cast<QLineEdit*>(detalhes->MskVELM()), detalhes->txtDiploma()}) {
                const QString antes = campo->text();
                QTest::keyClicks(campo, QStringLiteral("99"));
                QTest::keyClick(campo, Qt::Key_Delete);
                QTest::keyClick(campo, Qt::Key_Backspace);
                QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(campo->text(), antes);
            }
            VERIFICA_LAYOUT(detalhes);
            visto = true;
            // OK closes it, clicked or taken with Enter from the process field.
            if (vez == 0)
                QTest::mouseClick(detalhes->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
            else
                QTest::keyClick(detalhes->MskVELM(), Qt::Key_Return);
        });
        t.clica(QStringLiteral("cmdDetalhes"));
        QVERIFY(visto);
    }

    // A new row without a title to choose (the report's only title is characterized) shows nothing.
    t.botao(1);
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->ListCount(), 0);
    bool aberto = false;
    // If the dialog did open, this handler would record it and close it, so the test would fail on
    // the check below and not wait for ever on a modal window.
    AoMostrarModal(&contexto, [&aberto](QWidget* dialogo) {
        aberto = true;
        dialogo->close();
    });
    t.clica(QStringLiteral("cmdDetalhes"));
    QVERIFY(!aberto);
    QVERIFY(Textos(programa.mensagens()).isEmpty());
}

void TstTelaOperacional::arrendamentoECessao()
{
    ProgramaTeste programa;
    titulos(kRelatorio, 2);
    caracterizacao(kRelatorio, 1, 0, false, false);
    caracterizacao(kRelatorio, 2, 0, false, false);
    // Title 2 is not leased but still has a lease condition: showing its stored "Não" asks nothing.
    condicoes(kRelatorio, 2, {QStringLiteral("4")});
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    t.clicaLinha(1);
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), processo(2));
    QVERIFY(marcada(tela, "OptNao"));
    t.clicaLinha(0);
    QVERIFY(Textos(programa.mensagens()).isEmpty());
    // Title 2 still has condition 4 stored, yet the node is absent: it depends on a title being
    // leased or ceded, not on conditions left in the table.
    QVERIFY(!janela.contem(kNoTitularidade));

    // Leased: the ownership-condition node comes.
    preenche(t, QStringLiteral("arr=Sim"));
    QCOMPARE(tela->OperacaoForm, 2);
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro alterado."});
    QCOMPARE(armazenada(kRelatorio, 1), QStringList{"0|<null>|<null>|<null>|<null>|1|0|<null>"});
    QVERIFY(janela.contem(kNoTitularidade));
    // The global flag and the tree node go together. Both appear after the save, and both go once
    // no title of the report is leased or ceded.
    QVERIFY(g.gblnTituloArrendadoCedido);

    // The ownership screen recorded a cession and a lease condition; "Não" asks whether the lease goes.
    condicoes(kRelatorio, 1, {QStringLiteral("1"), QStringLiteral("5")});
    const QString perguntaArrendamento =
        QStringLiteral("As informações cadastradas referentes à Arrendamento na tela 'Condição de Titularidade' "
                       "serão excluídas. Deseja prosseguir?");
    programa.mensagens().limpa();
    // Answers are queued before the action that asks, because the question is raised and answered
    // within the click itself.
    programa.mensagens().responde({vbNo});
    preenche(t, QStringLiteral("arr=Não"));
    QCOMPARE(Textos(programa.mensagens()), QStringList{perguntaArrendamento});
    QCOMPARE(programa.mensagens().ultima().buttons(), int(vbYesNo));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbQuestion));
    QCOMPARE(programa.mensagens().ultima().title, kLegenda);
    // Refusing has to put "Sim" back by itself, since the click had already moved the choice to
    // "Não".
    QVERIFY(marcada(tela, "OptSim"));
    QVERIFY(!marcada(tela, "OptNao"));
    QVERIFY(!tela->blnExcluirArrendamento);

    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    preenche(t, QStringLiteral("arr=Não"));
    QVERIFY(tela->blnExcluirArrendamento);
    // Accepting only sets the flag. The conditions stay "1,5" until the row is saved, so the user
    // can still give the change up; the save then removes lease condition 5 and keeps cession
    // condition 1.
    QCOMPARE(condicoesDe(kRelatorio, 1), QStringLiteral("1,5"));
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), (QStringList{perguntaArrendamento, "Registro alterado."}));
    QCOMPARE(condicoesDe(kRelatorio, 1), QStringLiteral("1"));
    QVERIFY(!janela.contem(kNoTitularidade));
    QVERIFY(!g.gblnTituloArrendadoCedido);

    // Ceded and then not: the cession question, whose Yes takes the cession condition on saving.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    // Only the second step asks. The answer ends up equal to the stored one, yet condition 1 is
    // still removed on saving, because the removal follows the accepted question and not a
    // difference between old and new answers.
    preenche(t, QStringLiteral("ced=Sim;ced=Não"));
    QCOMPARE(Textos(programa.mensagens()),
             QStringList{"As informações cadastradas referentes à Cessão na tela 'Condição de Titularidade' serão "
                         "excluídas. Deseja prosseguir?"});
    t.botao(3);
    QCOMPARE(condicoesDe(kRelatorio, 1), QString());
    QCOMPARE(condicoesDe(kRelatorio, 2), QStringLiteral("4"));
    // Three successful saves, three rebuilds; the refused question and the clicks on rows add
    // none.
    QCOMPARE(janela.reconstrucoes, 3);
}

void TstTelaOperacional::perguntasValemParaOTituloMostrado()
{
    // An accepted deletion belongs to the row it was asked on: showing that row again (Esc) or another
    // row drops it, so a later save of another title deletes none of that title's conditions.
    ProgramaTeste programa;
    titulos(kRelatorio, 2);
    caracterizacao(kRelatorio, 1, 0, true, true);
    caracterizacao(kRelatorio, 2, 0, false, false);
    // Each title gets a condition of both sorts with different codes, so a deletion applied to the
    // wrong title would show in either list.
    condicoes(kRelatorio, 1, {QStringLiteral("2"), QStringLiteral("6")});
    condicoes(kRelatorio, 2, {QStringLiteral("3"), QStringLiteral("7")});
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    programa.mensagens().responde({vbYes, vbYes});
    preenche(t, QStringLiteral("arr=Não;ced=Não"));
    QVERIFY(tela->blnExcluirArrendamento && tela->blnExcluirCessao);
    // Esc gives up the change: the stored answers return and both flags drop with them.
    QTest::keyClick(t.campo<QWidget>(QStringLiteral("optCessaoNao")), Qt::Key_Escape);
    QVERIFY(marcada(tela, "OptSim") && marcada(tela, "optCessaoSim"));
    QVERIFY(!tela->blnExcluirArrendamento && !tela->blnExcluirCessao);

    programa.mensagens().responde({vbYes, vbYes});
    preenche(t, QStringLiteral("arr=Não;ced=Não"));
    // Clears the two questions just accepted, so the next check sees only what the click on the
    // other row asks.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbNo});
    t.clicaLinha(1);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Salvar alterações?"});
    QVERIFY(!tela->blnExcluirArrendamento && !tela->blnExcluirCessao);
    programa.mensagens().limpa();
    // Saves title 2 with a cession answer of its own. Had either flag outlived the change of row,
    // this save would have taken condition 3 or 7 with it.
    preenche(t, QStringLiteral("ced=Sim"));
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro alterado."});
    QCOMPARE(condicoesDe(kRelatorio, 2), QStringLiteral("3,7"));
    // Title 1 keeps its conditions as well, because its accepted deletions were never saved.
    QCOMPARE(condicoesDe(kRelatorio, 1), QStringLiteral("2,6"));
}

// clang-format off
void TstTelaOperacional::perguntaAoSair_data()
{
    QTest::addColumn<QString>("outros");   // the reason's text typed over the stored one
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("fechada");
    QTest::addColumn<QString>("motivo");   // the reason stored afterwards
    const QString pergunta = QStringLiteral("Salvar alterações?");
    // Cancel and "não" both leave "GREVE" stored; they differ in whether the screen closes.
    QTest::newRow("cancelar") << "chuva" << int(vbCancel) << QStringList{pergunta} << false << "GREVE";
    QTest::newRow("não") << "chuva" << int(vbNo) << QStringList{pergunta} << true << "GREVE";
    QTest::newRow("sim") << "chuva" << int(vbYes) << QStringList{pergunta, "Registro alterado."} << true << "CHUVA";
    // Answering yes does not guarantee closing. The save is refused for the blank reason, so the
    // screen stays open and the user can still complete the row.
    QTest::newRow("sim, com o motivo em branco") << "" << int(vbYes)
                                                << QStringList{pergunta, "Campo obrigatório não informado."}
                                                << false << "GREVE";
}
// clang-format on

void TstTelaOperacional::perguntaAoSair()
{
    QFETCH(QString, outros);
    QFETCH(int, resposta);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, fechada);
    QFETCH(QString, motivo);
    ProgramaTeste programa;
    titulos(kRelatorio, 1);
    caracterizacao(kRelatorio, 1, 11, false, false,
                   {{QStringLiteral("TipoOutros"), QStringLiteral("Interdição")},
                    {QStringLiteral("MotivoOutros"), QStringLiteral("GREVE")}});
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtDCOOutros"))->text(), QStringLiteral("GREVE"));
    preenche(t, QStringLiteral("outros=") + outros);
    QCOMPARE(tela->OperacaoForm, 2);
    programa.mensagens().responde({resposta});
    QCOMPARE(janela.fechaTela(), fechada);
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    QCOMPARE(programa.mensagens().mostradas().first().buttons(), int(vbYesNoCancel));
    // value(0) gives an empty string if the title has no row, so a lost row fails the comparison
    // instead of stopping the program. Section 2 is MotivoOutros.
    QCOMPARE(armazenada(kRelatorio, 1).value(0).section(u'|', 2, 2), motivo);
    QCOMPARE(janela.reconstrucoes, motivo == QLatin1String("CHUVA") ? 1 : 0);

    // A new row typed while the report has no title left to characterize closes without a question.
    if (!fechada)
        return;
    tela = janela.abre(kRelatorio);
    t = Teclado{tela};
    t.botao(1);
    preenche(t, QStringLiteral("sit=Paralisada;arr=Sim"));
    // Proves that the change was noticed. The silent closing below therefore comes from there
    // being no title to save it under, not from the screen thinking itself untouched.
    QVERIFY(tela->blnAlteraCampo);
    programa.mensagens().limpa();
    QVERIFY(janela.fechaTela());
    QVERIFY(Textos(programa.mensagens()).isEmpty());
}

void TstTelaOperacional::tituloCadastradoNoMeioTempo()
{
    ProgramaTeste programa;
    titulos(kRelatorio, 4);
    caracterizacao(kRelatorio, 1, 0, false, false);
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    t.botao(1);
    auto* titulo = t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"));
    // Four titles are needed so the list can shrink step by step: 2, 3 and 4 now; 3 and 4 after
    // the refused insert; only 4 after the refused offer.
    QCOMPARE(titulo->ListCount(), 3);
    QCOMPARE(titulo->Text(), processo(2));
    preenche(t, QStringLiteral("sit=Em atividade;arr=Não;ced=Não"));

    // Title 2 got its row meanwhile: the insert is refused, nothing is reported as stored and the tree
    // is not rebuilt; the screen starts a new row over the titles still without one.
    caracterizacao(kRelatorio, 2, 16, true, false);
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"VELM já cadastrado."});
    // This message carries the title "ZEV" and not the screen's own caption.
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("ZEV"));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbInformation));
    // The stored row has code 16 and is leased, while the user typed "Em atividade" and "Não".
    // Differing values on purpose: an overwrite or a second row would show here.
    QCOMPARE(armazenada(kRelatorio, 2), QStringList{"16|<null>|<null>|<null>|<null>|1|0|<null>"});
    QCOMPARE(janela.reconstrucoes, 0);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(titulo->ListCount(), 2);
    QCOMPARE(titulo->Text(), processo(3));
    QCOMPARE(t.campo<QComboBox>(QStringLiteral("CmbDCOSituaOp"))->currentIndex(), -1);

    // Titles 3 and 4 get their rows meanwhile too: leaving the title list offers the chosen one; No starts
    // the new row over, Yes shows the stored one whole.
    caracterizacao(kRelatorio, 3, 12, false, false);
    programa.mensagens().limpa();
    programa.mensagens().responde({vbNo});
    // The check runs when the title list loses the focus, so the list must have it first. The Tab
    // goes to the combo inside, which is the widget that receives the keys.
    const auto saiDosTitulos = [titulo] {
        titulo->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(titulo->cmbBox(), Qt::Key_Tab);
    };
    saiDosTitulos();
    QCOMPARE(Textos(programa.mensagens()),
             QStringList{"Situação Operacional do VELM selecionado já cadastrada.\rDeseja recuperá-la?"});
    QCOMPARE(programa.mensagens().ultima().buttons(), int(vbYesNo));
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(titulo->isEnabled());
    QCOMPARE(titulo->ListCount(), 1);
    QCOMPARE(titulo->Text(), processo(4));
    caracterizacao(kRelatorio, 4, 14, false, true,
                   {{QStringLiteral("TipoOutros"), QStringLiteral("Desenvolvimento da mina em andamento")},
                    {QStringLiteral("Data"), QStringLiteral("01/02/2007")},
                    {QStringLiteral("DataInicioLavra"), QStringLiteral("03/2009")}});
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    saiDosTitulos();
    // One message, the offer itself: filling the fields from the stored row asks nothing more.
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(titulo->Text(), processo(4));
    QVERIFY(!titulo->isEnabled());
    QCOMPARE(t.campo<QComboBox>(QStringLiteral("CmbDCOSituaOp"))->currentIndex(), 2);
    // Code 14 comes back as the kind at position 2 under "Não iniciada", with its dates and
    // answers. The row was written behind the screen's back, so all of this was read from the
    // store and not from what had been typed.
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("CmbDCOtipos"))->ListIndex(), 2);
    QCOMPARE(mascara(tela, "mskDCOData"), QStringLiteral("01/02/2007"));
    QCOMPARE(mascara(tela, "mskDCODataLavra"), QStringLiteral("03/2009"));
    QVERIFY(marcada(tela, "OptNao") && marcada(tela, "optCessaoSim"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

void TstTelaOperacional::exclusao()
{
    ProgramaTeste programa;
    titulos(kRelatorio, 3);
    // Only title 2 is leased and, below, only it has a condition. The three deletions that follow
    // thus cover a row without dependants, one with them, and the last row of the grid.
    for (int t = 1; t <= 3; ++t)
        caracterizacao(kRelatorio, t, 0, t == 2, false);
    condicoes(kRelatorio, 2, {QStringLiteral("4")});
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    auto* grade = t.campo<GradeLista>(QStringLiteral("DataGrid1"));
    QObject contexto;

    // Without dependants only the row goes; the screen shows the grid's first row.
    programa.mensagens().responde({vbYes});
    t.botao(5);
    // The plain question and the report are all that appears. No handler is set for the deletion
    // dialog, as a row without dependants does not need it.
    QCOMPARE(Textos(programa.mensagens()), (QStringList{"Deseja excluir?", "Registro excluído."}));
    QVERIFY(armazenada(kRelatorio, 1).isEmpty());
    QCOMPARE(grade->totalRegistros(), 2);
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), processo(2));
    QVERIFY(marcada(tela, "OptSim"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(janela.reconstrucoes, 1);

    // With an ownership condition the deletion dialog asks; Cancel keeps everything.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    AoMostrarModal(
        &contexto,
        [](QWidget* dialogo) {
            QVERIFY(qobject_cast<frmMsgExclusao*>(dialogo));
            QTest::mouseClick(static_cast<frmMsgExclusao*>(dialogo)->cmdCancelar(), Qt::LeftButton);
        },
        true);
    t.botao(5);
    // The plain question was answered yes, but the dialog comes after it and has the last word:
    // its Cancel leaves row, condition and tree as they were.
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Deseja excluir?"});
    QCOMPARE(armazenada(kRelatorio, 2).size(), 1);
    QCOMPARE(condicoesDe(kRelatorio, 2), QStringLiteral("4"));
    QCOMPARE(janela.reconstrucoes, 1);

    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    AoMostrarModal(
        &contexto,
        [](QWidget* dialogo) {
            QTest::mouseClick(static_cast<frmMsgExclusao*>(dialogo)->cmdConfirmarExclusao(), Qt::LeftButton);
        },
        true);
    t.botao(5);
    QCOMPARE(Textos(programa.mensagens()), (QStringList{"Deseja excluir?", "Registro excluído."}));
    QVERIFY(armazenada(kRelatorio, 2).isEmpty());
    QCOMPARE(condicoesDe(kRelatorio, 2), QString());
    // Two characterizations have been deleted by now, and the three titles are still in their
    // table: deleting here takes the characterization and its conditions, never the title.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_VELM_Minerador")), 3);

    // The last one leaves the screen ready for a new row over every title, the focus on the titles.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    t.botao(5);
    QCOMPARE(grade->totalRegistros(), 0);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // The window takes the focus back from the deletion dialog later: the focus it will give is the list's.
    QCOMPARE(janela.focusWidget(), t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->cmbBox());
    // All three titles are free again, so each of them is offered for a new row.
    QCOMPARE(t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->ListCount(), 3);
    QVERIFY(t.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->isEnabled());

    programa.mensagens().limpa();
    // Called directly, with its result checked: deletion on an empty grid returns false and gives
    // this message, without asking for confirmation first.
    QVERIFY(!tela->ToolbarZEV_ButtonClick(5));
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Não há registros a serem excluídos."});
}

void TstTelaOperacional::layout_data()
{
    QTest::addColumn<QString>("roteiro");
    // The tags become part of the picture's file name, hence the hyphens and the absence of
    // accents here, unlike in the other data tables.
    QTest::newRow("nova") << QString();
    QTest::newRow("paralisada-por-outros") << "sit=Paralisada;tipo=Interdição;motivo=Outros;outros=greve";
    QTest::newRow("nao-iniciada-datada") << "sit=Lavra;tipos=Projeto;data=01022008;inicio=062009";
    QTest::newRow("armazenada") << "sit=Em atividade;arr=Sim;ced=Sim;save";
}

// Renders each state to a PNG, kept in the folder ZEV_CAPTURAS names, and runs the shared layout check.
void TstTelaOperacional::layout()
{
    QFETCH(QString, roteiro);
    ProgramaTeste programa;
    titulos(kRelatorio, 2);
    JanelaOperacional janela;
    frmDirCaractOperacional* tela = janela.abre(kRelatorio);
    Teclado t{tela};
    // ";save" is a marker for this test alone. preenche knows no such step and would abort on it,
    // so the five characters are cut off before the script runs and the save is done through the
    // toolbar.
    const bool grava = roteiro.endsWith(QLatin1String(";save"));
    preenche(t, grava ? roteiro.chopped(5) : roteiro);
    if (grava)
        t.botao(3);
    Captura(tela->parentWidget(), QStringLiteral("operacional-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    // The check is run on the screen's parent, the same widget that is captured, so the picture
    // shows what was checked, including what surrounds the screen.
    VERIFICA_LAYOUT(tela->parentWidget());
}

// Creates the application object the widgets need and runs the private slots. The class is
// declared in this source file, so the generated moc code has to be included below it, or its
// Q_OBJECT members would have no definition.
QTEST_MAIN(TstTelaOperacional)
#include "tst_telaoperacional.moc"
