/*
 * Edits a list of map points, each a hemisphere, a latitude and a longitude, one point on screen
 * at a time. The points sit in three parallel lists, and the disabled number field holds the
 * 1-based position of the point on show. Typing goes through the key filters and then
 * ArmazenaPonto, which writes the fields into the lists; mostraPonto goes the other way under
 * m_blnCarregando, so that loading is not taken for typing. The toolbar adds, removes and walks
 * the points once both fields pass the range checks, and a screen calls VerificaNulidadeCoordenada
 * to check the whole list.
 */
#include "controls/UCCoordenadas.h"

#include "controls/CampoMascara.h"
#include "controls/MarcasFalha.h"
#include "controls/PropriedadesControle.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolBar>

namespace zev {

using platform::posiciona;
using platform::px;

namespace {

const QString kCaptionFramePadrao = QStringLiteral("Coordenadas envolventes da Mina (Mínimo 4 pontos)");
const QString kMsgInvalida = QStringLiteral("Coordenada Inválida ou fora do Brasil. \r\n      Exemplo: 07º24’32”3");
const QString kMsgMaior60 = QStringLiteral("Não é permitido valor igual ou maior que 60.");
const QString kMsgInformados = QStringLiteral("Os valores de Latitude e Longitude devem ser informados.");
const QString kMsgExcluir =
    QStringLiteral("Para excluir coordenadas utilize o botão ' - ' na barra de ferramentas ao lado");
const QString kMsgPosicao = QStringLiteral("Para entrar com a Latitude e Longitude, informe primeiro a sua posição.");
const QString kMsgRepetida = QStringLiteral("A Coordenada já existe");

// Whole degrees, minutes and seconds only; the digit after the seconds is not kept, so it plays no
// part in the range checks.
struct Partes {
    int graus = 0;
    int minutos = 0;
    int segundos = 0;
};

// Reads a complete coordinate text; nullopt when a digit position holds anything but a digit.
std::optional<Partes> lePartes(const QString& texto)
{
    // The length test comes first because the loop below indexes up to position 10.
    if (texto.size() != kCoordenadaVazia.size())
        return std::nullopt;
    // The skipped positions are the separators, as in 12°34'56''7. The ASCII limit is needed
    // because isDigit also accepts the digits of other scripts; an unfilled "_" fails here, so a
    // half-typed coordinate gives nullopt.
    for (int i : {0, 1, 3, 4, 6, 7, 10})
        if (!texto.at(i).isDigit() || texto.at(i).unicode() > 127)
            return std::nullopt;
    auto par = [&](int i) { return texto.mid(i, 2).toInt(); };
    return Partes{par(0), par(3), par(6)};
}

// Lexicographic comparison of (degrees, minutes, seconds) with a bound, as the checks compare them.
int compara(const Partes& p, int graus, int minutos, int segundos)
{
    // The first part that differs decides: 4°59'59 against 5°16'20 gives -1 on the degrees alone,
    // whatever the minutes are.
    if (p.graus != graus)
        return p.graus < graus ? -1 : 1;
    if (p.minutos != minutos)
        return p.minutos < minutos ? -1 : 1;
    if (p.segundos != segundos)
        return p.segundos < segundos ? -1 : 1;
    return 0;
}

// Runs after the bounds, so it meets only values inside them: 04°75'00 in the north is below
// 5°16'20 and ends as Maior60, while 05°60'00 is already past that bound and ends as Invalida.
ResultadoCoordenada teste60(const Partes& p)
{
    return p.minutos >= 60 || p.segundos >= 60 ? ResultadoCoordenada::Maior60 : ResultadoCoordenada::Aceita;
}

// Changes one role of the widget's own palette. An invalid colour stands for the application's
// default for that kind of widget, which is how a field or an option gets its normal look back.
void pintaFundo(QWidget* w, const QColor& cor, QPalette::ColorRole papel)
{
    QPalette p = w->palette();
    const QColor fundo = cor.isValid() ? cor : QApplication::palette(w).color(papel);
    // A field's background is a field's, turned off included; the options show theirs on their face.
    if (papel == QPalette::Base)
        DaFundo(p, papel, fundo, w);
    else
        p.setColor(papel, fundo);
    w->setPalette(p);
}

// Draws the 16 by 16 toolbar pictures in code: a plus for 1, a minus for 3, a triangle pointing
// left for 5 and one pointing right for anything else, which here is 7.
QIcon icone(int tipo)
{
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tipo <= 3 ? QColor(0x00, 0x80, 0x00) : QColor(0x00, 0x00, 0x80));
    switch (tipo) {
    case 1:
        p.drawRect(QRectF(2, 6.5, 12, 3));
        p.drawRect(QRectF(6.5, 2, 3, 12));
        break;
    case 3:
        p.drawRect(QRectF(2, 6.5, 12, 3));
        break;
    case 5:
        p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(12, 2), QPointF(12, 14)}));
        break;
    default:
        p.drawPolygon(QPolygonF({QPointF(13, 8), QPointF(4, 2), QPointF(4, 14)}));
        break;
    }
    return QIcon(imagem);
}

