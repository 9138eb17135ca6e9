#include "maintenance/CascataUnidades.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "maintenance/DescricoesAgrupamento.h"
#include "maintenance/ListasTabelas.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace zev {

namespace {

using Linhas = QVector<QVariantList>;

// Conditions joined by AND: column fragments from fixed names, values bound in order.
class Filtro {
public:
    Filtro& igual(const QString& coluna, const QVariant& valor)
    {
        m_termos << coluna + QStringLiteral(" = ?");
        m_valores << valor;
        return *this;
    }
    // A fixed fragment without values.
    Filtro& termo(const QString& fragmento)
    {
        m_termos << fragmento;
        return *this;
    }
    Filtro& junta(const Filtro& outro)
    {
        m_termos += outro.m_termos;
        m_valores += outro.m_valores;
        return *this;
    }
    QString sql() const { return m_termos.join(QStringLiteral(" AND ")); }
    const QVariantList& valores() const { return m_valores; }

private:
    QStringList m_termos;
    QVariantList m_valores;
};

// The key columns a selection is restricted to, besides the report key.
using Termos = QVector<std::pair<QString, QVariant>>;

// Runs the statements of one call on the shared connection, each prepared once, and keeps the first
// error for the caller. Every filter it hands out starts with the report key.
class ExecucaoUnidades {
public:
    explicit ExecucaoUnidades(QSqlError* erro) : m_erro(erro) {}

    QSqlError* erro() const { return m_erro; }

    bool recusa(const QString& motivo)
    {
        if (m_erro)
            *m_erro =
                QSqlError(QString(), QStringLiteral("Exclusão recusada: %1").arg(motivo), QSqlError::StatementError);
        return false;
    }

    Filtro relatorio(const QString& alias = QString()) const
    {
        const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
        Filtro filtro;
        filtro.igual(prefixo + QStringLiteral("MineradorCPF_CNPJ"), g.gstrMineradorCPF_CNPJ);
        filtro.igual(prefixo + QStringLiteral("AnoBaseZev"), g.gstrAnoBaseZEV);
        return filtro;
    }

    Filtro relatorio(const QString& alias, const Termos& termos) const
    {
        Filtro filtro = relatorio(alias);
        for (const auto& [coluna, valor] : termos)
            filtro.igual(alias + u'.' + coluna, valor);
        return filtro;
    }

    bool exclui(const QString& tabela, const Filtro& filtro)
    {
        // The raw movement's substance correlations have no relation to their substance row: they go with it.
        if (tabela == QLatin1String("tb_Mov_Producao_Bruta_Substancia") &&
            !executa(QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia_KVT WHERE ") + filtro.sql(),
                     filtro.valores()))
            return false;
        return executa(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + filtro.sql(),
                       filtro.valores());
    }

    bool executa(const QString& sql, const QVariantList& valores)
    {
        QSqlQuery* q = prepara(sql);
        if (!q)
            return false;
        for (int i = 0; i < valores.size(); ++i)
            q->bindValue(i, valores.at(i));
        return q->exec() || falhou(q->lastError());
    }

    // The rows are read whole before any delete runs, so a step visits the rows that existed when its
    // selection was made, whatever its deletes remove meanwhile.
    std::optional<Linhas> seleciona(const QString& consulta, const Filtro& filtro, const QString& fim = QString())
    {
        QSqlQuery* q = prepara(consulta + filtro.sql() + fim);
        if (!q)
            return std::nullopt;
        for (int i = 0; i < filtro.valores().size(); ++i)
            q->bindValue(i, filtro.valores().at(i));
        if (!q->exec()) {
            falhou(q->lastError());
            return std::nullopt;
        }
        Linhas linhas;
        const int colunas = q->record().count();
        while (q->next()) {
            QVariantList linha;
            for (int c = 0; c < colunas; ++c)
                linha << q->value(c);
            linhas << linha;
        }
        q->finish();
        return linhas;
    }

    std::optional<qint64> conta(const QString& consulta, const Filtro& filtro, const QString& fim)
    {
        const auto linhas = seleciona(consulta, filtro, fim);
        if (!linhas)
            return std::nullopt;
        return linhas->isEmpty() ? 0 : linhas->first().value(0).toLongLong();
    }

private:
    QSqlQuery* prepara(const QString& sql)
    {
        auto& consulta = m_consultas[sql];
        if (!consulta) {
            auto nova = std::make_unique<QSqlQuery>(Conexao());
            nova->setForwardOnly(true);
            if (!nova->prepare(sql)) {
                falhou(nova->lastError());
                return nullptr;
            }
            consulta = std::move(nova);
        }
        return consulta.get();
    }

    bool falhou(const QSqlError& causa)
    {
        if (m_erro)
            *m_erro = causa;
        return false;
    }

    QSqlError* m_erro;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_consultas;
};

bool presente(const QString& texto)
{
    return !texto.trimmed().isEmpty();
}

bool tituloPresente(const QString& velm, const QString& anoVelm)
{
    return presente(velm + anoVelm);
}

// A present id as a number; an id that is not one is refused rather than matched as text.
bool numero(ExecucaoUnidades& ex, const QString& texto, const char* coluna, QVariant& valor)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return ex.recusa(QStringLiteral("%1 \"%2\" não é um número.").arg(QLatin1String(coluna), texto));
    valor = n;
    return true;
}

