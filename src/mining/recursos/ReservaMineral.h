#pragma once
// The mineral reserves of a report as the reserves tab of the mineral-resources screen keeps them: one row per
// ore of a mine under one of its processes (tb_Recurso_Mineral_Minerio, the ore's mass or volume in the four
// categories and two yes/no answers) and one row per useful substance of that ore (tb_Recurso_Mineral_Substancia,
// grade and contained quantity per category). Also the arithmetic that turns a contained quantity and a mass or
// volume into a grade in the substance's units, and the limits a grade may not exceed.
//
// The reserve key is the opener's key of the KVT correlation (ChaveKVT::reserva: mine, process, ore), since
// the reserve's correlation rows hang on it. Every writer is one transaction that joins the caller's (the
// frame's save or delete): on failure nothing of it stays. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/kvt/CorrelacaoKVT.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace zev::mineracao {

// Measured, indicated, inferred and mineable ("Medida", "Indicada", "Inferida", "Lavrável"), in this order
// everywhere: screen rows, figure arrays and columns.
constexpr int kCategoriasReserva = 4;

// The grade of a contained quantity C in a mass or volume M: C × fatorContido / (M × fatorMassa), by the
// substance's grade unit and its unit at the plant, compared exactly; a pair without a rule of its own
// takes C / M. The mass or volume is taken in tonnes for "%" and "g/t", in cubic metres for "g/m³".
struct RegraTeor {
    QString unidadeTeor;
    QString unidadeUsina;
    double fatorContido = 1;
    double fatorMassa = 1;
};
const QList<RegraTeor>& RegrasTeor();

// The grade, or nothing when M is zero (the grade is then left as it was).
std::optional<double> CalculaTeor(const QString& unidadeTeor, const QString& unidadeUsina, double contido,
                                  double massa);

// A grade as the grade fields show it: thousands points, decimal comma, three decimals.
QString TextoTeor(double teor);

// A grade above its unit's limit (strictly) is refused with the message of that number; other units have none.
struct LimiteTeorUnidade {
    QString unidadeTeor;
    double maximo = 0;
    int mensagem = 0;
};
const QList<LimiteTeorUnidade>& LimitesTeor();

// The message number of the limit the grade exceeds, or 0.
int MensagemLimiteTeor(const QString& unidadeTeor, double teor);

// An answer of the reserve's two yes/no questions as it is written. NaoGravada leaves the column as it is
// stored (Null on a new reserve); Nula writes Null (the question is hidden for the process).
enum class RespostaReserva { NaoGravada, Nula, Sim, Nao };

// A listed substance's figures, as the screen shows them ("1.234,50" or empty).
struct SubstanciaReserva {
    qint64 idSubstancia = 0;
    std::array<QString, kCategoriasReserva> teor;
    std::array<QString, kCategoriasReserva> contido;
};

// A reserve as the screen saves it: figures as shown (empty text stored as Null), substances in list order.
struct ReservaMineral {
    ChaveKVT chave;
    std::array<QString, kCategoriasReserva> massaVolume;
    RespostaReserva reavaliacao = RespostaReserva::NaoGravada;
    RespostaReserva alteracaoPAE = RespostaReserva::NaoGravada;
    QList<SubstanciaReserva> substancias;
    // A new reserve of an ore that had no unit (or was just registered) gives the ore this unit.
    std::optional<QString> unidadeMinerio;
};

// Stores a new reserve: the ore's unit when given, the ore-substance relations the catalogue lacks (marked as
// the user's), the reserve row, then one row per substance. A figure that does not read as a number refuses
// the save; grades and contained quantities are kept to four decimals.
bool IncluiReserva(const ChaveRelatorio& relatorio, const ReservaMineral& reserva, QSqlError* erro = nullptr);

// Stores a changed reserve: the missing relations, the reserve row's figures and answers, and its substance
// rows written anew from the list. The KVT correlation rows of the substances that stay listed come back as
// they were; those of the substances no longer listed go with their substance. Never writes the ore's unit.
bool AlteraReserva(const ChaveRelatorio& relatorio, const ReservaMineral& reserva, QSqlError* erro = nullptr);

// Whether raw production declares the reserve's ore: a movement of the same process and mine, or a projection
// of the mine under any process. Deleting such a reserve asks the shared deletion dialog (kind 6).
bool TemProducaoBruta(const ChaveRelatorio& relatorio, const ChaveKVT& chave, bool& existe, QSqlError* erro = nullptr);

// Deletes a reserve: with cascata first what depends on it in other chapters (confirmed in the shared dialog),
// then its KVT correlation, its substance rows and its row.
bool ExcluiReserva(const ChaveRelatorio& relatorio, const ChaveKVT& chave, bool cascata, QSqlError* erro = nullptr);

