// A record that a screen lists is removed behind its back (the record alone, or the unit it belongs to with the
// unit's own cascade, and then also with another unit of its kind registered as its basic-data screen registers one,
// which never takes the gone unit's number), on every list of every chapter screen the program registers; then the
// user clicks its row, or saves, deletes or undoes the record shown. On a drop-down list the user also picks its first
// item, gone, while the last one is shown: on the open list, or from the keyboard on the closed list (the arrows, the
// item's first letter). The screen tells the record is gone, once, reads its list again and shows what is stored as a
// screen opened afresh shows it, and no stored row changes.
//
// By hand, one screen:  ZEV_AUSENTE_TELA=frmProducaoBeneficiadaBalanco ctest -R capitulos_registrosausentes -V
// CTest runs the screens in shares (PartesVarredura.h): ZEV_PARTE=k/n, the k-th of n.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "MostradoTela.h"
#include "PartesVarredura.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/AbasTela.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/dadosbasicos/RegistroMina.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "platform/Mensagens.h"
#include "shell/Despachante.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};

enum class Remocao { Registro, Unidade, UnidadeSubstituida };
enum class Acao { Clique, Salva, Exclui, Desfaz, CliqueDigitado, PrimeiroDaLista };
// How the user picks an item of a drop-down list: on its open list, or from the keyboard on the closed list (arrows,
// the item's first letter).
enum class Escolha { Mouse, Setas, Letra };

