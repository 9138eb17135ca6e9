#include "reportfiles/CopiaRelatorio.h"

#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"
#include "platform/Mensagens.h"

#include <QSqlQuery>
#include <QStringList>

namespace zev {

using namespace platform;

namespace {

const QString kConexaoDestino = QStringLiteral("DataEnvDestino");
const QString kBancoOrigem = QStringLiteral("origem");

enum class Falha { Nenhuma, Incompativel, Desconhecida };

QString aspas(const QString& nome)
{
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The columns of a table in declaration order; empty when the database has no such table.
QStringList colunas(const QSqlDatabase& db, const QString& tabela, const QString& banco)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"));
    q.addBindValue(tabela);
    q.addBindValue(banco);
    QStringList nomes;
    if (q.exec())
        while (q.next())
            nomes << q.value(0).toString();
    return nomes;
}

// Which rows of a listed table travel with the report.
QString condicao(int slot, QVariantList& valores, const QString& id, const QString& ano)
{
    const QString doRelatorio = QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    if (slot >= kSlotsPessoas.de && slot <= kSlotsPessoas.ate) {
        // Only the persons this report names: other declarants' people never leave the machine with it.
        for (const VinculoPessoa& v : kVinculosPessoas) {
            if (v.slot != slot)
                continue;
            valores << id << ano;
            return QStringLiteral("%1 IN (SELECT %1 FROM %2.%3 WHERE ")
                       .arg(QLatin1String(v.coluna), kBancoOrigem, QLatin1String(v.tabelaVinculo)) +
                   doRelatorio + QLatin1Char(')');
        }
    }
    if (slot >= kSlotsExtensiveis.de && slot <= kSlotsExtensiveis.ate)
        return QStringLiteral("Inclusao <> 0");
    valores << id << ano;
    return doRelatorio;
}

class Copia {
public:
    Copia(QSqlDatabase destino, const QString& id, const QString& ano)
        : m_destino(std::move(destino)), m_id(id), m_ano(ano)
    {
    }

    Falha copiaTabela(int slot)
    {
        const QString tabela = gstrMatrizTabelas[slot];
        const QStringList deOrigem = colunas(m_destino, tabela, kBancoOrigem);
        const QStringList deDestino = colunas(m_destino, tabela, QStringLiteral("main"));
        if (deOrigem.isEmpty() || deDestino.isEmpty())
            return Falha::Incompativel;
        QVariantList valores;
        const QString onde = condicao(slot, valores, m_id, m_ano);
        // Position by position over the source's field count: the target's field at each position is
        // filled from the source field of the same name; fields past that count keep their defaults.
        QStringList campos;
        for (qsizetype i = 0; i < deOrigem.size() && i < deDestino.size(); ++i)
            if (deOrigem.contains(deDestino[i], Qt::CaseInsensitive))
                campos << aspas(deDestino[i]);
        // Fields that do not line up refuse the first row to be written; a table with no row of the
        // report to copy is passed.
        if (campos.size() < deOrigem.size())
            return temLinhas(tabela, onde, valores) ? Falha::Desconhecida : Falha::Nenhuma;
        const QString lista = campos.join(QStringLiteral(", "));
        QSqlQuery q(m_destino);
        q.prepare(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1 WHERE ")
                      .arg(aspas(tabela), lista, kBancoOrigem) +
                  onde);
        for (const QVariant& v : valores)
            q.addBindValue(v);
        return q.exec() ? Falha::Nenhuma : Falha::Desconhecida;
    }

    // Whether the source table holds a row to copy (a failing look-up counts as one: it fails the copy).
    bool temLinhas(const QString& tabela, const QString& onde, const QVariantList& valores)
    {
        QSqlQuery q(m_destino);
        q.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1.%2 WHERE ").arg(kBancoOrigem, aspas(tabela)) + onde +
                  QLatin1Char(')'));
        for (const QVariant& v : valores)
            q.addBindValue(v);
        return !q.exec() || !q.next() || q.value(0).toBool();
    }

    Falha executa()
    {
        if (!TabelaExiste(m_destino, QStringLiteral("tb_Configuracao")))
            return Falha::Incompativel;
        QSqlQuery q(m_destino);
        // The copy writes children before parents.
        if (!q.exec(QStringLiteral("PRAGMA foreign_keys = OFF")))
            return Falha::Desconhecida;
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + kBancoOrigem);
        q.addBindValue(Conexao().databaseName());
        if (!q.exec())
            return Falha::Desconhecida;
        Falha resultado = Falha::Nenhuma;
        {
            Transacao transacao(m_destino);
            if (!transacao.valida())
                resultado = Falha::Desconhecida;
            for (int slot = 1; resultado == Falha::Nenhuma && slot <= gstrMatrizTabelas.tamanho(); ++slot)
                resultado = copiaTabela(slot);
            if (resultado == Falha::Nenhuma && !transacao.confirma())
                resultado = Falha::Desconhecida;
        }
        q.exec(QStringLiteral("DETACH DATABASE ") + kBancoOrigem);
        return resultado;
    }

private:
    QSqlDatabase m_destino;
    QString m_id;
    QString m_ano;
};

} // namespace

bool CopiaRelatorioBanco(const ChaveRelatorio& relatorio, const QString& caminhoDestino, QString* mensagem)
{
    // A connection left open by an earlier copy is dropped first.
    FechaConexaoAvulsa(kConexaoDestino);
    Falha resultado = Falha::Desconhecida;
    {
        QSqlDatabase destino = AbreConexaoAvulsa(kConexaoDestino, caminhoDestino);
        if (destino.isOpen())
            resultado = Copia(destino, relatorio.declarante, relatorio.anoBase).executa();
    }
    FechaConexaoAvulsa(kConexaoDestino);
    if (resultado == Falha::Nenhuma)
        return true;
    if (mensagem)
        *mensagem = resultado == Falha::Incompativel
                        ? QStringLiteral("O Arquivo de Dados não é compatível com a versão deste aplicativo.\nÉ "
                                         "necessário reinstalar o aplicativo.")
                        : QStringLiteral("Ocorreu um erro desconhecido");
    return false;
}

void MostraFalhaCopia(const QString& mensagem)
{
    MsgBox(mensagem, vbCritical + vbMsgBoxHelpButton, QStringLiteral("ZEV"), 1);
}

} // namespace zev
