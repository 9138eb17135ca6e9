/*
 * Reads and writes the plant owners and plants of a report as parameterised SQL, and answers the
 * checks that a save or a delete depends on. Writers run a lambda inside EmTransacao, with one
 * Execucao carrying the statements and their errors; readers use their own Execucao and hand over
 * a result once entregaErro has found no failure. Statement text and bound values are built apart,
 * so the shared conditions, column lists and value helpers must keep the same order. A plant's row
 * is stored before its method and point rows, and a delete removes them in the opposite order.
 */
#include "plant/cadastro/UsinaDadosBasicos.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"
#include "core/Pessoa.h"
#include "maintenance/CascataUnidades.h"
#include "maintenance/DescricoesAgrupamento.h"

#include <QRegularExpression>

namespace zev::usina {

namespace {

// The three conditions grow by one placeholder each, so their values run declarant, base year,
// owner, plant id, cut off at the level used. They are built from one another at start-up in the
// order of definition, so a fragment must stay below the one it extends.
const QString kDoRelatorio = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
const QString kDoProprietario = kDoRelatorio + QStringLiteral(" AND ProprietarioCPF_CNPJ = ?");
const QString kDaUsina = kDoProprietario + QStringLiteral(" AND IdUsina = ?");

// This list names the columns for both the INSERT and the UPDATE of tb_Usina, and valoresUsina
// gives the ten values by position. A column added, removed or moved here needs the same change
// there, or values land in the wrong columns.
const QStringList kColunasUsina{QStringLiteral("DescUsina"),
                                QStringLiteral("PropriedadeUsina"),
                                QStringLiteral("IdMunicipio"),
                                QStringLiteral("IdSubstancia"),
                                QStringLiteral("Endereco"),
                                QStringLiteral("RecuperacaoMediaUsina"),
                                QStringLiteral("CapacidadeInstaladaROM"),
                                QStringLiteral("UnidCapacidadeTotalROM"),
                                QStringLiteral("SistemaAmostragem"),
                                QStringLiteral("NivelOciosidade")};

// An empty optional becomes an invalid QVariant, which Qt binds as SQL NULL; a zero that was typed
// stays a stored 0.
template <class T> QVariant nulo(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

QVariantList doProprietario(const ChaveRelatorio& chave, const QString& proprietario)
{
    return {chave.declarante, chave.anoBase, proprietario};
}

// The values for kDaUsina: the owner's three and then the plant id. Where they go among a
// statement's other values depends on its text: first in the INSERTs, last in the UPDATE, whose
// SET part comes before the condition.
QVariantList daUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina)
{
    return doProprietario(chave, proprietario) << idUsina;
}

// The owner's columns as stored: the address trimmed, a CEP without digits (the empty mask) and blank texts Null.
QVariantList valoresProprietario(const QVariantHash& colunas)
{
    QVariantList valores;
    // Walking ColunasPessoa() keeps the values in step with the column names that the owner's
    // INSERT and UPDATE take from the same call. A column missing from the hash yields an invalid
    // variant and is stored as Null instead of being skipped, so the later positions do not shift.
    for (const QString& coluna : ColunasPessoa()) {
        QVariant v = colunas.value(coluna);
        if (v.typeId() == QMetaType::QString) {
            // Trimming is limited to the address: one made of blanks turns empty and so Null. The
            // other texts keep their blanks, and apart from the CEP they become Null only when
            // they hold no character at all.
            const QString texto = coluna == QLatin1String("Endereco") ? v.toString().trimmed() : v.toString();
            const bool semDigitos =
                coluna == QLatin1String("CEP") && !texto.contains(QRegularExpression(QStringLiteral("[0-9]")));
            v = texto.isEmpty() || semDigitos ? QVariant() : QVariant(texto);
        }
        valores << v;
    }
    return valores;
}

QVariantList valoresUsina(const RegistroUsina& u)
{
    // Same order as kColunasUsina. Eight of the ten values go through nulo, so what the user left
    // open reaches the table as Null and not as 0.
    return {u.descUsina.trimmed(),
            u.propriedade,
            nulo(u.idMunicipio),
            nulo(u.idSubstancia),
            nulo(u.endereco),
            nulo(u.recuperacaoMedia),
            nulo(u.capacidadeInstalada),
            nulo(u.unidadeCapacidade),
            nulo(u.sistemaAmostragem),
            nulo(u.nivelOciosidade)};
}

QString marcas(qsizetype quantas)
{
    // marcas(3) gives "?, ?, ?", without a trailing comma.
    return QStringList(quantas, QStringLiteral("?")).join(QStringLiteral(", "));
}

// The methods and points are never updated in place: the plant's rows go and come in again in the list's order.
bool gravaListas(Execucao& ex, const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                 const RegistroUsina& u)
{
    // The old rows must go first: the points are numbered from 1 again below and would otherwise
    // stand beside the earlier ones with the same numbers. The statements are not tested one by
    // one; success is read once, from ex.ok() at the end.
    for (const char* tabela : {"tb_Usina_Metodo_Beneficiamento", "tb_Coordenada_Geografica_Usina"})
        ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaUsina,
                   daUsina(chave, proprietario, idUsina));
    QList<QVariantList> linhas;
    // The parentheses matter: they append the method to the row of key values. Without them the
    // method would be streamed into the list of rows instead.
    for (const qint64 metodo : u.metodos)
        linhas << (daUsina(chave, proprietario, idUsina) << metodo);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Usina_Metodo_Beneficiamento (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "ProprietarioCPF_CNPJ, IdUsina, IdMetodoBeneficiamento) VALUES (?, ?, ?, ?, ?)"),
                   linhas);
    // The list is reused for the points; method rows of five values left in it would not fit the
    // nine placeholders of the next statement.
    linhas.clear();
    for (qsizetype i = 0; i < u.pontos.size(); ++i) {
        const PontoUsina& p = u.pontos.at(i);
        // The position in the list is the point's identity: the third point (i = 2) is stored with
        // 3 as IdCoordenadaGeografica and 3 as Ponto. The screen reads the points back ordered by
        // IdCoordenadaGeografica, which restores the list's order.
        const qint64 numero = i + 1;
        linhas << (daUsina(chave, proprietario, idUsina)
                   << numero << numero << p.posicionamento << p.latitude << p.longitude);
    }
    ex.executaLote(QStringLiteral("INSERT INTO tb_Coordenada_Geografica_Usina (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "ProprietarioCPF_CNPJ, IdUsina, IdCoordenadaGeografica, Ponto, Posicionamento, "
                                  "Latitude, Longitude) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   linhas);
    return ex.ok();
}

// The greatest IdUsina is asked for without a report condition, so plants of different reports do
// not share a number. The floor of 1 sets the start: a greatest number of 0 or 1 gives 2, and 57
// gives 58.
qint64 proximoId(Execucao& ex)
{
    // The first plant of the table is number 2.
    return std::max<qint64>(numeracao::MaiorNumero(ex, QStringLiteral("tb_Usina"), QStringLiteral("IdUsina")), 1) + 1;
}

} // namespace

bool IncluiProprietario(const ChaveRelatorio& chave, const QVariantHash& colunas, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The owner id is taken from the hash but named apart from ColunasPessoa() in the
        // statement, as the third key value. The placeholders are counted from the finished list,
        // so the statement follows ColunasPessoa() when that grows.
        QVariantList valores = doProprietario(chave, colunas.value(QStringLiteral("ProprietarioCPF_CNPJ")).toString());
        valores += valoresProprietario(colunas);
        return ex.executa(QStringLiteral("INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, "
                                         "ProprietarioCPF_CNPJ, ") +
                              ColunasPessoa().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                              marcas(valores.size()) + QLatin1Char(')'),
                          valores);
    });
}

