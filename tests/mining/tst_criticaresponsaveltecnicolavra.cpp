// The checks of the mine technician screen over its values: the order of the save checks (only the first failure
// counts), the CREA and ART groups given all or none, the ART date against 1900 and today, periods that are no
// real dates; the mineral-water complexes' order of the same checks; then the rules of the initial, final and ART
// dates when they are left, for the base year 2008.
#include "platform/Mensagens.h"
#include "unidades/tecnico/CriticaTecnicoLavra.h"

#include <QTest>

using namespace zev;
using namespace zev::tecnico;
using namespace zev::platform;

// The three types below are used as table columns, which Qt Test keeps in QVariants.
Q_DECLARE_METATYPE(EntradaCriticaTecnico)
Q_DECLARE_METATYPE(std::optional<Falha>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The text behind message number 109, as mensagens() confirms. The tables mostly compare the
// number.
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
// Used by the default order when two fields of a group are missing. It has no number here, so it
// is expected through Falha::Texto.
const QString kPlural = QStringLiteral("Campos obrigatórios não informados.");
const QString kInvalida = QStringLiteral("Data inválida.");
// A fixed "today" handed in with the entry, so that the limit on the ART date doesn't move with
// the clock.
const QDate kHoje(2009, 3, 15);

// An entry that passes: every required field, no CREA and no ART.
EntradaCriticaTecnico Valida()
{
    EntradaCriticaTecnico e;
    e.mina = true;
    e.cpfDigitos = QStringLiteral("12345678909");
    e.nome = QStringLiteral("JOSÉ");
    // Each date travels twice, as the masked text and as its digits alone. The digits tell whether
    // anything was typed, the text is what gets read as a date, so a row that empties a date
    // changes both.
    e.inicial = QStringLiteral("01/01/2008");
    e.inicialDigitos = QStringLiteral("01012008");
    e.final = QStringLiteral("31/12/2008");
    e.finalDigitos = QStringLiteral("31122008");
    e.frequencia = true;
    // The untouched mask. artDataDigitos stays empty beside it, which means that no ART date was
    // given.
    e.artData = QStringLiteral("__/__/____");
    e.endereco = QStringLiteral("RUA A");
    e.uf = true;
    e.municipio = true;
    e.cepDigitos = QStringLiteral("30100000");
    e.hoje = kHoje;
    return e;
}

EntradaCriticaTecnico Com(const std::function<void(EntradaCriticaTecnico&)>& muda)
{
    // Works on a fresh copy, so rows can't affect one another.
    EntradaCriticaTecnico e = Valida();
    muda(e);
    return e;
}

void artData(EntradaCriticaTecnico& e, const QString& texto)
{
    e.artData = texto;
    // Drops the slashes and the mask's blanks: "15/03/2009" gives "15032009", "__/__/____" gives
    // an empty string.
    e.artDataDigitos = QString(texto).remove(u'/').remove(u'_');
}

// Builds message 109 marking one field. In the rows below the focus goes along for text and date
// fields such as the CPF and the name, but not for the lists or the CEP. Returns the optional
// directly because the column's type must match exactly.
std::optional<Falha> Obrigatorio(const QString& campo, bool foco)
{
    Falha f = Falha::Numero(109).pinta({campo});
    if (foco)
        f.focaliza(campo);
    return f;
}

} // namespace

class TstCriticaResponsavelTecnicoLavra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each slot ending in _data fills the table for the slot of the same name without it.
    // mensagens() has no table and runs once.
    void critica_data();
    void critica();
    void mensagens();
    void ordemComplexo_data();
    void ordemComplexo();
    void dataInicial_data();
    void dataInicial();
    void dataFinal_data();
    void dataFinal();
    void dataArt_data();
    void dataArt();
};

