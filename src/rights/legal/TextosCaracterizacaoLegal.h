#pragma once
// The texts that the titles screen and its mining-group dialog show, word for word, in one place. The
// numbered texts of the message table (101 "Registro incluído.", 109, 153, 157, 165 ...) are not
// repeated here: they are TextoMensagem(numero). A line break inside a message is a carriage return ("\r"), which
// the message box breaks on; the confirmations' empty lines are "\n".

#include <QString>
#include <QStringList>

namespace zev::direitos {

inline const QString kLegendaCaracterizacaoLegal =
    QStringLiteral("Caracterização Legal  - Relação dos Títulos de Aproveitamento");
inline const QString kLegendaGrupamentoMineiro = QStringLiteral("Cadastramento de Grupamento Mineiro");

// Openings of the three confirmations of the tool bar; TextoConfirmacao completes them.
inline const QString kConfirmaInclusao =
    QStringLiteral("Confirma a inclusão do Processo VELM, cujos dados estão listados a seguir? ");
inline const QString kConfirmaAlteracao =
    QStringLiteral("Confirma a alteração do Processo VELM, cujos dados estão listados a seguir:");
inline const QString kConfirmaExclusao =
    QStringLiteral("Confirma a exclusão do Processo VELM, cujos dados estão listados a seguir:");

inline const QString kRecuperarTitulo =
    QStringLiteral("Este VELM já foi cadastrado. Deseja recuperar os dados para atualização?");
inline const QString kDataInvalidaExclamacao = QStringLiteral("Data inválida!");
inline const QString kDiplomaIncompativel =
    QStringLiteral("Não é possível proceder à alteração. Diploma Legal incompatível com o atual.");
inline const QString kPerguntaGrupamento =
    QStringLiteral("Deseja cadastrar e/ou visualizar os processos agrupados neste VELM?");

// The checks before a title is stored.
inline const QString kMinimoAgrupados =
    QStringLiteral("Deve haver, no mínimo, 02 processos agrupados para este Grupamento Mineiro.");
inline const QString kAreaZero = QStringLiteral("A Área não pode ter valor igual a 0.");
inline const QString kAnoAnteriorAoProcesso =
    QStringLiteral("O ano informado deve ser igual ou maior que o ano do processo VELM.");
inline const QString kAguaNaoAdmitida =
    QStringLiteral(" As substâncias ÁGUA MINERAL e ÁGUA POTÁVEL DE MESA não admitem os diplomas legais: \r"
                   " - Registro de Licenciamento s/ PAE - LICE, \r"
                   " - Registro de Licenciamento c/ PAE - LPAE, \r"
                   " - Portaria de Permissão de Lavra Garimpeira - PLG, \r"
                   " - Registro de Extração - REXT.");
inline const QString kGuiaSomenteAguaUma =
    QStringLiteral(" O Diploma Legal  ALVARÁ DE PESQUISA COM GUIA DE UTILIZAÇÃO - GUIA não permite somente a(s) "
                   "substância(s) ÁGUA MINERAL e/ou ÁGUA POTÁVEL DE MESA.");
inline const QString kGuiaSomenteAguas =
    QStringLiteral(" O Diploma Legal  ALVARÁ DE PESQUISA COM GUIA DE UTILIZAÇÃO - GUIA não permite somente a(s) "
                   "substância(s) ÁGUA MINERAL e ÁGUA POTÁVEL DE MESA.");

// Taking the last substance or municipality off a stored title deletes the title.
inline const QString kUltimaSubstancia =
    QStringLiteral("É necessário pelo menos uma substância para caracterizar um VELM.\r"
                   "Se excluí-la, este VELM será automaticamente excluído. Deseja prosseguir?");
inline const QString kUltimoMunicipio =
    QStringLiteral("É necessário pelo menos um município para caracterizar um VELM.\r"
                   "Se excluí-lo, este VELM será automaticamente excluído. Deseja prosseguir?");

// A change or deletion of a title that is no longer stored is refused with this text.
inline const QString kTituloNaoCadastrado = QStringLiteral("VELM não cadastrado.");

inline const QString kExclusaoGrupamentoEfetuada = QStringLiteral("Exclusão efetuada com sucesso.");

// "Este VELM faz parte do Grupamento Mineiro Nº  123.456/2001": leaving the process field with a member
// of a group (the leader as the mask shows it).
QString AvisoMembroGrupamento(const QString& lider);
// "VELM faz parte do Grupamento Mineiro Nº '123456/2001'": the warning of ChecarVELM (the leader's six
// digits, a slash and its year).
QString AvisoChecarVELM(const QString& velmLider, const QString& anoLider);

// The mining-group dialog's questions.
QString PerguntaInclusaoAgrupado(const QString& processo);
QString PerguntaExclusaoAgrupado(const QString& processo);
QString PerguntaExclusaoGrupamento(const QString& legendaQuadro);
// What a removal the dialog could not write tells: the group's rows another stored report uses stay.
QString MembroMantido(const QString& processo);
QString GrupamentoMantido(const QString& legendaQuadro);
QString MembrosMantidos(const QString& legendaQuadro, const QStringList& processos);

// A list's items joined for the confirmations: the first, then each further one on a line of its own
// after 26 blanks; empty items add nothing.
QString ItemsDoList(const QStringList& itens);

// One of the three openings above followed by the title's number, legal title, substances and
// municipalities (the last two as ItemsDoList joins them), each after an empty line.
QString TextoConfirmacao(const QString& abertura, const QString& processo, const QString& diploma,
                         const QString& substancias, const QString& municipios);

} // namespace zev::direitos
