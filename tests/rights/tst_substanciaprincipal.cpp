// The main substance of the report's mines and plants as the title commands keep it: each case lays out
// titles with their substances and links to mines, the units' main substances, runs one command and
// compares the units afterwards. Units of another report with the same ids never change.
#include "BaseTitulos.h"
#include "ProgramaTeste.h"

#include "rights/legal/CaracterizacaoLegal.h"
#include "rights/legal/SubstanciaPrincipal.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace zev;
using namespace zev::direitos;
using namespace zev::teste;

namespace {

const QString kTerceiro = QStringLiteral("33.333.333/0001-33");

// Titles A, B, C.
QString numero(QChar letra)
{
    return QStringLiteral("100.00%1/2001").arg(letra.unicode() - u'A' + 1);
}

QList<qint64> lista(const QString& texto)
{
    QList<qint64> ids;
    for (const QString& id : texto.split(u',', Qt::SkipEmptyParts))
        ids << id.toLongLong();
    return ids;
}

// "A:1,6@1,2" is title A with substances 1 and 6 in that order, linked to mines 1 and 2.
struct Titulo {
    QString processo;
    QList<qint64> substancias;
    QList<qint64> minas;
};
Titulo titulo(const QString& texto)
{
    const QStringList partes = texto.split(u'@');
    const QStringList cabeca = partes.first().split(u':');
    return {numero(cabeca.first().at(0)), lista(cabeca.value(1)), lista(partes.value(1))};
}

void gravaTitulo(const ChaveRelatorio& r, const Titulo& t)
{
    const ProcessoVELM p = ProcessoVELM::DoTexto(t.processo);
    const QVariantList chave{r.declarante, r.anoBase, p.VELM, p.AnoVELM};
    Sql(QStringLiteral("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdDiplomaLegal, "
                       "Numero, Area) VALUES (?, ?, ?, ?, 2, 'N', 1)"),
        chave);
    for (const qint64 s : t.substancias)
        Sql(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdSubstancia) VALUES (?, ?, ?, ?, ?)"),
            chave + QVariantList{s});
    Sql(QStringLiteral("INSERT INTO tb_Municipio_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                       "IdMunicipio) VALUES (?, ?, ?, ?, 1)"),
        chave);
    for (const qint64 m : t.minas)
        Sql(QStringLiteral("INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina) "
                           "VALUES (?, ?, ?, ?, ?)"),
            chave + QVariantList{m});
}

QVariant substancia(const QString& texto)
{
    return texto == QLatin1String("-") ? QVariant() : QVariant(texto.toLongLong());
}

// Mines 1-3 and plants U1 (the declarant's) and U2 (a third party's): "M1=1 M2=- M3=6 U1=1 U2=6".
void gravaUnidades(const ChaveRelatorio& r, const QString& texto)
{
    for (const QString& dono : {r.declarante, kTerceiro})
        Sql(QStringLiteral("INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                           "Nome) VALUES (?, ?, ?, 'Dono')"),
            {r.declarante, r.anoBase, dono});
    for (const QString& unidade : texto.split(u' ')) {
        const QString nome = unidade.section(u'=', 0, 0);
        const QVariant valor = substancia(unidade.section(u'=', 1));
        const int id = nome.mid(1).toInt();
        if (nome.startsWith(u'M'))
            Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdSubstancia, "
                               "MapaGeologicoPlanimetrica, MapaGeologicoPlanialtimetrica) VALUES (?, ?, ?, ?, 0, 0)"),
                {r.declarante, r.anoBase, id, valor});
        else
            Sql(QStringLiteral("INSERT INTO tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, "
                               "DescUsina, IdSubstancia) VALUES (?, ?, ?, ?, ?, ?)"),
                {r.declarante, r.anoBase, id == 1 ? r.declarante : kTerceiro, id, nome, valor});
    }
}

