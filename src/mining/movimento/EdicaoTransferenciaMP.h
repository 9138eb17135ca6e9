#pragma once
// What the treatment and transfer dialog decides about the plants of a raw-production line, apart from its
// widgets: the dialog's mode and captions from the movement screen's totals, the plants it offers, the checks
// before an entry is stored, and the entry written for a plant. The dialog edits a TransferenciasLinha; nothing
// reaches the line's stored rows before the movement screen saves the line.

#include "core/ChaveRelatorio.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "mining/movimento/TransferenciaUsinaMP.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::mineracao {

// The year totals of the quantity grid the dialog reads.
struct TotaisTransferencia {
    double venda = 0;
    double tratamento = 0;
    double transfTratamento = 0;
    double transfTransformacao = 0;

    static TotaisTransferencia de(const MesesMovimento& meses);
};

enum class TipoDestino { Nenhum, Tratamento, Transferencia };

// The mode fixed when the dialog opens (VerificaCaption and the end of loading). In sale mode (the movement
// screen's sale question shown) the entries are the buying plants and keep no location.
struct ModoTransferencia {
    bool venda = false;
    bool opcoesVisiveis = true;             // "Tratamento na Mina" and "Transferência para Tratamento fora da Mina"
    TipoDestino tipo = TipoDestino::Nenhum; // the option chosen when the dialog opens
    QString titulo;
    QString rotuloQuantidade;
    friend bool operator==(const ModoTransferencia&, const ModoTransferencia&) = default;
};
ModoTransferencia DecideModoTransferencia(bool perguntaVendaVisivel, const TotaisTransferencia& totais);

// The caption and quantity label once a kind is chosen (by the user or by the entry shown).
QString TituloTipoDestino(TipoDestino tipo);
QString RotuloTipoDestino(TipoDestino tipo);

// The plants offered (UsinaOferecida): the report's plants by name; in sale mode only those of another owner than
// the declarant (PropriedadeUsina set and not "P").
bool UsinasTransferencia(const ChaveRelatorio& chave, bool modoVenda, QList<UsinaOferecida>& usinas,
                         QSqlError* erro = nullptr);

// CriticaCamposTransferencia: the first check an entry fails, in the dialog's order.
enum class FalhaTransferencia {
    Nenhuma,
    SemUsina,           // 109, the plant list marked
    SemQuantidade,      // 109, the quantity marked and focused
    SemTipo,            // 109, the options and their frame marked
    VendaSemQuantidade, // "Preencha valor no campo Quantidade de Minério Vendido.", the quantity focused
};
FalhaTransferencia CriticaCamposTransferencia(const ModoTransferencia& modo, bool usinaEscolhida,
                                              const std::optional<double>& quantidade, TipoDestino tipo);
QString MensagemFalhaTransferencia(FalhaTransferencia falha);

// The entry stored for a plant: no location in sale mode, else at the mine or outside it by the kind.
TransferenciaUsinaMP EntradaTransferencia(const ModoTransferencia& modo, TipoDestino tipo, const UsinaOferecida& usina,
                                          double quantidade);

// The index of the plant's entry, or -1 (the plant is listed once: choosing it again recovers its entry).
qsizetype PosicaoUsina(const MatrizTransferencia& matriz, qint64 idUsina);
QString PerguntaUsinaRepetida();

// ExisteMinaTratamento: a stored row of another mine of the report already places the plant at that mine (any
// process, municipality and ore); mina receives that mine's name. Only for treatment at the mine.
bool ExisteMinaTratamento(const ChaveRelatorio& chave, const LinhaMovimento& linha, const UsinaOferecida& usina,
                          std::optional<QString>& mina, QSqlError* erro = nullptr);
QString MensagemMinaTratamento(const QString& descUsina, const QString& descMina);

// TemInfo and ExisteTransferencia: whether the plant has a mass balance of the line's ore (the deletion of its
// plant-side rows is confirmed first), and whether the line's entry for it is stored.
bool TemBalancoMassa(const ChaveRelatorio& chave, const LinhaMovimento& linha, const UsinaOferecida& usina, bool& tem,
                     QSqlError* erro = nullptr);
bool ExisteTransferencia(const ChaveRelatorio& chave, const LinhaMovimento& linha, const UsinaOferecida& usina,
                         bool& existe, QSqlError* erro = nullptr);

} // namespace zev::mineracao
