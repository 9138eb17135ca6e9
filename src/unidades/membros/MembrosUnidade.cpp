/*
 * Reads which mines, plants and complexes a report has, which are free for a set and which belong
 * to it, and writes the sets with their members. PerfilMembros names the tables and columns, so
 * the same SQL serves groupings and matrices, while tabelas() describes the kinds of unit the
 * reads go through. The reading functions open their own Execucao and hand errors out through
 * QSqlError; the writing ones work on the caller's, so that a set's number, row and members can be
 * written as one job.
 */
#include "unidades/membros/MembrosUnidade.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"
#include "maintenance/DescricoesAgrupamento.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <QStringList>
#include <QVariant>

namespace zev::unidades {

namespace {

// A unit table as the member lists read it.
struct TabelaMembro {
    TipoMembro tipo;
    QString tabela;
    QString id;
    QString nome;
    // The member row's flags of this kind (Mina, Usina, AguaMineral).
    QString flags;
};

// The kinds are read in this order. The flags test all three columns because the member table
// keeps the ids of the three kinds in one column: mine 3 and plant 3 differ there by their flags.
// They use the alias d, which a query has to give the member table.
const QList<TabelaMembro>& tabelas()
{
    static const QList<TabelaMembro> t{
        {TipoMembro::Mina, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"), QStringLiteral("DescMina"),
         QStringLiteral("d.Mina = 1 AND d.Usina = 0 AND d.AguaMineral = 0")},
        {TipoMembro::Usina, QStringLiteral("tb_Usina"), QStringLiteral("IdUsina"), QStringLiteral("DescUsina"),
         QStringLiteral("d.Mina = 0 AND d.Usina = 1 AND d.AguaMineral = 0")},
        {TipoMembro::Agua, QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), QStringLiteral("IdAguaMineral"),
         QStringLiteral("DescAguaMineral"), QStringLiteral("d.Mina = 0 AND d.Usina = 0 AND d.AguaMineral = 1")},
    };
    return t;
}

// The columns a unit is read with: id, name and (plants) owner.
QString colunas(const TabelaMembro& t, const QString& apelido)
{
    // NULL holds the owner's place for mines and complexes, so that membro() can read by position:
    // mines under the alias u give "u.IdMina, u.DescMina, NULL".
    return QStringLiteral("%1.%2, %1.%3, %4")
        .arg(apelido, t.id, t.nome,
             t.tipo == TipoMembro::Usina ? apelido + QStringLiteral(".ProprietarioCPF_CNPJ") : QStringLiteral("NULL"));
}

Membro membro(TipoMembro tipo, const QVariantList& linha)
{
    return {tipo, linha.value(0).toLongLong(), linha.value(1).toString(), linha.value(2).toString()};
}

// Binds declarante, then anoBase. Without an alias, the columns mean the subquery's own table when
// used inside one.
const QString kDoRelatorio = QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");

} // namespace

QString NomeVisivel(const Membro& membro)
{
    if (!membro.descricao.trimmed().isEmpty())
        return membro.descricao;
    // Named as the description upkeep looks for it.
    const QString letra = membro.tipo == TipoMembro::Mina    ? QStringLiteral("M")
                          : membro.tipo == TipoMembro::Usina ? QStringLiteral("U")
                                                             : QStringLiteral("A");
    return NomeNaDescricao(letra, membro.id, QString());
}

// Each name is cut before it is trimmed, so a cut ending on a blank leaves none before the slash.
// The limit is for a name, not for the whole: three names of 100 characters give 302. No members
// give an empty text.
QString DescricaoMembros(const QList<Membro>& membros)
{
    QStringList nomes;
    for (const Membro& m : membros)
        nomes << NomeVisivel(m).left(100).trimmed();
    return nomes.join(u'/');
}