// The index is what the click handler switches on, and also the 1-based place of the button in
// m_botoes.
struct Botao {
    int indice;
    const char* dica;
};
// The indices are odd because a separator takes the even place between two buttons. Keep them in
// step with the constructor loop, the switch in ToolbarMovCoord_ButtonClick and the shapes in
// icone.
constexpr Botao kBotoes[] = {{1, "Incluir Ponto"}, {3, "Excluir Ponto"}, {5, "Retroceder"}, {7, "Avançar"}};

} // namespace

// A hemisphere other than N or S, such as the null character passed when no option is chosen,
// skips the bounds and leaves only the format and the 60 test.
ResultadoCoordenada AvaliaLatitude(const QString& texto, QChar hemisferio)
{
    if (texto == kCoordenadaVazia)
        return ResultadoCoordenada::Vazia;
    const auto p = lePartes(texto);
    if (!p)
        return ResultadoCoordenada::Invalida;
    // The bound itself is accepted: 05°16'20 passes and 05°16'21 is refused. As the last digit is
    // not compared, 05°16'20''9 passes too.
    if (hemisferio == QLatin1Char('N') && compara(*p, 5, 16, 20) > 0)
        return ResultadoCoordenada::Invalida;
    if (hemisferio == QLatin1Char('S') && compara(*p, 33, 45, 3) > 0)
        return ResultadoCoordenada::Invalida;
    return teste60(*p);
}

// Takes no hemisphere, and both ends of the range are accepted: 34°47'30 and 73°59'32 pass,
// 34°47'29 and 73°59'33 do not.
ResultadoCoordenada AvaliaLongitude(const QString& texto)
{
    if (texto == kCoordenadaVazia)
        return ResultadoCoordenada::Vazia;
    const auto p = lePartes(texto);
    if (!p || compara(*p, 34, 47, 30) < 0 || compara(*p, 73, 59, 32) > 0)
        return ResultadoCoordenada::Invalida;
    return teste60(*p);
}

