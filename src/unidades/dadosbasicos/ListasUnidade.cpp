/*
 * Gives the units' screens their list handling: filling combos and checkable lists, keeping lists
 * of chosen codes, reading and checking polygon points, and building the queries for substances
 * and for units ordered by name. Codes travel as item data under Qt::UserRole, so texts may repeat
 * but codes identify. The query builders only return SQL with its values, in the order of the
 * placeholders; running them is the caller's part. Functions that fill or check return false on
 * failure, and FalhaPoligono returns an empty text when the points pass.
 */
#include "unidades/dadosbasicos/ListasUnidade.h"

#include "controls/MaquinaModos.h"
#include "controls/MarcasFalha.h"
#include "controls/Poligono.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"

#include <QListWidget>

#include <algorithm>
#include <memory>

namespace zev {

namespace {

const QString kMetroCubico = QStringLiteral("m³");

} // namespace

// The entries keep the query's order, since sorting is turned off. Clearing first means a failed
// query leaves no old entries behind.
bool PreencheListaConsulta(UCComboBox* combo, const ConsultaLista& consulta, const QString& item, const QString& texto)
{
    combo->Clear();
    combo->setConexao(Conexao());
    combo->setCampoItem(item);
    combo->setCampoTexto(texto);
    combo->setSorted(false);
    combo->setQuery(consulta.sql, consulta.valores);
    return combo->preencheCombo();
}

// Each row must hold the code first and the text second.
void PreencheMarcaveis(QListWidget* lista, const QList<QVariantList>& linhas)
{
    lista->clear();
    for (const QVariantList& l : linhas) {
        auto* item = new QListWidgetItem(l.at(1).toString(), lista);
        item->setData(Qt::UserRole, l.at(0).toLongLong());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Needed even though nothing is checked: Qt draws a check box only for an item that has a
        // check state.
        item->setCheckState(Qt::Unchecked);
    }
}

// Sets every entry, so earlier marks go away. With entries 1, 2, 3 and codes 2 and 7, only 2 ends
// checked; 7 is ignored.
void MarcaCodigos(QListWidget* lista, const QList<qint64>& codigos)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        item->setCheckState(codigos.contains(item->data(Qt::UserRole).toLongLong()) ? Qt::Checked : Qt::Unchecked);
    }
}

// The codes come in the list's order, not in the order they were checked.
QList<qint64> CodigosMarcados(const QListWidget* lista)
{
    QList<qint64> codigos;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            codigos << lista->item(i)->data(Qt::UserRole).toLongLong();
    return codigos;
}

// Without a mine the substances of all the report's titles are offered; with one, only those of
// the titles linked to it. DISTINCT is needed because several titles can have the same substance.
ConsultaLista ConsultaSubstanciasPrincipais(const ChaveRelatorio& chave, std::optional<qint64> idMina)
{
    const QString colunas = QStringLiteral(
        "SELECT DISTINCT s.IdSubstancia, s.DescSubstancia || '  (' || ifnull(s.UnidadeReserva, '') || ')' AS "
        "DescSubstancia_f FROM tb_Substancia s JOIN tb_Substancia_VELM_Minerador v ON v.IdSubstancia = "
        "s.IdSubstancia ");
    // Without ifnull, a substance with no reserve unit would drop out, as comparing NULL gives no
    // match. Those measured in cubic metres are excluded.
    const QString filtro = QStringLiteral("v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND s.IdSubstancia NOT IN "
                                          "(4, 5) AND ifnull(s.UnidadeReserva, '') <> ?");
    if (!idMina)
        return {colunas + QStringLiteral("WHERE ") + filtro, {chave.declarante, chave.anoBase, kMetroCubico}};
    // The mine's placeholder stands before the filter's in the text, so its value comes first in
    // the list.
    return {colunas +
                QStringLiteral("JOIN tb_Mina_VELM_Minerador l ON l.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND "
                               "l.AnoBaseZev = v.AnoBaseZev AND l.VELM = v.VELM AND l.AnoVELM = v.AnoVELM "
                               "WHERE l.IdMina = ? AND ") +
                filtro,
            {*idMina, chave.declarante, chave.anoBase, kMetroCubico}};
}

