// Findings of the completeness check that one screen alone can clear, each made in a report and cleared through
// that screen as the user clears it. The report holds a mine, a plant and a mineral-water complex that pass every
// check ("Boa"); a row adds a second unit of one kind ("Falha"), spoils it by its statements, runs the unit's
// chapter and finds the finding, then opens the screen in the fake main window, types what the finding asks for
// and saves; the chapter run again gives its "Ok" alone.
#include "JanelaTeste.h"
#include "MaosCusto.h"
#include "MaosDistribuicao.h"
#include "MaosInvestimento.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "UnidadesTeste.h"
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/DialogoFrequenciaAssistencia.h"
#include "controls/DialogoProfissaoTecnico.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "mining/cfem/frmProducaoBrutaCFEM.h"
#include "mining/custo/frmCustoLavraMina.h"
#include "mining/dadosbasicos/frmMinDadBas.h"
#include "mining/investimento/frmMinCusInv.h"
#include "mining/maoobra/frmMinMaoObra.h"
#include "mining/meioambiente/frmMinMeioAmb.h"
#include "mining/mercado/frmMinaMercConsumidor.h"
#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"
#include "mining/movimento/frmProducaoBrutaMP.h"
#include "mining/recursos/AbaReservas.h"
#include "mining/recursos/frmMinRecursosMinerais.h"
#include "mining/tecnico/frmMinRTExecLavra.h"
#include "plant/cfem/frmProducaoBeneficiadaCFEM.h"
#include "plant/custo/frmCustoTratamentoUsina.h"
#include "plant/investimento/frmUsinaCustoInvestimento.h"
#include "plant/maoobra/frmUsinaMaoDeObra.h"
#include "plant/meioambiente/frmUsinaMeioAmbiente.h"
#include "plant/mercado/frmUsinaMercConsumidor.h"
#include "plant/mercado/frmUsinaMercConsumidorDistribuicao.h"
#include "reportfiles/CriticasAgua.h"
#include "reportfiles/CriticasLavra.h"
#include "reportfiles/CriticasUsina.h"
#include "reportfiles/Pendencias.h"
#include "water/cfem/frmAguaMovCFEM.h"
#include "water/custo/frmCustoProducaoAgua.h"
#include "water/investimento/frmAguaMineralInvestimento.h"
#include "water/maoobra/frmAguaMineralMaoObra_Acidente.h"
#include "water/mercado/frmAguaMineralMercConsumidor.h"
#include "water/mercado/frmAguaMineralMercConsumidorDistribuicao.h"
#include "water/tecnico/frmAguaMineralRespLavra.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <functional>
#include <map>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
const QString kDono = QStringLiteral("33.333.333/0001-33");
const MinaTeste kMina{1, QStringLiteral("Mina Boa"), QStringLiteral("000001"), 1};
const MinaTeste kMinaFalha{2, QStringLiteral("Mina Falha"), QStringLiteral("000002"), 2}; // in Assis Brasil (AC)
const UsinaTeste kUsina{1, QStringLiteral("Usina Boa"), kDono};
const UsinaTeste kUsinaFalha{2, QStringLiteral("Usina Falha"), kDono}; // in Acrelândia (AC), as its mine
const ComplexoTeste kComplexo{1, QStringLiteral("Complexo Bom"), QStringLiteral("000011")};
const ComplexoTeste kComplexoFalha{2, QStringLiteral("Complexo Falha"), QStringLiteral("000012")};

enum class Unidade { Mina, Usina, Complexo };

// The fake main window and the program, for a row's steps.
struct Palco {
    JanelaTeste& janela;
    ProgramaTeste& programa;

    template <class Tela> Tela* abre(const QString& foco = QString()) { return janela.abre<Tela>(kChave, foco); }
    QString ultima() const
    {
        return programa.mensagens().quantidade() > 0 ? programa.mensagens().ultima().text : QString();
    }
    // A message the save showed among its notices.
    bool mostrou(const QString& texto) const { return Textos(programa.mensagens()).contains(texto); }
};

struct Caso {
    Unidade unidade;
    QStringList estraga; // what spoils the unit Falha
    QString mensagem;    // the finding's message, as the check words it
    std::function<void(Palco&)> resolve;
};

// The control must be there for the user, enabled and shown, before a step uses it.
bool aoAlcance(const QWidget* controle)
{
    return controle->isEnabled() && controle->isVisibleTo(controle->window());
}

