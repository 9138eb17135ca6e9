// The cost screen's grids: the ore selection list that composes a group, and the sheet's typing and totals.
#include "mining/custo/frmCustoLavraMina.h"

#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

bool digito(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// ---- the ore selection list ---------------------------------------------------------------------------------------

void frmCustoLavraMina::CriarTrueDBGridHierarquico()
{
    m_linhas.clear();
    const std::optional<qint64> mina = minaEscolhida();
    QSqlError erro;
    if (mina && !LinhasMinerioLivres(m_chave, *mina, m_linhas, &erro))
        MostraErroBanco(erro, kLegenda);
    PreencheMinerios(*m_xaMinerios, m_linhas);
    TDBGMineriosII()->reassocia();
}

void frmCustoLavraMina::btGrid_Click()
{
    GradeMatriz* minerios = TDBGMineriosII();
    if (minerios->isHidden()) {
        minerios->show();
        minerios->raise();
        minerios->setFocus(Qt::OtherFocusReason);
    } else {
        escondeMinerios();
    }
    HabilitaPrecoVenda();
}

void frmCustoLavraMina::escondeMinerios()
{
    GradeMatriz* minerios = TDBGMineriosII();
    if (minerios->isHidden())
        return;
    minerios->confirmaEdicao();
    minerios->hide();
    TDBGMineriosII_LostFocus();
}

QList<LinhaMinerioCusto> frmCustoLavraMina::linhasEscolhidas() const
{
    return LinhasEscolhidas(m_linhas, *m_xaMinerios);
}

void frmCustoLavraMina::TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant&, bool& cancelar)
{
    GradeMatriz* minerios = TDBGMineriosII();
    const int linha = minerios->linhaAtual();
    if (coluna != cMarca || linha < 0 || linha >= m_linhas.size() || !GradeMatriz::marcado(minerios->valor(cMarca)))
        return;
    const LinhaMinerioCusto& atual = m_linhas.at(linha);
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
           vbInformation, kLegenda);
    cancelar = true;
}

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

void frmCustoLavraMina::TDBGMineriosII_LostFocus()
{
    if (m_linhas.isEmpty())
        return;
    const ComposicaoGrupo c = ComporGrupo(linhasEscolhidas());
    TxtMinerio()->setText(c.listaMinerios);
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
    m_blnMovimentoBeneficiamento = false;
    const QList<LinhaMinerioCusto> escolhidas = linhasEscolhidas();
    const std::optional<qint64> mina = minaEscolhida();
    if (escolhidas.isEmpty() || !mina) {
        aplicaEstadoCustos(EstadoCustos::Fechado);
        return;
    }
    QSqlError erro;
    if (!HaMovimentoBeneficiamento(m_chave, *mina, escolhidas, m_blnMovimentoBeneficiamento, &erro)) {
        MostraErroBanco(erro, kLegenda);
        aplicaEstadoCustos(EstadoCustos::Fechado);
        return;
    }
    aplicaEstadoCustos(m_blnMovimentoBeneficiamento ? EstadoCustos::Pergunta : EstadoCustos::Aberto);
}

void frmCustoLavraMina::aplicaEstadoCustos(EstadoCustos estado)
{
    habilitaPergunta(estado == EstadoCustos::Pergunta);
    if (estado == EstadoCustos::Aberto)
        limpaOpcoes();
    habilitaGradesCusto(estado == EstadoCustos::Aberto);
}

// ---- the sheet ------------------------------------------------------------------------------------------------------

bool frmCustoLavraMina::linhaSubtotal(int linha) const
{
    return linha >= 0 && linha < m_itens.size() && m_itens.at(linha).tipo != TipoItemCusto::Item;
}

void frmCustoLavraMina::defineCabecalhoUnidade(const QString& unidade)
{
    TDBGrid1()->setLegenda(cUnitario, QStringLiteral("R$/") + unidade);
}

