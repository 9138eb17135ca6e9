#include "core/Inicializacao.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/EstiloPrograma.h"
#include "core/ParEntrega.h"
#include "platform/Arquivos.h"
#include "platform/Configuracoes.h"
#include "platform/InstanciaUnica.h"
#include "platform/Mensagens.h"
#include "platform/Volumes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QPixmapCache>
#include <QTimer>
#include <QTranslator>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("ZEV");
const QString kAnoDeclaracao = QStringLiteral("2009");
const QString kAnoBase = QStringLiteral("2008");
const QChar kCR(13);

// Held for the whole run once acquired.
std::unique_ptr<InstanciaUnica>& instancia()
{
    static std::unique_ptr<InstanciaUnica> guarda;
    return guarda;
}

QString mensagemRegional()
{
    return QStringList{QStringLiteral("A Configuração Regional do Computador está inválida."),
                       QStringLiteral("Favor alterá-la conforme:"),
                       QStringLiteral("=> Símbolo decimal: ',' e Símbolo de agrupamento de dígitos: '.'"),
                       QStringLiteral("Ex: 123.456.789,00")}
        .join(kCR);
}

// The number 150 written with the pattern "#,##0.00" under the regional decimal symbol.
QString formata150(const QString& simboloDecimal)
{
    return QStringLiteral("150") + simboloDecimal + QStringLiteral("00");
}

int numero(const QString& texto, int inicio, int tamanho)
{
    return texto.mid(inicio - 1, tamanho).toInt();
}

// The screens were measured in twips for 8-point text with Arial's metrics; Liberation Sans has the same
// metrics. It is loaded from its files so that what fontconfig prefers for a sans-serif does not decide.
const QString kPastaFonte = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
constexpr double kPontosTela = 8.25;

