#include "mining/cfem/CFEMProducaoBruta.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/movimento/MovimentoProducaoBruta.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace zev::mineracao {

namespace {

// The process as the lists show it, from a table alias.
QString processo(const QString& t)
{
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, -3) || '/' || %1.AnoVELM").arg(t);
}

// The movement lines of the report with an ore of no group, under a title whose regime is not 7: the tables
// (more may be joined after them), then the conditions, whose first two values are the report key.
const QString kLinhas = QStringLiteral(
    " FROM tb_Mov_Producao_Bruta_Minerio h "
    "JOIN tb_VELM_Minerador t ON t.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND t.AnoBaseZev = h.AnoBaseZev "
    "AND t.VELM = h.VELM AND t.AnoVELM = h.AnoVELM AND COALESCE(t.IdDiplomaLegal, 0) <> 7 ");
const QString kLivres = QStringLiteral(
    " WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? AND NOT EXISTS (SELECT 1 FROM tb_CFEM_Grupo_Minerio_Detalhe d "
    "WHERE d.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND d.AnoBaseZev = h.AnoBaseZev AND d.IdMina = h.IdMina "
    "AND d.VELM = h.VELM AND d.AnoVELM = h.AnoVELM AND d.IdMunicipio = h.IdMunicipio AND d.IdMinerio = h.IdMinerio)");

const QString kDoGrupo = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? AND VELM = ? "
                                        "AND AnoVELM = ? AND IdMunicipio = ? AND IdGrupoMinerio = ?");
const QString kDoLocal = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? AND VELM = ? "
                                        "AND AnoVELM = ? AND IdMunicipio = ?");

QVariantList doLocal(const ChaveRelatorio& chave, const GrupoCFEM& g)
{
    return {chave.declarante, chave.anoBase, g.idMina, g.velm, g.anoVelm, g.idMunicipio};
}

QVariantList doGrupo(const ChaveRelatorio& chave, const GrupoCFEM& g)
{
    return doLocal(chave, g) << g.idGrupo;
}

// The four amount tables and the months-of-competence table, with their month column prefixes.
struct TabelaCFEM {
    const char* tabela;
    const char* prefixo;
};
constexpr std::array<TabelaCFEM, kValoresCFEM> kTabelasValor{{
    {"tb_CFEM_Producao_Bruta_Apurada", "ValorApurado"},
    {"tb_CFEM_Producao_Bruta_ICMS_Recolhido", "ICMSRecolhido"},
    {"tb_CFEM_Producao_Bruta_Deducao", "ValorDeducao"},
    {"tb_CFEM_Producao_Bruta_Recolhida", "ValorRecolhida"},
}};
constexpr TabelaCFEM kTabelaCompetencia{"tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia", "MesCompetenciaRecolhida"};

QString colunasMeses(const char* prefixo, const QString& alias = QString())
{
    QStringList colunas;
    for (const QString& mes : SufixosMeses())
        colunas << (alias.isEmpty() ? QString() : alias + u'.') + QLatin1String(prefixo) + mes;
    return colunas.join(QStringLiteral(", "));
}

// Writes a monthly row of the group: inserted, or its twelve months replaced.
bool gravaMeses(Execucao& ex, const TabelaCFEM& t, const QVariantList& chave, const QVariantList& meses)
{
    QStringList atribuicoes;
    for (const QString& mes : SufixosMeses())
        atribuicoes << QStringLiteral("%1%2 = excluded.%1%2").arg(QLatin1String(t.prefixo), mes);
    const QString sql =
        QStringLiteral("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, "
                       "IdMunicipio, IdGrupoMinerio, %2) VALUES (%3) ON CONFLICT (MineradorCPF_CNPJ, "
                       "AnoBaseZev, VELM, AnoVELM, IdMina, IdMunicipio, IdGrupoMinerio) DO UPDATE SET %4")
            .arg(QLatin1String(t.tabela), colunasMeses(t.prefixo),
                 QStringLiteral("?, ").repeated(6 + kMesesCFEM) + u'?', atribuicoes.join(u", "));
    return ex.executa(sql, chave + meses);
}

