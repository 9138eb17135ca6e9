/*
 * Reads, saves and deletes a mine's workforce, work accidents and occupational diseases, and sums
 * the workforce for the report. The reading functions run their queries on one Execucao and hand
 * over its error at the end. Saving replaces: inside a transaction the mine's old rows are
 * deleted, the new ones inserted, and the hours, structures or lost days updated on the mine's own
 * row. Accidents and diseases share one path, steered by a table of column names, and share one
 * damage table where two flags tell them apart. GravaCapituloMaoObra joins the separate saves in
 * one outer transaction.
 */
#include "mining/maoobra/MaoObraMina.h"

#include "core/BancoDados.h"

#include <QVariant>

#include <algorithm>

namespace zev::mineracao {

namespace {

// Appended straight after a table name or a SET list, hence the leading space. Its three
// placeholders come after those of a SET list, so the mine's values must be bound last in an
// UPDATE.
const QString kDaMina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");
const QString kMinaSumiu = QStringLiteral("A mina escolhida não está mais cadastrada neste ZEV.");

// The order serves both the placeholders of kDaMina and the first three columns of the INSERT
// statements below.
QVariantList daMina(const ChaveRelatorio& chave, qint64 idMina)
{
    return {chave.declarante, chave.anoBase, idMina};
}

// An empty value is bound as NULL, which keeps "not answered" apart from an answered 0.
QVariant valor(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// The reverse of valor: NULL comes back as an empty optional, a stored 0 as 0.0.
std::optional<double> semestre(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The list is replaced after a successful read; when the query fails it keeps what it had.
bool leCatalogo(Execucao& ex, const QString& sql, QList<ItemCatalogo>& itens)
{
    const auto linhas = ex.seleciona(sql);
    if (!linhas)
        return false;
    itens.clear();
    for (const QVariantList& l : *linhas)
        itens.append({l.at(0).toLongLong(), l.at(1).toString()});
    return true;
}

// Adds to the hash without clearing it, so the caller passes an empty one. If an id came twice,
// the later row's count would stay.
bool leContagens(Execucao& ex, const QString& sql, const QVariantList& valores, QHash<qint64, qint64>& contagens)
{
    const auto linhas = ex.seleciona(sql, valores);
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas)
        contagens.insert(l.at(0).toLongLong(), l.at(1).toLongLong());
    return true;
}

// The mine's row must still be there: a chapter of a mine that another screen deleted would leave rows
// that nothing shows or deletes.
bool exigeMina(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina)
{
    // A false answer can mean a missing row or a failed query. The refusal is given when the
    // execution is still ok, so that a database error is not replaced by the missing-mine message.
    if (ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador") + kDaMina, daMina(chave, idMina)))
        return true;
    return ex.ok() && ex.recusa(kMinaSumiu);
}

// The names in which the two kinds of occurrence differ: their own table with its id and count
// columns, the flag that marks their rows in the damage table, the flag of the other kind, and the
// two lost-days columns on the mine's row. They go into the SQL text, since a placeholder cannot
// stand for a name.
struct TabelasOcorrencia {
    const char* tabela;
    const char* coluna;
    const char* contagem;
    const char* lista;
    const char* outraLista;
    const char* dias1;
    const char* dias2;
};

const TabelasOcorrencia& tabelas(Ocorrencia tipo)
{
    static const TabelasOcorrencia acidente{"tb_Mina_Minerador_Acidente_Trabalho",
                                            "IdAcidenteTrabalho",
                                            "QtdRegistrada",
                                            "AcidenteTrabalho",
                                            "DoencaProfissional",
                                            "Total_Dias_Perdidos_Acidente_Sem01",
                                            "Total_Dias_Perdidos_Acidente_Sem02"};
    static const TabelasOcorrencia doenca{"tb_Mina_Minerador_Doenca_Profissional",
                                          "IdDoencaProfissional",
                                          "RegistroAnoBase",
                                          "DoencaProfissional",
                                          "AcidenteTrabalho",
                                          "Total_Dias_Perdidos_Doenca_Sem01",
                                          "Total_Dias_Perdidos_Doenca_Sem02"};
    return tipo == Ocorrencia::Acidente ? acidente : doenca;
}

// Deletes the mine's rows of the kind and of its damage list; apagadas gets how many went.
bool apagaOcorrencias(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const TabelasOcorrencia& t,
                      int& apagadas)
{
    apagadas = 0;
    if (!ex.executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.tabela)) + kDaMina, daMina(chave, idMina)))
        return false;
    // Taken before the next DELETE, whose own count is then added: 3 occurrence rows and 2 damage
    // rows give 5.
    apagadas = ex.linhasAfetadas();
    // The damage table holds both kinds, so the flag condition is what spares the other kind's
    // rows.
    if (!ex.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador_Dano") + kDaMina +
                        QStringLiteral(" AND %1 <> 0").arg(QLatin1String(t.lista)),
                    daMina(chave, idMina)))
        return false;
    apagadas += ex.linhasAfetadas();
    return true;
}

