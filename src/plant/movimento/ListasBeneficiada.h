#pragma once
// The lists of the beneficiated movement screen, as statements with their values for its data-bound lists. A new
// line is chosen among the plants with a mass balance, the items fed to the chosen plant and the products that
// can still be declared for that input; a stored line is shown against the whole lists. Texts of ores and
// products: the description, two blanks and the unit in parentheses ("-" without a unit).

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "plant/movimento/MovimentoBeneficiado.h"

#include <QList>
#include <QString>

#include <QSqlError>
#include <utility>

namespace zev::usina {

// The plants of the report with a mass balance (IdUsina, DescUsina), each once.
ConsultaLista ConsultaUsinasComBalanco(const ChaveRelatorio& chave);
// The items fed to a plant of an owner: those of its mass-balance rows (IdMinerio, DescMinerio), by id.
ConsultaLista ConsultaItensAlimentados(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina);
// Every ore and every product (IdMinerio, DescMinerio), by id.
ConsultaLista ConsultaTodosItens();

// The lists holding only what a stored line names, for the locked lists that show it: its plant, its input with
// its unit, its product with the bare name.
ConsultaLista ConsultaUsinaDaLinha(const ChaveRelatorio& chave, const LinhaBeneficiada& linha);
ConsultaLista ConsultaItemDaLinha(const LinhaBeneficiada& linha);
ConsultaLista ConsultaProdutoDaLinha(const LinhaBeneficiada& linha);
// The names of some substances of the catalogue (IdSubstancia, DescSubstancia).
ConsultaLista ConsultaNomesSubstancias(const QList<qint64>& ids);
// The number of substances of the catalogue.
bool QuantidadeSubstancias(int& quantidade, QSqlError* erro = nullptr);

// The reserve unit of a substance of the catalogue (empty when it has none).
bool UnidadeReservaSubstancia(qint64 idSubstancia, QString& unidade, QSqlError* erro = nullptr);

// The units a plant gives a substance in: the contained unit ("t", "kg", "g", "ct"; empty when the substance takes
// neither a contained quantity nor a grade), the grade unit ("%" when the catalogue has none) and the symbol.
struct UnidadesSubstanciaUsina {
    QString contido;
    QString teor = QStringLiteral("%");
    QString simbolo;
};
bool LeUnidadesSubstanciaUsina(qint64 idSubstancia, UnidadesSubstanciaUsina& unidades, QSqlError* erro = nullptr);

// SubstanciasInvalidas: the names of the substances given (in their order) that no KVT substance relates to the
// product, joined by ", "; empty when all relate.
bool SubstanciasInvalidas(qint64 idProduto, const QList<std::pair<qint64, QString>>& substancias, QString& invalidas,
                          QSqlError* erro = nullptr);

// The substances offered for an input (IdSubstancia, DescSubstancia_f): those declared for the ore in raw
// production, or for the product at any plant of the report; the caller offers the whole catalogue when none is.
ConsultaLista ConsultaSubstanciasDeclaradas(const ChaveRelatorio& chave, qint64 idMinerio);
// The whole substance catalogue.
ConsultaLista ConsultaCatalogoSubstancias();

// carregarProdutoBeneficiado: the products related through the KVT classification to the substances of the input
// (to any substance when `catalogoInteiro`), without those that already have a line for that plant and input.
ConsultaLista ConsultaProdutosLivres(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, bool catalogoInteiro);

// The plants a line's product may be sent to: every plant of the report but the line's own (a plant of the same
// number under another owner stays), by number, with its owner.
struct UsinaDestino {
    qint64 idUsina = 0;
    QString descUsina;
    QString proprietario;
    friend bool operator==(const UsinaDestino&, const UsinaDestino&) = default;
};
bool UsinasDestino(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, QList<UsinaDestino>& usinas,
                   QSqlError* erro = nullptr);

// The report's stored lines for the list under the screen, read by groups: the lines of the plants of one name (the
// group's key: a JSON array of their numbers, counted when the list reaches it), the columns of the data command
// "UsinaMovProducao" after each line's row id. Plants in the order of their names, the lines of one plant in the
// order of the product's text. The names are compared once for each plant, not for each pair of lines.
ConsultaPorGrupos ConsultaLinhasBeneficiadas(const ChaveRelatorio& chave);

} // namespace zev::usina
