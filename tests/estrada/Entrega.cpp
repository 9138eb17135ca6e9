/*
 * Drives the delivery, backup, restore, open and import screens the way a user would, then judges
 * their results by files on disk and by screens opened again. GravaEntrega fills an Entrega with
 * the paths, checks and summary of one run; ConfereEntrega adds the comparison to it, and
 * ProgramaAnoAnterior turns its delivery file into a database a year older. Answers to message
 * boxes and modal dialogs are set up before the menu or click that raises them, so those calls
 * can't change places. EntregaCopiaEImporta chains all of this in the one order in which each step
 * finds what it needs.
 */
#include "Entrega.h"

#include "Usuario.h"

#include "controls/GradeFlex.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/ListaPastas.h"
#include "core/EstadoGlobal.h"
#include "reportfiles/frmAbrir.h"
#include "reportfiles/frmAbrir2.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmImportarZEV.h"
#include "reportfiles/frmInfoGravacaoEnvio.h"
#include "reportfiles/frmMsgImportacao.h"
#include "reportfiles/frmRecupera.h"
#include "reportfiles/frmResumoZEV.h"
#include "shell/MDIfrmPrincipal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace zev::estrada {

using namespace platform;

namespace {

// Reads the first three columns of the grid as chapter, description and situation, passing over
// rows where all three are empty. The rows are the source for the counts: the two labels have to
// agree with what was read, so a row lost in reading shows up here as well.
Verificacao leCriticas(frmCriticasPendencias* c)
{
    Verificacao v;
    GradeMatriz* grade = c->TDBGrid1();
    for (int l = 0; l < grade->quantidadeLinhas(); ++l) {
        const Pendencia p{grade->textoCelula(l, 0), grade->textoCelula(l, 1), grade->textoCelula(l, 2)};
        if (!p.modulo.isEmpty() || !p.descricao.isEmpty() || !p.situacao.isEmpty())
            v.linhas << p;
    }
    // The counts the screen shows are those of its list.
    const auto conta = [&v](const char* situacao) {
        // The labels are padded with zeros to three digits: two rows of "Erro" have to read "002",
        // and none "000".
        return QStringLiteral("%1").arg(v.de(QLatin1String(situacao)).size(), 3, 10, QLatin1Char('0'));
    };
    Igual({c->lblQtdErros()->text(), c->lblQtdAvisos()->text()}, {conta("Erro"), conta("Aviso")},
          QStringLiteral("the check screen's counts"));
    return v;
}

// Joins the three cells of a row with " | ", the same separator ItemResumo splits on; change both
// together. A row holding nothing but blanks is left out.
QStringList leResumo(frmResumoZEV* r)
{
    QStringList linhas;
    GradeMatriz* grade = r->TdbgResumo();
    for (int l = 0; l < grade->quantidadeLinhas(); ++l) {
        const QStringList celulas{grade->textoCelula(l, 0), grade->textoCelula(l, 1), grade->textoCelula(l, 2)};
        if (!celulas.join(QString()).trimmed().isEmpty())
            linhas << celulas.join(QStringLiteral(" | "));
    }
    return linhas;
}

// The checks and the summary that follows them, as the delivery run and the menu show them: the rows read, then OK
// on each.
void esperaCriticasEResumo(Usuario& u, Verificacao* v, QStringList* resumo)
{
    // Only sets up the two answers; they run later, when the caller's menu or click brings the
    // screens up. The variables behind v and resumo must therefore outlive that call. The second
    // lambda holds the reading back until the check screen is visible and executando() is false.
    u.noDialogo<frmCriticasPendencias>(
        [&u, v](frmCriticasPendencias* c) {
            *v = leCriticas(c);
            u.clica(QStringLiteral("cmdOk"), c);
        },
        [](frmCriticasPendencias* c) { return !c->executando() && c->isVisible(); });
    // A null resumo means the caller doesn't want the rows; the summary is still left with OK, or
    // it would stay in the way of the next step.
    u.noDialogo<frmResumoZEV>([&u, resumo](frmResumoZEV* r) {
        if (resumo)
            *resumo = leResumo(r);
        u.clica(QStringLiteral("cmdOk"), r);
    });
}

// The receipt's chapter names of the check screen's chapters.
QString capituloRecibo(const QString& modulo)
{
    // Only "Cadastro" is called something else on the receipt. The chapters that keep their name
    // are listed too, so that a name the table lacks reaches the throw below.
    static const QList<std::pair<QString, QString>> nomes = {
        {QStringLiteral("Cadastro"), QStringLiteral("Informações cadastrais")},
        {QStringLiteral("Direitos Minerários"), QStringLiteral("Direitos Minerários")},
        {QStringLiteral("Lavra"), QStringLiteral("Lavra")},
        {QStringLiteral("Beneficiamento"), QStringLiteral("Beneficiamento")},
        {QStringLiteral("Água Mineral"), QStringLiteral("Água Mineral")},
        {QStringLiteral("Máquinas e Equipamentos"), QStringLiteral("Máquinas e Equipamentos")},
        {QStringLiteral("Insumos"), QStringLiteral("Insumos")},
        {QStringLiteral("Balanço Hídrico"), QStringLiteral("Balanço Hídrico")},
        {QStringLiteral("Matriz Energética"), QStringLiteral("Matriz Energética")}};
    for (const auto& [rotulo, nome] : nomes)
        if (rotulo == modulo)
            return nome;
    // A chapter added to the checks stops here with its name, instead of failing later as a
    // receipt text that can't be found.
    throw Recusa(QStringLiteral("the check screen listed an unknown chapter ") + modulo);
}

} // namespace

