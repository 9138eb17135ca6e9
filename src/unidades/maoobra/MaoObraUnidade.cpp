/*
 * Reads, writes and deletes the labour chapter of one unit through SQL text assembled from the
 * unit kind's table and column names. Each statement about a given unit takes its filter from
 * daUnidade and its values from chaveUnidade, so the two must keep the same placeholder order. The
 * writers run inside EmTransacao. The two saves first call exigeUnidade, which checks the unit's
 * row and yields the leading values of the rows to insert, then delete the old part and insert the
 * new one. The readers collect failures in an Execucao and hand them over at the end through
 * entregaErro.
 */
#include "unidades/maoobra/MaoObraUnidade.h"

#include "core/BancoDados.h"

#include <QVariant>

#include <algorithm>

namespace zev::unidades {

namespace {

// The three placeholders are bound in the order of chaveUnidade: declarant, base year, unit id.
// The id column is filled in per unit kind, for instance IdMina for mines.
const QString kDaUnidade = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %1 = ?");

// Both forms hold the same three placeholders, so callers bind the same values whatever the kind.
// Callers may append further conditions with AND, because the text ends after a complete
// condition. In the owner form a unit whose row is gone matches nothing, not even chapter rows
// left under its id.
QString daUnidade(const UnidadeMaoObra& u)
{
    // Rows keyed by the owner too are found through the unit's row, so that their key leads the search.
    if (u.extraProprietario)
        return QStringLiteral(" WHERE (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, %1) IN (SELECT "
                              "MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, %1 FROM %2")
                   .arg(u.id, u.tabela) +
               kDaUnidade.arg(u.id) + QLatin1Char(')');
    return kDaUnidade.arg(u.id);
}

// In a statement with other placeholders before the filter, such as an UPDATE's SET list, these
// values must be appended after the others.
QVariantList chaveUnidade(const ChaveRelatorio& chave, qint64 id)
{
    return {chave.declarante, chave.anoBase, id};
}

// Keeps Null apart from 0: a field left empty comes back empty, while a stored 0 stays a number.
std::optional<double> semestre(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

bool leCatalogo(Execucao& ex, const QString& sql, QList<ItemCatalogo>& itens)
{
    const auto linhas = ex.seleciona(sql);
    if (!linhas)
        return false;
    // Cleared only once the query has succeeded, so a failed read leaves the caller's list as it
    // was.
    itens.clear();
    for (const QVariantList& l : *linhas)
        itens.append({l.at(0).toLongLong(), l.at(1).toString()});
    return true;
}

// Adds to contagens without clearing it, and an id that comes twice keeps its last count.
// LeMaoObra passes maps it has just reset.
bool leContagens(Execucao& ex, const QString& sql, const QVariantList& valores, QHash<qint64, qint64>& contagens)
{
    const auto linhas = ex.seleciona(sql, valores);
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas)
        contagens.insert(l.at(0).toLongLong(), l.at(1).toLongLong());
    return true;
}

// The unit's row must still be there: a chapter of a unit that another screen deleted would leave rows that
// nothing shows or deletes. chave gets the values that open every row the chapter writes: the report, the unit
// and the column next to it (Null, or the unit's owner).
bool exigeUnidade(Execucao& ex, const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, QVariantList& linha)
{
    // Selecting the constant NULL still gives one row when the unit exists, so an empty result
    // means a missing unit for both sorts of kind.
    const QString extra = u.extraProprietario ? QStringLiteral("ProprietarioCPF_CNPJ") : QStringLiteral("NULL");
    const auto achada =
        ex.seleciona(QStringLiteral("SELECT %1 FROM %2").arg(extra, u.tabela) + daUnidade(u), chaveUnidade(chave, id));
    if (!achada)
        return false;
    if (achada->isEmpty())
        return ex.recusa(u.sumiu);
    // Four values in all: declarant, base year, unit id, then the owner or Null. The owner comes
    // from the stored row and not from the caller, so the chapter's rows carry the same owner as
    // their unit.
    linha = chaveUnidade(chave, id) + QVariantList{achada->first().at(0)};
    return true;
}

// The columns that open every row the chapter writes, in the order of exigeUnidade's values.
QString colunasChave(const UnidadeMaoObra& u)
{
    // For mines this gives IdMina followed by IdAguaMineral, for complexes the reverse. A change
    // here must go along with exigeUnidade and with the number of placeholders in the INSERT
    // statements.
    return QStringLiteral("MineradorCPF_CNPJ, AnoBaseZev, %1, %2").arg(u.id, u.colunaExtra);
}

// The names that differ between accidents and diseases, so that one set of functions serves both.
// lista and outraLista are the two flag columns of the shared damage table: lista marks the rows
// of this kind, outraLista those of the other. The pointers refer to string literals and need no
// owner.
struct TabelasOcorrencia {
    QString tabela;
    const char* coluna;
    const char* contagem;
    const char* lista;
    const char* outraLista;
    const char* dias1;
    const char* dias2;
};

// Whatever is not Acidente is taken as a disease. The values follow the field order of
// TabelasOcorrencia, and most are plain strings, so swapping two would still compile and only show
// up in the SQL.
TabelasOcorrencia tabelas(const UnidadeMaoObra& u, Ocorrencia tipo)
{
    if (tipo == Ocorrencia::Acidente)
        return {u.acidentes,
                "IdAcidenteTrabalho",
                "QtdRegistrada",
                "AcidenteTrabalho",
                "DoencaProfissional",
                "Total_Dias_Perdidos_Acidente_Sem01",
                "Total_Dias_Perdidos_Acidente_Sem02"};
    return {u.doencas,
            "IdDoencaProfissional",
            "RegistroAnoBase",
            "DoencaProfissional",
            "AcidenteTrabalho",
            "Total_Dias_Perdidos_Doenca_Sem01",
            "Total_Dias_Perdidos_Doenca_Sem02"};
}

// Deletes the unit's rows of the kind and of its damage list; apagadas gets how many went.
bool apagaOcorrencias(Execucao& ex, const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id,
                      const TabelasOcorrencia& t, int& apagadas)
{
    // Reset first, so that the caller gets 0 and not an old number when the first delete fails.
    apagadas = 0;
    if (!ex.executa(QStringLiteral("DELETE FROM ") + t.tabela + daUnidade(u), chaveUnidade(chave, id)))
        return false;
    apagadas = ex.linhasAfetadas();
    // Accidents and diseases keep their damages in the same table. Without the flag condition,
    // deleting the accidents would also remove the damages of the diseases.
    if (!ex.executa(QStringLiteral("DELETE FROM ") + u.danos + daUnidade(u) +
                        QStringLiteral(" AND %1 <> 0").arg(QLatin1String(t.lista)),
                    chaveUnidade(chave, id)))
        return false;
    // Each count is read right after its own delete, before another statement runs. With 3
    // accident rows and 2 damage rows the result is 5.
    apagadas += ex.linhasAfetadas();
    return true;
}

// An empty Semestres, passed as {} by the deleting functions, sets both columns to Null. The
// values of the SET list come before those of the filter, as in the text.
bool gravaDias(Execucao& ex, const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id,
               const TabelasOcorrencia& t, const Semestres& dias)
{
    return ex.executa(
        QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?").arg(u.tabela, QLatin1String(t.dias1), QLatin1String(t.dias2)) +
            daUnidade(u),
        QVariantList{ValorOuNulo(dias[0]), ValorOuNulo(dias[1])} + chaveUnidade(chave, id));
}

// prefixo is separate from tabela because the chapter's tables are not always named after the
// unit's own: complexes live in tb_Agua_Mineral_Mina_Minerador, but their damages go to
// tb_Mina_Minerador_Dano. Whether the extra column holds the owner is worked out from its name, so
// that name must be passed exactly as compared here. The values are in the field order of
// UnidadeMaoObra.
UnidadeMaoObra tabelasDe(const QString& tabela, const QString& id, const QString& descricao, const QString& extra,
                         const QString& prefixo, const QString& catalogo, const QString& sumiu)
{
    return {tabela,
            id,
            descricao,
            extra,
            extra == QLatin1String("ProprietarioCPF_CNPJ"),
            prefixo + QStringLiteral("_Mao_Obra"),
            prefixo + QStringLiteral("_Acidente_Trabalho"),
            prefixo + QStringLiteral("_Doenca_Profissional"),
            prefixo + QStringLiteral("_Dano"),
            catalogo,
            sumiu};
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. Mines write IdAguaMineral as Null, which marks their rows in the tables shared with
// complexes.
const UnidadeMaoObra& MinasMaoObra()
{
    static const UnidadeMaoObra u =
        tabelasDe(QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"), QStringLiteral("DescMina"),
                  QStringLiteral("IdAguaMineral"), QStringLiteral("tb_Mina_Minerador"), QStringLiteral("Mina"),
                  QStringLiteral("A mina escolhida não está mais cadastrada neste ZEV."));
    return u;
}

// Plants have chapter tables of their own, and the extra column is the owner. This is what
// switches daUnidade to its subquery form and makes exigeUnidade copy the owner.
const UnidadeMaoObra& UsinasMaoObra()
{
    static const UnidadeMaoObra u =
        tabelasDe(QStringLiteral("tb_Usina"), QStringLiteral("IdUsina"), QStringLiteral("DescUsina"),
                  QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("tb_Usina"), QStringLiteral("Usina"),
                  QStringLiteral("A usina escolhida não está mais cadastrada neste ZEV."));
    return u;
}

// The mirror of MinasMaoObra: the same chapter tables through the same prefix, with the id and the
// extra column swapped. Filtering by IdAguaMineral is what keeps a complex's statements off the
// mines' rows.
const UnidadeMaoObra& ComplexosMaoObra()
{
    static const UnidadeMaoObra u = tabelasDe(
        QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), QStringLiteral("IdAguaMineral"),
        QStringLiteral("DescAguaMineral"), QStringLiteral("IdMina"), QStringLiteral("tb_Mina_Minerador"),
        QStringLiteral("AguaMineral"), QStringLiteral("O complexo escolhido não está mais cadastrado neste ZEV."));
    return u;
}

// The results of the single reads are not tested one by one: ex is shared by all five and
// entregaErro gives the outcome of the whole. When it returns false, some lists may be filled and
// others still hold what they had.
bool LeCatalogosMaoObra(const UnidadeMaoObra& u, CatalogosMaoObra& catalogos, QSqlError* erro)
{
    Execucao ex;
    leCatalogo(ex,
               QStringLiteral("SELECT IdMaoObra, DescMaoObra FROM tb_Mao_Obra WHERE %1 <> 0 ORDER BY IdMaoObra")
                   .arg(u.catalogo),
               catalogos.categorias);
    leCatalogo(ex,
               QStringLiteral("SELECT IdAcidenteTrabalho, DescAcidenteTrabalho FROM tb_Acidente_Trabalho "
                              "WHERE %1 <> 0 ORDER BY IdAcidenteTrabalho")
                   .arg(u.catalogo),
               catalogos.acidentes);
    // Damage categories are chosen by list and not by unit kind, so u.catalogo plays no part here.
    // A category with both flags set appears in both damage lists.
    leCatalogo(ex,
               QStringLiteral("SELECT IdCategoriaDano, DescCategoriaDano FROM tb_Categoria_Dano "
                              "WHERE AcidenteTrabalho <> 0 ORDER BY IdCategoriaDano"),
               catalogos.danosAcidente);
    leCatalogo(ex,
               QStringLiteral("SELECT IdDoencaProfissional, DescDoencaProfissional FROM tb_Doenca_Profissional "
                              "ORDER BY IdDoencaProfissional"),
               catalogos.doencas);
    leCatalogo(ex,
               QStringLiteral("SELECT IdCategoriaDano, DescCategoriaDano FROM tb_Categoria_Dano "
                              "WHERE DoencaProfissional <> 0 ORDER BY IdCategoriaDano"),
               catalogos.danosDoenca);
    return ex.entregaErro(erro);
}

// Reads the unit's row first and then the chapter's tables with the same filter and values. A unit
// that is gone is no error: unidadeExiste stays false and the function can still return true, so
// callers must look at both.
bool LeMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, MaoObraUnidade& dados, QSqlError* erro)
{
    // Reset before anything is read, so nothing of a previously loaded unit can remain, even on
    // failure.
    dados = MaoObraUnidade();
    Execucao ex;
    const QVariantList unidade = chaveUnidade(chave, id);
    const QString onde = daUnidade(u);
    const auto linha = ex.seleciona(
        QStringLiteral("SELECT Horas_Homem_Trabalho_Sem01, Horas_Homem_Trabalho_Sem02, EstrutOrganizPCMSO, "
                       "EstrutOrganizPGR, EstrutOrganizPPRA, EstrutOrganizSESMT, EstrutOrganizCIPAMIN, "
                       "Total_Dias_Perdidos_Acidente_Sem01, Total_Dias_Perdidos_Acidente_Sem02, "
                       "Total_Dias_Perdidos_Doenca_Sem01, Total_Dias_Perdidos_Doenca_Sem02 FROM ") +
            u.tabela + onde,
        unidade);
    // A null linha is a failed query, an empty one a missing unit. Both leave the defaults in
    // place, and only the first is an error.
    if (linha && !linha->isEmpty()) {
        const QVariantList& l = linha->first();
        dados.unidadeExiste = true;
        dados.horas = {semestre(l.at(0)), semestre(l.at(1))};
        // Columns 2 to 6 of the SELECT hold the structures in the order of EstruturasSaude. Null
        // converts to 0 and so reads as unmarked.
        for (int i = 0; i < 5; ++i)
            dados.estruturas[static_cast<size_t>(i)] = l.at(2 + i).toLongLong() != 0;
        dados.diasAcidente = {semestre(l.at(7)), semestre(l.at(8))};
        dados.diasDoenca = {semestre(l.at(9)), semestre(l.at(10))};
    }
    // The period filter matters to the loop below, which takes every period other than '1' as the
    // second semester.
    const auto maoObra = ex.seleciona(QStringLiteral("SELECT IdMaoObra, Periodo, QtdEmpregados, QtdTerceirizados, "
                                                     "QtdCooperativados FROM ") +
                                          u.maoObra + onde + QStringLiteral(" AND Periodo IN ('1', '2')"),
                                      unidade);
    if (maoObra) {
        // Counts rows, not categories: a category stored for both semesters adds 2.
        dados.linhasMaoObra = static_cast<int>(maoObra->size());
        for (const QVariantList& l : *maoObra) {
            // The first row of a category creates six zeros, and each row then fills only its own
            // semester's three places.
            QuantidadesCategoria& q = dados.maoObra[l.at(0).toLongLong()];
            const size_t s = l.at(1).toString() == QLatin1String("1") ? 0 : 1;
            // Quantities are interleaved by semester. For period '2' s is 1, so the outsourced
            // workers (k = 1) go to q[3] and the cooperative ones (k = 2) to q[5].
            for (size_t k = 0; k < 3; ++k)
                q[2 * k + s] = l.at(2 + static_cast<int>(k)).toLongLong();
        }
    }
    leContagens(ex, QStringLiteral("SELECT IdAcidenteTrabalho, QtdRegistrada FROM ") + u.acidentes + onde, unidade,
                dados.acidentes);
    leContagens(ex, QStringLiteral("SELECT IdDoencaProfissional, RegistroAnoBase FROM ") + u.doencas + onde, unidade,
                dados.doencas);
    // The damages of both lists come from one table and are told apart by the flag that
    // GravaOcorrencias sets to 1.
    leContagens(ex,
                QStringLiteral("SELECT IdCategoriaDano, QtdRegistrada FROM ") + u.danos + onde +
                    QStringLiteral(" AND AcidenteTrabalho <> 0"),
                unidade, dados.danosAcidente);
    leContagens(ex,
                QStringLiteral("SELECT IdCategoriaDano, QtdRegistrada FROM ") + u.danos + onde +
                    QStringLiteral(" AND DoencaProfissional <> 0"),
                unidade, dados.danosDoenca);
    return ex.entregaErro(erro);
}

// Counts rows of any period, the same rows ExcluiMaoObra deletes, whereas LeMaoObra counts only
// periods '1' and '2'.
bool QuantidadeMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, int& quantidade,
                       QSqlError* erro)
{
    Execucao ex;
    quantidade =
        ex.valor(QStringLiteral("SELECT COUNT(*) FROM ") + u.maoObra + daUnidade(u), chaveUnidade(chave, id)).toInt();
    return ex.entregaErro(erro);
}

