/*
 * Builds a map from a case's name to the SQL that spoils the stored data, the text of the finding
 * this raises and the screen steps that clear it. In the steps, a Palco opens the screen and tells
 * which notice was shown, and a Teclado types, chooses and clicks in it. Each case ends by
 * checking the notice of its save, which also tells whether a record was added or changed. The two
 * helpers hold the steps that a pair of cases share.
 */
#pragma once
// The rows of the registration's and the titles' findings that one screen alone clears (CriticasResolvidas.h): each
// spoils the declarant, its representatives, the report's preparer or the title of the mine Falha, and clears it on
// the registration's or the mining rights' screen.
#include "CriticasResolvidas.h"
#include "controls/AbasTela.h"
#include "controls/DialogoProfissaoTecnico.h"
#include "registration/declarante/frmInfCadCadPessJur.h"
#include "registration/representantes/frmInfCadReprVELM.h"
#include "registration/responsavel/frmInfCadRespTecZEV.h"
#include "rights/cessao/frmCessaoArrendamento.h"
#include "rights/operacional/frmDirCaractOperacional.h"

#include <QRadioButton>
#include <QTabBar>

namespace zev::teste::resolvidas {

// On the preparer screen: the stored preparer shown, the profession's specification asked by the button that the
// profession "Outros" shows, the texts typed in the boxes given, and the preparer saved.
inline void especificaResponsavel(Palco& p, const QStringList& caixas, const QStringList& textos)
{
    // The stored preparer must already have the profession that shows the button, which the SQL of
    // both calling cases sets up; otherwise the check on the button fails.
    auto* tela = p.abre<frmInfCadRespTecZEV>();
    Teclado maos{tela};
    auto* especificar = maos.campo<QPushButton>(QStringLiteral("Command1"));
    QVERIFY2(aoAlcance(especificar), "the specification is not offered");
    // The dialog's steps are set up before the click that opens it, since the dialog is modal. The
    // lists are captured by copy, so the steps do not depend on the caller's variables.
    AoMostrarModal(
        tela,
        [caixas, textos](QWidget* dialogo) {
            // A failed QVERIFY returns from this lambda only, not from the helper around it.
            auto* especificacao = qobject_cast<FrmEspecificaRespTecnico*>(dialogo);
            QVERIFY(especificacao != nullptr);
            QList<QPlainTextEdit*> campos;
            // Boxes and texts pair up by position, so both lists need the same length and order.
            for (const QString& caixa : caixas)
                campos << dialogo->findChild<QPlainTextEdit*>(caixa);
            especifica(dialogo, campos, textos);
        },
        true);
    QTest::mouseClick(especificar, Qt::LeftButton);
    // The dialog only takes the texts; the preparer is stored by this save on the screen behind
    // it.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
}

// On the ownership-condition screen: New, the title of the mine Falha chosen, the tab of a cession (0) or a lease (1)
// clicked and its whole-area option.
inline Teclado condicaoDoTitulo(Palco& p, int aba, const QString& total)
{
    // A function with a result cannot use QVERIFY, which returns without a value, so the checks
    // are left to the calling case.
    auto* tela = p.abre<frmCessaoArrendamento>();
    Teclado maos{tela};
    // New is pressed only where the screen did not open in operation 1.
    if (tela->OperacaoForm != 1)
        maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("UCcmbVELM"), QStringLiteral("000.002/1999"));
    QTabBar* abas = maos.campo<AbasTela>(QStringLiteral("tabCessaoArrendamento"))->barra();
    // The tab is clicked on the bar itself, at the middle of its rectangle, as a user would do it.
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(aba).center());
    auto* opcao = maos.campo<QRadioButton>(total);
    // A radio button answers only over its mark and label. In a wide button the middle may lie
    // outside both, so the click goes 6 pixels from the left edge, on the mark.
    QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(6, opcao->height() / 2));
    // The Teclado stays bound to the open screen, so the case goes on typing on the chosen tab.
    return maos;
}

