// What the treatment and transfer dialog decides apart from its widgets: the mode and captions from the
// movement screen's totals and sale question, the plants offered (own plants left out of a sale), the checks of
// an entry in order, the entry written in each mode, a plant listed once, a plant already located at another
// mine, and the look-ups of a plant's mass balance and of the line's stored entry.
#include "BaseProducaoBruta.h"
#include "ProgramaTeste.h"
#include "mining/movimento/EdicaoTransferenciaMP.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;
using unidades::kDono1;

namespace {

using D = TipoDestino;
using T = TransferenciaUsinaMP;

// These captions serve both modo_data and tipoEscolhido, so a mode with a single destination must
// open with the same text that choosing that type would show.
const QString kAmbos = QStringLiteral("Dados de Tratamento/Transferência");
const QString kNaMina = QStringLiteral("Dados de Tratamento em Usina nesta Mina");
const QString kFora = QStringLiteral("Dados de Transferência para Tratamento em Usina fora desta Mina");
const QString kRotuloTratamento = QStringLiteral("Quantidade de Minério destinado para Tratamento:");
const QString kRotuloTransferido = QStringLiteral("Quantidade de Minério Transferido:");

// The description is made up from the id, such as "Usina 12", and need not match a stored name.
// The owner is the one Transferencia() writes, so id and owner together can find its rows.
UsinaOferecida Usina(qint64 id)
{
    return {id, QStringLiteral("Usina %1").arg(id), kDono1};
}

// Stores a plant under the key of the movement line l, with a fixed quantity of 3. The location is
// a QVariant so that it can also be null: "-1" is treatment at the mine, "0" outside it and null a
// sale.
void Transferencia(const ChaveRelatorio& r, const LinhaMovimento& l, int usina, const QVariant& local)
{
    RelatorioTeste(r).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                            ValoresLinha(l) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                      {QStringLiteral("IdUsina"), usina},
                                                      {QStringLiteral("Quantidade"), 3},
                                                      {QStringLiteral("UsinaPropriaMina"), local}});
}

} // namespace

// Needed for these types to be carried as columns of the data tables and fetched back by QFETCH.
Q_DECLARE_METATYPE(TotaisTransferencia)
Q_DECLARE_METATYPE(ModoTransferencia)
Q_DECLARE_METATYPE(TipoDestino)
Q_DECLARE_METATYPE(FalhaTransferencia)

class TstEdicaoTransferencia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void modo_data();
    void modo();
    void tipoEscolhido();
    void usinas();
    void critica_data();
    void critica();
    void entrada();
    void usinaRepetida();
    void minaTratamento_data();
    void minaTratamento();
    void balancoETransferencia();

private:
    // Replaced for every test function and data row, so nothing a test stores should reach the
    // next.
    std::unique_ptr<ProgramaTeste> m_programa;
};

// The rows of minaTratamento_data depend on this fresh start: the first stores plant 13 at mine 2
// with "-1", and if that row remained, the later ones that expect no mine would find it.
void TstEdicaoTransferencia::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
    UsinasProducaoBruta();
}

void TstEdicaoTransferencia::cleanup()
{
    m_programa.reset();
}

