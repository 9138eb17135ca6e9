#include "reportfiles/RecuperacaoCopia.h"

#include "core/BancoDados.h"
#include "core/CabecalhoBanco.h"
#include "core/ErroBanco.h"
#include "maintenance/ExclusaoRelatorio.h"
#include "maintenance/ListasTabelas.h"
#include "platform/Arquivos.h"
#include "platform/Gabinete.h"
#include "platform/Processos.h"
#include "platform/Volumes.h"
#include "reportfiles/CopiaRelatorio.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

const char* const kMatrizRestauracao[] = {
    "tb_Grupo_Empresarial",
    "tb_Grupamento_Mineiro",
    "tb_Minerio",
    "tb_Produto_Bruto_Comercializado",
    "tb_Produto_Beneficiado",
    "tb_Uso_Destinacao",
    "tb_Substancia_Minerio",
    "tb_Substancia_Produto_Beneficiado",
    "tb_Minerio_Produto_Bruto",
    "tb_Minerio_Produto_Beneficiado",
    "tb_Produto_Bruto_Uso",
    "tb_Produto_Beneficiado_Uso",
    "tb_Responsavel_ZEV",
    "tb_Minerador",
    "tb_Endereco_Complementar",
    "tb_Diretoria_Empresa",
    "tb_Composicao_Societaria",
    "tb_Representante_VELM",
    "tb_Responsavel_Tecnico_Lavra",
    "tb_VELM_Minerador",
    "tb_Substancia_VELM_Minerador",
    "tb_Municipio_VELM_Minerador",
    "tb_VELM_Minerador_Caracterizacao_Operacional",
    "tb_VELM_Minerador_Cessao_Arrendamento",
    "tb_Agua_Mineral_Mina_Minerador",
    "tb_Agua_Mineral_VELM_Fonte_Captacao",
    "tb_Agua_Mineral_Fonte_Coordenada_Geografica",
    "tb_Agua_Mineral_Fonte_Uso",
    "tb_Fonte_Classificacao_Quimica",
    "tb_Fonte_Classificacao_Gases",
    "tb_Agua_Mineral_Movimentacao_Producao",
    "tb_Agua_Mineral_Gaseificacao",
    "tb_Agua_Mineral_Projecao_Producao",
    "tb_Agua_Mineral_CFEM",
    "tb_Agua_Mineral_CFEM_Apurada",
    "tb_Agua_Mineral_CFEM_Deducao",
    "tb_Agua_Mineral_CFEM_ICMS_Recolhido",
    "tb_Agua_Mineral_CFEM_Recolhida",
    "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia",
    "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor",
    "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio",
    "tb_Agua_Mineral_Mercado_Consumidor",
    "tb_Agua_Mineral_Mercado_Consumidor_Municipio",
    "tb_Agua_Mineral_Mercado_Consumidor_Pais",
    "tb_Agua_Mineral_Mina_Custo",
    "tb_Agua_Mineral_Maquina_Equipamento",
    "tb_Mina_Minerador",
    "tb_Mina_Minerador_Metodo_Lavra",
    "tb_Mina_Minerador_Fase_Exaustao",
    "tb_Operador_Mina",
    "tb_Mina_Operada_Terceiros",
    "tb_Mina_Minerador_Minerio",
    "tb_Recurso_Mineral_Minerio",
    "tb_Recurso_Mineral_Substancia",
    "tb_Mina_Minerador_Metodo_Geofisico",
    "tb_Mina_Minerador_Tipo_Amostragem",
    "tb_Mina_Minerador_Tipo_Sondagem",
    "tb_Mov_Producao_Bruta_Minerio",
    "tb_Mov_Producao_Bruta_Substancia",
    "tb_Mov_Producao_Bruta_Producao",
    "tb_Mov_Producao_Bruta_Venda",
    "tb_Mov_Producao_Bruta_Consumo",
    "tb_Mov_Producao_Bruta_Tratamento",
    "tb_Mov_Producao_Bruta_Transf_Tratamento",
    "tb_Mov_Producao_Bruta_Transf_Transformacao",
    "tb_Mov_Producao_Bruta_Projecao",
    "tb_Mov_Producao_Bruta_Subproduto",
    "tb_CFEM_Grupo_Minerio",
    "tb_CFEM_Grupo_Minerio_Detalhe",
    "tb_CFEM_Producao_Bruta_Apurada",
    "tb_CFEM_Producao_Bruta_Deducao",
    "tb_CFEM_Producao_Bruta_ICMS_Recolhido",
    "tb_CFEM_Producao_Bruta_Recolhida",
    "tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia",
    "tb_Mina_Distribuicao_Mercado_Consumidor",
    "tb_Mina_Distribuicao_Mercado_Consumidor_Municipio",
    "tb_Mina_Consumo_Setorial",
    "tb_Mina_Mercado_Consumidor",
    "tb_Mina_Mercado_Consumidor_Municipio",
    "tb_Mina_Mercado_Consumidor_Pais",
    "tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso",
    "tb_Mina_Minerador_Grupo_Minerio",
    "tb_Mina_Minerador_Grupo_Minerio_Detalhe",
    "tb_Mina_Minerador_Grupo_Minerio_Custo",
    "tb_Mina_Acidente_Ambiental",
    "tb_Mina_Impacto_Ambiental",
    "tb_Mina_Medida_Controle_Monitoramento",
    "tb_Coordenada_Geografica_Mina",
    "tb_Mina_Posicionamento_Geopolitico",
    "tb_Mina_VELM_Minerador",
    "tb_Mina_Minerador_Responsavel_Tecnico_Lavra",
    "tb_Mina_Minerador_Mao_Obra",
    "tb_Mina_Minerador_Doenca_Profissional",
    "tb_Mina_Minerador_Acidente_Trabalho",
    "tb_Mina_Minerador_Dano",
    "tb_Mina_Minerador_Insumo",
    "tb_Mina_Minerador_Investimento",
    "tb_Mina_Minerador_Projeto",
    "tb_Proprietario_Usina",
    "tb_Usina",
    "tb_Coordenada_Geografica_Usina",
    "tb_Usina_Metodo_Beneficiamento",
    "tb_Minerio_Transferencia_Usina",
    "tb_Balanco_Massa",
    "tb_Fornecedor_Minerio",
    "tb_Fornecedor_Minerio_Municipio",
    "tb_Mov_Producao_Beneficiada_Minerio",
    "tb_Mov_Producao_Beneficiada_Substancia",
    "tb_Mov_Producao_Beneficiada_Producao",
    "tb_Mov_Producao_Beneficiada_Venda",
    "tb_Mov_Producao_Beneficiada_Consumo",
    "tb_Mov_Producao_Beneficiada_Tratamento",
    "tb_Mov_Producao_Beneficiada_Transferencia",
    "tb_Transferencia_entre_Usinas",
    "tb_Mov_Producao_Beneficiada_Projecao",
    "tb_Mov_Producao_Beneficiada_Subproduto",
    "tb_CFEM_Grupo_Produto_Beneficiado",
    "tb_CFEM_Grupo_Produto_Beneficiado_Detalhe",
    "tb_CFEM_Producao_Beneficiada_Quota_Municipio",
    "tb_CFEM_Producao_Beneficiada_Apurada",
    "tb_CFEM_Producao_Beneficiada_Deducao",
    "tb_CFEM_Producao_Beneficiada_ICMS_Recolhido",
    "tb_CFEM_Producao_Beneficiada_Recolhida",
    "tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia",
    "tb_Usina_Distribuicao_Mercado_Consumidor",
    "tb_Usina_Distribuicao_Mercado_Consumidor_Municipio",
    "tb_Usina_Consumo_Setorial",
    "tb_Usina_Mercado_Consumidor",
    "tb_Usina_Mercado_Consumidor_Municipio",
    "tb_Usina_Mercado_Consumidor_Pais",
    "tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso",
    "tb_Usina_Grupo_Produto_Beneficiado",
    "tb_Usina_Grupo_Produto_Beneficiado_Detalhe",
    "tb_Usina_Grupo_Produto_Beneficiado_Custo",
    "tb_Usina_Mao_Obra",
    "tb_Usina_Doenca_Profissional",
    "tb_Usina_Acidente_Trabalho",
    "tb_Usina_Dano",
    "tb_Usina_Investimento",
    "tb_Usina_Minerador_Projeto",
    "tb_Usina_Acidente_Ambiental",
    "tb_Usina_Impacto_Ambiental",
    "tb_Usina_Medida_Controle_Monitoramento",
    "tb_Agrupamento",
    "tb_Agrupamento_Detalhe",
    "tb_Agrupamento_Maquinas_Equipamentos",
    "tb_Agrupamento_Insumos",
    "tb_Matriz_Energetica_Hidrica",
    "tb_Matriz_Energetica_Hidrica_Detalhe",
    "tb_Matriz_Energetica_Hidrica_Balanco",
    "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria",
    "tb_Sugestao_Critica",
    "tb_Informacao_Adicional",
    "tb_Avisos",
    "tb_Recurso_Mineral_Substancia_KVT",
    "tb_Mov_Producao_Bruta_Substancia_KVT",
    "tb_Mov_Producao_Beneficiada_Substancia_KVT",
};

