#include "controls/LeituraRemota.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace zev {

LeituraRemota::LeituraRemota(QObject* parent) : QObject(parent), m_rede(new QNetworkAccessManager(this)) {}

LeituraRemota::~LeituraRemota()
{
    cancela();
}

bool LeituraRemota::inicia(const QString& caminho)
{
    cancela();
    QUrl url(caminho);
    if (url.scheme().size() < 2 || QFileInfo(caminho).isAbsolute())
        url = QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath());
    if (!url.isValid())
        return false;
    QNetworkRequest pedido(url);
    // When the network fails, a copy the cache still holds will do.
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    pedido.setTransferTimeout(m_limite);
    QNetworkReply* resposta = m_rede->get(pedido);
    m_resposta = resposta;
    connect(resposta, &QNetworkReply::finished, this, [this, resposta] {
        resposta->deleteLater();
        if (m_resposta != resposta)
            return;
        m_resposta = nullptr;
        if (resposta->error() != QNetworkReply::NoError)
            Q_EMIT falhou();
        else
            Q_EMIT concluida(resposta->readAll());
    });
    return true;
}

void LeituraRemota::cancela()
{
    if (QNetworkReply* resposta = m_resposta) {
        m_resposta = nullptr;
        resposta->abort();
        resposta->deleteLater();
    }
}

} // namespace zev

// Compiled here rather than with the library's other meta-objects, so that a program that reads nothing remote
// links neither this reader nor the network module.
#include "moc_LeituraRemota.cpp"
