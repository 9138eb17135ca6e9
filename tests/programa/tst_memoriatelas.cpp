// Visiting the chapter screens again and again keeps the program's heap where the first visit left it: what a
// screen leaves behind when it closes (pictures of its controls, measures of its texts, names kept by a cache)
// would make the program grow by every screen a user opens over a working day.
#include "PalcoPrograma.h"

#include "core/Dicas.h"
#include "core/EstadoGlobal.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/Despachante.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <malloc.h>

using namespace zev;
using namespace zev::teste;

namespace {

double heapEmUsoKb()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024;
}

// What the user waits for after a click: the screen painted, the closed one gone.
void assenta()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TstMemoriaTelas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void visitasNaoAcumulam();
};

void TstMemoriaTelas::visitasNaoAcumulam()
{
    PalcoPrograma palco(Relatorio::Vazio);
    // The tips would wait for a click.
    for (const Dica dica : {Dica::Geral, Dica::AgrupamentoLavra, Dica::AgrupamentoAgua, Dica::Reserva,
                            Dica::Retificacao, Dica::Geologia, Dica::Substancia})
        QVERIFY(GravaEscolhaDica(dica, true));
    palco.abreRelatorio();
    MDIfrmPrincipal& principal = *palco.principal;
    QStringList nos;
    for (const QString& chave : principal.treSubGrupos()->Chaves())
        if (!TelaDoNo(chave, g.gstrMineradorCPF_CNPJ).isEmpty())
            nos << chave;
    QVERIFY(nos.size() > 50);
    const auto passa = [&] {
        for (const QString& no : std::as_const(nos)) {
            principal.SelecionaNo(no);
            principal.treSubGrupos_NodeClick();
            assenta();
        }
    };
    // The first passes fill what is kept for the process (fonts, catalogues, statements).
    passa();
    passa();
    const double antes = heapEmUsoKb();
    constexpr int kPassadas = 4;
    for (int i = 0; i < kPassadas; ++i)
        passa();
    const double crescimento = heapEmUsoKb() - antes;
    qInfo("%lld screens visited %d times: the heap grew by %.0f kB", qlonglong(nos.size()), kPassadas, crescimento);
    QVERIFY2(crescimento < 200, qPrintable(QStringLiteral("%1 kB").arg(crescimento, 0, 'f', 0)));
    QVERIFY(principal.mdiArea()->subWindowList().size() <= 1);
}

QTEST_MAIN(TstMemoriaTelas)
#include "tst_memoriatelas.moc"
