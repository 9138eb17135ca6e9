#include "maintenance/CascataUnidades.h"

#include "maintenance/CascataTransferencias.h"
#include "maintenance/DescricoesAgrupamento.h"
#include "maintenance/ListasTabelas.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace zev {

namespace {

using cascata::Comando;
using cascata::EmSelecao;
using cascata::ExcluiEm;
using cascata::Linhas;
using cascata::Selecao;

const QString kVelm = QStringLiteral("VELM");
const QString kAnoVelm = QStringLiteral("AnoVELM");
const QString kIdMina = QStringLiteral("IdMina");
const QString kIdMinerio = QStringLiteral("IdMinerio");
const QString kIdMunicipio = QStringLiteral("IdMunicipio");
const QString kIdAguaMineral = QStringLiteral("IdAguaMineral");
const QString kProprietario = QStringLiteral("ProprietarioCPF_CNPJ");
const QString kIdUsina = QStringLiteral("IdUsina");
const QString kIdProduto = QStringLiteral("IdProdutoBeneficiado");
const QString kIdFonte = QStringLiteral("IdFonteCaptacao");
const QStringList kTitulo{kVelm, kAnoVelm};

bool recusa(Comando& ex, const QString& motivo)
{
    return ex.falha(QStringLiteral("Exclusão recusada: %1").arg(motivo));
}

QString naoPrevista()
{
    return QStringLiteral("combinação de chaves não prevista.");
}

bool tipoFora(Comando& ex, int tipo)
{
    return recusa(ex, QStringLiteral("tipo de exclusão %1 não previsto.").arg(tipo));
}

bool presente(const QString& texto)
{
    return !texto.trimmed().isEmpty();
}

bool tituloPresente(const QString& velm, const QString& anoVelm)
{
    return presente(velm + anoVelm);
}

// The keys a call passes, by column name: each statement names a key's value after its column
// (":IdMina"). A key the call leaves empty is absent.
struct Chaves {
    QVariantMap valores;

