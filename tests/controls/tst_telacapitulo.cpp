// The chapter-screen frame over a small screen that keeps names in a table of its own.
#include "AjudaTela.h"
#include "ProgramaTeste.h"
#include "TeclasFigura.h"

#include "controls/CampoMascara.h"
#include "controls/DialogoRegistro.h"
#include "controls/GradeFlex.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "platform/Twips.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <memory>

using namespace zev;
using namespace zev::platform;

namespace {

// A screen over tb_Teste_Tela: one name per record, the first record shown. The table refuses the name
// "FALHA", so a save can fail in the database after the screen's own check passed.
class TelaTeste : public TelaCapitulo {
public:
    QLineEdit* txtNome = nullptr;
    QListWidget* lstNomes = nullptr;
    int ativacoes = 0;
    bool alteraSemGravar = false;
    // Esc as many screens word it: the stored record shown again by code, the mode and the buttons put back.
    bool escMostraPeloCodigo = false;
    // Esc with no command on the screen.
    bool escSemComando = false;

    TelaTeste() : TelaCapitulo(QStringLiteral("frmTeste"), QStringLiteral("Tela de Teste"))
    {
        txtNome = new QLineEdit(this);
        txtNome->setObjectName(QStringLiteral("txtNome"));
        txtNome->setGeometry(10, 40, 200, 24);
        lstNomes = new QListWidget(this);
        lstNomes->setObjectName(QStringLiteral("lstNomes"));
        lstNomes->setGeometry(10, 80, 200, 100);
        lstNomes->addItem(QStringLiteral("item"));
        MonitoraCampo(txtNome);
        MonitoraCampo(lstNomes);
    }

protected:
    bool CriticaGravacao() override
    {
        if (!txtNome->text().isEmpty())
            return true;
        MsgBox(TextoMensagem(109), vbCritical, windowTitle());
        return false;
    }
    bool IncluirRegistro() override
    {
        Execucao ex;
        if (!ex.executa(QStringLiteral("INSERT INTO tb_Teste_Tela (Nome) VALUES (?)"), {txtNome->text()}))
            return registra(ex);
        m_id = ex.valor(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        return registra(ex);
    }
    bool AlterarRegistro() override
    {
        Execucao ex;
        ex.executa(QStringLiteral("UPDATE tb_Teste_Tela SET Nome = ? WHERE Id = ?"),
                   {txtNome->text(), alteraSemGravar ? -1 : m_id});
        return registra(ex) && ex.linhasAfetadas() > 0;
    }
    bool ExcluirRegistro() override
    {
        Execucao ex;
        ex.executa(QStringLiteral("DELETE FROM tb_Teste_Tela WHERE Id = ?"), {m_id});
        return registra(ex) && ex.linhasAfetadas() > 0;
    }
    void LimpaCampos() override
    {
        txtNome->clear();
        m_id = 0;
        blnAlteraCampo = false;
    }
    void MontaTela() override
    {
        QSqlQuery q(Conexao());
        q.exec(QStringLiteral("SELECT Id, Nome FROM tb_Teste_Tela ORDER BY Id LIMIT 1"));
        if (q.next()) {
            m_id = q.value(0).toLongLong();
            txtNome->setText(q.value(1).toString());
        } else {
            LimpaCampos();
        }
    }
    int QuantidadeRegistros() const override
    {
        QSqlQuery q(Conexao());
        q.exec(QStringLiteral("SELECT count(*) FROM tb_Teste_Tela"));
        return q.next() ? q.value(0).toInt() : 0;
    }
    void Form_Activate() override { ++ativacoes; }
    void TeclaEsc() override
    {
        if (escSemComando)
            return;
        if (!escMostraPeloCodigo) {
            TelaCapitulo::TeclaEsc();
            return;
        }
        const EstadoBarra estadoAntes = estado();
        const int modo = OperacaoForm;
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            MontaTela();
        }
        OperacaoForm = modo;
        DefineEstado(estadoAntes);
    }

private:
    // A failed statement's error goes to the frame, which shows it after the rollback.
    bool registra(const Execucao& ex)
    {
        if (!ex.ok())
            RegistraErro(ex.erro());
        return ex.ok();
    }

    qint64 m_id = 0;
};

// A screen whose save check is only its table: a name, a choice, a masked code and one rule of the
// screen's own over the code.
class TelaCriticada : public TelaCapitulo {
public:
    static constexpr int kCodigoReservado = 7;
    LayoutTela layout{this};
    bool codigoReservado = false;
    int gravacoes = 0;

    TelaCriticada() : TelaCapitulo(QStringLiteral("frmCriticada"), QStringLiteral("Tela Criticada"))
    {
        // clang-format off
        layout.cria({
            {QStringLiteral("txtNome"), TipoControle::Texto, {}, 120, 600, 3000, 315},
            {QStringLiteral("cmbTipo"), TipoControle::Combo, {}, 120, 1000, 3000, 315},
            {QStringLiteral("mskCodigo"), TipoControle::Mascara, QStringLiteral("##-##"), 120, 1400, 1000, 315},
        });
        DefineRegrasCritica({
            {RegraCritica::TextoVazio, QStringLiteral("txtNome"), {}, true, true},
            {RegraCritica::SemEscolha, QStringLiteral("cmbTipo"), QStringLiteral("Escolha o tipo."), false},
            {RegraCritica::SemDigito, QStringLiteral("mskCodigo"), {}, true, false, true},
            {RegraCritica::Especial, QStringLiteral("mskCodigo"), QStringLiteral("Código reservado."), false, true,
             false, kCodigoReservado},
        });
        // clang-format on
        layout.controle<QComboBox>(QStringLiteral("cmbTipo"))->addItems({QStringLiteral("A"), QStringLiteral("B")});
    }

protected:
    bool RegraEspecialFalha(const RegraCritica& regra) const override
    {
        return regra.especial == kCodigoReservado && codigoReservado;
    }
    bool IncluirRegistro() override
    {
        ++gravacoes;
        return true;
    }
};

// A stored record shown in one field of every kind the frame watches.
class TelaCampos : public TelaCapitulo {
public:
    QLineEdit* txtNome = nullptr;
    CampoMascara* mskCep = nullptr;
    UCComboBox* cmbLista = nullptr;
    ValorMonetario* vlrQuantidade = nullptr;
    QPlainTextEdit* txtObservacao = nullptr;
    QLineEdit* txtFone = nullptr;
    QLineEdit* txtEmail = nullptr;

    TelaCampos() : TelaCapitulo(QStringLiteral("frmCampos"), QStringLiteral("Tela de Campos"))
    {
        DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                                QStringLiteral("zev::ValorMonetario"), QStringLiteral("QPlainTextEdit")});
        txtNome = new QLineEdit(this);
        txtNome->setObjectName(QStringLiteral("txtNome"));
        mskCep = new CampoMascara(QStringLiteral("#####-###"), this);
        mskCep->setObjectName(QStringLiteral("mskCep"));
        cmbLista = new UCComboBox(this, QStringLiteral("cmbLista"));
        cmbLista->AddItem(QStringLiteral("A"));
        cmbLista->AddItem(QStringLiteral("B"));
        vlrQuantidade = new ValorMonetario(this, QStringLiteral("vlrQuantidade"));
        txtObservacao = new QPlainTextEdit(this);
        txtObservacao->setObjectName(QStringLiteral("txtObservacao"));
        int top = 40;
        for (QWidget* campo :
             std::initializer_list<QWidget*>{txtNome, mskCep, cmbLista, vlrQuantidade, txtObservacao}) {
            campo->setGeometry(10, top, 200, campo == txtObservacao ? 60 : 24);
            top += 70;
            MonitoraCampo(campo);
        }
        txtFone = new QLineEdit(this);
        txtFone->setObjectName(QStringLiteral("txtFone"));
        txtFone->setGeometry(220, 40, 200, 24);
        MonitoraCampo(txtFone, RegraDigitacao::Codigo(RegraDigitacao::Conteudo::Telefone, RegraDigitacao::Livre,
                                                      QStringLiteral("()-0123456789")));
        txtEmail = new QLineEdit(this);
        txtEmail->setObjectName(QStringLiteral("txtEmail"));
        txtEmail->setGeometry(220, 110, 200, 24);
        MonitoraCampo(txtEmail, RegraDigitacao::Endereco());
    }

protected:
    int QuantidadeRegistros() const override { return 1; }
};

// Four one-line fields of figures: a share that takes a decimal comma and two decimals, a grade of three, an amount of
// whole units, a level of whole units that takes the thousands point typed; and a numeric box.
class TelaFiguras : public TelaCapitulo {
public:
    QLineEdit* txtParte = nullptr;
    QLineEdit* txtTeor = nullptr;
    QLineEdit* txtReais = nullptr;
    QLineEdit* txtNivel = nullptr;
    ValorMonetario* numValor = nullptr;
    int alteracoes = 0; // the user's changes the frame was told of

    TelaFiguras() : TelaCapitulo(QStringLiteral("frmFiguras"), QStringLiteral("Tela de Figuras"))
    {
        txtParte = new QLineEdit(this);
        txtParte->setObjectName(QStringLiteral("txtParte"));
        txtParte->setMaxLength(10);
        txtTeor = new QLineEdit(this);
        txtTeor->setObjectName(QStringLiteral("txtTeor"));
        txtReais = new QLineEdit(this);
        txtReais->setObjectName(QStringLiteral("txtReais"));
        txtNivel = new QLineEdit(this);
        txtNivel->setObjectName(QStringLiteral("txtNivel"));
        txtParte->setGeometry(10, 40, 200, 24);
        txtTeor->setGeometry(10, 80, 200, 24);
        txtReais->setGeometry(10, 120, 200, 24);
        txtNivel->setGeometry(10, 160, 200, 24);
        numValor = new ValorMonetario(this, QStringLiteral("numValor"));
        numValor->setGeometry(10, 200, 200, 24);
        MonitoraCampo(numValor);
        DefineTiposMonitorados({QStringLiteral("QLineEdit")});
        MonitoraCampo(txtParte, RegraDigitacao::Figura(QStringLiteral("0123456789,"), 2));
        MonitoraCampo(txtTeor, RegraDigitacao::Figura(QStringLiteral("0123456789,"), 3));
        MonitoraCampo(txtReais, RegraDigitacao::Figura(QStringLiteral("0123456789")));
        MonitoraCampo(txtNivel, RegraDigitacao::Figura(QStringLiteral("0123456789")));
    }
    // The field given its text as the screen shows a record again (Undo, a list's choice).
    void MostraDeNovo(QLineEdit* caixa, const QString& texto)
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        caixa->setText(texto);
    }

protected:
    int QuantidadeRegistros() const override { return 1; }
    void ControleAlterado(QWidget* /*controle*/) override { ++alteracoes; }
};

