// The plant screen's field reactions: the tabs, the moves of the two lists, the ownership condition (and the
// declarant as owner of its own plants), the owner id's check, the method list and the phone selectors.
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/FocoCampo.h"
#include "controls/GradeLista.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraDigitacao.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "core/Validacao.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "platform/Mensagens.h"
#include "unidades/dadosbasicos/ListasUnidade.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace zev {

using namespace platform;
using namespace usina;

namespace {

const QString kLegenda = QStringLiteral("Dados Básicos das Usinas");

// The owner's address and phone controls, enabled for a third party and locked for the declarant.
const char* const kEndereco[] = {"fraDBEndPF",
                                 "lblEnderecoUsina",
                                 "txtEnderecoUsina",
                                 "lblBairroUsina",
                                 "txtBairroUsina",
                                 "lblCepUsina",
                                 "mskCepUsina",
                                 "lblCaixaPostalUsina",
                                 "txtCaixaPostalUsina",
                                 "lblUFUsina",
                                 "cmbUFUsina",
                                 "lblMunicipioUsina",
                                 "cmbMunicipioUsina",
                                 "lblEndInternetUsina",
                                 "txtEndInternetUsina",
                                 "lblEMailUsina",
                                 "txtEMailUsina",
                                 "fraDBTelefonePF",
                                 "cmbFixoUsina",
                                 "cmbFaxUsina",
                                 "cmbCelularUsina",
                                 "txtFixo0",
                                 "txtFixo1",
                                 "txtFixo2",
                                 "txtFax0",
                                 "txtFax1",
                                 "txtFax2",
                                 "txtCelular0",
                                 "txtCelular1",
                                 "txtCelular2"};

} // namespace

