#pragma once
// A chapter screen that gathers the report's units into numbered sets, each with data of its own: the inputs and
// machinery groupings, the energy matrices and the water balances. A report with a single unit (of the kinds the
// screen takes) makes its set of that unit alone under a name the user may edit, one set only; a report with more
// units composes each set in the member lists, where each unit is offered while it is in no set of the screen's type.
// The list at the bottom holds the stored sets; picking one shows it.
//
// This class holds what those screens share: the single unit's name and the member lists (ListasMembros), the
// choice between the two arrangements, the list of stored sets, the frame's hooks that show, clear, store and
// delete a set, and the tool bar's rule for a single unit. The screen adds its own controls to the layout, places
// them for the arrangement in force, and reads, shows, clears, stores and deletes its set's own data.

#include "controls/GradeLista.h"
#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "unidades/membros/ListasMembros.h"

#include <optional>

class QLineEdit;
class QListWidget;

namespace zev {

struct PerfilConjunto {
    QString nomeTela;
    QString legenda;
    const unidades::PerfilMembros* membros = nullptr;
    QString tipo;                      // the sets' type in the member rows
    QString comando;                   // the data command of the stored sets' list
    QString legendaUnica;              // the single unit's frame
    QString legendaSelecao;            // the member lists' frame
    QString legendaMembros;            // the member list's frame
    QString legendaLista;              // the stored sets' column
    QVector<ColunaLista> colunasLista; // the stored sets' columns after the description
    int largura = 0;                   // of the screen's frames, in twips
    bool complexos = true;             // complexes count and are offered
};

class TelaConjuntoUnidades : public TelaCapitulo {
    Q_OBJECT
public:
    ~TelaConjuntoUnidades() override;

    QLineEdit* txtMatriz() const;
    QListWidget* lista(const QString& nome) const;
    GradeLista* TDBGridBalancoMatriz() const;
    unidades::ListasMembros& membros() { return *m_membros; }
    // True while the member lists are on screen; false in the single-unit arrangement.
    bool modoLista() const { return m_modoLista; }

    // Chooses the arrangement from the report's units: one unit alone, or the member lists with the free units.
    void DefineLayout();

protected:
    TelaConjuntoUnidades(PerfilConjunto perfil, QWidget* parent);

    // Creates the controls: the single unit's name, the member lists, the screen's own rows, the stored sets' list.
    void criaControles(const QVector<ItemLayout>& proprias);
    void abreConjuntos();
    std::optional<qint64> conjuntoAtual() const;
    // The set as on screen: its members and its description.
    QList<unidades::Membro> membrosTela() const;
    QString descricaoTela() const;

    // The screen's own part.
    virtual void posiciona() = 0;
    virtual bool leConteudo(qint64 id, QSqlError& erro) = 0;
    virtual void mostraConteudo() = 0;
    virtual void limpaConteudo() = 0;
    virtual bool inclui(qint64& id, QSqlError& erro) = 0;
    virtual bool altera(qint64 id, QSqlError& erro) = 0;
    virtual bool exclui(qint64 id, QSqlError& erro) = 0;

    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void AjustaBotoes(EstadoBarra estado) override;
    void ControleAlterado(QWidget* controle) override;
    void Form_Activate() override;

    const PerfilConjunto m_conjunto;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;

private:
    void PreencheLists();

    unidades::ListasMembros* m_membros = nullptr;
    bool m_modoLista = true;
    bool m_posicionada = false;
    // The report's single unit, in the single-unit arrangement.
    std::optional<unidades::Membro> m_unica;
    // The set the last save stored, on which the list is positioned after it.
    std::optional<qint64> m_gravado;
    // The list is requeried or moved by code: its move shows nothing.
    bool m_carregando = false;
};

} // namespace zev
