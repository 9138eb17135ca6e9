#pragma once
// The save check of the company composition screen, over the two grids' rows as texts: complete board rows,
// complete shareholder rows (a share that reads as no number counts as none) with an origin, a country only for
// foreign capital, no share above 100 % and a total of exactly 100 % to the sixth decimal (the shares are added in
// millionths, never as binary fractions). The first refusal is returned as the screen shows it.

#include "core/Falha.h"

#include <QList>
#include <QString>

#include <optional>

namespace zev {

inline const QString kGradeDiretoria = QStringLiteral("TDBGrid1");
inline const QString kGradeComposicao = QStringLiteral("TdbgComposicao");

// The columns of the two grids (and of the arrays behind them).
enum ColunaComposicao {
    cpId,
    cpNome,
    cpPercentual,
    cpNacional,
    cpEstrangeiro,
    cpPaisCopia,
    cpPais,
    kColunasComposicao
};
enum ColunaDiretoria { cdId, cdNome, cdCargo, kColunasDiretoria = 4 };

inline const QString kMensagemLinhaIncompleta = QStringLiteral("Existe uma linha incompleta na Grade");
inline const QString kMensagemPaisSemEstrangeira =
    QStringLiteral("Declarar País de Origem somente para Origem de Capital Estrangeira.");
inline const QString kMensagemAcimaDe100 = QStringLiteral("A Participação Percentual não deverá ultrapassar 100%.");
inline const QString kMensagemTotal = QStringLiteral("O total da Participação Percentual deverá ser igual a 100%.");

struct LinhaDiretoria {
    QString nome;
    QString cargo;
};

struct LinhaComposicao {
    QString nome;
    QString percentual; // as typed, with the decimal comma
    bool nacional = false;
    bool estrangeiro = false;
    QString pais; // the country's id as the cell holds it; empty: none
};

struct EntradaCriticaComposicao {
    QList<LinhaDiretoria> diretoria;
    QList<LinhaComposicao> socios;
};

// The first refusal: a cell made current in the error style (a board or shareholder row), or the percentage column
// painted (a total above 100). A share above 100 names its cell, which the screen empties.
std::optional<Falha> CriticaComposicao(const EntradaCriticaComposicao& entrada);

// A share in millionths of a percent, rounded half to even; nothing when the text is no number.
std::optional<qint64> PercentualMilionesimos(const QString& texto);

} // namespace zev
