/*
 * Runs the dialog in which ZEV substances are paired with KVT substances and given a percentage
 * share. Form_Load reads the stored rows into m_matriz, the matrix shown by the grid, and adding,
 * removing, checking and storing work from it through linhas() and pares(). The pairs already in
 * the matrix are handed to the queries of both combos, so the combos are reloaded after a row is
 * added or removed. Shares are judged while they are typed, when the grid is left and again on OK,
 * which checks, stores, calls the opener back and closes, in that order.
 */
#include "unidades/kvt/frmSubstanciaKVT.h"

#include "controls/DigitacaoFigura.h"
#include "controls/FocoCampo.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/RegraDigitacao.h"
#include "controls/Teclado.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/mercado/ListasMercado.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

// Serves both as the window title and as the title of the message boxes shown through mensagem().
const QString kLegenda = QStringLiteral("Compatibilização com as substâncias do Tresmundal - KVT");

// The columns of MatrizSubstancia.
enum Coluna { cIdSubstancia, cDescSubstancia, cIdKVT, cDescKVT, cPercentual, cPermiteAlteracao, kColunas };

// The number a text begins with, read up to its first character that is not a digit.
int numeroInicial(const QString& texto)
{
    // Stays 0 for a text that is empty or starts with another character; "105" goes 1, 10, 105,
    // and "12,5" stops at 12. The text must be short enough for its number to fit an int:
    // txtPercentual_KeyPress asks about fewer than four characters.
    int numero = 0;
    for (const QChar c : texto) {
        if (!c.isDigit())
            break;
        numero = numero * 10 + c.digitValue();
    }
    return numero;
}

// Takes a character code, not a QChar, and accepts the ten ASCII digits alone, where
// QChar::isDigit above also takes the digits of other scripts.
bool ehDigito(int caractere)
{
    return caractere >= '0' && caractere <= '9';
}

} // namespace

