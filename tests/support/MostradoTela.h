#pragma once
// What a screen or a dialog shows its user, control by control, for a test that compares two moments of a window or
// two windows: the texts, choices, ticks and grid cells on view that hold something, each named with the control it
// is part of.

#include "controls/GradeMatriz.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace zev::teste {

// Sorted; what lies inside `fora` (a list being moved) is left out.
inline QStringList Mostrado(QWidget* tela, const QWidget* fora = nullptr)
{
    QStringList mostrado;
    const auto guarda = [&mostrado](QWidget* w, const QString& valor) {
        if (valor.isEmpty())
            return;
        QString nome = w->objectName();
        if (const QWidget* pai = w->parentWidget(); pai != nullptr && !pai->objectName().isEmpty())
            nome = pai->objectName() + u'.' + nome;
        mostrado << nome + u'=' + valor;
    };
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(tela) || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            (fora != nullptr && (w == fora || fora->isAncestorOf(w))))
            continue;
        if (auto* caixa = qobject_cast<QLineEdit*>(w); caixa && !qobject_cast<QComboBox*>(w->parentWidget()))
            guarda(w, caixa->text());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            guarda(w, combo->currentText());
        else if (auto* botao = qobject_cast<QAbstractButton*>(w); botao && botao->isCheckable())
            guarda(w, botao->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto* texto = qobject_cast<QPlainTextEdit*>(w))
            guarda(w, texto->toPlainText());
        else if (auto* texto = qobject_cast<QTextEdit*>(w))
            guarda(w, texto->toPlainText());
        else if (auto* grade = qobject_cast<GradeMatriz*>(w))
            for (int l = 0; l < grade->quantidadeLinhas(); ++l)
                for (int c = 0; c < grade->quantidadeColunas(); ++c)
                    if (const QString celula = grade->textoCelula(l, c); !celula.isEmpty())
                        mostrado << QStringLiteral("%1[%2,%3]=%4").arg(w->objectName()).arg(l).arg(c).arg(celula);
    }
    mostrado.sort();
    return mostrado;
}

} // namespace zev::teste
