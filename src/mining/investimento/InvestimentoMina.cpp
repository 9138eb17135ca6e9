/*
 * Binds the shared investment functions to the mine's tables. Each function passes the description
 * from TabelasInvestimentoMina, and those that work on one mine wrap its id in the unit key;
 * results and errors come back unchanged from the shared module.
 */
#include "mining/investimento/InvestimentoMina.h"

namespace zev::mineracao {

using namespace unidades;

const TabelasInvestimento& TabelasInvestimentoMina()
{
    return TabelasInvestimentoDe(UnidadeInvestimento::Mina);
}

bool ItensInvestimentoMina(QList<ItemInvestimento>& itens, QSqlError* erro)
{
    return ItensInvestimento(TabelasInvestimentoMina(), itens, erro);
}

bool LeInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, std::optional<InvestimentoMina>& dados,
                        QSqlError* erro)
{
    // A mine's key is its id alone, so the second part stays empty; saving and deleting build the
    // same key.
    return LeInvestimento(TabelasInvestimentoMina(), chave, {idMina, {}}, dados, erro);
}

bool GravaInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, const InvestimentoMina& dados, QSqlError* erro)
{
    return GravaInvestimento(TabelasInvestimentoMina(), chave, {idMina, {}}, dados, erro);
}

bool ExcluiInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro)
{
    return ExcluiInvestimento(TabelasInvestimentoMina(), chave, {idMina, {}}, erro);
}

bool LinhasProjetosRelatorio(const ChaveRelatorio& chave, int& ultimaLinha, QSqlError* erro)
{
    // The empty key names no mine, which makes the count cover the whole report.
    return LinhasProjetos(TabelasInvestimentoMina(), chave, {}, ultimaLinha, erro);
}

ConsultaLista ConsultaMinasRespondidas(const ChaveRelatorio& chave)
{
    return ConsultaRespondidas(TabelasInvestimentoMina(), chave);
}

ConsultaLista ConsultaTodasMinas(const ChaveRelatorio& chave)
{
    return ConsultaTodas(TabelasInvestimentoMina(), chave);
}

ConsultaLista ConsultaMinasNaoCadastradas(const ChaveRelatorio& chave)
{
    return ConsultaNaoCadastradas(TabelasInvestimentoMina(), chave);
}

} // namespace zev::mineracao
