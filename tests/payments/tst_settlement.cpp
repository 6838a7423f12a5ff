#include "cuelog.h"
#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "feedback/toastui.h"
#include "models/receiptsalemodel.h"
#include "payments/receiptscreencontroller.h"
#include "payments/settlement.h"
#include "printers/printfailuretext.h"
#include "printing/lanprinter.h"
#include "printing/printjobdomain.h"
#include "sale/ordercontroller.h"
#include "settings/appsettings.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "state/salebusy.h"
#include "storage/constantsstorerage.h"
#include "storage/storekeys.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(Json)

namespace {

// A job that carried a cut receipt rather than a bare drawer pulse.
bool isReceipt(const nlohmann::ordered_json &log)
{
    return log.value("cut", false);
}

const QString kStore = QStringLiteral("demo-store-0001");
const QString kDocDate = QStringLiteral("2026-12-15T10:30:00.000+07:00");

QString dumpOf(const Json &j)
{
    return qstr(j.dump());
}

const QString kClickCue = QStringLiteral("clickapp.wav");
const QString kCashCue = QStringLiteral("cashdrawer.wav");
const QString kErrorCue = QStringLiteral("error.wav");
const QString kRemoveCue = QStringLiteral("emptytrash.wav");

OrderModel line(const QString &id, const QString &name, double qty, double sale)
{
    OrderModel l;
    l.uid = QStringLiteral("uid-") + id;
    l.id = id;
    l.name = name;
    l.unit = QStringLiteral("ຈານ");
    l.qty = qty;
    l.sale = sale;
    l.coste = sale / 2;
    l.total = qty * sale;
    l.printname = QStringLiteral("Kitchen");
    return l;
}

// A document number as the server gives an order when it is first saved: each order its own.
QString nextOrderNumber()
{
    static int n = 0;
    return QStringLiteral("ORD-%1-%2")
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(++n, 4, 10, QLatin1Char('0'));
}

// A saved order of three lines; the total is what the cashier is asked for. docno: the
// number the server gave it (empty: an order the till knows no number of).
ModelOrderDoc order(const QString &table, double total, const QString &docno = nextOrderNumber())
{
    ModelOrderDoc doc;
    doc.id = QStringLiteral("order-1");
    doc.table = table;
    doc.docno = docno;
    doc.docdate = kDocDate;
    doc.custcode = QStringLiteral("C0001");
    doc.custname = QStringLiteral("ລູກຄ້າທົ່ວໄປ");
    doc.productorders = {line(QStringLiteral("P001"), QStringLiteral("ເຂົ້າຜັດໄກ່"), 2, 100),
                         line(QStringLiteral("P026"), QStringLiteral("ເບຍລາວ"), 1, 150),
                         line(QStringLiteral("P041"), QStringLiteral("ກາເຟລາວ"), 1, 150)};
    doc.amount = 500;
    doc.total = total;
    doc.distext = QStringLiteral("0");
    return doc;
}

QList<TableModel> tables()
{
    QList<TableModel> out;
    for (int i = 1; i <= 8; ++i) {
        TableModel t;
        t.id = QString::number(i);
        t.name = QStringLiteral("ໂຕະ ") + t.id;
        t.status = i == 3 || i == 5 ? QStringLiteral("2") : QStringLiteral("1");
        t.total = i == 3 || i == 5 ? 500 : 0;
        t.list = i == 3 || i == 5 ? 3 : 0;
        out << t;
    }
    return out;
}

// A signed-in till with an open order on a table, on a phone whose navigation stack holds
// the order screen and the payment screen.
struct Till : SignedInTill
{
    explicit Till(const QString &folder = {})
        : SignedInTill({QStringLiteral("orders"), QStringLiteral("cashpayer")}, {}, folder)
    {
        setWindowSize(QSizeF(390, 844));
        showScreens({QStringLiteral("orders"), QStringLiteral("cashpayer")});
    }

    [[nodiscard]] Settlement *settlement() const { return &session().settlement(); }

    // Signs in and opens table 3 with an order of the given total.
    bool open(const ModelOrderDoc &doc, const QList<PrinterConfig> &printers,
              const QString &table = QStringLiteral("3"))
    {
        if (logic().state().users.isEmpty() && !signIn())
            return false;
        logic().add(onlineEventload{{}, PaymentMethod::paymentMethods(), {}});
        logic().add(TableEventload{QStringLiteral("load"), tables()});
        logic().add(addPrinterEvent{QStringLiteral("load"), printers});
        logic().add(isTableLoad{table});
        logic().add(OrderEventload{QStringLiteral("load"), {doc}, {}, {}});
        return logic().state().ordersdoc.size() == 1;
    }

    [[nodiscard]] TableModel table(const QString &id) const
    {
        for (const TableModel &t : logic().state().tables) {
            if (t.id == id)
                return t;
        }
        return {};
    }
};

} // namespace