// Positions of the catalogues the user extends, and of the shared people.
constexpr int kUltimoCatalogo = 12;
constexpr int kResponsavelZev = 13;
constexpr int kResponsavelTecnico = 19;
constexpr int kOperadorMina = 50;
constexpr int kPessoas[] = {kResponsavelZev, kResponsavelTecnico, kOperadorMina};

const QString kCorrompido = QStringLiteral("Arquivo de dados (cópia de segurança) corrompido.");

// An item of a catalogue the user extends as the user knows it: its kind and its name, an expression over the row (%1);
// an ore or a product is named with its unit, as two of one name in other units are two items. A pair that describes
// items is its key alone: the same pair on both sides is no clash.
struct TipoItem {
    QString tipo;
    QString nome;
    bool membro = false; // a member of a mining group: one and the same on both sides, whose state differs
};

QString comUnidade(const QString& nome)
{
    return QStringLiteral("ifnull(%1.") + nome +
           QStringLiteral(", '') || CASE WHEN ifnull(%1.Unidade, '') = '' THEN '' ELSE ' (' || %1.Unidade || ')' END");
}

std::optional<TipoItem> tipoItem(const QString& tabela)
{
    static const QHash<QString, TipoItem> tipos = {
        {QStringLiteral("tb_Grupo_Empresarial"),
         {QStringLiteral("Grupo Empresarial"), QStringLiteral("%1.DescGrupoEmpresarial")}},
        {QStringLiteral("tb_Grupamento_Mineiro"),
         {QStringLiteral("Processo VELM"),
          QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, -3) || '/' || %1.AnoVELM || ' do GM ' || "
                         "substr(%1.VELMGrupador, 1, 3) || '.' || substr(%1.VELMGrupador, -3) || '/' || "
                         "%1.AnoVELMGrupador"),
          true}},
        {QStringLiteral("tb_Minerio"), {QStringLiteral("Minério"), comUnidade(QStringLiteral("DescMinerio"))}},
        {QStringLiteral("tb_Produto_Bruto_Comercializado"),
         {QStringLiteral("Produto Bruto"), comUnidade(QStringLiteral("DescProdutoBruto"))}},
        {QStringLiteral("tb_Produto_Beneficiado"),
         {QStringLiteral("Produto Beneficiado"), comUnidade(QStringLiteral("DescProdutoBeneficiado"))}},
        {QStringLiteral("tb_Uso_Destinacao"),
         {QStringLiteral("Uso/Destinação"), QStringLiteral("%1.DescUsoDestinacao")}},
    };
    const auto tipo = tipos.constFind(tabela);
    return tipo == tipos.cend() ? std::nullopt : std::make_optional(*tipo);
}

