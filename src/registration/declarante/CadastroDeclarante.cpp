/*
 * Writes and reads a report's declarant row and its addresses, each statement limited to one
 * report by its declarant id and base year. Inserts and updates of an address share one list of
 * columns and values. Functions of several statements run them inside EmTransacao, where a step
 * that returns false ends the command. A new address takes its number from a count, which works
 * only because ExcluiEndereco closes the gap it leaves.
 */
#include "registration/declarante/CadastroDeclarante.h"

#include "core/BancoDados.h"
#include "maintenance/PropagacaoChaves.h"

#include <QStringList>

namespace zev {

namespace {

// Its two values are bound as declarant, then base year, after any assigned values and before the
// address number where one follows. The leading space lets it be joined directly to a table name
// or an assignment.
const QString kFiltroRelatorio = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");

// The address columns and their values, in one order for inserts and updates.
struct ColunasEndereco {
    // Name and value are matched by position, so anything added to one list needs its counterpart
    // at the same place in the other.
    QStringList nomes;
    QVariantList valores;
};

ColunasEndereco colunasEndereco(const DadosEndereco& d)
{
    ColunasEndereco c;
    c.nomes = {QStringLiteral("Endereco"), QStringLiteral("Bairro"),      QStringLiteral("IdMunicipio"),
               QStringLiteral("CEP"),      QStringLiteral("CaixaPostal"), QStringLiteral("HomePage"),
               QStringLiteral("Email")};
    c.valores = {d.endereco, d.bairro, d.idMunicipio, d.cep, d.caixaPostal, d.homePage, d.email};
    // Adds one numbered column per phone, counting from 1: three fixed numbers fill TelefoneFixo1
    // to TelefoneFixo3. An empty list adds no column, so the statement does not touch that kind.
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

// How many addresses the report holds; -1 on failure.
int quantidadeEnderecos(Execucao& ex, const ChaveRelatorio& chave)
{
    const QVariant quantidade =
        ex.valor(QStringLiteral("SELECT count(*) FROM tb_Endereco_Complementar") + kFiltroRelatorio,
                 {chave.declarante, chave.anoBase});
    // Zero is a valid count, for a report without addresses, so a failed query needs a value of
    // its own.
    return ex.ok() ? quantidade.toInt() : -1;
}

// Stores a further address under the next number; the number given, 0 on failure.
int incluiEndereco(Execucao& ex, const ChaveRelatorio& chave, const DadosEndereco& dados)
{
    const int existentes = quantidadeEnderecos(ex, chave);
    if (existentes < 0)
        return 0;
    // With addresses 1 to 3 stored the next is 4. The count gives a free number only while the
    // stored numbers have no gaps.
    const int numero = existentes + 1;
    ColunasEndereco c = colunasEndereco(dados);
    c.nomes = QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                          QStringLiteral("IdEnderecoComplementar"), QStringLiteral("Sede")} +
              c.nomes;
    // The key values go in front in the same order as their column names. Only number 1 is marked
    // as headquarters.
    c.valores = QVariantList{chave.declarante, chave.anoBase, numero, numero == 1 ? 1 : 0} + c.valores;
    // One marker for each column, so the count follows the phone lists that were given.
    const QString marcadores = QStringList(c.nomes.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    if (!ex.executa(QStringLiteral("INSERT INTO tb_Endereco_Complementar (%1) VALUES (%2)")
                        .arg(c.nomes.join(QStringLiteral(", ")), marcadores),
                    c.valores))
        return 0;
    return numero;
}

} // namespace

bool DeclaranteExiste(const ChaveRelatorio& chave, bool& existe, QSqlError* erro)
{
    Execucao ex;
    // On a database error this value says nothing about the row; the function's result has to be
    // looked at first.
    existe =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_Minerador") + kFiltroRelatorio, {chave.declarante, chave.anoBase});
    return ex.entregaErro(erro);
}

QString NomeDeclarante(const ChaveRelatorio& chave, QSqlError* erro)
{
    Execucao ex;
    const QVariant nome =
        ex.valor(QStringLiteral("SELECT Nome FROM tb_Minerador") + kFiltroRelatorio, {chave.declarante, chave.anoBase});
    ex.entregaErro(erro);
    return nome.toString();
}

bool IncluiDeclarante(const ChaveRelatorio& chave, const DadosDeclarante& dados, QSqlError* erro)
{
    QStringList colunas{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                        QStringLiteral("ZevRetificador"), QStringLiteral("Nome")};
    QVariantList valores{chave.declarante, chave.anoBase, dados.retificador ? 1 : 0, dados.nome};
    if (dados.empresa) {
        colunas << QStringLiteral("NomeFantasia") << QStringLiteral("Sigla") << QStringLiteral("IdNaturezaJuridica")
                << QStringLiteral("IdAtividadeEconomicaPrincipal");
        valores << dados.nomeFantasia << dados.sigla << dados.idNaturezaJuridica << dados.idAtividadePrincipal;
    }
    const QString marcadores = QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    return Executa(
        QStringLiteral("INSERT INTO tb_Minerador (%1) VALUES (%2)").arg(colunas.join(QStringLiteral(", ")), marcadores),
        valores, erro);
}

bool AlteraDeclarante(const ChaveRelatorio& chave, const DadosDeclarante& dados, QSqlError* erro)
{
    // The order of the assignments is the order of the bound values below, and the company columns
    // extend both lists alike.
    QStringList atribuicoes{QStringLiteral("MineradorCPF_CNPJ = ?"), QStringLiteral("Nome = ?"),
                            QStringLiteral("ZevRetificador = ?")};
    QVariantList valores{dados.id, dados.nome, dados.retificador ? 1 : 0};
    if (dados.empresa) {
        atribuicoes << QStringLiteral("NomeFantasia = ?") << QStringLiteral("Sigla = ?")
                    << QStringLiteral("IdNaturezaJuridica = ?") << QStringLiteral("IdAtividadeEconomicaPrincipal = ?");
        valores << dados.nomeFantasia << dados.sigla << dados.idNaturezaJuridica << dados.idAtividadePrincipal;
    }
    // The row is looked up by the old id in the key, while the first assignment above writes the
    // new one from dados.id.
    valores << chave.declarante << chave.anoBase;
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!ex.executa(QStringLiteral("UPDATE tb_Minerador SET ") + atribuicoes.join(QStringLiteral(", ")) +
                            kFiltroRelatorio,
                        valores))
            return false;
        // No declarant row: nothing is stored, and there is no error to report.
        if (ex.linhasAfetadas() == 0)
            return false;
        // Runs after the row has its new id, and gets both the old key and the new id. Its error
        // is handed to this command's execution, so that the caller receives it like that of any
        // other statement.
        QSqlError propagacao;
        return AlteraCPFCNPJMinerador(chave, dados.id, &propagacao) || ex.falha(propagacao);
    });
}