// The columns of a list's row that name its record: codes, titles and persons' ids. The declarant's own id and the
// base year are the report's.
QStringList ColunasChave(const GradeLista* lista)
{
    static const QRegularExpression chave(QStringLiteral("^(Id|VELM$|AnoVELM$|Sequencia|Numero)|CPF_CNPJ|CPF$|CNPJ$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList colunas;
    const QSqlRecord registro = lista->registroAtual();
    for (int c = 0; c < registro.count(); ++c) {
        const QString nome = registro.fieldName(c);
        if (nome.compare(QLatin1String("MineradorCPF_CNPJ"), Qt::CaseInsensitive) != 0 &&
            chave.match(nome).hasMatch() && !colunas.contains(nome, Qt::CaseInsensitive))
            colunas << nome;
    }
    return colunas;
}

// The report's tables (those that carry its key) with their columns.
QMap<QString, QStringList> TabelasDoRelatorio()
{
    QMap<QString, QStringList> tabelas;
    for (const QString& tabela :
         Linhas(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        QStringList colunas;
        for (const QString& linha : Linhas(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabela}))
            colunas << linha;
        if (colunas.contains(QLatin1String("MineradorCPF_CNPJ")) && colunas.contains(QLatin1String("AnoBaseZev")))
            tabelas.insert(tabela, colunas);
    }
    return tabelas;
}

// Every row of the report, table by table.
QMap<QString, QStringList> Retrato(const QMap<QString, QStringList>& tabelas)
{
    QMap<QString, QStringList> retrato;
    for (auto it = tabelas.cbegin(); it != tabelas.cend(); ++it) {
        QStringList linhas = LinhasComNulo(QStringLiteral("SELECT * FROM ") + it.key() +
                                               QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                           {kRelatorio.declarante, kRelatorio.anoBase});
        linhas.sort();
        retrato.insert(it.key(), linhas);
    }
    return retrato;
}

// What differs between two pictures of the report, table by table.
QString Diferencas(const QMap<QString, QStringList>& antes, const QMap<QString, QStringList>& depois)
{
    QStringList textos;
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        const QStringList agora = depois.value(it.key());
        if (agora == it.value())
            continue;
        QStringList saiu, entrou;
        for (const QString& l : it.value())
            if (!agora.contains(l))
                saiu << l;
        for (const QString& l : agora)
            if (!it.value().contains(l))
                entrou << l;
        textos << it.key() + QStringLiteral(": gone ") + saiu.join(QStringLiteral("; ")) + QStringLiteral(" / new ") +
                      entrou.join(QStringLiteral("; "));
    }
    return textos.join(u'\n');
}

// Removes the record of a row from every table that holds all of its key columns, as another screen's cascade
// would: with the foreign keys off, nothing else goes with it.
int RemoveRegistro(const QMap<QString, QStringList>& tabelas, const QStringList& colunas, const QVariantList& valores)
{
    int removidas = 0;
    Sql(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (auto it = tabelas.cbegin(); it != tabelas.cend(); ++it) {
        QStringList condicoes{QStringLiteral("MineradorCPF_CNPJ = ?"), QStringLiteral("AnoBaseZev = ?")};
        QVariantList daLinha{kRelatorio.declarante, kRelatorio.anoBase};
        bool todas = true;
        for (int c = 0; c < colunas.size() && todas; ++c) {
            // The column itself, or one the list names by its end ("CPF" for "RepresentanteVELMCPF").
            auto achada = std::find_if(it.value().cbegin(), it.value().cend(), [&](const QString& coluna) {
                return coluna.compare(colunas.at(c), Qt::CaseInsensitive) == 0;
            });
            if (achada == it.value().cend())
                achada = std::find_if(it.value().cbegin(), it.value().cend(), [&](const QString& coluna) {
                    return coluna.endsWith(colunas.at(c), Qt::CaseInsensitive);
                });
            todas = achada != it.value().cend();
            if (!todas)
                break;
            // A list may show a title as its number and year ("000.001/1999"): their digits are compared.
            QVariant valor = valores.at(c);
            const bool comAno = achada->compare(QLatin1String("VELM"), Qt::CaseInsensitive) == 0 &&
                                it.value().contains(QLatin1String("AnoVELM")) && valor.toString().contains(u'/');
            if (comAno)
                valor = valor.toString().remove(QRegularExpression(QStringLiteral("[^0-9]")));
            // and a date as the program shows it.
            if (const QDate data = QDate::fromString(valor.toString(), QStringLiteral("dd/MM/yyyy")); data.isValid())
                valor = data.toString(Qt::ISODate);
            condicoes << (comAno ? QStringLiteral("VELM || AnoVELM IS ?") : *achada + QStringLiteral(" IS ?"));
            daLinha << valor;
        }
        if (!todas)
            continue;
        removidas += Sql(QStringLiteral("DELETE FROM ") + it.key() + QStringLiteral(" WHERE ") +
                             condicoes.join(QStringLiteral(" AND ")),
                         daLinha)
                         .numRowsAffected();
    }
    Sql(QStringLiteral("PRAGMA foreign_keys = ON"));
    return removidas;
}

// Removes the unit a record belongs to with the unit's own cascade: a complex, a plant or a mine, as the record's
// columns name it. False when they name none.
bool RemoveUnidade(const QVariantHash& registro)
{
    QSqlError erro;
    if (registro.contains(QStringLiteral("IdAguaMineral"))) {
        if (!agua::ExcluiComplexo(kRelatorio, registro.value(QStringLiteral("IdAguaMineral")).toLongLong(), &erro))
            qWarning("the complex stays: %s", qPrintable(erro.text()));
        return true;
    }
    if (registro.contains(QStringLiteral("IdUsina"))) {
        const QVariant usina = registro.value(QStringLiteral("IdUsina"));
        QString dono = registro.value(QStringLiteral("ProprietarioCPF_CNPJ")).toString();
        if (dono.isEmpty())
            dono = Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                                         "AnoBaseZev = ? AND IdUsina = ?"),
                          {kRelatorio.declarante, kRelatorio.anoBase, usina})
                       .value(0);
        if (!usina::ExcluiUsina(kRelatorio, dono, usina.toLongLong(), &erro))
            qWarning("the plant stays: %s", qPrintable(erro.text()));
        return true;
    }
    if (registro.contains(QStringLiteral("IdMina"))) {
        const QVariant mina = registro.value(QStringLiteral("IdMina"));
        const QString operador =
            Linhas(
                QStringLiteral("SELECT OperadorMinaCPF_CNPJ FROM tb_Mina_Operada_Terceiros WHERE MineradorCPF_CNPJ = ? "
                               "AND AnoBaseZev = ? AND IdMina = ?"),
                {kRelatorio.declarante, kRelatorio.anoBase, mina})
                .value(0);
        if (!mineracao::ExcluiMina(kRelatorio, mina.toLongLong(), operador, &erro))
            qWarning("the mine stays: %s", qPrintable(erro.text()));
        return true;
    }
    return false;
}

