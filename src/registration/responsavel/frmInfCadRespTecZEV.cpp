/*
 * Builds and runs the screen that edits the person preparing the open report, together with that
 * report's ART. Mapped controls carry a column name, so the same layout object shows a record and
 * reads the fields back as values. Loading goes from the report's key through the stored row to
 * the fields; saving goes back through DadosResponsavelZEV to the person row, the report and the
 * other person tables. The consent answer and the two dialog texts have no mapped column, so
 * loading, clearing and saving treat them separately. OperacaoForm (1 inserts, 2 rewrites) and
 * m_vinculado steer the path taken.
 */
#include "registration/responsavel/frmInfCadRespTecZEV.h"

#include "controls/CampoMascara.h"
#include "controls/DialogoProfissaoTecnico.h"
#include "controls/TecnicoPessoa.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Pessoa.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "registration/declarante/PerfilDeclarante.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

// Handed to the frame and also to PesquisaPessoa and PreencheDadosPessoa as the name of the asking
// screen. The entry source has a constant of the same name in its own unnamed namespace, which
// holds the name box instead.
const QString kNome = QStringLiteral("frmInfCadRespTecZEV");
const QString kLegenda = QStringLiteral("Responsável pela elaboração do ZEV");

// The tool bar's size on this screen, in twips.
constexpr int kLarguraBarra = 1755;
constexpr int kAlturaBarra = 330;
// With the width above, the bar ends at 7715 + 1755 = 9470, the same right edge as the frames (30
// + 9440), so a change of one of these numbers breaks the alignment.
constexpr int kBarraLeft = 7715;
constexpr int kBarraTop = 5985;

// Ties the CPF field to the report's column; the same key reads the CPF back from the field values
// and from the record of ResponsavelDoRelatorio.
const QString kColunaCpf = QStringLiteral("ResponsavelZevCPF");
// The report's own columns, which a person taken over from the person tables leaves as typed.
const QStringList kColunasArt = {QStringLiteral("ResponsavelZevNumeroART"), QStringLiteral("ResponsavelZevDataArt"),
                                 QStringLiteral("ResponsavelZevIdJurisdicaoART")};

// Positions inside a frame count from that frame's corner: the profession label at 330 in the CREA
// frame, itself at 750, stands at 1080 on the screen. A control without ComColuna is no part of
// what is read or shown by column name.
QVector<ItemLayout> controles()
{
    // These are the object names of the frames; each item names its frame as parent, and the entry
    // source finds the consent frame by the same text.
    const char* const id = "frmPrincipal";
    const char* const crea = "frmCrea";
    const char* const art = "frmART";
    const char* const outros = "fraProfissaoOutros";
    const LeituraValor vazio = LeituraValor::VazioNulo;
    // Despite its name and its frame's name, this label asks for the consent to publication, and
    // HabilitaProfissaoOutros hides it when the profession is "Outros".
    ItemLayout consentimento =
        ItemRotulo("lblProfissaoOutros",
                   "Autoriza a inclusão dos seus dados (nome, profissão, endereço para correspondência e telefones) no "
                   "cadastro público de profissionais da mineração, a ser divulgado pelo VELM?",
                   120, 120, 9195, outros, 420);
    // clang-format off
    QVector<ItemLayout> itens{
        ItemMoldura(id, "Identificação", 30, 30, 9440, 705),
        ItemRotulo("lblRespCPFResp", "CPF:", 120, 330, 420, id),
        ComColuna(ItemMascara("mskRespCPFResp", "###.###.###-##", 600, 270, 1425, id), kColunaCpf),
        ItemRotulo("lblRespNomeResp", "Nome:", 2250, 330, 540, id),
        ComColuna(ItemCaixa("txtRespNome", 2850, 270, 6465, 80, id), "Nome"),

        ItemMoldura(crea, "CREA - Registro Profissional", 30, 750, 9440, 705),
        ItemRotulo("lblRespProfissaoResp", "Profissão:", 120, 330, 810, crea),
        ComColuna(ItemLista("cmbRespProfissao", "Tb_Profissao", "DescProfissao", "IdProfissao",
                            960, 270, 3135, crea), "IdProfissao"),
        ItemRotulo("lblRespARTNumero", "Número:", 4230, 330, 690, crea),
        ComColuna(ItemCaixa("txtRespCREANumero", 4950, 270, 1800, 25, crea), "NumeroCREA", vazio),
        ItemRotulo("lblRespARTJurisdicao", "Jurisdição:", 6870, 330, 870, crea),
        ComColuna(ItemLista("cmbRespCREAJurisdicao", "Tb_Jurisdicao", "DescJurisdicao", "IdJurisdicao",
                            7770, 270, 1545, crea), "IdJurisdicaoCREA"),

        ItemMoldura(art, "ART de Elaboração do ZEV", 30, 1470, 9440, 705),
        ItemRotulo("lblRespCREANumero", "Número:", 120, 330, 810, art),
        ComColuna(ItemCaixa("txtRespARTNumero", 960, 270, 3135, 25, art), "ResponsavelZevNumeroART", vazio),
        ItemRotulo("txtRespDataART", "Data:", 4230, 330, 690, art),
        ComColuna(ItemMascara("mskRespDataElabZEV", "##/##/####", 4950, 270, 1200, art), "ResponsavelZevDataArt"),
        ItemRotulo("lblRespCREAJurisdicao", "Jurisdição:", 6870, 330, 870, art),
        ComColuna(ItemLista("cmbRespARTJurisdicao", "tb_Jurisdicao", "DescJurisdicao", "IdJurisdicao",
                            7770, 270, 1545, art), "ResponsavelZevIdJurisdicaoART"),

    };
    // clang-format on
    itens += ItensEnderecoPessoa({2190, 1995, {300, 705, 1125, 1545}, 50, 4200, 735});
    // clang-format off
    itens += {
        ItemMoldura(outros, "", 30, 4950, 9440, 900),
        consentimento,
        {QStringLiteral("OptSim"), TipoControle::Opcao, QStringLiteral("Sim"), 3480, 585, 900, 255, 0,
         QString::fromLatin1(outros)},
        {QStringLiteral("OptNao"), TipoControle::Opcao, QStringLiteral("Não"), 4620, 585, 900, 255, 0,
         QString::fromLatin1(outros)},
        {QStringLiteral("Command1"), TipoControle::Botao, QStringLiteral("Cadastrar Profissão e/ou Ato CONFEA/CREA"),
         30, 5970, 3900, 375},
    };
    // clang-format on
    return itens;
}

} // namespace

