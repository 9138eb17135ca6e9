#pragma once
// The member units of a named set of the report's units: an inputs or machinery grouping (tb_Agrupamento_Detalhe)
// or an energy matrix or water balance (tb_Matriz_Energetica_Hidrica_Detalhe). The screens that compose such sets
// read here the report's units, the units still free for a set of their type, the members of one set, and the one
// unit of a report that has a single one; the save writes the member rows here. The kinds of set differ only in
// their PerfilMembros (the member table and its columns); a screen whose sets take no complexes leaves out the
// complexes it reads.
//
// Every function takes the report key from its caller; a reader fills its error and returns false when a
// statement failed; the writer runs inside the caller's transaction. Nothing here shows a message.

#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace zev {
class Execucao;
}

namespace zev::unidades {

// The kind of a member, with the code the lists and the member rows have always used.
enum class TipoMembro { Mina = 1, Usina = 2, Agua = 3 };

struct Membro {
    TipoMembro tipo = TipoMembro::Mina;
    qint64 id = 0;
    QString descricao;    // the unit's name as stored; empty when it has none
    QString proprietario; // a plant's owner (CPF or CNPJ as formatted); empty for the other kinds

    friend bool operator==(const Membro&, const Membro&) = default;
};

// The name a list shows: the stored one, or for a unit without a name, its kind and number ("Mina nº 3"), so
// that the unit can be told from the others and moved like them.
QString NomeVisivel(const Membro& membro);

// The description of a set composed of these members, in their order: each name cut to its first 100
// characters and trimmed, joined by "/" with no blanks around it.
QString DescricaoMembros(const QList<Membro>& membros);

// What tells the kinds of set apart.
struct PerfilMembros {
    QString detalhe;        // the member table
    QString colunaTipo;     // the column of the set's type ("I"/"M", "E"/"H")
    QString colunaConjunto; // the set's number
    QString colunaUnidade;  // the member's id
    QString tabela;         // the sets' own table (number and description)
    QString colunaDescricao;
    QString naoCadastrado; // the refusal of a write to a set no longer stored
};
const PerfilMembros& MembrosAgrupamento();
const PerfilMembros& MembrosMatriz();

// How many units of each kind the report has, and its first mine, plant and complex by number (a report with
// a single unit composes its set of that unit alone).
struct UnidadesRelatorio {
    qint64 minas = 0;
    qint64 usinas = 0;
    qint64 complexos = 0;
    std::optional<Membro> primeiraMina;
    std::optional<Membro> primeiraUsina;
    std::optional<Membro> primeiroComplexo;
};
bool LeUnidadesRelatorio(const ChaveRelatorio& chave, UnidadesRelatorio& unidades, QSqlError* erro = nullptr);
// The report's only unit, when it has exactly one (complexes counted or not); a set of it is composed without a
// choice.
std::optional<Membro> UnidadeUnica(const UnidadesRelatorio& unidades, bool comComplexos = true);

// The report's units that are in no set of the type, each kind in the order of its numbers. A plant is told by
// its number alone (a plant's number does not repeat within a report).
struct CandidatosMembros {
    QList<Membro> minas;
    QList<Membro> usinas;
    QList<Membro> complexos;
};
bool LeCandidatos(const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                  CandidatosMembros& candidatos, QSqlError* erro = nullptr);

// The members of one set whose unit still exists: its mines, then its plants, then its complexes, each kind in
// the order its rows were stored in.
bool LeMembros(const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo, qint64 conjunto,
               QList<Membro>& membros, QSqlError* erro = nullptr);

// Replaces the member rows of one set by these, in their order, inside the caller's command. A complex's row
// carries the complex flag, as the description upkeep and the deletion cascades look for it.
bool GravaMembros(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                  qint64 conjunto, const QList<Membro>& membros);

// The sets' own rows, inside the caller's command. A new set takes the number one above the highest of the report
// and type (1 for the first); nothing when the statement failed.
std::optional<qint64> NumeroNovoConjunto(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil,
                                         const QString& tipo);
// Writes a set's row: its description and the other columns named, with their values. A change of a set no longer
// stored is refused with the profile's text.
bool InsereConjunto(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                    qint64 conjunto, const QString& descricao, const QStringList& colunas = {},
                    const QVariantList& valores = {});
bool AtualizaConjunto(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                      qint64 conjunto, const QString& descricao, const QStringList& colunas = {},
                      const QVariantList& valores = {});
// Deletes a set: the rows of its dependent tables in the order given, its members, then its own row; refused with
// the profile's text when it is no longer stored.
bool ExcluiConjunto(Execucao& ex, const ChaveRelatorio& chave, const PerfilMembros& perfil, const QString& tipo,
                    qint64 conjunto, const QStringList& dependentes);

} // namespace zev::unidades
