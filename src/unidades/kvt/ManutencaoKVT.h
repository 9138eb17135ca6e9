#pragma once
// How the reserves tab (origin Reserva) and the raw- and beneficiated-production movements (origins Bruta and
// Beneficiada) keep the KVT correlation of their record in step with the substances they list. The screen passes
// its report key, its record's key and its listed substances (lstSubstancia's IdSubstancia, in list order); the
// functions write or read the rows and hand back the Ids list, and the screen shows or hides cmdSubstanciaKVT by
// it and opens frmSubstanciaKVT. Every function joins the caller's transaction and shows nothing.
//
// A substance's relation count is the number of KVT substances it may be attributed to: on the reserves tab
// those of the catalogue (tb_Relacao_Substancia_ZEV_KVT), in raw production those of the reserve
// correlation of the same mine, process and ore (in any municipality), in beneficiated production those of the
// catalogue that the line's product may contain; a relation counts only when both
// its substance and its KVT substance exist. A count of 1 gives the substance a default row (that KVT
// substance at 100 %, PermiteAlteracao 0); above 1 puts it into the Ids list for the user to correlate;
// 0 writes and asks nothing.
//
// The screens run them like this (the writes inside the frame's transaction, the dialog after its commit).
// Reserves tab:
// - Save of a changed reserve: its substance rows rewritten between Controla_Exclusao_KVT and
//   Controla_Inclusao_KVT; every Save: Verifica_Substancia_KVT, whose Ids list opens the dialog after the
//   first save of a reserve and otherwise decides the button;
// - Delete: Controle_Exclusao (the warning), then Excluir_Todo_Registro_Substancia_KVT;
// - a substance taken off: Controle_Exclusao with that substance, then Excluir_Registro_Substancia_KVT;
// - a reserve shown, or the dialog closed: Habilita_Botao_KVT.
// Raw-production movement, whose footers give DestinacaoBruta:
// - Save with no quantity disposed of: a changed movement written between Controla_Exclusao_KVT and
//   Controla_Inclusao_KVT, then Verifica_Substancia_KVT as on the reserves tab; Save with a quantity:
//   Excluir_Todo_Registro_Substancia_KVT and the button hidden;
// - Delete: Excluir_Todo_Registro_Substancia_KVT, last; a substance taken off: Excluir_Registro_Substancia_KVT
//   at once;
// - a movement shown, or the dialog closed: Habilita_Botao_KVT, unless a quantity is disposed of (then the
//   Ids list and the button stay as they are).
// Beneficiated-production movement (origin Beneficiada), whose relations are those of the catalogue that the
// line's product may contain (tb_Relacao_Substancia_KVT_Produto_Beneficiado):
// - every Save: the line written between Controla_Exclusao_KVT and Controla_Inclusao_KVT, then
//   Verifica_Substancia_KVT, whose Ids list opens the dialog after the save of a new line and otherwise decides
//   the button;
// - Delete: Excluir_Todo_Registro_Substancia_KVT before the substance rows; a substance taken off:
//   Excluir_Registro_Substancia_KVT at once;
// - a line shown, or the dialog closed: Habilita_Botao_KVT.

#include "unidades/kvt/CorrelacaoKVT.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <array>

namespace zev {

class Execucao;
class GradeMatriz;

namespace mineracao {

// Verifica_Substancia_KVT: the key's default rows are written anew (those of substances no longer listed,
// or no longer with one relation, go), and `ids` receives the Ids list. In raw production a substance
// that gets a default row first loses every row it had (its reserve correlation now allows one way only).
// The user's rows of the other substances stay.
bool Verifica_Substancia_KVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                             const QList<qint64>& substancias, QString& ids, QSqlError* erro = nullptr);

// Habilita_Botao_KVT's reading: the Ids list of the listed substances, writing nothing.
bool Habilita_Botao_KVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                        const QList<qint64>& substancias, QString& ids, QSqlError* erro = nullptr);

// Excluir_Registro_Substancia_KVT: every row of the key of the substances taken off the list (all of those
// removed at once, not only the current entry).
bool Excluir_Registro_Substancia_KVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                                     const QList<qint64>& substancias, QSqlError* erro = nullptr);

// Excluir_Todo_Registro_Substancia_KVT: every row of the key.
bool Excluir_Todo_Registro_Substancia_KVT(OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                                          QSqlError* erro = nullptr);

// The rows of a key taken before a save rewrites its record, with their ids at full width.
struct LinhaSubstanciaExc {
    qint64 idSubstancia = 0;
    qint64 idSubstanciaKVT = 0;
    QVariant percentual;
    bool permiteAlteracao = false;
};

struct MatrizSubstanciaExc {
    OrigemKVT origem = OrigemKVT::Reserva;
    ChaveRelatorio relatorio;
    ChaveKVT chave;
    QList<LinhaSubstanciaExc> linhas;
};

// Steps of the save that rewrites the record, on its Execucao, so that the rows are taken and written back
// in the same transaction and a failure anywhere in the save leaves them as they were.
// Controla_Exclusao_KVT takes every row of the key; Controla_Inclusao_KVT replaces the key's rows by them
// (where the record's substance rows hold the correlation rows, only the rows of substances the record still
// has come back: the others went with their substance).
bool Controla_Exclusao_KVT(Execucao& ex, OrigemKVT origem, const ChaveRelatorio& relatorio, const ChaveKVT& chave,
                           MatrizSubstanciaExc& instantaneo);
bool Controla_Inclusao_KVT(Execucao& ex, const MatrizSubstanciaExc& instantaneo);

// Controle_Exclusao and Controle_Exclusao_Substancia of the reserves tab: when raw production correlates one
// of these substances of the reserve's mine, process and ore (in any municipality), `aviso` receives the
// warning the screen shows once, with the information icon and its caption as title; otherwise it is empty.
bool Controle_Exclusao(const ChaveRelatorio& relatorio, const ChaveKVT& reserva, const QList<qint64>& substancias,
                       QString& aviso, QSqlError* erro = nullptr);

// The quantities of a raw-production movement that leave the mine: sale; treatment at the mine;
// transformation, consumption or use at the mine; transfer for treatment; transfer for transformation, use
// or consumption. They are the year's totals that the monthly grid shows in the footers of its columns 2 to
// 6, so that the answer does not depend on which month row is current.
struct DestinacaoBruta {
    std::array<double, 5> totais{};

    static DestinacaoBruta dosRodapes(const GradeMatriz& grade);
    bool comQuantidade() const;
};

} // namespace mineracao
} // namespace zev
