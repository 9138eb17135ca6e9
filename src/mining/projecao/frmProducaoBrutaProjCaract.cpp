/*
 * Configures the shared projection screen for mines by filling one profile with captions, control
 * names, grid columns and query callbacks. The constructor passes that profile to TelaProjecao,
 * which calls back for the lists.
 */
#include "mining/projecao/frmProducaoBrutaProjCaract.h"

#include "mining/movimento/MovimentoProducaoBruta.h"
#include "mining/projecao/ProjecaoProducaoBruta.h"

namespace zev {

using namespace mineracao;

namespace {

PerfilTelaProjecao perfilMina()
{
    PerfilTelaProjecao p;
    p.nome = QStringLiteral("frmProducaoBrutaProjCaract");
    p.legenda = QStringLiteral("Projeção e Características da Produção Bruta");
    p.dados = PerfilProjecaoMina();
    p.comboUnidade = QStringLiteral("cmbMina");
    p.rotuloUnidade = QStringLiteral("Mina:");
    p.comboItem = QStringLiteral("cmbMinerio");
    p.rotuloItem = QStringLiteral("Minério:");
    p.molduraProjecao = QStringLiteral("Projeção da Produção Bruta:");
    p.rotuloFisica = QStringLiteral("Características Físicas do Minério:");
    p.rotuloQuimica = QStringLiteral("Características Químicas do Minério:");
    p.colunaUnidade = {QStringLiteral("DescMina"), QStringLiteral("Mina"), 4350};
    p.colunaItem = {QStringLiteral("DescMinerio"), QStringLiteral("Minério"), 4350};
    // These two must match column names selected by ConsultaProjecoesMinas; DescItem carries the
    // ore's unit, which the grid's DescMinerio column leaves out.
    p.textoUnidade = QStringLiteral("DescMina");
    p.textoItem = QStringLiteral("DescItem");
    p.consultaGrade = ConsultaProjecoesMinas;
    // The key arrives as a list, but a mine's key is the single column IdMina, so the first value
    // is enough; the list must not be empty.
    p.unidadeArmazenada = [](const ChaveRelatorio& chave, const QVariantList& mina) {
        return ConsultaMinaProjecao(chave, mina.constFirst().toLongLong());
    };
    p.itemArmazenado = ConsultaMinerioProjecao;
    p.unidadesNovas = ConsultaMinasSemProjecao;
    p.itensNovos = [](const ChaveRelatorio& chave, const QVariantList& mina) {
        return ConsultaMineriosSemProjecao(chave, mina.constFirst().toLongLong());
    };
    p.unidadeDoItem = [](qint64 minerio, QString& unidade, QSqlError* erro) {
        return LeUnidadeMinerio(minerio, unidade, erro);
    };
    return p;
}

} // namespace

// The profile is complete before the base constructor starts, and perfilMina uses no member of the
// form.
frmProducaoBrutaProjCaract::frmProducaoBrutaProjCaract(QWidget* parent) : TelaProjecao(perfilMina(), parent) {}

} // namespace zev
