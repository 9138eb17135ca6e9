/*
 * Asks for one group name, cleans it as it is typed and adds it to the catalogue on Salvar. The
 * text handler and the save both pass the name through NomeAceito, so what is shown and what is
 * stored follow the same rules; the outer blanks go only at the save. An empty name, a known one
 * or a database error leaves the dialog open with the focus back in the field. Only after a
 * successful insert does the dialog close and hand the new id to the opener's callback.
 */
#include "registration/composicao/frmCadastroGrupoEmpresarial.h"

#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/RegraDigitacao.h"
#include "core/BancoDados.h"
#include "core/Falha.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "registration/composicao/ComposicaoSocietaria.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Cadastro de Grupo Empresarial");

// The blanks around a name, which is stored without them; inner blanks stay.
QString semEspacosExternos(const QString& texto)
{
    // The two ends close in on each other without crossing: "  AB " gives inicio 2 and fim 4,
    // hence "AB", while a text of blanks alone ends with both equal and gives an empty text.
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == QLatin1Char(' '))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace

frmCadastroGrupoEmpresarial::frmCadastroGrupoEmpresarial(std::function<void(qint64)> GrupoCadastrado, QWidget* parent)
    : QDialog(parent), m_layout(this), m_grupoCadastrado(std::move(GrupoCadastrado))
{
    setObjectName(QStringLiteral("frmCadastroGrupoEmpresarial"));
    setWindowTitle(QStringLiteral("Cadastramento de Grupo Empresarial"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    setFixedSize(px(5220), px(1575));
    // clang-format off
    m_layout.cria({
        ItemMoldura("fraCadastroGrupo", "", 20, 0, 5175, 930),
        ItemRotulo("lblGrupo", "Grupo Empresarial:", 150, 180, 1695, "fraCadastroGrupo", 225),
        ItemCaixa("txtGrupoEmpresarial", 120, 415, 4935, 65, "fraCadastroGrupo"),
        ItemMoldura("fraBotoes", "", 0, 945, 5175, 615),
        ItemBotao("cmdCancelar", "&Cancelar", 3000, 160, 1000, 375, "fraBotoes"),
        ItemBotao("cmdCadastrarGrupo", "&Salvar", 4065, 160, 1000, 375, "fraBotoes"),
    });
    // clang-format on
    m_layout.ordemTabulacao(
        {QStringLiteral("txtGrupoEmpresarial"), QStringLiteral("cmdCancelar"), QStringLiteral("cmdCadastrarGrupo")});
    for (QPushButton* b : {cmdCancelar(), cmdCadastrarGrupo()}) {
        // Enter clicks a button that has the focus, and none else.
        b->setAutoDefault(true);
        b->setDefault(false);
    }
    QLineEdit* nome = txtGrupoEmpresarial();
    PintaFundo(nome, CorFundoCampo(nome));
    // The filter sees the keys before the field does, which is what lets Enter be turned into a
    // move of the focus.
    nome->installEventFilter(this);
    // Typed or pasted, the name takes the same form.
    connect(nome, &QLineEdit::textEdited, this, [nome](const QString& texto) {
        // The setText below emits textChanged but not textEdited, so this handler does not call
        // itself.
        const QString aceito = NomeAceito(texto);
        if (aceito == texto)
            return;
        // setText leaves the cursor at the end, so its place is worked out first, less the
        // characters dropped. A quote typed after AB gives a text of 3 with the cursor at 3; the
        // accepted text has 2, and the cursor goes back to 2.
        const int cursor = nome->cursorPosition() - static_cast<int>(texto.size() - aceito.size());
        nome->setText(aceito);
        nome->setCursorPosition(std::max(cursor, 0));
    });
    connect(cmdCadastrarGrupo(), &QPushButton::clicked, this, &frmCadastroGrupoEmpresarial::cmdCadastrarGrupo_Click);
    connect(cmdCancelar(), &QPushButton::clicked, this, &QDialog::reject);
    nome->setFocus(Qt::OtherFocusReason);
}

QLineEdit* frmCadastroGrupoEmpresarial::txtGrupoEmpresarial() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtGrupoEmpresarial"));
}

QPushButton* frmCadastroGrupoEmpresarial::cmdCadastrarGrupo() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCadastrarGrupo"));
}

QPushButton* frmCadastroGrupoEmpresarial::cmdCancelar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCancelar"));
}

QString frmCadastroGrupoEmpresarial::NomeAceito(const QString& texto)
{
    // Lines pasted are one name, a blank between them.
    QString aceito = TextoNumaLinha(texto).toUpper();
    // Quotes are dropped, not replaced: D'OESTE becomes DOESTE.
    aceito.remove(QLatin1Char('"'));
    aceito.remove(QLatin1Char('\''));
    return aceito;
}

bool frmCadastroGrupoEmpresarial::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter in the name moves on, as Tab does; Esc does nothing (no button is the cancel one).
    if (objeto == txtGrupoEmpresarial() && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The key is consumed here; passed on, it would reach QDialog, which answers Enter by
            // clicking its default button.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmCadastroGrupoEmpresarial::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Repeated at each showing, so the dialog opens ready for typing whichever control had the
    // focus before.
    txtGrupoEmpresarial()->setFocus(Qt::OtherFocusReason);
}

void frmCadastroGrupoEmpresarial::keyPressEvent(QKeyEvent* evento)
{
    // No button is the cancel one: Esc leaves the dialog open.
    if (evento->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject the dialog on Esc, so the key is accepted and not
        // passed to it.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void frmCadastroGrupoEmpresarial::cmdCadastrarGrupo_Click()
{
    QLineEdit* campo = txtGrupoEmpresarial();
    // The outer blanks are removed only now, since a blank at the end may still be followed by
    // another word while the user types. NomeAceito runs again because a text set by code does not
    // pass through textEdited.
    const QString nome = semEspacosExternos(NomeAceito(campo->text()));
    if (nome.isEmpty()) {
        MsgBox(QStringLiteral("Grupo Empresarial obrigatório."), vbCritical, kTitulo);
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    qint64 id = 0;
    QSqlError erro;
    // id receives the new number and is used only after Incluido; the other two results return
    // with the typed name still in the field for correction.
    switch (IncluiGrupoEmpresarial(nome, id, &erro)) {
    case ResultadoGrupo::JaCadastrado:
        MsgBox(QStringLiteral("Grupo Empresarial já cadastrado."), vbInformation, kTitulo);
        campo->setFocus(Qt::OtherFocusReason);
        return;
    case ResultadoGrupo::Falhou:
        MsgBox(TextoErro(erro), vbCritical, kTitulo);
        campo->setFocus(Qt::OtherFocusReason);
        return;
    case ResultadoGrupo::Incluido:
        break;
    }
    MsgBox(TextoMensagem(101), vbInformation, kTitulo);
    // accept() hides the dialog, but exec() returns to the opener only when this handler ends, so
    // the callback still runs with the dialog object alive. Cancelling does not reach this point,
    // and an empty callback is skipped.
    accept();
    if (m_grupoCadastrado)
        m_grupoCadastrado(id);
}

} // namespace zev
