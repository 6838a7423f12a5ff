#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

class QObject;
class QQuickItem;
class QQuickWindow;

// Input as a person gives it to the window: a click at the centre of what they can see of an
// item, keys, the wheel, a drag. The events go in where the windowing system puts them, so
// they take the same road as a real mouse and keyboard: popups, overlays and whatever lies on
// top get them first.
//
// Each action returns why it could not be done, or an empty text when it was: a target that
// is hidden, see-through, disabled, outside the window or scrolled out of its view, or a click
// that was taken by something other than the target (named in the text: the item on top, a
// modal popup's overlay, a handler of the screen beneath).
class InputDriver
{
public:
    explicit InputDriver(QQuickWindow &window);

    // The first item of that object name in the window (its overlay included) that a person
    // can see; else the first of that name at all; null when there is none.
    [[nodiscard]] QQuickItem *find(const QString &objectName) const;
    // Every item of that name, visible or not, in the order of the visual tree.
    [[nodiscard]] QList<QQuickItem *> findAll(const QString &objectName) const;
    // The first visible item under from (from included) whose text property is text.
    [[nodiscard]] QQuickItem *findText(const QString &text, QQuickItem *from = nullptr) const;

    // The part of the item a person sees, in window coordinates: its rectangle cut by the
    // window and by every clipping item around it; empty when nothing of it shows.
    [[nodiscard]] QRectF visibleRect(const QQuickItem *item) const;
    // Whether no popup is opening or closing: every sheet, dialog, drawer and dimmer in the
    // window's overlay is either shown whole or gone. A click while one fades lands on it.
    [[nodiscard]] bool popupsAtRest() const;
    // Why a person could not click the item now; empty when they could.
    [[nodiscard]] QString whyUnreachable(const QQuickItem *item) const;

    // A left click (press, release) at the centre of the visible part of target.
    QString click(QQuickItem *target);
    QString click(const QString &objectName);
    // A press held for ms before the release, at the centre of target.
    QString longPress(QQuickItem *target, int ms = 900);
    // Two clicks at one point within the double-click interval.
    QString doubleClick(QQuickItem *target);
    // Text typed into the item that has the keyboard focus, key by key.
    QString typeText(const QString &text);
    // One key pressed and released; text is what it types, if anything.
    QString key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {});
    // The wheel turned over target by notches (positive: towards the user, the view moves down).
    QString wheel(QQuickItem *target, int notches);
    // Turns the wheel over the nearest scrolling view around target until target shows whole
    // (or as much of it as the view can show); fails when it never comes into view.
    QString scrollIntoView(QQuickItem *target);
    // A drag with the left button held, from the centre of target by the given distance, in
    // steps as a hand moves.
    QString drag(QQuickItem *target, QPointF by, int steps = 12);

    // The item's opacity as drawn: its own times that of every item around it.
    [[nodiscard]] static qreal effectiveOpacity(const QQuickItem *item);

    // How an item is named in a step's failure: its object name or type, its text, and the
    // nearest named item around it.
    [[nodiscard]] static QString describe(const QObject *item);

private:
    // Press at pos and report who took it: empty when target (or an item inside it or around
    // it) did and nothing else did; else the reason.
    QString pressAndCheck(QQuickItem *target, QPointF pos);
    void release(QPointF pos);
    void move(QPointF pos, Qt::MouseButtons held);
    [[nodiscard]] static QQuickItem *itemOf(QObject *grabber);
    void settleEvents();

    QQuickWindow &m_window;
    // The events' clock: each click lies far enough from the last that none makes a double click.
    ulong m_timestamp = 1000;
    bool m_secondClick = false;
};
