#pragma once
// The array grid: a grid over a two-dimensional array of the screen (MatrizGrade). It shows the
// array's cells in the declared columns, lets the user type, tick and pick values, writes what is
// accepted back into the array, and raises the events the screens' handlers answer.
//
// A screen declares one like this:
//
//     xaProd = std::make_shared<MatrizGrade>(12, 7);
//     TdbGridProd = new GradeMatriz(fraMovProd);
//     TdbGridProd->setObjectName("TdbGridProd");
//     TdbGridProd->defineColunas({ColunaGrade("Mês", 404).trava().cabecalhoCentralizado(),
//                                 ColunaGrade("Produção\r(t)", 1390).direita().formato("##,##0.#0").maximo(9), ...});
//     TdbGridProd->setLinhasCabecalho(4);
//     TdbGridProd->setRodapesVisiveis(true);
//     TdbGridProd->setMatriz(xaProd);
//     connect(TdbGridProd, &GradeMatriz::TeclaDigitada, this, &frmProducaoBrutaMP::TdbGridProd_TeclaDigitada);
//
// Events, in the order they come for one edited cell: AntesEditarCelula; per key TeclaPressionada,
// TeclaDigitada, TeclaSolta; EdicaoCelula at the first change; when the edit ends AntesGravarCelula
// (which may refuse the value: the array then keeps the old one), AposGravarCelula (only when the
// value was written) and AposEditarCelula. A tick box: AntesEditarCelula, AntesGravarCelula,
// EdicaoCelula, AposGravarCelula, AposEditarCelula, then CliqueGrade for a click.
// Handlers that change a key set the code to the new character, or to 0 to discard it.
//
// In a cell being typed, Up, Down and the page keys end the edit and move the current cell as on a cell not being
// typed, and so do Right with the caret at the end of the text and Left with it at the start, nothing selected, where
// the grid's own arrow leads to another cell; inside the text the arrows move the caret.
//
// Tab goes to the next cell that takes the user's keys (one of a column the user may change, shown, in a row shown),
// row after row, the cell being typed written first, and from the last such cell out of the grid to the next control;
// Shift+Tab the same way back. In every grid: a keyboard user reaches every cell to fill, and never leaves the grid
// half filled to type into the next control what was meant for the next cell. A move is no edit: the screen's key
// handlers do not hear Tab go down. A cell whose check refuses what was typed keeps Tab, Shift+Tab and Enter where they
// are, the check's message told once: the keys typed next, meant to mend it, go to that cell.
//
// A key typed into the grid with no cell being typed goes to its current cell: it starts the cell's edit with that
// character, ticks a tick box (Space), opens a value list (Space) or chooses from it by the typed text (DigitacaoLista,
// as every drop-down list does: the first item the text starts; a text that starts none refused). Where the cell
// takes nothing (its column locked, the grid read only, the screen refusing its edit) or takes no such key (a tick box
// takes Space alone), the key is refused and the user told so in a note at the cell, never dropped without a word.

#include "controls/ColunaGrade.h"
#include "controls/DigitacaoFigura.h"
#include "controls/DigitacaoLista.h"
#include "controls/EstiloGrade.h"
#include "controls/MatrizGrade.h"
#include "controls/TabelaImpressa.h"

#include <QFont>
#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;

namespace zev {

class VigiaDigitos;

class LargurasColunas;
class ModeloGradeMatriz;
class VisaoGradeMatriz;

class GradeMatriz : public QWidget {
    Q_OBJECT

public:
    // Where Enter leads when no handler discards it: nowhere, to the next row of the column, or to the
    // next cell to the right (then the next row). Past the last row it leads to the next control.
    enum class DirecaoEnter { Nenhuma, ProximaLinha, ProximaCelula };

    // Current-cell marker styles as the screens set them.
    static constexpr int kMarcadorRealcado = 2; // the current cell is highlighted
    static constexpr int kMarcadorNenhum = 5;   // the current cell is not marked
    static constexpr int kMarcadorEditor = 6;   // the normal style: an editor stands over the cell

