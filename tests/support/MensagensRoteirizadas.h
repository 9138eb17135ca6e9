#pragma once
// A message handler for tests: answers from a script and records every message shown.

#include "platform/Mensagens.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace zev::teste {

class MensagensRoteirizadas : public platform::MessageHandler {
public:
    struct Registro {
        QList<platform::MessageRequest> mostradas;
        QList<int> respostas; // answers in order; when empty the default button answers
        // The answer every message of a text takes, before the answers in order.
        QHash<QString, int> porTexto;
    };

    explicit MensagensRoteirizadas(std::shared_ptr<Registro> registro) : m_registro(std::move(registro)) {}

    int show(const platform::MessageRequest& request) override;

private:
    std::shared_ptr<Registro> m_registro;
};

// Installs a scripted handler for its lifetime and restores the previous one afterwards.
//
// A window tells what its building raised once it is on view, at the event loop's next turn; the user sees those
// messages before anything else can be done, so every question here is asked after them: the messages the windows
// queued are shown first (the events posted so far delivered, in their order, until no window's telling waits).
class RoteiroMensagens {
public:
    RoteiroMensagens();
    ~RoteiroMensagens();
    RoteiroMensagens(const RoteiroMensagens&) = delete;
    RoteiroMensagens& operator=(const RoteiroMensagens&) = delete;

    // Queues answers (platform::vbYes, vbNo, …) for the next messages, those after the ones already queued.
    void responde(std::initializer_list<int> respostas);
    // Every message of the text takes the answer from now on, whatever answers are queued; none (0) ends it.
    void respondeA(const QString& texto, int resposta);
    const QList<platform::MessageRequest>& mostradas() const;
    int quantidade() const { return static_cast<int>(mostradas().size()); }
    const platform::MessageRequest& ultima() const { return mostradas().last(); }
    // Forgets the messages shown so far, the queued ones with them.
    void limpa();

private:
    static void mostraAsDaFila();

    std::shared_ptr<MensagensRoteirizadas::Registro> m_registro;
    std::unique_ptr<platform::MessageHandler> m_anterior;
};

// While it lives, the texts of the messages told, and the answers given by their texts: a message whose text it is
// given is answered so, any other as the handler it stands over answers it (a test program's script).
class RespostasPorTexto {
public:
    explicit RespostasPorTexto(QHash<QString, int> respostas);
    ~RespostasPorTexto();
    RespostasPorTexto(const RespostasPorTexto&) = delete;
    RespostasPorTexto& operator=(const RespostasPorTexto&) = delete;

    const QStringList& textos() const { return m_textos; }

private:
    class Tratador;
    QStringList m_textos;
    Tratador* m_tratador = nullptr;
};

} // namespace zev::teste
