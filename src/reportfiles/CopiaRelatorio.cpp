#include "reportfiles/CopiaRelatorio.h"

#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"
#include "platform/Arquivos.h"
#include "platform/Mensagens.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>

#include <cerrno>

namespace zev {

using namespace platform;

namespace {

const QString kBancoDestino = QStringLiteral("destino");

enum class Falha { Nenhuma, Incompativel, Desconhecida };

// How the copy ended, with the cause of an unexpected failure.
struct Resultado {
    Falha falha = Falha::Nenhuma;
    QString causa;
    QSqlError erro;
};

Resultado desconhecida(const QString& causa)
{
    return {Falha::Desconhecida, causa, {}};
}

Resultado desconhecida(const QSqlError& erro)
{
    return {Falha::Desconhecida, erro.databaseText().isEmpty() ? erro.text() : erro.databaseText(), erro};
}

QString aspas(const QString& nome)
{
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Which rows of a listed table travel with the report.
QString condicao(int slot, QVariantList& valores, const ChaveRelatorio& relatorio)
{
    const QString doRelatorio = QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    if (slot >= kSlotsPessoas.de && slot <= kSlotsPessoas.ate) {
        // Only the persons this report names: other declarants' people never leave the machine with it.
        for (const VinculoPessoa& v : kVinculosPessoas) {
            if (v.slot != slot)
                continue;
            valores << relatorio.declarante << relatorio.anoBase;
            return QStringLiteral("%1 IN (SELECT %1 FROM main.%2 WHERE ")
                       .arg(QLatin1String(v.coluna), QLatin1String(v.tabelaVinculo)) +
                   doRelatorio + QLatin1Char(')');
        }
    }
    if (slot >= kSlotsExtensiveis.de && slot <= kSlotsExtensiveis.ate)
        return QStringLiteral("Inclusao <> 0");
    valores << relatorio.declarante << relatorio.anoBase;
    return doRelatorio;
}

// The copy runs on the shared connection, with the target attached to it: the working database's schema
// is already read there, and a second connection would read it again, and the target's, before the first
// row is copied.
class Copia {
public:
    explicit Copia(const ChaveRelatorio& relatorio) : m_relatorio(relatorio) {}

    Resultado executa(const QString& caminho)
    {
        if (!QFileInfo::exists(caminho))
            return desconhecida(QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
        // The copy writes children before parents: foreign keys are off while it runs. Inside a
        // transaction they cannot be switched (nor could the target be detached before it ends), so a
        // command holding one cannot copy.
        const bool chavesEstrangeiras = Execucao().valor(QStringLiteral("PRAGMA foreign_keys")).toInt() != 0;
        Resultado resultado;
        {
            Execucao ex;
            if (!ex.executa(QStringLiteral("PRAGMA foreign_keys = OFF")))
                resultado = desconhecida(ex.erro());
            else if (ex.valor(QStringLiteral("PRAGMA foreign_keys")).toInt() != 0)
                resultado = desconhecida(QStringLiteral("A cópia não pode ser feita dentro de uma transação."));
            else if (ex.executa(QStringLiteral("ATTACH DATABASE ? AS ") + kBancoDestino, {caminho})) {
                resultado = copiaTabelas();
                ex.executa(QStringLiteral("DETACH DATABASE ") + kBancoDestino);
            }
            if (resultado.falha == Falha::Nenhuma && !ex.ok())
                resultado = desconhecida(ex.erro());
        }
        Execucao().executa(QStringLiteral("PRAGMA foreign_keys = %1").arg(chavesEstrangeiras ? 1 : 0));
        return resultado;
    }

private:
    Resultado copiaTabelas()
    {
        if (const Resultado lidas = leDefinicoes(); lidas.falha != Falha::Nenhuma)
            return lidas;
        if (!m_definidas.contains(QStringLiteral("tb_configuracao")))
            return {Falha::Incompativel, {}};
        Resultado resultado;
        QSqlError erro;
        EmTransacao(&erro, [&](Execucao& ex) {
            for (int slot = 1; slot <= gstrMatrizTabelas.tamanho(); ++slot)
                if (resultado = copiaTabela(ex, slot); resultado.falha != Falha::Nenhuma)
                    return false;
            return true;
        });
        if (resultado.falha == Falha::Nenhuma && erro.isValid())
            return desconhecida(erro);
        return resultado;
    }

    // The definitions of the tables of both databases, read at once. A table defined alike in both (the
    // usual case) is copied column for column; the columns of the others are read afterwards, in one query
    // too.
    Resultado leDefinicoes()
    {
        Execucao ex;
        const auto tabelas = ex.seleciona(
            QStringLiteral("SELECT 0, lower(name), sql FROM main.sqlite_master WHERE type = 'table' UNION ALL "
                           "SELECT 1, lower(name), sql FROM %1.sqlite_master WHERE type = 'table'")
                .arg(kBancoDestino));
        if (!tabelas)
            return desconhecida(ex.erro());
        QHash<QString, QString> naOrigem, noDestino;
        for (const QVariantList& t : *tabelas)
            (t.value(0).toInt() == 0 ? naOrigem : noDestino).insert(t.value(1).toString(), t.value(2).toString());
        QStringList diferentes;
        for (auto it = noDestino.cbegin(); it != noDestino.cend(); ++it) {
            const auto origem = naOrigem.constFind(it.key());
            if (origem == naOrigem.cend())
                continue;
            m_definidas.insert(it.key());
            if (origem.value() != it.value())
                diferentes << it.key();
        }
        if (diferentes.isEmpty())
            return {};
        const QString nomes =
            QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(diferentes)).toJson(QJsonDocument::Compact));
        const auto colunas = ex.seleciona(
            QStringLiteral("SELECT 0, lower(m.name), p.name, p.cid FROM main.sqlite_master m, "
                           "pragma_table_info(m.name, 'main') p WHERE m.type = 'table' AND lower(m.name) IN (SELECT "
                           "value FROM json_each(?)) UNION ALL SELECT 1, lower(m.name), p.name, p.cid FROM "
                           "%1.sqlite_master m, pragma_table_info(m.name, '%1') p WHERE m.type = 'table' AND "
                           "lower(m.name) IN (SELECT value FROM json_each(?)) ORDER BY 1, 2, 4")
                .arg(kBancoDestino),
            {nomes, nomes});
        if (!colunas)
            return desconhecida(ex.erro());
        for (const QVariantList& c : *colunas)
            (c.value(0).toInt() == 0 ? m_colunasOrigem : m_colunasDestino)[c.value(1).toString()]
                << c.value(2).toString();
        return {};
    }

    Resultado copiaTabela(Execucao& ex, int slot)
    {
        const QString tabela = gstrMatrizTabelas[slot];
        if (!m_definidas.contains(tabela.toLower()))
            return {Falha::Incompativel, {}};
        QVariantList valores;
        const QString onde = condicao(slot, valores, m_relatorio);
        QString destino = QStringLiteral("%1.%2").arg(kBancoDestino, aspas(tabela));
        QString lista = QStringLiteral("*");
        if (m_colunasDestino.contains(tabela.toLower())) {
            const QStringList deOrigem = m_colunasOrigem.value(tabela.toLower());
            const QStringList deDestino = m_colunasDestino.value(tabela.toLower());
            // Position by position over the source's field count: the target's field at each position is
            // filled from the source field of the same name; fields past that count keep their defaults.
            QStringList campos;
            for (qsizetype i = 0; i < deOrigem.size() && i < deDestino.size(); ++i)
                if (deOrigem.contains(deDestino[i], Qt::CaseInsensitive))
                    campos << aspas(deDestino[i]);
            // Fields that do not line up refuse the first row to be written; a table with no row of the
            // report to copy is passed.
            if (campos.size() < deOrigem.size()) {
                const bool temLinhas =
                    ex.existe(QStringLiteral("SELECT 1 FROM main.%1 WHERE ").arg(aspas(tabela)) + onde, valores);
                if (!ex.ok())
                    return desconhecida(ex.erro());
                return temLinhas ? desconhecida(QStringLiteral("A tabela %1 do arquivo de destino não tem os campos "
                                                               "do aplicativo.")
                                                    .arg(tabela))
                                 : Resultado{};
            }
            lista = campos.join(QStringLiteral(", "));
            destino += QStringLiteral(" (%1)").arg(lista);
        }
        if (!ex.executa(
                QStringLiteral("INSERT INTO %1 SELECT %2 FROM main.%3 WHERE ").arg(destino, lista, aspas(tabela)) +
                    onde,
                valores))
            return desconhecida(ex.erro());
        return {};
    }

    ChaveRelatorio m_relatorio;
    // The tables' names in lower case: those both databases define, and the columns of those defined
    // differently, in declaration order.
    QSet<QString> m_definidas;
    QHash<QString, QStringList> m_colunasOrigem;
    QHash<QString, QStringList> m_colunasDestino;
};

// A failed copy leaves no half-made file behind, nor its journal; the working database is never the
// target.
void removeDestino(const QString& caminho)
{
    const QFileInfo destino(caminho);
    if (!destino.exists() || destino.canonicalFilePath() == QFileInfo(Conexao().databaseName()).canonicalFilePath())
        return;
    for (const char* sufixo : {"", "-journal", "-wal", "-shm"})
        QFile::remove(caminho + QLatin1String(sufixo));
}

} // namespace

// The engine's code when the driver gives it, else its text: a refused commit reaches us without the code.
int CodigoGravacaoBanco(const QSqlError& erro, const QString& caminho)
{
    constexpr int kBancoCheio = 13;
    constexpr int kBancoSomenteLeitura = 8;
    const int codigo = erro.nativeErrorCode().toInt() & 0xFF;
    const QString texto = erro.databaseText();
    if (codigo == kBancoCheio || texto == QLatin1String("database or disk is full"))
        return ENOSPC;
    if (codigo == kBancoSomenteLeitura || texto.startsWith(QLatin1String("attempt to write a readonly database")))
        return CausaRecusaGravacao(caminho);
    return 0;
}

bool CopiaRelatorioBanco(const ChaveRelatorio& relatorio, const QString& caminhoDestino, QString* mensagem,
                         int* codigoSistema)
{
    const Resultado resultado = Copia(relatorio).executa(caminhoDestino);
    if (resultado.falha == Falha::Nenhuma)
        return true;
    removeDestino(caminhoDestino);
    const int codigo = resultado.falha == Falha::Incompativel ? 0 : CodigoGravacaoBanco(resultado.erro, caminhoDestino);
    if (codigoSistema != nullptr)
        *codigoSistema = codigo;
    if (!mensagem)
        return false;
    if (resultado.falha == Falha::Incompativel)
        *mensagem = QStringLiteral("O Arquivo de Dados não é compatível com a versão deste aplicativo.\nÉ "
                                   "necessário reinstalar o aplicativo.");
    else if (codigo != 0)
        *mensagem = DescreveFalhaGravacao(codigo, caminhoDestino, resultado.causa);
    else
        *mensagem = QStringLiteral("Ocorreu um erro desconhecido") + u'\n' + resultado.causa;
    return false;
}

void MostraFalhaCopia(const QString& mensagem)
{
    MsgBox(mensagem, vbCritical + vbMsgBoxHelpButton, QStringLiteral("ZEV"), 1);
}

} // namespace zev
