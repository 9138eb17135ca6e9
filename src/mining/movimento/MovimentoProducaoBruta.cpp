/*
 * Reads a stored raw-production line and builds the queries that fill the movement screen's lists.
 * A line is identified by declarant, base year, mine, process (VELM and its year), municipality
 * and ore; ValoresDaLinha fixes that order for the code that binds it. The Le functions run their
 * SQL at once and return false only on a database error. The Consulta functions run nothing: they
 * return SQL text with its values, and the DaLinha variants narrow the general ones by editing
 * that text. The Livres variants offer, step by step, the combinations that still have no stored
 * line.
 */
#include "mining/movimento/MovimentoProducaoBruta.h"

#include "core/BancoDados.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

namespace zev::mineracao {

namespace {

// The process as the lists show it, from a table alias.
QString processo(const QString& t)
{
    // Must give the same text as LinhaMovimento::processo(), because doProcesso parses that form:
    // VELM 123456 of 2001 becomes 123.456/2001. arg replaces every %1, so the alias is passed
    // once.
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, -3) || '/' || %1.AnoVELM").arg(t);
}

// An ore with its unit: two blanks before the parenthesis, as the movement lists show it.
QString minerioComUnidade(const QString& descricao, const QString& unidade)
{
    // In SQL a NULL operand makes the whole concatenation NULL, so without COALESCE an ore with no
    // unit would lose its name too; it shows as the name followed by "  (-)".
    return QStringLiteral("%1 || '  (' || COALESCE(%2, '-') || ')'").arg(descricao, unidade);
}

// The monthly tables and the figures each holds.
struct TabelaFiguras {
    const char* tabela;
    QList<FiguraMensal> figuras;
};

// Together the six tables hold the nine figures that NomeFigura names; a figure left out here
// would never be read back. Within a table the order of the figures decides which result of
// LeMensal goes to which figure.
const QList<TabelaFiguras>& TabelasMensais()
{
    static const QList<TabelaFiguras> tabelas{
        {"tb_Mov_Producao_Bruta_Producao", {FiguraMensal::QtdProducao}},
        {"tb_Mov_Producao_Bruta_Venda", {FiguraMensal::QtdVenda, FiguraMensal::ValorVenda}},
        {"tb_Mov_Producao_Bruta_Tratamento", {FiguraMensal::QtdTratamento}},
        {"tb_Mov_Producao_Bruta_Consumo", {FiguraMensal::QtdConsumo, FiguraMensal::ValorConsumo}},
        {"tb_Mov_Producao_Bruta_Transf_Tratamento", {FiguraMensal::QtdTransfTratamento}},
        {"tb_Mov_Producao_Bruta_Transf_Transformacao",
         {FiguraMensal::QtdTransfTransformacao, FiguraMensal::ValorTransfTransformacao}},
    };
    return tabelas;
}

// The rows of the view of possible lines that have no stored line yet.
const QString kLivres = QStringLiteral(
    " FROM vw_Producao_Bruta_MP v LEFT JOIN tb_Mov_Producao_Bruta_Minerio h "
    "ON h.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND h.AnoBaseZev = v.AnoBaseZev AND h.IdMina = v.IdMina "
    "AND h.VELM = v.VELM AND h.AnoVELM = v.AnoVELM AND h.IdMunicipio = v.IdMunicipio AND h.IdMinerio = v.IdMinerio "
    "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND h.IdMina IS NULL");

} // namespace

QString LinhaMovimento::processo() const
{
    // Assumes a six-digit velm: 123456 with year 2001 gives 123.456/2001. Shorter text would
    // repeat digits, as left and right would overlap.
    return velm.left(3) + QLatin1Char('.') + velm.right(3) + QLatin1Char('/') + anoVelm;
}

// The inverse of processo(): 123.456/2001 gives velm 123456 and anoVelm 2001.
LinhaMovimento LinhaMovimento::doProcesso(qint64 idMina, const QString& processo, qint64 idMunicipio, qint64 idMinerio)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{3})\\.(\\d{3})/(\\d{4})$"));
    const auto achado = forma.match(processo);
    // Text in any other form is not an error. The line comes back with both process fields empty
    // and its ids kept, so the caller can recognise it by the empty velm.
    if (!achado.hasMatch())
        return {idMina, {}, {}, idMunicipio, idMinerio};
    return {idMina, achado.captured(1) + achado.captured(2), achado.captured(3), idMunicipio, idMinerio};
}