QString substanciasDasUnidades(const ChaveRelatorio& r)
{
    QStringList textos;
    for (const QStringList& l :
         linhasEmTexto(Conexao(),
                       QStringLiteral("SELECT 'M' || IdMina, IdSubstancia FROM tb_Mina_Minerador WHERE "
                                      "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? UNION ALL SELECT 'U' || IdUsina, "
                                      "IdSubstancia FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                      "ORDER BY 1"),
                       {r.declarante, r.anoBase, r.declarante, r.anoBase}))
        textos << l.at(0) + u'=' + (l.at(1) == QLatin1String("NULL") ? QStringLiteral("-") : l.at(1));
    return textos.join(u' ');
}

} // namespace

class TstSubstanciaPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        Declarante(R1);
        Declarante(R2);
    }
    void cleanup() { m_programa.reset(); }

    void upkeep_data()
    {
        QTest::addColumn<QString>("titulos");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("depois");
        // clang-format off
        // A new title gives its one substance to every unlinked mine and every plant only while the report
        // has no title; once it has, only units holding a substance no title carries lose it.
        QTest::newRow("first title, one substance")     << ""          << "M1=- M2=9 M3=- U1=- U2=6" << "nova C:6"   << "M1=6 M2=6 M3=6 U1=6 U2=6";
        QTest::newRow("first title, water and another") << ""          << "M1=- M2=9 M3=- U1=- U2=6" << "nova C:4,6" << "M1=- M2=9 M3=- U1=- U2=6";
        QTest::newRow("first title, water only")        << ""          << "M1=- M2=9 M3=- U1=- U2=6" << "nova C:4"   << "M1=- M2=9 M3=- U1=- U2=6";
        QTest::newRow("new title beside others")        << "A:1@1"     << "M1=1 M2=1 M3=7 U1=6 U2=7" << "nova C:6"   << "M1=1 M2=1 M3=- U1=6 U2=-";
        QTest::newRow("new title beside a water title") << "A:4"       << "M1=1 M2=4 M3=7 U1=- U2=9" << "nova C:1,6" << "M1=1 M2=4 M3=- U1=- U2=-";
        // A changed title with two substances clears only when its list was changed; with one, it gives it
        // to its mines that no other title with substances reaches, and to the unlinked units when it is the
        // only title with a non-water substance.
        QTest::newRow("two substances, list changed")   << "A:1,6@1 B:7@2" << "M1=1 M2=7 M3=1 U1=1 U2=6" << "altera A alterada" << "M1=- M2=7 M3=- U1=- U2=-";
        QTest::newRow("two substances, list kept")      << "A:1,6@1 B:7@2" << "M1=1 M2=7 M3=1 U1=1 U2=6" << "altera A"          << "M1=1 M2=7 M3=1 U1=1 U2=6";
        QTest::newRow("one substance, other titles")    << "A:6@1,2 B:7@2" << "M1=- M2=- M3=- U1=- U2=-" << "altera A"          << "M1=6 M2=- M3=- U1=- U2=-";
        QTest::newRow("one substance, only title")      << "A:6@1 B:4@2"   << "M1=- M2=- M3=- U1=- U2=-" << "altera A"          << "M1=6 M2=- M3=6 U1=6 U2=6";
        QTest::newRow("first listed is a water")        << "A:4,6@1"       << "M1=- M2=- M3=- U1=- U2=-" << "altera A"          << "M1=6 M2=6 M3=6 U1=6 U2=6";
        // A substance taken off goes from the units only this title gave it to.
        QTest::newRow("off: no other title carries it") << "A:1,6@1 B:6@2" << "M1=1 M2=1 M3=1 U1=1 U2=6" << "retira A:1" << "M1=- M2=1 M3=- U1=- U2=6";
        QTest::newRow("off: another title carries it")  << "A:1,6@1 B:1@1" << "M1=1 M2=1 M3=1 U1=1 U2=6" << "retira A:1" << "M1=1 M2=1 M3=1 U1=1 U2=6";
        QTest::newRow("off: a water")                   << "A:4,6@1"       << "M1=4 M2=4 M3=4 U1=4 U2=6" << "retira A:4" << "M1=4 M2=4 M3=4 U1=4 U2=6";
        // A deleted title clears what it alone supplied, then the units get what the other titles leave.
        QTest::newRow("delete one of two titles")       << "A:1@1,2 B:6@2" << "M1=1 M2=1 M3=1 U1=1 U2=9" << "exclui A"   << "M1=- M2=6 M3=6 U1=6 U2=6";
        QTest::newRow("delete, others leave two")       << "A:1@1 B:6 C:7" << "M1=9 M2=1 M3=1 U1=6 U2=1" << "exclui A"   << "M1=9 M2=- M3=- U1=6 U2=-";
        QTest::newRow("delete a water-only title")      << "A:4@1 B:6"     << "M1=- M2=- M3=- U1=- U2=-" << "exclui A"   << "M1=- M2=6 M3=6 U1=6 U2=6";
        // A title with an operational characterization loses its links to mines through the cascade: a mine
        // it alone reached is then unlinked and takes what the other titles leave, as the unlinked ones do.
        QTest::newRow("delete a characterized title")   << "A:1@1,2 B:6@2" << "M1=1 M2=1 M3=1 U1=1 U2=9" << "exclui A caracterizada" << "M1=6 M2=6 M3=6 U1=6 U2=6";
        // clang-format on
    }
    void upkeep()
    {
        QFETCH(QString, titulos);
        QFETCH(QString, antes);
        QFETCH(QString, comando);
        QFETCH(QString, depois);
        QMap<QString, Titulo> porNumero;
        for (const QString& t : titulos.split(u' ', Qt::SkipEmptyParts)) {
            const Titulo lido = titulo(t);
            porNumero.insert(lido.processo, lido);
            gravaTitulo(R1, lido);
            gravaTitulo(R2, lido);
        }
        gravaUnidades(R1, antes);
        gravaUnidades(R2, antes);

        const QStringList partes = comando.split(u' ');
        const Titulo alvo = titulo(partes.at(1));
        const ProcessoVELM processo = ProcessoVELM::DoTexto(alvo.processo);
        QSqlError erro;
        bool feito = false;
        if (partes.first() == QLatin1String("nova")) {
            feito = AdicionarRegistroTabelas(R1, Dados(alvo.processo, 2, alvo.substancias), {}, false, &erro);
        } else if (partes.first() == QLatin1String("altera")) {
            const Titulo& guardado = porNumero[alvo.processo];
            feito = AlterarRegistro(R1, alvo.processo, Dados(alvo.processo, 2, guardado.substancias), {},
                                    partes.size() > 2, &erro);
        } else if (partes.first() == QLatin1String("retira")) {
            feito = RetiraSubstancia(R1, processo, alvo.substancias.first(), &erro);
        } else {
            if (partes.size() > 2)
                Sql(QStringLiteral("INSERT INTO tb_VELM_Minerador_Caracterizacao_Operacional (MineradorCPF_CNPJ, "
                                   "AnoBaseZev, VELM, AnoVELM, IdCaracterizacaoOperacional) VALUES (?, ?, ?, ?, 0)"),
                    {R1.declarante, R1.anoBase, processo.VELM, processo.AnoVELM});
            feito = ExcluirRegistro(R1, processo, &erro);
        }
        QVERIFY2(feito, qPrintable(erro.text()));
        QCOMPARE(substanciasDasUnidades(R1), depois);
        QCOMPARE(substanciasDasUnidades(R2), antes);
    }

    // QtdSubstancias leaves the waters out: the one substance left, or none, or more than one.
    void quantidade()
    {
        QCOMPARE(QtdSubstancias({4, 6, 5}).unica, std::optional<qint64>(6));
        QVERIFY(!QtdSubstancias({4, 5}).unica);
        QVERIFY(!QtdSubstancias({4, 5}).maisDeUma);
        QVERIFY(QtdSubstancias({1, 4, 6}).maisDeUma);
        QVERIFY(!QtdSubstancias({1, 4, 6}).unica);
    }
};

QTEST_GUILESS_MAIN(TstSubstanciaPrincipal)
#include "tst_substanciaprincipal.moc"
