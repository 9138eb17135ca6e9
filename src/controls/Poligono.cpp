/*
 * Tests a closed polygon by comparing each pair of its edges once and stopping at the first pair
 * that meets in a forbidden way. The screen's overload turns the coordinate texts into signed
 * degrees and hands the points to the list overload, which calls IntersecaoSegmentos for each
 * pair. That function discards pairs whose bounding boxes are apart, places each segment's ends
 * against the other's line, and looks the two positions up in a table. Outcomes and working values
 * pass through the global g, so a later check overwrites them.
 */
#include "controls/Poligono.h"

#include "controls/UCCoordenadas.h"
#include "core/EstadoGlobal.h"

#include <QWidget>

#include <cmath>

namespace zev {

namespace {

// Contact code by k = 5 * a + b (a: the first segment's end points against the second's line, b the
// reverse; 0 start on the line, 1 both on it, 2 end on it, 3 opposite sides, 4 reference of zero length).
constexpr int kCasoIntersecao[25] = {1, 1, 1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 3, 1, 3, 0};

// Outside the 0 to 4 of the table's positions, so callers must test for it before computing k.
constexpr int kSemContato = -1;

// Where a segment's end points lie against a line, given their signed distances.
int posicao(double d1, double d2, double t)
{
    if (std::abs(d1) <= t)
        return std::abs(d2) < t ? 1 : 0;
    if (std::abs(d2) <= t)
        return 2;
    // Strictly opposite signs mean the segment crosses the line: distances -2 and 3 give 3, while
    // 1 and 3 leave it on one side.
    if ((d1 > t && d2 < -t) || (d1 < -t && d2 > t))
        return 3;
    return kSemContato;
}

// The line A*x + B*y + C = 0 through a segment's ends; L is the segment's length, and dividing by
// it turns the expression into a signed distance.
struct Reta {
    double A;
    double B;
    double C;
    double L;
};

Reta reta(const seg_reta& s)
{
    const double A = s.p2.Y - s.P1.Y;
    const double B = s.P1.X - s.p2.X;
    const double C = s.P1.Y * s.p2.X - s.P1.X * s.p2.Y;
    return {A, B, C, std::sqrt(A * A + B * B)};
}

int posicaoContra(const Reta& r, const seg_reta& s, double t)
{
    // Checked before the division below, which a segment of zero length would make a division by
    // zero.
    if (r.L <= t)
        return 4;
    return posicao((s.P1.X * r.A + s.P1.Y * r.B + r.C) / r.L, (s.p2.X * r.A + s.p2.Y * r.B + r.C) / r.L, t);
}

bool caixasSeparadas(double a1, double a2, double b1, double b2, double t)
{
    // Each range is put in order and widened by t at both ends, so ranges that just touch are not
    // separated.
    const double max1 = a2 > a1 + t ? a2 + t : a1 + t;
    const double min1 = a2 < a1 - t ? a2 - t : a1 - t;
    const double max2 = b2 > b1 + t ? b2 + t : b1 + t;
    const double min2 = b2 < b1 - t ? b2 - t : b1 - t;
    return max1 < min2 || max2 < min1;
}

ponto medio(const ponto& a, const ponto& b)
{
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

// The centre of the common stretch of two collinear segments: the mean of the two middle values.
ponto medioSobreposicao(const seg_reta& s1, const seg_reta& s2)
{
    auto meio = [](double a, double b, double c, double d) {
        // MaiorValor and MenorValor read these globals, so they must be filled first. For 0, 4, 2
        // and 6 the result is (12 - 6 - 0) / 2 = 3, the centre of the stretch from 2 to 4.
        g.gdblValores = {a, b, c, d};
        return (a + b + c + d - MaiorValor(3) - MenorValor(3)) / 2;
    };
    // X goes before Y, so the values left in g.gdblValores are the Y ones.
    const double x = meio(s1.P1.X, s1.p2.X, s2.P1.X, s2.p2.X);
    const double y = meio(s1.P1.Y, s1.p2.Y, s2.P1.Y, s2.p2.Y);
    return {x, y};
}

} // namespace

double MaiorValor(int n)
{
    double maior = -1E+308;
    for (int i = 0; i <= n && i < 4; ++i)
        if (g.gdblValores[i] > maior)
            maior = g.gdblValores[i];
    return maior;
}

double MenorValor(int n)
{
    double menor = 1E+308;
    for (int i = 0; i <= n && i < 4; ++i)
        if (g.gdblValores[i] < menor)
            menor = g.gdblValores[i];
    return menor;
}

int IntersecaoSegmentos(const seg_reta& s1, const seg_reta& s2, ponto& encontro, double t)
{
    // Needed for more than speed: (0,0)-(1,0) and (3,0)-(4,0) lie on one line, and only their
    // boxes show that they do not meet. A return of 0 here leaves encontro as it was.
    if (caixasSeparadas(s1.P1.X, s1.p2.X, s2.P1.X, s2.p2.X, t) ||
        caixasSeparadas(s1.P1.Y, s1.p2.Y, s2.P1.Y, s2.p2.Y, t))
        return 0;
    const Reta r1 = reta(s1);
    const int b = posicaoContra(r1, s2, t);
    if (b == kSemContato)
        return 0;
    const Reta r2 = reta(s2);
    const int a = posicaoContra(r2, s1, t);
    if (a == kSemContato)
        return 0;
    // With a = 3 and b = 3, each segment crossing the other's line, k is 19 and the table gives 2.
    const int k = 5 * a + b + 1;
    int codigo = kCasoIntersecao[k - 1];
    switch (k) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 10:
        encontro = s1.P1;
        break;
    case 6:
    case 11:
    case 16:
    case 21:
    case 22:
        encontro = s2.P1;
        break;
    case 7:
        encontro = medioSobreposicao(s1, s2);
        break;
    case 8:
    case 18:
    case 23:
        encontro = s2.p2;
        break;
    case 9:
    case 20:
        encontro = medio(s1.P1, s1.p2);
        break;
    case 12:
    case 13:
    case 14:
    case 15:
        encontro = s1.p2;
        break;
    case 17:
    case 24:
        encontro = medio(s2.P1, s2.p2);
        break;
    case 19: {
        // Solves the two line equations together. For (0,0)-(2,2) and (0,2)-(2,0), det is -8 and
        // the meeting point is (1, 1).
        const double det = r1.A * r2.B - r2.A * r1.B;
        if (std::abs(det) < t) {
            encontro = medioSobreposicao(s1, s2);
            codigo = 3;
        } else {
            encontro = {(r2.C * r1.B - r1.C * r2.B) / det, (r1.C * r2.A - r2.C * r1.A) / det};
        }
        break;
    }
    case 25:
        // Both segments are single points, with no line to measure against, so they meet only
        // where their coordinates agree within t.
        if (std::abs(s1.P1.X - s2.P1.X) <= t && std::abs(s1.P1.Y - s2.P1.Y) <= t) {
            encontro = s1.P1;
            codigo = 1;
        }
        break;
    default:
        break;
    }
    return codigo;
}

std::optional<double> GrausDecimais(const QString& c)
{
    if (c.size() != 11)
        return std::nullopt;
    for (int i : {0, 1, 3, 4, 6, 7, 10})
        if (c.at(i) < QLatin1Char('0') || c.at(i) > QLatin1Char('9'))
            return std::nullopt;
    // The last digit is tenths of a second, 36000 to the degree.
    return c.mid(0, 2).toInt() + c.mid(3, 2).toInt() / 60.0 + c.mid(6, 2).toInt() / 3600.0 +
           c.mid(10, 1).toInt() / 36000.0;
}

bool ValidaPoligono(const QList<ponto>& pontos)
{
    const qsizetype n = pontos.size();
    if (n < 2)
        return false;
    // Edges count from 1, and edge i starts at point i. The remainder closes the polygon: with
    // four points, edge 4 runs from the fourth back to the first.
    auto aresta = [&](qsizetype i) { return seg_reta{pontos[i - 1], pontos[i % n]}; };
    constexpr double tolerancia = 1E-300;
    ponto encontro;
    bool valido = false;
    for (qsizetype i = 1; i <= n; ++i) {
        const seg_reta s1 = aresta(i);
        for (qsizetype j = i + 1; j <= n; ++j) {
            const int codigo = IntersecaoSegmentos(s1, aresta(j), encontro, tolerancia);
            // The last edge ends where the first begins, so those two are neighbours as well.
            const bool vizinhas = j == i + 1 || (i == 1 && j == n);
            if (codigo == 0) {
                valido = true;
                g.gintResultadoPoligono = 0;
                continue;
            }
            // Neighbours share a corner, so contact is expected of them unless the code is 3. The
            // result is rewritten for each pair, so a passing check leaves the value of the last
            // pair compared.
            if (codigo != 3 && vizinhas) {
                valido = true;
                g.gintResultadoPoligono = 1;
                continue;
            }
            g.gintResultadoPoligono = codigo == 3 ? 3 : 2;
            g.gstrPontoPoligono1 = QString::number(j);
            g.gstrPontoPoligono2 = QString::number(i);
            return false;
        }
    }
    return valido;
}

bool ValidaPoligono(QWidget* tela)
{
    auto* lista = tela ? tela->findChild<UCCoordenadas*>(QStringLiteral("UCCoordenadas")) : nullptr;
    if (!lista)
        return false;
    QList<ponto> pontos;
    const int n = lista->Count();
    for (int i = 1; i <= n; ++i) {
        const auto latitude = GrausDecimais(lista->vLatidute(i));
        const auto longitude = GrausDecimais(lista->vLongitude(i));
        if (!latitude || !longitude)
            return false;
        // South of the equator is negative, so a polygon that crosses it keeps its shape.
        const double sinal = lista->vPosicaoEquador(i) == QLatin1String("S") ? -1 : 1;
        pontos << ponto{sinal * *latitude, *longitude};
    }
    return ValidaPoligono(pontos);
}

} // namespace zev
