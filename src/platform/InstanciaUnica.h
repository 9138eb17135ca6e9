#pragma once
// Tells whether another instance of the program is running on the same database: a lock file in the
// program folder, beside the database, on which the running instance holds the system's file lock. The
// system drops that lock when its holder ends, however it ends, so a lock file left behind (empty, of
// another format, of another machine, of a crashed instance) is simply taken over; what the file holds
// is never read.

#include <QString>

namespace zev::platform {

class InstanciaUnica {
public:
    // The lock file of a program folder: one for the database it holds, whoever runs the program.
    static QString caminhoPadrao(const QString& pastaPrograma);

    explicit InstanciaUnica(const QString& lockPath);
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;

    enum class Resultado {
        Adquirida, // this process holds the lock (also when it already did)
        EmUso,     // a running instance holds it
        Falhou,    // the lock file could neither be created nor opened: erro() says why
    };
    Resultado adquirir();

    QString caminho() const { return m_caminho; }
    // The system's description of the last failure.
    QString erro() const { return m_erro; }

private:
    QString m_caminho;
    QString m_erro;
    int m_descritor = -1;
};

} // namespace zev::platform
