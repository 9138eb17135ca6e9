/*
 * Keeps the plants that received the ore of one movement line, from reading to saving.
 * CarregaTransferencia joins the stored rows to tb_Usina for the plants' names, and
 * TransferenciasLinha holds the resulting list with its changed mark while the line is shown.
 * IncluirTransferencia writes the list back through the Execucao the caller hands in. Reading and
 * writing share the two forms of daLinha, one giving the condition text and the other its values,
 * so both must keep the same column order.
 */
#include "mining/movimento/TransferenciaUsinaMP.h"

#include "core/BancoDados.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

namespace zev::mineracao {

namespace {

// The line's rows; prefixo names the table's alias ("t.") or nothing.
QString daLinha(const QString& prefixo)
{
    return QStringLiteral(" WHERE %1MineradorCPF_CNPJ = ? AND %1AnoBaseZev = ? AND %1IdMina = ? AND %1VELM = ? "
                          "AND %1AnoVELM = ? AND %1IdMunicipio = ? AND %1IdMinerio = ?")
        .arg(prefixo);
}

// The values for the seven marks of the condition above. IncluirTransferencia also puts them at
// the head of each inserted row, so a change of order here must be made in the condition and in
// the INSERT as well.
QVariantList daLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    return {chave.declarante, chave.anoBase,     linha.idMina,   linha.velm,
            linha.anoVelm,    linha.idMunicipio, linha.idMinerio};
}

} // namespace

TransferenciaUsinaMP TransferenciaUsinaMP::daMina(qint64 idUsina, const QString& descUsina, double quantidade,
                                                  const QString& proprietario)
{
    return {idUsina, descUsina, quantidade, QStringLiteral("-1"), QStringLiteral("SIM"), proprietario};
}

TransferenciaUsinaMP TransferenciaUsinaMP::foraDaMina(qint64 idUsina, const QString& descUsina, double quantidade,
                                                      const QString& proprietario)
{
    return {idUsina, descUsina, quantidade, QStringLiteral("0"), QStringLiteral("NÃO"), proprietario};
}

TransferenciaUsinaMP TransferenciaUsinaMP::semLocal(qint64 idUsina, const QString& descUsina, double quantidade,
                                                    const QString& proprietario)
{
    return {idUsina, descUsina, quantidade, {}, {}, proprietario};
}

// Owner and number are compared together, as in the join on tb_Usina. An entry that already has
// the offered name does not count, so the result is false when nothing changed.
bool RenomeiaUsinas(MatrizTransferencia& matriz, const QList<UsinaOferecida>& usinas)
{
    bool renomeada = false;
    for (TransferenciaUsinaMP& t : matriz)
        for (const UsinaOferecida& u : usinas)
            if (u.proprietario == t.proprietario && u.idUsina == t.idUsina && u.descUsina != t.descUsina) {
                t.descUsina = u.descUsina;
                renomeada = true;
            }
    return renomeada;
}

bool CarregaTransferencia(const ChaveRelatorio& chave, const LinhaMovimento& linha, MatrizTransferencia& matriz,
                          QSqlError* erro)
{
    // Emptied before the read, so that after a failed read the caller does not keep the plants of
    // the line shown before.
    matriz.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT t.IdUsina, u.DescUsina, t.Quantidade, t.UsinaPropriaMina, t.ProprietarioCPF_CNPJ "
                       "FROM tb_Minerio_Transferencia_Usina t JOIN tb_Usina u ON u.MineradorCPF_CNPJ = "
                       "t.MineradorCPF_CNPJ AND u.AnoBaseZev = t.AnoBaseZev AND u.ProprietarioCPF_CNPJ = "
                       "t.ProprietarioCPF_CNPJ AND u.IdUsina = t.IdUsina") +
            daLinha(QStringLiteral("t.")) + QStringLiteral(" ORDER BY u.DescUsina COLLATE PTBR, t.IdUsina"),
        daLinha(chave, linha));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas) {
        TransferenciaUsinaMP t;
        t.idUsina = l.at(0).toLongLong();
        t.descUsina = l.at(1).toString();
        t.quantidade = l.at(2).toDouble();
        const QVariant local = l.at(3);
        if (!local.isNull()) {
            const QString texto = local.toString();
            // Example: a stored "1" becomes "-1" with an empty mark, and a later save of that
            // entry writes "-1". Null skips this block and leaves both texts empty.
            t.local = texto == QLatin1String("0") ? texto : QStringLiteral("-1");
            if (texto == QLatin1String("0"))
                t.marca = QStringLiteral("NÃO");
            else if (texto == QLatin1String("-1"))
                t.marca = QStringLiteral("SIM");
        }
        t.proprietario = l.at(4).toString();
        matriz << t;
    }
    return true;
}

bool TransferenciasLinha::carrega(const ChaveRelatorio& chave, const LinhaMovimento& linha, QSqlError* erro)
{
    // Cleared before the read, so a load that fails also leaves the line unmarked, with an empty
    // list.
    m_alterada = false;
    return CarregaTransferencia(chave, linha, m_matriz, erro);
}

void TransferenciasLinha::limpa()
{
    m_matriz.clear();
    m_alterada = false;
}

void TransferenciasLinha::altera(const MatrizTransferencia& matriz)
{
    // The whole list is replaced and marked as changed without a comparison, even when the new one
    // equals the old.
    m_matriz = matriz;
    m_alterada = true;
}

bool IncluirTransferencia(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                          const MatrizTransferencia& matriz, bool vendaRespondidaNao)
{
    const QVariantList chaveLinha = daLinha(chave, linha);
    // Deleting first keeps the new rows from meeting the old ones. The old rows are already gone
    // when a later step returns false, so getting them back takes the rollback of a transaction
    // around this call.
    if (!ex.executa(QStringLiteral("DELETE FROM tb_Minerio_Transferencia_Usina") + daLinha(QString()), chaveLinha))
        return false;
    // With the sale answered "Não" the deletion is the whole step: entries still in matriz are
    // neither checked nor stored, and that counts as success.
    if (vendaRespondidaNao)
        return true;
    QList<QVariantList> linhas;
    for (const TransferenciaUsinaMP& t : matriz) {
        // Every entry is checked while the rows are only being gathered. If the third of three
        // plants is refused, the first two have not been inserted either.
        if (!unidades::ExigeUsinaDestino(ex, chave, t.proprietario, t.idUsina, t.descUsina))
            return false;
        QVariantList valores = chaveLinha;
        // These four values follow the seven of the key and fill the eleven marks of the INSERT. A
        // blank location goes in as Null, which the load turns back into an empty text; marca is
        // not stored, as the load derives it from the location.
        valores << t.proprietario << t.idUsina << t.quantidade
                << (t.local.trimmed().isEmpty() ? QVariant() : QVariant(t.local));
        linhas << valores;
    }
    return ex.executaLote(
        QStringLiteral("INSERT INTO tb_Minerio_Transferencia_Usina (MineradorCPF_CNPJ, AnoBaseZev, "
                       "IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio, ProprietarioCPF_CNPJ, "
                       "IdUsina, Quantidade, UsinaPropriaMina) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        linhas);
}

} // namespace zev::mineracao