// Writes both semesters' lost days of one kind. Empty semesters store NULL, which is how
// ExcluiOcorrencias clears them.
bool gravaDias(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const TabelasOcorrencia& t,
               const Semestres& dias)
{
    return ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET %1 = ?, %2 = ?")
                              .arg(QLatin1String(t.dias1), QLatin1String(t.dias2)) +
                          kDaMina,
                      QVariantList{valor(dias[0]), valor(dias[1])} + daMina(chave, idMina));
}

} // namespace

bool LeCatalogosMaoObra(CatalogosMaoObra& catalogos, QSqlError* erro)
{
    // The results of the five reads are not tested one by one; the caller learns of a failure from
    // entregaErro. The damage categories are read twice by different flags, so a category flagged
    // for both kinds appears in both lists.
    Execucao ex;
    leCatalogo(ex, QStringLiteral("SELECT IdMaoObra, DescMaoObra FROM tb_Mao_Obra WHERE Mina <> 0 ORDER BY IdMaoObra"),
               catalogos.categorias);
    leCatalogo(ex,
               QStringLiteral("SELECT IdAcidenteTrabalho, DescAcidenteTrabalho FROM tb_Acidente_Trabalho "
                              "WHERE Mina <> 0 ORDER BY IdAcidenteTrabalho"),
               catalogos.acidentes);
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

bool LeMaoObraMina(const ChaveRelatorio& chave, qint64 idMina, MaoObraMina& dados, QSqlError* erro)
{
    // Starting from a fresh value keeps the counts of a previously read mine from mixing in,
    // because leContagens adds to its hash.
    dados = MaoObraMina();
    Execucao ex;
    const QVariantList mina = daMina(chave, idMina);
    const auto linha = ex.seleciona(
        QStringLiteral("SELECT Horas_Homem_Trabalho_Sem01, Horas_Homem_Trabalho_Sem02, EstrutOrganizPCMSO, "
                       "EstrutOrganizPGR, EstrutOrganizPPRA, EstrutOrganizSESMT, EstrutOrganizCIPAMIN, "
                       "Total_Dias_Perdidos_Acidente_Sem01, Total_Dias_Perdidos_Acidente_Sem02, "
                       "Total_Dias_Perdidos_Doenca_Sem01, Total_Dias_Perdidos_Doenca_Sem02 FROM tb_Mina_Minerador") +
            kDaMina,
        mina);
    // No row means no such mine: this is no error, and minaExiste is not set. The indexes below
    // follow the column order of the SELECT: 0 and 1 hours, 2 to 6 structures, 7 and 8 accident
    // days, 9 and 10 disease days.
    if (linha && !linha->isEmpty()) {
        const QVariantList& l = linha->first();
        dados.minaExiste = true;
        dados.horas = {semestre(l.at(0)), semestre(l.at(1))};
        // A NULL structure converts to 0 and so reads as unmarked. The array order is PCMSO, PGR,
        // PPRA, SESMT, CIPAMIN, the same in which GravaMaoObra writes it.
        for (int i = 0; i < 5; ++i)
            dados.estruturas[static_cast<size_t>(i)] = l.at(2 + i).toLongLong() != 0;
        dados.diasAcidente = {semestre(l.at(7)), semestre(l.at(8))};
        dados.diasDoenca = {semestre(l.at(9)), semestre(l.at(10))};
    }
    const auto maoObra = ex.seleciona(QStringLiteral("SELECT IdMaoObra, Periodo, QtdEmpregados, QtdTerceirizados, "
                                                     "QtdCooperativados FROM tb_Mina_Minerador_Mao_Obra") +
                                          kDaMina + QStringLiteral(" AND Periodo IN ('1', '2')"),
                                      mina);
    if (maoObra) {
        // Counts rows, not categories: a category with people in both semesters counts twice.
        dados.linhasMaoObra = static_cast<int>(maoObra->size());
        for (const QVariantList& l : *maoObra) {
            QuantidadesCategoria& q = dados.maoObra[l.at(0).toLongLong()];
            // The query lets through periods '1' and '2' alone, so whatever is not '1' is the
            // second semester.
            const size_t s = l.at(1).toString() == QLatin1String("1") ? 0 : 1;
            // The six quantities are stored as pairs of semesters: employees at 0 and 1,
            // outsourced at 2 and 3, cooperative members at 4 and 5. Outsourced workers (k = 1) of
            // the second semester (s = 1) go to 2 * 1 + 1 = 3.
            for (size_t k = 0; k < 3; ++k)
                q[2 * k + s] = l.at(2 + static_cast<int>(k)).toLongLong();
        }
    }
    leContagens(ex,
                QStringLiteral("SELECT IdAcidenteTrabalho, QtdRegistrada FROM tb_Mina_Minerador_Acidente_Trabalho") +
                    kDaMina,
                mina, dados.acidentes);
    leContagens(
        ex,
        QStringLiteral("SELECT IdDoencaProfissional, RegistroAnoBase FROM tb_Mina_Minerador_Doenca_Profissional") +
            kDaMina,
        mina, dados.doencas);
    leContagens(ex,
                QStringLiteral("SELECT IdCategoriaDano, QtdRegistrada FROM tb_Mina_Minerador_Dano") + kDaMina +
                    QStringLiteral(" AND AcidenteTrabalho <> 0"),
                mina, dados.danosAcidente);
    leContagens(ex,
                QStringLiteral("SELECT IdCategoriaDano, QtdRegistrada FROM tb_Mina_Minerador_Dano") + kDaMina +
                    QStringLiteral(" AND DoencaProfissional <> 0"),
                mina, dados.danosDoenca);
    return ex.entregaErro(erro);
}

bool QuantidadeMaoObra(const ChaveRelatorio& chave, qint64 idMina, int& quantidade, QSqlError* erro)
{
    Execucao ex;
    // Counts the mine's rows of any period, whereas LeMaoObraMina counts those of periods 1 and 2.
    quantidade =
        ex.valor(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Mao_Obra") + kDaMina, daMina(chave, idMina))
            .toInt();
    return ex.entregaErro(erro);
}

bool PrimeiraMinaComMaoObra(const ChaveRelatorio& chave, std::optional<qint64>& idMina, QSqlError* erro)
{
    Execucao ex;
    // EXISTS yields a mine once however many workforce rows it has. "First" means first by name in
    // the PTBR collation, and the id settles equal names.
    const QVariant id =
        ex.valor(QStringLiteral("SELECT m.IdMina FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                                "m.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM tb_Mina_Minerador_Mao_Obra o "
                                "WHERE o.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND o.AnoBaseZev = m.AnoBaseZev "
                                "AND o.IdMina = m.IdMina) ORDER BY m.DescMina COLLATE PTBR, m.IdMina LIMIT 1"),
                 {chave.declarante, chave.anoBase});
    // A null id means that no mine of the report has workforce rows.
    idMina = id.isNull() ? std::nullopt : std::optional<qint64>(id.toLongLong());
    return ex.entregaErro(erro);
}

bool TemAcidentesOuDoencas(const ChaveRelatorio& chave, qint64 idMina, bool& tem, QSqlError* erro)
{
    Execucao ex;
    const QVariantList mina = daMina(chave, idMina);
    // The accident table is queried only if no disease row was found, since one row in either
    // table settles the answer.
    tem = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador_Doenca_Profissional") + kDaMina, mina) ||
          ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador_Acidente_Trabalho") + kDaMina, mina);
    return ex.entregaErro(erro);
}

bool GravaMaoObra(const ChaveRelatorio& chave, qint64 idMina, const GravacaoMaoObra& dados, QSqlError* erro)
{
    // The mine is checked before anything is deleted. The whole set of categories is replaced, so
    // a category left out of dados loses its stored rows.
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!exigeMina(ex, chave, idMina) ||
            !ex.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador_Mao_Obra") + kDaMina, daMina(chave, idMina)))
            return false;
        QList<QVariantList> linhas;
        QList<qint64> ids = dados.categorias.keys();
        // Sorting gives the rows a fixed insertion order by category id, whatever order the
        // container returns its keys in.
        std::sort(ids.begin(), ids.end());
        for (const qint64 id : std::as_const(ids)) {
            const QuantidadesCategoria& q = dados.categorias.value(id);
            for (size_t s = 0; s < 2; ++s) {
                // A semester with nobody in it gets no row. With q = {3, 0, 0, 0, 1, 0} the first
                // semester sums 3 + 0 + 1 = 4 and is stored as 3, 0, 1; the second sums 0 and is
                // skipped.
                if (q[s] + q[2 + s] + q[4 + s] == 0)
                    continue;
                // The period goes before the category id, as in the column list of the INSERT;
                // IdAguaMineral is a literal NULL there and takes no value.
                linhas.append(daMina(chave, idMina) +
                              QVariantList{QString::number(s + 1), id, q[s], q[2 + s], q[4 + s]});
            }
        }
        // Values for the SET list in its own order: two hours, then the five structures as 1 or 0.
        // The mine's key is joined on after them.
        QVariantList mina{valor(dados.horas[0]), valor(dados.horas[1])};
        for (const bool marcada : dados.estruturas)
            mina.append(marcada ? 1 : 0);
        return ex.executaLote(
                   QStringLiteral("INSERT INTO tb_Mina_Minerador_Mao_Obra (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "IdMina, IdAguaMineral, Periodo, IdMaoObra, QtdEmpregados, "
                                  "QtdTerceirizados, QtdCooperativados) VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?)"),
                   linhas) &&
               ex.executa(
                   QStringLiteral("UPDATE tb_Mina_Minerador SET Horas_Homem_Trabalho_Sem01 = ?, "
                                  "Horas_Homem_Trabalho_Sem02 = ?, EstrutOrganizPCMSO = ?, EstrutOrganizPGR = ?, "
                                  "EstrutOrganizPPRA = ?, EstrutOrganizSESMT = ?, EstrutOrganizCIPAMIN = ?") +
                       kDaMina,
                   mina + daMina(chave, idMina));
    });
}