QList<PontoCoordenada> PontosDoControle(UCCoordenadas* coordenadas)
{
    QList<PontoCoordenada> pontos;
    // The control numbers its points from 1 to Count, both included.
    for (int i = 1; i <= coordenadas->Count(); ++i)
        pontos << PontoCoordenada{coordenadas->vPosicaoEquador(i), coordenadas->vLatidute(i),
                                  coordenadas->vLongitude(i)};
    return pontos;
}

QString FalhaPoligono(QWidget* tela)
{
    // Only crossing (2) and overlapping (3) edges refuse the points; too few points to cross pass.
    g.gintResultadoPoligono = 0;
    // The outcome is left in the global state, set to zero beforehand so that an earlier check's
    // result is not read. A failed validation with any other code is also accepted.
    if (ValidaPoligono(tela) || (g.gintResultadoPoligono != 2 && g.gintResultadoPoligono != 3))
        return {};
    const QString p1 = g.gstrPontoPoligono1;
    const QString p2 = g.gstrPontoPoligono2;
    const QString motivo = g.gintResultadoPoligono == 3 ? QStringLiteral(" da coordenada não é um ponto válido. Há uma "
                                                                         "sobreposição entre o ponto ")
                                                        : QStringLiteral(" da coordenada não é um ponto válido. Há uma "
                                                                         "interssecção entre o ponto ");
    // With points 1 and 3 the text starts with "O Ponto 1" and ends with "entre o ponto 1 e o
    // ponto 3.", the first point being named twice.
    return QStringLiteral("O Ponto ") + p1 + motivo + p1 + QStringLiteral(" e o ponto ") + p2 + QLatin1Char('.');
}

bool PreencheMunicipios(const UCComboBox* uf, UCComboBox* municipio)
{
    municipio->Clear();
    const QString sigla = uf->list(uf->ListIndex());
    // No state chosen is not a failure: the municipalities just stay empty.
    if (sigla.isEmpty())
        return true;
    // Only the query is set here; the connection and the field names must have been given to the
    // combo before.
    municipio->setQuery(QStringLiteral("SELECT * FROM tb_Municipio WHERE IdUF = ?"), {sigla});
    return municipio->preencheCombo();
}

// Reads the combo's current item without checking that there is one, which IncluiEscolhida does
// first.
bool AcrescentaEscolha(const UCComboBox* combo, QListWidget* lista)
{
    const qint64 id = combo->ItemData(combo->ListIndex());
    if (CodigosDaLista(lista).contains(id))
        return false;
    AcrescentaCodigo(lista, combo->Text(), id);
    return true;
}

bool IncluiEscolhida(UCComboBox* combo, QListWidget* lista)
{
    if (combo->ListIndex() < 0)
        return false;
    // The background is restored even when the code turns out to be listed already; with nothing
    // chosen it stays as it was.
    PintaFundo(lista, CorFundoCampo(lista));
    AcrescentaEscolha(combo, lista);
    combo->setListIndex(-1);
    return true;
}

bool RetiraEscolhida(QListWidget* lista)
{
    QListWidgetItem* item = lista->currentItem();
    if (item == nullptr || !item->isSelected())
        return false;
    // takeItem hands ownership to the caller, so the temporary unique_ptr deletes the item at the
    // end of the statement.
    std::unique_ptr<QListWidgetItem>(lista->takeItem(lista->row(item)));
    return true;
}

