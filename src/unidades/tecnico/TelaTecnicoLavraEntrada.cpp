// Typing into the technician screens: what each field accepts and makes of what is typed, the CPF lookup,
// the rules of the three dates, the unit, profession, frequency, state and phone-slot lists, the dialogs for
// the "other" profession and frequency texts, and the save check.
#include "unidades/tecnico/TelaTecnicoLavra.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/TecnicoPessoa.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlField>

#include <functional>

namespace zev {

using namespace platform;
using namespace tecnico;

namespace {

using namespace campostecnico;

// Whether a change of the control is a change of the person's own data (name, address, contacts): the mine, the
// period, the frequency, the profession, CREA and ART and the dialogs' buttons are not.
bool DadoDaPessoa(const QString& nome)
{
    using T = TelaTecnicoLavra;
    static const QStringList doPeriodo{T::kMina,
                                       T::kInicial,
                                       T::kFinal,
                                       T::kFrequencia,
                                       T::kArtData,
                                       QStringLiteral("Command1"),
                                       QStringLiteral("Command2")};
    return !doPeriodo.contains(nome) && !kCamposProfissionais.contains(nome);
}

// The phone kinds in the ring Enter moves through: fixed, fax, mobile, fixed again.
const char* const kSeletores[] = {"cmbRespFixo", "cmbRespFax", "cmbRespCelular"};
const char* const kCaixas[] = {"txtRespFixo", "txtRespFax", "txtRespCelular"};

// The person's columns a lookup brings back (with the state of the municipality); with the profession, those of
// the technicians' table too.
const QStringList kColunasProfissao = {QStringLiteral("IdProfissao"), QStringLiteral("NumeroCREA"),
                                       QStringLiteral("IdJurisdicaoCREA")};

int tipoDaCaixa(const QString& nome)
{
    for (int t = 0; t < 3; ++t)
        if (nome.startsWith(QLatin1String(kCaixas[t]) + u'_'))
            return t;
    return -1;
}

} // namespace

void TelaTecnicoLavra::ligaCampos()
{
    const RegraDigitacao maiusculas{RegraDigitacao::Maiusculas};
    // A change gives the fields named their normal background back.
    const auto normal = [this](std::initializer_list<QString> nomes) {
        return std::bind(&TelaTecnicoLavra::restauraFundo, this, QStringList(nomes));
    };

    UCComboBox* mina = ctl<UCComboBox>(kMina);
    MonitoraCampo(mina);
    connect(mina, &UCComboBox::Click, this, &TelaTecnicoLavra::cmbMina_Click);

    CampoMascara* cpf = ctl<CampoMascara>(kCpf);
    MonitoraCampo(cpf);
    connect(cpf, &CampoMascara::ConteudoAlterado, this, normal({kCpf}));
    // A digit typed into the CPF asks for the period again.
    connect(cpf, &CampoMascara::TeclaDigitada, this, [this](int& codigo) {
        if (codigo != teclado::vbKeyReturn && codigo != 0) {
            const auto preenchendo = PreenchimentoPorCodigo();
            ctl<CampoMascara>(kInicial)->setTexto(QString());
            ctl<CampoMascara>(kFinal)->setTexto(QString());
        }
    });
    connect(cpf, &CampoMascara::LostFocus, this, &TelaTecnicoLavra::mskCPFRespLavra_LostFocus);

    MonitoraCampo(ctl<QLineEdit>(kNomeCampo), maiusculas);
    connect(ctl<QLineEdit>(kNomeCampo), &QLineEdit::textChanged, this, normal({kNomeCampo}));

    // The period's dates have no Delete rule of their own: only a date changed marks the screen.
    RegraDigitacao periodo;
    periodo.deleteMarca = false;
    for (const QString& nome : {kInicial, kFinal}) {
        CampoMascara* data = ctl<CampoMascara>(nome);
        MonitoraCampo(data, periodo);
        connect(data, &CampoMascara::ConteudoAlterado, this, normal({nome}));
    }
    connect(ctl<CampoMascara>(kInicial), &CampoMascara::TeclaDigitada, this, [this](int& codigo) {
        if (codigo != teclado::vbKeyReturn && codigo != 0) {
            const auto preenchendo = PreenchimentoPorCodigo();
            ctl<CampoMascara>(kFinal)->setTexto(QString());
        }
    });
    connect(ctl<CampoMascara>(kInicial), &CampoMascara::LostFocus, this,
            &TelaTecnicoLavra::mskPeriodoInicial_LostFocus);
    connect(ctl<CampoMascara>(kFinal), &CampoMascara::LostFocus, this, [this] { mskPeriodoFinal_LostFocus(); });

    QComboBox* frequencia = ctl<QComboBox>(kFrequencia);
    // No frequency is chosen until a period shows one: a stored code the list does not hold leaves it so.
    frequencia->setCurrentIndex(-1);
    MonitoraCampo(frequencia);
    connect(frequencia, &QComboBox::currentIndexChanged, this, &TelaTecnicoLavra::cmbFrequencia_Click);

    UCComboBox* profissao = ctl<UCComboBox>(kProfissao);
    MonitoraCampo(profissao);
    connect(profissao, &UCComboBox::Click, this, &TelaTecnicoLavra::cmbRespProfissao_Click);

    // Letters, digits, hyphen and slash, as in "CREA-12/SP".
    MonitoraCampo(
        ctl<QLineEdit>(kCreaNumero),
        RegraDigitacao::Codigo(RegraDigitacao::Conteudo::Numero, RegraDigitacao::Maiusculas,
                               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-/")));
    connect(ctl<QLineEdit>(kCreaNumero), &QLineEdit::textChanged, this,
            normal({kProfissao, kCreaNumero, kCreaJurisdicao}));
    UCComboBox* creaJurisdicao = ctl<UCComboBox>(kCreaJurisdicao);
    MonitoraCampo(creaJurisdicao);
    connect(creaJurisdicao, &UCComboBox::Click, this, normal({kProfissao, kCreaNumero, kCreaJurisdicao}));

    MonitoraCampo(ctl<QLineEdit>(kArtNumero), maiusculas);
    connect(ctl<QLineEdit>(kArtNumero), &QLineEdit::textChanged, this, normal({kArtNumero, kArtData, kArtJurisdicao}));
    CampoMascara* data = ctl<CampoMascara>(kArtData);
    MonitoraCampo(data);
    connect(data, &CampoMascara::ConteudoAlterado, this, normal({kArtNumero, kArtData, kArtJurisdicao}));
    connect(data, &CampoMascara::LostFocus, this, &TelaTecnicoLavra::mskRespDataElabLavra_LostFocus);
    UCComboBox* artJurisdicao = ctl<UCComboBox>(kArtJurisdicao);
    MonitoraCampo(artJurisdicao);
    connect(artJurisdicao, &UCComboBox::Click, this, normal({kArtNumero, kArtData, kArtJurisdicao}));

    // Delete clears the choice of the profession and of the jurisdictions.
    for (UCComboBox* lista : {profissao, creaJurisdicao, artJurisdicao})
        connect(lista, &UCComboBox::TeclaPressionada, this, [this, lista](int& codigo, int) {
            if (codigo == teclado::vbKeyDelete) {
                lista->setListIndex(-1);
                SetaTooBox(lista);
            }
        });

    MonitoraCampo(ctl<QLineEdit>(kEndereco), maiusculas);
    connect(ctl<QLineEdit>(kEndereco), &QLineEdit::textChanged, this, normal({kEndereco}));
    MonitoraCampo(ctl<QLineEdit>(QStringLiteral("txtRespBairro")), maiusculas);
    MonitoraCampo(ctl<UCComboBox>(kUF));
    connect(ctl<UCComboBox>(kUF), &UCComboBox::Click, this, &TelaTecnicoLavra::cmbRespUFResp_Click);
    MonitoraCampo(ctl<UCComboBox>(kMunicipio));
    connect(ctl<UCComboBox>(kMunicipio), &UCComboBox::Click, this, normal({kMunicipio}));
    MonitoraCampo(ctl<CampoMascara>(kCep));
    connect(ctl<CampoMascara>(kCep), &CampoMascara::ConteudoAlterado, this, normal({kCep}));
    MonitoraCampo(ctl<QLineEdit>(QStringLiteral("txtRespCaixaPosta")), maiusculas);
    MonitoraCampo(ctl<QLineEdit>(QStringLiteral("txtRespEndInternet")), RegraDigitacao::Endereco());
    MonitoraCampo(ctl<QLineEdit>(kEmail), RegraDigitacao::Endereco());
    ctl<QLineEdit>(kEmail)->installEventFilter(this);

    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < 3; ++k) {
            QLineEdit* caixa = ctl<QLineEdit>(QStringLiteral("%1_%2").arg(QLatin1String(kCaixas[t])).arg(k));
            MonitoraCampo(caixa);
            caixa->installEventFilter(this);
        }
        QComboBox* slot = ctl<QComboBox>(QLatin1String(kSeletores[t]));
        // The first entry shows the first box and leaves the focus on the list; the others take it to their box.
        connect(slot, &QComboBox::currentIndexChanged, this, [this, t](int indice) { trocaTelefone(t, indice > 0); });
    }
    ctl<QLineEdit>(kNomeCampo)->installEventFilter(this);
    ctl<QLineEdit>(kCreaNumero)->installEventFilter(this);
    ctl<QLineEdit>(kArtNumero)->installEventFilter(this);

    connect(m_layout.controle<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
        if (OperacaoForm == 0)
            SetaTooBox(controle(QStringLiteral("Command1")));
        ViewForm();
    });
    connect(m_layout.controle<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] {
        if (OperacaoForm == 0)
            SetaTooBox(controle(QStringLiteral("Command2")));
        ViewForm1();
    });
}

