// The distribution screen's handlers of the destination and sector entry, the use tree and the share fields.
#include "unidades/mercado/TelaDistribuicao.h"

#include "controls/FocoCampo.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/mercado/ListasMercado.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

// Asked by removeCompradoresSeConfirmar as a second question, after kPerguntaLinha has been
// answered with yes, and only when stored buyers depend on the line being taken off.
const QString kPerguntaCompradores =
    QStringLiteral("A Exclusão deste excluirá o(s) registro(s) relacionado(s) em 'Relação dos Principais "
                   "Compradores'.Deseja prosseguir?");
const QString kPerguntaLinha = QStringLiteral("Você deseja realmente excluir o registro?");

// The use tree's roles: a node's key, a use node's code.
constexpr int kPapelChave = Qt::UserRole;
// Set on the use nodes alone; the root and the groups carry just a key, so a handler must tell the
// node's level from the key before reading this role.
constexpr int kPapelUso = Qt::UserRole + 1;

// The designed places of the share entry: beside the state and municipality for Brazil, in the country's
// row for any other country; the plant's share and its sign stand a little further right, the water's lower.
struct Posicao {
    int left;
    int top;
};
// The caption, the field and the percent sign move as one set, each by its own corner. The numbers
// are twips, turned into pixels by colocaEm.
struct LugaresParticipacao {
    Posicao rotulo;
    Posicao campo;
    Posicao simbolo;
};
constexpr LugaresParticipacao kBrasilMina{{5520, 600}, {5520, 840}, {7560, 910}};
constexpr LugaresParticipacao kExteriorMina{{5400, 280}, {6450, 240}, {8400, 280}};
constexpr LugaresParticipacao kBrasilUsina{{5520, 600}, {5520, 840}, {7520, 920}};
constexpr LugaresParticipacao kExteriorUsina{{5400, 280}, {6525, 240}, {8595, 280}};
constexpr LugaresParticipacao kBrasilAgua{{5520, 870}, {5520, 1080}, {7560, 1150}};
constexpr LugaresParticipacao kExteriorAgua{{5520, 390}, {6600, 360}, {8640, 435}};

// What habilitaDestinos switches together. Each name has to be a control of the layout, because
// the lookup's result is used there without a test.
const QStringList kControlesDestino = {QStringLiteral("tdbgMunicipios"),
                                       QStringLiteral("cmdExcluirMunicipio"),
                                       QStringLiteral("cmdIncluirMunicipio"),
                                       QStringLiteral("UCcmbUF"),
                                       QStringLiteral("UCcmbPais"),
                                       QStringLiteral("UCcmbMunicipio"),
                                       QStringLiteral("txtPercentual"),
                                       QStringLiteral("lblMunicipio"),
                                       QStringLiteral("lblPais"),
                                       QStringLiteral("lblSimboloPercentual"),
                                       QStringLiteral("lblUF"),
                                       QStringLiteral("lblPercentual"),
                                       QStringLiteral("fraDistribuicao")};

void colocaEm(QWidget* controle, Posicao posicao)
{
    controle->move(px(posicao.left), px(posicao.top));
}

} // namespace

// ---- destinations -------------------------------------------------------------------------------------------

void TelaDistribuicao::UCcmbPais_Click()
{
    PintaFundo(UCcmbPais(), CorFundoCampo(UCcmbPais()));
    // Brazil is recognised here by the text shown, whereas the lines already in the array are told
    // apart by the country's id, as in ExcluiMunicipio.
    const bool brasil = UCcmbPais()->Text() == kTextoBrasil;
    for (const char* nome : {"lblUF", "UCcmbUF", "lblMunicipio", "UCcmbMunicipio"})
        m_layout.controle(QLatin1String(nome))->setVisible(brasil);
    // Emptied on every choice of country, Brazil included: IncluiMunicipio reads the texts of both
    // lists whatever the country is, so a state left from an earlier choice would otherwise go
    // into the line of another country.
    UCcmbUF()->setListIndex(-1);
    UCcmbMunicipio()->setListIndex(-1);
    // DoTipo returns a copy, which this const reference keeps alive to the end of the function.
    // For a mine, Brazil puts the field at (5520, 840), below its caption at (5520, 600); any
    // other country puts it at (6450, 240), to the right of its caption at (5400, 280).
    const LugaresParticipacao& lugar = brasil ? DoTipo(m_perfil.tipo, kBrasilMina, kBrasilUsina, kBrasilAgua)
                                              : DoTipo(m_perfil.tipo, kExteriorMina, kExteriorUsina, kExteriorAgua);
    colocaEm(rotulo(QStringLiteral("lblPercentual")), lugar.rotulo);
    colocaEm(txtPercentual(), lugar.campo);
    colocaEm(rotulo(QStringLiteral("lblSimboloPercentual")), lugar.simbolo);
}

