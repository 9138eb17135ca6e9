// A whole unit deleted as its basic-data screen deletes it (a mine, a plant, a plant owner with its plants, a
// mineral-water complex) takes every row of the report that names it: after the delete no table of the schema
// that carries the unit's key columns holds a row of the report with the unit's key, in whatever chapter the row
// was written, and the other reports keep every row they had.
//
// The report is RelatorioTeste's linked one, with two of each unit, and beside it what a cascade that follows the
// unit's lines would miss: a distribution, with its sector consumption, of a product no buyer bought.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::unidades;

namespace {

const ChaveRelatorio kAberto{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const QList<ChaveRelatorio> kOutros{{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")},
                                    {QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")}};

// A unit's key as some tables name it: the columns and their values. A table names the unit this way when it has
// every one of the columns.
struct Chave {
    QStringList colunas;
    QVariantList valores;
};

QStringList tabelasDoRelatorio()
{
    return tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ"));
}

// The open report's rows that name the unit, as "table: n".
QStringList linhasQueNomeiam(const QList<Chave>& chaves)
{
    QStringList achadas;
    for (const QString& tabela : tabelasDoRelatorio()) {
        const QStringList colunas = colunasDaTabela(Conexao(), tabela);
        for (const Chave& chave : chaves) {
            if (!std::all_of(chave.colunas.begin(), chave.colunas.end(),
                             [&](const QString& c) { return colunas.contains(c); }))
                continue;
            QString condicao = QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
            for (const QString& c : chave.colunas)
                condicao += QStringLiteral(" AND \"%1\" = ?").arg(c);
            const int n = contaLinhas(Conexao(), tabela, condicao,
                                      QVariantList{kAberto.declarante, kAberto.anoBase} + chave.valores);
            if (n > 0)
                achadas << QStringLiteral("%1 (%2): %3").arg(tabela, chave.colunas.join(u',')).arg(n);
        }
    }
    return achadas;
}

// Every row of the other reports, table by table.
QStringList linhasDosOutros()
{
    QStringList linhas;
    for (const QString& tabela : tabelasDoRelatorio()) {
        QSqlQuery q = executa(Conexao(),
                              QStringLiteral("SELECT * FROM %1 WHERE NOT (MineradorCPF_CNPJ = ? AND "
                                             "AnoBaseZev = ?) ORDER BY rowid")
                                  .arg(tabela),
                              {kAberto.declarante, kAberto.anoBase});
        while (q.next()) {
            QStringList valores{tabela};
            for (int c = 0; c < q.record().count(); ++c)
                valores << (q.value(c).isNull() ? QStringLiteral("<null>") : q.value(c).toString());
            linhas << valores.join(u'|');
        }
    }
    return linhas;
}

// Mine 1 distributes ore 602, plant 1 product 905 and complex 1 the water it sold in package 4, none of them bought
// by a buyer; mine 1 keeps a cost group and a projection of ore 603, which none of its lines produces, and complex 1 a
// cost of use 3, in none of its lines.
// Line numbers are unique over a whole table: each report takes its own.
void semCompradores(const ChaveRelatorio& chave, int registro)
{
    const RelatorioTeste r(chave);
    const Valores minerio{{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), 602}};
    r.linha(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
            minerio + Valores{{QStringLiteral("IdNumRegistro"), registro}});
    r.linha(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
            minerio + Valores{{QStringLiteral("IdNumRegistro"), registro}, {QStringLiteral("IdMunicipio"), 1}});
    r.linha(QStringLiteral("tb_Mina_Consumo_Setorial"), minerio + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
    const Valores grupo{{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdGrupoMinerio"), 2}};
    r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"), grupo);
    r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"), grupo + Valores{{QStringLiteral("IdCusto"), 1}});
    r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
            grupo + Valores{{QStringLiteral("IdMinerio"), 603}, {QStringLiteral("id"), 603}});
    const Valores foraDasLinhas{{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), 603}};
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Projecao"), foraDasLinhas);
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Subproduto"),
            foraDasLinhas + Valores{{QStringLiteral("IdSubstancia"), 1}});
    const Valores produto{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                          {QStringLiteral("IdUsina"), 1},
                          {QStringLiteral("IdProdutoBeneficiado"), 905}};
    r.linha(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
            produto + Valores{{QStringLiteral("IdNumRegistro"), registro}});
    r.linha(QStringLiteral("tb_Usina_Consumo_Setorial"), produto + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
    const Valores envase{{QStringLiteral("IdAguaMineral"), 1}, {QStringLiteral("IdTipoEnvase"), 4}};
    r.linha(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"),
            envase + Valores{{QStringLiteral("VELM"), velm(1)},
                             {QStringLiteral("AnoVELM"), kAnoVelm},
                             {QStringLiteral("IdMunicipio"), 1},
                             {QStringLiteral("IdUsoDestinacao"), 0},
                             {QStringLiteral("QtdJan"), 100}});
    r.linha(
        QStringLiteral("tb_Agua_Mineral_Mina_Custo"),
        {{QStringLiteral("IdAguaMineral"), 1}, {QStringLiteral("IdUsoDestinacao"), 3}, {QStringLiteral("IdCusto"), 1}});
    r.linha(QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"),
            envase + Valores{{QStringLiteral("IdNumRegistro"), registro}});
    r.linha(QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
            envase + Valores{{QStringLiteral("IdNumRegistro"), registro}, {QStringLiteral("IdMunicipio"), 1}});
}

struct Caso {
    std::function<bool(QSqlError*)> exclui;
    QList<Chave> chaves;
};

Caso caso(const QString& nome)
{
    const QString d1 = kDono1;
    if (nome == QLatin1String("mine"))
        return {[](QSqlError* e) { return mineracao::ExcluiMina(kAberto, 1, kOperador, e); },
                {{{QStringLiteral("IdMina")}, {1}},
                 {{QStringLiteral("IdMina_Usina_Agua"), QStringLiteral("Mina")}, {1, 1}},
                 {{QStringLiteral("IdMina_Usina"), QStringLiteral("Mina")}, {1, 1}}}};
    if (nome == QLatin1String("complex"))
        return {[](QSqlError* e) { return agua::ExcluiComplexo(kAberto, 1, e); },
                {{{QStringLiteral("IdAguaMineral")}, {1}},
                 {{QStringLiteral("IdMina_Usina_Agua"), QStringLiteral("AguaMineral")}, {1, 1}},
                 {{QStringLiteral("IdMina_Usina"), QStringLiteral("AguaMineral")}, {1, 1}}}};
    if (nome == QLatin1String("plant"))
        return {
            [](QSqlError* e) { return usina::ExcluiUsina(kAberto, kDono1, 1, e); },
            {{{QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")}, {d1, 1}},
             {{QStringLiteral("ProprietarioCPF_CNPJDestino"), QStringLiteral("IdUsinaDestino")}, {d1, 1}},
             {{QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdMina_Usina_Agua"), QStringLiteral("Usina")},
              {d1, 1, 1}},
             {{QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdMina_Usina"), QStringLiteral("Usina")},
              {d1, 1, 1}}}};
    return {
        [](QSqlError* e) { return usina::ExcluiProprietario(kAberto, kDono1, e); },
        {{{QStringLiteral("ProprietarioCPF_CNPJ")}, {d1}}, {{QStringLiteral("ProprietarioCPF_CNPJDestino")}, {d1}}}};
}

} // namespace

class tst_capitulos_exclusaounidade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unidade_data();
    void unidade();
};

void tst_capitulos_exclusaounidade::unidade_data()
{
    QTest::addColumn<QString>("nome");
    for (const char* nome : {"mine", "plant", "plant owner", "complex"})
        QTest::newRow(nome) << QString::fromLatin1(nome);
}

void tst_capitulos_exclusaounidade::unidade()
{
    QFETCH(QString, nome);
    ProgramaTeste programa;
    int registro = 9000;
    for (const ChaveRelatorio& chave : QList<ChaveRelatorio>{kAberto} + kOutros) {
        RelatorioTeste(chave).unidades({2, 2, 2, 2});
        semCompradores(chave, ++registro);
    }
    const Caso c = caso(nome);
    QVERIFY(!linhasQueNomeiam(c.chaves).isEmpty());
    const QStringList outros = linhasDosOutros();

    QSqlError erro;
    QVERIFY2(c.exclui(&erro), qPrintable(erro.text()));
    const QStringList restam = linhasQueNomeiam(c.chaves);
    QVERIFY2(restam.isEmpty(), qPrintable(restam.join(QStringLiteral("; "))));
    QCOMPARE(linhasDosOutros(), outros);
}

QTEST_MAIN(tst_capitulos_exclusaounidade)
#include "tst_exclusaounidade.moc"
