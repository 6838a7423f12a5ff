/*
 * Holds the session through a QPointer, so session() gives null before one is set and again after
 * it is destroyed.
 */
#include "sessioncontroller.h"

#include "session.h"

#include <QDebug>

SessionController::SessionController(QObject *parent)
    : QObject(parent)
{
}

Session *SessionController::session() const
{
    return m_session.data();
}

void SessionController::setSession(Session *session)
{
    if (session == m_session)
        return;
    if (m_session || !session) {
        qWarning().noquote() << QStringLiteral("[Session] ")
                + QString::fromLatin1(metaObject()->className())
                + QStringLiteral(" keeps the session it was given");
        return;
    }
    // Stored before sessionBound() runs, so an override can already use session().
    m_session = session;
    sessionBound();
    Q_EMIT sessionChanged();
}