// The order of the steps matters: handlers look their controls up by name, and the first load
// relies on those handlers, for instance to list the municipalities of the state shown.
frmInfCadRespTecZEV::frmInfCadRespTecZEV(QWidget* parent) : TelaCapitulo(kNome, kLegenda, parent), m_layout(this)
{
    criaControles();
    // Needs the controls of criaControles and must come before Form_Load, whose filling of the
    // lists already runs through the handlers connected here.
    ligaCampos();
    // clang-format off
    DefineRegrasCritica({
        {RegraCritica::SemDigito, QStringLiteral("mskRespCPFResp"), {}, true, true},
        {RegraCritica::Especial, QStringLiteral("mskRespCPFResp"), QStringLiteral("CPF Inválido."), false, false, true,
         CriticaRespTecnico::CpfInvalido},
        {RegraCritica::TextoVazio, QStringLiteral("txtRespNome"), {}, true, true},
        {RegraCritica::Especial, QStringLiteral("cmbRespProfissao"), {}, false, false, false,
         CriticaRespTecnico::CreaIncompleto},
        {RegraCritica::Especial, QStringLiteral("txtRespARTNumero"), {}, false, false, false,
         CriticaRespTecnico::ArtIncompleto},
        {RegraCritica::Especial, QStringLiteral("txtRespEndereco"), {}, true, true, false,
         CriticaRespTecnico::EnderecoECaixaVazios},
        {RegraCritica::SemEscolha, QStringLiteral("cmbRespUFResp")},
        {RegraCritica::SemEscolha, QStringLiteral("cmbRespMunicipio")},
        {RegraCritica::SemDigito, QStringLiteral("mskRespCEP")},
        {RegraCritica::Especial, QStringLiteral("mskRespCEP"), QStringLiteral("CEP incompleto."), true, false, false,
         CriticaRespTecnico::CepIncompleto},
        {RegraCritica::Especial, QStringLiteral("txtRespEmail"), {}, true, true, false, CriticaRespTecnico::EmailVazio},
        {RegraCritica::Especial, QStringLiteral("fraProfissaoOutros"), {}, false, false, false,
         CriticaRespTecnico::ConsentimentoSemResposta},
    });
    // clang-format on
    Form_Load();
}

