/*
 * Settles whether a delete may proceed, asking the user only when the caller's query finds
 * dependent data.
 */
#include "core/ExclusaoDependentes.h"

#include "core/BancoDados.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"

namespace zev {

bool ConfirmaExclusaoDependentes(const ChaveRelatorio& chave, int tipo, const QString& item, const QString& titulo,
                                 const ExistemDependentes& existem, QWidget* pai, bool* cascata)
{
    bool ignorada = false;
    bool& leva = cascata != nullptr ? *cascata : ignorada;
    // Cleared before the query, so that after an error or without dependants the caller's cascata
    // reads false, whatever it held.
    leva = false;
    bool dependentes = false;
    QSqlError erro;
    if (!existem(dependentes, &erro)) {
        platform::MsgBox(TextoErro(erro), platform::vbCritical, titulo);
        return false;
    }
    if (!dependentes)
        return true;
    leva = frmMsgExclusao::Confirma(chave, tipo, item, pai);
    return leva;
}

} // namespace zev
