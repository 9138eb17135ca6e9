// The composition screen's grids: the board (name and position) and the shareholders (name, share, origin of the
// capital and country), each over its array, with the rules that apply while the user types.
#include "registration/composicao/frmComposicaoSocietaria.h"

#include "controls/DigitacaoFigura.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

// Title of the message boxes these grids open.
const QString kLegenda = QStringLiteral("Cadastro de Pessoa Jurídica - Composição");
const QString kMensagemPais =
    QStringLiteral("Declarar País de origem somente quando a origem de capital for de natureza estrangeira.");
const QString kMensagemOrigem =
    QStringLiteral("Selecionar a Origem do Capital somente quando houver Nome/Razão social declarada.");
const QString kMensagemMaxima = QStringLiteral("Participação Máxima é de 100%");

// The caption bar's text, over the two origin columns.
const QString kOrigemDoCapital = QStringLiteral("Origem do Capital");

// The grids' columns, in twips of the screen: the proportions 5741, 2064, 1693, 1588 and 3916 for the shareholders
// and 7964 and 6906 for the board, scaled to the grid, so that every column shows without scrolling and each
// heading fits.
constexpr int kLarguraNome = 3210;
// The five visible shareholder columns add up to 8563 twips, so a wider column has to take its
// width from another one to keep the grid free of scrolling. The first four widths also place the
// caption in criaGrades.
constexpr int kLarguraPercentual = 1176;
constexpr int kLarguraNacional = 965;
constexpr int kLarguraEstrangeira = 980;
constexpr int kLarguraPais = 2232;
// The board's two visible columns add up to 8476 twips, under the same limit.
constexpr int kLarguraNomeDiretor = 4540;
constexpr int kLarguraCargo = 3936;

// Tells whether a row holds nothing the user entered. A text of "0" counts as nothing, so a row
// with only blanks and zeros is empty, while a share written as "0,00" makes it count as used.
bool vazia(const PonteiroMatriz& matriz, int linha)
{
    // Column 0 is hidden and cannot take the focus, so what it holds must not make a row look
    // used. The other hidden columns are still looked at.
    for (int c = 1; c < matriz->colunas(); ++c) {
        const QString texto = matriz->texto(linha, c).trimmed();
        if (!texto.isEmpty() && texto != QLatin1String("0"))
            return false;
    }
    return true;
}

} // namespace

