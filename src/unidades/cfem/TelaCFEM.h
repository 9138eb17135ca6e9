#pragma once
// The royalty (CFEM) screen of a unit kind whose records are groups: ores of a mine's process and municipality
// (raw production), beneficiated products of a plant. A new group is chosen through the kind's own controls, its
// members ticked in a drop-down selection grid that admits only members of the same grouping substances and
// names the group; the upper grid then sums the members' monthly sales, consumption and transfer values from the
// stored movement, and the lower grid takes the value of the operations from them, the ICMS, other deductions,
// royalty paid and months of competence typed by the user, and derives the net revenue. A stored group shows its
// stored figures with the movement as it stands now; its place and members no longer change.
//
// This class holds what the kinds share: the selection grid and its ticks, the two monthly grids with their
// typing, arithmetic and totals, the save check of the months, the stored groups' list and its moves, and the
// tool bar's steps. A kind's screen derives from it with its profile: it builds its layout (naming the shared
// controls as the profile does), its choice of place, its reads and writes, and whatever else it shows. The grid
// handlers are in TelaCFEMGrade.cpp.

#include "controls/GradeLista.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/cfem/GradeCFEM.h"
#include "unidades/cfem/TabelasCFEM.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace zev {

class GradeMatriz;
class UCComboBox;
class ValorMonetario;

// The unit kinds whose royalty records are groups (mines, plants), and the mineral-water complexes, whose records
// are lines of the movement (a process, complex and municipality) without a selection grid or a description.
enum class UnidadeCFEM { Mina, Usina, Agua };

// What the kinds' screens show differently.
struct PerfilTelaCFEM {
    static PerfilTelaCFEM De(UnidadeCFEM unidade);

    QString nome;
    QString legenda;
    QString tituloExclusao;
    // The tip of the tool bar's New.
    QString dicaNovo;
    // Object names of the values grid, the assessment grid and the group's description (empty: the records are no
    // groups, and the screen has neither the description nor the selection grid and its button).
    QString gradeValores;
    QString gradeApuracao;
    QString descricao;
    // Object name of the stored records' list.
    QString lista = QStringLiteral("TdbGridProdDados");
    // The stored groups' list: its columns, and those that name a row's record.
    QVector<ColunaLista> colunasLista;
    QStringList chaveLista;
    // The combos that choose a new group's place: the save refuses a group with one of them unchosen.
    QStringList escolhas;
    // The month column of both grids: its width (twips) and footer.
    int larguraMes = 450;
    QString rodapeMes;
    // The values grid's sales, consumption and transfer columns.
    std::array<QString, 3> legendasValores;
    std::array<int, 3> largurasValores{};
    // The selection grid: the members' heading, the widths of its three columns, its caption line, and the
    // message that refuses a member of other grouping substances.
    QString legendaMembro;
    std::array<int, 3> largurasSelecao{};
    QString tituloSelecao;
    QString recusaSubstancia;
    // A save with nothing declared: the last assessment column painted, and whether January's sales (else
    // January's value of the operations) become the current cell.
    int ultimaColunaSemValores = 0;
    bool semValoresNaGradeValores = false;
    // A month with movement and no value of the operations: the assessment column its cell is marked at.
    int colunaMesSemOperacoes = mineracao::cfem::aOperacoes;
    // The values grid goes to the first month with sales (else: with any movement).
    bool linhaPelasVendas = false;
    // A click on the assessment grid's month column goes to that month's value of the operations (else: the
    // click does nothing).
    bool cliqueNoMesVaiAsOperacoes = false;
    // The window and the tool bar's place, in twips.
    int altura = 0;
    int largura = 0;
    int barraLeft = 0;
    int barraTop = 0;
    int barraLargura = 0;
    int barraAltura = 0;
};

