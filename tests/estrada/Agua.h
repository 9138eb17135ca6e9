#pragma once
// The mineral-water chapter walked through its screens for one bottling complex with one well: the complex, its
// title grouped into it, the well and its classification, the technician, the monthly movement with its
// projection and CFEM, the consumer market and the buyers, the cost, labour, investments, machines and inputs; and
// the energy matrix of the complex. The figures are the road's own, their totals computed by hand below.

#include <QString>

namespace zev::estrada {

class Usuario;
struct Titulo;

// What the road puts in, and the totals it expects the screens and the summary to show.
struct Envasadora {
    QString complexo;  // as stored (typed in small letters)
    QString municipio; // the list's entry ("MG - Caxambu")
    QString fonte;
    QString tecnico; // the technician's CPF as typed
    QString nomeTecnico;
};

void CadastraComplexo(Usuario& u, const Envasadora& e, const Titulo& t);
void CadastraFonte(Usuario& u, const Envasadora& e, const Titulo& t);
void ClassificaFonte(Usuario& u, const Envasadora& e);
void CadastraTecnicoAgua(Usuario& u, const Envasadora& e);
void MovimentaAgua(Usuario& u, const Envasadora& e);
void ProjetaAgua(Usuario& u, const Envasadora& e);
void CfemAgua(Usuario& u, const Envasadora& e);
void MercadoAgua(Usuario& u, const Envasadora& e);
void CustoAgua(Usuario& u, const Envasadora& e);
void MaoObraAgua(Usuario& u, const Envasadora& e);
void InvestimentoAgua(Usuario& u, const Envasadora& e);
void ItensAgua(Usuario& u, const Envasadora& e);
void MatrizEnergeticaAgua(Usuario& u, const Envasadora& e);

// The chapter's screens opened again: the totals and the choices they show.
void ConfereAgua(Usuario& u, const Envasadora& e, const Titulo& t);

} // namespace zev::estrada
