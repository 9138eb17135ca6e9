#pragma once
// The projection of a plant's beneficiated production, product by product: the tables of the shared projection
// module for plants and the lists of the projection screen. A row belongs to one plant (its owner and number) and one
// product; the fed item of the movement lines takes no part in it, although the products offered for a new row
// come from those lines.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/projecao/ProjecaoUnidade.h"

#include <QSqlError>
#include <QString>

namespace zev::usina {

const unidades::PerfilProjecao& PerfilProjecaoUsina();

// The report's projections for the screen's list: the plant and the product (ProprietarioCPF_CNPJ, IdUsina,
// DescUsina, IdProdutoBeneficiado, DescProdutoBeneficiado) and the three projections as "##,##0" (ProjecaoAno1 to
// ProjecaoAno3), in the order of the plants' and then the products' names, by groups of one plant.
ConsultaPorGrupos ConsultaProjecoesUsinas(const ChaveRelatorio& chave);

// The lists of the screen (IdUsina, DescUnidade; IdItem, DescItem); a plant is given as its owner and number.
// The plant and the product of a stored row (the product's bare name).
ConsultaLista ConsultaUsinaProjecao(const ChaveRelatorio& chave, const QVariantList& usina);
ConsultaLista ConsultaProdutoProjecao(qint64 idProduto);
// Every plant of the report, of every owner, in the order of their numbers.
ConsultaLista ConsultaUsinasProjecao(const ChaveRelatorio& chave);
// The products of the plant's movement lines that have no row yet, each once, with the unit in parentheses ("-"
// without one); when there is none, every product of the catalogue without a row for the plant. In the order of
// their codes.
ConsultaLista ConsultaProdutosSemProjecao(const ChaveRelatorio& chave, const QVariantList& usina);

// The plant's key (owner and number) from its number in the report; the owner empty when the report has no such
// plant.
bool LeChaveUsina(const ChaveRelatorio& chave, qint64 idUsina, QVariantList& usina, QSqlError* erro);
// The unit of measure of a product (empty when it has none or is not there).
bool LeUnidadeProduto(qint64 idProduto, QString& unidade, QSqlError* erro);

} // namespace zev::usina