void TstCriticaResponsavelTecnicoLavra::critica_data()
{
    QTest::addColumn<EntradaCriticaTecnico>("entrada");
    QTest::addColumn<std::optional<Falha>>("falha");
    const QString art = QStringLiteral("mskRespDataElabLavra");

    QTest::newRow("all required, no CREA, no ART") << Valida() << std::optional<Falha>();
    // Either of the two will do: the box alone satisfies the address requirement.
    QTest::newRow("post-office box instead of the address") << Com([](auto& e) {
        e.endereco.clear();
        e.caixaPostal = QStringLiteral("CP 10");
    }) << std::optional<Falha>();
    // The ART date equals kHoje, the last day allowed. The CREA number "A1" passes because it
    // holds a digit; compare "ABC" further down.
    QTest::newRow("CREA and ART complete, ART today") << Com([](auto& e) {
        e.profissao = e.creaJurisdicao = e.artJurisdicao = true;
        e.creaNumero = QStringLiteral("A1");
        e.artNumero = QStringLiteral("77");
        artData(e, QStringLiteral("15/03/2009"));
    }) << std::optional<Falha>();

    // A number of -1 marks a failure that blocks the save without showing a message; mensagens()
    // checks that FalhaSemMensagem() recognises it.
    Falha ordem;
    ordem.numero = -1;
    // The final date is one day before the initial one: 09/05 against 10/05.
    QTest::newRow("initial after final: marked, no message")
        << Com([](auto& e) {
               e.inicial = QStringLiteral("10/05/2008");
               e.final = QStringLiteral("09/05/2008");
               e.finalDigitos = QStringLiteral("09052008");
           })
        << std::optional<Falha>(
               ordem.pinta({QStringLiteral("mskPeriodoFinal")}).focaliza(QStringLiteral("mskPeriodoFinal")));
    // Number and jurisdiction are missing too, yet the date is what gets reported: its validity is
    // checked before the completeness of the ART group. 31/12/1899 is the last day refused by the
    // 1900 limit.
    QTest::newRow("ART date 31/12/1899") << Com([](auto& e) { artData(e, QStringLiteral("31/12/1899")); })
                                         << std::optional<Falha>(Falha::Numero(153).pinta({art}).focaliza(art));
    // A complete date that the calendar doesn't have is refused like one that is too old.
    QTest::newRow("ART date 31/02/2008") << Com([](auto& e) { artData(e, QStringLiteral("31/02/2008")); })
                                         << std::optional<Falha>(Falha::Numero(153).pinta({art}).focaliza(art));
    // Both are missing and the mine wins, as only the first failure is returned.
    QTest::newRow("no mine before an empty CPF") << Com([](auto& e) {
        e.mina = false;
        e.cpfDigitos.clear();
    }) << Obrigatorio(QStringLiteral("cmbMina"), false);
    QTest::newRow("no CPF") << Com([](auto& e) { e.cpfDigitos.clear(); })
                            << Obrigatorio(QStringLiteral("mskCPFRespLavra"), true);
    QTest::newRow("no name") << Com([](auto& e) { e.nome.clear(); })
                             << Obrigatorio(QStringLiteral("txtNomeRespLavra"), true);
    // Text and digits are both reset, as in a mask that nobody has touched.
    QTest::newRow("no initial date") << Com([](auto& e) {
        e.inicial = QStringLiteral("__/__/____");
        e.inicialDigitos.clear();
    }) << Obrigatorio(QStringLiteral("mskPeriodoInicial"), true);
    QTest::newRow("no final date") << Com([](auto& e) {
        e.final = QStringLiteral("__/__/____");
        e.finalDigitos.clear();
    }) << Obrigatorio(QStringLiteral("mskPeriodoFinal"), true);
    // Periods are stored with real dates only.
    QTest::newRow("initial date half typed")
        << Com([](auto& e) {
               // Six digits were typed, so the date isn't missing (109) but invalid (153).
               e.inicial = QStringLiteral("01/01/20__");
               e.inicialDigitos = QStringLiteral("010120");
           })
        << std::optional<Falha>(Falha::Numero(153)
                                    .pinta({QStringLiteral("mskPeriodoInicial")})
                                    .focaliza(QStringLiteral("mskPeriodoInicial")));
    QTest::newRow("final date 31/02/2008") << Com([](auto& e) {
        e.final = QStringLiteral("31/02/2008");
        e.finalDigitos = QStringLiteral("31022008");
    })
                                           << std::optional<Falha>(Falha::Numero(153)
                                                                       .pinta({QStringLiteral("mskPeriodoFinal")})
                                                                       .focaliza(QStringLiteral("mskPeriodoFinal")));
    QTest::newRow("no frequency") << Com([](auto& e) { e.frequencia = false; })
                                  << Obrigatorio(QStringLiteral("cmbFrequencia"), false);

    // One field of the CREA group makes the other two required. With two missing the plural text
    // is used, both are marked and neither takes the focus.
    QTest::newRow("profession only") << Com([](auto& e) { e.profissao = true; })
                                     << std::optional<Falha>(
                                            Falha::Texto(kPlural).pinta({QStringLiteral("txtRespCREANumero"),
                                                                         QStringLiteral("cmbRespCREAJurisdicao")}));
    QTest::newRow("CREA number only") << Com([](auto& e) { e.creaNumero = QStringLiteral("12"); })
                                      << std::optional<Falha>(
                                             Falha::Texto(kPlural).pinta({QStringLiteral("cmbRespProfissao"),
                                                                          QStringLiteral("cmbRespCREAJurisdicao")}));
    QTest::newRow("CREA jurisdiction only")
        << Com([](auto& e) { e.creaJurisdicao = true; })
        << std::optional<Falha>(
               Falha::Texto(kPlural).pinta({QStringLiteral("cmbRespProfissao"), QStringLiteral("txtRespCREANumero")}));
    // With a single field of the group missing the refusal is message 109 instead of the plural
    // text.
    QTest::newRow("profession and number") << Com([](auto& e) {
        e.profissao = true;
        e.creaNumero = QStringLiteral("12");
    }) << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("cmbRespCREAJurisdicao")}));
    QTest::newRow("profession and jurisdiction")
        << Com([](auto& e) { e.profissao = e.creaJurisdicao = true; })
        << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("txtRespCREANumero")}));
    QTest::newRow("number and jurisdiction") << Com([](auto& e) {
        e.creaNumero = QStringLiteral("12");
        e.creaJurisdicao = true;
    }) << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("cmbRespProfissao")}));
    // The ART group follows the same rule as the CREA one: two missing give the plural text, one
    // missing gives 109.
    QTest::newRow("ART number only") << Com([](auto& e) {
        e.artNumero = QStringLiteral("77");
    }) << std::optional<Falha>(Falha::Texto(kPlural).pinta({art, QStringLiteral("cmbRespARTJurisdicao")}));
    // The date is a valid one here, so the check gets as far as the group.
    QTest::newRow("ART date only") << Com([](auto& e) { artData(e, QStringLiteral("01/02/2008")); })
                                   << std::optional<Falha>(
                                          Falha::Texto(kPlural).pinta({QStringLiteral("txtRespARTNumero"),
                                                                       QStringLiteral("cmbRespARTJurisdicao")}));
    QTest::newRow("ART date and jurisdiction") << Com([](auto& e) {
        artData(e, QStringLiteral("01/02/2008"));
        e.artJurisdicao = true;
    }) << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("txtRespARTNumero")}));
    QTest::newRow("ART number and date") << Com([](auto& e) {
        artData(e, QStringLiteral("01/02/2008"));
        e.artNumero = QStringLiteral("77");
    }) << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("cmbRespARTJurisdicao")}));
    // Valida() gives no post-office box, so emptying the address leaves neither. The address is
    // the one marked.
    QTest::newRow("neither address nor box")
        << Com([](auto& e) { e.endereco.clear(); }) << Obrigatorio(QStringLiteral("txtRespEndereco"), true);
    QTest::newRow("no state") << Com([](auto& e) { e.uf = false; })
                              << Obrigatorio(QStringLiteral("cmbRespUFResp"), false);
    QTest::newRow("no municipality") << Com([](auto& e) { e.municipio = false; })
                                     << Obrigatorio(QStringLiteral("cmbRespMunicipio"), false);
    QTest::newRow("no CEP") << Com([](auto& e) { e.cepDigitos.clear(); })
                            << Obrigatorio(QStringLiteral("mskRespCEP"), false);
    // The group is complete but the number has no digit in it. This refusal sets the focus and
    // marks no field.
    QTest::newRow("CREA of letters only")
        << Com([](auto& e) {
               e.profissao = e.creaJurisdicao = true;
               e.creaNumero = QStringLiteral("ABC");
           })
        << std::optional<Falha>(
               Falha::Texto(QStringLiteral("CREA inválido!")).focaliza(QStringLiteral("txtRespCREANumero")));
    // Number, date and jurisdiction are all given, which takes the entry past the group check to
    // the number itself.
    QTest::newRow("ART number of letters only")
        << Com([](auto& e) {
               e.artNumero = QStringLiteral("ART");
               artData(e, QStringLiteral("01/02/2008"));
               e.artJurisdicao = true;
           })
        << std::optional<Falha>(
               Falha::Texto(QStringLiteral("Número ART inválido!")).focaliza(QStringLiteral("txtRespARTNumero")));
    // One day after kHoje. The message quotes that day and carries the information icon, which is
    // why vbInformation is part of the expected value.
    QTest::newRow("ART date tomorrow")
        << Com([](auto& e) {
               e.artNumero = QStringLiteral("77");
               artData(e, QStringLiteral("16/03/2009"));
               e.artJurisdicao = true;
           })
        << std::optional<Falha>(
               Falha::Texto(QStringLiteral("O campo data tem que ser menor ou igual a 15/03/2009."), vbInformation)
                   .pinta({art})
                   .focaliza(art));
}

