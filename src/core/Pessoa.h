#pragma once
// One person (a CPF or a CNPJ) can be stored in several tables at once: declarant, report technician,
// legal representative, technical responsible for mining, mine operator, plant owner, and by name
// alone as title holder, supplier and buyer. Each table keeps its own copy of the name, address and
// contacts; these procedures find a person stored elsewhere and keep the copies in step.
//
// Lookups (program-wide, g.grsMinerador … g.grsProprietarioUsina) are fully read result sets over the
// shared connection, positioned on their first row; g.grsPessoa shares the first lookup that found the
// person. A lookup "tests as closed" when it is null or no longer active (RecordsetAberto).

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include <memory>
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

bool RecordsetAberto(const std::shared_ptr<QSqlQuery>& rs);

// Looks the id up in the person tables that the screen name allows (its own table left out, or required
// twice for the representative and plant screens) and makes g.grsPessoa the first lookup that found it;
// g.grsPessoa stays empty when none did. The id is compared exactly as given (formatted). A database
// error leaves g.grsPessoa empty and comes back as false with the error (nothing is shown).
bool PesquisaPessoa(const QString& anoBase, const QString& id, const QString& nomeTela, QSqlError* erro = nullptr);

// What a propagation did: the error when it failed, and the name the report's declarant row took when it
// took one (the screen shows it in status-bar panel 3 once its save is committed).
struct ResultadoPropagacao {
    QSqlError erro;
    std::optional<QString> nomeDeclarante;

    bool ok() const { return !erro.isValid(); }
};

// Writes the name, address and contacts of the record that the calling screen (nomeTela) has just stored
// into the other rows of the same person found by the last PesquisaPessoa: the report's declarant (name,
// and its headquarters address), the report technician, the report's legal representatives, the
// technical responsible, the mine operator and the report's plant owners. The record must carry Nome,
// Endereco, Bairro, IdMunicipio, CEP, CaixaPostal, HomePage, Email and the nine phone columns; the
// representative and plant-owner screens' records have the declarant id as first column. All rows are
// written in one transaction (joining the caller's): on an error nothing is written and the error comes
// back (nothing is shown).
ResultadoPropagacao PreencheDadosPessoa(const ChaveRelatorio& chave, const QString& nomeTela,
                                        const QSqlRecord& registro);

// How the screens tell the user that a lookup or a propagation failed ("ZEV - Quelvarin", critical), once
// their transaction is closed.
void MostraErroPessoa(const QSqlError& erro);

// Closes and releases the lookups (g.grsPessoa is left as it is and so tests as closed afterwards).
void FechaRecordsets();

// Writes the name into every row that holds the id in the eleven person tables, in one transaction.
// A blank id or name changes nothing. An id of 11 or 14 characters without any "." is first rewritten
// into the CPF or CNPJ form, in the caller's variable too. Returns false (nothing written) on an error.
bool AtualizaNomePessoa(QString& id, const QString& nome, QSqlError* erro = nullptr);

// The name stored for the id in the first of the eleven person tables that holds it; empty when none
// does (or the row has no name). The id is used exactly as given.
QString BuscaNomePessoa(const QString& id, QSqlError* erro = nullptr);

} // namespace zev
