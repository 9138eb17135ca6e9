#pragma once
// The flex grid: a read-only table of texts addressed (row, column) from 0, whose first rows and
// columns may be fixed (headings, drawn as headings). Rows are hidden by giving them the height 0;
// a column can hold tick marks that the screen sets and reads. A screen declares one like this:
//
//     Grid1 = new GradeFlex(this);
//     Grid1->setObjectName("Grid1");
//     Grid1->setLinhasFixas(1);
//     Grid1->setFormatString("Seq|T|^Seleção |<CPF/CNPJ                |<Nome/Razão Social   |<Ano-Base");
//     Grid1->setColunaMarca(2);
//     Grid1->setLinhas(1 + relatorios.size());
//     Grid1->setTexto(1, 3, cpf);
//     connect(Grid1, &GradeFlex::Click, this, &frmAbrir2::Grid1_Click);
//     ... if (Grid1->colunaMouse() == 2) Grid1->setMarcada(Grid1->linhaAtual(), !Grid1->marcada(Grid1->linhaAtual()));

#include "controls/TabelaImpressa.h"

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

class QModelIndex;
class QTableView;

namespace zev {

class LargurasColunas;
class ModeloGradeFlex;

class GradeFlex : public QWidget {
    Q_OBJECT

public:
    explicit GradeFlex(QWidget* parent = nullptr);
    ~GradeFlex() override;

    // "|" separates the columns of the first fixed row; a leading "<", "^" or ">" aligns the column
    // left, centred or right. Sets the number of columns and sizes each to its heading text.
    void setFormatString(const QString& formato);

    void setLinhas(int linhas);
    int linhas() const;
    void setColunas(int colunas);
    int colunas() const;
    void setLinhasFixas(int linhas);
    int linhasFixas() const { return m_linhasFixas; }
    void setColunasFixas(int colunas);
    int colunasFixas() const { return m_colunasFixas; }

    QString texto(int linha, int coluna) const;
    void setTexto(int linha, int coluna, const QString& texto);
    // Empties every cell (the sizes stay).
    void limpa();

    void setLarguraColuna(int coluna, int twips);
    int larguraColuna(int coluna) const;
    // Height 0 hides the row; a negative height gives back the normal height.
    void setAlturaLinha(int linha, int twips);
    int alturaLinha(int linha) const;
    bool linhaVisivel(int linha) const { return alturaLinha(linha) != 0; }
    void setAlinhamentoColuna(int coluna, Qt::Alignment alinhamento);
    void setCorFundoCelula(int linha, int coluna, const QColor& cor);
    void setCorFundo(const QColor& cor);

    // Tick marks of a column: the cells show an empty or a ticked box.
    void setColunaMarca(int coluna);
    bool marcada(int linha) const;
    void setMarcada(int linha, bool marcada);

    int linhaAtual() const;
    int colunaAtual() const;
    void setLinhaAtual(int linha);
    void setColunaAtual(int coluna);
    // Asked before the user's move of the current row to another (a click, a key) is told (LinhaEscolhida): the row
    // the move goes on to, the one asked or where its entry stands once the grid was filled again on the way (a save);
    // none, the move raises nothing and the grid stays on the row it was on.
    void defineConferencia(std::function<std::optional<int>(int linha)> confere) { m_confere = std::move(confere); }
    // The cell under the mouse at the last mouse event (-1 outside the cells); a heading double-clicked is
    // the first fixed row's cell of its column.
    int linhaMouse() const { return m_linhaMouse; }
    int colunaMouse() const { return m_colunaMouse; }

    // Sorts the rows below the fixed ones by a column, ascending: numbers as numbers, other texts as
    // texts. Heights, colours and marks travel with their rows.
    void ordena(int coluna);
    // The same with the screen's own order: antes(a, b) tells whether row a comes before row b (rows as
    // numbered before the sort); rows of equal rank keep their order.
    void ordena(const std::function<bool(int a, int b)>& antes);

    // The visible columns (width above 0) under the first fixed row's texts and every visible row
    // below the fixed rows, for printing and export.
    TabelaImpressa tabela() const;

    QWidget* visao() const;

Q_SIGNALS:
    // A click on a cell; not one whose move to another row was refused.
    void Click();
    void DblClick();
    // The user took the current row to another one, with a click or a key: the row left (-1 for none).
    void LinhaEscolhida(int anterior);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class ModeloGradeFlex;

    struct Celula {
        QString texto;
        QColor fundo;
    };

    QString textoExibido(int linha, int coluna) const;
    // The view's current row moved: a move of the user's is asked about (m_confere) and told.
    void linhaMudou(const QModelIndex& atual, const QModelIndex& anterior);
    int linhaDaVisao(int linha) const;
    int linhaDaGrade(int linhaVisao) const;
    void reconstroi();
    void aplicaLinha(int linha);

    ModeloGradeFlex* m_modelo = nullptr;
    QTableView* m_visao = nullptr;
    LargurasColunas* m_ajuste = nullptr;
    QVector<QVector<Celula>> m_celulas;
    QVector<int> m_alturas;  // twips, -1 normal
    QVector<int> m_larguras; // twips
    QVector<Qt::Alignment> m_alinhamentos;
    int m_linhasFixas = 1;
    int m_colunasFixas = 1;
    int m_colunaMarca = -1;
    std::function<std::optional<int>(int linha)> m_confere;
    // Held while the grid moves its current row itself (a row set, the rows read again): no move of the user's.
    int m_porCodigo = 0;
    // A button is down over the rows; the move its press made was refused.
    bool m_pressionada = false;
    bool m_recusada = false;
    int m_linhaMouse = -1;
    int m_colunaMouse = -1;
    QColor m_corFundo;
};

} // namespace zev
