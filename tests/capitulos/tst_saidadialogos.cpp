// A dialog that holds records typed, left with an entry typed and not saved, keeps it until the user says what to do
// with it. Every dialog the chapter screens open (the window walks' list, on the bench's large report), opened as the
// user opens it, is found to be one by what it is: a record dialog (DialogoRegistro: the operator, supplier and plant
// feed dialogs, whose way out is "Retornar"), a dialog with a Cancel that holds a field to type into (the mining group,
// the KVT correlation, the catalogues, the specifications), or a window holding a chapter screen (the plant registered
// from a feed dialog). An entry is typed into its first field in the focus order that takes a text as it stands (else
// its first field that takes typing; in a record dialog that shows nothing to type into, after its New), and the dialog
// is left each way, in an opening of its own:
//
// - a record dialog's "Retornar" and its window's close (its title bar, and Alt+F4: both the window manager's close
//   message) ask "Salvar alterações?": Cancelar keeps the dialog with the entry, Não then closes it; so do the window's
//   close and Esc of a window holding a screen;
// - a dialog's Cancel and its window's close throw the entry away without a word (nothing judged of it);
// - Esc keeps its meaning in a record dialog and a dialog with a Cancel: it closes the dialog without a word, undoes
// the
//   entry, or does nothing (a field or a dialog that takes no Esc).
//
// A way the dialog's own check of the field refuses (its message told, the dialog kept) is counted apart. Each row
// tells its pairs of a dialog and a way by outcome, the test the counts of all the rows it walked.
//
// Offscreen the clicks and keys are the test library's and the window's close the platform's close event; on a real X
// server (the twin labelled xcb) the server's own, sent through XTEST, and the window manager's WM_DELETE_WINDOW sent
// to the dialog, as no window manager runs on the test's server.
//
// By hand, one screen's dialogs:  ZEV_SAIDA_TELA=frmMinDadBas ctest -R capitulos_saidadialogos -V
#include "MaosMenu.h"
#include "RelatorioGrande.h"
#include "VarreduraCapitulos.h"

#include "controls/DialogoRegistro.h"
#include "core/Numeros.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

#include <map>
#include <memory>

using namespace zev;
using namespace zev::teste;

namespace {

Maos* g_maos = nullptr;

const QString kSalvar = QStringLiteral("Salvar alterações?");

enum class Tipo {
    Registro, // a record dialog: its way out is "Retornar"
    Cancelar, // a dialog with a Cancel
    Tela,     // a window holding a chapter screen
    Nenhum,   // a dialog that holds nothing typed
};

// The ways each kind of dialog is left, in the order the openings try them.
QStringList Formas(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Registro:
        return {QStringLiteral("Retornar"), QStringLiteral("window close"), QStringLiteral("Esc")};
    case Tipo::Cancelar:
        return {QStringLiteral("Cancelar"), QStringLiteral("window close"), QStringLiteral("Esc")};
    case Tipo::Tela:
        return {QStringLiteral("window close"), QStringLiteral("Esc")};
    case Tipo::Nenhum:
        break;
    }
    return {};
}

QAbstractButton* Botao(const QWidget* janela, const char* nome)
{
    auto* botao = janela->findChild<QAbstractButton*>(QString::fromLatin1(nome));
    return botao != nullptr && Alcancavel(botao) ? botao : nullptr;
}

// A field the user types a text into: a one-line field, a numeric box's inner field, a box of lines.
bool Digitavel(QWidget* w)
{
    if (!Alcancavel(w))
        return false;
    if (auto* caixa = qobject_cast<QLineEdit*>(w)) {
        if (auto* numero = qobject_cast<ValorMonetario*>(caixa->parentWidget()))
            return CampoNumerico(numero);
        return CampoDeLinha(caixa);
    }
    if (auto* linhas = qobject_cast<QPlainTextEdit*>(w))
        return !linhas->isReadOnly();
    if (auto* linhas = qobject_cast<QTextEdit*>(w))
        return !linhas->isReadOnly();
    return false;
}

