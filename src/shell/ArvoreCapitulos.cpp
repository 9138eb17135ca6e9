/*
 * Holds the fixed table of the report's chapters and the tree widget that shows them.
 * MontaArvoreCompleta feeds the table through Adiciona in table order, leaves out the composition
 * node unless the declarant is a company, and then removes the reserved keys. The widget keeps a
 * map from key to item beside Qt's own tree; Adiciona, Remove and Limpa change both together, and
 * nodes must not be added or deleted by other means, or the map would no longer match. Clicks,
 * keyboard moves and collapses go out as signals, after which ChaveSelecionada tells the chosen
 * node.
 */
#include "shell/ArvoreCapitulos.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace zev {

namespace {

// A parent must stand before its children, since Adiciona refuses a parent it does not know, and
// siblings appear in the order given here. The parent is written out because the key does not
// always show it: C1.1.1 hangs under C1.0, not under a C1.1.
const QList<NoCapitulo> kNos = {
    {"C1.0", "", "ZEV"},
    {"C1.0.1", "C1.0", "Módulo Cadastro"},
    {"C1.0.1.1", "C1.0.1", "Dados Básicos"},
    {"C1.0.1.2", "C1.0.1", "Composição"},
    {"C1.0.1.3", "C1.0.1", "Responsáveis"},
    {"C1.0.1.3.1", "C1.0.1.3", "Representantes Legais Perante o VELM"},
    {"C1.0.1.3.2", "C1.0.1.3", "Responsável pela Elaboração do ZEV"},
    {"C1.1.1", "C1.0", "Módulo Direitos Minerários"},
    {"C1.1.1.1", "C1.1.1", "Caracterização Legal"},
    {"C1.1.1.2", "C1.1.1", "Caracterização Operacional"},
    {"C1.1.1.3", "C1.1.1", "Condição de Titularidade"},
    {"C1.2.1", "C1.0", "Módulo Lavra"},
    {"C1.2.1.1", "C1.2.1", "Dados Básicos das Minas"},
    {"C1.2.1.2", "C1.2.1", "Agrupamento de VELM's por Mina"},
    {"C1.2.1.3", "C1.2.1", "Recursos Minerais"},
    {"C1.2.1.3.1", "C1.2.1.3", "Minério/Geologia"},
    {"C1.2.1.3.2", "C1.2.1.3", "Correlação Minério - Subtância(s) / Reservas Minerais"},
    {"C1.2.1.3.3", "C1.2.1.3", "Pesquisa Mineral"},
    {"C1.2.1.4", "C1.2.1", "Responsável(is) Técnico(s) pela Execução da Lavra"},
    {"C1.2.1.5", "C1.2.1", "Produção Bruta"},
    {"C1.2.1.5.1", "C1.2.1.5", "Movimentação da Produção Bruta"},
    {"C1.2.1.5.2", "C1.2.1.5", "Projeção e Características da Produção Bruta"},
    {"C1.2.1.5.3", "C1.2.1.5", "CFEM da Produção Bruta"},
    {"C1.2.1.6", "C1.2.1", "Mercado Consumidor"},
    {"C1.2.1.6.1", "C1.2.1.6", "Distribuição da Produção e Consumo Setorial - Produtos Brutos"},
    {"C1.2.1.6.2", "C1.2.1.6", "Principais Compradores"},
    {"C1.2.1.7", "C1.2.1", "Custos"},
    {"C1.2.1.8", "C1.2.1", "Máquinas e Equipamentos"},
    {"C1.2.1.9", "C1.2.1", "Insumos"},
    {"C1.2.1.10", "C1.2.1", "Mão-de-Obra, Saúde e Segurança do Trabalho"},
    {"C1.2.1.10.1", "C1.2.1.10", "Mão-de-Obra"},
    {"C1.2.1.10.2", "C1.2.1.10", "Acidentes de Trabalho"},
    {"C1.2.1.10.3", "C1.2.1.10", "Doenças Profissionais"},
    {"C1.2.1.11", "C1.2.1", "Meio Ambiente"},
    {"C1.2.1.12", "C1.2.1", "Investimentos"},
    {"C1.3.1", "C1.0", "Módulo Beneficiamento"},
    {"C1.3.1.1", "C1.3.1", "Dados Básicos das Usinas"},
    {"C1.3.1.1.1", "C1.3.1.1", "Dados do Proprietário da Usina"},
    {"C1.3.1.1.2", "C1.3.1.1", "Dados da Usina"},
    {"C1.3.1.2", "C1.3.1", "Produção Beneficiada"},
    {"C1.3.1.2.1", "C1.3.1.2", "Alimentação/Balanço de Massa da Usina"},
    {"C1.3.1.2.2", "C1.3.1.2", "Movimentação da Produção Beneficiada"},
    {"C1.3.1.2.3", "C1.3.1.2", "Projeção e Características da Produção Beneficiada"},
    {"C1.3.1.2.4", "C1.3.1.2", "CFEM da Produção Beneficiada"},
    {"C1.3.1.3", "C1.3.1", "Mercado Consumidor"},
    {"C1.3.1.3.1", "C1.3.1.3", "Distribuição da Produção e Consumo Setorial - Produtos Beneficiados"},
    {"C1.3.1.3.2", "C1.3.1.3", "Principais Compradores"},
    {"C1.3.1.4", "C1.3.1", "Custos"},
    {"C1.3.1.5", "C1.3.1", "Máquinas e Equipamentos"},
    {"C1.3.1.6", "C1.3.1", "Insumos"},
    {"C1.3.1.7", "C1.3.1", "Mão-de-Obra, Saúde e Segurança do Trabalho"},
    {"C1.3.1.7.1", "C1.3.1.7", "Mão-de-Obra"},
    {"C1.3.1.7.2", "C1.3.1.7", "Acidentes de Trabalho"},
    {"C1.3.1.7.3", "C1.3.1.7", "Doenças Profissionais"},
    {"C1.3.1.8", "C1.3.1", "Meio Ambiente"},
    {"C1.3.1.9", "C1.3.1", "Investimentos"},
    {"C1.4.1", "C1.0", "Módulo Água Mineral e/ou Potável de Mesa"},
    {"C1.4.1.1", "C1.4.1", "Dados Básicos"},
    {"C1.4.1.2", "C1.4.1", "Agrupamento dos VELM's por Balneário e/ou Complexo de Envasamento"},
    {"C1.4.1.3", "C1.4.1", "Descrição das Captações"},
    {"C1.4.1.4", "C1.4.1", "Classificação e Controle das Captações"},
    {"C1.4.1.5", "C1.4.1", "Responsável(is) Técnico(s) pela Execução da Lavra"},
    {"C1.4.1.6", "C1.4.1", "Produção"},
    {"C1.4.1.6.1", "C1.4.1.6", "Movimentação da Produção da Água Mineral ou Potável de Mesa"},
    {"C1.4.1.6.2", "C1.4.1.6", "Projeção da Produção da Água Mineral ou Potável de Mesa"},
    {"C1.4.1.6.3", "C1.4.1.6", "CFEM da Produção da Água Mineral ou Potável de Mesa"},
    {"C1.4.1.7", "C1.4.1", "Mercado Consumidor"},
    {"C1.4.1.7.1", "C1.4.1.7", "Distribuição da Produção"},
    {"C1.4.1.7.2", "C1.4.1.7", "Principais Compradores"},
    {"C1.4.1.8", "C1.4.1", "Custos"},
    {"C1.4.1.9", "C1.4.1", "Máquinas e Equipamentos"},
    {"C1.4.1.10", "C1.4.1", "Insumos"},
    {"C1.4.1.11", "C1.4.1", "Mão-de-Obra, Saúde e Segurança do Trabalho"},
    {"C1.4.1.11.1", "C1.4.1.11", "Mão-de-Obra"},
    {"C1.4.1.11.2", "C1.4.1.11", "Acidentes de Trabalho"},
    {"C1.4.1.11.3", "C1.4.1.11", "Doenças Profissionais"},
    {"C1.4.1.12", "C1.4.1", "Investimentos"},
    {"C1.5.1", "C1.0", "Módulo Máquinas e Equipamentos"},
    {"C1.6.1", "C1.0", "Módulo Insumos"},
    {"C1.7.1", "C1.0", "Módulo Balanço Hídrico"},
    {"C1.8.1", "C1.0", "Módulo Matriz Energética"},
    {"C1.9.1", "C1.0", "Informações Complementares / Sugestões"},
};

const QString kComposicao = QStringLiteral("C1.0.1.2");

// The first node of each branch: a click on the branch moves the highlight there.
const QHash<QString, QString> kPrimeiroNoDoRamo = {
    {QStringLiteral("C1.0.1"), QStringLiteral("C1.0.1.1")},
    {QStringLiteral("C1.0.1.3"), QStringLiteral("C1.0.1.3.1")},
    {QStringLiteral("C1.1.1"), QStringLiteral("C1.1.1.1")},
    {QStringLiteral("C1.2.1"), QStringLiteral("C1.2.1.1")},
    {QStringLiteral("C1.2.1.3"), QStringLiteral("C1.2.1.3.1")},
    {QStringLiteral("C1.2.1.5"), QStringLiteral("C1.2.1.5.1")},
    {QStringLiteral("C1.2.1.6"), QStringLiteral("C1.2.1.6.1")},
    {QStringLiteral("C1.2.1.10"), QStringLiteral("C1.2.1.10.1")},
    {QStringLiteral("C1.3.1"), QStringLiteral("C1.3.1.1.1")},
    {QStringLiteral("C1.3.1.1"), QStringLiteral("C1.3.1.1.1")},
    {QStringLiteral("C1.3.1.2"), QStringLiteral("C1.3.1.2.1")},
    {QStringLiteral("C1.3.1.3"), QStringLiteral("C1.3.1.3.1")},
    {QStringLiteral("C1.3.1.7"), QStringLiteral("C1.3.1.7.1")},
    {QStringLiteral("C1.4.1"), QStringLiteral("C1.4.1.1")},
    {QStringLiteral("C1.4.1.6"), QStringLiteral("C1.4.1.6.1")},
    {QStringLiteral("C1.4.1.7"), QStringLiteral("C1.4.1.7.1")},
    {QStringLiteral("C1.4.1.11"), QStringLiteral("C1.4.1.11.1")},
};

// A closed folder, and an open one for the selected node; made when a node is first drawn, not when the tree is
// built: the tree stays hidden until a report opens, and looking the folders up in the icon themes is slow.
QIcon iconePasta()
{
    // Built once, at the first call, and shared by all nodes. It needs the application's style, so
    // it cannot be a constant set up before QApplication exists, as the tables above are.
    static const QIcon icone = [] {
        QIcon pasta;
        pasta.addPixmap(QApplication::style()->standardPixmap(QStyle::SP_DirClosedIcon), QIcon::Normal);
        // Views ask for the Selected mode when they draw a selected item, so the folder opens and
        // closes without any code following the selection.
        pasta.addPixmap(QApplication::style()->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Selected);
        return pasta;
    }();
    return icone;
}

// Answers the icon request when the view draws, instead of storing an icon in each item. Adiciona
// must create this class, as a plain item would show no folder.
class ItemCapitulo : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    QVariant data(int coluna, int papel) const override
    {
        if (coluna == 0 && papel == Qt::DecorationRole)
            return iconePasta();
        return QTreeWidgetItem::data(coluna, papel);
    }
};

} // namespace

