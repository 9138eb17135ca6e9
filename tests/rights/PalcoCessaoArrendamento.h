#pragma once
// The ownership-condition screen as the tests drive it: a report whose characterization marks titles as
// leased, ceded, both or neither, beside another report holding the same numbers; a main window whose work
// area opens the screen as the chapter dispatcher does and counts the rebuilds of the chapter tree; and the
// keyboard and mouse of a user on the screen.

#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "rights/cessao/frmCessaoArrendamento.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace zev::teste {

inline const ChaveRelatorio kRelatorio{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
// Another declarant's report with the same titles and conditions of its own.
inline const ChaveRelatorio kOutroRelatorio{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};

// Titles of the report: leased only (area 100 ha), ceded only (50 ha), both (80 ha), neither.
inline const QString kArrendado = QStringLiteral("000.101/2005");
inline const QString kCedido = QStringLiteral("000.202/2006");
inline const QString kAmbos = QStringLiteral("000.303/2007");
inline const QString kNenhum = QStringLiteral("000.404/2007");

// Holders with valid ids; the second CPF is known to the person tables as "MARIA SOUZA".
inline const QString kCpf1 = QStringLiteral("123.456.789-09");
inline const QString kCpf2 = QStringLiteral("987.654.321-00");
inline const QString kCnpj1 = QStringLiteral("11.444.777/0001-61");
inline const QString kCnpj2 = QStringLiteral("33.444.555/0001-81");

inline const QString kTitulo = QStringLiteral("Condição de Titularidade");
inline const QColor kCorFundo(0xFF, 0xFF, 0xE1);
inline const QColor kCorBotao(0xF0, 0xF0, 0xF0);
inline const QColor kCorErro(0xFF, 0xFF, 0x80);

inline QString velm(const QString& processo)
{
    return processo.left(3) + processo.mid(4, 3);
}

inline void titulo(const RelatorioTeste& r, const QString& processo, int diploma, double area, int arrendado,
                   int cedido)
{
    const Valores chave{{QStringLiteral("VELM"), velm(processo)}, {QStringLiteral("AnoVELM"), processo.right(4)}};
    r.linha(QStringLiteral("tb_VELM_Minerador"),
            chave + Valores{{QStringLiteral("IdDiplomaLegal"), diploma}, {QStringLiteral("Area"), area}});
    r.linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
            chave + Valores{{QStringLiteral("IdCaracterizacaoOperacional"), 0},
                            {QStringLiteral("VELMArrendado"), arrendado},
                            {QStringLiteral("VELMCedido"), cedido}});
}

// The two reports' titles; the other report has a stored lease of its "both" title, holder id 7.
inline void titulos()
{
    for (const ChaveRelatorio& chave : {kRelatorio, kOutroRelatorio}) {
        const RelatorioTeste r(chave);
        r.declarante();
        titulo(r, kArrendado, 2, 100, 1, 0);
        titulo(r, kCedido, 0, 50, 0, 1);
        titulo(r, kAmbos, 3, 80, 1, 1);
        titulo(r, kNenhum, 2, 10, 0, 0);
    }
    RelatorioTeste(kOutroRelatorio)
        .linha(QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"),
               {{QStringLiteral("VELM"), velm(kAmbos)},
                {QStringLiteral("AnoVELM"), kAmbos.right(4)},
                {QStringLiteral("CondicaoTitularidade"), QStringLiteral("6")},
                {QStringLiteral("IdTitular"), 7},
                {QStringLiteral("CPF_CNPJTitular"), kCnpj2},
                {QStringLiteral("NomeTitular"), QStringLiteral("BETA LTDA")}});
    CriaPessoa(QStringLiteral("tb_Responsavel_ZEV"), QStringLiteral("ResponsavelZevCPF"), kCpf2);
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Responsavel_ZEV SET Nome = 'MARIA SOUZA'"));
}

// A stored condition row of the report.
inline void condicao(const QString& processo, const QString& codigo, int id, const QString& cpf, const QString& nome,
                     const Valores& outros = {})
{
    RelatorioTeste(kRelatorio)
        .linha(QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"),
               Valores{{QStringLiteral("VELM"), velm(processo)},
                       {QStringLiteral("AnoVELM"), processo.right(4)},
                       {QStringLiteral("CondicaoTitularidade"), codigo},
                       {QStringLiteral("IdTitular"), id},
                       {QStringLiteral("CPF_CNPJTitular"), cpf},
                       {QStringLiteral("NomeTitular"), nome}} +
                   outros);
}