    bool tem(const QString& coluna) const { return valores.contains(coluna); }
};

void poeTitulo(Chaves& chaves, const QString& velm, const QString& anoVelm)
{
    if (tituloPresente(velm, anoVelm)) {
        chaves.valores.insert(kVelm, velm);
        chaves.valores.insert(kAnoVelm, anoVelm);
    }
}

// A present id as a number; an id that is not one is refused rather than matched as text.
bool poeId(Comando& ex, Chaves& chaves, const QString& coluna, const QString& texto)
{
    if (!presente(texto))
        return true;
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return recusa(ex, QStringLiteral("%1 \"%2\" não é um número.").arg(coluna, texto));
    chaves.valores.insert(coluna, n);
    return true;
}

// The report key on the alias's columns (on the table's own when no alias is given).
QString doRelatorio(const QString& alias = QString())
{
    const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
    return QStringLiteral("%1MineradorCPF_CNPJ = :cpf AND %1AnoBaseZev = :ano").arg(prefixo);
}

// Each key column equal to the value of the same name.
QString iguais(const QStringList& colunas, const QString& alias = QString())
{
    const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
    QStringList termos;
    for (const QString& coluna : colunas)
        termos << QStringLiteral("%1%2 = :%2").arg(prefixo, coluna);
    return termos.join(QStringLiteral(" AND "));
}

bool exclui(Comando& ex, const QString& tabela, const QString& condicao, const QVariantMap& valores)
{
    const QString onde = QStringLiteral(" WHERE ") + doRelatorio() + QStringLiteral(" AND ") + condicao;
    // The raw movement's substance correlations have no relation to their substance row: they go with it.
    if (tabela == QLatin1String("tb_Mov_Producao_Bruta_Substancia") &&
        !ex.executa(QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia_KVT") + onde, valores))
        return false;
    return ex.executa(QStringLiteral("DELETE FROM ") + tabela + onde, valores);
}

bool excluiFaixa(Comando& ex, const ListaTabelas& lista, int de, int ate, const QString& condicao,
                 const QVariantMap& valores)
{
    for (int slot = de; slot <= ate; ++slot)
        if (!exclui(ex, lista[slot], condicao, valores))
            return false;
    return true;
}

bool excluiSlots(Comando& ex, const ListaTabelas& lista, std::initializer_list<int> slots, const QString& condicao,
                 const QVariantMap& valores)
{
    for (const int slot : slots)
        if (!exclui(ex, lista[slot], condicao, valores))
            return false;
    return true;
}

// A whole mine or complex leaves nothing in the market tables, whatever its lines carried: the steps above follow
// its movement lines, and keep what no line reaches (a distribution that no buyer bought, the buyers of a product
// out of the movement, a cost group or projection of an ore, a cost of a use). Those rows would wait, unseen, for
// the next unit of the same number and go out in the delivery file meanwhile.
bool excluiMercadosDaMina(Comando& ex, const QString& daMina, const QVariantMap& valores)
{
    return excluiSlots(ex, gstrMatrizMercadoMina, {1, 2, 3, 5, 6, 7, 8, 9, 10, 16, 17, 18}, daMina, valores);
}

bool excluiMercadosDoComplexo(Comando& ex, const QString& doComplexo, const QVariantMap& valores)
{
    return excluiSlots(ex, gstrMatrizMercadoMina, {4, 11, 12, 13, 14, 15}, doComplexo, valores);
}

// ---- Raw and mineral-water production dependants -------------------------------------------------

// Each step reads its selection once, then deletes the report's rows it reaches with one statement per
// table.
bool bruta(Comando& ex, const Chaves& chaves, int tipo)
{
    const bool ladoBruto = tipo >= 1 && tipo <= 7;
    const bool ladoAgua = tipo == 1 || tipo == 2 || (tipo >= 12 && tipo <= 15);
    if (!ladoBruto && !ladoAgua)
        return true;

    const bool t = chaves.tem(kVelm);
    const bool m = chaves.tem(kIdMina);
    const bool o = chaves.tem(kIdMinerio);
    const bool u = chaves.tem(kIdMunicipio);
    const bool a = chaves.tem(kIdAguaMineral);
    // Only the combinations the callers pass: any other would select beyond what the caller names.
    QStringList bruto, deAgua;
    if (ladoBruto) {
        if (t && !m && !o && !u)
            bruto = kTitulo;
        else if (!t && m && !o && !u)
            bruto = {kIdMina};
        else if (t && m && !o && !u)
            bruto = QStringList{kIdMina} + kTitulo;
        else if (t && m && o && !u)
            bruto = QStringList{kIdMina, kIdMinerio} + kTitulo;
        else if (t && m && o && u)
            bruto = QStringList{kIdMina, kIdMinerio, kIdMunicipio} + kTitulo;
        else
            return recusa(ex, naoPrevista());
    }
    if (ladoAgua) {
        if (t && !u && !a)
            deAgua = kTitulo;
        else if (!t && !u && a)
            deAgua = {kIdAguaMineral};
        else if (t && !u && a)
            deAgua = QStringList{kIdAguaMineral} + kTitulo;
        else if (t && u && a)
            deAgua = QStringList{kIdAguaMineral, kIdMunicipio} + kTitulo;
        else
            return recusa(ex, naoPrevista());
    }

    const ListaTabelas& lista = gstrMatrizMercadoMina;
    const QVariantMap& valores = chaves.valores;
    if (ladoBruto) {
        QStringList brutoSemMunicipio = bruto;
        brutoSemMunicipio.removeAll(kIdMunicipio);
        const QString par = QStringLiteral("IdMina, IdMinerio");
        // Projection and by-products of the ores that have a reserve and a projection.
        const Selecao reservas{
            QStringLiteral("SELECT r.IdMina, r.IdMinerio FROM tb_Recurso_Mineral_Minerio r "
                           "JOIN tb_Mov_Producao_Bruta_Projecao p ON p.MineradorCPF_CNPJ = r.MineradorCPF_CNPJ "
                           "AND p.AnoBaseZev = r.AnoBaseZev AND p.IdMina = r.IdMina AND p.IdMinerio = r.IdMinerio "
                           "WHERE ") +
                doRelatorio(QStringLiteral("r")) + QStringLiteral(" AND ") +
                iguais(brutoSemMunicipio, QStringLiteral("r")),
            valores};
        if (!ExcluiEm(ex, lista, {16, 17}, reservas, par, EmSelecao(par)))
            return false;

        // The ores of the movement joined with a table keyed by mine and ore. The mine keeps its cost groups
        // and markets for all its lines: an ore that another line of the mine (another title or municipality)
        // still produces keeps them.
        const QString movimento =
            QStringLiteral(
                " FROM tb_Mov_Producao_Bruta_Minerio m JOIN %1 c ON c.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ "
                "AND c.AnoBaseZev = m.AnoBaseZev AND c.IdMina = m.IdMina AND c.IdMinerio = m.IdMinerio "
                "WHERE ") +
            doRelatorio(QStringLiteral("m")) + QStringLiteral(" AND ") + iguais(bruto, QStringLiteral("m")) +
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Minerio o WHERE "
                           "o.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND o.AnoBaseZev = m.AnoBaseZev AND "
                           "o.IdMina = m.IdMina AND o.IdMinerio = m.IdMinerio AND NOT (") +
            iguais(bruto, QStringLiteral("o")) + QStringLiteral("))");
        // Each ore cost group holding an ore of the movement goes whole.
        const QString grupo = QStringLiteral("IdMina, IdGrupoMinerio");
        if (!ExcluiEm(ex, lista, {1, 2, 3},
                      {QStringLiteral("SELECT m.IdMina, c.IdGrupoMinerio") + movimento.arg(lista[2]), valores}, grupo,
                      EmSelecao(grupo)))
            return false;
        // Buyers, distribution and sector consumption of the ores of the movement that have buyers.
        if (!ExcluiEm(ex, lista, {5, 6, 7, 8, 9, 10, 18},
                      {QStringLiteral("SELECT m.IdMina, m.IdMinerio") + movimento.arg(lista[10]), valores}, par,
                      EmSelecao(par)))
            return false;
    }
    if (ladoAgua) {
        // The water movement joined with a table keyed by complex and a column of the movement. The complex
        // keeps its cost of a use and its market of a package for all its lines: one that another line of the
        // complex (another title or municipality) still carries with figures keeps them. The movement writes
        // a row of every use for each line, zeros included; a row with no figure carries nothing.
        QStringList figuras;
        for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
            for (const char* coluna : {"Qtd", "Valor"})
                figuras << QStringLiteral("ifnull(o.%1%2, 0) <> 0").arg(QLatin1String(coluna), QLatin1String(mes));
        const QString outraLinha =
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_Movimentacao_Producao o WHERE "
                           "o.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND o.AnoBaseZev = m.AnoBaseZev AND "
                           "o.IdAguaMineral = m.IdAguaMineral AND %1 AND NOT (") +
            iguais(deAgua, QStringLiteral("o")) + QStringLiteral(") AND (") + figuras.join(QStringLiteral(" OR ")) +
            QStringLiteral("))");
        const QString movimento =
            QStringLiteral(" FROM tb_Agua_Mineral_Movimentacao_Producao m JOIN %1 c ON c.MineradorCPF_CNPJ = "
                           "m.MineradorCPF_CNPJ AND c.AnoBaseZev = m.AnoBaseZev AND c.IdAguaMineral = m.IdAguaMineral "
                           "AND c.%2 = m.%2 WHERE ") +
            doRelatorio(QStringLiteral("m")) + QStringLiteral(" AND ") + iguais(deAgua, QStringLiteral("m"));
        // Cost of the uses on the water movement.
        const QString uso = QStringLiteral("IdAguaMineral, IdUsoDestinacao");
        if (!ExcluiEm(ex, lista, {4},
                      {QStringLiteral("SELECT m.IdAguaMineral, m.IdUsoDestinacao") +
                           movimento.arg(lista[4], QStringLiteral("IdUsoDestinacao")) +
                           outraLinha.arg(QStringLiteral("o.IdUsoDestinacao = m.IdUsoDestinacao")),
                       valores},
                      uso, EmSelecao(uso)))
            return false;
        // Buyers and distribution of the package types bottled for sale (use 0; type 5 is consumption).
        const QString envase = QStringLiteral("IdAguaMineral, IdTipoEnvase");
        if (!ExcluiEm(ex, lista, {11, 12, 13, 14, 15},
                      {QStringLiteral("SELECT m.IdAguaMineral, m.IdTipoEnvase") +
                           movimento.arg(lista[15], QStringLiteral("IdTipoEnvase")) +
                           QStringLiteral(" AND m.IdTipoEnvase <> 5 AND m.IdUsoDestinacao = 0") +
                           outraLinha.arg(QStringLiteral("o.IdTipoEnvase = m.IdTipoEnvase AND o.IdUsoDestinacao = 0")),
                       valores},
                      envase, EmSelecao(envase)))
            return false;
    }
    return true;
}

// ---- Beneficiated dependants --------------------------------------------------------------------

const QString kJuncaoTransferencia = QStringLiteral(
    " FROM tb_Minerio_Transferencia_Usina t INNER JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ "
    "AND b.AnoBaseZev = t.AnoBaseZev AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND b.IdUsina = t.IdUsina "
    "AND b.IdMinerio = t.IdMinerio");

// porTitulo: the caller named a process number (the raw text, present when not blank on its own).
bool beneficiada(Comando& ex, const Chaves& chaves, bool porTitulo, int tipo)
{
    const bool t = chaves.tem(kVelm);
    const bool m = chaves.tem(kIdMina);
    const bool u = chaves.tem(kIdMunicipio);
    const bool o = chaves.tem(kIdMinerio);
    const bool p = chaves.tem(kProprietario);
    const bool s = chaves.tem(kIdUsina);
    const bool b = chaves.tem(kIdProduto);
    const QVariantMap& valores = chaves.valores;

    if (porTitulo || m) {
        QStringList termos;
        if (t && !m && !o && !u)
            termos = kTitulo;
        else if (!t && m && !o && !u)
            termos = {kIdMina};
        else if (t && m && !o && !u)
            termos = QStringList{kIdMina} + kTitulo;
        else if (t && m && o && !u)
            termos = QStringList{kIdMina, kIdMinerio} + kTitulo;
        else if (t && m && o && u)
            termos = QStringList{kIdMina, kIdMinerio, kIdMunicipio} + kTitulo;
        else
            return recusa(ex, naoPrevista());
        const QString transferencias = QStringLiteral(" WHERE ") + doRelatorio(QStringLiteral("t")) +
                                       QStringLiteral(" AND ") + iguais(termos, QStringLiteral("t"));
        // Every product that a receiving plant makes from the ore; the feed where the transfer was the
        // plant's whole supply from own mines.
        const Selecao produtos{
            QStringLiteral("SELECT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, v.IdProdutoBeneficiado") +
                kJuncaoTransferencia +
                QStringLiteral(" INNER JOIN tb_Mov_Producao_Beneficiada_Minerio v ON v.MineradorCPF_CNPJ = "
                               "b.MineradorCPF_CNPJ AND v.AnoBaseZev = b.AnoBaseZev AND v.ProprietarioCPF_CNPJ = "
                               "b.ProprietarioCPF_CNPJ AND v.IdUsina = b.IdUsina AND v.IdMinerio = b.IdMinerio") +
                transferencias,
            valores};
        const Selecao alimentacoes{
            QStringLiteral("SELECT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio") + kJuncaoTransferencia +
                transferencias +
                QStringLiteral(" AND (b.QtdMinerioMinasProprias = t.Quantidade OR t.UsinaPropriaMina IS NULL)"),
            valores};
        return cascata::VarreProdutos(ex, produtos) && cascata::VarreAlimentacoes(ex, alimentacoes);
    }

    QStringList termos;
    if (p && !s && !o && !b)
        termos = {kProprietario};
    else if (p && s && !o && !b)
        termos = {kProprietario, kIdUsina};
    else if (p && s && o && !b)
        termos = {kProprietario, kIdUsina, kIdMinerio};
    else if (p && s && o && b)
        termos = {kProprietario, kIdUsina, kIdMinerio, kIdProduto};
    else
        return recusa(ex, naoPrevista());
    const QString linhas = QStringLiteral(" FROM tb_Mov_Producao_Beneficiada_Minerio v WHERE ") +
                           doRelatorio(QStringLiteral("v")) + QStringLiteral(" AND ") +
                           iguais(termos, QStringLiteral("v"));
    // With a whole plant or owner, each input's feed goes too; the feed screen and the movement screen
    // (kinds 10 and 11) keep the feed.
    if (tipo != 10 && tipo != 11 &&
        !cascata::VarreAlimentacoes(
            ex, {QStringLiteral("SELECT v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdMinerio") + linhas, valores}))
        return false;
    return cascata::VarreProdutos(
        ex, {QStringLiteral("SELECT v.ProprietarioCPF_CNPJ, v.IdUsina, v.IdMinerio, v.IdProdutoBeneficiado") + linhas,
             valores});
}

// ---- Mineral research ---------------------------------------------------------------------------

// The research of the title's mines, or of the one mine the keys name.
bool limpaPesquisa(Comando& ex, const Chaves& chaves)
{
    QString minas = QStringLiteral("SELECT l.IdMina FROM tb_Mina_VELM_Minerador l WHERE ") +
                    doRelatorio(QStringLiteral("l")) + QStringLiteral(" AND ") + iguais(kTitulo, QStringLiteral("l")) +
                    QStringLiteral(" AND l.IdAguaMineral IS NULL AND l.IdMina IS NOT NULL");
    if (chaves.tem(kIdMina)) {
        minas += QStringLiteral(" AND l.IdMina = :IdMina");
    } else {
        // A mine that keeps another title keeps its research.
        minas += QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador o WHERE o.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ "
            "AND o.AnoBaseZev = l.AnoBaseZev AND o.IdMina = l.IdMina AND NOT (o.VELM = l.VELM AND o.AnoVELM = "
            "l.AnoVELM))");
    }
    const Linhas daPesquisa = ex.le({minas, chaves.valores});
    // The two map flags hold No, not Null: the research lists compare them with Yes and No.
    if (!ex.executaEm(daPesquisa, kIdMina,
                      QStringLiteral("UPDATE tb_Mina_Minerador SET PesquisaMineral = NULL, LevantamentoGeologicoArea = "
                                     "NULL, MapaGeologicoPlanimetrica = 0, MapaGeologicoPlanialtimetrica = 0, "
                                     "IdEscalaMapa = NULL, LevantamentoGeofisicoArea = NULL, PocoQtd = NULL, "
                                     "PocoMetragem = NULL, TunelGaleriaQtd = NULL, TunelGaleriaMetragem = NULL, "
                                     "TrincheiraQtd = NULL, TrincheiraMetragem = NULL WHERE ") +
                          doRelatorio() + QStringLiteral(" AND ") + EmSelecao(kIdMina)))
        return false;
    for (const char* tabela :
         {"tb_Mina_Minerador_Tipo_Sondagem", "tb_Mina_Minerador_Tipo_Amostragem", "tb_Mina_Minerador_Metodo_Geofisico"})
        if (!ex.excluiEm(QLatin1String(tabela), daPesquisa, kIdMina, EmSelecao(kIdMina)))
            return false;
    return true;
}

