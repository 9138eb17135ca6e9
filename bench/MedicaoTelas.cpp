/*
 * Times how long the program's screens take to open on a generated report, and sets each time
 * beside a reference. A Tela says what to open; abreTela opens it in a QMdiArea, times it and
 * destroys it; primeira, repetida and contraVazio gather those times into Linha results. MedeTelas
 * runs all three on one database, while ComparaTelas times the same screens on two databases in
 * turn. The screens are told which report to show through the global state g and read it on the
 * shared connection, so both must be set before an opening. Needs a running Qt application.
 */
#include "MedicaoTelas.h"

#include "capitulos/TelasCapitulos.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/Dicas.h"
#include "core/EstadoGlobal.h"
#include "mining/cfem/frmProducaoBrutaCFEM.h"
#include "mining/custo/frmCustoLavraMina.h"
#include "mining/dadosbasicos/frmCadastroOperadorMina.h"
#include "mining/dadosbasicos/frmMinDadBas.h"
#include "mining/insumosmaquinas/ItensMina.h"
#include "mining/investimento/frmMinCusInv.h"
#include "mining/maoobra/frmMinMaoObra.h"
#include "mining/meioambiente/frmMinMeioAmb.h"
#include "mining/mercado/frmMinaMercConsumidor.h"
#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"
#include "mining/movimento/frmProducaoBrutaMP.h"
#include "mining/movimento/frmTransferencia.h"
#include "mining/projecao/frmProducaoBrutaProjCaract.h"
#include "mining/recursos/frmMinRecursosMinerais.h"
#include "mining/tecnico/frmMinRTExecLavra.h"
#include "plant/balanco/frmProducaoBeneficiadaBalanco.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos_Transferencia.h"
#include "plant/cfem/frmProducaoBeneficiadaCFEM.h"
#include "plant/custo/frmCustoTratamentoUsina.h"
#include "plant/insumosmaquinas/ItensUsina.h"
#include "plant/investimento/frmUsinaCustoInvestimento.h"
#include "plant/maoobra/frmUsinaMaoDeObra.h"
#include "plant/meioambiente/frmUsinaMeioAmbiente.h"
#include "plant/mercado/frmUsinaMercConsumidor.h"
#include "plant/mercado/frmUsinaMercConsumidorDistribuicao.h"
#include "plant/movimento/frmProducaoBeneficiadaMP.h"
#include "plant/projecao/frmProducaoBeneficiadaProjCaract.h"
#include "registration/composicao/frmComposicaoSocietaria.h"
#include "registration/declarante/frmInfCadCadPessFis.h"
#include "registration/declarante/frmInfCadCadPessJur.h"
#include "registration/informacoes/frmInfAdicionais.h"
#include "registration/representantes/frmInfCadReprVELM.h"
#include "registration/responsavel/frmInfCadRespTecZEV.h"
#include "reportfiles/frmSelecionarRelatorio.h"
#include "rights/agrupamento/frmDirRegMinas.h"
#include "rights/cessao/frmCessaoArrendamento.h"
#include "rights/legal/frmDirCaracLegal.h"
#include "rights/operacional/frmDirCaractOperacional.h"
#include "shell/Despachante.h"
#include "unidades/insumosmaquinas/TelaInsumosMaquinas.h"
#include "unidades/matriz/TelaMatriz.h"
#include "unidades/terceiros/frmCadastroFornecedor.h"
#include "water/agrupamento/frmAguaAgrupamento.h"
#include "water/cfem/frmAguaMovCFEM.h"
#include "water/classificacao/frmClassificacaoFonte.h"
#include "water/custo/frmCustoProducaoAgua.h"
#include "water/dadosbasicos/frmAguaMineralMina.h"
#include "water/fonte/frmAguaMineralFonte.h"
#include "water/insumosmaquinas/ItensComplexo.h"
#include "water/investimento/frmAguaMineralInvestimento.h"
#include "water/maoobra/frmAguaMineralMaoObra_Acidente.h"
#include "water/mercado/frmAguaMineralMercConsumidor.h"
#include "water/mercado/frmAguaMineralMercConsumidorDistribuicao.h"
#include "water/movimento/frmAguaMineralMovProducao.h"
#include "water/projecao/frmAguaMineralProjecaoMovProd.h"
#include "water/tecnico/frmAguaMineralRespLavra.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace zev::bench {

