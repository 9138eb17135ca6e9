#pragma once
// The chapters every report has, walked through their screens: the new report, the declarant, the company's
// composition, the legal representative, the person who prepares the report, the mining-rights titles with their
// operational situation, and the closing chapter; each filled in and, after the program started again, read back
// off its screen.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace zev::estrada {

class Usuario;

struct Declarante {
    QString digitos; // the CPF or CNPJ as typed into the new-report dialog
    QString id;      // as the program writes it
    QString nome;    // as the program stores it (typed in small letters)
    QString uf;
    QString municipio;
    bool empresa() const { return id.size() == 18; }
};

struct Pessoa {
    QString digitos; // the CPF as typed
    QString cpf;     // as the program writes it
    QString nome;
};

struct Titulo {
    QString digitos;                               // number and year, as typed
    QString processo;                              // as the program writes it ("123.456/2001")
    QString diploma;                               // the beginning of the legal title's entry
    QString descricaoDiploma;                      // the legal title's text, as the receipt writes it
    QString area;                                  // as typed
    QString numero;                                // the title's own number, as stored (typed in small letters)
    QString dou;                                   // the date's digits, or empty
    QString validade;                              // the validity date's digits, or empty
    QStringList substancias;                       // the beginnings of the entries
    QList<std::pair<QString, QString>> municipios; // state and municipality
    // The operational situation: the entries of the situation and of its kind (empty when it has none).
    QString situacao;
    QString tipoSituacao;
    bool arrendado = false;
    bool cedido = false;
};

// A title wholly leased to a third party, as the ownership-condition screen records it.
struct Arrendamento {
    QString digitos; // the lessee's CPF or CNPJ as typed
    QString nome;
    QString averbacao;         // the DOU date's digits
    QString prazo;             // the term's digits
    bool informaDados = false; // the answer to whether the declarant reports data on the title
};

// ZEV > Novo: the id typed into the new-report dialog and Enter; the registration screen opens on the new report.
void NovoRelatorio(Usuario& u, const Declarante& d);
// The registration screen: the declarant and its head office typed in and saved; the chapters grow.
void CadastraDeclarante(Usuario& u, const Declarante& d);
// The company's shareholders (their shares adding up to 100 %) and its director.
void CadastraComposicao(Usuario& u);
void CadastraRepresentante(Usuario& u, const Pessoa& p);
void CadastraResponsavel(Usuario& u, const Pessoa& p);
void CadastraInformacoes(Usuario& u, const QString& informacao, const QString& sugestao);
// A title on the legal-characterization screen, then its situation on the operational one.
void CadastraTitulo(Usuario& u, const Titulo& t);
void CaracterizaTitulo(Usuario& u, const Titulo& t);
// The title's ownership condition: wholly leased to the lessee.
void ArrendaTitulo(Usuario& u, const Titulo& t, const Arrendamento& a);

// The closing chapter's information typed over and saved; read back off its screen.
void MudaInformacoes(Usuario& u, const QString& informacao);
void ConfereInformacoes(Usuario& u, const QString& informacao);

// The same screens opened again, showing what was stored.
void ConfereCadastro(Usuario& u, const Declarante& d, const Pessoa& representante, const Pessoa& responsavel,
                     const QList<Titulo>& titulos);

// A report imported from last year's: the declarant, its representative and titles are back on their screens.
void ConfereImportado(Usuario& u, const Declarante& d, const Pessoa& representante, const QList<Titulo>& titulos);

} // namespace zev::estrada
