#include "layoutcheck.h"

#include "inputdriver.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace LayoutCheck {

namespace {

// The classes of Qt Quick that take a click or typing of their own.
bool isClickableClass(const QObject *object)
{
    static const char *const classes[] = {"QQuickAbstractButton", "QQuickTextInput",
                                          "QQuickTextEdit",       "QQuickMouseArea",
                                          "QQuickComboBox",       "QQuickSlider",
                                          "QQuickSpinBox",        "QQuickRangeSlider",
                                          "QQuickDial"};
    for (const char *name : classes) {
        if (object->inherits(name))
            return true;
    }
    return false;
}

bool hasTapHandler(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    }
    return false;
}

QQuickItem *sceneRoot(QQuickWindow &window)
{
    QQuickItem *root = window.contentItem();
    while (root && root->parentItem())
        root = root->parentItem();
    return root;
}

// The layer a person works in now: the last popup open in the overlay, else the screen.
QQuickItem *topLayer(QQuickWindow &window)
{
    QQuickItem *layer = window.contentItem();
    QQuickItem *root = sceneRoot(window);
    if (!root)
        return layer;
    for (QQuickItem *child : root->childItems()) {
        if (!child->inherits("QQuickOverlay"))
            continue;
        // The overlay holds each open popup's item, in the order they stack.
        QQuickItem *top = nullptr;
        qreal topZ = -1e9;
        for (QQuickItem *popup : child->childItems()) {
            if (popup->inherits("QQuickPopupItem") && popup->isVisible()
                && popup->opacity() > 0.05 && popup->z() >= topZ) {
                top = popup;
                topZ = popup->z();
            }
        }
        if (top)
            layer = top;
    }
    return layer;
}

// The item's rectangle in the window, cut by every clipping item around it (not by the
// window: what lies outside the window is what this looks for).
QRectF clippedRect(const QQuickItem *item)
{
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->clip())
            rect = rect.intersected(
                around->mapRectToScene(QRectF(0, 0, around->width(), around->height())));
    }
    return rect;
}

void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || item->opacity() < 0.05)
        return;
    if (item->isEnabled() && isInteractive(item)) {
        const QRectF rect = clippedRect(item);
        if (rect.width() >= 1 && rect.height() >= 1)
            out.append(item);
    }
    for (QQuickItem *child : item->childItems())
        collect(child, out);
}

QString where(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

bool nested(const QQuickItem *a, const QQuickItem *b)
{
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

} // namespace

bool isInteractive(const QQuickItem *item)
{
    return item && (isClickableClass(item) || hasTapHandler(item));
}

QStringList problems(QQuickWindow &window)
{
    QList<QQuickItem *> items;
    if (QQuickItem *layer = topLayer(window))
        collect(layer, items);
    QStringList found;
    const QRectF inside(-0.5, -0.5, window.width() + 1, window.height() + 1);
    for (QQuickItem *item : std::as_const(items)) {
        const QRectF rect = clippedRect(item);
        if (!inside.contains(rect))
            found << QStringLiteral("%1 at %2 lies partly outside the %3x%4 window")
                         .arg(InputDriver::describe(item), where(rect))
                         .arg(window.width())
                         .arg(window.height());
    }
    for (int i = 0; i < items.size(); ++i) {
        const QRectF a = clippedRect(items[i]);
        for (int j = i + 1; j < items.size(); ++j) {
            if (nested(items[i], items[j]))
                continue;
            const QRectF b = clippedRect(items[j]);
            const QRectF common = a.intersected(b);
            // A pixel of antialiased edge is not an overlap; one inside the other is a design.
            if (common.width() < 2 || common.height() < 2)
                continue;
            if (a.adjusted(-1, -1, 1, 1).contains(b) || b.adjusted(-1, -1, 1, 1).contains(a))
                continue;
            found << QStringLiteral("%1 at %2 and %3 at %4 overlap")
                         .arg(InputDriver::describe(items[i]), where(a),
                              InputDriver::describe(items[j]), where(b));
        }
    }
    return found;
}

} // namespace LayoutCheck
