/*
 * Plays mouse, wheel and key input into a Qt Quick window and says in words why an action missed
 * its target. Pointer actions first ask whyUnreachable, then aim at the centre of visibleRect, and
 * a click also listens to the pointer's grabs while it presses, to learn who took it. Mouse and
 * wheel events are stamped from m_timestamp, a clock pushed forward by hand, so the spacing of
 * clicks does not depend on how fast the code runs. Pending events are processed along the way, so
 * items may have changed or gone by the time an action returns.
 */
#include "inputdriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QWheelEvent>

#include <cmath>

// The windowing system's entry points that Qt Test itself drives: events given here take the
// road of real input (the application's button state, the double-click clock, the popups'
// overlay), not a shortcut to one object.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);

namespace {

// Popups live in an overlay beside the content item, not under it, so a search has to start from
// the topmost parent to reach both.
QQuickItem *sceneRoot(QQuickWindow &window)
{
    QQuickItem *root = window.contentItem();
    while (root && root->parentItem())
        root = root->parentItem();
    return root;
}

// Walks depth first, a parent before its children, and goes on below a match, so items of the same
// name nested in one another are all found.
void collect(QQuickItem *from, const QString &name, QList<QQuickItem *> &out)
{
    if (!from)
        return;
    if (from->objectName() == name)
        out.append(from);
    for (QQuickItem *child : from->childItems())
        collect(child, name, out);
}

// Both cuts ask for a position above 0, so a class name that begins with the marker is not
// emptied.
QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    // QML types are named "Button_QMLTYPE_12" or "QQuickButton"; the reader wants "Button".
    const qsizetype cut = name.indexOf(QLatin1String("_QMLTYPE_"));
    if (cut > 0)
        name.truncate(cut);
    const qsizetype cut2 = name.indexOf(QLatin1String("_QML_"));
    if (cut2 > 0)
        name.truncate(cut2);
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    return name;
}

} // namespace

// Opacity in Qt Quick is the item's own value, unlike isVisible(), which already accounts for the
// parents. The product is needed: an item at 0.5 inside a parent at 0.5 is drawn at 0.25. A null
// item gives 1.
qreal InputDriver::effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (const QQuickItem *each = item; each; each = each->parentItem())
        opacity *= each->opacity();
    return opacity;
}

// Only a reference to the window is kept, so the window must outlive the driver.
InputDriver::InputDriver(QQuickWindow &window)
    : m_window(window)
{
}

QList<QQuickItem *> InputDriver::findAll(const QString &objectName) const
{
    QList<QQuickItem *> found;
    collect(sceneRoot(m_window), objectName, found);
    return found;
}

QQuickItem *InputDriver::find(const QString &objectName) const
{
    const QList<QQuickItem *> all = findAll(objectName);
    for (QQuickItem *item : all) {
        if (item->isVisible() && !visibleRect(item).isEmpty())
            return item;
    }
    // Falling back to an item that cannot be seen lets click() by name explain what hides it,
    // instead of claiming there is no such item.
    return all.isEmpty() ? nullptr : all.first();
}

// A hidden item ends the search of its whole branch. An item that has the text but shows nothing
// of itself is passed over, while its children are still searched.
QQuickItem *InputDriver::findText(const QString &text, QQuickItem *from) const
{
    if (!from)
        from = sceneRoot(m_window);
    if (!from || !from->isVisible())
        return nullptr;
    const QVariant shown = from->property("text");
    if (shown.isValid() && shown.toString() == text && !visibleRect(from).isEmpty())
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findText(text, child))
            return found;
    }
    return nullptr;
}

// Looks at two signs of movement: the opacity of the overlay's visible children, and the position
// of open drawers. The margins of 0.001 absorb rounding at the ends of an animation; a popup at
// opacity 0.5 counts as moving.
bool InputDriver::popupsAtRest() const
{
    QQuickItem *root = sceneRoot(m_window);
    if (!root)
        return true;
    for (QQuickItem *layer : root->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem *child : layer->childItems()) {
            if (!child->isVisible())
                continue;
            const qreal opacity = child->opacity();
            if (opacity > 0.001 && opacity < 0.999)
                return false;
        }
    }
    // A drawer slides rather than fades: its position says whether it moves.
    const QList<QObject *> objects = m_window.findChildren<QObject *>();
    // Drawers are objects, not visual items, so they are looked for among the window's object
    // children. The class is matched by name because Qt keeps it out of its public headers.
    for (const QObject *object : objects) {
        if (object->inherits("QQuickDrawer") && object->property("visible").toBool()) {
            const qreal position = object->property("position").toReal();
            if (position > 0.001 && position < 0.999)
                return false;
        }
    }
    return true;
}

