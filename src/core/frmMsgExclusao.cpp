/*
 * Asks the user to confirm a deletion and lists the forms whose data would go with the item; the
 * deletion itself is left to the caller. Confirma puts the type and the item in the global g and
 * clears the answer there, then the constructor builds the controls and ends with Form_Load, which
 * reads both back, writes the two texts and cuts the list down to the chapters that apply. A query
 * that fails during this load is kept, and exec reports it in place of the dialog. The buttons
 * write the answer into g, where Confirma reads it after exec.
 */
#include "core/frmMsgExclusao.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ModulosAfetados.h"
#include "core/frmAviso2.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace zev {

using platform::posiciona;
using platform::px;

namespace {

// The two UTF-8 templates of one deletion type: aviso is the warning above the list of forms,
// pergunta the question below it.
struct Textos {
    int tipo;
    const char* aviso; // %1 … %5 are the item's parts
    const char* pergunta;
};

// Sentence pieces shared by the rows below. They are macros because the compiler joins only
// adjacent literals into one string; row 3, for example, becomes "Caso haja informações, direta ou
// indiretamente associadas à Mina: %1, nos formulários abaixo relacionados, estas serão
// excluídas."
#define ZEV_CASO "Caso haja informações, direta ou indiretamente associadas "
#define ZEV_FORMULARIOS ", nos formulários abaixo relacionados, estas serão excluídas."
#define ZEV_DESEJA "Deseja prosseguir a exclusão "
#define ZEV_DEMAIS " e das demais informações a ele associadas?"
#define ZEV_COMPLEXO "Complexo de Envasamento e/ou Balneário: "

// Rows are found by their tipo, not by position, so the numbers may have gaps (16 to 19 have no
// row). The %n markers follow the order of the parts within the item, not the order of the
// sentence: row 20 names %2, the substance, before %1, the VELM. A row need not use every part:
// row 10 leaves %1 out although its item has three. A new type needs a row here and a case in
// PartesItem.
constexpr Textos kTextos[] = {
    {1, ZEV_CASO "ao VELM: %1" ZEV_FORMULARIOS, ZEV_DESEJA "do VELM: %1" ZEV_DEMAIS},
    {2, ZEV_CASO "ao VELM: %1" ZEV_FORMULARIOS, ZEV_DESEJA "do VELM: %1" ZEV_DEMAIS},
    {3, ZEV_CASO "à Mina: %1" ZEV_FORMULARIOS, ZEV_DESEJA "da Mina: %1" ZEV_DEMAIS},
    {4, ZEV_CASO "à Mina: %1 e ao(s) VELM(s) agrupado(s)" ZEV_FORMULARIOS,
     ZEV_DESEJA "do Agrupamento da Mina: %1" ZEV_DEMAIS},
    {5, ZEV_CASO "à Mina: %1 e ao(s) seu(s) Minério(s)" ZEV_FORMULARIOS,
     ZEV_DESEJA "da Mina: %1, Minério(s) e demais informações associadas?"},
    {6, ZEV_CASO "à Mina: %1, ao VELM: %2 e ao Minério: %3" ZEV_FORMULARIOS,
     ZEV_DESEJA "da Reserva Mineral da Mina: %1, do VELM: %2, do Minério: %3" ZEV_DEMAIS},
    {7, ZEV_CASO "à Mina: %1, ao VELM: %2, ao Município: %3 e ao Minério: %4" ZEV_FORMULARIOS,
     ZEV_DESEJA
     "da Movimentação de Produção Bruta da Mina: %1, do VELM: %2, do Município: %3, do Minério: %4" ZEV_DEMAIS},
    {8, ZEV_CASO "ao Proprietário de Usina: %1" ZEV_FORMULARIOS, ZEV_DESEJA "do Proprietário de Usina: %1" ZEV_DEMAIS},
    {9, ZEV_CASO "ao Proprietário de Usina: %1 e à Usina: %2" ZEV_FORMULARIOS, ZEV_DESEJA "da Usina: %2" ZEV_DEMAIS},
    {10, ZEV_CASO "à Usina: %2 e ao Minério: %3" ZEV_FORMULARIOS,
     ZEV_DESEJA "da Alimentação/Balanço de Massa da Usina: %2, do Minério: %3" ZEV_DEMAIS},
    {11, ZEV_CASO "à Usina: %2, ao Minério: %3, e ao Produto Beneficiado: %4" ZEV_FORMULARIOS,
     ZEV_DESEJA
     "da Movimentação de Produção Beneficiada da Usina: %2, do Minério: %3, do Produto Beneficiado: %4" ZEV_DEMAIS},
    {12, ZEV_CASO "ao " ZEV_COMPLEXO "%1" ZEV_FORMULARIOS, ZEV_DESEJA "do " ZEV_COMPLEXO "%1" ZEV_DEMAIS},
    {13, ZEV_CASO "ao " ZEV_COMPLEXO "%1 e ao(s) VELM(s) agrupado(s)" ZEV_FORMULARIOS,
     ZEV_DESEJA "do Agrupamento do " ZEV_COMPLEXO "%1" ZEV_DEMAIS},
    {14, ZEV_CASO "ao " ZEV_COMPLEXO "%1, ao VELM: %2, ao Município: %3 e à Fonte: %4" ZEV_FORMULARIOS,
     ZEV_DESEJA "da Fonte/Captação do " ZEV_COMPLEXO "%1, do VELM: %2, do Município: %3, da Fonte: %4" ZEV_DEMAIS},
    {15, ZEV_CASO "ao " ZEV_COMPLEXO "%1, ao VELM: %2 e ao Município: %3" ZEV_FORMULARIOS,
     ZEV_DESEJA "da Movimentação de Produção do " ZEV_COMPLEXO "%1, do VELM: %2, do Município: %3" ZEV_DEMAIS},
    {20, ZEV_CASO "à Substância: %2 do VELM: %1" ZEV_FORMULARIOS,
     ZEV_DESEJA "da Substância: %2 do VELM: %1" ZEV_DEMAIS},
    {21, ZEV_CASO "ao Município: %2 do VELM: %1" ZEV_FORMULARIOS, ZEV_DESEJA "do Município: %2 do VELM: %1" ZEV_DEMAIS},
    {22, ZEV_CASO "ao VELM: %2 da Mina: %1" ZEV_FORMULARIOS, ZEV_DESEJA "do VELM: %2 da Mina: %1" ZEV_DEMAIS},
    {23, ZEV_CASO "ao Minério: %2 da Mina: %1" ZEV_FORMULARIOS, ZEV_DESEJA "do Minério: %2 da Mina: %1" ZEV_DEMAIS},
    {24, ZEV_CASO "à Substância: %4 relacionada ao Minério: %3 no VELM: %2 da Mina: %1" ZEV_FORMULARIOS,
     ZEV_DESEJA "da Substância: %4 relacionada ao Minério: %3 no VELM: %2 da Mina: %1" ZEV_DEMAIS},
    {25, ZEV_CASO "ao VELM: %2 do " ZEV_COMPLEXO "%1" ZEV_FORMULARIOS,
     ZEV_DESEJA "do VELM: %2 do " ZEV_COMPLEXO "%1" ZEV_DEMAIS},
    {26, ZEV_CASO "ao Uso: %4 do Município: %3 no VELM: %2 do " ZEV_COMPLEXO "%1" ZEV_FORMULARIOS,
     ZEV_DESEJA "do Uso: %4 do Município: %3 no VELM: %2 do " ZEV_COMPLEXO "%1" ZEV_DEMAIS},
    {27,
     ZEV_CASO "à Transferência do Minério: %4 para a Usina: %5 proveniente da Mina: %1 do VELM: %2 no Município: "
              "%3" ZEV_FORMULARIOS,
     ZEV_DESEJA "da Transferência do Minério: %4 para a Usina: %5" ZEV_DEMAIS},
};

#undef ZEV_CASO
#undef ZEV_FORMULARIOS
#undef ZEV_DESEJA
#undef ZEV_DEMAIS
#undef ZEV_COMPLEXO

// Gives nullptr for a type with no row; the caller must test for it. The pointer refers to the
// constant table and must not be freed.
const Textos* textosDoTipo(int tipo)
{
    for (const Textos& t : kTextos)
        if (t.tipo == tipo)
            return &t;
    return nullptr;
}

// Fills %1 … %5 with the item's parts in one pass, so a part that holds "%" is shown as it is.
QString preenche(const char* modelo, const QStringList& partes)
{
    const QString texto = QString::fromUtf8(modelo);
    QString resultado;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // Only % followed by a digit from 1 to 5 is a marker; another %, or one at the very end,
        // is copied as text. The bounds test comes before the look at the next character, so the
        // last position is never overrun.
        if (c == QLatin1Char('%') && i + 1 < texto.size() && texto.at(i + 1) >= QLatin1Char('1') &&
            texto.at(i + 1) <= QLatin1Char('5')) {
            // The digit becomes a zero-based index, so %3 takes partes[2]. value() gives an empty
            // string where the list is shorter, so a missing part leaves a blank rather than
            // stopping the program.
            resultado += partes.value(texto.at(i + 1).unicode() - u'1');
            ++i;
        } else {
            resultado += c;
        }
    }
    return resultado;
}