// The report's condition rows: title, code, id, DOU, area, origin, term, holder, name; in id order.
inline QStringList condicoes(const ChaveRelatorio& chave = kRelatorio)
{
    return LinhasComNulo(QStringLiteral("SELECT VELM || '/' || AnoVELM, CondicaoTitularidade, IdTitular, AverbacaoDOU, "
                                        "ExtensaoArea, VELMOrigem, PrazoArrendamento, CPF_CNPJTitular, NomeTitular "
                                        "FROM tb_VELM_Minerador_Cessao_Arrendamento WHERE MineradorCPF_CNPJ = ? "
                                        "AND AnoBaseZev = ? ORDER BY IdTitular"),
                         {chave.declarante, chave.anoBase});
}

inline QString resposta(const QString& processo, const ChaveRelatorio& chave = kRelatorio)
{
    const QStringList l =
        LinhasComNulo(QStringLiteral("SELECT VELMInformacao FROM tb_VELM_Minerador_Caracterizacao_Operacional "
                                     "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? "
                                     "AND AnoVELM = ?"),
                      {chave.declarante, chave.anoBase, velm(processo), processo.right(4)});
    return l.value(0);
}

class JanelaTitularidade : public JanelaTeste {
public:
    // Opens the screen for the report, as a click on its tree node does.
    frmCessaoArrendamento* abre()
    {
        abreRelatorio(kRelatorio);
        AbreNo(QStringLiteral("C1.1.1.3"));
        return tela();
    }

    frmCessaoArrendamento* tela() const { return telaAberta<frmCessaoArrendamento>(); }

    void AbreNo(const QString&) override { mostra(new frmCessaoArrendamento); }
};

// A user on the screen.
struct Usuario {
    frmCessaoArrendamento* tela;

    template <class T = QWidget> T* campo(const QString& nome) const
    {
        T* c = tela->findChild<T*>(nome);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    QLineEdit* caixa(const QString& nome) const { return campo<QLineEdit>(nome); }
    QRadioButton* opcao(const QString& nome) const { return campo<QRadioButton>(nome); }
    AbasTela* abas() const { return campo<AbasTela>(QStringLiteral("tabCessaoArrendamento")); }
    GradeMatriz* grade(const QString& nome) const { return campo<GradeMatriz>(nome); }

    // Clicks into a field, selects what it holds and types over it (an empty text deletes it).
    void digita(const QString& nome, const QString& texto) const
    {
        QWidget* alvo = campo(nome);
        if (auto* numero = qobject_cast<ValorMonetario*>(alvo))
            alvo = numero->txtValorMonetario();
        auto* linha = qobject_cast<QLineEdit*>(alvo);
        QTest::mouseClick(linha, Qt::LeftButton);
        linha->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(linha, Qt::Key_Delete);
        else
            for (QChar c : texto)
                QTest::sendKeyEvent(QTest::Click, linha, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Moves the focus on, as a Tab does.
    void tab() const { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void clica(const QString& nome) const
    {
        QWidget* alvo = campo(nome);
        QTest::mouseClick(alvo, Qt::LeftButton, {},
                          qobject_cast<QRadioButton*>(alvo) ? QPoint(6, alvo->height() / 2) : alvo->rect().center());
    }
    void aba(int indice) const
    {
        QTabBar* barra = abas()->barra();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    }
    // Picks a title in the open list of the title combo.
    void escolhe(const QString& texto) const
    {
        EscolheNaLista(campo<UCComboBox>(QStringLiteral("UCcmbVELM")), texto, Qt::MatchExactly | Qt::MatchCaseSensitive,
                       true);
    }
    void botao(int indice) const { tela->botao(indice)->trigger(); }
    // Clicks a title of the list of stored conditions.
    void clicaLinha(int linha) const
    {
        QTableView* visao = campo<GradeLista>(QStringLiteral("tdbgCessaoArrendamento"))->visao();
        const QRect r = visao->visualRect(visao->model()->index(linha, visao->horizontalHeader()->logicalIndex(0)));
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, r.center());
    }
    void clicaCelula(const QString& grade, int linha, int coluna) const
    {
        auto* visao = qobject_cast<QTableView*>(this->grade(grade)->visao());
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {},
                          visao->visualRect(visao->model()->index(linha, coluna)).center());
    }
    // Types over a cell of a holder grid and takes it with Enter.
    void celula(const QString& grade, int linha, int coluna, const QString& texto) const
    {
        clicaCelula(grade, linha, coluna);
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The holders a grid shows, "id|name" per row.
    QStringList titulares(int aba) const
    {
        QStringList l;
        const MatrizGrade& m = tela->titulares(aba);
        for (int r = 0; r < m.linhas(); ++r)
            l << m.texto(r, 0) + u'|' + m.texto(r, 1);
        return l;
    }
};

} // namespace zev::teste