    explicit GradeMatriz(QWidget* parent = nullptr);
    ~GradeMatriz() override;

    // ---- array -----------------------------------------------------------------------------
    void setMatriz(PonteiroMatriz matriz);
    PonteiroMatriz matriz() const { return m_matriz; }
    // Ends a pending edit and reads every cell from the array again (also new rows and columns).
    void reassocia();
    // Repaints from the array. Here, and wherever the grid is told of a change of the array, the rows it gained or lost
    // since the view was last told are told to it as rows added or removed.
    void atualiza();
    // Repaints the rows from primeira to ultima from the array: what a grid read a stretch at a time changed.
    void atualizaLinhas(int primeira, int ultima);
    // Gives the array `quantidade` empty rows more at its end, told to the view as rows added: the rows it holds are
    // neither bound nor measured again.
    void acrescentaLinhas(int quantidade);

    // ---- columns ---------------------------------------------------------------------------
    void defineColunas(const QVector<ColunaGrade>& colunas);
    int quantidadeColunas() const { return static_cast<int>(m_colunas.size()); }
    const ColunaGrade& coluna(int coluna) const;
    void setLegenda(int coluna, const QString& legenda);
    void setLargura(int coluna, int twips);
    void setVisivel(int coluna, bool visivel);
    void setTravada(int coluna, bool travada);
    void setPodeFoco(int coluna, bool pode);
    // Cells the screen keeps from the user beside its columns' locks (a sheet's subtotal rows), asked of each cell: one
    // takes no key (refused and told, as a locked column's) and Tab passes it over.
    void defineCelulaTravada(std::function<bool(int linha, int coluna)> travada)
    {
        m_celulaTravada = std::move(travada);
    }
    bool celulaTravada(int linha, int coluna) const { return m_celulaTravada && m_celulaTravada(linha, coluna); }
    void setCorFundoColuna(int coluna, const QColor& cor);
    void setItensValor(int coluna, const QVector<ItemValor>& itens, bool traduz = true);

    // Value-list translation of a column: the text shown for a stored value and the value stored for
    // a text. Values without an item pass unchanged.
    QString textoDoValor(int coluna, const QVariant& valor) const;
    QVariant valorDoTexto(int coluna, const QString& texto) const;
    // True for "True", "-1", -1 and true: how a tick-box cell reads as ticked.
    static bool marcado(const QVariant& valor);

    // ---- footers ---------------------------------------------------------------------------
    void setRodapesVisiveis(bool visiveis);
    bool rodapesVisiveis() const { return m_rodapesVisiveis; }
    void setRodape(int coluna, const QString& texto);
    QString rodape(int coluna) const;
    // The footer read as a number in the Brazilian notation (0 when it holds none): "0,50" is 0.5 and
    // "1.234,56" is 1234.56.
    double valorRodape(int coluna) const;

    // ---- cells of the current row ------------------------------------------------------------
    // The current row's cell of a column; while that cell is being accepted, the value just edited.
    QVariant valor(int coluna) const;
    // Writes the current row's cell of a column into the array and repaints it.
    void setValor(int coluna, const QVariant& valor);
    // The text a cell shows (translated, formatted).
    QString textoCelula(int linha, int coluna) const;

    // ---- the cell editor -----------------------------------------------------------------------
    bool emEdicao() const { return m_editando; }
    QString textoEdicao() const;
    void setTextoEdicao(const QString& texto);
    // The current cell of figures refuses the character as a figure's (a second comma, a decimal past its column's,
    // a point out of place, the comma where it takes no decimals): typed, it changes nothing, and the cell tells why.
    // What a screen's handler makes of the key is not looked at.
    bool TeclaRecusada(int caractere) const;
    // The key-release rule of the figure cells: a text in the editor that begins with a point (the first digit of
    // a figure with a thousands point erased) loses it.
    void retiraPontoInicialEdicao();
    // Ends a pending edit as the grid would when the user leaves the cell: false when the grid's check refused what the
    // edit held (AntesGravarCelula), the cell keeping its value.
    bool confirmaEdicao();
    // Drops a pending edit, as Esc does: the cell keeps its value.
    void cancelaEdicao();

