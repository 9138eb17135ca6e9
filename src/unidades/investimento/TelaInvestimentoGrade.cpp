// The investment screen's grids: the items with their realised and forecast amounts and totals, and the main
// projects with their kinds, years and situations.
#include "unidades/investimento/TelaInvestimento.h"

#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QRadioButton>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

// The projects grid's caption: "Período Previsto" between two bars standing over the year columns, which begin
// inicio pixels from the grid's left and are largura pixels wide together, placed by the font's own widths.
QString tituloPeriodo(const QFontMetrics& fonte, int inicio, int largura)
{
    const QString texto = QStringLiteral("Período Previsto");
    // A font that reports a zero-width space would make the division below fail, so one pixel is
    // the least it may count.
    const int espaco = std::max(1, fonte.horizontalAdvance(QLatin1Char(' ')));
    const auto espacos = [espaco](int pixels) { return QString(std::max(0, pixels / espaco), QLatin1Char(' ')); };
    // The slack is what remains of the year columns after both bars and the text. With largura
    // 200, bars of 3 and a text of 91 it is 103: 51 pixels go before the text and 52 after, which
    // with a 4-pixel space is 12 and 13 spaces. The second half is taken by subtraction so an odd
    // pixel is not lost. Columns narrower than the text give a negative slack, which espacos turns
    // into no spaces.
    const int folga = largura - 2 * fonte.horizontalAdvance(QLatin1Char('|')) - fonte.horizontalAdvance(texto);
    return espacos(inicio) + QLatin1Char('|') + espacos(folga / 2) + texto + espacos(folga - folga / 2) +
           QLatin1Char('|');
}

} // namespace

