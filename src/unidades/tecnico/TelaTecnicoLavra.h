#pragma once
// The technician chapters of the mines (frmMinRTExecLavra) and of the mineral-water complexes
// (frmAguaMineralRespLavra): for each unit of the open report, the technicians responsible for the execution of
// mining, period by period within the base year, with profession, CREA registration, ART, assistance frequency,
// address and phones. The person is shared by every report and both unit kinds (TecnicoLavra); the list at the
// bottom holds the report's periods and picking one shows it. The two screens differ by their profile: the unit
// list and its caption, the list of periods, the order of the save check and a few texts.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the
// save question on leaving; this class supplies the hooks, the field behaviour and the checks
// (CriticaTecnicoLavra). Its sources: TelaTecnicoLavra.cpp (controls, load, display, record operations) and
// TelaTecnicoLavraEntrada.cpp (typing, the CPF lookup, the dates, the lists and dialogs).

#include "controls/DialogoProfissaoTecnico.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/Pessoa.h"
#include "unidades/tecnico/CriticaTecnicoLavra.h"
#include "unidades/tecnico/TecnicoLavra.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zev {

class CampoMascara;
class GradeLista;
class UCComboBox;

// What the technician screen of one unit kind is made of: its form's name (under which the person lookup knows it
// too), the unit list's label and measures in twips (the label's width, the list's left and width, the width of
// the unit's column in the list of periods), the unit's caption in the list of periods, the order of the save check,
// and the texts of a new period found stored and of a final date before the initial one. One row a unit kind
// (PerfilTecnico).
struct PerfilTecnicoLavra {
    tecnico::Unidade unidade;
    const char* nomeTela;
    const char* rotuloUnidade;
    std::array<int, 4> medidasUnidade;
    const char* tituloColuna;
    tecnico::OrdemCritica critica;
    const char* perguntaPeriodoArmazenado;
    const char* finalAntesDaInicial;
    // Whether the CPF lookup lets "OUTRA" open its dialog by itself again whatever its end (the mines), or only
    // when it ran to its end, not after a refused CPF or a question answered (the complexes).
    bool dialogosAposQualquerPesquisa;
};
const PerfilTecnicoLavra& PerfilTecnico(tecnico::Unidade unidade);

class TelaTecnicoLavra : public TelaCapitulo {
    Q_OBJECT
public:
    explicit TelaTecnicoLavra(tecnico::Unidade unidade, QWidget* parent = nullptr);
    ~TelaTecnicoLavra() override;

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }

    static inline const QString kLegenda = QStringLiteral("Responsável(is) Técnico(s) pela Execução da Lavra");
    // The names of the screen's own controls that its handlers name.
    static inline const QString kCpf = QStringLiteral("mskCPFRespLavra");
    static inline const QString kNomeCampo = QStringLiteral("txtNomeRespLavra");
    static inline const QString kInicial = QStringLiteral("mskPeriodoInicial");
    static inline const QString kFinal = QStringLiteral("mskPeriodoFinal");
    static inline const QString kMina = QStringLiteral("cmbMina");
    static inline const QString kFrequencia = QStringLiteral("cmbFrequencia");
    static inline const QString kArtData = QStringLiteral("mskRespDataElabLavra");
    static inline const QString kPeriodoNaoEncontrado =
        QStringLiteral("O período do Responsável Técnico não foi encontrado na base de dados.");

    GradeLista* dtgRespLavra() const;

    // Shows the list's current period, or empties the screen for a new one when there is none.
    void MontaTelaRespTecnico();
    void LimpaCampos() override;
    // The profession and act dialog, and the frequency dialog.
    void ViewForm();
    void ViewForm1();
    const EspecificacaoTecnico& especificacao() const { return m_especificacao; }
    const QString& especificacaoFrequencia() const { return m_frequenciaOutra; }

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override { return grava(true); }
    bool AlterarRegistro() override { return grava(false); }
    bool ExcluirRegistro() override;
    QString AvisoSemRegistros() const override { return QStringLiteral("Não existem registros a serem apagados."); }
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void EntraEstadoVazio() override;
    void ControleAlterado(QWidget* controle) override;
    bool PodePerguntarGravacao() const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // TelaTecnicoLavra.cpp
    QVector<ItemLayout> controles() const;
    void criaControles();
    void posicionaBarra();
    void abreLista();
    void mostraPeriodo(const QSqlRecord& registro);
    void mostraFrequencia(const QVariant& codigo);
    void travaChave(bool travar);
    void posicionaNoPeriodo(const tecnico::PeriodoTecnico& periodo);
    tecnico::PeriodoTecnico periodoMostrado() const;
    tecnico::DadosTecnicoLavra dadosTela() const;
    bool grava(bool insere);
    void ViewAlterForm(int operacao);

    // TelaTecnicoLavraEntrada.cpp
    void ligaCampos();
    void restauraFundo(const QStringList& nomes);
    // A CPF given whose check digits are wrong: said ("CPF Inválido"), emptied and focused; true when refused.
    bool recusaCpfInvalido();
    void mskCPFRespLavra_LostFocus();
    void mostraPessoa(const QSqlRecord& registro, bool comProfissao);
    void mskPeriodoInicial_LostFocus();
    // The final date's rule; false when it stopped the save of a new period (a date refused, or the period found
    // stored, whatever the answer).
    bool mskPeriodoFinal_LostFocus();
    void mskRespDataElabLavra_LostFocus();
    void numeroLostFocus(QLineEdit* caixa);
    void cmbMina_Click();
    void cmbRespProfissao_Click();
    void cmbFrequencia_Click();
    void cmbRespUFResp_Click();
    void trocaTelefone(int tipo, bool focaCaixa);
    QLineEdit* telefoneVisivel(int tipo) const;
    qint64 idProfissao() const;
    tecnico::EntradaCriticaTecnico entradaCritica() const;
    // blnPessoaEncontrada, the person looked up first when the stored record shown has not been.
    bool pessoaEncontrada();

    template <class T> T* ctl(const QString& nome) const { return m_layout.controle<T>(nome); }

    const PerfilTecnicoLavra& m_perfil;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;

    // False while the screen fills its fields by code, and in the empty list until the CPF is left: choosing
    // "OUTRA" then opens no dialog.
    bool blnTelaMontada = true;
    // The list is read again or moved by code: its move shows nothing.
    bool blnCarregando = false;
    // The CPF shown is also stored in another person table (the lookup that found it is kept for the save).
    bool blnPessoaEncontrada = false;
    // The CPF of the stored record shown, its person not looked up yet.
    std::optional<QString> m_pesquisaPendente;
    // The person's own data (name, address, contacts) changed since the person was looked up or shown.
    bool blnAlteraPessoa = false;
    // The profession list's position at its previous click.
    int intProfissaoAnterior = -1;
    EspecificacaoTecnico m_especificacao;
    QString m_frequenciaOutra;
    // The user asked to carry the person's data to the other person tables on this save.
    bool m_propagar = false;
    // Undo was clicked: the record it shows again drops the profession dialog's texts its profession does not use.
    bool m_desfazendo = false;
    // The list is read again because the period it showed was no longer stored.
    bool m_relendoLista = false;
    // The period the last save stored, on which the list is positioned after it.
    std::optional<tecnico::PeriodoTecnico> m_periodoGravado;
};

} // namespace zev
