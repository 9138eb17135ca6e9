/*
 * Runs the screen where a unit and item get three yearly projections, two descriptions and a
 * by-product list, above a grid of the stored rows. Moving in the grid leads to `mostraLinha`,
 * which reads the row and fills the controls; a new row starts in `LimpaCampos`, where choosing a
 * unit loads its items. Saving takes the key from the combos and then shows the row again as
 * stored. `OperacaoForm` is 1 for a new row and 0 for a stored one, while `m_blnAtualizandoGrade`
 * and `m_blnMontandoTela` silence handlers when code moves the grid or fills the combos.
 */
#include "unidades/projecao/TelaProjecao.h"

#include "controls/Icones.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7560;
constexpr int kBarraTop = 120;
constexpr int kLarguraBarra = 1815;
constexpr int kAlturaBarra = 330;

const QString kPadraoAno = QStringLiteral("#,##0");

// The layout, `txtAno` and `CriticaProjecao` all rely on this name, with i from 1 to 3.
QString nomeAno(int i)
{
    return QStringLiteral("txtAnoBase%1").arg(i);
}

} // namespace

TelaProjecao::TelaProjecao(const PerfilTelaProjecao& perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(perfil), m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::ValorMonetario"), QStringLiteral("QPlainTextEdit")});
    criaControles();
    Inicia();
}

