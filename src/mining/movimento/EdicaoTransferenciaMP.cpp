/*
 * Holds the rules for editing the plants that a line's ore goes to, apart from the screen itself.
 * The line's rounded totals choose a mode, and that mode then steers the title and label, the
 * field checks and the kind of entry built; its sale flag matches the filter on the plants
 * offered. The remaining functions look for conflicts, one in the matrix being edited and the
 * others in the stored rows. The database functions only read: their bool tells whether the query
 * ran, and the answer is in the reference parameter.
 */
#include "mining/movimento/EdicaoTransferenciaMP.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "mining/movimento/CalculoProducaoBruta.h"

namespace zev::mineracao {

namespace {

using F = FiguraMensal;

// Shared by the two cases of DecideModoTransferencia in which treatment and transfer may both
// apply.
const QString kTituloAmbos = QStringLiteral("Dados de Tratamento/Transferência");
const QString kRotuloTratamento = QStringLiteral("Quantidade de Minério destinado para Tratamento:");

} // namespace

TotaisTransferencia TotaisTransferencia::de(const MesesMovimento& meses)
{
    // Rounding comes first so that the mode follows what the footer shows: a sum of 0.004 becomes
    // 0.00 and counts as no quantity.
    const auto rodape = [&meses](F f) { return Arredonda(meses.total(f), 2); };
    // The values are matched by position, so this order has to follow the declaration of the
    // struct's members.
    return {rodape(F::QtdVenda), rodape(F::QtdTratamento), rodape(F::QtdTransfTratamento),
            rodape(F::QtdTransfTransformacao)};
}

ModoTransferencia DecideModoTransferencia(bool perguntaVendaVisivel, const TotaisTransferencia& totais)
{
    // Both transfers must be zero; either one alone is enough to rule out the single-destination
    // cases that use this flag.
    const bool semTransferencias = ZeroNasCasas(totais.transfTratamento) && ZeroNasCasas(totais.transfTransformacao);
    ModoTransferencia m;
    m.venda = perguntaVendaVisivel;
    if (m.venda) {
        // In sale mode the treatment total isn't consulted: 50 sold, 10 treated and no transfers
        // still gives the sale title and label.
        if (totais.venda > 0 && semTransferencias)
            return {true, false, TipoDestino::Tratamento, QStringLiteral("Destino do Minério"),
                    QStringLiteral("Quantidade de Minério Vendido:")};
        return {true, true, TipoDestino::Tratamento, kTituloAmbos, kRotuloTratamento};
    }
    // Treatment alone, for example 30 treated and both transfers at zero, settles the type without
    // asking the user.
    if (!ZeroNasCasas(totais.tratamento) && semTransferencias)
        return {false, false, TipoDestino::Tratamento, TituloTipoDestino(TipoDestino::Tratamento),
                RotuloTipoDestino(TipoDestino::Tratamento)};
    // Reached with treatment at zero, for example 20 transferred for treatment and nothing for
    // transformation. A line with every total at zero also ends here.
    if (ZeroNasCasas(totais.tratamento) &&
        (ZeroNasCasas(totais.transfTratamento) || ZeroNasCasas(totais.transfTransformacao)))
        return {false, false, TipoDestino::Transferencia, TituloTipoDestino(TipoDestino::Transferencia),
                RotuloTipoDestino(TipoDestino::Transferencia)};
    // With 30 treated and 20 transferred the totals can't tell which kind a plant belongs to. The
    // type starts as Nenhum, which CriticaCamposTransferencia refuses until one is chosen.
    return {false, true, TipoDestino::Nenhum, kTituloAmbos, kRotuloTratamento};
}

QString TituloTipoDestino(TipoDestino tipo)
{
    switch (tipo) {
    case TipoDestino::Tratamento:
        return QStringLiteral("Dados de Tratamento em Usina nesta Mina");
    case TipoDestino::Transferencia:
        return QStringLiteral("Dados de Transferência para Tratamento em Usina fora desta Mina");
    case TipoDestino::Nenhum:
        break;
    }
    return QStringLiteral("Dados de Tratamento e/ou Transferência");
}

QString RotuloTipoDestino(TipoDestino tipo)
{
    // Nenhum shares the treatment label, the same text DecideModoTransferencia gives while no type
    // is chosen.
    return tipo == TipoDestino::Transferencia ? QStringLiteral("Quantidade de Minério Transferido:")
                                              : kRotuloTratamento;
}

bool UsinasTransferencia(const ChaveRelatorio& chave, bool modoVenda, QList<UsinaOferecida>& usinas, QSqlError* erro)
{
    // Cleared before the query, so a failure leaves an empty list and not the plants of an earlier
    // call.
    usinas.clear();
    Execucao ex;
    // Sale mode offers only plants whose PropriedadeUsina is filled in and isn't 'P'. IdUsina
    // breaks ties, so plants with equal names keep a stable order.
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT IdUsina, DescUsina, ProprietarioCPF_CNPJ FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                       "AnoBaseZev = ?") +
            (modoVenda ? QStringLiteral(" AND PropriedadeUsina IS NOT NULL AND PropriedadeUsina <> 'P'") : QString()) +
            QStringLiteral(" ORDER BY DescUsina COLLATE PTBR, IdUsina"),
        {chave.declarante, chave.anoBase});
    if (!linhas)
        return ex.entregaErro(erro);
    // Columns are read by position; a change to the SELECT list has to be made here too.
    for (const QVariantList& l : *linhas)
        usinas << UsinaOferecida{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toString()};
    return true;
}

