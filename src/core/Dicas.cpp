/*
 * Keeps the tips' switches as rows of tb_tela_dicas, where a single row with 1 in the tip's column
 * is enough to switch it off.
 */
#include "core/Dicas.h"

#include "core/BancoDados.h"

#include <QDebug>

namespace zev {

QString ColunaDica(Dica dica)
{
    switch (dica) {
    case Dica::Geral:
        return QStringLiteral("Dicas");
    case Dica::AgrupamentoLavra:
        return QStringLiteral("AgrupamentoLavra");
    case Dica::AgrupamentoAgua:
        return QStringLiteral("AgrupamentoAgua");
    case Dica::Reserva:
        return QStringLiteral("ReservaMineral");
    case Dica::Retificacao:
        return QStringLiteral("Retificacao");
    case Dica::Geologia:
        return QStringLiteral("Geologia");
    case Dica::Substancia:
        return QStringLiteral("Substancia");
    }
    // Reached just for a value outside the enumeration, since each enumerator returns its column
    // above.
    return {};
}

std::optional<bool> DicaDesligada(Dica dica)
{
    Execucao ex;
    // The column name comes from the fixed list above, never from input.
    const QString coluna = ColunaDica(dica);
    const bool escolhida = ex.existe(QStringLiteral("SELECT %1 FROM tb_tela_dicas WHERE %1 = 1").arg(coluna));
    // Checked before the answer is used, so a failed read is not reported as a tip left switched
    // on.
    if (!ex.ok()) {
        qWarning() << "tb_tela_dicas:" << ex.erro().text();
        return std::nullopt;
    }
    return escolhida;
}

bool DicaAtiva(Dica dica)
{
    const auto desligada = DicaDesligada(dica);
    return desligada.has_value() && !*desligada;
}

bool GravaEscolhaDica(Dica dica, bool naoMostrarMais, QSqlError* erro)
{
    // A column name cannot be a bound value, so it is placed in the statement's text; it must keep
    // coming from the fixed list.
    const QString coluna = ColunaDica(dica);
    return Executa(naoMostrarMais ? QStringLiteral("INSERT INTO tb_tela_dicas (%1) VALUES (1)").arg(coluna)
                                  : QStringLiteral("DELETE FROM tb_tela_dicas WHERE %1 = 1").arg(coluna),
                   {}, erro);
}

} // namespace zev
