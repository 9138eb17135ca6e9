/*
 * Builds the delivery of a report: a .ZEV file, which is a cabinet holding one database with a
 * version tag, and a .PRO file, which is the HTML receipt in Windows-1252. GeraArquivoEnvio
 * settles the folders and names and then hands over to gera, which fills a copy of the template
 * database, packs it, tags it, writes the receipt and places the pair in the chosen folder. These
 * steps share state through members, above all m_stem and the two work paths, so they work only in
 * that order. A step that fails records the reason through falhou and returns false, which ends
 * the run. When the receipt or the final placement fails, the finished work files go to the backup
 * folder instead. The receipt functions can also be called on their own, without a GeracaoEntrega.
 */
#include "reportfiles/EntregaZev.h"

#include "core/BancoDados.h"
#include "core/ParEntrega.h"
#include "platform/Arquivos.h"
#include "platform/Gabinete.h"
#include "platform/Relogio.h"
#include "platform/VersaoZev.h"
#include "platform/Volumes.h"
#include "platform/Windows1252.h"
#include "reportfiles/CopiaRelatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <initializer_list>

namespace zev {

using namespace platform;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kPastaGuarda = QStringLiteral("Copia de Seguranca");

// Joins the pieces with nothing between them, so any space or line break the page needs must be
// inside a piece or be appended apart as kCrLf. The pieces are decoded as UTF-8, which keeps the
// accented letters whole until GeraFile converts the page.
QString pecas(std::initializer_list<const char*> fixas)
{
    QString texto;
    for (const char* peca : fixas)
        texto += QString::fromUtf8(peca);
    return texto;
}

// Values written into the page cannot break its markup.
QString escapa(const QString& valor)
{
    QString texto = valor;
    // The ampersand has to go first: replaced last, it would also hit the entities just written,
    // and "<" would end up as "&amp;lt;". With this order "A&B <x>" becomes "A&amp;B &lt;x&gt;".
    texto.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    texto.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    texto.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return texto;
}

// The receipt's chapter names, by the stored warnings' Modulo.
const QString kModulosRecibo[] = {QStringLiteral("Informações cadastrais"),
                                  QStringLiteral("Direitos Minerários"),
                                  QStringLiteral("Lavra"),
                                  QStringLiteral("Beneficiamento"),
                                  QStringLiteral("Água Mineral"),
                                  QStringLiteral("Máquinas e Equipamentos"),
                                  QStringLiteral("Insumos"),
                                  QStringLiteral("Balanço Hídrico"),
                                  QStringLiteral("Matriz Energética")};

// Assembles the receipt page from the fixed markup, the report's own data and two queries that run
// through one shared m_execucao. It keeps a reference to the DadosRecibo and no copy, so that
// object must outlive it.
class Recibo {
public:
    explicit Recibo(const DadosRecibo& dados) : m_dados(dados) {}

