/*
 * Moves choices from a combo to a list box and back out, fills the positions' combo and checks a
 * unit's municipality with a message. An entry is identified by the code under Qt::UserRole, not
 * by its text. IncluiEscolha relies on AcrescentaEscolha to keep codes unique.
 */
#include "unidades/dadosbasicos/EscolhaLista.h"

#include "controls/UCComboBox.h"

#include "core/BancoDados.h"
#include "platform/Mensagens.h"

#include <QListWidget>

#include <algorithm>

namespace zev::unidades {

// Expects an item to be chosen; IncluiEscolha checks this before calling.
bool AcrescentaEscolha(const UCComboBox* combo, QListWidget* lista)
{
    const qint64 id = combo->ItemData(combo->ListIndex());
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->data(Qt::UserRole).toLongLong() == id)
            return false;
    auto* item = new QListWidgetItem(combo->Text(), lista);
    item->setData(Qt::UserRole, id);
    return true;
}

bool IncluiEscolha(UCComboBox* combo, QListWidget* lista)
{
    if (combo->ListIndex() < 0)
        return false;
    // The result is ignored: a code already listed also clears the choice and returns true.
    AcrescentaEscolha(combo, lista);
    combo->setListIndex(-1);
    return true;
}

bool RemoveSelecionado(QListWidget* lista)
{
    QListWidgetItem* item = lista->currentItem();
    if (item == nullptr || !item->isSelected())
        return false;
    // Deleting a QListWidgetItem also takes it out of its list.
    delete item;
    return true;
}

bool PreenchePosicionamentos(UCComboBox* combo)
{
    constexpr qint64 kOutros = 13;
    combo->setConexao(Conexao());
    combo->setCampoItem(QStringLiteral("IdPosicionamentoGeopolitico"));
    combo->setCampoTexto(QStringLiteral("DescPosicionamentoGeopolitico"));
    combo->setSorted(false);
    combo->Clear();
    combo->setQuery(QStringLiteral("SELECT IdPosicionamentoGeopolitico, DescPosicionamentoGeopolitico FROM "
                                   "tb_Posicionamento_Geopolitico WHERE IdPosicionamentoGeopolitico <> ?"),
                    {kOutros});
    if (!combo->preencheCombo())
        return false;
    // With 20 entries it goes to index 13, with 9 to index 9, the end.
    combo->AddItem(QStringLiteral("Outros"), std::min<int>(static_cast<int>(kOutros), combo->ListCount()));
    // NewIndex refers to the entry just added, so it is read right after AddItem.
    combo->setItemData(combo->NewIndex(), kOutros);
    return true;
}

bool MunicipioAgrupadoOK(const ChaveRelatorio& chave, TipoUnidade tipo, std::optional<qint64> id,
                         const UCComboBox* municipios, const QString& titulo)
{
    if (!id)
        return true;
    const QVariant codigo = municipios->Codigo();
    bool ok = false;
    QSqlError erro;
    // False here means a database error, not a refusal.
    if (!MunicipioDaUnidadeOK(chave, tipo, *id,
                              codigo.isNull() ? std::nullopt : std::optional<qint64>(codigo.toLongLong()), ok, &erro)) {
        platform::MsgBox(TextoErro(erro), platform::vbCritical, titulo);
        return false;
    }
    if (!ok)
        platform::MsgBox(MensagemMunicipioAgrupado(), platform::vbCritical, titulo);
    return ok;
}

} // namespace zev::unidades
