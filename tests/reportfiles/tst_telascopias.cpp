// The backup and restore screens as the user works them: reports marked and backed up into the
// program's backup folder; copies of a folder listed, marked one per declarant (the latest by date when
// all are selected) and restored after the question; a damaged copy told and nothing changed.
#include "AjudaTela.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeFlex.h"
#include "controls/ListaPastas.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/frmAbrir2.h"
#include "reportfiles/frmRecupera.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

using namespace zev;
using namespace zev::teste;

namespace {

// The declarants and the year the tests share. A and C carry 11 digits and B 14, and the copies'
// file names keep that difference: the expected names are F11144477735 for A and J11222333000181
// for B, the punctuation left out. The filter Op(2) keeps A and hides B.
const QString kAno = QStringLiteral("2008");
const QString kA = QStringLiteral("111.444.777-35");
const QString kB = QStringLiteral("11.222.333/0001-81");
const QString kC = QStringLiteral("222.333.444-05");

// A left click on the middle of a cell, given to the view's viewport, where an item view takes its
// mouse events. Rows are counted as the grid counts them, the heading being row 0, so linha must
// be 1 or more; the model has no heading row, and grid row 3 is its row 2.
void clica(GradeFlex* grade, int linha, int coluna)
{
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    const QRect celula = visao->visualRect(visao->model()->index(linha - 1, coluna));
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, celula.center());
}

// The rows shown: "mark id date" for the restore list, "mark id year" for the backup list.
QStringList Mostradas(const TelaCopias& tela, int colunaFinal)
{
    // Hidden rows are left out, so a test sees what a filter or the "all" box has done to the
    // list. Ordem, below, reads the hidden ones too.
    QStringList linhas;
    // Row 0 is the heading. The final column is trimmed because some cells are padded: "10:00   "
    // comes out as "10:00".
    for (int i = 1; i < tela.Grid1()->linhas(); ++i)
        if (tela.Grid1()->linhaVisivel(i))
            linhas << QStringLiteral("%1 %2 %3")
                          .arg(tela.Grid1()->marcada(i) ? QStringLiteral("x") : QStringLiteral("-"))
                          .arg(tela.Grid1()->texto(i, TelaCopias::kColunaDeclarante),
                               tela.Grid1()->texto(i, colunaFinal).trimmed());
    return linhas;
}

// A double click on a heading of the grid, as the user gives it.
void clicaDuasVezesNoTitulo(GradeFlex* grade, int coluna)
{
    QHeaderView* titulos = qobject_cast<QTableView*>(grade->visao())->horizontalHeader();
    // sectionViewportPosition counts from the visible left edge, scrolling included, and so suits
    // a click on the viewport. A section at 100 that is 60 wide is struck at 130, well away from
    // the borders, where a double click would go to resizing.
    const QPoint meio(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2,
                      titulos->height() / 2);
    QTest::mouseDClick(titulos->viewport(), Qt::LeftButton, {}, meio);
}

// The rows in the grid's order, each as its texts in the columns given, "|" between them.
QStringList Ordem(const TelaCopias& tela, const QList<int>& colunas)
{
    // The result is compared whole with the lists in the data table, such as
    // "111.444.777-35|05-03-2009|10:00", so the columns must be asked for in the order in which
    // those texts were written.
    QStringList linhas;
    for (int i = 1; i < tela.Grid1()->linhas(); ++i) {
        QStringList textos;
        for (int c : colunas)
            textos << tela.Grid1()->texto(i, c).trimmed();
        linhas << textos.join(u'|');
    }
    return linhas;
}

// The texts a label shows as it is painted.
class TextosPintados : public QObject {
public:
    // A run started by a click is over when the click returns, so a test cannot look at the label
    // in between; the filter records each text as it reaches the screen. It must be in place
    // before the run starts, and be declared after the screen so that it goes first.
    explicit TextosPintados(QLabel* rotulo) { rotulo->installEventFilter(this); }
    QStringList textos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Only paint events count: a text set and replaced without a repaint is not recorded, and
        // one painted twice is recorded twice. The cast holds because the filter is installed on
        // that one label.
        if (evento->type() == QEvent::Paint)
            textos << static_cast<QLabel*>(objeto)->text();
        // False passes the event on, so the label still paints itself.
        return false;
    }
};

// Shows the screen and waits until it is exposed, since the cell positions used for clicks and the
// paint events need a window that is really up. The checking macro returns from this function
// only: after a failure the test is marked failed, but its body goes on.
template <class Tela> void Abre(Tela& tela)
{
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    QCoreApplication::processEvents();
}

} // namespace

// Each test builds its own ProgramaTeste, so folder, database and messages start afresh and no
// test leans on another. A slot whose name ends in _data feeds the slot of the same name, which
// then runs once per row. Answers to questions are queued before the click that raises them,
// because the whole run happens inside that click.
class TstTelasCopias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marcaECopiaParaAPastaDoPrograma();
    void semRelatoriosNadaSelecionado();
    void marcaUmaCopiaPorDeclaranteERecupera();
    void copiaDanificadaDizPorqueENaoMudaNada();
    void unidadesRenomeadasPerguntaAntesDeRecuperar_data();
    void unidadesRenomeadasPerguntaAntesDeRecuperar();
    void todasAsCopiasDeUmDeclarante();
    void relatorioAbertoDepoisDaTelaEFechadoAntes();
    void pastaQueNaoRecebeCopiasEncerraACopia();
    void arquivoNoLugarDaPastaDeCopias();
    void falhasDaCopiaNumSoAvisoNoFim_data();
    void falhasDaCopiaNumSoAvisoNoFim();
    void duploCliqueNoTituloOrdena_data();
    void duploCliqueNoTituloOrdena();
};