// Units are ordered by name, and the id settles equal names so that the answer is stable. Where
// rows carry an owner, the subquery also compares it, in line with daUnidade. Having no such unit
// is a success with an empty id, so the return value only tells whether the query worked.
bool PrimeiraUnidadeComMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, std::optional<qint64>& id,
                               QSqlError* erro)
{
    Execucao ex;
    const QVariant achado = ex.valor(
        QStringLiteral("SELECT m.%1 FROM %2 m WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND "
                       "EXISTS (SELECT 1 FROM %3 o WHERE o.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND "
                       "o.AnoBaseZev = m.AnoBaseZev AND o.%1 = m.%1%5) ORDER BY m.%4 COLLATE PTBR, m.%1 LIMIT 1")
            .arg(u.id, u.tabela, u.maoObra, u.descricao,
                 u.extraProprietario ? QStringLiteral(" AND o.ProprietarioCPF_CNPJ = m.ProprietarioCPF_CNPJ")
                                     : QString()),
        {chave.declarante, chave.anoBase});
    id = achado.isNull() ? std::nullopt : std::optional<qint64>(achado.toLongLong());
    return ex.entregaErro(erro);
}

bool TemAcidentesOuDoencas(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, bool& tem, QSqlError* erro)
{
    Execucao ex;
    const QVariantList unidade = chaveUnidade(chave, id);
    // The accidents are looked up only when no disease was found. Rows with a count of 0 also give
    // true, since only their existence is asked. Damages on their own do not count.
    tem = ex.existe(QStringLiteral("SELECT 1 FROM ") + u.doencas + daUnidade(u), unidade) ||
          ex.existe(QStringLiteral("SELECT 1 FROM ") + u.acidentes + daUnidade(u), unidade);
    return ex.entregaErro(erro);
}

