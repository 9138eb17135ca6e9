/*
 * Turns a row chosen in the report list into the open report. The row's id and base year drive
 * existence queries and one substance query, whose answers form a profile; the profile then
 * decides which tree nodes are taken away. Only after every read has succeeded are the shared
 * globals in g written and the main window rebuilt, so the database work must stay ahead of both.
 * The caption also reads g, for the declaration year and version text.
 */
#include "reportfiles/AberturaRelatorio.h"

#include "controls/GradeLista.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"

#include <QWidget>

namespace zev {

using namespace platform;

namespace {

const QString kAguaMineral = QStringLiteral("ÁGUA MINERAL");

} // namespace

// The first gap is fixed at 20 spaces; the second is the caller's, 86 when AbrirZevExistente
// builds the caption.
QString TituloRelatorioAberto(const QString& anoBase, int espacosAntesVersao)
{
    return QStringLiteral("ZEV ") + g.gstrAnoDeclaracao + QStringLiteral(" - VELM") + QString(20, QLatin1Char(' ')) +
           QStringLiteral("Ano Base: ") + anoBase + QString(espacosAntesVersao, QLatin1Char(' ')) + g.gstrVersao;
}

QString RotuloIdentificacao(const QString& mineradorCpfCnpj)
{
    // The length test relies on punctuated ids: a CPF written 000.000.000-00 has 14 characters, a
    // CNPJ written 00.000.000/0000-00 has 18. An empty id falls to "CNPJ:".
    return mineradorCpfCnpj.trimmed().size() == 14 ? QStringLiteral("CPF:") : QStringLiteral("CNPJ:");
}

void MostraErroAbertura(const QSqlError& erro)
{
    MsgBox(TextoErro(erro), vbOKOnly, QStringLiteral("ZEV"));
}

void DefineTituloPrincipal(JanelaPrincipal& janela, const QString& titulo)
{
    // The main window is the widget that offers the interface.
    if (auto* widget = dynamic_cast<QWidget*>(&janela))
        widget->setWindowTitle(titulo);
}

bool AbreListaRelatorios(GradeLista& grade, bool semMarcador)
{
    QList<CondicaoComando> condicoes;
    if (semMarcador)
        condicoes.append({QStringLiteral("CNPJ/CPF"), kIdMarcador, true});
    // The list carries no report key: it is the list of every report.
    return grade.abreComando({}, QStringLiteral("RSTbselecao"), condicoes,
                             QStringLiteral("\"Razão Social/Nome\" COLLATE PTBR, \"Ano Base\""));
}

RelatorioArmazenado RelatorioAtual(const GradeLista& grade)
{
    // With no current row the three fields come back as empty strings, so a caller can tell by an
    // empty cpfCnpj.
    if (!grade.temRegistroAtual())
        return {};
    return {grade.campo(QStringLiteral("CNPJ/CPF")).toString(),
            grade.campo(QStringLiteral("Razão Social/Nome")).toString(),
            grade.campo(QStringLiteral("Ano Base")).toString()};
}

bool LePerfilRelatorio(const QString& id, const QString& ano, PerfilRelatorio& perfil, QSqlError* erro)
{
    // Filled locally and copied out at the end, so a failed substance query leaves the caller's
    // profile as it was.
    PerfilRelatorio p;
    Execucao ex;
    const QVariantList chave{id, ano};
    // One flagged row is enough. A row whose two flags are both NULL does not count, since NULL <>
    // 0 is not true in SQL.
    p.tituloArrendadoCedido = ex.existe(
        QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional WHERE MineradorCPF_CNPJ = ? "
                       "AND AnoBaseZev = ? AND (VELMArrendado <> 0 OR VELMCedido <> 0) LIMIT 1"),
        chave);
    p.blnModuloAgua = ex.existe(
        QStringLiteral(
            "SELECT 1 FROM tb_Agua_Mineral_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? LIMIT 1"),
        chave);
    p.blnModuloLavra = ex.existe(
        QStringLiteral("SELECT 1 FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? LIMIT 1"),
        chave);
    p.temTitulo = ex.existe(
        QStringLiteral("SELECT 1 FROM tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? LIMIT 1"),
        chave);

