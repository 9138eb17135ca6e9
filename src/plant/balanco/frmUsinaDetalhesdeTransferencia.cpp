/*
 * Does its work in the constructor: a table of names, types and positions creates the controls,
 * the columns are defined on the three grids, and then one named command per grid is opened with
 * the plant's owner and id. Nothing is read again afterwards, so the lists show the data as it was
 * at opening. The accessors find the controls by the names in that table, so they are of use only
 * once it has been built.
 */
#include "plant/balanco/frmUsinaDetalhesdeTransferencia.h"

#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Alimentação da Usina");
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

frmUsinaDetalhesdeTransferencia::frmUsinaDetalhesdeTransferencia(const ChaveRelatorio& chave,
                                                                 const UsinaAlimentada& usina, QWidget* parent)
    : QDialog(parent), m_layout(this)
{
    // The object name carries an accent that the class name lacks; a lookup or style rule by
    // object name has to spell it this way.
    setObjectName(QStringLiteral("frmUsinaDetalhesdeTransferência"));
    setWindowTitle(kTitulo);
    // setWindowFlags replaces the whole set, so Qt::Dialog is given again. The hints ask for a
    // title and a close button, and for no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    // Sizes are in twips, 15 to a pixel at 96 dpi, which makes the window 760 by 560 pixels there.
    // The grids end at 120 + 11160 = 11280 and the OK button at 9945 + 1335 = 11280, leaving the
    // same margin of 120 on the right as on the left.
    setFixedSize(px(11400), px(8400));
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {QStringLiteral("lblUsina"), T::Rotulo, QStringLiteral("Usina:"), 120, 180, 600, 195},
        {QStringLiteral("Label1"), T::Rotulo, {}, 780, 180, 8400, 195},
        {QStringLiteral("lblTDBGrid1"), T::Rotulo, QStringLiteral("Detalhes de Transferência e/ou Tratamento"),
         120, 480, 6000, 195},
        {QStringLiteral("TDBGrid1"), T::GradeLista, {}, 120, 720, 11160, 2160},
        {QStringLiteral("lblTdbgMinerio"), T::Rotulo, QStringLiteral("Detalhes de Aquisição de Terceiros"),
         120, 3000, 6000, 195},
        {QStringLiteral("TdbgMinerio"), T::GradeLista, {}, 120, 3240, 11160, 2160},
        {QStringLiteral("lblTdbgTransferenciaEntreUsinas"), T::Rotulo,
         QStringLiteral("Detalhes de Transferência entre Usinas"), 120, 5520, 6000, 195},
        {QStringLiteral("TdbgTransferenciaEntreUsinas"), T::GradeLista, {}, 120, 5760, 11160, 1920},
        {QStringLiteral("Command1"), T::Botao, QStringLiteral("OK"), 9945, 7860, 1335, 375},
    });
    // clang-format on
    Label1()->setText(usina.descUsina);
    // The raw quantities behind the formatted ones are not shown. The ore, mine, process, municipality and total
    // repeat from row to row: each shows once for the rows that share it.
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
    TDBGrid1()->defineColunas({{QStringLiteral("DescMinerio"), QStringLiteral("Minério"), 2000, esquerda, true},
                               {QStringLiteral("DescMina"), QStringLiteral("Mina"), 2000, esquerda, true},
                               {QStringLiteral("VELM"), QStringLiteral("VELM"), 1300, esquerda, true},
                               {QStringLiteral("Municipio"), QStringLiteral("Município"), 2000, esquerda, true},
                               {QStringLiteral("Quantidade_f"), QStringLiteral("Qtd."), 1600, kDireita},
                               {QStringLiteral("Soma_f"), QStringLiteral("Qtd. Total"), 1900, kDireita, true}});
    // No column here is given the flag that shows a repeated value once, so the total of an item
    // stands on each of its rows. The same goes for the transfers between plants below.
    TdbgMinerio()->defineColunas(
        {{QStringLiteral("DescMinerio"), QStringLiteral("Minério / Produto"), 2600},
         {QStringLiteral("FornecedorCPF_CNPJ"), QStringLiteral("CPF/CNPJ"), 1900},
         {QStringLiteral("NomeFornecedor"), QStringLiteral("Nome/Razão Social"), 2700},
         {QStringLiteral("Quantidade_f"), QStringLiteral("Qtd."), 1700, kDireita},
         {QStringLiteral("QtdMinerioMinasTerceiros_f"), QStringLiteral("Qtd. Total"), 1900, kDireita}});
    TdbgTransferenciaEntreUsinas()->defineColunas(
        {{QStringLiteral("DescProdutoBeneficiado"), QStringLiteral("Produto pré-beneficiado"), 2600},
         {QStringLiteral("DescUsina"), QStringLiteral("Usina Origem"), 2300},
         {QStringLiteral("DescMinerio_f"), QStringLiteral("Minério"), 2400},
         {QStringLiteral("Quantidade_f"), QStringLiteral("Qtd."), 1700, kDireita},
         {QStringLiteral("Soma_f"), QStringLiteral("Qtd. Total"), 1900, kDireita}});

    // The same owner and id feed the three commands. In the last one they are bound to the Destino
    // parameters, because there this plant is the receiving one. The && chain stops at the first
    // failure, so the grids after it are not opened.
    const QVariant dono = usina.proprietario;
    const QVariant id = usina.idUsina;
    // Only the ore of the mines the plant belongs to, whose flag is set ("-1" or "0": anything but a value the
    // flag never takes, which a Null is not): what the declarant's mines sold to it is a supplier's.
    const bool aberto =
        TDBGrid1()->abreComando(chave, QStringLiteral("DetalheTransferencia"),
                                {{QStringLiteral("ProprietarioCPF_CNPJ"), dono},
                                 {QStringLiteral("IdUsina"), id},
                                 {QStringLiteral("UsinaPropriaMina"), QStringLiteral("N"), true}}) &&
        TdbgMinerio()->abreComando(chave, QStringLiteral("DetalheTransferenciaMinerio"),
                                   {{QStringLiteral("ProprietarioCPF_CNPJ"), dono}, {QStringLiteral("IdUsina"), id}}) &&
        TdbgTransferenciaEntreUsinas()->abreComando(
            chave, QStringLiteral("DetalheTransferenciaEntreUsinas"),
            {{QStringLiteral("ProprietarioCPF_CNPJDestino"), dono}, {QStringLiteral("IdUsinaDestino"), id}});
    // The first grid holding a valid error supplies the one message shown. The constructor then
    // goes on, so the dialog still opens and can be closed with OK.
    if (!aberto) {
        for (GradeLista* g : {TDBGrid1(), TdbgMinerio(), TdbgTransferenciaEntreUsinas()})
            if (g->ultimoErro().isValid()) {
                MostraErroBanco(g->ultimoErro(), kTitulo);
                break;
            }
    }
    // OK ends the dialog as accepted and the title bar's close button as rejected; the mass
    // balance screen ignores the difference.
    connect(Command1(), &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* frmUsinaDetalhesdeTransferencia::Label1() const
{
    return m_layout.controle<QLabel>(QStringLiteral("Label1"));
}

GradeLista* frmUsinaDetalhesdeTransferencia::TDBGrid1() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TDBGrid1"));
}

// Holds the purchases from suppliers, of products as well as ore, as the heading of its first
// column says.
GradeLista* frmUsinaDetalhesdeTransferencia::TdbgMinerio() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TdbgMinerio"));
}

GradeLista* frmUsinaDetalhesdeTransferencia::TdbgTransferenciaEntreUsinas() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TdbgTransferenciaEntreUsinas"));
}

QPushButton* frmUsinaDetalhesdeTransferencia::Command1() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("Command1"));
}

} // namespace zev
