#pragma once
// Whether the points of a coordinates list, taken in order and closed back to the first, form a
// simple polygon: no two edges overlap along a line, and no two edges that are not neighbours touch or
// cross. The outcome is a Boolean plus g.gintResultadoPoligono (0 or 1 passed; 2 two edges touch or
// cross; 3 two edges overlap) and, on a failure, g.gstrPontoPoligono1 / g.gstrPontoPoligono2: the first
// points of the later and of the earlier edge of the failing pair. Nothing is cleared when a check
// starts, and a passing check leaves the point numbers as they were.

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace zev {

// X: latitude in decimal degrees, negative south of the equator; Y: longitude west in decimal degrees.
struct ponto {
    double X = 0;
    double Y = 0;
};

struct seg_reta {
    ponto P1;
    ponto p2;
};

// How two segments meet: 0 not at all, 1 they touch at one point, 2 they cross inside both, 3 they
// overlap along a line. The meeting point is written for every contact; an overlap also leaves its
// four coordinate values in g.gdblValores.
int IntersecaoSegmentos(const seg_reta& s1, const seg_reta& s2, ponto& encontro, double tolerancia);

// Largest and smallest of g.gdblValores[0..n] (n at most 3).
double MaiorValor(int n);
double MenorValor(int n);

// "07°24'32''3" in decimal degrees (7.408972…); nullopt when a digit position holds anything else.
std::optional<double> GrausDecimais(const QString& coordenada);

// The check over points in list order; fewer than two points fail without touching the results.
bool ValidaPoligono(const QList<ponto>& pontos);

// The check over the screen's coordinates list (the child named "UCCoordenadas"), each latitude signed
// by its hemisphere. Hosts run the list's check before saving first, which refuses incomplete points;
// a point that still cannot be read fails the check without touching the results.
bool ValidaPoligono(QWidget* tela);

} // namespace zev
