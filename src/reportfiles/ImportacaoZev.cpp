#include "reportfiles/ImportacaoZev.h"

#include "core/BancoDados.h"
#include "core/CabecalhoBanco.h"
#include "core/Numeracao.h"
#include "platform/Arquivos.h"
#include "platform/Gabinete.h"
#include "platform/Volumes.h"
#include "reportfiles/TabelasImportacao.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace zev {

using namespace platform;
using namespace importacao;

namespace {

const QString kBancoOrigem = QStringLiteral("importacao");
const QString kMensagemFormato = QStringLiteral("Formato da Base de Dados não reconhecido. Favor repetir a operação.");

QString aspas(const QString& nome)
{
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A converted id as an expression over a source value: this year's id where the run's conversions give one.
QString expressaoConversao(const CatalogoConvertido& catalogo, const QString& valor)
{
    return QStringLiteral("coalesce((SELECT c.atual FROM temp.%1 c WHERE c.anterior = CAST(%2 AS INTEGER)), %2)")
        .arg(catalogo.conversoes, valor);
}

// Whether a column's conversion is an id of a catalogue, numbered by the run.
bool deCatalogo(Conversao conversao)
{
    const QList<CatalogoConvertido>& catalogos = CatalogosConvertidos();
    return std::any_of(catalogos.cbegin(), catalogos.cend(),
                       [conversao](const CatalogoConvertido& c) { return c.conversao == conversao; });
}

// Whether pairs describe the catalogue's items: an item the run reaches then brings its pairs.
bool descrito(const CatalogoConvertido& catalogo)
{
    const QList<RelacaoCatalogo>& relacoes = RelacoesCatalogos();
    return std::any_of(relacoes.cbegin(), relacoes.cend(),
                       [&catalogo](const RelacaoCatalogo& r) { return r.catalogo == catalogo.conversao; });
}

// The members the users added to mining groups, shared by every report: those of the groups the imported titles
// lead come with them.
const QString kGrupamentos = QStringLiteral("tb_Grupamento_Mineiro");
const QStringList kColunasGrupamento = {
    QStringLiteral("VELMGrupador"), QStringLiteral("AnoVELMGrupador"),  QStringLiteral("VELM"),
    QStringLiteral("AnoVELM"),      QStringLiteral("NumeroGrupamento"), QStringLiteral("AnoGrupamento"),
    QStringLiteral("Inclusao"),     QStringLiteral("Exclusao")};
const QString kTitulos = QStringLiteral("tb_VELM_Minerador");

// A source column without its leading and trailing blanks when it is a text; any other value as it is.
QString aparado(const QString& coluna)
{
    return QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN trim(%1) ELSE %1 END").arg(coluna);
}

// What the import reads of both databases' tables: their columns, and the relations of the working
// database's tables to their report's parents.
struct Relacao {
    QString pai;
    QList<std::pair<QString, QString>> colunas; // child's column, parent's column
};

struct Definicoes {
    QHash<QString, QStringList> destino; // table in lower case: its columns in order
    QHash<QString, QStringList> origem;
    QHash<QString, QList<Relacao>> relacoes;
    QSet<QString> textos; // "table.column" in lower case: the working database's columns of text affinity
};

class Importacao {
public:
    Importacao(QString anoBase, QString arquivo) : m_anoBase(std::move(anoBase)), m_arquivo(std::move(arquivo)) {}

    ResultadoImportacao executa(const QString& caminho)
    {
        Execucao ex;
        // A file the engine cannot open as a database (damaged, cut short) is no file of this program.
        if (!ex.executa(QStringLiteral("ATTACH DATABASE ? AS ") + kBancoOrigem, {caminho}))
            return formato();
        ResultadoImportacao resultado = importa();
        if (resultado.falha == ResultadoImportacao::Falha::Erro && origemDanificada(resultado.erro))
            resultado = formato();
        ex.executa(QStringLiteral("DETACH DATABASE ") + kBancoOrigem);
        return resultado;
    }

private:
    // A step refused as a damaged database, and the damage is the import database's (not the working one's).
    static bool origemDanificada(const QSqlError& erro)
    {
        constexpr int kCorrompido = 11; // SQLITE_CORRUPT
        constexpr int kNaoBanco = 26;   // SQLITE_NOTADB
        const int codigo = erro.nativeErrorCode().toInt() & 0xFF;
        if (codigo != kCorrompido && codigo != kNaoBanco)
            return false;
        Execucao ex;
        const QVariant resposta = ex.valor(QStringLiteral("PRAGMA %1.quick_check(1)").arg(kBancoOrigem));
        return !ex.ok() || resposta.toString() != QLatin1String("ok");
    }

    ResultadoImportacao importa()
    {
        if (!leDefinicoes() || !reconhecida())
            return formato();
        for (const QString& falta : {colunasFaltando(), catalogosFaltando()})
            if (!falta.isEmpty()) {
                ResultadoImportacao r = formato();
                r.mensagem += u'\n' + m_arquivo + u'\n' + falta;
                return r;
            }
        {
            Execucao ex;
            const int anos = ex.valor(QStringLiteral("SELECT count(DISTINCT CAST(AnoBaseZev AS INTEGER)) FROM "
                                                     "%1.tb_Minerador WHERE CAST(AnoBaseZev AS INTEGER) < ?")
                                          .arg(kBancoOrigem),
                                      {m_anoBase.toInt()})
                                 .toInt();
            if (!ex.ok())
                return formato();
            if (anos == 0) {
                ResultadoImportacao r;
                r.falha = ResultadoImportacao::Falha::AnoBase;
                r.mensagem = TextoSemAnoAnterior(m_anoBase.toInt());
                return r;
            }
            m_umAno = anos == 1;
        }
        qint64 linhas = 0;
        QSqlError erroEscrita;
        const bool gravou = EmTransacao(&erroEscrita, [&](Execucao& ex) {
            for (const CatalogoConvertido& c : CatalogosConvertidos())
                if (!preparaConversoes(ex, c))
                    return false;
            if (!marcaLimites(ex) || !numeraUnidades(ex))
                return false;
            for (const Posicao& p : Posicoes()) {
                if (!p.importa)
                    continue;
                const std::optional<bool> unicas = chavesUnicas(ex, p);
                if (!unicas || !ex.executa(instrucao(p, *unicas), {m_anoBase, m_anoBase.toInt()}))
                    return false;
                linhas += ex.linhasAfetadas();
            }
            for (const CatalogoConvertido& c : CatalogosConvertidos()) {
                if (!marcaTrazidos(ex, c))
                    return false;
                if (c.item.isEmpty())
                    continue;
                if (!incluiItens(ex, c))
                    return false;
                linhas += ex.linhasAfetadas();
            }
            for (const RelacaoCatalogo& r : RelacoesCatalogos()) {
                if (!incluiRelacao(ex, r))
                    return false;
                linhas += ex.linhasAfetadas();
            }
            if (!incluiGrupamentos(ex))
                return false;
            linhas += ex.linhasAfetadas();
            if (!achaMesmoNome(ex))
                return false;
            for (const CatalogoConvertido& c : CatalogosConvertidos())
                if (!ex.executa(QStringLiteral("DROP TABLE temp.") + c.conversoes))
                    return false;
            for (const UnidadeImportada& u : UnidadesImportadas())
                if (!ex.executa(QStringLiteral("DROP TABLE temp.") + numeros(u.unidade)))
                    return false;
            return true;
        });
        if (!gravou)
            return erro(erroEscrita);
        ResultadoImportacao r;
        r.linhas = linhas;
        r.renumeradas = m_textosRenumeradas;
        r.mesmoNome = m_textosMesmoNome;
        return r;
    }

    static ResultadoImportacao formato()
    {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Formato;
        r.mensagem = kMensagemFormato;
        return r;
    }

    static ResultadoImportacao erro(const QSqlError& e)
    {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Erro;
        r.erro = e;
        r.mensagem = TextoErro(e);
        return r;
    }

    // The positions' columns that hold ids of the catalogue, as (table, column).
    static QList<std::pair<QString, QString>> referencias(const CatalogoConvertido& c)
    {
        QList<std::pair<QString, QString>> colunas;
        for (const Posicao& p : Posicoes())
            for (const auto& [coluna, conversao] : p.conversoes)
                if (p.importa && conversao == c.conversao)
                    colunas.append({p.tabela, coluna});
        return colunas;
    }

    // The tables whose rows the run adds and that tell which user items it brings: those that name them and the
    // titles, which lead their mining groups.
    static QStringList tabelasContadas()
    {
        QStringList tabelas{kTitulos};
        for (const CatalogoConvertido& c : CatalogosConvertidos())
            if (!c.item.isEmpty())
                for (const auto& [tabela, coluna] : referencias(c))
                    if (!tabelas.contains(tabela))
                        tabelas << tabela;
        return tabelas;
    }

    // The kinds of unit told apart by more than their name (a plant by its owner too, a source by its complex), which
    // the screens still take under one name only once per report.
    static QList<UnidadeImportada> unidadesDeNomeUnico()
    {
        QList<UnidadeImportada> unidades;
        for (const UnidadeImportada& u : UnidadesImportadas())
            if (u.identidade != QStringList{u.nome})
                unidades << u;
        return unidades;
    }

    // The greatest row number of each of those tables, and of those units', before the run: a row above it is one the
    // run added.
    bool marcaLimites(Execucao& ex)
    {
        QStringList tabelas = tabelasContadas();
        for (const UnidadeImportada& u : unidadesDeNomeUnico())
            tabelas << u.tabela;
        for (const QString& tabela : std::as_const(tabelas)) {
            m_limites[tabela] =
                ex.valor(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM main.%1").arg(aspas(tabela))).toLongLong();
            if (!ex.ok())
                return false;
        }
        return true;
    }

    // The run's conversions of a catalogue. A retired id (one that this catalogue no longer holds) becomes this
    // year's by its pair; an id the file's user gave an item of his own, or one this catalogue holds, never does.
    bool preparaConversoes(Execucao& ex, const CatalogoConvertido& c) const
    {
        QJsonArray pares;
        for (const ParConversao& par : c.pares())
            pares.append(QJsonArray{par.first, par.second});
        QString sql = QStringLiteral("INSERT INTO temp.%1 (anterior, atual) SELECT a, b FROM (SELECT "
                                     "json_extract(p.value, '$[0]') AS a, json_extract(p.value, '$[1]') AS b FROM "
                                     "json_each(?) p) WHERE NOT EXISTS (SELECT 1 FROM main.%2 c WHERE c.%3 = a)")
                          .arg(c.conversoes, aspas(c.tabela), aspas(c.coluna));
        if (!c.item.isEmpty())
            sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1.%2 c WHERE c.%3 = a AND c.Inclusao <> 0)")
                       .arg(kBancoOrigem, aspas(c.tabela), aspas(c.coluna));
        return ex.executa(QStringLiteral("DROP TABLE IF EXISTS temp.") + c.conversoes) &&
               ex.executa(QStringLiteral("CREATE TEMP TABLE %1 (anterior INTEGER PRIMARY KEY, atual INTEGER NOT NULL, "
                                         "item INTEGER NOT NULL DEFAULT 0, trazido INTEGER NOT NULL DEFAULT 0, "
                                         "inclui INTEGER NOT NULL DEFAULT 0)")
                              .arg(c.conversoes)) &&
               ex.executa(sql, {QString::fromUtf8(QJsonDocument(pares).toJson(QJsonDocument::Compact))}) &&
               (c.item.isEmpty() || numeraItens(ex, c));
    }

    // The file's user items that its reports of earlier years name, or that the pairs of such items name, come
    // with them: under their own number, or the number of the same item here (same name and unit), or, where
    // another item here has their number, under a new one after every number here.
    bool numeraItens(Execucao& ex, const CatalogoConvertido& c) const
    {
        const QString t = aspas(c.tabela);
        const QString id = aspas(c.coluna);
        QStringList nomeados, colunasItem, mesmoItem;
        QVariantList anos;
        for (const auto& [tabela, coluna] : referencias(c)) {
            nomeados << QStringLiteral("EXISTS (SELECT 1 FROM %1.%2 r WHERE CAST(%3 AS INTEGER) = i.%4 AND "
                                       "CAST(r.AnoBaseZev AS INTEGER) < ?)")
                            .arg(kBancoOrigem, aspas(tabela), aparado(QStringLiteral("r.") + aspas(coluna)), id);
            anos << m_anoBase.toInt();
        }
        // Any pair of a user's item, or a pair its user added to a catalogue's item.
        for (const RelacaoCatalogo& r : RelacoesCatalogos())
            if (r.outroCatalogo == c.conversao)
                nomeados << QStringLiteral("EXISTS (SELECT 1 FROM %1.%2 r LEFT JOIN temp.%3 o ON o.anterior = r.%4 AND "
                                           "o.item <> 0 WHERE r.%5 = i.%6 AND (o.anterior IS NOT NULL OR r.Inclusao "
                                           "<> 0))")
                                .arg(kBancoOrigem, aspas(r.tabela), CatalogoDe(r.catalogo).conversoes, aspas(r.coluna),
                                     aspas(r.outra), id);
        if (nomeados.isEmpty())
            return true;
        for (const QString& coluna : c.item) {
            colunasItem << QStringLiteral("i.") + aspas(coluna);
            mesmoItem << QStringLiteral("%1 IS ?").arg(aspas(coluna));
        }
        const auto itens =
            ex.seleciona(QStringLiteral("SELECT i.%1, %2 FROM %3.%4 i WHERE i.Inclusao <> 0 AND (%5) ORDER BY i.%1")
                             .arg(id, colunasItem.join(QStringLiteral(", ")), kBancoOrigem, t,
                                  nomeados.join(QStringLiteral(" OR "))),
                         anos);
        // The user's catalogue items the import brings are numbered after every item here, inside its own
        // transaction with every screen closed.
        // confere-numeracao: isenta
        qint64 ultimo = ex.valor(QStringLiteral("SELECT max(%1) FROM main.%2").arg(id, t)).toLongLong();
        if (!itens || !ex.ok())
            return false;
        QList<QVariantList> conversoes;
        QList<qint64> renumerados;
        for (const QVariantList& item : *itens) {
            const qint64 anterior = item.first().toLongLong();
            const QVariant mesmo =
                ex.valor(QStringLiteral("SELECT %1 FROM main.%2 WHERE %3 ORDER BY %1 <> ?, %1 LIMIT 1")
                             .arg(id, t, mesmoItem.join(QStringLiteral(" AND "))),
                         item.mid(1) + QVariantList{anterior});
            const bool tomado = ex.existe(QStringLiteral("SELECT 1 FROM main.%1 WHERE %2 = ?").arg(t, id), {anterior});
            if (!ex.ok())
                return false;
            if (!mesmo.isNull()) {
                conversoes.append({anterior, mesmo, 0});
            } else if (tomado) {
                renumerados << anterior;
            } else {
                conversoes.append({anterior, anterior, 1});
                ultimo = std::max(ultimo, anterior);
            }
        }
        for (const qint64 anterior : std::as_const(renumerados))
            conversoes.append({anterior, ++ultimo, 1});
        return conversoes.isEmpty() ||
               ex.executaLote(QStringLiteral("INSERT INTO temp.%1 (anterior, atual, inclui, item) VALUES (?, ?, ?, 1)")
                                  .arg(c.conversoes),
                              conversoes);
    }

    // What the run reaches of a catalogue: the items a row it added names, and those that the pairs of an item it
    // reaches name (any pair of a user's item, the pairs its user added to a catalogue's item). The file's user items
    // among them are the ones it brings; the catalogue's items it reaches are those whose pairs it brings, when pairs
    // describe them. `valor` is the item's number here, over the conversions `m` and the file's item `i`.
    QStringList alcancados(const CatalogoConvertido& c, const QString& valor, const QString& anterior,
                           QVariantList& limites) const
    {
        QStringList nomeados;
        for (const auto& [tabela, coluna] : referencias(c)) {
            nomeados << QStringLiteral("EXISTS (SELECT 1 FROM main.%1 r WHERE r.rowid > ? AND r.%2 = %3)")
                            .arg(aspas(tabela), aspas(coluna), valor);
            limites << m_limites.value(tabela);
        }
        for (const RelacaoCatalogo& r : RelacoesCatalogos())
            if (r.outroCatalogo == c.conversao)
                nomeados << QStringLiteral("EXISTS (SELECT 1 FROM %1.%2 r JOIN temp.%3 o ON o.anterior = r.%4 AND "
                                           "o.trazido <> 0 WHERE r.%5 = %6 AND (o.item <> 0 OR r.Inclusao <> 0))")
                                .arg(kBancoOrigem, aspas(r.tabela), CatalogoDe(r.catalogo).conversoes, aspas(r.coluna),
                                     aspas(r.outra), anterior);
        return nomeados;
    }

    // Marks what the run reaches of a catalogue: the file's user items it brings, and the catalogue's items whose
    // pairs it brings.
    bool marcaTrazidos(Execucao& ex, const CatalogoConvertido& c) const
    {
        if (!c.item.isEmpty()) {
            QVariantList limites;
            const QStringList nomeados =
                alcancados(c, QStringLiteral("m.atual"), QStringLiteral("m.anterior"), limites);
            if (!nomeados.isEmpty() &&
                !ex.executa(QStringLiteral("UPDATE temp.%1 AS m SET trazido = 1 WHERE m.item <> 0 AND (%2)")
                                .arg(c.conversoes, nomeados.join(QStringLiteral(" OR "))),
                            limites))
                return false;
        }
        if (!descrito(c))
            return true;
        // The catalogue's items reached, as this database numbers them, where it holds them.
        const QString t = aspas(c.tabela);
        const QString id = aspas(c.coluna);
        const QString atual = QStringLiteral("coalesce(x.atual, i.%1)").arg(id);
        QVariantList limites;
        const QStringList nomeados = alcancados(c, atual, QStringLiteral("i.") + id, limites);
        return nomeados.isEmpty() ||
               ex.executa(
                   QStringLiteral("INSERT INTO temp.%1 (anterior, atual, trazido) SELECT i.%2, %3, 1 FROM %4.%5 i "
                                  "LEFT JOIN temp.%1 x ON x.anterior = i.%2 WHERE ifnull(i.Inclusao, 0) = 0 AND "
                                  "ifnull(x.item, 0) = 0 AND EXISTS (SELECT 1 FROM main.%5 e WHERE e.%2 = %3) "
                                  "AND (%6) ON CONFLICT (anterior) DO UPDATE SET trazido = 1")
                       .arg(c.conversoes, id, atual, kBancoOrigem, t, nomeados.join(QStringLiteral(" OR "))),
                   limites);
    }

    // The user items the run brings and this database lacks, added under their numbers of the run.
    static bool incluiItens(Execucao& ex, const CatalogoConvertido& c)
    {
        QStringList colunas, valores;
        for (const QString& coluna : c.item) {
            colunas << aspas(coluna);
            valores << QStringLiteral("i.") + aspas(coluna);
        }
        return ex.executa(QStringLiteral("INSERT INTO main.%1 (%2, %3, Inclusao) SELECT m.atual, %4, 1 FROM temp.%5 m "
                                         "JOIN %6.%1 i ON i.%2 = m.anterior WHERE m.inclui <> 0 AND m.trazido <> 0")
                              .arg(aspas(c.tabela), aspas(c.coluna), colunas.join(QStringLiteral(", ")),
                                   valores.join(QStringLiteral(", ")), c.conversoes, kBancoOrigem));
    }

    // The pairs that describe the items the run reaches (a user item's, and those the user added to a catalogue's
    // item), both ends numbered as the run numbers them, marked as the user's: those this database lacks, and whose
    // other end it holds (a substance this catalogue no longer holds and no pair converts names nothing).
    static bool incluiRelacao(Execucao& ex, const RelacaoCatalogo& r)
    {
        const CatalogoConvertido& outro = CatalogoDe(r.outroCatalogo);
        const QString outra = QStringLiteral("coalesce(x.atual, r.%1)").arg(aspas(r.outra));
        return ex.executa(
            QStringLiteral(
                "INSERT INTO main.%1 (%2, %3, Inclusao) SELECT DISTINCT o.atual, %4, 1 FROM %5.%1 r JOIN "
                "temp.%6 o ON o.anterior = r.%2 AND o.trazido <> 0 AND (o.item <> 0 OR r.Inclusao <> 0) "
                "LEFT JOIN temp.%7 x ON x.anterior = r.%3 WHERE EXISTS (SELECT 1 FROM main.%8 e WHERE e.%9 = "
                "%4) AND NOT EXISTS (SELECT 1 FROM main.%1 d WHERE d.%2 = o.atual AND d.%3 = %4)")
                .arg(aspas(r.tabela), aspas(r.coluna), aspas(r.outra), outra, kBancoOrigem,
                     CatalogoDe(r.catalogo).conversoes, outro.conversoes, aspas(outro.tabela), aspas(outro.coluna)));
    }

    // The members the users added to the mining groups that the titles the run added lead, in the order they
    // were added, each as it stands in the file (taken out of the group or not); a member this database already
    // holds under that group stays as it is here.
    bool incluiGrupamentos(Execucao& ex) const
    {
        QStringList colunas, valores, chave;
        for (const QString& coluna : kColunasGrupamento) {
            colunas << aspas(coluna);
            valores << QStringLiteral("g.") + aspas(coluna);
        }
        for (const QString& coluna : kColunasGrupamento.mid(0, 4))
            chave << QStringLiteral("d.%1 = g.%1").arg(aspas(coluna));
        return ex.executa(
            QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%1 g WHERE g.Inclusao <> 0 AND EXISTS (SELECT "
                           "1 FROM main.%5 v WHERE v.rowid > ? AND v.VELM = g.VELMGrupador AND v.AnoVELM = "
                           "g.AnoVELMGrupador) AND NOT EXISTS (SELECT 1 FROM main.%1 d WHERE %6) ORDER BY g.rowid")
                .arg(aspas(kGrupamentos), colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")),
                     kBancoOrigem, aspas(kTitulos), chave.join(QStringLiteral(" AND "))),
            {m_limites.value(kTitulos)});
    }

    // False when the attached file cannot be read as a database.
    bool leDefinicoes()
    {
        QStringList nomes;
        for (const QString& tabela : MatrizImportacao())
            nomes << tabela.toLower();
        for (const CatalogoConvertido& c : CatalogosConvertidos())
            nomes << c.tabela.toLower();
        for (const RelacaoCatalogo& r : RelacoesCatalogos())
            nomes << r.tabela.toLower();
        nomes << kGrupamentos.toLower();
        const QString lista =
            QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(nomes)).toJson(QJsonDocument::Compact));
        Execucao ex;
        const auto colunas = ex.seleciona(
            QStringLiteral("SELECT 0, lower(m.name), p.name, upper(p.type) FROM main.sqlite_master m, "
                           "pragma_table_info(m.name, 'main') p WHERE m.type = 'table' AND lower(m.name) IN (SELECT "
                           "value FROM json_each(?)) UNION ALL SELECT 1, lower(m.name), p.name, '' FROM "
                           "%1.sqlite_master m, "
                           "pragma_table_info(m.name, '%1') p WHERE m.type = 'table' AND lower(m.name) IN (SELECT "
                           "value FROM json_each(?))")
                .arg(kBancoOrigem),
            {lista, lista});
        const auto relacoes = ex.seleciona(
            QStringLiteral("SELECT lower(m.name), f.id, f.\"table\", f.\"from\", f.\"to\" FROM main.sqlite_master m, "
                           "pragma_foreign_key_list(m.name, 'main') f WHERE m.type = 'table' AND lower(m.name) IN "
                           "(SELECT value FROM json_each(?)) ORDER BY 1, 2, f.seq"),
            {lista});
        if (!colunas || !relacoes)
            return false;
        for (const QVariantList& c : *colunas) {
            (c.value(0).toInt() == 0 ? m_def.destino : m_def.origem)[c.value(1).toString()] << c.value(2).toString();
            const QString tipo = c.value(3).toString();
            if (tipo.contains(QLatin1String("CHAR")) || tipo.contains(QLatin1String("CLOB")) ||
                tipo.contains(QLatin1String("TEXT")))
                m_def.textos.insert(c.value(1).toString() + u'.' + c.value(2).toString().toLower());
        }
        int idAnterior = -1;
        QString tabelaAnterior;
        for (const QVariantList& f : *relacoes) {
            const QString tabela = f.value(0).toString();
            QList<Relacao>& daTabela = m_def.relacoes[tabela];
            if (tabela != tabelaAnterior || f.value(1).toInt() != idAnterior)
                daTabela.append({f.value(2).toString(), {}});
            daTabela.last().colunas.append({f.value(3).toString(), f.value(4).toString()});
            tabelaAnterior = tabela;
            idAnterior = f.value(1).toInt();
        }
        return true;
    }

