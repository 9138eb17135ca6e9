#include "maintenance/CascataUnidades.h"

#include "core/BancoDados.h"
#include "maintenance/DescricoesAgrupamento.h"
#include "maintenance/ListasTabelas.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>

namespace zev {

namespace {

using Linhas = QList<QVariantList>;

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
using Termos = QList<std::pair<QString, QVariant>>;

// The report key as the first conditions of a filter (on the alias's columns when one is given).
Filtro relatorio(const ChaveRelatorio& chave, const QString& alias = QString())
{
    const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
    Filtro filtro;
    filtro.igual(prefixo + QStringLiteral("MineradorCPF_CNPJ"), chave.declarante);
    filtro.igual(prefixo + QStringLiteral("AnoBaseZev"), chave.anoBase);
    return filtro;
}

Filtro relatorio(const ChaveRelatorio& chave, const QString& alias, const Termos& termos)
{
    Filtro filtro = relatorio(chave, alias);
    for (const auto& [coluna, valor] : termos)
        filtro.igual(alias + u'.' + coluna, valor);
    return filtro;
}

bool recusa(Execucao& ex, const QString& motivo)
{
    return ex.recusa(QStringLiteral("Exclusão recusada: %1").arg(motivo));
}

bool exclui(Execucao& ex, const QString& tabela, const Filtro& filtro)
{
    // The raw movement's substance correlations have no relation to their substance row: they go with it.
    if (tabela == QLatin1String("tb_Mov_Producao_Bruta_Substancia") &&
        !ex.executa(QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia_KVT WHERE ") + filtro.sql(),
                    filtro.valores()))
        return false;
    return ex.executa(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + filtro.sql(),
                      filtro.valores());
}

// The rows are read whole before any delete runs, so a step visits the rows that existed when its
// selection was made, whatever its deletes remove meanwhile.
std::optional<Linhas> seleciona(Execucao& ex, const QString& consulta, const Filtro& filtro,
                                const QString& fim = QString())
{
    return ex.seleciona(consulta + filtro.sql() + fim, filtro.valores());
}

std::optional<qint64> conta(Execucao& ex, const QString& consulta, const Filtro& filtro, const QString& fim)
{
    const auto linhas = seleciona(ex, consulta, filtro, fim);
    if (!linhas)
        return std::nullopt;
    return linhas->isEmpty() ? 0 : linhas->first().value(0).toLongLong();
}

bool presente(const QString& texto)
{
    return !texto.trimmed().isEmpty();
}

bool tituloPresente(const QString& velm, const QString& anoVelm)
{
    return presente(velm + anoVelm);
}

// A present id as a number; an id that is not one is refused rather than matched as text.
bool numero(Execucao& ex, const QString& texto, const char* coluna, QVariant& valor)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return recusa(ex, QStringLiteral("%1 \"%2\" não é um número.").arg(QLatin1String(coluna), texto));
    valor = n;
    return true;
}

// No statement may run without the report key: it would reach the rows of every report.
bool comChave(Execucao& ex, const ChaveRelatorio& chave)
{
    return !chave.vazia() || recusa(ex, QStringLiteral("nenhum ZEV aberto."));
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

bool excluiSlots(Execucao& ex, const ListaTabelas& lista, std::initializer_list<int> slots, const Filtro& filtro)
{
    for (const int slot : slots)
        if (!exclui(ex, lista[slot], filtro))
            return false;
    return true;
}

bool excluiFaixa(Execucao& ex, const ListaTabelas& lista, int de, int ate, const Filtro& filtro)
{
    for (int slot = de; slot <= ate; ++slot)
        if (!exclui(ex, lista[slot], filtro))
            return false;
    return true;
}

bool bruta(Execucao& ex, const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
           const QString& idMina, const QString& idMinerio, const QString& idMunicipio, const QString& idAguaMineral,
           int tipo)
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
            return recusa(ex, naoPrevista());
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
            return recusa(ex, naoPrevista());
    }

