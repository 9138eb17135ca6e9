#pragma once
// The suppliers of one ore or product of a plant, as the mass-balance screen and its supplier dialog
// exchange them: at most 50 rows, filled from row 1 without gaps; a row is in use while its CPF/CNPJ is
// not blank, and the first blank one ends the list. The municipalities of origin travel apart, in the
// screen's list of "CPF/CNPJ;IdMunicipio" items.

#include <QString>

#include <array>

namespace zev::mineracao {

struct LinhaFornecedor {
    QString CPF_CNPJ; // formatted: 14 characters for a person, 18 for a company
    QString Nome;
    QString UF;         // the UF chosen when the row was stored (not stored in the database)
    QString Municipio;  // the municipality chosen then (idem)
    QString Quantidade; // as the quantity field shows it
    // "-1": the user may change and remove the row; "0": locked (the declarant's own ore, written by the
    // raw production movement).
    QString PermiteAlteracao;

    bool emUso() const { return !CPF_CNPJ.trimmed().isEmpty(); }
    bool travada() const { return PermiteAlteracao == QLatin1String("0"); }
};

struct MatrizFornecedor {
    static constexpr int Linhas = 50;
    std::array<LinhaFornecedor, Linhas> linhas;

    // Rows count from 1.
    LinhaFornecedor& operator()(int linha) { return linhas.at(linha - 1); }
    const LinhaFornecedor& operator()(int linha) const { return linhas.at(linha - 1); }
    // The rows in use, up to the first blank one.
    int quantidade() const
    {
        int n = 0;
        while (n < Linhas && linhas[n].emUso())
            ++n;
        return n;
    }
    void limpa() { linhas.fill(LinhaFornecedor()); }
};

} // namespace zev::mineracao
