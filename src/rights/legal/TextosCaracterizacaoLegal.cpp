/*
 * Puts together the Portuguese messages, questions and confirmation text about mining groups and
 * titles from pieces the caller has already formatted. The functions keep no state and only return
 * the text; showing it and acting on the answer is left to the caller.
 */
#include "rights/legal/TextosCaracterizacaoLegal.h"

namespace zev::direitos {

QString AvisoMembroGrupamento(const QString& lider)
{
    return QStringLiteral("Este VELM faz parte do Grupamento Mineiro Nº ") + QLatin1Char(' ') + lider;
}

QString AvisoChecarVELM(const QString& velmLider, const QString& anoLider)
{
    // Number and year are joined as given, without the dot of the member texts: "123456" and
    // "2001" end up as '123456/2001', single quotes included.
    return QStringLiteral("VELM faz parte do Grupamento Mineiro Nº '") + velmLider + QLatin1Char('/') + anoLider +
           QLatin1Char('\'');
}

QString PerguntaInclusaoAgrupado(const QString& processo)
{
    return QStringLiteral("Confirma a inclusão do Processo VELM ") + processo + QLatin1Char('?');
}

QString PerguntaExclusaoAgrupado(const QString& processo)
{
    return QStringLiteral("Confirma a exclusão do Processo VELM ") + processo + QLatin1Char('?');
}

QString PerguntaExclusaoGrupamento(const QString& legendaQuadro)
{
    return QStringLiteral("Confirma a exclusão do GM: ") + legendaQuadro + QLatin1Char('?');
}

QString MembroMantido(const QString& processo)
{
    return QStringLiteral("O Processo VELM %1 continua no GM: outro relatório gravado também usa este grupamento.")
        .arg(processo);
}

QString GrupamentoMantido(const QString& legendaQuadro)
{
    return QStringLiteral("O GM %1 não foi excluído: outro relatório gravado também usa este grupamento.")
        .arg(legendaQuadro);
}

QString MembrosMantidos(const QString& legendaQuadro, const QStringList& processos)
{
    // Meant for a list with at least one process, since an empty one would fall through to the
    // plural sentence with nothing named. Passing both values to one arg call keeps a "%2" inside
    // the caption from being replaced.
    if (processos.size() == 1)
        return QStringLiteral("O GM %1 foi excluído, exceto o Processo VELM %2: outro relatório gravado também o usa.")
            .arg(legendaQuadro, processos.first());
    return QStringLiteral("O GM %1 foi excluído, exceto os Processos VELM %2: outro relatório gravado também os usa.")
        .arg(legendaQuadro, processos.join(QStringLiteral(", ")));
}

// The first non-empty item opens the text, and each later one goes on a new line after 26 spaces.
// Empty items leave no blank line: {"A", "", "B"} gives A and, below it, the indented B.
QString ItemsDoList(const QStringList& itens)
{
    QString texto;
    for (const QString& item : itens) {
        if (texto.isEmpty())
            texto = item;
        else if (!item.isEmpty())
            texto += QLatin1Char('\n') + QString(26, QLatin1Char(' ')) + item;
    }
    return texto;
}

// Values are inserted as they come, so line breaks inside substancias or municipios, such as those
// from ItemsDoList, are kept.
QString TextoConfirmacao(const QString& abertura, const QString& processo, const QString& diploma,
                         const QString& substancias, const QString& municipios)
{
    const QString linha = QStringLiteral("\n\n");
    return abertura + linha + QStringLiteral("Número/Ano:    ") + processo + linha +
           QStringLiteral("Diploma legal:    ") + diploma + linha + QStringLiteral("Substância(s):   ") + substancias +
           linha + QStringLiteral("Município(s):      ") + municipios;
}

} // namespace zev::direitos
