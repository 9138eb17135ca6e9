/*
 * Finds the rows that hold one person's id across the person tables and copies a name, address and
 * contacts over them. PesquisaPessoa runs the queries of consultas() that the screen allows and
 * files each result under its TabelaPessoa. PreencheDadosPessoa takes that result back and turns
 * its keys into UPDATEs inside one transaction, so a lookup has to come first. A table left
 * unsearched holds no list, which is not the same as an empty list: the first fails a write that
 * needs it, the second lets the write pass with nothing to do. AtualizaNomePessoa and
 * BuscaNomePessoa need no lookup and go through kTabelasNome by id.
 */
#include "core/Pessoa.h"

#include "core/BancoDados.h"
#include "platform/Mensagens.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <optional>

namespace zev {

namespace {

const QStringList& colunasEndereco()
{
    // Drops Nome, the first of ColunasPessoa(), and keeps the other 16 in order. The declarant
    // needs this split because its name lies in tb_Minerador and its address in
    // tb_Endereco_Complementar.
    static const QStringList colunas = ColunasPessoa().mid(1);
    return colunas;
}

// The contact columns of a lookup: the person's table under alias p, the state from the municipality.
QString contato(const QString& p)
{
    QStringList c;
    for (const char* nome : {"Endereco", "Bairro"})
        c << p + QLatin1Char('.') + QLatin1String(nome);
    // IdUF is read from tb_Municipio, so a query that uses this list must join that table under
    // the alias mu. It is no column of ColunasPessoa(), so a propagation does not write it.
    c << QStringLiteral("mu.IdUF");
    // mid(2) passes over Endereco and Bairro, already added above, and goes on from IdMunicipio.
    for (const QString& nome : colunasEndereco().mid(2))
        c << p + QLatin1Char('.') + nome;
    return c.join(QStringLiteral(", "));
}

struct Consulta {
    TabelaPessoa tabela;
    QString sql;
    bool porAno; // the base year is the second bound value
};

// In the order PesquisaPessoa runs them.
const QList<Consulta>& consultas()
{
    // An inner join: a person's row whose IdMunicipio has no match in tb_Municipio does not come
    // back from the lookup.
    static const QString joinMunicipio = QStringLiteral(" JOIN tb_Municipio mu ON mu.IdMunicipio = p.IdMunicipio");
    // The leading columns are a contract with the writers. escreveDeclarante and
    // escrevePorRelatorio read the declarant from position 0 and the base year from position 1, so
    // the Minerador, Representante and ProprietarioUsina queries must begin with those two. The id
    // columns are read by name and may stand anywhere. The Minerador query gives one row for each
    // address of the declarant.
    static const QList<Consulta> lista = {
        {TabelaPessoa::Minerador,
         QStringLiteral("SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.Nome, ") + contato(QStringLiteral("p")) +
             QStringLiteral(" FROM tb_Minerador m JOIN tb_Endereco_Complementar p"
                            " ON p.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND p.AnoBaseZev = m.AnoBaseZev") +
             joinMunicipio +
             QStringLiteral(" WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? ORDER BY p.IdEnderecoComplementar"),
         true},
        // The headquarters comes first: it is the address that a propagation rewrites.
        {TabelaPessoa::EnderecoMinerador,
         QStringLiteral("SELECT ") + colunasEndereco().join(QStringLiteral(", ")) +
             QStringLiteral(", IdEnderecoComplementar FROM tb_Endereco_Complementar"
                            " WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"
                            " ORDER BY (Sede <> 0) DESC, IdEnderecoComplementar"),
         true},
        {TabelaPessoa::ResponsavelRelatorio,
         QStringLiteral("SELECT p.ResponsavelZevCPF, p.Nome, ") + contato(QStringLiteral("p")) +
             QStringLiteral(" FROM tb_Responsavel_ZEV p") + joinMunicipio +
             QStringLiteral(" WHERE p.ResponsavelZevCPF = ?"),
         false},
        {TabelaPessoa::Representante,
         QStringLiteral("SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.RepresentanteVELMCPF, p.Nome, ") +
             contato(QStringLiteral("p")) + QStringLiteral(" FROM tb_Representante_VELM p") + joinMunicipio +
             QStringLiteral(" WHERE p.RepresentanteVELMCPF = ?"),
         false},
        {TabelaPessoa::ResponsavelTecnico,
         QStringLiteral("SELECT p.ResponsavelTecnicoLavraCPF, p.Nome, ") + contato(QStringLiteral("p")) +
             QStringLiteral(" FROM tb_Responsavel_Tecnico_Lavra p") + joinMunicipio +
             QStringLiteral(" WHERE p.ResponsavelTecnicoLavraCPF = ?"),
         false},
        {TabelaPessoa::OperadorMina,
         QStringLiteral("SELECT p.OperadorMinaCPF_CNPJ, p.Nome, ") + contato(QStringLiteral("p")) +
             QStringLiteral(" FROM tb_Operador_Mina p") + joinMunicipio +
             QStringLiteral(" WHERE p.OperadorMinaCPF_CNPJ = ?"),
         false},
        {TabelaPessoa::ProprietarioUsina,
         QStringLiteral("SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.Nome, ") +
             contato(QStringLiteral("p")) + QStringLiteral(" FROM tb_Proprietario_Usina p") + joinMunicipio +
             QStringLiteral(" WHERE p.ProprietarioCPF_CNPJ = ?"),
         false},
    };
    return lista;
}

// Tells whether the lookup made for a screen reads a table. A false here leaves the table's entry
// in PessoaPesquisada without a list, and linhasPesquisadas then refuses a write that asks for it.
bool pesquisaTabela(const QString& nomeTela, TabelaPessoa tabela)
{
    switch (tabela) {
    case TabelaPessoa::Minerador:
    case TabelaPessoa::EnderecoMinerador:
        return nomeTela != kTelaPessoaJuridica && nomeTela != kTelaPessoaFisica;
    case TabelaPessoa::ResponsavelRelatorio:
        return nomeTela != kTelaResponsavelZEV;
    case TabelaPessoa::ResponsavelTecnico:
        return nomeTela != kTelaRespTecnicoAgua && nomeTela != kTelaRespTecnicoMina;
    case TabelaPessoa::OperadorMina:
        return nomeTela != kTelaOperadorMina;
    case TabelaPessoa::Representante:
    case TabelaPessoa::ProprietarioUsina:
        // These two are searched from every screen, their own included; there PesquisaPessoa asks
        // for a second row instead of leaving the table out.
        break;
    }
    return true;
}

// Built by hand because no statement ran and the driver has no error to give. Its type is
// UnknownError, not NoError, so isValid() is true and ok() of a result that carries it is false.
QSqlError erroFechado()
{
    return QSqlError(QString(), QStringLiteral("A operação não é permitida quando o objeto está fechado."),
                     QSqlError::UnknownError, QStringLiteral("3704"));
}

// The rows a propagation step needs; a table the lookup did not search fails the command.
const QList<QSqlRecord>* linhasPesquisadas(Execucao& ex, const PessoaPesquisada& pesquisa, TabelaPessoa tabela)
{
    // Null means the command has failed and its error is already set; an empty list means the
    // table was searched and held no row, which callers take as success. The pointer leads into
    // pesquisa and is good only while that object lives.
    const auto& linhas = pesquisa.de(tabela);
    if (!linhas) {
        ex.falha(erroFechado());
        return nullptr;
    }
    return &*linhas;
}

// Runs one UPDATE with a "?" for each column and key, for example "UPDATE tb_Minerador SET Nome =
// ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?". Table and column names are joined into the
// text, so they must come from the constants of the code and not from user input. Each list of
// names must match its list of values in length and order.
bool atualiza(Execucao& ex, const QString& tabela, const QStringList& colunas, const QVariantList& valores,
              const QStringList& chave, const QVariantList& valoresChave)
{
    QStringList sets;
    for (const QString& c : colunas)
        sets << c + QStringLiteral(" = ?");
    QStringList onde;
    for (const QString& c : chave)
        onde << c + QStringLiteral(" = ?");
    // The values are bound in the order of the marks: those of SET first, then those of WHERE.
    return ex.executa(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                          QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND ")),
                      valores + valoresChave);
}

// Reads by column name, so the record may hold its columns in another order. A name the record
// lacks would give an invalid value, which is why propaga checks the columns before any write.
QVariantList valoresDe(const QSqlRecord& registro, const QStringList& colunas)
{
    QVariantList valores;
    for (const QString& c : colunas)
        valores << registro.value(c);
    return valores;
}

// A table shared by all reports holds one row per id: the lookup's row is rewritten by its id.
bool escreveCompartilhada(Execucao& ex, const PessoaPesquisada& pesquisa, TabelaPessoa pesquisada,
                          const QString& tabela, const QString& colunaId, const QSqlRecord& registro)
{
    const QList<QSqlRecord>* linhas = linhasPesquisadas(ex, pesquisa, pesquisada);
    if (!linhas)
        return false;
    if (linhas->isEmpty())
        return true;
    // The key comes from the lookup's row, not from the record: the calling screen's record may
    // hold the person's id under another column name, or not at all.
    return atualiza(ex, tabela, ColunasPessoa(), valoresDe(registro, ColunasPessoa()), {colunaId},
                    {linhas->first().value(colunaId)});
}

// The report's rows of a per-report table (representatives, plant owners); on the table's own screen the
// person needs a second row elsewhere, and the row of the record's own report is left alone.
bool escrevePorRelatorio(Execucao& ex, const ChaveRelatorio& relatorio, const PessoaPesquisada& pesquisa,
                         TabelaPessoa pesquisada, const QString& tabela, const QString& colunaId,
                         const QString& telaPropria, const QString& tela, const QSqlRecord& registro)
{
    const QList<QSqlRecord>* linhas = linhasPesquisadas(ex, pesquisa, pesquisada);
    if (!linhas)
        return false;
    // On its own screen one row found may be just the record that was saved, so nothing is written
    // below two rows; from another screen a single row is enough.
    const bool propria = tela == telaPropria;
    if (linhas->size() < (propria ? 2 : 1))
        return true;
    QList<QVariantList> chaves;
    for (const QSqlRecord& linha : *linhas) {
        // The lookup brings this person's rows from every report. Only those of the given
        // declarant and base year pass, so other reports keep their copy.
        const QString minerador = linha.value(0).toString();
        if (minerador != relatorio.declarante || linha.value(1).toString() != relatorio.anoBase)
            continue;
        // The declarant alone is compared, as the test above has already settled the year. Column
        // 0 of the record is the declarant id only on the table's own screens, hence the test of
        // propria first.
        if (propria && minerador == registro.value(0).toString())
            continue;
        chaves << QVariantList{linha.value(0), linha.value(1), linha.value(colunaId)};
    }
    // The first failed UPDATE ends the loop and the false goes up to the transaction in
    // PreencheDadosPessoa.
    for (const QVariantList& chave : chaves)
        if (!atualiza(ex, tabela, ColunasPessoa(), valoresDe(registro, ColunasPessoa()),
                      {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), colunaId}, chave))
            return false;
    return true;
}

// The report's declarant: the name, then the headquarters address (chosen by its key).
bool escreveDeclarante(Execucao& ex, const ChaveRelatorio& relatorio, const PessoaPesquisada& pesquisa,
                       const QSqlRecord& registro, bool& escrito)
{
    const QList<QSqlRecord>* declarantes = linhasPesquisadas(ex, pesquisa, TabelaPessoa::Minerador);
    if (!declarantes)
        return false;
    // The rows were found by the person's id, so a match here means that the person is the
    // report's declarant. Otherwise the declarant's data belong to somebody else and stay as they
    // are, which counts as success.
    const bool doRelatorio = std::any_of(declarantes->cbegin(), declarantes->cend(), [&](const QSqlRecord& linha) {
        return linha.value(0).toString() == relatorio.declarante && linha.value(1).toString() == relatorio.anoBase;
    });
    if (!doRelatorio)
        return true;
    const QStringList chave = {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    const QVariantList valoresChave = {relatorio.declarante, relatorio.anoBase};
    if (!atualiza(ex, QStringLiteral("tb_Minerador"), {QStringLiteral("Nome")},
                  {registro.value(QStringLiteral("Nome"))}, chave, valoresChave))
        return false;
    // Set before the address is written. If the address then fails, the transaction fails too and
    // PreencheDadosPessoa returns without looking at the flag.
    escrito = true;
    const QList<QSqlRecord>* enderecos = linhasPesquisadas(ex, pesquisa, TabelaPessoa::EnderecoMinerador);
    if (!enderecos)
        return false;
    if (enderecos->isEmpty())
        return true;
    // The first row is the headquarters through the ORDER BY of the lookup; when every Sede is 0
    // it is the address with the lowest IdEnderecoComplementar. The declarant's other addresses
    // are not touched.
    return atualiza(ex, QStringLiteral("tb_Endereco_Complementar"), colunasEndereco(),
                    valoresDe(registro, colunasEndereco()),
                    chave + QStringList{QStringLiteral("IdEnderecoComplementar")},
                    valoresChave + QVariantList{enderecos->first().value(QStringLiteral("IdEnderecoComplementar"))});
}

// Writes table by table and stops at the first failure. The tests on tela stand before the calls,
// so a table passed over for its screen is not asked of the lookup and cannot fail for want of a
// list.
bool propaga(Execucao& ex, const ChaveRelatorio& relatorio, const QString& tela, const QSqlRecord& registro,
             const PessoaPesquisada& pesquisa, bool& declaranteEscrito)
{
    // Checked before the first UPDATE: a missing column would otherwise be bound as a null and
    // wipe that field in the person's other rows.
    for (const QString& c : ColunasPessoa())
        if (!registro.contains(c))
            return ex.falha(QSqlError(
                QString(),
                QStringLiteral(
                    "O item não pode ser encontrado na coleção correspondente ao nome ou ao ordinal solicitado."),
                QSqlError::UnknownError, QStringLiteral("3265")));
    if (tela != kTelaPessoaJuridica && tela != kTelaPessoaFisica &&
        !escreveDeclarante(ex, relatorio, pesquisa, registro, declaranteEscrito))
        return false;
    if (tela != kTelaResponsavelZEV &&
        !escreveCompartilhada(ex, pesquisa, TabelaPessoa::ResponsavelRelatorio, QStringLiteral("tb_Responsavel_ZEV"),
                              QStringLiteral("ResponsavelZevCPF"), registro))
        return false;
    // Called whatever the screen, since escrevePorRelatorio itself applies the stricter rule of
    // the table's own screen; the plant owners below go the same way.
    if (!escrevePorRelatorio(ex, relatorio, pesquisa, TabelaPessoa::Representante,
                             QStringLiteral("tb_Representante_VELM"), QStringLiteral("RepresentanteVELMCPF"),
                             kTelaRepresentante, tela, registro))
        return false;
    if (tela != kTelaRespTecnicoAgua && tela != kTelaRespTecnicoMina &&
        !escreveCompartilhada(ex, pesquisa, TabelaPessoa::ResponsavelTecnico,
                              QStringLiteral("tb_Responsavel_Tecnico_Lavra"),
                              QStringLiteral("ResponsavelTecnicoLavraCPF"), registro))
        return false;
    if (tela != kTelaMinaDadosBasicos &&
        !escreveCompartilhada(ex, pesquisa, TabelaPessoa::OperadorMina, QStringLiteral("tb_Operador_Mina"),
                              QStringLiteral("OperadorMinaCPF_CNPJ"), registro))
        return false;
    return escrevePorRelatorio(ex, relatorio, pesquisa, TabelaPessoa::ProprietarioUsina,
                               QStringLiteral("tb_Proprietario_Usina"), QStringLiteral("ProprietarioCPF_CNPJ"),
                               kTelaUsinaDadosBasicos, tela, registro);
}

// Names one place where a person's name is stored. The columns differ from table to table, for
// example NomeTitular by CPF_CNPJTitular.
struct TabelaNome {
    const char* tabela;
    const char* colunaId;
    const char* colunaNome;
};

// Every table that records a person's name by CPF or CNPJ, in the order a name is looked for.
constexpr TabelaNome kTabelasNome[] = {
    {"tb_Minerador", "MineradorCPF_CNPJ", "Nome"},
    {"tb_Representante_VELM", "RepresentanteVELMCPF", "Nome"},
    {"tb_Responsavel_ZEV", "ResponsavelZevCPF", "Nome"},
    {"tb_Responsavel_Tecnico_Lavra", "ResponsavelTecnicoLavraCPF", "Nome"},
    {"tb_VELM_Minerador_Cessao_Arrendamento", "CPF_CNPJTitular", "NomeTitular"},
    {"tb_Operador_Mina", "OperadorMinaCPF_CNPJ", "Nome"},
    {"tb_Fornecedor_Minerio", "FornecedorCPF_CNPJ", "NomeFornecedor"},
    {"tb_Mina_Mercado_Consumidor", "CPF_CNPJ", "Nome"},
    {"tb_Usina_Mercado_Consumidor", "CPF_CNPJ", "Nome"},
    {"tb_Agua_Mineral_Mercado_Consumidor", "CPF_CNPJ", "Nome"},
    {"tb_Proprietario_Usina", "ProprietarioCPF_CNPJ", "Nome"},
};

} // namespace

PessoaPesquisada PesquisaPessoa(const QString& anoBase, const QString& id, const QString& nomeTela)
{
    PessoaPesquisada pesquisa;
    Execucao ex;
    for (const Consulta& c : consultas()) {
        if (!pesquisaTabela(nomeTela, c.tabela))
            continue;
        auto linhas = ex.registros(c.sql, c.porAno ? QVariantList{id, anoBase} : QVariantList{id});
        if (!linhas) {
            // A fresh result is returned, so that rows already read from earlier tables do not
            // pass for a complete lookup.
            PessoaPesquisada falha;
            falha.erro = ex.erro();
            return falha;
        }
        // The enum value is the index into the array, so TabelaPessoa must keep counting from 0
        // and kTabelasPessoa must match its number of entries.
        pesquisa.linhas[static_cast<size_t>(c.tabela)] = std::move(*linhas);
    }

    struct Escolha {
        TabelaPessoa tabela;
        int minimo;
    };
    // Order of preference for the person's row. EnderecoMinerador is absent because its rows carry
    // no Nome; the Minerador rows already bring the address. With one row in tb_Representante_VELM
    // and one in tb_Operador_Mina, kTelaRepresentante gets the operator's row (1 is below 2),
    // while a screen that asks for just one takes the representative's.
    const Escolha ordem[] = {
        {TabelaPessoa::Minerador, 1},
        {TabelaPessoa::ResponsavelRelatorio, 1},
        {TabelaPessoa::Representante, nomeTela == kTelaRepresentante ? 2 : 1},
        {TabelaPessoa::ResponsavelTecnico, 1},
        {TabelaPessoa::OperadorMina, 1},
        {TabelaPessoa::ProprietarioUsina, nomeTela == kTelaUsinaDadosBasicos ? 2 : 1},
    };
    for (const Escolha& e : ordem) {
        const auto& linhas = pesquisa.de(e.tabela);
        if (linhas && linhas->size() >= e.minimo) {
            pesquisa.achada = e.tabela;
            break;
        }
    }
    return pesquisa;
}

ResultadoPropagacao PreencheDadosPessoa(const ChaveRelatorio& chave, const QString& nomeTela,
                                        const QSqlRecord& registro, const PessoaPesquisada& pesquisa)
{
    ResultadoPropagacao resultado;
    bool declaranteEscrito = false;
    if (!EmTransacao(&resultado.erro,
                     [&](Execucao& ex) { return propaga(ex, chave, nomeTela, registro, pesquisa, declaranteEscrito); }))
        return resultado;
    // Reached only after the transaction succeeded, so the name handed to the screen is one that
    // was written; without a declarant row nomeDeclarante stays empty.
    if (declaranteEscrito)
        resultado.nomeDeclarante = registro.value(QStringLiteral("Nome")).toString();
    return resultado;
}

void MostraErroPessoa(const QSqlError& erro)
{
    platform::MsgBox(TextoErro(erro), platform::vbCritical, kTituloPessoa);
}

bool AtualizaNomePessoa(QString& id, const QString& nome, QSqlError* erro)
{
    if (id.trimmed().isEmpty() || nome.trimmed().isEmpty())
        return true;
    // The test for "." must come before the lengths: a formatted CPF such as "123.456.789-01" also
    // has 14 characters and would be cut up as a CNPJ. Eleven bare characters "12345678901" become
    // that same form. The caller's id keeps the new form even if the transaction then fails.
    if (!id.contains(QLatin1Char('.'))) {
        if (id.size() == 11)
            id = id.mid(0, 3) + QLatin1Char('.') + id.mid(3, 3) + QLatin1Char('.') + id.mid(6, 3) + QLatin1Char('-') +
                 id.mid(9, 2);
        else if (id.size() == 14)
            id = id.mid(0, 2) + QLatin1Char('.') + id.mid(2, 3) + QLatin1Char('.') + id.mid(5, 3) + QLatin1Char('/') +
                 id.mid(8, 4) + QLatin1Char('-') + id.mid(12, 2);
    }
    return EmTransacao(erro, [&](Execucao& ex) {
        // An UPDATE that matches no row is no error, so tables without this person pass by.
        // Success is judged once, after the loop, through ex.ok(). The name is stored as given:
        // trimmed() above serves only to detect a blank.
        for (const TabelaNome& t : kTabelasNome)
            atualiza(ex, QLatin1String(t.tabela), {QLatin1String(t.colunaNome)}, {nome}, {QLatin1String(t.colunaId)},
                     {id});
        return ex.ok();
    });
}

QString BuscaNomePessoa(const QString& id, QSqlError* erro)
{
    if (id.trimmed().isEmpty())
        return QString();
    Execucao ex;
    for (const TabelaNome& t : kTabelasNome) {
        const auto linhas =
            ex.seleciona(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                             .arg(QLatin1String(t.colunaNome), QLatin1String(t.tabela), QLatin1String(t.colunaId)),
                         {id});
        // An error and a person not found both return an empty name; a caller that must tell them
        // apart has to pass erro.
        if (!linhas) {
            ex.entregaErro(erro);
            return QString();
        }
        // The first table with a row ends the search even when its name is empty; later tables are
        // not tried for a better one.
        if (!linhas->isEmpty())
            return linhas->first().value(0).toString();
    }
    return QString();
}

// The person columns that a propagation copies, in the order it copies them.
const QStringList& ColunasPessoa()
{
    // Nome, Endereco and Bairro must keep the first three places, since colunasEndereco() and
    // contato() cut the list by position. A column added here enters the lookup's SELECTs and the
    // propagation's UPDATEs, so the person tables and the calling screens' records must have it
    // too.
    static const QStringList colunas = {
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
        QStringLiteral("TelefoneCelular1"),
        QStringLiteral("TelefoneCelular2"),
        QStringLiteral("TelefoneCelular3"),
        QStringLiteral("TelefoneFax1"),
        QStringLiteral("TelefoneFax2"),
        QStringLiteral("TelefoneFax3"),
    };
    return colunas;
}

} // namespace zev
