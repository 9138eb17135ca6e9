#pragma once
// The production projection of a mineral-water complex: the litres of marketable production (sale and/or
// consumption) it projects for each of the three years after the base year, one row per use of the water
// (tb_Agua_Mineral_Projecao_Producao), and, in the complex's own row (tb_Agua_Mineral_Mina_Minerador), its number
// of bottling lines and its installed bottling capacity. A complex has a stored projection when it has projection
// rows or either bottling column is given.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QList>
#include <QMap>
#include <QSqlError>
#include <QString>

#include <array>
#include <optional>

namespace zev::agua {

// The uses the projection is made for: 0 to 3 of the catalogue, in its order.
struct UsoProjecao {
    qint64 id = 0;
    QString descricao;
    friend bool operator==(const UsoProjecao&, const UsoProjecao&) = default;
};
bool LeUsosProjecao(QList<UsoProjecao>& usos, QSqlError* erro = nullptr);

// A use's three years; a year not given is none.
using AnosProjecao = std::array<std::optional<double>, 3>;

struct ProjecaoComplexo {
    std::optional<double> linhasEnvase;
    std::optional<double> capacidadeEnvase; // litres per year
    QMap<qint64, AnosProjecao> usos;
    friend bool operator==(const ProjecaoComplexo&, const ProjecaoComplexo&) = default;
};

// The report's complexes with a stored projection, in the order of their names, each with its bottling lines,
// its capacity as the list shows it ("Capacidade") and the sums of its three years.
ConsultaLista ConsultaProjecoes(const ChaveRelatorio& chave);
// Every complex of the report, and those without a stored projection (IdAguaMineral, DescAguaMineral).
ConsultaLista ConsultaComplexos(const ChaveRelatorio& chave);
ConsultaLista ConsultaComplexosSemProjecao(const ChaveRelatorio& chave);

// Whether a source of the complex, under any title, declares bottling (use 0).
bool ExisteEngarrafamento(const ChaveRelatorio& chave, qint64 complexo, bool& existe, QSqlError* erro = nullptr);

bool LeProjecaoComplexo(const ChaveRelatorio& chave, qint64 complexo, ProjecaoComplexo& projecao,
                        QSqlError* erro = nullptr);

// Replaces the complex's projection rows by one per use given and writes its two bottling columns; refused
// ("Registro não encontrado.") when the report has no such complex.
bool GravaProjecaoComplexo(const ChaveRelatorio& chave, qint64 complexo, const ProjecaoComplexo& projecao,
                           QSqlError* erro = nullptr);

// Empties the complex's bottling columns and deletes its projection rows; the complex stays. Refused ("Registro
// não encontrado.") when it has no stored projection.
bool ExcluiProjecaoComplexo(const ChaveRelatorio& chave, qint64 complexo, QSqlError* erro = nullptr);

} // namespace zev::agua
