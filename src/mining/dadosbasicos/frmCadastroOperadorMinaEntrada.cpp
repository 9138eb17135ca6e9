// The operator dialog's field reactions: the state and its municipalities, and the identification field's
// focus, editing and leave check that looks the id up among operators and other persons.
#include "controls/CampoMascara.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"
#include "mining/dadosbasicos/frmCadastroOperadorMina.h"
#include "platform/Mensagens.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "unidades/terceiros/RegistrosTerceiros.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSqlRecord>

namespace zev {

using namespace platform;
using namespace mineracao;

void frmCadastroOperadorMina::cmbUF_Click()
{
    // Any change of the state drops the municipality chosen.
    recarregaMunicipios();
    SetaTooBox(lista(kUF));
    PintaFundo(lista(kUF), CorFundoCampo(this));
}

void frmCadastroOperadorMina::defineUF(const QString& uf)
{
    {
        const QSignalBlocker semClique(lista(kUF));
        lista(kUF)->escolheTexto(uf);
    }
    recarregaMunicipios();
}

void frmCadastroOperadorMina::recarregaMunicipios()
{
    if (!PreencheMunicipios(lista(kUF), lista(kMunicipio)))
        MostraErro(lista(kMunicipio)->erro());
}

void frmCadastroOperadorMina::mskCPFCNPJ_GotFocus()
{
    CampoMascara* id = mskCPFCNPJ();
    const QString digitos = RetiraFormatacaoId(id->texto());
    if (digitos != id->texto()) {
        const QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
        id->setTexto(digitos);
    }
}

void frmCadastroOperadorMina::mskCPFCNPJ_ConteudoAlterado()
{
    PintaFundo(mskCPFCNPJ(), CorFundoCampo(this));
    if (!m_preenchendo && mskCPFCNPJ()->texto().trimmed().isEmpty())
        LimpaCampos();
}

void frmCadastroOperadorMina::mskCPFCNPJ_LostFocus()
{
    // The focus leaving because the dialog closes is no leaving of the field.
    CampoMascara* id = mskCPFCNPJ();
    // Disabling the field while it has the focus is no leaving of it either.
    if (m_verificando || !isVisible() || !id->isEnabled())
        return;
    const QScopedValueRollback<bool> verificando(m_verificando, true);
    blnCPFCNPJValidado = true;
    if (id->texto().trimmed().isEmpty() || id->texto().contains(u'.'))
        return;
    blnCPFCNPJValidado = false;

    const QString digitos = id->texto();
    const auto recusa = [this, id](const QString& mensagem) {
        MsgBox(mensagem, vbCritical, kLegenda);
        SelecionaTexto(id);
    };
    if (digitos.size() == 11) {
        if (!ValidaCPF(digitos))
            return recusa(QStringLiteral("CPF inválido."));
        id->setTexto(FormataCPF(digitos));
    } else if (digitos.size() == 14) {
        if (!ValidaCNPJRaiz(digitos))
            return recusa(QStringLiteral("CNPJ inválido."));
        id->setTexto(FormataCNPJ(digitos));
    } else {
        return recusa(QStringLiteral("CPF/CNPJ inválido."));
    }
    {
        const QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
        aplicaTipoPeloId();
    }
    const QString formatado = id->texto();
    const auto esvazia = [this, id] {
        LimpaCampos();
        id->setEnabled(true);
        id->setFocus(Qt::OtherFocusReason);
    };
    if (formatado == m_relatorio.declarante) {
        MsgBox(QStringLiteral("O executor da lavra não pode ser o minerador declarante."), vbCritical, kLegenda);
        esvazia();
        return;
    }

    QSqlError erro;
    const std::optional<QSqlRecord> operador = OperadorCadastrado(formatado, &erro);
    if (erro.isValid())
        MostraErro(erro);
    if (operador) {
        if (MsgBox(QStringLiteral("Há cadastro do executor da lavra informado. Deseja recuperar os dados?"),
                   vbQuestion + vbYesNo, kLegenda) == vbYes) {
            preencheDe(*operador, true);
            blnCadastroRecuperado = true;
            id->setEnabled(false);
        } else {
            blnCadastroRecuperado = false;
            esvazia();
        }
    } else {
        const PessoaPesquisada pesquisa = PesquisaPessoa(m_relatorio.anoBase, formatado, QString());
        if (!pesquisa.ok())
            MostraErroPessoa(pesquisa.erro);
        blnExisteCadastro = false;
        if (pesquisa.cadastrada()) {
            blnExisteCadastro = true;
            const QSqlRecord pessoa = pesquisa.pessoa();
            if (MsgBox(TextoMensagem(174), vbQuestion + vbYesNo, kLegenda) != vbYes) {
                // Declining starts a new operator: the id is typed again, the question is not repeated.
                blnCadastroRecuperado = false;
                esvazia();
                return;
            }
            preencheDe(pessoa, false);
            DefineEstado(EstadoBarra::Vazio);
            blnCadastroRecuperado = true;
            id->setEnabled(false);
        }
    }
    blnCPFCNPJValidado = true;
    erro = QSqlError();
    const QString nome = BuscaNomePessoa(id->texto(), &erro);
    if (erro.isValid())
        MostraErroPessoa(erro);
    // The name stored for the id replaces the one shown; an id nobody knows keeps the name typed.
    if (nome.isEmpty())
        return;
    const QScopedValueRollback<bool> preenchendo(m_preenchendo, true);
    caixa(kNome)->setText(nome);
}

} // namespace zev