QList<qint64> CodigosDaLista(const QListWidget* lista)
{
    QList<qint64> ids;
    for (int i = 0; i < lista->count(); ++i)
        ids << lista->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

void AcrescentaCodigo(QListWidget* lista, const QString& texto, qint64 codigo)
{
    // Giving the list as parent already appends the item, so no addItem follows.
    auto* item = new QListWidgetItem(texto, lista);
    item->setData(Qt::UserRole, codigo);
}

bool PreenchePosicionamentos(UCComboBox* combo)
{
    // The query leaves this code out and it is added by hand below, which fixes its place whatever
    // the catalogue's order.
    constexpr qint64 kOutros = 13;
    combo->setConexao(Conexao());
    combo->setCampoItem(QStringLiteral("IdPosicionamentoGeopolitico"));
    combo->setCampoTexto(QStringLiteral("DescPosicionamentoGeopolitico"));
    combo->setSorted(false);
    combo->Clear();
    combo->setQuery(QStringLiteral("SELECT IdPosicionamentoGeopolitico, DescPosicionamentoGeopolitico FROM "
                                   "tb_Posicionamento_Geopolitico WHERE IdPosicionamentoGeopolitico <> ?"),
                    {kOutros});
    if (!combo->preencheCombo())
        return false;
    // The index may not pass the end of the list, hence the minimum: 20 entries give 13, 9 entries
    // give 9.
    combo->AddItem(QStringLiteral("Outros"), std::min<int>(static_cast<int>(kOutros), combo->ListCount()));
    combo->setItemData(combo->NewIndex(), kOutros);
    return true;
}

bool MunicipioAgrupadoOK(const ChaveRelatorio& chave, unidades::TipoUnidade tipo, std::optional<qint64> id,
                         const UCComboBox* municipios, MaquinaModos& tela)
{
    // The titles are linked by the unit's id, so without one there is nothing to check.
    if (!id)
        return true;
    const QVariant codigo = municipios->Codigo();
    bool ok = false;
    QSqlError erro;
    // An empty choice is passed on as nullopt, since toLongLong would turn it into 0. A database
    // error and a refusal both return false but are shown differently.
    if (!unidades::MunicipioDaUnidadeOK(
            chave, tipo, *id, codigo.isNull() ? std::nullopt : std::optional<qint64>(codigo.toLongLong()), ok, &erro)) {
        tela.MostraErro(erro);
        return false;
    }
    if (!ok)
        platform::MsgBox(unidades::MensagemMunicipioAgrupado(), platform::vbCritical, tela.Legenda());
    return ok;
}

// Each result row holds the ids sharing a name, as a JSON array, and how many rows of the given
// query they cover. With ids 1 and 3 named Alfa (2 and 4 rows) and 2 named Beta (1 row), the ranks
// are 1, 1 and 3: first 1 and 3 with 6, then 2 with 1. Ids without a name get order 0 and come
// first together.
ConsultaLista ConsultaGruposPorNome(const ChaveRelatorio& chave, const ConsultaLista& ids, const QString& tabela,
                                    const QString& id, const QString& nome)
{
    // The given query must return a column named as id. All four texts go into one arg call, which
    // replaces them in a single pass, so a percent sign inside the given SQL is not taken for a
    // marker. Its values are bound first because it stands before the join.
    return {QStringLiteral("SELECT json_group_array(%2), sum(Linhas) FROM (SELECT g.%2, g.Linhas, "
                           "CASE WHEN m.%3 IS NULL THEN 0 ELSE rank() OVER (ORDER BY m.%3 COLLATE PTBR) "
                           "END AS Ordem FROM (SELECT %2, count(*) AS Linhas FROM (%1) GROUP BY %2) g "
                           "LEFT JOIN %4 m ON m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? "
                           "AND m.%2 = g.%2) GROUP BY Ordem ORDER BY Ordem")
                .arg(ids.sql, id, nome, tabela),
            QVariantList(ids.valores) << chave.declarante << chave.anoBase};
}

// Ranks as ConsultaGruposPorNome does, but over all the report's units in the table and without
// counting rows. Units with equal names under the PTBR collation share one array; the connection
// must have that collation registered.
ConsultaLista ConsultaUnidadesPorNome(const ChaveRelatorio& chave, const QString& tabela, const QString& id,
                                      const QString& nome)
{
    return {QStringLiteral("SELECT json_group_array(%1) FROM (SELECT %1, CASE WHEN %2 IS NULL THEN 0 "
                           "ELSE rank() OVER (ORDER BY %2 COLLATE PTBR) END AS Ordem FROM %3 "
                           "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?) GROUP BY Ordem ORDER BY Ordem")
                .arg(id, nome, tabela),
            {chave.declarante, chave.anoBase}};
}

} // namespace zev
