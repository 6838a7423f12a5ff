#include "api/apiclient.h"
#include "api/apisaleclient.h"
#include "cuelog.h"
#include "escpossim.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "payments/laoqrpayment.h"
#include "payments/receiptscreencontroller.h"
#include "sale/notifycontroller.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/emvqrparser.h"
#include "utils/numberformat.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Every line the till logs, for the checks that say why and never leak a payment id.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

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
    // folder: where the till keeps its files; empty for a temporary one.
    explicit Till(const QString &folder = {})
        : SignedInTill({QStringLiteral("orders"), QStringLiteral("cashpayer")}, {}, folder)
    {
        setWindowSize(QSizeF(390, 844));
        showScreens({QStringLiteral("orders"), QStringLiteral("cashpayer")});
        // The server's record is waited for 2.5 s here, not 8 s.
        session().laoQr().setRecordWait(2500, 250);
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
    const QStringList &m_log = g_log;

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
        g_previousHandler = qInstallMessageHandler(keepLog);
    }

    void init()
    {
        QVERIFY(m_sim.clearFaults());
        m_cues.clear();
        g_log.clear();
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

    // The bank and the server retry, and someone may replay what they caught: the same
    // confirmation again, again with a new uuid, and again after the till restarts (with the
    // table's next order waiting on a code of its own) never sells twice.
    void replaysSettleOnce_data()
    {
        QTest::addColumn<QString>("replay");
        QTest::newRow("the same again") << "same";
        QTest::newRow("again with a new uuid") << "uuid";
        QTest::newRow("again after a restart") << "restart";
    }
    void replaysSettleOnce()
    {
        QFETCH(QString, replay);
        QTemporaryDir folder;
        auto till = std::make_unique<Till>(folder.path());
        QVERIFY(till->open(m_sim, {}));
        QVERIFY(syncAwait(till->laoQr().requestOrderCode()));
        const QString first = codeDocno(*till);
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(first)}}));
        QTRY_VERIFY_WITH_TIMEOUT(till->logic().state().ordersdoc.isEmpty(), 10000);
        QCOMPARE(sales(mark).size(), 1);
        const Json caught = m_sim.lastLaoQrConfirmation();

        if (replay == QLatin1String("restart")) {
            till.reset();
            till = std::make_unique<Till>(folder.path());
            QVERIFY(till->open(m_sim, {}));
            // The table's next order shows a code of its own.
            QVERIFY(syncAwait(till->laoQr().requestOrderCode()));
            QVERIFY(codeDocno(*till) != first);
            QVERIFY(m_sim.replayLaoQr(Json{{"uuid", "replayed-after-restart"}}));
            // Naming only the table, the replay names the code on screen; the server has no
            // payment of it.
            Json tableOnly = caught;
            tableOnly.erase("billno");
            tableOnly["uuid"] = "replayed-table-only";
            QVERIFY(m_sim.emitEvent(QStringLiteral("privateMessage"),
                                    Json{{"notify", "laoqr-bank"}, {"message", tableOnly}},
                                    kStore));
            QTRY_COMPARE_WITH_TIMEOUT(till->laoQr().statusText(),
                                      LaoQrPayment::reasonText({LaoQrVerdict::Reason::NoRecord}),
                                      10000);
            QVERIFY(till->laoQr().popupOpen());
            QCOMPARE(till->logic().state().ordersdoc.size(), 1);
            till->laoQr().popupClosed();
        } else {
            QVERIFY(m_sim.replayLaoQr(replay == QLatin1String("uuid") ? Json{{"uuid", "a-new-uuid"}}
                                                                      : Json::object()));
            // A later event on the same socket has been handled after the replay.
            QVERIFY(m_sim.emitEvent(QStringLiteral("privateMessage"),
                                    Json{{"notify", "other"}, {"message", "ping"}}, kStore));
            QTest::qWait(500);
            QCOMPARE(till->bankNotices(), 0);
        }
        QCOMPARE(sales(mark).size(), 1);
        QCOMPARE(dumpOf(sales(mark).first()["body"]["orders"][0]["docsale"]),
                 dumpOf(Json(sstr(first))));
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

    // The bank's confirmations through the shop's socket, against the code on screen for an
    // order of 500: what settles, for how much, and why the others settle nothing (shown on the
    // code, logged, kept as a notice). After a refusal the customer's true payment still
    // settles the code once.
    void confirmations_data()
    {
        QTest::addColumn<QString>("hook"); // the simulator's pay hook; "docno" is the code's
        QTest::addColumn<int>("reason"); // LaoQrVerdict::Reason, or -1: nothing arrives
        QTest::addColumn<QString>("pay"); // the sale's "pay"; empty: no sale
        QTest::addColumn<double>("change");
        QTest::addColumn<bool>("thenGenuine");
        using R = LaoQrVerdict::Reason;
        QTest::newRow("genuine") << R"({})" << int(R::Settled) << "500" << 0.0 << false;
        QTest::newRow("as JSON text")
            << R"({"asText": true})" << int(R::Settled) << "500" << 0.0 << false;
        QTest::newRow("800 for 500")
            << R"({"paid": 800})" << int(R::Settled) << "800" << 300.0 << false;
        QTest::newRow("the record lands late")
            << R"({"recordAfter": 1})" << int(R::Settled) << "500" << 0.0 << false;
        QTest::newRow("an amount below the bill")
            << R"({"paid": 400})" << int(R::Underpaid) << "" << 0.0 << false;
        QTest::newRow("claims the bill, the server recorded less")
            << R"({"paid": 100, "amount": "500"})" << int(R::Underpaid) << "" << 0.0 << false;
        QTest::newRow("a payment the server has no record of")
            << R"({"record": false})" << int(R::NoRecord) << "" << 0.0 << true;
        QTest::newRow("no table") << R"({"record": false, "name": {"docno": null, "billno": null}})"
                                  << int(R::NamesNoCode) << "" << 0.0 << true;
        QTest::newRow("a number no code has")
            << R"({"record": false, "name": {"docno": "RUK-2020-01-01-0042", "billno": null}})"
            << int(R::NamesNoCode) << "" << 0.0 << true;
        QTest::newRow("another code's document number")
            << R"({"record": false, "name": {"docno": "7", "billno": "RUK-OTHER-CODE"}})"
            << int(R::OtherCode) << "" << 0.0 << true;
        QTest::newRow("another table")
            << R"({"record": false, "name": {"docno": "7", "billno": null}})" << int(R::OtherCode)
            << "" << 0.0 << true;
        QTest::newRow("another shop named") << R"({"record": false, "store": "other-store-0002"})"
                                            << int(R::OtherShop) << "" << 0.0 << true;
        QTest::newRow("another shop's room")
            << R"({"record": false, "to": "other-store-0002"})" << -1 << "" << 0.0 << true;
    }
    void confirmations()
    {
        QFETCH(QString, hook);
        QFETCH(int, reason);
        QFETCH(QString, pay);
        QFETCH(double, change);
        QFETCH(bool, thenGenuine);
        EscPosSim printer;
        Till till;
        QVERIFY(till.open(m_sim, {printer.receiptPrinter(true)}));
        QSignalSpy settled(&till.laoQr(), &LaoQrPayment::settled);
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        const QString docno = codeDocno(till);
        // Another code this till issued and keeps: table 7's.
        till.laoQr().codes().issue({QStringLiteral("RUK-OTHER-CODE"), kStore,
                                    IssuedLaoQrCode::Kind::Order, QStringLiteral("7"),
                                    kStore + QStringLiteral("/7/order-7"), 120,
                                    QDateTime::currentDateTime()});
        const qsizetype mark = m_sim.requestCount();
        Json what = Json::parse(hook.toStdString());
        what["docno"] = sstr(docno);
        QVERIFY(m_sim.payLaoQr(what));

        if (!pay.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 10000);
            const QList<Json> posted = sales(mark);
            QCOMPARE(posted.size(), 1);
            const Json sale = posted.first()["body"]["orders"][0];
            QCOMPARE(dumpOf(sale["cashtype"]), dumpOf(Json("06")));
            QCOMPARE(dumpOf(sale["pay"]), dumpOf(Json(sstr(pay))));
            QCOMPARE(sale["change"].get<double>(), change);
            QCOMPARE(dumpOf(sale["docsale"]), dumpOf(Json(sstr(docno))));
            QVERIFY(!till.laoQr().popupOpen());
            QCOMPARE(till.bankNotices(), 0);
            // The receipt is printed.
            QVERIFY(printer.waitForJob(1, 15000));
            return;
        }
        if (reason >= 0) {
            const auto why = static_cast<LaoQrVerdict::Reason>(reason);
            const LaoQrVerdict expected{
                why, what.contains("paid") ? what["paid"].get<double>() : 0.0, 500};
            QTRY_COMPARE_WITH_TIMEOUT(till.laoQr().statusText(), LaoQrPayment::reasonText(expected),
                                      10000);
            QVERIFY(till.laoQr().statusIsProblem());
            QTRY_COMPARE_WITH_TIMEOUT(till.bankNotices(), 1, 5000);
            QVERIFY2(std::any_of(m_log.begin(), m_log.end(),
                                 [&](const QString &line) {
                                     return line.startsWith(
                                         QStringLiteral("laoqr-bank: settles nothing, ")
                                         + expected.logText());
                                 }),
                     qPrintable(m_log.join(QLatin1Char('\n'))));
        } else {
            QTest::qWait(1000);
            QCOMPARE(till.bankNotices(), 0);
            QCOMPARE(till.laoQr().statusText(), QString());
        }
        QVERIFY(till.laoQr().popupOpen());
        QCOMPARE(sales(mark).size(), 0);
        QCOMPARE(settled.size(), 0);
        QCOMPARE(till.logic().state().ordersdoc.size(), 1);
        // No payment id or secret reaches the log.
        const Json sent = m_sim.lastLaoQrConfirmation();
        for (const QString &line : std::as_const(m_log))
            QVERIFY2(!line.contains(qstr(sent.value("uuid", "no-uuid"))), qPrintable(line));

        if (thenGenuine) {
            QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(docno)}}));
            QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 10000);
            const QList<Json> posted = sales(mark);
            QCOMPARE(posted.size(), 1);
            QCOMPARE(dumpOf(posted.first()["body"]["orders"][0]["pay"]), dumpOf(Json("500")));
            QVERIFY(!till.laoQr().popupOpen());
        } else {
            till.laoQr().popupClosed();
        }
    }

    // The typed-amount code of the Lao QR page is the device's own: its payment is recorded on
    // the page and closes it, and no order is touched. The order's code paid meanwhile is kept
    // as a notice, not settled on the typed code's popup.
    void typedAmountCodeSettlesNoOrder()
    {
        Till till;
        QVERIFY(till.open(m_sim, {}));
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        const QString docno = codeDocno(till);
        till.laoQr().popupClosed();
        const QString bill = QStringLiteral("00077");
        QVERIFY(till.laoQr().CreateEVQRPopup(
            QStringLiteral("typed"), QStringLiteral("700"),
            {LaoQrPayment::Kind::FreeAmount, 700, QString(), bill, QString()}));
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(bill)}, {"create", true}, {"paid", 700}}));
        QTRY_VERIFY_WITH_TIMEOUT(!till.laoQr().popupOpen(), 10000);
        const QList<EvlaoqrModel> page = till.online().state().laoevqr;
        QVERIFY(std::any_of(page.begin(), page.end(), [&](const EvlaoqrModel &r) {
            return r.docno == bill && r.amount == 700;
        }));
        QCOMPARE(till.bankNotices(), 0);
        // Its confirmation again changes nothing.
        QVERIFY(m_sim.replayLaoQr());
        // The order's code paid while the typed code is up: a notice, no sale.
        QVERIFY(till.laoQr().CreateEVQRPopup(
            QStringLiteral("typed"), QStringLiteral("900"),
            {LaoQrPayment::Kind::FreeAmount, 900, QString(), QStringLiteral("00078"), QString()}));
        QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(docno)}}));
        QTRY_COMPARE_WITH_TIMEOUT(till.bankNotices(), 1, 10000);
        QTest::qWait(300);
        QVERIFY(till.laoQr().popupOpen());
        QCOMPARE(sales(mark).size(), 0);
        QCOMPARE(till.logic().state().ordersdoc.size(), 1);
        till.laoQr().popupClosed();
    }

    // A real bank notice (sender "docno-docno", no toUser) stored while no code was up,
    // confirmed later from the notification list with another table open: the checks run
    // again and the bill the code was made for settles, for what the server says was paid;
    // the notice leaves only then. A notice of 1,000 kip on a 35,000 bill settles nothing,
    // shows the shortfall and stays.
    void noticeSettledFromTheList_data()
    {
        QTest::addColumn<double>("paid");
        QTest::newRow("the bill it paid") << 35000.0;
        QTest::newRow("paid more") << 40000.0;
        QTest::newRow("1,000 against 35,000") << 1000.0;
    }
    void noticeSettledFromTheList()
    {
        QFETCH(double, paid);
        const double bill = 35000;
        EscPosSim printer;
        Till till;
        QVERIFY(till.open(m_sim, {printer.receiptPrinter(true)}));
        // Table 5's order, saved on the server: one line of 35,000.
        ModelOrderDoc doc = order();
        doc.table = QStringLiteral("5");
        doc.docno.clear();
        doc.productorders = {line(QStringLiteral("P030"), 1, bill)};
        doc.productorders.first().uid = QStringLiteral("uid-5-") + QString::number(qint64(paid));
        doc.amount = bill;
        doc.total = bill;
        Json saved = doc.toJson();
        saved["store"] = sstr(kStore);
        ApiClient client(till.session().network());
        QVERIFY(isSuccess(syncAwait(client.postordersApi(Json::array({saved})))));
        const QList<ModelOrderDoc> docs = parseOrderDocs(
            syncAwait(client.getordersApi(QStringLiteral("5"), kStore)), QStringLiteral("5"));
        QCOMPARE(docs.size(), 1);
        till.logic().add(OrderEventload{QStringLiteral("clear"), {}, {}, {}});
        till.logic().add(isTableLoad{QStringLiteral("5")});
        till.logic().add(OrderEventload{QStringLiteral("load"), docs, {}, {}});
        QVERIFY(syncAwait(till.laoQr().requestOrderCode()));
        const QString docno = codeDocno(till);
        till.laoQr().popupClosed();
        // The cashier moves on to table 3 (500 on it); the customer pays meanwhile.
        till.logic().add(OrderEventload{QStringLiteral("clear"), {}, {}, {}});
        till.logic().add(isTableLoad{QStringLiteral("3")});
        till.logic().add(OrderEventload{QStringLiteral("load"), {order()}, {}, {}});
        QVERIFY(m_sim.payLaoQr(Json{{"docno", sstr(docno)}, {"paid", paid}}));
        QTRY_COMPARE_WITH_TIMEOUT(till.bankNotices(), 1, 10000);
        const Message notice = till.online().state().notify.last();
        QCOMPARE(notice.source, QStringLiteral("laoqr-bank"));
        QCOMPARE(notice.toUser + QLatin1Char('-') + notice.sender, QStringLiteral("5-5"));

        QStringList asked;
        connect(&till.navigator(), &NavigatorKey::confirmRequested, this,
                [&](int id, const QString &, const QString &message) {
                    asked << message;
                    QTimer::singleShot(
                        0, [id] { ToastUi::resolveConfirm(id, ToastUi::ConfirmChoice::Cancel); });
                });
        NotifyController screen(till.session());
        const qsizetype mark = m_sim.requestCount();
        syncAwait(screen._onItemTapped(notice.key()));
        const QList<Json> posted = sales(mark);
        if (paid < bill) {
            QCOMPARE(posted.size(), 0);
            QCOMPARE(asked.size(), 1);
            const QString shortfall
                = LaoQrPayment::reasonText({LaoQrVerdict::Reason::Underpaid, paid, bill});
            QVERIFY2(asked.first().startsWith(shortfall), qPrintable(asked.first()));
            QVERIFY(shortfall.contains(formatNumber(bill - paid)));
            QCOMPARE(till.bankNotices(), 1);
            QCOMPARE(till.session().notifications().loadMessages().size(), 1);
            // Table 3's order on screen is untouched.
            QCOMPARE(till.logic().state().tableopen, QStringLiteral("3"));
            return;
        }
        QCOMPARE(asked.size(), 0);
        QCOMPARE(posted.size(), 1);
        const Json sale = posted.first()["body"]["orders"][0];
        QCOMPARE(dumpOf(sale["table"]), dumpOf(Json("5")));
        QCOMPARE(dumpOf(sale["cashtype"]), dumpOf(Json("06")));
        QCOMPARE(dumpOf(sale["pay"]), dumpOf(Json(sstr(LaoQrPayment::plainAmount(paid)))));
        QCOMPARE(sale["change"].get<double>(), paid - bill);
        QCOMPARE(sale["total"].get<double>(), bill);
        QCOMPARE(dumpOf(sale["docsale"]), dumpOf(Json(sstr(docno))));
        QCOMPARE(till.bankNotices(), 0);
        QCOMPARE(till.session().notifications().loadMessages().size(), 0);
        QVERIFY(printer.waitForJob(1, 15000));
        // Confirmed again (a second tap, a copy of the notice): no second sale.
        till.online().add(MessageReciptEventAdd{QStringLiteral("notify"),
                                                Json{{"id", "copy"},
                                                     {"sender", "5-5"},
                                                     {"message", "ຊຳລະເງິນສຳເລັດແລ້ວ 35000"},
                                                     {"timestamp", 1718000000009},
                                                     {"source", "laoqr-bank"}}});
        syncAwait(screen._onItemTapped(QStringLiteral("51718000000009")));
        QCOMPARE(sales(mark).size(), 1);
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().startsWith(
            LaoQrPayment::reasonText({LaoQrVerdict::Reason::AlreadyUsed})));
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