bool AlteraProprietario(const ChaveRelatorio& chave, const QString& proprietario, const QVariantHash& colunas,
                        QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QStringList atribuicoes;
        for (const QString& coluna : ColunasPessoa())
            atribuicoes << coluna + QStringLiteral(" = ?");
        // In the statement the SET placeholders come before those of the condition, so the new
        // values are bound first and the three key values last.
        const QVariantList valores = valoresProprietario(colunas);
        if (!ex.executa(QStringLiteral("UPDATE tb_Proprietario_Usina SET ") + atribuicoes.join(QStringLiteral(", ")) +
                            kDoProprietario,
                        valores + doProprietario(chave, proprietario)))
            return false;
        // An UPDATE that matches no row is no error for the database, so the row count decides
        // whether the owner existed.
        return ex.linhasAfetadas() > 0 || ex.recusa(QStringLiteral("Proprietário de Usina não cadastrado."));
    });
}

bool ProximoIdUsina(qint64& idUsina, QSqlError* erro)
{
    Execucao ex;
    // This only reads the number and reserves nothing: IncluiUsina works the id out again when it
    // stores, and may arrive at a higher one.
    const qint64 id = proximoId(ex);
    if (!ex.entregaErro(erro))
        return false;
    // The caller's variable is written after the error check, so a failed read leaves it as it
    // was. The other readers below follow the same rule.
    idUsina = id;
    return true;
}

