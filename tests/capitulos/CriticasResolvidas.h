#pragma once
// Findings of the completeness check that one screen alone can clear, each made in a report and cleared through
// that screen as the user clears it. The report holds a complete registration and a mine, a plant and a
// mineral-water complex that pass every check ("Boa"), in one water balance, energy matrix and grouping of each kind;
// a row adds a second unit of one kind ("Falha") to them (or a third, or the report's only mine, or a plant of another
// owner), spoils it by its statements (or the registration's or the titles'), runs the unit's chapter (or the
// chapter it names) and finds the finding, then opens the screen in the fake main window, types what the finding asks
// for and saves; the chapter run again gives its "Ok" alone. What the rows of every chapter share: the report, the
// row's steps and the hands that several screens take. The rows are CasosCadastro.h, CasosLavra.h and
// CasosUnidades.h; kNaoVarridas, below, names every error of the check that no row makes, and why no row can.

#include "JanelaTeste.h"
#include "MaosDistribuicao.h"
#include "MaosInvestimento.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "UnidadesTeste.h"
#include "controls/AbasTela.h"
#include "controls/DialogoFrequenciaAssistencia.h"
#include "controls/DialogoProfissaoTecnico.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "reportfiles/CriticasAgua.h"
#include "reportfiles/CriticasCadastro.h"
#include "reportfiles/CriticasLavra.h"
#include "reportfiles/CriticasMatrizes.h"
#include "reportfiles/CriticasUsina.h"
#include "reportfiles/Pendencias.h"
#include "rights/legal/CaracterizacaoLegal.h"
#include "unidades/investimento/TelaInvestimento.h"
#include "unidades/maoobra/TelaMaoObra.h"
#include "unidades/membros/TelaConjuntoUnidades.h"
#include "unidades/mercado/TelaCompradores.h"
#include "unidades/tecnico/TelaTecnicoLavra.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <map>

namespace zev::teste::resolvidas {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
const QString kDono = QStringLiteral("33.333.333/0001-33");
// The declarant's representative and the report's preparer.
const QString kRepresentante = QStringLiteral("529.982.247-25");
const QString kResponsavel = QStringLiteral("390.533.447-05");
const MinaTeste kMina{1, QStringLiteral("Mina Boa"), QStringLiteral("000001"), 1};
const MinaTeste kMinaFalha{2, QStringLiteral("Mina Falha"), QStringLiteral("000002"), 2}; // in Assis Brasil (AC)
const UsinaTeste kUsina{1, QStringLiteral("USINA BOA"), kDono};
const UsinaTeste kUsinaFalha{2, QStringLiteral("USINA FALHA"), kDono}; // in Acrelândia (AC), as its mine
const ComplexoTeste kComplexo{1, QStringLiteral("Complexo Bom"), QStringLiteral("000011")};
const ComplexoTeste kComplexoFalha{2, QStringLiteral("Complexo Falha"), QStringLiteral("000012")};
// The complete units that come before the unit Falha by name, which is then the third of its kind.
const MinaTeste kMinaAntiga{3, QStringLiteral("Mina Antiga"), QStringLiteral("000003")};
const UsinaTeste kUsinaAntiga{3, QStringLiteral("USINA ANTIGA"), kDono};
const ComplexoTeste kComplexoAntigo{3, QStringLiteral("Complexo Antigo"), QStringLiteral("000013")};
// The plant Falha of another owner.
const QString kOutroDono = QStringLiteral("44.444.444/0001-44");
const UsinaTeste kUsinaOutroDono{4, QStringLiteral("USINA FALHA"), kOutroDono};

// The unit kind of the row's unit Falha; none for a row that spoils the registration or the titles.
enum class Unidade { Nenhuma, Mina, Usina, Complexo };

// Where the unit Falha stands among the units of its kind: the second; the third, after kMinaAntiga, kUsinaAntiga or
// kComplexoAntigo; the report's only mine, the complete one and its title deleted as their screens delete them; or a
// plant of another owner (kUsinaOutroDono).
enum class Posicao { Segunda, Terceira, Unica, OutroDono };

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
    // The chapter the finding is in, when it is not the unit's own (the registration, the titles, the groupings and
    // matrices).
    CapituloCritica (*capitulo)() = nullptr;
    // The other errors that the spoiled data gives, cleared by the same steps.
    QStringList tambem;
    Posicao posicao = Posicao::Segunda;
};