// Runs one user command: the open report is required, the work joins the caller's transaction or opens
// one, and nothing stays when any step fails.
template <typename Corpo> bool emTransacao(QSqlError* erro, Corpo&& corpo)
{
    if (g.gstrMineradorCPF_CNPJ.isEmpty() || g.gstrAnoBaseZEV.isEmpty())
        return ExecucaoUnidades(erro).recusa(QStringLiteral("nenhum ZEV aberto."));
    Transacao transacao;
    if (!transacao.valida()) {
        if (erro)
            *erro = transacao.erro();
        return false;
    }
    {
        ExecucaoUnidades ex(erro);
        if (!corpo(ex))
            return false;
    }
    if (!transacao.confirma()) {
        if (erro)
            *erro = transacao.erro();
        return false;
    }
    return true;
}

QString naoPrevista()
{
    return QStringLiteral("combinação de chaves não prevista.");
}

const QString kVelm = QStringLiteral("VELM");
const QString kAnoVelm = QStringLiteral("AnoVELM");
const QString kIdMina = QStringLiteral("IdMina");
const QString kIdMinerio = QStringLiteral("IdMinerio");
const QString kIdMunicipio = QStringLiteral("IdMunicipio");
const QString kIdAguaMineral = QStringLiteral("IdAguaMineral");
const QString kProprietario = QStringLiteral("ProprietarioCPF_CNPJ");
const QString kIdUsina = QStringLiteral("IdUsina");
const QString kIdProduto = QStringLiteral("IdProdutoBeneficiado");

// ---- Raw and mineral-water production dependants -------------------------------------------------

bool excluiSlots(ExecucaoUnidades& ex, const ListaTabelas& lista, std::initializer_list<int> slots,
                 const Filtro& filtro)
{
    for (const int slot : slots)
        if (!ex.exclui(lista[slot], filtro))
            return false;
    return true;
}

bool excluiFaixa(ExecucaoUnidades& ex, const ListaTabelas& lista, int de, int ate, const Filtro& filtro)
{
    for (int slot = de; slot <= ate; ++slot)
        if (!ex.exclui(lista[slot], filtro))
            return false;
    return true;
}

