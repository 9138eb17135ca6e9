#include "controls/ListaPastas.h"

#include "controls/Icones.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>

namespace zev {

namespace {

constexpr int kPapelCaminho = Qt::UserRole;

QString raizDe(const QString& caminho)
{
    return QStorageInfo(caminho).rootPath();
}

} // namespace

ListaUnidades::ListaUnidades(QWidget* parent) : QComboBox(parent)
{
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && findText(volume.rootPath()) < 0)
            addItem(volume.rootPath());
    connect(this, &QComboBox::currentIndexChanged, this, &ListaUnidades::Change);
}

QString ListaUnidades::drive() const
{
    return currentText();
}

void ListaUnidades::setDrive(const QString& caminho)
{
    const QString raiz = raizDe(caminho);
    if (raiz.isEmpty())
        return;
    int indice = findText(raiz);
    if (indice < 0) {
        addItem(raiz);
        indice = count() - 1;
    }
    setCurrentIndex(indice);
}

ListaPastas::ListaPastas(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, &ListaPastas::abreItem);
}

bool ListaPastas::setPath(const QString& caminho)
{
    const QFileInfo pasta(caminho);
    if (!pasta.isDir() || !pasta.isReadable())
        return false;
    const QString novo = QDir::cleanPath(pasta.absoluteFilePath());
    if (novo == m_caminho)
        return true;
    m_caminho = novo;
    mostra();
    Q_EMIT Change();
    return true;
}

void ListaPastas::keyPressEvent(QKeyEvent* evento)
{
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && currentItem() != nullptr) {
        abreItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(evento);
}

void ListaPastas::mouseDoubleClickEvent(QMouseEvent* evento)
{
    evento->accept();
}

void ListaPastas::abreItem(QListWidgetItem* item)
{
    if (item == nullptr || setPath(item->data(kPapelCaminho).toString()))
        return;
    // The folder cannot be opened: when it went since the list was read, the list is read again, from the nearest
    // folder still there if the current one went too, so that it lists no folder that is not there.
    QString pasta = m_caminho;
    while (!QFileInfo(pasta).isDir() && !QDir(pasta).isRoot())
        pasta = QFileInfo(pasta).absolutePath();
    if (pasta == m_caminho || !setPath(pasta))
        mostra();
}

void ListaPastas::mostra()
{
    clear();
    const QIcon aberta = IconePadrao(QStyle::SP_DirOpenIcon);
    const QIcon fechada = IconePadrao(QStyle::SP_DirClosedIcon);
    QStringList caminhos;
    for (QDir d(m_caminho);; d.cdUp()) {
        caminhos.prepend(d.absolutePath());
        if (d.isRoot())
            break;
    }
    int nivel = 0;
    for (const QString& c : caminhos) {
        const QString nome = QDir(c).isRoot() ? c : QFileInfo(c).fileName();
        auto* item = new QListWidgetItem(aberta, QString(nivel * 2, QLatin1Char(' ')) + nome, this);
        item->setData(kPapelCaminho, c);
        ++nivel;
    }
    setCurrentRow(count() - 1);
    const QDir atual(m_caminho);
    // The listing takes a link to anything but a file (a device, say) for a folder: only what leads to a folder stays.
    for (const QFileInfo& sub : atual.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        if (!sub.isDir())
            continue;
        auto* item = new QListWidgetItem(fechada, QString(nivel * 2, QLatin1Char(' ')) + sub.fileName(), this);
        item->setData(kPapelCaminho, atual.filePath(sub.fileName()));
    }
}

} // namespace zev
