#pragma once
// What the header of a database file of the engine (its first 100 bytes) tells of the file: how long it is. A backup
// copy or a delivery file holds one such file, which is refused from its header before it is unpacked past it.

#include "core/BancoDados.h"
#include "platform/Gabinete.h"

#include <QByteArray>

namespace zev {

inline constexpr qsizetype kCabecalhoBancoSqlite = 100;

// The size of the file the header begins: its page size times its page count. -1 when the header is cut short, its
// page size is none the engine takes (a power of two from 512 to 65536), or its page count is none to trust (none, or
// one whose "valid for" number differs from the file's change counter): the engine this program writes its databases
// with keeps the count at every change, so that a file without it was written by no version of the program, and
// bounded by nothing it says.
qint64 TamanhoBancoSqlite(const QByteArray& cabecalho);

// The one member of a backup copy or a delivery file: a database file of the engine, no longer than its header says.
inline const platform::MembroEsperado kMembroBancoSqlite{kInicioBancoSqlite, kCabecalhoBancoSqlite, TamanhoBancoSqlite};

} // namespace zev