void TstCriticaResponsavelTecnicoLavra::critica()
{
    QFETCH(EntradaCriticaTecnico, entrada);
    QFETCH(std::optional<Falha>, falha);
    // Called without an order, so these rows run the mine screen's one. The optional is compared
    // whole: message, marked fields and focus together.
    QCOMPARE(CriticaTecnicoLavra(entrada), falha);
}

void TstCriticaResponsavelTecnicoLavra::mensagens()
{
    // The texts as the user reads them, and the one failure that shows none.
    QCOMPARE(CriticaTecnicoLavra(Com([](auto& e) { e.mina = false; }))->mensagem(), k109);
    // The -> reads the optional without testing it, so the entries in this method have to be ones
    // that the check refuses.
    QCOMPARE(CriticaTecnicoLavra(Com([](auto& e) { artData(e, QStringLiteral("12/03/1899")); }))->mensagem(),
             kInvalida);
    // The same pair of dates as in the table: the save is blocked, and the screen has no text to
    // show for it.
    QVERIFY(FalhaSemMensagem(*CriticaTecnicoLavra(Com([](auto& e) {
        e.inicial = QStringLiteral("10/05/2008");
        e.final = QStringLiteral("09/05/2008");
        e.finalDigitos = QStringLiteral("09052008");
    }))));
}

