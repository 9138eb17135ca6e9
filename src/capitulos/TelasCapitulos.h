#pragma once
// The chapter screens the program supplies, one row each: the form name the chapter dispatcher looks for
// and the factory of a new instance. The main window registers them all; a form name not listed here opens
// as the placeholder screen.

#include "controls/TelaCapitulo.h"

#include <QList>

namespace zev {

class RegistroTelas;

struct TelaDoCapitulo {
    const char* nome;
    TelaCapitulo* (*cria)();
};

// Every chapter screen, in the order of the chapter tree.
const QList<TelaDoCapitulo>& TelasCapitulos();

// Registers every chapter screen of the list, and the registrations the chapters' dialogs open (LigaDialogos).
void RegistraTelasCapitulos(RegistroTelas& registro);

// Gives the chapters' dialogs the screens of other chapters they open: the raw-production transfer dialog's
// "Cadastrar Usina" opens the plant registration with the line being declared.
void LigaDialogos();

} // namespace zev