// The whole table, including the nodes MontaArvoreCompleta leaves out or removes, so a key found
// here need not be in the tree.
const QList<NoCapitulo>& TabelaCapitulos()
{
    return kNos;
}

// The pointer leads into the constant table and stays valid while the program runs; an unknown key
// gives nullptr.
const NoCapitulo* NoDaTabela(const QString& chave)
{
    for (const NoCapitulo& no : kNos)
        if (chave == QLatin1String(no.chave))
            return &no;
    return nullptr;
}

QList<NoCapitulo> RamoDaTabela(const QString& raiz)
{
    QList<NoCapitulo> ramo;
    const QString prefixo = raiz + QLatin1Char('.');
    for (const NoCapitulo& no : kNos) {
        const QString chave = QString::fromLatin1(no.chave);
        if (chave == raiz || chave.startsWith(prefixo))
            ramo << no;
    }
    return ramo;
}

const QStringList& ChavesReservadas()
{
    static const QStringList chaves = {QStringLiteral("C1.2.1.8"), QStringLiteral("C1.2.1.9"),
                                       QStringLiteral("C1.3.1.5"), QStringLiteral("C1.3.1.6")};
    return chaves;
}

// Gives an empty string for the root C1.0, for a node without children and for an unknown key.
// C1.3.1 leads two levels down, to C1.3.1.1.1, because its first child is itself a branch.
QString PrimeiroNoDoRamo(const QString& chave)
{
    return kPrimeiroNoDoRamo.value(chave);
}

