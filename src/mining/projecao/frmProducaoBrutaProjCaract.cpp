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
    p.textoUnidade = QStringLiteral("DescMina");
    p.textoItem = QStringLiteral("DescItem");
    return p;
}

} // namespace

frmProducaoBrutaProjCaract::frmProducaoBrutaProjCaract(QWidget* parent) : TelaProjecao(perfilMina(), parent)
{
    Inicia();
}

ConsultaPorGrupos frmProducaoBrutaProjCaract::ConsultaGrade() const
{
    return ConsultaProjecoesMinas(chave());
}

ConsultaLista frmProducaoBrutaProjCaract::ConsultaUnidadeArmazenada(const QVariantList& unidade) const
{
    return ConsultaMinaProjecao(chave(), unidade.constFirst().toLongLong());
}

ConsultaLista frmProducaoBrutaProjCaract::ConsultaItemArmazenado(qint64 item) const
{
    return ConsultaMinerioProjecao(item);
}

ConsultaLista frmProducaoBrutaProjCaract::ConsultaUnidadesNovas() const
{
    return ConsultaMinasSemProjecao(chave());
}

ConsultaLista frmProducaoBrutaProjCaract::ConsultaItensNovos(const QVariantList& unidade) const
{
    return ConsultaMineriosSemProjecao(chave(), unidade.constFirst().toLongLong());
}

bool frmProducaoBrutaProjCaract::UnidadeDoItem(qint64 item, QString& unidade, QSqlError* erro) const
{
    return LeUnidadeMinerio(item, unidade, erro);
}

} // namespace zev
