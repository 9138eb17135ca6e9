#pragma once
// The reserves tab of the mineral-resources screen: for a mine, one of its processes and one of its ores, the
// ore's measured, indicated, inferred and mineable mass or volume and, for each useful substance of the ore, its
// grade and contained quantity per category, with the two yes/no answers of the year. The tab is a data-entry page
// of its own inside the screen (tool bar TlbReservaMineral, mode, changed flag and save check), run by a
// chapter-screen frame placed on the tab; its tool bar's messages carry "Reservas Minerais (Final Ano-Base)".
//
// The grid lists the stored reserves, one row per substance; a row shows its reserve with all its substances and
// selects the row's one. Each listed substance keeps its own figures while the reserve is typed; the grade follows
// from the contained quantity and the mass or volume in the substance's units. Saving writes the reserve with its
// substances and keeps their KVT correlation; the correlation dialog opens after the first save of a reserve whose
// substances must be correlated by the user.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "mining/recursos/CriticaReserva.h"
#include "mining/recursos/FigurasReserva.h"

#include <QHash>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zev {

class GradeLista;
class UCComboBox;
class ValorMonetario;

class AbaReservas : public TelaCapitulo {
    Q_OBJECT
public:
    AbaReservas(const ChaveRelatorio& chave, QWidget* parent = nullptr);

    GradeLista* Reservagrid() const;
    UCComboBox* cmbMina() const;
    UCComboBox* cmbVELM() const;
    UCComboBox* cmbMinerio() const;
    UCComboBox* cmbSubstancia() const;
    QListWidget* lstSubstancia() const;
    QPushButton* cmdIncluirSubstancia() const;
    QPushButton* cmdExcluirSubstancia() const;
    QPushButton* cmdSubstanciaKVT() const;
    QGroupBox* fraReavaliacaoReserva() const;
    QGroupBox* fraAlteracaoPAE() const;
    QGroupBox* fraReserva() const;
    QRadioButton* opcao(const char* nome) const;
    // A figure field of a category (0 Medida … 3 Lavrável): "MassaVolume", "Unid", "Cont", "ContUnid", "Teor",
    // "TeorUnid".
    QWidget* campo(int categoria, const char* parte) const;
    ValorMonetario* massaVolume(int categoria) const;
    ValorMonetario* contido(int categoria) const;
    QLineEdit* teor(int categoria) const;

    // The reserves of the report again (the geology changed): the grid and the reserve at its first row.
    void Recarrega();
    // An ore the catalogue dialog just added, as the ore list shows it, until the tab next reloads or another ore
    // is chosen.
    void MinerioCadastrado(const QString& minerio) { m_minerioCadastrado = minerio; }
    const QString& minerioCadastrado() const { return m_minerioCadastrado; }

    void cmbMina_Click();
    void cmbVELM_Click();
    void cmbMinerio_Click();
    void cmbSubstancia_Click();
    void cmdIncluirSubstancia_Click();
    void cmdExcluirSubstancia_Click();
    void lstSubstancia_Click();
    void lstSubstancia_LostFocus();
    void cmdSubstanciaKVT_Click();
    void Reservagrid_RegistroMovido(int motivo);

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    // Stores the reserve (new or changed) and the correlation of its substances, and keeps it as the current one.
    bool gravaReserva(const mineracao::ReservaMineral& reserva,
                      bool (*grava)(const ChaveRelatorio&, const mineracao::ReservaMineral&, QSqlError*));
    bool ConfirmaExclusao() override;
    QString TituloAvisoExclusao() const override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The substance list's height with and without the figures frame (twips).
    static constexpr int kAlturaLista = 450;
    static constexpr int kAlturaListaSemFiguras = 850;

    // The caption of the tab's messages.
    static QString legenda();
    void criaControles();
    // The delete's own confirmation: the raw-production KVT notice (unless already shown) and the shared dialog.
    bool confirmaExclusao(bool avisaKVT);
    void preenche(UCComboBox* combo, const ConsultaLista& consulta);
    // The grid on the stored reserves again, on the row of the reserve given when it is there.
    void releGrade(const std::optional<mineracao::ChaveKVT>& reserva);
    void montaLinha();
    void limpaSubstancias();
    void ajustaPerguntas();
    std::optional<mineracao::ChaveKVT> chaveDaTela() const;
    qint64 substanciaSelecionada() const;
    mineracao::CamposCategoria campos(int categoria) const;
    void aplica(int categoria, const mineracao::CamposCategoria& campos);
    void RetirarFocoMassaVolume();
    void saiMassaVolume(int categoria);
    void saiContido(int categoria);
    void mudouMassaVolume(int categoria);
    void guardaFigura(int categoria, bool doContido);
    void mostraSubstancia(const mineracao::SubstanciaLida& substancia);
    void marcaFalha(const mineracao::FalhaReserva& falha);
    void restauraPergunta(QGroupBox* moldura, QWidget* opcaoEscolhida);
    mineracao::EntradaCriticaReserva entradaCritica();
    mineracao::ReservaMineral reservaDaTela() const;
    void habilitaBotaoKVT();
    QList<qint64> substanciasListadas() const;

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // The figures of every listed substance, by category, as the fields show them.
    std::array<QHash<qint64, QString>, mineracao::kCategoriasReserva> m_teores;
    std::array<QHash<qint64, QString>, mineracao::kCategoriasReserva> m_contidos;
    // The units of the substance on display.
    mineracao::SubstanciaLida m_unidades;
    // The reserve shown; after a save, the saved one.
    std::optional<mineracao::ChaveKVT> m_reservaAtual;
    // Code fills the tab or moves the grid: nothing of it is the user's.
    bool m_carregando = false;
    // A stored reserve is being shown: the mine and process choices do not refill their dependants.
    bool m_montando = false;
    bool m_cascataExclusao = false;
    // The stored reserves were read once (the frame's first load); reloads before it have nothing to refresh.
    bool m_montada = false;
    // The substances the user must correlate to the KVT classification (the button and the dialog).
    QString m_idsSubstancia;
    // The ore chosen whose entry has no unit ("(-)"), or the one the catalogue dialog just added: a new reserve of
    // it takes the unit typed on the tab. Empty when there is neither.
    QString m_minerioCadastrado;
};

} // namespace zev
