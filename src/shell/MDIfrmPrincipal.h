#pragma once
// The main window: menus, tool bar, the chapter bar with the chapter tree, the status bar and the
// work area where chapter screens open as child windows.

#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class QTreeWidget;

namespace zev {

class MDIfrmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // Loads the window (Form_Load). Returns nullptr when the database has no configuration table: the
    // incompatible-database message was shown and the program must end.
    static MDIfrmPrincipal* Carrega();

    // Public members used by the navigation and the report dialogs.
    QString NoAtivo;
    QString strNoSuperior;
    QString strNoPai;
    QString strUltimoClique;
    QString strCliqueAnterior;
    bool blnControlaAbrirForm = false;

    // Adds the chapter tree's nodes.
    void MontaMenu();

    // The close-report command: unloads the active chapter screen (which may refuse), then clears the
    // report key, the tree and the status bar, resets the caption and disables the report commands.
    // Returns false (and keeps everything) when the chapter screen refused to close.
    bool FechaRelatorio();

    // Enables or disables the commands that exist only while a report is open.
    void HabilitaComandosRelatorio(bool habilitar);

    // The caption for the installation's declaration year and the version text.
    static QString Titulo(const QString& anoDeclaracao, const QString& versao);
    static QString TextoVersao(int maior, int menor, int revisao);

    QWidget* ActiveForm() const;
    QMdiArea* mdiArea() const { return m_mdi; }
    QTreeWidget* treSubGrupos() const { return m_tree; }
    QWidget* picBarra() const { return m_barra; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    // Tool-bar button by its 1-based index (separators and the placeholder included).
    QAction* botao(int indice) const;
    QAction* menu(const QString& nome) const;
    // Status-bar panel, 1-based.
    QLabel* painel(int indice) const;
    void defineStatus(int indice, const QString& texto);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MDIfrmPrincipal();
    bool Form_Load();
    void montaMenus();
    void montaBarraFerramentas();
    void montaBarraStatus();

    QMdiArea* m_mdi = nullptr;
    QWidget* m_barra = nullptr;
    QTreeWidget* m_tree = nullptr;
    QToolBar* m_toolbar = nullptr;
    QList<QAction*> m_botoes;
    QList<QLabel*> m_paineis;
};

} // namespace zev