    const ListaTabelas& lista = gstrMatrizMercadoMina;
    if (ladoBruto) {
        // Projection and by-products of the ores that have a reserve and a projection.
        const auto reservas = seleciona(
            ex,
            QStringLiteral(
                "SELECT DISTINCT r.IdMina, r.IdMinerio FROM tb_Recurso_Mineral_Minerio r "
                "INNER JOIN tb_Mov_Producao_Bruta_Projecao p ON p.MineradorCPF_CNPJ = r.MineradorCPF_CNPJ "
                "AND p.AnoBaseZev = r.AnoBaseZev AND p.IdMina = r.IdMina AND p.IdMinerio = r.IdMinerio WHERE "),
            relatorio(chave, QStringLiteral("r"), brutoSemMunicipio));
        if (!reservas)
            return false;
        for (const QVariantList& linha : *reservas)
            if (!excluiSlots(ex, lista, {16, 17},
                             relatorio(chave).igual(kIdMina, linha[0]).igual(kIdMinerio, linha[1])))
                return false;

        // Each ore cost group holding an ore of the movement goes whole.
        const auto grupos = seleciona(
            ex,
            QStringLiteral(
                "SELECT DISTINCT m.IdMina, d.IdGrupoMinerio FROM tb_Mov_Producao_Bruta_Minerio m "
                "INNER JOIN tb_Mina_Minerador_Grupo_Minerio_Detalhe d ON d.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND d.AnoBaseZev = m.AnoBaseZev AND d.IdMina = m.IdMina AND d.IdMinerio = m.IdMinerio WHERE "),
            relatorio(chave, QStringLiteral("m"), bruto));
        if (!grupos)
            return false;
        for (const QVariantList& linha : *grupos)
            if (!excluiSlots(
                    ex, lista, {1, 2, 3},
                    relatorio(chave).igual(kIdMina, linha[0]).igual(QStringLiteral("IdGrupoMinerio"), linha[1])))
                return false;

        // Buyers, distribution and sector consumption of the ores of the movement that have buyers.
        const auto mercados = seleciona(
            ex,
            QStringLiteral(
                "SELECT DISTINCT m.IdMina, m.IdMinerio FROM tb_Mov_Producao_Bruta_Minerio m "
                "INNER JOIN tb_Mina_Mercado_Consumidor c ON c.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND c.AnoBaseZev = m.AnoBaseZev AND c.IdMina = m.IdMina AND c.IdMinerio = m.IdMinerio WHERE "),
            relatorio(chave, QStringLiteral("m"), bruto));
        if (!mercados)
            return false;
        for (const QVariantList& linha : *mercados)
            if (!excluiSlots(ex, lista, {5, 6, 7, 8, 9, 10, 18},
                             relatorio(chave).igual(kIdMina, linha[0]).igual(kIdMinerio, linha[1])))
                return false;
    }
    if (ladoAgua) {
        // Cost of the uses on the water movement.
        const auto custos = seleciona(
            ex,
            QStringLiteral(
                "SELECT DISTINCT m.IdAguaMineral, m.IdUsoDestinacao FROM tb_Agua_Mineral_Movimentacao_Producao m "
                "INNER JOIN tb_Agua_Mineral_Mina_Custo c ON c.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND c.AnoBaseZev = m.AnoBaseZev AND c.IdAguaMineral = m.IdAguaMineral "
                "AND c.IdUsoDestinacao = m.IdUsoDestinacao WHERE "),
            relatorio(chave, QStringLiteral("m"), deAgua));
        if (!custos)
            return false;
        for (const QVariantList& linha : *custos)
            if (!excluiSlots(ex, lista, {4},
                             relatorio(chave)
                                 .igual(kIdAguaMineral, linha[0])
                                 .igual(QStringLiteral("IdUsoDestinacao"), linha[1])))
                return false;

        // Buyers and distribution of the package types bottled for sale (use 0; type 5 is consumption).
        const auto mercados = seleciona(
            ex,
            QStringLiteral(
                "SELECT DISTINCT m.IdAguaMineral, m.IdTipoEnvase FROM tb_Agua_Mineral_Movimentacao_Producao m "
                "INNER JOIN tb_Agua_Mineral_Mercado_Consumidor c ON c.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND c.AnoBaseZev = m.AnoBaseZev AND c.IdAguaMineral = m.IdAguaMineral "
                "AND c.IdTipoEnvase = m.IdTipoEnvase WHERE "),
            relatorio(chave, QStringLiteral("m"), deAgua)
                .termo(QStringLiteral("m.IdTipoEnvase <> 5 AND m.IdUsoDestinacao = 0")));
        if (!mercados)
            return false;
        for (const QVariantList& linha : *mercados)
            if (!excluiSlots(
                    ex, lista, {11, 12, 13, 14, 15},
                    relatorio(chave).igual(kIdAguaMineral, linha[0]).igual(QStringLiteral("IdTipoEnvase"), linha[1])))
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
bool varreAlimentacao(Execucao& ex, const ChaveRelatorio& chave, const QVariant& proprietario, const QVariant& usina,
                      const QVariant& minerio)
{
    const Filtro filtro =
        relatorio(chave).igual(kProprietario, proprietario).igual(kIdUsina, usina).igual(kIdMinerio, minerio);
    return exclui(ex, QStringLiteral("tb_Fornecedor_Minerio_Municipio"), filtro) &&
           exclui(ex, QStringLiteral("tb_Fornecedor_Minerio"), filtro) && exclui(ex, gstrMatrizBeneficiada[25], filtro);
}

// A product group goes whole (its members, costs or CFEM values go with it through the relations).
bool excluiGruposDoProduto(Execucao& ex, const QString& detalhe, const QString& grupo, const Filtro& daUsina,
                           const QVariant& produto)
{
    const auto grupos = seleciona(
        ex, QStringLiteral("SELECT DISTINCT IdGrupoProdutoBeneficiado FROM ") + detalhe + QStringLiteral(" WHERE "),
        Filtro(daUsina).igual(kIdProduto, produto));
    if (!grupos)
        return false;
    for (const QVariantList& linha : *grupos)
        if (!exclui(ex, grupo, Filtro(daUsina).igual(QStringLiteral("IdGrupoProdutoBeneficiado"), linha[0])))
            return false;
    return true;
}

bool excluiProduto(Execucao& ex, const ChaveRelatorio& chave, const Linha& linha, bool varreBalanco)
{
    const ListaTabelas& lista = gstrMatrizBeneficiada;
    const Filtro daUsina = relatorio(chave).igual(kProprietario, linha.proprietario).igual(kIdUsina, linha.usina);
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
    if (varreBalanco && !varreAlimentacao(ex, chave, linha.proprietario, linha.usina, linha.minerio))
        return false;
    return exclui(ex, lista[26], doProduto);
}

const QString kJuncaoTransferencia = QStringLiteral(
    "FROM tb_Minerio_Transferencia_Usina t INNER JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
    "AND b.AnoBaseZev = t.AnoBaseZev AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND b.IdUsina = t.IdUsina "
    "AND b.IdMinerio = t.IdMinerio ");

bool beneficiada(Execucao& ex, const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                 const QString& idMina, const QString& idMunicipio, const QString& idMinerio,
                 const QString& proprietario, const QString& idUsina, const QString& idProduto, int tipo)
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
            return recusa(ex, naoPrevista());

        // One row per product that a receiving plant makes from the ore.
        const auto produtos = seleciona(
            ex,
            QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, v.IdProdutoBeneficiado ") +
                kJuncaoTransferencia +
                QStringLiteral(
                    "INNER JOIN tb_Mov_Producao_Beneficiada_Minerio v ON v.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ "
                    "AND v.AnoBaseZev = b.AnoBaseZev AND v.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ "
                    "AND v.IdUsina = b.IdUsina AND v.IdMinerio = b.IdMinerio WHERE "),
            relatorio(chave, QStringLiteral("t"), termos));
        if (!produtos)
            return false;
        for (const QVariantList& r : *produtos)
            if (!excluiProduto(ex, chave, {r[0], r[1], r[2], r[3]}, false))
                return false;

        // The feed goes where the transfer was the plant's whole supply from own mines.
        const auto alimentacoes = seleciona(
            ex,
            QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio ") + kJuncaoTransferencia +
                QStringLiteral("WHERE "),
            relatorio(chave, QStringLiteral("t"), termos)
                .termo(QStringLiteral("(b.QtdMinerioMinasProprias = t.Quantidade OR t.UsinaPropriaMina IS NULL)")));
        if (!alimentacoes)
            return false;
        for (const QVariantList& r : *alimentacoes)
            if (!varreAlimentacao(ex, chave, r[0], r[1], r[2]))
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
        return recusa(ex, naoPrevista());

    const auto linhas = seleciona(
        ex,
        QStringLiteral("SELECT DISTINCT v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdMinerio, v.IdProdutoBeneficiado "
                       "FROM tb_Mov_Producao_Beneficiada_Minerio v WHERE "),
        relatorio(chave, QStringLiteral("v"), termos));
    if (!linhas)
        return false;
    const bool varreBalanco = tipo != 10 && tipo != 11;
    for (const QVariantList& r : *linhas)
        if (!excluiProduto(ex, chave, {r[0], r[1], r[2], r[3]}, varreBalanco))
            return false;
    return true;
}

// ---- Mineral research ---------------------------------------------------------------------------

bool limpaPesquisa(Execucao& ex, const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                   const QString& idMina)
{
    Filtro filtro = relatorio(chave, QStringLiteral("l"), {{kVelm, velm}, {kAnoVelm, anoVelm}});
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
        seleciona(ex, QStringLiteral("SELECT DISTINCT l.IdMina FROM tb_Mina_VELM_Minerador l WHERE "), filtro);
    if (!minas)
        return false;
    for (const QVariantList& linha : *minas) {
        const Filtro daMina = relatorio(chave).igual(kIdMina, linha[0]);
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
            if (!exclui(ex, QLatin1String(tabela), daMina))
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
    bool (*atualizaDescricao)(const ChaveRelatorio&, qint64, const QString&, const QString&, const QString&,
                              QSqlError*);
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

bool retiraUnidades(Execucao& ex, const ChaveRelatorio& chave, const Conjunto& conjunto, const QString& tipo,
                    const QString& letra, const Filtro& membros)
{
    const Filtro doTipo = relatorio(chave).igual(conjunto.colunaTipo, tipo);
    const auto ids =
        seleciona(ex, QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE ").arg(conjunto.colunaId, conjunto.detalhe),
                  Filtro(doTipo).junta(membros));
    if (!ids)
        return false;
    const QString contagem = QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT %1 FROM %2 WHERE ")
                                 .arg(conjunto.membroDistinto, conjunto.detalhe);
    for (const QVariantList& linha : *ids) {
        const Filtro esteConjunto = Filtro(doTipo).igual(conjunto.colunaId, linha[0]);
        const Filtro removidos = Filtro(esteConjunto).junta(membros);
        const auto total = conta(ex, contagem, esteConjunto, QStringLiteral(")"));
        const auto saem = conta(ex, contagem, removidos, QStringLiteral(")"));
        if (!total || !saem)
            return false;
        // Only a matrix or grouping whose single member goes is deleted whole; one that loses several
        // members at once (an owner's plants) keeps its own rows, as the user entered them.
        if (*total == 1 && *saem == 1) {
            if (!exclui(ex, conjunto.cabeca, esteConjunto))
                return false;
            continue;
        }
        const auto unidades = seleciona(
            ex, QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE ").arg(conjunto.colunaUnidade, conjunto.detalhe),
            removidos);
        if (!unidades)
            return false;
        for (const QVariantList& unidade : *unidades) {
            QSqlError erro;
            if (!conjunto.atualizaDescricao(chave, unidade[0].toLongLong(), letra, tipo, QStringLiteral("E"), &erro))
                return ex.falha(erro);
        }
        if (!exclui(ex, conjunto.detalhe, removidos))
            return false;
    }
    return true;
}

// Energy matrix, water matrix, then (when the unit can be a member of one) machinery and inputs groupings.
bool retiraDasMatrizesEAgrupamentos(Execucao& ex, const ChaveRelatorio& chave, const QString& letra,
                                    const Filtro& membroMatriz, const Filtro& membroAgrupamento)
{
    for (const char* tipo : {"E", "H"})
        if (!retiraUnidades(ex, chave, kMatrizes, QLatin1String(tipo), letra, membroMatriz))
            return false;
    for (const char* tipo : {"M", "I"})
        if (!retiraUnidades(ex, chave, kAgrupamentos, QLatin1String(tipo), letra, membroAgrupamento))
            return false;
    return true;
}

bool tipoFora(Execucao& ex, int tipo)
{
    return recusa(ex, QStringLiteral("tipo de exclusão %1 não previsto.").arg(tipo));
}

} // namespace

bool ExcluiDependenciasBruta(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                             const QString& idMina, const QString& idMinerio, const QString& idMunicipio,
                             const QString& idAguaMineral, int tipoExclusao, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!comChave(ex, chave))
            return false;
        return bruta(ex, chave, velm, anoVelm, idMina, idMinerio, idMunicipio, idAguaMineral, tipoExclusao);
    });
}

