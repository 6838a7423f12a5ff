/*
 * Holds a screen saver inhibition for the lifetime of an object. The constructor asks over the
 * session bus and keeps the cookie it gets; the destructor gives that cookie back. Cookie 0 stands
 * for "nothing held".
 */
#include "displaywakelock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDebug>

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

} // namespace

DisplayWakeLock::DisplayWakeLock(const QString &reason)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The order matters: the last test calls through the interface pointer, which the test before
    // it has found non-null.
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(service).value()) {
        qDebug().noquote() << QStringLiteral("[WakeLock] no screen saver service; display not held");
        return;
    }
    QDBusInterface screenSaver(service, path, service, bus);
    const QDBusReply<unsigned int> reply
        = screenSaver.call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(), reason);
    // A refused call leaves the cookie at 0, so the destructor sends nothing.
    if (reply.isValid())
        m_cookie = reply.value();
    else
        qDebug().noquote() << QStringLiteral("[WakeLock] inhibit refused: ") + reply.error().message();
}

DisplayWakeLock::~DisplayWakeLock()
{
    if (m_cookie == 0)
        return;
    QDBusInterface screenSaver(service, path, service, QDBusConnection::sessionBus());
    screenSaver.call(QStringLiteral("UnInhibit"), m_cookie);
}