// The complexes' screen checks each date right after finding it given (its base year too), the period's order before
// the frequency, a group given in part with message 109 whatever is missing, the ART date after the address.
void TstCriticaResponsavelTecnicoLavra::ordemComplexo_data()
{
    QTest::addColumn<EntradaCriticaTecnico>("entrada");
    QTest::addColumn<std::optional<Falha>>("falha");
    const QString inicial = QStringLiteral("mskPeriodoInicial");
    const QString final = QStringLiteral("mskPeriodoFinal");
    const QString art = QStringLiteral("mskRespDataElabLavra");
    // Expected value for a refusal with its own text that both marks and focuses the one field.
    const auto texto = [](const QString& t, const QString& campo) {
        return std::optional<Falha>(Falha::Texto(t).pinta({campo}).focaliza(campo));
    };
    // Sets the text and the digits together so that they can't disagree. The row functions capture
    // it by value as [data].
    const auto data = [](QString& texto, QString& digitos, const QString& valor) {
        texto = valor;
        digitos = QString(valor).remove(u'/').remove(u'_');
    };
    // The same valid entry passes in this order as well, once ordemComplexo() has given it the
    // base year.
    QTest::newRow("passes") << Valida() << std::optional<Falha>();
    // The date would be refused with 153 on its own; the missing complex comes first.
    QTest::newRow("no complex before an ART date of 1899") << Com([](auto& e) {
        e.mina = false;
        artData(e, QStringLiteral("12/03/1899"));
    }) << Obrigatorio(QStringLiteral("cmbMina"), false);
    // The final date is empty as well. The initial one is refused for its year first, because it
    // is fully checked before the final is looked at.
    QTest::newRow("initial year before, ahead of an empty final") << Com([data](auto& e) {
        data(e.inicial, e.inicialDigitos, QStringLiteral("31/12/2007"));
        data(e.final, e.finalDigitos, QStringLiteral("__/__/____"));
    }) << texto(QStringLiteral("A Data Inicial deve ser maior ou igual à 01/01/2008"), inicial);
    // One day past the base year; 31/12/2008 is the last one allowed.
    QTest::newRow("initial year after") << Com([data](auto& e) {
        data(e.inicial, e.inicialDigitos, QStringLiteral("01/01/2009"));
    }) << texto(QStringLiteral("A Data Inicial deve ser menor ou igual à 31/12/2008"), inicial);
    // 2008 is a leap year, but 30 February still doesn't exist.
    QTest::newRow("initial 30 February") << Com([data](auto& e) {
        data(e.inicial, e.inicialDigitos, QStringLiteral("30/02/2008"));
    }) << std::optional(Falha::Numero(153).pinta({inicial}).focaliza(inicial));
    QTest::newRow("final year after") << Com([data](auto& e) {
        data(e.final, e.finalDigitos, QStringLiteral("01/01/2009"));
    }) << texto(QStringLiteral("A Data Final deve ser menor ou igual à 31/12/2008"), final);
    Falha ordem;
    ordem.numero = -1;
    // The frequency is missing too, and the silent failure for the dates comes ahead of it.
    QTest::newRow("final before initial, ahead of the frequency") << Com([data](auto& e) {
        data(e.inicial, e.inicialDigitos, QStringLiteral("10/05/2008"));
        data(e.final, e.finalDigitos, QStringLiteral("09/05/2008"));
        e.frequencia = false;
    }) << std::optional(ordem.pinta({final}).focaliza(final));
    // The mine screen's order answers this same entry with the plural text. Here it is 109, with
    // the same two fields marked.
    QTest::newRow("profession alone: 109 for both missing")
        << Com([](auto& e) { e.profissao = true; })
        << std::optional(Falha::Numero(109).pinta(
               {QStringLiteral("txtRespCREANumero"), QStringLiteral("cmbRespCREAJurisdicao")}));
    QTest::newRow("ART number alone: 109 for both missing")
        << Com([](auto& e) { e.artNumero = QStringLiteral("1"); })
        << std::optional(Falha::Numero(109).pinta({art, QStringLiteral("cmbRespARTJurisdicao")}));
    // The ART group is complete so that only the CEP and the old date compete, and the CEP is
    // reported.
    QTest::newRow("CEP before an ART date of 1899") << Com([](auto& e) {
        e.cepDigitos.clear();
        e.artNumero = QStringLiteral("1");
        e.artJurisdicao = true;
        artData(e, QStringLiteral("12/03/1899"));
    }) << Obrigatorio(QStringLiteral("mskRespCEP"), false);
    // The CREA group is complete and its number has no digits, so it would be refused by itself;
    // the ART date is checked before it.
    QTest::newRow("ART date of 1899 before a CREA of letters") << Com([](auto& e) {
        e.artNumero = QStringLiteral("1");
        e.artJurisdicao = true;
        artData(e, QStringLiteral("12/03/1899"));
        e.profissao = e.creaJurisdicao = true;
        e.creaNumero = QStringLiteral("ABC");
    }) << std::optional(Falha::Numero(153).pinta({art}).focaliza(art));
    // Numbers of blanks only count as given for the groups, and hold no number to refuse.
    QTest::newRow("ART and CREA numbers of blanks only pass") << Com([](auto& e) {
        // Compare the numbers made of letters, which are refused. The date is a real one here so
        // that nothing else stops the entry.
        e.artNumero = QStringLiteral("   ");
        e.artJurisdicao = true;
        artData(e, QStringLiteral("12/03/2008"));
        e.profissao = e.creaJurisdicao = true;
        e.creaNumero = QStringLiteral("  ");
    }) << std::optional<Falha>();
}

