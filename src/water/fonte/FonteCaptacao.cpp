/*
 * Stores, reads and deletes the water sources of a report, with their uses and coordinate points
 * in two child tables, and builds the queries that feed the screen's lists. Writes run inside
 * EmTransacao, so a source and its lists are saved or dropped together; reads use a plain Execucao
 * and fill their output arguments only after entregaErro has reported no error. A source is found
 * by report, complex and source number, while the rows also carry its process and municipality,
 * which are fixed at the insert and read back from the source row whenever later steps need them.
 */
#include "water/fonte/FonteCaptacao.h"

#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "core/Numeracao.h"
#include "maintenance/CascataItens.h"
#include "maintenance/CascataUnidades.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <QVariant>

namespace zev::agua {

namespace {

// Starts with a space because it is appended straight after a table name or a SET list. Its four
// marks are bound by daFonte, in the same order.
const QString kDaFonte = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ? AND "
                                        "IdFonteCaptacao = ?");
const QString kNaoCadastrada = QStringLiteral("Fonte/Captação não cadastrada.");
// The ifnull around each month matters: in SQL a single null operand makes the whole sum null, so
// a row with 10 in January and the other months empty would count as nothing instead of 10.
const QString kSomaMeses = QStringLiteral(
    "ifnull(QtdJan, 0) + ifnull(QtdFev, 0) + ifnull(QtdMar, 0) + ifnull(QtdAbr, 0) + ifnull(QtdMai, 0) + "
    "ifnull(QtdJun, 0) + ifnull(QtdJul, 0) + ifnull(QtdAgo, 0) + ifnull(QtdSet, 0) + ifnull(QtdOut, 0) + "
    "ifnull(QtdNov, 0) + ifnull(QtdDez, 0)");

// The columns the source screen writes, in the order of the insert and the update.
const QStringList kColunas = {
    QStringLiteral("DescFonteCaptacao"),
    QStringLiteral("TipoCaptacao"),
    QStringLiteral("ProfundidadePoco"),
    QStringLiteral("NivelEstaticoAquifero"),
    QStringLiteral("IdSituacaoOperacionalFonte"),
    QStringLiteral("TerrenoTerceirizado"),
    QStringLiteral("VazaoMedia"),
    QStringLiteral("Producao"),
    QStringLiteral("GeologiaLocal"),
    QStringLiteral("IdTipoAquifero"),
};

// The values for kDaFonte. In an update they come after the column values, because the WHERE marks
// follow the SET marks.
QVariantList daFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte)
{
    return {chave.declarante, chave.anoBase, idAguaMineral, idFonte};
}

// The values bound to kColunas, by position: a column added, removed or moved there needs the same
// change here and in the indexes LeFonte reads.
QVariantList valores(const RegistroFonte& f)
{
    // Depth and static level belong to type "P" only. For another type both are written as null
    // even if the record still holds numbers, so changing a well to a different type clears its
    // old measures.
    const bool poco = f.tipoCaptacao == QLatin1String("P");
    return {f.descFonteCaptacao.trimmed(),
            TextoOuNulo(f.tipoCaptacao),
            poco ? ValorOuNulo(f.profundidadePoco) : QVariant(),
            poco ? ValorOuNulo(f.nivelEstaticoAquifero) : QVariant(),
            ValorOuNulo(f.idSituacaoOperacionalFonte),
            f.terrenoTerceirizado ? 1 : 0,
            ValorOuNulo(f.vazaoMedia),
            ValorOuNulo(f.producao),
            f.geologiaLocal ? TextoOuNulo(*f.geologiaLocal) : QVariant(),
            ValorOuNulo(f.idTipoAquifero)};
}