void TelaTecnicoLavra::restauraFundo(const QStringList& nomes)
{
    const QColor fundo = CorFundoCampo(this);
    for (const QString& nome : nomes)
        PintaFundo(controle(nome), fundo);
}

qint64 TelaTecnicoLavra::idProfissao() const
{
    const UCComboBox* lista = ctl<UCComboBox>(kProfissao);
    return lista->ListIndex() < 0 ? -1 : lista->ItemData(lista->ListIndex());
}

void TelaTecnicoLavra::ControleAlterado(QWidget* c)
{
    if (DadoDaPessoa(c->objectName()))
        blnAlteraPessoa = true;
}

void TelaTecnicoLavra::InicioComando(int indice)
{
    m_desfazendo = indice == BotaoCancelar;
    QLineEdit* nome = ctl<QLineEdit>(kNomeCampo);
    const QString aparado = nome->text().trimmed();
    if (aparado != nome->text()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        nome->setText(aparado);
    }
}

// ---- the lists ---------------------------------------------------------------------------------------------

void TelaTecnicoLavra::cmbMina_Click()
{
    SetaTooBox(ctl<UCComboBox>(kMina));
    // Another mine asks for the period again.
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        ctl<CampoMascara>(kInicial)->setTexto(QString());
        ctl<CampoMascara>(kFinal)->setTexto(QString());
    }
    PintaFundo(ctl<UCComboBox>(kMina), CorFundoCampo(this));
}

