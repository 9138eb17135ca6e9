#pragma once
// The plants that received the ore of a raw-production movement line (tb_Minerio_Transferencia_Usina), as the
// movement screen holds them while the line is shown and the transfer dialog edits them: one entry per plant,
// in the order of the plants' names. The save rewrites the line's rows from the entries; the stored rows are
// never updated in place.
//
// Where the plant lies is kept as stored, in three text states: "-1" a plant of this mine (treatment at the
// mine), "0" a plant outside it (transfer for treatment), Null ore sold to a third party's plant inside the
// mine's perimeter (the entries recorded while the sale question is shown).

#include "core/ChaveRelatorio.h"
#include "mining/movimento/MovimentoProducaoBruta.h"

#include <QList>
#include <QSqlError>
#include <QString>

namespace zev {

class Execucao;

namespace mineracao {

struct TransferenciaUsinaMP {
    qint64 idUsina = 0;
    QString descUsina;
    double quantidade = 0; // in the ore's unit
    QString local;         // "-1", "0" or empty (stored Null)
    QString marca;         // "SIM", "NÃO" or empty, as the dialog lists it
    QString proprietario;  // the plant's owner, formatted

    // The entry the dialog writes for a plant: at this mine, outside it, or (semLocal) a sale in the perimeter.
    static TransferenciaUsinaMP daMina(qint64 idUsina, const QString& descUsina, double quantidade,
                                       const QString& proprietario);
    static TransferenciaUsinaMP foraDaMina(qint64 idUsina, const QString& descUsina, double quantidade,
                                           const QString& proprietario);
    static TransferenciaUsinaMP semLocal(qint64 idUsina, const QString& descUsina, double quantidade,
                                         const QString& proprietario);
    friend bool operator==(const TransferenciaUsinaMP&, const TransferenciaUsinaMP&) = default;
};

// The screen's array: any number of plants (the stored rows are never cut at a fixed count).
using MatrizTransferencia = QList<TransferenciaUsinaMP>;

// A plant of the report as the dialog offers it.
struct UsinaOferecida {
    qint64 idUsina = 0;
    QString descUsina;
    QString proprietario;
    friend bool operator==(const UsinaOferecida&, const UsinaOferecida&) = default;
};
// The entries whose plant (owner and number) is among the plants given take the name it has there; whether any did.
bool RenomeiaUsinas(MatrizTransferencia& matriz, const QList<UsinaOferecida>& usinas);

// CarregaTransferencia: the line's stored rows whose plant the report holds, ordered by the plant's name. A
// location other than "0" and Null loads as "-1", its mark "SIM" only for "-1" itself.
bool CarregaTransferencia(const ChaveRelatorio& chave, const LinhaMovimento& linha, MatrizTransferencia& matriz,
                          QSqlError* erro = nullptr);

// The line's plants while it is on the screen (gstrMatrizTransferencia with gblnTransferenciaAlterada). The
// transfer dialog's save or delete of a destination marks them changed; the mark lasts only until the line is
// loaded or emptied again or the save that stores them completes, so that a later command on a stored line is
// not taken for a change.
class TransferenciasLinha {
public:
    const MatrizTransferencia& matriz() const { return m_matriz; }
    bool alterada() const { return m_alterada; }
    // Numeroreg: the row the dialog writes a new destination to, counted from 1.
    int proximaLinha() const { return static_cast<int>(m_matriz.size()) + 1; }

    bool carrega(const ChaveRelatorio& chave, const LinhaMovimento& linha, QSqlError* erro = nullptr);
    void limpa();
    void altera(const MatrizTransferencia& matriz);
    // A plant renamed while the line is shown: its entries take the name, and the mark stays as it was.
    void renomeia(const QList<UsinaOferecida>& usinas) { RenomeiaUsinas(m_matriz, usinas); }
    void gravada() { m_alterada = false; }

private:
    MatrizTransferencia m_matriz;
    bool m_alterada = false;
};

// IncluirTransferencia, a step of the save: the line's rows are deleted and, unless the sale question is shown
// and answered "Não", one row per entry is written (an empty location as Null). Refused when an entry's plant is not
// the one it was chosen as (deleted, or another plant under its owner and number or renamed since).
bool IncluirTransferencia(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                          const MatrizTransferencia& matriz, bool vendaRespondidaNao);

} // namespace mineracao
} // namespace zev