// Creates the controls and then sets what the item list does not express: wrapping of the
// question, the bar's name and place, and the tab order.
void frmInfCadRespTecZEV::criaControles()
{
    CriaControlesTecnico(m_layout, controles());
    auto* pergunta = m_layout.controle<QLabel>(QStringLiteral("lblProfissaoOutros"));
    pergunta->setWordWrap(true);
    pergunta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stays hidden until cmbRespProfissao_Click finds "Outros" chosen.
    controle(QStringLiteral("Command1"))->hide();
    // The tab order below refers to the bar by this name, so the name has to be set first.
    ToolbarZEV()->setObjectName(QStringLiteral("ToolbarRespZEV"));
    // The tool bar stands after the phones, before the consent question.
    m_layout.ordemTabulacao({QStringLiteral("txtRespCelular_2"), QStringLiteral("ToolbarRespZEV"),
                             QStringLiteral("OptSim"), QStringLiteral("OptNao"), QStringLiteral("Command1")});
    posicionaBarra();
}

// Runs at creation and again on each resize, always from the same constants, so calling it
// repeatedly does no harm.
void frmInfCadRespTecZEV::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void frmInfCadRespTecZEV::resizeEvent(QResizeEvent* evento)
{
    // The frame handles the resize first; the bar is placed afterwards so that this screen's
    // position is the one that remains.
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// Prepares the lists before the first load, because a record can only be shown in a list that
// already has its entries.
void frmInfCadRespTecZEV::Form_Load()
{
    DefineTamanhoTwips(7300, 9585);
    for (const char* seletor : {"cmbRespFixo", "cmbRespFax", "cmbRespCelular"}) {
        // Selecting the entry that is already current emits no signal in Qt, so the boxes are
        // switched by a direct call as well; false leaves the focus where it is.
        m_layout.controle<QComboBox>(QLatin1String(seletor))->setCurrentIndex(0);
        trocaTelefone(QLatin1String(seletor), false);
    }
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir Responsável"),
                     QStringLiteral("Cancelar"));
    for (const char* nome : {"cmbRespUFResp", "cmbRespARTJurisdicao", "cmbRespCREAJurisdicao", "cmbRespProfissao"}) {
        UCComboBox* lista = combo(QLatin1String(nome));
        // The connection has to be set before preencheCombo, which reads the catalogue through it;
        // the sort order is likewise settled before filling.
        lista->setConexao(Conexao());
        // The professions keep the catalogue's order.
        if (lista->objectName() == QLatin1String("cmbRespProfissao"))
            lista->setSorted(false);
        if (!lista->preencheCombo())
            MostraErro(lista->erro());
    }
    // Only the connection is given here: the municipalities are read by cmbRespUFResp_Click once a
    // state is known.
    combo(QStringLiteral("cmbRespMunicipio"))->setConexao(Conexao());
    // With the fields still empty this hides the consent question until the data it depends on are
    // complete.
    HabilitaProfissaoOutros();
    OperacaoForm = 0;
    Carrega();
}

// The frame's load and the Esc key share one display function, so both show the report's person in
// the same way.
void frmInfCadRespTecZEV::MontaTela()
{
    MontaTelaRespTecnico();
}

// Reads the report's person afresh and fills the screen from it, or empties the screen when the
// report names nobody. A failed read is reported and then treated like a report without a person.
void frmInfCadRespTecZEV::MontaTelaRespTecnico()
{
    // Showing the profession runs its click handler, which would open the dialog for a stored
    // "Outros"; the flag prevents that and is restored on either return.
    const QScopedValueRollback<bool> montando(blnTelaMontada, false);
    QSqlError erro;
    const std::optional<QSqlRecord> registro = ResponsavelDoRelatorio(g.chaveRelatorio(), &erro);
    if (erro.isValid())
        MostraErro(erro);
    // QuantidadeRegistros answers from this flag, and TeclaEsc uses it to tell whether the screen
    // went back to waiting for a CPF.
    m_vinculado = registro.has_value();
    if (!registro) {
        // Also unlocks the CPF, so a report without a person can be given one by typing.
        LimpaCampos();
        return;
    }
    // Fills the mapped columns only; the consent and the dialog texts of the same record follow by
    // hand.
    m_layout.mostra(*registro);
    mostraDivulgacao(registro->value(QStringLiteral("DivulgacaoDados")));
    // Shown after the profession, whose click may have emptied the act.
    m_especificacao.profissao = registro->value(QStringLiteral("DescProfissaoOutros")).toString();
    m_especificacao.ato = registro->value(QStringLiteral("CONFEA_CREA")).toString();

    blnPessoaCadastrada = false;
    // Cleared after the fields are filled, so that nothing changed by the display itself can count
    // as an edit of the person's data.
    blnAlteraDadosPessoa = false;
    // Finds out whether the CPF also has rows in other person tables for this base year; only then
    // does a later save offer to carry changes on to them.
    const PessoaPesquisada pesquisa = PesquisaPessoa(g.gstrAnoBaseZEV, registro->value(kColunaCpf).toString(), kNome);
    if (!pesquisa.ok())
        MostraErroPessoa(pesquisa.erro);
    blnPessoaCadastrada = pesquisa.cadastrada();
    // A stored person's CPF is the key of its row, so it is locked while that person is shown.
    habilitaCpf(false);
}

