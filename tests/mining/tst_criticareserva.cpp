// The check of the reserves tab before a save: each refusal in its order with what it marks, the regime that
// makes the figures required, the sums of masses and contained quantities at their limits, the contained quantity
// required of the substance on display and of every listed one, and the grade limits on any listed substance.
#include "mining/recursos/CriticaReserva.h"

#include <QTest>

using namespace zev::mineracao;

// Needed for the "falha" column: the table keeps its cells in QVariants, and an empty optional
// there means that the save is accepted.
Q_DECLARE_METATYPE(std::optional<FalhaReserva>)

namespace {

// A complete reserve of a title of regime 2 with two substances, the first on display.
EntradaCriticaReserva Completa()
{
    EntradaCriticaReserva e;
    e.minaEscolhida = e.processoEscolhido = e.minerioEscolhido = true;
    e.diplomaLegal = 2;
    e.reavaliacaoVisivel = e.reavaliacaoRespondida = true;
    e.alteracaoPAEVisivel = e.alteracaoPAERespondida = true;
    // Index 0 is measured, 1 indicated, 2 inferred and 3 the "lavrável" reserve. The last equals
    // the sum of the first two (1.000 + 500 = 1.500, and below 10,00 + 5,00 = 15,00), so the
    // smallest rise goes over. Inferred is left empty and takes no part in the sum.
    e.massaVolume = {QStringLiteral("1.000"), QStringLiteral("500"), QString(), QStringLiteral("1.500")};
    e.contido = {QStringLiteral("10,00"), QStringLiteral("5,00"), QString(), QStringLiteral("15,00")};
    e.contidoHabilitado = {true, true, true, true};
    e.unidadeContido = QStringLiteral("t-Cu");
    SubstanciaCritica cobre;
    // The first listed substance holds the same figures as the fields on display. They are
    // separate copies: a row that changes "contido0" leaves "s0.contido0" as it was unless it
    // names both.
    cobre.contido = e.contido;
    cobre.teor = {QStringLiteral("1,000"), QStringLiteral("1,000"), QString(), QStringLiteral("1,000")};
    cobre.unidadeContido = e.unidadeContido;
    cobre.unidadeTeor = QStringLiteral("%-Cu");
    cobre.contidoHabilitado = e.contidoHabilitado;
    // Same figures as the first substance, but graded in g/t instead of %, so that both grade
    // limits can be reached from this one entry.
    SubstanciaCritica ouro = cobre;
    ouro.unidadeContido = QStringLiteral("kg-Au");
    ouro.unidadeTeor = QStringLiteral("g/t-Au");
    e.substancias = {cobre, ouro};
    return e;
}

// Changes written "name=value": mina, processo, minerio, reavaliacao, pae (0 not chosen or not answered),
// reavaliacaoVisivel, paeVisivel (0 hidden), diploma (empty: no title), massaN, contidoN, habilitadoN (the
// field on display), unidade (the contained unit on display), semSubstancias, and sS.contidoN, sS.teorN,
// sS.habilitadoN, sS.unidadeContido, sS.unidadeTeor for listed substance S.
EntradaCriticaReserva Aplica(const QStringList& alteracoes)
{
    // Changes are applied from left to right onto a fresh complete entry.
    EntradaCriticaReserva e = Completa();
    for (const QString& alteracao : alteracoes) {
        // Splits at the first "=". "massa0=" gives an empty value, which is how a row empties a
        // field.
        const QString nome = alteracao.section(u'=', 0, 0);
        const QString valor = alteracao.section(u'=', 1);
        // Anything but "0" is true, an empty value included.
        const bool sim = valor != QLatin1String("0");
        // The last character of the name is the category: "massa3" and "s1.contido3" both give 3.
        // Names without a digit give 0, which their branches don't use.
        const int n = nome.right(1).toInt();
        // Whole names are tested before prefixes, so "semSubstancias" is taken before the branch
        // for names that start with "s", which also asks for a dot.
        if (nome == QLatin1String("mina"))
            e.minaEscolhida = sim;
        else if (nome == QLatin1String("processo"))
            e.processoEscolhido = sim;
        else if (nome == QLatin1String("minerio"))
            e.minerioEscolhido = sim;
        else if (nome == QLatin1String("reavaliacao"))
            e.reavaliacaoRespondida = sim;
        else if (nome == QLatin1String("pae"))
            e.alteracaoPAERespondida = sim;
        else if (nome == QLatin1String("reavaliacaoVisivel"))
            e.reavaliacaoVisivel = sim;
        else if (nome == QLatin1String("paeVisivel"))
            e.alteracaoPAEVisivel = sim;
        else if (nome == QLatin1String("diploma"))
            e.diplomaLegal = valor.isEmpty() ? std::nullopt : std::optional<int>(valor.toInt());
        else if (nome == QLatin1String("unidade"))
            e.unidadeContido = valor;
        else if (nome == QLatin1String("semSubstancias"))
            e.substancias.clear();
        else if (nome.startsWith(QLatin1String("massa")))
            e.massaVolume[n] = valor;
        else if (nome.startsWith(QLatin1String("contido")))
            e.contido[n] = valor;
        else if (nome.startsWith(QLatin1String("habilitado")))
            e.contidoHabilitado[n] = sim;
        else if (nome.startsWith(u's') && nome.contains(u'.')) {
            // One digit after the "s" picks the substance, 0 or 1 in the complete entry. It must
            // exist: a row can't use this form after "semSubstancias", which empties the list.
            SubstanciaCritica& s = e.substancias[nome.mid(1, 1).toInt()];
            const QString campo = nome.section(u'.', 1);
            if (campo == QLatin1String("unidadeContido"))
                s.unidadeContido = valor;
            else if (campo == QLatin1String("unidadeTeor"))
                s.unidadeTeor = valor;
            else if (campo.startsWith(QLatin1String("contido")))
                s.contido[n] = valor;
            else if (campo.startsWith(QLatin1String("teor")))
                s.teor[n] = valor;
            else if (campo.startsWith(QLatin1String("habilitado")))
                s.contidoHabilitado[n] = sim;
            else
                qFatal("campo desconhecido %s", qPrintable(campo));
        } else
            qFatal("alteração desconhecida %s", qPrintable(alteracao));
    }
    // An unknown name doesn't get this far: qFatal ends the program, so a misspelt change can't
    // leave a row quietly testing the unchanged entry.
    return e;
}

FalhaReserva Obrigatorio(AlvoReserva alvo, int categoria = -1, int substancia = -1)
{
    // A refusal by number leaves its text empty. A category or substance of -1 means that the
    // refusal points at none in particular.
    return {109, QString(), alvo, categoria, substancia};
}

FalhaReserva Texto(const char* texto, AlvoReserva alvo, int categoria = -1)
{
    // A refusal with a text of its own carries number 0. fromUtf8 is needed for the accents in the
    // literals.
    return {0, QString::fromUtf8(texto), alvo, categoria, -1};
}

// Kept as plain UTF-8 literals because Texto() does the conversion to QString.
const char* const kSemDeclaradas = "É necessário informar Reserva Medida, Indicada ou Inferida.";
const char* const kLavravel = "A Reserva Lavrável não pode ser superior à soma de Reserva Medida e Indicada.";
const char* const kContidoLavravel =
    "O contido da Reserva Lavrável não pode ser superior à soma dos Contidos de Reserva Medida e Indicada.";

} // namespace

