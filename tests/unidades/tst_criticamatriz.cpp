// The save check of the energy matrix and the water balance: one row per refusal, the failure compared whole.
#include "unidades/matriz/CriticaMatriz.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;

Q_DECLARE_METATYPE(std::optional<zev::Falha>)
Q_DECLARE_METATYPE(zev::unidades::EntradaCriticaMatriz)

namespace {

const QString kGrade = QStringLiteral("TDBGridOrigemGeracao");

// The fields are the kind's id, its name, capacity, consumption and share, the last three as typed
// text, so a case can hold 00 or nothing at all.
FonteDigitada solar(const char* capacidade, const char* consumo, const char* percentual)
{
    return {3, QStringLiteral("Solar"), QLatin1String(capacidade), QLatin1String(consumo), QLatin1String(percentual)};
}
FonteDigitada eolica(const char* capacidade, const char* consumo, const char* percentual)
{
    return {1, QStringLiteral("Eólica"), QLatin1String(capacidade), QLatin1String(consumo), QLatin1String(percentual)};
}
// Id 0 with no name is a slot whose kind was not chosen. With two empty texts it is an empty slot,
// which the check lets pass.
FonteDigitada semTipo(const char* capacidade, const char* quantidade)
{
    return {0, {}, QLatin1String(capacidade), QLatin1String(quantidade), QStringLiteral("0")};
}
FonteDigitada barragem(const char* quantidade, const char* percentual)
{
    return {9,
            QStringLiteral("Barragens de rejeitos, açudes, etc."),
            {},
            QLatin1String(quantidade),
            QLatin1String(percentual)};
}
FonteDigitada poco(const char* quantidade, const char* percentual)
{
    return {
        12, QStringLiteral("Subterrânea - de poço tubular"), {}, QLatin1String(quantidade), QLatin1String(percentual)};
}

// A matrix that passes: members, a balance and no source.
EntradaCriticaMatriz energia(QList<FonteDigitada> fontes = {})
{
    EntradaCriticaMatriz e;
    // The entry keeps only the profile's address, so the object PerfilMatrizDe() refers to has to
    // outlive every row of the table.
    e.perfil = &PerfilMatrizDe(TipoMatriz::Energetica);
    e.membros = 2;
    e.temBalanco = true;
    e.fontes = std::move(fontes);
    return e;
}
EntradaCriticaMatriz agua(QList<FonteDigitada> fontes = {}, const char* novaAgua = "")
{
    EntradaCriticaMatriz e;
    e.perfil = &PerfilMatrizDe(TipoMatriz::Hidrica);
    e.membros = 2;
    e.temBalanco = true;
    e.novaAgua = QLatin1String(novaAgua);
    e.fontes = std::move(fontes);
    return e;
}

// The two gap messages are kept apart because they are compared letter by letter: this one has a
// capital O and a full stop, the water one neither.
Falha lacunaEnergia(int linha, int coluna)
{
    return Falha::Texto(QStringLiteral("Campo Obrigatório não informado.")).marcaCelula(kGrade, linha, coluna);
}
Falha lacunaAgua(int linha, int coluna)
{
    return Falha::Texto(QStringLiteral("Campo obrigatório não informado")).marcaCelula(kGrade, linha, coluna);
}
// The painted column is that of the quantities. Energy has the kind in 1, capacity in 2 and
// consumption in 3; water has no capacity, so its quantity is in 2.
const Falha kPercentualEnergia =
    Falha::Texto(QStringLiteral("O Percentual total de Origem da Geração Própria deve ser 100%"))
        .pintaColuna(kGrade, 3);
const Falha kPercentualAgua =
    Falha::Texto(QStringLiteral("O Percentual total de Fontes de Captação Própria deve ser 100%"))
        .pintaColuna(kGrade, 2);
const Falha kQuantidade = Falha::Texto(QStringLiteral("As quantidades informadas em Fontes de Captação Própria não "
                                                      "correspondem a 100% da Água nova de captação própria."))
                              .pintaColuna(kGrade, 2);

} // namespace

class TstCriticaMatriz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
};