// Whether the field takes a text as it stands: no mask and no code's rule.
bool TextoLivre(QWidget* w)
{
    auto* caixa = qobject_cast<QLineEdit*>(w);
    if (caixa == nullptr)
        return true;
    if (const auto* mascara = qobject_cast<CampoMascara*>(caixa); mascara != nullptr && !mascara->mascara().isEmpty())
        return false;
    const RegraDigitacao* regra = RegraDaCaixa(caixa);
    return regra == nullptr || !regra->codigo();
}

// The field the entry is typed into: the first in the window's focus order that takes a text as it stands, else the
// first that takes typing.
QWidget* CampoDaEntrada(QWidget* janela)
{
    QWidget* primeiro = nullptr;
    for (QWidget* w = janela->nextInFocusChain(); w != janela; w = w->nextInFocusChain()) {
        if (!janela->isAncestorOf(w) || !Digitavel(w))
            continue;
        if (TextoLivre(w))
            return w;
        if (primeiro == nullptr)
            primeiro = w;
    }
    return primeiro;
}

QString TextoDe(const QWidget* campo)
{
    if (const auto* caixa = qobject_cast<const QLineEdit*>(campo))
        return caixa->text();
    if (const auto* linhas = qobject_cast<const QPlainTextEdit*>(campo))
        return linhas->toPlainText();
    return static_cast<const QTextEdit*>(campo)->toPlainText();
}

// The counts of pairs by outcome.
struct Contagem {
    int perguntou = 0; // asked, the entry kept on Cancelar and dropped on Não
    int descartou = 0; // thrown away without a word, as the way means
    int manteve = 0;   // kept as it stood, nothing asked (Esc in a field that takes none, or Undo)
    int recusou = 0;   // refused by the dialog's own check of the field
    int achados = 0;
};
Contagem g_total;

// A dialog of the row's screen, its path through the dialogs that open it, as the window walks' list holds them.
struct Alvo {
    QString no;
    QList<JanelaVarrida> dialogos; // of the node, as the list gives them
    QList<int> indices;            // the dialog, through the inner windows of each
    QString caminho;               // "frmX > Dialog > Inner"
};

QList<Alvo> Alvos(const char* nome)
{
    QList<Alvo> alvos;
    const auto desce = [&alvos](const auto& propria, const Alvo& pai, const QList<JanelaVarrida>& lista) -> void {
        for (int i = 0; i < lista.size(); ++i) {
            Alvo alvo = pai;
            alvo.indices << i;
            alvo.caminho += QStringLiteral(" > ") + lista.at(i).nome;
            alvos << alvo;
            propria(propria, alvo, lista.at(i).internas);
        }
    };
    for (const auto& [no, dialogos] : DialogosDaTela(nome))
        desce(desce, Alvo{no, dialogos, {}, QString::fromLatin1(nome)}, dialogos);
    return alvos;
}

// The dialogs that lead to the one at `indices`, each closed its first way, and that one left to the work to close.
QList<JanelaVarrida> Caminho(const QList<JanelaVarrida>& lista, QList<int> indices)
{
    JanelaVarrida janela = lista.at(indices.takeFirst());
    if (indices.isEmpty()) {
        janela.fechamentos = {Fechamento::PeloTrabalho};
        janela.internas.clear();
    } else {
        janela.fechamentos = {janela.fechamentos.value(0, Fechamento::Botao)};
        janela.internas = Caminho(janela.internas, indices);
    }
    return {janela};
}

// The row's screen's dialogs, each left each way with an entry typed.
class Saida {
public:
    Saida(Palco& palco, const char* nome, QStringList& achados)
        : m_palco(palco), m_nome(QString::fromLatin1(nome)), m_achados(achados)
    {
    }

