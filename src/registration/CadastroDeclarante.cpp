/*
 * Stores a report's declarant and its addresses in two tables, both filtered by declarant id and
 * base year. Each write opens a Transacao and reports success only after confirma; the SQL runs
 * through executa, which passes the database error on to the caller. Addresses are numbered from 1
 * without gaps, and number 1 carries Sede. IncluiEndereco relies on this when it takes the count
 * plus one as the new number, so ExcluiEndereco has to renumber what is left. GravaEndereco falls
 * back to IncluiEndereco when the number it is given is not stored.
 */
#include "registration/CadastroDeclarante.h"

#include "core/BancoDados.h"
#include "maintenance/PropagacaoChaves.h"

#include <QSqlQuery>
#include <QStringList>

namespace zev {

namespace {

// Its two placeholders take the declarant and then the base year, after the values of any
// placeholders that come earlier in the statement.
const QString kFiltroRelatorio = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");

// The address columns and their values, in one order for inserts and updates.
struct ColunasEndereco {
    QStringList nomes;
    QVariantList valores;
};

// Names and values must stay the same length and in the same order, since they are bound by
// position.
ColunasEndereco colunasEndereco(const DadosEndereco& d)
{
    ColunasEndereco c;
    c.nomes = {QStringLiteral("Endereco"), QStringLiteral("Bairro"),      QStringLiteral("IdMunicipio"),
               QStringLiteral("CEP"),      QStringLiteral("CaixaPostal"), QStringLiteral("HomePage"),
               QStringLiteral("Email")};
    c.valores = {d.endereco, d.bairro, d.idMunicipio, d.cep, d.caixaPostal, d.homePage, d.email};
    // The column number is the list position plus one: the second entry of d.fixos goes to
    // TelefoneFixo2. A list longer than the table's columns of that kind would make the statement
    // fail.
    const auto telefones = [&c](const char* prefixo, const QVariantList& numeros) {
        for (int i = 0; i < numeros.size(); ++i) {
            c.nomes << QLatin1String(prefixo) + QString::number(i + 1);
            c.valores << numeros.at(i);
        }
    };
    telefones("TelefoneFixo", d.fixos);
    telefones("TelefoneFax", d.faxes);
    telefones("TelefoneCelular", d.celulares);
    return c;
}

// Binds by position, so the values must follow the order of the "?" marks. The error is written
// only on failure, and the caller still has to call next() to reach a row.
bool executa(QSqlQuery& q, const QString& sql, const QVariantList& valores, QSqlError* erro)
{
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant& v : valores)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok && erro)
        *erro = q.lastError();
    return ok;
}

// How many addresses the report holds; -1 on failure.
int quantidadeEnderecos(const ChaveRelatorio& chave, QSqlError* erro)
{
    // A count gives a row even when there are no addresses, so a missing row is a failure and not
    // a zero.
    QSqlQuery q(Conexao());
    if (!executa(q, QStringLiteral("SELECT count(*) FROM tb_Endereco_Complementar") + kFiltroRelatorio,
                 {chave.declarante, chave.anoBase}, erro) ||
        !q.next())
        return -1;
    return q.value(0).toInt();
}

// Always false, so that callers can return it directly; in the functions that return an address
// number it becomes 0, their failure value.
bool falhaTransacao(const Transacao& transacao, QSqlError* erro)
{
    if (erro)
        *erro = transacao.erro();
    return false;
}

} // namespace

// Gives a null of text type for an empty text, so that the column receives NULL and not "". With
// brancosSaoVazios a text of spaces counts as empty too; any other text is kept as typed, outer
// spaces included.
QVariant ValorTexto(const QString& texto, bool brancosSaoVazios)
{
    const bool vazio = brancosSaoVazios ? texto.trimmed().isEmpty() : texto.isEmpty();
    return vazio ? QVariant(QMetaType::fromType<QString>()) : QVariant(texto);
}

// The return value tells whether the query ran, and existe is set only then; a declarant that is
// not stored is still a success.
bool DeclaranteExiste(const ChaveRelatorio& chave, bool& existe, QSqlError* erro)
{
    QSqlQuery q(Conexao());
    if (!executa(q, QStringLiteral("SELECT 1 FROM tb_Minerador") + kFiltroRelatorio, {chave.declarante, chave.anoBase},
                 erro))
        return false;
    existe = q.next();
    return true;
}

// An empty result can mean a failed query, no such declarant or an empty name; only the failed
// query writes to erro.
QString NomeDeclarante(const ChaveRelatorio& chave, QSqlError* erro)
{
    QSqlQuery q(Conexao());
    if (!executa(q, QStringLiteral("SELECT Nome FROM tb_Minerador") + kFiltroRelatorio,
                 {chave.declarante, chave.anoBase}, erro) ||
        !q.next())
        return QString();
    return q.value(0).toString();
}