// Clears the workforce rows, hours and structures, and with ocorrencias also the accident, disease
// and damage rows. The mine's own row stays. excluidas reports the workforce rows alone and may be
// null.
bool ExcluiMaoObra(const ChaveRelatorio& chave, qint64 idMina, bool ocorrencias, QSqlError* erro, int* excluidas)
{
    int apagadas = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList mina = daMina(chave, idMina);
        if (ocorrencias) {
            for (const char* tabela : {"tb_Mina_Minerador_Dano", "tb_Mina_Minerador_Acidente_Trabalho",
                                       "tb_Mina_Minerador_Doenca_Profissional"})
                if (!ex.executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)) + kDaMina, mina))
                    return false;
        }
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador_Mao_Obra") + kDaMina, mina))
            return false;
        // Read here because the UPDATE that follows has an affected count of its own.
        apagadas = ex.linhasAfetadas();
        return ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET Horas_Homem_Trabalho_Sem01 = NULL, "
                                         "Horas_Homem_Trabalho_Sem02 = NULL, EstrutOrganizPCMSO = NULL, "
                                         "EstrutOrganizPGR = NULL, EstrutOrganizPPRA = NULL, "
                                         "EstrutOrganizSESMT = NULL, EstrutOrganizCIPAMIN = NULL") +
                              kDaMina,
                          mina);
    });
    // The rows may have been counted before a later statement failed, so a failed call reports 0.
    if (excluidas != nullptr)
        *excluidas = ok ? apagadas : 0;
    return ok;
}