inline std::map<QString, Caso> CasosCadastro()
{
    // Begins with a space because it is appended to the statements. It limits them to one title,
    // stored as '000002' and picked on the screens as 000.002/1999.
    const QString titulo = QStringLiteral(" WHERE VELM = '000002'");
    // The expected finding texts below all end in a space, which is part of the text.
    std::map<QString, Caso> t;

    // The declarant, its representatives and the report's preparer.
    t["registration: the declarant's name"] = {
        Unidade::Nenhuma,
        {QStringLiteral("UPDATE tb_Minerador SET Nome = NULL")},
        QStringLiteral("Não há informação cadastral para o CPF/CNPJ informado. "),
        [](Palco& p) {
            // The declarant's row is still there and lacks only the name, so typing that one field
            // is enough and the notice is that of a change.
            auto* tela = p.abre<frmInfCadCadPessJur>();
            Teclado maos{tela};
            maos.digita(QStringLiteral("txtDBRazaoSocialPJ"), QStringLiteral("mineração teste"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};
    // Every representative is deleted, so a single new one meets the minimum of one.
    t["registration: no representative"] = {
        Unidade::Nenhuma,
        {QStringLiteral("DELETE FROM tb_Representante_VELM")},
        QStringLiteral("Deve haver no mínimo 01 Representante junto ao VELM. "),
        [](Palco& p) {
            auto* tela = p.abre<frmInfCadReprVELM>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // The number has correct check digits: the first nine, weighted 10 down to 2, add up
            // to 295, which leaves 9 when divided by 11 and gives 2; with that digit, weights 11
            // down to 2 add up to 347, which leaves 6 and gives 5.
            maos.digita(QStringLiteral("mskReprCPF"), QStringLiteral("52998224725"));
            maos.digita(QStringLiteral("txtReprNome"), QStringLiteral("joana"));
            maos.digita(QStringLiteral("txtReprEndereco"), QStringLiteral("rua b, 20"));
            maos.digita(QStringLiteral("txtReprBairro"), QStringLiteral("centro"));
            // The state is chosen before the municipality, which belongs to it.
            maos.escolhe(QStringLiteral("cmbDBUFRepr"), QStringLiteral("SP"));
            maos.escolhe(QStringLiteral("cmbDBMunicipioRepr"), QStringLiteral("Campinas"));
            maos.digita(QStringLiteral("mskReprCep"), QStringLiteral("13010000"));
            maos.digita(QStringLiteral("txtReprFixo_0"), QStringLiteral("(19)3333-0001"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};
    // The preparer is linked through columns of the declarant's row. Emptying them removes the
    // link but leaves the person's own row, which the steps below rely on.
    t["registration: no preparer"] = {
        Unidade::Nenhuma,
        {QStringLiteral("UPDATE tb_Minerador SET ResponsavelZevCPF = NULL, ResponsavelZevNumeroART = NULL, "
                        "ResponsavelZevDataArt = NULL, ResponsavelZevIdJurisdicaoART = NULL")},
        QStringLiteral("Não há Responsável pela elaboração do ZEV cadastrado. "),
        [](Palco& p) {
            auto* tela = p.abre<frmInfCadRespTecZEV>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // A person the program knows: leaving the CPF offers the stored data, which the user takes.
            maos.digita(QStringLiteral("mskRespCPFResp"), QStringLiteral("39053344705"));
            // The Tab goes to whichever widget has the focus, so the CPF field is left the way a
            // user leaves it and its lookup runs.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Checked before anything else is typed: it shows that the name came from the stored
            // person and not from this case.
            QCOMPARE(maos.campo<QLineEdit>(QStringLiteral("txtRespNome"))->text(), QStringLiteral("JOSE"));
            maos.digita(QStringLiteral("txtRespARTNumero"), QStringLiteral("art-1"));
            maos.digita(QStringLiteral("mskRespDataElabZEV"), QStringLiteral("10032008"));
            maos.escolhe(QStringLiteral("cmbRespARTJurisdicao"), QStringLiteral("CREA-MG"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            // The notice is that of a change even after New, because the preparer's columns sit in
            // a declarant's row that already exists.
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};
    // Profession 3 is the one that needs a specification. The act is filled in, so only the
    // missing profession text is left to report.
    t["registration: the preparer's other profession unspecified"] = {
        Unidade::Nenhuma,
        {QStringLiteral("UPDATE tb_Responsavel_ZEV SET IdProfissao = 3, DescProfissaoOutros = NULL, CONFEA_CREA = "
                        "'RESOLUÇÃO 1'")},
        QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do Responsável pela "
                       "elaboração do ZEV, quando 'Outros'. "),
        [](Palco& p) {
            especificaResponsavel(p, {QStringLiteral("txtEspecifProfissao")}, {QStringLiteral("GEOFÍSICO")});
        }};
    // The reverse of the case before: the profession text is given and only the act is missing, so
    // only the act's box is typed.
    t["registration: the act of the preparer's other profession unspecified"] = {
        Unidade::Nenhuma,
        {QStringLiteral("UPDATE tb_Responsavel_ZEV SET IdProfissao = 3, DescProfissaoOutros = 'GEOFÍSICO', "
                        "CONFEA_CREA = NULL")},
        QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a categoria a atuar como "
                       "Responsável pela elaboração do ZEV. "),
        [](Palco& p) { especificaResponsavel(p, {QStringLiteral("txtEspecifAto")}, {QStringLiteral("RESOLUÇÃO 1")}); }};
    // NULL means that neither answer was given, which differs from a stored No.
    t["registration: no answer on publishing the preparer's data"] = {
        Unidade::Nenhuma,
        {QStringLiteral("UPDATE tb_Responsavel_ZEV SET DivulgacaoDados = NULL")},
        QStringLiteral(
            "É necessário informar se os dados do Responsável pela Elaboração do ZEV podem ser publicados no "
            "Cadastro de Profissionais da Mineração do VELM. "),
        [](Palco& p) {
            auto* tela = p.abre<frmInfCadRespTecZEV>();
            Teclado maos{tela};
            auto* sim = maos.campo<QRadioButton>(QStringLiteral("OptSim"));
            // Checked first so that an answer out of reach fails with its own message and not
            // later, at the missing notice.
            QVERIFY2(aoAlcance(sim), "the answer is not offered");
            QTest::mouseClick(sim, Qt::LeftButton, {}, QPoint(6, sim->height() / 2));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};

    // The titles' operational situation and ownership condition.
    t["titles: no operational situation"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_VELM_Minerador_Caracterizacao_Operacional") + titulo},
        QStringLiteral("Não há informação sobre a Situação Operacional do(s) seguinte(s) VELM(s): "),
        [](Palco& p) {
            // The title's row was deleted, so its situation is entered anew and the notice is that
            // of an inclusion.
            auto* tela = p.abre<frmDirCaractOperacional>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("UCcmbVELM"), QStringLiteral("000.002/1999"));
            maos.escolhe(QStringLiteral("CmbDCOSituaOp"), QStringLiteral("Em atividade"));
            maos.clica(QStringLiteral("OptNao"));
            maos.clica(QStringLiteral("optCessaoNao"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        },
        CapituloDireitosMinerarios};
    // The flag, with -1 for yes, says that the title is ceded while no cession is stored; the case
    // clears this by entering the cession and leaves the flag as it is.
    t["titles: ceded without its cession"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMCedido = -1") + titulo},
        QStringLiteral("Não há informação sobre Cessão de Direitos do(s) seguinte(s) VELM(s): "),
        [](Palco& p) {
            Teclado maos = condicaoDoTitulo(p, 0, QStringLiteral("optCedidaTotal"));
            maos.digita(QStringLiteral("mskAverbacaoDOUCessao"), QStringLiteral("10032008"));
            maos.digita(QStringLiteral("txtCPF_CNPJCessao"), QStringLiteral("11444777000161"));
            // The number's field is left before the name is typed, so whatever leaving it does to
            // the name comes first and the typed name stands.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            maos.digita(QStringLiteral("txtNomeCessao"), QStringLiteral("mineradora alfa"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        },
        CapituloDireitosMinerarios};
    // Same pattern as the cession, on the second tab: the flag is set without a lease behind it,
    // and the lease is then entered.
    t["titles: leased without its lease"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMArrendado = -1") + titulo},
        QStringLiteral("Não há informação sobre Arrendamento do(s) seguinte(s) VELM(s): "),
        [](Palco& p) {
            Teclado maos = condicaoDoTitulo(p, 1, QStringLiteral("optArrendadaTotal_0"));
            maos.digita(QStringLiteral("mskAverbacaoDOUArrendamento"), QStringLiteral("01022008"));
            // The second date is later than the first, so the lease runs forward in time.
            maos.digita(QStringLiteral("mskPrazoArrendamento"), QStringLiteral("31122012"));
            maos.digita(QStringLiteral("txtCPF_CNPJArrendamento"), QStringLiteral("11444777000161"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            maos.digita(QStringLiteral("txtNomeArrendamento"), QStringLiteral("mineradora alfa"));
            // The declarant still reports on the title.
            maos.clica(QStringLiteral("OptSim"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        },
        CapituloDireitosMinerarios};
    // Returned by value: each call builds a fresh map that the caller may change or merge freely.
    return t;
}

} // namespace zev::teste::resolvidas
