#pragma once
// What the technician screens share (the report technician, the mine and the mineral-water technicians).
//
// The rows of a person's correspondence address and phones: the frame
// "Endereço para correspondência" (address, district, state, municipality, CEP, post-office box, home page and
// e-mail, in four lines) and the frame "Telefones (DDD e Número)" (three slot selectors, each with its three
// stacked boxes), each mapped to the person table's column. The screens differ only in where the frames stand.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/Pessoa.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QLineEdit;

#include <array>

namespace zev {

struct MedidasEnderecoPessoa {
    int topEndereco = 0;
    int alturaEndereco = 0;
    std::array<int, 4> linhas{}; // the tops of the address frame's four lines of fields
    int tamanhoBairro = 20;
    int topTelefones = 0;
    int alturaTelefones = 0;
};

QVector<ItemLayout> ItensEnderecoPessoa(const MedidasEnderecoPessoa& medidas);

// The names of the controls every technician screen has: its profession and CREA, its ART's number and
// jurisdiction, and the address rows above.
namespace campostecnico {
inline const QString kProfissao = QStringLiteral("cmbRespProfissao");
inline const QString kCreaNumero = QStringLiteral("txtRespCREANumero");
inline const QString kCreaJurisdicao = QStringLiteral("cmbRespCREAJurisdicao");
inline const QString kArtNumero = QStringLiteral("txtRespARTNumero");
inline const QString kArtJurisdicao = QStringLiteral("cmbRespARTJurisdicao");
inline const QString kEndereco = QStringLiteral("txtRespEndereco");
inline const QString kUF = QStringLiteral("cmbRespUFResp");
inline const QString kMunicipio = QStringLiteral("cmbRespMunicipio");
inline const QString kCep = QStringLiteral("mskRespCEP");
inline const QString kEmail = QStringLiteral("txtRespEmail");
// The profession, CREA and ART controls but the ART date: their changes are no changes of the person's own data
// (name, address, contacts).
inline const QStringList kCamposProfissionais = {kProfissao, kCreaNumero, kCreaJurisdicao, kArtNumero, kArtJurisdicao};
} // namespace campostecnico

// Creates the controls of a technician screen's rows: the fields and the fixed lists in the field colour, the
// fixed lists with their items (the "|"-separated caption).
void CriaControlesTecnico(LayoutTela& layout, const QVector<ItemLayout>& itens);

// The first steps when a profession is chosen: a stored record shown is marked changed, another profession of a
// record being typed or changed drops the act specified (ato), and the profession and CREA fields take their
// normal background. anterior is the list's position at the previous choice.
void EscolheProfissaoTecnico(TelaCapitulo* tela, int& anterior, QString& ato);

// The CREA or the ART number left (campostecnico::kCreaNumero, kArtNumero): a text that holds no digit is refused
// ("CREA inválido!", "Número ART inválido!", under the title given) and takes the focus back; blanks pass.
void CriticaNumeroTecnico(QLineEdit* caixa, const QString& titulo);

// A CPF left that no technician row of the screen holds is looked up in every person table; a person found is
// offered with message 185 (under the screen's caption). Declined, the screen starts afresh (New) with the focus
// back in the CPF.
enum class OfertaPessoa { NaoEncontrada, Aceita, Recusada };
struct PessoaOferecida {
    OfertaPessoa oferta = OfertaPessoa::NaoEncontrada;
    PessoaPesquisada pesquisa;
};
PessoaOferecida OferecePessoa(TelaCapitulo* tela, QWidget* campoCpf, const QString& anoBase, const QString& cpf);

} // namespace zev
