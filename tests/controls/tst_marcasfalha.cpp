// A refused check shown and undone: the message, what it marks on the screen, and the looks restored when the next
// record is shown; the mode machine driving a record dialog whose list lives in memory.
#include "FundoCampo.h"
#include "ProgramaTeste.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MaquinaModos.h"
#include "controls/MarcasFalha.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

using namespace zev;
using namespace zev::platform;

namespace {

// A screen with one control of each kind a failure can name.
struct TelaMarcada {
    QWidget tela;
    LayoutTela layout{&tela};
    MarcasFalha marcas{&tela};

    TelaMarcada()
    {
        tela.setObjectName(QStringLiteral("frmMarcada"));
        const auto lista = [](QWidget* pai) { return new UCComboBox(pai); };
        // clang-format off
        layout.cria({
            {QStringLiteral("SSTab1"), TipoControle::Abas, QStringLiteral("Um|Dois"), 0, 0, 6000, 4000},
            {QStringLiteral("txtNome"), TipoControle::Texto, {}, 120, 400, 3000, 315, 0, QStringLiteral("SSTab1:0")},
            {QStringLiteral("cmbMina"), TipoControle::Outro, {}, 120, 800, 3000, 315, 0, QStringLiteral("SSTab1:0"), lista},
            {QStringLiteral("fraResposta"), TipoControle::Moldura, QStringLiteral("Resposta"), 120, 400, 3000, 900, 0,
             QStringLiteral("SSTab1:1")},
            {QStringLiteral("optSim"), TipoControle::Opcao, QStringLiteral("Sim"), 120, 240, 900, 255, 0,
             QStringLiteral("fraResposta")},
            {QStringLiteral("grdValores"), TipoControle::GradeMatriz, {}, 120, 1400, 4000, 1500, 0, QStringLiteral("SSTab1:1")},
            {QStringLiteral("lstItens"), TipoControle::Lista, {}, 120, 3000, 3000, 700, 0, QStringLiteral("SSTab1:1")},
        });
        // clang-format on
        auto* grade = layout.controle<GradeMatriz>(QStringLiteral("grdValores"));
        grade->defineColunas({ColunaGrade(QStringLiteral("Mês"), 600), ColunaGrade(QStringLiteral("Valor"), 1200)});
        grade->setMatriz(std::make_shared<MatrizGrade>(3, 2));
        layout.controle<QListWidget>(QStringLiteral("lstItens"))->addItems({"a", "b", "c"});
        layout.controle<QLineEdit>(QStringLiteral("txtNome"))->setText(QStringLiteral("texto"));
        tela.resize(500, 400);
        tela.show();
    }

    QColor fundo(const QString& nome) const
    {
        QWidget* c = layout.controle(nome);
        if (auto* uc = qobject_cast<UCComboBox*>(c))
            return uc->cmbBox()->palette().color(QPalette::Base);
        return c->palette().color(QPalette::Base);
    }
    QColor face(const QString& nome) const { return layout.controle(nome)->palette().color(QPalette::Window); }
};

} // namespace

class TestMarcasFalha : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mensagem_data();
    void mensagem();
    void marcasEDesfeitas();
    void corOriginalVolta();
    void celulaPosicionada();
    void numeroMarcado();
    void listaFixaMarcada();
    void desligadoSemCor_data();
    void desligadoSemCor();
    void gradeDesligadaSemCor_data();
    void gradeDesligadaSemCor();
    void maquinaNumDialogo();
};

void TestMarcasFalha::mensagem_data()
{
    QTest::addColumn<Falha>("falha");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("icone");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("sem texto nem número")
        << Falha{} << QStringLiteral("Campo obrigatório não informado.") << int(vbCritical) << QStringLiteral("Tela");
    QTest::newRow("por número") << Falha::Numero(183, vbInformation) << QStringLiteral("Teor não deve exceder 100%")
                                << int(vbInformation) << QStringLiteral("Tela");
    QTest::newRow("texto e título próprios")
        << Falha::Texto(QStringLiteral("Informe a mina."), vbExclamation).comTitulo(QStringLiteral("Outro"))
        << QStringLiteral("Informe a mina.") << int(vbExclamation) << QStringLiteral("Outro");
}

