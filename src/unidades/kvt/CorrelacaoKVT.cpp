/*
 * Reads, offers, checks and stores the percentages that link ZEV substances to KVT substances for
 * three kinds of record: reserve, raw production and beneficiated production. The kind selects a
 * table with its key columns, the matching key values and the source of permitted pairs, and the
 * SQL is assembled from these with positional placeholders, so texts and values must be put
 * together in the same order. The choice queries leave out pairs already in the grid, and the two
 * checks judge the lines as typed. Saving does not call those checks: it replaces the editable
 * rows in one transaction and, for a reserve, discards the raw production correlations of the same
 * substances.
 */
#include "unidades/kvt/CorrelacaoKVT.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"
#include "unidades/kvt/TabelasKVT.h"

#include <QLocale>

#include <algorithm>

namespace zev::mineracao {

namespace detalhe {

// The descriptions are built once and live until the program ends, so callers may keep the
// reference. The order of the key columns is binding: ValoresChave lists its values in the same
// order, and a column moved in one place alone would be compared with another column's value.
const TabelaKVT& Tabela(OrigemKVT origem)
{
    static const TabelaKVT reserva{QStringLiteral("tb_Recurso_Mineral_Substancia_KVT"),
                                   {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                                    QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                                    QStringLiteral("IdMinerio")},
                                   QStringLiteral("tb_Recurso_Mineral_Substancia"),
                                   QStringLiteral("tb_Recurso_Mineral_Minerio")};
    static const TabelaKVT bruta{QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
                                 {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                                  QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("AnoVELM"),
                                  QStringLiteral("IdMinerio"), QStringLiteral("IdMunicipio")},
                                 QString(),
                                 QStringLiteral("tb_Mov_Producao_Bruta_Minerio")};
    static const TabelaKVT beneficiada{QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"),
                                       {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                                        QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"),
                                        QStringLiteral("IdMinerio"), QStringLiteral("IdProdutoBeneficiado")},
                                       QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
                                       QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio")};
    // The last kind leaves the switch and is returned below it, so every path returns a
    // description. The other switches on the kind are built the same way.
    switch (origem) {
    case OrigemKVT::Reserva:
        return reserva;
    case OrigemKVT::Bruta:
        return bruta;
    case OrigemKVT::Beneficiada:
        break;
    }
    return beneficiada;
}

// Gives the values for the placeholders of CondicaoChave, one for each key column: six for the
// reserve, seven for raw production, whose municipality comes last, and six for beneficiated
// production. The first six of raw production are exactly the reserve's.
QVariantList ValoresChave(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave)
{
    switch (origem) {
    case OrigemKVT::Reserva:
        return {relatorio.declarante, relatorio.anoBase, chave.idMina, chave.velm, chave.anoVelm, chave.idMinerio};
    case OrigemKVT::Bruta:
        return {relatorio.declarante, relatorio.anoBase, chave.idMina,     chave.velm,
                chave.anoVelm,        chave.idMinerio,   chave.idMunicipio};
    case OrigemKVT::Beneficiada:
        break;
    }
    return {relatorio.declarante, relatorio.anoBase, chave.proprietario,
            chave.idUsina,        chave.idMinerio,   chave.idProdutoBeneficiado};
}

// With the alias "r" the reserve gives "r.MineradorCPF_CNPJ = ? AND r.AnoBaseZev = ?" and so on
// through its six columns. Without an alias the bare names suit a DELETE or a query on a single
// table. Only fixed column names enter the text; the values are bound.
QString CondicaoChave(OrigemKVT origem, const QString& alias)
{
    const QString prefixo = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    QStringList condicoes;
    for (const QString& coluna : Tabela(origem).chave)
        condicoes << prefixo + coluna + QStringLiteral(" = ?");
    return condicoes.join(QStringLiteral(" AND "));
}

// Tells where the permitted pairs come from. Whatever the kind, the relation is called r and the
// KVT substance k, and the callers' SQL depends on those two aliases. An empty condition means
// that the general relation applies without restriction, as for a reserve.
FonteKVT Fonte(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave)
{
    const QString kvt = QStringLiteral(" JOIN tb_Substancia_KVT k ON k.IdSubstanciaKVT = r.IdSubstanciaKVT");
    switch (origem) {
    case OrigemKVT::Reserva:
        return {QStringLiteral("FROM tb_Relacao_Substancia_ZEV_KVT r") + kvt, QString(), {}};
    case OrigemKVT::Bruta:
        // Raw production is correlated like the reserve of the same mine, process and ore, in any municipality.
        return {QStringLiteral("FROM tb_Recurso_Mineral_Substancia_KVT r") + kvt,
                CondicaoChave(OrigemKVT::Reserva, QStringLiteral("r")),
                ValoresChave(OrigemKVT::Reserva, relatorio, chave)};
    case OrigemKVT::Beneficiada:
        break;
    }
    // Beneficiated production uses the general relation, narrowed to the KVT substances linked to
    // the product; the plant and the ore play no part in the choice.
    return {QStringLiteral("FROM tb_Relacao_Substancia_ZEV_KVT r") + kvt +
                QStringLiteral(" JOIN tb_Relacao_Substancia_KVT_Produto_Beneficiado p"
                               " ON p.IdSubstanciaKVT = r.IdSubstanciaKVT"),
            QStringLiteral("p.IdProdutoBeneficiado = ?"),
            {chave.idProdutoBeneficiado}};
}

} // namespace detalhe

using namespace detalhe;

namespace {

// "123.456/2001": characters 1 to 3 and 5 to 7 are the number, the last four the year.
void leProcesso(ChaveKVT& chave, const QString& processo)
{
    // The positions are fixed and the format is not checked. "123.456/2001" gives "123456" and
    // "2001", but "12.456/2001" would give "12.56/", so the text must come with its three-digit
    // groups complete.
    chave.velm = processo.mid(0, 3) + processo.mid(4, 3);
    chave.anoVelm = processo.right(4);
}

// The conditions that leave out the pairs already in the grid, and their values.
QString semPares(const QList<ParKVT>& pares, QVariantList& valores)
{
    // Text and values grow together, four values for two pairs. The values go to the end of the
    // list, so the returned text must also stand after every other placeholder of the query.
    QString condicao;
    for (const auto& [substancia, kvt] : pares) {
        condicao += QStringLiteral(" AND NOT (r.IdSubstancia = ? AND r.IdSubstanciaKVT = ?)");
        valores << substancia << kvt;
    }
    return condicao;
}

QString eCondicao(const QString& condicao)
{
    // An empty condition stays empty, which keeps a stray AND out of the query.
    return condicao.isEmpty() ? QString() : QStringLiteral(" AND ") + condicao;
}

// The decimals a share shows: the digits after its comma.
int casasMostradas(const QString& texto)
{
    // "33,33" has 5 characters with the comma at index 2, which gives 5 - 2 - 1 = 2 decimals. "50"
    // and "50," both give 0.
    const QString limpo = texto.trimmed();
    const qsizetype virgula = limpo.lastIndexOf(QLatin1Char(','));
    return virgula < 0 ? 0 : static_cast<int>(limpo.size() - virgula - 1);
}

// Beyond this a double no longer holds every decimal a share may show.
constexpr int kMaximoCasas = 9;

} // namespace

QString TextoOrigemKVT(OrigemKVT origem)
{
    switch (origem) {
    case OrigemKVT::Reserva:
        return QStringLiteral("Reserva");
    case OrigemKVT::Bruta:
        return QStringLiteral("Bruta");
    case OrigemKVT::Beneficiada:
        break;
    }
    return QStringLiteral("Beneficiada");
}

std::optional<OrigemKVT> OrigemKVTDoTexto(const QString& texto)
{
    // Each kind is compared through TextoOrigemKVT, so the two directions cannot drift apart. The
    // match is exact, including capitals and spaces; any other text gives no kind.
    for (const OrigemKVT origem : {OrigemKVT::Reserva, OrigemKVT::Bruta, OrigemKVT::Beneficiada})
        if (texto == TextoOrigemKVT(origem))
            return origem;
    return std::nullopt;
}

// Fills only the fields that the reserve's key uses; the others keep the defaults of ChaveKVT.
ChaveKVT ChaveKVT::reserva(qint64 idMina, const QString& processo, qint64 idMinerio)
{
    ChaveKVT chave;
    chave.idMina = idMina;
    leProcesso(chave, processo);
    chave.idMinerio = idMinerio;
    return chave;
}

ChaveKVT ChaveKVT::bruta(qint64 idMina, const QString& processo, qint64 idMinerio, qint64 idMunicipio)
{
    // Built on the reserve's key because Fonte looks up the reserve with this same object: mine,
    // process and ore must be filled in the same way.
    ChaveKVT chave = reserva(idMina, processo, idMinerio);
    chave.idMunicipio = idMunicipio;
    return chave;
}

ChaveKVT ChaveKVT::beneficiada(const QString& proprietario, qint64 idUsina, qint64 idMinerio,
                               qint64 idProdutoBeneficiado)
{
    ChaveKVT chave;
    chave.proprietario = proprietario;
    chave.idUsina = idUsina;
    chave.idMinerio = idMinerio;
    chave.idProdutoBeneficiado = idProdutoBeneficiado;
    return chave;
}

QString ListaIdsKVT(const QList<qint64>& ids)
{
    QStringList textos;
    for (const qint64 id : ids)
        textos << QString::number(id);
    return textos.join(QLatin1Char(','));
}

// Reads back what ListaIdsKVT writes and tolerates more: "3, x,,7" gives 3 and 7. Empty parts are
// skipped, spaces trimmed and parts that are not whole numbers dropped; order and repetitions are
// kept.
QList<qint64> IdsDaListaKVT(const QString& lista)
{
    QList<qint64> ids;
    for (const QString& parte : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = parte.trimmed().toLongLong(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

QString TextoParticipacao(double valor)
{
    // Uses the fewest digits that still read back as the same number: 50 gives "50" and 33.3 gives
    // "33,3". Padding with zeros would change the number of decimals that CriticaCampos takes as
    // its precision.
    return QString::number(valor, 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool LinhasCorrelacaoKVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                         QList<LinhaCorrelacaoKVT>& linhas, QSqlError* erro)
{
    // Emptied before the query, so a failed read leaves no lines from an earlier record.
    linhas.clear();
    Execucao ex;
    const auto lidas =
        ex.seleciona(QStringLiteral("SELECT c.IdSubstancia, s.DescSubstancia, c.IdSubstanciaKVT, "
                                    "k.DescSubstanciaKVT, c.Percentual, c.PermiteAlteracao FROM ") +
                         Tabela(origem).tabela +
                         QStringLiteral(" c JOIN tb_Substancia s ON s.IdSubstancia = c.IdSubstancia"
                                        " JOIN tb_Substancia_KVT k ON k.IdSubstanciaKVT = c.IdSubstanciaKVT"
                                        " WHERE ") +
                         CondicaoChave(origem, QStringLiteral("c")) + QStringLiteral(" ORDER BY c.rowid"),
                     ValoresChave(origem, relatorio, chave));
    if (!lidas)
        return ex.entregaErro(erro);
    // The indices follow the order of the SELECT. A null percentage becomes an empty text, which
    // keeps a share not yet given apart from a stored zero.
    for (const QVariantList& l : *lidas)
        linhas << LinhaCorrelacaoKVT{l[0].toLongLong(),
                                     l[1].toString(),
                                     l[2].toLongLong(),
                                     l[3].toString(),
                                     l[4].isNull() ? QString() : TextoParticipacao(l[4].toDouble()),
                                     l[5].toInt() != 0};
    return true;
}

// Offers those of the given substances that still have a permitted pair outside the grid. Because
// the exclusions are inside the EXISTS, a substance with three permitted pairs stays on offer
// until all three are used.
ConsultaLista ConsultaSubstanciasKVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                                     const QList<qint64>& ids, const QList<ParKVT>& pares)
{
    const FonteKVT fonte = Fonte(origem, relatorio, chave);
    ConsultaLista consulta;
    // The values follow the placeholders from left to right: the ids of the IN list, the source's
    // condition, then the excluded pairs. Two ids for raw production with one pair in the grid
    // make 2 + 6 + 2 = 10.
    for (const qint64 id : ids)
        consulta.valores << id;
    consulta.valores << fonte.valores;
    const QString excluidos = semPares(pares, consulta.valores);
    consulta.sql =
        QStringLiteral("SELECT s.IdSubstancia, s.DescSubstancia FROM tb_Substancia s WHERE s.IdSubstancia IN (") +
        QStringList(ids.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
        QStringLiteral(") AND EXISTS (SELECT 1 ") + fonte.de +
        QStringLiteral(" WHERE r.IdSubstancia = s.IdSubstancia") + eCondicao(fonte.condicao) + excluidos +
        QLatin1Char(')');
    return consulta;
}

ConsultaLista ConsultaKVTDaSubstancia(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                                      qint64 idSubstancia, const QList<ParKVT>& pares)
{
    const FonteKVT fonte = Fonte(origem, relatorio, chave);
    ConsultaLista consulta;
    // The substance goes first because its placeholder opens the WHERE, before the source's
    // condition and the exclusions.
    consulta.valores << idSubstancia << fonte.valores;
    const QString excluidos = semPares(pares, consulta.valores);
    // DISTINCT keeps a KVT substance from being listed twice when the joins reach it by more than
    // one row.
    consulta.sql = QStringLiteral("SELECT DISTINCT k.IdSubstanciaKVT, k.DescSubstanciaKVT ") + fonte.de +
                   QStringLiteral(" WHERE r.IdSubstancia = ?") + eCondicao(fonte.condicao) + excluidos;
    return consulta;
}

CriticaKVT CriticaCampos(const QList<LinhaCorrelacaoKVT>& linhas, const QList<qint64>& oferecidas)
{
    // Absence is checked before the totals: an offered substance without a single line has no
    // total to judge, and the loop over the lines would never meet it. Its result carries true in
    // the last field, a wrong total false.
    for (const qint64 id : oferecidas)
        if (std::none_of(linhas.cbegin(), linhas.cend(),
                         [id](const LinhaCorrelacaoKVT& l) { return l.idSubstancia == id; }))
            return {false,
                    QStringLiteral("Por favor, correlacione a substância do ZEV com a(s) substância(s) do "
                                   "KVT-Tresmundal. A soma dos percentuais de participação deverá ser igual a 100%."),
                    true};
    for (const LinhaCorrelacaoKVT& linha : linhas) {
        // The total covers every line of the same substance, wherever it stands in the list, and
        // the first substance that fails is the one reported.
        double soma = 0;
        int casas = 0;
        for (const LinhaCorrelacaoKVT& outra : linhas)
            if (outra.idSubstancia == linha.idSubstancia) {
                soma += ValorNumerico(outra.percentual);
                if (EhNumero(outra.percentual))
                    casas = std::max(casas, casasMostradas(outra.percentual));
            }
        // The total is compared at the finest precision typed for the substance. 33,33 + 33,33 +
        // 33,34 is compared with 100 at two decimals and passes, with the binary residue of the
        // sum ignored; three times 33,3 makes 99,9, which at one decimal is refused.
        if (!IguaisNasCasas(soma, 100, std::min(casas, kMaximoCasas)))
            return {false,
                    QStringLiteral("O total do percentual da substância ") + linha.descSubstancia +
                        QStringLiteral(" deverá ser igual a 100%"),
                    false};
    }
    return {};
}

bool ParticipacoesCorretas(const QList<LinhaCorrelacaoKVT>& linhas)
{
    // Looks at each share alone, while CriticaCampos looks at the totals. A share of 0 is refused,
    // 100 is accepted, and an empty list passes.
    return std::none_of(linhas.cbegin(), linhas.cend(), [](const LinhaCorrelacaoKVT& l) {
        const double valor = ValorNumerico(l.percentual);
        return valor == 0 || valor > 100;
    });
}

// Replaces the editable correlation rows of one record. The unit and the record are confirmed
// before anything is deleted, and all of it runs in a single EmTransacao call, so the deletion and
// the new rows belong together. An empty list of lines leaves the record without editable rows.
bool GravaCorrelacaoKVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                        const QList<LinhaCorrelacaoKVT>& linhas, QSqlError* erro)
{
    const TabelaKVT& tabela = Tabela(origem);
    const QVariantList valoresChave = ValoresChave(origem, relatorio, chave);
    // The record's unit: a mine's for the reserve and the raw movement, a plant's for the beneficiated movement.
    const bool usina = origem == OrigemKVT::Beneficiada;
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!(usina ? unidades::ExigeUnidade(ex, relatorio, unidades::UnidadeRelatorio::Usina,
                                             {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                             {chave.proprietario, chave.idUsina})
                    : unidades::ExigeUnidade(ex, relatorio, unidades::UnidadeRelatorio::Mina,
                                             {QStringLiteral("IdMina")}, {chave.idMina})))
            return false;
        // A record deleted meanwhile (from another window, by a cascade) takes no correlation rows.
        if (!ex.existe(QStringLiteral("SELECT 1 FROM ") + tabela.registro + QStringLiteral(" WHERE ") +
                           CondicaoChave(origem),
                       valoresChave))
            return ex.ok() && ex.recusa(QStringLiteral("Registro não encontrado."));
        // Rows with PermiteAlteracao 0 are fixed and stay in the table. The loop below skips the
        // fixed lines for the same reason: inserting them would repeat rows that were not deleted.
        ex.executa(QStringLiteral("DELETE FROM ") + tabela.tabela + QStringLiteral(" WHERE ") + CondicaoChave(origem) +
                       QStringLiteral(" AND PermiteAlteracao = 1"),
                   valoresChave);
        // The placeholders are the key columns plus the four columns named after them: 6 + 4 = 10
        // for the reserve, 7 + 4 = 11 for raw production. The values passed must keep that order,
        // key first.
        const QString insere =
            QStringLiteral("INSERT INTO ") + tabela.tabela + QStringLiteral(" (") +
            tabela.chave.join(QLatin1Char(',')) +
            QStringLiteral(", IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao) VALUES (") +
            QStringList(tabela.chave.size() + 4, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        // Raw production is correlated against the reserve: what it had for these substances no longer holds.
        const QString excluiBruta = QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia_KVT WHERE ") +
                                    CondicaoChave(OrigemKVT::Reserva) + QStringLiteral(" AND IdSubstancia = ?");
        for (const LinhaCorrelacaoKVT& linha : linhas) {
            if (linha.permiteAlteracao)
                ex.executa(insere, valoresChave + QVariantList{linha.idSubstancia, linha.idSubstanciaKVT,
                                                               ValorNumerico(linha.percentual), 1});
            // Runs for fixed lines too, and a substance with several lines merely repeats the
            // deletion. valoresChave fits the statement because here the kind is the reserve,
            // whose key has no municipality, so the raw production rows go in all municipalities.
            if (origem == OrigemKVT::Reserva)
                ex.executa(excluiBruta, valoresChave + QVariantList{linha.idSubstancia});
        }
        // The statements above are not tested one by one; their outcome is asked for here and
        // decides the result of the transaction.
        return ex.ok();
    });
}

} // namespace zev::mineracao