// An error of the check that no row of the sweep makes: its chapter, its message as the check words it, and why no
// row can clear it on one screen.
struct NaoVarrida {
    QString capitulo;
    QString mensagem;
    QString motivo;
};

inline const QList<NaoVarrida> kNaoVarridas{
    {QStringLiteral("Direitos Minerários"), QStringLiteral("Deve haver no mínimo 01 VELM cadastrado."),
     QStringLiteral("the title the legal characterization adds has no operational situation, which another screen "
                    "gives")},
    {QStringLiteral("Lavra"), QStringLiteral("Deve haver no mínimo 01 Mina cadastrada."),
     QStringLiteral("the mine the basic-data screen adds is in no grouping of titles and holds no ore, which other "
                    "screens give")},
    {QStringLiteral("Água Mineral"),
     QStringLiteral("Deve haver no mínimo 01 Complexo de Envasamento e/ou Balneário cadastrado."),
     QStringLiteral("the complex the basic-data screen adds is in no grouping of titles and has no source, which "
                    "other screens give")},
    {QStringLiteral("Água Mineral"),
     QStringLiteral("O(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/VELM deve(m) possuir no mínimo 01 "
                    "Captação cadastrada:"),
     QStringLiteral("the source the source screen adds has no classification, which the classification screen "
                    "gives")},
};

// The control must be there for the user, enabled and shown, before a step uses it.
inline bool aoAlcance(const QWidget* controle)
{
    return controle->isEnabled() && controle->isVisibleTo(controle->window());
}

