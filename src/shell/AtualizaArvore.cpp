/*
 * Turns a report's database rows into edits of the chapter tree, in three separate stages. The
 * queries fill a set of flags, the flags alone decide an ordered list of adds and removes, and
 * that list is then played on the tree. The middle stage never looks at the tree, so its list may
 * hold adds of nodes already there and removes of absent ones, and relies on the tree refusing
 * them. Order matters throughout: an add puts the node last under its parent, so chapters that
 * must follow another are removed first and added again after it.
 */
#include "shell/AtualizaArvore.h"

#include "core/BancoDados.h"
#include "platform/Mensagens.h"

#include <QVariant>

namespace zev {

namespace {

const QString kAgua = QStringLiteral("ÁGUA MINERAL");
// The rebuild writes this caption without the blanks of the full build's.
const QString kCorrelacao = QStringLiteral("C1.2.1.3.2");
const QString kLegendaCorrelacaoRecriada = QStringLiteral("Correlação Minério-Subtância(s)/Reservas Minerais");

// Records operations in call order and touches no tree; its methods only append to ops.
class Construtor {
public:
    QList<OperacaoArvore> ops;

    void adiciona(const QString& chave)
    {
        // The key must have a row in the chapter table, since the lookup gives nullptr for any
        // other and the result is dereferenced.
        const NoCapitulo* no = NoDaTabela(chave);
        adiciona(*no);
    }
    void adiciona(const NoCapitulo& no)
    {
        const QString chave = QString::fromLatin1(no.chave);
        const QString legenda = chave == kCorrelacao ? kLegendaCorrelacaoRecriada : QString::fromUtf8(no.legenda);
        ops << OperacaoArvore{OperacaoArvore::Adiciona, QString::fromLatin1(no.pai), chave, legenda};
    }
    void remove(const QString& chave) { ops << OperacaoArvore{OperacaoArvore::Remove, QString(), chave, QString()}; }
    void adicionaRamo(const QString& raiz)
    {
        // The branch lists its root row first, so the root is in the tree before the nodes that
        // hang under it are added.
        for (const NoCapitulo& no : RamoDaTabela(raiz))
            adiciona(no);
    }
    void removeReservadas()
    {
        for (const QString& chave : ChavesReservadas())
            remove(chave);
    }
    void adicionaCauda()
    {
        for (const char* chave : {"C1.5.1", "C1.6.1", "C1.7.1", "C1.8.1"})
            adiciona(QString::fromLatin1(chave));
    }
};

} // namespace

bool LeSituacaoRelatorio(const ChaveRelatorio& chave, SituacaoRelatorio& situacao, QSqlError& erro)
{
    // Filled apart from the caller's object, which is assigned only at the end and so keeps its
    // old values when the function returns false.
    SituacaoRelatorio lida;
    Execucao ex;
    const QVariantList valores{chave.declarante, chave.anoBase};
    // The table names come from this fixed list.
    const QString filtro = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    lida.arrendadoCedido =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional") + filtro +
                      QStringLiteral(" AND (VELMArrendado <> 0 OR VELMCedido <> 0) LIMIT 1"),
                  valores);
    lida.temComplexos = ex.existe(
        QStringLiteral("SELECT 1 FROM tb_Agua_Mineral_Mina_Minerador") + filtro + QStringLiteral(" LIMIT 1"), valores);
    lida.temMinas =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador") + filtro + QStringLiteral(" LIMIT 1"), valores);
    lida.temTitulos =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador") + filtro + QStringLiteral(" LIMIT 1"), valores);
    const auto nomes = ex.seleciona(QStringLiteral("SELECT s.DescPopularSubstancia FROM tb_Substancia_VELM_Minerador v "
                                                   "JOIN tb_Substancia s ON s.IdSubstancia = v.IdSubstancia "
                                                   "WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ?"),
                                    valores);
    if (!nomes) {
        erro = ex.erro();
        return false;
    }
    for (const QVariantList& linha : *nomes) {
        // Set before the null test: a substance without a popular name still counts as a substance
        // but as neither water nor other, which leads to the branch for reports without water.
        lida.temSubstancias = true;
        // The popular name is compared as the database compares text: without regard to case; a name
        // that holds the water text and more counts both as water and as another substance.
        const QVariant nome = linha.value(0);
        if (nome.isNull())
            continue;
        const QString texto = nome.toString();
        if (texto.contains(kAgua, Qt::CaseInsensitive))
            lida.temAgua = true;
        // "Água Mineral" sets only temAgua, "Água Mineral Gasosa" sets both flags, and "Ouro" sets
        // only temOutras.
        if (texto.compare(kAgua, Qt::CaseInsensitive) != 0)
            lida.temOutras = true;
    }
    situacao = lida;
    return true;
}

