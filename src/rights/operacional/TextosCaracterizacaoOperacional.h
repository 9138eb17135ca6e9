#pragma once
// The texts that the operational-characterization screen and its title-details dialog show, word for
// word, in one place. The numbered texts of the message table (101, 109, 112, 153 ...) are not repeated
// here: they are TextoMensagem(numero). A line break inside a message is a carriage return ("\r"), which the
// message box breaks on.

#include <QString>

namespace zev::direitos {

inline const QString kLegendaCaracterizacaoOperacional =
    QStringLiteral("Caracterização Operacional - Situação dos Títulos de Aproveitamento");
inline const QString kLegendaDetalhesVELM = QStringLiteral("Detalhes do VELM");

// The entries of the situation list, at the positions of the situation codes 0, 1 and 2.
inline const QString kSituacaoEmAtividade = QStringLiteral("Em atividade no ano-base");
inline const QString kSituacaoParalisada = QStringLiteral("Paralisada durante todo o ano-base");
inline const QString kSituacaoNaoIniciada = QStringLiteral("Lavra não Iniciada no ano-base");

// The kind label for the two situations that name a kind.
inline const QString kTipoParalisada = QStringLiteral("Paralisada em virtude de:");
inline const QString kTipoNaoIniciada = QStringLiteral("Não iniciada em virtude de:");

// The date label as the chosen kind names the date.
inline const QString kDataDesde = QStringLiteral("Desde:");
inline const QString kDataSolicitada = QStringLiteral("Solicitada em:");
inline const QString kDataPeriodoAutorizado = QStringLiteral("Período autorizado até:");

inline const QString kMotivoOutros = QStringLiteral("Outros");

// The empty texts of the two date fields.
inline const QString kDataSituacaoVazia = QStringLiteral("__/__/____");
inline const QString kInicioLavraVazio = QStringLiteral("__/____");

// The questions asked when a title stops being ceded or leased and has ownership-condition rows.
inline const QString kPerguntaExcluiCessao =
    QStringLiteral("As informações cadastradas referentes à Cessão na tela 'Condição de Titularidade' serão "
                   "excluídas. Deseja prosseguir?");
inline const QString kPerguntaExcluiArrendamento =
    QStringLiteral("As informações cadastradas referentes à Arrendamento na tela 'Condição de Titularidade' serão "
                   "excluídas. Deseja prosseguir?");

// Leaving the title list of a new record on a title whose situation is stored.
inline const QString kRecuperarSituacao =
    QStringLiteral("Situação Operacional do VELM selecionado já cadastrada.\rDeseja recuperá-la?");

// A change or deletion of a characterization that is no longer stored is refused with this text.
inline const QString kSituacaoNaoCadastrada = QStringLiteral("Situação Operacional do VELM não cadastrada.");

// The checks before a characterization is stored.
inline const QString kInicioLavraAnoBase =
    QStringLiteral("O campo Início previsto da Lavra deverá ser maior que o Ano-Base.");

// " A data não poderá ser superior à 31/12/2008." for the base year 2008 (the text begins with a blank).
inline QString AvisoDataPosteriorAoBase(const QString& anoBase)
{
    return QStringLiteral(" A data não poderá ser superior à 31/12/") + anoBase + QLatin1Char('.');
}

} // namespace zev::direitos