// Builds both grids over their arrays and connects their events. The cp and cd constants index the
// grid's columns and the array's alike, so the order of the columns here must stay in step with
// them.
void frmComposicaoSocietaria::criaGrades()
{
    // A failed load of the countries is shown, but the grids are still built, with whatever
    // m_paises then holds as the country list.
    QSqlError erro;
    if (!PaisesComposicao(m_paises, &erro))
        MostraErro(erro);
    GradeMatriz* socios = TdbgComposicao();
    const QColor fundo = CorFundoCampo(socios);
    // Ten characters are just enough for the highest share with all six decimals, "100,000000".
    socios->defineColunas({
        ColunaGrade(QString(), 600).oculta().semFoco(),
        ColunaGrade(QStringLiteral("Nome / Razão Social"), kLarguraNome).maximo(80).fundo(fundo),
        ColunaGrade(QStringLiteral("Participação %"), kLarguraPercentual).maximo(10).direita().deFiguras().fundo(fundo),
        ColunaGrade(QStringLiteral("Nacional"), kLarguraNacional).marcacao().fundo(fundo),
        ColunaGrade(QStringLiteral("Estrangeira"), kLarguraEstrangeira).marcacao().fundo(fundo),
        ColunaGrade(QString(), 600).oculta().semFoco(),
        ColunaGrade(QStringLiteral("País de Maior Participação"), kLarguraPais).lista(m_paises).fundo(fundo),
    });
    // The caption stands centred over the two origin columns, after the row selectors and the first columns.
    const QFontMetrics medida(socios->font());
    const auto* visao = qobject_cast<QTableView*>(socios->visao());
    // Without a table view the selectors count as zero wide, and the caption only shifts a little
    // to the left.
    const int seletores = visao != nullptr ? visao->verticalHeader()->width() : 0;
    // Left edge of the "Nacional" column in pixels. With that edge at 320, both origin columns 130
    // wide together and a caption of 100, the text starts at 320 + (130 - 100) / 2 = 335.
    const int inicio = seletores + px(kLarguraNome) + px(kLarguraPercentual);
    const int antes =
        inicio + (px(kLarguraNacional) + px(kLarguraEstrangeira) - medida.horizontalAdvance(kOrigemDoCapital)) / 2;
    // The title is one plain text, so the offset is made of leading spaces: 335 pixels with a
    // space of 4 give 83 of them, less than one space short. The lower bound of 0 covers a caption
    // too wide to be centred.
    socios->setTitulo(QString(std::max(0, antes / medida.horizontalAdvance(QLatin1Char(' '))), QLatin1Char(' ')) +
                      kOrigemDoCapital);
    socios->setSeletoresRegistro(true);
    socios->setMatriz(m_xaComposicao);
    // The country is chosen only for foreign capital: a row's own origin decides, whichever row is current, so
    // that Tab and a click reach a foreign shareholder's country from anywhere.
    socios->defineCelulaTravada([this](int linha, int coluna) { return coluna == cpPais && !estrangeira(linha); });
    connect(socios, &GradeMatriz::AntesEditarCelula, this, &frmComposicaoSocietaria::TdbgComposicao_AntesEditarCelula);
    connect(socios, &GradeMatriz::AntesGravarCelula, this, &frmComposicaoSocietaria::TdbgComposicao_AntesGravarCelula);
    connect(socios, &GradeMatriz::AposGravarCelula, this, &frmComposicaoSocietaria::TdbgComposicao_AposGravarCelula);
    connect(socios, &GradeMatriz::AposEditarCelula, this, &frmComposicaoSocietaria::TdbgComposicao_AposEditarCelula);
    connect(socios, &GradeMatriz::TeclaPressionada, this, &frmComposicaoSocietaria::TdbgComposicao_TeclaPressionada);
    connect(socios, &GradeMatriz::TeclaDigitada, this, &frmComposicaoSocietaria::TdbgComposicao_TeclaDigitada);
    connect(socios, &GradeMatriz::TeclaSolta, this, &frmComposicaoSocietaria::TdbgComposicao_TeclaSolta);
    connect(socios, &GradeMatriz::MudancaCelulaAtual, this,
            &frmComposicaoSocietaria::TdbgComposicao_MudancaCelulaAtual);
    connect(socios, &GradeMatriz::CliqueGrade, this, &frmComposicaoSocietaria::TdbgComposicao_CliqueGrade);
    connect(socios, &GradeMatriz::AjusteEstiloGrade, this,
            [this] { TdbgComposicao()->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });

    GradeMatriz* diretoria = TDBGrid1();
    diretoria->defineColunas({
        ColunaGrade(QString(), 600).oculta().semFoco(),
        ColunaGrade(QStringLiteral("Nome"), kLarguraNomeDiretor).maximo(80).fundo(fundo),
        ColunaGrade(QStringLiteral("Cargo"), kLarguraCargo).maximo(80).fundo(fundo),
        ColunaGrade(QString(), 600).oculta().semFoco(),
    });
    diretoria->setSeletoresRegistro(true);
    diretoria->setMatriz(m_xaDiretoria);
    connect(diretoria, &GradeMatriz::TeclaDigitada, this, &frmComposicaoSocietaria::TDBGrid1_TeclaDigitada);
    // Delete gets here the same SetaTooBox call that a typed character gets in
    // TDBGrid1_TeclaDigitada.
    connect(diretoria, &GradeMatriz::TeclaPressionada, this, [this](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(TDBGrid1());
    });
    connect(diretoria, &GradeMatriz::AposGravarCelula, this, &frmComposicaoSocietaria::TDBGrid1_AposGravarCelula);
    connect(diretoria, &GradeMatriz::CliqueGrade, this, [this] {
        TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
        RetornaPadrao();
    });
    // TDBGrid1_TeclaDigitada compares this column with the current one before Enter may leave the
    // row.
    connect(diretoria, &GradeMatriz::MudancaCelulaAtual, this,
            [this](int, int) { m_intColunaDiretoria = TDBGrid1()->colunaAtual(); });
    connect(diretoria, &GradeMatriz::AjusteEstiloGrade, this,
            [this] { TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
}

// Finds the last row in use and makes sure that two more follow it. With row 3 the last used one,
// six rows are needed: an array of five grows to six, one of eight stays as it is. Empty rows
// between used ones are kept, the array never shrinks here, and one with nothing in it still gets
// two rows.
void frmComposicaoSocietaria::linhasLivres(GradeMatriz* grade, const PonteiroMatriz& matriz, int colunas)
{
    int ultima = -1;
    for (int r = 0; r < matriz->linhas(); ++r)
        if (!vazia(matriz, r))
            ultima = r;
    if (ultima + 3 <= matriz->linhas())
        return;
    matriz->redimensiona(ultima + 3, colunas);
    grade->atualiza();
}

// Reads the array and not the grid's current cell, so it answers for any row, as the lock on the
// country column requires.
bool frmComposicaoSocietaria::estrangeira(int linha) const
{
    return GradeMatriz::marcado(m_xaComposicao->valor(linha, cpEstrangeiro));
}

// ---- the shareholder grid -----------------------------------------------------------------------------------

void frmComposicaoSocietaria::TdbgComposicao_AntesEditarCelula(int, bool&)
{
    // The row is noted when the edit starts, so that TdbgComposicao_AntesGravarCelula judges the
    // row that was edited even if another one is current by then.
    m_intLinhaEdicao = TdbgComposicao()->linhaAtual();
}

// Checks an origin mark before it is stored: the grid gives the new value of the edited cell,
// while the array gives the rest of the row. Unticking the foreign origin goes through and drops
// the country; ticking either origin in a row without name, share and country is refused.
void frmComposicaoSocietaria::TdbgComposicao_AntesGravarCelula(int coluna, const QVariant&, bool& cancelar)
{
    GradeMatriz* grade = TdbgComposicao();
    // Each attempt starts clean, so that an earlier refusal is not taken for this one's.
    m_blnValorRecusado = false;
    const int linha = m_intLinhaEdicao >= 0 ? m_intLinhaEdicao : grade->linhaAtual();
    // Despite its name, this is true only when the share is blank as well: a row with a share of
    // 50 and no name yet may have its origin ticked.
    const bool semNome = m_xaComposicao->texto(linha, cpNome).trimmed().isEmpty() &&
                         m_xaComposicao->texto(linha, cpPercentual).trimmed().isEmpty();
    const bool semPais = m_xaComposicao->texto(linha, cpPais).isEmpty();
    const bool marcado = GradeMatriz::marcado(grade->valor(coluna));
    if (coluna == cpEstrangeiro && !marcado && !semPais) {
        // Clearing the foreign origin takes the country with it.
        MsgBox(kMensagemPais, vbInformation, kLegenda);
        // The country and its copy are emptied together, so that the two columns do not disagree.
        // They are written straight to the array, since the cell being edited is another one.
        m_xaComposicao->setValor(linha, cpPais, QString());
        m_xaComposicao->setValor(linha, cpPaisCopia, QString());
    } else if ((coluna == cpEstrangeiro || coluna == cpNacional) && marcado && semNome && semPais) {
        MsgBox(kMensagemOrigem, vbInformation, kLegenda);
        cancelar = true;
        // Tells TdbgComposicao_AposEditarCelula that the grid has to be drawn again.
        m_blnValorRecusado = true;
    }
}

void frmComposicaoSocietaria::TdbgComposicao_AposGravarCelula(int coluna)
{
    // These three columns can change by the mouse alone, without the typed key that calls
    // SetaTooBox in TdbgComposicao_TeclaDigitada.
    if (coluna == cpNacional || coluna == cpEstrangeiro || coluna == cpPais)
        SetaTooBox(TdbgComposicao());
    // Storing a cell may have put the first content in one of the free rows, so their number is
    // made up again.
    linhasLivres(TdbgComposicao(), m_xaComposicao, kColunasComposicao);
}

void frmComposicaoSocietaria::TdbgComposicao_AposEditarCelula(int coluna)
{
    GradeMatriz* grade = TdbgComposicao();
    const int linha = grade->linhaAtual();
    // The flag is read and cleared in one step. After a refusal the refresh shows the array's
    // value again in place of the mark that was not accepted.
    if (std::exchange(m_blnValorRecusado, false))
        grade->atualiza();
    // The foreign origin ticked leads on to the country.
    if (coluna == cpEstrangeiro && estrangeira(linha))
        grade->setColunaAtual(cpPais);
}

// Delete empties a chosen country directly in the array, in the current row. In the other columns
// it only leads to the SetaTooBox call.
void frmComposicaoSocietaria::TdbgComposicao_TeclaPressionada(int& codigo, int)
{
    if (codigo != teclado::vbKeyDelete)
        return;
    GradeMatriz* grade = TdbgComposicao();
    if (grade->colunaAtual() == cpPais) {
        m_xaComposicao->setValor(grade->linhaAtual(), cpPais, QString());
        grade->atualiza();
    }
    SetaTooBox(grade);
}

// Filters each typed character through codigo, which is passed by reference: a changed code
// replaces the character and 0 drops it.
void frmComposicaoSocietaria::TdbgComposicao_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TdbgComposicao();
    const int coluna = grade->colunaAtual();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    // Names are written in capitals: "ç" becomes "Ç". Control codes such as Enter and Backspace
    // have no upper case and pass unchanged, so the tests below still recognise them.
    codigo = QChar(codigo).toUpper().unicode();
    // During an edit the text so far is in the editor and not yet in the cell, so the comma rule
    // has to look there.
    const QString texto = grade->emEdicao() ? grade->textoEdicao() : grade->valor(coluna).toString();
    if (coluna == cpPercentual) {
        const bool aceito = codigo == teclado::vbKeyBack || codigo == teclado::vbKeyReturn || CaractereDeFigura(codigo);
        if (!aceito)
            codigo = 0;
    } else if (codigo == ',' && (texto.isEmpty() || texto.contains(QLatin1Char(',')))) {
        // Outside the share column a comma is dropped as the first character or when the text
        // already has one: after "A,B" no second comma is taken.
        codigo = 0;
        return;
    }
    // Enter in the country goes to the next shareholder's name.
    if (codigo == teclado::vbKeyReturn && coluna == cpPais) {
        // The edit is confirmed before the move, so that the chosen country belongs to the row
        // being left. The row count is read afterwards, because storing a cell may add rows
        // through linhasLivres; on the last row the cursor stays in that row.
        grade->confirmaEdicao();
        grade->setCelulaAtual(std::min(grade->linhaAtual() + 1, m_xaComposicao->linhas() - 1), cpNome);
        codigo = 0;
    }
    // Typing takes away a colour that a refused save check may have left on a column.
    for (int c : {cpNome, cpPercentual, cpNacional, cpEstrangeiro, cpPais})
        grade->setCorFundoColuna(c, CorFundoCampo(grade));
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

// Corrects the share while it is typed. On the key's release the editor already holds the new
// character, so the whole text can be judged: "12,5," goes back to "12,5", "," becomes "0,", and
// "150" brings the message and becomes "100".
void frmComposicaoSocietaria::TdbgComposicao_TeclaSolta(int&, int)
{
    GradeMatriz* grade = TdbgComposicao();
    if (grade->colunaAtual() != cpPercentual || !grade->emEdicao())
        return;
    QString texto = grade->textoEdicao();
    if (texto.isEmpty())
        return;
    const QString antes = texto;
    // A second comma typed at the end is taken back; a comma alone is a zero's.
    if (texto.endsWith(QLatin1Char(',')) && texto.chopped(1).contains(QLatin1Char(',')))
        texto.chop(1);
    if (texto == QLatin1String(","))
        texto = QStringLiteral("0,");
    // Exactly 100 is accepted. A text that cannot be read as a figure counts as 0 here and is left
    // alone.
    if (!texto.isEmpty() && LeFiguraDigitada(texto).value_or(0) > 100) {
        MsgBox(kMensagemMaxima, vbCritical, kLegenda);
        texto = QStringLiteral("100");
    }
    // The editor is written only when something was corrected; ordinary typing leaves it
    // untouched.
    if (texto != antes)
        grade->setTextoEdicao(texto);
}

// Works on the array, for any row, so it can format a cell the cursor has already left: "12,5"
// becomes "12,50". An empty share stays empty and is not turned into zero.
bool frmComposicaoSocietaria::formataPercentual(int linha)
{
    QString texto = m_xaComposicao->texto(linha, cpPercentual).trimmed();
    if (texto.isEmpty())
        return false;
    m_xaComposicao->setValor(linha, cpPercentual, FormataDecimais(texto, 2, 6));
    TdbgComposicao()->atualiza();
    return true;
}

// Formats a share when its cell is left and sends the cursor back if it is above 100. This catches
// a value that no key release corrected in TdbgComposicao_TeclaSolta. The value is not lowered
// here: it stays in the array for the user to change.
void frmComposicaoSocietaria::TdbgComposicao_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior)
{
    GradeMatriz* grade = TdbgComposicao();
    if (colunaAnterior == cpPercentual && linhaAnterior >= 0) {
        // Taken before the formatting, so that the limit is checked on the figure as entered and
        // not on its rounded text.
        const QString texto = m_xaComposicao->texto(linhaAnterior, cpPercentual).trimmed();
        if (formataPercentual(linhaAnterior)) {
            if (ValorNumerico(texto) > 100) {
                MsgBox(kMensagemAcimaDe100, vbCritical, kLegenda);
                grade->setCelulaAtual(linhaAnterior, cpPercentual);
                grade->setFocus(Qt::OtherFocusReason);
            }
        }
    }
}

void frmComposicaoSocietaria::RetornaPadrao()
{
    // The cells a refused save check marked (the error style on a grid's current cell, the share column's
    // colour) take their normal look again.
    Marcas().limpa();
}

void frmComposicaoSocietaria::TdbgComposicao_CliqueGrade()
{
    // The check's marks are cleared first, then the plain colours and the editor marker are set,
    // as after a typed key.
    GradeMatriz* grade = TdbgComposicao();
    RetornaPadrao();
    for (int c : {cpNome, cpPercentual, cpNacional, cpEstrangeiro, cpPais})
        grade->setCorFundoColuna(c, CorFundoCampo(grade));
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

// ---- the board grid -----------------------------------------------------------------------------------------

void frmComposicaoSocietaria::TDBGrid1_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid1();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    // Names and positions are kept in capitals, as in the shareholder grid.
    codigo = QChar(codigo).toUpper().unicode();
    // Enter in a position goes to the next member's name.
    if (codigo == teclado::vbKeyReturn && grade->colunaAtual() == cdCargo && m_intColunaDiretoria == cdCargo) {
        // As in the shareholder grid, the position is stored first and the row count read after
        // it, since the board may have grown meanwhile.
        grade->confirmaEdicao();
        grade->setCelulaAtual(std::min(grade->linhaAtual() + 1, m_xaDiretoria->linhas() - 1), cdNome);
        codigo = 0;
    }
    for (int c : {cdNome, cdCargo})
        grade->setCorFundoColuna(c, CorFundoCampo(grade));
}

void frmComposicaoSocietaria::TDBGrid1_AposGravarCelula(int)
{
    // A member typed in one of the free rows makes the board grow, so there is room for the next.
    linhasLivres(TDBGrid1(), m_xaDiretoria, kColunasDiretoria);
}

} // namespace zev
