#pragma once

#include <QObject>

#include <QSizeF>
#include <QString>
#include <algorithm>

// The layout breakpoints every screen shares, in logical pixels. Screens ask here rather
// than compare widths themselves, so one rule moves everywhere at once.
class Breakpoints : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The large-screen layouts (side panels, the order beside the grid): a shorter side of
    // 600 or more.
    Q_INVOKABLE static bool isLargeScreen(double width, double height)
    {
        return std::min(width, height) >= 600;
    }
    // What closes after a payment: a shorter side of 600 or less counts as a phone.
    static bool isPhone(QSizeF window)
    {
        return !window.isEmpty() && std::min(window.width(), window.height()) <= 600;
    }
    // "mobile" below 600, "tablet" below 1024, "desktop" from there.
    Q_INVOKABLE static QString sizeClass(double width)
    {
        if (width < 600)
            return QStringLiteral("mobile");
        if (width < 1024)
            return QStringLiteral("tablet");
        return QStringLiteral("desktop");
    }
    // A grid of cards by window width: columns, and the width-to-height ratio of a card.
    Q_INVOKABLE static int gridColumns(double width) { return width >= 768 ? 5 : 3; }
    Q_INVOKABLE static double gridRatio(double width)
    {
        if (width >= 1024)
            return 1.0;
        if (width >= 768)
            return 0.8;
        return 0.875;
    }
};
