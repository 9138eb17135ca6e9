#pragma once
// The classification and control of the report's water sources (chapter node C1.4.1.4): the water's classification
// as the agency gave it, its chemical and gas items and temperature class, fluoride and sodium with their amounts,
// the laboratories of the daily control and the last complete analysis. A new classification picks a source not yet
// classified through the complex, title, municipality and source lists; the grid at the foot lists the classified
// sources, and a row picked there is shown above with its lists locked.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the messages and the save
// question; the classification is read and written through ClassificacaoFonte, the save check is
// CriticaClassificacao's.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "water/classificacao/ClassificacaoFonte.h"

#include <optional>

class QListWidget;
class QListWidgetItem;

namespace zev {

class GradeLista;

class frmClassificacaoFonte : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmClassificacaoFonte(QWidget* parent = nullptr);

    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }
    template <class T> T* controle(const QString& nome) const { return m_layout.controle<T>(nome); }
    GradeLista* TdbgClassificacao() const;
    // The classified source shown; nothing while a new classification is typed.
    std::optional<agua::ChaveFonte> fonteAtual() const { return m_fonte; }

protected:
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void LimpaCampos() override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    void AposGravar(int modo) override;
    QString PerguntaExclusao() const override;
    bool ExcluirRegistro() override;
    void RecarregaAposExcluir() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void ligaEventos();
    void carregaCombos();
    void mostraAtual();
    void mostra(const agua::ChaveFonte& fonte, const agua::RegistroClassificacao& c);
    void linhaEscolhida(int motivo);
    // The chain: each choice fills the next list and chooses its first entry.
    void escolhido(const QString& nome);
    void PosicionaPrimeiroCombo();
    void opcao(const QString& valor, bool sim);
    void listaMarcada(QListWidget* lista, QListWidgetItem* item, bool quimica);
    bool mskData_LostFocus();
    std::optional<agua::ChaveFonte> fonteEscolhida() const;
    agua::RegistroClassificacao leClassificacao() const;
    void preencheCombo(const QString& nome, const ConsultaLista& consulta, const QString& item, const QString& texto);
    void habilitaSelecao(bool habilitar);
    bool grava();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    std::optional<agua::ChaveFonte> m_fonte;
    std::optional<agua::ChaveFonte> m_gravada;
    // While code fills the lists, shows a classification or moves the grid, their handlers keep still.
    bool blnCarregandoClassificacao = false;
};

} // namespace zev
