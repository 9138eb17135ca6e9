#pragma once
// The version tag of a delivery file. The tag travels in the cabinet's header reserve: a cabinet
// whose header flags say that a reserve is present keeps, at byte 36, the reserve's size (16 bits,
// little-endian) and two one-byte sizes of the folder and data reserves, and from byte 40 the reserve
// itself; the tag's bytes open that reserve and the rest of it stays as it was (zeros), so the tagged
// file is still a cabinet that any reader opens.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zev::platform {

// Copies the cabinet at origem to destino with the tag written into its header reserve (the three
// texts as 8-bit strings, paths in the system's file-name encoding). Non-zero on success; 0 when the
// source is no cabinet with a reserve large enough for the tag or a file cannot be read or written
// (then destino is as it was, and *erro, when given, tells why a file could not be read or written).
std::int16_t add_version(const QByteArray& tag, const QByteArray& origem, const QByteArray& destino,
                         QString* erro = nullptr);

// The tag of a tagged cabinet's reserve: its bytes up to the first zero byte.
QByteArray LeVersao(const QByteArray& reserva);

} // namespace zev::platform
