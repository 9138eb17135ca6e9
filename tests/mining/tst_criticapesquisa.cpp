// The research tab's save check over what the tab holds: the mine and the answer, "Sim" with no data at all,
// the geological survey's three parts all-or-nothing, the pairs of the geophysical survey and of the works,
// and the drilling rows. Each case gives the messages shown (title first), what is painted, where the focus
// ends and the drilling cell marked.
#include "mining/recursos/CriticaPesquisa.h"

#include <QTest>

using namespace zev::mineracao;

namespace {

// A set of inputs named by the checks' words: "mina", "sim", "nao", "area", "base1", "base2", "escala",
// "geofisica", "metodo", "amostragem", "pocoQtd", "pocoMetros", "tunelQtd", "tunelMetros", "trincheiraQtd",
// "trincheiraMetros"; drilling rows as "row:quantity:metres".
EntradaCriticaPesquisa Entrada(const QString& descricao)
{
    // A row names just the inputs that are filled; whatever it leaves out keeps the struct's
    // defaults.
    EntradaCriticaPesquisa e;
    // The six drilling rows must exist before the loop below writes to them by index, so a
    // description may use rows 0 to 5 only.
    for (int i = 0; i < 6; ++i)
        e.sondagens << qMakePair(QString(), QString());
    // Skipping empty parts lets the description "" stand for an untouched tab: the loop body then
    // never runs.
    for (const QString& parte : descricao.split(u' ', Qt::SkipEmptyParts)) {
        if (parte.contains(u':')) {
            // Empty pieces are kept here, unlike in the split by spaces. "2::120" gives row 2 with
            // no quantity and 120 metres, and "4:3:" gives quantity 3 with no metres. Both colons
            // are required, since the third piece is read unconditionally.
            const QStringList celula = parte.split(u':');
            e.sondagens[celula.at(0).toInt()] = qMakePair(celula.at(1), celula.at(2));
            continue;
        }
        // clang-format off
        const QList<QPair<QString, bool EntradaCriticaPesquisa::*>> nomes{
            {"mina", &EntradaCriticaPesquisa::mina}, {"sim", &EntradaCriticaPesquisa::sim},
            {"nao", &EntradaCriticaPesquisa::nao}, {"area", &EntradaCriticaPesquisa::areaGeologica},
            {"base1", &EntradaCriticaPesquisa::planimetrica}, {"base2", &EntradaCriticaPesquisa::planialtimetrica},
            {"escala", &EntradaCriticaPesquisa::escala}, {"geofisica", &EntradaCriticaPesquisa::areaGeofisica},
            {"metodo", &EntradaCriticaPesquisa::metodo}, {"amostragem", &EntradaCriticaPesquisa::amostragem},
            {"pocoQtd", &EntradaCriticaPesquisa::pocoQtd}, {"pocoMetros", &EntradaCriticaPesquisa::pocoMetragem},
            {"tunelQtd", &EntradaCriticaPesquisa::tunelQtd}, {"tunelMetros", &EntradaCriticaPesquisa::tunelMetragem},
            {"trincheiraQtd", &EntradaCriticaPesquisa::trincheiraQtd},
            {"trincheiraMetros", &EntradaCriticaPesquisa::trincheiraMetragem},
        };
        // clang-format on
        bool achou = false;
        for (const auto& [nome, campo] : nomes)
            if (nome == parte) {
                // The table pairs each word with a pointer to a bool member, so a new input needs
                // only one more entry there.
                e.*campo = true;
                achou = true;
            }
        // A misspelt word stops the whole run. Ignored, it would leave the input unset and the row
        // would test something other than its name says.
        if (!achou)
            qFatal("unknown input %s", qPrintable(parte));
    }
    return e;
}

// Each finding as "title: message [painted] >focus @row,column".
QStringList Descreve(const ResultadoCriticaPesquisa& r)
{
    // The findings keep the order in which they were returned, so a row checks the sequence of the
    // messages as well as their content.
    QStringList linhas;
    for (const FalhaPesquisa& f : r.falhas) {
        // P and R stand for the two window titles a message can carry, chosen by tituloPesquisa.
        QString linha = (f.tituloPesquisa ? QStringLiteral("P: ") : QStringLiteral("R: ")) + f.mensagem;
        if (!f.pintados.isEmpty())
            linha += QStringLiteral(" [") + f.pintados.join(u',') + u']';
        // The focus may pass through several controls; only the last one matters to the user, so
        // only that one is written.
        if (!f.foco.isEmpty())
            linha += QStringLiteral(" >") + f.foco.last();
        // A negative row means the finding has no drilling cell. Row 0 is a real row, hence the
        // comparison with >= 0.
        if (f.linhaSondagem >= 0)
            linha += QStringLiteral(" @%1,%2").arg(f.linhaSondagem).arg(f.colunaSondagem);
        linhas << linha;
    }
    return linhas;
}

} // namespace

class TstCriticaPesquisa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
};

