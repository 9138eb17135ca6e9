/*
 * Stores, replaces and deletes one beneficiated line of a plant, together with the rows of other
 * chapters that depend on it. ExisteDependencia compares the totals loaded with the present ones
 * and flags the chapters affected, MontarMensagem words the question, and
 * GravaMovimentoBeneficiado takes such flags in its options. It then works in one transaction:
 * plant check, transfers dropped, dependencies deleted, the line rewritten by IncluirRegistro, and
 * the KVT check. Helpers return false on a failed statement, and what they found comes back
 * through a reference parameter.
 */
#include "plant/movimento/GravacaoBeneficiada.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "maintenance/CascataTransferencias.h"
#include "maintenance/CascataUnidades.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"
#include "unidades/kvt/ManutencaoKVT.h"

#include <QStringList>

namespace zev::usina {

namespace {

using F = FiguraBeneficiada;

// The plant's rows of the line's product (the other chapters keep no input).
const QString kCondicaoProduto =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                   "ProprietarioCPF_CNPJ = ? AND IdUsina = ? AND IdProdutoBeneficiado = ?");
// Four placeholders, bound in the order of ValoresUsina; alone it matches the rows of the plant
// whatever their product.
const QString kCondicaoUsina =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ? AND IdUsina = ?");

QVariantList ValoresUsina(const ChaveRelatorio& chave, const LinhaBeneficiada& linha)
{
    return {chave.declarante, chave.anoBase, linha.proprietario, linha.idUsina};
}

// Five values for kCondicaoProduto: the four of the plant, then the product. The ore of the line
// takes no part, so rows of the product are matched whichever ore it came from.
QVariantList ValoresProduto(const ChaveRelatorio& chave, const LinhaBeneficiada& linha)
{
    return ValoresUsina(chave, linha) << linha.idProduto;
}

// The result says whether the query ran and tem whether a row exists; on failure tem keeps its
// former value. The table name goes into the SQL as text, while the key values are bound.
bool TemLinhaProduto(Execucao& ex, const QString& tabela, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                     bool& tem)
{
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT 1 FROM ") + tabela + kCondicaoProduto + QStringLiteral(" LIMIT 1"),
                     ValoresProduto(chave, linha));
    if (!linhas)
        return false;
    tem = !linhas->isEmpty();
    return true;
}

// A group of the plant that holds the product (its head row must exist).
bool TemGrupo(Execucao& ex, const QString& grupos, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
              bool& tem)
{
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT 1 FROM ") + grupos + QStringLiteral("_Detalhe d JOIN ") + grupos +
            QStringLiteral(" g ON g.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND g.AnoBaseZev = d.AnoBaseZev "
                           "AND g.ProprietarioCPF_CNPJ = d.ProprietarioCPF_CNPJ AND g.IdUsina = d.IdUsina "
                           "AND g.IdGrupoProdutoBeneficiado = d.IdGrupoProdutoBeneficiado "
                           "WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.ProprietarioCPF_CNPJ = ? "
                           "AND d.IdUsina = ? AND d.IdProdutoBeneficiado = ? LIMIT 1"),
        ValoresProduto(chave, linha));
    if (!linhas)
        return false;
    tem = !linhas->isEmpty();
    return true;
}

// Deletes the plant's groups that hold the product; their details, costs and monthly rows go with them.
bool ExcluiGrupos(Execucao& ex, const QString& grupos, const ChaveRelatorio& chave, const LinhaBeneficiada& linha)
{
    // A group goes whole, even when it holds other products beside this one. The key is bound
    // twice, four values for the outer condition and five for the inner one, so a group with the
    // same number at another plant is not touched.
    return ex.executa(QStringLiteral("DELETE FROM ") + grupos + kCondicaoUsina +
                          QStringLiteral(" AND IdGrupoProdutoBeneficiado IN (SELECT IdGrupoProdutoBeneficiado FROM ") +
                          grupos + QStringLiteral("_Detalhe") + kCondicaoProduto + QStringLiteral(")"),
                      ValoresUsina(chave, linha) + ValoresProduto(chave, linha));
}

