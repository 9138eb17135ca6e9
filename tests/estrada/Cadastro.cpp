/*
 * Drives the registration screens through a Usuario: it starts a report for a declarant, fills in
 * the people and the mining titles, and later reads them back. NovoRelatorio goes first, and
 * CadastraDeclarante next, because its save brings the mining-rights chapter into the tree.
 * CadastraTitulo precedes CaracterizaTitulo and ArrendaTitulo, which choose the title by its
 * process. The Confere functions reopen the screens and compare them with the same Declarante,
 * Pessoa and Titulo values used to fill them.
 */
#include "Cadastro.h"

#include "Usuario.h"

#include "controls/GradeMatriz.h"
#include "controls/TelaCapitulo.h"
#include "platform/Mensagens.h"
#include "registration/composicao/CriticaComposicao.h"
#include "reportfiles/frmNovo.h"
#include "shell/MDIfrmPrincipal.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace zev::estrada {

using namespace platform;

namespace {

// Company and person fields differ in the end of their names, so a shared field is reached by
// adding this suffix, as in txtDBEndereco + PJ. In a numbered field the suffix goes before the
// index: txtDBFixoPJ_0.
QString sufixo(const Declarante& d)
{
    return d.empresa() ? QStringLiteral("PJ") : QStringLiteral("PF");
}

// Copies the texts in list order; an empty list gives an empty result. The pointer must not be
// null.
QStringList itens(const QListWidget* lista)
{
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t << lista->item(i)->text();
    return t;
}

} // namespace

// Types the id without punctuation, confirms with Return and expects the registration screen that
// fits the kind of declarant. The status bar is compared with d.id, while the typing uses
// d.digitos, so the two have to be the same number.
void NovoRelatorio(Usuario& u, const Declarante& d)
{
    u.menu("mnuZEVNovo");
    auto* dialogo = u.janelaAberta<frmNovo>();
    Exige(dialogo != nullptr, QStringLiteral("ZEV > Novo opened no dialog"));
    Usuario::ativa(dialogo);
    u.digita(QStringLiteral("txtCGC"), d.digitos, dialogo);
    u.tecla(Qt::Key_Return, dialogo->txtCGC());
    u.confere();
    // A window dismissed with deleteLater lives on until its deferred delete is processed.
    // Handling those events here keeps the next line from finding a dialog that is already closed.
    // From here on dialogo may be dangling and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Exige(u.janelaAberta<frmNovo>() == nullptr, QStringLiteral("the new-report dialog stayed open"));
    TelaCapitulo* tela = u.tela();
    Exige(tela != nullptr, QStringLiteral("the new report opened no registration screen"));
    Igual(tela->objectName(),
          d.empresa() ? QStringLiteral("frmInfCadCadPessJur") : QStringLiteral("frmInfCadCadPessFis"),
          QStringLiteral("the new report's screen"));
    Igual(u.janela().TextoPainel(2), d.id, QStringLiteral("the status bar's id"));
}

// The first block depends on the kind of declarant; from the address on, both kinds share the code
// through the suffix. The name is typed in small letters and expected in the status bar as d.nome,
// so the save also has to show it in its stored form.
void CadastraDeclarante(Usuario& u, const Declarante& d)
{
    const QString s = sufixo(d);
    if (d.empresa()) {
        u.digita(QStringLiteral("txtDBRazaoSocialPJ"), d.nome.toLower());
        u.digita(QStringLiteral("txtDBNomeFantasiaPJ"), QStringLiteral("serra azul"));
        u.digita(QStringLiteral("txtDBSiglaPJ"), QStringLiteral("msa"));
        u.escolhe(QStringLiteral("cmbDBNatJurPJ"), QStringLiteral("Sociedade Anônima Fechada"));
        u.escolhe(QStringLiteral("cmbDBAtivPrincipalPJ"), QStringLiteral("07.10"));
    } else {
        u.digita(QStringLiteral("txtDBNomePF"), d.nome.toLower());
        u.digita(QStringLiteral("txtDBCelularPF_0"), QStringLiteral("(31)99999-0000"));
    }
    u.digita(QStringLiteral("txtDBEndereco") + s, QStringLiteral("rua das pedras, 100"));
    u.digita(QStringLiteral("txtDBBairro") + s, QStringLiteral("centro"));
    // The state is chosen before the municipality, here and in the other address forms.
    u.escolhe(QStringLiteral("cmbDBUF") + s, d.uf);
    u.escolhe(QStringLiteral("cmbDBMunicipio") + s, d.municipio);
    // Typed as bare digits; ConfereCadastro expects it back as 35900-000.
    u.digita(QStringLiteral("mskDBCep") + s, QStringLiteral("35900000"));
    u.digita(QStringLiteral("txtDBEMail") + s, QStringLiteral("contato@serra.com.br"));
    u.digita(QStringLiteral("txtDBFixo") + s + QStringLiteral("_0"), QStringLiteral("(31)3333-0000"));
    u.grava(QStringLiteral("Registro incluído."));
    Igual(u.janela().TextoPainel(3), d.nome, QStringLiteral("the status bar's name"));
    Exige(u.janela().treSubGrupos()->Contem(QStringLiteral("C1.1.1.1")),
          QStringLiteral("the declarant's save added no mining-rights chapter"));
}