namespace {

// Describes the reference in the lines of primeira and repetida, where referencias holds times
// from reexecuta. contraVazio and ComparaTelas use other openings as their reference, so they
// carry their own text.
const QString kPiso = QStringLiteral("its statements on the shared connection, run again by SQLite alone");

// One opening to measure. It is described by cria or by no, never by both: abreTela looks at no
// first and calls cria only when no is empty. The default on no lets the entries that give just a
// name, a report and a factory stay short.
struct Tela {
    // Names the line in the results, and is also the text that the filters of ZEV_BENCH_TELAS and
    // ZEV_BENCH_COMANDOS are matched against. Rewording it changes which filters find the screen.
    QString operacao;
    // The report to show. Most factories below take no argument, so whoever opens a Tela must
    // first copy this key into g; abreTela does not do it.
    ChaveRelatorio chave;
    // Called again for each opening, because abreTela destroys the screen it gets. It must return
    // a new widget without a parent, which the work area then takes over. Node entries leave it
    // empty, and calling an empty std::function throws.
    std::function<QWidget*()> cria;
    // A node of the chapter tree: the screen opened through the chapter dispatcher as a click on the node opens it
    // (on the node's tab), in place of cria.
    QString no = {};
};

// The program's chapter screens by form name, as the main window registers them.
const RegistroTelas& registro()
{
    // Built on the first call and kept until the process ends. abreTela asks for it only when it
    // opens a node, after the clock has started, so the first node opened also pays for the
    // registration and later ones do not.
    static const RegistroTelas telas = [] {
        RegistroTelas r;
        RegistraTelasCapitulos(r);
        return r;
    }();
    return telas;
}

// Opens a screen in the work area, as the chapter dispatcher does (or through it, for a node), and lets it paint;
// returns the time. The screen is then thrown away without its closing questions.
double abreTela(QMdiArea& area, const Tela& tela)
{
    // The clock starts before the screen exists, so the time covers its constructor, whatever it
    // reads from the database there, showing it and the first round of events.
    const Cronometro cronometro;
    QMdiSubWindow* janela = nullptr;
    // Both branches must end with the sub-window that frames the screen, since that is what gets
    // destroyed below.
    if (tela.no.isEmpty()) {
        janela = area.addSubWindow(tela.cria());
        janela->show();
        area.setActiveSubWindow(janela);
    } else {
        // Only the declarant is handed over here; the base year is not, so g has to hold it
        // already. The screen comes back as the widget inside the frame, hence the step up to its
        // parent. A null screen, or a parent that is not a QMdiSubWindow, leaves janela null and
        // ends the run with the node's name.
        TelaCapitulo* aberta = AbreTelaDoNo(area, registro(), tela.no, tela.chave.declarante);
        janela = aberta != nullptr ? qobject_cast<QMdiSubWindow*>(aberta->parentWidget()) : nullptr;
        if (janela == nullptr)
            aborta(QStringLiteral("node %1 opened no screen").arg(tela.no));
    }
    // Showing a widget only queues its layout and paint events. Without this round they would be
    // left out of the time and would fall into a later measurement.
    QCoreApplication::processEvents();
    // Read before the teardown, so destroying the screen is not part of the result.
    const double tempo = cronometro.tempo();
    // Deleting the frame deletes the screen inside it. No close event is sent this way, and that
    // is why no closing question can appear and block the run.
    delete janela;
    // Objects released with deleteLater during the opening or the teardown wait for a
    // deferred-delete event, which processEvents does not deliver by itself here. Flushing them
    // now keeps them from piling up over the runs or being destroyed inside the next timed
    // opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tempo;
}

// What a combo needs to list one catalogue: the table, its code column and its description column.
struct Catalogo {
    QString tabela;
    QString item;
    QString texto;
};

// Catalogue tables with a numeric code IdX and a description DescX, in the schema's order; the
// municipalities, which screens list one state at a time, are left out.
QList<Catalogo> catalogos(int quantos)
{
    // Needs the shared connection open on a database with the program's schema. Returns at most
    // quantos entries, and fewer when the schema has fewer matching tables.
    QSqlQuery q(Conexao());
    // The schema is joined twice with its own column list: k finds the key, d the description.
    // substr(k.name, 3) drops the leading Id, so a key IdUF asks for a column DescUF in the same
    // table, and a table without that pair gives no row. The NOT EXISTS part drops tables with a
    // MineradorCPF_CNPJ column, which hold rows of a declarant rather than a shared list.
    if (!q.exec(QStringLiteral(
            "SELECT m.name, k.name, d.name FROM sqlite_master m, pragma_table_info(m.name) k, "
            "pragma_table_info(m.name) d "
            "WHERE m.type = 'table' AND m.name <> 'tb_Municipio' AND k.pk = 1 AND k.type = 'INTEGER' "
            "AND k.name LIKE 'Id%' "
            "AND d.name = 'Desc' || substr(k.name, 3) AND NOT EXISTS "
            "(SELECT 1 FROM pragma_table_info(m.name) r WHERE r.name = 'MineradorCPF_CNPJ') ORDER BY m.rowid")))
        aborta(QStringLiteral("reading the catalogues: ") + q.lastError().text());
    QList<Catalogo> lista;
    while (q.next() && lista.size() < quantos)
        lista << Catalogo{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    return lista;
}

// A chapter screen's worth of combos: nineteen catalogues and the municipalities of one state.
QWidget* telaDeCombos(const QList<Catalogo>& lista)
{
    // Has no parent, because the work area adopts it in abreTela. The combos are its children and
    // go with it, so each opening fills all of them again.
    auto* tela = new QWidget;
    tela->resize(800, 600);
    // Lays the combos out four to a row. Index 5 falls in column 1, row 1, at x = 10 + 195 = 205
    // and y = 10 + 40 = 50. Index 19, the last of twenty, falls in column 3, row 4, at x = 595 and
    // y = 170, and ends at x = 780, inside the 800 wide screen.
    const auto combo = [tela](int indice) {
        auto* c = new UCComboBox(tela, QStringLiteral("cmbDB%1").arg(indice));
        c->setGeometry(10 + (indice % 4) * 195, 10 + (indice / 4) * 40, 185, 21);
        c->setConexao(Conexao());
        return c;
    };
    // Counts the cells used. After the loop it equals the size of the list, so the municipalities
    // take the next free cell whatever number of catalogues was found.
    int indice = 0;
    for (const Catalogo& c : lista) {
        UCComboBox* caixa = combo(indice++);
        // The query, the code column and the text column are set before preencheCombo, which runs
        // the query and fills the list from them.
        caixa->setQuery(c.tabela);
        caixa->setCampoItem(c.item);
        caixa->setCampoTexto(c.texto);
        if (!caixa->preencheCombo())
            aborta(QStringLiteral("filling %1: %2").arg(c.tabela, caixa->erro().text()));
    }
    // Unlike the catalogues, this combo gets a full SELECT with a bound value, so it also
    // exercises the path with a parameter.
    UCComboBox* municipios = combo(indice);
    municipios->setQuery(QStringLiteral("SELECT * FROM tb_Municipio WHERE IdUF = ?"), {QStringLiteral("MG")});
    municipios->setCampoItem(QStringLiteral("IdMunicipio"));
    municipios->setCampoTexto(QStringLiteral("DescMunicipio"));
    if (!municipios->preencheCombo())
        aborta(QStringLiteral("filling the municipalities: ") + municipios->erro().text());
    return tela;
}

// The mine screen's operator dialog showing a company, as the mine screen keeps it with its row.
QWidget* DialogoOperador(const ChaveRelatorio& chave)
{
    // Static, so the matrix is still there after this function returns, for as long as the dialog
    // is open. It is therefore shared by all openings, and limpa clears it so that each one starts
    // from the same content. Only one such dialog may be open at a time, which abreTela ensures by
    // destroying each screen before it returns.
    static mineracao::MatrizOperador matriz;
    matriz.limpa();
    matriz[0] = QStringLiteral("66.666.666/0001-66");
    matriz[1] = QStringLiteral("OPERADOR");
    matriz[9] = QStringLiteral("1411");
    matriz[23] = QStringLiteral("MG");
    return new frmCadastroOperadorMina(chave, matriz);
}

// The mass balance's supplier dialog over a full list of suppliers, each with two municipalities.
QWidget* DialogoFornecedores(const ChaveRelatorio& chave)
{
    // Both lists outlive the call for the dialog's sake and so persist between openings. Without
    // the clear, municipios would grow by two entries per supplier each time, and later runs would
    // measure a longer list than earlier ones.
    static mineracao::MatrizFornecedor matriz;
    static QStringList municipios;
    matriz.limpa();
    municipios.clear();
    // The matrix is indexed from 1 through its call operator, so the last row is Linhas itself and
    // not Linhas - 1.
    for (int i = 1; i <= mineracao::MatrizFornecedor::Linhas; ++i) {
        // The number is padded to two digits to keep the identifier's width: row 7 gives
        // 07.222.333/0001-81 and row 12 gives 12.222.333/0001-81. The identifiers must differ,
        // because the entries of municipios refer to their supplier by this text, as in
        // 07.222.333/0001-81;1411.
        const QString id = QStringLiteral("%1.222.333/0001-81").arg(i, 2, 10, QLatin1Char('0'));
        matriz(i) = {id, QStringLiteral("FORNECEDOR %1").arg(i), {}, {}, QStringLiteral("1000"), QStringLiteral("-1")};
        municipios << id + QStringLiteral(";1411") << id + QStringLiteral(";1706");
    }
    // With all rows filled, the row number passed is one past the last: for 50 rows it is 51.
    return new frmCadastroFornecedor({chave, 601, QStringLiteral("HEMATITA"), mineracao::MatrizFornecedor::Linhas + 1,
                                      QStringLiteral("t"), matriz, municipios, [] {}});
}

// The large report's raw-production line with the most plants, as the movement screen hands it to its plant-feed
// dialog (treatment and transfers on the line: both kinds offered).
QWidget* DialogoTransferencia(const ChaveRelatorio& chave, const mineracao::LinhaMovimento& linha)
{
    // Static for the same reason as in the dialogs above, but reloaded on each opening. The
    // loading happens inside cria, so its time counts as part of opening the dialog. It must come
    // before the constructor call, which takes both proximaLinha and the loaded lines.
    static mineracao::TransferenciasLinha transferencias;
    if (!transferencias.carrega(chave, linha))
        aborta(QStringLiteral("reading the line's plants"));
    return new frmTransferencia({chave,
                                 linha,
                                 QStringLiteral("MINA"),
                                 QStringLiteral("000.001/2000"),
                                 QStringLiteral("MUNICIPIO"),
                                 QStringLiteral("MINERIO  (t)"),
                                 QStringLiteral("t"),
                                 false,
                                 {0, 100, 100, 0},
                                 transferencias.proximaLinha(),
                                 transferencias,
                                 [] {}});
}

// Finds the movement line with the most plant rows, the heaviest case for the transfer dialog.
// Rows are grouped by the five columns that identify a line, and the largest group wins: of groups
// with 3, 7 and 2 rows, the one with 7. Between equal groups SQLite may pick any. A report without
// such a row ends the run, so the report measured must have at least one.
mineracao::LinhaMovimento LinhaComMaisUsinas(const ChaveRelatorio& chave)
{
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("SELECT IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio FROM tb_Minerio_Transferencia_Usina "
                             "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? GROUP BY IdMina, VELM, AnoVELM, "
                             "IdMunicipio, IdMinerio ORDER BY COUNT(*) DESC LIMIT 1"));
    q.addBindValue(chave.declarante);
    q.addBindValue(chave.anoBase);
    if (!q.exec() || !q.next())
        aborta(QStringLiteral("finding a line with plants: ") + q.lastError().text());
    // The values are given by position, so the columns of the SELECT and the fields of
    // LinhaMovimento must stay in the same order.
    return {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toLongLong(),
            q.value(4).toLongLong()};
}

// The plant registration as the raw-production transfer dialog opens it for the line given (treatment at the mine).
QWidget* CadastroUsinaTransferencia(const mineracao::LinhaMovimento& linha)
{
    // Carries the mine and the line but no report key. The same line can therefore be used for the
    // large report and for one with no rows, and g decides which report the screen reads.
    usina::AberturaUsinaTransferencia abertura;
    abertura.origem = usina::kOrigemProdBruta;
    abertura.tituloDialogo = usina::kTituloTratamentoNaMina;
    abertura.mina = QStringLiteral("MINA");
    abertura.idMina = linha.idMina;
    abertura.velm = linha.velm;
    abertura.anoVelm = linha.anoVelm;
    abertura.idMunicipio = linha.idMunicipio;
    return new frmUsinaDadosBasicos_Transferencia(abertura, {});
}

// The first opening of a screen in the process: one run, its own floor.
Linha primeira(QMdiArea& area, const Tela& tela)
{
    // Set before the opening, since the screens read the report from here.
    g.gstrMineradorCPF_CNPJ = tela.chave.declarante;
    g.gstrAnoBaseZEV = tela.chave.anoBase;
    Linha l{tela.operacao + QStringLiteral(", first"), 0, {}, {}, kPiso};
    QList<QByteArray> comandos;
    {
        // The recorder lives only in this block. The list is copied out before it ends, and it
        // ends before reexecuta, so the repeated statements are not recorded along with the
        // screen's own.
        const Gravador gravador(handle(Conexao()));
        l.nossos << abreTela(area, tela);
        comandos = gravador.comandos();
    }
    // The floor is timed once, as there is only one first opening to set it against. The call also
    // reports the number of rows read, through the pointer.
    l.referencias << reexecuta(comandos, &l.linhas);
    return l;
}

// Measures a screen that has been opened before. One opening that is not timed records the
// statements and leaves caches filled, then each run times an opening and the recorded statements
// one after the other. With runs at 5 there are 6 openings and 5 pairs of times; with 0 both lists
// stay empty.
Linha repetida(QMdiArea& area, const Tela& tela, int runs)
{
    g.gstrMineradorCPF_CNPJ = tela.chave.declarante;
    g.gstrAnoBaseZEV = tela.chave.anoBase;
    Linha l{tela.operacao + QStringLiteral(", warm"), 0, {}, {}, kPiso};
    QList<QByteArray> comandos;
    {
        const Gravador gravador(handle(Conexao()));
        abreTela(area, tela);
        comandos = gravador.comandos();
    }
    // Taking the two times in turn lets a slow spell of the machine weigh on both sides alike. No
    // recorder is attached to the timed openings, and the same recorded list serves as the floor
    // for all of them.
    for (int i = 0; i < runs; ++i) {
        l.nossos << abreTela(area, tela);
        l.referencias << reexecuta(comandos, &l.linhas);
    }
    return l;
}

// The declarant of the report with no rows the screens are also opened on: no row of the database names it.
const QString kDeclaranteVazio = QStringLiteral("00.000.000/0000-00");

// Warm opening on the report against the same screen's warm opening on a report with no rows, taking turns run by
// run (one opening of each not measured first): what the report's rows add over what the widgets cost.
Linha contraVazio(QMdiArea& area, const Tela& tela, const Tela& vazia, int runs)
{
    Linha l{tela.operacao + QStringLiteral(", warm, large / empty"),
            0,
            {},
            {},
            QStringLiteral("the same screen on a report with no rows, same run")};
    // Hides the function of the same name that opens a database; in here it opens a screen. The
    // report is set at each call because the two screens alternate, and without it the second
    // would show the report of the first.
    const auto abre = [&area](const Tela& t) {
        g.gstrMineradorCPF_CNPJ = t.chave.declarante;
        g.gstrAnoBaseZEV = t.chave.anoBase;
        return abreTela(area, t);
    };
    abre(tela);
    abre(vazia);
    for (int i = 0; i < runs; ++i) {
        l.nossos << abre(tela);
        l.referencias << abre(vazia);
    }
    return l;
}

// The screens measured, on a report of the database open on the shared connection; the plant-feed dialog shows
// linhaTransferencias (read from the large report: on a report without it, the dialog lists no plant). The
// natural-person screen opens a new report (the generated declarants are companies).
QList<Tela> todasAsTelas(const ChaveRelatorio& chave, const mineracao::LinhaMovimento& linhaTransferencias)
{
    // The order and number of entries must not depend on the report, because MedeTelas and
    // ComparaTelas pair two of these lists by index. The factories capture the key and the line by
    // value, as they are called long after this function has returned. Entries with a fixed key of
    // their own show that same report whichever key is passed in, so for them contraVazio opens
    // one report on both sides.
    return {
        {QStringLiteral("open frmInfCadCadPessFis (new report)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmInfCadCadPessFis; }},
        {QStringLiteral("open frmInfCadCadPessJur (large report)"), chave, [] { return new frmInfCadCadPessJur; }},
        {QStringLiteral("open frmInfCadReprVELM (large report)"), chave, [] { return new frmInfCadReprVELM; }},
        {QStringLiteral("open frmDirCaractOperacional (large report)"), chave,
         [] { return new frmDirCaractOperacional; }},
        {QStringLiteral("open frmInfCadRespTecZEV (large report)"), chave, [] { return new frmInfCadRespTecZEV; }},
        {QStringLiteral("open frmDirRegMinas (large report)"), chave, [] { return new frmDirRegMinas; }},
        {QStringLiteral("open frmCessaoArrendamento (large report)"), chave, [] { return new frmCessaoArrendamento; }},
        {QStringLiteral("open frmDirCaracLegal (large report)"), chave, [] { return new direitos::frmDirCaracLegal; }},
        {QStringLiteral("open frmCadastroOperadorMina (a company operator)"), chave,
         [chave] { return DialogoOperador(chave); }},
        {QStringLiteral("open frmCadastroFornecedor (50 suppliers)"), chave,
         [chave] { return DialogoFornecedores(chave); }},
        {QStringLiteral("open frmSelecionarRelatorio (the stored reports)"), chave,
         [] { return new frmSelecionarRelatorio(QString()); }},
        {QStringLiteral("open frmMinRecursosMinerais (large report)"), chave,
         [] { return new frmMinRecursosMinerais; }},
        {QStringLiteral("open frmMinCusInv (large report)"), chave, [] { return new frmMinCusInv; }},
        {QStringLiteral("open frmMinMaoObra (large report)"), chave, [] { return new frmMinMaoObra; }},
        {QStringLiteral("open frmMinDadBas (large report)"), chave, [] { return new frmMinDadBas; }},
        {QStringLiteral("open frmProducaoBrutaMP (large report)"), chave, [] { return new frmProducaoBrutaMP; }},
        {QStringLiteral("open frmTransferencia (the large report's line with the most plants)"), chave,
         [chave, linhaTransferencias] { return DialogoTransferencia(chave, linhaTransferencias); }},
        {QStringLiteral("open frmProducaoBrutaCFEM (large report)"), chave, [] { return new frmProducaoBrutaCFEM; }},
        {QStringLiteral("open frmCustoLavraMina (large report)"), chave, [] { return new frmCustoLavraMina; }},
        {QStringLiteral("open frmMinaMercConsumidorDistribuicao (large report)"), chave,
         [] { return new frmMinaMercConsumidorDistribuicao; }},
        {QStringLiteral("open frmMinaMercConsumidor (large report)"), chave, [] { return new frmMinaMercConsumidor; }},
        {QStringLiteral("open frmUsinaMercConsumidor (large report)"), chave,
         [] { return new frmUsinaMercConsumidor; }},
        {QStringLiteral("open frmUsinaMercConsumidor (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmUsinaMercConsumidor; }},
        {QStringLiteral("open frmAguaMineralMercConsumidor (large report)"), chave,
         [] { return new frmAguaMineralMercConsumidor; }},
        {QStringLiteral("open frmAguaMineralMercConsumidor (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralMercConsumidor; }},
        {QStringLiteral("open frmAguaMineralMina (large report)"), chave, [] { return new frmAguaMineralMina; }},
        {QStringLiteral("open frmAguaAgrupamento (large report)"), chave, [] { return new frmAguaAgrupamento; }},
        {QStringLiteral("open frmAguaMineralFonte (large report)"), chave, [] { return new frmAguaMineralFonte; }},
        {QStringLiteral("open frmAguaMineralFonte (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralFonte; }},
        {QStringLiteral("open frmClassificacaoFonte (large report)"), chave, [] { return new frmClassificacaoFonte; }},
        {QStringLiteral("open frmClassificacaoFonte (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmClassificacaoFonte; }},
        {QStringLiteral("open frmAguaMineralMaoObra_Acidente (large report)"), chave,
         [] { return new frmAguaMineralMaoObra_Acidente; }},
        {QStringLiteral("open frmAguaMineralInvestimento (large report)"), chave,
         [] { return new frmAguaMineralInvestimento; }},
        {QStringLiteral("open frmAguaMineralInvestimento (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralInvestimento; }},
        {QStringLiteral("open frmUsinaDadosBasicos (large report)"), chave, [] { return new frmUsinaDadosBasicos; }},
        {QStringLiteral("open frmUsinaMaoDeObra (large report)"), chave, [] { return new frmUsinaMaoDeObra; }},
        {QStringLiteral("open frmUsinaDadosBasicos (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmUsinaDadosBasicos; }},
        {QStringLiteral("open frmUsinaDadosBasicos_Transferencia (large report)"), chave,
         [linhaTransferencias] { return CadastroUsinaTransferencia(linhaTransferencias); }},
        {QStringLiteral("open frmUsinaDadosBasicos_Transferencia (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [linhaTransferencias] { return CadastroUsinaTransferencia(linhaTransferencias); }},
        {QStringLiteral("open frmUsinaCustoInvestimento (large report)"), chave,
         [] { return new frmUsinaCustoInvestimento; }},
        {QStringLiteral("open frmUsinaCustoInvestimento (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmUsinaCustoInvestimento; }},
        {QStringLiteral("open frmCustoTratamentoUsina (large report)"), chave,
         [] { return new frmCustoTratamentoUsina; }},
        {QStringLiteral("open frmCustoTratamentoUsina (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmCustoTratamentoUsina; }},
        {QStringLiteral("open frmUsinaMercConsumidorDistribuicao (large report)"), chave,
         [] { return new frmUsinaMercConsumidorDistribuicao; }},
        {QStringLiteral("open frmUsinaMercConsumidorDistribuicao (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmUsinaMercConsumidorDistribuicao; }},
        {QStringLiteral("open frmProducaoBeneficiadaMP (large report)"), chave,
         [] { return new frmProducaoBeneficiadaMP; }},
        {QStringLiteral("open frmProducaoBeneficiadaMP (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmProducaoBeneficiadaMP; }},
        {QStringLiteral("open frmProducaoBeneficiadaCFEM (large report)"), chave,
         [] { return new frmProducaoBeneficiadaCFEM; }},
        {QStringLiteral("open frmProducaoBeneficiadaCFEM (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmProducaoBeneficiadaCFEM; }},
        {QStringLiteral("open frmMinRTExecLavra (large report)"), chave, [] { return new frmMinRTExecLavra; }},
        {QStringLiteral("open frmMinRTExecLavra (new report)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmMinRTExecLavra; }},
        {QStringLiteral("open frmComposicaoSocietaria (large report)"), chave,
         [] { return new frmComposicaoSocietaria; }},
        {QStringLiteral("open frmInfAdicionais (large report)"), chave, [] { return new frmInfAdicionais; }},
        {QStringLiteral("open frmAguaMineralRespLavra (large report)"), chave,
         [] { return new frmAguaMineralRespLavra; }},
        {QStringLiteral("open frmAguaMineralRespLavra (new report)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralRespLavra; }},
        {QStringLiteral("open frmProducaoBrutaProjCaract (large report)"), chave,
         [] { return new frmProducaoBrutaProjCaract; }},
        {QStringLiteral("open frmProducaoBrutaProjCaract (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmProducaoBrutaProjCaract; }},
        {QStringLiteral("open frmMinMeioAmb (large report)"), chave, [] { return new frmMinMeioAmb; }},
        {QStringLiteral("open frmMinMeioAmb (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmMinMeioAmb; }},
        {QStringLiteral("open frmAgrupamentoInsumos (large report)"), chave, [] { return new frmAgrupamentoInsumos; }},
        {QStringLiteral("open frmAgrupamentoInsumos (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAgrupamentoInsumos; }},
        {QStringLiteral("open frmAgrupamentoMaqEquipamentos (large report)"), chave,
         [] { return new frmAgrupamentoMaqEquipamentos; }},
        {QStringLiteral("open frmAgrupamentoMaqEquipamentos (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAgrupamentoMaqEquipamentos; }},
        {QStringLiteral("open frmBalancoEnergetico (large report)"), chave, [] { return new frmBalancoEnergetico; }},
        {QStringLiteral("open frmBalancoEnergetico (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmBalancoEnergetico; }},
        {QStringLiteral("open frmBalancoHidrico (large report)"), chave, [] { return new frmBalancoHidrico; }},
        {QStringLiteral("open frmBalancoHidrico (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmBalancoHidrico; }},
        {QStringLiteral("open frmProducaoBeneficiadaProjCaract (large report)"), chave,
         [] { return new frmProducaoBeneficiadaProjCaract; }},
        {QStringLiteral("open frmProducaoBeneficiadaProjCaract (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmProducaoBeneficiadaProjCaract; }},
        {QStringLiteral("open frmProducaoBeneficiadaBalanco (large report)"), chave,
         [] { return new frmProducaoBeneficiadaBalanco; }},
        {QStringLiteral("open frmProducaoBeneficiadaBalanco (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmProducaoBeneficiadaBalanco; }},
        {QStringLiteral("open frmUsinaMeioAmbiente (large report)"), chave, [] { return new frmUsinaMeioAmbiente; }},
        {QStringLiteral("open frmUsinaMeioAmbiente (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmUsinaMeioAmbiente; }},
        {QStringLiteral("open frmCustoProducaoAgua (large report)"), chave, [] { return new frmCustoProducaoAgua; }},
        {QStringLiteral("open frmCustoProducaoAgua (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmCustoProducaoAgua; }},
        {QStringLiteral("open frmAguaMineralInsumos (large report)"), chave, [] { return new frmAguaMineralInsumos; }},
        {QStringLiteral("open frmAguaMineralInsumos (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralInsumos; }},
        {QStringLiteral("open frmAguaMineralMaqEquip (large report)"), chave,
         [] { return new frmAguaMineralMaqEquip; }},
        {QStringLiteral("open frmAguaMineralMaqEquip (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralMaqEquip; }},
        {QStringLiteral("open frmLavraInsumos (large report)"), chave, [] { return new frmLavraInsumos; }},
        {QStringLiteral("open frmLavraInsumos (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmLavraInsumos; }},
        {QStringLiteral("open frmLavraMaqEquip (large report)"), chave, [] { return new frmLavraMaqEquip; }},
        {QStringLiteral("open frmLavraMaqEquip (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmLavraMaqEquip; }},
        {QStringLiteral("open frmBeneficiamentoInsumos (large report)"), chave,
         [] { return new frmBeneficiamentoInsumos; }},
        {QStringLiteral("open frmBeneficiamentoInsumos (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmBeneficiamentoInsumos; }},
        {QStringLiteral("open frmUsinaMaqEquip (large report)"), chave, [] { return new frmUsinaMaqEquip; }},
        {QStringLiteral("open frmUsinaMaqEquip (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmUsinaMaqEquip; }},
        {QStringLiteral("open frmAguaMineralProjecaoMovProd (large report)"), chave,
         [] { return new frmAguaMineralProjecaoMovProd; }},
        {QStringLiteral("open frmAguaMineralProjecaoMovProd (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralProjecaoMovProd; }},
        {QStringLiteral("open frmAguaMineralMovProducao (large report)"), chave,
         [] { return new frmAguaMineralMovProducao; }},
        {QStringLiteral("open frmAguaMineralMovProducao (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralMovProducao; }},
        {QStringLiteral("open frmAguaMineralMercConsumidorDistribuicao (large report)"), chave,
         [] { return new frmAguaMineralMercConsumidorDistribuicao; }},
        {QStringLiteral("open frmAguaMineralMercConsumidorDistribuicao (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMineralMercConsumidorDistribuicao; }},
        {QStringLiteral("open frmAguaMovCFEM (large report)"), chave, [] { return new frmAguaMovCFEM; }},
        {QStringLiteral("open frmAguaMovCFEM (report with no rows)"),
         {QStringLiteral("123.456.789-09"), chave.anoBase},
         [] { return new frmAguaMovCFEM; }},
        // The tree's nodes that open a screen on another tab than its own, through the chapter dispatcher.
        {QStringLiteral("open node C1.2.1.3.1, frmMinRecursosMinerais on its geology tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.2.1.3.1")},
        {QStringLiteral("open node C1.2.1.3.3, frmMinRecursosMinerais on its research tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.2.1.3.3")},
        {QStringLiteral("open node C1.2.1.10.2, frmMinMaoObra on its accidents tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.2.1.10.2")},
        {QStringLiteral("open node C1.2.1.10.3, frmMinMaoObra on its diseases tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.2.1.10.3")},
        {QStringLiteral("open node C1.3.1.1.2, frmUsinaDadosBasicos on its second tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.3.1.1.2")},
        {QStringLiteral("open node C1.3.1.7.2, frmUsinaMaoDeObra on its accidents tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.3.1.7.2")},
        {QStringLiteral("open node C1.3.1.7.3, frmUsinaMaoDeObra on its diseases tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.3.1.7.3")},
        {QStringLiteral("open node C1.4.1.11.2, frmAguaMineralMaoObra_Acidente on its accidents tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.4.1.11.2")},
        {QStringLiteral("open node C1.4.1.11.3, frmAguaMineralMaoObra_Acidente on its diseases tab (large report)"),
         chave,
         {},
         QStringLiteral("C1.4.1.11.3")},
    };
}

// With ZEV_BENCH_TELAS naming parts of screen lines (separated by commas), only those screens are opened: a quicker
// run, or a profile of a few screens alone.
QList<Tela> telasDoRelatorio(const ChaveRelatorio& chave, const mineracao::LinhaMovimento& linhaTransferencias)
{
    // The filters match the operation text alone, which is the same for each report, so lists
    // built for different reports keep matching positions after the filtering.
    QList<Tela> telas = todasAsTelas(chave, linhaTransferencias);
    // Empty parts are dropped because every text contains the empty one: a stray comma would
    // otherwise select all screens. With the variable unset the list is empty and nothing is
    // filtered.
    const QStringList filtros = qEnvironmentVariable("ZEV_BENCH_TELAS").split(u',', Qt::SkipEmptyParts);
    if (!filtros.isEmpty())
        telas.removeIf([&filtros](const Tela& tela) {
            // A screen stays if any filter occurs in its text, with case respected. The filter
            // frmMinMaoObra keeps three entries: the form itself and the nodes C1.2.1.10.2 and
            // C1.2.1.10.3. As the comma separates filters, a node is best picked by its number
            // alone.
            return std::none_of(filtros.begin(), filtros.end(),
                                [&tela](const QString& f) { return tela.operacao.contains(f); });
        });
    return telas;
}

// The tips would wait for a click.
void desligaDicas()
{
    // Has to run on an open database before the first screen is opened, since a waiting tip would
    // stop abreTela from returning. ComparaTelas relies on these choices outlasting the
    // connection: it makes them once for each database and then reopens it.
    if (!GravaEscolhaDica(Dica::AgrupamentoLavra, true) || !GravaEscolhaDica(Dica::AgrupamentoAgua, true))
        aborta(QStringLiteral("switching the grouping tips off"));
    if (!GravaEscolhaDica(Dica::Reserva, true) || !GravaEscolhaDica(Dica::Geologia, true))
        aborta(QStringLiteral("switching the mineral-resources tips off"));
    if (!GravaEscolhaDica(Dica::Substancia, true))
        aborta(QStringLiteral("switching the substance tip off"));
}

// A main window of the usual size holding a work area, shown.
struct Principal {
    // Declared before area, because members are built in this order and the work area takes the
    // address of the window as its parent.
    QWidget janela;
    // Owned by the window, which deletes it as its child. MedeTelas deletes it earlier by hand,
    // which Qt allows: a destroyed child removes itself from its parent.
    QMdiArea* area;

    Principal() : area(new QMdiArea(&janela))
    {
        // The window is shown and its events handled here, so that its own first layout and
        // painting do not fall into the time of the first screen.
        janela.resize(1024, 740);
        (new QVBoxLayout(&janela))->addWidget(area);
        janela.show();
        QCoreApplication::processEvents();
    }
};

} // namespace

// For n screens returns 3n + 1 lines: n first openings, n warm ones, the screen of combos, and n
// against the empty report. With 5 screens selected that makes 16. Opens the database itself and
// closes it at the end.
QList<Linha> MedeTelas(const QString& base, const ChaveRelatorio& chave, int runs)
{
    abre(base);
    Principal principal;
    QMdiArea* area = principal.area;

    // Read once from the large report and used for both lists below, because the report with no
    // rows has no line to find.
    const mineracao::LinhaMovimento linha = LinhaComMaisUsinas(chave);
    const QList<Tela> telas = telasDoRelatorio(chave, linha);
    // The same screens with the empty report's key, so that vazias[t] is the counterpart of
    // telas[t].
    const QList<Tela> vazias = telasDoRelatorio({kDeclaranteVazio, chave.anoBase}, linha);
    desligaDicas();
    // Nineteen catalogues plus the municipalities make the twenty combos named in the line. The
    // factory below holds this list by reference, so it must live until the combos have been
    // measured.
    const QList<Catalogo> lista = catalogos(19);
    const Tela combos{QStringLiteral("open a screen of 20 catalogue combos"), chave,
                      [&lista] { return telaDeCombos(lista); }};

    QList<Linha> resultado;
    // All first openings come before any repeated one. In a single loop, the warm runs of one
    // screen would already have warmed what the next one shares with it, such as catalogues and
    // widget code, and its first time would say less.
    for (const Tela& tela : telas)
        resultado << primeira(*area, tela);
    for (const Tela& tela : telas)
        resultado << repetida(*area, tela, runs);
    resultado << repetida(*area, combos, runs);
    for (qsizetype t = 0; t < telas.size(); ++t)
        resultado << contraVazio(*area, telas[t], vazias[t], runs);
    // Clears what the screens and the measuring functions left in g, so that later measurements do
    // not inherit this report.
    ReiniciaEstadoGlobal();
    // The work area goes before the connection is closed, so nothing in it outlives the database
    // it was reading.
    delete area;
    FechaConexao();
    return resultado;
}

// Warm measurement of a single screen supplied by the caller. It neither opens nor closes a
// database and leaves the tips as they are, so the caller must have the shared connection open and
// any tip that would wait for a click switched off. The result's name is operacao with ", warm"
// added.
Linha MedeTelaAquecida(const QString& operacao, const ChaveRelatorio& chave, const std::function<QWidget*()>& cria,
                       int runs)
{
    const Principal principal;
    const Linha l = repetida(*principal.area, Tela{operacao, chave, cria}, runs);
    ReiniciaEstadoGlobal();
    return l;
}

namespace {

// With ZEV_BENCH_COMANDOS naming parts of screens' lines (separated by commas), the statements that screen runs on each
// database, the costliest first (each run again alone).
void mostraComandos(QMdiArea& area, const Tela& tela, const QString& banco)
{
    // Here an empty filter list means no screen, the reverse of ZEV_BENCH_TELAS: none_of is true
    // on an empty range, so with the variable unset the function returns before opening anything.
    const QStringList filtros = qEnvironmentVariable("ZEV_BENCH_COMANDOS").split(u',', Qt::SkipEmptyParts);
    if (std::none_of(filtros.begin(), filtros.end(), [&tela](const QString& f) { return tela.operacao.contains(f); }))
        return;
    QList<QByteArray> comandos;
    {
        // Opens the screen once more just to record it, with the report the caller has already set
        // in g. ComparaTelas calls this after taking its time, so the extra opening is not
        // counted.
        const Gravador gravador(handle(Conexao()));
        abreTela(area, tela);
        comandos = gravador.comandos();
    }
    QList<std::pair<double, QByteArray>> tempos;
    double total = 0;
    // Each statement is run in a list of its own to get a separate time and row count. The count
    // starts again at 0 for each one, and the text is cut to 300 bytes to keep the output
    // readable.
    for (const QByteArray& sql : std::as_const(comandos)) {
        qint64 linhas = 0;
        tempos.append({reexecuta({sql}, &linhas), QByteArray::number(linhas) + " rows: " + sql.left(300)});
        total += tempos.last().first;
    }
    std::sort(tempos.begin(), tempos.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The count and the total cover all the statements, while the list below stops at the eight
    // slowest. With 12 statements the total is the sum of 12 times and 8 lines follow; with 3, all
    // 3 are shown.
    std::printf("%s on %s: %lld statements, %.1f ms\n", qPrintable(tela.operacao), qPrintable(banco),
                static_cast<long long>(comandos.size()), total);
    for (qsizetype i = 0; i < std::min<qsizetype>(8, tempos.size()); ++i)
        std::printf("  %6.2f ms  %s\n", tempos[i].first, tempos[i].second.constData());
}

} // namespace

// Times the same screens on two databases: nossos holds the times on nosso and referencias those
// on referencia. No statements are run alone for a floor here, so the row count of each line stays
// 0. Both databases must hold the report of chave with at least one line that feeds a plant. With
// runs at 0 the result is empty.
QList<Linha> ComparaTelas(const QString& nosso, const QString& referencia, const ChaveRelatorio& chave, int runs,
                          const QString& variante, const QString& descricao)
{
    // Done for both databases before any timing, so the writes are not mixed with the
    // measurements. Each is closed again because the runs below open them in turn on the one
    // shared connection.
    for (const QString& banco : {nosso, referencia}) {
        abre(banco);
        desligaDicas();
        FechaConexao();
    }
    QList<Linha> linhas;
    const Principal principal;
    // Each run visits both databases, so a change in the machine's speed over time touches both
    // sides. With runs at 3 the order is nosso, referencia, three times over, and each line ends
    // with 3 times per side.
    for (int i = 0; i < runs; ++i)
        for (const bool lado : {true, false}) {
            abre(lado ? nosso : referencia);
            // Rebuilt after each switch, because the line with the most plants is looked up in the
            // database now open. The entries keep their order, so index t means the same screen on
            // either side.
            const QList<Tela> telas = telasDoRelatorio(chave, LinhaComMaisUsinas(chave));
            // True only until the first pass has created the lines, one per screen in the order of
            // telas. Later passes add their times to them by index.
            if (linhas.isEmpty())
                for (const Tela& tela : telas)
                    linhas << Linha{tela.operacao + QStringLiteral(", warm, ") + variante, 0, {}, {}, descricao};
            for (qsizetype t = 0; t < telas.size(); ++t) {
                g.gstrMineradorCPF_CNPJ = telas[t].chave.declarante;
                g.gstrAnoBaseZEV = telas[t].chave.anoBase;
                // Not timed: the connection has just been opened, and this opening fills its
                // caches so that the next one is warm. The time kept is that of the second
                // opening.
                abreTela(*principal.area, telas[t]);
                const double tempo = abreTela(*principal.area, telas[t]);
                (lado ? linhas[t].nossos : linhas[t].referencias) << tempo;
                // The statements are listed during the first run only, once for each database,
                // since later runs would print the same screens again.
                if (i == 0)
                    mostraComandos(*principal.area, telas[t], lado ? nosso : referencia);
            }
            // The global state is reset and the connection closed before the other database is
            // opened, so nothing of this side carries over to the next.
            ReiniciaEstadoGlobal();
            FechaConexao();
        }
    return linhas;
}

} // namespace zev::bench
