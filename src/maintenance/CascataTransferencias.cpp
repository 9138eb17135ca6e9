#include "maintenance/CascataTransferencias.h"

#include "core/EstadoGlobal.h"
#include "maintenance/ListasTabelas.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace zev {

namespace cascata {

namespace {

const QString kChavePlanta = QStringLiteral(" WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano"
                                            " AND ProprietarioCPF_CNPJ = :proprietario AND IdUsina = :usina");

bool usaMarcador(const QString& sql, const QString& nome)
{
    const QRegularExpression marcador(QLatin1Char(':') + nome + QStringLiteral("\\b"));
    return sql.contains(marcador);
}

} // namespace

Execucao::Execucao() : m_cpf(g.gstrMineradorCPF_CNPJ), m_ano(g.gstrAnoBaseZEV)
{
    if (m_cpf.isEmpty() || m_ano.isEmpty())
        falha(QStringLiteral("Nenhum ZEV aberto: a exclusão em cascata não foi executada."));
    else if (!m_transacao.valida())
        m_erro = m_transacao.erro().isValid()
                     ? m_transacao.erro()
                     : QSqlError(QStringLiteral(
                                     "A operação em andamento já falhou: a exclusão em cascata não foi executada."),
                                 {}, QSqlError::TransactionError);
}

bool Execucao::falha(const QString& texto)
{
    if (ok())
        m_erro = QSqlError(texto, {}, QSqlError::StatementError);
    return false;
}

bool Execucao::roda(QSqlQuery& q, const QString& sql, const QVariantMap& valores)
{
    if (!ok())
        return false;
    // Every statement of a cascade is limited to the open report; one that is not would reach the
    // rows of every report in the database.
    if (!usaMarcador(sql, QStringLiteral("cpf")) || !usaMarcador(sql, QStringLiteral("ano")))
        return falha(QStringLiteral("Comando de exclusão em cascata sem a chave do ZEV."));
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        m_erro = q.lastError();
        return false;
    }
    q.bindValue(QStringLiteral(":cpf"), m_cpf);
    q.bindValue(QStringLiteral(":ano"), m_ano);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (usaMarcador(sql, it.key()))
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!q.exec()) {
        m_erro = q.lastError();
        return false;
    }
    return true;
}

QList<QSqlRecord> Execucao::seleciona(const QString& sql, const QVariantMap& valores)
{
    QList<QSqlRecord> linhas;
    QSqlQuery q(Conexao());
    if (!roda(q, sql, valores))
        return linhas;
    while (q.next())
        linhas.append(q.record());
    if (q.lastError().isValid())
        m_erro = q.lastError();
    return ok() ? linhas : QList<QSqlRecord>();
}

bool Execucao::executa(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q(Conexao());
    return roda(q, sql, valores);
}

bool Execucao::conclui(QSqlError* erro)
{
    if (ok() && !m_transacao.confirma())
        m_erro = m_transacao.erro().isValid()
                     ? m_transacao.erro()
                     : QSqlError(QStringLiteral("A operação em andamento falhou: a exclusão em cascata foi desfeita."),
                                 {}, QSqlError::TransactionError);
    if (!ok() && erro)
        *erro = m_erro;
    return ok();
}

bool Execucao::primeiraVez(const QString& chave)
{
    if (m_feitos.contains(chave))
        return false;
    m_feitos.insert(chave);
    return true;
}

