#pragma once
// A message handler for tests: answers from a script and records every message shown.

#include "platform/Mensagens.h"

#include <QList>

namespace zev::teste {

class MensagensRoteirizadas : public platform::MessageHandler {
public:
    struct Registro {
        QList<platform::MessageRequest> mostradas;
        QList<int> respostas; // answers in order; when empty the default button answers
    };

    explicit MensagensRoteirizadas(std::shared_ptr<Registro> registro) : m_registro(std::move(registro)) {}

    int show(const platform::MessageRequest& request) override;

private:
    std::shared_ptr<Registro> m_registro;
};

// Installs a scripted handler for its lifetime and restores the previous one afterwards.
class RoteiroMensagens {
public:
    RoteiroMensagens();
    ~RoteiroMensagens();
    RoteiroMensagens(const RoteiroMensagens&) = delete;
    RoteiroMensagens& operator=(const RoteiroMensagens&) = delete;

    // Queues answers (platform::vbYes, vbNo, …) for the next messages.
    void responde(std::initializer_list<int> respostas);
    const QList<platform::MessageRequest>& mostradas() const { return m_registro->mostradas; }
    int quantidade() const { return static_cast<int>(m_registro->mostradas.size()); }
    const platform::MessageRequest& ultima() const { return m_registro->mostradas.last(); }
    void limpa() { m_registro->mostradas.clear(); }

private:
    std::shared_ptr<MensagensRoteirizadas::Registro> m_registro;
    std::unique_ptr<platform::MessageHandler> m_anterior;
};

} // namespace zev::teste
