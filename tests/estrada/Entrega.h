#pragma once
// The end of every road: the checks, the summary, the delivery file written through the delivery screen and read
// back by the independent readers, the backup copy, a change, the restore that undoes it, and the import of the
// delivered report as last year's into a report of the next base year.

#include "Cadastro.h"
#include "Leitor.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev::estrada {

class Usuario;

// A row of the check screen, as it lists it.
struct Pendencia {
    QString modulo;
    QString descricao;
    QString situacao;
};

struct Verificacao {
    QList<Pendencia> linhas;
    QString erros; // the counts as the screen writes them
    QString avisos;
    QList<Pendencia> de(const QString& situacao) const;
};

// ZEV > Verificar Pendências: what the check screen lists, left with OK, and the summary it then shows, left with
// OK too.
Verificacao VerificaPendencias(Usuario& u, QStringList* resumo = nullptr);
// The errors as one text per row, to compare with what the road expects.
QStringList Erros(const Verificacao& v);

// ZEV > Resumo do ZEV: the rows of the summary ("caption | about | result"), left with OK.
QStringList Resumo(Usuario& u);
// The result of the first summary row of that caption and subject (its subject empty for any).
QString ItemResumo(const QStringList& resumo, const QString& legenda, const QString& assunto = QString());

struct Entrega {
    QString zev;            // the delivery file in the chosen folder
    QString pro;            // its receipt
    QString retificador;    // what the delivery screen's list says of the report: "Sim" for a rectifying one
    Verificacao pendencias; // what the delivery run's checks listed
    QStringList resumo;     // what its summary showed
    Comparacao comparacao;  // the independent reading of the delivery file
};

// Utilitários > Gravar ZEV para Envio: the report picked in the list, the folder chosen, Gravar, the checks and the
// summary left with OK, the confirmation answered Yes; the screen closed with "Fechar" and its notice with OK.
Entrega GravaEntrega(Usuario& u, const Declarante& d, const QString& pasta);
// The delivery file opened by cabextract, its database compared by the sqlite3 shell with the working database, and
// the receipt read: the declarant, the base year, the titles and the warnings the checks counted.
void ConfereEntrega(Usuario& u, Entrega& e, const Declarante& d, const QList<Titulo>& titulos);

// Utilitários > Gerar Cópia de Segurança: the report's row marked, the copy started, the screen left with Cancelar.
// The copy made.
QString GeraCopia(Usuario& u, const Declarante& d);
// Utilitários > Recuperar Cópia de Segurança: the copy's row marked, the restore started and confirmed, the screen
// left with Cancelar.
void RecuperaCopia(Usuario& u, const Declarante& d, const QString& copia);
// ZEV > Abrir: the report's row chosen and opened, the box "ZEV Retificador" set first when a value is given.
// Whether the box showed the report as a rectifying one once its row was chosen.
bool AbreRelatorio(Usuario& u, const Declarante& d, const QString& anoBase,
                   std::optional<bool> retificador = std::nullopt);
// Last year's program folder as this delivery would have left it a year before: its working database is the delivered
// one with every row of the base year a year back, written by the sqlite3 shell under last year's name. The
// database's path.
QString ProgramaAnoAnterior(const Entrega& e, const QString& pasta);
// ZEV > Importação de dados do ZEV Exercício Anterior: last year's database (or a copy or delivery of it) chosen in
// its folder, imported, the screen left with Cancelar.
void ImportaAnoAnterior(Usuario& u, const QString& pasta, const QString& arquivo);

// A report as the road typed it, for the steps every road ends with.
struct RelatorioDaEstrada {
    Declarante declarante;
    Pessoa representante;
    QList<Titulo> titulos;
    QString informacao; // the closing chapter's information, as typed
};

// How every road ends once its checks find no error: the delivery written into the user's folder and read back by the
// independent readers; a backup copy, a change of the closing chapter undone by restoring the copy; and a new
// installation importing the delivery as last year's, its report read back on its screens. The report is open and
// no screen is; the program is left at the end. What the delivery gave.
Entrega EntregaCopiaEImporta(Usuario& u, const RelatorioDaEstrada& r);

} // namespace zev::estrada