// Matches the situation exactly and keeps the screen's order, which ConfereEntrega relies on when
// it groups the warnings by chapter.
QList<Pendencia> Verificacao::de(const QString& situacao) const
{
    QList<Pendencia> escolhidas;
    for (const Pendencia& p : linhas)
        if (p.situacao == situacao)
            escolhidas << p;
    return escolhidas;
}

// Gives texts such as "Lavra: the description". simplified() turns line breaks and runs of blanks
// in the description into single blanks, so an expected text can be written on one line.
QStringList Erros(const Verificacao& v)
{
    QStringList textos;
    for (const Pendencia& p : v.de(QStringLiteral("Erro")))
        textos << p.modulo + QStringLiteral(": ") + p.descricao.simplified();
    return textos;
}

// The same pair of screens follows the menu here and the delivery button in GravaEntrega, hence
// the shared esperaCriticasEResumo. v is filled while the menu's dialogs are answered, so it is
// returned only after that.
Verificacao VerificaPendencias(Usuario& u, QStringList* resumo)
{
    Verificacao v;
    esperaCriticasEResumo(u, &v, resumo);
    u.menu("mnuZEVCriticas");
    u.confere();
    return v;
}

// Opens the summary from its own menu entry, without the check screen in front, so only the one
// dialog is answered.
QStringList Resumo(Usuario& u)
{
    QStringList linhas;
    u.noDialogo<frmResumoZEV>([&u, &linhas](frmResumoZEV* r) {
        linhas = leResumo(r);
        u.clica(QStringLiteral("cmdOk"), r);
    });
    u.menu("mnuZEVResumo");
    u.confere();
    return linhas;
}

// For a row "A | B | 3", the caption "A" with the subject "B" or an empty one gives "3". The first
// match wins, so an empty subject is only exact where the caption occurs once. A row that doesn't
// split into exactly three parts is passed over.
QString ItemResumo(const QStringList& resumo, const QString& legenda, const QString& assunto)
{
    for (const QString& linha : resumo) {
        const QStringList c = linha.split(QStringLiteral(" | "));
        if (c.size() == 3 && c.at(0).trimmed() == legenda && (assunto.isEmpty() || c.at(1).trimmed() == assunto))
            return c.at(2).trimmed();
    }
    // The rows are appended after arg() has done its work, so a percent sign in the summary can't
    // be taken for a placeholder.
    throw Recusa(QStringLiteral("the summary has no row %1 %2:\n").arg(legenda, assunto) + resumo.join(u'\n'));
}

