#include "core/Numeracao.h"

#include "core/BancoDados.h"

#include <QFileInfo>
#include <QHash>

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
// commands committed, and those of the transaction under way, which count once it commits (a command that replaces
// its own rows numbers them again as it did; a command undone lost nothing).
struct Perdidos {
    QString banco;
    QHash<QString, qint64> maiores;
    QHash<QString, qint64> pendentes;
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

// The two triggers of a kind: a row deleted, and a row whose number or scope changed, give up the old number.
QStringList gatilhos(qsizetype tipo, const Numerado& n)
{
    QStringList velhos{n.leitura.arg(QStringLiteral("OLD.") + aspas(n.coluna))};
    QStringList colunas{aspas(n.coluna)};
    QStringList mudou{QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(aspas(n.coluna))};
    for (const QString& c : n.escopo) {
        velhos << QStringLiteral("OLD.") + aspas(c);
        colunas << aspas(c);
        mudou << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(aspas(c));
    }
    const QString corpo = QStringLiteral(" BEGIN SELECT %1(%2, %3); END")
                              .arg(QLatin1String(kFuncaoNumeroPerdido))
                              .arg(tipo)
                              .arg(velhos.join(QStringLiteral(", ")));
    return {QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zev_numero_%1_apagado AFTER DELETE ON %2")
                    .arg(tipo)
                    .arg(aspas(n.tabela)) +
                corpo,
            QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zev_numero_%1_mudado AFTER UPDATE OF %2 ON %3 WHEN %4")
                    .arg(tipo)
                    .arg(colunas.join(QStringLiteral(", ")), aspas(n.tabela), mudou.join(QStringLiteral(" OR "))) +
                corpo};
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
    // kind, number, scope values...
    sqlite3_result_null(contexto);
    if (quantos < 2 || sqlite3_value_type(argumentos[1]) == SQLITE_NULL)
        return;
    QStringList valores;
    for (int i = 2; i < quantos; ++i)
        valores << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argumentos[i])),
                                     sqlite3_value_bytes(argumentos[i]));
    qint64& maior = perdidos().pendentes[chave(sqlite3_value_int64(argumentos[0]), valores)];
    maior = std::max(maior, sqlite3_value_int64(argumentos[1]));
}

int AoConfirmar(void*)
{
    Perdidos& p = perdidos();
    for (auto it = p.pendentes.cbegin(); it != p.pendentes.cend(); ++it) {
        qint64& maior = p.maiores[it.key()];
        maior = std::max(maior, it.value());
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