    // A database of this program: every listed table, each with the columns that tell its rows apart.
    bool reconhecida() const
    {
        for (const Posicao& p : Posicoes()) {
            const QString tabela = p.tabela.toLower();
            if (!m_def.origem.contains(tabela) || !m_def.destino.contains(tabela))
                return false;
            for (const QString& coluna : p.chave)
                if (!m_def.origem.value(tabela).contains(coluna, Qt::CaseInsensitive))
                    return false;
        }
        return m_def.origem.value(QStringLiteral("tb_minerador")).contains(kAnoBase, Qt::CaseInsensitive);
    }

    // The first table of the catalogues the file's user extends (the catalogues whose ids it converts, the pairs that
    // describe their items, the members of mining groups) that the file lacks, or that lacks the columns the run
    // reads, told as a missing column of an imported table is; empty when none does.
    QString catalogosFaltando() const
    {
        const QString inclusao = QStringLiteral("Inclusao");
        QList<std::pair<QString, QStringList>> precisam;
        for (const CatalogoConvertido& c : CatalogosConvertidos()) {
            QStringList colunas{c.coluna};
            if (!c.item.isEmpty())
                colunas << c.item;
            if (!c.item.isEmpty() || descrito(c))
                colunas << inclusao;
            precisam.append({c.tabela, colunas});
        }
        for (const RelacaoCatalogo& r : RelacoesCatalogos())
            precisam.append({r.tabela, {r.coluna, r.outra, inclusao}});
        precisam.append({kGrupamentos, kColunasGrupamento});
        for (const auto& [tabela, colunas] : precisam) {
            const auto origem = m_def.origem.constFind(tabela.toLower());
            if (origem == m_def.origem.cend())
                return QStringLiteral("Falta a tabela %1.").arg(tabela);
            if (const QString falta = faltaNa(tabela, colunas, *origem); !falta.isEmpty())
                return falta;
        }
        return {};
    }