// Picks the report in the delivery screen's own list, so the report need not be open beforehand;
// if one is open, the program has closed it by the time the screen shows.
Entrega GravaEntrega(Usuario& u, const Declarante& d, const QString& pasta)
{
    Entrega e;
    // The folder the user keeps the deliveries in.
    QDir().mkpath(pasta);
    // The question about closing the current form belongs to the case of an open screen, so its
    // answer is prepared only then.
    if (!u.janela().mdiArea()->subWindowList().isEmpty())
        u.espera(QStringLiteral("Será necessário fechar o formulário corrente para proceder a gravação do ZEV."),
                 vbYes);
    u.menu("mnuUtilGravarDisquete");
    u.confere();
    auto* tela = u.janelaAberta<frmClienteEnvioZev>();
    Exige(tela != nullptr, QStringLiteral("the delivery screen did not open"));
    // The program's global state names the open report by its declarant; empty means none is open.
    // Callers that go on working with the report have to open it again.
    Exige(g.gstrMineradorCPF_CNPJ.isEmpty(), QStringLiteral("the report stayed open under the delivery screen"));
    QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
    u.clicaLinha(tela->DgSelecao()->visao(), 1, d.id);
    // Makes sure the row clicked is the report wanted before anything is written for it.
    Igual(tela->txtCPFCNPJ()->text(), d.id, QStringLiteral("the report chosen for the delivery"));
    // Read after the row was chosen, since it speaks of the chosen report.
    e.retificador = tela->vZevRetificador;
    u.abrePasta(tela->DirZev(), pasta);
    // The checks, the summary and the confirmation are all raised by the click on ComdGravar
    // below, so their answers have to be in place before it.
    esperaCriticasEResumo(u, &e.pendencias, &e.resumo);
    u.espera(QStringLiteral("O ZEV poderá ser gravado agora. Confirma a geração do ZEV"), vbYes);
    u.clica(QStringLiteral("ComdGravar"), tela);
    u.confere();
    // simplified() makes the text independent of where the label breaks its lines; only the
    // beginning is compared because the path follows it.
    const QString progresso = tela->LbProgresso()->toPlainText().simplified();
    Exige(progresso.startsWith(QStringLiteral("Arquivo gerado com sucesso. O arquivo foi gravado em: ")),
          QStringLiteral("the delivery was not written: ") + progresso);
    // The path comes from the screen, which chose the file's name. The receipt lies beside it
    // under the same base name: "x/abc.zev" goes with "x/abc.PRO", the suffix in capitals, which
    // matters where file names are case-sensitive.
    e.zev = tela->strCaminhoFinal;
    e.pro = QFileInfo(e.zev).path() + QLatin1Char('/') + QFileInfo(e.zev).completeBaseName() + QStringLiteral(".PRO");
    // "Fechar" closes the screen; a delivery written is followed by the notice on sending it.
    u.noDialogo<frmInfoGravacaoEnvio>([&u](frmInfoGravacaoEnvio* i) { u.clica(QStringLiteral("cmdOK"), i); });
    u.clica(QStringLiteral("Command1"), tela);
    u.confere();
    // Qt keeps an object passed to deleteLater() alive until its DeferredDelete event is handled.
    // Handling those events now keeps a screen that was closed, but not yet destroyed, from being
    // found by the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Exige(u.janelaAberta<frmClienteEnvioZev>() == nullptr, QStringLiteral("the delivery screen stayed open"));
    return e;
}