void TestMarcasFalha::mensagem()
{
    QFETCH(Falha, falha);
    QFETCH(QString, texto);
    QFETCH(int, icone);
    QFETCH(QString, titulo);
    teste::ProgramaTeste programa;
    QWidget raiz;
    MarcasFalha marcas(&raiz);
    marcas.mostra(falha, QStringLiteral("Tela"));
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().text, texto);
    QCOMPARE(programa.mensagens().ultima().icon(), icone);
    QCOMPARE(programa.mensagens().ultima().title, titulo);
}

void TestMarcasFalha::marcasEDesfeitas()
{
    teste::ProgramaTeste programa;
    TelaMarcada t;
    QApplication::setActiveWindow(&t.tela);
    QVERIFY(QTest::qWaitForWindowActive(&t.tela));
    const QColor nome = t.fundo(QStringLiteral("txtNome"));
    const QColor mina = t.fundo(QStringLiteral("cmbMina"));
    auto* grade = t.layout.controle<GradeMatriz>(QStringLiteral("grdValores"));
    const int marcador = grade->estiloMarcador();

    Falha falha = Falha::Numero(109)
                      .naAba(QStringLiteral("SSTab1:1"))
                      .esvaziando(QStringLiteral("txtNome"))
                      .pinta({QStringLiteral("txtNome"), QStringLiteral("cmbMina"), QStringLiteral("fraResposta"),
                              QStringLiteral("optSim")})
                      .pintaColuna(QStringLiteral("grdValores"), 1)
                      .marcaCelula(QStringLiteral("grdValores"), 2, 1)
                      .selecionaItem(QStringLiteral("lstItens"), 2)
                      .focaliza(QStringLiteral("lstItens"));
    t.marcas.mostra(falha, QStringLiteral("Tela"));

    QCOMPARE(t.layout.controle<AbasTela>(QStringLiteral("SSTab1"))->tab(), 1);
    QCOMPARE(t.layout.controle<QLineEdit>(QStringLiteral("txtNome"))->text(), QString());
    QCOMPARE(t.fundo(QStringLiteral("txtNome")), CorErroCampo());
    QCOMPARE(t.fundo(QStringLiteral("cmbMina")), CorErroCampo());
    QCOMPARE(t.face(QStringLiteral("fraResposta")), CorErroCampo());
    QCOMPARE(t.face(QStringLiteral("optSim")), CorErroCampo());
    QCOMPARE(grade->coluna(1).corFundo, CorErroCampo());
    QCOMPARE(grade->linhaAtual(), 2);
    QCOMPARE(grade->colunaAtual(), 1);
    QCOMPARE(grade->estiloMarcador(), GradeMatriz::kMarcadorRealcado);
    QCOMPARE(grade->estiloCelulaAtual().corFundo, QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(t.layout.controle<QListWidget>(QStringLiteral("lstItens"))->currentRow(), 2);
    QTRY_COMPARE(QApplication::focusWidget(), t.layout.controle(QStringLiteral("lstItens")));

    t.marcas.limpa();
    QVERIFY(t.marcas.vazia());
    QCOMPARE(t.fundo(QStringLiteral("txtNome")), nome);
    QCOMPARE(t.fundo(QStringLiteral("cmbMina")), mina);
    QVERIFY(!t.layout.controle(QStringLiteral("fraResposta"))->autoFillBackground());
    QVERIFY(!grade->coluna(1).corFundo.isValid());
    QCOMPARE(grade->estiloMarcador(), marcador);
    QVERIFY(grade->estiloCelulaAtual().vazio());
}

// A cell the failure leaves current (where the user takes up the record again) keeps the grid's usual look.
void TestMarcasFalha::celulaPosicionada()
{
    teste::ProgramaTeste programa;
    TelaMarcada t;
    auto* grade = t.layout.controle<GradeMatriz>(QStringLiteral("grdValores"));
    const int marcador = grade->estiloMarcador();
    t.marcas.marca(Falha::Numero(109).posicionaCelula(QStringLiteral("grdValores"), 1, 1));
    QCOMPARE(grade->linhaAtual(), 1);
    QCOMPARE(grade->colunaAtual(), 1);
    QCOMPARE(grade->estiloMarcador(), marcador);
    QVERIFY(grade->estiloCelulaAtual().vazio());
    QVERIFY(t.marcas.vazia());
}

// A field that had a look of its own before the mark (a locked field in the button colour) gets that look back,
// not the colour of an open field.
void TestMarcasFalha::corOriginalVolta()
{
    teste::ProgramaTeste programa;
    TelaMarcada t;
    auto* campo = t.layout.controle<QLineEdit>(QStringLiteral("txtNome"));
    PintaFundo(campo, CorBotao(campo));
    t.marcas.pinta(campo);
    t.marcas.pinta(campo);
    QCOMPARE(t.fundo(QStringLiteral("txtNome")), CorErroCampo());
    t.marcas.limpa();
    QCOMPARE(t.fundo(QStringLiteral("txtNome")), CorBotao(campo));
}

// A list of fixed items (not editable: the style paints it as a button) shows the error colour of a failure and
// gets its look back.
void TestMarcasFalha::listaFixaMarcada()
{
    teste::ProgramaTeste programa;
    TelaMarcada t;
    auto* lista = new QComboBox(&t.tela);
    lista->addItems({QStringLiteral("DIÁRIA"), QStringLiteral("OUTRA")});
    const QColor antes = lista->palette().color(QPalette::Button);
    t.marcas.pinta(lista);
    QCOMPARE(lista->palette().color(QPalette::Button), CorErroCampo());
    t.marcas.limpa();
    QCOMPARE(lista->palette().color(QPalette::Button), antes);
}

// A number field painted by a failure shows the error colour in the box the user types in, though the screen gave
// that box its own background, and gets that background back.
void TestMarcasFalha::numeroMarcado()
{
    teste::ProgramaTeste programa;
    TelaMarcada t;
    auto* campo = new ValorMonetario(&t.tela);
    campo->setObjectName(QStringLiteral("txtEstoque"));
    campo->setBackColor(CorFundoCampo(campo));
    const QColor fundo = campo->BackColor();
    QVERIFY(fundo != CorErroCampo());
    t.marcas.marca(Falha::Numero(109).pinta({QStringLiteral("txtEstoque")}));
    QCOMPARE(campo->BackColor(), CorErroCampo());
    t.marcas.limpa();
    QCOMPARE(campo->BackColor(), fundo);
}

// Each kind of field given a background by its painter: turned off, it shows what the desktop shows for that kind of
// field turned off, whatever the colour; on again, the colour. A check's mark made while it is off shows once it is on,
// and going leaves the colour it had.
void TestMarcasFalha::desligadoSemCor_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QColor>("cor");
    const QColor verde(0xE0, 0xFF, 0xE0);
    QTest::newRow("text field") << QStringLiteral("texto") << QColor();
    QTest::newRow("masked field, another colour") << QStringLiteral("mascara") << verde;
    QTest::newRow("numeric field") << QStringLiteral("numero") << QColor();
    QTest::newRow("data-bound list") << QStringLiteral("lista") << QColor();
    QTest::newRow("list of fixed items, another colour") << QStringLiteral("fixa") << verde;
    QTest::newRow("list box") << QStringLiteral("caixaLista") << QColor();
}