void TelaDistribuicao::UCcmbUF_Click()
{
    PintaFundo(UCcmbUF(), CorFundoCampo(UCcmbUF()));
    // Without a state there is nothing to look up, so the municipality list keeps the items it
    // has.
    if (UCcmbUF()->ListIndex() < 0)
        return;
    // A guard held until the function ends, so that it covers the whole refill of the municipality
    // list.
    const auto preenchendo = PreenchimentoPorCodigo();
    enche(UCcmbMunicipio(), ConsultaMunicipiosUF(UCcmbUF()->Text()));
}

void TelaDistribuicao::IncluiMunicipio()
{
    const QList<LinhaDestinoTela> linhas = LinhasDestino(*m_xaMunicipios);
    const NovoDestino novo{UCcmbPais()->Text(), UCcmbUF()->Text(), UCcmbMunicipio()->Text(), txtPercentual()->Text()};
    // A refusal leaves the array and the typed entry as they are: the user gets the message, the
    // focus goes to the field at fault where the check names one, and the entry can be corrected
    // and added again.
    if (const std::optional<RecusaLinha> recusa = CriticaInclusaoDestino(linhas, novo)) {
        mensagem(recusa->mensagem, vbInformation);
        tdbgMunicipios()->atualiza();
        if (recusa->foco == FocoRecusa::UF)
            UCcmbUF()->setFocus(Qt::OtherFocusReason);
        else if (recusa->foco == FocoRecusa::Municipio)
            UCcmbMunicipio()->setFocus(Qt::OtherFocusReason);
        else if (recusa->foco == FocoRecusa::Participacao)
            txtPercentual()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool brasil = novo.pais == kTextoBrasil;
    // The municipality's code is read from its list only for Brazil; a line of any other country
    // gets 0 there and is identified by its country's code, the last argument.
    AcrescentaDestino(*m_xaMunicipios, novo, brasil ? UCcmbMunicipio()->ItemData(UCcmbMunicipio()->ListIndex()) : 0,
                      UCcmbPais()->ItemData(UCcmbPais()->ListIndex()));
    tdbgMunicipios()->reassocia();
    tdbgMunicipios()->primeiraLinha();
    {
        // The country stays chosen, so several destinations in it can be typed in a row. For a
        // country other than Brazil the state and municipality were already emptied when it was
        // picked. The inner block ends the guard before the totals are worked out.
        const auto preenchendo = PreenchimentoPorCodigo();
        if (brasil) {
            UCcmbUF()->setListIndex(-1);
            UCcmbMunicipio()->setListIndex(-1);
        }
        txtPercentual()->setText(QString());
    }
    // The result is not used: the line is already in the array, so a total above 100 brings the
    // message but does not take the line out again.
    Calcula_Participacao();
    CalculoEstatistico();
}

// Tells whether the caller may take its line off the screen. True means that there is no pair,
// that no buyer depends on the line, or that the buyers have been deleted; false means that the
// user declined or that a read or delete failed, with the error already shown. Callers must ask
// before touching their array, since on false the line has to stay.
bool TelaDistribuicao::removeCompradoresSeConfirmar(DependenciaComprador tipo, qint64 id)
{
    const std::optional<ParMercado> par = parEmEdicao();
    // With no pair to search by, no buyers can be looked up and the line is free to go.
    if (!par)
        return true;
    bool existem = false;
    QSqlError erro;
    if (!ExistemCompradoresPar(m_mercado, m_chave, *par, tipo, id, existem, &erro)) {
        MostraErro(erro);
        return false;
    }
    if (!existem)
        return true;
    if (!pergunta(kPerguntaCompradores, vbExclamation))
        return false;
    // Final at once, whatever the screen does next: the question says so.
    if (!ExcluiCompradoresPar(m_mercado, m_chave, *par, &erro)) {
        MostraErro(erro);
        return false;
    }
    return true;
}

void TelaDistribuicao::ExcluiMunicipio()
{
    GradeMatriz* grade = tdbgMunicipios();
    const int linha = grade->linhaAtual();
    // The row is tested before the question, so nobody is asked to confirm a deletion when the
    // grid has no current row.
    if (linha < 0 || linha >= m_xaMunicipios->linhas() || !pergunta(kPerguntaLinha, vbQuestion))
        return;
    // The codes are taken from the array while the row still exists; after removeLinha the same
    // index would give the next line or none.
    const qint64 pais = m_xaMunicipios->valor(linha, cIdPais).toLongLong();
    const bool brasil = pais == kIdPaisBrasil;
    // Buyers are looked up by the finest place the line declares: a line in Brazil by its
    // municipality, so that buyers tied to other municipalities do not count, and a line abroad by
    // its country.
    if (!removeCompradoresSeConfirmar(brasil ? DependenciaComprador::Municipio : DependenciaComprador::Pais,
                                      brasil ? m_xaMunicipios->valor(linha, cIdMunicipio).toLongLong() : pais))
        return;
    // Reached only once the buyers are settled. The grid is bound again after the array has
    // changed, and the footer and statistics follow from the lines that remain.
    m_xaMunicipios->removeLinha(linha);
    grade->reassocia();
    grade->primeiraLinha();
    Calcula_Participacao();
    CalculoEstatistico();
}

void TelaDistribuicao::CarregaMunicipios(const QList<DestinoDistribuicao>& destinos, bool pedidos)
{
    CarregaDestinos(*m_xaMunicipios, destinos);
    tdbgMunicipios()->reassocia();
    // A product declared by its sectors alone (one the unit only consumed) has its destination entry off, unless
    // its movement has since been given sales or transfers: their destinations are then asked for here, the only
    // place they can be typed. One declared by its destinations always has it on.
    const bool habilitar = !m_perfil.consumoSetorial || !destinos.isEmpty() || pedidos;
    habilitaDestinos(habilitar);
    if (habilitar)
        UCcmbPais()->SelecionarItem(kIdPaisBrasil);
    // The statistics first: a total above 100 is told while they show the lines loaded.
    CalculoEstatistico();
    Calcula_Participacao();
}

void TelaDistribuicao::habilitaDestinos(bool habilitar)
{
    // Kept besides the controls' own state so that destinosHabilitados() can answer without asking
    // a widget.
    m_destinosHabilitados = habilitar;
    for (const QString& nome : kControlesDestino)
        m_layout.controle(nome)->setEnabled(habilitar);
}

// Sets the destination entry from the movement's status, where CarregaMunicipios sets it from the
// stored lines. A product that the unit only consumed went to no market, so its destinations are
// switched off; for any other status they are on and Brazil is proposed, provided the country list
// has been filled.
void TelaDistribuicao::Verfica_Consumo()
{
    const bool consumo = m_strStatusMovimento == kMovimentoConsumo;
    habilitaDestinos(!consumo);
    if (!consumo && UCcmbPais()->ListCount() > 0)
        UCcmbPais()->SelecionarItem(kIdPaisBrasil);
}

// ---- sectors and the use tree ---------------------------------------------------------------------------

void TelaDistribuicao::preparaSetores()
{
    preparaBotao(QStringLiteral("cmdIncluirUso"), QStringLiteral("Incluir Uso/Destinação"), true,
                 &TelaDistribuicao::IncluiUso);
    preparaBotao(QStringLiteral("cmdExcluirUso"), QStringLiteral("Excluir Uso/Destinação"), false,
                 &TelaDistribuicao::ExcluiUso);
    PreparaListaCodigo(*this, cmbUsoDestinacao(), QStringLiteral("IdUsoDestinacao"),
                       QStringLiteral("DescUsoDestinacao"), false);
    // The use is chosen in the tree; the list beneath the use field only holds the choice.
    cmbUsoDestinacao()->setVisible(false);
    preparaParticipacao(txtPercentualSetorial());
    connect(txtPercentualSetorial(), &ValorMonetario::TeclaDigitada, this, [this](int& c) {
        percentual_KeyPress(txtPercentualSetorial(), c, QStringLiteral("O Percentual não deve exceder 100%."));
    });

    txtCarregaUso()->setReadOnly(true);
    PintaFundo(txtCarregaUso(), CorFundoCampo(txtCarregaUso()));
    txtCarregaUso()->installEventFilter(this);
    QPushButton* carrega = botaoTela(QStringLiteral("cmdCarregaUso"));
    carrega->setAutoDefault(false);
    carrega->setToolTip(QStringLiteral("Selecionar Uso/Destinação"));
    connect(carrega, &QPushButton::clicked, this, &TelaDistribuicao::cmdCarregaUso_Click);

    QTreeWidget* arvoreUsos = treUso();
    arvoreUsos->setHeaderHidden(true);
    arvoreUsos->setColumnCount(1);
    // Tab does not stop at the tree; a click gives it the focus, and losing that focus is what
    // lets eventFilter close it.
    arvoreUsos->setFocusPolicy(Qt::ClickFocus);
    arvoreUsos->installEventFilter(this);
    arvoreUsos->hide();
    DefineSuspensa(arvoreUsos, [arvoreUsos] { arvoreUsos->hide(); });
    connect(arvoreUsos, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) { treUso_NodeClick(no); });
}