// What stops a restore whose user item clashes with one of this database's user: the kind and both items by name
// (the row read: the code, the copy's item, this database's).
QString textoConflito(const TipoItem& tipo, const QVariantList& conflito, const QString& arquivo)
{
    if (tipo.membro)
        return QStringLiteral("O %1 %2 incluído na cópia de segurança %3 difere do incluído no banco de dados atual.")
            .arg(tipo.tipo, conflito.value(1).toString(), arquivo);
    return QStringLiteral("O %1 %2 incluído na cópia de segurança %3 tem o código de outro %1 incluído no banco de "
                          "dados atual, %4 (código %5).")
        .arg(tipo.tipo, conflito.value(1).toString(), arquivo, conflito.value(2).toString(),
             conflito.value(0).toString());
}

// The copies' tables are gathered, one copy at a time, into one staging database, the only one the
// restore's transaction attaches (a connection attaches at most ten, and detaches none inside a
// transaction): any number of copies restore in one transaction.
const QString kLote = QStringLiteral("lote");

QString aspas(const QString& nome)
{
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool pessoa(int posicao)
{
    return std::ranges::find(kPessoas, posicao) != std::end(kPessoas);
}

// One copy on its way in: what its name says, its unpacked database and the name it is attached under; by the table of
// a unit, the keys of its units whose machines and inputs stay although the copy names them otherwise (a change of
// capitals or blanks, or the user's word) and of those renamed.
struct CopiaAnexada {
    CopiaListada copia;
    QString banco;
    QString anexo;
    QHash<QString, QJsonArray> mantidas;
    QHash<QString, QJsonArray> renomeadas;
};

// The copy's table, as the staging database holds it.
QString naCopia(const CopiaAnexada& copia, const QString& tabela)
{
    return kLote + u'.' + aspas(copia.anexo + u'_' + tabela);
}

// The columns of every listed table of one database of the connection, one query: lower-case table
// name, its columns in order.
std::optional<QHash<QString, QStringList>> colunasDe(Execucao& ex, const QString& esquema)
{
    QStringList nomes;
    for (const QString& t : MatrizRestauracao())
        nomes << t.toLower();
    const QString lista =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(nomes)).toJson(QJsonDocument::Compact));
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT lower(m.name), p.name FROM %1.sqlite_master m, "
                                    "pragma_table_info(m.name, '%1') p WHERE m.type = 'table' AND "
                                    "lower(m.name) IN (SELECT value FROM json_each(?)) ORDER BY 1, p.cid")
                         .arg(esquema),
                     {lista});
    if (!linhas)
        return std::nullopt;
    QHash<QString, QStringList> colunas;
    for (const QVariantList& l : *linhas)
        colunas[l.value(0).toString()] << l.value(1).toString();
    return colunas;
}

// The unit a table no backup carries hangs on: its table, the columns that number it within the report (a plant's owner
// first, its number last), the column of its name and its kind as the user is told.
struct UnidadeForaDaCopia {
    QString tabela;
    QStringList chave;
    QString nome;
    QString tipo;
};

