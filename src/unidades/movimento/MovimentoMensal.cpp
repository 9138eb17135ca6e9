/*
 * Builds and runs the SQL that reads, writes and deletes one line's monthly figures, from table,
 * prefix and key names given by the caller. Names are joined into the statement text while values
 * are bound to `?` marks, so columns and values must be listed in the same order. The functions
 * work on the `Execucao` passed in and return false when a statement fails.
 */
#include "unidades/movimento/MovimentoMensal.h"

#include "core/BancoDados.h"

namespace zev::mineracao {

namespace {

QString marcadores(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

} // namespace

const std::array<QString, kMeses>& SufixosMeses()
{
    static const std::array<QString, kMeses> sufixos{
        QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"), QStringLiteral("Abr"),
        QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"),
        QStringLiteral("Set"), QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    return sufixos;
}

QString ChaveLinhaMensal::condicao() const
{
    // The join leaves the last column without its mark, which the final piece adds: A and B give `
    // WHERE A = ? AND B = ?`. At least one column is needed.
    return QStringLiteral(" WHERE ") + colunas.join(QStringLiteral(" = ? AND ")) + QStringLiteral(" = ?");
}

bool LeMensal(Execucao& ex, const TabelaMensal& tabela, const ChaveLinhaMensal& chave, QList<MesesFigura>& meses,
              bool& existe)
{
    // Zeros are set first, so a failed query or an absent row still hands back one full array per
    // figure.
    meses = QList<MesesFigura>(tabela.figuras.size(), MesesFigura{});
    existe = false;
    QStringList colunas;
    for (const QString& figura : tabela.figuras)
        for (const QString& mes : SufixosMeses())
            colunas << figura + mes;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                         tabela.tabela + chave.condicao() + QStringLiteral(" LIMIT 1"),
                     chave.valores);
    if (!linhas)
        return false;
    if (linhas->isEmpty())
        return true;
    existe = true;
    const QVariantList& l = linhas->first();
    // The columns were selected figure by figure, so March (m = 2) of the second figure (f = 1) is
    // at 1 * 12 + 2 = 14.
    for (qsizetype f = 0; f < tabela.figuras.size(); ++f)
        for (int m = 0; m < kMeses; ++m)
            meses[f][static_cast<size_t>(m)] = l.at(f * kMeses + m).toDouble();
    return true;
}

bool GravaMensal(Execucao& ex, const TabelaMensal& tabela, const ChaveLinhaMensal& chave,
                 const QList<MesesFigura>& meses, bool insere)
{
    QStringList colunas;
    QVariantList valores;
    for (int m = 0; m < kMeses; ++m)
        for (qsizetype f = 0; f < tabela.figuras.size(); ++f) {
            colunas << tabela.figuras.at(f) + SufixosMeses()[static_cast<size_t>(m)];
            // `value` gives twelve zeros for a figure that `meses` does not hold.
            valores << meses.value(f).at(static_cast<size_t>(m));
        }
    if (!ex.executa(QStringLiteral("UPDATE ") + tabela.tabela + QStringLiteral(" SET ") +
                        colunas.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?") + chave.condicao(),
                    valores + chave.valores))
        return false;
    // No row updated means the line has none yet. The key values go first in the insert but last
    // in the update, where their marks stand in the condition.
    if (ex.linhasAfetadas() > 0 || !insere)
        return true;
    return ex.executa(QStringLiteral("INSERT INTO ") + tabela.tabela + QStringLiteral(" (") +
                          chave.colunas.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                          colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                          marcadores(chave.colunas.size() + colunas.size()) + QStringLiteral(")"),
                      chave.valores + valores);
}

bool ExcluiLinhasMensais(Execucao& ex, const QString& tabela, const ChaveLinhaMensal& chave)
{
    return ex.executa(QStringLiteral("DELETE FROM ") + tabela + chave.condicao(), chave.valores);
}

} // namespace zev::mineracao
