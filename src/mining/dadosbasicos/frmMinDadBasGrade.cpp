// The mine screen's grid of the report's mines: its rows read and shown, and the row the user moves to.
#include "controls/GradeMatriz.h"
#include "mining/dadosbasicos/frmMinDadBas.h"

#include <QScopedValueRollback>

namespace zev {

using namespace mineracao;

void frmMinDadBas::leMinas()
{
    QSqlError erro;
    if (!LinhasMinas(m_chave, m_minas, &erro)) {
        m_minas.clear();
        MostraErro(erro);
    }
    preencheGrade();
}

void frmMinDadBas::preencheGrade()
{
    const QScopedValueRollback<bool> porCodigo(m_gradePorCodigo, true);
    const int n = static_cast<int>(m_minas.size());
    m_matriz->limpa();
    m_matriz->redimensiona(n, kColunas);
    for (int i = 0; i < n; ++i) {
        const LinhaMinaGrade& l = m_minas.at(i);
        const QString valores[kColunas] = {
            l.descMina,   l.municipio, l.operacao,  l.mecanizacao,       l.produtividade,
            l.capacidade, l.relacao,   l.explosivo, l.profundidadeAtual, l.profundidadeProjetada,
            l.frentes,    l.vidaUtil,  l.terceiros};
        for (int c = 0; c < kColunas; ++c)
            m_matriz->setValor(i, c, valores[c]);
    }
    DataGridDabosMina()->reassocia();
}

void frmMinDadBas::linhaEscolhida()
{
    const int linha = DataGridDabosMina()->linhaAtual();
    if (m_gradePorCodigo || linha < 0 || linha >= m_minas.size())
        return;
    // The row is known by its mine's number: two mines of one name each show their own data.
    m_idMina = m_minas.at(linha).idMina;
    MontaTelaMina();
    OperacaoForm = 0;
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
    controle(QStringLiteral("txtMIDBCadMina"))->setFocus(Qt::OtherFocusReason);
}

} // namespace zev