// The controls are created first, because the accessors look them up by name; then the signals are
// connected, and Form_Load fills the screen last, when a signal raised by the filling already has
// its slot. The matrix starts with no rows and kColunas columns: kColunas closes the enum, so its
// value is the column count.
frmSubstanciaKVT::frmSubstanciaKVT(AbridorKVT abridor, QWidget* parent)
    : QDialog(parent), m_abridor(std::move(abridor)), m_layout(this),
      m_matriz(std::make_shared<MatrizGrade>(0, kColunas))
{
    setObjectName(QStringLiteral("frmSubstanciaKVT"));
    setWindowTitle(kLegenda);
    setModal(true);
    setFixedSize(px(9015), px(5175));
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString fra = QStringLiteral("fraSubstancia");
    const QString botoes = QStringLiteral("fraBotoes");
    // clang-format off
    m_layout.cria({
        {fra, TipoControle::Moldura,
         QStringLiteral("Correlacionar a(s) substância(s) do ZEV com a(s) correspondente(s) no KVT"), 120, 60, 8775, 4215},
        {QStringLiteral("lblSubstancia"), TipoControle::Rotulo, QStringLiteral("Substância(s) do ZEV:"), 120, 300, 3300, 225, 0, fra},
        {QStringLiteral("UCcmbSubstancia"), TipoControle::Outro, {}, 120, 540, 3300, 315, 0, fra, combo},
        {QStringLiteral("lblKVT"), TipoControle::Rotulo, QStringLiteral("Substância(s) do KVT:"), 3540, 300, 3300, 225, 0, fra},
        {QStringLiteral("UCcmbKVT"), TipoControle::Outro, {}, 3540, 540, 3300, 315, 0, fra, combo},
        {QStringLiteral("Label1"), TipoControle::Rotulo, QStringLiteral("Participação:"), 6960, 300, 1100, 225, 0, fra},
        {QStringLiteral("txtPercentual"), TipoControle::Texto, {}, 6960, 540, 600, 315, 3, fra},
        {QStringLiteral("lblPercentual"), TipoControle::Rotulo, QStringLiteral("%"), 7605, 585, 200, 225, 0, fra},
        {QStringLiteral("tdbgSubstancia"), TipoControle::GradeMatriz, {}, 120, 1020, 8040, 3015, 0, fra},
        {QStringLiteral("cmdIncluir"), TipoControle::Botao, {}, 8235, 1020, 420, 375, 0, fra},
        {QStringLiteral("cmdExcluir"), TipoControle::Botao, {}, 8235, 1440, 420, 375, 0, fra},
        {botoes, TipoControle::Moldura, {}, 120, 4320, 8775, 735},
        {QStringLiteral("cmdOk"), TipoControle::Botao, QStringLiteral("&OK"), 6120, 210, 1215, 405, 0, botoes},
        {QStringLiteral("cmdCancelar"), TipoControle::Botao, QStringLiteral("&Cancelar"), 7440, 210, 1215, 405, 0, botoes},
    });
    // The order must follow the enum Coluna, because rows are written and read by those indexes
    // and the key handlers compare the current column with cPercentual. The hidden columns carry
    // the two ids and the flag that Excluir_Linha consults.
    tdbgSubstancia()->defineColunas({
        ColunaGrade(QStringLiteral("idSubstancia"), 0).oculta(),
        ColunaGrade(QStringLiteral("Substância(s) do ZEV"), 3600).trava(),
        ColunaGrade(QStringLiteral("idKVT"), 0).oculta(),
        ColunaGrade(QStringLiteral("Substância(s) do KVT"), 3600).trava(),
        ColunaGrade(QStringLiteral("%"), 660).direita().deFiguras(),
        ColunaGrade(QStringLiteral("PermiteAlteracao"), 0).oculta(),
    });
    // clang-format on
    UCcmbSubstancia()->setCampoItem(QStringLiteral("IdSubstancia"));
    UCcmbSubstancia()->setCampoTexto(QStringLiteral("DescSubstancia"));
    UCcmbKVT()->setCampoItem(QStringLiteral("IdSubstanciaKVT"));
    UCcmbKVT()->setCampoTexto(QStringLiteral("DescSubstanciaKVT"));
    // Form_Load runs queries through both combos, so they need the connection before it is called.
    for (UCComboBox* lista : {UCcmbSubstancia(), UCcmbKVT()})
        lista->setConexao(Conexao());
    PintaFundo(txtPercentual(), CorFundoCampo(txtPercentual()));
    // A share typed or pasted is a figure: the box's own key rules, installed after, see each key first.
    AplicaRegra(txtPercentual(), RegraDigitacao::Figura(QStringLiteral("0123456789")));
    txtPercentual()->installEventFilter(this);
    tdbgSubstancia()->setSeletoresRegistro(false);
    tdbgSubstancia()->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaCelula);
    auto* incluir = m_layout.controle<QPushButton>(QStringLiteral("cmdIncluir"));
    auto* excluir = m_layout.controle<QPushButton>(QStringLiteral("cmdExcluir"));
    incluir->setIcon(FiguraIncluirExcluir(true));
    incluir->setToolTip(QStringLiteral("Incluir"));
    excluir->setIcon(FiguraIncluirExcluir(false));
    excluir->setToolTip(QStringLiteral("Excluir"));
    // No button is the default one: Enter presses the one that has the focus (keyPressEvent).
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    connect(incluir, &QPushButton::clicked, this, &frmSubstanciaKVT::Incluir_Linha);
    connect(excluir, &QPushButton::clicked, this, &frmSubstanciaKVT::Excluir_Linha);
    connect(cmdOk(), &QPushButton::clicked, this, &frmSubstanciaKVT::cmdOk_Click);
    // Cancel throws the rows typed away unjudged; the window's close and Esc are Cancel too (reject).
    auto* cancelar = m_layout.controle<QPushButton>(QStringLiteral("cmdCancelar"));
    BotaoDescarta(cancelar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(UCcmbSubstancia(), &UCComboBox::Click, this, &frmSubstanciaKVT::UCcmbSubstancia_Click);
    GradeMatriz* grade = tdbgSubstancia();
    connect(grade, &GradeMatriz::TeclaDigitada, this, &frmSubstanciaKVT::tdbgSubstancia_TeclaDigitada);
    connect(grade, &GradeMatriz::TeclaSolta, this, &frmSubstanciaKVT::tdbgSubstancia_TeclaSolta);
    connect(grade, &GradeMatriz::AposGravarCelula, this, &frmSubstanciaKVT::Verifica_Percentual);
    connect(grade, &GradeMatriz::LostFocus, this, &frmSubstanciaKVT::Verifica_Percentual);
    // Keeps the row at each change of cell, but not yet as the one to remove: Verifica_Percentual
    // copies it to LinhaSelecionada. When a click on the remove button takes the focus from the
    // grid, LostFocus makes that copy before Excluir_Linha runs.
    connect(grade, &GradeMatriz::MudancaCelulaAtual, this, [this] { LinhaAtual = tdbgSubstancia()->linhaAtual(); });
    Form_Load();
}

