/*
 * Checks what was entered for a classification and returns the first broken rule, or nothing when
 * all hold. CriticaDataAnalise judges the analysis date alone; CriticaClassificacao runs it first
 * and then goes through the selection, the classification text, the two quantities, the
 * laboratories and the last analysis. The order decides which message the user gets, since a
 * broken rule returns at once.
 */
#include "water/classificacao/CriticaClassificacao.h"

#include "core/Numeros.h"
#include "core/Validacao.h"

namespace zev::agua {

namespace {

const QString kData = QStringLiteral("mskData");

Falha obrigatorio(const QStringList& controles, const QString& foco = {})
{
    Falha f = Falha::Numero(109).pinta(controles);
    return foco.isEmpty() ? f : f.focaliza(foco);
}

} // namespace

std::optional<Falha> CriticaDataAnalise(const QString& data, const QString& anoBase, const QDate& hoje)
{
    if (!ContemNumero(data))
        return std::nullopt;
    // The year is compared as text, which works while both sides have four digits: with base year
    // "2018", "25/12/2019" is refused. A half-filled mask such as "12/__/____" ends in
    // underscores, which sort after the digits, so it is refused here too.
    if (data.right(4) > anoBase || data.mid(6, 4).toInt() < 1900 || !ValidaData(data))
        return Falha::Numero(153).pinta({kData}).focaliza(kData, true);
    const QDate d = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (d > hoje)
        return Falha::Texto(QStringLiteral("O campo data tem que ser menor ou igual a ") +
                                hoje.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'),
                            platform::vbInformation)
            .pinta({kData})
            .focaliza(kData);
    return std::nullopt;
}

std::optional<Falha> CriticaClassificacao(const EntradaCriticaClassificacao& e)
{
    if (auto f = CriticaDataAnalise(e.data, e.anoBase, e.hoje))
        return f;
    if (!e.complexoEscolhido)
        return obrigatorio({QStringLiteral("UCcmbAguaMineral")});
    if (!e.processoEscolhido)
        return obrigatorio({QStringLiteral("UCcmbVELM")});
    if (!e.municipioEscolhido)
        return obrigatorio({QStringLiteral("UCcmbMunicipio")});
    if (!e.fonteEscolhida)
        return obrigatorio({QStringLiteral("UCcmbFonte")});
    if (e.classificacao.trimmed().isEmpty())
        return obrigatorio({QStringLiteral("txtDenominacaoAgua")});
    // No answer marks both buttons, and an answer other than 'S' needs no amount. With 'S' the
    // amount must lie above the limit, not on it: fluoride of exactly 1 is refused and 1.01
    // passes, while sodium needs more than 200.
    const auto quantidade = [](char resposta, const QString& valor, double minimo, const char* opcoes[2],
                               const QString& campo) -> std::optional<Falha> {
        if (resposta == 0)
            return obrigatorio({QLatin1String(opcoes[0]), QLatin1String(opcoes[1])});
        if (resposta != 'S')
            return std::nullopt;
        if (valor.trimmed().isEmpty())
            return obrigatorio({campo}, campo);
        if (ValorNumerico(valor) <= minimo)
            return Falha::Texto(QStringLiteral("O Valor deve ser acima de ") + QString::number(minimo))
                .pinta({campo})
                .focaliza(campo);
        return std::nullopt;
    };
    const char* fluoreto[2] = {"optAguaFluoretadaSim", "optAguaFluoretadaNao"};
    if (auto f = quantidade(e.fluoreto, e.valorFluoreto, 1, fluoreto, QStringLiteral("txtAguaFluoretadaValor")))
        return f;
    const char* sodio[2] = {"optAguaSodioSim", "optAguaSodioNao"};
    if (auto f = quantidade(e.sodio, e.valorSodio, 200, sodio, QStringLiteral("txtAguaSodioValor")))
        return f;
    if (!e.laboratorioProprio && !e.laboratorioTerceirizado)
        return obrigatorio({QStringLiteral("chkLabProprio"), QStringLiteral("chkLabTerceirizado")});
    const bool temData = ContemNumero(e.data);
    const bool temBoletim = !e.boletim.trimmed().isEmpty();
    const bool temLaboratorio = !e.laboratorio.trimmed().isEmpty();
    // The last analysis may be left out altogether, but one field filled makes the other two
    // compulsory.
    if (temData || temBoletim || temLaboratorio) {
        if (!temData)
            return obrigatorio({kData});
        if (!temBoletim)
            return obrigatorio({QStringLiteral("txtQtdBoletim")});
        if (!temLaboratorio)
            return obrigatorio({QStringLiteral("txtLaboratorio")});
    }
    return std::nullopt;
}

} // namespace zev::agua
