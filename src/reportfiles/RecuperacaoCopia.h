#pragma once
// The restore of backup copies into the working database. The backup copies of a folder are listed by
// their names; the chosen ones are unpacked into a work folder of the program's temporary place (the folder
// of the copies is only read), checked (a readable database of this program, every table with this
// program's columns, holding the one report its name gives) and restored together in one transaction of
// the shared connection: each report of the working database under the same key is replaced by the copy's,
// the copy's people and the catalogue items its user added join those of the working database, and
// everything else stays as it was. Before the restore the working database is kept as ZEV2009.old in the
// program folder. A failure (or an interruption) at any point leaves the working database as it was.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zev {

// The tables a restore carries, parents first, numbered from 1 as positions.
const QStringList& MatrizRestauracao();

// The columns that tell a row already in the working database at a position (1 to 157): the catalogues'
// ids, the people's CPF or CNPJ; empty for the report tables.
QStringList ChavesRestauracao(int posicao);

// A backup copy as its file name shows it.
struct CopiaListada {
    QString arquivo;    // the name exactly as listed
    QString tipo;       // "F" or "J"
    QString declarante; // the id in the report-key form: 123.456.789-01 or 12.345.678/0001-95
    QString data;       // dd-mm-yyyy
    QString hora;       // hh:mm
    QString anoBase;
};

// The copy a file name stands for: kind letter (upper case), id digits, "(" date "_" time ")", the base
// year given and the cabinet number 1, ".bak" in any case. Nothing for any other name.
std::optional<CopiaListada> LeNomeCopia(const QString& nome, const QString& anoBase);

// Whether copy a was made after copy b (by date and time, not by their texts).
bool MaisRecente(const CopiaListada& a, const CopiaListada& b);

// A unit of the working database (a mine, or a plant of its owner) that a copy holds under the same number by another
// name, and that holds machines or inputs here, which no copy carries: the restore keeps them with the restored unit
// or lets them go with the report it replaces, as the user says. A name that differs only in capitals or blanks is the
// same unit's, and its rows stay.
struct UnidadeRenomeada {
    QString declarante; // the report's
    QString tipo;       // "Mina" or "Usina"
    QString dono;       // a plant's owner; empty for a mine
    qint64 numero = 0;
    QString nomeAqui;
    QString nomeNaCopia;
    qint64 linhas = 0; // its machines and inputs here

    bool operator==(const UnidadeRenomeada&) const = default;
};

// The user's answer on the renamed units a restore found: their rows stay (Sim) or go (Não).
struct RespostaRenomeadas {
    QList<UnidadeRenomeada> unidades;
    bool ficam = false;
};

// What the user is asked about the renamed units: Sim, their rows stay; Não, they go; Cancelar, nothing is restored.
QString PerguntaRenomeadas(const QList<UnidadeRenomeada>& unidades);

class Recuperacao {
public:
    explicit Recuperacao(QString pastaPrograma);

    // The step under way: the copy being restored (from 1, 0 for the work before and after), the
    // position of the table being copied (0 outside the copies) and a text for the user.
    std::function<void(int copia, int posicao, const QString& etapa)> aoProgredir;

    // Restores the copies, files of the folder. False with mensagem() telling why; nothing changed then. Renamed units
    // that the answer does not cover stop the restore before anything changes: false with renomeadas() listing them
    // (and no message), to be asked and restored again with the answer.
    bool recupera(const QString& pasta, const QList<CopiaListada>& copias, const RespostaRenomeadas& resposta = {});

    const QString& mensagem() const { return m_mensagem; }
    const QList<UnidadeRenomeada>& renomeadas() const { return m_renomeadas; }

private:
    bool falhou(const QString& mensagem);

    QString m_pastaPrograma;
    QString m_mensagem;
    QList<UnidadeRenomeada> m_renomeadas;
};

} // namespace zev
