#include "rights/legal/TextosCaracterizacaoLegal.h"

namespace zev::direitos {

QString AvisoMembroGrupamento(const QString& lider)
{
    return QStringLiteral("Este VELM faz parte do Grupamento Mineiro Nº ") + QLatin1Char(' ') + lider;
}

QString AvisoChecarVELM(const QString& velmLider, const QString& anoLider)
{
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

QString TextoConfirmacao(const QString& abertura, const QString& processo, const QString& diploma,
                         const QString& substancias, const QString& municipios)
{
    const QString linha = QStringLiteral("\n\n");
    return abertura + linha + QStringLiteral("Número/Ano:    ") + processo + linha +
           QStringLiteral("Diploma legal:    ") + diploma + linha + QStringLiteral("Substância(s):   ") + substancias +
           linha + QStringLiteral("Município(s):      ") + municipios;
}

} // namespace zev::direitos
