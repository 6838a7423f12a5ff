#include "app.h"
#include "scripting.h"
#include "state/logicbloc.h"
#include "walkthrough.h"

#include <QQuickWindow>

#include <cstdio>

QCoro::Task<bool> Walkthrough::receiptsAndReport()
{
    LogicBloc &logic = m_app.logicBloc();
    QObject *mainScreen = Scripting::findItem(m_window, QStringLiteral("mainScreen"));
    QObject *main = mainScreen ? mainScreen->property("controller").value<QObject *>() : nullptr;
    QObject *tools = Scripting::toolsSheet(m_window);
    QObject *sheet = mainScreen ? mainScreen->property("reportSheet").value<QObject *>() : nullptr;
    if (!main || !tools || !sheet) {
        std::fprintf(stderr, "walkthrough: no tools sheet or report sheet\n");
        co_return false;
    }

    // The tools sheet, then the paid receipts with the newest at the top.
    QMetaObject::invokeMethod(tools, "open");
    if (!co_await reach(
            QStringLiteral("the tools sheet"), [&] { return tools->property("opened").toBool(); },
            QStringLiteral("tools")))
        co_return false;
    QMetaObject::invokeMethod(tools->property("controller").value<QObject *>(), "openReceipts");
    const auto listShown = [&] {
        return currentScreenName() == QLatin1String("receiptListScreen")
            && !logic.state().receiptdoc.isEmpty();
    };
    if (!co_await reach(QStringLiteral("the paid receipts"), listShown, QStringLiteral("receipts")))
        co_return false;

    // The newest receipt, the sale just made, printed again.
    QObject *list = screenController();
    const QVariantList rows = list ? list->property("receipts").toList() : QVariantList{};
    if (rows.isEmpty())
        co_return false;
    const QString newest = rows.first().toMap().value(QStringLiteral("id")).toString();
    QMetaObject::invokeMethod(list, "reprint", Q_ARG(QString, newest));
    if (!co_await waitFor(QStringLiteral("the reprint starting"),
                          [&] { return list->property("reprinting").toBool(); }))
        co_return false;
    if (!co_await reach(
            QStringLiteral("the receipt printed again"),
            [&] { return !list->property("reprinting").toBool(); }, QStringLiteral("reprinted"),
            30000))
        co_return false;
    QMetaObject::invokeMethod(list, "back");
    if (!co_await waitFor(QStringLiteral("the main screen"),
                          [&] { return currentScreenName() == QLatin1String("mainScreen"); }))
        co_return false;

    // The day's report by document: the date sheet, which starts on today, then the page.
    QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("saledoc")));
    if (!co_await reach(
            QStringLiteral("the date sheet"), [&] { return sheet->property("opened").toBool(); },
            QStringLiteral("report-sheet")))
        co_return false;
    QMetaObject::invokeMethod(sheet->property("controller").value<QObject *>(), "accept");
    const auto reportShown = [&] {
        return main->property("pageIndex").toInt() == 2 && !logic.state().saledoc.isEmpty()
            && !sheet->property("visible").toBool();
    };
    if (!co_await reach(QStringLiteral("the day's report"), reportShown,
                        QStringLiteral("report-day"), 15000)) {
        const auto &f = logic.state().filter;
        std::fprintf(stderr, "walkthrough: page %d, %d bills, sheet %d, from %s to %s\n",
                     main->property("pageIndex").toInt(), int(logic.state().saledoc.size()),
                     int(sheet->property("visible").toBool()),
                     f.isEmpty() ? "-" : qPrintable(f.first().date1.toString(Qt::ISODate)),
                     f.isEmpty() ? "-" : qPrintable(f.first().date2.toString(Qt::ISODate)));
        co_return false;
    }
    std::printf("walkthrough: receipt %s printed again, %d bills in the day's report\n",
                qPrintable(newest), int(logic.state().saledoc.size()));
    std::fflush(stdout);
    co_return true;
}
