#pragma once
// The masked field: a text field whose text follows a mask. The text always holds the mask's literal
// characters and the prompt character in every position not typed ("___.___.___-__" for an empty
// CPF); the clipped text holds only what was typed ("12345678901"). Placeholders of the mask: "#" a
// digit (0 to 9), "9" a digit or blank, "?" a letter, "A" a letter or digit, "a" the same or blank, "&" and
// "C" any character; ">" and "<" turn the following letters to upper or lower case; "\" makes the next
// character a literal; every other character is a literal. Without a mask it is a plain text field.
// Whatever reaches the text through the user passes through the mask: typed keys, and text pasted or cut
// with the keyboard, the context menu or the middle button. A pasted text goes in whole or not at all: each of its
// characters into the next position that takes it, or standing for a literal of the mask where the mask writes one
// ("123.456.789-01", "32600 000"); a text with a character the mask has no place for ("1/2/2008" in a date, a letter in
// a CPF, more characters than the mask holds) is refused and the field keeps what it had. A click beyond the first
// position not typed yet puts the caret there, so typing never starts in the middle of an empty mask.
//
//     mskDBCPFPF = new CampoMascara(QStringLiteral("###.###.###-##"), this);
//     connect(mskDBCPFPF, &CampoMascara::TeclaDigitada, this, &frmInfCadCadPessFis::mskDBCPFPF_TeclaDigitada);
//     if (mskDBCPFPF->texto() == "___.___.___-__") ...;  ValidaCPF(mskDBCPFPF->textoSemLiterais());

#include <QLineEdit>
#include <QVector>

#include <utility>

namespace zev {

class CampoMascara : public QLineEdit {
    Q_OBJECT
    // A screen's layout shows and reads the text with its literals, assigned through the mask.
    Q_PROPERTY(QString texto READ texto WRITE setTexto USER true)

public:
    explicit CampoMascara(QWidget* parent = nullptr);
    explicit CampoMascara(const QString& mascara, QWidget* parent = nullptr);

    // Setting the mask empties the field (every position shows the prompt).
    void setMascara(const QString& mascara);
    QString mascara() const { return m_mascara; }
    void setCaractereSugestao(QChar caractere);
    QChar caractereSugestao() const { return m_sugestao; }

    // The text with literals and prompts (the field's Text).
    QString texto() const { return QLineEdit::text(); }
    // Sets the text: a text as long as the mask is taken position by position, any other text fills the
    // placeholders in order; characters a placeholder does not take leave its prompt.
    void setTexto(const QString& texto);
    void setText(const QString& texto) { setTexto(texto); }
    // Only the characters typed (the field's ClipText).
    QString textoSemLiterais() const;
    // The mask with every placeholder showing the prompt ("__/__/____").
    QString textoVazio() const;
    bool vazio() const { return textoSemLiterais().trimmed().isEmpty(); }

    // The whole text is selected whenever the field is entered (FocoCampo.h).
    void setSelecionaAoEntrar(bool seleciona) { m_selecionaAoEntrar = seleciona; }

Q_SIGNALS:
    void TeclaPressionada(int& codigoTecla, int shift);
    void TeclaDigitada(int& codigoCaractere);
    void TeclaSolta(int& codigoTecla, int shift);
    // The text changed, by typing or by code.
    void ConteudoAlterado();
    // The user changed the text: typed, deleted, pasted or cut (not raised for a text set by code).
    void Editado();
    // The user left the field (SaidaCampo: not for a popup, another window or the menu bar).
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    struct Posicao {
        QChar tipo; // placeholder kind, or null for a literal
        QChar literal;
        int caixa = 0; // 1 upper case, -1 lower case
    };

    bool ehMarcador(int i) const { return !m_posicoes[i].tipo.isNull(); }
    // The text in the mask as setTexto puts it there.
    QString mascarado(const QString& texto) const;
    bool aceita(int i, QChar& c) const;
    int proximoMarcador(int de) const;
    int marcadorAnterior(int antesDe) const;
    // Types a character through the mask; false when the mask has no place for it.
    bool digita(QChar c);
    // A pasted text typed through the mask whole; into a code's mask (a CPF, a CNPJ, a CEP, a process number) one code
    // written as people write it, with blanks and separators of their own, goes in as its digits.
    bool digitaColado(const QString& texto);
    void cola(const QString& texto);
    void limpaIntervalo(int inicio, int fim);
    void mostra(const QString& buffer, int cursor);
    void edicaoDoCampo();
    QString buffer() const { return QLineEdit::text(); }

    QString m_mascara;
    QVector<Posicao> m_posicoes;
    QChar m_sugestao = QLatin1Char('_');
    bool m_selecionaAoEntrar = false;
    QString m_anterior;            // the text before the change being made
    std::pair<int, int> m_selecao; // the caret, or the selection's start and length, before the change being made
    bool m_naTecla = false;        // a key is being handled: Editado comes once at its end
    QString m_antesDaTecla;        // the text when the key came, or as the program last set it while it is handled
};

} // namespace zev
