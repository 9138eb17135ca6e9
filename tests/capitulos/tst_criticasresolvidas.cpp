// Findings of the registration, the mining rights and the mining chapter that one screen alone can clear, each made
// on the declarant, a title or a mine and cleared through that screen as the user clears it (CasosCadastro.h,
// CasosLavra.h).
#include "CasosCadastro.h"
#include "CasosLavra.h"

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::resolvidas;

namespace {

std::map<QString, Caso> casos()
{
    std::map<QString, Caso> t = CasosCadastro();
    t.merge(CasosLavra());
    return t;
}

} // namespace

class TstCriticasResolvidas : public QObject {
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

void TstCriticasResolvidas::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    CriaRelatorio();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstCriticasResolvidas::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstCriticasResolvidas::resolvidaNaTela_data()
{
    QTest::addColumn<QString>("caso");
    for (const auto& [nome, caso] : casos())
        QTest::newRow(qPrintable(nome)) << nome;
}

void TstCriticasResolvidas::resolvidaNaTela()
{
    QFETCH(QString, caso);
    ResolveNaTela(casos().at(caso), *m_janela, *m_programa);
}

QTEST_MAIN(TstCriticasResolvidas)
#include "tst_criticasresolvidas.moc"