// Clicks the row of the declared list whose column holds the value.
void clicaLinhaDe(const Teclado& maos, GradeLista* lista, const QString& coluna, const QVariant& valor)
{
    for (int i = 0; i < lista->totalRegistros(); ++i)
        if (lista->campo(i, coluna) == valor) {
            maos.clicaLinha(i);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no row with %1 = %2").arg(coluna, valor.toString())));
}

// On a distribution screen: a destination line typed and added, the destination entry open to the user.
void destino(const MaosDistribuicao& maos, const QString& pais, const QString& uf, const QString& municipio,
             const QString& participacao)
{
    QVERIFY2(aoAlcance(maos.dist->UCcmbPais()) && aoAlcance(maos.dist->txtPercentual()),
             "the destination entry is off");
    maos.destino(pais, uf, municipio, participacao);
}

// The stored distribution of the unit's product shown from the declared list, a line or a use added, saved.
template <class Tela>
void alteraDistribuicao(Palco& p, const QString& coluna, qint64 unidade,
                        const std::function<void(const MaosDistribuicao&)>& acrescenta)
{
    auto* tela = p.abre<Tela>();
    MaosDistribuicao maos(tela);
    clicaLinhaDe(maos, tela->TDBGridDistribuicao02(), coluna, unidade);
    acrescenta(maos);
    if (QTest::currentTestFailed())
        return;
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
}

// A cell of an array grid clicked, as the user ticks or enters it.
void clicaCelula(GradeMatriz* grade, int linha, int coluna)
{
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    const QModelIndex indice = visao->model()->index(linha, coluna);
    visao->scrollTo(indice);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
}

// Types into a cell of an array grid and takes it with Enter.
void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto)
{
    clicaCelula(grade, linha, coluna);
    Teclado::teclas(grade->visao(), texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// In the KVT correlation dialog: each KVT substance with its share added for the substance offered, then OK.
void correlacionaKVT(QWidget* dialogo, const QList<std::pair<QString, QString>>& partes)
{
    for (const auto& [kvt, parte] : partes) {
        EscolheNaLista(dialogo->findChild<UCComboBox*>(QStringLiteral("UCcmbKVT")), kvt);
        auto* percentual = dialogo->findChild<QLineEdit*>(QStringLiteral("txtPercentual"));
        QTest::mouseClick(percentual, Qt::LeftButton);
        Teclado::teclas(percentual, parte);
        QTest::mouseClick(dialogo->findChild<QPushButton*>(QStringLiteral("cmdIncluir")), Qt::LeftButton);
    }
    QTest::mouseClick(dialogo->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
}

// In a dialog that asks a text or two (the technician's frequency, profession and act): each typed where the user
// clicks, then OK.
void especifica(QWidget* dialogo, const QList<QPlainTextEdit*>& caixas, const QStringList& textos)
{
    for (int i = 0; i < caixas.size(); ++i) {
        QTest::mouseClick(caixas.at(i)->viewport(), Qt::LeftButton);
        Teclado::teclas(caixas.at(i), textos.at(i));
    }
    QTest::mouseClick(dialogo->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
}

// On a technician screen: the unit's period shown from the list, a specification asked by the button that the
// choice of "OUTRA" shows, typed, and the period saved.
void especificaTecnico(Palco& p, TelaTecnicoLavra* tela, const QString& coluna, qint64 unidade, const QString& botao,
                       const QStringList& textos)
{
    Teclado maos{tela};
    clicaLinhaDe(maos, tela->dtgRespLavra(), coluna, unidade);
    auto* especificar = qobject_cast<QPushButton*>(tela->controle(botao));
    QVERIFY2(aoAlcance(especificar), "the specification is not offered");
    AoMostrarModal(
        tela,
        [textos](QWidget* dialogo) {
            QList<QPlainTextEdit*> caixas;
            if (auto* frequencia = qobject_cast<frmEspecificaFreqAssistencia*>(dialogo))
                caixas << frequencia->txtEspecifFreqAssistencia();
            else if (auto* profissao = qobject_cast<FrmEspecificaRespTecnico*>(dialogo))
                caixas << profissao->txtEspecifProfissao() << profissao->txtEspecifAto();
            QCOMPARE(caixas.size(), textos.size());
            especifica(dialogo, caixas, textos);
        },
        true);
    QTest::mouseClick(especificar, Qt::LeftButton);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
}

// On a labour screen: the unit chosen, its first category's employees of the first semester typed and saved; the
// save of a mine's or a plant's first workforce shows the report's consolidated workforce, which the user closes.
void maoDeObra(TelaMaoObra* tela, Palco& p, const QString& unidade, bool consolidado)
{
    Teclado maos{tela};
    maos.escolhe(QStringLiteral("cmbMina"), unidade);
    if (consolidado)
        AoMostrarModal(
            tela, [](QWidget* janela) { janela->close(); }, true,
            [](QWidget* janela) { return janela->objectName() == QLatin1String("frmConsolidado"); });
    digitaCelula(tela->grade(QStringLiteral("TDBGrid1")), 0, 2, QStringLiteral("12"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
}

// On an investment screen: the unit's answer that it made no investment in the base year, and none foreseen.
void semInvestimento(TelaInvestimento* tela, Palco& p, const QString& unidade)
{
    MaosInvestimento maos(tela);
    if (tela->OperacaoForm != 1)
        maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbMina"), unidade);
    maos.clica(QStringLiteral("OptNao"));
    maos.digitaPrevisoes(QStringList(10, QStringLiteral("0")));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
}

// On the principal-buyers screen of mines and plants: the figures, a destination and a use of the internal
// market's frame.
void figurasDoComprador(const Teclado& maos, TelaCompradores* tela, const QString& quantidade, const QString& uf,
                        const QString& municipio)
{
    MaosDistribuicao::digitaValor(tela->txtQtdProdBruto(0), quantidade);
    MaosDistribuicao::digitaValor(tela->txtValorProdBruto(0), QStringLiteral("5000"));
    maos.escolhe(QStringLiteral("cmbUF"), uf);
    maos.escolhe(QStringLiteral("cmbMunicipio"), municipio);
    maos.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
    maos.escolhe(QStringLiteral("cmbUso_0"), QStringLiteral("Construção Civil - Concreto"));
    maos.clica(QStringLiteral("cmdIncluirUso_0"));
}

std::map<QString, Caso> casos()
{
    const QString m = QStringLiteral(" WHERE IdMina = 2");
    const QString u = QStringLiteral(" WHERE IdUsina = 2");
    const QString c = QStringLiteral(" WHERE IdAguaMineral = 2");
    std::map<QString, Caso> t;

    // The mine's basic data.
    t["mine: underground method without the depths"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador_Metodo_Lavra SET IdMetodoLavra = 15") + m},
        QStringLiteral("Não há informação sobre a Profundidade Projetada da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            auto* tela = p.abre<frmMinDadBas>();
            Teclado maos{tela};
            clicaCelula(tela->DataGridDabosMina(), 1, 0);
            QCOMPARE(maos.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), kMinaFalha.nome);
            QTabBar* abas = tela->SSTab1()->barra();
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
            for (const auto& [campo, profundidade] : {std::pair{"txtMinaAtual", "120"}, {"txtMinaProjetada", "300"}}) {
                auto* numero = maos.campo<ValorMonetario>(QLatin1String(campo));
                QVERIFY2(aoAlcance(numero), campo);
                MaosDistribuicao::digitaValor(numero, QLatin1String(profundidade));
            }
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
            // The user has switched the screen's tips off.
            ProgramaTeste::executa(
                QStringLiteral("INSERT INTO tb_tela_dicas (ReservaMineral, Geologia) VALUES (1, 1)"));
            auto* tela = p.abre<frmMinRecursosMinerais>();
            QTabBar* abas = tela->SSTab1()->barra();
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(frmMinRecursosMinerais::AbaReservas).center());
            AbaReservas* aba = tela->reservas();
            Teclado maos{aba};
            clicaLinhaDe(maos, aba->Reservagrid(), QStringLiteral("IdMina"), 2);
            QVERIFY2(aoAlcance(aba->cmdSubstanciaKVT()), "the KVT correlation is not offered");
            AoMostrarModal(
                aba,
                [](QWidget* dialogo) {
                    correlacionaKVT(dialogo, {{QStringLiteral("Ferro"), QStringLiteral("70")},
                                              {QStringLiteral("Manganês"), QStringLiteral("30")}});
                },
                true);
            QTest::mouseClick(aba->cmdSubstanciaKVT(), Qt::LeftButton);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};

    // The technicians of the mine.
    t["mine: technician assisting at another frequency, unspecified"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                        "ResponsavelTecnicoLavraFrequenciaAssistencia = '4', DescFreqAssistenciaOutros = NULL") +
         m},
        QStringLiteral("É necessário especificar a freqüência de assistência do(s) Responsável(is) Técnico(s) pela "
                       "execução da Lavra/Mina, quando 'Outra': "),
        [](Palco& p) {
            especificaTecnico(p, p.abre<frmMinRTExecLavra>(), QStringLiteral("IdMina"), 2, QStringLiteral("Command2"),
                              {QStringLiteral("QUINZENAL")});
        }};
    t["mine: technician of another profession, unspecified"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET IdProfissao = 3, DescProfissaoOutros = NULL, "
                        "CONFEA_CREA = NULL")},
        QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do(s) Responsável(is) "
                       "Técnico(s) pela execução da Lavra/Mina, quando 'Outros': "),
        [](Palco& p) {
            especificaTecnico(p, p.abre<frmMinRTExecLavra>(), QStringLiteral("IdMina"), 2, QStringLiteral("Command1"),
                              {QStringLiteral("GEOFÍSICO"), QStringLiteral("RESOLUÇÃO 1")});
        }};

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
            auto* tela = p.abre<frmProducaoBrutaMP>();
            Teclado maos{tela};
            clicaLinhaDe(maos, tela->TdbGridProdDados(), QStringLiteral("IdMina"), 2);
            QPushButton* kvt = tela->botaoTela(QStringLiteral("cmdSubstanciaKVT"));
            QVERIFY2(aoAlcance(kvt), "the KVT correlation is not offered");
            AoMostrarModal(
                tela,
                [](QWidget* dialogo) {
                    correlacionaKVT(dialogo, {{QStringLiteral("Ferro"), QStringLiteral("60")},
                                              {QStringLiteral("Manganês"), QStringLiteral("40")}});
                },
                true);
            QTest::mouseClick(kvt, Qt::LeftButton);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro alterado.")));
        }};

    // The distribution of raw products.
    t["mine: ore declared by its use alone, its sales added since"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio") + m,
         QStringLiteral("DELETE FROM tb_Mina_Distribuicao_Mercado_Consumidor") + m},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição da(s) seguinte(s) Mina(s)/Minério "
                       "que tiveram Movimentação de Produção Bruta - Venda e/ou Transferência para Transformação: "),
        [](Palco& p) {
            alteraDistribuicao<frmMinaMercConsumidorDistribuicao>(
                p, QStringLiteral("IdMina"), 2, [](const MaosDistribuicao& maos) {
                    destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Assis Brasil"),
                            QStringLiteral("100"));
                });
        }};
    t["mine: distribution below 80 %"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Distribuicao_Mercado_Consumidor_Municipio SET ParticipPercentualAproximada = "
                        "50") +
         m},
        QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
                       "Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda e/ou Transferência para "
                       "Transformação (pelo menos 80% da distribuição deverá ser informada): "),
        [](Palco& p) {
            alteraDistribuicao<frmMinaMercConsumidorDistribuicao>(
                p, QStringLiteral("IdMina"), 2, [](const MaosDistribuicao& maos) {
                    destino(maos, QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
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
            MaosDistribuicao maos(tela);
            maos.botao(TelaCapitulo::BotaoNovo);
            QCOMPARE(maos.itens(tela->listaUnidade()), QStringList{kMinaFalha.nome});
            QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Minério de Ferro Hematítico"));
            destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Assis Brasil"),
                    QStringLiteral("100"));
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
            maos.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("11144477735"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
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
            clicaLinhaDe(maos, tela->MSHFlexGrid1(), QStringLiteral("IdMina"), 2);
            QCOMPARE(tela->txtCPFCNPJ(0)->text(), QStringLiteral("111.444.777-35"));
            // The buyer as stored names no value nor use: the save asks for them too.
            MaosDistribuicao::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("100"));
            MaosDistribuicao::digitaValor(tela->txtValorProdBruto(0), QStringLiteral("5000"));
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
            QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
            QVERIFY(tela->TDBGMineriosII()->isVisible());
            QCOMPARE(tela->TDBGMineriosII()->quantidadeLinhas(), 1);
            clicaCelula(tela->TDBGMineriosII(), 0, 2);
            QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
            QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério de Ferro Hematítico"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};

    // The mine's labour.
    t["mine with movement and no workforce"] = {
        Unidade::Mina,
        {QStringLiteral("DELETE FROM tb_Mina_Minerador_Mao_Obra") + m},
        QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Mina(s): "),
        [](Palco& p) { maoDeObra(p.abre<frmMinMaoObra>(), p, kMinaFalha.nome, true); }};

    // The mine's investments, environment and mining cost.
    t["mine: no answer on investments"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador SET InvestimentoAnoBase = NULL") + m},
        QStringLiteral("Não há informação sobre Investimento da(s) seguinte(s) Mina(s): "),
        [](Palco& p) { semInvestimento(p.abre<frmMinCusInv>(), p, kMinaFalha.nome); }};
    t["mine: no environment"] = {
        Unidade::Mina,
        {QStringLiteral("UPDATE tb_Mina_Minerador SET ProgRecupAreasDegradadas = NULL, NumeroLicencaOperacao = NULL") +
         m},
        QStringLiteral("Não há informação sobre Meio Ambiente da(s) seguinte(s) Mina(s): "),
        [](Palco& p) {
            auto* tela = p.abre<frmMinMeioAmb>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbMina"), kMinaFalha.nome);
            MaosDistribuicao::digitaValor(tela->numero(QStringLiteral("txtEsteril")), QStringLiteral("1500"));
            MaosDistribuicao::digitaValor(tela->numero(QStringLiteral("txtReflorestada")), QStringLiteral("0"));
            maos.digita(QStringLiteral("txtNumero"), QStringLiteral("123"));
            tela->mskData()->setFocus(Qt::MouseFocusReason);
            tela->mskData()->setCursorPosition(0);
            Teclado::teclas(tela->mskData(), QStringLiteral("31122010"));
            maos.digita(QStringLiteral("txtOrgao"), QStringLiteral("feam"));
            for (const char* lista : {"lstMedidas", "lstImpacto"})
                tela->lista(QLatin1String(lista))->item(0)->setCheckState(Qt::Checked);
            maos.clica(QStringLiteral("ChkPRADE"));
            // On its caption, where the user clicks it: the option is wider than its text.
            auto* emExecucao = tela->opcao(QStringLiteral("optEmExecucao"));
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
            MaosCusto maos(tela, frmCustoLavraMina::cMarca);
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("UccmbMina"), kMinaFalha.nome);
            maos.escolheLinhas({0});
            QCOMPARE(tela->TxtMinerio()->text(), QStringLiteral("Minério de Ferro Hematítico"));
            // Its ore leaves the mine for transformation: the costs open once the user says the mining cost is
            // not declared jointly with the beneficiation's.
            QTest::mouseClick(tela->OptNao(), Qt::LeftButton);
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
            clicaLinhaDe(maos, tela->TDBGridCusto(), QStringLiteral("IdMina"), 2);
            QCOMPARE(tela->UccmbMina()->Text(), kMinaFalha.nome);
            clicaCelula(tela->TDBGrid2(), 0, frmCustoLavraMina::cUnitario);
            Teclado::teclas(tela->TDBGrid2()->visao(), QStringLiteral("50"));
            QTest::keyClick(tela->TDBGrid2()->visao(), Qt::Key_Return);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};

    // The distribution of beneficiated products and of mineral water.
    t["plant: product declared by its use alone, its sales added since"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Usina_Distribuicao_Mercado_Consumidor_Municipio") + u,
         QStringLiteral("DELETE FROM tb_Usina_Distribuicao_Mercado_Consumidor") + u},
        QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
                       "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                       "Venda/Transferência para Transformação: "),
        [](Palco& p) {
            alteraDistribuicao<frmUsinaMercConsumidorDistribuicao>(
                p, QStringLiteral("IdUsina"), 2, [](const MaosDistribuicao& maos) {
                    destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Acrelândia"),
                            QStringLiteral("100"));
                });
        }};

    // The principal buyers, CFEM and treatment cost of beneficiated products.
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
            QCOMPARE(tela->txtCPFCNPJ(0)->text(), QStringLiteral("111.444.777-35"));
            // The buyer as stored has no name, value nor use: the save asks for them too.
            maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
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
            QCOMPARE(tela->UccmbMina()->Text(), kUsinaFalha.nome);
            maos.digitaCelula(tela->TDBGrid2(), 0, frmCustoTratamentoUsina::cUnitario, QStringLiteral("70"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};

    // The technicians of the complex.
    t["water: technician assisting at another frequency, unspecified"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                        "ResponsavelTecnicoLavraFrequenciaAssistencia = '4', DescFreqAssistenciaOutros = NULL") +
         c},
        QStringLiteral("É necessário especificar a freqüência de assistência do(s) Responsável(is) Técnico(s) pela "
                       "execução da Lavra/Complexo(s) de Envasamento e/ou Balneário(s), quando 'Outra':"),
        [](Palco& p) {
            especificaTecnico(p, p.abre<frmAguaMineralRespLavra>(), QStringLiteral("IdAguaMineral"), 2,
                              QStringLiteral("Command2"), {QStringLiteral("QUINZENAL")});
        }};
    t["water: technician of another profession, unspecified"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET IdProfissao = 3, DescProfissaoOutros = NULL, "
                        "CONFEA_CREA = NULL")},
        QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do(s) Responsável(is) "
                       "Técnico(s) pela execução da Lavra/Complexo(s) de Envasamento e/ou Balneário(s), quando "
                       "'Outros':"),
        [](Palco& p) {
            especificaTecnico(p, p.abre<frmAguaMineralRespLavra>(), QStringLiteral("IdAguaMineral"), 2,
                              QStringLiteral("Command1"), {QStringLiteral("GEOFÍSICO"), QStringLiteral("RESOLUÇÃO 1")});
        }};

    // The investments, labour and environment of plants and complexes.
    t["plant: no answer on investments"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina SET InvestimentoAnoBase = NULL") + u},
        QStringLiteral("Não há informação sobre Investimento da(s) seguinte(s) Usina(s)/Proprietário: "),
        [](Palco& p) { semInvestimento(p.abre<frmUsinaCustoInvestimento>(), p, kUsinaFalha.nome); }};
    t["water: no answer on investments"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET InvestimentoAnoBase = NULL") + c},
        QStringLiteral("Não há informação sobre Investimentos do(s) seguinte(s) Complexo(s) de Envasamento e/ou "
                       "Balneário(s):"),
        [](Palco& p) { semInvestimento(p.abre<frmAguaMineralInvestimento>(), p, kComplexoFalha.nome); }};
    t["plant with movement and no workforce"] = {
        Unidade::Usina,
        {QStringLiteral("DELETE FROM tb_Usina_Mao_Obra") + u},
        QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Usina(s): "),
        [](Palco& p) { maoDeObra(p.abre<frmUsinaMaoDeObra>(), p, kUsinaFalha.nome, true); }};
    t["water: complex with movement and no workforce"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Mina_Minerador_Mao_Obra") + c},
        QStringLiteral("Não há informação sobre Mão-de-Obra do(s) seguinte(s) Complexo(s) de Envasamento e/ou "
                       "Balneário(s) que tiveram Movimentação de Produção:"),
        [](Palco& p) { maoDeObra(p.abre<frmAguaMineralMaoObra_Acidente>(), p, kComplexoFalha.nome, false); }};
    t["plant: no environment"] = {
        Unidade::Usina,
        {QStringLiteral("UPDATE tb_Usina SET AreaReflorestada = NULL") + u},
        QStringLiteral("Não há informação sobre Meio Ambiente da(s) seguinte(s) Usina(s)/Proprietário: "),
        [](Palco& p) {
            auto* tela = p.abre<frmUsinaMeioAmbiente>();
            Teclado maos{tela};
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("cmbUsina"), kUsinaFalha.nome);
            tela->lista(QStringLiteral("lstMedidas"))->item(0)->setCheckState(Qt::Checked);
            for (const auto& [campo, quantidade] :
                 {std::pair{"TxtReflorestada_Usina", "5"}, {"Txtefluentes", "300"}, {"txtRejeitos", "40"}})
                MaosDistribuicao::digitaValor(maos.campo<ValorMonetario>(QLatin1String(campo)),
                                              QLatin1String(quantidade));
            maos.clica(QStringLiteral("OptNao"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};

    // The CFEM and cost of mineral water.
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
            QCOMPARE(tela->cmbMina()->Text(), kComplexoFalha.nome);
            maos.botao(TelaCapitulo::BotaoSalvar);
            QVERIFY(p.mostrou(QStringLiteral("Registro incluído.")));
        }};
    t["water: bottled use without its cost"] = {
        Unidade::Complexo,
        {QStringLiteral("DELETE FROM tb_Agua_Mineral_Mina_Custo") + c},
        QStringLiteral("Não há informação sobre Custo do(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/"
                       "Uso/Destinação que tiveram Movimentação de Produção:"),
        [](Palco& p) {
            auto* tela = p.abre<frmCustoProducaoAgua>();
            MaosFolha maos(tela);
            if (tela->OperacaoForm != 1)
                maos.botao(TelaCapitulo::BotaoNovo);
            maos.escolhe(QStringLiteral("UccmbMina"), kComplexoFalha.nome);
            EscolheNaLista(tela->UCDenominaMinerio(), QStringLiteral("Envasamento"));
            maos.digitaCustos({QStringLiteral("300")});
            maos.digitaCelula(tela->TDBGrid2(), 0, frmCustoProducaoAgua::cUnitario, QStringLiteral("0,5"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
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
            QCOMPARE(maos.itens(tela->listaUnidade()), QStringList{kComplexoFalha.nome});
            destino(maos, QStringLiteral("Brasil"), QStringLiteral("AC"), QStringLiteral("Acrelândia"),
                    QStringLiteral("100"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro incluído."));
        }};
    t["water: distribution below 80 %"] = {
        Unidade::Complexo,
        {QStringLiteral("UPDATE tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio SET "
                        "ParticipPercentualAproximada = 50") +
         c},
        QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Distribuição do(s) seguinte(s) "
                       "Complexo(s) de Envasamento e/ou Balneário(s)/Linha de Envase que tiveram Movimentação de "
                       "Produção - Venda (pelo menos 80% da distribuição deverá ser informada):"),
        [](Palco& p) {
            alteraDistribuicao<frmAguaMineralMercConsumidorDistribuicao>(
                p, QStringLiteral("IdAguaMineral"), 2, [](const MaosDistribuicao& maos) {
                    destino(maos, QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
                });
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
            MaosDistribuicao::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("6000"));
            MaosDistribuicao::digitaValor(tela->txtValorProdBruto(0), QStringLiteral("1000"));
            maos.botao(TelaCapitulo::BotaoSalvar);
            QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
        }};
    return t;
}

CapituloCritica capitulo(Unidade unidade)
{
    return unidade == Unidade::Mina    ? CapituloLavra()
           : unidade == Unidade::Usina ? CapituloBeneficiamento()
                                       : CapituloAguaMineral();
}

QStringList executa(Unidade unidade)
{
    VerificacaoPendencias verificacao(kChave, false, {capitulo(unidade)});
    if (!verificacao.executa())
        qWarning() << "the run stopped:" << verificacao.erro().text();
    QStringList texto;
    for (const LinhaPendencia& l : verificacao.linhas())
        texto << l.situacao + QLatin1Char('|') + l.modulo + QLatin1Char('|') + l.descricao;
    return texto;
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
    const RelatorioTeste r(kChave);
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    CriaMinaCompleta(r, kMina);
    CriaUsinaCompleta(r, kUsina, kMina);
    CriaComplexoCompleto(r, kComplexo);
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
    const Caso c = casos().at(caso);
    const RelatorioTeste r(kChave);
    if (c.unidade == Unidade::Mina)
        CriaMinaCompleta(r, kMinaFalha);
    else if (c.unidade == Unidade::Usina)
        CriaUsinaCompleta(r, kUsinaFalha, kMina);
    else
        CriaComplexoCompleto(r, kComplexoFalha);
    const QStringList ok = executa(c.unidade);
    QCOMPARE(ok.size(), 1);
    QVERIFY(ok.first().startsWith(QStringLiteral("Ok|")));

    for (const QString& comando : c.estraga)
        ProgramaTeste::executa(comando);
    const QStringList achados = executa(c.unidade);
    QVERIFY2(std::any_of(achados.cbegin(), achados.cend(),
                         [&c](const QString& achado) { return achado.contains(c.mensagem); }),
             qPrintable(achados.join(QStringLiteral("\n"))));

    Palco palco{*m_janela, *m_programa};
    c.resolve(palco);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(executa(c.unidade), ok);
}

QTEST_MAIN(TstCriticasResolvidas)
#include "tst_criticasresolvidas.moc"
