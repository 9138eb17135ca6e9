// The items a user adds to the catalogues from the screens that lack them (an ore, a raw product, a use, each added
// as its catalogue dialog adds it) put where the benchmarks' large report held items of the catalogue: every chapter
// screen on each of its tabs, the dialogs the screens open, the checks and the summaries list the user's item as they
// listed the catalogue's, with no message the catalogue's did not bring; the delivery file carries it. CTest walks the
// windows in shares (PartesVarredura.h): ZEV_PARTE=k/n, the k-th of n.
#include "JanelasPrograma.h"
#include "PartesVarredura.h"

#include "platform/Gabinete.h"
#include "reportfiles/EntregaZev.h"
#include "unidades/catalogos/CatalogosUsuario.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// An item the user adds and the item of the catalogue whose place it takes in the report's rows, by the names the
// screens show them by.
struct Troca {
    QString catalogo;
    QString usuario;
};

// What one walk saw: the windows of the walk and those of them its share walked, each window's lists (their items, by
// window, tab and control) and the messages shown; then what the delivery file of the report holds of the user's
// items: the items with the report's rows that name them.
struct Vistos {
    QStringList todas;
    QStringList janelas;
    QMap<QString, QStringList> listas;
    QStringList mensagens;
    QStringList entregues;
};

// The first ore of the catalogue, the report's rows' first use, and the raw product the first ore is sold as.
constexpr qint64 kMinerio = 583;
constexpr qint64 kUso = 2;
constexpr qint64 kProdutoBruto = 1;

