#include "unidades/mercado/CriticaComprador.h"

#include "core/Numeros.h"
#include "unidades/mercado/CompradoresMercado.h"

#include <algorithm>
#include <cmath>

namespace zev {

std::optional<FalhaComprador> CriticaQuantidadeComprada(const PerfilCriticaComprador& perfil,
                                                        const EntradaCriticaComprador& e)
{
    const QString obrigatorio = QStringLiteral("Campo obrigatório não informado.");
    if (!e.unidadeEscolhida)
        return FalhaComprador{AlvoComprador::Unidade, obrigatorio};
    if (!e.produtoEscolhido)
        return FalhaComprador{AlvoComprador::Produto, obrigatorio};
    if (!e.mercado)
        return std::nullopt;
    if (*e.mercado == 0) {
        // An id of zeros alone is none; any other must be a CPF or CNPJ that passes its check, so that Save, which
        // leaves the field without its own check, stores no id the field would have refused.
        if (std::none_of(e.cpfCnpj.cbegin(), e.cpfCnpj.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
            return FalhaComprador{AlvoComprador::Id, obrigatorio};
        const IdCompradorLido id = LeIdComprador(e.cpfCnpj.trimmed());
        if (!id.recusa.isEmpty())
            return FalhaComprador{AlvoComprador::Id, id.recusa, false};
        // Nor may the declarant buy from its own report, however the id was typed.
        if (!e.declarante.isEmpty() && id.formatado == e.declarante)
            return FalhaComprador{AlvoComprador::Id,
                                  QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante."), false,
                                  true};
        if (e.nome.trimmed().isEmpty())
            return FalhaComprador{AlvoComprador::Nome, obrigatorio};
    }
    if (e.quantidade == 0)
        return FalhaComprador{AlvoComprador::Quantidade, obrigatorio};
    // Compared in whole units of the stored precision, so that sums of decimals do not miss an equal total.
    const auto emUnidades = [](double v) { return std::llround(v * 10000); };
    if (emUnidades(e.quantidade) + emUnidades(e.totalComprado) - emUnidades(e.quantidadeAnterior) >
        emUnidades(e.totalVendido))
        return FalhaComprador{AlvoComprador::Quantidade,
                              perfil.antesDaUnidade + e.descUnidade + perfil.antesDoProduto + e.descProduto +
                                  QStringLiteral("\r\nnão pode exceder a quantidade total de vendas declarada:") +
                                  perfil.antesDoTotal + FormataNumero(e.totalVendido, u"#,##0") +
                                  perfil.antesDaMedida.at(*e.mercado) +
                                  (perfil.medida.isEmpty() ? e.unidadeMedida : perfil.medida) + u'.'};
    if (e.valor.trimmed().isEmpty() || ValorNumerico(e.valor) == 0)
        return FalhaComprador{AlvoComprador::Valor, obrigatorio};
    // The marketed product feeds the shared catalogue relations: a new buyer without one could relate nothing. No
    // buyer row keeps it, so a stored buyer shows none and is changed without one.
    if (perfil.exigeProdutoComercial && !e.guardado && !e.produtoComercialEscolhido)
        return FalhaComprador{AlvoComprador::ProdutoComercial, obrigatorio};
    if (perfil.exigeUsos && e.usos == 0)
        return FalhaComprador{AlvoComprador::Uso, obrigatorio};
    if (e.destinos == 0)
        return FalhaComprador{AlvoComprador::Destino, obrigatorio};
    return std::nullopt;
}

} // namespace zev