QVariant opcionalDinheiro(const std::optional<double>& v)
{
    return v ? QVariant(ArredondaMoeda(*v)) : QVariant();
}

} // namespace

GrupoCFEM GrupoCFEM::doProcesso(qint64 idMina, const QString& processo, qint64 idMunicipio, qint64 idGrupo)
{
    const LinhaMovimento l = LinhaMovimento::doProcesso(idMina, processo, idMunicipio, 0);
    return {idMina, l.velm, l.anoVelm, idMunicipio, idGrupo};
}

ConsultaPorGrupos ConsultaListaGruposCFEM(const ChaveRelatorio& chave)
{
    const QString linhas =
        QStringLiteral("SELECT g.rowid AS rowid, m.DescMina, %1 AS VELM_f, k.DescMunicipio, g.MineradorCPF_CNPJ, "
                       "g.AnoBaseZev, g.IdMina, g.VELM, g.AnoVELM, g.IdMunicipio, g.IdGrupoMinerio, g.DescGrupoMinerio "
                       "FROM tb_CFEM_Grupo_Minerio g "
                       "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ "
                       "AND m.AnoBaseZev = g.AnoBaseZev AND m.IdMina = g.IdMina "
                       "LEFT JOIN tb_Municipio k ON k.IdMunicipio = g.IdMunicipio "
                       "WHERE g.MineradorCPF_CNPJ = ? AND g.AnoBaseZev = ? "
                       "AND g.IdMina IN (SELECT value FROM json_each(?)) "
                       "ORDER BY VELM_f, k.DescMunicipio COLLATE PTBR, +g.VELM, +g.AnoVELM, g.rowid LIMIT ? OFFSET ?")
            .arg(processo(QStringLiteral("g")));
    return {ConsultaGruposPorMina(chave, {QStringLiteral("SELECT IdMina FROM tb_CFEM_Grupo_Minerio "
                                                         "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                          {chave.declarante, chave.anoBase}}),
            {linhas, {chave.declarante, chave.anoBase}}};
}

ConsultaLista ConsultaMinasCFEMLivres(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT h.IdMina, m.DescMina") + kLinhas +
                QStringLiteral("JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ "
                               "AND m.AnoBaseZev = h.AnoBaseZev AND m.IdMina = h.IdMina") +
                kLivres,
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaProcessosCFEMLivres(const ChaveRelatorio& chave, qint64 idMina)
{
    return {QStringLiteral("SELECT DISTINCT h.VELM, h.AnoVELM, %1 AS VELM_f").arg(processo(QStringLiteral("h"))) +
                kLinhas + kLivres + QStringLiteral(" AND h.IdMina = ?"),
            {chave.declarante, chave.anoBase, idMina}};
}

ConsultaLista ConsultaMunicipiosCFEMLivres(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                           const QString& anoVelm)
{
    return {QStringLiteral("SELECT DISTINCT h.IdMunicipio, k.IdUF, k.IdUF || ' - ' || k.DescMunicipio AS "
                           "DescMunicipio_f") +
                kLinhas + QStringLiteral("JOIN tb_Municipio k ON k.IdMunicipio = h.IdMunicipio") + kLivres +
                QStringLiteral(" AND h.IdMina = ? AND h.VELM = ? AND h.AnoVELM = ?"),
            {chave.declarante, chave.anoBase, idMina, velm, anoVelm}};
}

ConsultaLista ConsultaMinasCFEM(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT m.IdMina, m.DescMina FROM tb_Mina_Minerador m "
                           "JOIN tb_Recurso_Mineral_Minerio r ON r.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                           "AND r.AnoBaseZev = m.AnoBaseZev AND r.IdMina = m.IdMina "
                           "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaProcessosCFEM(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT r.VELM, r.AnoVELM, %1 AS VELM_f FROM tb_Recurso_Mineral_Minerio r "
                           "WHERE r.MineradorCPF_CNPJ = ? AND r.AnoBaseZev = ?")
                .arg(processo(QStringLiteral("r"))),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMunicipiosCFEM(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT DISTINCT k.IdMunicipio, k.DescMunicipio, k.IdUF || ' - ' || k.DescMunicipio AS "
                           "DescMunicipio_f FROM tb_Municipio_VELM_Minerador v "
                           "JOIN tb_Municipio k ON k.IdMunicipio = v.IdMunicipio "
                           "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMinaCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo)
{
    ConsultaLista c = ConsultaMinasCFEM(chave);
    c.sql += QStringLiteral(" AND m.IdMina = ?");
    c.valores << grupo.idMina;
    return c;
}

ConsultaLista ConsultaProcessoCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo)
{
    ConsultaLista c = ConsultaProcessosCFEM(chave);
    c.sql += QStringLiteral(" AND r.VELM = ? AND r.AnoVELM = ?");
    c.valores << grupo.velm << grupo.anoVelm;
    return c;
}

ConsultaLista ConsultaMunicipioCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo)
{
    ConsultaLista c = ConsultaMunicipiosCFEM(chave);
    c.sql += QStringLiteral(" AND v.IdMunicipio = ?");
    c.valores << grupo.idMunicipio;
    return c;
}

bool LeMineriosCFEMLivres(const ChaveRelatorio& chave, const GrupoCFEM& local, QList<LinhaMinerioCFEM>& linhas,
                          QSqlError* erro)
{
    linhas.clear();
    Execucao ex;
    // Every grouping substance of the place's ores, marked when the ore already belongs to a group; the
    // members compare by the line's id as the stored member rows carry it.
    const auto rows = ex.seleciona(
        QStringLiteral(
            "SELECT s.IdMinerio, COALESCE(s.DescMinerio, ''), s.IdSubstancia, COALESCE(s.DescSubstancia, ''), "
            "EXISTS (SELECT 1 FROM tb_CFEM_Grupo_Minerio_Detalhe d WHERE d.MineradorCPF_CNPJ = "
            "s.MineradorCPF_CNPJ AND d.AnoBaseZev = s.AnoBaseZev AND d.IdMina = s.IdMina AND d.VELM = s.VELM "
            "AND d.AnoVELM = s.AnoVELM AND d.IdMunicipio = s.IdMunicipio AND d.IdMinerio = s.IdMinerio "
            "AND d.id = s.Id) "
            "FROM vw_Custo_Aux_Subst_CFEM s WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? "
            "AND s.IdMina = ? AND s.VELM = ? AND s.AnoVELM = ? AND s.IdMunicipio = ? "
            "AND s.IdSubstancia IS NOT NULL ORDER BY s.DescMinerio COLLATE PTBR, s.IdMinerio, "
            "s.DescSubstancia COLLATE PTBR, s.IdSubstancia"),
        doLocal(chave, local));
    if (!rows)
        return ex.entregaErro(erro);
    QHash<qint64, QList<qint64>> substancias;
    for (const QVariantList& r : *rows) {
        QList<qint64>& lista = substancias[r.at(0).toLongLong()];
        if (!lista.contains(r.at(2).toLongLong()))
            lista << r.at(2).toLongLong();
    }
    for (QList<qint64>& lista : substancias)
        std::sort(lista.begin(), lista.end());
    for (const QVariantList& r : *rows)
        if (!r.at(4).toBool())
            linhas << LinhaMinerioCFEM{r.at(0).toLongLong(), r.at(1).toString(), r.at(2).toLongLong(),
                                       r.at(3).toString(), substancias.value(r.at(0).toLongLong())};
    return true;
}

bool SomaMovimentoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& local, const QList<qint64>& minerios,
                       MovimentoCFEM& movimento, QSqlError* erro)
{
    for (TextosMeses* t : {&movimento.vendas, &movimento.consumo, &movimento.transferencias})
        t->fill(QStringLiteral("0,00"));
    if (minerios.isEmpty())
        return true;
    const std::array<std::pair<const char*, TextosMeses*>, 3> tabelas{{
        {"tb_Mov_Producao_Bruta_Venda", &movimento.vendas},
        {"tb_Mov_Producao_Bruta_Consumo", &movimento.consumo},
        {"tb_Mov_Producao_Bruta_Transf_Transformacao", &movimento.transferencias},
    }};
    const std::array<FiguraMensal, 3> figuras{FiguraMensal::ValorVenda, FiguraMensal::ValorConsumo,
                                              FiguraMensal::ValorTransfTransformacao};
    QVariantList valores = doLocal(chave, local);
    for (const qint64 m : minerios)
        valores << m;
    const QString filtro = kDoLocal + QStringLiteral(" AND IdMinerio IN (") +
                           QStringLiteral("?, ").repeated(static_cast<int>(minerios.size()) - 1) + QStringLiteral("?)");
    Execucao ex;
    for (size_t i = 0; i < tabelas.size(); ++i) {
        // Summed in ten-thousandths, so that the sum is exact, and shown as the screen shows a figure.
        QStringList somas;
        for (const QString& mes : SufixosMeses())
            somas << QStringLiteral("FormataNumero(SUM(CAST(ROUND(COALESCE(%1%2, 0) * 10000) AS INTEGER)) / 10000.0, "
                                    "'##,##0.#0')")
                         .arg(NomeFigura(figuras.at(i)), mes);
        const auto rows = ex.seleciona(
            QStringLiteral("SELECT %1 FROM %2").arg(somas.join(u", "), QLatin1String(tabelas.at(i).first)) + filtro +
                QStringLiteral(" GROUP BY MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio"),
            valores);
        if (!rows)
            return ex.entregaErro(erro);
        if (rows->isEmpty())
            continue;
        for (int m = 0; m < kMesesCFEM; ++m) {
            const QVariant v = rows->first().at(m);
            (*tabelas.at(i).second)[static_cast<size_t>(m)] = v.isNull() ? QStringLiteral("0,00") : v.toString();
        }
    }
    return true;
}

bool LeMineriosGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, QList<qint64>& minerios, QSqlError* erro)
{
    minerios.clear();
    Execucao ex;
    const auto rows = ex.seleciona(QStringLiteral("SELECT DISTINCT IdMinerio FROM tb_CFEM_Grupo_Minerio_Detalhe") +
                                       kDoGrupo + QStringLiteral(" ORDER BY IdMinerio"),
                                   doGrupo(chave, grupo));
    if (!rows)
        return ex.entregaErro(erro);
    for (const QVariantList& r : *rows)
        minerios << r.at(0).toLongLong();
    return true;
}

bool LeGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, std::optional<DadosGrupoCFEM>& dados,
                 QSqlError* erro)
{
    dados.reset();
    Execucao ex;
    const QVariantList valores = doGrupo(chave, grupo);
    const auto cabeca = ex.seleciona(
        QStringLiteral("SELECT DescGrupoMinerio, CreditoCFEM FROM tb_CFEM_Grupo_Minerio") + kDoGrupo, valores);
    if (!cabeca)
        return ex.entregaErro(erro);
    if (cabeca->isEmpty())
        return true;
    DadosGrupoCFEM d;
    d.descricao = cabeca->first().at(0).toString();
    if (!cabeca->first().at(1).isNull())
        d.credito = cabeca->first().at(1).toDouble();
    for (size_t t = 0; t < kTabelasValor.size(); ++t) {
        const auto rows = ex.seleciona(
            QStringLiteral("SELECT %1 FROM %2")
                    .arg(colunasMeses(kTabelasValor.at(t).prefixo), QLatin1String(kTabelasValor.at(t).tabela)) +
                kDoGrupo,
            valores);
        if (!rows)
            return ex.entregaErro(erro);
        if (rows->isEmpty())
            continue;
        for (int m = 0; m < kMesesCFEM; ++m)
            if (!rows->first().at(m).isNull())
                d.valores[t][static_cast<size_t>(m)] = rows->first().at(m).toDouble();
    }
    const auto textos =
        ex.seleciona(QStringLiteral("SELECT %1 FROM %2")
                             .arg(colunasMeses(kTabelaCompetencia.prefixo), QLatin1String(kTabelaCompetencia.tabela)) +
                         kDoGrupo,
                     valores);
    if (!textos)
        return ex.entregaErro(erro);
    if (!textos->isEmpty())
        for (int m = 0; m < kMesesCFEM; ++m)
            if (!textos->first().at(m).isNull())
                d.competencias[static_cast<size_t>(m)] = textos->first().at(m).toString();
    dados = d;
    return true;
}