// A sale has a fixed mode only when something was sold and nothing was treated or transferred.
// Without a sale, one non-zero total settles the type, while two leave it at Nenhum for the user
// to choose. The second flag of the mode is true in the open cases.
void TstEdicaoTransferencia::modo_data()
{
    QTest::addColumn<bool>("venda");
    QTest::addColumn<TotaisTransferencia>("totais"); // sale, treatment, transfer for treatment, for transformation
    QTest::addColumn<ModoTransferencia>("modo");
    // clang-format off
    QTest::newRow("só venda")                  << true  << TotaisTransferencia{100, 0, 0, 0}
        << ModoTransferencia{true, false, D::Tratamento, QStringLiteral("Destino do Minério"), QStringLiteral("Quantidade de Minério Vendido:")};
    // A transfer of 5 beside the 100 sold is enough to open the choice, with treatment already
    // set.
    QTest::newRow("venda com transferência")   << true  << TotaisTransferencia{100, 0, 5, 0}
        << ModoTransferencia{true, true, D::Tratamento, kAmbos, kRotuloTratamento};
    // With nothing sold, a sale does not get the fixed mode even though the other totals are 0 as
    // well.
    QTest::newRow("venda sem total")           << true  << TotaisTransferencia{0, 0, 0, 0}
        << ModoTransferencia{true, true, D::Tratamento, kAmbos, kRotuloTratamento};
    QTest::newRow("só tratamento")             << false << TotaisTransferencia{0, 40, 0, 0}
        << ModoTransferencia{false, false, D::Tratamento, kNaMina, kRotuloTratamento};
    QTest::newRow("só transferência")          << false << TotaisTransferencia{0, 0, 7, 0}
        << ModoTransferencia{false, false, D::Transferencia, kFora, kRotuloTransferido};
    // A transfer for transformation alone counts as a transfer and gets the same captions as one
    // for treatment.
    QTest::newRow("só transformação")          << false << TotaisTransferencia{0, 0, 0, 2}
        << ModoTransferencia{false, false, D::Transferencia, kFora, kRotuloTransferido};
    // Both totals are transfers, yet the type stays open: what counts is how many totals are
    // non-zero, not how many types they stand for.
    QTest::newRow("as duas transferências")    << false << TotaisTransferencia{0, 0, 7, 2}
        << ModoTransferencia{false, true, D::Nenhum, kAmbos, kRotuloTratamento};
    QTest::newRow("tratamento e transferência") << false << TotaisTransferencia{0, 40, 7, 0}
        << ModoTransferencia{false, true, D::Nenhum, kAmbos, kRotuloTratamento};
    // clang-format on
}

void TstEdicaoTransferencia::modo()
{
    QFETCH(bool, venda);
    QFETCH(TotaisTransferencia, totais);
    QFETCH(ModoTransferencia, modo);
    // Compares the whole mode at once: flags, type, title and label.
    QCOMPARE(DecideModoTransferencia(venda, totais), modo);
}

void TstEdicaoTransferencia::tipoEscolhido()
{
    QCOMPARE(TituloTipoDestino(D::Tratamento), kNaMina);
    QCOMPARE(RotuloTipoDestino(D::Tratamento), kRotuloTratamento);
    QCOMPARE(TituloTipoDestino(D::Transferencia), kFora);
    QCOMPARE(RotuloTipoDestino(D::Transferencia), kRotuloTransferido);
    // Not the same text as kAmbos: the title for no type differs from the one an open mode starts
    // with.
    QCOMPARE(TituloTipoDestino(D::Nenhum), QStringLiteral("Dados de Tratamento e/ou Transferência"));
}

void TstEdicaoTransferencia::usinas()
{
    const auto ids = [](bool venda) {
        QList<UsinaOferecida> usinas;
        // QVERIFY contains a bare return, which does not compile in a lambda that returns a list,
        // so it sits in an inner lambda without a result. A failure is recorded but ends only that
        // inner call, and the outer one goes on.
        [&] { QVERIFY(UsinasTransferencia(R1, venda, usinas)); }();
        QList<qint64> ids;
        for (const UsinaOferecida& u : usinas) {
            [&] { QCOMPARE(u.proprietario, kDono1); }();
            ids << u.idUsina;
        }
        return ids;
    };
    // The plants do not come in order of id, and the comparison checks that order too.
    QCOMPARE(ids(false), (QList<qint64>{12, 11, 13}));
    // Plants 11 and 13 are left out when the question was answered as a sale.
    QCOMPARE(ids(true), QList<qint64>{12});
}

