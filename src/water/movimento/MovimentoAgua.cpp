/*
 * Lists, reads, stores and deletes water movements, each identified within a report by complex,
 * VELM, its year and municipality. A movement is spread over monthly rows, one per use and
 * container type, plus a gasification row under use 0. ChaveMovimento builds the key that reads,
 * writes and deletes share, and ChaveLinha narrows it to one monthly row. Other functions tell the
 * caller what the catalogues hold, which uses are declared and which chapters depend on the
 * movement. IncluirRegistro writes through the Execucao it is given, while ExcluiMovimentoAgua
 * opens its own transaction.
 */
#include "water/movimento/MovimentoAgua.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "maintenance/CascataUnidades.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <algorithm>

namespace zev::agua {

namespace {

using mineracao::ChaveLinhaMensal;
using mineracao::MesesFigura;
using mineracao::TabelaMensal;

const QString kTabela = QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao");
const QString kGaseificacao = QStringLiteral("tb_Agua_Mineral_Gaseificacao");

// The order of the two prefixes is a contract: LeColuna takes index 0 as quantity and 1 as value,
// and GravaColuna passes them the same way. Swapping them here alone would exchange litres and
// money.
const TabelaMensal& Tabela()
{
    static const TabelaMensal t{kTabela, {QStringLiteral("Qtd"), QStringLiteral("Valor")}};
    return t;
}

// Columns and values are parallel lists, so an addition must go at the same position in both. The
// gasification INSERT in IncluirRegistro also counts on exactly six key columns.
ChaveLinhaMensal ChaveMovimento(const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov)
{
    return {{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), QStringLiteral("IdAguaMineral"),
             QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdMunicipio")},
            {chave.declarante, chave.anoBase, mov.idAguaMineral, mov.velm, mov.anoVelm, mov.idMunicipio}};
}

// Sales rows pair kUsoVenda with a real container type; consumption rows pair uses 1 to 3 with
// kEnvaseConsumo. Both lists are extended at the end so that names and values stay aligned.
ChaveLinhaMensal ChaveLinha(const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, int uso, int envase)
{
    ChaveLinhaMensal c = ChaveMovimento(chave, mov);
    c.colunas << QStringLiteral("IdUsoDestinacao") << QStringLiteral("IdTipoEnvase");
    c.valores << uso << envase;
    return c;
}

// Whether the row exists is not passed on: a column without a row is no error here, and value()
// supplies default months should the list come back short.
bool LeColuna(Execucao& ex, const ChaveLinhaMensal& c, ColunaMensal& coluna)
{
    QList<MesesFigura> meses;
    bool existe = false;
    if (!mineracao::LeMensal(ex, Tabela(), c, meses, existe))
        return false;
    coluna = {meses.value(0), meses.value(1)};
    return true;
}

bool GravaColuna(Execucao& ex, const ChaveLinhaMensal& c, const ColunaMensal& coluna)
{
    return mineracao::GravaMensal(ex, Tabela(), c, {coluna.qtd, coluna.valor});
}

} // namespace

namespace {

// Both callers must select the complex, VELM, its year, the municipality, then the two
// descriptions, in that order. The fields are read by position, so a reordered SELECT would
// misplace them without any error.
bool LeLinhas(Execucao& ex, const QString& sql, const QVariantList& valores, QList<LinhaMovimentoAgua>& linhas)
{
    linhas.clear();
    const auto lidas = ex.seleciona(sql, valores);
    if (!lidas)
        return false;
    for (const QVariantList& l : *lidas)
        linhas << LinhaMovimentoAgua{
            {l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toString(), l.at(3).toLongLong()},
            l.at(4).toString(),
            TextoProcesso(l.at(1).toString(), l.at(2).toString()),
            l.at(5).toString()};
    return true;
}

} // namespace

bool LinhasSelecao(Execucao& ex, const ChaveRelatorio& chave, bool livres, QList<LinhaMovimentoAgua>& linhas)
{
    // Only lines whose VELM and year have an operational characterization row in the same report
    // are offered.
    QString sql = QStringLiteral(
        "SELECT v.IdAguaMineral, v.VELM, v.AnoVELM, v.IdMunicipio, v.DescAguaMineral, v.DescMunicipio FROM "
        "vw_Agua_Mov_Producao v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
        "tb_VELM_Minerador_Caracterizacao_Operacional c WHERE c.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND "
        "c.AnoBaseZev = v.AnoBaseZev AND c.VELM = v.VELM AND c.AnoVELM = v.AnoVELM)");
    // With livres, lines that already have a production row are left out. All six key columns are
    // compared, so storing a complex for one municipality still leaves its other municipalities on
    // offer.
    if (livres)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_Movimentacao_Producao p WHERE "
                              "p.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND p.AnoBaseZev = v.AnoBaseZev AND "
                              "p.IdAguaMineral = v.IdAguaMineral AND p.VELM = v.VELM AND p.AnoVELM = v.AnoVELM AND "
                              "p.IdMunicipio = v.IdMunicipio)");
    sql += QStringLiteral(" ORDER BY v.DescAguaMineral, v.VELM, v.AnoVELM, v.DescMunicipio");
    return LeLinhas(ex, sql, {chave.declarante, chave.anoBase}, linhas);
}

