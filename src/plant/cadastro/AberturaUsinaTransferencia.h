#pragma once
// What a transfer dialog tells the plant registration it opens: which dialog it is, whether the plants offered are
// buyers of ore inside the mine's perimeter (no own plant may be registered then), its caption (what the user is
// declaring), the raw-production line the new plant's location is taken from, and the plants the line being declared
// names, which the registration deletes none of.

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace zev::usina {

// The dialogs that open the registration.
inline const QString kOrigemProdBruta = QStringLiteral("ProdBruta");
inline const QString kOrigemProdBeneficiada = QStringLiteral("ProdBeneficiada");
// The raw-production dialog's captions the registration reads.
inline const QString kTituloTratamentoNaMina = QStringLiteral("Dados de Tratamento em Usina nesta Mina");
inline const QString kTituloDestinoMinerio = QStringLiteral("Destino do Minério");

struct AberturaUsinaTransferencia {
    QString origem = kOrigemProdBeneficiada;
    // The raw-production screen asks about ore sold to a third party's plant inside the mine's titles.
    bool vendaVisivel = false;
    // The opener's caption.
    QString tituloDialogo;
    // The line being declared: the mine (its name and id), the title (VELM of six digits and its year) and the
    // municipality.
    QString mina;
    std::optional<qint64> idMina;
    QString velm;
    QString anoVelm;
    std::optional<qint64> idMunicipio;
    // The line being declared as a refusal to delete lists it, and the plants it names (owner and plant): those its
    // list sends the product to, and the beneficiated line's own plant. They are stored with the line only later, or
    // stored again with it: a plant deleted here would leave the line naming a plant that is gone, or a new plant
    // registered under its number.
    QString linhaDeclarada;
    QList<std::pair<QString, qint64>> usinasDaLinha;

    bool prodBruta() const { return origem == kOrigemProdBruta; }
    // Only plants of third parties are offered and registered.
    bool semUsinaPropria() const { return prodBruta() && vendaVisivel; }
};

} // namespace zev::usina
