#pragma once
// Builds a screen's controls from a table that mirrors the screen's control table: name, kind,
// caption, position and size in twips, length, and the container (a frame or a tab page created
// earlier in the table). Controls take the focus in the order of the table.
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

#include <QHash>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

namespace zev {

enum class TipoControle {
    Rotulo,      // QLabel
    Texto,       // QLineEdit; the length limits the characters
    Mascara,     // CampoMascara; the caption is the mask
    Botao,       // QPushButton
    Opcao,       // QRadioButton (exclusive within its container)
    Marcacao,    // QCheckBox
    Moldura,     // QGroupBox, a container
    Lista,       // QListWidget
    Combo,       // QComboBox (a drop-down list)
    GradeMatriz, // array grid
    GradeLista,  // list grid over a query
    GradeFlex,   // flex grid
    Abas,        // AbasTela, a container; the caption lists the tabs separated by "|"
    Outro,       // made by the item's factory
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
};

class LayoutTela {
public:
    explicit LayoutTela(QWidget* tela);

    QWidget* cria(const ItemLayout& item);
    void cria(const QVector<ItemLayout>& itens);

    QWidget* controle(const QString& nome) const { return m_controles.value(nome); }
    template <class T> T* controle(const QString& nome) const { return qobject_cast<T*>(controle(nome)); }

private:
    QWidget* conteiner(const QString& nome) const;

    QWidget* m_tela;
    QHash<QString, QWidget*> m_controles;
};

} // namespace zev