// Returns the first failure in a fixed order: plant, quantity, type, then the sale's own rule. A
// missing quantity is not the same as zero: an empty field is refused in every mode, while a typed
// 0 is refused only in sale mode.
FalhaTransferencia CriticaCamposTransferencia(const ModoTransferencia& modo, bool usinaEscolhida,
                                              const std::optional<double>& quantidade, TipoDestino tipo)
{
    if (!usinaEscolhida)
        return FalhaTransferencia::SemUsina;
    if (!quantidade)
        return FalhaTransferencia::SemQuantidade;
    if (tipo == TipoDestino::Nenhum)
        return FalhaTransferencia::SemTipo;
    if (modo.venda && ZeroNasCasas(*quantidade))
        return FalhaTransferencia::VendaSemQuantidade;
    return FalhaTransferencia::Nenhuma;
}

QString MensagemFalhaTransferencia(FalhaTransferencia falha)
{
    switch (falha) {
    case FalhaTransferencia::Nenhuma:
        return {};
    case FalhaTransferencia::VendaSemQuantidade:
        return QStringLiteral("Preencha valor no campo Quantidade de Minério Vendido.");
    // The three missing fields share one message; the separate values still let the caller tell
    // which field it was.
    case FalhaTransferencia::SemUsina:
    case FalhaTransferencia::SemQuantidade:
    case FalhaTransferencia::SemTipo:
        break;
    }
    return QStringLiteral("Campo obrigatório não informado.");
}

TransferenciaUsinaMP EntradaTransferencia(const ModoTransferencia& modo, TipoDestino tipo, const UsinaOferecida& usina,
                                          double quantidade)
{
    // The sale is tested before the type because DecideModoTransferencia returns Tratamento in
    // sale mode. Testing the type first would build a sold plant as one of this mine.
    if (modo.venda)
        return TransferenciaUsinaMP::semLocal(usina.idUsina, usina.descUsina, quantidade, usina.proprietario);
    if (tipo == TipoDestino::Tratamento)
        return TransferenciaUsinaMP::daMina(usina.idUsina, usina.descUsina, quantidade, usina.proprietario);
    // Everything that isn't Tratamento lands here, Nenhum included, so the fields must have passed
    // CriticaCamposTransferencia first.
    return TransferenciaUsinaMP::foraDaMina(usina.idUsina, usina.descUsina, quantidade, usina.proprietario);
}