std::optional<UnidadeForaDaCopia> unidadeForaDaCopia(const QString& tabela)
{
    const UnidadeForaDaCopia mina{QStringLiteral("tb_Mina_Minerador"),
                                  {QStringLiteral("IdMina")},
                                  QStringLiteral("DescMina"),
                                  QStringLiteral("Mina")};
    const UnidadeForaDaCopia usina{QStringLiteral("tb_Usina"),
                                   {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                   QStringLiteral("DescUsina"),
                                   QStringLiteral("Usina")};
    static const QHash<QString, UnidadeForaDaCopia> unidades = {
        {QStringLiteral("tb_Mina_Minerador_Maquina_Equipamento"), mina},
        {QStringLiteral("tb_Usina_Insumo"), usina},
        {QStringLiteral("tb_Usina_Minerador_Maquina_Equipamento"), usina},
    };
    const auto unidade = unidades.constFind(tabela);
    return unidade == unidades.cend() ? std::nullopt : std::make_optional(*unidade);
}

// The same, refusing the restore for a table with no unit: its rows would go unseen.
std::optional<UnidadeForaDaCopia> unidadeOuRecusa(Execucao& ex, const QString& tabela)
{
    std::optional<UnidadeForaDaCopia> unidade = unidadeForaDaCopia(tabela);
    if (!unidade)
        ex.recusa(QStringLiteral("A tabela %1 não tem unidade prevista na recuperação.").arg(tabela));
    return unidade;
}

// One unit's name as another of its names: the same but for capitals and blanks.
QString nomeComparado(const QString& nome)
{
    QString comparado;
    for (const QChar c : nome)
        if (!c.isSpace())
            comparado += c;
    return comparado.toCaseFolded();
}

// The units of the working database's report that the copy holds under their number by another name and that hold
// rows of the tables no backup carries: those named only otherwise in capitals or blanks kept in the copy's
// `mantidas`, the others in its `renomeadas` and listed for the user.
bool achaRenomeadas(Execucao& ex, CopiaAnexada& copia, QList<UnidadeRenomeada>& lista)
{
    QHash<QString, QStringList> contagens; // a unit's table: the counts of its rows in each table no copy carries
    QList<UnidadeForaDaCopia> unidades;
    for (const QString& tabela : TabelasSomenteCascatas()) {
        const std::optional<UnidadeForaDaCopia> unidade = unidadeOuRecusa(ex, tabela);
        if (!unidade)
            return false;
        if (!contagens.contains(unidade->tabela))
            unidades << *unidade;
        QStringList mesma{QStringLiteral("f.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ"),
                          QStringLiteral("f.AnoBaseZev = u.AnoBaseZev")};
        for (const QString& coluna : unidade->chave)
            mesma << QStringLiteral("f.%1 = u.%1").arg(aspas(coluna));
        contagens[unidade->tabela] << QStringLiteral("(SELECT count(*) FROM main.%1 f WHERE %2)")
                                          .arg(aspas(tabela), mesma.join(QStringLiteral(" AND ")));
    }
    for (const UnidadeForaDaCopia& unidade : std::as_const(unidades)) {
        const qsizetype n = unidade.chave.size();
        QStringList chave, ordem,
            mesma{QStringLiteral("c.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ"),
                  QStringLiteral("c.AnoBaseZev = u.AnoBaseZev")};
        for (const QString& coluna : unidade.chave) {
            chave << QStringLiteral("u.") + aspas(coluna);
            ordem << QString::number(chave.size());
            mesma << QStringLiteral("c.%1 = u.%1").arg(aspas(coluna));
        }
        const auto linhas = ex.seleciona(
            QStringLiteral("SELECT * FROM (SELECT %1, ifnull(u.%2, ''), ifnull(c.%2, ''), %3 AS linhas FROM main.%4 u "
                           "JOIN %5 c ON %6 WHERE u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? AND c.%2 IS NOT u.%2) "
                           "WHERE linhas > 0 ORDER BY %7")
                .arg(chave.join(QStringLiteral(", ")), aspas(unidade.nome),
                     contagens.value(unidade.tabela).join(QStringLiteral(" + ")), aspas(unidade.tabela),
                     naCopia(copia, unidade.tabela), mesma.join(QStringLiteral(" AND ")),
                     ordem.join(QStringLiteral(", "))),
            {copia.copia.declarante, copia.copia.anoBase});
        if (!linhas)
            return false;
        for (const QVariantList& l : *linhas) {
            QJsonArray valores;
            for (qsizetype i = 0; i < n; ++i)
                valores.append(QJsonValue::fromVariant(l.value(i)));
            const QString aqui = l.value(n).toString();
            const QString daCopia = l.value(n + 1).toString();
            if (nomeComparado(aqui) == nomeComparado(daCopia)) {
                copia.mantidas[unidade.tabela].append(valores);
                continue;
            }
            copia.renomeadas[unidade.tabela].append(valores);
            lista.append({copia.copia.declarante, unidade.tipo, n > 1 ? l.value(0).toString() : QString(),
                          l.value(n - 1).toLongLong(), aqui, daCopia, l.value(n + 2).toLongLong()});
        }
    }
    return true;
}

// The statements of one group of copies, in the caller's transaction.
class Restauracao {
public:
    Restauracao(QHash<QString, QStringList> colunas, std::function<void(int, int, const QString&)> progresso)
        : m_colunas(std::move(colunas)), m_progresso(std::move(progresso))
    {
    }

    bool executa(Execucao& ex, const QList<CopiaAnexada>& copias, int primeira)
    {
        for (qsizetype i = 0; i < copias.size(); ++i)
            if (!restaura(ex, copias[i], primeira + static_cast<int>(i)))
                return false;
        return true;
    }

private:
    // The working table's columns that the copy's table also holds, as a list for the statements.
    QString comuns(int posicao, const QString& prefixo = QString()) const
    {
        const QString tabela = MatrizRestauracao()[posicao - 1].toLower();
        const QStringList alvo = m_colunas.value(QStringLiteral("main.") + tabela);
        const QStringList fonte = m_colunas.value(m_anexo + u'.' + tabela);
        QStringList nomes;
        for (const QString& c : alvo)
            if (fonte.contains(c, Qt::CaseInsensitive))
                nomes << prefixo + aspas(c);
        return nomes.join(QStringLiteral(", "));
    }

    // The copy's table at a position, as the staging database holds it.
    QString fonte(int posicao) const { return kLote + u'.' + aspas(m_anexo + u'_' + MatrizRestauracao()[posicao - 1]); }

    static QString mesmaChave(int posicao, const QString& a, const QString& b)
    {
        QStringList condicoes;
        for (const QString& c : ChavesRestauracao(posicao))
            condicoes << QStringLiteral("%1.%2 IS %3.%2").arg(a, aspas(c), b);
        return condicoes.join(QStringLiteral(" AND "));
    }

    // The catalogue items the copy's user added: a new id joins; the same item already here stays; an id
    // that the working database gives to another item of its own user's stops the restore.
    bool catalogo(Execucao& ex, int p, const QString& arquivo)
    {
        const QString tabela = MatrizRestauracao()[p - 1];
        const QString t = aspas(tabela);
        const QString chave = mesmaChave(p, QStringLiteral("s"), QStringLiteral("m"));
        // Both rows are a user's: how each database marks that is no difference between them.
        QStringList iguais;
        for (const QString& c : comuns(p).split(QStringLiteral(", ")))
            if (c.compare(QStringLiteral("\"Inclusao\""), Qt::CaseInsensitive) != 0)
                iguais << QStringLiteral("s.%1 IS m.%1").arg(c);
        if (const std::optional<TipoItem> tipo = tipoItem(tabela)) {
            const auto conflito = ex.seleciona(
                QStringLiteral("SELECT s.%1, %2, %3 FROM %4 s JOIN main.%5 m ON %6 WHERE s.Inclusao <> 0 AND "
                               "m.Inclusao <> 0 AND NOT (%7) LIMIT 1")
                    .arg(aspas(ChavesRestauracao(p).first()), tipo->nome.arg(QStringLiteral("s")),
                         tipo->nome.arg(QStringLiteral("m")), fonte(p), t, chave,
                         iguais.join(QStringLiteral(" AND "))));
            if (!conflito)
                return false;
            if (!conflito->isEmpty())
                return ex.recusa(textoConflito(*tipo, conflito->first(), arquivo));
        }
        return ex.executa(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4 s WHERE s.Inclusao <> 0 AND "
                                         "NOT EXISTS (SELECT 1 FROM main.%1 m WHERE %5)")
                              .arg(t, comuns(p), comuns(p, QStringLiteral("s.")), fonte(p), chave));
    }

    // The people the copy names that are here too, kept aside as they are here: the report's delete may
    // take them.
    bool guardaPessoas(Execucao& ex, int p)
    {
        return ex.executa(QStringLiteral("DROP TABLE IF EXISTS temp.anterior_%1").arg(p)) &&
               ex.executa(QStringLiteral("CREATE TEMP TABLE anterior_%1 AS SELECT * FROM main.%2 m WHERE EXISTS "
                                         "(SELECT 1 FROM %3 s WHERE %4)")
                              .arg(p)
                              .arg(aspas(MatrizRestauracao()[p - 1]), fonte(p),
                                   mesmaChave(p, QStringLiteral("s"), QStringLiteral("m"))));
    }

    // The people kept aside come back; the copy's join; a person in both takes the copy's row when it was
    // updated later there (technicians and preparers), or always (mine operators: the first copy wins).
    bool pessoas(Execucao& ex, int p)
    {
        const QString t = aspas(MatrizRestauracao()[p - 1]);
        const QString chave = mesmaChave(p, QStringLiteral("s"), QStringLiteral("m"));
        const QString posterior = p == kOperadorMina
                                      ? QStringLiteral("1")
                                      : QStringLiteral("s.UltimaAtualizacao > main.%1.UltimaAtualizacao").arg(t);
        return ex.executa(QStringLiteral("INSERT INTO main.%1 SELECT * FROM temp.anterior_%2 s WHERE NOT EXISTS "
                                         "(SELECT 1 FROM main.%1 m WHERE %3)")
                              .arg(t)
                              .arg(p)
                              .arg(chave)) &&
               ex.executa(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4 s WHERE NOT EXISTS "
                                         "(SELECT 1 FROM main.%1 m WHERE %5)")
                              .arg(t, comuns(p), comuns(p, QStringLiteral("s.")), fonte(p), chave)) &&
               ex.executa(QStringLiteral("UPDATE main.%1 SET (%2) = (SELECT %3 FROM %4 s WHERE %5) WHERE EXISTS "
                                         "(SELECT 1 FROM %4 s WHERE %5 AND %6)")
                              .arg(t, comuns(p), comuns(p, QStringLiteral("s.")), fonte(p),
                                   mesmaChave(p, QStringLiteral("s"), QStringLiteral("main.") + t), posterior)) &&
               ex.executa(QStringLiteral("DROP TABLE temp.anterior_%1").arg(p));
    }

    bool restaura(Execucao& ex, const CopiaAnexada& copia, int numero)
    {
        m_anexo = copia.anexo;
        const QStringList& tabelas = MatrizRestauracao();
        for (int p = 1; p <= kUltimoCatalogo; ++p) {
            m_progresso(numero, p, tabelas[p - 1]);
            if (!catalogo(ex, p, copia.copia.arquivo))
                return false;
        }
        for (int p : kPessoas)
            if (!guardaPessoas(ex, p))
                return false;
        if (!guardaForaDaCopia(ex, copia))
            return false;
        QSqlError erro;
        if (!ExcluiRelatorio({copia.copia.declarante, copia.copia.anoBase}, &erro))
            return ex.falha(erro);
        // The copy's rows go in table by table, its people last: their relations are checked once all are in
        // (the report's delete above ran with them checked at once, as it always does).
        if (!ex.executa(QStringLiteral("PRAGMA defer_foreign_keys = ON")))
            return false;
        for (int p = kUltimoCatalogo + 1; p <= static_cast<int>(tabelas.size()); ++p) {
            if (pessoa(p))
                continue;
            m_progresso(numero, p, tabelas[p - 1]);
            if (!ex.executa(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4 s WHERE "
                                           "s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ?")
                                .arg(aspas(tabelas[p - 1]), comuns(p), comuns(p, QStringLiteral("s.")), fonte(p)),
                            {copia.copia.declarante, copia.copia.anoBase}))
                return false;
        }
        for (int p : kPessoas) {
            m_progresso(numero, p, tabelas[p - 1]);
            if (!pessoas(ex, p))
                return false;
        }
        return voltaForaDaCopia(ex);
    }

    // The report's rows of the tables no backup carries, kept aside before its delete: they stay with the
    // restored report, those of a unit the copy holds as that very unit (the same owner and number, and its name but
    // for capitals and blanks, or another the user let stand). A unit's number names it within one run only: a unit
    // deleted after the backup and a new one numbered as it after a restart are two units, and the new one's rows go
    // with the report the copy replaces unless the user says otherwise.
    bool guardaForaDaCopia(Execucao& ex, const CopiaAnexada& copia) const
    {
        const QStringList tabelas = TabelasSomenteCascatas();
        for (qsizetype i = 0; i < tabelas.size(); ++i) {
            const std::optional<UnidadeForaDaCopia> unidade = unidadeOuRecusa(ex, tabelas[i]);
            if (!unidade)
                return false;
            QStringList aqui{QStringLiteral("u.MineradorCPF_CNPJ = f.MineradorCPF_CNPJ"),
                             QStringLiteral("u.AnoBaseZev = f.AnoBaseZev")};
            QStringList mesma{QStringLiteral("c.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ"),
                              QStringLiteral("c.AnoBaseZev = u.AnoBaseZev")};
            QStringList mantida;
            for (qsizetype k = 0; k < unidade->chave.size(); ++k) {
                const QString coluna = aspas(unidade->chave[k]);
                aqui << QStringLiteral("u.%1 = f.%1").arg(coluna);
                mesma << QStringLiteral("c.%1 = u.%1").arg(coluna);
                mantida << QStringLiteral("json_extract(m.value, '$[%1]') IS u.%2").arg(k).arg(coluna);
            }
            mesma << QStringLiteral("(c.%1 IS u.%1 OR EXISTS (SELECT 1 FROM json_each(?) m WHERE %2))")
                         .arg(aspas(unidade->nome), mantida.join(QStringLiteral(" AND ")));
            const QString mantidas =
                QString::fromUtf8(QJsonDocument(copia.mantidas.value(unidade->tabela)).toJson(QJsonDocument::Compact));
            if (!ex.executa(QStringLiteral("DROP TABLE IF EXISTS temp.fora_%1").arg(i)) ||
                !ex.executa(QStringLiteral("CREATE TEMP TABLE fora_%1 AS SELECT * FROM main.%2 f WHERE "
                                           "f.MineradorCPF_CNPJ = ? AND f.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
                                           "main.%3 u JOIN %4 c ON %5 WHERE %6)")
                                .arg(i)
                                .arg(aspas(tabelas[i]), aspas(unidade->tabela), naCopia(copia, unidade->tabela),
                                     mesma.join(QStringLiteral(" AND ")), aqui.join(QStringLiteral(" AND "))),
                            {copia.copia.declarante, copia.copia.anoBase, mantidas}))
                return false;
        }
        return true;
    }

    // They come back, each on its unit as the copy restored it.
    static bool voltaForaDaCopia(Execucao& ex)
    {
        const QStringList tabelas = TabelasSomenteCascatas();
        for (qsizetype i = 0; i < tabelas.size(); ++i)
            if (!ex.executa(
                    QStringLiteral("INSERT INTO main.%1 SELECT * FROM temp.fora_%2").arg(aspas(tabelas[i])).arg(i)) ||
                !ex.executa(QStringLiteral("DROP TABLE temp.fora_%1").arg(i)))
                return false;
        return true;
    }

    QHash<QString, QStringList> m_colunas; // "schema.table" in lower case: its columns
    std::function<void(int, int, const QString&)> m_progresso;
    QString m_anexo;
};

