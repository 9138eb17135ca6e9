#include "core/Numeracao.h"

#include "core/BancoDados.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>

namespace zev::numeracao {

namespace {

const QString kRelatorio[] = {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};

QStringList doRelatorio(std::initializer_list<const char*> outras = {})
{
    QStringList colunas{kRelatorio[0], kRelatorio[1]};
    for (const char* c : outras)
        colunas << QString::fromLatin1(c);
    return colunas;
}

// The lost numbers of the file the shared connection has open: per kind and scope, the greatest lost by the
// commands committed, and those of the transaction under way, which count once it commits unless a row of the
// transaction took them again (a command that replaces its own rows numbers them again as it did, each time; a
// command undone lost nothing).
struct Perdidos {
    QString banco;
    QHash<QString, qint64> maiores;
    QHash<QString, QSet<qint64>> pendentes;
};

Perdidos& perdidos()
{
    static Perdidos p;
    return p;
}

constexpr QChar kSeparador = QChar(0x1f);

QString chave(qsizetype tipo, const QStringList& valores)
{
    return QString::number(tipo) + kSeparador + valores.join(kSeparador);
}

QString aspas(const QString& nome)
{
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

// The three triggers of a kind: a row deleted gives up its number, a row stored takes its own, and a row whose number
// or scope changed does both.
QStringList gatilhos(qsizetype tipo, const Numerado& n)
{
    const auto chamada = [&](const char* funcao, const QString& linha) {
        QStringList argumentos{QString::number(tipo), n.leitura.arg(linha + aspas(n.coluna))};
        for (const QString& c : n.escopo)
            argumentos << linha + aspas(c);
        return QStringLiteral(" SELECT %1(%2);").arg(QLatin1String(funcao), argumentos.join(QStringLiteral(", ")));
    };
    const QString perdido = chamada(kFuncaoNumeroPerdido, QStringLiteral("OLD."));
    const QString dado = chamada(kFuncaoNumeroDado, QStringLiteral("NEW."));
    QStringList colunas{aspas(n.coluna)};
    QStringList mudou{QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(aspas(n.coluna))};
    for (const QString& c : n.escopo) {
        colunas << aspas(c);
        mudou << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(aspas(c));
    }
    const QString prefixo = QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zev_numero_%1_").arg(tipo);
    return {prefixo + QStringLiteral("apagado AFTER DELETE ON %1 BEGIN").arg(aspas(n.tabela)) + perdido +
                QStringLiteral(" END"),
            prefixo + QStringLiteral("dado AFTER INSERT ON %1 BEGIN").arg(aspas(n.tabela)) + dado +
                QStringLiteral(" END"),
            prefixo +
                QStringLiteral("mudado AFTER UPDATE OF %1 ON %2 WHEN %3 BEGIN")
                    .arg(colunas.join(QStringLiteral(", ")), aspas(n.tabela), mudou.join(QStringLiteral(" OR "))) +
                perdido + dado + QStringLiteral(" END")};
}

// The key of the kind and scope of a trigger's call: kind, number, scope values...
QString chaveDe(int quantos, sqlite3_value** argumentos)
{
    QStringList valores;
    for (int i = 2; i < quantos; ++i)
        valores << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argumentos[i])),
                                     sqlite3_value_bytes(argumentos[i]));
    return chave(sqlite3_value_int64(argumentos[0]), valores);
}

} // namespace