void frmCustoLavraMina::somagrid()
{
    AplicaTotais(folha(), m_itens, !TxtMinerio()->text().isEmpty());
    msfgCustoMedioTotal()->atualiza();
    TDBGrid1()->atualiza();
}

void frmCustoLavraMina::ATUALIZAGRID()
{
    RefazVazios(*m_xaItensCusto);
    if (m_xaPrecoVenda->texto(0, cUnitario).isEmpty())
        m_xaPrecoVenda->setValor(0, cUnitario, kCustoZero);
    TDBGrid1()->atualiza();
    TDBGrid2()->atualiza();
}

void frmCustoLavraMina::TDBGrid1_TeclaPressionada(int& codigo, int)
{
    if (codigo != teclado::vbKeyDelete)
        return;
    SetaTooBox(TDBGrid1());
    if (linhaSubtotal(TDBGrid1()->linhaAtual()))
        codigo = 0;
}

void frmCustoLavraMina::TDBGrid1_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid1();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    grade->setCorFundoColuna(cValor, CorFundoCampo(grade));
    if (linhaSubtotal(grade->linhaAtual())) {
        codigo = 0;
    } else if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        grade->confirmaEdicao();
        somagrid();
    } else if (codigo != teclado::vbKeyBack && !digito(codigo)) {
        // Costs are whole reais.
        codigo = 0;
    }
}

void frmCustoLavraMina::TDBGrid1_MudancaCelulaAtual(int, int colunaAnterior)
{
    GradeMatriz* grade = TDBGrid1();
    if (grade->colunaAtual() != colunaAnterior && grade->colunaAtual() != cValor)
        grade->setColunaAtual(cValor);
    RefazVazios(*m_xaItensCusto);
    somagrid();
}

void frmCustoLavraMina::TDBGrid1_LostFocus()
{
    TDBGrid1()->confirmaEdicao();
    RefazVazios(*m_xaItensCusto);
    somagrid();
}

void frmCustoLavraMina::TDBGrid2_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid2();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    grade->setCorFundoColuna(cUnitario, CorFundoCampo(grade));
    if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        grade->confirmaEdicao();
        teclado::EnviaTab(grade->visao());
        return;
    }
    const QString texto = grade->emEdicao() ? grade->textoEdicao() : grade->valor(cUnitario).toString();
    if (codigo == ',' && !texto.contains(QLatin1Char(',')))
        return;
    if (codigo != teclado::vbKeyBack && !digito(codigo))
        codigo = 0;
}

void frmCustoLavraMina::TDBGrid2_LostFocus()
{
    TDBGrid2()->confirmaEdicao();
    QString preco = m_xaPrecoVenda->texto(0, cUnitario);
    m_xaPrecoVenda->setValor(0, cUnitario, FormataDecimais(preco, 2, 6));
    ATUALIZAGRID();
}

void frmCustoLavraMina::HabilitaPrecoVenda()
{
    const std::optional<qint64> mina = minaEscolhida();
    bool vendas = false;
    QSqlError erro;
    if (mina && !HaVendas(m_chave, *mina, {}, false, vendas, &erro))
        MostraErroBanco(erro, kLegenda);
    // A price stored earlier can still be corrected or cleared.
    const bool habilitar = vendas || ValorNumerico(m_xaPrecoVenda->texto(0, cUnitario)) != 0;
    TDBGrid2()->setEnabled(habilitar && TDBGrid1()->isEnabled());
    TDBGrid2()->setCorFundoColuna(cUnitario, TDBGrid2()->isEnabled() ? CorFundoCampo(TDBGrid2()) : CorFechada());
}

void frmCustoLavraMina::LimpaCamposCusto()
{
    LimpaCustos(folha(), static_cast<int>(m_itens.size()));
    TDBGrid1()->reassocia();
    defineCabecalhoUnidade(QString());
    for (GradeMatriz* grade : {TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()})
        grade->atualiza();
    TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
}

} // namespace zev