// Replaces one kind's counts, damages and lost days, leaving the other kind as it was. Unlike the
// workforce, entries with a count of 0 are stored too.
bool GravaOcorrencias(const ChaveRelatorio& chave, qint64 idMina, Ocorrencia tipo, const GravacaoOcorrencias& dados,
                      QSqlError* erro)
{
    const TabelasOcorrencia& t = tabelas(tipo);
    return EmTransacao(erro, [&](Execucao& ex) {
        // Needed by the signature of apagaOcorrencias; the count is not used when saving.
        int apagadas = 0;
        if (!exigeMina(ex, chave, idMina) || !apagaOcorrencias(ex, chave, idMina, t, apagadas))
            return false;
        QList<QVariantList> contagens;
        for (auto it = dados.contagens.cbegin(); it != dados.contagens.cend(); ++it)
            contagens.append(daMina(chave, idMina) + QVariantList{it.key(), it.value()});
        QList<QVariantList> danos;
        for (auto it = dados.danos.cbegin(); it != dados.danos.cend(); ++it)
            danos.append(daMina(chave, idMina) + QVariantList{it.key(), it.value()});
        // For accidents %1, %2 and %3 become tb_Mina_Minerador_Acidente_Trabalho,
        // IdAcidenteTrabalho and QtdRegistrada. The damage rows then get 1 in this kind's flag and
        // 0 in the other's, which later reads and deletes filter on.
        return ex.executaLote(QStringLiteral("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, "
                                             "%2, %3) VALUES (?, ?, ?, NULL, ?, ?)")
                                  .arg(QLatin1String(t.tabela), QLatin1String(t.coluna), QLatin1String(t.contagem)),
                              contagens) &&
               ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Minerador_Dano (MineradorCPF_CNPJ, AnoBaseZev, "
                                             "IdMina, IdAguaMineral, IdCategoriaDano, QtdRegistrada, %1, %2) "
                                             "VALUES (?, ?, ?, NULL, ?, ?, 1, 0)")
                                  .arg(QLatin1String(t.lista), QLatin1String(t.outraLista)),
                              danos) &&
               gravaDias(ex, chave, idMina, t, dados.dias);
    });
}

