#pragma once
// The mining chapter walked through its screens for one open-pit iron mine: the mine, its title grouped into it, the
// ore's geology, reserve and research, the technician, the raw movement (production, sale and the transfer to the
// declarant's own plant), its projection and CFEM, the consumer market and the buyers, the cost, labour, environment
// and investments. The figures are the road's own, their totals computed by hand below.

#include "Cadastro.h"

#include <QString>

namespace zev::estrada {

class Usuario;

struct Mineradora {
    QString mina;      // as stored (typed in small letters)
    QString municipio; // the list's entry ("MG - Itabira")
    QString minerio;   // the beginning of the ore's entry
    QString usina;     // the declarant's own plant, which takes part of the ore
    Pessoa tecnico;
    // An ore the catalogue lacks, which the user adds to it in this unit (its name, as typed, is `minerio`); empty
    // for an ore of the catalogue.
    QString unidadeMinerio;
};

void CadastraMina(Usuario& u, const Mineradora& m, const Titulo& t);
// The polygon and central point of the mine the screen shows, which last year's report does not bring.
void LocalizaMina(Usuario& u, const Mineradora& m);
void RecursosMina(Usuario& u, const Mineradora& m, const Titulo& t);
// The reserve of a mine whose ore and geology are there already (as last year's report brings them), and its
// research.
void ReservaMina(Usuario& u, const Mineradora& m, const Titulo& t);
// The technician's data the program offers are taken when he is stored already.
void CadastraTecnicoMina(Usuario& u, const Mineradora& m, bool guardado = false);
// The raw movement of January to March: produced, sold and transferred to the plant for beneficiation.
void MovimentaMina(Usuario& u, const Mineradora& m, const Titulo& t);
void ProjetaMina(Usuario& u, const Mineradora& m);
void CfemMina(Usuario& u, const Mineradora& m);
void MercadoMina(Usuario& u, const Mineradora& m);
void CustoMina(Usuario& u, const Mineradora& m);
void MaoObraMina(Usuario& u, const Mineradora& m);
void MeioAmbienteMina(Usuario& u, const Mineradora& m);
void InvestimentoMina(Usuario& u, const Mineradora& m);

// The chapter's screens opened again: the totals and the choices they show.
void ConfereMina(Usuario& u, const Mineradora& m);

} // namespace zev::estrada
