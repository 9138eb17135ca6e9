#pragma once
// The files of a folder as a power cut leaves them, rebuilt from the log the recorder preloaded into a process wrote of
// what it did to them (RegistroGravacoes.h): at every sync and every change of name, with the writes not yet synced
// lost, half kept or all kept, and the changes of name not yet synced in their folder lost or kept in their order.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>

namespace zev::teste {

// The working database of the program folder, whose committed versions the rebuilding follows.
inline const QString kBanco = QStringLiteral("ZEV2009.mdb");

struct Registro {
    quint8 tipo = 0;
    int fd = -1;
    qint64 a = 0;
    qint64 b = 0;
    QString caminho;
    QString outro;
    QByteArray dados;
};

QList<Registro> LeRegistro(const QByteArray& bytes);

// A file or a folder: what is on the medium since its last sync, and the writes since then (indices in the log).
struct No {
    bool pasta = false;
    QByteArray duravel;
    QByteArray atual;
    int versao = 0;
    int escritas = 0;  // the writes applied to atual
    quint64 inode = 0; // the number the process's file had (a file rebuilt is another, of another number)
};

// A change of a folder's names: made (a file or a folder), renamed, removed.
struct MudancaNome {
    enum { Cria, Renomeia, Remove } tipo;
    QString caminho;
    QString outro;
    int no = -1;
};

using Entradas = QMap<QString, int>;

QByteArray Resumo(const QByteArray& dados);

// The files as a power cut leaves them: each name and what its file holds.
struct Estado {
    QMap<QString, QByteArray> arquivos; // relative path -> content
    QMap<QString, quint64> inodes;      // relative path -> the number its file had in the process
    QSet<QString> pastas;
    bool depoisDeFeito = false;
    QString descricao;
};

// Replays the log over the folder's files as they stood before it, and gives the states a power cut can leave.
class Reconstrucao {
public:
    // The folder as it stands before the operation, all of it on the medium.
    explicit Reconstrucao(const QString& raiz) : m_raiz(raiz) { registraInicial(); }

    // Replays the log. False with *erro when it holds what the rebuilding cannot follow.
    bool percorre(const QList<Registro>& registros, QString* erro);

    // Each state is handed to the visit as it is rebuilt, once.
    void visita(std::function<void(const Estado&)> visita) { m_visita = std::move(visita); }
    int estados() const { return int(m_vistos.size()); }
    // Each version of the working database that stood committed (no journal that could roll it back).
    const QSet<QByteArray>& bancosConfirmados() const { return m_confirmados; }
    Estado inicial() const { return m_inicial; }
    Estado fim() const { return materializa(m_entradas, {}, true); }
    int candidatos() const { return m_candidatos; }

private:
    void registraInicial();
    // The files under these names, each with what its last sync left and the writes not synced since that are kept
    // (or all of them, atual).
    Estado materializa(const Entradas& entradas, const QSet<int>& aplicados, bool atual = false) const;
    void pontoDeCorte(const QString& onde);
    void confereConfirmado();

    QString m_raiz;
    QList<Registro> m_registros;
    QList<No> m_nos;
    Entradas m_duraveis;
    Entradas m_entradas;
    QHash<int, int> m_descritores;
    QList<MudancaNome> m_pendentesNome;
    QList<int> m_pendentesDados; // log indices of writes not yet synced, in order
    QHash<int, int> m_noDoRegistro;
    std::function<void(const Estado&)> m_visita;
    QSet<QByteArray> m_vistos;
    QSet<QByteArray> m_confirmados;
    // The database as it stood when it was last taken among the committed: taken again only once written since.
    std::pair<int, int> m_bancoConfirmado{-1, 0};
    Estado m_inicial;
    bool m_feito = false;
    int m_candidatos = 0;
};

} // namespace zev::teste