// The uses and points never change in place: the source's rows go and come in again in their order.
bool gravaListas(Execucao& ex, const ChaveRelatorio& chave, const LugarFonte& l, qint64 id, const ListasFonte& listas)
{
    // The delete goes by the four-part key alone, without process or municipality, so it clears
    // the source's rows whatever place they were stored under.
    for (const char* tabela : {"tb_Agua_Mineral_Fonte_Coordenada_Geografica", "tb_Agua_Mineral_Fonte_Uso"})
        ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaFonte,
                   daFonte(chave, l.idAguaMineral, id));
    // The seven leading values shared by the use and point rows. Their order follows the column
    // lists of both inserts below, where the use or the point data are appended.
    const QVariantList chaveFonte{
        chave.declarante, chave.anoBase, l.idAguaMineral, l.velm, l.anoVelm, l.idMunicipio, id};
    QList<QVariantList> usos;
    for (const qint64 uso : listas.usos)
        usos << chaveFonte + QVariantList{uso};
    // An empty list is a valid state: the old rows are already gone and there is nothing to
    // insert, so the batch is skipped.
    if (!usos.isEmpty())
        ex.executaLote(QStringLiteral("INSERT INTO tb_Agua_Mineral_Fonte_Uso (MineradorCPF_CNPJ, AnoBaseZev, "
                                      "IdAguaMineral, VELM, AnoVELM, IdMunicipio, IdFonteCaptacao, IdUsoDestinacao) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       usos);
    QList<QVariantList> pontos;
    for (qsizetype k = 0; k < listas.pontos.size(); ++k) {
        const PontoCoordenada& p = listas.pontos.at(k);
        // Points are numbered from 1 by their place in the list, and the same number goes into
        // IdCoordenadaGeografica and ponto. The third point gets 3 and 3; LeFonte sorts by ponto
        // to give the list back in this order.
        pontos << chaveFonte + QVariantList{k + 1, k + 1, p.posicionamento, p.latitude, p.longitude};
    }
    if (!pontos.isEmpty())
        ex.executaLote(QStringLiteral("INSERT INTO tb_Agua_Mineral_Fonte_Coordenada_Geografica (MineradorCPF_CNPJ, "
                                      "AnoBaseZev, IdAguaMineral, VELM, AnoVELM, IdMunicipio, IdFonteCaptacao, "
                                      "IdCoordenadaGeografica, ponto, Posicionamento, Latitude, Longitude) VALUES "
                                      "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       pontos);
    return ex.ok();
}

// The shared source of new source numbers, for the preview in ProximoIdFonte and for the insert in
// IncluiFonte. It takes the caller's Execucao so that the insert draws its number inside its own
// transaction.
qint64 proximo(Execucao& ex)
{
    return numeracao::ProximoNumero(ex, QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
                                    QStringLiteral("IdFonteCaptacao"));
}

std::optional<double> real(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

} // namespace

// Builds the displayed process from its two stored parts: "123456" and "2001" give "123.456/2001".
// The number is expected to have six characters; with fewer, left(3) and right(3) would overlap
// and repeat a digit.
QString TextoProcesso(const QString& velm, const QString& anoVelm)
{
    return velm.left(3) + QLatin1Char('.') + velm.right(3) + QLatin1Char('/') + anoVelm;
}

// The inverse of TextoProcesso for the number: characters 0 to 2 and 4 to 6, stepping over the
// dot, so "123.456/2001" gives "123456". It relies on the fixed positions and does not check the
// text.
QString VelmDoTexto(const QString& texto)
{
    return texto.mid(0, 3) + texto.mid(4, 3);
}

// Takes the last four characters, so the year has to be stored with four digits for the round trip
// through TextoProcesso to hold.
QString AnoVelmDoTexto(const QString& texto)
{
    return texto.right(4);
}

// A look ahead only: the number is not written anywhere here. IncluiFonte draws its own when it
// saves, so the final number can differ from this one if another source was added in between.
bool ProximoIdFonte(qint64& id, QSqlError* erro)
{
    Execucao ex;
    const qint64 numero = proximo(ex);
    if (!ex.entregaErro(erro))
        return false;
    id = numero;
    return true;
}

// Requires the complex to pass ExigeUnidade before anything is written, then inserts the source
// row and its lists under a newly drawn number. On failure the caller's id is left as it was.
bool IncluiFonte(const ChaveRelatorio& chave, const LugarFonte& lugar, const RegistroFonte& fonte,
                 const ListasFonte& listas, qint64& id, QSqlError* erro)
{
    qint64 numero = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Complexo, {QStringLiteral("IdAguaMineral")},
                                    {lugar.idAguaMineral}))
            return false;
        numero = proximo(ex);
        // One mark per bound value: the seven key and place columns plus those of kColunas, 17
        // with the present ten. A new entry in kColunas is counted by itself, but a new key column
        // means changing the 7.
        const QStringList marcas(kColunas.size() + 7, QStringLiteral("?"));
        ex.executa(QStringLiteral("INSERT INTO tb_Agua_Mineral_VELM_Fonte_Captacao (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "IdAguaMineral, VELM, AnoVELM, IdMunicipio, IdFonteCaptacao, ") +
                       kColunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                       marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   QVariantList{chave.declarante, chave.anoBase, lugar.idAguaMineral, lugar.velm, lugar.anoVelm,
                                lugar.idMunicipio, numero} +
                       valores(fonte));
        // The lists are written only once the source row is in, with the same number and the same
        // place.
        return ex.ok() && gravaListas(ex, chave, lugar, numero, listas);
    });
    // Set after EmTransacao has returned true, so the caller never receives the number of a source
    // whose transaction failed.
    if (ok)
        id = numero;
    return ok;
}

