// The rules of an operational characterization that need no database: the values a save writes for each
// situation, the check before a save (messages, icons, the controls painted, the focus) and the checks when
// a date field is left.
#include "controls/TelaCapitulo.h"
#include "platform/Mensagens.h"
#include "rights/operacional/CriticaCaracOperacional.h"

#include <QTest>

using namespace zev;
using namespace zev::direitos;

namespace {

// Checks the rules of an operational characterization as plain functions, with neither window nor
// database. Each data row packs the field values into one short string, which campos() unpacks
// into the structure that the save and the pre-save check receive; the two field-leaving checks
// take the raw text instead. Results are flattened to text joined with "|", so one comparison
// covers values, order and count. The base year 2008 reaches only the pre-save check and the check
// of the situation date, and the 31/12/2008 and 2009 limits in the rows depend on it.
const QString kAnoBase = QStringLiteral("2008");

// The screen's fields from "field=value;…": situacao=1; tipo, tipos and motivo as position:code:text;
// arr and ced as 1 or 0; processo, outros, data and inicio as the fields show them. A title is chosen
// unless processo= empties it.
CamposCaracterizacao campos(const QString& descricao)
{
    // Fields the description leaves out keep the structure's defaults. For arr and ced that
    // matters: left out means not answered, while 0 means answered No.
    CamposCaracterizacao c;
    c.processo = QStringLiteral("100.001/2001");
    // Splits "3:7:Interdição" into position 3, code 7 and the text. Position and code are kept
    // different in the rows, so that a rule using one for the other shows up.
    const auto item = [](const QString& valor) {
        return ItemEscolhido{valor.section(u':', 0, 0).toInt(), valor.section(u':', 1, 1).toLongLong(),
                             valor.section(u':', 2)};
    };
    // Skipping empty parts lets the empty description of "nada escolhido" through; otherwise its
    // single empty part would reach qFatal.
    for (const QString& parte : descricao.split(u';', Qt::SkipEmptyParts)) {
        const QString campo = parte.section(u'=', 0, 0);
        // Takes everything after the first "=", untrimmed, so that "outros=   " really delivers
        // three spaces.
        const QString valor = parte.section(u'=', 1);
        // An unknown name ends the program, so a misspelt field cannot leave a row testing
        // something else.
        if (campo == QLatin1String("processo"))
            c.processo = valor;
        else if (campo == QLatin1String("situacao"))
            c.situacao = valor.toInt();
        else if (campo == QLatin1String("tipo"))
            c.tipo = item(valor);
        else if (campo == QLatin1String("tipos"))
            c.tipos = item(valor);
        else if (campo == QLatin1String("motivo"))
            c.motivo = item(valor);
        else if (campo == QLatin1String("outros"))
            c.outros = valor;
        else if (campo == QLatin1String("data"))
            c.data = valor;
        else if (campo == QLatin1String("inicio"))
            c.inicioLavra = valor;
        else if (campo == QLatin1String("arr"))
            c.arrendado = valor == QLatin1String("1");
        else if (campo == QLatin1String("ced"))
            c.cedido = valor == QLatin1String("1");
        else
            qFatal("no field %s", qPrintable(campo));
    }
    return c;
}

// Shows a null apart from an empty string, since the rows expect a value that is not saved to be
// null.
QString texto(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

// A failure as "C" (critical) or "I" (information), the message, the controls painted and the focus.
QString descreve(const FalhaCaracterizacao& f)
{
    const QString icone = f.icone == platform::vbCritical ? QStringLiteral("C") : QStringLiteral("I");
    // With no focus the text ends in "|", as in "C|Campo obrigatório não informado.|CmbDCOTipo|".
    return QStringList{icone, f.mensagem, f.pintados.join(u','), f.foco}.join(u'|');
}

// Begins with ";" because it is appended to a description. It answers both questions, so that the
// row sees only the failure it is about.
const QString kRespondidas = QStringLiteral(";arr=1;ced=0");
const QString kParalisada = QStringLiteral("situacao=1;arr=1;ced=0");
const QString kNaoIniciada = QStringLiteral("situacao=2;arr=1;ced=0");
// A type for situacao=2 that requires both the date and the start of mining; appended like
// kRespondidas.
const QString kDatada = QStringLiteral(";tipos=2:14:Desenvolvimento da mina em andamento");

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, so the two names
// must change together.
class TstCriticaCaracOperacional : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valoresGravados_data();
    void valoresGravados();
    // Each row lists all the failures expected, in order; an empty list means the save may go on.
    void critica_data();
    void critica();
    void dataAoSair_data();
    void dataAoSair();
    void inicioLavraAoSair_data();
    void inicioLavraAoSair();
};

// clang-format off
void TstCriticaCaracOperacional::valoresGravados_data()
{
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("gravado"); // code|TipoOutros|MotivoOutros|Data|DataInicioLavra|leased|ceded
    // With situacao=0 the type, date, text and start left in the fields are dropped and the code
    // is 0.
    QTest::newRow("em atividade, campos ocultos preenchidos")
        << "situacao=0;arr=1;ced=0;tipo=2:3:Fechamento temporário;data=10/05/2007;outros=X;inicio=03/2009"
        << "0|<null>|<null>|<null>|<null>|1|0";
    // The code saved is the type's 3, not its position 2.
    QTest::newRow("paralisada desde")
        << "situacao=1;arr=0;ced=1;tipo=2:3:Fechamento temporário;data=10/05/2007"
        << "3|Fechamento temporário|<null>|10/05/2007|<null>|0|1";
    // A missing date is saved as null, and unanswered questions as 0.
    QTest::newRow("paralisada sem data")
        << "situacao=1;tipo=2:3:Fechamento temporário"
        << "3|Fechamento temporário|<null>|<null>|<null>|0|0";
    // For the type at position 3 the motive's code 8 replaces the type's 7, while the type's text
    // stays. RESTO is dropped because the motive chosen is not Outros.
    QTest::newRow("paralisada por ação judicial: o código do motivo")
        << "situacao=1;tipo=3:7:Interdição;motivo=1:8:Ação Judicial;outros=RESTO;data=01/02/2008"
        << "8|Interdição|Ação Judicial|01/02/2008|<null>|0|0";
    QTest::newRow("paralisada por outro motivo: o texto digitado")
        << "situacao=1;tipo=3:7:Interdição;motivo=4:11:Outros;outros=GREVE"
        << "11|Interdição|GREVE|<null>|<null>|0|0";
    // The type is at position 0, so the motive left in the fields counts for nothing: the code
    // stays 1 and GREVE is not saved.
    QTest::newRow("paralisada de outro tipo: o texto não vai")
        << "situacao=1;tipo=0:1:Condições econômicas e de mercado;motivo=4:11:Outros;outros=GREVE"
        << "1|Condições econômicas e de mercado|<null>|<null>|<null>|0|0";
    QTest::newRow("não iniciada datada")
        << "situacao=2;tipos=4:16:Projeto de lavra em implantação;data=01/02/2008;inicio=06/2009"
        << "16|Projeto de lavra em implantação|<null>|01/02/2008|06/2009|0|0";
    QTest::newRow("não iniciada sem datas: as datas digitadas não vão")
        << "situacao=2;tipos=0:12:Aguardando licença ambiental;data=01/02/2008;inicio=06/2009"
        << "12|Aguardando licença ambiental|<null>|<null>|<null>|0|0";
    // Here the typed text replaces the type's own text in TipoOutros; MotivoOutros stays null.
    QTest::newRow("não iniciada por outros")
        << "situacao=2;tipos=5:17:Outros;outros=SEM RECURSOS;data=01/02/2008"
        << "17|SEM RECURSOS|<null>|<null>|<null>|0|0";
}
// clang-format on

void TstCriticaCaracOperacional::valoresGravados()
{
    QFETCH(QString, descricao);
    QFETCH(QString, gravado);
    const ValoresCaracterizacao v = ValoresGravados(campos(descricao));
    // Must follow the order of the parts in the gravado column.
    const QStringList lido{QString::number(v.idCaracterizacaoOperacional),
                           texto(v.tipoOutros),
                           texto(v.motivoOutros),
                           texto(v.data),
                           texto(v.dataInicioLavra),
                           v.arrendado ? QStringLiteral("1") : QStringLiteral("0"),
                           v.cedido ? QStringLiteral("1") : QStringLiteral("0")};
    QCOMPARE(lido.join(u'|'), gravado);
}

// clang-format off
void TstCriticaCaracOperacional::critica_data()
{
    // These beginnings end in "|", so a row adds only the controls painted and the focus.
    const QString obrigatorio = QStringLiteral("C|Campo obrigatório não informado.|");
    const QString invalida = QStringLiteral("C|Data inválida.|");
    const QString arrendamento = obrigatorio + "fraArrendamento,Label1,OptNao,OptSim|";
    // The space before "A data" belongs to the message; the comparison is exact.
    const QString posterior = QStringLiteral("I| A data não poderá ser superior à 31/12/2008.|mskDCOData|mskDCOData");
    const QString inicioAnoBase =
        QStringLiteral("I|O campo Início previsto da Lavra deverá ser maior que o Ano-Base.|mskDCODataLavra|"
                       "mskDCODataLavra");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QStringList>("falhas");

    // Without a situation the check stops there: the unanswered lease and cession are not
    // reported.
    QTest::newRow("nada escolhido") << "" << QStringList{obrigatorio + "CmbDCOSituaOp|"};
    QTest::newRow("em atividade sem título") << "situacao=0;processo=" + kRespondidas
                                             << QStringList{obrigatorio + "UCcmbVELM|"};
    QTest::newRow("arrendamento sem resposta") << "situacao=0;ced=0" << QStringList{arrendamento};
    QTest::newRow("cessão sem resposta") << "situacao=0;arr=0"
                                         << QStringList{obrigatorio + "FraCessao,lblCessao,optCessaoNao,optCessaoSim|"};
    // An impossible date and a month 13 pass, because these fields are not checked for situacao=0.
    QTest::newRow("em atividade, ocultos quaisquer")
        << "situacao=0;tipo=2:3:X;data=31/02/2009;inicio=13/2000" + kRespondidas << QStringList{};

    QTest::newRow("paralisada sem tipo") << kParalisada << QStringList{obrigatorio + "CmbDCOTipo|"};
    QTest::newRow("paralisada sem data") << kParalisada + ";tipo=2:3:X" << QStringList{};
    QTest::newRow("paralisada desde o ano seguinte") << kParalisada + ";tipo=2:3:X;data=01/01/2009"
                                                     << QStringList{posterior};
    // The save applies the base-year limit to this type too, although leaving the field accepts
    // the same date under "Solicitada em:".
    QTest::newRow("solicitada no ano seguinte") << kParalisada + ";tipo=5:5:X;data=01/01/2009"
                                                << QStringList{posterior};
    // The type at position 6 has no upper limit: 01/01/2009 passes.
    QTest::newRow("período autorizado além do ano-base") << kParalisada + ";tipo=6:6:X;data=01/01/2009"
                                                         << QStringList{};
    QTest::newRow("paralisada em 31 de fevereiro") << kParalisada + ";tipo=2:3:X;data=31/02/2008"
                                                   << QStringList{invalida + "mskDCOData|mskDCOData"};
    QTest::newRow("interdição sem motivo") << kParalisada + ";tipo=3:7:X"
                                           << QStringList{obrigatorio + "CmbDCOMotivo|"};
    QTest::newRow("interdição por outros em branco") << kParalisada + ";tipo=3:7:X;motivo=4:11:Outros;outros=   "
                                                     << QStringList{obrigatorio + "txtDCOOutros|txtDCOOutros"};
    QTest::newRow("interdição por outros") << kParalisada + ";tipo=3:7:X;motivo=4:11:Outros;outros=GREVE"
                                           << QStringList{};

    QTest::newRow("não iniciada sem tipo") << kNaoIniciada << QStringList{obrigatorio + "CmbDCOtipos|"};
    // Only the missing date is reported, not the missing start of mining as well.
    QTest::newRow("não iniciada datada sem datas") << kNaoIniciada + kDatada
                                                   << QStringList{obrigatorio + "mskDCOData|mskDCOData"};
    // Unlike a missing date, an invalid one does not stop the check: the start 01/2008 is still
    // compared with 2008, giving two failures.
    QTest::newRow("não iniciada em 31 de fevereiro")
        << kNaoIniciada + kDatada + ";data=31/02/2008;inicio=01/2008"
        << QStringList{invalida + "mskDCOData|mskDCOData", inicioAnoBase};
    QTest::newRow("não iniciada sem início da lavra")
        << kNaoIniciada + kDatada + ";data=01/02/2007"
        << QStringList{obrigatorio + "mskDCODataLavra|mskDCODataLavra"};
    QTest::newRow("início da lavra no mês 13") << kNaoIniciada + kDatada + ";data=01/02/2007;inicio=13/2009"
                                               << QStringList{invalida + "mskDCODataLavra|mskDCODataLavra"};
    // The year must be greater than the base year: 12/2008 is refused and 01/2009, in the next row
    // but one line of dates, passes.
    QTest::newRow("início da lavra no ano-base") << kNaoIniciada + kDatada + ";data=01/02/2007;inicio=12/2008"
                                                 << QStringList{inicioAnoBase};
    QTest::newRow("início da lavra depois do ano-base") << kNaoIniciada + kDatada + ";data=01/02/2007;inicio=01/2009"
                                                        << QStringList{};
    // An unanswered question does not stop the check either; its failure comes before those of the
    // dates.
    QTest::newRow("não iniciada sem resposta e início no ano-base")
        << "situacao=2;ced=1" + kDatada + ";data=01/02/2007;inicio=01/2008"
        << QStringList{arrendamento, inicioAnoBase};
    QTest::newRow("não iniciada por outros em branco") << kNaoIniciada + ";tipos=5:17:Outros;outros= "
                                                       << QStringList{obrigatorio + "txtDCOOutros|txtDCOOutros"};
    QTest::newRow("não iniciada por outros") << kNaoIniciada + ";tipos=5:17:Outros;outros=X" << QStringList{};
}
// clang-format on

void TstCriticaCaracOperacional::critica()
{
    QFETCH(QString, descricao);
    QFETCH(QStringList, falhas);
    QStringList vistas;
    for (const FalhaCaracterizacao& f : CriticaCaracOperacional(campos(descricao), kAnoBase))
        vistas << descreve(f);
    // Comparing whole lists also catches an extra, missing or reordered failure.
    QCOMPARE(vistas, falhas);
}

// clang-format off
void TstCriticaCaracOperacional::dataAoSair_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("rotulo");
    // The enum travels as int, which QFETCH and QCOMPARE handle without registering a type.
    QTest::addColumn<int>("situacao");
    // An untouched mask counts as empty and is accepted; one filled in part, as "12/__/____"
    // below, is invalid.
    QTest::newRow("vazia") << "__/__/____" << "Desde:" << int(SituacaoDataSituacao::Aceita);
    QTest::newRow("31 de fevereiro") << "31/02/2008" << "Solicitada em:" << int(SituacaoDataSituacao::Invalida);
    QTest::newRow("pela metade") << "12/__/____" << "Desde:" << int(SituacaoDataSituacao::Invalida);
    QTest::newRow("último dia do ano-base") << "31/12/2008" << "Desde:" << int(SituacaoDataSituacao::Aceita);
    QTest::newRow("desde o ano seguinte") << "01/01/2009" << "Desde:" << int(SituacaoDataSituacao::PosteriorAoBase);
    // The label decides whether the base-year limit applies: 01/01/2009 is too late under "Desde:"
    // but accepted here.
    QTest::newRow("solicitada no ano seguinte") << "01/01/2009" << "Solicitada em:"
                                                << int(SituacaoDataSituacao::Aceita);
    QTest::newRow("período além do ano-base") << "01/01/2010" << "Período autorizado até:"
                                              << int(SituacaoDataSituacao::Aceita);
}
// clang-format on

void TstCriticaCaracOperacional::dataAoSair()
{
    QFETCH(QString, data);
    QFETCH(QString, rotulo);
    QFETCH(int, situacao);
    QCOMPARE(int(VerificaDataSituacao(data, rotulo, kAnoBase)), situacao);
}

void TstCriticaCaracOperacional::inicioLavraAoSair_data()
{
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("vazio") << "__/____" << true;
    QTest::newRow("mês 13") << "13/2008" << false;
    QTest::newRow("mês 0") << "00/2009" << false;
    QTest::newRow("pela metade") << "06/20__" << false;
    // Leaving the field checks only the form of the month and year, without the base year; the
    // same 12/2008 is refused by the check before a save.
    QTest::newRow("no ano-base") << "12/2008" << true;
}

void TstCriticaCaracOperacional::inicioLavraAoSair()
{
    QFETCH(QString, inicio);
    QFETCH(bool, aceito);
    QCOMPARE(InicioLavraAceito(inicio), aceito);
}

// Starts a QCoreApplication only, so a test added here cannot create widgets. The .moc include
// below is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TstCriticaCaracOperacional)
#include "tst_criticacaracoperacional.moc"