// Registers another unit of the kind the record's columns name, as its basic-data screen stores a new one. False when
// the program refuses it. A complex takes a number above the report's mines as well as its complexes: the mines at or
// above the gone complex's number go first, so that a number given again would be the gone complex's.
bool RegistraOutraUnidade(const QVariantHash& registro)
{
    QSqlError erro;
    qint64 numero = 0;
    bool ok = false;
    if (registro.contains(QStringLiteral("IdAguaMineral"))) {
        for (const QString& mina : Linhas(
                 QStringLiteral("SELECT IdMina FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                "AND IdMina >= ?"),
                 {kRelatorio.declarante, kRelatorio.anoBase, registro.value(QStringLiteral("IdAguaMineral"))}))
            RemoveUnidade({{QStringLiteral("IdMina"), mina.toLongLong()}});
        agua::RegistroComplexo complexo;
        complexo.descAguaMineral = QStringLiteral("COMPLEXO NOVO");
        complexo.idMunicipio = 1;
        ok = agua::IncluiComplexo(kRelatorio, complexo, {}, numero, &erro);
    } else if (registro.contains(QStringLiteral("IdUsina"))) {
        usina::RegistroUsina nova;
        nova.descUsina = QStringLiteral("USINA NOVA");
        nova.propriedade = QStringLiteral("P");
        nova.idMunicipio = 1;
        ok = usina::IncluiUsina(kRelatorio, teste::unidades::kDono1, nova, numero, &erro);
    } else if (registro.contains(QStringLiteral("IdMina"))) {
        mineracao::RegistroMina mina;
        mina.descMina = QStringLiteral("MINA NOVA");
        mina.idMunicipio = 1;
        ok = mineracao::IncluiMina(kRelatorio, mina, {}, numero, &erro);
    }
    if (!ok)
        qWarning("no other unit registered: %s", qPrintable(erro.text()));
    return ok;
}

// The tool bar's screen a control belongs to: a tab with a tool bar of its own, or the screen.
TelaCapitulo* DonoDaLista(QWidget* lista)
{
    for (QWidget* w = lista->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* tela = qobject_cast<TelaCapitulo*>(w))
            return tela;
    return nullptr;
}

// A list of a screen's records: a list grid, or a list the screen fills itself and hands to its frame (an array grid,
// a drop-down list of units, or the screen's only record).
struct ListaTestada {
    TelaCapitulo* tela = nullptr;
    GradeLista* grade = nullptr;
    qsizetype propria = -1;

    const ListaRegistros& lista() const { return tela->ListasRegistrosProprias().at(propria); }
    QWidget* controle() const { return grade != nullptr ? grade : lista().controle; }
    QString nome() const
    {
        return controle() != nullptr ? controle()->objectName() : QStringLiteral("record %1").arg(propria);
    }
    TelaCapitulo* dono() const { return controle() != nullptr ? DonoDaLista(controle()) : tela; }
    int linhas() const
    {
        if (grade != nullptr)
            return grade->totalRegistros();
        if (auto* matriz = qobject_cast<GradeMatriz*>(controle()))
            return matriz->quantidadeLinhas();
        if (auto* combo = qobject_cast<UCComboBox*>(controle()))
            return combo->ListCount();
        return lista().mostrado && lista().mostrado() ? 1 : 0;
    }
    QStringList colunas() const
    {
        if (grade == nullptr)
            return lista().chave;
        return grade->chave().isEmpty() ? ColunasChave(grade) : grade->chave();
    }
    // The key of a row's record; none for a row that names none.
    std::optional<QVariantList> chave(int linha) const
    {
        if (grade == nullptr)
            return controle() == nullptr ? lista().mostrado() : lista().daLinha(linha);
        QVariantList valores;
        for (const QString& c : colunas())
            valores << grade->campo(linha, c);
        return valores;
    }
    // The columns a row holds by name, its unit's among them.
    QVariantHash registro(int linha) const
    {
        QVariantHash valores;
        if (grade != nullptr) {
            const QSqlRecord r = grade->registroAtual();
            for (int c = 0; c < r.count(); ++c)
                valores.insert(r.fieldName(c), grade->campo(linha, r.fieldName(c)));
            return valores;
        }
        const std::optional<QVariantList> daLinha = chave(linha);
        for (int c = 0; daLinha && c < colunas().size(); ++c)
            valores.insert(colunas().at(c), daLinha->value(c));
        return valores;
    }
    // The last row that names a record.
    int ultima() const
    {
        for (int l = linhas() - 1; l >= 0; --l)
            if (chave(l))
                return l;
        return -1;
    }
    bool tem(const QVariantList& valores) const
    {
        for (int l = 0; l < linhas(); ++l) {
            const std::optional<QVariantList> daLinha = chave(l);
            bool igual = daLinha.has_value();
            for (int c = 0; igual && c < valores.size(); ++c)
                igual = daLinha->value(c).toString() == valores.at(c).toString();
            if (igual)
                return true;
        }
        return false;
    }
    // The user moves to a row: clicks it, or picks it in the drop-down list (the screen's only record is shown).
    void move(int linha, Escolha escolha = Escolha::Mouse) const
    {
        if (grade != nullptr) {
            grade->moveTo(linha);
        } else if (auto* matriz = qobject_cast<GradeMatriz*>(controle())) {
            auto* visao = qobject_cast<QTableView*>(matriz->visao());
            const QModelIndex celula = visao->model()->index(linha, visao->horizontalHeader()->logicalIndex(0));
            visao->scrollTo(celula);
            QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(celula).center());
        } else if (auto* combo = qobject_cast<UCComboBox*>(controle())) {
            QComboBox* itens = combo->cmbBox();
            itens->setFocus(escolha == Escolha::Mouse ? Qt::MouseFocusReason : Qt::TabFocusReason);
            switch (escolha) {
            case Escolha::Mouse:
                itens->showPopup();
                itens->view()->setCurrentIndex(itens->model()->index(linha, itens->modelColumn()));
                QTest::keyClick(itens->view(), Qt::Key_Return);
                break;
            case Escolha::Setas:
                for (int passos = linha - itens->currentIndex(); passos != 0; passos += passos < 0 ? 1 : -1)
                    QTest::keyClick(itens, passos < 0 ? Qt::Key_Up : Qt::Key_Down);
                break;
            case Escolha::Letra:
                QTest::keyClick(itens, itens->itemText(linha).at(0).toLatin1());
                break;
            }
        }
    }
    // The row of the record shown; -1 with none.
    int linhaAtual() const
    {
        if (grade != nullptr)
            return grade->temRegistroAtual() ? grade->linhaAtual() : -1;
        if (auto* matriz = qobject_cast<GradeMatriz*>(controle()))
            return matriz->linhaAtual();
        if (auto* combo = qobject_cast<UCComboBox*>(controle()))
            return combo->ListIndex();
        return -1;
    }
    // The same list on another instance of the screen.
    ListaTestada em(TelaCapitulo* outra) const
    {
        ListaTestada igual{outra};
        if (grade != nullptr) {
            igual.grade = outra->findChild<GradeLista*>(grade->objectName());
            return igual;
        }
        // A tab of the screen that is a screen of its own holds its own lists.
        if (DonoDaLista(tela) != nullptr)
            igual.tela = outra->findChild<TelaCapitulo*>(tela->objectName());
        igual.propria = propria;
        return igual;
    }
};

