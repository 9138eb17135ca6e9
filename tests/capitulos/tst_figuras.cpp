// Every chapter screen the program registers, on a report whose stored figures carry more decimals than the screens
// show (every figure of the report's tables given a fraction of a hundredth): each record the screen lists is shown,
// every figure cell of its grids (a column that refuses a letter typed into it takes figures) opened (as it shows the
// figure) and left as it stands, the record saved as it stands and saved again after a keystroke that changes nothing
// in a text field, and every row of the report is then what was stored, column by column. The figures a save works out
// from others (totals, the stock that follows from the movement) are stored in the fixture as that computation gives
// them, so they too must come back equal. The dialogs each screen opens are looked at on the large report, every figure
// of it given the fraction too: the figure cells of their grids opened with F2 and left as they stand.
//
// By hand, one screen:  ZEV_FIGURAS_TELA=frmProducaoBeneficiadaMP ctest -R capitulos_figuras -V
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioFiguras.h"
#include "RelatorioGrande.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "TelasVarridas.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/AbasTela.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "shell/Despachante.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace zev;
using namespace zev::teste;

namespace {

using figuras::kRelatorio;

// The fraction every stored figure takes: below half a hundredth, so that a field or a cell of two decimals shows the
// figure it had and only what the screen stores tells whether it kept it. A quantity's has more decimals than any
// field shows (the six of a partner's share); money keeps four decimals (the database's own), more than its fields'
// two.
constexpr double kFracao = 0.0049001;
constexpr double kFracaoDinheiro = 0.0049;

QStringList TabelasDoRelatorio()
{
    QStringList tabelas = tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ"));
    tabelas.sort();
    return tabelas;
}

// Every figure of the report's tables takes the fraction (a zero, which stands for nothing, stays zero).
void DaFracoes(const ChaveRelatorio& chave)
{
    for (const QString& tabela : TabelasDoRelatorio())
        for (const ColunaTabela& coluna : colunasDeclaradas(Conexao(), tabela))
            if ((coluna.tipo == QLatin1String("REAL") || coluna.tipo == QLatin1String("CURRENCY")) &&
                !figuras::kPartes.contains(tabela + u'.' + coluna.nome))
                Sql(QStringLiteral("UPDATE %1 SET \"%2\" = \"%2\" + ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                   "AND \"%2\" <> 0")
                        .arg(tabela, coluna.nome),
                    {coluna.tipo == QLatin1String("REAL") ? kFracao : kFracaoDinheiro, chave.declarante,
                     chave.anoBase});
}

// A value as the comparison sees it: figures to nine decimals (far below the fraction, far above a sum's last bits).
QString Valor(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("<null>");
    // A number reads alike whether the database holds it as an integer or a real (a currency zero is 0 or 0.0).
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        QString texto = QString::number(v.toDouble(), 'f', 9);
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
        return texto;
    }
    return v.toString();
}

// Each table's rows of the report, each row "column=value|...", sorted.
QMap<QString, QStringList> Relatorio()
{
    QMap<QString, QStringList> linhas;
    for (const QString& tabela : TabelasDoRelatorio()) {
        QSqlQuery q = Sql(QStringLiteral("SELECT * FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(tabela),
                          {kRelatorio.declarante, kRelatorio.anoBase});
        QStringList daTabela;
        while (q.next()) {
            QStringList campos;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                campos << r.fieldName(i) + u'=' + Valor(q.value(i));
            daTabela << campos.join(u'|');
        }
        daTabela.sort();
        linhas.insert(tabela, daTabela);
    }
    return linhas;
}

// What differs, table by table: each row stored before that is not there now, with the columns in which the row
// now closest to it differs ("Coluna 12.0049 -> 12.01"), or gone when none is left in its table.
QStringList Diferencas(const QMap<QString, QStringList>& antes, const QMap<QString, QStringList>& depois)
{
    QStringList diferencas;
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        QStringList novas;
        for (const QString& linha : depois.value(it.key()))
            if (!it.value().contains(linha))
                novas << linha;
        for (const QString& linha : it.value()) {
            if (depois.value(it.key()).contains(linha))
                continue;
            const QStringList campos = linha.split(u'|');
            QStringList melhor;
            qsizetype iguais = -1;
            for (const QString& nova : std::as_const(novas)) {
                const QStringList outros = nova.split(u'|');
                QStringList diferentes;
                for (qsizetype c = 0; c < campos.size() && c < outros.size(); ++c)
                    if (campos.at(c) != outros.at(c))
                        diferentes << campos.at(c) + QStringLiteral(" -> ") + outros.at(c).section(u'=', 1);
                if (campos.size() - diferentes.size() > iguais) {
                    iguais = campos.size() - diferentes.size();
                    melhor = diferentes;
                }
            }
            diferencas << (iguais < 0 ? QStringLiteral("%1 gone: %2").arg(it.key(), linha)
                                      : QStringLiteral("%1: %2").arg(it.key(), melhor.join(QStringLiteral(", "))));
        }
        if (novas.size() > it.value().size() - (it.value().size() - novas.size()) && novas.size() > 0 &&
            depois.value(it.key()).size() > it.value().size())
            diferencas << QStringLiteral("%1: %2 rows more")
                              .arg(it.key())
                              .arg(depois.value(it.key()).size() - it.value().size());
    }
    return diferencas;
}

