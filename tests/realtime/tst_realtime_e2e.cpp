/*
 * Runs a whole till against a simulated backend and simulated printers, following customer orders
 * from the socket event to the printed ticket image. One Till is started in initTestCase() and
 * shared, so tables, cues, seen lines and registrations carry over from test to test, and the test
 * that takes the server down has to come last. Orders go in through emitToStore(), an HTTP hook of
 * the simulator. Results are read from the till's state, the printers' jobs and the simulator's
 * list of sockets. Tests that print load their own printers first and wait for the till to be idle
 * before those go out of scope.
 */
#include "realtimetill.h"

#include <QCoroNetworkReply>
#include <QGuiApplication>
#include <QTest>

using namespace realtimetill;

namespace {

// Counts the session's planned reconnects from its log lines.
int g_reconnectsPlanned = 0;
// The handler in place before initTestCase(). countReconnects() calls it without a null check, so
// it must be set from the return value of the installation; cleanupTestCase() puts it back.
QtMessageHandler g_previousHandler = nullptr;

void countReconnects(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The prefix has to match the session's log text exactly. If that wording changes, the counter
    // stays still and serverRestartRegistersAgain() times out.
    if (text.startsWith(QLatin1String("[Socket] reconnect in")))
        ++g_reconnectsPlanned;
    // Messages are passed on whether or not they were counted, so the test output keeps its log.
    g_previousHandler(type, context, text);
}

// Sends a POST when there is a body and a GET when there is none. The url and body are taken by
// value, so the coroutine owns them for as long as it is suspended.
QCoro::Task<Json> hook(QNetworkAccessManager *nam, QString url, std::optional<Json> body)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply
        = body ? nam->post(request, QByteArray::fromStdString(body->dump())) : nam->get(request);
    co_await qCoro(reply).waitForFinished();
    const QByteArray answer = reply->readAll();
    // Freed later by the event loop; the bytes have already been copied out by readAll().
    reply->deleteLater();
    // With exceptions switched off, an answer that is not JSON becomes a discarded value instead
    // of a throw.
    co_return Json::parse(answer.toStdString(), nullptr, false);
}

} // namespace

class TestRealtimeE2e : public QObject
{
    Q_OBJECT

    std::unique_ptr<Till> m_till;
    // Carries the test's own requests to the simulator; it is not handed to the till.
    QNetworkAccessManager m_nam;
    // The simulator brought back on its old port after a restart.
    std::unique_ptr<QProcess> m_restarted;

    // The sockets connected to the server, each with its rooms.
    Json serverSockets()
    {
        const Json answer = syncAwait(
            hook(&m_nam, m_till->sim.origin() + QStringLiteral("/__sim/sockets"), std::nullopt));
        return answer.value("sockets", Json::array());
    }

    // Emits to the store's room; the number of sockets the server reached.
    int emitToStore(const QString &event, const Json &payload)
    {
        const Json body = {{"event", sstr(event)}, {"payload", payload}, {"to", sstr(kStore)}};
        const Json answer
            = syncAwait(hook(&m_nam, m_till->sim.origin() + QStringLiteral("/__sim/emit"), body));
        // -1 marks an answer without a count, which keeps it apart from an event that reached no
        // socket.
        return answer.value("delivered", -1);
    }

    // Collects the lines of one order out of all those the till has seen since it started, since
    // that list is shared by the tests.
    [[nodiscard]] QList<NotiOrderOneItem> seenLinesOf(const QString &group) const
    {
        QList<NotiOrderOneItem> lines;
        for (const NotiOrderOneItem &line : std::as_const(m_till->seen)) {
            // The underscore belongs to the comparison: without it, burst1 would also match the
            // lines of burst10 to burst19.
            if (line.toUser.startsWith(group + QLatin1Char('_')))
                lines << line;
        }
        // Lines may have been seen in any order; sorting by item lets callers use fixed positions
        // in the list.
        std::sort(lines.begin(), lines.end(),
                  [](const auto &a, const auto &b) { return a.item < b.item; });
        return lines;
    }

