#pragma once
// The report technician screen as the tests open it: the fake main window of the registration screens
// opening the technician's chapter, reports and persons stored in one line, the whole technician typed in,
// and the profession dialog answered whenever the screen opens it.

#include "DadosCadastro.h"
#include "RelatorioTeste.h"
#include "controls/DialogoProfissaoTecnico.h"
#include "registration/responsavel/frmInfCadRespTecZEV.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

namespace zev::teste {

inline const ChaveRelatorio kRelatorio{kCnpj, kAno};
inline const ChaveRelatorio kOutroRelatorio{QStringLiteral("22.333.444/0001-55"), kAno};
inline const QString kTecnico = QStringLiteral("390.533.447-05");
inline const QString kDigitosTecnico = QStringLiteral("39053344705");
inline const QString kLegendaResponsavel = QStringLiteral("Responsável pela elaboração do ZEV");
inline const QColor kCorFundo(0xFF, 0xFF, 0xE1);
inline const QColor kCorBotao(0xF0, 0xF0, 0xF0);

// The registration main window opening the technician's chapter (node C1.0.1.3.2) of a report.
class JanelaResponsavel : public JanelaCadastro {
public:
    frmInfCadRespTecZEV* abre(const ChaveRelatorio& chave)
    {
        JanelaTeste::abreRelatorio(chave);
        AbreNo(QStringLiteral("C1.0.1.3.2"));
        return responsavel();
    }
    frmInfCadRespTecZEV* responsavel() const { return telaAberta<frmInfCadRespTecZEV>(); }
    void AbreNo(const QString&) override { mostra(new frmInfCadRespTecZEV); }
};

// A fresh program folder with the main window's field colours, and the window.
struct PalcoResponsavel {
    ProgramaTeste programa;
    JanelaResponsavel janela;

    PalcoResponsavel()
    {
        g.glngCorFundo = kCorFundo;
        g.glngCorErro = kCorErro;
        g.glngCorBotao = kCorBotao;
    }
    RoteiroMensagens& mensagens() { return programa.mensagens(); }
};

inline void criaRelatorio(const ChaveRelatorio& chave)
{
    RelatorioTeste(chave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("ANA")}});
}

// The technician JOSE, geologist, stored and named by the report with the ART "ART-1" of 10/03/2008 in
// Minas Gerais; `colunas` replaces or adds person columns ("Coluna=valor", "<null>" for Null).
inline void armazenaTecnico(const ChaveRelatorio& chave, const QStringList& colunas = {})
{
    QHash<QString, QVariant> valores{
        {QStringLiteral("Nome"), QStringLiteral("JOSE")},
        {QStringLiteral("IdProfissao"), 1},
        {QStringLiteral("NumeroCREA"), QStringLiteral("12/SP")},
        {QStringLiteral("IdJurisdicaoCREA"), 26},
        {QStringLiteral("Endereco"), QStringLiteral("RUA A")},
        {QStringLiteral("Bairro"), QStringLiteral("CENTRO")},
        {QStringLiteral("IdMunicipio"), 4889},
        {QStringLiteral("CEP"), QStringLiteral("13010-000")},
        {QStringLiteral("Email"), QStringLiteral("jose@a.com")},
        {QStringLiteral("TelefoneFixo1"), QStringLiteral("(19)3333-0000")},
        {QStringLiteral("TelefoneCelular3"), QStringLiteral("(19)9999-0003")},
        {QStringLiteral("DivulgacaoDados"), 1},
    };
    for (const QString& c : colunas) {
        const QString valor = c.section(u'=', 1);
        valores.insert(c.section(u'=', 0, 0), valor == QLatin1String("<null>") ? QVariant() : QVariant(valor));
    }
    QStringList nomes{QStringLiteral("ResponsavelZevCPF")};
    QVariantList dados{kTecnico};
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        nomes << it.key();
        dados << it.value();
    }
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO tb_Responsavel_ZEV (%1) VALUES (%2)")
                  .arg(nomes.join(u','), QStringList(nomes.size(), QStringLiteral("?")).join(u',')));
    for (const QVariant& v : dados)
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    q.prepare(QStringLiteral("UPDATE tb_Minerador SET ResponsavelZevCPF = ?, ResponsavelZevNumeroART = 'ART-1', "
                             "ResponsavelZevDataArt = '10/03/2008', ResponsavelZevIdJurisdicaoART = 11 "
                             "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"));
    q.addBindValue(kTecnico);
    q.addBindValue(chave.declarante);
    q.addBindValue(chave.anoBase);
    QVERIFY(q.exec());
}

// Answers the profession and act dialog each time the screen opens it: the texts typed over what it shows
// ("-" leaves a box as shown), then OK. Records what the dialog was given.
class RespondeEspecificacao : public QObject {
public:
    RespondeEspecificacao(QString profissao, QString ato) : m_profissao(std::move(profissao)), m_ato(std::move(ato))
    {
        qApp->installEventFilter(this);
    }

