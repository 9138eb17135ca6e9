/*
 * Keeps the stored correlation rows of a record in step with the substances its screen lists. The
 * functions build their SQL from the table and key columns of the origin, so one body serves the
 * three tables. What a substance may be attributed to is counted in relacoes, which both the
 * writing check and the read-only one use, so that they produce the same Ids list for the same
 * data. A save that rewrites the record takes a copy of the rows first and puts it back
 * afterwards, on one Execucao, before the default rows are worked out again.
 */
#include "unidades/kvt/ManutencaoKVT.h"

#include "controls/GradeMatriz.h"
#include "core/BancoDados.h"
#include "unidades/kvt/TabelasKVT.h"

#include <algorithm>
#include <optional>

namespace zev::mineracao {

using namespace detalhe;

namespace {

// The KVT substances a substance may be attributed to.
std::optional<QList<QVariantList>> relacoes(Execucao& ex, OrigemKVT origem, const ChaveRelatorio& relatorio,
                                            const ChaveKVT& chave, qint64 idSubstancia)
{
    // For Bruta the source is the stored reserve correlation, so its result changes whenever that
    // correlation does; the other origins start from the catalogue.
    const FonteKVT fonte = Fonte(origem, relatorio, chave);
    // DISTINCT matters because the callers decide by the size of the result: a pair the source
    // gives twice must still count as one way. The substance's value goes first because its
    // placeholder stands before those of the condition.
    return ex.seleciona(QStringLiteral("SELECT DISTINCT k.IdSubstanciaKVT ") + fonte.de +
                            QStringLiteral(" JOIN tb_Substancia s ON s.IdSubstancia = r.IdSubstancia"
                                           " WHERE r.IdSubstancia = ?") +
                            (fonte.condicao.isEmpty() ? QString() : QStringLiteral(" AND ") + fonte.condicao),
                        QVariantList{idSubstancia} + fonte.valores);
}

QString colunasLinha(const TabelaKVT& tabela)
{
    // Both inserts bind their values by position in this order: the key, the two ids, the share
    // and the flag. A column added here needs a value in each of them and a higher count than the
    // 4 they add to the key size.
    return tabela.chave.join(QLatin1Char(',')) +
           QStringLiteral(", IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao");
}

QString marcadores(qsizetype quantos)
{
    // Gives 3 as "?,?,?".
    return QStringList(quantos, QStringLiteral("?")).join(QLatin1Char(','));
}

} // namespace

bool Verifica_Substancia_KVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                             const QList<qint64>& substancias, QString& ids, QSqlError* erro)
{
    const TabelaKVT& tabela = Tabela(origem);
    const QVariantList valoresChave = ValoresChave(origem, relatorio, chave);
    QList<qint64> aCorrelacionar;
    const bool feito = EmTransacao(erro, [&](Execucao& ex) {
        ex.executa(QStringLiteral("DELETE FROM ") + tabela.tabela + QStringLiteral(" WHERE ") + CondicaoChave(origem) +
                       QStringLiteral(" AND PermiteAlteracao = 0"),
                   valoresChave);
        // A row the user stored for the same pair becomes the default row.
        const QString insere = QStringLiteral("INSERT OR REPLACE INTO ") + tabela.tabela + QStringLiteral(" (") +
                               colunasLinha(tabela) + QStringLiteral(") VALUES (") +
                               marcadores(tabela.chave.size() + 4) + QLatin1Char(')');
        // Unlike the first DELETE, this one has no PermiteAlteracao condition, so the user's rows
        // of the substance go too.
        const QString excluiSubstancia = QStringLiteral("DELETE FROM ") + tabela.tabela + QStringLiteral(" WHERE ") +
                                         CondicaoChave(origem) + QStringLiteral(" AND IdSubstancia = ?");
        for (const qint64 id : substancias) {
            const auto kvt = relacoes(ex, origem, relatorio, chave, id);
            if (!kvt)
                return false;
            // With substances 12, 7 and 30 having 2, 1 and 3 relations, 12 and 30 go into the list
            // and 7 gets a row at 100, so `ids` ends as "12,30".
            if (kvt->size() > 1) {
                aCorrelacionar << id;
            } else if (kvt->size() == 1) {
                if (origem == OrigemKVT::Bruta)
                    ex.executa(excluiSubstancia, valoresChave + QVariantList{id});
                ex.executa(insere, valoresChave + QVariantList{id, kvt->first().first(), 100.0, 0});
            }
        }
        return ex.ok();
    });
    // On failure `ids` keeps what the caller had in it, so a screen must not read it as a new
    // answer.
    if (feito)
        ids = ListaIdsKVT(aCorrelacionar);
    return feito;
}

bool Habilita_Botao_KVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                        const QList<qint64>& substancias, QString& ids, QSqlError* erro)
{
    Execucao ex;
    QList<qint64> aCorrelacionar;
    for (const qint64 id : substancias) {
        const auto kvt = relacoes(ex, origem, relatorio, chave, id);
        // A failed read ends the loop before `ids` is assigned; a partial list never reaches the
        // caller.
        if (!kvt)
            return ex.entregaErro(erro);
        if (kvt->size() > 1)
            aCorrelacionar << id;
    }
    ids = ListaIdsKVT(aCorrelacionar);
    return true;
}

