/*
 * Loads, shows and stores a report's declarant and its addresses, with the profile deciding where
 * the two screens differ. The grid's current row drives the fields: reopening the grid and then
 * calling mostraRegistroAtual brings stored values to the screen. A save runs the other way:
 * dadosDeclarante and dadosEndereco read the fields, NovoRegistro or SalvarRegistro writes them,
 * and m_enderecoGravado and m_idGravado carry the written keys to AposGravar. The report key lives
 * in the global state, so it has to be current before the grid is reopened. Inside a write a
 * failure is recorded with RegistraErro and returned as false, while loading and display show
 * theirs at once.
 */
#include "registration/declarante/TelaDeclarante.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "core/EstadoGlobal.h"
#include "core/Pessoa.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

// The tool bar's size on these screens, in twips.
constexpr int kLarguraBarra = 1755;
constexpr int kAlturaBarra = 330;

} // namespace

// The profile is kept by reference and must outlive the screen. The order of the calls matters:
// ligaCampos looks up controls and the grid that criaControles makes, and Form_Load comes last so
// that the lists and fields are filled with their signals already connected.
TelaDeclarante::TelaDeclarante(const PerfilDeclarante& perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(perfil), m_layout(this)
{
    DefineTiposMonitorados(
        {QStringLiteral("QLineEdit"), QStringLiteral("QComboBox"), QStringLiteral("zev::UCComboBox")});
    DefineDicasBarra(QStringLiteral("Novo Endereço"), QStringLiteral("Salvar Endereço"),
                     QStringLiteral("Excluir Endereço"), QStringLiteral("Cancelar Endereço"));
    criaControles();
    ligaCampos();
    DefineRegrasCritica(m_perfil.regras);
    Form_Load();
}

void TelaDeclarante::criaControles()
{
    m_layout.cria(m_perfil.controles);
    const QColor fundo = CorFundoCampo(this);
    for (const ItemLayout& item : m_perfil.controles) {
        QWidget* w = controle(item.nome);
        switch (item.tipo) {
        case TipoControle::Rotulo: {
            auto* rotulo = static_cast<QLabel*>(w);
            if (m_perfil.rotulosAEsquerda.contains(item.nome)) {
                rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                break;
            }
            // A right-aligned label whose text needs more room than the twips give grows to the left.
            rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Example: a label at left 10 with width 50 has right() 59. A text needing 55 gives
            // left 5; one needing 80 is cut to 60, which puts the label at left 0. The right edge
            // stays at 59, and the label cannot start outside the screen.
            const QRect r = rotulo->geometry();
            const int largura = std::min(std::max(r.width(), rotulo->sizeHint().width()), r.right() + 1);
            rotulo->setGeometry(r.right() + 1 - largura, r.top(), largura, r.height());
            break;
        }
        case TipoControle::Texto:
        case TipoControle::Mascara:
            PintaFundo(w, fundo);
            break;
        case TipoControle::Combo:
            // The choices travel in the row's caption: "A|B|C" gives three entries.
            static_cast<QComboBox*>(w)->addItems(item.legenda.split(QLatin1Char('|')));
            break;
        default:
            break;
        }
    }
    // m_grade is null until here, and ligaCampos, Form_Load and the display methods use it without
    // a check.
    m_grade = m_layout.controle<GradeLista>(m_perfil.grade);
    m_grade->defineColunas(m_perfil.colunasGrade);
    m_grade->defineChave({QStringLiteral("IdEnderecoComplementar")});
    DefineListaRegistros(m_grade);

    if (!m_perfil.campos.idFixo.isEmpty()) {
        QLineEdit* fixo = texto(m_perfil.campos.idFixo);
        // Prepared hidden; Form_Load swaps it in for the id field when the report carries the
        // placeholder id.
        fixo->setText(kIdProvisorio);
        fixo->setEnabled(false);
        fixo->hide();
    }
    // The tool bar stands in the screen's own order with the fields.
    ToolbarZEV()->setObjectName(m_perfil.barra);
    m_layout.ordemTabulacao(m_perfil.ordemTabulacao);
    // The focus given to the screen goes to the name field.
    setFocusProxy(controle(m_perfil.campos.nome));
    posicionaBarra();
}

void TelaDeclarante::posicionaBarra()
{
    PosicionaBarra(m_perfil.barraLeft, m_perfil.barraTop, kLarguraBarra, kAlturaBarra);
}

void TelaDeclarante::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    // Placed after the base class has handled the resize, so that the profile's position is the
    // last one applied.
    posicionaBarra();
}

