#include "reportfiles/frmAbrir.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "reportfiles/GradeRelatorios.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

namespace zev {

using namespace platform;

frmAbrir::frmAbrir(JanelaPrincipal& janela, QWidget* parent) : QDialog(parent), m_janela(janela)
{
    setObjectName(QStringLiteral("frmAbrir"));
    setWindowTitle(QStringLiteral("ZEV's existentes"));
    setModal(true);
    setFixedSize(px(8160), px(4710));

    m_fraAbrir = new QGroupBox(QStringLiteral("Selecionar o ZEV a ser aberto"), this);
    m_fraAbrir->setObjectName(QStringLiteral("fraAbrir"));
    posiciona(m_fraAbrir, 120, 60, 7920, 3285);
    m_grade = new QTableView(m_fraAbrir);
    m_grade->setObjectName(QStringLiteral("DgSelecao"));
    posiciona(m_grade, 120, 270, 7680, 2895);

    m_chkRetificador = new QCheckBox(QStringLiteral("ZEV Retificador"), this);
    m_chkRetificador->setObjectName(QStringLiteral("ChkZEVRetificador"));
    posiciona(m_chkRetificador, 240, 3435, 2175, 255);

    m_fraBotoes = new QGroupBox(this);
    m_fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    posiciona(m_fraBotoes, 120, 3750, 7920, 840);
    m_abrir = new QPushButton(QStringLiteral("&Abrir"), m_fraBotoes);
    m_abrir->setObjectName(QStringLiteral("Command1"));
    posiciona(m_abrir, 5160, 270, 1215, 405);
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), m_fraBotoes);
    m_cancelar->setObjectName(QStringLiteral("Command2"));
    posiciona(m_cancelar, 6540, 270, 1215, 405);

    m_lista = new GradeRelatorios(m_grade, false);
    auto* modelo = qobject_cast<QSqlQueryModel*>(m_grade->model());
    connect(m_abrir, &QPushButton::clicked, this, &frmAbrir::Command1_Click);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grade, &QTableView::clicked, this, &frmAbrir::CarregaZevRetificador);
    connect(m_grade, &QTableView::doubleClicked, this, &frmAbrir::DuploCliqueGrade);
    Form_Load();
    modelo->setHeaderData(2, Qt::Horizontal, QStringLiteral("Ano-Base"));
}

void frmAbrir::Form_Load()
{
    const bool vazia = m_lista->recarrega() == 0;
    m_abrir->setEnabled(!vazia);
    if (!vazia)
        CarregaZevRetificador();
}

void frmAbrir::CarregaZevRetificador()
{
    if (m_lista->linhas() > 0)
        m_chkRetificador->setChecked(m_lista->atualRetificador());
}

void frmAbrir::Command1_Click()
{
    if (m_lista->linhas() == 0)
        return;
    g.gblnRetificador = m_chkRetificador->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (AbrirZevExistente())
        VerRetificador();
    QApplication::restoreOverrideCursor();
}

void frmAbrir::DuploCliqueGrade()
{
    if (m_lista->linhas() > 0)
        Command1_Click();
}

bool frmAbrir::AbrirZevExistente()
{
    const RelatorioArmazenado escolhido = m_lista->atual();
    accept();
    PerfilRelatorio perfil;
    if (!zev::AbrirZevExistente(escolhido, m_janela, &perfil))
        return false;
    blnModuloAgua = perfil.blnModuloAgua;
    blnModuloLavra = perfil.blnModuloLavra;
    return true;
}

bool frmAbrir::VerRetificador()
{
    QSqlQuery q(Conexao());
    // A flag that is already set is not written again.
    q.prepare(g.gblnRetificador
                  ? QStringLiteral("UPDATE tb_Minerador SET ZevRetificador = 1 WHERE MineradorCPF_CNPJ = ? AND "
                                   "AnoBaseZev = ? AND ZevRetificador = 0")
                  : QStringLiteral("UPDATE tb_Minerador SET ZevRetificador = 0 WHERE MineradorCPF_CNPJ = ? AND "
                                   "AnoBaseZev = ?"));
    q.addBindValue(g.gstrMineradorCPF_CNPJ);
    q.addBindValue(g.gstrAnoBaseZEV);
    if (q.exec())
        return true;
    MsgBox(TextoErro(q.lastError()), vbCritical, QStringLiteral("ZEV"));
    return false;
}

} // namespace zev