// ---- Matrices and groupings of a removed unit ---------------------------------------------------

// A matrix or grouping whose members are all being removed goes whole (its members, balance, own
// sources and items go with it through the relations); otherwise the removed units' names leave its
// description, then their member rows go. The description upkeep finds the units through the member
// rows, so those are deleted last. A unit is in one matrix of each kind and one grouping of each type,
// so the walk below visits one or (an owner's several plants) a few.
struct Conjunto {
    QString cabeca;
    QString detalhe;
    QString colunaTipo;
    QString colunaId;
    QString colunaUnidade;
    QString membroDistinto;
    bool (*atualizaDescricao)(const ChaveRelatorio&, qint64, const QString&, const QString&, const QString&,
                              const QString&, QSqlError*);
};

const Conjunto kMatrizes{QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                         QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe"),
                         QStringLiteral("Matriz"),
                         QStringLiteral("IdMatriz"),
                         QStringLiteral("IdMina_Usina_Agua"),
                         QStringLiteral("IdMina_Usina_Agua, ProprietarioCPF_CNPJ, Mina, Usina, AguaMineral"),
                         &AtualizaDescricaoMatriz};

const Conjunto kAgrupamentos{
    QStringLiteral("tb_Agrupamento"),  QStringLiteral("tb_Agrupamento_Detalhe"),
    QStringLiteral("TipoAgrupamento"), QStringLiteral("IdAgrupamento"),
    QStringLiteral("IdMina_Usina"),    QStringLiteral("IdMina_Usina, ProprietarioCPF_CNPJ, Mina, Usina, AguaMineral"),
    &AtualizaDescricaoAgrupamento};