    void varre(const char* nome)
    {
        for (const Alvo& alvo : Alvos(nome)) {
            std::optional<Tipo> tipo;
            for (int forma = 0; !tipo || forma < Formas(*tipo).size(); ++forma) {
                const QList<JanelaVarrida> telas{TelaComDialogos(*m_palco.janela, m_palco.registro, alvo.no, m_nome,
                                                                 Caminho(alvo.dialogos, alvo.indices))};
                bool trabalhou = false;
                const QStringList falhas = VarreDialogos(
                    m_palco.programa.mensagens(), m_nome, telas, [this](bool r) { m_palco.recusaModais(r); },
                    [&](QWidget* janela, const QString& caminho) {
                        if (caminho != alvo.caminho)
                            return;
                        trabalhou = true;
                        if (!tipo)
                            tipo = tipoDe(janela);
                        caso(janela, *tipo, forma, caminho);
                    });
                for (const QString& falha : falhas)
                    achado(falha);
                if (!trabalhou || !falhas.isEmpty())
                    break;
                if (*tipo == Tipo::Nenhum) {
                    qInfo("%s: holds nothing typed", qPrintable(alvo.caminho));
                    break;
                }
            }
        }
        qInfo("%s's dialogs, pairs: %d asked, %d thrown away without a word, %d kept as they stood, %d refused by the "
              "dialog's own check, %d found wrong",
              qPrintable(m_nome), m_conta.perguntou, m_conta.descartou, m_conta.manteve, m_conta.recusou,
              m_conta.achados);
        g_total.perguntou += m_conta.perguntou;
        g_total.descartou += m_conta.descartou;
        g_total.manteve += m_conta.manteve;
        g_total.recusou += m_conta.recusou;
        g_total.achados += m_conta.achados;
    }

private:
    static Tipo tipoDe(QWidget* janela)
    {
        if (dynamic_cast<DialogoRegistro*>(janela) != nullptr)
            return Tipo::Registro;
        if (CampoDaEntrada(janela) == nullptr)
            return Tipo::Nenhum;
        if (janela->findChild<TelaCapitulo*>() != nullptr)
            return Tipo::Tela;
        return Botao(janela, "cmdCancelar") != nullptr ? Tipo::Cancelar : Tipo::Nenhum;
    }

    void achado(const QString& texto)
    {
        m_achados << texto;
        ++m_conta.achados;
    }

    // Typed into the entry's field, its window active: a digit, or a letter where it takes no digit, over the text of a
    // one-line field, after that of a box of lines. The text the field shows then, or none where it took neither.
    static std::optional<QString> digita(QWidget* campo)
    {
        QWidget* janela = campo->window();
        if (QApplication::activeWindow() != janela) {
            janela->activateWindow();
            QApplication::setActiveWindow(janela);
            if (!Espera([janela] { return QApplication::activeWindow() == janela; }, 5000))
                return std::nullopt;
        }
        for (const QString& tecla : {QStringLiteral("1"), QStringLiteral("A")}) {
            const QString antes = TextoDe(campo);
            campo->setFocus(Qt::TabFocusReason);
            if (auto* caixa = qobject_cast<QLineEdit*>(campo))
                caixa->selectAll();
            else if (auto* linhas = qobject_cast<QPlainTextEdit*>(campo))
                linhas->moveCursor(QTextCursor::End);
            g_maos->digita(tecla);
            if (TextoDe(campo) != antes)
                return TextoDe(campo);
        }
        return std::nullopt;
    }

    // Whether the field still shows the entry typed: the same figure in a numeric box, which formats it as it is left.
    static bool mostra(const QWidget* campo, const QString& texto)
    {
        if (qobject_cast<const ValorMonetario*>(campo->parentWidget()) != nullptr)
            return ValorNumerico(TextoDe(campo)) == ValorNumerico(texto);
        return TextoDe(campo) == texto;
    }

