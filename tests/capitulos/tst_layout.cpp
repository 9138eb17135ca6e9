// Every chapter screen the program registers, opened the way the chapter dispatcher opens it: it stands at the work
// area's top left and its layout passes the shared check (controls, captions, tab strips, grid headings and every
// figure shown), on each of its tabs. Each screen opens on three reports: a small one, the bench's large report,
// and the small one with every figure at the largest a field takes; on the last, every editable grid column that
// takes figures (one that refuses a letter typed into it) is filled with the widest figure it takes as typed, and
// every grid footer shows its total whole. On the large report, each dialog the screen opens shows its grids' figures
// and footers whole, as it shows and with its grids' figure columns at their widest figures. Each screen is also
// checked in the program's own main window, opened from each node of the chapter tree that opens it.
// CTest runs the screens in shares (PartesVarredura.h): ZEV_PARTE=k/n, the k-th of n.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "PalcoCapitulos.h"
#include "PartesVarredura.h"
#include "PrincipalTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioGrande.h"
#include "RelatorioTeste.h"
#include "VerificaLayout.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/AbasTela.h"
#include "controls/GradeMatriz.h"
#include "core/BancoDados.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/Despachante.h"
#include "shell/MDIfrmPrincipal.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSqlError>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtMath>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
// A person's report, whose declarant screen is the natural person's.
const ChaveRelatorio kPessoa{QStringLiteral("529.982.247-25"), QStringLiteral("2008")};

// The report a screen opens on.
enum Relatorio { Pequeno, Grande, MaioresFiguras };

// Every editable column that takes figures of the window's grids on view, not filled before, holds in every row the
// widest figure it takes as typed: the nines typed into its first row until it takes no more (as many as its length
// lets in, its own rules stopping them where they stop a figure).
int digitaMaioresFiguras(QWidget* tela, QList<GradeMatriz*>& cheias)
{
    int colunas = 0;
    for (GradeMatriz* grade : tela->findChildren<GradeMatriz*>()) {
        if (cheias.contains(grade) || !grade->isVisible() || !grade->isEnabled() || grade->somenteLeitura() ||
            PrimeiraLinha(grade) < 0)
            continue;
        cheias << grade;
        for (int c = 0; c < grade->quantidadeColunas(); ++c) {
            if (!Digitavel(grade, c) || !RecusaLetra(grade, PrimeiraLinha(grade), c) ||
                !VaiPara(grade, PrimeiraLinha(grade), c))
                continue;
            Digita(QString(30, QLatin1Char('9')));
            const QString maior = grade->emEdicao() ? grade->textoEdicao() : QString();
            grade->cancelaEdicao();
            if (maior.isEmpty())
                continue;
            ++colunas;
            for (int l = 0; l < grade->matriz()->linhas(); ++l)
                grade->matriz()->setValor(l, c, maior);
        }
        grade->atualiza();
        // The grid shown from its start again, as the screen shows it, whatever cell the typing scrolled it to.
        if (auto* visao = qobject_cast<QAbstractScrollArea*>(grade->visao())) {
            visao->horizontalScrollBar()->setValue(0);
            visao->verticalScrollBar()->setValue(0);
        }
    }
    return colunas;
}

// The footers of the screen's grids that do not show their text whole.
QStringList rodapesCortados(QWidget* tela)
{
    QStringList cortados;
    for (GradeMatriz* grade : tela->findChildren<GradeMatriz*>()) {
        if (!grade->rodapesVisiveis() || !grade->isVisibleTo(tela))
            continue;
        const auto* visao = static_cast<QTableView*>(grade->visao());
        for (int c = 0; c < grade->quantidadeColunas(); ++c) {
            if (visao->isColumnHidden(c))
                continue;
            // The footer's text stands 3 px in from each side of its cell, and is cut short by the fraction of a pixel.
            const int precisa = qCeil(QFontMetricsF(grade->font()).horizontalAdvance(grade->rodape(c))) + 6;
            const int tem = visao->horizontalHeader()->sectionSize(c);
            if (precisa > tem)
                cortados << QStringLiteral("%1 footer of column %2 \"%3\" needs %4 px and has %5 px")
                                .arg(grade->objectName())
                                .arg(c)
                                .arg(grade->rodape(c))
                                .arg(precisa)
                                .arg(tem);
        }
    }
    return cortados;
}

