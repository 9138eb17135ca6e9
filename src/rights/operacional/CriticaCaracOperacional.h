#pragma once
// The rules of an operational characterization that need no database: what the chosen kind shows, the
// checks made when a date field is left, the values a save writes for the chosen situation, and the check
// run over the whole screen before a save. The screen passes its fields as it shows them.
//
// The kind lists are sorted by their texts, and the rules address them by position: the catalogue that
// ships with the database sorts the paralysis kind that names a reason (code 7) into position 3, the
// two dated kinds of a mining not started into positions 2 and 4, and the screen appends "Outros"
// (code 17) to that list at position 5.

#include "rights/operacional/TextosCaracterizacaoOperacional.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace zev::direitos {

// The entries of the situation list; each is also the catalogue's TipoSituacaoOperacional.
enum SituacaoOperacional : int { EmAtividade = 0, Paralisada = 1, NaoIniciada = 2 };

// Positions in the paralysis kinds (CmbDCOTipo).
constexpr int kTipoDesde = 2;
constexpr int kTipoComMotivo = 3; // code 7: the reason list names the reason
constexpr int kTipoSolicitada = 5;
constexpr int kTipoPeriodoAutorizado = 6;
// Positions in the not-started kinds (CmbDCOtipos).
constexpr int kTiposDatadoA = 2;
constexpr int kTiposDatadoB = 4;
constexpr int kTiposOutros = 5;
// Position of "Outros" in the reasons (CmbDCOMotivo).
constexpr int kPosicaoMotivoOutros = 4;

constexpr qint64 kCodigoTipoComMotivo = 7;
constexpr qint64 kCodigoNaoIniciadaOutros = 17;

// An entry of a list as the screen shows it: its position (-1 when nothing is chosen), item datum and text.
struct ItemEscolhido {
    int posicao = -1;
    qint64 codigo = 0;
    QString texto;
};

// The screen's fields as the checks and the save read them.
struct CamposCaracterizacao {
    QString processo;                        // the title chosen, "123.456/2001"; empty when none
    int situacao = -1;                       // entry of the situation list, -1 when none
    ItemEscolhido tipo;                      // kind of paralysis
    ItemEscolhido tipos;                     // kind of mining not started
    ItemEscolhido motivo;                    // reason of a paralysis of the kind that names one
    QString outros;                          // the free text
    QString data = kDataSituacaoVazia;       // "dd/mm/yyyy" as the field shows it
    QString inicioLavra = kInicioLavraVazio; // "mm/yyyy" as the field shows it
    std::optional<bool> arrendado;           // none while neither option is chosen
    std::optional<bool> cedido;
};

// The date label of a paralysis kind: "Desde:", "Solicitada em:", "Período autorizado até:"; empty for the
// kinds without a date.
QString RotuloDataParalisacao(int posicao);
// The not-started kinds with a date and an expected start of mining.
bool TipoNaoIniciadaDatado(int posicao);

// Leaving the date field: message 153 for a text that is no date, the year message under "Desde:" when the
// year lies after the base year. An empty field passes.
enum class SituacaoDataSituacao { Aceita, Invalida, PosteriorAoBase };
SituacaoDataSituacao VerificaDataSituacao(const QString& texto, const QString& rotulo, const QString& anoBase);
// Leaving the expected start of mining: false (message 153) for a text that names no month.
bool InicioLavraAceito(const QString& texto);

// The columns a save writes for the chosen situation (the report key and the title aside). Texts left out
// by the situation are Null, whatever the hidden fields still hold.
struct ValoresCaracterizacao {
    qint64 idCaracterizacaoOperacional = 0;
    QVariant tipoOutros;
    QVariant motivoOutros;
    QVariant data;
    QVariant dataInicioLavra;
    bool arrendado = false;
    bool cedido = false;
};
ValoresCaracterizacao ValoresGravados(const CamposCaracterizacao& campos);

// A failed check: its message (under the screen's caption), the icon, the controls painted with the error
// colour and the control that takes the focus (empty: none).
struct FalhaCaracterizacao {
    QString mensagem;
    int icone = 0; // platform::vbCritical or platform::vbInformation
    QStringList pintados;
    QString foco;
};
// CriticaCampos: empty when the screen may be stored. The first failure ends the check, but for a mining
// not started the expected start of mining is still compared with the base year after a failure, so the
// user may see two messages.
QList<FalhaCaracterizacao> CriticaCaracOperacional(const CamposCaracterizacao& campos, const QString& anoBase);

} // namespace zev::direitos