// The parent passed in owns the label and deletes it; the returned pointer is only for further
// set-up.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, const QFont& fonte)
{
    auto* label = new QLabel(texto, pai);
    label->setObjectName(QLatin1String(nome));
    label->setFont(fonte);
    return label;
}

QFont fonte(const char* familia, double pontos, bool negrito)
{
    QFont f{QString::fromLatin1(familia)};
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

frmMsgExclusao::frmMsgExclusao(const ChaveRelatorio& chave, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_chave(chave)
{
    setObjectName(QStringLiteral("frmMsgExclusao"));
    setWindowTitle(QStringLiteral("Procedimento de Exclusão"));
    setFixedSize(px(9390), px(6240));

    auto* fraMsgExclusao = new QGroupBox(this);
    fraMsgExclusao->setObjectName(QStringLiteral("fraMsgExclusao"));
    posiciona(fraMsgExclusao, 0, -90, 9375, 5565);

    m_lblAtencao = rotulo(fraMsgExclusao, "lblAtencao", QStringLiteral("Atenção"), fonte("MS Sans Serif", 18, true));
    m_lblAtencao->setStyleSheet(QStringLiteral("color: #C00000"));
    m_lblAtencao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The word ends at the sign; where the font here is wider than the one drawn for, it grows leftwards.
    const int larguraAtencao = std::max(px(1455), m_lblAtencao->sizeHint().width());
    // The right edge is fixed at 3960 + 1455 = 5415 twips. A wider text moves only the left edge,
    // so the word does not run further under the sign, which starts at 5400.
    m_lblAtencao->setGeometry(px(3960 + 1455) - larguraAtencao, px(180), larguraAtencao, px(495));

    m_imgAtencao = new QLabel(fraMsgExclusao);
    m_imgAtencao->setObjectName(QStringLiteral("imgAtencao"));
    m_imgAtencao->setPixmap(IconeAtencao());
    posiciona(m_imgAtencao, 5400, 150, 480, 480);

    m_lblMsgExclusao =
        rotulo(fraMsgExclusao, "lblMsgExclusao",
               QStringLiteral("Caso haja informações, direta ou indiretamente associadas ao VELM: 844.485/1999, "
                              "nos formulários abaixo relacionados, estas serão excluídas."),
               fonte("Verdana", 8.25, false));
    m_lblMsgExclusao->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblMsgExclusao->setWordWrap(true);
    posiciona(m_lblMsgExclusao, 120, 720, 9135, 855);

    m_lstMsgExclusao = new QListWidget(fraMsgExclusao);
    m_lstMsgExclusao->setObjectName(QStringLiteral("lstMsgExclusao"));
    QPalette fundoDica = m_lstMsgExclusao->palette();
    // The list borrows the tooltip background from its own palette, so it follows the system
    // colours instead of a fixed one.
    fundoDica.setColor(QPalette::Base, fundoDica.color(QPalette::ToolTipBase));
    m_lstMsgExclusao->setPalette(fundoDica);
    posiciona(m_lstMsgExclusao, 295, 1560, 8775, 3180);

    m_lblConfirmaExclusao = rotulo(fraMsgExclusao, "lblConfirmaExclusao",
                                   QStringLiteral("Deseja prosseguir a exclusão do VELM: 844.485/1999 e das demais "
                                                  "informações a ele associadas?"),
                                   fonte("Verdana", 8.25, true));
    m_lblConfirmaExclusao->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblConfirmaExclusao->setWordWrap(true);
    posiciona(m_lblConfirmaExclusao, 120, 4800, 9135, 615);

    auto* fraBotoes = new QGroupBox(this);
    fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    posiciona(fraBotoes, 0, 5475, 9375, 735);

    m_cmdConfirmarExclusao = new QPushButton(QStringLiteral("Confirmar &Exclusão"), fraBotoes);
    m_cmdConfirmarExclusao->setObjectName(QStringLiteral("cmdConfirmarExclusao"));
    posiciona(m_cmdConfirmarExclusao, 2490, 240, 2175, 375);
    m_cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), fraBotoes);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    posiciona(m_cmdCancelar, 4755, 240, 2175, 375);
    // Neither is the window's default: Enter presses the button that has the focus, Cancel at first.
    setTabOrder(m_cmdCancelar, m_cmdConfirmarExclusao);
    // Focus starts on Cancel, so pressing Enter straight after the dialog opens does not confirm
    // the deletion.
    m_cmdCancelar->setFocus();
    connect(m_cmdConfirmarExclusao, &QPushButton::clicked, this, &frmMsgExclusao::cmdConfirmarExclusao_Click);
    connect(m_cmdCancelar, &QPushButton::clicked, this, &frmMsgExclusao::cmdCancelar_Click);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(750);
    connect(m_timer, &QTimer::timeout, this, &frmMsgExclusao::Timer1_Timer);
    m_timer->start();

    // Must stay last: it fills the list and overwrites both texts, so the widgets have to exist by
    // now.
    Form_Load();
}

