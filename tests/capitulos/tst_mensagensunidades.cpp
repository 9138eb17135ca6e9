// Every chapter screen the program registers, on the report whose screens all show a stored record and on a person's
// report of two titles, mines, plants and mineral-water complexes: as it opens, as each row of its lists of records is
// chosen in turn, and as each entry of its lists of the report's units and items (mine, plant, complex, title,
// product, ore …) is chosen in turn, while a stored record is shown and after New, it shows no message but those the
// program gives there, typed below word for word. A message the screen holds until it is on view counts at the step
// that raised it. A declarant's screen is opened on the report whose declarant the chapter tree opens it for.
//
// By hand, one screen:  ZEV_MENSAGENS_TELA=frmProducaoBeneficiadaCFEM ctest -R capitulos_mensagensunidades -V
#include "VarreduraCapitulos.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "shell/ArvoreCapitulos.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSet>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

QtMessageHandler g_registroQt = nullptr;

// The offscreen platform says of every drop-down list opened that it cannot raise it nor grab the keyboard for it:
// nothing the sweep looks at, and thousands of lines that would hide what it tells.
void SemAvisosDaPlataforma(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo != QtWarningMsg || !texto.startsWith(QLatin1String("This plugin does not support")))
        g_registroQt(tipo, contexto, texto);
}

const ChaveRelatorio kPessoa{QStringLiteral("529.982.247-25"), QStringLiteral("2008")};

// The report of two of each unit, RelatorioTeste::unidades, a person's.
ChaveRelatorio RelatorioUnidades()
{
    RelatorioTeste(kPessoa).unidades({2, 2, 2, 2});
    return kPessoa;
}

// Whether the chapter tree opens the screen for the declarant; a screen no node opens is opened on every report.
bool DoDeclarante(const QString& tela, const QString& declarante)
{
    bool deAlgum = false;
    for (const NoCapitulo& no : TabelaCapitulos()) {
        const QString chave = QString::fromLatin1(no.chave);
        if (TelaDoNo(chave, declarante) == tela)
            return true;
        deAlgum = deAlgum || TelaDoNo(chave, kPessoa.declarante) == tela ||
                  TelaDoNo(chave, figuras::kRelatorio.declarante) == tela;
    }
    return !deAlgum;
}

// The list by the name its screen gave it: a data-bound list's inner list by the list's.
QString NomeDe(const QWidget* lista)
{
    const auto* ligada = qobject_cast<const UCComboBox*>(lista->parentWidget());
    return ligada != nullptr ? ligada->objectName() : lista->objectName();
}

// The messages the screen shows, each noted with the step that raised it ("step: title: text"), and the rows and
// entries chosen.
class Passos {
public:
    // From the program's start: what the screen told as it opened is the first step's.
    explicit Passos(RoteiroMensagens& mensagens) : m_mensagens(mensagens) {}

    void nota(const QString& passo)
    {
        const QList<platform::MessageRequest>& mostradas = m_mensagens.mostradas();
        for (qsizetype i = m_vistas; i < mostradas.size(); ++i)
            m_achados << QStringLiteral("%1: %2: %3").arg(passo, mostradas.at(i).title, mostradas.at(i).text);
        m_vistas = mostradas.size();
    }
    const QStringList& achados() const { return m_achados; }
    int linhas = 0;
    int entradas = 0;

private:
    RoteiroMensagens& m_mensagens;
    qsizetype m_vistas = 0;
    QStringList m_achados;
};

// Each row of a list of records clicked in turn, as the user clicks it.
void CadaLinha(QTableView* visao, const QString& nome, Passos& passos)
{
    if (!visao->isVisible() || !visao->isEnabled())
        return;
    const int coluna = visao->horizontalHeader()->logicalIndex(0);
    for (int linha = 0; linha < visao->model()->rowCount(); ++linha) {
        const QModelIndex celula = visao->model()->index(linha, coluna);
        visao->scrollTo(celula);
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(celula).center());
        ++passos.linhas;
        passos.nota(QStringLiteral("row %1 of %2").arg(linha + 1).arg(nome));
    }
}

