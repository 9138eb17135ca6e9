#pragma once
// Builds a screen's controls from a table that mirrors the screen's control table: name, kind,
// caption, position and size in twips, length, and the container (a frame or a tab page created
// earlier in the table). Controls take the focus in the order of the table.
//
// A row may name the record column its control shows: the table then also maps a record to the screen.
// Each control holds its value in its user property (a text field's text, a masked field's text with
// its literals, a data-bound combo box's code, a check box's state) unless the row names another one,
// and the row says how a text is read back (an empty one as Null, or blanks too). Showing a record,
// clearing the screen and reading the values to store are then one call each:
//
//     LayoutTela layout(this);
//     layout.cria({
//         {"Frame2", TipoControle::Moldura, "Diretoria da Empresa", 0, 120, 9375, 2475},
//         {"TDBGrid1", TipoControle::GradeMatriz, {}, 120, 240, 9135, 2055, 0, "Frame2"},
//         {"mskDBCPFPF", TipoControle::Mascara, "###.###.###-##", 960, 270, 1425, 315},
//         {"txtDBNomePF", TipoControle::Texto, {}, 960, 600, 5000, 315, 80},
//         {"SSTab1", TipoControle::Abas, "Dados Gerais (1)|Dados Gerais (2)", 45, 510, 9405, 4695},
//         {"txtProfundidade", TipoControle::Texto, {}, 240, 600, 1200, 315, 10, "SSTab1:1"},
//         {"cmbMina", TipoControle::Outro, {}, 120, 360, 6765, 315, 0, {}, [](QWidget* p) { return new UCComboBox(p);
//         }},
//     });
//     auto* grade = layout.controle<GradeMatriz>("TDBGrid1");
//
//     layout.cria(ComColuna({"txtDBBairroPF", TipoControle::Texto, {}, 960, 705, 2355, 315, 50}, "Bairro",
//                           LeituraValor::VazioNulo));
//     layout.mostra(lista->registroAtual());   layout.limpa();   const QVariantHash valores = layout.le();
//
// A row may instead name a field of the typed record the screen's data module reads and writes: showing the
// record and reading it back are then typed too. Numbers shown in a text take the row's format; an option or a
// box stands for one value of its field (checked when the field holds it; read back only when checked):
//
//     layout.cria(ComCampo(ItemCaixa("txtNacional", 2280, 5310, 855), &InvestimentoMina::capitalNacional, "##0.00"));
//     layout.cria(ComCampo(ItemSeletor("OptSim", ...), &InvestimentoMina::investimentoAnoBase, QStringLiteral("S")));
//     layout.mostra(dados);   InvestimentoMina lido = layout.le(InvestimentoMina{});

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>

class QSqlRecord;

namespace zev {

enum class TipoControle {
    Rotulo,      // QLabel
    Texto,       // QLineEdit; the length limits the characters
    Mascara,     // CampoMascara; the caption is the mask
    Botao,       // QPushButton
    Opcao,       // QRadioButton (exclusive within its container)
    Marcacao,    // QCheckBox
    Moldura,     // QGroupBox, a container
    Painel,      // QWidget, a container that draws nothing (no frame, no caption)
    Lista,       // QListWidget
    Combo,       // QComboBox (a drop-down list)
    GradeMatriz, // array grid
    GradeLista,  // list grid over a query
    GradeFlex,   // flex grid
    Abas,        // AbasTela, a container; the caption lists the tabs separated by "|"
    Outro,       // made by the item's factory
};

// How a control's value is read back as its column's value.
enum class LeituraValor {
    Valor,        // as the control holds it
    VazioNulo,    // an empty text is Null
    BrancosNulos, // a text of blanks only is Null too
};

// How a row reaches a field of a typed record (ComCampo).
struct AcessoCampo {
    std::type_index registro = typeid(void);
    std::function<QVariant(const void*)> le;
    std::function<void(void*, const QVariant&)> grava;
    QString formato;       // a number shown in a text, with this pattern
    QVariant valorMarcado; // an option or a box: the field's value it stands for
};

struct ItemLayout {
    QString nome;
    TipoControle tipo = TipoControle::Rotulo;
    QString legenda;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tamanho = 0;
    QString conteiner; // a frame's name, or a tab control's name, ":" and the tab; empty: the screen
    std::function<QWidget*(QWidget* pai)> fabrica;
    QString coluna; // the record column the control shows and gives back; empty: none
    LeituraValor leitura = LeituraValor::Valor;
    QByteArray propriedade;                   // the property that holds the value; empty: the control's user property
    std::shared_ptr<const AcessoCampo> campo; // the typed record's field the control shows and gives back
};

namespace detalhe {

// A field's value as the layout moves it: Null for nothing, numbers as numbers, texts as texts.
template <class T> struct ConversaoCampo {
    static QVariant para(const T& valor) { return QVariant::fromValue(valor); }
    static T de(const QVariant& valor) { return valor.value<T>(); }
};
template <> struct ConversaoCampo<QVariant> {
    static QVariant para(const QVariant& valor) { return valor; }
    static QVariant de(const QVariant& valor) { return valor; }
};
// A number read from a text is read in the program's notation ("1.234,56").
double NumeroDoValor(const QVariant& valor);
template <> struct ConversaoCampo<double> {
    static QVariant para(double valor) { return valor; }
    static double de(const QVariant& valor) { return NumeroDoValor(valor); }
};
template <> struct ConversaoCampo<qint64> {
    static QVariant para(qint64 valor) { return valor; }
    static qint64 de(const QVariant& valor) { return static_cast<qint64>(NumeroDoValor(valor)); }
};
template <> struct ConversaoCampo<int> {
    static QVariant para(int valor) { return valor; }
    static int de(const QVariant& valor) { return static_cast<int>(NumeroDoValor(valor)); }
};
template <> struct ConversaoCampo<QString> {
    static QVariant para(const QString& valor) { return valor; }
    static QString de(const QVariant& valor) { return valor.toString(); }
};
template <class T> struct ConversaoCampo<std::optional<T>> {
    static QVariant para(const std::optional<T>& valor) { return valor ? ConversaoCampo<T>::para(*valor) : QVariant(); }
    static std::optional<T> de(const QVariant& valor)
    {
        if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty()))
            return std::nullopt;
        return ConversaoCampo<T>::de(valor);
    }
};

} // namespace detalhe