QString carregaFonteTelas()
{
    // Installed with the system, fontconfig already lists it: reading its four files again would only parse them a
    // second time at every start.
    const QString instalada = QStringLiteral("Liberation Sans");
    if (QFontDatabase::hasFamily(instalada)) {
        const QStringList estilos = QFontDatabase::styles(instalada);
        if (estilos.contains(QStringLiteral("Regular")) && estilos.contains(QStringLiteral("Bold")) &&
            estilos.contains(QStringLiteral("Italic")) && estilos.contains(QStringLiteral("Bold Italic")))
            return instalada;
    }
    QString familia;
    for (const char* estilo : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const int id = QFontDatabase::addApplicationFont(
            kPastaFonte + QStringLiteral("LiberationSans-%1.ttf").arg(QLatin1String(estilo)));
        if (id >= 0 && familia.isEmpty())
            familia = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return familia;
}

// The program's icon in its small sizes, and with the large one (for the window switchers) when `grande`.
QIcon iconePrograma(bool grande)
{
    // Each size decoded once: an icon given files instead reads each to check it and decodes it again when the
    // window system asks for it.
    QIcon icone;
    for (int lado : {16, 32, 48, 256})
        if (lado < 256 || grande)
            icone.addPixmap(QPixmap(QStringLiteral(":/icones/zev2009-%1.png").arg(lado)));
    return icone;
}

// Gives the windows the program's icon with its large size once a first window has been exposed.
class IconeGrande : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Expose && objeto->isWindowType() && !m_pedido) {
            m_pedido = true;
            QTimer::singleShot(0, this, [this] {
                QCoreApplication::instance()->removeEventFilter(this);
                QApplication::setWindowIcon(iconePrograma(true));
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_pedido = false;
};

Recusa recusaDanificado(const QString& caminhoBanco, const QSqlError& erro)
{
    return {QStringList{QStringLiteral("O Banco de Dados do aplicativo está danificado e não pode ser utilizado:"),
                        QDir::toNativeSeparators(caminhoBanco), DetalheErro(erro),
                        QStringLiteral("Reinstale a aplicação e recupere os relatórios a partir das cópias de "
                                       "segurança.")}
                .join(kCR),
            kAjudaBancoDados};
}

Recusa recusaBloqueado(const QString& caminhoBanco, const QSqlError& erro)
{
    return {QStringList{QStringLiteral("O Banco de Dados do aplicativo está bloqueado por outro programa:"),
                        QDir::toNativeSeparators(caminhoBanco), DetalheErro(erro),
                        QStringLiteral("Feche o programa que está utilizando este arquivo e inicie o ZEV "
                                       "novamente.")}
                .join(kCR),
            kAjudaBancoDados};
}

// The refusal of a database the engine finds damaged or another program holds; empty for any other failure.
Recusa recusaDoBanco(const QString& caminhoBanco, const QSqlError& erro)
{
    switch (CausaDoErro(erro)) {
    case CausaErro::Danificado:
        return recusaDanificado(caminhoBanco, erro);
    case CausaErro::Bloqueado:
        return recusaBloqueado(caminhoBanco, erro);
    default:
        return {};
    }
}

void mostraRecusa(const Recusa& recusa)
{
    MsgBox(recusa.mensagem, vbCritical + vbMsgBoxHelpButton, kTitulo, recusa.contextoAjuda);
}

void recusaTrava(const InstanciaUnica& guarda)
{
    MsgBox(QStringList{QStringLiteral("Não foi possível criar a trava do programa no arquivo"),
                       QDir::toNativeSeparators(guarda.caminho()), guarda.erro(),
                       QStringLiteral("Verifique se a pasta do programa existe e permite gravação.")}
               .join(kCR),
           vbCritical + vbOKOnly, kTitulo);
}

constexpr int kCachePixmapsKb = 0;

} // namespace

void PreparaAparencia()
{
    static bool preparada = false;
    auto* aplicacao = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (aplicacao == nullptr || preparada)
        return;
    preparada = true;
    InstalaEstiloPrograma();
    // The menus are the window's own, laid out with it, on any desktop: offered to a desktop's global menu bar they
    // would leave the window's layout, and asking the desktop's bus whether it has one holds the first window back.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The style would keep the pictures of the controls it draws (frames, buttons, combos of every size) under names
    // made of the control's colours, and a control with colours of its own (most fields here) gives them a name that
    // no other control and no later screen asks again: nothing is found again, and the cache keeps the name of every
    // picture it ever forgot, so the program grew by every screen visited. Drawn afresh, a screen opens as fast.
    QPixmapCache::setCacheLimit(kCachePixmapsKb);

    // Loaded for Brazil explicitly: the system's language may be any other.
    auto* textosQt = new QTranslator(aplicacao);
    if (textosQt->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(textosQt);
    else
        qWarning("Qt's texts in Brazilian Portuguese (qtbase_pt_BR.qm, package qt6-translations-l10n) are missing");

    QFont fonte = QApplication::font();
    const QString familia = carregaFonteTelas();
    if (familia.isEmpty()) {
        qWarning("Liberation Sans (package fonts-liberation2) is missing: the screens' captions may be clipped");
    } else {
        fonte.setFamilies({familia});
        // The few controls that name the fonts of their design get the same one.
        QFont::insertSubstitution(QStringLiteral("Arial"), familia);
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), familia);
    }
    fonte.setPointSizeF(kPontosTela);
    QApplication::setFont(fonte);
    // The large size comes once the first window is on screen: decoding it and handing it to the window system
    // would hold that window back by some milliseconds.
    QApplication::setWindowIcon(iconePrograma(false));
    aplicacao->installEventFilter(new IconeGrande(aplicacao));
}

AmbienteInicializacao AmbienteInicializacao::doSistema(const QString& pastaPrograma)
{
    const QLocale sistema = QLocale::system();
    return AmbienteInicializacao{pastaPrograma, InstanciaUnica::caminhoPadrao(pastaPrograma), sistema.decimalPoint(),
                                 sistema.dateFormat(QLocale::ShortFormat), [] { return QDate::currentDate(); }};
}

QString MensagemBancoIncompativel()
{
    return QStringLiteral("O Banco de Dados utilizado não é compatível com a versão deste aplicativo.");
}