bool VarreProduto(Execucao& ex, const QString& proprietario, qint64 usina, qint64 minerio, qint64 produto,
                  const std::function<bool()>& antesMovimento)
{
    const QString chave = QStringLiteral("%1|%2|%3|%4|%5")
                              .arg(antesMovimento ? QStringLiteral("PS") : QStringLiteral("P"), proprietario)
                              .arg(usina)
                              .arg(minerio)
                              .arg(produto);
    if (!ex.primeiraVez(chave))
        return ex.ok();

    const QVariantMap planta{{QStringLiteral("proprietario"), proprietario},
                             {QStringLiteral("usina"), usina},
                             {QStringLiteral("minerio"), minerio},
                             {QStringLiteral("produto"), produto}};
    const ListaTabelas& lista = gstrMatrizBeneficiada;
    for (int slot = 1; slot <= 26 && ex.ok(); ++slot) {
        const QString tabela = lista[slot];
        if (slot == 1 || slot == 17) {
            // A cost or CFEM group that holds the product goes whole: the database takes its members,
            // costs, quotas and monthly figures along, so no later group with the same number inherits them.
            const auto grupos = ex.seleciona(QStringLiteral("SELECT DISTINCT IdGrupoProdutoBeneficiado FROM ") +
                                                 tabela + QStringLiteral("_Detalhe") + kChavePlanta +
                                                 QStringLiteral(" AND IdProdutoBeneficiado = :produto"),
                                             planta);
            for (const QSqlRecord& grupo : grupos) {
                QVariantMap valores = planta;
                valores.insert(QStringLiteral("grupo"), grupo.value(0));
                ex.executa(QStringLiteral("DELETE FROM ") + tabela + kChavePlanta +
                               QStringLiteral(" AND IdGrupoProdutoBeneficiado = :grupo"),
                           valores);
            }
        } else if ((slot >= 2 && slot <= 9) || slot == 26) {
            ex.executa(QStringLiteral("DELETE FROM ") + tabela + kChavePlanta +
                           QStringLiteral(" AND IdProdutoBeneficiado = :produto"),
                       planta);
        } else if (slot >= 18 && slot <= 24) {
            if (slot == 18 && antesMovimento && !antesMovimento())
                break;
            ex.executa(QStringLiteral("DELETE FROM ") + tabela + kChavePlanta +
                           QStringLiteral(" AND IdMinerio = :minerio AND IdProdutoBeneficiado = :produto"),
                       planta);
        }
        // The CFEM production tables and the group members are left to the groups above; the mass
        // balance is the feed sweep's.
    }
    return ex.ok();
}

bool VarreAlimentacao(Execucao& ex, const QString& proprietario, qint64 usina, qint64 minerio)
{
    if (!ex.primeiraVez(QStringLiteral("A|%1|%2|%3").arg(proprietario).arg(usina).arg(minerio)))
        return ex.ok();
    const QVariantMap planta{{QStringLiteral("proprietario"), proprietario},
                             {QStringLiteral("usina"), usina},
                             {QStringLiteral("minerio"), minerio}};
    for (const QString& tabela : {QStringLiteral("tb_Fornecedor_Minerio_Municipio"),
                                  QStringLiteral("tb_Fornecedor_Minerio"), gstrMatrizBeneficiada[25]})
        ex.executa(QStringLiteral("DELETE FROM ") + tabela + kChavePlanta + QStringLiteral(" AND IdMinerio = :minerio"),
                   planta);
    return ex.ok();
}

bool ExcluiTransferenciaUsinas(Execucao& ex, const TransferenciaUsinas& transferencia)
{
    const QVariantMap valores{{QStringLiteral("proprietario"), transferencia.ProprietarioCPF_CNPJ},
                              {QStringLiteral("usina"), transferencia.IdUsina},
                              {QStringLiteral("proprietarioDestino"), transferencia.ProprietarioCPF_CNPJDestino},
                              {QStringLiteral("usinaDestino"), transferencia.IdUsinaDestino},
                              {QStringLiteral("produto"), transferencia.IdProdutoBeneficiado}};
    // At the destination the product received is an input ore: its balance row is keyed by it.
    const QString balanco = QStringLiteral(
        " FROM tb_Transferencia_entre_Usinas t"
        " JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND b.AnoBaseZev = t.AnoBaseZev"
        " AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJDestino AND b.IdUsina = t.IdUsinaDestino"
        " AND b.IdMinerio = t.IdProdutoBeneficiado");
    const QString filtro =
        QStringLiteral(" WHERE t.MineradorCPF_CNPJ = :cpf AND t.AnoBaseZev = :ano"
                       " AND t.ProprietarioCPF_CNPJ = :proprietario AND t.IdUsina = :usina"
                       " AND t.ProprietarioCPF_CNPJDestino = :proprietarioDestino AND t.IdUsinaDestino = :usinaDestino"
                       " AND t.IdProdutoBeneficiado = :produto");

    const auto produtos = ex.seleciona(
        QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino, t.IdProdutoBeneficiado,"
                       " m.IdProdutoBeneficiado") +
            balanco +
            QStringLiteral(" JOIN tb_Mov_Producao_Beneficiada_Minerio m ON m.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ"
                           " AND m.AnoBaseZev = b.AnoBaseZev AND m.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ"
                           " AND m.IdUsina = b.IdUsina AND m.IdMinerio = b.IdMinerio") +
            filtro,
        valores);
    for (const QSqlRecord& r : produtos)
        if (!VarreProduto(ex, r.value(0).toString(), r.value(1).toLongLong(), r.value(2).toLongLong(),
                          r.value(3).toLongLong()))
            return false;

    const auto alimentacao = ex.seleciona(
        QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino, t.IdProdutoBeneficiado") +
            balanco + filtro + QStringLiteral(" AND b.QtdMinerioMinasProprias = t.Quantidade"),
        valores);
    for (const QSqlRecord& r : alimentacao)
        if (!VarreAlimentacao(ex, r.value(0).toString(), r.value(1).toLongLong(), r.value(2).toLongLong()))
            return false;
    return ex.ok();
}

