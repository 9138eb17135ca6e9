#pragma once
// The report technician screen: the person responsible for preparing the open report (a natural person
// identified by a CPF, with profession, CREA registration, correspondence address, phones and the consent
// to the publication of these data) and the ART of the report's preparation. The person is shared by every
// report that names it (CadastroResponsavelZEV); the ART belongs to the report.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages
// and the save question on leaving; this class supplies the frame's hooks, the field behaviour and the
// writes. Its sources: frmInfCadRespTecZEV.cpp (controls, load, display, record operations) and
// frmInfCadRespTecZEVEntrada.cpp (typing, the CPF lookup, the lists, the save check).

#include "controls/DialogoProfissaoTecnico.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "registration/responsavel/CadastroResponsavelZEV.h"

#include <QStringList>

class QLineEdit;
class QSqlRecord;

namespace zev {

class CampoMascara;
class UCComboBox;

// The screen's own rules of its save check.
struct CriticaRespTecnico {
    enum : int {
        CpfInvalido = 1,          // digits typed that do not make a valid CPF
        CreaIncompleto,           // some but not all of profession, CREA number and CREA jurisdiction
        ArtIncompleto,            // some but not all of ART number, date and jurisdiction
        EnderecoECaixaVazios,     // neither a street address nor a post-office box
        CepIncompleto,            // fewer than 8 digits in the CEP
        EmailVazio,               // an e-mail of blanks counts as none
        ConsentimentoSemResposta, // the consent question shown and not answered
    };
};

class frmInfCadRespTecZEV : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmInfCadRespTecZEV(QWidget* parent = nullptr);

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }

    // Shows the consent question exactly while the CREA and ART data are complete and the profession is
    // not "Outros".
    void HabilitaProfissaoOutros();
    // Shows the stored person of the CPF typed, taken over for this report (its ART fields stay as typed).
    void CarregaExistente();
    void LimpaCampos() override;
    // The record operations of Save, run inside the frame's transaction: the person inserted or rewritten,
    // the report pointed at it with its ART, the person's data carried to the other person tables when the
    // user asked for it, the name carried to every table that holds the CPF.
    bool NovoRegistro();
    bool SalvarRegistro();
    bool ExcluirRegistro() override;
    // Opens the profession and act dialog when the profession chosen is "Outros".
    void ViewForm();
    // The profession not listed and the act the screen holds for its next save.
    const EspecificacaoTecnico& especificacao() const { return m_especificacao; }

protected:
    // The rules' table, then the ART date, then the question whether to carry the person's data on.
    bool CriticaGravacao() override;
    bool RegraEspecialFalha(const RegraCritica& regra) const override;
    bool IncluirRegistro() override { return NovoRegistro(); }
    bool AlterarRegistro() override { return SalvarRegistro(); }
    void MontaTela() override;
    // Whether the report names a stored person.
    int QuantidadeRegistros() const override { return m_vinculado ? 1 : 0; }
    // Every command trims the name; Save inserts or rewrites as the person table, not the edit mode, says.
    void InicioComando(int indice) override;
    void AposGravar(int modo) override;
    // Nothing stored after a delete or an undo: the screen waits for a CPF.
    void EntraEstadoVazio() override;
    // No state offers New: another technician is named by typing the CPF once the one shown is deleted.
    void AjustaBotoes(EstadoBarra estado) override;
    // Esc shows the stored person again and leaves the edit state as it is.
    void TeclaEsc() override;
    // Changes outside the profession, CREA, ART and consent are changes of the person's own data.
    void ControleAlterado(QWidget* controle) override;

    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // frmInfCadRespTecZEV.cpp
    void Form_Load();
    void criaControles();
    void posicionaBarra();
    void MontaTelaRespTecnico();
    // Shows a record in the mapped fields but those of the columns kept, which stay as they are.
    void mostraMantendo(const QSqlRecord& registro, const QStringList& colunasMantidas);
    void mostraDivulgacao(const QVariant& valor);
    DadosResponsavelZEV dadosResponsavel();
    bool gravaResponsavel(bool insere);
    bool propagaPessoa(const ChaveRelatorio& chave, const QString& cpf);
    // Empties the dialog texts that the profession saved does not use; operacao is the mode the save ran in.
    void ViewAlterForm(int operacao);
    // The CPF can be typed exactly while no stored person is shown; the focus given to the screen goes to
    // the CPF then, to the name otherwise.
    void habilitaCpf(bool habilitar);

    // frmInfCadRespTecZEVEntrada.cpp
    void ligaCampos();
    void mskRespCPFResp_LostFocus();
    void mskRespDataElabZEV_LostFocus();
    void txtRespNome_LostFocus();
    void numeroLostFocus(QLineEdit* caixa);
    void cmbRespProfissao_Click();
    void cmbRespUFResp_Click();
    void opcaoClick();
    void trocaTelefone(const QString& seletor, bool focaCaixa);
    bool teclaTelefone(QLineEdit* caixa, QKeyEvent* tecla);
    void marcaRecusa(int regra);
    qint64 idProfissao() const;

    QLineEdit* texto(const QString& nome) const;
    CampoMascara* mascara(const QString& nome) const;
    UCComboBox* combo(const QString& nome) const;

    LayoutTela m_layout;

    // False while the display or CarregaExistente fills the screen: choosing "Outros" then opens no dialog.
    bool blnTelaMontada = true;
    // The ART date was refused by its check.
    bool blnDataInvalida = false;
    // The CPF shown is also stored in another person table.
    bool blnPessoaCadastrada = false;
    // The person's own data (name, address, contacts) changed since the person was looked up or shown.
    bool blnAlteraDadosPessoa = false;
    // The profession list's position at its previous click.
    int intProfissaoAnterior = 0;
    // The profession not listed and the CONFEA/CREA act, as stored or as the detail dialog handed them back.
    EspecificacaoTecnico m_especificacao;

    // The report names a stored person.
    bool m_vinculado = false;
    // The user asked to carry the person's data to the other person tables on this save.
    bool m_propagar = false;
    // The special rule the last save check refused on, whose fields are marked once its message is shown.
    mutable int m_regraRecusada = 0;
};

} // namespace zev