    // The field to type the entry into; in a record dialog that shows nothing to type into, the one its New opens.
    static QWidget* campoDe(QWidget* janela)
    {
        if (QWidget* campo = CampoDaEntrada(janela))
            return campo;
        auto* maquina = dynamic_cast<MaquinaModos*>(janela);
        QAction* novo = maquina != nullptr ? maquina->botao(MaquinaModos::BotaoNovo) : nullptr;
        if (novo == nullptr || !novo->isEnabled())
            return nullptr;
        for (QToolBar* barra : janela->findChildren<QToolBar*>())
            if (QWidget* botao = barra->widgetForAction(novo)) {
                g_maos->clica(botao);
                break;
            }
        return CampoDaEntrada(janela);
    }

    // The dialog left the way named: its button clicked, its window closed, or Esc typed.
    void sai(QWidget* janela, const QString& forma)
    {
        if (forma == u"window close") {
            g_maos->fechaJanela(janela);
            return;
        }
        if (forma == u"Esc") {
            g_maos->tecla(Qt::Key_Escape);
            return;
        }
        if (QAbstractButton* botao = Botao(janela, forma == u"Retornar" ? "cmdRetornar" : "cmdCancelar"))
            g_maos->clica(botao);
    }

    // Left the way named with the save question answered `resposta`: the texts told.
    QStringList saiRespondendo(QWidget* janela, const QString& forma, int resposta)
    {
        const RespostasPorTexto respostas({{kSalvar, resposta}});
        sai(janela, forma);
        QTest::qWait(20);
        return respostas.textos();
    }

    // The entry typed, then the dialog left the way at `indice` of its kind's ways; the dialog closed by the end, for
    // the walk to go on.
    void caso(QWidget* janela, Tipo tipo, int indice, const QString& caminho)
    {
        const QPointer<QWidget> dialogo(janela);
        const auto aberto = [&dialogo] { return !dialogo.isNull() && dialogo->isVisible(); };
        // However the case goes, the dialog is closed at its end: by its window's close, the save question answered No.
        const auto fecha = qScopeGuard([&] {
            if (aberto())
                saiRespondendo(dialogo, QStringLiteral("window close"), platform::vbNo);
            if (aberto())
                dialogo->hide();
        });
        if (tipo == Tipo::Nenhum)
            return;
        const QString forma = Formas(tipo).at(indice);
        const QString par = caminho + QStringLiteral(", ") + forma;
        QWidget* campo = campoDe(janela);
        if (campo == nullptr) {
            achado(par + QStringLiteral(": no field to type into"));
            return;
        }
        const std::optional<QString> digitado = digita(campo);
        const QString nomeCampo =
            campo->objectName().isEmpty() ? campo->parentWidget()->objectName() : campo->objectName();
        if (!digitado) {
            achado(par + QStringLiteral(": %1 took no key").arg(nomeCampo));
            return;
        }
        const QString onde = par + QStringLiteral(" (\"%1\" in %2)").arg(*digitado, nomeCampo);
        const QPointer<QWidget> guardaCampo(campo);
        const auto entradaFicou = [&] { return !guardaCampo.isNull() && mostra(guardaCampo, *digitado); };
        const auto ditos = [](const QStringList& textos) {
            return textos.isEmpty() ? QStringLiteral("nothing told")
                                    : QStringLiteral("told \"%1\"").arg(textos.join(QStringLiteral("\", \"")));
        };
        // A record dialog's ways out but Esc, and every way out of a window holding a screen, ask about the entry.
        const bool pergunta = tipo == Tipo::Tela || (tipo == Tipo::Registro && forma != u"Esc");
        const auto estado = [&aberto] { return aberto() ? QStringLiteral("kept open") : QStringLiteral("closed"); };
        if (pergunta) {
            const QStringList cancelar = saiRespondendo(janela, forma, platform::vbCancel);
            // The field's own check refused the way out: its message told, the dialog kept.
            if (aberto() && !cancelar.isEmpty() && !cancelar.contains(kSalvar)) {
                ++m_conta.recusou;
                qInfo("%s: refused, %s", qPrintable(onde), qPrintable(ditos(cancelar)));
                return;
            }
            if (cancelar != QStringList{kSalvar} || !aberto() || !entradaFicou()) {
                achado(onde + QStringLiteral(", Cancelar: %1, %2%3")
                                  .arg(ditos(cancelar), estado(),
                                       aberto() && !entradaFicou() ? QStringLiteral(", the entry gone") : QString()));
                return;
            }
            const QStringList nao = saiRespondendo(janela, forma, platform::vbNo);
            if (nao != QStringList{kSalvar} || aberto()) {
                achado(onde + QStringLiteral(", Não: %1, %2").arg(ditos(nao), estado()));
                return;
            }
            ++m_conta.perguntou;
            qInfo("%s: asked", qPrintable(onde));
            return;
        }
        const QStringList textos = saiRespondendo(janela, forma, platform::vbNo);
        if (textos.contains(kSalvar)) {
            achado(onde + QStringLiteral(": asked \"%1\"").arg(kSalvar));
            return;
        }
        if (!aberto() && textos.isEmpty()) {
            ++m_conta.descartou;
            qInfo("%s: thrown away", qPrintable(onde));
            return;
        }
        // Esc keeps its meaning in the dialog: where it does not close it, the dialog stays, the entry undone or as it
        // stood (a field or a dialog that takes no Esc).
        if (aberto() && textos.isEmpty() && forma == u"Esc") {
            ++m_conta.manteve;
            qInfo("%s: kept as it stood%s", qPrintable(onde), entradaFicou() ? "" : ", the entry undone");
            return;
        }
        achado(onde + QStringLiteral(": %1, %2").arg(ditos(textos), estado()));
    }