// Replaces the workforce as a whole, so a category left out of dados loses its stored rows. The
// check, the delete, the insert and the update share one transaction, and the first that fails
// ends it.
bool GravaMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, const GravacaoMaoObra& dados,
                  QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QVariantList abre;
        // The check comes before the delete because it also fills abre, without which the new rows
        // would have no key.
        if (!exigeUnidade(ex, u, chave, id, abre) ||
            !ex.executa(QStringLiteral("DELETE FROM ") + u.maoObra + daUnidade(u), chaveUnidade(chave, id)))
            return false;
        QList<QVariantList> linhas;
        // QHash gives its keys in no fixed order. Sorting them makes the rows go in by category
        // and then by semester on every save.
        QList<qint64> ids = dados.categorias.keys();
        std::sort(ids.begin(), ids.end());
        for (const qint64 categoria : std::as_const(ids)) {
            const QuantidadesCategoria& q = dados.categorias.value(categoria);
            // Semester s takes places s, 2 + s and 4 + s. With q = {3, 0, 1, 0, 0, 0}, the first
            // semester totals 4 and is written as period '1' with 3, 1 and 0; the second totals 0
            // and gets no row.
            for (size_t s = 0; s < 2; ++s) {
                if (q[s] + q[2 + s] + q[4 + s] == 0)
                    continue;
                linhas.append(abre + QVariantList{QString::number(s + 1), categoria, q[s], q[2 + s], q[4 + s]});
            }
        }
        // These seven values follow the SET list of the UPDATE: the two man-hours, Null when
        // empty, then the five structures as 1 or 0. The filter's values are appended last.
        QVariantList colunas{ValorOuNulo(dados.horas[0]), ValorOuNulo(dados.horas[1])};
        for (const bool marcada : dados.estruturas)
            colunas.append(marcada ? 1 : 0);
        return ex.executaLote(QStringLiteral("INSERT INTO %1 (%2, Periodo, IdMaoObra, QtdEmpregados, "
                                             "QtdTerceirizados, QtdCooperativados) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                  .arg(u.maoObra, colunasChave(u)),
                              linhas) &&
               ex.executa(
                   QStringLiteral("UPDATE %1 SET Horas_Homem_Trabalho_Sem01 = ?, "
                                  "Horas_Homem_Trabalho_Sem02 = ?, EstrutOrganizPCMSO = ?, EstrutOrganizPGR = ?, "
                                  "EstrutOrganizPPRA = ?, EstrutOrganizSESMT = ?, EstrutOrganizCIPAMIN = ?")
                           .arg(u.tabela) +
                       daUnidade(u),
                   colunas + chaveUnidade(chave, id));
    });
}

