#pragma once
// A main window for the operational-characterization screen, as the tests drive it: a work area where the
// screen opens as the chapter dispatcher opens it, and the chapter tree as a list of nodes whose
// ownership-condition node follows the report's leased and ceded titles, as the tree rebuild keeps it.
// Teclado types, picks list entries, clicks options, buttons and grid rows on the screen.

#include "JanelaTeste.h"
#include "ProgramaTeste.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "rights/operacional/frmDirCaractOperacional.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace zev::teste {

inline const QString kNoTitularidade = QStringLiteral("C1.1.1.3");
// The field colours the main window's load sets.
inline const QColor kCorFundo(0xFF, 0xFF, 0xE1);
inline const QColor kCorBotao(0xD4, 0xD0, 0xC8);
inline const QColor kCorErro(0xFF, 0xFF, 0x80);

class JanelaOperacional : public JanelaTeste {
public:
    int reconstrucoes = 0; // tree rebuilds asked for

    JanelaOperacional()
    {
        g.glngCorFundo = kCorFundo;
        g.glngCorBotao = kCorBotao;
        g.glngCorErro = kCorErro;
    }

    // Sets the report key and opens the screen from its node of a report with titles.
    frmDirCaractOperacional* abre(const ChaveRelatorio& chave)
    {
        nos = {{QStringLiteral("C1.0"), QString()},
               {QStringLiteral("C1.1.1"), QStringLiteral("C1.0")},
               {QStringLiteral("C1.1.1.1"), QStringLiteral("C1.1.1")},
               {QStringLiteral("C1.1.1.2"), QStringLiteral("C1.1.1")}};
        abreRelatorio(chave);
        AbreNo(QStringLiteral("C1.1.1.2"));
        return tela();
    }

    frmDirCaractOperacional* tela() const { return telaAberta<frmDirCaractOperacional>(); }

    // The rebuild's share for this chapter: the ownership-condition node exists while a title of the open
    // report is leased or ceded, and the program-wide flag says so.
    void AtualizaArvore() override
    {
        ++reconstrucoes;
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional WHERE MineradorCPF_CNPJ = "
                                 "? AND AnoBaseZev = ? AND (VELMArrendado <> 0 OR VELMCedido <> 0)"));
        q.addBindValue(g.gstrMineradorCPF_CNPJ);
        q.addBindValue(g.gstrAnoBaseZEV);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        g.gblnTituloArrendadoCedido = q.next();
        if (g.gblnTituloArrendadoCedido)
            AdicionaNo(QStringLiteral("C1.1.1"), kNoTitularidade, QString());
        else
            RemoveNo(kNoTitularidade);
    }
    void AbreNo(const QString&) override { mostra(new frmDirCaractOperacional); }
};

// Typing on the screen as the user does.
struct Teclado {
    frmDirCaractOperacional* tela;

    template <class T = QWidget> T* campo(const QString& nome) const
    {
        T* c = tela->findChild<T*>(nome);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    // Clicks into a field, selects what it holds and types over it, the characters one by one.
    void digita(const QString& nome, const QString& texto) const
    {
        auto* caixa = campo<QLineEdit>(nome);
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(caixa, Qt::Key_Delete);
        for (QChar c : texto) {
            if (c.unicode() < 128)
                QTest::keyClick(caixa, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Picks the entry that begins with the text in the open list of a combo box (data-bound or plain) and
    // takes it with Enter.
    void escolhe(const QString& nome, const QString& inicio) const
    {
        QComboBox* lista = nullptr;
        if (auto* uc = tela->findChild<UCComboBox*>(nome))
            lista = uc->cmbBox();
        else
            lista = campo<QComboBox>(nome);
        const int indice = lista->findText(inicio, Qt::MatchStartsWith);
        if (indice < 0)
            qFatal("no entry %s in %s", qPrintable(inicio), qPrintable(nome));
        lista->setFocus(Qt::MouseFocusReason);
        lista->showPopup();
        QAbstractItemView* itens = lista->view();
        itens->setCurrentIndex(itens->model()->index(indice, lista->modelColumn()));
        QTest::keyClick(itens, Qt::Key_Return);
        if (lista->currentIndex() != indice)
            qFatal("entry %s of %s not picked", qPrintable(inicio), qPrintable(nome));
    }
    void clica(const QString& nome) const { QTest::mouseClick(campo<QAbstractButton>(nome), Qt::LeftButton); }
    void botao(int indice) const { tela->botao(indice)->trigger(); }
    // Clicks a row of the grid.
    void clicaLinha(int linha) const
    {
        auto* visao = qobject_cast<QTableView*>(campo<GradeLista>(QStringLiteral("DataGrid1"))->visao());
        const int coluna = visao->horizontalHeader()->logicalIndex(0);
        const QRect r = visao->visualRect(visao->model()->index(linha, coluna));
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace zev::teste
