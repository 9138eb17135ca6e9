// The reserves tab driven as a user drives it: moving through the stored reserves (each shown with all its
// substances and the row's one selected), a new reserve typed with its grades computed, a refusal of the check,
// a changed reserve keeping its KVT correlation, and the deletion of a reserve whose ore has raw production (the
// shared dialog and the cascade). Messages word for word, with their titles.
#include "PalcoRecursos.h"
#include "ProgramaTeste.h"
#include "controls/GradeLista.h"
#include "controls/ValorMonetario.h"
#include "core/frmMsgExclusao.h"
#include "mining/AbaReservas.h"
#include "mining/ReservaMineral.h"
#include "platform/Mensagens.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;
using namespace zev::mineracao;

namespace {

const QString kReservas = QStringLiteral("Reservas Minerais (Final Ano-Base)");
const QString kTela = QStringLiteral("Recursos Minerais");
constexpr qint64 kCobre = 3;
constexpr qint64 kFerro = 6;

QStringList Itens(const QListWidget* lista)
{
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i)
        textos << lista->item(i)->text();
    return textos;
}

QString Barra(const AbaReservas* aba)
{
    QString estados;
    for (const int b :
         {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir, TelaCapitulo::BotaoCancelar})
        estados += aba->botao(b)->isEnabled() ? u'1' : u'0';
    return estados;
}

// Types a figure into a field and leaves it for the next one, as the user does (a field with decimals takes
// its digits from the right: "5000" reads 50,00).
void Digita(ValorMonetario* campo, const QString& texto, QWidget* proximo)
{
    campo->setFocus(Qt::OtherFocusReason);
    QWidget* editor = campo->focusProxy() ? campo->focusProxy() : campo;
    // Whatever the field held is replaced, as a selection of its text is.
    if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
        linha->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    QTest::keyClicks(editor, texto);
    proximo->setFocus(Qt::OtherFocusReason);
}

// Ore 584 under T1 with copper and iron, their figures typed in every category with a mass.
void SegundaReserva()
{
    ReservaMineral reserva;
    reserva.chave = ChaveKVT::reserva(1, QStringLiteral("000.001/2001"), kItabiritico);
    reserva.massaVolume = {QStringLiteral("2.000"), QStringLiteral("500"), {}, QStringLiteral("2.500")};
    reserva.reavaliacao = RespostaReserva::Sim;
    reserva.alteracaoPAE = RespostaReserva::Nao;
    reserva.substancias
        << SubstanciaReserva{kCobre,
                             {QStringLiteral("2,500"), QStringLiteral("1,000"), {}, QStringLiteral("2,400")},
                             {QStringLiteral("50,00"), QStringLiteral("5,00"), {}, QStringLiteral("55,00")}}
        << SubstanciaReserva{kFerro,
                             {QStringLiteral("5,000"), QStringLiteral("4,000"), {}, QStringLiteral("4,400")},
                             {QStringLiteral("100,00"), QStringLiteral("20,00"), {}, QStringLiteral("110,00")}};
    QSqlError erro;
    QVERIFY2(IncluiReserva(R1, reserva, &erro), qPrintable(erro.text()));
}

} // namespace

class TstAbaReservas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void percorreReservas();
    void novaReserva();
    void recusa();
    void alteracaoMantemCorrelacao();
    void exclusaoComProducao();
    void relatorioSemReservas();

private:
    QStringList mensagens() const;
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<QObject> m_contexto;
};

void TstAbaReservas::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseGeologia();
    Sql(QStringLiteral("INSERT INTO tb_tela_dicas (ReservaMineral, Geologia) VALUES (1, 1)"));
    m_contexto = std::make_unique<QObject>();
}

void TstAbaReservas::cleanup()
{
    m_contexto.reset();
    m_programa.reset();
}

QStringList TstAbaReservas::mensagens() const
{
    QStringList textos;
    for (const MessageRequest& m : m_programa->mensagens().mostradas())
        textos << m.title + QStringLiteral(": ") + m.text;
    return textos;
}

