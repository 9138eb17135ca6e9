/*
 * Prepares, fills and positions the combos and record lists that the consumer-market screens
 * share. A combo first gets its connection and column names, is then filled from a statement, and
 * from there on its choice is read and set through the code kept with each item. A failed read
 * goes to the screen or back to the caller, depending on the function used.
 */
#include "unidades/mercado/ListasMercado.h"

#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace zev {

QIcon FiguraIncluirExcluir(bool mais)
{
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setPen(Qt::NoPen);
    p.setBrush(mais ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00));
    p.drawRect(QRectF(2, 6.5, 12, 3));
    if (mais)
        p.drawRect(QRectF(6.5, 2, 3, 12));
    return QIcon(imagem);
}

void PreparaListaCodigo(TelaCapitulo& tela, UCComboBox* lista, const QString& campoItem, const QString& campoTexto,
                        bool ordenada, bool monitora)
{
    lista->setConexao(Conexao());
    lista->setCampoItem(campoItem);
    lista->setCampoTexto(campoTexto);
    lista->setSorted(ordenada);
    PintaFundo(lista, CorFundoCampo(lista));
    if (monitora)
        tela.MonitoraCampo(lista);
}

void EncheLista(UCComboBox* lista, const ConsultaLista& consulta, MaquinaModos& tela)
{
    QSqlError erro;
    if (!EncheLista(lista, consulta, &erro))
        tela.MostraErro(erro);
}

bool EncheLista(UCComboBox* lista, const ConsultaLista& consulta, QSqlError* erro)
{
    lista->Clear();
    lista->setQuery(consulta.sql, consulta.valores);
    if (lista->preencheCombo())
        return true;
    if (erro != nullptr)
        *erro = lista->erro();
    return false;
}

std::optional<qint64> CodigoEscolhido(const UCComboBox* lista)
{
    if (lista->ListIndex() < 0)
        return std::nullopt;
    return lista->ItemData(lista->ListIndex());
}

void SelecionaOuAcrescenta(UCComboBox* lista, qint64 codigo, const QString& texto)
{
    // The code is read back after the selection, so an index that stands on another code also
    // leads to the item being added.
    if (lista->SelecionarItem(codigo) < 0 || CodigoEscolhido(lista) != codigo) {
        lista->AddItem(texto);
        lista->setItemData(lista->NewIndex(), codigo);
        lista->setListIndex(lista->NewIndex());
    }
}

void ReconsultaLista(GradeLista* lista, const ChaveLinha& chave, MaquinaModos& tela)
{
    // A failed read is shown but does not end the method: the search below still runs over the
    // rows the list then has.
    if (!lista->reconsulta())
        tela.MostraErro(lista->ultimoErro());
    // all_of is true for an empty key, so without this return the list would jump to its first
    // row.
    if (chave.isEmpty())
        return;
    const auto mesmaLinha = [lista](int r, const QPair<QString, QVariant>& c) {
        const QVariant valor = lista->campo(r, c.first);
        return c.second.typeId() == QMetaType::QString ? valor.toString() == c.second.toString()
                                                       : valor.toLongLong() == c.second.toLongLong();
    };
    for (int r = 0; r < lista->totalRegistros(); ++r) {
        if (std::all_of(chave.cbegin(), chave.cend(), [&](const auto& c) { return mesmaLinha(r, c); })) {
            lista->moveTo(r);
            return;
        }
    }
}

} // namespace zev