// The user's items, each added as its catalogue dialog adds it: an ore, a raw product of the first ore of the
// catalogue, a use, their names with accents and both kinds of quotes, as a paste gives them (the ore's sorts where
// the catalogue's ore it replaces sorts, so that each screen shows the record it showed). With troca, they take the
// place of the catalogue's in the report's rows, and the pairs the screens add for them as the user gives them (an
// ore's substances and products, a product's uses, the products a use is given for) are the catalogue items' own.
QList<Troca> ItensDoUsuario(const ChaveRelatorio& chave, bool troca)
{
    using namespace zev::mineracao;
    qint64 minerio = 0, produto = 0, uso = 0;
    if (IncluiMinerio(QStringLiteral("MINÉRIO DE FERRO HEMATÍTICO D'ÁGUA \"1\" DO USUARIO"), QStringLiteral("t"),
                      minerio) != ResultadoCatalogo::Incluido ||
        IncluiProdutoBruto(QStringLiteral("ÇÃO 'P' \"Q\" DO USUARIO"), kMinerio, produto) !=
            ResultadoCatalogo::Incluido ||
        IncluiUsoDestinacao(QStringLiteral("ZZZ ÚLTIMO 'USO' DO USUARIO"), uso) != ResultadoCatalogo::Incluido)
        qFatal("the user's items were not added");
    const QList<Troca> trocas{
        {Linhas(QStringLiteral("SELECT DescMinerio FROM tb_Minerio WHERE IdMinerio = ?"), {kMinerio}).value(0),
         QStringLiteral("MINÉRIO DE FERRO HEMATÍTICO D'ÁGUA \"1\" DO USUARIO")},
        {Linhas(QStringLiteral("SELECT DescUsoDestinacao FROM tb_Uso_Destinacao WHERE "
                               "IdUsoDestinacao = ?"),
                {kUso})
             .value(0),
         QStringLiteral("ZZZ ÚLTIMO 'USO' DO USUARIO")}};
    // Every distribution and buyer of the report's plants names the use too, as it names the mines': the buyers
    // screen then lists it whichever product it shows first.
    const QString plantas = QStringLiteral(" FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    Sql(QStringLiteral(
            "INSERT OR IGNORE INTO tb_Usina_Consumo_Setorial (MineradorCPF_CNPJ, AnoBaseZev, "
            "ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, IdUsoDestinacao, PercentualConsumo) SELECT "
            "DISTINCT MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, ?, 10") +
            plantas.arg(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor")),
        {kUso, chave.declarante, chave.anoBase});
    Sql(QStringLiteral("INSERT OR IGNORE INTO tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso (MineradorCPF_CNPJ, "
                       "AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, CPF_CNPJ, IdUsoDestinacao) "
                       "SELECT MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, "
                       "CPF_CNPJ, ?") +
            plantas.arg(QStringLiteral("tb_Usina_Mercado_Consumidor")),
        {kUso, chave.declarante, chave.anoBase});
    if (!troca)
        return trocas;
    // The report's tables that name an ore, and those of mines and plants that name a use of the catalogue (a
    // complex's uses are of its own fixed list).
    ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (const QString& tabela :
         Linhas(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        const QStringList colunas = Linhas(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabela});
        if (!colunas.contains(QLatin1String("MineradorCPF_CNPJ")) || !colunas.contains(QLatin1String("AnoBaseZev")))
            continue;
        const QString doRelatorio = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ");
        if (colunas.contains(QLatin1String("IdMinerio")))
            Sql(QStringLiteral("UPDATE %1 SET IdMinerio = ?").arg(tabela) + doRelatorio +
                    QStringLiteral("IdMinerio = ?"),
                {minerio, chave.declarante, chave.anoBase, kMinerio});
        if (colunas.contains(QLatin1String("IdUsoDestinacao")) && !colunas.contains(QLatin1String("IdAguaMineral")))
            Sql(QStringLiteral("UPDATE %1 SET IdUsoDestinacao = ?").arg(tabela) + doRelatorio +
                    QStringLiteral("IdUsoDestinacao = ?"),
                {uso, chave.declarante, chave.anoBase, kUso});
    }
    ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = ON"));
    const QList<std::tuple<QString, QString, QString, qint64, qint64>> pares{
        {QStringLiteral("tb_Substancia_Minerio"), QStringLiteral("IdMinerio"), QStringLiteral("IdSubstancia"), kMinerio,
         minerio},
        {QStringLiteral("tb_Minerio_Produto_Bruto"), QStringLiteral("IdMinerio"), QStringLiteral("IdProdutoBruto"),
         kMinerio, minerio},
        {QStringLiteral("tb_Minerio_Produto_Beneficiado"), QStringLiteral("IdMinerio"),
         QStringLiteral("IdProdutoBeneficiado"), kMinerio, minerio},
        {QStringLiteral("tb_Produto_Bruto_Uso"), QStringLiteral("IdProdutoBruto"), QStringLiteral("IdUsoDestinacao"),
         kProdutoBruto, produto},
        {QStringLiteral("tb_Produto_Bruto_Uso"), QStringLiteral("IdUsoDestinacao"), QStringLiteral("IdProdutoBruto"),
         kUso, uso},
        {QStringLiteral("tb_Produto_Beneficiado_Uso"), QStringLiteral("IdUsoDestinacao"),
         QStringLiteral("IdProdutoBeneficiado"), kUso, uso}};
    for (const auto& [tabela, item, outro, doCatalogo, doUsuario] : pares)
        Sql(QStringLiteral("INSERT OR IGNORE INTO %1 (%2, %3, Inclusao) SELECT ?, %3, 1 FROM %1 WHERE %2 = ?")
                .arg(tabela, item, outro),
            {doUsuario, doCatalogo});
    // The user's product, as a buyer of the user's ore is given it.
    Sql(QStringLiteral("INSERT INTO tb_Minerio_Produto_Bruto (IdMinerio, IdProdutoBruto, Inclusao) VALUES (?, ?, 1)"),
        {minerio, produto});
    return trocas;
}

// The rows of a model as text, a tree's children after their parent.
void TextosDoModelo(const QAbstractItemModel* modelo, const QModelIndex& pai, QStringList& textos)
{
    for (int l = 0; l < modelo->rowCount(pai); ++l) {
        QStringList linha;
        for (int c = 0; c < modelo->columnCount(pai); ++c)
            linha << modelo->index(l, c, pai).data(Qt::DisplayRole).toString();
        textos << linha.join(u'|');
        if (modelo->hasChildren(modelo->index(l, 0, pai)))
            TextosDoModelo(modelo, modelo->index(l, 0, pai), textos);
    }
}

bool NumaCaixaDeLista(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) != nullptr)
            return true;
    return false;
}