    // Fills pagina from top to bottom and returns the state of m_execucao once both queries have
    // had their turn. On failure pagina still holds a page, with the rows of the failed query left
    // out, so a caller must go by the result and not by the text. The include lines and the <% %>
    // parts go out as literal text; nothing here evaluates them.
    bool gera(QString& pagina)
    {
        const QString id = m_dados.id;
        const QString nome = m_dados.nome;
        const int anoBase = m_dados.anoBase;
        pagina.clear();
        // clang-format off
        pagina += pecas({
            "<!--#include file='top.txt'-->",
        });
        pagina += kCrLf;
        pagina += pecas({
            "<%vs=301%>",
        });
        pagina += kCrLf;
        pagina += pecas({
            "<html>",
            "<head>",
            "<title></title>",
            "<meta name='GENERATOR' content='Microsoft FrontPage 3.0'>",
            "</head>",
            "<body>",
            "<div align='center'><center>",
            "<table border=',7' width='98%' cellspacing='0' height='8' bgcolor='#FFFFFF'",
            "bordercolor='#FFFFFF' bordercolordark='#FFFFFF' bordercolorlight='#000000'>",
            "  <tr>",
            "    <td width='741' height='6'><div align='center'><center><table border='0' width='98%'",
            "    cellspacing='0' cellpadding='0' bordercolorlight='#FFFFFF' bordercolordark='#FFFFFF'",
            "    bordercolor='#FFFFFF'>",
            "      <tr>",
            "        <td width='61%'><font size='3' face='Times New Roman'>Calbrisa</font></td>",
            "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>ZEV - Quelvarin</font></td>",
            "      </tr>",
            "      <tr>",
            "        <td width='61%'><font size='3' face='Times New Roman'>Durvinha</font></td>",
            "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>Exercício: ",
        });
        // The exercise shown is the year after the base year: a base year of 2009 prints 2010 here
        // and 2009 in the cell below.
        pagina += QString::number(anoBase + 1);
        pagina += pecas({
            "</font></td>",
            "      </tr>",
            "      <tr>",
            "        <td width='61%'><font size='3' face='Times New Roman'>VELM - Orvandel</font></td>",
            "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>Ano-Base:",
        });
        pagina += kCrLf;
        pagina += QString::number(anoBase);
        pagina += kCrLf;
        pagina += pecas({
            "</font></td>",
            "      </tr>",
            "    </table>",
            "    </center></div></td>",
            "  </tr>",
            "</table>",
            "</center></div>",
            "<p><font face='Times New Roman'>&nbsp;</font></p>",
            "<div align='center'><center>",
            "<table border=',7' width='98%' cellspacing='0' cellpadding='0' bordercolor='#FFFFFF'",
            "bordercolorlight='#000000' bordercolordark='#FFFFFF'>",
            "  <tr>",
            "    <td width='100%'><p align='center'><font size='4' face='Times New Roman'>Recibo de entrega",
            "    do Quelvarin</font></td>",
            "  </tr>",
            "</table>",
            "</center></div>",
            "<p align='left'><font size='4' face='Times New Roman'>&nbsp; 1. Identificação do",
            " Minerador</font></p>",
            "<div align='center'><center>",
            "<table align='center' border='1' width='98%' height='10' bordercolor='#FFFFFF'",
            "cellspacing='0' cellpadding='0' bordercolordark='#FFFFFF' bordercolorlight='#000000'>",
            "  <tr>",
            "    <td valign='top' width='297' height='19' align='center'><p align='left'><font",
            "    face='Times New Roman' size='2'>CPF/CNPJ:</font></td>",
            "    <td valign='top' width='451' height='19' align='center'><p align='left'><font",
            "    face='Times New Roman' size='2'>Nome/Razão Social:</font></td>",
            "  </tr>",
            "  <tr>",
            "    <td valign='top' width='297' height='19' align='center'><p align='left'><font",
            "    face='Times New Roman' size='2'><strong>",
        });
        pagina += kCrLf;
        pagina += escapa(id);
        pagina += kCrLf;
        pagina += pecas({
            "</strong></font></td>",
            "    <td valign='top' width='451' height='19' align='center'><p align='left'><font",
            "    face='Times New Roman' size='2'><strong>",
        });
        pagina += kCrLf;
        pagina += escapa(nome);
        pagina += kCrLf;
        pagina += pecas({
            "</strong></font></td>",
            "  </tr>",
            "  <tr>",
            "    <td valign='top' width='748' height='19' align='center' colspan='2'><font",
            "    face='Times New Roman' size='2'><strong><p align='left'></strong> <% response.write (strRetificador) %> </font></td>",
            "  </tr>",
            "</table>",
            "</center></div>",
            "<p align='left'><font size='4' face='Times New Roman'>&nbsp; 2. Informações",
            " complementares:</font></p>",
            "<div align='center'><center>",
            "<table align='center' border='1' width='98%' height='10' bordercolor='#FFFFFF'",
            "cellspacing='0' cellpadding='0' bordercolordark='#FFFFFF' bordercolorlight='#000000'>",
            "  <tr>",
            "    <td valign='top' width='25%' height='19' align='center'><p align='left'><font",
            "    face='Times New Roman' size='2'>VELM(s) associado(s) a este ZEV:</font></td>",
            "    <td valign='top' width='60%' height='19' align='center'><p align='left'><font",
            "    face='Times New Roman' size='2'>Diploma Legal:</font></td>",
            "    <td valign='top' width='15%' height='19' align='center'><p align='left'><font",
            "    face='Times New Roman' size='2'>Nº Diploma Legal</font></td>",
            "  </tr>",
        });
        pagina += MontaLinhasProcessos();
        pagina += pecas({
            "</table>",
            "</center></div>",
            "<p align='left'><font size='4' face='Times New Roman'> 3. Relatório de pendências:</font></p>",
            "<div align='left'>",
            "<table border='1' width='57%' cellspacing='0' bordercolordark='#FFFFFF'>",
            "  <tr>",
            "    <td width='50%'><font face='Times New Roman'><strong>Módulo:</strong></font></td>",
            "    <td width='50%'><font face='Times New Roman'><strong>Nº de avisos:</strong></font></td>",
            "  </tr>",
        });
        pagina += MontaLinhasAvisos();
        pagina += pecas({
            " <!--#include file='bottom.txt'-->",
        });
        // clang-format on
        return m_execucao.ok();
    }

