#pragma once
// The rules of the ownership-condition screen that need no database: its own CPF and CNPJ check-digit
// routines (they differ from the shared ones on purpose and are not replaced by them), the shapes of a
// holder's id, and the check run over the whole screen before a condition is stored, which stops at the
// first problem. The screen passes its fields as it shows them and applies the outcome that
// DescreveFalhaCondicao gives.

#include <QString>
#include <QStringList>

#include <optional>

namespace zev::direitos {

// The screen's texts.
inline const QString kTituloCessaoArrendamento = QStringLiteral("Condição de Titularidade");
inline const QString kCpfCnpjInvalido = QStringLiteral("CPF/CNPJ Inválido.");
inline const QString kCpfCnpjDeclarante = QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante.");
inline const QString kPreenchaCpfCnpj = QStringLiteral("Preencha o campo CPF/CNPJ.");
inline const QString kPreenchaNome = QStringLiteral("Preencha o campo Razão Social/Nome.");
inline const QString kCpfCnpjJaDeclarado = QStringLiteral("Este CPF/CNPJ já foi declarado");
inline const QString kAreaCedidaMaior =
    QStringLiteral("A extensão da área cedida deve ser menor que a informada em Caracterização Legal.");
inline const QString kAreaArrendadaMaior =
    QStringLiteral("A extensão da área arrendada deve ser menor que a informada em Caracterização Legal.");
inline const QString kAlteracaoNaoPermitida = QStringLiteral("Não é permitido fazer esta alteração.");
inline const QString kTituloSemCessaoNemArrendamento =
    QStringLiteral("Este VELM não está arrendado nem cedido na Caracterização Operacional: não há condição de "
                   "titularidade a gravar.");

// The bare digits of a text shaped as a formatted CPF or CNPJ; none for any other text.
std::optional<QString> DigitosIdFormatado(const QString& texto);

// What leaving a holder's CPF/CNPJ box makes of its text.
enum class SituacaoIdTitular {
    NaoDigitos,      // empty, or not digits only (a formatted id): left as it is
    Formatado,       // 11 or 14 digits that pass the screen's routine: `formatado` holds the formatted id
    DigitoInvalido,  // 11 or 14 digits that fail it: "CPF/CNPJ Inválido.", the lookup still runs
    TamanhoInvalido, // any other number of digits: "CPF/CNPJ Inválido." and nothing more
};
SituacaoIdTitular VerificaIdTitular(const QString& texto, QString& formatado);

// A holder's id as the list keeps it: a formatted CPF or CNPJ whose digits pass the screen's routine.
bool IdTitularValido(const QString& texto);

// What the save check reads of the screen.
struct TelaCondicao {
    QString declarante; // the report's id, as formatted
    QString anoBase;
    bool tituloEscolhido = false;
    std::optional<double> areaTitulo; // the title's registered area; none when it cannot be read
    bool abaCessao = false;           // the tabs enabled
    bool abaArrendamento = false;
    QString opcaoCessao; // the code of the option chosen on the tab, empty when none
    QString opcaoArrendamento;
    QString cpfCessao; // the holder boxes' texts, exactly
    QString nomeCessao;
    QString cpfArrendamento;
    QString nomeArrendamento;
    bool titularesCessao = false; // the holder list's first row has a name
    bool titularesArrendamento = false;
    QString douCessao; // the masked fields' texts, with literals and prompts
    QString origemCessao;
    QString douArrendamento;
    QString prazo;
    QString areaCessao; // the area boxes' texts
    QString areaArrendamento;
    bool perguntaVisivel = false; // the question about the title's data, and whether it is answered
    bool perguntaRespondida = false;
};

// The first problem found, in the order the checks run.
enum class FalhaCondicao {
    Nenhuma,
    TituloVazio,
    DeclaranteArrendamento,
    DeclaranteCessao,
    SemAbaHabilitada, // the title is neither leased nor ceded: a save would store nothing, and a change would
                      // delete the stored condition
    DouCessao,
    OrigemIncompleta,
    OrigemAnoInvalido,
    DouArrendamento,
    PrazoArrendamento,
    SemOpcaoCessao,           // C1
    SemCpfCessao,             // C2a
    SemNomeCessao,            // C2b
    SemTitularesCessao,       // C3, C4
    SemOpcaoArrendamento,     // L1
    SemTitularesArrendamento, // L2, L4
    SemCpfArrendamento,       // L3a, L5a
    SemNomeArrendamento,      // L3b, L5b
    SemResposta,              // L3c
    AreaCedidaMaior,          // A1
    AreaArrendadaMaior,       // A2
};

// CriticaCampos over the screen's fields.
FalhaCondicao CriticaCondicao(const TelaCondicao& tela);

// What the screen does with a failure: the message (text and icon, under the screen's caption), the
// controls it paints with the error colour, the tab it brings to the front (-1: none), the control that
// takes the focus, the box it empties and whether the focused field's text is selected.
struct DescricaoFalhaCondicao {
    QString mensagem;
    int icone = 0; // platform::vbInformation or platform::vbCritical
    QStringList marcados;
    int aba = -1;
    QString foco;
    QString esvazia;
    bool seleciona = false;
};
DescricaoFalhaCondicao DescreveFalhaCondicao(FalhaCondicao falha);

} // namespace zev::direitos