// Takes e by non-const reference because it stores the comparison in it; e must come from
// GravaEntrega, whose paths and warnings are used here. The working database has to be unchanged
// since the delivery, or the comparison would report the later edits.
void ConfereEntrega(Usuario& u, Entrega& e, const Declarante& d, const QList<Titulo>& titulos)
{
    Exige(QFileInfo::exists(e.zev) && QFileInfo::exists(e.pro),
          QStringLiteral("the delivery's files are not in the folder: ") + e.zev);
    const QString stem = QFileInfo(e.zev).completeBaseName();
    // Exactly one member is allowed, a database with the delivery's own base name; an extra file
    // fails as much as a missing one.
    Igual(MembrosGabinete(e.zev), QStringList{stem + QStringLiteral(".mdb")}, QStringLiteral("the delivery's members"));
    // The temporary folder goes with this object at the end of the function, and the extracted
    // database with it.
    QTemporaryDir extraidos(teste::modeloPastaTemporaria());
    ExtraiGabinete(e.zev, extraidos.path());
    e.comparacao = ComparaComBanco(extraidos.filePath(stem + QStringLiteral(".mdb")),
                                   u.programa().arquivo(QStringLiteral("ZEV2009.mdb")), d.id, QStringLiteral("2008"));
    Igual(e.comparacao.diferencas, QStringList{},
          QStringLiteral("the delivery file differs from the working database"));
    u.contaConferencia();

    // The receipt: the declarant, the base year and its following year, every title, and the warnings the checks
    // listed, counted chapter by chapter.
    const QString recibo = TextoPagina(e.pro);
    // Each piece must occur in the receipt as one unbroken run of text. The captions stand
    // together before their values because the page's text is read in that order.
    QStringList pecas{QStringLiteral("Exercício: 2009"), QStringLiteral("Ano-Base: 2008"),
                      QStringLiteral("CPF/CNPJ: Nome/Razão Social: %1 %2").arg(d.id, d.nome)};
    QString processos = QStringLiteral("VELM(s) associado(s) a este ZEV: Diploma Legal: Nº Diploma Legal");
    // The receipt writes the process number without its dot: "123.456/2001" is looked for as
    // "123456/2001". All titles form one piece, so they have to be passed in the receipt's order.
    for (const Titulo& t : titulos)
        processos += QStringLiteral(" %1 %2 %3").arg(QString(t.processo).remove(u'.'), t.descricaoDiploma, t.numero);
    pecas << processos;
    QList<std::pair<QString, int>> avisos;
    int total = 0;
    for (const Pendencia& p : e.pendencias.de(QStringLiteral("Aviso"))) {
        const QString capitulo = capituloRecibo(p.modulo);
        // Counts runs of neighbouring rows. Two warnings of "Cadastro" and then one of "Lavra"
        // give "Informações cadastrais 002 Lavra 001 Total de avisos: 3". A chapter that came back
        // after another would get a second entry.
        if (avisos.isEmpty() || avisos.last().first != capitulo)
            avisos.append({capitulo, 0});
        ++avisos.last().second;
        ++total;
    }
    // With no warnings the loop adds nothing, and the piece reads "Módulo: Nº de avisos: Total de
    // avisos: 0".
    QString linhasAvisos = QStringLiteral("Módulo: Nº de avisos:");
    for (const auto& [capitulo, quantos] : avisos)
        linhasAvisos += QStringLiteral(" %1 %2").arg(capitulo).arg(quantos, 3, 10, QLatin1Char('0'));
    pecas << linhasAvisos + QStringLiteral(" Total de avisos: %1").arg(total);
    for (const QString& peca : pecas)
        Exige(recibo.contains(peca), QStringLiteral("the receipt lacks \"%1\": %2").arg(peca, recibo));
    u.contaConferencia();
}

// Finds the copy by listing the backup folder before and after the run, so it need not know how
// the program names the file. The report is picked by its declarant in the grid.
QString GeraCopia(Usuario& u, const Declarante& d)
{
    u.espera(QStringLiteral("Antes de iniciar a geração da cópia de segurança"));
    u.menu("mnuUtilGerarCopia");
    auto* tela = u.janelaAberta<frmAbrir2>();
    Exige(tela != nullptr, QStringLiteral("the backup screen did not open"));
    u.confere();
    const QDir copias(tela->pastaCopias());
    // Has to be taken before the copy starts; copies from earlier runs are then subtracted from
    // the second listing.
    const QStringList antes = copias.entryList(QDir::Files);
    const int linha = u.clicaLinha(tela->Grid1()->visao(), TelaCopias::kColunaDeclarante, d.id);
    const auto* visao = qobject_cast<QTableView*>(tela->Grid1()->visao());
    // The mark sits in another column of the row just found. visualRect() gives viewport
    // coordinates, which is why the click goes to the viewport and not to the view.
    const QPoint marca = visao->visualRect(visao->model()->index(linha, TelaCopias::kColunaSelecao)).center();
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, marca);
    u.lanca();
    u.espera(QStringLiteral("Cópia de Segurança gerada com sucesso."));
    u.clica(QStringLiteral("IniciarCopia"), tela);
    u.confere();
    QStringList novas = copias.entryList(QDir::Files);
    for (const QString& a : antes)
        novas.removeAll(a);
    // Exactly one new name is required. A copy written over an older file of the same name would
    // count as none and fail here; the check also makes first() below valid.
    Exige(novas.size() == 1, QStringLiteral("the backup left %1 new files").arg(novas.size()));
    u.clica(QStringLiteral("cmdCancelar"), tela);
    u.confere();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Exige(u.janelaAberta<frmAbrir2>() == nullptr, QStringLiteral("the backup screen stayed open"));
    return copias.filePath(novas.first());
}

