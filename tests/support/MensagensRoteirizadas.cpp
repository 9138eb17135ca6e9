/*
 * Answers message requests without a user and records them. While a RoteiroMensagens lives, show()
 * looks for an answer by text, then in the queue, then takes the default button; the script and
 * the handler share one Registro, so both see the same state. RespostasPorTexto stacks a second
 * handler on top and passes on what it has no answer for. Each destructor puts the earlier handler
 * back, so nested scopes must end in reverse order.
 */
#include "MensagensRoteirizadas.h"

#include "controls/MaquinaModos.h"

#include <QCoreApplication>

namespace zev::teste {

using namespace platform;

int MensagensRoteirizadas::show(const MessageRequest& request)
{
    m_registro->mostradas << request;
    // An answer by text returns here and leaves the queue untouched for later messages.
    if (const auto porTexto = m_registro->porTexto.constFind(request.text); porTexto != m_registro->porTexto.cend())
        return *porTexto;
    if (!m_registro->respostas.isEmpty())
        return m_registro->respostas.takeFirst();
    // The default button as an index from zero: bits worth 0x100 give 1, which in the Yes/No row
    // picks vbNo.
    const int padrao = (request.style & kDefaultButtonMask) >> 8;
    static const QList<QList<int>> botoes = {
        {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel}};
    const QList<int>& conjunto = botoes.value(request.buttons(), {vbOK});
    // An index past the row's end falls back to its first button.
    return conjunto.value(padrao, conjunto.first());
}

RoteiroMensagens::RoteiroMensagens() : m_registro(std::make_shared<MensagensRoteirizadas::Registro>())
{
    m_anterior = setMessageHandler(std::make_unique<MensagensRoteirizadas>(m_registro));
}

RoteiroMensagens::~RoteiroMensagens()
{
    setMessageHandler(std::move(m_anterior));
}

void RoteiroMensagens::responde(std::initializer_list<int> respostas)
{
    // Messages already waiting are shown first, so they cannot use up the new answers.
    mostraAsDaFila();
    for (int r : respostas)
        m_registro->respostas << r;
}

void RoteiroMensagens::respondeA(const QString& texto, int resposta)
{
    mostraAsDaFila();
    if (resposta == 0)
        m_registro->porTexto.remove(texto);
    else
        m_registro->porTexto.insert(texto, resposta);
}

const QList<MessageRequest>& RoteiroMensagens::mostradas() const
{
    mostraAsDaFila();
    return m_registro->mostradas;
}

void RoteiroMensagens::limpa()
{
    mostraAsDaFila();
    m_registro->mostradas.clear();
}

void RoteiroMensagens::mostraAsDaFila()
{
    // Only posted events: no clock, no window system's event, so the same run sees the same messages.
    while (MaquinaModos::AvisosNaFila() > 0)
        QCoreApplication::sendPostedEvents();
}

class RespostasPorTexto::Tratador : public MessageHandler {
public:
    Tratador(QHash<QString, int> respostas, QStringList& textos) : m_respostas(std::move(respostas)), m_textos(textos)
    {
    }
    int show(const MessageRequest& request) override
    {
        m_textos << request.text;
        if (const auto resposta = m_respostas.constFind(request.text); resposta != m_respostas.cend())
            return *resposta;
        return anterior->show(request);
    }
    std::unique_ptr<MessageHandler> anterior;

private:
    QHash<QString, int> m_respostas;
    // Refers to the owner's list, which must outlive this handler.
    QStringList& m_textos;
};

RespostasPorTexto::RespostasPorTexto(QHash<QString, int> respostas)
{
    auto tratador = std::make_unique<Tratador>(std::move(respostas), m_textos);
    // Ownership moves away on the next line; the raw pointer keeps anterior reachable for the
    // destructor.
    m_tratador = tratador.get();
    m_tratador->anterior = setMessageHandler(std::move(tratador));
}

RespostasPorTexto::~RespostasPorTexto()
{
    setMessageHandler(std::move(m_tratador->anterior));
}

} // namespace zev::teste