void TstCriticaPesquisa::critica_data()
{
    // The column types and their order must match the values streamed in each row, and the names
    // must match the QFETCH calls in critica().
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<bool>("aceita");
    QTest::addColumn<QStringList>("falhas");

    const QString obrigatorio = QStringLiteral("Campo obrigatório não informado.");
    const QString obrigatorios = QStringLiteral("Campos obrigatórios não informados");
    const QString semDados =
        QStringLiteral("P: Havendo Pesquisa Mineral no Ano-Base, é necessário informar estes dados.");
    // clang-format off
    QTest::newRow("sem mina, sem resposta")  << "" << false
        << QStringList{"P: " + obrigatorio + " [UCCmbMinaPesquisaMineral]"};
    // A missing mine doesn't end the check: with "Sim" and no data both messages come, the mine
    // first.
    QTest::newRow("sem mina, Sim vazio")     << "sim" << false
        << QStringList{"P: " + obrigatorio + " [UCCmbMinaPesquisaMineral]", semDados};
    // The incomplete survey (a base without area or scale) isn't reported while the question
    // itself is unanswered.
    QTest::newRow("mina sem resposta")       << "mina base1" << false
        << QStringList{"R: " + obrigatorio + " [fraPesquisaMineral,OptSim,OptNao]"};
    QTest::newRow("Não e nada mais")         << "mina nao" << true << QStringList{};
    // The sampling input alone counts as data, so the message about missing data isn't shown.
    QTest::newRow("Sim só com amostragem")   << "mina sim amostragem" << true << QStringList{};
    // Two parts are missing, the base and the scale, so the plural message is used. Both base
    // boxes are painted although either would do, and the focus ends on the second box, not on the
    // last control painted.
    QTest::newRow("só a área geológica")     << "mina sim area" << false
        << QStringList{"R: " + obrigatorios + " [Checkbase1,Checkbase2,UCCmbEscala] >Checkbase2"};
    QTest::newRow("só uma base")             << "mina sim base2" << false
        << QStringList{"R: " + obrigatorios + " [TxtAreaPerquisaMineral1,UCCmbEscala] >TxtAreaPerquisaMineral1"};
    // With a single part missing the message turns singular and only that part is painted.
    QTest::newRow("área e base sem escala")  << "mina sim area base1" << false
        << QStringList{"R: " + obrigatorio + " [UCCmbEscala] >UCCmbEscala"};
    QTest::newRow("só a escala")             << "mina sim escala" << false
        << QStringList{"R: " + obrigatorios + " [Checkbase1,Checkbase2,TxtAreaPerquisaMineral1] >Checkbase2"};
    QTest::newRow("escala e base sem área")  << "mina sim escala base1" << false
        << QStringList{"R: " + obrigatorio + " [TxtAreaPerquisaMineral1] >TxtAreaPerquisaMineral1"};
    // One base is enough; the survey is complete without "base1".
    QTest::newRow("levantamento completo")   << "mina sim area base2 escala" << true << QStringList{};
    QTest::newRow("geofísica sem método")    << "mina sim geofisica" << false
        << QStringList{"R: " + obrigatorio + " [LstMetodos] >LstMetodos"};
    QTest::newRow("método sem área")         << "mina sim metodo" << false
        << QStringList{"R: " + obrigatorio + " [TxtAreaPerquisaMineral2] >TxtAreaPerquisaMineral2"};
    QTest::newRow("poço sem metragem")       << "mina sim pocoQtd" << false
        << QStringList{"R: " + obrigatorio + " [txtMetragemTotal1] >txtMetragemTotal1"};
    QTest::newRow("túnel sem quantidade")    << "mina sim tunelMetros" << false
        << QStringList{"R: " + obrigatorio + " [txtQunatidade2] >txtQunatidade2"};
    QTest::newRow("trincheira sem metragem") << "mina sim trincheiraQtd" << false
        << QStringList{"R: " + obrigatorio + " [txtMetragemTotal3] >txtMetragemTotal3"};
    // Row 1, with zeros on both sides, passes. Rows 2 and 4 are each half filled, but only the
    // first is reported, at the cell that is empty: column 2, the quantity.
    QTest::newRow("sondagem só com metros")  << "mina sim 1:0:0 2::120 4:3:" << false
        << QStringList{"R: " + obrigatorio + " @2,2"};
    // The mirror case: the quantity is there, so the mark goes to column 3, the metres.
    QTest::newRow("sondagem só com quantidade") << "mina sim 4:3:" << false
        << QStringList{"R: " + obrigatorio + " @4,3"};
    QTest::newRow("sondagem completa")       << "mina sim 0:2:50" << true << QStringList{};
    // The pairs are checked whatever the answer.
    QTest::newRow("Não com poço pela metade")  << "mina nao pocoQtd" << false
        << QStringList{"R: " + obrigatorio + " [txtMetragemTotal1] >txtMetragemTotal1"};
    // The well's quantity counts as data, so "Sim" brings no complaint about missing data; the
    // mine and the open pair are reported together.
    QTest::newRow("sem mina e poço pela metade") << "sim pocoQtd" << false
        << QStringList{"P: " + obrigatorio + " [UCCmbMinaPesquisaMineral]",
                       "R: " + obrigatorio + " [txtMetragemTotal1] >txtMetragemTotal1"};
    // clang-format on
}

void TstCriticaPesquisa::critica()
{
    QFETCH(QString, entrada);
    QFETCH(bool, aceita);
    QFETCH(QStringList, falhas);
    const ResultadoCriticaPesquisa resultado = CriticaCamposPesq(Entrada(entrada));
    // The messages are compared before the flag because QCOMPARE leaves the function on failure,
    // and a differing text tells more than a differing bool.
    QCOMPARE(Descreve(resultado), falhas);
    QCOMPARE(resultado.aceita, aceita);
}

// The check works on plain values, so the test runs without creating an application object.
QTEST_APPLESS_MAIN(TstCriticaPesquisa)
#include "tst_criticapesquisa.moc"
