#include "plant/meioambiente/frmUsinaMeioAmbiente.h"

#include "controls/GradeLista.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "unidades/meioambiente/ListasAmbientaisTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace zev {

using namespace platform;
using namespace usina;
using namespace unidades;

namespace {

const QString kLegenda = QStringLiteral("Meio Ambiente no Beneficiamento");
const QStringList kCaixas = {QStringLiteral("ChkEIA"), QStringLiteral("ChkRIMA"), QStringLiteral("ChkPRADE"),
                             QStringLiteral("ChkPCA")};
const QStringList kQuantidades = {QStringLiteral("TxtReflorestada_Usina"), QStringLiteral("Txtefluentes"),
                                  QStringLiteral("txtRejeitos")};
const QStringList kBarragem = {QStringLiteral("fraBarragem"), QStringLiteral("OptSim"), QStringLiteral("OptNao")};

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7620;
constexpr int kBarraTop = 5130;
constexpr int kLarguraBarra = 1815;
constexpr int kAlturaBarra = 330;

} // namespace

frmUsinaMeioAmbiente::frmUsinaMeioAmbiente(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmUsinaMeioAmbiente"), kLegenda, parent), m_chave(g.chaveRelatorio()),
      m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Selecionar Usina"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::ValorMonetario")});
    criaControles();
    DefineTamanhoTwips(7160, 9585);
    Carrega();
    m_carregando = false;
}