// Only the length counts, after outer spaces are dropped: exactly 18 characters, punctuation
// included, make a company. The characters themselves are not checked.
bool DeclaranteEmpresa(const QString& declarante)
{
    return declarante.trimmed().size() == 18;
}

ArvoreCapitulos::ArvoreCapitulos(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Long captions are shown whole, with a horizontal scroll bar, rather than cut.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section, here the only column, would be tied to the width of the view.
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemClicked, this, [this] { Q_EMIT NoClicado(); });
    connect(this, &QTreeWidget::itemCollapsed, this, &ArvoreCapitulos::recolhido);
}

// Both refusals come before the item is made, so an error leaves tree and map unchanged. An empty
// relativa makes a top-level node.
ArvoreCapitulos::Erro ArvoreCapitulos::Adiciona(const QString& relativa, const QString& chave, const QString& legenda)
{
    if (m_nos.contains(chave))
        return ChaveDuplicada;
    QTreeWidgetItem* pai = nullptr;
    if (!relativa.isEmpty()) {
        pai = m_nos.value(relativa);
        if (pai == nullptr)
            return ElementoNaoEncontrado;
    }
    auto* item = new ItemCapitulo(QStringList{legenda});
    item->setData(0, Qt::UserRole, chave);
    if (pai)
        pai->addChild(item);
    else
        addTopLevelItem(item);
    m_nos.insert(chave, item);
    return Ok;
}

