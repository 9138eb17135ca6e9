#pragma once
// The main window: menus, tool bar, the chapter bar with the chapter tree, the status bar and the
// work area where chapter screens open as child windows, one at a time.

#include "controls/TelaCapitulo.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/Despachante.h"

#include <QMainWindow>
#include <QMap>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QSplitter;
class QToolBar;

namespace zev {

class MDIfrmPrincipal : public QMainWindow, public JanelaPrincipal {
    Q_OBJECT
public:
    // Loads the window (Form_Load). Returns nullptr when the load failed: the incompatible-database
    // message or the error was shown and the program must end. pastaPrograma is the folder that holds
    // the database and the templates (the executable's folder when empty).
    static MDIfrmPrincipal* Carrega(const QString& pastaPrograma = QString());

    // Public members used by the navigation and the report dialogs.
    QString NoAtivo;
    QString strNoSuperior;
    QString strNoPai;
    QString strUltimoClique;
    QString strCliqueAnterior;
    bool blnControlaAbrirForm = false;

    // Adds the chapter tree's nodes.
    void MontaMenu() override;

    // The chapter dispatcher: opens the screen of the node in NoAtivo.
    void AbreFormularioNo();

    // The close-report command: unloads the active chapter screen (which may refuse), then clears the
    // report key, the tree and the status bar, resets the caption and disables the report commands.
    // Returns false (and keeps everything) when the chapter screen refused to close.
    bool FechaRelatorio();

    // Enables (and shows) or disables (and hides) the commands that exist only while a report is open.
    void HabilitaComandosRelatorio(bool habilitar) override;

    // The commands that open the dialogs and screens of the report-file subsystems. The program supplies
    // their handlers; a command without one shows the placeholder screens' notice, and nothing else.
    enum class Comando {
        Novo,
        Abrir,
        Excluir,
        Imprimir,
        Importar,
        Criticas,
        Resumo,
        GravarEnvio,
        GerarCopia,
        RecuperarCopia
    };
    void registraComando(Comando comando, std::function<void()> acao) { m_comandos.insert(comando, std::move(acao)); }
    // The chapter screens by form name.
    RegistroTelas& telas() { return m_telas; }

    // The caption for the installation's declaration year and the version text.
    static QString Titulo(const QString& anoDeclaracao, const QString& versao);
    static QString TextoVersao(int maior, int menor, int revisao);

    QWidget* ActiveForm() const;
    QMdiArea* mdiArea() const { return m_mdi; }
    // The chapter tree, made when first asked for or once the window is on screen.
    ArvoreCapitulos* treSubGrupos();
    QWidget* picBarra() const { return m_barra; }
    QSplitter* divisorArvore() const { return m_divisor; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    QString pastaPrograma() const { return m_pastaPrograma; }
    // Tool-bar button by its 1-based index (separators and the placeholder included).
    QAction* botao(int indice) const;
    QAction* menu(const QString& nome) const;
    // Status-bar panel, 1-based.
    QLabel* painel(int indice) const;
    void defineStatus(int indice, const QString& texto);

    // The tree's event handlers.
    void treSubGrupos_NodeClick();
    void treSubGrupos_Collapse();
    // The tool bar's handler, by button index.
    void Toolbar1_ButtonClick(int indice);
    // Menu commands.
    void mnuZEVNovo_Click();
    void mnuZEVAbrir_Click();
    void mnuZEVExcluir_Click();
    void mnuZEVImprimir_Click();
    void mnuZEVImportar_Click();
    void mnuZEVCriticas_Click();
    void mnuZEVResumo_Click();
    void mnuUtilGravarDisquete_Click();
    void mnuUtilTransmitirInternet_Click();
    void mnuUtilGerarCopia_Click();
    void mnuUtilRecuperarCopia_Click();
    void mnuAjudaSobreZEV_Click();
    // The help file at its start page (also "Itens do ZEV", "Tabelas do ZEV" and the help button).
    void mnuAjudaInstrucoes_Click();
    void mnuUtilCalculadora_Click();
    // The print dialog: the printer the user confirms there is the one the program prints on. Without a printer,
    // the desktop's printer set-up, or a notice that there is no printer.
    void mnuZEVConfImpressora_Click();
    // Exit, as closing the window does: asks "Deseja sair do sistema?"; on Yes closes the report (the open screens may
    // refuse, each through its save question) and ends.
    void mnuZEVSair_Click();

public:
    // JanelaPrincipal
    void AtualizaArvore() override;
    void LimpaArvore() override;
    bool AdicionaNo(const QString& pai, const QString& chave, const QString& legenda) override;
    bool RemoveNo(const QString& chave) override;
    bool SelecionaNo(const QString& chave) override;
    void AbreNo(const QString& chave) override;
    QString TextoPainel(int indice) const override;
    void DefinePainel(int indice, const QString& texto) override { defineStatus(indice, texto); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* evento) override;
    // F1 on any of the program's windows (a chapter screen, a dialog, a window of its own) does what the Help
    // button does, as the general tip promises.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    MDIfrmPrincipal();
    bool Form_Load();
    void ligaComandos();
    bool relatorioAberto() const;
    bool fechaTelaAtiva();
    // The exit question, then the report closed: false when the user stays (No, or a screen's Cancel).
    bool confirmaSaida();
    bool disponivel(Comando comando) const;
    void executa(Comando comando);
    void substituiRelatorio(Comando comando, const QString& pergunta);
    void usaBancoSozinho(Comando comando, const QString& pergunta);
    void imprimeTelaAtiva();

    void ajustaLarguraArvore();
    void devolveMemoria();
    void criaArvore();

    QSplitter* m_divisor = nullptr;
    bool m_ajustadaATela = false;
    QMdiArea* m_mdi = nullptr;
    QWidget* m_barra = nullptr;
    ArvoreCapitulos* m_tree = nullptr;
    QString m_declaranteCarga; // the declarant when the window loaded, whose chapters the tree starts with
    QToolBar* m_toolbar = nullptr;
    QList<QAction*> m_botoes;
    QList<QLabel*> m_paineis;
    QString m_pastaPrograma;
    RegistroTelas m_telas;
    QMap<Comando, std::function<void()>> m_comandos;
    bool m_saidaConfirmada = false;
    bool m_pedindoAjuda = false;
};

} // namespace zev
