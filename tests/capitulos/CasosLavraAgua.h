/*
 * Pairs five findings with the steps that clear them, written once and run for two kinds of unit.
 * UnidadesLavra() gives one UnidadeLavra for the mine and one for the complex, holding the SQL
 * fragments, screens and messages in which they differ; CasosLavraAgua() takes the one asked for
 * and turns it into five Caso rows keyed by name. A row carries the SQL that spoils the report,
 * the message this should raise and a function that clears it by typing on the unit's screen.
 * Names and messages are matched by index, so both lists must keep one order.
 */
#pragma once
// The rows of the findings that the mining and the mineral-water chapters share (CriticasResolvidas.h): one table, a
// row for each of the two units, the mine Falha and the complex Falha, each cleared on its chapter's twin screen.
#include "CriticasResolvidas.h"
#include "mining/investimento/frmMinCusInv.h"
#include "mining/maoobra/frmMinMaoObra.h"
#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"
#include "mining/tecnico/frmMinRTExecLavra.h"
#include "water/investimento/frmAguaMineralInvestimento.h"
#include "water/maoobra/frmAguaMineralMaoObra_Acidente.h"
#include "water/mercado/frmAguaMineralMercConsumidorDistribuicao.h"
#include "water/tecnico/frmAguaMineralRespLavra.h"

namespace zev::teste::resolvidas {

// What the mine and the complex differ in: their rows, tables and screens, the names of the rows and the check's words.
struct UnidadeLavra {
    Unidade unidade;
    // A WHERE clause with a leading space, because it is appended straight to the end of a
    // statement: "DELETE FROM tb_Mina_Minerador_Mao_Obra" + " WHERE IdMina = 2". Tables shared by
    // both units are narrowed to one of them by the id column it names.
    QString onde;   // the unit Falha's rows
    QString coluna; // its id in the screens' lists
    QString nome;
    QString tabela; // the unit's own table
    QString tabelaDistribuicao;
    // The three openers return a base class of the two units' screens, so that the rows can drive
    // either screen through one type. They open the screen when called, not when the table is
    // built.
    std::function<TelaTecnicoLavra*(Palco&)> tecnico;
    std::function<TelaInvestimento*(Palco&)> investimento;
    std::function<TelaMaoObra*(Palco&)> maoDeObra;
    bool consolidado; // the first workforce saved shows the report's consolidated workforce
    // A plain function pointer is enough, as it points to an instance of the alteraDistribuicao
    // template and captures nothing. It gets the id column, the id and the typing to be done on
    // the screen.
    void (*distribuicao)(Palco&, const QString&, qint64, const std::function<void(const MaosDistribuicao&)>&);
    // Each row's name and the check's message, in the order of the findings below.
    QStringList nomes;
    // Index 0 is the technician's frequency, 1 the profession, 2 investments, 3 workforce and 4
    // distribution, in nomes as here. The texts keep their own endings, with or without a space
    // after the colon, so a change here has to go with the message the check gives.
    QStringList mensagens;
    QString ato; // the act of the technician of another profession, asked with it
};

inline QList<UnidadeLavra> UnidadesLavra()
{
    return {
        {Unidade::Mina,
         QStringLiteral(" WHERE IdMina = 2"),
         QStringLiteral("IdMina"),
         kMinaFalha.nome,
         QStringLiteral("tb_Mina_Minerador"),
         QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
         [](Palco& p) { return p.abre<frmMinRTExecLavra>(); },
         [](Palco& p) { return p.abre<frmMinCusInv>(); },
         [](Palco& p) { return p.abre<frmMinMaoObra>(); },
         true,
         &alteraDistribuicao<frmMinaMercConsumidorDistribuicao>,
         {QStringLiteral("mine: technician assisting at another frequency, unspecified"),
          QStringLiteral("mine: technician of another profession, unspecified"),
          QStringLiteral("mine: no answer on investments"), QStringLiteral("mine with movement and no workforce"),
          QStringLiteral("mine: distribution below 80 %")},
         {QStringLiteral("É necessário especificar a freqüência de assistência do(s) Responsável(is) Técnico(s) pela "
                         "execução da Lavra/Mina, quando 'Outra': "),
          QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do(s) "
                         "Responsável(is) Técnico(s) pela execução da Lavra/Mina, quando 'Outros': "),
          QStringLiteral("Não há informação sobre Investimento da(s) seguinte(s) Mina(s): "),
          QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Mina(s): "),
          QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
                         "Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda e/ou Transferência para "
                         "Transformação (pelo menos 80% da distribuição deverá ser informada): ")},
         QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a(s) categoria(s) a atuar(em) como "
                        "Responsável(is) Técnico(s) pela execução da Lavra/Mina abaixo: ")},
        {Unidade::Complexo,
         QStringLiteral(" WHERE IdAguaMineral = 2"),
         QStringLiteral("IdAguaMineral"),
         kComplexoFalha.nome,
         QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
         QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
         [](Palco& p) { return p.abre<frmAguaMineralRespLavra>(); },
         [](Palco& p) { return p.abre<frmAguaMineralInvestimento>(); },
         [](Palco& p) { return p.abre<frmAguaMineralMaoObra_Acidente>(); },
         false,
         &alteraDistribuicao<frmAguaMineralMercConsumidorDistribuicao>,
         {QStringLiteral("water: technician assisting at another frequency, unspecified"),
          QStringLiteral("water: technician of another profession, unspecified"),
          QStringLiteral("water: no answer on investments"),
          QStringLiteral("water: complex with movement and no workforce"),
          QStringLiteral("water: distribution below 80 %")},
         {QStringLiteral("É necessário especificar a freqüência de assistência do(s) Responsável(is) Técnico(s) pela "
                         "execução da Lavra/Complexo(s) de Envasamento e/ou Balneário(s), quando 'Outra':"),
          QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do(s) "
                         "Responsável(is) Técnico(s) pela execução da Lavra/Complexo(s) de Envasamento e/ou "
                         "Balneário(s), quando 'Outros':"),
          QStringLiteral("Não há informação sobre Investimentos do(s) seguinte(s) Complexo(s) de Envasamento e/ou "
                         "Balneário(s):"),
          QStringLiteral("Não há informação sobre Mão-de-Obra do(s) seguinte(s) Complexo(s) de Envasamento e/ou "
                         "Balneário(s) que tiveram Movimentação de Produção:"),
          QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Distribuição do(s) seguinte(s) "
                         "Complexo(s) de Envasamento e/ou Balneário(s)/Linha de Envase que tiveram Movimentação de "
                         "Produção - Venda (pelo menos 80% da distribuição deverá ser informada):")},
         QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a(s) categoria(s) a atuar(em) como "
                        "Responsável(is) Técnico(s) pela execução da Lavra/Complexo(s) de Envasamento e/ou "
                        "Balneário(s) abaixo: ")},
    };
}