bool IncluiUsina(const ChaveRelatorio& chave, const QString& proprietario, const RegistroUsina& usina, qint64& idUsina,
                 QSqlError* erro)
{
    qint64 id = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // The id is worked out in the same transaction as the INSERT that uses it, not taken from
        // an earlier ProximoIdUsina.
        id = proximoId(ex);
        // Four key columns and the ten of kColunasUsina make 14 placeholders, which daUsina and
        // valoresUsina fill in that order. The && stores the lists only once the plant's row is
        // in.
        return ex.executa(QStringLiteral("INSERT INTO tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                                         "IdUsina, ") +
                              kColunasUsina.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                              marcas(kColunasUsina.size() + 4) + QLatin1Char(')'),
                          daUsina(chave, proprietario, id) + valoresUsina(usina)) &&
               gravaListas(ex, chave, proprietario, id, usina);
    });
    // An id from a transaction that failed belongs to no stored plant and is not handed out.
    if (ok)
        idUsina = id;
    return ok;
}

bool AlteraUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, const RegistroUsina& usina,
                 const QString& anterior, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QStringList atribuicoes;
        for (const QString& coluna : kColunasUsina)
            atribuicoes << coluna + QStringLiteral(" = ?");
        if (!ex.executa(QStringLiteral("UPDATE tb_Usina SET ") + atribuicoes.join(QStringLiteral(", ")) + kDaUsina,
                        valoresUsina(usina) + daUsina(chave, proprietario, idUsina)))
            return false;
        // The count must be read here, while it still belongs to the UPDATE; gravaListas runs
        // further statements. Leaving now also keeps it from writing method and point rows for a
        // plant that does not exist.
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(QStringLiteral("Usina não cadastrada."));
        if (!gravaListas(ex, chave, proprietario, idUsina, usina))
            return false;
        // The description updates report into an error of their own, not into ex. ex.falha carries
        // that error over, so that this step fails the whole save like any other.
        QSqlError falha;
        const QString u = QStringLiteral("U");
        const QString a = QStringLiteral("A");
        // The && chain stops at the first update that fails, so falha holds that one's error. The
        // calls receive the old name but not the new one, and stand after the UPDATE that stored
        // it.
        const bool descricoes =
            AtualizaDescricaoMatriz(chave, idUsina, u, QStringLiteral("E"), a, anterior, &falha) &&
            AtualizaDescricaoMatriz(chave, idUsina, u, QStringLiteral("H"), a, anterior, &falha) &&
            AtualizaDescricaoAgrupamento(chave, idUsina, u, QStringLiteral("M"), a, anterior, &falha) &&
            AtualizaDescricaoAgrupamento(chave, idUsina, u, QStringLiteral("I"), a, anterior, &falha);
        return descricoes || ex.falha(falha);
    });
}