bool bruta(ExecucaoUnidades& ex, const QString& velm, const QString& anoVelm, const QString& idMina,
           const QString& idMinerio, const QString& idMunicipio, const QString& idAguaMineral, int tipo)
{
    const bool ladoBruto = tipo >= 1 && tipo <= 7;
    const bool ladoAgua = tipo == 1 || tipo == 2 || (tipo >= 12 && tipo <= 15);
    if (!ladoBruto && !ladoAgua)
        return true;

    const bool t = tituloPresente(velm, anoVelm);
    const bool m = presente(idMina);
    const bool o = presente(idMinerio);
    const bool u = presente(idMunicipio);
    const bool a = presente(idAguaMineral);
    QVariant mina, minerio, municipio, agua;
    if ((m && !numero(ex, idMina, "IdMina", mina)) || (o && !numero(ex, idMinerio, "IdMinerio", minerio)) ||
        (u && !numero(ex, idMunicipio, "IdMunicipio", municipio)) ||
        (a && !numero(ex, idAguaMineral, "IdAguaMineral", agua)))
        return false;
    const Termos titulo{{kVelm, velm}, {kAnoVelm, anoVelm}};

    // Only the combinations the callers pass: any other would select beyond what the caller names.
    Termos bruto, brutoSemMunicipio, deAgua;
    if (ladoBruto) {
        if (t && !m && !o && !u)
            bruto = titulo;
        else if (!t && m && !o && !u)
            bruto = {{kIdMina, mina}};
        else if (t && m && !o && !u)
            bruto = Termos{{kIdMina, mina}} + titulo;
        else if (t && m && o && !u)
            bruto = Termos{{kIdMina, mina}, {kIdMinerio, minerio}} + titulo;
        else if (t && m && o && u)
            bruto = Termos{{kIdMina, mina}, {kIdMinerio, minerio}, {kIdMunicipio, municipio}} + titulo;
        else
            return ex.recusa(naoPrevista());
        for (const auto& termo : bruto)
            if (termo.first != kIdMunicipio)
                brutoSemMunicipio << termo;
    }
    if (ladoAgua) {
        if (t && !u && !a)
            deAgua = titulo;
        else if (!t && !u && a)
            deAgua = {{kIdAguaMineral, agua}};
        else if (t && !u && a)
            deAgua = Termos{{kIdAguaMineral, agua}} + titulo;
        else if (t && u && a)
            deAgua = Termos{{kIdAguaMineral, agua}, {kIdMunicipio, municipio}} + titulo;
        else
            return ex.recusa(naoPrevista());
    }

    const ListaTabelas& lista = gstrMatrizMercadoMina;
    if (ladoBruto) {
        // Projection and by-products of the ores that have a reserve and a projection.
        const auto reservas = ex.seleciona(
            QStringLiteral(
                "SELECT DISTINCT r.IdMina, r.IdMinerio FROM tb_Recurso_Mineral_Minerio r "
                "INNER JOIN tb_Mov_Producao_Bruta_Projecao p ON p.MineradorCPF_CNPJ = r.MineradorCPF_CNPJ "
                "AND p.AnoBaseZev = r.AnoBaseZev AND p.IdMina = r.IdMina AND p.IdMinerio = r.IdMinerio WHERE "),
            ex.relatorio(QStringLiteral("r"), brutoSemMunicipio));
        if (!reservas)
            return false;
        for (const QVariantList& linha : *reservas)
            if (!excluiSlots(ex, lista, {16, 17}, ex.relatorio().igual(kIdMina, linha[0]).igual(kIdMinerio, linha[1])))
                return false;

        // Each ore cost group holding an ore of the movement goes whole.
        const auto grupos = ex.seleciona(
            QStringLiteral(
                "SELECT DISTINCT m.IdMina, d.IdGrupoMinerio FROM tb_Mov_Producao_Bruta_Minerio m "
                "INNER JOIN tb_Mina_Minerador_Grupo_Minerio_Detalhe d ON d.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND d.AnoBaseZev = m.AnoBaseZev AND d.IdMina = m.IdMina AND d.IdMinerio = m.IdMinerio WHERE "),
            ex.relatorio(QStringLiteral("m"), bruto));
        if (!grupos)
            return false;
        for (const QVariantList& linha : *grupos)
            if (!excluiSlots(ex, lista, {1, 2, 3},
                             ex.relatorio().igual(kIdMina, linha[0]).igual(QStringLiteral("IdGrupoMinerio"), linha[1])))
                return false;

        // Buyers, distribution and sector consumption of the ores of the movement that have buyers.
        const auto mercados = ex.seleciona(
            QStringLiteral(
                "SELECT DISTINCT m.IdMina, m.IdMinerio FROM tb_Mov_Producao_Bruta_Minerio m "
                "INNER JOIN tb_Mina_Mercado_Consumidor c ON c.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND c.AnoBaseZev = m.AnoBaseZev AND c.IdMina = m.IdMina AND c.IdMinerio = m.IdMinerio WHERE "),
            ex.relatorio(QStringLiteral("m"), bruto));
        if (!mercados)
            return false;
        for (const QVariantList& linha : *mercados)
            if (!excluiSlots(ex, lista, {5, 6, 7, 8, 9, 10, 18},
                             ex.relatorio().igual(kIdMina, linha[0]).igual(kIdMinerio, linha[1])))
                return false;
    }
    if (ladoAgua) {
        // Cost of the uses on the water movement.
        const auto custos = ex.seleciona(
            QStringLiteral(
                "SELECT DISTINCT m.IdAguaMineral, m.IdUsoDestinacao FROM tb_Agua_Mineral_Movimentacao_Producao m "
                "INNER JOIN tb_Agua_Mineral_Mina_Custo c ON c.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND c.AnoBaseZev = m.AnoBaseZev AND c.IdAguaMineral = m.IdAguaMineral "
                "AND c.IdUsoDestinacao = m.IdUsoDestinacao WHERE "),
            ex.relatorio(QStringLiteral("m"), deAgua));
        if (!custos)
            return false;
        for (const QVariantList& linha : *custos)
            if (!excluiSlots(
                    ex, lista, {4},
                    ex.relatorio().igual(kIdAguaMineral, linha[0]).igual(QStringLiteral("IdUsoDestinacao"), linha[1])))
                return false;

        // Buyers and distribution of the package types bottled for sale (use 0; type 5 is consumption).
        const auto mercados = ex.seleciona(
            QStringLiteral(
                "SELECT DISTINCT m.IdAguaMineral, m.IdTipoEnvase FROM tb_Agua_Mineral_Movimentacao_Producao m "
                "INNER JOIN tb_Agua_Mineral_Mercado_Consumidor c ON c.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND c.AnoBaseZev = m.AnoBaseZev AND c.IdAguaMineral = m.IdAguaMineral "
                "AND c.IdTipoEnvase = m.IdTipoEnvase WHERE "),
            ex.relatorio(QStringLiteral("m"), deAgua)
                .termo(QStringLiteral("m.IdTipoEnvase <> 5 AND m.IdUsoDestinacao = 0")));
        if (!mercados)
            return false;
        for (const QVariantList& linha : *mercados)
            if (!excluiSlots(
                    ex, lista, {11, 12, 13, 14, 15},
                    ex.relatorio().igual(kIdAguaMineral, linha[0]).igual(QStringLiteral("IdTipoEnvase"), linha[1])))
                return false;
    }
    return true;
}

// ---- Beneficiated dependants --------------------------------------------------------------------

struct Linha {
    QVariant proprietario;
    QVariant usina;
    QVariant minerio;
    QVariant produto;
};

