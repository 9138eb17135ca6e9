#pragma once
// Answers the modal windows a command opens, as a user would, in order: each step waits for the active
// modal window to be of its class and ready, then acts on it (a click that opens the next window is
// fine: the next step waits for that one). A step that does not come in kEsperaJanelaMs closes what is
// open and is reported, so no test hangs on a window.

#include "AjudaTela.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace zev::teste {

class RoteiroDialogos : public QObject {
public:
    template <class T> void quando(std::function<bool(T*)> pronto, std::function<void(T*)> acao, const QString& nome)
    {
        m_passos.push_back({[pronto](QWidget* w) {
                                auto* janela = qobject_cast<T*>(w);
                                return janela != nullptr && pronto(janela);
                            },
                            [acao](QWidget* w) { acao(qobject_cast<T*>(w)); }, nome});
        if (m_passos.size() == 1) {
            m_relogio.start();
            QTimer::singleShot(10, this, &RoteiroDialogos::passo);
        }
    }
    template <class T> void quando(std::function<void(T*)> acao, const QString& nome)
    {
        quando<T>([](T*) { return true; }, std::move(acao), nome);
    }

    // The steps never reached.
    QStringList pendentes() const
    {
        QStringList nomes = m_perdidos;
        for (const Passo& p : m_passos)
            nomes << p.nome;
        return nomes;
    }

private:
    struct Passo {
        std::function<bool(QWidget*)> pronto;
        std::function<void(QWidget*)> acao;
        QString nome;
    };

    void passo()
    {
        if (m_passos.empty())
            return;
        QWidget* janela = QApplication::activeModalWidget();
        if (janela != nullptr && m_passos.front().pronto(janela)) {
            const Passo p = m_passos.front();
            m_passos.pop_front();
            m_relogio.start();
            if (!m_passos.empty())
                QTimer::singleShot(10, this, &RoteiroDialogos::passo);
            p.acao(janela);
            return;
        }
        if (m_relogio.elapsed() > kEsperaJanelaMs) {
            for (const Passo& p : m_passos)
                m_perdidos << p.nome;
            m_passos.clear();
            for (int i = 0; i < 5; ++i)
                if (QWidget* aberta = QApplication::activeModalWidget())
                    aberta->close();
            return;
        }
        QTimer::singleShot(10, this, &RoteiroDialogos::passo);
    }

    std::deque<Passo> m_passos;
    QStringList m_perdidos;
    QElapsedTimer m_relogio;
};

} // namespace zev::teste