// These are column names as well as labels: TabelaDasFiguras puts them into the monthly SQL.
QString NomeFigura(FiguraMensal figura)
{
    // Indexed by the enum's value, so the order must follow the declaration of FiguraMensal. A
    // name out of place would read and write another figure's column without any error.
    static const std::array<QString, kFigurasMensais> nomes{QStringLiteral("QtdProducao"),
                                                            QStringLiteral("QtdVenda"),
                                                            QStringLiteral("QtdTratamento"),
                                                            QStringLiteral("QtdConsumo"),
                                                            QStringLiteral("QtdTransfTratamento"),
                                                            QStringLiteral("QtdTransfTransformacao"),
                                                            QStringLiteral("ValorVenda"),
                                                            QStringLiteral("ValorConsumo"),
                                                            QStringLiteral("ValorTransfTransformacao")};
    return nomes[static_cast<size_t>(figura)];
}

// A plain floating-point sum, where 0.1 + 0.2 is not exactly 0.3; compare the result with a
// tolerance, as the save does at two decimals.
double MesesMovimento::total(FiguraMensal f) const
{
    double soma = 0;
    for (const double mes : (*this)[f])
        soma += mes;
    return soma;
}

// The order is a contract: the line's condition, the save's insert list and ChaveMensalDaLinha
// pair these values with columns by position. Changing it here means changing it in all of them.
QVariantList ValoresDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    return {chave.declarante, chave.anoBase,     linha.idMina,   linha.velm,
            linha.anoVelm,    linha.idMunicipio, linha.idMinerio};
}

// The seven names run parallel to ValoresDaLinha; the monthly helpers receive both lists as one
// key.
ChaveLinhaMensal ChaveMensalDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    return {{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), QStringLiteral("IdMina"),
             QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdMunicipio"),
             QStringLiteral("IdMinerio")},
            ValoresDaLinha(chave, linha)};
}

// Column i of the result belongs to figuras.at(i), and callers rely on this when they match month
// values to figures.
TabelaMensal TabelaDasFiguras(const char* tabela, const QList<FiguraMensal>& figuras)
{
    TabelaMensal t{QLatin1String(tabela), {}};
    for (const FiguraMensal f : figuras)
        t.figuras << NomeFigura(f);
    return t;
}

// There are three outcomes: false when a query fails, true with dados empty when the line is not
// stored, and true with dados filled when it is.
bool LeMovimentoProducaoBruta(const ChaveRelatorio& chave, const LinhaMovimento& linha,
                              std::optional<MovimentoProducaoBruta>& dados, QSqlError* erro)
{
    dados.reset();
    Execucao ex;
    const QVariantList valores = ValoresDaLinha(chave, linha);
    const auto cabeca =
        ex.seleciona(QStringLiteral("SELECT EstoqueInicial, EstoqueFinal, AjusteEstoque, SinalAjusteEstoque, "
                                    "VendaBrutaMinerio, ProduzidoTerrenoTerceiro FROM tb_Mov_Producao_Bruta_Minerio") +
                         kCondicaoLinha,
                     valores);
    if (!cabeca)
        return ex.entregaErro(erro);
    // The head row alone decides whether the line exists; without it the monthly and substance
    // tables are not consulted.
    if (cabeca->isEmpty())
        return true;
    const QVariantList& c = cabeca->first();
    // Everything is gathered in a local and moved to dados at the end, so a failure halfway leaves
    // dados empty instead of partly filled.
    MovimentoProducaoBruta lido;
    lido.estoqueInicial = Opcional<double>(c.at(0));
    lido.estoqueFinal = Opcional<double>(c.at(1));
    lido.ajusteEstoque = Opcional<double>(c.at(2));
    lido.sinalAjusteEstoque = Opcional<QString>(c.at(3));
    lido.vendaBrutaMinerio = Opcional<QString>(c.at(4));
    // Any value other than 0 reads as true, which covers the -1 the save writes. NULL leaves the
    // optional empty, so unanswered stays distinct from false.
    if (!c.at(5).isNull())
        lido.produzidoTerrenoTerceiro = c.at(5).toLongLong() != 0;

    const ChaveLinhaMensal chaveMensal = ChaveMensalDaLinha(chave, linha);
    // A kind without stored rows is normal, since the save skips kinds that total zero, so existe
    // is not consulted. The inner loop relies on LeMensal giving one entry per figure, in the
    // order of t.figuras.
    for (const TabelaFiguras& t : TabelasMensais()) {
        QList<MesesFigura> meses;
        bool existe = false;
        if (!LeMensal(ex, TabelaDasFiguras(t.tabela, t.figuras), chaveMensal, meses, existe))
            return ex.entregaErro(erro);
        for (qsizetype i = 0; i < t.figuras.size(); ++i)
            lido.meses[t.figuras.at(i)] = meses.at(i);
    }

    // The columns fill SubstanciaMovimento by position, grade before content, while the save binds
    // content first; keep each pair consistent with its own SQL.
    const auto substancias =
        ex.seleciona(QStringLiteral("SELECT IdSubstancia, Teor, Contido FROM tb_Mov_Producao_Bruta_Substancia") +
                         kCondicaoLinha + QStringLiteral(" ORDER BY IdSubstancia"),
                     valores);
    if (!substancias)
        return ex.entregaErro(erro);
    for (const QVariantList& s : *substancias)
        lido.substancias << SubstanciaMovimento{s.at(0).toLongLong(), Opcional<double>(s.at(1)),
                                                Opcional<double>(s.at(2))};
    dados = std::move(lido);
    return true;
}

