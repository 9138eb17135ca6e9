// The title rules that need no database: the process number and the dates as their fields are left, the
// check before a title is stored (first failure wins, in the order of the checks), what the screen shows
// for each failure, and which legal titles a stored title may switch between.
#include "platform/Mensagens.h"
#include "rights/legal/CriticaCaracLegal.h"
#include "rights/legal/TextosCaracterizacaoLegal.h"
#include "unidades/agrupamento/ProcessoVELM.h"

#include <QTest>

using namespace zev;
using namespace zev::direitos;

namespace {

// The tables below put their limits on either side of this year: 2008 passes and 2009 fails, for
// the process number and for the DOU alike. Changing it means moving those rows too.
const QString kAnoBase = QStringLiteral("2008");
// An empty date is the mask text with its blanks, not an empty string, so a row that empties a
// date has to spell the mask out.
const QString kSemData = QStringLiteral("__/__/____"); // a date field left empty

// A title that passes every check, changed by "field=value;field=value" ("diploma=-" chooses none).
DadosTitulo dados(const QString& mudancas)
{
    // The values are given by position, so they depend on the field order of DadosTitulo. The DOU
    // year 2005 lies between the process year 2001 and the base year 2008, and kind 2 passes
    // without a validity date, so a row has to state only what it changes.
    DadosTitulo d{QStringLiteral("123.456/2001"),
                  2,
                  QStringLiteral("N-1"),
                  QStringLiteral("15/03/2005"),
                  kSemData,
                  QStringLiteral("10,00"),
                  {1},
                  {1}};
    // An empty change list yields no parts and returns the title untouched, which is what the "all
    // fine" row relies on. If a field is named twice, the later value wins.
    for (const QString& mudanca : mudancas.split(u';', Qt::SkipEmptyParts)) {
        const QString campo = mudanca.section(u'=', 0, 0);
        // With nothing after the equals sign the value is an empty string; that is how "area=" or
        // "numero=" clears a field.
        const QString valor = mudanca.section(u'=', 1);
        // The ids are parsed for every field but used only by the two list fields:
        // "substancias=4,5,2" gives 4, 5 and 2, and "substancias=" gives an empty list. For other
        // fields the result is dropped.
        QList<qint64> ids;
        for (const QString& id : valor.split(u',', Qt::SkipEmptyParts))
            ids << id.toLongLong();
        // A misspelt field name ends in qFatal and stops the run; otherwise the row would test the
        // unchanged title under a misleading name. For diploma only "-" means no choice: an empty
        // value converts to 0, which is a kind of its own.
        if (campo == QLatin1String("processo"))
            d.processo = valor;
        else if (campo == QLatin1String("diploma"))
            d.idDiplomaLegal = valor == QLatin1String("-") ? std::nullopt : std::optional<int>(valor.toInt());
        else if (campo == QLatin1String("numero"))
            d.numero = valor;
        else if (campo == QLatin1String("dou"))
            d.dou = valor;
        else if (campo == QLatin1String("validade"))
            d.dataValidade = valor;
        else if (campo == QLatin1String("area"))
            d.area = valor;
        else if (campo == QLatin1String("substancias"))
            d.substancias = ids;
        else if (campo == QLatin1String("municipios"))
            d.municipios = ids;
        else
            qFatal("no field %s", qPrintable(campo));
    }
    return d;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, so the two must be renamed together. Columns are fetched by name and type, and a mismatch
// shows up only at run time.
class TstCriticaCaracLegal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numeroProcesso_data()
    {
        QTest::addColumn<QString>("texto");
        // The enum travels as int, so the column needs no metatype declaration for it; the price
        // is that a failed comparison prints numbers, not enumerator names.
        QTest::addColumn<int>("situacao");
        using S = SituacaoNumeroProcesso;
        // clang-format off
        QTest::newRow("empty")          << "___.___/____" << int(S::SemDigitos);
        QTest::newRow("one digit")      << "1__.___/____" << int(S::Incompleto);
        // A missing digit is reported as incomplete even when it belongs to the year; the year is
        // judged only once all ten digits are there.
        QTest::newRow("nine digits")    << "123.456/200_" << int(S::Incompleto);
        QTest::newRow("year 1899")      << "123.456/1899" << int(S::AnoInvalido);
        // Both ends of the year range are accepted: 1900 and the base year pass, while 1899 and
        // 2009 fail.
        QTest::newRow("year 1900")      << "123.456/1900" << int(S::Valido);
        QTest::newRow("the base year")  << "123.456/2008" << int(S::Valido);
        QTest::newRow("base year + 1")  << "123.456/2009" << int(S::AnoInvalido);
        // clang-format on
    }
    void numeroProcesso()
    {
        QFETCH(QString, texto);
        QFETCH(int, situacao);
        QCOMPARE(int(VerificaNumeroProcesso(texto, kAnoBase)), situacao);
    }

    void partesDoNumero()
    {
        const ProcessoVELM p = ProcessoVELM::DoTexto(QStringLiteral("123.456/2001"));
        // The number part loses its dot and the year is kept apart, so Texto has to put the dot
        // and the slash back to return the text it was read from.
        QCOMPARE(p.VELM, QStringLiteral("123456"));
        QCOMPARE(p.AnoVELM, QStringLiteral("2001"));
        QCOMPARE(p.Texto(), QStringLiteral("123.456/2001"));
    }

    void datas_data()
    {
        QTest::addColumn<bool>("dou");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("situacao");
        using S = SituacaoData;
        // clang-format off
        QTest::newRow("DOU empty")              << true  << "__/__/____" << int(S::Valida);
        QTest::newRow("DOU in the base year")   << true  << "31/12/2008" << int(S::Valida);
        QTest::newRow("DOU after the base year")<< true  << "01/01/2009" << int(S::AnoPosteriorAoBase);
        // A year with blanks left in it counts as later than the base year, not as an invalid
        // date. The next row has a year within the limit, so there the calendar decides.
        QTest::newRow("DOU half-typed year")    << true  << "12/10/20__" << int(S::AnoPosteriorAoBase);
        QTest::newRow("DOU 31 February")        << true  << "31/02/2005" << int(S::Invalida);
        QTest::newRow("validity empty")         << false << "__/__/____" << int(S::Valida);
        // The validity date has no upper limit: its check takes no base year, and only the form
        // and the calendar count.
        QTest::newRow("validity far ahead")     << false << "31/12/2050" << int(S::Valida);
        QTest::newRow("validity 31 April")      << false << "31/04/2010" << int(S::Invalida);
        QTest::newRow("validity half-typed")    << false << "12/1_/____" << int(S::Invalida);
        // clang-format on
    }
    void datas()
    {
        QFETCH(bool, dou);
        QFETCH(QString, texto);
        QFETCH(int, situacao);
        QCOMPARE(int(dou ? VerificaDataDOU(texto, kAnoBase) : VerificaDataValidade(texto)), situacao);
    }

    void critica_data()
    {
        QTest::addColumn<QString>("mudancas");
        // The size of the group is not part of the title, so it has its own column and goes to the
        // check as a separate argument.
        QTest::addColumn<int>("agrupados");
        QTest::addColumn<int>("falha");
        using F = FalhaTitulo;
        // clang-format off
        QTest::newRow("all fine")                     << ""                                                   << 0 << int(F::Nenhuma);
        QTest::newRow("empty screen: number first")   << "processo=___.___/____;diploma=-;area=;numero=;substancias=;municipios=" << 0 << int(F::ProcessoVazio);
        // The check before storing refuses only an empty number; VerificaNumeroProcesso is what
        // reports a partly typed one as incomplete. The row also empties the DOU, so no date is
        // left to compare with the untyped year.
        QTest::newRow("half-typed number passes")     << "processo=123.45_/____;dou=__/__/____"               << 0 << int(F::Nenhuma);
        QTest::newRow("no legal title")               << "diploma=-"                                          << 0 << int(F::DiplomaVazio);
        QTest::newRow("group, dialog never shown")    << "diploma=1"                                          << 0 << int(F::AgrupadosInsuficientes);
        // Kind 1 needs at least two grouped processes: 0 and 1 fail alike, and 2 passes.
        QTest::newRow("group of one")                 << "diploma=1"                                          << 1 << int(F::AgrupadosInsuficientes);
        QTest::newRow("group of two")                 << "diploma=1"                                          << 2 << int(F::Nenhuma);
        QTest::newRow("area empty")                   << "area="                                              << 0 << int(F::AreaVazia);
        QTest::newRow("area zero")                    << "area=0,00"                                          << 0 << int(F::AreaZero);
        // The groups here are thousands: the dot separates them and the comma starts the decimals,
        // so 1.234,56 must be read as a nonzero area.
        QTest::newRow("area with groups")             << "area=1.234,56"                                      << 0 << int(F::Nenhuma);
        QTest::newRow("number empty")                 << "numero="                                            << 0 << int(F::NumeroVazio);
        QTest::newRow("DOU after base year")          << "dou=01/01/2009"                                     << 0 << int(F::DouPosteriorAoBase);
        QTest::newRow("DOU 31 February")              << "dou=31/02/2005"                                     << 0 << int(F::DouInvalida);
        // Only the years are compared: for process year 2001, the last day of 2000 fails and the
        // first day of 2001 passes.
        QTest::newRow("DOU before process year")      << "dou=31/12/2000"                                     << 0 << int(F::DouAnteriorAoProcesso);
        QTest::newRow("DOU in process year")          << "dou=01/01/2001"                                     << 0 << int(F::Nenhuma);
        // Kind 2 does not require a validity date, yet one that is filled in is still held against
        // the process year, here 2000 against 2001.
        QTest::newRow("hidden validity too early")    << "validade=01/01/2000"                                << 0 << int(F::ValidadeAnteriorAoProcesso);
        QTest::newRow("kind 6 without validity")      << "diploma=6"                                          << 0 << int(F::ValidadeVazia);
        QTest::newRow("kind 6 half-typed validity")   << "diploma=6;validade=12/1_/2010"                      << 0 << int(F::ValidadeInvalida);
        QTest::newRow("kind 6 with validity")         << "diploma=6;validade=31/12/2010"                      << 0 << int(F::Nenhuma);
        QTest::newRow("no substance")                 << "substancias="                                       << 0 << int(F::SubstanciaVazia);
        QTest::newRow("no municipality")              << "municipios="                                        << 0 << int(F::MunicipioVazio);
        // Substances 4 and 5 are the waters in these rows. For kind 7 a single water is enough to
        // refuse the title, even beside another substance.
        QTest::newRow("kind 7 with a water")          << "diploma=7;validade=31/12/2010;substancias=4,2"      << 0 << int(F::AguaNaoAdmitida);
        // Kind 9 refuses a title holding nothing but waters, with one failure for a single water
        // and another for both. Adding substance 2 makes it pass, and the last row shows that kind
        // 2 has no such rule.
        QTest::newRow("kind 9 with water alone")      << "diploma=9;substancias=4"                            << 0 << int(F::GuiaSomenteAguaUma);
        QTest::newRow("kind 9 with both waters")      << "diploma=9;substancias=4,5"                          << 0 << int(F::GuiaSomenteAguas);
        QTest::newRow("kind 9 waters and another")    << "diploma=9;substancias=4,5,2"                        << 0 << int(F::Nenhuma);
        QTest::newRow("kind 9 table water, another")  << "diploma=9;substancias=5,2"                          << 0 << int(F::Nenhuma);
        QTest::newRow("kind 2 with a water alone")    << "substancias=5"                                      << 0 << int(F::Nenhuma);
        // clang-format on
    }
    void critica()
    {
        QFETCH(QString, mudancas);
        QFETCH(int, agrupados);
        QFETCH(int, falha);
        QCOMPARE(int(CriticaCaracLegal(dados(mudancas), kAnoBase, agrupados)), falha);
    }

    // What the screen does with a failure: the message as the screen shows it, the icon, the marked fields,
    // the focus and the emptied date.
    void descricao()
    {
        const DescricaoFalha numero = DescreveFalha(FalhaTitulo::ProcessoVazio);
        QCOMPARE(numero.mensagem, QStringLiteral("Campo obrigatório não informado."));
        QCOMPARE(numero.icone, int(platform::vbInformation));
        QCOMPARE(numero.marcados, QStringList{QStringLiteral("mskCaracLegalVELM")});
        QCOMPARE(numero.foco, QStringLiteral("mskCaracLegalVELM"));
        const DescricaoFalha dou = DescreveFalha(FalhaTitulo::DouAnteriorAoProcesso);
        QCOMPARE(dou.mensagem, QStringLiteral("O ano informado deve ser igual ou maior que o ano do processo VELM."));
        QCOMPARE(dou.esvazia, QStringLiteral("mskCaracLegalDOU"));
        // An empty name means the focus is not directed to any field; for this failure the
        // description only names the date to empty.
        QCOMPARE(dou.foco, QString());
        QVERIFY(DescreveFalha(FalhaTitulo::AreaZero).selecionaArea);
        QCOMPARE(DescreveFalha(FalhaTitulo::DouPosteriorAoBase).mensagem, QStringLiteral("Data inválida!"));
        QCOMPARE(DescreveFalha(FalhaTitulo::DouPosteriorAoBase).icone, int(platform::vbCritical));
        // One failure can mark several fields: a missing municipality marks the state box as well,
        // in this order.
        QCOMPARE(DescreveFalha(FalhaTitulo::MunicipioVazio).marcados,
                 (QStringList{QStringLiteral("UCcmbUF"), QStringLiteral("UCcmbMunicipio")}));
        QVERIFY(DescreveFalha(FalhaTitulo::AguaNaoAdmitida)
                    .mensagem.endsWith(QStringLiteral("\r - Registro de Extração - REXT.")));
        // The loop relies on the failures being numbered without gaps from ProcessoVazio to
        // GuiaSomenteAguas. One added after the last is not covered until the upper bound moves.
        // The number of a failure without a message is printed.
        for (int f = int(FalhaTitulo::ProcessoVazio); f <= int(FalhaTitulo::GuiaSomenteAguas); ++f)
            QVERIFY2(!DescreveFalha(FalhaTitulo(f)).mensagem.isEmpty(), qPrintable(QString::number(f)));
    }

    // A stored title switches only among kinds 0, 1, 2, 3, 4 and 6; keeping its kind is always allowed.
    void trocaDeDiploma_data()
    {
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("para");
        QTest::addColumn<bool>("permitida");
        // clang-format off
        QTest::newRow("0 to 1") << 0 << 1 << true;
        QTest::newRow("2 to 6") << 2 << 6 << true;
        QTest::newRow("6 to 0") << 6 << 0 << true;
        // The refused rows cover a target outside the list, then a source outside it (5 to 6),
        // then both (7 to 8). The check is thus on both ends, and equal kinds pass even when
        // outside the list.
        QTest::newRow("2 to 5") << 2 << 5 << false;
        QTest::newRow("2 to 9") << 2 << 9 << false;
        QTest::newRow("5 to 6") << 5 << 6 << false;
        QTest::newRow("7 to 8") << 7 << 8 << false;
        QTest::newRow("5 to 5") << 5 << 5 << true;
        // clang-format on
    }
    void trocaDeDiploma()
    {
        QFETCH(int, de);
        QFETCH(int, para);
        QFETCH(bool, permitida);
        QCOMPARE(PermiteTrocaDiploma(de, para), permitida);
    }

    // The lists in the confirmations: later items under the first, after 26 blanks.
    void confirmacao()
    {
        const QString margem = QLatin1Char('\n') + QString(26, QLatin1Char(' '));
        // The empty item in the middle is skipped, so it leaves no blank line between the two
        // substances.
        QCOMPARE(ItemsDoList({QStringLiteral("OURO (t)"), QString(), QStringLiteral("FERRO (t)")}),
                 QStringLiteral("OURO (t)") + margem + QStringLiteral("FERRO (t)"));
        QCOMPARE(ItemsDoList({}), QString());
        // The whole text is compared, including the blanks after each label, so any change in the
        // wording or spacing of the template must be repeated here.
        QCOMPARE(TextoConfirmacao(kConfirmaExclusao, QStringLiteral("123.456/2001"), QStringLiteral("Portaria"),
                                  QStringLiteral("OURO (t)"), QStringLiteral("MG-Itabira")),
                 QStringLiteral("Confirma a exclusão do Processo VELM, cujos dados estão listados a seguir:\n\n"
                                "Número/Ano:    123.456/2001\n\nDiploma legal:    Portaria\n\nSubstância(s):   OURO "
                                "(t)\n\nMunicípio(s):      MG-Itabira"));
    }
};

// The guiless main creates no GUI application, so the code tested here must not need widgets. The
// moc include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstCriticaCaracLegal)
#include "tst_criticacaraclegal.moc"