// Works by overwriting the kept columns, in a copy of the record, with what the screen holds now,
// then showing the copy as a whole. The caller's record is not touched.
void frmInfCadRespTecZEV::mostraMantendo(const QSqlRecord& registro, const QStringList& colunasMantidas)
{
    QSqlRecord mostrado = registro;
    // Has to be read before mostra runs, as the fields still hold the typed values only until
    // then.
    const QVariantHash atuais = m_layout.le();
    for (const QString& coluna : colunasMantidas) {
        // A person row has no ART columns of the report, so a kept column may be absent from the
        // record; it is appended first, since setValue by name has no effect on a field that does
        // not exist.
        if (mostrado.indexOf(coluna) < 0)
            mostrado.append(QSqlField(coluna));
        mostrado.setValue(coluna, atuais.value(coluna));
    }
    m_layout.mostra(mostrado);
}

// Null, false and true are three different answers: Null leaves both buttons off, 0 selects "Não"
// and any other number selects "Sim".
void frmInfCadRespTecZEV::mostraDivulgacao(const QVariant& valor)
{
    auto* sim = m_layout.controle<QRadioButton>(QStringLiteral("OptSim"));
    auto* nao = m_layout.controle<QRadioButton>(QStringLiteral("OptNao"));
    if (valor.isNull()) {
        // Exclusive buttons never clear each other: the question shows unanswered.
        for (QRadioButton* opcao : {sim, nao}) {
            // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is
            // lifted for the change and put back at once; without it restored, both answers could
            // be on together.
            opcao->setAutoExclusive(false);
            opcao->setChecked(false);
            opcao->setAutoExclusive(true);
        }
        return;
    }
    (valor.toLongLong() != 0 ? sim : nao)->setChecked(true);
}

void frmInfCadRespTecZEV::habilitaCpf(bool habilitar)
{
    mascara(QStringLiteral("mskRespCPFResp"))->setEnabled(habilitar);
    // The proxy moves with the lock because a disabled field cannot take the focus: the CPF
    // receives it while it can be typed, the name box afterwards.
    setFocusProxy(habilitar ? controle(QStringLiteral("mskRespCPFResp")) : controle(QStringLiteral("txtRespNome")));
}

// Empties everything the screen holds about a person, also what lies outside the mapped fields,
// and leaves the CPF open for typing.
void frmInfCadRespTecZEV::LimpaCampos()
{
    // Lives until the function returns, so all the clearing below falls under it as filling by
    // code.
    const auto preenchendo = PreenchimentoPorCodigo();
    blnAlteraCampo = false;
    m_layout.limpa();
    // The municipalities listed were those of the state just cleared.
    combo(QStringLiteral("cmbRespMunicipio"))->Clear();
    mostraDivulgacao(QVariant());
    habilitaCpf(true);
    // These texts have no field on the screen; left in place, they would be saved with the next
    // person typed.
    m_especificacao.profissao.clear();
    m_especificacao.ato.clear();
}

void frmInfCadRespTecZEV::AjustaBotoes(EstadoBarra /*estado*/)
{
    // Only the button is disabled. The CPF lookup and CarregaExistente still run the command from
    // code to start an empty record.
    botao(BotaoNovo)->setEnabled(false);
}

// Rereads the stored person, which discards what was typed. With a person shown the operation mode
// is left alone; without one the screen turns to inserting.
void frmInfCadRespTecZEV::TeclaEsc()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTelaRespTecnico();
    if (!m_vinculado) {
        // The report names nobody: the screen waits for a CPF, as a new record.
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
    }
}

