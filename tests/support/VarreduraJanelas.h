#pragma once
// Opens windows as a user opens them and closes each of them every way a user closes it: its own close or
// cancel button, Esc, and the window's close (what the title bar's button asks). A window's inner windows are
// opened and closed while it is open. A window is worked once it shows, the program's hourglass is gone and no
// other dialog holds the program, as the user waits for it. Every step waits on the window's state, with a time limit:
// a window that does not open or close, or one left on screen (or alive, hidden) after its opener is closed again, ends
// the walk with a failure that names it, and every window the walk opened is put away so that no test hangs.
//
// The steps run from the event loop of whatever window is open (a modal dialog runs its own), so an opening
// may well block in the dialog's loop.
//
// Qt's model checker (QAbstractItemModelTester) watches every item model under a window the walk opens (a grid's, a
// list's, a combo box's), from when the window is found open until the model goes: each fault it finds, as the walk
// works and closes the window or later, is a failure of the walk, named after the window being walked then.

#include "MensagensRoteirizadas.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zev::teste {

enum class Fechamento {
    Botao,  // the window's own close or cancel button
    Esc,    // the Esc key in the control that has the focus
    Janela, // the window's close, as the title bar's button asks it
    // The work done in the window closes it (aoTrabalhar): the walk waits for it to be gone. For a window worked once.
    PeloTrabalho,
};

struct JanelaVarrida {
    // How failures name it, after the windows it was opened from.
    QString nome;
    // The user's steps that open it, from the window it is opened from (nullptr for the first windows).
    std::function<void(QWidget* de)> abre;
    // The window's object name (or its class name): a top-level window, or a chapter screen in the main window's
    // work area.
    QString objeto;
    // Its close or cancel button, for Fechamento::Botao.
    QString botao;
    QList<Fechamento> fechamentos = {Fechamento::Botao, Fechamento::Esc, Fechamento::Janela};
    // Shown on the way in, over this one (a tip), each closed its first way before this one is worked.
    QList<JanelaVarrida> aoAbrir;
    // Opened and closed while this one is open, the first time it is.
    QList<JanelaVarrida> internas;
    // The window its button opens on the way out (one at most), closed its first way before this one goes.
    QList<JanelaVarrida> aposBotao;
    // The answers to the questions asked on the way out, the first time it closes, in order (the default buttons
    // answer the others).
    QList<int> respostasAoFechar;
};

class VarreduraJanelas : public QObject {
public:
    explicit VarreduraJanelas(RoteiroMensagens& mensagens) : m_mensagens(mensagens) {}

    // Walks the windows in order; returns once every one was closed again, or the walk failed.
    void varre(const QList<JanelaVarrida>& janelas);
    // What is done in each window the first time it is worked, once the windows shown over it on the way in are
    // closed and before its inner windows open: the window (a top-level window, or the chapter screen of a work
    // area) and its path.
    void aoTrabalhar(std::function<void(QWidget* janela, const QString& caminho)> trabalho)
    {
        m_trabalho = std::move(trabalho);
    }

    // "name: what went wrong"; empty when the walk went through.
    const QStringList& falhas() const { return m_falhas; }
    // Each window opened and how it was closed, "path | way".
    const QStringList& visitas() const { return m_visitas; }

private:
    struct Passo {
        enum Tipo {
            Abre,           // the user's steps posted, then the window waited for
            Aparece,        // a window that opens by itself waited for
            Trabalha,       // the window worked, the first time, once the windows it shows on the way in are closed
            Aciona,         // the way out posted
            AcionaPrimeira, // the same, the first time, with the answers to its questions
            Espera,         // the window waited for to be gone
        } tipo;
        const JanelaVarrida* janela;
        QString caminho;
        Fechamento forma;
    };
    struct Aberta {
        const Passo* passo;
        QPointer<QWidget> janela;
        QList<QPointer<QWidget>> antes;
        QList<QPointer<QWidget>> vivasAntes;
        std::shared_ptr<bool> retornou;
    };

    void planeja(const JanelaVarrida& janela, const QString& caminho);
    void planejaSeguintes(const QList<JanelaVarrida>& seguintes, const QString& caminho);
    void inicia();
    void verifica();
    void falha(const QString& texto);
    QWidget* achaAberta(const Passo& passo) const;
    // The model checker on the models under the window that it does not watch yet.
    static void verificaModelos(const QWidget* janela);
    static void mensagemQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto);
    void fecha(QWidget* janela, Fechamento forma, const QString& botao);

    RoteiroMensagens& m_mensagens;
    QList<Passo> m_passos;
    int m_atual = 0;
    bool m_iniciado = false;
    bool m_terminou = false;
    QList<Aberta> m_abertas;
    QElapsedTimer m_relogio;
    QTimer m_vigia;
    QStringList m_falhas;
    QStringList m_visitas;
    // What the model checker found, "path: fault", each once.
    QStringList m_modelos;
    int m_mensagensAntes = 0;
    std::function<void(QWidget*, const QString&)> m_trabalho;
    bool m_trabalhando = false;
};

} // namespace zev::teste