frmUsinaMeioAmbiente::~frmUsinaMeioAmbiente()
{
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void frmUsinaMeioAmbiente::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    using T = TipoControle;
    using M = MeioAmbienteUsina;
    const QString gestao = QStringLiteral("FraGestaoAmbiental_Usina");
    const QString barragem = QStringLiteral("fraBarragem");
    // clang-format off
    m_layout.cria({
        ItemMoldura("fraUsina", "", 30, 0, 9435, 735),
        ItemRotulo("lblUsina", "Usina:", 120, 300, 525, "fraUsina"),
        {QStringLiteral("cmbUsina"), T::Outro, {}, 690, 240, 8655, 315, 0, QStringLiteral("fraUsina"), combo},
        ItemMoldura("fraImpactoAmb", "Impactos Ambientais do Empreendimento (Reais e Potenciais)", 30, 765, 5295, 1650),
        {QStringLiteral("lstImpacto"), T::Lista, {}, 60, 240, 5175, 1350, 0, QStringLiteral("fraImpactoAmb")},
        ItemMoldura("fraMedControleMonitoramento", "Medidas de Controle e Monitoramento adotadas: ", 5370, 765, 4080,
                    1650),
        {QStringLiteral("lstMedidas"), T::Lista, {}, 60, 240, 3960, 1350, 0,
         QStringLiteral("fraMedControleMonitoramento")},
        ItemMoldura("FraGestaoAmbiental_Usina", "Estrutura Organizacional Existente para Gestão Ambiental", 30, 2430,
                    5295, 1785),
        ComCampo({QStringLiteral("ChkEIA"), T::Marcacao, QStringLiteral("EIA - Estudo de Impacto Ambiental"), 120, 300,
                  5000, 255, 0, gestao}, &M::eia),
        ComCampo({QStringLiteral("ChkRIMA"), T::Marcacao, QStringLiteral("RIMA - Relatório de Impacto Ambiental"), 120,
                  660, 5000, 255, 0, gestao}, &M::rima),
        ComCampo({QStringLiteral("ChkPRADE"), T::Marcacao,
                  QStringLiteral("PRAD - Plano de Recuperação de Áreas Degradadas"), 120, 1020, 5000, 255, 0, gestao},
                 &M::prade),
        ComCampo({QStringLiteral("ChkPCA"), T::Marcacao, QStringLiteral("PCA - Plano de Controle Ambiental"), 120,
                  1380, 5000, 255, 0, gestao}, &M::pca),
        ItemMoldura("FraReflorestada_Usina", "", 5370, 2430, 4080, 615),
        ItemRotulo("lblReflorestada", "Área reflorestada no ano base :", 120, 270, 2340, "FraReflorestada_Usina"),
        ComCampo(ItemNumero("TxtReflorestada_Usina", 2490, 210, 1140, 0, 12, "FraReflorestada_Usina"),
                 &M::areaReflorestada, QStringLiteral("#,##0")),
        ItemRotulo("lblHectare_Usina", "ha", 3690, 270, 300, "FraReflorestada_Usina"),
        ItemMoldura("fraGeracao", "Quantidade gerada na Usina", 5370, 3060, 4080, 1155),
        ItemRotulo("lblEfluenteLiq", "Efluentes líquidos:", 120, 360, 1500, "fraGeracao"),
        ComCampo(ItemNumero("Txtefluentes", 1680, 300, 1500, 0, 12, "fraGeracao"), &M::efluentes,
                 QStringLiteral("#,##0")),
        ItemRotulo("lblUnidLiq", "m³/ano", 3240, 360, 700, "fraGeracao"),
        ItemRotulo("lblRejeitoSol", "Rejeitos sólidos:", 120, 765, 1500, "fraGeracao"),
        ComCampo(ItemNumero("txtRejeitos", 1680, 705, 1500, 0, 12, "fraGeracao"), &M::rejeitos,
                 QStringLiteral("#,##0")),
        ItemRotulo("lblUnidRejeitoSol", "m³/ano", 3240, 765, 700, "fraGeracao"),
        ItemMoldura("fraAcidenteAmb", "Registro de Acidentes Ambientais", 30, 4245, 5295, 1335),
        {QStringLiteral("cmbAcidente"), T::Outro, {}, 120, 270, 4620, 315, 0, QStringLiteral("fraAcidenteAmb"), combo},
        {QStringLiteral("cmdIncluirAcidenteAmb"), T::Botao, {}, 4800, 240, 375, 375, 0,
         QStringLiteral("fraAcidenteAmb")},
        {QStringLiteral("lstAcidente"), T::Lista, {}, 120, 660, 4620, 615, 0, QStringLiteral("fraAcidenteAmb")},
        {QStringLiteral("cmdExcluirAcidenteAmb"), T::Botao, {}, 4800, 660, 375, 375, 0,
         QStringLiteral("fraAcidenteAmb")},
        ItemMoldura("fraBarragem", "Existe(m) Barragem(ns) de Rejeito para esta Usina?", 5370, 4245, 4080, 855),
        ComCampo({QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"), 360, 420, 1000, 255, 0, barragem},
                 &M::barragem, QVariant(QStringLiteral("S"))),
        ComCampo({QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"), 1680, 420, 1000, 255, 0, barragem},
                 &M::barragem, QVariant(QStringLiteral("N"))),
        {QStringLiteral("grdMeioAmbiente"), T::GradeLista, {}, 30, 5640, 9435, 1095},
    });
    // clang-format on
    m_layout.ordemTabulacao({QStringLiteral("cmbUsina"), QStringLiteral("lstImpacto"), QStringLiteral("lstMedidas"),
                             QStringLiteral("ChkEIA"), QStringLiteral("ChkPRADE"), QStringLiteral("ChkRIMA"),
                             QStringLiteral("ChkPCA"), QStringLiteral("TxtReflorestada_Usina"),
                             QStringLiteral("Txtefluentes"), QStringLiteral("txtRejeitos"),
                             QStringLiteral("cmbAcidente"), QStringLiteral("cmdIncluirAcidenteAmb"),
                             QStringLiteral("lstAcidente"), QStringLiteral("cmdExcluirAcidenteAmb"),
                             QStringLiteral("grdMeioAmbiente"), QStringLiteral("OptSim"), QStringLiteral("OptNao")});

    UCComboBox* usinas = cmbUsina();
    usinas->setConexao(Conexao());
    usinas->setCampoItem(QStringLiteral("IdUsina"));
    usinas->setCampoTexto(QStringLiteral("DescUsina"));
    PintaFundo(usinas, CorFundoCampo(usinas));
    connect(usinas, &UCComboBox::Click, this, &frmUsinaMeioAmbiente::cmbUsina_Click);
    UCComboBox* acidentes = cmbAcidente();
    acidentes->setConexao(Conexao());
    acidentes->setCampoItem(QStringLiteral("IdAcidenteAmbiental"));
    acidentes->setCampoTexto(QStringLiteral("DescAcidenteAmbiental"));
    // In the order of their codes.
    acidentes->setSorted(false);
    PintaFundo(acidentes, CorFundoCampo(acidentes));
    acidentes->cmbBox()->installEventFilter(this);
    // Enter in the two combos moves on.
    for (UCComboBox* c : {usinas, acidentes})
        connect(c, &UCComboBox::TeclaDigitada, this, [c](int& codigo) {
            if (codigo == teclado::vbKeyReturn) {
                codigo = 0;
                teclado::EnviaTab(c);
            }
        });

    for (const QString& nome : kQuantidades) {
        ValorMonetario* campo = numero(nome);
        PintaFundo(campo, CorFundoCampo(campo));
        MonitoraCampo(campo);
        campo->txtValorMonetario()->installEventFilter(this);
    }
    for (const QString& nome :
         {QStringLiteral("lstImpacto"), QStringLiteral("lstMedidas"), QStringLiteral("lstAcidente")})
        PintaFundo(lista(nome), CorFundoCampo(lista(nome)));
    lista(QStringLiteral("lstAcidente"))->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(lista(QStringLiteral("lstImpacto")), &QListWidget::itemChanged, this, [this] { alterado(); });
    connect(lista(QStringLiteral("lstMedidas")), &QListWidget::itemChanged, this, [this] {
        if (preenchendo())
            return;
        Marcas().restaura(lista(QStringLiteral("lstMedidas")));
        alterado();
    });
    for (const QString& nome : kCaixas)
        connect(marcacao(nome), &QCheckBox::clicked, this, [this] { alterado(); });
    for (const QString& nome : {QStringLiteral("OptSim"), QStringLiteral("OptNao")})
        connect(opcao(nome), &QRadioButton::clicked, this, [this] {
            alterado();
            for (const QString& c : kBarragem)
                Marcas().restaura(m_layout.controle(c));
        });

    const auto botao = [this](const char* nome, QStyle::StandardPixmap icone) {
        auto* b = m_layout.controle<QPushButton>(QLatin1String(nome));
        b->setIcon(style()->standardIcon(icone));
        return b;
    };
    connect(botao("cmdIncluirAcidenteAmb", QStyle::SP_ArrowDown), &QPushButton::clicked, this,
            &frmUsinaMeioAmbiente::cmdIncluirAcidenteAmb_Click);
    connect(botao("cmdExcluirAcidenteAmb", QStyle::SP_ArrowUp), &QPushButton::clicked, this,
            &frmUsinaMeioAmbiente::cmdExcluirAcidenteAmb_Click);
    m_layout.controle(QStringLiteral("cmdIncluirAcidenteAmb"))->setToolTip(QStringLiteral("Incluir"));
    m_layout.controle(QStringLiteral("cmdExcluirAcidenteAmb"))->setToolTip(QStringLiteral("Excluir"));

    GradeLista* grade = grdMeioAmbiente();
    grade->defineColunas({
        {QStringLiteral("DescUsina"), QStringLiteral("Usina"), 3825},
        {QStringLiteral("AreaReflorestada"), QStringLiteral("Área Reflorestada"), 1530,
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("EfluentesLiqGerados"), QStringLiteral("Efluentes Gerados"), 1590,
         Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("RejeitosSolidosGerados"), QStringLiteral("Rejeitos Sólidos Gerados"), 2160,
         Qt::AlignRight | Qt::AlignVCenter},
    });
    connect(grade, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_atualizandoGrade)
            return;
        const auto mostrando = MostraRegistro();
        MontaTela();
        blnAlteraCampo = false;
    });
    {
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!grade->abreComando(m_chave, QStringLiteral("Rs_Usina"), {},
                                QStringLiteral("DescUsina COLLATE PTBR, IdUsina")))
            MostraErro(grade->ultimoErro());
    }
    QSqlError erro;
    if (!PreencheListasAmbientais(PerfilMeioAmbienteUsina(), lista(QStringLiteral("lstImpacto")),
                                  lista(QStringLiteral("lstMedidas")), cmbAcidente(), &erro))
        MostraErro(erro);
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void frmUsinaMeioAmbiente::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

