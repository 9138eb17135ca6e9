#pragma once
// The check of the research tab before a mine's research is stored, over what the tab's controls hold: which
// are filled (a numeric field holding "0" is filled) and the drilling grid's cells as texts. The mine and the
// research-data checks let later checks run; every other failure ends the check. The screen shows each
// finding's message under its title, paints what it names and moves the focus through the names it gives.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace zev::mineracao {

struct EntradaCriticaPesquisa {
    bool mina = false;
    bool sim = false;
    bool nao = false;
    bool areaGeologica = false;
    bool planimetrica = false;
    bool planialtimetrica = false;
    bool escala = false;
    bool areaGeofisica = false;
    bool metodo = false;
    bool amostragem = false;
    bool pocoQtd = false;
    bool pocoMetragem = false;
    bool tunelQtd = false;
    bool tunelMetragem = false;
    bool trincheiraQtd = false;
    bool trincheiraMetragem = false;
    // Quantity and total metres of each drilling row, as the cells hold them.
    QList<QPair<QString, QString>> sondagens;
};

struct FalhaPesquisa {
    QString mensagem;
    // Titled "Pesquisa Mineral (no Ano-Base)" rather than with the screen's caption.
    bool tituloPesquisa = false;
    // Controls painted with the error colour, and those given the focus in turn (it ends on the last).
    QStringList pintados;
    QStringList foco;
    // A drilling cell to mark (row from 0, grid column 2 or 3); -1 when none.
    int linhaSondagem = -1;
    int colunaSondagem = -1;
};

struct ResultadoCriticaPesquisa {
    bool aceita = true;
    QList<FalhaPesquisa> falhas; // in the order they are shown
};

ResultadoCriticaPesquisa CriticaCamposPesq(const EntradaCriticaPesquisa& entrada);

} // namespace zev::mineracao
