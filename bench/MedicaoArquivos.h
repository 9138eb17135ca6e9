#pragma once
// The report files of the large report, each against a floor that does the same work by plain means: a backup copy
// (template copy, report copy, cabinet, read-back) against the template copied, the report copy's statements in the
// sqlite3 shell, a zlib deflate of the database written in place and read back; its restore over the report
// (unpacking, the working database kept, staging, the report deleted and its rows copied back with their relations
// checked) against a zlib inflate written in place, the database copied and the restore's own statements run by the
// shell; and the import of the report, alone in last year's file, into an empty working database of the next base
// year, against its own statements run by the shell, and against a plain copy of the same rows.

#include "Bancada.h"

#include "core/ChaveRelatorio.h"

#include <QDir>

#include <functional>

namespace zev::bench {

// pisoCopia: the floor of the report copy into the template copy at the given path, in ms.
QList<Linha> MedeCopiaRecuperacao(const QString& base, const QString& modelo, const ChaveRelatorio& chave,
                                  const QDir& pasta, const Shell& shell, int runs,
                                  const std::function<double(const QString& destino)>& pisoCopia);

// vazio: the installation's empty working database; copiaSimples: the same tables' rows copied by set SQL, run on
// a copy of it where @origem names last year's file.
QList<Linha> MedeImportacao(const QString& base, const QString& modelo, const QString& vazio,
                            const ChaveRelatorio& chave, const QDir& pasta, const Shell& shell, int runs,
                            const std::function<Roteiro(const QString& origem)>& copiaSimples);

} // namespace zev::bench
