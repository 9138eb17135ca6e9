#pragma once
// What the windows beside the main window follow of the reports, told by one object: the backup and delivery screens
// list the stored reports and read them again whenever a command stored, removed or changed a report's declarant row
// (its key, its name, its correction mark), whichever command it was, a chapter screen's save, a delete, a restore or
// an import; the windows that serve the open report's screens (a catalogue dialog a screen left open) close as that
// report is left.
//
// The shared connection tells the stored rows itself (temporary triggers on the declarant table, made as it opens):
// once the command that wrote them ends, the windows read them again, before the command returns to the user.

#include <QObject>

class QSqlDatabase;
class QSqlError;

namespace zev {

class AvisoRelatorios : public QObject {
    Q_OBJECT
public:
    static AvisoRelatorios& instancia();

    // The open report is left: the windows that serve its screens close, and what was typed in them goes.
    void deixaRelatorio() { Q_EMIT RelatorioDeixado(); }

    // The gateway's side (core/BancoDados.h): the triggers on the connection as it opens, and the end of each of its
    // commands (a transaction committed or undone, a statement outside one), which tells the rows written if any.
    static bool Vigia(const QSqlDatabase& db, QSqlError* erro);
    static void ComandoTerminado();
    // Whether a report row was written since the windows last read them.
    static bool Pendente();

Q_SIGNALS:
    void RelatoriosAlterados();
    void RelatorioDeixado();

private:
    AvisoRelatorios() = default;
};

} // namespace zev
