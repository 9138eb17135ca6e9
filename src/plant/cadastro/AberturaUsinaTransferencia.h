#pragma once
// What a transfer dialog tells the plant registration it opens: which dialog it is, whether the plants offered are
// buyers of ore inside the mine's perimeter (no own plant may be registered then), its caption (what the user is
// declaring), and the raw-production line the new plant's location is taken from.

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
    // The line as the dialog shows it (the process as "000.000/0000", the municipality, the ore), and the plants its
    // list sends the line's ore to (owner and plant), stored with the line only later: none of them may be deleted
    // here.
    QString processo;
    QString municipio;
    QString minerio;
    QList<std::pair<QString, qint64>> usinasDaLinha;

    bool prodBruta() const { return origem == kOrigemProdBruta; }
    // Only plants of third parties are offered and registered.
    bool semUsinaPropria() const { return prodBruta() && vendaVisivel; }
};

} // namespace zev::usina