bool ExcluiDependenciasBeneficiada(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                                   const QString& idMina, const QString& idMunicipio, const QString& idMinerio,
                                   const QString& proprietario, const QString& idUsina, const QString& idProduto,
                                   int tipoExclusao, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!comChave(ex, chave))
            return false;
        return beneficiada(ex, chave, velm, anoVelm, idMina, idMunicipio, idMinerio, proprietario, idUsina, idProduto,
                           tipoExclusao);
    });
}

bool LimpaPesquisaMineral(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                          const QString& idMina, QSqlError* erro)
{
    return EmTransacao(
        erro, [&](Execucao& ex) { return comChave(ex, chave) && limpaPesquisa(ex, chave, velm, anoVelm, idMina); });
}

bool ExcluiProcesso(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm, int modo, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!comChave(ex, chave))
            return false;
        if (modo != 1 && modo != 2)
            return tipoFora(ex, modo);
        if (!tituloPresente(velm, anoVelm))
            return recusa(ex, naoPrevista());
        // The dependants are found through the title's transfers, movement and reserves: they go first.
        if (!beneficiada(ex, chave, velm, anoVelm, {}, {}, {}, {}, {}, {}, modo) ||
            !bruta(ex, chave, velm, anoVelm, {}, {}, {}, {}, modo))
            return false;
        // The research goes while the title's links to its mines still exist.
        if (!limpaPesquisa(ex, chave, velm, anoVelm, {}))
            return false;
        // The operational characterization (last slot) stays for the operational screen in mode 2.
        const int ultimo = modo == 1 ? 32 : 31;
        return excluiFaixa(ex, gstrMatrizProcesso, 1, ultimo,
                           relatorio(chave).igual(kVelm, velm).igual(kAnoVelm, anoVelm));
    });
}

