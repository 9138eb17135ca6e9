#pragma once
// Opening a report stored in the working database: the report key, the optional chapters its data
// calls for, the tree, the status bar, the caption, the report commands and the registration screen.

#include "controls/TelaCapitulo.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

namespace zev {

class GradeLista;

// The chapter-tree key of the declarant's registration screen, where an opened report starts.
inline const QString kNoCadastro = QStringLiteral("C1.0.1.1");

// "CPF:" for a 14-character id, "CNPJ:" otherwise.
QString RotuloIdentificacao(const QString& mineradorCpfCnpj);

// The main window's caption while a report is open: the installation's declaration year, the report's
// base year and the version text, spaced as each opening path spaces them.
QString TituloRelatorioAberto(const QString& anoBase, int espacosAntesVersao);
void DefineTituloPrincipal(JanelaPrincipal& janela, const QString& titulo);

// The declarant id of the placeholder row, which some report lists leave out.
inline const QString kIdMarcador = QStringLiteral("xx.xxx.xxx/xxxx-xx");

// Lists the stored reports (the data command RSTbselecao) in a list grid: one row per declarant and
// base year, ordered by name and year, with the columns "CNPJ/CPF", "Razão Social/Nome", "Ano Base" and
// "Zev Retificador" ("Sim"/"Não"); the first row becomes current. semMarcador leaves the placeholder row
// out. False (and an empty list) when the list cannot be read.
bool AbreListaRelatorios(GradeLista& grade, bool semMarcador);

// One row of that list.
struct RelatorioArmazenado {
    QString cpfCnpj;
    QString nome;
    QString anoBase;
};

// The report of the grid's current row; empty when the list is empty.
RelatorioArmazenado RelatorioAtual(const GradeLista& grade);

// What a stored report's data says about its optional chapters.
struct PerfilRelatorio {
    bool temTitulo = false;
    bool tituloArrendadoCedido = false;
    bool blnModuloAgua = false;   // it has a mineral-water complex
    bool blnModuloLavra = false;  // it has a mine
    bool substanciaAgua = false;  // a title substance whose popular name contains "ÁGUA MINERAL"
    bool outraSubstancia = false; // a title substance with another, non-empty popular name
};

bool LePerfilRelatorio(const QString& mineradorCpfCnpj, const QString& anoBase, PerfilRelatorio& perfil,
                       QSqlError* erro = nullptr);

// The chapter-tree nodes that a report with this profile does not offer, in the order of removal.
QStringList NosRemovidosAbertura(const PerfilRelatorio& perfil);

// Makes the report the open one: its key, whether it has leased or ceded titles, complexes and mines.
// Its data is read first: when that fails nothing changes (no report is open, nothing was written) and false
// comes back with the error, for the dialog to show.
bool AbrirZevExistente(const RelatorioArmazenado& relatorio, JanelaPrincipal& janela, QSqlError* erro = nullptr);

// How the opening dialogs tell the user that a report could not be read: the error under the application's
// title.
void MostraErroAbertura(const QSqlError& erro);

} // namespace zev