void TelaDistribuicao::CarregarUsos_treeview()
{
    QTreeWidget* arvore = treUso();
    // The catalogue is read on the first opening and its nodes are kept, so later openings only
    // reset which of them are expanded.
    if (arvore->topLevelItemCount() == 0) {
        QList<UsoCatalogo> usos;
        QSqlError erro;
        if (!UsosPorGrupo(usos, &erro))
            MostraErro(erro);
        auto* raiz = new QTreeWidgetItem(arvore, {QStringLiteral("Selecione o uso/destinação:")});
        // The root is added even when the read fails, which is why topLevelItem(0) below can be
        // used without a test.
        raiz->setData(0, kPapelChave, kRaizUsos);
        for (const GrupoUsos& g : ArvoreUsos(usos)) {
            auto* grupo = new QTreeWidgetItem(raiz, {g.grupo.texto});
            grupo->setData(0, kPapelChave, g.grupo.chave);
            for (const NoUso& u : g.usos) {
                auto* no = new QTreeWidgetItem(grupo, {u.texto});
                no->setData(0, kPapelChave, u.chave);
                no->setData(0, kPapelUso, u.idUso);
            }
        }
    }
    // Every showing opens with the root expanded and the groups closed.
    QTreeWidgetItem* raiz = arvore->topLevelItem(0);
    raiz->setExpanded(true);
    for (int i = 0; i < raiz->childCount(); ++i)
        raiz->child(i)->setExpanded(false);
    // Left hidden here; cmdCarregaUso_Click shows the tree once it is ready.
    arvore->hide();
}

