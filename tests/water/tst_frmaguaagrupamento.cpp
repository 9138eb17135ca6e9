// The grouping of mineral-water titles into complexes driven as a user drives it: two complexes with their titles
// grouped, a title moved from one complex to the other, a title with sources taken off (the cascade at once, Undo
// showing what the database holds), the refusals of adding and saving, deleting a grouping with sources, the
// counters of the report only, and leaving with changes. Messages word for word.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "water/agrupamento/frmAguaAgrupamento.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
const QString kLegenda = QStringLiteral("Agrupamento dos VELM's por Complexo de Envasamento e/ou Balneário");
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;

QString Texto(int n)
{
    return QStringLiteral("000.%1/2001").arg(n, 3, 10, QLatin1Char('0'));
}

// R1's titles (2001): T1 mineral water in Mariana, T2 table water in Ouro Preto, T3 iron in Itabira, T4 mineral
// water answered "N", T5 mineral water without operational situation, T6 mineral water leased without ownership
// condition. Complexes: 1 "FONTE A" in Mariana, 2 "FONTE D'OURO" in Ouro Preto. R2 (the declarant's other year)
// links T1 and T2 to its complex 1.
void Base()
{
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioTeste(r).declarante();
    const RelatorioTeste r(R1);
    const QString ano = QStringLiteral("2001");
    const struct {
        int n;
        qint64 substancia;
        qint64 municipio;
        const char* informacao; // nullptr: no operational situation
        bool arrendado;
    } titulos[] = {{1, 4, kMariana, "S", false}, {2, 5, kOuroPreto, "S", false},     {3, 6, 1706, "S", false},
                   {4, 4, kMariana, "N", false}, {5, 4, kOuroPreto, nullptr, false}, {6, 4, kMariana, "S", true}};
    for (const auto& t : titulos) {
        r.titulo(Velm(t.n), ano, 2, {t.substancia}, {t.municipio});
        if (t.informacao)
            r.caracterizacao(Velm(t.n), ano, t.arrendado, false, QLatin1String(t.informacao));
    }
    for (const auto& [id, nome, municipio] :
         {std::tuple{1, "FONTE A", kMariana}, std::tuple{2, "FONTE D'OURO", kOuroPreto}})
        r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                {{QStringLiteral("IdAguaMineral"), id},
                 {QStringLiteral("DescAguaMineral"), QString::fromUtf8(nome)},
                 {QStringLiteral("IdMunicipio"), municipio}});
    const RelatorioTeste r2(R2);
    r2.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
             {{QStringLiteral("IdAguaMineral"), 1}, {QStringLiteral("DescAguaMineral"), QStringLiteral("FONTE A")}});
    for (const int n : {1, 2}) {
        r2.titulo(Velm(n), ano, 2, {4}, {kMariana});
        r2.liga(Velm(n), ano, QVariant(), 1);
    }
    // The tip has been switched off.
    Sql(QStringLiteral("INSERT INTO tb_tela_dicas (AgrupamentoAgua) VALUES (1)"));
}

