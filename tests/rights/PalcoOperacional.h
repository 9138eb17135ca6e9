#pragma once
// A main window for the operational-characterization screen, as the tests drive it: a work area where the
// screen opens as the chapter dispatcher opens it, and the chapter tree as a list of nodes whose
// ownership-condition node follows the report's leased and ceded titles, as the tree rebuild keeps it.
// Teclado (TecladoTeste.h) types, picks list entries, clicks options, buttons and grid rows on the screen.

#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "rights/operacional/frmDirCaractOperacional.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace zev::teste {

inline const QString kNoTitularidade = QStringLiteral("C1.1.1.3");
// The field colours the main window's load sets.
inline const QColor kCorFundo(0xFF, 0xFF, 0xE1);
inline const QColor kCorBotao(0xD4, 0xD0, 0xC8);
inline const QColor kCorErro(0xFF, 0xFF, 0x80);

class JanelaOperacional : public JanelaTeste {
public:
    int reconstrucoes = 0; // tree rebuilds asked for

    JanelaOperacional()
    {
        g.glngCorFundo = kCorFundo;
        g.glngCorBotao = kCorBotao;
        g.glngCorErro = kCorErro;
    }

    // Sets the report key and opens the screen from its node of a report with titles.
    frmDirCaractOperacional* abre(const ChaveRelatorio& chave)
    {
        nos = {{QStringLiteral("C1.0"), QString()},
               {QStringLiteral("C1.1.1"), QStringLiteral("C1.0")},
               {QStringLiteral("C1.1.1.1"), QStringLiteral("C1.1.1")},
               {QStringLiteral("C1.1.1.2"), QStringLiteral("C1.1.1")}};
        abreRelatorio(chave);
        AbreNo(QStringLiteral("C1.1.1.2"));
        return tela();
    }

    frmDirCaractOperacional* tela() const { return telaAberta<frmDirCaractOperacional>(); }

    // The rebuild's share for this chapter: the ownership-condition node exists while a title of the open
    // report is leased or ceded, and the program-wide flag says so.
    void AtualizaArvore() override
    {
        ++reconstrucoes;
        QSqlQuery q(Conexao());
        q.prepare(QStringLiteral("SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional WHERE MineradorCPF_CNPJ = "
                                 "? AND AnoBaseZev = ? AND (VELMArrendado <> 0 OR VELMCedido <> 0)"));
        q.addBindValue(g.gstrMineradorCPF_CNPJ);
        q.addBindValue(g.gstrAnoBaseZEV);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        g.gblnTituloArrendadoCedido = q.next();
        if (g.gblnTituloArrendadoCedido)
            AdicionaNo(QStringLiteral("C1.1.1"), kNoTitularidade, QString());
        else
            RemoveNo(kNoTitularidade);
    }
    void AbreNo(const QString&) override { mostra(new frmDirCaractOperacional); }
};

} // namespace zev::teste