// Follows one backup from the list to the file: opening notice, marks and filters, the copy
// itself, the screen's return to rest, and a second run that meets the file already there.
void TstTelasCopias::marcaECopiaParaAPastaDoPrograma()
{
    ProgramaTeste programa;
    RelatorioTeste({kA, kAno}).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    RelatorioTeste({kB, kAno}).completo({QStringLiteral("O2"), QStringLiteral("T2"), QStringLiteral("Z2")});
    // A row whose identifier is no real number. It must not be listed, and the counts below stay
    // at 2 because of that.
    Sql(QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, ?, ?)"),
        {QStringLiteral("xx.xxx.xxx/xxxx-xx"), kAno, QStringLiteral("Marcador")});
    frmAbrir2 tela(programa.pasta());
    // The clock is fixed because the file name carries date and minute. With the real clock the
    // name could not be foretold, and the second run below might fall in another minute and never
    // meet the first file.
    tela.relogio = [] { return QDateTime(QDate(2026, 12, 15), QTime(20, 51)); };
    Abre(tela);
    tela.Form_Activate();
    QCOMPARE(tela.windowTitle(), QStringLiteral("Gerar Cópia de Segurança"));
    // Opening and activating the screen together give the notice once, not twice.
    QCOMPARE(TitulosETextos(programa.mensagens()),
             QStringList{QStringLiteral("Cópia de Segurança: Antes de iniciar a geração da cópia de segurança, "
                                        "certifique-se \rque o caminho indicado tem espaço suficiente para armazenar "
                                        "\ro(s) arquivo(s) selecionado(s).")});
    // The opening notice is dropped so that the next comparison sees only what the copy itself
    // says.
    programa.mensagens().limpa();
    VERIFICA_LAYOUT(&tela);
    const QString pasta = QDir(programa.pasta()).filePath(QStringLiteral("Copia de Seguranca"));
    QCOMPARE(tela.pastaCopias(), pasta);
    // B comes first although it was stored second: compared as text, "11." sorts before "111"
    // because the dot precedes the digit 1.
    QCOMPARE(Mostradas(tela, frmAbrir2::kColunaAnoBase),
             (QStringList{QStringLiteral("- 11.222.333/0001-81 2008"), QStringLiteral("- 111.444.777-35 2008")}));
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 0 / 2"));
    QVERIFY(!tela.IniciarCopia()->isEnabled());
    // The base year is seen whole beside the names.
    {
        auto* visao = qobject_cast<QTableView*>(tela.Grid1()->visao());
        const int ano = frmAbrir2::kColunaAnoBase;
        // The column's right edge must lie within the viewport: a column at 500 that is 60 wide
        // needs a viewport of at least 560. On failure the three numbers are printed.
        QVERIFY2(visao->columnViewportPosition(ano) + visao->columnWidth(ano) <= visao->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(visao->columnViewportPosition(ano))
                                .arg(visao->columnWidth(ano))
                                .arg(visao->viewport()->width())));
    }

    // Only a click in the mark column marks a row. The later click on the declarant of row 2 must
    // leave the count at 1.
    clica(tela.Grid1(), 1, TelaCopias::kColunaSelecao);
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 1 / 2"));
    QVERIFY(tela.IniciarCopia()->isEnabled());
    clica(tela.Grid1(), 2, TelaCopias::kColunaDeclarante);
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 1 / 2"));

    // Natural persons only: the marks go; then all of them marked by the box.
    tela.Op(2)->click();
    // The marked row was B's, which the filter hides. The total follows the filter as well, hence
    // 0 / 1 and not 0 / 2.
    QCOMPARE(Mostradas(tela, frmAbrir2::kColunaAnoBase), QStringList{QStringLiteral("- 111.444.777-35 2008")});
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 0 / 1"));
    tela.Todos()->click();
    QCOMPARE(Mostradas(tela, frmAbrir2::kColunaAnoBase), QStringList{QStringLiteral("x 111.444.777-35 2008")});
    QVERIFY(tela.IniciarCopia()->isEnabled());

    tela.IniciarCopia()->click();
    QCOMPARE(IconesETextos(programa.mensagens(), tela.windowTitle()),
             QStringList{QStringLiteral("64 Cópia de Segurança gerada com sucesso.")});
    // Hidden files are listed too, so anything left over beside the copy would fail the
    // comparison. The name is made of F, the digits of A, the fixed moment as (15-12-2026_20.51),
    // the year 2008, a final 1 and the extension.
    QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("F11144477735(15-12-2026_20.51)20081.Bak")});
    // After a good run the marks are cleared and the box is unticked, so a second click cannot
    // repeat the copy by accident; the filter for natural persons stays on.
    QCOMPARE(Mostradas(tela, frmAbrir2::kColunaAnoBase), QStringList{QStringLiteral("- 111.444.777-35 2008")});
    QVERIFY(!tela.IniciarCopia()->isEnabled());
    QVERIFY(tela.Todos()->isVisible());
    QVERIFY(!tela.Todos()->isChecked());

    // The same minute again: the file is not replaced unless the user says so.
    tela.Todos()->click();
    programa.mensagens().responde({platform::vbNo});
    tela.IniciarCopia()->click();
    const QStringList mensagens = IconesETextos(programa.mensagens(), tela.windowTitle());
    // The question comes first and the closing message last. Refusing the replacement therefore
    // counts as a failed copy, not as a quiet skip.
    QCOMPARE(mensagens.size(), 3);
    QVERIFY(mensagens[0].contains(QStringLiteral("já existe. Deseja substituí-lo?")));
    QCOMPARE(mensagens[2], QStringLiteral("16 Não foi possível gerar a Cópia de Segurança."));
}

