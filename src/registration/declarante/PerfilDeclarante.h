#pragma once
// What tells the natural-person registration screen from the legal-person one. The two screens share
// one implementation (TelaDeclarante); everything in which they differ is data, given here: their
// controls, tab order, grid, the part each field plays, their phone kinds, their save check and the
// few steps one of them takes and the other does not.

#include "controls/GradeLista.h"
#include "controls/ItensLayout.h"
#include "controls/LayoutTela.h"
#include "controls/RegraCritica.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace zev {

// The control that plays each part in the screen's own behaviour (the layout rows name the record
// columns); an empty name: the screen has no such field.
struct CamposDeclarante {
    QString id;     // masked field with the CPF or CNPJ
    QString idFixo; // disabled box shown in the id's place for the placeholder report id
    QString nome;   // name, or the company's name
    QString naturezaJuridica;
    QString atividadePrincipal;
    QString endereco;
    QString uf;
    QString municipio;
    QString cep;
    QString caixaPostal;
    QString homePage;
    QString email;
};

// One phone kind: its slot selector and its three boxes, named with the index after an underscore
// ("txtDBFixoPF_0" …); the layout rows of the boxes name their columns.
struct TelefonesDeclarante {
    QString seletor;
    QString caixas;
};

// The screens' own checks, the special rules of their save-check tables.
struct CriticaDeclarante {
    enum : int {
        IdInvalido = 1,       // digits typed that the validator refuses (never for the placeholder id)
        EnderecoECaixaVazios, // the address and the post-office box are both empty
        CepIncompleto,        // fewer than 8 digits typed in the CEP
    };
};

struct PerfilDeclarante {
    QString nome;    // the form's name
    QString legenda; // caption and title of its messages
    QString comando; // named data command behind the address grid
    bool empresa = false;

    QVector<ItemLayout> controles;
    QStringList rotulosAEsquerda; // labels are right-aligned but these
    QStringList ordemTabulacao;
    QString barra; // the frame's tool bar, named and placed as the screen's own
    int barraLeft = 0;
    int barraTop = 0;
    QString grade; // the address grid, one of the controls
    QVector<ColunaLista> colunasGrade;

    CamposDeclarante campos;
    QStringList identidade; // edits here do not count as address edits
    QVector<TelefonesDeclarante> telefones;
    QVector<RegraCritica> regras; // the save check, run by the frame
    bool (*validaId)(const QString& digitos) = nullptr;
    QString mensagemIdInvalido;
    bool idSoDigitos = false; // the id field itself discards any key but the digits and Backspace

    // Differences in the record operations.
    QString mensagemUnicoEndereco;              // refusal to delete the last address
    bool recusaSemEndereco = false;             // the refusal is shown also when the declarant has no address
    bool repoeTelefonesAoIncluir = false;       // a new address saved sends the slot selectors back to the first
    bool enderecoExistenteFocaEndereco = false; // saving a new address of a stored declarant focuses the address
    bool alteracaoVoltaAoEndereco = false;    // after an alteration the grid stands on the saved address, not the first
    bool pesquisaPessoaAoGravarSede = false;  // the person lookup runs again when the headquarters is saved
    bool habilitaExcluirComEnderecos = false; // showing one of several addresses switches Delete on
};

} // namespace zev