// Enters one director and two shareholders. ConfereCadastro repeats these names in capitals and
// the shares with two decimals, so a change here has to be made there too.
void CadastraComposicao(Usuario& u)
{
    u.abreNo(QStringLiteral("C1.0.1.2"));
    GradeMatriz* socios = u.grade(QStringLiteral("TdbgComposicao"));
    GradeMatriz* diretoria = u.grade(QStringLiteral("TDBGrid1"));
    u.digitaCelula(diretoria, 0, cdNome, QStringLiteral("helena prado"));
    u.digitaCelula(diretoria, 0, cdCargo, QStringLiteral("diretora presidente"));
    u.digitaCelula(socios, 0, cpNome, QStringLiteral("participacoes prado"));
    u.digitaCelula(socios, 0, cpPercentual, QStringLiteral("62,5"));
    // The national mark is set by a click on the cell, once per shareholder, and not by typing.
    u.clicaCelula(socios, 0, cpNacional);
    u.digitaCelula(socios, 1, cpNome, QStringLiteral("helena prado"));
    u.digitaCelula(socios, 1, cpPercentual, QStringLiteral("37,5"));
    u.clicaCelula(socios, 1, cpNacional);
    // 62,5 + 37,5: the whole company.
    Igual(socios->textoCelula(0, cpPercentual), QStringLiteral("62,50"), QStringLiteral("the first share"));
    u.grava(QStringLiteral("Registro incluído."));
    u.contaConferencia();
}

