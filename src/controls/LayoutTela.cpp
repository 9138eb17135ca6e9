#include "controls/LayoutTela.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/DigitacaoLista.h"
#include "controls/GradeFlex.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QToolBar>

namespace zev {

namespace {

QMetaProperty propriedadeValor(const QWidget* controle, const QByteArray& nome)
{
    const QMetaObject* meta = controle->metaObject();
    return nome.isEmpty() ? meta->userProperty() : meta->property(meta->indexOfProperty(nome.constData()));
}

} // namespace

ItemLayout ComColuna(ItemLayout item, const QString& coluna, LeituraValor leitura, const QByteArray& propriedade)
{
    item.coluna = coluna;
    item.leitura = leitura;
    item.propriedade = propriedade;
    return item;
}

QVariant ValorTexto(const QString& texto, bool brancosSaoVazios)
{
    const bool vazio = brancosSaoVazios ? texto.trimmed().isEmpty() : texto.isEmpty();
    return vazio ? QVariant(QMetaType::fromType<QString>()) : QVariant(texto);
}

LayoutTela::LayoutTela(QWidget* tela) : m_tela(tela) {}

QWidget* LayoutTela::conteiner(const QString& nome) const
{
    if (nome.isEmpty())
        return m_tela;
    const qsizetype doisPontos = nome.indexOf(QLatin1Char(':'));
    if (doisPontos < 0) {
        QWidget* pai = m_controles.value(nome);
        Q_ASSERT_X(pai != nullptr, "LayoutTela", "container not created before its controls");
        return pai != nullptr ? pai : m_tela;
    }
    auto* abas = qobject_cast<AbasTela*>(m_controles.value(nome.left(doisPontos)));
    QWidget* pagina = abas != nullptr ? abas->pagina(nome.mid(doisPontos + 1).toInt()) : nullptr;
    Q_ASSERT_X(pagina != nullptr, "LayoutTela", "tab page not created before its controls");
    return pagina != nullptr ? pagina : m_tela;
}

QWidget* LayoutTela::cria(const ItemLayout& item)
{
    QWidget* pai = conteiner(item.conteiner);
    QWidget* controle = nullptr;
    switch (item.tipo) {
    case TipoControle::Rotulo:
        controle = new QLabel(item.legenda, pai);
        break;
    case TipoControle::Texto: {
        auto* texto = new QLineEdit(pai);
        if (item.tamanho > 0)
            texto->setMaxLength(item.tamanho);
        controle = texto;
        break;
    }
    case TipoControle::Mascara:
        controle = new CampoMascara(item.legenda, pai);
        break;
    case TipoControle::Botao:
        controle = new QPushButton(item.legenda, pai);
        break;
    case TipoControle::Opcao: {
        auto* opcao = new QRadioButton(item.legenda, pai);
        teclado::EscolhePorSetas(opcao);
        controle = opcao;
        break;
    }
    case TipoControle::Marcacao:
        controle = new QCheckBox(item.legenda, pai);
        break;
    case TipoControle::Moldura:
        controle = new QGroupBox(item.legenda, pai);
        break;
    case TipoControle::Painel:
        controle = new QWidget(pai);
        break;
    case TipoControle::Lista:
        controle = new QListWidget(pai);
        break;
    case TipoControle::Combo: {
        auto* lista = new QComboBox(pai);
        new EscolhaPorDigitacao(lista);
        controle = lista;
        break;
    }
    case TipoControle::GradeMatriz:
        controle = new zev::GradeMatriz(pai);
        break;
    case TipoControle::GradeLista:
        controle = new zev::GradeLista(pai);
        break;
    case TipoControle::GradeFlex:
        controle = new zev::GradeFlex(pai);
        break;
    case TipoControle::Abas: {
        auto* abas = new AbasTela(pai);
        abas->setAbas(item.legenda.split(QLatin1Char('|')));
        controle = abas;
        break;
    }
    case TipoControle::Outro:
        Q_ASSERT_X(item.fabrica, "LayoutTela", "a control of another kind needs its factory");
        controle = item.fabrica ? item.fabrica(pai) : new QWidget(pai);
        if (controle->parentWidget() != pai)
            controle->setParent(pai);
        break;
    }
    controle->setObjectName(item.nome);
    platform::posiciona(controle, item.left, item.top, item.width, item.height);
    m_controles.insert(item.nome, controle);
    if (!item.coluna.isEmpty() || item.campo) {
        Q_ASSERT_X(propriedadeValor(controle, item.propriedade).isValid(), "LayoutTela",
                   "a control that names a column needs the property that holds its value");
        m_mapeados.append(item);
    }
    return controle;
}

void LayoutTela::cria(const QVector<ItemLayout>& itens)
{
    for (const ItemLayout& item : itens)
        cria(item);
}

void LayoutTela::escreve(const ItemLayout& item, const QVariant& valor) const
{
    QWidget* controle = m_controles.value(item.nome);
    const QMetaProperty propriedade = propriedadeValor(controle, item.propriedade);
    // A number shown in a text takes the row's pattern, or the program's notation, and keeps every decimal it has:
    // a number field shows it rounded to its own decimals and gives it back whole, so a record shown and saved
    // again keeps what was stored.
    const bool numero = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::LongLong ||
                        valor.typeId() == QMetaType::Int;
    if (numero && propriedade.typeId() == QMetaType::QString) {
        const QString formato = item.campo ? item.campo->formato : QString();
        propriedade.write(controle, TextoExato(valor.toDouble(), formato.isEmpty() ? u"0" : QStringView(formato)));
        return;
    }
    // An unchecked option of an exclusive group cannot clear itself: the group lets it for the moment.
    if (auto* opcao = qobject_cast<QAbstractButton*>(controle);
        opcao != nullptr && opcao->autoExclusive() && propriedade.typeId() == QMetaType::Bool) {
        opcao->setAutoExclusive(false);
        propriedade.write(controle, valor.toBool());
        opcao->setAutoExclusive(true);
        return;
    }
    propriedade.write(controle, valor);
}

namespace detalhe {

double NumeroDoValor(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::QString)
        return LeNumero(valor.toString()).value_or(0.0);
    return valor.toDouble();
}

} // namespace detalhe