bool LeMetodosUsina(const ChaveRelatorio& chave, qint64 idUsina, QList<std::pair<qint64, QString>>& metodos,
                    QSqlError* erro)
{
    Execucao ex;
    // No owner is needed in the condition, since proximoId numbers plants over the whole table.
    // The inner join leaves out a stored method whose code the catalogue lacks.
    const auto lidos = ex.seleciona(
        QStringLiteral("SELECT u.IdMetodoBeneficiamento, m.DescMetodoBeneficiamento FROM "
                       "tb_Usina_Metodo_Beneficiamento u JOIN tb_Metodo_Beneficiamento m ON "
                       "m.IdMetodoBeneficiamento = u.IdMetodoBeneficiamento WHERE u.MineradorCPF_CNPJ = ? AND "
                       "u.AnoBaseZev = ? AND u.IdUsina = ? ORDER BY m.DescMetodoBeneficiamento COLLATE PTBR"),
        {chave.declarante, chave.anoBase, idUsina});
    if (!ex.entregaErro(erro))
        return false;
    // lidos is opened, and the caller's list emptied, only after the error check; a failed read
    // leaves the earlier list in place.
    metodos.clear();
    for (const QVariantList& l : *lidos)
        metodos << std::pair{l.at(0).toLongLong(), l.at(1).toString()};
    return true;
}

bool IncluiMineradorProprietario(const ChaveRelatorio& chave, bool& incluido, QSqlError* erro)
{
    int linhas = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // Copy and duplicate test are one statement, with the declarant's id selected twice, as
        // report key and as owner. It writes nothing when the declarant has no row, has no address
        // with sede = 1 or is already listed; LIMIT 1 keeps several such addresses from giving
        // several rows.
        const bool feito = ex.executa(
            QStringLiteral("INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                           "Nome, Endereco, Bairro, IdMunicipio, CEP, CaixaPostal, HomePage, Email, TelefoneFixo1, "
                           "TelefoneFixo2, TelefoneFixo3, TelefoneFax1, TelefoneFax2, TelefoneFax3, TelefoneCelular1, "
                           "TelefoneCelular2, TelefoneCelular3) "
                           "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.MineradorCPF_CNPJ, m.Nome, e.Endereco, "
                           "e.Bairro, e.IdMunicipio, e.CEP, e.CaixaPostal, e.HomePage, e.Email, e.TelefoneFixo1, "
                           "e.TelefoneFixo2, e.TelefoneFixo3, e.TelefoneFax1, e.TelefoneFax2, e.TelefoneFax3, "
                           "e.TelefoneCelular1, e.TelefoneCelular2, e.TelefoneCelular3 FROM tb_Minerador m "
                           "JOIN tb_Endereco_Complementar e ON e.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND "
                           "e.AnoBaseZev = m.AnoBaseZev AND e.sede = 1 "
                           "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND NOT EXISTS (SELECT 1 FROM "
                           "tb_Proprietario_Usina p WHERE p.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND "
                           "p.AnoBaseZev = m.AnoBaseZev AND p.ProprietarioCPF_CNPJ = m.MineradorCPF_CNPJ) LIMIT 1"),
            {chave.declarante, chave.anoBase});
        linhas = ex.linhasAfetadas();
        return feito;
    });
    // Writing no row is a success with incluido false; the caller has to look at both results.
    incluido = ok && linhas > 0;
    return ok;
}