// The lists of a screen's records: its list grids, and the lists it (or a tab of it with a tool bar of its own) fills
// itself.
QList<ListaTestada> ListasDaTela(TelaCapitulo* tela)
{
    QList<ListaTestada> listas;
    for (GradeLista* l : tela->findChildren<GradeLista*>())
        if (l->window() == tela->window() && DonoDaLista(l) != nullptr)
            listas << ListaTestada{tela, l};
    QList<TelaCapitulo*> telas{tela};
    for (TelaCapitulo* aba : tela->findChildren<TelaCapitulo*>())
        if (aba->window() == tela->window())
            telas << aba;
    for (TelaCapitulo* t : std::as_const(telas))
        for (qsizetype i = 0; i < t->ListasRegistrosProprias().size(); ++i)
            listas << ListaTestada{t, nullptr, i};
    return listas;
}

// Removes the rows of a screen's only record: every row of the report in the tables its statement reads, but the
// declarant's own.
void RemoveTabelas(const QMap<QString, QStringList>& tabelas, const QString& sql)
{
    static const QRegularExpression tabela(QStringLiteral("\\b(tb_\\w+)"));
    Sql(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (auto it = tabela.globalMatch(sql); it.hasNext();) {
        const QString nome = it.next().captured(1);
        if (tabelas.contains(nome) && nome != QLatin1String("tb_Minerador"))
            Sql(QStringLiteral("DELETE FROM ") + nome +
                    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                {kRelatorio.declarante, kRelatorio.anoBase});
    }
    Sql(QStringLiteral("PRAGMA foreign_keys = ON"));
}

// Brings forward the tabs a control lies in.
void TrazAbas(QWidget* controle)
{
    QList<std::pair<AbasTela*, int>> abas;
    for (QWidget* w = controle; w != nullptr; w = w->parentWidget())
        if (auto* pai = qobject_cast<AbasTela*>(w->parentWidget()))
            for (int a = 0; a < pai->quantidadeAbas(); ++a)
                if (pai->pagina(a) == w)
                    abas.prepend({pai, a});
    for (const auto& [abas_, aba] : abas)
        abas_->setTab(aba);
}

// Builds every page of the screen's tabs, so that their lists exist.
void ConstroiAbas(QWidget* tela)
{
    for (AbasTela* abas : tela->findChildren<AbasTela*>())
        for (int a = 0; a < abas->quantidadeAbas(); ++a)
            abas->constroiPagina(a);
}

// How a screen tells a record gone: in its own words where it has them.
QString TextoAusente(const QString& tela)
{
    if (tela == QLatin1String("frmMinRTExecLavra") || tela == QLatin1String("frmAguaMineralRespLavra"))
        return QStringLiteral("O período do Responsável Técnico não foi encontrado na base de dados.");
    if (tela == QLatin1String("frmMinDadBas"))
        return QStringLiteral("Mina não cadastrada.");
    return QStringLiteral("Registro não encontrado.");
}

QStringList Textos(const QList<platform::MessageRequest>& mensagens, int desde)
{
    QStringList textos;
    for (int i = desde; i < mensagens.size(); ++i)
        textos << mensagens.at(i).text;
    return textos;
}

} // namespace

