#pragma once
// The correlation of a record's substances with the substances of the KVT classification. Three screens
// keep such rows, each in its own table and under the key of its record (the opener's key), the report key
// first:
//
// - Reserva, the reserves tab of the mineral resources: tb_Recurso_Mineral_Substancia_KVT, by IdMina, VELM,
//   AnoVELM, IdMinerio;
// - Bruta, the raw-production movement: tb_Mov_Producao_Bruta_Substancia_KVT, by the same and IdMunicipio;
// - Beneficiada, the beneficiated-production movement: tb_Mov_Producao_Beneficiada_Substancia_KVT, by
//   ProprietarioCPF_CNPJ, IdUsina, IdMinerio, IdProdutoBeneficiado.
//
// One row gives the share (Percentual) of a declared substance that corresponds to one KVT substance; the
// shares of one substance add up to 100. Rows with PermiteAlteracao 0 are the 100 % rows the screens write
// where a substance can be attributed in one way only (ManutencaoKVT.h); rows with PermiteAlteracao 1 are
// the user's, written only by the correlation dialog (frmSubstanciaKVT) through the functions below.
//
// Nothing here shows a message: the functions return success and the error, and the checks return the
// message the dialog shows.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <optional>
#include <utility>

namespace zev::mineracao {

enum class OrigemKVT { Reserva, Bruta, Beneficiada };

// The origin as gstrOrigemCorrelacaoKVT holds it, and back (nothing for any other text).
QString TextoOrigemKVT(OrigemKVT origem);
std::optional<OrigemKVT> OrigemKVTDoTexto(const QString& texto);

// The opener's record. Only the columns of the origin's key are read; the others stay as they are.
struct ChaveKVT {
    qint64 idMina = 0;
    QString velm;    // the process number, six digits
    QString anoVelm; // its year, four digits
    qint64 idMinerio = 0;
    qint64 idMunicipio = 0;
    QString proprietario; // the plant's owner
    qint64 idUsina = 0;
    qint64 idProdutoBeneficiado = 0;

    // The process as the screens' process lists show it, "123.456/2001".
    static ChaveKVT reserva(qint64 idMina, const QString& processo, qint64 idMinerio);
    static ChaveKVT bruta(qint64 idMina, const QString& processo, qint64 idMinerio, qint64 idMunicipio);
    static ChaveKVT beneficiada(const QString& proprietario, qint64 idUsina, qint64 idMinerio,
                                qint64 idProdutoBeneficiado);
};

// An Ids list: the IdSubstancia of the substances the user must correlate, in list order, joined by ","
// with no spaces ("12,7,30"); the empty text when there are none.
QString ListaIdsKVT(const QList<qint64>& ids);
QList<qint64> IdsDaListaKVT(const QString& lista);

// A row of the dialog (MatrizSubstancia). The share is kept as the grid shows it, with the decimal comma.
struct LinhaCorrelacaoKVT {
    qint64 idSubstancia = 0;
    QString descSubstancia;
    qint64 idSubstanciaKVT = 0;
    QString descSubstanciaKVT;
    QString percentual;
    bool permiteAlteracao = true;
};

// A stored share as the grid shows it: 33.5 as "33,5", 100 as "100".
QString TextoParticipacao(double valor);

// Preenche_Grid_Reserva, Preenche_Grid_Bruta, Preenche_Grid_Beneficiada: the stored rows of the key, the
// screen's and the user's, in the order they were stored. A row whose substance or KVT substance is
// missing from its catalogue is left out.
bool LinhasCorrelacaoKVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                         QList<LinhaCorrelacaoKVT>& linhas, QSqlError* erro = nullptr);

using ParKVT = std::pair<qint64, qint64>; // IdSubstancia, IdSubstanciaKVT

// The dialog's substance list (IdSubstancia, DescSubstancia): the substances of the Ids list that still
// have a KVT substance to be paired with outside `pares` (the pairs already in the grid). What a substance
// may be paired with depends on the origin: Reserva the catalogue's relations; Bruta the KVT substances of
// the reserve correlation of the same mine, process and ore (default rows and the user's alike);
// Beneficiada the catalogue's relations that the beneficiated product also carries.
ConsultaLista ConsultaSubstanciasKVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                                     const QList<qint64>& ids, const QList<ParKVT>& pares);
// The KVT list of one substance (IdSubstanciaKVT, DescSubstanciaKVT) under the same rules.
ConsultaLista ConsultaKVTDaSubstancia(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                                      qint64 idSubstancia, const QList<ParKVT>& pares);

// What the check before storing found.
struct CriticaKVT {
    bool aceita = true;
    QString mensagem;
    bool focoSubstancia = false; // the focus goes to the substance list
};

// CriticaCampos: every substance still offered (`oferecidas`, in list order) must have a row, and the
// shares of every substance must add up to 100 once the sum is rounded to the most decimals its shares
// show (so 33,4 + 33,3 + 33,3 passes in any order and 33,3 + 33,3 + 33,3 does not). A share that is not
// a number counts 0.
CriticaKVT CriticaCampos(const QList<LinhaCorrelacaoKVT>& linhas, const QList<qint64>& oferecidas);

// Verifica_Percentual: false when some share is 0 (or not a number) or above 100.
bool ParticipacoesCorretas(const QList<LinhaCorrelacaoKVT>& linhas);

// Excluir_Registro and Incluir_Registro, in one transaction that joins the caller's: the user's rows of the
// key go, and the grid's rows with PermiteAlteracao are written in their place (a share that is not a number
// as 0); the screen's rows stay. In origin Reserva the raw-production correlation of the same mine, process
// and ore loses every row of the grid's substances, in every municipality, so that raw production is
// correlated again against the new reserve correlation.
bool GravaCorrelacaoKVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                        const QList<LinhaCorrelacaoKVT>& linhas, QSqlError* erro = nullptr);

} // namespace zev::mineracao
