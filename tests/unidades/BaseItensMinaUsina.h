#pragma once
// Fixtures of the mines' and plants' inputs and machines tests: report R1 (base year 2008) with three mines and
// three plants of two owners, and the same declarant's report of 2007 (R2) built alike, whose rows must never show
// on R1's screens. The lists show the units by name: mines 2, 3, 1 and plants 6, 7, 5.
//
// Each test row names the unit kind it drives (TipoItens): its screens, its tables and its units.

#include "RelatorioTeste.h"
#include "core/ChaveRelatorio.h"
#include "mining/insumosmaquinas/ItensMina.h"
#include "plant/insumosmaquinas/ItensUsina.h"

#include <QStringList>
#include <QVariant>

#include <functional>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
inline const QString kDonoA = QStringLiteral("33.333.333/0001-33");
inline const QString kDonoB = QStringLiteral("44.444.444/0001-44");

struct TipoItens {
    QString tipo; // "mine" or "plant"
    std::function<TelaItensUnidade*()> insumos;
    std::function<TelaItensUnidade*()> maquinas;
    const zev::unidades::TabelasItensUnidade* tabelasInsumos;
    const zev::unidades::TabelasItensUnidade* tabelasMaquinas;
    QString coluna; // the unit's column
    // The units in the order of the list, with their names and owners (mines: none).
    QList<qint64> ids;
    QStringList nomes;
    QStringList donos;
    QString legendaInsumos;
    QString legendaMaquinas;
    QString no; // the inputs' tree node
    int insumosOferecidos;
    int maquinasOferecidas;
    qint64 maquinaDeOutros; // a machine type the kind is not offered

    // The columns that say whose a row is: the unit, and a plant's owner.
    QString dono() const { return donos.isEmpty() ? QString() : QStringLiteral("ProprietarioCPF_CNPJ, "); }
};

inline const TipoItens& Mina()
{
    static const TipoItens t{
        QStringLiteral("mine"),
        [] { return new frmLavraInsumos; },
        [] { return new frmLavraMaqEquip; },
        &mineracao::TabelasInsumosMina(),
        &mineracao::TabelasMaquinasMina(),
        QStringLiteral("IdMina"),
        {2, 3, 1},
        {QStringLiteral("MINA ALFA"), QStringLiteral("MINA BAIXA"), QStringLiteral("MINA D'OESTE")},
        {},
        QStringLiteral("Insumos - Lavra"),
        QStringLiteral("Máquinas e Equipamentos da Lavra"),
        QStringLiteral("C1.2.1.9"),
        15,
        21,
        14};
    return t;
}

inline const TipoItens& Usina()
{
    static const TipoItens t{
        QStringLiteral("plant"),
        [] { return new frmBeneficiamentoInsumos; },
        [] { return new frmUsinaMaqEquip; },
        &usina::TabelasInsumosUsina(),
        &usina::TabelasMaquinasUsina(),
        QStringLiteral("IdUsina"),
        {6, 7, 5},
        {QStringLiteral("USINA D'ALVA"), QStringLiteral("USINA NORTE"), QStringLiteral("USINA SUL")},
        {kDonoB, kDonoA, kDonoA},
        QStringLiteral("Insumos - Beneficiamento"),
        QStringLiteral("Máquinas e Equipamentos do Beneficiamento"),
        QStringLiteral("C1.3.1.6"),
        19,
        21,
        1};
    return t;
}

inline void BaseItens(const ChaveRelatorio& r)
{
    const RelatorioTeste relatorio(r);
    relatorio.declarante();
    for (int i = 0; i < 3; ++i)
        relatorio.mina(Mina().ids.at(i), Mina().nomes.at(i));
    for (const QString& dono : {kDonoA, kDonoB})
        relatorio.linha(QStringLiteral("tb_Proprietario_Usina"),
                        {{QStringLiteral("ProprietarioCPF_CNPJ"), dono}, {QStringLiteral("Nome"), dono}});
    for (int i = 0; i < 3; ++i)
        relatorio.linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), Usina().donos.at(i)},
                                                     {QStringLiteral("IdUsina"), Usina().ids.at(i)},
                                                     {QStringLiteral("DescUsina"), Usina().nomes.at(i)}});
}

// An input row of a unit: the kind's table, the unit (with its owner for a plant).
inline void InsumoUnidade(const TipoItens& t, const ChaveRelatorio& r, int unidade, qint64 insumo,
                          const QVariant& quantidade)
{
    Valores v{{t.coluna, t.ids.at(unidade)},
              {QStringLiteral("IdInsumo"), insumo},
              {QStringLiteral("QtdConsumida"), quantidade}};
    if (!t.donos.isEmpty())
        v << std::pair{QStringLiteral("ProprietarioCPF_CNPJ"), QVariant(t.donos.at(unidade))};
    RelatorioTeste(r).linha(t.tabelasInsumos->tabela, v);
}

inline void MaquinaUnidade(const TipoItens& t, const ChaveRelatorio& r, int unidade, qint64 tipo,
                           const QString& condicao, int adquirido, double quantidade)
{
    Valores v{{t.coluna, t.ids.at(unidade)},
              {QStringLiteral("IdTipoMaquinaEquipamento"), tipo},
              {QStringLiteral("CondicaoPropriedade"), condicao},
              {QStringLiteral("AdquiridoNoAnoBase"), adquirido},
              {QStringLiteral("Quantidade"), quantidade}};
    if (!t.donos.isEmpty())
        v << std::pair{QStringLiteral("ProprietarioCPF_CNPJ"), QVariant(t.donos.at(unidade))};
    RelatorioTeste(r).linha(t.tabelasMaquinas->tabela, v);
}

// R1 with R2 beside it, whose first mine and plant of the list have an input and a machine each.
inline void BaseDoisRelatorios()
{
    BaseItens(R1);
    BaseItens(R2);
    for (const TipoItens* t : {&Mina(), &Usina()}) {
        InsumoUnidade(*t, R2, 0, 1, 77);
        MaquinaUnidade(*t, R2, 0, 3, QStringLiteral("P"), 1, 7);
    }
}

// R1's inputs of the kind, "unit|item|quantity" (plants: "owner|unit|item|quantity"), and its machines
// "unit|type|condition|acquired|quantity|capacity".
inline QStringList InsumosR1(const TipoItens& t)
{
    return Linhas(QStringLiteral("SELECT %1%2, IdInsumo, QtdConsumida FROM %3 WHERE MineradorCPF_CNPJ = ? AND "
                                 "AnoBaseZev = ? AND %2 IS NOT NULL ORDER BY %2, IdInsumo")
                      .arg(t.dono(), t.coluna, t.tabelasInsumos->tabela),
                  {R1.declarante, R1.anoBase});
}

inline QStringList MaquinasR1(const TipoItens& t)
{
    return Linhas(QStringLiteral("SELECT %1%2, IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase, "
                                 "Quantidade, CapacidadeNominal FROM %3 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                 "ORDER BY %2, IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase")
                      .arg(t.dono(), t.coluna, t.tabelasMaquinas->tabela),
                  {R1.declarante, R1.anoBase});
}

} // namespace zev::teste