qint64 conta(Comando& ex, const QString& sql, const QVariantMap& valores)
{
    return ex.seleciona(sql, valores).value(0).value(0).toLongLong();
}

// membros: the conditions on the member rows of the units removed, over the keys' values.
bool retiraUnidades(Comando& ex, const Conjunto& conjunto, const QString& tipo, const QString& letra,
                    const QString& membros, QVariantMap valores)
{
    valores.insert(QStringLiteral("tipoConjunto"), tipo);
    const QString doTipo = doRelatorio() + QStringLiteral(" AND %1 = :tipoConjunto").arg(conjunto.colunaTipo);
    const auto ids =
        ex.seleciona(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE ").arg(conjunto.colunaId, conjunto.detalhe) +
                         doTipo + QStringLiteral(" AND ") + membros,
                     valores);
    const QString contagem = QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT %1 FROM %2 WHERE ")
                                 .arg(conjunto.membroDistinto, conjunto.detalhe);
    for (const QVariantList& linha : ids) {
        QVariantMap doConjunto = valores;
        doConjunto.insert(QStringLiteral("conjunto"), linha.value(0));
        const QString esteConjunto = doTipo + QStringLiteral(" AND %1 = :conjunto").arg(conjunto.colunaId);
        const QString removidos = esteConjunto + QStringLiteral(" AND ") + membros;
        const qint64 total = conta(ex, contagem + esteConjunto + u')', doConjunto);
        const qint64 saem = conta(ex, contagem + removidos + u')', doConjunto);
        if (!ex.ok())
            return false;
        // Only a matrix or grouping whose single member goes is deleted whole; one that loses several
        // members at once (an owner's plants) keeps its own rows, as the user entered them.
        if (total == 1 && saem == 1) {
            if (!ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(conjunto.cabeca) + esteConjunto, doConjunto))
                return false;
            continue;
        }
        const auto unidades = ex.seleciona(
            QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE ").arg(conjunto.colunaUnidade, conjunto.detalhe) +
                removidos,
            doConjunto);
        for (const QVariantList& unidade : unidades) {
            QSqlError erro;
            if (!conjunto.atualizaDescricao(ex.chave(), unidade.value(0).toLongLong(), letra, tipo, QStringLiteral("E"),
                                            QString(), &erro))
                return ex.falha(erro);
        }
        if (!ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(conjunto.detalhe) + removidos, doConjunto))
            return false;
    }
    return ex.ok();
}

