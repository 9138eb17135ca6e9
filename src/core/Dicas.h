#pragma once
// The tips offered at start-up and by the reserves screen. A tip is offered while the user has not
// switched it off: tb_tela_dicas holds a row with the tip's column True for every "do not show again".

#include <QDialog>
#include <QString>

class QCheckBox;
class QSqlError;

namespace zev {

enum class Dica { Geral, AgrupamentoLavra, AgrupamentoAgua, Reserva, Retificacao, Geologia, Substancia };

// The tb_tela_dicas column of a tip.
QString ColunaDica(Dica dica);

// True while the tip is switched on (no row has its column True).
bool DicaAtiva(Dica dica);

// Records the user's choice: switched off inserts a row naming the tip's column, switched on deletes them.
// False, with the error, when the choice could not be stored.
bool GravaEscolhaDica(Dica dica, bool naoMostrarMais, QSqlError* erro = nullptr);

// A tip dialog: title, texts and the check box "Não mostrar mais este quadro", ticked when the tip is
// off. "OK" records the box as the tip's switch (a failure is reported to the user) and closes; the close
// box records nothing.
class DialogoDica : public QDialog {
    Q_OBJECT
public:
    DialogoDica(Dica dica, QWidget* parent = nullptr);
    QCheckBox* chkNaoMostrar() const { return m_check; }

    // "OK": records the switch and closes; the general tip then opens the help file.
    void Command1_Click();

private:
    Dica m_dica;
    QCheckBox* m_check = nullptr;
};

// Offer the tip modally when it is switched on; they wait until the dialog closes.
void CarregaDicas(QWidget* parent = nullptr);
void ExibeDicaReserva(QWidget* parent = nullptr);
void ExibeDicaGeologia(QWidget* parent = nullptr);

} // namespace zev
