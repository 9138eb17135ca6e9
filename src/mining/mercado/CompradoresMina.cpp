/*
 * Binds the buyer functions shared by the unit kinds to the mine's tables and texts. Two profiles,
 * each built once on first use, name the tables, numbering columns and messages. The wrappers turn
 * a mine and an ore into one key pair and pass it on with a profile, so the only SQL written out
 * here is the raw product catalogue. Two wrappers work from PerfilMercadoMina instead, which in
 * turn takes its list of buyer tables from here. Reads fill reference parameters and return a bool
 * beside them.
 */
#include "mining/mercado/CompradoresMina.h"

#include "mining/mercado/DistribuicaoMercadoMina.h"

namespace zev::mineracao {

namespace {

// Children before the buyer row.
const QStringList kTabelasComprador = {
    QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"), QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
    QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"), QStringLiteral("tb_Mina_Mercado_Consumidor")};

// Puts the mine first and the ore second, the order in which both profiles name their key columns,
// IdMina then IdMinerio. Both ids are qint64, so a swapped pair would still compile and address
// other rows.
ParMercado minerio(qint64 idMina, qint64 idMinerio)
{
    return {idMina, idMinerio};
}

} // namespace

// PerfilMercadoMina reads this list while it builds itself, and PerfilCompradoresMina asks for
// PerfilMercadoMina while building. The chain ends here because this function calls neither
// profile; making it do so would re-enter a static still being initialised.
const QStringList& TabelasCompradorMina()
{
    return kTabelasComprador;
}

// Holds a pointer to the market profile, which stays valid because that profile is also a function
// static and lives until the program ends.
const PerfilCompradores& PerfilCompradoresMina()
{
    // The tables are picked by position in kTabelasComprador: 0 municipalities, 1 countries, 2
    // uses, 3 the buyer row. Reordering or inserting a name there must be matched here, or a role
    // gets another role's table without any compile error.
    static const PerfilCompradores perfil{
        .mercado = &PerfilMercadoMina(),
        .tabelaComprador = kTabelasComprador.at(3),
        .tabelaMunicipios = kTabelasComprador.at(0),
        .tabelaPaises = kTabelasComprador.at(1),
        .tabelaUsos = kTabelasComprador.at(2),
        .colunasNumeracao = {QStringLiteral("IdMina"), QStringLiteral("IdMinerio")},
        .tabelaProdutoUso = QStringLiteral("tb_Produto_Bruto_Uso"),
        .colunaProdutoUso = QStringLiteral("IdProdutoBruto"),
        .tabelaProdutoComercial = QStringLiteral("tb_Minerio_Produto_Bruto"),
        .semProdutoComercial = QStringLiteral("Produto Bruto não informado."),
        .duplicado = QStringLiteral("Este Consumidor já está cadastrado para o Minério informado."),
    };
    return perfil;
}

// The two texts are pieces of one message, each ending in a space so that the name put after it
// stands apart: the mine's follows the first piece and the ore's the second.
const PerfilCriticaComprador& PerfilCriticaCompradorMina()
{
    static const PerfilCriticaComprador perfil{
        .antesDaUnidade = QStringLiteral("A quantidade total informada para a Mina: "),
        .antesDoProduto = QStringLiteral(" e o Minério: "),
        .exigeProdutoComercial = true,
    };
    return perfil;
}

// Takes the market profile because that one carries the whole list of buyer tables, children
// first. No CPF or CNPJ is asked for, so the deletion covers the pair and not one buyer.
bool ExcluiCompradoresMinerio(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro)
{
    return ExcluiCompradoresPar(PerfilMercadoMina(), chave, minerio(idMina, idMinerio), erro);
}

// The answer is in existem, while the returned bool is the outcome of the call; a caller has to
// look at both. What id refers to depends on tipo.
bool ExistemCompradores(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, DependenciaComprador tipo,
                        qint64 id, bool& existem, QSqlError* erro)
{
    return ExistemCompradoresPar(PerfilMercadoMina(), chave, minerio(idMina, idMinerio), tipo, id, existem, erro);
}

// The numbering columns of the profile, IdMina and IdMinerio, bound the count, so two ores of one
// mine are numbered apart.
bool ProximoNumeroExterno(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, qint64& numero, QSqlError* erro)
{
    return ProximoNumeroExternoPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio), numero, erro);
}

// Splits the buyer key: mine and ore become the pair, and the CPF or CNPJ travels separately. The
// other wrappers taking a ChaveComprador do the same.
bool CompradorCadastrado(const ChaveRelatorio& chave, const ChaveComprador& comprador, bool& cadastrado,
                         QSqlError* erro)
{
    return CompradorCadastradoPar(PerfilCompradoresMina(), chave, minerio(comprador.idMina, comprador.idMinerio),
                                  comprador.cpfCnpj, cadastrado, erro);
}