// ---- controls ----------------------------------------------------------------------------------------------

UCComboBox* frmUsinaMeioAmbiente::cmbUsina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbUsina"));
}

UCComboBox* frmUsinaMeioAmbiente::cmbAcidente() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbAcidente"));
}

ValorMonetario* frmUsinaMeioAmbiente::numero(const QString& nome) const
{
    return m_layout.controle<ValorMonetario>(nome);
}

QListWidget* frmUsinaMeioAmbiente::lista(const QString& nome) const
{
    return m_layout.controle<QListWidget>(nome);
}

QCheckBox* frmUsinaMeioAmbiente::marcacao(const QString& nome) const
{
    return m_layout.controle<QCheckBox>(nome);
}

QRadioButton* frmUsinaMeioAmbiente::opcao(const QString& nome) const
{
    return m_layout.controle<QRadioButton>(nome);
}

GradeLista* frmUsinaMeioAmbiente::grdMeioAmbiente() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("grdMeioAmbiente"));
}

std::optional<qint64> frmUsinaMeioAmbiente::usinaEscolhida() const
{
    if (cmbUsina()->ListIndex() < 0)
        return std::nullopt;
    return cmbUsina()->ItemData(cmbUsina()->ListIndex());
}

// ---- showing a plant ----------------------------------------------------------------------------------------

