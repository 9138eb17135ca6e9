// Every chapter screen the program registers, on the report whose screens all show a stored record of a mine, a plant
// and a mineral-water complex, and the dialogs each screen opens: into every grid column and one-line field that takes
// figures (one that refuses a letter typed into it) and every numeric field the user can type in, texts are pasted,
// each set against its figure typed there as the user types it, and, into a one-line field, against the text itself
// typed as it stands where the field takes every character of it (a number with its points and strokes). A pasted
// figure holds what typing that figure holds (the figure a cell's own rule puts in the place of one it does not take,
// too), or what typing the text as it stands holds; where the control's own rules would let neither be typed whole (a
// fraction in whole reais, a sign, more digits than it takes, a letter), the paste is refused and the control keeps
// what it had. No paste ever
// leaves a figure other than the one pasted, nor one a double cannot hold as shown. A paste that leaves the figure as
// it was (refused, or the figure shown pasted again) leaves the screen or the dialog as it was: the stored record
// shown is not marked changed. Into a grid cell's edit, a text pasted from the context menu, which no key makes, holds
// what Ctrl+V holds and tells the same messages. Into the grid columns and the fields that take text, and the masked
// fields, a text of two lines is pasted: no line break stays in the one-line cell or field. An e-mail's or a site's
// field (its rule, its lower case and its caption say so, and must agree) takes an address wrapped over two lines as
// one, its lines joined without a blank, and refuses one with a blank inside, two addresses on two lines and one longer
// than the field, telling the user. A code's field, of the kind its rule or its mask says (and its caption, where it
// names one; a field that refuses a blank typed holds a code, and its rule must say so), takes one code of its kind as
// people write it as typing its characters takes it, and refuses two codes, a code with more after it and one longer
// than the field, telling the user. Codes and addresses are pasted with Ctrl+V and from the context menu, which no key
// makes: both hold and tell the same. The dialogs are walked on the large report, which holds what opens each of them.
// Each screen and dialog tells how many columns and fields it walked, and how many code fields of each kind.
//
// By hand, one screen:  ZEV_COLAGEM_TELA=frmMinCusInv ctest -R capitulos_colagem -V
#include "RelatorioGrande.h"
#include "VarreduraCapitulos.h"
#include "controls/CampoMascara.h"
#include "controls/RegraDigitacao.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>
#include <utility>

using namespace zev;
using namespace zev::teste;