class TstCriticaReserva : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
};

void TstCriticaReserva::critica_data()
{
    using A = AlvoReserva;
    // The empty optional, expected wherever the save goes through.
    const std::optional<FalhaReserva> passa;
    QTest::addColumn<QStringList>("alteracoes");
    QTest::addColumn<std::optional<FalhaReserva>>("falha");

    // clang-format off
    QTest::newRow("completa") << QStringList() << passa;
    // The process is still chosen here; only its title's regime is unknown. That earns a text of
    // its own instead of message 109.
    QTest::newRow("título sumiu")
        << QStringList{"diploma="}
        << std::optional(Texto("O Processo escolhido não está mais cadastrado neste ZEV.", A::Processo));
    // The numbers in the row names follow the order of the checks. Rows such as this one break
    // later conditions as well, and expect the earliest to be reported.
    QTest::newRow("1 sem mina") << QStringList{"mina=0", "processo=0", "diploma="} << std::optional(Obrigatorio(A::Mina));
    QTest::newRow("2 sem processo") << QStringList{"processo=0", "diploma="} << std::optional(Obrigatorio(A::Processo));
    QTest::newRow("3 reavaliação") << QStringList{"reavaliacao=0", "pae=0"} << std::optional(Obrigatorio(A::Reavaliacao));
    // A question that is hidden isn't required, even when unanswered.
    QTest::newRow("3 oculta passa") << QStringList{"reavaliacao=0", "reavaliacaoVisivel=0"} << passa;
    QTest::newRow("4 PAE") << QStringList{"pae=0", "minerio=0"} << std::optional(Obrigatorio(A::AlteracaoPAE));
    QTest::newRow("4 oculta passa") << QStringList{"pae=0", "paeVisivel=0"} << passa;
    QTest::newRow("5 sem minério") << QStringList{"minerio=0", "semSubstancias"} << std::optional(Obrigatorio(A::Minerio));
    QTest::newRow("6 sem substância") << QStringList{"semSubstancias"} << std::optional(Obrigatorio(A::Substancia));
    // The contained quantities are emptied along with the masses, so that the lack of any declared
    // reserve is the thing reported.
    QTest::newRow("7 nada declarado")
        << QStringList{"massa0=", "massa1=", "contido0=", "contido1=", "contido3="}
        << std::optional(Texto(kSemDeclaradas, A::MassasDeclaradas));
    // Regime 5 doesn't require the figures, so an empty table passes where regime 2 refuses it in
    // the row above.
    QTest::newRow("7 regime 5: nada declarado passa")
        << QStringList{"diploma=5", "massa0=", "massa1=", "massa3=", "contido0=", "contido1=", "contido3=",
                       "s0.contido0=", "s1.contido0="}
        << passa;
    // Even under regime 5 a contained quantity needs its mass: contido0 is still 10,00.
    QTest::newRow("8 contido sem massa medida")
        << QStringList{"diploma=5", "massa0="} << std::optional(Obrigatorio(A::MassaVolume, 0));
    // Regime 2 asks for the measured mass although an indicated one of 500 is given.
    QTest::newRow("9 só indicada")
        << QStringList{"massa0=", "contido0=", "massa3=", "contido3="} << std::optional(Obrigatorio(A::MassaVolume, 0));
    QTest::newRow("10 contido sem massa indicada")
        << QStringList{"massa1="} << std::optional(Obrigatorio(A::MassaVolume, 1));
    // The complete entry has no inferred mass, so typing 1,00 as its contained quantity is enough
    // to make the mass required.
    QTest::newRow("11 contido sem massa inferida")
        << QStringList{"contido2=1,00"} << std::optional(Obrigatorio(A::MassaVolume, 2));
    QTest::newRow("12 contido sem massa lavrável")
        << QStringList{"diploma=5", "massa3="} << std::optional(Obrigatorio(A::MassaVolume, 3));
    QTest::newRow("13 sem lavrável")
        << QStringList{"massa3=", "contido3="} << std::optional(Obrigatorio(A::MassaVolume, 3));
    QTest::newRow("14 lavrável igual à soma") << QStringList{} << passa;
    // The dot separates thousands: 1501 against 1000 + 500 = 1500.
    QTest::newRow("14 lavrável uma unidade acima")
        << QStringList{"massa3=1.501"} << std::optional(Texto(kLavravel, A::MassaVolume, 3));
    // Empty masses count as 0 in the sum, so 1.500 is above it; regime 5 lifts the requirement,
    // not the limit.
    QTest::newRow("14 regime 5, só lavrável")
        << QStringList{"diploma=5", "massa0=", "massa1=", "contido0=", "contido1=", "contido3="}
        << std::optional(Texto(kLavravel, A::MassaVolume, 3));
    // 15,01 against 10,00 + 5,00.
    QTest::newRow("15 contido lavrável acima")
        << QStringList{"contido3=15,01"} << std::optional(Texto(kContidoLavravel, A::Contido, 3));
    QTest::newRow("15 soma em decimais passa")
        << QStringList{"contido0=0,10", "contido1=0,20", "contido3=0,30", "s0.contido0=0,10"} << passa;
    // 99,00 is far above the 10,00 that is left, yet passes: with the indicated contained quantity
    // empty the two aren't compared. Its mass is 0 so that none is asked for, and massa3 drops to
    // 1.000 to stay within 1.000 + 0.
    QTest::newRow("15 sem contido indicado não compara")
        << QStringList{"contido1=", "contido3=99,00", "massa1=0", "massa3=1.000"} << passa;
    // On display "0,00" is as good as empty when there is a mass. A listed substance is treated
    // differently: its "0,00" passes, as a row below shows.
    QTest::newRow("mostrada: contido zero conta como falta")
        << QStringList{"massa2=100", "contido2=0,00"} << std::optional(Obrigatorio(A::Contido, 2));
    QTest::newRow("mostrada: massa zero não pede contido")
        << QStringList{"massa2=0", "contido2=0,00", "habilitado2=0", "s0.contido2=0,00", "s1.contido2=0,00"} << passa;
    // A unit of "-" stands for no contained quantity, so the empty field isn't asked for. The
    // listed copy has to be changed too, since it is checked apart.
    QTest::newRow("mostrada: sem unidade de contido")
        << QStringList{"contido1=", "unidade=-", "s0.contido1=", "s0.unidadeContido=-"} << passa;
    // A disabled field can't be filled in, so the refusal marks the mass of the same category
    // instead.
    QTest::newRow("mostrada: campo desabilitado marca a massa")
        << QStringList{"contido1=", "habilitado1=0"} << std::optional(Obrigatorio(A::MassaVolume, 1));
    // The last argument is the position in the list, counted from 0: 1 is the second substance.
    QTest::newRow("lista: segunda sem contido")
        << QStringList{"s1.contido3="} << std::optional(Obrigatorio(A::Contido, 3, 1));
    QTest::newRow("lista: contido zero guardado passa")
        << QStringList{"s1.contido3=0,00"} << passa;
    QTest::newRow("lista: campo desabilitado não pede")
        << QStringList{"s1.contido3=", "s1.habilitado3=0"} << passa;
    QTest::newRow("lista: sem unidade de contido não pede")
        << QStringList{"s1.contido3=", "s1.unidadeContido=-"} << passa;
    // The limit itself is allowed: exactly 100 % passes and 100,500 is refused with 183. For g/t
    // the limit is 1.000.000, with 184.
    QTest::newRow("limite: 100 %") << QStringList{"s0.teor0=100,000"} << passa;
    QTest::newRow("limite: 100,5 %")
        << QStringList{"s0.teor1=100,500"} << std::optional(FalhaReserva{183, {}, A::Contido, 1, 0});
    QTest::newRow("limite: g/t acima")
        << QStringList{"s1.teor3=1.000.000,001"} << std::optional(FalhaReserva{184, {}, A::Contido, 3, 1});
    QTest::newRow("limite: 1.000.000 g/t") << QStringList{"s1.teor0=1.000.000,000"} << passa;
    // A grade of 150 % passes in this row and the two that follow, because the limit is held only
    // for an enabled field, a category with a mass, and a unit of % or g/t.
    QTest::newRow("limite: campo desabilitado")
        << QStringList{"s0.teor0=150,000", "s0.habilitado0=0"} << passa;
    QTest::newRow("limite: categoria sem massa")
        << QStringList{"s0.teor2=150,000"} << passa;
    QTest::newRow("limite: outra unidade")
        << QStringList{"s0.teor0=150,000", "s0.unidadeTeor=t-Cu"} << passa;
    // clang-format on
}

void TstCriticaReserva::critica()
{
    QFETCH(QStringList, alteracoes);
    QFETCH(std::optional<FalhaReserva>, falha);
    // Compares the whole optional at once, so an unexpected refusal and a missing one both fail
    // the row.
    QCOMPARE(CriticaReserva(Aplica(alteracoes)), falha);
}

QTEST_MAIN(TstCriticaReserva)
#include "tst_criticareserva.moc"
