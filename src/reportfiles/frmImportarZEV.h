#pragma once
// The import screen: the user picks last year's data file, or a backup copy or delivery file of it, and
// the import copies last year's reports into the installation's base year (ImportacaoZev.h). Modal; the
// main window opens it with no report open.

#include "controls/LayoutTela.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace zev {

class ListaPastas;
class ListaUnidades;

class frmImportarZEV : public QDialog {
    Q_OBJECT
public:
    explicit frmImportarZEV(QString pastaPrograma, QWidget* parent = nullptr);

    ListaUnidades* DriveZev() const;
    ListaPastas* DirZev() const;
    QLabel* lblArq01() const;
    QLabel* lblArq02() const;
    QListWidget* FileZevbkp() const;
    QListWidget* FileZev() const;
    QPushButton* CmdImportar() const;
    QPushButton* cmdCancelar() const;
    QLabel* Label1() const;

    // 1 when the last file chosen was in the data-file list, 2 in the backup list; 0 before any choice.
    int intTipoArquivo = 0;
    // The outcome of the last import.
    bool blnImportacaoOK = false;

    void DriveZev_Change();
    void DirZev_Change();
    void CmdImportar_Click();

    // The caption, the backup list's heading and the notice shown on opening, for the base year.
    static QString Titulo(int anoBase);
    static QString TextoBackup(int anoBase);
    static QString TextoAviso(int anoBase);
    // The folder the lists start in: the sibling folder "ZEV" + base year of the program folder when it
    // exists under that exact name, else the root of the program's volume.
    static QString PastaInicial(const QString& pastaPrograma, int anoBase);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Form_Activate();
    void escolhe(QListWidget* lista, int tipo);
    QString arquivoEscolhido() const;
    bool importa();

    QString m_pastaPrograma;
    int m_anoBase = 0;
    LayoutTela m_layout;
    bool m_mostrada = false;
    bool m_preenchendo = false;
    // What the user is told of the units the last import gave new numbers or left under one name; empty when none.
    QString m_avisos;
};

} // namespace zev
