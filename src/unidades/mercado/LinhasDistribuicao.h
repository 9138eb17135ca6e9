#pragma once
// The two line lists of the distribution screen as arrays, apart from its controls: the destination lines
// (country, "UF - Município", share, municipality and country codes) and the sector lines (use code, "group -
// use", share), read from and written to the stored records, the lines a new entry adds, what the checks and the
// statistics read of them, and the use tree the sector entry picks from.

#include "controls/MatrizGrade.h"
#include "unidades/mercado/CalculoDistribuicao.h"
#include "unidades/mercado/DistribuicaoMercado.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace zev::mineracao {

// The columns of the two arrays.
enum ColunaDestino { cPais, cUFMunicipio, cParticipacao, cIdMunicipio, cIdPais, kColunasDestinos };
enum ColunaSetor { cIdUso, cUso, cPercentual, kColunasSetores };

// The stored lines shown in the arrays (a destination abroad without state and municipality text).
void CarregaDestinos(MatrizGrade& matriz, const QList<DestinoDistribuicao>& destinos);
void CarregaSetores(MatrizGrade& matriz, const QList<SetorDistribuicao>& setores);

// The arrays' lines as the save stores them: the state is the first two letters of "UF - Município", a line
// without a municipality code has none.
QList<DestinoDistribuicao> DestinosDaMatriz(const MatrizGrade& matriz);
QList<SetorDistribuicao> SetoresDaMatriz(const MatrizGrade& matriz);

// A line added at the end: for Brazil "UF - Município" and the municipality's code, abroad neither.
void AcrescentaDestino(MatrizGrade& matriz, const NovoDestino& novo, qint64 idMunicipio, qint64 idPais);
void AcrescentaSetor(MatrizGrade& matriz, qint64 idUso, const QString& uso, const QString& participacao);

// What the checks and the statistics read of the arrays.
QList<QVariant> Participacoes(const MatrizGrade& matriz, int coluna);
QList<LinhaDestinoTela> LinhasDestino(const MatrizGrade& matriz);
QList<LinhaSetorTela> LinhasSetor(const MatrizGrade& matriz);
QList<ParticipacaoPais> ParticipacoesPais(const MatrizGrade& matriz);

// The use tree: under the root "C1.0", a node per group ("C1.<n>.1") and under it a node per use
// ("C1.<n>.1.<m>", m from 2), in the order given (by group and name). Keys longer than kTamanhoChaveGrupo are
// uses'.
inline const QString kRaizUsos = QStringLiteral("C1.0");
constexpr int kTamanhoChaveGrupo = 7;
struct NoUso {
    QString texto; // the group's name, or "<id> - <use>"
    QString chave;
    qint64 idUso = 0; // 0 for a group
    friend bool operator==(const NoUso&, const NoUso&) = default;
};
struct GrupoUsos {
    NoUso grupo;
    QList<NoUso> usos;
};
QList<GrupoUsos> ArvoreUsos(const QList<UsoCatalogo>& usos);
// What the use field shows for a use picked in the tree: "group - use" (the node's text after "<id> - ").
QString TextoUsoEscolhido(const QString& grupo, const QString& textoNo);

} // namespace zev::mineracao