// While each message of a command is shown: whether the tool bar is usable and whether another command
// could start.
class MensagensDuranteComando : public MessageHandler {
public:
    TelaCapitulo* tela = nullptr;
    QList<bool> barraHabilitada;
    QList<bool> outroComandoRodou;
    int show(const MessageRequest& request) override
    {
        barraHabilitada << tela->ToolbarZEV()->isEnabled();
        outroComandoRodou << tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoCancelar);
        return request.buttons() == vbYesNo ? vbYes : vbOK;
    }
};

// Whether a transaction was still open on the shared connection while each message was shown.
class TransacaoDuranteMensagem : public MessageHandler {
public:
    QList<bool> aberta;
    int show(const MessageRequest&) override
    {
        QSqlQuery q(Conexao());
        const bool comecou = q.exec(QStringLiteral("BEGIN"));
        if (comecou)
            q.exec(QStringLiteral("ROLLBACK"));
        aberta << !comecou;
        return vbOK;
    }
};

QStringList nomesGravados()
{
    QStringList nomes;
    QSqlQuery q(Conexao());
    q.exec(QStringLiteral("SELECT Nome FROM tb_Teste_Tela ORDER BY Id"));
    while (q.next())
        nomes << q.value(0).toString();
    return nomes;
}

// tb_Teste_Tela holding the names given, numbered from 1. A record renamed "Solo" is left alone in it, as when
// another window deleted the others meanwhile.
void CriaNomes(const QStringList& nomes)
{
    teste::ProgramaTeste::executa(QStringLiteral(
        "CREATE TABLE tb_Teste_Tela (Id INTEGER PRIMARY KEY, Nome TEXT NOT NULL CHECK (Nome <> 'FALHA'))"));
    teste::ProgramaTeste::executa(
        QStringLiteral("CREATE TRIGGER tr_Teste_Tela_Solo AFTER UPDATE ON tb_Teste_Tela WHEN NEW.Nome = 'Solo' "
                       "BEGIN DELETE FROM tb_Teste_Tela WHERE Id <> NEW.Id; END"));
    for (const QString& nome : nomes) {
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral("INSERT INTO tb_Teste_Tela (Nome) VALUES (?)"));
        q.addBindValue(nome);
        q.exec();
    }
}

// The screen shown as a child window of a work area that has the focus, as the main window shows it: its window.
QMdiSubWindow* MostraNaArea(QMdiArea& area, QWidget* tela)
{
    area.resize(800, 600);
    QMdiSubWindow* janela = area.addSubWindow(tela);
    area.show();
    janela->show();
    area.activateWindow();
    if (!QTest::qWaitForWindowActive(&area))
        qWarning("work area not active");
    return janela;
}

struct Palco {
    QMdiArea area;
    QPointer<TelaTeste> tela;
    QMdiSubWindow* janela = nullptr;

    explicit Palco(const QStringList& nomes)
    {
        CriaNomes(nomes);
        tela = new TelaTeste;
        janela = MostraNaArea(area, tela);
    }

    void digita(const QString& texto)
    {
        tela->txtNome->setFocus();
        tela->txtNome->selectAll();
        QTest::keyClicks(tela->txtNome, texto);
    }
};

} // namespace

class TestTelaCapitulo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sequencias_data();
    void sequencias();
    void campoNaoMonitoradoNaoAltera();
    void escolhaNoComboDeDados();
    void edicaoPeloUsuario_data();
    void edicaoPeloUsuario();
    void colagemDeFigura_data();
    void colagemDeFigura();
    void figuraDigitada_data();
    void figuraDigitada();
    void figuraDadaDepoisDaVirgula_data();
    void figuraDadaDepoisDaVirgula();
    void barraDesabilitadaDuranteComando();
    void erroMostradoSemTransacaoAberta();
    void perguntaAoFechar_data();
    void perguntaAoFechar();
    void ativacaoSoPorTrocaDeTela();
    void colocacaoNaArea();
    void criticaPelaTabela_data();
    void criticaPelaTabela();
    void marcasDesfeitasAoMostrar_data();
    void marcasDesfeitasAoMostrar();
    void marcasPintadasPelaTelaSaemAoMostrar_data();
    void marcasPintadasPelaTelaSaemAoMostrar();
    void erroDaCargaDepoisDeMostrar_data();
    void erroDaCargaDepoisDeMostrar();
    void salvarPeloCodigoComCelulaAberta();
    void fechaComCelulaAberta_data();
    void fechaComCelulaAberta();
    void comandoDescartaCelulaAberta_data();
    void comandoDescartaCelulaAberta();
    void mudaRegistro_data();
    void mudaRegistro();
    void cliqueRecusadoNaoConta();
    void linhaMarcadaERegistro_data();
    void linhaMarcadaERegistro();
    void cliqueNoCabecalho_data();
    void cliqueNoCabecalho();
    void rodaPerguntaUmaVez_data();
    void rodaPerguntaUmaVez();
    void celulaAbertaAntesDeMudar_data();
    void celulaAbertaAntesDeMudar();
    void dialogoMudaEntrada_data();
    void dialogoMudaEntrada();
};

// clang-format off
void TestTelaCapitulo::sequencias_data()
{
    // Steps: "t:text" types into the name field, N New, S Save, D Delete (answered Yes), U Undo, E Esc;
    // "código:D" runs Delete from code, which a disabled button does not stop.
    // Expected: mode, changed flag, buttons New/Save/Delete/Undo, messages shown, names stored.
    QTest::addColumn<QStringList>("gravados");
    QTest::addColumn<QStringList>("passos");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("alterado");
    QTest::addColumn<QString>("botoes");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("depois");

    const QStringList um{QStringLiteral("Ana")};
    const QStringList dois{QStringLiteral("Ana"), QStringLiteral("Bia")};
    const QString incluido = QStringLiteral("Registro incluído.");
    const QString alterado = QStringLiteral("Registro alterado.");
    const QString excluir = QStringLiteral("Deseja excluir?");
    const QString excluido = QStringLiteral("Registro excluído.");
    const QString obrigatorio = QStringLiteral("Campo obrigatório não informado.");

    QTest::newRow("carregada com registros") << um << QStringList{} << 0 << false << "1010" << QStringList{} << um;
    QTest::newRow("carregada vazia") << QStringList{} << QStringList{} << 1 << false << "0100" << QStringList{}
                                     << QStringList{};
    QTest::newRow("digitar altera") << um << QStringList{"t:Ana Maria"} << 2 << true << "0101" << QStringList{} << um;
    QTest::newRow("digitar na vazia mantém inclusão")
        << QStringList{} << QStringList{"t:Caio"} << 1 << true << "0101" << QStringList{} << QStringList{};
    QTest::newRow("novo") << um << QStringList{"N"} << 1 << false << "0101" << QStringList{} << um;
    QTest::newRow("novo e cancelar") << um << QStringList{"N", "U"} << 0 << false << "1010" << QStringList{} << um;
    QTest::newRow("novo, digitar, salvar inclui")
        << um << QStringList{"N", "t:Caio", "S"} << 0 << false << "1010" << QStringList{incluido}
        << QStringList{"Ana", "Caio"};
    QTest::newRow("alterar e salvar") << um << QStringList{"t:Ana Maria", "S"} << 0 << false << "1010"
                                      << QStringList{alterado} << QStringList{"Ana Maria"};
    QTest::newRow("crítica recusa") << um << QStringList{"N", "t:x", "t:", "S"} << 1 << true << "0101"
                                    << QStringList{obrigatorio} << um;
    QTest::newRow("banco recusa: sem mensagem de sucesso")
        << um << QStringList{"t:FALHA", "S"} << 2 << true << "0101" << QStringList{"*erro*"} << um;
    QTest::newRow("alteração que não grava nada: sem mensagem")
        << um << QStringList{"semgravar", "t:Ana Maria", "S"} << 2 << true << "0101" << QStringList{} << um;
    QTest::newRow("alterar e cancelar") << um << QStringList{"t:Ana Maria", "U"} << 0 << false << "1010"
                                        << QStringList{} << um;
    QTest::newRow("Esc recarrega") << um << QStringList{"t:Ana Maria", "E"} << 0 << false << "1010"
                                   << QStringList{} << um;
    QTest::newRow("novo, digitar, Esc e salvar pelo código: não inclui o mostrado")
        << um << QStringList{"N", "t:Caio", "E", "código:S"} << 0 << false << "1010" << QStringList{} << um;
    // An Esc of the screen's own that shows the stored record by code ends browsing it all the same.
    QTest::newRow("Esc da tela depois de novo: navegação, salvar não inclui o mostrado")
        << um << QStringList{"esc da tela", "N", "E", "código:S"} << 0 << false << "1010" << QStringList{} << um;
    QTest::newRow("Esc da tela depois de alterar: navegação")
        << um << QStringList{"esc da tela", "t:Ana Maria", "E"} << 0 << false << "1010" << QStringList{} << um;
    QTest::newRow("Esc da tela sem registros: segue a inclusão")
        << QStringList{} << QStringList{"esc da tela", "t:Caio", "E"} << 1 << false << "0100" << QStringList{}
        << QStringList{};
    // Esc typed in a field types nothing: where the screen gives it no command, nothing is marked changed.
    QTest::newRow("Esc sem comando depois de novo: segue o novo, sem alteração")
        << um << QStringList{"esc sem comando", "N", "E"} << 1 << false << "0101" << QStringList{} << um;
    QTest::newRow("Esc sem comando no registro mostrado: nada alterado")
        << um << QStringList{"esc sem comando", "E"} << 0 << false << "1010" << QStringList{} << um;
    QTest::newRow("excluir com outros registros")
        << dois << QStringList{"D"} << 0 << false << "1010" << QStringList{excluir, excluido} << QStringList{"Bia"};
    QTest::newRow("excluir o último") << um << QStringList{"D"} << 1 << false << "0100"
                                      << QStringList{excluir, excluido} << QStringList{};
    QTest::newRow("excluir sem registros") << QStringList{} << QStringList{"código:D"} << 1 << false << "0100"
                                           << QStringList{"Não há registros a serem excluídos."} << QStringList{};
}
// clang-format on

