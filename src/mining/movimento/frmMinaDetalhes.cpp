/*
 * Builds the read-only dialog with the year's totals of each movement line, and the grouped query
 * that feeds its grid. ConsultaDetalhesLavra supplies three statements: the groups of mine ids,
 * the lines of one group a page at a time, and the number of lines in a group. The constructor
 * creates the controls, defines grid columns named after the aliases of the line statement, and
 * opens the grid on the query. AbreDetalhesLavra shows the dialog and returns once it is closed.
 */
#include "mining/movimento/frmMinaDetalhes.h"

#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "core/BancoDados.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "platform/Twips.h"

#include <QPushButton>
#include <QStringList>

namespace zev {

using namespace platform;

namespace mineracao {

namespace {

// The plain sum of a monthly table's twelve columns: Null when a month is Null.
QString soma(const QString& alias, const QString& prefixo)
{
    // For alias "v" and prefix "QtdVenda" one of the twelve terms is v.QtdVendaMar. SQL addition
    // passes Null on: 10 + Null is Null, not 10. A line without a row in the table therefore gets
    // a Null total, which stays distinct from a stored total of 0.
    QStringList meses;
    for (const QString& mes : SufixosMeses())
        meses << alias + QStringLiteral(".") + prefixo + mes;
    return QStringLiteral("(") + meses.join(QStringLiteral(" + ")) + QStringLiteral(")");
}

QString mensal(const QString& tabela, const QString& alias)
{
    // The left join keeps a line that has no row in this table. All seven key columns are
    // compared, so a table adds at most one row to a line; with one column fewer, the six joins
    // could multiply the lines and repeat their totals.
    return QStringLiteral(" LEFT JOIN %1 %2 ON %2.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND %2.AnoBaseZev = "
                          "h.AnoBaseZev AND %2.VELM = h.VELM AND %2.AnoVELM = h.AnoVELM AND %2.IdMina = h.IdMina AND "
                          "%2.IdMunicipio = h.IdMunicipio AND %2.IdMinerio = h.IdMinerio")
        .arg(tabela, alias);
}

} // namespace

// The line statement has five marks but is given only the two report values; the group's key, the
// limit and the offset remain for whoever runs it, in that order. VELM "123456" with AnoVELM
// "2001" is shown as "123.456/2001". The unary + in the ORDER BY keeps SQLite from using an index
// for the sorting, which leaves the index to the search by report and mine.
ConsultaPorGrupos ConsultaDetalhesLavra(const ChaveRelatorio& chave)
{
    // A group is the lines of the mines of one name; the key's index gives them, sorted within the group.
    const QString linhas =
        QStringLiteral("SELECT m.DescMina, substr(h.VELM, 1, 3) || '.' || substr(h.VELM, -3) || '/' || h.AnoVELM "
                       "AS Processo, u.IdUF || ' - ' || u.DescMunicipio AS Municipio, o.DescMinerio, ") +
        QStringList{soma(QStringLiteral("p"), QStringLiteral("QtdProducao")) + QStringLiteral(" AS Producao"),
                    soma(QStringLiteral("v"), QStringLiteral("QtdVenda")) + QStringLiteral(" AS Vendas"),
                    soma(QStringLiteral("t"), QStringLiteral("QtdTratamento")) + QStringLiteral(" AS Tratamento"),
                    soma(QStringLiteral("c"), QStringLiteral("QtdConsumo")) + QStringLiteral(" AS Consumo"),
                    soma(QStringLiteral("tt"), QStringLiteral("QtdTransfTratamento")) +
                        QStringLiteral(" AS TransfTratamento"),
                    soma(QStringLiteral("tf"), QStringLiteral("QtdTransfTransformacao")) +
                        QStringLiteral(" AS TransfTransformacao")}
            .join(QStringLiteral(", ")) +
        QStringLiteral(" FROM tb_Mov_Producao_Bruta_Minerio h LEFT JOIN tb_Mina_Minerador m ON "
                       "m.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND m.AnoBaseZev = h.AnoBaseZev AND m.IdMina = "
                       "h.IdMina LEFT JOIN tb_Municipio u ON u.IdMunicipio = h.IdMunicipio LEFT JOIN tb_Minerio o "
                       "ON o.IdMinerio = h.IdMinerio") +
        mensal(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), QStringLiteral("p")) +
        mensal(QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("v")) +
        mensal(QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"), QStringLiteral("t")) +
        mensal(QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), QStringLiteral("c")) +
        mensal(QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento"), QStringLiteral("tt")) +
        mensal(QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"), QStringLiteral("tf")) +
        QStringLiteral(" WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? AND h.IdMina IN (SELECT value FROM "
                       "json_each(?)) ORDER BY +h.VELM, +h.AnoVELM, +h.IdMunicipio, +h.IdMinerio, +h.IdMina "
                       "LIMIT ? OFFSET ?");
    // The groups come from the mines the lines name, found a mine at a time through the key's index (a line whose
    // mine has no row of its own comes first, as in the movement screen), each counted when the list reaches it:
    // counting every line of the report at once would make the opening grow with the report's lines.
    const QString grupos = QStringLiteral(
        "WITH RECURSIVE ids(IdMina) AS (SELECT min(IdMina) FROM tb_Mov_Producao_Bruta_Minerio WHERE "
        "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? UNION ALL SELECT (SELECT min(h.IdMina) FROM "
        "tb_Mov_Producao_Bruta_Minerio h WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? AND h.IdMina > "
        "ids.IdMina) FROM ids WHERE ids.IdMina IS NOT NULL) "
        "SELECT json_group_array(IdMina) FROM (SELECT i.IdMina, CASE WHEN m.DescMina IS NULL THEN 0 ELSE "
        "rank() OVER (ORDER BY m.DescMina COLLATE PTBR) END AS Ordem FROM ids i LEFT JOIN tb_Mina_Minerador m ON "
        "m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND m.IdMina = i.IdMina WHERE i.IdMina IS NOT NULL) "
        "GROUP BY Ordem ORDER BY Ordem");
    // The group statement names the report three times: for the lowest mine id, for each next
    // higher id, and for the mines' names. Lines of mines 4, 4, 7 and 9 give the ids 4, 7, 9 and
    // then Null, which ends the recursion and is filtered out; a report without lines yields Null
    // at once and no group. If 4 has no name and 7 and 9 share one, 4 gets order 0 and the others
    // the same rank, so the keys are [4] and [7,9].
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    // The count repeats the line statement's condition without its joins. Both must agree on the
    // rows: the left joins there drop no line, whereas an inner join would make this count too
    // high.
    return {{grupos, relatorio + relatorio + relatorio},
            {linhas, {chave.declarante, chave.anoBase}},
            {QStringLiteral("SELECT count(*) FROM tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ? AND "
                            "AnoBaseZev = ? AND IdMina IN (SELECT value FROM json_each(?))"),
             {chave.declarante, chave.anoBase}},
            true};
}

} // namespace mineracao

frmMinaDetalhes::frmMinaDetalhes(const ChaveRelatorio& chave, QWidget* parent) : QDialog(parent), m_layout(this)
{
    setObjectName(QStringLiteral("frmMinaDetalhes"));
    setWindowTitle(QStringLiteral("Detalhes de Lavra"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    // The sizes leave an even margin of 120: the grid ends at 120 + 9015 = 9135, as does the
    // button at 7920 + 1215, and the dialog is 9255 wide. Below, the button ends at 3600 + 375 =
    // 3975 of 4095.
    setFixedSize(px(9255), px(4095));
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {QStringLiteral("TDBGrid1"), T::GradeLista, {}, 120, 120, 9015, 3375},
        {QStringLiteral("cmdOk"), T::Botao, QStringLiteral("&OK"), 7920, 3600, 1215, 375},
    });
    // clang-format on
    // The figures are whole numbers, right-aligned; mine, title and municipality are shown once while they repeat
    // the row above, as the rows come by mine.
    const auto texto = [](const char* campo, const char* legenda, int largura, bool mescla = false) {
        // campo has to equal a column name or alias of the line statement in
        // ConsultaDetalhesLavra. Renaming one side means renaming the other.
        ColunaLista coluna{QString::fromUtf8(campo), QString::fromUtf8(legenda), largura};
        coluna.mescla = mescla;
        coluna.mesclaSeguida = mescla;
        return coluna;
    };
    const auto figura = [](const char* campo, const char* legenda, int largura) {
        ColunaLista coluna{QString::fromUtf8(campo), QString::fromUtf8(legenda), largura,
                           Qt::AlignRight | Qt::AlignVCenter};
        // The closing 0 of the pattern forces a digit, so a total of zero reads 0 instead of
        // blank.
        coluna.formato = QStringLiteral("##,##0");
        return coluna;
    };
    GradeLista* grade = TDBGrid1();
    grade->defineColunas({
        texto("DescMina", "Mina", 1700, true),
        texto("Processo", "VELM", 1350, true),
        texto("Municipio", "Município", 1800, true),
        texto("DescMinerio", "Minério", 1600),
        figura("Producao", "Produção", 1000),
        figura("Vendas", "Vendas", 1000),
        figura("Tratamento", "Tratamento", 1000),
        figura("Consumo", "Consumo", 1000),
        figura("TransfTratamento", "Transf. p/ Tratamento", 1700),
        figura("TransfTransformacao", "Transf. p/ Transformação", 1900),
    });
    // A failed read is reported here, before the dialog itself appears. Construction then goes on,
    // so OK is still connected and can close it.
    if (!grade->abreGrupos(mineracao::ConsultaDetalhesLavra(chave)))
        MostraErroBanco(grade->ultimoErro(), windowTitle());
    cmdOk()->setDefault(true);
    connect(cmdOk(), &QPushButton::clicked, this, &QDialog::accept);
}

// Looks the control up by the name given to it in cria, so the two texts must match and the call
// is of use only after the layout has been created.
GradeLista* frmMinaDetalhes::TDBGrid1() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TDBGrid1"));
}

QPushButton* frmMinaDetalhes::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

void AbreDetalhesLavra(QWidget* tela, const ChaveRelatorio& chave)
{
    // The cursor is set before the dialog is constructed because the constructor already opens the
    // query. tela is used here directly, so it must not be null, although the dialog's own parent
    // may be.
    tela->setCursor(Qt::WaitCursor);
    frmMinaDetalhes dialogo(chave, tela);
    // Blocks until the dialog is closed. The result is not looked at, since OK and the close
    // button both just end the viewing.
    dialogo.exec();
    tela->unsetCursor();
}

} // namespace zev