// A source of the title in the complex, with a use.
void Fonte(int titulo, qint64 complexo, qint64 municipio)
{
    const Valores chave{{QStringLiteral("VELM"), Velm(titulo)},
                        {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                        {QStringLiteral("IdAguaMineral"), complexo},
                        {QStringLiteral("IdMunicipio"), municipio},
                        {QStringLiteral("IdFonteCaptacao"), 7}};
    RelatorioTeste(R1).linha(QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"), chave);
    RelatorioTeste(R1).linha(QStringLiteral("tb_Agua_Mineral_Fonte_Uso"),
                             chave + Valores{{QStringLiteral("IdUsoDestinacao"), 0}});
}

QStringList Ligacoes()
{
    return Linhas(QStringLiteral("SELECT IdAguaMineral || ':' || VELM FROM tb_Mina_VELM_Minerador WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY 1"),
                  {R1.declarante, R1.anoBase});
}

QString Fontes()
{
    return Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_VELM_Fonte_Captacao WHERE AnoBaseZev = ?"),
                  {R1.anoBase})
        .value(0);
}

struct Maos {
    frmAguaAgrupamento* tela;

    QStringList livres() const { return Itens(tela->lstVELMsZEV()); }
    QStringList doComplexo() const { return Itens(tela->lstVELMsMina()); }
    QStringList contadores() const
    {
        QStringList valores;
        for (const char* nome :
             {"txtVELMsZEV", "txtVELMsNaoRelacionados", "txtVELMsMina", "txtVELMsMinaReg", "txtVELMsMinasRegistry"})
            valores << tela->contador(QLatin1String(nome))->text();
        return valores;
    }
    void clica(QListWidget* lista, const QString& texto) const
    {
        const QList<QListWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly);
        if (achados.isEmpty())
            qFatal("no entry %s in %s", qPrintable(texto), qPrintable(lista->objectName()));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(achados.first()).center());
    }
    void adiciona(int titulo) const
    {
        clica(tela->lstVELMsZEV(), Texto(titulo));
        QTest::mouseClick(tela->cmdAdicionar(), Qt::LeftButton);
    }
    void remove(int titulo) const
    {
        clica(tela->lstVELMsMina(), Texto(titulo));
        QTest::mouseClick(tela->cmdRemover(), Qt::LeftButton);
    }
    void botao(int indice) const { tela->botao(indice)->trigger(); }
    void clicaLinha(int linha) const
    {
        auto* visao = qobject_cast<QTableView*>(tela->TDBGrid1()->visao());
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {},
                          visao->visualRect(visao->model()->index(linha, 0)).center());
    }
    QString barra() const
    {
        return EstadoBotoes([this](int i) { return tela->botao(i); });
    }
};

} // namespace

class TstFrmAguaAgrupamento : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void doisComplexosAgrupados();
    void tituloMovidoEntreComplexos();
    void tituloComFontesRetirado();
    void recusas();
    void exclusaoComFontes();
    void saidaComAlteracoes();

private:
    Maos abre();
    QStringList mensagens() { return IconesETextos(m_programa->mensagens(), kLegenda); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    std::unique_ptr<QObject> m_contexto;
};

void TstFrmAguaAgrupamento::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    Base();
    m_janela = std::make_unique<JanelaTeste>();
    m_contexto = std::make_unique<QObject>();
}

void TstFrmAguaAgrupamento::cleanup()
{
    m_contexto.reset();
    m_janela.reset();
    m_programa.reset();
}

Maos TstFrmAguaAgrupamento::abre()
{
    return Maos{m_janela->abre<frmAguaAgrupamento>(R1)};
}

