// The array grid's cells of figures: the decimals their columns take, and the figure's reading of the keys typed.
#include "controls/GradeMatriz.h"

#include "controls/ColagemEmCurso.h"
#include "controls/VigiaDigitos.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace zev {

int GradeMatriz::decimaisMostradas(int coluna) const
{
    const ColunaGrade& col = this->coluna(coluna);
    const QString& padrao = col.formatoNumero;
    if (padrao.isEmpty() || !col.decimaisAteMostradas)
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

bool GradeMatriz::excedeDecimais(int coluna, const QString& texto) const
{
    // Typed decimals stop at the shown ones: a figure stored with more would show rounded while the sums use
    // what is stored.
    const int casas = decimaisMostradas(coluna);
    const qsizetype virgula = texto.indexOf(u',');
    if (casas < 0 || virgula < 0)
        return false;
    if (casas == 0)
        return true;
    const auto decimais =
        std::count_if(texto.cbegin() + virgula + 1, texto.cend(), [](QChar c) { return c.isDigit(); });
    return decimais > casas;
}

bool GradeMatriz::recusaNaFigura(int caractere, bool noEditor)
{
    const int linha = noEditor ? m_linhaEdicao : linhaAtual();
    const int coluna = noEditor ? m_colunaEdicao : colunaAtual();
    if (caractere == 0 || !celulaEditavel(linha, coluna) || m_colunas[coluna].tipo != ColunaGrade::Tipo::Texto ||
        !m_colunas[coluna].temFiguras() || (noEditor && m_editorLista->isVisible()))
        return false;
    // Out of an edit, the key starts one with itself alone.
    TextoDigitado texto;
    texto.casas = colunaDeInteiros(coluna) ? 0 : decimaisMostradas(coluna);
    if (noEditor) {
        texto.texto = m_editor->text();
        texto.inicio = m_editor->hasSelectedText() ? m_editor->selectionStart() : m_editor->cursorPosition();
        texto.selecionados = static_cast<int>(m_editor->selectedText().size());
    }
    // A pasted figure is refused whole, and told of as a whole (colaFigura).
    return m_vigia->tecla(texto, QChar(caractere), ColagemEmCurso::emCurso(), areaCelula(linha, coluna)).recusada;
}

} // namespace zev