// Each entry of a drop-down list picked in turn on its open list, as the user picks it with the mouse.
void CadaEntrada(QComboBox* lista, const QString& quando, Passos& passos)
{
    for (int i = 0; i < lista->count() && lista->isVisible() && lista->isEnabled(); ++i) {
        const QString texto = lista->itemText(i);
        lista->setFocus(Qt::MouseFocusReason);
        lista->showPopup();
        lista->view()->setCurrentIndex(lista->model()->index(i, lista->modelColumn()));
        QTest::keyClick(lista->view(), Qt::Key_Return);
        ++passos.entradas;
        passos.nota(QStringLiteral("%1'%2' of %3").arg(quando, texto, NomeDe(lista)));
    }
}

// A list of the report's own units or items: one read from the report's rows.
bool DoRelatorio(const QComboBox* lista, const QString& declarante)
{
    const auto* ligada = qobject_cast<const UCComboBox*>(lista->parentWidget());
    return ligada != nullptr && ligada->ValoresQuery().contains(declarante);
}

// The tab each tab control of the screen shows, for the steps' names.
QString Abas(const QWidget* tela)
{
    QStringList abas;
    for (const AbasTela* a : tela->findChildren<AbasTela*>())
        abas << QString::number(a->tab());
    return QStringLiteral("tab %1").arg(abas.join(u','));
}

// What the screen tells as it opens and as each unit its lists offer is chosen in turn. While the stored record is
// shown, on each tab: each row of its lists of records (its list grids, and the lists it hands to its frame), and each
// entry of its lists of the report's units and items, a choice that changed the record undone after the list. Then,
// after New, on the tab New leaves in view: each entry of those lists and of the lists New opens (closed while a stored
// record is shown: the unit or item a record is of).
QStringList MensagensDaTela(TelaCapitulo* tela, RoteiroMensagens& mensagens, const QString& declarante)
{
    Passos passos(mensagens);
    passos.nota(QStringLiteral("opened"));
    QSet<const QComboBox*> fechadas;
    CadaControle<QComboBox>(
        tela, [](const QComboBox* lista) { return lista->isVisible() && !lista->isEnabled(); },
        [&](const QComboBox* lista) { fechadas << lista; });
    QList<TelaCapitulo*> telas{tela};
    telas << tela->findChildren<TelaCapitulo*>();
    QList<QWidget*> proprias;
    for (TelaCapitulo* t : std::as_const(telas))
        for (const ListaRegistros& lista : t->ListasRegistrosProprias())
            proprias << lista.controle;
    ControlesDoTipo<GradeLista> grades([](const GradeLista* grade) { return grade->isVisible(); });
    ControlesDoTipo<QWidget> daTela(
        [&](const QWidget* lista) { return proprias.contains(lista) && lista->isVisible(); });
    ControlesDoTipo<QComboBox> doRelatorio([&](const QComboBox* lista) {
        return !proprias.contains(lista->parentWidget()) && DoRelatorio(lista, declarante);
    });
    CadaAba(tela, [&] {
        passos.nota(Abas(tela));
        grades.naAba(tela, [&](GradeLista* grade) { CadaLinha(grade->visao(), grade->objectName(), passos); });
        daTela.naAba(tela, [&](QWidget* lista) {
            if (auto* matriz = qobject_cast<GradeMatriz*>(lista))
                CadaLinha(qobject_cast<QTableView*>(matriz->visao()), matriz->objectName(), passos);
            else if (auto* ligada = qobject_cast<UCComboBox*>(lista))
                CadaEntrada(ligada->cmbBox(), QString(), passos);
        });
        doRelatorio.naAba(tela, [&](QComboBox* lista) {
            CadaEntrada(lista, QString(), passos);
            if (tela->temAlteracoes()) {
                tela->botao(TelaCapitulo::BotaoCancelar)->trigger();
                passos.nota(QStringLiteral("Undo"));
            }
        });
    });
    if (tela->botao(TelaCapitulo::BotaoNovo)->isEnabled()) {
        tela->botao(TelaCapitulo::BotaoNovo)->trigger();
        passos.nota(QStringLiteral("New"));
        for (QComboBox* lista : tela->findChildren<QComboBox*>())
            if (fechadas.contains(lista) || DoRelatorio(lista, declarante))
                CadaEntrada(lista, QStringLiteral("New, "), passos);
    }
    qInfo("%s: %d rows of %d lists of records, %d entries of its lists of units chosen", qPrintable(tela->objectName()),
          passos.linhas, grades.quantos() + daTela.quantos(), passos.entradas);
    return passos.achados();
}

