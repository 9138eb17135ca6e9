/*
 * Turns the field texts of the balance screen into figures, works out the final stock and the real
 * final stock from them, and decides whether the balance may be saved. Nothing here keeps state or
 * touches the database, and the number of transfers comes in already counted. The checks return at
 * the first failure, so their order decides which message the user sees and which controls are
 * painted.
 */
#include "plant/balanco/CriticaBalanco.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

namespace zev::usina {

using namespace platform;

namespace {

// A field's figure; a blank text or one that is not a number counts 0.
double Figura(const QString& texto)
{
    return LeNumero(texto).value_or(0.0);
}

} // namespace

bool SemAjuste(const QString& ajuste)
{
    return ajuste.isEmpty() || ajuste == QLatin1String("0");
}

double EstoqueFinal(const EntradaEstoque& e)
{
    // With initial "10", third parties "5", own mines "20" and treated "30" the result is 5; a
    // result below zero is returned as it is and refused by the checks before saving.
    return Figura(e.inicial) + Figura(e.terceiros) + Figura(e.proprias) - Figura(e.tratado);
}

std::optional<double> EstoqueFinalReal(double final, const EntradaEstoque& e)
{
    // The sign is tested before the blank adjustment: a sign with a blank adjustment adds or takes
    // 0. A final stock of 100 with "-" and "2,5" gives 97.5.
    if (e.somar)
        return final + Figura(e.ajuste);
    if (e.subtrair)
        return final - Figura(e.ajuste);
    if (SemAjuste(e.ajuste))
        return final;
    return std::nullopt;
}

std::optional<Falha> CriticaBalancoMassa(const EntradaCriticaBalanco& e)
{
    if (!e.usinaEscolhida)
        return Falha::Numero(109).pinta({QStringLiteral("cmbUsina")});
    if (!e.minerioEscolhido)
        return Falha::Numero(109).pinta({QStringLiteral("cmbMinerio")});
    if (!e.sim && !e.nao)
        return Falha::Numero(109).pinta({QStringLiteral("lblTambemTerceiros"), QStringLiteral("OptSim"),
                                         QStringLiteral("OptNao"), QStringLiteral("lblQtdMinerioTerceiros")});
    if (e.tratado.isEmpty())
        return Falha::Numero(109)
            .pinta({QStringLiteral("txtQtdTotalMinerio")})
            .focaliza(QStringLiteral("txtQtdTotalMinerio"));
    if (e.inicial.trimmed().isEmpty())
        return Falha::Numero(109)
            .pinta({QStringLiteral("txtMinerioEstoqInicial")})
            .focaliza(QStringLiteral("txtMinerioEstoqInicial"));
    // "0" is no adjustment: its sign options are off.
    if (!SemAjuste(e.ajuste) && !e.somar && !e.subtrair)
        return Falha::Texto(QStringLiteral("Soma(+) ou Subtração(-)"), vbOKOnly)
            .comTitulo(kTituloPadrao)
            .pinta({QStringLiteral("OptSomar"), QStringLiteral("OptSubtrair")});
    if (e.estoqueFinal.trimmed().isEmpty())
        return Falha::Numero(109).pinta({QStringLiteral("txtMinerioEstoqFinal")});
    if (Figura(e.estoqueFinal) < 0)
        return Falha::Texto(QStringLiteral("O Estoque Final não pode ser negativo"));
    // A blank real final stock counts 0 and passes here.
    if (Figura(e.estoqueFinalReal) < 0)
        return Falha::Texto(QStringLiteral("O Estoque Final Real não pode ser negativo"));
    // Read as the field shows it: a purchase of 0,5 is a purchase.
    if (e.transferencias == 0 && Figura(e.inicial) == 0 && Figura(e.terceiros) == 0)
        return Falha::Texto(QStringLiteral("É obrigatório o cadastro de fornecedor(es)."))
            .pinta({QStringLiteral("OptSim")});
    return std::nullopt;
}

} // namespace zev::usina