bool RetiraMineradorProprietario(const ChaveRelatorio& chave, bool& removido, QSqlError* erro)
{
    int linhas = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // The test for remaining plants sits in the DELETE itself, so an owner row still in use is
        // simply not matched and removido comes back false.
        const bool feito =
            ex.executa(QStringLiteral("DELETE FROM tb_Proprietario_Usina") + kDoProprietario +
                           QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Usina u WHERE u.MineradorCPF_CNPJ = "
                                          "tb_Proprietario_Usina.MineradorCPF_CNPJ AND u.AnoBaseZev = "
                                          "tb_Proprietario_Usina.AnoBaseZev AND u.ProprietarioCPF_CNPJ = "
                                          "tb_Proprietario_Usina.ProprietarioCPF_CNPJ)"),
                       doProprietario(chave, chave.declarante));
        linhas = ex.linhasAfetadas();
        return feito;
    });
    removido = ok && linhas > 0;
    return ok;
}

bool ExisteUsinaDescricao(const ChaveRelatorio& chave, const QString& nome, std::optional<qint64> idUsina, bool& existe,
                          QSqlError* erro)
{
    Execucao ex;
    // A new plant has no id to leave out, so -1 stands in for it; proximoId never gives a number
    // below 2, so no plant it numbered is skipped. The condition has no owner: a plant of another
    // owner in the report also counts.
    const bool achou = ex.existe(QStringLiteral("SELECT 1 FROM tb_Usina") + kDoRelatorio +
                                     QStringLiteral(" AND DescUsina = ? AND IdUsina <> ?"),
                                 {chave.declarante, chave.anoBase, nome, idUsina.value_or(-1)});
    if (!ex.entregaErro(erro))
        return false;
    existe = achou;
    return true;
}

bool CondicaoProprietario(const ChaveRelatorio& chave, const QString& proprietario, QString& codigo, QSqlError* erro)
{
    Execucao ex;
    // When the owner's plants differ in condition, the one with the lowest IdUsina decides.
    const QVariant lido = ex.valor(QStringLiteral("SELECT PropriedadeUsina FROM tb_Usina") + kDoProprietario +
                                       QStringLiteral(" ORDER BY IdUsina LIMIT 1"),
                                   doProprietario(chave, proprietario));
    if (!ex.entregaErro(erro))
        return false;
    codigo = lido.toString();
    return true;
}

bool UFDoMunicipio(qint64 idMunicipio, QString& uf, QSqlError* erro)
{
    Execucao ex;
    const QVariant lido =
        ex.valor(QStringLiteral("SELECT IdUF FROM tb_Municipio WHERE IdMunicipio = ?"), {idMunicipio});
    if (!ex.entregaErro(erro))
        return false;
    uf = lido.toString();
    return true;
}

namespace {

// The municipalities of the title that belongs to the mine, in the report.
const QString kMunicipiosDoTitulo = QStringLiteral(
    "FROM tb_Mina_VELM_Minerador t JOIN tb_Municipio_VELM_Minerador v ON v.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
    "AND v.AnoBaseZev = t.AnoBaseZev AND v.VELM = t.VELM AND v.AnoVELM = t.AnoVELM JOIN tb_Municipio m ON "
    "m.IdMunicipio = v.IdMunicipio WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.IdMina = ? AND t.VELM = ? "
    "AND t.AnoVELM = ?");

} // namespace

ConsultaLista ConsultaUFsDoTitulo(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                  const QString& anoVelm)
{
    // Nothing is run here; the text and its five values go back together for the list to use.
    // DISTINCT is needed because several municipalities of a title can lie in one state.
    return {QStringLiteral("SELECT DISTINCT m.IdUF ") + kMunicipiosDoTitulo + QStringLiteral(" ORDER BY m.IdUF"),
            {chave.declarante, chave.anoBase, idMina, velm, anoVelm}};
}

