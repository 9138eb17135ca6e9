#pragma once
// The basic data of the report's mineral-water complexes (chapter nodes C1.4.1 and C1.4.1.1): name, main
// municipality, the enclosing polygon, location and access, geopolitical positions, start of operation, number
// of captations, commercial names and the operating licence. The grid at the foot lists the report's complexes
// in name order; a row picked there is shown above.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the
// save question; the complex and its lists are read and written through ComplexoAguaMineral, the save check is
// CriticaComplexo's with the coordinates control's own checks between its two halves.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"
#include "water/dadosbasicos/CriticaComplexo.h"

#include <optional>

namespace zev {

class GradeLista;

class frmAguaMineralMina : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmAguaMineralMina(QWidget* parent = nullptr);

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }
    template <class T> T* controle(const QString& nome) const { return m_layout.controle<T>(nome); }
    GradeLista* dtgrdAguaMineral() const;
    // The complex shown; nothing while a new one is typed.
    std::optional<qint64> complexoAtual() const { return m_id; }

    // The leave checks of the two dates; true when the text is accepted.
    bool mskInicioOperacao_LostFocus();
    bool txtDataValidade_LostFocus();

protected:
    // Showing: the grid's current complex, the empty fields of a new one.
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void LimpaCampos() override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void TeclaEsc() override;
    // Saving, and the question on closing.
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    void AposGravar(int modo) override;
    bool PodePerguntarGravacao() const override;
    // Deleting.
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void AposExcluir() override;
    void RecarregaAposExcluir() override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    void ligaEventos();
    void carregaListas();
    // Reads and shows the complex of the grid's current row.
    void mostraAtual();
    void mostraComplexo(const agua::RegistroComplexo& complexo, const agua::ListasComplexo& listas);
    void linhaEscolhida(int motivo);
    agua::RegistroComplexo leComplexo() const;
    agua::ListasComplexo leListas() const;
    agua::EntradaCriticaComplexo entradaCritica() const;
    bool MunicipioOK();
    // A date field left with a text its rule refuses: message 153 with the icon, and the focus back.
    bool dataAceita(const QString& nome, bool valida, int icone);
    void cmdgeopoliticoAdd_Click();
    void cmdgeopoliticoRemove_Click();
    // The tree gains or loses the later water chapters as the report gains its first complex or loses its last.
    void atualizaArvore();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    std::optional<qint64> m_id;
    std::optional<qint64> m_idGravado;
    // The name as last shown or saved: the old name of the matrices that hold the complex.
    QString strNomeComplexoCarregado;
    bool blnIgnoraMovimentoGrade = false;
};

} // namespace zev