void TelaDeclarante::Form_Load()
{
    telefonesNoPrimeiro();
    for (const QString& nome :
         {m_perfil.campos.naturezaJuridica, m_perfil.campos.atividadePrincipal, m_perfil.campos.uf}) {
        if (nome.isEmpty())
            continue;
        UCComboBox* lista = combo(nome);
        lista->setConexao(Conexao());
        // Legal natures and activities keep the order of their codes.
        if (nome != m_perfil.campos.uf)
            lista->setSorted(false);
        // Connection and sort setting are given before the list is filled. A list that fails shows
        // its error and the load goes on with the next one.
        if (!lista->preencheCombo())
            MostraErro(lista->erro());
    }
    // The municipalities are not filled here: they depend on the state, and ufClick queries them
    // once one is chosen.
    combo(m_perfil.campos.municipio)->setConexao(Conexao());
    abreGrade();
    Carrega();
    if (m_grade->temRegistroAtual())
        ajustaExcluir();

    CampoMascara* id = mascara(m_perfil.campos.id);
    if (!m_perfil.campos.idFixo.isEmpty() && g.gstrMineradorCPF_CNPJ == kIdProvisorio) {
        // The placeholder report id is no CNPJ: a box that cannot be edited shows it in the field's place.
        id->setMascara(QString());
        id->setTexto(kIdProvisorio);
        id->hide();
        texto(m_perfil.campos.idFixo)->show();
    } else {
        id->setTexto(g.gstrMineradorCPF_CNPJ);
    }
    // Read from the field after Carrega, so the program-wide name matches what the screen shows.
    g.gstrNomeDeclarante = texto(m_perfil.campos.nome)->text().trimmed();
}

void TelaDeclarante::abreGrade()
{
    // The rows are selected by the global id and base year. A caller that has changed the
    // declarant's id must update the global first, or the grid opens for the old key.
    if (!m_grade->abreComando({g.gstrMineradorCPF_CNPJ, g.gstrAnoBaseZEV}, m_perfil.comando, {},
                              QStringLiteral("IdEnderecoComplementar")))
        MostraErro(m_grade->ultimoErro());
}

int TelaDeclarante::QuantidadeRegistros() const
{
    return m_grade->totalRegistros();
}

void TelaDeclarante::MontaTelaMinerador()
{
    // Held in a named local so that it lasts until the method returns; as a temporary it would end
    // before the fields are filled.
    const auto preenchendo = PreenchimentoPorCodigo();
    if (!m_grade->temRegistroAtual()) {
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        // 1 is the mode that AposGravar handles as an inclusion.
        OperacaoForm = 1;
        telefonesNoPrimeiro();
        return;
    }
    m_layout.mostra(m_grade->registroAtual());

    const PessoaPesquisada pesquisa = PesquisaPessoa(g.gstrAnoBaseZEV, g.gstrMineradorCPF_CNPJ, m_perfil.nome);
    if (!pesquisa.ok())
        MostraErroPessoa(pesquisa.erro);
    // The flag is raised here but not lowered. mostraRegistroAtual and CliqueGrade clear it before
    // calling; Esc comes straight here, so a match found earlier stays in force.
    if (pesquisa.cadastrada())
        blnPessoaCadastrada = true;
    // The later save or delete addresses the stored row by this number, so it has to follow the
    // address on display.
    intIdEndereco = m_grade->campo(QStringLiteral("IdEnderecoComplementar")).toInt();
    ajustaExcluir();
    g.gstrNomeDeclarante = texto(m_perfil.campos.nome)->text().trimmed();
}