bool ExcluiDependenciasMina(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                            const QString& idMina, const QString& idMunicipio, const QString& idMinerio,
                            int tipoExclusao, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!comChave(ex, chave))
            return false;
        const int tipo = tipoExclusao;
        if (tipo < 3 || tipo > 7)
            return tipoFora(ex, tipo);
        const bool t = tituloPresente(velm, anoVelm);
        const bool u = presente(idMunicipio);
        const bool o = presente(idMinerio);
        const bool esperado = ((tipo == 3 || tipo == 5) && !t && !u && !o) || (tipo == 4 && t && !u && !o) ||
                              (tipo == 6 && t && !u && o) || (tipo == 7 && t && u && o);
        if (!presente(idMina) || !esperado)
            return recusa(ex, naoPrevista());
        QVariant mina, municipio, minerio;
        if (!numero(ex, idMina, "IdMina", mina) || (u && !numero(ex, idMunicipio, "IdMunicipio", municipio)) ||
            (o && !numero(ex, idMinerio, "IdMinerio", minerio)))
            return false;

        if (!beneficiada(ex, chave, velm, anoVelm, idMina, idMunicipio, idMinerio, {}, {}, {}, tipo) ||
            !bruta(ex, chave, velm, anoVelm, idMina, idMinerio, idMunicipio, {}, tipo))
            return false;
        // The whole grouping of titles of the mine goes, so the mine is left with no title.
        if (tipo == 4 && !limpaPesquisa(ex, chave, velm, anoVelm, idMina))
            return false;

        const ListaTabelas& lista = gstrMatrizMina;
        const Filtro daMina = relatorio(chave).igual(kIdMina, mina);
        const Filtro doTitulo = Filtro(daMina).igual(kVelm, velm).igual(kAnoVelm, anoVelm);
        switch (tipo) {
        case 3:
            if (!excluiFaixa(ex, lista, 1, 35, daMina))
                return false;
            return retiraDasMatrizesEAgrupamentos(
                ex, chave, QStringLiteral("M"),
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
            const auto grupos = seleciona(
                ex,
                QStringLiteral("SELECT DISTINCT IdMunicipio, IdGrupoMinerio FROM tb_CFEM_Grupo_Minerio_Detalhe WHERE "),
                comOMinerio);
            if (!grupos)
                return false;
            for (const QVariantList& linha : *grupos)
                if (!exclui(ex, lista[6],
                            Filtro(doTitulo)
                                .igual(kIdMunicipio, linha[0])
                                .igual(QStringLiteral("IdGrupoMinerio"), linha[1])))
                    return false;
            return tipo == 7 || excluiFaixa(ex, lista, 7, 15, Filtro(doTitulo).igual(kIdMinerio, minerio));
        }
        }
    });
}

