/*
 * Builds and runs the part of a screen that records a person's address, telephones and
 * professional registration. The address and telephone fields are first described as a list of
 * layout items, which a second step turns into controls, filling the selectors and painting the
 * field backgrounds. The remaining functions react to the user on those screens: a profession
 * chosen, a registration number left, a CPF found to be registered already. They look controls up
 * by name or receive them from the caller, so the controls must exist before these run.
 */
#include "controls/TecnicoPessoa.h"

#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"

#include "controls/RecusaSaida.h"
#include "controls/UCComboBox.h"
#include "core/Falha.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QComboBox>
#include <QLineEdit>

namespace zev {

// Needs at least four entries in m.linhas, one per address line. Each frame comes in the list
// ahead of the items that name it as their holder, and the telephone rows are appended last, from
// a table.
QVector<ItemLayout> ItensEnderecoPessoa(const MedidasEnderecoPessoa& m)
{
    const char* const end = "fraEndereco";
    const char* const tel = "fraTelefones";
    const LeituraValor vazio = LeituraValor::VazioNulo;
    // A label stands 60 twips below the top of its line's fields.
    const auto& l = m.linhas;
    // clang-format off
    QVector<ItemLayout> itens{
        ItemMoldura(end, "Endereço para correspondência", 30, m.topEndereco, 9440, m.alturaEndereco),
        ItemRotulo("lblRespLogradouroResp", "Endereço:", 60, l[0] + 60, 945, end),
        ComColuna(ItemCaixa("txtRespEndereco", 1020, l[0], 8295, 80, end), "Endereco", LeituraValor::BrancosNulos),
        ItemRotulo("lblRespBairroResp", "Bairro:", 60, l[1] + 60, 945, end),
        ComColuna(ItemCaixa("txtRespBairro", 1020, l[1], 2295, m.tamanhoBairro, end), "Bairro", vazio),
        ItemRotulo("lblRespUFResp", "UF:", 3480, l[1] + 60, 330, end),
        ComColuna(ItemLista("cmbRespUFResp", "Tb_UF", "idUF", "", 3840, l[1], 825, end),
                  "IdUF", LeituraValor::Valor, "Text"),
        ItemRotulo("lblRespMunicipioResp", "Município:", 4770, l[1] + 60, 915, end),
        ComColuna(ItemLista("cmbRespMunicipio", "Tb_Municipio", "DescMunicipio", "IdMunicipio",
                            5730, l[1], 3585, end), "IdMunicipio"),
        ItemRotulo("lblRespCEPResp", "CEP:", 60, l[2] + 60, 945, end),
        ComColuna(ItemMascara("mskRespCEP", "#####-###", 1020, l[2], 1275, end), "CEP"),
        ItemRotulo("lblRespCaixaPosta", "Caixa Postal:", 4620, l[2] + 60, 1065, end),
        ComColuna(ItemCaixa("txtRespCaixaPosta", 5730, l[2], 3585, 25, end), "CaixaPostal", vazio),
        ItemRotulo("lblRespEndInternetResp", "Home Page:", 60, l[3] + 60, 945, end),
        ComColuna(ItemCaixa("txtRespEndInternet", 1020, l[3], 3735, 80, end), "HomePage", vazio),
        ItemRotulo("lblRespEmailResp", "e-mail:", 4770, l[3] + 60, 915, end),
        ComColuna(ItemCaixa("txtRespEmail", 5730, l[3], 3585, 80, end), "Email", vazio),

        ItemMoldura(tel, "Telefones (DDD e Número)", 30, m.topTelefones, 9440, m.alturaTelefones),
    };
    // clang-format on
    struct Tipo {
        const char* seletor;
        const char* itens;
        const char* caixas;
        const char* coluna;
        int left;
        int largura;
        int leftCaixa;
        int larguraCaixa;
    };
    // Each selector ends 15 twips before its boxes begin: for the first, 90 + 945 = 1035 and the
    // boxes start at 1050. Keep that sum in step when changing a width.
    const Tipo tipos[] = {
        {"cmbRespFixo", "Fixo|Fixo 1|Fixo 2", "txtRespFixo", "TelefoneFixo", 90, 945, 1050, 1605},
        {"cmbRespFax", "Fax|Fax 1|Fax 2", "txtRespFax", "TelefoneFax", 3300, 945, 4260, 1665},
        {"cmbRespCelular", "Celular|Celular 1|Celular 2", "txtRespCelular", "TelefoneCelular", 6540, 1095, 7650, 1665},
    };
    for (const Tipo& t : tipos) {
        itens << ItemSeletor(t.seletor, t.itens, t.left, 270, t.largura, tel);
        // The three boxes of a kind share one position and size, so they lie on top of one
        // another. Names count from 0 and columns from 1: k = 0 gives txtRespFixo_0 bound to
        // TelefoneFixo1.
        for (int k = 0; k < 3; ++k) {
            ItemLayout caixa = ItemCaixa("", t.leftCaixa, 270, t.larguraCaixa, 17, tel);
            caixa.nome = QStringLiteral("%1_%2").arg(QLatin1String(t.caixas)).arg(k);
            itens << ComColuna(caixa, QStringLiteral("%1%2").arg(QLatin1String(t.coluna)).arg(k + 1), vazio);
        }
    }
    return itens;
}

void CriaControlesTecnico(LayoutTela& layout, const QVector<ItemLayout>& itens)
{
    // Creation comes first, since the loop finds each control by its item's name.
    layout.cria(itens);
    for (const ItemLayout& item : itens) {
        QWidget* controle = layout.controle(item.nome);
        // "Fax|Fax 1|Fax 2" becomes three entries; an empty legend would still add one blank
        // entry, as split keeps empty parts.
        if (item.tipo == TipoControle::Combo)
            static_cast<QComboBox*>(controle)->addItems(item.legenda.split(QLatin1Char('|')));
        if (item.tipo == TipoControle::Texto || item.tipo == TipoControle::Mascara || item.tipo == TipoControle::Combo)
            PintaFundo(controle, CorFundoCampo(controle));
    }
}

// The caller keeps anterior and ato between calls; both are updated here.
void EscolheProfissaoTecnico(TelaCapitulo* tela, int& anterior, QString& ato)
{
    using namespace campostecnico;
    auto* profissao = tela->findChild<UCComboBox*>(kProfissao);
    if (tela->OperacaoForm == 0)
        tela->SetaTooBox(profissao);
    // Compared before anterior is overwritten below, or a change would never be seen. With
    // anterior 2, choosing index 3 clears ato, while choosing 2 again, or any choice while
    // OperacaoForm is 0, keeps it.
    if (profissao->ListIndex() != anterior && tela->OperacaoForm != 0)
        ato.clear();
    anterior = profissao->ListIndex();
    for (const QString& nome : {kProfissao, kCreaNumero, kCreaJurisdicao}) {
        QWidget* campo = tela->findChild<QWidget*>(nome);
        PintaFundo(campo, CorFundoCampo(campo));
    }
}

// A blank or all-spaces box is accepted, so the number stays optional here.
void CriticaNumeroTecnico(QLineEdit* caixa, const QString& titulo)
{
    const QString numero = caixa->text().trimmed();
    if (numero.isEmpty() || ContemNumero(numero))
        return;
    // One check serves both numbers; a box with any other name gets the ART message.
    const bool crea = caixa->objectName() == campostecnico::kCreaNumero;
    RecusaSaida(caixa, crea ? QStringLiteral("CREA inválido!") : QStringLiteral("Número ART inválido!"),
                platform::vbCritical, titulo);
}

// The search result goes back to the caller whatever the outcome, with NaoEncontrada standing
// unless a registered person is found. A search error is shown but does not itself end the
// function: cadastrada() decides that.
PessoaOferecida OferecePessoa(TelaCapitulo* tela, QWidget* campoCpf, const QString& anoBase, const QString& cpf)
{
    PessoaOferecida r{OfertaPessoa::NaoEncontrada, PesquisaPessoa(anoBase, cpf, QString())};
    if (!r.pesquisa.ok())
        MostraErroPessoa(r.pesquisa.erro);
    if (!r.pesquisa.cadastrada())
        return r;
    // Any answer but Yes counts as a refusal.
    r.oferta = platform::MsgBox(TextoMensagem(185), platform::vbQuestion + platform::vbYesNo, tela->windowTitle()) ==
                       platform::vbYes
                   ? OfertaPessoa::Aceita
                   : OfertaPessoa::Recusada;
    if (r.oferta == OfertaPessoa::Recusada) {
        tela->ToolbarZEV_ButtonClick(MaquinaModos::BotaoNovo);
        // Focus is set after the Novo button's action, so that it ends on the CPF field wherever
        // that action left it.
        campoCpf->setFocus(Qt::OtherFocusReason);
    }
    return r;
}

} // namespace zev