// Sets up both grids in the same order: columns first, then the matrix they show, then the
// handlers. The matrices are sized before setMatriz hands them over, and the item names are
// already in place by then.
void TelaInvestimento::criaGrades()
{
    QSqlError erro;
    // A failed read is shown to the user but does not stop the screen: the grids are still built,
    // with as many rows as m_itens holds.
    if (!ItensInvestimento(m_tabelas, m_itens, &erro))
        MostraErro(erro);
    // Row r of the matrix stands for m_itens.at(r), so the two must keep the same order and
    // length. The amount columns receive nothing here.
    m_xaInvestimentos->redimensiona(static_cast<int>(m_itens.size()), kColunasItens);
    for (int r = 0; r < m_itens.size(); ++r) {
        m_xaInvestimentos->setValor(r, cId, m_itens.at(r).idInvestimento);
        m_xaInvestimentos->setValor(r, cDescricao, m_itens.at(r).descricao);
    }
    GradeMatriz* itens = GridInvestimento();
    const QColor fundo = CorFundoCampo(itens);
    const QColor botao = CorBotao(this);
    // The columns must stay in the order of cId, cDescricao, cRealizado and cPrevisto, because the
    // handlers and the matrix address them by those indices.
    itens->defineColunas({
        ColunaGrade(QStringLiteral("ID"), doTipo({600, 1545, 600})).oculta().trava().semFoco().centralizada(),
        ColunaGrade(QStringLiteral("Investimentos"), doTipo({4275, 3420, 3405}))
            .trava()
            .semFoco()
            .fundo(botao)
            .comRodape(QStringLiteral("Total")),
        // Amounts are typed in whole reais: the decimals come from the pattern.
        ColunaGrade(QStringLiteral("Realizado no Ano-Base\r(R$)"), doTipo({2100, 2205, 2445}))
            .direita()
            .formato(kPadraoValor)
            .maximo(13)
            .deInteiros()
            .fundo(fundo),
        ColunaGrade(QStringLiteral("Previsto para os próximos\r03 anos (R$)"), doTipo({2100, 3060, 2925}))
            .direita()
            .formato(kPadraoValor)
            .maximo(13)
            .deInteiros()
            .fundo(fundo),
    });
    // Both amount captions hold a line break (\r) and need the second header line.
    itens->setLinhasCabecalho(2);
    // The items and the totals fit the grid's height without a scroll bar.
    itens->setAlturaLinhas(doTipo({210, 225, 210}));
    itens->setRodapesVisiveis(true);
    itens->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaLinha);
    itens->setMatriz(m_xaInvestimentos);
    connect(itens, &GradeMatriz::TeclaDigitada, this, &TelaInvestimento::GridInvestimento_TeclaDigitada);
    // Delete has its own call to SetaTooBox, beside the one that GridInvestimento_TeclaDigitada
    // makes for typed characters.
    connect(itens, &GradeMatriz::TeclaPressionada, this, [this](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(GridInvestimento());
    });
    // The editor's text is looked at once the key is released, when the character is already in
    // it. It is written back only if RetiraPontoInicial reports a change, so ordinary typing
    // leaves the editor alone.
    connect(itens, &GradeMatriz::TeclaSolta, this, [this](int&, int) {
        GradeMatriz* grade = GridInvestimento();
        QString texto = grade->textoEdicao();
        if (grade->emEdicao() && RetiraPontoInicial(texto))
            grade->setTextoEdicao(texto);
    });
    connect(itens, &GradeMatriz::MudancaCelulaAtual, this, &TelaInvestimento::GridInvestimento_MudancaCelulaAtual);
    connect(itens, &GradeMatriz::CliqueGrade, this, [this] {
        GridInvestimento()->setEstiloCelulaAtual(
            {palette().color(QPalette::WindowText), palette().color(QPalette::ToolTipBase), false});
    });
    connect(itens, &GradeMatriz::AjusteEstiloGrade, this,
            [this] { GridInvestimento()->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
    connect(itens, &GradeMatriz::LostFocus, this, &TelaInvestimento::GridInvestimento_LostFocus);

    GradeMatriz* projetos = TdbgProjetosInv();
    // Each kind pairs a one-letter code with the wording offered in the list; the situations below
    // follow the same pattern.
    const QVector<ItemValor> tipos{{QStringLiteral("E"), QStringLiteral("Expansão"), {}},
                                   {QStringLiteral("I"), QStringLiteral("Implantação"), {}},
                                   {QStringLiteral("O"), QStringLiteral("Outros"), {}}};
    const QVector<ItemValor> situacoes{{QStringLiteral("C"), QStringLiteral("Concluído"), {}},
                                       {QStringLiteral("A"), QStringLiteral("Em andamento"), {}},
                                       {QStringLiteral("N"), QStringLiteral("Execução não iniciada"), {}},
                                       {QStringLiteral("P"), QStringLiteral("Paralisado"), {}}};
    // These widths are kept in names because the title is placed from them as well as the columns.
    // A width changed in only one of the two places would move the bars away from the year
    // columns.
    const int nome = doTipo({3300, 3675, 3615});
    const int tipo = doTipo({1320, 1365, 1200});
    const int anoInicial = doTipo({900, 930, 960});
    const int anoFinal = doTipo({900, 960, 960});
    projetos->defineColunas({
        ColunaGrade(QStringLiteral("Id_projeto"), doTipo({600, 705, 600})).oculta().semFoco(),
        ColunaGrade(QStringLiteral("Nome"), nome).maximo(80).fundo(fundo),
        ColunaGrade(QStringLiteral("Tipo do Projeto"), tipo).lista(tipos).fundo(fundo),
        ColunaGrade(QStringLiteral("Ano Inicial"), anoInicial).maximo(4).deInteiros().fundo(fundo),
        ColunaGrade(QStringLiteral("Ano Final"), anoFinal).maximo(4).deInteiros().fundo(fundo),
        ColunaGrade(QStringLiteral("Situação"), doTipo({1950, 1665, 1560})).lista(situacoes).fundo(fundo),
    });
    // After the record selectors (16 pixels), the name and the type.
    projetos->setTitulo(
        tituloPeriodo(projetos->fontMetrics(), 16 + px(nome) + px(tipo), px(anoInicial) + px(anoFinal)));
    projetos->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaCelula);
    DefinirTamanhoGridProjetos();
    // One row more than m_intLinhasProjetos, which is therefore the index of the last row: a value
    // of 5 gives six rows, 0 to 5. TdbgProjetosInv_AposGravarCelula keeps the same relation when
    // it adds a row.
    m_xaProjetos->redimensiona(m_intLinhasProjetos + 1, kColunasProjetos);
    projetos->setMatriz(m_xaProjetos);
    connect(projetos, &GradeMatriz::TeclaDigitada, this, &TelaInvestimento::TdbgProjetosInv_TeclaDigitada);
    connect(projetos, &GradeMatriz::TeclaPressionada, this, &TelaInvestimento::TdbgProjetosInv_TeclaPressionada);
    connect(projetos, &GradeMatriz::TeclaSolta, this, [this](int&, int) {
        // Also a key that only brought the cursor into a year or the situation has that cell checked.
        const int coluna = TdbgProjetosInv()->colunaAtual();
        if (coluna == cAnoInicial || coluna == cAnoFinal || coluna == cSituacao)
            CriticaCmp();
    });
    // A click on a kind or situation cell only opens its list: the choice, written into the cell, marks the edit.
    connect(projetos, &GradeMatriz::CliqueGrade, this, [this] {
        GradeMatriz* grade = TdbgProjetosInv();
        grade->setEstiloCelulaAtual(
            {palette().color(QPalette::WindowText), palette().color(QPalette::ToolTipBase), false});
    });
    connect(projetos, &GradeMatriz::AposGravarCelula, this, &TelaInvestimento::TdbgProjetosInv_AposGravarCelula);
    // The items grid writes the same two members, so they hold the last position reported by
    // either grid, not one position for each.
    connect(projetos, &GradeMatriz::MudancaCelulaAtual, this, [this](int, int) {
        m_lngLinhaGrade = TdbgProjetosInv()->linhaAtual();
        m_lngColunaGrade = TdbgProjetosInv()->colunaAtual();
    });
    connect(projetos, &GradeMatriz::AjusteEstiloGrade, this,
            [this] { TdbgProjetosInv()->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
    // Leaving the grid confirms an edit still open, so a value typed last is not left behind in
    // the editor.
    connect(projetos, &GradeMatriz::LostFocus, this, [this] { TdbgProjetosInv()->confirmaEdicao(); });
}

// ---- the items grid -----------------------------------------------------------------------------------------

QStringList TelaInvestimento::textosColuna(int coluna) const
{
    // One text for each row, in row order and with empty cells included, as SomaColuna receives
    // them.
    QStringList textos;
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r)
        textos << m_xaInvestimentos->texto(r, coluna);
    return textos;
}

// Both totals are worked out again from the matrix texts, not adjusted by a difference, so calling
// this repeatedly does no harm. It reads the matrix and not the editor: an amount being typed
// counts once it has been written to its cell.
void TelaInvestimento::somagrid()
{
    GridInvestimento()->setRodape(cRealizado, FormataNumero(SomaColuna(textosColuna(cRealizado)), kPadraoValor));
    GridInvestimento()->setRodape(cPrevisto, FormataNumero(SomaColuna(textosColuna(cPrevisto)), kPadraoValor));
}

// The code comes by reference, and setting it to 0 drops the key. Any key first restores the
// background of both amount columns, which may carry the mark of a refusal; Enter then takes its
// own path below.
void TelaInvestimento::GridInvestimento_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = GridInvestimento();
    grade->setCorFundoColuna(cRealizado, CorFundoCampo(grade));
    grade->setCorFundoColuna(cPrevisto, CorFundoCampo(grade));
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    if (codigo != teclado::vbKeyReturn) {
        SetaTooBox(grade);
        // Amounts are whole reais as typed; the decimals come from the formatting when the cell is left.
        if (codigo != teclado::vbKeyBack && !digito(codigo))
            codigo = 0;
        return;
    }
    const int ultima = m_xaInvestimentos->linhas() - 1;
    // Enter on the last item has no next row to go to, so the cursor returns to the first row of
    // the forecast column. From the realised column this continues the typing in the next column;
    // from the forecast column the typing is over and the marker is taken away. With 12 items,
    // ultima is 11, and both the grid's row and the recorded one must be 11.
    if (grade->linhaAtual() == ultima && m_lngLinhaGrade == ultima) {
        const bool realizado = grade->colunaAtual() == cRealizado;
        // Confirmed before the cursor moves, while the typed amount still belongs to the current
        // cell.
        grade->confirmaEdicao();
        grade->setCelulaAtual(0, cPrevisto);
        if (!realizado)
            grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
        // The move has been made here, so the grid must not add its own step to the next row.
        codigo = 0;
    }
    somagrid();
}