// An item 60 high at y 580 in a window 600 high gives a rectangle 20 high, whose centre, y 590, is
// where a click lands. What is left counts as nothing when it is under one pixel in either
// direction.
QRectF InputDriver::visibleRect(const QQuickItem *item) const
{
    if (!item || !item->window())
        return {};
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    rect = rect.intersected(QRectF(0, 0, m_window.width(), m_window.height()));
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->clip())
            rect = rect.intersected(
                around->mapRectToScene(QRectF(0, 0, around->width(), around->height())));
    }
    return rect.width() >= 1 && rect.height() >= 1 ? rect : QRectF();
}

// The checks run from the plainest cause to the subtlest, and the first that applies is reported.
// The window is compared early because the later checks measure against m_window.
QString InputDriver::whyUnreachable(const QQuickItem *item) const
{
    if (!item)
        return QStringLiteral("there is no such item");
    if (item->window() != &m_window)
        return describe(item) + QStringLiteral(" is not in the window");
    if (!item->isVisible())
        return describe(item) + QStringLiteral(" is not visible");
    if (effectiveOpacity(item) < 0.05)
        return describe(item) + QStringLiteral(" is see-through (opacity %1)")
                                    .arg(effectiveOpacity(item), 0, 'f', 2);
    if (!item->isEnabled())
        return describe(item) + QStringLiteral(" is disabled");
    // The uncut rectangle tells an item that lies wholly outside the window from one that is
    // inside it but cut away by a clipping parent.
    const QRectF whole = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!QRectF(0, 0, m_window.width(), m_window.height()).intersects(whole))
        return describe(item) + QStringLiteral(" lies outside the window, at %1,%2 %3x%4")
                                    .arg(whole.x())
                                    .arg(whole.y())
                                    .arg(whole.width())
                                    .arg(whole.height());
    if (visibleRect(item).isEmpty())
        return describe(item) + QStringLiteral(" is scrolled or cut out of view");
    return {};
}

QString InputDriver::describe(const QObject *object)
{
    if (!object)
        return QStringLiteral("nothing");
    QString text = object->objectName().isEmpty()
        ? typeName(object)
        : QStringLiteral("%1 \"%2\"").arg(typeName(object), object->objectName());
    const QVariant label = object->property("text");
    if (label.isValid() && label.canConvert<QString>() && !label.toString().isEmpty()) {
        QString shown = label.toString().simplified();
        // A text of 31 characters becomes 29 and an ellipsis, so the label never exceeds 30.
        if (shown.size() > 30)
            shown = shown.left(29) + QChar(0x2026);
        text += QStringLiteral(" showing \"%1\"").arg(shown);
    }
    const auto *item = qobject_cast<const QQuickItem *>(object);
    // Items are followed through their visual parents, other objects such as handlers through
    // their object parents. The loop below chooses anew at every step, so it can cross from a
    // handler to the item that holds it.
    const QObject *around = item ? static_cast<const QObject *>(item->parentItem()) : object->parent();
    while (around && around->objectName().isEmpty()) {
        const auto *aroundItem = qobject_cast<const QQuickItem *>(around);
        around = aroundItem ? static_cast<const QObject *>(aroundItem->parentItem()) : around->parent();
    }
    if (around)
        text += QStringLiteral(" in \"%1\"").arg(around->objectName());
    return text;
}

// Gives null when the grabber is neither an item nor directly owned by one; pressAndCheck then
// treats the grab as gone astray.
QQuickItem *InputDriver::itemOf(QObject *grabber)
{
    if (auto *item = qobject_cast<QQuickItem *>(grabber))
        return item;
    // A pointer handler (TapHandler, DragHandler) belongs to the item it sits in.
    return grabber ? qobject_cast<QQuickItem *>(grabber->parent()) : nullptr;
}

// Handles what is pending now and returns; it does not wait for timers or animations that are
// still to come.
void InputDriver::settleEvents()
{
    QCoreApplication::processEvents();
}

