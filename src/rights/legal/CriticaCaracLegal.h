#pragma once
// The rules of a title that need no database: which legal titles carry a validity date, lead a mining
// group, admit water or may be switched to; the checks made when a date field is left; and the check
// run over the whole screen before a title is stored, which stops at the first problem. The screen
// passes the fields as it shows them and maps the outcome to its message with DescreveFalha.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev::direitos {

// A title as the screen holds it while it is typed, which the checks read and the writers store.
struct DadosTitulo {
    QString processo;                  // as shown, "___.___/____" when empty
    std::optional<int> idDiplomaLegal; // the legal title chosen; none when nothing is chosen
    QString numero;
    QString dou;               // as shown, "__/__/____" when empty
    QString dataValidade;      // as shown, "__/__/____" when empty
    QString area;              // the area field's text, "1.234,56"
    QList<qint64> substancias; // IdSubstancia of the list's items, in list order
    QList<qint64> municipios;  // IdMunicipio of the list's items, in list order
};

// The shown text of an empty date field.
inline const QString kDataVazia = QStringLiteral("__/__/____");

constexpr int kDiplomaGrupamentoMineiro = 1;
constexpr int kDiplomaGuiaUtilizacao = 9;

// Legal titles 5 to 8: a validity date, and no water substance.
bool DiplomaComValidade(int idDiplomaLegal);
// The kinds among which a stored title may switch: 0, 1, 2, 3, 4 and 6.
bool DiplomaAlteravel(int idDiplomaLegal);
// A stored title of one kind may be stored with the other.
bool PermiteTrocaDiploma(int armazenado, int novo);
// The two water substances, ÁGUA MINERAL (4) and ÁGUA POTÁVEL DE MESA (5).
bool SubstanciaAgua(qint64 idSubstancia);

// Leaving a date field.
enum class SituacaoData {
    Valida,             // also an empty field
    AnoPosteriorAoBase, // DOU only: "Data inválida!", critical, the field in the error colour
    Invalida,           // message 153
};
SituacaoData VerificaDataDOU(const QString& texto, const QString& anoBase);
SituacaoData VerificaDataValidade(const QString& texto);

// The first problem found before a title is stored, in the order of the checks.
enum class FalhaTitulo {
    Nenhuma,
    ProcessoVazio,
    DiplomaVazio,
    AgrupadosInsuficientes,
    AreaVazia,
    AreaZero,
    NumeroVazio,
    DouPosteriorAoBase,
    DouInvalida,
    DouAnteriorAoProcesso,
    ValidadeAnteriorAoProcesso,
    ValidadeVazia,
    ValidadeInvalida,
    SubstanciaVazia,
    MunicipioVazio,
    AguaNaoAdmitida,
    GuiaSomenteAguaUma,
    GuiaSomenteAguas,
};

// CriticaCaracLegal over the screen's fields; agrupadosNaLista is the number of items in the mining-group
// dialog's list (0 when it was not shown since it was loaded).
FalhaTitulo CriticaCaracLegal(const DadosTitulo& dados, const QString& anoBase, int agrupadosNaLista);

// What the screen does with a failure: the message (text and icon, under the screen's caption), the
// controls it paints with the error colour, the control that takes the focus (none: it stays), the date
// field it empties and whether the area's text is selected.
struct DescricaoFalha {
    QString mensagem;
    int icone = 0; // platform::vbInformation or platform::vbCritical
    QStringList marcados;
    QString foco;
    QString esvazia;
    bool selecionaArea = false;
};
DescricaoFalha DescreveFalha(FalhaTitulo falha);

} // namespace zev::direitos