void TestMarcasFalha::desligadoSemCor()
{
    QFETCH(QString, tipo);
    QFETCH(QColor, cor);
    teste::ProgramaTeste programa;
    TelaMarcada t;
    QWidget* campo = nullptr;
    if (tipo == u"texto")
        campo = new QLineEdit(&t.tela);
    else if (tipo == u"mascara")
        campo = new CampoMascara(QStringLiteral("##/##/####"), &t.tela);
    else if (tipo == u"numero")
        campo = new ValorMonetario(&t.tela);
    else if (tipo == u"lista")
        campo = new UCComboBox(&t.tela);
    else if (tipo == u"fixa")
        campo = new QComboBox(&t.tela);
    else
        campo = new QListWidget(&t.tela);
    campo->setGeometry(10, 10, 160, tipo == u"caixaLista" ? 60 : 24);
    campo->show();
    PintaFundo(campo, cor.isValid() ? cor : CorFundoCampo(campo));
    const QRgb ligado = teste::FundoPintado(campo);
    const QRgb desligado = teste::FundoDesligadoDoEstilo(campo);
    QVERIFY(!teste::MesmoFundo(ligado, desligado));

    campo->setEnabled(false);
    QCOMPARE(QColor(teste::FundoPintado(campo)), QColor(desligado));
    t.marcas.pinta(campo);
    QCOMPARE(QColor(teste::FundoPintado(campo)), QColor(desligado));
    campo->setEnabled(true);
    QVERIFY(!teste::MesmoFundo(teste::FundoPintado(campo), ligado));
    t.marcas.limpa();
    QCOMPARE(QColor(teste::FundoPintado(campo)), QColor(ligado));
}

