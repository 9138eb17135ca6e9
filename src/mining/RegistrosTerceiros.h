#pragma once
// What the operator and supplier dialogs share: the rows of their control tables, their four-button tool
// bar, the CPF/CNPJ forms they show, the supplier dialog's own check-digit routines, and the reads they
// make of the database (they write no table; their openers store what they hand back).

#include "controls/LayoutTela.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>

#include <optional>

class QAction;
class QToolBar;
class QWidget;

namespace zev::mineracao {

// Rows of the dialogs' control tables, positions in twips inside their frame (moldura, empty: the
// dialog): input controls are 315 twips high, labels 195.
ItemLayout ItemMoldura(const char* nome, const char* legenda, int left, int top, int width, int height);
ItemLayout ItemRotulo(const char* nome, const char* legenda, int left, int top, int width, const char* moldura,
                      int height = 195);
ItemLayout ItemCaixa(const char* nome, int left, int top, int width, int tamanho, const char* moldura);
ItemLayout ItemMascara(const char* nome, const char* mascara, int left, int top, int width, const char* moldura);
// A data-bound combo box over a table or statement: its text column and code column (empty: the position).
ItemLayout ItemLista(const char* nome, const char* query, const char* campoTexto, const char* campoItem, int left,
                     int top, int width, const char* moldura);
// A drop-down list of fixed items, separated by "|".
ItemLayout ItemSeletor(const char* nome, const char* itens, int left, int top, int width, const char* moldura);
ItemLayout ItemBotao(const char* nome, const char* legenda, int left, int top, int width, int height,
                     const char* moldura);

// The dialogs' tool bar: New, Save, Delete and Undo at indices 1, 3, 5 and 7 (separators between), named
// "<nome>_<índice>", with the tips "Novo", "Salvar", "Excluir" and "Cancelar".
QToolBar* CriaBarraRegistro(QWidget* pai, const QString& nome);
QAction* BotaoBarra(const QToolBar* barra, int indice);
// Enables New, Save, Delete and Undo in that order.
void EstadoBarra(const QToolBar* barra, bool novo, bool salvar, bool excluir, bool cancelar);

// Labels right-aligned against their fields; one whose text needs more room than its twips grows left.
void AlinhaRotulos(const LayoutTela& layout, const QVector<ItemLayout>& itens);

// "###.###.###-##" from 11 digits and "##.###.###/####-##" from 14; the digits back from those forms
// (any other text comes back as it is).
QString FormataCPF(const QString& digitos);
QString FormataCNPJ(const QString& digitos);
QString RetiraFormatacaoId(const QString& texto);
bool SoDigitos(const QString& texto);

// The supplier dialog's check digits. Unlike the shared validators, eleven equal digits pass as a CPF
// and fourteen zeros fail as a CNPJ; every other text gets the same answer.
bool FU_ValidaCPF(const QString& texto);
bool FU_ValidaCGC(const QString& texto);

// The stored mine operator with that id, with the UF of its municipality (an operator whose municipality
// is missing from the catalogue is not found). Null columns stay null. The id is compared as given.
std::optional<QSqlRecord> OperadorCadastrado(const QString& id, QSqlError* erro = nullptr);

struct MunicipioOrigem {
    qint64 id = 0;
    QString uf;
    QString descricao;
};
// The municipalities with those codes, in the order of the codes given; a code the catalogue lacks is
// left out. One read for the whole list.
QList<MunicipioOrigem> MunicipiosPorCodigo(const QList<qint64>& codigos, QSqlError* erro = nullptr);

} // namespace zev::mineracao
