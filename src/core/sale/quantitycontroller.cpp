/*
 * Edits the quantity of one order line, which it remembers by identity rather than as a copy. Keys
 * fill the entry, confirm finds the line in the session's order again and sends the edited line to
 * the logic bloc, and both confirm and back end by closing the page once.
 */
#include "quantitycontroller.h"

#include "session/session.h"

QuantityController::QuantityController(QObject *parent)
    : SessionController(parent)
{
}

QuantityController::QuantityController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void QuantityController::setLine(const OrderModel &line)
{
    m_lineUid = line.uid;
    m_lineId = line.id;
    m_lineStatus = line.status;
    m_lineName = line.name;
    Q_EMIT lineChanged();
}

std::optional<OrderModel> QuantityController::line() const
{
    if (!session() || session()->logic().state().ordersdoc.isEmpty())
        return std::nullopt;
    for (const OrderModel &l : session()->logic().state().ordersdoc.first().productorders) {
        // A saved line is known by its server id; a new one by its product and status.
        const bool same = m_lineUid.isEmpty()
            ? l.uid.isEmpty() && l.id == m_lineId && l.status == m_lineStatus
            : l.uid == m_lineUid;
        if (same)
            return l;
    }
    return std::nullopt;
}

void QuantityController::confirm()
{
    // Stops a repeated Enter from sending the update a second time.
    if (m_closed)
        return;
    // If the line has left the order meanwhile, or the entry gives no edited line, nothing is sent
    // and the page still closes.
    if (const std::optional<OrderModel> current = line()) {
        if (const std::optional<OrderModel> edited
            = KeypadEntry::editedLine(m_entry.text(), *current))
            session()->logic().add(OrderEventload{QStringLiteral("update"), {}, {}, {*edited}});
    }
    back();
}

void QuantityController::back()
{
    // A held Enter key repeats: the page closes once, and what lies under it stays.
    if (m_closed || !session())
        return;
    // Set before the pop, so a call arriving during it finds the page closed.
    m_closed = true;
    session()->navigator().pop();
}

bool QuantityController::keyPressed(int key, const QString &text)
{
    const QString name = KeypadEntry::keyName(key, text);
    // False leaves the key to whoever else handles it.
    if (name.isEmpty())
        return false;
    if (name == QLatin1String("enter"))
        confirm();
    else if (name == QLatin1String("escape"))
        back();
    else if (name == QLatin1String("back"))
        m_entry.backspace();
    else
        m_entry.press(name);
    return true;
}