QString InputDriver::pressAndCheck(QQuickItem *target, QPointF pos)
{
    // Who takes the press: every grab the pointer gets while it goes down, exclusive (the
    // item or handler that will get the release) or passive (a handler that watches and may
    // act on the release too).
    struct Grab
    {
        // Handling the press may destroy the grabber, so it is held by a pointer that turns null,
        // and such entries are skipped when the grabs are judged.
        QPointer<QObject> grabber;
        bool exclusive;
    };
    QList<Grab> grabs;
    const QPointingDevice *mouse = QPointingDevice::primaryPointingDevice();
    const QMetaObject::Connection watch = QObject::connect(
        mouse, &QPointingDevice::grabChanged, &m_window,
        [&grabs](QObject *grabber, QPointingDevice::GrabTransition transition,
                 const QPointerEvent *, const QEventPoint &) {
            if (transition == QPointingDevice::GrabExclusive)
                grabs.append({grabber, true});
            else if (transition == QPointingDevice::GrabPassive)
                grabs.append({grabber, false});
        });
    // Presses apart by more than the double-click interval, unless a double click is meant.
    m_timestamp += m_secondClick ? 100 : 700;
    m_secondClick = false;
    qt_handleMouseEvent(&m_window, pos, m_window.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, int(m_timestamp));
    // The watch ends with the press, so grabs from later events are not counted and the lambda's
    // reference to the local list does not outlive it.
    QObject::disconnect(watch);

    const QString where = QStringLiteral(" (the press at %1,%2 meant for %3)")
                              .arg(qRound(pos.x()))
                              .arg(qRound(pos.y()))
                              .arg(describe(target));
    if (grabs.isEmpty())
        return QStringLiteral("nothing took the click") + where;
    // The target takes the click when it, or something inside it, grabs the press, or when an
    // item around it takes the press for itself (a card whose words were clicked). An item
    // around it that only watches (a screen that drops the keyboard focus on any tap) does not
    // count either way; anything else that grabs is a click gone astray.
    bool targetTook = false;
    // One stray grab fails the click even if the target grabbed too. With only a passive grab by a
    // parent, targetTook stays false and the result is that nothing took the click.
    for (const Grab &grab : std::as_const(grabs)) {
        if (!grab.grabber)
            continue;
        QQuickItem *taker = itemOf(grab.grabber);
        if (taker && (taker == target || target->isAncestorOf(taker))) {
            targetTook = true;
        } else if (taker && taker->isAncestorOf(target)) {
            targetTook = targetTook || grab.exclusive;
        } else {
            return QStringLiteral("the click was taken by %1").arg(describe(grab.grabber))
                + (grab.exclusive ? QString() : QStringLiteral(", which watches it beside the target"))
                + where;
        }
    }
    return targetTook ? QString() : QStringLiteral("nothing took the click") + where;
}

// No button is left in the state, since the left one has just gone up. Events are settled here, so
// the handlers of a click have run before the action returns.
void InputDriver::release(QPointF pos)
{
    m_timestamp += 60;
    qt_handleMouseEvent(&m_window, pos, m_window.mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, int(m_timestamp));
    settleEvents();
}

// held is NoButton for hovering and LeftButton while dragging. Pending events are not processed
// here; drag() does that itself after every step.
void InputDriver::move(QPointF pos, Qt::MouseButtons held)
{
    m_timestamp += 16;
    qt_handleMouseEvent(&m_window, pos, m_window.mapToGlobal(pos), held, Qt::NoButton,
                        QEvent::MouseMove, Qt::NoModifier, int(m_timestamp));
}

QString InputDriver::click(QQuickItem *target)
{
    const QString unreachable = whyUnreachable(target);
    if (!unreachable.isEmpty())
        return unreachable;
    const QPointF pos = visibleRect(target).center();
    // A pointer comes in over the target before it presses, as a hand does.
    move(pos, Qt::NoButton);
    QPointer<QQuickItem> guard(target);
    const QString taken = pressAndCheck(target, pos);
    // The release follows even when the press went astray, or the next action would begin with the
    // button still held down.
    release(pos);
    return taken;
}

QString InputDriver::click(const QString &objectName)
{
    QQuickItem *target = find(objectName);
    if (!target)
        return QStringLiteral("there is no item \"%1\" in the window").arg(objectName);
    return click(target);
}

// The first half is an ordinary click with all its checks. Its release may run handlers that
// delete the target, hence the guarded pointer.
QString InputDriver::doubleClick(QQuickItem *target)
{
    QPointer<QQuickItem> guard(target);
    const QString first = click(target);
    if (!first.isEmpty())
        return first;
    if (!guard)
        return QStringLiteral("the item went away after the first click");
    // The place is measured again, as the first click may have moved the item. No move is sent in
    // between.
    const QPointF pos = visibleRect(target).center();
    m_secondClick = true;
    const QString taken = pressAndCheck(target, pos);
    release(pos);
    return taken;
}

