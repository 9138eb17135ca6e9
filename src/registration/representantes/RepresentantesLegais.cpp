/*
 * Builds and runs the SQL for a report's representatives. ColunasRepresentante drives both the
 * insert and the update, so column names and bound values come from one list in one order. kChave
 * and chaveDe form a pair that picks out a single representative by report and CPF. The writes run
 * inside EmTransacao, while the existence check and the propagation's own read use a plain
 * Execucao.
 */
#include "registration/representantes/RepresentantesLegais.h"

#include "core/BancoDados.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace zev {

namespace {

const QString kTabela = QStringLiteral("tb_Representante_VELM");
// Starts with a space because it is appended directly to a table name or a SET list. Its three
// placeholders are filled in the order chaveDe returns.
const QString kChave = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND RepresentanteVELMCPF = ?");

struct CampoLista {
    const char* coluna;
    const char* campo;
};

// The columns the list names otherwise than the table.
constexpr CampoLista kCamposLista[] = {
    {"RepresentanteVELMCPF", "CPF"},
    {"IdUF", "UF"},
    {"CaixaPostal", "Caixa Postal"},
    {"HomePage", "Home Page"},
    {"Email", "e-mail"},
    {"TelefoneFixo1", "Telefone"},
    {"TelefoneFax1", "Fax"},
    {"TelefoneCelular1", "Celular"},
};

QVariantList chaveDe(const ChaveRelatorio& chave, const QString& cpf)
{
    return {chave.declarante, chave.anoBase, cpf};
}

// Relies on the CPF being the first entry of ColunasRepresentante; reordering that list would make
// another column the key.
QString cpfDe(const QVariantHash& dados)
{
    return dados.value(ColunasRepresentante().first()).toString();
}

// Two key columns and the 18 of the list make 20 names, 20 question marks and 20 values; a column
// added to the list is carried into all three.
bool insere(Execucao& ex, const ChaveRelatorio& chave, const QVariantHash& dados)
{
    const QStringList colunas =
        QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} + ColunasRepresentante();
    QVariantList valores{chave.declarante, chave.anoBase};
    for (const QString& coluna : ColunasRepresentante())
        valores << dados.value(coluna);
    return ex.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(kTabela, colunas.join(QStringLiteral(", ")),
                               QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                      valores);
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const QStringList& ColunasRepresentante()
{
    static const QStringList colunas = {
        QStringLiteral("RepresentanteVELMCPF"),
        QStringLiteral("Nome"),
        QStringLiteral("Endereco"),
        QStringLiteral("Bairro"),
        QStringLiteral("IdMunicipio"),
        QStringLiteral("CEP"),
        QStringLiteral("CaixaPostal"),
        QStringLiteral("HomePage"),
        QStringLiteral("Email"),
        QStringLiteral("TelefoneFixo1"),
        QStringLiteral("TelefoneFixo2"),
        QStringLiteral("TelefoneFixo3"),
        QStringLiteral("TelefoneFax1"),
        QStringLiteral("TelefoneFax2"),
        QStringLiteral("TelefoneFax3"),
        QStringLiteral("TelefoneCelular1"),
        QStringLiteral("TelefoneCelular2"),
        QStringLiteral("TelefoneCelular3"),
    };
    return colunas;
}

// A column without an entry keeps its name: "Email" gives "e-mail", "TelefoneFixo2" comes back as
// it is.
QString CampoListaRepresentante(const QString& coluna)
{
    for (const CampoLista& c : kCamposLista)
        if (coluna == QLatin1String(c.coluna))
            return QString::fromUtf8(c.campo);
    return coluna;
}

// existe means something only when the function returns true, so callers test the result first.
bool RepresentanteExiste(const ChaveRelatorio& chave, const QString& cpf, bool& existe, QSqlError* erro)
{
    Execucao ex;
    existe = ex.existe(QStringLiteral("SELECT 1 FROM ") + kTabela + kChave, chaveDe(chave, cpf));
    return ex.entregaErro(erro);
}

// A plain insert: a CPF the report already holds runs into the table's key and comes back as an
// error.
bool IncluiRepresentante(const ChaveRelatorio& chave, const QVariantHash& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) { return insere(ex, chave, dados); });
}

bool AlteraRepresentante(const ChaveRelatorio& chave, const QVariantHash& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QStringList sets;
        QVariantList valores;
        // The SET list includes the CPF, but with the same value the WHERE clause looks for, so
        // the key does not change. A column missing from dados overwrites the stored value with
        // Null.
        for (const QString& coluna : ColunasRepresentante()) {
            sets << coluna + QStringLiteral(" = ?");
            valores << dados.value(coluna);
        }
        // The 18 SET values must precede the three key values, as their placeholders do.
        if (!ex.executa(QStringLiteral("UPDATE ") + kTabela + QStringLiteral(" SET ") +
                            sets.join(QStringLiteral(", ")) + kChave,
                        valores + chaveDe(chave, cpfDe(dados))))
            return false;
        // Relies on the count including rows that matched but already held the same values;
        // otherwise saving without changes would try a second insert.
        return ex.linhasAfetadas() > 0 || insere(ex, chave, dados);
    });
}

int ExcluiRepresentante(const ChaveRelatorio& chave, const QString& cpf, QSqlError* erro)
{
    int excluidas = 0;
    if (!EmTransacao(erro, [&](Execucao& ex) {
            if (!ex.executa(QStringLiteral("DELETE FROM ") + kTabela + kChave, chaveDe(chave, cpf)))
                return false;
            excluidas = ex.linhasAfetadas();
            return true;
        }))
        return -1;
    // Reached only when the transaction went through, so 0 means that no row matched, not that the
    // delete failed.
    return excluidas;
}

ResultadoPropagacao PropagaRepresentante(const ChaveRelatorio& chave, const QString& cpf)
{
    ResultadoPropagacao resultado;
    Execucao ex;
    // SELECT * keeps the table's own column order, on which the record passed on below depends.
    QSqlQuery* linha = ex.consulta(QStringLiteral("SELECT * FROM ") + kTabela + kChave, chaveDe(chave, cpf));
    if (!linha) {
        resultado.erro = ex.erro();
        return resultado;
    }
    // A representative that is not stored has nothing to carry.
    if (!linha->next())
        return resultado;
    // The record's first column is the report's declarant, as the propagation expects of this screen's rows.
    const QSqlRecord registro = linha->record();
    // A failed look-up stops here, before any row is written.
    const PessoaPesquisada pesquisa = PesquisaPessoa(chave.anoBase, cpf, kTelaRepresentante);
    if (!pesquisa.ok()) {
        resultado.erro = pesquisa.erro;
        return resultado;
    }
    return PreencheDadosPessoa(chave, kTelaRepresentante, registro, pesquisa);
}

} // namespace zev
