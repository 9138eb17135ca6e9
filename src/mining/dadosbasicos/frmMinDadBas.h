#pragma once
// The basic data of the report's mines (chapter nodes C1.2.1 and C1.2.1.1): name, location and access, main
// municipality and substance, geopolitical positions, the polygon and the central point, the mining methods with
// their recoveries, depths, waste-to-ore ratio, productivity, capacity, start of operation, useful life, fronts,
// mechanisation, explosives, the forecast use of the area after closure and, for a mine worked by others, its
// operator. The grid at the foot lists the report's mines in name order; a row picked there is shown above.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the
// save question. The mine and its lists are read and written through RegistroMina, the rest through
// MinaDadosBasicos. The screen owns the operator dialog and the row it exchanges with it for its whole life: the
// dialog is emptied or filled each time a mine is shown and goes with the screen.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "mining/dadosbasicos/MatrizOperador.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/dadosbasicos/RegistroMina.h"

#include <QHash>
#include <QList>

#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zev {

class AbasTela;
class CampoMascara;
class GradeMatriz;
class UCComboBox;
class UCCoordenadas;
class ValorMonetario;
class frmCadastroOperadorMina;

class frmMinDadBas : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmMinDadBas(QWidget* parent = nullptr);
    ~frmMinDadBas() override;

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }
    template <class T> T* controle(const QString& nome) const { return m_layout.controle<T>(nome); }
    AbasTela* SSTab1() const;
    GradeMatriz* DataGridDabosMina() const;
    // The operator dialog, built when first asked for: most openings never show it.
    frmCadastroOperadorMina* dialogoOperador();
    mineracao::MatrizOperador& gstrMatrizOperador() { return m_matrizOperador; }
    // The mine shown; nothing while a new mine is typed.
    std::optional<qint64> minaAtual() const { return m_idMina; }

    // The modality implied by the methods listed: 0 open pit, 1 underground, 2 both, 99 none listed.
    int Modalidade() const;

    // The leave checks, as leaving the field runs them; true when the value is accepted.
    bool mskMIDBDataInicioOper_LostFocus();
    bool txtMINDBRecuperacaoLavraMetodo_LostFocus();

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void TeclaEsc() override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The columns of the grid's array.
    enum Coluna {
        cMina,
        cMunicipio,
        cOperacao,
        cMecanizacao,
        cProdutividade,
        cCapacidade,
        cRelacao,
        cExplosivo,
        cProfAtual,
        cProfProjetada,
        cFrentes,
        cVida,
        cTerceiros,
        kColunas
    };

    void criaControles();
    void ligaEventos();
    void posicionaBarra();

    // The lists filled once, when the screen opens.
    void carregaListas();
    void CarregaComboSubstancia();
    void CarregarSubstanciasAgrupadas();
    void preencheMetodos(int modalidade);

    // The mines grid and the mine of its current row.
    void leMinas();
    void preencheGrade();
    void MontaTelaMina();
    void mostraMina(const mineracao::RegistroMina& mina, const mineracao::ListasMina& listas);
    void linhaEscolhida();

    // What the save writes, from the fields.
    mineracao::RegistroMina leMina() const;
    mineracao::ListasMina leListas() const;
    // The mine's operator as the save leaves it, stored or removed; the mine is then the one saved.
    bool gravaOperador(qint64 idMina);
    // The operator of the mine emptied, in the dialog when it was built.
    void limpaOperador();

    // Field reactions.
    void modalidadeEscolhida(int indice);
    void habilitaProfundidade(bool habilita);
    void cmdDown_Click();
    void cmdUp_Click();
    void lstMIMDBMetodoLavra_Click();
    void recuperacaoAlterada();
    void cmdgeopoliticoAdd_Click();
    void cmdgeopoliticoRemove_Click();
    void cmdFaseExaustao_down_Click();
    void cmdFaseExaustao_up_Click();
    void optOperadaSim_Click();
    void optOperadaNao_Click();
    void cmdOperadorMina_Click();
    void opcoesExplosivo_Click();
    bool relacaoLostFocus(ValorMonetario* campo);
    bool profundidadeLostFocus(bool atual);
    // The start of operation's rule: the message that refuses the typed date (empty when accepted), and the
    // part of the field to select.
    QString criticaData(bool gravacao, int& inicio, int& tamanho) const;
    // The polygon's crossing test, with its message.
    bool poligonoValido();
    // The save check's table, after the field checks: true when the mine may be stored.
    bool CriticaCamposMina();
    // A changed mine with grouped titles lies in a municipality of one of them (its message when not).
    bool MunicipioOK();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_matriz;
    QList<mineracao::LinhaMinaGrade> m_minas;
    QList<mineracao::MetodoCatalogo> m_catalogoMetodos;
    // The mine shown (the grid's current row), and the one the last save stored.
    std::optional<qint64> m_idMina;
    std::optional<qint64> m_idGravada;
    QString strDescMinaAtual;
    // The recovery typed for each listed method, by method id.
    QHash<qint64, QString> colRecuperacaoLavra;
    std::optional<qint64> m_metodoSelecionado;
    int intModalidadeAnterior = -1;
    bool blnMontandoTela = false;
    bool blnConfereProfundidade = false;
    // The operator of the last mine shown that had one: the one to remove when no link names it any more.
    QString strOperadorMinaAnterior;
    mineracao::MatrizOperador m_matrizOperador;
    frmCadastroOperadorMina* m_dialogoOperador = nullptr;
    // The answer to the propagation question, asked before the save's transaction opens.
    bool m_propagaOperador = false;
    // The grid is being filled or moved by code: its moves are not the user's.
    bool m_gradePorCodigo = false;
};

} // namespace zev