const PerfilMembros& MembrosAgrupamento()
{
    static const PerfilMembros p{QStringLiteral("tb_Agrupamento_Detalhe"),
                                 QStringLiteral("TipoAgrupamento"),
                                 QStringLiteral("IdAgrupamento"),
                                 QStringLiteral("IdMina_Usina"),
                                 QStringLiteral("tb_Agrupamento"),
                                 QStringLiteral("DescAgrupamento"),
                                 QStringLiteral("O agrupamento não está mais cadastrado.")};
    return p;
}

const PerfilMembros& MembrosMatriz()
{
    static const PerfilMembros p{QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe"),
                                 QStringLiteral("Matriz"),
                                 QStringLiteral("IdMatriz"),
                                 QStringLiteral("IdMina_Usina_Agua"),
                                 QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                                 QStringLiteral("DescMatriz"),
                                 QStringLiteral("A matriz não está mais cadastrada.")};
    return p;
}

bool LeUnidadesRelatorio(const ChaveRelatorio& chave, UnidadesRelatorio& unidades, QSqlError* erro)
{
    unidades = {};
    Execucao ex;
    const QVariantList k{chave.declarante, chave.anoBase};
    for (const TabelaMembro& t : tabelas()) {
        // One row brings both the unit with the lowest id and, as fourth column, the count. The
        // key is bound twice, first for the counting subquery and then for the outer WHERE, as the
        // placeholders stand. A kind without units gives no row at all.
        const auto linhas = ex.seleciona(
            QStringLiteral("SELECT %1, (SELECT COUNT(*) FROM %2 WHERE %3) FROM %2 u WHERE u.MineradorCPF_CNPJ = ? "
                           "AND u.AnoBaseZev = ? ORDER BY u.%4 LIMIT 1")
                .arg(colunas(t, QStringLiteral("u")), t.tabela, kDoRelatorio, t.id),
            k + k);
        // The kinds read before a failure stay in unidades, so it is complete only when the result
        // is true.
        if (!linhas)
            return ex.entregaErro(erro);
        if (linhas->isEmpty())
            continue;
        const Membro primeiro = membro(t.tipo, linhas->first());
        const qint64 quantos = linhas->first().value(3).toLongLong();
        switch (t.tipo) {
        case TipoMembro::Mina:
            unidades.minas = quantos;
            unidades.primeiraMina = primeiro;
            break;
        case TipoMembro::Usina:
            unidades.usinas = quantos;
            unidades.primeiraUsina = primeiro;
            break;
        case TipoMembro::Agua:
            unidades.complexos = quantos;
            unidades.primeiroComplexo = primeiro;
            break;
        }
    }
    return true;
}

std::optional<Membro> UnidadeUnica(const UnidadesRelatorio& unidades, bool comComplexos)
{
    const qint64 complexos = comComplexos ? unidades.complexos : 0;
    // With 0 mines, 1 plant and 2 complexes the sum is 1 when complexes are not counted, and the
    // plant is returned; counted, it is 3 and there is no single unit.
    if (unidades.minas + unidades.usinas + complexos != 1)
        return std::nullopt;
    // Count and first unit are set together by LeUnidadesRelatorio, so the one counted kind is the
    // one found here; the complex is reached only when complexes were counted.
    return unidades.primeiraMina    ? unidades.primeiraMina
           : unidades.primeiraUsina ? unidades.primeiraUsina
                                    : unidades.primeiroComplexo;
}

