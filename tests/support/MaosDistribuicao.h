#pragma once
// The user's hands on a consumer-market distribution screen (mine or plant): destination lines typed and added,
// uses picked in the tree, lines clicked, the tool bar's state, a list's entries and a label's text.

#include "TecladoTeste.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "unidades/mercado/TelaDistribuicao.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace zev::teste {

struct MaosDistribuicao : Teclado {
    TelaDistribuicao* dist;
    explicit MaosDistribuicao(TelaDistribuicao* t) : Teclado{t}, dist(t) {}
    using Teclado::clicaLinha;

    void clica(const QString& nome) const { QTest::mouseClick(dist->botaoTela(nome), Qt::LeftButton); }
    // Clicks into a numeric field, selects what it holds and types over it.
    static void digitaValor(ValorMonetario* campo, const QString& texto)
    {
        QTest::mouseClick(campo->txtValorMonetario(), Qt::LeftButton);
        campo->txtValorMonetario()->selectAll();
        if (!campo->txtValorMonetario()->selectedText().isEmpty())
            QTest::keyClick(campo->txtValorMonetario(), Qt::Key_Delete);
        teclas(campo->txtValorMonetario(), texto);
    }
    // A share typed as the user types it into its field of two decimals, which places the comma itself: its digits,
    // the last two the decimals ("60" is typed 6 0 0 0, "7,5" is typed 7 5 0).
    static void digitaParticipacao(ValorMonetario* campo, const QString& figura)
    {
        if (figura.isEmpty()) {
            digitaValor(campo, figura);
            return;
        }
        const qsizetype virgula = figura.indexOf(u',');
        const QString inteiros = virgula < 0 ? figura : figura.left(virgula);
        const QString casas = virgula < 0 ? QString() : figura.mid(virgula + 1);
        digitaValor(campo, inteiros + casas.leftJustified(2, u'0'));
    }
    // Clicks a line of a list on its shown text.
    void clicaLinha(GradeMatriz* grade, int linha, int coluna) const
    {
        auto* visao = qobject_cast<QTableView*>(grade->visao());
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {},
                          visao->visualRect(visao->model()->index(linha, coluna)).center());
    }
    // A destination line: the country, for Brazil a state and a municipality, the share, then "Incluir".
    void destino(const QString& pais, const QString& uf, const QString& municipio, const QString& share) const
    {
        escolhe(QStringLiteral("UCcmbPais"), pais);
        if (!uf.isEmpty())
            escolhe(QStringLiteral("UCcmbUF"), uf);
        if (!municipio.isEmpty())
            escolhe(QStringLiteral("UCcmbMunicipio"), municipio);
        digitaParticipacao(dist->txtPercentual(), share);
        clica(QStringLiteral("cmdExcluirMunicipio"));
    }
    // Opens the tree with its button, opens the group and clicks the use.
    void escolheUso(const QString& grupo, const QString& uso) const
    {
        clica(QStringLiteral("cmdCarregaUso"));
        QTreeWidget* arvore = dist->treUso();
        QVERIFY(arvore->isVisible());
        const QList<QTreeWidgetItem*> grupos = arvore->findItems(grupo, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY(!grupos.isEmpty());
        grupos.first()->setExpanded(true);
        QTreeWidgetItem* alvo = nullptr;
        for (int i = 0; i < grupos.first()->childCount(); ++i)
            if (grupos.first()->child(i)->text(0).endsWith(QStringLiteral(" - ") + uso))
                alvo = grupos.first()->child(i);
        QVERIFY(alvo != nullptr);
        arvore->scrollToItem(alvo);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(alvo).center());
    }
    void uso(const QString& grupo, const QString& nome, const QString& share) const
    {
        escolheUso(grupo, nome);
        digitaParticipacao(dist->txtPercentualSetorial(), share);
        clica(QStringLiteral("cmdIncluirUso"));
    }
    // New, Save, Delete and Undo as they are enabled: "1010" is New and Delete.
    QString barra() const
    {
        QString estado;
        for (int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                      TelaCapitulo::BotaoCancelar})
            estado += dist->botao(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return estado;
    }
    QStringList itens(UCComboBox* lista) const
    {
        QStringList t;
        for (int i = 0; i < lista->ListCount(); ++i)
            t << lista->list(i);
        return t;
    }
    QString texto(const QString& rotulo) const { return dist->rotulo(rotulo)->text(); }
};

} // namespace zev::teste
