#include "mining/mercado/CompradoresMina.h"

#include "core/Numeros.h"
#include "core/Validacao.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/mercado/DistribuicaoMercadoMina.h"

#include <QVariant>

#include <cmath>

namespace zev::mineracao {

namespace {

const QString kDoMinerio =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? AND IdMinerio = ?");
const QString kDoComprador = kDoMinerio + QStringLiteral(" AND CPF_CNPJ = ?");

// Children before the buyer row.
const QStringList kTabelasComprador = {
    QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"), QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
    QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"), QStringLiteral("tb_Mina_Mercado_Consumidor")};

QVariantList doMinerio(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio)
{
    return {chave.declarante, chave.anoBase, idMina, idMinerio};
}

QVariantList doComprador(const ChaveRelatorio& chave, const ChaveComprador& c)
{
    return doMinerio(chave, c.idMina, c.idMinerio) << c.cpfCnpj;
}

bool apagaFilhos(Execucao& ex, const QVariantList& chave)
{
    for (qsizetype i = 0; i + 1 < kTabelasComprador.size(); ++i)
        ex.executa(QStringLiteral("DELETE FROM ") + kTabelasComprador.at(i) + kDoComprador, chave);
    return ex.ok();
}

bool gravaFilhos(Execucao& ex, const QVariantList& chave, const CompradorMina& d, qint64 idMinerio,
                 qint64 idProdutoBruto)
{
    const auto lote = [&](const QString& tabela, const QString& coluna, const QList<qint64>& ids) {
        QList<QVariantList> linhas;
        for (const qint64 id : ids)
            linhas << (QVariantList(chave) << id);
        return ex.executaLote(QStringLiteral("INSERT INTO ") + tabela +
                                  QStringLiteral(" (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, CPF_CNPJ, ") +
                                  coluna + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?)"),
                              linhas);
    };
    if (!lote(QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"), QStringLiteral("IdMunicipio"), d.municipios) ||
        !lote(QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"), QStringLiteral("IdPais"), d.paises) ||
        !lote(QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"), QStringLiteral("IdUsoDestinacao"),
              d.usos))
        return false;
    // The catalogue's own rows are kept as installed; only missing relations are added, marked as the user's.
    ex.executa(QStringLiteral("INSERT OR IGNORE INTO tb_Minerio_Produto_Bruto (IdMinerio, IdProdutoBruto, Inclusao) "
                              "VALUES (?, ?, 1)"),
               {idMinerio, idProdutoBruto});
    QList<QVariantList> usos;
    for (const qint64 uso : d.usos)
        usos << QVariantList{idProdutoBruto, uso};
    return ex.executaLote(QStringLiteral("INSERT OR IGNORE INTO tb_Produto_Bruto_Uso (IdProdutoBruto, "
                                         "IdUsoDestinacao, Inclusao) VALUES (?, ?, 1)"),
                          usos);
}

bool exigeProduto(Execucao& ex, qint64 idProdutoBruto)
{
    return idProdutoBruto > 0 || ex.recusa(QStringLiteral("Produto Bruto não informado."));
}

// Internal buyers' ids are punctuated, so only the country rows of external buyers hold plain numbers.
qint64 proximoNumero(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio)
{
    const QVariant maior = ex.valor(QStringLiteral("SELECT MAX(CAST(CPF_CNPJ AS INTEGER)) FROM "
                                                   "tb_Mina_Mercado_Consumidor_Pais") +
                                        kDoMinerio,
                                    doMinerio(chave, idMina, idMinerio));
    return maior.isNull() ? 1 : maior.toLongLong() + 1;
}

// A name left blank is stored as none; any other as it was typed.
QVariant nome(const std::optional<QString>& nome)
{
    return nome && !nome->trimmed().isEmpty() ? QVariant(*nome) : QVariant();
}

QList<qint64> ids(const std::optional<QList<QVariantList>>& linhas)
{
    QList<qint64> r;
    for (const QVariantList& l : *linhas)
        r << l.at(0).toLongLong();
    return r;
}

} // namespace

const QStringList& TabelasCompradorMina()
{
    return kTabelasComprador;
}

bool ExcluiCompradoresMinerio(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro)
{
    return ExcluiCompradoresPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, erro);
}

bool ExistemCompradores(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, DependenciaComprador tipo,
                        qint64 id, bool& existem, QSqlError* erro)
{
    return ExistemCompradoresPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, tipo, id, existem, erro);
}

bool ProximoNumeroExterno(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, qint64& numero, QSqlError* erro)
{
    Execucao ex;
    numero = proximoNumero(ex, chave, idMina, idMinerio);
    return ex.entregaErro(erro);
}

bool CompradorCadastrado(const ChaveRelatorio& chave, const ChaveComprador& comprador, bool& cadastrado,
                         QSqlError* erro)
{
    Execucao ex;
    cadastrado = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Mercado_Consumidor") + kDoComprador,
                           doComprador(chave, comprador));
    return ex.entregaErro(erro);
}

