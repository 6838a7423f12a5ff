/*
 * Drives the kitchen-order and notification screen controller against a signed-in or bare till, a
 * simulated backend and a simulated receipt printer. Test data goes in as events on the till's
 * online state, the controller reads that state back as rows, and its actions are then checked in
 * the in-memory state, the device's store and on the printer. The backend simulator is shared by
 * the whole class, while tests that look at state build their own till, so no queue or notice
 * passes from one to the next. Where stored notices matter, the till also gets a temporary folder
 * of its own.
 */
#include "db/ordermessagedao.h"
#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "feedback/toastui.h"
#include "notify/notifylocalstorage.h"
#include "printing/printworker.h"
#include "sale/notifycontroller.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Takes kitchen lines and no receipts, so a job on this printer can't be a receipt. It bears the
// same name, "Kitchen", that line() writes into a row's printer field; change both together.
PrinterConfig kitchenPrinter(quint16 port)
{
    PrinterConfig c;
    c.id = QStringLiteral("pc_kitchen");
    c.name = QStringLiteral("Kitchen");
    c.model = QStringLiteral("Ethernet");
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.port = port;
    c.paperWidth = QStringLiteral("80 mm");
    c.printReceipts = false;
    c.printkitchen = true;
    return c;
}

// The key is expected to be built as sender, toUser and a suffix joined by "_": "4_order-7_a"
// matches sender "4" and toUser "order-7" set here. Quantity and total are strings, as the model
// holds them.
NotiOrderOneItem line(const QString &key, const QString &name, const QString &createdAt)
{
    NotiOrderOneItem l;
    l.ids = key;
    l.toUser = QStringLiteral("order-7");
    l.sender = QStringLiteral("4");
    l.createdAt = createdAt;
    l.item = QStringLiteral("SKU1");
    l.name = name;
    l.qty = QStringLiteral("2");
    l.total = QStringLiteral("60000");
    l.printer = QStringLiteral("Kitchen");
    l.remark = QStringLiteral("ບໍ່ເຜັດ");
    return l;
}

// Builds the raw message as the server would send it, with the timestamp as text. The table
// follows a "store1-" prefix that the till strips: table "3" goes in as "store1-3" and is held
// with sender "3".
Json notice(const QString &table, const QString &source, qint64 timestamp)
{
    return Json{{"sender", sstr(QStringLiteral("store1-") + table)},
                {"message", sstr(source)},
                {"timestamp", sstr(QString::number(timestamp))},
                {"source", sstr(source)}};
}

// Reads the store on the device, not the in-memory queue, so a test can tell whether an action
// reached both.
QStringList storedKeys(SignedInTill &t)
{
    QStringList keys;
    for (const NotiOrderOneItem &l : t.session().kitchenLines().getOldestAll())
        keys << l.ids;
    return keys;
}

} // namespace