// The first listed table of the copy that lacks columns of the working database's table (this program's
// schema), told with its missing columns; empty when none lacks any.
QString colunasFaltando(const QHash<QString, QStringList>& colunas, const QHash<QString, QStringList>& daCopia)
{
    for (const QString& t : MatrizRestauracao()) {
        const QStringList& fonte = daCopia.value(t.toLower());
        QStringList faltam;
        for (const QString& c : colunas.value(QStringLiteral("main.") + t.toLower()))
            if (!fonte.contains(c, Qt::CaseInsensitive))
                faltam << c;
        if (faltam.size() == 1)
            return QStringLiteral("Na tabela %1 falta a coluna %2.").arg(t, faltam.first());
        if (!faltam.isEmpty())
            return QStringLiteral("Na tabela %1 faltam as colunas %2.").arg(t, faltam.join(QStringLiteral(", ")));
    }
    return {};
}

bool ehBancoSqlite(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) && arquivo.read(kInicioBancoSqlite.size()) == kInicioBancoSqlite;
}

} // namespace

const QStringList& MatrizRestauracao()
{
    static const QStringList nomes = [] {
        QStringList lista;
        for (const char* nome : kMatrizRestauracao)
            lista << QLatin1String(nome);
        return lista;
    }();
    return nomes;
}