// The plant's suppliers and mass balance of an ore.
bool varreAlimentacao(ExecucaoUnidades& ex, const QVariant& proprietario, const QVariant& usina,
                      const QVariant& minerio)
{
    const Filtro filtro =
        ex.relatorio().igual(kProprietario, proprietario).igual(kIdUsina, usina).igual(kIdMinerio, minerio);
    return ex.exclui(QStringLiteral("tb_Fornecedor_Minerio_Municipio"), filtro) &&
           ex.exclui(QStringLiteral("tb_Fornecedor_Minerio"), filtro) && ex.exclui(gstrMatrizBeneficiada[25], filtro);
}

// A product group goes whole (its members, costs or CFEM values go with it through the relations).
bool excluiGruposDoProduto(ExecucaoUnidades& ex, const QString& detalhe, const QString& grupo, const Filtro& daUsina,
                           const QVariant& produto)
{
    const auto grupos = ex.seleciona(QStringLiteral("SELECT DISTINCT IdGrupoProdutoBeneficiado FROM ") + detalhe +
                                         QStringLiteral(" WHERE "),
                                     Filtro(daUsina).igual(kIdProduto, produto));
    if (!grupos)
        return false;
    for (const QVariantList& linha : *grupos)
        if (!ex.exclui(grupo, Filtro(daUsina).igual(QStringLiteral("IdGrupoProdutoBeneficiado"), linha[0])))
            return false;
    return true;
}

bool excluiProduto(ExecucaoUnidades& ex, const Linha& linha, bool varreBalanco)
{
    const ListaTabelas& lista = gstrMatrizBeneficiada;
    const Filtro daUsina = ex.relatorio().igual(kProprietario, linha.proprietario).igual(kIdUsina, linha.usina);
    const Filtro doProduto = Filtro(daUsina).igual(kIdProduto, linha.produto);
    const Filtro daLinha = Filtro(daUsina).igual(kIdMinerio, linha.minerio).igual(kIdProduto, linha.produto);

    if (!excluiGruposDoProduto(ex, QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"), lista[1], daUsina,
                               linha.produto))
        return false;
    // By-products and projection of this product only: the plant's other products keep theirs.
    if (!excluiFaixa(ex, lista, 2, 9, doProduto))
        return false;
    if (!excluiGruposDoProduto(ex, QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"), lista[17], daUsina,
                               linha.produto))
        return false;
    if (!excluiFaixa(ex, lista, 18, 24, daLinha))
        return false;
    if (varreBalanco && !varreAlimentacao(ex, linha.proprietario, linha.usina, linha.minerio))
        return false;
    return ex.exclui(lista[26], doProduto);
}

const QString kJuncaoTransferencia = QStringLiteral(
    "FROM tb_Minerio_Transferencia_Usina t INNER JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
    "AND b.AnoBaseZev = t.AnoBaseZev AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND b.IdUsina = t.IdUsina "
    "AND b.IdMinerio = t.IdMinerio ");

bool beneficiada(ExecucaoUnidades& ex, const QString& velm, const QString& anoVelm, const QString& idMina,
                 const QString& idMunicipio, const QString& idMinerio, const QString& proprietario,
                 const QString& idUsina, const QString& idProduto, int tipo)
{
    const bool t = tituloPresente(velm, anoVelm);
    const bool m = presente(idMina);
    const bool u = presente(idMunicipio);
    const bool o = presente(idMinerio);
    const bool p = presente(proprietario);
    const bool s = presente(idUsina);
    const bool b = presente(idProduto);
    QVariant mina, municipio, minerio, usina, produto;
    if ((m && !numero(ex, idMina, "IdMina", mina)) || (u && !numero(ex, idMunicipio, "IdMunicipio", municipio)) ||
        (o && !numero(ex, idMinerio, "IdMinerio", minerio)) || (s && !numero(ex, idUsina, "IdUsina", usina)) ||
        (b && !numero(ex, idProduto, "IdProdutoBeneficiado", produto)))
        return false;
    const Termos titulo{{kVelm, velm}, {kAnoVelm, anoVelm}};

    const bool ladoMina = presente(velm) || m;
    if (ladoMina) {
        Termos termos;
        if (t && !m && !o && !u)
            termos = titulo;
        else if (!t && m && !o && !u)
            termos = {{kIdMina, mina}};
        else if (t && m && !o && !u)
            termos = Termos{{kIdMina, mina}} + titulo;
        else if (t && m && o && !u)
            termos = Termos{{kIdMina, mina}, {kIdMinerio, minerio}} + titulo;
        else if (t && m && o && u)
            termos = Termos{{kIdMina, mina}, {kIdMinerio, minerio}, {kIdMunicipio, municipio}} + titulo;
        else
            return ex.recusa(naoPrevista());

        // One row per product that a receiving plant makes from the ore.
        const auto produtos = ex.seleciona(
            QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, v.IdProdutoBeneficiado ") +
                kJuncaoTransferencia +
                QStringLiteral(
                    "INNER JOIN tb_Mov_Producao_Beneficiada_Minerio v ON v.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ "
                    "AND v.AnoBaseZev = b.AnoBaseZev AND v.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ "
                    "AND v.IdUsina = b.IdUsina AND v.IdMinerio = b.IdMinerio WHERE "),
            ex.relatorio(QStringLiteral("t"), termos));
        if (!produtos)
            return false;
        for (const QVariantList& r : *produtos)
            if (!excluiProduto(ex, {r[0], r[1], r[2], r[3]}, false))
                return false;

        // The feed goes where the transfer was the plant's whole supply from own mines.
        const auto alimentacoes = ex.seleciona(
            QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio ") + kJuncaoTransferencia +
                QStringLiteral("WHERE "),
            ex.relatorio(QStringLiteral("t"), termos)
                .termo(QStringLiteral("(b.QtdMinerioMinasProprias = t.Quantidade OR t.UsinaPropriaMina IS NULL)")));
        if (!alimentacoes)
            return false;
        for (const QVariantList& r : *alimentacoes)
            if (!varreAlimentacao(ex, r[0], r[1], r[2]))
                return false;
        return true;
    }

    Termos termos;
    if (p && !s && !o && !b)
        termos = {{kProprietario, proprietario}};
    else if (p && s && !o && !b)
        termos = {{kProprietario, proprietario}, {kIdUsina, usina}};
    else if (p && s && o && !b)
        termos = {{kProprietario, proprietario}, {kIdUsina, usina}, {kIdMinerio, minerio}};
    else if (p && s && o && b)
        termos = {{kProprietario, proprietario}, {kIdUsina, usina}, {kIdMinerio, minerio}, {kIdProduto, produto}};
    else
        return ex.recusa(naoPrevista());

    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT DISTINCT v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdMinerio, v.IdProdutoBeneficiado "
                       "FROM tb_Mov_Producao_Beneficiada_Minerio v WHERE "),
        ex.relatorio(QStringLiteral("v"), termos));
    if (!linhas)
        return false;
    const bool varreBalanco = tipo != 10 && tipo != 11;
    for (const QVariantList& r : *linhas)
        if (!excluiProduto(ex, {r[0], r[1], r[2], r[3]}, varreBalanco))
            return false;
    return true;
}

