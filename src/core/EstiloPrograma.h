#pragma once
// The application's style: the platform's own, with its standard icons made once per process. Qt's widgets ask the
// style for them as they are built (each work-area window's menu takes five), and the style decodes every one
// again at each call.

class QStyle;

namespace zev {

// Sets the application's style to the platform's own keeping its standard icons; once, before any window is built.
// Without a QApplication it does nothing.
void InstalaEstiloPrograma();

} // namespace zev
