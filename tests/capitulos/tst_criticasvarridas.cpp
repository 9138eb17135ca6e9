// The sweep of findings cleared on their screen walks every error the completeness check can give: each is the
// finding of a row (CasosCadastro.h, CasosLavra.h, CasosUnidades.h) or named among kNaoVarridas with the reason no
// row can clear it, and kNaoVarridas names nothing a row makes nor anything the check does not give. The checks of a
// chapter that word one message alike are one error here (the rows tell them apart by their reports). A check added
// to a chapter's catalogue, or a chapter added to the check, fails here until it is swept or named.
#include "CasosCadastro.h"
#include "CasosLavra.h"
#include "CasosUnidades.h"

#include <QSet>

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::resolvidas;

class TstCriticasVarridas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void todosOsErros();
};

void TstCriticasVarridas::todosOsErros()
{
    const QList<std::pair<QString, QList<Critica>>> catalogos = Catalogos();
    QStringList rotulos;
    for (const CapituloCritica& capitulo : CapitulosCritica())
        rotulos << capitulo.rotulo;
    QStringList dosCatalogos;
    for (const auto& [rotulo, criticas] : catalogos)
        dosCatalogos << rotulo;
    QCOMPARE(rotulos, dosCatalogos);

    using Chave = std::pair<QString, QString>; // the chapter and the message, without its closing blank
    QSet<Chave> erros;
    for (const auto& [rotulo, criticas] : catalogos)
        for (const Critica& critica : criticas)
            if (critica.tipo == TipoPendencia::Erro)
                erros.insert({rotulo, critica.mensagem.trimmed()});
    QSet<Chave> varridas;
    for (const auto& casos : {CasosCadastro(), CasosLavra(), CasosUnidades()})
        for (const auto& [nome, caso] : casos)
            for (const QString& mensagem : QStringList{caso.mensagem} + caso.tambem)
                varridas.insert({CapituloDoCaso(caso).rotulo, mensagem.trimmed()});
    QSet<Chave> nomeadas;
    QStringList malNomeadas;
    for (const NaoVarrida& n : kNaoVarridas) {
        const Chave chave{n.capitulo, n.mensagem};
        nomeadas.insert(chave);
        if (!erros.contains(chave) || varridas.contains(chave) || n.motivo.isEmpty())
            malNomeadas << n.capitulo + QStringLiteral(": ") + n.mensagem;
    }
    QVERIFY2(malNomeadas.isEmpty(), qPrintable(malNomeadas.join(QLatin1Char('\n'))));

    QStringList esquecidas;
    for (const auto& [rotulo, criticas] : catalogos)
        for (const Critica& critica : criticas) {
            const Chave chave{rotulo, critica.mensagem.trimmed()};
            if (critica.tipo == TipoPendencia::Erro && !varridas.contains(chave) && !nomeadas.contains(chave))
                esquecidas << rotulo + QStringLiteral(": ") + chave.second;
        }
    esquecidas.removeDuplicates();
    QVERIFY2(esquecidas.isEmpty(), qPrintable(esquecidas.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstCriticasVarridas)
#include "tst_criticasvarridas.moc"
