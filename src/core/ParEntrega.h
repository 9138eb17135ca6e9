#pragma once
// The pair of files a delivery leaves in a folder: the delivery file (".ZEV") and its receipt (".PRO") of one stem. A
// new pair takes the place of a pair of the same names as a pair, under a record the program keeps beside its
// database (ZEV2009.entrega): before anything of the new pair is written into the folder, the record names the
// folder and the volume it lies on, the temporary names the new files are written under and what they hold, and the
// names the earlier files are moved aside to and what they hold; each new file's identity joins it before a byte of the
// file is written. It is on the medium, with its folder, before the first change of name, and goes once the new pair
// stands on the medium. A delivery stopped halfway (a power cut, the program killed, a failure while its files change
// names) is finished or undone from its record alone, at the next start and at the next delivery into any folder: a
// file that no record names is never removed, renamed or written over, whatever its name, and one it names only while
// it is the file the record tells of. At no moment does the folder hold a delivery file without its receipt or beside
// another delivery's receipt.

#include <QString>

namespace zev {

// Where the program keeps what it writes for itself: the program folder, or the user's own data folder when the
// program folder cannot be written. The record of the deliveries under way lies there.
QString PastaBaseEntrega(const QString& pastaPrograma);

// What finishing or undoing the deliveries the records named came to: one paragraph a folder, naming it, to tell the
// user (empty when no record named any); pendente when a folder's delivery still waits in its record (the folder out
// of reach, or files that could not take their names now).
struct Retomada {
    QString mensagem;
    bool pendente = false;
    bool vazia() const { return mensagem.isEmpty(); }
};

// Each delivery the records name is finished when its new pair stands whole under the pair's names, and undone
// otherwise (the new files go, the earlier ones take their names back), and leaves its record; so does one whose folder
// is gone from the volume it lay on, that volume mounted. One whose folder cannot be reached (its drive taken out, its
// volume not answering in time, or the folder taking no file) or whose files cannot change names now stays in it for
// the next start or delivery; nothing waits on a volume that does not answer. Only for the process that holds the
// program folder's lock.
Retomada RetomaEntregas(const QString& pastaPrograma);

// A new pair put in a folder in place of the pair of the same names.
class ColocacaoPar {
public:
    // How the new files reach the folder: copied, or moved from the program's own work place (copied when that lies
    // on another medium).
    enum class Origem { Copia, Movimento };

    ColocacaoPar(const QString& pastaPrograma, const QString& pasta, const QString& stem);

    // The delivery file and its receipt (an empty path: the delivery file goes alone) put under the pair's names. False
    // with erro() filled when they could not be: the folder then holds what it held; or, when the earlier files could
    // not take their names back or the folder could not be synced (pendencia() says so), what the record keeps for
    // the next start or delivery to finish or undo.
    bool coloca(const QString& zev, const QString& pro, Origem origem);

    const QString& erro() const { return m_erro; }
    const QString& pendencia() const { return m_pendencia; }
    QString caminhoZev() const;

private:
    bool falhou(const QString& erro);

    QString m_base;
    QString m_pasta;
    QString m_stem;
    QString m_erro;
    QString m_pendencia;
};

} // namespace zev