// With no row or one row Delete goes off. With two or more it goes on if the profile asks for it;
// otherwise the button keeps the state it had.
void TelaDeclarante::ajustaExcluir()
{
    // The only address cannot be deleted.
    if (m_grade->totalRegistros() <= 1)
        botao(BotaoExcluir)->setEnabled(false);
    else if (m_perfil.habilitaExcluirComEnderecos)
        botao(BotaoExcluir)->setEnabled(true);
}

void TelaDeclarante::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    blnAlteraCampo = false;
    // The fields passed are the ones kept: id, name and whatever else the profile lists as
    // identification survive, so a further address can be typed for the same declarant.
    m_layout.limpa(m_perfil.identidade);
    // The municipalities listed were those of the state just cleared.
    combo(m_perfil.campos.municipio)->Clear();
}

// Both flags describe the address shown before, so they are reset first; MontaTelaMinerador may
// then raise blnPessoaCadastrada again for the new one.
void TelaDeclarante::mostraRegistroAtual()
{
    blnPessoaCadastrada = false;
    blnAlteraEndereco = false;
    MontaTelaMinerador();
}

void TelaDeclarante::CliqueGrade()
{
    // When the click is not to change the display, fields, flags and phone slots stay as they are.
    if (!MostraPeloClique(m_grade))
        return;
    blnPessoaCadastrada = false;
    blnAlteraEndereco = false;
    if (!m_grade->vazia())
        MontaTelaMinerador();
    telefonesNoPrimeiro();
}

void TelaDeclarante::MudancaCelulaAtual(int, int)
{
    // The grid reports the move before its current record follows the new cell: it follows here first.
    const int linha = m_grade->visao()->currentIndex().row();
    // The row is -1 when the view has no current cell; the grid is then not moved, but the fields
    // are still shown again from its current record.
    if (linha >= 0 && linha != m_grade->linhaAtual())
        m_grade->moveTo(linha);
    mostraRegistroAtual();
}

void TelaDeclarante::Form_Activate()
{
    // An invalid id makes idLostFocus show its message, and the focus goes to the name all the
    // same. Without the flag, leaving the id field that way would run the check and its message a
    // second time. The flag returns to its former value on exit.
    const QScopedValueRollback<bool> ativando(m_ativando, true);
    idLostFocus();
    texto(m_perfil.campos.nome)->setFocus(Qt::OtherFocusReason);
}

void TelaDeclarante::TeclaEsc()
{
    MontaTelaMinerador();
}

void TelaDeclarante::InicioComando(int)
{
    // A command can arrive while the cursor is still in the name box, before leaving it has
    // trimmed the text and put it in upper case.
    nomeLostFocus();
}

void TelaDeclarante::AposNovo()
{
    // New has just cleared the address part for a further address of the same declarant.
    telefonesNoPrimeiro();
    texto(m_perfil.campos.endereco)->setFocus(Qt::OtherFocusReason);
}

DadosDeclarante TelaDeclarante::dadosDeclarante() const
{
    // A natural person's screen has no company fields: their columns read as absent, and stay Null.
    const QVariantHash valores = m_layout.le();
    DadosDeclarante d;
    // Id and name are taken as plain text; the optional columns stay variants, so that an absent
    // value remains distinct from an empty text.
    d.id = valores.value(QStringLiteral("MineradorCPF_CNPJ")).toString();
    d.nome = valores.value(QStringLiteral("Nome")).toString();
    d.retificador = g.gblnRetificador;
    d.empresa = m_perfil.empresa;
    d.nomeFantasia = valores.value(QStringLiteral("NomeFantasia"));
    d.sigla = valores.value(QStringLiteral("Sigla"));
    d.idNaturezaJuridica = valores.value(QStringLiteral("IdNaturezaJuridica"));
    d.idAtividadePrincipal = valores.value(QStringLiteral("IdAtividadeEconomicaPrincipal"));
    return d;
}

