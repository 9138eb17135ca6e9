#pragma once
// The KVT correlation dialog: the user splits each substance of the opener's record that has a choice over
// substances of the KVT classification, with shares that add up to 100 per substance. The rows the opener
// wrote itself (100 % where there is no choice) are shown beside the user's and cannot be removed.
//
// An opening screen (the reserves tab, the raw-production and the beneficiated-production movements) calls
// AbreCorrelacaoKVT from its button cmdSubstanciaKVT, and the first two also after the first save of a record
// that needs correlating (after the save's transaction). The dialog reads gstrOrigemCorrelacaoKVT for its mode,
// changes nothing before OK, and stores in one transaction; then it calls the opener back.

#include "controls/LayoutTela.h"
#include "core/ChaveRelatorio.h"
#include "unidades/kvt/CorrelacaoKVT.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace zev {

class GradeMatriz;
class MatrizGrade;
class UCComboBox;

// What the opening screen hands the dialog: the report key, its record's key, its Ids list (IdsSubstancia,
// IdsSubstanciasBenef or IdsSubstanciaBenef) and its procedures that the dialog calls back. OK, once the rows
// are stored, calls Habilita_Botao_KVT and then SetaTooBox (the opener shows unsaved changes, its correlation
// button being the active control); Cancel calls Habilita_Botao_KVT; closing the window calls nothing.
struct AbridorKVT {
    ChaveRelatorio relatorio;
    mineracao::ChaveKVT chave;
    QString ids;
    std::function<void()> Habilita_Botao_KVT;
    std::function<void()> SetaTooBox;
};

class frmSubstanciaKVT : public QDialog {
    Q_OBJECT
public:
    explicit frmSubstanciaKVT(AbridorKVT abridor, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Enter presses the button that has the focus, and none from another control.
    void keyPressEvent(QKeyEvent* evento) override;
    // Cancel, Esc and the window's close: the opener's button given back, nothing stored.
    void reject() override;

private:
    // The rows of the grid (MatrizSubstancia) as they stand.
    QList<mineracao::LinhaCorrelacaoKVT> linhas() const;

    void Incluir_Linha();
    void Excluir_Linha();
    // The check before storing: shows the refusal and returns false.
    bool CriticaCampos();
    void cmdOk_Click();
    UCComboBox* UCcmbSubstancia() const;
    UCComboBox* UCcmbKVT() const;
    QLineEdit* txtPercentual() const;
    GradeMatriz* tdbgSubstancia() const;
    QPushButton* cmdOk() const;

    void Form_Load();
    void Preenche_Grid();
    void Carrega_Combo_Substancia();
    void UCcmbSubstancia_Click();
    void Verifica_Percentual();
    bool Incluir_Registro();
    bool txtPercentual_KeyPress(int caractere);
    void tdbgSubstancia_TeclaDigitada(int& caractere);
    void tdbgSubstancia_TeclaSolta(int& codigo, int shift);

    void acrescentaLinha(const mineracao::LinhaCorrelacaoKVT& linha);
    QList<mineracao::ParKVT> pares() const;
    void preenche(UCComboBox* lista, const ConsultaLista& consulta);
    void mensagem(const QString& texto, int estilo) const;

    AbridorKVT m_abridor;
    std::optional<mineracao::OrigemKVT> m_origem;
    LayoutTela m_layout;
    std::shared_ptr<MatrizGrade> m_matriz;
    // The grid row that became current last, and the row Excluir works on (copied from it when the grid is
    // left or a cell accepted); -1 when the grid had no current row. Both start empty at every opening.
    std::optional<int> LinhaAtual;
    std::optional<int> LinhaSelecionada;
};

// The opening screens' way in: gstrOrigemCorrelacaoKVT takes the opener's origin and the dialog is shown
// modally over `pai`. QDialog::Accepted when the user's rows were stored.
int AbreCorrelacaoKVT(mineracao::OrigemKVT origem, const AbridorKVT& abridor, QWidget* pai);

} // namespace zev