// The row, naming a field of a typed record. formato: the pattern of a number shown in a text.
template <class R, class T>
ItemLayout ComCampo(ItemLayout item, T R::*membro, const QString& formato = {},
                    LeituraValor leitura = LeituraValor::Valor, const QByteArray& propriedade = {})
{
    auto acesso = std::make_shared<AcessoCampo>();
    acesso->registro = typeid(R);
    acesso->le = [membro](const void* r) {
        return detalhe::ConversaoCampo<T>::para(static_cast<const R*>(r)->*membro);
    };
    acesso->grava = [membro](void* r, const QVariant& v) {
        static_cast<R*>(r)->*membro = detalhe::ConversaoCampo<T>::de(v);
    };
    acesso->formato = formato;
    item.campo = std::move(acesso);
    item.leitura = leitura;
    item.propriedade = propriedade;
    return item;
}

// The row of an option button or a check box standing for one value of a record's field.
template <class R, class T> ItemLayout ComCampo(ItemLayout item, T R::*membro, const QVariant& valorMarcado)
{
    item = ComCampo(std::move(item), membro);
    auto acesso = std::make_shared<AcessoCampo>(*item.campo);
    acesso->valorMarcado = valorMarcado;
    item.campo = std::move(acesso);
    return item;
}

// The row, naming the record column of its control.
ItemLayout ComColuna(ItemLayout item, const QString& coluna, LeituraValor leitura = LeituraValor::Valor,
                     const QByteArray& propriedade = {});

// A text as a column value: Null when empty (or, with brancosSaoVazios, when it holds only blanks),
// otherwise the text as typed.
QVariant ValorTexto(const QString& texto, bool brancosSaoVazios = false);

class LayoutTela {
public:
    explicit LayoutTela(QWidget* tela);

    QWidget* cria(const ItemLayout& item);
    void cria(const QVector<ItemLayout>& itens);

    QWidget* controle(const QString& nome) const { return m_controles.value(nome); }
    template <class T> T* controle(const QString& nome) const { return qobject_cast<T*>(controle(nome)); }

    // The controls that name a column, in the order of the table (a control whose value decides another's
    // list, such as a state before its municipalities, comes first). A column the record lacks shows as
    // Null.
    void mostra(const QSqlRecord& registro);
    // Empties every control that names a column, but those named in `exceto` (by control name).
    void limpa(const QStringList& exceto = {});
    // Column → value of every control that names a column, read by each row's rule.
    QVariantHash le() const;

    // The controls that name a field of R show the record's values, in the order of the table.
    template <class R> void mostra(const R& registro) { mostraCampos(&registro, typeid(R)); }
    // The record with the values of the controls that name a field of R; the other fields keep base's.
    template <class R> R le(R base) const
    {
        leCampos(&base, typeid(R));
        return base;
    }
    // Tab moves through the named controls in that order, and Shift+Tab back; a control made of inner widgets takes
    // the focus in the one its focus goes to and stands in the order once, with its inner widgets. A name that is
    // not the table's may be the screen's tool bar: its enabled buttons stand there, in the bar's order.
    void ordemTabulacao(const QStringList& nomes) const;

private:
    QWidget* conteiner(const QString& nome) const;
    void escreve(const ItemLayout& item, const QVariant& valor) const;
    void mostraCampos(const void* registro, std::type_index tipo);
    void leCampos(void* registro, std::type_index tipo) const;
    QVariant leControle(const ItemLayout& item) const;

    QWidget* m_tela;
    QHash<QString, QWidget*> m_controles;
    QVector<ItemLayout> m_mapeados;
};

} // namespace zev