QStringList ChavesRestauracao(int posicao)
{
    static const QHash<int, QStringList> chaves = {
        {1, {QStringLiteral("IdGrupoEmpresarial")}},
        {2, {QStringLiteral("VELM"), QStringLiteral("AnoVELM")}},
        {3, {QStringLiteral("IdMinerio")}},
        {4, {QStringLiteral("IdProdutoBruto")}},
        {5, {QStringLiteral("IdProdutoBeneficiado")}},
        {6, {QStringLiteral("IdUsoDestinacao")}},
        {7, {QStringLiteral("IdMinerio"), QStringLiteral("IdSubstancia")}},
        {8, {QStringLiteral("IdProdutoBeneficiado"), QStringLiteral("IdSubstancia")}},
        {9, {QStringLiteral("IdMinerio"), QStringLiteral("IdProdutoBruto")}},
        {10, {QStringLiteral("IdMinerio"), QStringLiteral("IdProdutoBeneficiado")}},
        {11, {QStringLiteral("IdProdutoBruto"), QStringLiteral("IdUsoDestinacao")}},
        {12, {QStringLiteral("IdProdutoBeneficiado"), QStringLiteral("IdUsoDestinacao")}},
        {kResponsavelZev, {QStringLiteral("ResponsavelZevCPF")}},
        {kResponsavelTecnico, {QStringLiteral("ResponsavelTecnicoLavraCPF")}},
        {kOperadorMina, {QStringLiteral("OperadorMinaCPF_CNPJ")}},
    };
    return chaves.value(posicao);
}