void TestTelaCapitulo::sequencias()
{
    QFETCH(QStringList, gravados);
    QFETCH(QStringList, passos);
    QFETCH(int, modo);
    QFETCH(bool, alterado);
    QFETCH(QString, botoes);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, depois);

    teste::ProgramaTeste programa;
    Palco palco(gravados);
    TelaTeste& tela = *palco.tela;
    for (const QString& passo : passos) {
        if (passo.startsWith(QLatin1String("t:"))) {
            const QString texto = passo.mid(2);
            if (texto.isEmpty()) {
                tela.txtNome->setFocus();
                QTest::keyClick(tela.txtNome, Qt::Key_Backspace);
            } else {
                palco.digita(texto);
            }
        } else if (passo == QStringLiteral("código:D")) {
            programa.mensagens().responde({vbYes});
            tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir);
        } else if (passo == QStringLiteral("código:S")) {
            tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
        } else if (passo == QLatin1String("semgravar")) {
            tela.alteraSemGravar = true;
        } else if (passo == QLatin1String("esc da tela")) {
            tela.escMostraPeloCodigo = true;
        } else if (passo == QLatin1String("esc sem comando")) {
            tela.escSemComando = true;
        } else if (passo == QLatin1String("E")) {
            // Pressed in the name field, where the user is.
            tela.txtNome->setFocus();
            QTest::keyClick(tela.txtNome, Qt::Key_Escape);
        } else {
            programa.mensagens().responde({vbYes});
            const int indice = passo == QLatin1String("N")   ? 1
                               : passo == QLatin1String("S") ? 3
                               : passo == QLatin1String("D") ? 5
                                                             : 7;
            tela.botao(indice)->trigger();
        }
    }
    QCOMPARE(tela.OperacaoForm, modo);
    QCOMPARE(tela.blnAlteraCampo, alterado);
    QCOMPARE(teste::Botoes(&tela), botoes);
    QStringList mostradas;
    for (const MessageRequest& m : programa.mensagens().mostradas()) {
        QCOMPARE(m.title, QStringLiteral("Tela de Teste"));
        mostradas << (m.icon() == vbCritical && m.text != QStringLiteral("Campo obrigatório não informado.")
                          ? QStringLiteral("*erro*")
                          : m.text);
    }
    QCOMPARE(mostradas, mensagens);
    QCOMPARE(nomesGravados(), depois);
}

void TestTelaCapitulo::campoNaoMonitoradoNaoAltera()
{
    teste::ProgramaTeste programa;
    Palco palco({QStringLiteral("Ana")});
    TelaTeste& tela = *palco.tela;
    tela.lstNomes->setFocus();
    QTest::keyClick(tela.lstNomes, Qt::Key_A);
    QCOMPARE(tela.OperacaoForm, 0);
    QVERIFY(!tela.blnAlteraCampo);
    QVERIFY(!tela.botao(3)->isEnabled());

    // Enter in a one-line field moves on and changes nothing.
    tela.txtNome->setFocus();
    QTest::keyClick(tela.txtNome, Qt::Key_Return);
    QVERIFY(!tela.blnAlteraCampo);
    QVERIFY(!tela.txtNome->hasFocus());
}

void TestTelaCapitulo::escolhaNoComboDeDados()
{
    teste::ProgramaTeste programa;
    Palco palco({QStringLiteral("Ana")});
    TelaTeste& tela = *palco.tela;
    auto* mina = new UCComboBox(&tela, QStringLiteral("UccmbMina"));
    mina->setGeometry(220, 40, 200, 24);
    mina->AddItem(QStringLiteral("Mina A"));
    mina->AddItem(QStringLiteral("Mina B"));
    mina->show();
    tela.MonitoraCampo(mina);
    mina->setFocus();

    // Code that shows stored data in the list does not mark the record changed.
    mina->setListIndex(0);
    QCOMPARE(tela.OperacaoForm, 0);
    QVERIFY(!tela.blnAlteraCampo);

    // The user's choice does.
    QTest::keyClick(mina->cmbBox(), Qt::Key_Down);
    QCOMPARE(mina->ListIndex(), 1);
    QCOMPARE(tela.OperacaoForm, 2);
    QVERIFY(tela.blnAlteraCampo);
    QCOMPARE(teste::Botoes(&tela), QStringLiteral("0101"));
}

// clang-format off
void TestTelaCapitulo::edicaoPeloUsuario_data()
{
    // How the text reaches the field: "Ctrl+V" pasted with the keyboard, "colar" pasted as the context menu and
    // the middle button paste, "código" assigned by the screen.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<bool>("alterado");

    QTest::newRow("texto, Ctrl+V") << "txtNome" << "Ctrl+V" << "Ana" << "Ana" << true;
    // Lines pasted into a field of text are one, a blank between them.
    QTest::newRow("texto colado sem caracteres de controle") << "txtNome" << "colar" << "Ana\r\nMaria\t"
                                                             << "Ana Maria" << true;
    QTest::newRow("texto por código") << "txtNome" << "código" << "Ana" << "Ana" << false;
    // A pasted text the field's rule takes whole goes in; a code's field (a phone) takes one code written with blanks
    // and separators as the code it is, and refuses anything else whole (a figure, more after the phone).
    QTest::newRow("telefone, Ctrl+V") << "txtFone" << "Ctrl+V" << "(31)3333-4444 " << "(31)3333-4444" << true;
    QTest::newRow("telefone colado") << "txtFone" << "colar" << "(31)3333-4444" << "(31)3333-4444" << true;
    QTest::newRow("telefone com um branco") << "txtFone" << "Ctrl+V" << "(31) 3333-4444" << "(31)3333-4444" << true;
    QTest::newRow("telefone colado com um branco") << "txtFone" << "colar" << "(31) 3333-4444" << "(31)3333-4444"
                                                   << true;
    QTest::newRow("telefone, a figura de milhar") << "txtFone" << "Ctrl+V" << "1.500" << "" << false;
    QTest::newRow("telefone e um ramal") << "txtFone" << "Ctrl+V" << "(31) 3333-4444 / 2" << "" << false;
    QTest::newRow("telefone e um ramal colados") << "txtFone" << "colar" << "(31) 3333-4444 / 2" << "" << false;
    QTest::newRow("telefone, figura com decimais") << "txtFone" << "colar" << "1.500,50" << "" << false;
    QTest::newRow("telefone, duas linhas") << "txtFone" << "Ctrl+V" << "3333\n4444" << "" << false;
    QTest::newRow("telefone, Ctrl+V sem nada que a regra aceite") << "txtFone" << "Ctrl+V" << "abc" << "" << false;
    QTest::newRow("telefone colado sem nada que a regra aceite") << "txtFone" << "colar" << "abc" << "" << false;
    // An address wrapped over two lines is one: the lines join without a blank. A blank inside makes no address.
    QTest::newRow("e-mail em duas linhas") << "txtEmail" << "Ctrl+V" << "Ana@Mineracao\n.com.br"
                                           << "ana@mineracao.com.br" << true;
    QTest::newRow("site em duas linhas colado") << "txtEmail" << "colar" << "www.mineracao.com.br/ \r\ncontato"
                                                << "www.mineracao.com.br/contato" << true;
    QTest::newRow("e-mail com um branco") << "txtEmail" << "Ctrl+V" << "ana @mineracao.com.br" << "" << false;
    QTest::newRow("e-mail com um branco colado") << "txtEmail" << "colar" << "ana @mineracao.com.br" << "" << false;
    QTest::newRow("máscara, Ctrl+V") << "mskCep" << "Ctrl+V" << "13010-000" << "13010-000" << true;
    QTest::newRow("máscara colada passa pela máscara") << "mskCep" << "colar" << "13010 000" << "13010-000" << true;
    // A character the mask has no place for refuses the whole text: nothing changes.
    QTest::newRow("máscara colada com letras") << "mskCep" << "Ctrl+V" << "13a010-000x" << "_____-___" << false;
    // A code's mask takes a code written with blanks as its digits.
    QTest::newRow("máscara colada com brancos fora do lugar")
        << "mskCep" << "colar" << "13 010 000" << "13010-000" << true;
    QTest::newRow("máscara por código") << "mskCep" << "código" << "13010000" << "13010-000" << false;
    QTest::newRow("lista: colar não escolhe") << "cmbLista" << "Ctrl+V" << "B" << "" << false;
    QTest::newRow("lista por código") << "cmbLista" << "código" << "B" << "B" << false;
    QTest::newRow("número, Ctrl+V") << "vlrQuantidade" << "Ctrl+V" << "1234" << "1.234" << true;
    QTest::newRow("número colado que não é número") << "vlrQuantidade" << "colar" << "abc" << "" << false;
    QTest::newRow("número por código") << "vlrQuantidade" << "código" << "1234" << "1.234" << false;
    QTest::newRow("várias linhas, Ctrl+V") << "txtObservacao" << "Ctrl+V" << "linha 1\nlinha 2"
                                          << "linha 1\nlinha 2" << true;
    QTest::newRow("várias linhas coladas") << "txtObservacao" << "colar" << "linha" << "linha" << true;
    QTest::newRow("várias linhas por código") << "txtObservacao" << "código" << "linha" << "linha" << false;
}
// clang-format on

// An edit is whatever changes a field's text through the user, pasted text included; what the screen
// assigns is none.
void TestTelaCapitulo::edicaoPeloUsuario()
{
    QFETCH(QString, campo);
    QFETCH(QString, via);
    QFETCH(QString, texto);
    QFETCH(QString, mostrado);
    QFETCH(bool, alterado);

    teste::ProgramaTeste programa;
    TelaCampos tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    tela.Carrega();
    QWidget* controle = tela.findChild<QWidget*>(campo);
    controle->setFocus();
    QWidget* foco = QApplication::focusWidget();
    QApplication::clipboard()->setText(texto);
    if (via == QLatin1String("Ctrl+V")) {
        QTest::keyClick(foco, Qt::Key_V, Qt::ControlModifier);
    } else if (via == QStringLiteral("colar")) {
        if (auto* caixa = qobject_cast<QLineEdit*>(foco))
            caixa->paste();
        else
            qobject_cast<QPlainTextEdit*>(foco)->paste();
    } else if (tela.cmbLista == controle) {
        tela.cmbLista->escolheTexto(texto);
    } else if (tela.vlrQuantidade == controle) {
        tela.vlrQuantidade->setText(texto);
    } else if (tela.txtObservacao == controle) {
        tela.txtObservacao->setPlainText(texto);
    } else if (tela.mskCep == controle) {
        tela.mskCep->setTexto(texto);
    } else {
        qobject_cast<QLineEdit*>(controle)->setText(texto);
    }

    const QString atual = controle == tela.cmbLista        ? tela.cmbLista->Text()
                          : controle == tela.vlrQuantidade ? tela.vlrQuantidade->Text()
                          : controle == tela.txtObservacao ? tela.txtObservacao->toPlainText()
                                                           : qobject_cast<QLineEdit*>(controle)->text();
    QCOMPARE(atual, mostrado);
    QCOMPARE(tela.blnAlteraCampo, alterado);
    QCOMPARE(tela.OperacaoForm, alterado ? 2 : 0);
    QCOMPARE(teste::Botoes(&tela), alterado ? QStringLiteral("0101") : QStringLiteral("1010"));
}