ArvoreCapitulos::Erro ArvoreCapitulos::Remove(const QString& chave)
{
    QTreeWidgetItem* item = m_nos.value(chave);
    if (item == nullptr)
        return ElementoNaoEncontrado;
    // Taking an item out of the tree hands its ownership to the caller; the unique_ptr deletes it,
    // with its children, on return.
    std::unique_ptr<QTreeWidgetItem> retirado(item->parent()
                                                  ? item->parent()->takeChild(item->parent()->indexOfChild(item))
                                                  : takeTopLevelItem(indexOfTopLevelItem(item)));
    // Must run while the items still exist, since it reads each key from its item. Without it the
    // map would keep pointers to deleted nodes.
    esqueceSubarvore(retirado.get());
    return Ok;
}

void ArvoreCapitulos::esqueceSubarvore(QTreeWidgetItem* item)
{
    m_nos.remove(Chave(item));
    for (int i = 0; i < item->childCount(); ++i)
        esqueceSubarvore(item->child(i));
}

// clear() deletes the items, so the map has to be emptied with it.
void ArvoreCapitulos::Limpa()
{
    clear();
    m_nos.clear();
}

QString ArvoreCapitulos::Chave(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// Direct children only, in display order. An empty key asks for the top-level nodes, and an
// unknown one gives an empty list.
QStringList ArvoreCapitulos::Filhos(const QString& chave) const
{
    QStringList filhos;
    if (chave.isEmpty()) {
        for (int i = 0; i < topLevelItemCount(); ++i)
            filhos << Chave(topLevelItem(i));
        return filhos;
    }
    if (const QTreeWidgetItem* item = No(chave))
        for (int i = 0; i < item->childCount(); ++i)
            filhos << Chave(item->child(i));
    return filhos;
}

QStringList ArvoreCapitulos::Chaves() const
{
    QStringList chaves;
    // The iterator accepts only a non-const tree, hence the cast; nothing is changed. It visits
    // each parent before its children.
    for (QTreeWidgetItemIterator it(const_cast<ArvoreCapitulos*>(this)); *it; ++it)
        chaves << Chave(*it);
    return chaves;
}

// Opens every ancestor first, so the node is in view when it is selected. NoClicado does not
// follow, since itemClicked comes only from the mouse, so a listener of that signal can call this
// without a loop.
ArvoreCapitulos::Erro ArvoreCapitulos::SelecionaChave(const QString& chave)
{
    QTreeWidgetItem* item = No(chave);
    if (item == nullptr)
        return ElementoNaoEncontrado;
    for (QTreeWidgetItem* pai = item->parent(); pai != nullptr; pai = pai->parent())
        pai->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item);
    return Ok;
}