void TstCriticaMatriz::critica_data()
{
    QTest::addColumn<EntradaCriticaMatriz>("entrada");
    QTest::addColumn<std::optional<Falha>>("esperada");
    const std::optional<Falha> aceita;

    // The source has a quantity and no kind, which would be a failure too; the empty list has to
    // be reported before it.
    auto semMembros = energia({semTipo("5", "5")});
    semMembros.membros = 0;
    QTest::newRow("lista vazia, antes das fontes")
        << semMembros << std::optional(Falha::Numero(109).pinta({"lstMatriz"}).focaliza("lstMatriz"));
    auto semNome = agua();
    semNome.modoLista = false;
    // A name of blanks counts as no name. With the list mode off the failure marks txtMatriz
    // instead of lstMatriz.
    semNome.nome = QStringLiteral("   ");
    QTest::newRow("unidade única sem nome")
        << semNome << std::optional(Falha::Numero(109).pinta({"txtMatriz"}).focaliza("txtMatriz"));
    auto semBalanco = energia();
    semBalanco.temBalanco = false;
    QTest::newRow("energia sem balanço") << semBalanco
                                         << std::optional(Falha::Texto(QStringLiteral(
                                                "Uma vez efetuado o Agrupamento é necessário informar os dados de "
                                                "Matriz Energética.")));
    auto aguaSemBalanco = agua();
    aguaSemBalanco.temBalanco = false;
    QTest::newRow("água sem balanço") << aguaSemBalanco
                                      << std::optional(Falha::Texto(QStringLiteral(
                                             "Uma vez efetuado o Agrupamento é necessário informar os dados de "
                                             "Balanço Hídrico.")));
    // The energy matrix of a single unit asks with OK and Cancel; either answer refuses.
    auto unicaSemBalanco = semBalanco;
    // Same text as in list mode; only the buttons and the icon differ, and since the failure is
    // compared whole they are part of the check.
    unicaSemBalanco.modoLista = false;
    unicaSemBalanco.nome = QStringLiteral("MINA");
    QTest::newRow("energia, unidade única, sem balanço")
        << unicaSemBalanco
        << std::optional(Falha::Texto(QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de "
                                                     "Matriz Energética."),
                                      platform::vbInformation | platform::vbOKCancel));
    // The water balance of a single unit: a quantity without a kind and the shares come before the name; a kind
    // without a quantity comes after the balance, as a notice.
    auto unicaAgua = semNome;
    unicaAgua.fontes = {semTipo("", "5")};
    QTest::newRow("água, unidade única: quantidade sem tipo antes do nome")
        << unicaAgua << std::optional(lacunaAgua(0, 1));
    // 50 of 100 with a share of 50,00 leaves the total short; the name is blank here as well and
    // must not be reported first.
    unicaAgua.fontes = {barragem("50", "50,00")};
    unicaAgua.novaAgua = QStringLiteral("100");
    QTest::newRow("água, unidade única: percentual antes do nome") << unicaAgua << std::optional(kPercentualAgua);
    // From here the name is filled. The shares 0 and 100,00 add up and the well gives the whole
    // 100, so the dam without a quantity is all that remains.
    unicaAgua.nome = QStringLiteral("MINA");
    unicaAgua.fontes = {barragem("", "0"), poco("100", "100,00")};
    QTest::newRow("água, unidade única: tipo sem quantidade é aviso")
        << unicaAgua
        << std::optional(Falha::Texto(QStringLiteral("Campo obrigatório não informado"), platform::vbInformation)
                             .marcaCelula(kGrade, 0, 2));
    auto soBacia = aguaSemBalanco;
    // One blank is enough to do without the balance: the basin is not trimmed, unlike the name.
    soBacia.bacia = QStringLiteral(" ");
    QTest::newRow("água: uma bacia basta") << soBacia << aceita;

    // Every slot empty or complete; the gaps of one kind are looked for in every slot before the next kind.
    QTest::newRow("tipo sem capacidade nem consumo")
        << energia({solar("500", "250", "100"), eolica("0", "", "0")}) << std::optional(lacunaEnergia(1, 2));
    // Slot 0 lacks the consumption and slot 1 the capacity. The later slot wins, because
    // capacities are looked for in all the slots before consumptions.
    QTest::newRow("tipo sem consumo") << energia({solar("500", "0", "0"), eolica("0", "0", "0")})
                                      << std::optional(lacunaEnergia(1, 2));
    QTest::newRow("tipo sem consumo, só") << energia({solar("500", "0", "0")}) << std::optional(lacunaEnergia(0, 3));
    QTest::newRow("tipo sem capacidade") << energia({solar("", "250", "100")}) << std::optional(lacunaEnergia(0, 2));
    QTest::newRow("capacidade sem tipo") << energia({solar("1", "250", "100"), semTipo("0", "7")})
                                         << std::optional(lacunaEnergia(1, 1));
    // Zero is judged by value and not by text, so 00 is as good as an empty capacity.
    QTest::newRow("zero escrito 00 é zero")
        << energia({solar("00", "250", "100")}) << std::optional(lacunaEnergia(0, 2));
    QTest::newRow("água: tipo sem quantidade") << agua({barragem("", "0")}, "100") << std::optional(lacunaAgua(0, 2));
    QTest::newRow("água: quantidade sem tipo")
        << agua({barragem("100", "100"), semTipo("", "5")}, "100") << std::optional(lacunaAgua(1, 1));

    // Shares compared as shown, whichever slot the cursor is on.
    QTest::newRow("50 e 50") << energia({solar("1", "5", "50,00"), eolica("1", "5", "50,00")}) << aceita;
    // The shares miss 100 by 0,01, below here and above in the next row; with no base in novaAgua
    // there is nothing to excuse the difference.
    QTest::newRow("50 e 49,99") << energia({solar("1", "5", "50,00"), eolica("1", "5", "49,99")})
                                << std::optional(kPercentualEnergia);
    QTest::newRow("50 e 50,01") << energia({solar("1", "5", "50,00"), eolica("1", "5", "50,01")})
                                << std::optional(kPercentualEnergia);
    QTest::newRow("terços") << agua({barragem("1", "33,33"),
                                     poco("1", "33,34"),
                                     {10, QStringLiteral("Drenagem natural - rios, lagos, etc."), {}, "1", "33,33"}},
                                    "3")
                            << aceita;
    // Thirds as the grid shows them, 33,33 each: the quantities make the whole base, so the shares make 100 %.
    const FonteDigitada drenagem{10, QStringLiteral("Drenagem natural - rios, lagos, etc."), {}, "1", "33,33"};
    // The shares add up to 99,99 and pass all the same, as 1 + 1 + 1 makes the declared 3.
    QTest::newRow("terços mostrados") << agua({barragem("1", "33,33"), poco("1", "33,33"), drenagem}, "3") << aceita;
    auto tercosEnergia =
        energia({solar("1", "1", "33,33"), eolica("1", "1", "33,33"), {2, "Hidráulica", "1", "1", "33,33"}});
    // The energy check reads its base from the same field: consumptions of 1 + 1 + 1 against 3.
    // The next case has only 1 + 1, so its 66,66 is refused.
    tercosEnergia.novaAgua = QStringLiteral("3");
    QTest::newRow("energia: terços mostrados") << tercosEnergia << aceita;
    auto faltaEnergia = energia({solar("1", "1", "33,33"), eolica("1", "1", "33,33")});
    faltaEnergia.novaAgua = QStringLiteral("3");
    QTest::newRow("energia: dois terços") << faltaEnergia << std::optional(kPercentualEnergia);
    // Shares and quantities are right, 100,00 and 3, so only the repetition is left; the later of
    // the two slots is marked.
    QTest::newRow("água: tipo repetido")
        << agua({barragem("1", "33,33"), poco("1", "33,34"), barragem("1", "33,33")}, "3")
        << std::optional(Falha::Texto(QStringLiteral("A origem da geração própria: Barragens de rejeitos, açudes, etc. "
                                                     "está duplicada no grid. Não é permitido duplicar a origem da "
                                                     "geração própria. Selecione tipos diferentes cada linha."))
                             .marcaCelula(kGrade, 2, 1)
                             .focaliza(kGrade));
    // These shares have no exact binary form, so the total has to be compared as shown with two
    // decimals and not as a raw sum.
    QTest::newRow("0,01 + 66,79 + 33,20 lê 100") << energia({solar("1", "1", "00,01"),
                                                             eolica("1", "1", "66,79"),
                                                             {2, QStringLiteral("Hidrelétrica"), "1", "1", "33,20"}})
                                                 << aceita;
    QTest::newRow("cursor sem tipo não pula")
        << energia({semTipo("", ""), solar("1", "5", "40,00")}) << std::optional(kPercentualEnergia);

    // The empty slots count in the numbering: Solar stands in slots 3 and 5, and 5 is marked. The
    // shares 50,00 + 25,00 + 25,00 are right.
    QTest::newRow("tipo repetido")
        << energia({semTipo("", ""), eolica("1", "5", "50,00"), semTipo("", ""), solar("1", "5", "25,00"),
                    semTipo("", ""), solar("2", "5", "25,00")})
        << std::optional(Falha::Texto(QStringLiteral("A origem da geração própria: Solar está duplicada no grid. Não é "
                                                     "permitido duplicar a origem da geração própria. Selecione tipos "
                                                     "diferentes cada linha."))
                             .marcaCelula(kGrade, 5, 1)
                             .focaliza(kGrade));

    QTest::newRow("água 600 + 400 = 1.000")
        << agua({barragem("600", "60,00"), poco("400", "40,00")}, "1.000") << aceita;
    // Both totals are wrong, 100,10 for the shares and 1000 against 999 for the quantities; the
    // shares are reported first.
    QTest::newRow("água 600 + 400 contra 999")
        << agua({barragem("600", "60,06"), poco("400", "40,04")}, "999") << std::optional(kPercentualAgua);
    // 49.999 of 100.000 is 49,999 %, shown as 50,00, so the shares make 100 while the quantities
    // are one short at 99.999.
    QTest::newRow("água 50.000 + 49.999 contra 100.000")
        << agua({barragem("50.000", "50,00"), poco("49.999", "50,00")}, "100.000") << std::optional(kQuantidade);
    // No source means no share to add up, so the failure is the one of the quantities; with no new
    // water declared, the next row passes.
    QTest::newRow("água sem fonte, 500 de captação") << agua({}, "500") << std::optional(kQuantidade);
    QTest::newRow("água sem fonte nem captação") << agua({}, "") << aceita;
}

void TstCriticaMatriz::critica()
{
    QFETCH(EntradaCriticaMatriz, entrada);
    QFETCH(std::optional<Falha>, esperada);
    const std::optional<Falha> falha = CriticaMatriz(entrada);
    if (falha != esperada)
        qWarning() << (falha ? falha->mensagem() : QStringLiteral("aceita"));
    QCOMPARE(falha, esperada);
}

QTEST_MAIN(TstCriticaMatriz)
#include "tst_criticamatriz.moc"