bool IncluiDeclarante(const ChaveRelatorio& chave, const DadosDeclarante& dados, QSqlError* erro)
{
    Transacao transacao;
    if (!transacao.valida())
        return falhaTransacao(transacao, erro);
    QStringList colunas{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                        QStringLiteral("ZevRetificador"), QStringLiteral("Nome")};
    QVariantList valores{chave.declarante, chave.anoBase, dados.retificador ? 1 : 0, dados.nome};
    // These columns are named only for a company; for a person the insert leaves them out, and the
    // update leaves them as they are.
    if (dados.empresa) {
        colunas << QStringLiteral("NomeFantasia") << QStringLiteral("Sigla") << QStringLiteral("IdNaturezaJuridica")
                << QStringLiteral("IdAtividadeEconomicaPrincipal");
        valores << dados.nomeFantasia << dados.sigla << dados.idNaturezaJuridica << dados.idAtividadePrincipal;
    }
    QSqlQuery q(Conexao());
    // One "?" for each column: four for a person, eight for a company.
    const QString marcadores = QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    if (!executa(q,
                 QStringLiteral("INSERT INTO tb_Minerador (%1) VALUES (%2)")
                     .arg(colunas.join(QStringLiteral(", ")), marcadores),
                 valores, erro))
        return false;
    return transacao.confirma() || falhaTransacao(transacao, erro);
}

// Changes the declarant and, when dados.id differs from chave.declarante, its key as well. Both
// steps share one transaction, so a failure in the second does not leave the row confirmed under
// the new id alone.
bool AlteraDeclarante(const ChaveRelatorio& chave, const DadosDeclarante& dados, QSqlError* erro)
{
    Transacao transacao;
    if (!transacao.valida())
        return falhaTransacao(transacao, erro);
    QStringList atribuicoes{QStringLiteral("MineradorCPF_CNPJ = ?"), QStringLiteral("Nome = ?"),
                            QStringLiteral("ZevRetificador = ?")};
    QVariantList valores{dados.id, dados.nome, dados.retificador ? 1 : 0};
    if (dados.empresa) {
        atribuicoes << QStringLiteral("NomeFantasia = ?") << QStringLiteral("Sigla = ?")
                    << QStringLiteral("IdNaturezaJuridica = ?") << QStringLiteral("IdAtividadeEconomicaPrincipal = ?");
        valores << dados.nomeFantasia << dados.sigla << dados.idNaturezaJuridica << dados.idAtividadePrincipal;
    }
    // The old key comes last, for the WHERE; the new id was already bound first, for the SET.
    valores << chave.declarante << chave.anoBase;
    QSqlQuery q(Conexao());
    if (!executa(q,
                 QStringLiteral("UPDATE tb_Minerador SET ") + atribuicoes.join(QStringLiteral(", ")) + kFiltroRelatorio,
                 valores, erro))
        return false;
    // No row matched the key. The error is emptied so that the caller can tell this from a
    // database failure.
    if (q.numRowsAffected() == 0) {
        if (erro)
            *erro = QSqlError();
        return false;
    }
    // Runs after the declarant's own row already holds the new id; it receives the old key and the
    // new id.
    if (!AlteraCPFCNPJMinerador(chave, dados.id, erro))
        return false;
    return transacao.confirma() || falhaTransacao(transacao, erro);
}

// Returns the number given to the address, or 0 on failure. The count is read inside the same
// transaction as the insert that depends on it.
int IncluiEndereco(const ChaveRelatorio& chave, const DadosEndereco& dados, QSqlError* erro)
{
    Transacao transacao;
    if (!transacao.valida())
        return falhaTransacao(transacao, erro);
    const int existentes = quantidadeEnderecos(chave, erro);
    if (existentes < 0)
        return 0;
    const int numero = existentes + 1;
    ColunasEndereco c = colunasEndereco(dados);
    c.nomes = QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                          QStringLiteral("IdEnderecoComplementar"), QStringLiteral("Sede")} +
              c.nomes;
    // The first address of a report gets Sede = 1, later ones 0. These four values must match the
    // four names put in front above.
    c.valores = QVariantList{chave.declarante, chave.anoBase, numero, numero == 1 ? 1 : 0} + c.valores;
    QSqlQuery q(Conexao());
    const QString marcadores = QStringList(c.nomes.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    if (!executa(q,
                 QStringLiteral("INSERT INTO tb_Endereco_Complementar (%1) VALUES (%2)")
                     .arg(c.nomes.join(QStringLiteral(", ")), marcadores),
                 c.valores, erro))
        return 0;
    return transacao.confirma() ? numero : falhaTransacao(transacao, erro);
}

