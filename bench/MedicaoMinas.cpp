/*
 * Times the mines screen on a generated report of 200 mines: opening it, and moving from one grid
 * row to another. MedeMinas opens a copy of the database, has geraMinas fill it, measures the
 * opening through MedeTelaAquecida, then keeps one screen open and changes its row run after run.
 * The screen works on the shared connection and the report key in the global state, so both are
 * set up before it is created and released only after it is deleted.
 */
#include "MedicaoMinas.h"

#include "MedicaoTelas.h"
#include "controls/GradeMatriz.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "mining/dadosbasicos/frmMinDadBas.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace zev::bench {

namespace {

// Mines are numbered 1 to 200 and their names padded to three digits, so number order and name
// order agree; the row check in MedeMinas relies on row n showing mine n + 1.
constexpr int kMinas = 200;

// The report: titles in two municipalities, 200 mines each with two methods, two positions, a phase, a polygon
// of five points, a central point and an operator.
void geraMinas(const ChaveRelatorio& chave)
{
    Transacao transacao;
    Execucao ex;
    ex.executa(QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev) VALUES (?, ?)"),
               {chave.declarante, chave.anoBase});
    QList<QVariantList> titulos, substancias, municipios, minas, metodos, posicoes, fases, pontos, operadores, ligas;
    // Titles 000000 to 000019, alternating between municipalities 1706 and 1707. The mines below
    // use the same two municipalities and the same substance 6, so each matches some title.
    for (int t = 0; t < 20; ++t) {
        const QVariantList k{chave.declarante, chave.anoBase, QStringLiteral("%1").arg(t, 6, 10, QLatin1Char('0')),
                             QStringLiteral("2001")};
        titulos << k;
        substancias << k + QVariantList{6};
        municipios << k + QVariantList{1706 + t % 2};
    }
    for (int i = 1; i <= kMinas; ++i) {
        const QVariantList m{chave.declarante, chave.anoBase, i};
        minas << m + QVariantList{QStringLiteral("MINA %1").arg(i, 3, 10, QLatin1Char('0')), 1706 + i % 2, 6};
        metodos << m + QVariantList{3, 80} << m + QVariantList{20, 70};
        posicoes << m + QVariantList{1} << m + QVariantList{13};
        fases << m + QVariantList{4};
        // Point 5, for example, lies at 19°05' and 43°01', since 5 % 4 = 1. The central point
        // added after the loop repeats numbers 1 and 1 and differs from the first polygon point in
        // its S flag.
        for (int p = 1; p <= 5; ++p)
            pontos << m + QVariantList{p, p, QStringLiteral("N"), QStringLiteral("19°0%1'00''0").arg(p),
                                       QStringLiteral("43°0%1'00''0").arg(p % 4)};
        pontos << m + QVariantList{1, 1, QStringLiteral("S"), QStringLiteral("19°02'00''0"),
                                   QStringLiteral("43°02'00''0")};
        const QString operador = QStringLiteral("OP%1").arg(i);
        operadores << QVariantList{operador, QStringLiteral("OPERADORA %1").arg(i)};
        ligas << m + QVariantList{operador};
    }
    ex.executaLote(QStringLiteral("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM) VALUES "
                                  "(?, ?, ?, ?)"),
                   titulos);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, "
                                  "AnoVELM, IdSubstancia) VALUES (?, ?, ?, ?, ?)"),
                   substancias);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Municipio_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, "
                                  "AnoVELM, IdMunicipio) VALUES (?, ?, ?, ?, ?)"),
                   municipios);
    // The literals are the same for each mine; OperadaPorTerceiros is 1 because each one gets an
    // operator in the last batch.
    ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, DescMina, "
                                  "IdMunicipio, IdSubstancia, Endereco, RelacaoEsterilMinerio, UsoExplosivo, "
                                  "OperadaPorTerceiros, GrauMecanizacao) VALUES (?, ?, ?, ?, ?, ?, 'Estrada', "
                                  "'2,50/1,00', 1, 1, 2)"),
                   minas);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Minerador_Metodo_Lavra (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                  "IdMetodoLavra, RecuperacaoLavra) VALUES (?, ?, ?, ?, ?)"),
                   metodos);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Posicionamento_Geopolitico (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "IdMina, IdPosicionamentoGeopolitico) VALUES (?, ?, ?, ?)"),
                   posicoes);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Minerador_Fase_Exaustao (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                  "IdFaseExaustao) VALUES (?, ?, ?, ?)"),
                   fases);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Coordenada_Geografica_Mina (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                  "IdCoordenadaGeografica, Ponto, Central, Latitude, Longitude, Posicionamento) VALUES "
                                  "(?, ?, ?, ?, ?, ?, ?, ?, 'S')"),
                   pontos);
    ex.executaLote(
        QStringLiteral("INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, IdMunicipio) VALUES (?, ?, "
                       "1706)"),
        operadores);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Operada_Terceiros (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                  "OperadorMinaCPF_CNPJ) VALUES (?, ?, ?, ?)"),
                   ligas);
    // confirma runs only when ok() holds, so a reported error is never committed.
    if (!ex.ok() || !transacao.confirma())
        aborta(QStringLiteral("generating the mines: ") + ex.erro().text());
}

} // namespace

