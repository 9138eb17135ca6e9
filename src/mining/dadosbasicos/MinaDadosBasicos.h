#pragma once
// What the mine basic-data screen reads and writes besides the mine record itself: the list of the report's
// mines with the figures its grid shows, the statements behind its lists, the two checks against the stored
// data (a name taken by another mine, a main municipality outside the grouped titles), the operator of a mine
// worked by others, and the whole delete of a mine.
//
// Everything takes the report key as a value. The writers join the caller's transaction (the screen's save or
// delete); nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "mining/dadosbasicos/MatrizOperador.h"
#include "mining/dadosbasicos/RegistroMina.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <optional>

namespace zev::mineracao {

// The groups of a long list of the report's rows ordered first by their mine's name (GradeLista::abreGrupos): the
// rows' mines grouped by name, in the order of the names (rows whose mine has no row or no name first), each group
// with its key (a JSON array of its mines' ids) and number of rows. The names are compared once for each mine.
// minas: a statement giving the IdMina of each row of the list, its values bound.
ConsultaLista ConsultaGruposPorMina(const ChaveRelatorio& chave, const ConsultaLista& minas);
// The same groups' keys for a list whose rows all have their mine, taken from the report's mines (no count: the
// list counts each group's rows when it reaches it).
ConsultaLista ConsultaMinasPorNome(const ChaveRelatorio& chave);

// One row of the mines grid: a mine of the report whose municipality is in the catalogue, in name order, with
// the texts its columns show.
struct LinhaMinaGrade {
    qint64 idMina = 0;
    QString descMina;
    QString municipio; // "MG - Itabira"
    QString operacao;
    QString mecanizacao;
    QString produtividade;
    QString capacidade;
    QString relacao;
    QString explosivo;
    QString profundidadeAtual;
    QString profundidadeProjetada;
    QString frentes;
    QString vidaUtil;
    QString terceiros;
};
bool LinhasMinas(const ChaveRelatorio& chave, QList<LinhaMinaGrade>& linhas, QSqlError* erro = nullptr);
// The statement of those rows, each with the mine's IdMina.
ConsultaLista ConsultaLinhasMinas(const ChaveRelatorio& chave);

// The municipalities of the report's titles that have a substance other than mineral water, leaving out the
// titles marked as giving no information.
ConsultaLista ConsultaMunicipiosMina(const ChaveRelatorio& chave);
// A mining method of the catalogue: its modality 0 open pit, 1 underground.
struct MetodoCatalogo {
    qint64 id = 0;
    QString descricao;
    int modalidade = 0;
};
bool MetodosCatalogo(QList<MetodoCatalogo>& metodos, QSqlError* erro = nullptr);
// Whether the methods listed hold one of each modality, as the catalogue says.
bool ExisteCeuAbertoSubterraneo(const QList<MetodoCatalogo>& catalogo, const QList<qint64>& metodos);
// The methods a modality offers, in the catalogue's order (-1: none; 0 open pit; 1 underground; 2 both): each
// catalogue method of the modality, then "Outros Métodos Céu Aberto" (both) and "Outros Métodos Subterrâneos"
// (underground or both) in place of the catalogue's own entries of these.
QList<MetodoCatalogo> MetodosDaModalidade(const QList<MetodoCatalogo>& catalogo, int modalidade);

// Another mine of the report already has this name (compared as typed, with the database's comparison).
bool ExisteMinaDescricao(const ChaveRelatorio& chave, const QString& nome, bool& existe, QSqlError* erro = nullptr);
// A mine with grouped titles must lie in a municipality of one of them; a mine without titles always passes.
bool MunicipioDaMinaOK(const ChaveRelatorio& chave, qint64 idMina, std::optional<qint64> idMunicipio, bool& ok,
                       QSqlError* erro = nullptr);

// The operator linked to the mine, into the exchange row (positions 0 to 23); existe is false, and the row left
// alone, when the mine has none.
bool LeOperadorMina(const ChaveRelatorio& chave, qint64 idMina, MatrizOperador& matriz, bool& existe,
                    QSqlError* erro = nullptr);
// Stores the row's operator (shared by all reports: an operator stored before is overwritten), links it to the
// mine in place of any earlier link and writes its name into the person rows of every report that carry its id.
// With propaga, the operator's address and contacts go to the rows of the same person in the other person tables.
bool GravaOperadorMina(const ChaveRelatorio& chave, qint64 idMina, const MatrizOperador& matriz, bool propaga,
                       QSqlError* erro = nullptr);
// Removes the mine's link and, when no link of any report names it any more, the operator last shown.
bool ExcluiOperadorMina(const ChaveRelatorio& chave, qint64 idMina, const QString& operadorAnterior,
                        QSqlError* erro = nullptr);

// Whether the mine has data in other chapters (grouped titles, investments, labour, machines, a licence,
// matrices, ores, technicians, research, inputs): the delete then asks through the shared deletion dialog.
bool TemDependentesMina(const ChaveRelatorio& chave, qint64 idMina, bool& tem, QSqlError* erro = nullptr);
// Deletes the mine with everything that depends on it, whatever the dependants are, so that a later mine of the
// same number finds nothing of it; its operator row goes when no link names it any more. Refused ("Mina não
// cadastrada.") when the report has no such mine.
bool ExcluiMina(const ChaveRelatorio& chave, qint64 idMina, const QString& operadorAnterior, QSqlError* erro = nullptr);

} // namespace zev::mineracao