    // The columns of a table that the file's table lacks, told as one sentence; empty when it has them all.
    static QString faltaNa(const QString& tabela, const QStringList& colunas, const QStringList& origem)
    {
        QStringList faltam;
        for (const QString& coluna : colunas)
            if (!origem.contains(coluna, Qt::CaseInsensitive))
                faltam << coluna;
        if (faltam.size() == 1)
            return QStringLiteral("Na tabela %1 falta a coluna %2.").arg(tabela, faltam.first());
        if (!faltam.isEmpty())
            return QStringLiteral("Na tabela %1 faltam as colunas %2.").arg(tabela, faltam.join(QStringLiteral(", ")));
        return {};
    }

    // The first imported table of the file that lacks columns of the working database's table (this program's
    // schema), told with its missing columns; empty when none lacks any. A file of this program has them all:
    // one without is refused before anything is read, not imported with rows left empty.
    QString colunasFaltando() const
    {
        for (const Posicao& p : Posicoes()) {
            if (!p.importa)
                continue;
            const QString falta =
                faltaNa(p.tabela, m_def.destino.value(p.tabela.toLower()), m_def.origem.value(p.tabela.toLower()));
            if (!falta.isEmpty())
                return falta;
        }
        return {};
    }

    // The temporary table of the run's new numbers of a kind of unit: the declarant, last year's number, the new one.
    static QString numeros(Unidade unidade)
    {
        return QStringLiteral("importacao_unidade_%1").arg(static_cast<int>(unidade));
    }

