#include "controls/ImpressaoGrade.h"

#include "platform/Arquivos.h"
#include "platform/Impressoras.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

#include <unistd.h>

namespace zev {

namespace {

constexpr int kMargemTexto = 3; // device-independent padding inside a cell, in points

int alturaTexto(const QFontMetrics& metricas, int largura, const QString& texto, int folga)
{
    const QRect caixa = metricas.boundingRect(QRect(0, 0, std::max(1, largura - 2 * folga), 100000), Qt::TextWordWrap,
                                              texto.isEmpty() ? QStringLiteral(" ") : texto);
    return caixa.height() + 2 * folga;
}

// Where each line begins when the text is drawn wrapped at the width given (line breaks as drawText takes them:
// a line feed starts a line, a carriage return is a blank).
QVector<int> iniciosLinhas(const QString& texto, const QFont& fonte, QPaintDevice* dispositivo, int largura)
{
    QString disposto = texto;
    disposto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    disposto.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(disposto, fonte, dispositivo);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opcao);
    QVector<int> inicios;
    layout.beginLayout();
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(std::max(1, largura));
        inicios.append(linha.textStart());
    }
    layout.endLayout();
    return inicios;
}

// The lines from `primeira` up to `fim` (not included) of a text whose lines begin at `inicios`, without the line
// break that ends the last of them.
QString trecho(const QString& texto, const QVector<int>& inicios, int primeira, int fim)
{
    if (primeira >= inicios.size())
        return {};
    const int final = fim < inicios.size() ? inicios[fim] : static_cast<int>(texto.size());
    QString parte = texto.mid(inicios[primeira], final - inicios[primeira]);
    while (parte.endsWith(QLatin1Char('\n')) || parte.endsWith(QLatin1Char('\r')))
        parte.chop(1);
    return parte;
}

void desenhaLinha(QPainter& painter, int x, int y, const QVector<int>& larguras, int altura, const QStringList& textos,
                  const QVector<TabelaImpressa::Coluna>& colunas, int folga, bool comFundo)
{
    for (int c = 0; c < larguras.size(); ++c) {
        const QRect celula(x, y, larguras[c], altura);
        if (comFundo)
            painter.fillRect(celula, QColor(0xE0, 0xE0, 0xE0));
        painter.drawRect(celula);
        const Qt::Alignment alinhamento =
            comFundo ? Qt::AlignCenter : (colunas[c].alinhamento & Qt::AlignHorizontal_Mask);
        painter.drawText(celula.adjusted(folga, folga, -folga, -folga),
                         static_cast<int>(alinhamento | Qt::AlignVCenter) | Qt::TextWordWrap,
                         c < textos.size() ? textos[c] : QString());
        x += larguras[c];
    }
}

QByteArray escapa(const QString& texto)
{
    QString html = texto.toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    html.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html.toUtf8();
}

QByteArray alinhamentoHtml(Qt::Alignment alinhamento)
{
    if (alinhamento & Qt::AlignRight)
        return " align=\"right\"";
    if (alinhamento & Qt::AlignHCenter)
        return " align=\"center\"";
    return {};
}

