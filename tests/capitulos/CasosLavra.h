/*
 * Builds the map of mining findings, from a row's name to its Caso: the SQL that spoils the stored
 * mine, the text of the finding this raises, and a lambda that clears it by typing and clicking as
 * a user would. The SQL goes to the tables directly, so a row can start from a state the screens
 * would not save; the lambda then goes through the screen and ends with a save. The rows share the
 * mine with IdMina 2, shown on the screens as kMinaFalha.nome, and no lambda uses what another has
 * set up. Members after the lambda are given only where a row needs them: a chapter, other
 * findings the same SQL raises, and the mine's position.
 */
#pragma once
// The rows of the mining chapter's findings that one screen alone clears (CriticasResolvidas.h): each spoils the
// report's mine Falha and clears it on the mine's screens; those the complex shares are CasosLavraAgua.h's.
#include "CasosLavraAgua.h"
#include "CriticasResolvidas.h"
#include "MaosCusto.h"
#include "controls/AbasTela.h"
#include "mining/cfem/frmProducaoBrutaCFEM.h"
#include "mining/custo/frmCustoLavraMina.h"
#include "mining/dadosbasicos/frmMinDadBas.h"
#include "mining/meioambiente/frmMinMeioAmb.h"
#include "mining/mercado/frmMinaMercConsumidor.h"
#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"
#include "mining/movimento/frmProducaoBrutaMP.h"
#include "mining/recursos/AbaGeologia.h"
#include "mining/recursos/AbaPesquisa.h"
#include "mining/recursos/AbaReservas.h"
#include "mining/recursos/frmMinRecursosMinerais.h"
#include "rights/agrupamento/frmDirRegMinas.h"
#include "unidades/insumosmaquinas/TelaInsumosMaquinas.h"
#include "unidades/matriz/TelaMatriz.h"
#include <QTabBar>

namespace zev::teste::resolvidas {

// The mineral-resources screen opened and its tab clicked.
inline frmMinRecursosMinerais* abaDosRecursos(Palco& p, int aba)
{
    // The screen opens first because its tab bar is what gets clicked. tabRect answers in the
    // bar's own coordinates, so the click must go to the bar and not to the screen around it.
    auto* tela = p.abre<frmMinRecursosMinerais>();
    QTabBar* abas = tela->SSTab1()->barra();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(aba).center());
    return tela;
}

// The mine basic-data screen opened and the mine's row of its grid clicked.
inline frmMinDadBas* dadosDaMina(Palco& p, const QString& mina)
{
    // Nothing is checked here: the QtTest macros leave with a bare return, which a function that
    // returns a pointer cannot hold. The check that the mine was found is therefore in salvaMina.
    auto* tela = p.abre<frmMinDadBas>();
    GradeMatriz* grade = tela->DataGridDabosMina();
    // The loop does not stop at the first match: with two rows of the same name both are clicked
    // and the last one stays shown. With no match nothing is clicked, and the form keeps whatever
    // it opened with.
    for (int linha = 0; linha < grade->quantidadeLinhas(); ++linha)
        if (grade->textoCelula(linha, 0) == mina)
            clicaCelula(grade, linha, 0);
    return tela;
}

// The mine shown saved, as the user saves it once the fields are typed.
inline void salvaMina(Palco& p, frmMinDadBas* tela, const QString& mina)
{
    // A failed QCOMPARE or QVERIFY here returns from this function only, not from the lambda that
    // called it. The lambdas call it as their last step, so nothing more is typed after a failure;
    // a step added after the call would still run.
    Teclado maos{tela};
    // The name is compared before the save: if dadosDaMina clicked no row, the save would
    // otherwise go to some other record. The success message alone would not tell, since it does
    // not name the mine.
    QCOMPARE(maos.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), mina);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
}