// Energy matrix, water matrix, then (when the unit can be a member of one) machinery and inputs groupings.
bool retiraDasMatrizesEAgrupamentos(Comando& ex, const QString& letra, const QString& membroMatriz,
                                    const QString& membroAgrupamento, const QVariantMap& valores)
{
    for (const char* tipo : {"E", "H"})
        if (!retiraUnidades(ex, kMatrizes, QLatin1String(tipo), letra, membroMatriz, valores))
            return false;
    for (const char* tipo : {"M", "I"})
        if (!retiraUnidades(ex, kAgrupamentos, QLatin1String(tipo), letra, membroAgrupamento, valores))
            return false;
    return true;
}

// The plants of other owners that send products into the owner's plants. The schema deletes those
// transfers with the plants they reach, while the sending movement line keeps the quantity it says it
// transferred: the user removes the transfers at the sending plant first.
bool semTransferenciasDeOutros(Comando& ex, const QVariantMap& valores)
{
    const auto remetentes = ex.seleciona(
        QStringLiteral(
            "SELECT DISTINCT ifnull(u.DescUsina, t.IdUsina) FROM tb_Transferencia_entre_Usinas t "
            "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND u.AnoBaseZev = t.AnoBaseZev "
            "AND u.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND u.IdUsina = t.IdUsina "
            "WHERE t.MineradorCPF_CNPJ = :cpf AND t.AnoBaseZev = :ano "
            "AND t.ProprietarioCPF_CNPJDestino = :ProprietarioCPF_CNPJ "
            "AND t.ProprietarioCPF_CNPJ <> :ProprietarioCPF_CNPJ ORDER BY 1"),
        valores);
    if (!ex.ok())
        return false;
    if (remetentes.isEmpty())
        return true;
    QStringList nomes;
    for (const QVariantList& remetente : remetentes)
        nomes << remetente.value(0).toString();
    return recusa(ex, QStringLiteral("usinas de outros proprietários transferem produtos para as usinas deste "
                                     "proprietário (%1). Exclua primeiro essas transferências na produção "
                                     "beneficiada das usinas de origem.")
                          .arg(nomes.join(QStringLiteral(", "))));
}

} // namespace