// The unit's row is not required here, so nothing is refused when it is gone. With ocorrencias
// false, a kind that still has rows keeps them together with its damages and days lost.
bool ExcluiMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, bool ocorrencias, QSqlError* erro,
                   int* excluidas)
{
    int apagadas = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList unidade = chaveUnidade(chave, id);
        // A list goes with its damages and days lost: all of them when the user agreed, and otherwise those of a
        // kind with no rows, which no tab would show or delete once the workforce is gone.
        for (const Ocorrencia tipo : {Ocorrencia::Acidente, Ocorrencia::Doenca}) {
            const TabelasOcorrencia t = tabelas(u, tipo);
            // The table is queried only when the user did not ask for the occurrences to go;
            // otherwise restam is false at once and the kind is deleted.
            const bool restam =
                !ocorrencias && ex.existe(QStringLiteral("SELECT 1 FROM ") + t.tabela + daUnidade(u), unidade);
            int n = 0;
            // ex.ok() tells a failed lookup from a real answer. Without it, a query that failed
            // could pass for a kind with no rows, and its damages and days lost would be cleared.
            // The count in n is dropped, since excluidas covers the workforce alone.
            if (!ex.ok() ||
                (!restam && !(apagaOcorrencias(ex, u, chave, id, t, n) && gravaDias(ex, u, chave, id, t, {}))))
                return false;
        }
        if (!ex.executa(QStringLiteral("DELETE FROM ") + u.maoObra + daUnidade(u), unidade))
            return false;
        // Read before the UPDATE below, which affects rows of its own.
        apagadas = ex.linhasAfetadas();
        // The structures become Null here, while GravaMaoObra writes 0 for an unmarked one.
        // LeMaoObra reads both as false.
        return ex.executa(QStringLiteral("UPDATE %1 SET Horas_Homem_Trabalho_Sem01 = NULL, "
                                         "Horas_Homem_Trabalho_Sem02 = NULL, EstrutOrganizPCMSO = NULL, "
                                         "EstrutOrganizPGR = NULL, EstrutOrganizPPRA = NULL, "
                                         "EstrutOrganizSESMT = NULL, EstrutOrganizCIPAMIN = NULL")
                                  .arg(u.tabela) +
                              daUnidade(u),
                          unidade);
    });
    // A failed transaction leaves nothing deleted, so the count is 0 even if some rows had already
    // gone when it failed.
    if (excluidas != nullptr)
        *excluidas = ok ? apagadas : 0;
    return ok;
}