void TelaDistribuicao::cmdCarregaUso_Click()
{
    QTreeWidget* arvore = treUso();
    // The button works as a toggle: pressed while the tree is open, it closes it and leaves the
    // chosen use unchanged.
    if (arvore->isVisible()) {
        arvore->hide();
        return;
    }
    CarregarUsos_treeview();
    arvore->show();
    arvore->raise();
}

void TelaDistribuicao::treUso_NodeClick(QTreeWidgetItem* no)
{
    // The key's length gives the level: up to kTamanhoChaveGrupo it is the root or a group, and
    // the click chooses nothing and leaves the tree open. A longer key is a use, which hangs below
    // a group, so no->parent() is not null in the next statement.
    if (no->data(0, kPapelChave).toString().size() <= kTamanhoChaveGrupo)
        return;
    txtCarregaUso()->setText(TextoUsoEscolhido(no->parent()->text(0), no->text(0)));
    // By its id: two groups may hold uses of the same name.
    cmbUsoDestinacao()->SelecionarItem(no->data(0, kPapelUso).toLongLong());
    treUso()->hide();
}

void TelaDistribuicao::IncluiUso()
{
    const QList<LinhaSetorTela> linhas = LinhasSetor(*m_xaConsumoSetorial);
    // The code comes from the hidden list, not from the text in txtCarregaUso, which is only what
    // the user sees.
    const std::optional<qint64> uso = CodigoEscolhido(cmbUsoDestinacao());
    const QString participacao = txtPercentualSetorial()->Text();
    if (const std::optional<RecusaLinha> recusa = CriticaInclusaoUso(linhas, uso, participacao)) {
        mensagem(recusa->mensagem, vbInformation);
        tdbgConsumoSetorial()->atualiza();
        if (recusa->foco == FocoRecusa::Uso)
            botaoTela(QStringLiteral("cmdCarregaUso"))->setFocus(Qt::OtherFocusReason);
        else if (recusa->foco == FocoRecusa::Participacao)
            txtPercentualSetorial()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Dereferencing uso counts on the check above having refused an entry without a use; keep that
    // refusal if the check is changed.
    AcrescentaSetor(*m_xaConsumoSetorial, *uso, txtCarregaUso()->text(), participacao);
    tdbgConsumoSetorial()->reassocia();
    tdbgConsumoSetorial()->primeiraLinha();
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        // The code, the share and the text are emptied together, so the next line needs a new pick
        // in the tree.
        cmbUsoDestinacao()->setListIndex(-1);
        txtPercentualSetorial()->setText(QString());
        txtCarregaUso()->clear();
    }
    // CalculoEstatistico is not called here or in ExcluiUso, as it works from the destination
    // lines alone and the sectors do not change it.
    Calcula_Percentual();
}