// Searches the matrix being edited, not the stored rows, and gives the first match; -1 means
// absent, also for an empty matrix.
qsizetype PosicaoUsina(const MatrizTransferencia& matriz, qint64 idUsina)
{
    for (qsizetype i = 0; i < matriz.size(); ++i)
        if (matriz.at(i).idUsina == idUsina)
            return i;
    return -1;
}

QString PerguntaUsinaRepetida()
{
    return QStringLiteral("A Usina já esta cadastrada. Deseja Recuperar os dados?");
}

bool ExisteMinaTratamento(const ChaveRelatorio& chave, const LinhaMovimento& linha, const UsinaOferecida& usina,
                          std::optional<QString>& mina, QSqlError* erro)
{
    // No value means no conflict. An empty text is a conflict with a mine that has no name, so
    // callers must test whether mina holds a value, not whether the text is empty.
    mina.reset();
    Execucao ex;
    // Looks for the plant marked "-1" under a different mine; rows of the line's own mine don't
    // conflict. The LEFT JOIN and COALESCE keep a conflict even when the mine's name can't be
    // found. For a line of mine 5 with the plant marked in mines 3 and 7, mine 3 is reported.
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT COALESCE(m.DescMina, '') FROM tb_Minerio_Transferencia_Usina t LEFT JOIN "
                       "tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND m.AnoBaseZev = "
                       "t.AnoBaseZev AND m.IdMina = t.IdMina WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND "
                       "t.ProprietarioCPF_CNPJ = ? AND t.IdUsina = ? AND t.UsinaPropriaMina = '-1' AND t.IdMina <> ? "
                       "ORDER BY t.IdMina LIMIT 1"),
        {chave.declarante, chave.anoBase, usina.proprietario, usina.idUsina, linha.idMina});
    if (!linhas)
        return ex.entregaErro(erro);
    if (!linhas->isEmpty())
        mina = linhas->first().at(0).toString();
    return true;
}

QString MensagemMinaTratamento(const QString& descUsina, const QString& descMina)
{
    return QStringLiteral("Não é possível salvar os dados da Usina ") + descUsina +
           QStringLiteral(", pois ela se encontra localizada na mina ") + descMina + QStringLiteral(".");
}

bool TemBalancoMassa(const ChaveRelatorio& chave, const LinhaMovimento& linha, const UsinaOferecida& usina, bool& tem,
                     QSqlError* erro)
{
    Execucao ex;
    // The key has the plant, its owner and the ore but no mine, so a balance counts whichever line
    // fed the plant.
    tem = ex.existe(QStringLiteral("SELECT 1 FROM tb_Balanco_Massa WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                   "ProprietarioCPF_CNPJ = ? AND IdUsina = ? AND IdMinerio = ?"),
                    {chave.declarante, chave.anoBase, usina.proprietario, usina.idUsina, linha.idMinerio});
    return ex.entregaErro(erro);
}

bool ExisteTransferencia(const ChaveRelatorio& chave, const LinhaMovimento& linha, const UsinaOferecida& usina,
                         bool& existe, QSqlError* erro)
{
    Execucao ex;
    // Uses the line's whole key plus the plant and its owner, whatever the row's mark. The nine
    // values are bound by position and must keep the order of the placeholders.
    existe = ex.existe(QStringLiteral("SELECT 1 FROM tb_Minerio_Transferencia_Usina WHERE MineradorCPF_CNPJ = ? AND "
                                      "AnoBaseZev = ? AND IdMina = ? AND VELM = ? AND AnoVELM = ? AND IdMunicipio = ? "
                                      "AND IdMinerio = ? AND ProprietarioCPF_CNPJ = ? AND IdUsina = ?"),
                       {chave.declarante, chave.anoBase, linha.idMina, linha.velm, linha.anoVelm, linha.idMunicipio,
                        linha.idMinerio, usina.proprietario, usina.idUsina});
    return ex.entregaErro(erro);
}

} // namespace zev::mineracao
