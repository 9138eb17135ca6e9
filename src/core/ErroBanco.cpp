/*
 * Sorts a database error into a cause and builds from it the text shown to the user. SQLite's
 * numeric code decides the cause, and the error's wording is consulted just where that code is too
 * general. Errors the program makes itself travel in the same QSqlError type: a marked refusal is
 * shown in its own words alone, while an engine error is shown as advice followed by a line of
 * technical detail.
 */
#include "core/ErroBanco.h"

#include <sqlite3.h>

namespace zev {

namespace {

// Marks a refusal of the program's own among the errors.
constexpr char kRecusa[] = "recusa";

// The engine's failures reach the program through the driver, which names what it was doing; a refusal the program
// makes names nothing of the driver, even where it carries a number of its own.
bool codigoDoMotor(const QSqlError& erro, int& codigo)
{
    // An empty code or the refusal mark does not convert, which leaves numero false. The driver
    // text is needed as well: an error built with a number but no driver text still counts as the
    // program's.
    bool numero = false;
    codigo = erro.nativeErrorCode().toInt(&numero);
    return numero && !erro.driverText().isEmpty();
}

// Needs the whole extended code: 1555 is a primary key and 2067 a unique column, though both have
// 19 in the low byte. A bare 19, or a kind not listed, falls to the default.
CausaErro causaDaRestricao(int codigoEstendido)
{
    switch (codigoEstendido) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return CausaErro::ChavePrimaria;
    case SQLITE_CONSTRAINT_UNIQUE:
        return CausaErro::ValorRepetido;
    case SQLITE_CONSTRAINT_NOTNULL:
        return CausaErro::Obrigatorio;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return CausaErro::Referencia;
    case SQLITE_CONSTRAINT_CHECK:
        return CausaErro::ForaDoPermitido;
    default:
        return CausaErro::ValorRecusado;
    }
}

// The engine gives a statement naming a table or a column the database lacks its general code; only its text
// tells it apart from a statement the program got wrong.
bool faltaNoEsquema(const QSqlError& erro)
{
    const QString texto = erro.databaseText();
    // The first two texts begin with the fixed words, but the third begins with the table's name,
    // so it is searched for inside the text.
    return texto.startsWith(QLatin1String("no such table")) || texto.startsWith(QLatin1String("no such column")) ||
           texto.contains(QLatin1String(" has no column named "));
}

QString verifiqueDados()
{
    return QStringLiteral("Verifique os dados informados e repita a operação.");
}

} // namespace

CausaErro CausaDoErro(const QSqlError& erro)
{
    int codigo = 0;
    if (!codigoDoMotor(erro, codigo))
        return CausaErro::Programa;
    // The low byte is the primary code and the higher bits refine it. 517, a busy snapshot, gives
    // 517 & 0xFF = 5, SQLITE_BUSY, so refined codes need no cases of their own.
    switch (codigo & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return CausaErro::Bloqueado;
    case SQLITE_FULL:
        return CausaErro::DiscoCheio;
    case SQLITE_READONLY:
        return CausaErro::SomenteLeitura;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return CausaErro::NaoAbre;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return CausaErro::Danificado;
    case SQLITE_IOERR:
        return CausaErro::EntradaSaida;
    case SQLITE_CONSTRAINT:
        // The unmasked code is passed on, because the low byte no longer tells which constraint
        // failed.
        return causaDaRestricao(codigo);
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
        return CausaErro::ValorRecusado;
    case SQLITE_ERROR:
        return faltaNoEsquema(erro) ? CausaErro::Incompativel : CausaErro::Outra;
    default:
        return CausaErro::Outra;
    }
}

QString DetalheErro(const QSqlError& erro)
{
    QString numero = erro.nativeErrorCode();
    // Without a code the error's type stands in for it: a StatementError for an unknown command
    // shows as "2 - Comando X não existe".
    if (numero.isEmpty())
        numero = QString::number(static_cast<int>(erro.type()));
    QString descricao = erro.databaseText();
    // The driver's text is a fallback, used when the engine gave no description.
    if (!erro.driverText().isEmpty() && descricao.isEmpty())
        descricao = erro.driverText();
    return numero + QStringLiteral(" - ") + descricao;
}