    // ---- current cell (the bookmark of a row is its array row) -------------------------------
    int linhaAtual() const;
    int colunaAtual() const;
    void setLinhaAtual(int linha);
    void setColunaAtual(int coluna);
    void setCelulaAtual(int linha, int coluna);
    void primeiraLinha();
    void ultimaLinha();
    void proximaLinha();
    int quantidadeLinhas() const;
    // Asked before a move of the user's (a click, a key) to another row is told (MudancaCelulaAtual), once the cell
    // being typed was written: the row the move goes on to, the one asked or where its record stands once the grid
    // was filled again on the way (a save); none, the move raises nothing and the grid stays on the record the screen
    // shows (the row's record was dealt with otherwise: told gone, or the user stayed on the record shown). A cell
    // whose check refused what was typed stops the move so too. The moves above, the screen's own, are not asked
    // about.
    void defineConferencia(std::function<std::optional<int>(int linha)> confere) { m_confere = std::move(confere); }

    // ---- look and behaviour -------------------------------------------------------------------
    void setLinhasCabecalho(int linhas);
    void setSeletoresRegistro(bool visiveis);
    void setAlturaLinhas(int twips);
    // The grid scrolls a few lines of text at a time instead of a row at a time (wheel, scroll bar, and the arrow and
    // page keys within a row that goes on past the grid), so that a row taller than the grid is read whole; the
    // cells of such a row whose content is short (a chapter, a picture) stay in the part of the row on view.
    void setRolagemContinua(bool continua);
    void setLinhaVisivel(int linha, bool visivel);
    bool linhaVisivel(int linha) const;
    void setSomenteLeitura(bool somenteLeitura);
    bool somenteLeitura() const { return m_somenteLeitura; }
    void setDirecaoEnter(DirecaoEnter direcao) { m_direcaoEnter = direcao; }
    void setTitulo(const QString& titulo);
    QString titulo() const;
    void setEstiloMarcador(int estilo);
    int estiloMarcador() const { return m_estiloMarcador; }
    void setEstiloCelulaAtual(const EstiloGrade& estilo);
    const EstiloGrade& estiloCelulaAtual() const { return m_estiloCelulaAtual; }
    // Turns on the per-row style request (EstiloLinha).
    void setEstiloLinhaAtivo(bool ativo);
    bool estiloLinhaAtivo() const { return m_estiloLinhaAtivo; }

    // Visible columns and every row as shown, for printing and export.
    TabelaImpressa tabela() const;

    // The inner view (tests and focus handling).
    QWidget* visao() const;

Q_SIGNALS:
    void CliqueGrade();
    void DuploCliqueGrade();
    void AntesEditarCelula(int coluna, bool& cancelar);
    void EdicaoCelula(int coluna);
    void AntesGravarCelula(int coluna, const QVariant& valorAnterior, bool& cancelar);
    void AposGravarCelula(int coluna);
    void AposEditarCelula(int coluna);
    // The previous row is -1 when there was none.
    void MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);
    void TeclaPressionada(int& codigoTecla, int shift);
    void TeclaDigitada(int& codigoCaractere);
    void TeclaSolta(int& codigoTecla, int shift);
    void AjusteEstiloGrade();
    void EstiloLinha(int linha, EstiloGrade& estilo);
    void CliqueBotao(int coluna);
    // The focus left the grid for another control of its window.
    void LostFocus();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class ModeloGradeMatriz;
    friend class VisaoGradeMatriz;
    friend class DelegadoGradeMatriz;
    friend class EditorCelula;
    friend class EditorLista;
    friend class RodapeGrade;