TelaProjecao::~TelaProjecao()
{
    // The child widgets are destroyed after this class's own part is gone, so a late signal from
    // one of them would reach handlers whose members no longer exist. Cutting each child's
    // connections to the screen prevents that.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void TelaProjecao::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto caixa = [](QWidget* pai) {
        auto* t = new QPlainTextEdit(pai);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves to the next control instead of typing a tab character.
        t->setTabChangesFocus(true);
        return t;
    };
    const QString f2 = QStringLiteral("Frame2");
    using T = TipoControle;
    const int rotulos = m_perfil.larguraRotulos;
    // The combos start 30 twips after the captions and end at 6945 whatever the caption width:
    // with `rotulos` = 1000 they start at 1150 and are 5795 wide, which keeps them clear of the
    // tool bar at 7560. `ComCampo` below ties a control to a member of `Projecao`, and those are
    // the values `m_layout` shows and reads; the by-product list has no such tie and is carried by
    // hand.
    const int combos = 120 + rotulos + 30;
    // clang-format off
    m_layout.cria({
        {QStringLiteral("lblMina"), T::Rotulo, m_perfil.rotuloUnidade, 120, 180, rotulos, 195},
        {m_perfil.comboUnidade, T::Outro, {}, combos, 120, 6945 - combos, 315, 0, {}, combo},
        {QStringLiteral("lblMinerio"), T::Rotulo, m_perfil.rotuloItem, 120, 540, rotulos, 195},
        {m_perfil.comboItem, T::Outro, {}, combos, 480, 6945 - combos, 315, 0, {}, combo},
        {f2, T::Moldura, m_perfil.molduraProjecao, 60, 900, 4560, 1500},
        {QStringLiteral("lblAnoBase1"), T::Rotulo, {}, 150, 330, 600, 195, 0, f2},
        ComCampo(ItemNumero("txtAnoBase1", 840, 270, 2100, 0, 15, "Frame2"), &Projecao::anoMais1, kPadraoAno),
        {QStringLiteral("lblUnidAnoBase1"), T::Rotulo, {}, 3030, 330, 1440, 195, 0, f2},
        {QStringLiteral("lblAnobase2"), T::Rotulo, {}, 150, 705, 600, 195, 0, f2},
        ComCampo(ItemNumero("txtAnoBase2", 840, 645, 2100, 0, 15, "Frame2"), &Projecao::anoMais2, kPadraoAno),
        {QStringLiteral("lblUnidAnoBase2"), T::Rotulo, {}, 3030, 705, 1440, 195, 0, f2},
        {QStringLiteral("lblAnoBase3"), T::Rotulo, {}, 150, 1080, 600, 195, 0, f2},
        ComCampo(ItemNumero("txtAnoBase3", 840, 1020, 2100, 0, 15, "Frame2"), &Projecao::anoMais3, kPadraoAno),
        {QStringLiteral("lblUnidAnoBase3"), T::Rotulo, {}, 3030, 1080, 1440, 195, 0, f2},
        {QStringLiteral("Label2"), T::Rotulo,
         QStringLiteral("Substância(s) não aproveitada(s), mas com potencial de aproveitamento."), 4740, 900, 4680, 435},
        {QStringLiteral("cmbSubprodutos"), T::Outro, {}, 4740, 1365, 4200, 315, 0, {}, combo},
        {QStringLiteral("cmdIncluirSubproduto"), T::Botao, {}, 9000, 1365, 375, 315},
        {QStringLiteral("lstSubprodutos"), T::Lista, {}, 4740, 1725, 4200, 675},
        {QStringLiteral("cmdExcluirSubproduto"), T::Botao, {}, 9000, 1725, 375, 315},
        {QStringLiteral("lblCaractFisica"), T::Rotulo, m_perfil.rotuloFisica, 60, 2520, 4560, 195},
        ComCampo({QStringLiteral("txtCaractFisica"), T::Outro, {}, 60, 2760, 4560, 1380, 0, {}, caixa},
                 &Projecao::caracteristicaFisica),
        {QStringLiteral("lblCaractQuimica"), T::Rotulo, m_perfil.rotuloQuimica, 4740, 2520, 4680, 195},
        ComCampo({QStringLiteral("txtCaractQuimica"), T::Outro, {}, 4740, 2760, 4680, 1380, 0, {}, caixa},
                 &Projecao::caracteristicaQuimica),
        {QStringLiteral("TdbGridProdDados"), T::GradeLista, {}, 60, 4260, 9360, 2400},
    });
    // clang-format on
    qobject_cast<QLabel*>(m_layout.controle(QStringLiteral("Label2")))->setWordWrap(true);

    // The three years after the base year.
    const int ano = m_chave.anoBase.toInt();
    // A base year of 2010 gives the captions 2011, 2012 and 2013.
    for (int i = 1; i <= 3; ++i)
        lblAno(i)->setText(QString::number(ano + i));

    for (UCComboBox* c : {cmbUnidade(), cmbItem(), cmbSubprodutos()}) {
        c->setConexao(Conexao());
        PintaFundo(c, CorFundoCampo(c));
    }
    if (m_perfil.combosPorCodigo) {
        cmbUnidade()->setSorted(false);
        cmbItem()->setSorted(false);
    }
    // The combo carries one number per unit, the last of its key columns; where the key has more,
    // `UnidadeEscolhida` gets the rest through the profile.
    cmbUnidade()->setCampoItem(m_perfil.dados.colunasUnidade.constLast());
    cmbUnidade()->setCampoTexto(QStringLiteral("DescUnidade"));
    cmbItem()->setCampoItem(QStringLiteral("IdItem"));
    cmbItem()->setCampoTexto(QStringLiteral("DescItem"));
    cmbSubprodutos()->setCampoItem(QStringLiteral("IdAgrupadora"));
    cmbSubprodutos()->setCampoTexto(QStringLiteral("DescAgrupadora"));
    // Enter in the two combos moves on.
    for (UCComboBox* c : {cmbUnidade(), cmbItem()})
        connect(c, &UCComboBox::TeclaDigitada, this, [c](int& codigo) {
            // `codigo` is passed by reference: 0 takes the key away from the combo, and a Tab is
            // sent in its place.
            if (codigo == teclado::vbKeyReturn) {
                codigo = 0;
                teclado::EnviaTab(c);
            }
        });
    connect(cmbUnidade(), &UCComboBox::Click, this, &TelaProjecao::cmbUnidade_Click);
    connect(cmbItem(), &UCComboBox::Click, this, &TelaProjecao::cmbItem_Click);
    // The focus sits on the inner box, so the filter goes there and not on the combo itself.
    cmbItem()->cmbBox()->installEventFilter(this);

    for (int i = 1; i <= 3; ++i) {
        ValorMonetario* campo = txtAno(i);
        PintaFundo(campo, CorFundoCampo(campo));
        MonitoraCampo(campo);
        // Typing in a field removes the mark that a refused save left on it.
        connect(campo->txtValorMonetario(), &QLineEdit::textChanged, this, [this, campo] { Marcas().restaura(campo); });
    }
    for (QPlainTextEdit* c : {txtCaractFisica(), txtCaractQuimica()}) {
        PintaFundo(c, CorFundoCampo(c));
        MonitoraCampo(c);
        c->installEventFilter(this);
        connect(c, &QPlainTextEdit::textChanged, this, [this, c] { limitaCaracteristica(c); });
    }
    PintaFundo(lstSubprodutos(), CorFundoCampo(lstSubprodutos()));
    lstSubprodutos()->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const auto botao = [this](const QString& nome, QStyle::StandardPixmap icone, const QString& dica) {
        auto* b = m_layout.controle<QPushButton>(nome);
        b->setIcon(IconePadrao(icone));
        b->setToolTip(dica);
        return b;
    };
    connect(botao(QStringLiteral("cmdIncluirSubproduto"), QStyle::SP_ArrowDown, QStringLiteral("Incluir")),
            &QPushButton::clicked, this, &TelaProjecao::cmdIncluirSubproduto_Click);
    connect(botao(QStringLiteral("cmdExcluirSubproduto"), QStyle::SP_ArrowUp, QStringLiteral("Excluir")),
            &QPushButton::clicked, this, &TelaProjecao::cmdExcluirSubproduto_Click);

    GradeLista* lista = TdbGridProdDados();
    QVector<ColunaLista> colunas{m_perfil.colunaUnidade, m_perfil.colunaItem};
    if (m_perfil.projecoesNaLista)
        for (int i = 1; i <= 3; ++i)
            colunas << ColunaLista{QStringLiteral("ProjecaoAno%1").arg(i),
                                   QStringLiteral("Projeção para ") + QString::number(ano + i), 2699,
                                   Qt::AlignRight | Qt::AlignVCenter};
    lista->defineColunas(colunas);
    lista->defineChave(m_perfil.dados.colunasUnidade + QStringList{m_perfil.dados.colunaItem});
    DefineListaRegistros(lista);
    // Answers the user's own moves. Those made while `m_blnAtualizandoGrade` is set, such as by a
    // requery or `moveTo`, are skipped because the code that made them shows the row itself.
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_blnAtualizandoGrade)
            return;
        const auto mostrando = MostraRegistro();
        // Whatever was being entered is given up: the state goes back to a stored, unchanged row
        // before the new one is shown.
        OperacaoForm = 0;
        blnAlteraCampo = false;
        MontaTelaProjecao();
    });
    // Loaded once, since this query depends on neither unit nor item.
    carrega(cmbSubprodutos(), ConsultaSubstanciasAgrupadoras());
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void TelaProjecao::Inicia()
{
    {
        // Opening the grid may move its current row; the flag keeps the move handler quiet
        // meanwhile.
        const QScopedValueRollback<bool> atualizando(m_blnAtualizandoGrade, true);
        if (!TdbGridProdDados()->abreGrupos(m_perfil.consultaGrade(m_chave)))
            MostraErro(TdbGridProdDados()->ultimoErro());
    }
    Carrega();
}

