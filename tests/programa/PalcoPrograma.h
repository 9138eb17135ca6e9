#pragma once
// The program as its user finds it, for the tests that walk its windows: a fresh program folder, the main
// window opened as the start-up opens it (every command and screen wired in), and the report the walk works
// on (none, one with nothing declared but a title, or the benchmarks' large report made by their generator),
// which the test opens through the open-report dialog.

#include "GeradorRelatorios.h"
#include "LancadorTeste.h"
#include "MaosPrograma.h"
#include "ProgramaTeste.h"
#include "RelatorioGrande.h"
#include "RelatorioTeste.h"

#include "controls/GradeLista.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "programa/JanelaPrograma.h"
#include "reportfiles/frmAbrir.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace zev::teste {

// The report the walk works on.
enum class Relatorio {
    // The installation's database, no report in it.
    Nenhum,
    // A declarant with one title, of gold and mineral water, and nothing else declared: the tree offers every
    // chapter, and every chapter screen opens with no mine, plant or complex.
    Vazio,
    // The benchmarks' large report (about 100,000 rows).
    Grande,
};

// The large report is a company's; the empty one a person's, so that both declarant screens open.
inline const ChaveRelatorio kChavePalco{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
inline const ChaveRelatorio kChavePessoa{QStringLiteral("529.982.247-25"), QStringLiteral("2008")};

// Substances and a legal title of the catalogue.
inline constexpr int kOuro = 1;
inline constexpr int kAguaMineral = 4;
inline constexpr int kDecretoLavra = 0;

class PalcoPrograma {
public:
    explicit PalcoPrograma(Relatorio relatorio) : chave(relatorio == Relatorio::Vazio ? kChavePessoa : kChavePalco)
    {
        if (relatorio == Relatorio::Vazio)
            RelatorioTeste(chave)
                .declarante({{QStringLiteral("Nome"), QStringLiteral("Declarante Vazio")}})
                .titulo(Velm(1), QStringLiteral("2001"), kDecretoLavra, {kOuro, kAguaMineral});
        else if (relatorio == Relatorio::Grande)
            PoeRelatorioGrande(programa, chave);
        principal.reset(AbreJanelaPrincipal(programa.pasta()));
        if (!principal)
            qFatal("the main window did not load");
        principal->setAttribute(Qt::WA_DeleteOnClose, false);
        if (!QTest::qWaitForWindowExposed(principal.get(), kEsperaJanelaMs))
            qFatal("the main window did not show");
    }

    MaosPrograma maos() const { return {principal.get()}; }

    // The report's key (none stored for Relatorio::Nenhum).
    const ChaveRelatorio chave;
    ProgramaTeste programa;
    // Programs and pages are recorded, not started.
    Lancador lancador;
    std::unique_ptr<MDIfrmPrincipal> principal;

    // Abrir in the menu, the report's row clicked and Abrir pressed.
    void abreRelatorio()
    {
        // The answer's timers go with it once the report is open.
        QObject resposta;
        AoMostrarModal(
            &resposta,
            [declarante = chave.declarante](QWidget* janela) {
                auto* dialogo = qobject_cast<frmAbrir*>(janela);
                if (dialogo == nullptr)
                    qFatal("the open-report dialog did not show");
                auto* visao = qobject_cast<QTableView*>(dialogo->DgSelecao()->visao());
                QModelIndexList achadas;
                for (int c = 0; achadas.isEmpty() && c < visao->model()->columnCount(); ++c)
                    achadas = visao->model()->match(visao->model()->index(0, c), Qt::DisplayRole, declarante, 1,
                                                    Qt::MatchExactly);
                if (achadas.isEmpty())
                    qFatal("the report is not listed");
                visao->scrollTo(achadas.first());
                QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(achadas.first()).center());
                QTest::mouseClick(dialogo->Command1(), Qt::LeftButton);
            },
            true);
        maos().escolhe(QStringLiteral("mnuZEVAbrir"));
        if (g.gstrMineradorCPF_CNPJ != chave.declarante)
            qFatal("the report did not open");
    }
};

} // namespace zev::teste