// The subquery asks for the type but not for the set: ids held by any set of the type are left
// out, those of the set on screen included, while other types do not matter.
bool LeCandidatos(const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                  CandidatosMembros& candidatos, QSqlError* erro)
{
    candidatos = {};
    Execucao ex;
    for (const TabelaMembro& t : tabelas()) {
        const auto linhas = ex.seleciona(
            // The members of the type are read once, not once a unit.
            QStringLiteral("SELECT %1 FROM %2 u WHERE u.MineradorCPF_CNPJ = ? AND u.AnoBaseZev = ? AND u.%6 NOT IN "
                           "(SELECT d.%5 FROM %3 d WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.%4 = ? "
                           "AND %7) ORDER BY u.%6")
                .arg(colunas(t, QStringLiteral("u")), t.tabela, perfil.detalhe, perfil.colunaTipo, perfil.colunaUnidade,
                     t.id, t.flags),
            {chave.declarante, chave.anoBase, chave.declarante, chave.anoBase, tipo});
        if (!linhas)
            return ex.entregaErro(erro);
        QList<Membro>& lista = t.tipo == TipoMembro::Mina    ? candidatos.minas
                               : t.tipo == TipoMembro::Usina ? candidatos.usinas
                                                             : candidatos.complexos;
        for (const QVariantList& linha : *linhas)
            lista << membro(t.tipo, linha);
    }
    return true;
}

bool LeMembros(const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo, qint64 conjunto,
               QList<Membro>& membros, QSqlError* erro)
{
    membros.clear();
    Execucao ex;
    for (const TabelaMembro& t : tabelas()) {
        // A plant member is its owner's plant: the owner joins too. The members keep the order they were stored in.
        const QString dono = t.tipo == TipoMembro::Usina
                                 ? QStringLiteral(" AND u.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ")
                                 : QString();
        // The inner join drops member rows whose unit is no longer registered. The columns keep
        // the places membro() expects. %10 is filled by a second arg() call, being the only marker
        // the first one leaves.
        const auto linhas = ex.seleciona(
            QStringLiteral("SELECT d.%1, u.%2, %3 FROM %4 d INNER JOIN %5 u ON u.MineradorCPF_CNPJ = "
                           "d.MineradorCPF_CNPJ AND u.AnoBaseZev = d.AnoBaseZev AND u.%6 = d.%1%7 WHERE "
                           "d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.%8 = ? AND d.%9 = ? AND %10 "
                           "ORDER BY d.rowid")
                .arg(perfil.colunaUnidade, t.nome,
                     t.tipo == TipoMembro::Usina ? QStringLiteral("d.ProprietarioCPF_CNPJ") : QStringLiteral("NULL"),
                     perfil.detalhe, t.tabela, t.id, dono, perfil.colunaTipo, perfil.colunaConjunto)
                .arg(t.flags),
            {chave.declarante, chave.anoBase, tipo, conjunto});
        if (!linhas)
            return ex.entregaErro(erro);
        // Stored order holds within a kind: plant 4 stored before mine 2 comes after it here,
        // because mines are read first.
        for (const QVariantList& linha : *linhas)
            membros << membro(t.tipo, linha);
    }
    return true;
}