bool ExcluiDoProduto(Execucao& ex, const QStringList& tabelas, const ChaveRelatorio& chave,
                     const LinhaBeneficiada& linha)
{
    // Deletes in the order of the list and stops at the first failure, so a caller names detail
    // tables before the tables they hang on.
    for (const QString& t : tabelas)
        if (!ex.executa(QStringLiteral("DELETE FROM ") + t + kCondicaoProduto, ValoresProduto(chave, linha)))
            return false;
    return true;
}

QString marcadores(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

bool IncluirProdGeral(Execucao& ex, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                      const MovimentoBeneficiado& dados)
{
    const ChaveLinhaMensal chaveLinha = ChaveDaLinha(chave, linha);
    const QString sinal =
        dados.sinalAjusteEstoque == QLatin1String("+") || dados.sinalAjusteEstoque == QLatin1String("-")
            ? dados.sinalAjusteEstoque
            : QStringLiteral(" ");
    const QVariantList valores{linha.entradaMinerio() ? QStringLiteral("M") : QStringLiteral("P"),
                               ValorOuNulo(dados.estoqueInicial), ValorOuNulo(dados.estoqueFinal),
                               ValorOuNulo(dados.ajusteEstoque), sinal};
    // The row is updated first and inserted only when the update touched none, so saving a line
    // again does not add a second general row. The UPDATE binds the values before the key because
    // SET stands before the condition; the INSERT binds the key first.
    if (!ex.executa(QStringLiteral("UPDATE tb_Mov_Producao_Beneficiada_Minerio SET TipoProduto = ?, "
                                   "EstoqueInicial = ?, EstoqueFinal = ?, AjusteEstoque = ?, SinalAjusteEstoque = ?") +
                        chaveLinha.condicao(),
                    valores + chaveLinha.valores))
        return false;
    if (ex.linhasAfetadas() > 0)
        return true;
    // Six key columns from ChaveDaLinha and the five values make the 11 placeholders; another
    // column needs another placeholder here.
    return ex.executa(QStringLiteral("INSERT INTO tb_Mov_Producao_Beneficiada_Minerio (") +
                          chaveLinha.colunas.join(QStringLiteral(", ")) +
                          QStringLiteral(", TipoProduto, EstoqueInicial, EstoqueFinal, AjusteEstoque, "
                                         "SinalAjusteEstoque) VALUES (") +
                          marcadores(11) + QStringLiteral(")"),
                      chaveLinha.valores + valores);
}

QList<MesesFigura> FigurasDoGrupo(const DefinicaoGrupo& grupo, const MesesBeneficiados& meses)
{
    QList<MesesFigura> figuras;
    for (const F f : grupo.figuras)
        figuras << meses[f];
    return figuras;
}

// AlterarVenda: a stored sale row takes the emptied months (no row is added), and the average sale price of the
// plant's cost groups that hold the product is cleared.
bool AlterarVenda(Execucao& ex, const ChaveRelatorio& chave, const LinhaBeneficiada& linha, const DefinicaoGrupo& venda,
                  const MesesBeneficiados& meses)
{
    if (!mineracao::GravaMensal(ex, TabelaDoGrupo(venda), ChaveDaLinha(chave, linha), FigurasDoGrupo(venda, meses),
                                false))
        return false;
    // The cost is cleared for the group as a whole, so it also affects other products sharing the
    // group. The placeholders are four for the plant and then five for the inner selection.
    return ex.executa(QStringLiteral("UPDATE tb_Usina_Grupo_Produto_Beneficiado_Custo SET Custo = 0") + kCondicaoUsina +
                          QStringLiteral(" AND IdCusto = 8 AND IdGrupoProdutoBeneficiado IN (SELECT "
                                         "IdGrupoProdutoBeneficiado FROM tb_Usina_Grupo_Produto_Beneficiado_Detalhe") +
                          kCondicaoProduto + QStringLiteral(")"),
                      ValoresUsina(chave, linha) + ValoresProduto(chave, linha));
}

// Replaces the substances of the line: the old rows go first, so one taken off the list does not
// linger, and an empty list leaves the line without substances.
bool IncluirSubstancia(Execucao& ex, const ChaveLinhaMensal& chaveLinha, const MovimentoBeneficiado& dados)
{
    if (!mineracao::ExcluiLinhasMensais(ex, QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"), chaveLinha))
        return false;
    QList<QVariantList> linhas;
    for (const SubstanciaBeneficiada& s : dados.substancias)
        linhas << (QVariantList(chaveLinha.valores) << s.idSubstancia << ValorOuNulo(s.teor) << ValorOuNulo(s.contido));
    if (linhas.isEmpty())
        return true;
    return ex.executaLote(QStringLiteral("INSERT INTO tb_Mov_Producao_Beneficiada_Substancia (") +
                              chaveLinha.colunas.join(QStringLiteral(", ")) +
                              QStringLiteral(", IdSubstancia, Teor, Contido) VALUES (") + marcadores(9) +
                              QStringLiteral(")"),
                          linhas);
}

// A receiving plant that is not the one the transfer was typed for (deleted, another plant under its owner and number,
// renamed) refuses the save.
bool IncluirTransferenciasEntreUsinas(Execucao& ex, const ChaveRelatorio& chave, const ChaveLinhaMensal& chaveLinha,
                                      const MatrizTransfBeneficiada& transferencias)
{
    if (!mineracao::ExcluiLinhasMensais(ex, QStringLiteral("tb_Transferencia_entre_Usinas"), chaveLinha))
        return false;
    QList<QVariantList> linhas;
    // Each destination is checked before any new row is written, because the batch insert runs
    // only after the loop. One refusal ends the save with the old rows already deleted, so this
    // must run inside a transaction.
    for (const TransferenciaBeneficiada& t : transferencias) {
        if (!unidades::ExigeUsinaDestino(ex, chave, t.proprietarioDestino, t.idUsinaDestino, t.descUsina))
            return false;
        linhas << (QVariantList(chaveLinha.valores) << t.proprietarioDestino << t.idUsinaDestino << t.quantidade);
    }
    if (linhas.isEmpty())
        return true;
    return ex.executaLote(QStringLiteral("INSERT INTO tb_Transferencia_entre_Usinas (") +
                              chaveLinha.colunas.join(QStringLiteral(", ")) +
                              QStringLiteral(", ProprietarioCPF_CNPJDestino, IdUsinaDestino, Quantidade) VALUES (") +
                              marcadores(9) + QStringLiteral(")"),
                          linhas);
}

// Records the ore with the product, and the product with each substance, only where the pair is
// not yet there. The ids are bound twice, for the row and for the NOT EXISTS test. Nothing is
// removed here: a pair stays after its substance leaves the line.
bool IncluirCatalogos(Execucao& ex, const LinhaBeneficiada& linha, const MovimentoBeneficiado& dados)
{
    if (!ex.executa(QStringLiteral("INSERT INTO tb_Minerio_Produto_Beneficiado (IdMinerio, IdProdutoBeneficiado, "
                                   "Inclusao) SELECT ?, ?, 1 WHERE NOT EXISTS (SELECT 1 FROM "
                                   "tb_Minerio_Produto_Beneficiado WHERE IdMinerio = ? AND IdProdutoBeneficiado = ?)"),
                    {linha.idMinerio, linha.idProduto, linha.idMinerio, linha.idProduto}))
        return false;
    for (const SubstanciaBeneficiada& s : dados.substancias)
        if (!ex.executa(QStringLiteral("INSERT INTO tb_Substancia_Produto_Beneficiado (IdProdutoBeneficiado, "
                                       "IdSubstancia, Inclusao) SELECT ?, ?, 1 WHERE NOT EXISTS (SELECT 1 FROM "
                                       "tb_Substancia_Produto_Beneficiado WHERE IdProdutoBeneficiado = ? AND "
                                       "IdSubstancia = ?)"),
                        {linha.idProduto, s.idSubstancia, linha.idProduto, s.idSubstancia}))
            return false;
    return true;
}

mineracao::ChaveKVT ChaveKVTDaLinha(const LinhaBeneficiada& linha)
{
    return mineracao::ChaveKVT::beneficiada(linha.proprietario, linha.idUsina, linha.idMinerio, linha.idProduto);
}

} // namespace

TotaisLinha TotaisLinha::de(const MesesBeneficiados& meses)
{
    // The order follows the members of TotaisLinha. Treatment is left out, and the values of the
    // three outputs are added into one: 100.10 of sale and 50.20 of consumption give 150.30.
    return {
        meses.total(F::QtdProducao), meses.total(F::QtdVenda), meses.total(F::QtdConsumo),
        meses.total(F::QtdTransfTransformacao),
        Arredonda(meses.total(F::ValorVenda) + meses.total(F::ValorConsumo) + meses.total(F::ValorTransfTransformacao),
                  2)};
}

// A true result only says that the queries ran; the findings are the flags, cleared at the start.
// A chapter is queried only when the change in its totals calls for it.
bool ExisteDependencia(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, const TotaisLinha& carregados,
                       const TotaisLinha& atuais, DependenciasBeneficiada& dependencias, QSqlError* erro)
{
    dependencias = {};
    Execucao ex;
    // Production going from 100 to 120 makes the cost groups count; a change that vanishes at two
    // decimals does not.
    if (!IguaisNasCasas(atuais.producao, carregados.producao, 2) &&
        !TemGrupo(ex, QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"), chave, linha, dependencias.custo))
        return ex.entregaErro(erro);
    // All three outputs must now be zero. With a sale reduced from 50 to 0 and a transformation
    // transfer still at 30, this is false and CFEM is not queried, while the emptied sale alone is
    // enough for the market test below.
    const bool semSaidas = atuais.venda == 0 && atuais.consumo == 0 && atuais.transfTransformacao == 0;
    if (semSaidas && carregados.saidas() != 0 &&
        !TemLinhaProduto(ex, QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"), chave, linha,
                         dependencias.cfem))
        return ex.entregaErro(erro);
    if ((atuais.venda == 0 && carregados.venda != 0) ||
        (atuais.transfTransformacao == 0 && carregados.transfTransformacao != 0)) {
        if (!TemLinhaProduto(ex, QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), chave, linha,
                             dependencias.mercado))
            return ex.entregaErro(erro);
        // The buyers are looked up only when no distribution was found, because TemLinhaProduto
        // overwrites the flag: without this test a missing buyer would erase the distribution
        // found before.
        if (!dependencias.mercado &&
            !TemLinhaProduto(ex, QStringLiteral("tb_Usina_Mercado_Consumidor"), chave, linha, dependencias.mercado))
            return ex.entregaErro(erro);
    }
    if (semSaidas && carregados.consumo > 0 &&
        !TemLinhaProduto(ex, QStringLiteral("tb_Usina_Consumo_Setorial"), chave, linha, dependencias.consumoSetorial))
        return ex.entregaErro(erro);
    return true;
}

QString MontarMensagem(const DependenciasBeneficiada& d)
{
    // The lines are parted by a carriage return alone. With no flag set, the heading and the
    // question still come back, with no chapter between them.
    QString texto = QStringLiteral("Há informações referentes a este registro na(s) tela(s):\r");
    if (d.custo)
        texto += QStringLiteral("- Custos;\r");
    if (d.cfem)
        texto += QStringLiteral("- CFEM da Produção Beneficiada;\r");
    if (d.mercado)
        texto += QStringLiteral("- Mercado Consumidor;\r");
    if (d.consumoSetorial)
        texto += QStringLiteral("- Distribuição da Produção e Consumo Setorial  - Produtos Beneficiados;\r");
    return texto + QStringLiteral("Para dar continuidade à alteração é necessário excluí-las. Deseja prosseguir?");
}

bool ExcluirDependencias(Execucao& ex, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                         const DependenciasBeneficiada& d)
{
    if (d.custo && !ExcluiGrupos(ex, QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"), chave, linha))
        return false;
    if (d.cfem && !ExcluiGrupos(ex, QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"), chave, linha))
        return false;
    if (d.mercado &&
        !ExcluiDoProduto(
            ex,
            {QStringLiteral("tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso"),
             QStringLiteral("tb_Usina_Mercado_Consumidor_Pais"),
             QStringLiteral("tb_Usina_Mercado_Consumidor_Municipio"), QStringLiteral("tb_Usina_Mercado_Consumidor"),
             QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"),
             QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), QStringLiteral("tb_Usina_Consumo_Setorial")},
            chave, linha))
        return false;
    // Removes the distribution and the sectoral consumption but keeps the buyers. When mercado is
    // set too, these three tables were already emptied for the product and the statements find no
    // rows.
    if (d.consumoSetorial && !ExcluiDoProduto(ex,
                                              {QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"),
                                               QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
                                               QStringLiteral("tb_Usina_Consumo_Setorial")},
                                              chave, linha))
        return false;
    return true;
}

// Stops at the first chapter that holds something, so tem says that there is information but not
// where. A false result means a failed query, which is not the same as tem being false.
bool TemInfo(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, bool& tem, QSqlError* erro)
{
    tem = false;
    Execucao ex;
    if (!TemLinhaProduto(ex, QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"), chave, linha, tem))
        return ex.entregaErro(erro);
    if (tem)
        return true;
    const auto compradores = ex.seleciona(QStringLiteral("SELECT 1 FROM tb_Usina_Mercado_Consumidor") + kCondicaoUsina +
                                              QStringLiteral(" LIMIT 1"),
                                          ValoresUsina(chave, linha));
    if (!compradores)
        return ex.entregaErro(erro);
    if ((tem = !compradores->isEmpty()))
        return true;
    if (!TemGrupo(ex, QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"), chave, linha, tem))
        return ex.entregaErro(erro);
    if (tem)
        return true;
    for (const QString& t : {QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao"),
                             QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor")}) {
        if (!TemLinhaProduto(ex, t, chave, linha, tem))
            return ex.entregaErro(erro);
        if (tem)
            return true;
    }
    return true;
}

bool AvisoVerificarCFEM(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, double valoresCarregados,
                        double valoresGravados, QString& aviso, QSqlError* erro)
{
    aviso.clear();
    // Equal sums at two decimals need no notice and no query: 1500 loaded and 1500 stored end here
    // with an empty notice, while 1500 and 1600 go on to look for a CFEM group.
    if (IguaisNasCasas(valoresCarregados, valoresGravados, 2))
        return true;
    Execucao ex;
    bool tem = false;
    if (!TemLinhaProduto(ex, QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"), chave, linha, tem))
        return ex.entregaErro(erro);
    if (tem)
        aviso = QStringLiteral("Foram modificados valores de Venda, Consumo/Utilização nesta Usina ou Transferências "
                               "p/ Transformação/Consumo/Utilização , então verifique em Valores de Operações para "
                               "os registros relacionados em CFEM da Produção Beneficiada.");
    return true;
}

bool IncluirRegistro(Execucao& ex, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                     const MovimentoBeneficiado& dados)
{
    using mineracao::OrigemKVT;
    mineracao::MatrizSubstanciaExc kvt;
    // Fills kvt before the substance rows are replaced, and Controla_Inclusao_KVT receives it at
    // the end; the two calls must stay on either side of the rewriting.
    if (!mineracao::Controla_Exclusao_KVT(ex, OrigemKVT::Beneficiada, chave, ChaveKVTDaLinha(linha), kvt))
        return false;
    if (!IncluirProdGeral(ex, chave, linha, dados))
        return false;
    const ChaveLinhaMensal chaveLinha = ChaveDaLinha(chave, linha);
    // Groups with figures are written here. An empty sale group goes through AlterarVenda, which
    // also clears the cost; the other empty groups wait for the second loop, which deletes the
    // rows of every empty group, sale included.
    for (const DefinicaoGrupo& g : GruposMensais()) {
        const bool vazio = GrupoVazio(dados.meses, g.grupo);
        if (g.grupo == GrupoMensal::Venda && vazio) {
            if (!AlterarVenda(ex, chave, linha, g, dados.meses))
                return false;
        } else if (!vazio && !mineracao::GravaMensal(ex, TabelaDoGrupo(g), chaveLinha, FigurasDoGrupo(g, dados.meses)))
            return false;
    }
    // ExcluirRegistrosZerados.
    for (const DefinicaoGrupo& g : GruposMensais())
        if (GrupoVazio(dados.meses, g.grupo) && !mineracao::ExcluiLinhasMensais(ex, g.tabela, chaveLinha))
            return false;
    // The chain fixes the order and ends at the first failure, so the KVT rows are handled only
    // after substances, transfers and catalogues went in.
    return IncluirSubstancia(ex, chaveLinha, dados) &&
           IncluirTransferenciasEntreUsinas(ex, chave, chaveLinha, dados.transferencias) &&
           IncluirCatalogos(ex, linha, dados) && mineracao::Controla_Inclusao_KVT(ex, kvt);
}

bool GravaMovimentoBeneficiado(const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                               const MovimentoBeneficiado& dados, const OpcoesGravacaoBeneficiada& opcoes,
                               QSqlError* erro, QString* idsKVT)
{
    // Without an order in the options, the KVT check follows the order in which dados lists the
    // substances.
    QList<qint64> ordem = opcoes.ordemSubstancias;
    if (ordem.isEmpty())
        for (const SubstanciaBeneficiada& s : dados.substancias)
            ordem << s.idSubstancia;
    QString ids;
    const bool feito = EmTransacao(erro, [&](Execucao& ex) {
        if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Usina,
                                    {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                    {linha.proprietario, linha.idUsina}))
            return false;
        // The stored transfers are read back, because the list in dados comes from the caller and
        // may differ. Each one is handed to ExcluiTransferenciaUsinas with its destination plant
        // before the line's rows are deleted; once those are gone the destinations can no longer
        // be read.
        if (opcoes.retiraTransferencias) {
            MatrizTransfBeneficiada gravadas;
            if (!CarregaBenTransferencia(ex, chave, linha, gravadas))
                return false;
            for (const TransferenciaBeneficiada& t : gravadas) {
                QSqlError falha;
                if (!ExcluiTransferenciaUsinas(
                        chave,
                        {linha.proprietario, linha.idUsina, t.proprietarioDestino, t.idUsinaDestino, linha.idProduto},
                        &falha))
                    return ex.falha(falha);
            }
            if (!mineracao::ExcluiLinhasMensais(ex, QStringLiteral("tb_Transferencia_entre_Usinas"),
                                                ChaveDaLinha(chave, linha)))
                return false;
        }
        if (opcoes.dependencias.alguma() && !ExcluirDependencias(ex, chave, linha, opcoes.dependencias))
            return false;
        // A copy, because dados is const: its transfers are cleared, or IncluirRegistro would
        // insert again those just removed.
        MovimentoBeneficiado gravar = dados;
        if (opcoes.retiraTransferencias)
            gravar.transferencias.clear();
        if (!IncluirRegistro(ex, chave, linha, gravar))
            return false;
        // Verifica_Substancia_KVT reports through its own QSqlError, so ex.falha passes that error
        // on to the transaction.
        QSqlError falha;
        return mineracao::Verifica_Substancia_KVT(mineracao::OrigemKVT::Beneficiada, chave, ChaveKVTDaLinha(linha),
                                                  ordem, ids, &falha) ||
               ex.falha(falha);
    });
    // The ids leave the function only after a successful save; on failure the caller's string
    // stays as it was. A null idsKVT means the caller does not want them.
    if (feito && idsKVT != nullptr)
        *idsKVT = ids;
    return feito;
}

bool ExcluiMovimentoBeneficiado(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, bool cascata,
                                QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // Without cascata only the line's own tables and its KVT records are emptied, and the
        // other chapters keep their rows for the product.
        if (cascata) {
            QSqlError falha;
            if (!ExcluiDependenciasUsina(chave, linha.proprietario, QString::number(linha.idUsina),
                                         QString::number(linha.idMinerio), QString::number(linha.idProduto), 11,
                                         &falha))
                return ex.falha(falha);
        }
        const ChaveLinhaMensal chaveLinha = ChaveDaLinha(chave, linha);
        QSqlError falha;
        // Monthly rows and transfers go first, then the KVT records, then the substances, and last
        // the general row that IncluirProdGeral writes, so the head of the line outlives what
        // hangs on it.
        for (const QString& t :
             {QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"),
              QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
              QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo"), QStringLiteral("tb_Transferencia_entre_Usinas"),
              QStringLiteral("tb_Mov_Producao_Beneficiada_Tratamento"),
              QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia")})
            if (!mineracao::ExcluiLinhasMensais(ex, t, chaveLinha))
                return false;
        if (!mineracao::Excluir_Todo_Registro_Substancia_KVT(mineracao::OrigemKVT::Beneficiada, chave,
                                                             ChaveKVTDaLinha(linha), &falha))
            return ex.falha(falha);
        return mineracao::ExcluiLinhasMensais(ex, QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
                                              chaveLinha) &&
               mineracao::ExcluiLinhasMensais(ex, QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), chaveLinha);
    });
}

} // namespace zev::usina
