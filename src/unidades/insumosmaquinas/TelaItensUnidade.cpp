#include "unidades/insumosmaquinas/TelaItensUnidade.h"

#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "unidades/insumosmaquinas/CriticaItensUnidade.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QScopedValueRollback>

#include <utility>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

bool digito(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TelaItensUnidade::TelaItensUnidade(PerfilItensUnidade perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(std::move(perfil)), m_tabelas(*m_perfil.tabelas),
      m_chave(g.chaveRelatorio()), m_layout(this), m_colunas(m_tabelas.colunas()),
      m_matriz(std::make_shared<MatrizGrade>(0, cQuantidade + m_colunas))
{
    DefineTamanhoTwips(m_perfil.altura, m_perfil.largura);
    DefineDicasBarra(m_perfil.dicas.value(0), m_perfil.dicas.value(1), m_perfil.dicas.value(2),
                     m_perfil.dicas.value(3));
    // Only what is typed into the grid is an edit: choosing a unit loads it.
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz")});
    criaControles();
    Carrega();
}

TelaItensUnidade::~TelaItensUnidade()
{
    // A grid that ends its pending edit while it is destroyed must not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

UCComboBox* TelaItensUnidade::cmbUnidade() const
{
    return m_layout.controle<UCComboBox>(m_perfil.comboUnidade);
}

GradeMatriz* TelaItensUnidade::grade() const
{
    return m_layout.controle<GradeMatriz>(m_perfil.grade);
}

void TelaItensUnidade::criaControles()
{
    using T = TipoControle;
    const bool maquinas = m_tabelas.tipo == TipoAgrupamento::Maquinas;
    const QString& f = m_perfil.molduraGrade;
    const GeometriaItensUnidade& g = m_perfil.geometria;
    const auto linha = [](const QString& nome, T tipo, const QString& legenda, const RetanguloTwips& r,
                          const QString& container = QString()) {
        return ItemLayout{nome, tipo, legenda, r.left, r.top, r.largura, r.altura, 0, container};
    };
    const QString& faixa = m_perfil.molduraUnidade;
    QList<ItemLayout> linhas{
        linha(faixa, T::Moldura, {}, g.faixa),
        linha(m_perfil.nomeRotuloUnidade, T::Rotulo, m_perfil.rotuloUnidade, g.rotulo, faixa),
        linha(m_perfil.comboUnidade, T::Outro, {}, g.lista, faixa),
        linha(f, T::Moldura, m_perfil.legendaMoldura, g.moldura),
    };
    linhas[2].fabrica = [](QWidget* pai) { return new UCComboBox(pai); };
    RetanguloTwips grade = g.grade;
    if (grade.largura == 0)
        grade = maquinas ? RetanguloTwips{120, 720, 9165, 4770} : RetanguloTwips{120, 240, 9165, 5250};
    if (maquinas) {
        // The quantity columns' headings over them: own and third parties' machines.
        const QList<int> l = larguras();
        const int proprio = grade.left + l.value(0);
        const int terceiros = proprio + l.value(1) + l.value(2);
        const int fim = terceiros + l.value(3) + l.value(4);
        linhas << linha(QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Quantidade"),
                        {proprio, grade.top - 480, fim - proprio, 240}, f)
               << linha(QStringLiteral("Label3"), T::Rotulo, QStringLiteral("Próprio"),
                        {proprio, grade.top - 240, terceiros - proprio, 240}, f)
               << linha(m_perfil.rotuloTerceiros, T::Rotulo, QStringLiteral("Terceiros"),
                        {terceiros, grade.top - 240, fim - terceiros, 240}, f);
    }
    linhas << linha(m_perfil.grade, T::GradeMatriz, {}, grade, f);
    m_layout.cria(linhas);
    if (maquinas)
        for (const QString& rotulo : {QStringLiteral("Label2"), QStringLiteral("Label3"), m_perfil.rotuloTerceiros})
            m_layout.controle<QLabel>(rotulo)->setAlignment(Qt::AlignCenter);
    posicionaBarra();

    UCComboBox* unidades = cmbUnidade();
    unidades->setConexao(Conexao());
    unidades->setCampoItem(m_perfil.campoUnidade);
    unidades->setCampoTexto(m_perfil.campoTextoUnidade);
    if (m_perfil.unidadesPorCodigo)
        unidades->setSorted(false);
    PintaFundo(unidades, CorFundoCampo(unidades));
    const ConsultaLista consulta = m_perfil.unidades(m_chave);
    unidades->setQuery(consulta.sql, consulta.valores);
    if (!unidades->preencheCombo())
        MostraErro(unidades->erro());
    // The unit list is the list of the records: a unit's rows go with the unit.
    ListaRegistros lista;
    lista.controle = unidades;
    lista.consulta = [this] { return m_perfil.unidades(m_chave); };
    lista.chave = {m_perfil.campoUnidade};
    lista.mostrado = [this]() -> std::optional<QVariantList> {
        const std::optional<qint64> id = unidadeEscolhida();
        if (OperacaoForm == 1 || !id)
            return std::nullopt;
        return QVariantList{*id};
    };
    lista.reconsulta = [this] {
        const QScopedValueRollback<bool> mostrando(m_mostrando, true);
        cmbUnidade()->Clear();
        if (!cmbUnidade()->preencheCombo())
            MostraErro(cmbUnidade()->erro());
    };
    DefineListaRegistros(lista);
    connect(unidades, &UCComboBox::Click, this, &TelaItensUnidade::cmbUnidade_Click);
    connect(unidades, &UCComboBox::TeclaDigitada, this, [unidades](int& codigo) {
        if (codigo != teclado::vbKeyReturn)
            return;
        codigo = 0;
        teclado::EnviaTab(unidades->cmbBox());
    });
    unidades->cmbBox()->installEventFilter(this);
    criaGrade();
}

void TelaItensUnidade::posicionaBarra()
{
    const RetanguloTwips& b = m_perfil.geometria.barra;
    PosicionaBarra(b.left, b.top, b.largura, b.altura);
}

QList<int> TelaItensUnidade::larguras() const
{
    if (!m_perfil.largurasGrade.isEmpty())
        return m_perfil.largurasGrade;
    return m_colunas == 1 ? QList<int>{6810, 2160} : QList<int>{3405, 1320, 1320, 1320, 1320};
}

void TelaItensUnidade::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

void TelaItensUnidade::criaGrade()
{
    QList<ItemDeclarado> itens;
    QSqlError erro;
    if (!LeCatalogoItens(m_tabelas, itens, &erro))
        MostraErro(erro);
    m_matriz->redimensiona(static_cast<int>(itens.size()), cQuantidade + m_colunas);
    for (int r = 0; r < itens.size(); ++r) {
        m_matriz->setValor(r, cId, itens.at(r).id);
        m_matriz->setValor(r, cDescricao, itens.at(r).descricao);
    }
    GradeMatriz* g = grade();
    const QColor fundo = CorFundoCampo(g);
    const QList<int> l = larguras();
    QStringList legendas = m_perfil.legendasQuantidade;
    if (legendas.isEmpty())
        legendas =
            m_colunas == 1
                ? QStringList{QStringLiteral("Consumo Anual Aproximado")}
                : QStringList{QStringLiteral("Adquirido no\rano-base"), QStringLiteral("Não adquirido\rno ano-base"),
                              QStringLiteral("Contratado no\rano-base"), QStringLiteral("Não contratado\rno ano-base")};
    QVector<ColunaGrade> colunas{ColunaGrade(QStringLiteral("ID"), 600).oculta().trava().semFoco()};
    ColunaGrade descricao(m_perfil.legendaItem, l.value(0));
    descricao.trava().semFoco();
    descricao.corFundo = palette().color(QPalette::Button);
    colunas << descricao;
    for (int c = 0; c < m_colunas; ++c)
        colunas << ColunaGrade(legendas.value(c), l.value(c + 1))
                       .direita()
                       .formato(m_perfil.padraoQuantidade)
                       .maximo(m_perfil.digitosQuantidade)
                       .fundo(fundo);
    if (m_colunas > 1)
        g->setLinhasCabecalho(2);
    g->defineColunas(colunas);
    g->setSeletoresRegistro(m_perfil.seletoresRegistro);
    g->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
    g->setMatriz(m_matriz);
    connect(g, &GradeMatriz::TeclaDigitada, this, &TelaItensUnidade::grade_TeclaDigitada);
    connect(g, &GradeMatriz::TeclaPressionada, this, &TelaItensUnidade::grade_TeclaPressionada);
    connect(g, &GradeMatriz::TeclaSolta, this, &TelaItensUnidade::grade_TeclaSolta);
    for (auto sinal : {&GradeMatriz::AposGravarCelula, &GradeMatriz::AposEditarCelula})
        connect(g, sinal, this, [g] { g->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
    if (m_perfil.excluirPeloFocoDaGrade) {
        // The grid's focus arriving is when it adjusts its style.
        connect(g, &GradeMatriz::AjusteEstiloGrade, this, [this] {
            if (estado() == EstadoBarra::Navegacao && m_linhasUnidade > 0)
                botao(BotaoExcluir)->setEnabled(true);
        });
        connect(g, &GradeMatriz::LostFocus, this, [this] { botao(BotaoExcluir)->setEnabled(false); });
    }
}

std::optional<qint64> TelaItensUnidade::unidadeEscolhida() const
{
    const UCComboBox* unidades = cmbUnidade();
    if (unidades->ListIndex() < 0)
        return std::nullopt;
    return unidades->ItemData(unidades->ListIndex());
}

// ---- the stored rows -------------------------------------------------------------------------------------------

bool TelaItensUnidade::leRegistros()
{
    std::optional<QVariantList> primeira;
    QSqlError erro;
    if (!PrimeiraUnidadeComItens(m_chave, m_tabelas, primeira, &erro)) {
        MostraErro(erro);
        return false;
    }
    m_primeira = primeira ? std::optional<qint64>(primeira->value(0).toLongLong()) : std::nullopt;
    return true;
}

bool TelaItensUnidade::mostraUnidade(qint64 unidade)
{
    // A cell still being typed in is not part of what is shown: it would be written over the stored quantities.
    grade()->cancelaEdicao();
    QuantidadesAgrupamento lidas;
    int linhas = 0;
    QSqlError erro;
    m_linhasUnidade = 0;
    if (!LeItensUnidade(m_chave, m_tabelas, {unidade}, lidas, linhas, &erro)) {
        MostraErro(erro);
        return false;
    }
    m_linhasUnidade = linhas;
    if (linhas == 0)
        return false;
    // An input declared shows its quantity, 0 included; a machine line of 0 shows nothing.
    for (int r = 0; r < m_matriz->linhas(); ++r) {
        const qint64 item = m_matriz->valor(r, cId).toLongLong();
        const bool declarado = lidas.contains(item);
        const Quantidades q = lidas.value(item, Quantidades{});
        for (int c = 0; c < m_colunas; ++c) {
            const bool mostra = declarado && (m_colunas == 1 || q.at(c) != 0);
            m_matriz->setValor(r, cQuantidade + c, mostra ? TextoExato(q.at(c), m_perfil.padraoQuantidade) : QString());
        }
    }
    grade()->reassocia();
    if (!m_perfil.listaAberta)
        cmbUnidade()->setEnabled(false);
    return true;
}

void TelaItensUnidade::mostraEscolhida()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    m_linhasUnidade = 0;
    if (!unidade || !mostraUnidade(*unidade))
        limpaQuantidades();
}

void TelaItensUnidade::limpaQuantidades()
{
    grade()->cancelaEdicao();
    for (int r = 0; r < m_matriz->linhas(); ++r)
        for (int c = 0; c < m_colunas; ++c)
            m_matriz->setValor(r, cQuantidade + c, QString());
    grade()->reassocia();
}

QuantidadesAgrupamento TelaItensUnidade::quantidades() const
{
    // An input typed as 0 is declared; a machine line of 0 is not.
    return QuantidadesDaMatriz(*m_matriz, cId, cQuantidade, m_colunas, m_colunas == 1);
}

// ---- the unit list ---------------------------------------------------------------------------------------------

void TelaItensUnidade::cmbUnidade_Click()
{
    PintaFundo(cmbUnidade(), CorFundoCampo(cmbUnidade()));
    const std::optional<qint64> anterior = std::exchange(m_anterior, unidadeEscolhida());
    if (m_mostrando || !unidadeEscolhida())
        return;
    if (m_perfil.listaAberta) {
        {
            const auto mostrando = MostraRegistro();
            mostraEscolhida();
        }
        estadoConformeRegistros();
        return;
    }
    if (CarregarItens())
        return;
    // The machines grid shows the unit chosen, empty when it has nothing stored; the inputs typed before a unit was
    // chosen are for it, those typed for another unit go with that unit.
    if (m_colunas > 1 || (anterior && anterior != unidadeEscolhida())) {
        {
            const auto mostrando = MostraRegistro();
            limpaQuantidades();
        }
        // Nothing typed is left to be saved or asked about.
        blnAlteraCampo = false;
    }
}

bool TelaItensUnidade::CarregarItens()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!m_perfil.noArvore.isEmpty())
        if (JanelaPrincipal* principal = PrincipalDe(this))
            principal->SelecionaNo(m_perfil.noArvore);
    if (!unidade || !cmbUnidade()->isEnabled())
        return false;
    {
        const auto mostrando = MostraRegistro();
        if (!mostraUnidade(*unidade))
            return false;
    }
    // What was typed before gives way to the unit's stored rows.
    OperacaoForm = 0;
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
    return true;
}

void TelaItensUnidade::saiDaUnidade()
{
    // After New, the first departure from the list checks the unit chosen. The focus is never sent back to the list:
    // what the user types next would go into it and could choose another unit.
    if (m_perfil.verificaAoSair && OperacaoForm == 1 && !std::exchange(m_verificada, true))
        CarregarItens();
}

bool TelaItensUnidade::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut && objeto == cmbUnidade()->cmbBox() && !executando()) {
        // The list's own drop-down and a message box take the focus without leaving the list.
        if (const SaidaCampo saida(cmbUnidade()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            saiDaUnidade();
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

// ---- the grid --------------------------------------------------------------------------------------------------

void TelaItensUnidade::grade_TeclaDigitada(int& codigo)
{
    GradeMatriz* g = grade();
    // Esc takes back what a cell's editor holds: it types nothing.
    if (codigo == teclado::vbKeyEscape)
        return;
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(g);
    g->setCorFundoColuna(cQuantidade, CorFundoCampo(g));
    if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        g->confirmaEdicao();
        // The machines' last column leads to the first of the next row.
        const int ultima = cQuantidade + m_colunas - 1;
        if (m_perfil.enterADireita && g->colunaAtual() >= cQuantidade && g->colunaAtual() < ultima)
            g->setCelulaAtual(g->linhaAtual(), g->colunaAtual() + 1);
        else if (m_colunas > 1 && g->colunaAtual() == ultima && g->linhaAtual() < m_matriz->linhas() - 1)
            g->setCelulaAtual(g->linhaAtual() + 1, cQuantidade);
        g->atualiza();
        return;
    }
    // Quantities are whole numbers.
    if (codigo != teclado::vbKeyBack && !digito(codigo))
        codigo = 0;
}

void TelaItensUnidade::grade_TeclaPressionada(int& codigo, int)
{
    GradeMatriz* g = grade();
    if (codigo != teclado::vbKeyDelete || g->colunaAtual() < cQuantidade)
        return;
    // Delete empties a quantity: a change like any other.
    if (!g->emEdicao()) {
        if (m_matriz->texto(g->linhaAtual(), g->colunaAtual()).isEmpty())
            return;
        m_matriz->setValor(g->linhaAtual(), g->colunaAtual(), QString());
        g->atualiza();
    }
    SetaTooBox(g);
}

void TelaItensUnidade::grade_TeclaSolta(int&, int)
{
    GradeMatriz* g = grade();
    if (!g->emEdicao())
        return;
    // A quantity shown with a thousands point whose first digit is erased keeps no point in front.
    QString texto = g->textoEdicao();
    if (RetiraPontoInicial(texto))
        g->setTextoEdicao(texto);
}

// ---- the frame's hooks -----------------------------------------------------------------------------------------

int TelaItensUnidade::QuantidadeRegistros() const
{
    if (m_perfil.listaAberta)
        return m_linhasUnidade > 0 ? 1 : 0;
    return m_primeira ? 1 : 0;
}

void TelaItensUnidade::LimpaCampos()
{
    limpaQuantidades();
    cmbUnidade()->setEnabled(true);
}

void TelaItensUnidade::MontaTela()
{
    if (m_perfil.listaAberta) {
        // The unit chosen; else the one shown before New, or the list's first.
        if (!unidadeEscolhida() && cmbUnidade()->ListCount() > 0) {
            const QScopedValueRollback<bool> mostrando(m_mostrando, true);
            cmbUnidade()->setListIndex(0);
            if (m_antesDoNovo)
                cmbUnidade()->SelecionarItem(*m_antesDoNovo);
        }
        mostraEscolhida();
        return;
    }
    if (!leRegistros() || !m_primeira) {
        LimpaCampos();
        if (!unidadeEscolhida() && cmbUnidade()->ListCount() > 0) {
            const QScopedValueRollback<bool> mostrando(m_mostrando, true);
            cmbUnidade()->setListIndex(0);
        }
        return;
    }
    // The unit chosen, when it has stored rows; else the report's first with some.
    const std::optional<qint64> escolhida = unidadeEscolhida();
    if (escolhida && mostraUnidade(*escolhida))
        return;
    {
        const QScopedValueRollback<bool> mostrando(m_mostrando, true);
        cmbUnidade()->SelecionarItem(*m_primeira);
    }
    if (unidadeEscolhida() == m_primeira && mostraUnidade(*m_primeira))
        return;
    // Its unit is not listed: nothing of another unit stays on the grid.
    limpaQuantidades();
    cmbUnidade()->setEnabled(false);
}

void TelaItensUnidade::AposNovo()
{
    if (QuantidadeRegistros() == 0)
        DefineEstado(EstadoBarra::Vazio);
    m_antesDoNovo = unidadeEscolhida();
    {
        const QScopedValueRollback<bool> mostrando(m_mostrando, true);
        cmbUnidade()->setListIndex(-1);
    }
    cmbUnidade()->setFocus(Qt::OtherFocusReason);
    m_verificada = false;
}

void TelaItensUnidade::TeclaEsc()
{
    // Esc has no command on these screens.
}

bool TelaItensUnidade::CriticaGravacao()
{
    grade()->confirmaEdicao();
    // A new unit's rows already stored are shown instead: nothing is saved over them. An open list shows them as
    // soon as the unit is chosen.
    if (!m_perfil.listaAberta && OperacaoForm == 1 && CarregarItens())
        return false;
    EntradaCriticaItensUnidade e;
    e.comboUnidade = m_perfil.comboUnidade;
    e.unidadeEscolhida = unidadeEscolhida().has_value();
    e.grade = m_perfil.grade;
    e.colunaQuantidade = cQuantidade;
    e.temLinha = !quantidades().isEmpty();
    e.gravaVazio = m_perfil.gravaVazio;
    e.armazenado = m_linhasUnidade > 0;
    e.semQuantidade = m_perfil.semQuantidade;
    if (!Aceita(CriticaItensUnidade(e))) {
        grade()->atualiza();
        return false;
    }
    return true;
}

bool TelaItensUnidade::grava()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!unidade)
        return false;
    QSqlError erro;
    if (!GravaItensUnidade(m_chave, m_tabelas, {*unidade}, quantidades(), m_havia, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

bool TelaItensUnidade::IncluirRegistro()
{
    return grava();
}

bool TelaItensUnidade::AlterarRegistro()
{
    return grava();
}

bool TelaItensUnidade::ExcluirRegistro()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    if (!unidade)
        return false;
    QSqlError erro;
    if (!ExcluiItensUnidade(m_chave, m_tabelas, {*unidade}, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

QString TelaItensUnidade::PerguntaExclusao() const
{
    return m_perfil.perguntaExclusao.isEmpty() ? TelaCapitulo::PerguntaExclusao() : m_perfil.perguntaExclusao;
}

void TelaItensUnidade::AjustaBotoes(EstadoBarra estado)
{
    // A unit shown with nothing stored has nothing to delete.
    if (m_perfil.listaAberta && estado == EstadoBarra::Navegacao && m_linhasUnidade == 0)
        botao(BotaoExcluir)->setEnabled(false);
}

bool TelaItensUnidade::AvisaGravacao(int) const
{
    return !m_perfil.avisoPelaUnidade;
}

void TelaItensUnidade::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    leRegistros();
    // The unit as it is stored now.
    if (const std::optional<qint64> unidade = unidadeEscolhida()) {
        const auto mostrando = MostraRegistro();
        mostraUnidade(*unidade);
    }
    if (m_perfil.avisoPelaUnidade)
        MsgBox(m_havia ? QStringLiteral("Registro Alterado") : QStringLiteral("Registro Incluído"), vbInformation,
               m_perfil.legenda);
}

} // namespace zev