// A line of the selection grid: a grouping substance of a member that no group holds yet. `substancias` is the
// member's whole set of grouping substances (in id order); `nomeada`: the member's name goes into the group's
// description; `membro`: a tick makes it a member row of the group.
struct LinhaSelecaoCFEM {
    qint64 id = 0;
    qint64 idSubstancia = 0;
    QList<qint64> substancias;
    QString descricao;
    QString descSubstancia;
    bool nomeada = true;
    bool membro = true;
};

class TelaCFEM : public TelaCapitulo {
    Q_OBJECT
public:
    ~TelaCFEM() override;

    GradeMatriz* gradeValores() const;
    GradeMatriz* gradeApuracao() const;
    QLineEdit* descricao() const;
    QPushButton* btGrid() const;
    ValorMonetario* CreditosCFEM() const;
    GradeMatriz* TDBGMineriosII() const;
    GradeLista* TdbGridProdDados() const;
    const PonteiroMatriz& xaValoresCFEM() const { return m_valores; }
    const PonteiroMatriz& xaApuracaoCFEM() const { return m_apuracao; }

    // 1 once the user changed a month's other deductions; the next save's reminder clears it.
    int Flag = 0;

    // The totals of both grids into their footers, empty amount cells made "0,00".
    void SOMATOTAL_CFEM();

protected:
    TelaCFEM(UnidadeCFEM unidade, QWidget* parent);

    // The layout rows of what the kinds share where they stand alike: the values grid with the divider and the
    // credit frame at its right, and the assessment grid under them.
    QList<ItemLayout> itensFiguras() const;

    // After the kind's layout is built: the grids, the selection grid, the credit, the description and its
    // button, the stored groups' list (its columns, its moves, its rows) and the tool bar; then the first showing.
    void inicia(const ConsultaPorGrupos& lista);

    // ---- the kind's part ---------------------------------------------------------------------------------------
    // After the first place was chosen by code.
    virtual void aposPosicionar() {}
    // Whether the place of a new group (or the shown group's) is chosen.
    virtual bool localEscolhido() const = 0;
    // The free lines of the chosen place, in the grid's order.
    virtual bool leLinhasLivres(QList<LinhaSelecaoCFEM>& linhas, QSqlError* erro) = 0;
    // The members of the stored group shown.
    virtual bool leMembrosGravados(QList<qint64>& membros, QSqlError* erro) = 0;
    // The movement of some members of the chosen place.
    virtual bool somaMovimento(const QList<qint64>& membros, mineracao::cfem::MovimentoCFEM& movimento,
                               QSqlError* erro) = 0;
    virtual bool grupoGravadoMostrado() const = 0;
    // Whether the list's row is the group the last save stored.
    virtual bool linhaDoGrupoGravado(int linha) const = 0;
    // The writes, in the frame's transaction; false with the error given.
    virtual bool gravaGrupo(const mineracao::cfem::GravacaoCFEM& dados, bool novo, QSqlError* erro) = 0;
    virtual bool excluiGrupo(QSqlError* erro) = 0;
    // The kind's checks after the months'.
    virtual void criticaPropria(QList<Falha>& /*falhas*/) {}
    // After the description changed by the user's ticks and the grids followed.
    virtual void aposMudarDescricao() {}

