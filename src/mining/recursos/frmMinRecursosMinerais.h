#pragma once
// The mineral-resources screen (chapter nodes C1.2.1.3 to C1.2.1.3.3): one window with three tabs, " Minério/
// Geologia", the reserves tab and the mineral-research tab. Each tab is a data-entry page of its own, with
// its tool bar, mode and changed flag, run by a chapter-screen frame placed on the tab; the window's own tool
// bar is not shown. The window keeps the tabs and the chapter tree in step, offers the tips on activation,
// and asks once, when it is left, whether to save the tabs that hold changes.
//
// The reserves tab can be chosen only while the report holds geology rows; every display of the geology
// data says so, and reloads the reserves. Each tab's frame is made and loads when its tab first shows (or when
// code asks for it); the save question treats the reserves first, then the geology, then the research.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"

#include <functional>

namespace zev {

class AbaGeologia;
class AbaPesquisa;
class AbaReservas;
class AbasTela;

class frmMinRecursosMinerais : public TelaCapitulo {
    Q_OBJECT
public:
    enum Aba { AbaGeologiaMinerio = 0, AbaReservas = 1, AbaPesquisa = 2 };

    explicit frmMinRecursosMinerais(QWidget* parent = nullptr);

    AbasTela* SSTab1() const;
    // The tabs' frames, made now if their tab has not shown yet.
    AbaGeologia* geologia() const;
    zev::AbaReservas* reservas() const;
    zev::AbaPesquisa* pesquisa() const;

    // The reserves tab's reload after the geology changed: the stored reserves again, and no ore pending from the
    // ore dialog any more.
    void CarregandoTabDois();
    void SSTab1_Click(int abaAnterior);
    void SSTab1_TeclaDigitada(int& codigoCaractere);

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* evento) override;
    void TeclaEsc() override;

private:
    TelaCapitulo* criaAba(const QString& nome, int aba, const std::function<TelaCapitulo*(QWidget*)>& cria);
    void criaGeologia();
    void criaReservas();
    void criaPesquisa();
    void geologiaRecarregada(bool comLinhas);
    bool m_geologiaCarregada = false;

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // The tabs' frames (children of the screen), none until made.
    AbaGeologia* m_geologia = nullptr;
    zev::AbaReservas* m_reservas = nullptr;
    zev::AbaPesquisa* m_pesquisa = nullptr;
    // The ore the geology tab's ore dialog added while the reserves tab was not made yet.
    QString m_minerioPendente;
};

} // namespace zev