std::optional<CopiaListada> LeNomeCopia(const QString& nome, const QString& anoBase)
{
    static const QRegularExpression forma(QStringLiteral(
        "^([FJ])(\\d{11}|\\d{14})\\((\\d{2}-\\d{2}-\\d{4})_(\\d{2})\\.(\\d{2})\\)(\\d{4})1\\.[bB][aA][kK]$"));
    const QRegularExpressionMatch m = forma.match(nome);
    if (!m.hasMatch() || m.captured(6) != anoBase ||
        (m.captured(1) == QLatin1String("F")) != (m.captured(2).size() == 11))
        return std::nullopt;
    const QString d = m.captured(2);
    CopiaListada copia;
    copia.arquivo = nome;
    copia.tipo = m.captured(1);
    copia.declarante =
        copia.tipo == QLatin1String("F")
            ? QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2))
            : QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    copia.data = m.captured(3);
    copia.hora = m.captured(4) + u':' + m.captured(5);
    copia.anoBase = m.captured(6);
    return copia;
}

bool MaisRecente(const CopiaListada& a, const CopiaListada& b)
{
    const auto momento = [](const CopiaListada& c) {
        return QDateTime::fromString(c.data + u' ' + c.hora, QStringLiteral("dd-MM-yyyy hh:mm"));
    };
    return momento(a) > momento(b);
}

QString PerguntaRenomeadas(const QList<UnidadeRenomeada>& unidades)
{
    QStringList linhas;
    for (const UnidadeRenomeada& u : unidades)
        linhas << QStringLiteral("%1 - %2 nº %3%4: \"%5\" na cópia de segurança, \"%6\" no banco de dados atual - %7 "
                                 "registro%8")
                      .arg(u.declarante, u.tipo, QString::number(u.numero),
                           u.dono.isEmpty() ? QString() : QStringLiteral(" do proprietário ") + u.dono, u.nomeNaCopia,
                           u.nomeAqui, QString::number(u.linhas), u.linhas == 1 ? QString() : QStringLiteral("s"));
    return QStringLiteral("As unidades abaixo estão com outro nome na cópia de segurança, que não contém os insumos e "
                          "as máquinas e equipamentos cadastrados nelas:\r\r") +
           linhas.join(u'\r') +
           QStringLiteral(
               "\r\rDeseja manter esses registros nas unidades recuperadas?\r\rSim - os registros ficam com as "
               "unidades recuperadas.\rNão - os registros são excluídos.\rCancelar - a recuperação não é "
               "feita.");
}

Recuperacao::Recuperacao(QString pastaPrograma) : m_pastaPrograma(std::move(pastaPrograma)) {}

bool Recuperacao::falhou(const QString& mensagem)
{
    m_mensagem = mensagem;
    return false;
}