    // The number the run gives a unit, over the source's declarant and number: `valor` (the number as copied) but
    // for a unit given a new one.
    QString numeroDaUnidade(Unidade unidade, const QString& declarante, const QString& numero,
                            const QString& valor) const
    {
        if (!m_comNovoNumero.contains(unidade))
            return valor;
        return QStringLiteral("coalesce((SELECT n.atual FROM temp.%1 n WHERE n.declarante = trim(%2) AND n.anterior = "
                              "CAST(%3 AS INTEGER)), %4)")
            .arg(numeros(unidade), declarante, aparado(numero), valor);
    }

    // The units of the file (of the latest earlier year holding each) that find another unit of their kind under
    // their number in this year's report get new numbers: after every number of their scope here (a report's mines
    // and complexes share theirs; plants and sources are numbered over the whole table) and every number of the
    // file's units of that scope, those it brings under their own numbers among them.
    bool numeraUnidades(Execucao& ex)
    {
        QHash<QString, qint64> ultimos; // scope (the kind's group and the declarant): the last number given
        for (const UnidadeImportada& u : UnidadesImportadas()) {
            if (!ex.executa(QStringLiteral("DROP TABLE IF EXISTS temp.") + numeros(u.unidade)) ||
                !ex.executa(QStringLiteral("CREATE TEMP TABLE %1 (declarante TEXT NOT NULL, anterior INTEGER NOT "
                                           "NULL, atual INTEGER NOT NULL, PRIMARY KEY (declarante, anterior))")
                                .arg(numeros(u.unidade))))
                return false;
            const QString t = aspas(u.tabela);
            const QString numero =
                QStringLiteral("CAST(%1 AS INTEGER)").arg(aparado(QStringLiteral("s.") + aspas(u.coluna)));
            QStringList mesma;
            for (const QString& coluna : u.identidade) {
                const auto referencia = std::find_if(
                    ReferenciasUnidades().cbegin(), ReferenciasUnidades().cend(), [&](const ReferenciaUnidade& r) {
                        return r.tabela == u.tabela && r.coluna == coluna && r.unidade != u.unidade;
                    });
                const QString daOrigem = QStringLiteral("s.") + aspas(coluna);
                if (referencia != ReferenciasUnidades().cend())
                    mesma << QStringLiteral("h.%1 IS %2")
                                 .arg(aspas(coluna),
                                      numeroDaUnidade(referencia->unidade, QStringLiteral("s.declarante"), daOrigem,
                                                      QStringLiteral("CAST(%1 AS INTEGER)").arg(aparado(daOrigem))));
                else
                    mesma << QStringLiteral("%1 IS %2")
                                 .arg(aparado(QStringLiteral("h.") + aspas(coluna)), aparado(daOrigem));
            }
            const QString aqui = QStringLiteral("SELECT 1 FROM main.%1 h WHERE h.MineradorCPF_CNPJ = s.declarante AND "
                                                "h.AnoBaseZev = ? AND h.%2 = s.numero")
                                     .arg(t, aspas(u.coluna));
            // The same unit here under another number (one an earlier import of the file numbered so, none of the
            // file's numbers): its rows join it there.
            const QString jaAqui =
                QStringLiteral("SELECT h.%1 FROM main.%2 h WHERE h.MineradorCPF_CNPJ = s.declarante AND "
                               "h.AnoBaseZev = ? AND %3 AND NOT EXISTS (SELECT 1 FROM %4.%2 o WHERE "
                               "trim(o.MineradorCPF_CNPJ) = s.declarante AND CAST(%5 AS INTEGER) = h.%1) ORDER BY "
                               "h.%1 LIMIT 1")
                    .arg(aspas(u.coluna), t, mesma.join(QStringLiteral(" AND ")), kBancoOrigem,
                         aparado(QStringLiteral("o.") + aspas(u.coluna)));
            const auto outras = ex.seleciona(
                QStringLiteral("SELECT s.declarante, s.numero, %1, (%7) FROM (SELECT trim(s.MineradorCPF_CNPJ) AS "
                               "declarante, %2 AS numero, row_number() OVER (PARTITION BY trim(s.MineradorCPF_CNPJ), "
                               "%2 ORDER BY CAST(s.AnoBaseZev AS INTEGER) DESC, s.rowid) AS ordem_importacao, s.* FROM "
                               "%3.%4 s WHERE CAST(s.AnoBaseZev AS INTEGER) < ?) s WHERE s.ordem_importacao = 1 AND "
                               "NOT EXISTS (%5 AND %6) AND (EXISTS (%5) OR EXISTS (%7)) ORDER BY 1, 2")
                    .arg(aparado(QStringLiteral("s.") + aspas(u.nome)), numero, kBancoOrigem, t, aqui,
                         mesma.join(QStringLiteral(" AND ")), jaAqui),
                {m_anoBase, m_anoBase.toInt(), m_anoBase, m_anoBase, m_anoBase});
            if (!outras)
                return false;
            QList<QVariantList> novos;
            for (const QVariantList& outra : *outras) {
                const QString declarante = outra.value(0).toString();
                if (!outra.value(3).isNull()) {
                    novos.append({declarante, outra.value(1), outra.value(3)});
                    continue;
                }
                const std::optional<qint64> ultimo = ultimoNumero(ex, u.unidade, declarante, ultimos);
                if (!ultimo)
                    return false;
                const qint64 atual = *ultimo + 1;
                ultimos[escopoNumeracao(u.unidade, declarante)] = atual;
                novos.append({declarante, outra.value(1), atual});
                const QString nome = outra.value(2).toString();
                const QString tipo = u.tipo.left(1).toUpper() + u.tipo.mid(1);
                const QString anterior = QString::number(outra.value(1).toLongLong());
                m_textosRenumeradas
                    << (nome.isEmpty() ? QStringLiteral("%1 nº %2 → nº %3").arg(tipo, anterior, QString::number(atual))
                                       : QStringLiteral("%1 (%2 nº %3) → nº %4")
                                             .arg(nome, u.tipo, anterior, QString::number(atual)));
            }
            if (novos.isEmpty())
                continue;
            if (!ex.executaLote(QStringLiteral("INSERT INTO temp.%1 (declarante, anterior, atual) VALUES (?, ?, ?)")
                                    .arg(numeros(u.unidade)),
                                novos))
                return false;
            m_comNovoNumero.insert(u.unidade);
        }
        return true;
    }