// A database with no report lists none and counts none.
void TstTelasCopias::semRelatoriosNadaSelecionado()
{
    ProgramaTeste programa;
    frmAbrir2 tela(programa.pasta());
    Abre(tela);
    QCOMPARE(Mostradas(tela, frmAbrir2::kColunaAnoBase), QStringList{});
    // An empty list has its own text, not "Selecionados = 0 / 0".
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Nada Selecionado"));
    QVERIFY(!tela.Todos()->isEnabled());
    QVERIFY(!tela.IniciarCopia()->isEnabled());
}

// Takes copies made under one program into another one, so what is restored can only have come
// from the files. It covers the listing, the filter by declarant, the rule of one marked copy per
// declarant, and both answers to the question.
void TstTelasCopias::marcaUmaCopiaPorDeclaranteERecupera()
{
    // Declared outside the block below so that the copies outlive the program that made them.
    QTemporaryDir pasta;
    {
        ProgramaTeste programa;
        RelatorioTeste({kA, kAno}).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
        RelatorioTeste({kB, kAno}).completo({QStringLiteral("O2"), QStringLiteral("T2"), QStringLiteral("Z2")});
        GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.path());
        QVERIFY(geracao.gera({kA, kAno}, 1, QDateTime(QDate(2009, 2, 28), QTime(10, 0))));
        // The name is changed between the two copies of A to tell them apart afterwards: the copy
        // of 28 February holds the default name, that of 5 March holds "Mais recente".
        Sql(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Mais recente' WHERE MineradorCPF_CNPJ = ?"), {kA});
        QVERIFY(geracao.gera({kA, kAno}, 1, QDateTime(QDate(2009, 3, 5), QTime(10, 0))));
        QVERIFY(geracao.gera({kB, kAno}, 2, QDateTime(QDate(2009, 3, 1), QTime(9, 5))));
    }
    ProgramaTeste programa;
    // The configured base year is set before the screen is built, here and in the other tests that
    // list copies to restore.
    g.gstrAnoBaseConfiguracao = kAno;
    // A is stored here already, as it was before either copy.
    RelatorioTeste({kA, kAno}).declarante({{QStringLiteral("Nome"), QStringLiteral("Guardado")}});
    frmRecupera tela(programa.pasta());
    Abre(tela);
    QCOMPARE(tela.windowTitle(), QStringLiteral("Recuperar Cópia de Segurança"));
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Nada Selecionado"));
    QVERIFY(!tela.Todos()->isEnabled());
    QCOMPARE(tela.Op(4)->text(), QStringLiteral("Mostrar apenas os Zev's referentes à CPF/CNPJ"));
    VERIFICA_LAYOUT(&tela);

    // Choosing the folder is enough to fill the list; no further step is needed.
    QVERIFY(tela.Dir1()->setPath(pasta.path()));
    QCOMPARE(tela.pastaCopias(), pasta.path());
    // The rows come as the file names sort: F before J, and within A "(05-" before "(28-". The row
    // numbers used below depend on this order.
    QCOMPARE(Mostradas(tela, frmRecupera::kColunaData),
             (QStringList{QStringLiteral("- 111.444.777-35 05-03-2009"), QStringLiteral("- 111.444.777-35 28-02-2009"),
                          QStringLiteral("- 11.222.333/0001-81 01-03-2009")}));
    // The padding is part of the cell's text and is compared exactly here, whereas Mostradas trims
    // it.
    QCOMPARE(tela.Grid1()->texto(1, frmRecupera::kColunaHora), QStringLiteral("10:00   "));
    QCOMPARE(tela.Grid1()->texto(1, frmRecupera::kColunaAnoBase), QStringLiteral("2008  "));
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 0 / 3"));
    // The text of this filter follows the grid's current row. Once the list is filled, the first
    // row is current without any click.
    QCOMPARE(tela.Op(4)->text(), QStringLiteral("Mostrar apenas os Zev's referentes à 111.444.777-35"));

    tela.Grid1()->setLinhaAtual(3);
    QCOMPARE(tela.Op(4)->text(), QStringLiteral("Mostrar apenas os Zev's referentes à 11.222.333/0001-81"));
    tela.Op(4)->click();
    QCOMPARE(Mostradas(tela, frmRecupera::kColunaData), QStringList{QStringLiteral("- 11.222.333/0001-81 01-03-2009")});
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 0 / 1"));
    tela.Op(1)->click();
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 0 / 3"));

    // A second copy of a declarant takes the mark from the first.
    clica(tela.Grid1(), 2, TelaCopias::kColunaSelecao);
    // Row 2 was marked just before. Marking row 1, of the same declarant, must clear it: two
    // copies of one report in a single run would overwrite each other.
    clica(tela.Grid1(), 1, TelaCopias::kColunaSelecao);
    QCOMPARE(Mostradas(tela, frmRecupera::kColunaData),
             (QStringList{QStringLiteral("x 111.444.777-35 05-03-2009"), QStringLiteral("- 111.444.777-35 28-02-2009"),
                          QStringLiteral("- 11.222.333/0001-81 01-03-2009")}));
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 1 / 3"));
    QVERIFY(tela.IniciarRecuperacao()->isEnabled());

    // The box keeps one copy per declarant, the latest (the day alone would keep the copy of 28 February).
    tela.Todos()->click();
    QCOMPARE(Mostradas(tela, frmRecupera::kColunaData),
             (QStringList{QStringLiteral("x 111.444.777-35 05-03-2009"),
                          QStringLiteral("x 11.222.333/0001-81 01-03-2009")}));
    // The total stays at 3 although the box hides the February copy. A filter, by contrast, lowers
    // the total, as the 0 / 1 above shows.
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 2 / 3"));

    // No to the question changes nothing.
    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbNo});
    tela.IniciarRecuperacao()->click();
    QCOMPARE(TitulosETextos(programa.mensagens()),
             QStringList{QStringLiteral("Cópia de Segurança: ") + QString(53, u' ') +
                         QStringLiteral("ATENÇÃO!!!\r\rSe um dos arquivos selecionados já estiver no banco de dados "
                                        "atual, será substituído pela cópia de segurança. Confirma este "
                                        "procedimento?")});
    // The name stored before is still there, and B has not been added.
    QCOMPARE(Linhas(QStringLiteral("SELECT MineradorCPF_CNPJ || ' ' || Nome FROM tb_Minerador")),
             QStringList{QStringLiteral("111.444.777-35 Guardado")});

    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbYes});
    // Both recorders are set up before the click, since the progress labels change only while the
    // restore runs inside it.
    TextosPintados fase(tela.Label1());
    TextosPintados etapa(tela.Labelc());
    tela.IniciarRecuperacao()->click();
    // Only the last entry matters here; the question comes before it in the same list.
    QCOMPARE(IconesETextos(programa.mensagens(), tela.windowTitle()).last(),
             QStringLiteral("64 Arquivo(s) recuperado(s) com sucesso."));
    // The progress names each copy by its row in the list, and its declarant.
    QVERIFY(fase.textos.contains(QStringLiteral("1 - 5/157 (1)")));
    // Row 2 is the copy hidden by the box. B keeps its number 3 although it is only the second
    // copy restored.
    QVERIFY(fase.textos.contains(QStringLiteral("1 - 5/157 (3)")));
    QVERIFY(etapa.textos.contains(QStringLiteral("Recuperando dados... 11.222.333/0001-81")));
    QVERIFY(tela.blnRecuperou);
    // A's "Guardado" gave way to the name in the March copy, which proves that the later file was
    // used. B, which was not stored here, was added with its default name.
    QCOMPARE(Linhas(QStringLiteral("SELECT MineradorCPF_CNPJ || ' ' || Nome FROM tb_Minerador ORDER BY 1")),
             (QStringList{QStringLiteral("11.222.333/0001-81 Declarante 11.222.333/0001-81"),
                          QStringLiteral("111.444.777-35 Mais recente")}));
    // The copies hidden by the box are counted again and nothing stays marked. The progress label
    // is gone and the filters are back.
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 0 / 3"));
    QVERIFY(!tela.IniciarRecuperacao()->isEnabled());
    QVERIFY(tela.Op(1)->isVisible());
    QVERIFY(!tela.Labelb()->isVisible());
}

