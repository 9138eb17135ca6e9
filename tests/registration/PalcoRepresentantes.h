#pragma once
// The legal representatives screen as its tests open it: the registration tests' main window, whose nodes
// of the representatives open the screen as the chapter dispatcher does, and the reports, representatives
// and rows those tests share.

#include "DadosCadastro.h"
#include "RelatorioTeste.h"
#include "registration/representantes/frmInfCadReprVELM.h"

namespace zev::teste {

inline const QString kLegendaRepresentantes = QStringLiteral("Representantes legais perante o VELM");
inline const ChaveRelatorio kRelatorio{kCnpj, kAno};
// Another declarant's report of another base year.
inline const ChaveRelatorio kOutroRelatorio{QStringLiteral("22.333.444/0001-55"), QStringLiteral("2007")};
// People with valid CPFs.
inline const QString kPessoa = kOutroCpf;
inline const QString kTerceiro = QStringLiteral("390.533.447-05");

inline const QString kRepresentantes = QStringLiteral(
    "SELECT MineradorCPF_CNPJ, AnoBaseZev, RepresentanteVELMCPF, Nome, Endereco, Bairro, IdMunicipio, CEP, "
    "TelefoneFixo1, TelefoneFixo2 FROM tb_Representante_VELM ORDER BY MineradorCPF_CNPJ, RepresentanteVELMCPF");

class JanelaRepresentantes : public JanelaCadastro {
public:
    // Sets the report key and opens the representatives' node of a stored report.
    frmInfCadReprVELM* abre(const ChaveRelatorio& chave = kRelatorio)
    {
        status[2] = chave.declarante;
        status[3] = QStringLiteral("MINERADORA");
        JanelaTeste::abreRelatorio(chave);
        AbreNo(QStringLiteral("C1.0.1.3.1"));
        return representantes();
    }

    frmInfCadReprVELM* representantes() const { return telaAberta<frmInfCadReprVELM>(); }

    void AbreNo(const QString& chave) override
    {
        if (!chave.startsWith(QLatin1String("C1.0.1.3")))
            JanelaCadastro::AbreNo(chave);
        else
            mostra(new frmInfCadReprVELM);
    }
};

inline void armazenaRelatorio(const ChaveRelatorio& chave, const QString& nome = QStringLiteral("MINERADORA"))
{
    RelatorioTeste(chave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), nome}});
}

// A representative in Belo Horizonte (MG), with a number behind the last slot of the fixed lines and of the
// fax numbers.
inline void armazenaRepresentante(const ChaveRelatorio& chave, const QString& cpf, const QString& nome)
{
    RelatorioTeste(chave).linha(QStringLiteral("tb_Representante_VELM"),
                                {{QStringLiteral("RepresentanteVELMCPF"), cpf},
                                 {QStringLiteral("Nome"), nome},
                                 {QStringLiteral("Endereco"), QStringLiteral("RUA VELHA")},
                                 {QStringLiteral("IdMunicipio"), 1411},
                                 {QStringLiteral("CEP"), QStringLiteral("30000-000")},
                                 {QStringLiteral("TelefoneFixo3"), QStringLiteral("(31)3333-0003")},
                                 {QStringLiteral("TelefoneFax3"), QStringLiteral("(31)3333-0013")}});
}

// Types a whole new representative, the CPF first (leaving it looks the CPF up); `omitidos` names fields
// left as they are.
inline void preencheRepresentante(const Teclado& t, const QString& cpf, const QStringList& omitidos = {})
{
    const auto digita = [&](const char* nome, const QString& texto) {
        if (!omitidos.contains(QLatin1String(nome)))
            t.digita(QLatin1String(nome), texto);
    };
    const auto escolhe = [&](const char* nome, const QString& texto) {
        if (!omitidos.contains(QLatin1String(nome)))
            t.escolhe(QLatin1String(nome), texto);
    };
    digita("mskReprCPF", QString(cpf).remove(u'.').remove(u'-'));
    digita("txtReprNome", QStringLiteral("  joana d'arc "));
    digita("txtReprEndereco", QStringLiteral("rua a, 10"));
    digita("txtReprBairro", QStringLiteral("centro"));
    escolhe("cmbDBUFRepr", QStringLiteral("SP"));
    escolhe("cmbDBMunicipioRepr", QStringLiteral("Campinas"));
    digita("mskReprCep", QStringLiteral("13010000"));
    digita("txtReprCaixaPostal", QStringLiteral("cx 12"));
    digita("txtReprEndInternet", QStringLiteral("WWW.A.COM"));
    digita("txtReprEMail", QStringLiteral("Ana@A.com"));
    digita("txtReprFixo_0", QStringLiteral("(19)3333-0000"));
    digita("txtReprFax_0", QStringLiteral("(19)3333-0010"));
    digita("txtReprCelular_0", QStringLiteral("(19)99999-0000"));
}

} // namespace zev::teste