// The frame a control belongs to: the nearest chapter-screen frame above it.
TelaCapitulo* QuadroDe(QWidget* controle)
{
    for (QWidget* w = controle->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* quadro = qobject_cast<TelaCapitulo*>(w))
            return quadro;
    return nullptr;
}

// A frame placed on a tab of its screen is brought to the front.
void MostraAba(TelaCapitulo* quadro)
{
    for (QWidget* w = quadro->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* abas = qobject_cast<AbasTela*>(w)) {
            for (int i = 0; i < abas->quantidadeAbas(); ++i)
                if (abas->pagina(i)->isAncestorOf(quadro))
                    abas->setTab(i);
            QCoreApplication::processEvents();
            return;
        }
}

// Every cell the user can edit of the frame's (or dialog's) grid columns that take figures (a letter typed into them
// is refused), opened with F2 and left as it stands: the editor holds the cell's figure in the program's notation,
// every decimal kept ("60,125", never the database's "60.125", which reads as sixty thousand, nor cut to the typing
// limit), so that what the user types or erases there works on the figure the cell shows; and the record is not
// marked changed. `maquina` holds the marks of the frame or dialog.
QStringList EditoresDeFiguras(QWidget* quadro, MaquinaModos* maquina)
{
    QStringList achados;
    const bool marcado = maquina->blnAlteraCampo;
    const int modo = maquina->OperacaoForm;
    const MaquinaModos::EstadoBarra barra = maquina->estado();
    int colunas = 0;
    for (GradeMatriz* grade : quadro->findChildren<GradeMatriz*>()) {
        if ((qobject_cast<TelaCapitulo*>(quadro) != nullptr && QuadroDe(grade) != quadro) || !grade->isVisible() ||
            !grade->isEnabled() || grade->somenteLeitura() || PrimeiraLinha(grade) < 0)
            continue;
        for (int c = 0; c < grade->quantidadeColunas(); ++c) {
            const ColunaGrade& coluna = grade->coluna(c);
            if (!coluna.visivel || !coluna.editavel() || coluna.tipo != ColunaGrade::Tipo::Texto)
                continue;
            // The letter typed to tell a column that takes figures leaves the record as it was.
            const bool figuras = RecusaLetra(grade, PrimeiraLinha(grade), c);
            maquina->blnAlteraCampo = marcado;
            maquina->OperacaoForm = modo;
            maquina->DefineEstado(barra);
            if (!figuras)
                continue;
            ++colunas;
            for (int r = 0; r < grade->quantidadeLinhas(); ++r) {
                const QVariant valor = grade->matriz()->valor(r, c);
                const bool numero = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::LongLong ||
                                    valor.typeId() == QMetaType::Int;
                const std::optional<double> figura =
                    numero ? std::optional(valor.toDouble()) : LeNumero(valor.toString());
                if (!figura || valor.toString().isEmpty())
                    continue;
                grade->setCelulaAtual(r, c);
                QTest::keyClick(grade->visao(), Qt::Key_F2);
                if (!grade->emEdicao())
                    continue;
                // The figure opens as the cell shows it, and left with no key typed the cell holds what it held.
                const QString editado = grade->textoEdicao();
                grade->confirmaEdicao();
                if (editado != grade->textoCelula(r, c) || grade->matriz()->valor(r, c).toString() != valor.toString())
                    achados << QStringLiteral("%1 row %2 column %3 shows \"%4\", is edited as \"%5\" and holds %6")
                                   .arg(grade->objectName())
                                   .arg(r)
                                   .arg(c)
                                   .arg(grade->textoCelula(r, c), editado, grade->matriz()->valor(r, c).toString());
            }
        }
    }
    if (maquina->blnAlteraCampo && !marcado)
        achados << QStringLiteral("marked changed by cells left as they stood");
    qInfo("%s: %d grid columns of figures", qPrintable(quadro->objectName()), colunas);
    return achados;
}