// The file name is well formed, so the copy is listed and can be marked like any other; its damage
// shows only when the restore reads it.
void TstTelasCopias::copiaDanificadaDizPorqueENaoMudaNada()
{
    ProgramaTeste programa;
    g.gstrAnoBaseConfiguracao = kAno;
    RelatorioTeste({kA, kAno}).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    // In the program's backup folder, listed as the screen opens.
    const QDir pasta(QDir(programa.pasta()).filePath(QStringLiteral("Copia de Seguranca")));
    // The backup folder already exists once ProgramaTeste and the report are set up; opening a
    // QFile would not create it.
    QFile danificada(pasta.filePath(QStringLiteral("F11144477735(15-12-2026_20.51)20081.Bak")));
    QVERIFY(danificada.open(QIODevice::WriteOnly));
    // The text opens with the signature of a cabinet file, MSCF, but nothing valid follows, so a
    // look at the first four bytes alone would not find the damage.
    danificada.write("MSCF e nada mais");
    // Closing writes the buffered bytes out, so the restore reads this content and not an empty
    // file.
    danificada.close();
    frmRecupera tela(programa.pasta());
    Abre(tela);
    QCOMPARE(tela.Op(4)->text(), QStringLiteral("Mostrar apenas os Zev's referentes à 111.444.777-35"));
    clica(tela.Grid1(), 1, TelaCopias::kColunaSelecao);
    // The full rows are kept, not just the name, so a change in any column of the table would be
    // seen.
    const QStringList antes = Linhas(QStringLiteral("SELECT * FROM tb_Minerador"));
    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbYes});
    tela.IniciarRecuperacao()->click();
    // A message whose title differs from the window's gets an entry of its own for that title. The
    // question has one; the two errors carry the screen's title and have none.
    QCOMPARE(IconesETextos(programa.mensagens(), tela.windowTitle()),
             (QStringList{QStringLiteral("title Cópia de Segurança: "),
                          QStringLiteral("48 ") + QString(53, u' ') +
                              QStringLiteral("ATENÇÃO!!!\r\rSe um dos arquivos selecionados já estiver no banco de "
                                             "dados atual, será substituído pela cópia de segurança. Confirma este "
                                             "procedimento?"),
                          QStringLiteral("16 Arquivo de dados (cópia de segurança) corrompido.\n") +
                              danificada.fileName().section(u'/', -1),
                          QStringLiteral("16 Não foi possível Recuperar a(s) Cópia(s) de Segurança.")}));
    QVERIFY(!tela.blnRecuperou);
    QCOMPARE(Linhas(QStringLiteral("SELECT * FROM tb_Minerador")), antes);
    // The copy stays marked for another try.
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 1 / 1"));
}

