#pragma once
// The environment chapter screen of a unit kind (mines, plants): for each unit of the report, the answers of the
// chapter and its lists of impacts, control and monitoring measures and accident kinds. The list at the bottom holds
// the units with environment data; picking one shows it. New offers the units still to be registered; choosing one
// without data is a change to save, told as an inclusion.
//
// The frame runs the tool bar, the transaction around every write, the delete notice and the save question; this
// class runs the unit's choice, the list, the accident buttons and what follows a save or a delete. A unit kind's
// screen derives from it: it lays its controls out (with the names used here), gives its profile and reads, shows,
// writes and deletes its unit's answers.

#include "controls/GradeLista.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/meioambiente/MeioAmbienteUnidade.h"

#include <functional>
#include <optional>

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace zev {

class UCComboBox;
class ValorMonetario;

struct PerfilTelaMeioAmbiente {
    QString nome;
    QString legenda;
    QString dicaNovo; // the New button's tip
    unidades::PerfilMeioAmbiente listas;
    // The unit's combo, its code and text columns (also the list's columns).
    QString comboUnidade;
    QString colunaUnidade;
    QString textoUnidade;
    // Every unit of the report, and the units still to be registered.
    std::function<ConsultaLista(const ChaveRelatorio&)> unidades;
    std::function<ConsultaLista(const ChaveRelatorio&)> aRegistrar;
    // Empties a unit's answers and deletes its lists (refused when the report has no such unit).
    std::function<bool(const ChaveRelatorio&, qint64, QSqlError*)> exclui;
    // Opens the list of the units with data on the report's rows.
    std::function<bool(GradeLista*, const ChaveRelatorio&)> abreLista;
    QVector<ColunaLista> colunas;
    // The accident buttons' tips.
    QString dicaIncluirAcidente;
    QString dicaExcluirAcidente;
    // The tool bar's left and top, in twips.
    int barraLeft = 0;
    int barraTop = 0;
    // The mode a unit without data is taken in when chosen; whether, in a new entry, a click marks the change.
    int modoUnidadeVazia = 1;
    bool cliqueMarcaInclusao = true;
};

class TelaMeioAmbiente : public TelaCapitulo {
    Q_OBJECT
public:
    ~TelaMeioAmbiente() override;

    UCComboBox* cmbUnidade() const;
    UCComboBox* cmbAcidente() const;
    ValorMonetario* numero(const QString& nome) const;
    QListWidget* lista(const QString& nome) const; // lstImpacto, lstMedidas, lstAcidente
    QCheckBox* marcacao(const QString& nome) const;
    QRadioButton* opcao(const QString& nome) const;
    GradeLista* grdMeioAmbiente() const;
    const QString& strOperacao() const { return m_strOperacao; }

    // True when nothing of a unit's environment data is on the screen.
    virtual bool TodosCamposVazios() const = 0;
    void cmdIncluirAcidenteAmb_Click();
    void cmdExcluirAcidenteAmb_Click();

    // The four structure boxes.
    static const QStringList kCaixas;

protected:
    TelaMeioAmbiente(const PerfilTelaMeioAmbiente& perfil, QWidget* parent);

    // Once the unit kind's screen has laid its controls out: wires the unit's combo, the lists, the accident
    // buttons and the list at the bottom, and fills them; then Inicia shows the first unit.
    void ligaControles();
    void Inicia();

    // The unit's answers: read and shown (nothing shown when the read fails), shown empty, written from the
    // screen.
    virtual bool MostraUnidade(qint64 id, QSqlError* erro) = 0;
    virtual void MostraVazia() = 0;
    virtual bool GravaUnidade(qint64 id, QSqlError* erro) = 0;

    // The lists' common part of a unit's answers on the screen; whether a measure is ticked; whether no structure
    // box is ticked and the three lists hold nothing.
    unidades::ListasAmbientais leListas() const;
    bool medidaMarcada() const;
    bool listasECaixasVazias() const;
    void mostraListas(const unidades::ListasAmbientais& listas);
    // A click's change: in a new entry only marked (or not at all, as the profile says).
    void alterado();
    std::optional<qint64> unidadeEscolhida() const;

    LayoutTela& layout() { return m_layout; }
    const LayoutTela& layout() const { return m_layout; }
    const ChaveRelatorio& chave() const { return m_chave; }

    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    bool AvisaGravacao(int modo) const override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void EntraEstadoVazio() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void carregaUnidades(const ConsultaLista& consulta);
    void cmbUnidade_Click();
    bool grava();

    PerfilTelaMeioAmbiente m_perfil;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    QString m_strOperacao;
    // The unit the last save stored, on which the list is placed after it.
    std::optional<qint64> m_unidadeGravada;
    bool m_carregando = true;
    // The list is read again or moved by code: its move shows nothing.
    bool m_atualizandoGrade = false;
};

} // namespace zev
