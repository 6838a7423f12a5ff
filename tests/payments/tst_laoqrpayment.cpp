#include "api/apisaleclient.h"
#include "cuelog.h"
#include "escpossim.h"
#include "feedback/possound.h"
#include "payments/laoqrpayment.h"
#include "payments/receiptscreencontroller.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/emvqrparser.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kStore = QStringLiteral("demo-store-0001");
const QString kNotifyCue = QStringLiteral("notify.wav");

QString dumpOf(const Json &j)
{
    return qstr(j.dump());
}

OrderModel line(const QString &id, double qty, double sale)
{
    OrderModel l;
    l.uid = QStringLiteral("uid-") + id;
    l.id = id;
    l.name = QStringLiteral("ເຂົ້າຜັດ ") + id;
    l.unit = QStringLiteral("ຈານ");
    l.qty = qty;
    l.sale = sale;
    l.total = qty * sale;
    return l;
}

// A saved order of three lines on table 3, 500 kip.
ModelOrderDoc order()
{
    ModelOrderDoc doc;
    doc.id = QStringLiteral("order-1");
    doc.table = QStringLiteral("3");
    doc.docno = QStringLiteral("ORD-0042");
    doc.docdate = QStringLiteral("2026-12-15T10:30:00.000+07:00");
    doc.productorders = {line(QStringLiteral("P001"), 2, 100), line(QStringLiteral("P026"), 1, 150),
                         line(QStringLiteral("P041"), 1, 150)};
    doc.amount = 500;
    doc.total = 500;
    doc.distext = QStringLiteral("0");
    return doc;
}

// A signed-in phone till on the payment screen of table 3, its socket in the shop's room.
struct Till : SignedInTill
{
    Till()
        : SignedInTill({QStringLiteral("orders"), QStringLiteral("cashpayer")})
    {
        setWindowSize(QSizeF(390, 844));
        showScreens({QStringLiteral("orders"), QStringLiteral("cashpayer")});
    }

    bool open(BackendSimulator &sim, const QList<PrinterConfig> &printers)
    {
        if (!signIn())
            return false;
        logic().add(onlineEventload{{}, PaymentMethod::paymentMethods(), {}});
        logic().add(addPrinterEvent{QStringLiteral("load"), printers});
        logic().add(isTableLoad{QStringLiteral("3")});
        logic().add(OrderEventload{QStringLiteral("load"), {order()}, {}, {}});
        const auto registered = [&sim] {
            int n = 0;
            for (const Json &r : sim.requests())
                n += r.value("event", "") == "register" && r.value("userId", "") == sstr(kStore);
            return n;
        };
        const int before = registered();
        online().add(loadSocket{});
        return QTest::qWaitFor([&] { return registered() > before; }, 10000)
            && logic().state().ordersdoc.size() == 1;
    }

    [[nodiscard]] LaoQrPayment &laoQr() const { return session().laoQr(); }

    [[nodiscard]] int bankNotices() const
    {
        int n = 0;
        for (const Message &m : online().state().notify)
            n += m.source == QLatin1String("laoqr-bank");
        return n;
    }
};

} // namespace

