#pragma once
// What the header of a database file of the engine (its first 100 bytes) tells of the file: how long it is. A backup
// copy or a delivery file holds one such file, which is refused from its header before it is unpacked past it.

#include "core/BancoDados.h"
#include "platform/Gabinete.h"

#include <QByteArray>

namespace zev {

inline constexpr qsizetype kCabecalhoBancoSqlite = 100;

// The size of the file the header begins: its page size times its page count. 0 when the header's page count is not
// to be trusted (none, or written by an engine that did not keep it: its "valid for" number differs from the file's
// change counter, and the engine then takes the file's own size); -1 when the header is cut short or its page size is
// none the engine takes (a power of two from 512 to 65536).
qint64 TamanhoBancoSqlite(const QByteArray& cabecalho);

// The one member of a backup copy or a delivery file: a database file of the engine, no longer than its header says.
inline const platform::MembroEsperado kMembroBancoSqlite{kInicioBancoSqlite, kCabecalhoBancoSqlite, TamanhoBancoSqlite};

} // namespace zev
