#include "maintenance/CascataItens.h"

#include "maintenance/CascataTransferencias.h"
#include "maintenance/ListasTabelas.h"

#include <QVariantMap>

#include <vector>

namespace zev {

namespace {

using cascata::Comando;
using cascata::EmSelecao;
using cascata::ExcluiEm;
using cascata::Linhas;
using cascata::Selecao;
using Tipo = TipoExclusaoItem;

// The report key of the selection's source rows (alias s).
const QString kChaveS = QStringLiteral(" AND s.MineradorCPF_CNPJ = :cpf AND s.AnoBaseZev = :ano");

QString mesmoRelatorio(const QString& a, const QString& b)
{
    return a + QStringLiteral(".MineradorCPF_CNPJ = ") + b + QStringLiteral(".MineradorCPF_CNPJ AND ") + a +
           QStringLiteral(".AnoBaseZev = ") + b + QStringLiteral(".AnoBaseZev");
}

// The movement rows s that an item reaches, joined with the item's link row l: the FROM part and the
// conditions on the item (without the report key, which the caller adds to suit its statement).
struct Movimento {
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
bool validaItem(Comando& ex, const ItemRelacionado& item)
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
Movimento movimentoBruto(Tipo tipo)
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
Movimento movimentoAgua(Tipo tipo)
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

// The ore transfers the item reaches, as conditions on the transfer t. A title or an ore taken off a
// mine reaches every transfer of the mine under it, through the item's own row: the mine block deletes
// all their lines. A substance or a municipality taken off a title, and a substance taken off an ore,
// reach only the transfers of the lines the mine block deletes (the lines with the substance, or in the
// municipality); a line that stays keeps its transfer, so the plant fed by it keeps what it made of it.
QString transferenciasDoItem(Tipo tipo)
{
    const QString mesmoLink = mesmoRelatorio(QStringLiteral("l"), QStringLiteral("t"));
    switch (tipo) {
    case Tipo::TituloMina:
        return QStringLiteral(" AND t.IdMina = :mina AND t.VELM = :velm AND t.AnoVELM = :anoVelm AND EXISTS (SELECT 1 "
                              "FROM tb_Mina_VELM_Minerador l WHERE ") +
               mesmoLink + QStringLiteral(" AND l.IdMina = t.IdMina AND l.VELM = t.VELM AND l.AnoVELM = t.AnoVELM)");
    case Tipo::MinerioMina:
        return QStringLiteral(" AND t.IdMina = :mina AND t.IdMinerio = :minerio AND EXISTS (SELECT 1 FROM "
                              "tb_Mina_Minerador_Minerio l WHERE ") +
               mesmoLink + QStringLiteral(" AND l.IdMina = t.IdMina AND l.IdMinerio = t.IdMinerio)");
    default: {
        const Movimento mov = movimentoBruto(tipo);
        return QStringLiteral(" AND EXISTS (SELECT 1 ") + mov.de + QStringLiteral(" WHERE ") + mov.onde +
               QStringLiteral(" AND ") + mesmoRelatorio(QStringLiteral("s"), QStringLiteral("t")) +
               QStringLiteral(" AND s.IdMina = t.IdMina AND s.VELM = t.VELM AND s.AnoVELM = t.AnoVELM"
                              " AND s.IdMunicipio = t.IdMunicipio AND s.IdMinerio = t.IdMinerio)");
    }
    }
}

// At the plants that receive the transfers the item reaches: what they made of the ores, and their feed
// of an ore where the transfer was the plant's whole own-mine quantity or does not say whether the
// plant lies at the mine.
bool itemTransferencia(Comando& ex, const ItemRelacionado& item)
{
    if (!ramoMina(item))
        return ex.ok();
    const QVariantMap valores = valoresItem(item);
    const QString balanco = QStringLiteral(
        " FROM tb_Minerio_Transferencia_Usina t"
        " JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND b.AnoBaseZev = t.AnoBaseZev"
        " AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND b.IdUsina = t.IdUsina AND b.IdMinerio = t.IdMinerio");
    const QString transferencias =
        QStringLiteral(" WHERE t.MineradorCPF_CNPJ = :cpf AND t.AnoBaseZev = :ano") + transferenciasDoItem(item.Tipo);
    const Selecao produtos{
        QStringLiteral("SELECT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, m.IdProdutoBeneficiado") + balanco +
            QStringLiteral(" JOIN tb_Mov_Producao_Beneficiada_Minerio m ON m.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ"
                           " AND m.AnoBaseZev = b.AnoBaseZev AND m.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ"
                           " AND m.IdUsina = b.IdUsina AND m.IdMinerio = b.IdMinerio") +
            transferencias,
        valores};
    const Selecao alimentacao{
        QStringLiteral("SELECT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio") + balanco + transferencias +
            QStringLiteral(" AND (b.QtdMinerioMinasProprias = t.Quantidade OR t.UsinaPropriaMina IS NULL)"),
        valores};
    return cascata::VarreProdutos(ex, produtos) && cascata::VarreAlimentacoes(ex, alimentacao);
}

QString existeEm(const QString& tabela, const QString& colunas)
{
    QString sql = QStringLiteral(" EXISTS (SELECT 1 FROM ") + tabela + QStringLiteral(" d WHERE ") +
                  mesmoRelatorio(QStringLiteral("d"), QStringLiteral("s"));
    for (const QString& coluna : colunas.split(QLatin1Char(',')))
        sql += QStringLiteral(" AND d.") + coluna.trimmed() + QStringLiteral(" = s.") + coluna.trimmed();
    return sql + QLatin1Char(')');
}

bool itemProjecao(Comando& ex, const ItemRelacionado& item)
{
    const QVariantMap valores = valoresItem(item);
    const ListaTabelas& lista = gstrMatrizMercadoMina;

    if (ramoMina(item)) {
        const Movimento mov = movimentoBruto(item.Tipo);
        const QString base = QStringLiteral("SELECT s.IdMina, s.IdMinerio ") + mov.de + QStringLiteral(" WHERE ") +
                             mov.onde + kChaveS + QStringLiteral(" AND");
        const QString par = QStringLiteral("IdMina, IdMinerio");

        // Projection and by-products of the mine-ore pairs that have a projection.
        if (!ExcluiEm(ex, lista, {16, 17}, {base + existeEm(lista[17], par), valores}, par, EmSelecao(par)))
            return false;

        // An ore cost group of the mine goes whole, with its other ores and its costs.
        const QString grupo = QStringLiteral("IdMina, IdGrupoMinerio");
        const Selecao grupos{
            QStringLiteral("SELECT s.IdMina, d.IdGrupoMinerio ") + mov.de + QStringLiteral(" JOIN ") + lista[2] +
                QStringLiteral(" d ON ") + mesmoRelatorio(QStringLiteral("d"), QStringLiteral("s")) +
                QStringLiteral(" AND d.IdMina = s.IdMina AND d.IdMinerio = s.IdMinerio WHERE ") + mov.onde + kChaveS,
            valores};
        if (!ExcluiEm(ex, lista, {1, 2, 3}, grupos, grupo, EmSelecao(grupo)))
            return false;

        // The mine's consumer market and distribution of the ore.
        const Selecao mercados{base + QStringLiteral(" (") + existeEm(lista[10], par) + QStringLiteral(" OR") +
                                   existeEm(lista[6], par) + QLatin1Char(')'),
                               valores};
        if (!ExcluiEm(ex, lista, {5, 6, 7, 8, 9, 10}, mercados, par, EmSelecao(par)))
            return false;
    }

    if (ramoAgua(item)) {
        const Movimento agua = movimentoAgua(item.Tipo);
        const bool usoFonte = item.Tipo == Tipo::UsoFonte;
        const QString onde = QStringLiteral(" WHERE ") + agua.onde + kChaveS +
                             (usoFonte ? QStringLiteral(" AND s.IdUsoDestinacao = :uso") : QString()) +
                             QStringLiteral(" AND");

        // The complex's cost of the uses reached.
        const QString uso = QStringLiteral("IdAguaMineral, IdUsoDestinacao");
        if (!ExcluiEm(ex, lista, {4},
                      {QStringLiteral("SELECT s.IdAguaMineral, s.IdUsoDestinacao ") + agua.de + onde +
                           existeEm(lista[4], uso),
                       valores},
                      uso, EmSelecao(uso)))
            return false;

        // The consumer market is the market of the water bottled for sale (use 0): unchecking another use
        // of a source leaves the complex's buyers and distribution alone.
        if (!usoFonte || item.IdUsoDestinacao.value_or(-1) == 0) {
            const QString envase = QStringLiteral("IdAguaMineral, IdTipoEnvase");
            const Selecao mercados{QStringLiteral("SELECT s.IdAguaMineral, s.IdTipoEnvase ") + agua.de + onde +
                                       QStringLiteral(" (") + existeEm(lista[15], envase) + QStringLiteral(" OR") +
                                       existeEm(lista[12], envase) + QLatin1Char(')'),
                                   valores};
            if (!ExcluiEm(ex, lista, {11, 12, 13, 14, 15}, mercados, envase, EmSelecao(envase)))
                return false;
        }
    }
    return ex.ok();
}

bool blocoMina(Comando& ex, const ItemRelacionado& item)
{
    const QVariantMap valores = valoresItem(item);
    const ListaTabelas& lista = gstrMatrizMina;
    const Movimento mov = movimentoBruto(item.Tipo);

    const QString linha = QStringLiteral("IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio");
    const Linhas linhas = ex.le({QStringLiteral("SELECT s.IdMina, s.VELM, s.AnoVELM, s.IdMunicipio, s.IdMinerio ") +
                                     mov.de + QStringLiteral(" WHERE ") + mov.onde + kChaveS,
                                 valores});
    // The lines' CFEM ore groups go whole; the database takes their members and monthly figures.
    if (!ex.excluiEm(lista[6], linhas, linha,
                     QStringLiteral("(IdMina, VELM, AnoVELM, IdMunicipio, IdGrupoMinerio) IN (SELECT d.IdMina, d.VELM, "
                                    "d.AnoVELM, d.IdMunicipio, d.IdGrupoMinerio FROM tb_CFEM_Grupo_Minerio_Detalhe d "
                                    "WHERE d.MineradorCPF_CNPJ = :cpf AND d.AnoBaseZev = :ano AND (d.IdMina, d.VELM, "
                                    "d.AnoVELM, d.IdMunicipio, d.IdMinerio) IN (SELECT * FROM selecao))")))
        return false;
    // The whole line goes, whatever substance the item was.
    for (int slot = 7; slot <= 15; ++slot) {
        // The substances' correlation rows would otherwise outlive them and travel with the report.
        if (slot == 14 &&
            !ex.excluiEm(QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"), linhas, linha, EmSelecao(linha)))
            return false;
        if (!ex.excluiEm(lista[slot], linhas, linha, EmSelecao(linha)))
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
    // Without a substance condition: every substance of the ore goes with it.
    const QString reserva = QStringLiteral("VELM, AnoVELM, IdMina, IdMinerio");
    const Selecao reservas{QStringLiteral("SELECT s.VELM, s.AnoVELM, s.IdMina, s.IdMinerio ") + recursos + kChaveS,
                           valores};
    return ExcluiEm(ex, lista, {16, 17}, reservas, reserva, EmSelecao(reserva));
}

bool blocoAgua(Comando& ex, const ItemRelacionado& item)
{
    const QVariantMap valores = valoresItem(item);
    const ListaTabelas& lista = gstrMatrizAguaMineral;
    const QString titulo = QStringLiteral("VELM = :velm AND AnoVELM = :anoVelm AND ");

    QString movimento = QStringLiteral("SELECT IdAguaMineral, IdMunicipio, IdUsoDestinacao FROM ") + lista[8] +
                        QStringLiteral(" WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano AND VELM = :velm AND "
                                       "AnoVELM = :anoVelm");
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
    const Linhas linhas = ex.le({movimento, valores});
    const QString colunas = QStringLiteral("IdAguaMineral, IdMunicipio, IdUsoDestinacao");
    const QString doLocal = titulo + EmSelecao(QStringLiteral("IdAguaMineral, IdMunicipio"));
    const QString doUso = titulo + EmSelecao(colunas);
    for (int slot = 1; slot <= 6; ++slot)
        if (!ex.excluiEm(lista[slot], linhas, colunas, doLocal, valores))
            return false;
    if (!ex.excluiEm(lista[7], linhas, colunas, doUso, valores) ||
        !ex.excluiEm(lista[8], linhas, colunas, doUso, valores))
        return false;
    // Other uses of the same complex, title and municipality that moved nothing go too.
    if (item.Tipo == Tipo::UsoFonte &&
        !ex.excluiEm(lista[8], linhas, colunas,
                     titulo +
                         QStringLiteral("(IdAguaMineral, IdMunicipio, IdUsoDestinacao) IN (SELECT z.IdAguaMineral, "
                                        "z.IdMunicipio, z.IdUsoDestinacao FROM ") +
                         lista[8] +
                         QStringLiteral(" z WHERE z.MineradorCPF_CNPJ = :cpf AND z.AnoBaseZev = :ano AND z.VELM = :velm"
                                        " AND z.AnoVELM = :anoVelm AND (z.IdAguaMineral, z.IdMunicipio) IN (SELECT "
                                        "IdAguaMineral, IdMunicipio FROM selecao) GROUP BY z.IdAguaMineral, "
                                        "z.IdMunicipio, z.IdUsoDestinacao HAVING SUM(z.QtdJan + z.QtdFev + z.QtdMar + "
                                        "z.QtdAbr + z.QtdMai + z.QtdJun + z.QtdJul + z.QtdAgo + z.QtdSet + z.QtdOut + "
                                        "z.QtdNov + z.QtdDez) = 0)"),
                     valores))
        return false;

    if (item.Tipo == Tipo::SubstanciaTitulo || item.Tipo == Tipo::MunicipioTitulo ||
        item.Tipo == Tipo::TituloAgrupamentoAgua) {
        QString fontes =
            QStringLiteral("SELECT s.IdAguaMineral, s.IdMunicipio FROM ") + lista[13] +
            QStringLiteral(" s JOIN tb_Mina_VELM_Minerador l ON ") +
            mesmoRelatorio(QStringLiteral("l"), QStringLiteral("s")) +
            QStringLiteral(" AND l.IdAguaMineral = s.IdAguaMineral AND l.VELM = s.VELM AND l.AnoVELM = s.AnoVELM"
                           " WHERE s.VELM = :velm AND s.AnoVELM = :anoVelm") +
            kChaveS;
        // A substance takes every source of the title as soon as one is reached, a municipality or a
        // grouping only the sources it reaches.
        QString condicao = QStringLiteral("VELM = :velm AND AnoVELM = :anoVelm");
        if (item.Tipo == Tipo::MunicipioTitulo) {
            fontes += QStringLiteral(" AND s.IdMunicipio = :municipio");
            condicao = titulo + EmSelecao(QStringLiteral("IdMunicipio"));
        } else if (item.Tipo == Tipo::TituloAgrupamentoAgua) {
            fontes += QStringLiteral(" AND s.IdAguaMineral = :agua");
            condicao = titulo + QStringLiteral("IdAguaMineral = :agua AND ") + EmSelecao(QStringLiteral("IdMunicipio"));
        }
        if (!ExcluiEm(ex, lista, {9, 10, 11, 12, 13}, {fontes, valores}, QStringLiteral("IdAguaMineral, IdMunicipio"),
                      condicao, valores))
            return false;
    }

    // Without its water substance the title leaves every water complex of the report.
    if (item.Tipo == Tipo::SubstanciaTitulo &&
        !ex.executa(QStringLiteral("DELETE FROM ") + lista[14] +
                        QStringLiteral(" WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano AND ") + titulo +
                        QStringLiteral("IdAguaMineral IS NOT NULL"),
                    valores))
        return false;
    return ex.ok();
}

bool itemRelacionado(Comando& ex, const ItemRelacionado& item)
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
        chave, erro, [&](cascata::Comando& ex) { return validaItem(ex, item) && itemRelacionado(ex, item); });
}

bool ExcluiItemTransferencia(const ChaveRelatorio& chave, const ItemRelacionado& item, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Comando& ex) { return validaItem(ex, item) && itemTransferencia(ex, item); });
}

bool ExcluiItemProjecao(const ChaveRelatorio& chave, const ItemRelacionado& item, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Comando& ex) { return validaItem(ex, item) && itemProjecao(ex, item); });
}

} // namespace zev
