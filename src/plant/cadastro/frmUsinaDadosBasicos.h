#pragma once
// The owners of the beneficiation plants that the report declares and, under each owner, its plants (chapter
// nodes C1.3.1.1, C1.3.1.1.1 and C1.3.1.1.2). Above the two tabs stand the ownership condition and the owner's id
// and name; tab 0 holds the owner's address and phones with the list of the report's owners, tab 1 the plant
// with its location, main substance, mean coordinate, feed, loss control and beneficiation methods, over the list
// of all the report's plants.
//
// The chapter-screen frame runs the one tool bar, which acts on the record of the tab shown (one mode for both
// tabs), the transaction around every write, the success messages and the save question; leaving a
// tab with changes asks that question for the tab left before the other is shown. Owners and plants are
// read and written through UsinaDadosBasicos, the save check is CriticaUsina. After every save and delete the
// main window rebuilds the chapter tree.
//
// The transfer dialogs open the same screen for a destination plant (AberturaUsinaTransferencia): it then comes
// up on a new owner, types a new plant on its plant tab (its location taken from the raw-production line being
// declared), offers only third parties' plants while the movement asks about a sale inside the mine's titles,
// takes an owner's CEP as typed, and reports the plant it stored (usinaGravada), which ends its work.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/Pessoa.h"
#include "plant/cadastro/AberturaUsinaTransferencia.h"

#include <optional>

class QCloseEvent;

namespace zev {

class AbasTela;
class GradeLista;

class frmUsinaDadosBasicos : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmUsinaDadosBasicos(QWidget* parent = nullptr);
    // The registration a transfer dialog opens.
    explicit frmUsinaDadosBasicos(const usina::AberturaUsinaTransferencia& abertura, QWidget* parent = nullptr);
    ~frmUsinaDadosBasicos() override;

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }
    template <class T> T* controle(const QString& nome) const { return m_layout.controle<T>(nome); }
    AbasTela* SSTabCadUsinas() const;
    GradeLista* DataGridUsinas() const;
    GradeLista* DataGridUsinaCompl() const;
    // The plant shown on tab 1; nothing while a new plant is typed or none is stored.
    std::optional<qint64> usinaAtual() const;

    // The owner id's leave check, as leaving the field runs it.
    void mskCNPJ_LostFocus();

Q_SIGNALS:
    // Opened from a transfer dialog: the plant just stored (or, saved with nothing changed, the plant shown).
    void usinaGravada(qint64 idUsina);

protected:
    // Showing the tab's record, or clearing it; how many records the tab's list holds.
    void MontaTela() override;
    void LimpaCampos() override;
    int QuantidadeRegistros() const override;
    // The tool bar's steps, on the record of the tab shown.
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AjustaBotoes(EstadoBarra estado) override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    void AposGravar(int modo) override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void AposExcluir() override;
    void ControleAlterado(QWidget* controle) override;
    // Opened from a transfer dialog, Esc closes the window as its close button does; here it is Undo.
    void TeclaEsc() override;
    void closeEvent(QCloseEvent* evento) override;
    bool PodePerguntarGravacao() const override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    frmUsinaDadosBasicos(std::optional<usina::AberturaUsinaTransferencia> abertura, QWidget* parent);

    void criaControles();
    void ligaEventos();
    void carregaListas();
    int aba() const;
    QString proprietario() const;
    bool ehDeclarante() const;

    // Showing the stored data: the lists read again (keeping the owner and plant shown), the owner of the owner
    // list's current row, the plant of the plant list's current row.
    void defineColunasListas();
    void recarregaListas();
    void mostraProprietario();
    void mostraUsina();
    // Shows the list's current owner or plant as stored (the step given) and browses it.
    void mostraNavegando(void (frmUsinaDadosBasicos::*mostra)());
    void posicionaProprietario(const QString& id);
    void Verifica_Minerador();
    void habilitaEndereco(bool habilita);
    void habilitaDadosTecnicos(const QString& condicao);
    // The condition chosen, by its code ("P", "T", "R", "C"; empty when none), and a condition chosen by code:
    // "Usina Própria" comes back at the head of a list that left it out, for a stored own plant.
    QString codigoCondicao() const;
    void selecionaCondicao(const QString& codigo);
    // Opened from a transfer dialog: the states offered for the plant (only those of the line's title for a plant
    // under the declarant's responsibility treating the ore at the mine), the municipalities of the state chosen,
    // and a new plant's location taken from the raw-production line.
    bool ufRestrita() const;
    void CarregaUF();
    void municipiosDaUsina();
    void CarregaDadosProducaoBrutaMP();
    void LimpaProprietario();
    void LimpaUsina();
    void limpaDadosTecnicos();

    // Field reactions.
    void SSTabCadUsinas_Click(int abaAnterior);
    // The leave question for the tab left with changes: false when the tab change goes no further.
    bool deixaAba(int abaAnterior);
    // A tab chosen by the screen itself, which asks nothing.
    void mostraAba(int indice);
    void AdodcUsinas_RegistroMovido();
    void AdodcUsinasCompl_RegistroMovido();
    void DataGridUsinas_CliqueGrade();
    void DataGridUsinaCompl_CliqueGrade();
    void cmbCondicaoPropriedade_Click();
    void escolheUsinaPropria();
    void cmbMetodosDown_Click();
    void cmbMetodosUp_Click();
    void telefoneEscolhido(const QString& tipo, int indice);
    void mskCNPJ_GotFocus();
    void restauraIdFormatado();
    // The plant's and the owner's names trimmed and in upper case, the idle level formatted, as they are left.
    void saidaDoCampo(QObject* objeto);
    void selecionaNo(const QString& chave);
    // The writes of the owner (new or changed, with the person's other records when asked) and of the plant.
    bool gravaProprietario(bool novo);
    bool gravaUsina();
    void informa(const QString& texto, int icone);
    // The 100 % limit of the idle level and the recovery: true (the message shown) when the text a key would make
    // passes it.
    bool limiteCem(const QString& texto, const QString& mensagem);
    bool recusaTransferencias(std::optional<qint64> idUsina);

    const std::optional<usina::AberturaUsinaTransferencia> m_transferencia;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // The plant's state list holds only the states of the line's title.
    bool blnUFRestrita = false;
    QString strDescUsinaCarregada;
    QString strCondicaoAnterior;
    bool blnProprietarioSemUsina = false;
    bool blnMineradorProprietario = false;
    bool blnCPFCNPJInvalido = false;
    // The owner id's check runs from the save.
    bool blnSalvandoProprietario = false;
    bool blnPessoaEncontrada = false;
    bool blnDadosPessoaAlterados = false;
    bool blnMontandoTela = false;
    bool m_verificandoId = false;
    bool m_abaPorCodigo = false;
    // The tool-bar command last begun.
    int m_comando = 0;
    // The owner id as its last check saw it (plain digits).
    QString m_idVerificado;
    // The owner id as it stood before the focus bared its digits.
    QString m_idFormatado;
    // The declarant's owner row written by "Usina Própria" during this visit: taken back when another condition
    // is chosen before any plant uses it.
    bool m_declaranteIncluido = false;
    // The person found for the owner shown, and the answer to the propagation question asked before the save.
    PessoaPesquisada m_pesquisa;
    bool m_propaga = false;
    std::optional<qint64> m_idGravada;
};

} // namespace zev
