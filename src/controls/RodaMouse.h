#pragma once
// The mouse wheel over the controls that hold a value of the record: the lists (QComboBox and what derives from it, a
// data-bound list's inner list, a grid cell's value list) and the spin boxes (QAbstractSpinBox, date and time fields
// among them). A notch over such a control without the focus is no step of its value: it goes on to what holds the
// control (the work area scrolls, or nothing happens), and the wheel gives the control no focus. With the focus in the
// control, each notch is the arrow key of its direction (up, Up; down, Down), pressed and released where the keyboard's
// focus is, so the step raises what that key raises (the key events, the user's pick, the changed mark), until the
// focus leaves the control; a sideways turn is no step and goes on to what holds the control. A step that asks or
// tells the user something (a pick of another record with changes typed asks whether to save them) ends the turn:
// the notches after it, in the same event or close behind it, step nothing, so one turn asks once. Scroll bars,
// grids, list boxes and tabs keep the wheel as Qt gives it: it moves what they show, no value.
//
// The rule is one filter of the application, for every such control whoever made it, installed with the program's
// other rules as the application is built (RegrasPrograma.cpp).

class QObject;

namespace zev {

// The rule, owned by the application it is made for.
QObject* NovaRegraRoda(QObject* aplicacao);

} // namespace zev