void TstEdicaoTransferencia::critica_data()
{
    QTest::addColumn<bool>("venda");
    QTest::addColumn<bool>("usina");
    QTest::addColumn<std::optional<double>>("quantidade");
    QTest::addColumn<TipoDestino>("tipo");
    QTest::addColumn<FalhaTransferencia>("falha");
    // No quantity at all, which the checks treat differently from 0.
    const std::optional<double> vazia;
    using FT = FalhaTransferencia;
    // clang-format off
    QTest::newRow("sem usina")                << false << false << vazia << D::Nenhum << FT::SemUsina;
    QTest::newRow("sem quantidade")           << false << true  << vazia << D::Nenhum << FT::SemQuantidade;
    QTest::newRow("sem tipo")                 << false << true  << std::optional(5.0) << D::Nenhum << FT::SemTipo;
    // Zero is accepted for treatment; the next row refuses the same zero for a sale.
    QTest::newRow("tratamento com zero")      << false << true  << std::optional(0.0) << D::Tratamento << FT::Nenhuma;
    QTest::newRow("venda com zero")           << true  << true  << std::optional(0.0) << D::Tratamento << FT::VendaSemQuantidade;
    // An empty quantity is the general failure even in a sale; VendaSemQuantidade is kept for a
    // quantity that was entered as 0.
    QTest::newRow("venda sem quantidade")     << true  << true  << vazia << D::Tratamento << FT::SemQuantidade;
    QTest::newRow("venda")                    << true  << true  << std::optional(2.5) << D::Tratamento << FT::Nenhuma;
    // clang-format on
}

void TstEdicaoTransferencia::critica()
{
    QFETCH(bool, venda);
    QFETCH(bool, usina);
    QFETCH(std::optional<double>, quantidade);
    QFETCH(TipoDestino, tipo);
    QFETCH(FalhaTransferencia, falha);
    // Only the sale total varies: 100 gives the fixed sale mode, while all zeros without a sale
    // give a mode that still asks for the type, as the row "sem tipo" needs.
    const ModoTransferencia modo = DecideModoTransferencia(venda, {venda ? 100.0 : 0.0, 0, 0, 0});
    const FalhaTransferencia obtida = CriticaCamposTransferencia(modo, usina, quantidade, tipo);
    QCOMPARE(obtida, falha);
    // The missing plant, quantity and type share one message, a sale of 0 has its own, and no
    // failure gives an empty text.
    QCOMPARE(MensagemFalhaTransferencia(obtida),
             falha == FalhaTransferencia::Nenhuma ? QString()
             : falha == FalhaTransferencia::VendaSemQuantidade
                 ? QStringLiteral("Preencha valor no campo Quantidade de Minério Vendido.")
                 : QStringLiteral("Campo obrigatório não informado."));
}

void TstEdicaoTransferencia::entrada()
{
    const UsinaOferecida u = Usina(12);
    // A transfer of 5 makes this a sale with the choice open, the case in which the treatment
    // option can be on.
    const ModoTransferencia venda = DecideModoTransferencia(true, {0, 0, 5, 0});
    const ModoTransferencia ambos = DecideModoTransferencia(false, {0, 4, 5, 0});
    // A sale keeps no location even with the treatment option on.
    QCOMPARE(EntradaTransferencia(venda, D::Tratamento, u, 2), T::semLocal(12, u.descUsina, 2, kDono1));
    // Outside a sale the chosen type decides the location: the same plant and quantity give daMina
    // here and foraDaMina on the next line.
    QCOMPARE(EntradaTransferencia(ambos, D::Tratamento, u, 2), T::daMina(12, u.descUsina, 2, kDono1));
    QCOMPARE(EntradaTransferencia(ambos, D::Transferencia, u, 2), T::foraDaMina(12, u.descUsina, 2, kDono1));
    QCOMPARE(EntradaTransferencia(ambos, D::Transferencia, u, 2).marca, QStringLiteral("NÃO"));
}

void TstEdicaoTransferencia::usinaRepetida()
{
    const MatrizTransferencia matriz{T::daMina(11, QStringLiteral("Usina B"), 1, kDono1),
                                     T::foraDaMina(13, QStringLiteral("Usina C"), 2, kDono1)};
    // Positions start at 0, so plant 13, second in the matrix, is at 1. As 0 is a valid position,
    // a caller must compare with -1 to know that the plant is not listed.
    QCOMPARE(PosicaoUsina(matriz, 13), 1);
    QCOMPARE(PosicaoUsina(matriz, 12), -1);
    QCOMPARE(PosicaoUsina({}, 11), -1);
    QCOMPARE(PerguntaUsinaRepetida(), QStringLiteral("A Usina já esta cadastrada. Deseja Recuperar os dados?"));
}