namespace {

// A text pasted and its figure as the user types it into a cell (digits, the comma, a sign), none when it is no
// figure or when it is the text the cell or field shows.
struct Colado {
    QString texto;
    std::optional<QString> figura;
    bool mostrado = false;
};

const QList<Colado>& Colados()
{
    static const QList<Colado> colados{
        {QStringLiteral("1.500,50"), QStringLiteral("1500,5")},
        {QStringLiteral("1500,50"), QStringLiteral("1500,5")},
        {QStringLiteral("1500.5"), QStringLiteral("1500,5")},
        {QStringLiteral("1.500"), QStringLiteral("1500")},
        {QStringLiteral("0.125"), QStringLiteral("0,125")},
        {QStringLiteral("-3"), QStringLiteral("-3")},
        {QStringLiteral("1e5"), std::nullopt},
        {QStringLiteral("12a"), std::nullopt},
        {QStringLiteral("1a00"), std::nullopt},
        {QStringLiteral("20a08"), std::nullopt},
        {QStringLiteral("2,5,1"), std::nullopt},
        {QStringLiteral(" 7 "), QStringLiteral("7")},
        {QStringLiteral("1.500,50\t"), QStringLiteral("1500,5")},
        {QStringLiteral("\u00a01.500,50\u00a0"), QStringLiteral("1500,5")},
        {QStringLiteral("-0"), QStringLiteral("0")},
        {QStringLiteral("(1.500,50)"), std::nullopt},
        {QStringLiteral("1.50,50"), std::nullopt},
        {QStringLiteral("1\n2"), std::nullopt},
        {QStringLiteral(",5"), QStringLiteral("0,5")},
        // One digit more than a double holds exactly, and longer than any cell or field takes.
        {QStringLiteral("9999999999999999"), QStringLiteral("9999999999999999")},
        {QStringLiteral("1234567890123456789012345"), QStringLiteral("1234567890123456789012345")},
    };
    return colados;
}

// The messages shown, which the rules of a control tell the user with.
const RoteiroMensagens* g_mensagens = nullptr;

// A text of two lines, pasted into what takes text: one line of the two, a blank between them, as typed.
const QString kDuasLinhas = QStringLiteral("AREIA\nFINA");
const QString kNumaLinha = QStringLiteral("AREIA FINA");

using Conteudo = RegraDigitacao::Conteudo;

// What the user is told of a paste that is no code (no address) of the field it is pasted into.
const QString kNaoCodigo = QStringLiteral("O texto colado não é um código válido para este campo.");
const QString kNaoEndereco = QStringLiteral("O texto colado não é um endereço válido para este campo.");
const QString kCodigoLongo = QStringLiteral("O código colado excede o tamanho deste campo.");

// The codes of each kind as people write them: one code, which a field of the kind takes as typing its characters
// leaves it (the blanks and separators the field refuses dropped), and texts of two codes or of a code and more after
// it, which a code's field of any kind refuses, telling the user.
struct CodigosDoTipo {
    Conteudo conteudo;
    const char* nome;
    QStringList umCodigo;
    QStringList maisDeUm;
};

const QList<CodigosDoTipo>& Codigos()
{
    static const QList<CodigosDoTipo> codigos{
        {Conteudo::Telefone,
         "phone",
         {QStringLiteral("(61) 3312-0000"), QStringLiteral("61 3312 0000"), QStringLiteral("61.3312.0000 x 21")},
         {QStringLiteral("(61) 3312-0000 / 2"), QStringLiteral("(61) 3312-0000; (61) 3312-0001"),
          QStringLiteral("3312-0000 3312-0001"), QStringLiteral("(61) 3312-0000 ramal 2")}},
        {Conteudo::Cpf,
         "CPF",
         {QStringLiteral("123.456.789-09"), QStringLiteral(" 123 456 789 09 ")},
         {QStringLiteral("123.456.789-09 987.654.321-00"), QStringLiteral("CPF 123.456.789-09")}},
        {Conteudo::Cnpj,
         "CNPJ",
         {QStringLiteral("11.222.333/0001-81"), QStringLiteral("11 222 333 0001 81")},
         {QStringLiteral("11.222.333/0001-81; 11.222.333/0002-62"), QStringLiteral("11.222.333/0001-81 matriz")}},
        {Conteudo::Cep,
         "CEP",
         {QStringLiteral("70.040-020"), QStringLiteral("70040 020")},
         {QStringLiteral("70040-020 70040-030"), QStringLiteral("70.040-020 Brasília")}},
        {Conteudo::Processo,
         "process",
         {QStringLiteral("860.123/2008"), QStringLiteral(" 860 123/2008 ")},
         {QStringLiteral("860.123/2008 860.124/2008"), QStringLiteral("processo 860.123/2008")}},
        {Conteudo::Numero,
         "number",
         {QStringLiteral("123/2009"), QStringLiteral("12-3/2009")},
         {QStringLiteral("123/2009 124/2009"), QStringLiteral("123/2009 renovada")}},
    };
    return codigos;
}

// The name of a field's kind, and the codes as people write one of it: a field that takes a CPF or a CNPJ takes either.
QString NomeDoConteudo(Conteudo conteudo)
{
    if (conteudo == Conteudo::CpfCnpj)
        return QStringLiteral("CPF or CNPJ");
    for (const CodigosDoTipo& tipo : Codigos())
        if (tipo.conteudo == conteudo)
            return QLatin1String(tipo.nome);
    return conteudo == Conteudo::Endereco ? QStringLiteral("address") : QStringLiteral("no kind");
}

QStringList UmCodigoDe(Conteudo conteudo)
{
    QStringList codigos;
    for (const CodigosDoTipo& tipo : Codigos())
        if (tipo.conteudo == conteudo ||
            (conteudo == Conteudo::CpfCnpj && (tipo.conteudo == Conteudo::Cpf || tipo.conteudo == Conteudo::Cnpj)))
            codigos << tipo.umCodigo;
    return codigos;
}

// Texts that are no code where the field refuses a character of them typed (a letter where digits go, a line break
// inside), and that a field taking every character of them typed takes as they stand.
const QStringList kNaoCodigos{QStringLiteral("12a"), QStringLiteral("(61) 3312-000O"), QStringLiteral("2008\t1")};

// Addresses pasted, each with the text that typed on one line leaves: an e-mail and a site wrapped over two lines,
// which join without a blank; a blank inside makes no address (two of them, or an address and words), which is refused.
const QList<std::pair<QString, std::optional<QString>>> kEnderecos{
    {QStringLiteral("contato@mineracao\n.com.br"), QStringLiteral("contato@mineracao.com.br")},
    {QStringLiteral("www.mineracao.com.br/\ncontato"), QStringLiteral("www.mineracao.com.br/contato")},
    {QStringLiteral("contato@mineracao .com.br"), std::nullopt},
    {QStringLiteral("contato@mineracao.com.br; vendas@mineracao.com.br"), std::nullopt},
    // Two whole addresses, one on each line, are two: joined they would make one that is neither.
    {QStringLiteral("contato@mineracao.com.br\nvendas@mineracao.com.br"), std::nullopt},
    {QStringLiteral("www.mineracao.com.br\r\nwww.mineracao.ind.br"), std::nullopt},
};

// The blanks and separators with which people write codes: a code's field that refuses one typed drops it pasted.
bool SeparadorDeCodigo(QChar c)
{
    return (c.isSpace() && c.category() != QChar::Other_Control) || QStringLiteral(".-/()").contains(c);
}

// The text as it stands, typed where a control that takes figures could take it whole: blanks around it dropped; none
// where it holds a letter or a control character, which such a control refuses, or where it types as its figure does.
std::optional<QString> ComoEsta(const Colado& colado)
{
    const QString texto = colado.texto.trimmed();
    const bool estranho = std::any_of(texto.cbegin(), texto.cend(),
                                      [](QChar c) { return c.isLetter() || c.category() == QChar::Other_Control; });
    if (colado.mostrado || estranho || texto.isEmpty() || (colado.figura && texto == *colado.figura))
        return std::nullopt;
    return texto;
}

bool TemControle(const QString& texto)
{
    return std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The mode, changed mark and tool bar of the screen or dialog, given back before each paste so that each is judged
// alone.
using Estado = MarcasMaquina;

// The keys that type a figure into a numeric field: its digits, the last as many as the field shows decimals (the
// field puts the comma in itself). A figure with more decimals than the field shows is typed with its comma, which
// the field refuses.
QString TeclasDoCampo(const QString& figura, int decimais)
{
    const qsizetype virgula = figura.indexOf(u',');
    const QString inteiros = virgula < 0 ? figura : figura.left(virgula);
    const QString fracao = virgula < 0 ? QString() : figura.mid(virgula + 1);
    const int casas = decimais == 2 || decimais == 3 ? decimais : 0;
    if (fracao.size() > casas)
        return figura;
    return inteiros + fracao.leftJustified(casas, u'0');
}

QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QStringLiteral("<null>") : valor.toString();
}

// Two values of a cell that hold one figure, however written ("0" and "0,00"), or none (empty, or null).
bool MesmaFigura(const QVariant& a, const QVariant& b)
{
    const std::optional<double> x = LeNumero(Texto(a));
    const auto vazio = [](const QVariant& v) { return v.isNull() || v.toString().isEmpty(); };
    return Texto(a) == Texto(b) || (x && x == LeNumero(Texto(b))) || (vazio(a) && vazio(b));
}

// The cell made current with the focus in the grid, without waiting for the grid to paint each move. A grid
// its screen closes on the way (the damages when no accident is counted) is kept open, as for the look at every grid.
bool Celula(GradeMatriz* g, int linha, int coluna)
{
    const auto abre = [g] {
        for (QWidget* w = g; w != nullptr && !w->isWindow(); w = w->parentWidget())
            w->setEnabled(true);
    };
    abre();
    if (TemFoco(g)) {
        g->cancelaEdicao();
        g->setCelulaAtual(linha, coluna);
        return true;
    }
    // The focus leaving another grid may close this one again.
    if (VaiPara(g, linha, coluna))
        return true;
    abre();
    return VaiPara(g, linha, coluna);
}

// The text pasted over the cell's whole text in its edit (opened with F2) from the editor's context menu: the value the
// cell holds once the edit ends and how many messages the paste told; none where F2 opens no edit.
std::optional<std::pair<QVariant, int>> ColaPeloMenu(GradeMatriz* g, int linha, int coluna, const QString& texto)
{
    Celula(g, linha, coluna);
    Tecla(Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!g->emEdicao() || editor == nullptr || !g->isAncestorOf(editor)) {
        g->cancelaEdicao();
        return std::nullopt;
    }
    editor->selectAll();
    QGuiApplication::clipboard()->setText(texto);
    const int antes = g_mensagens->quantidade();
    editor->paste();
    g->confirmaEdicao();
    return std::pair{g->matriz()->valor(linha, coluna), g_mensagens->quantidade() - antes};
}

// What the columns and fields walked in a screen or a dialog count.
struct Contagem {
    int grades = 0;
    int colunasFiguras = 0;
    int colunasTexto = 0;
    int numericos = 0;
    int linhasFiguras = 0;
    int linhasTexto = 0;
    int mascaras = 0;
    int codigos = 0;
    int enderecos = 0;
    std::map<Conteudo, int> codigosDoTipo;
};

// A grid's columns that take figures, each pasted into in every row: the value the cell holds after each paste,
// against the value typing the figure gives, or the cell's own value where typing would not take the figure whole; a
// paste refused, or of the cell's own text, leaves the screen unmarked. Into its columns that take text, two lines
// pasted leave no line break.
void ColaNaGrade(MaquinaModos* maquina, GradeMatriz* g, const QString& grade, QStringList& achados, Contagem& conta)
{
    const Estado inicial = Estado::De(maquina);
    for (int c = 0; c < g->quantidadeColunas(); ++c) {
        if (!Digitavel(g, c))
            continue;
        if (!Celula(g, PrimeiraLinha(g), c)) {
            achados << grade + QStringLiteral(": the grid takes no focus");
            return;
        }
        const bool figuras = RecusaLetra(g, PrimeiraLinha(g), c);
        inicial.volta(maquina);
        if (!figuras) {
            ++conta.colunasTexto;
            const int l = PrimeiraLinha(g);
            const QVariant original = g->matriz()->valor(l, c);
            Celula(g, l, c);
            QGuiApplication::clipboard()->setText(kDuasLinhas);
            Tecla(Qt::Key_V, Qt::ControlModifier);
            g->confirmaEdicao();
            if (TemControle(g->matriz()->texto(l, c)))
                achados << QStringLiteral("%1 row %2 column %3: two lines pasted hold '%4'")
                               .arg(grade)
                               .arg(l)
                               .arg(c)
                               .arg(g->matriz()->texto(l, c));
            g->cancelaEdicao();
            g->matriz()->setValor(l, c, original);
            g->atualizaLinhas(l, l);
            inicial.volta(maquina);
            continue;
        }
        ++conta.colunasFiguras;
        // The rows holding a figure, and the first without one (any other empty row of the column takes a paste as
        // that one does).
        bool vazia = false;
        for (int l = 0; l < g->quantidadeLinhas(); ++l) {
            if (!g->linhaVisivel(l))
                continue;
            const QVariant original = g->matriz()->valor(l, c);
            if (original.toString().isEmpty() && std::exchange(vazia, true))
                continue;
            const auto volta = [&] {
                g->cancelaEdicao();
                g->matriz()->setValor(l, c, original);
                g->atualizaLinhas(l, l);
            };
            QList<Colado> colados = Colados();
            if (const QString mostrado = g->textoCelula(l, c); !mostrado.isEmpty())
                colados << Colado{mostrado, std::nullopt, true};
            for (const Colado& colado : std::as_const(colados)) {
                // The value typing the figure leaves in the cell where the cell takes every key; where it does not, its
                // own value, or what a rule that tells the user of it leaves (a share above 100 becomes 100).
                QList<QVariant> esperados;
                bool recusado = true;
                bool avisado = false;
                if (colado.figura && Celula(g, l, c)) {
                    const int avisos = g_mensagens->quantidade();
                    Digita(*colado.figura);
                    const bool inteira = g->emEdicao() && g->textoEdicao() == *colado.figura;
                    g->confirmaEdicao();
                    recusado = !inteira;
                    // A rule that tells the user of a figure it does not take as typed may put another in its place.
                    avisado = g_mensagens->quantidade() > avisos;
                    if (inteira || avisado)
                        esperados << g->matriz()->valor(l, c);
                    volta();
                    inicial.volta(maquina);
                }
                if (recusado)
                    esperados << original;
                Celula(g, l, c);
                inicial.volta(maquina);
                QGuiApplication::clipboard()->setText(colado.texto);
                const int avisosAntes = g_mensagens->quantidade();
                Tecla(Qt::Key_V, Qt::ControlModifier);
                g->confirmaEdicao();
                const int avisos = g_mensagens->quantidade() - avisosAntes;
                const QVariant colou = g->matriz()->valor(l, c);
                const bool comoEra = MesmaFigura(colou, original);
                const bool esperado = std::any_of(esperados.cbegin(), esperados.cend(),
                                                  [&colou](const QVariant& v) { return MesmaFigura(colou, v); });
                // The cell's own text stands for the figure it shows, fewer decimals than it holds perhaps.
                if (!colado.mostrado && !esperado) {
                    QStringList textos;
                    for (const QVariant& v : std::as_const(esperados))
                        textos << Texto(v);
                    achados << QStringLiteral("%1 row %2 column %3: \"%4\" pasted holds '%5', typed '%6'")
                                   .arg(grade)
                                   .arg(l)
                                   .arg(c)
                                   .arg(colado.texto, Texto(colou), textos.join(QStringLiteral("' or '")));
                } else if (colado.mostrado && !MesmaFigura(colou, colado.texto)) {
                    achados << QStringLiteral("%1 row %2 column %3: its own text \"%4\" pasted holds '%5'")
                                   .arg(grade)
                                   .arg(l)
                                   .arg(c)
                                   .arg(colado.texto, Texto(colou));
                }
                if (comoEra && ((recusado && !avisado) || colado.mostrado) && !(Estado::De(maquina) == inicial))
                    achados << QStringLiteral("%1 row %2 column %3: \"%4\" pasted leaves '%5' and marks the screen")
                                   .arg(grade)
                                   .arg(l)
                                   .arg(c)
                                   .arg(colado.texto, Texto(colou));
                volta();
                inicial.volta(maquina);
                // Pasted over the cell's text in its edit from the context menu, which no key makes: what Ctrl+V
                // holds and tells.
                if (const std::optional<std::pair<QVariant, int>> menu = ColaPeloMenu(g, l, c, colado.texto);
                    menu && (!MesmaFigura(menu->first, colou) || menu->second != avisos))
                    achados << QStringLiteral("%1 row %2 column %3: \"%4\" pasted from the context menu holds '%5' "
                                              "and tells %6 messages, with Ctrl+V '%7' and %8")
                                   .arg(grade)
                                   .arg(l)
                                   .arg(c)
                                   .arg(colado.texto, Texto(menu->first))
                                   .arg(menu->second)
                                   .arg(Texto(colou))
                                   .arg(avisos);
                volta();
                inicial.volta(maquina);
            }
        }
    }
}

// How a numeric field shows a figure on leaving it, by its decimals.
QString Padrao(const ValorMonetario* campo)
{
    switch (campo->NumDecimais()) {
    case 2:
        return QStringLiteral("#,##0.00");
    case 3:
        return QStringLiteral("#,##0.000");
    default:
        return QStringLiteral("#,##0");
    }
}

// A numeric field, its whole text selected and pasted over: the text it holds after each paste and its leaving
// format, against the text the figure's keys typed over the selection leave, or its own text where they would not
// type the figure. What it holds is stored as a double and shown again from it as it is shown now; a paste that leaves
// the text as it was, the text itself pasted again included, leaves the screen unmarked.
void ColaNoCampo(MaquinaModos* maquina, ValorMonetario* campo, const QString& nome, QStringList& achados)
{
    const Estado inicial = Estado::De(maquina);
    QLineEdit* caixa = campo->txtValorMonetario();
    const QString original = campo->Text();
    const auto seleciona = [&] {
        campo->setText(original);
        caixa->setFocus(Qt::MouseFocusReason);
        Controle(caixa, Qt::Key_A);
    };
    seleciona();
    campo->Executa_txtValorMonetario_Lostfocus();
    const QString guardado = campo->Text();
    QList<Colado> colados = Colados();
    if (!guardado.isEmpty())
        colados << Colado{guardado, std::nullopt, true};
    for (const Colado& colado : std::as_const(colados)) {
        QString esperado = guardado;
        if (colado.figura) {
            seleciona();
            for (const QChar tecla : TeclasDoCampo(*colado.figura, campo->NumDecimais()))
                QTest::keyClick(caixa, tecla.toLatin1());
            campo->Executa_txtValorMonetario_Lostfocus();
            if (LeNumero(campo->Text()) == LeNumero(*colado.figura))
                esperado = campo->Text();
        }
        seleciona();
        inicial.volta(maquina);
        QGuiApplication::clipboard()->setText(colado.texto);
        Controle(caixa, Qt::Key_V);
        const Estado depois = Estado::De(maquina);
        campo->Executa_txtValorMonetario_Lostfocus();
        const QString colou = campo->Text();
        if (colou != esperado)
            achados
                << QStringLiteral("%1: \"%2\" pasted holds '%3', typed '%4'").arg(nome, colado.texto, colou, esperado);
        else if (const std::optional<double> valor = LeNumero(colou);
                 valor && TextoExato(*valor, Padrao(campo)) != colou)
            achados << QStringLiteral("%1: \"%2\" pasted holds '%3', stored as %4")
                           .arg(nome, colado.texto, colou, TextoExato(*valor, Padrao(campo)));
        if (LeNumero(colou) == LeNumero(guardado) && !(depois == inicial))
            achados
                << QStringLiteral("%1: \"%2\" pasted leaves '%3' and marks the screen").arg(nome, colado.texto, colou);
    }
    campo->setText(original);
    inicial.volta(maquina);
}

// A one-line field that takes figures, its whole text selected and pasted over: the text it holds after each paste,
// against the texts typing the figure, or the text as it stands, over the selection leave, or its own text where
// typing would take neither whole; a paste that leaves the text as it was leaves the screen unmarked.
void ColaNaLinha(MaquinaModos* maquina, QLineEdit* caixa, const QString& nome, QStringList& achados)
{
    const Estado inicial = Estado::De(maquina);
    const QString original = caixa->text();
    const auto seleciona = [&] {
        caixa->setText(original);
        caixa->setFocus(Qt::MouseFocusReason);
        caixa->selectAll();
    };
    // The keys go to the field itself: one that refuses a key may send the focus on. What they leave where the field
    // takes them all, or where a rule of the field tells the user of what it does not take.
    bool recusado = true;
    bool avisado = false;
    const auto digitado = [&](const QString& teclas) -> std::optional<QString> {
        seleciona();
        const int avisos = g_mensagens->quantidade();
        for (const QChar tecla : teclas)
            QTest::keyClick(caixa, tecla.toLatin1());
        recusado = recusado && caixa->text() != teclas;
        avisado = avisado || g_mensagens->quantidade() > avisos;
        const std::optional<QString> texto = caixa->text() == teclas || g_mensagens->quantidade() > avisos
                                                 ? std::optional(caixa->text())
                                                 : std::optional<QString>();
        inicial.volta(maquina);
        return texto;
    };
    QList<Colado> colados = Colados();
    if (!original.isEmpty())
        colados << Colado{original, std::nullopt, true};
    for (const Colado& colado : std::as_const(colados)) {
        QStringList esperados;
        recusado = true;
        avisado = false;
        for (const std::optional<QString>& teclas : {colado.figura, ComoEsta(colado)})
            if (teclas)
                if (const std::optional<QString> texto = digitado(*teclas))
                    esperados << *texto;
        if (recusado)
            esperados << original;
        seleciona();
        inicial.volta(maquina);
        QGuiApplication::clipboard()->setText(colado.texto);
        Controle(caixa, Qt::Key_V);
        if (!esperados.contains(caixa->text()))
            achados << QStringLiteral("%1: \"%2\" pasted holds '%3', typed '%4'")
                           .arg(nome, colado.texto, caixa->text(), esperados.join(QStringLiteral("' or '")));
        if (caixa->text() == original && ((recusado && !avisado) || colado.mostrado) &&
            !(Estado::De(maquina) == inicial))
            achados << QStringLiteral("%1: \"%2\" pasted leaves '%3' and marks the screen")
                           .arg(nome, colado.texto, caixa->text());
    }
    caixa->setText(original);
    inicial.volta(maquina);
}

// A one-line field that takes text (or a masked one): two lines pasted over its text leave no line break in it, and,
// in a field that takes text, the lines as typed on one line, a blank between them.
void ColaDuasLinhas(MaquinaModos* maquina, QLineEdit* caixa, const QString& nome, QStringList& achados, bool texto)
{
    const Estado inicial = Estado::De(maquina);
    const QString original = caixa->text();
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QTest::keyClicks(caixa, kNumaLinha);
    const QString digitado = caixa->text();
    caixa->setText(original);
    inicial.volta(maquina);
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QGuiApplication::clipboard()->setText(kDuasLinhas);
    Controle(caixa, Qt::Key_V);
    if (TemControle(caixa->text()))
        achados << QStringLiteral("%1: two lines pasted hold '%2'").arg(nome, caixa->text());
    else if (texto && caixa->text() != digitado)
        achados << QStringLiteral("%1: two lines pasted hold '%2', typed on one line '%3'")
                       .arg(nome, caixa->text(), digitado);
    caixa->setText(original);
    inicial.volta(maquina);
}

// What a field's caption says it holds: the label before it on its line, or else the title of the frame around it.
QString Legenda(const QLineEdit* caixa)
{
    const QRect campo = caixa->geometry();
    const QLabel* antes = nullptr;
    for (const QLabel* rotulo : caixa->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = rotulo->geometry();
        if (r.right() < campo.left() && r.center().y() >= campo.top() && r.center().y() <= campo.bottom() &&
            (antes == nullptr || r.right() > antes->geometry().right()))
            antes = rotulo;
    }
    if (antes != nullptr)
        return antes->text();
    for (const QWidget* w = caixa->parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (const auto* moldura = qobject_cast<const QGroupBox*>(w))
            return moldura->title();
    return {};
}

Conteudo ConteudoDaLegenda(const QString& legenda)
{
    static const QList<std::pair<QString, Conteudo>> palavras{
        {QStringLiteral("e-mail"), Conteudo::Endereco},   {QStringLiteral("home page"), Conteudo::Endereco},
        {QStringLiteral("telefone"), Conteudo::Telefone}, {QStringLiteral("cpf/cnpj"), Conteudo::CpfCnpj},
        {QStringLiteral("cnpj"), Conteudo::Cnpj},         {QStringLiteral("cpf"), Conteudo::Cpf},
        {QStringLiteral("cep"), Conteudo::Cep},           {QStringLiteral("velm"), Conteudo::Processo},
        {QStringLiteral("número"), Conteudo::Numero},
    };
    for (const auto& [palavra, conteudo] : palavras)
        if (legenda.contains(palavra, Qt::CaseInsensitive))
            return conteudo;
    return Conteudo::Texto;
}

// The kind of a field as its rule, or its mask, says it.
Conteudo ConteudoDoCampo(const QLineEdit* caixa)
{
    if (const auto* mascara = qobject_cast<const CampoMascara*>(caixa);
        mascara != nullptr && !mascara->mascara().isEmpty())
        return ConteudoDaMascara(mascara->mascara());
    const RegraDigitacao* regra = RegraDaCaixa(caixa);
    return regra == nullptr ? Conteudo::Texto : regra->conteudo;
}

// The text pasted over the field's whole text, with Ctrl+V and from the field's context menu (which no key makes, as
// the mouse's middle button and a drop), against what it should leave: the text given, with no message, or, for a
// text refused, what the field had, the user told it is no code (or no address, or a code too long), the screen
// unmarked.
void ColaComo(MaquinaModos* maquina, QLineEdit* caixa, const QString& nome, QStringList& achados, const QString& colado,
              const std::optional<QString>& esperado, const QString& aviso = kNaoCodigo)
{
    const Estado inicial = Estado::De(maquina);
    const QString original = caixa->text();
    for (const bool teclado : {true, false}) {
        const QString via = teclado ? QString() : QStringLiteral(" from the context menu");
        if (QApplication::activeWindow() != caixa->window())
            QApplication::setActiveWindow(caixa->window());
        caixa->setFocus(Qt::MouseFocusReason);
        caixa->selectAll();
        QGuiApplication::clipboard()->setText(colado);
        const int antes = g_mensagens->quantidade();
        if (teclado)
            Controle(caixa, Qt::Key_V);
        else
            caixa->paste();
        QStringList avisos;
        for (qsizetype i = antes; i < g_mensagens->quantidade(); ++i)
            avisos << g_mensagens->mostradas().at(i).text;
        if (caixa->text() != esperado.value_or(original))
            achados << QStringLiteral("%1: \"%2\" pasted%3 holds '%4', %5 '%6'")
                           .arg(nome, colado, via, caixa->text(),
                                esperado ? QStringLiteral("typed") : QStringLiteral("had"),
                                esperado.value_or(original));
        if (avisos != (esperado ? QStringList() : QStringList{aviso}))
            achados << QStringLiteral("%1: \"%2\" pasted%3 tells [%4]")
                           .arg(nome, colado, via, avisos.join(QStringLiteral(" | ")));
        if (caixa->text() == original && !(Estado::De(maquina) == inicial))
            achados << QStringLiteral("%1: \"%2\" pasted%3 leaves '%4' and marks the screen")
                           .arg(nome, colado, via, original);
        caixa->setText(original);
        inicial.volta(maquina);
    }
}

// A code's field (a one-line field whose rule takes digits among a few characters, a mask of digits and separators),
// of the kind its rule or its mask says, which its caption names too where it names one: its whole text selected and
// pasted over, one code of its kind as people write it holds what its characters typed one by one into the emptied
// field hold, the blanks and separators the field refuses typed dropped; two codes of any kind, or a code with more
// after it, are refused and the user told that the text is no code, the field keeping what it had and the screen
// unmarked; a text with any other character the field refuses typed (a letter where digits go, a line break) is
// refused so too, and one the field takes typed as it stands is taken so. Gives back the field's kind.
Conteudo ColaCodigo(MaquinaModos* maquina, QLineEdit* caixa, const QString& nome, QStringList& achados)
{
    const Estado inicial = Estado::De(maquina);
    const QString original = caixa->text();
    const Conteudo conteudo = ConteudoDoCampo(caixa);
    const Conteudo legenda = ConteudoDaLegenda(Legenda(caixa));
    if (UmCodigoDe(conteudo).isEmpty())
        achados << QStringLiteral("%1: a code's field of %2").arg(nome, NomeDoConteudo(conteudo));
    else if (legenda != Conteudo::Texto && legenda != conteudo)
        achados
            << QStringLiteral("%1: a field of %2 captioned \"%3\"").arg(nome, NomeDoConteudo(conteudo), Legenda(caixa));
    const auto foca = [&] {
        if (QApplication::activeWindow() != caixa->window())
            QApplication::setActiveWindow(caixa->window());
        caixa->setFocus(Qt::MouseFocusReason);
    };
    // Typed one character at a time into the emptied field, the focus given back where a refused key sent it on: what
    // it holds then, none where it refused a character other than a blank or a separator of codes (with `inteiro`, any
    // character).
    const auto digitado = [&](const QString& texto, bool inteiro) -> std::optional<QString> {
        caixa->setText(original);
        foca();
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Backspace);
        bool recusa = false;
        for (const QChar c : texto.trimmed()) {
            // A line break or a tab inside a code makes no code; typed, it would leave the field.
            if (c.category() == QChar::Other_Control) {
                recusa = true;
                continue;
            }
            if (!caixa->hasFocus()) {
                const int cursor = caixa->cursorPosition();
                foca();
                caixa->setCursorPosition(cursor);
            }
            const QString antes = caixa->text();
            QTest::keyClick(caixa, c.toLatin1());
            recusa = recusa || (caixa->text() == antes && (inteiro || !SeparadorDeCodigo(c)));
        }
        const QString fica = caixa->text();
        caixa->setText(original);
        inicial.volta(maquina);
        return recusa ? std::nullopt : std::optional(fica);
    };
    for (const QString& codigo : UmCodigoDe(conteudo)) {
        if (const std::optional<QString> texto = digitado(codigo, false))
            ColaComo(maquina, caixa, nome, achados, codigo, texto);
        else
            achados << QStringLiteral("%1: one %2 \"%3\" is refused typed").arg(nome, NomeDoConteudo(conteudo), codigo);
    }
    for (const CodigosDoTipo& tipo : Codigos())
        for (const QString& texto : tipo.maisDeUm)
            ColaComo(maquina, caixa, nome, achados, texto, std::nullopt);
    for (const QString& texto : kNaoCodigos)
        ColaComo(maquina, caixa, nome, achados, texto, digitado(texto, true));
    // One digit more than the field holds (its length, or its mask's places) is refused whole and told, never cut to
    // what the field holds.
    const auto* mascara = qobject_cast<const CampoMascara*>(caixa);
    const qsizetype lugares = mascara != nullptr && !mascara->mascara().isEmpty()
                                  ? mascara->textoVazio().count(mascara->caractereSugestao())
                                  : caixa->maxLength();
    if (lugares < 32767)
        ColaComo(maquina, caixa, nome, achados, QString(lugares + 1, u'1'), std::nullopt, kCodigoLongo);
    return conteudo;
}

// An e-mail's or a site's field, found three ways that must agree: its rule says it holds an address, it puts a capital
// typed into it in lower case (as the addresses' fields do), or its caption names an address.
bool CampoDeEndereco(MaquinaModos* maquina, QLineEdit* caixa, const QString& nome, QStringList& achados)
{
    const bool pelaRegra = ConteudoDoCampo(caixa) == Conteudo::Endereco;
    const bool pelaLegenda = ConteudoDaLegenda(Legenda(caixa)) == Conteudo::Endereco;
    const Estado inicial = Estado::De(maquina);
    const QString original = caixa->text();
    caixa->setText(QString());
    caixa->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(caixa, QStringLiteral("A"));
    const bool minusculas = caixa->text() == QLatin1String("a");
    caixa->setText(original);
    inicial.volta(maquina);
    if ((pelaLegenda || minusculas) && !pelaRegra)
        achados << QStringLiteral("%1: an address's field (%2) whose rule holds no address")
                       .arg(nome, pelaLegenda ? Legenda(caixa) : QStringLiteral("lower case"));
    return pelaRegra || pelaLegenda || minusculas;
}

// An e-mail's or a site's field, its whole text selected and pasted over with each address: one wrapped over two lines
// holds what its lines typed on one line hold; one with a blank inside is refused, telling the user.
void ColaEndereco(MaquinaModos* maquina, QLineEdit* caixa, const QString& nome, QStringList& achados)
{
    const Estado inicial = Estado::De(maquina);
    const QString original = caixa->text();
    for (const auto& [colado, numaLinha] : kEnderecos) {
        std::optional<QString> digitado;
        if (numaLinha) {
            caixa->setFocus(Qt::MouseFocusReason);
            caixa->selectAll();
            QTest::keyClicks(caixa, *numaLinha);
            digitado = caixa->text();
            caixa->setText(original);
            inicial.volta(maquina);
        }
        ColaComo(maquina, caixa, nome, achados, colado, digitado, kNaoEndereco);
    }
    // An address longer than the field is refused whole and told, never cut to what the field holds.
    if (caixa->maxLength() < 32767)
        ColaComo(maquina, caixa, nome, achados,
                 QStringLiteral("contato@") + QString(caixa->maxLength(), u'm') + QStringLiteral(".com.br"),
                 std::nullopt, kNaoEndereco);
}

// A field that refuses a blank typed between a letter and a digit holds a code (a name or an address takes the
// blank): its rule must say so, or a code pasted into it is read as a text.
bool RecusaBranco(MaquinaModos* maquina, QLineEdit* caixa)
{
    const Estado inicial = Estado::De(maquina);
    const QString original = caixa->text();
    caixa->setText(QString());
    caixa->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(caixa, QStringLiteral("A 1"));
    const bool recusa = caixa->text().contains(u'1') && !caixa->text().contains(u' ');
    caixa->setText(original);
    inicial.volta(maquina);
    return recusa;
}

// A mask of digits and of the separators of codes, a point or a stroke among them (a CPF, a CNPJ, a CEP; no date).
bool MascaraDeCodigo(const CampoMascara* campo)
{
    const QString mascara = campo->mascara();
    return !mascara.isEmpty() && (mascara.contains(u'.') || mascara.contains(u'-')) &&
           std::all_of(mascara.cbegin(), mascara.cend(),
                       [](QChar c) { return c == u'#' || c == u'9' || QStringLiteral(".-/").contains(c); });
}

// Every grid, numeric field and one-line field of a screen or dialog, on each of its tabs, pasted into; `maquina` is
// the mode machine whose marks a paste may make (the dialog's own, or else its screen's).
Contagem ColaNaJanela(MaquinaModos* maquina, QWidget* janela, const QString& nome, QStringList& achados)
{
    Contagem conta;
    CadaGrade(janela, [&](GradeMatriz* g) {
        ++conta.grades;
        ColaNaGrade(maquina, g, nome + u'/' + g->objectName(), achados, conta);
    });
    ControlesDoTipo<ValorMonetario> numericos(CampoNumerico);
    ControlesDoTipo<QLineEdit> linhas(CampoDeLinha);
    CadaAba(janela, [&] {
        numericos.naAba(janela, [&](ValorMonetario* campo) {
            ++conta.numericos;
            ColaNoCampo(maquina, campo, nome + u'/' + campo->objectName(), achados);
        });
        linhas.naAba(janela, [&](QLineEdit* caixa) {
            // A code's field (by its rule, or its mask of digits and separators) takes the codes pasted. A masked field
            // takes what its mask has places for, no figure: it is looked at for the line break.
            auto* mascara = qobject_cast<CampoMascara*>(caixa);
            if (mascara != nullptr && mascara->mascara().isEmpty())
                mascara = nullptr;
            const RegraDigitacao* regra = mascara == nullptr ? RegraDaCaixa(caixa) : nullptr;
            if ((regra != nullptr && regra->codigo()) || (mascara != nullptr && MascaraDeCodigo(mascara))) {
                ++conta.codigos;
                ++conta.codigosDoTipo[ColaCodigo(maquina, caixa, nome + u'/' + caixa->objectName(), achados)];
            }
            if (mascara != nullptr) {
                ++conta.mascaras;
                ColaDuasLinhas(maquina, caixa, nome + u'/' + caixa->objectName(), achados, false);
                return;
            }
            if (regra != nullptr && regra->codigo())
                return;
            if (CampoDeFiguras(caixa, maquina)) {
                ++conta.linhasFiguras;
                ColaNaLinha(maquina, caixa, nome + u'/' + caixa->objectName(), achados);
            } else if (CampoDeEndereco(maquina, caixa, nome + u'/' + caixa->objectName(), achados)) {
                ++conta.enderecos;
                ColaEndereco(maquina, caixa, nome + u'/' + caixa->objectName(), achados);
            } else if (RecusaBranco(maquina, caixa)) {
                achados << QStringLiteral("%1/%2: a code's field (it refuses a blank typed) whose rule holds no code")
                               .arg(nome, caixa->objectName());
            } else {
                ++conta.linhasTexto;
                ColaDuasLinhas(maquina, caixa, nome + u'/' + caixa->objectName(), achados, true);
            }
        });
    });
    QStringList tipos;
    for (const auto& [conteudo, quantos] : conta.codigosDoTipo)
        tipos << QStringLiteral("%1 %2").arg(quantos).arg(NomeDoConteudo(conteudo));
    qInfo("%s: %d grids (%d columns of figures, %d of text), %d numeric fields, %d one-line fields of figures, %d of "
          "text, %d of an e-mail or a site, %d masked, %d code fields (%s)",
          qPrintable(nome), conta.grades, conta.colunasFiguras, conta.colunasTexto, conta.numericos,
          conta.linhasFiguras, conta.linhasTexto, conta.enderecos, conta.mascaras, conta.codigos,
          qPrintable(tipos.join(QStringLiteral(", "))));
    return conta;
}

} // namespace

class tst_capitulos_colagem : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_bancos;
};

void tst_capitulos_colagem::initTestCase()
{
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
}

void tst_capitulos_colagem::tela_data()
{
    LinhasDasTelas("ZEV_COLAGEM_TELA", true);
}

void tst_capitulos_colagem::tela()
{
    VarreduraDaLinha linha;
    g_mensagens = &linha.palco.programa.mensagens();
    linha.cadaJanela([](JanelaDaVarredura& j) { ColaNaJanela(j.maquina, j.janela, j.nome, j.achados); });
    QVERIFY2(linha.conclui(), "pasted figures held otherwise than typed (above)");
}

QTEST_MAIN(tst_capitulos_colagem)
#include "tst_colagem.moc"