bool GravaMembros(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                  qint64 conjunto, const QList<Membro>& membros)
{
    // The set is rewritten whole, so an empty list clears it. The old rows are deleted before the
    // members are checked: on false the caller has to roll back, or the set loses them.
    if (!ex.executa(
            QStringLiteral("DELETE FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %2 = ? AND %3 = ?")
                .arg(perfil.detalhe, perfil.colunaTipo, perfil.colunaConjunto),
            {chave.declarante, chave.anoBase, tipo, conjunto}))
        return false;
    QList<QVariantList> linhas;
    for (const Membro& m : membros) {
        const bool usina = m.tipo == TipoMembro::Usina;
        // A member deleted since the list was read joins no set, nor does a unit registered under its number since.
        const bool existe =
            usina ? ExigeUnidade(ex, chave, UnidadeRelatorio::Usina,
                                 {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                 {m.proprietario, m.id})
            : m.tipo == TipoMembro::Mina
                ? ExigeUnidade(ex, chave, UnidadeRelatorio::Mina, {QStringLiteral("IdMina")}, {m.id})
                : ExigeUnidade(ex, chave, UnidadeRelatorio::Complexo, {QStringLiteral("IdAguaMineral")}, {m.id});
        if (!existe)
            return false;
        // The flags must agree with the tests in tabelas(), or the reads would not find the row: a
        // mine gives 1, 0, NULL, 0, a plant 0, 1, its owner, 0 and a complex 0, 0, NULL, 1.
        linhas << QVariantList{chave.declarante,
                               chave.anoBase,
                               tipo,
                               conjunto,
                               m.id,
                               m.tipo == TipoMembro::Mina ? 1 : 0,
                               usina ? 1 : 0,
                               usina ? QVariant(m.proprietario) : QVariant(),
                               m.tipo == TipoMembro::Agua ? 1 : 0};
    }
    // The rows go in list order, which LeMembros later follows by rowid. No members means no batch
    // to run, and success.
    return linhas.isEmpty() ||
           ex.executaLote(QStringLiteral("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, %2, %3, %4, Mina, Usina, "
                                         "ProprietarioCPF_CNPJ, AguaMineral) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(perfil.detalhe, perfil.colunaTipo, perfil.colunaConjunto, perfil.colunaUnidade),
                          linhas);
}

namespace {

// Starts with a blank because it is appended straight to a table name or a SET list.
QString doConjunto(const PerfilMembros& perfil)
{
    return QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %1 = ? AND %2 = ?")
        .arg(perfil.colunaTipo, perfil.colunaConjunto);
}

} // namespace

std::optional<qint64> NumeroNovoConjunto(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil,
                                         const QString& tipo)
{
    const qint64 numero =
        numeracao::ProximoNumero(ex, perfil.tabela, perfil.colunaConjunto,
                                 {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), perfil.colunaTipo},
                                 {chave.declarante, chave.anoBase, tipo});
    // The number alone cannot tell of a failure, so the state of ex decides whether it may be
    // used.
    if (!ex.ok())
        return std::nullopt;
    return numero;
}

bool InsereConjunto(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                    qint64 conjunto, const QString& descricao, const QStringList& colunas, const QVariantList& valores)
{
    // colunas and valores must match place by place. Two extra columns make seven names, hence one
    // "?" followed by six ", ?".
    const QStringList nomes = QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                                          perfil.colunaTipo, perfil.colunaConjunto, perfil.colunaDescricao} +
                              colunas;
    return ex.executa(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
            .arg(perfil.tabela, nomes.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(nomes.size() - 1)),
        QVariantList{chave.declarante, chave.anoBase, tipo, conjunto, descricao} + valores);
}

bool AtualizaConjunto(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                      qint64 conjunto, const QString& descricao, const QStringList& colunas,
                      const QVariantList& valores)
{
    const QStringList nomes = QStringList{perfil.colunaDescricao} + colunas;
    // The join leaves the last column without its marker, which the text then adds: A and B become
    // "A = ?, B = ?". Values are bound in the same order, the key last.
    if (!ex.executa(QStringLiteral("UPDATE %1 SET %2 = ?").arg(perfil.tabela, nomes.join(QStringLiteral(" = ?, "))) +
                        doConjunto(perfil),
                    QVariantList{descricao} + valores + QVariantList{chave.declarante, chave.anoBase, tipo, conjunto}))
        return false;
    // No row touched means the set no longer exists, which is refused with the profile's message.
    return ex.linhasAfetadas() != 0 || ex.recusa(perfil.naoCadastrado);
}

bool ExcluiConjunto(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                    qint64 conjunto, const QStringList& dependentes)
{
    const QVariantList k{chave.declarante, chave.anoBase, tipo, conjunto};
    // The set's own row goes last, so that linhasAfetadas below speaks of it: a set without
    // members still counts as deleted, one already gone is refused. Dependent tables need the same
    // four key columns, as they share doConjunto's condition.
    for (const QString& tabela : dependentes + QStringList{perfil.detalhe, perfil.tabela})
        if (!ex.executa(QStringLiteral("DELETE FROM ") + tabela + doConjunto(perfil), k))
            return false;
    return ex.linhasAfetadas() != 0 || ex.recusa(perfil.naoCadastrado);
}

} // namespace zev::unidades