    int aberturas = 0;
    bool comProfissao = false;
    QString profissaoDada;
    QString atoDado;
    QString rotuloAto;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* dialogo = qobject_cast<FrmEspecificaRespTecnico*>(objeto);
        if (dialogo == nullptr || evento->type() != QEvent::Show)
            return false;
        ++aberturas;
        comProfissao = !dialogo->fraEspecifProfissao()->isHidden();
        profissaoDada = dialogo->txtEspecifProfissao()->toPlainText();
        atoDado = dialogo->txtEspecifAto()->toPlainText();
        rotuloAto = dialogo->findChild<QLabel*>(QStringLiteral("lblEspecifAto"))->text();
        QTimer::singleShot(0, dialogo, [this, dialogo] {
            if (m_profissao != QLatin1String("-"))
                dialogo->txtEspecifProfissao()->setPlainText(m_profissao);
            if (m_ato != QLatin1String("-"))
                dialogo->txtEspecifAto()->setPlainText(m_ato);
            QTest::mouseClick(dialogo->cmdOk(), Qt::LeftButton);
        });
        return false;
    }

private:
    QString m_profissao;
    QString m_ato;
};

// Types a whole technician on the screen: `omitidos` names the fields left as they are, `profissao` the
// beginning of the profession's entry.
inline void preencheTecnico(const Teclado& t, const QStringList& omitidos = {},
                            const QString& profissao = QStringLiteral("ENGENHEIRO DE MINAS"))
{
    const auto digita = [&](const char* nome, const QString& texto) {
        if (!omitidos.contains(QLatin1String(nome)))
            t.digita(QLatin1String(nome), texto);
    };
    const auto escolhe = [&](const char* nome, const QString& texto) {
        if (!omitidos.contains(QLatin1String(nome)))
            t.escolhe(QLatin1String(nome), texto);
    };
    digita("mskRespCPFResp", kDigitosTecnico);
    digita("txtRespNome", QStringLiteral("  josé da silva "));
    escolhe("cmbRespProfissao", profissao);
    digita("txtRespCREANumero", QStringLiteral("cre-12/sp"));
    escolhe("cmbRespCREAJurisdicao", QStringLiteral("CREA-SP"));
    digita("txtRespARTNumero", QStringLiteral("art 7"));
    digita("mskRespDataElabZEV", QStringLiteral("15032008"));
    escolhe("cmbRespARTJurisdicao", QStringLiteral("CREA-MG"));
    digita("txtRespEndereco", QStringLiteral("rua b, 20"));
    digita("txtRespBairro", QStringLiteral("centro"));
    escolhe("cmbRespUFResp", QStringLiteral("SP"));
    escolhe("cmbRespMunicipio", QStringLiteral("Campinas"));
    digita("mskRespCEP", QStringLiteral("13010000"));
    digita("txtRespEmail", QStringLiteral("Jose@A.com"));
    digita("txtRespFixo_0", QStringLiteral("(19)3333-1111"));
    if (!omitidos.contains(QLatin1String("OptSim")) && !t.tela->findChild<QWidget*>("fraProfissaoOutros")->isHidden())
        QTest::mouseClick(t.campo<QRadioButton>(QStringLiteral("OptSim")), Qt::LeftButton);
}

// The person's row: CPF, name, profession, its two texts, CREA number and jurisdiction, address, CEP,
// municipality, e-mail, first fixed phone, consent.
inline QStringList tecnicosGravados()
{
    return LinhasComNulo(
        QStringLiteral("SELECT ResponsavelZevCPF, Nome, IdProfissao, DescProfissaoOutros, CONFEA_CREA, "
                       "NumeroCREA, IdJurisdicaoCREA, Endereco, CEP, IdMunicipio, Email, TelefoneFixo1, "
                       "DivulgacaoDados FROM tb_Responsavel_ZEV ORDER BY ResponsavelZevCPF"));
}

// The report's pointer and ART.
inline QStringList artGravada(const ChaveRelatorio& chave = kRelatorio)
{
    return LinhasComNulo(QStringLiteral("SELECT ResponsavelZevCPF, ResponsavelZevNumeroART, ResponsavelZevDataArt, "
                                        "ResponsavelZevIdJurisdicaoART FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? "
                                        "AND AnoBaseZev = ?"),
                         {chave.declarante, chave.anoBase});
}

inline QColor fundoDe(const QWidget* controle)
{
    if (const auto* lista = qobject_cast<const UCComboBox*>(controle))
        return lista->BackColor();
    if (qobject_cast<const QLineEdit*>(controle))
        return controle->palette().color(QPalette::Base);
    return controle->palette().color(QPalette::Window);
}

} // namespace zev::teste