bool TotalComprado(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, double& total, QSqlError* erro)
{
    Execucao ex;
    total = ex.valor(QStringLiteral("SELECT TOTAL(Quantidade) FROM tb_Mina_Mercado_Consumidor") + kDoMinerio,
                     doMinerio(chave, idMina, idMinerio))
                .toDouble();
    return ex.entregaErro(erro);
}

bool LeComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, std::optional<CompradorMina>& dados,
                 QSqlError* erro)
{
    dados.reset();
    Execucao ex;
    const QVariantList k = doComprador(chave, comprador);
    const auto linha = ex.seleciona(
        QStringLiteral("SELECT MercadoConsumidor, Nome, Quantidade, Valor FROM tb_Mina_Mercado_Consumidor") +
            kDoComprador,
        k);
    const auto municipios =
        ex.seleciona(QStringLiteral("SELECT IdMunicipio FROM tb_Mina_Mercado_Consumidor_Municipio") + kDoComprador +
                         QStringLiteral(" ORDER BY IdMunicipio"),
                     k);
    const auto paises = ex.seleciona(QStringLiteral("SELECT IdPais FROM tb_Mina_Mercado_Consumidor_Pais") +
                                         kDoComprador + QStringLiteral(" ORDER BY IdPais"),
                                     k);
    const auto usos =
        ex.seleciona(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso") +
                         kDoComprador + QStringLiteral(" ORDER BY IdUsoDestinacao"),
                     k);
    if (!ex.ok())
        return ex.entregaErro(erro);
    if (linha->isEmpty())
        return true;
    const QVariantList& l = linha->first();
    CompradorMina d;
    d.cpfCnpj = comprador.cpfCnpj;
    d.mercado = l.at(0).toString();
    if (!l.at(1).isNull())
        d.nome = l.at(1).toString();
    d.quantidade = l.at(2).toDouble();
    d.valor = l.at(3).toDouble();
    d.municipios = ids(municipios);
    d.paises = ids(paises);
    d.usos = ids(usos);
    dados = d;
    return true;
}

bool IncluiComprador(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, CompradorMina& dados,
                     qint64 idProdutoBruto, QSqlError* erro)
{
    CompradorMina d = dados;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        if (!exigeProduto(ex, idProdutoBruto))
            return false;
        if (d.mercado == kMercadoExterno)
            d.cpfCnpj = QString::number(proximoNumero(ex, chave, idMina, idMinerio));
        const QVariantList k = doMinerio(chave, idMina, idMinerio) << d.cpfCnpj;
        if (ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Mercado_Consumidor") + kDoComprador, k))
            return ex.recusa(QStringLiteral("Este Consumidor já está cadastrado para o Minério informado."));
        if (!ex.executa(QStringLiteral("INSERT INTO tb_Mina_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                       "IdMinerio, CPF_CNPJ, MercadoConsumidor, Nome, Quantidade, Valor) VALUES (?, ?, "
                                       "?, ?, ?, ?, ?, ?, ?)"),
                        QVariantList(k) << d.mercado << nome(d.nome) << d.quantidade << d.valor))
            return false;
        return gravaFilhos(ex, k, d, idMinerio, idProdutoBruto);
    });
    if (ok)
        dados = d;
    return ok;
}

bool AlteraComprador(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, const CompradorMina& dados,
                     qint64 idProdutoBruto, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!exigeProduto(ex, idProdutoBruto))
            return false;
        const QVariantList k = doMinerio(chave, idMina, idMinerio) << dados.cpfCnpj;
        if (!ex.executa(QStringLiteral("UPDATE tb_Mina_Mercado_Consumidor SET MercadoConsumidor = ?, Nome = ?, "
                                       "Quantidade = ?, Valor = ?") +
                            kDoComprador,
                        QVariantList{dados.mercado, nome(dados.nome), dados.quantidade, dados.valor} + k))
            return false;
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(QStringLiteral("Comprador não cadastrado."));
        return apagaFilhos(ex, k) && gravaFilhos(ex, k, dados, idMinerio, idProdutoBruto);
    });
}

