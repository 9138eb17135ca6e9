/*
 * Drives the grouping chapters through a Usuario, as someone at the screen would: open a node,
 * pick the units, type the figures, save. The four entry functions that fill chapters share the
 * anonymous namespace's helpers, two going through agrupa and two through membros and linha.
 * ConfereAgrupamentos then reopens the same four nodes and compares what they show with the units
 * and total passed in, so it has to run after all four have saved, with the same units.
 */
#include "Agrupamentos.h"

#include "Unidades.h"
#include "Usuario.h"

#include "controls/GradeMatriz.h"
#include "controls/TelaCapitulo.h"
#include "unidades/insumosmaquinas/TelaInsumosMaquinas.h"
#include "unidades/matriz/TelaMatriz.h"

#include <QListWidget>

namespace zev::estrada {

namespace {

// The units added to the set, or the one unit the screen names the set after.
void membros(Usuario& u, TelaCapitulo* tela, const Membros& unidades)
{
    // The frame is looked up only when there is exactly one unit. If it is hidden, there is
    // nothing to pick, so the name already in txtMatriz is compared and no click is made. One unit
    // with the frame visible, or several units, goes on to the loop below; an empty list adds
    // nothing.
    if (unidades.size() == 1 && !tela->findChild<QWidget*>(QStringLiteral("fraSelecaoMatriz"))->isVisible()) {
        Igual(u.texto(QStringLiteral("txtMatriz")), unidades.first().second, QStringLiteral("the set's only unit"));
        return;
    }
    for (const auto& [lista, unidade] : unidades) {
        u.clicaItem(lista, unidade);
        u.clica(QStringLiteral("cmdAdicionar"));
    }
}

// Unlike membros, this clicks every unit into the set even when there is only one. Units go in
// first, then quantities, then a single save covers both.
void agrupa(Usuario& u, const QString& no, const Membros& unidades, const QList<std::pair<QString, QString>>& itens)
{
    auto* tela = qobject_cast<TelaInsumosMaquinas*>(u.abreNo(no));
    // The cast gives null when the node opens another kind of screen, so this must come before
    // tela->Grid1() is used below.
    Exige(tela != nullptr, QStringLiteral("the node %1 opened no grouping screen").arg(no));
    for (const auto& [lista, unidade] : unidades) {
        u.clicaItem(lista, unidade);
        u.clica(QStringLiteral("cmdAdicionar"));
    }
    // Rows are found by description, not by position: for C1.5.1, "4" goes into the cQuantidade
    // column of the row reading "Escavadeira hidráulica".
    for (const auto& [item, quantidade] : itens)
        u.digitaCelula(tela->Grid1(), LinhaDe(tela->Grid1(), TelaInsumosMaquinas::cDescricao, item),
                       TelaInsumosMaquinas::cQuantidade, quantidade);
    u.grava();
}

int linha(const GradeMatriz* balanco, const char* item)
{
    // The labels passed in carry accents, so the bytes are read as UTF-8; a Latin-1 conversion
    // would garble them and the row would not match.
    return LinhaDe(balanco, TelaMatriz::bDescricao, QString::fromUtf8(item));
}

} // namespace

void AgrupaMaquinas(Usuario& u, const Membros& membros)
{
    agrupa(u, QStringLiteral("C1.5.1"), membros,
           {{QStringLiteral("Escavadeira hidráulica"), QStringLiteral("4")},
            {QStringLiteral("Caminhão fora de estrada"), QStringLiteral("12")},
            {QStringLiteral("Britador primário"), QStringLiteral("1")}});
}

void AgrupaInsumos(Usuario& u, const Membros& membros)
{
    agrupa(u, QStringLiteral("C1.6.1"), membros,
           {{QStringLiteral("Óleo diesel (L)"), QStringLiteral("3200000")},
            {QStringLiteral("Explosivos (kg)"), QStringLiteral("450000")},
            {QStringLiteral("Energia elétrica (kWh)"), QStringLiteral("2500000")}});
}

// The parameter is not called membros as in the header, because that name would hide the helper
// called below.
void BalancoHidrico(Usuario& u, const Membros& unidades)
{
    TelaCapitulo* tela = u.abreNo(QStringLiteral("C1.7.1"));
    membros(u, tela, unidades);
    GradeMatriz* balanco = u.grade(QStringLiteral("TDBGridBalanco"));
    // All the new water bought: 120.000 m3 of the 150.000 m3 the works need, 30.000 m3 returned treated.
    u.digitaCelula(balanco, linha(balanco, "Água Nova de Captação Própria"), TelaMatriz::bAnoBase, QStringLiteral("0"));
    u.digitaCelula(balanco, linha(balanco, "Água Nova Adquirida de Terceiros"), TelaMatriz::bAnoBase,
                   QStringLiteral("120000"));
    u.digitaCelula(balanco, linha(balanco, "Água Necessária ao Empreendimento"), TelaMatriz::bAnoBase,
                   QStringLiteral("150000"));
    u.digitaCelula(balanco, linha(balanco, "Água Tratada devolvida ao Meio Ambiente"), TelaMatriz::bAnoBase,
                   QStringLiteral("30000"));
    u.digita(QStringLiteral("Txtefluentes"), QStringLiteral("rio piracicaba"));
    u.digita(QStringLiteral("TxtBacia"), QStringLiteral("rio doce"));
    u.grava(QStringLiteral("Registro incluído."));
}

void MatrizEnergetica(Usuario& u, const Membros& unidades, const QString& consumo, const QString& total)
{
    TelaCapitulo* tela = u.abreNo(QStringLiteral("C1.8.1"));
    membros(u, tela, unidades);
    GradeMatriz* balanco = u.grade(QStringLiteral("TDBGridBalanco"));
    u.digitaCelula(balanco, linha(balanco, "Consumo a partir de Geração Própria"), TelaMatriz::bAnoBase,
                   QStringLiteral("0"));
    u.digitaCelula(balanco, linha(balanco, "Consumo a partir de Aquisição de Terceiros"), TelaMatriz::bAnoBase,
                   consumo);
    // Own generation was set to 0, so the footer should show the purchased figure alone. It is
    // read before saving, which tests the screen's own sum rather than the stored one.
    Igual(balanco->rodape(TelaMatriz::bAnoBase), total, QStringLiteral("the energy consumed"));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));
}

