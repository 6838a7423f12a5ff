#include "app.h"
#include "feedback/navigatorkey.h"
#include "feedback/toastui.h"
#include "sale/salepagecontroller.h"
#include "scripting.h"
#include "state/onlinebloc.h"
#include "walkthrough.h"

#include <QQuickWindow>

#include <cstdio>

QCoro::Task<bool> Walkthrough::answerTableCall()
{
    OnlineBloc &online = m_app.onlineBloc();
    if (QObject *main = screenController();
        main && currentScreenName() == QLatin1String("mainScreen"))
        QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("home")));

    // A customer calls the staff from the table's QR code: the bell on the sale screen counts it.
    const auto called = [&online] { return !online.state().notify.isEmpty(); };
    if (!co_await reach(QStringLiteral("a call from a table"), called, QStringLiteral("table-call"),
                        30000))
        co_return false;
    auto *page = salePage() ? salePage()->property("page").value<SalePageController *>() : nullptr;
    if (!page) {
        std::fprintf(stderr, "walkthrough: the sale page is not there\n");
        co_return false;
    }
    page->notifyfood(QStringLiteral("notify"));
    const auto listShown
        = [this] { return currentScreenName() == QLatin1String("notificationListScreen"); };
    if (!co_await reach(QStringLiteral("the notifications"), listShown,
                        QStringLiteral("notifications")))
        co_return false;

    // The cashier confirms the call; the dialog asks first.
    QObject *list = screenController();
    const QVariantList notices = list ? list->property("notifications").toList() : QVariantList{};
    if (notices.isEmpty()) {
        std::fprintf(stderr, "walkthrough: the notification list is empty\n");
        co_return false;
    }
    const QVariantMap notice = notices.first().toMap();
    std::optional<int> dialog;
    const QMetaObject::Connection asked
        = QObject::connect(m_app.navigator(), &NavigatorKey::confirmRequested,
                           [&dialog](int id, const QString &, const QString &) { dialog = id; });
    QMetaObject::invokeMethod(list, "confirm",
                              Q_ARG(QString, notice.value(QStringLiteral("key")).toString()));
    const bool shown = co_await reach(
        QStringLiteral("the confirmation"), [&dialog] { return dialog.has_value(); },
        QStringLiteral("notification-confirm"));
    QObject::disconnect(asked);
    if (!shown)
        co_return false;
    ToastUi::resolveConfirm(*dialog, ToastUi::ConfirmChoice::Confirm);
    const auto answered = [&online] { return online.state().notify.isEmpty(); };
    if (!co_await reach(QStringLiteral("the call answered"), answered,
                        QStringLiteral("notification-answered")))
        co_return false;
    m_app.navigator()->pop();
    std::printf("walkthrough: the call from table %s answered\n",
                qPrintable(notice.value(QStringLiteral("sender")).toString()));
    std::fflush(stdout);
    co_return true;
}