void TelaInvestimento::formataValores()
{
    // Written in the amounts' pattern with every decimal a stored amount has: moving through the grid never rounds
    // what was stored.
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r)
        for (int c : {cRealizado, cPrevisto})
            if (const std::optional<double> valor = LeNumero(m_xaInvestimentos->texto(r, c)))
                m_xaInvestimentos->setValor(r, c, TextoExato(*valor, kPadraoValor));
    // One redraw after the loop serves all the rewritten cells. A text that LeNumero cannot read
    // was left as it stood.
    GridInvestimento()->atualiza();
}

void TelaInvestimento::GridInvestimento_MudancaCelulaAtual(int, int)
{
    // The position is recorded first, since the Enter handling compares it with the grid's row.
    // The amounts are then formatted before somagrid reads them, so the totals come from the same
    // texts the cells show.
    m_lngLinhaGrade = GridInvestimento()->linhaAtual();
    m_lngColunaGrade = GridInvestimento()->colunaAtual();
    formataValores();
    somagrid();
    // Realised amounts only after "Sim": a new entry not yet answered takes none.
    GridInvestimento()->setTravada(cRealizado, !OptSim()->isChecked());
}

void TelaInvestimento::GridInvestimento_LostFocus()
{
    GradeMatriz* grade = GridInvestimento();
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    // The edit is confirmed before the row goes back to 0, because the text belongs to the row
    // being left. The marker is hidden last, after the calls that may need it.
    grade->confirmaEdicao();
    grade->setLinhaAtual(0);
    grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
}

