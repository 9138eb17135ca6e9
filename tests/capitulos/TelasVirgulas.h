#pragma once
// What the sweep of the decimal comma over the chapter screens (tst_virgulas.cpp) knows: the rows typed into a box that
// shows decimals; the figures the report's tables and a dialog's lists hold, where a figure typed is looked for once
// saved; the boxes a screen works out itself; what a screen's save asks for before it stores a figure typed into one
// of its boxes; the report a screen is walked on where the one whose screens all show a stored record keeps its boxes
// out of view; and the controls of a window it walks (the fields of figures, the tabs, the options' answers, a grid's
// cells).

#include "MaosDistribuicao.h"
#include "RelatorioFiguras.h"
#include "VarreduraCapitulos.h"
#include "controls/DigitacaoFigura.h"
#include "controls/GradeFlex.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "rights/cessao/CessaoArrendamento.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace zev::teste::virgulas {

// A row of keys typed into a box that shows decimals: the figure it must show once left, and store; the keys at which a
// note must be on view (none: at none), and its words.
struct Linha {
    QString teclas;
    double figura;
    int nota = -1;
    int notaAte = -1;
    QString palavras;
    // The clipboard's text for a paste.
    QString colado;
};

inline QList<Linha> LinhasDaCaixa(int decimais)
{
    const QString zeros(decimais - 1, u'0');
    const QString alem(decimais + 1, u'5');
    return {
        {QStringLiteral("80,5"), 80.5},
        {QStringLiteral("100,"), 100},
        {QStringLiteral("0,5"), 0.5},
        {QStringLiteral("48000,5"), 48000.5},
        {QStringLiteral("80p5"), 80.5},
        {QStringLiteral("80v5"), 80.5},
        {QStringLiteral("80m5"), 80.5},
        {QStringLiteral("805") + zeros, 80.5},
        {QStringLiteral("80,5") + zeros, 80.5},
        {QStringLiteral("80,") + alem, decimais == 2 ? 80.55 : 80.555, 3 + decimais, 3 + decimais,
         NotaCasasDecimais(decimais)},
        {QStringLiteral("80,5,5"), 80.5, 4, 5, NotaSegundaVirgula(decimais)},
        {QStringLiteral("C"), 80.5, -1, -1, {}, QStringLiteral("80,5")},
    };
}

// ---- figures written as text -------------------------------------------------------------------------------------

// What a control of figures holds before a row's text goes in: nothing; a figure typed ("80,5") and completed as the
// control was left; that figure saved and the stored record shown again; the zero the screen shows for a figure not
// given; a figure given with a decimal more than the control shows (stored so before, or imported).
enum class Antes { Vazio, Completada, Guardada, Zero, Mais };
// Where the text goes in: where the caret stands as the control is entered; after End; after a click at the end of
// the text; after Home; over what a double click on the comma selects.
enum class Onde { Entrada, Fim, CliqueNoFim, Inicio, DuploClique };

// A text the user writes a figure with, typed key by key and pasted whole into a control with decimals.
struct EscritaDeFigura {
    QString texto;
    Antes antes = Antes::Vazio;
    Onde onde = Onde::Entrada;

    QString nome() const
    {
        static const char* const antes[] = {"empty", "holding its figure completed", "holding its figure stored",
                                            "showing its 0", "holding a figure of a decimal more"};
        static const char* const onde[] = {"", ", End", ", a click at the end", ", Home",
                                           ", a double click on the comma"};
        return QStringLiteral("\"%1\" into the control %2%3")
            .arg(texto, QLatin1String(antes[int(this->antes)]), QLatin1String(onde[int(this->onde)]));
    }
};