bool ExcluiDependenciasUsina(const ChaveRelatorio& chave, const QString& proprietario, const QString& idUsina,
                             const QString& idMinerio, const QString& idProduto, int tipoExclusao, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!comChave(ex, chave))
            return false;
        const int tipo = tipoExclusao;
        if (tipo < 8 || tipo > 11)
            return tipoFora(ex, tipo);
        const bool s = presente(idUsina);
        const bool o = presente(idMinerio);
        const bool b = presente(idProduto);
        const bool esperado = (tipo == 8 && !s && !o && !b) || (tipo == 9 && s && !o && !b) ||
                              (tipo == 10 && s && o && !b) || (tipo == 11 && s && o && b);
        if (!presente(proprietario) || !esperado)
            return recusa(ex, naoPrevista());
        QVariant usina;
        if (s && !numero(ex, idUsina, "IdUsina", usina))
            return false;

        if (!beneficiada(ex, chave, {}, {}, {}, {}, idMinerio, proprietario, idUsina, idProduto, tipo))
            return false;
        if (tipo == 10 || tipo == 11)
            return true;

        Filtro dasUsinas = relatorio(chave).igual(kProprietario, proprietario);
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
               retiraDasMatrizesEAgrupamentos(ex, chave, QStringLiteral("U"), membroMatriz, membroAgrupamento) &&
               excluiFaixa(ex, lista, 15, ultimo, dasUsinas);
    });
}