DadosEndereco TelaDeclarante::dadosEndereco() const
{
    const QVariantHash valores = m_layout.le();
    DadosEndereco e;
    e.endereco = valores.value(QStringLiteral("Endereco"));
    e.bairro = valores.value(QStringLiteral("Bairro"));
    e.idMunicipio = valores.value(QStringLiteral("IdMunicipio"));
    e.cep = valores.value(QStringLiteral("CEP"));
    e.caixaPostal = valores.value(QStringLiteral("CaixaPostal"));
    e.homePage = valores.value(QStringLiteral("HomePage"));
    e.email = valores.value(QStringLiteral("Email"));
    // A phone kind the screen lacks leaves its stored numbers alone.
    const auto telefones = [&valores](const QString& prefixo, QVariantList& numeros) {
        // Columns are numbered from 1 and the loop ends at the first one missing: with
        // TelefoneFixo1 and TelefoneFixo2 on the screen the list gets two entries, with neither it
        // stays empty.
        for (int k = 1; k <= 3 && valores.contains(prefixo + QString::number(k)); ++k)
            numeros << valores.value(prefixo + QString::number(k));
    };
    telefones(QStringLiteral("TelefoneFixo"), e.fixos);
    telefones(QStringLiteral("TelefoneFax"), e.faxes);
    telefones(QStringLiteral("TelefoneCelular"), e.celulares);
    return e;
}

// An empty result means that the error is already recorded, so callers just return false.
std::optional<PessoaPesquisada> TelaDeclarante::pesquisaPessoa(const ChaveRelatorio& chave)
{
    PessoaPesquisada pesquisa = PesquisaPessoa(chave.anoBase, chave.declarante, m_perfil.nome);
    if (pesquisa.ok())
        return pesquisa;
    RegistraErro(pesquisa.erro, kTituloPessoa);
    return std::nullopt;
}

// Reads the saved address back through the grid's own command and hands that row to the other
// person tables. The key must be the one the rows have after the save, since a corrected id has
// already replaced the old one.
bool TelaDeclarante::propagaPessoa(const ChaveRelatorio& chave, int numeroEndereco)
{
    const ResultadoComando registro =
        AbreComando(chave, m_perfil.comando, {{QStringLiteral("IdEnderecoComplementar"), numeroEndereco}});
    if (!registro.ok()) {
        RegistraErro(registro.erro);
        return false;
    }
    // No row under that number leaves nothing to carry on, and the save still counts as good.
    if (registro.linhas.isEmpty())
        return true;
    // The other person rows of this id as the database holds them now (a corrected id included).
    const std::optional<PessoaPesquisada> pesquisa = pesquisaPessoa(chave);
    if (!pesquisa)
        return false;
    const ResultadoPropagacao propagacao =
        PreencheDadosPessoa(chave, m_perfil.nome, registro.linhas.first(), *pesquisa);
    if (!propagacao.ok()) {
        RegistraErro(propagacao.erro, kTituloPessoa);
        return false;
    }
    return true;
}

bool TelaDeclarante::atualizaNome(const QString& id)
{
    // A local copy is passed, so whatever the call does to the id does not reach the caller.
    QString idPessoa = id;
    QSqlError erro;
    if (AtualizaNomePessoa(idPessoa, texto(m_perfil.campos.nome)->text(), &erro))
        return true;
    RegistraErro(erro);
    return false;
}

