#include "unidades/insumosmaquinas/TelaInsumosMaquinas.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/ItensLayout.h"
#include "controls/Teclado.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Twips.h"
#include "unidades/insumosmaquinas/CriticaAgrupamento.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

const QString kPadraoQuantidade = QStringLiteral("##,##0");
constexpr int kLargura = 9465;
// The selection frame of the member lists, and where what stands below it begins in each arrangement.
constexpr int kAlturaSelecao = 3405;
constexpr int kTopoLista = 3480;
constexpr int kTopoUnica = 840;
constexpr int kAlturaGrupos = 1335;

bool digito(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

PerfilInsumosMaquinas PerfilInsumosMaquinas::De(TipoAgrupamento tipo)
{
    PerfilInsumosMaquinas p;
    p.tipo = tipo;
    if (tipo == TipoAgrupamento::Insumos) {
        p.nome = QStringLiteral("frmAgrupamentoInsumos");
        p.legenda = QStringLiteral("Insumos");
        p.molduraGrade = QStringLiteral("Relação dos Principais Insumos");
        p.alturaGrade = 2175;
        p.semQuantidade = QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de Insumos.");
    } else {
        p.nome = QStringLiteral("frmAgrupamentoMaqEquipamentos");
        p.legenda = QStringLiteral("Máquinas e Equipamentos");
        p.molduraGrade = QStringLiteral("Relação das Principais Máquinas e Equipamentos");
        p.alturaGrade = 2535;
        p.semQuantidade =
            QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de Máquinas e Equipamentos.");
    }
    return p;
}

TelaInsumosMaquinas::TelaInsumosMaquinas(TipoAgrupamento tipo, QWidget* parent)
    : TelaCapitulo(PerfilInsumosMaquinas::De(tipo).nome, PerfilInsumosMaquinas::De(tipo).legenda, parent),
      m_perfil(PerfilInsumosMaquinas::De(tipo)), m_tabelas(TabelasAgrupamentoDe(tipo)), m_chave(g.chaveRelatorio()),
      m_layout(this), m_matriz(std::make_shared<MatrizGrade>(0, kColunas))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("QListWidget"), QStringLiteral("QPushButton"),
                            QStringLiteral("zev::GradeMatriz")});
    criaControles();
    criaGrade();
    abreAgrupamentos();
    Carrega();
}

