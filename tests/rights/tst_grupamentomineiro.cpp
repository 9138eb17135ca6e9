// The members of mining groups as the title commands and the group dialog write them. The table has no
// report key: rows that another stored report's titles use are never deleted or marked from here.
#include "BaseTitulos.h"
#include "ProgramaTeste.h"

#include "rights/legal/CaracterizacaoLegal.h"
#include "rights/legal/GrupamentoMineiro.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace zev;
using namespace zev::direitos;
using namespace zev::teste;

namespace {

const QString kLider = QStringLiteral("300.001/2001");
const QString kNovoLider = QStringLiteral("300.009/2003");
const QString kM1 = QStringLiteral("400.001/2001");
const QString kM2 = QStringLiteral("400.002/2002");
const QString kM3 = QStringLiteral("400.003/2003");
const QString kOutroLider = QStringLiteral("500.001/2001");

void linhaGrupo(const QString& lider, const QString& membro, int inclusao, int exclusao)
{
    const ProcessoVELM l = ProcessoVELM::DoTexto(lider), m = ProcessoVELM::DoTexto(membro);
    Sql(QStringLiteral(
            "INSERT INTO tb_Grupamento_Mineiro (VELMGrupador, AnoVELMGrupador, VELM, AnoVELM, "
            "NumeroGrupamento, AnoGrupamento, Inclusao, Exclusao) VALUES (?, ?, ?, ?, 'orig', '1999', ?, ?)"),
        {l.VELM, l.AnoVELM, m.VELM, m.AnoVELM, inclusao, exclusao});
}

// The group rows as "leader>member inclusion exclusion number year", in stored order.
QStringList grupos()
{
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(
             Conexao(), QStringLiteral("SELECT substr(VELMGrupador, 1, 3) || '.' || substr(VELMGrupador, -3) || '/' || "
                                       "AnoVELMGrupador || '>' || substr(VELM, 1, 3) || '.' || substr(VELM, -3) || "
                                       "'/' || AnoVELM, Inclusao, Exclusao, NumeroGrupamento, AnoGrupamento FROM "
                                       "tb_Grupamento_Mineiro ORDER BY rowid")))
        linhas << l.join(u' ');
    return linhas;
}

DadosTitulo lider(const QString& processo, int diploma = kDiplomaGrupamentoMineiro)
{
    DadosTitulo d = Dados(processo, diploma, {1});
    d.numero = QStringLiteral("GM-7");
    d.dou = QStringLiteral("10/10/2005");
    return d;
}

ProcessoVELM p(const QString& texto)
{
    return ProcessoVELM::DoTexto(texto);
}

} // namespace

