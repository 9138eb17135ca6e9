/*
 * Helpers without state of their own: one pair lays out labels and tests text, the other reads
 * operators and municipalities through a local Execucao. A failed read gives back an empty result
 * and passes the error out through erro.
 */
#include "unidades/terceiros/RegistrosTerceiros.h"

#include "controls/MaquinaModos.h"

#include "core/BancoDados.h"
#include "platform/Twips.h"

#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace zev::mineracao {

void AlinhaRotulos(const LayoutTela& layout, const QVector<ItemLayout>& itens)
{
    for (const ItemLayout& item : itens) {
        auto* rotulo = layout.controle<QLabel>(item.nome);
        if (item.tipo != TipoControle::Rotulo || rotulo == nullptr)
            continue;
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QRect r = rotulo->geometry();
        // The right edge stays put while the label widens. With left 100, width 80 and a hint of
        // 120, the edge is 180 and the label starts at 60; the cap at r.right() + 1 keeps the left
        // from going below 0.
        const int largura = std::min(std::max(r.width(), rotulo->sizeHint().width()), r.right() + 1);
        rotulo->setGeometry(r.right() + 1 - largura, r.top(), largura, r.height());
    }
}

bool SoDigitos(const QString& texto)
{
    return !texto.isEmpty() && std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

std::optional<QSqlRecord> OperadorCadastrado(const QString& id, QSqlError* erro)
{
    Execucao ex;
    QSqlQuery* consulta =
        ex.consulta(QStringLiteral("SELECT o.*, m.IdUF FROM tb_Operador_Mina o INNER JOIN tb_Municipio m "
                                   "ON m.IdMunicipio = o.IdMunicipio WHERE o.OperadorMinaCPF_CNPJ = ?"),
                    {id});
    if (consulta == nullptr || !consulta->next()) {
        ex.entregaErro(erro);
        return std::nullopt;
    }
    return consulta->record();
}

QList<MunicipioOrigem> MunicipiosPorCodigo(const QList<qint64>& codigos, QSqlError* erro)
{
    QList<MunicipioOrigem> lidos;
    // Without codes there would be no markers, and the statement would end in an empty IN ().
    if (codigos.isEmpty())
        return lidos;
    QStringList marcadores;
    QVariantList valores;
    for (const qint64 codigo : codigos) {
        marcadores << QStringLiteral("?");
        valores << codigo;
    }
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT IdMunicipio, IdUF, DescMunicipio FROM tb_Municipio WHERE IdMunicipio IN (%1)")
            .arg(marcadores.join(QStringLiteral(", "))),
        valores);
    if (!linhas) {
        ex.entregaErro(erro);
        return lidos;
    }
    // IN promises no order, so the result is rebuilt from the codes given; a code given twice
    // comes out twice.
    for (const qint64 codigo : codigos) {
        const auto linha = std::find_if(linhas->cbegin(), linhas->cend(),
                                        [codigo](const QVariantList& l) { return l.at(0).toLongLong() == codigo; });
        if (linha != linhas->cend())
            lidos.append({codigo, linha->at(1).toString(), linha->at(2).toString()});
    }
    return lidos;
}

} // namespace zev::mineracao