// Rewrites the kColunas fields and replaces both lists. Process and municipality are not
// parameters, because an edit cannot move a source: they are read from the stored row and reused
// for the new list rows.
bool AlteraFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, const RegistroFonte& fonte,
                 const ListasFonte& listas, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const auto lugar = ex.seleciona(QStringLiteral("SELECT VELM, AnoVELM, IdMunicipio FROM "
                                                       "tb_Agua_Mineral_VELM_Fonte_Captacao") +
                                            kDaFonte,
                                        daFonte(chave, idAguaMineral, idFonte));
        if (!lugar)
            return false;
        // An UPDATE that matches no row is no error in SQL, so without this test an edit of a
        // source already deleted would go on to insert uses and points that have no source.
        if (lugar->isEmpty())
            return ex.recusa(kNaoCadastrada);
        QStringList atribuicoes;
        for (const QString& coluna : kColunas)
            atribuicoes << coluna + QStringLiteral(" = ?");
        // Binding order follows the text: the values for the SET marks first, then the four of
        // kDaFonte.
        if (!ex.executa(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ") +
                            atribuicoes.join(QStringLiteral(", ")) + kDaFonte,
                        valores(fonte) + daFonte(chave, idAguaMineral, idFonte)))
            return false;
        const QVariantList& l = lugar->first();
        const LugarFonte onde{idAguaMineral, l.at(0).toString(), l.at(1).toString(), l.at(2).toLongLong()};
        return gravaListas(ex, chave, onde, idFonte, listas);
    });
}

// Returns true when the source does not exist, with fonte empty, listas cleared and lugar
// untouched; false means a database error, with all three outputs unchanged. Callers have to test
// fonte before using lugar.
bool LeFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, std::optional<RegistroFonte>& fonte,
             LugarFonte& lugar, ListasFonte& listas, QSqlError* erro)
{
    Execucao ex;
    const QVariantList onde = daFonte(chave, idAguaMineral, idFonte);
    const auto linha =
        ex.seleciona(QStringLiteral("SELECT VELM, AnoVELM, IdMunicipio, ") + kColunas.join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM tb_Agua_Mineral_VELM_Fonte_Captacao") + kDaFonte,
                     onde);
    const auto usos = ex.seleciona(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Agua_Mineral_Fonte_Uso") + kDaFonte +
                                       QStringLiteral(" ORDER BY IdUsoDestinacao"),
                                   onde);
    const auto pontos = ex.seleciona(QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM "
                                                    "tb_Agua_Mineral_Fonte_Coordenada_Geografica") +
                                         kDaFonte + QStringLiteral(" ORDER BY ponto"),
                                     onde);
    // The three results are dereferenced below without a test of their own, so this check has to
    // come first.
    if (!ex.entregaErro(erro))
        return false;
    listas = ListasFonte();
    if (linha->isEmpty()) {
        fonte.reset();
        return true;
    }
    const QVariantList& l = linha->first();
    lugar = LugarFonte{idAguaMineral, l.at(0).toString(), l.at(1).toString(), l.at(2).toLongLong()};
    RegistroFonte f;
    // Index 3 is the first entry of kColunas, after the three place columns of the SELECT; the
    // last one, IdTipoAquifero, is at 12.
    f.descFonteCaptacao = l.at(3).toString();
    f.tipoCaptacao = l.at(4).toString();
    f.profundidadePoco = real(l.at(5));
    f.nivelEstaticoAquifero = real(l.at(6));
    f.idSituacaoOperacionalFonte = Opcional<qint64>(l.at(7));
    f.terrenoTerceirizado = l.at(8).toInt() != 0;
    f.vazaoMedia = real(l.at(9));
    f.producao = real(l.at(10));
    f.geologiaLocal = Opcional<QString>(l.at(11));
    f.idTipoAquifero = Opcional<qint64>(l.at(12));
    fonte = f;
    for (const QVariantList& u : *usos)
        listas.usos << u.at(0).toLongLong();
    for (const QVariantList& p : *pontos)
        listas.pontos << PontoCoordenada{p.at(0).toString(), p.at(1).toString(), p.at(2).toString()};
    return true;
}

