/*
 * Turns one stored report into a printout or a PDF file. MontaRelatorioImpresso has the summary
 * built, then copies it under an identification block into a print table; ExecutaRelatorio calls
 * it first, so a report that can't be read fails before the print dialog opens, and only then sets
 * up the printer, page texts and fonts. The font helpers form a chain: a setting gives the folder,
 * the folder gives the face files, and the files give a family name that is kept for the rest of
 * the process.
 */
#include "reportfiles/RelatorioImpresso.h"

#include "controls/ImpressaoGrade.h"
#include "core/ErroBanco.h"
#include "platform/Configuracoes.h"
#include "platform/Impressoras.h"
#include "platform/Relogio.h"
#include "reportfiles/ResumoZev.h"
#include "reportfiles/frmResumoZEV.h"

#include <QDir>
#include <QFontDatabase>
#include <QPrinter>

namespace zev {

namespace {

// The file that a relative name (folders and file separated by "/") stands for under a folder, each part matched
// without regard to letter case; empty when there is none.
QString localizaArquivo(const QString& pasta, const QString& relativo)
{
    QDir atual(pasta.isEmpty() ? QStringLiteral(".") : pasta);
    const QStringList partes = relativo.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const bool ultima = i + 1 == partes.size();
        QString achada;
        // The search doesn't stop at a match, so among names that differ only in letter case the
        // last one listed wins.
        for (const QString& nome : atual.entryList(ultima ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot))
            if (nome.compare(partes.at(i), Qt::CaseInsensitive) == 0)
                achada = nome;
        if (achada.isEmpty())
            return {};
        if (ultima)
            return atual.filePath(achada);
        atual.cd(achada);
    }
    // Reached only when the relative name has no parts at all.
    return {};
}

// The family the face files give, loaded once per process from the program's fonts folder; empty when none is
// there.
QString familiaCourier(const QString& pastaPrograma)
{
    // The first call decides: a later call with another program folder still gets the family found
    // by the first one.
    static const QString familia = [&pastaPrograma] {
        QString encontrada;
        for (const QString& arquivo : LocalizaFontes(GetWinDir(pastaPrograma))) {
            // Each file found is registered even once the family is known, so that the bold and
            // italic faces are available under it. A face without a file, or one that fails to
            // load, counts as -1 and is passed over.
            const int id = arquivo.isEmpty() ? -1 : QFontDatabase::addApplicationFont(arquivo);
            if (id >= 0 && encontrada.isEmpty())
                encontrada = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return encontrada;
    }();
    return familia;
}

QFont fonte(const QString& familia, int pontos, bool negrito)
{
    QFont f(familia.isEmpty() ? QStringLiteral("Courier New") : familia);
    // Without the files, the system's typewriter face stands in.
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

QString GetWinDir(const QString& pastaPrograma)
{
    QString pasta = platform::GetSetting(QStringLiteral("ZEV2009"), QStringLiteral("Pastas"), QStringLiteral("Windows"),
                                         pastaPrograma);
    if (pasta.isEmpty())
        return {};
    // Trailing slashes are cut before one is added, so "/dados//" gives "/dados/" and a bare "/"
    // stays "/".
    while (pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    return pasta + QLatin1Char('/');
}

const QList<QStringList>& FontesRelatorio()
{
    static const QList<QStringList> fontes{
        {QStringLiteral("fonts/Cour.ttf"), QStringLiteral("fonts/LiberationMono-Regular.ttf")},
        {QStringLiteral("fonts/Courbd.ttf"), QStringLiteral("fonts/LiberationMono-Bold.ttf")},
        {QStringLiteral("fonts/Courbi.ttf"), QStringLiteral("fonts/LiberationMono-BoldItalic.ttf")},
        {QStringLiteral("fonts/Couri.ttf"), QStringLiteral("fonts/LiberationMono-Italic.ttf")}};
    return fontes;
}

QStringList LocalizaFontes(const QString& pasta)
{
    QStringList encontrados;
    for (const QStringList& arquivos : FontesRelatorio()) {
        QString achado;
        // The order within a face is a preference: a later file is looked for only while the
        // earlier ones are missing.
        for (const QString& arquivo : arquivos)
            if (achado.isEmpty())
                achado = localizaArquivo(pasta, arquivo);
        // A missing face still takes its place as an empty text; without it the positions would no
        // longer match those of FontesRelatorio().
        encontrados << achado;
    }
    return encontrados;
}

bool MontaRelatorioImpresso(const ChaveRelatorio& chave, const QString& nome, bool retificador, TabelaImpressa& tabela,
                            QString* erro)
{
    MontagemResumo montagem(chave);
    if (!montagem.monta()) {
        if (erro != nullptr)
            *erro = TextoErro(montagem.erro());
        return false;
    }
    // The caller's table is replaced only after the summary was built, so a failure leaves it
    // untouched.
    tabela = {};
    tabela.colunas = {{QStringLiteral("Descrição"), 8800, Qt::AlignLeft | Qt::AlignVCenter},
                      {QStringLiteral("Especificação"), 4800, Qt::AlignLeft | Qt::AlignVCenter},
                      {QStringLiteral("Resultado"), 2200, Qt::AlignRight | Qt::AlignVCenter}};
    // Rows and highlight flags must grow together, as a flag belongs to the row with the same
    // index.
    const auto linha = [&tabela](const QString& c0, const QString& c1, const QString& c2, bool destaque) {
        tabela.linhas.append({c0, c1, c2});
        tabela.linhasDestacadas.append(destaque);
    };
    linha(QStringLiteral("Identificação do ZEV"), {}, {}, true);
    linha(QStringLiteral("CNPJ/CPF"), chave.declarante, {}, false);
    linha(QStringLiteral("Razão Social/Nome"), nome, {}, false);
    linha(QStringLiteral("Ano Base"), chave.anoBase, {}, false);
    linha(QStringLiteral("Zev Retificador"), retificador ? QStringLiteral("Sim") : QStringLiteral("Não"), {}, false);
    linha({}, {}, {}, false);
    // The summary's table without the empty rows after its last item.
    const MatrizGrade& resumo = *montagem.tabela();
    // Only empty rows at the end are dropped; the one between the two sections stays. If all rows
    // are empty, ultima ends at -1 and the loop below copies nothing.
    int ultima = resumo.linhas() - 1;
    while (ultima >= 0 && resumo.texto(ultima, 0).isEmpty() && resumo.texto(ultima, 1).isEmpty() &&
           resumo.texto(ultima, 2).isEmpty())
        --ultima;
    for (int l = 0; l <= ultima; ++l) {
        // Row 0 is a heading only when the general section was written; the water title is found
        // by its recorded row, which also covers a report that has only water.
        const bool cabecalho = (l == 0 && montagem.geraisEscritos()) || montagem.varLinhaTituloAgua() == l;
        linha(resumo.texto(l, 0), resumo.texto(l, 1), resumo.texto(l, 2), cabecalho);
    }
    return true;
}

bool clssChRel::ExecutaRelatorio(const QString& pastaPrograma, const QString& anoBase, const QString& declarante,
                                 bool retificador, QString* erro, QWidget* dono, QString* arquivoPdf)
{
    if (arquivoPdf != nullptr)
        arquivoPdf->clear();
    // The declarant comes as "id - name"; a formatted CPF or CNPJ holds no " - ".
    const qsizetype separador = declarante.indexOf(QStringLiteral(" - "));
    // The cut is at the first " - ", so a name may hold others: "12.345.678/0001-95 - Lavra - Sul"
    // gives the id "12.345.678/0001-95" and the name "Lavra - Sul". Without a separator the whole
    // text is the id and the name is empty.
    const QString id = separador < 0 ? declarante : declarante.left(separador);
    const QString nome = separador < 0 ? QString() : declarante.mid(separador + 3);
    TabelaImpressa tabela;
    if (!MontaRelatorioImpresso({id, anoBase}, nome, retificador, tabela, erro))
        return false;

    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    impressora.setDocName(QStringLiteral("ZEV ") + id + QLatin1Char(' ') + anoBase +
                          (retificador ? QStringLiteral(" Retificador") : QString()));
    const QString nomeImpressora = platform::ImpressoraDoPrograma();
    if (!nomeImpressora.isEmpty()) {
        impressora.setPrinterName(nomeImpressora);
    } else {
        // A file of its own for each print, named as the summaries' printouts are, the base year with the name.
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(ImpressaoGrade::arquivoLivre(
            frmResumoZEV::CaminhoImpressao(pastaPrograma, QStringLiteral("ZEV_") + anoBase, id, platform::Agora())));
    }
    // A cancelled print dialog prints nothing, and is no failure.
    if (!platform::EscolheImpressora(dono, impressora))
        return true;

    ConfiguracaoImpressao configuracao;
    configuracao.cabecalho =
        QStringLiteral("ZEV - Ano-Base ") + anoBase + (retificador ? QStringLiteral(" - ZEV Retificador") : QString());
    configuracao.rodape = QStringLiteral("Ano-Base :") + anoBase + QString(5, QLatin1Char(' ')) +
                          QStringLiteral("Empresa  :") + nome + QStringLiteral(" - ") + id;
    const QString familia = familiaCourier(pastaPrograma);
    configuracao.fonteCabecalho = fonte(familia, 14, true);
    configuracao.fonteRodape = fonte(familia, 10, true);
    configuracao.fonteTexto = fonte(familia, 9, false);
    // Read back from the printer object after the dialog, instead of assuming the landscape set
    // above.
    configuracao.paisagem = impressora.pageLayout().orientation() == QPageLayout::Landscape;
    configuracao.nomeDocumento = impressora.docName();
    if (!ImpressaoGrade::imprime(tabela, configuracao, impressora, erro))
        return false;
    // Filled in only after printing succeeded, so a cancelled or failed print leaves the caller's
    // text empty.
    if (arquivoPdf != nullptr && nomeImpressora.isEmpty())
        *arquivoPdf = impressora.outputFileName();
    return true;
}

} // namespace zev