void TstFrmAguaAgrupamento::doisComplexosAgrupados()
{
    const Maos m = abre();
    // No grouping yet: a new one, with both complexes offered and the first chosen; the water titles not answered
    // "N" are on offer (iron's T3 and T4 are not).
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.tela->cmbMina()->ListCount(), 2);
    QCOMPARE(m.tela->cmbMina()->Text(), QStringLiteral("FONTE A"));
    QVERIFY(m.tela->cmbMina()->isEnabled());
    QCOMPARE(m.livres(), (QStringList{Texto(1), Texto(2), Texto(5), Texto(6)}));
    // Five water titles, none grouped in this report, one answered "N"; R2's links do not count.
    QCOMPARE(m.contadores(), (QStringList{"5", "4", "0", "0", "0"}));
    // The counters read as figures: right-aligned, on the field colour.
    for (const char* nome :
         {"txtVELMsZEV", "txtVELMsNaoRelacionados", "txtVELMsMina", "txtVELMsMinaReg", "txtVELMsMinasRegistry"}) {
        const QLineEdit* contador = m.tela->contador(QLatin1String(nome));
        QVERIFY2(contador->alignment() & Qt::AlignRight, nome);
        QCOMPARE(contador->palette().color(QPalette::Base), CorFundoCampo(contador));
    }

    m.adiciona(1);
    QCOMPARE(m.doComplexo(), QStringList{Texto(1)});
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(Ligacoes(), QStringList{QStringLiteral("1:000001")});
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QVERIFY(!m.tela->cmbMina()->isEnabled());
    // The complex's count is of this report's links: R2's two links of its complex 1 do not count.
    QCOMPARE(m.contadores(), (QStringList{"5", "3", "1", "1", "1"}));
    // The grid: the complex, its municipality, its titles, its water substances and municipalities.
    GradeMatriz* grade = m.tela->TDBGrid1();
    QCOMPARE(grade->textoCelula(0, 0), QStringLiteral("FONTE A"));
    QCOMPARE(grade->textoCelula(0, 2), QStringLiteral("000001/2001"));
    QCOMPARE(grade->textoCelula(0, 3), QStringLiteral("ÁGUA MINERAL"));
    QCOMPARE(grade->textoCelula(0, 4), QStringLiteral("MG - Mariana"));

    // The second complex: only the ungrouped one is offered; a title of another complex stays on offer.
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.tela->cmbMina()->ListCount(), 1);
    QCOMPARE(m.tela->cmbMina()->Text(), QStringLiteral("FONTE D'OURO"));
    QVERIFY(m.livres().contains(Texto(1)));
    m.adiciona(2);
    m.adiciona(1);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(Ligacoes(), (QStringList{"1:000001", "2:000001", "2:000002"}));
    QCOMPARE(m.contadores(), (QStringList{"5", "2", "2", "2", "2"}));
    QCOMPARE(grade->textoCelula(1, 3), QStringLiteral("ÁGUA MINERAL\nÁGUA POTÁVEL DE MESA"));
}

void TstFrmAguaAgrupamento::tituloMovidoEntreComplexos()
{
    for (const auto& [complexo, titulo] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{2, 1}})
        RelatorioTeste(R1).liga(Velm(titulo), QStringLiteral("2001"), QVariant(), complexo);
    const Maos m = abre();
    QCOMPARE(m.tela->cmbMina()->Text(), QStringLiteral("FONTE A"));

    // T1 leaves FONTE D'OURO (no source there: no dialog) and FONTE A takes T2.
    m.clicaLinha(1);
    QCOMPARE(m.tela->cmbMina()->Text(), QStringLiteral("FONTE D'OURO"));
    m.remove(1);
    QVERIFY(mensagens().isEmpty());
    QCOMPARE(m.doComplexo(), QStringList{Texto(2)});
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro alterado.")});
    m.clicaLinha(0);
    m.adiciona(2);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro alterado.")});
    QCOMPARE(Ligacoes(), (QStringList{"1:000001", "1:000002", "2:000002"}));
}