bool TotalComprado(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, double& total, QSqlError* erro)
{
    return TotalCompradoPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio), total, erro);
}

// Besides the returned bool, test that dados holds a value before reading it.
bool LeComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, std::optional<CompradorMina>& dados,
                 QSqlError* erro)
{
    return LeCompradorPar(PerfilCompradoresMina(), chave, minerio(comprador.idMina, comprador.idMinerio),
                          comprador.cpfCnpj, dados, erro);
}

// Unlike in AlteraComprador, dados is not const here: the shared insert may write to the caller's
// object, so pass the one that will be used afterwards.
bool IncluiComprador(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, CompradorMina& dados,
                     qint64 idProdutoBruto, QSqlError* erro)
{
    return IncluiCompradorPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio), dados, idProdutoBruto, erro);
}

bool AlteraComprador(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, const CompradorMina& dados,
                     qint64 idProdutoBruto, QSqlError* erro)
{
    return AlteraCompradorPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio), dados, idProdutoBruto, erro);
}

bool ExcluiComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, QSqlError* erro)
{
    return ExcluiCompradorPar(PerfilCompradoresMina(), chave, minerio(comprador.idMina, comprador.idMinerio),
                              comprador.cpfCnpj, erro);
}

ConsultaPorGrupos ConsultaCompradores(const ChaveRelatorio& chave)
{
    return ConsultaCompradoresPar(PerfilCompradoresMina(), chave);
}

// Has the same signature as TotalComprado, so exchanging the two compiles and yields the wrong
// total.
bool TotalVendido(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, double& total, QSqlError* erro)
{
    return TotalVendidoPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio), total, erro);
}

bool MercadosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, bool& interno, bool& externo,
                          QSqlError* erro)
{
    return MercadosDistribuidosPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio), interno, externo, erro);
}

ConsultaLista ConsultaMinasCompradores(const ChaveRelatorio& chave)
{
    return ConsultaUnidadesCompradores(PerfilCompradoresMina(), chave);
}

// Passes the mine alone, since the ores are what the query has to list.
ConsultaLista ConsultaMineriosCompradores(const ChaveRelatorio& chave, qint64 idMina)
{
    return ConsultaProdutosCompradores(PerfilCompradoresMina(), chave, {idMina});
}

ConsultaLista ConsultaUFsDistribuidas(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio)
{
    return ConsultaUFsDistribuidasPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio));
}

ConsultaLista ConsultaMunicipiosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio,
                                             const QString& idUF)
{
    return ConsultaMunicipiosDistribuidosPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio), idUF);
}

ConsultaLista ConsultaPaisesDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio)
{
    return ConsultaPaisesDistribuidosPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio));
}

ConsultaLista ConsultaUsosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio)
{
    return ConsultaUsosDistribuidosPar(PerfilCompradoresMina(), chave, minerio(idMina, idMinerio));
}

// Takes no report key and binds no values, so the list is the same for every report. The PTBR
// collation must be known to the database connection or the statement fails. The buyers screen's
// profile refers to both columns by name, so a renamed column has to change there too.
ConsultaLista ConsultaProdutosBrutos()
{
    return {QStringLiteral("SELECT IdProdutoBruto, DescProdutoBruto FROM tb_Produto_Bruto_Comercializado ORDER BY "
                           "DescProdutoBruto COLLATE PTBR"),
            {}};
}

// The reverse of a lookup by pair: the mine and the buyer are fixed and the ores come back in
// minerios.
bool MineriosDoComprador(const ChaveRelatorio& chave, qint64 idMina, const QString& cpfCnpj, QList<qint64>& minerios,
                         QSqlError* erro)
{
    return ProdutosComCompradores(PerfilCompradoresMina(), chave, {idMina}, cpfCnpj, minerios, erro);
}

bool LeItensComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, const QString& mercado,
                      QList<ItemComprador>& destinos, QList<ItemComprador>& usos, QSqlError* erro)
{
    return LeItensCompradorPar(PerfilCompradoresMina(), chave, minerio(comprador.idMina, comprador.idMinerio),
                               comprador.cpfCnpj, mercado, destinos, usos, erro);
}

// The zev:: prefix names the shared check with two arguments, as opposed to this function of the
// same name with one. A returned value describes the failure.
std::optional<FalhaComprador> CriticaQuantidadeComprada(const EntradaCriticaComprador& e)
{
    return zev::CriticaQuantidadeComprada(PerfilCriticaCompradorMina(), e);
}

} // namespace zev::mineracao
