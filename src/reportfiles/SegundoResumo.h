#pragma once
// The two tables of the second form of the report summary: the general items (at least 46 rows) and the
// mineral-water items (at least 26 rows), each item one query over the report turned into rows of three texts
// (caption, what the row is about, result) by one of eleven writers. Both tables are always built, whatever
// units the report has, and they grow past their first sizes when the items need more rows.

#include "controls/MatrizGrade.h"
#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <functional>

namespace zev {

enum class EscritorSegundoResumo {
    Contagem,
    SomaValor,
    SomaInteira,
    CustoUnitario,
    Quantidades,
    TotalValores,
    AguaLinhas,
    AguaTotalValor,
    AguaSomaValor,
    AguaSomaInteira,
    AguaCustoUnitario
};

// What a row of a per-row item is about: process and ore, or beneficiated product.
enum class TipoSegundoResumo { Nenhum, ProcessoMinerio, ProdutoBeneficiado };

struct ItemSegundoResumo {
    QString descricao;
    EscritorSegundoResumo escritor = EscritorSegundoResumo::Contagem;
    TipoSegundoResumo tipo = TipoSegundoResumo::Nenhum;
    QString campo;    // the result column
    QString consulta; // each "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?" pair takes the report key
};

const QList<ItemSegundoResumo>& ItensGeraisSegundoResumo();
const QList<ItemSegundoResumo>& ItensAguaSegundoResumo();

constexpr int kLinhasSegundoResumo = 46;
constexpr int kLinhasSegundoResumoAgua = 26;

class MontagemSegundoResumo {
public:
    explicit MontagemSegundoResumo(ChaveRelatorio chave);

    // Called after each row is written into one of the tables (the screen shows it at once).
    void aoEscrever(std::function<void(const MatrizGrade& tabela, int linha)> acao) { m_aoEscrever = std::move(acao); }

    // Builds the general table (MontaItensGerais), then the water table (MontaItensAgua). False on a database
    // error (erro()); the rows written before stay.
    bool monta();

    PonteiroMatriz tabela() const { return m_tabela; }
    PonteiroMatriz tabelaAgua() const { return m_tabelaAgua; }
    const QSqlError& erro() const { return m_erro; }

    // Writes one item into a table from row lngLinhaResumo on.
    bool IncluirItem(const ItemSegundoResumo& item, MatrizGrade& tabela);

private:
    void escreve(MatrizGrade& tabela, const QString& c0, const QString& c1, const QString& c2);

    ChaveRelatorio m_chave;
    PonteiroMatriz m_tabela;
    PonteiroMatriz m_tabelaAgua;
    int lngLinhaResumo = 0;
    QSqlError m_erro;
    std::function<void(const MatrizGrade&, int)> m_aoEscrever;
};

// A figure written without a pattern: no thousands separator, a decimal comma only when it has decimals
// (37, 37,5, 40000).
QString TextoSemPadrao(double valor);

} // namespace zev
