#pragma once
// What the registration screens' tests store and read back: a stored declarant with its addresses, the
// same person in another person table, the rows a statement returns, the messages, buttons and focus of
// the screen, and a new declarant typed in field by field.

#include "AjudaTela.h"
#include "PalcoCadastro.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zev::teste {

inline const QString kCpf = QStringLiteral("111.444.777-35");
inline const QString kOutroCpf = QStringLiteral("529.982.247-25");
inline const QString kCnpj = QStringLiteral("11.222.333/0001-81");
inline const QString kAno = QStringLiteral("2008");
inline const QString kLegendaPF = QStringLiteral("Cadastro de Pessoa Fisica - Dados Básicos");
inline const QString kLegendaPJ = QStringLiteral("Cadastro de Pessoa Jurídica - Dados Básicos");
inline const QColor kCorErro(0xFF, 0xFF, 0x80);

inline bool empresa(const QString& id)
{
    return id.size() == 18;
}
inline QString sufixo(const QString& id)
{
    return empresa(id) ? QStringLiteral("PJ") : QStringLiteral("PF");
}

// A stored declarant with addresses "RUA 1" … in Campinas, each with three fixed numbers.
inline void armazena(const QString& id, int enderecos)
{
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome, IdNaturezaJuridica, "
                             "IdAtividadeEconomicaPrincipal) VALUES (?, '2008', 'ANA', ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(empresa(id) ? QVariant(5) : QVariant());
    q.addBindValue(empresa(id) ? QVariant(2) : QVariant());
    QVERIFY(q.exec());
    for (int n = 1; n <= enderecos; ++n) {
        q.prepare(
            QStringLiteral("INSERT INTO tb_Endereco_Complementar (MineradorCPF_CNPJ, AnoBaseZev, "
                           "IdEnderecoComplementar, Sede, Endereco, IdMunicipio, CEP, TelefoneFixo1, TelefoneFixo2, "
                           "TelefoneFixo3) VALUES (?, '2008', ?, ?, ?, 4889, '13010-000', '1111', '2222', '3333')"));
        q.addBindValue(id);
        q.addBindValue(n);
        q.addBindValue(n == 1 ? 1 : 0);
        q.addBindValue(QStringLiteral("RUA %1").arg(n));
        QVERIFY(q.exec());
    }
}

// The same person as the shared report preparer, with an address of its own.
inline void armazenaResponsavel(const QString& cpf)
{
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome, Endereco, IdMunicipio) "
                             "VALUES (?, 'JOSE', 'RUA DO RESPONSAVEL', 1411)"));
    q.addBindValue(cpf);
    QVERIFY(q.exec());
}

inline QStringList enderecosGravados(const QString& id)
{
    return LinhasComNulo(
        QStringLiteral("SELECT IdEnderecoComplementar, Sede, Endereco FROM tb_Endereco_Complementar "
                       "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = '2008' ORDER BY IdEnderecoComplementar"),
        {id});
}

// Types every field of a new declarant; `omitidos` names fields left as they are.
inline void preenche(const Teclado& t, const QString& id, const QStringList& omitidos = {})
{
    const QString s = sufixo(id);
    const auto campo = [&](const char* nome) { return QLatin1String(nome) + s; };
    const auto digita = [&](const QString& nome, const QString& texto) {
        if (!omitidos.contains(nome))
            t.digita(nome, texto);
    };
    const auto escolhe = [&](const QString& nome, const QString& texto) {
        if (!omitidos.contains(nome))
            t.escolhe(nome, texto);
    };
    if (empresa(id)) {
        digita(QStringLiteral("txtDBRazaoSocialPJ"), QStringLiteral("  joana d'arc mineração "));
        digita(QStringLiteral("txtDBNomeFantasiaPJ"), QStringLiteral("exemplo"));
        digita(QStringLiteral("txtDBSiglaPJ"), QStringLiteral("mex"));
        escolhe(QStringLiteral("cmbDBNatJurPJ"), QStringLiteral("Coop"));
        escolhe(QStringLiteral("cmbDBAtivPrincipalPJ"), QStringLiteral("07.1"));
    } else {
        digita(QStringLiteral("txtDBNomePF"), QStringLiteral("  joana d'arc "));
    }
    digita(campo("txtDBEndereco"), QStringLiteral("rua a, 10"));
    digita(campo("txtDBBairro"), QStringLiteral("centro"));
    escolhe(campo("cmbDBUF"), QStringLiteral("SP"));
    escolhe(campo("cmbDBMunicipio"), QStringLiteral("Campinas"));
    digita(campo("mskDBCep"), QStringLiteral("13010000"));
    digita(campo("txtDBCaixaPostal"), QStringLiteral("12"));
    digita(campo("txtDBEndInternet"), QStringLiteral("WWW.A.COM"));
    digita(campo("txtDBEMail"), QStringLiteral("Ana@A.com"));
    digita(campo("txtDBFixo") + QStringLiteral("_0"), QStringLiteral("(19)3333-0000"));
    digita(campo("txtDBFax") + QStringLiteral("_0"), QStringLiteral("(19)3333-0001"));
    if (!empresa(id))
        digita(QStringLiteral("txtDBCelularPF_0"), QStringLiteral("(19)99999-0000"));
}

} // namespace zev::teste