void TelaDistribuicao::ExcluiUso()
{
    GradeMatriz* grade = tdbgConsumoSetorial();
    const int linha = grade->linhaAtual();
    if (linha < 0 || linha >= m_xaConsumoSetorial->linhas() || !pergunta(kPerguntaLinha, vbQuestion))
        return;
    if (!removeCompradoresSeConfirmar(DependenciaComprador::Uso,
                                      m_xaConsumoSetorial->valor(linha, cIdUso).toLongLong()))
        return;
    m_xaConsumoSetorial->removeLinha(linha);
    grade->reassocia();
    grade->primeiraLinha();
    Calcula_Percentual();
}

void TelaDistribuicao::CarregaConsumoSetorial(const QList<SetorDistribuicao>& setores)
{
    CarregaSetores(*m_xaConsumoSetorial, setores);
    tdbgConsumoSetorial()->reassocia();
    Calcula_Percentual();
}

// ---- shares and totals --------------------------------------------------------------------------------------

void TelaDistribuicao::preparaParticipacao(ValorMonetario* campo)
{
    // Shares take two decimals: the box places its comma as the digits come ("750" is 7,50 %), or takes the comma
    // where it is typed ("7,5" is 7,50 % too).
    campo->setNumDecimais(2);
    campo->setTamanhoMax(5);
    PintaFundo(campo, CorFundoCampo(campo));
    MonitoraCampo(campo);
}

void TelaDistribuicao::preparaBotao(const QString& nome, const QString& dica, bool mais,
                                    void (TelaDistribuicao::*acao)())
{
    QPushButton* b = botaoTela(nome);
    b->setIcon(FiguraIncluirExcluir(mais));
    b->setToolTip(dica);
    // In a dialog, Qt lets Enter press an auto-default button; switched off, Enter typed in a
    // field cannot add or remove a line by accident.
    b->setAutoDefault(false);
    MonitoraCampo(b);
    connect(b, &QPushButton::clicked, this, acao);
}

bool TelaDistribuicao::Calcula_Participacao()
{
    return calculaTotal(tdbgMunicipios(), *m_xaMunicipios, cParticipacao,
                        QStringLiteral("O percentual total não poderá exceder 100%."));
}

bool TelaDistribuicao::Calcula_Percentual()
{
    return calculaTotal(tdbgConsumoSetorial(), *m_xaConsumoSetorial, cPercentual,
                        QStringLiteral("O percentual não poderá exceder 100%."));
}