    // Cells compare as the texts they hold: a null cell equals an empty one.
    static bool mesmoValor(const QVariant& a, const QVariant& b);
    // A carriage return, alone or before a line feed, starts a new line on screen.
    static QString textoExibivel(QString texto);
    // A column's heading as shown: in a heading of several lines, words run on to the next line where the
    // column ends, as the grid always did; a word longer than the column keeps a line of its own.
    QString legendaExibida(int coluna) const;

    bool colunaAceitaFoco(int coluna) const;
    bool celulaEditavel(int linha, int coluna) const;
    // A cell that takes the user's keys: editable, in a column that takes the focus, in a row shown.
    bool celulaDigitavel(int linha, int coluna) const;
    void iniciaEdicao(const QString& textoInicial);
    // The value list's edit, its drop-down opened or not (a character typed into the cell opens the edit closed).
    void iniciaEdicaoLista(bool abre = true);
    // A character typed into the current value-list cell, its edit open or not: the item the typed text starts is
    // chosen in the cell's list (its edit opened for it), or the character refused and told.
    void digitaNaLista(QChar caractere);
    // A key typed into the current cell that the cell does not take: refused, and told in a note at the cell.
    void recusaNaCelula(const QString& nota);
    bool gravaEdicao(const QVariant& novoValor);
    void encerraEditor();
    void alternaMarcacao(int linha, int coluna);
    void navegaEnter();
    void navegaTab(bool adiante);
    // The cell Tab leads to inside the grid; none when it leads out of it.
    QModelIndex destinoTab(bool adiante) const;
    void posicionaEditor();
    void mudaCelula(int linha, int coluna);
    void celulaMudou(const QModelIndex& atual, const QModelIndex& anterior);
    void focoMudou(QWidget* anterior, QWidget* atual);
    bool contem(const QWidget* widget) const;

    // Key handling shared by the view and the cell editor; returns true when the key was consumed.
    bool teclaPressionada(QKeyEvent* evento, bool noEditor);
    // Right with the editor's caret at the end of its text, or Left with it at the start, nothing selected, where the
    // grid's own arrow leads to another cell: the key leaves the cell being typed for that one.
    bool setaDeixaCelula(const QKeyEvent* evento) const;
    // A text pasted or dropped into the current cell is typed into it, so that it meets the rules typed characters
    // meet (the screen's key filter, the decimals, the length) and the screen hears it as it hears typing: into a text
    // column character by character; into a figure column as the figure it shows, whole or not at all.
    void colaTexto(const QString& texto);
    void colaFigura(const QString& texto);
    void digitaColado(QChar caractere);
    // The editor's text changed without a key (pasted with the mouse or the context menu, dropped): the change is
    // taken back and what came in is typed instead.
    void textoEntrouSemTecla();
    void insereNoEditor(const QString& texto);
    void marcaEdicao();
    // The decimals a numeric column shows ("##,##0.#0": 2, "#,##0": 0), where typing stops; -1 for a column without a
    // number format.
    int decimaisMostradas(int coluna) const;
    // A column of whole figures: declared so, or showing no decimals.
    bool colunaDeInteiros(int coluna) const;
    // The cell's area in the grid's coordinates: where a note on it shows.
    QRect areaCelula(int linha, int coluna) const;
    // The cell takes figures typed: a cell of a column of figures that takes typing, and in an edit, its text's.
    bool celulaDeFigura(int linha, int coluna, bool noEditor) const;
    // What a key or a paste comes to in a cell of the column: the editor's text and selection (none out of an edit;
    // all of it where it is the zero shown for a figure not given), and the decimals the column takes.
    TextoDigitado textoDaCelula(int coluna, bool noEditor) const;
    // A character typed into a cell of figures (the comma whatever the screen's handler made of it), read as the
    // numeric box and the one-line fields read it (DigitacaoFigura): true when refused, told in a note at the cell but
    // for a pasted figure's keys.
    bool recusaNaFigura(int caractere, bool noEditor);
    // The text the cell's edit leaves: in a column of figures, as a paste of it reads a point typed (FiguraDeixada, its
    // note told at the cell).
    QString figuraDaEdicao();
    // True when the text is longer than the column takes, or, in a figure column, holds more digits than a figure
    // keeps exactly.
    bool excedeTamanho(int coluna, const QString& texto) const;
    // The text an edit of a cell starts from: a figure the array holds as a number is written in the column's pattern
    // with every decimal it has ("60,125", never the database's "60.125", which the cell reads as sixty thousand).
    QString textoParaEditar(int linha, int coluna) const;
    // The editor's text with a character typed at the caret (over the selection).
    QString textoComCaractere(QChar caractere) const;
    void teclaSolta(QKeyEvent* evento);
    // A key the open editor leaves unused goes up to its parents through the view, which must let it pass on
    // to the screen instead of handing it to the editor again: the editor notes it, the view asks.
    void notaTeclaSemUso(const QKeyEvent* evento);
    bool teclaSemUso(const QKeyEvent* evento);
    // A key sent to the view while an editor is open is the editor's.
    void repassaAoEditor(QKeyEvent* evento);
    void cliqueSolto(QMouseEvent* evento);
    void atualizaGeometriaRodape();

