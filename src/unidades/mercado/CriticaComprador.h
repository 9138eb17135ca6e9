#pragma once
// The save check of a principal buyer, apart from the screen: the unit and its product chosen, then the fields of
// the chosen market's frame in their order, and the quantity bought by every buyer of the pair against its declared
// sales (the buyer being changed counts with the quantity now typed, not its stored one). A profile words the
// message of the sales limit and says whether the buyer names a marketed product.

#include <QString>

#include <array>
#include <optional>

namespace zev {

struct PerfilCriticaComprador {
    // "A quantidade total informada para a Mina: " and " e o Minério: ", around the unit's and the product's names.
    QString antesDaUnidade;
    QString antesDoProduto;
    // What stands between "declarada:" and the declared total.
    QString antesDoTotal = QStringLiteral(" ");
    // What stands between the declared total and its unit of measure, for each market.
    std::array<QString, 2> antesDaMedida = {QStringLiteral(" "), QStringLiteral(" ")};
    // The unit of measure the message names whatever the product; empty: the product's own.
    QString medida;
    // Whether the buyer names the marketed product of its own, after the value.
    bool exigeProdutoComercial = false;
    // Whether the buyer names its uses (the complexes' buyers name none).
    bool exigeUsos = true;
};

enum class AlvoComprador { Unidade, Produto, Id, Nome, Quantidade, Valor, ProdutoComercial, Uso, Destino };

struct EntradaCriticaComprador {
    bool unidadeEscolhida = false;
    bool produtoEscolhido = false;
    std::optional<int> mercado; // 0 internal, 1 external, none: no market chosen
    QString cpfCnpj;            // internal: the id as the field holds it
    QString declarante;         // the report's declarant, formatted: never a buyer
    QString nome;
    double quantidade = 0;
    QString valor; // as typed
    bool produtoComercialEscolhido = false;
    bool guardado = false; // a stored buyer being changed: it keeps no marketed product to be named again
    int usos = 0;
    int destinos = 0;
    double totalVendido = 0;
    double totalComprado = 0;      // stored buyers of the pair, both markets
    double quantidadeAnterior = 0; // the stored quantity of the buyer being changed; 0 for a new one
    QString descUnidade;
    QString descProduto;
    QString unidadeMedida;
};

struct FalhaComprador {
    AlvoComprador alvo;
    QString mensagem;
    bool critica = true;     // the critical icon; an id refused as the field refuses it takes the exclamation
    bool informacao = false; // the information icon instead (the declarant's own id)
};

std::optional<FalhaComprador> CriticaQuantidadeComprada(const PerfilCriticaComprador& perfil,
                                                        const EntradaCriticaComprador& e);

} // namespace zev
