/*
 * Runs the entry screen for plant owners and their plants: one tab for the owner, one for the
 * plant, with a grid on each supplying the record shown. Controls are built from a table and found
 * by name; owner fields are bound to columns through m_layout, while plant fields are filled and
 * read by hand. The tool bar's steps tidy the names, check, store, then reload the grids and
 * return to the record. The active tab chooses between owner and plant, OperacaoForm at 1 marks a
 * new record, and m_transferencia is set when a transfer dialog opened the screen.
 */
#include "plant/cadastro/frmUsinaDadosBasicos.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/Icones.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Validacao.h"
#include "core/frmMsgExclusao.h"
#include "plant/cadastro/CriticaUsina.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "platform/Mensagens.h"
#include "unidades/dadosbasicos/ListasUnidade.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>
#include <QStyle>

#include <cmath>

namespace zev {

using namespace platform;
using namespace usina;

namespace {

const QString kLegenda = QStringLiteral("Dados Básicos das Usinas");
// The one unit the list offers for new data; another stored unit is added to the list only while
// its plant is shown.
const QString kUnidadeCapacidade = QStringLiteral("t/ano");
// This code is left out of the catalogue query and added by hand as the last entry, so both places
// must use the same value.
constexpr qint64 kMetodoOutros = 40;

// A list with nothing chosen gives no value, which the save stores as Null instead of as code 0.
std::optional<qint64> codigo(const UCComboBox* combo)
{
    const QVariant v = combo->Codigo();
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// An empty or blank field means no figure and is kept apart from a typed 0; any other text gets
// whatever LeNumero makes of it.
std::optional<double> numero(const QString& texto)
{
    return texto.trimmed().isEmpty() ? std::nullopt : LeNumero(texto);
}

// A stored figure as its field shows it, with the decimals it holds (a recovery of 85.5 stays 85,5).
QString textoNumero(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const double v = valor.toDouble();
    // The fraction is written with six decimals, mid(2) cuts the leading "0." and the loop drops
    // the trailing zeros: 85.5 gives "0.500000", "500000", then "5", shown as "85,5". For 12
    // nothing is left after the zeros, so no comma is written.
    QString decimais = QString::number(std::abs(v - std::trunc(v)), 'f', 6).mid(2);
    while (decimais.endsWith(u'0'))
        decimais.chop(1);
    const QString inteiro = FormataNumero(std::trunc(v), QStringLiteral("#,##0"));
    return decimais.isEmpty() ? inteiro : inteiro + QLatin1Char(',') + decimais;
}

// Shows the figure in a numeric field that takes as many decimals as it holds.
void mostraNumero(ValorMonetario* campo, const QVariant& valor)
{
    // The decimals are counted from the text: "85,5" has four characters with the comma at index
    // 2, so 4 - 2 - 1 = 1. The field is told this number before it gets the text, because it
    // stands at 0 decimals after a clearing.
    const QString texto = textoNumero(valor);
    const qsizetype virgula = texto.indexOf(u',');
    campo->setNumDecimais(virgula < 0 ? 0 : static_cast<int>(texto.size() - virgula - 1));
    campo->setText(texto);
}

} // namespace

// Opened as a chapter screen: without an opening record, m_transferencia stays empty, and the code
// tests for that to tell the two uses apart.
frmUsinaDadosBasicos::frmUsinaDadosBasicos(QWidget* parent) : frmUsinaDadosBasicos(std::nullopt, parent) {}

frmUsinaDadosBasicos::frmUsinaDadosBasicos(const AberturaUsinaTransferencia& abertura, QWidget* parent)
    : frmUsinaDadosBasicos(std::optional<AberturaUsinaTransferencia>(abertura), parent)
{
}

// Both public constructors end here. The base class is built before the members, so the screen's
// name is chosen from abertura before its content is moved into m_transferencia. That name is also
// handed to the person search and the propagation as objectName().
frmUsinaDadosBasicos::frmUsinaDadosBasicos(std::optional<AberturaUsinaTransferencia> abertura, QWidget* parent)
    : TelaCapitulo(abertura ? QStringLiteral("frmUsinaDadosBasicos_Transferencia")
                            : QStringLiteral("frmUsinaDadosBasicos"),
                   kLegenda, parent),
      m_transferencia(std::move(abertura)), m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("QComboBox"), QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QListWidget"), QStringLiteral("QPushButton"),
                            QStringLiteral("zev::UCCoordenadas"), QStringLiteral("zev::ValorMonetario"),
                            QStringLiteral("zev::CampoMascara")});
    // Taller than the usual chapter screen, so that the plant list shows rows under the plant's fields.
    DefineTamanhoTwips(7860, 9580);
    // The order matters: the later steps look the controls up by name, so they must exist first,
    // and Carrega shows a record from the grids that recarregaListas has filled.
    criaControles();
    ligaEventos();
    carregaListas();
    recarregaListas();
    Carrega();
    // Plants are entered under an owner, so the plant tab stays closed while no owner is listed.
    SSTabCadUsinas()->setAbaHabilitada(1, !DataGridUsinas()->vazia());
}

frmUsinaDadosBasicos::~frmUsinaDadosBasicos() = default;

// This and the two grids are looked up by name at each call; the names must match the entries in
// criaControles.
AbasTela* frmUsinaDadosBasicos::SSTabCadUsinas() const
{
    return controle<AbasTela>(QStringLiteral("SSTabCadUsinas"));
}

// The grid on the owner tab: its rows are owners, in spite of the name. The plants are in
// DataGridUsinaCompl.
GradeLista* frmUsinaDadosBasicos::DataGridUsinas() const
{
    return controle<GradeLista>(QStringLiteral("DataGridUsinas"));
}

GradeLista* frmUsinaDadosBasicos::DataGridUsinaCompl() const
{
    return controle<GradeLista>(QStringLiteral("DataGridUsinaCompl"));
}

// The stored plant being worked on. While a new one is typed the grid still has a current row,
// which must not be taken for it, so OperacaoForm is tested first. The name check, the save and
// the delete all rely on this.
std::optional<qint64> frmUsinaDadosBasicos::usinaAtual() const
{
    const GradeLista* usinas = DataGridUsinaCompl();
    if (OperacaoForm == 1 || !usinas->temRegistroAtual())
        return std::nullopt;
    return usinas->campo(QStringLiteral("IdUsina")).toLongLong();
}

// 0 is the owner tab and 1 the plant tab; nearly every step below branches on it.
int frmUsinaDadosBasicos::aba() const
{
    return SSTabCadUsinas()->tab();
}

// The owner key is read from the field and not from the grid, so the field must be filled before
// anything asks for the owner's plants.
QString frmUsinaDadosBasicos::proprietario() const
{
    return controle<QLineEdit>(QStringLiteral("mskCNPJ"))->text().trimmed();
}

bool frmUsinaDadosBasicos::ehDeclarante() const
{
    return proprietario() == m_chave.declarante;
}