    PonteiroMatriz m_matriz;
    QVector<ColunaGrade> m_colunas;
    ModeloGradeMatriz* m_modelo = nullptr;
    VisaoGradeMatriz* m_visao = nullptr;
    LargurasColunas* m_larguras = nullptr;
    QWidget* m_barraRodape = nullptr;
    QLabel* m_titulo = nullptr;
    QLineEdit* m_editor = nullptr;
    QComboBox* m_editorLista = nullptr;

    bool m_rodapesVisiveis = false;
    bool m_somenteLeitura = false;
    bool m_estiloLinhaAtivo = false;
    bool m_rolagemContinua = false;
    int m_linhasCabecalho = 1;
    struct LegendaQuebrada {
        int largura = -1;
        QString legenda;
        QFont fonte;
        QString linhas;
    };
    mutable QVector<LegendaQuebrada> m_legendasQuebradas;
    int m_estiloMarcador = kMarcadorEditor;
    EstiloGrade m_estiloCelulaAtual;
    DirecaoEnter m_direcaoEnter = DirecaoEnter::ProximaCelula;

    // The edit in progress.
    bool m_editando = false;
    bool m_gravando = false;
    bool m_alterado = false;
    int m_linhaEdicao = -1;
    int m_colunaEdicao = -1;
    QVariant m_valorOriginal;
    QString m_textoOriginal; // the text the cell's edit began from; null while the list editor is open
    QVariant m_valorPendente;
    bool m_temPendente = false;
    bool m_silenciaMudanca = false;
    bool m_movePorCodigo = false; // the current cell is moved by the screen, not by the user
    std::function<std::optional<int>(int linha)> m_confere;
    // The view handles a press of the left button; the move that press made was refused, so its release is no click.
    bool m_pressionando = false;
    bool m_cliqueRecusado = false;
    // Counts the fills of the grid from its array, so that a move can tell whether the screen filled it again
    // meanwhile.
    quint64 m_preenchimentos = 0;
    std::function<bool(int linha, int coluna)> m_celulaTravada;
    bool m_porTecla = false;             // the editor's text is being changed by a key or by the grid itself
    QString m_textoEditor;               // the editor's text before the change being reported
    std::pair<int, int> m_selecaoEditor; // the editor's caret (selection start) and selection length before it
    const QKeyEvent* m_teclaSemUso = nullptr;
    DigitacaoFigura m_digitacao;     // what the keys typed into a cell of figures leave for the next one
    DigitacaoLista m_digitacaoLista; // the text typed into the value-list cell being edited
    VigiaDigitos* m_vigia = nullptr;
};

} // namespace zev