bool LeUnidadesSubstancia(qint64 idSubstancia, UnidadesSubstancia& unidades, QSqlError* erro)
{
    // Cleared first, so an unknown substance gives four empty texts and still returns true.
    unidades = {};
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral(
            "SELECT UnidadeTeor, UnidadeContido, UnidadeUsina, Simbolo FROM tb_Substancia WHERE IdSubstancia = ?"),
        {idSubstancia});
    if (!linhas)
        return ex.entregaErro(erro);
    if (!linhas->isEmpty())
        unidades = {linhas->first().at(0).toString(), linhas->first().at(1).toString(),
                    linhas->first().at(2).toString(), linhas->first().at(3).toString()};
    return true;
}

bool LeSubstanciasCatalogo(const QList<qint64>& ids, QHash<qint64, SubstanciaCatalogo>& substancias, QSqlError* erro)
{
    substancias.clear();
    // Returns before any SQL is built: with no ids there is nothing to look up, and the IN list
    // would have no markers.
    if (ids.isEmpty())
        return true;
    QVariantList valores;
    for (const qint64 id : ids)
        valores << id;
    // One marker per id, so three ids give IN (?, ?, ?) and the ids are bound, never written into
    // the text.
    const QStringList marcas(ids.size(), QStringLiteral("?"));
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT IdSubstancia, DescSubstancia, UnidadeTeor, UnidadeContido, UnidadeUsina, "
                                    "Simbolo FROM tb_Substancia WHERE IdSubstancia IN (") +
                         marcas.join(QStringLiteral(", ")) + QStringLiteral(")"),
                     valores);
    if (!linhas)
        return ex.entregaErro(erro);
    // Ids with no catalogue row get no entry in the hash, so callers must allow for a missing key.
    for (const QVariantList& l : *linhas)
        substancias.insert(
            l.at(0).toLongLong(),
            {l.at(1).toString(), {l.at(2).toString(), l.at(3).toString(), l.at(4).toString(), l.at(5).toString()}});
    return true;
}

// An unknown ore and an ore with a NULL unit both give an empty text with a true return; only a
// failed query returns false.
bool LeUnidadeMinerio(qint64 idMinerio, QString& unidade, QSqlError* erro)
{
    unidade.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT Unidade FROM tb_Minerio WHERE IdMinerio = ?"), {idMinerio});
    if (!linhas)
        return ex.entregaErro(erro);
    if (!linhas->isEmpty())
        unidade = linhas->first().at(0).toString();
    return true;
}

