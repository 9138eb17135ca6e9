#pragma once
// The operator of a mine as the mine screen and its operator dialog exchange it: one row of 30 texts.
// Positions: 0 CPF or CNPJ as formatted (14 or 18 characters; the row holds no operator when it is blank),
// 1 name, 2 trade name, 3 acronym, 4 always empty, 5 legal nature, 6 main economic activity, 7 street
// address, 8 district, 9 municipality id, 10 CEP as its mask shows it, 11 post-office box, 12 web page,
// 13 e-mail, 14-16 fixed phones, 17-19 fax numbers, 20-22 cell phones, 23 the municipality's UF; 24-29 unused.

#include <QString>

#include <array>

namespace zev::mineracao {

struct MatrizOperador {
    static constexpr int Colunas = 30;
    std::array<QString, Colunas> campos;

    QString& operator[](int coluna) { return campos.at(coluna); }
    const QString& operator[](int coluna) const { return campos.at(coluna); }
    bool semOperador() const { return campos[0].trimmed().isEmpty(); }
    void limpa() { campos.fill(QString()); }
};

} // namespace zev::mineracao