// ---- Mineral research ---------------------------------------------------------------------------

bool limpaPesquisa(ExecucaoUnidades& ex, const QString& velm, const QString& anoVelm, const QString& idMina)
{
    Filtro filtro = ex.relatorio(QStringLiteral("l"), {{kVelm, velm}, {kAnoVelm, anoVelm}});
    filtro.termo(QStringLiteral("l.IdAguaMineral IS NULL AND l.IdMina IS NOT NULL"));
    if (presente(idMina)) {
        QVariant mina;
        if (!numero(ex, idMina, "IdMina", mina))
            return false;
        filtro.igual(QStringLiteral("l.IdMina"), mina);
    } else {
        // A mine that keeps another title keeps its research.
        filtro.termo(QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador o WHERE o.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ "
            "AND o.AnoBaseZev = l.AnoBaseZev AND o.IdMina = l.IdMina AND NOT (o.VELM = l.VELM AND o.AnoVELM = "
            "l.AnoVELM))"));
    }
    const auto minas =
        ex.seleciona(QStringLiteral("SELECT DISTINCT l.IdMina FROM tb_Mina_VELM_Minerador l WHERE "), filtro);
    if (!minas)
        return false;
    for (const QVariantList& linha : *minas) {
        const Filtro daMina = ex.relatorio().igual(kIdMina, linha[0]);
        // The two map flags hold No, not Null: the research lists compare them with Yes and No.
        if (!ex.executa(
                QStringLiteral("UPDATE tb_Mina_Minerador SET PesquisaMineral = NULL, LevantamentoGeologicoArea = NULL, "
                               "MapaGeologicoPlanimetrica = 0, MapaGeologicoPlanialtimetrica = 0, IdEscalaMapa = NULL, "
                               "LevantamentoGeofisicoArea = NULL, PocoQtd = NULL, PocoMetragem = NULL, "
                               "TunelGaleriaQtd = NULL, TunelGaleriaMetragem = NULL, TrincheiraQtd = NULL, "
                               "TrincheiraMetragem = NULL WHERE ") +
                    daMina.sql(),
                daMina.valores()))
            return false;
        for (const char* tabela : {"tb_Mina_Minerador_Tipo_Sondagem", "tb_Mina_Minerador_Tipo_Amostragem",
                                   "tb_Mina_Minerador_Metodo_Geofisico"})
            if (!ex.exclui(QLatin1String(tabela), daMina))
                return false;
    }
    return true;
}

// ---- Matrices and groupings of a removed unit ---------------------------------------------------

// A matrix or grouping whose members are all being removed goes whole (its members, balance, own
// sources and items go with it through the relations); otherwise the removed units' names leave its
// description, then their member rows go. The description upkeep finds the units through the member
// rows, so those are deleted last.
struct Conjunto {
    QString cabeca;
    QString detalhe;
    QString colunaTipo;
    QString colunaId;
    QString colunaUnidade;
    QString membroDistinto;
    bool (*atualizaDescricao)(qint64, const QString&, const QString&, const QString&, QSqlError*);
};