bool ExcluiComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QVariantList k = doComprador(chave, comprador);
        return apagaFilhos(ex, k) &&
               ex.executa(QStringLiteral("DELETE FROM tb_Mina_Mercado_Consumidor") + kDoComprador, k);
    });
}

ConsultaPorGrupos ConsultaCompradores(const ChaveRelatorio& chave)
{
    // A buyer is listed with its mine and its ore; the groups are the report's mines by name, each counted when the
    // list reaches it, so the list reads the buyers it shows whatever the report holds.
    const QString juncoes = QStringLiteral(
        "FROM tb_Mina_Mercado_Consumidor c "
        "JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = c.MineradorCPF_CNPJ AND m.AnoBaseZev = "
        "c.AnoBaseZev AND m.IdMina = c.IdMina JOIN tb_Minerio o ON o.IdMinerio = c.IdMinerio "
        "WHERE c.MineradorCPF_CNPJ = ? AND c.AnoBaseZev = ? AND c.IdMina IN (SELECT value FROM json_each(?))");
    const QString linhas =
        QStringLiteral(
            "SELECT c.MineradorCPF_CNPJ, c.AnoBaseZev, c.IdMina, m.DescMina, c.IdMinerio, o.DescMinerio, o.Unidade, "
            "c.CPF_CNPJ, c.MercadoConsumidor, CASE c.MercadoConsumidor WHEN 'I' THEN 'Interno' ELSE 'Externo' END "
            "AS vMercadoConsumidor, c.Nome, c.Quantidade, c.Valor, FormataNumero(c.Quantidade, '#,##0') "
            "AS vQuantidade, FormataNumero(c.Valor, '#,##0.00') AS vValor ") +
        juncoes +
        QStringLiteral(" ORDER BY o.DescMinerio COLLATE PTBR, vMercadoConsumidor, c.Nome COLLATE "
                       "PTBR, c.IdMina, c.IdMinerio, c.CPF_CNPJ LIMIT ? OFFSET ?");
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    return {
        ConsultaMinasPorNome(chave), {linhas, relatorio}, {QStringLiteral("SELECT count(*) ") + juncoes, relatorio}};
}

bool TotalVendido(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, double& total, QSqlError* erro)
{
    Execucao ex;
    total =
        ex.valor(QStringLiteral("SELECT TOTAL(QtdVendaJan + QtdVendaFev + QtdVendaMar + QtdVendaAbr + QtdVendaMai + "
                                "QtdVendaJun + QtdVendaJul + QtdVendaAgo + QtdVendaSet + QtdVendaOut + QtdVendaNov + "
                                "QtdVendaDez) FROM tb_Mov_Producao_Bruta_Venda") +
                     kDoMinerio,
                 doMinerio(chave, idMina, idMinerio))
            .toDouble();
    return ex.entregaErro(erro);
}

bool MercadosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, bool& interno, bool& externo,
                          QSqlError* erro)
{
    Execucao ex;
    const QString sql = QStringLiteral("SELECT 1 FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio") + kDoMinerio;
    interno = ex.existe(sql + QStringLiteral(" AND IdPais = 14"), doMinerio(chave, idMina, idMinerio));
    externo = ex.existe(sql + QStringLiteral(" AND IdPais <> 14"), doMinerio(chave, idMina, idMinerio));
    return ex.entregaErro(erro);
}

namespace {

// The sold ores of the report with a distribution line: the joins, then the conditions.
const QString kVendidosDistribuidos =
    QStringLiteral(" FROM tb_Mina_Distribuicao_Mercado_Consumidor d JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ "
                   "= d.MineradorCPF_CNPJ AND m.AnoBaseZev = d.AnoBaseZev AND m.IdMina = d.IdMina");
const QString kCondicaoVendidos =
    QStringLiteral(" d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
                   "tb_Mov_Producao_Bruta_Venda v WHERE v.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND v.AnoBaseZev = "
                   "d.AnoBaseZev AND v.IdMina = d.IdMina AND v.IdMinerio = d.IdMinerio)");

const QString kDestinos = QStringLiteral(" FROM tb_Mina_Distribuicao_Mercado_Consumidor_Municipio d") +
                          QStringLiteral(" WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.IdMina = ? AND "
                                         "d.IdMinerio = ?");

} // namespace