// This accessor and the four below find their control by the name given to it in the constructor's
// table, so a name changed there must be changed here too.
UCComboBox* frmSubstanciaKVT::UCcmbSubstancia() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbSubstancia"));
}

UCComboBox* frmSubstanciaKVT::UCcmbKVT() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbKVT"));
}

QLineEdit* frmSubstanciaKVT::txtPercentual() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtPercentual"));
}

GradeMatriz* frmSubstanciaKVT::tdbgSubstancia() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgSubstancia"));
}

QPushButton* frmSubstanciaKVT::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

void frmSubstanciaKVT::mensagem(const QString& texto, int estilo) const
{
    MsgBox(texto, estilo, kLegenda);
}

void frmSubstanciaKVT::Form_Load()
{
    // The matrix is shared with the grid, so a share edited there is what linhas() reads
    // afterwards. Row changes made from this class need reassocia() for the grid to follow them.
    tdbgSubstancia()->setMatriz(m_matriz);
    // The mode comes from the global text set by AbreCorrelacaoKVT. When that text gives no
    // origin, m_origem stays empty and no row is read, offered or stored.
    m_origem = OrigemKVTDoTexto(g.gstrOrigemCorrelacaoKVT);
    if (m_origem)
        Preenche_Grid();
    Carrega_Combo_Substancia();
    // Nothing has changed yet. OK becomes available when a row is added or removed, or when a key
    // is typed in the grid.
    cmdOk()->setEnabled(false);
}

// A failed read is reported and the dialog still opens, with whatever rows were delivered before
// the failure.
void frmSubstanciaKVT::Preenche_Grid()
{
    QList<LinhaCorrelacaoKVT> lidas;
    QSqlError erro;
    if (!LinhasCorrelacaoKVT(*m_origem, m_abridor.relatorio, m_abridor.chave, lidas, &erro))
        mensagem(TextoErro(erro), vbCritical);
    for (const LinhaCorrelacaoKVT& linha : lidas)
        acrescentaLinha(linha);
    tdbgSubstancia()->reassocia();
}

void frmSubstanciaKVT::acrescentaLinha(const LinhaCorrelacaoKVT& linha)
{
    // The row index is taken once, before the first write, because writing to row n makes the
    // matrix grow. With two rows present, n is 2 for all six values; asking linhas() again between
    // the writes would scatter them over several rows.
    const int n = m_matriz->linhas();
    m_matriz->setValor(n, cIdSubstancia, linha.idSubstancia);
    m_matriz->setValor(n, cDescSubstancia, linha.descSubstancia);
    m_matriz->setValor(n, cIdKVT, linha.idSubstanciaKVT);
    m_matriz->setValor(n, cDescKVT, linha.descSubstanciaKVT);
    m_matriz->setValor(n, cPercentual, linha.percentual);
    m_matriz->setValor(n, cPermiteAlteracao, linha.permiteAlteracao);
}

