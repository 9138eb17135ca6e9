#include "controls/DigitacaoFigura.h"

#include <Qt>

#include <algorithm>

namespace zev {

namespace {

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString digitosDe(QStringView parte)
{
    QString digitos;
    for (const QChar c : parte)
        if (digito(c))
            digitos += c;
    return digitos;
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

} // namespace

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

JuizoTecla JulgaTecla(const TextoDigitado& texto, QChar caractere)
{
    const int tamanho = static_cast<int>(texto.texto.size());
    const int inicio = std::clamp(texto.inicio, 0, tamanho);
    const int selecionados = std::clamp(texto.selecionados, 0, tamanho - inicio);
    // What stays of the text once the key takes the selection's place.
    const QString resta = texto.texto.left(inicio) + texto.texto.mid(inicio + selecionados);
    const qsizetype virgula = resta.indexOf(u',');
    if (caractere == u',') {
        if (texto.casas == 0)
            return recusa(NotaSemDecimais());
        if (virgula >= 0 && texto.virgula != VirgulaDoTexto::DaCaixa)
            return recusa(NotaSegundaVirgula(texto.casas));
        JuizoTecla juizo;
        juizo.inteiros = digitosDe(QStringView(resta).left(inicio));
        juizo.decimais = digitosDe(QStringView(resta).mid(inicio));
        // The digits after the caret would be decimals: more than the control takes would make another figure.
        if (texto.casas > 0 && juizo.decimais.size() > texto.casas)
            return recusa(NotaCasasDecimais(texto.casas));
        // The figure the comma starts must take its decimals within the control's length: a whole part longer than
        // the control lets a figure have would lose the decimals typed after it to the length limit, unseen.
        if (texto.tamanho > 0 && texto.casas > 0) {
            qsizetype zeros = 0;
            while (zeros + 1 < juizo.inteiros.size() && juizo.inteiros.at(zeros) == u'0')
                ++zeros;
            const int algarismos = std::max(1, static_cast<int>(juizo.inteiros.size() - zeros));
            if (comMilhares(algarismos) + 1 + texto.casas > texto.tamanho) {
                int cabem = 0;
                while (comMilhares(cabem + 1) + 1 + texto.casas <= texto.tamanho)
                    ++cabem;
                JuizoTecla longa = recusa(NotaAlgarismosInteiros(cabem));
                longa.recusaSeguintes = true;
                return longa;
            }
        }
        return juizo;
    }
    // After a comma typed, a digit fills the decimals; the numeric box's own comma and that of a figure it completed go
    // its own way, moving on as the digits come.
    if (digito(caractere) && virgula >= 0 && texto.virgula == VirgulaDoTexto::Digitada && texto.casas >= 0) {
        const QString fica = resta.left(inicio) + caractere + resta.mid(inicio);
        if (digitosDe(QStringView(fica).mid(virgula + 1)).size() > texto.casas)
            return recusa(NotaCasasDecimais(texto.casas));
    }
    return {};
}

JuizoTecla DigitacaoFigura::julga(const TextoDigitado& texto, QChar caractere) const
{
    if (m_recusaDigitos && digito(caractere))
        return recusa(m_notaDigitos);
    return JulgaTecla(texto, caractere);
}

JuizoTecla DigitacaoFigura::tecla(const TextoDigitado& texto, QChar caractere)
{
    const JuizoTecla juizo = julga(texto, caractere);
    // The digits after a comma refused where no decimals go are the decimals the user meant.
    if (caractere == u',') {
        m_recusaDigitos = juizo.recusada && (texto.casas == 0 || juizo.recusaSeguintes);
        m_notaDigitos = juizo.nota;
    } else if (!digito(caractere))
        m_recusaDigitos = false;
    return juizo;
}

void DigitacaoFigura::semCaractere(int tecla)
{
    switch (tecla) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return;
    default:
        m_recusaDigitos = false;
    }
}

} // namespace zev
