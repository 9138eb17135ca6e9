#pragma once
// The titles screen as a user reaches it: the program's main window with a report open, its chapter tree
// shaped by the report's data, and the screen opened by a click on its node; the tree the screen's saves
// reshape; the modal dialogs that come up answered as a user answers them; the report's rows read back.

#include "AjudaTela.h"
#include "BaseTitulos.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"

#include "core/Dicas.h"
#include "core/EstadoGlobal.h"
#include "rights/legal/frmDirCaracLegal.h"
#include "rights/legal/frmGrupamentoMineiro.h"
#include "shell/MDIfrmPrincipal.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlRecord>
#include <QTimer>

#include <functional>
#include <memory>

namespace zev::teste {

using direitos::frmDirCaracLegal;
using direitos::frmGrupamentoMineiro;

inline const QString kLegenda = QStringLiteral("Caracterização Legal  - Relação dos Títulos de Aproveitamento");

class PalcoTitulos {
public:
    explicit PalcoTitulos(ProgramaTeste& programa) : m_principal(MDIfrmPrincipal::Carrega(programa.pasta()))
    {
        m_principal->setAttribute(Qt::WA_DeleteOnClose, false);
        m_principal->telas().registra(QStringLiteral("frmDirCaracLegal"), [] { return new frmDirCaracLegal; });
        // The substance tip is off unless a test switches it on.
        GravaEscolhaDica(Dica::Substancia, true);
    }

    MDIfrmPrincipal& principal() { return *m_principal; }

    // Opens the report as a stored report opens (the whole tree, then the chapters its data call for) and
    // clicks the titles node.
    frmDirCaracLegal* abre(const ChaveRelatorio& chave)
    {
        g.gstrMineradorCPF_CNPJ = chave.declarante;
        g.gstrAnoBaseZEV = chave.anoBase;
        m_principal->LimpaArvore();
        m_principal->MontaMenu();
        m_principal->AtualizaArvore();
        m_principal->HabilitaComandosRelatorio(true);
        m_principal->show();
        ativa();
        clicaNo(QStringLiteral("C1.1.1.1"));
        return tela();
    }

    // The main window active again, as after a modal dialog closed.
    void ativa()
    {
        m_principal->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_principal.get(); }))
            qWarning("the main window is not active");
    }

    void clicaNo(const QString& chave)
    {
        ArvoreCapitulos& arvore = *m_principal->treSubGrupos();
        arvore.SelecionaChave(chave);
        const QRect area = arvore.visualItemRect(arvore.No(chave));
        QTest::mouseClick(arvore.viewport(), Qt::LeftButton, {}, QPoint(area.left() + 10, area.center().y()));
    }

    frmDirCaracLegal* tela() const { return qobject_cast<frmDirCaracLegal*>(m_principal->ActiveForm()); }

    // Closes the open screen as a click on another node does; false when its save question kept it open.
    bool fechaTela()
    {
        QMdiSubWindow* sub = m_principal->mdiArea()->activeSubWindow();
        if (sub == nullptr || !sub->close())
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    QStringList filhos(const QString& chave) const { return m_principal->treSubGrupos()->Filhos(chave); }
    bool temNo(const QString& chave) const { return m_principal->treSubGrupos()->Contem(chave); }

private:
    std::unique_ptr<MDIfrmPrincipal> m_principal;
};

// Acts on the next modal window named `nome` once it shows (a dialog the screen waits on). While it waits,
// another modal window that stays open long (kEsperaJanelaMs) is closed, so no test hangs on it.
class DialogoEsperado {
public:
    DialogoEsperado(const QString& nome, std::function<void(QWidget*)> acao)
    {
        auto* relogio = new QTimer(&m_contexto);
        QObject::connect(relogio, &QTimer::timeout, &m_contexto, [this, relogio, nome, acao] {
            QWidget* janela = QApplication::activeModalWidget();
            if (janela == nullptr || janela->objectName() != nome) {
                if (m_espera.hasExpired(kEsperaJanelaMs)) {
                    relogio->stop();
                    if (janela)
                        janela->close();
                }
                return;
            }
            relogio->stop();
            visto = true;
            acao(janela);
        });
        m_espera.start();
        relogio->start(5);
    }

    bool visto = false;

private:
    QObject m_contexto;
    QElapsedTimer m_espera;
};

// What the warning dialog said, closed with its button.
inline std::function<void(QWidget*)> LeAviso(QString& texto)
{
    return [&texto](QWidget* janela) {
        texto = janela->findChild<QLabel*>(QStringLiteral("lblMensagem"))->text();
        QTest::mouseClick(janela->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    };
}

// The deletion dialog answered, with what it said.
inline std::function<void(QWidget*)> RespondeExclusao(bool confirma, QString& texto)
{
    return [confirma, &texto](QWidget* janela) {
        texto = janela->findChild<QLabel*>(QStringLiteral("lblMsgExclusao"))->text();
        QTest::mouseClick(janela->findChild<QPushButton*>(confirma ? QStringLiteral("cmdConfirmarExclusao")
                                                                   : QStringLiteral("cmdCancelar")),
                          Qt::LeftButton);
    };
}

} // namespace zev::teste