void frmUsinaDadosBasicos::criaControles()
{
    using T = TipoControle;
    // Makers for the controls that the layout table marks T::Outro; the entry names the one to
    // use.
    const auto uc = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto valor = [](QWidget* pai) { return new ValorMonetario(pai); };
    const auto coordenadas = [](QWidget* pai) { return new UCCoordenadas(pai, QStringLiteral("UCCoordenadas")); };
    const auto cep = [](QWidget* pai) { return new CampoMascara(QStringLiteral("#####-###"), pai); };
    // Names of the containers. An entry gives one of them as its parent, with ":0" or ":1" for a
    // page of the tab control, and a container stands in the table before the controls it holds.
    // Only owner fields carry a column name, so m_layout shows, clears and reads the owner, while
    // the plant's fields have to be handled one by one in mostraUsina, LimpaUsina and gravaUsina.
    const QString prop = QStringLiteral("fraProprietario");
    const QString aba0 = QStringLiteral("SSTabCadUsinas:0");
    const QString aba1 = QStringLiteral("SSTabCadUsinas:1");
    const QString end = QStringLiteral("fraDBEndPF");
    const QString tel = QStringLiteral("fraDBTelefonePF");
    const QString f1 = QStringLiteral("Frame1");
    const QString dem = QStringLiteral("frmDemandas");
    const QString met = QStringLiteral("frmMetodo");
    using L = LeituraValor;
    // clang-format off
    m_layout.cria({
        {QStringLiteral("lblCondicao"), T::Rotulo, QStringLiteral("Condição de Propriedade:"), 60, 90, 1935, 195},
        {QStringLiteral("cmbCondicaoPropriedade"), T::Combo, {}, 2040, 45, 5340, 315},
        {prop, T::Moldura, QStringLiteral("Proprietário:"), 45, 525, 9400, 660},
        {QStringLiteral("lblDBCGC"), T::Rotulo, QStringLiteral("CPF/CNPJ:"), 120, 300, 855, 195, 0, prop},
        ComColuna({QStringLiteral("mskCNPJ"), T::Texto, {}, 1005, 255, 2055, 315, 18, prop}, QStringLiteral("ProprietarioCPF_CNPJ")),
        {QStringLiteral("lblDBRazaoSocial"), T::Rotulo, QStringLiteral("Nome/Razão Social:"), 3150, 300, 1560, 195, 0, prop},
        ComColuna({QStringLiteral("txtRazaoSocial"), T::Texto, {}, 4740, 255, 4545, 315, 80, prop}, QStringLiteral("Nome")),
        {QStringLiteral("SSTabCadUsinas"), T::Abas, QStringLiteral("Dados do Proprietário|Dados da Usina"), 45, 1245, 9400, 6105},

        {end, T::Moldura, QStringLiteral("Endereço para correspondência"), 60, 360, 9250, 1785, 0, aba0},
        {QStringLiteral("lblEnderecoUsina"), T::Rotulo, QStringLiteral("Endereço:"), 120, 300, 1020, 195, 0, end},
        ComColuna({QStringLiteral("txtEnderecoUsina"), T::Texto, {}, 1170, 255, 7950, 315, 80, end}, QStringLiteral("Endereco"), L::VazioNulo),
        {QStringLiteral("lblBairroUsina"), T::Rotulo, QStringLiteral("Bairro:"), 120, 660, 1020, 195, 0, end},
        ComColuna({QStringLiteral("txtBairroUsina"), T::Texto, {}, 1170, 615, 2760, 315, 20, end}, QStringLiteral("Bairro"), L::VazioNulo),
        {QStringLiteral("lblCepUsina"), T::Rotulo, QStringLiteral("CEP:"), 4020, 660, 420, 195, 0, end},
        ComColuna({QStringLiteral("mskCepUsina"), T::Outro, {}, 4470, 615, 1110, 315, 0, end, cep}, QStringLiteral("CEP")),
        {QStringLiteral("lblCaixaPostalUsina"), T::Rotulo, QStringLiteral("Caixa Postal:"), 5700, 660, 1080, 195, 0, end},
        ComColuna({QStringLiteral("txtCaixaPostalUsina"), T::Texto, {}, 6810, 615, 2310, 315, 25, end}, QStringLiteral("CaixaPostal"), L::VazioNulo),
        {QStringLiteral("lblUFUsina"), T::Rotulo, QStringLiteral("UF:"), 120, 1020, 1020, 195, 0, end},
        ComColuna({QStringLiteral("cmbUFUsina"), T::Outro, {}, 1170, 975, 900, 315, 0, end, uc}, QStringLiteral("IdUF"), L::Valor, "Text"),
        {QStringLiteral("lblMunicipioUsina"), T::Rotulo, QStringLiteral("Município:"), 2190, 1020, 900, 195, 0, end},
        ComColuna({QStringLiteral("cmbMunicipioUsina"), T::Outro, {}, 3120, 975, 6000, 315, 0, end, uc}, QStringLiteral("IdMunicipio")),
        {QStringLiteral("lblEndInternetUsina"), T::Rotulo, QStringLiteral("Home Page:"), 120, 1380, 1020, 195, 0, end},
        ComColuna({QStringLiteral("txtEndInternetUsina"), T::Texto, {}, 1170, 1335, 3600, 315, 80, end}, QStringLiteral("HomePage"), L::VazioNulo),
        {QStringLiteral("lblEMailUsina"), T::Rotulo, QStringLiteral("e-mail:"), 4890, 1380, 600, 195, 0, end},
        ComColuna({QStringLiteral("txtEMailUsina"), T::Texto, {}, 5520, 1335, 3600, 315, 80, end}, QStringLiteral("Email"), L::VazioNulo),

        {tel, T::Moldura, QStringLiteral("Telefones (DDD e Número)"), 60, 2190, 9250, 690, 0, aba0},
        {QStringLiteral("cmbFixoUsina"), T::Combo, {}, 120, 270, 1110, 315, 0, tel},
        ComColuna({QStringLiteral("txtFixo0"), T::Texto, {}, 1260, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneFixo1"), L::VazioNulo),
        ComColuna({QStringLiteral("txtFixo1"), T::Texto, {}, 1260, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneFixo2"), L::VazioNulo),
        ComColuna({QStringLiteral("txtFixo2"), T::Texto, {}, 1260, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneFixo3"), L::VazioNulo),
        {QStringLiteral("cmbFaxUsina"), T::Combo, {}, 3120, 270, 1110, 315, 0, tel},
        ComColuna({QStringLiteral("txtFax0"), T::Texto, {}, 4260, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneFax1"), L::VazioNulo),
        ComColuna({QStringLiteral("txtFax1"), T::Texto, {}, 4260, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneFax2"), L::VazioNulo),
        ComColuna({QStringLiteral("txtFax2"), T::Texto, {}, 4260, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneFax3"), L::VazioNulo),
        {QStringLiteral("cmbCelularUsina"), T::Combo, {}, 6120, 270, 1260, 315, 0, tel},
        ComColuna({QStringLiteral("txtCelular0"), T::Texto, {}, 7410, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneCelular1"), L::VazioNulo),
        ComColuna({QStringLiteral("txtCelular1"), T::Texto, {}, 7410, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneCelular2"), L::VazioNulo),
        ComColuna({QStringLiteral("txtCelular2"), T::Texto, {}, 7410, 270, 1740, 315, 17, tel}, QStringLiteral("TelefoneCelular3"), L::VazioNulo),
        {QStringLiteral("DataGridUsinas"), T::GradeLista, {}, 60, 2940, 9250, 2760, 0, aba0},

        {QStringLiteral("lblUsina"), T::Rotulo, QStringLiteral("Nome da Usina:"), 120, 405, 1275, 195, 0, aba1},
        {QStringLiteral("txtUsina"), T::Texto, {}, 1440, 360, 7815, 315, 80, aba1},
        {QStringLiteral("lblEndereco"), T::Rotulo, QStringLiteral("Localização:"), 120, 765, 1275, 195, 0, aba1},
        {QStringLiteral("txtEndereco"), T::Texto, {}, 1440, 720, 7815, 315, 80, aba1},
        {QStringLiteral("lblUFUsina1"), T::Rotulo, QStringLiteral("UF:"), 120, 1125, 1275, 195, 0, aba1},
        {QStringLiteral("cmbUF"), T::Outro, {}, 1440, 1080, 900, 315, 0, aba1, uc},
        {QStringLiteral("lblMunicipioUsina1"), T::Rotulo, QStringLiteral("Município:"), 2460, 1125, 900, 195, 0, aba1},
        {QStringLiteral("cmbMunicipio"), T::Outro, {}, 3390, 1080, 5865, 315, 0, aba1, uc},
        {QStringLiteral("lblSubstancia"), T::Rotulo, QStringLiteral("Substância Principal da Usina:"), 120, 1485, 2400, 195, 0, aba1},
        {QStringLiteral("cmbSubstancia"), T::Outro, {}, 2580, 1440, 6675, 315, 0, aba1, uc},
        {QStringLiteral("UCCoordenadas"), T::Outro, {}, 60, 1800, 9220, 855, 0, aba1, coordenadas},
        {f1, T::Moldura, QStringLiteral("Alimentação da Usina"), 60, 2685, 4575, 990, 0, aba1},
        {QStringLiteral("lblCapacidadeTotal"), T::Rotulo, QStringLiteral("Capacidade Total Instalada:"), 120, 315, 2160, 195, 0, f1},
        {QStringLiteral("txtCapacidadeTotal"), T::Outro, {}, 2310, 270, 1500, 315, 0, f1, valor},
        {QStringLiteral("lblUnidade"), T::Rotulo, QStringLiteral("Unidade:"), 120, 660, 690, 195, 0, f1},
        {QStringLiteral("cmbUnidade"), T::Combo, {}, 840, 615, 1110, 315, 0, f1},
        {QStringLiteral("lblNivelOciosidade"), T::Rotulo, QStringLiteral("Nível de Ociosidade:"), 2010, 660, 1605, 195, 0, f1},
        {QStringLiteral("txtNivelOciosidade"), T::Texto, {}, 3630, 615, 630, 315, 15, f1},
        {QStringLiteral("lblPorcentoOciosidade"), T::Rotulo, QStringLiteral("%"), 4290, 660, 195, 195, 0, f1},
        {dem, T::Moldura, QStringLiteral("Controle de Perdas"), 4680, 2685, 4600, 990, 0, aba1},
        {QStringLiteral("lblPercentual"), T::Rotulo, QStringLiteral("Recuperação Média da Usina:"), 120, 315, 2250, 195, 0, dem},
        {QStringLiteral("txtPercentual"), T::Outro, {}, 2400, 270, 900, 315, 0, dem, valor},
        {QStringLiteral("lblPorcentoPercentual"), T::Rotulo, QStringLiteral("%"), 3330, 315, 195, 195, 0, dem},
        {QStringLiteral("lblAmostragem"), T::Rotulo, QStringLiteral("Amostragem:"), 120, 660, 1050, 195, 0, dem},
        {QStringLiteral("cmbSistemaAmostragem"), T::Combo, {}, 1200, 615, 3300, 315, 0, dem},
        {met, T::Moldura, QStringLiteral("Operações Unitárias de Beneficiamento:"), 60, 3705, 9220, 1125, 0, aba1},
        {QStringLiteral("cmbMetodos"), T::Outro, {}, 120, 255, 8520, 315, 0, met, uc},
        {QStringLiteral("cmbMetodosDown"), T::Botao, {}, 8730, 255, 375, 315, 0, met},
        {QStringLiteral("LstMetodos"), T::Lista, {}, 120, 600, 8520, 435, 0, met},
        {QStringLiteral("cmbMetodosUp"), T::Botao, {}, 8730, 600, 375, 315, 0, met},
        {QStringLiteral("DataGridUsinaCompl"), T::GradeLista, {}, 60, 4860, 9220, 1215, 0, aba1},
    });
    // clang-format on

    // Each condition carries its code; a registration that offers only third parties' plants leaves the own plant
    // out.
    auto* condicoes = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
    // The code travels with the entry because the row number cannot stand for it: without the own
    // plant, row 0 holds "T", which is index 1 in kCondicoes.
    for (qsizetype i = 0; i < kCondicoes.size(); ++i)
        if (kCondicoes.at(i) != kCondicaoPropria || !m_transferencia || !m_transferencia->semUsinaPropria())
            condicoes->addItem(kTextosCondicoes.at(i), kCondicoes.at(i));
    // The order must be that of kAmostragens, since the row is turned into the code by position:
    // row 2 is "AS" and row 3 is "N".
    controle<QComboBox>(QStringLiteral("cmbSistemaAmostragem"))
        ->addItems({QStringLiteral("Aleatória"), QStringLiteral("Sistemática"),
                    QStringLiteral("Aleatória e Sistemática"), QStringLiteral("Não realiza Amostragem")});
    controle<QComboBox>(QStringLiteral("cmbUnidade"))->addItem(kUnidadeCapacidade);
    controle<QComboBox>(QStringLiteral("cmbFixoUsina"))
        ->addItems({QStringLiteral("Fixo"), QStringLiteral("Fixo 1"), QStringLiteral("Fixo 2")});
    controle<QComboBox>(QStringLiteral("cmbFaxUsina"))
        ->addItems({QStringLiteral("Fax"), QStringLiteral("Fax 1"), QStringLiteral("Fax 2")});
    controle<QComboBox>(QStringLiteral("cmbCelularUsina"))
        ->addItems({QStringLiteral("Celular"), QStringLiteral("Celular 1"), QStringLiteral("Celular 2")});
    // The three number fields of a kind lie on the same spot in the layout, so one of them has to
    // be chosen from the start; here it is the first.
    for (const char* tipo : {"Fixo", "Fax", "Celular"})
        telefoneEscolhido(QLatin1String(tipo), 0);

    // The two figures start without decimals; mostraNumero raises the number for a stored value
    // that has some.
    for (const auto& [nome, tamanho] : {std::pair{"txtCapacidadeTotal", 15}, std::pair{"txtPercentual", 3}}) {
        auto* campo = controle<ValorMonetario>(QLatin1String(nome));
        campo->setTamanhoMax(tamanho);
        campo->setNumDecimais(0);
    }
    const auto seta = [this](const char* nomeBotao, QStyle::StandardPixmap icone, const QString& dica) {
        auto* b = controle<QPushButton>(QLatin1String(nomeBotao));
        b->setIcon(IconePadrao(icone));
        b->setToolTip(dica);
    };
    seta("cmbMetodosDown", QStyle::SP_ArrowDown, QStringLiteral("Incluir Operação de Beneficiamento"));
    seta("cmbMetodosUp", QStyle::SP_ArrowUp, QStringLiteral("Excluir Operação de Beneficiamento"));

    // The plant is located by one point, its mean coordinate.
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    pontos->setHabilitaBotoes(false);
    pontos->setHabilitaPontos(false);
    pontos->setScaleWidth(9220);
    pontos->setCaptionFrame(QStringLiteral("Coordenada Média da Usina "));
    pontos->setCaption(kLegenda);

    defineColunasListas();

    const QColor fundo = CorFundoCampo(this);
    for (const char* campo : {"mskCNPJ",
                              "txtRazaoSocial",
                              "txtEnderecoUsina",
                              "txtBairroUsina",
                              "mskCepUsina",
                              "txtCaixaPostalUsina",
                              "cmbUFUsina",
                              "cmbMunicipioUsina",
                              "txtEndInternetUsina",
                              "txtEMailUsina",
                              "txtUsina",
                              "txtEndereco",
                              "cmbUF",
                              "cmbMunicipio",
                              "cmbSubstancia",
                              "txtCapacidadeTotal",
                              "txtNivelOciosidade",
                              "txtPercentual",
                              "cmbMetodos",
                              "LstMetodos"})
        PintaFundo(controle(QLatin1String(campo)), fundo);
    controle<QListWidget>(QStringLiteral("LstMetodos"))->setSelectionMode(QAbstractItemView::SingleSelection);
}

void frmUsinaDadosBasicos::carregaListas()
{
    // The connection comes first, as the fills below run their queries through it.
    for (const char* nome : {"cmbUFUsina", "cmbMunicipioUsina", "cmbUF", "cmbMunicipio", "cmbSubstancia", "cmbMetodos"})
        controle<UCComboBox>(QLatin1String(nome))->setConexao(Conexao());
    const auto preenche = [this](UCComboBox* combo) {
        if (!combo->preencheCombo())
            MostraErro(combo->erro());
    };
    for (const char* uf : {"cmbUFUsina", "cmbUF"}) {
        auto* combo = controle<UCComboBox>(QLatin1String(uf));
        combo->setQuery(QStringLiteral("SELECT IdUF FROM tb_UF"));
        combo->setCampoTexto(QStringLiteral("IdUF"));
        preenche(combo);
    }
    // The municipality lists get their columns here but no query: what they offer depends on the
    // state chosen.
    for (const char* nome : {"cmbMunicipioUsina", "cmbMunicipio"}) {
        auto* combo = controle<UCComboBox>(QLatin1String(nome));
        combo->setCampoItem(QStringLiteral("IdMunicipio"));
        combo->setCampoTexto(QStringLiteral("DescMunicipio"));
    }
    auto* substancia = controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
    substancia->setCampoItem(QStringLiteral("IdSubstancia"));
    substancia->setCampoTexto(QStringLiteral("DescSubstancia_f"));
    const ConsultaLista consulta = ConsultaSubstanciasPrincipais(m_chave);
    // The query text and its values come as a pair and must be passed on together.
    substancia->setQuery(consulta.sql, consulta.valores);
    preenche(substancia);
    // The catalogue in the order of its codes, "Outros" (code 40) last under that text.
    auto* metodos = controle<UCComboBox>(QStringLiteral("cmbMetodos"));
    metodos->setQuery(QStringLiteral("SELECT IdMetodoBeneficiamento, DescMetodoBeneficiamento FROM "
                                     "tb_Metodo_Beneficiamento WHERE IdMetodoBeneficiamento <> ?"),
                      {kMetodoOutros});
    metodos->setCampoItem(QStringLiteral("IdMetodoBeneficiamento"));
    metodos->setCampoTexto(QStringLiteral("DescMetodoBeneficiamento"));
    // Sorting is switched off before the fill, or "Outros" would be put among the other texts
    // instead of staying last.
    metodos->setSorted(false);
    preenche(metodos);
    // AddItem at ListCount() appends, and afterwards the new row is ListCount() - 1: with 12
    // entries it goes in as row 12 and gets its code there.
    metodos->AddItem(QStringLiteral("Outros"), metodos->ListCount());
    metodos->setItemData(metodos->ListCount() - 1, kMetodoOutros);
}

// Counts the records of the tab in front; AjustaBotoes uses it to decide whether there is
// something for Cancel to return to.
int frmUsinaDadosBasicos::QuantidadeRegistros() const
{
    return aba() == 1 ? DataGridUsinaCompl()->totalRegistros() : DataGridUsinas()->totalRegistros();
}

void frmUsinaDadosBasicos::MontaTela()
{
    // The flag is put back to its earlier value on leaving, not simply to false, so mostraUsina
    // and mostraProprietario can set it again inside this call without ending it early.
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    recarregaListas();
    if (aba() == 1) {
        // Without a current row the fields are cleared, or they would go on showing the plant seen
        // before.
        if (DataGridUsinaCompl()->temRegistroAtual())
            mostraUsina();
        else
            LimpaUsina();
        return;
    }
    if (DataGridUsinas()->temRegistroAtual()) {
        mostraProprietario();
        // A stored owner shown (Undo included) has its plant tab open.
        SSTabCadUsinas()->setAbaHabilitada(1, true);
        // Undo shows the stored owner with its id and name locked, whoever the owner is.
        if (executando() && m_comando == BotaoCancelar)
            controle(QStringLiteral("txtRazaoSocial"))->setEnabled(false);
    } else {
        LimpaProprietario();
    }
}

void frmUsinaDadosBasicos::mostraProprietario()
{
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    // The guard acts for as long as the object lives, so it has to be kept in a named variable
    // that covers the whole fill; as a bare call it would end with its own line.
    const auto preenchendo = PreenchimentoPorCodigo();
    // This fills the id field, and proprietario() and ehDeclarante() below read it, so it must
    // stay ahead of them.
    m_layout.mostra(DataGridUsinas()->registroAtual());
    SSTabCadUsinas()->setAbaHabilitada(0, true);
    // A newly shown owner starts at the first number of each kind, whichever number was in view
    // for the previous one.
    for (const char* tipo : {"Fixo", "Fax", "Celular"})
        telefoneEscolhido(QLatin1String(tipo), 0);
    const bool declarante = ehDeclarante();
    int quantas = 0;
    QSqlError erro;
    if (!QuantidadeUsinas(m_chave, proprietario(), quantas, &erro))
        MostraErro(erro);
    // Decides below whether the condition may be chosen: once the owner has a plant, the condition
    // is read back from stored data.
    blnProprietarioSemUsina = quantas == 0;
    controle(QStringLiteral("mskCNPJ"))->setEnabled(false);
    // A third party without plants has no condition to read back: it is chosen again, or the owner's save, which
    // requires one, could never pass.
    controle(QStringLiteral("cmbCondicaoPropriedade"))
        ->setEnabled(blnProprietarioSemUsina && !declarante && aba() == 0);
    // The declarant's name and address are copied from its own report data when it is entered as
    // owner, so they are not edited on this screen. For other owners the name is open on the owner
    // tab only.
    controle(QStringLiteral("txtRazaoSocial"))->setEnabled(!declarante && aba() == 0);
    habilitaEndereco(!declarante);
    Verifica_Minerador();
    // The search result is kept because the propagation after a save needs it. The change flag is
    // cleared once the fill is over, so that it records only what is altered from here on;
    // CriticaGravacao offers the propagation on the strength of both flags.
    m_pesquisa = PesquisaPessoa(m_chave.anoBase, proprietario(), objectName());
    blnPessoaEncontrada = m_pesquisa.cadastrada();
    blnDadosPessoaAlterados = false;
}

void frmUsinaDadosBasicos::mostraUsina()
{
    const QScopedValueRollback<bool> montando(blnMontandoTela, true);
    const auto preenchendo = PreenchimentoPorCodigo();
    GradeLista* usinas = DataGridUsinaCompl();
    const QString dono = usinas->campo(QStringLiteral("ProprietarioCPF_CNPJ")).toString();
    // mostraProprietario shows the current row of the owner grid, so that grid has to be moved to
    // the plant's owner first.
    posicionaProprietario(dono);
    mostraProprietario();
    // Clearing first is required, not cosmetic: the methods below are appended to the list, and a
    // unit added for the previous plant would still be offered.
    limpaDadosTecnicos();
    const auto campo = [usinas](const char* nome) { return usinas->campo(QLatin1String(nome)); };
    auto* condicao = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
    // Another code, or none, leaves the condition as it was.
    const QString codigoUsina = campo("PropriedadeUsina").toString();
    if (kCondicoes.contains(codigoUsina))
        selecionaCondicao(codigoUsina);
    strCondicaoAnterior = condicao->currentText();
    // What is open for typing depends on the condition, so this follows its selection.
    habilitaDadosTecnicos(codigoCondicao());
    // The stored name is kept as it was loaded. gravaUsina passes it on as the old name, by which
    // the matrices and groupings that list the plant are brought up to date.
    strDescUsinaCarregada = campo("DescUsina").toString();
    controle<QLineEdit>(QStringLiteral("txtUsina"))->setText(strDescUsinaCarregada);
    auto* uf = controle<UCComboBox>(QStringLiteral("cmbUF"));
    CarregaUF();
    // A state the list offers no more (restricted to the line's title) is still shown as stored.
    const QString idUf = campo("IdUF").toString();
    // A plant stored without a state counts as offered, so no blank entry is added for it.
    bool ufOferecida = idUf.isEmpty();
    for (int i = 0; i < uf->ListCount() && !ufOferecida; ++i)
        ufOferecida = uf->list(i).trimmed() == idUf;
    if (!ufOferecida)
        uf->AddItem(idUf, uf->ListCount());
    uf->escolheTexto(idUf);
    auto* municipio = controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
    // The municipalities belong to the state just chosen, so the list can be filled only now, and
    // the stored one looked for after that.
    municipiosDaUsina();
    const qint64 idMunicipio = campo("IdMunicipio").toLongLong();
    bool municipioOferecido = false;
    for (int i = 0; i < municipio->ListCount() && !municipioOferecido; ++i)
        municipioOferecido = municipio->ItemData(i) == idMunicipio;
    // The stored municipality is added only where the state list is restricted to a title.
    if (!municipioOferecido && blnUFRestrita) {
        municipio->AddItem(campo("DescMunicipio").toString(), municipio->ListCount());
        // The code must go with the text, because the save reads the code of the chosen entry;
        // without it the municipality would be lost at the next save.
        municipio->setItemData(municipio->ListCount() - 1, idMunicipio);
    }
    municipio->SelecionarItem(idMunicipio);
    auto* substancia = controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
    // Emptied first, so that a plant without a substance does not keep the choice of the one shown
    // before.
    substancia->setListIndex(-1);
    if (!campo("IdSubstancia").isNull())
        substancia->SelecionarItem(campo("IdSubstancia").toLongLong());
    controle<QLineEdit>(QStringLiteral("txtEndereco"))->setText(campo("Endereco").toString());
    mostraNumero(controle<ValorMonetario>(QStringLiteral("txtPercentual")), campo("RecuperacaoMediaUsina"));
    mostraNumero(controle<ValorMonetario>(QStringLiteral("txtCapacidadeTotal")), campo("CapacidadeInstaladaROM"));
    const QVariant unidade = campo("UnidCapacidadeTotalROM");
    auto* unidades = controle<QComboBox>(QStringLiteral("cmbUnidade"));
    // For a Null unit the list stays without a choice, as limpaDadosTecnicos left it, and the next
    // save stores Null again.
    if (!unidade.isNull()) {
        // A unit the list does not offer (a volume) is shown as stored and kept by the next save.
        if (unidade.toString() != kUnidadeCapacidade)
            unidades->addItem(unidade.toString());
        unidades->setCurrentIndex(unidades->findText(unidade.toString()));
    }
    // indexOf gives -1 for a code that is missing or unknown, and -1 leaves the list without a
    // choice; "AS" gives row 2.
    controle<QComboBox>(QStringLiteral("cmbSistemaAmostragem"))
        ->setCurrentIndex(static_cast<int>(kAmostragens.indexOf(campo("SistemaAmostragem").toString())));
    controle<QLineEdit>(QStringLiteral("txtNivelOciosidade"))->setText(textoNumero(campo("NivelOciosidade")));
    const qint64 idUsina = campo("IdUsina").toLongLong();
    QList<std::pair<qint64, QString>> metodos;
    QSqlError erro;
    // A failed read is reported and the rest of the plant is still shown, with an empty method
    // list.
    if (!LeMetodosUsina(m_chave, idUsina, metodos, &erro))
        MostraErro(erro);
    for (const auto& [id, descricao] : metodos)
        AcrescentaCodigo(controle<QListWidget>(QStringLiteral("LstMetodos")), descricao, id);
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    // Ordered by the number that the save gives out from 1, so the points return in the order in
    // which they were stored.
    if (!pontos->MontaCoordenadas(QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM "
                                                 "tb_Coordenada_Geografica_Usina WHERE MineradorCPF_CNPJ = ? AND "
                                                 "AnoBaseZev = ? AND IdUsina = ? ORDER BY IdCoordenadaGeografica"),
                                  {m_chave.declarante, m_chave.anoBase, idUsina}))
        MostraErro(pontos->erro());
    // While a plant is on view the owner's name is only there to read; it is changed on the owner
    // tab.
    controle(QStringLiteral("txtRazaoSocial"))->setEnabled(false);
}

// Clears the plant's technical fields: methods, figures, unit, sampling and points. LimpaUsina
// uses it for an empty form and mostraUsina before filling in a stored plant.
void frmUsinaDadosBasicos::limpaDadosTecnicos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    controle<UCComboBox>(QStringLiteral("cmbMetodos"))->setListIndex(-1);
    controle<QListWidget>(QStringLiteral("LstMetodos"))->clear();
    for (const char* campo : {"txtPercentual", "txtCapacidadeTotal"}) {
        controle<ValorMonetario>(QLatin1String(campo))->setText(QString());
        controle<ValorMonetario>(QLatin1String(campo))->setNumDecimais(0);
    }
    auto* unidades = controle<QComboBox>(QStringLiteral("cmbUnidade"));
    // Rebuilding the list removes a unit that mostraUsina added for an earlier plant, so a new one
    // is offered the standard unit alone.
    unidades->clear();
    unidades->addItem(kUnidadeCapacidade);
    // An empty QComboBox selects the first entry it is given, so the choice has to be taken back
    // after addItem.
    unidades->setCurrentIndex(-1);
    controle<QComboBox>(QStringLiteral("cmbSistemaAmostragem"))->setCurrentIndex(-1);
    controle<QLineEdit>(QStringLiteral("txtNivelOciosidade"))->clear();
    controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"))->LimpaCoordenadas();
}

void frmUsinaDadosBasicos::LimpaCampos()
{
    if (aba() == 1)
        LimpaUsina();
    else
        LimpaProprietario();
}

void frmUsinaDadosBasicos::LimpaProprietario()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    auto* condicao = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
    condicao->setCurrentIndex(-1);
    condicao->setEnabled(true);
    strCondicaoAnterior.clear();
    m_layout.limpa();
    auto* cep = controle<CampoMascara>(QStringLiteral("mskCepUsina"));
    // The CEP is set back to its empty mask, which is not an empty text; valoresProprietario
    // recognises that mask by its lack of digits.
    cep->setTexto(cep->textoVazio());
    for (const char* tipo : {"Fixo", "Fax", "Celular"})
        telefoneEscolhido(QLatin1String(tipo), 0);
    // Reset after the fields are emptied, so that the clearing itself does not count as a change
    // by the user.
    blnAlteraCampo = false;
    // The owner's fields wait for the condition; the plant tab waits for an owner.
    habilitaEndereco(false);
    // Opened from a transfer dialog, the id and the name keep the state they had.
    if (!m_transferencia) {
        controle(QStringLiteral("mskCNPJ"))->setEnabled(false);
        controle(QStringLiteral("txtRazaoSocial"))->setEnabled(false);
    }
    // Both tabs are closed until a condition is chosen; the owner tab opens with that choice.
    SSTabCadUsinas()->setAbaHabilitada(0, false);
    SSTabCadUsinas()->setAbaHabilitada(1, false);
    blnPessoaEncontrada = false;
    blnDadosPessoaAlterados = false;
    // An id refused for the owner cleared away no longer holds the next owner's save.
    blnCPFCNPJInvalido = false;
    // Forgetting the checked id makes CriticaGravacao check the next one typed, even when it is
    // the same id again.
    m_idVerificado.clear();
}

void frmUsinaDadosBasicos::LimpaUsina()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    controle(QStringLiteral("cmbCondicaoPropriedade"))->setEnabled(true);
    auto* substancia = controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
    // With a single substance to choose from it is taken at once; with none or several the choice
    // stays open.
    substancia->setListIndex(substancia->ListCount() == 1 ? 0 : -1);
    controle<QLineEdit>(QStringLiteral("txtUsina"))->clear();
    strDescUsinaCarregada.clear();
    for (const char* combo : {"cmbUF", "cmbMunicipio"})
        controle<UCComboBox>(QLatin1String(combo))->setListIndex(-1);
    // The municipality list belongs to a state, and none is chosen now, so its entries go as well
    // as its selection.
    controle<UCComboBox>(QStringLiteral("cmbMunicipio"))->Clear();
    controle<QLineEdit>(QStringLiteral("txtEndereco"))->clear();
    limpaDadosTecnicos();
    blnAlteraCampo = false;
}

// ---- the tool bar's steps ----------------------------------------------------------------------------

void frmUsinaDadosBasicos::InicioComando(int indice)
{
    // Remembered for the later steps: MontaTela locks the owner's name when it runs because of
    // Cancel.
    m_comando = indice;
    const auto preenchendo = PreenchimentoPorCodigo();
    for (const char* nome : {"txtRazaoSocial", "txtUsina"}) {
        auto* campo = controle<QLineEdit>(QLatin1String(nome));
        // The names are tidied before the check and the save see them, so the search for a
        // repeated name compares the form that gets stored: " Usina Norte " has become "USINA
        // NORTE" by then.
        const QString arrumado = campo->text().trimmed().toUpper();
        // A field already in order is left alone, since setText would move the cursor and drop the
        // undo history for nothing.
        if (campo->text() != arrumado)
            campo->setText(arrumado);
    }
}

void frmUsinaDadosBasicos::AposNovo()
{
    if (aba() == 1) {
        auto* condicao = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
        // A new plant takes over the condition on view; for an own plant it is fixed, for the
        // others it may still be changed.
        condicao->setEnabled(codigoCondicao() != kCondicaoPropria);
        if (m_transferencia) {
            // The new plant stands where the line being declared is.
            const auto preenchendo = PreenchimentoPorCodigo();
            CarregaUF();
            if (m_transferencia->prodBruta())
                CarregaDadosProducaoBrutaMP();
        }
        controle(QStringLiteral("txtUsina"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An owner being typed has no count of plants yet, so the value left by the previous owner is
    // dropped.
    blnProprietarioSemUsina = false;
    // Opened from a transfer dialog, the new owner's id can be typed before its condition is chosen.
    if (m_transferencia)
        controle(QStringLiteral("mskCNPJ"))->setEnabled(true);
    controle(QStringLiteral("cmbCondicaoPropriedade"))->setFocus(Qt::OtherFocusReason);
}

void frmUsinaDadosBasicos::AjustaBotoes(EstadoBarra estado)
{
    // A new plant started by the screen itself (an owner just stored) is typed, not browsed.
    if (estado == EstadoBarra::Navegacao && OperacaoForm == 1) {
        botao(BotaoNovo)->setEnabled(false);
        botao(BotaoSalvar)->setEnabled(true);
        botao(BotaoExcluir)->setEnabled(false);
        botao(BotaoCancelar)->setEnabled(QuantidadeRegistros() > 0);
    }
}

bool frmUsinaDadosBasicos::CriticaGravacao()
{
    // The tool bar takes no focus: an owner id the check has not seen (still being typed, or typed while the window
    // was not active) is checked, and formatted, as leaving it would.
    auto* id = controle<QLineEdit>(QStringLiteral("mskCNPJ"));
    // Both sides are compared without formatting, so punctuation added by the earlier check does
    // not set off a second one. A disabled or empty id field is left to the checks further on.
    if (aba() == 0 && OperacaoForm == 1 && id->isEnabled() && !id->text().trimmed().isEmpty() &&
        RetiraFormatacaoId(id->text().trimmed()) != m_idVerificado) {
        // Tells the handler that it runs as part of a save and not because the user left the
        // field; the earlier value returns at the end of the block.
        const QScopedValueRollback<bool> salvando(blnSalvandoProprietario, true);
        mskCNPJ_LostFocus();
        // The check showed an owner the report has (now a changed record), or took the id back with its own
        // message: this save, begun for a new owner, stores nothing.
        if (OperacaoForm != 1 || id->text().trimmed().isEmpty())
            return false;
    }
    // An owner id refused as it was left stores nothing; its message was shown then.
    if (aba() == 0 && OperacaoForm == 1 && blnCPFCNPJInvalido)
        return false;
    auto* pontos = controle<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    // The coordinates control judges its own content first and stops the save before any value is
    // collected.
    if (aba() == 1 && !pontos->CheckaCoordenadas())
        return false;
    // The check works on plain values and not on controls, so everything it needs is gathered here
    // first; what is not filled in keeps the default of the structure.
    EntradaCriticaUsina e;
    e.aba = aba();
    // This is the position in kCondicoes, not the row of the list, which shifts when the own plant
    // is not offered. A code outside kCondicoes gives -1.
    e.condicao = static_cast<int>(kCondicoes.indexOf(codigoCondicao()));
    e.cepLivre = m_transferencia.has_value();
    e.idHabilitado = controle(QStringLiteral("mskCNPJ"))->isEnabled();
    e.proprietario = controle<QLineEdit>(QStringLiteral("mskCNPJ"))->text();
    e.nome = controle<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text();
    e.endereco = controle<QLineEdit>(QStringLiteral("txtEnderecoUsina"))->text();
    e.caixaPostal = controle<QLineEdit>(QStringLiteral("txtCaixaPostalUsina"))->text();
    e.ufEscolhida = controle<UCComboBox>(QStringLiteral("cmbUFUsina"))->ListIndex() >= 0;
    e.municipioEscolhido = controle<UCComboBox>(QStringLiteral("cmbMunicipioUsina"))->ListIndex() >= 0;
    // The digits alone, so that the mask's dash and prompts do not count as something typed.
    e.cepDigitos = controle<CampoMascara>(QStringLiteral("mskCepUsina"))->textoSemLiterais();
    e.capacidade = controle<ValorMonetario>(QStringLiteral("txtCapacidadeTotal"))->Text();
    e.unidadeEscolhida = controle<QComboBox>(QStringLiteral("cmbUnidade"))->currentIndex() >= 0;
    if (e.aba == 1) {
        e.usina = controle<QLineEdit>(QStringLiteral("txtUsina"))->text();
        // An empty name is not looked up; it reaches the check as empty.
        if (!e.usina.isEmpty()) {
            QSqlError erro;
            // usinaAtual() leaves a stored plant out of the search, so it can keep its own name;
            // for a new plant it is empty and the name is compared with all plants of the report.
            // A failed query stops the save.
            if (!ExisteUsinaDescricao(m_chave, e.usina, usinaAtual(), e.usinaRepetida, &erro)) {
                MostraErro(erro);
                return false;
            }
        }
        e.ufUsina = controle<UCComboBox>(QStringLiteral("cmbUF"))->ListIndex() >= 0;
        e.municipioUsina = controle<UCComboBox>(QStringLiteral("cmbMunicipio"))->ListIndex() >= 0;
        e.substancia = controle<UCComboBox>(QStringLiteral("cmbSubstancia"))->ListIndex() >= 0;
        e.localizacao = controle<QLineEdit>(QStringLiteral("txtEndereco"))->text();
        e.coordenadasAceitas = pontos->VerificaNulidadeCoordenada();
        // The polygon test is made only on coordinates that passed the test before it.
        if (e.coordenadasAceitas)
            e.falhaPoligono = FalhaPoligono(this);
        e.metodos = controle<QListWidget>(QStringLiteral("LstMetodos"))->count();
    }
    const std::optional<Falha> falha = CriticaUsina(e);
    // A failure without text or number (mensagem() would give message 109 for it) is the coordinates' own refusal.
    if (falha && falha->numero == 0 && falha->texto.isEmpty()) {
        // The coordinates control told the user itself.
        pontos->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A failed check leaves here, so the question about the person's other records is not put for
    // a save that will not happen. It is asked only when the person is registered and the data
    // changed, and the answer is worked out again for each save.
    if (!Aceita(falha))
        return false;
    // The owner's data go to the person's other records when the user wants it, asked before the save.
    m_propaga = aba() == 0 && blnPessoaEncontrada && blnDadosPessoaAlterados &&
                MsgBox(TextoMensagem(175), vbQuestion + vbYesNo, kLegenda) == vbYes;
    return true;
}

bool frmUsinaDadosBasicos::IncluirRegistro()
{
    // gravaProprietario has to be told whether the owner is new; gravaUsina finds that out from
    // OperacaoForm and serves both cases.
    return aba() == 0 ? gravaProprietario(true) : gravaUsina();
}

bool frmUsinaDadosBasicos::AlterarRegistro()
{
    return aba() == 0 ? gravaProprietario(false) : gravaUsina();
}

bool frmUsinaDadosBasicos::gravaProprietario(bool novo)
{
    QSqlError erro;
    // Returns the owner fields keyed by column name, the id among them, which is where
    // IncluiProprietario takes it from.
    QVariantHash colunas = m_layout.le();
    // A CEP is stored whole or not at all (a part typed would be stored with the mask's prompts).
    if (controle<CampoMascara>(QStringLiteral("mskCepUsina"))->textoSemLiterais().trimmed().size() != 8)
        colunas.insert(QStringLiteral("CEP"), QVariant());
    QString id = proprietario();
    // The person's name is updated only once the owner's row has been written; when either step
    // fails, erro holds its error and the propagation below is left out.
    bool ok = (novo ? IncluiProprietario(m_chave, colunas, &erro) : AlteraProprietario(m_chave, id, colunas, &erro)) &&
              AtualizaNomePessoa(id, colunas.value(QStringLiteral("Nome")).toString(), &erro);
    if (ok && m_propaga) {
        // The owner's record as the propagation reads it: the declarant id first, then the person's columns.
        QSqlRecord registro;
        // A QSqlRecord takes values only for fields it already has, so each field is appended
        // before its value is set.
        registro.append(QSqlField(QStringLiteral("MineradorCPF_CNPJ")));
        registro.setValue(0, m_chave.declarante);
        for (const QString& coluna : ColunasPessoa()) {
            registro.append(QSqlField(coluna));
            registro.setValue(coluna, colunas.value(coluna));
        }
        const ResultadoPropagacao r = PreencheDadosPessoa(m_chave, objectName(), registro, m_pesquisa);
        // The propagation brings its own result, which replaces the outcome so far: if it fails,
        // the whole save counts as failed, though the owner's row was written.
        ok = r.ok();
        erro = r.erro;
    }
    if (!ok)
        RegistraErro(erro);
    return ok;
}

bool frmUsinaDadosBasicos::gravaUsina()
{
    QSqlError erro;
    RegistroUsina u;
    u.descUsina = controle<QLineEdit>(QStringLiteral("txtUsina"))->text().trimmed();
    u.propriedade = codigoCondicao();
    u.idMunicipio = codigo(controle<UCComboBox>(QStringLiteral("cmbMunicipio")));
    u.idSubstancia = codigo(controle<UCComboBox>(QStringLiteral("cmbSubstancia")));
    const QString endereco = controle<QLineEdit>(QStringLiteral("txtEndereco"))->text();
    // An address left empty stays without a value and is stored as Null, like the unit and the
    // sampling system when nothing is chosen.
    if (!endereco.isEmpty())
        u.endereco = endereco;
    u.recuperacaoMedia = numero(controle<ValorMonetario>(QStringLiteral("txtPercentual"))->Text());
    u.capacidadeInstalada = numero(controle<ValorMonetario>(QStringLiteral("txtCapacidadeTotal"))->Text());
    u.nivelOciosidade = numero(controle<QLineEdit>(QStringLiteral("txtNivelOciosidade"))->text());
    const auto* unidade = controle<QComboBox>(QStringLiteral("cmbUnidade"));
    if (unidade->currentIndex() >= 0)
        u.unidadeCapacidade = unidade->currentText();
    const int amostragem = controle<QComboBox>(QStringLiteral("cmbSistemaAmostragem"))->currentIndex();
    // The row is turned back into its code by position; this is the reverse of the indexOf in
    // mostraUsina.
    if (amostragem >= 0)
        u.sistemaAmostragem = kAmostragens.at(amostragem);
    u.metodos = CodigosDaLista(controle<QListWidget>(QStringLiteral("LstMetodos")));
    u.pontos = PontosDoControle(controle<UCCoordenadas>(QStringLiteral("UCCoordenadas")));
    qint64 id = 0;
    const std::optional<qint64> atual = usinaAtual();
    // With no current plant the id passed is 0. Stored plants are numbered from 2, so nothing
    // matches and AlteraUsina refuses the save instead of changing another plant.
    const bool ok = OperacaoForm == 1
                        ? IncluiUsina(m_chave, proprietario(), u, id, &erro)
                        : AlteraUsina(m_chave, proprietario(), atual.value_or(0), u, strDescUsinaCarregada, &erro);
    if (!ok) {
        RegistraErro(erro);
        return false;
    }
    // AposGravar needs the id to find the plant again once the grids are reloaded, and to report
    // it to the transfer dialog.
    m_idGravada = OperacaoForm == 1 ? id : atual;
    return true;
}

void frmUsinaDadosBasicos::AposGravar(int modo)
{
    // The save has dealt with the changed person data; left set, the flag would bring the
    // propagation question up again.
    blnDadosPessoaAlterados = false;
    if (aba() == 0) {
        // The id and the chosen condition are taken before the reload, which refills the fields
        // they are read from.
        const QString id = proprietario();
        // modo 0 is a save that found nothing to store, and modo 1 one that stored a new record.
        if (modo == 0) {
            // Nothing to store, but the owner's name still goes to every person record of the id.
            QString idPessoa = id;
            QSqlError erro;
            if (!AtualizaNomePessoa(idPessoa, controle<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), &erro))
                MostraErro(erro);
        }
        auto* condicao = controle<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
        const int escolhida = condicao->currentIndex();
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            recarregaListas();
            // The reload does not keep the place in the grid, so the owner is looked for by id
            // before its record is shown.
            posicionaProprietario(id);
            mostraProprietario();
            // A new owner has no plant to read its condition from: the one chosen stays.
            if (modo == 1) {
                // The guard inside mostraProprietario ended with that call, so setting the
                // condition needs one of its own.
                const QScopedValueRollback<bool> montando(blnMontandoTela, true);
                condicao->setCurrentIndex(escolhida);
                strCondicaoAnterior = condicao->currentText();
                habilitaDadosTecnicos(codigoCondicao());
            }
        }
        SSTabCadUsinas()->setAbaHabilitada(1, true);
        selecionaNo(QStringLiteral("C1.3.1.1.1"));
        if (JanelaPrincipal* janela = PrincipalDe(this))
            janela->AtualizaArvore();
        if (modo == 1) {
            informa(QStringLiteral("Após cadastrar o Proprietário, é necessário informar os dados da(s) Usina(s)."),
                    vbExclamation);
            // The new owner's first plant is typed at once.
            blnProprietarioSemUsina = true;
            // The tab is changed last, with the new owner already current in its grid and the flag
            // for an owner without plants set.
            mostraAba(1);
        }
        return;
    }
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        recarregaListas();
        GradeLista* usinas = DataGridUsinaCompl();
        // Keeps the grid silent while its current row moves, so that no handler shows a plant for
        // a row passed on the way. The plant is shown once, by mostraUsina below.
        const QSignalBlocker semMovimento(usinas);
        // The plant just stored becomes current; a Save that stored nothing stays on the plant shown.
        if (m_idGravada) {
            // The search starts from the first row, wherever the reload left the grid.
            usinas->moveFirst();
            usinas->localiza(QStringLiteral("IdUsina"), *m_idGravada);
        }
        // The record is a stored one from here on. usinaAtual() gives nothing while this is 1, and
        // the signal at the end needs it after a save that stored nothing.
        OperacaoForm = 0;
        if (usinas->temRegistroAtual())
            mostraUsina();
    }
    blnProprietarioSemUsina = false;
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->AtualizaArvore();
    // The transfer dialog that opened the registration takes the plant saved; the registration's work is done.
    const std::optional<qint64> gravada = std::exchange(m_idGravada, std::nullopt);
    // The plant just stored is reported or, when there was nothing to store, the one on view, so
    // that the dialog gets its plant either way. The kept id was emptied above, so a later save
    // without changes does not report an old one. The signal goes out last, after the screen's own
    // state is settled.
    if (m_transferencia && (gravada || usinaAtual()))
        Q_EMIT usinaGravada(gravada ? *gravada : *usinaAtual());
}

// ---- deleting ------------------------------------------------------------------------------------------

bool frmUsinaDadosBasicos::recusaTransferencias(std::optional<qint64> idUsina)
{
    // The result is true when the delete must not go on. That includes a failed query: without an
    // answer the transfers cannot be ruled out.
    QString recusa;
    QSqlError erro;
    if (!RecusaTransferencias(m_chave, proprietario(), idUsina, recusa, &erro)) {
        MostraErro(erro);
        return true;
    }
    // Opened from a transfer dialog, the line being declared names the plants of its list, which are stored with the
    // line only later.
    if (recusa.isEmpty() && m_transferencia) {
        const AberturaUsinaTransferencia& linha = *m_transferencia;
        for (const auto& [dono, usina] : linha.usinasDaLinha) {
            // For an owner, idUsina is empty and any plant of that owner in the line is enough;
            // for a plant, the id has to match as well.
            if (dono == proprietario() && (!idUsina || usina == *idUsina)) {
                recusa = MensagemRecusaTransferencias({linha.linhaDeclarada});
                // The refusal names the line being declared, not its plants, so one match is
                // enough and a second would only repeat the text.
                break;
            }
        }
    }
    if (recusa.isEmpty())
        return false;
    informa(recusa, vbInformation);
    return true;
}

bool frmUsinaDadosBasicos::ConfirmaExclusao()
{
    QSqlError erro;
    if (aba() == 0) {
        // Transfers are looked at first: they forbid the delete outright, while other data only
        // lead to a question.
        if (recusaTransferencias(std::nullopt))
            return false;
        int quantas = 0;
        if (!QuantidadeUsinas(m_chave, proprietario(), quantas, &erro)) {
            MostraErro(erro);
            return false;
        }
        // An owner without plants has nothing further to lose and goes without the deletion
        // dialog; otherwise the dialog's answer decides.
        return quantas == 0 || frmMsgExclusao::Confirma(m_chave, 8, proprietario(), this);
    }
    const std::optional<qint64> idUsina = usinaAtual();
    // A plant not stored yet has no id, so there is nothing to delete. The order of the tests also
    // ensures that *idUsina is valid below.
    if (!idUsina || recusaTransferencias(idUsina))
        return false;
    bool dependentes = false;
    if (!TemDependentesUsina(m_chave, proprietario(), *idUsina, dependentes, &erro)) {
        MostraErro(erro);
        return false;
    }
    // The dialog is opened only for a plant with data in other chapters. Its key joins the owner
    // id and the plant's name with "*", in that order.
    return !dependentes || frmMsgExclusao::Confirma(m_chave, 9,
                                                    proprietario() + QLatin1Char('*') +
                                                        controle<QLineEdit>(QStringLiteral("txtUsina"))->text(),
                                                    this);
}

bool frmUsinaDadosBasicos::ExcluirRegistro()
{
    QSqlError erro;
    const std::optional<qint64> idUsina = usinaAtual();
    // The && tests the id before it is read, so without a current plant no delete is tried and the
    // result is false.
    const bool ok = aba() == 0 ? ExcluiProprietario(m_chave, proprietario(), &erro)
                               : idUsina && ExcluiUsina(m_chave, proprietario(), *idUsina, &erro);
    if (!ok)
        RegistraErro(erro);
    return ok;
}

void frmUsinaDadosBasicos::AposExcluir()
{
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->AtualizaArvore();
}

void frmUsinaDadosBasicos::closeEvent(QCloseEvent* evento)
{
    // The base class goes first because it may refuse to close; the notice belongs only to a
    // window that is really going.
    TelaCapitulo::closeEvent(evento);
    // The declarant's owner row written during this visit, still without a plant.
    if (!evento->isAccepted() || !blnMineradorProprietario || !m_declaranteIncluido)
        return;
    int quantas = 0;
    QSqlError erro;
    // Counted now, since plants may have been added or deleted since the owner was stored. If the
    // count fails, the window closes without the notice.
    if (QuantidadeUsinas(m_chave, m_chave.declarante, quantas, &erro) && quantas == 0)
        informa(QStringLiteral("Foi incluído um Proprietário que é o Minerador Declarante sem nenhuma Usina."),
                vbExclamation);
}

bool frmUsinaDadosBasicos::PodePerguntarGravacao() const
{
    // Opened from a transfer dialog, a screen with neither an owner id nor a name typed leaves without a question.
    return !m_transferencia || !proprietario().isEmpty() ||
           !controle<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text().isEmpty();
}

void frmUsinaDadosBasicos::resizeEvent(QResizeEvent* evento)
{
    // The base class handles the new size first, so that the position set here is the one that
    // stays. The bar starts at 7560, just right of the condition list, which ends at 2040 + 5340 =
    // 7380.
    TelaCapitulo::resizeEvent(evento);
    // Beside the condition, above the owner frame.
    PosicionaBarra(7560, 45, 1785, 330);
}

void frmUsinaDadosBasicos::informa(const QString& texto, int icone)
{
    // Gives the screen's messages one common title, the same as its caption.
    MsgBox(texto, icone, kLegenda);
}

void frmUsinaDadosBasicos::selecionaNo(const QString& chave)
{
    // Opened over a transfer dialog, the chapter tree's selection stays where the user left it.
    if (m_transferencia)
        return;
    // The screen may stand outside a main window; then there is no tree and nothing is selected.
    if (JanelaPrincipal* janela = PrincipalDe(this))
        janela->SelecionaNo(chave);
}

} // namespace zev
