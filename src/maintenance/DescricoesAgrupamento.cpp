/*
 * Rewrites the "/"-separated description kept with an energy or water matrix, or with a grouping,
 * when one of its member units is renamed or deleted. The two public updates check their kind
 * letter and hand over to atualiza, which finds the unit's stored name and its set through the
 * member row, edits the text in memory and writes it back within one transaction. The Conjunto
 * constants supply the table and column names, so the same statements serve matrices and
 * groupings.
 */
#include "maintenance/DescricoesAgrupamento.h"

#include "core/BancoDados.h"

#include <QStringList>
#include <QVariant>

namespace zev {

namespace {

// Table, key column and name column of one kind of unit. They go into the SQL as identifiers,
// which cannot be bound, so they are filled from the literals in unidade and not from a caller's
// text.
struct TabelaUnidade {
    QString tabela;
    QString id;
    QString nome;
};

// The member rows of a matrix or a grouping and the row that carries its description.
struct Conjunto {
    QString detalhe;
    QString colunaUnidade;
    QString colunaTipo;
    // The detail and head tables share this column name: atualiza reads the id from the first and
    // uses it in the WHERE of the second.
    QString colunaId;
    QString cabeca;
    QString colunaDescricao;
};

const Conjunto kMatriz{QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe"),
                       QStringLiteral("IdMina_Usina_Agua"),
                       QStringLiteral("Matriz"),
                       QStringLiteral("IdMatriz"),
                       QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                       QStringLiteral("DescMatriz")};

const Conjunto kAgrupamento{QStringLiteral("tb_Agrupamento_Detalhe"), QStringLiteral("IdMina_Usina"),
                            QStringLiteral("TipoAgrupamento"),        QStringLiteral("IdAgrupamento"),
                            QStringLiteral("tb_Agrupamento"),         QStringLiteral("DescAgrupamento")};

// For a letter other than M, U or A it returns false and leaves saida untouched, so atualiza
// refuses before building a statement.
bool unidade(const QString& letra, TabelaUnidade& saida)
{
    if (letra == QLatin1String("M"))
        saida = {QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"), QStringLiteral("DescMina")};
    else if (letra == QLatin1String("U"))
        saida = {QStringLiteral("tb_Usina"), QStringLiteral("IdUsina"), QStringLiteral("DescUsina")};
    else if (letra == QLatin1String("A"))
        saida = {QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), QStringLiteral("IdAguaMineral"),
                 QStringLiteral("DescAguaMineral")};
    else
        return false;
    return true;
}

// What tells a unit's member row from another unit's with the same number. A plant is found by its id
// alone (plant ids do not repeat within a report); its owner only has to be set. Complexes are marked as
// the matrices mark them in groupings too.
QString condicoesMembro(const Conjunto& conjunto, const QString& letra)
{
    // For mines and plants, AguaMineral is tested in the matrix table alone. The conditions rely
    // on the alias d that atualiza gives the detail table.
    const bool matriz = conjunto.detalhe == kMatriz.detalhe;
    if (letra == QLatin1String("M"))
        return matriz ? QStringLiteral(
                            "d.ProprietarioCPF_CNPJ IS NULL AND d.Mina = 1 AND d.Usina = 0 AND d.AguaMineral = 0")
                      : QStringLiteral("d.ProprietarioCPF_CNPJ IS NULL AND d.Mina = 1 AND d.Usina = 0");
    if (letra == QLatin1String("U"))
        return matriz ? QStringLiteral(
                            "d.ProprietarioCPF_CNPJ IS NOT NULL AND d.Mina = 0 AND d.Usina = 1 AND d.AguaMineral = 0")
                      : QStringLiteral("d.ProprietarioCPF_CNPJ IS NOT NULL AND d.Mina = 0 AND d.Usina = 1");
    return QStringLiteral("d.ProprietarioCPF_CNPJ IS NULL AND d.Mina = 0 AND d.Usina = 0 AND d.AguaMineral = 1");
}

// Every part equal to the name goes; the others keep their order and their inner blanks.
QString semUnidade(QString descricao, const QString& nome)
{
    QString resultado;
    // The slash travels with the part before it: "Mina A/Usina B/Mina C" without "Usina B"
    // collects "Mina A/", skips the middle and adds "Mina C".
    while (!descricao.trimmed().isEmpty()) {
        const qsizetype barra = descricao.indexOf(u'/');
        const QString parte = (barra < 0 ? descricao : descricao.left(barra)).trimmed();
        if (parte != nome)
            resultado += (barra < 0 ? descricao : descricao.left(barra + 1)).trimmed();
        descricao = barra < 0 ? QString() : descricao.mid(barra + 1);
    }
    // When the last part was the one removed, the slash of the part before it is left over: "Mina
    // A/Usina B" without "Usina B" is still "Mina A/" here.
    if (resultado.endsWith(u'/'))
        resultado.chop(1);
    return resultado;
}

// Only whole names are replaced: "Mina 1" never touches "Mina 10".
QString renomeada(const QString& descricao, const QString& anterior, const QString& nome)
{
    QStringList partes = descricao.split(u'/');
    for (QString& parte : partes)
        if (parte.trimmed() == anterior)
            parte = nome;
    return partes.join(u'/');
}

// The result is false in every case, so a check can refuse in a single return; erro may be null.
bool recusa(QSqlError* erro, const QString& motivo)
{
    if (erro)
        *erro = QSqlError(QString(), motivo, QSqlError::StatementError);
    return false;
}

// The argument checks run before the transaction opens. anterior is used in mode A only; mode E
// removes the name still stored.
bool atualiza(const ChaveRelatorio& chave, const Conjunto& conjunto, qint64 idUnidade, const QString& letra,
              const QString& tipo, const QString& modo, const QString& anterior, QSqlError* erro)
{
    TabelaUnidade tabela;
    if (!unidade(letra, tabela))
        return recusa(erro, QStringLiteral("Tipo de unidade desconhecido: \"%1\".").arg(letra));
    if (modo != QLatin1String("A") && modo != QLatin1String("E"))
        return recusa(erro, QStringLiteral("Modo de descrição desconhecido: \"%1\".").arg(modo));
    if (chave.vazia())
        return recusa(erro, QStringLiteral("Nenhum ZEV aberto."));

    return EmTransacao(erro, [&](Execucao& ex) {
        // GROUP BY folds repeated member rows with the same name and set into one. Identifiers are
        // put in by arg, values are bound in the order of the placeholders.
        const auto membro = ex.seleciona(
            QStringLiteral("SELECT u.%1, d.%2 FROM %3 d INNER JOIN %4 u ON u.%5 = d.%6 AND u.AnoBaseZev = d.AnoBaseZev "
                           "AND u.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ "
                           "WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.%7 = ? AND d.%6 = ? AND %8 "
                           "GROUP BY u.%1, d.%2")
                .arg(tabela.nome, conjunto.colunaId, conjunto.detalhe, tabela.tabela, tabela.id, conjunto.colunaUnidade,
                     conjunto.colunaTipo, condicoesMembro(conjunto, letra)),
            {chave.declarante, chave.anoBase, tipo, idUnidade});
        if (!membro)
            return false;
        // A query that ran and found nothing is success; only the missing result tested above is a
        // failure.
        if (membro->isEmpty())
            return true;
        // In mode A the unit was already saved, so this is its new name; in mode E it is the name
        // to take out.
        const QString nome = NomeNaDescricao(letra, idUnidade, membro->first().value(0).toString());
        const QVariant id = membro->first().value(1);

        const QString onde = QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %1 = ? AND %2 = ?")
                                 .arg(conjunto.colunaTipo, conjunto.colunaId);
        const QVariantList valoresChave{chave.declarante, chave.anoBase, tipo, id};
        const auto cabeca = ex.seleciona(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(conjunto.colunaDescricao, conjunto.cabeca, onde),
            valoresChave);
        if (!cabeca)
            return false;
        if (cabeca->isEmpty())
            return true;
        const QString descricao = cabeca->first().value(0).toString().trimmed();

        // Plant 2, unnamed until now, is saved as "Central": the empty anterior resolves to "Usina
        // nº 2", so "Mina 1/Usina nº 2" becomes "Mina 1/Central".
        QString nova = modo == QLatin1String("E")
                           ? semUnidade(descricao, nome)
                           : renomeada(descricao, NomeNaDescricao(letra, idUnidade, anterior), nome);
        // An emptied description is an empty text, not a missing one.
        if (nova.isNull())
            nova = QStringLiteral("");
        // The new text is bound first because its placeholder stands in SET, ahead of the four in
        // onde.
        return ex.executa(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(conjunto.cabeca, conjunto.colunaDescricao, onde),
            QVariantList{nova} + valoresChave);
    });
}

} // namespace

// The letter is not checked: anything other than M or U is named "Complexo". A name made only of
// blanks counts as absent.
QString NomeNaDescricao(const QString& tipoUnidade, qint64 idUnidade, const QString& nome)
{
    const QString proprio = nome.trimmed();
    if (!proprio.isEmpty())
        return proprio;
    const char* tipo = tipoUnidade == QLatin1String("M")   ? "Mina"
                       : tipoUnidade == QLatin1String("U") ? "Usina"
                                                           : "Complexo";
    return QStringLiteral("%1 nº %2").arg(QLatin1String(tipo)).arg(idUnidade);
}

bool AtualizaDescricaoMatriz(const ChaveRelatorio& chave, qint64 idUnidade, const QString& tipoUnidade,
                             const QString& matriz, const QString& modoDescricao, const QString& descricaoAnterior,
                             QSqlError* erro)
{
    // "E" means energy here but deletion in modoDescricao, so the two are checked apart, this one
    // before atualiza sees it.
    if (matriz != QLatin1String("E") && matriz != QLatin1String("H"))
        return recusa(erro, QStringLiteral("Tipo de matriz desconhecido: \"%1\".").arg(matriz));
    return atualiza(chave, kMatriz, idUnidade, tipoUnidade, matriz, modoDescricao, descricaoAnterior, erro);
}

bool AtualizaDescricaoAgrupamento(const ChaveRelatorio& chave, qint64 idUnidade, const QString& tipoUnidade,
                                  const QString& tipoAgrupamento, const QString& modoDescricao,
                                  const QString& descricaoAnterior, QSqlError* erro)
{
    // "M" is machinery here and a mine in tipoUnidade; the arguments are compared with separate
    // sets of letters.
    if (tipoAgrupamento != QLatin1String("I") && tipoAgrupamento != QLatin1String("M"))
        return recusa(erro, QStringLiteral("Tipo de agrupamento desconhecido: \"%1\".").arg(tipoAgrupamento));
    return atualiza(chave, kAgrupamento, idUnidade, tipoUnidade, tipoAgrupamento, modoDescricao, descricaoAnterior,
                    erro);
}

} // namespace zev
