#pragma once
// The water sources (captations) of the report's mineral-water complexes (chapter node C1.4.1.3). A source belongs
// to a complex, a mineral-water title grouped into it and a municipality of that title, chosen through a chain of
// three lists while a new source is typed and locked once it is stored. The grid at the foot lists every source of
// the report; a row picked there is shown above.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the save
// question; the source and its lists are read and written through FonteCaptacao, the save check is CriticaFonte's
// with the coordinates control's own checks around it. Unticking a use of a stored source whose movement has a
// yearly total asks through the deletion dialog and, confirmed, deletes that movement at once.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "water/fonte/FonteCaptacao.h"

#include <optional>

class QListWidgetItem;

namespace zev {

class GradeLista;

class frmAguaMineralFonte : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmAguaMineralFonte(QWidget* parent = nullptr);

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }
    template <class T> T* controle(const QString& nome) const { return m_layout.controle<T>(nome); }
    GradeLista* Reservagrid() const;
    // The source shown; nothing while a new one is typed.
    std::optional<qint64> fonteAtual() const { return m_idFonte; }

protected:
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void LimpaCampos() override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void TeclaEsc() override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    void AposGravar(int modo) override;
    bool PodePerguntarGravacao() const override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void RecarregaAposExcluir() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void ligaEventos();
    void carregaListas();
    // Shows the source of the grid's current row.
    void mostraAtual();
    void mostraFonte(const agua::RegistroFonte& f, const agua::LugarFonte& lugar, const agua::ListasFonte& listas);
    void linhaEscolhida(int motivo);
    // The selection chain: a complex fills its titles, a title its municipalities.
    void UCcmbMina_Click();
    void UCcmbVELM_Click();
    // The depth and level fields are shown for a tube well only.
    void UcmbTipoCaptacao_Click();
    void mostraPoco(bool poco);
    void lstUso_ItemCheck(QListWidgetItem* item);
    bool saidaNumero(const QString& nome);
    void normalizaNome();
    agua::LugarFonte lugarEscolhido() const;
    agua::RegistroFonte leFonte() const;
    agua::ListasFonte leListas() const;
    void preencheCombo(const QString& nome, const ConsultaLista& consulta, const QString& item, const QString& texto);
    void habilitaSelecao(bool habilitar);

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    std::optional<qint64> m_idFonte;
    std::optional<qint64> m_idGravado;
    // Where the shown source lies, as stored.
    agua::LugarFonte m_lugar;
    // While code fills the lists or moves the grid, their handlers keep still.
    bool blnCarregandoTela = false;
    // The delete takes the source's dependants along (the deletion dialog was confirmed).
    bool m_cascata = false;
};

} // namespace zev