Recusa VerificaConfiguracaoRegional(const AmbienteInicializacao& ambiente)
{
    if (formata150(ambiente.simboloDecimal).contains(QLatin1Char('.')))
        return {mensagemRegional(), kAjudaConfiguracaoRegional};

    const Recusa formatoData{
        QStringLiteral("O formato da Data do Computador está inválida. Deve ser alterado para (dd/MM/aaaa)"),
        kAjudaConfiguracaoRegional};
    const QString primeiroDia = QDate(2001, 1, 1).toString(ambiente.formatoDataAbreviada).trimmed();
    if (primeiroDia.size() != 10)
        return formatoData;
    if (primeiroDia.at(2) != QLatin1Char('/') || primeiroDia.at(5) != QLatin1Char('/'))
        return formatoData;
    const QDate hoje = ambiente.hoje();
    const QString hojeTexto = hoje.toString(ambiente.formatoDataAbreviada);
    if (numero(hojeTexto, 1, 2) != hoje.day() || numero(hojeTexto, 4, 2) != hoje.month() ||
        numero(hojeTexto, 7, 4) != hoje.year())
        return formatoData;

    if (numero(hojeTexto, 7, 4) < 2001)
        return {QStringLiteral("A Data do Computador está inválida. O ano deverá ser maior que 2000."),
                kAjudaConfiguracaoRegional};
    return {};
}

Recusa VerificaVersaoBanco()
{
    const Recusa incompativel{MensagemBancoIncompativel(), kAjudaBancoDados};
    Execucao ex;
    const bool existe =
        ex.existe(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? "
                                 "COLLATE NOCASE"),
                  {QStringLiteral("tb_Configuracao")});
    const auto anos =
        existe ? ex.seleciona(QStringLiteral("SELECT AnoDeclaracao, \"Ano-Base\" FROM tb_Configuracao LIMIT 1"))
               : std::nullopt;
    if (!ex.ok()) {
        const Recusa recusa = recusaDoBanco(Conexao().databaseName(), ex.erro());
        return recusa.vazia() ? Recusa{TextoErro(ex.erro()), 0} : recusa;
    }
    // A database of another installation is refused when either year differs, and so is one whose
    // configuration row is missing.
    if (!anos || anos->isEmpty())
        return incompativel;
    const QVariantList& linha = anos->first();
    if (linha.value(0).toString().trimmed() != kAnoDeclaracao || linha.value(1).toString().trimmed() != kAnoBase)
        return incompativel;
    return {};
}

Recusa VerificaGravacaoBanco()
{
    // A read-only file or medium, or a program folder where the engine cannot keep its journal, refuses
    // this write here rather than the user's first save.
    QSqlError erro;
    EmTransacao(&erro, [](Execucao& ex) {
        ex.executa(QStringLiteral("UPDATE tb_Configuracao SET AnoDeclaracao = AnoDeclaracao"));
        return false;
    });
    if (!erro.isValid())
        return {};
    const QString caminhoBanco = Conexao().databaseName();
    if (const Recusa recusa = recusaDoBanco(caminhoBanco, erro); !recusa.vazia())
        return recusa;
    return {QStringList{QStringLiteral("O Banco de Dados do aplicativo não permite gravação:"),
                        QDir::toNativeSeparators(caminhoBanco), DetalheErro(erro),
                        QStringLiteral("Verifique se o arquivo não está marcado como somente leitura e se a pasta "
                                       "do programa e a unidade permitem gravação.")}
                .join(kCR),
            kAjudaBancoDados};
}