bool Excluir_Registro_Substancia_KVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                                     const QList<qint64>& substancias, QSqlError* erro)
{
    const QVariantList valoresChave = ValoresChave(origem, relatorio, chave);
    return EmTransacao(erro, [&](Execucao& ex) {
        const QString exclui = QStringLiteral("DELETE FROM ") + Tabela(origem).tabela + QStringLiteral(" WHERE ") +
                               CondicaoChave(origem) + QStringLiteral(" AND IdSubstancia = ?");
        // An empty list deletes nothing and still succeeds.
        for (const qint64 id : substancias)
            ex.executa(exclui, valoresChave + QVariantList{id});
        return ex.ok();
    });
}

bool Excluir_Todo_Registro_Substancia_KVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                                          QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        return ex.executa(QStringLiteral("DELETE FROM ") + Tabela(origem).tabela + QStringLiteral(" WHERE ") +
                              CondicaoChave(origem),
                          ValoresChave(origem, relatorio, chave));
    });
}

bool Controla_Exclusao_KVT(Execucao& ex, OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                           MatrizSubstanciaExc& instantaneo)
{
    // The copy carries its own origin and keys, so the rows go back under the key they were taken
    // from.
    instantaneo = MatrizSubstanciaExc{origem, relatorio, chave, {}};
    // The rowid order is the order of storing, which the loop that writes the rows back repeats,
    // so the dialog's grid keeps its sequence.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdSubstancia, IdSubstanciaKVT, Percentual, "
                                                    "PermiteAlteracao FROM ") +
                                         Tabela(origem).tabela + QStringLiteral(" WHERE ") + CondicaoChave(origem) +
                                         QStringLiteral(" ORDER BY rowid"),
                                     ValoresChave(origem, relatorio, chave));
    // The copy has no rows at this point. Passing it to Controla_Inclusao_KVT would empty the key,
    // so the save must stop on false.
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas)
        instantaneo.linhas << LinhaSubstanciaExc{l[0].toLongLong(), l[1].toLongLong(), l[2], l[3].toInt() != 0};
    return true;
}

bool Controla_Inclusao_KVT(Execucao& ex, const MatrizSubstanciaExc& instantaneo)
{
    const OrigemKVT origem = instantaneo.origem;
    const TabelaKVT& tabela = Tabela(origem);
    const QVariantList valoresChave = ValoresChave(origem, instantaneo.relatorio, instantaneo.chave);
    // Whatever the save left of the key's rows gives way to the copy, so that no row comes back twice.
    ex.executa(QStringLiteral("DELETE FROM ") + tabela.tabela + QStringLiteral(" WHERE ") + CondicaoChave(origem),
               valoresChave);
    // The insert takes its values from a SELECT so that a condition can be attached: when the
    // record no longer has the substance, the SELECT yields no row and nothing is inserted,
    // without an error. With no substance table the condition is left out and every row is
    // written.
    QString insere = QStringLiteral("INSERT INTO ") + tabela.tabela + QStringLiteral(" (") + colunasLinha(tabela) +
                     QStringLiteral(") SELECT ") + marcadores(tabela.chave.size() + 4);
    if (!tabela.substancias.isEmpty())
        insere += QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ") + tabela.substancias + QStringLiteral(" WHERE ") +
                  CondicaoChave(origem) + QStringLiteral(" AND IdSubstancia = ?)");
    for (const LinhaSubstanciaExc& linha : instantaneo.linhas) {
        QVariantList valores = valoresChave + QVariantList{linha.idSubstancia, linha.idSubstanciaKVT, linha.percentual,
                                                           linha.permiteAlteracao ? 1 : 0};
        // The EXISTS part has placeholders of its own, so the key and the substance are bound a
        // second time, after the row's values.
        if (!tabela.substancias.isEmpty())
            valores += valoresChave + QVariantList{linha.idSubstancia};
        ex.executa(insere, valores);
    }
    return ex.ok();
}

bool Controle_Exclusao(const ChaveRelatorio& relatorio, const ChaveKVT& reserva, const QList<qint64>& substancias,
                       QString& aviso, QSqlError* erro)
{
    Execucao ex;
    const QVariantList valoresChave = ValoresChave(OrigemKVT::Reserva, relatorio, reserva);
    // The raw-production table is searched with the reserve's key, which lacks IdMunicipio; that
    // is what makes a row of any municipality match. The search ends at the first substance found.
    const bool correlacionada = std::any_of(substancias.cbegin(), substancias.cend(), [&](qint64 id) {
        return ex.existe(QStringLiteral("SELECT 1 FROM tb_Mov_Producao_Bruta_Substancia_KVT WHERE ") +
                             CondicaoChave(OrigemKVT::Reserva) + QStringLiteral(" AND IdSubstancia = ?"),
                         valoresChave + QVariantList{id});
    });
    // An empty `aviso` may mean no match or a failed read; the return value tells them apart.
    aviso = correlacionada && ex.ok()
                ? QStringLiteral("Confira as substâncias KVT correlacionadas na Movimentação da Produção Bruta.")
                : QString();
    return ex.entregaErro(erro);
}

DestinacaoBruta DestinacaoBruta::dosRodapes(const GradeMatriz& grade)
{
    DestinacaoBruta destinacao;
    // totais[0] comes from footer column 2 and totais[4] from column 6, so moving the grid's
    // columns means changing this offset.
    for (int i = 0; i < 5; ++i)
        destinacao.totais[static_cast<size_t>(i)] = grade.valorRodape(i + 2);
    return destinacao;
}

bool DestinacaoBruta::comQuantidade() const
{
    // One positive total is enough: 0, 0, 12.5, 0, 0 gives true, while five zeros, the initial
    // state, give false.
    return std::any_of(totais.cbegin(), totais.cend(), [](double total) { return total > 0; });
}

} // namespace zev::mineracao
