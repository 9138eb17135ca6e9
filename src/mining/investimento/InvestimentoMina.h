#pragma once
// A mine's investment chapter as stored: the answer to "Houve investimentos no Ano-Base?", the ISO 9000 and
// ISO 14000 certification and the shares of national and foreign capital on the mine's row of
// tb_Mina_Minerador, its item rows of tb_Mina_Minerador_Investimento (realised in the base year and forecast
// for the next three years) and its projects of tb_Mina_Minerador_Projeto.
//
// Both tables also hold the rows of mineral-water complexes (IdMina Null); everything here selects, deletes and
// writes by IdMina, so those rows are never touched. Each writer is one transaction joining the caller's (the
// screen's save or delete): on failure nothing of it stays and the error comes back. Nothing here shows a
// message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <optional>

namespace zev::mineracao {

// The item of other investments, always the last row of the items grid.
constexpr qint64 kItemOutros = 30;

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

struct InvestimentoMina {
    std::optional<QString> investimentoAnoBase; // "S" or "N"; Null: not answered
    std::optional<QString> iso9000;             // "O" obtained, "I" being implemented
    std::optional<QString> iso1400;
    std::optional<double> capitalNacional; // percent
    std::optional<double> capitalEstrangeiro;
    QList<ValorInvestimento> valores;
    QList<ProjetoInvestimento> projetos;
    friend bool operator==(const InvestimentoMina&, const InvestimentoMina&) = default;
};

// The rows of the items grid: the catalogue's mine items other than "Outros", at most nine, in the catalogue's
// order, then "Outros" (item 30).
bool ItensInvestimentoMina(QList<ItemInvestimento>& itens, QSqlError* erro = nullptr);

// The mine's stored investment chapter; dados is empty when the report has no such mine. The projects come in
// the order of their ids.
bool LeInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, std::optional<InvestimentoMina>& dados,
                        QSqlError* erro = nullptr);

// Replaces the mine's investment chapter: its item rows and projects are deleted and written again (a project
// only when it has a name; new ids follow the greatest IdProjeto of the whole table, read inside the
// transaction) and its five investment columns are overwritten. Refused ("Mina não cadastrada.") when the
// report has no such mine, so nothing is reported as saved that was not.
bool GravaInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, const InvestimentoMina& dados,
                           QSqlError* erro = nullptr);

// Deletes the mine's item rows and projects and sets its five investment columns to Null; refused like
// GravaInvestimentoMina.
bool ExcluiInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro = nullptr);

// The mine's rows of tb_Mina_Minerador_Investimento.
bool ContaItensInvestimento(const ChaveRelatorio& chave, qint64 idMina, qint64& quantidade, QSqlError* erro = nullptr);

// The last row index the projects grid starts with: 5 while the report (all its mines and complexes) holds
// fewer than five projects, otherwise their number plus two.
bool LinhasProjetosRelatorio(const ChaveRelatorio& chave, int& ultimaLinha, QSqlError* erro = nullptr);
int UltimaLinhaProjetos(qint64 projetosDoRelatorio);

// The report's mines whose investment question is answered, one row each, for the list under the screen:
// IdMina, DescMina, vInvestimentoAnoBase ("Sim" or "Não"), the realised total (SomaDeInvestimentoRealizado) and
// the two shares (ComposCapitalNacional, ComposCapitalEstrangeiro) as the list shows them, in the order of the
// mines' names.
ConsultaLista ConsultaMinasRespondidas(const ChaveRelatorio& chave);
// Every mine of the report.
ConsultaLista ConsultaTodasMinas(const ChaveRelatorio& chave);
// The mines without item rows and without projects: those a new investment chapter may be entered for.
ConsultaLista ConsultaMinasNaoCadastradas(const ChaveRelatorio& chave);

} // namespace zev::mineracao