    // The units the run brought that share their name with another unit of their kind in the report (a plant of
    // another owner, a source of another complex): both stay, being two units, but neither can be saved on its screen
    // until one is renamed, and the user is told of each name. The name is not changed here: it is the user's, and it
    // is how the same file imported again finds the unit it brought.
    bool achaMesmoNome(Execucao& ex)
    {
        for (const UnidadeImportada& u : unidadesDeNomeUnico()) {
            // The identity's other columns, each with how the user is told of it.
            QStringList colunas{QStringLiteral("MineradorCPF_CNPJ"), u.nome, u.coluna};
            QStringList textos;
            for (const QString& coluna : u.identidade) {
                if (coluna == u.nome)
                    continue;
                const auto referencia = std::find_if(
                    ReferenciasUnidades().cbegin(), ReferenciasUnidades().cend(), [&](const ReferenciaUnidade& r) {
                        return r.tabela == u.tabela && r.coluna == coluna && r.unidade != u.unidade;
                    });
                colunas << coluna;
                textos << (referencia != ReferenciasUnidades().cend()
                               ? QStringLiteral(" do ") + UnidadeDe(referencia->unidade).tipo + QStringLiteral(" nº ")
                               : QStringLiteral(" do proprietário "));
            }
            QStringList nomeadas, posicoes;
            for (qsizetype i = 0; i < colunas.size(); ++i) {
                nomeadas << QStringLiteral("%1 AS c%2").arg(aspas(colunas[i])).arg(i);
                posicoes << QString::number(i + 1);
            }
            const auto linhas = ex.seleciona(
                QStringLiteral(
                    "WITH u AS (SELECT %1, max(rowid) > ? AS nova FROM main.%2 WHERE AnoBaseZev = ? GROUP BY "
                    "%3) SELECT * FROM u WHERE EXISTS (SELECT 1 FROM u o WHERE o.c0 = u.c0 AND o.c1 = u.c1 "
                    "AND o.c2 <> u.c2 AND (o.nova OR u.nova)) ORDER BY %3")
                    .arg(nomeadas.join(QStringLiteral(", ")), aspas(u.tabela), posicoes.join(QStringLiteral(", "))),
                {m_limites.value(u.tabela), m_anoBase});
            if (!linhas)
                return false;
            QStringList daquele; // the units of one name in one report
            for (qsizetype l = 0; l < linhas->size(); ++l) {
                const QVariantList& linha = linhas->at(l);
                QString texto = QStringLiteral("%1 nº %2").arg(u.tipo, linha.value(2).toString());
                for (qsizetype i = 0; i < textos.size(); ++i)
                    texto += textos[i] + linha.value(3 + i).toString();
                daquele << texto;
                const bool ultima = l + 1 == linhas->size() || linhas->at(l + 1).value(0) != linha.value(0) ||
                                    linhas->at(l + 1).value(1) != linha.value(1);
                if (!ultima)
                    continue;
                const QString fim = daquele.takeLast();
                m_textosMesmoNome << QStringLiteral("%1: %2 e %3")
                                         .arg(linha.value(1).toString(), daquele.join(QStringLiteral(", ")), fim);
                daquele.clear();
            }
        }
        return true;
    }