bool ExcluiTransferenciaMinerio(Execucao& ex, const TransferenciaMinerio& transferencia)
{
    const QVariantMap valores{{QStringLiteral("velm"), transferencia.VELM},
                              {QStringLiteral("anoVelm"), transferencia.AnoVELM},
                              {QStringLiteral("mina"), transferencia.IdMina},
                              {QStringLiteral("municipio"), transferencia.IdMunicipio},
                              {QStringLiteral("minerio"), transferencia.IdMinerio},
                              {QStringLiteral("proprietario"), transferencia.ProprietarioCPF_CNPJ},
                              {QStringLiteral("usina"), transferencia.IdUsina}};
    const QString balanco = QStringLiteral(
        " FROM tb_Minerio_Transferencia_Usina t"
        " JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND b.AnoBaseZev = t.AnoBaseZev"
        " AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND b.IdUsina = t.IdUsina AND b.IdMinerio = t.IdMinerio");
    const QString filtro = QStringLiteral(
        " WHERE t.MineradorCPF_CNPJ = :cpf AND t.AnoBaseZev = :ano AND t.VELM = :velm AND t.AnoVELM = :anoVelm"
        " AND t.IdMina = :mina AND t.IdMunicipio = :municipio AND t.IdMinerio = :minerio"
        " AND t.ProprietarioCPF_CNPJ = :proprietario AND t.IdUsina = :usina");

    const auto produtos = ex.seleciona(
        QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, m.IdProdutoBeneficiado") +
            balanco +
            QStringLiteral(" JOIN tb_Mov_Producao_Beneficiada_Minerio m ON m.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ"
                           " AND m.AnoBaseZev = b.AnoBaseZev AND m.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ"
                           " AND m.IdUsina = b.IdUsina AND m.IdMinerio = b.IdMinerio") +
            filtro,
        valores);
    for (const QSqlRecord& r : produtos) {
        const QString proprietario = r.value(0).toString();
        const qint64 usina = r.value(1).toLongLong();
        const qint64 minerio = r.value(2).toLongLong();
        const qint64 produto = r.value(3).toLongLong();
        // The plants this product was passed to lose what they made of it. Their own transfers are not
        // followed: the cascade goes one plant further and stops, whatever chain or cycle follows.
        const auto segueTransferencias = [&]() {
            const auto destinos = ex.seleciona(
                QStringLiteral(
                    "SELECT DISTINCT ProprietarioCPF_CNPJDestino, IdUsinaDestino FROM tb_Transferencia_entre_Usinas"
                    " WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano AND ProprietarioCPF_CNPJ = :proprietario"
                    " AND IdUsina = :usina AND IdMinerio = :minerio AND IdProdutoBeneficiado = :produto"),
                {{QStringLiteral("proprietario"), proprietario},
                 {QStringLiteral("usina"), usina},
                 {QStringLiteral("minerio"), minerio},
                 {QStringLiteral("produto"), produto}});
            for (const QSqlRecord& d : destinos)
                if (!ExcluiTransferenciaUsinas(
                        ex, {proprietario, usina, d.value(0).toString(), d.value(1).toLongLong(), produto}))
                    return false;
            return ex.ok();
        };
        if (!VarreProduto(ex, proprietario, usina, minerio, produto, segueTransferencias))
            return false;
    }

    // The plant's feed of this ore goes when the transfer was its whole own-mine quantity, or when the
    // transfer does not say whether the plant lies at the mine.
    const auto alimentacao = ex.seleciona(
        QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio") + balanco + filtro +
            QStringLiteral(" AND (b.QtdMinerioMinasProprias = t.Quantidade OR t.UsinaPropriaMina IS NULL)"),
        valores);
    for (const QSqlRecord& r : alimentacao)
        if (!VarreAlimentacao(ex, r.value(0).toString(), r.value(1).toLongLong(), r.value(2).toLongLong()))
            return false;
    return ex.ok();
}

} // namespace cascata

bool ExcluiTransferenciaMinerio(const TransferenciaMinerio& transferencia, QSqlError* erro)
{
    cascata::Execucao ex;
    cascata::ExcluiTransferenciaMinerio(ex, transferencia);
    return ex.conclui(erro);
}

bool ExcluiTransferenciaUsinas(const TransferenciaUsinas& transferencia, QSqlError* erro)
{
    cascata::Execucao ex;
    cascata::ExcluiTransferenciaUsinas(ex, transferencia);
    return ex.conclui(erro);
}

} // namespace zev
