#include "MedicaoEntrega.h"

#include "core/BancoDados.h"
#include "reportfiles/EntregaZev.h"
#include "reportfiles/Pendencias.h"
#include "reportfiles/ResumoZev.h"
#include "reportfiles/SegundoResumo.h"
#include "reportfiles/frmResumoZEV.h"
#include "reportfiles/frmResumoZEV2.h"

#include <QFile>
#include <QFileInfo>

namespace zev::bench {

namespace {

const QString kReplay = QStringLiteral("its statements on the shared connection, run again by SQLite alone");

// Reads a file and deflates it; returns the time.
double deflate(const QString& caminho, qint64* bytes)
{
    const Cronometro cronometro;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        aborta(QStringLiteral("cannot read %1").arg(caminho));
    const QByteArray comprimido = qCompress(arquivo.readAll());
    *bytes = comprimido.size();
    return cronometro.tempo();
}

// Runs an operation on the shared connection while recording its statements; returns its time and the
// time of its readings replayed.
std::pair<double, double> comReplay(const std::function<void()>& operacao, qint64* linhas)
{
    QList<QByteArray> comandos;
    double tempo = 0;
    {
        const Gravador gravador(handle(Conexao()));
        const Cronometro cronometro;
        operacao();
        tempo = cronometro.tempo();
        comandos = gravador.comandos();
    }
    return {tempo, reexecuta(comandos, linhas)};
}

} // namespace

QList<Linha> MedeEntrega(const QString& base, const QString& modelo, const ChaveRelatorio& chave, const QDir& pasta,
                         int runs, const std::function<double(const QString& destino)>& pisoCopia)
{
    // A program folder of its own: the template, and the work folder the build makes its files in.
    const QDir programa(pasta.filePath(QStringLiteral("programa")));
    const QDir destino(pasta.filePath(QStringLiteral("destino")));
    if (!QDir().mkpath(programa.filePath(QStringLiteral("Copia de Seguranca"))) || !QDir().mkpath(destino.path()))
        aborta(QStringLiteral("cannot make the delivery folders in %1").arg(pasta.path()));
    copiaArquivo(modelo, programa.filePath(QStringLiteral("ZEV2009.001")));
    abre(copiaArquivo(base, pasta.filePath(QStringLiteral("entrega.mdb"))));

    Linha criticas{QStringLiteral("completeness check, delivery run (VerificarAvisosErros)"), 0, {}, {}, kReplay};
    Linha resumo{QStringLiteral("summary table (MontaItensGerais, MontaItensAgua)"), 0, {}, {}, kReplay};
    Linha tela{QStringLiteral("summary screen opened (frmResumoZEV)"), 0, {}, {}, kReplay};
    Linha segundaTela{QStringLiteral("second summary screen opened (frmResumoZEV2)"), 0, {}, {}, kReplay};
    // What a screen adds to building its table: the grid it fills as the table grows.
    Linha telaTabela{QStringLiteral("summary screen / its table (frmResumoZEV)"),
                     0,
                     {},
                     {},
                     QStringLiteral("the summary's table built alone (MontagemResumo::monta), in the same run")};
    Linha segundaTabela{QStringLiteral("second summary screen / its table (frmResumoZEV2)"),
                        0,
                        {},
                        {},
                        QStringLiteral("the second summary's tables built alone (MontagemSegundoResumo::monta), in "
                                       "the same run")};
    Linha entrega{QStringLiteral("delivery file and receipt (GeraArquivoEnvio)"),
                  0,
                  {},
                  {},
                  QStringLiteral("the report copy's floor on the same template, plus a plain deflate of its "
                                 "database")};
    for (int i = 0; i < runs; ++i) {
        const auto [tempoCriticas, replayCriticas] = comReplay(
            [&] {
                VerificacaoPendencias verificacao(chave, true, CapitulosCritica());
                if (!verificacao.executa())
                    aborta(QStringLiteral("the check failed: ") + verificacao.erro().text());
            },
            &criticas.linhas);
        criticas.nossos << tempoCriticas;
        criticas.referencias << replayCriticas;

        const auto [tempoResumo, replayResumo] = comReplay(
            [&] {
                MontagemResumo montagem(chave);
                if (!montagem.monta())
                    aborta(QStringLiteral("the summary failed: ") + montagem.erro().text());
            },
            &resumo.linhas);
        resumo.nossos << tempoResumo;
        resumo.referencias << replayResumo;

        const auto [tempoTela, replayTela] = comReplay(
            [&] {
                frmResumoZEV janela({chave, QStringLiteral("Declarante"), programa.path()});
                if (janela.montagem().erro().isValid())
                    aborta(QStringLiteral("the summary screen failed: ") + janela.montagem().erro().text());
            },
            &tela.linhas);
        tela.nossos << tempoTela;
        tela.referencias << replayTela;

        const auto [tempoSegunda, replaySegunda] = comReplay(
            [&] {
                frmResumoZEV2 janela({chave, QStringLiteral("Declarante"), programa.path()});
                if (janela.montagem().erro().isValid())
                    aborta(QStringLiteral("the second summary failed: ") + janela.montagem().erro().text());
            },
            &segundaTela.linhas);
        segundaTela.nossos << tempoSegunda;
        segundaTela.referencias << replaySegunda;

        const Cronometro cronometroSegunda;
        {
            MontagemSegundoResumo montagem(chave);
            if (!montagem.monta())
                aborta(QStringLiteral("the second summary failed: ") + montagem.erro().text());
        }
        const double tabelaSegunda = cronometroSegunda.tempo();
        telaTabela.nossos << tempoTela;
        telaTabela.referencias << tempoResumo;
        segundaTabela.nossos << tempoSegunda;
        segundaTabela.referencias << tabelaSegunda;

        for (const QString& arquivo : destino.entryList(QDir::Files))
            QFile::remove(destino.filePath(arquivo));
        GeracaoEntrega geracao({chave.declarante, QStringLiteral("Declarante"), chave.anoBase.toInt()}, programa.path(),
                               destino.path());
        const Cronometro cronometro;
        if (!geracao.GeraArquivoEnvio())
            aborta(QStringLiteral("the delivery failed: ") + geracao.falha()->mensagem);
        entrega.nossos << cronometro.tempo();
        entrega.linhas = QFileInfo(geracao.strCaminhoFinal()).size();

        const QString piso = copiaArquivo(modelo, pasta.filePath(QStringLiteral("entrega-piso.001")));
        qint64 comprimido = 0;
        entrega.referencias << pisoCopia(piso) + deflate(piso, &comprimido);
    }
    FechaConexao();
    saida() << QStringLiteral("delivery file %1 bytes\n").arg(entrega.linhas);
    return {criticas, resumo, tela, segundaTela, telaTabela, segundaTabela, entrega};
}

} // namespace zev::bench
