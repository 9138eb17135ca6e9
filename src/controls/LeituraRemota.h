#pragma once
// Reads a remote path in the background and hands over its bytes: a URL through Qt's network access
// (http, https, ftp, file), a plain path as a local file. One read at a time; a new read cancels the one
// under way. A read that reports an error, or that takes longer than the limit, ends as a failure.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace zev {

class LeituraRemota : public QObject {
    Q_OBJECT
public:
    explicit LeituraRemota(QObject* parent = nullptr);
    ~LeituraRemota() override;

    // False when the read cannot start (a path that names nothing readable).
    bool inicia(const QString& caminho);
    void cancela();
    void setLimite(int ms) { m_limite = ms; }

Q_SIGNALS:
    void concluida(const QByteArray& dados);
    void falhou();

private:
    QNetworkAccessManager* m_rede = nullptr;
    QPointer<QNetworkReply> m_resposta;
    int m_limite = 30000;
};

} // namespace zev