void TstAbaReservas::percorreReservas()
{
    SegundaReserva();
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    QCOMPARE(aba->Reservagrid()->totalRegistros(), 3);
    QCOMPARE(aba->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(aba->cmbVELM()->Text(), QStringLiteral("000.001/2001"));
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Hematítico (t)"));
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("FERRO  (t)")});
    QCOMPARE(aba->massaVolume(0)->Text(), QStringLiteral("100"));
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(0, "Unid"))->text(), QStringLiteral("t"));
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(Barra(aba), QStringLiteral("1010"));
    QVERIFY(!aba->cmbMina()->isEnabled());

    // The row of copper: the reserve with both its substances, copper selected with its own figures.
    aba->Reservagrid()->moveTo(1);
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Itabirítico (t)"));
    QCOMPARE(Itens(aba->lstSubstancia()), (QStringList{QStringLiteral("COBRE  (t)"), QStringLiteral("FERRO  (t)")}));
    QCOMPARE(aba->lstSubstancia()->currentRow(), 0);
    QCOMPARE(aba->massaVolume(0)->Text(), QStringLiteral("2.000"));
    QCOMPARE(aba->contido(0)->Text(), QStringLiteral("50,00"));
    QCOMPARE(aba->teor(0)->text(), QStringLiteral("2,500"));
    // Shown, the grades follow the contained quantities and the masses again.
    QCOMPARE(aba->teor(3)->text(), QStringLiteral("2,200"));
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(0, "TeorUnid"))->text(), QStringLiteral("%-Cu"));
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(0, "ContUnid"))->text(), QStringLiteral("t-Cu"));
    QVERIFY(aba->opcao("OptReavReservaSim")->isChecked());
    QVERIFY(aba->opcao("optAltPAENao")->isChecked());
    // The row of iron of the same reserve: iron selected, with its own figures.
    aba->Reservagrid()->moveTo(2);
    QCOMPARE(aba->lstSubstancia()->currentRow(), 1);
    QCOMPARE(aba->contido(0)->Text(), QStringLiteral("100,00"));
    QCOMPARE(aba->teor(0)->text(), QStringLiteral("5,000"));
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(0, "TeorUnid"))->text(), QStringLiteral("%-Fe"));
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(mensagens(), QStringList());
}

void TstAbaReservas::novaReserva()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    QCOMPARE(aba->OperacaoForm, 1);
    QCOMPARE(aba->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(aba->cmbVELM()->Text(), QStringLiteral("000.001/2001"));
    // The hematitic ore has its reserve under T1 already.
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Itabirítico (t)"));
    QCOMPARE(aba->cmbSubstancia()->ListCount(), 1);
    aba->cmbSubstancia()->setListIndex(0);
    aba->cmdIncluirSubstancia()->click();
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("FERRO  (t)")});
    QCOMPARE(aba->cmbSubstancia()->ListIndex(), -1);

    Digita(aba->massaVolume(0), QStringLiteral("1000"), aba->contido(0));
    QVERIFY(aba->contido(0)->isEnabled());
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(3, "Unid"))->text(), QStringLiteral("t"));
    Digita(aba->contido(0), QStringLiteral("5000"), aba->massaVolume(3));
    QCOMPARE(aba->massaVolume(0)->Text() + u'|' + aba->contido(0)->Text(), QStringLiteral("1.000|50,00"));
    QCOMPARE(aba->teor(0)->text(), QStringLiteral("5,000"));
    Digita(aba->massaVolume(3), QStringLiteral("800"), aba->contido(3));
    Digita(aba->contido(3), QStringLiteral("4000"), aba->massaVolume(1));
    QCOMPARE(aba->teor(3)->text(), QStringLiteral("5,000"));
    aba->opcao("OptReavReservaSim")->click();
    aba->opcao("optAltPAENao")->click();
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kReservas + QStringLiteral(": Registro incluído.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMinerio, Massa_VolumeReservaMedida, Massa_VolumeReservaIndicada, "
                                   "Massa_VolumeReservaMineravel, ReavaliacaoReserva, AlteracaoPAE FROM "
                                   "tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                   "ORDER BY IdMinerio"),
                    {R1.declarante, R1.anoBase}),
             (QStringList{QStringLiteral("583|100|NULL|NULL|NULL|NULL"), QStringLiteral("584|1000|NULL|800|1|0")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdSubstancia, TeorReservaMedida, ContidoReservaMedida, "
                                   "TeorReservaMineravel, ContidoReservaMineravel FROM tb_Recurso_Mineral_Substancia "
                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMinerio = ?"),
                    {R1.declarante, R1.anoBase, kItabiritico}),
             QStringList{QStringLiteral("6|5|50|5|40")});
    // The saved reserve is shown, browsed.
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(Barra(aba), QStringLiteral("1010"));
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Itabirítico (t)"));
}