// A grid's column given the fields' colour, or marked by a check, as the cells the user fills: the grid turned off
// shows its cells as it shows those of a column given no colour, and on again the colour.
void TestMarcasFalha::gradeDesligadaSemCor_data()
{
    QTest::addColumn<bool>("marcada");
    QTest::newRow("column to fill") << false;
    QTest::newRow("column marked by a check") << true;
}

void TestMarcasFalha::gradeDesligadaSemCor()
{
    QFETCH(bool, marcada);
    teste::ProgramaTeste programa;
    TelaMarcada t;
    t.layout.controle<AbasTela>(QStringLiteral("SSTab1"))->setTab(1);
    auto* grade = t.layout.controle<GradeMatriz>(QStringLiteral("grdValores"));
    grade->setCorFundoColuna(1, CorFundoCampo(grade));
    if (marcada)
        t.marcas.pintaColuna(grade, 1);
    auto* visao = qobject_cast<QAbstractItemView*>(grade->visao());
    QVERIFY(visao != nullptr);
    const auto fundo = [&](int coluna) {
        QCoreApplication::processEvents();
        const QRect celula = visao->visualRect(visao->model()->index(1, coluna));
        return QColor(visao->viewport()->grab().toImage().pixel(celula.center() + QPoint(celula.width() / 4, 0)));
    };
    const QColor ligada = fundo(1);
    QCOMPARE(ligada, marcada ? CorErroCampo() : CorFundoCampo(grade));

    grade->setEnabled(false);
    QCOMPARE(fundo(1), fundo(0));
    QVERIFY(fundo(1) != ligada);
    grade->setEnabled(true);
    QCOMPARE(fundo(1), ligada);
}

namespace {

// A dialog that edits a list its opener holds: no table, no transaction; a name is required and a name already
// listed is refused by the write.
class DialogoLista : public QDialog, public MaquinaModos {
public:
    QStringList& lista;
    QLineEdit* txtNome = nullptr;
    QToolBar* barra = nullptr;
    int mostrado = -1;
    bool transacaoNaGravacao = false;

