#pragma once
// The closing chapter of every report: the complementary information (tb_Informacao_Adicional) and the
// suggestions and criticisms (tb_Sugestao_Critica), each at most one row per report, each text kept exactly as
// typed. A row exists only while its text is not blank: a text that is empty once the blanks around it are
// removed deletes the row (line breaks and tabs are no blanks, so a text holding one is kept).
//
// The writer is one command whose statements run in a transaction that joins the caller's (the screen's save);
// on a failing statement it returns false with the error and nothing of it stays. Nothing is shown.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>

#include <optional>

namespace zev {

struct InformacoesComplementares {
    // Empty when the report has no row; a stored Null reads as an empty text.
    std::optional<QString> informacao;
    std::optional<QString> sugestao;
    friend bool operator==(const InformacoesComplementares&, const InformacoesComplementares&) = default;
};

// True when nothing but blanks (the space character) is left of the text.
bool TextoEmBranco(const QString& texto);

bool LeInformacoesComplementares(const ChaveRelatorio& chave, InformacoesComplementares& dados,
                                 QSqlError* erro = nullptr);

// Writes both texts: a blank text removes its row, any other is inserted or rewritten. sugestaoExistia tells
// whether the report had a suggestions row before the write (the screen's notice follows it); linhasGravadas, the
// rows inserted, rewritten or removed (none when both texts are blank and the report has no row).
bool GravaInformacoesComplementares(const ChaveRelatorio& chave, const QString& informacao, const QString& sugestao,
                                    bool& sugestaoExistia, QSqlError* erro = nullptr, int* linhasGravadas = nullptr);

} // namespace zev