// The items of every list the window holds (drop-down lists, list boxes, trees, grids), each under the window's path,
// the tab shown and the control's names.
void LeListas(QWidget* janela, const QString& onde, QMap<QString, QStringList>& listas)
{
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        // A grid's headings show its model again.
        if (w->window() != janela->window() || NumaCaixaDeLista(w) || qobject_cast<QHeaderView*>(w) != nullptr)
            continue;
        QStringList textos;
        if (auto* caixa = qobject_cast<QComboBox*>(w))
            TextosDoModelo(caixa->model(), caixa->rootModelIndex(), textos);
        else if (auto* visao = qobject_cast<QAbstractItemView*>(w); visao != nullptr && visao->model() != nullptr)
            TextosDoModelo(visao->model(), visao->rootIndex(), textos);
        else
            continue;
        QStringList nomes;
        for (const QWidget* p = w; p != nullptr && p != janela; p = p->parentWidget())
            if (!p->objectName().isEmpty())
                nomes.prepend(p->objectName());
        QString chave =
            onde + QStringLiteral(" > ") + nomes.join(u'/') + u':' + QLatin1String(w->metaObject()->className());
        for (int n = 2; listas.contains(chave); ++n)
            chave = chave.section(u'#', 0, 0) + u'#' + QString::number(n);
        listas.insert(chave, textos);
    }
}

// The windows of the walk: every chapter screen from its nodes with the dialogs it opens, then the checks (their
// summary after them) and the summaries.
Vistos Varre(bool troca, QList<Troca>& trocas)
{
    PalcoPrograma palco(Relatorio::Grande);
    trocas = ItensDoUsuario(palco.chave, troca);
    palco.abreRelatorio();
    for (QMdiSubWindow* sub : palco.principal->mdiArea()->subWindowList())
        sub->close();
    QList<JanelaVarrida> janelas = janelas::TelasDosCapitulos(palco, Relatorio::Grande);
    janelas << janelas::JanelasDoRelatorio(palco.maos());
    Vistos vistos;
    for (const JanelaVarrida& janela : std::as_const(janelas))
        vistos.todas << janela.nome;
    janelas = ParteDaVarredura().filtra(janelas);
    for (const JanelaVarrida& janela : std::as_const(janelas))
        vistos.janelas << janela.nome;
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.aoTrabalhar([&vistos](QWidget* janela, const QString& caminho) {
        LeListas(janela, caminho, vistos.listas);
        // A chapter screen's other tabs, each brought to the front in turn; the walk goes on from the tab it found.
        for (AbasTela* abas : janela->findChildren<AbasTela*>()) {
            const int antes = abas->tab();
            for (int i = 0; i < abas->quantidadeAbas(); ++i)
                if (i != antes && abas->abaHabilitada(i)) {
                    abas->setTab(i);
                    QCoreApplication::processEvents();
                    LeListas(janela, caminho + QStringLiteral(" [%1 %2]").arg(abas->objectName()).arg(i),
                             vistos.listas);
                }
            abas->setTab(antes);
            QCoreApplication::processEvents();
        }
    });
    varredura.varre(janelas);
    if (!varredura.falhas().isEmpty())
        qWarning("%s", qPrintable(varredura.falhas().join(u'\n')));
    for (const platform::MessageRequest& m : palco.programa.mensagens().mostradas())
        vistos.mensagens << m.text;

    QTemporaryDir destino;
    GeracaoEntrega entrega({palco.chave.declarante, QStringLiteral("Nome"), palco.chave.anoBase.toInt()},
                           palco.programa.pasta(), destino.path());
    QString erro;
    const QString banco = QDir(destino.path()).filePath(QStringLiteral("entregue.mdb"));
    if (!entrega.GeraArquivoEnvio() || !platform::ExtraiGabinete(entrega.strCaminhoFinal(), banco, &erro)) {
        qWarning("the delivery file was not made: %s", qPrintable(entrega.falha() ? entrega.falha()->mensagem : erro));
        return vistos;
    }
    {
        const QSqlDatabase entregue = AbreConexaoAvulsa(QStringLiteral("entregue"), banco);
        vistos.entregues = linhasUnidas(
            entregue, QStringLiteral("SELECT DISTINCT o.DescMinerio FROM tb_Minerio o JOIN tb_Mina_Minerador_Minerio m "
                                     "ON m.IdMinerio = o.IdMinerio WHERE o.Inclusao <> 0 UNION SELECT DISTINCT "
                                     "u.DescUsoDestinacao FROM tb_Uso_Destinacao u JOIN tb_Mina_Consumo_Setorial s ON "
                                     "s.IdUsoDestinacao = u.IdUsoDestinacao WHERE u.Inclusao <> 0 UNION SELECT "
                                     "DISTINCT p.DescProdutoBruto FROM tb_Produto_Bruto_Comercializado p JOIN "
                                     "tb_Minerio_Produto_Bruto r ON r.IdProdutoBruto = p.IdProdutoBruto WHERE "
                                     "p.Inclusao <> 0 AND r.IdMinerio IN (SELECT IdMinerio FROM "
                                     "tb_Mina_Minerador_Minerio) ORDER BY 1"));
    }
    FechaConexaoAvulsa(QStringLiteral("entregue"));
    return vistos;
}

