// Findings of the plant and mineral-water chapters that one screen alone can clear, each made on a plant or a
// complex and cleared through that screen as the user clears it (CasosUnidades.h).
#include "CasosUnidades.h"

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::resolvidas;

class TstCriticasResolvidasUnidades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void resolvidaNaTela_data();
    void resolvidaNaTela();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstCriticasResolvidasUnidades::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    CriaRelatorio();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstCriticasResolvidasUnidades::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstCriticasResolvidasUnidades::resolvidaNaTela_data()
{
    QTest::addColumn<QString>("caso");
    for (const auto& [nome, caso] : CasosUnidades())
        QTest::newRow(qPrintable(nome)) << nome;
}

void TstCriticasResolvidasUnidades::resolvidaNaTela()
{
    QFETCH(QString, caso);
    ResolveNaTela(CasosUnidades().at(caso), *m_janela, *m_programa);
}

QTEST_MAIN(TstCriticasResolvidasUnidades)
#include "tst_criticasresolvidasunidades.moc"
