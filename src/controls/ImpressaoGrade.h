#pragma once
// Printing and HTML export of what a grid shows (GradeMatriz::tabela, GradeFlex::tabela).
//
// Printing lays the table out in pages: the page header at the top, the column headings repeated on
// every page, rows as high as their wrapped text needs, the page footer at the bottom. A row that does
// not fit the rest of a page starts the next one; a row taller than a page runs on over the pages it
// needs, its short cells beside every part. Blank rows at the end fill the last page and no more. A
// machine without a printer prints into a PDF file instead, and the user is told where:
//
//     auto impressora = ImpressaoGrade::impressoraPadrao(pastaPrograma + "/ResumoZEV.pdf");
//     QString erro;
//     if (!ImpressaoGrade::imprime(TdbgResumo->tabela(), configuracao, *impressora, &erro))
//         MsgBox("Não é possível imprimir. Erro: " + erro, vbCritical, "Resumo do ZEV");
//     else if (!impressora->outputFileName().isEmpty())
//         MsgBox(ImpressaoGrade::avisoArquivos({impressora->outputFileName()}), vbInformation, "Resumo do ZEV");

#include "controls/TabelaImpressa.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QPrinter;

namespace zev {

struct ConfiguracaoImpressao {
    QString cabecalho;
    QFont fonteCabecalho = fontePadrao(14);
    QString rodape;
    QFont fonteRodape = fontePadrao(10);
    QFont fonteTexto = fonteLinhas();
    bool paisagem = true;
    QVector<int> largurasTwips; // widths on paper per column of the table; empty: the table's own
    QString nomeDocumento;

    static QFont fonteLinhas()
    {
        QFont fonte;
        fonte.setPointSize(9);
        return fonte;
    }
    static QFont fontePadrao(int pontos)
    {
        QFont fonte;
        fonte.setPointSize(pontos);
        fonte.setBold(true);
        return fonte;
    }
};

class ImpressaoGrade {
public:
    // Prints the table; false with *erro filled when the printer cannot be started.
    static bool imprime(const TabelaImpressa& tabela, const ConfiguracaoImpressao& configuracao, QPrinter& impressora,
                        QString* erro = nullptr);

    // The program's printer (the one chosen with the printer set-up, else the system's default), or, when the
    // machine has none, a PDF file at the path given (its output file name); an earlier printout of that name is
    // kept, the new one taking the name with a number after it.
    static std::unique_ptr<QPrinter> impressoraPadrao(const QString& arquivoPdf);
    // The path given when nothing stands there, else the first of its name with "_2", "_3"… before the extension
    // that is free: a printout never takes the place of an earlier one, nor of a folder.
    static QString arquivoLivre(const QString& caminho);
    // What the user is told of printouts that went into PDF files for want of a printer.
    static QString avisoArquivos(const QStringList& arquivos);

    // The table as an HTML table under its column headings (UTF-8).
    static QByteArray html(const TabelaImpressa& tabela);
    // Writes html() to a file, replacing it or, with acrescenta, appending to it. False with *erro
    // filled when the file cannot be written (a missing folder is not created).
    static bool exportaHtml(const TabelaImpressa& tabela, const QString& caminho, bool acrescenta,
                            QString* erro = nullptr);
};

} // namespace zev