UCCoordenadas::UCCoordenadas(QWidget* parent, const QString& nome) : QWidget(parent)
{
    setObjectName(nome);
    // The surrounding font is noted before this control sets its own size, because
    // GravaPropriedades stores a font only when it differs from this one.
    m_fonteAmbiente = parent ? parent->font() : QApplication::font();
    m_fonte = m_fonteAmbiente;
    QFont fonteControle = font();
    fonteControle.setPointSizeF(8.25);
    setFont(fonteControle);
    resize(px(9090), px(885));

    m_fraCoordenadas = new QGroupBox(kCaptionFramePadrao, this);
    m_fraCoordenadas->setObjectName(QStringLiteral("fraCoordenadas"));
    posiciona(m_fraCoordenadas, 0, 0, static_cast<int>(m_scaleWidth), 855);

    m_fraNumPontos = new QGroupBox(m_fraCoordenadas);
    m_fraNumPontos->setObjectName(QStringLiteral("fraNumPontos"));
    posiciona(m_fraNumPontos, 30, 160, 1200, 600);
    auto* lblNumero = new QLabel(QStringLiteral("Nº do Ponto:"), m_fraNumPontos);
    lblNumero->setObjectName(QStringLiteral("lblCMDBNumeroPontos"));
    lblNumero->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    posiciona(lblNumero, 30, 90, 1140, 225);
    m_txtNumeroPontos = new QLineEdit(QStringLiteral("1"), m_fraNumPontos);
    m_txtNumeroPontos->setObjectName(QStringLiteral("txtNumeroPontos"));
    m_txtNumeroPontos->setEnabled(false);
    m_txtNumeroPontos->setAlignment(Qt::AlignCenter);
    posiciona(m_txtNumeroPontos, 360, 315, 480, 255);

    m_optNorte = new QRadioButton(QStringLiteral("Norte do Equador"), m_fraCoordenadas);
    m_optNorte->setObjectName(QStringLiteral("optNorte"));
    m_optSul = new QRadioButton(QStringLiteral("Sul do Equador"), m_fraCoordenadas);
    m_optSul->setObjectName(QStringLiteral("optSul"));
    // The group makes the two options exclusive; escolheHemisferio lifts that for a moment to
    // clear both.
    m_grupoHemisferio = new QButtonGroup(this);
    m_grupoHemisferio->addButton(m_optNorte);
    m_grupoHemisferio->addButton(m_optSul);
    for (QRadioButton* opcao : {m_optNorte, m_optSul}) {
        // Without its own background fill an option would not show the Window colour that
        // pintaFundo gives it for an error.
        opcao->setAutoFillBackground(true);
        opcao->installEventFilter(this);
        teclado::EscolhePorSetas(opcao);
        connect(opcao, &QRadioButton::clicked, this, &UCCoordenadas::opcao_Click);
    }

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    // Builds one frame with its label and masked field. Frame and field come in by reference, so
    // the call fills in the member pointers.
    auto montaCampo = [&](QGroupBox*& frame, CampoMascara*& campo, const char* nomeFrame, const char* nomeRotulo,
                          const QString& rotulo, const char* nomeCampo) {
        frame = new QGroupBox(m_fraCoordenadas);
        frame->setObjectName(QLatin1String(nomeFrame));
        auto* label = new QLabel(rotulo, frame);
        label->setObjectName(QLatin1String(nomeRotulo));
        posiciona(label, 120, 225, 780, 255);
        campo = new CampoMascara(kMascaraCoordenada, frame);
        campo->setObjectName(QLatin1String(nomeCampo));
        campo->setFont(arial);
        posiciona(campo, 900, 180, 1095, 315);
        // The field pointer is copied into the handler, since the parameter it comes from is gone
        // once this lambda returns. The key code stays a reference so that the handler can set it
        // to 0.
        connect(campo, &CampoMascara::TeclaPressionada, this,
                [this, c = campo](int& codigo, int) { campo_TeclaPressionada(c, codigo); });
        connect(campo, &CampoMascara::TeclaDigitada, this,
                [this, c = campo](int& caractere) { campo_TeclaDigitada(c, caractere); });
    };
    montaCampo(m_fraLatitude, m_mskLatitude, "fraLatitude", "lblMIDBLatitude", QStringLiteral("Latitude:"),
               "mskLatitude");
    montaCampo(m_fraLongitude, m_mskLongitude, "fraLongitude", "lblMIDBLongitude", QStringLiteral("Longitude:"),
               "mskLongitude");
    connect(m_mskLatitude, &CampoMascara::ConteudoAlterado, this, &UCCoordenadas::mskLatitude_Change);
    connect(m_mskLongitude, &CampoMascara::ConteudoAlterado, this, &UCCoordenadas::mskLongitude_Change);
    // The guard sits here and not in verificaCampo, so the toolbar, the options and the final
    // check can still run the check directly, while a focus loss caused by a check in progress is
    // ignored.
    connect(m_mskLatitude, &CampoMascara::LostFocus, this, [this] {
        if (!m_verificando)
            Controle_mskLatitude_LostFocus();
    });
    connect(m_mskLongitude, &CampoMascara::LostFocus, this, [this] {
        if (!m_verificando)
            Controle_mskLongitude_LostFocus();
    });

    m_toolbar = new QToolBar(m_fraCoordenadas);
    m_toolbar->setObjectName(QStringLiteral("ToolbarMovCoord"));
    m_toolbar->setIconSize(QSize(16, 16));
    // The four buttons must fit the bar's width: no spacing, or the last one goes into an overflow menu.
    m_toolbar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; }"));
    posiciona(m_toolbar, 7200, 360, 1785, 330);
    // Separators go into m_botoes along with the buttons, giving seven entries: button 1 at place
    // 0, button 3 at place 2, button 7 at place 6. botao depends on this layout.
    for (const Botao& b : kBotoes) {
        if (b.indice > 1)
            m_botoes << m_toolbar->addSeparator();
        QAction* acao = m_toolbar->addAction(icone(b.indice), QString());
        acao->setToolTip(QString::fromUtf8(b.dica));
        connect(acao, &QAction::triggered, this, [this, i = b.indice] { ToolbarMovCoord_ButtonClick(i); });
        m_botoes << acao;
    }
    // The points are added, removed and gone through from the keyboard too: the bar stands after the two fields.
    teclado::BarraNoFimDaTabulacao(m_toolbar, this);

    // Focus given to the control lands on the hemisphere, which must be chosen before the fields
    // accept typing.
    setFocusProxy(m_optNorte);
    // Has to come after all children exist; the options and the two coordinate frames get their
    // positions only there.
    ajustaLayout();
}

QAction* UCCoordenadas::botao(int indice) const
{
    // Button 3 is entry 2. An even index yields a separator, and one outside the list yields null.
    return m_botoes.value(indice - 1);
}

QString UCCoordenadas::CaptionFrame() const
{
    return m_fraCoordenadas->title();
}

void UCCoordenadas::setCaptionFrame(const QString& texto)
{
    m_fraCoordenadas->setTitle(texto);
}

void UCCoordenadas::setHabilitaBotoes(bool habilitar)
{
    m_habilitaBotoes = habilitar;
    ajustaLayout();
}

void UCCoordenadas::setHabilitaPontos(bool habilitar)
{
    m_habilitaPontos = habilitar;
    ajustaLayout();
}

void UCCoordenadas::setScaleWidth(double twips)
{
    // Only the outer frame follows the width; what is inside it keeps the positions set by
    // ajustaLayout.
    m_scaleWidth = twips;
    posiciona(m_fraCoordenadas, 0, 0, static_cast<int>(twips), 855);
}

void UCCoordenadas::showEvent(QShowEvent* evento)
{
    ajustaLayout();
    QWidget::showEvent(evento);
}