// Pages the stored lines by mine. The left joins keep a line in the list even when its mine,
// municipality or ore has no matching row. The unary plus in ORDER BY stops SQLite from using an
// index for those columns, so the WHERE clause determines the access path, and rowid breaks ties
// so that pages do not overlap.
ConsultaPorGrupos ConsultaLinhasMovimento(const ChaveRelatorio& chave)
{
    // The key's index gives the group's lines; the process is sorted within them.
    const QString linhas =
        QStringLiteral("SELECT h.rowid AS rowid, m.DescMina, %1 AS VELM_f, k.DescMunicipio, "
                       "o.DescMinerio || '  (' || coalesce(nullif(o.Unidade, ''), '-') || ')' AS DescMinerio_f, "
                       "h.AnoBaseZev, h.EstoqueFinal, h.IdMina, h.IdMinerio, h.IdMunicipio, h.MineradorCPF_CNPJ, "
                       "h.ProduzidoTerrenoTerceiro, h.VELM, h.AnoVELM, h.EstoqueInicial, h.AjusteEstoque, "
                       "h.SinalAjusteEstoque "
                       "FROM tb_Mov_Producao_Bruta_Minerio h "
                       "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ "
                       "AND m.AnoBaseZev = h.AnoBaseZev AND m.IdMina = h.IdMina "
                       "LEFT JOIN tb_Municipio k ON k.IdMunicipio = h.IdMunicipio "
                       "LEFT JOIN tb_Minerio o ON o.IdMinerio = h.IdMinerio "
                       "WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? "
                       "AND h.IdMina IN (SELECT value FROM json_each(?)) "
                       "ORDER BY +h.VELM, +h.AnoVELM, h.rowid LIMIT ? OFFSET ?")
            .arg(processo(QStringLiteral("h")));
    // The first query names the mines that have lines. The second binds only declarant and year
    // here; its last three markers, the JSON array of mines, the limit and the offset, are left
    // for whoever runs the groups.
    return {ConsultaGruposPorMina(chave, {QStringLiteral("SELECT IdMina FROM tb_Mov_Producao_Bruta_Minerio "
                                                         "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                          {chave.declarante, chave.anoBase}}),
            {linhas, {chave.declarante, chave.anoBase}}};
}

// Only mines with at least one ore in the mineral resources are offered; EXISTS tests this without
// multiplying the mine by its ores.
ConsultaLista ConsultaMinasMovimento(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT m.IdMina, m.DescMina FROM tb_Mina_Minerador m "
                           "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
                           "tb_Recurso_Mineral_Minerio r WHERE r.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                           "AND r.AnoBaseZev = m.AnoBaseZev AND r.IdMina = m.IdMina) ORDER BY m.IdMina"),
            {chave.declarante, chave.anoBase}};
}

// The mine is part of each row, so a process worked at two mines appears twice. The left join
// keeps processes that have no operational characterization, with those columns NULL.
ConsultaLista ConsultaProcessosMovimento(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT r.VELM, r.AnoVELM, %1 AS VELM_f, r.IdMina, "
                           "c.IdCaracterizacaoOperacional, c.Data FROM tb_Recurso_Mineral_Minerio r "
                           "LEFT JOIN tb_VELM_Minerador_Caracterizacao_Operacional c "
                           "ON c.MineradorCPF_CNPJ = r.MineradorCPF_CNPJ AND c.AnoBaseZev = r.AnoBaseZev "
                           "AND c.VELM = r.VELM AND c.AnoVELM = r.AnoVELM "
                           "WHERE r.MineradorCPF_CNPJ = ? AND r.AnoBaseZev = ? ORDER BY r.VELM, r.AnoVELM, r.IdMina")
                .arg(processo(QStringLiteral("r"))),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMunicipiosMovimento(const ChaveRelatorio& chave)
{
    // The inner join leaves out a municipality id that has no row in tb_Municipio, as there would
    // be no name to show.
    return {QStringLiteral("SELECT k.IdMunicipio, k.IdUF || ' - ' || k.DescMunicipio AS DescMunicipio_f "
                           "FROM tb_Municipio_VELM_Minerador mv JOIN tb_Municipio k ON k.IdMunicipio = mv.IdMunicipio "
                           "WHERE mv.MineradorCPF_CNPJ = ? AND mv.AnoBaseZev = ? ORDER BY k.IdMunicipio"),
            {chave.declarante, chave.anoBase}};
}

// An ore recorded for several mines or processes of the report appears once, thanks to DISTINCT.
ConsultaLista ConsultaMineriosMovimento(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT o.IdMinerio, %1 AS Minerio_f FROM tb_Recurso_Mineral_Minerio r "
                           "JOIN tb_Minerio o ON o.IdMinerio = r.IdMinerio "
                           "WHERE r.MineradorCPF_CNPJ = ? AND r.AnoBaseZev = ? ORDER BY o.IdMinerio")
                .arg(minerioComUnidade(QStringLiteral("o.DescMinerio"), QStringLiteral("o.Unidade"))),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMinaDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    ConsultaLista c = ConsultaMinasMovimento(chave);
    // Adds the filter by replacing the text " ORDER BY", so the base query must contain it exactly
    // once, after its WHERE clause. The new marker is then the third, which is why the mine is
    // appended last to the values.
    c.sql.replace(QStringLiteral(" ORDER BY"), QStringLiteral(" AND m.IdMina = ? ORDER BY"));
    c.valores << linha.idMina;
    return c;
}

// Filters by process alone. A process at two mines has two rows, ordered by mine, and LIMIT 1
// keeps that of the lower IdMina.
ConsultaLista ConsultaProcessoDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    ConsultaLista c = ConsultaProcessosMovimento(chave);
    c.sql.replace(QStringLiteral(" ORDER BY"), QStringLiteral(" AND r.VELM = ? AND r.AnoVELM = ? ORDER BY"));
    c.sql += QStringLiteral(" LIMIT 1");
    c.valores << linha.velm << linha.anoVelm;
    return c;
}

