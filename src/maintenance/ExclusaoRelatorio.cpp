#include "maintenance/ExclusaoRelatorio.h"

#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"

#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace zev {

namespace {

// The complexes, the technicians' links, the operators' links, the mines and the declarant row wait
// for the person pass: the pass reads the links, and the links hang on the units.
constexpr int kSlotsRetidos[] = {22, 26, 78, 81, 138};

bool falha(const QSqlQuery& q, QSqlError* erro)
{
    if (erro)
        *erro = q.lastError();
    return false;
}

class Exclusao {
public:
    Exclusao(const QString& id, const QString& ano, QSqlError* erro) : m_id(id), m_ano(ano), m_erro(erro) {}

    bool apagaDoRelatorio(const QString& tabela)
    {
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral("DELETE FROM ") + tabela +
                  QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"));
        q.addBindValue(m_id);
        q.addBindValue(m_ano);
        return q.exec() || falha(q, m_erro);
    }

    // The persons the report names in a link table.
    bool pessoasNomeadas(const VinculoPessoa& v, QVariantList& pessoas)
    {
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral(
                      "SELECT DISTINCT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %1 IS NOT NULL")
                      .arg(QLatin1String(v.coluna), QLatin1String(v.tabelaVinculo)));
        q.addBindValue(m_id);
        q.addBindValue(m_ano);
        if (!q.exec())
            return falha(q, m_erro);
        while (q.next())
            pessoas << q.value(0);
        return true;
    }

    // Once the report's links are gone, a person that no link of any stored report names goes too.
    bool apagaPessoasSemVinculo(const VinculoPessoa& v, const QVariantList& pessoas)
    {
        if (pessoas.isEmpty())
            return true;
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND NOT EXISTS (SELECT 1 FROM %3 l WHERE l.%2 = %1.%2)")
                      .arg(QLatin1String(v.tabelaPessoa), QLatin1String(v.coluna), QLatin1String(v.tabelaVinculo)));
        q.addBindValue(pessoas);
        return q.execBatch() || falha(q, m_erro);
    }

    bool executa()
    {
        QStringList primeiras = TabelasSomenteCascatas();
        primeiras << gstrMatrizTabelas.intervalo(kSlotsCorrelacao.de, kSlotsCorrelacao.ate);
        for (const QString& tabela : primeiras)
            if (!apagaDoRelatorio(tabela))
                return false;
        for (int slot = kSlotsRelatorio.de; slot <= kSlotsRelatorio.ate; ++slot) {
            if (std::ranges::find(kSlotsRetidos, slot) != std::end(kSlotsRetidos))
                continue;
            if (!apagaDoRelatorio(gstrMatrizTabelas[slot]))
                return false;
        }
        for (const VinculoPessoa& v : kVinculosPessoas) {
            QVariantList pessoas;
            if (!pessoasNomeadas(v, pessoas) || !apagaDoRelatorio(QLatin1String(v.tabelaVinculo)))
                return false;
            // The technicians' links hang on the complexes and mines, which can go now.
            if (v.slot == 141 && !(apagaDoRelatorio(gstrMatrizTabelas[22]) && apagaDoRelatorio(gstrMatrizTabelas[81])))
                return false;
            if (!apagaPessoasSemVinculo(v, pessoas))
                return false;
        }
        return true;
    }

private:
    QString m_id;
    QString m_ano;
    QSqlError* m_erro;
};

} // namespace

bool ExcluiRelatorio(const QString& mineradorCpfCnpj, const QString& anoBase, QSqlError* erro)
{
    Transacao transacao;
    if (!transacao.valida()) {
        if (erro)
            *erro = transacao.erro();
        return false;
    }
    if (!Exclusao(mineradorCpfCnpj, anoBase, erro).executa())
        return false;
    if (!transacao.confirma()) {
        if (erro)
            *erro = transacao.erro();
        return false;
    }
    return true;
}

} // namespace zev
