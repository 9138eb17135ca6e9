/*
 * Judges the characters typed into a control of figures and, while its DigitacaoFigura refuses
 * digits, listens to the whole application as an event filter. After each judged key, tecla() has
 * acompanha() bring the filter in line with the refusal; eventFilter() then reports the first key
 * that is no figure and takes itself off once the refusal is over. It consumes no event.
 */
#include "controls/VigiaDigitos.h"

#include "controls/NotaCampo.h"
#include "controls/Teclado.h"

#include <QApplication>
#include <QKeyEvent>

namespace zev {

VigiaDigitos::VigiaDigitos(QWidget* controle, DigitacaoFigura& digitacao)
    : QObject(controle), m_controle(controle), m_digitacao(digitacao)
{
}

JuizoTecla VigiaDigitos::tecla(const TextoDigitado& texto, QChar caractere, bool colando, const QRect& area)
{
    if (colando)
        return m_digitacao.julga(texto, caractere);
    const JuizoTecla juizo = m_digitacao.tecla(texto, caractere);
    acompanha();
    if (juizo.recusada && m_controle != nullptr)
        MostraNota(m_controle, juizo.nota, area);
    return juizo;
}

void VigiaDigitos::acompanha()
{
    if (m_digitacao.recusandoDigitos() == m_vigiando)
        return;
    if (m_vigiando) {
        termina();
        return;
    }
    // Seen by the application before any control's own filters, the screens' among them.
    qApp->installEventFilter(this);
    m_vigiando = true;
}

void VigiaDigitos::termina()
{
    qApp->removeEventFilter(this);
    m_vigiando = false;
}

bool VigiaDigitos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    // The control may be gone (the QPointer is then null) or the refusal already over: the filter
    // removes itself at the next key press.
    if (!m_digitacao.recusandoDigitos() || m_controle == nullptr) {
        termina();
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(objeto);
    // Keys for widgets outside the control do not count; its children do.
    if (widget == nullptr || (widget != m_controle && !m_controle->isAncestorOf(widget)))
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString texto = tecla->text();
    const bool figura = teclado::TeclaDecimal(tecla) ||
                        (texto.size() == 1 &&
                         ((texto.at(0) >= u'0' && texto.at(0) <= u'9') || texto.at(0) == u',' || texto.at(0) == u'.'));
    if (figura)
        return false;
    m_digitacao.semCaractere(tecla->key());
    if (!m_digitacao.recusandoDigitos())
        termina();
    return false;
}

} // namespace zev
