#include "core/Inicializacao.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Configuracoes.h"
#include "platform/InstanciaUnica.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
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
    QString familia;
    for (const char* estilo : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const int id = QFontDatabase::addApplicationFont(
            kPastaFonte + QStringLiteral("LiberationSans-%1.ttf").arg(QLatin1String(estilo)));
        if (id >= 0 && familia.isEmpty())
            familia = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return familia;
}

QIcon iconePrograma()
{
    QIcon icone;
    for (int lado : {16, 32, 48, 256})
        icone.addFile(QStringLiteral(":/icones/zev2009-%1.png").arg(lado), QSize(lado, lado));
    return icone;
}

void recusaTrava(const InstanciaUnica& guarda)
{
    MsgBox(QStringList{QStringLiteral("Não foi possível criar a trava do programa no arquivo"),
                       QDir::toNativeSeparators(guarda.caminho()), guarda.erro(),
                       QStringLiteral("Verifique se a pasta do programa existe e permite gravação.")}
               .join(kCR),
           vbCritical + vbOKOnly, kTitulo);
}

} // namespace

void PreparaAparencia()
{
    static bool preparada = false;
    auto* aplicacao = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (aplicacao == nullptr || preparada)
        return;
    preparada = true;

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
    QApplication::setWindowIcon(iconePrograma());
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
    const QSqlDatabase db = Conexao();
    if (!TabelaExiste(db, QStringLiteral("tb_Configuracao")))
        return incompativel;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT AnoDeclaracao, \"Ano-Base\" FROM tb_Configuracao LIMIT 1")))
        return {TextoErro(q.lastError()), 0};
    // A database of another installation is refused when either year differs, and so is one whose
    // configuration row is missing.
    if (!q.next())
        return incompativel;
    if (q.value(0).toString().trimmed() != kAnoDeclaracao || q.value(1).toString().trimmed() != kAnoBase)
        return incompativel;
    return {};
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

    const QDir pasta(ambiente.pastaPrograma);
    setHelpFile(pasta.filePath(QStringLiteral("ZEV2009.chm")));

    const QString caminhoBanco = pasta.filePath(QStringLiteral("ZEV2009.mdb"));
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Banco de dados"), QStringLiteral("path"), caminhoBanco);
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Banco de dados"), QStringLiteral("BdMdw"),
                pasta.filePath(QStringLiteral("Zev.mdw")));

    if (!QFileInfo::exists(caminhoBanco)) {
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
        MsgBox(regional.mensagem, vbCritical + vbMsgBoxHelpButton, kTitulo, regional.contextoAjuda);
        return false;
    }

    g.gstrUsuarioBanco.clear();
    g.gstrSenhaBanco.clear();
    QSqlError erro;
    if (!AbreConexao(caminhoBanco, &erro)) {
        MsgBox(TextoErro(erro), vbOKOnly);
        return false;
    }

    const Recusa versao = VerificaVersaoBanco();
    if (!versao.vazia()) {
        if (versao.contextoAjuda != 0)
            MsgBox(versao.mensagem, vbCritical + vbMsgBoxHelpButton, kTitulo, versao.contextoAjuda);
        else
            MsgBox(versao.mensagem, vbOKOnly);
        FechaConexao();
        return false;
    }

    mostraApresentacao();
    return true;
}

} // namespace zev