// Returns the number actually written, which may not be the one asked for: with one address
// stored, saving number 5 updates nothing and inserts number 2. Sede is not among the updated
// columns.
int GravaEndereco(const ChaveRelatorio& chave, int numero, const DadosEndereco& dados, bool* sede, QSqlError* erro)
{
    Transacao transacao;
    if (!transacao.valida())
        return falhaTransacao(transacao, erro);
    const ColunasEndereco c = colunasEndereco(dados);
    QStringList atribuicoes;
    for (const QString& nome : c.nomes)
        atribuicoes << nome + QStringLiteral(" = ?");
    QSqlQuery q(Conexao());
    if (!executa(q,
                 QStringLiteral("UPDATE tb_Endereco_Complementar SET ") + atribuicoes.join(QStringLiteral(", ")) +
                     kFiltroRelatorio + QStringLiteral(" AND IdEnderecoComplementar = ?"),
                 c.valores + QVariantList{chave.declarante, chave.anoBase, numero}, erro))
        return 0;
    int escrito = numero;
    if (q.numRowsAffected() == 0) {
        escrito = IncluiEndereco(chave, dados, erro);
        if (escrito == 0)
            return 0;
    }
    // Read back from the table, because the insert decides Sede by itself; a caller that does not
    // need it passes null.
    if (sede) {
        QSqlQuery s(Conexao());
        if (!executa(s,
                     QStringLiteral("SELECT Sede FROM tb_Endereco_Complementar") + kFiltroRelatorio +
                         QStringLiteral(" AND IdEnderecoComplementar = ?"),
                     {chave.declarante, chave.anoBase, escrito}, erro))
            return 0;
        *sede = s.next() && s.value(0).toInt() != 0;
    }
    return transacao.confirma() ? escrito : falhaTransacao(transacao, erro);
}

ResultadoExclusaoEndereco ExcluiEndereco(const ChaveRelatorio& chave, int numero, QSqlError* erro)
{
    Transacao transacao;
    if (!transacao.valida()) {
        falhaTransacao(transacao, erro);
        return ResultadoExclusaoEndereco::Falhou;
    }
    const int existentes = quantidadeEnderecos(chave, erro);
    if (existentes < 0)
        return ResultadoExclusaoEndereco::Falhou;
    // Neither of these refusals changes anything: a report that has an address must keep at least
    // one.
    if (existentes == 0)
        return ResultadoExclusaoEndereco::SemEndereco;
    if (existentes == 1)
        return ResultadoExclusaoEndereco::UnicoEndereco;

    QSqlQuery q(Conexao());
    if (!executa(q,
                 QStringLiteral("DELETE FROM tb_Endereco_Complementar") + kFiltroRelatorio +
                     QStringLiteral(" AND IdEnderecoComplementar = ?"),
                 {chave.declarante, chave.anoBase, numero}, erro))
        return ResultadoExclusaoEndereco::Falhou;

    // Renumbered in ascending order: each address only moves down to a number already free.
    QList<int> numeros;
    if (!executa(q,
                 QStringLiteral("SELECT IdEnderecoComplementar FROM tb_Endereco_Complementar") + kFiltroRelatorio +
                     QStringLiteral(" ORDER BY IdEnderecoComplementar"),
                 {chave.declarante, chave.anoBase}, erro))
        return ResultadoExclusaoEndereco::Falhou;
    while (q.next())
        numeros << q.value(0).toInt();
    // Ends the read before the same query object is used to update the table it was reading.
    q.finish();
    // With 1, 2 and 3 stored and 1 deleted, 2 becomes 1 and gains Sede, then 3 becomes 2. Going
    // downwards would first move 3 onto 2 while that number is still taken.
    for (int i = 0; i < numeros.size(); ++i) {
        if (!executa(q,
                     QStringLiteral("UPDATE tb_Endereco_Complementar SET IdEnderecoComplementar = ?, Sede = ?") +
                         kFiltroRelatorio + QStringLiteral(" AND IdEnderecoComplementar = ?"),
                     {i + 1, i == 0 ? 1 : 0, chave.declarante, chave.anoBase, numeros.at(i)}, erro))
            return ResultadoExclusaoEndereco::Falhou;
    }
    if (!transacao.confirma()) {
        falhaTransacao(transacao, erro);
        return ResultadoExclusaoEndereco::Falhou;
    }
    return ResultadoExclusaoEndereco::Excluido;
}

} // namespace zev