    explicit DialogoLista(QStringList& itens) : MaquinaModos(this, QStringLiteral("Dialogo")), lista(itens)
    {
        txtNome = new QLineEdit(this);
        txtNome->setObjectName(QStringLiteral("txtNome"));
        barra = CriaBarraRegistro(this, QStringLiteral("tlbLista"), 0, 0, [this](int i) { ExecutaComando(i); });
        LigaBarra(barra);
        txtNome->move(10, 40);
        Desfaz();
    }

protected:
    bool GravaNoBanco() const override { return false; }
    bool CriticaGravacao() override
    {
        return Aceita(txtNome->text().isEmpty()
                          ? std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("txtNome")}))
                          : std::nullopt);
    }
    bool IncluirRegistro() override
    {
        transacaoNaGravacao = !Conexao().transaction();
        if (!transacaoNaGravacao)
            Conexao().rollback();
        if (lista.contains(txtNome->text())) {
            MostraFalha(Falha::Texto(QStringLiteral("Já cadastrado.")));
            return false;
        }
        lista << txtNome->text();
        mostrado = static_cast<int>(lista.size()) - 1;
        return true;
    }
    void LimpaCampos() override
    {
        txtNome->clear();
        mostrado = -1;
    }
    void MontaTela() override
    {
        if (mostrado < 0 && !lista.isEmpty())
            mostrado = 0;
        txtNome->setText(mostrado < 0 ? QString() : lista.at(mostrado));
    }
    int QuantidadeRegistros() const override { return static_cast<int>(lista.size()); }
    QString TituloAvisoGravacao() const override { return QStringLiteral("ZEV2009"); }
};

QString botoes(const MaquinaModos& m)
{
    QString s;
    for (int i : {1, 3, 5, 7})
        s += m.botao(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

} // namespace

void TestMarcasFalha::maquinaNumDialogo()
{
    teste::ProgramaTeste programa;
    QStringList lista;
    DialogoLista dialogo(lista);
    dialogo.show();
    QCOMPARE(dialogo.OperacaoForm, 1);
    QCOMPARE(botoes(dialogo), QStringLiteral("0100"));

    // Refused by the check: marked, nothing listed; the next record shown drops the mark.
    QVERIFY(!dialogo.ExecutaComando(MaquinaModos::BotaoSalvar));
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Campo obrigatório não informado."));
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Dialogo"));
    QCOMPARE(dialogo.txtNome->palette().color(QPalette::Base), CorErroCampo());

    dialogo.txtNome->setText(QStringLiteral("ANA"));
    QVERIFY(dialogo.ExecutaComando(MaquinaModos::BotaoSalvar));
    QVERIFY(!dialogo.transacaoNaGravacao);
    QCOMPARE(lista, QStringList{QStringLiteral("ANA")});
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("ZEV2009"));
    QCOMPARE(dialogo.OperacaoForm, 0);
    QCOMPARE(botoes(dialogo), QStringLiteral("1010"));
    QVERIFY(dialogo.Marcas().vazia());

    // New, then Undo: the stored entry again, browsing, so Save cannot list it twice.
    QVERIFY(dialogo.ExecutaComando(MaquinaModos::BotaoNovo));
    dialogo.txtNome->setText(QStringLiteral("ANA"));
    QVERIFY(dialogo.ExecutaComando(MaquinaModos::BotaoCancelar));
    QCOMPARE(dialogo.OperacaoForm, 0);
    QCOMPARE(dialogo.txtNome->text(), QStringLiteral("ANA"));
    dialogo.ExecutaComando(MaquinaModos::BotaoSalvar);
    QCOMPARE(lista, QStringList{QStringLiteral("ANA")});

    // A write refused for the editor's own reason keeps the mode and says nothing more.
    dialogo.ExecutaComando(MaquinaModos::BotaoNovo);
    dialogo.txtNome->setText(QStringLiteral("ANA"));
    const int antes = programa.mensagens().quantidade();
    QVERIFY(!dialogo.ExecutaComando(MaquinaModos::BotaoSalvar));
    QCOMPARE(programa.mensagens().quantidade(), antes + 1);
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Já cadastrado."));
    QCOMPARE(dialogo.OperacaoForm, 1);
}

QTEST_MAIN(TestMarcasFalha)
#include "tst_marcasfalha.moc"
