#pragma once
// What the backup and restore tests share: the base year and the clock of their copies, a report with a mine, a plant
// and a complex, the copies a folder holds, and a run that backs reports up into a folder.

#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QDateTime>
#include <QDir>
#include <QTest>

namespace zev::teste::copias {

inline const QString kAno = QStringLiteral("2008");
inline const QDateTime kQuando(QDate(2026, 12, 15), QTime(20, 51));

inline void CriaRelatorio(const QString& id, const QString& pessoa)
{
    RelatorioTeste({id, kAno})
        .completo({QStringLiteral("O") + pessoa, QStringLiteral("T") + pessoa, QStringLiteral("Z") + pessoa});
}

// The copies of the base year the folder holds, by name.
inline QList<CopiaListada> Listadas(const QString& pasta)
{
    QList<CopiaListada> copias;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files, QDir::Name))
        if (const auto c = LeNomeCopia(nome, kAno))
            copias << *c;
    return copias;
}

// Backs the reports up into the folder, one file each.
inline void Copia(const ProgramaTeste& programa, const QString& pasta, const QStringList& ids)
{
    GeracaoCopiaSeguranca geracao(programa.pasta(), pasta);
    int linha = 0;
    for (const QString& id : ids)
        QVERIFY2(geracao.gera({id, kAno}, ++linha, kQuando), qPrintable(geracao.mensagem()));
}

} // namespace zev::teste::copias