inline QList<EscritaDeFigura> LinhasEscritas()
{
    QList<EscritaDeFigura> linhas;
    for (const char* texto :
         {"1.000", "1.000,5", "48.000,50", "80.5", "12.5", "1.0.0", "0,507", "1.500", "0,500", "-5"})
        linhas << EscritaDeFigura{QString::fromLatin1(texto)};
    // Entered and left with no key.
    linhas << EscritaDeFigura{QString(), Antes::Mais};
    for (const Antes antes : {Antes::Completada, Antes::Guardada, Antes::Zero})
        linhas << EscritaDeFigura{QStringLiteral(",5"), antes, Onde::Fim}
               << EscritaDeFigura{QStringLiteral("80,5"), antes, Onde::Fim}
               << EscritaDeFigura{QStringLiteral("80,5"), antes, Onde::CliqueNoFim}
               << EscritaDeFigura{QStringLiteral("80,5"), antes, Onde::Inicio}
               << EscritaDeFigura{QStringLiteral("80,5"), antes, Onde::DuploClique};
    return linhas;
}

// The figure of a decimal more than a control of `casas` decimals shows (kCasasLivres: it shows them all).
inline QString FiguraDeCasaAMais(int casas)
{
    return QStringLiteral("0,5") + QString(std::max(casas, 2) - 1, u'0') + u'7';
}

// What a row must leave in a control of `casas` decimals (kCasasLivres: as many as typed) that showed `mostrado` as it
// was entered: the figure it holds once left (none: nothing), and the first of its keys refused and told (a paste is
// one key; -1: none). `sinal`: the minus, which a control that takes no negative figure refuses and told, the figure
// then nothing, and one that takes it keeps.
struct Esperada {
    std::optional<double> figura;
    int recusada = -1;
    bool sinal = false;
};

inline Esperada Espera(const EscritaDeFigura& l, int casas, const QString& mostrado, bool colada)
{
    if (l.antes == Antes::Mais)
        return {LeNumero(FiguraDeCasaAMais(casas))};
    if (l.texto == u"-5")
        return {-5, -1, true};
    // A text the control edits as it stands: its figure kept, pasted or typed where a key refuses.
    const bool editado = l.antes == Antes::Completada || l.antes == Antes::Guardada;
    if (!editado || l.onde == Onde::DuploClique) {
        // Into nothing, over the zero shown or over the whole figure selected: the figure the text is written with.
        const std::optional<double> nada = l.antes == Antes::Zero ? std::optional<double>(0) : std::nullopt;
        if (l.texto == u"1.0.0")
            return {colada ? nada : std::optional<double>(1), colada ? 0 : 3};
        if (l.texto == u"0,507" && casas == 2)
            return {colada ? nada : std::optional<double>(0.5), colada ? 0 : 4};
        static const QHash<QString, double> figuras{
            {QStringLiteral("1.000"), 1000},
            {QStringLiteral("1.000,5"), 1000.5},
            {QStringLiteral("48.000,50"), 48000.5},
            {QStringLiteral("80.5"), 80.5},
            {QStringLiteral("12.5"), 12.5},
            {QStringLiteral("0,507"), 0.507},
            {QStringLiteral("1.500"), 1500},
            {QStringLiteral("0,500"), 0.5},
            {QStringLiteral(",5"), 0.5},
            {QStringLiteral("80,5"), 80.5},
        };
        return {figuras.value(l.texto)};
    }
    // Into a figure: a paste refused whole, a second comma refused with the digits after it; before the end the digits
    // go into the whole part, at the end they are decimals while the control takes them.
    const std::optional<double> antes = LeNumero(mostrado);
    if (colada || l.texto == u",5")
        return {antes, 0};
    if (l.onde == Onde::Inicio)
        return {LeNumero(QStringLiteral("80") + mostrado), 2};
    QString texto = mostrado;
    int tomadas = 0;
    for (const QChar c : {u'8', u'0'}) {
        QString decimais = texto.mid(texto.indexOf(u',') + 1) + c;
        while (decimais.endsWith(u'0'))
            decimais.chop(1);
        if (casas >= 0 && decimais.size() > casas)
            break;
        texto += c;
        ++tomadas;
    }
    return {LeNumero(texto), tomadas};
}

