#pragma once
// The consumer-market distribution of a beneficiated product of a plant as stored: its destination lines
// (tb_Usina_Distribuicao_Mercado_Consumidor, with the share on the line's row of
// tb_Usina_Distribuicao_Mercado_Consumidor_Municipio) and its sector consumption (tb_Usina_Consumo_Setorial), keyed
// by the report, the plant's owner, the plant and the product. A product of a plant is distributed when it has a
// sector row. Its principal buyers are the rows of the four tb_Usina_Mercado_Consumidor tables of the same key.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message.

#include "unidades/mercado/DistribuicaoMercado.h"

namespace zev::usina {

// A product of a plant: the owner's CPF or CNPJ as tb_Usina stores it, the plant and the product.
struct ProdutoUsina {
    QString proprietario;
    qint64 idUsina = 0;
    qint64 idProduto = 0;
    ParMercado par() const { return {proprietario, idUsina, idProduto}; }
};

// The plant's consumer-market tables, its pair being the owner, the plant and the product.
const PerfilMercado& PerfilMercadoUsina();

bool LeDistribuicao(const ChaveRelatorio& chave, const ProdutoUsina& produto, DistribuicaoProduto& dados,
                    QSqlError* erro = nullptr);
bool GravaDistribuicao(const ChaveRelatorio& chave, const ProdutoUsina& produto,
                       const QList<DestinoDistribuicao>& destinos, bool destinosHabilitados,
                       const QList<SetorDistribuicao>& setores, QSqlError* erro = nullptr);
// Deletes the distribution of a product of a plant with every principal buyer of it.
bool ExcluiDistribuicao(const ChaveRelatorio& chave, const ProdutoUsina& produto, QSqlError* erro = nullptr);
// Deletes every principal buyer of a product of a plant, of both markets, as a command of its own.
bool ExcluiCompradoresProduto(const ChaveRelatorio& chave, const ProdutoUsina& produto, QSqlError* erro = nullptr);

// Whether a buyer of a product of a plant relies on an item of its distribution (any buyer, a municipality, a
// country, a use of the given code).
bool ExistemCompradores(const ChaveRelatorio& chave, const ProdutoUsina& produto, DependenciaComprador tipo, qint64 id,
                        bool& existem, QSqlError* erro = nullptr);

// The products of a plant's beneficiated movement (sales, own consumption, transfers to transformation), in the
// order of their names, each once; with soNaoDeclarados only those without a sector row, with every kind they have.
bool ProdutosMovimento(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, bool soNaoDeclarados,
                       QList<ProdutoMovimento>& produtos, QSqlError* erro = nullptr);
// The kinds of movement of a product not yet distributed; empty once it has a sector row.
bool TiposMovimento(const ChaveRelatorio& chave, const ProdutoUsina& produto, QStringList& tipos,
                    QSqlError* erro = nullptr);
// The report's plants with a movement row whose twelve months add up to more than 0: IdUsina, DescUsina.
ConsultaLista ConsultaUsinasComMovimento(const ChaveRelatorio& chave);
// The report's plants with a movement row of a product not yet distributed: IdUsina, DescUsina.
ConsultaLista ConsultaUsinasNaoDeclaradas(const ChaveRelatorio& chave);

// The distributed products of the report's plants, one row each, in the order of the plants' names:
// MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, DescUsina, IdProdutoBeneficiado,
// DescProdutoBeneficiado; a list read by groups (GradeLista::abreGrupos), the plants of one name each.
ConsultaPorGrupos ConsultaDistribuicoesDeclaradas(const ChaveRelatorio& chave);

} // namespace zev::usina