QList<Linha> MedeMinas(const QString& base, const QDir& pasta, int runs)
{
    const ChaveRelatorio chave{QStringLiteral("88.888.888/0001-88"), QStringLiteral("2008")};
    // Work goes on in a copy, which leaves base without the generated rows. It has to be open
    // before geraMinas, which takes no connection as a parameter.
    abre(copiaArquivo(base, pasta.filePath(QStringLiteral("minas.mdb"))));
    geraMinas(chave);
    const Linha abertura = MedeTelaAquecida(
        QStringLiteral("open frmMinDadBas, 200 mines"), chave, [] { return new frmMinDadBas; }, runs);

    // Moving through the grid: each run picks a row further down, as a click does.
    g.gstrMineradorCPF_CNPJ = chave.declarante;
    // The screen's constructor takes no key, so the report is chosen through these globals before
    // the screen is created.
    g.gstrAnoBaseZEV = chave.anoBase;
    QWidget principal;
    principal.resize(1024, 740);
    auto* area = new QMdiArea(&principal);
    (new QVBoxLayout(&principal))->addWidget(area);
    principal.show();
    auto* tela = new frmMinDadBas;
    area->addSubWindow(tela)->show();
    // Lets the first load and paint finish here, outside the timed row changes.
    QCoreApplication::processEvents();
    Linha mudanca{QStringLiteral("move to another mine of 200 (grid row)"),
                  1,
                  {},
                  {},
                  QStringLiteral("its statements on the shared connection, run again by SQLite alone")};
    for (int i = 0; i <= runs; ++i) {
        // Evaluates as 10 + ((i * 17) % 190), so rows stay within 10 to 199: i = 1 gives 27, i =
        // 11 gives 197, i = 12 wraps to 24. As 17 and 190 share no factor, consecutive rounds
        // always land on different rows.
        const int linha = 10 + i * 17 % (kMinas - 10);
        QList<QByteArray> comandos;
        double tempo = 0;
        {
            const Gravador gravador(handle(Conexao()));
            const Cronometro cronometro;
            tela->DataGridDabosMina()->setLinhaAtual(linha);
            // Inside the timed part, so that work the row change has queued, such as painting, is
            // counted too.
            QCoreApplication::processEvents();
            tempo = cronometro.tempo();
            comandos = gravador.comandos();
        }
        // Rows count from 0 and mines from 1: row 27 must show mine 28. Without this check, a row
        // change that loaded nothing would pass as a very fast one.
        if (tela->minaAtual() != linha + 1)
            aborta(QStringLiteral("the grid row did not show its mine"));
        // Round 0 is a warm-up: its row is checked but its time dropped, which leaves exactly
        // `runs` measurements.
        if (i == 0)
            continue;
        mudanca.nossos << tempo;
        mudanca.referencias << reexecuta(comandos, &mudanca.linhas);
    }
    // Deletes the subwindow and its screen now; left to principal's destructor, they would outlive
    // the global state and the connection released next.
    delete area;
    ReiniciaEstadoGlobal();
    FechaConexao();
    return {abertura, mudanca};
}

} // namespace zev::bench
