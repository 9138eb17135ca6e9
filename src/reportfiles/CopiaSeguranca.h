#pragma once
// Backup copies of stored reports. A backup copy is a cabinet holding one database, a copy of the empty
// template ZEV2009.001 filled with one report (the report copy), named by the report and the time it was
// made: kind letter, id digits, "(" date "_" time ")", base year, the cabinet number 1 and ".Bak". The
// restore reads the name back, so its shape never changes. A file of the same name is never replaced
// without asking, and a copy counts as made only once its cabinet was read back. The new cabinet is written
// beside the old one under a temporary name, read back, and only then takes its name at once: a run that
// fails or is killed at any point leaves one whole backup of the report. The work database lives in a work
// folder of the program's temporary place; the target folder receives the cabinet and nothing else.

#include "core/ChaveRelatorio.h"

#include <QDateTime>
#include <QString>

#include <QList>
#include <QSqlError>

#include <functional>
#include <optional>

namespace zev {

// "F" for a natural person (the trimmed id has 14 characters or fewer), "J" for a legal person.
QString TipoDeclarante(const QString& declarante);

// The name without the cabinet number and the extension: F12345678901(15-12-2026_20.51)2008.
QString RadicalCopiaSeguranca(const ChaveRelatorio& relatorio, const QDateTime& quando);

// A stored report as the backup screen lists it.
struct RelatorioGuardado {
    QString declarante;
    QString nome;
    QString anoBase;
};

// Every stored report but the placeholder, by id and base year; nothing, with *erro filled, when the
// database cannot be read.
std::optional<QList<RelatorioGuardado>> RelatoriosGuardados(QSqlError* erro = nullptr);

class GeracaoCopiaSeguranca {
public:
    GeracaoCopiaSeguranca(QString pastaPrograma, QString pastaDestino);

    // Progress (0 to 100) and the step under way, as each step begins.
    std::function<void(int progresso, const QString& etapa)> aoProgredir;
    // Asked when the folder already holds a file of the copy's name (names compared regardless of case):
    // true replaces it. Without it such a copy is refused.
    std::function<bool(const QString& arquivo)> confirmaSubstituicao;

    // Makes the backup copy of one report; `linha` numbers the work database inside the cabinet. False
    // with mensagem() telling why (nothing of the copy stays in the folder then, and a file it was to
    // replace is as it was).
    bool gera(const ChaveRelatorio& relatorio, int linha, const QDateTime& quando);

    // The file made by the last gera.
    const QString& arquivo() const { return m_arquivo; }
    const QString& mensagem() const { return m_mensagem; }
    // After a failure: whether it concerned that report alone (the other reports can still be copied),
    // not the folders the copies are made in (missing, refusing, full: the run ends there).
    bool soDoRelatorio() const { return m_soDoRelatorio; }

private:
    bool falhou(const QString& mensagem, bool soDoRelatorio = false);
    // A file that could not be written: a full medium in the run's own words.
    bool falhouGravacao(int codigo, const QString& mensagem);
    void progride(int progresso, const QString& etapa);

    QString m_pastaPrograma;
    QString m_pastaDestino;
    QString m_arquivo;
    QString m_mensagem;
    bool m_soDoRelatorio = false;
};

} // namespace zev
