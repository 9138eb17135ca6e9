#pragma once
// The plant chapter walked through its screens for the declarant's own plant, which beneficiates the ore its mine
// transfers to it: the plant, its feed and mass balance, the beneficiated movement with its projection and CFEM,
// the consumer market and the buyers, the cost, labour, environment and investments. The figures are the road's
// own, their totals computed by hand below.

#include "Lavra.h"

namespace zev::estrada {

class Usuario;

// The plant of its own owner, the declarant, with its substance, methods and capacity.
void CadastraUsina(Usuario& u, const Mineradora& m);
// The feed of the ore the mine transferred, and the mass balance of the ore treated.
void BalancoUsina(Usuario& u, const Mineradora& m);
// The beneficiated movement of January to March: sinter feed produced and sold.
void MovimentaUsina(Usuario& u, const Mineradora& m);
void ProjetaUsina(Usuario& u, const Mineradora& m);
void CfemUsina(Usuario& u, const Mineradora& m);
void MercadoUsina(Usuario& u, const Mineradora& m);
void CustoUsina(Usuario& u, const Mineradora& m);
void MaoObraUsina(Usuario& u, const Mineradora& m);
void MeioAmbienteUsina(Usuario& u, const Mineradora& m);
void InvestimentoUsina(Usuario& u, const Mineradora& m);

// The chapter's screens opened again: the totals and the choices they show.
void ConfereUsina(Usuario& u, const Mineradora& m);

// What the company's mine and plant did in the base year, from the mine's movement on, and the groupings of both
// (the energy consumed 2.500.000); the screen left.
void AnoDaMineradora(Usuario& u, const Mineradora& m, const Titulo& t);

} // namespace zev::estrada