// A new map is built and returned on every call. It is ordered by key, so a loop over it goes
// through the rows alphabetically and not as they are written here. Keys must differ: assigning to
// one already there replaces the earlier row without a word. The lambdas capture nothing, as they
// run after this function and its locals are gone, so they can use only their parameter and names
// of wider scope such as kMinaFalha.
inline std::map<QString, Caso> CasosLavra()
{
    // Appended to statements that have no WHERE yet, hence the leading space: "UPDATE
    // tb_Mina_Minerador SET IdMunicipio = 1" becomes "... SET IdMunicipio = 1 WHERE IdMina = 2". A
    // further condition goes after it, starting with " AND". Without it a statement would change
    // the table's rows for the other mines too.
    const QString m = QStringLiteral(" WHERE IdMina = 2");
    std::map<QString, Caso> t;

    // The mine's basic data.
    t["mine: main municipality none of its titles'"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador SET IdMunicipio = 1") + m},
        QStringLiteral("O Município Principal de Situação da(s) Mina(s) abaixo listada(s) não corresponde a nenhum dos "
                       "municípios dos VELM's desta(s) Mina(s). "),
        [](Palco& p) {
            // The finding compares the mine's main municipality with those of its titles, so the
            // one put back must belong to a title of this mine, and municipality 1 of the SQL to
            // none. Another valid municipality would save just as well and leave the finding
            // standing.
            frmMinDadBas* tela = dadosDaMina(p, kMinaFalha.nome);
            Teclado{tela}.escolhe(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"),
                                  QStringLiteral("AC - Assis Brasil"));
            salvaMina(p, tela, kMinaFalha.nome);
        }};
    t["mine: no main substance"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador SET IdSubstancia = NULL") + m},
        QStringLiteral("Não há informação sobre a Substância Principal da(s) seguinte(s) Mina(s). "),
        [](Palco& p) {
            // Without a main substance there is nothing to correlate with the reserve either, so
            // the same SQL raises the second text, given as the last member. Iron is the substance
            // this mine's reserve holds, and choosing it answers both.
            frmMinDadBas* tela = dadosDaMina(p, kMinaFalha.nome);
            Teclado{tela}.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
            salvaMina(p, tela, kMinaFalha.nome);
        },
        nullptr,
        {QStringLiteral("Não há correlação da Substância Principal da Mina: ")}};
    t["mine: no mean coordinate, the third mine"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Coordenada_Geografica_Mina") + m + QStringLiteral(" AND Central = 'S'")},
        QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            frmMinDadBas* tela = dadosDaMina(p, kMinaFalha.nome);
            // The coordinate fields are on the second tab, index 1, which has to be shown before
            // they can take the typing. The SQL deletes only the row with Central = 'S', so any
            // other coordinates of the mine stay and just the mean one is typed again.
            clicaAba(tela->SSTab1(), 1);
            digitaPonto(tela->controle<UCCoordenadas>(QStringLiteral("UCCoordenadas1")), QStringLiteral("1005000"),
                        QStringLiteral("6705000"));
            salvaMina(p, tela, kMinaFalha.nome);
        },
        nullptr,
        {},
        Posicao::Terceira};
    // A licence without economic plan grouped into the mine too, in activity: the concession's missing coordinate is
    // still an error.
    t["mine: the only mine, of a concession and a licence, without its mean coordinate"] = {
        Unidade::Mina,
        {QStringLiteral("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdDiplomaLegal) "
                        "VALUES ('11.222.333/0001-81', '2008', '000009', '1999', 5)"),
         QStringLiteral(
             "INSERT INTO tb_VELM_Minerador_Caracterizacao_Operacional (MineradorCPF_CNPJ, AnoBaseZev, VELM, "
             "AnoVELM, IdCaracterizacaoOperacional, VELMCedido, VELMArrendado, VELMInformacao) VALUES "
             "('11.222.333/0001-81', '2008', '000009', '1999', 0, 0, 0, 'S')"),
         QStringLiteral(
             "INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina) VALUES "
             "('11.222.333/0001-81', '2008', '000009', '1999', 2)"),
         QStringLiteral("DELETE FROM tb_Coordenada_Geografica_Mina") + m + QStringLiteral(" AND Central = 'S'")},
        QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            // The clearing is the same as for the third mine. The licence the SQL added stays
            // grouped into the mine, so what is tested is that the typed coordinate is enough with
            // both titles there. The licence goes in as title, then characterization, then
            // grouping: the last two refer to the title by its number and year.
            frmMinDadBas* tela = dadosDaMina(p, kMinaFalha.nome);
            clicaAba(tela->SSTab1(), 1);
            digitaPonto(tela->controle<UCCoordenadas>(QStringLiteral("UCCoordenadas1")), QStringLiteral("1005000"),
                        QStringLiteral("6705000"));
            salvaMina(p, tela, kMinaFalha.nome);
        },
        nullptr,
        {},
        Posicao::Unica};
    t["mine: no location and access"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador SET Endereco = NULL") + m},
        QStringLiteral("Não há informação sobre Localização/Vias de Acesso da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            // The field feeds the Endereco column the SQL empties, though its control bears
            // another name. It is a QPlainTextEdit, a box of several lines, and so is typed
            // through digitaLinhas.
            frmMinDadBas* tela = dadosDaMina(p, kMinaFalha.nome);
            digitaLinhas(tela->controle<QPlainTextEdit>(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso")),
                         QStringLiteral("Estrada da mina, km 3"));
            salvaMina(p, tela, kMinaFalha.nome);
        }};
    t["mine: no use of the area after closure"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Minerador_Fase_Exaustao") + m},
        QStringLiteral("Não há informação sobre Previsão do uso da área após o fechamento da Mina da(s) seguinte(s) "
                       "Mina(s): "),
        [](Palco& p) {
            frmMinDadBas* tela = dadosDaMina(p, kMinaFalha.nome);
            // The uses of the area are on the second tab, and they are rows of a table of their
            // own. Picking one in the combo box is only half the work: the down button after it is
            // what adds it to the mine. Without that click the save would go through with the
            // finding still there.
            clicaAba(tela->SSTab1(), 1);
            Teclado maos{tela};
            maos.escolhe(QStringLiteral("cmbFaseExaustao"), QStringLiteral("Reflorestamento"));
            maos.clica(QStringLiteral("cmdFaseExaustao_down"));
            salvaMina(p, tela, kMinaFalha.nome);
        }};
    t["mine: no mining method"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Minerador_Metodo_Lavra") + m},
        QStringLiteral("Não há informação sobre Método de Lavra da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            frmMinDadBas* tela = dadosDaMina(p, kMinaFalha.nome);
            Teclado maos{tela};
            // The order follows the screen: the open-pit mode, then a method that belongs to it,
            // then cmdDown to add the method to the mine. The recovery of 90 is typed last, once
            // there is a method for it to belong to.
            maos.escolhe(QStringLiteral("cmbMIMDBModMetodoLavra"), QStringLiteral("Céu Aberto"));
            maos.escolhe(QStringLiteral("cmbMIMDBMetodoLavra"), QStringLiteral("Bancadas sucessivas em cava"));
            maos.clica(QStringLiteral("cmdDown"));
            MaosDistribuicao::digitaValor(maos.campo<ValorMonetario>(QStringLiteral("txtMINDBRecuperacaoLavraMetodo")),
                                          QStringLiteral("90"));
            salvaMina(p, tela, kMinaFalha.nome);
        }};
    // Its productivity in cubic metres, where its iron's reserve is in tonnes.
    t["mine: productivity in a unit no produced substance's reserve takes"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador SET UnidProdutividadeMedia = 'm3/homem/hora'") + m},
        QStringLiteral("Está incorreta a unidade da Produtividade Média da Mão-de-obra ROM da(s) seguinte(s) Mina:"),
        [](Palco& p) {
            frmMinDadBas* tela = dadosDaMina(p, kMinaFalha.nome);
            // Only the unit is wrong, so only the unit is chosen again and the figure beside it
            // stays. The choice must suit the reserve's unit: for iron held in tonnes,
            // t/homem/hora agrees and m3/homem/hora does not.
            clicaAba(tela->SSTab1(), 1);
            Teclado{tela}.escolhe(QStringLiteral("cmbUnidadeProdutividade"), QStringLiteral("t/homem/hora"));
            salvaMina(p, tela, kMinaFalha.nome);
        }};
    t["mine: underground method without the depths"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador_Metodo_Lavra SET IdMetodoLavra = 15") + m},
        QStringLiteral("Não há informação sobre a Profundidade Projetada da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            auto* tela = p.abre<frmMinDadBas>();
            Teclado maos{tela};
            // Row 1 is the grid's second, clicked by position where dadosDaMina looks for the
            // name. This holds only while the mine comes second in the grid; the check after it
            // stops the lambda before the depths of another mine are typed over.
            clicaCelula(tela->DataGridDabosMina(), 1, 0);
            QCOMPARE(maos.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), kMinaFalha.nome);
            QTabBar* abas = tela->SSTab1()->barra();
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
            // Only the first pair states its type; the second pair's braces take it from there.
            // The loop types 120 as the present depth and 300 as the projected one. Both are
            // needed, since the SQL raises a finding for each of them: the row's own text for the
            // projected depth, the last member's for the present one.
            for (const auto& [campo, profundidade] : {std::pair{"txtMinaAtual", "120"}, {"txtMinaProjetada", "300"}}) {
                auto* numero = maos.campo<ValorMonetario>(QLatin1String(campo));
                // The depths matter because the SQL has turned the method into an underground one.
                // The field is checked to be within the user's reach before it is typed into, and
                // a failure prints its name, which tells the two turns of the loop apart.
                QVERIFY2(aoAlcance(numero), campo);
                MaosDistribuicao::digitaValor(numero, QLatin1String(profundidade));
            }
            // The save is written out here in place of salvaMina because the mine's name was
            // already compared before the depths were typed.
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        },
        nullptr,
        {QStringLiteral("Não há informação sobre a Profundidade Atual da(s) seguinte(s) Mina(s): ")}};

    // The grouping of the mine's title into it.
    t["mine: its title in no mine"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_VELM_Minerador") + m},
        QStringLiteral("A(s) seguinte(s) Mina(s) deve(m) ser agrupada(s): "),
        [](Palco& p) {
            auto* tela = p.abre<frmDirRegMinas>();
            Teclado maos{tela};
            // The value 1 is the state for a new record, as the "Registro incluído." at the end
            // bears out. A screen that opens in that state needs no New, and the button is pressed
            // only when it opens in another. The same test stands in the other rows whose screens
            // may open either way.
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // The mine is chosen before the title is moved, so that the title is added to this
            // mine and not to whichever one the screen opened with. The match is exact because a
            // mine's name may be the beginning of another's.
            EscolheNaLista(tela->cmbMina(), kMinaFalha.nome, Qt::MatchExactly);
            QListWidget* livres = tela->lstVELMsZEV();
            // The list shows a title as number and year in a mask: VELM 000002 of 1999 reads
            // 000.002/1999. The list offers titles still free, and this one is there because the
            // SQL deleted its grouping.
            const QList<QListWidgetItem*> titulo = livres->findItems(QStringLiteral("000.002/1999"), Qt::MatchExactly);
            // first() must not be called on an empty list, so this check has to stay ahead of the
            // click. It also gives the failure a readable reason.
            QVERIFY2(!titulo.isEmpty(), "the title is not offered");
            // visualItemRect is in the viewport's coordinates, and an item view takes its mouse
            // events there. A click sent to the list itself would use the wrong origin. Clicking
            // only selects the title; cmdAdicionar is what moves it into the mine.
            QTest::mouseClick(livres->viewport(), Qt::LeftButton, {}, livres->visualItemRect(titulo.first()).center());
            QTest::mouseClick(tela->cmdAdicionar(), Qt::LeftButton);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        },
        nullptr,
        {QStringLiteral("O(s) seguinte(s) VELM(s) deve(m) ser agrupado(s): ")}};

    // The mine's ores and geology.
    t["mine: no ore"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Minerador_Minerio") + m},
        QStringLiteral("Não há informação sobre Minério(s) existente(s) na(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            // The geology tab is a form of its own inside the resources screen, with its own
            // OperacaoForm and its own save. The keyboard helper is therefore built on the tab and
            // not on the screen that holds it.
            AbaGeologia* aba = abaDosRecursos(p, frmMinRecursosMinerais::AbaGeologiaMinerio)->geologia();
            Teclado maos{aba};
            if (aba->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // New offers the mines without ores.
            EscolheNaLista(aba->UCCmbMinaGeologia(), kMinaFalha.nome);
            // The ore chosen in the combo box counts only once cmdIncluirMinerio has added it to
            // the mine's ores. The morphology is picked after that, and the save takes both.
            EscolheNaLista(aba->UCCmbMinerioExistente(), QStringLiteral("Minério de Ferro Hematítico"));
            QTest::mouseClick(aba->cmdIncluirMinerio(), Qt::LeftButton);
            EscolheNaLista(aba->UCCmbMorfologia(), QStringLiteral("Estratiforme"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};

    // The mine's mineral research.
    t["mine: title in activity without research"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador SET PesquisaMineral = NULL") + m},
        QStringLiteral("Não há informação sobre Pesquisa Mineral da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            // The finding is about a question left unanswered, not about research never done. The
            // SQL sets PesquisaMineral to NULL, and answering No is enough to clear it.
            AbaPesquisa* aba = abaDosRecursos(p, frmMinRecursosMinerais::AbaPesquisa)->pesquisa();
            Teclado maos{aba};
            if (aba->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // New offers the mines without research.
            maos.escolhe(QStringLiteral("UCCmbMinaPesquisaMineral"), kMinaFalha.nome);
            QTest::mouseClick(aba->OptNao(), Qt::LeftButton);
            // The SQL only emptied a column, and the mine's row is still stored. The tab
            // nevertheless takes a mine without an answer as having no record, so the message to
            // expect is that of an inclusion and not of a change.
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};

    // The mine's reserves.
    t["mine: title substance without a reserve"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia_KVT") + m,
         QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia") + m,
         QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio") + m},
        QStringLiteral("Não há informação sobre Reserva Mineral do(s) seguinte(s) VELM(s)/Substância que constam da "
                       "Caracterização Legal: "),
        [](Palco& p) {
            // The SQL empties the three reserve tables from the most detailed to the least: KVT
            // correlation, substance, ore. In the opposite order there would be moments with
            // substances of an ore already gone. With no substance left, the two findings of the
            // last member are raised as well, and the one record typed here clears all three.
            AbaReservas* aba = abaDosRecursos(p, frmMinRecursosMinerais::AbaReservas)->reservas();
            Teclado maos{aba};
            maos.botao(TelaCapitulo::BotaoNovo);
            // New offers the mine's title and ore without a reserve.
            maos.escolhe(QStringLiteral("cmbMina"), kMinaFalha.nome);
            // Title and ore are compared, not chosen: once the mine is picked the screen fills
            // them by itself, there being one of each to offer. The ore is compared by its
            // beginning only, because the entry has more text after the name.
            QCOMPARE(aba->cmbVELM()->Text(), QStringLiteral("000.002/1999"));
            QVERIFY(aba->cmbMinerio()->Text().startsWith(QStringLiteral("Minério de Ferro Hematítico")));
            // The substance has to be added to the ore before its contents can be typed, which is
            // why the button comes ahead of the loop.
            maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
            QTest::mouseClick(aba->cmdIncluirSubstancia(), Qt::LeftButton);
            // Measured and mineable, with the iron they contain.
            for (const auto& [categoria, massa, contido] : {std::tuple{0, "5000", "300000"}, {3, "4000", "240000"}}) {
                MaosDistribuicao::digitaValor(aba->massaVolume(categoria), QLatin1String(massa));
                QVERIFY(aoAlcance(aba->contido(categoria)));
                MaosDistribuicao::digitaValor(aba->contido(categoria), QLatin1String(contido));
            }
            // The two questions are answered No, one after the other, before the save. For a title
            // without an economic plan, as in the next row, the record is saved without them.
            QTest::mouseClick(aba->opcao("optReavReservaNao"), Qt::LeftButton);
            QTest::mouseClick(aba->opcao("optAltPAENao"), Qt::LeftButton);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        },
        nullptr,
        {QStringLiteral("Não há nenhuma substância correlacionada ao minério: "),
         QStringLiteral("Não há correlação da Substância Principal da Mina: ")}};

    // A licence's substance, without an economic plan: its correlation with the mine's ore is asked, not its reserve.
    t["mine: licensed title's substance without its correlation"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 5 WHERE VELM = '000002'"),
         QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia_KVT") + m,
         QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia") + m,
         QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio") + m},
        QStringLiteral("Não há correlação Minério-Substância(s) do(s) seguinte(s) VELM/Substância(s) que constam da "
                       "Caracterização Legal: "),
        [](Palco& p) {
            // Changing the title's legal diploma to 5 makes it a licence, and the same missing
            // rows then raise another text than in the row before. That UPDATE is on the titles'
            // table and picks its row by the title's number, so it has a WHERE of its own and does
            // not take m.
            AbaReservas* aba = abaDosRecursos(p, frmMinRecursosMinerais::AbaReservas)->reservas();
            Teclado maos{aba};
            maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbMina"), kMinaFalha.nome);
            QCOMPARE(aba->cmbVELM()->Text(), QStringLiteral("000.002/1999"));
            maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
            QTest::mouseClick(aba->cmdIncluirSubstancia(), Qt::LeftButton);
            // The measured mass and the iron in it are all that is typed. The mineable reserve and
            // the two No answers of the concession's row are left out, and the save still has to
            // accept the record.
            MaosDistribuicao::digitaValor(aba->massaVolume(0), QStringLiteral("5000"));
            MaosDistribuicao::digitaValor(aba->contido(0), QStringLiteral("300000"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        },
        nullptr,
        {QStringLiteral("Não há nenhuma substância correlacionada ao minério: "),
         QStringLiteral("Não há correlação da Substância Principal da Mina: ")}};
    t["mine: reserve without its measured, indicated or inferred mass"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Recurso_Mineral_Minerio SET Massa_VolumeReservaMedida = NULL") + m},
        QStringLiteral("Não há informação sobre Reserva Medida ou Indicada ou Inferida da(s) seguinte(s) "
                       "Mina(s)/VELM/Minério: "),
        [](Palco& p) {
            AbaReservas* aba = abaDosRecursos(p, frmMinRecursosMinerais::AbaReservas)->reservas();
            Teclado maos{aba};
            // The grid's row is found by the value of its IdMina column, the same 2 that m puts in
            // the SQL. The reserve's record still exists, so it is opened and changed; New would
            // not be the way in here.
            clicaLinhaDe(maos, aba->Reservagrid(), QStringLiteral("IdMina"), 2);
            // The measured reserve and the iron it holds.
            MaosDistribuicao::digitaValor(aba->massaVolume(0), QStringLiteral("5000"));
            QVERIFY(aoAlcance(aba->contido(0)));
            // One of the three masses is enough for the finding, which asks for measured,
            // indicated or inferred. Emptying the measured one raises it only because the other
            // two have nothing either; typing it again clears it with no need of them. The 3000 of
            // iron goes with the 5000 of ore, a ratio of 0.6.
            MaosDistribuicao::digitaValor(aba->contido(0), QStringLiteral("3000"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};

    // The reserve's KVT correlation.
    t["mine: reserve substance without its KVT correlation"] = {
        Unidade::Mina,
        // Iron may go to two KVT substances now: the user splits it.
        {QStringLiteral("INSERT INTO tb_Relacao_Substancia_ZEV_KVT (IdSubstancia, IdSubstanciaKVT) VALUES (6, 2)"),
         QStringLiteral("DELETE FROM tb_Recurso_Mineral_Substancia_KVT") + m},
        QStringLiteral("Não há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no KVT da(s) "
                       "seguinte(s) Mina(s)/VELM/Minério/Substância(s): "),
        [](Palco& p) {
            // The SQL first gives iron a second KVT substance to go to, then deletes the mine's
            // correlation. With a single candidate there would be nothing for the user to decide,
            // and the dialog this row tests would not be needed.
            AbaReservas* aba = abaDosRecursos(p, frmMinRecursosMinerais::AbaReservas)->reservas();
            Teclado maos{aba};
            clicaLinhaDe(maos, aba->Reservagrid(), QStringLiteral("IdMina"), 2);
            QVERIFY2(aoAlcance(aba->cmdSubstanciaKVT()), "the KVT correlation is not offered");
            // The handler must be set before the click that opens the dialog. A modal dialog holds
            // the click until it closes, so code placed after the click would run too late to fill
            // it in.
            AoMostrarModal(
                aba,
                [](QWidget* dialogo) {
                    // The shares have to make up the whole of the iron: 70 + 30 = 100.
                    correlacionaKVT(dialogo, {{QStringLiteral("Ferro"), QStringLiteral("70")},
                                              {QStringLiteral("Manganês"), QStringLiteral("30")}});
                },
                true);
            QTest::mouseClick(aba->cmdSubstanciaKVT(), Qt::LeftButton);
            // The dialog only gathers the shares. They belong to the reserve's record, so the tab
            // has to be saved after the dialog has closed.
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};

    // The technicians of the mine.

    // The raw movement.
    t["mine: reserve of a title in activity without production"] = {
        Unidade::Mina,
        // No movement line at all, and so no buyer either.
        {QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor_Municipio") + m,
         QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor") + m,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Producao") + m,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Venda") + m,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Transf_Transformacao") + m,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia") + m,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Minerio") + m},
        QStringLiteral("Não há informação de Produção Bruta da(s) seguinte(s) Mina(s)/ VELM('s): "),
        [](Palco& p) {
            // The SQL empties the movement and what hangs on it, going from the buyers'
            // municipalities down to the movement of the ore itself, so that no detail is left
            // without the record it belongs to.
            auto* tela = p.abre<frmProducaoBrutaMP>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // The one combination without a line.
            QCOMPARE(tela->cmbMina()->Text(), kMinaFalha.nome);
            QCOMPARE(tela->cmbMinerio()->ListCount(), 1);
            // Produced and kept at the mine.
            digitaCelula(tela->TdbGridProd(), 0, frmProducaoBrutaMP::QtdProducao, QStringLiteral("120"));
            MaosDistribuicao::digitaValor(tela->txtEstInicial(), QStringLiteral("0"));
            QTest::mouseClick(tela->opcao(QStringLiteral("optProdTerrenoNao")), Qt::LeftButton);
            // As with the reserve, the substance is chosen and then added by its button, and only
            // after that is its content typed. The 7200 keeps a ratio of 60 to the ore produced:
            // 120 x 60 = 7200.
            maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
            QTest::mouseClick(tela->botaoTela(QStringLiteral("cmdIncluirSubstancia")), Qt::LeftButton);
            MaosDistribuicao::digitaValor(tela->txtResMedCont(), QStringLiteral("7200"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};

    // The raw movement's KVT correlation.
    t["mine: raw substance without its KVT correlation"] = {
        Unidade::Mina,
        // The ore now stays at the mine, and its reserve splits iron over two KVT substances: the movement
        // has a choice to make.
        {QStringLiteral("UPDATE tb_Recurso_Mineral_Substancia_KVT SET Percentual = 60") + m,
         QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                        "AnoVELM, IdMinerio, IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao) SELECT "
                        "MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMinerio, IdSubstancia, 2, 40, 1 FROM "
                        "tb_Recurso_Mineral_Substancia_KVT") +
             m,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Venda") + m,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Transf_Transformacao") + m,
         QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor_Municipio") + m,
         QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor") + m},
        QStringLiteral("Não há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no KVT na "
                       "Movimentação de Produção Bruta da(s) seguinte(s) Mina(s)/VELM/Município/Minério/"
                       "Substância(s): "),
        [](Palco& p) {
            // The order of the first two statements matters. The stored share is lowered to 60,
            // and then the row is copied with KVT substance 2 and a share of 40, so 60 + 40 = 100.
            // Copying first would let the UPDATE reach the copy too, and the shares would add up
            // to 120. The movement's own correlation is not deleted: the mine must have none
            // stored for this finding to come up.
            auto* tela = p.abre<frmProducaoBrutaMP>();
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->TdbGridProdDados(), QStringLiteral("IdMina"), 2);
            QPushButton* kvt = tela->botaoTela(QStringLiteral("cmdSubstanciaKVT"));
            // The button being within reach is itself part of what is tested: it shows that the
            // movement sees the two KVT substances the reserve now has. With one only there would
            // be no choice to offer.
            QVERIFY2(aoAlcance(kvt), "the KVT correlation is not offered");
            AoMostrarModal(
                tela,
                [](QWidget* dialogo) {
                    // The shares typed are the reserve's own, 60 for Ferro and 40 for Manganês, so
                    // movement and reserve end up saying the same.
                    correlacionaKVT(dialogo, {{QStringLiteral("Ferro"), QStringLiteral("60")},
                                              {QStringLiteral("Manganês"), QStringLiteral("40")}});
                },
                true);
            // This click returns only once the handler set above has dealt with the dialog. The
            // movement is saved after it, with the shares already given.
            QTest::mouseClick(kvt, Qt::LeftButton);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};

    // The movement's correlation outlives the reserve's: the reserves tab takes the iron off for hematite (warning
    // that the movement's correlation is to be checked) and keeps what the movement correlated; putting the iron back
    // there gives it its one KVT substance again.
    t["mine: raw correlation of a substance the reserve dropped"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Venda") + m,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Transf_Transformacao") + m,
         QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor_Municipio") + m,
         QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor") + m,
         QStringLiteral(
             "INSERT INTO tb_Mov_Producao_Bruta_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
             "AnoVELM, IdMinerio, IdMunicipio, IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao) "
             "SELECT MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMinerio, IdMunicipio, "
             "IdSubstancia, 1, 100, 0 FROM tb_Mov_Producao_Bruta_Substancia") +
             m,
         QStringLiteral("UPDATE tb_Recurso_Mineral_Substancia SET IdSubstancia = 86") + m,
         QStringLiteral("UPDATE tb_Recurso_Mineral_Substancia_KVT SET IdSubstancia = 86") + m},
        QStringLiteral("Há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no KVT na Movimentação de "
                       "Produção Bruta da(s) seguinte(s) Mina(s)/VELM/Município/Minério/Substância(s)/Subst. KVT, sem "
                       "que haja correspondente em Reserva Mineral: "),
        [](Palco& p) {
            // The SQL correlates the movement's iron in full, 100, with KVT substance 1, and then
            // turns the reserve's iron into substance 86, in the substance table and in its KVT
            // table alike. The clearing is done on the reserves tab and not on the movement: once
            // iron is back in the reserve, the correlation the movement kept has its counterpart
            // again.
            AbaReservas* aba = abaDosRecursos(p, frmMinRecursosMinerais::AbaReservas)->reservas();
            Teclado maos{aba};
            clicaLinhaDe(maos, aba->Reservagrid(), QStringLiteral("IdMina"), 2);
            maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
            QTest::mouseClick(aba->cmdIncluirSubstancia(), Qt::LeftButton);
            // The list now holds the iron beside the hematite the SQL put there. The search is by
            // the beginning of the text, since an entry may say more than the substance's name,
            // and the count of 1 both protects first() and shows that iron was not added twice.
            const QList<QListWidgetItem*> ferro =
                aba->lstSubstancia()->findItems(QStringLiteral("FERRO"), Qt::MatchStartsWith);
            QCOMPARE(ferro.size(), 1);
            // Iron is clicked in the list so that the contents typed next are written to it and
            // not to the hematite.
            QTest::mouseClick(aba->lstSubstancia()->viewport(), Qt::LeftButton, {},
                              aba->lstSubstancia()->visualItemRect(ferro.first()).center());
            // Measured and mineable once more, categories 0 and 3. Only the iron's contents are
            // typed, 3000 and 2400: the masses belong to the ore, which the SQL left as it was.
            for (const auto& [categoria, contido] : {std::pair{0, "3000"}, {3, "2400"}}) {
                QVERIFY(aoAlcance(aba->contido(categoria)));
                MaosDistribuicao::digitaValor(aba->contido(categoria), QLatin1String(contido));
            }
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        },
        nullptr,
        {QStringLiteral("Não há informação sobre Reserva Mineral do(s) seguinte(s) VELM(s)/Substância que constam da "
                        "Caracterização Legal: "),
         QStringLiteral("Não há correlação da Substância Principal da Mina: ")}};

    // The distribution of raw products.
    t["mine: ore declared by its use alone, its sales added since"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio") + m,
         QStringLiteral("DELETE FROM tb_Mina_Distribuicao_Mercado_Consumidor") + m},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição da(s) seguinte(s) Mina(s)/Minério "
                       "que tiveram Movimentação de Produção Bruta - Venda e/ou Transferência para Transformação: "),
        [](Palco& p) {
            // The SQL deletes the destinations and leaves the sector consumption, so the ore still
            // counts as declared and its record is opened to be changed. The one destination added
            // takes the whole 100. The callback gets the helper already set on the record of mine
            // 2.
            alteraDistribuicao<frmMinaMercConsumidorDistribuicao>(
                p, QStringLiteral("IdMina"), 2, [](const MaosDistribuicao& maos) {
                    destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Assis Brasil"),
                            QStringLiteral("100"));
                });
        }};
    t["mine: ore without sector consumption"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Consumo_Setorial") + m},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Consumo Setorial da(s) seguinte(s) "
                       "Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda/Consumo/Transferência para "
                       "Transformação: "),
        [](Palco& p) {
            // Its destinations alone do not declare the ore: New offers it, to be declared whole.
            auto* tela = p.abre<frmMinaMercConsumidorDistribuicao>(QStringLiteral("UccmbMina"));
            // Here it is the other way round from the row before: the destinations remain stored
            // and the consumption is gone.
            MaosDistribuicao maos(tela);
            maos.botao(TelaCapitulo::BotaoNovo);
            // The list of mines is compared whole: a second mine offered by New would make this
            // fail, not only the absence of this one.
            QCOMPARE(maos.itens(tela->listaUnidade()), QStringList{kMinaFalha.nome});
            QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Minério de Ferro Hematítico"));
            destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Assis Brasil"),
                    QStringLiteral("100"));
            // Destination and use are both typed at 100, although the finding is about the use
            // alone, because a record made through New is declared whole.
            maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("100"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["mine: sector consumption below 80 %"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Consumo_Setorial SET PercentualConsumo = 50") + m},
        QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Consumo Setorial da(s) seguinte(s) "
                       "Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda/Consumo/Transferência para "
                       "Transformação (pelo menos 80% do consumo setorial deverá ser informado): "),
        [](Palco& p) {
            // The stored use is cut to 50, under the 80 the finding asks for. The lambda does not
            // raise it back but adds a second use of 40, so 50 + 40 = 90 is enough. The ore must
            // have a single stored use for this: with two of them at 50 the sum would already be
            // 100 and the finding would not come up.
            alteraDistribuicao<frmMinaMercConsumidorDistribuicao>(
                p, QStringLiteral("IdMina"), 2, [](const MaosDistribuicao& maos) {
                    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Argamassa e reboco"),
                             QStringLiteral("40"));
                });
        }};

    // The principal buyers of raw products.
    t["mine: sold ore without principal buyers"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor_Municipio") + m,
         QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor") + m},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos Principais Compradores da(s) "
                       "seguinte(s) Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda: "),
        [](Palco& p) {
            auto* tela = p.abre<frmMinaMercConsumidor>(QStringLiteral("cmbMina"));
            Teclado maos{tela};
            maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbMina"), kMinaFalha.nome);
            // The digits are typed bare and the field is left with Tab before the name is typed,
            // as a user would go from one to the other. Stored, the same number reads
            // 111.444.777-35, which is how the next row writes it.
            maos.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("11144477735"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
            // The product bought is chosen before the figures. The buyer takes the whole 100 and
            // sends it to one municipality, so this single buyer is well over the 80 % that the
            // finding of the next row asks for.
            maos.escolhe(QStringLiteral("cmbProdBruto_0"), QStringLiteral("Minério de ferro bruto"));
            figurasDoComprador(maos, tela, QStringLiteral("100"), QStringLiteral("AC"), QStringLiteral("Assis Brasil"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["mine: principal buyers of 70 % of the sales"] = {
        Unidade::Mina,
        // Under an id a user could have typed: the stored one is not a valid CNPJ.
        {QStringLiteral("UPDATE tb_Mina_Mercado_Consumidor SET Quantidade = 70, CPF_CNPJ = '111.444.777-35'") + m,
         QStringLiteral("UPDATE tb_Mina_Mercado_Consumidor_Municipio SET CPF_CNPJ = '111.444.777-35'") + m},
        QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Relação dos Principais Compradores "
                       "da(s) seguinte(s) Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda (pelo "
                       "menos 80% da Quantidade Vendida deverá ser informada):"),
        [](Palco& p) {
            auto* tela = p.abre<frmMinaMercConsumidor>(QStringLiteral("cmbMina"));
            Teclado maos{tela};
            // The buyer's id is changed in both tables, the buyer's and the municipalities',
            // because the id is what ties them together; changed in one only, the municipalities
            // would be left without their buyer.
            clicaLinhaDe(maos, tela->MSHFlexGrid1(), QStringLiteral("IdMina"), 2);
            // This shows that the clicked row has filled the buyer's fields, index 0 being the
            // first buyer, before the quantity is typed over.
            QCOMPARE(tela->txtCPFCNPJ(0)->text(), QStringLiteral("111.444.777-35"));
            // The buyer as stored names no value nor use: the save asks for them too.
            MaosDistribuicao::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("100"));
            MaosDistribuicao::digitaValor(tela->txtValorProdBruto(0), QStringLiteral("5000"));
            // The use too needs its button: the combo box only picks it, and cmdIncluirUso_0 adds
            // it to the buyer.
            maos.escolhe(QStringLiteral("cmbUso_0"), QStringLiteral("Construção Civil - Concreto"));
            maos.clica(QStringLiteral("cmdIncluirUso_0"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};

    // The royalty of raw production.
    t["mine: sold ore in no CFEM group"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_CFEM_Grupo_Minerio_Detalhe") + m,
         QStringLiteral("DELETE FROM tb_CFEM_Grupo_Minerio") + m},
        QStringLiteral("Não há informação sobre CFEM da(s) seguinte(s) Mina(s)/VELM/Município/Minério que tiveram "
                       "Movimentação de Produção Bruta - Venda e/ou Consumo e/ou Transferência para Transformação: "),
        [](Palco& p) {
            auto* tela = p.abre<frmProducaoBrutaCFEM>();
            Teclado maos{tela};
            maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbMina"), kMinaFalha.nome);
            // The same button opens and closes the grid of ores. The first click must show it with
            // the single ore still in no group; the row is then marked by a click in its column 2,
            // and the second click closes the grid. Only after that does the text field name the
            // ore, so comparing it shows that the choice was taken.
            QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
            QVERIFY(tela->TDBGMineriosII()->isVisible());
            QCOMPARE(tela->TDBGMineriosII()->quantidadeLinhas(), 1);
            clicaCelula(tela->TDBGMineriosII(), 0, 2);
            QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
            QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério de Ferro Hematítico"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};

    // The mine's environment and mining cost.
    t["mine: no environment"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador SET ProgRecupAreasDegradadas = NULL, NumeroLicencaOperacao = NULL") +
         m},
        QStringLiteral("Não há informação sobre Meio Ambiente da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            // The SQL empties two columns of the mine's own row, which stays stored. The screen
            // still takes the mine as having no environment record, and so the save has to answer
            // with an inclusion.
            auto* tela = p.abre<frmMinMeioAmb>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbMina"), kMinaFalha.nome);
            MaosDistribuicao::digitaValor(tela->numero(QStringLiteral("txtEsteril")), QStringLiteral("1500"));
            // A zero is typed where there is nothing to declare, and the field is not left empty.
            MaosDistribuicao::digitaValor(tela->numero(QStringLiteral("txtReflorestada")), QStringLiteral("0"));
            maos.digita(QStringLiteral("txtNumero"), QStringLiteral("123"));
            tela->mskData()->setFocus(Qt::MouseFocusReason);
            // The date is typed as digits alone, day, month and year, and each one goes where the
            // cursor is. The cursor therefore has to be at the start first: left in the middle,
            // the digits would fall in the wrong places.
            tela->mskData()->setCursorPosition(0);
            Teclado::teclas(tela->mskData(), QStringLiteral("31122010"));
            maos.digita(QStringLiteral("txtOrgao"), QStringLiteral("feam"));
            // The first entry of both lists is ticked through its check state and not by a click,
            // so these two steps do not depend on where the entry's box is drawn.
            for (const char* lista : {"lstMedidas", "lstImpacto"})
                tela->lista(QLatin1String(lista))->item(0)->setCheckState(Qt::Checked);
            maos.clica(QStringLiteral("ChkPRADE"));
            // On its caption, where the user clicks it: the option is wider than its text.
            auto* emExecucao = tela->opcao(QStringLiteral("optEmExecucao"));
            // Without a position the click would go to the centre of the widget, which lies beyond
            // the caption. Eight pixels from the left at half the height is a point on the option
            // itself.
            QTest::mouseClick(emExecucao, Qt::LeftButton, {}, QPoint(8, emExecucao->height() / 2));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["mine: produced ore without its mining cost"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Minerador_Grupo_Minerio_Custo") + m,
         QStringLiteral("DELETE FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe") + m,
         QStringLiteral("DELETE FROM tb_Mina_Minerador_Grupo_Minerio") + m},
        QStringLiteral("Não há informação sobre Custo da(s) seguinte(s) Mina(s)/Minério que tiveram Movimentação de "
                       "Produção Bruta - Produção: "),
        [](Palco& p) {
            auto* tela = p.abre<frmCustoLavraMina>();
            // The helper is told which column of the grid holds the mark, and escolheLinhas uses
            // it to choose ores by row. Row 0 is the only one needed, and comparing the ore's name
            // afterwards shows that the mark was taken.
            MaosCusto maos(tela, frmCustoLavraMina::cMarca);
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("UccmbMina"), kMinaFalha.nome);
            maos.escolheLinhas({0});
            QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério de Ferro Hematítico"));
            // Its ore leaves the mine for transformation: the costs open once the user says the mining cost is
            // not declared jointly with the beneficiation's.
            QTest::mouseClick(tela->OptNao(), Qt::LeftButton);
            // Cost and average price are in separate grids: 1500 goes to the costs and 50 to the
            // unit column of TDBGrid2. The ore is sold as well, so leaving the price out would
            // trade this finding for the one of the next row.
            maos.digitaCustos({QStringLiteral("1500")});
            maos.digitaCelula(tela->TDBGrid2(), 0, frmCustoLavraMina::cUnitario, QStringLiteral("50"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["mine: sold ore without its average price"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador_Grupo_Minerio_Custo SET Custo = 0") + m +
         QStringLiteral(" AND IdCusto = 8")},
        QStringLiteral("Não há informação sobre Preço Médio da(s) seguinte(s) Mina(s)/Minério que tiveram "
                       "Movimentação de Produção Bruta - Venda: "),
        [](Palco& p) {
            auto* tela = p.abre<frmCustoLavraMina>();
            Teclado maos{tela};
            // The average price is kept among the costs, as the row with IdCusto 8, and a price of
            // 0 counts as not given. The SQL therefore zeroes that row alone and the other costs
            // need no typing.
            clicaLinhaDe(maos, tela->TDBGridCusto(), QStringLiteral("IdMina"), 2);
            QCOMPARE(tela->UccmbMina()->Text(), kMinaFalha.nome);
            clicaCelula(tela->TDBGrid2(), 0, frmCustoLavraMina::cUnitario);
            // The keys go to the grid's inner view, which holds the cell being edited, and Return
            // closes the edit. Saving with the cell still open could leave the 50 out of the
            // record.
            Teclado::teclas(tela->TDBGrid2()->visao(), QStringLiteral("50"));
            QTest::keyClick(tela->TDBGrid2()->visao(), Qt::Key_Return);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};

    // Its sales undone since: the price it still gives is of no sale.
    t["mine: average price of an ore without sales"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Venda SET QtdVendaJan = 0, ValorVendaJan = 0") + m},
        QStringLiteral("Há informação sobre Preço Médio da(s) seguinte(s) Mina(s)/Minério que não tiveram "
                       "Movimentação de Produção Bruta - Venda: "),
        [](Palco& p) {
            // Only January's quantity and value are zeroed, so the mine's sales must all be in
            // that month for the ore to count as unsold. The finding is cleared on the cost screen
            // and not on the movement: the sale stays undone and the price goes.
            auto* tela = p.abre<frmCustoLavraMina>();
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->TDBGridCusto(), QStringLiteral("IdMina"), 2);
            QCOMPARE(tela->UccmbMina()->Text(), kMinaFalha.nome);
            // A price is withdrawn by typing 0, the same value that counts as a missing price in
            // the row before.
            digitaCelula(tela->TDBGrid2(), 0, frmCustoLavraMina::cUnitario, QStringLiteral("0"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};
    // Its cost said to be declared with the beneficiation's, where no plant declares a treatment cost.
    t["mine: cost declared with a beneficiation no plant declares"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador_Grupo_Minerio SET CustoBeneficiamento = '-1'") + m,
         QStringLiteral("DELETE FROM tb_Usina_Grupo_Produto_Beneficiado_Custo"),
         QStringLiteral("DELETE FROM tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
         QStringLiteral("DELETE FROM tb_Usina_Grupo_Produto_Beneficiado")},
        QStringLiteral(
            "Não há informação sobre Custo da(s) seguinte(s) Mina(s)/Minério(s) que optaram por informá-lo de "
            "forma conjunta 'Lavra/Beneficiamento' quando do preenchimento do Módulo de Beneficiamento: "),
        [](Palco& p) {
            // The plants' three tables are emptied without m, for every plant, because one plant
            // left with a treatment cost could be enough to answer for this mine. They go from
            // cost to group, as the mine's own cost tables do above.
            auto* tela = p.abre<frmCustoLavraMina>();
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->TDBGridCusto(), QStringLiteral("IdMina"), 2);
            QCOMPARE(tela->UccmbMina()->Text(), kMinaFalha.nome);
            // Not declared with the beneficiation: the costs open, to be typed.
            QTest::mouseClick(tela->OptNao(), Qt::LeftButton);
            // A second helper is made on the same screen, since Teclado does not fill the cost
            // grids. It comes after the click on No, which is what opens them, and types the same
            // 1500 and 50 as the row of the missing cost.
            MaosCusto custos(tela, frmCustoLavraMina::cMarca);
            custos.digitaCustos({QStringLiteral("1500")});
            custos.digitaCelula(tela->TDBGrid2(), 0, frmCustoLavraMina::cUnitario, QStringLiteral("50"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};

    // The groupings and matrices the mine belongs to.
    t["mine in no water balance"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Matriz_Energetica_Hidrica_Detalhe WHERE Matriz = 'H' AND Mina <> 0 AND "
                        "IdMina_Usina_Agua = 2")},
        QStringLiteral("Não há informação sobre Balanço Hídrico da(s) Mina(s): "),
        [](Palco& p) { incluiNoConjunto(p, p.abre<frmBalancoHidrico>(), QStringLiteral("lstMina"), kMinaFalha.nome); },
        CapituloBalancoHidrico};
    // The column IdMina_Usina holds ids of mines and of plants, so Mina <> 0 is needed to leave a
    // plant numbered 2 in its grouping, and TipoAgrupamento = 'I' keeps to the inputs. The water
    // balance above does the same with Matriz = 'H'. These two rows also name a chapter where the
    // others have nullptr or nothing, as their findings come under chapters other than mining.
    t["mine in no inputs grouping"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Agrupamento_Detalhe WHERE TipoAgrupamento = 'I' AND Mina <> 0 AND "
                        "IdMina_Usina = 2")},
        QStringLiteral("Não há informação sobre Insumos da(s) Mina(s): "),
        [](Palco& p) {
            // The mine is put back into a grouping through the screen's list of mines, found by
            // name. The water balance goes through the same helper, and only the screen differs.
            incluiNoConjunto(p, p.abre<frmAgrupamentoInsumos>(), QStringLiteral("lstMina"), kMinaFalha.nome);
        },
        CapituloInsumos};
    // merge moves over only the rows whose key is not in the map yet. A shared row with the same
    // name as one above would be left behind in the temporary and lost without any error, so names
    // must differ between the two sets as well.
    t.merge(CasosLavraAgua(Unidade::Mina));
    return t;
}

} // namespace zev::teste::resolvidas
