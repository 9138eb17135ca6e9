#include "maintenance/CascataItens.h"

#include "maintenance/CascataTransferencias.h"
#include "maintenance/ListasTabelas.h"

#include <QVariantMap>

#include <vector>

namespace zev {

namespace {

using cascata::Execucao;
using Tipo = TipoExclusaoItem;

// The report key of the selection's source rows (alias s).
const QString kChaveS = QStringLiteral(" AND s.MineradorCPF_CNPJ = :cpf AND s.AnoBaseZev = :ano");

QString mesmoRelatorio(const QString& a, const QString& b)
{
    return a + QStringLiteral(".MineradorCPF_CNPJ = ") + b + QStringLiteral(".MineradorCPF_CNPJ AND ") + a +
           QStringLiteral(".AnoBaseZev = ") + b + QStringLiteral(".AnoBaseZev");
}

// A selection over source rows s joined with the item's link row l: the FROM part and the conditions
// on the item (without the report key, which the caller adds to suit its statement).
struct Selecao {
    QString de;
    QString onde;
};

QVariantMap valoresItem(const ItemRelacionado& item)
{
    QVariantMap v{{QStringLiteral("velm"), item.VELM}, {QStringLiteral("anoVelm"), item.AnoVELM}};
    const auto poe = [&v](const char* nome, const std::optional<qint64>& valor) {
        if (valor)
            v.insert(QString::fromLatin1(nome), *valor);
    };
    poe("mina", item.IdMina);
    poe("agua", item.IdAguaMineral);
    poe("municipio", item.IdMunicipio);
    poe("minerio", item.IdMinerio);
    poe("substancia", item.IdSubstancia);
    poe("uso", item.IdUsoDestinacao);
    return v;
}

// Refuses an unknown kind, or a kind without the values its statements are restricted by: a
// statement must never run with a condition missing.
bool validaItem(Execucao& ex, const ItemRelacionado& item)
{
    bool titulo = true;
    std::vector<const std::optional<qint64>*> ids;
    switch (item.Tipo) {
    case Tipo::SubstanciaTitulo:
        ids = {&item.IdSubstancia};
        break;
    case Tipo::MunicipioTitulo:
        ids = {&item.IdMunicipio};
        break;
    case Tipo::TituloMina:
        ids = {&item.IdMina};
        break;
    case Tipo::MinerioMina:
        titulo = false;
        ids = {&item.IdMina, &item.IdMinerio};
        break;
    case Tipo::SubstanciaMinerio:
        ids = {&item.IdMina, &item.IdMinerio, &item.IdSubstancia};
        break;
    case Tipo::UsoFonte:
        ids = {&item.IdAguaMineral, &item.IdMunicipio, &item.IdUsoDestinacao};
        break;
    case Tipo::TituloAgrupamentoAgua:
        ids = {&item.IdAguaMineral};
        break;
    default:
        return ex.falha(QStringLiteral("Tipo de exclusão de item desconhecido: %1.").arg(static_cast<int>(item.Tipo)));
    }
    bool completo = !titulo || (!item.VELM.isEmpty() && !item.AnoVELM.isEmpty());
    for (const auto* id : ids)
        completo = completo && id->has_value();
    if (!completo)
        return ex.falha(
            QStringLiteral("Exclusão de item sem os dados do item (tipo %1).").arg(static_cast<int>(item.Tipo)));
    return ex.ok();
}

bool ramoMina(const ItemRelacionado& item)
{
    switch (item.Tipo) {
    case Tipo::SubstanciaTitulo:
        return !item.SubstanciaAgua;
    case Tipo::MunicipioTitulo:
    case Tipo::TituloMina:
    case Tipo::MinerioMina:
    case Tipo::SubstanciaMinerio:
        return true;
    default:
        return false;
    }
}

bool ramoAgua(const ItemRelacionado& item)
{
    switch (item.Tipo) {
    case Tipo::SubstanciaTitulo:
        return item.SubstanciaAgua;
    case Tipo::MunicipioTitulo:
    case Tipo::UsoFonte:
    case Tipo::TituloAgrupamentoAgua:
        return true;
    default:
        return false;
    }
}

// The raw-production lines the item reaches, through the item's own row (mine kinds only).
Selecao movimentoBruto(Tipo tipo)
{
    const QString rk = mesmoRelatorio(QStringLiteral("l"), QStringLiteral("s"));
    switch (tipo) {
    case Tipo::SubstanciaTitulo:
        return {
            QStringLiteral("FROM tb_Mov_Producao_Bruta_Substancia s JOIN tb_Substancia_VELM_Minerador l ON ") + rk +
                QStringLiteral(" AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM AND l.IdSubstancia = s.IdSubstancia"),
            QStringLiteral("s.VELM = :velm AND s.AnoVELM = :anoVelm AND s.IdSubstancia = :substancia")};
    case Tipo::MunicipioTitulo:
        return {QStringLiteral("FROM tb_Mov_Producao_Bruta_Minerio s JOIN tb_Municipio_VELM_Minerador l ON ") + rk +
                    QStringLiteral(" AND l.IdMunicipio = s.IdMunicipio AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM"),
                QStringLiteral("s.VELM = :velm AND s.AnoVELM = :anoVelm AND s.IdMunicipio = :municipio")};
    case Tipo::TituloMina:
        return {QStringLiteral("FROM tb_Mov_Producao_Bruta_Minerio s JOIN tb_Mina_VELM_Minerador l ON ") + rk +
                    QStringLiteral(" AND l.IdMina = s.IdMina AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM"),
                QStringLiteral("s.IdMina = :mina AND s.VELM = :velm AND s.AnoVELM = :anoVelm")};
    case Tipo::MinerioMina:
        return {QStringLiteral("FROM tb_Mov_Producao_Bruta_Minerio s JOIN tb_Mina_Minerador_Minerio l ON ") + rk +
                    QStringLiteral(" AND l.IdMina = s.IdMina AND l.IdMinerio = s.IdMinerio"),
                QStringLiteral("s.IdMina = :mina AND s.IdMinerio = :minerio")};
    case Tipo::SubstanciaMinerio:
        return {QStringLiteral("FROM tb_Mov_Producao_Bruta_Substancia s JOIN tb_Recurso_Mineral_Substancia l ON ") +
                    rk +
                    QStringLiteral(" AND l.IdMina = s.IdMina AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM"
                                   " AND l.IdMinerio = s.IdMinerio AND l.IdSubstancia = s.IdSubstancia"),
                QStringLiteral("s.IdMina = :mina AND s.VELM = :velm AND s.AnoVELM = :anoVelm AND s.IdMinerio = :minerio"
                               " AND s.IdSubstancia = :substancia")};
    default:
        return {};
    }
}

// The mineral-water movement the item reaches (water kinds only).
Selecao movimentoAgua(Tipo tipo)
{
    const QString de = QStringLiteral("FROM tb_Agua_Mineral_Movimentacao_Producao s JOIN ");
    const QString rk = mesmoRelatorio(QStringLiteral("l"), QStringLiteral("s"));
    const QString usoFonte =
        QStringLiteral("tb_Agua_Mineral_Fonte_Uso l ON ") + rk +
        QStringLiteral(" AND l.IdUsoDestinacao = s.IdUsoDestinacao AND l.IdAguaMineral = s.IdAguaMineral"
                       " AND l.IdMunicipio = s.IdMunicipio AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM");
    const QString vinculo =
        QStringLiteral("tb_Mina_VELM_Minerador l ON ") + rk +
        QStringLiteral(" AND l.IdAguaMineral = s.IdAguaMineral AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM");
    const QString titulo = QStringLiteral("s.VELM = :velm AND s.AnoVELM = :anoVelm");
    switch (tipo) {
    case Tipo::SubstanciaTitulo:
        return {de + vinculo, titulo};
    // Only the grouping the title leaves: another complex keeps its movement of the same title.
    case Tipo::TituloAgrupamentoAgua:
        return {de + vinculo, titulo + QStringLiteral(" AND s.IdAguaMineral = :agua")};
    case Tipo::MunicipioTitulo:
        return {de + usoFonte, titulo + QStringLiteral(" AND s.IdMunicipio = :municipio")};
    case Tipo::UsoFonte:
        return {de + usoFonte, titulo + QStringLiteral(" AND s.IdAguaMineral = :agua AND s.IdMunicipio = :municipio")};
    default:
        return {};
    }
}

// The ore transfers of the lines the item removes: the plants fed by them lose what they made of the
// ore. Limited to those lines, so a plant fed by a line that stays keeps its rows.
bool itemTransferencia(Execucao& ex, const ItemRelacionado& item)
{
    if (!ramoMina(item))
        return ex.ok();
    const QVariantMap valores = valoresItem(item);
    const Selecao mov = movimentoBruto(item.Tipo);
    const QString linhas = QStringLiteral(" AND EXISTS (SELECT 1 ") + mov.de + QStringLiteral(" WHERE ") + mov.onde +
                           QStringLiteral(" AND ") + mesmoRelatorio(QStringLiteral("s"), QStringLiteral("t")) +
                           QStringLiteral(" AND s.IdMina = t.IdMina AND s.VELM = t.VELM AND s.AnoVELM = t.AnoVELM"
                                          " AND s.IdMunicipio = t.IdMunicipio AND s.IdMinerio = t.IdMinerio)");
    const QString balanco = QStringLiteral(
        " FROM tb_Minerio_Transferencia_Usina t"
        " JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND b.AnoBaseZev = t.AnoBaseZev"
        " AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND b.IdUsina = t.IdUsina AND b.IdMinerio = t.IdMinerio");
    const QString filtro = QStringLiteral(" WHERE t.MineradorCPF_CNPJ = :cpf AND t.AnoBaseZev = :ano");

    const auto produtos = ex.seleciona(
        QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, m.IdProdutoBeneficiado") +
            balanco +
            QStringLiteral(" JOIN tb_Mov_Producao_Beneficiada_Minerio m ON m.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ"
                           " AND m.AnoBaseZev = b.AnoBaseZev AND m.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ"
                           " AND m.IdUsina = b.IdUsina AND m.IdMinerio = b.IdMinerio") +
            filtro + linhas,
        valores);
    for (const QVariantList& r : produtos)
        if (!cascata::VarreProduto(ex, r.value(0).toString(), r.value(1).toLongLong(), r.value(2).toLongLong(),
                                   r.value(3).toLongLong()))
            return false;

    const auto alimentacao = ex.seleciona(
        QStringLiteral("SELECT DISTINCT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio") + balanco + filtro +
            QStringLiteral(" AND (b.QtdMinerioMinasProprias = t.Quantidade OR t.UsinaPropriaMina IS NULL)") + linhas,
        valores);
    for (const QVariantList& r : alimentacao)
        if (!cascata::VarreAlimentacao(ex, r.value(0).toString(), r.value(1).toLongLong(), r.value(2).toLongLong()))
            return false;
    return ex.ok();
}

// Runs one delete per row of a selection over every table of a slot range, each restricted by the
// report key and by the row's values bound under the given names.
bool excluiPorLinha(Execucao& ex, const QList<QVariantList>& linhas, const ListaTabelas& lista,
                    std::initializer_list<int> slots, const QStringList& colunas, const QStringList& nomes)
{
    for (const QVariantList& linha : linhas) {
        QString condicao = QStringLiteral(" WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano");
        QVariantMap valores;
        for (int i = 0; i < colunas.size(); ++i) {
            condicao += QStringLiteral(" AND ") + colunas[i] + QStringLiteral(" = :") + nomes[i];
            valores.insert(nomes[i], linha.value(i));
        }
        for (const int slot : slots)
            if (!ex.executa(QStringLiteral("DELETE FROM ") + lista[slot] + condicao, valores))
                return false;
    }
    return ex.ok();
}

QString existeEm(const QString& tabela, const QString& colunas)
{
    QString sql = QStringLiteral(" EXISTS (SELECT 1 FROM ") + tabela + QStringLiteral(" d WHERE ") +
                  mesmoRelatorio(QStringLiteral("d"), QStringLiteral("s"));
    for (const QString& coluna : colunas.split(QLatin1Char(',')))
        sql += QStringLiteral(" AND d.") + coluna + QStringLiteral(" = s.") + coluna;
    return sql + QLatin1Char(')');
}

bool itemProjecao(Execucao& ex, const ItemRelacionado& item)
{
    const QVariantMap valores = valoresItem(item);
    const ListaTabelas& lista = gstrMatrizMercadoMina;
    const QStringList minaMinerio{QStringLiteral("IdMina"), QStringLiteral("IdMinerio")};
    const QStringList nomesMinaMinerio{QStringLiteral("mina"), QStringLiteral("minerio")};

    if (ramoMina(item)) {
        const Selecao mov = movimentoBruto(item.Tipo);
        const QString base = QStringLiteral("SELECT DISTINCT s.IdMina, s.IdMinerio ") + mov.de +
                             QStringLiteral(" WHERE ") + mov.onde + kChaveS + QStringLiteral(" AND");
        const QString chavePar = QStringLiteral("IdMina,IdMinerio");

        // Projection and by-products of the mine-ore pairs that have a projection.
        const auto projecoes = ex.seleciona(base + existeEm(lista[17], chavePar), valores);
        excluiPorLinha(ex, projecoes, lista, {16, 17}, minaMinerio, nomesMinaMinerio);

        // An ore cost group of the mine goes whole, with its other ores and its costs.
        const auto grupos = ex.seleciona(
            QStringLiteral("SELECT DISTINCT s.IdMina, d.IdGrupoMinerio ") + mov.de + QStringLiteral(" JOIN ") +
                lista[2] + QStringLiteral(" d ON ") + mesmoRelatorio(QStringLiteral("d"), QStringLiteral("s")) +
                QStringLiteral(" AND d.IdMina = s.IdMina AND d.IdMinerio = s.IdMinerio WHERE ") + mov.onde + kChaveS,
            valores);
        excluiPorLinha(ex, grupos, lista, {1, 2, 3}, {QStringLiteral("IdMina"), QStringLiteral("IdGrupoMinerio")},
                       {QStringLiteral("mina"), QStringLiteral("grupo")});

        // The mine's consumer market and distribution of the ore.
        const auto mercados = ex.seleciona(base + QStringLiteral(" (") + existeEm(lista[10], chavePar) +
                                               QStringLiteral(" OR") + existeEm(lista[6], chavePar) + QLatin1Char(')'),
                                           valores);
        excluiPorLinha(ex, mercados, lista, {5, 6, 7, 8, 9, 10}, minaMinerio, nomesMinaMinerio);
    }

    if (ramoAgua(item) && ex.ok()) {
        const Selecao agua = movimentoAgua(item.Tipo);
        const bool usoFonte = item.Tipo == Tipo::UsoFonte;
        const QString onde = QStringLiteral(" WHERE ") + agua.onde + kChaveS +
                             (usoFonte ? QStringLiteral(" AND s.IdUsoDestinacao = :uso") : QString()) +
                             QStringLiteral(" AND");

        // The complex's cost of the uses reached.
        const auto custos =
            ex.seleciona(QStringLiteral("SELECT DISTINCT s.IdAguaMineral, s.IdUsoDestinacao ") + agua.de + onde +
                             existeEm(lista[4], QStringLiteral("IdAguaMineral,IdUsoDestinacao")),
                         valores);
        excluiPorLinha(ex, custos, lista, {4}, {QStringLiteral("IdAguaMineral"), QStringLiteral("IdUsoDestinacao")},
                       {QStringLiteral("agua"), QStringLiteral("uso")});

        // The consumer market is the market of the water bottled for sale (use 0): unchecking another use
        // of a source leaves the complex's buyers and distribution alone.
        if (!usoFonte || item.IdUsoDestinacao.value_or(-1) == 0) {
            const QString chaveEnvase = QStringLiteral("IdAguaMineral,IdTipoEnvase");
            const auto mercados =
                ex.seleciona(QStringLiteral("SELECT DISTINCT s.IdAguaMineral, s.IdTipoEnvase ") + agua.de + onde +
                                 QStringLiteral(" (") + existeEm(lista[15], chaveEnvase) + QStringLiteral(" OR") +
                                 existeEm(lista[12], chaveEnvase) + QLatin1Char(')'),
                             valores);
            excluiPorLinha(ex, mercados, lista, {11, 12, 13, 14, 15},
                           {QStringLiteral("IdAguaMineral"), QStringLiteral("IdTipoEnvase")},
                           {QStringLiteral("agua"), QStringLiteral("envase")});
        }
    }
    return ex.ok();
}

bool blocoMina(Execucao& ex, const ItemRelacionado& item)
{
    const QVariantMap valores = valoresItem(item);
    const ListaTabelas& lista = gstrMatrizMina;
    const Selecao mov = movimentoBruto(item.Tipo);

    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT DISTINCT s.IdMina, s.VELM, s.AnoVELM, s.IdMunicipio, s.IdMinerio ") +
                         mov.de + QStringLiteral(" WHERE ") + mov.onde + kChaveS,
                     valores);
    const QString chaveLinha = QStringLiteral(" WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano AND IdMina = :mina"
                                              " AND VELM = :velm AND AnoVELM = :anoVelm AND IdMunicipio = :municipio");
    for (const QVariantList& r : linhas) {
        QVariantMap linha{{QStringLiteral("mina"), r.value(0)},
                          {QStringLiteral("velm"), r.value(1)},
                          {QStringLiteral("anoVelm"), r.value(2)},
                          {QStringLiteral("municipio"), r.value(3)},
                          {QStringLiteral("minerio"), r.value(4)}};
        // The line's CFEM ore groups go whole; the database takes their members and monthly figures.
        const auto grupos =
            ex.seleciona(QStringLiteral("SELECT DISTINCT IdGrupoMinerio FROM tb_CFEM_Grupo_Minerio_Detalhe") +
                             chaveLinha + QStringLiteral(" AND IdMinerio = :minerio"),
                         linha);
        for (const QVariantList& grupo : grupos) {
            QVariantMap valoresGrupo = linha;
            valoresGrupo.insert(QStringLiteral("grupo"), grupo.value(0));
            ex.executa(QStringLiteral("DELETE FROM ") + lista[6] + chaveLinha +
                           QStringLiteral(" AND IdGrupoMinerio = :grupo"),
                       valoresGrupo);
        }
        // The whole line goes, whatever substance the item was.
        for (int slot = 7; slot <= 15 && ex.ok(); ++slot) {
            // The substances' correlation rows would otherwise outlive them and travel with the report.
            if (slot == 14)
                ex.executa(QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia_KVT") + chaveLinha +
                               QStringLiteral(" AND IdMinerio = :minerio"),
                           linha);
            ex.executa(QStringLiteral("DELETE FROM ") + lista[slot] + chaveLinha +
                           QStringLiteral(" AND IdMinerio = :minerio"),
                       linha);
        }
        if (!ex.ok())
            return false;
    }