// Clicks the row of the list whose column holds the value.
inline void clicaLinhaDe(const Teclado&, GradeLista* lista, const QString& coluna, const QVariant& valor)
{
    for (int i = 0; i < lista->totalRegistros(); ++i)
        if (lista->campo(i, coluna) == valor) {
            QTableView* visao = lista->visao();
            const QModelIndex indice = visao->model()->index(i, visao->horizontalHeader()->logicalIndex(0));
            visao->scrollTo(indice);
            QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no row with %1 = %2").arg(coluna, valor.toString())));
}

// On a distribution screen: a destination line typed and added, the destination entry open to the user.
inline void destino(const MaosDistribuicao& maos, const QString& pais, const QString& uf, const QString& municipio,
                    const QString& participacao)
{
    QVERIFY2(aoAlcance(maos.dist->UCcmbPais()) && aoAlcance(maos.dist->txtPercentual()),
             "the destination entry is off");
    maos.destino(pais, uf, municipio, participacao);
}

// The stored distribution of the unit's product shown from the declared list, a line or a use added, saved.
template <class Tela>
inline void alteraDistribuicao(Palco& p, const QString& coluna, qint64 unidade,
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
inline void clicaCelula(GradeMatriz* grade, int linha, int coluna)
{
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    const QModelIndex indice = visao->model()->index(linha, coluna);
    visao->scrollTo(indice);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
}

// Types into a cell of an array grid and takes it with Enter.
inline void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto)
{
    clicaCelula(grade, linha, coluna);
    Teclado::teclas(grade->visao(), texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// A tab of a tab control clicked.
inline void clicaAba(AbasTela* abas, int aba)
{
    QTabBar* barra = abas->barra();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(aba).center());
}

// Clicks into a box of several lines, selects what it holds and types over it.
inline void digitaLinhas(QPlainTextEdit* caixa, const QString& texto)
{
    QTest::mouseClick(caixa->viewport(), Qt::LeftButton);
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    Teclado::teclas(caixa, texto);
}

// A point south of the equator typed into a coordinates control, degrees and minutes as digits; with `outro`, added
// after the points it holds ("Incluir Ponto" first).
inline void digitaPonto(UCCoordenadas* coordenadas, const QString& latitude, const QString& longitude,
                        bool outro = false)
{
    if (outro)
        QTest::mouseClick(coordenadas->ToolbarMovCoord()->widgetForAction(coordenadas->botao(1)), Qt::LeftButton);
    QTest::mouseClick(coordenadas->optSul(), Qt::LeftButton, {}, QPoint(6, coordenadas->optSul()->height() / 2));
    for (const auto& [campo, texto] :
         {std::pair{coordenadas->mskLatitude(), latitude}, {coordenadas->mskLongitude(), longitude}}) {
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClick(campo, Qt::Key_Home);
        Teclado::teclas(campo, texto);
    }
    QTest::keyClick(coordenadas->mskLongitude(), Qt::Key_Tab);
}

// In the KVT correlation dialog: each KVT substance with its share added for the substance offered, then OK.
inline void correlacionaKVT(QWidget* dialogo, const QList<std::pair<QString, QString>>& partes)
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
inline void especifica(QWidget* dialogo, const QList<QPlainTextEdit*>& caixas, const QStringList& textos)
{
    for (int i = 0; i < caixas.size(); ++i) {
        QTest::mouseClick(caixas.at(i)->viewport(), Qt::LeftButton);
        Teclado::teclas(caixas.at(i), textos.at(i));
    }
    QTest::mouseClick(dialogo->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
}

// On a technician screen: the unit's period shown from the list, a specification asked by the button that the
// choice of "OUTRA" shows, typed, and the period saved.
inline void especificaTecnico(Palco& p, TelaTecnicoLavra* tela, const QString& coluna, qint64 unidade,
                              const QString& botao, const QStringList& textos)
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
inline void maoDeObra(TelaMaoObra* tela, Palco& p, const QString& unidade, bool consolidado)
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
inline void semInvestimento(TelaInvestimento* tela, Palco& p, const QString& unidade)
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

// On a grouping or matrix screen: its stored set shown, the unit Falha, offered in the list of its kind, added to it,
// and the set saved.
inline void incluiNoConjunto(Palco& p, TelaConjuntoUnidades* tela, const QString& lista, const QString& unidade)
{
    Teclado maos{tela};
    QCOMPARE(tela->OperacaoForm, 0);
    QListWidget* oferecidas = tela->lista(lista);
    const QList<QListWidgetItem*> achadas = oferecidas->findItems(unidade, Qt::MatchExactly);
    QVERIFY2(!achadas.isEmpty() && aoAlcance(oferecidas), "the unit is not offered");
    QTest::mouseClick(oferecidas->viewport(), Qt::LeftButton, {}, oferecidas->visualItemRect(achadas.first()).center());
    maos.clica(QStringLiteral("cmdAdicionar"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(p.ultima(), QStringLiteral("Registro alterado."));
}

// On the principal-buyers screen of mines and plants: the figures, a destination and a use of the internal
// market's frame.
inline void figurasDoComprador(const Teclado& maos, TelaCompradores* tela, const QString& quantidade, const QString& uf,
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

// The chapter a row's finding is in: the one it names, or its unit's (the registration's for a row of no unit).
inline CapituloCritica CapituloDoCaso(const Caso& caso)
{
    if (caso.capitulo)
        return caso.capitulo();
    switch (caso.unidade) {
    case Unidade::Mina:
        return CapituloLavra();
    case Unidade::Usina:
        return CapituloBeneficiamento();
    case Unidade::Complexo:
        return CapituloAguaMineral();
    case Unidade::Nenhuma:
        break;
    }
    return CapituloCadastro();
}

// The catalogue of every chapter the program's check runs, in its order, by the chapter's label.
inline QList<std::pair<QString, QList<Critica>>> Catalogos()
{
    return {
        {QStringLiteral("Cadastro"), CriticasCadastro()},
        {QStringLiteral("Direitos Minerários"), CriticasDireitosMinerarios()},
        {QStringLiteral("Lavra"), CriticasLavra()},
        {QStringLiteral("Beneficiamento"), CriticasBeneficiamento()},
        {QStringLiteral("Água Mineral"), CriticasAguaMineral()},
        {QStringLiteral("Máquinas e Equipamentos"), CriticasMaquinasEquipamentos()},
        {QStringLiteral("Insumos"), CriticasInsumos()},
        {QStringLiteral("Balanço Hídrico"), CriticasBalancoHidrico()},
        {QStringLiteral("Matriz Energética"), CriticasMatrizEnergetica()},
    };
}

// Whether a check of the chapter that words its message so is an error (a message may word an error and a warning).
inline bool EhErro(const QString& capitulo, const QString& mensagem)
{
    for (const auto& [rotulo, criticas] : Catalogos())
        if (rotulo == capitulo)
            for (const Critica& critica : criticas)
                if (critica.tipo == TipoPendencia::Erro && critica.mensagem.trimmed() == mensagem.trimmed())
                    return true;
    return false;
}

inline QStringList executa(const Caso& caso)
{
    VerificacaoPendencias verificacao(kChave, false, {CapituloDoCaso(caso)});
    if (!verificacao.executa())
        qWarning() << "the run stopped:" << verificacao.erro().text();
    QStringList texto;
    for (const LinhaPendencia& l : verificacao.linhas())
        texto << l.situacao + QLatin1Char('|') + l.modulo + QLatin1Char('|') + l.descricao;
    return texto;
}

// The declarant's registration as its screens store it: the company's name, legal nature, activity and head office,
// one representative, and the report's preparer, a mining engineer with registration and ART who lets the agency
// publish the data.
inline void CriaCadastro(const RelatorioTeste& r)
{
    Sql(QStringLiteral(
            "INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome, IdProfissao, NumeroCREA, IdJurisdicaoCREA, "
            "Endereco, Bairro, IdMunicipio, CEP, Email, TelefoneFixo1, DivulgacaoDados) VALUES (?, 'JOSE', 1, "
            "'12/SP', 26, 'RUA C, 30', 'CENTRO', 4889, '13010-000', 'jose@a.com', '(19)3333-0002', 1)"),
        {kResponsavel});
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("MINERAÇÃO TESTE")},
                  {QStringLiteral("IdNaturezaJuridica"), 5},
                  {QStringLiteral("IdAtividadeEconomicaPrincipal"), 2},
                  {QStringLiteral("ResponsavelZevCPF"), kResponsavel},
                  {QStringLiteral("ResponsavelZevNumeroART"), QStringLiteral("ART-1")},
                  {QStringLiteral("ResponsavelZevDataArt"), QStringLiteral("10/03/2008")},
                  {QStringLiteral("ResponsavelZevIdJurisdicaoART"), 11}});
    r.linha(QStringLiteral("tb_Endereco_Complementar"),
            {{QStringLiteral("IdEnderecoComplementar"), 1},
             {QStringLiteral("Sede"), 1},
             {QStringLiteral("Endereco"), QStringLiteral("RUA A, 10")},
             {QStringLiteral("Bairro"), QStringLiteral("CENTRO")},
             {QStringLiteral("IdMunicipio"), 4889},
             {QStringLiteral("CEP"), QStringLiteral("13010-000")},
             {QStringLiteral("TelefoneFixo1"), QStringLiteral("(19)3333-0000")}});
    r.linha(QStringLiteral("tb_Representante_VELM"),
            {{QStringLiteral("RepresentanteVELMCPF"), kRepresentante},
             {QStringLiteral("Nome"), QStringLiteral("JOANA")},
             {QStringLiteral("Endereco"), QStringLiteral("RUA B, 20")},
             {QStringLiteral("Bairro"), QStringLiteral("CENTRO")},
             {QStringLiteral("IdMunicipio"), 4889},
             {QStringLiteral("CEP"), QStringLiteral("13010-000")},
             {QStringLiteral("TelefoneFixo1"), QStringLiteral("(19)3333-0001")}});
}

// The report of the complete registration and units, before each row; the user has switched the screens' tips off.
inline void CriaRelatorio()
{
    ProgramaTeste::executa(
        QStringLiteral("INSERT INTO tb_tela_dicas (Dicas, AgrupamentoLavra, AgrupamentoAgua, "
                       "ReservaMineral, Retificacao, Geologia, Substancia) VALUES (1, 1, 1, 1, 1, 1, "
                       "1)"));
    const RelatorioTeste r(kChave);
    CriaCadastro(r);
    CriaMinaCompleta(r, kMina);
    CriaUsinaCompleta(r, kUsina, kMina);
    CriaComplexoCompleto(r, kComplexo);
    CriaMatrizesEAgrupamentos(r, 1, {{kMina.id}, {{kDono, kUsina.id}}, {kComplexo.id}});
}

// The row's unit Falha added to the report where the row puts it, with the complete unit that comes before it.
inline void AcrescentaFalha(const Caso& c)
{
    const RelatorioTeste r(kChave);
    const bool terceira = c.posicao == Posicao::Terceira;
    switch (c.unidade) {
    case Unidade::Mina:
        for (const MinaTeste& mina :
             terceira ? QList<MinaTeste>{kMinaAntiga, kMinaFalha} : QList<MinaTeste>{kMinaFalha}) {
            CriaMinaCompleta(r, mina);
            IncluiNasMatrizesEAgrupamentos(r, 1, {{mina.id}, {}, {}});
        }
        if (c.posicao == Posicao::Unica) {
            // The complete mine's title deleted on the legal characterization, the mine on its basic data.
            QSqlError erro;
            QVERIFY2(direitos::ExcluirRegistro(kChave, {kMina.velm, kAnoMina}, &erro), qPrintable(erro.text()));
            QVERIFY2(mineracao::ExcluiMina(kChave, kMina.id, QString(), &erro), qPrintable(erro.text()));
        }
        break;
    case Unidade::Usina: {
        const UsinaTeste falha = c.posicao == Posicao::OutroDono ? kUsinaOutroDono : kUsinaFalha;
        for (const UsinaTeste& usina : terceira ? QList<UsinaTeste>{kUsinaAntiga, falha} : QList<UsinaTeste>{falha}) {
            CriaUsinaCompleta(r, usina, kMina);
            IncluiNasMatrizesEAgrupamentos(r, 1, {{}, {{usina.dono, usina.id}}, {}});
        }
        break;
    }
    case Unidade::Complexo:
        for (const ComplexoTeste& complexo :
             terceira ? QList<ComplexoTeste>{kComplexoAntigo, kComplexoFalha} : QList<ComplexoTeste>{kComplexoFalha}) {
            CriaComplexoCompleto(r, complexo);
            IncluiNasMatrizesEAgrupamentos(r, 1, {{}, {}, {complexo.id}});
        }
        break;
    case Unidade::Nenhuma:
        break;
    }
}

// A row's steps: the unit Falha added and its chapter "Ok", spoiled and its findings there, cleared on its screen
// and its chapter "Ok" again.
inline void ResolveNaTela(const Caso& c, JanelaTeste& janela, ProgramaTeste& programa)
{
    AcrescentaFalha(c);
    if (QTest::currentTestFailed())
        return;
    const QStringList ok = executa(c);
    QVERIFY2(ok.size() == 1 && ok.first().startsWith(QStringLiteral("Ok|")), qPrintable(ok.join(QLatin1Char('\n'))));

    for (const QString& comando : c.estraga)
        ProgramaTeste::executa(comando);
    const QStringList achados = executa(c);
    // A message that words an error is found as the error.
    const QString capitulo = CapituloDoCaso(c).rotulo;
    for (const QString& mensagem : QStringList{c.mensagem} + c.tambem) {
        const QString tipo = EhErro(capitulo, mensagem) ? QStringLiteral("Erro|") : QString();
        QVERIFY2(std::any_of(achados.cbegin(), achados.cend(),
                             [&](const QString& achado) {
                                 return achado.startsWith(tipo) && achado.contains(mensagem.trimmed());
                             }),
                 qPrintable(mensagem + QStringLiteral("\nnot among:\n") + achados.join(QStringLiteral("\n"))));
    }

    Palco palco{janela, programa};
    c.resolve(palco);
    if (QTest::currentTestFailed()) {
        qWarning() << "the screen told:" << Textos(programa.mensagens());
        return;
    }
    QVERIFY(janela.fechaTela());
    QCOMPARE(executa(c), ok);
}

} // namespace zev::teste::resolvidas
