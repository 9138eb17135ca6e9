#pragma once
// A company declarant's composition in one report: its principal shareholders (tb_Composicao_Societaria) with
// their share of the capital, the capital's origin and the country of largest participation, the members of its
// board (tb_Diretoria_Empresa), and the business group it belongs to (tb_Minerador.IdGrupoEmpresarial, an entry of
// the catalogue tb_Grupo_Empresarial). The composition is kept whole: a save replaces every shareholder and board
// row of the report, a delete removes them and clears the group.
//
// Each writer is one command whose statements run in a transaction that joins the caller's (the screen's save or
// delete); on a failing statement or a refusal it returns false with the error and nothing of it stays. Nothing
// is shown.

#include "controls/ItemValor.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVector>

#include <optional>

namespace zev {

// The country list's last entry, which the catalogue's own row 111 and row 14 never take.
inline constexpr qint64 kPaisOutros = 111;

struct SocioAcionista {
    qint64 id = 0; // as stored; a save numbers the rows anew
    QString nome;
    std::optional<double> percentual;
    std::optional<bool> nacional;
    std::optional<bool> estrangeiro;
    std::optional<qint64> idPais;
    friend bool operator==(const SocioAcionista&, const SocioAcionista&) = default;
};

struct MembroDiretoria {
    qint64 id = 0;
    QString nome;
    QString cargo;
    friend bool operator==(const MembroDiretoria&, const MembroDiretoria&) = default;
};

struct ComposicaoSocietaria {
    QList<SocioAcionista> socios; // in the order of their ids
    QList<MembroDiretoria> diretoria;
    std::optional<qint64> idGrupo; // Null: no group
    friend bool operator==(const ComposicaoSocietaria&, const ComposicaoSocietaria&) = default;
};

// The rows of the report's stored composition, shareholders and board: none while it has none.
ConsultaLista ConsultaComposicao(const ChaveRelatorio& chave);

// The report's stored composition; the group is read from the declarant's row.
bool LeComposicao(const ChaveRelatorio& chave, ComposicaoSocietaria& dados, QSqlError* erro = nullptr);

// Replaces the report's shareholders and board with those given and sets its group. A shareholder is stored only
// when its name holds more than blanks, a board member likewise; names and positions are stored as given.
// Refused ("Declarante não cadastrado.") when the report has no declarant row.
bool GravaComposicao(const ChaveRelatorio& chave, const ComposicaoSocietaria& dados, QSqlError* erro = nullptr);

// Removes the report's shareholders and board and clears its group; refused like GravaComposicao.
bool ExcluiComposicao(const ChaveRelatorio& chave, QSqlError* erro = nullptr);

// The countries a shareholder may name, in the order of their names: every country of tb_Pais but 14 and 111,
// then 111 as "Outros".
bool PaisesComposicao(QVector<ItemValor>& itens, QSqlError* erro = nullptr);

enum class ResultadoGrupo {
    Incluido,
    JaCadastrado, // a group of that name is in the catalogue
    Falhou,
};

// Adds a business group to the catalogue, marked as added by the user, with the next id after the greatest of the
// table (1 in an empty one). The name is stored as given.
ResultadoGrupo IncluiGrupoEmpresarial(const QString& nome, qint64& id, QSqlError* erro = nullptr);

} // namespace zev
