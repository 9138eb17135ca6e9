#pragma once
// The key of a report: the declarant id as the screens show it (a CPF of 14 characters or a CNPJ of 18)
// and the base year. Screens read it once from the program-wide state and pass it down; nothing below
// the screens reads that state for it.

#include <QString>

namespace zev {

struct ChaveRelatorio {
    QString declarante;
    QString anoBase;

    bool vazia() const { return declarante.isEmpty() || anoBase.isEmpty(); }
    bool pessoaFisica() const { return declarante.size() == 14; }
    friend bool operator==(const ChaveRelatorio&, const ChaveRelatorio&) = default;
};

} // namespace zev