// Unlike LinhasSelecao, this adds no characterization test of its own, so a line in the view is
// listed even when its VELM has no such row.
bool MovimentosGravados(Execucao& ex, const ChaveRelatorio& chave, QList<LinhaMovimentoAgua>& linhas)
{
    return LeLinhas(
        ex,
        QStringLiteral(
            "SELECT v.IdAguaMineral, v.VELM, v.AnoVELM, v.IdMunicipio, v.DescAguaMineral, v.DescMunicipio FROM "
            "vw_Agua_Mov_Producao_CFEM v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? ORDER BY "
            "v.DescAguaMineral, v.VELM, v.AnoVELM, v.DescMunicipio"),
        {chave.declarante, chave.anoBase}, linhas);
}

// Gives three queries: the complexes as groups, one page of a complex's movements, and the count
// of them. The page and the count share the same FROM and WHERE, so the count matches the rows
// that paging goes through.
ConsultaPorGrupos ConsultaMovimentosGravados(const ChaveRelatorio& chave)
{
    // The complex bound by itself lets the view's selection take that complex's rows alone.
    const QString doComplexo =
        QStringLiteral(" FROM vw_Agua_Mov_Producao_CFEM v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? "
                       "AND v.IdAguaMineral = ?");
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    // The report values fill only the first two placeholders. The complex, and for the page the
    // limit and offset, are still to be appended in that order by whoever runs the queries. Ending
    // the sort with the ids gives rows of equal description a fixed order, so that paging does not
    // repeat or skip one.
    return {{QStringLiteral("SELECT IdAguaMineral FROM tb_Agua_Mineral_Mina_Minerador WHERE MineradorCPF_CNPJ = ? "
                            "AND AnoBaseZev = ? ORDER BY DescAguaMineral COLLATE PTBR, IdAguaMineral"),
             relatorio},
            {QStringLiteral("SELECT v.DescAguaMineral, v.Processor, v.DescMunicipio, v.IdAguaMineral, v.VELM, "
                            "v.AnoVELM, v.IdMunicipio") +
                 doComplexo +
                 QStringLiteral(" ORDER BY v.VELM, v.AnoVELM, v.DescMunicipio COLLATE PTBR, "
                                "v.IdMunicipio LIMIT ? OFFSET ?"),
             relatorio},
            {QStringLiteral("SELECT count(*)") + doComplexo, relatorio}};
}

// The other functions rely on fixed ids for uses and container types, so the catalogues must hold
// exactly these. An added or missing id makes ok false while the function still returns true,
// since the query itself ran. The inner ORDER BY matters because the ids are compared as one text.
bool CatalogosMovimentoOk(Execucao& ex, bool& ok)
{
    ok = false;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT (SELECT group_concat(IdTipoEnvase) FROM (SELECT IdTipoEnvase FROM tb_Tipo_Envase ORDER "
                       "BY IdTipoEnvase)), (SELECT group_concat(IdUsoDestinacao) FROM (SELECT IdUsoDestinacao FROM "
                       "tb_Agua_Mineral_Uso_Destinacao ORDER BY IdUsoDestinacao))"));
    if (!linhas)
        return false;
    ok = !linhas->isEmpty() && linhas->first().at(0).toString() == QStringLiteral("0,1,2,3,4,5") &&
         linhas->first().at(1).toString() == QStringLiteral("0,1,2,3");
    return true;
}

// The two lists run in parallel in id order, and that order fixes the sales columns:
// LeMovimentoAgua and IncluirRegistro match m.venda to envases by index. The container type
// reserved for consumption rows is left out.
bool EnvasesVenda(Execucao& ex, QList<int>& ids, QStringList& nomes)
{
    ids.clear();
    nomes.clear();
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdTipoEnvase, DescTipoEnvase FROM tb_Tipo_Envase WHERE "
                                                    "IdTipoEnvase <> ? ORDER BY IdTipoEnvase"),
                                     {kEnvaseConsumo});
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas) {
        ids << l.at(0).toInt();
        nomes << l.at(1).toString();
    }
    return true;
}