// ---- the projects grid --------------------------------------------------------------------------------------

void TelaInvestimento::TdbgProjetosInv_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TdbgProjetosInv();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    // Letters are stored in capitals: 'a' (97) becomes 'A' (65). Digits, Enter and Backspace have
    // no capital form and pass unchanged to the tests below.
    codigo = QChar(codigo).toUpper().unicode();
    const int coluna = grade->colunaAtual();
    if (coluna == cNome) {
        // Neither kind of quotation mark is accepted in a project name.
        if (codigo == '"' || codigo == '\'') {
            codigo = 0;
            return;
        }
        if (codigo == teclado::vbKeyReturn)
            grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    } else {
        // The kind and the situation are chosen in their lists, where the grid takes the text typed as the item it
        // starts; the years take digits.
        const bool lista = coluna == cTipo || coluna == cSituacao;
        if (codigo == teclado::vbKeyReturn)
            grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
        else if (codigo != teclado::vbKeyBack && !lista && !digito(codigo))
            codigo = 0;
        // Enter in the situation closes a project line: on to the next line's name.
        if (codigo == teclado::vbKeyReturn && coluna == cSituacao && m_lngColunaGrade == cSituacao) {
            // The edit is confirmed first, and linhas() is read only afterwards, so a row added by
            // TdbgProjetosInv_AposGravarCelula during the confirmation already counts. Without a
            // new row, the limit keeps the cursor on the last line: with 6 rows, row 5 gives
            // min(6, 5) = 5.
            grade->confirmaEdicao();
            grade->setCelulaAtual(std::min(grade->linhaAtual() + 1, m_xaProjetos->linhas() - 1), cNome);
            codigo = 0;
        }
    }
    // Relies on the constants from cNome to cSituacao being consecutive; the hidden project id
    // lies outside the range.
    for (int c = cNome; c <= cSituacao; ++c)
        grade->setCorFundoColuna(c, CorFundoCampo(grade));
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

