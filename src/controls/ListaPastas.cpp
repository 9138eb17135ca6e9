#include "controls/ListaPastas.h"

#include "controls/Icones.h"
#include "platform/Mensagens.h"
#include "platform/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace zev {

using namespace platform;

namespace {

constexpr int kPapelCaminho = Qt::UserRole;

QString textoDaUnidade(const QString& raiz, bool responde)
{
    return responde ? raiz : raiz + QStringLiteral(" (não responde)");
}

void avisa(QWidget* controle, const QString& caminho)
{
    MsgBox(TextoVolumeNaoResponde(caminho), vbExclamation, controle->window()->windowTitle());
}

} // namespace

ListaUnidades::ListaUnidades(QWidget* parent) : QComboBox(parent)
{
    // Every volume of the mount table asked at once; those that answer are listed as the system's list of volumes
    // lists them (ready, with a size but for the root), those that do not as not answering.
    QStringList raizes;
    for (const Montagem& volume : VolumesMontados())
        if (!raizes.contains(volume.ponto))
            raizes << volume.ponto;
    const QList<EstadoCaminho> estados = PerguntaCaminhos(raizes);
    for (qsizetype i = 0; i < raizes.size(); ++i) {
        const EstadoCaminho& e = estados[i];
        if (!e.respondeu)
            adiciona(raizes[i], false);
        else if (e.erro == 0 && e.volumePronto && (e.bytesTotal > 0 || raizes[i] == QLatin1String("/")))
            adiciona(raizes[i], true);
    }
    m_anterior = currentIndex();
    connect(this, &QComboBox::currentIndexChanged, this, &ListaUnidades::escolhida);
}

void ListaUnidades::adiciona(const QString& raiz, bool responde)
{
    addItem(textoDaUnidade(raiz, responde), raiz);
}

void ListaUnidades::marca(int indice, bool responde)
{
    setItemText(indice, textoDaUnidade(itemData(indice).toString(), responde));
}

QString ListaUnidades::drive() const
{
    return currentData().toString();
}

void ListaUnidades::setDrive(const QString& caminho)
{
    const QString raiz = RaizDe(caminho);
    if (raiz.isEmpty())
        return;
    int indice = findData(raiz);
    if (indice < 0) {
        adiciona(raiz, true);
        indice = count() - 1;
    }
    // Its volume has just answered for the path.
    m_respondeu = indice;
    setCurrentIndex(indice);
    m_respondeu = -1;
}

// A volume is asked again when chosen: one listed as not answering may answer now, one listed as answering may have
// stopped since.
void ListaUnidades::escolhida(int indice)
{
    if (indice < 0)
        return;
    const QString raiz = itemData(indice).toString();
    const bool responde = indice == m_respondeu || PerguntaCaminho(raiz).respondeu;
    marca(indice, responde);
    if (!responde) {
        {
            const QSignalBlocker semAviso(this);
            setCurrentIndex(m_anterior);
        }
        avisa(this, raiz);
        return;
    }
    m_anterior = indice;
    Q_EMIT Change();
}

ListaPastas::ListaPastas(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, &ListaPastas::abreItem);
}

bool ListaPastas::setPath(const QString& caminho)
{
    const QString novo = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    const auto aberta = [this](const EstadoCaminho& e) {
        m_naoRespondeu = !e.respondeu;
        return e.respondeu && e.erro == 0 && e.pasta && e.legivel;
    };
    // The current folder is only asked whether it is still there; another one is read whole.
    if (novo == m_caminho)
        return aberta(PerguntaCaminho(novo));
    const ConteudoPasta conteudo = PerguntaConteudo(novo);
    if (!aberta(conteudo.estado))
        return false;
    m_caminho = novo;
    mostra(conteudo);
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
    if (item == nullptr)
        return;
    const QString alvo = item->data(kPapelCaminho).toString();
    if (setPath(alvo))
        return;
    if (m_naoRespondeu) {
        avisa(this, alvo);
        return;
    }
    // The folder cannot be opened: when it went since the list was read, the list is read again, from the nearest
    // folder still there if the current one went too, so that it lists no folder that is not there.
    QString pasta = m_caminho;
    for (EstadoCaminho e = PerguntaCaminho(pasta); !e.pasta && pasta != QLatin1String("/");
         e = PerguntaCaminho(pasta)) {
        if (!e.respondeu) {
            avisa(this, pasta);
            return;
        }
        pasta = QFileInfo(pasta).absolutePath();
    }
    if (pasta != m_caminho && setPath(pasta))
        return;
    const ConteudoPasta atual = PerguntaConteudo(m_caminho);
    if (!atual.estado.respondeu)
        avisa(this, m_caminho);
    else
        mostra(atual);
}

void ListaPastas::mostra(const ConteudoPasta& conteudo)
{
    clear();
    const QIcon aberta = IconePadrao(QStyle::SP_DirOpenIcon);
    const QIcon fechada = IconePadrao(QStyle::SP_DirClosedIcon);
    // The path from the root down, by its names: the folders above the current one are not asked.
    QStringList caminhos{QStringLiteral("/")};
    for (const QString& parte : m_caminho.split(u'/', Qt::SkipEmptyParts))
        caminhos << QDir(caminhos.last()).filePath(parte);
    int nivel = 0;
    for (const QString& c : caminhos) {
        const QString nome = c == QLatin1String("/") ? c : QFileInfo(c).fileName();
        auto* item = new QListWidgetItem(aberta, QString(nivel * 2, QLatin1Char(' ')) + nome, this);
        item->setData(kPapelCaminho, c);
        ++nivel;
    }
    setCurrentRow(count() - 1);
    const QDir atual(m_caminho);
    // A link counts as what it leads to: only what leads to a folder is listed.
    for (const QString& sub : NomesDe(conteudo, TipoEntrada::Pasta, {}, true)) {
        auto* item = new QListWidgetItem(fechada, QString(nivel * 2, QLatin1Char(' ')) + sub, this);
        item->setData(kPapelCaminho, atual.filePath(sub));
    }
}

} // namespace zev