// A stored reserve as the screen shows it: the row's figures and answers (Null as stored) and its substances
// in the order of their descriptions, with their units from the catalogues.
struct SubstanciaLida {
    qint64 idSubstancia = 0;
    QString texto; // DescSubstancia, two blanks, "(", UnidadeReserva, ")"
    QString unidadeReserva;
    QString unidadeTeor;
    QString unidadeContido; // empty when the substance takes no contained quantity
    QString unidadeUsina;
    QString simbolo;
    std::array<QVariant, kCategoriasReserva> teor;
    std::array<QVariant, kCategoriasReserva> contido;
};
struct ReservaLida {
    std::array<QVariant, kCategoriasReserva> massaVolume;
    QVariant reavaliacao;
    QVariant alteracaoPAE;
    QString unidadeMinerio;
    QList<SubstanciaLida> substancias;
};

// existe is false when the key has no reserve row (nothing else is read then).
bool LeReserva(const ChaveRelatorio& relatorio, const ChaveKVT& chave, ReservaLida& reserva, bool& existe,
               QSqlError* erro = nullptr);

// The mine picker of a new reserve (item IdMina, text DescMina): the mines linked to a process that still have
// a combination of process and declared ore without a reserve.
ConsultaLista ConsultaMinasReserva(const ChaveRelatorio& relatorio);

// The process picker of a new reserve (text column VELM, the process as "123.456/2001"): the mine's processes
// with a substance other than mineral water that still have a declared ore without a reserve.
ConsultaLista ConsultaProcessosSemReserva(const ChaveRelatorio& relatorio, qint64 idMina);

// The pickers of a stored reserve on display, unfiltered so that any stored reserve can be named: the mines
// linked to a process, the processes with a substance other than mineral water, the ores declared for the
// report's mines.
ConsultaLista ConsultaMinasReservaTodas(const ChaveRelatorio& relatorio);
ConsultaLista ConsultaProcessosReservaTodos(const ChaveRelatorio& relatorio);
ConsultaLista ConsultaMineriosReservaTodos(const ChaveRelatorio& relatorio);
// The same lists holding only the stored reserve's own mine, process and ore, for the locked pickers that show it.
ConsultaLista ConsultaMinaReservaDaLinha(const ChaveRelatorio& relatorio, const ChaveKVT& reserva);
ConsultaLista ConsultaProcessoReservaDaLinha(const ChaveRelatorio& relatorio, const ChaveKVT& reserva);
ConsultaLista ConsultaMinerioReservaDaLinha(const ChaveRelatorio& relatorio, const ChaveKVT& reserva);

// The stored reserves for the list of the reserves tab, read by groups of rows (the reserves of the mines of one
// name): one row per substance of a reserve, the columns of the data command "ReservaGrid" after the substance
// row's id, in its order (mine name, process, ore name, substance name; rows equal in all of them in the order of
// mine, ore and substance ids).
ConsultaPorGrupos ConsultaListaReservas(const ChaveRelatorio& relatorio);

// The legal regime of the process's title (0 when it has none); nothing when the report has no such title.
bool DiplomaLegalProcesso(const ChaveRelatorio& relatorio, const QString& velm, const QString& anoVelm,
                          std::optional<int>& diploma, QSqlError* erro = nullptr);

// The ore's unit ("" when it has none), checked against the listed substances' reserve unit.
bool UnidadeMinerio(qint64 idMinerio, QString& unidade, QSqlError* erro = nullptr);

// A substance as the list shows it, with its units, for a substance added to the list (no figures).
bool LeSubstancia(qint64 idSubstancia, SubstanciaLida& substancia, QSqlError* erro = nullptr);

// The ore picker of a new reserve (item IdMinerio, text the description, one blank and the unit in parentheses,
// "-" for an ore without one): the ores declared for the mine that have no reserve under the process.
ConsultaLista ConsultaMineriosSemReserva(const ChaveRelatorio& relatorio, qint64 idMina, const QString& velm,
                                         const QString& anoVelm);

// The substance picker (item IdSubstancia, text the description, two blanks and the reserve unit in
// parentheses): the substances of the process, mineral water left out.
ConsultaLista ConsultaSubstanciasProcesso(const ChaveRelatorio& relatorio, const QString& velm, const QString& anoVelm);

// Whether one of the substances takes no contained quantity (an ore carries such a substance only alone).
bool AlgumaSemContido(const QList<qint64>& substancias, bool& existe, QSqlError* erro = nullptr);

// A substance included into a stored reserve is stored at once with no figures.
bool IncluiSubstanciaReserva(const ChaveRelatorio& relatorio, const ChaveKVT& chave, qint64 idSubstancia,
                             QSqlError* erro = nullptr);

// Whether raw production declares the substance for the reserve's mine, process and ore (in any municipality):
// taking it off the reserve then asks the shared deletion dialog (kind 24).
bool TemProducaoBrutaSubstancia(const ChaveRelatorio& relatorio, const ChaveKVT& chave, qint64 idSubstancia,
                                bool& existe, QSqlError* erro = nullptr);

// A substance taken off a reserve goes at once: with cascata first what depends on it in raw production
// (confirmed in the shared dialog), then its KVT correlation rows and its row (a reserve never saved has none).
bool ExcluiSubstanciaReserva(const ChaveRelatorio& relatorio, const ChaveKVT& chave, qint64 idSubstancia, bool cascata,
                             QSqlError* erro = nullptr);

} // namespace zev::mineracao