void TstCriticaResponsavelTecnicoLavra::ordemComplexo()
{
    QFETCH(EntradaCriticaTecnico, entrada);
    QFETCH(std::optional<Falha>, falha);
    // The base year is set here for all rows and not in Valida(). The rows rely on it: a date
    // outside 2008 is refused by this order during the save itself.
    entrada.anoBase = QStringLiteral("2008");
    QCOMPARE(CriticaTecnicoLavra(entrada, OrdemCritica::Complexo), falha);
}

void TstCriticaResponsavelTecnicoLavra::dataInicial_data()
{
    // The rows stream plain literals into this column; Qt Test turns them into QString.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<QString>>("recusa");
    // Leaving the field empty isn't refused at this point. The save check is what requires the
    // date.
    QTest::newRow("nothing typed") << "__/__/____" << std::optional<QString>();
    // Both ends of the base year are allowed, so the refusals begin one day outside them, at
    // 31/12/2007 and 01/01/2009.
    QTest::newRow("first day") << "01/01/2008" << std::optional<QString>();
    QTest::newRow("last day") << "31/12/2008" << std::optional<QString>();
    QTest::newRow("year before") << "31/12/2007"
                                 << std::optional<QString>(
                                        QStringLiteral("A Data Inicial deve ser maior ou igual à 01/01/2008"));
    QTest::newRow("year after") << "01/01/2009"
                                << std::optional<QString>(
                                       QStringLiteral("A Data Inicial deve ser menor ou igual à 31/12/2008"));
    QTest::newRow("31 February") << "31/02/2008" << std::optional<QString>(kInvalida);
    // Some digits are there, so this isn't the untouched mask, and what was typed makes no date.
    QTest::newRow("year half typed") << "10/05/20__" << std::optional<QString>(kInvalida);
}