QString ArvoreCapitulos::ChaveSelecionada() const
{
    const QTreeWidgetItem* item = currentItem();
    // An item can be current without being selected; that counts as no choice.
    if (item == nullptr || !item->isSelected())
        return QString();
    return Chave(item);
}

// Measures every node, also those inside collapsed branches, so the result does not change as
// branches open and close. A top-level node counts one indentation; C1.0.1.3.1, three parents
// deep, counts four, which at 20 pixels each is 80 before icon and text.
int ArvoreCapitulos::LarguraLegendas() const
{
    int largura = 0;
    const QFontMetrics medida(font());
    for (QTreeWidgetItemIterator it(const_cast<ArvoreCapitulos*>(this)); *it; ++it) {
        int nivel = 1;
        for (const QTreeWidgetItem* pai = (*it)->parent(); pai != nullptr; pai = pai->parent())
            ++nivel;
        largura =
            std::max(largura, nivel * indentation() + iconSize().width() + medida.horizontalAdvance((*it)->text(0)));
    }
    return largura;
}

// Comparing the current item before and after the base class has handled the key covers whatever
// key caused the move, and a key that moves nothing sends no signal.
void ArvoreCapitulos::keyPressEvent(QKeyEvent* evento)
{
    // Moving to another node with the keyboard chooses it, as a click does.
    const QTreeWidgetItem* antes = currentItem();
    QTreeWidget::keyPressEvent(evento);
    if (currentItem() != nullptr && currentItem() != antes)
        Q_EMIT NoClicado();
}

void ArvoreCapitulos::recolhido(QTreeWidgetItem* item)
{
    // The selection hidden inside the collapsed branch moves to the branch itself.
    for (const QTreeWidgetItem* atual = currentItem(); atual != nullptr; atual = atual->parent()) {
        if (atual->parent() == item) {
            setCurrentItem(item);
            break;
        }
    }
    // Sent last, so a listener already finds the moved selection.
    Q_EMIT NoRecolhido(Chave(item));
}

// Expects an empty tree: a key already there ends the work with ChaveDuplicada. Any error stops at
// once and leaves what was built so far, so the caller has to look at the result.
ArvoreCapitulos::Erro MontaArvoreCompleta(ArvoreCapitulos& arvore, const QString& declarante)
{
    const bool empresa = DeclaranteEmpresa(declarante);
    for (const NoCapitulo& no : TabelaCapitulos()) {
        const QString chave = QString::fromLatin1(no.chave);
        if (chave == kComposicao && !empresa)
            continue;
        // Keys are plain ASCII, but captions carry accents and are decoded as UTF-8.
        const auto erro = arvore.Adiciona(QString::fromLatin1(no.pai), chave, QString::fromUtf8(no.legenda));
        if (erro != ArvoreCapitulos::Ok)
            return erro;
    }
    for (const QString& chave : ChavesReservadas()) {
        const auto erro = arvore.Remove(chave);
        if (erro != ArvoreCapitulos::Ok)
            return erro;
    }
    return ArvoreCapitulos::Ok;
}

} // namespace zev
