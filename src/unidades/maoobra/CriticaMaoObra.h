#pragma once
// The labour screen's arithmetic and the checks of its accidents and diseases tabs, on plain values: the counts
// as the grids show and read them, the semester totals of a workforce category, and the rules a tab passes
// before it is stored.

#include "unidades/maoobra/MaoObraUnidade.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>

namespace zev::unidades {

// A count as the grids and fields show it: thousands point, no decimals.
QString TextoContagem(qint64 valor);
// A count as shown or typed, rounded to a whole number; an empty text is 0.
qint64 ValorContagem(const QString& texto);

// A semester's figure (hours, days lost) as its field takes it, every stored decimal kept behind the whole units it
// shows, and as it is stored: an empty field is none.
QString TextoSemestre(const std::optional<double>& valor);
std::optional<double> ValorSemestre(const QString& texto);

// The totals of one workforce category per semester: employees, outsourced and cooperative together.
std::array<qint64, 2> TotaisCategoria(const QuantidadesCategoria& quantidades);

// Category 5, simple medical assistance, declared with no other damage (damages by IdCategoriaDano; id 0, an
// empty row, is not a damage).
bool SomenteAssistenciaMedica(const QHash<qint64, qint64>& danos);

// What a tab check refused, and where: the count grid, the damages grid or the days-lost fields.
struct FalhaOcorrencias {
    enum class Alvo { Contagens, Danos, Dias };
    QString mensagem;
    Alvo alvo = Alvo::Contagens;
    // The grid column takes the error colour (a grid also takes the focus).
    bool marca = true;
    friend bool operator==(const FalhaOcorrencias&, const FalhaOcorrencias&) = default;
};

// What the accidents or the diseases tab holds when it is saved.
struct EntradaOcorrencias {
    Ocorrencia tipo = Ocorrencia::Acidente;
    qint64 total = 0;
    qint64 totalDanos = 0;
    QHash<qint64, qint64> danos;
    QString dias1;
    QString dias2;
    // Totals that differ always mark the counts, whichever is the larger (the plants' diseases); otherwise larger
    // damages take the focus to the damages grid, unmarked.
    bool diferencaNasContagens = false;
    // Only the lost-days rules: the other tab's, checked along with the tab saved.
    bool somenteDias = false;
};

// The tab's rules in order: counts and damages both given or both not, equal totals, days lost only with counts
// and not for simple medical assistance alone (these last two alone with somenteDias). The first that fails.
std::optional<FalhaOcorrencias> CriticaOcorrencias(const EntradaOcorrencias& entrada);

} // namespace zev::unidades