QString MensagemErro(const QSqlError& erro)
{
    switch (CausaDoErro(erro)) {
    case CausaErro::Programa:
        // The empty text tells TextoErro that there is no advice to give and the detail must stand
        // alone.
        return QString();
    case CausaErro::Bloqueado:
        return QStringLiteral("O Banco de Dados está bloqueado por outro programa e a operação não foi efetuada. "
                              "Feche o programa que o está utilizando e repita a operação.");
    case CausaErro::DiscoCheio:
        return QStringLiteral("Não há espaço disponível em disco para continuar esta operação. "
                              "Libere espaço no disco e repita a operação.");
    case CausaErro::SomenteLeitura:
        return QStringLiteral("O Banco de Dados não permite gravação. Verifique se o arquivo não está marcado como "
                              "somente leitura e se a pasta e a unidade permitem gravação.");
    case CausaErro::NaoAbre:
        return QStringLiteral("Não foi possível abrir o arquivo de dados. Verifique se o arquivo e a sua pasta "
                              "existem e permitem leitura e gravação.");
    case CausaErro::Danificado:
        return QStringLiteral("O arquivo de dados está danificado ou não é um Banco de Dados deste aplicativo. Se "
                              "for o Banco de Dados do aplicativo, reinstale a aplicação e recupere os relatórios a "
                              "partir das cópias de segurança.");
    case CausaErro::EntradaSaida:
        return QStringLiteral("Erro na leitura/escrita do disco. Verifique a unidade onde estão os dados e repita a "
                              "operação.");
    case CausaErro::Incompativel:
        return QStringLiteral("O Banco de Dados utilizado não é compatível com a versão deste aplicativo. "
                              "É necessário reinstalar o aplicativo.");
    case CausaErro::ChavePrimaria:
        return QStringLiteral("Os dados não foram gravados: já existe um registro com a mesma identificação. ") +
               verifiqueDados();
    case CausaErro::ValorRepetido:
        return QStringLiteral("Os dados não foram gravados: já existe um registro com um valor que não pode se "
                              "repetir. ") +
               verifiqueDados();
    case CausaErro::Obrigatorio:
        return QStringLiteral("Os dados não foram gravados: falta um dado obrigatório. ") + verifiqueDados();
    case CausaErro::Referencia:
        return QStringLiteral("A operação não foi efetuada: os dados se referem a um registro que não existe, ou "
                              "outros dados dependem deste registro. ") +
               verifiqueDados();
    case CausaErro::ForaDoPermitido:
        return QStringLiteral("Os dados não foram gravados: um valor está fora dos limites permitidos. ") +
               verifiqueDados();
    case CausaErro::ValorRecusado:
        return QStringLiteral("Os dados não foram gravados: o Banco de Dados recusou um dos valores. ") +
               verifiqueDados();
    case CausaErro::Outra:
        // Leaves the switch for the general message below, which covers failures with no specific
        // advice.
        break;
    }
    return QStringLiteral("Ocorreu um erro no Banco de Dados e a operação não foi efetuada. Repita a operação.");
}

QSqlError RecusaDoPrograma(const QString& motivo)
{
    // The mark takes the place of the code and the driver text stays empty. EhRecusaDoPrograma
    // looks for both, and CausaDoErro then yields Programa, so a refusal is not mistaken for an
    // engine failure.
    return QSqlError(QString(), motivo, QSqlError::StatementError, QString::fromLatin1(kRecusa));
}

bool EhRecusaDoPrograma(const QSqlError& erro)
{
    // The type and an empty driver text are not enough, since other errors the program builds have
    // them too; the mark sets a refusal apart.
    return erro.type() == QSqlError::StatementError && erro.nativeErrorCode() == QLatin1String(kRecusa) &&
           erro.driverText().isEmpty();
}

QString TextoErro(const QSqlError& erro)
{
    // Tested first, because the path below would put the mark before the reason, as "recusa - "
    // and the text.
    if (EhRecusaDoPrograma(erro))
        return erro.databaseText();
    const QString mensagem = MensagemErro(erro);
    // An engine error with code 2067 gives the repeated-value message, a line break and then "2067
    // - " with the engine's own text. An unmarked program error gives the detail alone.
    return mensagem.isEmpty() ? DetalheErro(erro) : mensagem + QLatin1Char('\n') + DetalheErro(erro);
}

} // namespace zev
