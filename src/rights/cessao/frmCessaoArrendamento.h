#pragma once
// The ownership-condition screen: for every title of the report that its operational characterization
// marks leased or ceded, whether the area was ceded (tab "Cessão") or leased (tab "Arrendamento"), wholly
// or in part, to or from third parties, with the dates, the area, the title of origin and the holders on
// the other side. The list at the top holds the titles with a stored condition; the grid's current title
// is shown; New offers the titles still without one.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages
// and the save question on leaving; this class supplies the frame's hooks, the fields' behaviour and the
// writes, which go through CessaoArrendamento. Its sources: frmCessaoArrendamento.cpp (controls, load,
// display, records) and frmCessaoArrendamentoEntrada.cpp (options, masked fields, holders, save check).

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "rights/cessao/CessaoArrendamento.h"
#include "rights/cessao/CriticaCessaoArrendamento.h"

#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zev {

class AbasTela;
class CampoMascara;
class GradeLista;
class GradeMatriz;
class UCComboBox;
class ValorMonetario;

class frmCessaoArrendamento : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmCessaoArrendamento(QWidget* parent = nullptr);

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }

    // The holder lists behind the grids tdbgCessao and tdbgArrendamento: row r, column 0 the CPF/CNPJ,
    // column 1 the name.
    const MatrizGrade& titulares(int aba) const { return *lado(aba).matriz; }
    // The stored answer of the title shown ("S", "N", or empty).
    QString respostaArmazenada() const { return strRespostaDadosVELM; }

protected:
    void MontaTela() override;
    void LimpaCampos() override;
    int QuantidadeRegistros() const override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void AposGravar(int modo) override;
    void AposExcluir() override;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The controls of one tab that the holders, the area and the dates use, and its holder list.
    struct Lado {
        int aba;
        const char* cpf;
        const char* nome;
        const char* area;
        const char* dou;
        const char* grade;
        const char* incluir;
        const char* excluir;
        const char* cabecalho;
        const char* detalhe;
        PonteiroMatriz matriz;
        int* linha; // the list's row current in its grid; -1 when none
    };
    const Lado& lado(int aba) const { return aba == 0 ? m_cessao : m_arrendamento; }

    // frmCessaoArrendamento.cpp
    void criaControles();
    void ligaControles();
    void Form_Load();
    void UCcmbVELM_Click();
    void Carrega_Tab();
    void adoCessaoArrendamento_RegistroMovido(int motivo);
    void Condicao_Titularidade();
    void ZerandoFrameDadosVELM();
    void limpaAba(const Lado& l);
    void mostraAba(const Lado& l, const std::optional<direitos::CondicaoArmazenada>& condicao);
    void coresNormais();
    direitos::ProcessoVELM titulo() const;
    direitos::DadosCondicao dadosCondicao();
    bool grava(bool substitui);
    void requeryLista();

    // frmCessaoArrendamentoEntrada.cpp
    void opcaoClick(QRadioButton* opcao);
    void selecionaOpcao(const QString& codigo, int aba);
    void OptSim_Click();
    void OptNao_Click();
    void RestauraCoresCampos();
    void mascaraLostFocus(CampoMascara* campo);
    void verificaMascara(CampoMascara* campo);
    void cpfGotFocus(QLineEdit* caixa);
    // Leaving a CPF/CNPJ box: what it found in the box. Without buscaNome (a save, the "Incluir" buttons)
    // the name box is left alone.
    direitos::SituacaoIdTitular cpfLostFocus(const Lado& l, bool buscaNome);
    bool Compara_Declarante();
    void nomeLostFocus(const Lado& l);
    void Inclui_Titular(const Lado& l);
    void Exclui_Titular(const Lado& l);
    void redesenhaGrade(const Lado& l);
    void gradeAntesEditar(const Lado& l, int coluna, bool& cancelar);
    void gradeAntesGravar(const Lado& l, int coluna, bool& cancelar);
    bool temTitulares(const Lado& l) const;
    bool gradeVisivel(const Lado& l) const;
    direitos::TelaCondicao telaCondicao() const;
    void mensagem(const QString& texto, int estilo) const;
    static void esvazia(CampoMascara* campo);
    static void desmarca(QRadioButton* opcao);
    // Backgrounds: of a frame, an option button or a label, and of an input field or a grid.
    static void pintaControle(QWidget* controle, const QColor& cor);
    static void pintaCampo(QWidget* campo, const QColor& cor);

    QLineEdit* texto(const char* nome) const;
    CampoMascara* mascara(const char* nome) const;
    ValorMonetario* numero(const char* nome) const;
    QRadioButton* opcao(const char* nome) const;
    GradeMatriz* grade(const Lado& l) const;
    QRadioButton* opcaoEscolhida(int aba) const;
    UCComboBox* UCcmbVELM() const;
    AbasTela* tabCessaoArrendamento() const;

    const ChaveRelatorio m_chave;
    LayoutTela m_layout;
    GradeLista* m_lista = nullptr;

    PonteiroMatriz xaCessao;
    PonteiroMatriz xaArrendamento;
    int intLinhaCessao = -1;
    int intLinhaArrendamento = -1;
    Lado m_cessao;
    Lado m_arrendamento;

    QString strCondicaoCessao;
    QString strCondicaoArrendamento;
    QString strRespostaDadosVELM;
    bool blnCarregando = false;
    bool blnRequery = false;
    bool blnGravando = false;
    bool blnCPFDeclarante = false;
    // A date refused while a click on the other tab was under way, until that click is over.
    CampoMascara* m_mascaraRecusada = nullptr;
};

} // namespace zev
