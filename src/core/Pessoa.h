#pragma once
// One person (a CPF or a CNPJ) can be stored in several tables at once: declarant, report technician,
// legal representative, technical responsible for mining, mine operator, plant owner, and by name
// alone as title holder, supplier and buyer. Each table keeps its own copy of the name, address and
// contacts; these procedures find a person stored elsewhere and keep the copies in step.
//
// A lookup gives back, for each person table it searched, the rows found there read whole, and the person's row
// from the first table that found the person. A propagation writes through the rows of the lookup it is given.

#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>

#include <array>
#include <optional>

namespace zev {

// Title of the person procedures' messages.
inline const QString kTituloPessoa = QStringLiteral("ZEV - Quelvarin");

// The screens whose names change what the lookup searches and what the propagation writes.
inline const QString kTelaPessoaFisica = QStringLiteral("frmInfCadCadPessFis");
inline const QString kTelaPessoaJuridica = QStringLiteral("frmInfCadCadPessJur");
inline const QString kTelaRepresentante = QStringLiteral("frmInfCadReprVELM");
inline const QString kTelaResponsavelZEV = QStringLiteral("frmInfCadRespTecZEV");
inline const QString kTelaRespTecnicoMina = QStringLiteral("frmMinRTExecLavra");
inline const QString kTelaRespTecnicoAgua = QStringLiteral("frmAguaMineralRespLavra");
inline const QString kTelaOperadorMina = QStringLiteral("frmCadastroOperadorMina");
inline const QString kTelaMinaDadosBasicos = QStringLiteral("frmMinDadBas");
inline const QString kTelaUsinaDadosBasicos = QStringLiteral("frmUsinaDadosBasicos");

// The person tables a lookup searches, in the order it searches them.
enum class TabelaPessoa {
    Minerador,            // the declarant, with its addresses, in the base year
    EnderecoMinerador,    // the declarant's addresses in the base year, the headquarters first
    ResponsavelRelatorio, // the report technician
    Representante,        // legal representatives, in every report
    ResponsavelTecnico,   // technical responsible for mining
    OperadorMina,         // mine operators
    ProprietarioUsina,    // plant owners, in every report
};
inline constexpr int kTabelasPessoa = 7;

// What a lookup found. A table the lookup did not search (the screen's own) has no rows at all, which a
// propagation takes as a lookup never made.
struct PessoaPesquisada {
    QSqlError erro;
    std::array<std::optional<QList<QSqlRecord>>, kTabelasPessoa> linhas;
    // The table whose first row is the person; none when no table found the person.
    std::optional<TabelaPessoa> achada;

    bool ok() const { return !erro.isValid(); }
    bool cadastrada() const { return achada.has_value(); }
    // The person's row (name, address and contacts); empty when no table found the person.
    QSqlRecord pessoa() const { return achada ? de(*achada)->first() : QSqlRecord(); }
    const std::optional<QList<QSqlRecord>>& de(TabelaPessoa tabela) const
    {
        return linhas[static_cast<size_t>(tabela)];
    }
};

// The person columns that every person table holds and a propagation copies, in the order it copies them: Nome,
// the address (Endereco, Bairro, IdMunicipio, CEP, CaixaPostal, HomePage, Email) and the nine phones.
const QStringList& ColunasPessoa();

// Looks the id up in the person tables that the screen name allows (its own table left out, or required
// twice for the representative and plant screens); the person is the first row of the first table that
// found it. The id is compared exactly as given (formatted). A database error comes back in the result, with
// nothing found (nothing is shown).
PessoaPesquisada PesquisaPessoa(const QString& anoBase, const QString& id, const QString& nomeTela);

// What a propagation did: the error when it failed, and the name the report's declarant row took when it
// took one (the screen shows it in status-bar panel 3 once its save is committed).
struct ResultadoPropagacao {
    QSqlError erro;
    std::optional<QString> nomeDeclarante;

    bool ok() const { return !erro.isValid(); }
};

// Writes the name, address and contacts of the record that the calling screen (nomeTela) has just stored
// into the other rows of the same person that the lookup given found: the report's declarant (name,
// and its headquarters address), the report technician, the report's legal representatives, the
// technical responsible, the mine operator and the report's plant owners. The record must carry Nome,
// Endereco, Bairro, IdMunicipio, CEP, CaixaPostal, HomePage, Email and the nine phone columns; the
// representative and plant-owner screens' records have the declarant id as first column. All rows are
// written in one transaction (joining the caller's): on an error nothing is written and the error comes
// back (nothing is shown).
ResultadoPropagacao PreencheDadosPessoa(const ChaveRelatorio& chave, const QString& nomeTela,
                                        const QSqlRecord& registro, const PessoaPesquisada& pesquisa);

// How the screens tell the user that a lookup or a propagation failed ("ZEV - Quelvarin", critical), once
// their transaction is closed.
void MostraErroPessoa(const QSqlError& erro);

// Writes the name into every row that holds the id in the eleven person tables, in one transaction.
// A blank id or name changes nothing. An id of 11 or 14 characters without any "." is first rewritten
// into the CPF or CNPJ form, in the caller's variable too. Returns false (nothing written) on an error.
bool AtualizaNomePessoa(QString& id, const QString& nome, QSqlError* erro = nullptr);

// The name stored for the id in the first of the eleven person tables that holds it; empty when none
// does (or the row has no name). The id is used exactly as given.
QString BuscaNomePessoa(const QString& id, QSqlError* erro = nullptr);

} // namespace zev
