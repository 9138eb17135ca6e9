/*
 * Addresses one beneficiated line by its key, reads its rows from the tables and gathers them into
 * a single MovimentoBeneficiado. ChaveDaLinha supplies the key that the head row, the monthly
 * groups, the substances and the transfers are read by, so all of them answer for the same line.
 * GruposMensais says which figures belong to which monthly table, and both the reading and the
 * empty-group test follow it. An absent row is not an error: the function still returns true, with
 * an empty result.
 */
#include "plant/movimento/MovimentoBeneficiado.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"

namespace zev::usina {

using F = FiguraBeneficiada;

ChaveLinhaMensal ChaveDaLinha(const ChaveRelatorio& chave, const LinhaBeneficiada& linha)
{
    // Names and values pair by position: the first two come from the report, the other four from
    // the line. CarregaBenTransferencia binds these values to placeholders of its own, so a change
    // of order here must be repeated there.
    return {{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), QStringLiteral("ProprietarioCPF_CNPJ"),
             QStringLiteral("IdUsina"), QStringLiteral("IdMinerio"), QStringLiteral("IdProdutoBeneficiado")},
            {chave.declarante, chave.anoBase, linha.proprietario, linha.idUsina, linha.idMinerio, linha.idProduto}};
}

double MesesBeneficiados::total(FiguraBeneficiada f) const
{
    // Rounding happens once, after the sum: three months of 0.004 give 0.012 and so 0.01, where
    // rounding each month first would give 0.
    double soma = 0;
    for (const double mes : (*this)[f])
        soma += mes;
    return Arredonda(soma, 2);
}

