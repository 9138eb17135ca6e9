#pragma once
// A fresh program folder per test: a temporary folder (in memory where the machine has it) holding a copy of the
// database, the templates and the work folders that the build laid out, the shared connection open on that copy, the
// program-wide state reset, the per-user settings redirected and the messages scripted; the windows
// prepared as the program's start-up prepares them.

#include "MensagensRoteirizadas.h"

#include <QString>
#include <QTemporaryDir>

namespace zev::teste {

class ProgramaTeste {
public:
    // abrirConexao false: the folder is laid out but "Conexao" stays closed (start-up tests).
    explicit ProgramaTeste(bool abrirConexao = true);
    ~ProgramaTeste();

    QString pasta() const { return m_pasta.path(); }
    QString arquivo(const QString& nome) const;
    RoteiroMensagens& mensagens() { return m_mensagens; }

    // Runs statements on the shared connection (fixtures); fails the test on an error.
    static void executa(const QString& sql);

    // The program started again on the database as it stands: the shared connection opened anew on a copy of the
    // file, so that nothing of this run (the numbers its records lost) is held.
    void reinicia();

    // The folder's database replaced by a copy of a database kept (GuardaBanco), and the shared connection opened on
    // it as the program's start-up opens a database; stops the test when it cannot be.
    void abreCopia(const QString& guardado);

private:
    QTemporaryDir m_pasta;
    QTemporaryDir m_configuracoes;
    RoteiroMensagens m_mensagens;
    int m_reinicios = 0;
};

// The working database kept as the file `nome` of `pasta`, whose path it returns: the report that a test program
// builds once and each of its rows opens a copy of (ProgramaTeste::abreCopia).
QString GuardaBanco(const QTemporaryDir& pasta, const QString& nome);

// The program folder that the build laid out.
QString pastaProgramaConstruida();

// The template of a test's temporary folder: in memory where the machine has it, since every test copies
// the database and would otherwise wait on the disk's syncs.
QString modeloPastaTemporaria();

} // namespace zev::teste