// Builds the record from a row of the list query, reading by column name, so the order of the
// columns there does not matter.
RegistroFonte FonteDaLista(const QSqlRecord& l)
{
    RegistroFonte f;
    f.descFonteCaptacao = l.value(QStringLiteral("DescFonteCaptacao")).toString();
    // The list carries the type as a caption, not as the stored code. Only the exact text "Poço
    // Tubular" becomes "P"; anything else, an empty value included, becomes "S", so a change of
    // that caption in the query must be made here too.
    f.tipoCaptacao = l.value(QStringLiteral("vTipoCaptacao")).toString() == QStringLiteral("Poço Tubular")
                         ? QStringLiteral("P")
                         : QStringLiteral("S");
    f.profundidadePoco = real(l.value(QStringLiteral("ProfundidadePoco")));
    f.nivelEstaticoAquifero = real(l.value(QStringLiteral("NivelEstaticoAquifero")));
    f.idSituacaoOperacionalFonte = Opcional<qint64>(l.value(QStringLiteral("IdSituacaoOperacionalFonte")));
    f.terrenoTerceirizado = l.value(QStringLiteral("TerrenoTerceirizado")).toInt() != 0;
    f.vazaoMedia = real(l.value(QStringLiteral("VazaoMedia")));
    f.producao = real(l.value(QStringLiteral("Producao")));
    f.geologiaLocal = Opcional<QString>(l.value(QStringLiteral("GeologiaLocal")));
    f.idTipoAquifero = Opcional<qint64>(l.value(QStringLiteral("IdTipoAquifero")));
    return f;
}

// IdVELM joins the number and the year without a separator: "1234562001" is cut after six
// characters into "123456" and "2001".
LugarFonte LugarDaLista(const QSqlRecord& l)
{
    const QString processo = l.value(QStringLiteral("IdVELM")).toString();
    return {l.value(QStringLiteral("IdAguaMineral")).toLongLong(), processo.left(6), processo.mid(6),
            l.value(QStringLiteral("IdMunicipio")).toLongLong()};
}

bool LeUsosFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, QList<qint64>& usos,
                 QSqlError* erro)
{
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Agua_Mineral_Fonte_Uso") +
                                         kDaFonte + QStringLiteral(" ORDER BY IdUsoDestinacao"),
                                     daFonte(chave, idAguaMineral, idFonte));
    if (!ex.entregaErro(erro))
        return false;
    // Cleared only after the read has succeeded, so a failed read leaves the caller's list as it
    // was.
    usos.clear();
    for (const QVariantList& u : *linhas)
        usos << u.at(0).toLongLong();
    return true;
}

// Searches the whole report, not just one complex, so two complexes cannot both use a name this
// reports as taken. The name is compared as passed, without trimming, while the stored one was
// trimmed by valores; the caller has to trim it first.
bool ExisteFonteDescricao(const ChaveRelatorio& chave, const QString& nome, std::optional<qint64> exceto, bool& existe,
                          QSqlError* erro)
{
    Execucao ex;
    // For a source not saved yet exceto is empty and -1 takes its place. SQL treats a comparison
    // with null as not true, so binding null here would make the search find nothing at all.
    const bool achou = ex.existe(QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_VELM_Fonte_Captacao WHERE "
                                                "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND DescFonteCaptacao = ? "
                                                "AND IdFonteCaptacao <> ?"),
                                 {chave.declarante, chave.anoBase, nome, QVariant::fromValue(exceto.value_or(-1))});
    if (!ex.entregaErro(erro))
        return false;
    existe = achou;
    return true;
}

