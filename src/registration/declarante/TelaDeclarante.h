#pragma once
// The declarant registration screen: the report's declarant (a natural person or a company, told
// apart by a PerfilDeclarante) with the grid of its addresses, one row per address. The screen shows
// the grid's current address in its fields; Save stores the declarant and the shown address (the first
// save of a report creates the declarant and grows the chapter tree), New starts a further address,
// Delete removes the shown one, Undo and Esc show the stored values again.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages
// and the save question on leaving; this class supplies the frame's hooks, the field behaviour and the
// writes, which go through CadastroDeclarante. Its sources: TelaDeclarante.cpp (load, display, grid,
// record operations) and TelaDeclaranteEntrada.cpp (typing, edit state, save check).

#include "controls/TelaCapitulo.h"
#include "core/Pessoa.h"
#include "registration/declarante/ArvoreCadastro.h"
#include "registration/declarante/CadastroDeclarante.h"
#include "registration/declarante/PerfilDeclarante.h"

class QLineEdit;

namespace zev {

class CampoMascara;
class GradeLista;
class UCComboBox;

// The report id of the placeholder row that the report lists leave out.
inline const QString kIdProvisorio = QStringLiteral("xx.xxx.xxx/xxxx-xx");

class TelaDeclarante : public TelaCapitulo {
    Q_OBJECT
public:
    explicit TelaDeclarante(const PerfilDeclarante& perfil, QWidget* parent = nullptr);

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }

    // Shows the grid's current address with its declarant, or puts the screen into the new-declarant
    // state when the grid has no row.
    void MontaTelaMinerador();
    // Empties the address part (address, contacts, phones); the identification stays.
    void LimpaCampos() override;

    // The record operations of Save and Delete, run inside the frame's transaction for the report whose
    // key the screen read when the command began. NovoRegistro stores the shown fields as a further address
    // (and the declarant on a report's first save), SalvarRegistro rewrites the declarant (its id
    // included) and the shown address, ExcluirRegistro deletes the shown address. False when nothing was
    // stored.
    bool NovoRegistro(const ChaveRelatorio& chave);
    bool SalvarRegistro(const ChaveRelatorio& anterior);
    bool ExcluirRegistro() override;

    // The address grid's events.
    void CliqueGrade();
    void MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);

protected:
    bool RegraEspecialFalha(const RegraCritica& regra) const override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    // Every tool-bar command first normalises the name, whatever the button.
    void InicioComando(int indice) override;
    // New: the first phone slots and the focus in the address.
    void AposNovo() override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    // The fields follow the grid, which the delete left on its first row.
    void RecarregaAposExcluir() override;
    QString PerguntaExclusao() const override;
    void Form_Activate() override;
    // Esc shows the stored values again but, unlike Undo, leaves the edit state as it is.
    void TeclaEsc() override;
    // An edit outside the identification is an address edit.
    void ControleAlterado(QWidget* controle) override;

    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // TelaDeclarante.cpp
    void Form_Load();
    void criaControles();
    void abreGrade();
    void mostraRegistroAtual();
    void ajustaExcluir();
    ResultadoExclusaoEndereco excluiEndereco(QSqlError& erro);
    void posicionaBarra();
    DadosDeclarante dadosDeclarante() const;
    DadosEndereco dadosEndereco() const;
    // The person lookup and propagation of a save; a failure is left for the frame to show.
    std::optional<PessoaPesquisada> pesquisaPessoa(const ChaveRelatorio& chave);
    bool propagaPessoa(const ChaveRelatorio& chave, int numeroEndereco);
    bool atualizaNome(const QString& id);

    // TelaDeclaranteEntrada.cpp
    void ligaCampos();
    void idLostFocus();
    void nomeLostFocus();
    void ufClick();
    void trocaTelefone(const TelefonesDeclarante& telefones);
    void telefonesNoPrimeiro();

    QLineEdit* texto(const QString& nome) const;
    CampoMascara* mascara(const QString& nome) const;
    UCComboBox* combo(const QString& nome) const;
    QLineEdit* caixaTelefone(const TelefonesDeclarante& telefones, int indice) const;

    const PerfilDeclarante& m_perfil;
    LayoutTela m_layout;
    GradeLista* m_grade = nullptr;

    // The declarant's id was found in another person table (the save then offers to carry the data on).
    bool blnPessoaCadastrada = false;
    // A field outside the identification was edited.
    bool blnAlteraEndereco = false;
    // The last inclusion stored the report's declarant for the first time.
    bool blnPrimeiroCadastro = false;
    // Number of the address shown.
    int intIdEndereco = 0;
    // The activation checks the id itself, then moves the focus on by code: that move is no leaving of the id.
    bool m_ativando = false;

    // Address number and declarant id written by the last save, applied once it is committed.
    int m_enderecoGravado = 0;
    QString m_idGravado;
};

} // namespace zev