bool Main(const AmbienteInicializacao& ambiente, const std::function<void()>& mostraApresentacao)
{
    auto guarda = std::make_unique<InstanciaUnica>(ambiente.arquivoTrava);
    switch (guarda->adquirir()) {
    case InstanciaUnica::Resultado::EmUso:
        MsgBox(QStringLiteral("Este progama já está sendo executado."), vbCritical + vbOKOnly, kTitulo);
        return false;
    case InstanciaUnica::Resultado::Falhou:
        recusaTrava(*guarda);
        return false;
    case InstanciaUnica::Resultado::Adquirida:
        break;
    }
    instancia() = std::move(guarda);
    // No other run works on this program folder now: the work folders a crashed run left are of no one, and so are
    // the files its writers left under a temporary name (a printout made for want of a printer, the copy of the
    // database a restore keeps, a backup's copy), as the record of temporaries names them. A file of the user's stays,
    // whatever its name.
    LimpaPastaTemporaria(ambiente.pastaPrograma);
    const QString base = PastaBaseEntrega(ambiente.pastaPrograma);
    CriaPasta(base);
    DefineRegistroProvisorios(QDir(base).filePath(QStringLiteral("ZEV2009.provisorios")));
    if (const QStringList alheios = RemoveProvisoriosRegistrados(); !alheios.isEmpty())
        MsgBox(QStringLiteral("Estes arquivos têm os nomes de arquivos que o programa gravava quando foi interrompido, "
                              "mas não são os que ele gravou, e ficaram como estão:") +
                   kCR + alheios.join(kCR),
               vbInformation + vbOKOnly, kTitulo);
    // A delivery that a power cut or a crash stopped halfway is finished or undone from its record, in whatever folder
    // it went to, before anything else can be done.
    if (const Retomada retomada = RetomaEntregas(ambiente.pastaPrograma); !retomada.vazia())
        MsgBox(retomada.mensagem, (retomada.pendente ? vbExclamation : vbInformation) + vbOKOnly,
               QStringLiteral("Gravar ZEV para Envio"));

    const QDir pasta(ambiente.pastaPrograma);
    setHelpFile(pasta.filePath(QStringLiteral("ZEV2009.chm")));

    const QString caminhoBanco = pasta.filePath(QStringLiteral("ZEV2009.mdb"));
    // The settings' file is rewritten, and flushed to the disk, only when a value changed (the program folder moved):
    // not at every start.
    const auto grava = [](const QString& chave, const QString& valor) {
        const QString secao = QStringLiteral("Banco de dados");
        if (GetSetting(QStringLiteral("ZEV2009"), secao, chave) != valor)
            SaveSetting(QStringLiteral("ZEV2009"), secao, chave, valor);
    };
    grava(QStringLiteral("path"), caminhoBanco);
    grava(QStringLiteral("BdMdw"), pasta.filePath(QStringLiteral("Zev.mdw")));

    // The database may be a link to a share: asked of its volume within the time limit, so that a drive that does not
    // answer holds no start (nor, through its lock, every later one).
    const EstadoCaminho banco = PerguntaCaminho(caminhoBanco);
    if (!banco.respondeu) {
        MsgBox(QStringList{QStringLiteral("O Banco de Dados do aplicativo não pode ser aberto em"),
                           QDir::toNativeSeparators(caminhoBanco), TextoVolumeNaoResponde(caminhoBanco)}
                   .join(kCR),
               vbCritical + vbMsgBoxHelpButton, kTitulo, kAjudaBancoDados);
        return false;
    }
    if (banco.erro != 0) {
        MsgBox(QStringList{QStringLiteral("O Banco de Dados do aplicativo não pode ser localizado em"),
                           QDir::toNativeSeparators(caminhoBanco),
                           QStringLiteral("Verifique se o arquivo existe em sua máquina."),
                           QStringLiteral("Em caso afirmativo, copie-o para o diretório especificado."),
                           QStringLiteral("Em caso negativo, reinstale a aplicação.")}
                   .join(kCR),
               vbCritical + vbMsgBoxHelpButton, kTitulo, kAjudaBancoDados);
        return false;
    }

    const Recusa regional = VerificaConfiguracaoRegional(ambiente);
    if (!regional.vazia()) {
        mostraRecusa(regional);
        return false;
    }

    g.gstrUsuarioBanco.clear();
    g.gstrSenhaBanco.clear();
    QSqlError erro;
    // The numbering's triggers wait for the main window (AbreJanelaPrincipal): until then nothing writes a record.
    if (!(ambiente.abreBanco ? ambiente.abreBanco(caminhoBanco, &erro)
                             : AbreConexao(caminhoBanco, &erro, GatilhosNumeracao::Adiados))) {
        if (const Recusa recusa = recusaDoBanco(caminhoBanco, erro); !recusa.vazia())
            mostraRecusa(recusa);
        else
            MsgBox(TextoErro(erro), vbOKOnly);
        return false;
    }

    for (const auto& verifica : {&VerificaVersaoBanco, &VerificaGravacaoBanco}) {
        const Recusa recusa = verifica();
        if (recusa.vazia())
            continue;
        if (recusa.contextoAjuda != 0)
            mostraRecusa(recusa);
        else
            MsgBox(recusa.mensagem, vbOKOnly);
        FechaConexao();
        return false;
    }

    mostraApresentacao();
    return true;
}

} // namespace zev
