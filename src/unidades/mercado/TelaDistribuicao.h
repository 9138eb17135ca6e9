#pragma once
// The consumer-market distribution screen of a unit's products (mines: nodes C1.2.1.6 and C1.2.1.6.1, their ores;
// plants: C1.3.1.3 and C1.3.1.3.1, their beneficiated products; mineral-water complexes: C1.4.1.7 and C1.4.1.7.1,
// the container types of their bottled water): for one product of one unit at a time, among those the unit's
// movement shows as sold, consumed by the unit or transferred to transformation, where the product went
// (countries; in Brazil states and municipalities, each with a share) and, for mines and plants, which sectors
// consumed it (uses picked in a tree, each with a share), with the totals and the market statistics. The list at
// the bottom holds the declared products; picking one shows it. New offers the units and products not yet
// declared.
//
// The lines stay on the screen until Save, which rewrites every row of the pair. Taking off a destination or a use
// that principal buyers rely on removes, once the user agrees, every buyer of the pair at once. The chapter-screen
// frame runs the tool bar, the transaction around every write, the success messages and the save question; the
// reads and writes go through DistribuicaoMercado with the kind's tables, the arithmetic and the checks through
// CalculoDistribuicao, the two line arrays through LinhasDistribuicao. A kind's screen is this class with the
// profile of its kind. The handlers of the entry are in TelaDistribuicaoEntrada.cpp, those of the grids in
// TelaDistribuicaoGrade.cpp.

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/ChaveRelatorio.h"
#include "unidades/mercado/CalculoDistribuicao.h"
#include "unidades/mercado/DistribuicaoMercado.h"
#include "unidades/mercado/LinhasDistribuicao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTreeWidget>

#include <optional>
#include <utility>

namespace zev {

// The unit kinds with a distribution screen; each lays its controls out at its own places.
enum class UnidadeDistribuicao { Mina, Usina, AguaMineral };

// What the screen of a unit kind has of the three given: the mine's, the plant's, the water's.
template <class T> constexpr T DoTipo(UnidadeDistribuicao tipo, T naMina, T naUsina, T naAgua)
{
    return tipo == UnidadeDistribuicao::Mina ? naMina : tipo == UnidadeDistribuicao::Usina ? naUsina : naAgua;
}

// What the distribution screens of the unit kinds show and do differently.
struct PerfilTelaDistribuicao {
    // The profile of a kind over its tables.
    static PerfilTelaDistribuicao De(UnidadeDistribuicao tipo, const PerfilMercado& mercado);

    UnidadeDistribuicao tipo = UnidadeDistribuicao::Mina;
    // The tables, the pair's columns, the units' and products' tables.
    const PerfilMercado* mercado = nullptr;
    QString nome;    // the form's name
    QString legenda; // its caption and its messages' title
    // The unit list's object name and the two lists' captions.
    QString listaUnidade;
    QString rotuloUnidade;
    QString rotuloProduto;
    // The captions of the declared list's two columns, and of the destination list's state and share columns with
    // the widths of its three shown columns.
    QString legendaUnidadeLista;
    QString legendaProdutoLista;
    int larguraUnidadeLista = 0;
    int larguraProdutoLista = 0;
    QString legendaUFMunicipio;
    QString legendaParticipacao;
    int larguraPais = 0;
    int larguraUFMunicipio = 0;
    int larguraParticipacao = 0;
    // The question before a distribution whose buyers go with it is deleted.
    QString perguntaExclusaoCompradores;
    // Whether typing a share alone marks the record changed (adding its line always does).
    bool participacaoAltera = true;
    // Whether Esc typed in a field shows the stored distribution again; otherwise only an Esc that reaches the
    // screen itself does.
    bool escNosCampos = true;
    // Whether the products of a unit are listed in the order of their codes rather than of their names.
    bool produtosPorCodigo = false;
    // Whether the sectors that consumed the product are declared beside its destinations (the sector frame, the
    // use tree and their check); without them a product is declared by its destinations alone.
    bool consumoSetorial = true;
    // Whether "Outros", added after the countries are read, takes its place among them by name rather than
    // closing the list.
    bool outrosEntrePaises = false;
};

class TelaDistribuicao : public TelaCapitulo {
    Q_OBJECT
public:
    ~TelaDistribuicao() override;

    // The columns of the two lists' arrays.
    using ColunaDestino = mineracao::ColunaDestino;
    using ColunaSetor = mineracao::ColunaSetor;
    using enum mineracao::ColunaDestino;
    using enum mineracao::ColunaSetor;

