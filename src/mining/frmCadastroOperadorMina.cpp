/*
 * Builds the operator dialog and empties the exchange row, which it holds by reference, so the row
 * must outlive the dialog.
 */
#include "mining/frmCadastroOperadorMina.h"

namespace zev {

frmCadastroOperadorMina::frmCadastroOperadorMina(ChaveRelatorio relatorio, mineracao::MatrizOperador& matriz,
                                                 QWidget* parent)
    : QDialog(parent), m_relatorio(std::move(relatorio)), m_matriz(matriz)
{
    setWindowTitle(QStringLiteral("Cadastro do executor da lavra"));
}

void frmCadastroOperadorMina::LimpaCampos()
{
    m_matriz.limpa();
}

} // namespace zev
