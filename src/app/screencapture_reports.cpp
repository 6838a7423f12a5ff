/*
 * Shoots the reports, the sale screen's tools sheet and the paid receipts for the size and
 * language the caller has set. The main screen supplies a controller that selects the drawer entry
 * and a report sheet whose own controller takes the days. Start and end are picked before the
 * sheet is accepted, and the report is shot after a wait for its rows. The stack is emptied at the
 * end.
 */
#include "app.h"
#include "screencapture.h"
#include "scripting.h"
#include "state/logicbloc.h"

#include <QQuickWindow>

#include <cstdio>

QCoro::Task<bool> ScreenCapture::shootReports(QSize size)
{
    co_await openMainScreen();
    QObject *mainScreen = Scripting::findItem(m_window, QStringLiteral("mainScreen"));
    QObject *main = mainScreen ? mainScreen->property("controller").value<QObject *>() : nullptr;
    QObject *sheet = mainScreen ? mainScreen->property("reportSheet").value<QObject *>() : nullptr;
    if (!main || !sheet) {
        std::fprintf(stderr, "reports not captured (main screen %s, controller %s, sheet %s)\n",
                     mainScreen ? "found" : "missing", main ? "found" : "missing",
                     sheet ? "found" : "missing");
        co_return false;
    }
    QObject *dates = sheet->property("controller").value<QObject *>();
    bool ok = true;
    const QDate today = QDate::currentDate();
    // One report: the sheet with its days, then the page once its rows are in.
    const auto report = [&](QString key, QDate from, QDate to, QString name) -> QCoro::Task<bool> {
        QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, key));
        bool picked = false;
        // The variable is there to match the bool the method returns and is not read afterwards.
        QMetaObject::invokeMethod(dates, "pickStart", Q_RETURN_ARG(bool, picked),
                                  Q_ARG(QDateTime, QDateTime(from, QTime(0, 0))));
        QMetaObject::invokeMethod(dates, "pickEnd", Q_RETURN_ARG(bool, picked),
                                  Q_ARG(QDateTime, QDateTime(to, QTime(0, 0))));
        bool shot = co_await shoot(name + QStringLiteral("-sheet"), size);
        QMetaObject::invokeMethod(dates, "accept");
        co_await settle(1500);
        shot &= co_await shoot(name, size);
        co_return shot;
    };
    ok &= co_await report(QStringLiteral("saledoc"), today.addDays(-1), today.addDays(-1),
                          QStringLiteral("report-day"));
    // From 30 days ago to yesterday makes 30 days, both ends counted; today is left out.
    ok &= co_await report(QStringLiteral("saledoc"), today.addDays(-30), today.addDays(-1),
                          QStringLiteral("report-month"));
    ok &= co_await report(QStringLiteral("salebyproduct"), today.addDays(-30), today.addDays(-1),
                          QStringLiteral("report-products"));
    // A range the sheet refuses.
    QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("saledoc")));
    bool picked = false;
    QMetaObject::invokeMethod(dates, "pickStart", Q_RETURN_ARG(bool, picked),
                              Q_ARG(QDateTime, QDateTime(today, QTime(0, 0))));
    // The end lies three days before the start. The sheet is not accepted here, so it stays open
    // for the next two shots.
    QMetaObject::invokeMethod(dates, "pickEnd", Q_RETURN_ARG(bool, picked),
                              Q_ARG(QDateTime, QDateTime(today.addDays(-3), QTime(0, 0))));
    ok &= co_await shoot(QStringLiteral("report-sheet-refused"), size);
    // "ເຄຍ": the branch and warehouse list over the sheet, which waits behind it.
    QMetaObject::invokeMethod(dates, "openStock");
    ok &= co_await shoot(QStringLiteral("report-sheet-stock"), size);
    // Takes only the list away; the sheet behind it is closed separately below.
    m_app.navigator()->pop();
    co_await settle();
    QMetaObject::invokeMethod(sheet, "close");
    QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("home")));

    // The sale screen's tools, then the paid receipts and a receipt's preview.
    QObject *tools = Scripting::toolsSheet(m_window);
    if (!tools) {
        std::fprintf(stderr, "tools sheet not captured\n");
        co_return false;
    }
    QMetaObject::invokeMethod(tools, "open");
    ok &= co_await shoot(QStringLiteral("tools"), size);
    QObject *receipts = tools->property("controller").value<QObject *>();
    QMetaObject::invokeMethod(receipts, "openReceipts");
    co_await settle(1200);
    ok &= co_await shoot(QStringLiteral("receipts"), size);
    QObject *list = screenController();
    const QVariantList rows = list ? list->property("receipts").toList() : QVariantList{};
    // With no receipts the preview is left out and the result stays as it is.
    if (list && !rows.isEmpty()) {
        QMetaObject::invokeMethod(list, "preview",
                                  Q_ARG(QString, rows.first().toMap().value("id").toString()));
        co_await settle(1500);
        ok &= co_await shoot(QStringLiteral("receipt-preview"), size);
        QObject *screen = Scripting::topScreen(m_window);
        if (auto *preview = screen ? screen->property("previewPopup").value<QObject *>() : nullptr)
            QMetaObject::invokeMethod(preview, "close");
        co_await settle();
    }
    popToStart();
    co_return ok;
}