// A source has dependents when its water classification is filled or when a production row exists
// for one of its uses. Production rows are matched by complex, process, municipality and use, not
// by source, so a row shared with another source of the same place and use counts as well. Amounts
// are not looked at: a row full of zeros still counts, unlike in TemMovimentoUso.
bool TemDependentesFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, bool& tem, QSqlError* erro)
{
    Execucao ex;
    const bool achou = ex.existe(
        QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_VELM_Fonte_Captacao f WHERE f.MineradorCPF_CNPJ = ? AND "
                       "f.AnoBaseZev = ? AND f.IdAguaMineral = ? AND f.IdFonteCaptacao = ? AND "
                       "(f.ClassificacaoAguaVELM IS NOT NULL OR EXISTS (SELECT 1 FROM tb_Agua_Mineral_Fonte_Uso u "
                       "JOIN tb_Agua_Mineral_Movimentacao_Producao p ON p.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ AND "
                       "p.AnoBaseZev = u.AnoBaseZev AND p.IdAguaMineral = u.IdAguaMineral AND p.VELM = u.VELM AND "
                       "p.AnoVELM = u.AnoVELM AND p.IdMunicipio = u.IdMunicipio AND p.IdUsoDestinacao = "
                       "u.IdUsoDestinacao WHERE u.MineradorCPF_CNPJ = f.MineradorCPF_CNPJ AND u.AnoBaseZev = "
                       "f.AnoBaseZev AND u.IdAguaMineral = f.IdAguaMineral AND u.VELM = f.VELM AND u.AnoVELM = "
                       "f.AnoVELM AND u.IdMunicipio = f.IdMunicipio AND u.IdFonteCaptacao = f.IdFonteCaptacao))"),
        daFonte(chave, idAguaMineral, idFonte));
    if (!ex.entregaErro(erro))
        return false;
    tem = achou;
    return true;
}

// With dependentes set, the dependent data go first through the cascade; without it, only the
// source, its uses and its points are deleted. The function does not look for dependents itself,
// so the caller should have asked TemDependentesFonte.
bool ExcluiFonte(const ChaveRelatorio& chave, qint64 idAguaMineral, qint64 idFonte, bool dependentes, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const auto lugar = ex.seleciona(QStringLiteral("SELECT VELM, AnoVELM, IdMunicipio FROM "
                                                       "tb_Agua_Mineral_VELM_Fonte_Captacao") +
                                            kDaFonte,
                                        daFonte(chave, idAguaMineral, idFonte));
        if (!lugar)
            return false;
        if (lugar->isEmpty())
            return ex.recusa(kNaoCadastrada);
        if (dependentes) {
            const QVariantList& l = lugar->first();
            QSqlError erroCascata;
            // Runs while the source and its uses still exist, with the place values taken from the
            // row just read. The cascade reports through its own QSqlError, which ex.falha hands
            // to the surrounding transaction so that it fails too.
            if (!ExcluiDependenciasAguaMineral(chave, l.at(0).toString(), l.at(1).toString(),
                                               QString::number(idAguaMineral), l.at(2).toString(),
                                               QString::number(idFonte), 14, &erroCascata))
                return ex.falha(erroCascata);
        }
        // The points and uses go before the source row they belong to, so no child row is left
        // pointing to a deleted source.
        for (const char* tabela : {"tb_Agua_Mineral_Fonte_Coordenada_Geografica", "tb_Agua_Mineral_Fonte_Uso",
                                   "tb_Agua_Mineral_VELM_Fonte_Captacao"})
            ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaFonte,
                       daFonte(chave, idAguaMineral, idFonte));
        return ex.ok();
    });
}

// Tells whether production for this use at this place adds up to something other than zero. Rows
// with every month empty or 0 give a total of 0 and count as no movement.
bool TemMovimentoUso(const ChaveRelatorio& chave, const LugarFonte& lugar, qint64 idUso, bool& tem, QSqlError* erro)
{
    Execucao ex;
    // Without matching rows sum gives one row holding null, and null <> 0 is not true, so the
    // outer WHERE drops it and the answer is no. Testing the inner select alone would find that
    // row every time.
    const bool achou = ex.existe(
        QStringLiteral("SELECT 1 FROM (SELECT sum(") + kSomaMeses +
            QStringLiteral(") AS Total FROM tb_Agua_Mineral_Movimentacao_Producao WHERE "
                           "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ? AND "
                           "VELM = ? AND AnoVELM = ? AND IdMunicipio = ? AND IdUsoDestinacao = "
                           "?) WHERE Total <> 0"),
        {chave.declarante, chave.anoBase, lugar.idAguaMineral, lugar.velm, lugar.anoVelm, lugar.idMunicipio, idUso});
    if (!ex.entregaErro(erro))
        return false;
    tem = achou;
    return true;
}

// The item has no source number: the movement is held per complex, process, municipality and use,
// so deleting it also affects other sources that share all four.
bool ExcluiMovimentoUso(const ChaveRelatorio& chave, const LugarFonte& lugar, qint64 idUso, QSqlError* erro)
{
    ItemRelacionado item;
    item.Tipo = TipoExclusaoItem::UsoFonte;
    item.VELM = lugar.velm;
    item.AnoVELM = lugar.anoVelm;
    item.IdAguaMineral = lugar.idAguaMineral;
    item.IdMunicipio = lugar.idMunicipio;
    item.IdUsoDestinacao = idUso;
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError erroCascata;
        if (!ExcluiItemRelacionado(chave, item, &erroCascata))
            return ex.falha(erroCascata);
        return true;
    });
}