// A text pasted into a one-line field of figures, over its whole text, is the figure it shows, written as the field
// takes it typed; what the field would not take as typed is refused whole and the field keeps its text. Into a part
// of a figure only digits go. The stored record shown is marked changed exactly when the paste changed the figure,
// also where the text before and after the paste differ by one character only.
// clang-format off
void TestTelaCapitulo::colagemDeFigura_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("antes"); // selected whole before the paste, unless "|" marks the caret at its end
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<bool>("alterado");
    QTest::newRow("notação do programa")   << "txtParte" << "12"  << "1.500,50" << "1500,5" << true;
    QTest::newRow("ponto decimal")         << "txtParte" << "12"  << "33.5"     << "33,5"   << true;
    QTest::newRow("brancos")               << "txtParte" << ""    << " 7 \n"    << "7"      << true;
    QTest::newRow("sinal")                 << "txtParte" << "12"  << "-3"       << "12"     << false;
    QTest::newRow("letra")                 << "txtParte" << "12"  << "12a"      << "12"     << false;
    QTest::newRow("maior que o campo")     << "txtParte" << "12"  << "12345678901" << "12"  << false;
    QTest::newRow("a figura mostrada")     << "txtParte" << "12"  << "12"       << "12"     << false;
    QTest::newRow("unidades, com fração")  << "txtReais" << "12"  << "1.500,50" << "12"     << false;
    QTest::newRow("unidades, milhar")      << "txtReais" << "12"  << "1.500"    << "1500"   << true;
    QTest::newRow("unidades, uma vírgula a mais") << "txtReais" << "15" << "1,5" << "15"   << false;
    QTest::newRow("um ponto a mais")       << "txtNivel" << "100" << "10.0"     << "10"     << true;
    QTest::newRow("no fim, dígitos")       << "txtParte" << "12|" << "34"       << "1234"   << true;
    QTest::newRow("no fim, vírgula e casa") << "txtParte" << "12|" << ",5"      << "12,5"   << true;
    QTest::newRow("no fim, ponto fora do lugar") << "txtParte" << "1.0|" << ".0" << "1.0"   << false;
}
// clang-format on

void TestTelaCapitulo::colagemDeFigura()
{
    QFETCH(QString, campo);
    QFETCH(QString, antes);
    QFETCH(QString, colado);
    QFETCH(QString, mostrado);
    QFETCH(bool, alterado);
    teste::ProgramaTeste programa;
    TelaFiguras tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    tela.Carrega();
    auto* caixa = tela.findChild<QLineEdit*>(campo);
    QApplication::clipboard()->setText(colado);
    // With Ctrl+V and with the context menu's Paste, which reaches the field without a key.
    for (const bool teclado : {true, false}) {
        caixa->setText(QString(antes).remove(u'|'));
        tela.OperacaoForm = 0;
        tela.blnAlteraCampo = false;
        tela.DefineEstado(MaquinaModos::EstadoBarra::Navegacao);
        caixa->setFocus();
        if (antes.endsWith(u'|'))
            caixa->end(false);
        else
            caixa->selectAll();
        if (teclado)
            QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        else
            caixa->paste();
        QVERIFY2(caixa->text() == mostrado, qPrintable(QString::number(teclado) + u' ' + caixa->text()));
        QVERIFY2(tela.blnAlteraCampo == alterado, qPrintable(QString::number(teclado)));
        QCOMPARE(tela.OperacaoForm, alterado ? 2 : 0);
    }
}

// The figures of the table every control of figures is typed with, into the fields of figures of two decimals, of three
// and of whole units, and into a numeric box of as many: a refused key is told at the control and marks nothing
// changed.
void TestTelaCapitulo::figuraDigitada_data()
{
    teste::LinhasFiguraComoDados();
}

void TestTelaCapitulo::figuraDigitada()
{
    QFETCH(int, linha);
    const teste::LinhaFigura& l = teste::LinhasFigura().at(linha);
    teste::ProgramaTeste programa;
    TelaFiguras tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    tela.Carrega();
    // Whole units are typed into the field that takes the thousands point as well: the point is no decimal one.
    QList<QLineEdit*> caixas{l.casas == 2 ? tela.txtParte : l.casas == 3 ? tela.txtTeor : tela.txtReais};
    if (l.casas == 0)
        caixas << tela.txtNivel;
    for (QLineEdit* caixa : caixas) {
        caixa->setText(l.antes);
        caixa->setFocus();
        QTRY_VERIFY(caixa->hasFocus());
        QSignalSpy editado(caixa, &QLineEdit::textEdited);
        const QString falha = teste::DigitaLinhaFigura(
            l, {caixa, [caixa] { return caixa->text(); }, [caixa] { return caixa->cursorPosition(); },
                [&] { return static_cast<int>(editado.count()) + tela.alteracoes; }});
        QVERIFY2(falha.isEmpty(), qPrintable(caixa->objectName() + QStringLiteral(": ") + falha));
        QCOMPARE(caixa->text(), l.noCampo);
        QLineEdit* outro = caixa == tela.txtNivel ? tela.txtParte : tela.txtNivel;
        outro->setFocus();
        QTRY_VERIFY(outro->hasFocus());
        QCOMPARE(caixa->text(), l.deixadoNoCampo());
    }

    ValorMonetario* numero = tela.numValor;
    numero->setNumDecimais(l.casas);
    numero->setText(l.antes);
    numero->Executa_txtValorMonetario_Lostfocus();
    QLineEdit* interno = numero->txtValorMonetario();
    interno->setFocus();
    QTRY_VERIFY(interno->hasFocus());
    const QString naCaixa =
        teste::DigitaLinhaFigura(l, {numero, [interno] { return interno->text(); },
                                     [interno] { return interno->cursorPosition(); }, [&] { return tela.alteracoes; }});
    QVERIFY2(naCaixa.isEmpty(), qPrintable(naCaixa));
    QCOMPARE(interno->text(), l.naCaixa.last());
}

// A comma refused in a field of whole units, then the screen gives the field its text (the record shown again, the
// field emptied), be it the text the field shows: the digits typed next are taken, no decimals of the comma before.
void TestTelaCapitulo::figuraDadaDepoisDaVirgula_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("the figure shown given again") << "txtReais"
                                                  << "72000";
    QTest::newRow("emptied again") << "txtReais"
                                   << "";
    QTest::newRow("with the thousands point, the figure given again") << "txtNivel"
                                                                      << "72";
}

void TestTelaCapitulo::figuraDadaDepoisDaVirgula()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    teste::ProgramaTeste programa;
    TelaFiguras tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    tela.Carrega();
    auto* caixa = tela.findChild<QLineEdit*>(campo);
    caixa->setText(texto);
    caixa->setFocus();
    QTRY_VERIFY(caixa->hasFocus());
    caixa->end(false);
    QTest::keyClick(caixa, ',');
    QCOMPARE(NotaMostrada(caixa), NotaSemDecimais());
    tela.MostraDeNovo(caixa, texto);
    QTest::keyClick(caixa, '5');
    QCOMPARE(caixa->text(), texto + u'5');
    QCOMPARE(NotaMostrada(caixa), QString());
}

void TestTelaCapitulo::barraDesabilitadaDuranteComando()
{
    teste::ProgramaTeste programa;
    Palco palco({QStringLiteral("Ana"), QStringLiteral("Bia")});
    auto handler = std::make_unique<MensagensDuranteComando>();
    MensagensDuranteComando* registro = handler.get();
    registro->tela = palco.tela;
    auto anterior = setMessageHandler(std::move(handler));
    palco.tela->botao(5)->trigger();
    // The handler given back keeps what it recorded alive until the comparisons are made.
    const auto devolvido = setMessageHandler(std::move(anterior));
    QCOMPARE(registro->barraHabilitada, (QList<bool>{false, false}));
    QCOMPARE(registro->outroComandoRodou, (QList<bool>{false, false}));
    QVERIFY(palco.tela->ToolbarZEV()->isEnabled());
    QCOMPARE(nomesGravados(), QStringList{QStringLiteral("Bia")});
}

// A refused save, of a change or of a new record, is reported once its transaction is rolled back.
void TestTelaCapitulo::erroMostradoSemTransacaoAberta()
{
    teste::ProgramaTeste programa;
    Palco palco({QStringLiteral("Ana")});
    auto handler = std::make_unique<TransacaoDuranteMensagem>();
    TransacaoDuranteMensagem* registro = handler.get();
    auto anterior = setMessageHandler(std::move(handler));
    palco.digita(QStringLiteral("FALHA"));
    palco.tela->botao(3)->trigger();
    palco.tela->botao(1)->trigger();
    palco.digita(QStringLiteral("FALHA"));
    palco.tela->botao(3)->trigger();
    const auto devolvido = setMessageHandler(std::move(anterior));
    QCOMPARE(registro->aberta, (QList<bool>{false, false}));
    QCOMPARE(nomesGravados(), QStringList{QStringLiteral("Ana")});
}

// clang-format off
void TestTelaCapitulo::perguntaAoFechar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fechou");
    QTest::addColumn<QStringList>("depois");
    QTest::addColumn<int>("mensagens");

    QTest::newRow("Sim grava e fecha") << "Ana Maria" << int(vbYes) << true << QStringList{"Ana Maria"} << 2;
    QTest::newRow("Não fecha sem gravar") << "Ana Maria" << int(vbNo) << true << QStringList{"Ana"} << 1;
    QTest::newRow("Cancelar fica") << "Ana Maria" << int(vbCancel) << false << QStringList{"Ana"} << 1;
    QTest::newRow("Sim com gravação recusada fica") << "FALHA" << int(vbYes) << false << QStringList{"Ana"} << 2;
    QTest::newRow("sem alteração não pergunta") << "" << 0 << true << QStringList{"Ana"} << 0;
}
// clang-format on

void TestTelaCapitulo::perguntaAoFechar()
{
    QFETCH(QString, texto);
    QFETCH(int, resposta);
    QFETCH(bool, fechou);
    QFETCH(QStringList, depois);
    QFETCH(int, mensagens);

    teste::ProgramaTeste programa;
    Palco palco({QStringLiteral("Ana")});
    if (!texto.isEmpty())
        palco.digita(texto);
    else
        palco.tela->botao(1)->trigger();
    programa.mensagens().responde({resposta, vbOK});
    QCOMPARE(palco.janela->close(), fechou);
    QCOMPARE(programa.mensagens().quantidade(), mensagens);
    if (mensagens > 0) {
        const MessageRequest& pergunta = programa.mensagens().mostradas().first();
        QCOMPARE(pergunta.text, QStringLiteral("Salvar alterações?"));
        QCOMPARE(pergunta.buttons(), int(vbYesNoCancel));
        QCOMPARE(pergunta.icon(), int(vbQuestion));
        QCOMPARE(pergunta.title, QStringLiteral("Tela de Teste"));
    }
    if (!fechou) {
        // The screen stays with the user's input and still asks on the next close.
        QCOMPARE(palco.tela->txtNome->text(), texto);
        QVERIFY(palco.tela->blnAlteraCampo);
        QCOMPARE(palco.tela->OperacaoForm, 2);
    }
    QCOMPARE(nomesGravados(), depois);
}

void TestTelaCapitulo::ativacaoSoPorTrocaDeTela()
{
    teste::ProgramaTeste programa;
    Palco palco({QStringLiteral("Ana")});
    QCOMPARE(palco.tela->ativacoes, 1);

    // Focus leaving for a dialog and coming back is no activation, and the input stays.
    palco.digita(QStringLiteral("Ana Maria"));
    Q_EMIT palco.area.subWindowActivated(nullptr);
    Q_EMIT palco.area.subWindowActivated(palco.janela);
    QCOMPARE(palco.tela->ativacoes, 1);
    QCOMPARE(palco.tela->txtNome->text(), QStringLiteral("Ana Maria"));

    auto* outra = palco.area.addSubWindow(new QWidget);
    outra->show();
    palco.area.setActiveSubWindow(outra);
    palco.area.setActiveSubWindow(palco.janela);
    QCOMPARE(palco.tela->ativacoes, 2);
}