bool Recuperacao::recupera(const QString& pasta, const QList<CopiaListada>& copias, const RespostaRenomeadas& resposta)
try {
    m_mensagem.clear();
    m_renomeadas.clear();
    // The folder and the copies are read from volumes asked first, within a time limit: one that stopped answering
    // since they were listed (or that a copy's link leads to) would hold the restore for good.
    QStringList caminhos{pasta};
    for (const CopiaListada& c : copias)
        caminhos << QDir(pasta).filePath(c.arquivo);
    const QList<EstadoCaminho> lidos = PerguntaCaminhos(caminhos);
    for (qsizetype i = 0; i < caminhos.size(); ++i)
        if (!lidos[i].respondeu)
            return falhou(TextoVolumeNaoResponde(caminhos[i]));
    const CacheAmpliada cache;
    const auto progride = [this](int copia, int posicao, const QString& etapa) {
        if (aoProgredir)
            aoProgredir(copia, posicao, etapa);
    };
    progride(0, 0, QStringLiteral("Criando arquivo temporário..."));
    // The folder of the copies is only read (it may be a read-only medium): the work files go to the program's
    // own temporary place.
    PastaProvisoria trabalho(m_pastaPrograma, QStringLiteral("Recuperacao"));
    if (!trabalho.cria())
        return falhou(trabalho.erro());
    // Every copy unpacked before anything changes.
    QList<CopiaAnexada> anexadas;
    for (qsizetype i = 0; i < copias.size(); ++i) {
        const CopiaListada& c = copias[i];
        progride(static_cast<int>(i) + 1, 0, QStringLiteral("Descompactando..."));
        const QString arquivo = QDir(pasta).filePath(c.arquivo);
        const QString banco = trabalho.arquivo(QStringLiteral("ArqTemp%1.mdb").arg(i + 1));
        QString erro;
        bool danificada = false;
        bool extraiu = ExtraiGabinete(arquivo, banco, &erro, &danificada, kMembroBancoSqlite);
        if (!extraiu && !danificada && QFileInfo(arquivo).isReadable()) {
            // A helper of ours that still holds a file is ended, and the copy unpacked once more.
            EncerraProcesso(QStringLiteral("expand.exe"), 10);
            extraiu = ExtraiGabinete(arquivo, banco, &erro, &danificada, kMembroBancoSqlite);
        }
        if (!extraiu && !danificada)
            return falhou(QStringLiteral("Não foi possível descompactar a cópia de segurança %1.\n").arg(c.arquivo) +
                          erro);
        if (!extraiu || !ehBancoSqlite(banco))
            return falhou(kCorrompido + u'\n' + c.arquivo);
        anexadas.append({c, banco, QStringLiteral("c%1").arg(i + 1)});
    }
    // Each copy checked, and its tables gathered into the staging database, before anything changes.
    QStringList anexos;
    const auto desanexa = qScopeGuard([&anexos] {
        Execucao ex;
        for (const QString& a : std::as_const(anexos))
            ex.executa(QStringLiteral("DETACH DATABASE ") + a);
    });
    const QString lote = trabalho.arquivo(QStringLiteral("lote.mdb"));
    QHash<QString, QStringList> colunas;
    {
        Execucao ex;
        const auto doTrabalho = colunasDe(ex, QStringLiteral("main"));
        if (!doTrabalho)
            return falhou(TextoErro(ex.erro()));
        for (auto it = doTrabalho->cbegin(); it != doTrabalho->cend(); ++it)
            colunas.insert(QStringLiteral("main.") + it.key(), it.value());
        if (!ex.executa(QStringLiteral("ATTACH DATABASE ? AS ") + kLote, {lote}))
            return falhou(TextoErro(ex.erro()));
        anexos << kLote;
        // A work file: nothing of it needs to survive a crash.
        ex.executa(QStringLiteral("PRAGMA %1.journal_mode = OFF").arg(kLote));
        ex.executa(QStringLiteral("PRAGMA %1.synchronous = OFF").arg(kLote));
    }
    for (const CopiaAnexada& c : std::as_const(anexadas)) {
        const QString corrompida = kCorrompido + u'\n' + c.copia.arquivo;
        const QString copia = QStringLiteral("copia");
        Execucao ex;
        if (!ex.executa(QStringLiteral("ATTACH DATABASE ? AS ") + copia, {c.banco}))
            return falhou(corrompida);
        anexos.prepend(copia);
        // A database of this program: every listed table with every column this program's tables have, and one
        // report, the one its name gives.
        const auto daCopia = colunasDe(ex, copia);
        const auto relatorios = ex.seleciona(
            QStringLiteral("SELECT DISTINCT MineradorCPF_CNPJ, AnoBaseZev FROM %1.tb_Minerador").arg(copia));
        if (!daCopia || !relatorios || daCopia->size() != MatrizRestauracao().size())
            return falhou(corrompida);
        if (const QString falta = colunasFaltando(colunas, *daCopia); !falta.isEmpty())
            return falhou(corrompida + u'\n' + falta);
        if (relatorios->size() != 1 || relatorios->first().value(0).toString() != c.copia.declarante ||
            relatorios->first().value(1).toString() != c.copia.anoBase)
            return falhou(QStringLiteral("A cópia de segurança %1 não contém o ZEV de %2 ano-base %3 que o nome "
                                         "do arquivo indica.")
                              .arg(c.copia.arquivo, c.copia.declarante, c.copia.anoBase));
        for (auto it = daCopia->cbegin(); it != daCopia->cend(); ++it)
            colunas.insert(c.anexo + u'.' + it.key(), it.value());
        QSqlError erro;
        const bool juntou = EmTransacao(&erro, [&](Execucao& lote) {
            for (const QString& t : MatrizRestauracao())
                if (!lote.executa(QStringLiteral("CREATE TABLE %1.%2 AS SELECT * FROM %3.%4")
                                      .arg(kLote, aspas(c.anexo + u'_' + t), copia, aspas(t))))
                    return false;
            return true;
        });
        ex.executa(QStringLiteral("DETACH DATABASE ") + copia);
        anexos.removeOne(copia);
        // The staging database on a full medium is no damage of the copy.
        if (const int codigo = juntou ? 0 : CodigoGravacaoBanco(erro, lote); codigo != 0)
            return falhou(DescreveFalhaGravacao(codigo, lote, erro.databaseText()));
        if (!juntou)
            return falhou(corrompida);
    }
    // The units renamed since a copy was made, whose machines and inputs no copy holds: nothing changes before the user
    // has said what becomes of them.
    {
        Execucao ex;
        QList<UnidadeRenomeada> renomeadas;
        for (CopiaAnexada& c : anexadas)
            if (!achaRenomeadas(ex, c, renomeadas))
                return falhou(EhRecusaDoPrograma(ex.erro()) ? ex.erro().databaseText() : TextoErro(ex.erro()));
        if (!renomeadas.isEmpty() && renomeadas != resposta.unidades) {
            m_renomeadas = renomeadas;
            return false;
        }
        if (resposta.ficam)
            for (CopiaAnexada& c : anexadas)
                for (auto it = c.renomeadas.cbegin(); it != c.renomeadas.cend(); ++it)
                    for (const QJsonValue& chave : it.value())
                        c.mantidas[it.key()].append(chave);
    }
    // The working database as it is now, kept beside it (written whole, then put in place). The file is read
    // under a read lock of the shared connection: no write can reach it meanwhile.
    progride(0, 0, QStringLiteral("Gravando 'backup' de segurança..."));
    {
        Transacao leitura;
        Execucao ex;
        ex.valor(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (!leitura.valida() || !ex.ok())
            return falhou(TextoErro(ex.ok() ? leitura.erro() : ex.erro()));
        QString erro;
        if (!CopiaArquivo(Conexao().databaseName(), QDir(m_pastaPrograma).filePath(QStringLiteral("ZEV2009.old")),
                          &erro))
            return falhou(erro);
        leitura.confirma();
    }
    // Every copy in one transaction.
    Restauracao restauracao(colunas, progride);
    QSqlError erro;
    QString motivo;
    const bool gravou = EmTransacao(&erro, [&](Execucao& ex) {
        const bool ok = restauracao.executa(ex, anexadas, 1);
        if (!ok && EhRecusaDoPrograma(ex.erro()))
            motivo = ex.erro().databaseText();
        return ok;
    });
    if (!gravou)
        return falhou(!motivo.isEmpty() ? motivo : TextoErro(erro));
    progride(0, 0, QStringLiteral("Arquivo(s) recuperado(s) com sucesso."));
    return true;
} catch (const std::bad_alloc&) {
    // Whatever was begun is undone on the way out (the transaction rolled back, the work folder removed).
    QStringList nomes;
    for (const CopiaListada& c : copias)
        nomes << c.arquivo;
    return falhou(QStringLiteral("Não há memória disponível para recuperar a(s) cópia(s) de segurança %1. Nenhum dado "
                                 "foi alterado.")
                      .arg(nomes.join(QStringLiteral(", "))));
}

} // namespace zev
