// Findings of the plant and mineral-water chapters that one screen alone can clear, each made on a plant or a
// complex and cleared through that screen as the user clears it (CasosUnidades.h).
#include "CasosUnidades.h"
#include "mining/dadosbasicos/frmMinDadBas.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "water/dadosbasicos/frmAguaMineralMina.h"
#include "water/fonte/frmAguaMineralFonte.h"

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::resolvidas;

namespace {

// A complete unit's screen as the user saves it with nothing changed: the unit Falha shown, a field typed over with
// what it holds; and the unit's rows the screen writes.
struct Guardada {
    // The only part of the row that guardadaComoEsta passes on to build its Caso; the other
    // members of that Caso stay empty.
    Unidade unidade;
    // Opens the screen, chooses the unit and presses save, but leaves the screen open:
    // guardadaComoEsta reads the messages first and closes it afterwards.
    std::function<void(Palco&)> salva;
    QStringList tabelas;
    // Pasted after WHERE for each of the tables, so all of them must have the column it names. A
    // bare column name, such as IdMina, holds for each row where that id is neither null nor zero,
    // not for one unit alone.
    QString filtro; // the unit's rows in them
};

// Built anew on each call. The keys name the test rows and are also how guardadaComoEsta finds its
// entry again.
std::map<QString, Guardada> guardadas()
{
    std::map<QString, Guardada> t;
    t["complex's basic data"] = {Unidade::Complexo,
                                 [](Palco& p) {
                                     auto* tela = p.abre<frmAguaMineralMina>();
                                     Teclado maos{tela};
                                     clicaLinhaDe(maos, tela->dtgrdAguaMineral(), QStringLiteral("IdAguaMineral"), 2);
                                     // The figure typed must be the one already stored: any other
                                     // would be saved and make the rows differ from those read
                                     // before.
                                     maos.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("1"));
                                     maos.botao(TelaCapitulo::BotaoSalvar);
                                 },
                                 {QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                                  QStringLiteral("tb_Coordenada_Geografica_Mina"),
                                  QStringLiteral("tb_Mina_Posicionamento_Geopolitico")},
                                 QStringLiteral("IdAguaMineral = 2")};
    t["complex's source"] = {
        Unidade::Complexo,
        [](Palco& p) {
            auto* tela = p.abre<frmAguaMineralFonte>();
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->Reservagrid(), QStringLiteral("IdAguaMineral"), 2);
            MaosDistribuicao::digitaValor(tela->controle<ValorMonetario>(QStringLiteral("txtVazaoMedia")),
                                          QStringLiteral("500"));
            maos.botao(TelaCapitulo::BotaoSalvar);
        },
        {QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
         QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"), QStringLiteral("tb_Agua_Mineral_Fonte_Uso")},
        QStringLiteral("IdAguaMineral")};
    t["mine's basic data"] = {
        Unidade::Mina,
        [](Palco& p) {
            auto* tela = p.abre<frmMinDadBas>();
            Teclado maos{tela};
            // The mine is picked by its place in the grid, not by its id, so the name shown is
            // checked before anything is typed. On a mismatch QCOMPARE records the failure and
            // returns from this lambda alone, so nothing is saved and guardadaComoEsta goes on.
            clicaCelula(tela->DataGridDabosMina(), 1, 0);
            QCOMPARE(maos.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), kMinaFalha.nome);
            clicaAba(tela->SSTab1(), 1);
            MaosDistribuicao::digitaValor(tela->controle<ValorMonetario>(QStringLiteral("txtFrentesdeLavra")),
                                          QStringLiteral("2"));
            maos.botao(TelaCapitulo::BotaoSalvar);
        },
        {QStringLiteral("tb_Mina_Minerador"), QStringLiteral("tb_Coordenada_Geografica_Mina"),
         QStringLiteral("tb_Mina_Posicionamento_Geopolitico"), QStringLiteral("tb_Mina_Minerador_Metodo_Lavra"),
         QStringLiteral("tb_Mina_Minerador_Fase_Exaustao")},
        QStringLiteral("IdMina")};
    t["plant's basic data"] = {Unidade::Usina,
                               [](Palco& p) {
                                   auto* tela = p.abre<frmUsinaDadosBasicos>();
                                   Teclado maos{tela};
                                   // Two choices in order: the owner in the first grid, then, on
                                   // the tab of index 1, the plant whose IdUsina is 2, the one the
                                   // filter below reads.
                                   clicaLinhaDe(maos, tela->DataGridUsinas(), QStringLiteral("ProprietarioCPF_CNPJ"),
                                                kDono);
                                   clicaAba(tela->SSTabCadUsinas(), 1);
                                   clicaLinhaDe(maos, tela->DataGridUsinaCompl(), QStringLiteral("IdUsina"), 2);
                                   maos.digita(QStringLiteral("txtNivelOciosidade"), QStringLiteral("10"));
                                   maos.botao(TelaCapitulo::BotaoSalvar);
                               },
                               {QStringLiteral("tb_Usina"), QStringLiteral("tb_Coordenada_Geografica_Usina"),
                                QStringLiteral("tb_Usina_Metodo_Beneficiamento")},
                               QStringLiteral("IdUsina = 2")};
    // Same screen as the entry above, saved without leaving the owner's part. tb_Usina is read as
    // well, so a change this save made to the owner's plants would show. The number written in the
    // filter has to be that of kDono, the row clicked.
    t["plant owner's data"] = {Unidade::Usina,
                               [](Palco& p) {
                                   auto* tela = p.abre<frmUsinaDadosBasicos>();
                                   Teclado maos{tela};
                                   clicaLinhaDe(maos, tela->DataGridUsinas(), QStringLiteral("ProprietarioCPF_CNPJ"),
                                                kDono);
                                   maos.digita(QStringLiteral("txtEnderecoUsina"), QStringLiteral("RUA DA USINA, 1"));
                                   maos.botao(TelaCapitulo::BotaoSalvar);
                               },
                               {QStringLiteral("tb_Proprietario_Usina"), QStringLiteral("tb_Usina")},
                               QStringLiteral("ProprietarioCPF_CNPJ = '33.333.333/0001-33'")};
    return t;
}