void frmUsinaDadosBasicos::ligaEventos()
{
    const RegraDigitacao maiusculas{RegraDigitacao::Maiusculas};
    const RegraDigitacao telefone = RegraDigitacao::Codigo(
        RegraDigitacao::Conteudo::Telefone, RegraDigitacao::Maiusculas, QStringLiteral("()-.0123456789Xx"), true);
    for (const char* nome :
         {"txtRazaoSocial", "txtEnderecoUsina", "txtBairroUsina", "txtCaixaPostalUsina", "txtEndereco"})
        MonitoraCampo(controle(QLatin1String(nome)), maiusculas);
    // The plant's name takes no double quote.
    MonitoraCampo(controle(QStringLiteral("txtUsina")), {RegraDigitacao::Maiusculas, {}, false, QStringLiteral("\"")});
    for (const char* nome : {"txtEndInternetUsina", "txtEMailUsina"})
        MonitoraCampo(controle(QLatin1String(nome)), RegraDigitacao::Endereco());
    for (const char* tipo : {"txtFixo", "txtFax", "txtCelular"})
        for (int i = 0; i < 3; ++i)
            MonitoraCampo(controle(QLatin1String(tipo) + QString::number(i)), telefone);
    MonitoraCampo(controle(QStringLiteral("mskCNPJ")),
                  RegraDigitacao::Codigo(RegraDigitacao::Conteudo::CpfCnpj, RegraDigitacao::Livre,
                                         QStringLiteral("0123456789-./")));
    // The idle level is a whole figure up to 100, with no thousands point to write: the comma, and the keypad's
    // decimal key, are refused with the note of the fields of whole figures.
    MonitoraCampo(controle(QStringLiteral("txtNivelOciosidade")), RegraDigitacao::Figura(QStringLiteral("0123456789")));
    for (const char* nome :
         {"mskCepUsina", "txtCapacidadeTotal", "txtPercentual", "cmbCondicaoPropriedade", "cmbUFUsina",
          "cmbMunicipioUsina", "cmbUF", "cmbMunicipio", "cmbSubstancia", "cmbUnidade", "cmbSistemaAmostragem",
          "cmbMetodos", "LstMetodos", "cmbFixoUsina", "cmbFaxUsina", "cmbCelularUsina"})
        MonitoraCampo(controle(QLatin1String(nome)));

    connect(SSTabCadUsinas(), &AbasTela::Click, this, &frmUsinaDadosBasicos::SSTabCadUsinas_Click);
    connect(DataGridUsinas(), &GradeLista::RegistroMovido, this, &frmUsinaDadosBasicos::AdodcUsinas_RegistroMovido);
    connect(DataGridUsinaCompl(), &GradeLista::RegistroMovido, this,
            &frmUsinaDadosBasicos::AdodcUsinasCompl_RegistroMovido);
    connect(DataGridUsinas(), &GradeLista::CliqueGrade, this, &frmUsinaDadosBasicos::DataGridUsinas_CliqueGrade);
    connect(DataGridUsinaCompl(), &GradeLista::CliqueGrade, this,
            &frmUsinaDadosBasicos::DataGridUsinaCompl_CliqueGrade);
    connect(controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade")), &QComboBox::currentIndexChanged, this,
            &frmUsinaDadosBasicos::cmbCondicaoPropriedade_Click);
    auto* estados = controle<UCComboBox>(QStringLiteral("cmbUFUsina"));
    auto* municipios = controle<UCComboBox>(QStringLiteral("cmbMunicipioUsina"));
    connect(estados, &UCComboBox::Click, this, [this, estados, municipios] {
        if (!PreencheMunicipios(estados, municipios))
            MostraErro(municipios->erro());
    });
    connect(controle<UCComboBox>(QStringLiteral("cmbUF")), &UCComboBox::Click, this,
            &frmUsinaDadosBasicos::municipiosDaUsina);
    connect(controle<QPushButton>(QStringLiteral("cmbMetodosDown")), &QPushButton::clicked, this,
            &frmUsinaDadosBasicos::cmbMetodosDown_Click);
    connect(controle<QPushButton>(QStringLiteral("cmbMetodosUp")), &QPushButton::clicked, this,
            &frmUsinaDadosBasicos::cmbMetodosUp_Click);
    for (const char* tipo : {"Fixo", "Fax", "Celular"}) {
        const QString nome = QLatin1String(tipo);
        connect(controle<QComboBox>(QStringLiteral("cmb") + nome + QStringLiteral("Usina")),
                &QComboBox::currentIndexChanged, this, [this, nome](int i) { telefoneEscolhido(nome, i); });
    }
    auto* coordenadas = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    connect(coordenadas, &UCCoordenadas::Change, this, [this, coordenadas] { SetaTooBox(coordenadas); });
    controle(QStringLiteral("mskCNPJ"))->installEventFilter(this);
    controle(QStringLiteral("txtNivelOciosidade"))->installEventFilter(this);
    controle(QStringLiteral("txtRazaoSocial"))->installEventFilter(this);
    controle(QStringLiteral("txtUsina"))->installEventFilter(this);
    controle(QStringLiteral("cmbUnidade"))->installEventFilter(this);
    // The Delete key takes the main substance back to none.
    auto* substancia = controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
    connect(substancia, &UCComboBox::TeclaPressionada, this, [this, substancia](int& codigo, int) {
        if (codigo != teclado::vbKeyDelete)
            return;
        substancia->setListIndex(-1);
        SetaTooBox(substancia);
    });
    auto* percentual = controle<ValorMonetario>(QStringLiteral("txtPercentual"));
    connect(percentual, &ValorMonetario::TeclaDigitada, this, [this, percentual](int& codigo) {
        if (codigo != teclado::vbKeyBack && !QChar(codigo).isDigit())
            return;
        // A digit the box refuses itself (one typed after the comma it refuses) is no part of the figure: the box keeps
        // its figure and says why, and the limit has nothing to look at.
        if (const QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(codigo)));
            percentual->TeclaRecusada(&tecla))
            return;
        // What the key leaves, in the place of the selection or at the caret, is looked at: three whole digits are the
        // most (100), and the figure goes up to 100.
        const QString deixa = teclado::TextoComCaractere(percentual->txtValorMonetario(), codigo);
        if (!deixa.contains(u',') && QString::number(NumeroInicial(deixa)).size() > 3) {
            codigo = 0;
            return;
        }
        if (codigo == teclado::vbKeyBack)
            return;
        if (!limiteCem(deixa, QStringLiteral("O valor da Recuperação na Usina não deve exceder 100%.")))
            return;
        codigo = 0;
        percentual->setText(NumeroInicial(percentual->Text()) == 100 ? QStringLiteral("100") : QString());
    });
}

