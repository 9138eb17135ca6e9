#pragma once
// The blinking notice moved to the controls, which the labour screens' consolidated workforce shares.
#include "controls/AvisoPiscante.h"
