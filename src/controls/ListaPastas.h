#pragma once
// The drive list and the folder list with which a screen lets the user pick a target folder. The
// drives are the machine's mounted volumes, by their root folder; the folder list shows the path of
// its current folder from the root down, then that folder's sub-folders. A click on a folder makes it
// current, as Enter does on the highlighted one; the arrow keys only move the highlight. The second
// click of a double click does nothing: it would land on the chosen folder's own list. A folder removed since the
// list was read is dropped from it when clicked. Neither list waits on a volume that does not answer
// (platform/Volumes.h): the drive list shows it as "<raiz> (não responde)", and choosing it, or a folder on it, keeps
// what was chosen and tells the user so.

#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace zev {

namespace platform {
struct ConteudoPasta;
}

class ListaUnidades : public QComboBox {
    Q_OBJECT
public:
    explicit ListaUnidades(QWidget* parent = nullptr);

    // The root folder of the chosen volume.
    QString drive() const;
    // Chooses the volume that holds the path (raises Change when the choice changes).
    void setDrive(const QString& caminho);

Q_SIGNALS:
    void Change();

private:
    void adiciona(const QString& raiz, bool responde);
    void marca(int indice, bool responde);
    void escolhida(int indice);

    int m_anterior = -1;
    int m_respondeu = -1;
};

class ListaPastas : public QListWidget {
    Q_OBJECT
public:
    explicit ListaPastas(QWidget* parent = nullptr);

    QString path() const { return m_caminho; }
    // Makes an existing folder current (raises Change when it changes); false, keeping the current
    // folder, when the path is no readable folder or its volume did not answer (naoRespondeu() then).
    bool setPath(const QString& caminho);
    bool naoRespondeu() const { return m_naoRespondeu; }

Q_SIGNALS:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    void abreItem(QListWidgetItem* item);
    void mostra(const platform::ConteudoPasta& conteudo);

    QString m_caminho;
    bool m_naoRespondeu = false;
};

} // namespace zev
