#pragma once
// A mine's investment chapter as stored: the shared investment module over the mine's tables. The answer, the
// certifications and the shares are on the mine's row of tb_Mina_Minerador, the items on
// tb_Mina_Minerador_Investimento and the projects on tb_Mina_Minerador_Projeto; both tables also hold the rows of
// mineral-water complexes (IdMina Null), which nothing here touches.

#include "unidades/investimento/InvestimentoUnidade.h"

namespace zev::mineracao {

using unidades::ItemInvestimento;
using unidades::kItemOutros;
using unidades::ProjetoInvestimento;
using unidades::UltimaLinhaProjetos;
using unidades::ValorInvestimento;
using InvestimentoMina = unidades::DadosInvestimento;

// The mine's tables.
const unidades::TabelasInvestimento& TabelasInvestimentoMina();

// The catalogue's mine items (at most nine) and "Outros".
bool ItensInvestimentoMina(QList<ItemInvestimento>& itens, QSqlError* erro = nullptr);
bool LeInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, std::optional<InvestimentoMina>& dados,
                        QSqlError* erro = nullptr);
// Refused ("Mina não cadastrada.") when the report has no such mine.
bool GravaInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, const InvestimentoMina& dados,
                           QSqlError* erro = nullptr);
bool ExcluiInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro = nullptr);
// The projects grid's first size counts the projects of the whole report, its mines and complexes.
bool LinhasProjetosRelatorio(const ChaveRelatorio& chave, int& ultimaLinha, QSqlError* erro = nullptr);
ConsultaLista ConsultaMinasRespondidas(const ChaveRelatorio& chave);
ConsultaLista ConsultaTodasMinas(const ChaveRelatorio& chave);
ConsultaLista ConsultaMinasNaoCadastradas(const ChaveRelatorio& chave);

} // namespace zev::mineracao
