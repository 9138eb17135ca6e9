#include "core/Numeracao.h"

#include "core/BancoDados.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>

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
    // The reports (declarant and year) the transaction under way deleted.
    QSet<QString> relatoriosApagados;
};

Perdidos& perdidos()
{
    static Perdidos p;
    return p;
}

constexpr QChar kSeparador = QChar(0x1f);

// The engine functions the triggers call as a row gives up its number, as a row takes one, and as a report goes.
constexpr const char* kFuncaoNumeroPerdido = "zev_numero_perdido";
constexpr const char* kFuncaoNumeroDado = "zev_numero_dado";
constexpr const char* kFuncaoRelatorioApagado = "zev_relatorio_apagado";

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

void numeroPerdido(sqlite3_context* contexto, int quantos, sqlite3_value** argumentos)
{
    sqlite3_result_null(contexto);
    if (quantos < 2 || sqlite3_value_type(argumentos[1]) == SQLITE_NULL)
        return;
    perdidos().pendentes[chaveDe(quantos, argumentos)].insert(sqlite3_value_int64(argumentos[1]));
}

void numeroDado(sqlite3_context* contexto, int quantos, sqlite3_value** argumentos)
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

void relatorioApagado(sqlite3_context* contexto, int quantos, sqlite3_value** argumentos)
{
    sqlite3_result_null(contexto);
    QStringList chave;
    for (int i = 0; i < quantos; ++i)
        chave << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argumentos[i])),
                                   sqlite3_value_bytes(argumentos[i]));
    perdidos().relatoriosApagados.insert(chave.join(kSeparador));
}

int aoConfirmar(void*)
{
    Perdidos& p = perdidos();
    for (auto it = p.pendentes.cbegin(); it != p.pendentes.cend(); ++it)
        if (!it->isEmpty()) {
            qint64& maior = p.maiores[it.key()];
            maior = std::max(maior, *std::max_element(it->cbegin(), it->cend()));
        }
    p.pendentes.clear();
    // A deleted report's numbers go with it, those it lost in this very transaction too.
    if (!p.relatoriosApagados.isEmpty()) {
        const QList<Numerado>& numerados = Numerados();
        for (auto it = p.maiores.begin(); it != p.maiores.end();) {
            const qsizetype tipo = it.key().section(kSeparador, 0, 0).toLongLong();
            const bool porRelatorio = numerados.at(tipo).escopo.mid(0, 2) == doRelatorio();
            if (porRelatorio && p.relatoriosApagados.contains(it.key().section(kSeparador, 1, 2)))
                it = p.maiores.erase(it);
            else
                ++it;
        }
        p.relatoriosApagados.clear();
    }
    return 0;
}

void aoDesfazer(void*)
{
    perdidos().pendentes.clear();
    perdidos().relatoriosApagados.clear();
}

sqlite3* motorDe(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The numbered tables, which a connection whose triggers are not made yet may not write to (nor may a cascade).
int recusaNumerados(void*, int acao, const char* tabela, const char*, const char* banco, const char*)
{
    if ((acao != SQLITE_INSERT && acao != SQLITE_UPDATE && acao != SQLITE_DELETE) || tabela == nullptr ||
        (banco != nullptr && qstrcmp(banco, "main") != 0))
        return SQLITE_OK;
    const QLatin1String nome(tabela);
    for (const Numerado& n : Numerados())
        if (n.tabela.compare(nome, Qt::CaseInsensitive) == 0)
            return SQLITE_DENY;
    return SQLITE_OK;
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
    // The greatest stored: the numbering itself.
    // confere-numeracao: isenta
    QString sql = QStringLiteral("SELECT max(%1) FROM %2").arg(tipo->leitura.arg(aspas(coluna)), aspas(tabela));
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    const QVariant maior = ex.valor(sql, valores);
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

bool IniciaNumeracao(const QSqlDatabase& db, bool comGatilhos, QSqlError* erro)
{
    const QString arquivo = QFileInfo(db.databaseName()).absoluteFilePath();
    if (perdidos().banco != arquivo)
        perdidos() = {arquivo, {}, {}, {}};
    perdidos().pendentes.clear();
    perdidos().relatoriosApagados.clear();
    if (comGatilhos)
        return MontaGatilhosNumeracao(db, erro);
    if (sqlite3* motor = motorDe(db))
        sqlite3_set_authorizer(motor, recusaNumerados, nullptr);
    return true;
}

bool MontaGatilhosNumeracao(const QSqlDatabase& db, QSqlError* erro)
{
    sqlite3* motor = motorDe(db);
    if (motor == nullptr) {
        if (erro)
            *erro = QSqlError(QString(), QStringLiteral("Conexão sem banco de dados."), QSqlError::ConnectionError);
        return false;
    }
    sqlite3_create_function_v2(motor, kFuncaoNumeroPerdido, -1, SQLITE_UTF8, nullptr, numeroPerdido, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(motor, kFuncaoNumeroDado, -1, SQLITE_UTF8, nullptr, numeroDado, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(motor, kFuncaoRelatorioApagado, 2, SQLITE_UTF8, nullptr, relatorioApagado, nullptr,
                               nullptr, nullptr);
    sqlite3_commit_hook(motor, aoConfirmar, nullptr);
    sqlite3_rollback_hook(motor, aoDesfazer, nullptr);
    Execucao ex(db);
    const auto nomes = ex.seleciona(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table'"));
    if (!nomes)
        return ex.entregaErro(erro);
    QSet<QString> tabelas;
    for (const QVariantList& nome : *nomes)
        tabelas.insert(nome.first().toString());
    QStringList comandos;
    const QList<Numerado>& numerados = Numerados();
    for (qsizetype tipo = 0; tipo < numerados.size(); ++tipo)
        if (tabelas.contains(numerados.at(tipo).tabela))
            comandos << gatilhos(tipo, numerados.at(tipo));
    // The report: its declarant row deleted, or given another key.
    if (tabelas.contains(QStringLiteral("tb_Minerador"))) {
        const QString chamada = QStringLiteral(" SELECT %1(OLD.MineradorCPF_CNPJ, OLD.AnoBaseZev); END")
                                    .arg(QLatin1String(kFuncaoRelatorioApagado));
        comandos << QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zev_relatorio_apagado AFTER DELETE ON "
                                   "main.tb_Minerador BEGIN") +
                        chamada
                 << QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zev_relatorio_mudado AFTER UPDATE OF "
                                   "MineradorCPF_CNPJ, AnoBaseZev ON main.tb_Minerador WHEN OLD.MineradorCPF_CNPJ IS "
                                   "NOT NEW.MineradorCPF_CNPJ OR OLD.AnoBaseZev IS NOT NEW.AnoBaseZev BEGIN") +
                        chamada;
    }
    for (const QString& sql : std::as_const(comandos))
        ex.executa(sql);
    if (!ex.entregaErro(erro))
        return false;
    // The numbered tables written to from now on are followed.
    sqlite3_set_authorizer(motor, nullptr, nullptr);
    return true;
}

} // namespace zev::numeracao