bool ExcluiDependenciasAguaMineral(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                                   const QString& idAguaMineral, const QString& idMunicipio, const QString& idFonte,
                                   int tipoExclusao, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!comChave(ex, chave))
            return false;
        const int tipo = tipoExclusao;
        if (tipo < 12 || tipo > 15)
            return tipoFora(ex, tipo);
        const bool t = tituloPresente(velm, anoVelm);
        const bool u = presente(idMunicipio);
        const bool f = presente(idFonte);
        const bool esperado = (tipo == 12 && !t && !u && !f) || (tipo == 13 && t && !u && !f) ||
                              (tipo == 14 && t && u && f) || (tipo == 15 && t && u && !f);
        if (!presente(idAguaMineral) || !esperado)
            return recusa(ex, naoPrevista());
        QVariant agua, municipio, fonte;
        if (!numero(ex, idAguaMineral, "IdAguaMineral", agua) ||
            (u && !numero(ex, idMunicipio, "IdMunicipio", municipio)) ||
            (f && !numero(ex, idFonte, "IdFonteCaptacao", fonte)))
            return false;

        if (!bruta(ex, chave, velm, anoVelm, {}, {}, idMunicipio, idAguaMineral, tipo))
            return false;

        const ListaTabelas& lista = gstrMatrizAguaMineral;
        const Filtro doComplexo = relatorio(chave).igual(kIdAguaMineral, agua);
        const Filtro doTitulo = Filtro(doComplexo).igual(kVelm, velm).igual(kAnoVelm, anoVelm);
        const Filtro doMunicipio = Filtro(doTitulo).igual(kIdMunicipio, municipio);
        // Removing a title from a complex, a source or a movement leaves the complex's technicians alone.
        switch (tipo) {
        case 12:
            if (!excluiFaixa(ex, lista, 1, 25, doComplexo))
                return false;
            return retiraDasMatrizesEAgrupamentos(
                ex, chave, QStringLiteral("A"),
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