void TstFrmAguaAgrupamento::tituloComFontesRetirado()
{
    RelatorioTeste(R1).liga(Velm(1), QStringLiteral("2001"), QVariant(), 1);
    RelatorioTeste(R1).liga(Velm(2), QStringLiteral("2001"), QVariant(), 1);
    Fonte(1, 1, kMariana);
    const Maos m = abre();

    // Cancelled: the title stays and nothing is deleted.
    QString aviso;
    AoMostrarModal(m_contexto.get(), [&aviso](QWidget* modal) {
        auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
        QVERIFY(dialogo);
        aviso = dialogo->lblMsgExclusao()->text();
        dialogo->cmdCancelar()->click();
    });
    m.remove(1);
    QCOMPARE(aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas ao VELM: 000.001/2001 do "
                                   "Complexo de Envasamento e/ou Balneário: FONTE A, nos formulários abaixo "
                                   "relacionados, estas serão excluídas."));
    QCOMPARE(m.doComplexo(), (QStringList{Texto(1), Texto(2)}));
    QCOMPARE(Fontes(), QStringLiteral("1"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));

    // Confirmed: the source goes at once; Undo shows the stored grouping, the title back, the source gone.
    AoMostrarModal(m_contexto.get(),
                   [](QWidget* modal) { qobject_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao()->click(); });
    m.remove(1);
    QCOMPARE(m.doComplexo(), QStringList{Texto(2)});
    QCOMPARE(Fontes(), QStringLiteral("0"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.doComplexo(), (QStringList{Texto(1), Texto(2)}));
    QCOMPARE(Fontes(), QStringLiteral("0"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QVERIFY(mensagens().isEmpty());
}

void TstFrmAguaAgrupamento::recusas()
{
    const Maos m = abre();
    // No operational situation; leased without ownership condition: refused, nothing moves, no edit.
    m.adiciona(5);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Não há Situação Operacional definida para este VELM. É "
                                                     "necessário defini-la antes de agrupá-lo.")});
    m.adiciona(6);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Não há a Condição de Titularidade definida para este VELM. "
                                                     "Será necessário definí-la antes de agrupá-lo.")});
    QVERIFY(m.doComplexo().isEmpty());
    QCOMPARE(m.barra(), QStringLiteral("0100"));

    // An empty list, then a main municipality (Mariana) none of the titles covers.
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    m.adiciona(2);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral(
                              "16 Município Principal informado em Água Mineral Dados Básicos não corresponde a um "
                              "do(s) município(s) do(s) VELM(s) deste Balneário e\\ou Complexo de Envasamento.")});
    QVERIFY(Ligacoes().isEmpty());
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(m.tela->OperacaoForm, 1);
    // The refused list keeps its mark until it is clicked.
    const auto emErro = [&m] { return m.tela->lstVELMsMina()->palette().color(QPalette::Base) == CorErroCampo(); };
    QVERIFY(emErro());
    m.clica(m.tela->lstVELMsMina(), Texto(2));
    QVERIFY(!emErro());
    QCOMPARE(m.barra(), QStringLiteral("0101"));
}

void TstFrmAguaAgrupamento::exclusaoComFontes()
{
    RelatorioTeste(R1).liga(Velm(1), QStringLiteral("2001"), QVariant(), 1);
    RelatorioTeste(R1).liga(Velm(2), QStringLiteral("2001"), QVariant(), 2);
    Fonte(1, 1, kMariana);
    const Maos m = abre();

    QString aviso;
    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(m_contexto.get(), [&aviso](QWidget* modal) {
        auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
        QVERIFY(dialogo);
        aviso = dialogo->lblMsgExclusao()->text();
        dialogo->cmdConfirmarExclusao()->click();
    });
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas ao Complexo de "
                                   "Envasamento e/ou Balneário: FONTE A e ao(s) VELM(s) agrupado(s), nos formulários "
                                   "abaixo relacionados, estas serão excluídas."));
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Deseja excluir?"), QStringLiteral("64 Registro excluído.")}));
    QCOMPARE(Ligacoes(), QStringList{QStringLiteral("2:000002")});
    QCOMPARE(Fontes(), QStringLiteral("0"));
    QCOMPARE(m.tela->cmbMina()->Text(), QStringLiteral("FONTE D'OURO"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));

    // The last grouping, without sources: no dialog; the screen turns to a new grouping.
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Deseja excluir?"), QStringLiteral("64 Registro excluído.")}));
    QVERIFY(Ligacoes().isEmpty());
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QVERIFY(m.tela->cmbMina()->isEnabled());
}

void TstFrmAguaAgrupamento::saidaComAlteracoes()
{
    RelatorioTeste(R1).liga(Velm(1), QStringLiteral("2001"), QVariant(), 1);
    Maos m = abre();
    // A click in a list alone asks nothing on leaving.
    m.clica(m.tela->lstVELMsZEV(), Texto(2));
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());

    m = abre();
    m.adiciona(2);
    m_programa->mensagens().responde({vbCancel});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Salvar alterações?")});
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(Ligacoes(), QStringList{QStringLiteral("1:000001")});
    mensagens();

    // Yes saves through the Save button and closes.
    m = abre();
    m.adiciona(2);
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(mensagens(),
             (QStringList{QStringLiteral("32 Salvar alterações?"), QStringLiteral("64 Registro alterado.")}));
    QCOMPARE(Ligacoes(), (QStringList{"1:000001", "1:000002"}));
}

QTEST_MAIN(TstFrmAguaAgrupamento)
#include "tst_frmaguaagrupamento.moc"
