#pragma once
// The rebuild of the chapter tree's optional chapters from the open report's data: its titles and their
// substances, its mines and mineral-water complexes, and whether a title is leased or ceded. Everything
// is read first; only when every query succeeded is the tree re-shaped, node by node, in place.

#include "core/ChaveRelatorio.h"
#include "shell/ArvoreCapitulos.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev {

// What decides the optional chapters of one report.
struct SituacaoRelatorio {
    bool arrendadoCedido = false; // a title is leased or ceded
    bool temComplexos = false;
    bool temMinas = false;
    bool temTitulos = false;
    bool temSubstancias = false;
    bool temAgua = false;   // a title substance whose popular name contains "ÁGUA MINERAL"
    bool temOutras = false; // a title substance whose popular name is other than "ÁGUA MINERAL"
};

// Reads the report's situation; false (with the error) when a query failed.
bool LeSituacaoRelatorio(const ChaveRelatorio& chave, SituacaoRelatorio& situacao, QSqlError& erro);

struct OperacaoArvore {
    enum Tipo { Adiciona, Remove } tipo;
    QString relativa;
    QString chave;
    QString legenda;
    bool operator==(const OperacaoArvore&) const = default;
};

// The adds and removes that bring a tree in line with a situation, in the order they are issued.
QList<OperacaoArvore> OperacoesAtualizacao(const SituacaoRelatorio& situacao);

// Issues the operations one by one; an add of a key already there, an add under a missing relative and a
// remove of a missing key are refused by the tree and skipped.
void AplicaOperacoes(ArvoreCapitulos& arvore, const QList<OperacaoArvore>& operacoes);

// The whole rebuild for a report: reads its situation, re-shapes the tree and gives the situation back (the
// window keeps whether a title is leased or ceded). When a query failed the tree is left as it was and the
// error comes back, shown by nothing here.
std::optional<SituacaoRelatorio> AtualizaArvoreCapitulos(ArvoreCapitulos& arvore, const ChaveRelatorio& chave,
                                                         QSqlError& erro);

// How the window tells the user that the rebuild failed: the error (TextoErro) under the application's title,
// without icon.
void MostraErroArvore(const QSqlError& erro);

} // namespace zev