void TestTelaCapitulo::colocacaoNaArea()
{
    teste::ProgramaTeste programa;
    Palco palco({});
    QCOMPARE(palco.janela->pos(), QPoint(0, 0));
    QCOMPARE(palco.janela->size(), QSize(px(9580), px(7160)));
    QCOMPARE(palco.janela->minimumSize(), palco.janela->maximumSize());
    palco.tela->DefineTamanhoTwips(7365, 9585);
    QCOMPARE(palco.janela->size(), QSize(px(9585), px(7365)));
    QCOMPARE(palco.tela->botao(3)->toolTip(), QStringLiteral("Salvar"));
}

// clang-format off
void TestTelaCapitulo::criticaPelaTabela_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("reservado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("colorido");
    QTest::addColumn<QString>("focado"); // the choice had the focus before
    QTest::addColumn<bool>("selecionado");

    const QString obrigatorio = QStringLiteral("Campo obrigatório não informado.");
    //                                                    nome   tipo  código  reservado  mensagem
    //                                                    colorido     focado       selecionado
    QTest::newRow("nome vazio, o primeiro dos erros") << "" << -1 << "" << true << obrigatorio
                                                      << "txtNome" << "txtNome" << false;
    QTest::newRow("nome de brancos passa; sem escolha") << "  " << -1 << "12" << false << "Escolha o tipo."
                                                        << "" << "cmbTipo" << false;
    QTest::newRow("código sem dígito") << "Ana" << 1 << " " << false << obrigatorio
                                       << "mskCodigo" << "mskCodigo" << true;
    QTest::newRow("regra da própria tela") << "Ana" << 0 << "1" << true << "Código reservado."
                                           << "" << "mskCodigo" << false;
    QTest::newRow("tudo certo grava") << "Ana" << 0 << "1234" << false << "Registro incluído."
                                      << "" << "cmbTipo" << false;
}
// clang-format on

void TestTelaCapitulo::criticaPelaTabela()
{
    QFETCH(QString, nome);
    QFETCH(int, tipo);
    QFETCH(QString, codigo);
    QFETCH(bool, reservado);
    QFETCH(QString, mensagem);
    QFETCH(QString, colorido);
    QFETCH(QString, focado);
    QFETCH(bool, selecionado);

    teste::ProgramaTeste programa;
    TelaCriticada tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo);
    auto* texto = tela.layout.controle<QLineEdit>(QStringLiteral("txtNome"));
    auto* mascara = tela.layout.controle<CampoMascara>(QStringLiteral("mskCodigo"));
    texto->setText(nome);
    tela.layout.controle<QComboBox>(QStringLiteral("cmbTipo"))->setCurrentIndex(tipo);
    mascara->setTexto(codigo);
    tela.codigoReservado = reservado;
    // The focus stands on the choice, which no rule of the table focuses.
    tela.layout.controle<QComboBox>(QStringLiteral("cmbTipo"))->setFocus();

    const bool gravou = tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(gravou, mensagem == QStringLiteral("Registro incluído."));
    QCOMPARE(tela.gravacoes, gravou ? 1 : 0);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().text, mensagem);
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Tela Criticada"));
    for (const QWidget* campo : std::initializer_list<const QWidget*>{texto, mascara})
        QCOMPARE(campo->palette().color(QPalette::Base) == CorErroCampo(), campo->objectName() == colorido);
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focado);
    QCOMPARE(mascara->selectedText() == mascara->texto(), selecionado);
}

void TestTelaCapitulo::marcasDesfeitasAoMostrar_data()
{
    QTest::addColumn<int>("comando");
    QTest::newRow("Desfazer") << int(TelaCapitulo::BotaoCancelar);
    QTest::newRow("Novo") << int(TelaCapitulo::BotaoNovo);
    QTest::newRow("Salvar de novo") << int(TelaCapitulo::BotaoSalvar);
}

// What a refused save painted goes as soon as a record is shown (or the check runs again), whatever shows it.
void TestTelaCapitulo::marcasDesfeitasAoMostrar()
{
    QFETCH(int, comando);
    teste::ProgramaTeste programa;
    TelaCriticada tela;
    tela.show();
    auto* texto = tela.layout.controle<QLineEdit>(QStringLiteral("txtNome"));
    const QColor antes = texto->palette().color(QPalette::Base);
    tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo);
    QVERIFY(!tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(texto->palette().color(QPalette::Base), CorErroCampo());
    if (comando == TelaCapitulo::BotaoSalvar) {
        texto->setText(QStringLiteral("Ana"));
        tela.codigoReservado = true;
        tela.layout.controle<QComboBox>(QStringLiteral("cmbTipo"))->setCurrentIndex(0);
        tela.layout.controle<CampoMascara>(QStringLiteral("mskCodigo"))->setTexto(QStringLiteral("1"));
    }
    tela.ToolbarZEV_ButtonClick(comando);
    QCOMPARE(texto->palette().color(QPalette::Base), antes);
}

namespace {

// A stored record whose refused save paints its marks by hand with the shared painters, as the screens'
// own checks do; the screen shows the record again by code on Esc and when another record of its list is picked.
class TelaPintada : public TelaCapitulo {
public:
    QLineEdit* txtNome = nullptr;
    UCComboBox* cmbMina = nullptr;
    ValorMonetario* vlrTotal = nullptr;
    QRadioButton* optSim = nullptr;
    GradeMatriz* grade = nullptr;

    TelaPintada() : TelaCapitulo(QStringLiteral("frmPintada"), QStringLiteral("Tela Pintada"))
    {
        txtNome = new QLineEdit(this);
        txtNome->setObjectName(QStringLiteral("txtNome"));
        cmbMina = new UCComboBox(this, QStringLiteral("cmbMina"));
        vlrTotal = new ValorMonetario(this, QStringLiteral("vlrTotal"));
        optSim = new QRadioButton(QStringLiteral("Sim"), this);
        grade = new GradeMatriz(this);
        grade->defineColunas({ColunaGrade(QStringLiteral("Efetivo"), 1500)});
        grade->setMatriz(std::make_shared<MatrizGrade>(2, 1));
        int top = 40;
        for (QWidget* campo : std::initializer_list<QWidget*>{txtNome, cmbMina, vlrTotal, optSim, grade}) {
            campo->setGeometry(10, top, 200, campo == grade ? 80 : 24);
            top += 90;
        }
        MonitoraCampo(txtNome);
    }

    // A move of the screen's list of records.
    void mostraOutroRegistro()
    {
        const auto mostrando = MostraRegistro();
        MontaTela();
    }

protected:
    int QuantidadeRegistros() const override { return 1; }
    void MontaTela() override { txtNome->setText(QStringLiteral("Ana")); }
    void TeclaEsc() override
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        MontaTela();
    }
    bool CriticaGravacao() override
    {
        MsgBox(TextoMensagem(109), vbInformation, windowTitle());
        PintaFundo(txtNome, CorErroCampo());
        PintaFundo(cmbMina, CorErroCampo());
        vlrTotal->setBackColor(CorErroCampo());
        PintaMoldura(optSim, CorErroCampo());
        grade->setCorFundoColuna(0, CorErroCampo());
        return false;
    }
};

// The looks a refused save can change on TelaPintada.
QList<QColor> cores(const TelaPintada& tela)
{
    return {tela.txtNome->palette().color(QPalette::Base), tela.cmbMina->cmbBox()->palette().color(QPalette::Base),
            tela.vlrTotal->txtValorMonetario()->palette().color(QPalette::Base),
            tela.optSim->autoFillBackground() ? tela.optSim->palette().color(QPalette::Window) : QColor(),
            tela.grade->coluna(0).corFundo};
}

} // namespace

void TestTelaCapitulo::marcasPintadasPelaTelaSaemAoMostrar_data()
{
    QTest::addColumn<QString>("acao");
    QTest::newRow("Desfazer") << QStringLiteral("U");
    QTest::newRow("Esc da tela") << QStringLiteral("E");
    QTest::newRow("outro registro da lista") << QStringLiteral("L");
    QTest::newRow("Novo") << QStringLiteral("N");
}

