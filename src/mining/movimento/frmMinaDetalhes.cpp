#include "mining/movimento/frmMinaDetalhes.h"

#include "controls/GradeFlex.h"
#include "controls/MarcasFalha.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "platform/Twips.h"

#include <QPushButton>
#include <QStringList>

namespace zev {

using namespace platform;

namespace mineracao {

namespace {

// The plain sum of a monthly table's twelve columns: Null when a month is Null.
QString soma(const QString& alias, const QString& prefixo)
{
    QStringList meses;
    for (const QString& mes : SufixosMeses())
        meses << alias + QStringLiteral(".") + prefixo + mes;
    return QStringLiteral("(") + meses.join(QStringLiteral(" + ")) + QStringLiteral(")");
}

QString mensal(const QString& tabela, const QString& alias)
{
    return QStringLiteral(" LEFT JOIN %1 %2 ON %2.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND %2.AnoBaseZev = "
                          "h.AnoBaseZev AND %2.VELM = h.VELM AND %2.AnoVELM = h.AnoVELM AND %2.IdMina = h.IdMina AND "
                          "%2.IdMunicipio = h.IdMunicipio AND %2.IdMinerio = h.IdMinerio")
        .arg(tabela, alias);
}

std::optional<double> numero(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

} // namespace

bool LeDetalhesLavra(const ChaveRelatorio& chave, QList<DetalheLavra>& linhas, QSqlError* erro)
{
    linhas.clear();
    Execucao ex;
    const auto lidas = ex.seleciona(
        QStringLiteral("SELECT m.DescMina, substr(h.VELM, 1, 3) || '.' || substr(h.VELM, -3) || '/' || h.AnoVELM, "
                       "u.IdUF || ' - ' || u.DescMunicipio, o.DescMinerio, ") +
            QStringList{soma(QStringLiteral("p"), QStringLiteral("QtdProducao")),
                        soma(QStringLiteral("v"), QStringLiteral("QtdVenda")),
                        soma(QStringLiteral("t"), QStringLiteral("QtdTratamento")),
                        soma(QStringLiteral("c"), QStringLiteral("QtdConsumo")),
                        soma(QStringLiteral("tt"), QStringLiteral("QtdTransfTratamento")),
                        soma(QStringLiteral("tf"), QStringLiteral("QtdTransfTransformacao"))}
                .join(QStringLiteral(", ")) +
            QStringLiteral(" FROM tb_Mov_Producao_Bruta_Minerio h LEFT JOIN tb_Mina_Minerador m ON "
                           "m.MineradorCPF_CNPJ = h.MineradorCPF_CNPJ AND m.AnoBaseZev = h.AnoBaseZev AND m.IdMina = "
                           "h.IdMina LEFT JOIN tb_Municipio u ON u.IdMunicipio = h.IdMunicipio LEFT JOIN tb_Minerio o "
                           "ON o.IdMinerio = h.IdMinerio") +
            mensal(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), QStringLiteral("p")) +
            mensal(QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("v")) +
            mensal(QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"), QStringLiteral("t")) +
            mensal(QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), QStringLiteral("c")) +
            mensal(QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento"), QStringLiteral("tt")) +
            mensal(QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"), QStringLiteral("tf")) +
            QStringLiteral(" WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? ORDER BY m.DescMina COLLATE PTBR, "
                           "h.VELM, h.AnoVELM, h.IdMunicipio, h.IdMinerio"),
        {chave.declarante, chave.anoBase});
    if (!lidas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *lidas)
        linhas << DetalheLavra{l.at(0).toString(), l.at(1).toString(), l.at(2).toString(), l.at(3).toString(),
                               numero(l.at(4)),    numero(l.at(5)),    numero(l.at(6)),    numero(l.at(7)),
                               numero(l.at(8)),    numero(l.at(9))};
    return true;
}

} // namespace mineracao

frmMinaDetalhes::frmMinaDetalhes(const ChaveRelatorio& chave, QWidget* parent) : QDialog(parent), m_layout(this)
{
    setObjectName(QStringLiteral("frmMinaDetalhes"));
    setWindowTitle(QStringLiteral("Detalhes de Lavra"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(px(9255), px(4095));
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {QStringLiteral("TDBGrid1"), T::GradeFlex, {}, 120, 120, 9015, 3375},
        {QStringLiteral("cmdOk"), T::Botao, QStringLiteral("&OK"), 7920, 3600, 1215, 375},
    });
    // Caption and width in twips of each column; the figures are whole numbers, right-aligned.
    static const std::pair<const char*, int> colunas[] = {
        {"Mina", 1700}, {"VELM", 1350}, {"Município", 1800}, {"Minério", 1600},
        {"Produção", 1000}, {"Vendas", 1000}, {"Tratamento", 1000}, {"Consumo", 1000},
        {"Transf. p/ Tratamento", 1700}, {"Transf. p/ Transformação", 1900},
    };
    // clang-format on
    constexpr int kTextos = 4;
    GradeFlex* grade = TDBGrid1();
    grade->setColunasFixas(0);
    grade->setLinhasFixas(1);
    grade->setColunas(static_cast<int>(std::size(colunas)));
    for (int c = 0; c < grade->colunas(); ++c) {
        grade->setTexto(0, c, QString::fromUtf8(colunas[c].first));
        grade->setLarguraColuna(c, colunas[c].second);
        grade->setAlinhamentoColuna(c,
                                    c < kTextos ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    QList<mineracao::DetalheLavra> linhas;
    QSqlError erro;
    if (!mineracao::LeDetalhesLavra(chave, linhas, &erro))
        MostraErroBanco(erro, windowTitle());
    grade->setLinhas(1 + static_cast<int>(linhas.size()));
    const auto figura = [](const std::optional<double>& v) { return v ? FormataNumero(*v, u"##,##0") : QString(); };
    for (int i = 0; i < linhas.size(); ++i) {
        const mineracao::DetalheLavra& l = linhas.at(i);
        const QStringList textos{l.descMina,
                                 l.processo,
                                 l.municipio,
                                 l.descMinerio,
                                 figura(l.producao),
                                 figura(l.vendas),
                                 figura(l.tratamento),
                                 figura(l.consumo),
                                 figura(l.transfTratamento),
                                 figura(l.transfTransformacao)};
        // Mine, title and municipality shown once while they repeat the row above, as the rows come by mine.
        const QStringList antes =
            i > 0 ? QStringList{linhas.at(i - 1).descMina, linhas.at(i - 1).processo, linhas.at(i - 1).municipio}
                  : QStringList{};
        bool repete = i > 0;
        for (int c = 0; c < textos.size(); ++c) {
            repete = repete && c < antes.size() && antes.at(c) == textos.at(c);
            grade->setTexto(1 + i, c, repete ? QString() : textos.at(c));
        }
    }
    if (!linhas.isEmpty())
        grade->setLinhaAtual(1);
    cmdOk()->setDefault(true);
    connect(cmdOk(), &QPushButton::clicked, this, &QDialog::accept);
}

GradeFlex* frmMinaDetalhes::TDBGrid1() const
{
    return m_layout.controle<GradeFlex>(QStringLiteral("TDBGrid1"));
}

QPushButton* frmMinaDetalhes::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

void AbreDetalhesLavra(QWidget* tela, const ChaveRelatorio& chave)
{
    tela->setCursor(Qt::WaitCursor);
    frmMinaDetalhes dialogo(chave, tela);
    dialogo.exec();
    tela->unsetCursor();
}

} // namespace zev