int Contendo(const QStringList& textos, const QString& nome)
{
    return static_cast<int>(
        std::count_if(textos.cbegin(), textos.cend(), [&nome](const QString& texto) { return texto.contains(nome); }));
}

} // namespace

class TstItensUsuario : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listadosComoOsDoCatalogo();
};

void TstItensUsuario::listadosComoOsDoCatalogo()
{
    QList<Troca> trocas;
    const Vistos catalogo = Varre(false, trocas);
    const Vistos usuario = Varre(true, trocas);
    QVERIFY(!catalogo.listas.isEmpty());
    // The walk saw the catalogue's items where the user's are to show: the buyers screens of mines and plants among
    // them, in the share that walks them.
    for (const QString& tela : {QStringLiteral("C1.2.1.6.2"), QStringLiteral("C1.3.1.3.2")})
        for (const QString& lista :
             {QStringLiteral("cmbUso_%1/cmbBox:QComboBox"), QStringLiteral("lstUso_%1:QListWidget")}) {
            QVERIFY2(catalogo.todas.contains(tela), qPrintable(tela));
            if (!catalogo.janelas.contains(tela))
                continue;
            int vezes = 0;
            for (int mercado = 0; mercado < 2; ++mercado)
                vezes +=
                    Contendo(catalogo.listas.value(QStringLiteral("%1 > fraConsumidor_%2/").arg(tela).arg(mercado) +
                                                   lista.arg(mercado)),
                             trocas.at(1).catalogo);
            QVERIFY2(vezes > 0, qPrintable(tela + u' ' + lista));
        }
    QStringList diferencas;
    for (auto it = catalogo.listas.cbegin(); it != catalogo.listas.cend(); ++it) {
        if (!usuario.listas.contains(it.key())) {
            diferencas << it.key() + QStringLiteral(": not shown with the user's items");
            continue;
        }
        const QStringList& doUsuario = usuario.listas.value(it.key());
        if (doUsuario.size() != it->size())
            diferencas << it.key() +
                              QStringLiteral(": %1 items, %2 with the user's").arg(it->size()).arg(doUsuario.size());
        for (const Troca& t : trocas)
            if (Contendo(doUsuario, t.usuario) < Contendo(*it, t.catalogo) - Contendo(*it, t.usuario))
                diferencas << it.key() + QStringLiteral(": %1 listed %2 times, %3 %4 times")
                                             .arg(t.catalogo)
                                             .arg(Contendo(*it, t.catalogo))
                                             .arg(t.usuario)
                                             .arg(Contendo(doUsuario, t.usuario));
    }
    // Every message shown with the user's items was shown with the catalogue's, the names aside.
    QStringList esperadas;
    for (QString texto : catalogo.mensagens) {
        for (const Troca& t : trocas)
            texto.replace(t.catalogo, t.usuario);
        esperadas << texto;
    }
    for (const QString& texto : usuario.mensagens)
        if (!esperadas.contains(texto))
            diferencas << QStringLiteral("message: ") + texto;
    QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas.join(u'\n')));
    QVERIFY(catalogo.entregues.filter(QStringLiteral("DO USUARIO")).isEmpty());
    QCOMPARE(usuario.entregues.filter(QStringLiteral("DO USUARIO")),
             (QStringList{"MINÉRIO DE FERRO HEMATÍTICO D'ÁGUA \"1\" DO USUARIO", "ZZZ ÚLTIMO 'USO' DO USUARIO",
                          "ÇÃO 'P' \"Q\" DO USUARIO"}));
}

QTEST_MAIN(TstItensUsuario)
#include "tst_itensusuario.moc"
