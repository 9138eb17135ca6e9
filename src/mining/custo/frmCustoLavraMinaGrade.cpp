// The mining cost screen's ore selection list, which composes a group.
#include "mining/custo/frmCustoLavraMina.h"

#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

namespace zev {

using namespace platform;
using namespace mineracao;

// ---- the ore selection list ---------------------------------------------------------------------------------------

void frmCustoLavraMina::CriarTrueDBGridHierarquico()
{
    // The rows are emptied first, so with no mine chosen the grid is filled from an empty list and
    // shows nothing of the mine chosen before.
    m_linhas.clear();
    const std::optional<qint64> mina = unidadeEscolhida();
    QSqlError erro;
    if (mina && !LinhasMinerioLivres(m_chave, *mina, m_linhas, &erro))
        MostraErro(erro);
    // Row r of m_xaMinerios must stand for m_linhas.at(r): the grid events below use one index for
    // both, so the two are refilled together.
    PreencheMinerios(*m_xaMinerios, m_linhas);
    TDBGMineriosII()->reassocia();
}

QList<LinhaMinerioCusto> frmCustoLavraMina::linhasEscolhidas() const
{
    return LinhasEscolhidas(m_linhas, *m_xaMinerios);
}

// Decides whether a tick may stand before the cell is stored, and cancels it through cancelar.
// Clearing a mark is let through unchecked, since fewer rows cannot bring in a different
// substance.
void frmCustoLavraMina::TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant&, bool& cancelar)
{
    GradeMatriz* minerios = TDBGMineriosII();
    const int linha = minerios->linhaAtual();
    if (coluna != cMarca || linha < 0 || linha >= m_linhas.size() || !GradeMatriz::marcado(minerios->valor(cMarca)))
        return;
    const LinhaMinerioCusto& atual = m_linhas.at(linha);
    // The first tick is accepted whatever it is, and its substances and ore become the reference
    // that later ticks are compared with.
    if (linhasEscolhidas().isEmpty()) {
        m_substanciasReferencia = SubstanciasDaLinha(m_linhas, linha);
        m_minerioReferencia = atual.idMinerio;
        return;
    }
    if (LinhaCompativel(m_substanciasReferencia, m_minerioReferencia, SubstanciasDaLinha(m_linhas, linha),
                        atual.idMinerio))
        return;
    MsgBox(QStringLiteral("Não é possível selecionar mais de um minério cuja substância associada seja diferente da "
                          "anterior."),
           vbInformation, m_perfil.legenda);
    cancelar = true;
}

// Runs after the edit. The row edited is skipped because its mark is the one copied, and it is
// copied as it stands, so clearing one row also clears the others of its line.
void frmCustoLavraMina::TDBGMineriosII_EdicaoCelula(int coluna)
{
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
    GradeMatriz* minerios = TDBGMineriosII();
    const int linha = minerios->linhaAtual();
    if (coluna != cMarca || linha < 0 || linha >= m_linhas.size())
        return;
    // Ticking one substance of a line ticks the whole line.
    const QVariant marca = minerios->valor(cMarca);
    for (int r = 0; r < m_linhas.size(); ++r)
        if (r != linha && m_linhas.at(r).mesmaLinha(m_linhas.at(linha)))
            m_xaMinerios->setValor(r, cMarca, marca);
    minerios->atualiza();
}

void frmCustoLavraMina::TDBGMineriosII_CliqueGrade()
{
    // With nothing ticked, the next line ticked becomes the reference.
    if (linhasEscolhidas().isEmpty()) {
        m_substanciasReferencia.clear();
        m_minerioReferencia = 0;
    }
}

// Composes the group from the ticked rows when the list loses the focus. An empty list leaves the
// ore text, the production and the cost state as they were.
void frmCustoLavraMina::TDBGMineriosII_LostFocus()
{
    if (m_linhas.isEmpty())
        return;
    const ComposicaoGrupo c = ComporGrupo(linhasEscolhidas());
    TxtMinerio()->setText(c.listaMinerios);
    // Without a composed production the cell goes blank, and the unit in the heading stays as it
    // was.
    m_xaProducao->setValor(0, cValor, c.producao ? FormataNumero(*c.producao, QStringLiteral("##,##0.#0")) : QString());
    if (c.producao)
        defineCabecalhoUnidade(c.unidade);
    TDBGrid3()->atualiza();
    Verifica_Minerio();
    if (!TxtMinerio()->text().trimmed().isEmpty())
        PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
}

void frmCustoLavraMina::Verifica_Minerio()
{
    // Reset before the early exits, so that no answer about an earlier choice of ores survives in
    // the field.
    m_blnMovimentoBeneficiamento = false;
    const QList<LinhaMinerioCusto> escolhidas = linhasEscolhidas();
    const std::optional<qint64> mina = unidadeEscolhida();
    if (escolhidas.isEmpty() || !mina) {
        aplicaEstadoCustos(EstadoCustos::Fechado);
        return;
    }
    QSqlError erro;
    // A failed query closes the costs just as an empty choice does, rather than opening them
    // without knowing about the processing movement.
    if (!HaMovimentoBeneficiamento(m_chave, *mina, escolhidas, m_blnMovimentoBeneficiamento, &erro)) {
        MostraErro(erro);
        aplicaEstadoCustos(EstadoCustos::Fechado);
        return;
    }
    aplicaEstadoCustos(m_blnMovimentoBeneficiamento ? EstadoCustos::Pergunta : EstadoCustos::Aberto);
}

// Fechado disables both the question and the cost grids, Pergunta enables the question alone, and
// Aberto clears the options and enables the grids alone.
void frmCustoLavraMina::aplicaEstadoCustos(EstadoCustos estado)
{
    habilitaPergunta(estado == EstadoCustos::Pergunta);
    if (estado == EstadoCustos::Aberto)
        limpaOpcoes();
    habilitaGradesCusto(estado == EstadoCustos::Aberto);
}

// ---- the sheet ------------------------------------------------------------------------------------------------------

bool frmCustoLavraMina::haVendasUnidade(qint64 unidade, bool& ha, QSqlError* erro)
{
    // A mine's sales of any sign open the price.
    return HaVendas(m_chave, unidade, {}, false, ha, erro);
}

} // namespace zev
