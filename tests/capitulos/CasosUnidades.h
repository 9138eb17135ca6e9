/*
 * Builds the findings table for plants and mineral-water complexes. CasosUnidades() fills a map
 * from a finding's name to a Caso: the unit's kind, the SQL that spoils the stored report, the
 * message the check must then give, and a function that drives the screen until the data is whole
 * again. Some rows add the chapter, further messages or the unit's position. The helpers above it
 * open a screen at the right record or save it, and the rows open, type and save in that order.
 * Rows shared with the mine are merged last.
 */
#pragma once
// The rows of the plant and mineral-water chapters' findings that one screen alone clears (CriticasResolvidas.h):
// each spoils the report's plant or complex Falha and clears it on the unit's screens; those the complex shares with
// the mine are CasosLavraAgua.h's.
#include "CasosLavraAgua.h"
#include "CriticasResolvidas.h"
#include "MaosCusto.h"
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "plant/balanco/frmProducaoBeneficiadaBalanco.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "plant/cfem/frmProducaoBeneficiadaCFEM.h"
#include "plant/custo/frmCustoTratamentoUsina.h"
#include "plant/investimento/frmUsinaCustoInvestimento.h"
#include "plant/maoobra/frmUsinaMaoDeObra.h"
#include "plant/meioambiente/frmUsinaMeioAmbiente.h"
#include "plant/mercado/frmUsinaMercConsumidor.h"
#include "plant/mercado/frmUsinaMercConsumidorDistribuicao.h"
#include "plant/movimento/frmProducaoBeneficiadaMP.h"
#include "unidades/insumosmaquinas/TelaInsumosMaquinas.h"
#include "unidades/matriz/TelaMatriz.h"
#include "water/agrupamento/frmAguaAgrupamento.h"
#include "water/cfem/frmAguaMovCFEM.h"
#include "water/classificacao/frmClassificacaoFonte.h"
#include "water/custo/frmCustoProducaoAgua.h"
#include "water/dadosbasicos/frmAguaMineralMina.h"
#include "water/fonte/frmAguaMineralFonte.h"
#include "water/maoobra/frmAguaMineralMaoObra_Acidente.h"
#include "water/mercado/frmAguaMineralMercConsumidor.h"
#include "water/mercado/frmAguaMineralMercConsumidorDistribuicao.h"
#include "water/movimento/frmAguaMineralMovProducao.h"
#include <QListWidget>
#include <QTabBar>