    // The scope in which a kind's numbers are unique: a report's mines and complexes share one, plants and sources
    // each number their whole table.
    static QString escopoNumeracao(Unidade unidade, const QString& declarante)
    {
        switch (unidade) {
        case Unidade::Mina:
        case Unidade::Complexo:
            return QStringLiteral("mina|") + declarante;
        case Unidade::Usina:
            return QStringLiteral("usina");
        case Unidade::Fonte:
            return QStringLiteral("fonte");
        }
        Q_UNREACHABLE();
    }

    // The last number of a unit's scope: the one the run gave last, or the greatest here (counting the numbers lost
    // in this run) and of the file's units of the scope.
    std::optional<qint64> ultimoNumero(Execucao& ex, Unidade unidade, const QString& declarante,
                                       const QHash<QString, qint64>& ultimos) const
    {
        const QString escopo = escopoNumeracao(unidade, declarante);
        if (const auto dado = ultimos.constFind(escopo); dado != ultimos.cend())
            return *dado;
        QList<Unidade> doEscopo{unidade};
        if (unidade == Unidade::Mina || unidade == Unidade::Complexo)
            doEscopo = {Unidade::Mina, Unidade::Complexo};
        qint64 maior = 0;
        for (const Unidade tipo : doEscopo) {
            const UnidadeImportada& u = UnidadeDe(tipo);
            const bool porRelatorio = tipo == Unidade::Mina || tipo == Unidade::Complexo;
            const QStringList colunas = porRelatorio ? QStringList{kDeclarante, kAnoBase} : QStringList();
            const QVariantList valores = porRelatorio ? QVariantList{declarante, m_anoBase} : QVariantList();
            const qint64 aqui = numeracao::MaiorNumero(ex, u.tabela, u.coluna, colunas, valores);
            // Last year's greatest number of the scope, which the new number passes: read from the file, it gives
            // no number of its own.
            const QVariant noArquivo = ex.valor(
                // confere-numeracao: isenta
                QStringLiteral("SELECT max(CAST(%1 AS INTEGER)) FROM %2.%3 s WHERE CAST(s.AnoBaseZev AS INTEGER) < ?%4")
                    .arg(aparado(QStringLiteral("s.") + aspas(u.coluna)), kBancoOrigem, aspas(u.tabela),
                         porRelatorio ? QStringLiteral(" AND trim(s.MineradorCPF_CNPJ) = ?") : QString()),
                porRelatorio ? QVariantList{m_anoBase.toInt(), declarante} : QVariantList{m_anoBase.toInt()});
            if (!ex.ok())
                return std::nullopt;
            maior = std::max({maior, aqui, noArquivo.toLongLong()});
        }
        return maior;
    }