    // A substance missing from the catalogue still counts as a row, with no popular name.
    const auto populares =
        ex.seleciona(QStringLiteral("SELECT s.DescPopularSubstancia FROM tb_Substancia_VELM_Minerador v "
                                    "LEFT JOIN tb_Substancia s ON s.IdSubstancia = v.IdSubstancia "
                                    "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?"),
                     chave);
    if (!populares)
        return ex.entregaErro(erro);
    // The two flags are not exclusive, even for one row: "Água Mineral" sets only substanciaAgua,
    // "Água Mineral Gasosa" contains the text without equalling it and sets both, "Areia" sets
    // only outraSubstancia, and a null or empty name sets neither.
    for (const QVariantList& linha : *populares) {
        const QString popular = linha.value(0).toString();
        if (popular.contains(kAguaMineral, Qt::CaseInsensitive))
            p.substanciaAgua = true;
        if (!popular.isEmpty() && popular.compare(kAguaMineral, Qt::CaseInsensitive) != 0)
            p.outraSubstancia = true;
    }
    perfil = p;
    return true;
}

QStringList NosRemovidosAbertura(const PerfilRelatorio& p)
{
    const QStringList lavraEUsina{QStringLiteral("C1.2.1"), QStringLiteral("C1.3.1"), QStringLiteral("C1.5.1"),
                                  QStringLiteral("C1.6.1"), QStringLiteral("C1.7.1")};
    QStringList nos;
    if (!p.temTitulo) {
        nos << QStringLiteral("C1.1.1.2") << QStringLiteral("C1.1.1.3");
        if (!p.blnModuloLavra)
            nos << lavraEUsina;
        if (!p.blnModuloAgua)
            nos << QStringLiteral("C1.4.1");
        if (!p.blnModuloLavra && !p.blnModuloAgua)
            nos << QStringLiteral("C1.8.1");
        return nos;
    }
    if (!p.tituloArrendadoCedido)
        nos << QStringLiteral("C1.1.1.3");
    // With a title, a registered mine or any other named substance keeps these five nodes. A title
    // with no substance rows keeps them too, but loses C1.4.1 unless there is a water complex.
    if (p.substanciaAgua && !p.outraSubstancia && !p.blnModuloLavra)
        nos << lavraEUsina;
    if (!p.substanciaAgua && !p.blnModuloAgua)
        nos << QStringLiteral("C1.4.1");
    return nos;
}

bool AbrirZevExistente(const RelatorioArmazenado& r, JanelaPrincipal& janela, QSqlError* erro)
{
    PerfilRelatorio perfil;
    if (!LePerfilRelatorio(r.cpfCnpj, r.anoBase, perfil, erro))
        return false;

    // The title and substance flags are not kept in g; they serve only the node removal below.
    g.gstrAnoBaseZEV = r.anoBase;
    g.gstrMineradorCPF_CNPJ = r.cpfCnpj;
    g.gblnTituloArrendadoCedido = perfil.tituloArrendadoCedido;
    g.blnModuloAgua = perfil.blnModuloAgua;
    g.blnModuloLavra = perfil.blnModuloLavra;

    janela.LimpaArvore();
    janela.MontaMenu();
    janela.DefinePainel(1, RotuloIdentificacao(r.cpfCnpj));
    janela.DefinePainel(2, r.cpfCnpj);
    janela.DefinePainel(3, r.nome);
    janela.SelecionaNo(kNoCadastro);
    // Removal follows MontaMenu because it prunes the menu's nodes. The list never holds
    // kNoCadastro, so the node selected above is still there for AbreNo.
    for (const QString& no : NosRemovidosAbertura(perfil))
        janela.RemoveNo(no);
    janela.AbreNo(kNoCadastro);
    DefineTituloPrincipal(janela, TituloRelatorioAberto(r.anoBase, 86));
    janela.HabilitaComandosRelatorio(true);
    return true;
}

} // namespace zev