// Touches one kind only: its rows, its part of the damage table and its two columns of days lost.
// The other kind's data stays because tabelas supplies the names for each of these.
bool GravaOcorrencias(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, Ocorrencia tipo,
                      const GravacaoOcorrencias& dados, QSqlError* erro)
{
    const TabelasOcorrencia t = tabelas(u, tipo);
    return EmTransacao(erro, [&](Execucao& ex) {
        int apagadas = 0;
        QVariantList abre;
        if (!exigeUnidade(ex, u, chave, id, abre) || !apagaOcorrencias(ex, u, chave, id, t, apagadas))
            return false;
        QList<QVariantList> contagens;
        // Zeros are stored too, unlike in the workforce, because a part counts as stored when it
        // has rows. Each row is abre's four values plus id and count, matching the six
        // placeholders.
        for (auto it = dados.contagens.cbegin(); it != dados.contagens.cend(); ++it)
            contagens.append(abre + QVariantList{it.key(), it.value()});
        // The two flags are constants in the INSERT: 1 for this kind's list and 0 for the other.
        // For accidents that means AcidenteTrabalho = 1 and DoencaProfissional = 0, which later
        // reads and deletes filter by.
        QList<QVariantList> danos;
        for (auto it = dados.danos.cbegin(); it != dados.danos.cend(); ++it)
            danos.append(abre + QVariantList{it.key(), it.value()});
        return ex.executaLote(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?, ?, ?, ?)")
                                  .arg(t.tabela, colunasChave(u), QLatin1String(t.coluna), QLatin1String(t.contagem)),
                              contagens) &&
               ex.executaLote(QStringLiteral("INSERT INTO %1 (%2, IdCategoriaDano, QtdRegistrada, %3, %4) "
                                             "VALUES (?, ?, ?, ?, ?, ?, 1, 0)")
                                  .arg(u.danos, colunasChave(u), QLatin1String(t.lista), QLatin1String(t.outraLista)),
                              danos) &&
               gravaDias(ex, u, chave, id, t, dados.dias);
    });
}