// Places everything anew from the two flags, so it can be called any number of times. Hiding the
// point number only hides its frame: the field in it still holds the current position, which
// contar reads.
void UCCoordenadas::ajustaLayout()
{
    m_toolbar->setVisible(m_habilitaBotoes);
    posiciona(m_toolbar, m_habilitaBotoes ? 7400 : 7200, 360, 1785, 330);
    m_fraNumPontos->setVisible(m_habilitaPontos);
    // The options start clear of the point's frame and stand one under the other.
    const int opcoes = m_habilitaPontos ? 1245 : 1020;
    const int latitude = m_habilitaPontos ? 2880 : 3200;
    posiciona(m_optNorte, opcoes, 250, latitude - opcoes, 255);
    posiciona(m_optSul, opcoes, 510, latitude - opcoes, 255);
    posiciona(m_fraLatitude, latitude, 180, 2100, 615);
    posiciona(m_fraLongitude, m_habilitaPontos ? 5010 : 5430, 180, 2100, 615);
}

void UCCoordenadas::mensagem(const QString& texto, int estilo)
{
    platform::MsgBox(texto, estilo, m_caption);
}

QString UCCoordenadas::hemisferioEscolhido() const
{
    // North is also the answer when neither option is chosen; ask algumHemisferio to tell the two
    // cases apart.
    return m_optSul->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

bool UCCoordenadas::algumHemisferio() const
{
    return m_optNorte->isChecked() || m_optSul->isChecked();
}

// Anything but "S" or "N" clears both options. Setting them from code does not raise clicked, so
// opcao_Click does not run.
void UCCoordenadas::escolheHemisferio(const QString& posicao)
{
    if (posicao == QLatin1String("S")) {
        m_optSul->setChecked(true);
    } else if (posicao == QLatin1String("N")) {
        m_optNorte->setChecked(true);
    } else {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is off
        // while both are cleared.
        m_grupoHemisferio->setExclusive(false);
        m_optNorte->setChecked(false);
        m_optSul->setChecked(false);
        m_grupoHemisferio->setExclusive(true);
    }
}

bool UCCoordenadas::vazio(const CampoMascara* campo) const
{
    return campo->texto() == kCoordenadaVazia;
}

// The text of the number field is the only record of which point is on show; there is no separate
// index to keep in step.
int UCCoordenadas::contar() const
{
    return m_txtNumeroPontos->text().toInt();
}

void UCCoordenadas::defineNumero(int n)
{
    m_txtNumeroPontos->setText(QString::number(n));
}

// Takes a 1-based position. One outside the lists shows as north with both fields blank, since
// value() then returns an empty text.
void UCCoordenadas::mostraPonto(int k)
{
    // The number changes last, so without this flag a change raised by filling the fields would be
    // stored into the point shown before.
    QScopedValueRollback carregando(m_blnCarregando, true);
    escolheHemisferio(m_colPosicionamento.value(k - 1) == QLatin1String("S") ? QStringLiteral("S")
                                                                             : QStringLiteral("N"));
    const QString latitude = m_colLatitude.value(k - 1);
    const QString longitude = m_colLongitude.value(k - 1);
    m_mskLatitude->setTexto(latitude.isEmpty() ? kCoordenadaVazia : latitude);
    m_mskLongitude->setTexto(longitude.isEmpty() ? kCoordenadaVazia : longitude);
    defineNumero(k);
}

// The three lists must lose the same entry together, or later points would mix values. The number
// field is left alone: whoever calls this decides which point to show next.
void UCCoordenadas::removePonto(int n)
{
    if (n < 1 || n > m_colPosicionamento.size())
        return;
    m_colPosicionamento.removeAt(n - 1);
    m_colLatitude.removeAt(n - 1);
    m_colLongitude.removeAt(n - 1);
}

// Writes what is on screen into the current point, without checking ranges. Half-typed text is
// stored too, so the lists can hold incomplete values until a check refuses them.
void UCCoordenadas::ArmazenaPonto()
{
    if (m_blnCarregando)
        return;
    const int n = contar();
    if (n < 1)
        return;
    // A blank field is stored as an empty text and not as the bare mask, because the other methods
    // test the lists with isEmpty.
    const QString latitude = vazio(m_mskLatitude) ? QString() : m_mskLatitude->texto();
    const QString longitude = vazio(m_mskLongitude) ? QString() : m_mskLongitude->texto();
    // A number past the end is the new point not yet stored. With 2 points and number 3, the
    // append puts it at place 3, in line with the number shown.
    if (n > m_colPosicionamento.size()) {
        // Nothing typed yet: a new point enters the list with its first character.
        if (latitude.isEmpty() && longitude.isEmpty())
            return;
        m_colPosicionamento << hemisferioEscolhido();
        m_colLatitude << latitude;
        m_colLongitude << longitude;
        return;
    }
    // A point already stored keeps its place even when both fields are wiped; only removePonto and
    // the clearing methods take entries out.
    m_colPosicionamento[n - 1] = hemisferioEscolhido();
    m_colLatitude[n - 1] = latitude;
    m_colLongitude[n - 1] = longitude;
}

void UCCoordenadas::mskLatitude_Change()
{
    // The signal goes out before the store, so a slot called directly by it still finds the
    // previous values in the lists.
    Q_EMIT Change();
    ArmazenaPonto();
}

void UCCoordenadas::mskLongitude_Change()
{
    Q_EMIT Change();
    ArmazenaPonto();
}

// Not a plain getter: it also remembers the result, which GravaPropriedades saves.
int UCCoordenadas::Count()
{
    int c = static_cast<int>(m_colPosicionamento.size());
    // A single point lacking either value counts as none. With two or more points incomplete ones
    // are counted, so one full and one half-filled point give 2.
    if (c == 1 && (m_colLatitude.first().isEmpty() || m_colLongitude.first().isEmpty()))
        c = 0;
    m_ultimoCount = c;
    return c;
}

// Positions start at 1. Unlike the two getters below, a position outside the list gives an empty
// text without a message.
QString UCCoordenadas::vPosicaoEquador(int indice) const
{
    return m_colPosicionamento.value(indice - 1);
}

// Tells the user and returns an empty text for a position outside 1 to the list's size. A stored
// point with no latitude also gives an empty text, but silently.
QString UCCoordenadas::vLatidute(int indice) const
{
    if (indice < 1 || indice > m_colLatitude.size()) {
        platform::MsgBox(QStringLiteral("Ponto não existente."), platform::vbOKOnly, m_caption);
        return QString();
    }
    return m_colLatitude.at(indice - 1);
}

QString UCCoordenadas::vLongitude(int indice) const
{
    if (indice < 1 || indice > m_colLongitude.size()) {
        platform::MsgBox(QStringLiteral("Ponto não existente."), platform::vbOKOnly, m_caption);
        return QString();
    }
    return m_colLongitude.at(indice - 1);
}

bool UCCoordenadas::Controle_mskLatitude_LostFocus()
{
    return verificaCampo(Campo::Latitude);
}

bool UCCoordenadas::Controle_mskLongitude_LostFocus()
{
    return verificaCampo(Campo::Longitude);
}

// Checks the field on screen, not the list. A blank field passes, because whether both are
// required is decided elsewhere; on a refusal the user is told and focus goes back to the field.
bool UCCoordenadas::verificaCampo(Campo qual)
{
    // A message box or a focus move made by the check must not start the same check again.
    QScopedValueRollback verificando(m_verificando, true);
    CampoMascara* campo = qual == Campo::Latitude ? m_mskLatitude : m_mskLongitude;
    // Stays the null character when no option is chosen, which makes AvaliaLatitude skip its
    // bounds.
    QChar hemisferio;
    if (m_optNorte->isChecked())
        hemisferio = QLatin1Char('N');
    else if (m_optSul->isChecked())
        hemisferio = QLatin1Char('S');
    const ResultadoCoordenada r =
        qual == Campo::Latitude ? AvaliaLatitude(campo->texto(), hemisferio) : AvaliaLongitude(campo->texto());
    // The message names the coordinate refused; the other one keeps what was typed in it.
    const QString nome = qual == Campo::Latitude ? QStringLiteral("Latitude: ") : QStringLiteral("Longitude: ");
    switch (r) {
    case ResultadoCoordenada::Vazia:
    case ResultadoCoordenada::Aceita:
        return true;
    case ResultadoCoordenada::Invalida:
        mensagem(nome + kMsgInvalida, platform::vbCritical);
        DevolveFoco(campo);
        return false;
    case ResultadoCoordenada::Maior60:
        mensagem(nome + kMsgMaior60, platform::vbCritical);
        // Only this refusal colours the field; the normal colour returns with the next key typed
        // into it.
        pintaFundo(campo, g.glngCorErro, QPalette::Base);
        DevolveFoco(campo);
        return false;
    }
    return false;
}

// While the toolbar is on, Delete is refused and the user is pointed to the minus button. The code
// is cleared through the reference.
void UCCoordenadas::campo_TeclaPressionada(CampoMascara*, int& codigoTecla)
{
    if (codigoTecla == teclado::vbKeyDelete && m_habilitaBotoes) {
        mensagem(kMsgExcluir, platform::vbCritical);
        codigoTecla = 0;
    }
}

// Decides on each typed character before the field's content changes; setting it to 0 drops it.
// The order matters: Esc passes first, then a hemisphere is required, then Enter acts as Tab, and
// only then are digits looked at.
void UCCoordenadas::campo_TeclaDigitada(CampoMascara* campo, int& caractere)
{
    // Esc types nothing into the field: it goes on to the screen, whose Esc it is, and asks for no hemisphere.
    if (caractere == teclado::vbKeyEscape)
        return;
    pintaFundo(campo, g.glngCorFundo, QPalette::Base);
    // The latitude limits depend on the hemisphere, so typing is refused until one is chosen.
    // Focus moves to the options and both take the error colour, which opcao_Click removes.
    if (!algumHemisferio()) {
        platform::MsgBox(kMsgPosicao, platform::vbOKOnly);
        m_optNorte->setFocus();
        pintaFundo(m_optNorte, g.glngCorErro, QPalette::Window);
        pintaFundo(m_optSul, g.glngCorErro, QPalette::Window);
        caractere = 0;
        return;
    }
    if (caractere == teclado::vbKeyReturn) {
        caractere = 0;
        teclado::EnviaTab(campo);
        return;
    }
    if (caractere < '6' || caractere > '9')
        return;
    // A 6 to 9 typed where the tens of the minutes or of the seconds come next cannot be right.
    const QString t = campo->texto();
    // With 12°__'__''_ the degrees are complete and the minutes blank, so a 7 is dropped. With
    // 1_°__'__''_ the 7 may still be the second digit of the degrees and is let through.
    const bool dezenaMinutos = t.left(3) != QStringLiteral("__°") && t.mid(1, 2) != QStringLiteral("_°") &&
                               t.mid(3, 3) == QLatin1String("__'");
    // The same test one group further: 12°34'__''_ drops a 7, while 12°3_'__''_ lets it through as
    // the second digit of the minutes.
    const bool dezenaSegundos = t.left(6) != QStringLiteral("__°__'") && t.mid(4, 2) != QLatin1String("_'") &&
                                t.mid(6, 4) == QLatin1String("__''");
    if (dezenaMinutos || dezenaSegundos)
        caractere = 0;
}

// Runs on the user's click only, since it is connected to clicked.
void UCCoordenadas::opcao_Click()
{
    if (m_blnCarregando)
        return;
    Q_EMIT Change();
    pintaFundo(m_optNorte, CorBotao(), QPalette::Window);
    pintaFundo(m_optSul, CorBotao(), QPalette::Window);
    // A new hemisphere changes the latitude limits, so the fields are checked again before
    // storing. 10°00'00 is fine in the south but past the northern bound: switching to north shows
    // the message and this click stores nothing.
    if (Controle_mskLatitude_LostFocus() && Controle_mskLongitude_LostFocus())
        ArmazenaPonto();
}

bool UCCoordenadas::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter on an option moves on like Tab, matching the fields. Returning true keeps the key from
    // the button itself.
    if ((objeto == m_optNorte || objeto == m_optSul) && evento->type() == QEvent::KeyPress &&
        teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
        teclado::EnviaTab(static_cast<QWidget*>(objeto));
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Compares the point on show with all the others and, when it is a repeat, removes it from the
// lists. True therefore means that point n is already gone: the caller must not remove it again
// and has to set the number itself.
bool UCCoordenadas::VerificaPontoRepetido()
{
    const QString h = hemisferioEscolhido();
    const int n = contar();
    // The first point is never treated as the repeat, and an incomplete one is not compared.
    if (n <= 1 || vazio(m_mskLatitude) || vazio(m_mskLongitude))
        return false;
    const QString latitude = m_mskLatitude->texto();
    const QString longitude = m_mskLongitude->texto();
    bool repetido = false;
    for (int i = 0; i < m_colPosicionamento.size() && !repetido; ++i)
        repetido = i + 1 != n && m_colPosicionamento.at(i) == h && m_colLatitude.at(i) == latitude &&
                   m_colLongitude.at(i) == longitude;
    if (!repetido)
        return false;
    // The user is told only when the last toolbar action was an addition; on the other moves the
    // repeat goes silently.
    if (m_intUltimoBotao == 1) {
        mensagem(kMsgRepetida, platform::vbInformation);
        m_mskLatitude->setTexto(kCoordenadaVazia);
        m_mskLongitude->setTexto(kCoordenadaVazia);
        m_mskLatitude->setFocus();
    }
    removePonto(n);
    return true;
}

// True when there is no repeat. It is more than a test: on false the repeated point has already
// been taken out of the lists.
bool UCCoordenadas::CheckaCoordenadas()
{
    return !VerificaPontoRepetido();
}

// First the fields on screen, then every stored point. It stops at the first one that fails,
// brings it on screen and returns false; an empty list passes.
bool UCCoordenadas::VerificaNulidadeCoordenada()
{
    if (!Controle_mskLatitude_LostFocus() || !Controle_mskLongitude_LostFocus())
        return false;
    // Both blank is accepted here, one alone is not.
    if (vazio(m_mskLatitude) != vazio(m_mskLongitude)) {
        mensagem(kMsgInformados, platform::vbInformation);
        return false;
    }
    if (Count() == 0)
        return true;
    for (int i = 1; i <= m_colPosicionamento.size(); ++i) {
        const QString latitude = m_colLatitude.at(i - 1);
        const QString longitude = m_colLongitude.at(i - 1);
        const bool completo = !latitude.isEmpty() && !longitude.isEmpty();
        const QChar hemisferio =
            m_colPosicionamento.at(i - 1) == QLatin1String("S") ? QLatin1Char('S') : QLatin1Char('N');
        if (completo && AvaliaLatitude(latitude, hemisferio) == ResultadoCoordenada::Aceita &&
            AvaliaLongitude(longitude) == ResultadoCoordenada::Aceita)
            continue;
        // The failing point is loaded only if it is not already on show, so the fields the user is
        // working in are not refilled.
        if (i != contar())
            mostraPonto(i);
        if (!completo) {
            mensagem(kMsgInformados, platform::vbInformation);
            (latitude.isEmpty() ? m_mskLatitude : m_mskLongitude)->setFocus();
        } else if (Controle_mskLatitude_LostFocus()) {
            Controle_mskLongitude_LostFocus();
        }
        return false;
    }
    return true;
}

// Back to the starting state: point 1, blank fields, no hemisphere and empty lists. The flag keeps
// blanking the fields from being stored as edits to point 1.
void UCCoordenadas::LimpaCoordenadas()
{
    QScopedValueRollback carregando(m_blnCarregando, true);
    defineNumero(1);
    m_mskLatitude->setTexto(kCoordenadaVazia);
    m_mskLongitude->setTexto(kCoordenadaVazia);
    escolheHemisferio(QString());
    m_colPosicionamento.clear();
    m_colLatitude.clear();
    m_colLongitude.clear();
    m_ultimoCount = 0;
}

// Replaces the points with the rows of a statement, in the order it returns them, and shows the
// first. On false the reason is in m_erro and the points held before are untouched.
bool UCCoordenadas::MontaCoordenadas(const QString& sql, const QVariantList& valores)
{
    for (const Botao& b : kBotoes)
        botao(b.indice)->setToolTip(QString::fromUtf8(b.dica));
    if (sql.isEmpty()) {
        m_erro = QSqlError(QString(), QStringLiteral("Deve ser informado o SQL que monta as coordenadas"),
                           QSqlError::UnknownError, QStringLiteral("10000"));
        return false;
    }
    Execucao ex;
    QSqlQuery* q = ex.consulta(sql, valores);
    if (!q) {
        m_erro = ex.erro();
        return false;
    }
    const QSqlRecord registro = q->record();
    const int colPos = registro.indexOf(QStringLiteral("Posicionamento"));
    const int colLat = registro.indexOf(QStringLiteral("Latitude"));
    const int colLon = registro.indexOf(QStringLiteral("Longitude"));
    // All three columns are needed, and they are checked before the lists are cleared, so a wrong
    // statement loses nothing.
    if (colPos < 0 || colLat < 0 || colLon < 0) {
        m_erro =
            QSqlError(QString(),
                      QStringLiteral(
                          "O item não pode ser encontrado na coleção correspondente ao nome ou ao ordinal solicitado."),
                      QSqlError::StatementError, QStringLiteral("3265"));
        return false;
    }
    m_colPosicionamento.clear();
    m_colLatitude.clear();
    m_colLongitude.clear();
    // A row saved with the bare mask is read as an empty text, the form the lists use for a
    // missing value.
    auto texto = [&](int coluna) {
        const QString valor = q->value(coluna).toString();
        return valor == kCoordenadaVazia ? QString() : valor;
    };
    while (q->next()) {
        m_colPosicionamento << q->value(colPos).toString();
        m_colLatitude << texto(colLat);
        m_colLongitude << texto(colLon);
    }
    if (!m_colPosicionamento.isEmpty())
        mostraPonto(1);
    return true;
}

// Change goes out even when the click then does nothing. No button acts while a field on screen is
// refused, so a wrong value cannot be left behind by moving away.
void UCCoordenadas::ToolbarMovCoord_ButtonClick(int indice)
{
    Q_EMIT Change();
    if (!Controle_mskLatitude_LostFocus() || !Controle_mskLongitude_LostFocus())
        return;
    // Held through the whole action, because filling the fields for another point must not store
    // them into the current one.
    QScopedValueRollback carregando(m_blnCarregando, true);
    // Must be set before VerificaPontoRepetido, which reads it to decide whether to tell the user.
    m_intUltimoBotao = indice;
    const int n = contar();
    const int c = static_cast<int>(m_colPosicionamento.size());
    const bool umVazio = vazio(m_mskLatitude) != vazio(m_mskLongitude);
    switch (indice) {
    case 1:
        if (vazio(m_mskLatitude) || vazio(m_mskLongitude)) {
            // Loading is over for this click, so changes made while the message is open count as
            // typing again. The rollback still restores the earlier value on return.
            m_blnCarregando = false;
            mensagem(kMsgInformados, platform::vbInformation);
            return;
        }
        VerificaPontoRepetido();
        // Counted after the repeat check, which may have shortened the lists: if point 3 of 3
        // repeats another, 2 remain and the new point is number 3 again.
        defineNumero(static_cast<int>(m_colPosicionamento.size()) + 1);
        m_mskLatitude->setTexto(kCoordenadaVazia);
        m_mskLongitude->setTexto(kCoordenadaVazia);
        // A new point starts in the hemisphere of the first one, which spares the user choosing it
        // each time.
        escolheHemisferio(m_colPosicionamento.isEmpty() ? QString() : m_colPosicionamento.first());
        Q_EMIT NovoPonto();
        m_mskLatitude->setFocus();
        return;
    case 3:
        // A new point not yet in the lists has nothing to remove.
        if (n > c || c == 0)
            return;
        // A repeat is removed by the check itself; calling removePonto as well would take out the
        // point that moved into its place.
        if (!VerificaPontoRepetido())
            removePonto(n);
        // Shows the point before the removed one, or the first when there is none before: removing
        // 3 of 4 shows 2, removing 1 of 4 shows the former 2, now number 1.
        if (m_colPosicionamento.isEmpty())
            LimpaCoordenadas();
        else if ((n == 1 && m_colPosicionamento.size() > 1) || m_colPosicionamento.size() == 1)
            mostraPonto(1);
        else
            mostraPonto(n - 1);
        return;
    case 5:
        if (umVazio) {
            m_blnCarregando = false;
            mensagem(kMsgInformados, platform::vbInformation);
            return;
        }
        if (n == 1)
            return;
        // Going back needs no correction after a removal, as the points before n keep their
        // positions.
        VerificaPontoRepetido();
        mostraPonto(n - 1);
        return;
    case 7:
        if (umVazio) {
            m_blnCarregando = false;
            mensagem(kMsgInformados, platform::vbInformation);
            return;
        }
        if (n >= c || c == 0)
            return;
        // After a removal the next point has moved into place n, so the number steps back to make
        // the advance below land on it. Removing 2 of 4 sets 1 and then shows 2, the former 3.
        if (VerificaPontoRepetido())
            defineNumero(n - 1);
        mostraPonto(contar() + 1);
        return;
    default:
        return;
    }
}

// Takes over the stored settings. A key that is absent, a colour that is not valid or a font text
// that cannot be read leaves the present value, and the setters place the controls again at once.
void UCCoordenadas::LePropriedades(const QVariantHash& propriedades)
{
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("BackColor"));
        v && CorGuardada(*v, palette()).isValid())
        m_backColor = CorGuardada(*v, palette());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("ForeColor"));
        v && CorGuardada(*v, palette()).isValid())
        m_foreColor = CorGuardada(*v, palette());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Enabled")))
        m_enabled = v->toBool();
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Font"))) {
        // The font may be held as a QFont or as its text form; both are accepted.
        if (v->metaType().id() == QMetaType::QFont)
            m_fonte = v->value<QFont>();
        else if (QFont lida; lida.fromString(v->toString()))
            m_fonte = lida;
    }
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("BackStyle")))
        m_backStyle = v->toInt();
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("BorderStyle")))
        m_borderStyle = v->toInt();
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Count")))
        m_ultimoCount = v->toInt();
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Caption")))
        m_caption = v->toString();
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("CaptionFrame")))
        setCaptionFrame(v->toString());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("HabilitaBotoes")))
        setHabilitaBotoes(v->toBool());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("HabilitaPontos")))
        setHabilitaPontos(v->toBool());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("ScaleWidth")))
        setScaleWidth(v->toDouble());
}