// Looks by process alone, without complex or source, so the answer is the same for all sources of
// one process in the report.
bool TemCaracterizacao(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm, bool& tem,
                       QSqlError* erro)
{
    Execucao ex;
    const bool achou =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?"),
                  {chave.declarante, chave.anoBase, velm, anoVelm});
    if (!ex.entregaErro(erro))
        return false;
    tem = achou;
    return true;
}

// Gives the three queries of a grouped list: the complexes by name, one page of source rows, and
// the number of those rows. The page and the count are built from one template, so they filter
// alike and the count agrees with the rows that can be paged through.
ConsultaPorGrupos ConsultaFontesPorComplexo(const ChaveRelatorio& chave, const QString& comando)
{
    const DefinicaoComando* definicao = ComandoDados(comando);
    // The ids arrive as one JSON array text, such as [3,7,9], so a single mark serves any number
    // of complexes. The %1 is filled later by arg, which replaces it throughout the string, so the
    // command's own select must not contain %1.
    const QString grupo = QStringLiteral("SELECT %1 FROM (") + (definicao ? definicao->selecao : QString()) +
                          QStringLiteral(") WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral IN "
                                         "(SELECT value FROM json_each(?))");
    // The order is applied outside the wrapped select, so it can name only columns which that
    // select returns.
    const QString ordem =
        definicao && !definicao->ordem.isEmpty() ? QStringLiteral(" ORDER BY ") + definicao->ordem : QString();
    // Covers just the first two marks. The JSON array, and for the page also the limit and offset,
    // have to be bound after these by whoever runs the queries.
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    return {ConsultaUnidadesPorNome(chave, QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                                    QStringLiteral("IdAguaMineral"), QStringLiteral("DescAguaMineral")),
            {grupo.arg(QStringLiteral("*")) + ordem + QStringLiteral(" LIMIT ? OFFSET ?"), relatorio},
            {grupo.arg(QStringLiteral("count(*)")), relatorio}};
}

// There is no ORDER BY, so the rows come in no promised order and any sorting is up to the user of
// the query.
ConsultaLista ConsultaComplexosFonte(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdAguaMineral, DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador WHERE "
                           "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

// Offers the complex's processes in the form TextoProcesso gives, so that VelmDoTexto and
// AnoVelmDoTexto can take the chosen text apart. Only processes with substance 4 or 5 in the
// report are listed. The sort is on the text, number before year: "123.456/2001" comes ahead of
// "200.001/1990".
ConsultaLista ConsultaProcessosFonte(const ChaveRelatorio& chave, qint64 idAguaMineral)
{
    return {QStringLiteral(
                "SELECT DISTINCT substr(v.VELM, 1, 3) || '.' || substr(v.VELM, -3) || '/' || v.AnoVELM AS VELMS "
                "FROM tb_Mina_VELM_Minerador v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND "
                "v.IdAguaMineral = ? AND EXISTS (SELECT 1 FROM tb_Substancia_VELM_Minerador s WHERE "
                "s.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND s.AnoBaseZev = v.AnoBaseZev AND s.VELM = v.VELM AND "
                "s.AnoVELM = v.AnoVELM AND s.IdSubstancia IN (4, 5)) ORDER BY VELMS"),
            {chave.declarante, chave.anoBase, idAguaMineral}};
}

// Depends on the process already chosen and takes its two stored parts, not the displayed text.
// The inner join leaves out a municipality id that has no row in tb_Municipio.
ConsultaLista ConsultaMunicipiosFonte(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm)
{
    return {QStringLiteral("SELECT t2.IdMunicipio, t2.IdUF || ' - ' || t2.DescMunicipio AS Localidade FROM "
                           "tb_Municipio_VELM_Minerador t1 JOIN tb_Municipio t2 ON t2.IdMunicipio = t1.IdMunicipio "
                           "WHERE t1.MineradorCPF_CNPJ = ? AND t1.AnoBaseZev = ? AND t1.VELM = ? AND t1.AnoVELM = ?"),
            {chave.declarante, chave.anoBase, velm, anoVelm}};
}

} // namespace zev::agua
