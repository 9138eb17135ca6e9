#pragma once
// The energy matrix chapter (node C1.8.1, frmBalancoEnergetico) and the water balance chapter (node C1.7.1,
// frmBalancoHidrico): the report's units gathered into matrices, and for each matrix its balance for the base year
// and the three years after it and its own sources in the base year (own generation of energy with its capacity, or
// own capture of water), each source's share computed from the first balance item. A report with a single unit makes
// its matrix of that unit alone under a name the user may edit; a report with more units composes each matrix in the
// member lists, where each unit is offered while it is in no matrix of the kind. The list at the bottom holds the
// stored matrices; picking one shows it. The two chapters differ in their PerfilMatriz and in the water balance's
// river and basin names.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the
// save question; this class supplies the hooks and the grids' keys, the member lists are the shared ListasMembros,
// the arithmetic is CalculoMatriz, the check CriticaMatriz and the reads and writes MatrizUnidades.

#include "controls/MatrizGrade.h"
#include "unidades/matriz/CalculoMatriz.h"
#include "unidades/membros/TelaConjuntoUnidades.h"

namespace zev {

class GradeMatriz;

class TelaMatriz : public TelaConjuntoUnidades {
    Q_OBJECT
public:
    TelaMatriz(unidades::TipoMatriz tipo, QWidget* parent = nullptr);

    // The balance grid's columns: the item, its name, the base year and the three years after it.
    enum ColunaBalanco { bId, bDescricao, bAnoBase, kColunasBalanco = bAnoBase + 4 };

    QLineEdit* campo(const QString& nome) const;
    GradeMatriz* TDBGridBalanco() const;
    GradeMatriz* TDBGridOrigemGeracao() const;
    const PonteiroMatriz& xaBalanco() const { return m_balanco; }
    const PonteiroMatriz& xaOrigem() const { return m_origem; }

protected:
    bool CriticaGravacao() override;
    void posiciona() override;
    bool leConteudo(qint64 id, QSqlError& erro) override;
    void mostraConteudo() override;
    void limpaConteudo() override;
    bool inclui(qint64& id, QSqlError& erro) override;
    bool altera(qint64 id, QSqlError& erro) override;
    bool exclui(qint64 id, QSqlError& erro) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    QVector<ItemLayout> linhasProprias() const;
    void criaGrades();
    void recalcula();
    QList<unidades::TextosBalanco> textosBalanco() const;
    QList<unidades::FonteDigitada> fontesDigitadas() const;
    void gravaFontes(const QList<unidades::FonteDigitada>& fontes);
    unidades::DadosMatriz dadosTela() const;
    void teclaValor(GradeMatriz* grade, int& codigo);
    void enterBalanco(int& codigo);
    void enterFontes(int& codigo);
    void preencheZeros();
    bool celulaFigura(GradeMatriz* grade, int coluna) const;
    int alturaBalanco() const;
    int alturaGradeBalanco() const;
    int alturaGradeFontes() const;

    const unidades::PerfilMatriz& m_perfil;
    const unidades::ColunasFonte m_colunas;
    PonteiroMatriz m_balanco;
    PonteiroMatriz m_origem;
    QList<unidades::ItemMatriz> m_itens;
    QList<unidades::ItemMatriz> m_tipos;
    // The matrix read, until it is shown.
    unidades::DadosMatriz m_lida;
    // Each grid's column at its last change of cell, which Enter reads.
    int m_colunaBalanco = -1;
    int m_colunaOrigem = -1;
};

template <unidades::TipoMatriz Tipo> class TelaMatrizDe : public TelaMatriz {
public:
    explicit TelaMatrizDe(QWidget* parent = nullptr) : TelaMatriz(Tipo, parent) {}
};

using frmBalancoEnergetico = TelaMatrizDe<unidades::TipoMatriz::Energetica>;
using frmBalancoHidrico = TelaMatrizDe<unidades::TipoMatriz::Hidrica>;

} // namespace zev
