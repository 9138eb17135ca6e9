#pragma once
// Rows of the screens' control tables, positions in twips inside their frame (moldura; empty: the form):
// input controls are 315 twips high, labels 195 unless given.

#include "controls/LayoutTela.h"

namespace zev {

ItemLayout ItemMoldura(const char* nome, const char* legenda, int left, int top, int width, int height);
ItemLayout ItemRotulo(const char* nome, const char* legenda, int left, int top, int width, const char* moldura,
                      int height = 195);
ItemLayout ItemCaixa(const char* nome, int left, int top, int width, int tamanho, const char* moldura);
ItemLayout ItemMascara(const char* nome, const char* mascara, int left, int top, int width, const char* moldura);
// A number field (ValorMonetario) with its decimal places and its length.
ItemLayout ItemNumero(const char* nome, int left, int top, int width, int decimais, int tamanho, const char* moldura);
// A data-bound combo box: its query (a table name or a statement), text column and code column (empty: the
// position).
ItemLayout ItemLista(const char* nome, const char* query, const char* campoTexto, const char* campoItem, int left,
                     int top, int width, const char* moldura);
// A drop-down list of fixed items, separated by "|".
ItemLayout ItemSeletor(const char* nome, const char* itens, int left, int top, int width, const char* moldura);
ItemLayout ItemGrade(const char* nome, int left, int top, int width, int height);
ItemLayout ItemBotao(const char* nome, const char* legenda, int left, int top, int width, int height,
                     const char* moldura);

} // namespace zev
