/*
 * Turns row writes in tb_Minerador into a Qt signal. Vigia registers an SQL function and temporary
 * triggers that call it, and the function only raises a flag shared by the whole process.
 * ComandoTerminado later reads that flag and emits RelatoriosAlterados, so listeners do not run in
 * the middle of a statement.
 */
#include "core/AvisoRelatorios.h"

#include "core/BancoDados.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace zev {

namespace {

struct Estado {
    // A report row was written by the command under way.
    bool alterados = false;
    // The windows are reading the reports again (what they run ends no command of its own).
    bool avisando = false;
};

Estado& estado()
{
    static Estado e;
    return e;
}

void relatorioGravado(sqlite3_context* contexto, int, sqlite3_value**)
{
    sqlite3_result_null(contexto);
    estado().alterados = true;
}

} // namespace

AvisoRelatorios& AvisoRelatorios::instancia()
{
    static auto* aviso = new AvisoRelatorios;
    return *aviso;
}

bool AvisoRelatorios::Vigia(const QSqlDatabase& db, QSqlError* erro)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The type name is checked before the cast, since another driver's handle would be read as the
    // wrong pointer.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        if (auto* motor = *static_cast<sqlite3* const*>(handle.constData()))
            sqlite3_create_function_v2(motor, "zev_relatorio_gravado", 0, SQLITE_UTF8, nullptr, relatorioGravado,
                                       nullptr, nullptr, nullptr);
    Execucao ex(db);
    if (!ex.existe(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'tb_Minerador'")))
        return ex.entregaErro(erro);
    const QString chamada = QStringLiteral(" ON main.tb_Minerador BEGIN SELECT zev_relatorio_gravado(); END");
    for (const QString& sql :
         {QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zev_aviso_incluido AFTER INSERT") + chamada,
          QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zev_aviso_excluido AFTER DELETE") + chamada,
          QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zev_aviso_alterado AFTER UPDATE OF "
                         "MineradorCPF_CNPJ, AnoBaseZev, Nome, ZevRetificador") +
              chamada})
        ex.executa(sql);
    return ex.entregaErro(erro);
}

bool AvisoRelatorios::Pendente()
{
    return estado().alterados;
}

void AvisoRelatorios::ComandoTerminado()
{
    Estado& e = estado();
    // Commands run by the listeners come back here; returning avoids nested signals.
    if (e.avisando)
        return;
    while (e.alterados) {
        // Lowered before the signal, so a row written by a listener raises it again and the loop
        // emits once more.
        e.alterados = false;
        e.avisando = true;
        Q_EMIT instancia().RelatoriosAlterados();
        e.avisando = false;
    }
}

} // namespace zev