void TelaTecnicoLavra::cmbRespProfissao_Click()
{
    // Another profession needs the act specified again.
    EscolheProfissaoTecnico(this, intProfissaoAnterior, m_especificacao.ato);
    QWidget* especificar = controle(QStringLiteral("Command1"));
    especificar->hide();
    if (idProfissao() != kProfissaoOutra)
        return;
    if (blnTelaMontada && !preenchendo())
        ViewForm();
    especificar->show();
}

void TelaTecnicoLavra::cmbFrequencia_Click()
{
    QComboBox* frequencia = ctl<QComboBox>(kFrequencia);
    SetaTooBox(frequencia);
    PintaFundo(frequencia, CorFundoCampo(this));
    QWidget* especificar = controle(QStringLiteral("Command2"));
    especificar->hide();
    if (frequencia->currentIndex() != kFrequenciaOutra)
        return;
    if (blnTelaMontada && !preenchendo())
        ViewForm1();
    especificar->show();
}

void TelaTecnicoLavra::cmbRespUFResp_Click()
{
    UCComboBox* uf = ctl<UCComboBox>(kUF);
    UCComboBox* municipio = ctl<UCComboBox>(kMunicipio);
    municipio->Clear();
    const QString sigla = uf->list(uf->ListIndex());
    if (!sigla.isEmpty()) {
        municipio->setQuery(QStringLiteral("SELECT IdMunicipio, DescMunicipio FROM tb_Municipio WHERE IdUF = ?"),
                            {sigla});
        if (!municipio->preencheCombo())
            MostraErro(municipio->erro());
    }
    SetaTooBox(uf);
    PintaFundo(uf, CorFundoCampo(this));
}

