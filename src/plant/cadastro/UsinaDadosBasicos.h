#pragma once
// The plant owners and plants of a report as the plant basic-data screen keeps them: the owner row (written from
// the columns its layout reads), the plant row with its beneficiation methods and the points of its mean
// coordinate, the declarant's own owner row, the checks against the stored data (a plant name taken, the
// condition of an owner's plants, the ore transfers that keep an owner or a plant from being deleted, the rows of
// other chapters that make a delete go through the deletion dialog), and the deletes.
//
// Everything takes the report key as a value. The writers join the caller's transaction (the screen's save or
// delete) and return false with the error; nothing here shows a message. Plant ids are 64-bit: a new plant takes
// the greatest IdUsina of the whole table plus one, the first plant of an empty table 2.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/dadosbasicos/ListasUnidade.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantHash>

#include <optional>

namespace zev::usina {

// The ownership conditions, in the order of the condition list: "P" own plant, "T" third party, "R" third party
// under the declarant's responsibility, "C" affiliated company under the declarant's responsibility.
inline const QStringList kCondicoes{QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("R"), QStringLiteral("C")};
inline const QString kCondicaoPropria = QStringLiteral("P");
inline const QString kCondicaoTerceiros = QStringLiteral("T");
// Their texts in the list, in the same order.
inline const QStringList kTextosCondicoes{
    QStringLiteral("Usina Própria"), QStringLiteral("Usina de Terceiros"),
    QStringLiteral("Usina de Terceiros, mas sob a responsabilidade do declarante"),
    QStringLiteral("Usina de Empresa Coligada, mas sob a responsabilidade do declarante")};
// The sampling systems, in the order of their list.
inline const QStringList kAmostragens{QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("AS"),
                                      QStringLiteral("N")};

using PontoUsina = PontoCoordenada;

// The plant columns that the screen writes; a missing value is stored as Null.
struct RegistroUsina {
    QString descUsina; // stored trimmed
    QString propriedade;
    std::optional<qint64> idMunicipio;
    std::optional<qint64> idSubstancia;
    std::optional<QString> endereco;
    std::optional<double> recuperacaoMedia;
    std::optional<double> capacidadeInstalada;
    std::optional<QString> unidadeCapacidade;
    std::optional<QString> sistemaAmostragem;
    std::optional<double> nivelOciosidade;
    QList<qint64> metodos;    // in the list's order, each once
    QList<PontoUsina> pontos; // numbered from 1 in this order
};

// Stores a new owner from the columns the owner tab reads (ProprietarioCPF_CNPJ, Nome, Endereco ...).
bool IncluiProprietario(const ChaveRelatorio& chave, const QVariantHash& colunas, QSqlError* erro = nullptr);
// Rewrites the stored owner's name, address and contacts (never its id); refused ("Proprietário de Usina não
// cadastrado.") when the report has no such owner, so nothing is reported as saved that was not.
bool AlteraProprietario(const ChaveRelatorio& chave, const QString& proprietario, const QVariantHash& colunas,
                        QSqlError* erro = nullptr);

// The id a new plant gets: the greatest IdUsina of every report plus one, 2 when no plant exists at all.
bool ProximoIdUsina(qint64& idUsina, QSqlError* erro = nullptr);
// Stores a new plant of the owner with its methods and points; idUsina gets its id.
bool IncluiUsina(const ChaveRelatorio& chave, const QString& proprietario, const RegistroUsina& usina, qint64& idUsina,
                 QSqlError* erro = nullptr);
// Rewrites the stored plant, its methods and its points (never its owner or id), and puts its new name into
// the matrices and groupings that list it in place of the name it had (anterior). Refused ("Usina não
// cadastrada.") when the report has no such plant.
bool AlteraUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, const RegistroUsina& usina,
                 const QString& anterior, QSqlError* erro = nullptr);
// The stored methods of a plant (id and description), in the order of their descriptions.
bool LeMetodosUsina(const ChaveRelatorio& chave, qint64 idUsina, QList<std::pair<qint64, QString>>& metodos,
                    QSqlError* erro = nullptr);

// The declarant as owner of its own plants: its report row and head-office address, unless the report lists it
// already. incluido tells whether a row was written (none without a head-office address).
bool IncluiMineradorProprietario(const ChaveRelatorio& chave, bool& incluido, QSqlError* erro = nullptr);
// Takes the declarant's owner row away again while no plant uses it; removido tells whether it went.
bool RetiraMineradorProprietario(const ChaveRelatorio& chave, bool& removido, QSqlError* erro = nullptr);

// Whether another plant of the report bears the name (compared as typed); a stored plant keeping its own name is
// no duplicate of itself (idUsina names it).
bool ExisteUsinaDescricao(const ChaveRelatorio& chave, const QString& nome, std::optional<qint64> idUsina, bool& existe,
                          QSqlError* erro = nullptr);
// The condition code of the owner's first stored plant; empty when the owner has none.
bool CondicaoProprietario(const ChaveRelatorio& chave, const QString& proprietario, QString& codigo,
                          QSqlError* erro = nullptr);
// How many plants the owner has in the report.
bool QuantidadeUsinas(const ChaveRelatorio& chave, const QString& proprietario, int& quantidade,
                      QSqlError* erro = nullptr);

// The state of a municipality of the catalogue; empty when it has none.
bool UFDoMunicipio(qint64 idMunicipio, QString& uf, QSqlError* erro = nullptr);
// The states of the municipalities of a title of a mine (VELM of six digits and its year), and the municipalities
// of that title in one state, as the location lists of a plant treating the title's ore at the mine offer them.
ConsultaLista ConsultaUFsDoTitulo(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                  const QString& anoVelm);
ConsultaLista ConsultaMunicipiosDoTitulo(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                         const QString& anoVelm, const QString& uf);

// One ore transfer that keeps a plant from being deleted (the process as "000.000/0000"), as the refusal lists it:
// "Mina: ..., VELM: ..., Município: ..., Minério: ...".
struct TransferenciaQueRecusa {
    QString mina;
    QString processo;
    QString municipio;
    QString minerio;
};
QString LinhaDaRecusa(const TransferenciaQueRecusa& transferencia);
// A beneficiated line whose transfers keep a plant from being deleted, as the refusal lists it: "Usina: ...,
// Minério/Produto: ..., Produto Beneficiado: ...".
QString LinhaBeneficiadaDaRecusa(const QString& usina, const QString& minerio, const QString& produto);
// The refusal that lists the movements (one line each, as above); empty when there are none.
QString MensagemRecusaTransferencias(const QStringList& linhas);
// The refusal that ore transfers of the report to the owner's plants (or, given one, to that plant) cause;
// empty when there are none.
bool RecusaTransferencias(const ChaveRelatorio& chave, const QString& proprietario, std::optional<qint64> idUsina,
                          QString& mensagem, QSqlError* erro = nullptr);

// Whether the plant holds data in other chapters (investments, labour, machines, environment, mass balance,
// projection, inputs, matrices, groupings): its delete then asks through the deletion dialog.
bool TemDependentesUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, bool& tem,
                         QSqlError* erro = nullptr);
// Deletes the owner with every plant of it and all they hold in the report.
bool ExcluiProprietario(const ChaveRelatorio& chave, const QString& proprietario, QSqlError* erro = nullptr);
// Deletes the plant with its methods, points and all it holds in the report.
bool ExcluiUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, QSqlError* erro = nullptr);

} // namespace zev::usina
