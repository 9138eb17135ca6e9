#pragma once
// The technicians responsible for the execution of mining at the mines and mineral-water complexes of a report.
// The person is one row of tb_Responsavel_Tecnico_Lavra per CPF, shared by every report, mine and complex of the
// database; each period of a technician at a unit of a report is a row of
// tb_Mina_Minerador_Responsavel_Tecnico_Lavra, identified by the report key, the unit (IdMina for a mine,
// IdAguaMineral for a complex), the CPF and the two dates of the period.
//
// The reads and writes of the technician screens of both unit kinds, apart from them. The writes take the report key,
// run their statements in a transaction that joins the caller's, and return false with the error (or the refusal) on
// any failure: the caller's transaction then rolls everything back. Nothing is shown.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QDate>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <optional>

namespace zev::tecnico {

// The profession of the catalogue whose name is written out in the profession dialog ("OUTRA").
inline constexpr qint64 kProfissaoOutra = 3;
// The frequency of assistance written out in the frequency dialog ("OUTRA").
inline constexpr int kFrequenciaOutra = 4;

// The kind of unit a period belongs to.
enum class Unidade { Mina, Complexo };

// The column of the period's unit: IdMina or IdAguaMineral.
QString ColunaUnidade(Unidade unidade);
// The unit's name in the report's units: DescMina or DescAguaMineral.
QString ColunaDescricaoUnidade(Unidade unidade);

// What identifies a period: the unit, the technician and the two dates.
struct PeriodoTecnico {
    qint64 idUnidade = 0;
    QString cpf; // formatted, 14 characters
    QDate inicial;
    QDate final;
    Unidade unidade = Unidade::Mina;
};

// A period as the screen holds it.
struct DadosTecnicoLavra {
    PeriodoTecnico periodo;
    // The person's columns by name (Nome, IdProfissao, NumeroCREA, IdJurisdicaoCREA, Endereco, Bairro, CEP,
    // IdMunicipio, CaixaPostal, HomePage, Email, the nine phones), each written as given; a missing one is Null.
    QVariantHash pessoa;
    // The texts of the profession dialog, written as the profession decides (GravaTecnicoLavra).
    QString descProfissaoOutros;
    QString confeaCrea;
    // The period's own columns.
    QVariant numeroArt;
    QDate dataArt;            // invalid: none
    QVariant idJurisdicaoArt; // Null: none
    int frequencia = -1;      // 0 to 4, -1 none
    QString descFreqOutros;   // kept only for the frequency "OUTRA"
};

// The list of the report's periods at its units of one kind (a period of a unit no longer listed, or of the
// other kind, is left out), in the order of unit name, CPF and dates, read by groups of the units of one name: the
// unit's name and id, the CPF, the name and the dates as "dd/mm/yyyy", with the period's text ("start a end") and
// the frequency's name (" DIÁRIA " ... " OUTRA ") for the grid.
ConsultaPorGrupos ConsultaTecnicos(const ChaveRelatorio& chave, Unidade unidade);

// The report's units of one kind (their id and name) in the order of their numbers.
ConsultaLista ConsultaUnidadesRelatorio(const ChaveRelatorio& chave, Unidade unidade);

// The period with its own columns (the unit in IdMina or IdAguaMineral) and the person's, as the screen shows it (dates
// as "dd/mm/yyyy", the state of the person's municipality as IdUF); nothing when it is not stored (or on an error, then
// in erro).
std::optional<QSqlRecord> RegistroDoPeriodo(const ChaveRelatorio& chave, const PeriodoTecnico& periodo,
                                            QSqlError* erro = nullptr);

// A date as the screen shows it and as the database keeps it.
QString DataTela(const QVariant& iso);
QVariant DataBanco(const QDate& data);

// The stored period with these values, with its own columns (dates as "dd/mm/yyyy"); nothing when there is none
// (or on an error, then in erro).
std::optional<QSqlRecord> PeriodoArmazenado(const ChaveRelatorio& chave, const PeriodoTecnico& periodo,
                                            QSqlError* erro = nullptr);

// The technician's first period in the report, at any mine or complex, with the person's columns and the state
// of the person's municipality (IdUF); nothing when the report names no period of the CPF.
std::optional<QSqlRecord> VinculoNoRelatorio(const ChaveRelatorio& chave, const QString& cpf,
                                             QSqlError* erro = nullptr);

// The stored person of the CPF with the state of its municipality (IdUF); nothing when there is none.
std::optional<QSqlRecord> TecnicoLavra(const QString& cpf, QSqlError* erro = nullptr);

// Stores a new period (insere) or the changes of the period shown, with the person: the person row is created
// or rewritten (the CPF never rewritten; the mine screen stamps UltimaAtualizacao with the current moment, the
// complex screen leaves it as it is and trims the address, except in a known person's row under a new period), and
// the period's row added or rewritten (its other unit's column Null when
// added, kept when rewritten). The profession's texts follow its IdProfissao: 0 stores both as Null; 1 and 2 store no
// written profession and the act when given; any other (or none) stores each text when given. A text not given keeps
// the stored one. The frequency's text is stored only for the frequency "OUTRA". Refused, with nothing
// stored, when the report no longer holds the unit ("Mina não cadastrada.", "Complexo não cadastrado."), when a new
// period is stored already or the period to change is not.
bool GravaTecnicoLavra(const ChaveRelatorio& chave, const DadosTecnicoLavra& dados, bool insere,
                       QSqlError* erro = nullptr);

enum class ResultadoExclusaoTecnico {
    Periodo,        // the period went; another period (of any report or unit) still names the person
    PeriodoEPessoa, // the period went and the person row with it
    NadaExcluido,   // no stored period has these values: refused
    Falhou,
};

// Deletes every row of the period and then the person row when no period of the database names the CPF.
ResultadoExclusaoTecnico ExcluiPeriodoTecnico(const ChaveRelatorio& chave, const PeriodoTecnico& periodo,
                                              QSqlError* erro = nullptr);

} // namespace zev::tecnico