// excluidas adds the occurrence rows and the damage rows of this kind. The existence of the mine
// is not checked, since deleting leaves no orphan rows behind.
bool ExcluiOcorrencias(const ChaveRelatorio& chave, qint64 idMina, Ocorrencia tipo, QSqlError* erro, int* excluidas)
{
    const TabelasOcorrencia& t = tabelas(tipo);
    int apagadas = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        return apagaOcorrencias(ex, chave, idMina, t, apagadas) && gravaDias(ex, chave, idMina, t, {});
    });
    if (excluidas != nullptr)
        *excluidas = ok ? apagadas : 0;
    return ok;
}

bool GravaCapituloMaoObra(const ChaveRelatorio& chave, qint64 idMina, const GravacaoCapituloMaoObra& dados,
                          QSqlError* erro)
{
    // Parts absent from dados are not touched. The inner saves report into falha, and ex.falha
    // hands that error to this outer transaction, so a failed part makes the whole chapter fail.
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError falha;
        if (dados.maoObra && !GravaMaoObra(chave, idMina, *dados.maoObra, &falha))
            return ex.falha(falha);
        for (const auto& [tipo, ocorrencias] : dados.ocorrencias)
            if (!GravaOcorrencias(chave, idMina, tipo, ocorrencias, &falha))
                return ex.falha(falha);
        return true;
    });
}

bool LeConsolidadoMaoObra(const ChaveRelatorio& chave, QList<LinhaConsolidado>& linhas, QSqlError* erro)
{
    Execucao ex;
    // Sums one category's people in one semester of one table. The inner ifnull keeps a NULL
    // quantity from making the row's sum NULL (4, NULL and 2 give 6); the outer one turns the NULL
    // sum of no rows into 0.
    const QString soma = QStringLiteral(
        "(SELECT ifnull(sum(ifnull(QtdEmpregados, 0) + ifnull(QtdTerceirizados, 0) + ifnull(QtdCooperativados, 0)), 0) "
        "FROM %1 x WHERE x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND x.IdMaoObra = c.IdMaoObra "
        "AND x.Periodo = '%2'%3)");
    // The workforce table also has the IdAguaMineral column; a row whose IdMina is NULL fails this
    // comparison and stays out of the mines' sums.
    const QString mina = QStringLiteral(" AND x.IdMina > 0");
    const QString minas1 = soma.arg(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), QStringLiteral("1"), mina);
    const QString minas2 = soma.arg(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), QStringLiteral("2"), mina);
    const QString usinas1 = soma.arg(QStringLiteral("tb_Usina_Mao_Obra"), QStringLiteral("1"), QString());
    const QString usinas2 = soma.arg(QStringLiteral("tb_Usina_Mao_Obra"), QStringLiteral("2"), QString());
    QVariantList valores;
    // The four subqueries have two placeholders each, so the pair of declarant and base year is
    // bound four times, eight values in all.
    for (int i = 0; i < 4; ++i)
        valores << chave.declarante << chave.anoBase;
    // The catalogue is not filtered by its Mina flag here, so a category without people in any
    // table still gives a line of zeros.
    const auto resultado =
        ex.seleciona(QStringLiteral("SELECT c.DescMaoObra, %1, %2, %3, %4 FROM tb_Mao_Obra c ORDER BY c.IdMaoObra")
                         .arg(minas1, minas2, usinas1, usinas2),
                     valores);
    // Cleared before the result is tested, so a failed query leaves an empty list and not the
    // earlier lines.
    linhas.clear();
    if (resultado)
        for (const QVariantList& l : *resultado)
            linhas.append({l.at(0).toString(),
                           {l.at(1).toLongLong(), l.at(2).toLongLong()},
                           {l.at(3).toLongLong(), l.at(4).toLongLong()}});
    return ex.entregaErro(erro);
}

} // namespace zev::mineracao