void TelaProjecao::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

// ---- controls ----------------------------------------------------------------------------------------------

UCComboBox* TelaProjecao::cmbUnidade() const
{
    return m_layout.controle<UCComboBox>(m_perfil.comboUnidade);
}

UCComboBox* TelaProjecao::cmbItem() const
{
    return m_layout.controle<UCComboBox>(m_perfil.comboItem);
}

UCComboBox* TelaProjecao::cmbSubprodutos() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbSubprodutos"));
}

QListWidget* TelaProjecao::lstSubprodutos() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstSubprodutos"));
}

ValorMonetario* TelaProjecao::txtAno(int i) const
{
    return m_layout.controle<ValorMonetario>(nomeAno(i));
}

QLabel* TelaProjecao::lblAno(int i) const
{
    // The layout spells the second caption's name with a small b, `lblAnobase2`, so the lookup
    // uses the same spelling.
    return m_layout.controle<QLabel>(i == 2 ? QStringLiteral("lblAnobase2") : QStringLiteral("lblAnoBase%1").arg(i));
}

QLabel* TelaProjecao::lblUnidade(int i) const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblUnidAnoBase%1").arg(i));
}

QPlainTextEdit* TelaProjecao::txtCaractFisica() const
{
    return m_layout.controle<QPlainTextEdit>(QStringLiteral("txtCaractFisica"));
}