int IncluiEndereco(const ChaveRelatorio& chave, const DadosEndereco& dados, QSqlError* erro)
{
    int numero = 0;
    const bool incluiu = EmTransacao(erro, [&](Execucao& ex) {
        numero = incluiEndereco(ex, chave, dados);
        return numero != 0;
    });
    // The number is set inside the transaction, so it is given out only when the transaction as a
    // whole succeeded.
    return incluiu ? numero : 0;
}

int GravaEndereco(const ChaveRelatorio& chave, int numero, const DadosEndereco& dados, bool* sede, QSqlError* erro)
{
    const ColunasEndereco c = colunasEndereco(dados);
    QStringList atribuicoes;
    for (const QString& nome : c.nomes)
        atribuicoes << nome + QStringLiteral(" = ?");
    int escrito = 0;
    const bool gravou = EmTransacao(erro, [&](Execucao& ex) {
        if (!ex.executa(QStringLiteral("UPDATE tb_Endereco_Complementar SET ") +
                            atribuicoes.join(QStringLiteral(", ")) + kFiltroRelatorio +
                            QStringLiteral(" AND IdEnderecoComplementar = ?"),
                        c.valores + QVariantList{chave.declarante, chave.anoBase, numero}))
            return false;
        // No row updated means the report has no address of that number. Asked for 7 in a report
        // with two addresses, this stores the data as address 3 and returns 3, so the caller must
        // go on with the returned number.
        escrito = ex.linhasAfetadas() == 0 ? incluiEndereco(ex, chave, dados) : numero;
        if (escrito == 0)
            return false;
        // Asked for with the number really written, so that a first address stored just above is
        // already reported as headquarters. A caller that does not need the answer passes null.
        if (sede)
            *sede = ex.valor(QStringLiteral("SELECT Sede FROM tb_Endereco_Complementar") + kFiltroRelatorio +
                                 QStringLiteral(" AND IdEnderecoComplementar = ?"),
                             {chave.declarante, chave.anoBase, escrito})
                        .toInt() != 0;
        return ex.ok();
    });
    return gravou ? escrito : 0;
}

ResultadoExclusaoEndereco ExcluiEndereco(const ChaveRelatorio& chave, int numero, QSqlError* erro)
{
    // Stays at this value for any failing statement; only the two refusals below replace it.
    ResultadoExclusaoEndereco resultado = ResultadoExclusaoEndereco::Falhou;
    const bool excluiu = EmTransacao(erro, [&](Execucao& ex) {
        const int existentes = quantidadeEnderecos(ex, chave);
        if (existentes < 0)
            return false;
        // Counted before anything is deleted, so a refusal leaves the addresses as they are.
        if (existentes <= 1) {
            resultado =
                existentes == 0 ? ResultadoExclusaoEndereco::SemEndereco : ResultadoExclusaoEndereco::UnicoEndereco;
            return false;
        }
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Endereco_Complementar") + kFiltroRelatorio +
                            QStringLiteral(" AND IdEnderecoComplementar = ?"),
                        {chave.declarante, chave.anoBase, numero}))
            return false;
        // Renumbered in ascending order: each address only moves down to a number already free.
        const auto numeros =
            ex.seleciona(QStringLiteral("SELECT IdEnderecoComplementar FROM tb_Endereco_Complementar") +
                             kFiltroRelatorio + QStringLiteral(" ORDER BY IdEnderecoComplementar"),
                         {chave.declarante, chave.anoBase});
        if (!numeros)
            return false;
        // With 1, 2, 3 and 4 stored and 2 deleted, the remaining 1, 3 and 4 become 1, 2 and 3.
        // When 1 is deleted, the former 2 becomes 1 and takes over the headquarters mark, which
        // each row has rewritten along with its number.
        for (int i = 0; i < numeros->size(); ++i)
            ex.executa(QStringLiteral("UPDATE tb_Endereco_Complementar SET IdEnderecoComplementar = ?, Sede = ?") +
                           kFiltroRelatorio + QStringLiteral(" AND IdEnderecoComplementar = ?"),
                       {i + 1, i == 0 ? 1 : 0, chave.declarante, chave.anoBase, numeros->at(i).at(0)});
        return ex.ok();
    });
    return excluiu ? ResultadoExclusaoEndereco::Excluido : resultado;
}

} // namespace zev