void TstEdicaoTransferencia::minaTratamento_data()
{
    QTest::addColumn<int>("mina"); // the stored row's mine
    // The location as stored, null for a sale; only "-1" ties the plant to the mine.
    QTest::addColumn<QVariant>("local");
    QTest::addColumn<bool>("outroRelatorio");
    QTest::addColumn<QString>("encontrada");
    // clang-format off
    QTest::newRow("outra mina, na mina")       << 2 << QVariant(QStringLiteral("-1")) << false << QStringLiteral("Mina Dois");
    // The same mine under another process is no conflict, since the plant is still where the line
    // being edited says it is.
    QTest::newRow("esta mina, outro processo") << 1 << QVariant(QStringLiteral("-1")) << false << QString();
    QTest::newRow("outra mina, fora dela")     << 2 << QVariant(QStringLiteral("0"))  << false << QString();
    QTest::newRow("outra mina, venda")         << 2 << QVariant()                     << false << QString();
    // Same data as the first row but stored in R2, while the search runs in R1.
    QTest::newRow("outro relatório")           << 2 << QVariant(QStringLiteral("-1")) << true  << QString();
    // clang-format on
}

void TstEdicaoTransferencia::minaTratamento()
{
    QFETCH(int, mina);
    QFETCH(QVariant, local);
    QFETCH(bool, outroRelatorio);
    QFETCH(QString, encontrada);
    // The stored line has another process than the edited one, so with mine 1 the two differ
    // without being at different mines.
    const LinhaMovimento guardada{mina, kTitulo2, kAno, mina == 2 ? 1 : 2, kMinerioT};
    // The movement line goes in before the transfer, which repeats its key.
    RelatorioTeste(outroRelatorio ? R2 : R1)
        .linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(guardada));
    Transferencia(outroRelatorio ? R2 : R1, guardada, 13, local);
    std::optional<QString> obtida;
    // QVERIFY checks only that the look-up ran; whether a mine was found is told by the optional.
    QVERIFY(ExisteMinaTratamento(R1, LinhaGravada(), Usina(13), obtida));
    QCOMPARE(obtida.value_or(QString()), encontrada);
    // Needed beside the previous check, because value_or would make an optional holding an empty
    // name look the same as none.
    QCOMPARE(obtida.has_value(), !encontrada.isEmpty());
    // The text has its own word "Usina" before the description, so a plant called "Usina C" reads
    // "Usina Usina C".
    QCOMPARE(MensagemMinaTratamento(QStringLiteral("Usina C"), QStringLiteral("Mina Dois")),
             QStringLiteral("Não é possível salvar os dados da Usina Usina C, pois ela se encontra localizada na "
                            "mina Mina Dois."));
}

// Plant 11 has a balance and a transfer that match fully. Plant 12 misses by one part of the key
// each time: its balance is for another ore and its transfer is in R2. Plant 13 has a balance only
// in R2 and no transfer at all.
void TstEdicaoTransferencia::balancoETransferencia()
{
    const LinhaMovimento l = LinhaGravada();
    Transferencia(R1, l, 11, QStringLiteral("-1"));
    Transferencia(R2, l, 12, QStringLiteral("-1"));
    for (const auto& [r, usina, minerio] :
         {std::tuple{R1, 11, kMinerioT}, std::tuple{R1, 12, kMinerioSemUnidade}, std::tuple{R2, 13, kMinerioT}})
        RelatorioTeste(r).linha(QStringLiteral("tb_Balanco_Massa"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                                     {QStringLiteral("IdUsina"), usina},
                                                                     {QStringLiteral("IdMinerio"), minerio}});
    for (const auto& [usina, balanco, guardada] :
         {std::tuple{11, true, true}, std::tuple{12, false, false}, std::tuple{13, false, false}}) {
        // Both flags start as the opposite of what is expected, so a look-up that returns true
        // without setting its result fails the comparison.
        bool tem = !balanco;
        bool existe = !guardada;
        QVERIFY(TemBalancoMassa(R1, l, Usina(usina), tem));
        QVERIFY(ExisteTransferencia(R1, l, Usina(usina), existe));
        QCOMPARE(tem, balanco);
        QCOMPARE(existe, guardada);
    }
}

// Unlike QTEST_GUILESS_MAIN, this creates the application object that suits the Qt modules of the
// build, a QApplication where Qt Widgets is used.
QTEST_MAIN(TstEdicaoTransferencia)
#include "tst_edicaotransferencia.moc"