QList<OperacaoArvore> OperacoesAtualizacao(const SituacaoRelatorio& s)
{
    Construtor c;
    const QString legal = QStringLiteral("C1.1.1");
    const QString operacional = QStringLiteral("C1.1.1.2");
    const QString titularidade = QStringLiteral("C1.1.1.3");
    const QString lavra = QStringLiteral("C1.2.1");
    const QString beneficiamento = QStringLiteral("C1.3.1");
    const QString agua = QStringLiteral("C1.4.1");

    // A report with mines and complexes keeps every chapter it has but the two title nodes.
    if (s.temMinas && s.temComplexos) {
        // This case returns before the closing chapters are removed below, so they stay where they
        // are.
        c.adiciona(operacional);
        if (s.arrendadoCedido)
            c.adiciona(titularidade);
        else
            c.remove(titularidade);
        return c.ops;
    }

    // Taken out first so that branches added below do not land after them; the ones that apply are
    // added again afterwards.
    for (const char* chave : {"C1.5.1", "C1.6.1", "C1.7.1", "C1.8.1", "C1.9.1"})
        c.remove(QString::fromLatin1(chave));

    if (!s.temTitulos) {
        c.remove(operacional);
        c.remove(titularidade);
        // Without titles, mines alone keep these two branches and complexes alone keep the water
        // branch; nothing is added for them here.
        if (!s.temMinas) {
            c.remove(lavra);
            c.remove(beneficiamento);
        }
        if (!s.temComplexos)
            c.remove(agua);
    } else {
        if (s.arrendadoCedido)
            c.adiciona(titularidade);
        else
            c.remove(titularidade);
        c.adiciona(operacional);
        // With titles but no substances, the mining, processing and water branches stay as they
        // are and only C1.9.1 returns.
        if (s.temSubstancias) {
            if (s.temAgua && !s.temOutras) {
                // No remove comes first, so water nodes already in the tree keep their places and
                // only missing ones are added.
                c.adicionaRamo(agua);
                if (!s.temMinas) {
                    c.remove(lavra);
                    c.remove(beneficiamento);
                } else {
                    for (const char* chave : {"C1.5.1", "C1.6.1", "C1.7.1"})
                        c.adiciona(QString::fromLatin1(chave));
                }
                c.adiciona(QStringLiteral("C1.8.1"));
            } else if (s.temAgua) {
                c.adicionaRamo(lavra);
                c.adicionaRamo(beneficiamento);
                // Adding whole branches can bring the reserved keys back, so they are removed
                // again.
                c.removeReservadas();
                // Removed and added again so that the water branch ends up after the two branches
                // just added, even if it was already in the tree.
                c.remove(agua);
                c.adicionaRamo(agua);
                c.adicionaCauda();
            } else {
                // Without water among the substances, the branch depends on the complexes: dropped
                // here when there are none, otherwise moved after the other two below.
                if (!s.temComplexos)
                    c.remove(agua);
                c.adicionaRamo(lavra);
                c.adicionaRamo(beneficiamento);
                c.removeReservadas();
                if (s.temComplexos) {
                    c.remove(agua);
                    c.adicionaRamo(agua);
                }
                c.adicionaCauda();
            }
        }
    }
    // Added last in every case that gets here, so it follows the chapters restored above.
    c.adiciona(QStringLiteral("C1.9.1"));
    return c.ops;
}

void AplicaOperacoes(ArvoreCapitulos& arvore, const QList<OperacaoArvore>& operacoes)
{
    for (const OperacaoArvore& op : operacoes) {
        // The tree's result codes are not looked at, so a refused operation does not stop the ones
        // after it.
        if (op.tipo == OperacaoArvore::Adiciona)
            arvore.Adiciona(op.relativa, op.chave, op.legenda);
        else
            arvore.Remove(op.chave);
    }
}

std::optional<SituacaoRelatorio> AtualizaArvoreCapitulos(ArvoreCapitulos& arvore, const ChaveRelatorio& chave,
                                                         QSqlError& erro)
{
    SituacaoRelatorio situacao;
    if (!LeSituacaoRelatorio(chave, situacao, erro))
        return std::nullopt;
    AplicaOperacoes(arvore, OperacoesAtualizacao(situacao));
    return situacao;
}

void MostraErroArvore(const QSqlError& erro)
{
    platform::MsgBox(TextoErro(erro), platform::vbOKOnly, QStringLiteral("ZEV"));
}

} // namespace zev
