#pragma once
// The closing chapter of every report (node C1.9.1): two free texts, the complementary information that
// clarifies data entered in the report's own fields, and the declarant's suggestions and criticisms. Each text
// lives in a table of its own (InformacoesComplementares).
//
// The screen runs on the chapter-screen frame with a tool bar of Save and Undo only: a report without either
// text opens ready to save, one with a text opens showing it; typing (or Delete) enables Save and Undo. The save
// tells "Registro incluído." when the report had no suggestions row before it, "Registro alterado." otherwise,
// and only once the texts were stored. Leaving with changes asks Yes or No; Yes closes only once the texts were
// stored.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"

class QLabel;
class QPlainTextEdit;

namespace zev {

class frmInfAdicionais : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmInfAdicionais(QWidget* parent = nullptr);

    QPlainTextEdit* txtInformacaoAdicional() const;
    QPlainTextEdit* txtSugestaoCritica() const;
    // The notice, whose last word "aqui" links to the chapter's help.
    QLabel* lblAviso() const;

    // The texts as the screen shows them (mapped by the layout).
    struct Textos {
        QString informacao;
        QString sugestao;
    };

protected:
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool AvisaGravacao(int) const override { return false; }
    void AposGravar(int modo) override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override { return m_armazenados; }
    void InicioComando(int indice) override;
    void AjustaBotoes(EstadoBarra estado) override;
    void Form_Activate() override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    bool grava();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    int m_armazenados = 0;
    // Set by a write: the report had a suggestions row before it.
    std::optional<bool> m_sugestaoExistia;
    // Set by a write: it inserted, rewrote or removed a row.
    bool m_gravouLinhas = false;
    // The last command was Undo.
    bool m_desfeito = false;
};

} // namespace zev
