#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// What a person would find wrong with the window as it shows now: two things to click that lie
// partly over one another (a label over a switch, a button under a field), or one that lies
// partly outside the window where nobody can reach it.
//
// Only what can be clicked counts: buttons, switches, fields, combo boxes, mouse areas and
// items with a tap handler, shown, enabled and not see-through. Only the top layer counts:
// the last popup open (a sheet, a dialog, the drawer), else the screen. One thing wholly
// inside another (a button on a card that is clickable itself) is a design, not a fault; what
// a scrolling view cuts off can be scrolled to, so only the part in view counts.
namespace LayoutCheck {

// One line per fault, naming both items and where they are; empty when the layout is sound.
[[nodiscard]] QStringList problems(QQuickWindow &window);

// Whether the item is one a person clicks or types into.
[[nodiscard]] bool isInteractive(const QQuickItem *item);

} // namespace LayoutCheck
