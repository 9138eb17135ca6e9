/*
 * Stores, reads and deletes the ownership condition of one title, kept as one row per holder, and
 * supplies the lists and lookups around it. Inserting and changing run in EmTransacao and share
 * escreveCondicao, which writes the transfer tab, then the lease tab, then the answer in the
 * title's operational characterization row. Reading turns the same rows back into two tabs by the
 * range of their code. The single-title statements share the key of declarant, base year, number
 * and year, and the readers report errors through their own Execucao.
 */
#include "rights/cessao/CessaoArrendamento.h"

#include "controls/TelaCapitulo.h"
#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "core/Numeracao.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"

namespace zev::direitos {

namespace {

// The four marks are bound by position from chaveDe, so both must keep the same order. A statement
// with a mark of its own before this clause has to put that value ahead of the key.
const QString kDoTitulo =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?");

QVariantList chaveDe(const ChaveRelatorio& chave, const ProcessoVELM& processo)
{
    return {chave.declarante, chave.anoBase, processo.VELM, processo.AnoVELM};
}

// A shown date ("dd/mm/yyyy") as stored: Null when nothing was typed, refused when it is no date (the
// screen's checks let none through).
bool dataGravada(Execucao& ex, const QString& texto, QVariant& valor)
{
    if (!ContemNumero(texto)) {
        // A typed null variant binds as NULL, so a date left blank is stored as missing and not as
        // an empty text.
        valor = QVariant(QMetaType::fromType<QString>());
        return true;
    }
    if (!ValidaData(texto))
        return ex.recusa(TextoMensagem(153));
    // "05/03/2001" becomes "2001-03-05", the form that dataLida tries first.
    valor = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate);
    return true;
}

// Stored dates are ISO; a date kept as its day/month/year text reads too.
std::optional<QDate> dataLida(const QVariant& valor)
{
    if (valor.isNull())
        return std::nullopt;
    QDate d = QDate::fromString(valor.toString(), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(valor.toString(), QStringLiteral("dd/MM/yyyy"));
    // A text that fits neither form reads as no date, just like a Null, and raises no error.
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// Writes one row for each holder of a tab, repeating the tab's shared values in every row; a tab
// without holders writes nothing and succeeds. idTitular and linhas are references so that the
// second tab goes on from where the first stopped.
bool escreveAba(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo, const AbaCondicao& aba,
                bool cessao, qint64& idTitular, int& linhas)
{
    QVariant dou;
    QVariant prazo(QMetaType::fromType<QString>());
    // Only a lease has a term: for a transfer prazo stays Null whatever the tab holds, and its
    // text is not even checked. The origin below works the other way round.
    if (!dataGravada(ex, aba.averbacaoDOU, dou) || (!cessao && !dataGravada(ex, aba.prazo, prazo)))
        return false;
    QVariant area(QMetaType::fromType<double>());
    // A blank area stays Null, distinct from a typed 0. A text that LeNumero cannot read refuses
    // the tab before any of its rows is inserted.
    if (!aba.extensaoArea.trimmed().isEmpty()) {
        const std::optional<double> valor = LeNumero(aba.extensaoArea);
        if (!valor)
            return ex.recusa(TextoMensagem(109));
        area = *valor;
    }
    const QVariant origem =
        cessao && ContemNumero(aba.origem) ? QVariant(aba.origem) : QVariant(QMetaType::fromType<QString>());
    for (const TitularCondicao& titular : aba.titulares) {
        QString id = titular.cpfCnpj.trimmed();
        const QString nome = titular.nome.trimmed();
        // The identifier is raised before it is bound: with 40 as the highest number, two transfer
        // holders get 41 and 42, and the first lease holder 43.
        ex.executa(QStringLiteral("INSERT INTO tb_VELM_Minerador_Cessao_Arrendamento (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "VELM, AnoVELM, CondicaoTitularidade, IdTitular, AverbacaoDOU, PrazoArrendamento, "
                                  "ExtensaoArea, VELMOrigem, CPF_CNPJTitular, NomeTitular) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {chave.declarante, chave.anoBase, processo.VELM, processo.AnoVELM, aba.codigo, ++idTitular, dou,
                    prazo, area, origem, id, nome});
        if (!ex.ok())
            return false;
        QSqlError erro;
        // The person's name is updated outside ex and reports through its own error, which must be
        // handed to ex so that the transaction fails and the row just inserted goes with it.
        if (!AtualizaNomePessoa(id, nome, &erro))
            return ex.falha(erro);
        ++linhas;
    }
    return true;
}

bool escreveCondicao(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& processo,
                     const DadosCondicao& dados, int& linhas)
{
    // Every row takes the next identifier of the whole table, as the rows of other reports number them.
    qint64 idTitular = numeracao::MaiorNumero(ex, QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"),
                                              QStringLiteral("IdTitular"));
    // The number returned does not reveal a failed query, so the state of ex has to be checked
    // before any row is numbered from it.
    if (!ex.ok())
        return false;
    if (dados.cessao && !escreveAba(ex, chave, processo, *dados.cessao, true, idTitular, linhas))
        return false;
    if (!dados.arrendamento)
        return true;
    if (!escreveAba(ex, chave, processo, *dados.arrendamento, false, idTitular, linhas))
        return false;
    // GravarRespostaDadosVELM: asked only for a lease of the whole area to third parties.
    const QVariant resposta = dados.arrendamento->codigo == kArrendadaTotalParaTerceiros
                                  ? QVariant(dados.respostaSim ? QStringLiteral("S") : QStringLiteral("N"))
                                  : QVariant(QMetaType::fromType<QString>());
    // The answer's mark stands in SET, before the key's marks, hence its place at the front of the
    // list. For any other lease code the value is Null, which clears an answer stored earlier.
    return ex.executa(QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMInformacao = ?") +
                          kDoTitulo,
                      QVariantList{resposta} + chaveDe(chave, processo));
}

} // namespace

// Returns true with linhas at 0 when the title already had rows, so a caller can tell that nothing
// was written. The count means something only on success, since a failure undoes rows already
// counted.
bool IncluiCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, const DadosCondicao& dados,
                                int& linhas, QSqlError* erro)
{
    linhas = 0;
    return EmTransacao(erro, [&](Execucao& ex) {
        // A title that has rows already is stored: an insert would give it every holder a second time.
        const bool gravado =
            ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Cessao_Arrendamento") + kDoTitulo,
                      chaveDe(chave, processo));
        // existe also gives false when its query fails; without this check an error would pass for
        // a title that has no rows.
        if (!ex.ok())
            return false;
        return gravado || escreveCondicao(ex, chave, processo, dados, linhas);
    });
}

