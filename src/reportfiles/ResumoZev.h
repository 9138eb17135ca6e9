#pragma once
// The table of the report summary: the report's main figures, each item one query over the report,
// turned into rows of three texts (caption, what the row is about, result) by one of six writers. A
// general section ("Itens gerais") and a mineral-water section, chosen by the units the report has.
// The table holds at least 201 rows (the grid shows the empty ones too) and grows past them.

#include "controls/MatrizGrade.h"
#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <functional>
#include <optional>

namespace zev {

enum class EscritorItem { Contagem, SomaValor, SomaInteira, Quantidades, CustoUnitario, Valores };

// What a row of a per-row item is about (its kind flags).
enum class TipoItem { Nenhum, ProcessoMinerio, ProdutoBeneficiado, UsoAgua };

struct ItemResumo {
    QString descricao;
    EscritorItem escritor = EscritorItem::Contagem;
    TipoItem tipo = TipoItem::Nenhum;
    QString campo;      // the result column
    QString consulta;   // each "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?" pair takes the report key
    bool total = false; // Valores: all rows added into one
};

const QList<ItemResumo>& ItensGerais();
const QList<ItemResumo>& ItensAgua();

// Pieces of the items' statements that the second summary's items share: the twelve monthly columns of a
// prefix added up (each term through `termo`), and the workforce and investment totals per unit (mines and
// then plants, or complexes), each "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?" pair taking the report key.
QString SomaMesesResumo(const QString& prefixo, const QString& termo = QStringLiteral("%1"));
QString ConsultaMaoObraResumo(const QString& periodo, const QString& alias, bool agua);
QString ConsultaInvestimentoResumo(const QString& coluna, const QString& alias, bool agua);

inline const QString kItensGerais = QStringLiteral("Itens gerais");
inline const QString kTituloAgua = QStringLiteral("Itens específicos para água mineral e/ou potável de mesa");
constexpr int kLinhasResumo = 201;

class MontagemResumo {
public:
    explicit MontagemResumo(ChaveRelatorio chave);

    // Called after each row is written (the screen shows it at once).
    void aoEscrever(std::function<void(int linha)> acao) { m_aoEscrever = std::move(acao); }

    // Builds the table. False on a database error (erro()); the rows written before stay.
    bool monta();

    PonteiroMatriz tabela() const { return m_tabela; }
    bool blnModuloAgua() const { return m_agua; }
    bool blnModuloLavra() const { return m_lavra; }
    // The heading rows: "Itens gerais" at row 0 when the general section was written, and the row of
    // the water heading.
    bool geraisEscritos() const { return m_gerais; }
    std::optional<int> varLinhaTituloAgua() const { return m_linhaTituloAgua; }
    const QSqlError& erro() const { return m_erro; }

    // Writes one item from row lngLinhaResumo on.
    bool IncluirItem(const ItemResumo& item);

private:
    void escreve(int linha, const QString& c0, const QString& c1, const QString& c2);
    void IncluirTituloAgua();

    ChaveRelatorio m_chave;
    PonteiroMatriz m_tabela;
    int lngLinhaResumo = 0;
    bool m_agua = false;
    bool m_lavra = false;
    bool m_gerais = false;
    std::optional<int> m_linhaTituloAgua;
    QSqlError m_erro;
    std::function<void(int)> m_aoEscrever;
};

} // namespace zev