// Types the CPF as digits; the Confere functions later compare the field with p.cpf, the form the
// screen shows. The name likewise goes in with small letters and is expected back as p.nome.
void CadastraRepresentante(Usuario& u, const Pessoa& p)
{
    u.abreNo(QStringLiteral("C1.0.1.3.1"));
    u.digita(QStringLiteral("mskReprCPF"), p.digitos);
    u.digita(QStringLiteral("txtReprNome"), p.nome.toLower());
    u.digita(QStringLiteral("txtReprEndereco"), QStringLiteral("avenida central, 20"));
    u.digita(QStringLiteral("txtReprBairro"), QStringLiteral("centro"));
    u.escolhe(QStringLiteral("cmbDBUFRepr"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("cmbDBMunicipioRepr"), QStringLiteral("Belo Horizonte"));
    u.digita(QStringLiteral("mskReprCep"), QStringLiteral("30110000"));
    u.digita(QStringLiteral("txtReprEMail"), QStringLiteral("representante@serra.com.br"));
    u.digita(QStringLiteral("txtReprFixo_0"), QStringLiteral("(31)3222-0000"));
    u.grava(QStringLiteral("Registro incluído."));
}

// Works like CadastraRepresentante, with the professional data added. The question about
// publishing is answered just when its panel is not hidden; the panel must exist on the screen,
// since the pointer found is used at once.
void CadastraResponsavel(Usuario& u, const Pessoa& p)
{
    u.abreNo(QStringLiteral("C1.0.1.3.2"));
    u.digita(QStringLiteral("mskRespCPFResp"), p.digitos);
    u.digita(QStringLiteral("txtRespNome"), p.nome.toLower());
    u.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("ENGENHEIRO DE MINAS"));
    u.digita(QStringLiteral("txtRespCREANumero"), QStringLiteral("12345/d"));
    u.escolhe(QStringLiteral("cmbRespCREAJurisdicao"), QStringLiteral("CREA-MG"));
    u.digita(QStringLiteral("txtRespARTNumero"), QStringLiteral("art 2009-1"));
    u.digita(QStringLiteral("mskRespDataElabZEV"), QStringLiteral("02032009"));
    u.escolhe(QStringLiteral("cmbRespARTJurisdicao"), QStringLiteral("CREA-MG"));
    u.digita(QStringLiteral("txtRespEndereco"), QStringLiteral("rua dos engenheiros, 7"));
    u.digita(QStringLiteral("txtRespBairro"), QStringLiteral("savassi"));
    u.escolhe(QStringLiteral("cmbRespUFResp"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("cmbRespMunicipio"), QStringLiteral("Belo Horizonte"));
    u.digita(QStringLiteral("mskRespCEP"), QStringLiteral("30140000"));
    u.digita(QStringLiteral("txtRespEmail"), QStringLiteral("engenharia@serra.com.br"));
    u.digita(QStringLiteral("txtRespFixo_0"), QStringLiteral("(31)3281-0000"));
    // Whether the preparer's data may be published in the agency's register of professionals.
    if (!u.tela()->findChild<QWidget*>(QStringLiteral("fraProfissaoOutros"))->isHidden())
        u.clica(QStringLiteral("OptSim"));
    u.grava();
}

// Fills both texts in a new record. MudaInformacoes later changes the first of them and leaves the
// second as it is.
void CadastraInformacoes(Usuario& u, const QString& informacao, const QString& sugestao)
{
    u.abreNo(QStringLiteral("C1.9.1"));
    u.digita(QStringLiteral("txtInformacaoAdicional"), informacao);
    u.digita(QStringLiteral("txtSugestaoCritica"), sugestao);
    u.grava(QStringLiteral("Registro incluído."));
}

// Registers one title with its substances and municipalities, and may be called once per title.
// The process is typed as t.digitos, but later screens choose it as t.processo, so both have to
// describe the same title.
void CadastraTitulo(Usuario& u, const Titulo& t)
{
    u.abreNo(QStringLiteral("C1.1.1.1"));
    // A new record is started unless the form is already in state 1, so the function works on a
    // blank form as well as on one showing a stored title.
    if (u.tela()->OperacaoForm != 1)
        u.novo();
    u.digita(QStringLiteral("mskCaracLegalVELM"), t.digitos);
    u.escolhe(QStringLiteral("UCcmbDiplomaLegal"), t.diploma);
    u.digita(QStringLiteral("txtCaracLegalArea"), t.area);
    u.digita(QStringLiteral("txtCaracLegalNumero"), t.numero.toLower());
    // An empty publication date or expiry leaves its field untouched, so a title without them can
    // be registered as well.
    if (!t.dou.isEmpty())
        u.digita(QStringLiteral("mskCaracLegalDOU"), t.dou);
    if (!t.validade.isEmpty())
        u.digita(QStringLiteral("mskCaracLegalData"), t.validade);
    // The combo holds one substance at a time, and the button takes it over before the next
    // choice. ConfereCadastro later counts the entries in lstSubstancia, so a substance lost here
    // shows up there.
    for (const QString& s : t.substancias) {
        u.escolhe(QStringLiteral("UCcmbSubstancia"), s);
        u.clica(QStringLiteral("cmdDown"));
    }
    // The same pattern for places, with the state chosen before its municipality.
    for (const auto& [uf, municipio] : t.municipios) {
        u.escolhe(QStringLiteral("UCcmbUF"), uf);
        u.escolhe(QStringLiteral("UCcmbMunicipio"), municipio);
        u.clica(QStringLiteral("cmdDownMuni"));
    }
    // The question comes up during the save, so its answer has to be prepared beforehand.
    u.espera(QStringLiteral("Confirma a inclusão do Processo VELM"), vbYes);
    u.grava(QStringLiteral("Registro incluído."));
}

// Needs the title saved by CadastraTitulo, because t.processo is picked from a combo.
void CaracterizaTitulo(Usuario& u, const Titulo& t)
{
    u.abreNo(QStringLiteral("C1.1.1.2"));
    if (u.tela()->OperacaoForm != 1)
        u.novo();
    u.escolhe(QStringLiteral("UCcmbVELM"), t.processo);
    u.escolhe(QStringLiteral("CmbDCOSituaOp"), t.situacao);
    // The type sits in one of two combos with nearly the same name: a situation starting with
    // "Lavra" uses CmbDCOtipos, any other CmbDCOTipo. The test minds capitals, so "lavra" would go
    // to the second. Without a type, neither is touched.
    if (!t.tipoSituacao.isEmpty())
        u.escolhe(t.situacao.startsWith(QStringLiteral("Lavra")) ? QStringLiteral("CmbDCOtipos")
                                                                 : QStringLiteral("CmbDCOTipo"),
                  t.tipoSituacao);
    u.clica(t.arrendado ? QStringLiteral("OptSim") : QStringLiteral("OptNao"));
    u.clica(t.cedido ? QStringLiteral("optCessaoSim") : QStringLiteral("optCessaoNao"));
    u.grava(QStringLiteral("Registro incluído."));
}

// Records the lease of a title that is already registered, with the other party's id and name.
void ArrendaTitulo(Usuario& u, const Titulo& t, const Arrendamento& a)
{
    u.abreNo(QStringLiteral("C1.1.1.3"));
    if (u.tela()->OperacaoForm != 1)
        u.novo();
    u.escolhe(QStringLiteral("UCcmbVELM"), t.processo);
    // The lease fields are on the second tab, index 1, so it is brought forward before they are
    // used.
    u.aba(QStringLiteral("tabCessaoArrendamento"), 1);
    u.clica(QStringLiteral("optArrendadaTotal_0"));
    u.digita(QStringLiteral("mskAverbacaoDOUArrendamento"), a.averbacao);
    u.digita(QStringLiteral("mskPrazoArrendamento"), a.prazo);
    u.digita(QStringLiteral("txtCPF_CNPJArrendamento"), a.digitos);
    // Tab ends the entry of the id before the name is typed, as with the buyers in MercadoAgua.
    u.tecla(Qt::Key_Tab);
    u.digita(QStringLiteral("txtNomeArrendamento"), a.nome.toLower());
    u.clica(a.informaDados ? QStringLiteral("OptSim") : QStringLiteral("OptNao"));
    u.grava(QStringLiteral("Registro incluído."));
}

// Expects a record already saved by CadastraInformacoes: the message is "Registro alterado." and
// not the one for a new record.
void MudaInformacoes(Usuario& u, const QString& informacao)
{
    u.abreNo(QStringLiteral("C1.9.1"));
    u.digita(QStringLiteral("txtInformacaoAdicional"), informacao);
    u.grava(QStringLiteral("Registro alterado."));
    u.fechaTela();
}

void ConfereInformacoes(Usuario& u, const QString& informacao)
{
    u.abreNo(QStringLiteral("C1.9.1"));
    Igual(u.texto(QStringLiteral("txtInformacaoAdicional")), informacao,
          QStringLiteral("the complementary information"));
    u.contaConferencia();
    u.fechaTela();
}

namespace {

// Opens the titles screen and reads the first column of its grid from top to bottom. The screen
// stays open afterwards, which ConfereCadastro relies on.
QStringList titulosListados(Usuario& u)
{
    u.abreNo(QStringLiteral("C1.1.1.1"));
    GradeMatriz* lista = u.grade(QStringLiteral("TDBGrid1"));
    QStringList processos;
    for (int l = 0; l < lista->quantidadeLinhas(); ++l)
        processos << lista->textoCelula(l, 0);
    return processos;
}

// Gives the expected side of the comparison with titulosListados. The order counts: titulos has to
// be in the order in which the grid lists them.
QStringList processos(const QList<Titulo>& titulos)
{
    QStringList p;
    for (const Titulo& t : titulos)
        p << t.processo;
    return p;
}

} // namespace

// Checks a report that was brought in rather than typed: the declarant, the representative's CPF
// and the listed titles. Unlike ConfereCadastro, it does not read a first title, so an empty
// titulos simply expects an empty grid.
void ConfereImportado(Usuario& u, const Declarante& d, const Pessoa& representante, const QList<Titulo>& titulos)
{
    u.abreNo(QStringLiteral("C1.0.1.1"));
    Igual(u.texto(d.empresa() ? QStringLiteral("txtDBRazaoSocialPJ") : QStringLiteral("txtDBNomePF")), d.nome,
          QStringLiteral("the imported declarant's name"));
    Igual(u.texto(QStringLiteral("cmbDBMunicipio") + sufixo(d)), d.municipio,
          QStringLiteral("the imported head office's municipality"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.0.1.3.1"));
    Igual(u.texto(QStringLiteral("mskReprCPF")), representante.cpf, QStringLiteral("the imported representative"));
    u.contaConferencia();
    Igual(titulosListados(u), processos(titulos), QStringLiteral("the imported titles"));
    u.contaConferencia();
    u.fechaTela();
}

// Goes through the screens in the order of the chapters and compares without saving. titulos must
// hold at least one title, because first() on an empty list is not allowed. Details are checked
// for that first title; the others are checked by their process in the list.
void ConfereCadastro(Usuario& u, const Declarante& d, const Pessoa& representante, const Pessoa& responsavel,
                     const QList<Titulo>& titulos)
{
    u.abreNo(QStringLiteral("C1.0.1.1"));
    const QString s = sufixo(d);
    Igual(u.texto(d.empresa() ? QStringLiteral("txtDBRazaoSocialPJ") : QStringLiteral("txtDBNomePF")), d.nome,
          QStringLiteral("the declarant's name"));
    Igual(u.texto(QStringLiteral("cmbDBMunicipio") + s), d.municipio, QStringLiteral("the head office's municipality"));
    Igual(u.texto(QStringLiteral("mskDBCep") + s), QStringLiteral("35900-000"),
          QStringLiteral("the head office's CEP"));
    u.contaConferencia();
    // The shareholders' screen is read for companies alone; a person's report skips it.
    if (d.empresa()) {
        u.abreNo(QStringLiteral("C1.0.1.2"));
        GradeMatriz* socios = u.grade(QStringLiteral("TdbgComposicao"));
        Igual(QStringList{socios->textoCelula(0, cpNome), socios->textoCelula(0, cpPercentual),
                          socios->textoCelula(1, cpNome), socios->textoCelula(1, cpPercentual)},
              QStringList{QStringLiteral("PARTICIPACOES PRADO"), QStringLiteral("62,50"),
                          QStringLiteral("HELENA PRADO"), QStringLiteral("37,50")},
              QStringLiteral("the shareholders"));
        u.contaConferencia();
    }
    u.abreNo(QStringLiteral("C1.0.1.3.1"));
    Igual(u.texto(QStringLiteral("mskReprCPF")), representante.cpf, QStringLiteral("the representative's CPF"));
    Igual(u.texto(QStringLiteral("txtReprNome")), representante.nome, QStringLiteral("the representative's name"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.0.1.3.2"));
    Igual(u.texto(QStringLiteral("mskRespCPFResp")), responsavel.cpf, QStringLiteral("the preparer's CPF"));
    Igual(u.texto(QStringLiteral("txtRespNome")), responsavel.nome, QStringLiteral("the preparer's name"));
    u.contaConferencia();
    Igual(titulosListados(u), processos(titulos), QStringLiteral("the titles listed"));
    // Read from the screen titulosListados left open, which is expected to show the first title.
    Igual(u.texto(QStringLiteral("txtCaracLegalNumero")), titulos.first().numero, QStringLiteral("the title's number"));
    // Compares the number of substances, not their names; with two substances in the title both
    // sides read "2".
    Igual(QString::number(itens(qobject_cast<QListWidget*>(u.controle(QStringLiteral("lstSubstancia")))).size()),
          QString::number(titulos.first().substancias.size()), QStringLiteral("the title's substances"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.1.1.2"));
    Igual(u.texto(QStringLiteral("UCcmbVELM")), titulos.first().processo, QStringLiteral("the characterized title"));
    // A match at the start is enough, so the combo may show a longer text than t.situacao.
    Exige(u.texto(QStringLiteral("CmbDCOSituaOp")).startsWith(titulos.first().situacao),
          QStringLiteral("the title's situation"));
    u.contaConferencia();
    u.fechaTela();
}

} // namespace zev::estrada