// The nodes of the chapter tree that open the screen for the report's declarant.
QStringList NosDaTela(const char* nome, const ChaveRelatorio& chave)
{
    QStringList nos;
    for (const NoCapitulo& no : TabelaCapitulos())
        if (TelaDoNo(QString::fromLatin1(no.chave), chave.declarante) == QLatin1String(nome))
            nos << QString::fromLatin1(no.chave);
    return nos;
}

} // namespace

Q_DECLARE_METATYPE(zev::ChaveRelatorio)

class tst_capitulos_layout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tela_data();
    void tela();
    void naJanelaPrincipal_data();
    void naJanelaPrincipal();

private:
    // The database of each report a screen opens on, made once: each row opens on a copy of its own.
    QString guardado(Relatorio relatorio, const ChaveRelatorio& chave = kRelatorio) const;

    QTemporaryDir m_bancos{modeloPastaTemporaria()};
    QString m_grande;
    QString m_pequeno;
    QString m_maioresFiguras;
    QString m_pessoa;
};

void tst_capitulos_layout::initTestCase()
{
    m_grande = GuardaRelatorioGrande(kChaveGrande, m_bancos);
    const auto guarda = [this](const ChaveRelatorio& chave, bool maioresFiguras, const char* nome) {
        const ProgramaTeste programa;
        const RelatorioTeste r(chave);
        r.unidades({2, 2, 1, 1});
        if (maioresFiguras)
            r.maioresFiguras();
        return GuardaBanco(m_bancos, QLatin1String(nome));
    };
    m_pequeno = guarda(kRelatorio, false, "pequeno.mdb");
    m_maioresFiguras = guarda(kRelatorio, true, "maiores.mdb");
    m_pessoa = guarda(kPessoa, false, "pessoa.mdb");
}

QString tst_capitulos_layout::guardado(Relatorio relatorio, const ChaveRelatorio& chave) const
{
    if (relatorio == Grande)
        return m_grande;
    if (relatorio == MaioresFiguras)
        return m_maioresFiguras;
    return chave.declarante == kPessoa.declarante ? m_pessoa : m_pequeno;
}

void tst_capitulos_layout::tela_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("relatorio");
    const ParteVarredura parte = ParteDaVarredura();
    for (int i = 0; i < TelasCapitulos().size(); ++i) {
        if (!parte.contem(i))
            continue;
        const char* nome = TelasCapitulos().at(i).nome;
        QTest::addRow("%s", nome) << i << int(Pequeno);
        QTest::addRow("%s, large report", nome) << i << int(Grande);
        QTest::addRow("%s, largest figures", nome) << i << int(MaioresFiguras);
    }
}