const QList<DefinicaoGrupo>& GruposMensais()
{
    // Built on the first call and kept, so the reference returned stays valid. The order inside
    // each figure list decides which months the reading assigns to which figure.
    static const QList<DefinicaoGrupo> grupos{
        {GrupoMensal::Producao, QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"), {F::QtdProducao}},
        {GrupoMensal::Venda, QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"), {F::QtdVenda, F::ValorVenda}},
        {GrupoMensal::Consumo, QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo"), {F::QtdConsumo, F::ValorConsumo}},
        {GrupoMensal::Tratamento, QStringLiteral("tb_Mov_Producao_Beneficiada_Tratamento"), {F::QtdTratamento}},
        {GrupoMensal::Transferencia,
         QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia"),
         {F::QtdTransfTransformacao, F::ValorTransfTransformacao}},
    };
    return grupos;
}

namespace {

QString NomeFigura(FiguraBeneficiada f)
{
    // The enum value is the index, so the names must stand in the order of FiguraBeneficiada:
    // ValorVenda is 5 and takes the sixth name.
    static const std::array<QString, kFigurasBeneficiadas> nomes{QStringLiteral("QtdProducao"),
                                                                 QStringLiteral("QtdVenda"),
                                                                 QStringLiteral("QtdConsumo"),
                                                                 QStringLiteral("QtdTratamento"),
                                                                 QStringLiteral("QtdTransfTransformacao"),
                                                                 QStringLiteral("ValorVenda"),
                                                                 QStringLiteral("ValorConsumo"),
                                                                 QStringLiteral("ValorTransfTransformacao")};
    return nomes[static_cast<size_t>(f)];
}

} // namespace

TabelaMensal TabelaDoGrupo(const DefinicaoGrupo& grupo)
{
    TabelaMensal t{grupo.tabela, {}};
    for (const F f : grupo.figuras)
        t.figuras << NomeFigura(f);
    return t;
}

bool GrupoVazio(const MesesBeneficiados& meses, GrupoMensal grupo)
{
    // The test uses the rounded year totals, not the single months: twelve months of 0.0004 add up
    // to 0.0048, which rounds to 0, and the group counts as empty.
    for (const DefinicaoGrupo& g : GruposMensais())
        if (g.grupo == grupo)
            for (const F f : g.figuras)
                if (meses.total(f) != 0)
                    return false;
    return true;
}

bool LeMovimentoBeneficiado(const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                            std::optional<MovimentoBeneficiado>& dados, QSqlError* erro)
{
    // Emptied before anything can fail, so that a caller never keeps the line of an earlier read.
    dados.reset();
    Execucao ex;
    const ChaveLinhaMensal chaveLinha = ChaveDaLinha(chave, linha);
    const auto cabeca = ex.seleciona(QStringLiteral("SELECT EstoqueInicial, EstoqueFinal, AjusteEstoque, "
                                                    "SinalAjusteEstoque FROM tb_Mov_Producao_Beneficiada_Minerio") +
                                         chaveLinha.condicao(),
                                     chaveLinha.valores);
    if (!cabeca)
        return ex.entregaErro(erro);
    // Without a head row the line does not exist: the other tables are not asked and dados stays
    // empty.
    if (cabeca->isEmpty())
        return true;
    const QVariantList& c = cabeca->first();
    MovimentoBeneficiado lido;
    lido.estoqueInicial = Opcional<double>(c.at(0));
    lido.estoqueFinal = Opcional<double>(c.at(1));
    lido.ajusteEstoque = Opcional<double>(c.at(2));
    // A null sign becomes the same blank a new MovimentoBeneficiado starts with, so the two
    // compare as equal.
    lido.sinalAjusteEstoque = c.at(3).isNull() ? QStringLiteral(" ") : c.at(3).toString();

    for (const DefinicaoGrupo& g : GruposMensais()) {
        QList<MesesFigura> meses;
        bool existe = false;
        if (!mineracao::LeMensal(ex, TabelaDoGrupo(g), chaveLinha, meses, existe))
            return ex.entregaErro(erro);
        // meses and figuras are walked together, so LeMensal has to give one entry per figure in
        // the order of TabelaDoGrupo; existe is not looked at.
        for (qsizetype i = 0; i < g.figuras.size(); ++i)
            lido.meses[g.figuras.at(i)] = meses.at(i);
    }

    // The fixed order matters because lists compare element by element: the same substances in
    // another order would look like a changed line.
    const auto substancias =
        ex.seleciona(QStringLiteral("SELECT IdSubstancia, Teor, Contido FROM tb_Mov_Producao_Beneficiada_Substancia") +
                         chaveLinha.condicao() + QStringLiteral(" ORDER BY IdSubstancia"),
                     chaveLinha.valores);
    if (!substancias)
        return ex.entregaErro(erro);
    for (const QVariantList& s : *substancias)
        lido.substancias << SubstanciaBeneficiada{s.at(0).toLongLong(), Opcional<double>(s.at(1)),
                                                  Opcional<double>(s.at(2))};
    if (!CarregaBenTransferencia(ex, chave, linha, lido.transferencias))
        return ex.entregaErro(erro);
    // Handed over only after every read has succeeded, so a failure halfway leaves dados empty
    // instead of half filled.
    dados = std::move(lido);
    return true;
}

bool CarregaBenTransferencia(Execucao& ex, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                             MatrizTransfBeneficiada& matriz)
{
    matriz.clear();
    // The destination is joined by owner and plant id together. Plants with the same name are
    // ordered by id, which keeps the list's order stable from one read to the next.
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT t.IdUsinaDestino, u.DescUsina, t.Quantidade, t.ProprietarioCPF_CNPJDestino "
                       "FROM tb_Transferencia_entre_Usinas t JOIN tb_Usina u "
                       "ON u.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND u.AnoBaseZev = t.AnoBaseZev "
                       "AND u.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJDestino AND u.IdUsina = t.IdUsinaDestino "
                       "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.ProprietarioCPF_CNPJ = ? "
                       "AND t.IdUsina = ? AND t.IdMinerio = ? AND t.IdProdutoBeneficiado = ? "
                       "ORDER BY u.DescUsina COLLATE PTBR, t.IdUsinaDestino"),
        ChaveDaLinha(chave, linha).valores);
    // The error is not delivered here: it stays with the caller's Execucao, which
    // LeMovimentoBeneficiado then passes on.
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas)
        matriz << TransferenciaBeneficiada{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toDouble(),
                                           l.at(3).toString()};
    return true;
}

bool UnidadeProduto(qint64 idProduto, QString& unidade, QSqlError* erro)
{
    unidade.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT Unidade FROM tb_Produto_Beneficiado WHERE IdProdutoBeneficiado = ?"), {idProduto});
    if (!linhas)
        return ex.entregaErro(erro);
    // An unknown product and a product with a null unit end alike, with an empty text and true.
    if (!linhas->isEmpty())
        unidade = linhas->first().at(0).toString();
    return true;
}

bool ProprietarioDaUsina(const ChaveRelatorio& chave, qint64 idUsina, QString& proprietario, QSqlError* erro)
{
    proprietario.clear();
    Execucao ex;
    // The same plant id can stand under several owners; the ordering makes the choice repeatable,
    // the lowest owner text being taken.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT ProprietarioCPF_CNPJ FROM tb_Usina WHERE "
                                                    "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ? "
                                                    "ORDER BY ProprietarioCPF_CNPJ LIMIT 1"),
                                     {chave.declarante, chave.anoBase, idUsina});
    if (!linhas)
        return ex.entregaErro(erro);
    if (!linhas->isEmpty())
        proprietario = linhas->first().at(0).toString();
    return true;
}

} // namespace zev::usina
