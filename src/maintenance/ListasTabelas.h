#pragma once
// The ordered lists of table names that drive every walk over many tables: the copy of a report into
// another database, the whole-report delete and the cascades that follow the deletion of a unit, a
// transfer or a list item. Each list is constant and serves one purpose; its slots are numbered from 1
// and the walkers address them by number (ranges such as 1 to 139, single slots such as 22 or 81), so
// a slot's table never moves. In the cascade lists a unit's dependants stand before the unit's own
// table: walking a list in slot order deletes children before parents.

#include <QString>
#include <QStringList>

#include <span>

namespace zev {

class ListaTabelas {
public:
    constexpr explicit ListaTabelas(std::span<const char* const> nomes) : m_nomes(nomes) {}

    int tamanho() const { return static_cast<int>(m_nomes.size()); }
    // The table in a slot; an empty text for a slot that holds none.
    QString operator[](int slot) const;
    // The tables of slots de to ate, both included, in slot order.
    QStringList intervalo(int de, int ate) const;

private:
    std::span<const char* const> m_nomes;
};

// Every table that makes up or travels with a report, ordered by chapter with each chapter's
// dependants before its own table.
extern const ListaTabelas gstrMatrizTabelas;
// Downstream of raw production: cost groups, markets and distribution of mines and complexes, raw
// projection and by-products, mine sector consumption.
extern const ListaTabelas gstrMatrizMercadoMina;
// The plant side of beneficiated products.
extern const ListaTabelas gstrMatrizBeneficiada;
// The tables that hold rows of one title.
extern const ListaTabelas gstrMatrizProcesso;
// The tables that hold rows of one mine (slots 21 and 32 name the same table).
extern const ListaTabelas gstrMatrizMina;
// The tables that hold rows of one plant or owner.
extern const ListaTabelas gstrMatrizUsina;
// The tables that hold rows of one mineral-water complex (slots 15 and 16 name the same table).
extern const ListaTabelas gstrMatrizAguaMineral;

// The four ranges of gstrMatrizTabelas, which the walkers treat differently.
struct FaixaSlots {
    int de;
    int ate;
};
// The report's own tables: every row carries the report key.
inline constexpr FaixaSlots kSlotsRelatorio{1, 139};
// The person tables that all reports share (one row per person, no report key).
inline constexpr FaixaSlots kSlotsPessoas{140, 142};
// The shared tables to which the user may add rows (user rows have Inclusao set).
inline constexpr FaixaSlots kSlotsExtensiveis{143, 154};
// The report's substance-correlation tables, keyed by the report key.
inline constexpr FaixaSlots kSlotsCorrelacao{155, 157};

// A person table shared by all reports and the report table whose rows name its persons (the person
// column has the same name in both).
struct VinculoPessoa {
    int slot;
    const char* tabelaPessoa;
    const char* coluna;
    const char* tabelaVinculo;
};
inline constexpr VinculoPessoa kVinculosPessoas[] = {
    {140, "tb_Operador_Mina", "OperadorMinaCPF_CNPJ", "tb_Mina_Operada_Terceiros"},
    {141, "tb_Responsavel_Tecnico_Lavra", "ResponsavelTecnicoLavraCPF", "tb_Mina_Minerador_Responsavel_Tecnico_Lavra"},
    {142, "tb_Responsavel_ZEV", "ResponsavelZevCPF", "tb_Minerador"},
};

// Report tables that only the cascades reach: no report copy carries them, and the whole-report
// delete clears them explicitly.
QStringList TabelasSomenteCascatas();

} // namespace zev
