/*
 * Turns the arguments of each call into one ItemLayout row, a plain description of a control;
 * building a row creates no widget. Kinds with a TipoControle of their own are described by the
 * row's values alone. The number field and the data-bound list go in as Outro and carry a fabrica,
 * which makes and sets up the widget when it is called with a parent. Text arguments are copied
 * into QStrings, so a row does not depend on the caller's buffers.
 */
#include "controls/ItensLayout.h"

#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"

namespace zev {

namespace {

// In twips, 1440 to the inch: 315 / 15 = 21 pixels at 96 dpi.
constexpr int kAlturaCampo = 315;

} // namespace

ItemLayout ItemMoldura(const char* nome, const char* legenda, int left, int top, int width, int height)
{
    // Captions are read as UTF-8, since Latin-1 would turn each accented letter into two
    // characters. The fields after height keep their defaults, so a frame names no moldura.
    return {QString::fromLatin1(nome), TipoControle::Moldura, QString::fromUtf8(legenda), left, top, width, height};
}

ItemLayout ItemRotulo(const char* nome, const char* legenda, int left, int top, int width, const char* moldura,
                      int height)
{
    // The values are positional: the 0 fills the length's place so that moldura lands in its own.
    return {QString::fromLatin1(nome),   TipoControle::Rotulo, QString::fromUtf8(legenda), left, top, width, height, 0,
            QString::fromLatin1(moldura)};
}

ItemLayout ItemCaixa(const char* nome, int left, int top, int width, int tamanho, const char* moldura)
{
    return {QString::fromLatin1(nome),   TipoControle::Texto, QString(), left, top, width, kAlturaCampo, tamanho,
            QString::fromLatin1(moldura)};
}

ItemLayout ItemNumero(const char* nome, int left, int top, int width, int decimais, int tamanho, const char* moldura)
{
    ItemLayout item{QString::fromLatin1(nome),   TipoControle::Outro, QString(), left, top, width, kAlturaCampo, 0,
                    QString::fromLatin1(moldura)};
    // The decimals and the length reach the field only through this capture; the row's own length
    // stays 0.
    item.fabrica = [decimais, tamanho](QWidget* pai) {
        auto* campo = new ValorMonetario(pai);
        campo->setNumDecimais(decimais);
        campo->setTamanhoMax(tamanho);
        return campo;
    };
    return item;
}

ItemLayout ItemMascara(const char* nome, const char* mascara, int left, int top, int width, const char* moldura)
{
    // The mask travels in the place other kinds use for their caption.
    return {QString::fromLatin1(nome),
            TipoControle::Mascara,
            QString::fromLatin1(mascara),
            left,
            top,
            width,
            kAlturaCampo,
            0,
            QString::fromLatin1(moldura)};
}

ItemLayout ItemLista(const char* nome, const char* query, const char* campoTexto, const char* campoItem, int left,
                     int top, int width, const char* moldura)
{
    ItemLayout item{QString::fromLatin1(nome),   TipoControle::Outro, QString(), left, top, width, kAlturaCampo, 0,
                    QString::fromLatin1(moldura)};
    const QString consulta = QString::fromLatin1(query);
    const QString texto = QString::fromLatin1(campoTexto);
    const QString codigo = QString::fromLatin1(campoItem);
    // Captured by value as QStrings, because the lambda runs after this function has returned.
    item.fabrica = [consulta, texto, codigo](QWidget* pai) {
        auto* lista = new UCComboBox(pai);
        lista->setQuery(consulta);
        lista->setCampoTexto(texto);
        lista->setCampoItem(codigo);
        return lista;
    };
    return item;
}

ItemLayout ItemSeletor(const char* nome, const char* itens, int left, int top, int width, const char* moldura)
{
    // The "|" list is stored whole in the caption's place; nothing is split here.
    return {
        QString::fromLatin1(nome),   TipoControle::Combo, QString::fromUtf8(itens), left, top, width, kAlturaCampo, 0,
        QString::fromLatin1(moldura)};
}

ItemLayout ItemGrade(const char* nome, int left, int top, int width, int height)
{
    return {QString::fromLatin1(nome), TipoControle::GradeLista, QString(), left, top, width, height};
}

ItemLayout ItemBotao(const char* nome, const char* legenda, int left, int top, int width, int height,
                     const char* moldura)
{
    return {QString::fromLatin1(nome),   TipoControle::Botao, QString::fromUtf8(legenda), left, top, width, height, 0,
            QString::fromLatin1(moldura)};
}

} // namespace zev