bool TelaDeclarante::NovoRegistro(const ChaveRelatorio& chave)
{
    QSqlError erro;
    bool existe = false;
    if (!DeclaranteExiste(chave, existe, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Kept for AposGravar, which grows the chapter tree after a first save. For a further address
    // existe is true, and both the declarant insert and the person lookup below are skipped.
    blnPrimeiroCadastro = !existe;
    if (!existe) {
        if (!IncluiDeclarante(chave, dadosDeclarante(), &erro)) {
            RegistraErro(erro);
            return false;
        }
    } else if (m_perfil.enderecoExistenteFocaEndereco) {
        texto(m_perfil.campos.endereco)->setFocus(Qt::OtherFocusReason);
    }
    const int numero = IncluiEndereco(chave, dadosEndereco(), &erro);
    // Address number 0 stands for failure.
    if (numero == 0) {
        RegistraErro(erro);
        return false;
    }
    m_enderecoGravado = numero;
    if (blnPrimeiroCadastro) {
        // An empty screen looked nobody up when it was filled: the person tables are searched now.
        const std::optional<PessoaPesquisada> pesquisa = pesquisaPessoa(chave);
        if (!pesquisa)
            return false;
        blnPessoaCadastrada = pesquisa->cadastrada();
        // Answering No keeps the save and leaves the other tables alone; a propagation that fails
        // after Yes makes the whole inclusion fail.
        if (blnPessoaCadastrada && MsgBox(TextoMensagem(175), vbQuestion + vbYesNo, windowTitle()) == vbYes &&
            !propagaPessoa(chave, numero))
            return false;
        blnAlteraEndereco = false;
    }
    return true;
}

bool TelaDeclarante::SalvarRegistro(const ChaveRelatorio& anterior)
{
    const DadosDeclarante declarante = dadosDeclarante();
    QSqlError erro;
    // The old name has to be read before AlteraDeclarante overwrites it, or the comparison below
    // could not see a change of name.
    const QString nomeAnterior = NomeDeclarante(anterior, &erro);
    if (erro.isValid() || !AlteraDeclarante(anterior, declarante, &erro)) {
        // Without an error the report has no declarant row and nothing is stored.
        if (erro.isValid())
            RegistraErro(erro);
        return false;
    }
    const bool alterado = declarante.id != anterior.declarante || declarante.nome != nomeAnterior;
    // From here on the report is the one under the new key; the program-wide key follows once the save is
    // committed.
    const ChaveRelatorio chave{declarante.id, anterior.anoBase};
    bool sede = false;
    const int numero = GravaEndereco(chave, intIdEndereco, dadosEndereco(), &sede, &erro);
    if (numero == 0) {
        RegistraErro(erro);
        return false;
    }
    // These two outlive the call: AlterarRegistro needs the new id for the name update, and
    // AposGravar uses both once the save is committed.
    m_enderecoGravado = numero;
    m_idGravado = declarante.id;

    // Propagation takes the address that the grid will stand on afterwards. If address 3 was
    // saved, that is 3 for a profile that returns to it and 1 for the other.
    const int enderecoMostrado = m_perfil.alteracaoVoltaAoEndereco ? numero : 1;
    if (sede) {
        if (m_perfil.pesquisaPessoaAoGravarSede) {
            const std::optional<PessoaPesquisada> pesquisa = pesquisaPessoa(chave);
            if (!pesquisa)
                return false;
            blnPessoaCadastrada = pesquisa->cadastrada();
        }
        // The question needs all three: the headquarters was saved, the person is known elsewhere
        // and an address field was edited.
        if (blnPessoaCadastrada && blnAlteraEndereco &&
            MsgBox(TextoMensagem(175), vbQuestion + vbYesNo, windowTitle()) == vbYes &&
            !propagaPessoa(chave, enderecoMostrado))
            return false;
        blnAlteraEndereco = false;
    }
    // A changed id or name is carried to the other tables without asking, whatever was answered
    // above.
    return !alterado || propagaPessoa(chave, enderecoMostrado);
}

ResultadoExclusaoEndereco TelaDeclarante::excluiEndereco(QSqlError& erro)
{
    const ResultadoExclusaoEndereco resultado = ExcluiEndereco(g.chaveRelatorio(), intIdEndereco, &erro);
    if (resultado == ResultadoExclusaoEndereco::UnicoEndereco ||
        (resultado == ResultadoExclusaoEndereco::SemEndereco && m_perfil.recusaSemEndereco))
        MsgBox(m_perfil.mensagemUnicoEndereco, vbInformation, windowTitle());
    return resultado;
}

bool TelaDeclarante::ExcluirRegistro()
{
    QSqlError erro;
    const ResultadoExclusaoEndereco resultado = excluiEndereco(erro);
    if (resultado == ResultadoExclusaoEndereco::Falhou)
        RegistraErro(erro);
    // A refused delete also gives false, but records no error: excluiEndereco has dealt with the
    // message.
    return resultado == ResultadoExclusaoEndereco::Excluido;
}

QString TelaDeclarante::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir o registro?");
}

bool TelaDeclarante::IncluirRegistro()
{
    const ChaveRelatorio chave = g.chaveRelatorio();
    // A new address belongs to the report's declarant: its name goes to the person rows of that id.
    return NovoRegistro(chave) && atualizaNome(chave.declarante);
}

bool TelaDeclarante::AlterarRegistro()
{
    // m_idGravado is set inside SalvarRegistro, so the name goes to the corrected id; the left
    // operand must run first.
    return SalvarRegistro(g.chaveRelatorio()) && atualizaNome(m_idGravado);
}

void TelaDeclarante::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    // Taken before the grid is reopened and the fields are filled again from the stored row.
    const QString nome = texto(m_perfil.campos.nome)->text();
    JanelaPrincipal* janela = PrincipalDe(this);
    if (modo == 2) {
        // Must precede abreGrade, which selects by this id: after a correction the old id would no
        // longer find the addresses.
        g.gstrMineradorCPF_CNPJ = m_idGravado;
        if (janela)
            janela->DefinePainel(2, m_idGravado);
    }
    g.gstrNomeDeclarante = nome.trimmed();
    if (janela)
        janela->DefinePainel(3, nome);

    abreGrade();
    // An inclusion moves to the new address in both profiles; an alteration does so if the profile
    // asks for it.
    if (modo == 1 || m_perfil.alteracaoVoltaAoEndereco)
        m_grade->localiza(QStringLiteral("IdEnderecoComplementar"), m_enderecoGravado);
    mostraRegistroAtual();
    if (modo == 2 || m_perfil.repoeTelefonesAoIncluir)
        telefonesNoPrimeiro();

    // Without a main window the screen is already up to date; what follows concerns the chapter
    // tree.
    if (janela == nullptr)
        return;
    if (modo == 1 && blnPrimeiroCadastro)
        CresceArvoreCadastro(*janela, m_perfil.empresa);
    RecolocaInformacoesComplementares(*janela);
}

void TelaDeclarante::MontaTela()
{
    MontaTelaMinerador();
}

void TelaDeclarante::AposExcluir()
{
    // Just the grid is renewed here; the fields and the address number follow in
    // RecarregaAposExcluir.
    abreGrade();
}

void TelaDeclarante::RecarregaAposExcluir()
{
    mostraRegistroAtual();
}

QLineEdit* TelaDeclarante::texto(const QString& nome) const
{
    return m_layout.controle<QLineEdit>(nome);
}

CampoMascara* TelaDeclarante::mascara(const QString& nome) const
{
    return m_layout.controle<CampoMascara>(nome);
}

UCComboBox* TelaDeclarante::combo(const QString& nome) const
{
    return m_layout.controle<UCComboBox>(nome);
}

QLineEdit* TelaDeclarante::caixaTelefone(const TelefonesDeclarante& telefones, int indice) const
{
    // Box indexes run from 0 to 2, while the phone columns are numbered from 1.
    return texto(telefones.caixas + QLatin1Char('_') + QString::number(indice));
}

} // namespace zev