    Palco& m_palco;
    const QString m_nome;
    QStringList& m_achados;
    Contagem m_conta;
};

} // namespace

class tst_capitulos_saidadialogos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_bancos;
    std::unique_ptr<Maos> m_maos;
};

void tst_capitulos_saidadialogos::initTestCase()
{
    m_maos = std::make_unique<Maos>();
    const QString falta = m_maos->prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    g_maos = m_maos.get();
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
}

void tst_capitulos_saidadialogos::cleanupTestCase()
{
    qInfo("all dialogs walked, pairs: %d asked, %d thrown away without a word, %d kept as they stood, %d refused by "
          "the dialog's own check, %d found wrong",
          g_total.perguntou, g_total.descartou, g_total.manteve, g_total.recusou, g_total.achados);
    g_maos = nullptr;
    m_maos.reset();
}

void tst_capitulos_saidadialogos::tela_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<bool>("dialogos");
    const QString sozinha = qEnvironmentVariable("ZEV_SAIDA_TELA");
    const ParteVarredura parte = ParteDaVarredura();
    const QList<TelaDoCapitulo>& telas = TelasCapitulos();
    for (int i = 0; i < telas.size(); ++i)
        if ((sozinha.isEmpty() || sozinha == QLatin1String(telas.at(i).nome)) && parte.contem(i) &&
            !DialogosDaTela(telas.at(i).nome).isEmpty())
            QTest::newRow(telas.at(i).nome) << i << true;
}

void tst_capitulos_saidadialogos::tela()
{
    const TelaDaLinha linha = TelaDaLinhaAtual();
    QStringList achados;
    {
        Palco palco{linha.nome, true};
        g_maos->naJanela(palco.janela.get());
        Saida(palco, linha.nome, achados).varre(linha.nome);
    }
    for (const QString& achado : std::as_const(achados))
        qInfo("%s", qPrintable(achado));
    QVERIFY2(achados.isEmpty(), "a dialog left with an entry typed lost it without a question, or judged it (above)");
}

QTEST_MAIN(tst_capitulos_saidadialogos)
#include "tst_saidadialogos.moc"
