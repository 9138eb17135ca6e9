#pragma once
// A figure pasted into a control is typed into it key by key, so that the screen's key handlers judge it as they judge
// typing. A handler that marks the record changed on a key (SetaTooBox, habilitaAlteracao) would then mark it for a
// paste the control refuses whole, or for one that leaves the figure as it was. While a control types a paste, those
// marks wait: the control says whether the paste changed what it holds, and they are made then, in their order, or
// dropped.
//
//     ColagemEmCurso colagem;
//     ... the pasted figure's keys ...
//     colagem.alterou(texto() != antes);

#include <QList>
#include <QString>

#include <functional>

namespace zev {

class ColagemEmCurso {
public:
    ColagemEmCurso();
    ~ColagemEmCurso();
    ColagemEmCurso(const ColagemEmCurso&) = delete;
    ColagemEmCurso& operator=(const ColagemEmCurso&) = delete;

    // Whether the paste changed what the control holds: the marks made while it was typed stand when it ends.
    void alterou(bool alterou = true) { m_alterou = alterou; }

    // A mark of a changed record, made while a paste is typed, waits for the paste's end: true when it was kept for
    // then, false when no paste is being typed and the mark is to be made now.
    static bool adia(std::function<void()> marca);
    // A paste is being typed into a control: its keys are the paste's, which tells of a figure refused as a whole.
    static bool emCurso();

private:
    ColagemEmCurso* m_externa;
    QList<std::function<void()>> m_marcas;
    bool m_alterou = false;
};

// What came into a one-line text in an edit made without a key (a paste from the menu or the mouse): the text that took
// the place of the selection held before the edit (`selecao`: its start and length), the text before and after it kept.
// An edit elsewhere (an undo) is found between the parts of the text before it that stayed.
struct TextoEntrado {
    int inicio = 0;       // where it starts, in the text before and after the edit
    int substituidos = 0; // the characters of the text before that it took the place of
    QString texto;        // empty for a deletion
};
TextoEntrado TextoQueEntrou(const QString& antes, const QString& agora, std::pair<int, int> selecao);

} // namespace zev