bool ExcluiDependenciasBruta(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                             const QString& idMina, const QString& idMinerio, const QString& idMunicipio,
                             const QString& idAguaMineral, int tipoExclusao, QSqlError* erro)
{
    return cascata::ExecutaCascata(chave, erro, [&](cascata::Comando& ex) {
        Chaves chaves;
        poeTitulo(chaves, velm, anoVelm);
        return poeId(ex, chaves, kIdMina, idMina) && poeId(ex, chaves, kIdMinerio, idMinerio) &&
               poeId(ex, chaves, kIdMunicipio, idMunicipio) && poeId(ex, chaves, kIdAguaMineral, idAguaMineral) &&
               bruta(ex, chaves, tipoExclusao);
    });
}

bool ExcluiDependenciasBeneficiada(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                                   const QString& idMina, const QString& idMunicipio, const QString& idMinerio,
                                   const QString& proprietario, const QString& idUsina, const QString& idProduto,
                                   int tipoExclusao, QSqlError* erro)
{
    return cascata::ExecutaCascata(chave, erro, [&](cascata::Comando& ex) {
        Chaves chaves;
        poeTitulo(chaves, velm, anoVelm);
        if (presente(proprietario))
            chaves.valores.insert(kProprietario, proprietario);
        return poeId(ex, chaves, kIdMina, idMina) && poeId(ex, chaves, kIdMunicipio, idMunicipio) &&
               poeId(ex, chaves, kIdMinerio, idMinerio) && poeId(ex, chaves, kIdUsina, idUsina) &&
               poeId(ex, chaves, kIdProduto, idProduto) && beneficiada(ex, chaves, presente(velm), tipoExclusao);
    });
}

bool ExcluiProcesso(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm, int modo, QSqlError* erro)
{
    return cascata::ExecutaCascata(chave, erro, [&](cascata::Comando& ex) {
        if (modo != 1 && modo != 2)
            return tipoFora(ex, modo);
        if (!tituloPresente(velm, anoVelm))
            return recusa(ex, naoPrevista());
        Chaves chaves;
        poeTitulo(chaves, velm, anoVelm);
        // The dependants are found through the title's transfers, movement and reserves: they go first.
        // The research goes while the title's links to its mines still exist. The operational
        // characterization (last slot) stays for the operational screen in mode 2.
        return beneficiada(ex, chaves, presente(velm), modo) && bruta(ex, chaves, modo) && limpaPesquisa(ex, chaves) &&
               excluiFaixa(ex, gstrMatrizProcesso, 1, modo == 1 ? 32 : 31, iguais(kTitulo), chaves.valores);
    });
}

