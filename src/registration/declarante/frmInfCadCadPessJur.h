#pragma once
// The registration screen of a declarant that is a company (a report id of 18 characters, a CNPJ).

#include "registration/declarante/TelaDeclarante.h"

namespace zev {

const PerfilDeclarante& PerfilPessoaJuridica();

class frmInfCadCadPessJur : public TelaDeclarante {
    Q_OBJECT
public:
    explicit frmInfCadCadPessJur(QWidget* parent = nullptr);
};

} // namespace zev