// The footer is written before the check, so it shows the sum even when it is too high: lines of
// 60 and 45 leave 105 in the footer and return false. m_blnAvisoTotal silences only the message;
// the result is the same, so a caller can test the total quietly.
bool TelaDistribuicao::calculaTotal(GradeMatriz* grade, const MatrizGrade& matriz, int coluna, const QString& excesso)
{
    const QList<QVariant> celulas = Participacoes(matriz, coluna);
    grade->setRodape(coluna, RodapeParticipacoes(celulas));
    if (!ExcedeCem(SomaParticipacoes(celulas)))
        return true;
    if (m_blnAvisoTotal)
        mensagem(excesso, vbInformation);
    grade->atualiza();
    return false;
}

void TelaDistribuicao::CalculoEstatistico()
{
    // Shares are grouped by the country of each destination line, giving a domestic part, a
    // foreign part and their sum. The labels are rewritten from the array each time, so this has
    // to run after every change to the lines.
    const EstatisticaMercado e = CalculaEstatistica(ParticipacoesPais(*m_xaMunicipios));
    rotulo(QStringLiteral("lblTotalMercadoInterno"))
        ->setText(QStringLiteral("Mercado Interno: %1 %").arg(TextoEstatistica(e.interno)));
    rotulo(QStringLiteral("lblTotalMercadoExterno"))
        ->setText(QStringLiteral("Mercado Externo: %1 %").arg(TextoEstatistica(e.externo)));
    rotulo(QStringLiteral("lblTotalMercado"))->setText(QStringLiteral("Total: %1 %").arg(TextoEstatistica(e.total())));
}

// Judges a key before the box takes it. The character is passed by reference, and setting it to 0
// drops the key; left as it is, the box goes on to handle it.
void TelaDistribuicao::percentual_KeyPress(ValorMonetario* campo, int& caractere, const QString& mensagemExcesso)
{
    if (caractere != teclado::vbKeyReturn)
        SetaTooBox(campo);
    // The text as the box shows it, where the keys go.
    const TeclaPercentual r =
        CriticaTeclaPercentual(campo->txtValorMonetario()->text(), campo->SelStart(), campo->SelLength(), caractere);
    if (r.excedeu) {
        // The refused value is shown while the message is up, so the user sees what exceeded the
        // limit. The text the check returned is then put back and fully selected, so the next
        // digit typed replaces it, and the key is dropped because it has already been dealt with.
        campo->setText(r.candidato);
        mensagem(mensagemExcesso, vbCritical);
        campo->setText(r.texto);
        campo->setSelStart(0);
        campo->setSelLength(static_cast<int>(r.texto.size()));
        campo->setFocus(Qt::OtherFocusReason);
        caractere = 0;
        return;
    }
    if (r.texto != campo->txtValorMonetario()->text())
        campo->setText(r.texto);
    if (!r.aceita)
        caractere = 0;
}

bool TelaDistribuicao::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // Enter in a list moves on as Tab does.
    if (tipo == QEvent::KeyPress && teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
        // Key events arrive at the inner combo box, so that is what objeto is compared with, not
        // the UCComboBox around it. Returning true ends the Enter there, and the Tab sent takes
        // its place.
        for (UCComboBox* lista : {listaUnidade(), UCcmbMinerio(), UCcmbPais(), UCcmbUF(), UCcmbMunicipio()}) {
            if (objeto == lista->cmbBox()) {
                teclado::EnviaTab(lista->cmbBox());
                return true;
            }
        }
    }
    if (objeto == txtCarregaUso() && tipo == QEvent::KeyPress) {
        // The box only shows the use picked in the tree: Delete empties it, and no key typed there is a change of
        // the distribution. Enter and Esc keep their meaning.
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Delete) {
            txtCarregaUso()->clear();
            return true;
        }
        const int caractere = teclado::CodigoCaractere(tecla);
        // Other keys skip TelaCapitulo's filter, where they could count as an edit, and go to the
        // plain Qt one, which does not consume them. The read-only box therefore still receives
        // them, for moving the caret or copying.
        if (caractere != teclado::vbKeyReturn && caractere != teclado::vbKeyEscape)
            return QWidget::eventFilter(objeto, evento);
    }
    // The tree dropped down closes as the user leaves it, not while a popup, another window or the menu bar has the
    // focus.
    if (objeto == treUso() && tipo == QEvent::FocusOut && EntraOuSai(static_cast<QFocusEvent*>(evento)))
        treUso()->hide();
    // The tree's loss of focus comes through here as well: closing it does not consume the event.
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