class tst_capitulos_registrosausentes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_pasta{modeloPastaTemporaria()};
    QString m_modelo;
    // The report's tables with their columns: those of the report the cases start from, each case on a copy of it.
    QMap<QString, QStringList> m_tabelas;
};

void tst_capitulos_registrosausentes::initTestCase()
{
    // The report is built once and copied for each case.
    ProgramaTeste programa;
    const RelatorioTeste relatorio(kRelatorio);
    relatorio.unidades({3, 3, 3, 3});
    // What the units' report lacks for some lists to list anything: investment and environment answers, leased
    // titles, representatives, sources' classification, plants' impacts, the company's composition, the declarant's
    // addresses.
    const QVariantList chave{kRelatorio.declarante, kRelatorio.anoBase};
    const QString doRelatorio = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
    Sql(QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET InvestimentoAnoBase = 'N'") + doRelatorio, chave);
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET InvestimentoAnoBase = 'N', ProgRecupAreasDegradadas = 'N'") +
            doRelatorio,
        chave);
    Sql(QStringLiteral("UPDATE tb_Usina SET InvestimentoAnoBase = 'N'") + doRelatorio, chave);
    Sql(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ClassificacaoAguaVELM = 'Mineral'") +
            doRelatorio,
        chave);
    Sql(QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMArrendado = 1") + doRelatorio,
        chave);
    relatorio.linha(QStringLiteral("tb_Composicao_Societaria"),
                    {{QStringLiteral("IdSocioAcionista"), 1},
                     {QStringLiteral("NomeSocioAcionista"), QStringLiteral("Sócio")},
                     {QStringLiteral("ParticipacaoPercentual"), 100},
                     {QStringLiteral("OrigemCapitalNacional"), 1},
                     {QStringLiteral("OrigemCapitalEstrangeiro"), 0}});
    relatorio.linha(QStringLiteral("tb_Diretoria_Empresa"), {{QStringLiteral("IdDiretoriaEmpresa"), 1},
                                                             {QStringLiteral("Nome"), QStringLiteral("Diretor")},
                                                             {QStringLiteral("Cargo"), QStringLiteral("Presidente")}});
    for (int e = 1; e <= 2; ++e)
        relatorio.linha(QStringLiteral("tb_Endereco_Complementar"),
                        {{QStringLiteral("IdEnderecoComplementar"), e},
                         {QStringLiteral("Sede"), e == 1 ? 1 : 0},
                         {QStringLiteral("Endereco"), QStringLiteral("Rua %1").arg(e)},
                         {QStringLiteral("IdMunicipio"), e}});
    for (int t = 1; t <= 3; ++t) {
        relatorio.linha(QStringLiteral("tb_Representante_VELM"),
                        {{QStringLiteral("RepresentanteVELMCPF"), QStringLiteral("%1%1%1.%1%1%1.%1%1%1-%1%1").arg(t)},
                         {QStringLiteral("Nome"), QStringLiteral("Representante %1").arg(t)},
                         {QStringLiteral("IdMunicipio"), QVariant(t)}});
        relatorio.linha(QStringLiteral("tb_Usina_Impacto_Ambiental"),
                        {{QStringLiteral("ProprietarioCPF_CNPJ"), teste::unidades::dono(t)},
                         {QStringLiteral("IdUsina"), QVariant(t)},
                         {QStringLiteral("IdImpactoAmbiental"), QVariant(1)}});
    }
    m_modelo = m_pasta.filePath(QStringLiteral("modelo.mdb"));
    Sql(QStringLiteral("VACUUM INTO ?"), {m_modelo});
    m_tabelas = TabelasDoRelatorio();
}

