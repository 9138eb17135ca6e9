#pragma once
// The named queries that screens open by name and bind to their grids or walk row by row. Each is one
// fixed SELECT over the shared connection; opening one restricts it to the open report
// (the key the caller passes) and to any further conditions the screen adds, all as
// bound values, so no filter text is ever built from data. Catalogue commands and the stored-reports
// list carry no report key and are not restricted.
//
// The report commands are restricted to the report key given by the caller (the screen that reads it from
// the program-wide state); catalogue commands ignore it.
//
// A hierarchical command is a parent query whose rows each have child rows in another command, related
// by equal values of the relation columns.

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/ChaveRelatorio.h"

namespace zev {

enum class TipoComando { Consulta, Hierarquico };

struct DefinicaoComando {
    QString nome;
    TipoComando tipo = TipoComando::Consulta;
    QString selecao;          // the statement without its order
    QString ordem;            // ORDER BY terms over the result columns; empty for no order
    bool porRelatorio = true; // the rows carry MineradorCPF_CNPJ and AnoBaseZev
    QString filho;            // hierarchical: the command of the child rows
    QStringList relacao;      // hierarchical: columns equal in a parent row and its children
};

// A further condition: a result column of the command equal to a value, or, with diferente, not equal
// (a Null column matches neither).
struct CondicaoComando {
    QString coluna;
    QVariant valor;
    bool diferente = false;
};

struct ResultadoComando {
    QSqlError erro;
    QStringList colunas;
    QList<QSqlRecord> linhas;

    bool ok() const { return !erro.isValid(); }
    int RecordCount() const { return static_cast<int>(linhas.size()); }
};

const DefinicaoComando* ComandoDados(const QString& nome);
QStringList NomesComandos();

// The command's rows for the report, executed and positioned before the first row, to be read forward (a grid
// model keeps the rows it reads). On failure the query is not active and the error is filled. An order,
// when given, replaces the command's own: ORDER BY terms over the result columns, a fixed fragment of
// the caller's code.
QSqlQuery ConsultaComando(const ChaveRelatorio& chave, const QString& nome,
                          const QList<CondicaoComando>& condicoes = {}, QSqlError* erro = nullptr,
                          const QString& ordem = {});

// The same rows read into memory, with their exact count.
ResultadoComando AbreComando(const ChaveRelatorio& chave, const QString& nome,
                             const QList<CondicaoComando>& condicoes = {});

// The exact number of rows the command gives for the report; -1 on failure.
qint64 ContaLinhasComando(const ChaveRelatorio& chave, const QString& nome,
                          const QList<CondicaoComando>& condicoes = {}, QSqlError* erro = nullptr);

// The child rows of one parent row of a hierarchical command.
ResultadoComando AbreFilhosComando(const ChaveRelatorio& chave, const QString& nomePai, const QSqlRecord& linhaPai);

} // namespace zev