TelaInsumosMaquinas::~TelaInsumosMaquinas()
{
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void TelaInsumosMaquinas::criaControles()
{
    const bool maquinas = m_perfil.tipo == TipoAgrupamento::Maquinas;
    const auto item = [](const QString& nome, TipoControle tipo, const QString& legenda, int l, int t, int w, int h,
                         const QString& conteiner = {},
                         int tamanho = 0) { return ItemLayout{nome, tipo, legenda, l, t, w, h, tamanho, conteiner}; };
    using T = TipoControle;
    QVector<ItemLayout> linhas{item(QStringLiteral("fraCriaMatriz"), T::Moldura, {}, 0, 120, kLargura, 645),
                               item(QStringLiteral("txtMatriz"), T::Texto, {}, 120, 240, kLargura - 240, 315,
                                    QStringLiteral("fraCriaMatriz"), 255)};
    linhas << ItensSelecaoMembros(QStringLiteral("Seleção das Mina(s) e Usina(s): "), QStringLiteral("Agrupamento:"),
                                  kLargura);
    linhas << item(QStringLiteral("Frame2"), T::Moldura, m_perfil.molduraGrade, 0, kTopoLista, kLargura,
                   m_perfil.alturaGrade);
    if (maquinas) {
        const QString f = QStringLiteral("Frame2");
        linhas << item(QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Quantidade"), 3810, 360, 5565, 240, f)
               << item(QStringLiteral("Label3"), T::Rotulo, QStringLiteral("Próprio"), 3810, 600, 2640, 240, f)
               << item(QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Terceiros"), 6450, 600, 2925, 240, f)
               << item(QStringLiteral("Grid1"), T::GradeMatriz, {}, 120, 840, 9225, 1590, f);
    } else {
        linhas << item(QStringLiteral("Grid1"), T::GradeMatriz, {}, 120, 360, 9225, 1650, QStringLiteral("Frame2"));
    }
    linhas << item(QStringLiteral("TDBGridBalancoMatriz"), T::GradeLista, {}, 0, 0, kLargura, kAlturaGrupos);
    m_layout.cria(linhas);
    m_layout.ordemTabulacao({QStringLiteral("txtMatriz"), QStringLiteral("lstMina"), QStringLiteral("lstUsina"),
                             QStringLiteral("lstAguaMineral"), QStringLiteral("cmdAdicionar"),
                             QStringLiteral("cmdRemover"), QStringLiteral("lstMatriz"), QStringLiteral("Grid1"),
                             QStringLiteral("TDBGridBalancoMatriz")});
    for (const char* rotulo : {"Label2", "Label3", "Label1"})
        if (auto* l = m_layout.controle<QLabel>(QLatin1String(rotulo)))
            l->setAlignment(Qt::AlignCenter);

    QLineEdit* nome = txtMatriz();
    PintaFundo(nome, CorFundoCampo(nome));
    MonitoraCampo(nome, {RegraDigitacao::Maiusculas});
    for (const char* nomeLista : {"lstMina", "lstUsina", "lstAguaMineral", "lstMatriz"}) {
        QListWidget* l = lista(QLatin1String(nomeLista));
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        PintaFundo(l, CorFundoCampo(l));
    }
    m_membros = new ListasMembros(
        ControlesMembrosDe(m_layout), [this](QWidget* controle) { SetaTooBox(controle); },
        [this] { Marcas().restaura(lista(QStringLiteral("lstMatriz"))); }, this);

    GradeLista* grupos = TDBGridBalancoMatriz();
    grupos->defineColunas({{QStringLiteral("DescAgrupamento"), QStringLiteral("Agrupamento"), kLargura - 600}});
    connect(grupos, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_carregando)
            return;
        {
            const auto mostrando = MostraRegistro();
            MontaTela();
        }
        estadoConformeRegistros();
    });
}

void TelaInsumosMaquinas::criaGrade()
{
    QList<ItemDeclarado> itens;
    QSqlError erro;
    if (!LeCatalogoAgrupamento(m_tabelas, itens, &erro))
        MostraErro(erro);
    m_matriz->redimensiona(static_cast<int>(itens.size()), kColunas);
    for (int r = 0; r < itens.size(); ++r) {
        m_matriz->setValor(r, cId, itens.at(r).id);
        m_matriz->setValor(r, cDescricao, itens.at(r).descricao);
    }
    GradeMatriz* grade = Grid1();
    const QColor fundo = CorFundoCampo(grade);
    const auto quantidade = [&](const QString& legenda, int largura, bool visivel = true) {
        ColunaGrade c = ColunaGrade(legenda, largura).direita().formato(kPadraoQuantidade).maximo(10).fundo(fundo);
        return visivel ? c : c.oculta().trava().semFoco();
    };
    const bool maquinas = m_perfil.tipo == TipoAgrupamento::Maquinas;
    if (maquinas) {
        grade->defineColunas({
            ColunaGrade(QStringLiteral("ID"), 600).oculta().trava().semFoco(),
            ColunaGrade(QStringLiteral("Tipo"), 3405).trava().semFoco(),
            quantidade(QStringLiteral("Adquirido no\rano-base"), 1320),
            quantidade(QStringLiteral("Não adquirido\rno ano-base"), 1320),
            quantidade(QStringLiteral("Contratado no\rano-base"), 1320),
            quantidade(QStringLiteral("Não contratado\rno ano-base"), 1320),
        });
        grade->setLinhasCabecalho(2);
        grade->setSeletoresRegistro(true);
        grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaCelula);
    } else {
        grade->defineColunas({
            ColunaGrade(QStringLiteral("ID"), 600).oculta().trava().semFoco(),
            ColunaGrade(QStringLiteral("Relação dos principais insumos utilizados no ano-base"), 6810)
                .trava()
                .semFoco(),
            quantidade(QStringLiteral("Consumo Anual Aproximado"), 2160),
            quantidade({}, 600, false),
            quantidade({}, 600, false),
            quantidade({}, 600, false),
        });
        grade->setSeletoresRegistro(false);
        grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaLinha);
    }
    grade->setMatriz(m_matriz);
    connect(grade, &GradeMatriz::TeclaDigitada, this, &TelaInsumosMaquinas::Grid1_TeclaDigitada);
    // Delete empties a quantity cell: a change like any other, when the cell held something.
    connect(grade, &GradeMatriz::TeclaPressionada, this, [this](int& codigo, int) {
        GradeMatriz* g = Grid1();
        if (codigo != teclado::vbKeyDelete || g->emEdicao() || g->colunaAtual() < cQuantidade ||
            m_matriz->texto(g->linhaAtual(), g->colunaAtual()).isEmpty())
            return;
        m_matriz->setValor(g->linhaAtual(), g->colunaAtual(), QString());
        g->atualiza();
        SetaTooBox(g);
    });
}

void TelaInsumosMaquinas::Grid1_TeclaDigitada(int& codigo)
{
    if (codigo == teclado::vbKeyReturn)
        return;
    // Quantities are whole numbers; a key refused changes nothing.
    if (codigo != teclado::vbKeyBack && !digito(codigo)) {
        codigo = 0;
        return;
    }
    SetaTooBox(Grid1());
}