const Conjunto kMatrizes{QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                         QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe"),
                         QStringLiteral("Matriz"),
                         QStringLiteral("IdMatriz"),
                         QStringLiteral("IdMina_Usina_Agua"),
                         QStringLiteral("IdMina_Usina_Agua, ProprietarioCPF_CNPJ, Mina, Usina, AguaMineral"),
                         &AtualizaDescricaoMatriz};

const Conjunto kAgrupamentos{
    QStringLiteral("tb_Agrupamento"),  QStringLiteral("tb_Agrupamento_Detalhe"),
    QStringLiteral("TipoAgrupamento"), QStringLiteral("IdAgrupamento"),
    QStringLiteral("IdMina_Usina"),    QStringLiteral("IdMina_Usina, ProprietarioCPF_CNPJ, Mina, Usina, AguaMineral"),
    &AtualizaDescricaoAgrupamento};

bool retiraUnidades(ExecucaoUnidades& ex, const Conjunto& conjunto, const QString& tipo, const QString& letra,
                    const Filtro& membros)
{
    const Filtro doTipo = ex.relatorio().igual(conjunto.colunaTipo, tipo);
    const auto ids =
        ex.seleciona(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE ").arg(conjunto.colunaId, conjunto.detalhe),
                     Filtro(doTipo).junta(membros));
    if (!ids)
        return false;
    const QString contagem = QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT %1 FROM %2 WHERE ")
                                 .arg(conjunto.membroDistinto, conjunto.detalhe);
    for (const QVariantList& linha : *ids) {
        const Filtro esteConjunto = Filtro(doTipo).igual(conjunto.colunaId, linha[0]);
        const Filtro removidos = Filtro(esteConjunto).junta(membros);
        const auto total = ex.conta(contagem, esteConjunto, QStringLiteral(")"));
        const auto saem = ex.conta(contagem, removidos, QStringLiteral(")"));
        if (!total || !saem)
            return false;
        // Only a matrix or grouping whose single member goes is deleted whole; one that loses several
        // members at once (an owner's plants) keeps its own rows, as the user entered them.
        if (*total == 1 && *saem == 1) {
            if (!ex.exclui(conjunto.cabeca, esteConjunto))
                return false;
            continue;
        }
        const auto unidades = ex.seleciona(
            QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE ").arg(conjunto.colunaUnidade, conjunto.detalhe),
            removidos);
        if (!unidades)
            return false;
        for (const QVariantList& unidade : *unidades)
            if (!conjunto.atualizaDescricao(unidade[0].toLongLong(), letra, tipo, QStringLiteral("E"), ex.erro()))
                return false;
        if (!ex.exclui(conjunto.detalhe, removidos))
            return false;
    }
    return true;
}

// Energy matrix, water matrix, then (when the unit can be a member of one) machinery and inputs groupings.
bool retiraDasMatrizesEAgrupamentos(ExecucaoUnidades& ex, const QString& letra, const Filtro& membroMatriz,
                                    const Filtro& membroAgrupamento)
{
    for (const char* tipo : {"E", "H"})
        if (!retiraUnidades(ex, kMatrizes, QLatin1String(tipo), letra, membroMatriz))
            return false;
    for (const char* tipo : {"M", "I"})
        if (!retiraUnidades(ex, kAgrupamentos, QLatin1String(tipo), letra, membroAgrupamento))
            return false;
    return true;
}

bool tipoFora(ExecucaoUnidades& ex, int tipo)
{
    return ex.recusa(QStringLiteral("tipo de exclusão %1 não previsto.").arg(tipo));
}

} // namespace

bool ExcluiDependenciasBruta(const QString& velm, const QString& anoVelm, const QString& idMina,
                             const QString& idMinerio, const QString& idMunicipio, const QString& idAguaMineral,
                             int tipoExclusao, QSqlError* erro)
{
    return emTransacao(erro, [&](ExecucaoUnidades& ex) {
        return bruta(ex, velm, anoVelm, idMina, idMinerio, idMunicipio, idAguaMineral, tipoExclusao);
    });
}

bool ExcluiDependenciasBeneficiada(const QString& velm, const QString& anoVelm, const QString& idMina,
                                   const QString& idMunicipio, const QString& idMinerio, const QString& proprietario,
                                   const QString& idUsina, const QString& idProduto, int tipoExclusao, QSqlError* erro)
{
    return emTransacao(erro, [&](ExecucaoUnidades& ex) {
        return beneficiada(ex, velm, anoVelm, idMina, idMunicipio, idMinerio, proprietario, idUsina, idProduto,
                           tipoExclusao);
    });
}

bool LimpaPesquisaMineral(const QString& velm, const QString& anoVelm, const QString& idMina, QSqlError* erro)
{
    return emTransacao(erro, [&](ExecucaoUnidades& ex) { return limpaPesquisa(ex, velm, anoVelm, idMina); });
}