    const QSqlError& erro() const { return m_execucao.erro(); }

private:
    // Values for the two placeholders of both queries, in the order they appear there: the id
    // first, then the base year as text. A query that uses this key must keep that order.
    QVariantList chave() const { return {m_dados.id, QString::number(m_dados.anoBase)}; }

    // One table row per process of the report, with the number and year joined as "number/year" in
    // the first cell. The joins are inner ones, so a process whose miner or legal diploma has no
    // matching row is not listed. With no process at all the result is empty and the table keeps
    // just its heading.
    QString MontaLinhasProcessos()
    {
        QString linhas;
        const auto processos = m_execucao.seleciona(
            QStringLiteral("SELECT v.VELM, v.AnoVELM, d.DescDiplomaLegal, v.Numero FROM tb_VELM_Minerador v "
                           "JOIN tb_Minerador m ON m.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ "
                           "AND m.AnoBaseZev = v.AnoBaseZev "
                           "JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal "
                           "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? "
                           "ORDER BY v.AnoVELM, v.VELM, d.DescDiplomaLegal"),
            chave());
        // An empty text here means either no rows or a failed query; gera tells them apart through
        // m_execucao.
        if (!processos)
            return linhas;
        for (const QVariantList& p : *processos) {
            // clang-format off
            linhas += pecas({
                "  <tr>",
                "    <td valign='top' width='25%' height='19' align='center'><p align='left'><font",
                "    face='Times New Roman' size='2'><strong>",
            });
            linhas += escapa(p[0].toString()) + QLatin1Char('/') + escapa(p[1].toString());
            linhas += pecas({
                "</strong></font></td>",
                "    <td valign='top' width='60%' height='19' align='left'><p align='left'><font",
                "    face='Times New Roman' size='2'><strong>",
            });
            linhas += escapa(p[2].toString());
            linhas += pecas({
                "</strong></font></td>",
                "    <td valign='top' width='15%' height='19' align='left'><p align='left'><font",
                "    face='Times New Roman' size='2'><strong>",
            });
            linhas += escapa(p[3].toString());
            linhas += pecas({
                "</strong></font></td>",
                "  </tr>",
            });
            // clang-format on
        }
        return linhas;
    }