// copia is a full path, but the row is found by the file name alone, so the copy must lie in the
// folder the restore screen lists.
void RecuperaCopia(Usuario& u, const Declarante& d, const QString& copia)
{
    if (!u.janela().mdiArea()->subWindowList().isEmpty())
        u.espera(QStringLiteral("Será necessário fechar o formulário corrente para proceder a rotina de Recuperar"),
                 vbYes);
    u.menu("mnuUtilRecuperarCopia");
    u.confere();
    auto* tela = u.janelaAberta<frmRecupera>();
    Exige(tela != nullptr, QStringLiteral("the restore screen did not open"));
    const int linha = u.clicaLinha(tela->Grid1()->visao(), frmRecupera::kColunaArquivo, QFileInfo(copia).fileName());
    const auto* visao = qobject_cast<QTableView*>(tela->Grid1()->visao());
    // Confirms on the same row that the file belongs to this declarant before its data replaces
    // what is stored.
    Igual(visao->model()->index(linha, TelaCopias::kColunaDeclarante).data().toString(), d.id,
          QStringLiteral("the copy's declarant"));
    const QPoint marca = visao->visualRect(visao->model()->index(linha, TelaCopias::kColunaSelecao)).center();
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, marca);
    u.lanca();
    // The 53 blanks stand in front of the heading in the message itself and are part of the
    // expected text. The success notice follows the answer, so both are set up before the click.
    u.espera(QString(53, u' ') + QStringLiteral("ATENÇÃO!!!"), vbYes);
    u.espera(QStringLiteral("Arquivo(s) recuperado(s) com sucesso."));
    u.clica(QStringLiteral("IniciarRecuperacao"), tela);
    u.confere();
    u.clica(QStringLiteral("cmdCancelar"), tela);
    u.confere();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Exige(u.janelaAberta<frmRecupera>() == nullptr, QStringLiteral("the restore screen stayed open"));
}

// A declarant may have reports for several years, so the row has to match both the id in column 0
// and the base year in column 2; the first such row is taken. With no match linha stays -1 and the
// call fails with the id and year it looked for.
bool AbreRelatorio(Usuario& u, const Declarante& d, const QString& anoBase, std::optional<bool> retificador)
{
    bool mostrado = false;
    u.noDialogo<frmAbrir>([&u, &d, anoBase, retificador, &mostrado](frmAbrir* a) {
        auto* visao = qobject_cast<QTableView*>(a->DgSelecao()->visao());
        int linha = -1;
        for (int l = 0; l < visao->model()->rowCount() && linha < 0; ++l)
            if (visao->model()->index(l, 0).data().toString() == d.id &&
                visao->model()->index(l, 2).data().toString() == anoBase)
                linha = l;
        Exige(linha >= 0, QStringLiteral("the open dialog lists no report %1 of %2").arg(d.id, anoBase));
        const QModelIndex indice = visao->model()->index(linha, 0);
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
        // Read between choosing the row and setting the box, so the result is what the program
        // showed and not what the caller asked for.
        mostrado = a->ChkZEVRetificador()->isChecked();
        // No value leaves the box as the program set it; a value of false is still a request, to
        // have it cleared.
        if (retificador)
            u.marca(QStringLiteral("ChkZEVRetificador"), *retificador, a);
        u.clica(QStringLiteral("Command1"), a);
    });
    u.menu("mnuZEVAbrir");
    u.confere();
    Igual(u.janela().TextoPainel(2), d.id, QStringLiteral("the report opened"));
    return mostrado;
}

QString ProgramaAnoAnterior(const Entrega& e, const QString& pasta)
{
    QDir().mkpath(pasta);
    ExtraiGabinete(e.zev, pasta);
    const QString extraido = QDir(pasta).filePath(QFileInfo(e.zev).completeBaseName() + QStringLiteral(".mdb"));
    const QString banco = QDir(pasta).filePath(QStringLiteral("Zev2008.mdb"));
    Exige(QFile::rename(extraido, banco), QStringLiteral("cannot name last year's database"));
    // The delivered pair of years, exercise 2009 and base year 2008, each moves back by one.
    // "Ano-Base" needs its quotes because of the hyphen.
    QStringList comandos{QStringLiteral("UPDATE tb_Configuracao SET AnoDeclaracao = '2008', \"Ano-Base\" = '2007';")};
    // Asks the database itself which tables have an AnoBaseZev column, so no list of tables has to
    // be kept here. mid(1, size - 2) drops the first and last character of each name, so a quoted
    // 'abc' becomes abc.
    for (const QString& tabela :
         Sqlite3(banco, QStringLiteral("SELECT m.name FROM sqlite_master m WHERE m.type = 'table' "
                                       "AND EXISTS (SELECT 1 FROM pragma_table_info(m.name) p "
                                       "WHERE p.name = 'AnoBaseZev')")))
        comandos << QStringLiteral("UPDATE \"%1\" SET AnoBaseZev = '2007' WHERE AnoBaseZev = '2008';")
                        .arg(tabela.mid(1, tabela.size() - 2));
    Executa(QStringLiteral("sqlite3"), {banco, comandos.join(u'\n')});
    return banco;
}

