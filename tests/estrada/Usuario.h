#pragma once
// The user who walks the whole program in the road tests: starts it on its folder and leaves it by its menu,
// chooses menus and chapter nodes, types into fields, picks list entries, clicks buttons, grid cells and the
// tool bar, answers the questions the program asks and acts on the dialogs it opens. What the user does not
// expect stops the road: a message nobody asked for (a refusal, an error), a dialog nobody waits for, a
// screen that does not open. A stop is a Recusa thrown to the road's test function, which fails with its
// text; inside a dialog's event loop it is kept and thrown once the loop has returned.

#include "LancadorTeste.h"
#include "ProgramaTeste.h"

#include "platform/Mensagens.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>

class QAbstractButton;
class QAction;
class QWidget;

namespace zev {

class GradeMatriz;
class ListaPastas;
class MDIfrmPrincipal;
class TelaCapitulo;
class ValorMonetario;

namespace estrada {

// A step the program refused, or a figure that differs from the hand-computed one.
class Recusa : public std::runtime_error {
public:
    explicit Recusa(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

// Stops the road when the condition does not hold.
void Exige(bool condicao, const QString& oQue);
// Stops the road when the two texts differ.
void Igual(const QString& obtido, const QString& esperado, const QString& oQue);
void Igual(const QStringList& obtido, const QStringList& esperado, const QString& oQue);

class Usuario {
public:
    explicit Usuario(teste::ProgramaTeste& programa);
    ~Usuario();
    Usuario(const Usuario&) = delete;
    Usuario& operator=(const Usuario&) = delete;

    teste::ProgramaTeste& programa() { return *m_programa; }
    // Another program folder (another installation) for the next start; its messages come to this user too.
    void mudaPrograma(teste::ProgramaTeste& programa);

    // The program: started as its start-up starts it (the connection, the checks, the main window and its
    // first tip), and left through ZEV > Sair, the question answered Yes.
    void iniciaPrograma();
    void saiDoPrograma();
    MDIfrmPrincipal& janela() const;

    // A menu of the main window, by its name ("mnuZEVNovo"), chosen as a click on it does.
    void menu(const char* nome);
    // A click on the chapter node; the screen it opened (it must open one).
    TelaCapitulo* abreNo(const QString& chave);
    TelaCapitulo* tela() const;
    // Leaves the open screen as a click elsewhere does (nothing may be left unsaved).
    void fechaTela();

    // The controls, by name, of the open screen or of the window given. Fields are clicked, emptied and typed
    // into; lists open and take the first entry that begins with the text; grid cells are clicked, typed into
    // and left with Enter.
    QWidget* controle(const QString& nome, QWidget* raiz = nullptr) const;
    void digita(const QString& nome, const QString& texto, QWidget* raiz = nullptr);
    void escolhe(const QString& nome, const QString& entrada, QWidget* raiz = nullptr);
    void clica(const QString& nome, QWidget* raiz = nullptr);
    void marca(const QString& nome, bool marcado, QWidget* raiz = nullptr);
    // A click on the entry of a list; the tick of a ticked list's entry set with the space bar.
    void clicaItem(const QString& lista, const QString& texto, QWidget* raiz = nullptr);
    void marcaItem(const QString& lista, const QString& texto, bool marcado, QWidget* raiz = nullptr);
    void marcaItem(const QString& lista, int linha, bool marcado, QWidget* raiz = nullptr);
    // A point typed into a coordinates control (south of the equator, degrees and minutes typed as digits); with
    // `outro`, the point added after those already typed ("Incluir Ponto" first).
    void ponto(const QString& controle, const QString& latitude, const QString& longitude, bool outro = false,
               QWidget* raiz = nullptr);
    // A click on the button of a tool bar's action.
    void clicaAcao(QAction* acao, QWidget* raiz);
    // A click on a tab of a tab control.
    void aba(const QString& nome, int indice, QWidget* raiz = nullptr);
    void tecla(int tecla, QWidget* alvo = nullptr);
    // A click into a field, which takes the focus from the one before.
    void foca(const QString& nome, QWidget* raiz = nullptr);
    void clicaCelula(GradeMatriz* grade, int linha, int coluna);
    void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto);
    GradeMatriz* grade(const QString& nome, QWidget* raiz = nullptr) const;
    // A click on the row of a grid whose cell in that column shows the text; the row.
    int clicaLinha(QWidget* visao, int coluna, const QString& texto);
    // The folder list made to show the folder, by double clicks on each folder of its path from the root.
    void abrePasta(ListaPastas* lista, const QString& pasta);
    QString texto(const QString& nome, QWidget* raiz = nullptr) const;

    // The tool bar of the open screen (or of the screen's tab given): New, Save (the notice of a stored record must
    // follow), any button by its index.
    void novo(TelaCapitulo* onde = nullptr);
    void grava(const QString& aviso = QString(), TelaCapitulo* onde = nullptr);
    void botaoTela(int indice, TelaCapitulo* onde = nullptr);

    // A question or notice the next steps show: answered (a notice with OK) when it comes. Each must come, in
    // order, before confere() or the next check of the messages.
    void espera(const QString& inicio, int resposta = platform::vbOK);
    // The messages shown since the last look, as "title: text"; the look empties the record.
    QStringList vistas();
    // Every expected message came and nothing else did.
    void confere();

    // A dialog the next step opens and waits on: the action runs on it once it is the active modal window and
    // `pronto` holds. Steps run in order; confere() checks that each ran.
    template <class D>
    void noDialogo(
        std::function<void(D*)> acao, std::function<bool(D*)> pronto = [](D*) { return true; })
    {
        m_dialogos.push_back({[pronto](QWidget* w) {
                                  auto* d = qobject_cast<D*>(w);
                                  return d != nullptr && pronto(d);
                              },
                              [acao](QWidget* w) { acao(qobject_cast<D*>(w)); }, D::staticMetaObject.className()});
    }
    // A window the program showed without waiting on it (the new-report, delivery, backup and restore screens).
    template <class W> W* janelaAberta() const { return qobject_cast<W*>(janelaDaClasse(W::staticMetaObject)); }

    // A stop found while a dialog's event loop ran: kept, and thrown by the next check.
    void anota(const QString& texto);
    void lanca();

    // The window that holds the control becomes the active one, as a click in it makes it.
    static void ativa(QWidget* controle);
    // The window becomes the active one; false when it never does.
    static bool ativaJanela(QWidget* janela);

    // What the walk did: the screens opened and the values compared.
    int telasAbertas() const { return m_telasAbertas; }
    void contaConferencia() { ++m_conferencias; }
    int conferencias() const { return m_conferencias; }

private:
    struct Esperada {
        QString inicio;
        int resposta;
    };
    struct PassoDialogo {
        std::function<bool(QWidget*)> pronto;
        std::function<void(QWidget*)> acao;
        const char* classe;
    };
    class Respostas;

    int responde(const platform::MessageRequest& pedido);
    static void clicaBotao(QAbstractButton* botao);
    void digitaValor(ValorMonetario* valor, const QString& figura);
    void vigiaDialogos();
    QWidget* janelaDaClasse(const QMetaObject& classe) const;

    teste::ProgramaTeste* m_programa;
    // The help viewer the first tip opens, and any other program, are only recorded.
    teste::Lancador m_lancador;
    std::unique_ptr<platform::MessageHandler> m_anterior;
    std::list<std::unique_ptr<platform::MessageHandler>> m_outrosProgramas;
    QPointer<MDIfrmPrincipal> m_janela;
    int m_inicios = 0;
    std::deque<Esperada> m_esperadas;
    QStringList m_vistas;
    QStringList m_anotadas;
    std::deque<PassoDialogo> m_dialogos;
    QTimer m_vigia;
    QList<QPointer<QWidget>> m_emAcao;
    QPointer<QWidget> m_semPasso;
    int m_turnosSemPasso = 0;
    int m_telasAbertas = 0;
    int m_conferencias = 0;
};

} // namespace estrada
} // namespace zev