QString InputDriver::longPress(QQuickItem *target, int ms)
{
    const QString unreachable = whyUnreachable(target);
    if (!unreachable.isEmpty())
        return unreachable;
    const QPointF pos = visibleRect(target).center();
    move(pos, Qt::NoButton);
    const QString taken = pressAndCheck(target, pos);
    QElapsedTimer held;
    held.start();
    // The wait is in real time with events running, so that long-press timers can fire while the
    // button is down. The event clock is then advanced by the same span, to keep the release's
    // stamp in step with the hold.
    while (held.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    m_timestamp += ulong(ms);
    release(pos);
    return taken;
}

// For ASCII letters and digits the key code equals the upper-case character, so "a" is sent as
// Key_A with the text "a". Characters beyond ASCII go as Key_unknown, and only the text carries
// them. Typing stops at the first error.
QString InputDriver::typeText(const QString &text)
{
    for (const QChar c : text) {
        int code = Qt::Key_unknown;
        if (c.isLetterOrNumber() && c.unicode() < 128)
            code = c.toUpper().unicode();
        else if (c == QLatin1Char(' '))
            code = Qt::Key_Space;
        else if (c.unicode() < 128)
            code = c.unicode();
        const QString error = key(code, Qt::NoModifier, QString(c));
        if (!error.isEmpty())
            return error;
    }
    return {};
}

// Events are settled between press and release, so whatever the press sets off, such as a change
// of focus, takes effect before the key goes up. An empty result means the key was sent, not that
// an item used it.
QString InputDriver::key(int code, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (!m_window.isVisible())
        return QStringLiteral("the window is not shown");
    qt_handleKeyEvent(&m_window, QEvent::KeyPress, code, modifiers, text, false, 1);
    settleEvents();
    qt_handleKeyEvent(&m_window, QEvent::KeyRelease, code, modifiers, text, false, 1);
    settleEvents();
    return {};
}

QString InputDriver::wheel(QQuickItem *target, int notches)
{
    const QString unreachable = whyUnreachable(target);
    if (!unreachable.isEmpty())
        return unreachable;
    const QPointF pos = visibleRect(target).center();
    move(pos, Qt::NoButton);
    for (int i = 0; i < std::abs(notches); ++i) {
        // Qt counts 120 units to one notch of a common wheel, and a negative angle scrolls down,
        // so the sign of notches is turned round.
        const QPoint angle(0, notches > 0 ? -120 : 120);
        m_timestamp += 30;
        QWheelEvent event(pos, m_window.mapToGlobal(pos), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized,
                          QPointingDevice::primaryPointingDevice());
        event.setTimestamp(m_timestamp);
        QCoreApplication::sendEvent(&m_window, &event);
        settleEvents();
    }
    return {};
}

QString InputDriver::scrollIntoView(QQuickItem *target)
{
    if (!target)
        return QStringLiteral("there is no such item");
    // The nearest view around the target that scrolls.
    QQuickItem *view = target->parentItem();
    while (view && !view->inherits("QQuickFlickable"))
        view = view->parentItem();
    // Only height is compared, with a pixel of tolerance. A target 900 high in a view showing 400
    // counts as shown once 399 of it can be seen.
    const auto shownWhole = [&] {
        const QRectF whole = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        const QRectF seen = visibleRect(target);
        return !seen.isEmpty()
            && (seen.height() >= whole.height() - 1
                || (view && seen.height() >= visibleRect(view).height() - 1));
    };
    if (shownWhole())
        return {};
    // With no scrolling view around it, a target that is partly cut off still passes as long as it
    // can be clicked.
    if (!view)
        return whyUnreachable(target).isEmpty()
            ? QString()
            : describe(target) + QStringLiteral(" is out of view and nothing around it scrolls");
    // The limit of 80 notches ends the loop when the view has reached its end or does not answer
    // the wheel.
    for (int turn = 0; turn < 80 && !shownWhole(); ++turn) {
        const QRectF whole = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        const QRectF port = visibleRect(view);
        if (port.isEmpty())
            return describe(view) + QStringLiteral(", the view around ") + describe(target)
                + QStringLiteral(", is not shown");
        // A target whose top is above the view's visible part needs the wheel turned up, any other
        // down. This is decided anew each turn, so an overshoot is corrected.
        const int notch = whole.top() < port.top() ? -1 : 1;
        const QString error = wheel(view, notch);
        if (!error.isEmpty())
            return error;
        // Let a view that animates its flick come to rest.
        QElapsedTimer rest;
        rest.start();
        while (rest.elapsed() < 60)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return shownWhole() ? QString()
                        : describe(target) + QStringLiteral(" did not come into view by the wheel");
}

QString InputDriver::drag(QQuickItem *target, QPointF by, int steps)
{
    const QString unreachable = whyUnreachable(target);
    if (!unreachable.isEmpty())
        return unreachable;
    const QPointF from = visibleRect(target).center();
    move(from, Qt::NoButton);
    m_timestamp += 700;
    qt_handleMouseEvent(&m_window, from, m_window.mapToGlobal(from), Qt::LeftButton,
                        Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        int(m_timestamp));
    // At least two steps give a move between start and end, and keep the division below from
    // meeting zero. A distance of 120 in 12 steps moves the pointer 10 at a time.
    steps = std::max(steps, 2);
    for (int i = 1; i <= steps; ++i) {
        move(from + by * (qreal(i) / steps), Qt::LeftButton);
        settleEvents();
    }
    release(from + by);
    return {};
}
