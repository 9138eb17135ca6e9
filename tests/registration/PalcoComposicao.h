#pragma once
// The user's hands on the company composition screen: its two grids (a click on a cell, typing, a tick, a
// country from the list), the group list and its button, and the tool bar.

#include "BaseComposicao.h"
#include "JanelaTeste.h"
#include "TecladoTeste.h"
#include "controls/GradeMatriz.h"
#include "registration/composicao/frmComposicaoSocietaria.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTableView>
#include <QTest>

namespace zev::teste {

struct MaosComposicao : Teclado {
    frmComposicaoSocietaria* comp;

    explicit MaosComposicao(frmComposicaoSocietaria* t) : Teclado{t}, comp(t) {}

    static QTableView* visao(GradeMatriz* grade) { return qobject_cast<QTableView*>(grade->visao()); }
    GradeMatriz* socios() const { return comp->TdbgComposicao(); }
    GradeMatriz* diretoria() const { return comp->TDBGrid1(); }

    void clicaCelula(GradeMatriz* grade, int linha, int coluna) const
    {
        QTableView* v = visao(grade);
        v->scrollTo(v->model()->index(linha, coluna));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
    }
    // Clicks a cell, types into it and ends it with Enter.
    void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto) const
    {
        clicaCelula(grade, linha, coluna);
        teclas(visao(grade), texto);
        QTest::keyClick(visao(grade), Qt::Key_Return);
    }
    // Picks a country in a shareholder's country cell.
    void escolhePais(int linha, const QString& texto) const
    {
        clicaCelula(socios(), linha, cpPais);
        QTest::keyClick(visao(socios()), Qt::Key_F4);
        auto* lista = socios()->findChild<QComboBox*>();
        QVERIFY(lista != nullptr);
        QAbstractItemView* itens = lista->view();
        itens->setCurrentIndex(itens->model()->index(lista->findText(texto), lista->modelColumn()));
        QTest::keyClick(itens, Qt::Key_Return);
    }
    // A shareholder typed row by row: name, share, origin ticked (and the country for foreign capital).
    void socio(int linha, const QString& nome, const QString& percentual, bool estrangeira,
               const QString& pais = QString()) const
    {
        digitaCelula(socios(), linha, cpNome, nome);
        digitaCelula(socios(), linha, cpPercentual, percentual);
        clicaCelula(socios(), linha, estrangeira ? cpEstrangeiro : cpNacional);
        if (!pais.isEmpty())
            escolhePais(linha, pais);
    }
    QString celula(int linha, int coluna) const { return comp->xaComposicao()->texto(linha, coluna); }
};

} // namespace zev::teste