void tst_capitulos_registrosausentes::tela_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<Remocao>("remocao");
    QTest::addColumn<Acao>("acao");
    QTest::addColumn<Escolha>("escolha");
    const QString sozinha = qEnvironmentVariable("ZEV_AUSENTE_TELA");
    const ParteVarredura parte = ParteDaVarredura();
    const QList<TelaDoCapitulo>& telas = TelasCapitulos();
    for (int i = 0; i < telas.size(); ++i) {
        if ((!sozinha.isEmpty() && sozinha != QLatin1String(telas.at(i).nome)) || !parte.contem(i))
            continue;
        for (const auto& [remocao, nomeRemocao] :
             {std::pair{Remocao::Registro, "record"}, std::pair{Remocao::Unidade, "unit"}})
            for (const auto& [acao, nomeAcao] :
                 {std::pair{Acao::Clique, "click"}, std::pair{Acao::Salva, "save"}, std::pair{Acao::Exclui, "delete"},
                  std::pair{Acao::Desfaz, "undo"}, std::pair{Acao::CliqueDigitado, "click while typing"}})
                QTest::addRow("%s %s gone, %s", telas.at(i).nome, nomeRemocao, nomeAcao)
                    << i << remocao << acao << Escolha::Mouse;
        // The unit gone and another registered, which a number the program gave again would have made the unit the
        // screen holds.
        for (const auto& [acao, nomeAcao] : {std::pair{Acao::Salva, "save"}, std::pair{Acao::Exclui, "delete"}})
            QTest::addRow("%s unit gone and another registered, %s", telas.at(i).nome, nomeAcao)
                << i << Remocao::UnidadeSubstituida << acao << Escolha::Mouse;
        for (const auto& [escolha, nomeEscolha] :
             {std::pair{Escolha::Mouse, "picked"}, std::pair{Escolha::Setas, "reached with the arrows"},
              std::pair{Escolha::Letra, "reached by its first letter"}})
            QTest::addRow("%s record gone, first item of the drop-down list %s", telas.at(i).nome, nomeEscolha)
                << i << Remocao::Registro << Acao::PrimeiroDaLista << escolha;
        QTest::addRow("%s unit gone, first item of the drop-down list picked", telas.at(i).nome)
            << i << Remocao::Unidade << Acao::PrimeiroDaLista << Escolha::Mouse;
    }
}