    // ---- shared steps ----------------------------------------------------------------------------------------
    // The new-group clearing: the selection, the description, both grids, the credit; escolha refills the kind's
    // choice controls meanwhile (no change of theirs reaches the grids).
    void limpaGrupo(const std::function<void()>& escolha);
    // Both grids back to "0,00" (the assessment grid open only with a description).
    void limpaFiguras();
    // Shows a stored group's figures: its description (else the list's), the stored months, the movement, the
    // totals and the credit.
    void mostraFiguras(const std::optional<mineracao::cfem::DadosGrupoCFEM>& dados, const QString& descricaoLista);
    // The same for figures as read: a failed read, or a listed record the database no longer holds (gone through
    // another window meanwhile), is told before the screen shows it without figures.
    void mostraLidos(bool lido, const QSqlError& erro, const std::optional<mineracao::cfem::DadosGrupoCFEM>& dados,
                     const QString& descricaoLista);
    // The selection grid emptied (a stored group's members no longer change: nothing is offered).
    void esvaziaSelecao();
    // Rebuilds the selection grid for the chosen place (no ticks; a new group's description goes with them).
    void CriarTrueDBGridHierarquico();
    // A list of the kind's emptied and filled again; a failed read is shown.
    void preencheCombo(UCComboBox* combo, const ConsultaLista& consulta);
    // The group's members ticked (new groups).
    QList<mineracao::cfem::MembroCFEM> membrosMarcados() const;
    // The stored groups' list read again with no move shown, then on the row the last save stored.
    void reconsultaLista(bool noGravado);
    // The first place a new group may take chosen by code (New, and when nothing is stored), as the first choice
    // combo's first entry.
    void PosicionaPrimeiroCombo();
    // The movement of the chosen place into the values grid, every month's value of the operations and net revenue
    // from it, the input columns and the totals.
    void mostraMovimento();
    // Which assessment columns take the focus (all the typed ones, unless the kind says otherwise).
    virtual void HabilitarColunasGrid();
    // Whether the records are groups of members (the selection grid and the description).
    bool grupos() const { return !m_perfil.descricao.isEmpty(); }
    // The new-record clearing (limpaGrupo) of a kind whose place is chosen downwards through its combos: the first
    // one filled with the places still free, the others emptied, all of them open.
    void limpaEscolhas(const ConsultaLista& livres);
    // A choice combo of the profile, and whether every one of them has an entry chosen.
    UCComboBox* escolha(int indice) const;
    bool escolhasFeitas() const;
    // A caption over some columns, shaped as a button: it takes neither the focus nor clicks.
    void legendaDeColunas(const QString& nome);
    bool posicionando() const { return m_posicionando; }
    bool montando() const { return m_montando; }
    [[nodiscard]] QScopedValueRollback<bool> montandoTela() { return QScopedValueRollback<bool>(m_montando, true); }

    bool CriticaGravacao() override;
    bool RegraEspecialFalha(const RegraCritica& regra) const override;
    void AposNovo() override { PosicionaPrimeiroCombo(); }
    void EntraEstadoVazio() override { PosicionaPrimeiroCombo(); }
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    QString TituloPerguntaExclusao() const override { return m_perfil.tituloExclusao; }
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void resizeEvent(QResizeEvent* evento) override;

    const PerfilTelaCFEM m_perfil;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;

private:
    TelaCFEM(PerfilTelaCFEM perfil, QWidget* parent);
    void criaSelecao();
    void criaGrades();
    void posicionaBarra();
    void RegistroMovido(int motivo);

    // Selection grid.
    void btGrid_Click();
    void TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant& anterior, bool& cancelar);
    void TDBGMineriosII_AposGravarCelula(int coluna);
    void MontaDescricao();
    bool marcada(int linha) const;

    // Monthly grids.
    void descricao_Change();
    void preenchegridCFEM(const mineracao::cfem::DadosGrupoCFEM& dados);
    void preenchegridCFEM1();
    void coresColunas();
    void gradeApuracao_TeclaDigitada(int& caractere);
    void gradeApuracao_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);
    mineracao::cfem::GravacaoCFEM dadosGravacao(bool novo) const;
    // A write of the kind's; its failure goes to the frame.
    bool escreve(const std::function<bool(QSqlError*)>& escrita);

    PonteiroMatriz m_selecao;
    PonteiroMatriz m_valores;
    PonteiroMatriz m_apuracao;
    QList<LinhaSelecaoCFEM> m_linhas;
    // The grouping substances of the first member ticked while none was: every other tick must match them.
    QList<qint64> m_referencia;
    bool m_carregandoLista = false;
    bool m_montando = false;
    bool m_posicionando = false;
};

} // namespace zev