// Replaces the whole set of holders, and linhas counts the rows written, not those removed. The
// delete must come first, also for the numbering: if the title held the two highest identifiers,
// 49 and 50, and 48 remains, the new rows start again at 49.
bool AlteraCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, const DadosCondicao& dados,
                                int& linhas, QSqlError* erro)
{
    linhas = 0;
    return EmTransacao(erro, [&](Execucao& ex) {
        return ex.executa(QStringLiteral("DELETE FROM tb_VELM_Minerador_Cessao_Arrendamento") + kDoTitulo,
                          chaveDe(chave, processo)) &&
               escreveCondicao(ex, chave, processo, dados, linhas);
    });
}

bool ExcluiCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, int& linhas, QSqlError* erro)
{
    linhas = 0;
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!ex.executa(QStringLiteral("DELETE FROM tb_VELM_Minerador_Cessao_Arrendamento") + kDoTitulo,
                        chaveDe(chave, processo)))
            return false;
        // Taken before the next statement, so that it counts the deleted holder rows and not the
        // characterization row.
        linhas = ex.linhasAfetadas();
        return ex.executa(
            QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMInformacao = NULL") + kDoTitulo,
            chaveDe(chave, processo));
    });
}

bool LeCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, CondicaoTitulo& condicao,
                            QSqlError* erro)
{
    // Emptied first, so a failed read never leaves the caller with the previous title's condition.
    condicao = {};
    Execucao ex;
    // The code is told apart by its numeric reading, as a text that is no number reads 0.
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT CAST(CondicaoTitularidade AS INTEGER), CondicaoTitularidade, AverbacaoDOU, "
                                    "ExtensaoArea, VELMOrigem, PrazoArrendamento, CPF_CNPJTitular, NomeTitular "
                                    "FROM tb_VELM_Minerador_Cessao_Arrendamento") +
                         kDoTitulo + QStringLiteral(" ORDER BY IdTitular"),
                     chaveDe(chave, processo));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas) {
        // A Null code would turn into 0 in toLongLong and land in the transfer tab, so it is
        // skipped before the conversion.
        if (l.at(0).isNull())
            continue;
        const qint64 numero = l.at(0).toLongLong();
        // Code 2 goes to the transfer tab and 6 to the lease tab; 8 or a negative number belongs
        // to neither and its row is passed over.
        std::optional<CondicaoArmazenada>* aba = numero >= 0 && numero <= 3   ? &condicao.cessao
                                                 : numero >= 4 && numero <= 7 ? &condicao.arrendamento
                                                                              : nullptr;
        if (aba == nullptr)
            continue;
        // The first row of a tab, the one with the lowest IdTitular, supplies the shared values;
        // later rows add only their holder, as escreveAba repeats those values in each.
        if (!aba->has_value()) {
            CondicaoArmazenada c;
            c.codigo = l.at(1).toString();
            c.averbacaoDOU = dataLida(l.at(2));
            if (!l.at(3).isNull())
                c.extensaoArea = l.at(3).toDouble();
            c.origem = l.at(4).toString();
            c.prazo = dataLida(l.at(5));
            *aba = c;
        }
        (*aba)->titulares << TitularCondicao{l.at(6).toString(), l.at(7).toString()};
    }
    const QString resposta =
        ex.valor(QStringLiteral("SELECT TRIM(VELMInformacao) FROM tb_VELM_Minerador_Caracterizacao_Operacional") +
                     kDoTitulo,
                 chaveDe(chave, processo))
            .toString();
    // Anything but S or N, a Null included, leaves the answer as the reset at the top made it.
    if (resposta == QLatin1String("S") || resposta == QLatin1String("N"))
        condicao.respostaDadosVELM = resposta;
    return ex.entregaErro(erro);
}