void tst_capitulos_registrosausentes::tela()
{
    QFETCH(int, indice);
    QFETCH(Remocao, remocao);
    QFETCH(Acao, acao);
    QFETCH(Escolha, escolha);
    const QString nome = QString::fromLatin1(TelasCapitulos().at(indice).nome);
    RegistroTelas registro;
    RegistraTelasCapitulos(registro);

    // The lists of the screen, each tried on a report of its own: the first try tells how many there are.
    int listas = 0;
    qsizetype quantas = 1;
    for (qsizetype tentativa = 0; tentativa < quantas; ++tentativa) {
        // The program folder laid out with the report in place of the empty database.
        ProgramaTeste programa(false);
        QFile::remove(programa.arquivo(QStringLiteral("ZEV2009.mdb")));
        QVERIFY(QFile::copy(m_modelo, programa.arquivo(QStringLiteral("ZEV2009.mdb"))));
        QVERIFY(AbreConexao(programa.arquivo(QStringLiteral("ZEV2009.mdb"))));
        const QMap<QString, QStringList>& tabelas = m_tabelas;

        JanelaTeste janela;
        janela.abreRelatorio(kRelatorio);
        // Every dialog a step opens (a cascade's confirmation, a question of the screen's own) is turned down.
        const RecusaModais recusa(5);
        TelaCapitulo* tela = janela.mostra(registro.cria(nome, QString()));
        QCoreApplication::processEvents();
        ConstroiAbas(tela);
        const QList<ListaTestada> todas = ListasDaTela(tela);
        quantas = todas.size();
        if (tentativa >= quantas)
            break;
        const ListaTestada lista = todas.at(tentativa);
        if (lista.controle() != nullptr)
            TrazAbas(lista.controle());
        QCoreApplication::processEvents();
        const QString onde = nome + u'.' + lista.nome();
        const QStringList colunas = lista.colunas();
        // The declarant's own row goes only with the report.
        if (colunas == QStringList{QStringLiteral("IdEnderecoComplementar")} && lista.linhas() < 2) {
            qInfo("%s: the declarant's own row, not tried", qPrintable(onde));
            continue;
        }
        // A click needs a row besides the one shown; the commands act on the one shown.
        const int ultima = lista.ultima();
        const bool visivel = lista.controle() == nullptr || lista.controle()->isVisibleTo(tela);
        const bool clique = acao == Acao::Clique || acao == Acao::PrimeiroDaLista;
        if (!visivel || ultima < (clique ? 1 : 0)) {
            qInfo("%s: %d rows, not tried", qPrintable(onde), lista.linhas());
            continue;
        }
        if (acao == Acao::Clique && lista.controle() == nullptr) {
            qInfo("%s: the screen's only record, no row to click", qPrintable(onde));
            continue;
        }
        if (acao == Acao::PrimeiroDaLista && !qobject_cast<UCComboBox*>(lista.controle())) {
            qInfo("%s: no drop-down list", qPrintable(onde));
            continue;
        }
        // The last row is gone with the first shown; the first one with the last shown, on a drop-down list.
        const int alvo = acao == Acao::PrimeiroDaLista ? 0 : ultima;
        const int mostrada = acao == Acao::PrimeiroDaLista ? ultima : 0;
        TelaCapitulo* dono = lista.dono();
        if (ultima > 0)
            lista.move(mostrada);
        // A list the screen closes to picks while it shows a stored record takes no keys.
        if (escolha != Escolha::Mouse && !lista.controle()->isEnabled()) {
            qInfo("%s: the list takes no pick while a record is shown", qPrintable(onde));
            continue;
        }
        const QVariantList chave = *lista.chave(alvo);
        const QVariantHash daLinha = lista.registro(alvo);
        // Something typed in the first free field of the record shown.
        QPointer<QLineEdit> digitado;
        if (acao == Acao::CliqueDigitado) {
            for (QLineEdit* campo : dono->findChildren<QLineEdit*>())
                if (campo->isVisible() && campo->isEnabled() && !campo->isReadOnly() &&
                    !lista.controle()->isAncestorOf(campo) && !qobject_cast<QComboBox*>(campo->parentWidget())) {
                    campo->setFocus(Qt::MouseFocusReason);
                    QTest::keyClick(campo, Qt::Key_End);
                    QTest::keyClicks(campo, QStringLiteral("7"));
                    if (dono->temAlteracoes()) {
                        digitado = campo;
                        break;
                    }
                }
            if (digitado == nullptr) {
                qInfo("%s: nothing can be typed on the record shown", qPrintable(onde));
                continue;
            }
        }
        const QString textoDigitado = digitado != nullptr ? digitado->text() : QString();
        if (!clique && acao != Acao::CliqueDigitado) {
            lista.move(alvo);
            if (acao != Acao::Exclui)
                dono->habilitaAlteracao();
        }
        if (remocao == Remocao::Registro) {
            if (colunas.isEmpty())
                RemoveTabelas(tabelas, lista.lista().consulta().sql);
            else
                RemoveRegistro(tabelas, colunas, chave);
        } else if (!RemoveUnidade(daLinha)) {
            qInfo("%s: the row names no unit", qPrintable(onde));
            continue;
        } else if (remocao == Remocao::UnidadeSubstituida) {
            QVERIFY2(RegistraOutraUnidade(daLinha), qPrintable(onde));
        }
        // The record is gone as far as the same screen opened afresh can tell.
        {
            const std::unique_ptr<TelaCapitulo> fresca(registro.cria(nome, QString()));
            fresca->show();
            ConstroiAbas(fresca.get());
            const ListaTestada listaFresca = lista.em(fresca.get());
            QVERIFY(listaFresca.controle() != nullptr || listaFresca.grade == nullptr);
            QVERIFY2(
                !listaFresca.tem(chave),
                qPrintable(onde + QStringLiteral(": the record cannot be removed by its key ") + colunas.join(u',')));
        }
        ++listas;
        const QMap<QString, QStringList> removido = Retrato(tabelas);
        const int antes = programa.mensagens().quantidade();
        switch (acao) {
        case Acao::Clique:
        case Acao::CliqueDigitado:
            lista.move(alvo);
            break;
        case Acao::PrimeiroDaLista:
            lista.move(alvo, escolha);
            break;
        case Acao::Salva:
            dono->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
            break;
        case Acao::Exclui:
            dono->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir);
            break;
        case Acao::Desfaz:
            dono->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoCancelar);
            break;
        }
        QCoreApplication::processEvents();
        const QStringList ditos = Textos(programa.mensagens().mostradas(), antes);
        const QString mudou = Diferencas(removido, Retrato(tabelas));
        QVERIFY2(mudou.isEmpty(), qPrintable(onde + QStringLiteral(": ") + mudou));
        // What was typed on the record shown, still stored, stays on screen with its row, to be saved or undone.
        if (acao == Acao::CliqueDigitado) {
            QVERIFY2(ditos.contains(TextoAusente(nome)),
                     qPrintable(onde + QStringLiteral(": told ") + ditos.join(QStringLiteral(" | "))));
            // A field may put what was typed in capitals as the message takes the focus.
            QVERIFY2(digitado != nullptr && digitado->text().compare(textoDigitado, Qt::CaseInsensitive) == 0 &&
                         dono->temAlteracoes(),
                     qPrintable(onde + QStringLiteral(": the typing is lost")));
            QVERIFY2(lista.linhaAtual() == 0, qPrintable(onde + QStringLiteral(": on row %1").arg(lista.linhaAtual())));
            continue;
        }
        QVERIFY2(!lista.tem(chave), qPrintable(onde + QStringLiteral(": the gone record is still listed")));
        QVERIFY2(ditos.count(TextoAusente(nome)) == 1,
                 qPrintable(onde + QStringLiteral(": told ") + ditos.join(QStringLiteral(" | "))));

        // What the screen shows is what a screen opened afresh shows on the same row.
        QVERIFY2(!dono->temAlteracoes(), qPrintable(onde));
        const std::unique_ptr<TelaCapitulo> outra(registro.cria(nome, QString()));
        outra->show();
        ConstroiAbas(outra.get());
        const ListaTestada outraLista = lista.em(outra.get());
        if (outraLista.controle() != nullptr)
            TrazAbas(outraLista.controle());
        // The same row clicked on the screen opened afresh.
        if (const int linha = lista.linhaAtual(); linha >= 0 && linha != outraLista.linhaAtual())
            outraLista.move(linha);
        const QStringList naTela = Mostrado(tela);
        const QStringList afresco = Mostrado(outra.get());
        QStringList diferentes;
        for (const QString& m : naTela)
            if (!afresco.contains(m))
                diferentes << QStringLiteral("shown ") + m;
        for (const QString& m : afresco)
            if (!naTela.contains(m))
                diferentes << QStringLiteral("afresh ") + m;
        QVERIFY2(diferentes.isEmpty(), qPrintable(onde + QStringLiteral(": ") + diferentes.join(QStringLiteral("; "))));
    }
    if (listas == 0)
        QSKIP("no list whose record can be removed");
}

QTEST_MAIN(tst_capitulos_registrosausentes)
#include "tst_registrosausentes.moc"