// Rebuilds typed rows from the cells, in grid order. The share stays as text, as the cell holds
// it, and is left to the checking and storing functions to interpret.
QList<LinhaCorrelacaoKVT> frmSubstanciaKVT::linhas() const
{
    QList<LinhaCorrelacaoKVT> resultado;
    for (int l = 0; l < m_matriz->linhas(); ++l)
        resultado << LinhaCorrelacaoKVT{m_matriz->valor(l, cIdSubstancia).toLongLong(),
                                        m_matriz->texto(l, cDescSubstancia),
                                        m_matriz->valor(l, cIdKVT).toLongLong(),
                                        m_matriz->texto(l, cDescKVT),
                                        m_matriz->texto(l, cPercentual),
                                        m_matriz->valor(l, cPermiteAlteracao).toBool()};
    return resultado;
}

// Reduces the rows to their id pairs, which the combo queries take as an argument and
// Incluir_Linha searches for duplicates. It reads the matrix afresh at each call, so the result
// follows the latest addition or removal.
QList<ParKVT> frmSubstanciaKVT::pares() const
{
    QList<ParKVT> resultado;
    for (const LinhaCorrelacaoKVT& linha : linhas())
        resultado << ParKVT{linha.idSubstancia, linha.idSubstanciaKVT};
    return resultado;
}

// A failed query is reported and not returned to the caller, which goes on with whatever the combo
// then holds.
void frmSubstanciaKVT::preenche(UCComboBox* lista, const ConsultaLista& consulta)
{
    lista->setQuery(consulta.sql, consulta.valores);
    if (!lista->preencheCombo())
        mensagem(TextoErro(lista->erro()), vbCritical);
}

// Both combos are emptied before the early return, so that without an origin or without ids no old
// choice is left on the screen.
void frmSubstanciaKVT::Carrega_Combo_Substancia()
{
    UCcmbSubstancia()->Clear();
    UCcmbKVT()->Clear();
    const QList<qint64> ids = IdsDaListaKVT(m_abridor.ids);
    if (!m_origem || ids.isEmpty())
        return;
    preenche(UCcmbSubstancia(), ConsultaSubstanciasKVT(*m_origem, m_abridor.relatorio, m_abridor.chave, ids, pares()));
    // Choosing the first substance is what leads to the KVT list, filled by UCcmbSubstancia_Click.
    // An empty list has no index 0 to choose.
    if (UCcmbSubstancia()->ListCount() > 0)
        UCcmbSubstancia()->setListIndex(0);
}

// The KVT list depends on the chosen substance, so it is emptied before anything is decided; with
// a null code it stays empty.
void frmSubstanciaKVT::UCcmbSubstancia_Click()
{
    UCcmbKVT()->Clear();
    const QVariant substancia = UCcmbSubstancia()->Codigo();
    if (!m_origem || substancia.isNull())
        return;
    preenche(UCcmbKVT(), ConsultaKVTDaSubstancia(*m_origem, m_abridor.relatorio, m_abridor.chave,
                                                 substancia.toLongLong(), pares()));
}