// Runs before the command itself, so it can still decide between the insert and the rewrite.
void frmInfCadRespTecZEV::InicioComando(int indice)
{
    // A command can start without the name box losing the focus; calling the handler here makes
    // sure the checks and the save see the trimmed name in capitals.
    txtRespNome_LostFocus();
    if (indice != BotaoSalvar || (OperacaoForm != 1 && OperacaoForm != 2))
        return;
    // A CPF already stored (for this report or another) is rewritten, whatever the screen started from.
    bool existe = false;
    // A CPF stored through another report turns mode 1 into 2, and a row deleted meanwhile turns 2
    // into 1. If the lookup fails, the mode stays as it was.
    if (ResponsavelArmazenado(mascara(QStringLiteral("mskRespCPFResp"))->texto(), existe))
        OperacaoForm = existe ? 2 : 1;
}

// Collects the save's values from three places: the mapped fields, the two consent buttons and the
// texts kept from the profession dialog.
DadosResponsavelZEV frmInfCadRespTecZEV::dadosResponsavel()
{
    const QVariantHash valores = m_layout.le();
    DadosResponsavelZEV d;
    d.cpf = valores.value(kColunaCpf).toString();
    // Takes the whole set of mapped values, the report's CPF and ART columns included; the ART is
    // also passed in its own members below.
    d.pessoa = valores;
    // A mask with nothing typed is no value.
    const auto mascarado = [this](const char* nome) {
        const CampoMascara* campo = mascara(QLatin1String(nome));
        return campo->vazio() ? QVariant() : QVariant(campo->texto());
    };
    // Replaces the value read from the layout, so an empty CEP mask goes out as Null and not as
    // text. The ART date gets the same treatment below.
    d.pessoa.insert(QStringLiteral("CEP"), mascarado("mskRespCEP"));
    // isHidden tells whether the frame itself was hidden, while isVisible would also be false
    // whenever the whole screen is not on display. Hidden means not asked, and the consent stays
    // Null.
    if (!controle(QStringLiteral("fraProfissaoOutros"))->isHidden())
        d.divulgacaoDados = m_layout.controle<QRadioButton>(QStringLiteral("OptSim"))->isChecked()   ? QVariant(true)
                            : m_layout.controle<QRadioButton>(QStringLiteral("OptNao"))->isChecked() ? QVariant(false)
                                                                                                     : QVariant();
    d.descProfissaoOutros = m_especificacao.profissao;
    d.confeaCrea = m_especificacao.ato;
    d.numeroArt = valores.value(QStringLiteral("ResponsavelZevNumeroART"));
    d.dataArt = mascarado("mskRespDataElabZEV");
    d.idJurisdicaoArt = valores.value(QStringLiteral("ResponsavelZevIdJurisdicaoART"));
    return d;
}

// Must run after GravaResponsavelZEV and in the same transaction, because it copies from the
// person row just written. A false return lets the frame undo the whole save.
bool frmInfCadRespTecZEV::propagaPessoa(const ChaveRelatorio& chave, const QString& cpf)
{
    // The other person rows of this CPF as the database holds them now.
    const PessoaPesquisada pesquisa = PesquisaPessoa(chave.anoBase, cpf, kNome);
    if (!pesquisa.ok()) {
        RegistraErro(pesquisa.erro, kTituloPessoa);
        return false;
    }
    QSqlError erro;
    // Reads the row back instead of using the fields, so what is carried on is what the database
    // stored. An absent row counts as a failure just like an error.
    const std::optional<QSqlRecord> gravado = ResponsavelZEV(cpf, &erro);
    if (!gravado) {
        RegistraErro(erro, kTituloPessoa);
        return false;
    }
    const ResultadoPropagacao propagacao = PreencheDadosPessoa(chave, kNome, *gravado, pesquisa);
    if (!propagacao.ok()) {
        RegistraErro(propagacao.erro, kTituloPessoa);
        return false;
    }
    return true;
}