// The shared findings of the unit given (a mine or a complex).
inline std::map<QString, Caso> CasosLavraAgua(Unidade unidade)
{
    std::map<QString, Caso> t;
    for (const UnidadeLavra& u : UnidadesLavra()) {
        // The other unit is skipped, so a call yields five rows. Their names start with "mine" or
        // "water", which keeps the two sets apart when they go into one map.
        if (u.unidade != unidade)
            continue;
        // The technician's period: another frequency or profession, unnamed.
        t[u.nomes.at(0)] = {
            u.unidade,
            {QStringLiteral("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                            "ResponsavelTecnicoLavraFrequenciaAssistencia = '4', DescFreqAssistenciaOutros = NULL") +
             u.onde},
            u.mensagens.at(0),
            [u](Palco& p) {
                // u is captured by value because the list it refers to is a temporary that ends
                // with the loop, while this function runs later from the returned map. The 2 is
                // the unit's id, the same as in onde, and u.coluna says in which column to look
                // for it.
                especificaTecnico(p, u.tecnico(p), u.coluna, 2, QStringLiteral("Command2"),
                                  {QStringLiteral("QUINZENAL")});
            }};
        // The statement goes without u.onde: the profession sits in the technicians' own table,
        // and each row there is changed. Clearing CONFEA_CREA along with the profession's
        // description raises a second message, u.ato, and so two texts are typed, the profession
        // and the act. The nullptr fills the place before the list of further messages.
        t[u.nomes.at(1)] = {
            u.unidade,
            {QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET IdProfissao = 3, DescProfissaoOutros = NULL, "
                            "CONFEA_CREA = NULL")},
            u.mensagens.at(1),
            [u](Palco& p) {
                especificaTecnico(p, u.tecnico(p), u.coluna, 2, QStringLiteral("Command1"),
                                  {QStringLiteral("GEOFÍSICO"), QStringLiteral("RESOLUÇÃO 1")});
            },
            nullptr,
            {u.ato}};
        // The unit's investments and labour.
        t[u.nomes.at(2)] = {u.unidade,
                            {QStringLiteral("UPDATE %1 SET InvestimentoAnoBase = NULL").arg(u.tabela) + u.onde},
                            u.mensagens.at(2),
                            [u](Palco& p) { semInvestimento(u.investimento(p), p, u.nome); }};
        t[u.nomes.at(3)] = {u.unidade,
                            {QStringLiteral("DELETE FROM tb_Mina_Minerador_Mao_Obra") + u.onde},
                            u.mensagens.at(3),
                            [u](Palco& p) { maoDeObra(u.maoDeObra(p), p, u.nome, u.consolidado); }};
        // The distribution of what it sold.
        t[u.nomes.at(4)] = {
            u.unidade,
            {QStringLiteral("UPDATE %1 SET ParticipPercentualAproximada = 50").arg(u.tabelaDistribuicao) + u.onde},
            u.mensagens.at(4),
            [u](Palco& p) {
                // Stored shares are cut to 50 and the user adds Argentina with 40. For a product
                // with one stored destination the sum goes from 50 to 90, which passes the 80 the
                // message asks for. State and municipality stay empty for the foreign country.
                u.distribuicao(p, u.coluna, 2, [](const MaosDistribuicao& maos) {
                    destino(maos, QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
                });
            }};
    }
    return t;
}

} // namespace zev::teste::resolvidas
