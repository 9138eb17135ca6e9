#pragma once
// Findings of the completeness check that one screen alone can clear, each made in a report and cleared through
// that screen as the user clears it. The report holds a mine, a plant and a mineral-water complex that pass every
// check ("Boa"), in one water balance, energy matrix and grouping of each kind; a row adds a second unit of one
// kind ("Falha") to them, spoils it by its statements, runs the unit's chapter (or the grouping's or matrix's) and
// finds the finding, then opens the screen in the fake main window, types what the finding asks for and saves; the
// chapter run again gives its "Ok" alone. What the rows of every chapter share: the report, the row's steps and the
// hands that several screens take.

#include "JanelaTeste.h"
#include "MaosDistribuicao.h"
#include "MaosInvestimento.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "UnidadesTeste.h"
#include "controls/DialogoFrequenciaAssistencia.h"
#include "controls/DialogoProfissaoTecnico.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "reportfiles/CriticasAgua.h"
#include "reportfiles/CriticasLavra.h"
#include "reportfiles/CriticasMatrizes.h"
#include "reportfiles/CriticasUsina.h"
#include "reportfiles/Pendencias.h"
#include "unidades/investimento/TelaInvestimento.h"
#include "unidades/maoobra/TelaMaoObra.h"
#include "unidades/membros/TelaConjuntoUnidades.h"
#include "unidades/mercado/TelaCompradores.h"
#include "unidades/tecnico/TelaTecnicoLavra.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <map>

namespace zev::teste::resolvidas {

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
    // The chapter the finding is in, when it is not the unit's own (the groupings and matrices).
    CapituloCritica (*capitulo)() = nullptr;
};

// The control must be there for the user, enabled and shown, before a step uses it.
inline bool aoAlcance(const QWidget* controle)
{
    return controle->isEnabled() && controle->isVisibleTo(controle->window());
}

// Clicks the row of the declared list whose column holds the value.
inline void clicaLinhaDe(const Teclado& maos, GradeLista* lista, const QString& coluna, const QVariant& valor)
{
    for (int i = 0; i < lista->totalRegistros(); ++i)
        if (lista->campo(i, coluna) == valor) {
            maos.clicaLinha(i);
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

inline CapituloCritica capitulo(Unidade unidade)
{
    return unidade == Unidade::Mina    ? CapituloLavra()
           : unidade == Unidade::Usina ? CapituloBeneficiamento()
                                       : CapituloAguaMineral();
}

inline QStringList executa(const Caso& caso)
{
    VerificacaoPendencias verificacao(kChave, false, {caso.capitulo ? caso.capitulo() : capitulo(caso.unidade)});
    if (!verificacao.executa())
        qWarning() << "the run stopped:" << verificacao.erro().text();
    QStringList texto;
    for (const LinhaPendencia& l : verificacao.linhas())
        texto << l.situacao + QLatin1Char('|') + l.modulo + QLatin1Char('|') + l.descricao;
    return texto;
}

// The report of the complete units, before each row.
inline void CriaRelatorio()
{
    const RelatorioTeste r(kChave);
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    CriaMinaCompleta(r, kMina);
    CriaUsinaCompleta(r, kUsina, kMina);
    CriaComplexoCompleto(r, kComplexo);
    CriaMatrizesEAgrupamentos(r, 1, {{kMina.id}, {{kDono, kUsina.id}}, {kComplexo.id}});
}

// A row's steps: the unit Falha added and its chapter "Ok", spoiled and its finding there, cleared on its screen
// and its chapter "Ok" again.
inline void ResolveNaTela(const Caso& c, JanelaTeste& janela, ProgramaTeste& programa)
{
    const RelatorioTeste r(kChave);
    if (c.unidade == Unidade::Mina) {
        CriaMinaCompleta(r, kMinaFalha);
        IncluiNasMatrizesEAgrupamentos(r, 1, {{kMinaFalha.id}, {}, {}});
    } else if (c.unidade == Unidade::Usina) {
        CriaUsinaCompleta(r, kUsinaFalha, kMina);
        IncluiNasMatrizesEAgrupamentos(r, 1, {{}, {{kDono, kUsinaFalha.id}}, {}});
    } else {
        CriaComplexoCompleto(r, kComplexoFalha);
        IncluiNasMatrizesEAgrupamentos(r, 1, {{}, {}, {kComplexoFalha.id}});
    }
    const QStringList ok = executa(c);
    QCOMPARE(ok.size(), 1);
    QVERIFY(ok.first().startsWith(QStringLiteral("Ok|")));

    for (const QString& comando : c.estraga)
        ProgramaTeste::executa(comando);
    const QStringList achados = executa(c);
    QVERIFY2(std::any_of(achados.cbegin(), achados.cend(),
                         [&c](const QString& achado) { return achado.contains(c.mensagem); }),
             qPrintable(achados.join(QStringLiteral("\n"))));

    Palco palco{janela, programa};
    c.resolve(palco);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(janela.fechaTela());
    QCOMPARE(executa(c), ok);
}

} // namespace zev::teste::resolvidas