// The file is looked for first among the deliveries' and databases' list FileZev, then in
// FileZevbkp, so one function serves both kinds. The screen's notice is awaited twice: when it
// opens and again after the import.
void ImportaAnoAnterior(Usuario& u, const QString& pasta, const QString& arquivo)
{
    const QString aviso = QStringLiteral("        -> Esta funcionalidade permite a importação");
    u.espera(aviso);
    u.noDialogo<frmImportarZEV>([&u, pasta, arquivo, aviso](frmImportarZEV* i) {
        u.abrePasta(i->DirZev(), pasta);
        QListWidget* lista = i->FileZev();
        QList<QListWidgetItem*> achados = lista->findItems(arquivo, Qt::MatchExactly);
        if (achados.isEmpty()) {
            lista = i->FileZevbkp();
            achados = lista->findItems(arquivo, Qt::MatchExactly);
        }
        Exige(achados.size() == 1, QStringLiteral("the import lists no %1").arg(arquivo));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(achados.first()).center());
        // The question, the message dialog and the repeated notice all follow from the click on
        // CmdImportar, so they are prepared inside the import dialog's own handler, just ahead of
        // it.
        u.espera(QStringLiteral("Se os dados a serem importados já constarem na base não serão importados."), vbYes);
        u.noDialogo<frmMsgImportacao>([&u](frmMsgImportacao* m) { u.clica(QStringLiteral("cmdOK"), m); });
        u.espera(aviso);
        u.clica(QStringLiteral("CmdImportar"), i);
        // Looked at while the screen is still open, since the flag belongs to it.
        Exige(i->blnImportacaoOK, QStringLiteral("the import failed"));
        u.clica(QStringLiteral("cmdCancelar"), i);
    });
    u.menu("mnuZEVImportar");
    u.confere();
}

// Needs an open report with no errors in its checks.
Entrega EntregaCopiaEImporta(Usuario& u, const RelatorioDaEstrada& r)
{
    teste::ProgramaTeste& programa = u.programa();
    Entrega e = GravaEntrega(u, r.declarante, programa.arquivo(QStringLiteral("Entregas")));
    ConfereEntrega(u, e, r.declarante, r.titulos);

    const QString copia = GeraCopia(u, r.declarante);
    // The delivery left no report open, so it is opened again before the closing chapter can be
    // changed.
    AbreRelatorio(u, r.declarante, QStringLiteral("2008"));
    // The change comes after the copy on purpose: if the restore did nothing, the screen would
    // still show this text and not r.informacao.
    MudaInformacoes(u, QStringLiteral("texto mudado depois da cópia"));
    RecuperaCopia(u, r.declarante, copia);
    AbreRelatorio(u, r.declarante, QStringLiteral("2008"));
    ConfereInformacoes(u, r.informacao);

    u.saiDoPrograma();
    // Built from the delivery file and not from the working database, so the import is tried on
    // what a user would really have handed in.
    const QString anterior = ProgramaAnoAnterior(e, programa.arquivo(QStringLiteral("ZEV2008")));
    teste::ProgramaTeste instalacao;
    u.mudaPrograma(instalacao);
    u.iniciaPrograma();
    ImportaAnoAnterior(u, QFileInfo(anterior).path(), QFileInfo(anterior).fileName());
    // Opened under 2008 although the imported database says 2007: the import carries last year's
    // data into a report of the next base year.
    AbreRelatorio(u, r.declarante, QStringLiteral("2008"));
    ConfereImportado(u, r.declarante, r.representante, r.titulos);
    u.saiDoPrograma();
    // instalacao is a local object, so the user is moved back to the first program before it is
    // destroyed.
    u.mudaPrograma(programa);
    return e;
}

} // namespace zev::estrada