// A one-line text field of the frame the user could type in: not a number field, nor a grid's or a list's editor.
QLineEdit* CampoDeTexto(TelaCapitulo* quadro)
{
    for (QLineEdit* campo : quadro->findChildren<QLineEdit*>()) {
        QWidget* pai = campo->parentWidget();
        if (QuadroDe(campo) != quadro || !campo->isVisible() || !campo->isEnabled() || campo->isReadOnly() ||
            qobject_cast<ValorMonetario*>(pai) || qobject_cast<QComboBox*>(pai) || pai->inherits("QAbstractItemView") ||
            pai->inherits("QAbstractSpinBox") || campo->objectName().isEmpty())
            continue;
        return campo;
    }
    return nullptr;
}

// The lists that choose which record a screen shows, where a list grid does not.
QHash<QString, QStringList> Seletores()
{
    return {
        {QStringLiteral("frmMinMaoObra"), {QStringLiteral("cmbMina")}},
        {QStringLiteral("frmUsinaMaoDeObra"), {QStringLiteral("cmbMina")}},
        {QStringLiteral("frmAguaMineralMaoObra_Acidente"), {QStringLiteral("cmbMina")}},
    };
}

// The lists a shown record leaves without a choice that its save asks for (what the record does not store): the user
// picks their first entry.
QHash<QString, QStringList> Escolhas()
{
    return {
        {QStringLiteral("frmMinaMercConsumidor"), {QStringLiteral("cmbProdBruto_0"), QStringLiteral("cmbProdBruto_1")}},
    };
}

} // namespace

class tst_capitulos_figuras : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_bancos;
};

void tst_capitulos_figuras::initTestCase()
{
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
}

void tst_capitulos_figuras::tela_data()
{
    LinhasDasTelas("ZEV_FIGURAS_TELA", true);
}

// The dialogs the screen opens, on the large report with every figure given the fraction: the figure cells of their
// grids opened with F2 and left as they stand.
QStringList EditoresDosDialogos(const char* nome)
{
    Palco palco(nome, true);
    DaFracoes(kChaveGrande);
    QStringList achados;
    achados << CadaDialogo(palco, nome, [&](QWidget* dialogo, const QString& caminho) {
        auto* propria = dynamic_cast<MaquinaModos*>(dialogo);
        for (const QString& achado :
             EditoresDeFiguras(dialogo, propria != nullptr ? propria : palco.janela->telaAberta<TelaCapitulo>()))
            achados << caminho + QStringLiteral(": ") + achado;
    });
    return achados;
}