// What a refused save painted by hand goes whenever a record is shown, by a command or by code (Esc, a list
// move), as the failure's own marks go.
void TestTelaCapitulo::marcasPintadasPelaTelaSaemAoMostrar()
{
    QFETCH(QString, acao);
    teste::ProgramaTeste programa;
    TelaPintada tela;
    tela.show();
    const QList<QColor> antes = cores(tela);
    tela.habilitaAlteracao();
    QVERIFY(!tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    for (const QColor& cor : cores(tela))
        QCOMPARE(cor, CorErroCampo());
    if (acao == QLatin1String("E"))
        QTest::keyClick(&tela, Qt::Key_Escape);
    else if (acao == QLatin1String("L"))
        tela.mostraOutroRegistro();
    else
        tela.ToolbarZEV_ButtonClick(acao == QLatin1String("N") ? TelaCapitulo::BotaoNovo : TelaCapitulo::BotaoCancelar);
    QCOMPARE(cores(tela), antes);

    // A look the screen gives a control after taking a mark back by hand is its own: showing a record keeps it.
    tela.habilitaAlteracao();
    QVERIFY(!tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    PintaFundo(tela.txtNome, Qt::gray);
    tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela.txtNome->palette().color(QPalette::Base), QColor(Qt::gray));
}

namespace {

QSqlError erroLeitura()
{
    return QSqlError(QStringLiteral("disco"), QStringLiteral("no such table: tb_X"), QSqlError::StatementError,
                     QStringLiteral("1"));
}

// A screen whose read fails while it is built.
class TelaLeituraFalha : public TelaCapitulo {
public:
    TelaLeituraFalha() : TelaCapitulo(QStringLiteral("frmLeitura"), QStringLiteral("Tela de Leitura"))
    {
        MostraErro(erroLeitura());
    }
};

// A record dialog whose list fails to load while it is built.
class DialogoLeituraFalha : public DialogoRegistro {
public:
    DialogoLeituraFalha()
        : DialogoRegistro(QStringLiteral("frmLeitura"), QStringLiteral("Tela de Leitura"), 4000, 3000, nullptr)
    {
        MostraErro(erroLeitura());
    }
};

} // namespace

void TestTelaCapitulo::erroDaCargaDepoisDeMostrar_data()
{
    QTest::addColumn<bool>("dialogo");
    QTest::newRow("chapter screen") << false;
    QTest::newRow("record dialog") << true;
}

// A read that fails while the screen or record dialog is built is told once it is on view, never from its
// constructor, and only once.
void TestTelaCapitulo::erroDaCargaDepoisDeMostrar()
{
    QFETCH(bool, dialogo);
    teste::ProgramaTeste programa;
    std::unique_ptr<QWidget> tela;
    if (dialogo)
        tela = std::make_unique<DialogoLeituraFalha>();
    else
        tela = std::make_unique<TelaLeituraFalha>();
    QCOMPARE(programa.mensagens().quantidade(), 0);
    tela->show();
    // Once the showing under way has ended, and what its opener tells right after it.
    MsgBox(QStringLiteral("aberta"));
    QCOMPARE(teste::Textos(programa.mensagens()),
             (QStringList{QStringLiteral("aberta"),
                          QStringLiteral("O Banco de Dados utilizado não é compatível com a versão deste aplicativo. "
                                         "É necessário reinstalar o aplicativo.\n1 - no such table: tb_X")}));
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Tela de Leitura"));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    tela->hide();
    tela->show();
    QCoreApplication::processEvents();
    QCOMPARE(programa.mensagens().quantidade(), 2);
    // Once it has been on view an error is told at once, even while it is hidden (a tab behind another saved
    // on closing).
    tela->hide();
    dynamic_cast<MaquinaModos&>(*tela).MostraErro(erroLeitura());
    QCOMPARE(programa.mensagens().quantidade(), 3);
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Tela de Leitura"));
}

namespace {

// A stored record of one figure in a grid cell.
class TelaGrade : public TelaCapitulo {
public:
    GradeMatriz* grade = nullptr;
    PonteiroMatriz matriz = std::make_shared<MatrizGrade>(1, 1);
    QString gravado = QStringLiteral("7");

    TelaGrade() : TelaCapitulo(QStringLiteral("frmGrade"), QStringLiteral("Tela de Grade"))
    {
        grade = new GradeMatriz(this);
        grade->setObjectName(QStringLiteral("grdValor"));
        grade->setGeometry(10, 40, 300, 120);
        grade->defineColunas({ColunaGrade(QStringLiteral("Valor"), 1500)});
        grade->setMatriz(matriz);
        // As some screens do, a cell marks the record changed once it is written, not as it is typed; and it refuses
        // a zero.
        connect(grade, &GradeMatriz::AposGravarCelula, this, [this] { habilitaAlteracao(); });
        connect(grade, &GradeMatriz::AntesGravarCelula, this, [this](int, const QVariant&, bool& cancelar) {
            if (grade->valor(0).toString() != u"0")
                return;
            MsgBox(QStringLiteral("Valor recusado."), vbExclamation, Legenda());
            cancelar = true;
        });
    }

protected:
    int QuantidadeRegistros() const override { return 1; }
    bool AlterarRegistro() override
    {
        gravado = matriz->texto(0, 0);
        return true;
    }
    void LimpaCampos() override
    {
        matriz->setValor(0, 0, QString());
        grade->atualiza();
    }
    void MontaTela() override
    {
        matriz->setValor(0, 0, gravado);
        grade->atualiza();
    }
};

// Shows the screen with the text typed into its cell and the cell's editor still open, the screen marked changed
// when `marca`; false when the window did not come up or the editor did not open.
bool mostraComCelulaAberta(TelaGrade& tela, const QString& texto = QStringLiteral("42"), bool marca = true)
{
    tela.show();
    QApplication::setActiveWindow(&tela);
    if (!QTest::qWaitForWindowActive(&tela))
        return false;
    tela.grade->setCelulaAtual(0, 0);
    tela.grade->visao()->setFocus();
    QTest::keyClicks(tela.grade->visao(), texto);
    if (!tela.grade->emEdicao())
        return false;
    if (marca)
        tela.habilitaAlteracao();
    return true;
}

} // namespace

// Save run from code (a shortcut, the leave question) while a cell's editor is still open stores what it holds.
void TestTelaCapitulo::salvarPeloCodigoComCelulaAberta()
{
    teste::ProgramaTeste programa;
    TelaGrade tela;
    QVERIFY(mostraComCelulaAberta(tela));
    QVERIFY(tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(tela.gravado, QStringLiteral("42"));
    QVERIFY(!tela.grade->emEdicao());
}

// clang-format off
void TestTelaCapitulo::fechaComCelulaAberta_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fechou");
    QTest::addColumn<QString>("celula");
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<QStringList>("mensagens");

    const QStringList pergunta{QStringLiteral("Salvar alterações?")};
    QTest::newRow("Sim grava o que a célula tem") << "42" << int(vbYes) << true << "42" << "42"
                                                  << pergunta + QStringList{QStringLiteral("Registro alterado.")};
    QTest::newRow("Não fecha sem gravar") << "42" << int(vbNo) << true << "42" << "7" << pergunta;
    QTest::newRow("Cancelar fica, o texto escrito na célula") << "42" << int(vbCancel) << false << "42" << "7" << pergunta;
    QTest::newRow("célula recusada fica sem pergunta") << "0" << 0 << false << "7" << "7"
                                                       << QStringList{QStringLiteral("Valor recusado.")};
    QTest::newRow("o que a célula já tinha fecha sem pergunta") << "7" << 0 << true << "7" << "7" << QStringList{};
}
// clang-format on

// A screen closed with a cell's edit open writes the edit first, as Save does, through the cell's check: the question
// on closing then sees what the edit changed, also on a screen that marks a cell changed only once it is written; a
// refused edit keeps the screen, its own message told, and asks nothing.
void TestTelaCapitulo::fechaComCelulaAberta()
{
    QFETCH(QString, texto);
    QFETCH(int, resposta);
    QFETCH(bool, fechou);
    QFETCH(QString, celula);
    QFETCH(QString, gravado);
    QFETCH(QStringList, mensagens);
    teste::ProgramaTeste programa;
    TelaGrade tela;
    QVERIFY(mostraComCelulaAberta(tela, texto, false));
    QVERIFY(!tela.blnAlteraCampo);
    programa.mensagens().responde({resposta});
    QCOMPARE(tela.close(), fechou);
    QStringList mostradas;
    for (const MessageRequest& m : programa.mensagens().mostradas())
        mostradas << m.text;
    QCOMPARE(mostradas, mensagens);
    QVERIFY(!tela.grade->emEdicao());
    QCOMPARE(tela.matriz->texto(0, 0), celula);
    QCOMPARE(tela.gravado, gravado);
    QCOMPARE(tela.isVisible(), !fechou);
}

void TestTelaCapitulo::comandoDescartaCelulaAberta_data()
{
    QTest::addColumn<int>("comando");
    QTest::addColumn<QString>("depois");
    QTest::newRow("Desfazer") << int(TelaCapitulo::BotaoCancelar) << QStringLiteral("7");
    QTest::newRow("Novo") << int(TelaCapitulo::BotaoNovo) << QString();
}

// New and Undo replace what the screen shows: a cell's editor still open (the tool bar takes no focus) goes with
// what it held, instead of being written over the figures shown afterwards.
void TestTelaCapitulo::comandoDescartaCelulaAberta()
{
    QFETCH(int, comando);
    QFETCH(QString, depois);
    teste::ProgramaTeste programa;
    TelaGrade tela;
    QVERIFY(mostraComCelulaAberta(tela));
    QVERIFY(tela.ToolbarZEV_ButtonClick(comando));
    QVERIFY(!tela.grade->emEdicao());
    QCOMPARE(tela.matriz->texto(0, 0), depois);
    QCOMPARE(tela.gravado, QStringLiteral("7"));
}

namespace {

// The kinds of list a screen moves its records in: a list grid over a statement, and lists the screen fills itself,
// an array grid and a drop-down list.
enum class TipoLista { Grade, Matriz, Escolha };

// A screen over tb_Teste_Tela whose list shows its records sorted by name, the name of the row's record in the field
// beside it; the list is read again after a save, so a record renamed moves in it. The name "FALHA" fails in the
// database; a note of "X" in the grid beside the field is refused by the grid's check.
class TelaLista : public TelaCapitulo {
public:
    QLineEdit* txtNome = nullptr;
    GradeLista* grade = nullptr;
    GradeMatriz* matriz = nullptr;
    UCComboBox* escolha = nullptr;
    GradeMatriz* notas = nullptr;
    PonteiroMatriz linhas = std::make_shared<MatrizGrade>(0, 2);
    PonteiroMatriz linhasNotas = std::make_shared<MatrizGrade>(1, 1);
    QList<qint64> ids;
    qint64 mostrado = 0;

    explicit TelaLista(TipoLista tipo) : TelaCapitulo(QStringLiteral("frmLista"), QStringLiteral("Tela de Lista"))
    {
        txtNome = new QLineEdit(this);
        txtNome->setObjectName(QStringLiteral("txtNome"));
        txtNome->setGeometry(10, 40, 200, 24);
        MonitoraCampo(txtNome);
        notas = new GradeMatriz(this);
        notas->setObjectName(QStringLiteral("grdNotas"));
        notas->setGeometry(230, 40, 200, 80);
        notas->defineColunas({ColunaGrade(QStringLiteral("Nota"), 1500)});
        notas->setMatriz(linhasNotas);
        connect(notas, &GradeMatriz::EdicaoCelula, this, [this] { habilitaAlteracao(); });
        connect(notas, &GradeMatriz::AntesGravarCelula, this, [this](int, const QVariant&, bool& cancelar) {
            cancelar = notas->valor(0).toString() == QLatin1String("X");
            if (cancelar)
                MsgBox(QStringLiteral("Nota recusada."), vbCritical, Legenda());
        });
        const QRect onde(10, 140, 300, 150);
        switch (tipo) {
        case TipoLista::Grade:
            grade = new GradeLista(this);
            grade->setGeometry(onde);
            grade->defineChave({QStringLiteral("Id")});
            DefineListaRegistros(grade);
            LigaListaRegistros(grade, m_ocupado, [this] { mostra(grade->campo(QStringLiteral("Id")).toLongLong()); });
            break;
        case TipoLista::Matriz:
            matriz = new GradeMatriz(this);
            matriz->setGeometry(onde);
            matriz->defineColunas(
                {ColunaGrade(QStringLiteral("Id"), 600).oculta().trava(), ColunaGrade(QStringLiteral("Nome"), 2000)});
            matriz->setMatriz(linhas);
            connect(matriz, &GradeMatriz::EdicaoCelula, this, [this] { habilitaAlteracao(); });
            connect(matriz, &GradeMatriz::AntesGravarCelula, this, [this](int, const QVariant&, bool& cancelar) {
                cancelar = matriz->valor(1).toString() == QLatin1String("X");
            });
            connect(matriz, &GradeMatriz::MudancaCelulaAtual, this, [this](int anterior) {
                if (matriz->linhaAtual() != anterior && matriz->linhaAtual() >= 0)
                    mostraNavegando(ids.value(matriz->linhaAtual()));
            });
            break;
        case TipoLista::Escolha:
            escolha = new UCComboBox(this, QStringLiteral("cmbNomes"));
            escolha->setGeometry(onde.x(), onde.y(), 200, 24);
            connect(escolha, &UCComboBox::Click, this,
                    [this] { mostraNavegando(escolha->ItemData(escolha->ListIndex())); });
            break;
        }
        if (grade == nullptr) {
            ListaRegistros propria;
            propria.controle = matriz != nullptr ? static_cast<QWidget*>(matriz) : escolha;
            propria.consulta = [] { return ConsultaLista{QStringLiteral("SELECT Id FROM tb_Teste_Tela"), {}}; };
            propria.chave = {QStringLiteral("Id")};
            if (matriz != nullptr)
                propria.daLinha = [this](int linha) -> std::optional<QVariantList> {
                    if (linha < 0 || linha >= ids.size())
                        return std::nullopt;
                    return QVariantList{ids.at(linha)};
                };
            DefineListaRegistros(propria);
        }
        leLista();
    }

    // The row of the list's current record, and the name the list shows there.
    int linhaAtual() const
    {
        if (grade != nullptr)
            return grade->linhaAtual();
        return matriz != nullptr ? matriz->linhaAtual() : escolha->ListIndex();
    }
    QString nomeNaLista() const
    {
        if (grade != nullptr)
            return grade->campo(QStringLiteral("Nome")).toString();
        return matriz != nullptr ? linhas->texto(matriz->linhaAtual(), 1) : escolha->Text();
    }
    QWidget* lista() const
    {
        if (grade != nullptr)
            return grade->visao();
        return matriz != nullptr ? matriz->visao() : static_cast<QWidget*>(escolha->cmbBox());
    }

protected:
    bool AlterarRegistro() override
    {
        Execucao ex;
        ex.executa(QStringLiteral("UPDATE tb_Teste_Tela SET Nome = ? WHERE Id = ?"), {txtNome->text(), mostrado});
        if (!ex.ok())
            RegistraErro(ex.erro());
        return ex.ok();
    }
    void AposGravar(int) override { leLista(); }
    void MontaTela() override { txtNome->setText(nome(mostrado)); }
    int QuantidadeRegistros() const override { return static_cast<int>(ids.size()); }

private:
    static QString nome(qint64 id)
    {
        Execucao ex;
        return ex.valor(QStringLiteral("SELECT Nome FROM tb_Teste_Tela WHERE Id = ?"), {id}).toString();
    }
    void mostraNavegando(qint64 id)
    {
        if (m_ocupado)
            return;
        mostra(id);
    }
    void mostra(qint64 id)
    {
        mostrado = id;
        {
            const auto mostrando = MostraRegistro();
            MontaTela();
        }
        OperacaoForm = 0;
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
    }
    // The list read again in the order of the names, its row on the record shown (the first one at the start).
    void leLista()
    {
        const QScopedValueRollback<bool> ocupado(m_ocupado, true);
        const auto preenchendo = PreenchimentoPorCodigo();
        QSqlQuery q(Conexao());
        q.exec(QStringLiteral("SELECT Id, Nome FROM tb_Teste_Tela ORDER BY Nome"));
        ids.clear();
        QStringList nomes;
        while (q.next()) {
            ids << q.value(0).toLongLong();
            nomes << q.value(1).toString();
        }
        if (mostrado == 0 && !ids.isEmpty())
            mostrado = ids.first();
        const int linha = std::max(0, static_cast<int>(ids.indexOf(mostrado)));
        if (grade != nullptr) {
            grade->abre(QStringLiteral("SELECT Id, Nome FROM tb_Teste_Tela ORDER BY Nome"));
            grade->moveTo(linha, GradeLista::adRsnRequery);
        } else if (matriz != nullptr) {
            linhas->redimensiona(static_cast<int>(ids.size()), 2);
            for (int l = 0; l < ids.size(); ++l) {
                linhas->setValor(l, 0, ids.at(l));
                linhas->setValor(l, 1, nomes.at(l));
            }
            matriz->reassocia();
            matriz->setCelulaAtual(linha, 1);
        } else {
            escolha->Clear();
            for (int l = 0; l < ids.size(); ++l) {
                escolha->AddItem(nomes.at(l));
                escolha->setItemData(escolha->NewIndex(), ids.at(l));
            }
            escolha->setListIndex(linha);
        }
        txtNome->setText(nome(mostrado));
    }

    bool m_ocupado = false;
};

// The screen shown in a work area with the focus, over the names given.
struct PalcoLista {
    QMdiArea area;
    QPointer<TelaLista> tela;

    PalcoLista(TipoLista tipo, const QStringList& nomes)
    {
        CriaNomes(nomes);
        tela = new TelaLista(tipo);
        MostraNaArea(area, tela);
        tela->Carrega();
    }

    // The name typed over the field's, the focus then in the list.
    void digita(const QString& texto)
    {
        tela->txtNome->setFocus();
        tela->txtNome->selectAll();
        QTest::keyClicks(tela->txtNome, texto);
        tela->lista()->setFocus(Qt::TabFocusReason);
    }
};

} // namespace

// clang-format off
void TestTelaCapitulo::mudaRegistro_data()
{
    QTest::addColumn<TipoLista>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("naLista");
    QTest::addColumn<QString>("noCampo");
    QTest::addColumn<bool>("alterada");
    QTest::addColumn<QStringList>("gravados");
    QTest::addColumn<QStringList>("ditas");

    const QStringList nomes{"Ana", "Bia", "Caio"};
    const QString pergunta = QStringLiteral("Salvar alterações?");
    for (const auto& [tipo, nome] : {std::pair{TipoLista::Grade, "list grid"}, std::pair{TipoLista::Matriz, "array grid"},
                                    std::pair{TipoLista::Escolha, "drop-down list"}}) {
        // Cancelar stays on the record, the list's row put back, the name typed kept.
        QTest::addRow("%s, Cancelar", nome) << tipo << "Zeca" << int(vbCancel) << "Ana" << "Zeca" << true << nomes
                                            << QStringList{pergunta};
        QTest::addRow("%s, Não", nome) << tipo << "Zeca" << int(vbNo) << "Bia" << "Bia" << false << nomes
                                       << QStringList{pergunta};
        // Saved, the record renamed goes to the end of the list: the record chosen is found again by its key.
        QTest::addRow("%s, Sim", nome) << tipo << "Zeca" << int(vbYes) << "Bia" << "Bia" << false
                                       << QStringList{"Zeca", "Bia", "Caio"}
                                       << QStringList{pergunta, "Registro alterado."};
        // Saved, the record chosen is gone: the record saved stays shown.
        QTest::addRow("%s, Sim, the record chosen gone", nome) << tipo << "Solo" << int(vbYes) << "Solo" << "Solo"
                                                               << false << QStringList{"Solo"}
                                                               << QStringList{pergunta, "Registro alterado."};
        // A save that fails keeps the record, the change and the row, and says what the save says.
        QTest::addRow("%s, Sim, the save fails", nome) << tipo << "FALHA" << int(vbYes) << "Ana" << "FALHA" << true
                                                       << nomes << QStringList{pergunta, "error"};
        QTest::addRow("%s, nothing typed", nome) << tipo << "" << 0 << "Bia" << "Bia" << false << nomes << QStringList{};
    }
}
// clang-format on

// Down in a list of the records, the record shown holding a name typed: the frame asks as closing does, once.
void TestTelaCapitulo::mudaRegistro()
{
    QFETCH(TipoLista, tipo);
    QFETCH(QString, texto);
    QFETCH(int, resposta);
    QFETCH(QString, naLista);
    QFETCH(QString, noCampo);
    QFETCH(bool, alterada);
    QFETCH(QStringList, gravados);
    QFETCH(QStringList, ditas);

    teste::ProgramaTeste programa;
    PalcoLista palco(tipo, {QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio")});
    QCOMPARE(palco.tela->nomeNaLista(), QStringLiteral("Ana"));
    if (!texto.isEmpty())
        palco.digita(texto);
    else
        palco.tela->lista()->setFocus(Qt::TabFocusReason);
    programa.mensagens().responde({resposta});
    QTest::keyClick(palco.tela->lista(), Qt::Key_Down);

    QStringList textos;
    for (const MessageRequest& m : programa.mensagens().mostradas())
        textos << (m.icon() == vbCritical ? QStringLiteral("error") : m.text);
    QCOMPARE(textos, ditas);
    QCOMPARE(palco.tela->nomeNaLista(), naLista);
    QCOMPARE(palco.tela->txtNome->text(), noCampo);
    QCOMPARE(palco.tela->temAlteracoes(), alterada);
    QCOMPARE(nomesGravados(), gravados);
}

// A click on another row that the user takes back (Cancelar) is no click on the list: a screen that shows the list's
// record on a click shows nothing over what was typed.
void TestTelaCapitulo::cliqueRecusadoNaoConta()
{
    teste::ProgramaTeste programa;
    PalcoLista palco(TipoLista::Grade, {QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio")});
    palco.digita(QStringLiteral("Zeca"));
    QSignalSpy cliques(palco.tela->grade, &GradeLista::CliqueGrade);
    auto* visao = palco.tela->grade->visao();
    programa.mensagens().responde({vbCancel});
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(2, 1)).center());
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(palco.tela->nomeNaLista(), QStringLiteral("Ana"));
    QCOMPARE(visao->currentIndex().row(), 0);
    QCOMPARE(cliques.count(), 0);
    // The next click on the record's own row is a click, and asks nothing: it is no move.
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(0, 1)).center());
    QCOMPARE(cliques.count(), 1);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(palco.tela->txtNome->text(), QStringLiteral("Zeca"));
}

void TestTelaCapitulo::cliqueNoCabecalho_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("nothing typed") << "";
    QTest::newRow("a name typed") << "Zeca";
}