void TstTelasCopias::unidadesRenomeadasPerguntaAntesDeRecuperar_data()
{
    QTest::addColumn<int>("resposta");
    // The values are cast to int because the type put into a row must be exactly that of its
    // column.
    QTest::newRow("Sim") << int(platform::vbYes);
    QTest::newRow("Não") << int(platform::vbNo);
    QTest::newRow("Cancelar") << int(platform::vbCancel);
}

// A mine and a plant renamed since the backup, with machines and inputs that no copy holds: after the restore's
// question, the screen names both and asks whether those rows stay, go, or nothing is restored.
void TstTelasCopias::unidadesRenomeadasPerguntaAntesDeRecuperar()
{
    QFETCH(int, resposta);
    ProgramaTeste programa;
    g.gstrAnoBaseConfiguracao = kAno;
    RelatorioTeste({kA, kAno}).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    // Renames every mine and every plant. The report has just one of each, as the single row of
    // the query below confirms.
    const auto renomeia = [](const QString& mina, const QString& usina) {
        Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET DescMina = ?"), {mina});
        Sql(QStringLiteral("UPDATE tb_Usina SET DescUsina = ?"), {usina});
    };
    // The order matters: these names go into the copy, and the second renaming, done after the
    // copy, makes the stored units differ from it.
    renomeia(QStringLiteral("Mina 4"), QStringLiteral("Usina 4"));
    const QDir pasta(QDir(programa.pasta()).filePath(QStringLiteral("Copia de Seguranca")));
    GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.path());
    QVERIFY(geracao.gera({kA, kAno}, 1, QDateTime(QDate(2026, 12, 15), QTime(20, 51))));
    renomeia(QStringLiteral("MINA QUATRO"), QStringLiteral("USINA QUATRO"));
    // The identifiers are read from the database because the expected message names the units by
    // them.
    const QString mina = Linhas(QStringLiteral("SELECT IdMina FROM tb_Mina_Minerador")).value(0);
    const QString usina = Linhas(QStringLiteral("SELECT IdUsina FROM tb_Usina")).value(0);
    // One line for the whole state: mine name, its machines, plant name, its inputs, its machines.
    // The two tables are joined without a condition, which gives a single row only while there is
    // one mine and one plant.
    const QString unidades = QStringLiteral("SELECT DescMina || ' ' || (SELECT count(*) FROM "
                                            "tb_Mina_Minerador_Maquina_Equipamento) || ' ' || DescUsina || ' ' || "
                                            "(SELECT count(*) FROM tb_Usina_Insumo) || ' ' || (SELECT count(*) FROM "
                                            "tb_Usina_Minerador_Maquina_Equipamento) FROM tb_Mina_Minerador, tb_Usina");
    QCOMPARE(Linhas(unidades), QStringList{QStringLiteral("MINA QUATRO 1 USINA QUATRO 1 1")});

    frmRecupera tela(programa.pasta());
    Abre(tela);
    clica(tela.Grid1(), 1, TelaCopias::kColunaSelecao);
    programa.mensagens().limpa();
    // The answers are used in order: the first confirms the restore, the second decides about the
    // rows the copy lacks.
    programa.mensagens().responde({platform::vbYes, resposta});
    tela.IniciarRecuperacao()->click();
    QCOMPARE(programa.mensagens().mostradas().value(1).buttons(), int(platform::vbYesNoCancel));
    // The counts in the text match the query above: the mine's 1 record is its machine, and the
    // plant's 2 are one input plus one machine.
    QStringList esperadas{
        QStringLiteral("title Cópia de Segurança: "),
        QStringLiteral("48 ") + QString(53, u' ') +
            QStringLiteral("ATENÇÃO!!!\r\rSe um dos arquivos selecionados já estiver no banco de dados atual, será "
                           "substituído pela cópia de segurança. Confirma este procedimento?"),
        QStringLiteral("title Cópia de Segurança: "),
        QStringLiteral("48 As unidades abaixo estão com outro nome na cópia de segurança, que não contém os insumos e "
                       "as máquinas e equipamentos cadastrados nelas:\r\r111.444.777-35 - Mina nº %1: \"Mina 4\" na "
                       "cópia de segurança, \"MINA QUATRO\" no banco de dados atual - 1 registro\r111.444.777-35 - "
                       "Usina nº %2 do proprietário 111.444.777-35: \"Usina 4\" na cópia de segurança, \"USINA "
                       "QUATRO\" no banco de dados atual - 2 registros\r\rDeseja manter esses registros nas unidades "
                       "recuperadas?\r\rSim - os registros ficam com as unidades recuperadas.\rNão - os registros são "
                       "excluídos.\rCancelar - a recuperação não é feita.")
            .arg(mina, usina)};
    if (resposta != platform::vbCancel)
        esperadas << QStringLiteral("64 Arquivo(s) recuperado(s) com sucesso.");
    QCOMPARE(IconesETextos(programa.mensagens(), tela.windowTitle()), esperadas);
    QCOMPARE(tela.blnRecuperou, resposta != platform::vbCancel);
    // Both No and Yes bring back the names in the copy. No leaves 0 rows in the units and Yes
    // keeps 1 in each table, while Cancel leaves names and rows as they were.
    const QString ficam = resposta == platform::vbNo    ? QStringLiteral("Mina 4 0 Usina 4 0 0")
                          : resposta == platform::vbYes ? QStringLiteral("Mina 4 1 Usina 4 1 1")
                                                        : QStringLiteral("MINA QUATRO 1 USINA QUATRO 1 1");
    QCOMPARE(Linhas(unidades), QStringList{ficam});
    // Not restored: the copy stays marked for another try.
    QCOMPARE(tela.Label7()->text(), resposta == platform::vbCancel ? QStringLiteral("Selecionados = 1 / 1")
                                                                   : QStringLiteral("Selecionados = 0 / 1"));
    QVERIFY(tela.Op(1)->isVisible());
    // The rest applies to Cancel only: after the other two answers nothing remains to be restored.
    if (resposta != platform::vbCancel)
        return;
    // The screen as it was before the start (its one copy marked, so all of them), and the start asks again.
    QVERIFY(tela.IniciarRecuperacao()->isEnabled());
    QVERIFY(tela.Todos()->isChecked());
    programa.mensagens().limpa();
    programa.mensagens().responde({platform::vbYes, platform::vbYes});
    tela.IniciarRecuperacao()->click();
    // After Cancel the list of expected messages has no success line yet, so the line is added
    // here. Both questions must come again, word for word.
    QCOMPARE(IconesETextos(programa.mensagens(), tela.windowTitle()),
             esperadas << QStringLiteral("64 Arquivo(s) recuperado(s) com sucesso."));
    QCOMPARE(Linhas(unidades), QStringList{QStringLiteral("Mina 4 1 Usina 4 1 1")});
}