// Checks the fields from left to right and stops at the first refusal, before the matrix is
// touched. An accepted row goes to the matrix alone; the database is written on OK.
void frmSubstanciaKVT::Incluir_Linha()
{
    const auto recusa = [this](const QString& texto, QWidget* foco) {
        mensagem(texto, vbInformation);
        tdbgSubstancia()->atualiza();
        if (foco != nullptr)
            foco->setFocus();
    };
    // An index below zero means that nothing is chosen. Testing it here ensures that the codes
    // read further down belong to real choices.
    if (UCcmbSubstancia()->ListIndex() < 0)
        return recusa(QStringLiteral("Preencha o campo Substância(s) do ZEV."), UCcmbSubstancia());
    if (UCcmbKVT()->ListIndex() < 0)
        return recusa(QStringLiteral("Preencha o campo Substância(s) do KVT."), UCcmbKVT());
    const QString texto = txtPercentual()->text();
    if (texto.isEmpty())
        return recusa(QStringLiteral("Preencha o campo Percentual."), txtPercentual());
    // The conversion comes after the test for an empty text, so that a missing share and a share
    // of zero get different messages.
    const double percentual = ValorNumerico(texto);
    // A share is above zero.
    if (percentual <= 0)
        return recusa(QStringLiteral("O Percentual deve ser maior que ZERO."), txtPercentual());
    // The limit itself is accepted: 100 passes and 101 is refused.
    if (percentual > 100)
        return recusa(QStringLiteral("O Percentual não poderá ser maior que 100%."), txtPercentual());
    const ParKVT par{UCcmbSubstancia()->Codigo().toLongLong(), UCcmbKVT()->Codigo().toLongLong()};
    // The pair is what must be unique, not the substance: one ZEV substance may appear in several
    // rows with different KVT substances. No single field is at fault, so the focus is left where
    // it is.
    if (pares().contains(par))
        return recusa(QStringLiteral("Substâncias já declaradas."), nullptr);

    // The last value, true, marks the row as the user's own, which is what lets Excluir_Linha
    // remove it later.
    acrescentaLinha(
        {par.first, UCcmbSubstancia()->Text(), par.second, UCcmbKVT()->Text(), TextoParticipacao(percentual), true});
    GradeMatriz* grade = tdbgSubstancia();
    grade->reassocia();
    grade->ultimaLinha();
    grade->primeiraLinha();
    cmdOk()->setEnabled(true);
    UCcmbKVT()->setCodigo(QVariant());
    txtPercentual()->clear();
    // Has to follow acrescentaLinha: the queries take the pairs from the matrix, and must be given
    // the new one.
    Carrega_Combo_Substancia();
}

// Removes the row from the matrix alone, as Incluir_Linha adds to it; the stored rows change on
// OK.
void frmSubstanciaKVT::Excluir_Linha()
{
    // Until the grid has been left or a cell accepted there is no selected row, and the first one
    // is taken.
    const int linha = LinhaSelecionada.value_or(0);
    // The range is tested before the flag is read, so an empty matrix or a row of -1 gets the same
    // refusal as a row that does not allow changes, without reading a cell that does not exist.
    if (linha < 0 || linha >= m_matriz->linhas() || !m_matriz->valor(linha, cPermiteAlteracao).toBool()) {
        mensagem(QStringLiteral("Estas substâncias não podem ser excluídas."), vbInformation);
        return;
    }
    m_matriz->removeLinha(linha);
    GradeMatriz* grade = tdbgSubstancia();
    grade->reassocia();
    // Points to the last remaining row, or to -1 when none is left. It is set before
    // primeiraLinha(), so that a change of cell reported by that move has the last word.
    LinhaAtual = m_matriz->linhas() - 1;
    grade->primeiraLinha();
    cmdOk()->setEnabled(true);
    // The removed pair is no longer in pares(), so the lists are asked for again without it.
    Carrega_Combo_Substancia();
}

// Runs after a cell is accepted and when the grid loses the focus. Besides warning about the
// shares, it fixes the row that Excluir_Linha will take. The warning undoes nothing; CriticaCampos
// is what holds back the storing.
void frmSubstanciaKVT::Verifica_Percentual()
{
    LinhaSelecionada = LinhaAtual;
    if (!ParticipacoesCorretas(linhas()))
        mensagem(QStringLiteral("Existe(m) valor(es) incorreto(s) na Participação."), vbCritical);
}