// The messages the program gives on a screen as it opens or as a unit is chosen, by screen, each as
// "step: title: text".
using Esperadas = QHash<QString, QStringList>;

// The row's screen on the report, which the chapter tree opens it for: the messages it shows are those expected.
void Varre(VarreduraDaLinha& linha, const Esperadas& esperadas)
{
    linha.cadaJanela([&esperadas](JanelaDaVarredura& j) {
        const QStringList mostradas = MensagensDaTela(qobject_cast<TelaCapitulo*>(j.janela),
                                                      j.palco.programa.mensagens(), g.gstrMineradorCPF_CNPJ);
        const QStringList esperada = esperadas.value(j.nome);
        if (mostradas != esperada)
            j.achados << QStringLiteral("%1 shows:\n  %2\nwhere the program gives:\n  %3")
                             .arg(j.nome, mostradas.join(QStringLiteral("\n  ")),
                                  esperada.join(QStringLiteral("\n  ")));
    });
    QVERIFY2(linha.conclui(), "the screen told other messages than the program gives there (above)");
}

} // namespace

class tst_capitulos_mensagensunidades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { g_registroQt = qInstallMessageHandler(SemAvisosDaPlataforma); }
    void figuras_data() { LinhasDasTelas("ZEV_MENSAGENS_TELA"); }
    void figuras();
    void unidades_data() { LinhasDasTelas("ZEV_MENSAGENS_TELA"); }
    void unidades();
};

void tst_capitulos_mensagensunidades::figuras()
{
    if (!DoDeclarante(QString::fromLatin1(TelaDaLinhaAtual().nome), figuras::kRelatorio.declarante))
        QSKIP("the chapter tree opens the other declarant's screen for this one");
    VarreduraDaLinha linha;
    Varre(linha, {});
}

void tst_capitulos_mensagensunidades::unidades()
{
    if (!DoDeclarante(QString::fromLatin1(TelaDaLinhaAtual().nome), kPessoa.declarante))
        QSKIP("the chapter tree opens the other declarant's screen for this one");
    // Ore 601 of the plants' movement is measured in m³, its substance is not: New and each choice of a plant or of
    // that ore list the substance, which is refused.
    const QString substancia = QStringLiteral("Movimentação da Produção Beneficiada: Unidade da Substancia Selecionada "
                                              "não corresponde à do Minério Informado");
    VarreduraDaLinha linha(RelatorioUnidades);
    Varre(linha, {{QStringLiteral("frmProducaoBeneficiadaMP"),
                   {QStringLiteral("New: ") + substancia, QStringLiteral("New: ") + substancia,
                    QStringLiteral("New, 'Usina 1' of cmbUsina: ") + substancia,
                    QStringLiteral("New, 'Usina 2' of cmbUsina: ") + substancia,
                    QStringLiteral("New, 'Cassiterita Aluvionar  (m³)' of cmbMinerio: ") + substancia}}});
}

QTEST_MAIN(tst_capitulos_mensagensunidades)
#include "tst_mensagensunidades.moc"
