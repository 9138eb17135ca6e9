#pragma once
// The style's standard icons as the screens show them, made once per process: every screen's copy shares the
// pixmaps decoded and scaled for the first one, so opening a screen decodes no icon again.

#include <QIcon>
#include <QStyle>

namespace zev {

// The application style's icon for the figure (the first call makes it; a style set later makes its own).
QIcon IconePadrao(QStyle::StandardPixmap figura);

} // namespace zev
