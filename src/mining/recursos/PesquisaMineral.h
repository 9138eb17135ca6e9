#pragma once
// The mineral research of a report's mines as the research tab of the mineral-resources screen reads and
// stores it: twelve research columns of the mine row (which the mine screen owns: research only updates
// them) and the mine's rows of geophysical methods, sampled materials and drilling per drilling type.
//
// Every function takes the report key from its caller; a writer is one transaction that joins the caller's
// (the frame's save or delete), so on failure nothing of it stays, and a mine whose row is gone is refused
// rather than reported as stored. Nothing here shows a message.

#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariant>

namespace zev::mineracao {

// A drilling type of the catalogue, in the catalogue's order.
struct TipoSondagem {
    qint64 id = 0;
    QString descricao;
};

// One row of the drilling grid: the type and its quantity of holes and metres drilled (Null when not
// given). A row is stored only when one of the two figures is not zero.
struct SondagemPesquisa {
    qint64 idTipoSondagem = 0;
    QVariant quantidade;
    QVariant metragem;
};

// A mine's research record. resposta is "S", "N" or Null (no answer); the figures and the scale are Null when
// not given; the two map flags are never Null.
struct PesquisaMineral {
    qint64 idMina = 0;
    QVariant resposta;
    QVariant areaGeologica;
    bool planimetrica = false;
    bool planialtimetrica = false;
    QVariant idEscala;
    QVariant areaGeofisica;
    QVariant pocoQtd;
    QVariant pocoMetragem;
    QVariant tunelQtd;
    QVariant tunelMetragem;
    QVariant trincheiraQtd;
    QVariant trincheiraMetragem;
    QList<qint64> metodos;
    QList<qint64> amostragens;
    QList<SondagemPesquisa> sondagens;
};

// The drilling types the research grid has rows for: the first six of the catalogue, fewer when it holds
// fewer.
bool LeTiposSondagem(QList<TipoSondagem>& tipos, QSqlError* erro = nullptr);

// The mine's stored research; the lists in the order of their ids. existe is false when the mine row is not
// there.
bool LePesquisa(const ChaveRelatorio& chave, qint64 idMina, PesquisaMineral& pesquisa, bool& existe,
                QSqlError* erro = nullptr);

// Stores the research of a mine (new or changed alike): the research columns, and the mine's method,
// sampling and drilling rows become exactly those given. Refused when the mine row is not there.
bool GravaPesquisa(const ChaveRelatorio& chave, const PesquisaMineral& pesquisa, QSqlError* erro = nullptr);

// Clears the research of a mine: the research columns Null, both map flags No, no method, sampling or
// drilling row. The rest of the mine row stays. Refused when the mine row is not there.
bool ExcluiPesquisa(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro = nullptr);

} // namespace zev::mineracao