// Hands the check the rows together with the ZEV substances still offered in the combo, so the
// result depends on the combo having been reloaded after the last change of rows.
bool frmSubstanciaKVT::CriticaCampos()
{
    QList<qint64> oferecidas;
    for (int i = 0; i < UCcmbSubstancia()->ListCount(); ++i)
        oferecidas << UCcmbSubstancia()->ItemData(i);
    // The namespace is needed: inside this method the plain name finds the member itself, which
    // takes no arguments.
    const CriticaKVT critica = mineracao::CriticaCampos(linhas(), oferecidas);
    if (critica.aceita)
        return true;
    mensagem(critica.mensagem, vbCritical);
    if (critica.focoSubstancia)
        UCcmbSubstancia()->setFocus();
    return false;
}

// False means that storing failed and the dialog must stay open with its rows; cmdOk_Click relies
// on this.
bool frmSubstanciaKVT::Incluir_Registro()
{
    if (!m_origem)
        return true;
    QSqlError erro;
    if (!GravaCorrelacaoKVT(*m_origem, m_abridor.relatorio, m_abridor.chave, linhas(), &erro)) {
        mensagem(TextoErro(erro), vbCritical);
        return false;
    }
    // The confirmation is left out for the origin Bruta, where the dialog closes without a
    // message.
    if (m_origem != OrigemKVT::Bruta)
        mensagem(TextoMensagem(101), vbInformation);
    return true;
}

// Each step depends on the one before it: a refused check or a failed store returns early, with
// the dialog open and the opener not yet told.
void frmSubstanciaKVT::cmdOk_Click()
{
    GradeMatriz* grade = tdbgSubstancia();
    // A share still being edited is not in the matrix yet; without this the check and the store
    // would work with the cell's previous value.
    grade->confirmaEdicao();
    if (!CriticaCampos()) {
        grade->atualiza();
        grade->primeiraLinha();
        return;
    }
    if (!Incluir_Registro())
        return;
    // The opener may leave a callback unset, and calling an empty std::function throws.
    if (m_abridor.Habilita_Botao_KVT)
        m_abridor.Habilita_Botao_KVT();
    if (m_abridor.SetaTooBox)
        m_abridor.SetaTooBox();
    accept();
}

// The OK path ends in accept(), which does not pass through here, so the opener's callback is not
// repeated after a store.
void frmSubstanciaKVT::reject()
{
    if (m_abridor.Habilita_Botao_KVT)
        m_abridor.Habilita_Botao_KVT();
    QDialog::reject();
}

// What the helper does not take goes on to QDialog, which turns Esc into reject().
void frmSubstanciaKVT::keyPressEvent(QKeyEvent* evento)
{
    if (!teclado::EnterNoBotaoComFoco(this, evento))
        QDialog::keyPressEvent(evento);
}

// Judges the keys of the share box before the box sees them: returning true swallows the key, and
// false lets it through. Tab is left out of this so that it can still move the focus.
bool frmSubstanciaKVT::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtPercentual() && evento->type() == QEvent::KeyPress && !teclado::EhTab(evento)) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const int caractere = teclado::CodigoCaractere(tecla);
        // A digit typed after the comma the field refuses is refused there too, with its note: it is no part of a
        // figure to hold to the limit.
        if (const RegraDigitacao* regra = RegraDaCaixa(txtPercentual());
            ehDigito(caractere) && regra != nullptr && RecusaNaFigura(txtPercentual(), *regra, tecla))
            return true;
        // A key that gives no character and Esc are not input for the figure, so they go on to the
        // base class instead of being swallowed.
        if (caractere != 0 && caractere != teclado::vbKeyEscape)
            return txtPercentual_KeyPress(caractere);
    }
    return QDialog::eventFilter(objeto, evento);
}

