#include "controls/DigitacaoFigura.h"

#include "controls/Teclado.h"
#include "core/Numeros.h"

#include <Qt>

#include <QList>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace zev {

namespace {

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool separador(QChar c)
{
    return c == u',' || c == u'.';
}

// A character of a figure's text: what the figure judges, and what the digits refused after a key refused include.
bool daFigura(QChar c)
{
    return digito(c) || separador(c) || c == u'-';
}

bool soDigitos(QStringView parte)
{
    return std::all_of(parte.cbegin(), parte.cend(), digito);
}

QString digitosDe(QStringView parte)
{
    QString digitos;
    for (const QChar c : parte)
        if (digito(c))
            digitos += c;
    return digitos;
}

// The decimals that make the figure: a zero past them changes nothing ("0,500" is "0,5").
qsizetype casasDe(QStringView decimais)
{
    qsizetype n = decimais.size();
    while (n > 0 && decimais.at(n - 1) == u'0')
        --n;
    return n;
}

JuizoTecla recusa(const QString& nota)
{
    JuizoTecla juizo;
    juizo.recusada = true;
    juizo.nota = nota;
    return juizo;
}

// "duas casas decimais"
QString casasPorExtenso(int casas)
{
    switch (casas) {
    case 1:
        return QStringLiteral("uma casa decimal");
    case 2:
        return QStringLiteral("duas casas decimais");
    case 3:
        return QStringLiteral("três casas decimais");
    case 4:
        return QStringLiteral("quatro casas decimais");
    default:
        return QStringLiteral("%1 casas decimais").arg(casas);
    }
}

// "seis algarismos"
QString algarismosPorExtenso(int algarismos)
{
    static const char* const nomes[] = {"um",     "dois",      "três",      "quatro",  "cinco",   "seis",  "sete",
                                        "oito",   "nove",      "dez",       "onze",    "doze",    "treze", "quatorze",
                                        "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    if (algarismos == 1)
        return QStringLiteral("um algarismo");
    if (algarismos > 1 && algarismos <= int(std::size(nomes)))
        return QStringLiteral("%1 algarismos").arg(QString::fromUtf8(nomes[algarismos - 1]));
    return QStringLiteral("%1 algarismos").arg(algarismos);
}

// The length of a whole part of so many digits, written with the thousands points.
int comMilhares(int algarismos)
{
    return algarismos + (algarismos - 1) / 3;
}

// What a text (no sign) is on its way to a figure of a notation: written as the notation writes one, or the start of
// one ("1.0" of "1.000"), and with the control's decimals at most.
struct Exame {
    bool forma = false;
    bool casas = false;
};

// The program's notation: a whole part of digits alone, or of groups of three after a first of one to three that
// starts with no zero ("1.000"), then the comma and the decimals. Its start: the last group still short, where no comma
// follows it.
Exame exameDoPrograma(QStringView s, int casas)
{
    const qsizetype virgula = s.indexOf(u',');
    const QStringView inteira = virgula < 0 ? s : s.left(virgula);
    const QStringView decimais = virgula < 0 ? QStringView() : s.mid(virgula + 1);
    if (!soDigitos(decimais))
        return {};
    bool forma = soDigitos(inteira);
    if (!forma) {
        const QList<QStringView> grupos = inteira.split(u'.');
        const QStringView primeiro = grupos.first();
        forma = primeiro.size() >= 1 && primeiro.size() <= 3 && primeiro.at(0) != u'0';
        for (qsizetype i = 0; forma && i < grupos.size(); ++i) {
            const QStringView grupo = grupos.at(i);
            const bool ultimo = i == grupos.size() - 1;
            forma = soDigitos(grupo) && (i == 0 || grupo.size() == 3 || (ultimo && virgula < 0 && grupo.size() < 3));
        }
    }
    return {forma, casas < 0 || casasDe(decimais) <= casas};
}

// The plain notation, where the control takes decimals: digits, the point, the decimals ("80.5", "0.125"); its start
// ends at the point ("80.").
Exame exameSimples(QStringView s, int casas)
{
    const qsizetype ponto = s.indexOf(u'.');
    if (casas == 0 || ponto <= 0 || s.contains(u','))
        return {};
    const QStringView decimais = s.mid(ponto + 1);
    if (!soDigitos(s.left(ponto)) || !soDigitos(decimais))
        return {};
    return {true, casas < 0 || casasDe(decimais) <= casas};
}

enum class Forma { Figura, Decimais, Virgula, Ponto };

// What a text with no sign is to a control of so many decimals.
Forma formaDe(QStringView s, int casas)
{
    if (s.count(u',') > 1)
        return Forma::Virgula;
    const Exame programa = exameDoPrograma(s, casas);
    const Exame simples = exameSimples(s, casas);
    if ((programa.forma && programa.casas) || (simples.forma && simples.casas))
        return Forma::Figura;
    if (programa.forma || simples.forma)
        return Forma::Decimais;
    return Forma::Ponto;
}

// The text without the points of its whole part: the control's own, which the figure's digits move.
QString semPontos(const QString& texto)
{
    const qsizetype virgula = texto.indexOf(u',');
    QString inteira = virgula < 0 ? texto : texto.left(virgula);
    inteira.remove(u'.');
    return virgula < 0 ? inteira : inteira + texto.mid(virgula);
}

} // namespace

bool CaractereDeFigura(int caractere)
{
    return caractere < 0x10000 && daFigura(QChar(caractere));
}

QString NotaSemDecimais()
{
    return QStringLiteral("Este campo não aceita casas decimais.");
}

QString NotaCasasDecimais(int casas)
{
    if (casas == 0)
        return NotaSemDecimais();
    return QStringLiteral("Este campo aceita %1.").arg(casasPorExtenso(casas));
}

QString NotaSegundaVirgula(int casas)
{
    if (casas <= 0)
        return QStringLiteral("Este campo já tem a vírgula decimal.");
    return QStringLiteral("Este campo já tem a vírgula decimal: aceita %1.").arg(casasPorExtenso(casas));
}

QString NotaAlgarismosInteiros(int algarismos)
{
    if (algarismos <= 0)
        return NotaSemDecimais();
    return QStringLiteral("Este campo aceita até %1 antes da vírgula.").arg(algarismosPorExtenso(algarismos));
}

QString NotaPonto()
{
    return QStringLiteral("Este campo aceita o ponto só entre grupos de três algarismos.");
}

QString NotaNegativo()
{
    return QStringLiteral("Este campo não aceita números negativos.");
}

QString NotaTextoColado()
{
    return QStringLiteral("O texto colado não é um número.");
}

QString NotaNumeroColado()
{
    return QStringLiteral("Este campo não aceita o número colado.");
}

JuizoTecla JulgaTecla(const TextoDigitado& texto, QChar caractere)
{
    if (!daFigura(caractere))
        return {};
    // The box's run of digits fills the figure its own way.
    if (texto.corrida && digito(caractere))
        return {};
    if (caractere == u'-')
        return recusa(NotaNegativo());
    if (caractere == u',' && texto.casas == 0)
        return recusa(NotaSemDecimais());
    const int tamanho = static_cast<int>(texto.texto.size());
    const int inicio = std::clamp(texto.inicio, 0, tamanho);
    const int selecionados = std::clamp(texto.selecionados, 0, tamanho - inicio);
    // What stays of the text once the key takes the selection's place.
    const QString resta = texto.texto.left(inicio) + texto.texto.mid(inicio + selecionados);
    JuizoTecla juizo;
    if (texto.corrida) {
        // The box's comma and points are no characters of the user's: the separator typed goes between the digits
        // before the caret and those after it.
        const QString antes = digitosDe(QStringView(resta).left(inicio));
        juizo.texto = antes + caractere + digitosDe(QStringView(resta).mid(inicio));
        juizo.cursor = static_cast<int>(antes.size()) + 1;
    } else {
        juizo.texto = resta.left(inicio) + caractere + resta.mid(inicio);
        juizo.cursor = inicio + 1;
    }
    // A point typed is the user's, read where it stands; the control's own move as the digits come.
    QString julgado = texto.pontosDoControle && caractere != u'.' ? semPontos(juizo.texto) : juizo.texto;
    // The sign of a figure the program gave stands before it.
    if (julgado.startsWith(u'-'))
        julgado.remove(0, 1);
    switch (formaDe(julgado, texto.casas)) {
    case Forma::Figura:
        break;
    case Forma::Decimais:
        return recusa(NotaCasasDecimais(texto.casas));
    case Forma::Virgula:
        return recusa(NotaSegundaVirgula(texto.casas));
    case Forma::Ponto:
        return recusa(NotaPonto());
    }
    // The figure the comma starts must take its decimals within the control's length: a whole part longer than the
    // control lets a figure have would lose the decimals typed after it to the length limit, unseen.
    if (caractere == u',' && texto.tamanho > 0 && texto.casas > 0) {
        const QString inteiros = digitosDe(QStringView(julgado).left(julgado.indexOf(u',')));
        qsizetype zeros = 0;
        while (zeros + 1 < inteiros.size() && inteiros.at(zeros) == u'0')
            ++zeros;
        const int algarismos = std::max(1, static_cast<int>(inteiros.size() - zeros));
        if (comMilhares(algarismos) + 1 + texto.casas > texto.tamanho) {
            int cabem = 0;
            while (comMilhares(cabem + 1) + 1 + texto.casas <= texto.tamanho)
                ++cabem;
            return recusa(NotaAlgarismosInteiros(cabem));
        }
    }
    return juizo;
}

QString FiguraDeixada(const QString& texto, int casas, QString& nota)
{
    nota.clear();
    const std::optional<FiguraColada> figura = LeFiguraColada(texto);
    const qsizetype ponto = texto.lastIndexOf(u'.');
    const bool curto = ponto >= 0 && !texto.contains(u',') && texto.size() - ponto - 1 < 3;
    if (!curto || (figura && (casas < 0 || figura->decimais.size() <= casas)))
        return FiguraEscrita(texto);
    nota = figura ? NotaCasasDecimais(casas) : NotaPonto();
    return texto.left(ponto);
}

TextoDigitado DigitacaoFigura::comPontos(const TextoDigitado& texto) const
{
    TextoDigitado visto = texto;
    visto.pontosDoControle = !m_ponto;
    return visto;
}

JuizoTecla DigitacaoFigura::julga(const TextoDigitado& texto, QChar caractere) const
{
    if (m_recusa && daFigura(caractere) && caractere != u'-')
        return recusa(m_nota);
    return JulgaTecla(comPontos(texto), caractere);
}

JuizoTecla DigitacaoFigura::tecla(const TextoDigitado& texto, QChar caractere)
{
    const JuizoTecla juizo = julga(texto, caractere);
    m_dado = false;
    if (!daFigura(caractere)) {
        m_recusa = false;
    } else if (juizo.recusada) {
        // The keys after it are the figure the user meant, which those taken would make another.
        m_recusa = true;
        m_nota = juizo.nota;
    } else if (caractere == u'.') {
        m_ponto = true;
    }
    return juizo;
}

JuizoTecla DigitacaoFigura::colagem(const TextoDigitado& texto, const QString& colado) const
{
    const QString teclas = colado.trimmed();
    if (teclas.isEmpty())
        return recusa(NotaTextoColado());
    const int tamanho = static_cast<int>(texto.texto.size());
    const int inicio = std::clamp(texto.inicio, 0, tamanho);
    const int selecionados = std::clamp(texto.selecionados, 0, tamanho - inicio);
    JuizoTecla juizo;
    juizo.texto = texto.texto.left(inicio) + teclas + texto.texto.mid(inicio + selecionados);
    juizo.cursor = inicio + static_cast<int>(teclas.size());
    // In, it is a figure the control takes, read as the paste reads it ("12,00" is a whole figure): the control's own
    // points move as its digits come.
    const bool ponto = m_ponto || teclas.contains(u'.');
    const std::optional<FiguraColada> figura = LeFiguraColada(ponto ? juizo.texto : semPontos(juizo.texto));
    if (figura && !figura->negativa && (texto.casas < 0 || figura->decimais.size() <= texto.casas))
        return juizo;
    // Refused: with the words of its first character the keys would refuse, typed there as the user types it (no key
    // refused before the paste refuses any of it), or of the figure it is not.
    DigitacaoFigura digitacao;
    digitacao.m_ponto = m_ponto;
    TextoDigitado digitado = texto;
    digitado.corrida = false;
    for (const QChar c : teclas) {
        if (!daFigura(c))
            return recusa(NotaTextoColado());
        const JuizoTecla tecla = digitacao.tecla(digitado, c);
        if (tecla.recusada)
            return tecla;
        digitado.texto = tecla.texto;
        digitado.inicio = tecla.cursor;
        digitado.selecionados = 0;
    }
    return recusa(figura ? NotaCasasDecimais(texto.casas) : NotaTextoColado());
}

void DigitacaoFigura::colou(const QString& colado, bool inteiro)
{
    m_recusa = false;
    m_dado = false;
    m_ponto = inteiro ? false : m_ponto || colado.contains(u'.');
}

bool DigitacaoFigura::semCaractere(int tecla)
{
    if (teclado::SoModificador(tecla))
        return false;
    m_recusa = false;
    return true;
}

void DigitacaoFigura::recomeca()
{
    m_recusa = false;
    m_ponto = false;
}

void DigitacaoFigura::entra()
{
    recomeca();
    m_dado = true;
}

bool DigitacaoFigura::zeroDado(const QString& texto) const
{
    if (!m_dado)
        return false;
    const std::optional<FiguraColada> figura = LeFiguraColada(texto);
    return figura && figura->inteiros == u"0" && figura->decimais.isEmpty();
}

} // namespace zev