bool ProximoGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& local, qint64& numero, QSqlError* erro)
{
    Execucao ex;
    // Numbered from the head rows: a head row that outlived its members keeps its number.
    const QVariant maior = ex.valor(QStringLiteral("SELECT MAX(IdGrupoMinerio) FROM tb_CFEM_Grupo_Minerio") + kDoLocal,
                                    doLocal(chave, local));
    if (!ex.ok())
        return ex.entregaErro(erro);
    numero = maior.isNull() ? 1 : maior.toLongLong() + 1;
    return true;
}

bool GravaGrupoCFEM(const ChaveRelatorio& chave, GrupoCFEM& grupo, const GravacaoCFEM& dados, QSqlError* erro)
{
    GrupoCFEM numerado = grupo;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        const QVariant credito = opcionalDinheiro(dados.credito);
        if (numerado.idGrupo == 0) {
            QSqlError falha;
            if (!ProximoGrupoCFEM(chave, numerado, numerado.idGrupo, &falha))
                return ex.falha(falha);
            ex.executa(QStringLiteral("INSERT INTO tb_CFEM_Grupo_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                                      "AnoVELM, IdMunicipio, IdGrupoMinerio, DescGrupoMinerio, CreditoCFEM) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       doGrupo(chave, numerado) << dados.descricao << credito);
            // The line's id as the grouping view computes it: process, process year and municipality added.
            const qint64 id = numerado.velm.toLongLong() + numerado.anoVelm.toLongLong() + numerado.idMunicipio;
            QList<QVariantList> membros;
            for (const MembroCFEM& m : dados.membros)
                membros << (doGrupo(chave, numerado) << m.idMinerio << m.idSubstancia << id);
            ex.executaLote(QStringLiteral("INSERT INTO tb_CFEM_Grupo_Minerio_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, "
                                          "IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio, IdMinerio, "
                                          "IdSubstanciaAgrupadora, id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           membros);
        } else {
            ex.executa(QStringLiteral("UPDATE tb_CFEM_Grupo_Minerio SET CreditoCFEM = ?") + kDoGrupo,
                       QVariantList{credito} + doGrupo(chave, numerado));
            if (ex.ok() && ex.linhasAfetadas() == 0)
                return ex.recusa(QStringLiteral("O grupo de minérios não está mais gravado."));
        }
        const QVariantList key = doGrupo(chave, numerado);
        for (size_t t = 0; t < kTabelasValor.size(); ++t) {
            if (!dados.valores.at(t)) {
                ex.executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kTabelasValor.at(t).tabela)) + kDoGrupo,
                           key);
                continue;
            }
            QVariantList meses;
            for (const double v : *dados.valores.at(t))
                meses << ArredondaMoeda(v);
            gravaMeses(ex, kTabelasValor.at(t), key, meses);
        }
        QVariantList textos;
        for (const QString& texto : dados.competencias)
            textos << (texto.trimmed().isEmpty() ? QVariant() : QVariant(texto.trimmed()));
        gravaMeses(ex, kTabelaCompetencia, key, textos);
        return ex.ok();
    });
    if (ok)
        grupo = numerado;
    return ok;
}

bool ExcluiGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList key = doGrupo(chave, grupo);
        for (const TabelaCFEM& t : kTabelasValor)
            ex.executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.tabela)) + kDoGrupo, key);
        ex.executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kTabelaCompetencia.tabela)) + kDoGrupo, key);
        ex.executa(QStringLiteral("DELETE FROM tb_CFEM_Grupo_Minerio_Detalhe") + kDoGrupo, key);
        ex.executa(QStringLiteral("DELETE FROM tb_CFEM_Grupo_Minerio") + kDoGrupo, key);
        if (ex.ok() && ex.linhasAfetadas() == 0)
            return ex.recusa(QStringLiteral("O grupo de minérios não está mais gravado."));
        return ex.ok();
    });
}

} // namespace zev::mineracao