// The whole digits of a figure.
inline int Inteiros(double figura)
{
    return static_cast<int>(QString::number(std::trunc(std::abs(figura)), 'f', 0).size());
}

// The figures a stored value holds: a number, or a text that is one, or those written with a comma in a text (a
// ratio's '8,05/1,00').
inline QList<double> FigurasDoValor(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::LongLong ||
        valor.typeId() == QMetaType::Int)
        return {valor.toDouble()};
    const QString texto = valor.toString();
    if (texto.isEmpty() || !texto.at(0).isDigit())
        return {};
    if (const std::optional<double> figura = LeNumero(texto))
        return {*figura};
    QList<double> figuras;
    static const QRegularExpression outros(QStringLiteral("[^0-9.,]+"));
    for (const QString& parte : texto.split(outros, Qt::SkipEmptyParts))
        if (parte.contains(u','))
            if (const std::optional<double> figura = LeNumero(parte))
                figuras << *figura;
    return figuras;
}

// The figures the report's rows hold in each column of the tables given ("tabela.Coluna"), each column's sorted.
using Guardadas = QMap<QString, QList<double>>;

inline Guardadas Guarda(const ChaveRelatorio& chave, const QStringList& tabelas)
{
    Guardadas guardadas;
    for (const QString& tabela : tabelas) {
        QSqlQuery q = Sql(QStringLiteral("SELECT * FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(tabela),
                          {chave.declarante, chave.anoBase});
        while (q.next()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                guardadas[tabela + u'.' + r.fieldName(i)] << FigurasDoValor(q.value(i));
        }
    }
    for (QList<double>& figuras : guardadas)
        std::sort(figuras.begin(), figuras.end());
    return guardadas;
}

inline bool Iguais(double a, double b)
{
    return std::abs(a - b) < 1e-9 * std::max(1.0, std::abs(a));
}

// How many times the column holds the figure.
inline qsizetype Quantas(const QList<double>& figuras, double figura)
{
    return std::count_if(figuras.cbegin(), figuras.cend(), [figura](double f) { return Iguais(f, figura); });
}

// Where a box's figure goes: the figure typed to find it, the columns that took it and what they held then.
struct Destino {
    double sonda = 0;
    Guardadas colunas;
    QStringList tabelas;
    // In the window's own lists, not in the report's tables: a dialog's whose screen refuses to store the record the
    // large report shows it for a reason of that record's own.
    bool naJanela = false;
};

// The figures the window's lists show, by list and cell ("msfgTransferencia[1,2]").
inline Guardadas GuardaNaJanela(const QWidget* janela)
{
    Guardadas guardadas;
    for (const GradeFlex* lista : janela->findChildren<GradeFlex*>())
        for (int l = 0; l < lista->linhas(); ++l)
            for (int c = 0; c < lista->colunas(); ++c)
                guardadas[QStringLiteral("%1[%2,%3]").arg(lista->objectName()).arg(l).arg(c)]
                    << FigurasDoValor(lista->texto(l, c));
    return guardadas;
}

// The boxes and fields a screen works out from the others and keeps closed to typing: the stocks that follow from a
// movement, the grades that follow from the contained quantities (a mine's reserves show theirs in one-line fields).
inline const QStringList kCalculadas{
    QStringLiteral("frmProducaoBrutaMP/txtEstFinal"),       QStringLiteral("frmProducaoBrutaMP/EstFinalReal"),
    QStringLiteral("frmProducaoBrutaMP/txtResMedTeor"),     QStringLiteral("frmProducaoBeneficiadaMP/txtResMedTeor"),
    QStringLiteral("frmMinRecursosMinerais/txtResMedTeor"), QStringLiteral("frmMinRecursosMinerais/txtResIndTeor"),
    QStringLiteral("frmMinRecursosMinerais/txtResInfTeor"), QStringLiteral("frmMinRecursosMinerais/txtResMinTeor"),
};

// What a screen's save asks for before it stores a figure typed into one of its boxes, as the user gives it: the box
// of the window (its path) and the steps.
struct Preparo {
    const char* tela;
    const char* caixa;
    std::function<void(JanelaDaVarredura&)> passo;
};

// A share a distribution screen takes into its list by its button: the lines there taken out first (the shares may not
// go over 100), a line of the figure added.
inline void IncluiParticipacao(JanelaDaVarredura& j, bool destino)
{
    auto* tela = qobject_cast<TelaDistribuicao*>(j.janela);
    if (tela == nullptr)
        return;
    MaosDistribuicao maos(tela);
    GradeMatriz* grade = tela->findChild<GradeMatriz*>(destino ? QStringLiteral("tdbgMunicipios")
                                                               : QStringLiteral("tdbgConsumoSetorial"));
    // The two destination buttons' names are crossed with what they do.
    const QString exclui = destino ? QStringLiteral("cmdIncluirMunicipio") : QStringLiteral("cmdExcluirUso");
    for (int vez = 0; grade != nullptr && grade->quantidadeLinhas() > 0 && vez < 20; ++vez) {
        int coluna = 0;
        while (coluna < grade->quantidadeColunas() && !AceitaFoco(grade, coluna))
            ++coluna;
        maos.clicaLinha(grade, 0, coluna);
        maos.clica(exclui);
    }
    if (destino) {
        maos.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Argentina"));
        maos.clica(QStringLiteral("cmdExcluirMunicipio"));
    } else {
        maos.escolheUso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"));
        maos.clica(QStringLiteral("cmdIncluirUso"));
    }
}

inline const QList<Preparo>& Preparos()
{
    const auto sinal = [](JanelaDaVarredura& j) { Clica(j.janela, QStringLiteral("Option1")); };
    const auto destino = [](JanelaDaVarredura& j) { IncluiParticipacao(j, true); };
    const auto uso = [](JanelaDaVarredura& j) { IncluiParticipacao(j, false); };
    static const QList<Preparo> preparos{
        // An adjustment of the stock is told with its sign.
        {"frmProducaoBrutaMP", "txtAjustEstoq", sinal},
        // The reserve that can be mined is no more than the measured and indicated ones.
        {"frmMinRecursosMinerais", "txtResMedCont",
         [](JanelaDaVarredura& j) {
             if (auto* lavravel = j.janela->findChild<ValorMonetario*>(QStringLiteral("txtResMinCont")))
                 lavravel->setText(QStringLiteral("0,01"));
         }},
        // A share goes into its list by its button.
        {"frmMinaMercConsumidorDistribuicao", "txtPercentual", destino},
        {"frmUsinaMercConsumidorDistribuicao", "txtPercentual", destino},
        {"frmAguaMineralMercConsumidorDistribuicao", "txtPercentual", destino},
        {"frmMinaMercConsumidorDistribuicao", "txtPercentualSetorial", uso},
        {"frmUsinaMercConsumidorDistribuicao", "txtPercentualSetorial", uso},
    };
    return preparos;
}

// The report whose screens all show a stored record, its first title ceded in part and leased in part: the areas of
// the cession and of the lease are both on view on the record the condition's screen shows.
inline ChaveRelatorio RelatorioCessaoParcial()
{
    using namespace figuras;
    RelatorioFiguras();
    Sql(QStringLiteral(
            "UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMCedido = 1, VELMArrendado = 1 WHERE "
            "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ?"),
        {kRelatorio.declarante, kRelatorio.anoBase, kVelm});
    // A title wide enough for the widest figure of the rows.
    Sql(QStringLiteral("UPDATE tb_VELM_Minerador SET Area = 100000 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                       "VELM = ?"),
        {kRelatorio.declarante, kRelatorio.anoBase, kVelm});
    Sql(QStringLiteral(
            "DELETE FROM tb_VELM_Minerador_Cessao_Arrendamento WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
            "AND VELM = ?"),
        {kRelatorio.declarante, kRelatorio.anoBase, kVelm});
    const direitos::AbaCondicao cessao{QStringLiteral("1"),
                                       QStringLiteral("10/05/2005"),
                                       QStringLiteral("30,00"),
                                       QStringLiteral("___.___/____"),
                                       QString(),
                                       {{kFornecedor, QStringLiteral("MINERACAO OMEGA")}}};
    const direitos::AbaCondicao arrendamento{
        QStringLiteral("5"), QStringLiteral("10/05/2005"), QStringLiteral("50,00"),
        QString(),           QStringLiteral("31/12/2015"), {{kComprador, QStringLiteral("SIDERURGICA DELTA")}}};
    int linhas = 0;
    QSqlError erro;
    if (!direitos::IncluiCondicaoTitularidade(kRelatorio, {kVelm, kAnoVelm}, {cessao, arrendamento, false}, linhas,
                                              &erro))
        qFatal("the title's condition was not stored: %s", qPrintable(erro.text()));
    return kRelatorio;
}

// The screens whose boxes the report whose screens show a stored record keeps out of view: the report each is walked
// on instead.
inline const QHash<QString, std::function<ChaveRelatorio()>>& RelatoriosProprios()
{
    static const QHash<QString, std::function<ChaveRelatorio()>> relatorios{
        {QStringLiteral("frmCessaoArrendamento"), RelatorioCessaoParcial},
    };
    return relatorios;
}

// ---- the controls of a window -----------------------------------------------------------------------------------

// A one-line field of figures: one the user types into whose rule holds a figure, or that refuses a letter typed.
inline bool CampoDeFigura(QLineEdit* caixa, MaquinaModos* maquina)
{
    const RegraDigitacao* regra = RegraDaCaixa(caixa);
    return (regra != nullptr && regra->figura && CampoDeLinha(caixa)) || CampoDeFiguras(caixa, maquina);
}

// The window's tabs that show the control brought to the front.
inline void MostraAba(QWidget* controle)
{
    for (QWidget* w = controle->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* abas = qobject_cast<AbasTela*>(w))
            for (int i = 0; i < abas->quantidadeAbas(); ++i)
                if (abas->pagina(i)->isAncestorOf(controle) && abas->tab() != i) {
                    abas->setTab(i);
                    QCoreApplication::processEvents();
                }
}

// The answers of a window's options as they stand, given back by code after a control's rows: emptying a figure
// between them may take an answer away (an adjustment's sign goes with the adjustment).
class Opcoes {
public:
    explicit Opcoes(const QWidget* janela)
    {
        for (QRadioButton* opcao : janela->findChildren<QRadioButton*>())
            m_opcoes << std::pair{QPointer<QRadioButton>(opcao), opcao->isChecked()};
    }
    void volta() const
    {
        for (const auto& [opcao, marcada] : m_opcoes)
            if (opcao != nullptr && opcao->isChecked() != marcada) {
                const bool exclusiva = opcao->autoExclusive();
                opcao->setAutoExclusive(false);
                opcao->setChecked(marcada);
                opcao->setAutoExclusive(exclusiva);
            }
    }

private:
    QList<std::pair<QPointer<QRadioButton>, bool>> m_opcoes;
};

// Another cell of the grid made current, as the user comes to a cell from another.
inline void OutraCelula(GradeMatriz* g, int linha, int coluna)
{
    for (int c = 0; c < g->quantidadeColunas(); ++c)
        if (c != coluna && AceitaFoco(g, c)) {
            g->setCelulaAtual(linha, c);
            return;
        }
    for (int l = 0; l < g->quantidadeLinhas(); ++l)
        if (l != linha && g->linhaVisivel(l)) {
            g->setCelulaAtual(l, coluna);
            return;
        }
}

} // namespace zev::teste::virgulas