class TestSettlement : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QStringList m_cues;

    QList<Json> requestsSince(qsizetype mark) const { return m_sim.requests().mid(mark); }

    QList<Json> posted(qsizetype mark, const QString &path) const
    {
        QList<Json> out;
        for (const Json &r : requestsSince(mark)) {
            if (r.value("path", "") == sstr(QStringLiteral("/apipos") + path))
                out << r;
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(m_cues));
    }

    void init()
    {
        QVERIFY(m_sim.clearFaults());
        m_cues.clear();
    }

    // "ຈ່າຍເຕັມ" fills the whole total, the clear icon takes it back.
    void fullAmountAndClear()
    {
        Till till;
        QVERIFY(till.open(order(QStringLiteral("3"), 500), {}));
        ReceiptScreenController screen(till.session());
        QVERIFY(screen.hasOrder());
        QCOMPARE(screen.saleTotalText(), QStringLiteral("500"));
        QVERIFY(screen.showsFullAmount());
        QCOMPARE(screen.balanceText(), QStringLiteral("500"));
        QVERIFY(!screen.givesChange());

        screen.fullOrClear();
        QCOMPARE(screen.entry(), QStringLiteral("500.0"));
        QCOMPARE(screen.amountText(), QStringLiteral("500"));
        QCOMPARE(screen.balanceText(), QStringLiteral("0"));
        QVERIFY(!screen.givesChange());
        QVERIFY(!screen.showsFullAmount());
        QCOMPARE(m_cues, QStringList{kClickCue});

        screen.fullOrClear();
        QCOMPARE(screen.entry(), QString());
        QVERIFY(screen.showsFullAmount());
        QCOMPARE(m_cues, (QStringList{kClickCue, kRemoveCue}));

        // More paid than owed: the change to give, as a positive amount under its own label.
        for (const QString &key : {"8", "0", "0"})
            screen.press(key);
        QVERIFY(screen.givesChange());
        QCOMPARE(screen.balanceText(), QStringLiteral("300"));
        QCOMPARE(screen.balanceLabel(),
                 QCoreApplication::translate("ReceiptScreenController", "Change"));
        // The keypad stops at the largest amount a till takes, and says so.
        m_cues.clear();
        for (int i = 0; i < 20; ++i)
            screen.press(QStringLiteral("9"));
        QCOMPARE(screen.entry(), QStringLiteral("80099999"));
        QVERIFY(screen.entryMessage().contains(QStringLiteral("100,000,000")));
        QCOMPARE(m_cues.count(kErrorCue), 15);
        // The next key it takes clears the message.
        screen.press(QStringLiteral("back"));
        QCOMPARE(screen.entry(), QStringLiteral("8009999"));
        QVERIFY(screen.entryMessage().isEmpty());
    }

    void balanceOfAPayment_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("change");
        QTest::addColumn<double>("amount");
        QTest::newRow("nothing paid") << 25000.0 << 0.0 << false << 25000.0;
        QTest::newRow("part paid") << 25000.0 << 20000.0 << false << 5000.0;
        QTest::newRow("exact") << 25000.0 << 25000.0 << false << 0.0;
        QTest::newRow("change") << 25000.0 << 30000.0 << true << 5000.0;
        QTest::newRow("under half a kip over is no change") << 500.0 << 500.4 << false << 0.0;
        QTest::newRow("decimal change") << 450.5 << 500.0 << true << 49.5;
    }
    // What a payment leaves is never a negative amount: what is still owed, or the change.
    void balanceOfAPayment()
    {
        QFETCH(double, total);
        QFETCH(double, paid);
        QFETCH(bool, change);
        QFETCH(double, amount);
        const ReceiptScreenController::Balance b = ReceiptScreenController::balance(total, paid);
        QCOMPARE(b.change, change);
        QCOMPARE(b.amount, amount);
    }

    void largestAmount_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::newRow("up to the cap") << 500.0 << "100000000"
                                       << "100000000";
        QTest::newRow("one past the cap") << 500.0 << "1000000001"
                                          << "100000000";
        QTest::newRow("twelve nines") << 500.0 << "999999999999"
                                      << "99999999";
        QTest::newRow("decimals under the cap") << 500.0 << "99999999.99"
                                                << "99999999.99";
        // A bill larger than the cap can still be paid in full, and no more.
        QTest::newRow("a bill above the cap") << 250000000.0 << "2500000000"
                                              << "250000000";
    }
    void largestAmount()
    {
        QFETCH(double, total);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        Till till;
        ModelOrderDoc doc = order(QStringLiteral("3"), total);
        doc.productorders = {line(QStringLiteral("P900"), QStringLiteral("ງານລ້ຽງ"), 1, total)};
        doc.amount = total;
        QVERIFY(till.open(doc, {}));
        ReceiptScreenController screen(till.session());
        QCOMPARE(screen.saleTotal(), total);
        for (const QChar key : typed)
            screen.press(QString(key));
        QCOMPARE(screen.entry(), entry);
        QCOMPARE(screen.entryMessage().isEmpty(), typed == entry);
    }

    // The stored method is read back, shown, and becomes the sale's cash type.
    void storedMethodIsReadBack()
    {
        Till till;
        QVERIFY(till.open(order(QStringLiteral("3"), 500), {}));
        {
            ReceiptScreenController screen(till.session());
            syncAwait(screen.open());
            // Nothing stored yet: the first method.
            QCOMPARE(screen.methodName(), QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"));
            QSignalSpy closed(&screen, &ReceiptScreenController::methodSheetCloseRequested);
            syncAwait(screen.choose(QStringLiteral("04")));
            QCOMPARE(closed.size(), 1);
            QCOMPARE(screen.methodName(), QStringLiteral("ຈ່າຍຜ່ານທະນາຄານ"));
            // Lao QR hands over to its own flow and is not stored.
            QSignalSpy laoQr(&screen, &ReceiptScreenController::laoQrRequested);
            syncAwait(screen.choose(QStringLiteral("06")));
            QCOMPARE(laoQr.size(), 1);
        }
        ConstantsStorerage stored(till.session().secureStore());
        QCOMPARE(qstr(syncAwait(stored.readstorerage(StoreKeys::paymentId)).dump()),
                 QStringLiteral(R"({"status":"04"})"));

        // A new screen (a later payment, or after a restart) starts from the stored method.
        till.logic().add(Filterproduct{QStringLiteral("updatepayment"), QStringLiteral("x")});
        ReceiptScreenController again(till.session());

        syncAwait(again.open());
        QCOMPARE(again.methodName(), QStringLiteral("ຈ່າຍຜ່ານທະນາຄານ"));
        QCOMPARE(again.methods()->selectedId(), QStringLiteral("04"));

        EscPosSim printer;
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {printer.receiptPrinter(true)}});
        const qsizetype mark = m_sim.requestCount();
        for (const QString &key : {"5", "0", "0"})
            again.press(key);
        QCOMPARE(syncAwait(again.submit()), Settlement::Outcome::Settled);
        const QList<Json> sales = posted(mark, QStringLiteral("/api/ruksale"));
        QCOMPARE(sales.size(), 1);
        QCOMPARE(dumpOf(sales.first()["body"]["orders"][0]["cashtype"]), dumpOf(Json("04")));
    }

    // The sheet offers Lao QR only while the shop has it switched on.
    void sheetFollowsTheShopFlag()
    {
        Till till;
        QVERIFY(till.open(order(QStringLiteral("3"), 500), {}));
        ReceiptScreenController screen(till.session());
        // A flag never loaded reads off.
        QCOMPARE(screen.methods()->rowCount(), 5);
        // The first switch of a setting never loaded turns it off; the second turns it on.
        till.online().add(IsconfirmPrint{QStringLiteral("laoqrcodepayerbool")});
        QCOMPARE(screen.methods()->rowCount(), 5);
        till.online().add(IsconfirmPrint{QStringLiteral("laoqrcodepayerbool")});
        QVERIFY(till.online().state().laoqrcodepayer());
        QCOMPARE(screen.methods()->rowCount(), 6);
        QCOMPARE(screen.methods()->index(5).data(PaymentMethodsModel::IdRole).toString(),
                 QStringLiteral("06"));
        till.online().add(IsconfirmPrint{QStringLiteral("laoqrcodepayerbool")});
        QCOMPARE(screen.methods()->rowCount(), 5);
    }

    void postsPayAndChange_data()
    {
        QTest::addColumn<QString>("pay");
        QTest::addColumn<double>("change");
        QTest::addColumn<QString>("table"); // the order's own table field
        QTest::addColumn<QString>("openTable");
        QTest::addColumn<bool>("numbered"); // the server gave the order a number when saved
        QTest::newRow("800 for 500") << "800" << 300.0 << "3"
                                     << "3" << true;
        QTest::newRow("exact, full-amount text") << "500.0" << 0.0 << "3"
                                                 << "3" << true;
        QTest::newRow("short paid") << "450.5" << -49.5 << "3"
                                    << "3" << true;
        QTest::newRow("empty table field takes the open table") << "800" << 300.0 << ""
                                                                << "5" << true;
        QTest::newRow("an order without a number gets one") << "800" << 300.0 << "3"
                                                            << "3" << false;
    }

    // One document number per sale: a saved order's number is the sale's, posted as its
    // "docsale" and "docno" (which the receipt prints); only an order without one draws a
    // number from the server.
    void postsPayAndChange()
    {
        QFETCH(QString, pay);
        QFETCH(double, change);
        QFETCH(QString, table);
        QFETCH(QString, openTable);
        QFETCH(bool, numbered);
        Till till;
        const QString orderNumber = numbered ? nextOrderNumber() : QString();
        QVERIFY(till.open(order(table, 500, orderNumber), {}, openTable));
        const qsizetype mark = m_sim.requestCount();

        const Settlement::Outcome outcome
            = syncAwait(till.settlement()->submitpayer(pay, QStringLiteral("01")));
        QCOMPARE(outcome, Settlement::Outcome::Settled);

        const QList<Json> numbers = posted(mark, QStringLiteral("/api/notify/generatelaoqr"));
        QCOMPARE(numbers.size(), numbered ? 0 : 1);
        if (!numbered) {
            const Json query = numbers.first()["query"];
            const Json wanted = {{"userid", sstr(kStore)},
                                 {"amount", ""},
                                 {"lastname", ""},
                                 {"productcount", "0"},
                                 {"uuid", sstr(openTable)}};
            QCOMPARE(dumpOf(query), dumpOf(wanted));
        }

        const QList<Json> sales = posted(mark, QStringLiteral("/api/ruksale"));
        QCOMPARE(sales.size(), 1);
        const Json &orders = sales.first()["body"]["orders"];
        QCOMPARE(orders.size(), size_t(1));
        const Json &doc = orders[0];
        QStringList keys;
        for (auto it = doc.begin(); it != doc.end(); ++it)
            keys << qstr(it.key());
        QCOMPARE(keys,
                 QString("id table docno docdate custcode custname amount distext disamount "
                         "total remark productorders docsale cashtype pay change store")
                     .split(' '));
        QCOMPARE(dumpOf(doc["table"]), dumpOf(Json(sstr(openTable))));
        QCOMPARE(dumpOf(doc["pay"]), dumpOf(Json(sstr(pay))));
        QVERIFY(doc["change"].is_number());
        QCOMPARE(doc["change"].get<double>(), change);
        QCOMPARE(dumpOf(doc["cashtype"]), QStringLiteral("\"01\""));
        QCOMPARE(dumpOf(doc["store"]), dumpOf(Json(sstr(kStore))));
        const QString docsale = qstr(doc["docsale"].get<std::string>());
        if (numbered)
            QCOMPARE(docsale, orderNumber);
        else
            QVERIFY(QRegularExpression(QStringLiteral("^RUK-\\d{4}-\\d\\d-\\d\\d-\\d{4}$"))
                        .match(docsale)
                        .hasMatch());
        QCOMPARE(dumpOf(doc["docno"]), dumpOf(Json(sstr(docsale))));
        // The divider between saved and new lines stays on the till.
        QCOMPARE(doc["productorders"].size(), size_t(3));
        for (const Json &l : doc["productorders"])
            QVERIFY(l["id"] != Json("-----"));

        // The table is free, the order gone, the cash cue played.
        const LogicState &s = till.logic().state();
        QVERIFY(s.ordersdoc.isEmpty());
        QCOMPARE(s.tableopen, QString());
        QCOMPARE(till.table(openTable).status, QStringLiteral("1"));
        QCOMPARE(till.table(openTable).total, 0.0);
        QCOMPARE(till.table(openTable).list, 0.0);
        QCOMPARE(m_cues, QStringList{kCashCue});
    }

    void entryThatIsNotAnAmountSendsNothing_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("lone point") << QStringList{"."};
        QTest::newRow("two points") << QStringList{".", "."};
        QTest::newRow("typed and erased") << QStringList{"5", "back"};
    }

    void entryThatIsNotAnAmountSendsNothing()
    {
        QFETCH(QStringList, keys);
        Till till;
        QVERIFY(till.open(order(QStringLiteral("3"), 500), {}));
        ReceiptScreenController screen(till.session());
        for (const QString &key : keys)
            screen.press(key);
        QCOMPARE(screen.balanceText(), QStringLiteral("500"));
        const LogicState before = till.logic().state();
        const qsizetype mark = m_sim.requestCount();
        QCOMPARE(syncAwait(screen.submit()), Settlement::Outcome::Ignored);
        QCOMPARE(m_sim.requestCount(), mark);
        QVERIFY(m_cues.isEmpty());
        QVERIFY(till.logic().state() == before);
        QCOMPARE(till.stack().size(), 3);
        QVERIFY(!screen.settling());
    }

    // A second tap, or a Lao QR confirmation, while a settlement or an order save runs.
    void secondSettlementIsIgnored()
    {
        Till till;
        // An order without a number: the settlement draws one, once.
        QVERIFY(till.open(order(QStringLiteral("3"), 500, QString()), {}));
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(m_sim.fault(Json{{"path", "/apipos/api/ruksale"},
                                 {"method", "POST"},
                                 {"mode", "stall"},
                                 {"ms", 1500},
                                 {"count", 1}}));
        std::optional<Settlement::Outcome> first;
        // The closure must outlive the coroutine: it holds the captures the frame reads.
        const auto settle = [&]() -> QCoro::Task<> {
            first = co_await till.settlement()->submitpayer(QStringLiteral("800"),
                                                            QStringLiteral("01"));
        };
        QCoro::Task<> running = settle();
        QVERIFY(QTest::qWaitFor(
            [&] { return posted(mark, QStringLiteral("/api/ruksale")).size() == 1; }, 5000));
        QVERIFY(till.session().busy().isBusy());
        QCOMPARE(
            syncAwait(till.settlement()->submitpayer(QStringLiteral("800"), QStringLiteral("06"))),
            Settlement::Outcome::Busy);
        // The Save and Pay buttons show the payment running, and a save waits for it.
        OrderController order(till.session());
        QSignalSpy savingChanged(&order, &OrderController::savingChanged);
        QVERIFY(order.saving());
        QCOMPARE(syncAwait(order.orderinsertorder(till.logic().state().ordersdoc)),
                 OrderController::SaveOutcome::Busy);
        QVERIFY(QTest::qWaitFor([&] { return first.has_value(); }, 10000));
        QVERIFY(!order.saving());
        QCOMPARE(savingChanged.size(), 1);
        // The stalled post answers without "success": the one settlement failed.
        QCOMPARE(*first, Settlement::Outcome::PostFailed);
        QCOMPARE(posted(mark, QStringLiteral("/api/notify/generatelaoqr")).size(), 1);
        QCOMPARE(posted(mark, QStringLiteral("/api/ruksale")).size(), 1);
        QVERIFY(!till.session().busy().isBusy());

        // An order save holding the flag keeps a settlement out too.
        QVERIFY(till.session().busy().tryAcquire());
        const qsizetype before = m_sim.requestCount();
        QCOMPARE(
            syncAwait(till.settlement()->submitpayer(QStringLiteral("800"), QStringLiteral("01"))),
            Settlement::Outcome::Busy);
        QCOMPARE(m_sim.requestCount(), before);
        till.session().busy().release();
        QCOMPARE(
            syncAwait(till.settlement()->submitpayer(QStringLiteral("800"), QStringLiteral("01"))),
            Settlement::Outcome::Settled);
    }

    void failureLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("method");
        QTest::addColumn<Json>("fault");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("salePosts");
        QTest::addColumn<int>("limitSeconds"); // the request time limit; 0: the default
        const auto status = [](int code, Json body) {
            return Json{{"mode", "status"}, {"status", code}, {"body", std::move(body)}};
        };
        QTest::newRow("number: server error")
            << "/apipos/api/notify/generatelaoqr"
            << "GET" << status(500, {{"status", "error"}})
            << int(Settlement::Outcome::DocNumberFailed) << 0 << 0;
        QTest::newRow("number: status not true")
            << "/apipos/api/notify/generatelaoqr"
            << "GET" << status(200, {{"status", "true"}, {"docno", "RUK-x"}})
            << int(Settlement::Outcome::DocNumberFailed) << 0 << 0;
        QTest::newRow("number: connection dropped")
            // The network stack sends a GET again once when the connection drops.
            << "/apipos/api/notify/generatelaoqr"
            << "GET" << Json{{"mode", "close"}, {"count", 2}}
            << int(Settlement::Outcome::DocNumberFailed) << 0 << 0;
        QTest::newRow("sale: server error") << "/apipos/api/ruksale"
                                            << "POST" << status(500, {{"message", "down"}})
                                            << int(Settlement::Outcome::PostFailed) << 1 << 0;
        QTest::newRow("sale: success false") << "/apipos/api/ruksale"
                                             << "POST" << status(200, {{"success", false}})
                                             << int(Settlement::Outcome::PostFailed) << 1 << 0;
        QTest::newRow("sale: malformed answer") << "/apipos/api/ruksale"
                                                << "POST" << Json{{"mode", "malformed"}}
                                                << int(Settlement::Outcome::PostFailed) << 1 << 0;
        QTest::newRow("sale: connection dropped")
            // The network stack sends the post again once when the connection drops before
            // any answer; both tries are dropped, neither carried out.
            << "/apipos/api/ruksale"
            << "POST" << Json{{"mode", "close"}, {"count", 2}}
            << int(Settlement::Outcome::PostFailed) << 2 << 0;
        // A server that says nothing for ten seconds, then answers something else.
        QTest::newRow("number: stalled 10 s")
            << "/apipos/api/notify/generatelaoqr"
            << "GET" << Json{{"mode", "stall"}, {"ms", 10000}}
            << int(Settlement::Outcome::DocNumberFailed) << 0 << 0;
        QTest::newRow("sale: stalled 10 s") << "/apipos/api/ruksale"
                                            << "POST" << Json{{"mode", "stall"}, {"ms", 10000}}
                                            << int(Settlement::Outcome::PostFailed) << 1 << 0;
        // A server that never answers: the till gives up at its time limit (2 s here), says
        // so, and the retry once the server is back settles once.
        QTest::newRow("number: never answered")
            << "/apipos/api/notify/generatelaoqr"
            << "GET" << Json{{"mode", "hang"}} << int(Settlement::Outcome::DocNumberFailed) << 0
            << 2;
        QTest::newRow("sale: never answered")
            << "/apipos/api/ruksale"
            << "POST" << Json{{"mode", "hang"}} << int(Settlement::Outcome::PostFailed) << 1 << 2;
        QTest::newRow("sale: carried out, never answered")
            << "/apipos/api/ruksale"
            << "POST" << Json{{"mode", "silent"}} << int(Settlement::Outcome::PostFailed) << 1 << 2;
    }

    void failureLeavesEverythingAsItWas()
    {
        QFETCH(QString, path);
        QFETCH(QString, method);
        QFETCH(Json, fault);
        QFETCH(int, outcome);
        QFETCH(int, salePosts);
        QFETCH(int, limitSeconds);
        const AppSettings settings = AppSettings::current();
        const auto restore = qScopeGuard([settings] { AppSettings::setCurrent(settings); });
        if (limitSeconds > 0) {
            AppSettings limited = settings;
            limited.timeLimitSeconds = limitSeconds;
            AppSettings::setCurrent(limited);
        }
        EscPosSim printer;
        Till till;
        // An order without a number, so the number's request can fail too.
        QVERIFY(
            till.open(order(QStringLiteral("3"), 500, QString()), {printer.receiptPrinter(true)}));
        fault["path"] = sstr(path);
        fault["method"] = sstr(method);
        if (!fault.contains("count"))
            fault["count"] = 1;
        QVERIFY(m_sim.fault(fault));

        ReceiptScreenController screen(till.session());
        for (const QString &key : {"8", "0", "0"})
            screen.press(key);
        const LogicState before = till.logic().state();
        const qsizetype mark = m_sim.requestCount();
        QElapsedTimer took;
        took.start();
        QCOMPARE(int(syncAwait(screen.submit())), outcome);
        if (limitSeconds > 0) {
            // Given up at the limit, not before it and not long after.
            QVERIFY2(took.elapsed() >= limitSeconds * 1000 - 100
                         && took.elapsed() < limitSeconds * 1000 + 5000,
                     qPrintable(QString::number(took.elapsed())));
        }
        QVERIFY(!till.session().busy().isBusy());
        if (limitSeconds > 0)
            AppSettings::setCurrent(settings);

        QVERIFY(till.logic().state() == before);
        QCOMPARE(till.table(QStringLiteral("3")).status, QStringLiteral("2"));
        QCOMPARE(till.stack().size(), 3);
        QCOMPARE(screen.entry(), QStringLiteral("800"));
        QVERIFY(!screen.settling());
        QCOMPARE(m_cues.count(kErrorCue), 1);
        QVERIFY(!m_cues.contains(kCashCue));
        QCOMPARE(posted(mark, QStringLiteral("/api/ruksale")).size(), salePosts);
        QCOMPARE(posted(mark, QStringLiteral("/api/ruksale/reprint")).size(), 0);

        // The cashier tries again and it goes through; the printer's first two jobs are this
        // settlement's receipt and its one drawer pulse, so the failed try opened nothing.
        QCOMPARE(syncAwait(screen.submit()), Settlement::Outcome::Settled);
        QVERIFY(till.logic().state().ordersdoc.isEmpty());
        QVERIFY(printer.waitForJob(2, 15000));
        int pulses = 0;
        int receipts = 0;
        for (int n = 1; n <= 2; ++n) {
            pulses += int(printer.jobLog(n)["drawerPulses"].size());
            receipts += isReceipt(printer.jobLog(n)) ? 1 : 0;
        }
        QCOMPARE(pulses, 1);
        QCOMPARE(receipts, 1);
    }

    // The sale went through but its answer was lost: the retry posts the same document
    // number, which the server answers as the first time, with no second sale.
    void lostAnswerIsRetriedWithTheSameDocument()
    {
        Till till;
        // Orders without a number: the number drawn for the first try is kept for the retry.
        QVERIFY(till.open(order(QStringLiteral("3"), 500, QString()), {}));
        QVERIFY(m_sim.fault(Json{
            {"path", "/apipos/api/ruksale"}, {"method", "POST"}, {"mode", "lost"}, {"count", 3}}));
        ReceiptScreenController screen(till.session());
        for (const QString &key : {"5", "0", "0"})
            screen.press(key);
        const qsizetype mark = m_sim.requestCount();
        QCOMPARE(syncAwait(screen.submit()), Settlement::Outcome::PostFailed);
        QVERIFY(m_sim.clearFaults());
        QVERIFY(!till.logic().state().ordersdoc.isEmpty());

        QCOMPARE(syncAwait(screen.submit()), Settlement::Outcome::Settled);
        QCOMPARE(posted(mark, QStringLiteral("/api/notify/generatelaoqr")).size(), 1);
        const QList<Json> sales = posted(mark, QStringLiteral("/api/ruksale"));
        QVERIFY(sales.size() >= 2);
        QSet<QString> numbers;
        int recorded = 0;
        for (const Json &r : sales) {
            numbers.insert(qstr(r["body"]["orders"][0].value("docsale", "")));
            if (!r.contains("repeated"))
                ++recorded;
        }
        QCOMPARE(numbers.size(), 1);
        QVERIFY(!numbers.values().first().isEmpty());
        QCOMPARE(recorded, 1); // the first post; every later one was answered as a repeat
        QVERIFY(sales.last().contains("repeated"));

        // The next order of the table gets a number of its own.
        QVERIFY(till.open(order(QStringLiteral("3"), 500, QString()), {}));
        ReceiptScreenController next(till.session());
        for (const QString &key : {"5", "0", "0"})
            next.press(key);
        const qsizetype second = m_sim.requestCount();
        QCOMPARE(syncAwait(next.submit()), Settlement::Outcome::Settled);
        QCOMPARE(posted(second, QStringLiteral("/api/notify/generatelaoqr")).size(), 1);
        const QList<Json> again = posted(second, QStringLiteral("/api/ruksale"));
        QCOMPARE(again.size(), 1);
        QVERIFY(!numbers.contains(qstr(again.first()["body"]["orders"][0].value("docsale", ""))));
    }

    // The sale went through but its answer was lost, and the till was killed before the
    // cashier tried again: the restarted till posts the same document number, one sale.
    void lostAnswerThenKilledStillSettlesOnce()
    {
        QTemporaryDir folder;
        QVERIFY(m_sim.fault(Json{
            {"path", "/apipos/api/ruksale"}, {"method", "POST"}, {"mode", "lost"}, {"count", 3}}));
        const qsizetype mark = m_sim.requestCount();
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("RUKVAD_PAY_AND_DIE"), folder.path());
        env.insert(QStringLiteral("RUKVAD_BASE_URL"), m_sim.baseUrl());
        env.insert(QStringLiteral("RUKVAD_API_KEY"), BackendSimulator::apiKey());
        child.setProcessEnvironment(env);
        child.start();
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QString::fromUtf8(child.readAllStandardError().right(2000))));
        QVERIFY(m_sim.clearFaults());
        QVERIFY(!posted(mark, QStringLiteral("/api/ruksale")).isEmpty());

        Till restarted(folder.path());
        QVERIFY(restarted.open(order(QStringLiteral("3"), 500, QString()), {}));
        ReceiptScreenController screen(restarted.session());
        for (const QString &key : {"5", "0", "0"})
            screen.press(key);
        QCOMPARE(syncAwait(screen.submit()), Settlement::Outcome::Settled);
        QCOMPARE(posted(mark, QStringLiteral("/api/notify/generatelaoqr")).size(), 1);
        QSet<QString> numbers;
        int recorded = 0;
        for (const Json &r : posted(mark, QStringLiteral("/api/ruksale"))) {
            numbers.insert(qstr(r["body"]["orders"][0].value("docsale", "")));
            if (!r.contains("repeated") && r.value("status", Json()) == 200)
                ++recorded;
        }
        QCOMPARE(numbers.size(), 1);
        QCOMPARE(recorded, 1);
        // Settled: the number is forgotten, the next order of the table draws its own.
        QVERIFY(restarted.session()
                    .saves()
                    .saleNumber(Settlement::orderKey(restarted.logic().state()))
                    .isEmpty());
    }

    void navigationAfterSuccess_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QStringList>("after");
        const QStringList phoneStack{"home", "orders", "cashpayer"};
        QTest::newRow("phone") << QSizeF(390, 844) << phoneStack << QStringList{"home"};
        QTest::newRow("phone, landscape") << QSizeF(844, 390) << phoneStack << QStringList{"home"};
        QTest::newRow("shorter side 600 is a phone")
            << QSizeF(600, 1024) << phoneStack << QStringList{"home"};
        QTest::newRow("tablet") << QSizeF(1280, 800) << QStringList{"home", "cashpayer"}
                                << QStringList{"home"};
        QTest::newRow("tablet leaves only the payment screen")
            << QSizeF(601, 1024) << phoneStack << QStringList{"home", "orders"};
        QTest::newRow("phone never pops the root")
            << QSizeF(390, 844) << QStringList{"home", "cashpayer"} << QStringList{"home"};
    }

    // The payment screen decides what closes after a settled bill; the settlement itself
    // closes nothing.
    void navigationAfterSuccess()
    {
        QFETCH(QSizeF, window);
        QFETCH(QStringList, stack);
        QFETCH(QStringList, after);
        Till till;
        QVERIFY(till.open(order(QStringLiteral("3"), 500), {}));
        till.setWindowSize(window);
        till.showScreens(stack.mid(1));
        QCOMPARE(
            syncAwait(till.settlement()->submitpayer(QStringLiteral("500"), QStringLiteral("01"))),
            Settlement::Outcome::Settled);
        QCOMPARE(till.stack(), stack);

        QVERIFY(till.open(order(QStringLiteral("3"), 500), {}));
        ReceiptScreenController screen(till.session());
        for (const QString &key : {"8", "0", "0"})
            screen.press(key);
        QSignalSpy result(&screen, &ReceiptScreenController::resultChanged);
        QCOMPARE(syncAwait(screen.submit()), Settlement::Outcome::Settled);
        // The change stays on screen until the cashier has read it and dismisses it.
        QCOMPARE(till.stack(), stack);
        QVERIFY(screen.resultShown());
        QCOMPARE(result.size(), 1);
        QCOMPARE(screen.resultBalanceText(), QStringLiteral("300"));
        QCOMPARE(screen.resultBalanceLabel(),
                 QCoreApplication::translate("ReceiptScreenController", "Change"));
        QCOMPARE(screen.resultPaidText(), QStringLiteral("800"));
        // Keys wait for the dismissal; Enter dismisses, and the screens close once.
        screen.press(QStringLiteral("5"));
        screen.confirm();
        QCOMPARE(screen.entry(), QString());
        QVERIFY(screen.keyPressed(Qt::Key_Return, QStringLiteral("\r")));
        QVERIFY(!screen.resultShown());
        QCOMPARE(till.stack(), after);
        screen.dismissResult();
        screen.back();
        QCOMPARE(till.stack(), after);

        // Without a window nothing is popped.
        till.navigator().setMounted(false);
        QVERIFY(till.open(order(QStringLiteral("3"), 500), {}));
        till.showScreens(stack.mid(1));
        ReceiptScreenController hidden(till.session());
        for (const QString &key : {"5", "0", "0"})
            hidden.press(key);
        QCOMPARE(syncAwait(hidden.submit()), Settlement::Outcome::Settled);
        hidden.dismissResult();
        QCOMPARE(till.stack(), stack);
    }

    // The settled sale's receipt and the drawer pulse reach the receipt printer; the paper
    // shows the rows, the payment's name, the change and the active exchange rates.
    void receiptAndDrawerOnPaper()
    {
        EscPosSim printer;
        EscPosSim kitchen;
        Till till;
        PrinterConfig kitchenOnly = kitchen.receiptPrinter(true);
        kitchenOnly.name = QStringLiteral("Kitchen");
        kitchenOnly.printReceipts = false;
        kitchenOnly.printkitchen = true;
        QVERIFY(till.open(order(QStringLiteral("3"), 500),
                          {kitchenOnly, printer.receiptPrinter(true)}));
        const QList<ModelRate> rates{
            {QStringLiteral("THB"), QStringLiteral("ບາດ"), 600, 625, true},
            {QStringLiteral("USD"), QStringLiteral("ໂດລາ"), 21000, 25, true},
            {QStringLiteral("CNY"), QStringLiteral("ຢວນ"), 3000, 3100, false}};
        till.online().add(Eventloadcxchangerate{rates});
        const qsizetype mark = m_sim.requestCount();
        const QString number = till.logic().state().ordersdoc.first().docno;

        QCOMPARE(
            syncAwait(till.settlement()->submitpayer(QStringLiteral("800"), QStringLiteral("01"))),
            Settlement::Outcome::Settled);
        QVERIFY(printer.waitForJob(2, 15000));
        QCOMPARE(kitchen.jobCount(), 0);
        QCOMPARE(posted(mark, QStringLiteral("/api/ruksale/reprint")).size(), 1);

        // One job is the pulse alone, the other the receipt.
        int receiptJob = 0;
        int pulses = 0;
        for (int n = 1; n <= 2; ++n) {
            const auto log = printer.jobLog(n);
            pulses += int(log["drawerPulses"].size());
            if (isReceipt(log))
                receiptJob = n;
        }
        QCOMPARE(pulses, 1);
        QVERIFY(receiptJob != 0);

        // The same receipt written out by hand, printed through the same driver to a second
        // printer: its paper must match the settlement's dot for dot.
        const auto paperOf = [&](const QString &cashtype, double pay, double change,
                                 const QString &docno) {
            const Json sale = {{"_id", "x"},
                               {"docno", sstr(docno)},
                               {"docdate", sstr(kDocDate)},
                               {"table", "3"},
                               {"custname", "ລູກຄ້າທົ່ວໄປ"},
                               {"total", 500},
                               {"pay", pay},
                               {"change", change},
                               {"cashtype", sstr(cashtype)},
                               {"products", Json::parse(R"([
                    {"id":"P001","name":"ເຂົ້າຜັດໄກ່","qty":2,"unit":"ຈານ","price":100,"total":200},
                    {"id":"P026","name":"ເບຍລາວ","qty":1,"unit":"ຈານ","price":150,"total":150},
                    {"id":"P041","name":"ກາເຟລາວ","qty":1,"unit":"ຈານ","price":150,"total":150}])")}};
            const QList<ModelRate> active{rates.at(0), rates.at(1)};
            const QList<QByteArray> pages = PrintJobDomain::I().renturnImage(
                active, false, {ReceiptSaleModel::fromJson(sale)}, QStringLiteral("receipt"),
                till.logic().state().printers, till.logic().state().users.first());
            EscPosSim reference;
            if (!syncAwait(LanPrinter::I().printReceiptPngAt(
                    pages, QStringLiteral("127.0.0.1"), reference.port(), QStringLiteral("80 mm")))
                || !reference.waitForJob(1))
                return QImage();
            return reference.jobImage(1);
        };
        const QImage paper = printer.jobImage(receiptJob);
        // The receipt carries the saved order's number: the sale's one number.
        const QImage expected = paperOf(QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"), 800, 300, number);
        QVERIFY(!expected.isNull());
        QCOMPARE(paper.size(), expected.size());
        QVERIFY(paper == expected);
        // The comparison sees a wrong change, a raw method code, a missing rate and another
        // number.
        QVERIFY(paper != paperOf(QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"), 800, 0, number));
        QVERIFY(paper != paperOf(QStringLiteral("01"), 800, 300, number));
        QVERIFY(paper != paperOf(QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ"), 800, 300, number + "9"));
    }

    // A receipt that does not print (the printer is out of paper) is said to the cashier with
    // the printer's name and reason, with the offer to print it again; the sale is settled
    // all the same. Asked again once the paper is back, it prints, once.
    void failedReceiptIsSaidAndPrintedAgain()
    {
        EscPosSim printer(
            {QStringLiteral("--paper-out"), QStringLiteral("--control"), QStringLiteral("0")});
        Till till;
        QVERIFY(till.open(order(QStringLiteral("3"), 500), {printer.receiptPrinter(true)}));
        QString title;
        QString message;
        const auto answer
            = connect(NavigatorKey::instance(), &NavigatorKey::confirmRequested, this,
                      [&](int id, const QString &heading, const QString &text) {
                          title = heading;
                          message = text;
                          // The cashier puts paper in, then asks to print again.
                          printer.control(QStringLiteral("paper-in"));
                          QTimer::singleShot(0, [id] {
                              ToastUi::resolveConfirm(id, ToastUi::ConfirmChoice::Confirm);
                          });
                      });
        QCOMPARE(
            syncAwait(till.settlement()->submitpayer(QStringLiteral("800"), QStringLiteral("01"))),
            Settlement::Outcome::Settled);
        QVERIFY(till.logic().state().ordersdoc.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!title.isEmpty(), 15000);
        disconnect(answer);
        QCOMPARE(title, QCoreApplication::translate("PrintAgain", "The receipt did not print"));
        QVERIFY2(message.startsWith(QStringLiteral("Front: ")
                                    + PrintFailureText::of(QStringLiteral("paper out"))),
                 qPrintable(message));
        QVERIFY(message.endsWith(QCoreApplication::translate("PrintAgain", "Print it again?")));
        QTRY_VERIFY_WITH_TIMEOUT(!till.settlement()->isPrinting(), 20000);
        QTest::qWait(500);
        int receipts = 0;
        for (int n = 1; n <= printer.jobCount(); ++n)
            receipts += isReceipt(printer.jobLog(n)) ? 1 : 0;
        QCOMPARE(receipts, 1);
    }

    // A till whose printers do not print receipts by themselves still settles: no receipt is
    // asked for, the drawer of the receipt printer opens.
    void withoutAutoPrintOnlyTheDrawerOpens()
    {
        EscPosSim printer;
        Till till;
        QVERIFY(till.open(order(QStringLiteral("3"), 500), {printer.receiptPrinter(false)}));
        const qsizetype mark = m_sim.requestCount();
        QCOMPARE(
            syncAwait(till.settlement()->submitpayer(QStringLiteral("800"), QStringLiteral("01"))),
            Settlement::Outcome::Settled);
        QVERIFY(printer.waitForJob(1));
        QCOMPARE(printer.jobLog(1)["drawerPulses"].size(), size_t(1));
        QCOMPARE(posted(mark, QStringLiteral("/api/ruksale/reprint")).size(), 0);

        // And one without any receipt printer settles too, with the cash cue and no error.
        Till bare;
        QVERIFY(bare.open(order(QStringLiteral("3"), 500), {}));
        ReceiptScreenController screen(bare.session());
        for (const QString &key : {"8", "0", "0"})
            screen.press(key);
        m_cues.clear();
        QCOMPARE(syncAwait(screen.submit()), Settlement::Outcome::Settled);
        QCOMPARE(m_cues, QStringList{kCashCue});
        screen.dismissResult();
        QCOMPARE(bare.stack(), QStringList{"home"});
    }
};

// The child of lostAnswerThenKilledStillSettlesOnce: pays table 3, whose answer the server
// loses, and dies before the cashier can try again.
int payAndDie(const QString &folder)
{
    QStringList cues;
    PosSound::init(std::make_unique<CueLog>(cues));
    AppSettings::setCurrent(AppSettings::load(AppSettings::defaultPath()));
    Till till(folder);
    if (!till.open(order(QStringLiteral("3"), 500, QString()), {}))
        return 2;
    ReceiptScreenController screen(till.session());
    for (const QString &key : {"5", "0", "0"})
        screen.press(key);
    if (syncAwait(screen.submit()) != Settlement::Outcome::PostFailed)
        return 3;
    std::abort();
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsSet("RUKVAD_PAY_AND_DIE"))
        return payAndDie(qEnvironmentVariable("RUKVAD_PAY_AND_DIE"));
    TestSettlement test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settlement.moc"
