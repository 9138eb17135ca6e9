#pragma once
// The chapter tree: a tree of nodes addressed by fixed keys ("C1.0", "C1.2.1.10.1", …). Nodes are added
// as the last child of a node given by key and removed with their descendants by key; an add of a key
// already in the tree or under a missing relative, and a remove of a missing key, are refused with the
// tree's error code and change nothing. Selecting a node from the program opens its collapsed parents
// and never reports a node click: NoClicado comes only from the user (mouse or keyboard).

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

namespace zev {

// One row of the chapter table: key, parent key (empty for the root) and caption.
struct NoCapitulo {
    const char* chave;
    const char* pai;
    const char* legenda;
};

// The 82 nodes in the order of the full build (the four reserved keys included).
const QList<NoCapitulo>& TabelaCapitulos();
// The row of a key; nullptr when the table has none.
const NoCapitulo* NoDaTabela(const QString& chave);
// A branch: its root row followed by every row below it, in the table's order.
QList<NoCapitulo> RamoDaTabela(const QString& raiz);
// The reserved keys, created in their places and removed again by every build.
const QStringList& ChavesReservadas();
// The node a click on a branch moves the highlight to (its first screen); an empty text for a node that is no such
// branch.
QString PrimeiroNoDoRamo(const QString& chave);

class ArvoreCapitulos : public QTreeWidget {
    Q_OBJECT
public:
    enum Erro { Ok = 0, ElementoNaoEncontrado = 35601, ChaveDuplicada = 35602 };

    explicit ArvoreCapitulos(QWidget* parent = nullptr);

    // Adds a node as the last child of relativa (empty relativa: at the top level).
    Erro Adiciona(const QString& relativa, const QString& chave, const QString& legenda);
    // Removes a node with its whole subtree.
    Erro Remove(const QString& chave);
    void Limpa();

    QTreeWidgetItem* No(const QString& chave) const { return m_nos.value(chave); }
    static QString Chave(const QTreeWidgetItem* item);
    bool Contem(const QString& chave) const { return m_nos.contains(chave); }
    int quantidade() const { return static_cast<int>(m_nos.size()); }
    // Keys of the children of a node (of the top level for an empty key), in their order.
    QStringList Filhos(const QString& chave) const;
    // Every key, depth first in display order.
    QStringList Chaves() const;

    // Selects a node as the program does: its parents open, no node click is reported.
    Erro SelecionaChave(const QString& chave);
    // Key of the selected node; a null text when none is selected.
    QString ChaveSelecionada() const;

    // The width that shows the longest caption of the nodes whole, with its indentation and icon.
    int LarguraLegendas() const;

Q_SIGNALS:
    // The user chose a node (clicked it, or moved to it with the keyboard).
    void NoClicado();
    // A node was collapsed; when the selection lay inside it, the node itself is selected by then.
    void NoRecolhido(const QString& chave);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void recolhido(QTreeWidgetItem* item);
    void esqueceSubarvore(QTreeWidgetItem* item);

    QHash<QString, QTreeWidgetItem*> m_nos;
};

// The full build: adds every node of the table to the tree as it finds it (the composition node only for
// a company declarant) and removes the reserved keys again. Returns the first refusal, which ends the
// build at that node (a tree that already holds the root adds nothing).
ArvoreCapitulos::Erro MontaArvoreCompleta(ArvoreCapitulos& arvore, const QString& declarante);

// A company's formatted CNPJ: 18 characters once the blanks around it are removed.
bool DeclaranteEmpresa(const QString& declarante);

} // namespace zev
