/*
 * Runs the rules of one tab in their written order and returns at the first that fails, or nullopt
 * when none does. A failure names the controls to paint and to focus, so the strings here must
 * match the names of the screen's controls. Both tabs end with the shared rule on capacity and
 * unit.
 */
#include "plant/cadastro/CriticaUsina.h"

namespace zev::usina {

namespace {

Falha obrigatorio(const QString& campo)
{
    return Falha::Numero(109).pinta({campo});
}

Falha obrigatorioFocado(const QString& campo)
{
    return Falha::Numero(109).pinta({campo}).focaliza(campo);
}

// The capacity and its unit go together (the unit's list stands on the plant tab).
std::optional<Falha> capacidadeUnidade(const EntradaCriticaUsina& e, bool aba1)
{
    // A capacity of 500 without a unit fails on both tabs, while a unit without a capacity fails
    // on the plant tab alone. Both left empty pass.
    if (!e.capacidade.isEmpty() && !e.unidadeEscolhida)
        return obrigatorio(QStringLiteral("cmbUnidade"));
    if (aba1 && e.capacidade.isEmpty() && e.unidadeEscolhida)
        return obrigatorioFocado(QStringLiteral("txtCapacidadeTotal"));
    return std::nullopt;
}

std::optional<Falha> criticaProprietario(const EntradaCriticaUsina& e)
{
    // Entry 0 is a valid condition, so the test is for a negative index. The list is painted, but
    // with idHabilitado set the focus goes to the CNPJ.
    if (e.condicao < 0) {
        Falha f = obrigatorio(QStringLiteral("cmbCondicaoPropriedade"));
        if (e.idHabilitado)
            f.focaliza(QStringLiteral("mskCNPJ"));
        return f;
    }
    if (e.proprietario.isEmpty())
        return obrigatorioFocado(QStringLiteral("mskCNPJ"));
    if (e.nome.isEmpty())
        return obrigatorioFocado(QStringLiteral("txtRazaoSocial"));
    if (e.endereco.isEmpty() && e.caixaPostal.isEmpty())
        return obrigatorioFocado(QStringLiteral("txtEnderecoUsina"));
    if (!e.ufEscolhida)
        return obrigatorio(QStringLiteral("cmbUFUsina"));
    if (!e.municipioEscolhido)
        return obrigatorio(QStringLiteral("cmbMunicipioUsina"));
    const QString cep = e.cepDigitos.trimmed();
    // With cepLivre neither CEP rule below runs. Otherwise the eight digits are required: 1234567
    // has seven and is refused as incomplete.
    if (e.cepLivre)
        return capacidadeUnidade(e, false);
    if (cep.isEmpty())
        return obrigatorio(QStringLiteral("mskCepUsina"));
    if (cep.size() < 8)
        return Falha::Texto(QStringLiteral("CEP incompleto.")).pinta({QStringLiteral("mskCepUsina")});
    return capacidadeUnidade(e, false);
}

std::optional<Falha> criticaPlanta(const EntradaCriticaUsina& e)
{
    if (e.condicao < 0)
        return obrigatorio(QStringLiteral("cmbCondicaoPropriedade"));
    if (e.usina.isEmpty())
        return obrigatorioFocado(QStringLiteral("txtUsina"));
    if (e.usinaRepetida)
        return Falha::Texto(QStringLiteral("Existe Usina cadastrada com o mesmo nome, favor renomear."))
            .pinta({QStringLiteral("txtUsina")})
            .focaliza(QStringLiteral("txtUsina"));
    if (!e.ufUsina)
        return obrigatorio(QStringLiteral("cmbUF"));
    if (!e.municipioUsina)
        return obrigatorio(QStringLiteral("cmbMunicipio"));
    if (!e.substancia)
        return obrigatorio(QStringLiteral("cmbSubstancia"));
    if (e.localizacao.isEmpty())
        return obrigatorioFocado(QStringLiteral("txtEndereco"));
    // The failure has an empty text and paints nothing, yet it is still a failure: it ends the
    // check and sends the focus to the coordinates.
    if (!e.coordenadasAceitas)
        return Falha::Texto(QString()).focaliza(QStringLiteral("UCCoordenadas"));
    if (!e.falhaPoligono.isEmpty())
        return Falha::Texto(e.falhaPoligono)
            .pinta({QStringLiteral("UCCoordenadas")})
            .focaliza(QStringLiteral("UCCoordenadas"));
    // A third party's plant needs no method.
    if (e.metodos == 0 && e.condicao != 1)
        return obrigatorio(QStringLiteral("LstMetodos"));
    return capacidadeUnidade(e, true);
}

} // namespace

std::optional<Falha> CriticaUsina(const EntradaCriticaUsina& e)
{
    // An aba other than 1 is checked as the owner tab.
    return e.aba == 1 ? criticaPlanta(e) : criticaProprietario(e);
}

} // namespace zev::usina
