#include "reportfiles/frmExcluir.h"

#include "core/BancoDados.h"
#include "maintenance/ExclusaoRelatorio.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "reportfiles/GradeRelatorios.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Excluir ZEV");

} // namespace

frmExcluir::frmExcluir(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExcluir"));
    setWindowTitle(kTitulo);
    setModal(true);
    setFixedSize(px(8160), px(4350));

    m_fraAbrir = new QGroupBox(QStringLiteral("Selecionar o ZEV a ser excluído"), this);
    m_fraAbrir->setObjectName(QStringLiteral("fraAbrir"));
    posiciona(m_fraAbrir, 120, 60, 7920, 3285);
    m_grade = new QTableView(m_fraAbrir);
    m_grade->setObjectName(QStringLiteral("DgSelecao"));
    posiciona(m_grade, 120, 270, 7680, 2895);

    m_fraBotoes = new QGroupBox(this);
    m_fraBotoes->setObjectName(QStringLiteral("fraBotoes"));
    posiciona(m_fraBotoes, 120, 3390, 7920, 840);
    m_excluir = new QPushButton(QStringLiteral("&Excluir"), m_fraBotoes);
    m_excluir->setObjectName(QStringLiteral("Command1"));
    posiciona(m_excluir, 5160, 270, 1215, 405);
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), m_fraBotoes);
    m_cancelar->setObjectName(QStringLiteral("Command2"));
    posiciona(m_cancelar, 6540, 270, 1215, 405);

    m_lista = new GradeRelatorios(m_grade, true);
    connect(m_excluir, &QPushButton::clicked, this, &frmExcluir::Command1_Click);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void frmExcluir::Form_Load()
{
    m_excluir->setEnabled(m_lista->recarrega() > 0);
}

void frmExcluir::Command1_Click()
{
    if (m_lista->linhas() == 0)
        return;
    if (MsgBox(QStringLiteral("Deseja excluir o ZEV selecionado?"), vbQuestion + vbYesNo, kTitulo) != vbYes)
        return;
    const RelatorioArmazenado escolhido = m_lista->atual();
    QSqlError erro;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool excluiu = ExcluiRelatorio({escolhido.cpfCnpj, escolhido.anoBase}, &erro);
    QApplication::restoreOverrideCursor();
    if (excluiu)
        MsgBox(QStringLiteral("ZEV excluído com sucesso!"), vbInformation, kTitulo);
    else
        MsgBox(QStringLiteral("O ZEV não foi excluído.\n") + TextoErro(erro), vbCritical, kTitulo);
    Form_Load();
}

} // namespace zev