// The kitchen-order and notification screens on a till's own queue, store and printer.
class TestNotifyScreens : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before a till is built, so that standard locations resolve to Qt's test
        // folders and not to the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
    }

    // A line dropped with "×" leaves the queue and the store and never prints; a line
    // printed again comes back under a new key and reaches the kitchen printer.
    void dropOneLineAndPrintAnotherAgain()
    {
        // Declared before the till and the worker, so it is destroyed after them and the printer's
        // port outlives whatever may still print to it.
        EscPosSim printer;
        QVERIFY(printer.port() != 0);
        SignedInTill t;
        t.logic().add(addPrinterEvent{QStringLiteral("load"), {kitchenPrinter(printer.port())}});
        const QList<NotiOrderOneItem> lines{
            line(QStringLiteral("4_order-7_a"), QStringLiteral("ເຝີ"), QStringLiteral("10:01")),
            line(QStringLiteral("4_order-7_b"), QStringLiteral("ລາບ"), QStringLiteral("10:02"))};
        // The store and the queue are filled separately with the same keys, since the actions
        // below must change both.
        for (const NotiOrderOneItem &l : lines)
            QVERIFY(syncAwait(t.session().kitchenLines().insertOrders(l)) > 0);
        t.online().add(eventOrderMsg{QStringLiteral("add"), lines, {}});

        NotifyController screen(t.session());
        // No print worker runs yet, so both lines stay queued while the screen's actions are
        // checked.
        QCOMPARE(screen.lineCount(), 2);
        const QVariantList groups = screen.orderGroups();
        // Both lines share sender "4" and toUser "order-7", so they fall into one group.
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().toMap().value("sender").toString(), QStringLiteral("4"));
        QCOMPARE(groups.first().toMap().value("lines").toList().first().toMap().value("text"),
                 QVariant(QStringLiteral("2 x ເຝີ")));

        screen.dropLine(QStringLiteral("4_order-7_a"));
        QCOMPARE(screen.lineCount(), 1);
        QCOMPARE(storedKeys(t), QStringList{QStringLiteral("4_order-7_b")});

        QVERIFY(syncAwait(screen._printting(QStringLiteral("4_order-7_b"))));
        QVERIFY(!screen.requeueing());
        const QList<NotiOrderOneItem> queued = t.online().state().orderoflineitem;
        QCOMPARE(queued.size(), 1);
        const NotiOrderOneItem again = queued.first();
        // The key keeps its sender and order prefix and gets a new suffix, while name, remark and
        // original time are carried over. The kitchen therefore still sees when the dish was first
        // ordered, 10:02.
        QVERIFY(again.ids.startsWith(QStringLiteral("4_order-7_")));
        QVERIFY(again.ids != QStringLiteral("4_order-7_b"));
        QCOMPARE(again.name, QStringLiteral("ລາບ"));
        QCOMPARE(again.remark, QStringLiteral("ບໍ່ເຜັດ"));
        QCOMPARE(again.createdAt, QStringLiteral("10:02"));
        // Just the new key is left: the old row was replaced, not joined by a second one.
        QCOMPARE(storedKeys(t), QStringList{again.ids});

        // The kitchen printer gets the line printed again, and only that one.
        PrintWorker worker(t.online(), t.logic());
        // Started after the drop and the requeue, so what prints is exactly what those two left
        // behind.
        worker.start();
        QVERIFY(printer.waitForJob(1, 15000));
        QTRY_VERIFY_WITH_TIMEOUT(t.online().state().orderoflineitem.isEmpty(), 10000);
        QTRY_VERIFY(storedKeys(t).isEmpty());
        // Counted after the queue and the store have emptied; checked sooner, a second job still
        // on its way could be missed.
        QCOMPARE(printer.jobCount(), 1);
        QVERIFY(printer.hasJobImage(1));
    }

    // The chips: bill requests alone under "ເຊັກບິນ"; a bank payment only under "ທັງໝົດ".
    void filterChips_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("kinds");
        // Rows come in the order the notices were added. The unknown source "something-else" is
        // shown as a staff call, which is why "callstaff" appears twice here and under its own
        // chip.
        QTest::newRow("all") << QStringLiteral("all")
                             << QStringList{"callstaff", "myorder", "bill", "bank", "callstaff"};
        QTest::newRow("bill") << QStringLiteral("bill") << QStringList{"bill"};
        QTest::newRow("call staff")
            << QStringLiteral("callstaff") << QStringList{"callstaff", "callstaff"};
        QTest::newRow("food") << QStringLiteral("myorder") << QStringList{"myorder"};
    }
    void filterChips()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, kinds);
        SignedInTill t;
        // Goes up by one per notice, so no two share a timestamp, which is part of a notice's key.
        qint64 at = 1718000000000;
        for (const char *source : {"ruk-qrcode-callstaff", "ruk-qrcode-myorder", "ruk-qrcode-bill",
                                   "laoqr-bank", "something-else"})
            t.online().add(MessageReciptEventAdd{QStringLiteral("notify"),
                                                 notice(QString::number(at % 7), source, at++)});
        NotifyController screen(t.session());
        screen.setFilter(filter);
        QStringList shown;
        for (const QVariant &n : screen.notifications())
            shown << n.toMap().value("kind").toString();
        QCOMPARE(shown, kinds);
        // The count ignores the chip: under "bill" one notice is shown, yet the count stays 5.
        QCOMPARE(screen.notificationCount(), 5);
    }

    // Who a call comes from: the sender follows the signed-in store's id, which may itself hold
    // "-"; the list shows the table the sender names ("T4" is table 4).
    void tableFromSender_data()
    {
        // "from" and "toUser" are what the till's state holds after splitting the sender; "table"
        // is what the screen makes of "from".
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("toUser");
        QTest::addColumn<QString>("table");
        const QString store = SignedInTill::demoStore;
        QTest::newRow("this store, a table's QR page") << store + "-T4"
                                                       << "T4" << store << "4";
        QTest::newRow("this store, a bare table id") << store + "-12"
                                                     << "12" << store << "12";
        QTest::newRow("a store id without dashes") << "store1-T7"
                                                   << "T7"
                                                   << "store1"
                                                   << "7";
        // The split is at the last dash when the store is not the signed-in one: "other-shop-9-T2"
        // gives "other-shop-9" and "T2".
        QTest::newRow("another store whose id has dashes") << "other-shop-9-T2"
                                                           << "T2"
                                                           << "other-shop-9"
                                                           << "2";
        // With no dash to split at, the whole sender serves as both parts.
        QTest::newRow("no store") << "T9"
                                  << "T9"
                                  << "T9"
                                  << "9";
        // The leading "T" is dropped before a number but belongs to the name in "Terrace".
        QTest::newRow("a table named, not numbered") << store + "-Terrace"
                                                     << "Terrace" << store << "Terrace";
    }
    void tableFromSender()
    {
        QFETCH(QString, sender);
        QFETCH(QString, from);
        QFETCH(QString, toUser);
        QFETCH(QString, table);
        QTemporaryDir folder;
        // The folder is new for each row, so a notice stored by an earlier row can't upset the
        // count of 1 below.
        SignedInTill t({}, {}, folder.path());
        // Signing in gives the till its store id, which the first rows need to be matched against.
        QVERIFY(t.signIn());
        t.online().add(MessageReciptEventAdd{QStringLiteral("notify"),
                                             Json{{"sender", sstr(sender)},
                                                  {"message", "ເອີ້ນພະນັກງານ"},
                                                  {"timestamp", "1718000000001"},
                                                  {"source", "ruk-qrcode-callstaff"}}});
        QCOMPARE(t.online().state().notify.size(), 1);
        QCOMPARE(t.online().state().notify.first().sender, from);
        QCOMPARE(t.online().state().notify.first().toUser, toUser);
        NotifyController screen(t.session());
        const QVariantList shown = screen.notifications();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().toMap().value("table").toString(), table);
        // The key joins the held sender, not the displayed table, to the timestamp: "T4" gives
        // "T41718000000001".
        QCOMPARE(shown.first().toMap().value("key").toString(),
                 from + QStringLiteral("1718000000001"));
    }

    // A screen binds to the controller's lists before the session reaches it: once it does,
    // the lists say they changed, so "All" shows the calls already held.
    void listsAnnounceThemselvesWhenTheSessionArrives()
    {
        SignedInTill t;
        t.online().add(MessageReciptEventAdd{
            QStringLiteral("notify"),
            notice(QStringLiteral("4"), QStringLiteral("ruk-qrcode-callstaff"), 1)});
        NotifyController screen;
        QCOMPARE(screen.notifications().size(), 0);
        // The spies are attached before setSession, or the signals it emits would go unseen.
        QSignalSpy notices(&screen, &NotifyController::notificationsChanged);
        QSignalSpy lines(&screen, &NotifyController::linesChanged);
        screen.setSession(&t.session());
        QVERIFY(notices.size() >= 1);
        QVERIFY(lines.size() >= 1);
        QCOMPARE(screen.filter(), QStringLiteral("all"));
        QCOMPARE(screen.notifications().size(), 1);
    }

    // Confirming a staff call, after the question: the notice leaves the list and the device's
    // store, and stays gone after a restart. (A bank payment's notice leaves only once its
    // sale is posted: tst_laoqrpayment.)
    void confirmRemovesTheStoredNotice_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("asks");
        QTest::newRow("call staff") << QStringLiteral("ruk-qrcode-callstaff") << true;
    }
    void confirmRemovesTheStoredNotice()
    {
        QFETCH(QString, source);
        QFETCH(bool, asks);
        // Outlives both tills: the second opens the same folder to stand for a restart.
        QTemporaryDir folder;
        {
            SignedInTill t({}, {}, folder.path());
            QVERIFY(t.signIn());
            t.online().add(MessageReciptEventAdd{
                QStringLiteral("notify"), notice(QStringLiteral("3"), source, 1718000000001)});
            t.online().add(MessageReciptEventAdd{
                QStringLiteral("notify"),
                notice(QStringLiteral("5"), QStringLiteral("ruk-qrcode-myorder"), 1718000000002)});
            // Adding the events alone stored both notices; this makes the count of 1 after the
            // confirmation mean a removal.
            QCOMPARE(t.session().notifications().loadMessages().size(), 2);
            int asked = 0;
            connect(&t.navigator(), &NavigatorKey::confirmRequested, this, [&](int id) {
                ++asked;
                // Answers from the event loop, once the handler has returned, as a cashier's tap
                // would, while syncAwait below is waiting.
                QTimer::singleShot(
                    0, [id] { ToastUi::resolveConfirm(id, ToastUi::ConfirmChoice::Confirm); });
            });
            NotifyController screen(t.session());
            // Requests made by signing in lie before this mark and are left out of the search
            // below.
            const qsizetype mark = m_sim.requests().size();
            // The argument is the notice's key, sender "3" followed by its timestamp, as the list
            // hands it out.
            syncAwait(screen._onItemTapped(QStringLiteral("3") + QStringLiteral("1718000000001")));
            QCOMPARE(asked, asks ? 1 : 0);
            QCOMPARE(t.online().state().notify.size(), 1);
            QCOMPARE(t.online().state().notify.first().sender, QStringLiteral("5"));
            QCOMPARE(t.session().notifications().loadMessages().size(), 1);
            // A bank payment looks for the table's open order to settle it.
            bool askedOrders = false;
            const QList<Json> all = m_sim.requests();
            for (qsizetype i = mark; i < all.size(); ++i)
                askedOrders |= all[i].value("path", "").find("/api/rukorder") != std::string::npos;
            QCOMPARE(askedOrders, !asks);
        }
        // Built after the first till's scope has closed, so what it loads can come from nowhere
        // but the folder.
        SignedInTill again({}, {}, folder.path());
        const QList<Message> kept = again.session().notifications().loadMessages();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().sender, QStringLiteral("5"));
    }

    // The kitchen display's ages.
    void formatAgo_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("45 s") << 45 << QStringLiteral("45s ago");
        // 750 seconds is 12.5 minutes; the odd 30 seconds are dropped, not rounded up.
        QTest::newRow("12 min") << 12 * 60 + 30 << QStringLiteral("12m ago");
        QTest::newRow("3 h 5 min") << 3 * 3600 + 5 * 60 << QStringLiteral("3h 5m ago");
    }
    void formatAgo()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // A fixed time passed in as "now" keeps the result independent of the clock.
        const QDateTime now(QDate(2025, 3, 10), QTime(12, 0));
        QCOMPARE(NotifyController::_formatAgo(now.addSecs(-seconds), now), text);
    }
};

QTEST_MAIN(TestNotifyScreens)
#include "tst_notifyscreens.moc"