// Does not require the unit's row either, so deleting what is already gone succeeds with a count
// of 0.
bool ExcluiOcorrencias(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, Ocorrencia tipo,
                       QSqlError* erro, int* excluidas)
{
    const TabelasOcorrencia t = tabelas(u, tipo);
    int apagadas = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        return apagaOcorrencias(ex, u, chave, id, t, apagadas) && gravaDias(ex, u, chave, id, t, {});
    });
    if (excluidas != nullptr)
        *excluidas = ok ? apagadas : 0;
    return ok;
}

// The inner writers open their own EmTransacao, which joins this one, so a failure in the diseases
// also undoes a workforce written just before. With nothing given in dados it succeeds without
// writing.
bool GravaCapituloMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id,
                          const GravacaoCapituloMaoObra& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError falha;
        // The inner call reports into falha, and ex.falha passes that error to the outer
        // transaction, from where it reaches erro.
        if (dados.maoObra && !GravaMaoObra(u, chave, id, *dados.maoObra, &falha))
            return ex.falha(falha);
        // Written in list order. If a kind is listed twice, the later entry replaces the earlier
        // one, because each save first deletes that kind's rows.
        for (const auto& [tipo, ocorrencias] : dados.ocorrencias)
            if (!GravaOcorrencias(u, chave, id, tipo, ocorrencias, &falha))
                return ex.falha(falha);
        return true;
    });
}

} // namespace zev::unidades
