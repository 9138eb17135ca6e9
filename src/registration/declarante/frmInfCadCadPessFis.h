#pragma once
// The registration screen of a declarant that is a natural person (a report id of 14 characters, a CPF).

#include "registration/declarante/TelaDeclarante.h"

namespace zev {

const PerfilDeclarante& PerfilPessoaFisica();

class frmInfCadCadPessFis : public TelaDeclarante {
    Q_OBJECT
public:
    explicit frmInfCadCadPessFis(QWidget* parent = nullptr);
};

} // namespace zev
