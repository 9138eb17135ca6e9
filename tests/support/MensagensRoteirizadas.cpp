#include "MensagensRoteirizadas.h"

namespace zev::teste {

using namespace platform;

int MensagensRoteirizadas::show(const MessageRequest& request)
{
    m_registro->mostradas << request;
    if (!m_registro->respostas.isEmpty())
        return m_registro->respostas.takeFirst();
    const int padrao = (request.style & kDefaultButtonMask) >> 8;
    static const QList<QList<int>> botoes = {
        {vbOK},        {vbOK, vbCancel},   {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel}};
    const QList<int>& conjunto = botoes.value(request.buttons(), {vbOK});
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
    for (int r : respostas)
        m_registro->respostas << r;
}

} // namespace zev::teste