void ConfereAgrupamentos(Usuario& u, const Membros& membros, const QString& totalEnergia)
{
    QStringList esperados;
    for (const auto& membro : membros)
        esperados << membro.second;
    // Both lists are sorted, so the order in which the screen shows the units does not matter, but
    // a missing, extra or repeated one still fails.
    esperados.sort();
    for (const char* no : {"C1.5.1", "C1.6.1", "C1.7.1", "C1.8.1"}) {
        u.abreNo(QLatin1String(no));
        auto* lista = qobject_cast<QListWidget*>(u.controle(QStringLiteral("lstMatriz")));
        Exige(lista != nullptr, QStringLiteral("the node %1 shows no members").arg(QLatin1String(no)));
        QStringList mostrados;
        for (int i = 0; i < lista->count(); ++i)
            mostrados << lista->item(i)->text();
        mostrados.sort();
        Igual(mostrados, esperados, QStringLiteral("the members of ") + QLatin1String(no));
        u.contaConferencia();
    }
    // Relies on C1.8.1 being last in the loop: its screen is still open here, while C1.7.1 has a
    // grid of the same name.
    Igual(u.grade(QStringLiteral("TDBGridBalanco"))->rodape(TelaMatriz::bAnoBase), totalEnergia,
          QStringLiteral("the energy consumed, stored"));
    u.contaConferencia();
    u.fechaTela();
}

} // namespace zev::estrada