ConsultaLista ConsultaMunicipiosDoTitulo(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                         const QString& anoVelm, const QString& uf)
{
    // The state's placeholder is appended behind the shared fragment, so uf has to be the sixth
    // and last value.
    return {QStringLiteral("SELECT DISTINCT m.IdMunicipio, m.DescMunicipio ") + kMunicipiosDoTitulo +
                QStringLiteral(" AND m.IdUF = ? ORDER BY m.DescMunicipio COLLATE PTBR"),
            {chave.declarante, chave.anoBase, idMina, velm, anoVelm, uf}};
}

bool QuantidadeUsinas(const ChaveRelatorio& chave, const QString& proprietario, int& quantidade, QSqlError* erro)
{
    Execucao ex;
    const QVariant lido = ex.valor(QStringLiteral("SELECT count(*) FROM tb_Usina") + kDoProprietario,
                                   doProprietario(chave, proprietario));
    if (!ex.entregaErro(erro))
        return false;
    quantidade = lido.toInt();
    return true;
}

bool RecusaTransferencias(const ChaveRelatorio& chave, const QString& proprietario, std::optional<qint64> idUsina,
                          QString& mensagem, QSqlError* erro)
{
    Execucao ex;
    QVariantList valores = doProprietario(chave, proprietario);
    // The left joins keep a transfer in the list even when its mine, ore or municipality is not
    // found; ifnull then shows an empty text. An inner join would drop the line, and with it a
    // reason to refuse the delete.
    QString sql = QStringLiteral(
        "SELECT ifnull(m.DescMina, ''), t.VELM, t.AnoVELM, ifnull(k.DescMunicipio, ''), ifnull(o.DescMinerio, '') "
        "FROM tb_Minerio_Transferencia_Usina t "
        "LEFT JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND m.AnoBaseZev = t.AnoBaseZev "
        "AND m.IdMina = t.IdMina "
        "LEFT JOIN tb_Minerio o ON o.IdMinerio = t.IdMinerio "
        "LEFT JOIN tb_Municipio k ON k.IdMunicipio = t.IdMunicipio "
        "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.ProprietarioCPF_CNPJ = ?");
    if (idUsina) {
        sql += QStringLiteral(" AND t.IdUsina = ?");
        valores << *idUsina;
    }
    const auto linhas = ex.seleciona(sql, valores);
    if (!ex.entregaErro(erro))
        return false;
    QStringList transferencias;
    for (const QVariantList& l : *linhas) {
        // A six-digit VELM is shown split in two: "123456" with the year "2010" becomes
        // "123.456/2010".
        const QString velm = l.at(1).toString();
        transferencias << LinhaDaRecusa(TransferenciaQueRecusa{
            l.at(0).toString(), velm.left(3) + QLatin1Char('.') + velm.right(3) + QLatin1Char('/') + l.at(2).toString(),
            l.at(3).toString(), l.at(4).toString()});
    }
    // The return value tells only that the query ran. Whether the delete is refused is told by the
    // message, which stays empty when there is no transfer.
    mensagem = MensagemRecusaTransferencias(transferencias);
    return true;
}

QString LinhaDaRecusa(const TransferenciaQueRecusa& t)
{
    return QStringLiteral("Mina: ") + t.mina + QStringLiteral(", VELM: ") + t.processo +
           QStringLiteral(", Município: ") + t.municipio + QStringLiteral(", Minério: ") + t.minerio;
}

QString LinhaBeneficiadaDaRecusa(const QString& usina, const QString& minerio, const QString& produto)
{
    return QStringLiteral("Usina: ") + usina + QStringLiteral(", Minério/Produto: ") + minerio +
           QStringLiteral(", Produto Beneficiado: ") + produto;
}

QString MensagemRecusaTransferencias(const QStringList& linhas)
{
    // Callers take an empty text as "nothing refuses", so the heading must not be built for an
    // empty list.
    if (linhas.isEmpty())
        return {};
    QString mensagem = QStringLiteral("Primeiramente deverá(ão) ser excluída(s) a(s) seguinte(s) movimentação(ões) "
                                      "vinculada(s) a esta usina: \r");
    for (const QString& linha : linhas)
        mensagem += linha + QLatin1Char('\r');
    return mensagem + QStringLiteral("Após este procedimento, a usina poderá ser excluída.");
}

