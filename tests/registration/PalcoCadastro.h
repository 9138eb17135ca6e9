#pragma once
// A main window for the registration screens, as the tests drive them: a work area where a report's
// registration screen opens the way the chapter dispatcher opens it, the chapter tree as a list of nodes
// in display order, and the status bar's panels.

#include "TecladoTeste.h"

#include "core/EstadoGlobal.h"
#include "registration/frmInfCadCadPessFis.h"
#include "registration/frmInfCadCadPessJur.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

namespace zev::teste {

class JanelaCadastro : public QWidget, public JanelaPrincipal {
public:
    struct No {
        QString chave;
        QString pai;
        QString legenda;
    };

    QMdiArea* area = nullptr;
    QList<No> nos;
    QString status[4];

    JanelaCadastro()
    {
        auto* layout = new QVBoxLayout(this);
        area = new QMdiArea(this);
        layout->addWidget(area);
        resize(1024, 740);
    }

    // Sets the report key and opens the report's registration screen, as the new-report and open-report
    // dialogs do; a new report's tree holds the registration chapter alone.
    TelaDeclarante* abreRelatorio(const QString& id, const QString& nome = QString(), bool retificador = false)
    {
        g.gstrMineradorCPF_CNPJ = id;
        g.gstrAnoBaseZEV = QStringLiteral("2008");
        g.gblnRetificador = retificador;
        nos = {{QStringLiteral("C1.0"), QString(), QStringLiteral("ZEV")},
               {QStringLiteral("C1.0.1"), QStringLiteral("C1.0"), QStringLiteral("Módulo Cadastro")},
               {QStringLiteral("C1.0.1.1"), QStringLiteral("C1.0.1"), QStringLiteral("Dados Básicos")}};
        status[2] = id;
        status[3] = nome;
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            qWarning("the main window is not active");
        AbreNo(QStringLiteral("C1.0.1.1"));
        return tela();
    }

    TelaDeclarante* tela() const
    {
        const QMdiSubWindow* sub = area->activeSubWindow();
        return sub ? qobject_cast<TelaDeclarante*>(sub->widget()) : nullptr;
    }

    // Closes the open screen as a node click does; false when its save question kept it open.
    bool fechaTela()
    {
        QMdiSubWindow* sub = area->activeSubWindow();
        if (sub == nullptr || !sub->close())
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    bool contem(const QString& chave) const
    {
        return std::any_of(nos.cbegin(), nos.cend(), [&chave](const No& no) { return no.chave == chave; });
    }
    QStringList filhos(const QString& pai) const
    {
        QStringList chaves;
        for (const No& no : nos)
            if (no.pai == pai)
                chaves << no.chave;
        return chaves;
    }
    bool AdicionaNo(const QString& pai, const QString& chave, const QString& legenda) override
    {
        if (contem(chave) || !contem(pai))
            return false;
        nos << No{chave, pai, legenda};
        return true;
    }

    void AtualizaArvore() override {}
    void MontaMenu() override {}
    void LimpaArvore() override { nos.clear(); }
    bool RemoveNo(const QString& chave) override
    {
        if (!contem(chave))
            return false;
        QStringList removidas{chave};
        for (int i = 0; i < removidas.size(); ++i)
            removidas << filhos(removidas.at(i));
        nos.removeIf([&removidas](const No& no) { return removidas.contains(no.chave); });
        return true;
    }
    bool SelecionaNo(const QString& chave) override { return contem(chave); }
    // The registration nodes open the screen of the report id's kind, as the dispatcher does.
    void AbreNo(const QString&) override
    {
        TelaDeclarante* nova = g.gstrMineradorCPF_CNPJ.trimmed().size() == 18
                                   ? static_cast<TelaDeclarante*>(new frmInfCadCadPessJur)
                                   : new frmInfCadCadPessFis;
        QMdiSubWindow* sub = area->addSubWindow(nova);
        sub->show();
        area->setActiveSubWindow(sub);
        nova->setFocus(Qt::OtherFocusReason);
    }
    QString TextoPainel(int indice) const override { return status[indice]; }
    void DefinePainel(int indice, const QString& texto) override { status[indice] = texto; }
    void HabilitaComandosRelatorio(bool) override {}
};

} // namespace zev::teste
