#pragma once
// The treatment and transfer dialog of a raw-production line: the plants that treat the line's ore at the mine,
// receive it for treatment outside the mine or (while the movement screen asks about it) buy it inside the mine's
// perimeter, each with its quantity. It edits the movement screen's list of the line's plants with its own tool
// bar (New, Save, Delete, Undo) on the shared mode machine; the movement screen stores the list with its line.
// The one write of its own is the removal of a plant's fed data when an entry for a plant that already has a mass
// balance of the ore is stored or a stored one is removed, after the deletion dialog confirmed it.

#include "controls/DialogoRegistro.h"
#include "core/ChaveRelatorio.h"
#include "mining/movimento/EdicaoTransferenciaMP.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "mining/movimento/TransferenciaUsinaMP.h"

#include <QList>
#include <QString>

#include <functional>

class QToolBar;

namespace zev {

// What the movement screen hands the dialog: the line with the texts its combos show, the ore's unit, whether
// its sale question is shown, the year totals of its quantity grid, its next free row of the list, and the list.
struct AbridorTransferencia {
    ChaveRelatorio chave;
    mineracao::LinhaMovimento linha;
    QString mina;
    QString velm; // the process as the combo shows it, "000.000/0000"
    QString municipio;
    QString minerio;
    QString unidade;
    bool vendaVisivel = false;
    mineracao::TotaisTransferencia totais;
    int Numeroreg = 1;
    mineracao::TransferenciasLinha& transferencias;
    // An entry was stored or removed: the movement screen takes its line as changed.
    std::function<void()> TransferenciasAlteradas;
};

// What the plant registration reads when this dialog opens it: where it was opened from, whether the plants
// offered are buyers (no own plant may be registered then), this dialog's caption, and the line's mine and
// municipality for the new plant's address.
struct CadastroUsinaTransferencia {
    QString origem; // "ProdBruta"
    bool vendaVisivel = false;
    QString titulo;
    QString mina;
    mineracao::LinhaMovimento linha;
    // The line as the dialog shows it, and the plants of its list (owner and plant), not stored yet.
    QString processo;
    QString municipio;
    QString minerio;
    QList<std::pair<QString, qint64>> usinas;
};
// Opens the plant registration over the dialog and returns the id of the plant it stored, 0 when none was.
using AbreCadastroUsina = std::function<qint64(QWidget* dialogo, const CadastroUsinaTransferencia& contexto)>;

class frmTransferencia : public DialogoRegistro {
    Q_OBJECT
public:
    explicit frmTransferencia(AbridorTransferencia abridor, QWidget* parent = nullptr);

    // The plant registration the "Cadastrar Usina" button opens; without one the button is not shown.
    static void DefineCadastroUsina(AbreCadastroUsina abre);

    // Its buttons run MaquinaModos::ExecutaComando.
    QToolBar* tlbTransferencia() const { return m_barra; }
    void msfgTransferencia_Click();
    void cmdUsina_Click();
    void cmdRetornar_Click();

    // The list as the dialog holds it (the movement screen's list after every Save and Delete).
    const mineracao::MatrizTransferencia& matriz() const { return m_matriz; }
    const mineracao::ModoTransferencia& modo() const { return m_modo; }

    // Entries are counted from 1: the first free one, the one shown, and whether the plant chosen is listed.
    int intProximoItem = 1;
    int intItemCorrente = 1;
    bool blnItemEncontrado = false;
    QString strProprietarioUsina;

    UCComboBox* cmbUsina() const { return lista(QStringLiteral("cmbUsina")); }
    ValorMonetario* txtQuantidade() const { return numero(QStringLiteral("txtQuantidade")); }
    QRadioButton* OptTratamento() const { return opcao(QStringLiteral("OptTratamento")); }
    QRadioButton* OptTransferencia() const { return opcao(QStringLiteral("OptTransferencia")); }
    GradeFlex* msfgTransferencia() const { return grade(QStringLiteral("msfgTransferencia")); }

protected:
    // The first time it is shown.
    void AoMostrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // ---- the mode machine's procedures ----
    void InicioComando(int indice) override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override { return gravaEntrada(); }
    bool AlterarRegistro() override { return gravaEntrada(); }
    bool AvisaGravacao(int /*modo*/) const override { return false; }
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    bool AvisaExclusao() const override { return false; }
    QString TituloPerguntaExclusao() const override { return windowTitle(); }
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override { return int(m_matriz.size()); }
    void AposNovo() override;
    void AposGravar(int modo) override;
    void AposExcluir() override { alterada(); }
    void RecarregaAposExcluir() override;
    void EntraEstadoVazio() override;

private:
    void criaControles();
    void ligaCampos();
    void carregaUsinas();
    void Form_Activate();
    // The entry of the plant chosen, added or changed in the list after the deletion dialog when it is needed;
    // false when refused or failed.
    bool gravaEntrada();
    void NovoRegistro();
    void SalvarRegistro();
    void SetaTooBox();
    bool CriticaCamposTransferencia();
    void MostraTransferenciaCorrente();
    void PreencheGridTransferencia();
    void PosicionaItemCorrente();
    bool ExisteMinaTratamento();
    bool TemInfo(bool& tem);
    bool ExisteTransferencia(bool& existe);
    // The deletion dialog for the plant's fed data, then their removal; false when refused or failed.
    bool ConfirmaExclusaoUsina();
    void cmbUsina_Click();
    void cmbUsina_LostFocus();
    void opcao_Click(mineracao::TipoDestino tipo);
    void alterada();
    void mostraEntrada(const mineracao::TransferenciaUsinaMP& entrada);
    void escolheOpcoes(mineracao::TipoDestino tipo);
    mineracao::TipoDestino tipoEscolhido() const;
    // The plant chosen in the list, with its owner (an empty id when none is chosen).
    mineracao::UsinaOferecida usinaEscolhida() const;
    int selecionaUsina(qint64 idUsina);
    void defineTitulo(const QString& titulo);

    AbridorTransferencia m_abridor;
    mineracao::ModoTransferencia m_modo;
    mineracao::MatrizTransferencia m_matriz;
    QList<mineracao::UsinaOferecida> m_usinas;
    QToolBar* m_barra = nullptr;
    // The plant whose listed entry the user was asked about and chose to recover: the question is not repeated
    // while it stays chosen.
    qint64 m_usinaRecuperada = 0;
    bool m_verificando = false;
    bool m_ativado = false;
};

} // namespace zev