void TstAbaReservas::recusa()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    aba->cmbSubstancia()->setListIndex(0);
    aba->cmdIncluirSubstancia()->click();
    aba->opcao("OptReavReservaSim")->click();
    aba->opcao("optAltPAENao")->click();
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(),
             QStringList{kTela + QStringLiteral(": É necessário informar Reserva Medida, Indicada ou Inferida.")});
    QCOMPARE(aba->OperacaoForm, 1);
    QVERIFY(aba->massaVolume(0)->hasFocus() || aba->massaVolume(0)->focusProxy()->hasFocus());
    QCOMPARE(Reservas(R1), QStringList{"1|583"});
}

void TstAbaReservas::alteracaoMantemCorrelacao()
{
    SegundaReserva();
    Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMinerio, IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao) "
                       "VALUES (?, ?, 1, '000001', '2001', ?, ?, 7, 100, 1)"),
        {R1.declarante, R1.anoBase, kItabiritico, kCobre});
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    aba->Reservagrid()->moveTo(1);
    Digita(aba->contido(1), QStringLiteral("600"), aba->contido(0));
    QCOMPARE(aba->teor(1)->text(), QStringLiteral("1,200"));
    QCOMPARE(aba->OperacaoForm, 2);
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kReservas + QStringLiteral(": Registro alterado.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT TeorReservaIndicada, ContidoReservaIndicada FROM "
                                   "tb_Recurso_Mineral_Substancia WHERE IdMinerio = ? AND IdSubstancia = ? AND "
                                   "AnoBaseZev = ?"),
                    {kItabiritico, kCobre, R1.anoBase}),
             QStringList{QStringLiteral("1.2|6")});
    // The user's correlation of copper survives the rewrite of the substance rows.
    QVERIFY(Linhas(QStringLiteral("SELECT IdSubstanciaKVT, Percentual, PermiteAlteracao FROM "
                                  "tb_Recurso_Mineral_Substancia_KVT WHERE IdSubstancia = ? AND AnoBaseZev = ?"),
                   {kCobre, R1.anoBase})
                .contains(QStringLiteral("7|100|1")));
}

void TstAbaReservas::exclusaoComProducao()
{
    Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMunicipio, IdMinerio) VALUES (?, ?, 1, '000001', '2001', 1, ?)"),
        {R1.declarante, R1.anoBase, kHematitico});
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();

    // Cancelled in the shared dialog: nothing goes.
    m_programa->mensagens().responde({vbYes});
    QString aviso;
    AoMostrar(m_contexto.get(), [&aviso](QWidget* modal) {
        auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
        QVERIFY(dialogo);
        aviso = dialogo->lblConfirmaExclusao()->text();
        dialogo->cmdCancelar()->click();
    });
    aba->botao(TelaCapitulo::BotaoExcluir)->trigger();
    QVERIFY(aviso.contains(QStringLiteral("Mina Um")));
    QCOMPARE(Reservas(R1), QStringList{"1|583"});

    // Confirmed: the reserve and the raw production of its ore go; the report has no reserve left.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    AoMostrar(m_contexto.get(),
              [](QWidget* modal) { qobject_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao()->click(); });
    aba->botao(TelaCapitulo::BotaoExcluir)->trigger();
    QCOMPARE(mensagens(), (QStringList{kReservas + QStringLiteral(": Deseja excluir?"),
                                       kReservas + QStringLiteral(": Registro excluído.")}));
    QCOMPARE(Reservas(R1), QStringList());
    QCOMPARE(
        Linhas(QStringLiteral("SELECT count(*) FROM tb_Mov_Producao_Bruta_Minerio WHERE AnoBaseZev = ?"), {R1.anoBase}),
        QStringList{QStringLiteral("0")});
    QCOMPARE(Reservas(R2), QStringList{"1|583"});
    QCOMPARE(aba->OperacaoForm, 1);
    QCOMPARE(aba->Reservagrid()->totalRegistros(), 0);
}

void TstAbaReservas::relatorioSemReservas()
{
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio WHERE AnoBaseZev = ?"), {R1.anoBase});
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    // Ready for the first reserve: only Save enabled, the first free mine, process and ore chosen.
    QCOMPARE(aba->Reservagrid()->totalRegistros(), 0);
    QCOMPARE(aba->OperacaoForm, 1);
    QCOMPARE(Barra(aba), QStringLiteral("0100"));
    QCOMPARE(aba->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Hematítico (t)"));
    QVERIFY(aba->cmbMina()->isEnabled());
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList());
    QCOMPARE(mensagens(), QStringList());
}

QTEST_MAIN(TstAbaReservas)
#include "tst_abareservas.moc"
