#include "../common/apprun.h"
#include "../common/cuelog.h"
#include "escpossim.h"
#include "qrscan.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/emvqrparser.h"
#include "walkthrough.h"

#include <QDir>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// The demo's scripted cashier session, run in the real app offscreen against the simulator
// and a virtual printer that stands in for both kitchen printers and the receipt printer,
// as the demo sets them up.
class TestWalkthrough : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    BackendSimulator m_sim;
    QStringList m_cues;

    static QString text(const Json &value) { return qstr(value.get<std::string>()); }

private Q_SLOTS:
    void initTestCase()
    {
        // A fresh till, as each demo run has: no printers or kitchen lines of another run.
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(name, m_dir.filePath(QString::fromLatin1(name)).toUtf8());
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        AppRun::prepare(m_sim);
        // The customer's bank pays each Lao QR code a moment after it shows, as in the demo.
        QVERIFY(m_sim.autoConfirmLaoQr(1.5));
        // A customer at table 4 calls the staff a moment after the till signs in.
        QVERIFY(m_sim.autoTableCall(2));
        PosSound::init(std::make_unique<CueLog>(m_cues));
    }

    void cashierSession()
    {
        EscPosSim printer;
        AppSettings settings = AppSettings::current();
        const QString address = QStringLiteral("127.0.0.1:%1").arg(printer.port());
        settings.presetPrinters = QStringLiteral("Kitchen=%1;Bar=%1").arg(address);
        AppSettings::setCurrent(settings);

        // Started as the demo starts it: always from the sign-in screen.
        AppRun run(m_dir.filePath(QStringLiteral("secure.json")), false);
        QString why;
        QVERIFY2(run.start({}, &why), qPrintable(why));
        App &app = run.app();

        Walkthrough::Script script;
        script.account = QStringLiteral("demo@rukvad.la");
        script.password = QStringLiteral("demo1234");
        const QString steps = m_dir.filePath(QStringLiteral("steps"));
        Walkthrough walkthrough(app, *run.window(), steps, script);
        std::optional<int> status;
        walkthrough.run().then([&status](int result) { status = result; });
        QTRY_VERIFY_WITH_TIMEOUT(status.has_value(), 330000);
        QCOMPARE(*status, 0);

        // A screenshot of every step, in order.
        const QStringList shots
            = QDir(steps).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(shots,
                 QStringList({
                     // The language tried on the sign-in screen, then a sale in cash with change.
                     "01-sign-in-en.png",
                     "02-sign-in-lo.png",
                     "03-sign-in.png",
                     "04-main.png",
                     "05-tables.png",
                     "06-table-menu.png",
                     "07-table-open.png",
                     "08-add-P001.png",
                     "09-add-P026.png",
                     "10-add-P033.png",
                     "11-saved.png",
                     "12-tables.png",
                     "13-table-menu.png",
                     "14-table-reopened.png",
                     "15-payment.png",
                     "16-payment-methods.png",
                     "17-cash-100000.png",
                     "18-change.png",
                     "19-settled.png",
                     // The Lao QR payments switched on in the settings, then a sale paid by Lao QR.
                     "20-laoqr-bank-settings.png",
                     "21-laoqr-switched-on.png",
                     "22-tables.png",
                     "23-table-menu.png",
                     "24-laoqr-table-open.png",
                     "25-add-P002.png",
                     "26-add-P034.png",
                     "27-laoqr-saved.png",
                     "28-tables.png",
                     "29-table-menu.png",
                     "30-laoqr-table-reopened.png",
                     "31-laoqr-payment.png",
                     "32-laoqr-payment-methods.png",
                     "33-laoqr-code.png",
                     "34-laoqr-settled.png",
                     // The manager adds a product with a picture, switches the baht on, sells the product.
                     "35-products.png",
                     "36-product-new.png",
                     "37-product-saved.png",
                     "38-rates.png",
                     "39-tables.png",
                     "40-table-menu.png",
                     "41-table-open.png",
                     "42-add-P041.png",
                     "43-saved.png",
                     "44-tables.png",
                     "45-table-menu.png",
                     "46-table-reopened.png",
                     "47-payment.png",
                     "48-cash-50000.png",
                     "49-change.png",
                     "50-settled.png",
                     // The catalogue exported to a chosen file and read back from it; the stock list.
                     "51-catalogue-exported.png",
                     "52-catalogue-imported.png",
                     "53-stock-list.png",
                     // The newest receipt printed again; the report for a range picked on the calendar.
                     "54-receipts.png",
                     "55-reprinted.png",
                     "56-report-sheet.png",
                     "57-report-range.png",
                     "58-report-day.png",
                     // The language from the settings; table mode off and on again.
                     "59-settings.png",
                     "60-settings-th.png",
                     "61-settings-lo.png",
                     "62-system-settings.png",
                     "63-table-mode-off.png",
                     "64-table-mode-on.png",
                     // The manager adds a network printer by hand and tests it.
                     "65-printers.png",
                     "66-printer-new.png",
                     "67-printer-test.png",
                     "68-printer-saved.png",
                     // A customer's call from table 4, answered from the bell.
                     "69-table-call.png",
                     "70-notifications.png",
                     "71-notification-confirm.png",
                     "72-notification-answered.png"}));

        for (const QString &shot : shots)
            QCOMPARE(QImage(QDir(steps).filePath(shot)).size(), script.size);

        // The order was saved once with its three new lines, then settled in cash with change.
        QList<Json> orders;
        for (const Json &r : m_sim.requests()) {
            if (r.value("method", "") == "POST" && r.value("path", "") == "/apipos/api/rukorder")
                orders << r;
        }
        QCOMPARE(orders.size(), 3);
        const Json &saved = orders.first()["body"]["orders"][0];
        QCOMPARE(text(saved["table"]), QStringLiteral("2"));
        QStringList lines;
        for (const Json &line : saved["productorders"])
            lines << text(line["id"]) + QLatin1Char('/') + text(line["status"]);
        QCOMPARE(lines, QStringList({"P001/new", "P026/new", "P033/new"}));

        QList<Json> sales;
        for (const Json &r : m_sim.requests()) {
            if (r.value("method", "") == "POST" && r.value("path", "") == "/apipos/api/ruksale")
                sales << r;
        }
        QCOMPARE(sales.size(), 3);
        const Json &settled = sales.first()["body"]["orders"][0];
        QCOMPARE(text(settled["table"]), QStringLiteral("2"));
        QCOMPARE(text(settled["cashtype"]), QStringLiteral("01"));
        QCOMPARE(text(settled["pay"]), QStringLiteral("100000"));
        QCOMPARE(settled["total"].get<double>(), 65000.0);
        QCOMPARE(settled["change"].get<double>(), 35000.0);
        QCOMPARE(settled["productorders"].size(), size_t(3));
        // The second order, on table 5, was paid by Lao QR: the code the server issued for its
        // amount, then the sale settled by the bank's confirmation with cash type "06".
        const Json &secondOrder = orders[1]["body"]["orders"][0];
        QCOMPARE(text(secondOrder["table"]), QStringLiteral("5"));
        // (A settlement asks there too, for its document number, with no amount.)
        std::optional<Json> code;
        for (const Json &r : m_sim.requests()) {
            if (r.value("path", "") == "/apipos/api/notify/generatelaoqr"
                && !r["query"].value("amount", std::string()).empty())
                code = r;
        }
        QVERIFY(code.has_value());
        const Json &byQr = sales[1]["body"]["orders"][0];
        QCOMPARE(text(byQr["table"]), QStringLiteral("5"));
        QCOMPARE(text(byQr["cashtype"]), QStringLiteral("06"));
        QCOMPARE(text(byQr["pay"]), text((*code)["query"]["amount"]));
        QCOMPARE(byQr["change"].get<double>(), 0.0);
        QCOMPARE(byQr["productorders"].size(), size_t(2));
        // The code as the screen showed it reads back as a payload whose CRC checks, for the
        // amount that was paid.
        const QString scanned = scanQr(
            QImage(QDir(steps).filePath(QStringLiteral("33-laoqr-code.png"))), m_dir.path());
        const EmvQrPayload read = parseEmvQr(scanned);
        QVERIFY2(read.ok, qPrintable(scanned + QStringLiteral(": ") + read.error));
        QCOMPARE(read.amount(), text(byQr["pay"]));

        // The new product went up once with its picture (the catalogue read back later goes
        // up without pictures), then sold on table 3 for its price.
        QList<int> pictures;
        for (const Json &r : m_sim.requests()) {
            if (r.value("method", "") != "POST"
                || r.value("path", "") != "/apipos/api/rukproduct/upload")
                continue;
            int count = 0;
            for (const Json &part : r["parts"])
                count += part.value("name", "") == "images" ? 1 : 0;
            if (count > 0)
                pictures << count;
        }
        QCOMPARE(pictures, QList<int>{1});
        const Json &third = orders.last()["body"]["orders"][0];
        QCOMPARE(text(third["table"]), QStringLiteral("3"));
        QCOMPARE(text(third["productorders"][0]["id"]), QStringLiteral("P041"));
        QCOMPARE(text(third["productorders"][0]["printname"]), QStringLiteral("Kitchen"));
        const Json &paid = sales.last()["body"]["orders"][0];
        QCOMPARE(paid["total"].get<double>(), 45000.0);
        QCOMPARE(text(paid["pay"]), QStringLiteral("50000"));

        // The baht was switched on for the third receipt.
        const QList<ModelRate> active = app.onlineBloc().state().activeRates();
        QCOMPARE(active.size(), 1);
        QCOMPARE(active.first().code, QStringLiteral("THB"));

        // The day's report lists the three sales of the walkthrough.
        const LogicState &state = app.logicBloc().state();
        QCOMPARE(state.saledoc.size(), 3);
        double reported = 0;
        for (const SaleDocModel &d : state.saledoc)
            reported += d.total;
        QCOMPARE(reported, 65000.0 + 45000.0 + byQr["total"].get<double>());

        // The call came over the socket with its sound, and once answered it is gone from the
        // till's store too.
        QVERIFY(m_cues.contains(QStringLiteral("notify.wav")));
        QVERIFY(app.onlineBloc().state().notify.isEmpty());
        QVERIFY(app.session()->notifications().loadMessages().isEmpty());
        bool called = false;
        for (const Json &r : m_sim.requests())
            called |= r.value("event", "") == "rukprivateNotify" && r.value("delivered", 0) == 1;
        QVERIFY(called);

        // The till is back on the sale page with table 2 free.
        QVERIFY(state.ordersdoc.isEmpty());
        const auto table = std::find_if(state.tables.cbegin(), state.tables.cend(),
                                        [](const TableModel &t) { return t.id == "2"; });
        QVERIFY(table != state.tables.cend());
        QCOMPARE(table->status, QStringLiteral("1"));

        // On paper, for each sale: a kitchen ticket per line while saving, then the drawer
        // pulse and the receipt while settling, each once.
        QVERIFY(printer.waitForJob(14, 15000));
        QTest::qWait(1500);
        QCOMPARE(printer.jobCount(), 14);
        // The last sale's receipt printed again from the receipts list: cut, no drawer pulse.
        QVERIFY(printer.jobLog(13).value("cut", false));
        QVERIFY(printer.jobLog(13)["drawerPulses"].empty());
        const int original = printer.jobLog(11).value("cut", false) ? 11 : 12;
        QCOMPARE(printer.jobImage(13).size(), printer.jobImage(original).size());
        // Last, the test ticket of the printer added by hand: a ticket, no drawer pulse.
        QVERIFY(printer.jobLog(14).value("cut", false));
        QVERIFY(printer.jobLog(14)["drawerPulses"].empty());
        for (int n : {1, 2, 3, 6, 7, 10}) {
            QVERIFY(printer.jobLog(n).value("cut", false));
            QVERIFY(printer.jobLog(n)["drawerPulses"].empty());
        }
        for (const auto &[first, last] : {std::pair{4, 5}, std::pair{8, 9}, std::pair{11, 12}}) {
            int pulses = 0;
            int receipts = 0;
            for (int n = first; n <= last; ++n) {
                pulses += int(printer.jobLog(n)["drawerPulses"].size());
                receipts += printer.jobLog(n).value("cut", false) ? 1 : 0;
            }
            QCOMPARE(pulses, 1);
            QCOMPARE(receipts, 1);
        }
    }
};

QTEST_MAIN(TestWalkthrough)
#include "tst_walkthrough_e2e.moc"