// The counterpart of LePropriedades, with the same keys. Most values are left out when they equal
// a fixed default, so a default changed here must also change where the member gets its initial
// value.
QVariantHash UCCoordenadas::GravaPropriedades() const
{
    QVariantHash p;
    if (m_backColor != QColor(Qt::black))
        p.insert(QStringLiteral("BackColor"), m_backColor);
    if (m_foreColor != QColor(Qt::black))
        p.insert(QStringLiteral("ForeColor"), m_foreColor);
    if (m_enabled)
        p.insert(QStringLiteral("Enabled"), true);
    if (m_fonte != m_fonteAmbiente)
        p.insert(QStringLiteral("Font"), m_fonte);
    if (m_backStyle != 0)
        p.insert(QStringLiteral("BackStyle"), m_backStyle);
    if (m_borderStyle != 0)
        p.insert(QStringLiteral("BorderStyle"), m_borderStyle);
    // Saves the number remembered by the last Count() or load, not a fresh count of the lists.
    if (m_ultimoCount != 0)
        p.insert(QStringLiteral("Count"), m_ultimoCount);
    if (!m_caption.isEmpty())
        p.insert(QStringLiteral("Caption"), m_caption);
    if (CaptionFrame() != kCaptionFramePadrao)
        p.insert(QStringLiteral("CaptionFrame"), CaptionFrame());
    if (!m_habilitaBotoes)
        p.insert(QStringLiteral("HabilitaBotoes"), false);
    if (!m_habilitaPontos)
        p.insert(QStringLiteral("HabilitaPontos"), false);
    if (m_scaleWidth != 9440)
        p.insert(QStringLiteral("ScaleWidth"), m_scaleWidth);
    return p;
}

} // namespace zev
