#pragma once
// The log that the recorder preloaded into a process (RegistroGravacoes.cpp) writes of what the process does to the
// files of one folder, and that the power-cut test reads back: written and read through this header only, so that
// the two sides cannot come to disagree on a byte of it. Plain C++: the recorder links nothing but the C library.
//
// A record is a head of fixed size followed by the bytes of two paths and of the data, in that order, the head giving
// their lengths. Numbers are in the machine's own order (the log is read back on the machine that wrote it).

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zev::teste::registro {

// The folder whose files are recorded (with the folders below it), and the log's file.
inline constexpr char kVariavelRaiz[] = "ZEV_REGISTRO_RAIZ";
inline constexpr char kVariavelArquivo[] = "ZEV_REGISTRO_ARQUIVO";
// A path onto which the first change of name fails, as on a medium that fails (EIO): a test's write error.
inline constexpr char kVariavelRecusa[] = "ZEV_REGISTRO_RECUSA";
// The function through which the process marks points of its own in the log, found by this name (dlsym).
inline constexpr char kFuncaoMarca[] = "zev_registro_marca";
using FuncaoMarca = void (*)(const char* texto);

enum Tipo : std::uint8_t {
    kAbre = 1,        // caminho opened as fd, a its flags, b the number of its file (st_ino)
    kGrava = 2,       // dados written through fd at offset a
    kTrunca = 3,      // the file of fd cut to a bytes
    kSincroniza = 4,  // the file (or the folder) of fd synced
    kRenomeia = 5,    // caminho renamed outro
    kRemove = 6,      // the file caminho removed
    kFecha = 7,       // fd closed
    kCriaPasta = 8,   // the folder caminho made
    kRemovePasta = 9, // the folder caminho removed
    kMarca = 10,      // a point the process marked, caminho its text
    kNaoSeguido = 11, // a call the log cannot follow, caminho its name: the log is incomplete
};

struct Cabeca {
    std::uint8_t tipo = 0;
    std::int32_t fd = -1;
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::uint32_t tamanhoCaminho = 0;
    std::uint32_t tamanhoOutro = 0;
    std::uint32_t tamanhoDados = 0;
};

inline constexpr std::size_t kTamanhoCabeca = 1 + 4 + 8 + 8 + 4 + 4 + 4;

inline void EscreveCabeca(const Cabeca& cabeca, unsigned char (&bytes)[kTamanhoCabeca])
{
    unsigned char* p = bytes;
    const auto poe = [&p](const void* valor, std::size_t tamanho) {
        std::memcpy(p, valor, tamanho);
        p += tamanho;
    };
    poe(&cabeca.tipo, 1);
    poe(&cabeca.fd, 4);
    poe(&cabeca.a, 8);
    poe(&cabeca.b, 8);
    poe(&cabeca.tamanhoCaminho, 4);
    poe(&cabeca.tamanhoOutro, 4);
    poe(&cabeca.tamanhoDados, 4);
}

// The head at bytes, of which at least kTamanhoCabeca are there.
inline Cabeca LeCabeca(const unsigned char* bytes)
{
    Cabeca cabeca;
    const auto tira = [&bytes](void* valor, std::size_t tamanho) {
        std::memcpy(valor, bytes, tamanho);
        bytes += tamanho;
    };
    tira(&cabeca.tipo, 1);
    tira(&cabeca.fd, 4);
    tira(&cabeca.a, 8);
    tira(&cabeca.b, 8);
    tira(&cabeca.tamanhoCaminho, 4);
    tira(&cabeca.tamanhoOutro, 4);
    tira(&cabeca.tamanhoDados, 4);
    return cabeca;
}

} // namespace zev::teste::registro