// Each mine of the report is looked up once, its distribution lines read up to the first with a sale, rather than
// every distribution line of the report joined to its mine and the mines made distinct again.
ConsultaLista ConsultaMinasCompradores(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                           "m.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM tb_Mina_Distribuicao_Mercado_Consumidor d "
                           "WHERE d.IdMina = m.IdMina AND") +
                kCondicaoVendidos + QStringLiteral(") ORDER BY m.DescMina COLLATE PTBR"),
            {chave.declarante, chave.anoBase, chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMineriosCompradores(const ChaveRelatorio& chave, qint64 idMina)
{
    return {QStringLiteral("SELECT DISTINCT o.IdMinerio, o.DescMinerio") + kVendidosDistribuidos +
                QStringLiteral(" JOIN tb_Minerio o ON o.IdMinerio = d.IdMinerio WHERE d.IdMina = ? AND") +
                kCondicaoVendidos + QStringLiteral(" ORDER BY o.DescMinerio COLLATE PTBR"),
            {idMina, chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaUFsDistribuidas(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio)
{
    return {QStringLiteral("SELECT DISTINCT d.IdUF") + kDestinos +
                QStringLiteral(" AND d.IdUF <> 'NC' AND d.IdPais = 14 ORDER BY d.IdUF"),
            doMinerio(chave, idMina, idMinerio)};
}

ConsultaLista ConsultaMunicipiosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio,
                                             const QString& idUF)
{
    return {
        QStringLiteral("SELECT DISTINCT u.IdMunicipio, u.DescMunicipio") +
            QString(kDestinos).replace(QStringLiteral(" WHERE "),
                                       QStringLiteral(" JOIN tb_Municipio u ON u.IdMunicipio = d.IdMunicipio WHERE ")) +
            QStringLiteral(" AND d.IdUF = ? ORDER BY u.DescMunicipio COLLATE PTBR"),
        doMinerio(chave, idMina, idMinerio) << idUF};
}

ConsultaLista ConsultaPaisesDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio)
{
    return {QStringLiteral("SELECT DISTINCT p.IdPais, p.DescPais") +
                QString(kDestinos).replace(QStringLiteral(" WHERE "),
                                           QStringLiteral(" JOIN tb_Pais p ON p.IdPais = d.IdPais WHERE ")) +
                QStringLiteral(" AND d.IdPais <> 14 ORDER BY p.IdPais"),
            doMinerio(chave, idMina, idMinerio)};
}

ConsultaLista ConsultaUsosDistribuidos(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio)
{
    return {QStringLiteral("SELECT DISTINCT u.IdUsoDestinacao, u.DescGrupoUsoDestinacao || ' - ' || "
                           "u.DescUsoDestinacao AS DescUso FROM tb_Mina_Consumo_Setorial s JOIN tb_Uso_Destinacao u "
                           "ON u.IdUsoDestinacao = s.IdUsoDestinacao WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev "
                           "= ? AND s.IdMina = ? AND s.IdMinerio = ? ORDER BY u.IdUsoDestinacao"),
            doMinerio(chave, idMina, idMinerio)};
}

ConsultaLista ConsultaProdutosBrutos()
{
    return {QStringLiteral("SELECT IdProdutoBruto, DescProdutoBruto FROM tb_Produto_Bruto_Comercializado ORDER BY "
                           "DescProdutoBruto COLLATE PTBR"),
            {}};
}

bool MineriosDoComprador(const ChaveRelatorio& chave, qint64 idMina, const QString& cpfCnpj, QList<qint64>& minerios,
                         QSqlError* erro)
{
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdMinerio FROM tb_Mina_Mercado_Consumidor WHERE "
                                                    "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? AND "
                                                    "CPF_CNPJ = ? ORDER BY IdMinerio"),
                                     {chave.declarante, chave.anoBase, idMina, cpfCnpj});
    if (!ex.ok())
        return ex.entregaErro(erro);
    minerios = ids(linhas);
    return true;
}

