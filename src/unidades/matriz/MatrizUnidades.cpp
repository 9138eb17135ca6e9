/*
 * Loads, inserts, changes and deletes the energy matrices and water balances, which share the same
 * tables and are told apart by the profile's letter. A matrix is a parent row plus its members,
 * balance rows and own sources. Each write runs inside EmTransacao: the parent row is written
 * first and gravaConteudo then replaces the contents, so an insertion and a change end with the
 * same stored form. Reading goes the same way, from the parent to its parts, and stops at the
 * first failure.
 */
#include "unidades/matriz/MatrizUnidades.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::unidades {

namespace {

// The four placeholders take their values from chaveMatriz, in this order; a change to one needs
// the same change in the other.
const QString kDaMatriz =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND Matriz = ? AND IdMatriz = ?");

QVariantList chaveMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, qint64 id)
{
    return {chave.declarante, chave.anoBase, perfil.letra, id};
}

// A figure not given is bound as an invalid QVariant, which is stored as Null, so it stays
// distinct from a stored 0. The function opcional is its counterpart when reading.
QVariant valor(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// A text box's text: an empty box stores an empty text, not Null.
QVariant texto(const QString& t)
{
    // A default-constructed QString is null and would be bound as Null, hence the explicit empty
    // text.
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}

std::optional<double> opcional(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

bool leCatalogo(const QString& tabela, const QString& id, const QString& descricao, const PerfilMatriz& perfil,
                QList<ItemMatriz>& itens, QSqlError* erro)
{
    itens.clear();
    Execucao ex;
    // Table and column names cannot be bound as parameters, so they are put into the text; they
    // come from constants in this code and not from typed input. Id 0 is left out because 0 means
    // no kind chosen in the source grid.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 <> 0 AND %1 <> 0 ORDER BY %1")
                                         .arg(id, descricao, tabela, perfil.colunaCatalogo));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        itens << ItemMatriz{l.value(0).toLongLong(), l.value(1).toString()};
    return true;
}

// Members, balance and sources of a matrix whose row exists, replacing what it had. A kind of source given twice
// is stored once, with the later figures.
bool gravaConteudo(Execucao& ex, const ChaveRelatorio& chave, const PerfilMatriz& perfil, qint64 id,
                   const DadosMatriz& dados)
{
    // The old balance and sources are deleted before the new ones are inserted, so rows the user
    // removed do not linger. The steps are chained, and the first failure returns false to the
    // transaction.
    const QVariantList k = chaveMatriz(chave, perfil, id);
    if (!GravaMembros(ex, chave, MembrosMatriz(), perfil.letra, id, dados.membros) ||
        !ex.executa(QStringLiteral("DELETE FROM tb_Matriz_Energetica_Hidrica_Balanco") + kDaMatriz, k) ||
        !ex.executa(QStringLiteral("DELETE FROM tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria") + kDaMatriz, k))
        return false;
    QList<QVariantList> balanco;
    // Each row starts from a copy of the four key values and adds the item and its four figures,
    // which makes the nine values of the INSERT below.
    for (const LinhaBalanco& b : dados.balanco)
        balanco << (QVariantList(k) << b.item << valor(b.valores[0]) << valor(b.valores[1]) << valor(b.valores[2])
                                    << valor(b.valores[3]));
    QList<FonteMatriz> fontes;
    for (const FonteMatriz& f : dados.fontes) {
        // Dropping the earlier entry before appending keeps the last one given: kinds 2, 5, 2
        // become 5 and the second 2. Without it two rows would carry the same matrix and kind.
        fontes.removeIf([&](const FonteMatriz& antes) { return antes.tipo == f.tipo; });
        fontes << f;
    }
    QList<QVariantList> origens;
    // Four key values and four of the source match the eight placeholders. A water balance has no
    // capacity, so Null is stored for it whatever the entry holds.
    for (const FonteMatriz& f : fontes)
        origens << (QVariantList(k) << f.tipo << (perfil.capacidade ? valor(f.capacidade) : QVariant()) << f.quantidade
                                    << f.percentual);
    // An empty list counts as success without running a batch, so a matrix may be stored with no
    // balance or no sources.
    return (balanco.isEmpty() ||
            ex.executaLote(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica_Balanco (MineradorCPF_CNPJ, "
                                          "AnoBaseZev, Matriz, IdMatriz, IdBalancoEnergeticoHidrico, BalancoAnoBase, "
                                          "ProjecaoAnoBase01, ProjecaoAnoBase02, ProjecaoAnoBase03) VALUES (?, ?, ?, "
                                          "?, ?, ?, ?, ?, ?)"),
                           balanco)) &&
           (origens.isEmpty() ||
            ex.executaLote(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria "
                                          "(MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, IdGeracaoCaptacaoPropria, "
                                          "CapacidadeInstalada, Qtd_Gerada_Captada, Percentual_Gerado_Captado) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                           origens));
}

// The place names of a water balance, as typed.
QStringList colunasLocais(const PerfilMatriz& perfil)
{
    return perfil.locais ? QStringList{QStringLiteral("Hidrica_Rio"), QStringLiteral("Hidrica_BaciaHidrografica")}
                         : QStringList{};
}

// The values go with the names from colunasLocais by position, so both lists need the same length
// and order. Both are empty for an energy matrix.
QVariantList locais(const PerfilMatriz& perfil, const DadosMatriz& dados)
{
    return perfil.locais ? QVariantList{texto(dados.rio), texto(dados.bacia)} : QVariantList{};
}

} // namespace

// The profiles are static, so a reference or pointer to one, such as the one EntradaCriticaMatriz
// holds, stays valid while the program runs. The letter is part of the stored key: changing it
// would cut off the matrices already saved.
const PerfilMatriz& PerfilMatrizDe(TipoMatriz tipo)
{
    static const PerfilMatriz energetica{.tipo = TipoMatriz::Energetica,
                                         .letra = QStringLiteral("E"),
                                         .titulo = QStringLiteral("Matriz Energética"),
                                         .colunaCatalogo = QStringLiteral("MatrizEnergetica"),
                                         .fontes = 8,
                                         .capacidade = true,
                                         .locais = false};
    static const PerfilMatriz hidrica{.tipo = TipoMatriz::Hidrica,
                                      .letra = QStringLiteral("H"),
                                      .titulo = QStringLiteral("Balanço Hídrico"),
                                      .colunaCatalogo = QStringLiteral("MatrizHidrica"),
                                      .fontes = 4,
                                      .capacidade = false,
                                      .locais = true};
    return tipo == TipoMatriz::Energetica ? energetica : hidrica;
}

bool LeItensBalanco(const PerfilMatriz& perfil, QList<ItemMatriz>& itens, QSqlError* erro)
{
    return leCatalogo(QStringLiteral("tb_Balanco_Energetico_Hidrico"), QStringLiteral("IdBalancoEnergeticoHidrico"),
                      QStringLiteral("DescBalancoEnergeticoHidrico"), perfil, itens, erro);
}

bool LeTiposFonte(const PerfilMatriz& perfil, QList<ItemMatriz>& tipos, QSqlError* erro)
{
    return leCatalogo(QStringLiteral("tb_Geracao_Captacao_Propria"), QStringLiteral("IdGeracaoCaptacaoPropria"),
                      QStringLiteral("DescGeracaoCaptacaoPropria"), perfil, tipos, erro);
}

bool LeMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, qint64 id, DadosMatriz& dados, QSqlError* erro)
{
    // The caller's data is cleared first, so nothing of a matrix loaded earlier remains. After a
    // failure further on, dados may hold just some of the parts and should be used when the result
    // is true.
    dados = {};
    Execucao ex;
    const QVariantList k = chaveMatriz(chave, perfil, id);
    const auto matriz = ex.seleciona(
        QStringLiteral("SELECT DescMatriz, Hidrica_Rio, Hidrica_BaciaHidrografica FROM tb_Matriz_Energetica_Hidrica") +
            kDaMatriz,
        k);
    if (!matriz)
        return ex.entregaErro(erro);
    // A missing parent row is no database error, so the refusal is recorded by hand with the text
    // for a matrix not registered, and reaches the caller through the same erro.
    if (matriz->isEmpty()) {
        ex.recusa(MembrosMatriz().naoCadastrado);
        return ex.entregaErro(erro);
    }
    dados.descricao = matriz->first().value(0).toString();
    dados.rio = matriz->first().value(1).toString();
    dados.bacia = matriz->first().value(2).toString();
    const auto balanco =
        ex.seleciona(QStringLiteral("SELECT IdBalancoEnergeticoHidrico, BalancoAnoBase, ProjecaoAnoBase01, "
                                    "ProjecaoAnoBase02, ProjecaoAnoBase03 FROM tb_Matriz_Energetica_Hidrica_Balanco") +
                         kDaMatriz + QStringLiteral(" ORDER BY IdBalancoEnergeticoHidrico"),
                     k);
    if (!balanco)
        return ex.entregaErro(erro);
    // Null figures stay without a value here, so a cell left empty comes back empty and not as 0.
    for (const QVariantList& l : *balanco)
        dados.balanco << LinhaBalanco{
            l.value(0).toLongLong(),
            {opcional(l.value(1)), opcional(l.value(2)), opcional(l.value(3)), opcional(l.value(4))}};
    const auto fontes = ex.seleciona(QStringLiteral("SELECT IdGeracaoCaptacaoPropria, CapacidadeInstalada, "
                                                    "Qtd_Gerada_Captada, Percentual_Gerado_Captado FROM "
                                                    "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria") +
                                         kDaMatriz + QStringLiteral(" ORDER BY IdGeracaoCaptacaoPropria"),
                                     k);
    if (!fontes)
        return ex.entregaErro(erro);
    // Quantity and share have no empty state: a Null in either is read as 0. Only the capacity can
    // be missing, and for a water balance it is ignored even if the column holds something.
    for (const QVariantList& l : *fontes)
        dados.fontes << FonteMatriz{l.value(0).toLongLong(), perfil.capacidade ? opcional(l.value(1)) : std::nullopt,
                                    l.value(2).toDouble(), l.value(3).toDouble()};
    return LeMembros(chave, MembrosMatriz(), perfil.letra, id, dados.membros, erro);
}

bool IncluiMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, const DadosMatriz& dados, qint64& id,
                  QSqlError* erro)
{
    // The number is obtained in the same transaction as the rows that use it. The parent row comes
    // before the contents, which carry its id in their key. As id is assigned before the inserts,
    // it identifies a stored matrix only when the function returns true.
    return EmTransacao(erro, [&](Execucao& ex) {
        const std::optional<qint64> numero = NumeroNovoConjunto(ex, chave, MembrosMatriz(), perfil.letra);
        if (!numero)
            return false;
        id = *numero;
        return InsereConjunto(ex, chave, MembrosMatriz(), perfil.letra, id, dados.descricao, colunasLocais(perfil),
                              locais(perfil, dados)) &&
               gravaConteudo(ex, chave, perfil, id, dados);
    });
}

bool AlteraMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, qint64 id, const DadosMatriz& dados,
                  QSqlError* erro)
{
    // An energy matrix keeps whatever its place columns hold: it never writes them.
    return EmTransacao(erro, [&](Execucao& ex) {
        // The && keeps the contents as they were when the parent row cannot be updated.
        return AtualizaConjunto(ex, chave, MembrosMatriz(), perfil.letra, id, dados.descricao, colunasLocais(perfil),
                                locais(perfil, dados)) &&
               gravaConteudo(ex, chave, perfil, id, dados);
    });
}

bool ExcluiMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, qint64 id, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // These are the two tables that gravaConteudo fills besides the members; a further table
        // of contents would have to be added in both places.
        return ExcluiConjunto(ex, chave, MembrosMatriz(), perfil.letra, id,
                              {QStringLiteral("tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria"),
                               QStringLiteral("tb_Matriz_Energetica_Hidrica_Balanco")});
    });
}

} // namespace zev::unidades
