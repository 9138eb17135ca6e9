// The array grid's cells of figures: the decimals their columns take, the figure's reading of the keys typed, and the
// figure an edit leaves.
#include "controls/GradeMatriz.h"

#include "controls/ColagemEmCurso.h"
#include "controls/NotaCampo.h"
#include "controls/VigiaDigitos.h"
#include "core/Numeros.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace zev {

int GradeMatriz::decimaisMostradas(int coluna) const
{
    const QString& padrao = this->coluna(coluna).formatoNumero;
    if (padrao.isEmpty())
        return -1;
    const qsizetype ponto = padrao.indexOf(u'.');
    if (ponto < 0)
        return 0;
    return static_cast<int>(
        std::count_if(padrao.cbegin() + ponto + 1, padrao.cend(), [](QChar c) { return c == u'0' || c == u'#'; }));
}

bool GradeMatriz::colunaDeInteiros(int coluna) const
{
    return coluna >= 0 && coluna < quantidadeColunas() && m_colunas[coluna].temFiguras() &&
           (m_colunas[coluna].inteiros || decimaisMostradas(coluna) == 0);
}

TextoDigitado GradeMatriz::textoDaCelula(int coluna, bool noEditor) const
{
    TextoDigitado texto;
    texto.casas = colunaDeInteiros(coluna) ? 0 : decimaisMostradas(coluna);
    // Out of an edit, a key starts one with itself alone.
    if (noEditor) {
        texto.texto = m_editor->text();
        const bool zero = m_digitacao.zeroDado(texto.texto);
        texto.inicio = zero ? 0 : m_editor->hasSelectedText() ? m_editor->selectionStart() : m_editor->cursorPosition();
        texto.selecionados = static_cast<int>(zero ? texto.texto.size() : m_editor->selectedText().size());
    }
    return texto;
}

bool GradeMatriz::celulaDeFigura(int linha, int coluna, bool noEditor) const
{
    return celulaEditavel(linha, coluna) && m_colunas[coluna].tipo == ColunaGrade::Tipo::Texto &&
           m_colunas[coluna].temFiguras() && !(noEditor && m_editorLista->isVisible());
}

bool GradeMatriz::TeclaRecusada(int caractere) const
{
    const int coluna = m_editando ? m_colunaEdicao : colunaAtual();
    return caractere != 0 && celulaDeFigura(m_editando ? m_linhaEdicao : linhaAtual(), coluna, m_editando) &&
           m_digitacao.julga(textoDaCelula(coluna, m_editando), QChar(caractere)).recusada;
}

bool GradeMatriz::recusaNaFigura(int caractere, bool noEditor)
{
    const int linha = noEditor ? m_linhaEdicao : linhaAtual();
    const int coluna = noEditor ? m_colunaEdicao : colunaAtual();
    if (caractere == 0 || !celulaDeFigura(linha, coluna, noEditor))
        return false;
    // A pasted figure is refused whole, and told of as a whole (colaFigura).
    const bool colando = ColagemEmCurso::emCurso();
    // The zero the cell shows for a figure not given is no text of the user's: the key takes its place.
    const QChar c(caractere);
    if (noEditor && !colando && ((c >= u'0' && c <= u'9') || c == u',' || c == u'.' || c == u'-') &&
        m_digitacao.zeroDado(m_editor->text()))
        m_editor->selectAll();
    return m_vigia->tecla(textoDaCelula(coluna, noEditor), c, colando, areaCelula(linha, coluna)).recusada;
}

QString GradeMatriz::figuraDaEdicao()
{
    // A point typed is read where it stands, as a paste of the text reads it ("80.5" is 80,5).
    const QString texto = m_editor->text();
    if (!m_colunas[m_colunaEdicao].temFiguras() || !m_digitacao.pontoDigitado())
        return texto;
    QString nota;
    const QString figura = FiguraDeixada(texto, textoDaCelula(m_colunaEdicao, false).casas, nota);
    MostraNotaAoSair(this, nota, areaCelula(m_linhaEdicao, m_colunaEdicao));
    return figura;
}

} // namespace zev
