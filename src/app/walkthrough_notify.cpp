/*
 * Waits for a customer's call to appear in the shared online state, confirms it through the
 * notification list and returns from there. The same list of notifications drives both ends:
 * filled, it starts the part, and emptied, it shows the call answered.
 */
#include "app.h"
#include "state/onlinebloc.h"
#include "walkthrough.h"

#include <QQuickItem>

#include <cstdio>

QCoro::Task<bool> Walkthrough::answerTableCall()
{
    OnlineBloc &online = m_app.onlineBloc();
    // A customer calls the staff from the table's QR code: the bell on the sale screen counts it.
    const auto called = [&online] { return !online.state().notify.isEmpty(); };
    // A call that came earlier and is still listed passes at once; otherwise there are 30 seconds
    // for one to arrive.
    if (!co_await reach(QStringLiteral("a call from a table"), called, QStringLiteral("table-call"),
                        30000))
        co_return false;
    // Both are copied now: the key names the confirm button, and the sender is printed after the
    // list has become empty, when there is no first entry to read.
    const QString key = online.state().notify.first().key();
    const QString sender = online.state().notify.first().sender;
    if (!co_await tap(QStringLiteral("notifyCounter")))
        co_return false;
    if (!co_await reach(
            QStringLiteral("the notifications"),
            [this] { return currentScreenName() == QLatin1String("notificationListScreen"); },
            QStringLiteral("notifications")))
        co_return false;

    // The cashier confirms the call; the dialog asks first.
    if (!co_await tap(QStringLiteral("notifyConfirm_") + key))
        co_return false;
    if (!co_await shown(QStringLiteral("confirmOk")))
        co_return false;
    if (!co_await step(QStringLiteral("notification-confirm")))
        co_return false;
    if (!co_await tap(QStringLiteral("confirmOk")))
        co_return false;
    const auto answered = [&online] { return online.state().notify.isEmpty(); };
    if (!co_await reach(QStringLiteral("the call answered"), answered,
                        QStringLiteral("notification-answered")))
        co_return false;
    if (!co_await tap(QStringLiteral("notifyListBack")))
        co_return false;
    std::printf("walkthrough: the call from table %s answered\n", qPrintable(sender));
    std::fflush(stdout);
    co_return true;
}