// Paying an order by Lao QR against the simulator: the code the server issues, the bank's
// confirmation over the shop's socket, and what settles (or not) on it.
class TestLaoQrPayment : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QStringList m_cues;

    QList<Json> requestsTo(qsizetype mark, const QString &path) const
    {
        QList<Json> out;
        for (const Json &r : m_sim.requests().mid(mark)) {
            if (r.value("path", "") == sstr(QStringLiteral("/apipos") + path))
                out << r;
        }
        return out;
    }

    // The sales posted since mark, as the server received them.
    QList<Json> sales(qsizetype mark) const
    {
        return requestsTo(mark, QStringLiteral("/api/ruksale"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        m_sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(m_cues));
    }

    void init()
    {
        QVERIFY(m_sim.clearFaults());
        m_cues.clear();
    }

    // "06" in the sheet shows the server's code for the order; the bank's confirmation
    // settles the order with cash type "06", closes the code and the sheet, prints the
    // receipt, opens the drawer and leaves the payment screen.
    void settlesOnConfirmation()
    {
        EscPosSim printer;
        Till till;
        QVERIFY(till.open(m_sim, {printer.receiptPrinter(true)}));
        ReceiptScreenController screen(till.session());
        QSignalSpy sheetClosed(&screen, &ReceiptScreenController::methodSheetCloseRequested);
        QSignalSpy settled(&till.laoQr(), &LaoQrPayment::settled);
        const qsizetype mark = m_sim.requestCount();

        syncAwait(screen.choose(QStringLiteral("06")));
        QTRY_VERIFY_WITH_TIMEOUT(till.laoQr().popupOpen(), 10000);
        const QList<Json> asked = requestsTo(mark, QStringLiteral("/api/notify/generatelaoqr"));
        QCOMPARE(asked.size(), 1);
        const Json wanted = {{"userid", sstr(kStore)},
                             {"amount", "500"},
                             {"lastname", sstr(till.logic().state().users.first().lastname)},
                             // The lines as the sale state holds them: the three and the divider.
                             {"productcount", "4"},
                             {"uuid", "3"}};
        QCOMPARE(dumpOf(asked.first()["query"]), dumpOf(wanted));
        QCOMPARE(till.laoQr().amountText(), QStringLiteral("500"));
        const EmvQrPayload code = parseEmvQr(till.laoQr().payload());
        QVERIFY2(code.ok, qPrintable(code.error));
        QCOMPARE(code.amount(), QStringLiteral("500"));
        QCOMPARE(sales(mark).size(), 0);
        QCOMPARE(till.pops(), 0);

        QVERIFY(m_sim.payLaoQr());
        QTRY_VERIFY_WITH_TIMEOUT(!till.laoQr().popupOpen(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 10000);
        const QList<Json> posted = sales(mark);
        QCOMPARE(posted.size(), 1);
        const Json sale = posted.first()["body"]["orders"][0];
        QCOMPARE(dumpOf(sale["cashtype"]), dumpOf(Json("06")));
        QCOMPARE(dumpOf(sale["pay"]), dumpOf(Json("500")));
        QCOMPARE(dumpOf(sale["table"]), dumpOf(Json("3")));
        // One document number for the sale: the code's, on the posted sale and its receipt;
        // none drawn after the code's.
        const QString billNumber = code.billNumber();
        QVERIFY(!billNumber.isEmpty());
        QCOMPARE(dumpOf(sale["docsale"]), dumpOf(Json(sstr(billNumber))));
        QCOMPARE(dumpOf(sale["docno"]), dumpOf(Json(sstr(billNumber))));
        QCOMPARE(requestsTo(mark, QStringLiteral("/api/notify/generatelaoqr")).size(), 1);
        QVERIFY(till.logic().state().ordersdoc.isEmpty());
        QCOMPARE(sheetClosed.size(), 1);
        // A phone leaves the payment screen and the order screen.
        QCOMPARE(till.pops(), 2);
        QCOMPARE(till.bankNotices(), 0);
        QVERIFY(m_cues.contains(QStringLiteral("cashdrawer.wav")));

        // The receipt and the drawer pulse reach the paper.
        QVERIFY(printer.waitForJob(2, 15000));
        int receipts = 0;
        int pulses = 0;
        for (int n = 1; n <= printer.jobCount(); ++n) {
            receipts += printer.jobLog(n).value("cut", false) ? 1 : 0;
            pulses += int(printer.jobLog(n)["drawerPulses"].size());
        }
        QCOMPARE(receipts, 1);
        QCOMPARE(pulses, 1);
        // The receipt printed is the sale the server holds under the code's number.
        const QList<Json> reprints = requestsTo(mark, QStringLiteral("/api/ruksale/reprint"));
        QCOMPARE(reprints.size(), 1);
        const Json held = syncAwait(ApiSaleClient().salebyid(
            qstr(reprints.first()["body"]["values"].value("id", "")), kStore));
        QCOMPARE(dumpOf(held["summary"][0]["docno"]), dumpOf(Json(sstr(billNumber))));
    }

    // The code tapped away and asked for again shows the same code: no second number is
    // drawn for the sale. Paid in cash after all, the sale keeps the code's number.
    void oneNumberWhateverTheWayOfPaying()
    {
        Till till;
        QVERIFY(till.open(m_sim, {}));
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        const QString payload = till.laoQr().payload();
        const QString billNumber = codeDocno(till);
        till.laoQr().popupClosed();
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        QCOMPARE(till.laoQr().payload(), payload);
        till.laoQr().popupClosed();
        QCOMPARE(requestsTo(mark, QStringLiteral("/api/notify/generatelaoqr")).size(), 1);

        QCOMPARE(syncAwait(till.session().settlement().submitpayer(QStringLiteral("500"),
                                                                   QStringLiteral("01"))),
                 Settlement::Outcome::Settled);
        QCOMPARE(requestsTo(mark, QStringLiteral("/api/notify/generatelaoqr")).size(), 1);
        const QList<Json> posted = sales(mark);
        QCOMPARE(posted.size(), 1);
        const Json &sale = posted.first()["body"]["orders"][0];
        QCOMPARE(dumpOf(sale["docsale"]), dumpOf(Json(sstr(billNumber))));
        QCOMPARE(dumpOf(sale["docno"]), dumpOf(Json(sstr(billNumber))));

        // The table's next order is a sale of its own: a new code, a new number.
        till.logic().add(isTableLoad{QStringLiteral("3")});
        till.logic().add(OrderEventload{QStringLiteral("load"), {order()}, {}, {}});
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        QVERIFY(codeDocno(till) != billNumber);
        QCOMPARE(requestsTo(mark, QStringLiteral("/api/notify/generatelaoqr")).size(), 2);
        till.laoQr().popupClosed();
    }

    // The bank and the server retry: the same confirmation, at once and later, settles once
    // and leaves no notice behind.
    void repeatSettlesOnce()
    {
        Till till;
        QVERIFY(till.open(m_sim, {}));
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        const qsizetype mark = m_sim.requestCount();
        // The same code paid again is named by its document number.
        const Json again = {{"docno", sstr(codeDocno(till))}};
        QVERIFY(m_sim.payLaoQr(again));
        QVERIFY(m_sim.payLaoQr(again));
        QTRY_VERIFY_WITH_TIMEOUT(till.logic().state().ordersdoc.isEmpty(), 10000);
        QVERIFY(m_sim.payLaoQr(again));
        // A later event on the same socket has been handled after all three.
        QVERIFY(m_sim.emitEvent(QStringLiteral("privateMessage"),
                                Json{{"notify", "other"}, {"message", "ping"}}, kStore));
        QTRY_VERIFY_WITH_TIMEOUT(!till.laoQr().popupOpen(), 10000);
        QTest::qWait(300);
        QCOMPARE(sales(mark).size(), 1);
        QCOMPARE(till.bankNotices(), 0);
    }

    // With no code on screen the confirmation becomes the notice it always was; nothing is
    // posted and the order stays.
    void neverWithoutThePopup()
    {
        Till till;
        QVERIFY(till.open(m_sim, {}));
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        till.laoQr().popupClosed(); // the cashier taps the code away
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(m_sim.payLaoQr());
        QTRY_COMPARE_WITH_TIMEOUT(till.bankNotices(), 1, 10000);
        QCOMPARE(sales(mark).size(), 0);
        QCOMPARE(till.logic().state().ordersdoc.size(), 1);
        const Message notice = till.online().state().notify.last();
        QCOMPARE(notice.message, QStringLiteral("ຊຳລະເງິນສຳເລັດແລ້ວ 500"));
        QVERIFY(m_cues.contains(kNotifyCue));
    }

    // A confirmation that is not this code's payment never settles it: another amount is kept
    // as a notice, another shop's notice (named in the message, or sent to its room) is
    // dropped. The code stays up, and the true payment still settles it once.
    void foreignConfirmationsNeverSettle_data()
    {
        QTest::addColumn<QString>("hook"); // JSON for the simulator's pay hook
        QTest::addColumn<int>("notices");
        QTest::newRow("another amount") << R"({"amount": "400"})" << 1;
        QTest::newRow("amount as text with decimals") << R"({"amount": "500.5"})" << 1;
        QTest::newRow("another table") << R"({"docno_table": "7"})" << 1;
        QTest::newRow("another shop named") << R"({"store": "other-store-0002"})" << 0;
        QTest::newRow("another shop's room") << R"({"to": "other-store-0002"})" << 0;
    }
    void foreignConfirmationsNeverSettle()
    {
        QFETCH(QString, hook);
        QFETCH(int, notices);
        Till till;
        QVERIFY(till.open(m_sim, {}));
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        const qsizetype mark = m_sim.requestCount();
        Json what = Json::parse(hook.toStdString());
        const QString docno = codeDocno(till);
        what["docno"] = sstr(docno);
        if (what.contains("docno_table")) {
            // The bank names another table: the message is sent by hand.
            Json message = {{"amount", "500"},
                            {"docno", what["docno_table"]},
                            {"uuid", "u-other-table"},
                            {"store", sstr(kStore)}};
            QVERIFY(m_sim.emitEvent(QStringLiteral("privateMessage"),
                                    Json{{"notify", "laoqr-bank"}, {"message", message}}, kStore));
        } else {
            QVERIFY(m_sim.payLaoQr(what));
        }
        // Then the customer's true payment.
        QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(docno)}}));
        QTRY_VERIFY_WITH_TIMEOUT(till.logic().state().ordersdoc.isEmpty(), 10000);
        const QList<Json> posted = sales(mark);
        QCOMPARE(posted.size(), 1);
        QCOMPARE(dumpOf(posted.first()["body"]["orders"][0]["pay"]), dumpOf(Json("500")));
        QCOMPARE(till.bankNotices(), notices);
        QVERIFY(!till.laoQr().popupOpen());
    }

    // The typed-amount code of the Lao QR page is the device's own: its payment closes it and
    // is kept as a notice, and the open order is not touched.
    void typedAmountCodeSettlesNoOrder()
    {
        Till till;
        QVERIFY(till.open(m_sim, {}));
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        const QString docno = codeDocno(till);
        till.laoQr().popupClosed();
        QVERIFY(till.laoQr().CreateEVQRPopup(QStringLiteral("typed"), QStringLiteral("500"),
                                             {LaoQrPayment::Kind::FreeAmount, 500, QString()}));
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(docno)}}));
        QTRY_COMPARE_WITH_TIMEOUT(till.bankNotices(), 1, 10000);
        QVERIFY(!till.laoQr().popupOpen());
        QCOMPARE(sales(mark).size(), 0);
        QCOMPARE(till.logic().state().ordersdoc.size(), 1);
    }

    // The bank has paid but the sale cannot be posted: the code closes, the payment is kept as
    // a notice to settle from, and the order stays open.
    void paidButNotPostedIsKept()
    {
        Till till;
        QVERIFY(till.open(m_sim, {}));
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        QVERIFY(m_sim.fault(Json{{"path", "/apipos/api/ruksale"}, {"status", 500}}));
        QSignalSpy settled(&till.laoQr(), &LaoQrPayment::settled);
        QVERIFY(m_sim.payLaoQr());
        QTRY_COMPARE_WITH_TIMEOUT(till.bankNotices(), 1, 10000);
        QVERIFY(!till.laoQr().popupOpen());
        QCOMPARE(settled.size(), 0);
        QCOMPARE(till.logic().state().ordersdoc.size(), 1);
        QCOMPARE(till.online().state().notify.last().message,
                 QStringLiteral("ຊຳລະເງິນສຳເລັດແລ້ວ 500"));
        QCOMPARE(till.pops(), 0);
        QVERIFY(m_sim.clearFaults());
    }

    // However the code closes, the flag drops with it and the next code can show.
    void flagClearedOnEveryClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tapped away") << "dismissed";
        QTest::newRow("closed from the code") << "closeAnyPopup";
        QTest::newRow("every screen replaced") << "replaceAll";
        QTest::newRow("settled") << "settled";
    }
    void flagClearedOnEveryClose()
    {
        QFETCH(QString, how);
        Till till;
        QVERIFY(till.open(m_sim, {}));
        QSignalSpy changed(&till.laoQr(), &LaoQrPayment::popupChanged);
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        QVERIFY(till.laoQr().popupOpen());
        // A second code while one is up is refused.
        QVERIFY(!till.laoQr().CreateEVQRPopup(QStringLiteral("x"), QStringLiteral("1"), {}));
        QVERIFY(!syncAwait(till.laoQr().requestOrderCode()));
        if (how == QLatin1String("dismissed"))
            till.laoQr().popupClosed();
        else if (how == QLatin1String("closeAnyPopup"))
            till.laoQr().closeAnyPopup();
        else if (how == QLatin1String("replaceAll"))
            till.navigator().replaceAll(QStringLiteral("login"));
        else
            QVERIFY(m_sim.payLaoQr());
        QTRY_VERIFY_WITH_TIMEOUT(!till.laoQr().popupOpen(), 10000);
        QCOMPARE(changed.size(), 2);
        QVERIFY(till.laoQr().CreateEVQRPopup(QStringLiteral("next"), QStringLiteral("1"), {}));
        till.laoQr().popupClosed();
    }

    // The code request failing, never answering in time or answering "status" false: no
    // code, the order and the screens as they were.
    void failedRequestShowsNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("server error") << R"({"mode": "status", "status": 500})";
        QTest::newRow("status false")
            << R"({"mode": "status", "status": 200, "body": {"status": false}})";
        QTest::newRow("no bank settings") << R"({"mode": "status", "status": 400})";
        QTest::newRow("connection dropped") << R"({"mode": "close", "count": 3})";
        QTest::newRow("stalled past the limit") << R"({"mode": "stall", "ms": 4000})";
        QTest::newRow("malformed answer") << R"({"mode": "malformed"})";
    }
    void failedRequestShowsNothing()
    {
        QFETCH(QString, fault);
        Till till;
        QVERIFY(till.open(m_sim, {}));
        ReceiptScreenController screen(till.session());
        QSignalSpy sheetClosed(&screen, &ReceiptScreenController::methodSheetCloseRequested);
        till.laoQr().setRequestTimeout(1000);
        Json what = Json::parse(fault.toStdString());
        what["path"] = "/apipos/api/notify/generatelaoqr";
        QVERIFY(m_sim.fault(what));
        const QStringList stack = till.stack();
        QVERIFY(!syncAwait(till.laoQr().requestOrderCode()));
        QVERIFY(!till.laoQr().popupOpen());
        QVERIFY(!till.laoQr().requesting());
        QCOMPARE(till.stack(), stack);
        QCOMPARE(sheetClosed.size(), 0);
        QCOMPARE(till.logic().state().ordersdoc.size(), 1);
        QVERIFY(m_sim.clearFaults());
        // The cashier tries again and the code shows.
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        QVERIFY(till.laoQr().popupOpen());
        till.laoQr().popupClosed();
    }

private:
    // The document number of the code on screen, as its payload carries it.
    static QString codeDocno(const Till &till)
    {
        return parseEmvQr(till.laoQr().payload()).billNumber();
    }
};

QTEST_MAIN(TestLaoQrPayment)
#include "tst_laoqrpayment.moc"
