/*
 * Turns text into bytes by looking each code point up in the code page, with "?" for those it
 * lacks.
 */
#include "platform/Windows1252.h"

#include <QList>

namespace zev::platform {

namespace {

// The characters of bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr char16_t kFaixa80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char byteDe(uint c)
{
    // Here the byte equals the code point; 0x80 to 0x9F go to the table instead.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The index gives the byte: 0x2019 sits at 18, so it becomes 0x92.
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] != 0 && kFaixa80[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QByteArray ParaWindows1252(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    // Whole code points, so a surrogate pair gives one "?", not two.
    for (const uint c : texto.toUcs4())
        bytes.append(byteDe(c));
    return bytes;
}

} // namespace zev::platform
