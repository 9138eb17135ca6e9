#pragma once
// A mine of a report: its row of tb_Mina_Minerador, numbered within the report, and the four lists the mine
// screen keeps with it: mining methods with their recovery, the forecast uses of the area after closure
// (exhaustion phases), geopolitical positions, and the geographic points of its polygon and of its central
// point. The positions and points share their tables with the mineral-water complexes; everything here
// selects, deletes and inserts by IdMina only, so a complex that carries the same number is never touched.
//
// Each writer is one transaction joining the caller's (the screen's save): on failure nothing of it stays
// and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "unidades/dadosbasicos/DadosBasicosUnidade.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::mineracao {

// The columns of the mine row that the mine screen writes; the columns of other chapters' screens are
// neither read nor written here. A missing value is stored as Null.
struct RegistroMina {
    QString descMina; // stored without leading and trailing blanks
    // Stored as given, line breaks and outer blanks included; Null when it holds blanks only.
    std::optional<QString> endereco;
    std::optional<qint64> idMunicipio;
    std::optional<qint64> idSubstancia;
    // Month and year with the slash, "03/1998"; the empty mask "__/____" counts as no date.
    std::optional<QString> inicioOperacao;
    std::optional<int> grauMecanizacao; // 0 manual, 1 semi-mechanised, 2 mechanised
    bool operadaPorTerceiros = false;
    std::optional<qint64> vidaUtilMina;
    std::optional<double> produtividadeMaoDeObra;
    std::optional<QString> unidProdutividadeMedia;
    std::optional<double> capacidadeInstaladaROM;
    std::optional<QString> unidCapacidadeTotalROM;
    // The two parts of the waste-to-ore ratio as their fields show them ("2,50" and "1,00"); stored joined by
    // "/", so two blank parts store "/", which the completeness checks report as a missing ratio.
    QString relacaoEsteril;
    QString relacaoMinerio;
    // Saving a changed mine without an answer keeps the stored one.
    std::optional<bool> usoExplosivo;
    std::optional<double> profundidadeAtual;
    std::optional<double> profundidadeProjetada;
    std::optional<qint64> qtdFrenteLavra;

    friend bool operator==(const RegistroMina&, const RegistroMina&) = default;
};

struct MetodoLavraMina {
    qint64 idMetodoLavra = 0;
    std::optional<double> recuperacaoLavra; // percent
    friend bool operator==(const MetodoLavraMina&, const MetodoLavraMina&) = default;
};

// A point of the polygon or the central point, as the complexes and the plants keep theirs.
using PontoMina = PontoCoordenada;

// The lists, each in the order of the screen's list; the points of each list are numbered from 1.
struct ListasMina {
    QList<MetodoLavraMina> metodos;
    QList<qint64> fasesExaustao;
    QList<qint64> posicionamentos;
    QList<PontoMina> poligono; // the enclosing polygon (Central "N")
    QList<PontoMina> central;  // the central point (Central "S")
    friend bool operator==(const ListasMina&, const ListasMina&) = default;
};

// The number a new mine of the report gets: the report's greatest IdMina + 1, or 1 for its first mine.
bool ProximoIdMina(const ChaveRelatorio& chave, qint64& idMina, QSqlError* erro = nullptr);

// Stores a new mine under the next number (read inside the transaction) with its lists; idMina gets the number.
bool IncluiMina(const ChaveRelatorio& chave, const RegistroMina& mina, const ListasMina& listas, qint64& idMina,
                QSqlError* erro = nullptr);

// Rewrites the stored mine's row and its lists; refused ("Mina não cadastrada.") when the report has no such
// mine, so nothing is reported as saved that was not.
bool AlteraMina(const ChaveRelatorio& chave, qint64 idMina, const RegistroMina& mina, const ListasMina& listas,
                QSqlError* erro = nullptr);

// The stored mine with its lists; mina is empty when the report has no such mine. A stored "__/____" reads as
// no date, a stored ratio splits at its first "/".
bool LeMina(const ChaveRelatorio& chave, qint64 idMina, std::optional<RegistroMina>& mina, ListasMina& listas,
            QSqlError* erro = nullptr);

// The mine's row and its rows of the four list tables; what other chapters keep for the mine is the mine
// cascade's to delete first.
bool ExcluiRegistroMina(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro = nullptr);

// A stored number as the mine screen's numeric fields take it: decimal comma, no thousands point, every decimal it
// holds and no trailing zeros; empty when there is none.
QString TextoNumeroCampo(std::optional<double> v);
// A stored whole number with the thousands point ("1.234"), and any decimals a stored figure has kept behind the
// field's whole units; empty when there is none.
QString TextoInteiroCampo(std::optional<double> v);

} // namespace zev::mineracao