bool ExcluiDependenciasMina(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                            const QString& idMina, const QString& idMunicipio, const QString& idMinerio,
                            int tipoExclusao, QSqlError* erro)
{
    return cascata::ExecutaCascata(chave, erro, [&](cascata::Comando& ex) {
        const int tipo = tipoExclusao;
        if (tipo < 3 || tipo > 7)
            return tipoFora(ex, tipo);
        const bool t = tituloPresente(velm, anoVelm);
        const bool u = presente(idMunicipio);
        const bool o = presente(idMinerio);
        const bool esperado = ((tipo == 3 || tipo == 5) && !t && !u && !o) || (tipo == 4 && t && !u && !o) ||
                              (tipo == 6 && t && !u && o) || (tipo == 7 && t && u && o);
        if (!presente(idMina) || !esperado)
            return recusa(ex, naoPrevista());
        Chaves chaves;
        poeTitulo(chaves, velm, anoVelm);
        if (!poeId(ex, chaves, kIdMina, idMina) || !poeId(ex, chaves, kIdMunicipio, idMunicipio) ||
            !poeId(ex, chaves, kIdMinerio, idMinerio))
            return false;
        const QVariantMap& valores = chaves.valores;

        if (!beneficiada(ex, chaves, presente(velm), tipo) || !bruta(ex, chaves, tipo))
            return false;
        // The whole grouping of titles of the mine goes, so the mine is left with no title.
        if (tipo == 4 && !limpaPesquisa(ex, chaves))
            return false;

        const ListaTabelas& lista = gstrMatrizMina;
        const QString daMina = iguais({kIdMina});
        const QString doTitulo = iguais(QStringList{kIdMina} + kTitulo);
        switch (tipo) {
        case 3:
            return excluiMercadosDaMina(ex, daMina, valores) && excluiFaixa(ex, lista, 1, 35, daMina, valores) &&
                   retiraDasMatrizesEAgrupamentos(
                       ex, QStringLiteral("M"),
                       QStringLiteral("IdMina_Usina_Agua = :IdMina AND Mina = 1 AND Usina = 0 AND AguaMineral = 0 "
                                      "AND ProprietarioCPF_CNPJ IS NULL"),
                       QStringLiteral("IdMina_Usina = :IdMina AND Mina = 1 AND Usina = 0 AND ProprietarioCPF_CNPJ IS "
                                      "NULL"),
                       valores);
        case 4:
            return excluiFaixa(ex, lista, 1, 17, doTitulo, valores);
        case 5:
            return excluiFaixa(ex, lista, 1, 17, daMina, valores);
        default: {
            // A CFEM ore group goes whole when it holds the ore. Group numbers repeat across municipalities,
            // so the group is deleted by its own municipality.
            const QString comOMinerio = doRelatorio() + QStringLiteral(" AND ") +
                                        iguais(tipo == 7 ? QStringList{kIdMina, kIdMinerio, kIdMunicipio} + kTitulo
                                                         : QStringList{kIdMina, kIdMinerio} + kTitulo);
            const QString grupo = QStringLiteral("IdMunicipio, IdGrupoMinerio");
            if (!ExcluiEm(
                    ex, lista, {6},
                    {QStringLiteral("SELECT IdMunicipio, IdGrupoMinerio FROM tb_CFEM_Grupo_Minerio_Detalhe WHERE ") +
                         comOMinerio,
                     valores},
                    grupo, doTitulo + QStringLiteral(" AND ") + EmSelecao(grupo), valores))
                return false;
            return tipo == 7 ||
                   excluiFaixa(ex, lista, 7, 15, iguais(QStringList{kIdMina, kIdMinerio} + kTitulo), valores);
        }
        }
    });
}