    // One row per chapter that has stored warnings, then a closing row with the total. Chapters
    // without warnings get no row, and a report without any warning still gets the total row,
    // showing 0.
    QString MontaLinhasAvisos()
    {
        QString linhas;
        qint64 total = 0;
        const auto grupos = m_execucao.seleciona(
            QStringLiteral("SELECT Modulo, count(*) FROM tb_Avisos WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                           "GROUP BY Modulo ORDER BY Modulo"),
            chave());
        if (!grupos)
            return linhas;
        for (const QVariantList& grupo : *grupos) {
            const qint64 quantos = grupo[1].toLongLong();
            // Added before the chapter is checked, so warnings without a known chapter count in
            // the total though they have no row. With 4 warnings in module 1 and 3 in module 12,
            // the page lists "Direitos Minerários" with 004 and a total of 7.
            total += quantos;
            // A null converts to 0, which would credit these warnings to the first chapter; -1
            // sends them to the range check below instead.
            const qint64 modulo = grupo[0].isNull() ? -1 : grupo[0].toLongLong();
            // The module number indexes kModulosRecibo directly, so only 0 to 8 can be named. A
            // chapter added to the table widens the range by itself, but its position must equal
            // its stored number.
            if (modulo < 0 || modulo >= static_cast<qint64>(std::size(kModulosRecibo)))
                continue;
            linhas += pecas({"  <tr>", "    <td width='50%'><font face='Times New Roman' size='2'>"}) +
                      kModulosRecibo[modulo] + pecas({"</font></td>"});
            linhas += pecas({"    <td width='50%'><p align='center'><font face='Times New Roman' size='2'>"});
            // Padded with zeros to at least three digits: 7 prints as 007, while 1234 stays whole.
            // The total further down is not padded.
            linhas += QStringLiteral("%1").arg(quantos, 3, 10, QLatin1Char('0'));
            linhas += pecas({"</font></td>", "  </tr>"});
        }
        // clang-format off
        linhas += pecas({
            "  <tr>",
            "    <td width='50%'><font face='Times New Roman' size='2'></font><font face='Times New Roman'><strong>Total",
            "    de avisos:</strong></font><font face='Times New Roman' size='2'></font></td>",
            "    <td width='50%'><font face='Times New Roman' size='2'><p align='center'><strong>",
        });
        // clang-format on
        linhas += QString::number(total);
        linhas += pecas({"</strong></font></td>", "  </tr>"});
        return linhas;
    }

    // A reference to the caller's data; GeraPaginaRecibo creates and drops the Recibo within one
    // call, so the data stays alive throughout.
    const DadosRecibo& m_dados;
    Execucao m_execucao;
};

// Added to the names of the two work files until ColocacaoPar gives them their final names.
const QString kEmCurso = QStringLiteral(".tmp");

} // namespace

// Drops dots, slashes and hyphens from the id and appends day, month, year, hour and minute as
// twelve digits. An id of "12.345.678/0001-95" gives 12345678000195 and a name of 26 characters.
// The slash in particular could not stay, since it would split the name into folders. Seconds are
// not included, so two deliveries of one report within the same minute share a name.
QString NomeArquivoEntrega(const QString& declarante, const QDateTime& quando)
{
    QString digitos = declarante;
    digitos.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    return digitos + quando.toString(QStringLiteral("ddMMyyyyHHmm"));
}

// The backup folder sits under the same base that GeraArquivoEnvio uses for its work folder. This
// only forms the path; mantemPar creates the folder when there is something to keep.
QString PastaGuardaEntrega(const QString& pastaPrograma)
{
    return QDir(PastaBaseEntrega(pastaPrograma)).filePath(kPastaGuarda);
}

// erro may be null when the caller needs only the result. On failure pagina is not cleared and can
// hold an incomplete page.
bool GeraPaginaRecibo(const DadosRecibo& dados, QString& pagina, QString* erro)
{
    Recibo recibo(dados);
    if (recibo.gera(pagina))
        return true;
    if (erro != nullptr)
        *erro = TextoErro(recibo.erro());
    return false;
}

// The page is built whole in memory before anything is written, so a failed query leaves
// caminhoPro untouched.
bool GeraFile(const DadosRecibo& dados, const QString& caminhoPro, QString* erro)
{
    QString pagina;
    if (!GeraPaginaRecibo(dados, pagina, erro))
        return false;
    return GravaArquivo(caminhoPro, ParaWindows1252(pagina), erro);
}

// The key is built from m_relatorio and not from the parameter, which has already been moved from
// by then. Members are initialised in the order the class declares them, so m_relatorio must stay
// declared ahead of m_chave.
GeracaoEntrega::GeracaoEntrega(DadosRecibo relatorio, QString pastaPrograma, QString pastaDestino)
    : m_relatorio(std::move(relatorio)), m_chave{m_relatorio.id, QString::number(m_relatorio.anoBase)},
      m_pastaPrograma(std::move(pastaPrograma)), m_pastaDestino(QDir::cleanPath(pastaDestino))
{
}

// Does nothing when no callback is set. Over a successful run the values rise 10, 40, 50, 55, 60,
// 80, 100; a new step should take a value that keeps them rising.
void GeracaoEntrega::progride(int progresso, const QString& status)
{
    if (m_aoProgredir)
        m_aoProgredir(progresso, status);
}

// Always returns false, so that a step can record its failure and leave in one statement. A later
// call replaces the earlier failure, hence each failing path calls it once and the callers above
// just pass the false on.
bool GeracaoEntrega::falhou(const QString& mensagem, FalhaEntrega::Tipo tipo)
{
    m_falha = FalhaEntrega{tipo, mensagem};
    return false;
}

// Entry point of a delivery. It does the checks and sets every path member before calling gera,
// which relies on all of them. On false, m_falha holds the reason.
bool GeracaoEntrega::GeraArquivoEnvio()
{
    // Clears the failure of an earlier run on the same object, so that a success does not leave an
    // old message behind.
    m_falha.reset();
    // A folder whose volume does not answer would hold the build at its last step, for good.
    if (!PerguntaCaminho(m_pastaDestino).respondeu)
        return falhou(QStringLiteral("Não foi possível gravar os arquivos do ZEV na pasta escolhida.\n") +
                      TextoVolumeNaoResponde(m_pastaDestino));
    progride(10, QStringLiteral("Preparando arquivo..."));
    m_pastaGuarda = QDir::cleanPath(PastaGuardaEntrega(m_pastaPrograma));
    // What a delivery stopped halfway left, in whatever folder, is finished or undone first, from its record.
    m_retomada = RetomaEntregas(m_pastaPrograma);
    // The work files live in the program's temporary place, which the next start clears after a crash; the user's
    // data folder, taken when the program folder cannot be written, is made when it is not there yet.
    const QString base = PastaBaseEntrega(m_pastaPrograma);
    QString erro;
    if (!CriaPasta(base, &erro))
        return falhou(QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV.\n") + erro);
    // A local that stays in scope until gera has returned, since the work files are used up to the
    // last step. Whatever must survive the run has to be placed elsewhere by then.
    PastaProvisoria trabalho(base, QStringLiteral("Entrega"));
    if (!trabalho.cria())
        return falhou(QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV.\n") + trabalho.erro());
    m_pastaTrabalho = trabalho.caminho();
    // The clock is read once and the name kept for the whole run. Asking again at each file could
    // cross a minute, 14:07 to 14:08, and the .ZEV, the .PRO and the database inside the cabinet
    // would no longer match.
    m_stem = NomeArquivoEntrega(m_chave.declarante, Agora());
    const QDir guarda(m_pastaGuarda);
    m_caminhoZev = guarda.filePath(m_stem + QStringLiteral(".ZEV"));
    m_caminhoPro = guarda.filePath(m_stem + QStringLiteral(".PRO"));
    m_zevEmCurso = trabalho.arquivo(m_stem + QStringLiteral(".ZEV") + kEmCurso);
    m_proEmCurso = trabalho.arquivo(m_stem + QStringLiteral(".PRO") + kEmCurso);
    return gera();
}

// Runs the steps in sequence and stops at the first failure. Up to the tagging, a failure leaves
// nothing worth keeping; from the receipt on, the delivery file is complete and is moved to the
// backup folder if the rest fails.
bool GeracaoEntrega::gera()
{
    const QDir trabalho(m_pastaTrabalho);
    const QString banco = trabalho.filePath(m_stem + QStringLiteral(".mdb"));
    const QString gabinete = trabalho.filePath(m_stem + QStringLiteral(".ZE_"));
    bool compactou = PreparaBanco(banco);
    if (compactou) {
        progride(40, QStringLiteral("Compactando arquivo de dados..."));
        compactou = CompactaBanco(banco, gabinete);
    }
    // The unpacked database goes whether or not the packing worked. Its size was already noted in
    // m_tamanhoBanco, which is all the later check needs from it.
    QFile::remove(banco);
    // IncluiVersao runs only if there is a cabinet to tag. Whichever step failed has already
    // recorded its message, so none is added here.
    if (!compactou || !IncluiVersao(gabinete))
        return false;
    progride(60, QStringLiteral("Arquivo gerado com sucesso. Copiando Arquivo ..."));
    QString erro;
    if (!GeraFile(m_relatorio, m_proEmCurso, &erro)) {
        // Filled by mantemPar when keeping the file fails too. The condition below is evaluated
        // before either branch, so the text is there by the time the second message uses it. The
        // user then reads both the first error and what became of the file.
        QString mantido;
        const QString onde = mantemPar(false, &mantido)
                                 ? QStringLiteral("\nO arquivo de entrega foi mantido em: ") + m_caminhoZev
                                 : QStringLiteral("\nNão foi possível manter o arquivo de entrega em %1: %2")
                                       .arg(m_pastaGuarda, mantido);
        return falhou(QStringLiteral("Não foi possível gravar o recibo de entrega do ZEV.\n") + erro + onde);
    }
    if (!CopiaParaDestino())
        return false;
    progride(100, QStringLiteral("Arquivo gerado com sucesso. O arquivo foi gravado em: ") + m_caminhoFinal);
    return true;
}

// Moves the finished work files to the backup folder under their final names. With comRecibo false
// the receipt path is passed empty and only the .ZEV is kept, for the case where the receipt could
// not be written. erro must point to a string, as it is written without a null check; it gets the
// placement error and, if there is one, the pending note on a second line.
bool GeracaoEntrega::mantemPar(bool comRecibo, QString* erro)
{
    if (!CriaPasta(m_pastaGuarda, erro))
        return false;
    ColocacaoPar par(m_pastaPrograma, m_pastaGuarda, m_stem);
    if (par.coloca(m_zevEmCurso, comRecibo ? m_proEmCurso : QString(), ColocacaoPar::Origem::Movimento))
        return true;
    *erro = par.pendencia().isEmpty() ? par.erro() : par.erro() + QLatin1Char('\n') + par.pendencia();
    return false;
}

// Starts from the template database in the program folder and copies this report's rows into the
// work copy, so the template itself is never filled.
bool GeracaoEntrega::PreparaBanco(const QString& banco)
{
    const QString modelo = QDir(m_pastaPrograma).filePath(QStringLiteral("ZEV2009.001"));
    QString erro;
    if (!CopiaArquivo(modelo, banco, &erro))
        return falhou(QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV.\n") + erro);
    // A template installed as read-only could pass that on to its copy, which must accept the rows
    // written next.
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    QString mensagem;
    // The Copia type lets the caller tell a failure while copying the report's data from the file
    // errors of the other steps, and the message goes out without the general sentence the others
    // start with.
    if (!CopiaRelatorioBanco(m_chave, banco, &mensagem))
        return falhou(mensagem, FalhaEntrega::Tipo::Copia);
    return true;
}

bool GeracaoEntrega::CompactaBanco(const QString& banco, const QString& gabinete)
{
    QString erro;
    // Taken while the database still exists, since gera deletes it right after this step.
    // IncluiVersao compares it with the size the cabinet declares for its member.
    m_tamanhoBanco = QFileInfo(banco).size();
    // The member is named after m_stem, and IncluiVersao expects exactly that name. The reserve
    // asked for here is the area from which the version tag is later read back.
    if (!EscreveGabinete(gabinete, {{m_stem + QStringLiteral(".mdb"), banco}}, kReservaGabinete, &erro))
        return falhou(QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV.\n") + erro);
    progride(50);
    return true;
}

// Writes the tagged copy of the cabinet to m_zevEmCurso and accepts it only after reading it back.
// The untagged cabinet is deleted in either case.
bool GeracaoEntrega::IncluiVersao(const QString& gabinete)
{
    QString erro;
    const bool marcou =
        add_version(kTagVersao, QFile::encodeName(gabinete), QFile::encodeName(m_zevEmCurso), &erro) != 0;
    QFile::remove(gabinete);
    progride(55);
    // The delivery file is read back: one member, the database, and the tag in place.
    ConteudoGabinete conteudo;
    // The order of the tests matters: the file is read only if tagging succeeded, and first() is
    // reached only once there is exactly one member. The comparisons of name, size and tag put no
    // text in erro, so a mismatch may show just the general sentence.
    if (!marcou || !LeGabinete(m_zevEmCurso, conteudo, &erro) || conteudo.membros.size() != 1 ||
        conteudo.membros.first().nome != m_stem + QStringLiteral(".mdb") ||
        conteudo.membros.first().tamanho != m_tamanhoBanco || LeVersao(conteudo.reserva) != kTagVersao)
        return falhou(QStringLiteral("Não foi possível incluir a versão no arquivo de entrega do ZEV.\n") + erro);
    return true;
}

// Places both files in the chosen folder. If that fails, the same work files go to the backup
// folder, and the result is false even when they were kept there, because the delivery did not
// reach the folder the user picked.
bool GeracaoEntrega::CopiaParaDestino()
{
    // Both files are written beside their names and read back before either takes its name, and an earlier pair of
    // the same names (a delivery of the same minute) is replaced as a pair (core/ParEntrega.h).
    ColocacaoPar par(m_pastaPrograma, m_pastaDestino, m_stem);
    // Placed as a copy, not a move as in mantemPar: the failure branch below still needs both work
    // files.
    if (!par.coloca(m_zevEmCurso, m_proEmCurso, ColocacaoPar::Origem::Copia)) {
        QString mantido;
        const QString onde =
            mantemPar(true, &mantido)
                ? QStringLiteral("\nOs arquivos gerados foram mantidos em: ") + m_pastaGuarda
                : QStringLiteral("\nNão foi possível manter os arquivos gerados em %1: %2").arg(m_pastaGuarda, mantido);
        const QString pendencia = par.pendencia().isEmpty() ? QString() : QLatin1Char('\n') + par.pendencia();
        return falhou(QStringLiteral("Não foi possível gravar os arquivos do ZEV na pasta escolhida.\n") + par.erro() +
                      pendencia + onde);
    }
    // Set only on success; gera shows this path in its closing message.
    m_caminhoFinal = par.caminhoZev();
    progride(80);
    return true;
}

} // namespace zev