// Gives each row as text headed by its table, as in "tb_Usina|...", so a difference tells where it
// lies.
QStringList linhasDaUnidade(const Guardada& g)
{
    QStringList linhas;
    for (const QString& tabela : g.tabelas) {
        QStringList daTabela = Linhas(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE ") + g.filtro);
        // The query asks for no order, and a save that deletes and inserts rows again may change
        // it. Sorting within the table leaves only the contents to compare; equal rows are kept,
        // so a lost duplicate still shows.
        daTabela.sort();
        for (const QString& linha : daTabela)
            linhas << tabela + QLatin1Char('|') + linha;
    }
    return linhas;
}

} // namespace

class TstCriticasResolvidasUnidades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void resolvidaNaTela_data();
    void resolvidaNaTela();
    void guardadaComoEsta_data();
    void guardadaComoEsta();

private:
    // Declared before the window, so that it outlives it: members are destroyed in reverse order.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstCriticasResolvidasUnidades::init()
{
    // Qt Test calls init before each data row, so each one starts with a new program, report and
    // window.
    m_programa = std::make_unique<ProgramaTeste>();
    CriaRelatorio();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstCriticasResolvidasUnidades::cleanup()
{
    // The window goes before the program, the reverse of the order in init.
    m_janela.reset();
    m_programa.reset();
}

void TstCriticasResolvidasUnidades::resolvidaNaTela_data()
{
    // The column carries the name alone; the test looks the case up again by it.
    QTest::addColumn<QString>("caso");
    for (const auto& [nome, caso] : CasosUnidades())
        QTest::newRow(qPrintable(nome)) << nome;
}

void TstCriticasResolvidasUnidades::resolvidaNaTela()
{
    QFETCH(QString, caso);
    ResolveNaTela(CasosUnidades().at(caso), *m_janela, *m_programa);
}

// The complete units are what their screens store: a save that changes nothing of the unit Falha shows no message but
// the save's, stores every row of it as it was, and leaves its chapter "Ok".
void TstCriticasResolvidasUnidades::guardadaComoEsta_data()
{
    QTest::addColumn<QString>("tela");
    for (const auto& [nome, guardada] : guardadas())
        QTest::newRow(qPrintable(nome)) << nome;
}

void TstCriticasResolvidasUnidades::guardadaComoEsta()
{
    QFETCH(QString, tela);
    // Copied, not bound by reference: the map is a temporary that is gone at the end of this
    // statement.
    const Guardada g = guardadas().at(tela);
    const Caso caso{g.unidade, {}, {}, {}};
    AcrescentaFalha(caso);
    // The completeness result and the rows are both taken once the unit exists and before the
    // save, as the baseline for the comparisons at the end.
    const QStringList ok = executa(caso);
    const QStringList antes = linhasDaUnidade(g);
    Palco palco{*m_janela, *m_programa};
    g.salva(palco);
    // The texts are joined, so a second message would break the match as surely as a different
    // one.
    QCOMPARE(Textos(m_programa->mensagens()).join(QLatin1Char('|')), QStringLiteral("Registro alterado."));
    // Closed before the rows are read again, so whatever closing the screen writes is compared
    // too.
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(linhasDaUnidade(g).join(QLatin1Char('\n')), antes.join(QLatin1Char('\n')));
    QCOMPARE(executa(caso), ok);
}

QTEST_MAIN(TstCriticasResolvidasUnidades)
#include "tst_criticasresolvidasunidades.moc"