// Names come in id order, so use u sits at index u - 1 as long as no id from 1 to 3 is missing,
// which CatalogosMovimentoOk checks.
bool NomesUsosConsumo(Execucao& ex, QStringList& nomes)
{
    nomes.clear();
    const auto linhas = ex.seleciona(QStringLiteral("SELECT DescUsoDestinacao FROM tb_Agua_Mineral_Uso_Destinacao "
                                                    "WHERE IdUsoDestinacao BETWEEN 1 AND ? ORDER BY IdUsoDestinacao"),
                                     {kUsosConsumo});
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas)
        nomes << l.at(0).toString();
    return true;
}

// The declared uses come from the rows of the water's sources, not from the movement's figures, so
// they are known before anything has been stored. DISTINCT merges several rows that declare the
// same use.
bool UsosDeclarados(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, QList<int>& usos)
{
    usos.clear();
    const ChaveLinhaMensal c = ChaveMovimento(chave, mov);
    const auto linhas = ex.seleciona(QStringLiteral("SELECT DISTINCT IdUsoDestinacao FROM tb_Agua_Mineral_Fonte_Uso") +
                                         c.condicao() + QStringLiteral(" ORDER BY IdUsoDestinacao"),
                                     c.valores);
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas)
        usos << l.at(0).toInt();
    return true;
}

bool TemVenda(const QList<int>& usos)
{
    return usos.contains(kUsoVenda);
}

// Uses 0 and 2 open both sides, use 0 alone opens only sales, and an empty list opens neither.
bool TemConsumo(const QList<int>& usos)
{
    return std::any_of(usos.begin(), usos.end(), [](int u) { return u >= 1 && u <= kUsosConsumo; });
}

// Fills figures and gasification flags but does not set temVenda or temConsumo, which stay as the
// caller has them. After a failure m may be partly filled and should not be used.
bool LeMovimentoAgua(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov,
                     const QList<int>& envases, MovimentoAgua& m)
{
    // Everything is reset and sized first, so a reused object keeps nothing of the previous
    // movement and the indexed writes below stay in range.
    m.venda = QList<ColunaMensal>(envases.size());
    m.consumo = QList<ColunaMensal>(kUsosConsumo);
    m.gaseificados = m.natural = m.artificial = m.gaseificacaoGravada = false;
    for (qsizetype c = 0; c < envases.size(); ++c)
        if (!LeColuna(ex, ChaveLinha(chave, mov, kUsoVenda, envases.at(c)), m.venda[c]))
            return false;
    for (int uso = 1; uso <= kUsosConsumo; ++uso)
        if (!LeColuna(ex, ChaveLinha(chave, mov, uso, kEnvaseConsumo), m.consumo[uso - 1]))
            return false;
    const ChaveLinhaMensal g = ChaveMovimento(chave, mov);
    const auto linhas = ex.seleciona(QStringLiteral("SELECT ExistenciaProdutosgaseificados, GaseificacaoNatural, "
                                                    "GaseificacaoArtificial FROM ") +
                                         kGaseificacao + g.condicao() + QStringLiteral(" AND IdUsoDestinacao = 0"),
                                     g.valores);
    if (!linhas)
        return false;
    // Tells a stored answer of no gasified products from an answer never given; the three flags
    // are false in both cases.
    m.gaseificacaoGravada = !linhas->isEmpty();
    if (!linhas->isEmpty()) {
        m.gaseificados = linhas->first().at(0).toInt() != 0;
        m.natural = linhas->first().at(1).toInt() != 0;
        m.artificial = linhas->first().at(2).toInt() != 0;
    }
    return true;
}