// Draws the table in pages on the device the painter is on, at its resolution in dots per inch.
void desenha(const TabelaImpressa& tabela, const ConfiguracaoImpressao& configuracao, QPagedPaintDevice& dispositivo,
             int resolucao, QPainter& painter)
{
    const QRect area = painter.viewport();
    const double porTwip = resolucao / 1440.0;
    QVector<int> larguras;
    for (int c = 0; c < tabela.colunas.size(); ++c) {
        const int twips =
            c < configuracao.largurasTwips.size() ? configuracao.largurasTwips[c] : tabela.colunas[c].larguraTwips;
        larguras.append(std::max(1, static_cast<int>(twips * porTwip)));
    }
    // A table wider than the page is narrowed to fit.
    const int total = std::accumulate(larguras.begin(), larguras.end(), 0);
    if (total > area.width())
        for (int& l : larguras)
            l = std::max(1, l * area.width() / total);

    const QFont fonteTexto = configuracao.fonteTexto;
    QFont fonteNegrito = fonteTexto;
    fonteNegrito.setBold(true);
    const QFontMetrics metricasTexto(fonteTexto, &dispositivo);
    const QFontMetrics metricasNegrito(fonteNegrito, &dispositivo);
    const QFontMetrics metricasCabecalho(configuracao.fonteCabecalho, &dispositivo);
    const QFontMetrics metricasRodape(configuracao.fonteRodape, &dispositivo);
    const int folga = static_cast<int>(kMargemTexto * resolucao / 72.0);

    QStringList cabecalhos;
    for (const auto& coluna : tabela.colunas)
        cabecalhos.append(coluna.cabecalho);
    int alturaCabecalhos = 0;
    for (int c = 0; c < cabecalhos.size(); ++c)
        alturaCabecalhos = std::max(alturaCabecalhos, alturaTexto(metricasNegrito, larguras[c], cabecalhos[c], folga));

    const int alturaTopo = configuracao.cabecalho.isEmpty() ? 0 : metricasCabecalho.height() * 2;
    const int alturaBase = configuracao.rodape.isEmpty() ? 0 : metricasRodape.height() * 2;
    const int limite = area.bottom() - alturaBase;
    const int topoCorpo = area.top() + alturaTopo + alturaCabecalhos;

    auto iniciaPagina = [&]() {
        int y = area.top();
        if (!configuracao.cabecalho.isEmpty()) {
            painter.setFont(configuracao.fonteCabecalho);
            painter.drawText(QRect(area.left(), y, area.width(), metricasCabecalho.height()),
                             Qt::AlignHCenter | Qt::AlignTop, configuracao.cabecalho);
            y += alturaTopo;
        }
        if (!configuracao.rodape.isEmpty()) {
            painter.setFont(configuracao.fonteRodape);
            painter.drawText(
                QRect(area.left(), area.bottom() - metricasRodape.height(), area.width(), metricasRodape.height()),
                Qt::AlignLeft | Qt::AlignBottom, configuracao.rodape);
        }
        painter.setFont(fonteNegrito);
        desenhaLinha(painter, area.left(), y, larguras, alturaCabecalhos, cabecalhos, tabela.colunas, folga, true);
        return y + alturaCabecalhos;
    };

    int y = iniciaPagina();
    auto novaPagina = [&]() {
        dispositivo.newPage();
        y = iniciaPagina();
    };

    // A row taller than a page runs on over the pages it needs. The cells whose text fits a page (a chapter, a
    // kind) stand beside every part of it; the longer ones go on, line after line, where the last part stopped.
    auto imprimeEmPartes = [&](const QStringList& textos, const QFontMetrics& metricas, const QFont& fonte) {
        const int sala = limite - topoCorpo;
        const int n = static_cast<int>(larguras.size());
        QVector<QVector<int>> inicios(n); // where each line of a cell that goes on begins; empty: repeated
        QVector<int> proxima(n, 0);
        int alturaRepetidas = 0;
        int alturaMinima = 0;
        for (int c = 0; c < n; ++c) {
            const int altura = alturaTexto(metricas, larguras[c], textos[c], folga);
            if (altura <= sala) {
                alturaRepetidas = std::max(alturaRepetidas, altura);
                continue;
            }
            inicios[c] = iniciosLinhas(textos[c], fonte, &dispositivo, larguras[c] - 2 * folga);
            alturaMinima =
                std::max(alturaMinima, alturaTexto(metricas, larguras[c], trecho(textos[c], inicios[c], 0, 1), folga));
        }
        if (y + std::max(alturaRepetidas, alturaMinima) > limite && y > topoCorpo)
            novaPagina();
        for (;;) {
            QStringList parte = textos;
            int altura = alturaRepetidas;
            bool resta = false;
            for (int c = 0; c < n; ++c) {
                if (inicios[c].isEmpty())
                    continue;
                const QVector<int>& linhas = inicios[c];
                const int primeira = proxima[c];
                int fim = std::min<int>(primeira + 1, linhas.size());
                while (fim < linhas.size() &&
                       y + alturaTexto(metricas, larguras[c], trecho(textos[c], linhas, primeira, fim + 1), folga) <=
                           limite)
                    ++fim;
                parte[c] = trecho(textos[c], linhas, primeira, fim);
                if (!parte[c].isEmpty())
                    altura = std::max(altura, alturaTexto(metricas, larguras[c], parte[c], folga));
                proxima[c] = fim;
                resta = resta || fim < linhas.size();
            }
            painter.setFont(fonte);
            desenhaLinha(painter, area.left(), y, larguras, altura, parte, tabela.colunas, folga, false);
            y += altura;
            if (!resta)
                return;
            novaPagina();
        }
    };

    // Blank rows after the last one with a text fill the page they reach, as the grid shows them, but never
    // start a page of their own.
    int ultimaComTexto = -1;
    for (int l = 0; l < tabela.linhas.size(); ++l)
        if (std::any_of(tabela.linhas[l].begin(), tabela.linhas[l].end(),
                        [](const QString& texto) { return !texto.trimmed().isEmpty(); }))
            ultimaComTexto = l;

    for (int l = 0; l < tabela.linhas.size(); ++l) {
        const bool destacada = l < tabela.linhasDestacadas.size() && tabela.linhasDestacadas[l];
        const QFontMetrics& metricas = destacada ? metricasNegrito : metricasTexto;
        const QFont& fonte = destacada ? fonteNegrito : fonteTexto;
        QStringList textos = tabela.linhas[l];
        while (textos.size() < larguras.size())
            textos.append(QString());
        int altura = 0;
        for (int c = 0; c < larguras.size(); ++c)
            altura = std::max(altura, alturaTexto(metricas, larguras[c], textos[c], folga));
        if (y + altura > limite && y > topoCorpo) {
            if (l > ultimaComTexto)
                break;
            if (altura <= limite - topoCorpo)
                novaPagina();
        }
        if (y + altura > limite) {
            imprimeEmPartes(textos, metricas, fonte);
            continue;
        }
        painter.setFont(fonte);
        desenhaLinha(painter, area.left(), y, larguras, altura, textos, tabela.colunas, folga, false);
        y += altura;
    }
}

} // namespace