void tst_capitulos_layout::tela()
{
    QFETCH(int, indice);
    QFETCH(int, relatorio);
    const TelaDoCapitulo& registrada = TelasCapitulos().at(indice);
    ProgramaTeste programa(false);
    programa.abreCopia(guardado(Relatorio(relatorio)));
    JanelaTeste janela;
    janela.abreRelatorio(relatorio == Grande ? kChaveGrande : kRelatorio);
    RegistroTelas registro;
    RegistraTelasCapitulos(registro);
    // A dialog a screen shows on opening or on a tab (a tip, a notice) is closed: only the screen is looked at.
    QObject contexto;
    QTimer fecha(&contexto);
    fecha.setInterval(20);
    QObject::connect(&fecha, &QTimer::timeout, &contexto, [] {
        if (QWidget* aberto = QApplication::activeModalWidget()) {
            qInfo("closing %s \"%s\"", aberto->metaObject()->className(), qPrintable(aberto->windowTitle()));
            if (auto* dialogo = qobject_cast<QDialog*>(aberto))
                dialogo->reject();
            else
                aberto->close();
        }
    });
    fecha.start();
    TelaCapitulo* tela = janela.mostra(registro.cria(QString::fromLatin1(registrada.nome), QString()));
    QVERIFY(tela != nullptr);
    QMdiSubWindow* sub = janela.area->activeSubWindow();
    QVERIFY(sub != nullptr);
    QCOMPARE(sub->pos(), QPoint(0, 0));
    QList<GradeMatriz*> cheias;
    int colunas = 0;
    if (relatorio == MaioresFiguras)
        colunas += digitaMaioresFiguras(tela, cheias);
    QCoreApplication::processEvents();
    VERIFICA_LAYOUT(sub);
    QVERIFY2(rodapesCortados(tela).isEmpty(), qPrintable(rodapesCortados(tela).join(QLatin1Char('\n'))));
    if (relatorio == Pequeno)
        Captura(sub, QString::fromLatin1(registrada.nome));
    // Each tab the screen offers shows its own controls: the check runs on every one.
    for (AbasTela* abas : tela->findChildren<AbasTela*>()) {
        for (int aba = 0; aba < abas->quantidadeAbas(); ++aba) {
            if (!abas->abaHabilitada(aba))
                continue;
            abas->setTab(aba);
            QCoreApplication::processEvents();
            if (relatorio == MaioresFiguras) {
                colunas += digitaMaioresFiguras(tela, cheias);
                QCoreApplication::processEvents();
            }
            VERIFICA_LAYOUT(sub);
            QVERIFY2(rodapesCortados(tela).isEmpty(), qPrintable(rodapesCortados(tela).join(QLatin1Char('\n'))));
        }
    }
    if (relatorio == MaioresFiguras)
        qInfo("%s: %d grid columns of figures at their widest", registrada.nome, colunas);
    if (relatorio != Grande)
        return;
    // The figures of the dialogs the screen opens, each as it shows and with its grids' figure columns at their widest
    // figures, from the screen opened again from their nodes: every figure and footer shows whole.
    sub->close();
    QStringList achados;
    achados << CadaDialogo(
        janela, registro, programa.mensagens(), registrada.nome,
        [&fecha](bool recusa) {
            if (recusa)
                fecha.start();
            else
                fecha.stop();
        },
        [&achados](QWidget* dialogo, const QString& caminho) {
            QList<GradeMatriz*> cheias;
            for (int vez = 0; vez < 2; ++vez) {
                QCoreApplication::processEvents();
                for (const QString& problema : FigurasQueNaoCabem(dialogo) + rodapesCortados(dialogo))
                    achados << caminho + QStringLiteral(": ") + problema;
                if (vez == 0)
                    qInfo("%s: %d grid columns of figures at their widest", qPrintable(caminho),
                          digitaMaioresFiguras(dialogo, cheias));
            }
        });
    QVERIFY2(achados.isEmpty(), qPrintable(achados.join(QLatin1Char('\n'))));
}

void tst_capitulos_layout::naJanelaPrincipal_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<ChaveRelatorio>("chave");
    // The screens a node of the chapter tree opens, on a company's report or else a person's.
    const ParteVarredura parte = ParteDaVarredura();
    for (int i = 0; i < TelasCapitulos().size(); ++i)
        for (const ChaveRelatorio& chave : {kRelatorio, kPessoa})
            if (parte.contem(i) && !NosDaTela(TelasCapitulos().at(i).nome, chave).isEmpty()) {
                QTest::addRow("%s", TelasCapitulos().at(i).nome) << i << chave;
                break;
            }
}

// Every chapter screen as the program's own main window shows it, opened from each node of the chapter tree that
// opens it, as a click on the node does (the node's tab chosen before the screen first shows): its layout passes the
// same check there as in the test window.
void tst_capitulos_layout::naJanelaPrincipal()
{
    QFETCH(int, indice);
    QFETCH(ChaveRelatorio, chave);
    const char* nome = TelasCapitulos().at(indice).nome;
    ProgramaTeste programa(false);
    programa.abreCopia(guardado(Pequeno, chave));
    const std::unique_ptr<MDIfrmPrincipal> janela = PrincipalNoRelatorio(programa.pasta(), chave);
    QVERIFY(janela != nullptr);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    // A tip or a notice the screen shows as it opens is closed: only the screen is looked at.
    const RecusaModais fecha;
    const QStringList nos = NosDaTela(nome, chave);
    QStringList problemas;
    for (const QString& no : nos) {
        QVERIFY2(janela->treSubGrupos()->Contem(no), qPrintable(no));
        for (QMdiSubWindow* aberta : janela->mdiArea()->subWindowList())
            QVERIFY(aberta->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        janela->AbreNo(no);
        QCoreApplication::processEvents();
        QMdiSubWindow* sub = janela->mdiArea()->activeSubWindow();
        QVERIFY2(sub != nullptr, qPrintable(no));
        for (const QString& problema : ProblemasLayout(sub))
            problemas << QStringLiteral("node %1: %2").arg(no, problema);
    }
    qInfo("%s: nodes %s", nome, qPrintable(nos.join(QStringLiteral(", "))));
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_capitulos_layout)
#include "tst_layout.moc"
