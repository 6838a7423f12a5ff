/*
 * Prints the newest paid receipt again, then opens the sales report for today and counts its
 * bills. Progress is read from properties of the screens' controllers and from the logic state,
 * next to what the window shows. It needs sales paid earlier the same day: the reprint needs a
 * receipt in the list, and the report wait needs at least one bill.
 */
#include "app.h"
#include "scripting.h"
#include "state/logicbloc.h"
#include "walkthrough.h"

#include <QDate>
#include <QQuickItem>

#include <cstdio>

QCoro::Task<bool> Walkthrough::receiptsAndReport()
{
    LogicBloc &logic = m_app.logicBloc();

    // The paid receipts from the side bar, the newest at the top, printed again.
    if (!co_await tap(QStringLiteral("sideReceipts")))
        co_return false;
    if (!co_await waitFor(QStringLiteral("the paid receipts"), [this] {
            return currentScreenName() == QLatin1String("receiptListScreen");
        }))
        co_return false;
    QQuickItem *reprint = co_await shown(QStringLiteral("receiptReprint0"), 15000);
    if (!reprint)
        co_return false;
    if (!co_await step(QStringLiteral("receipts")))
        co_return false;
    // Fetched before the click, while the receipt list is the screen on top. Its reprinting
    // property tells when the print is over; a null controller never meets the wait, which then
    // fails.
    QObject *list = Scripting::topController(m_window);
    if (!co_await tapItem(reprint))
        co_return false;
    if (!co_await reach(
            QStringLiteral("the receipt printed again"),
            [list] { return list && !list->property("reprinting").toBool(); },
            QStringLiteral("reprinted"), 30000))
        co_return false;
    if (!co_await tap(QStringLiteral("receiptListBack")))
        co_return false;
    if (!co_await waitFor(QStringLiteral("the main screen"), [this] {
            return currentScreenName() == QLatin1String("mainScreen");
        }))
        co_return false;

    // The report by document: the date sheet, then the page.
    if (!co_await drawerTo(QStringLiteral("saledoc"), QStringLiteral("reports")))
        co_return false;
    if (!co_await shown(QStringLiteral("dateFilterReport")))
        co_return false;
    if (!co_await step(QStringLiteral("report-sheet")))
        co_return false;
    // Today as both ends of the range, clicked on the calendar as a manager would.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Start and end each open their own calendar, so the day is picked and confirmed twice. The
    // day is worked out once before the loop, so both ends match even if midnight passes in
    // between.
    for (const QString field : {QStringLiteral("dateFilterStart"), QStringLiteral("dateFilterEnd")}) {
        if (!co_await tap(field))
            co_return false;
        if (!co_await tap(QStringLiteral("calendarDay_") + today))
            co_return false;
        if (!co_await tap(QStringLiteral("dateFilterPickerOk")))
            co_return false;
        // The next click needs the calendar out of the way, as a covered target fails. The days
        // may be gone or merely hidden, and both count, once the popups have stopped moving.
        if (!co_await waitFor(QStringLiteral("the calendar shut"), [this] {
                QQuickItem *days = m_input.find(QStringLiteral("dateFilterDays"));
                return (!days || !days->isVisible()) && m_input.popupsAtRest();
            }))
            co_return false;
    }
    if (!co_await step(QStringLiteral("report-range")))
        co_return false;
    if (!co_await tap(QStringLiteral("dateFilterReport")))
        co_return false;
    // The controller stays null when the screen is not found or has no such object, and the
    // condition below is then false.
    QObject *mainScreen = Scripting::findItem(m_window, QStringLiteral("mainScreen"));
    QObject *main = mainScreen ? mainScreen->property("controller").value<QObject *>() : nullptr;
    // Page index 2 alone is not enough: the bills must have arrived as well, so an empty report
    // does not pass.
    const auto reportShown = [&] {
        return main && main->property("pageIndex").toInt() == 2
            && !logic.state().saledoc.isEmpty();
    };
    if (!co_await reach(QStringLiteral("the report"), reportShown, QStringLiteral("report-day"),
                        15000))
        co_return false;
    std::printf("walkthrough: the newest receipt printed again, %d bills in the report\n",
                int(logic.state().saledoc.size()));
    std::fflush(stdout);
    const bool home = co_await drawerTo(QStringLiteral("home"));
    co_return home;
}
