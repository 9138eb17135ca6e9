#include "controls/DigitacaoLista.h"

#include "controls/NotaCampo.h"
#include "controls/Teclado.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace zev {

int ItemQueComeca(const QStringList& itens, const QString& texto)
{
    if (texto.isEmpty())
        return -1;
    for (qsizetype i = 0; i < itens.size(); ++i)
        if (itens.at(i).startsWith(texto, Qt::CaseInsensitive))
            return static_cast<int>(i);
    return -1;
}

QString NotaSemItem(const QString& texto)
{
    return QStringLiteral("Nenhum item desta lista começa com “%1”.").arg(texto);
}

int DigitacaoLista::acrescenta(QChar caractere, const QStringList& itens)
{
    const int item = ItemQueComeca(itens, m_texto + caractere);
    if (item >= 0)
        m_texto += caractere;
    return item;
}

int DigitacaoLista::apaga(const QStringList& itens)
{
    m_texto.chop(1);
    return ItemQueComeca(itens, m_texto);
}

QStringList TextosDaLista(const QComboBox* lista)
{
    QStringList textos;
    textos.reserve(lista->count());
    for (int i = 0; i < lista->count(); ++i)
        textos << lista->itemText(i);
    return textos;
}

namespace {

// A key pressed in a list, judged by the text typed: -2 for a key that types nothing (a new text begins, but for a
// modifier alone), the item the text starts once the key is in it, or -1 for a character refused (told in the note)
// and a Backspace that leaves nothing.
constexpr int kSemCaractere = -2;

int Julga(DigitacaoLista& digitacao, const QKeyEvent* evento, const QComboBox* lista, QWidget* nota, const QRect& area)
{
    if (teclado::SoModificador(evento->key()))
        return kSemCaractere;
    // A character typed (none for a shortcut, a control key, Delete), or Backspace.
    const int codigo = teclado::CodigoCaractere(evento);
    const QChar caractere = codigo >= teclado::vbKeySpace ? QChar(codigo) : QChar();
    const bool apaga = codigo == teclado::vbKeyBack;
    if (caractere.isNull() && !apaga) {
        digitacao.recomeca();
        return kSemCaractere;
    }
    const QStringList textos = TextosDaLista(lista);
    if (apaga)
        return digitacao.apaga(textos);
    const int item = digitacao.acrescenta(caractere, textos);
    if (item < 0)
        MostraNota(nota, NotaSemItem(digitacao.texto() + caractere), area);
    return item;
}

} // namespace

bool TeclaNaListaAberta(QComboBox* lista, DigitacaoLista& digitacao, const QKeyEvent* evento, QWidget* nota,
                        const QRect& area)
{
    const int item = Julga(digitacao, evento, lista, nota != nullptr ? nota : lista, area);
    if (item >= 0) {
        QAbstractItemView* vista = lista->view();
        const QModelIndex indice = lista->model()->index(item, lista->modelColumn(), lista->rootModelIndex());
        vista->setCurrentIndex(indice);
        vista->scrollTo(indice);
    }
    return item != kSemCaractere;
}

EscolhaPorDigitacao::EscolhaPorDigitacao(QComboBox* lista, QWidget* nota)
    : QObject(lista), m_lista(lista), m_vista(lista->view()), m_nota(nota)
{
    // The pop-up is made before the filters: the list's events while it is made would ask for it again.
    lista->installEventFilter(this);
    m_vista->installEventFilter(this);
    // An accented letter typed goes on the text as any other.
    teclado::ComposicaoComoTecla(lista);
    teclado::ComposicaoComoTecla(m_vista);
    // Another choice (the program's, the mouse's, an arrow's) begins a new text.
    connect(lista, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_escolhendo)
            m_digitacao.recomeca();
    });
}

EscolhaPorDigitacao* EscolhaPorDigitacao::Da(const QComboBox* lista)
{
    return lista->findChild<EscolhaPorDigitacao*>(QString(), Qt::FindDirectChildrenOnly);
}

EscolhaPorDigitacao::Tecla EscolhaPorDigitacao::digita(const QKeyEvent* evento)
{
    // Space with nothing typed opens the list, as it always did.
    if (evento->key() == Qt::Key_Space && m_digitacao.texto().isEmpty())
        return Tecla::Outra;
    const int item = Julga(m_digitacao, evento, m_lista, m_nota != nullptr ? m_nota.data() : m_lista, {});
    if (item == kSemCaractere)
        return Tecla::Outra;
    if (item < 0)
        return Tecla::Recusada;
    if (item != m_lista->currentIndex()) {
        const QScopedValueRollback<bool> escolhendo(m_escolhendo, true);
        m_lista->setCurrentIndex(item);
        // The user's pick, as a click on the item in the open list is.
        Q_EMIT m_lista->activated(item);
        Q_EMIT m_lista->textActivated(m_lista->itemText(item));
    }
    return Tecla::Escolhida;
}

bool EscolhaPorDigitacao::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool naLista = objeto == m_lista;
    const bool naVista = objeto == m_vista;
    if (!naLista && !naVista)
        return QObject::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        // A list one types into with a text of its own searches as its text says.
        if (m_lista->isEditable())
            return false;
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        if (naVista)
            return TeclaNaListaAberta(m_lista, m_digitacao, tecla, m_nota != nullptr ? m_nota.data() : m_lista);
        return digita(tecla) != Tecla::Outra;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::Show:
    case QEvent::Hide:
        m_digitacao.recomeca();
        return false;
    default:
        return false;
    }
}

} // namespace zev