void tst_capitulos_figuras::tela()
{
    QFETCH(int, indice);
    QFETCH(bool, dialogos);
    const TelaDoCapitulo& registrada = TelasCapitulos().at(indice);
    if (dialogos) {
        const QStringList achados = EditoresDosDialogos(registrada.nome);
        for (const QString& achado : achados)
            qInfo("%s", qPrintable(achado));
        QVERIFY2(achados.isEmpty(), "figures edited otherwise than shown (above)");
        return;
    }
    ProgramaTeste programa;
    figuras::RelatorioFiguras();
    DaFracoes(kRelatorio);
    // The figures a save works out from others are worked out again.
    for (const QString& recalculo : figuras::Recalculos())
        Sql(recalculo);
    const QMap<QString, QStringList> guardado = Relatorio();

    JanelaTeste janela;
    janela.abreRelatorio(kRelatorio);
    RegistroTelas registro;
    RegistraTelasCapitulos(registro);
    // A dialog a screen shows (a tip, a notice) is closed: only the screen's own saves are looked at.
    const RecusaModais fecha;
    TelaCapitulo* tela = janela.mostra(registro.cria(QString::fromLatin1(registrada.nome), QString()));
    QVERIFY(tela != nullptr);
    QCoreApplication::processEvents();

    QStringList achados;
    int gravacoes = 0;
    // The frame being swept: the screen, or a tab of it that is a data-entry page of its own.
    TelaCapitulo* quadro = tela;
    // A stored record shown (the frame browsing it) must store again; a frame with nothing stored shows a new record,
    // whose checks may refuse the empty fields.
    const auto salva = [&](const QString& onde, bool gravado) {
        programa.mensagens().limpa();
        quadro->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
        QCoreApplication::processEvents();
        const QStringList textos = Textos(programa.mensagens());
        // The machine screens tell their own "Registro Alterado".
        if (textos.contains(QStringLiteral("Registro alterado.")) ||
            textos.contains(QStringLiteral("Registro Alterado")))
            ++gravacoes;
        else if (gravado)
            achados << onde + QStringLiteral(": not stored again: ") + textos.join(QStringLiteral(" / "));
        else if (!textos.isEmpty()) {
            QStringList marcados;
            for (QWidget* w : quadro->findChildren<QWidget*>())
                if (!w->objectName().isEmpty() && quadro->Marcas().marcado(w))
                    marcados << w->objectName();
            qInfo("%s, %s: %s [%s] focus %s", registrada.nome, qPrintable(onde),
                  qPrintable(textos.join(QStringLiteral(" / "))), qPrintable(marcados.join(u',')), qPrintable(Foco()));
        }
        for (const QString& d : Diferencas(guardado, Relatorio()))
            if (!achados.contains(d))
                achados << onde + QStringLiteral(": ") + d;
    };
    // Each record shown is saved as it stands, then again after a keystroke that changes nothing in a text field.
    int registros = 0;
    const QStringList escolhas = Escolhas().value(QString::fromLatin1(registrada.nome));
    const auto gravaMostrado = [&](const QString& onde) {
        ++registros;
        for (const QString& nome : escolhas)
            if (auto* lista = quadro->findChild<UCComboBox*>(nome);
                lista != nullptr && lista->isVisible() && lista->ListIndex() < 0 && lista->ListCount() > 0)
                EscolheNaLista(lista, lista->cmbBox()->itemText(0), Qt::MatchExactly);
        for (const QString& achado : EditoresDeFiguras(quadro, quadro))
            if (!achados.contains(onde + QStringLiteral(": ") + achado))
                achados << onde + QStringLiteral(": ") + achado;
        // The natural person's screen lists the report's declarant, here a company, whose CNPJ it refuses.
        const bool gravado = quadro->OperacaoForm == 0 && qstrcmp(registrada.nome, "frmInfCadCadPessFis") != 0;
        quadro->habilitaAlteracao();
        salva(onde + QStringLiteral(" saved as shown"), gravado);
        // A letter typed and taken back: the field the user touched holds what it held (a field that refuses the
        // letter is left alone).
        if (QLineEdit* campo = CampoDeTexto(quadro)) {
            const QString antes = campo->text();
            campo->setFocus(Qt::MouseFocusReason);
            campo->end(false);
            QTest::keyClick(campo, Qt::Key_X);
            if (campo->text() != antes) {
                QTest::keyClick(campo, Qt::Key_Backspace);
                if (campo->text() == antes)
                    salva(onde + QStringLiteral(" saved after a keystroke in ") + campo->objectName(), gravado);
            }
        }
    };
    // The lists that choose the record a screen shows (a unit, then what of it), each of their entries in turn.
    const QStringList seletores = Seletores().value(QString::fromLatin1(registrada.nome));
    std::function<void(const QString&, int)> escolhe = [&](const QString& onde, int nivel) {
        if (nivel >= seletores.size()) {
            gravaMostrado(onde);
            return;
        }
        auto* seletor = quadro->findChild<UCComboBox*>(seletores.at(nivel));
        QVERIFY2(seletor != nullptr, qPrintable(seletores.at(nivel)));
        for (int i = 0; i < seletor->ListCount(); ++i) {
            const QString item = seletor->cmbBox()->itemText(i);
            EscolheNaLista(seletor, item, Qt::MatchExactly);
            QCoreApplication::processEvents();
            escolhe(onde + QStringLiteral(" %1 %2").arg(seletor->objectName(), item), nivel + 1);
        }
    };
    // The records each frame lists, each shown as a click shows it; a frame without a list, the record it shows.
    QList<TelaCapitulo*> quadros{tela};
    quadros << tela->findChildren<TelaCapitulo*>();
    for (TelaCapitulo* q : std::as_const(quadros)) {
        quadro = q;
        MostraAba(quadro);
        QList<std::pair<GradeLista*, int>> linhas;
        for (GradeLista* grade : quadro->findChildren<GradeLista*>())
            if (grade->isVisible() && QuadroDe(grade) == quadro)
                for (int r = 0; r < grade->totalRegistros(); ++r)
                    linhas << std::pair{grade, r};
        if (linhas.isEmpty())
            escolhe(quadro->objectName(), 0);
        for (const auto& [grade, linha] : linhas) {
            quadro->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoCancelar);
            grade->moveTo(linha);
            QCoreApplication::processEvents();
            escolhe(QStringLiteral("%1 %2 row %3").arg(quadro->objectName(), grade->objectName()).arg(linha), 0);
        }
    }
    qInfo("%s: %d records, %d saves", registrada.nome, registros, gravacoes);
    for (const QString& achado : std::as_const(achados))
        qInfo("%s: %s", registrada.nome, qPrintable(achado));
    QVERIFY2(achados.isEmpty(), "stored figures changed (above)");
}

QTEST_MAIN(tst_capitulos_figuras)
#include "tst_figuras.moc"