void frmUsinaMeioAmbiente::carregaUsinas(const ConsultaLista& consulta)
{
    UCComboBox* usinas = cmbUsina();
    usinas->Clear();
    usinas->setQuery(consulta.sql, consulta.valores);
    if (!usinas->preencheCombo())
        MostraErro(usinas->erro());
}

void frmUsinaMeioAmbiente::alterado()
{
    // A click of the user's: on a plant still to be registered it only marks the change.
    if (preenchendo())
        return;
    if (OperacaoForm == 1)
        blnAlteraCampo = true;
    else
        habilitaAlteracao();
}

void frmUsinaMeioAmbiente::mostra(const std::optional<MeioAmbienteUsina>& dados)
{
    const MeioAmbienteUsina d = dados.value_or(MeioAmbienteUsina{});
    m_layout.mostra(d);
    for (const QString& nome : {QStringLiteral("OptSim"), QStringLiteral("OptNao")}) {
        QRadioButton* o = opcao(nome);
        const bool escolhida =
            d.barragem == (nome == QLatin1String("OptSim") ? QStringLiteral("S") : QStringLiteral("N"));
        o->setAutoExclusive(false);
        o->setChecked(escolhida);
        o->setAutoExclusive(true);
    }
    MarcaItens(lista(QStringLiteral("lstImpacto")), d.listas.impactos);
    MarcaItens(lista(QStringLiteral("lstMedidas")), d.listas.medidas);
    cmbAcidente()->setListIndex(-1);
    EncheListaAmbiental(lista(QStringLiteral("lstAcidente")), d.listas.acidentes, false);
}

void frmUsinaMeioAmbiente::cmbUsina_Click()
{
    const std::optional<qint64> usina = usinaEscolhida();
    if (!usina)
        return;
    std::optional<MeioAmbienteUsina> dados;
    QSqlError erro;
    if (!LeMeioAmbienteUsina(m_chave, *usina, dados, &erro)) {
        MostraErro(erro);
        // Nothing of the plant shown before stays under this one's name: no plant chosen, nothing shown.
        {
            const auto mostrando = MostraRegistro();
            mostra(std::nullopt);
        }
        cmbUsina()->setListIndex(-1);
        return;
    }
    {
        const auto mostrando = MostraRegistro();
        mostra(dados);
    }
    if (TodosCamposVazios()) {
        // A plant still to be registered: choosing it is a change to save.
        m_strOperacao = QStringLiteral("inc");
        OperacaoForm = 1;
        blnAlteraCampo = true;
        DefineEstado(EstadoBarra::Vazio);
    } else {
        m_strOperacao = QStringLiteral("alt");
        OperacaoForm = 0;
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
    }
    Marcas().restaura(cmbUsina());
}

