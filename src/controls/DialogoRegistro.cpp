/*
 * Gives the record dialogs their shared behaviour on top of the mode machine: field wiring, the
 * list of entries and the way out. "Retornar" and the window's close both pass through
 * podeRetornar and then AoRetornar, so a derived dialog puts its leaving steps in those hooks.
 * Controls are found by their layout names, so the table must be created before anything is looked
 * up or wired.
 */
#include "controls/DialogoRegistro.h"

#include "controls/DigitacaoFigura.h"
#include "controls/GradeFlex.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace zev {

using namespace platform;

DialogoRegistro::DialogoRegistro(const QString& nome, const QString& legenda, int largura, int altura, QWidget* parent)
    : QDialog(parent), MaquinaModos(this, legenda), m_layout(this)
{
    setObjectName(nome);
    setModal(true);
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    setFixedSize(platform::px(largura), platform::px(altura));
}

void DialogoRegistro::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // running AoMostrar then would repeat the opening steps over an entry being typed.
    if (!evento->spontaneous()) {
        mostraErroPendente([this] { AoMostrar(); });
    }
}

void DialogoRegistro::DefineListaRegistros(GradeFlex* lista, int colunaChave, const std::function<void()>& mostra)
{
    connect(lista, &GradeFlex::LinhaEscolhida, this, mostra);
    connect(lista, &GradeFlex::Click, this, [this, mostra] {
        if (MostraPeloClique())
            mostra();
    });
    // The key is read before MudaRegistro because a save made there can shift the rows. If the
    // user picks row 3 with key "B" and the save puts a row above it, row 3 no longer matches and
    // the scan returns 4. The same row is tried first, so it wins over a duplicate key; a key that
    // is gone gives nullopt.
    lista->defineConferencia([this, lista, colunaChave](int linha) {
        const QString chave = lista->texto(linha, colunaChave);
        return MudaRegistro(linha, [lista, colunaChave, chave, linha]() -> std::optional<int> {
            if (lista->texto(linha, colunaChave) == chave)
                return linha;
            for (int l = lista->linhasFixas(); l < lista->linhas(); ++l)
                if (lista->texto(l, colunaChave) == chave)
                    return l;
            return std::nullopt;
        });
    });
}

// The order matters: open cells are written before EntradaPendente is asked, so their text counts
// as pending, and a cell that cannot be written stops the leaving without a question.
bool DialogoRegistro::podeRetornar()
{
    AntesDeRetornar();
    if (!EscreveCelulasAbertas())
        return false;
    if (!EntradaPendente())
        return true;
    // Sim keeps the dialog open on what the save left: the entry stored, or its check's refusal.
    const auto salvaEFica = [this] {
        ExecutaComando(BotaoSalvar);
        return false;
    };
    return PerguntaGravacao(salvaEFica) == Alteracoes::Descartadas;
}

void DialogoRegistro::Retorna()
{
    if (!podeRetornar())
        return;
    // accept() does not go through closeEvent, so the question is asked and AoRetornar run just
    // once.
    AoRetornar();
    accept();
}

void DialogoRegistro::closeEvent(QCloseEvent* evento)
{
    // A hidden dialog (done with, or its opener going) has nothing to ask.
    if (isVisible()) {
        if (!podeRetornar()) {
            evento->ignore();
            return;
        }
        AoRetornar();
    }
    // The base handler rejects a visible dialog, so leaving by the title bar gives Rejected where
    // Retorna gives Accepted.
    QDialog::closeEvent(evento);
}

QLineEdit* DialogoRegistro::caixa(const QString& nome) const
{
    return m_layout.controle<QLineEdit>(nome);
}

UCComboBox* DialogoRegistro::lista(const QString& nome) const
{
    return m_layout.controle<UCComboBox>(nome);
}

ValorMonetario* DialogoRegistro::numero(const QString& nome) const
{
    return m_layout.controle<ValorMonetario>(nome);
}

QRadioButton* DialogoRegistro::opcao(const QString& nome) const
{
    return m_layout.controle<QRadioButton>(nome);
}

QLabel* DialogoRegistro::rotulo(const QString& nome) const
{
    return m_layout.controle<QLabel>(nome);
}

QPushButton* DialogoRegistro::botaoTela(const QString& nome) const
{
    return m_layout.controle<QPushButton>(nome);
}

GradeFlex* DialogoRegistro::grade(const QString& nome) const
{
    return m_layout.controle<GradeFlex>(nome);
}

QToolBar* DialogoRegistro::criaBarra(const QString& nome)
{
    QToolBar* barra = CriaBarraRegistro(this, nome, 60, 60, [this](int indice) { ExecutaComando(indice); });
    LigaBarra(barra);
    return barra;
}

void DialogoRegistro::ligaNumero(ValorMonetario* campo, const DigitacaoNumero& regra,
                                 const std::function<void()>& editado)
{
    // `c` is a reference, and setting it to 0 drops the key. With `aceitos` "-", a minus passes
    // and an "x" becomes 0, yet both reach `editado`; Enter returns before it unless `enterAltera`
    // is set.
    connect(campo, &ValorMonetario::TeclaDigitada, this, [campo, regra, editado](int& c) {
        if (c == teclado::vbKeyReturn) {
            c = 0;
            teclado::EnviaTab(campo);
            if (!regra.enterAltera)
                return;
        } else if (c != teclado::vbKeyBack && !CaractereDeFigura(c) && !regra.aceitos.contains(QChar(c))) {
            c = 0;
        }
        editado();
    });
    // Delete yields no character, so it is caught as a key press instead.
    connect(campo, &ValorMonetario::TeclaPressionada, this, [editado](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            editado();
    });
    connect(campo, &ValorMonetario::Editado, this, editado);
    connect(campo, &ValorMonetario::Change, this, [this, campo] {
        campo->setSelStart(int(campo->txtValorMonetario()->text().size()));
        PintaFundo(campo, CorFundoCampo(this));
    });
}

void DialogoRegistro::ligaEnter(UCComboBox* lista)
{
    connect(lista, &UCComboBox::TeclaDigitada, this, [lista](int& c) {
        if (c == teclado::vbKeyReturn) {
            c = 0;
            teclado::EnviaTab(lista);
        }
    });
}

void DialogoRegistro::semBotaoPadrao()
{
    // QDialog makes its push buttons auto-default, and Enter would press one. Only buttons that
    // already exist are found, so call this after creating them.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

} // namespace zev
