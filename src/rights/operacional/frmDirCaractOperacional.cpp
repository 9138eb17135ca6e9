/*
 * Shows the operational characterizations of one report in a grid and the current one in the
 * fields above it, and carries new, changed and deleted rows to the database. A move in the grid
 * runs MontaTela, which fills the fields from the row, or clears them for a new record when there
 * is none. On a save, campos() takes a snapshot of the fields, CriticaGravacao judges it, and
 * IncluirRegistro or AlterarRegistro stores the values derived from it; the grid is then queried
 * again. OperacaoForm tells a new record (1) from a shown row (0), and the two blnExcluir flags
 * carry pending removals to the next change. Controls are reached by name through m_layout, so
 * criaControles must run first.
 */
#include "rights/operacional/frmDirCaractOperacional.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "core/EstadoGlobal.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "rights/operacional/CaracterizacaoOperacional.h"
#include "rights/operacional/frmDetalhesVEMLCaractOperacional.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlRecord>

namespace zev {

using namespace direitos;
using namespace platform;

namespace {

ItemLayout itemMoldura(const char* nome, int left, int top, int width, int height)
{
    return {QString::fromLatin1(nome), TipoControle::Moldura, QString(), left, top, width, height};
}

// The container comes before the size here, the reverse of the order in ItemLayout, so that a
// caller can name a container and leave the size at 0. Of the items below, txtDCOOutros alone
// passes a size (50).
ItemLayout itemControle(const char* nome, TipoControle tipo, const QString& legenda, int left, int top, int width,
                        int height, const char* conteiner = "", int tamanho = 0)
{
    return {QString::fromLatin1(nome),     tipo, legenda, left, top, width, height, tamanho,
            QString::fromLatin1(conteiner)};
}

ItemLayout itemRotulo(const char* nome, const QString& legenda, int left, int top, int width, const char* conteiner)
{
    return itemControle(nome, TipoControle::Rotulo, legenda, left, top, width, 195, conteiner);
}

// The caption is decoded as UTF-8 because "Não" is not plain ASCII; the control names are, so
// Latin-1 serves for them. Top, width and height are fixed so that a pair stands on one line:
// "Sim" at 7320 ends at 8160, before "Não" at 8280.
ItemLayout itemOpcao(const char* nome, const char* legenda, int left, const char* conteiner)
{
    return itemControle(nome, TipoControle::Opcao, QString::fromUtf8(legenda), left, 150, 840, 255, conteiner);
}

// A data-bound combo box over a statement of fixed text, its text and code columns.
ItemLayout itemLista(const char* nome, const char* sql, const char* campoTexto, const char* campoItem, int left,
                     int top, int width, const char* conteiner)
{
    ItemLayout i = itemControle(nome, TipoControle::Outro, QString(), left, top, width, 315, conteiner);
    const QString consulta = QString::fromLatin1(sql);
    const QString texto = QString::fromLatin1(campoTexto);
    const QString codigo = QString::fromLatin1(campoItem);
    // The factory runs later, when the layout creates the control, so it captures the strings by
    // value; references to these locals would dangle by then. The combo belongs to the parent it
    // is given. It has no connection and no rows yet: Form_Load fills the kind lists and
    // preencheTitulos the title list.
    i.fabrica = [consulta, texto, codigo](QWidget* pai) {
        auto* lista = new UCComboBox(pai);
        lista->setQuery(consulta);
        lista->setCampoTexto(texto);
        lista->setCampoItem(codigo);
        return lista;
    };
    return i;
}

} // namespace

frmDirCaractOperacional::frmDirCaractOperacional(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmDirCaractOperacional"), kLegendaCaracterizacaoOperacional, parent),
      m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Selecionar VELM"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // The controls must exist before the other steps, which work on them; m_grade too is set in
    // criaControles and used at once by Form_Load.
    criaControles();
    ligaCampos();
    Form_Load();
}

void frmDirCaractOperacional::criaControles()
{
    // Positions in twips; the kind lists share one place in the detail frame, and so do the reason and
    // the expected start of mining, since a situation shows one of each.
    const char* const titulo = "Frame1";
    const char* const arrendamento = "fraArrendamento";
    const char* const cessao = "FraCessao";
    const char* const dados = "fraDados";
    // clang-format off
    m_layout.cria({
        itemMoldura(titulo, 60, 480, 7380, 1035),
        itemRotulo("lblDCOVelm", QStringLiteral("VELM:"), 120, 300, 585, titulo),
        itemLista("UCcmbVELM", "", "VELM", "", 720, 240, 1680, titulo),
        itemRotulo("lblSigla", QStringLiteral("Sigla"), 2520, 300, 1500, titulo),
        itemRotulo("lblDCOSituaOp", QStringLiteral("Situação Operacional no Ano-Base:"), 120, 690, 2760, titulo),
        itemControle("CmbDCOSituaOp", TipoControle::Combo, {}, 2940, 630, 4305, 315, titulo),
        itemControle("cmdDetalhes", TipoControle::Botao, QStringLiteral("Detalhes do VELM ..."),
                     7560, 870, 1860, 375),

        itemMoldura(arrendamento, 60, 1575, 9360, 495),
        itemRotulo("Label1",
                   QStringLiteral("Este título de lavra é objeto de Arrendamento formalizado junto ao VELM ?"),
                   120, 180, 7020, arrendamento),
        itemOpcao("OptSim", "Sim", 7320, arrendamento),
        itemOpcao("OptNao", "Não", 8280, arrendamento),

        itemMoldura(cessao, 60, 2130, 9360, 495),
        itemRotulo("lblCessao",
                   QStringLiteral("Este título de lavra foi objeto de Cessão formalizada ao VELM no ano-base ?"),
                   120, 180, 7020, cessao),
        itemOpcao("optCessaoSim", "Sim", 7320, cessao),
        itemOpcao("optCessaoNao", "Não", 8280, cessao),

        itemMoldura(dados, 60, 2685, 9360, 1545),
        itemRotulo("lblDCOTipo", QString(), 120, 165, 4455, dados),
        itemLista("CmbDCOTipo",
                  "SELECT IdCaracterizacaoOperacional, SituacaoOperacional FROM tb_Caracterizacao_Operacional "
                  "WHERE TipoSituacaoOperacional = '1' AND IdCaracterizacaoOperacional <= 7",
                  "SituacaoOperacional", "IdCaracterizacaoOperacional", 120, 405, 4455, dados),
        itemLista("CmbDCOtipos",
                  "SELECT IdCaracterizacaoOperacional, SituacaoOperacional FROM tb_Caracterizacao_Operacional "
                  "WHERE TipoSituacaoOperacional = '2' AND IdCaracterizacaoOperacional <> 17",
                  "SituacaoOperacional", "IdCaracterizacaoOperacional", 120, 405, 4455, dados),
        itemRotulo("lblDCOData", QStringLiteral("Data:"), 4800, 165, 2400, dados),
        itemControle("mskDCOData", TipoControle::Mascara, QStringLiteral("##/##/####"), 4800, 405, 1215, 315,
                     dados),
        itemRotulo("lblDCOmotivo", QStringLiteral("Motivo:"), 120, 825, 3300, dados),
        itemControle("CmbDCOMotivo", TipoControle::Combo, {}, 120, 1065, 3000, 315, dados),
        itemRotulo("lblDCODataLavra", QStringLiteral("Início previsto da Lavra (mês/ano):"), 120, 825, 3300, dados),
        itemControle("mskDCODataLavra", TipoControle::Mascara, QStringLiteral("##/####"), 120, 1065, 915, 315,
                     dados),
        itemRotulo("lblDCOoutros", QStringLiteral("Específicar o motivo:"), 4800, 825, 2400, dados),
        itemControle("txtDCOOutros", TipoControle::Texto, {}, 4800, 1065, 4440, 315, dados, 50),

        itemControle("DataGrid1", TipoControle::GradeLista, {}, 60, 4290, 9360, 2250),
    });
    // clang-format on

    // The situations at the positions of their codes; the reasons with the codes they are stored as.
    QComboBox* situacao = combo(QStringLiteral("CmbDCOSituaOp"));
    // count() is read before the entry is added, so the entries carry 0, 1 and 2, equal to their
    // positions. campos() passes on the position as the situation code, so the order must not
    // change.
    for (const QString& s : {kSituacaoEmAtividade, kSituacaoParalisada, kSituacaoNaoIniciada})
        situacao->addItem(s, situacao->count());
    // Qt selects the first entry added to an empty combo box; this takes the choice back, so that
    // the screen starts with no situation.
    situacao->setCurrentIndex(-1);
    QComboBox* motivo = combo(QStringLiteral("CmbDCOMotivo"));
    // The reasons take consecutive codes from 7: "Segurança do Trabalho" is 7, "Meio Ambiente" 9
    // and "Outros" 11. mostraCaracterizacao subtracts 7 to get the position back, so reordering
    // these texts or inserting one would change the meaning of stored rows.
    qint64 codigo = kCodigoTipoComMotivo;
    for (const char* m : {"Segurança do Trabalho", "Ação Judicial", "Meio Ambiente", "Condições Higiênicas", "Outros"})
        motivo->addItem(QString::fromUtf8(m), codigo++);
    motivo->setCurrentIndex(-1);

    for (const char* nome : {"UCcmbVELM", "CmbDCOSituaOp", "CmbDCOTipo", "CmbDCOtipos", "mskDCOData", "CmbDCOMotivo",
                             "mskDCODataLavra", "txtDCOOutros"})
        pinta(QString::fromLatin1(nome), CorFundoCampo(this));
    // The controls are hidden one by one as well as through their frame. A widget hidden
    // explicitly stays hidden when its parent is shown, so showing the frame reveals just those
    // that are shown by name. Without this, the lists and labels that share a place would appear
    // on top of each other.
    for (const char* nome : {"lblDCOTipo", "CmbDCOTipo", "CmbDCOtipos", "lblDCOData", "mskDCOData", "lblDCOmotivo",
                             "CmbDCOMotivo", "lblDCODataLavra", "mskDCODataLavra", "lblDCOoutros", "txtDCOOutros"})
        controle(QString::fromLatin1(nome))->hide();
    controle(QStringLiteral("fraDados"))->hide();

    m_grade = m_layout.controle<GradeLista>(QStringLiteral("DataGrid1"));
    m_grade->defineColunas({
        {QStringLiteral("VELM"), QStringLiteral("VELM"), 1050},
        {QStringLiteral("DescSituacaoOperacional"), QStringLiteral("Situação Operacional."), 2100},
        {QStringLiteral("TipoOutros"), QStringLiteral("Em virtude de"), 2100},
        {QStringLiteral("MotivoOutros"), QStringLiteral("Motivo"), 1500},
        {QStringLiteral("Data"), QStringLiteral("Data"), 1000},
        {QStringLiteral("Arrendado"), QStringLiteral("Arrendamento"), 1140},
        {QStringLiteral("Cedido"), QStringLiteral("Cessão de Direitos"), 1480},
    });
    // The title identifies a row; AposGravar finds the saved row again by this column.
    m_grade->defineChave({QStringLiteral("VELM")});
    DefineListaRegistros(m_grade);
}

void frmDirCaractOperacional::Form_Load()
{
    // A failed query is reported but does not stop the load, so the kind lists are still filled.
    if (!m_grade->abreGrupos(ConsultaListaCaracterizacoes(m_chave)))
        MostraErro(m_grade->ultimoErro());
    for (const char* nome : {"CmbDCOtipos", "CmbDCOTipo"}) {
        UCComboBox* tipos = lista(QString::fromLatin1(nome));
        tipos->setConexao(Conexao());
        if (!tipos->preencheCombo())
            MostraErro(tipos->erro());
    }
    // The other reason of a mining not started follows the catalogue's kinds.
    UCComboBox* tipos = lista(QStringLiteral("CmbDCOtipos"));
    // The rules know this entry by position 5, which requires the catalogue to supply exactly five
    // kinds, at 0 to 4. The list's statement leaves out code 17, so the entry does not appear
    // twice.
    tipos->AddItem(kMotivoOutros, kTiposOutros);
    tipos->setItemData(kTiposOutros, kCodigoNaoIniciadaOutros);
    // This comes last because showing a row selects its kind by code, which needs the kind lists
    // filled and "Outros" added.
    Carrega();
}

// The statement and its values are set on each call, since they depend on the report key and on
// the flag. The list is emptied first, so titles from an earlier fill are gone even when the query
// fails.
void frmDirCaractOperacional::preencheTitulos(bool somenteSemCaracterizacao)
{
    UCComboBox* titulos = lista(QStringLiteral("UCcmbVELM"));
    titulos->Clear();
    const ConsultaLista consulta = ConsultaTitulosOperacionais(m_chave, somenteSemCaracterizacao);
    titulos->setQuery(consulta.sql, consulta.valores);
    titulos->setConexao(Conexao());
    if (!titulos->preencheCombo())
        MostraErro(titulos->erro());
}

int frmDirCaractOperacional::QuantidadeRegistros() const
{
    return m_grade->totalRegistros();
}

void frmDirCaractOperacional::MontaTela()
{
    if (!m_grade->temRegistroAtual()) {
        // Without a current row the screen turns into a new record, and the later save becomes an
        // insertion. With a row, OperacaoForm is left alone here; the grid's move handler sets it
        // to 0 after this method returns.
        OperacaoForm = 1;
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    // A stored characterization keeps its title (the list is locked while it is shown): the list holds that title
    // alone, whatever number of titles the report has; New fills it again with the titles still to characterize.
    UCComboBox* titulos = lista(QStringLiteral("UCcmbVELM"));
    titulos->Clear();
    titulos->AddItem(m_grade->campo(QStringLiteral("VELM")).toString());
    mostraCaracterizacao(m_grade->registroAtual());
}

void frmDirCaractOperacional::mostraCaracterizacao(const QSqlRecord& r)
{
    // The flag stays true while the fields are filled and goes back to its earlier value however
    // the method is left, so a nested use does not clear it too soon.
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    // A removal agreed to for the row shown before must not outlive it: AlterarRegistro passes
    // both flags to the database, and a leftover one would remove rows of another title.
    blnExcluirCessao = false;
    blnExcluirArrendamento = false;
    lista(QStringLiteral("UCcmbVELM"))->setText(r.value(QStringLiteral("VELM")).toString());
    const QVariant situacao = r.value(QStringLiteral("TipoSituacaoOperacional"));
    // The situation code is also the position in the list; Null becomes -1, no choice.
    combo(QStringLiteral("CmbDCOSituaOp"))->setCurrentIndex(situacao.isNull() ? -1 : situacao.toInt());

    QLineEdit* outros = texto(QStringLiteral("txtDCOOutros"));
    const QVariant lido = r.value(QStringLiteral("IdCaracterizacaoOperacional"));
    if (!lido.isNull()) {
        const qint64 codigo = lido.toLongLong();
        // Codes 7 to 11 are reasons stored in place of the kind. Code 9, for example, selects kind
        // 7 in the paralysis list and position 9 - 7 = 2, "Meio Ambiente", in the reasons. Code 11
        // also brings the free text from MotivoOutros, while code 17, a mining not started, takes
        // it from TipoOutros.
        const bool motivo = codigo >= kCodigoTipoComMotivo && codigo <= kCodigoTipoComMotivo + kPosicaoMotivoOutros;
        lista(QStringLiteral("CmbDCOTipo"))->SelecionarItem(motivo ? kCodigoTipoComMotivo : codigo);
        // The code goes to both kind lists without looking at the situation; their statements
        // select different values of TipoSituacaoOperacional.
        lista(QStringLiteral("CmbDCOtipos"))->SelecionarItem(codigo);
        if (motivo) {
            combo(QStringLiteral("CmbDCOMotivo"))->setCurrentIndex(static_cast<int>(codigo - kCodigoTipoComMotivo));
            mostraMotivo(true);
            if (codigo == kCodigoTipoComMotivo + kPosicaoMotivoOutros) {
                mostraOutros(true);
                outros->setText(r.value(QStringLiteral("MotivoOutros")).toString());
            }
        } else if (codigo == kCodigoNaoIniciadaOutros) {
            mostraOutros(true);
            outros->setText(r.value(QStringLiteral("TipoOutros")).toString());
        } else {
            mostraOutros(false);
        }
    }

    const QVariant data = r.value(QStringLiteral("Data"));
    // A Null date becomes the underscore text that an empty field shows, the same form that
    // campos() starts from and the checks receive.
    mascara(QStringLiteral("mskDCOData"))->setTexto(data.isNull() ? kDataSituacaoVazia : data.toString());
    const QVariant inicio = r.value(QStringLiteral("DataInicioLavra"));
    mascara(QStringLiteral("mskDCODataLavra"))->setTexto(inicio.isNull() ? kInicioLavraVazio : inicio.toString());
    const QString nao = QStringLiteral("Não");
    // The row holds the answers as text, compared with the accented "Não". Checking one option
    // clears its partner, because the pair is exclusive within its frame.
    opcao(r.value(QStringLiteral("Arrendado")).toString() == nao ? QStringLiteral("OptNao") : QStringLiteral("OptSim"))
        ->setChecked(true);
    opcao(r.value(QStringLiteral("Cedido")).toString() == nao ? QStringLiteral("optCessaoNao")
                                                              : QStringLiteral("optCessaoSim"))
        ->setChecked(true);

    // A stored characterization keeps its title and its situation.
    combo(QStringLiteral("CmbDCOSituaOp"))->setEnabled(false);
    lista(QStringLiteral("UCcmbVELM"))->setEnabled(false);
}

void frmDirCaractOperacional::LimpaCampos()
{
    // The returned object has to be kept in a variable: it is in force as long as it lives, here
    // until the method ends. A bare call would end it at once.
    const auto preenchendo = PreenchimentoPorCodigo();
    blnAlteraCampo = false;
    blnExcluirCessao = false;
    blnExcluirArrendamento = false;
    QComboBox* situacao = combo(QStringLiteral("CmbDCOSituaOp"));
    // mostraCaracterizacao locks the situation and the title of a stored row; a new record needs
    // both open again.
    situacao->setEnabled(true);
    // A Qt combo box signals a change only when its index really changes. Passing through position
    // 0 here ensures that the later step to -1 is a change even if nothing was chosen before.
    situacao->setCurrentIndex(EmAtividade);
    texto(QStringLiteral("txtDCOOutros"))->clear();
    mascara(QStringLiteral("mskDCOData"))->setMascara(QStringLiteral("##/##/####"));
    mascara(QStringLiteral("mskDCODataLavra"))->setMascara(QStringLiteral("##/####"));
    for (const char* nome : {"OptSim", "OptNao", "optCessaoSim", "optCessaoNao"}) {
        // An option of an exclusive pair is cleared only while the pair lets none be chosen.
        QRadioButton* o = opcao(QString::fromLatin1(nome));
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    UCComboBox* titulos = lista(QStringLiteral("UCcmbVELM"));
    titulos->setEnabled(true);
    preencheTitulos(true);
    rotulo(QStringLiteral("lblSigla"))->clear();
    situacao->setCurrentIndex(-1);
    lista(QStringLiteral("CmbDCOtipos"))->setListIndex(-1);
    lista(QStringLiteral("CmbDCOTipo"))->setListIndex(-1);
    combo(QStringLiteral("CmbDCOMotivo"))->setCurrentIndex(-1);
    // The first title still to be characterized is proposed. When none is left the list stays
    // without a choice, and PodePerguntarGravacao then answers false for the new record.
    if (titulos->ListCount() > 0)
        titulos->setListIndex(0);
}

void frmDirCaractOperacional::AdodCaractOperacional_RegistroMovido(int motivo)
{
    // Only a move to a row shows it; a requery leaves the screen to the procedure that ran it.
    if (motivo != GradeLista::adRsnMove || !m_grade->temRegistroAtual())
        return;
    {
        // The inner block ends the MostraRegistro object before the operation and the toolbar
        // state are set.
        const auto mostrando = MostraRegistro();
        MontaTela();
    }
    // From here a save changes the shown row, and CriticaGravacao skips its search for an already
    // stored situation.
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

// Typed input is dropped by filling the fields again from the grid's current row, without a new
// query. If the grid has no row, MontaTela clears the screen for a new record instead.
void frmDirCaractOperacional::TeclaEsc()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

// The title is read from the list's text on each call, so saving, deleting and the details act on
// the title shown in the field, not on the grid's current row.
ProcessoVELM frmDirCaractOperacional::processo() const
{
    return ProcessoVELM::DoTexto(lista(QStringLiteral("UCcmbVELM"))->Text());
}

// Hidden fields are read as well and may hold leftovers of another situation; ValoresGravados
// leaves out the texts that the chosen situation does not use. The check and the save each take a
// new snapshot.
CamposCaracterizacao frmDirCaractOperacional::campos() const
{
    const auto escolhido = [](const UCComboBox* l) {
        const int i = l->ListIndex();
        // Without a choice the default entry (position -1, code 0, empty text) is returned, so the
        // list is not asked for the data of entry -1.
        return i < 0 ? ItemEscolhido{} : ItemEscolhido{i, l->ItemData(i), l->list(i)};
    };
    // Three outcomes are kept apart: yes, no and not answered. A plain bool would turn an
    // untouched pair, as LimpaCampos leaves it, into a "no", and the checks could not notice the
    // missing answer.
    const auto resposta = [this](const char* sim, const char* nao) -> std::optional<bool> {
        if (opcao(QString::fromLatin1(sim))->isChecked())
            return true;
        if (opcao(QString::fromLatin1(nao))->isChecked())
            return false;
        return std::nullopt;
    };
    CamposCaracterizacao c;
    c.processo = lista(QStringLiteral("UCcmbVELM"))->Text();
    c.situacao = combo(QStringLiteral("CmbDCOSituaOp"))->currentIndex();
    c.tipo = escolhido(lista(QStringLiteral("CmbDCOTipo")));
    c.tipos = escolhido(lista(QStringLiteral("CmbDCOtipos")));
    const QComboBox* motivo = combo(QStringLiteral("CmbDCOMotivo"));
    if (motivo->currentIndex() >= 0)
        c.motivo = {motivo->currentIndex(), motivo->currentData().toLongLong(), motivo->currentText()};
    c.outros = texto(QStringLiteral("txtDCOOutros"))->text();
    c.data = mascara(QStringLiteral("mskDCOData"))->texto();
    c.inicioLavra = mascara(QStringLiteral("mskDCODataLavra"))->texto();
    c.arrendado = resposta("OptSim", "OptNao");
    c.cedido = resposta("optCessaoSim", "optCessaoNao");
    return c;
}

// Returns true when the save may go on. Failures of the field rules come first and need no
// database; the search for a stored situation follows for new records alone.
bool frmDirCaractOperacional::CriticaGravacao()
{
    const QList<FalhaCaracterizacao> falhas = CriticaCaracOperacional(campos(), m_chave.anoBase);
    if (!falhas.isEmpty()) {
        // Message boxes and setFocus move the focus between controls while the failures are
        // reported; the flag is true for just that time and is restored before the return.
        const QScopedValueRollback<bool> criticando(m_criticando, true);
        // There may be two failures. They are shown one after the other, the painted controls add
        // up, and the focus ends on the control named by the last failure that has one.
        for (const FalhaCaracterizacao& falha : falhas) {
            MsgBox(falha.mensagem, falha.icone, windowTitle());
            for (const QString& nome : falha.pintados)
                pinta(nome, CorErroCampo());
            if (!falha.foco.isEmpty())
                controle(falha.foco)->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    if (OperacaoForm != 1)
        return true;
    // A title whose situation was stored meanwhile is not stored twice: the screen starts a new row again.
    bool cadastrada = false;
    QSqlError erro;
    // If the search itself fails, the save is refused, since whether the title is already stored
    // remains unknown.
    if (!CaracterizacaoCadastrada(m_chave, processo(), cadastrada, &erro)) {
        MostraErro(erro);
        return false;
    }
    if (!cadastrada)
        return true;
    MsgBox(TextoMensagem(112), vbInformation, QStringLiteral("ZEV"));
    // LimpaCampos queries the titles again and chooses the first by code. The leave procedure of
    // the list is then called by hand, as if the user had just left it on that title. The result
    // is still false: what was typed is not saved.
    LimpaCampos();
    UCcmbVELM_LostFocus();
    return false;
}

// The values come from the screen as it stands now, so the fields must be unchanged since
// CriticaGravacao accepted them. A failure is passed to RegistraErro and reported to the caller as
// false.
bool frmDirCaractOperacional::IncluirRegistro()
{
    QSqlError erro;
    if (IncluiCaracterizacao(m_chave, processo(), ValoresGravados(campos()), &erro))
        return true;
    RegistraErro(erro);
    return false;
}

bool frmDirCaractOperacional::AlterarRegistro()
{
    QSqlError erro;
    // The lease flag goes before the cession flag. Both are bool, so swapping them would compile
    // and remove the wrong ownership rows.
    if (AlteraCaracterizacao(m_chave, processo(), ValoresGravados(campos()), blnExcluirArrendamento, blnExcluirCessao,
                             &erro))
        return true;
    RegistraErro(erro);
    return false;
}

void frmDirCaractOperacional::AposGravar(int modo)
{
    // Modes other than 1 and 2 leave the tree and the grid untouched.
    if (modo != 1 && modo != 2)
        return;
    atualizaArvore();
    // The saved row is shown from the grid, which lists it now.
    const QString titulo = lista(QStringLiteral("UCcmbVELM"))->Text();
    // The title is taken from the field before the grid is queried again, because the requery may
    // change the current row. The move handler ignores a requery, so the saved row has to be
    // looked up by its title afterwards.
    if (!m_grade->reconsulta())
        MostraErro(m_grade->ultimoErro());
    m_grade->localiza(QStringLiteral("VELM"), titulo);
}

// Answers whether the deletion may go on. If the query fails, the answer is no; if no other
// chapter is affected, it is yes without a question from here; otherwise the user decides in the
// dialog.
bool frmDirCaractOperacional::ConfirmaExclusao()
{
    bool afeta = false;
    QSqlError erro;
    if (!ExclusaoAfetaOutrosCapitulos(m_chave, processo(), afeta, &erro)) {
        MostraErro(erro);
        return false;
    }
    return !afeta || frmMsgExclusao::Confirma(m_chave, 2, lista(QStringLiteral("UCcmbVELM"))->Text(), this);
}

bool frmDirCaractOperacional::ExcluirRegistro()
{
    QSqlError erro;
    if (ExcluiCaracterizacao(m_chave, processo(), &erro))
        return true;
    RegistraErro(erro);
    return false;
}

// The deleted row cannot be looked up again as after a save, so the grid is just queried anew;
// RecarregaAposExcluir then fills the fields from whatever row is current.
void frmDirCaractOperacional::AposExcluir()
{
    atualizaArvore();
    if (!m_grade->reconsulta())
        MostraErro(m_grade->ultimoErro());
}

void frmDirCaractOperacional::RecarregaAposExcluir()
{
    {
        // The block ends the filling before the focus moves, so the focus change below happens
        // outside it.
        const auto preenchendo = PreenchimentoPorCodigo();
        MontaTela();
    }
    // After the last row is deleted MontaTela has started a new record, whose entry begins at the
    // title.
    if (!m_grade->temRegistroAtual())
        lista(QStringLiteral("UCcmbVELM"))->setFocus(Qt::OtherFocusReason);
}

// A new record counts as worth saving once it has a title, since the situation alone could not be
// stored under one. For a shown row either the title or the situation is enough.
bool frmDirCaractOperacional::PodePerguntarGravacao() const
{
    const bool titulo = lista(QStringLiteral("UCcmbVELM"))->ListIndex() >= 0;
    if (OperacaoForm == 1)
        return titulo;
    return titulo || combo(QStringLiteral("CmbDCOSituaOp"))->currentIndex() >= 0;
}

void frmDirCaractOperacional::cmdDetalhes_Click()
{
    std::optional<DetalhesTitulo> detalhes;
    QSqlError erro;
    // A failed query is reported, while a title without details ends the click silently.
    if (!LeDetalhesTitulo(m_chave, processo(), detalhes, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!detalhes)
        return;
    // The dialog lives on the stack and exec() blocks until it closes, so the details it was built
    // from outlive it.
    frmDetalhesVEMLCaractOperacional dialogo(*detalhes, this);
    dialogo.exec();
}

void frmDirCaractOperacional::atualizaArvore()
{
    // The screen may stand without a main window; the tree is then left alone.
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->AtualizaArvore();
}

// The name must be one given to m_layout in criaControles, with a control of the requested type:
// callers use the pointer without testing it.
CampoMascara* frmDirCaractOperacional::mascara(const QString& nome) const
{
    return m_layout.controle<CampoMascara>(nome);
}

// Serves the lists filled by a statement: the titles and the two kinds. CmbDCOTipo (paralysis) and
// CmbDCOtipos (not started) differ by little more than a letter, so take care which one is meant.
UCComboBox* frmDirCaractOperacional::lista(const QString& nome) const
{
    return m_layout.controle<UCComboBox>(nome);
}

// Serves the two lists with fixed entries, the situation and the reason.
QComboBox* frmDirCaractOperacional::combo(const QString& nome) const
{
    return m_layout.controle<QComboBox>(nome);
}

QLabel* frmDirCaractOperacional::rotulo(const QString& nome) const
{
    return m_layout.controle<QLabel>(nome);
}

QRadioButton* frmDirCaractOperacional::opcao(const QString& nome) const
{
    return m_layout.controle<QRadioButton>(nome);
}

QLineEdit* frmDirCaractOperacional::texto(const QString& nome) const
{
    return m_layout.controle<QLineEdit>(nome);
}

} // namespace zev