bool frmUsinaDadosBasicos::limiteCem(const QString& texto, const QString& mensagem)
{
    const std::optional<double> valor = LeNumero(texto.trimmed());
    if (!valor || *valor <= 100)
        return false;
    MsgBox(mensagem, vbCritical, kLegenda);
    return true;
}

bool frmUsinaDadosBasicos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* ociosidade = controle<QLineEdit>(QStringLiteral("txtNivelOciosidade"));
        if (objeto == ociosidade && tecla->text().size() == 1 && tecla->text().at(0).isDigit()) {
            // The field's rule hears the digit first: one typed after the comma it refuses is a decimal it does not
            // take, refused there with its note, and no figure to hold to the limit.
            if (const RegraDigitacao* regra = RegraDaCaixa(ociosidade);
                regra != nullptr && RecusaNaFigura(ociosidade, *regra, tecla))
                return true;
            // The idle level reaches 100 and no more: the figure the key makes, where it takes the place of the text
            // selected (a figure typed over the one shown is not refused for both together).
            if (limiteCem(QString(ociosidade->text())
                              .replace(ociosidade->hasSelectedText() ? ociosidade->selectionStart()
                                                                     : ociosidade->cursorPosition(),
                                       ociosidade->selectedText().size(), tecla->text()),
                          QStringLiteral("O valor do Nível de Ociosidade não deve exceder 100%."))) {
                ociosidade->setText(NumeroInicial(ociosidade->text()) == 100 ? QStringLiteral("100") : QString());
                return true;
            }
        }
        // The Delete key takes the capacity's unit back to none.
        auto* unidade = controle<QComboBox>(QStringLiteral("cmbUnidade"));
        if (objeto == unidade && tecla->key() == Qt::Key_Delete) {
            unidade->setCurrentIndex(-1);
            SetaTooBox(unidade);
            return true;
        }
        // The plant's name holds one apostrophe at most.
        auto* usina = controle<QLineEdit>(QStringLiteral("txtUsina"));
        if (objeto == usina && tecla->text() == QLatin1String("'") && usina->text().contains(u'\''))
            return true;
        // Enter in the owner's name goes on to the address for a person (CPF).
        if (objeto == controle(QStringLiteral("txtRazaoSocial")) &&
            (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && proprietario().size() == 14) {
            controle(QStringLiteral("txtEnderecoUsina"))->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    const bool id = objeto == controle(QStringLiteral("mskCNPJ"));
    if (evento->type() == QEvent::FocusOut) {
        if (const SaidaCampo saida(static_cast<QWidget*>(objeto), static_cast<QFocusEvent*>(evento)); saida) {
            saidaDoCampo(objeto);
            if (id)
                mskCNPJ_LostFocus();
        } else if (id && EntraOuSai(static_cast<QFocusEvent*>(evento))) {
            restauraIdFormatado();
        }
    } else if (id && evento->type() == QEvent::FocusIn && EntraOuSai(static_cast<QFocusEvent*>(evento))) {
        // The user stays in the id while a popup, another window or the menu bar has the focus: it keeps its digits.
        mskCNPJ_GotFocus();
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

void frmUsinaDadosBasicos::saidaDoCampo(QObject* objeto)
{
    // Tidying a field that is left is no edit.
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo == nullptr)
        return;
    QString arrumado = campo->text();
    if (campo == controle(QStringLiteral("txtUsina")) || campo == controle(QStringLiteral("txtRazaoSocial"))) {
        arrumado = arrumado.trimmed().toUpper();
    } else if (campo == controle(QStringLiteral("txtNivelOciosidade"))) {
        const std::optional<double> valor = LeNumero(arrumado.trimmed());
        // A stored figure with decimals stays as it is shown (typing gives whole figures only).
        if (arrumado.trimmed().isEmpty() || !valor || *valor != std::trunc(*valor))
            return;
        arrumado = FormataNumero(*valor, u"#,##0");
    } else {
        return;
    }
    if (arrumado == campo->text())
        return;
    const auto preenchendo = PreenchimentoPorCodigo();
    campo->setText(arrumado);
}

void frmUsinaDadosBasicos::ControleAlterado(QWidget* campo)
{
    if (aba() == 0)
        blnDadosPessoaAlterados = true;
    if (campo != nullptr && campo != controle(QStringLiteral("LstMetodos")))
        PintaFundo(campo, CorFundoCampo(campo));
}

// ---- tabs and lists ------------------------------------------------------------------------------------

bool frmUsinaDadosBasicos::deixaAba(int abaAnterior)
{
    // The two tabs share the owner fields above them and the one tool bar: the record typed on the tab left is
    // stored or dropped, as the user answers, before the other tab is shown. Cancel stays where it was.
    if (m_abaPorCodigo || abaAnterior < 0 || !temAlteracoes())
        return true;
    AbasTela* abas = SSTabCadUsinas();
    const int destino = abas->tab();
    {
        const QSignalBlocker semClique(abas);
        abas->setTab(abaAnterior);
    }
    if (!PodeFechar())
        return false;
    // A save that moved the screen itself has shown what comes next.
    if (abas->tab() != abaAnterior)
        return false;
    const QSignalBlocker semClique(abas);
    abas->setTab(destino);
    return true;
}

void frmUsinaDadosBasicos::mostraAba(int indice)
{
    const QScopedValueRollback<bool> porCodigo(m_abaPorCodigo, true);
    SSTabCadUsinas()->setTab(indice);
}

void frmUsinaDadosBasicos::SSTabCadUsinas_Click(int abaAnterior)
{
    if (!deixaAba(abaAnterior))
        return;
    if (aba() == 1) {
        // Opened from a transfer dialog, the plant tab is there to register a plant.
        if (blnProprietarioSemUsina || m_transferencia) {
            // The owner shown has no plant yet: its first one is typed at once.
            Novo();
            controle(QStringLiteral("mskCNPJ"))->setEnabled(false);
            controle(QStringLiteral("txtRazaoSocial"))->setEnabled(false);
            controle(QStringLiteral("txtUsina"))->setFocus(Qt::OtherFocusReason);
        } else {
            GradeLista* usinas = DataGridUsinaCompl();
            if (abaAnterior == 0) {
                const QSignalBlocker semMovimento(usinas);
                usinas->moveFirst();
                if (!usinas->localiza(QStringLiteral("ProprietarioCPF_CNPJ"), proprietario()))
                    usinas->moveFirst();
            }
            {
                const auto mostrando = MostraRegistro();
                if (usinas->temRegistroAtual())
                    mostraUsina();
                else
                    LimpaUsina();
            }
            estadoConformeRegistros();
        }
        selecionaNo(QStringLiteral("C1.3.1.1.2"));
        auto* condicao = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
        condicao->setEnabled(OperacaoForm == 1 && codigoCondicao() != kCondicaoPropria);
        return;
    }
    blnProprietarioSemUsina = false;
    {
        const auto mostrando = MostraRegistro();
        const QString id = proprietario();
        if (!id.isEmpty())
            posicionaProprietario(id);
        if (DataGridUsinas()->temRegistroAtual())
            mostraProprietario();
        else
            LimpaProprietario();
    }
    estadoConformeRegistros();
    SSTabCadUsinas()->setAbaHabilitada(1, !DataGridUsinas()->vazia());
    selecionaNo(QStringLiteral("C1.3.1.1.1"));
}

// ---- ownership condition ---------------------------------------------------------------------------------

void frmUsinaDadosBasicos::cmbCondicaoPropriedade_Click()
{
    auto* condicao = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
    const int indice = condicao->currentIndex();
    // A chosen condition opens the owner tab that clearing the owner closed.
    if (indice >= 0)
        SSTabCadUsinas()->setAbaHabilitada(0, true);
    if (blnMontandoTela || preenchendo() || indice < 0) {
        habilitaDadosTecnicos(codigoCondicao());
        return;
    }
    const bool eraPropria = strCondicaoAnterior == kTextosCondicoes.at(0);
    strCondicaoAnterior = condicao->currentText();
    habilitaDadosTecnicos(codigoCondicao());
    if (codigoCondicao() == kCondicaoPropria) {
        escolheUsinaPropria();
        return;
    }
    // The declarant's owner row that "Usina Própria" wrote goes again while no plant uses it.
    if (eraPropria && m_declaranteIncluido) {
        bool removido = false;
        QSqlError erro;
        if (!RetiraMineradorProprietario(m_chave, removido, &erro))
            MostraErro(erro);
        if (removido) {
            m_declaranteIncluido = false;
            recarregaListas();
        }
    }
    if (aba() == 1) {
        if (eraPropria) {
            // A third party's plant belongs to another owner: the owner tab starts one with this condition.
            mostraAba(0);
            Novo();
            const QSignalBlocker semClique(condicao);
            condicao->setCurrentIndex(indice);
            strCondicaoAnterior = condicao->currentText();
        } else {
            limpaDadosTecnicos();
            return;
        }
    }
    if (OperacaoForm != 1) {
        // A stored owner given a third party's condition (one without plants): its name may change, and its
        // plant tab waits for the owner to be saved.
        if (aba() == 0) {
            controle(QStringLiteral("txtRazaoSocial"))->setEnabled(true);
            SSTabCadUsinas()->setAbaHabilitada(1, false);
        }
        return;
    }
    // A new owner of a third party: its id, name, address and phones are typed.
    const auto preenchendo = PreenchimentoPorCodigo();
    if (eraPropria) {
        controle<QLineEdit>(QStringLiteral("mskCNPJ"))->clear();
        controle<QLineEdit>(QStringLiteral("txtRazaoSocial"))->clear();
    }
    SSTabCadUsinas()->setAbaHabilitada(0, true);
    habilitaEndereco(true);
    for (const char* nome : {"fraProprietario", "mskCNPJ", "txtRazaoSocial"})
        controle(QLatin1String(nome))->setEnabled(true);
    SSTabCadUsinas()->setAbaHabilitada(1, false);
    controle(QStringLiteral("mskCNPJ"))->setFocus(Qt::OtherFocusReason);
}

void frmUsinaDadosBasicos::escolheUsinaPropria()
{
    // The declarant becomes the owner at once, from its registration and head-office address.
    bool incluido = false;
    QSqlError erro;
    if (!IncluiMineradorProprietario(m_chave, incluido, &erro)) {
        MostraErro(erro);
        return;
    }
    blnMineradorProprietario = true;
    if (incluido)
        m_declaranteIncluido = true;
    {
        const auto mostrando = MostraRegistro();
        recarregaListas();
        posicionaProprietario(m_chave.declarante);
        if (!DataGridUsinas()->temRegistroAtual() ||
            DataGridUsinas()->campo(QStringLiteral("ProprietarioCPF_CNPJ")).toString() != m_chave.declarante) {
            // No head-office address: no owner row, the condition stays as chosen.
            return;
        }
        mostraProprietario();
    }
    OperacaoForm = 0;
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
    SSTabCadUsinas()->setAbaHabilitada(1, true);
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->AtualizaArvore();
    if (blnProprietarioSemUsina && aba() == 0)
        mostraAba(1);
}

void frmUsinaDadosBasicos::Verifica_Minerador()
{
    QString codigoCondicao;
    QSqlError erro;
    if (!CondicaoProprietario(m_chave, proprietario(), codigoCondicao, &erro))
        MostraErro(erro);
    // The declarant without plants is still its own plants' owner.
    if (codigoCondicao.isEmpty() && ehDeclarante())
        codigoCondicao = kCondicaoPropria;
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    selecionaCondicao(codigoCondicao);
    strCondicaoAnterior = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"))->currentText();
    habilitaDadosTecnicos(this->codigoCondicao());
}

QString frmUsinaDadosBasicos::codigoCondicao() const
{
    return controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"))->currentData().toString();
}

void frmUsinaDadosBasicos::selecionaCondicao(const QString& codigo)
{
    auto* condicao = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
    int indice = codigo.isEmpty() ? -1 : condicao->findData(codigo);
    if (indice < 0 && codigo == kCondicaoPropria) {
        condicao->insertItem(0, kTextosCondicoes.at(0), kCondicaoPropria);
        indice = 0;
    }
    condicao->setCurrentIndex(indice);
}

void frmUsinaDadosBasicos::habilitaEndereco(bool habilita)
{
    for (const char* nome : kEndereco)
        controle(QLatin1String(nome))->setEnabled(habilita);
}

void frmUsinaDadosBasicos::habilitaDadosTecnicos(const QString& condicao)
{
    // A third party's plant declares no methods, loss control or feed, nor its coordinate.
    const bool terceiros = condicao == kCondicaoTerceiros;
    for (const char* moldura : {"frmMetodo", "frmDemandas", "Frame1"})
        controle(QLatin1String(moldura))->setVisible(!terceiros);
    controle(QStringLiteral("UCCoordenadas"))->setEnabled(!terceiros);
}

// ---- the plant's location, opened from a transfer dialog ----------------------------------------------------

bool frmUsinaDadosBasicos::ufRestrita() const
{
    // A plant under the declarant's responsibility that treats the line's ore at the mine lies in the title.
    return m_transferencia && m_transferencia->prodBruta() && m_transferencia->idMina &&
           m_transferencia->tituloDialogo == kTituloTratamentoNaMina && !codigoCondicao().isEmpty() &&
           codigoCondicao() != kCondicaoTerceiros;
}

void frmUsinaDadosBasicos::CarregaUF()
{
    if (!m_transferencia)
        return;
    const bool restrita = ufRestrita();
    // The whole list the screen filled at load stays while nothing restricts it.
    if (!restrita && !blnUFRestrita)
        return;
    blnUFRestrita = restrita;
    auto* uf = controle<UCComboBox>(QStringLiteral("cmbUF"));
    uf->Clear();
    if (restrita) {
        const ConsultaLista consulta =
            ConsultaUFsDoTitulo(m_chave, *m_transferencia->idMina, m_transferencia->velm, m_transferencia->anoVelm);
        uf->setQuery(consulta.sql, consulta.valores);
    } else {
        uf->setQuery(QStringLiteral("SELECT IdUF FROM tb_UF"));
    }
    if (!uf->preencheCombo())
        MostraErro(uf->erro());
    controle<UCComboBox>(QStringLiteral("cmbMunicipio"))->Clear();
}

void frmUsinaDadosBasicos::municipiosDaUsina()
{
    auto* uf = controle<UCComboBox>(QStringLiteral("cmbUF"));
    auto* municipio = controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
    if (!blnUFRestrita) {
        if (!PreencheMunicipios(uf, municipio))
            MostraErro(municipio->erro());
        return;
    }
    municipio->Clear();
    const QString sigla = uf->list(uf->ListIndex());
    if (sigla.isEmpty())
        return;
    const ConsultaLista consulta = ConsultaMunicipiosDoTitulo(m_chave, *m_transferencia->idMina, m_transferencia->velm,
                                                              m_transferencia->anoVelm, sigla);
    municipio->setQuery(consulta.sql, consulta.valores);
    if (!municipio->preencheCombo())
        MostraErro(municipio->erro());
}

void frmUsinaDadosBasicos::CarregaDadosProducaoBrutaMP()
{
    const AberturaUsinaTransferencia& linha = *m_transferencia;
    if (linha.tituloDialogo != kTituloTratamentoNaMina && linha.tituloDialogo != kTituloDestinoMinerio)
        return;
    if (linha.idMunicipio) {
        QString sigla;
        QSqlError erro;
        if (!UFDoMunicipio(*linha.idMunicipio, sigla, &erro)) {
            MostraErro(erro);
            return;
        }
        auto* uf = controle<UCComboBox>(QStringLiteral("cmbUF"));
        // Choosing the state fills its municipalities.
        uf->setText(sigla);
        controle<UCComboBox>(QStringLiteral("cmbMunicipio"))->SelecionarItem(*linha.idMunicipio);
    }
    controle<QLineEdit>(QStringLiteral("txtEndereco"))->setText(linha.mina.trimmed());
}

// ---- the owner id ---------------------------------------------------------------------------------------

void frmUsinaDadosBasicos::mskCNPJ_GotFocus()
{
    // The focus passing through while a stored owner is shown (a control before it disabled) keeps the id formatted.
    if (aba() != 0 || blnMontandoTela)
        return;
    auto* id = controle<QLineEdit>(QStringLiteral("mskCNPJ"));
    const QString digitos = RetiraFormatacaoId(id->text().trimmed());
    if (digitos != id->text()) {
        m_idFormatado = id->text().trimmed();
        const auto preenchendo = PreenchimentoPorCodigo();
        id->setText(digitos);
    }
}

void frmUsinaDadosBasicos::restauraIdFormatado()
{
    // An id the check does not see again (the field disabled or the plant tab shown as the focus left it) is
    // given back its form, or the owner and its plants would be stored under the bare digits.
    auto* id = controle<QLineEdit>(QStringLiteral("mskCNPJ"));
    const QString formatado = std::exchange(m_idFormatado, QString());
    if (formatado.isEmpty() || RetiraFormatacaoId(formatado) != id->text())
        return;
    const auto preenchendo = PreenchimentoPorCodigo();
    const QSignalBlocker semSinal(id);
    id->setText(formatado);
}

void frmUsinaDadosBasicos::mskCNPJ_LostFocus()
{
    auto* id = controle<QLineEdit>(QStringLiteral("mskCNPJ"));
    if (m_verificandoId)
        return;
    if (aba() != 0 || !isVisible() || !id->isEnabled() || id->text().trimmed().isEmpty()) {
        restauraIdFormatado();
        return;
    }
    // The focus passing through an id the check accepted, unchanged, checks nothing again: the name typed since
    // would give way to the one the lookup finds.
    if (!blnCPFCNPJInvalido && !m_idVerificado.isEmpty() && id->text() == m_idVerificado && !m_idFormatado.isEmpty()) {
        restauraIdFormatado();
        return;
    }
    const QScopedValueRollback<bool> verificando(m_verificandoId, true);
    mskCNPJ_GotFocus();
    m_idFormatado.clear();
    blnCPFCNPJInvalido = false;
    const QString digitos = id->text();
    m_idVerificado = digitos;
    const bool soDigitos =
        !digitos.isEmpty() && std::all_of(digitos.cbegin(), digitos.cend(), [](QChar c) { return c.isDigit(); });
    QString formatado;
    if (soDigitos && digitos.size() == 11 && ValidaCPF(digitos))
        formatado = FormataCPF(digitos);
    else if (soDigitos && digitos.size() == 14 && ValidaCNPJRaiz(digitos))
        formatado = FormataCNPJ(digitos);
    if (formatado.isEmpty()) {
        blnCPFCNPJInvalido = true;
        MsgBox(QStringLiteral("CPF/CNPJ Inválido!"), vbExclamation, kLegenda);
        id->setFocus(Qt::OtherFocusReason);
        id->selectAll();
        return;
    }
    const auto preenche = [id](const QString& texto) {
        const QSignalBlocker semSinal(id);
        id->setText(texto);
    };
    preenche(formatado);
    if (formatado == m_chave.declarante) {
        MsgBox(QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante."), vbInformation, kLegenda);
        preenche(QString());
        return;
    }
    // An owner the report has already.
    GradeLista* donos = DataGridUsinas();
    bool cadastrado = false;
    for (int i = 0; i < donos->totalRegistros() && !cadastrado; ++i)
        cadastrado = donos->campo(i, QStringLiteral("ProprietarioCPF_CNPJ")).toString() == formatado;
    if (cadastrado) {
        if (MsgBox(QStringLiteral("O Proprietário de Usina informado já está cadastrado. Deseja recuperar os dados?"),
                   vbQuestion + vbYesNo, kLegenda) == vbYes) {
            {
                const auto mostrando = MostraRegistro();
                posicionaProprietario(formatado);
                mostraProprietario();
            }
            OperacaoForm = 2;
            DefineEstado(EstadoBarra::Editado);
            SSTabCadUsinas()->setAbaHabilitada(1, true);
        } else {
            preenche(QString());
            Novo();
        }
        return;
    }
    // A person the other registrations know.
    m_pesquisa = PesquisaPessoa(m_chave.anoBase, formatado, QString());
    if (!m_pesquisa.ok())
        MostraErroPessoa(m_pesquisa.erro);
    blnPessoaEncontrada = m_pesquisa.cadastrada();
    if (blnPessoaEncontrada) {
        if (MsgBox(TextoMensagem(174), vbQuestion + vbYesNo, kLegenda) != vbYes) {
            Novo();
            return;
        }
        QSqlRecord pessoa = m_pesquisa.pessoa();
        pessoa.remove(pessoa.indexOf(QStringLiteral("ProprietarioCPF_CNPJ")));
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            m_layout.mostra(pessoa);
            preenche(formatado);
            auto* cep = controle<CampoMascara>(QStringLiteral("mskCepUsina"));
            if (cep->texto().isEmpty())
                cep->setTexto(cep->textoVazio());
        }
        DefineEstado(EstadoBarra::Editado);
        id->setEnabled(false);
    }
    blnDadosPessoaAlterados = false;
    // Run by the save, the check keeps the name typed.
    if (blnSalvandoProprietario)
        return;
    QSqlError erro;
    const QString nome = BuscaNomePessoa(formatado, &erro);
    if (erro.isValid())
        MostraErroPessoa(erro);
    const auto preenchendo = PreenchimentoPorCodigo();
    controle<QLineEdit>(QStringLiteral("txtRazaoSocial"))->setText(nome);
}

// ---- methods and phones ----------------------------------------------------------------------------------

void frmUsinaDadosBasicos::cmbMetodosDown_Click()
{
    if (!IncluiEscolhida(controle<UCComboBox>(QStringLiteral("cmbMetodos")),
                         controle<QListWidget>(QStringLiteral("LstMetodos"))))
        return;
    SetaTooBox(controle(QStringLiteral("cmbMetodosDown")));
}

void frmUsinaDadosBasicos::cmbMetodosUp_Click()
{
    if (!RetiraEscolhida(controle<QListWidget>(QStringLiteral("LstMetodos"))))
        return;
    SetaTooBox(controle(QStringLiteral("cmbMetodosUp")));
}

void frmUsinaDadosBasicos::telefoneEscolhido(const QString& tipo, int indice)
{
    // The three numbers of a kind are typed and shown one at a time, in one place.
    for (int i = 0; i < 3; ++i)
        controle(QStringLiteral("txt") + tipo + QString::number(i))->setVisible(i == indice);
}

void frmUsinaDadosBasicos::TeclaEsc()
{
    if (!m_transferencia) {
        TelaCapitulo::TeclaEsc();
        return;
    }
    // Once the key is handled: the window's close asks the save question, whose answer may close the screen.
    QMetaObject::invokeMethod(window(), &QWidget::close, Qt::QueuedConnection);
}

} // namespace zev
