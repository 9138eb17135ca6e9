/*
 * Keeps the tree as a flat list of dotted keys in which a branch is told by key prefix alone.
 * MontaMenu fills the list, and adding, removing and selecting nodes then work against it, so a
 * test calls it before nodes can be added under a parent. The other calls leave their arguments in
 * public fields for the test to read.
 */
#pragma once
// A main window for the report dialogs that records what they ask of it. Its full tree holds the
// chapter nodes the dialogs prune, with a few children to show that a branch goes with its node.

#include "controls/TelaCapitulo.h"
#include "core/EstadoGlobal.h"

#include <QStringList>
#include <QWidget>

namespace zev::teste {

class JanelaFalsa : public QWidget, public JanelaPrincipal {
public:
    QStringList nos;
    QString selecionado;
    QString noAberto;
    // Indexed directly by the panel methods, so an index must be 0 to 3.
    QString status[4];
    bool comandosHabilitados = false;
    int telasAbertas = 0;

    void AtualizaArvore() override {}
    void MontaMenu() override
    {
        // Assigns the whole list, so a second call brings back pruned nodes.
        nos = QStringList{QStringLiteral("C1.0"),     QStringLiteral("C1.0.1"),   QStringLiteral("C1.0.1.1"),
                          QStringLiteral("C1.0.1.2"), QStringLiteral("C1.0.1.3"), QStringLiteral("C1.0.1.3.1"),
                          QStringLiteral("C1.1.1"),   QStringLiteral("C1.1.1.1"), QStringLiteral("C1.1.1.2"),
                          QStringLiteral("C1.1.1.3"), QStringLiteral("C1.2.1"),   QStringLiteral("C1.2.1.1"),
                          QStringLiteral("C1.3.1"),   QStringLiteral("C1.4.1"),   QStringLiteral("C1.4.1.1"),
                          QStringLiteral("C1.5.1"),   QStringLiteral("C1.6.1"),   QStringLiteral("C1.7.1"),
                          QStringLiteral("C1.8.1"),   QStringLiteral("C1.9.1")};
        // Reads the global at call time: 11.222.333/0001-81 has 18 characters and keeps the node,
        // 111.444.777-35 has 14 and loses it.
        if (g.gstrMineradorCPF_CNPJ.trimmed().size() != 18)
            nos.removeAll(QStringLiteral("C1.0.1.2"));
    }
    void LimpaArvore() override { nos.clear(); }
    bool AdicionaNo(const QString& pai, const QString& chave, const QString&) override
    {
        // A duplicate key or an absent parent leaves the list as it was.
        if (nos.contains(chave) || !nos.contains(pai))
            return false;
        nos << chave;
        return true;
    }
    bool RemoveNo(const QString& chave) override
    {
        // The added dot keeps C1.1.1 from matching a sibling such as C1.1.10; removing C1.0.1
        // takes five entries, C1.0.1.3.1 included.
        return nos.removeIf([&](const QString& no) { return no == chave || no.startsWith(chave + QLatin1Char('.')); }) >
               0;
    }
    bool SelecionaNo(const QString& chave) override
    {
        // Recorded even when the node is absent and the call returns false.
        selecionado = chave;
        return nos.contains(chave);
    }
    void AbreNo(const QString& chave) override
    {
        noAberto = chave;
        // Counts repeated openings of one node, which noAberto alone would not show.
        ++telasAbertas;
    }
    QString TextoPainel(int indice) const override { return status[indice]; }
    void DefinePainel(int indice, const QString& texto) override { status[indice] = texto; }
    void HabilitaComandosRelatorio(bool habilitar) override { comandosHabilitados = habilitar; }
};

} // namespace zev::teste