void TelaInsumosMaquinas::abreAgrupamentos()
{
    const QScopedValueRollback<bool> carregando(m_carregando, true);
    GradeLista* grupos = TDBGridBalancoMatriz();
    if (!grupos->abreComando(m_chave, QStringLiteral("Agrupamento_Maquinas_Insumos"),
                             {{QStringLiteral("TipoAgrupamento"), m_tabelas.letra}}, QStringLiteral("IdAgrupamento")))
        MostraErro(grupos->ultimoErro());
}

// ---- controls ----------------------------------------------------------------------------------------------

QLineEdit* TelaInsumosMaquinas::txtMatriz() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtMatriz"));
}

QListWidget* TelaInsumosMaquinas::lista(const QString& nome) const
{
    return m_layout.controle<QListWidget>(nome);
}

GradeMatriz* TelaInsumosMaquinas::Grid1() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("Grid1"));
}

GradeLista* TelaInsumosMaquinas::TDBGridBalancoMatriz() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TDBGridBalancoMatriz"));
}

std::optional<qint64> TelaInsumosMaquinas::agrupamentoAtual() const
{
    const GradeLista* grupos = TDBGridBalancoMatriz();
    if (!grupos->temRegistroAtual())
        return std::nullopt;
    return grupos->campo(QStringLiteral("IdAgrupamento")).toLongLong();
}

// ---- arrangements ------------------------------------------------------------------------------------------

void TelaInsumosMaquinas::DefineLayout()
{
    UnidadesRelatorio unidades;
    QSqlError erro;
    if (!LeUnidadesRelatorio(m_chave, unidades, &erro)) {
        MostraErro(erro);
        return;
    }
    m_unica = UnidadeUnica(unidades);
    // A report without units keeps the member lists, empty: a save is then refused for want of members.
    if (m_unica) {
        Tela01();
        txtMatriz()->setText(NomeVisivel(*m_unica));
    } else {
        Tela02();
        PreencheLists();
    }
}

void TelaInsumosMaquinas::Tela01()
{
    m_modoLista = false;
    m_layout.controle(QStringLiteral("fraSelecaoMatriz"))->hide();
    m_layout.controle(QStringLiteral("fraCriaMatriz"))->show();
    posiciona();
}

void TelaInsumosMaquinas::Tela02()
{
    m_modoLista = true;
    m_layout.controle(QStringLiteral("fraCriaMatriz"))->hide();
    m_layout.controle(QStringLiteral("fraSelecaoMatriz"))->show();
    posiciona();
}

void TelaInsumosMaquinas::posiciona()
{
    const int topo = m_modoLista ? kTopoLista : kTopoUnica;
    platform::posiciona(m_layout.controle(QStringLiteral("Frame2")), 0, topo, kLargura, m_perfil.alturaGrade);
    const int barra = topo + m_perfil.alturaGrade + 75;
    PosicionaBarra(7600, barra, 1785, 330);
    const int grupos = barra + 495;
    platform::posiciona(TDBGridBalancoMatriz(), 0, grupos, kLargura, kAlturaGrupos);
    // The window takes the frame's border and caption besides.
    DefineTamanhoTwips(grupos + kAlturaGrupos + 540, kLargura + 180);
}

void TelaInsumosMaquinas::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    PosicionaBarra(7600, (m_modoLista ? kTopoLista : kTopoUnica) + m_perfil.alturaGrade + 75, 1785, 330);
}

void TelaInsumosMaquinas::PreencheLists()
{
    CandidatosMembros candidatos;
    QSqlError erro;
    if (!LeCandidatos(m_chave, MembrosAgrupamento(), m_tabelas.letra, candidatos, &erro))
        MostraErro(erro);
    m_membros->mostraCandidatos(candidatos);
    m_membros->aplicaDisponibilidade();
}

// ---- showing a grouping -------------------------------------------------------------------------------------

int TelaInsumosMaquinas::QuantidadeRegistros() const
{
    return TDBGridBalancoMatriz()->totalRegistros();
}

void TelaInsumosMaquinas::LimpaCampos()
{
    m_membros->limpaMembros();
    limpaQuantidades();
    DefineLayout();
}

void TelaInsumosMaquinas::MontaTela()
{
    const std::optional<qint64> id = agrupamentoAtual();
    if (!id) {
        LimpaCampos();
        return;
    }
    QList<Membro> membros;
    QuantidadesAgrupamento quantidades;
    QSqlError erro;
    if (!LeMembros(m_chave, MembrosAgrupamento(), m_tabelas.letra, *id, membros, &erro) ||
        !LeQuantidades(m_chave, m_tabelas, *id, quantidades, &erro)) {
        // Nothing of the grouping shown before stays under this one's name, where a save would store it.
        LimpaCampos();
        MostraErro(erro);
        return;
    }
    m_membros->mostraMembros(membros);
    DefineLayout();
    // The single unit's grouping shows the name it was stored under.
    if (!m_modoLista)
        txtMatriz()->setText(TDBGridBalancoMatriz()->campo(QStringLiteral("DescAgrupamento")).toString());
    mostraQuantidades(quantidades);
}