class TstGrupamentoMineiro : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;

    static void inclui(const ChaveRelatorio& chave, const DadosTitulo& d, const QStringList& membros = {})
    {
        QSqlError erro;
        QVERIFY2(AdicionarRegistroTabelas(chave, d, membros, false, &erro), qPrintable(erro.text()));
    }

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        for (const ChaveRelatorio& r : {R1, R2, R3})
            Declarante(r);
    }
    void cleanup() { m_programa.reset(); }

    // Saving a leader: a pending member without a row gets one with the group's number and the year of the
    // leader's DOU, a member taken out comes back, a member in force stays as it was.
    void gravaLider()
    {
        linhaGrupo(kLider, kM2, 0, 1);
        linhaGrupo(kLider, kM3, 0, 0);
        inclui(R1, lider(kLider), {kM1, kM2, kM3});
        QCOMPARE(grupos(), (QStringList{QStringLiteral("300.001/2001>400.002/2002 0 0 orig 1999"),
                                        QStringLiteral("300.001/2001>400.003/2003 0 0 orig 1999"),
                                        QStringLiteral("300.001/2001>400.001/2001 1 0 GM-7 2005")}));
        std::optional<TituloArmazenado> t;
        QVERIFY(LeTitulo(R1, p(kLider), t));
        QCOMPARE(t->processosAgrupados, (QStringList{kM2, kM3, kM1}));

        // Without a DOU the group's year stays empty.
        DadosTitulo semData = lider(kOutroLider);
        semData.dou = kSemData;
        inclui(R1, semData, {kM1});
        QCOMPARE(grupos().last(), QStringLiteral("500.001/2001>400.001/2001 1 0 GM-7 NULL"));
    }

    // Stored with another kind, the leader's pending members are marked out; deleted, its added members go
    // and the rest stay, as do the rows in which it is itself a member.
    void outroDiplomaEExclusao()
    {
        inclui(R1, lider(kLider), {kM1, kM2});
        linhaGrupo(kLider, kM3, 0, 0);
        linhaGrupo(kOutroLider, kLider, 1, 0);
        QSqlError erro;
        QVERIFY2(AlterarRegistro(R1, kLider, lider(kLider, 2), {kM1}, false, &erro), qPrintable(erro.text()));
        QCOMPARE(grupos().first(), QStringLiteral("300.001/2001>400.001/2001 1 1 GM-7 2005"));
        QVERIFY2(AlterarRegistro(R1, kLider, lider(kLider), {kM1}, false, &erro), qPrintable(erro.text()));
        QCOMPARE(grupos().first(), QStringLiteral("300.001/2001>400.001/2001 1 0 GM-7 2005"));

        QVERIFY2(ExcluirRegistro(R1, p(kLider), &erro), qPrintable(erro.text()));
        QCOMPARE(grupos(), (QStringList{QStringLiteral("300.001/2001>400.003/2003 0 0 orig 1999"),
                                        QStringLiteral("500.001/2001>300.001/2001 1 0 orig 1999")}));
    }

    // The dialog: a stored member the user added is deleted, one that came with the installation is marked;
    // deleting the group marks every row.
    void dialogo()
    {
        inclui(R1, lider(kLider));
        linhaGrupo(kLider, kM1, 1, 0);
        linhaGrupo(kLider, kM2, 0, 0);
        linhaGrupo(kLider, kM3, 1, 0);
        bool armazenado = false;
        QVERIFY(MembroArmazenado(p(kLider), p(kM1), armazenado));
        QVERIFY(armazenado);
        QVERIFY(MembroArmazenado(p(kLider), p(kOutroLider), armazenado));
        QVERIFY(!armazenado);
        QSqlError erro;
        bool mantido = true;
        QVERIFY2(ChecarInclusao(R1, p(kLider), p(kM1), &mantido, &erro), qPrintable(erro.text()));
        QVERIFY(!mantido);
        QVERIFY(ChecarInclusao(R1, p(kLider), p(kM2), nullptr, &erro));
        QCOMPARE(grupos(), (QStringList{QStringLiteral("300.001/2001>400.002/2002 0 1 orig 1999"),
                                        QStringLiteral("300.001/2001>400.003/2003 1 0 orig 1999")}));
        QStringList membros;
        QVERIFY(MembrosGrupamento(p(kLider), membros));
        QCOMPARE(membros, QStringList{kM3});

        ExclusaoGrupamento exclusao;
        QVERIFY(ExcluiGrupamento(R1, p(kLider), &exclusao, &erro));
        QCOMPARE(exclusao.marcadas, 2);
        QCOMPARE(exclusao.retirados, 1);
        QCOMPARE(exclusao.mantidos, QStringList());
        QVERIFY(MembrosGrupamento(p(kLider), membros));
        QCOMPARE(membros, QStringList());
    }

    // A renumbered leader takes its group along, and so does a renumbered member; where the new leader has
    // the member already, that row stays.
    void renumeraComGrupos()
    {
        inclui(R1, lider(kLider), {kM1});
        linhaGrupo(kLider, kM2, 0, 1);
        linhaGrupo(kLider, kM3, 1, 0);
        linhaGrupo(kNovoLider, kM3, 0, 0);
        linhaGrupo(kOutroLider, kLider, 1, 0);
        QSqlError erro;
        QVERIFY2(AlterarRegistro(R1, kLider, lider(kNovoLider), {kM1, kM3}, false, &erro), qPrintable(erro.text()));
        QStringList esperado{QStringLiteral("300.009/2003>400.003/2003 0 0 orig 1999"),
                             QStringLiteral("300.009/2003>400.001/2001 1 0 GM-7 2005"),
                             QStringLiteral("300.009/2003>400.002/2002 0 1 orig 1999"),
                             QStringLiteral("500.001/2001>300.009/2003 1 0 orig 1999")};
        QStringList obtido = grupos();
        std::sort(esperado.begin(), esperado.end());
        std::sort(obtido.begin(), obtido.end());
        QCOMPARE(obtido, esperado);
    }

    // Rows of a group that another stored report uses (its title is the leader or the member) are left as
    // they are by every command; the report's own command still does the rest.
    void outroRelatorioUsaOGrupo_data()
    {
        QTest::addColumn<QString>("tituloDoOutro");
        QTest::addColumn<QString>("comando");
        const QStringList comandos{QStringLiteral("exclui"), QStringLiteral("retira"), QStringLiteral("exclui GM"),
                                   QStringLiteral("outro diploma"), QStringLiteral("renumera")};
        for (const QString& titulo : {kLider, kM1})
            for (const QString& comando : comandos)
                QTest::addRow("%s holds %s: %s", titulo == kLider ? "leader" : "member", qPrintable(titulo),
                              qPrintable(comando))
                    << titulo << comando;
    }
    void outroRelatorioUsaOGrupo()
    {
        QFETCH(QString, tituloDoOutro);
        QFETCH(QString, comando);
        inclui(R1, lider(kLider), {kM1});
        inclui(R2, Dados(tituloDoOutro, 2, {1}));
        const QStringList antes = grupos();
        QSqlError erro;
        bool feito = false;
        bool mantido = false;
        ExclusaoGrupamento exclusao;
        if (comando == QLatin1String("exclui"))
            feito = ExcluirRegistro(R1, p(kLider), &erro);
        else if (comando == QLatin1String("retira"))
            feito = ChecarInclusao(R1, p(kLider), p(kM1), &mantido, &erro) && mantido;
        else if (comando == QLatin1String("exclui GM"))
            feito = ExcluiGrupamento(R1, p(kLider), &exclusao, &erro) && exclusao.retirados == 0 &&
                    exclusao.mantidos == QStringList{kM1};
        else if (comando == QLatin1String("outro diploma"))
            feito = AlterarRegistro(R1, kLider, lider(kLider, 2), {kM1}, false, &erro);
        else
            feito = AlterarRegistro(R1, kLider, lider(kNovoLider), {kM1}, false, &erro);
        QVERIFY2(feito, qPrintable(erro.text()));
        QStringList depois = grupos();
        if (comando == QLatin1String("renumera")) {
            // The renumbered leader gets the pending member under its new number.
            QCOMPARE(depois.takeLast(), QStringLiteral("300.009/2003>400.001/2001 1 0 GM-7 2005"));
            QVERIFY(Valor(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador WHERE VELM = '300009'")).isValid());
        }
        QCOMPARE(depois, antes);
    }

    // A renumbering whose group rows cannot be written leaves the title and the groups as they were.
    void renumeracaoFalhaNosGrupos()
    {
        inclui(R1, lider(kLider), {kM1});
        ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER falha BEFORE INSERT ON tb_Grupamento_Mineiro BEGIN "
                                              "SELECT RAISE(ABORT, 'falha injetada'); END"));
        const Retrato antes = RetratoBanco();
        QSqlError erro;
        QVERIFY(!AlterarRegistro(R1, kLider, lider(kNovoLider), {kM1}, false, &erro));
        QVERIFY(erro.text().contains(QStringLiteral("falha injetada")));
        QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
    }
};

QTEST_GUILESS_MAIN(TstGrupamentoMineiro)
#include "tst_grupamentomineiro.moc"