void LayoutTela::mostra(const QSqlRecord& registro)
{
    for (const ItemLayout& item : std::as_const(m_mapeados))
        if (!item.coluna.isEmpty())
            escreve(item, registro.value(item.coluna));
}

void LayoutTela::limpa(const QStringList& exceto)
{
    for (const ItemLayout& item : std::as_const(m_mapeados))
        if (!exceto.contains(item.nome))
            escreve(item, QVariant());
}

QVariant LayoutTela::leControle(const ItemLayout& item) const
{
    const QWidget* controle = m_controles.value(item.nome);
    const QVariant valor = propriedadeValor(controle, item.propriedade).read(controle);
    return item.leitura == LeituraValor::Valor
               ? valor
               : ValorTexto(valor.toString(), item.leitura == LeituraValor::BrancosNulos);
}

QVariantHash LayoutTela::le() const
{
    QVariantHash valores;
    for (const ItemLayout& item : m_mapeados)
        if (!item.coluna.isEmpty())
            valores.insert(item.coluna, leControle(item));
    return valores;
}

void LayoutTela::mostraCampos(const void* registro, std::type_index tipo)
{
    for (const ItemLayout& item : std::as_const(m_mapeados)) {
        if (!item.campo || item.campo->registro != tipo)
            continue;
        const QVariant valor = item.campo->le(registro);
        if (item.campo->valorMarcado.isValid())
            escreve(item, !valor.isNull() && valor == item.campo->valorMarcado);
        else
            escreve(item, valor);
    }
}

void LayoutTela::leCampos(void* registro, std::type_index tipo) const
{
    for (const ItemLayout& item : m_mapeados) {
        if (!item.campo || item.campo->registro != tipo)
            continue;
        const QVariant valor = leControle(item);
        if (item.campo->valorMarcado.isValid()) {
            if (valor.toBool())
                item.campo->grava(registro, item.campo->valorMarcado);
        } else {
            item.campo->grava(registro, valor);
        }
    }
}

void LayoutTela::ordemTabulacao(const QStringList& nomes) const
{
    QList<QWidget*> paradas;
    for (const QString& nome : nomes) {
        if (QWidget* w = controle(nome)) {
            // A control made of inner widgets moves whole, its inner widgets with it: left where it was made, it
            // would stand in the order twice, there and at its inner field, and Tab would come back round to it
            // from there. Qt moves only a widget that takes the focus itself: it takes it as its inner field does.
            if (w->focusPolicy() == Qt::NoFocus && w->focusProxy() != nullptr)
                w->setFocusPolicy(w->focusProxy()->focusPolicy());
            paradas << w;
            continue;
        }
        // The screen's tool bar: each of its buttons, those enabled, in the bar's order.
        auto* barra = m_tela->findChild<QToolBar*>(nome);
        Q_ASSERT_X(barra != nullptr, "LayoutTela", "a stop of the tab order that is neither a control nor a tool bar");
        if (barra == nullptr)
            continue;
        paradas << teclado::BotoesNaTabulacao(barra);
    }
    for (qsizetype i = 1; i < paradas.size(); ++i)
        QWidget::setTabOrder(paradas.at(i - 1), paradas.at(i));
    // Qt moves the inner widgets that take the focus; one that hands it up to the widget holding it (a list's or a
    // grid's viewport) stays behind, and Shift+Tab would stop there and land in that list out of turn. Each goes
    // right after the widget it hands the focus to, which it can only while it takes the focus itself.
    for (QWidget* parada : std::as_const(paradas))
        for (QWidget* interno : parada->findChildren<QWidget*>()) {
            QWidget* proxy = interno->focusProxy();
            if (proxy == nullptr || !proxy->isAncestorOf(interno) || interno->focusPolicy() != Qt::NoFocus)
                continue;
            interno->setFocusProxy(nullptr);
            interno->setFocusPolicy(Qt::TabFocus);
            QWidget::setTabOrder(proxy, interno);
            interno->setFocusPolicy(Qt::NoFocus);
            interno->setFocusProxy(proxy);
        }
}

} // namespace zev