QPlainTextEdit* TelaProjecao::txtCaractQuimica() const
{
    return m_layout.controle<QPlainTextEdit>(QStringLiteral("txtCaractQuimica"));
}

GradeLista* TelaProjecao::TdbGridProdDados() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TdbGridProdDados"));
}

// ---- the lists and the row shown ---------------------------------------------------------------------------

void TelaProjecao::carrega(UCComboBox* combo, const ConsultaLista& consulta)
{
    combo->Clear();
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

// Turns the chosen entry into the full key of the unit. Nothing comes back when no unit is chosen,
// and also when the profile's lookup fails, after its error has been shown, so callers treat both
// as no unit.
std::optional<QVariantList> TelaProjecao::UnidadeEscolhida()
{
    if (cmbUnidade()->ListIndex() < 0)
        return std::nullopt;
    const qint64 codigo = cmbUnidade()->ItemData(cmbUnidade()->ListIndex());
    // Without a lookup in the profile, the combo's number is the whole key.
    if (!m_perfil.chaveUnidade)
        return QVariantList{codigo};
    QVariantList unidade;
    QSqlError erro;
    if (!m_perfil.chaveUnidade(m_chave, codigo, unidade, &erro)) {
        MostraErro(erro);
        return std::nullopt;
    }
    return unidade;
}

QVariantList TelaProjecao::UnidadeDaLista() const
{
    QVariantList valores;
    for (const QString& coluna : m_perfil.dados.colunasUnidade)
        valores << TdbGridProdDados()->campo(coluna);
    return valores;
}

std::optional<LinhaProjecao> TelaProjecao::linhaEscolhida()
{
    const std::optional<QVariantList> unidade = UnidadeEscolhida();
    if (!unidade || cmbItem()->ListIndex() < 0)
        return std::nullopt;
    return LinhaProjecao{*unidade, cmbItem()->ItemData(cmbItem()->ListIndex())};
}

int TelaProjecao::QuantidadeRegistros() const
{
    return TdbGridProdDados()->totalRegistros();
}

void TelaProjecao::MontaTela()
{
    MontaTelaProjecao();
}

void TelaProjecao::MontaTelaProjecao()
{
    GradeLista* lista = TdbGridProdDados();
    // An empty list leaves nothing to show, so the screen turns to entering a new row;
    // `LimpaCampos` also chooses the first unit that can take one.
    if (!lista->temRegistroAtual()) {
        OperacaoForm = 1;
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    // The grid row already has both texts, so the combos are filled without further queries.
    mostraLinha(
        {UnidadeDaLista(), lista->campo(m_perfil.dados.colunaItem).toLongLong()},
        QStringList{lista->campo(m_perfil.textoUnidade).toString(), lista->campo(m_perfil.textoItem).toString()});
}

void TelaProjecao::mostraLinha(const LinhaProjecao& linha, const std::optional<QStringList>& textos)
{
    std::optional<Projecao> dados;
    QSqlError erro;
    // Read before any control is touched: on an error the screen stays as it was.
    if (!LeProjecao(m_perfil.dados, m_chave, linha, dados, &erro)) {
        MostraErro(erro);
        return;
    }
    {
        // Without the flag, choosing the unit would run `cmbUnidade_Click`, which clears the item
        // combo and loads the items meant for new rows. `cmbItem_Click` does not look at the flag,
        // so it can still write the item's unit beside the years.
        const QScopedValueRollback<bool> montando(m_blnMontandoTela, true);
        if (textos) {
            // The list's row names them: the combos hold them alone, as a stored row's combos do.
            for (UCComboBox* c : {cmbUnidade(), cmbItem()}) {
                c->Clear();
                c->AddItem(textos->at(c == cmbUnidade() ? 0 : 1));
                c->setItemData(0, c == cmbUnidade() ? linha.unidade.constLast().toLongLong() : linha.item);
            }
        } else {
            carrega(cmbUnidade(), m_perfil.unidadeArmazenada(m_chave, linha.unidade));
            carrega(cmbItem(), m_perfil.itemArmazenado(linha.item));
        }
        cmbUnidade()->SelecionarItem(linha.unidade.constLast().toLongLong());
        cmbItem()->SelecionarItem(linha.item);
    }
    // A row that is not there gives an empty `Projecao`, which blanks the fields instead of
    // leaving those of the row before.
    m_layout.mostra(dados.value_or(Projecao{}));
    lstSubprodutos()->clear();
    cmbSubprodutos()->setListIndex(-1);
    if (dados) {
        for (const Subproduto& s : dados->subprodutos) {
            auto* item = new QListWidgetItem(s.descricao, lstSubprodutos());
            // The id travels with the entry; `grava` and the duplicate test read it back from
            // here.
            item->setData(Qt::UserRole, s.idSubstancia);
        }
    }
    // The unit and item are the key of a stored row, so they cannot be changed while it is shown.
    cmbUnidade()->setEnabled(false);
    cmbItem()->setEnabled(false);
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
    // The list's current row is the one shown.
    GradeLista* lista = TdbGridProdDados();
    // True when the call came from a move in the grid; after a save, or for a row found by its
    // key, the grid may stand elsewhere.
    const bool naLinha = lista->temRegistroAtual() && UnidadeDaLista() == linha.unidade &&
                         lista->campo(m_perfil.dados.colunaItem).toLongLong() == linha.item;
    if (!naLinha) {
        // Moving the grid here must not reach the move handler, which would show the row a second
        // time.
        const QScopedValueRollback<bool> atualizando(m_blnAtualizandoGrade, true);
        for (int r = 0; r < lista->totalRegistros(); ++r) {
            // The item is tested first, and the unit columns are compared just while all before
            // them match. Unit values are compared as text, so a number 7 and a text 7 count as
            // equal.
            bool igual = lista->campo(r, m_perfil.dados.colunaItem).toLongLong() == linha.item;
            for (qsizetype c = 0; igual && c < m_perfil.dados.colunasUnidade.size(); ++c)
                igual =
                    lista->campo(r, m_perfil.dados.colunasUnidade.at(c)).toString() == linha.unidade.at(c).toString();
            if (igual) {
                lista->moveTo(r);
                break;
            }
        }
    }
}

void TelaProjecao::LimpaCampos()
{
    blnAlteraCampo = false;
    {
        // Filling the combo under the flag loads no items; the choice further down, made after the
        // flag is lifted, does.
        const QScopedValueRollback<bool> montando(m_blnMontandoTela, true);
        cmbItem()->Clear();
        carrega(cmbUnidade(), m_perfil.unidadesNovas(m_chave));
    }
    m_layout.limpa();
    for (int i = 1; i <= 3; ++i)
        lblUnidade(i)->clear();
    cmbSubprodutos()->setListIndex(-1);
    lstSubprodutos()->clear();
    cmbUnidade()->setEnabled(true);
    cmbItem()->setEnabled(true);
    // The first unit's choice fills its items and chooses the first.
    if (cmbUnidade()->ListCount() > 0)
        cmbUnidade()->setListIndex(0);
}

void TelaProjecao::PosicionaPrimeiroCombo()
{
    // The unit goes first because its choice fills the item combo that the next test looks at. A
    // choice already made is kept.
    if (cmbUnidade()->ListCount() > 0 && cmbUnidade()->ListIndex() < 0)
        cmbUnidade()->setListIndex(0);
    if (cmbItem()->ListCount() > 0 && cmbItem()->ListIndex() < 0)
        cmbItem()->setListIndex(0);
    cmbItem()->setFocus(Qt::OtherFocusReason);
}

void TelaProjecao::IniciaNovaLinha()
{
    if (m_perfil.novoNaUnidade)
        cmbUnidade()->setFocus(Qt::OtherFocusReason);
    else
        PosicionaPrimeiroCombo();
}

void TelaProjecao::cmbUnidade_Click()
{
    if (m_blnMontandoTela)
        return;
    Marcas().restaura(cmbUnidade());
    const std::optional<QVariantList> unidade = UnidadeEscolhida();
    // Cleared even when the unit's key cannot be had, so the items of the former unit do not
    // remain under the new one.
    cmbItem()->Clear();
    for (int i = 1; i <= 3; ++i)
        lblUnidade(i)->clear();
    if (!unidade)
        return;
    carrega(cmbItem(), m_perfil.itensNovos(m_chave, *unidade));
    if (cmbItem()->ListCount() > 0)
        cmbItem()->setListIndex(0);
}

void TelaProjecao::cmbItem_Click()
{
    Marcas().restaura(cmbItem());
    if (cmbItem()->ListIndex() < 0)
        return;
    QString unidade;
    QSqlError erro;
    // `unidade` starts empty and the labels are written even after an error, so the former item's
    // unit does not stay beside the years.
    if (!m_perfil.unidadeDoItem(cmbItem()->ItemData(cmbItem()->ListIndex()), unidade, &erro))
        MostraErro(erro);
    for (int i = 1; i <= 3; ++i)
        lblUnidade(i)->setText(unidade);
}

void TelaProjecao::cmbItem_LostFocus()
{
    // A stored row has nothing to check, and the question asked below takes the focus itself,
    // which without `m_perguntando` could start the check again.
    if (OperacaoForm == 0 || m_perguntando || executando())
        return;
    const QWidget* destino = QApplication::focusWidget();
    // Going back to the unit combo means the key is still being chosen, so the check waits for the
    // next time the item is left.
    if (destino != nullptr && cmbUnidade()->isAncestorOf(destino))
        return;
    const std::optional<LinhaProjecao> linha = linhaEscolhida();
    if (!linha)
        return;
    bool existe = false;
    QSqlError erro;
    if (!ExisteProjecao(m_perfil.dados, m_chave, *linha, existe, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!existe)
        return;
    const QScopedValueRollback<bool> perguntando(m_perguntando, true);
    if (MsgBox(QStringLiteral("Projeção e Características existentes, deseja carregar os dados?"), vbQuestion + vbYesNo,
               Legenda()) == vbYes) {
        // Stored by another window since the list was read: the list reads it too, and stands on it.
        {
            const QScopedValueRollback<bool> atualizando(m_blnAtualizandoGrade, true);
            if (!TdbGridProdDados()->reconsulta())
                MostraErro(TdbGridProdDados()->ultimoErro());
        }
        const auto mostrando = MostraRegistro();
        blnAlteraCampo = false;
        // Called without texts: the combos, which held entries for new rows, are loaded with the
        // stored unit and item.
        mostraLinha(*linha);
    } else {
        // Declining acts like the New button, so entry begins again rather than going on with a
        // key that is already stored.
        ToolbarZEV_ButtonClick(BotaoNovo);
    }
}

void TelaProjecao::focusInEvent(QFocusEvent* evento)
{
    TelaCapitulo::focusInEvent(evento);
    // The screen given the focus as it opens: a first entry starts where a new row does.
    if (QuantidadeRegistros() == 0 && cmbItem()->isEnabled())
        (m_perfil.novoNaUnidade ? cmbUnidade() : cmbItem())->setFocus(Qt::OtherFocusReason);
}

void TelaProjecao::Form_Activate()
{
    // Only the first entry is placed: what was chosen or typed stays.
    if (!m_perfil.novoNaUnidade && QuantidadeRegistros() == 0 && !blnAlteraCampo)
        PosicionaPrimeiroCombo();
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void TelaProjecao::AposNovo()
{
    IniciaNovaLinha();
}

void TelaProjecao::EntraEstadoVazio()
{
    cmbUnidade()->setEnabled(true);
    cmbItem()->setEnabled(true);
}

bool TelaProjecao::CriticaGravacao()
{
    EntradaCriticaProjecao e;
    // Goes through the full key lookup, so a unit whose key cannot be read counts as not chosen.
    e.unidadeEscolhida = UnidadeEscolhida().has_value();
    e.itemEscolhido = cmbItem()->ListIndex() >= 0;
    for (int i = 1; i <= 3; ++i)
        e.anos.at(i - 1) = txtAno(i)->Text();
    return Aceita(CriticaProjecao(e, m_perfil.comboUnidade, m_perfil.comboItem));
}

// Serves both the insert and the change, because `GravaProjecao` overwrites a row that exists.
bool TelaProjecao::grava()
{
    const std::optional<LinhaProjecao> linha = linhaEscolhida();
    if (!linha)
        return false;
    // Starts from an empty `Projecao`: the bound controls fill the five values, and the loop adds
    // the by-products in list order, which is the order stored.
    Projecao dados = m_layout.le(Projecao{});
    for (int r = 0; r < lstSubprodutos()->count(); ++r)
        dados.subprodutos << Subproduto{lstSubprodutos()->item(r)->data(Qt::UserRole).toLongLong(),
                                        lstSubprodutos()->item(r)->text()};
    QSqlError erro;
    if (!GravaProjecao(m_perfil.dados, m_chave, *linha, dados, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Kept for `AposGravar`, which shows this row again.
    m_gravada = linha;
    return true;
}

bool TelaProjecao::IncluirRegistro()
{
    return grava();
}

bool TelaProjecao::AlterarRegistro()
{
    return grava();
}

void TelaProjecao::AposGravar(int)
{
    // Taking the key also clears it, so a later call without a save behind it finds none and
    // stops.
    const std::optional<LinhaProjecao> linha = std::exchange(m_gravada, std::nullopt);
    cmbUnidade()->setEnabled(false);
    cmbItem()->setEnabled(false);
    if (!linha)
        return;
    {
        // The grid is read again so that a new row is in it before `mostraLinha` looks for it; the
        // flag stops the moves this causes from showing some other row.
        const QScopedValueRollback<bool> atualizando(m_blnAtualizandoGrade, true);
        if (!TdbGridProdDados()->reconsulta())
            MostraErro(TdbGridProdDados()->ultimoErro());
    }
    // Shown again as stored, the list on its row.
    const auto mostrando = MostraRegistro();
    mostraLinha(*linha);
}

QString TelaProjecao::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir registro?");
}

bool TelaProjecao::ExcluirRegistro()
{
    const std::optional<LinhaProjecao> linha = linhaEscolhida();
    if (!linha)
        return false;
    QSqlError erro;
    if (!ExcluiProjecao(m_perfil.dados, m_chave, *linha, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void TelaProjecao::RecarregaAposExcluir()
{
    {
        const QScopedValueRollback<bool> atualizando(m_blnAtualizandoGrade, true);
        if (!TdbGridProdDados()->reconsulta())
            MostraErro(TdbGridProdDados()->ultimoErro());
        // Sets the row that `MontaTelaProjecao` reads next; the flag is still on, so the move
        // shows nothing by itself.
        TdbGridProdDados()->moveFirst();
    }
    // What is left is shown: the list's first row, or a new row to type with the first unit and item.
    const auto mostrando = MostraRegistro();
    MontaTelaProjecao();
    if (QuantidadeRegistros() == 0)
        IniciaNovaLinha();
}

// ---- the by-products ----------------------------------------------------------------------------------------

void TelaProjecao::marcaSubprodutos()
{
    // A change of the list is a change of the row: leaving asks to save it.
    if (OperacaoForm == 1)
        blnAlteraCampo = true;
    else
        habilitaAlteracao();
}

void TelaProjecao::cmdIncluirSubproduto_Click()
{
    UCComboBox* combo = cmbSubprodutos();
    if (combo->ListIndex() < 0)
        return;
    const qint64 id = combo->ItemData(combo->ListIndex());
    // A substance already listed is not added again: the method ends with the combo's choice kept
    // and the row not marked as changed.
    for (int r = 0; r < lstSubprodutos()->count(); ++r)
        if (lstSubprodutos()->item(r)->data(Qt::UserRole).toLongLong() == id)
            return;
    // Given the list as parent, the item adds itself to it and the list owns it.
    auto* item = new QListWidgetItem(combo->Text(), lstSubprodutos());
    item->setData(Qt::UserRole, id);
    combo->setListIndex(-1);
    marcaSubprodutos();
}

void TelaProjecao::cmdExcluirSubproduto_Click()
{
    bool removido = false;
    // Goes from the last row up, because a removal shifts the rows below it: with 1 and 2
    // selected, going down would remove 1 and then miss the old 2, now at 1.
    for (int r = lstSubprodutos()->count() - 1; r >= 0; --r) {
        if (lstSubprodutos()->item(r)->isSelected()) {
            // `takeItem` hands the item over without destroying it, so it is deleted here.
            delete lstSubprodutos()->takeItem(r);
            removido = true;
        }
    }
    if (removido)
        marcaSubprodutos();
}

// ---- typing -------------------------------------------------------------------------------------------------

bool TelaProjecao::teclaCaracteristica(QPlainTextEdit* caixa, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString texto = tecla->text();
    // Keys that type nothing (Tab, Enter, Esc, the arrows) are no edit here; the box tells its own edits.
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    // Every key is an edit, also one the box then refuses.
    SetaTooBox(caixa);
    // Returning true swallows the key, so a typed double quote does not reach the box.
    if (texto == QLatin1String("\""))
        return true;
    // One apostrophe is let in; a further one is refused while the text holds one.
    if (texto == QLatin1String("'") && caixa->toPlainText().contains(QLatin1Char('\'')))
        return true;
    return false;
}

void TelaProjecao::limitaCaracteristica(QPlainTextEdit* caixa)
{
    const QString texto = caixa->toPlainText();
    if (texto.size() <= kTamanhoCaracteristica)
        return;
    // What goes beyond the limit (typed or pasted) is dropped, the caret at the end.
    const QSignalBlocker bloqueio(caixa);
    // `setPlainText` would emit `textChanged` and call this method again if the signals were not
    // blocked; it also puts the caret at the start, hence the move after it.
    caixa->setPlainText(texto.left(kTamanhoCaracteristica));
    caixa->moveCursor(QTextCursor::End);
}

// Returning true keeps an event from its control; the rest goes on to the base class. The check on
// leaving the item combo is queued, so by the time `cmbItem_LostFocus` runs,
// `QApplication::focusWidget` names the control that took the focus.
bool TelaProjecao::eventFilter(QObject* objeto, QEvent* evento)
{
    // With this profile setting, Enter in the third year is dropped and the focus stays there.
    if (m_perfil.enterFicaNoUltimoAno && objeto == txtAno(3)->txtValorMonetario() &&
        evento->type() == QEvent::KeyPress &&
        teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn)
        return true;
    if (objeto == txtCaractFisica() || objeto == txtCaractQuimica()) {
        if (teclaCaracteristica(static_cast<QPlainTextEdit*>(objeto), evento))
            return true;
    } else if (objeto == cmbItem()->cmbBox() && evento->type() == QEvent::FocusOut) {
        // After the focus has reached where it goes.
        if (const SaidaCampo saida(cmbItem()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            QMetaObject::invokeMethod(
                this, [this] { cmbItem_LostFocus(); }, Qt::QueuedConnection);
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
