#pragma once
// A unit's investment chapter as stored (a mine, a plant or a mineral-water complex): the answer to "Houve
// investimentos no Ano-Base?", the ISO 9000 and ISO 14000 certification and the shares of national and foreign
// capital on the unit's own row, its item rows (realised in the base year and forecast for the next three years)
// and its projects. The unit kinds differ only in their tables and keys (TabelasInvestimento).
//
// Where two kinds share the item and project tables (mines and complexes), the other kind's column is Null on a
// unit's rows and everything here selects, deletes and writes by the unit's own key, so the other kind's rows
// are never touched. Each writer is one transaction joining the caller's (the screen's save or delete): on
// failure nothing of it stays and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <optional>

namespace zev::unidades {

// The item of other investments, always the last row of the items grid.
constexpr qint64 kItemOutros = 30;

// The unit kinds with an investment chapter.
enum class UnidadeInvestimento { Mina, Usina, AguaMineral };

// The value of a kind among those given for each kind, in the order of UnidadeInvestimento; a kind given none
// takes the mine's (the first).
template <class T> T DoTipo(UnidadeInvestimento tipo, std::initializer_list<T> valores)
{
    const auto i = static_cast<std::size_t>(tipo);
    return valores.begin()[i < valores.size() ? i : 0];
}

// Where a unit kind keeps its investment chapter.
struct TabelasInvestimento {
    QString unidade;  // the unit's row: the answer, the certifications and the shares
    QString itens;    // one row per investment item
    QString projetos; // the main projects
    QString id;       // the unit's number
    QString descricao;
    // The owner's CPF or CNPJ, a part of the unit's key (plants); empty: the number alone is the key.
    QString proprietario;
    // The column of the other kind that shares the item and project tables, Null on this kind's rows; empty: none.
    QString outraUnidade;
    QString catalogo;  // the column of tb_Investimento that marks this kind's items
    int itensCatalogo; // how many catalogue items come before "Outros"
    QString naoCadastrada;
    // The projects grid starts with the count of the owner's projects (plants); otherwise of the report's.
    bool projetosDoProprietario = false;
};

// The tables of a kind: the mines' answer on tb_Mina_Minerador, items on tb_Mina_Minerador_Investimento and
// projects on tb_Mina_Minerador_Projeto (which also hold the complexes' rows, IdMina Null); the plants' on
// tb_Usina, tb_Usina_Investimento and tb_Usina_Minerador_Projeto, keyed by the owner and the plant number; the
// mineral-water complexes' on tb_Agua_Mineral_Mina_Minerador and the mines' item and project tables (IdAguaMineral
// set, IdMina Null).
const TabelasInvestimento& TabelasInvestimentoDe(UnidadeInvestimento tipo);

// One unit of the report: its number and, where the kind has one, its owner.
struct ChaveUnidade {
    qint64 id = 0;
    QString proprietario;
};

struct ItemInvestimento {
    qint64 idInvestimento = 0;
    QString descricao;
    friend bool operator==(const ItemInvestimento&, const ItemInvestimento&) = default;
};

struct ValorInvestimento {
    qint64 idInvestimento = 0;
    std::optional<double> realizado; // base year, R$
    std::optional<double> previsto;  // the next three years together, R$
    friend bool operator==(const ValorInvestimento&, const ValorInvestimento&) = default;
};

// A project's cells as the projects grid holds them: codes of one letter, years of four digits.
struct ProjetoInvestimento {
    qint64 idProjeto = 0; // as stored; a write numbers the projects anew
    QString nome;
    QString tipo;
    QString anoInicial;
    QString anoFinal;
    QString situacao;
    friend bool operator==(const ProjetoInvestimento&, const ProjetoInvestimento&) = default;
};

struct DadosInvestimento {
    std::optional<QString> investimentoAnoBase; // "S" or "N"; Null: not answered
    std::optional<QString> iso9000;             // "O" obtained, "I" being implemented
    std::optional<QString> iso1400;
    std::optional<double> capitalNacional; // percent
    std::optional<double> capitalEstrangeiro;
    QList<ValorInvestimento> valores;
    QList<ProjetoInvestimento> projetos;
    friend bool operator==(const DadosInvestimento&, const DadosInvestimento&) = default;
};

// The rows of the items grid: the catalogue's items of the kind other than "Outros", at most itensCatalogo, in
// the catalogue's order, then "Outros" (item 30).
bool ItensInvestimento(const TabelasInvestimento& t, QList<ItemInvestimento>& itens, QSqlError* erro = nullptr);

// The unit's stored investment chapter; dados is empty when the report has no such unit. The projects come in
// the order of their ids.
bool LeInvestimento(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& unidade,
                    std::optional<DadosInvestimento>& dados, QSqlError* erro = nullptr);

// Replaces the unit's investment chapter: its item rows and projects are deleted and written again (a project
// only when it has a name; new ids follow the greatest IdProjeto of the whole table, read inside the
// transaction) and its five investment columns are overwritten. Refused (naoCadastrada) when the report has no
// such unit, so nothing is reported as saved that was not.
bool GravaInvestimento(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& unidade,
                       const DadosInvestimento& dados, QSqlError* erro = nullptr);

// Deletes the unit's item rows and projects and sets its five investment columns to Null; refused like
// GravaInvestimento.
bool ExcluiInvestimento(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& unidade,
                        QSqlError* erro = nullptr);

// The unit's item rows.
bool ContaItensInvestimento(const TabelasInvestimento& t, const ChaveRelatorio& chave, const ChaveUnidade& unidade,
                            qint64& quantidade, QSqlError* erro = nullptr);

// The last row index the projects grid starts with: 5 while fewer than five projects are counted (the report's,
// or the owner's where the kind says so), otherwise their number plus two.
bool LinhasProjetos(const TabelasInvestimento& t, const ChaveRelatorio& chave, const QString& proprietario,
                    int& ultimaLinha, QSqlError* erro = nullptr);
int UltimaLinhaProjetos(qint64 projetos);

// The owner of the report's unit numbered id; empty when there is none (or the kind has no owner).
bool LeProprietario(const TabelasInvestimento& t, const ChaveRelatorio& chave, qint64 id, QString& proprietario,
                    QSqlError* erro = nullptr);

// The report's units whose investment question is answered, one row each, for the list under the screen: the
// number, the name, vInvestimentoAnoBase ("Sim" or "Não"), the realised total (SomaDeInvestimentoRealizado) and
// the two shares (ComposCapitalNacional, ComposCapitalEstrangeiro) as the list shows them, in the order of the
// units' names.
ConsultaLista ConsultaRespondidas(const TabelasInvestimento& t, const ChaveRelatorio& chave);
// Every unit of the report.
ConsultaLista ConsultaTodas(const TabelasInvestimento& t, const ChaveRelatorio& chave);
// The units without item rows and without projects: those a new investment chapter may be entered for.
ConsultaLista ConsultaNaoCadastradas(const TabelasInvestimento& t, const ChaveRelatorio& chave);

} // namespace zev::unidades