bool frmUsinaMeioAmbiente::TodosCamposVazios() const
{
    for (const QString& nome : kQuantidades)
        if (!numero(nome)->Text().isEmpty())
            return false;
    for (const QString& nome : kCaixas)
        if (marcacao(nome)->isChecked())
            return false;
    if (opcao(QStringLiteral("OptSim"))->isChecked() || opcao(QStringLiteral("OptNao"))->isChecked())
        return false;
    return ItensMarcados(lista(QStringLiteral("lstImpacto"))).isEmpty() &&
           ItensMarcados(lista(QStringLiteral("lstMedidas"))).isEmpty() &&
           lista(QStringLiteral("lstAcidente"))->count() == 0;
}

int frmUsinaMeioAmbiente::QuantidadeRegistros() const
{
    return grdMeioAmbiente()->totalRegistros();
}

void frmUsinaMeioAmbiente::MontaTela()
{
    if (!grdMeioAmbiente()->temRegistroAtual()) {
        if (m_carregando) {
            // The first entry: every plant of the report, the first shown.
            carregaUsinas(ConsultaUsinasMeioAmbiente(m_chave));
            cmbUsina()->setEnabled(true);
            if (cmbUsina()->ListCount() > 0)
                cmbUsina()->setListIndex(0);
        } else {
            LimpaCampos();
        }
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    // The list's plant: after New, Undo and Esc leave the plant chosen to register for the stored one.
    carregaUsinas(ConsultaUsinasMeioAmbiente(m_chave));
    cmbUsina()->setEnabled(false);
    cmbUsina()->SelecionarItem(grdMeioAmbiente()->campo(QStringLiteral("IdUsina")).toLongLong());
    DefineEstado(TodosCamposVazios() ? EstadoBarra::Vazio : EstadoBarra::Navegacao);
    blnAlteraCampo = false;
}

void frmUsinaMeioAmbiente::LimpaCampos()
{
    carregaUsinas(ConsultaUsinasSemMeioAmbiente(m_chave));
    cmbUsina()->setEnabled(true);
    // The first plant to register is shown (empty).
    if (cmbUsina()->ListCount() > 0) {
        cmbUsina()->setListIndex(0);
        return;
    }
    const auto mostrando = MostraRegistro();
    mostra(std::nullopt);
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void frmUsinaMeioAmbiente::AposNovo()
{
    cmbUsina()->setFocus(Qt::OtherFocusReason);
    blnAlteraCampo = false;
}

void frmUsinaMeioAmbiente::EntraEstadoVazio()
{
    cmbUsina()->setEnabled(true);
}

bool frmUsinaMeioAmbiente::CriticaGravacao()
{
    EntradaCriticaMeioAmbienteUsina e;
    e.medidaMarcada = !ItensMarcados(lista(QStringLiteral("lstMedidas"))).isEmpty();
    e.efluentes = numero(QStringLiteral("Txtefluentes"))->Text();
    e.rejeitos = numero(QStringLiteral("txtRejeitos"))->Text();
    e.barragemRespondida = opcao(QStringLiteral("OptSim"))->isChecked() || opcao(QStringLiteral("OptNao"))->isChecked();
    e.usinaEscolhida = usinaEscolhida().has_value();
    return Aceita(CriticaMeioAmbienteUsina(e));
}

MeioAmbienteUsina frmUsinaMeioAmbiente::leTela() const
{
    MeioAmbienteUsina d = m_layout.le(MeioAmbienteUsina{});
    d.barragem.reset();
    if (opcao(QStringLiteral("OptSim"))->isChecked())
        d.barragem = QStringLiteral("S");
    else if (opcao(QStringLiteral("OptNao"))->isChecked())
        d.barragem = QStringLiteral("N");
    d.listas.impactos = ItensMarcados(lista(QStringLiteral("lstImpacto")));
    d.listas.medidas = ItensMarcados(lista(QStringLiteral("lstMedidas")));
    d.listas.acidentes = ItensDaLista(lista(QStringLiteral("lstAcidente")));
    return d;
}

bool frmUsinaMeioAmbiente::grava()
{
    const std::optional<qint64> usina = usinaEscolhida();
    if (!usina)
        return false;
    QSqlError erro;
    if (!GravaMeioAmbienteUsina(m_chave, *usina, leTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_usinaGravada = usina;
    return true;
}

bool frmUsinaMeioAmbiente::IncluirRegistro()
{
    return grava();
}

bool frmUsinaMeioAmbiente::AlterarRegistro()
{
    return grava();
}

bool frmUsinaMeioAmbiente::AvisaGravacao(int) const
{
    // The notice follows the plant shown: "incluído" for its first save, "alterado" after.
    return false;
}

void frmUsinaMeioAmbiente::AposGravar(int)
{
    const std::optional<qint64> usina = std::exchange(m_usinaGravada, std::nullopt);
    if (!usina)
        return;
    MsgBox(TextoMensagem(m_strOperacao == QLatin1String("inc") ? 101 : 102), vbInformation, kLegenda);
    m_strOperacao = QStringLiteral("alt");
    {
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!grdMeioAmbiente()->reconsulta())
            MostraErro(grdMeioAmbiente()->ultimoErro());
        grdMeioAmbiente()->localiza(QStringLiteral("IdUsina"), *usina);
    }
    const auto mostrando = MostraRegistro();
    MontaTela();
    OperacaoForm = 0;
}

bool frmUsinaMeioAmbiente::ExcluirRegistro()
{
    const std::optional<qint64> usina = usinaEscolhida();
    if (!usina)
        return false;
    QSqlError erro;
    if (!ExcluiMeioAmbienteUsina(m_chave, *usina, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmUsinaMeioAmbiente::RecarregaAposExcluir()
{
    {
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!grdMeioAmbiente()->reconsulta())
            MostraErro(grdMeioAmbiente()->ultimoErro());
        grdMeioAmbiente()->moveFirst();
    }
    // What is left is shown: the list's first plant, or the first plant to register.
    const auto mostrando = MostraRegistro();
    if (grdMeioAmbiente()->temRegistroAtual()) {
        MontaTela();
        return;
    }
    LimpaCampos();
    OperacaoForm = 1;
    DefineEstado(EstadoBarra::Vazio);
}

// ---- accidents and typing -----------------------------------------------------------------------------------

void frmUsinaMeioAmbiente::cmdIncluirAcidenteAmb_Click()
{
    if (IncluiAcidente(cmbAcidente(), lista(QStringLiteral("lstAcidente"))))
        alterado();
}

void frmUsinaMeioAmbiente::cmdExcluirAcidenteAmb_Click()
{
    if (RemoveSelecionados(lista(QStringLiteral("lstAcidente"))) > 0)
        alterado();
}

bool frmUsinaMeioAmbiente::teclaQuantidade(ValorMonetario* campo, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Typing into the effluents or the tailings gives them their colour back.
    if (campo != numero(QStringLiteral("TxtReflorestada_Usina")))
        Marcas().restaura(campo);
    const bool apaga = tecla->key() == Qt::Key_Backspace;
    const QString texto = tecla->text();
    if (!apaga && (texto.isEmpty() || !texto.at(0).isPrint()))
        return false;
    // Every typed key is an edit, also one the field then refuses: whole numbers only.
    SetaTooBox(campo);
    return !apaga && !(texto.size() == 1 && texto.at(0).isDigit());
}

bool frmUsinaMeioAmbiente::eventFilter(QObject* objeto, QEvent* evento)
{
    for (const QString& nome : kQuantidades)
        if (objeto == numero(nome)->txtValorMonetario() && teclaQuantidade(numero(nome), evento))
            return true;
    if (objeto == cmbAcidente()->cmbBox() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        cmbAcidente()->setListIndex(-1);
        SetaTooBox(cmbAcidente());
        return true;
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
