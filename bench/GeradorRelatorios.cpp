#include "GeradorRelatorios.h"

#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace zev::bench {

namespace {

struct Coluna {
    QString nome;
    QString tipo;
    bool chave;
};

QList<Coluna> colunasDe(const QString& tabela)
{
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"));
    q.addBindValue(tabela);
    QList<Coluna> colunas;
    if (q.exec())
        while (q.next())
            colunas.append({q.value(0).toString(), q.value(1).toString().toUpper(), q.value(2).toInt() > 0});
    return colunas;
}

bool tem(const QList<Coluna>& colunas, const char* nome)
{
    return std::any_of(colunas.begin(), colunas.end(),
                       [nome](const Coluna& c) { return c.nome == QLatin1String(nome); });
}

QString modulo(int n, int base = 1)
{
    return QStringLiteral("(%1 + r.k % %2)").arg(QString::number(base), QString::number(n));
}

// The first ore of the installed catalogue.
constexpr int kPrimeiroMinerio = 583;

// The three kinds of unit a matrix or grouping member can be: replica k mod 3 picks one.
const QString kMembroMina = QStringLiteral("r.k % 3 = 0");
const QString kMembroUsina = QStringLiteral("r.k % 3 = 1");
const QString kMembroAgua = QStringLiteral("r.k % 3 = 2");

// A date of the base year or before, in the form a user types it in a masked field ("%d/%m/%Y", "%m/%Y"): the
// screens take it as it is left.
QString dataDigitada(const char* formato)
{
    return QStringLiteral("strftime('%1', date('2000-01-01', '+' || (r.k % 3000) || ' days'))")
        .arg(QLatin1String(formato));
}

// The dates kept as the user typed them, by table and column, with the form typed.
struct DataComoDigitada {
    const char* tabela;
    const char* coluna;
    const char* formato;
};
constexpr DataComoDigitada kDatasDigitadas[] = {
    {"tb_Minerador", "ResponsavelZevDataArt", "%d/%m/%Y"},
    {"tb_VELM_Minerador_Caracterizacao_Operacional", "Data", "%d/%m/%Y"},
    {"tb_VELM_Minerador_Caracterizacao_Operacional", "DataInicioLavra", "%m/%Y"},
    {"tb_Mina_Minerador", "DataValidade", "%d/%m/%Y"},
    {"tb_Mina_Minerador", "InicioOperacao", "%m/%Y"},
    {"tb_Agua_Mineral_Mina_Minerador", "InicioOperacao", "%m/%Y"},
};

// The value of a column of a report table in replica r.k of report c (c.id, c.ano, c.num).
// compartilhada: the table holds rows of mines and of mineral-water complexes (one of the two ids set).
// membros: a matrix or grouping member table (a mine, a plant or a complex per row).
QString expressao(const QString& tabela, const Coluna& c, bool compartilhada, bool membros, int escala = 1)
{
    const int titulos = kTitulos * escala, minas = kMinas * escala, usinas = kUsinas * escala,
              complexos = kComplexos * escala;
    const QString& n = c.nome;
    const auto e = [&n](const char* nome) { return n == QLatin1String(nome); };
    if (e("MineradorCPF_CNPJ"))
        return QStringLiteral("c.id");
    if (e("AnoBaseZev"))
        return QStringLiteral("c.ano");
    if (e("VELM"))
        return QStringLiteral("printf('%06d', 100000 + r.k % ") + QString::number(titulos) + u')';
    if (e("AnoVELM"))
        return QStringLiteral("'2001'");
    // A third of the rows of a shared table belong to complexes.
    if (e("IdMina"))
        return compartilhada ? QStringLiteral("CASE WHEN %1 THEN NULL ELSE %2 END").arg(kMembroAgua, modulo(minas))
                             : modulo(minas);
    if (e("IdAguaMineral"))
        return compartilhada ? QStringLiteral("CASE WHEN %1 THEN %2 END").arg(kMembroAgua, modulo(complexos))
                             : modulo(complexos);
    if (e("IdUsina") || e("IdUsinaDestino"))
        return modulo(usinas);
    if (e("ProprietarioCPF_CNPJ") || e("ProprietarioCPF_CNPJDestino"))
        return membros ? QStringLiteral("CASE WHEN %1 THEN c.id END").arg(kMembroUsina) : QStringLiteral("c.id");
    if (e("IdMina_Usina_Agua") || e("IdMina_Usina"))
        return QStringLiteral("CASE WHEN %1 THEN %2 WHEN %3 THEN %4 ELSE %5 END")
            .arg(kMembroMina, modulo(minas), kMembroUsina, modulo(usinas), modulo(complexos));
    if (membros && e("Mina"))
        return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(kMembroMina);
    if (membros && e("Usina"))
        return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(kMembroUsina);
    if (membros && e("AguaMineral"))
        return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(kMembroAgua);
    // Each mine and each title lies in one municipality; ores, products and groups vary independently
    // of the units (sizes prime to theirs), so the movements reach many combinations.
    if (e("IdMunicipio"))
        return modulo(4);
    // Ores of the installed catalogue (ids from 583), so lists joining tb_Minerio show the rows.
    if (e("IdMinerio"))
        return modulo(7, kPrimeiroMinerio);
    if (e("IdProdutoBeneficiado"))
        return modulo(11);
    if (e("IdGrupoMinerio"))
        return modulo(3);
    if (e("IdGrupoProdutoBeneficiado"))
        return modulo(7);
    if (e("IdMatriz") || e("IdAgrupamento"))
        return modulo(4);
    if (e("Matriz"))
        return QStringLiteral("CASE WHEN r.k % 2 = 0 THEN 'E' ELSE 'H' END");
    if (e("TipoAgrupamento"))
        return QStringLiteral("CASE WHEN r.k % 2 = 0 THEN 'M' ELSE 'I' END");
    // Unique over the whole table in some tables: numbered per report.
    if (e("IdNumRegistro"))
        return QStringLiteral("(c.num * 100000 + r.k)");
    if (e("IdFonteCaptacao"))
        return modulo(4);
    // Use 0 is the sale of bottled water.
    if (e("IdUsoDestinacao"))
        return modulo(3, 0);
    // Operators belong to one report, technicians are shared by groups of reports, preparers by a few.
    if (e("OperadorMinaCPF_CNPJ"))
        return QStringLiteral("printf('OP%03d-%02d', c.num, r.k % ") + QString::number(minas) + u')';
    if (e("ResponsavelTecnicoLavraCPF"))
        return QStringLiteral("printf('RT%02d-%02d', c.num % 10, r.k % 12)");
    if (e("ResponsavelZevCPF"))
        return QStringLiteral("printf('RZ%02d', c.num % 40)");
    if (e("Periodo"))
        return QStringLiteral("CAST(1 + r.k % 2 AS TEXT)");
    for (const DataComoDigitada& d : kDatasDigitadas)
        if (tabela == QLatin1String(d.tabela) && e(d.coluna))
            return dataDigitada(d.formato);
    // Dates are ISO texts, as the program writes them: a screen that reads a row back by its dates finds it.
    if (n.endsWith(QLatin1String("PeriodoFinal")))
        return QStringLiteral("date('2000-01-01', '+' || (r.k % 3650 + 30) || ' days')");
    if (n.endsWith(QLatin1String("PeriodoInicial")) || n.endsWith(QLatin1String("DataArt")) || e("AnaliseAguaData") ||
        e("AverbacaoDOU") || e("DOU") || e("PrazoArrendamento") || e("DataValidade"))
        return QStringLiteral("date('2000-01-01', '+' || (r.k % 3650) || ' days')");
    // A mine's points, as its basic-data screen stores them: a central point and a polygon of four (the replicas
    // of one mine, k / units apart, number them); a complex's points have no kind.
    if (compartilhada && e("IdCoordenadaGeografica"))
        return QStringLiteral("(1 + r.k / %1 % 5)").arg(minas);
    if (compartilhada && e("Central"))
        return QStringLiteral("CASE WHEN %1 THEN NULL WHEN r.k / %2 % 5 = 0 THEN 'S' ELSE 'N' END")
            .arg(kMembroAgua, QString::number(minas));
    // Points south of the equator and within the country, as the coordinate fields take them; the points of one unit
    // differ.
    if (e("Posicionamento"))
        return QStringLiteral("'S'");
    if (e("Latitude"))
        return QStringLiteral("printf('%02d°%02d''%02d''''%d', 1 + r.k % 29, r.k % 53, r.k % 59, r.k % 10)");
    if (e("Longitude"))
        return QStringLiteral("printf('%02d°%02d''%02d''''%d', 35 + r.k % 37, r.k % 47, r.k % 43, r.k % 10)");
    // The productivity's unit as the screen offers it, in the reserve unit of the substances the mines produce.
    if (e("UnidProdutividadeMedia"))
        return QStringLiteral("'t/homem/hora'");
    if (e("id"))
        return QStringLiteral("1");
    if (c.tipo == QLatin1String("INTEGER"))
        return n.startsWith(QLatin1String("Id")) ? modulo(6) : modulo(2, 0);
    if (c.tipo == QLatin1String("REAL") || c.tipo == QLatin1String("CURRENCY"))
        return QStringLiteral("round((r.k % 997) * 1.25 + 0.5, 4)");
    return c.chave ? QStringLiteral("CAST(r.k % 6 AS TEXT)") : QStringLiteral("printf('Texto %d', r.k)");
}

// The value of a column of a user row in an extendable shared table (ids past the installed ones).
QString expressaoUsuario(const Coluna& c)
{
    const QString& n = c.nome;
    if (n == QLatin1String("Inclusao"))
        return QStringLiteral("1");
    if (n == QLatin1String("Exclusao"))
        return QStringLiteral("0");
    if (n.startsWith(QLatin1String("Id")))
        return QStringLiteral("(9001 + r.k)");
    if (n.startsWith(QLatin1String("AnoVELM")) || n.startsWith(QLatin1String("AnoGrupamento")))
        return QStringLiteral("'2001'");
    if (n.startsWith(QLatin1String("VELM")) || n.startsWith(QLatin1String("Numero")))
        return QStringLiteral("printf('%06d', 900000 + r.k)");
    return QStringLiteral("printf('Usuario %d', r.k)");
}

QString aspas(const QString& nome)
{
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

bool executa(QSqlQuery& q, QSqlError* erro)
{
    if (q.exec())
        return true;
    if (erro)
        *erro = q.lastError();
    return false;
}

QStringList tabelasDoRelatorio()
{
    QStringList tabelas = gstrMatrizTabelas.intervalo(kSlotsRelatorio.de, kSlotsRelatorio.ate);
    tabelas << gstrMatrizTabelas.intervalo(kSlotsCorrelacao.de, kSlotsCorrelacao.ate) << TabelasSomenteCascatas();
    return tabelas;
}

} // namespace

bool GeraRelatorio(const RelatorioGerado& relatorio, QSqlError* erro)
{
    for (const QString& tabela : tabelasDoRelatorio()) {
        const QList<Coluna> colunas = colunasDe(tabela);
        const bool compartilhada = tem(colunas, "IdMina") && tem(colunas, "IdAguaMineral");
        const bool membros = tem(colunas, "IdMina_Usina_Agua") || tem(colunas, "IdMina_Usina");
        // The beneficiated products' royalty groups hold every product of a plant but the last, which stays free
        // for a new group.
        const bool produtosAgrupados = tabela == QLatin1String("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe");
        QStringList nomes, valores;
        for (const Coluna& c : colunas) {
            nomes << aspas(c.nome);
            valores << (produtosAgrupados && c.nome == QLatin1String("IdProdutoBeneficiado")
                            ? QStringLiteral("(1 + r.k % 11 % 10)")
                            : expressao(tabela, c, compartilhada, membros, relatorio.escala));
        }
        // Rows whose key an earlier replica already wrote are skipped.
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral("WITH RECURSIVE r(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM r WHERE k + 1 < ?), "
                                 "c(id, ano, num) AS (SELECT ?, ?, ?) "
                                 "INSERT OR IGNORE INTO %1 (%2) SELECT %3 FROM r, c")
                      .arg(aspas(tabela), nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
        q.addBindValue(relatorio.replicas);
        q.addBindValue(relatorio.id);
        q.addBindValue(relatorio.ano);
        q.addBindValue(relatorio.numero);
        if (!executa(q, erro))
            return false;
    }
    return true;
}

bool GeraDadosCompartilhados(QSqlError* erro)
{
    for (const VinculoPessoa& v : kVinculosPessoas) {
        const QString pessoa = QLatin1String(v.tabelaPessoa);
        QStringList nomes, valores;
        for (const Coluna& c : colunasDe(pessoa)) {
            nomes << aspas(c.nome);
            valores << (c.nome == QLatin1String(v.coluna) ? QStringLiteral("l.") + c.nome
                                                          : expressao(pessoa, c, false, false));
        }
        QSqlQuery q(Conexao());
        q.prepare(
            QStringLiteral("WITH r(k) AS (SELECT 0) INSERT OR IGNORE INTO %1 (%2) SELECT DISTINCT %3 FROM %4 l, r "
                           "WHERE l.%5 IS NOT NULL")
                .arg(aspas(pessoa), nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")),
                     aspas(QLatin1String(v.tabelaVinculo)), aspas(QLatin1String(v.coluna))));
        if (!executa(q, erro))
            return false;
    }
    for (const QString& tabela : gstrMatrizTabelas.intervalo(kSlotsExtensiveis.de, kSlotsExtensiveis.ate)) {
        QStringList nomes, valores;
        for (const Coluna& c : colunasDe(tabela)) {
            nomes << aspas(c.nome);
            valores << expressaoUsuario(c);
        }
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral("WITH RECURSIVE r(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM r WHERE k + 1 < 10) "
                                 "INSERT OR IGNORE INTO %1 (%2) SELECT %3 FROM r")
                      .arg(aspas(tabela), nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
        if (!executa(q, erro))
            return false;
    }
    return true;
}

} // namespace zev::bench