    // Call this before emitting an order: the ports belong to printer simulators local to one
    // test, and the list decides where tickets go.
    void loadPrinters(const QList<PrinterConfig> &printers)
    {
        m_till->logic->add(addPrinterEvent{QStringLiteral("load"), printers});
    }

    // Starts the simulator again on its old port and data folder, as a restarted server
    // looks to a client.
    bool startAgainOn(const QString &port, QString *error)
    {
        m_restarted = std::make_unique<QProcess>();
        m_restarted->setProgram(QStandardPaths::findExecutable(QStringLiteral("node")));
        // Port, data folder and key are those of the first process, so the running till can
        // reconnect without any change to its settings.
        m_restarted->setArguments({QStringLiteral(RUKVAD_SOURCE_DIR "/tools/backend-sim/server.js"),
                                   QStringLiteral("--port"), port, QStringLiteral("--data"),
                                   m_till->sim.dataDir(), QStringLiteral("--api-key"),
                                   BackendSimulator::apiKey()});
        // Just the error channel is passed through. Standard output stays readable here, since the
        // start-up line is read from it.
        m_restarted->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_restarted->start();
        QByteArray line;
        const QDeadlineTimer deadline(20000);
        // Each wait gets only the time left, so output arriving in small pieces cannot stretch the
        // 20 seconds. A process that dies makes waitForReadyRead() return false, which ends the
        // loop early with whatever was read.
        while (!line.contains('\n') && !deadline.hasExpired()
               && m_restarted->waitForReadyRead(int(deadline.remainingTime())))
            line += m_restarted->readAllStandardOutput();
        // The line must name the requested port: for 5000 it has to contain ":5000/apipos".
        // Otherwise the text read so far goes into the error.
        if (!line.contains(":" + port.toUtf8() + "/apipos")) {
            *error = QStringLiteral("the simulator did not come back on port ") + port + ": "
                + QString::fromUtf8(line);
            return false;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Number formatting then does not vary with the settings of the machine running the test.
        QLocale::setDefault(QLocale::c());
        // Installed before the till starts, so the counter misses no reconnect the session plans.
        g_previousHandler = qInstallMessageHandler(countReconnects);
        m_till = std::make_unique<Till>();
        QString error;
        QVERIFY2(m_till->start(&error), qPrintable(error));
        // Status 1 and a total of 45000 are starting values that the first order test expects to
        // see changed to 2 and 0.
        TableModel table;
        table.id = QStringLiteral("T7");
        table.status = QStringLiteral("1");
        table.total = 45000;
        m_till->logic->add(TableEventload{QStringLiteral("load"), {table}});
        // The tests expect an emit to the store's room to reach one socket, so none may begin
        // before the till has registered.
        QTRY_COMPARE_WITH_TIMEOUT(m_till->registrations().size(), 1, 10000);
    }

    void cleanupTestCase()
    {
        // The restarted simulator writes into the till's folder: it stops first.
        m_till->socket->disconnectCurrent();
        // Null unless serverRestartRegistersAgain() got as far as starting it. The process is
        // asked to end first and killed only after three seconds.
        if (m_restarted) {
            m_restarted->terminate();
            if (!m_restarted->waitForFinished(3000))
                m_restarted->kill();
        }
        // The till goes before the handler is restored, so what it logs while closing still passes
        // through countReconnects().
        m_till.reset();
        qInstallMessageHandler(g_previousHandler);
    }

    // Sends five items and expects two tickets. p1 and p2 name kitchen printers; p3 names a
    // printer without kitchen printing, p4 names none, and p5 names one that is not configured.
    void customerOrderPrintsOnKitchenPrintersOnly()
    {
        EscPosSim kitchen;
        EscPosSim bar;
        EscPosSim cashier;
        // A port of zero fails here at once rather than much later as a print timeout.
        QVERIFY(kitchen.port() && bar.port() && cashier.port());
        loadPrinters({networkPrinter(QStringLiteral("Kitchen"), kitchen.port(), true),
                      networkPrinter(QStringLiteral("Bar"), bar.port(), true),
                      networkPrinter(QStringLiteral("Cashier"), cashier.port(), false)});
        // The order open on this device when the customer's order comes in.
        OrderModel saved;
        saved.uid = QStringLiteral("u1");
        saved.id = QStringLiteral("A1");
        saved.name = QStringLiteral("ເບຍ");
        saved.qty = 2;
        saved.sale = 15000;
        saved.total = 30000;
        saved.status = QStringLiteral("0");
        ModelOrderDoc open;
        open.id = QStringLiteral("doc1");
        open.table = QStringLiteral("T3");
        open.productorders = {saved};
        m_till->logic->add(OrderEventload{QStringLiteral("load"), {open}, {}, {}});

        const Json items = Json::array({
            orderItem("p1", "ເຝີ", 2, 60000, "Kitchen", "ບໍ່ເຜັດ"),
            orderItem("p2", "ນ້ຳໝາກພ້າວ", 1, 15000, "Bar"),
            orderItem("p3", "ບິນ", 1, 0, "Cashier"), // a receipt printer, no kitchen printing
            orderItem("p4", "ເຂົ້າໜຽວ", 1, 5000, ""),
            orderItem("p5", "ລາບ", 1, 40000, "Nowhere"),
        });
        // Exactly one socket must be reached: 0 would mean the till is not in the store's room, 2
        // that a second connection would receive the order as well.
        QCOMPARE(emitToStore(QStringLiteral("OrderNotification"),
                             customerOrder(QStringLiteral("T7"), QStringLiteral("qr1"), items)),
                 1);

        QVERIFY(kitchen.waitForJob(1, 20000));
        QVERIFY(bar.waitForJob(1, 20000));
        // The waits above end at the first job. Waiting for idle as well gives a wrong extra
        // ticket time to appear before the jobs are counted.
        QTRY_VERIFY_WITH_TIMEOUT(m_till->idle(), 20000);

        const QList<NotiOrderOneItem> lines = seenLinesOf(QStringLiteral("qr1"));
        QCOMPARE(lines.size(), 2);
        // The part after "qr1_" is not known beforehand, so the full group is read from the first
        // line and then used to build the expected ids.
        const QString group = lines.first().toUser;
        QCOMPARE(lines.at(0).ids, QStringLiteral("T7_") + group + QStringLiteral("_p1"));
        QCOMPARE(lines.at(0).printer, QStringLiteral("Kitchen"));
        QCOMPARE(lines.at(0).qty, QStringLiteral("2"));
        QCOMPARE(lines.at(0).total, QStringLiteral("60000"));
        QCOMPARE(lines.at(0).remark, QStringLiteral("ບໍ່ເຜັດ"));
        QCOMPARE(lines.at(1).ids, QStringLiteral("T7_") + group + QStringLiteral("_p2"));
        QCOMPARE(lines.at(1).printer, QStringLiteral("Bar"));
        QCOMPARE(lines.at(1).toUser, group);
        QCOMPARE(lines.at(1).sender, QStringLiteral("T7"));

        // Each printer got the ticket of its own line; the receipt printer got nothing.
        QCOMPARE(kitchen.jobCount(), 1);
        QCOMPARE(bar.jobCount(), 1);
        QCOMPARE(cashier.jobCount(), 0);
        // The expected key is made from the same item, so tickets swapped between the two printers
        // would fail even though both job counts are right.
        QCOMPARE(ticketKey(kitchen.jobImage(1)),
                 expectedTicketKey(shownLine(QStringLiteral("T7"), items[0])));
        QCOMPARE(ticketKey(bar.jobImage(1)),
                 expectedTicketKey(shownLine(QStringLiteral("T7"), items[1])));
        QVERIFY(!m_till->online->state().iscnprinter);
        QTRY_VERIFY_WITH_TIMEOUT(m_till->cues.contains(QStringLiteral("foodnotify.wav")), 10000);

        // The table shows as seated, with the lines of the open order and no amount.
        const LogicState &sale = m_till->logic->state();
        const auto table = std::find_if(sale.tables.begin(), sale.tables.end(),
                                        [](const TableModel &t) { return t.id == "T7"; });
        QVERIFY(table != sale.tables.end());
        QCOMPARE(table->status, QStringLiteral("2"));
        QVERIFY(!sale.ordersdoc.isEmpty());
        QVERIFY(!sale.ordersdoc.first().productorders.isEmpty());
        // The count comes from the first open document, which was loaded for T3, and not from the
        // items the customer ordered at T7.
        QCOMPARE(table->list, double(sale.ordersdoc.first().productorders.size()));
        QCOMPARE(table->total, 0.0);

        // The till is shared, so the open order is removed before the next test.
        m_till->logic->add(ClearOrderEventload{});
    }

    // Two items of one order naming the same product (with different notes) are two tickets.
    void sameProductTwiceInOneOrderPrintsTwice()
    {
        EscPosSim kitchen;
        QVERIFY(kitchen.port());
        loadPrinters({networkPrinter(QStringLiteral("Kitchen"), kitchen.port(), true)});
        // Id, name, quantity and price are equal and only the note differs, so a queue that told
        // lines apart by product id alone would lose one.
        const Json items = Json::array({orderItem("p1", "ເຝີ", 1, 30000, "Kitchen", "ບໍ່ເຜັດ"),
                                        orderItem("p1", "ເຝີ", 1, 30000, "Kitchen", "ເຜັດຫຼາຍ")});
        QCOMPARE(emitToStore(QStringLiteral("OrderNotification"),
                             customerOrder(QStringLiteral("T5"), QStringLiteral("twice"), items)),
                 1);
        QVERIFY(kitchen.waitForJob(1, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(m_till->idle(), 20000);
        // idle() speaks for the till and not for the printer, so the second job gets up to three
        // seconds to be counted. Reading jobImage(2) below relies on it.
        QTRY_COMPARE_WITH_TIMEOUT(kitchen.jobCount(), 2, 3000);
        // A set, because the tickets may print in either order. Two copies of the same ticket
        // would collapse into one entry and fail the comparison.
        QSet<QByteArray> printed{ticketKey(kitchen.jobImage(1)), ticketKey(kitchen.jobImage(2))};
        QCOMPARE(printed,
                 QSet<QByteArray>({expectedTicketKey(shownLine(QStringLiteral("T5"), items[0])),
                                   expectedTicketKey(shownLine(QStringLiteral("T5"), items[1]))}));
    }

    void signingInTwiceLeavesOneConnection()
    {
        // With more than one socket at the start, finding a single one afterwards would say
        // nothing about replacement.
        const Json before = serverSockets();
        QCOMPARE(before.size(), size_t(1));
        // The ids known before the sign-ins, by which a new socket is told from the old one.
        const QStringList registered = m_till->registrations();

        // Two sign-ins in a row: the second connect replaces the socket the first made.
        m_till->online->add(loadSocket{});
        m_till->online->add(loadSocket{});
        // Settled: the server holds one socket, a new one, registered in the store's room.
        auto oneNewRegisteredSocket = [&] {
            const Json sockets = serverSockets();
            if (sockets.size() != 1)
                return false;
            const QString id = qstr(sockets[0].value("id", std::string()));
            const Json rooms = sockets[0].value("rooms", Json::array());
            return !registered.contains(id) && m_till->registrations().contains(id)
                && std::find(rooms.begin(), rooms.end(), Json(sstr(kStore))) != rooms.end();
        };
        QTRY_VERIFY_WITH_TIMEOUT(oneNewRegisteredSocket(), 10000);
        QVERIFY(m_till->socket->hasSocket());

        // A notice for the store reaches this till once.
        const qsizetype notices = m_till->online->state().notify.size();
        Json call = Json::object();
        // The text before the dash is the store and the text after it the table; the notice is
        // expected to keep just "T2" as its sender.
        call["sender"] = "store1-T2";
        call["message"] = "ເອີ້ນພະນັກງານ";
        call["id"] = "twice-1";
        call["timestamp"] = 1717243300000LL;
        call["source"] = "ruk-qrcode-callstaff";
        QCOMPARE(emitToStore(QStringLiteral("rukprivateNotify"), call), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_till->online->state().notify.size(), notices + 1, 10000);
        QCOMPARE(m_till->online->state().notify.last().sender, QStringLiteral("T2"));
        QCOMPARE(m_till->cues.last(), QStringLiteral("notify.wav"));
    }

    // 100 customer orders of three items each within about a second: every line prints once.
    void burstPrintsEveryLineOnce()
    {
        EscPosSim kitchen;
        EscPosSim bar;
        QVERIFY(kitchen.port() && bar.port());
        loadPrinters({networkPrinter(QStringLiteral("Kitchen"), kitchen.port(), true),
                      networkPrinter(QStringLiteral("Bar"), bar.port(), true)});

        // Items 1 and 3 of an order go to Kitchen and item 2 to Bar, so 100 orders make 200
        // kitchen tickets and 100 bar tickets.
        constexpr int kOrders = 100;
        QList<Json> orders;
        // Maps the key of an expected ticket to its line name. The key identifies a printed job,
        // and the name is what a failure message shows.
        QHash<QByteArray, QString> kitchenTickets;
        QHash<QByteArray, QString> barTickets;
        for (int n = 0; n < kOrders; ++n) {
            // Runs through T1 to T8 repeatedly, for example T2 for n = 1 and again for n = 9, so a
            // table has many orders in the same burst.
            const QString table = QStringLiteral("T%1").arg(n % 8 + 1);
            Json items = Json::array();
            for (int k = 1; k <= 3; ++k) {
                // Order number and position are part of the name, which makes the ticket images
                // differ even for the same table, quantity and price.
                const QString name = QStringLiteral("ອໍເດີ %1 ລາຍການ %2").arg(n).arg(k);
                const QString printer = k == 2 ? QStringLiteral("Bar") : QStringLiteral("Kitchen");
                items.push_back(orderItem(QStringLiteral("p%1").arg(k), name, k, 10000.0 * k,
                                          printer, k == 3 ? QStringLiteral("ບໍ່ໃສ່ຜັກ") : QString()));
                auto &tickets = k == 2 ? barTickets : kitchenTickets;
                tickets.insert(expectedTicketKey(shownLine(table, items.back())), name);
            }
            orders << customerOrder(table, QStringLiteral("burst%1").arg(n), items);
        }
        // Every ticket can be told from every other.
        QCOMPARE(kitchenTickets.size(), 2 * kOrders);
        QCOMPARE(barTickets.size(), kOrders);

        // Nothing waits for a print between the sends, so lines pile up in the till. 300 tickets
        // at half a second each take about 150 seconds, well within the 600 allowed below.
        for (const Json &order : std::as_const(orders))
            QCOMPARE(emitToStore(QStringLiteral("OrderNotification"), order), 1);

        // Each ticket takes half a second of printer time, one after another.
        QTRY_VERIFY_WITH_TIMEOUT(
            kitchen.jobCount() + bar.jobCount() >= 3 * kOrders && m_till->idle(), 600000);

        QList<NotiOrderOneItem> lines;
        for (int n = 0; n < kOrders; ++n)
            lines << seenLinesOf(QStringLiteral("burst%1").arg(n));
        QCOMPARE(lines.size(), 3 * kOrders);

        // Returns what went wrong, or an empty list when each expected ticket came out exactly
        // once. A job whose key is unknown is reported by number; a known one adds to the count of
        // its line.
        auto printedOnce = [](const EscPosSim &printer, const QHash<QByteArray, QString> &tickets) {
            QHash<QString, int> printed;
            QStringList strangers;
            // Jobs are numbered from 1, so the loop includes jobCount() itself.
            for (int job = 1; job <= printer.jobCount(); ++job) {
                const QByteArray key = ticketKey(printer.jobImage(job));
                if (tickets.contains(key))
                    ++printed[tickets.value(key)];
                else
                    strangers << QString::number(job);
            }
            QStringList wrong = strangers.isEmpty()
                ? QStringList{}
                : QStringList{QStringLiteral("jobs of no line: ") + strangers.join(u',')};
            // Iterating a QHash gives its values, here the line names. Going through the expected
            // tickets also reports a line that was never printed, as value() returns 0 for it.
            for (const QString &name : tickets) {
                if (printed.value(name) != 1)
                    wrong
                        << QStringLiteral("%1 printed %2 times").arg(name).arg(printed.value(name));
            }
            return wrong;
        };
        QCOMPARE(printedOnce(kitchen, kitchenTickets), QStringList{});
        QCOMPARE(printedOnce(bar, barTickets), QStringList{});
        QCOMPARE(kitchen.jobCount(), 2 * kOrders);
        QCOMPARE(bar.jobCount(), kOrders);
    }

    // Runs last: the simulator goes down and comes back.
    void serverRestartRegistersAgain()
    {
        EscPosSim kitchen;
        QVERIFY(kitchen.port());
        loadPrinters({networkPrinter(QStringLiteral("Kitchen"), kitchen.port(), true)});
        // Taken before the server stops: a longer list, ending in an id that is not in this one,
        // proves a new connection.
        const QStringList registered = m_till->registrations();

        // Read while the first simulator still runs, since startAgainOn() has to open the very
        // same port.
        const QString port = QString::number(QUrl(m_till->sim.origin()).port());
        // Earlier tests may have added to the counter, so it is compared with this value. Losing
        // the connection plans one reconnect and the failed retry plans the next, hence the wait
        // for two more.
        const int planned = g_reconnectsPlanned;
        m_till->sim.stop();
        // Back only once a retry has met the closed port and the next one is planned.
        QTRY_VERIFY_WITH_TIMEOUT(g_reconnectsPlanned >= planned + 2, 20000);
        QString error;
        QVERIFY2(startAgainOn(port, &error), qPrintable(error));
        // Retries meet a closed port until the server is back; then the session registers
        // the store again on its new connection.
        QTRY_VERIFY_WITH_TIMEOUT(m_till->registrations().size() > registered.size(), 20000);
        QVERIFY(m_till->socket->hasSocket());
        const QString current = m_till->registrations().last();
        QVERIFY(!registered.contains(current));

        // The store's room works again: an order placed now prints.
        const Json items = Json::array({orderItem("p9", "ຕຳໝາກຫຸ່ງ", 1, 25000, "Kitchen")});
        QCOMPARE(emitToStore(QStringLiteral("OrderNotification"),
                             customerOrder(QStringLiteral("T7"), QStringLiteral("after"), items)),
                 1);
        QVERIFY(kitchen.waitForJob(1, 20000));
        QCOMPARE(ticketKey(kitchen.jobImage(1)),
                 expectedTicketKey(shownLine(QStringLiteral("T7"), items[0])));
        // The printer simulator is local and ends with this scope, so the till has to be finished
        // with it first.
        QTRY_VERIFY_WITH_TIMEOUT(m_till->idle(), 20000);
    }
};

QTEST_MAIN(TestRealtimeE2e)
#include "tst_realtime_e2e.moc"