bool frmMsgExclusao::Confirma(const ChaveRelatorio& chave, int tipo, const QString& item, QWidget* parent)
{
    // Type and item must be in g before the dialog is constructed, because the constructor already
    // reads them through Form_Load.
    g.gintTipoExclusao = tipo;
    g.gstrItemExclusao = item;
    // The answer starts as no and only the confirm button turns it to yes. A failed load or a
    // dialog closed in some other way therefore returns false, and a yes from an earlier call
    // cannot leak into this one.
    g.gblnConfirmaExclusao = false;
    frmMsgExclusao dialogo(chave, parent);
    dialogo.exec();
    return g.gblnConfirmaExclusao;
}

int frmMsgExclusao::exec()
{
    // A constructor cannot return a failure, so the load error waits here. The dialog is then not
    // shown at all: the user sees the error message, and Confirma still returns false.
    if (m_erroCarga) {
        platform::MsgBox(TextoErro(*m_erroCarga), platform::vbCritical, QStringLiteral("ZEV"));
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

// Splits the item at its asterisks into the number of parts its type calls for. With type 9, "P *
// U" gives "P" and "U". Types with a single part are not split, so an asterisk in them stays in
// the text, and an unknown type gives an empty list.
QStringList frmMsgExclusao::PartesItem(int tipo, const QString& item)
{
    int quantidade = 0;
    // Whether the last part is trimmed depends on the type: 6, 7, 10, 11, 14 and 15 keep its
    // spaces as they came, while the parts before it are trimmed in every split type.
    bool aparaUltima = true;
    switch (tipo) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 12:
    case 13:
        return {item.trimmed()};
    case 8:
        return {item};
    case 9:
    case 20:
    case 21:
    case 22:
    case 23:
    case 25:
        quantidade = 2;
        break;
    case 6:
    case 10:
    case 15:
        quantidade = 3;
        aparaUltima = false;
        break;
    case 7:
    case 11:
    case 14:
        quantidade = 4;
        aparaUltima = false;
        break;
    case 24:
    case 26:
        quantidade = 4;
        break;
    case 27:
        quantidade = 5;
        break;
    default:
        return {};
    }
    QStringList partes;
    QString resto = item;
    // Runs quantidade - 1 times, since the last part is whatever remains. Further asterisks stay
    // in it: "P*U*X" with type 9 gives "P" and "U*X".
    for (int i = 1; i < quantidade; ++i) {
        const qsizetype estrela = resto.indexOf(QLatin1Char('*'));
        // With too few asterisks the remainder becomes this part and the later ones come out
        // empty, so the list still has quantidade entries: "M*V" with type 7 gives "M", "V", ""
        // and "".
        if (estrela < 0) {
            partes << resto.trimmed();
            resto.clear();
            continue;
        }
        partes << resto.left(estrela).trimmed();
        resto = resto.mid(estrela + 1);
    }
    partes << (aparaUltima ? resto.trimmed() : resto);
    return partes;
}

void frmMsgExclusao::Form_Load()
{
    // An explicit position also keeps Qt from centring the dialog over its parent when it is
    // shown.
    move(px(2500), px(1500));
    // The list is loaded whole first, because the chapters to keep are given further down as
    // positions in this full list.
    CarregarLista();
    const int tipo = g.gintTipoExclusao;
    const Textos* textos = textosDoTipo(tipo);
    if (!textos)
        return;
    const QStringList p = PartesItem(tipo, g.gstrItemExclusao);
    m_lblMsgExclusao->setText(preenche(textos->aviso, p));
    m_lblConfirmaExclusao->setText(preenche(textos->pergunta, p));

    // Stays 0 for the types that need no query; CapitulosMantidos receives it along with the type.
    int verificacao = 0;
    QSqlError erro;
    bool falhou = false;
    if (tipo == 1 || tipo == 2) {
        // An empty result means that the query failed, which is different from a valid 0; falhou
        // keeps the two apart once value_or has turned both into 0. The item is passed as stored
        // in g, not in the trimmed form shown in the texts.
        const auto r = VerificarModulos(m_chave, g.gstrItemExclusao, &erro);
        falhou = !r;
        verificacao = r.value_or(0);
    } else if (tipo == 20) {
        // For type 20 the second part is the substance: 2 stands for water and 1 for anything
        // else. A failure also yields 1 here, but falhou ends the load before that value is used.
        const auto agua = SubstanciaListadaEhAgua(p.value(1), &erro);
        falhou = !agua;
        verificacao = agua.value_or(false) ? 2 : 1;
    } else if (tipo == 21) {
        // For type 21 the parts are the VELM first and the municipality second, as in row 21 of
        // kTextos.
        const auto r = VerificarModulosMunicipio(m_chave, p.value(0), p.value(1), &erro);
        falhou = !r;
        verificacao = r.value_or(0);
    }
    if (falhou) {
        // Keeps the error for exec and leaves the list uncut, which the user does not see because
        // exec returns before showing the dialog.
        m_erroCarga = erro;
        return;
    }
    // These are zero-based positions in the list as CapitulosExclusao filled it, so the order of
    // the chapters there and the numbers given here must change together.
    const QList<int> mantidos = CapitulosMantidos(tipo, verificacao);
    // Goes from the end to the start because taking a row out shifts the later ones up: removing
    // row 3 turns row 4 into 3, but row 4 has already been checked. takeItem hands the item over
    // to the caller, and the temporary unique_ptr deletes it at once.
    for (int i = m_lstMsgExclusao->count() - 1; i >= 0; --i)
        if (!mantidos.contains(i))
            std::unique_ptr<QListWidgetItem>(m_lstMsgExclusao->takeItem(i));
}

void frmMsgExclusao::CarregarLista()
{
    m_lstMsgExclusao->addItems(CapitulosExclusao());
}

void frmMsgExclusao::Timer1_Timer()
{
    ++m_ticks;
    // Odd ticks show the sign and the word and even ticks hide them, both from the same value so
    // that they blink together. With the 750 ms interval a full cycle takes 1.5 seconds.
    const bool visivel = m_ticks % 2 != 0;
    m_imgAtencao->setVisible(visivel);
    m_lblAtencao->setVisible(visivel);
}

void frmMsgExclusao::keyPressEvent(QKeyEvent* evento)
{
    // Esc is swallowed, since QDialog would otherwise treat it as a rejection; the user has to
    // choose a button. Accepting the event keeps it from passing on to the parent. Other keys,
    // Enter included, keep QDialog's handling.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void frmMsgExclusao::cmdConfirmarExclusao_Click()
{
    // The flag is set before accept ends exec, because Confirma ignores the result code and reads
    // only this flag.
    g.gblnConfirmaExclusao = true;
    accept();
}

void frmMsgExclusao::cmdCancelar_Click()
{
    // Confirma has already cleared the flag; writing it again makes the answer no even if the
    // dialog was opened without Confirma.
    g.gblnConfirmaExclusao = false;
    reject();
}

} // namespace zev