bool TemDependentesUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, bool& tem,
                         QSqlError* erro)
{
    Execucao ex;
    QStringList consultas;
    for (const char* tabela :
         {"tb_Usina_Investimento", "tb_Usina_Mao_Obra", "tb_Usina_Minerador_Maquina_Equipamento",
          "tb_Usina_Impacto_Ambiental", "tb_Usina_Acidente_Ambiental", "tb_Usina_Medida_Controle_Monitoramento",
          "tb_Balanco_Massa", "tb_Mov_Producao_Beneficiada_Projecao", "tb_Usina_Insumo"})
        consultas << QStringLiteral("SELECT 1 FROM ") + QLatin1String(tabela) + kDaUsina;
    consultas << QStringLiteral("SELECT 1 FROM tb_Usina") + kDaUsina +
                     QStringLiteral(" AND (EfluentesLiqGerados IS NOT NULL OR RejeitosSolidosGerados IS NOT NULL)");
    // A grouping of inputs or machines that lists the plant is a dependant too: the cascade takes the plant out
    // of it and rewrites its description.
    consultas << QStringLiteral("SELECT 1 FROM tb_Matriz_Energetica_Hidrica_Detalhe") + kDoProprietario +
                     QStringLiteral(" AND IdMina_Usina_Agua = ? AND Matriz IN ('E', 'H') AND Usina = 1");
    consultas << QStringLiteral("SELECT 1 FROM tb_Agrupamento_Detalhe") + kDoProprietario +
                     QStringLiteral(" AND IdMina_Usina = ? AND Usina = 1");
    // Each of the 12 queries takes the same four values in the same order, so they are appended
    // once per query, 48 in all. Streaming a QVariantList into another adds its elements and does
    // not nest it. A query added above must keep to these four placeholders.
    QVariantList valores;
    for (qsizetype i = 0; i < consultas.size(); ++i)
        valores << daUsina(chave, proprietario, idUsina);
    // The LIMIT applies to the whole union: one row from one query is enough for the answer.
    const bool achou = ex.existe(consultas.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" LIMIT 1"), valores);
    if (!ex.entregaErro(erro))
        return false;
    tem = achou;
    return true;
}

bool ExcluiProprietario(const ChaveRelatorio& chave, const QString& proprietario, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError falha;
        const bool temUsinas =
            ex.existe(QStringLiteral("SELECT 1 FROM tb_Usina") + kDoProprietario, doProprietario(chave, proprietario));
        // existe gives a plain false for a failed query too, so the error state is tested before
        // temUsinas is believed.
        if (!ex.ok())
            return false;
        if (temUsinas && !ExcluiDependenciasUsina(chave, proprietario, QString(), QString(), QString(), 8, &falha))
            return ex.falha(falha);
        return ex.executa(QStringLiteral("DELETE FROM tb_Proprietario_Usina") + kDoProprietario,
                          doProprietario(chave, proprietario));
    });
}

bool ExcluiUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError falha;
        // The dependent rows go while the plant's row still exists; the same 9 is what the screen
        // passes to the deletion dialog for a plant, and 8 for an owner.
        if (!ExcluiDependenciasUsina(chave, proprietario, QString::number(idUsina), QString(), QString(), 9, &falha))
            return ex.falha(falha);
        // The method and point rows are deleted ahead of the plant they belong to. A failure in
        // any of the three statements shows in ex.ok() below.
        for (const char* tabela : {"tb_Usina_Metodo_Beneficiamento", "tb_Coordenada_Geografica_Usina", "tb_Usina"})
            ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaUsina,
                       daUsina(chave, proprietario, idUsina));
        return ex.ok();
    });
}

} // namespace zev::usina
