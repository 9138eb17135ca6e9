#pragma once
// Screen layouts are given in twips; one pixel is 15 twips.

#include <QRect>
#include <QWidget>

namespace zev::platform {

constexpr int kTwipsPorPixel = 15;

constexpr int px(int twips)
{
    return (twips + kTwipsPorPixel / 2) / kTwipsPorPixel;
}
constexpr int twips(int pixels)
{
    return pixels * kTwipsPorPixel;
}

inline QRect rectTwips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline void posiciona(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(rectTwips(left, top, width, height));
}

} // namespace zev::platform