void TelaTecnicoLavra::trocaTelefone(int tipo, bool focaCaixa)
{
    const int indice = ctl<QComboBox>(QLatin1String(kSeletores[tipo]))->currentIndex();
    // One box of the kind is shown at a time; what each box holds stays in it.
    for (int k = 0; k < 3; ++k)
        ctl<QLineEdit>(QStringLiteral("%1_%2").arg(QLatin1String(kCaixas[tipo])).arg(k))->setVisible(k == indice);
    if (focaCaixa)
        telefoneVisivel(tipo)->setFocus(Qt::OtherFocusReason);
}

QLineEdit* TelaTecnicoLavra::telefoneVisivel(int tipo) const
{
    const int indice = std::max(0, ctl<QComboBox>(QLatin1String(kSeletores[tipo]))->currentIndex());
    return ctl<QLineEdit>(QStringLiteral("%1_%2").arg(QLatin1String(kCaixas[tipo])).arg(indice));
}

bool TelaTecnicoLavra::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (caixa == nullptr || qobject_cast<CampoMascara*>(caixa) != nullptr)
        return TelaCapitulo::eventFilter(objeto, evento);
    const QString& nome = caixa->objectName();
    const int tipo = tipoDaCaixa(nome);
    if (evento->type() == QEvent::KeyPress &&
        teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
        // Enter in the e-mail or a phone goes round the phones shown: fixed, fax, mobile, fixed again.
        if (nome == kEmail || tipo >= 0) {
            telefoneVisivel(nome == kEmail ? 0 : (tipo + 1) % 3)->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (evento->type() == QEvent::FocusOut) {
        if (const SaidaCampo saida(caixa, static_cast<QFocusEvent*>(evento)); saida) {
            const auto preenchendo = PreenchimentoPorCodigo();
            if (nome == kNomeCampo)
                caixa->setText(caixa->text().trimmed());
            else if (tipo >= 0)
                caixa->setText(caixa->text().toUpper());
            else if (nome == kCreaNumero || nome == kArtNumero)
                numeroLostFocus(caixa);
        }
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

void TelaTecnicoLavra::numeroLostFocus(QLineEdit* caixa)
{
    CriticaNumeroTecnico(caixa, windowTitle());
}

// ---- the dates ---------------------------------------------------------------------------------------------

void TelaTecnicoLavra::mskPeriodoInicial_LostFocus()
{
    CampoMascara* campo = ctl<CampoMascara>(kInicial);
    if (!campo->isEnabled() || !isVisible())
        return;
    if (const auto recusa = CriticaDataInicial(campo->texto(), campo->textoSemLiterais(), m_chave.anoBase)) {
        RecusaSaida(campo, *recusa, vbCritical, windowTitle());
        return;
    }
    if (!campo->vazio())
        blnAlteraPessoa = false;
}

bool TelaTecnicoLavra::mskPeriodoFinal_LostFocus()
{
    CampoMascara* final = ctl<CampoMascara>(kFinal);
    if (!final->isEnabled() || !isVisible())
        return true;
    if (ctl<CampoMascara>(kCpf)->vazio() || ctl<CampoMascara>(kInicial)->vazio() || final->vazio() ||
        ctl<UCComboBox>(kMina)->ListIndex() < 0)
        return true;
    if (const auto recusa = CriticaDataFinal(ctl<CampoMascara>(kInicial)->texto(), final->texto(), m_chave.anoBase,
                                             QString::fromUtf8(m_perfil.finalAntesDaInicial))) {
        RecusaSaida(final, *recusa, vbCritical, windowTitle());
        return false;
    }
    if (OperacaoForm != 1)
        return true;
    const PeriodoTecnico periodo = periodoMostrado();
    QSqlError erro;
    const std::optional<QSqlRecord> armazenado = PeriodoArmazenado(m_chave, periodo, &erro);
    if (erro.isValid())
        MostraErro(erro);
    if (!armazenado) {
        blnAlteraPessoa = false;
        return true;
    }
    const auto fim = qScopeGuard([this] { blnAlteraPessoa = false; });
    if (MsgBox(QString::fromUtf8(m_perfil.perguntaPeriodoArmazenado), vbQuestion + vbYesNo, windowTitle()) == vbYes) {
        // The stored period is shown as when it is picked in the list.
        posicionaNoPeriodo(periodo);
        MostraArmazenado([this] {
            const auto mostrando = MostraRegistro();
            MontaTelaRespTecnico();
        });
    } else if (executando()) {
        // Asked by the save itself (the date not left before Save): the running sequence would refuse a command
        // started from code, so the new record starts here.
        Novo();
    } else {
        ToolbarZEV_ButtonClick(BotaoNovo);
    }
    return false;
}

void TelaTecnicoLavra::mskRespDataElabLavra_LostFocus()
{
    CampoMascara* data = ctl<CampoMascara>(kArtData);
    if (!isVisible() || !DataArtRecusada(data->texto(), data->textoSemLiterais()))
        return;
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        data->setTexto(QString());
    }
    RecusaSaida(data, TextoMensagem(153), vbCritical, windowTitle());
}

// ---- the CPF -----------------------------------------------------------------------------------------------

void TelaTecnicoLavra::mostraPessoa(const QSqlRecord& registro, bool comProfissao)
{
    // The fields not brought back keep what they show.
    const QVariantHash atuais = m_layout.le();
    QSqlRecord mostrado;
    for (auto it = atuais.cbegin(); it != atuais.cend(); ++it) {
        mostrado.append(QSqlField(it.key()));
        mostrado.setValue(it.key(), it.value());
    }
    QStringList colunas = ColunasPessoa() + QStringList{QStringLiteral("IdUF")};
    if (comProfissao)
        colunas += kColunasProfissao;
    for (const QString& coluna : std::as_const(colunas))
        mostrado.setValue(coluna, registro.value(coluna));
    const QScopedValueRollback<bool> montando(blnTelaMontada, false);
    const auto preenchendo = PreenchimentoPorCodigo();
    m_layout.mostra(mostrado);
    if (comProfissao) {
        // After the profession, whose click empties the act.
        m_especificacao.profissao = registro.value(QStringLiteral("DescProfissaoOutros")).toString();
        m_especificacao.ato = registro.value(QStringLiteral("CONFEA_CREA")).toString();
    }
}

bool TelaTecnicoLavra::recusaCpfInvalido()
{
    CampoMascara* campo = ctl<CampoMascara>(kCpf);
    const QString digitos = campo->textoSemLiterais().trimmed();
    if (digitos.isEmpty() || ValidaCPF(digitos))
        return false;
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        campo->setTexto(QString());
    }
    RecusaSaida(campo, QStringLiteral("CPF Inválido"), vbCritical, windowTitle());
    return true;
}

void TelaTecnicoLavra::mskCPFRespLavra_LostFocus()
{
    CampoMascara* campo = ctl<CampoMascara>(kCpf);
    // Leaving as the field is disabled (a stored period shown) or the screen goes is no leaving to look up.
    if (!campo->isEnabled() || !isVisible())
        return;
    blnTelaMontada = false;
    const auto fim = qScopeGuard([this] {
        if (m_perfil.dialogosAposQualquerPesquisa)
            blnTelaMontada = true;
    });
    if (recusaCpfInvalido())
        return;
    const QString digitos = campo->textoSemLiterais().trimmed();
    const QString cpf = campo->texto();
    if (digitos.isEmpty()) {
        // No CPF is no one's: a row stored with an empty id is never the person of an empty field.
        blnPessoaEncontrada = false;
        m_pesquisaPendente.reset();
        blnAlteraPessoa = false;
        blnTelaMontada = true;
        const auto preenchendo = PreenchimentoPorCodigo();
        ctl<QLineEdit>(kNomeCampo)->clear();
        return;
    }
    QSqlError erro;
    const std::optional<QSqlRecord> vinculo = VinculoNoRelatorio(m_chave, cpf, &erro);
    if (erro.isValid())
        MostraErro(erro);
    if (vinculo) {
        if (MsgBox(QStringLiteral("O Responsável Técnico pela Execução da Lavra informado já está cadastrado. "
                                  "Deseja recuperar os dados?"),
                   vbQuestion + vbYesNo, windowTitle()) != vbYes) {
            ToolbarZEV_ButtonClick(BotaoNovo);
            return;
        }
        mostraPessoa(*vinculo, true);
        const auto preenchendo = PreenchimentoPorCodigo();
        mostraFrequencia(vinculo->value(QStringLiteral("ResponsavelTecnicoLavraFrequenciaAssistencia")));
        m_frequenciaOutra = vinculo->value(QStringLiteral("DescFreqAssistenciaOutros")).toString();
        return;
    }

    // Found elsewhere: taken over with the technician's profession and CREA when the technicians' table holds them.
    const PessoaOferecida oferecida = OferecePessoa(this, campo, m_chave.anoBase, cpf);
    m_pesquisaPendente.reset();
    switch (oferecida.oferta) {
    case OfertaPessoa::Recusada:
        blnPessoaEncontrada = true;
        return;
    case OfertaPessoa::Aceita: {
        blnPessoaEncontrada = true;
        const std::optional<QSqlRecord> tecnico = TecnicoLavra(cpf, &erro);
        mostraPessoa(tecnico ? *tecnico : oferecida.pesquisa.pessoa(), tecnico.has_value());
        DefineEstado(EstadoBarra::Editado);
        campo->setEnabled(false);
        break;
    }
    case OfertaPessoa::NaoEncontrada:
        blnPessoaEncontrada = false;
        break;
    }
    blnAlteraPessoa = false;
    blnTelaMontada = true;
    const auto preenchendo = PreenchimentoPorCodigo();
    ctl<QLineEdit>(kNomeCampo)->setText(BuscaNomePessoa(cpf));
}

// ---- the save check ----------------------------------------------------------------------------------------

bool TelaTecnicoLavra::pessoaEncontrada()
{
    if (const std::optional<QString> cpf = std::exchange(m_pesquisaPendente, std::nullopt)) {
        const PessoaPesquisada pesquisa = PesquisaPessoa(m_chave.anoBase, *cpf, objectName());
        if (!pesquisa.ok())
            MostraErroPessoa(pesquisa.erro);
        blnPessoaEncontrada = pesquisa.cadastrada();
    }
    return blnPessoaEncontrada;
}

EntradaCriticaTecnico TelaTecnicoLavra::entradaCritica() const
{
    EntradaCriticaTecnico e;
    e.mina = ctl<UCComboBox>(kMina)->ListIndex() >= 0;
    e.cpfDigitos = ctl<CampoMascara>(kCpf)->textoSemLiterais();
    e.nome = ctl<QLineEdit>(kNomeCampo)->text();
    e.inicial = ctl<CampoMascara>(kInicial)->texto();
    e.inicialDigitos = ctl<CampoMascara>(kInicial)->textoSemLiterais().trimmed();
    e.final = ctl<CampoMascara>(kFinal)->texto();
    e.finalDigitos = ctl<CampoMascara>(kFinal)->textoSemLiterais().trimmed();
    e.frequencia = ctl<QComboBox>(kFrequencia)->currentIndex() >= 0;
    e.profissao = ctl<UCComboBox>(kProfissao)->ListIndex() >= 0;
    e.creaNumero = ctl<QLineEdit>(kCreaNumero)->text();
    e.creaJurisdicao = ctl<UCComboBox>(kCreaJurisdicao)->ListIndex() >= 0;
    e.artNumero = ctl<QLineEdit>(kArtNumero)->text();
    e.artData = ctl<CampoMascara>(kArtData)->texto();
    e.artDataDigitos = ctl<CampoMascara>(kArtData)->textoSemLiterais().trimmed();
    e.artJurisdicao = ctl<UCComboBox>(kArtJurisdicao)->ListIndex() >= 0;
    e.endereco = ctl<QLineEdit>(kEndereco)->text();
    e.caixaPostal = ctl<QLineEdit>(QStringLiteral("txtRespCaixaPosta"))->text();
    e.uf = ctl<UCComboBox>(kUF)->ListIndex() >= 0;
    e.municipio = ctl<UCComboBox>(kMunicipio)->ListIndex() >= 0;
    e.cepDigitos = ctl<CampoMascara>(kCep)->textoSemLiterais();
    e.hoje = QDate::currentDate();
    e.anoBase = m_chave.anoBase;
    return e;
}

bool TelaTecnicoLavra::CriticaGravacao()
{
    m_propagar = false;
    // A CPF changed without typing (a digit deleted, a text pasted) and not left yet, Save clicked on the tool bar
    // that takes no focus: refused as its leaving refuses it, never stored as a broken key.
    if (ctl<CampoMascara>(kCpf)->isEnabled() && recusaCpfInvalido())
        return false;
    if (OperacaoForm == 1) {
        // A new period is checked against the base year (where the save check leaves it to the date's own rule),
        // and against the periods stored, before the rest.
        CampoMascara* inicial = ctl<CampoMascara>(kInicial);
        const auto recusa = m_perfil.critica == OrdemCritica::Mina
                                ? CriticaDataInicial(inicial->texto(), inicial->textoSemLiterais(), m_chave.anoBase)
                                : std::nullopt;
        if (recusa) {
            RecusaSaida(inicial, *recusa, vbCritical, windowTitle());
            return false;
        }
        if (!mskPeriodoFinal_LostFocus()) {
            // A period ending before it starts is marked as the save's check marks it; nothing is stored.
            const std::optional<Falha> falha = CriticaTecnicoLavra(entradaCritica(), m_perfil.critica);
            if (falha && FalhaSemMensagem(*falha))
                Marcas().marca(*falha);
            return false;
        }
    }
    if (const std::optional<Falha> falha = CriticaTecnicoLavra(entradaCritica(), m_perfil.critica)) {
        if (FalhaSemMensagem(*falha))
            Marcas().marca(*falha);
        else
            MostraFalha(*falha);
        return false;
    }
    // Asked before the save opens its transaction; the answer is carried out inside it.
    m_propagar = blnAlteraPessoa && pessoaEncontrada() &&
                 MsgBox(TextoMensagem(175), vbQuestion + vbYesNo, windowTitle()) == vbYes;
    return true;
}

} // namespace zev