    UCComboBox* listaUnidade() const { return m_layout.controle<UCComboBox>(m_perfil.listaUnidade); }
    UCComboBox* UCcmbMinerio() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbMinerio")); }
    UCComboBox* UCcmbPais() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbPais")); }
    UCComboBox* UCcmbUF() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbUF")); }
    UCComboBox* UCcmbMunicipio() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbMunicipio")); }
    UCComboBox* cmbUsoDestinacao() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbUsoDestinacao")); }
    ValorMonetario* txtPercentual() const { return m_layout.controle<ValorMonetario>(QStringLiteral("txtPercentual")); }
    ValorMonetario* txtPercentualSetorial() const
    {
        return m_layout.controle<ValorMonetario>(QStringLiteral("txtPercentualSetorial"));
    }
    QLineEdit* txtCarregaUso() const { return m_layout.controle<QLineEdit>(QStringLiteral("txtCarregaUso")); }
    QPushButton* botaoTela(const QString& nome) const { return m_layout.controle<QPushButton>(nome); }
    QLabel* rotulo(const QString& nome) const { return m_layout.controle<QLabel>(nome); }
    GradeMatriz* tdbgMunicipios() const { return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgMunicipios")); }
    GradeMatriz* tdbgConsumoSetorial() const
    {
        return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgConsumoSetorial"));
    }
    QTreeWidget* treUso() const { return m_layout.controle<QTreeWidget>(QStringLiteral("treUso")); }
    GradeLista* TDBGridDistribuicao02() const
    {
        return m_layout.controle<GradeLista>(QStringLiteral("TDBGridDistribuicao02"));
    }
    const PonteiroMatriz& xaMunicipios() const { return m_xaMunicipios; }
    const PonteiroMatriz& xaConsumoSetorial() const { return m_xaConsumoSetorial; }
    const QString& strStatusMovimento() const { return m_strStatusMovimento; }
    bool destinosHabilitados() const { return m_destinosHabilitados; }

protected:
    TelaDistribuicao(PerfilTelaDistribuicao perfil, QWidget* parent);

    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    QString PerguntaExclusao() const override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void TeclaEsc() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // The codes the two lists hold: the unit's and the product's.
    using CodigosPar = std::pair<qint64, qint64>;

    void criaControles();
    void criaGrades();
    // A share field, a destination or sector button, and the sector entry with its use tree.
    void preparaParticipacao(ValorMonetario* campo);
    void preparaBotao(const QString& nome, const QString& dica, bool mais, void (TelaDistribuicao::*acao)());
    void preparaSetores();
    void posicionaBarra();
    void mensagem(const QString& texto, int icone);
    // Empties a list and fills it; a failed read is told once the screen shows.
    void enche(UCComboBox* lista, const ConsultaLista& consulta);
    bool pergunta(const QString& texto, int icone) const;
    // The pair the save or delete acts on: the declared list's current row for a stored distribution, the two
    // lists for a new one.
    std::optional<ParMercado> parEmEdicao() const;
    std::optional<ParMercado> parDaLista() const;
    std::optional<CodigosPar> codigosEscolhidos() const;

    // Units and products.
    void PreencherCombo();
    void Verifica_Mina_Minerio();
    void unidade_Click();
    void UCcmbMinerio_Click();
    // The lines belong to the unit and product chosen when they were typed or loaded: another choice empties them,
    // so that a save never stores one product's destinations and uses under another.
    void acompanhaEscolha();
    void esvaziaLinhas();

    // Destinations.
    void UCcmbPais_Click();
    void UCcmbUF_Click();
    void IncluiMunicipio();
    void ExcluiMunicipio();
    // pedidos: the product's movement asks for its destinations (sales or transfers).
    void CarregaMunicipios(const QList<DestinoDistribuicao>& destinos, bool pedidos);
    void habilitaDestinos(bool habilitar);
    void Verfica_Consumo();

    // Sectors and the use tree.
    void CarregarUsos_treeview();
    void cmdCarregaUso_Click();
    void treUso_NodeClick(QTreeWidgetItem* no);
    void IncluiUso();
    void ExcluiUso();
    void CarregaConsumoSetorial(const QList<SetorDistribuicao>& setores);
    bool removeCompradoresSeConfirmar(DependenciaComprador tipo, qint64 id);

    // Shares and totals.
    bool Calcula_Participacao();
    bool Calcula_Percentual();
    // The footer of a share column and the check of its total (with its message while m_blnAvisoTotal).
    bool calculaTotal(GradeMatriz* grade, const MatrizGrade& matriz, int coluna, const QString& excesso);
    void CalculoEstatistico();
    void percentual_KeyPress(ValorMonetario* campo, int& caractere, const QString& mensagemExcesso);
    void grade_TeclaDigitada(GradeMatriz* grade, int& caractere);
    void grade_TeclaSolta(GradeMatriz* grade, int codigo);
    void grade_LostFocus(GradeMatriz* grade);

    const PerfilTelaDistribuicao m_perfil;
    const PerfilMercado& m_mercado;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_xaMunicipios;
    PonteiroMatriz m_xaConsumoSetorial;
    QString m_strStatusMovimento;
    bool m_destinosHabilitados = true;
    // The total procedures report a total above 100 only while it is true.
    bool m_blnAvisoTotal = true;
    // The declared list is requeried or moved by code: its move shows nothing.
    bool m_blnCarregandoDados = false;
    // Set while a stored distribution's unit and product are placed in their locked lists.
    bool m_blnMostrandoDeclarada = false;
    // The unit's columns of the pair for the unit chosen in a new distribution (the plant's owner is read when the
    // plant is chosen); none when no unit is chosen or it is no longer stored.
    std::optional<ParMercado> m_unidadeEscolhida;
    // The unit and product the lines on the screen belong to.
    std::optional<CodigosPar> m_parDasLinhas;
    // The pair the last save stored, on which the list is positioned after it.
    std::optional<ParMercado> m_parGravado;
};

} // namespace zev