// The first statement counts the rows as a single group 0, the second fetches one block of them.
// Its last three marks are not in the bound values: whoever runs it must add the group, the block
// size and the offset, in that order.
ConsultaPorGrupos ConsultaListaCondicoes(const ChaveRelatorio& chave)
{
    // The result of ComandoDados is dereferenced directly, so the name must be one that it knows.
    const QString linhas = QStringLiteral("SELECT * FROM (%1) WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                               .arg(ComandoDados(QStringLiteral("tb_CessaoArrendamento"))->selecao);
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    // The stored number has six digits, so the shown number sorts as the number and then the year: the
    // characterization's primary key gives the blocks in order and a block stops at its last row.
    return {{QStringLiteral("SELECT 0, count(*) FROM (%1)").arg(linhas), relatorio},
            {linhas + QStringLiteral(" AND ? = 0 ORDER BY VELM_Ordem, AnoVELM_Ordem LIMIT ? OFFSET ?"), relatorio}};
}

ConsultaLista ConsultaTitulosArrendadosCedidos(const ChaveRelatorio& chave, bool semCondicao)
{
    // Rows whose code is Null do not count as a condition here, in line with
    // LeCondicaoTitularidade, which skips them.
    const QString semLinhas = QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM tb_VELM_Minerador_Cessao_Arrendamento a WHERE a.MineradorCPF_CNPJ = "
        "o.MineradorCPF_CNPJ AND a.AnoBaseZev = o.AnoBaseZev AND a.VELM = o.VELM AND a.AnoVELM = o.AnoVELM "
        "AND a.CondicaoTitularidade IS NOT NULL)");
    // VELM "123456" of 2001 is listed as "123.456/2001". Grouping and ordering go by position
    // because the alias VELM is also a column name; the grouping shows a repeated title once.
    return {QStringLiteral("SELECT substr(o.VELM, 1, 3) || '.' || substr(o.VELM, 4, 3) || '/' || o.AnoVELM AS VELM "
                           "FROM tb_VELM_Minerador_Caracterizacao_Operacional o "
                           "WHERE o.MineradorCPF_CNPJ = ? AND o.AnoBaseZev = ? "
                           "AND (o.VELMArrendado <> 0 OR o.VELMCedido <> 0)") +
                (semCondicao ? semLinhas : QString()) + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
            {chave.declarante, chave.anoBase}};
}

bool SiglaDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<QString>& sigla,
                   QSqlError* erro)
{
    sigla.reset();
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT d.Sigla FROM tb_VELM_Minerador v "
                                                    "JOIN tb_Diploma_Legal d ON d.IdDiplomaLegal = v.IdDiplomaLegal "
                                                    "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND v.VELM = ? "
                                                    "AND v.AnoVELM = ? LIMIT 1"),
                                     chaveDe(chave, processo));
    // Stays unset when the title is missing or its legal title is not in the catalogue, as the
    // join then gives no row; a Null Sigla gives a set but empty text.
    if (linhas && !linhas->isEmpty())
        sigla = linhas->first().at(0).toString();
    return ex.entregaErro(erro);
}

bool MarcasDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<MarcasTitulo>& marcas,
                    QSqlError* erro)
{
    marcas.reset();
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT o.VELMArrendado, o.VELMCedido FROM tb_VELM_Minerador_Caracterizacao_Operacional o "
                       "JOIN tb_Caracterizacao_Operacional k ON k.IdCaracterizacaoOperacional = "
                       "o.IdCaracterizacaoOperacional "
                       "WHERE o.MineradorCPF_CNPJ = ? AND o.AnoBaseZev = ? AND o.VELM = ? AND o.AnoVELM = ?"),
        chaveDe(chave, processo));
    // The join demands a catalogued operational situation, so without one the marks stay unset
    // even if the columns hold values. A Null mark reads as false.
    if (linhas && !linhas->isEmpty())
        marcas = MarcasTitulo{linhas->first().at(0).toLongLong() != 0, linhas->first().at(1).toLongLong() != 0};
    return ex.entregaErro(erro);
}

bool AreaDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<double>& area,
                  QSqlError* erro)
{
    area.reset();
    Execucao ex;
    const QVariant valor =
        ex.valor(QStringLiteral("SELECT Area FROM tb_VELM_Minerador") + kDoTitulo, chaveDe(chave, processo));
    // A missing title and a Null area both leave area unset; only the return value tells a failed
    // query from these.
    if (!valor.isNull())
        area = valor.toDouble();
    return ex.entregaErro(erro);
}

} // namespace zev::direitos
