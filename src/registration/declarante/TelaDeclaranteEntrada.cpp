// Typing into the registration screen: what each field accepts and how it changes what is typed or
// pasted, the phone slots, the state and municipality lists, the checks when the id field is left, the
// address edits and the save check.
#include "registration/declarante/TelaDeclarante.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/RecusaSaida.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "platform/Mensagens.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>

namespace zev {

using namespace platform;

void TelaDeclarante::ligaCampos()
{
    const CamposDeclarante& c = m_perfil.campos;
    // What typing and pasting make of the text: letters in upper case, but the e-mail and the home page in
    // lower case; a phone takes digits, parentheses, hyphens and an "x" before an extension, and any other
    // key moves on.
    const RegraDigitacao maiusculas{RegraDigitacao::Maiusculas};
    const RegraDigitacao endereco = RegraDigitacao::Endereco();
    const RegraDigitacao telefone = RegraDigitacao::Codigo(RegraDigitacao::Conteudo::Telefone, RegraDigitacao::Livre,
                                                           QStringLiteral("()-0123456789xX"), true);
    for (const ItemLayout& item : m_perfil.controles) {
        if (item.tipo != TipoControle::Texto || item.nome == c.idFixo)
            continue;
        QLineEdit* caixa = texto(item.nome);
        const bool ehTelefone =
            std::any_of(m_perfil.telefones.cbegin(), m_perfil.telefones.cend(),
                        [&item](const TelefonesDeclarante& t) { return item.nome.startsWith(t.caixas + u'_'); });
        MonitoraCampo(caixa, ehTelefone                                        ? telefone
                             : item.nome == c.email || item.nome == c.homePage ? endereco
                                                                               : maiusculas);
        // A value refused by the save check gets its normal background back once it changes.
        if (item.nome == c.nome || item.nome == c.endereco)
            connect(caixa, &QLineEdit::textChanged, this, [this, caixa] { PintaFundo(caixa, CorFundoCampo(this)); });
    }

    for (const QString& nome : {c.id, c.cep}) {
        CampoMascara* campo = mascara(nome);
        // The CPF field discards any key but the digits and Backspace.
        MonitoraCampo(campo, m_perfil.idSoDigitos && nome == c.id
                                 ? RegraDigitacao{RegraDigitacao::Livre, QStringLiteral("0123456789")}
                                 : RegraDigitacao{});
        connect(campo, &CampoMascara::ConteudoAlterado, this,
                [this, campo] { PintaFundo(campo, CorFundoCampo(this)); });
    }
    connect(mascara(c.id), &CampoMascara::LostFocus, this, [this] {
        if (!m_ativando)
            idLostFocus();
    });

    for (const QString& nome : {c.naturezaJuridica, c.atividadePrincipal, c.uf, c.municipio}) {
        if (nome.isEmpty())
            continue;
        UCComboBox* lista = combo(nome);
        MonitoraCampo(lista);
        if (nome == c.uf) {
            connect(lista, &UCComboBox::Click, this, &TelaDeclarante::ufClick);
        } else {
            connect(lista, &UCComboBox::Click, this, [this, lista] {
                SetaTooBox();
                PintaFundo(lista, CorFundoCampo(this));
            });
        }
    }

    for (const TelefonesDeclarante& t : m_perfil.telefones) {
        auto* seletor = m_layout.controle<QComboBox>(t.seletor);
        connect(seletor, &QComboBox::currentIndexChanged, this, [this, t] { trocaTelefone(t); });
    }

    connect(m_grade, &GradeLista::CliqueGrade, this, &TelaDeclarante::CliqueGrade);
    connect(m_grade, &GradeLista::MudancaCelulaAtual, this, &TelaDeclarante::MudancaCelulaAtual);
}

void TelaDeclarante::ControleAlterado(QWidget* controle)
{
    if (!m_perfil.identidade.contains(controle->objectName()))
        blnAlteraEndereco = true;
}

bool TelaDeclarante::eventFilter(QObject* objeto, QEvent* evento)
{
    // The text boxes as they are left (the frame has the screen filter every field it monitors); what they
    // take while typed is the frame's.
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (caixa != nullptr && evento->type() == QEvent::FocusOut) {
        if (const SaidaCampo saida(caixa, static_cast<QFocusEvent*>(evento)); saida) {
            const QString& nome = caixa->objectName();
            if (nome == m_perfil.campos.nome)
                nomeLostFocus();
            else if (nome == m_perfil.campos.email || nome == m_perfil.campos.homePage)
                caixa->setText(caixa->text().toLower());
        }
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

void TelaDeclarante::ufClick()
{
    UCComboBox* uf = combo(m_perfil.campos.uf);
    UCComboBox* municipio = combo(m_perfil.campos.municipio);
    // Any change of the state drops the municipality chosen.
    municipio->Clear();
    const QString sigla = uf->list(uf->ListIndex());
    if (!sigla.isEmpty()) {
        municipio->setQuery(QStringLiteral("SELECT * FROM tb_Municipio WHERE IdUF = ?"), {sigla});
        municipio->setConexao(Conexao());
        if (!municipio->preencheCombo())
            MostraErro(municipio->erro());
    }
    SetaTooBox();
    PintaFundo(uf, CorFundoCampo(this));
}

void TelaDeclarante::trocaTelefone(const TelefonesDeclarante& telefones)
{
    // One box of the kind is shown at a time; what each box holds stays in it.
    const int indice = m_layout.controle<QComboBox>(telefones.seletor)->currentIndex();
    for (int k = 0; k < 3; ++k)
        caixaTelefone(telefones, k)->setVisible(k == indice);
}

void TelaDeclarante::telefonesNoPrimeiro()
{
    for (const TelefonesDeclarante& t : m_perfil.telefones) {
        m_layout.controle<QComboBox>(t.seletor)->setCurrentIndex(0);
        trocaTelefone(t);
    }
}

void TelaDeclarante::nomeLostFocus()
{
    QLineEdit* nome = texto(m_perfil.campos.nome);
    const QString normalizado = nome->text().trimmed().toUpper();
    if (normalizado != nome->text())
        nome->setText(normalizado);
}

void TelaDeclarante::idLostFocus()
{
    if (g.gstrMineradorCPF_CNPJ == kIdProvisorio)
        return;
    CampoMascara* id = mascara(m_perfil.campos.id);
    const QString digitos = id->textoSemLiterais().trimmed();
    if (!digitos.isEmpty() && !m_perfil.validaId(digitos)) {
        MsgBox(m_perfil.mensagemIdInvalido, vbCritical, windowTitle());
        SelecionaTexto(id);
        return;
    }
    texto(m_perfil.campos.nome)->setText(BuscaNomePessoa(id->texto()));
}

bool TelaDeclarante::RegraEspecialFalha(const RegraCritica& regra) const
{
    switch (regra.especial) {
    case CriticaDeclarante::IdInvalido: {
        const QString digitos = mascara(regra.campo)->textoSemLiterais().trimmed();
        return g.gstrMineradorCPF_CNPJ != kIdProvisorio && !digitos.isEmpty() && !m_perfil.validaId(digitos);
    }
    case CriticaDeclarante::EnderecoECaixaVazios:
        return texto(m_perfil.campos.endereco)->text().isEmpty() &&
               texto(m_perfil.campos.caixaPostal)->text().isEmpty();
    case CriticaDeclarante::CepIncompleto:
        return mascara(regra.campo)->textoSemLiterais().trimmed().size() < 8;
    default:
        return false;
    }
}

} // namespace zev