ConsultaLista ConsultaMunicipioDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    ConsultaLista c = ConsultaMunicipiosMovimento(chave);
    // The same text replacement as for the mine. LIMIT 1 keeps a single row if the municipality is
    // linked to more than one process.
    c.sql.replace(QStringLiteral(" ORDER BY"), QStringLiteral(" AND mv.IdMunicipio = ? ORDER BY"));
    c.sql += QStringLiteral(" LIMIT 1");
    c.valores << linha.idMunicipio;
    return c;
}

ConsultaLista ConsultaMinerioDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    ConsultaLista c = ConsultaMineriosMovimento(chave);
    // The filter is on r.IdMinerio, the resource's column; the inner join makes it equal to the
    // catalogue's id.
    c.sql.replace(QStringLiteral(" ORDER BY"), QStringLiteral(" AND r.IdMinerio = ? ORDER BY"));
    c.sql += QStringLiteral(" LIMIT 1");
    c.valores << linha.idMinerio;
    return c;
}

// First step of the choice for a new line. kLivres already ends in a WHERE clause, so later steps
// add their filters with AND. A mine with two possible lines, one of them stored, is still
// offered; once both are stored it disappears.
ConsultaLista ConsultaMinasLivres(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT v.IdMina, v.DescMina") + kLivres + QStringLiteral(" ORDER BY v.IdMina"),
            {chave.declarante, chave.anoBase}};
}

// Second step: the processes that still have a free combination at the chosen mine. kLivres binds
// declarant and year first, so the mine goes third.
ConsultaLista ConsultaProcessosLivres(const ChaveRelatorio& chave, qint64 idMina)
{
    return {QStringLiteral("SELECT DISTINCT v.VELM, v.AnoVELM, %1 AS VELM_f").arg(processo(QStringLiteral("v"))) +
                kLivres + QStringLiteral(" AND v.IdMina = ? ORDER BY v.VELM, v.AnoVELM"),
            {chave.declarante, chave.anoBase, idMina}};
}

// Third step. VELM and its year are compared separately, so the caller passes the two parts and
// not the formatted process.
ConsultaLista ConsultaMunicipiosLivres(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                       const QString& anoVelm)
{
    return {QStringLiteral("SELECT DISTINCT v.IdMunicipio, v.IdUF || ' - ' || v.DescMunicipio AS DescMunicipio_f") +
                kLivres + QStringLiteral(" AND v.IdMina = ? AND v.VELM = ? AND v.AnoVELM = ? ORDER BY v.IdMunicipio"),
            {chave.declarante, chave.anoBase, idMina, velm, anoVelm}};
}

// Last step: with the other parts fixed, each ore returned completes a key that has no head row
// yet.
ConsultaLista ConsultaMineriosLivres(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                     const QString& anoVelm, qint64 idMunicipio)
{
    return {QStringLiteral("SELECT DISTINCT v.IdMinerio, %1 AS Minerio_f")
                    .arg(minerioComUnidade(QStringLiteral("v.DescMinerio"), QStringLiteral("v.Unidade"))) +
                kLivres +
                QStringLiteral(" AND v.IdMina = ? AND v.VELM = ? AND v.AnoVELM = ? AND v.IdMunicipio = ? "
                               "ORDER BY v.IdMinerio"),
            {chave.declarante, chave.anoBase, idMina, velm, anoVelm, idMunicipio}};
}

// The municipality is not part of the filter, as the resources are looked up by mine, process and
// ore; lines that differ only in municipality get the same substances. A substance without a
// catalogue row is still listed, with a NULL name.
ConsultaLista ConsultaSubstanciasMinerio(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    return {QStringLiteral("SELECT r.IdSubstancia, s.DescSubstancia AS DescSubstancia_f "
                           "FROM tb_Recurso_Mineral_Substancia r LEFT JOIN tb_Substancia s "
                           "ON s.IdSubstancia = r.IdSubstancia WHERE r.MineradorCPF_CNPJ = ? AND r.AnoBaseZev = ? "
                           "AND r.IdMina = ? AND r.VELM = ? AND r.AnoVELM = ? AND r.IdMinerio = ? "
                           "ORDER BY r.IdSubstancia"),
            {chave.declarante, chave.anoBase, linha.idMina, linha.velm, linha.anoVelm, linha.idMinerio}};
}

} // namespace zev::mineracao