void TstCriticaResponsavelTecnicoLavra::dataInicial()
{
    QFETCH(QString, texto);
    QFETCH(std::optional<QString>, recusa);
    // The digits are derived from the text in the same way as in artData(), so a row needs to give
    // the text alone.
    QCOMPARE(CriticaDataInicial(texto, QString(texto).remove(u'/').remove(u'_'), QStringLiteral("2008")), recusa);
}

void TstCriticaResponsavelTecnicoLavra::dataFinal_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<std::optional<QString>>("recusa");
    // A period of a single day is allowed.
    QTest::newRow("same day") << "10/05/2008"
                              << "10/05/2008" << std::optional<QString>();
    // On leaving the field the user gets a text for this; in the save check the same two dates
    // give the failure without a message.
    QTest::newRow("before the initial") << "10/05/2008"
                                        << "09/05/2008"
                                        << std::optional<QString>(
                                               QStringLiteral("A Data Final não pode ser menor que a inicial."));
    // The order of the dates is right here, so the base year is what refuses it.
    QTest::newRow("year after") << "10/05/2008"
                                << "01/01/2009"
                                << std::optional<QString>(
                                       QStringLiteral("A Data Final deve ser menor ou igual à 31/12/2008"));
    QTest::newRow("31 February") << "10/01/2008"
                                 << "31/02/2008" << std::optional<QString>(kInvalida);
}

void TstCriticaResponsavelTecnicoLavra::dataFinal()
{
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(std::optional<QString>, recusa);
    // Unlike CriticaDataInicial() this takes no digits, but it needs the initial date to compare
    // with.
    QCOMPARE(CriticaDataFinal(inicial, final, QStringLiteral("2008")), recusa);
}

void TstCriticaResponsavelTecnicoLavra::dataArt_data()
{
    QTest::addColumn<QString>("texto");
    // The function answers only yes or no, so there is no text to compare.
    QTest::addColumn<bool>("recusada");
    // An ART date is optional, so the untouched mask isn't refused.
    QTest::newRow("untouched") << "__/__/____" << false;
    QTest::newRow("a real date") << "12/03/2008" << false;
    // Before 1900. The row after it is refused for its unfinished year, since some digits were
    // typed.
    QTest::newRow("1899") << "12/03/1899" << true;
    QTest::newRow("year half typed") << "12/03/20__" << true;
}

void TstCriticaResponsavelTecnicoLavra::dataArt()
{
    QFETCH(QString, texto);
    QFETCH(bool, recusada);
    QCOMPARE(DataArtRecusada(texto, QString(texto).remove(u'/').remove(u'_')), recusada);
}

// The checks work on plain values, so the test runs without a GUI application. The .moc is
// included after the class because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TstCriticaResponsavelTecnicoLavra)
#include "tst_criticaresponsaveltecnicolavra.moc"