const QList<Numerado>& Numerados()
{
    static const QList<Numerado> numerados{
        // The units of a report: mines and mineral-water complexes share one numbering, plants number the whole table.
        {QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"), doRelatorio()},
        {QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), QStringLiteral("IdAguaMineral"), doRelatorio()},
        {QStringLiteral("tb_Usina"), QStringLiteral("IdUsina"), {}},
        {QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"), QStringLiteral("IdFonteCaptacao"), {}},
        // Cost groups, within their unit.
        {QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"), QStringLiteral("IdGrupoMinerio"), doRelatorio({"IdMina"})},
        {QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"), QStringLiteral("IdGrupoProdutoBeneficiado"),
         doRelatorio({"ProprietarioCPF_CNPJ", "IdUsina"})},
        // Royalty groups, within the mine's title and municipality, or within the plant.
        {QStringLiteral("tb_CFEM_Grupo_Minerio"), QStringLiteral("IdGrupoMinerio"),
         doRelatorio({"IdMina", "VELM", "AnoVELM", "IdMunicipio"})},
        {QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"), QStringLiteral("IdGrupoProdutoBeneficiado"),
         doRelatorio({"ProprietarioCPF_CNPJ", "IdUsina"})},
        // Groupings of inputs and machinery, and the energy and water matrices, within their type.
        {QStringLiteral("tb_Agrupamento"), QStringLiteral("IdAgrupamento"), doRelatorio({"TipoAgrupamento"})},
        {QStringLiteral("tb_Matriz_Energetica_Hidrica"), QStringLiteral("IdMatriz"), doRelatorio({"Matriz"})},
        // External buyers, numbered within their unit (and ore) in the country rows.
        {QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"), QStringLiteral("CPF_CNPJ"),
         doRelatorio({"IdMina", "IdMinerio"}), QStringLiteral("CAST(%1 AS INTEGER)")},
        {QStringLiteral("tb_Usina_Mercado_Consumidor_Pais"), QStringLiteral("CPF_CNPJ"), doRelatorio({"IdUsina"}),
         QStringLiteral("CAST(%1 AS INTEGER)")},
        {QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Pais"), QStringLiteral("CPF_CNPJ"),
         doRelatorio({"IdAguaMineral"}), QStringLiteral("CAST(%1 AS INTEGER)")},
        // Lines of the whole table: investment projects, distribution rows, lessee and assignee holders.
        {QStringLiteral("tb_Mina_Minerador_Projeto"), QStringLiteral("IdProjeto"), {}},
        {QStringLiteral("tb_Usina_Minerador_Projeto"), QStringLiteral("IdProjeto"), {}},
        {QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"), QStringLiteral("IdNumRegistro"), {}},
        {QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), QStringLiteral("IdNumRegistro"), {}},
        {QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"), QStringLiteral("IdNumRegistro"), {}},
        {QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"), QStringLiteral("IdTitular"), {}},
        // Catalogue items the user adds, shared by every report: business groups, uses and raw products.
        {QStringLiteral("tb_Grupo_Empresarial"), QStringLiteral("IdGrupoEmpresarial"), {}},
        {QStringLiteral("tb_Uso_Destinacao"), QStringLiteral("IdUsoDestinacao"), {}},
        {QStringLiteral("tb_Produto_Bruto_Comercializado"), QStringLiteral("IdProdutoBruto"), {}},
    };
    return numerados;
}

qint64 MaiorNumero(Execucao& ex, const QString& tabela, const QString& coluna, const QStringList& colunas,
                   const QVariantList& valores)
{
    const QList<Numerado>& numerados = Numerados();
    const auto tipo = std::find_if(numerados.cbegin(), numerados.cend(),
                                   [&](const Numerado& n) { return n.tabela == tabela && n.coluna == coluna; });
    QStringList escopo = colunas;
    escopo.sort();
    QStringList proprio = tipo == numerados.cend() ? QStringList() : tipo->escopo;
    proprio.sort();
    if (tipo == numerados.cend() || escopo != proprio || colunas.size() != valores.size()) {
        ex.recusa(QStringLiteral("Numeração não prevista para %1.%2.").arg(tabela, coluna));
        return 0;
    }
    QStringList condicoes;
    for (const QString& c : colunas)
        condicoes << aspas(c) + QStringLiteral(" = ?");
    const QVariant maior = ex.valor(
        QStringLiteral("SELECT max(%1) FROM %2").arg(tipo->leitura.arg(aspas(coluna)), aspas(tabela)) +
            (condicoes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "))),
        valores);
    if (!ex.ok())
        return 0;
    QStringList textos;
    for (const QString& c : tipo->escopo)
        textos << valores.at(colunas.indexOf(c)).toString();
    const qint64 perdido = perdidos().maiores.value(chave(tipo - numerados.cbegin(), textos), 0);
    return std::max(maior.isNull() ? 0 : maior.toLongLong(), perdido);
}

qint64 ProximoNumero(Execucao& ex, const QString& tabela, const QString& coluna, const QStringList& colunas,
                     const QVariantList& valores)
{
    return MaiorNumero(ex, tabela, coluna, colunas, valores) + 1;
}

void NumeroPerdido(sqlite3_context* contexto, int quantos, sqlite3_value** argumentos)
{
    sqlite3_result_null(contexto);
    if (quantos < 2 || sqlite3_value_type(argumentos[1]) == SQLITE_NULL)
        return;
    perdidos().pendentes[chaveDe(quantos, argumentos)].insert(sqlite3_value_int64(argumentos[1]));
}

void NumeroDado(sqlite3_context* contexto, int quantos, sqlite3_value** argumentos)
{
    sqlite3_result_null(contexto);
    // Most rows are stored with nothing lost before them in their transaction.
    QHash<QString, QSet<qint64>>& pendentes = perdidos().pendentes;
    if (pendentes.isEmpty() || quantos < 2 || sqlite3_value_type(argumentos[1]) == SQLITE_NULL)
        return;
    const auto numeros = pendentes.find(chaveDe(quantos, argumentos));
    if (numeros != pendentes.end())
        numeros->remove(sqlite3_value_int64(argumentos[1]));
}

int AoConfirmar(void*)
{
    Perdidos& p = perdidos();
    for (auto it = p.pendentes.cbegin(); it != p.pendentes.cend(); ++it)
        if (!it->isEmpty()) {
            qint64& maior = p.maiores[it.key()];
            maior = std::max(maior, *std::max_element(it->cbegin(), it->cend()));
        }
    p.pendentes.clear();
    return 0;
}

void AoDesfazer(void*)
{
    perdidos().pendentes.clear();
}

void ComecaNumeracao(const QString& caminho)
{
    const QString arquivo = QFileInfo(caminho).absoluteFilePath();
    if (perdidos().banco != arquivo)
        perdidos() = {arquivo, {}, {}};
    perdidos().pendentes.clear();
}

QStringList GatilhosNumeracao(const Numerado& numerado)
{
    const QList<Numerado>& numerados = Numerados();
    const auto tipo = std::find_if(numerados.cbegin(), numerados.cend(), [&](const Numerado& n) {
        return n.tabela == numerado.tabela && n.coluna == numerado.coluna;
    });
    return tipo == numerados.cend() ? QStringList() : gatilhos(tipo - numerados.cbegin(), *tipo);
}

} // namespace zev::numeracao