bool ImpressaoGrade::imprime(const TabelaImpressa& tabela, const ConfiguracaoImpressao& configuracao,
                             QPrinter& impressora, QString* erro)
{
    impressora.setPageOrientation(configuracao.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!configuracao.nomeDocumento.isEmpty())
        impressora.setDocName(configuracao.nomeDocumento);
    const QString arquivo = impressora.outputFileName();
    if (arquivo.isEmpty()) {
        QPainter painter;
        if (!painter.begin(&impressora)) {
            if (erro != nullptr)
                *erro = QStringLiteral("a impressora não pôde ser iniciada");
            return false;
        }
        desenha(tabela, configuracao, impressora, impressora.resolution(), painter);
        painter.end();
        return true;
    }
    // A printout into a file is laid out in memory and written whole by the file layer, which tells a full disk or
    // a folder that refuses it; the PDF engine writing the file itself would leave it cut short without a word.
    QBuffer conteudo;
    conteudo.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&conteudo);
        pdf.setPageLayout(impressora.pageLayout());
        pdf.setResolution(impressora.resolution());
        pdf.setTitle(impressora.docName());
        pdf.setCreator(impressora.creator());
        QPainter painter;
        if (!painter.begin(&pdf)) {
            if (erro != nullptr)
                *erro = QStringLiteral("o arquivo %1 não pôde ser criado").arg(arquivo);
            return false;
        }
        desenha(tabela, configuracao, pdf, pdf.resolution(), painter);
        painter.end();
    }
    return platform::GravaArquivo(arquivo, conteudo.data(), erro);
}

std::unique_ptr<QPrinter> ImpressaoGrade::impressoraPadrao(const QString& arquivoPdf)
{
    const QPrinterInfo padrao = QPrinterInfo::printerInfo(platform::ImpressoraDoPrograma());
    if (!padrao.isNull())
        return std::make_unique<QPrinter>(padrao, QPrinter::HighResolution);
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impressora->setOutputFormat(QPrinter::PdfFormat);
    impressora->setOutputFileName(arquivoLivre(arquivoPdf));
    return impressora;
}

QString ImpressaoGrade::arquivoLivre(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    QString livre = caminho;
    for (int numero = 2; QFileInfo::exists(livre) || QFileInfo(livre).isSymLink(); ++numero)
        livre =
            arquivo.dir().filePath(arquivo.completeBaseName() + QStringLiteral("_%1.").arg(numero) + arquivo.suffix());
    return livre;
}

QString ImpressaoGrade::avisoArquivos(const QStringList& arquivos)
{
    return (arquivos.size() == 1
                ? QStringLiteral("Não há impressora instalada. A impressão foi gravada no arquivo:\n")
                : QStringLiteral("Não há impressora instalada. As impressões foram gravadas nos arquivos:\n")) +
           arquivos.join(QLatin1Char('\n'));
}

QByteArray ImpressaoGrade::html(const TabelaImpressa& tabela)
{
    QByteArray saida =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<table border=\"1\">\n<tr>";
    for (const auto& coluna : tabela.colunas)
        saida += "<th>" + escapa(coluna.cabecalho) + "</th>";
    saida += "</tr>\n";
    for (int l = 0; l < tabela.linhas.size(); ++l) {
        const bool destacada = l < tabela.linhasDestacadas.size() && tabela.linhasDestacadas[l];
        saida += destacada ? "<tr style=\"font-weight:bold\">" : "<tr>";
        for (int c = 0; c < tabela.colunas.size(); ++c) {
            const QString texto = c < tabela.linhas[l].size() ? tabela.linhas[l][c] : QString();
            saida += "<td" + alinhamentoHtml(tabela.colunas[c].alinhamento) + ">" + escapa(texto) + "</td>";
        }
        saida += "</tr>\n";
    }
    saida += "</table>\n";
    return saida;
}

bool ImpressaoGrade::exportaHtml(const TabelaImpressa& tabela, const QString& caminho, bool acrescenta, QString* erro)
{
    // The file is written whole by the file layer, what it held first when the table is appended: a full disk or a
    // folder that refuses it leaves the file as it was, and is told in the program's words.
    // What it held is read only from a regular file (a link to one is followed) of a size an export reaches: a table
    // of the summary is some kilobytes, and even thousands of them appended stay far below the bound.
    constexpr qint64 kTamanhoMaximoAnterior = qint64(256) << 20;
    QByteArray conteudo;
    if (acrescenta && QFileInfo::exists(caminho)) {
        qint64 tamanho = 0;
        const int descritor = platform::AbreParaLeitura(caminho, erro, &tamanho, kTamanhoMaximoAnterior);
        if (descritor < 0)
            return false;
        QFile anterior;
        if (!anterior.open(descritor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(descritor);
            if (erro != nullptr)
                *erro = anterior.errorString();
            return false;
        }
        conteudo = anterior.read(kTamanhoMaximoAnterior);
    }
    conteudo += html(tabela);
    return platform::GravaArquivo(caminho, conteudo, erro);
}

} // namespace zev