bool LeItensComprador(const ChaveRelatorio& chave, const ChaveComprador& comprador, const QString& mercado,
                      QList<ItemComprador>& destinos, QList<ItemComprador>& usos, QSqlError* erro)
{
    destinos.clear();
    usos.clear();
    Execucao ex;
    const QVariantList k = doComprador(chave, comprador);
    const QString doFilho = QStringLiteral(" WHERE f.MineradorCPF_CNPJ = ? AND f.AnoBaseZev = ? AND f.IdMina = ? AND "
                                           "f.IdMinerio = ? AND f.CPF_CNPJ = ?");
    const auto lidos =
        mercado == kMercadoInterno
            ? ex.seleciona(QStringLiteral("SELECT f.IdMunicipio, u.IdUF || '-' || u.DescMunicipio FROM "
                                          "tb_Mina_Mercado_Consumidor_Municipio f JOIN tb_Municipio u ON "
                                          "u.IdMunicipio = f.IdMunicipio") +
                               doFilho + QStringLiteral(" ORDER BY f.IdMunicipio"),
                           k)
            : ex.seleciona(QStringLiteral("SELECT f.IdPais, p.DescPais FROM tb_Mina_Mercado_Consumidor_Pais f JOIN "
                                          "tb_Pais p ON p.IdPais = f.IdPais") +
                               doFilho + QStringLiteral(" ORDER BY f.IdPais"),
                           k);
    const auto usosLidos = ex.seleciona(
        QStringLiteral("SELECT f.IdUsoDestinacao, u.DescGrupoUsoDestinacao || ' - ' || u.DescUsoDestinacao FROM "
                       "tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso f JOIN tb_Uso_Destinacao u ON u.IdUsoDestinacao "
                       "= f.IdUsoDestinacao") +
            doFilho + QStringLiteral(" ORDER BY f.IdUsoDestinacao"),
        k);
    if (!ex.ok())
        return ex.entregaErro(erro);
    for (const QVariantList& l : *lidos)
        destinos << ItemComprador{l.at(0).toLongLong(), l.at(1).toString()};
    for (const QVariantList& l : *usosLidos)
        usos << ItemComprador{l.at(0).toLongLong(), l.at(1).toString()};
    return true;
}

std::optional<FalhaComprador> CriticaQuantidadeComprada(const EntradaCriticaComprador& e)
{
    const QString obrigatorio = QStringLiteral("Campo obrigatório não informado.");
    if (!e.minaEscolhida)
        return FalhaComprador{AlvoComprador::Mina, obrigatorio};
    if (!e.minerioEscolhido)
        return FalhaComprador{AlvoComprador::Minerio, obrigatorio};
    if (!e.mercado)
        return std::nullopt;
    if (*e.mercado == 0) {
        if (e.cpfCnpj.trimmed().isEmpty())
            return FalhaComprador{AlvoComprador::Id, obrigatorio};
        if (e.nome.trimmed().isEmpty())
            return FalhaComprador{AlvoComprador::Nome, obrigatorio};
    }
    if (e.quantidade == 0)
        return FalhaComprador{AlvoComprador::Quantidade, obrigatorio};
    // Compared in whole units of the stored precision, so that sums of decimals do not miss an equal total.
    const auto emUnidades = [](double v) { return std::llround(v * 10000); };
    if (emUnidades(e.quantidade) + emUnidades(e.totalComprado) - emUnidades(e.quantidadeAnterior) >
        emUnidades(e.totalVendido))
        return FalhaComprador{AlvoComprador::Quantidade,
                              QStringLiteral("A quantidade total informada para a Mina: ") + e.mina +
                                  QStringLiteral(" e o Minério: ") + e.minerio +
                                  QStringLiteral("\r\nnão pode exceder a quantidade total de vendas declarada: ") +
                                  FormataNumero(e.totalVendido, u"#,##0") + u' ' + e.unidade + u'.'};
    if (e.valor.trimmed().isEmpty() || ValorNumerico(e.valor) == 0)
        return FalhaComprador{AlvoComprador::Valor, obrigatorio};
    // The marketed product feeds the shared catalogue relations: without one nothing could be related.
    if (!e.produtoEscolhido)
        return FalhaComprador{AlvoComprador::Produto, obrigatorio};
    if (e.usos == 0)
        return FalhaComprador{AlvoComprador::Uso, obrigatorio};
    if (e.destinos == 0)
        return FalhaComprador{AlvoComprador::Destino, obrigatorio};
    return std::nullopt;
}

IdCompradorLido LeIdComprador(const QString& texto)
{
    // The digits of an id typed bare or with its separators; none when anything else is in it.
    QString digitos;
    for (const QChar c : texto) {
        if (c.isDigit()) {
            digitos += c;
        } else if (c != u'.' && c != u'-' && c != u'/') {
            digitos.clear();
            break;
        }
    }
    if (digitos.size() == 11 && ValidaCPF(digitos))
        return {FormataCPF(digitos), {}};
    if (digitos.size() == 14 && ValidaCNPJRaiz(digitos))
        return {FormataCNPJ(digitos), {}};
    return {{}, digitos.size() == 11 ? QStringLiteral("CPF/CNPJ Inválido.") : QStringLiteral("CPF/CNPJ Inválido!")};
}

} // namespace zev::mineracao