// Returns true when the key must not reach the box. The limit is tested on the text as it would
// become, so the box never has to be corrected after an accepted key.
bool frmSubstanciaKVT::txtPercentual_KeyPress(int caractere)
{
    QLineEdit* caixa = txtPercentual();
    // Two characters selected, the whole text, start it again.
    if (caixa->selectedText().size() == 2 && caixa->text().size() == 2)
        caixa->clear();
    // The text the key leaves: the character takes the place of the selection, or goes in at the caret.
    const QString texto = caixa->text();
    // With "10" in the box and the caret at the end, typing 1 gives "101", which is refused, while
    // typing 0 gives "100", which passes.
    const QString t = teclado::TextoComCaractere(caixa, caractere);
    if (t.size() < 4 && numeroInicial(t) > 100) {
        // The refused figure is shown while the message is open, so that the user sees what it
        // refers to; the earlier text is put back afterwards.
        caixa->setText(t);
        mensagem(QStringLiteral("A Participação Percentual não deve exceder 100%."), vbCritical);
        // The box keeps what it held.
        caixa->setText(texto);
        // With the whole text selected, the next digit replaces it instead of running into the
        // limit again.
        caixa->selectAll();
        caixa->setFocus();
        return true;
    }
    // Only digits and Backspace reach the box, and the comma, which the box's rule of whole figures refuses telling the
    // user why; Enter stays in it.
    return caractere != teclado::vbKeyBack && !ehDigito(caractere) && caractere != u',';
}

// Answers through the reference: a character set to 0 is dropped. The filter applies to the share
// column, and lets through Enter, Backspace and the characters CaractereDeFigura accepts.
void frmSubstanciaKVT::tdbgSubstancia_TeclaDigitada(int& caractere)
{
    GradeMatriz* grade = tdbgSubstancia();
    if (grade->colunaAtual() == cPercentual) {
        if (caractere == teclado::vbKeyReturn)
            grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
        else if (caractere != teclado::vbKeyBack && !CaractereDeFigura(caractere))
            caractere = 0;
    }
    // An edited share adds and removes no row, so this is where it makes OK available.
    cmdOk()->setEnabled(true);
}

// Checks the share once the key has taken effect, since the text to judge exists only then. The
// keys listed first are left out so that moving, deleting or confirming does not raise the
// message.
void frmSubstanciaKVT::tdbgSubstancia_TeclaSolta(int& codigo, int)
{
    // Nor Shift, Ctrl or Alt, which change nothing: the Ctrl of a paste does not tell of it again.
    if (codigo == teclado::vbKeyLeft || codigo == teclado::vbKeyDelete || codigo == teclado::vbKeyReturn ||
        codigo == teclado::vbKeyShift || codigo == teclado::vbKeyControl || codigo == teclado::vbKeyMenu)
        return;
    GradeMatriz* grade = tdbgSubstancia();
    if (grade->colunaAtual() != cPercentual)
        return;
    // During an edit the new text is in the editor and not yet in the cell, so the source depends
    // on whether one is open.
    const QString texto = grade->emEdicao() ? grade->textoEdicao() : grade->valor(cPercentual).toString();
    if (texto.isEmpty())
        return;
    const std::optional<double> valor = LeFiguraDigitada(texto);
    // A text that cannot be read as a figure is treated like one over the limit. The empty case is
    // tested first, because reading the value of an empty optional is undefined. A share of 100
    // passes, 100,5 does not.
    if (!valor || *valor > 100) {
        mensagem(QStringLiteral("Participação Máxima é de 100%."), vbCritical);
        grade->atualiza();
    }
}

int AbreCorrelacaoKVT(OrigemKVT origem, const AbridorKVT& abridor, QWidget* pai)
{
    // Must come before the dialog is constructed: the constructor calls Form_Load, which reads
    // this text to find its mode.
    g.gstrOrigemCorrelacaoKVT = TextoOrigemKVT(origem);
    frmSubstanciaKVT dialogo(abridor, pai);
    return dialogo.exec();
}

} // namespace zev