void TelaInsumosMaquinas::limpaQuantidades()
{
    for (int r = 0; r < m_matriz->linhas(); ++r)
        for (int c = cQuantidade; c < kColunas; ++c)
            m_matriz->setValor(r, c, QString());
    Grid1()->reassocia();
}

void TelaInsumosMaquinas::mostraQuantidades(const QuantidadesAgrupamento& quantidades)
{
    for (int r = 0; r < m_matriz->linhas(); ++r) {
        const Quantidades q = quantidades.value(m_matriz->valor(r, cId).toLongLong(), Quantidades{});
        for (int c = 0; c < kColunasMaquinas; ++c)
            m_matriz->setValor(r, cQuantidade + c,
                               q.at(c) == 0 ? QString() : FormataNumero(q.at(c), kPadraoQuantidade));
    }
    Grid1()->reassocia();
}

QuantidadesAgrupamento TelaInsumosMaquinas::quantidades() const
{
    QuantidadesAgrupamento q;
    for (int r = 0; r < m_matriz->linhas(); ++r) {
        Quantidades linha{};
        bool tem = false;
        for (int c = 0; c < m_tabelas.colunas; ++c) {
            linha[c] = ValorNumerico(m_matriz->texto(r, cQuantidade + c));
            tem = tem || linha[c] != 0;
        }
        if (tem)
            q.insert(m_matriz->valor(r, cId).toLongLong(), linha);
    }
    return q;
}

DadosAgrupamento TelaInsumosMaquinas::dadosTela() const
{
    DadosAgrupamento d;
    if (m_modoLista) {
        d.membros = m_membros->membros();
        d.descricao = DescricaoMembros(d.membros);
    } else {
        if (m_unica)
            d.membros = {*m_unica};
        d.descricao = txtMatriz()->text().trimmed();
    }
    d.quantidades = quantidades();
    return d;
}

// ---- the frame's hooks -------------------------------------------------------------------------------------

bool TelaInsumosMaquinas::CriticaGravacao()
{
    Grid1()->confirmaEdicao();
    EntradaCriticaAgrupamento e;
    e.modoLista = m_modoLista;
    e.membros = lista(QStringLiteral("lstMatriz"))->count();
    e.nome = txtMatriz()->text();
    e.temQuantidade = !quantidades().isEmpty();
    e.semQuantidade = m_perfil.semQuantidade;
    return Aceita(CriticaAgrupamento(e));
}

bool TelaInsumosMaquinas::IncluirRegistro()
{
    qint64 id = 0;
    QSqlError erro;
    if (!IncluiAgrupamento(m_chave, m_tabelas, dadosTela(), id, &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_gravado = id;
    return true;
}

bool TelaInsumosMaquinas::AlterarRegistro()
{
    const std::optional<qint64> id = agrupamentoAtual();
    QSqlError erro;
    if (!id || !AlteraAgrupamento(m_chave, m_tabelas, *id, dadosTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_gravado = id;
    return true;
}

bool TelaInsumosMaquinas::ExcluirRegistro()
{
    const std::optional<qint64> id = agrupamentoAtual();
    QSqlError erro;
    if (!id || !ExcluiAgrupamento(m_chave, m_tabelas, *id, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void TelaInsumosMaquinas::AposGravar(int)
{
    const std::optional<qint64> id = std::exchange(m_gravado, std::nullopt);
    if (!id)
        return;
    abreAgrupamentos();
    {
        const QScopedValueRollback<bool> carregando(m_carregando, true);
        TDBGridBalancoMatriz()->localiza(QStringLiteral("IdAgrupamento"), *id);
    }
    const auto mostrando = MostraRegistro();
    MontaTela();
}

void TelaInsumosMaquinas::AposExcluir()
{
    abreAgrupamentos();
}

void TelaInsumosMaquinas::AjustaBotoes(EstadoBarra)
{
    // A report with a single unit has one grouping at most.
    if (!m_modoLista)
        botao(BotaoNovo)->setEnabled(false);
}

void TelaInsumosMaquinas::ControleAlterado(QWidget* controle)
{
    // The name refused as blank takes its normal colour back with the next key typed in it.
    if (controle == txtMatriz())
        Marcas().restaura(controle);
}

void TelaInsumosMaquinas::Form_Activate()
{
    DefineEstado(estado());
}

} // namespace zev
