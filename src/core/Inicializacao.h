#pragma once
// The program's start: refusals of a second instance, a missing, damaged, read-only or incompatible database, one
// another program holds, and unsuitable regional settings, the per-user settings, the shared connection, then the
// splash screen; and what every window shares, prepared once before the first one shows.

#include <QDate>
#include <QSqlError>
#include <QString>

#include <functional>

namespace zev {

// What the start-up looks at on this machine; tests replace the parts they need.
struct AmbienteInicializacao {
    QString pastaPrograma;        // the folder that holds the executable, the database and the work folders
    QString arquivoTrava;         // lock file that tells an instance running on the same database
    QString simboloDecimal;       // the regional decimal symbol
    QString formatoDataAbreviada; // the regional short-date format (Qt pattern: dd/MM/yyyy, d/M/yyyy, …)
    std::function<QDate()> hoje;  // the clock
    // Opens the shared connection on the database file; empty: AbreConexao (a test opens it as a
    // read-only medium would give it).
    std::function<bool(const QString& caminho, QSqlError* erro)> abreBanco;

    // The machine's own: the system locale, today's date, the program folder's lock file.
    static AmbienteInicializacao doSistema(const QString& pastaPrograma);
};

// Help contexts of the start-up's messages.
constexpr int kAjudaConfiguracaoRegional = 22;
constexpr int kAjudaBancoDados = 23;
constexpr int kAjudaCarregaPrincipal = 31;

// The incompatible-database message, shared with the main window's load.
QString MensagemBancoIncompativel();

// What every window shares: Qt's own texts (the buttons of message boxes and of the standard dialogs) in
// Brazilian Portuguese whatever the system's language, the font the screens were laid out for at their
// 8.25 points, the program's icon and the style that keeps its standard icons. Runs once, with the application; the
// program and the tests call it before any window is built. Without a QApplication (programs without windows) it does
// nothing.
void PreparaAparencia();

// Runs the start-up's steps in order. Returns true when the program goes on (the splash was handed to
// mostraApresentacao); false when a refusal was shown and the program must end.
bool Main(const AmbienteInicializacao& ambiente, const std::function<void()>& mostraApresentacao);

// The regional checks alone (decimal symbol, short-date format, clock year); the message to show, or
// an empty text when the machine suits the program.
struct Recusa {
    QString mensagem;
    int contextoAjuda = 0;
    bool vazia() const { return mensagem.isEmpty(); }
};
Recusa VerificaConfiguracaoRegional(const AmbienteInicializacao& ambiente);

// The version check of tb_Configuracao over the shared connection; a database the engine finds damaged, or
// that another program holds, is refused too.
Recusa VerificaVersaoBanco();

// Whether the shared connection's database takes writes: a write that changes nothing, undone at once.
Recusa VerificaGravacaoBanco();

} // namespace zev