bool ExcluiDependenciasUsina(const ChaveRelatorio& chave, const QString& proprietario, const QString& idUsina,
                             const QString& idMinerio, const QString& idProduto, int tipoExclusao, QSqlError* erro)
{
    return cascata::ExecutaCascata(chave, erro, [&](cascata::Comando& ex) {
        const int tipo = tipoExclusao;
        if (tipo < 8 || tipo > 11)
            return tipoFora(ex, tipo);
        const bool s = presente(idUsina);
        const bool o = presente(idMinerio);
        const bool b = presente(idProduto);
        const bool esperado = (tipo == 8 && !s && !o && !b) || (tipo == 9 && s && !o && !b) ||
                              (tipo == 10 && s && o && !b) || (tipo == 11 && s && o && b);
        if (!presente(proprietario) || !esperado)
            return recusa(ex, naoPrevista());
        Chaves chaves;
        chaves.valores.insert(kProprietario, proprietario);
        if (!poeId(ex, chaves, kIdUsina, idUsina) || !poeId(ex, chaves, kIdMinerio, idMinerio) ||
            !poeId(ex, chaves, kIdProduto, idProduto))
            return false;
        const QVariantMap& valores = chaves.valores;
        if (tipo == 8 && !semTransferenciasDeOutros(ex, valores))
            return false;

        if (!beneficiada(ex, chaves, false, tipo))
            return false;
        if (tipo == 10 || tipo == 11)
            return true;

        QString membroMatriz = QStringLiteral(
            "ProprietarioCPF_CNPJ = :ProprietarioCPF_CNPJ AND Mina = 0 AND Usina = 1 AND AguaMineral = 0");
        QString membroAgrupamento =
            QStringLiteral("ProprietarioCPF_CNPJ = :ProprietarioCPF_CNPJ AND Mina = 0 AND Usina = 1");
        QStringList dasUsinas{kProprietario};
        if (tipo == 9) {
            dasUsinas << kIdUsina;
            membroMatriz += QStringLiteral(" AND IdMina_Usina_Agua = :IdUsina");
            membroAgrupamento += QStringLiteral(" AND IdMina_Usina = :IdUsina");
        }
        // The matrices and groupings come before the plants' own rows: their names are read from them.
        const ListaTabelas& lista = gstrMatrizUsina;
        const int ultimo = tipo == 8 ? 21 : 18;
        return excluiFaixa(ex, lista, 1, 10, iguais(dasUsinas), valores) &&
               retiraDasMatrizesEAgrupamentos(ex, QStringLiteral("U"), membroMatriz, membroAgrupamento, valores) &&
               excluiFaixa(ex, lista, 15, ultimo, iguais(dasUsinas), valores);
    });
}

bool ExcluiDependenciasAguaMineral(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm,
                                   const QString& idAguaMineral, const QString& idMunicipio, const QString& idFonte,
                                   int tipoExclusao, QSqlError* erro)
{
    return cascata::ExecutaCascata(chave, erro, [&](cascata::Comando& ex) {
        const int tipo = tipoExclusao;
        if (tipo < 12 || tipo > 15)
            return tipoFora(ex, tipo);
        const bool t = tituloPresente(velm, anoVelm);
        const bool u = presente(idMunicipio);
        const bool f = presente(idFonte);
        const bool esperado = (tipo == 12 && !t && !u && !f) || (tipo == 13 && t && !u && !f) ||
                              (tipo == 14 && t && u && f) || (tipo == 15 && t && u && !f);
        if (!presente(idAguaMineral) || !esperado)
            return recusa(ex, naoPrevista());
        Chaves chaves;
        poeTitulo(chaves, velm, anoVelm);
        if (!poeId(ex, chaves, kIdAguaMineral, idAguaMineral) || !poeId(ex, chaves, kIdMunicipio, idMunicipio) ||
            !poeId(ex, chaves, kIdFonte, idFonte))
            return false;
        const QVariantMap& valores = chaves.valores;

        if (!bruta(ex, chaves, tipo))
            return false;

        const ListaTabelas& lista = gstrMatrizAguaMineral;
        const QStringList doComplexo{kIdAguaMineral};
        const QStringList doTitulo = doComplexo + kTitulo;
        const QStringList doMunicipio = doTitulo + QStringList{kIdMunicipio};
        // Removing a title from a complex, a source or a movement leaves the complex's technicians alone.
        switch (tipo) {
        case 12:
            return excluiMercadosDoComplexo(ex, iguais(doComplexo), valores) &&
                   excluiFaixa(ex, lista, 1, 25, iguais(doComplexo), valores) &&
                   retiraDasMatrizesEAgrupamentos(
                       ex, QStringLiteral("A"),
                       QStringLiteral("IdMina_Usina_Agua = :IdAguaMineral AND Mina = 0 AND Usina = 0 AND "
                                      "AguaMineral = 1 AND ProprietarioCPF_CNPJ IS NULL"),
                       QStringLiteral("IdMina_Usina = :IdAguaMineral AND Mina = 0 AND Usina = 0 AND AguaMineral = 1 "
                                      "AND ProprietarioCPF_CNPJ IS NULL"),
                       valores);
        case 13:
            return excluiFaixa(ex, lista, 1, 13, iguais(doTitulo), valores);
        case 14:
            return excluiFaixa(ex, lista, 1, 8, iguais(doMunicipio), valores) &&
                   excluiFaixa(ex, lista, 9, 10, iguais(doMunicipio + QStringList{kIdFonte}), valores);
        default:
            return excluiFaixa(ex, lista, 1, 6, iguais(doMunicipio), valores);
        }
    });
}

} // namespace zev
