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

private:
    ColagemEmCurso* m_externa;
    QList<std::function<void()>> m_marcas;
    bool m_alterou = false;
};

} // namespace zev
