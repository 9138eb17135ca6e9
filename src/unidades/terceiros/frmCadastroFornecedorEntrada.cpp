// The supplier dialog's field reactions: the identification field's focus and leave check, which finds a
// supplier already listed or the name stored for the id, the state's municipalities and the municipality list.
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"
#include "unidades/terceiros/RegistrosTerceiros.h"
#include "unidades/terceiros/frmCadastroFornecedor.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

namespace zev {

using namespace platform;
using namespace mineracao;

// An empty field in a new record (OperacaoForm 1) only sets the tool bar: NovoRegistro when row 1
// of the matrix is in use, Vazio when no supplier is listed yet. Any other text loses its
// punctuation here, so that digits are typed and edited; txtCPFCNPJ_LostFocus puts the punctuation
// back.
void frmCadastroFornecedor::txtCPFCNPJ_GotFocus()
{
    QLineEdit* id = txtCPFCNPJ();
    if (id->text().trimmed().isEmpty() && OperacaoForm == 1) {
        DefineEstado(m_matriz(1).emUso() ? EstadoBarra::NovoRegistro : EstadoBarra::Vazio);
        return;
    }
    const QString digitos = RetiraFormatacaoId(id->text());
    if (digitos != id->text()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        id->setText(digitos);
    }
}

// Text of digits alone is checked by its length, 11 as a CPF and 14 as a CNPJ, and formatted
// before anything is compared with it. Text that already carries its punctuation goes straight to
// the search of the rows.
void frmCadastroFornecedor::txtCPFCNPJ_LostFocus()
{
    QLineEdit* id = txtCPFCNPJ();
    // The focus leaving because the dialog closes or the field is disabled is no leaving of the field.
    if (m_verificando || !isVisible() || !id->isEnabled())
        return;
    // The message boxes and setFocus below move the focus while this still runs, so a second leave
    // check must return at once. The rollback lifts the mark at whichever return ends the method.
    const QScopedValueRollback<bool> verificando(m_verificando, true);
    const auto esvazia = [this, id] {
        // Enabled first, because a disabled widget does not take the focus.
        id->setEnabled(true);
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            id->clear();
        }
        id->setFocus(Qt::OtherFocusReason);
    };
    if (SoDigitos(id->text())) {
        const QString digitos = id->text();
        const auto invalido = [this, id] {
            MsgBox(kIdInvalido, vbCritical, Legenda());
            SelecionaTexto(id);
        };
        if (digitos.size() == 11) {
            if (terceiros::FU_ValidaCPF(digitos))
                id->setText(FormataCPF(digitos));
            else
                invalido();
        } else if (digitos.size() == 14) {
            if (terceiros::FU_ValidaCGC(digitos))
                id->setText(FormataCNPJ(digitos));
            else
                invalido();
        } else {
            invalido();
            return;
        }
        if (id->text() == m_abridor.relatorio.declarante) {
            MsgBox(QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante."), vbInformation,
                   Legenda());
            esvazia();
            return;
        }
    }
    // Rows count from 1 and intNumeroreg is the next free one: with intNumeroreg 4, rows 1 to 3
    // are compared, and with 0 or 1 none is. The second bound keeps a full matrix from being read
    // past its last row.
    for (int i = 1; i < intNumeroreg && i <= MatrizFornecedor::Linhas; ++i) {
        if (m_matriz(i).CPF_CNPJ != id->text())
            continue;
        if (MsgBox(QStringLiteral("Fornecedor cadastrado. Deseja Recuperar os dados?"), vbQuestion + vbYesNo,
                   Legenda()) != vbYes) {
            esvazia();
            OperacaoForm = 1;
            return;
        }
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            txtNomeFornecedor()->setText(m_matriz(i).Nome);
            txtQtdProdBruto()->setText(m_matriz(i).Quantidade);
        }
        // The listed supplier is now edited, not added, so its id is locked. m_idMostrado is read
        // from row intRegistroAtual and not from i, hence after the positioning.
        id->setEnabled(false);
        OperacaoForm = 2;
        PosicionaItemCorrente();
        m_idMostrado = m_matriz(intRegistroAtual).CPF_CNPJ;
        CarregaMunicipios();
        return;
    }
    QSqlError erro;
    const QString nome = BuscaNomePessoa(id->text(), &erro);
    if (erro.isValid())
        MostraErroPessoa(erro);
    // The name field is overwritten with whatever the lookup returned, also after a reported
    // error.
    const auto preenchendo = PreenchimentoPorCodigo();
    txtNomeFornecedor()->setText(nome);
}

void frmCadastroFornecedor::cmbDBUFPJ_Click()
{
    UCComboBox* municipio = cmbDBMunicipioPJ();
    municipio->Clear();
    municipio->setQuery(QStringLiteral("SELECT * FROM tb_Municipio WHERE IdUF = ?"),
                        {cmbDBUFPJ()->list(cmbDBUFPJ()->ListIndex())});
    municipio->setConexao(Conexao());
    if (!municipio->preencheCombo())
        MostraErro(municipio->erro());
    PintaFundo(cmbDBUFPJ(), CorFundoCampo(this));
}

// Both the state and the municipality must be chosen. A municipality is known by its code: one
// already in the list is not added again, and the two choices then stay as they are.
void frmCadastroFornecedor::cmdIncluirMunicipio_Click()
{
    if (cmbDBUFPJ()->Text().trimmed().isEmpty()) {
        MsgBox(TextoMensagem(109), vbCritical, Legenda());
        PintaFundo(cmbDBUFPJ(), CorErroCampo());
        return;
    }
    if (cmbDBMunicipioPJ()->Text().trimmed().isEmpty()) {
        MsgBox(TextoMensagem(109), vbCritical, Legenda());
        PintaFundo(cmbDBMunicipioPJ(), CorErroCampo());
        return;
    }
    SetaTooBox();
    const qint64 codigo = cmbDBMunicipioPJ()->ItemData(cmbDBMunicipioPJ()->ListIndex());
    for (int i = 0; i < lstMunicipios()->count(); ++i)
        if (lstMunicipios()->item(i)->data(Qt::UserRole).toLongLong() == codigo)
            return;
    // Given the list as its parent, the item is appended to it and owned by it. Its code goes into
    // UserRole, where the loop above looks for duplicates.
    auto* item =
        new QListWidgetItem(cmbDBUFPJ()->Text() + QStringLiteral(" - ") + cmbDBMunicipioPJ()->Text(), lstMunicipios());
    item->setData(Qt::UserRole, codigo);
    const auto preenchendo = PreenchimentoPorCodigo();
    cmbDBUFPJ()->setListIndex(-1);
    cmbDBMunicipioPJ()->setListIndex(-1);
}

void frmCadastroFornecedor::cmdExcluirMunicipio_Click()
{
    SetaTooBox();
    // From the last row to the first, because taking an item moves the later ones up: going
    // upwards with rows 1 and 2 selected, taking row 1 would make row 2 the new row 1 and skip it.
    // takeItem hands over the ownership, hence the delete.
    for (int i = lstMunicipios()->count() - 1; i >= 0; --i)
        if (lstMunicipios()->item(i)->isSelected())
            delete lstMunicipios()->takeItem(i);
}

} // namespace zev
