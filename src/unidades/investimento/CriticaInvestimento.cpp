/*
 * Checks an investment entry before it is saved and returns the first fault found, as a message,
 * an icon and the control or cell to point at, or nothing when the entry passes.
 * CriticaInvestimento runs the checks from the unit down to the project rows and stops at the
 * first refusal, so their order decides what the user is told. CriticaCelulaProjeto applies
 * similar year rules to a single project cell and returns just the message. No state is kept
 * between calls: everything comes from the arguments.
 */
#include "unidades/investimento/CriticaInvestimento.h"

#include "controls/TelaCapitulo.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <algorithm>

namespace zev::unidades {

using namespace platform;

namespace {

const QString kPrevisaoItens = QStringLiteral(
    "É necessário informar a previsão de investimentos para os próximos três anos, para cada um dos itens listados no "
    "quadro. Na eventualidade da previsão ser nula, preencha o(s) campo(s) com 0 (zero).");
const QString kPrevisaoSemInvestimento = QStringLiteral("Se não houver investimentos no Ano-Base preencha todos os "
                                                        "campos de Investimentos Previstos para os próximos 3 anos com "
                                                        "0 (zero).");
const QString kFormatoAno = QStringLiteral(" O formato da data está inválido.(AAAA)");
const QString kInicialInferior = QStringLiteral(" Ano inicial do Projeto de Investimento inferior ao permitido.");
const QString kInicialSuperiorBase =
    QStringLiteral(" O ano inicial do Projeto de Investimento não pode ser superior ao ano-base do Zev.");
const QString kFinalSuperior = QStringLiteral(" Ano final do Projeto de Investimento superior ao permitido.");
const QString kConcluido =
    QStringLiteral(" Para a situação Concluído o ano final deverá ser menor ou igual ao ano-base do Zev.");
const QString kFinalInferiorBase =
    QStringLiteral("O ano final do Projeto de Investimento não pode ser inferior ao ano-base do ZEV.");

// Shares are typed with up to four decimals: their sum is compared with 100 at that precision.
constexpr int kCasasCapital = 4;

// The year a cell's leading digits give; 0 when it begins with none.
int valorAno(const QString& texto)
{
    int valor = 0;
    for (const QChar c : texto) {
        // The size test keeps a long run of digits from overflowing the int: the result has at
        // most six digits. "2015x" gives 2015.
        if (!c.isDigit() || valor > 99999)
            break;
        valor = valor * 10 + c.digitValue();
    }
    return valor;
}

// Spaces alone count as blank, while a typed 0 does not: that is how a nil forecast is told from a
// missing one.
bool branco(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

std::optional<FalhaCritica> criticaPrevisao(const QStringList& previstos, const RegrasCriticaInvestimento& regras)
{
    if (previstos.isEmpty())
        return std::nullopt;
    // The whole column is pointed at when it adds up to zero and its first row is blank. A first
    // row holding 0 goes on to the cell checks below, so a column of typed zeros passes.
    if (IguaisNasCasas(SomaColuna(previstos), 0, 2) && branco(previstos.first()))
        return FalhaCritica{kPrevisaoItens, vbCritical, AlvoCritica::ColunaPrevisto};
    // The first blank forecast after the first row: the cell a missing forecast of the other items points at.
    int seguinteBranco = -1;
    for (int r = 1; r < previstos.size() && seguinteBranco < 0; ++r)
        if (branco(previstos.at(r)))
            seguinteBranco = r;
    const bool primeiroBranco = branco(previstos.first());
    if (seguinteBranco < 0) {
        // Just the first row is blank here, and the others add up to something other than zero.
        if (primeiroBranco)
            return FalhaCritica{kPrevisaoSemInvestimento, vbCritical, AlvoCritica::CelulaPrevisto, 0, 3};
        return std::nullopt;
    }
    // Every item needs its forecast: with the first two rows alone blank, the first row is pointed at.
    const bool soOsDoisPrimeiros =
        primeiroBranco && seguinteBranco == 1 && std::none_of(previstos.cbegin() + 2, previstos.cend(), branco);
    // The flag's none_of may start at the third row because seguinteBranco == 1 already proves
    // there are two. Blank, blank, 5 sets it and points at row 0; blank, 3, blank leaves it unset
    // and points at row 2.
    if (soOsDoisPrimeiros && regras.doisPrimeirosSemInvestimento)
        return FalhaCritica{kPrevisaoSemInvestimento, vbCritical, AlvoCritica::CelulaPrevisto, 0, 3};
    return FalhaCritica{kPrevisaoItens, vbCritical, AlvoCritica::CelulaPrevisto, soOsDoisPrimeiros ? 0 : seguinteBranco,
                        3};
}

// A project row must be wholly filled or wholly empty; an empty row is skipped. Unlike the
// forecasts, a cell holding just spaces counts as filled here.
std::optional<FalhaCritica> criticaLinhasProjetos(const QList<QStringList>& projetos)
{
    for (int i = 0; i < projetos.size(); ++i) {
        const QStringList& linha = projetos.at(i);
        int vazia = -1;
        bool preenchida = false;
        for (int c = 0; c < linha.size(); ++c) {
            if (linha.at(c).isEmpty()) {
                if (vazia < 0)
                    vazia = c;
            } else {
                preenchida = true;
            }
        }
        // The grid's columns are one ahead of the list's indexes, hence the + 1: an empty cell at
        // index 2 is column 3.
        if (preenchida && vazia >= 0)
            return FalhaCritica{QStringLiteral("Existe uma linha inválida na Grade"), vbCritical,
                                AlvoCritica::CelulaProjeto, i, vazia + 1};
    }
    return std::nullopt;
}

std::optional<FalhaCritica> criticaAnos(const QList<QStringList>& projetos, int anoBase)
{
    for (int i = 0; i < projetos.size(); ++i) {
        const QStringList& linha = projetos.at(i);
        // The years are looked at once both are typed; a typed year is a year, 0 ("0000") included.
        const bool anos = !linha.value(2).isEmpty() && !linha.value(3).isEmpty();
        // With either year missing both stay 0, so the tests below that do not look at anos find
        // nothing to refuse.
        const int a = anos ? valorAno(linha.value(2)) : 0;
        const int b = anos ? valorAno(linha.value(3)) : 0;
        const auto falha = [i](const QString& mensagem, int coluna) {
            return FalhaCritica{mensagem, vbInformation, AlvoCritica::CelulaProjeto, i, coluna};
        };
        // Four-digit years before 1900 are too early, while anything under 1000 is a format fault:
        // 1850 gets the first message, 185 the second.
        if (anos && a >= 1000 && a < 1900)
            return falha(kInicialInferior, 3);
        if (anos && a < 1000)
            return falha(kFormatoAno, 3);
        if (anos && a > anoBase)
            return falha(kInicialSuperiorBase, 3);
        if (linha.value(4) == QLatin1String("C") && b > anoBase)
            return falha(kConcluido, 4);
        if (anos && b < 1000)
            return falha(kFormatoAno, 4);
        if (b < a)
            return falha(QStringLiteral("O ano final do Projeto de Investimento não pode ser inferior ao ano inicial."),
                         4);
        if (anos && b < anoBase)
            return falha(kFinalInferiorBase, 4);
        // 2999 is the last final year accepted.
        if (b > 2999)
            return falha(kFinalSuperior, 4);
    }
    return std::nullopt;
}

} // namespace

double SomaColuna(const QStringList& celulas)
{
    double soma = 0;
    // Text that cannot be read as a number adds 0. Rounding after each addition keeps binary
    // fractions from piling up into a false difference.
    for (const QString& celula : celulas)
        soma = ArredondaMoeda(soma + LeNumero(celula).value_or(0));
    return soma;
}

std::optional<FalhaCritica> CriticaInvestimento(const EntradaCriticaInvestimento& e)
{
    if (!e.unidadeEscolhida)
        return FalhaCritica{TextoMensagem(109), vbCritical, AlvoCritica::Unidade};
    // An unanswered question is distinct from a "no": this tests that an answer exists, the next
    // condition reads it.
    if (!e.houveInvestimento)
        return FalhaCritica{TextoMensagem(109), vbCritical, AlvoCritica::Resposta};
    if (*e.houveInvestimento) {
        if (IguaisNasCasas(SomaColuna(e.realizados), 0, 2))
            return FalhaCritica{
                QStringLiteral(" Havendo Investimentos no Ano-Base, é necessário informar estes dados."), vbCritical,
                AlvoCritica::ColunaRealizado};
        const double soma = ValorNumerico(e.nacional) + ValorNumerico(e.estrangeiro);
        // 33.3333 and 66.6667 make 100 and pass; 33.333 and 66.666 make 99.999 and are refused as
        // too low.
        const int comparacao = ComparaNasCasas(soma, 100, kCasasCapital);
        if (comparacao > 0)
            return FalhaCritica{QStringLiteral("O valor da Composição de Capital não deve exceder 100%."),
                                vbExclamation, AlvoCritica::Capital};
        if (comparacao < 0)
            return FalhaCritica{QStringLiteral("O valor da Composição de Capital deve ser igual a 100%."),
                                e.regras.capitalInferiorCritico ? vbCritical : vbExclamation, AlvoCritica::Capital};
    }
    // Forecasts are required whatever the answer about the base year was.
    if (auto falha = criticaPrevisao(e.previstos, e.regras))
        return falha;
    // Both checks run in either order; the rule decides which fault is reported first. With an
    // empty cell in row 0 and a bad year in row 1, years first points at row 1, rows first at row
    // 0.
    if (e.regras.anosAntesDasLinhas) {
        if (auto falha = criticaAnos(e.projetos, e.anoBase))
            return falha;
        return criticaLinhasProjetos(e.projetos);
    }
    if (auto falha = criticaLinhasProjetos(e.projetos))
        return falha;
    return criticaAnos(e.projetos, e.anoBase);
}

std::optional<QString> CriticaCelulaProjeto(int coluna, const QString& texto, const QString& anoInicial,
                                            const QString& anoFinal, int anoBase)
{
    // A year is looked at once its four digits are typed, "0000" as any other.
    const int valor = valorAno(texto);
    if (coluna == 3 && texto.size() == 4) {
        if (anoBase < valor)
            return kInicialSuperiorBase;
        // There is no separate format message here: "0185" is refused as too early.
        if (valor < 1900)
            return kInicialInferior;
    }
    if (coluna == 4 && texto.size() == 4) {
        // An initial year not typed yet reads as 0 and refuses nothing.
        if (valorAno(anoInicial) > valor)
            return QStringLiteral(" O ano final do Projeto de Investimento não pode ser inferior ao ano inicial.");
        if (anoBase > valor)
            return kFinalInferiorBase;
        if (valor > 2999)
            return kFinalSuperior;
    }
    // The final year is compared as text, as the base year is written: four digits.
    if (coluna == 5 && texto == QLatin1String("C") && anoFinal > QString::number(anoBase))
        return kConcluido;
    return std::nullopt;
}

} // namespace zev::unidades