// A click on a column's heading in an array grid of the records chooses no record: the grid stays on the record shown,
// below the rows on view, and asks nothing.
void TestTelaCapitulo::cliqueNoCabecalho()
{
    QFETCH(QString, texto);
    teste::ProgramaTeste programa;
    PalcoLista palco(TipoLista::Matriz,
                     {QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio"), QStringLiteral("Duda")});
    programa.mensagens().responde({vbNo});
    palco.tela->matriz->visao()->setFocus();
    QTest::keyClick(palco.tela->matriz->visao(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(palco.tela->txtNome->text(), QStringLiteral("Duda"));
    if (!texto.isEmpty())
        palco.digita(texto);
    programa.mensagens().limpa();
    auto* visao = qobject_cast<QTableView*>(palco.tela->matriz->visao());
    QHeaderView* cabecalho = visao->horizontalHeader();
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                      QPoint(cabecalho->sectionViewportPosition(1) + 5, cabecalho->height() / 2));
    QCOMPARE(teste::Textos(programa.mensagens()), QStringList{});
    QCOMPARE(palco.tela->linhaAtual(), 3);
    QCOMPARE(palco.tela->txtNome->text(), texto.isEmpty() ? QStringLiteral("Duda") : texto);
}

void TestTelaCapitulo::rodaPerguntaUmaVez_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("naLista");
    QTest::newRow("Cancelar") << int(vbCancel) << QStringLiteral("Ana");
    QTest::newRow("Não") << int(vbNo) << QStringLiteral("Bia");
}

// Three notches of the wheel turned over the drop-down list at once, the record holding a change: one question, and
// the notches after it dropped.
void TestTelaCapitulo::rodaPerguntaUmaVez()
{
    QFETCH(int, resposta);
    QFETCH(QString, naLista);
    teste::ProgramaTeste programa;
    PalcoLista palco(TipoLista::Escolha,
                     {QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio"), QStringLiteral("Duda")});
    palco.digita(QStringLiteral("Zeca"));
    programa.mensagens().responde({resposta});
    QComboBox* itens = palco.tela->escolha->cmbBox();
    for (int n = 0; n < 3; ++n) {
        QWheelEvent giro(QPointF(5, 5), itens->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&giro);
        qApp->notify(itens, &giro);
    }
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(palco.tela->nomeNaLista(), naLista);
    QCOMPARE(palco.tela->txtNome->text(), resposta == vbCancel ? QStringLiteral("Zeca") : naLista);
}

void TestTelaCapitulo::celulaAbertaAntesDeMudar_data()
{
    QTest::addColumn<TipoLista>("tipo");
    QTest::addColumn<QString>("nota");
    QTest::addColumn<QStringList>("ditas");
    QTest::addColumn<QString>("naLista");
    QTest::newRow("refused, list grid moved by a key")
        << TipoLista::Grade << "X" << QStringList{"Nota recusada."} << "Ana";
    QTest::newRow("taken, list grid moved by a key")
        << TipoLista::Grade << "7" << QStringList{"Salvar alterações?"} << "Bia";
    QTest::newRow("refused, the array grid's own cell") << TipoLista::Matriz << "X" << QStringList{} << "Ana";
}

// A cell's edit still open as the record is left is written and checked first: refused, the move stops and the user
// stays on the cell's record; taken, it is a change to ask about.
void TestTelaCapitulo::celulaAbertaAntesDeMudar()
{
    QFETCH(TipoLista, tipo);
    QFETCH(QString, nota);
    QFETCH(QStringList, ditas);
    QFETCH(QString, naLista);
    teste::ProgramaTeste programa;
    PalcoLista palco(tipo, {QStringLiteral("Ana"), QStringLiteral("Bia")});
    GradeMatriz* grade = tipo == TipoLista::Grade ? palco.tela->notas : palco.tela->matriz;
    grade->visao()->setFocus();
    grade->setCelulaAtual(0, tipo == TipoLista::Grade ? 0 : 1);
    QTest::keyClicks(grade->visao(), nota);
    QVERIFY(grade->emEdicao());
    programa.mensagens().responde({vbNo});
    QTest::keyClick(tipo == TipoLista::Grade ? palco.tela->grade->visao() : grade->visao(), Qt::Key_Down);
    QCOMPARE(teste::Textos(programa.mensagens()), ditas);
    QCOMPARE(palco.tela->nomeNaLista(), naLista);
    QVERIFY(!grade->emEdicao());
}

namespace {

// A record dialog over a list of names it holds, the name of the row's entry in the field beside it; a save renames
// the entry and sorts the list.
class DialogoEntradas : public DialogoRegistro {
public:
    QLineEdit* txtNome = nullptr;
    GradeFlex* lista = nullptr;
    QStringList nomes{QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio")};
    int mostrada = 1;

    DialogoEntradas() : DialogoRegistro(QStringLiteral("frmEntradas"), QStringLiteral("Entradas"), 6000, 4000, nullptr)
    {
        txtNome = new QLineEdit(this);
        txtNome->setGeometry(10, 40, 200, 24);
        connect(txtNome, &QLineEdit::textEdited, this, [this] { habilitaAlteracao(); });
        lista = new GradeFlex(this);
        lista->setGeometry(10, 80, 300, 150);
        lista->setColunas(2);
        DefineListaRegistros(lista, 1, [this] { mostra(lista->linhaAtual()); });
        preenche();
        lista->setLinhaAtual(1);
        mostra(1);
    }

protected:
    bool AlterarRegistro() override
    {
        nomes[mostrada - 1] = txtNome->text();
        nomes.sort();
        mostrada = static_cast<int>(nomes.indexOf(txtNome->text())) + 1;
        preenche();
        lista->setLinhaAtual(mostrada);
        return true;
    }

private:
    void preenche()
    {
        lista->setLinhas(static_cast<int>(nomes.size()) + 1);
        for (int l = 0; l < nomes.size(); ++l) {
            lista->setTexto(l + 1, 0, QString::number(l + 1));
            lista->setTexto(l + 1, 1, nomes.at(l));
        }
    }
    void mostra(int linha)
    {
        mostrada = linha;
        {
            const auto mostrando = MostraRegistro();
            txtNome->setText(nomes.value(linha - 1));
        }
        estadoConformeRegistros();
    }
    int QuantidadeRegistros() const override { return static_cast<int>(nomes.size()); }
};

} // namespace

void TestTelaCapitulo::dialogoMudaEntrada_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("noCampo");
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<QStringList>("ditas");
    const QStringList pergunta{QStringLiteral("Salvar alterações?")};
    QTest::newRow("nothing typed: the key shows the next entry")
        << "" << 0 << 2 << "Bia" << QStringList{"Ana", "Bia", "Caio"} << QStringList{};
    QTest::newRow("Cancelar") << "Zeca" << int(vbCancel) << 1 << "Zeca" << QStringList{"Ana", "Bia", "Caio"}
                              << pergunta;
    QTest::newRow("Não") << "Zeca" << int(vbNo) << 2 << "Bia" << QStringList{"Ana", "Bia", "Caio"} << pergunta;
    QTest::newRow("Sim: the entry chosen found again by its name")
        << "Zeca" << int(vbYes) << 1 << "Bia" << QStringList{"Bia", "Caio", "Zeca"}
        << pergunta + QStringList{QStringLiteral("Registro alterado.")};
}

// A key in a dialog's list of entries moves the entry shown with the list's row, asking first about what was typed:
// the row and the entry shown never part.
void TestTelaCapitulo::dialogoMudaEntrada()
{
    QFETCH(QString, texto);
    QFETCH(int, resposta);
    QFETCH(int, linha);
    QFETCH(QString, noCampo);
    QFETCH(QStringList, nomes);
    QFETCH(QStringList, ditas);
    teste::ProgramaTeste programa;
    DialogoEntradas dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    if (!texto.isEmpty()) {
        dialogo.txtNome->setFocus();
        dialogo.txtNome->selectAll();
        QTest::keyClicks(dialogo.txtNome, texto);
    }
    dialogo.lista->visao()->setFocus();
    programa.mensagens().responde({resposta});
    QTest::keyClick(dialogo.lista->visao(), Qt::Key_Down);
    QCOMPARE(teste::Textos(programa.mensagens()), ditas);
    QCOMPARE(dialogo.lista->linhaAtual(), linha);
    QCOMPARE(dialogo.txtNome->text(), noCampo);
    QCOMPARE(dialogo.nomes, nomes);
}

namespace {

// The rows a list's view shows selected.
QList<int> Marcadas(const QAbstractItemView* visao)
{
    QList<int> linhas;
    for (const QModelIndex& indice : visao->selectionModel()->selectedRows())
        linhas << indice.row();
    return linhas;
}

// The ways a press leads to another row: a click whose release the question's window takes (a real message box
// blocks the list's window, so the list never hears the button come up), and a drag from the record's own row.
enum class Pressao { SemSoltura, Arrasto };

// A press on a row, or a drag from the first row to it.
void Pressiona(QAbstractItemView* visao, Pressao pressao, int linha)
{
    const QPoint ate = visao->visualRect(visao->model()->index(linha, 1)).center();
    if (pressao == Pressao::SemSoltura) {
        QTest::mousePress(visao->viewport(), Qt::LeftButton, {}, ate);
        return;
    }
    const QPoint de = visao->visualRect(visao->model()->index(0, 1)).center();
    QTest::mousePress(visao->viewport(), Qt::LeftButton, {}, de);
    for (int y = de.y(); y <= ate.y(); y += 2) {
        QMouseEvent arrasto(QEvent::MouseMove, QPointF(de.x(), y), visao->viewport()->mapToGlobal(QPointF(de.x(), y)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&arrasto);
        qApp->notify(visao->viewport(), &arrasto);
    }
    QTest::mouseRelease(visao->viewport(), Qt::LeftButton, {}, ate);
}

} // namespace

void TestTelaCapitulo::linhaMarcadaERegistro_data()
{
    QTest::addColumn<bool>("dialogo");
    QTest::addColumn<Pressao>("pressao");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("noCampo");
    for (const auto& [dialogo, nome] : {std::pair{false, "a screen's list grid"}, std::pair{true, "a dialog's list"}}) {
        QTest::addRow("%s, a click, Cancelar", nome) << dialogo << Pressao::SemSoltura << int(vbCancel) << "Zeca";
        // Saved and renamed, the record goes to the end of the list: the one chosen is on the row above where it was.
        QTest::addRow("%s, a click, Sim", nome) << dialogo << Pressao::SemSoltura << int(vbYes) << "Caio";
        QTest::addRow("%s, a drag, Cancelar", nome) << dialogo << Pressao::Arrasto << int(vbCancel) << "Zeca";
    }
    // The change let go, the drag goes on over the rows.
    QTest::newRow("a screen's list grid, a drag, Não") << false << Pressao::Arrasto << int(vbNo) << "Caio";
}

// However the press that moved to another row ends, the row the list shows selected is the row of the record shown.
void TestTelaCapitulo::linhaMarcadaERegistro()
{
    QFETCH(bool, dialogo);
    QFETCH(Pressao, pressao);
    QFETCH(int, resposta);
    QFETCH(QString, noCampo);
    teste::ProgramaTeste programa;
    const QStringList nomes{QStringLiteral("Ana"), QStringLiteral("Bia"), QStringLiteral("Caio"),
                            QStringLiteral("Duda")};
    std::optional<PalcoLista> palco;
    std::optional<DialogoEntradas> entradas;
    QLineEdit* campo = nullptr;
    QAbstractItemView* visao = nullptr;
    if (dialogo) {
        entradas.emplace();
        entradas->show();
        QVERIFY(QTest::qWaitForWindowActive(&*entradas));
        campo = entradas->txtNome;
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, QStringLiteral("Zeca"));
        visao = qobject_cast<QAbstractItemView*>(entradas->lista->visao());
    } else {
        palco.emplace(TipoLista::Grade, nomes);
        palco->digita(QStringLiteral("Zeca"));
        campo = palco->tela->txtNome;
        visao = qobject_cast<QAbstractItemView*>(palco->tela->grade->visao());
    }
    programa.mensagens().responde({resposta});
    Pressiona(visao, pressao, 2);
    QCOMPARE(teste::Textos(programa.mensagens()).count(QStringLiteral("Salvar alterações?")), 1);
    QCOMPARE(campo->text(), noCampo);
    const QString naLista =
        dialogo ? entradas->lista->texto(entradas->lista->linhaAtual(), 1) : palco->tela->nomeNaLista();
    QCOMPARE(naLista, resposta == vbCancel ? QStringLiteral("Ana") : noCampo);
    QCOMPARE(Marcadas(visao), QList<int>{visao->currentIndex().row()});
}

QTEST_MAIN(TestTelaCapitulo)
#include "tst_telacapitulo.moc"
