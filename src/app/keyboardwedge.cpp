/*
 * Filters a window's key presses to tell a scanner's burst from typing. Printable keys are fed to
 * m_burst with their time and still reach the focused field; on Enter the burst either yields a
 * code, which is removed from the field and announced, or nothing, and the Enter passes on.
 * Changing the window or the active state drops a half-read burst.
 */
#include "keyboardwedge.h"

#include <QKeyEvent>
#include <QQuickItem>

KeyboardWedge::KeyboardWedge(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

KeyboardWedge::~KeyboardWedge()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void KeyboardWedge::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    m_burst.reset();
    Q_EMIT windowChanged();
}

void KeyboardWedge::setActive(bool on)
{
    if (m_active == on)
        return;
    m_active = on;
    m_burst.reset();
    Q_EMIT activeChanged();
}

void KeyboardWedge::takeBackFromFocus(const QString &code)
{
    QQuickItem *focus = m_window ? m_window->activeFocusItem() : nullptr;
    if (!focus)
        return;
    const QVariant text = focus->property("text");
    // Only an item whose text property is a string can be corrected.
    if (!text.isValid() || text.typeId() != QMetaType::QString)
        return;
    const QString typed = text.toString();
    // The code is removed only from the very end: "12885" with code "885" becomes "12". Otherwise
    // the field stays as it is.
    if (typed.endsWith(code))
        focus->setProperty("text", typed.chopped(code.size()));
}

bool KeyboardWedge::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_active || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The time the key was typed, as the window system stamped it: a busy event loop may hand
    // several keys over at once. Without a stamp, the time it arrives.
    const qint64 now = key->timestamp() != 0 ? qint64(key->timestamp()) : m_clock.elapsed();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const QString code = m_burst.enter(now);
        if (code.isEmpty())
            return false;
        // The field is restored before the signal, so its receivers do not see the code there.
        takeBackFromFocus(code);
        Q_EMIT scanned(code);
        return true;
    }
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !key->isAutoRepeat())
        m_burst.feed(text, now);
    else if (key->key() != Qt::Key_Shift)
        m_burst.reset();
    return false;
}