bool ExcluiProcesso(const QString& velm, const QString& anoVelm, int modo, QSqlError* erro)
{
    return emTransacao(erro, [&](ExecucaoUnidades& ex) {
        if (modo != 1 && modo != 2)
            return tipoFora(ex, modo);
        if (!tituloPresente(velm, anoVelm))
            return ex.recusa(naoPrevista());
        // The dependants are found through the title's transfers, movement and reserves: they go first.
        if (!beneficiada(ex, velm, anoVelm, {}, {}, {}, {}, {}, {}, modo) ||
            !bruta(ex, velm, anoVelm, {}, {}, {}, {}, modo))
            return false;
        // The research goes while the title's links to its mines still exist.
        if (!limpaPesquisa(ex, velm, anoVelm, {}))
            return false;
        // The operational characterization (last slot) stays for the operational screen in mode 2.
        const int ultimo = modo == 1 ? 32 : 31;
        return excluiFaixa(ex, gstrMatrizProcesso, 1, ultimo,
                           ex.relatorio().igual(kVelm, velm).igual(kAnoVelm, anoVelm));
    });
}

bool ExcluiDependenciasMina(const QString& velm, const QString& anoVelm, const QString& idMina,
                            const QString& idMunicipio, const QString& idMinerio, int tipoExclusao, QSqlError* erro)
{
    return emTransacao(erro, [&](ExecucaoUnidades& ex) {
        const int tipo = tipoExclusao;
        if (tipo < 3 || tipo > 7)
            return tipoFora(ex, tipo);
        const bool t = tituloPresente(velm, anoVelm);
        const bool u = presente(idMunicipio);
        const bool o = presente(idMinerio);
        const bool esperado = ((tipo == 3 || tipo == 5) && !t && !u && !o) || (tipo == 4 && t && !u && !o) ||
                              (tipo == 6 && t && !u && o) || (tipo == 7 && t && u && o);
        if (!presente(idMina) || !esperado)
            return ex.recusa(naoPrevista());
        QVariant mina, municipio, minerio;
        if (!numero(ex, idMina, "IdMina", mina) || (u && !numero(ex, idMunicipio, "IdMunicipio", municipio)) ||
            (o && !numero(ex, idMinerio, "IdMinerio", minerio)))
            return false;

        if (!beneficiada(ex, velm, anoVelm, idMina, idMunicipio, idMinerio, {}, {}, {}, tipo) ||
            !bruta(ex, velm, anoVelm, idMina, idMinerio, idMunicipio, {}, tipo))
            return false;
        // The whole grouping of titles of the mine goes, so the mine is left with no title.
        if (tipo == 4 && !limpaPesquisa(ex, velm, anoVelm, idMina))
            return false;

        const ListaTabelas& lista = gstrMatrizMina;
        const Filtro daMina = ex.relatorio().igual(kIdMina, mina);
        const Filtro doTitulo = Filtro(daMina).igual(kVelm, velm).igual(kAnoVelm, anoVelm);
        switch (tipo) {
        case 3:
            if (!excluiFaixa(ex, lista, 1, 35, daMina))
                return false;
            return retiraDasMatrizesEAgrupamentos(
                ex, QStringLiteral("M"),
                Filtro()
                    .igual(QStringLiteral("IdMina_Usina_Agua"), mina)
                    .termo(
                        QStringLiteral("Mina = 1 AND Usina = 0 AND AguaMineral = 0 AND ProprietarioCPF_CNPJ IS NULL")),
                Filtro()
                    .igual(QStringLiteral("IdMina_Usina"), mina)
                    .termo(QStringLiteral("Mina = 1 AND Usina = 0 AND ProprietarioCPF_CNPJ IS NULL")));
        case 4:
            return excluiFaixa(ex, lista, 1, 17, doTitulo);
        case 5:
            return excluiFaixa(ex, lista, 1, 17, daMina);
        default: {
            // A CFEM ore group goes whole when it holds the ore. Group numbers repeat across municipalities,
            // so the group is deleted by its own municipality.
            Filtro comOMinerio = Filtro(doTitulo).igual(kIdMinerio, minerio);
            if (tipo == 7)
                comOMinerio.igual(kIdMunicipio, municipio);
            const auto grupos = ex.seleciona(
                QStringLiteral("SELECT DISTINCT IdMunicipio, IdGrupoMinerio FROM tb_CFEM_Grupo_Minerio_Detalhe WHERE "),
                comOMinerio);
            if (!grupos)
                return false;
            for (const QVariantList& linha : *grupos)
                if (!ex.exclui(lista[6], Filtro(doTitulo)
                                             .igual(kIdMunicipio, linha[0])
                                             .igual(QStringLiteral("IdGrupoMinerio"), linha[1])))
                    return false;
            return tipo == 7 || excluiFaixa(ex, lista, 7, 15, Filtro(doTitulo).igual(kIdMinerio, minerio));
        }
        }
    });
}