void TelaInvestimento::TdbgProjetosInv_TeclaPressionada(int& codigo, int)
{
    GradeMatriz* grade = TdbgProjetosInv();
    // Delete and Backspace empty the whole cell here instead of removing one character. The key is
    // then dropped, so nothing is left for the editor to act on.
    if (codigo != teclado::vbKeyDelete && codigo != teclado::vbKeyBack)
        return;
    const int coluna = grade->colunaAtual();
    if (coluna >= cNome && coluna <= cSituacao)
        esvaziaCelulaAtual(grade, m_xaProjetos);
    codigo = 0;
    SetaTooBox(grade);
}

void TelaInvestimento::TdbgProjetosInv_AposGravarCelula(int coluna)
{
    GradeMatriz* grade = TdbgProjetosInv();
    SetaTooBox(grade);
    if (coluna == cSituacao)
        CriticaCmp();
    // A name typed on the last line opens another one below it.
    const int linha = grade->linhaAtual();
    // The last row is the place for a new project, and filling its name calls for another. With 5
    // rows and a name in row 4, the matrix grows to 6 and m_intLinhasProjetos becomes 5. An empty
    // name adds nothing, so blank rows do not pile up.
    if (linha == m_xaProjetos->linhas() - 1 && !m_xaProjetos->texto(linha, cNome).isEmpty()) {
        m_xaProjetos->redimensiona(m_xaProjetos->linhas() + 1, kColunasProjetos);
        m_intLinhasProjetos = m_xaProjetos->linhas() - 1;
        grade->atualiza();
    }
}

QString TelaInvestimento::textoCelulaAtual(const GradeMatriz* grade) const
{
    // While a cell is being edited its matrix value is out of date, so the editor's text takes
    // precedence.
    return grade->emEdicao() ? grade->textoEdicao() : grade->valor(grade->colunaAtual()).toString();
}

void TelaInvestimento::esvaziaCelulaAtual(GradeMatriz* grade, const PonteiroMatriz& matriz)
{
    // Both copies are emptied: text left in the editor could be written back over the empty cell
    // when the edit is confirmed.
    if (grade->emEdicao())
        grade->setTextoEdicao(QString());
    matriz->setValor(grade->linhaAtual(), grade->colunaAtual(), QString());
    grade->atualiza();
}

void TelaInvestimento::CriticaCmp()
{
    GradeMatriz* grade = TdbgProjetosInv();
    const int linha = grade->linhaAtual();
    const int coluna = grade->colunaAtual();
    const QString texto = textoCelulaAtual(grade);
    // The year under the cursor is taken from the cell as it is being typed, the other one from
    // the matrix. With "2012" typed in the final year and not yet confirmed, final is "2012" and
    // inicial is the stored text, so the pair is compared as the user sees it.
    const QString inicial = coluna == cAnoInicial ? texto : m_xaProjetos->texto(linha, cAnoInicial);
    const QString final = coluna == cAnoFinal ? texto : m_xaProjetos->texto(linha, cAnoFinal);
    const std::optional<QString> mensagem =
        CriticaCelulaProjeto(coluna, texto, inicial, final, m_chave.anoBase.toInt());
    // No message means the cell is accepted. A refused value is emptied after the message, and the
    // focus returns to the grid in either case.
    if (mensagem) {
        MsgBox(*mensagem, vbInformation, m_perfil.legenda);
        esvaziaCelulaAtual(grade, m_xaProjetos);
    }
    grade->setFocus(Qt::OtherFocusReason);
}

} // namespace zev