// Writes in a fixed order: the person and the report's link, then the other person tables if the
// user agreed, then the name. The first failing step ends it with false, and nothing of the
// earlier steps may remain.
bool frmInfCadRespTecZEV::gravaResponsavel(bool insere)
{
    // Unasked, the consent is no answer.
    if (controle(QStringLiteral("fraProfissaoOutros"))->isHidden())
        mostraDivulgacao(QVariant());
    const DadosResponsavelZEV dados = dadosResponsavel();
    const ChaveRelatorio chave = g.chaveRelatorio();
    QSqlError erro;
    if (!GravaResponsavelZEV(chave, dados, insere, &erro)) {
        RegistraErro(erro, kTituloPessoa);
        return false;
    }
    // The answer was taken by CriticaGravacao before the transaction opened, so no question waits
    // on the user here.
    if (m_propagar && !propagaPessoa(chave, dados.cpf))
        return false;
    QString cpf = dados.cpf;
    // Done on every save, even when the user declined to carry the other data on: the name follows
    // the CPF everywhere.
    if (!AtualizaNomePessoa(cpf, texto(QStringLiteral("txtRespNome"))->text(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

bool frmInfCadRespTecZEV::NovoRegistro()
{
    // Inserting is right only if the CPF has no row yet, which InicioComando has just looked up.
    return gravaResponsavel(true);
}

bool frmInfCadRespTecZEV::SalvarRegistro()
{
    return gravaResponsavel(false);
}

// Brings the screen in line with what was stored. Nothing here may be relied on before the write
// has succeeded.
void frmInfCadRespTecZEV::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    if (modo == 2)
        ViewAlterForm(modo);
    // The values on the screen now equal the stored ones, so the next save asks about carrying
    // data on only after a new change.
    blnAlteraDadosPessoa = false;
    m_vinculado = true;
    habilitaCpf(false);
    // A declarant who prepares the report has just had the name carried into its own row.
    if (mascara(QStringLiteral("mskRespCPFResp"))->texto() == g.gstrMineradorCPF_CNPJ) {
        // The global keeps the trimmed name for the other screens, and the main window's panel is
        // refreshed only if this screen stands in such a window.
        const QString nome = texto(QStringLiteral("txtRespNome"))->text();
        g.gstrNomeDeclarante = nome.trimmed();
        if (JanelaPrincipal* janela = PrincipalDe(this))
            janela->DefinePainel(3, nome);
    }
}

// Translates the four outcomes into the frame's yes or no: both ways of letting the person go are
// a success, whether or not the row itself went.
bool frmInfCadRespTecZEV::ExcluirRegistro()
{
    QSqlError erro;
    switch (ExcluiResponsavelZEV(g.chaveRelatorio(), &erro)) {
    case ResultadoExclusaoResponsavel::Desvinculado:
    case ResultadoExclusaoResponsavel::Excluido:
        return true;
    // Nothing was changed and no error occurred, so false is returned without recording one.
    case ResultadoExclusaoResponsavel::SemResponsavel:
        return false;
    case ResultadoExclusaoResponsavel::Falhou:
        break;
    }
    RegistraErro(erro);
    return false;
}

void frmInfCadRespTecZEV::EntraEstadoVazio()
{
    // Takes effect only while the CPF is enabled, as Qt gives no focus to a disabled widget;
    // LimpaCampos enables it.
    controle(QStringLiteral("mskRespCPFResp"))->setFocus(Qt::OtherFocusReason);
}

void frmInfCadRespTecZEV::ViewForm()
{
    // Tells the dialog to handle the profession's name as well as the act. The texts held so far
    // go in, and the result replaces them.
    m_especificacao.comProfissao = idProfissao() == kProfissaoOutros;
    if (m_especificacao.comProfissao)
        m_especificacao =
            FrmEspecificaRespTecnico::Mostra(FrmEspecificaRespTecnico::Atuacao::ElaboracaoZEV, m_especificacao, this);
}

// Keeps the held texts equal to what the rewrite stored. After mode 2, profession 2 drops the name
// and keeps the act, no profession (0) drops both, and "Outros" (3) keeps both.
void frmInfCadRespTecZEV::ViewAlterForm(int operacao)
{
    const qint64 id = idProfissao();
    if ((id == 2 && operacao == 2) || id == 1) {
        m_especificacao.profissao.clear();
    } else if (id == 0 && operacao == 2) {
        m_especificacao.profissao.clear();
        m_especificacao.ato.clear();
    }
}

QLineEdit* frmInfCadRespTecZEV::texto(const QString& nome) const
{
    return m_layout.controle<QLineEdit>(nome);
}

CampoMascara* frmInfCadRespTecZEV::mascara(const QString& nome) const
{
    return m_layout.controle<CampoMascara>(nome);
}

UCComboBox* frmInfCadRespTecZEV::combo(const QString& nome) const
{
    return m_layout.controle<UCComboBox>(nome);
}

} // namespace zev