    // The value a new row takes in a target column, as an expression over the source row `s`; empty when
    // the column keeps its default. A unit's number is the one the run gives the unit.
    QString expressao(const Posicao& p, const QString& coluna, const QHash<QString, QString>& daOrigem) const
    {
        const QString valor = expressaoCopiada(p, coluna, daOrigem);
        if (valor.isEmpty())
            return valor;
        for (const ReferenciaUnidade& r : ReferenciasUnidades())
            if (r.tabela.compare(p.tabela, Qt::CaseInsensitive) == 0 &&
                r.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
                return numeroDaUnidade(r.unidade, QStringLiteral("s.") + aspas(daOrigem.value(kDeclarante.toLower())),
                                       QStringLiteral("s.") + aspas(daOrigem.value(coluna.toLower())), valor);
        return valor;
    }

    // The value of a target column as the source row gives it, converted.
    QString expressaoCopiada(const Posicao& p, const QString& coluna, const QHash<QString, QString>& daOrigem) const
    {
        if (coluna.compare(kAnoBase, Qt::CaseInsensitive) == 0 && daOrigem.contains(kAnoBase.toLower()))
            return QStringLiteral("(SELECT novo FROM ano)");
        if (p.omitidas.contains(coluna, Qt::CaseInsensitive))
            return {};
        if (!p.somente.isEmpty() && !p.somente.contains(coluna, Qt::CaseInsensitive))
            return {};
        const auto naOrigem = daOrigem.constFind(coluna.toLower());
        if (naOrigem == daOrigem.cend())
            return {};
        const QString fonte = QStringLiteral("s.") + aspas(*naOrigem);
        for (const auto& [nome, conversao] : p.conversoes) {
            if (nome.compare(coluna, Qt::CaseInsensitive) != 0)
                continue;
            switch (conversao) {
            case Conversao::Substancia:
            case Conversao::Minerio:
            case Conversao::ProdutoBruto:
            case Conversao::Uso:
            case Conversao::ProdutoBeneficiado:
                return expressaoConversao(CatalogoDe(conversao), aparado(fonte));
            case Conversao::Decimal:
                return QStringLiteral("CAST(%1 AS REAL)").arg(aparado(fonte));
            case Conversao::Decimal4:
                return QStringLiteral("round(CAST(%1 AS REAL), 4)").arg(aparado(fonte));
            case Conversao::Logico:
                return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN %1 <> 0 THEN 1 ELSE 0 END").arg(fonte);
            }
        }
        // A number keeps its value either way: only a column that keeps texts as texts needs the trim.
        if (!p.apara || !m_def.textos.contains(p.tabela.toLower() + u'.' + coluna.toLower()))
            return fonte;
        return QStringLiteral("trim(%1)").arg(fonte);
    }

    // One statement per position: the source rows of earlier base years (the latest first), one per key,
    // whose key the working database does not hold yet and whose report rows there are to hang on.
    // Whether the source's rows of earlier years already meet each key once: one earlier base year, no id
    // in the key that the conversion may turn into another's and no blank around a key text, so that the
    // source's own keys hold.
    std::optional<bool> chavesUnicas(Execucao& ex, const Posicao& p) const
    {
        const QStringList origem = m_def.origem.value(p.tabela.toLower());
        const bool porAno = origem.contains(kAnoBase, Qt::CaseInsensitive);
        if (porAno && !m_umAno)
            return false;
        QStringList brancos;
        for (const QString& coluna : p.chave) {
            for (const auto& [nome, conversao] : p.conversoes)
                if (nome.compare(coluna, Qt::CaseInsensitive) == 0 && deCatalogo(conversao))
                    return false;
            if (p.apara && coluna != kAnoBase)
                brancos << QStringLiteral("(typeof(%1) = 'text' AND %1 <> trim(%1))").arg(aspas(coluna));
        }
        if (brancos.isEmpty())
            return true;
        const bool comBrancos =
            ex.existe(QStringLiteral("SELECT 1 FROM %1.%2 WHERE ").arg(kBancoOrigem, aspas(p.tabela)) +
                      brancos.join(QStringLiteral(" OR ")));
        if (!ex.ok())
            return std::nullopt;
        return !comBrancos;
    }

    // The import's key of a listed table that imports, in lower case; empty for any other table.
    static QSet<QString> chaveImportada(const QString& tabela)
    {
        QSet<QString> chave;
        for (const Posicao& p : Posicoes())
            if (p.importa && p.tabela.compare(tabela, Qt::CaseInsensitive) == 0)
                for (const QString& coluna : p.chave)
                    chave.insert(coluna.toLower());
        return chave;
    }

    QString instrucao(const Posicao& p, bool chavesUnicas) const
    {
        const QString tabela = p.tabela.toLower();
        QHash<QString, QString> daOrigem;
        for (const QString& c : m_def.origem.value(tabela))
            daOrigem.insert(c.toLower(), c);
        QHash<QString, QString> valores;
        QStringList colunas, selecao;
        for (const QString& coluna : m_def.destino.value(tabela)) {
            const QString valor = expressao(p, coluna, daOrigem);
            if (valor.isEmpty())
                continue;
            valores.insert(coluna.toLower(), valor);
            colunas << aspas(coluna);
            selecao << valor;
        }
        const auto valorDe = [&](const QString& coluna) {
            const QString v = valores.value(coluna.toLower());
            return v.isEmpty() ? QStringLiteral("NULL") : v;
        };
        QStringList particao, existe;
        for (const QString& coluna : p.chave) {
            if (coluna != kAnoBase)
                particao << valorDe(coluna);
            existe << QStringLiteral("d.%1 IS %2").arg(aspas(coluna), valorDe(coluna));
        }
        const bool porAno = daOrigem.contains(kAnoBase.toLower());
        // Of several source rows of one key, the first of the latest year. The order's column comes before
        // the source's own: a source column of the same name is renamed by the subquery, not read as it.
        const QString ordem = chavesUnicas
                                  ? QStringLiteral("1")
                                  : QStringLiteral("row_number() OVER (PARTITION BY %1 ORDER BY %2)")
                                        .arg(particao.join(QStringLiteral(", ")),
                                             porAno ? QStringLiteral("CAST(s.AnoBaseZev AS INTEGER) DESC, s.rowid")
                                                    : QStringLiteral("s.rowid"));
        QString sql =
            QStringLiteral("WITH ano(novo, limite) AS (SELECT ?, ?) INSERT INTO main.%1 (%2) SELECT %3 "
                           "FROM (SELECT %4 AS ordem_importacao, s.* FROM %5.%1 s%6) s WHERE s.ordem_importacao = 1 "
                           "AND NOT EXISTS (SELECT 1 FROM main.%1 d WHERE %7)")
                .arg(aspas(p.tabela), colunas.join(QStringLiteral(", ")), selecao.join(QStringLiteral(", ")), ordem,
                     kBancoOrigem,
                     porAno ? QStringLiteral(" WHERE CAST(s.AnoBaseZev AS INTEGER) < (SELECT limite FROM ano)")
                            : QString(),
                     existe.join(QStringLiteral(" AND ")));
        // A row whose report parent the working database lacks (skipped as already there under other
        // values) is left out with it, instead of refusing the whole import. A parent imported by the key the
        // row refers to it by is there whenever its source row was: imported, or found.
        for (const Relacao& r : m_def.relacoes.value(tabela)) {
            bool doRelatorio = false;
            QStringList liga;
            QSet<QString> colunasPai;
            for (const auto& [filho, pai] : r.colunas) {
                doRelatorio = doRelatorio || filho.compare(kDeclarante, Qt::CaseInsensitive) == 0;
                liga << QStringLiteral("p.%1 IS %2").arg(aspas(pai), valorDe(filho));
                colunasPai.insert(pai.toLower());
            }
            if (doRelatorio && chaveImportada(r.pai) != colunasPai)
                sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM main.%1 p WHERE %2)")
                           .arg(aspas(r.pai), liga.join(QStringLiteral(" AND ")));
        }
        return sql;
    }

