#include "maintenance/CascataTransferencias.h"

#include "maintenance/ListasTabelas.h"

#include <QRegularExpression>

namespace zev {

namespace cascata {

namespace {

const QString kChavePlanta = QStringLiteral(" WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano"
                                            " AND ProprietarioCPF_CNPJ = :proprietario AND IdUsina = :usina");

const QRegularExpression& marcador()
{
    static const QRegularExpression nomeado(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    return nomeado;
}

} // namespace

Execucao::Execucao(zev::Execucao& ex, const ChaveRelatorio& chave)
    : m_ex(ex), m_chave{{QStringLiteral("cpf"), chave.declarante}, {QStringLiteral("ano"), chave.anoBase}}
{
}

bool Execucao::posicional(const QString& sql, const QVariantMap& valores, QString& texto, QVariantList& ordem)
{
    if (!ok())
        return false;
    QStringList nomes;
    qsizetype inicio = 0;
    for (auto it = marcador().globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        nomes << m.captured(1);
        texto += QStringView(sql).mid(inicio, m.capturedStart() - inicio);
        texto += u'?';
        inicio = m.capturedEnd();
    }
    texto += QStringView(sql).mid(inicio);
    // Every statement of a cascade is limited to the report; one that is not would reach the rows of
    // every report in the database.
    if (!nomes.contains(QStringLiteral("cpf")) || !nomes.contains(QStringLiteral("ano")))
        return falha(QStringLiteral("Comando de exclusão em cascata sem a chave do ZEV."));
    for (const QString& nome : nomes) {
        const QVariantMap& origem = m_chave.contains(nome) ? m_chave : valores;
        if (!origem.contains(nome))
            return falha(QStringLiteral("Comando de exclusão em cascata sem o valor de :%1.").arg(nome));
        ordem << origem.value(nome);
    }
    return true;
}

QList<QVariantList> Execucao::seleciona(const QString& sql, const QVariantMap& valores)
{
    QString texto;
    QVariantList ordem;
    if (!posicional(sql, valores, texto, ordem))
        return {};
    return m_ex.seleciona(texto, ordem).value_or(QList<QVariantList>());
}

bool Execucao::executa(const QString& sql, const QVariantMap& valores)
{
    QString texto;
    QVariantList ordem;
    return posicional(sql, valores, texto, ordem) && m_ex.executa(texto, ordem);
}

bool Execucao::primeiraVez(const QString& chave)
{
    if (m_feitos.contains(chave))
        return false;
    m_feitos.insert(chave);
    return true;
}

bool ExecutaCascata(const ChaveRelatorio& chave, QSqlError* erro, const std::function<bool(Execucao&)>& corpo)
{
    return EmTransacao(erro, [&](zev::Execucao& ex) {
        if (chave.vazia())
            return ex.recusa(QStringLiteral("Nenhum ZEV aberto: a exclusão em cascata não foi executada."));
        Execucao cascata(ex, chave);
        return corpo(cascata) && cascata.ok();
    });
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
            for (const QVariantList& grupo : grupos) {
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
    for (const QVariantList& r : produtos)
        if (!VarreProduto(ex, r.value(0).toString(), r.value(1).toLongLong(), r.value(2).toLongLong(),
                          r.value(3).toLongLong()))
            return false;

    const auto alimentacao = ex.seleciona(
        QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino, t.IdProdutoBeneficiado") +
            balanco + filtro + QStringLiteral(" AND b.QtdMinerioMinasProprias = t.Quantidade"),
        valores);
    for (const QVariantList& r : alimentacao)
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
    for (const QVariantList& r : produtos) {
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
            for (const QVariantList& d : destinos)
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
    for (const QVariantList& r : alimentacao)
        if (!VarreAlimentacao(ex, r.value(0).toString(), r.value(1).toLongLong(), r.value(2).toLongLong()))
            return false;
    return ex.ok();
}

} // namespace cascata

bool ExcluiTransferenciaMinerio(const ChaveRelatorio& chave, const TransferenciaMinerio& transferencia, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Execucao& ex) { return cascata::ExcluiTransferenciaMinerio(ex, transferencia); });
}

bool ExcluiTransferenciaUsinas(const ChaveRelatorio& chave, const TransferenciaUsinas& transferencia, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Execucao& ex) { return cascata::ExcluiTransferenciaUsinas(ex, transferencia); });
}

} // namespace zev