// Writes every column of an enabled side, zero ones included. A side that is not enabled is not
// touched, so rows stored for it earlier remain.
bool IncluirRegistro(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov,
                     const QList<int>& envases, const MovimentoAgua& m)
{
    // Comes before any write, so a refusal here leaves the movement as it was.
    if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Complexo, {QStringLiteral("IdAguaMineral")},
                                {mov.idAguaMineral}))
        return false;
    if (m.temVenda) {
        for (qsizetype c = 0; c < envases.size(); ++c)
            if (!GravaColuna(ex, ChaveLinha(chave, mov, kUsoVenda, envases.at(c)), m.venda.value(c)))
                return false;
        const ChaveLinhaMensal g = ChaveMovimento(chave, mov);
        const QVariantList flags{m.gaseificados ? 1 : 0, m.natural ? 1 : 0, m.artificial ? 1 : 0};
        // The row is updated if it is there and inserted otherwise, which leaves one gasification
        // row per movement. The flags come first in this statement because the SET placeholders
        // precede those of the key; in the INSERT they come last.
        if (!ex.executa(QStringLiteral("UPDATE ") + kGaseificacao +
                            QStringLiteral(" SET ExistenciaProdutosgaseificados = ?, GaseificacaoNatural = ?, "
                                           "GaseificacaoArtificial = ?") +
                            g.condicao() + QStringLiteral(" AND IdUsoDestinacao = 0"),
                        flags + g.valores))
            return false;
        // The affected count belongs to the UPDATE just run, so no other statement may come
        // between the two. In the INSERT the six key values are followed by a literal 0 for the
        // use, then the three flags.
        if (ex.linhasAfetadas() == 0 &&
            !ex.executa(QStringLiteral("INSERT INTO ") + kGaseificacao + QStringLiteral(" (") +
                            g.colunas.join(QStringLiteral(", ")) +
                            QStringLiteral(", IdUsoDestinacao, ExistenciaProdutosgaseificados, GaseificacaoNatural, "
                                           "GaseificacaoArtificial) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                        g.valores + flags))
            return false;
    }
    // Consumption has no gasification row, so only its monthly rows are written, use u taken from
    // index u - 1.
    if (m.temConsumo)
        for (int uso = 1; uso <= kUsosConsumo; ++uso)
            if (!GravaColuna(ex, ChaveLinha(chave, mov, uso, kEnvaseConsumo), m.consumo.value(uso - 1)))
                return false;
    return true;
}

// A row of any use or container type is enough, since the key stops at the municipality. On
// failure existe keeps its former value.
bool MovimentoExiste(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, bool& existe)
{
    const ChaveLinhaMensal c = ChaveMovimento(chave, mov);
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT 1 FROM ") + kTabela + c.condicao() + QStringLiteral(" LIMIT 1"), c.valores);
    if (!linhas)
        return false;
    existe = !linhas->isEmpty();
    return true;
}

// An empty aviso with a true return means there is nothing to warn about. The text is set only
// when the total changed by the cent and a CFEM row exists for this same movement; a move from
// 100.001 to 100.004 ends before any query.
bool AvisoVerificarCFEM(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, double valorAntes,
                        double valorAgora, QString& aviso)
{
    aviso.clear();
    // The totals as the footers show them, to the cent.
    if (IguaisNasCasas(valorAntes, valorAgora, 2))
        return true;
    const ChaveLinhaMensal c = ChaveMovimento(chave, mov);
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_CFEM") + c.condicao() + QStringLiteral(" LIMIT 1"), c.valores);
    if (!linhas)
        return false;
    if (!linhas->isEmpty())
        aviso = QStringLiteral("Foram modificados valores de Venda ou Consumo, então verifique em Valores de Operações "
                               "para os registros relacionados em CFEM da Produção da Água Mineral ou Potável de "
                               "Mesa.");
    return true;
}

// Cost, distribution and buyer rows are looked up by complex, CFEM rows by the full movement key.
// A movement therefore counts as having dependents even when the complex's cost rows were entered
// on account of another of its lines.
bool TemDependentes(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, bool& tem)
{
    tem = false;
    const ChaveLinhaMensal c = ChaveMovimento(chave, mov);
    const QString doComplexo = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ?");
    const QVariantList valoresComplexo{chave.declarante, chave.anoBase, mov.idAguaMineral};
    // The placeholders are positional: the three complex values are repeated once per subquery,
    // then come the six of the movement key, 15 in all. A further EXISTS needs its values added at
    // the matching place.
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM tb_Agua_Mineral_Mina_Custo") + doComplexo +
            QStringLiteral(") OR EXISTS (SELECT 1 FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor") + doComplexo +
            QStringLiteral(") OR EXISTS (SELECT 1 FROM tb_Agua_Mineral_Mercado_Consumidor") + doComplexo +
            QStringLiteral(") OR EXISTS (SELECT 1 FROM tb_Agua_Mineral_CFEM") + c.condicao() + QStringLiteral(")"),
        valoresComplexo + valoresComplexo + valoresComplexo + c.valores);
    if (!linhas)
        return false;
    tem = !linhas->isEmpty() && linhas->first().at(0).toInt() != 0;
    return true;
}

// With cascata false, rows of other chapters are left alone, so the caller should first have asked
// TemDependentes.
bool ExcluiMovimentoAgua(const ChaveRelatorio& chave, const ChaveMovimentoAgua& mov, bool cascata, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError erroCascata;
        // The cascade runs before the movement's own rows are deleted and reports into its own
        // error object. Passing that through ex.falha ends the work here, before those rows are
        // touched.
        if (cascata && !ExcluiDependenciasAguaMineral(chave, mov.velm, mov.anoVelm, QString::number(mov.idAguaMineral),
                                                      QString::number(mov.idMunicipio), QString(), 15, &erroCascata))
            return ex.falha(erroCascata);
        // The six-column key names neither use nor container type, so each delete takes all the
        // movement's rows in its table at once, the gasification row first. If that first delete
        // fails, the second is not tried.
        const ChaveLinhaMensal c = ChaveMovimento(chave, mov);
        return mineracao::ExcluiLinhasMensais(ex, kGaseificacao, c) && mineracao::ExcluiLinhasMensais(ex, kTabela, c);
    });
}

} // namespace zev::agua