bool ExcluiDependenciasUsina(const QString& proprietario, const QString& idUsina, const QString& idMinerio,
                             const QString& idProduto, int tipoExclusao, QSqlError* erro)
{
    return emTransacao(erro, [&](ExecucaoUnidades& ex) {
        const int tipo = tipoExclusao;
        if (tipo < 8 || tipo > 11)
            return tipoFora(ex, tipo);
        const bool s = presente(idUsina);
        const bool o = presente(idMinerio);
        const bool b = presente(idProduto);
        const bool esperado = (tipo == 8 && !s && !o && !b) || (tipo == 9 && s && !o && !b) ||
                              (tipo == 10 && s && o && !b) || (tipo == 11 && s && o && b);
        if (!presente(proprietario) || !esperado)
            return ex.recusa(naoPrevista());
        QVariant usina;
        if (s && !numero(ex, idUsina, "IdUsina", usina))
            return false;

        if (!beneficiada(ex, {}, {}, {}, {}, idMinerio, proprietario, idUsina, idProduto, tipo))
            return false;
        if (tipo == 10 || tipo == 11)
            return true;

        Filtro dasUsinas = ex.relatorio().igual(kProprietario, proprietario);
        Filtro membroMatriz = Filtro()
                                  .igual(kProprietario, proprietario)
                                  .termo(QStringLiteral("Mina = 0 AND Usina = 1 AND AguaMineral = 0"));
        Filtro membroAgrupamento =
            Filtro().igual(kProprietario, proprietario).termo(QStringLiteral("Mina = 0 AND Usina = 1"));
        if (tipo == 9) {
            dasUsinas.igual(kIdUsina, usina);
            membroMatriz.igual(QStringLiteral("IdMina_Usina_Agua"), usina);
            membroAgrupamento.igual(QStringLiteral("IdMina_Usina"), usina);
        }
        // The matrices and groupings come before the plants' own rows: their names are read from them.
        const ListaTabelas& lista = gstrMatrizUsina;
        const int ultimo = tipo == 8 ? 21 : 18;
        return excluiFaixa(ex, lista, 1, 10, dasUsinas) &&
               retiraDasMatrizesEAgrupamentos(ex, QStringLiteral("U"), membroMatriz, membroAgrupamento) &&
               excluiFaixa(ex, lista, 15, ultimo, dasUsinas);
    });
}

bool ExcluiDependenciasAguaMineral(const QString& velm, const QString& anoVelm, const QString& idAguaMineral,
                                   const QString& idMunicipio, const QString& idFonte, int tipoExclusao,
                                   QSqlError* erro)
{
    return emTransacao(erro, [&](ExecucaoUnidades& ex) {
        const int tipo = tipoExclusao;
        if (tipo < 12 || tipo > 15)
            return tipoFora(ex, tipo);
        const bool t = tituloPresente(velm, anoVelm);
        const bool u = presente(idMunicipio);
        const bool f = presente(idFonte);
        const bool esperado = (tipo == 12 && !t && !u && !f) || (tipo == 13 && t && !u && !f) ||
                              (tipo == 14 && t && u && f) || (tipo == 15 && t && u && !f);
        if (!presente(idAguaMineral) || !esperado)
            return ex.recusa(naoPrevista());
        QVariant agua, municipio, fonte;
        if (!numero(ex, idAguaMineral, "IdAguaMineral", agua) ||
            (u && !numero(ex, idMunicipio, "IdMunicipio", municipio)) ||
            (f && !numero(ex, idFonte, "IdFonteCaptacao", fonte)))
            return false;

        if (!bruta(ex, velm, anoVelm, {}, {}, idMunicipio, idAguaMineral, tipo))
            return false;

        const ListaTabelas& lista = gstrMatrizAguaMineral;
        const Filtro doComplexo = ex.relatorio().igual(kIdAguaMineral, agua);
        const Filtro doTitulo = Filtro(doComplexo).igual(kVelm, velm).igual(kAnoVelm, anoVelm);
        const Filtro doMunicipio = Filtro(doTitulo).igual(kIdMunicipio, municipio);
        // Removing a title from a complex, a source or a movement leaves the complex's technicians alone.
        switch (tipo) {
        case 12:
            if (!excluiFaixa(ex, lista, 1, 25, doComplexo))
                return false;
            return retiraDasMatrizesEAgrupamentos(
                ex, QStringLiteral("A"),
                Filtro()
                    .igual(QStringLiteral("IdMina_Usina_Agua"), agua)
                    .termo(
                        QStringLiteral("Mina = 0 AND Usina = 0 AND AguaMineral = 1 AND ProprietarioCPF_CNPJ IS NULL")),
                Filtro()
                    .igual(QStringLiteral("IdMina_Usina"), agua)
                    .termo(
                        QStringLiteral("Mina = 0 AND Usina = 0 AND AguaMineral = 1 AND ProprietarioCPF_CNPJ IS NULL")));
        case 13:
            return excluiFaixa(ex, lista, 1, 13, doTitulo);
        case 14:
            return excluiFaixa(ex, lista, 1, 8, doMunicipio) &&
                   excluiFaixa(ex, lista, 9, 10, Filtro(doMunicipio).igual(QStringLiteral("IdFonteCaptacao"), fonte));
        default:
            return excluiFaixa(ex, lista, 1, 6, doMunicipio);
        }
    });
}

} // namespace zev