    QString m_anoBase;
    QString m_arquivo;    // the file as the user chose it
    bool m_umAno = false; // the source's reports of earlier years are all of one year
    Definicoes m_def;
    QHash<QString, qint64> m_limites; // table: its greatest row number before the run
    QSet<Unidade> m_comNovoNumero;    // the kinds of unit of which the run gives some a new number
    QStringList m_textosRenumeradas;
    QStringList m_textosMesmoNome;
};

bool ehBancoSqlite(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    return arquivo.read(kInicioBancoSqlite.size()) == kInicioBancoSqlite;
}

} // namespace

const QStringList& MatrizImportacao()
{
    static const QStringList nomes = [] {
        QStringList lista;
        for (const Posicao& p : Posicoes())
            lista << p.tabela;
        return lista;
    }();
    return nomes;
}

QStringList TabelasImportadas()
{
    QStringList tabelas;
    for (const Posicao& p : Posicoes())
        if (p.importa)
            tabelas << p.tabela;
    return tabelas;
}

qint64 ConverteIdSubstancia(qint64 idAnterior)
{
    return Converte(CatalogoDe(Conversao::Substancia).pares(), idAnterior);
}

qint64 ConverteIdMinerio(qint64 idAnterior)
{
    return Converte(CatalogoDe(Conversao::Minerio).pares(), idAnterior);
}

QString TextoRenumeradas(const QStringList& renumeradas)
{
    if (renumeradas.isEmpty())
        return {};
    return QStringLiteral("As unidades abaixo já tinham o seu número ocupado por outra unidade neste ZEV e foram "
                          "importadas com novo número:\r\n") +
           renumeradas.join(QStringLiteral("\r\n"));
}

QString TextoMesmoNome(const QStringList& mesmoNome)
{
    if (mesmoNome.isEmpty())
        return {};
    return QStringLiteral("As unidades abaixo ficaram com o mesmo nome neste ZEV e não poderão ser gravadas assim. "
                          "Favor renomear uma delas:\r\n") +
           mesmoNome.join(QStringLiteral("\r\n"));
}

QString TextoSemAnoAnterior(int anoBase)
{
    return QStringLiteral("O arquivo selecionado não contém ZEV de ano-base anterior a %1.").arg(anoBase);
}

ResultadoImportacao ImportaArquivo(const QString& pastaPrograma, const QString& arquivo, TipoArquivoImportacao tipo)
try {
    ResultadoImportacao r;
    const auto falha = [&r, &arquivo](ResultadoImportacao::Falha tipoFalha, const QString& causa) {
        r.falha = tipoFalha;
        r.mensagem =
            tipoFalha == ResultadoImportacao::Falha::Formato
                ? causa
                : QStringLiteral("Não foi possível preparar o arquivo %1 para a importação.\n").arg(arquivo) + causa;
        return r;
    };
    // A volume that stopped answering since the file was listed (or that a link of it, or of a file beside it, leads
    // to) would hold the import for good: the file and the journal and log that may lie beside it are asked first.
    const QStringList caminhos{arquivo, arquivo + QStringLiteral("-journal"), arquivo + QStringLiteral("-wal")};
    const QList<EstadoCaminho> lidos = PerguntaCaminhos(caminhos);
    for (qsizetype i = 0; i < caminhos.size(); ++i)
        if (!lidos[i].respondeu)
            return falha(ResultadoImportacao::Falha::Erro, TextoVolumeNaoResponde(caminhos[i]));
    // The chosen file, and whatever lies beside it, is only read: the engine works on a copy of its own, which
    // goes with its folder whatever the outcome.
    PastaProvisoria trabalho(pastaPrograma, QStringLiteral("Importacao"));
    if (!trabalho.cria())
        return falha(ResultadoImportacao::Falha::Erro, trabalho.erro());
    const QString banco = trabalho.arquivo(QStringLiteral("tavorelimport.mdb"));
    QString erro;
    if (tipo == TipoArquivoImportacao::Banco) {
        if (!CopiaArquivo(arquivo, banco, &erro))
            return falha(ResultadoImportacao::Falha::Erro, erro);
        // A program killed while it changed the file left part of the change in it and, beside it, the journal
        // that undoes it (or the log that completes it): the copy goes with them, for the engine to read the
        // file as it was last saved. Taken after the file, they hold whatever the file's copy caught.
        for (qsizetype i = 1; i < caminhos.size(); ++i)
            if (lidos[i].erro == 0 && !CopiaArquivo(caminhos[i], banco + caminhos[i].mid(arquivo.size()), &erro))
                return falha(ResultadoImportacao::Falha::Erro, erro);
    } else {
        bool danificado = false;
        if (!ExtraiGabinete(arquivo, banco, &erro, &danificado, kMembroBancoSqlite))
            return falha(danificado ? ResultadoImportacao::Falha::Formato : ResultadoImportacao::Falha::Erro,
                         danificado ? kMensagemFormato : erro);
    }
    return ImportaBanco(banco, arquivo);
} catch (const std::bad_alloc&) {
    // The import's transaction is rolled back and its work folder removed on the way out.
    ResultadoImportacao r;
    r.falha = ResultadoImportacao::Falha::Erro;
    r.mensagem =
        QStringLiteral("Não há memória disponível para importar o arquivo %1. Nenhum dado foi importado.").arg(arquivo);
    return r;
}

ResultadoImportacao ImportaBanco(const QString& caminhoBanco, const QString& arquivo)
{
    if (!ehBancoSqlite(caminhoBanco)) {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Formato;
        r.mensagem = kMensagemFormato;
        return r;
    }
    Execucao ex;
    const QString anoBase =
        ex.valor(QStringLiteral("SELECT \"Ano-Base\" FROM tb_Configuracao LIMIT 1")).toString().trimmed();
    if (!ex.ok()) {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Erro;
        r.erro = ex.erro();
        r.mensagem = TextoErro(ex.erro());
        return r;
    }
    bool numero = false;
    anoBase.toInt(&numero);
    if (!numero) {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Erro;
        r.mensagem = QStringLiteral("O Arquivo de Dados não é compatível com a versão deste aplicativo.\nÉ "
                                    "necessário reinstalar o aplicativo.");
        return r;
    }
    return Importacao(anoBase, arquivo.isEmpty() ? caminhoBanco : arquivo).executa(caminhoBanco);
}

} // namespace zev