// Every copy of one declarant: the box keeps the latest marked and hides the others.
void TstTelasCopias::todasAsCopiasDeUmDeclarante()
{
    ProgramaTeste programa;
    g.gstrAnoBaseConfiguracao = kAno;
    const QDir pasta(QDir(programa.pasta()).filePath(QStringLiteral("Copia de Seguranca")));
    // The files are left empty: listing and marking go by the file name alone. The two differ only
    // in the minute, 13.24 and 13.26, so the time must count as well as the day.
    for (const char* nome :
         {"J11222333000181(18-12-2026_13.24)20081.Bak", "J11222333000181(18-12-2026_13.26)20081.Bak"}) {
        QFile f(pasta.filePath(QLatin1String(nome)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    frmRecupera tela(programa.pasta());
    Abre(tela);
    tela.Todos()->click();
    QCOMPARE(Mostradas(tela, frmRecupera::kColunaHora), QStringList{QStringLiteral("x 11.222.333/0001-81 13:26")});
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 1 / 2"));
    QVERIFY(tela.Todos()->isChecked());
    QVERIFY(tela.IniciarRecuperacao()->isEnabled());
}

// The screen is modeless: a report opened in the main window after it is closed before a restore runs
// under it, or nothing is restored.
void TstTelasCopias::relatorioAbertoDepoisDaTelaEFechadoAntes()
{
    ProgramaTeste programa;
    g.gstrAnoBaseConfiguracao = kAno;
    RelatorioTeste({kA, kAno}).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    const QDir pasta(QDir(programa.pasta()).filePath(QStringLiteral("Copia de Seguranca")));
    GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.path());
    QVERIFY(geracao.gera({kA, kAno}, 1, QDateTime(QDate(2026, 12, 15), QTime(20, 51))));
    // The name changes after the copy was made, so "Aberto" means that nothing was restored and
    // the default name means that the copy was.
    Sql(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Aberto' WHERE MineradorCPF_CNPJ = ?"), {kA});
    frmRecupera tela(programa.pasta());
    int fechou = 0;
    // Plays the part of the main window: it counts the calls, clears the two globals that tell
    // which report is open, and answers true, that the report was closed.
    tela.fechaRelatorio = [&fechou] {
        ++fechou;
        g.gstrMineradorCPF_CNPJ.clear();
        g.gstrAnoBaseZEV.clear();
        return true;
    };
    Abre(tela);
    clica(tela.Grid1(), 1, TelaCopias::kColunaSelecao);
    const QString fechar = QStringLiteral("32 Será necessário fechar o formulário corrente para proceder a rotina de "
                                          "Recuperar Cópia de Segurança. Confirma esta operação?");
    const QString nome = QStringLiteral("SELECT Nome FROM tb_Minerador");
    // No comes first on purpose: it must leave the copy marked, because the second pass starts the
    // restore without marking it again.
    for (const int resposta : {platform::vbNo, platform::vbYes}) {
        // Set only now, with the screen already open, so the check must be made when the restore
        // starts and not when the screen is built.
        g.gstrMineradorCPF_CNPJ = kA;
        g.gstrAnoBaseZEV = kAno;
        programa.mensagens().limpa();
        programa.mensagens().responde({resposta, platform::vbYes});
        tela.IniciarRecuperacao()->click();
        const QStringList mensagens = IconesETextos(programa.mensagens(), tela.windowTitle());
        QVERIFY2(mensagens.value(0) == fechar, qPrintable(mensagens.join(u'\n')));
        if (resposta == platform::vbNo) {
            // A refusal ends the run at once: the question about replacing data is not reached,
            // and the report is not closed.
            QCOMPARE(mensagens.size(), 1);
            QCOMPARE(fechou, 0);
            QCOMPARE(Linhas(nome), QStringList{QStringLiteral("Aberto")});
        }
    }
    QCOMPARE(fechou, 1);
    QVERIFY(tela.blnRecuperou);
    QCOMPARE(Linhas(nome), QStringList{QStringLiteral("Declarante 111.444.777-35")});
}

// A target folder gone since it was chosen: told once, and the run ends.
void TstTelasCopias::pastaQueNaoRecebeCopiasEncerraACopia()
{
    ProgramaTeste programa;
    RelatorioTeste({kA, kAno}).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    RelatorioTeste({kB, kAno}).completo({QStringLiteral("O2"), QStringLiteral("T2"), QStringLiteral("Z2")});
    // Held by a pointer so that the folder can be deleted in the middle of the test, while the
    // screen still has it chosen.
    auto pasta = std::make_unique<QTemporaryDir>();
    frmAbrir2 tela(programa.pasta());
    Abre(tela);
    QVERIFY(tela.Dir1()->setPath(pasta->path()));
    tela.Todos()->click();
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 2 / 2"));
    pasta.reset();
    programa.mensagens().limpa();
    tela.IniciarCopia()->click();
    const QStringList mensagens = IconesETextos(programa.mensagens(), tela.windowTitle());
    // Two reports are marked, yet there are two messages in all: the reason, told once, and the
    // closing one. Telling each report's failure would give three.
    QCOMPARE(mensagens.size(), 2);
    QCOMPARE(mensagens.last(), QStringLiteral("16 Não foi possível gerar a Cópia de Segurança."));
}

// A file where the program folder's backup folder would be: the screen says so, and starts on the program folder.
void TstTelasCopias::arquivoNoLugarDaPastaDeCopias()
{
    ProgramaTeste programa;
    const QString copias = QDir(programa.pasta()).filePath(QStringLiteral("Copia de Seguranca"));
    // ProgramaTeste leaves a real folder here; it must go before a file can take its name.
    QVERIFY(QDir(copias).removeRecursively());
    QFile ocupante(copias);
    QVERIFY(ocupante.open(QIODevice::WriteOnly));
    ocupante.close();
    frmAbrir2 tela(programa.pasta());
    // The message is there as soon as the screen is built, before it is shown. The system's part
    // is taken from the error code, so it follows the language of the machine.
    QCOMPARE(IconesETextos(programa.mensagens(), tela.windowTitle()),
             QStringList{QStringLiteral("16 O caminho ") + copias +
                         QStringLiteral(" é um arquivo, e não uma pasta: não é possível criar a pasta ") + copias +
                         QStringLiteral(".\nMensagem do sistema: ") + qt_error_string(ENOTDIR) +
                         QStringLiteral("\nSelecione outra pasta.")});
    QCOMPARE(tela.pastaCopias(), programa.pasta());
    // The file in the way is neither deleted nor replaced.
    QVERIFY(QFileInfo(copias).isFile());
}

void TstTelasCopias::falhasDaCopiaNumSoAvisoNoFim_data()
{
    QTest::addColumn<QString>("falha");
    // The work folder changes with each run, so the table holds a mark that the test replaces with
    // the real path before comparing.
    QTest::addColumn<QStringList>("mensagens"); // <trabalho> stands for the work folder
    QTest::addColumn<QStringList>("arquivos");
    // The disk fills while the first report is copied: the run stops there, and says so once.
    QTest::newRow("disco cheio") << "cheio"
                                 << QStringList{QStringLiteral(
                                                    "16 Não há espaço disponível em disco para continuar esta "
                                                    "operação. \rA geração de cópia de segurança será "
                                                    "abortada.\nNão há espaço disponível em disco para "
                                                    "gravar o arquivo <trabalho>/BancoTemp1.mdb.\nMensagem "
                                                    "do sistema: database or disk is full"),
                                                QStringLiteral("16 Não foi possível gerar a Cópia de Segurança.")}
                                 << QStringList();
    // Two reports deleted since the screen listed them: both told in one message, the third copied.
    QTest::newRow("relatórios excluídos")
        << "excluidos"
        << QStringList{QStringLiteral("16 Registro não encontrado.\n11.222.333/0001-81 2008\n\nRegistro não "
                                      "encontrado.\n111.444.777-35 2008"),
                       QStringLiteral("16 Não foi possível gerar a Cópia de Segurança.")}
        << QStringList{QStringLiteral("F22233344405(15-12-2026_20.51)20081.Bak")};
}

// The failures of a run are told together when it ends, before its closing message: never one box per report.
void TstTelasCopias::falhasDaCopiaNumSoAvisoNoFim()
{
    QFETCH(QString, falha);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, arquivos);
    ProgramaTeste programa;
    for (const QString& id : {kA, kB, kC})
        RelatorioTeste({id, kAno}).declarante();
    if (falha == QLatin1String("cheio")) {
        // Stands in for a full disk: a trigger in this file makes the first insert into
        // tb_Minerador fail with the database's own words for that case. The failure then appears
        // in the work database BancoTemp1.mdb, which the expected message names.
        QSqlDatabase modelo =
            AbreConexaoAvulsa(QStringLiteral("modelo"), programa.arquivo(QStringLiteral("ZEV2009.001")));
        QVERIFY(Execucao(modelo).executa(QStringLiteral("CREATE TRIGGER cheio BEFORE INSERT ON tb_Minerador BEGIN "
                                                        "SELECT RAISE(ABORT, 'database or disk is full'); END")));
        // The handle is given up before the connection is closed by name, because Qt counts a
        // connection as in use while a QSqlDatabase still refers to it.
        modelo = QSqlDatabase();
        FechaConexaoAvulsa(QStringLiteral("modelo"));
    }
    QTemporaryDir pasta;
    frmAbrir2 tela(programa.pasta());
    tela.relogio = [] { return QDateTime(QDate(2026, 12, 15), QTime(20, 51)); };
    Abre(tela);
    QVERIFY(tela.Dir1()->setPath(pasta.path()));
    tela.Todos()->click();
    QCOMPARE(tela.Label7()->text(), QStringLiteral("Selecionados = 3 / 3"));
    // Done after the list was filled and marked, so the screen still asks for A and B; only C can
    // be copied.
    if (falha == QLatin1String("excluidos"))
        Sql(QStringLiteral("DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ <> ?"), {kC});
    programa.mensagens().limpa();
    tela.IniciarCopia()->click();
    QStringList mostradas = IconesETextos(programa.mensagens(), tela.windowTitle());
    // Takes out the work folder with six random characters:
    // ".Temporarios/CopiaSeguranca-aB3dE9/BancoTemp1.mdb" becomes ".Temporarios/BancoTemp1.mdb",
    // which can be compared.
    mostradas.replaceInStrings(QRegularExpression(QStringLiteral("/CopiaSeguranca-[A-Za-z0-9]{6}/")),
                               QStringLiteral("/"));
    QCOMPARE(mostradas, mensagens.replaceInStrings(QStringLiteral("<trabalho>"),
                                                   programa.arquivo(QStringLiteral(".Temporarios"))));
    // Folders and hidden entries count too, so a half-made copy left behind would show. One
    // failure is enough to keep blnCopiou false, even where the third report was copied.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), arquivos);
    QVERIFY(!tela.blnCopiou);
}

void TstTelasCopias::duploCliqueNoTituloOrdena_data()
{
    QTest::addColumn<bool>("recupera");
    QTest::addColumn<int>("coluna");
    // Each text is one row as Ordem joins it: the declarant first, then the columns the test adds
    // for that screen.
    QTest::addColumn<QStringList>("ordem");
    // The copies by the moment they were made, the newest first; texts alone would put 28 February first.
    QTest::newRow("cópias pela data e hora") << true << int(frmRecupera::kColunaData)
                                             << QStringList{QStringLiteral("111.444.777-35|05-03-2009|10:00"),
                                                            QStringLiteral("11.222.333/0001-81|05-03-2009|09:00"),
                                                            QStringLiteral("11.222.333/0001-81|01-03-2009|09:05"),
                                                            QStringLiteral("111.444.777-35|28-02-2009|10:00")};
    // Rows with the same declarant keep the order they had, which is that of the file names: B's
    // 01-03 stays before its 05-03, although the sort by date would turn them round.
    QTest::newRow("cópias pelo declarante") << true << int(TelaCopias::kColunaDeclarante)
                                            << QStringList{QStringLiteral("11.222.333/0001-81|01-03-2009|09:05"),
                                                           QStringLiteral("11.222.333/0001-81|05-03-2009|09:00"),
                                                           QStringLiteral("111.444.777-35|05-03-2009|10:00"),
                                                           QStringLiteral("111.444.777-35|28-02-2009|10:00")};
    // The names were given so that their order is the reverse of that of the identifiers; a list
    // left unsorted, or sorted by declarant, would not pass.
    QTest::newRow("relatórios pelo nome")
        << false << int(frmAbrir2::kColunaNome)
        << QStringList{QStringLiteral("222.333.444-05|Alfa"), QStringLiteral("111.444.777-35|Beta"),
                       QStringLiteral("11.222.333/0001-81|Gama")};
}

// A double click on a heading of either screen's list sorts the rows by that column.
void TstTelasCopias::duploCliqueNoTituloOrdena()
{
    QFETCH(bool, recupera);
    QFETCH(int, coluna);
    QFETCH(QStringList, ordem);
    ProgramaTeste programa;
    g.gstrAnoBaseConfiguracao = kAno;
    // Held through the base class because both screens share the grid and its sorting. Declared
    // after programa, it is destroyed before the program it works on.
    std::unique_ptr<TelaCopias> tela;
    QList<int> colunas{TelaCopias::kColunaDeclarante};
    if (recupera) {
        const QDir pasta(QDir(programa.pasta()).filePath(QStringLiteral("Copia de Seguranca")));
        // Empty files again, with two on the same day: 10.00 and 09.00 on 5 March, so the sort by
        // date must also look at the time.
        for (const char* nome :
             {"F11144477735(05-03-2009_10.00)20081.Bak", "F11144477735(28-02-2009_10.00)20081.Bak",
              "J11222333000181(01-03-2009_09.05)20081.Bak", "J11222333000181(05-03-2009_09.00)20081.Bak"}) {
            QFile f(pasta.filePath(QLatin1String(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        tela = std::make_unique<frmRecupera>(programa.pasta());
        colunas << frmRecupera::kColunaData << frmRecupera::kColunaHora;
    } else {
        for (const auto& [id, nome] : {std::pair{kA, "Beta"}, std::pair{kB, "Gama"}, std::pair{kC, "Alfa"}})
            RelatorioTeste({id, kAno}).declarante({{QStringLiteral("Nome"), QString::fromUtf8(nome)}});
        tela = std::make_unique<frmAbrir2>(programa.pasta());
        colunas << frmAbrir2::kColunaNome;
    }
    Abre(*tela);
    // A single double click must give the order: newest first for the date, ascending for
    // declarant and name.
    clicaDuasVezesNoTitulo(tela->Grid1(), coluna);
    QCOMPARE(Ordem(*tela, colunas), ordem);
}

// The test class is declared in this source file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TstTelasCopias)
#include "tst_telascopias.moc"