    // The mineral resources of the ores reached (a substance of an ore has its own row deleted by its screen).
    QString recursos;
    const QString rk = mesmoRelatorio(QStringLiteral("l"), QStringLiteral("s"));
    switch (item.Tipo) {
    case Tipo::SubstanciaTitulo:
        recursos = QStringLiteral("FROM tb_Recurso_Mineral_Substancia s JOIN tb_Substancia_VELM_Minerador l ON ") + rk +
                   QStringLiteral(" AND l.IdSubstancia = s.IdSubstancia AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM"
                                  " WHERE s.VELM = :velm AND s.AnoVELM = :anoVelm AND s.IdSubstancia = :substancia");
        break;
    case Tipo::TituloMina:
        recursos = QStringLiteral("FROM tb_Recurso_Mineral_Minerio s JOIN tb_Mina_VELM_Minerador l ON ") + rk +
                   QStringLiteral(" AND l.IdMina = s.IdMina AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM"
                                  " WHERE s.IdMina = :mina AND s.VELM = :velm AND s.AnoVELM = :anoVelm");
        break;
    case Tipo::MinerioMina:
        recursos = QStringLiteral("FROM tb_Recurso_Mineral_Minerio s JOIN tb_Mina_Minerador_Minerio l ON ") + rk +
                   QStringLiteral(" AND l.IdMina = s.IdMina AND l.IdMinerio = s.IdMinerio"
                                  " WHERE s.IdMina = :mina AND s.IdMinerio = :minerio");
        break;
    default:
        return ex.ok();
    }
    const auto reservas = ex.seleciona(
        QStringLiteral("SELECT DISTINCT s.VELM, s.AnoVELM, s.IdMina, s.IdMinerio ") + recursos + kChaveS, valores);
    return excluiPorLinha(
        ex, reservas, lista, {16, 17},
        {QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdMina"), QStringLiteral("IdMinerio")},
        {QStringLiteral("velm"), QStringLiteral("anoVelm"), QStringLiteral("mina"), QStringLiteral("minerio")});
}

bool blocoAgua(Execucao& ex, const ItemRelacionado& item)
{
    const QVariantMap valores = valoresItem(item);
    const ListaTabelas& lista = gstrMatrizAguaMineral;
    const QString titulo =
        QStringLiteral(" WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano AND VELM = :velm AND AnoVELM = :anoVelm");

    QString movimento =
        QStringLiteral("SELECT DISTINCT IdAguaMineral, IdMunicipio, IdUsoDestinacao FROM ") + lista[8] + titulo;
    switch (item.Tipo) {
    case Tipo::MunicipioTitulo:
        movimento += QStringLiteral(" AND IdMunicipio = :municipio");
        break;
    case Tipo::UsoFonte:
        movimento +=
            QStringLiteral(" AND IdAguaMineral = :agua AND IdMunicipio = :municipio AND IdUsoDestinacao = :uso");
        break;
    case Tipo::TituloAgrupamentoAgua:
        movimento += QStringLiteral(" AND IdAguaMineral = :agua");
        break;
    default:
        break;
    }
    const QString chaveLinha = titulo + QStringLiteral(" AND IdAguaMineral = :agua AND IdMunicipio = :municipio");
    for (const QVariantList& r : ex.seleciona(movimento, valores)) {
        const QVariantMap linha{{QStringLiteral("velm"), item.VELM},
                                {QStringLiteral("anoVelm"), item.AnoVELM},
                                {QStringLiteral("agua"), r.value(0)},
                                {QStringLiteral("municipio"), r.value(1)},
                                {QStringLiteral("uso"), r.value(2)}};
        for (int slot = 1; slot <= 6; ++slot)
            ex.executa(QStringLiteral("DELETE FROM ") + lista[slot] + chaveLinha, linha);
        for (int slot = 7; slot <= 8; ++slot)
            ex.executa(QStringLiteral("DELETE FROM ") + lista[slot] + chaveLinha +
                           QStringLiteral(" AND IdUsoDestinacao = :uso"),
                       linha);
        if (item.Tipo == Tipo::UsoFonte) {
            // Other uses of the same complex, title and municipality that moved nothing go too.
            const auto vazios = ex.seleciona(
                QStringLiteral("SELECT IdUsoDestinacao FROM ") + lista[8] + chaveLinha +
                    QStringLiteral(" GROUP BY IdAguaMineral, VELM, AnoVELM, IdMunicipio, IdUsoDestinacao"
                                   " HAVING SUM(QtdJan + QtdFev + QtdMar + QtdAbr + QtdMai + QtdJun + QtdJul + QtdAgo"
                                   " + QtdSet + QtdOut + QtdNov + QtdDez) = 0"),
                linha);
            for (const QVariantList& vazio : vazios) {
                QVariantMap valoresVazio = linha;
                valoresVazio.insert(QStringLiteral("uso"), vazio.value(0));
                ex.executa(QStringLiteral("DELETE FROM ") + lista[8] + chaveLinha +
                               QStringLiteral(" AND IdUsoDestinacao = :uso"),
                           valoresVazio);
            }
        }
        if (!ex.ok())
            return false;
    }

    if (item.Tipo == Tipo::SubstanciaTitulo || item.Tipo == Tipo::MunicipioTitulo ||
        item.Tipo == Tipo::TituloAgrupamentoAgua) {
        QString fontes =
            QStringLiteral("SELECT DISTINCT s.IdAguaMineral, s.IdMunicipio FROM ") + lista[13] +
            QStringLiteral(" s JOIN tb_Mina_VELM_Minerador l ON ") +
            mesmoRelatorio(QStringLiteral("l"), QStringLiteral("s")) +
            QStringLiteral(" AND l.IdAguaMineral = s.IdAguaMineral AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM"
                           " WHERE s.VELM = :velm AND s.AnoVELM = :anoVelm") +
            kChaveS;
        QString condicao = titulo;
        if (item.Tipo == Tipo::MunicipioTitulo) {
            fontes += QStringLiteral(" AND s.IdMunicipio = :municipio");
            condicao += QStringLiteral(" AND IdMunicipio = :municipio");
        } else if (item.Tipo == Tipo::TituloAgrupamentoAgua) {
            fontes += QStringLiteral(" AND s.IdAguaMineral = :agua");
            condicao += QStringLiteral(" AND IdAguaMineral = :agua AND IdMunicipio = :municipio");
        }
        for (const QVariantList& r : ex.seleciona(fontes, valores)) {
            const QVariantMap fonte{{QStringLiteral("velm"), item.VELM},
                                    {QStringLiteral("anoVelm"), item.AnoVELM},
                                    {QStringLiteral("agua"), r.value(0)},
                                    {QStringLiteral("municipio"), r.value(1)}};
            for (int slot = 9; slot <= 13; ++slot)
                ex.executa(QStringLiteral("DELETE FROM ") + lista[slot] + condicao, fonte);
        }
    }

    if (item.Tipo == Tipo::SubstanciaTitulo && ex.ok()) {
        // Without its water substance the title leaves every water complex of the report.
        const QString vinculos =
            QStringLiteral(" FROM ") + lista[14] + titulo + QStringLiteral(" AND IdAguaMineral IS NOT NULL");
        if (!ex.seleciona(QStringLiteral("SELECT 1") + vinculos + QStringLiteral(" LIMIT 1"), valores).isEmpty())
            ex.executa(QStringLiteral("DELETE") + vinculos, valores);
    }
    return ex.ok();
}

bool itemRelacionado(Execucao& ex, const ItemRelacionado& item)
{
    // The transfers and the movement lines are read before the steps after them delete those rows.
    if (!itemTransferencia(ex, item) || !itemProjecao(ex, item))
        return false;
    if (ramoMina(item) && !blocoMina(ex, item))
        return false;
    if (ramoAgua(item) && !blocoAgua(ex, item))
        return false;
    return ex.ok();
}

} // namespace

bool ExcluiItemRelacionado(const ChaveRelatorio& chave, const ItemRelacionado& item, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Execucao& ex) { return validaItem(ex, item) && itemRelacionado(ex, item); });
}

bool ExcluiItemTransferencia(const ChaveRelatorio& chave, const ItemRelacionado& item, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Execucao& ex) { return validaItem(ex, item) && itemTransferencia(ex, item); });
}

bool ExcluiItemProjecao(const ChaveRelatorio& chave, const ItemRelacionado& item, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Execucao& ex) { return validaItem(ex, item) && itemProjecao(ex, item); });
}

} // namespace zev