namespace zev::teste::resolvidas {

// On the cost screen of mineral water: the complex Falha's cost of a use, with its mean price, stored.
inline void custoDoUso(Palco& p, const QString& uso, const QString& custo)
{
    // Used by two rows: the bottled use whose costs were deleted, and the spa, whose first litres
    // call for a cost. In both the use has no cost yet, which is why the save must answer that a
    // record was included and not altered.
    auto* tela = p.abre<frmCustoProducaoAgua>();
    MaosFolha maos(tela);
    // New is pressed when the screen is not already in state 1, the one in which the rows start
    // typing a new record at once. The same guard stands before many inclusions below.
    if (tela->OperacaoForm != 1)
        maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("UccmbMina"), kComplexoFalha.nome);
    EscolheNaLista(tela->UCDenominaMinerio(), uso);
    maos.digitaCustos({custo});
    maos.digitaCelula(tela->TDBGrid2(), 0, frmCustoProducaoAgua::cUnitario, QStringLiteral("0,5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // A failed QCOMPARE or QVERIFY returns from the function it stands in, so a failure here ends
    // this helper and not the row that called it. The rows call the helpers that end in a check as
    // their last step, so nothing more is typed after a failure.
    QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
}

// The plant basic-data screen opened, the owner's row of its list clicked, and the plant's of the plants' tab.
inline frmUsinaDadosBasicos* dadosDaUsina(Palco& p, const UsinaTeste& usina)
{
    // The owner's row is clicked before the plants' tab is opened, so that the tab is reached with
    // that owner selected. Tabs count from 0, so 1 is the second one. Rows are found by the value
    // in a column and not by place. There are no QtTest checks in here, as those macros return
    // without a value and this function returns the screen.
    auto* tela = p.abre<frmUsinaDadosBasicos>();
    Teclado maos{tela};
    clicaLinhaDe(maos, tela->DataGridUsinas(), QStringLiteral("ProprietarioCPF_CNPJ"), usina.dono);
    clicaAba(tela->SSTabCadUsinas(), 1);
    clicaLinhaDe(maos, tela->DataGridUsinaCompl(), QStringLiteral("IdUsina"), usina.id);
    return tela;
}

// The plant shown saved, as the user saves it once the fields are typed.
inline void salvaUsina(Palco& p, frmUsinaDadosBasicos* tela, const QString& usina)
{
    Teclado maos{tela};
    // Checks that the wanted plant was loaded before anything is saved over it. The field holds
    // the name in capitals, so the expected name is put in capitals too: "usina beta" would be
    // compared as "USINA BETA".
    QCOMPARE(maos.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), usina.toUpper());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
}

// The complex basic-data screen opened and the complex's row of its list clicked.
inline frmAguaMineralMina* dadosDoComplexo(Palco& p, qint64 complexo)
{
    auto* tela = p.abre<frmAguaMineralMina>();
    clicaLinhaDe(Teclado{tela}, tela->dtgrdAguaMineral(), QStringLiteral("IdAguaMineral"), complexo);
    return tela;
}

// The source screen opened and the row of the complex's source clicked.
inline frmAguaMineralFonte* fonteDoComplexo(Palco& p, qint64 complexo)
{
    auto* tela = p.abre<frmAguaMineralFonte>();
    // The row is looked up by the complex's id and not by the source's, which fits a complex with
    // one source. With a second source, the caller would have to say which one it wants.
    clicaLinhaDe(Teclado{tela}, tela->Reservagrid(), QStringLiteral("IdAguaMineral"), complexo);
    return tela;
}

// The complex's record or its source's, typed and saved.
inline void salvaAlterado(Palco& p, TelaCapitulo* tela)
{
    // Takes the base class, so the complex's screen and the source's can both be passed. The
    // message expected is the one for an altered record: callers must have selected an existing
    // row first, as dadosDoComplexo() and fonteDoComplexo() do.
    Teclado{tela}.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
}

// Rows are set with t[name], so a name used twice would silently replace the earlier row. The
// values of a Caso are given by position: where a row needs a later one, nullptr and {} fill the
// places before it. The SQL is put together when the map is built, while the functions run later
// and capture nothing from this scope.
inline std::map<QString, Caso> CasosUnidades()
{
    // Both clauses start with a space so they can follow a table name or a SET list directly. The
    // id 2 is also written out in the matrix statements and in the rows that click a grid by id,
    // so a new id for these units has to be changed in those places too.
    const QString u = QStringLiteral(" WHERE IdUsina = 2");
    const QString c = QStringLiteral(" WHERE IdAguaMineral = 2");
    std::map<QString, Caso> t;

    // The plants' basic data.
    t["plant: owner without a plant"] = {
        Unidade::Usina,
        {QStringLiteral("INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, Nome, "
                        "Endereco, IdMunicipio, CEP) VALUES ('11.222.333/0001-81', '2008', '44.444.444/0001-44', "
                        "'BENEFICIADORA BETA', 'RUA B, 2', 1, '69945-000')")},
        QStringLiteral("Não há cadastro de Usina para o(s) Proprietário(s) abaixo listado(s): "),
        [](Palco& p) {
            // Two records are saved in turn. The owner is an existing row, so its save answers
            // "alterado"; the plant is new and answers "incluído". The two checks therefore tell
            // the saves apart, and a failure of the first stops the row before the plants' tab is
            // touched.
            auto* tela = p.abre<frmUsinaDadosBasicos>();
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->DataGridUsinas(), QStringLiteral("ProprietarioCPF_CNPJ"), kOutroDono);
            // A third party's plant: its condition, which opens the plants' tab once the owner is saved, and the plant,
            // of that condition again.
            maos.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
            clicaAba(tela->SSTabCadUsinas(), 1);
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
            maos.digita(QStringLiteral("txtUsina"), QStringLiteral("usina beta"));
            maos.escolhe(QStringLiteral("cmbUF"), QStringLiteral("AC"));
            maos.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Acrelândia"));
            maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
            maos.digita(QStringLiteral("txtEndereco"), QStringLiteral("km 5"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};
    t["plant: municipality none of its mine's"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina SET IdMunicipio = 2") + u},
        QStringLiteral("A UF/Município de localização da(s) Usina(s)/Proprietário abaixo listada(s) não corresponde a "
                       "nenhuma das UF(s)/Município(s) da Mina onde se localiza esta Usina: "),
        [](Palco& p) {
            // Opening the plant loads its stored record, so one field is enough: the municipality
            // is set to Acrelândia and the rest is saved as it was. The municipality is picked by
            // the name shown, while the statement above sets it by id.
            frmUsinaDadosBasicos* tela = dadosDaUsina(p, kUsinaFalha);
            Teclado{tela}.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Acrelândia"));
            salvaUsina(p, tela, kUsinaFalha.nome);
        }};
    t["plant of another owner: no main substance"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina SET IdSubstancia = NULL WHERE ProprietarioCPF_CNPJ = '44.444.444/0001-44'")},
        QStringLiteral("Não há informação sobre a Substância Principal da(s) seguinte(s) Usina(s). "),
        [](Palco& p) {
            // The statement names the owner's CNPJ instead of using u, because this finding is
            // about the other owner's plant. Posicao::OutroDono at the end of the row tells the
            // same to the code that runs it.
            frmUsinaDadosBasicos* tela = dadosDaUsina(p, kUsinaOutroDono);
            Teclado{tela}.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
            salvaUsina(p, tela, kUsinaOutroDono.nome);
        },
        nullptr,
        {},
        Posicao::OutroDono};
    t["plant: no unit operations"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Usina_Metodo_Beneficiamento") + u},
        QStringLiteral("Não há informação sobre Operações Unitárias de Beneficiamento da(s) seguinte(s) "
                       "Usina(s)/Proprietário: "),
        [](Palco& p) {
            frmUsinaDadosBasicos* tela = dadosDaUsina(p, kUsinaFalha);
            Teclado maos{tela};
            // Picking an operation in the combo does not yet add it to the plant: the button
            // clicked next moves the choice into the plant's list. Without that click the save
            // would leave the plant with no operations.
            maos.escolhe(QStringLiteral("cmbMetodos"), QStringLiteral("Britagem primária"));
            maos.clica(QStringLiteral("cmbMetodosDown"));
            salvaUsina(p, tela, kUsinaFalha.nome);
        }};

    // The plants.
    t["plant: ore transferred to it without its mass balance"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Balanco_Massa") + u},
        QStringLiteral("Não há informação sobre Alimentação/Balanço de Massa da(s) seguinte(s) "
                       "Usina(s)/Proprietário/Minério que tiveram Transferência/Tratamento em Produção Bruta: "),
        [](Palco& p) {
            auto* tela = p.abre<frmProducaoBeneficiadaBalanco>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbUsina"), kUsinaFalha.nome);
            // The ore the mine sent, with what it received.
            QCOMPARE(tela->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Hematítico  (t)"));
            QCOMPARE(tela->campo("txtQtdMinerioMinasProprias")->Text(), QStringLiteral("20"));
            // Bought from no one else.
            maos.clica(QStringLiteral("OptNao"));
            MaosDistribuicao::digitaValor(tela->campo("txtMinerioEstoqInicial"), QStringLiteral("0"));
            // The figures add up: 20 from the own mines, 0 bought and 0 in initial stock give the
            // total of 20 typed here. The 20 from the mines was filled in by the screen, as
            // checked above, and is not typed.
            MaosDistribuicao::digitaValor(tela->campo("txtQtdTotalMinerio"), QStringLiteral("20"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};
    // Five tables hold the movement, and the one for the ore goes last, after the production,
    // sales and substance rows that belong to it. The mass balance stays, because the finding is
    // about a plant that was fed ore and shows no movement.
    t["plant: fed ore without beneficiated movement"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Producao") + u,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Venda") + u,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Substancia_KVT") + u,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Substancia") + u,
         QStringLiteral("DELETE FROM tb_Mov_Producao_Beneficiada_Minerio") + u},
        QStringLiteral("Não há informação sobre Movimentação de Produção Beneficiada da(s) seguinte(s) "
                       "Usina(s)/Proprietário/Minério/Produto que tiveram Alimentação/Balanço de Massa: "),
        [](Palco& p) {
            auto* tela = p.abre<frmProducaoBeneficiadaMP>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // New offers the plants with a mass balance, and the ore it was fed.
            maos.escolhe(QStringLiteral("cmbUsina"), kUsinaFalha.nome);
            maos.escolhe(QStringLiteral("cmbMinerio"), QStringLiteral("Minério de Ferro Hematítico"));
            maos.escolhe(QStringLiteral("cmbProdBeneficiado"), QStringLiteral("Minério de ferro granulado"));
            MaosDistribuicao::digitaValor(tela->txtEstInicial(), QStringLiteral("0"));
            digitaCelula(tela->TDBGridMovBeneficiada(), 0, frmProducaoBeneficiadaMP::QtdProducao, QStringLiteral("80"));
            digitaCelula(tela->TDBGridMovBeneficiada(), 0, frmProducaoBeneficiadaMP::QtdVenda, QStringLiteral("80"));
            // 80 sold for 5600 makes an average of 70, the price the rows on treatment cost type
            // for this plant. What is produced equals what is sold and the initial stock is 0, so
            // nothing is left over: 0 + 80 - 80 = 0.
            digitaCelula(tela->TDBGridMovBeneficiadaVlr(), 0, frmProducaoBeneficiadaMP::ValorVenda,
                         QStringLiteral("5600"));
            maos.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
            maos.clica(QStringLiteral("cmdIncluirSubstancia"));
            MaosDistribuicao::digitaValor(tela->txtResMedCont(), QStringLiteral("4800"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};
    t["plant: product declared by its use alone, its sales added since"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Usina_Distribuicao_Mercado_Consumidor_Municipio") + u,
         QStringLiteral("DELETE FROM tb_Usina_Distribuicao_Mercado_Consumidor") + u},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
                       "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                       "Venda/Transferência para Transformação: "),
        [](Palco& p) {
            // The callback holds nothing but the typing; opening the record by column and id and
            // saving it are left to alteraDistribuicao. Sector consumption was not deleted, so the
            // product still has a record to alter. One destination with 100 covers the whole.
            alteraDistribuicao<frmUsinaMercConsumidorDistribuicao>(
                p, QStringLiteral("IdUsina"), 2, [](const MaosDistribuicao& maos) {
                    destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Acrelândia"),
                            QStringLiteral("100"));
                });
        }};
    t["plant: distribution below 80 %"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina_Distribuicao_Mercado_Consumidor_Municipio SET ParticipPercentualAproximada = "
                        "50") +
         u},
        QStringLiteral(
            "Não há informação suficiente sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
            "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
            "Venda/Transferência para Transformação (pelo menos 80% da distribuição deverá ser informada): "),
        [](Palco& p) {
            alteraDistribuicao<frmUsinaMercConsumidorDistribuicao>(
                p, QStringLiteral("IdUsina"), 2, [](const MaosDistribuicao& maos) {
                    // As in the distribution row of the mine and the complex, a stored destination
                    // at 50 and a new one at 40 make 90. The 40 would not do by itself, so this
                    // rests on the stored destination being kept while the new one is added.
                    destino(maos, QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
                });
        }};
    t["plant: product without sector consumption"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Usina_Consumo_Setorial") + u},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Consumo Setorial da(s) seguinte(s) "
                       "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                       "Venda/Consumo/Transferência para Transformação: "),
        [](Palco& p) {
            // Its destinations alone do not declare the product: New offers it, to be declared whole.
            auto* tela = p.abre<frmUsinaMercConsumidorDistribuicao>(QStringLiteral("UccmbMina"));
            MaosDistribuicao maos(tela);
            // New is pressed without looking at the state, and the list is then compared whole: it
            // must offer this plant and no other. If the product were still taken as declared, the
            // list would lack the plant and the row would stop there.
            maos.botao(TelaCapitulo::BotaoNovo);
            QCOMPARE(maos.itens(tela->listaUnidade()), QStringList{kUsinaFalha.nome});
            // The destination is typed again although the statement left it stored, because the
            // product is declared anew as one record with both parts, each at 100.
            destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Acrelândia"),
                    QStringLiteral("100"));
            maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("100"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["plant: sector consumption below 80 %"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina_Consumo_Setorial SET PercentualConsumo = 50") + u},
        QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Consumo Setorial da(s) seguinte(s) "
                       "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                       "Venda/Consumo/Transferência para Transformação (pelo menos 80% do consumo setorial deverá ser "
                       "informado): "),
        [](Palco& p) {
            alteraDistribuicao<frmUsinaMercConsumidorDistribuicao>(
                p, QStringLiteral("IdUsina"), 2, [](const MaosDistribuicao& maos) {
                    // The stored consumption is set to 50; with one such use, 40 more for mortar
                    // gives 90, above the 80 the message asks for.
                    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Argamassa e reboco"),
                             QStringLiteral("40"));
                });
        }};
    t["plant: sold product without principal buyers"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Usina_Mercado_Consumidor_Municipio") + u,
         QStringLiteral("DELETE FROM tb_Usina_Mercado_Consumidor") + u},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos Principais Compradores da(s) "
                       "seguinte(s) Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção "
                       "Beneficiada - Venda: "),
        [](Palco& p) {
            auto* tela = p.abre<frmUsinaMercConsumidor>(QStringLiteral("cmbUsina"));
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbUsina"), kUsinaFalha.nome);
            maos.escolhe(QStringLiteral("cmbProdBeneficiado"), QStringLiteral("Minério de ferro granulado"));
            maos.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("11144477735"));
            // Tab takes the focus out of the id field, as a user would leave it, before the name
            // is typed. The key goes to the widget that has the focus at that moment and not to a
            // named one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
            figurasDoComprador(maos, tela, QStringLiteral("80"), QStringLiteral("AC"), QStringLiteral("Acrelândia"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["plant: principal buyers of half the sales"] = {
        Unidade::Usina,
        // Under an id a user could have typed: the stored one is not a valid CNPJ.
        {QStringLiteral("UPDATE tb_Usina_Mercado_Consumidor SET Quantidade = 40, CPF_CNPJ = '111.444.777-35'") + u,
         QStringLiteral("UPDATE tb_Usina_Mercado_Consumidor_Municipio SET CPF_CNPJ = '111.444.777-35'") + u},
        QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Relação dos Principais Compradores "
                       "da(s) seguinte(s) Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de "
                       "Produção Beneficiada - Venda (pelo menos 80% da Quantidade Vendida deverá ser informada):"),
        [](Palco& p) {
            auto* tela = p.abre<frmUsinaMercConsumidor>(QStringLiteral("cmbUsina"));
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->MSHFlexGrid1(), QStringLiteral("IdUsina"), 2);
            // The stored buyer is found by plant, and its id is compared to be sure that the
            // changed one was loaded. The statements change the id in the buyers' table and in the
            // municipalities' table alike, since rows of the second carry their buyer's id;
            // changed in one alone, the two would no longer match.
            QCOMPARE(tela->txtCPFCNPJ(0)->text(), QStringLiteral("111.444.777-35"));
            // The buyer as stored has no name, value nor use: the save asks for them too.
            maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
            // 40 of the 80 sold is 50 %, below the 80 % asked for. Typing 80 makes it 100 %, and
            // the 5600 that follows gives an average of 70.
            MaosDistribuicao::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("80"));
            MaosDistribuicao::digitaValor(tela->txtValorProdBruto(0), QStringLiteral("5600"));
            maos.escolhe(QStringLiteral("cmbUso_0"), QStringLiteral("Construção Civil - Concreto"));
            maos.clica(QStringLiteral("cmdIncluirUso_0"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};
    t["plant: sold product in no CFEM group"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_CFEM_Grupo_Produto_Beneficiado_Detalhe") + u,
         QStringLiteral("DELETE FROM tb_CFEM_Grupo_Produto_Beneficiado") + u},
        QStringLiteral("Não há informação sobre CFEM da(s) seguinte(s) Usina(s)/Proprietário/Produto Beneficiado que "
                       "tiveram Movimentação de Produção Beneficiada - Venda e/ou Consumo e/ou Transferência para "
                       "Transformação: "),
        [](Palco& p) {
            auto* tela = p.abre<frmProducaoBeneficiadaCFEM>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbUsina"), kUsinaFalha.nome);
            // The same button opens and closes the list of products. In between, the list must
            // show one row, the product left without a group, and a click on that row picks it;
            // the product field, read after closing, shows that the choice came through.
            QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
            QVERIFY(tela->TDBGMineriosII()->isVisible());
            QCOMPARE(tela->TDBGMineriosII()->quantidadeLinhas(), 1);
            clicaCelula(tela->TDBGMineriosII(), 0, 2);
            QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
            QCOMPARE(tela->TxtProdutoBeneficiado()->text(), QStringLiteral("Minério de ferro granulado"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};
    t["plant: produced product without its treatment cost"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Usina_Grupo_Produto_Beneficiado_Custo") + u,
         QStringLiteral("DELETE FROM tb_Usina_Grupo_Produto_Beneficiado_Detalhe") + u,
         QStringLiteral("DELETE FROM tb_Usina_Grupo_Produto_Beneficiado") + u},
        QStringLiteral("Não há informação sobre Custo de Beneficiamento da(s) seguinte(s) Usina(s)/Proprietário/"
                       "Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - Produção: "),
        [](Palco& p) {
            auto* tela = p.abre<frmCustoTratamentoUsina>();
            // MaosCusto is told which column holds the product's mark, so that escolheLinhas({0})
            // can mark the first product before the costs are typed. The price of 70 typed below
            // is what 80 sold for 5600 works out to.
            MaosCusto maos(tela, frmCustoTratamentoUsina::cMarcaProduto);
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("UccmbMina"), kUsinaFalha.nome);
            maos.escolheLinhas({0});
            maos.digitaCustos({QStringLiteral("900")});
            maos.digitaCelula(tela->TDBGrid2(), 0, frmCustoTratamentoUsina::cUnitario, QStringLiteral("70"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    // u ends in a WHERE clause, so the extra condition has to go after it: "... WHERE IdUsina = 2
    // AND IdCusto = 8". That one cost line drops to 0 while the others stay, so the finding is the
    // absent price and not an absent treatment cost.
    t["plant: sold product without its average price"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina_Grupo_Produto_Beneficiado_Custo SET Custo = 0") + u +
         QStringLiteral(" AND IdCusto = 8")},
        QStringLiteral("Não há informação sobre Preço Médio da(s) seguinte(s) Usina(s) que tiveram Movimentação de "
                       "Produção Beneficiada - Venda: "),
        [](Palco& p) {
            auto* tela = p.abre<frmCustoTratamentoUsina>();
            MaosCusto maos(tela, frmCustoTratamentoUsina::cMarcaProduto);
            clicaLinhaDe(maos, tela->TDBGridCusto(), QStringLiteral("IdUsina"), 2);
            // An existing record is chosen in the grid, so neither New nor the product's mark is
            // needed; the combo is compared to make sure the row clicked was loaded.
            QCOMPARE(tela->UccmbMina()->Text(), kUsinaFalha.nome);
            maos.digitaCelula(tela->TDBGrid2(), 0, frmCustoTratamentoUsina::cUnitario, QStringLiteral("70"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};
    // Its sales undone since: the price it still gives is of no sale.
    t["plant: average price of a product without sales"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Mov_Producao_Beneficiada_Venda SET QtdVendaJan = 0, ValorVendaJan = 0") + u},
        QStringLiteral("Há informação sobre Preço Médio da(s) seguinte(s) Usina(s) que não tiveram Movimentação de "
                       "Produção Beneficiada - Venda: "),
        [](Palco& p) {
            // The mirror of the row above: the sales go to 0 in the SQL and the price stays as
            // stored, so the user brings the price to 0. The statement touches the January columns
            // alone, so sales stored under another month would keep this finding from arising.
            auto* tela = p.abre<frmCustoTratamentoUsina>();
            MaosCusto maos(tela, frmCustoTratamentoUsina::cMarcaProduto);
            clicaLinhaDe(maos, tela->TDBGridCusto(), QStringLiteral("IdUsina"), 2);
            QCOMPARE(tela->UccmbMina()->Text(), kUsinaFalha.nome);
            maos.digitaCelula(tela->TDBGrid2(), 0, frmCustoTratamentoUsina::cUnitario, QStringLiteral("0"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};
    // The NULL stands for a question not answered yet, which differs from an answer of no.
    // semInvestimento gives that answer on the plant's screen, as it does on those of the mine and
    // the complex.
    t["plant: no answer on investments"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina SET InvestimentoAnoBase = NULL") + u},
        QStringLiteral("Não há informação sobre Investimento da(s) seguinte(s) Usina(s)/Proprietário: "),
        [](Palco& p) { semInvestimento(p.abre<frmUsinaCustoInvestimento>(), p, kUsinaFalha.nome); }};
    t["plant with movement and no workforce"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Usina_Mao_Obra") + u},
        QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Usina(s): "),
        [](Palco& p) { maoDeObra(p.abre<frmUsinaMaoDeObra>(), p, kUsinaFalha.nome, true); }};
    t["plant: no environment"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina SET AreaReflorestada = NULL") + u},
        QStringLiteral("Não há informação sobre Meio Ambiente da(s) seguinte(s) Usina(s)/Proprietário: "),
        [](Palco& p) {
            // Clearing the reforested area alone is enough to make the plant count as having no
            // environment data: the plant's own row in tb_Usina stays, yet the screen offers the
            // plant under New and the save answers that a record was included.
            auto* tela = p.abre<frmUsinaMeioAmbiente>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbUsina"), kUsinaFalha.nome);
            tela->lista(QStringLiteral("lstMedidas"))->item(0)->setCheckState(Qt::Checked);
            // One element spells out std::pair because bare braces give the loop no type to
            // deduce; the others are converted to it. The fields are found by name, so the pairs
            // could stand in another order.
            for (const auto& [campo, quantidade] :
                 {std::pair{"TxtReflorestada_Usina", "5"}, {"Txtefluentes", "300"}, {"txtRejeitos", "40"}})
                MaosDistribuicao::digitaValor(maos.campo<ValorMonetario>(QLatin1String(campo)),
                                              QLatin1String(quantidade));
            maos.clica(QStringLiteral("OptNao"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};

    // The mineral-water complexes' basic data and the grouping of their titles.
    t["water: no location and access"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET Endereco = NULL") + c},
        QStringLiteral("Não há informação sobre Localização/Vias de Acesso do(s) seguinte(s) Complexo(s) de "
                       "Envasamento e/ou Balneário(s): "),
        [](Palco& p) {
            frmAguaMineralMina* tela = dadosDoComplexo(p, kComplexoFalha.id);
            digitaLinhas(tela->controle<QPlainTextEdit>(QStringLiteral("txtLocalizacao")),
                         QStringLiteral("Rodovia da fonte, km 1"));
            salvaAlterado(p, tela);
        }};
    t["water: main municipality none of its titles'"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET IdMunicipio = 2") + c},
        QStringLiteral("O Município Principal do(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s) não "
                       "corresponde ao de nenhum do(s) VELM(s) associados: "),
        [](Palco& p) {
            frmAguaMineralMina* tela = dadosDoComplexo(p, kComplexoFalha.id);
            // On this screen the combo shows state and municipality as one text, "AC -
            // Acrelândia", where the plant's has the municipality by itself. The text must have
            // that form to be found.
            Teclado{tela}.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("AC - Acrelândia"));
            salvaAlterado(p, tela);
        }};
    t["water: number of sources unlike those described"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET TotalFonteCaptacao = 2") + c},
        QStringLiteral("O Número Total de Captações informado, do(s) seguinte(s) Complexo(s) de Envasamento e/ou "
                       "Balneário(s), não corresponde à quantidade de Captações cadastrada: "),
        [](Palco& p) {
            frmAguaMineralMina* tela = dadosDoComplexo(p, kComplexoFalha.id);
            // The report describes one source, so the statement's 2 is one too many and 1 makes
            // the two counts agree. The other way out, describing a second source, would need the
            // source screen.
            Teclado{tela}.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("1"));
            salvaAlterado(p, tela);
        }};
    t["water: its title in no complex"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Mina_VELM_Minerador") + c},
        QStringLiteral("O(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s) deve(m) ser agrupado(s): "),
        [](Palco& p) {
            // One deleted link gives two findings: the complex has no title and the title has no
            // complex. The second message is listed at the end of the row, and adding the title to
            // the complex here answers both.
            auto* tela = p.abre<frmAguaAgrupamento>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            EscolheNaLista(tela->cmbMina(), kComplexoFalha.nome, Qt::MatchExactly);
            QListWidget* livres = tela->lstVELMsZEV();
            const QList<QListWidgetItem*> titulo = livres->findItems(QStringLiteral("000.012/1999"), Qt::MatchExactly);
            // Stops with a clear message if the title is absent, since first() must not be called
            // on an empty list. visualItemRect gives the item's place within the viewport, and
            // that is the widget the click goes to.
            QVERIFY2(!titulo.isEmpty(), "the title is not offered");
            QTest::mouseClick(livres->viewport(), Qt::LeftButton, {}, livres->visualItemRect(titulo.first()).center());
            QTest::mouseClick(tela->cmdAdicionar(), Qt::LeftButton);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        },
        nullptr,
        {QStringLiteral("O(s) seguinte(s) VELM(s) deve(m) ser agrupado(s): ")}};

    // The complexes' sources.
    t["water: its source stopped, none in activity"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET IdSituacaoOperacionalFonte = 2") + c},
        QStringLiteral(
            "O(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/VELM deve(m) possuir no mínimo 01 "
            "Captação em atividade: "),
        [](Palco& p) {
            frmAguaMineralFonte* tela = fonteDoComplexo(p, kComplexoFalha.id);
            Teclado{tela}.escolhe(QStringLiteral("UCcmbSituacaoOperacional"), QStringLiteral("Em operação"));
            salvaAlterado(p, tela);
        }};
    t["water: source in activity without its point"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Agua_Mineral_Fonte_Coordenada_Geografica") + c},
        QStringLiteral("Não há informação sobre Coordenada Geográfica da Captação do(s) seguinte(s) Complexo(s) de "
                       "Envasamento e/ou Balneário(s)/VELM/Município/Captação: "),
        [](Palco& p) {
            frmAguaMineralFonte* tela = fonteDoComplexo(p, kComplexoFalha.id);
            // The two coordinates are typed as bare digits, the first with a leading 0 that brings
            // it to seven places like the second.
            digitaPonto(tela->controle<UCCoordenadas>(QStringLiteral("UCCoordenadas")), QStringLiteral("0952000"),
                        QStringLiteral("6722000"));
            salvaAlterado(p, tela);
        }};
    t["water: source without its mean flow, the third complex"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET VazaoMedia = NULL") + c},
        QStringLiteral("Não há informação sobre Vazão Média do(s) seguinte(s) Complexo(s) de Envasamento e/ou "
                       "Balneário(s)/VELM/Município/Captação: "),
        [](Palco& p) {
            // Posicao::Terceira at the end of the row asks for this finding with the complex in
            // third place. What the user does is the same as elsewhere: the row is found by id, so
            // its place in the list does not matter.
            frmAguaMineralFonte* tela = fonteDoComplexo(p, kComplexoFalha.id);
            MaosDistribuicao::digitaValor(tela->controle<ValorMonetario>(QStringLiteral("txtVazaoMedia")),
                                          QStringLiteral("500"));
            salvaAlterado(p, tela);
        },
        nullptr,
        {},
        Posicao::Terceira};
    t["water: source without the total drawn in the base year"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET Producao = NULL") + c},
        QStringLiteral("Não há informação sobre Total Captado no Ano-Base do(s) seguinte(s) Complexo(s) de Envasamento "
                       "e/ou Balneário(s)/VELM/Município/Captação: "),
        [](Palco& p) {
            frmAguaMineralFonte* tela = fonteDoComplexo(p, kComplexoFalha.id);
            MaosDistribuicao::digitaValor(tela->controle<ValorMonetario>(QStringLiteral("txtProducao")),
                                          QStringLiteral("90000"));
            salvaAlterado(p, tela);
        }};
    // The spring a tube well now, its static level given.
    t["water: well without its depth"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET TipoCaptacao = 'P', ProfundidadePoco = NULL, "
                        "NivelEstaticoAquifero = 35") +
         c},
        QStringLiteral("Não há informação sobre Profundidade do Poço do(s) seguinte(s) Complexo(s) de Envasamento e/ou "
                       "Balneário(s)/VELM/Município/Captação: "),
        [](Palco& p) {
            frmAguaMineralFonte* tela = fonteDoComplexo(p, kComplexoFalha.id);
            auto* profundidade = tela->controle<ValorMonetario>(QStringLiteral("txtProfundidadePoco"));
            // The depth is open to typing for a well, which the statement makes of the source by
            // setting TipoCaptacao to 'P'. aoAlcance is asked first, so a field that stays closed
            // is reported as such and not as a save that failed. The static level is given as 35
            // in the statement, or its own finding would come up beside this one.
            QVERIFY2(aoAlcance(profundidade), "the depth is not offered");
            MaosDistribuicao::digitaValor(profundidade, QStringLiteral("150"));
            salvaAlterado(p, tela);
        }};
    t["water: well without its static level"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET TipoCaptacao = 'P', ProfundidadePoco = 150, "
                        "NivelEstaticoAquifero = NULL") +
         c},
        QStringLiteral("Não há informação sobre Nível Estático do Aqüífero do(s) seguinte(s) Complexo(s) de "
                       "Envasamento e/ou Balneário(s)/VELM/Município/Captação: "),
        [](Palco& p) {
            frmAguaMineralFonte* tela = fonteDoComplexo(p, kComplexoFalha.id);
            // The reverse of the row above: here the depth is stored and the level is absent. The
            // two rows share one pair of values, depth 150 and level 35, and each leaves out one
            // half of it.
            auto* nivel = tela->controle<ValorMonetario>(QStringLiteral("txtNivelAquifero"));
            QVERIFY2(aoAlcance(nivel), "the static level is not offered");
            MaosDistribuicao::digitaValor(nivel, QStringLiteral("35"));
            salvaAlterado(p, tela);
        }};

    // The sources' classification, the technicians and the rest of the mineral-water chapter.
    t["water: source without classification"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ClassificacaoAguaVELM = NULL, "
                        "IdClassificacaoTemperaturaFonte = NULL, AnaliseAguaData = NULL") +
             c,
         QStringLiteral("DELETE FROM tb_Fonte_Classificacao_Quimica") + c},
        QStringLiteral("Não há informação sobre Classificação e Controle das Fontes do(s) seguinte(s) Complexo(s) de "
                       "Envasamento e/ou Balneário(s)/VELM/Município/Captação:"),
        [](Palco& p) {
            auto* tela = p.abre<frmClassificacaoFonte>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // New offers the source not classified yet, down the complex's chain.
            maos.escolhe(QStringLiteral("UCcmbAguaMineral"), kComplexoFalha.nome);
            // Choosing the complex fills the fields that depend on it down to the source, and the
            // source's name is compared to show that the chain ran to its end.
            QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("UCcmbFonte"))->Text(), QStringLiteral("FONTE 2"));
            maos.digita(QStringLiteral("txtDenominacaoAgua"), QStringLiteral("oligomineral"));
            auto* quimica = maos.campo<QListWidget>(QStringLiteral("lstClassifQuimica"));
            quimica->findItems(QStringLiteral("OLIGOMINERAL"), Qt::MatchExactly).first()->setCheckState(Qt::Checked);
            maos.escolhe(QStringLiteral("UCcmbClassifTemperatura"), QStringLiteral("Fria"));
            for (const char* opcao : {"optAguaFluoretadaNao", "optAguaSodioNao", "chkLabProprio"})
                maos.clica(QLatin1String(opcao));
            auto* data = maos.campo<CampoMascara>(QStringLiteral("mskData"));
            QTest::mouseClick(data, Qt::LeftButton);
            // The click puts the cursor where the mouse lands, so it is set to the start before
            // the digits are typed; the mask supplies the separators.
            data->setCursorPosition(0);
            Teclado::teclas(data, QStringLiteral("01032008"));
            maos.digita(QStringLiteral("txtQtdBoletim"), QStringLiteral("b-1"));
            maos.digita(QStringLiteral("txtLaboratorio"), QStringLiteral("lab"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};
    t["water: occupational diseases without the days lost"] = {
        Unidade::Complexo,
        // Two cases of silicosis, each a temporary incapacity.
        {QStringLiteral("INSERT INTO tb_Mina_Minerador_Doenca_Profissional (MineradorCPF_CNPJ, AnoBaseZev, "
                        "IdAguaMineral, IdDoencaProfissional, RegistroAnoBase) SELECT MineradorCPF_CNPJ, AnoBaseZev, "
                        "IdAguaMineral, 1, 2 FROM tb_Agua_Mineral_Mina_Minerador") +
             c,
         QStringLiteral("INSERT INTO tb_Mina_Minerador_Dano (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                        "IdCategoriaDano, QtdRegistrada, DoencaProfissional) SELECT MineradorCPF_CNPJ, AnoBaseZev, "
                        "IdAguaMineral, 4, 2, 1 FROM tb_Agua_Mineral_Mina_Minerador") +
             c},
        QStringLiteral("Não há informação sobre 1º e/ou 2º Semestres de Total de Dias Perdidos por Doença "
                       "Profissional do(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s) que possuem "
                       "Doença(s) Profissional(is) registrada(s) Ano-Base:"),
        [](Palco& p) {
            // Both statements copy the complex's keys from its own row by INSERT ... SELECT and
            // add constants, so c must come last, as the WHERE of the SELECT. The first records 2
            // cases of a disease, the second 2 harms marked as due to one. The days lost are not
            // given, and that is what the check misses.
            auto* tela = p.abre<frmAguaMineralMaoObra_Acidente>();
            Teclado maos{tela};
            maos.escolhe(QStringLiteral("cmbMina"), kComplexoFalha.nome);
            QTabBar* abas = tela->SSTabMaoObra()->barra();
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(2).center());
            for (const auto& [campo, dias] : {std::pair{"Txt1SemestreDP", "10"}, {"Txt2SemestreDP", "5"}}) {
                ValorMonetario* numero = tela->campo(QLatin1String(campo));
                // campo is passed as the message too, so a failure names the field out of reach.
                // 10 and 5 give 15 days over the two half-years; the finding covers the first
                // and/or the second, so both are filled.
                QVERIFY2(aoAlcance(numero), campo);
                MaosDistribuicao::digitaValor(numero, QLatin1String(dias));
            }
            // The diseases' tab has a toolbar of its own, and the save must come from there: its
            // button is reached through botaoAba and triggered, in place of the screen's save
            // button used elsewhere.
            tela->botaoAba(tela->tlbDoencaProf(), TelaCapitulo::BotaoSalvar)->trigger();
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};
    t["water: use of a source without movement"] = {
        Unidade::Complexo,
        // The spring now serves a spa too.
        {QStringLiteral(
             "INSERT INTO tb_Agua_Mineral_Fonte_Uso (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, VELM, "
             "AnoVELM, IdMunicipio, IdFonteCaptacao, IdUsoDestinacao) SELECT MineradorCPF_CNPJ, AnoBaseZev, "
             "IdAguaMineral, VELM, AnoVELM, IdMunicipio, IdFonteCaptacao, 1 FROM tb_Agua_Mineral_Fonte_Uso") +
         c},
        QStringLiteral("Não há informação sobre Movimentação de Produção do(s) seguinte(s) Complexo(s) de "
                       "Envasamento e/ou Balneário(s)/VELM/Município:"),
        [](Palco& p) {
            // The statement adds one use for each use row the complex has, copying its keys and
            // putting 1 as the use, so it counts on the complex having a single use before. The
            // movement record exists already and is opened by a click, not by New.
            auto* tela = p.abre<frmAguaMineralMovProducao>();
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->TDBGrid3(), QStringLiteral("IdAguaMineral"), 2);
            QTabBar* abas = tela->SStabProducao()->barra();
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
            // The spa's column of the consumption grids, opened by the source's use.
            QVERIFY(tela->TDBGConsumoQtd()->coluna(1).podeFoco);
            // Row 0 and column 1 are used in both grids, so that quantity and value belong to the
            // same use: 500 for 100. The focus check before this stops the row early if the new
            // use did not reach the screen.
            digitaCelula(tela->TDBGConsumoQtd(), 0, 1, QStringLiteral("500"));
            digitaCelula(tela->TDBGConsumoValor(), 0, 1, QStringLiteral("100"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
            // The spa's litres call for its cost, a finding of the cost screen.
            QVERIFY(p.janela.fechaTela());
            // The movement screen is closed before the cost screen is opened, and a close that is
            // refused stops the row. Without this second step one finding would be cleared and
            // another opened.
            custoDoUso(p, QStringLiteral("Balneário"), QStringLiteral("100"));
        }};
    t["water: movement line without CFEM"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Agua_Mineral_CFEM") + c},
        QStringLiteral("Não há informação sobre CFEM do(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/"
                       "VELM/Município que tiveram Movimentação de Produção:"),
        [](Palco& p) {
            auto* tela = p.abre<frmAguaMovCFEM>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            // The complex is compared and not chosen: the screen has already filled it in. Nothing
            // more is typed, so the save stores what the screen brought in by itself.
            QCOMPARE(tela->cmbMina()->Text(), kComplexoFalha.nome);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};
    t["water: bottled use without its cost"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Agua_Mineral_Mina_Custo") + c},
        QStringLiteral("Não há informação sobre Custo do(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/"
                       "Uso/Destinação que tiveram Movimentação de Produção:"),
        [](Palco& p) { custoDoUso(p, QStringLiteral("Envasamento"), QStringLiteral("300")); }};
    t["water: sold package without distribution"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio") + c,
         QStringLiteral("DELETE FROM tb_Agua_Mineral_Distribuicao_Mercado_Consumidor") + c},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição do(s) seguinte(s) Complexo(s) de "
                       "Envasamento e/ou Balneário(s)/Linha de Envase que tiveram Movimentação de Produção - Venda: "),
        [](Palco& p) {
            auto* tela = p.abre<frmAguaMineralMercConsumidorDistribuicao>(QStringLiteral("UccmbMina"));
            MaosDistribuicao maos(tela);
            maos.botao(TelaCapitulo::BotaoNovo);
            // Both tables of the distribution are emptied, so, unlike the row for less than 80 %,
            // there is no record to click and the declaration starts from New. The list must offer
            // this complex and no other.
            QCOMPARE(maos.itens(tela->listaUnidade()), QStringList{kComplexoFalha.nome});
            destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Acrelândia"),
                    QStringLiteral("100"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["water: sold package without principal buyers"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Agua_Mineral_Mercado_Consumidor_Municipio") + c,
         QStringLiteral("DELETE FROM tb_Agua_Mineral_Mercado_Consumidor") + c},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos Principais Compradores do(s) "
                       "seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/Linha de Envase que tiveram "
                       "Movimentação de Produção - Venda:"),
        [](Palco& p) {
            auto* tela = p.abre<frmAguaMineralMercConsumidor>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbMinaAguaMineral"), kComplexoFalha.nome);
            maos.escolhe(QStringLiteral("cmbProdComercializado"), QStringLiteral("Garrafa plástica"));
            maos.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("52998224725"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("DISTRIBUIDORA"));
            MaosDistribuicao::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("6000"));
            MaosDistribuicao::digitaValor(tela->txtValorProdBruto(0), QStringLiteral("3000"));
            maos.escolhe(QStringLiteral("cmbUF"), QStringLiteral("AC"));
            maos.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Acrelândia"));
            // The municipality counts once its button has added it to the buyer, so the click goes
            // after both combos and before the save.
            maos.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["water: principal buyers of half the sales"] = {
        Unidade::Complexo,
        // Under an id a user could have typed: the stored one is not a valid CNPJ.
        {QStringLiteral("UPDATE tb_Agua_Mineral_Mercado_Consumidor SET Quantidade = 3000, CPF_CNPJ = "
                        "'529.982.247-25'") +
             c,
         QStringLiteral("UPDATE tb_Agua_Mineral_Mercado_Consumidor_Municipio SET CPF_CNPJ = '529.982.247-25'") + c},
        QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Relação dos Principais Compradores "
                       "do(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/Produto que tiveram "
                       "Movimentação de Produção Bruta - Venda (pelo menos 80% da Quantidade Vendida deverá ser "
                       "informada):"),
        [](Palco& p) {
            auto* tela = p.abre<frmAguaMineralMercConsumidor>();
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->MSHFlexGrid1(), QStringLiteral("IdAguaMineral"), 2);
            QCOMPARE(tela->txtCPFCNPJ(0)->text(), QStringLiteral("529.982.247-25"));
            // The buyer as stored has no name nor value: the save asks for them too.
            maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("DISTRIBUIDORA"));
            // 3000 of 6000 is half, under the 80 % of the message; 6000 covers the whole. No
            // municipality is typed, because the second statement keeps the stored one under the
            // buyer's new id.
            MaosDistribuicao::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("6000"));
            MaosDistribuicao::digitaValor(tela->txtValorProdBruto(0), QStringLiteral("1000"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};

    // The groupings and matrices the plants and complexes belong to.
    t["plant in no water balance"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Matriz_Energetica_Hidrica_Detalhe WHERE Matriz = 'H' AND Usina <> 0 AND "
                        "IdMina_Usina_Agua = 2")},
        QStringLiteral("Não há informação sobre Balanço Hídrico da(s) Usina(s): "),
        [](Palco& p) {
            // Ids of mines, plants and complexes share the column IdMina_Usina_Agua, so "= 2"
            // alone could also take out a mine or complex with that id; Usina <> 0 limits the
            // deletion to plants. The letter in Matriz separates the water balance from the energy
            // matrix, kept in the same table.
            incluiNoConjunto(p, p.abre<frmBalancoHidrico>(), QStringLiteral("lstUsina"), kUsinaFalha.nome);
        },
        CapituloBalancoHidrico};
    t["plant in no machinery grouping"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Agrupamento_Detalhe WHERE TipoAgrupamento = 'M' AND Usina <> 0 AND "
                        "IdMina_Usina = 2")},
        QStringLiteral("Não há informação sobre Máquinas e Equipamentos da(s) Usina(s): "),
        [](Palco& p) {
            // TipoAgrupamento plays the part that Matriz has in the row above. The chapter is
            // given after the function, as this finding belongs to the machinery groupings and not
            // to the plant's own chapter.
            incluiNoConjunto(p, p.abre<frmAgrupamentoMaqEquipamentos>(), QStringLiteral("lstUsina"), kUsinaFalha.nome);
        },
        CapituloMaquinasEquipamentos};
    t["water: complex in no energy matrix"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Matriz_Energetica_Hidrica_Detalhe WHERE Matriz = 'E' AND AguaMineral <> 0 "
                        "AND IdMina_Usina_Agua = 2")},
        QStringLiteral("Não há informação sobre Balanço Energético do(s) Complexo(s) de Envasamento e/ou "
                       "Balneário(s): "),
        [](Palco& p) {
            // The same table as the water balance with 'E' in place of 'H', and AguaMineral <> 0
            // in place of Usina <> 0. The complex is added from its own list, lstAguaMineral,
            // where the two rows above use lstUsina.
            incluiNoConjunto(p, p.abre<frmBalancoEnergetico>(), QStringLiteral("lstAguaMineral"), kComplexoFalha.nome);
        },
        CapituloMatrizEnergetica};
    // merge moves in the rows whose names are not in t yet; one with a name already taken would
    // stay behind in the temporary and be lost. The names are distinct, so five rows are added.
    // The mine's rows are not part of this map and come from CasosLavraAgua(Unidade::Mina).
    t.merge(CasosLavraAgua(Unidade::Complexo));
    return t;
}

} // namespace zev::teste::resolvidas
