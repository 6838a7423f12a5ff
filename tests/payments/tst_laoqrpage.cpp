/*
 * Runs the Lao QR page, the settings popup and the date sheet against one simulated backend that
 * lives for the whole suite. initTestCase starts it before anything signs in, and a test that
 * needs a till builds its own Till. The controllers are not joined to one another: they share the
 * till's session, so a date picked in the sheet, or settings stored by one controller, reach the
 * page through it. Requests are checked by noting the simulator's request count and reading what
 * was logged after it. Server settings and faults live in the simulator, so the tests that change
 * them put them back.
 */
#include "cuelog.h"
#include "feedback/possound.h"
#include "payments/evqrsettingscontroller.h"
#include "payments/laoqrpagecontroller.h"
#include "payments/laoqrpayment.h"
#include "payments/qrimage.h"
#include "qrscan.h"
#include "reports/datefiltercontroller.h"
#include "signedintill.h"
#include "simulator.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/constantsstorerage.h"
#include "storage/storekeys.h"
#include "utils/emvqrcode.h"
#include "utils/emvqrparser.h"
#include "utils/numberformat.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kStore = QStringLiteral("demo-store-0001");

// Comparing JSON as text makes QCOMPARE print both sides on a failure, and keeps types apart: the
// string "true" keeps its quotes and so differs from the boolean true.
QString dumpOf(const Json &j)
{
    return qstr(j.dump());
}

// A till that signs in as it is built. The constructor reports no failure: if sign-in fails the
// date event is skipped, and a test finds out by its own checks.
struct Till : SignedInTill
{
    Till()
    {
        // Gives the sale state its date filter. The page's load and the date sheet both work on
        // it, and dateSheet reads filter.first(), which needs an entry to be there.
        if (signIn())
            logic().add(AddDateEventAdd{QStringLiteral("new"), {}});
    }
    // Reads the device's settings through a store object of its own, so a test sees what was
    // written and not what a controller still holds. With nothing stored the text is "{}".
    [[nodiscard]] QString stored() const
    {
        ConstantsStorerage store(session().secureStore());
        return qstr(syncAwait(store.readstorerage(StoreKeys::evqrMcid)).dump());
    }
};

} // namespace

// The Lao QR page: the recorded payments for the filter's dates, the amount field's format,
// the device's merchant settings and the code for a typed amount; the server's bank
// settings; the date-range sheet's filter.
class TestLaoQrPage : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;
    QStringList m_cues;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before anything asks for a standard path: it moves those paths to Qt's test
        // locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        // A failure here returns from initTestCase, and Qt Test then runs none of the test
        // functions, so no test meets a missing backend.
        QVERIFY2(m_sim.start(&why), qPrintable(why));
        m_sim.applySettings();
        PosSound::init(std::make_unique<CueLog>(m_cues));
    }

    void formatAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("millions") << "1500000"
                                  << "1,500,000";
        // Typed commas are dropped before grouping: "1,5000" is read as 15000 and shown as
        // "15,000". This is what happens when a digit is added to an amount already grouped.
        QTest::newRow("regrouped") << "1,5000"
                                   << "15,000";
        QTest::newRow("small") << "999"
                               << "999";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("leading zeros") << "0012"
                                       << "12";
        QTest::newRow("decimals left alone") << "12.5"
                                             << "12.5";
        // 25 nines are more than a 64-bit integer can hold (19 digits at most), so the text comes
        // back as typed, without commas.
        QTest::newRow("too long to be a number") << QString(25, '9') << QString(25, '9');
    }
    void formatAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(LaoQrPageController::formatAmount(typed), shown);
    }

    // The seeded payments of today, newest first, with their sum; each row's time is the
    // bank's, in local time.
    void recordsOfTheFiltersDates()
    {
        Till till;
        LaoQrPageController page(till.session());
        page.setRefreshDelay(0);
        // Taken after the Till is built, so the sign-in's own requests and those of earlier tests
        // fall before the mark and only the load's are counted.
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(syncAwait(page.load()));
        QVERIFY(!page.loading());
        const QList<Json> asked = m_sim.requests().mid(mark);
        QCOMPARE(asked.size(), 1);
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(qstr(asked.first()["body"]["store"].get<std::string>()), kStore);
        // Only the day is compared; the time of day within the filter is left open.
        QVERIFY(qstr(asked.first()["body"]["datestart"].get<std::string>()).startsWith(today));
        QVERIFY(qstr(asked.first()["body"]["dateend"].get<std::string>()).startsWith(today));

        const QList<EvlaoqrModel> &held = till.online().state().laoevqr;
        // At least two payments are needed for the order check below to mean anything: with one,
        // the first and the last would be the same row.
        QVERIFY(held.size() >= 2);
        const QVariantList rows = page.records();
        QCOMPARE(rows.size(), held.size());
        // The state holds the payments oldest first and the page turns them round, so the page's
        // first row is the state's last payment.
        QCOMPARE(rows.first().toMap().value("docno").toString(), held.last().docno);
        double sum = 0;
        for (const EvlaoqrModel &r : held)
            sum += r.amount;
        QCOMPARE(page.sumText(), formatNumber(sum));
        // The bank's text is parsed with its milliseconds and any offset, then turned to local
        // time, so the check holds in whatever time zone the test runs.
        const QDateTime paid = QDateTime::fromString(held.last().datecallback, Qt::ISODateWithMs);
        QCOMPARE(rows.first().toMap().value("dateText").toString(),
                 paid.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));

        // Dates with no payments: an empty list and a sum of 0.
        DateFilterController sheet(till.session());
        // The sheet writes to the sale state's filter, so the page's next load uses these dates
        // without being told of them. 2001 is within the years the sheet accepts.
        QVERIFY(sheet.pickStart(QDateTime(QDate(2001, 1, 1), QTime(0, 0))));
        QVERIFY(sheet.pickEnd(QDateTime(QDate(2001, 1, 2), QTime(0, 0))));
        // A load that finds nothing still succeeds: true means the server answered, not that there
        // are rows.
        QVERIFY(syncAwait(page.load()));
        QVERIFY(page.records().isEmpty());
        QCOMPARE(page.sumText(), QStringLiteral("0"));
    }

    // A failed load keeps the list it had.
    void failedLoadKeepsTheList()
    {
        Till till;
        LaoQrPageController page(till.session());
        page.setRefreshDelay(0);
        QVERIFY(syncAwait(page.load()));
        const QVariantList before = page.records();
        QVERIFY(m_sim.fault(Json{{"path", "/apipos/api/notify/laoqrload"}, {"status", 500}}));
        QVERIFY(!syncAwait(page.load()));
        QCOMPARE(page.records(), before);
        // The loading flag has to drop on the failing path too, or the page would go on showing a
        // load that has ended.
        QVERIFY(!page.loading());
        QVERIFY(m_sim.clearFaults());
    }

    // No stored settings: the notice, no code.
    void createWithoutSettings()
    {
        Till till;
        LaoQrPageController page(till.session());
        // A spy records only what is emitted after it is built, so both are set up before create
        // runs.
        QSignalSpy popups(&till.navigator(), &NavigatorKey::toastRequested);
        QSignalSpy cleared(&page, &LaoQrPageController::amountCleared);
        QVERIFY(!syncAwait(page.create(QStringLiteral("1,500"))));
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.first().at(0).toString(), QStringLiteral("global"));
        QCOMPARE(popups.first().at(1).toString(), QStringLiteral("ກະລຸນາຕັ້ງລະຫັດ EVQR ກ່ອນ"));
        QVERIFY(!till.session().laoQr().popupOpen());
        // The signal that empties the field is not sent, so the cashier's typed amount stays when
        // no code could be made.
        QCOMPARE(cleared.size(), 0);
    }

    // Empty or over-long settings are refused with what is wrong and nothing is stored;
    // good ones are stored as {"mcid", "mcc"}.
    void deviceSettingsAreChecked_data()
    {
        QTest::addColumn<QString>("mcid");
        QTest::addColumn<QString>("mcc");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("good") << "mch123456"
                              << "5812" << true;
        QTest::newRow("spaces trimmed") << "  mch1  "
                                        << " 5812 " << true;
        // The id's limit is met exactly here: 25 characters pass, and the 26 of "id too long" do
        // not.
        QTest::newRow("longest id") << QString(25, 'a') << "5812" << true;
        QTest::newRow("empty id") << ""
                                  << "5812" << false;
        // Trimming comes before the check, so three spaces count as an empty id.
        QTest::newRow("blank id") << "   "
                                  << "5812" << false;
        QTest::newRow("empty mcc") << "mch1"
                                   << "" << false;
        QTest::newRow("id too long") << QString(26, 'a') << "5812" << false;
        // Each of these letters takes three bytes in UTF-8, 78 in all; the id is refused just as
        // 26 Latin letters are.
        QTest::newRow("lao id too long") << QString(26, QChar(0x0E81)) << "5812" << false;
        QTest::newRow("mcc too long") << "mch1"
                                      << "58120" << false;
    }
    void deviceSettingsAreChecked()
    {
        QFETCH(QString, mcid);
        QFETCH(QString, mcc);
        QFETCH(bool, accepted);
        Till till;
        EvqrSettingsController settings(till.session());
        QSignalSpy saved(&settings, &EvqrSettingsController::saved);
        QCOMPARE(syncAwait(settings.store(mcid, mcc)), accepted);
        QCOMPARE(saved.size(), accepted ? 1 : 0);
        // The error text is empty exactly when the settings were accepted, so every refusal
        // carries a reason to show.
        QCOMPARE(settings.error().isEmpty(), accepted);
        if (!accepted) {
            // Rows that store settings run before the refused ones, so "{}" also relies on a new
            // Till starting with an empty secure store.
            QCOMPARE(till.stored(), QStringLiteral("{}"));
            return;
        }
        const Json expected = {{"mcid", sstr(mcid.trimmed())}, {"mcc", sstr(mcc.trimmed())}};
        // The settings are JSON within JSON: what is read back is an object whose "status" is a
        // string holding the settings' own text. That is why expected is dumped once for the inner
        // text and again for the whole.
        QCOMPARE(till.stored(), dumpOf(Json{{"status", expected.dump()}}));
        // The popup opens again with them.
        EvqrSettingsController again(till.session());
        // A second controller has nothing in memory from the first, so what it shows must have
        // come from storage.
        syncAwait(again.fill());
        QCOMPARE(again.mcid(), mcid.trimmed());
        QCOMPARE(again.mcc(), mcc.trimmed());
    }

    // Settings stored by hand that cannot make a code build none: the page says why.
    void createWithBadStoredSettings()
    {
        Till till;
        ConstantsStorerage store(till.session().secureStore());
        // Written straight to the store, because the settings controller would refuse the empty id
        // and write nothing.
        syncAwait(store.savestorerage(StoreKeys::evqrMcid,
                                      QStringLiteral(R"({"mcid":"","mcc":"5812"})")));
        LaoQrPageController page(till.session());
        QSignalSpy popups(&till.navigator(), &NavigatorKey::toastRequested);
        QVERIFY(!syncAwait(page.create(QStringLiteral("100"))));
        QCOMPARE(popups.size(), 1);
        // The page must give the same reason as the settings popup, so the expected text is taken
        // from the popup's own check.
        QCOMPARE(popups.first().at(1).toString(), EvqrSettingsController::problem({}, "5812"));
        QVERIFY(!till.session().laoQr().popupOpen());
    }

    // The typed amount's code: the merchant settings, the amount without commas, a bill
    // number of the day; the field empties, the popup shows the amount as typed, and a
    // second tap while it is up shows nothing more. The code scans back to its payload.
    void createShowsTheCode()
    {
        Till till;
        EvqrSettingsController settings(till.session());
        QVERIFY(
            syncAwait(settings.store(QStringLiteral("mch5d2e7d1f6b88"), QStringLiteral("5812"))));
        LaoQrPageController page(till.session());
        QSignalSpy cleared(&page, &LaoQrPageController::amountCleared);
        QVERIFY(syncAwait(page.create(QStringLiteral("1,500,000"))));
        LaoQrPayment &laoQr = till.session().laoQr();
        QVERIFY(laoQr.popupOpen());
        QCOMPARE(laoQr.amountText(), QStringLiteral("1,500,000"));
        QCOMPARE(cleared.size(), 1);
        const EmvQrPayload code = parseEmvQr(laoQr.payload());
        QVERIFY2(code.ok, qPrintable(code.error));
        QCOMPARE(code.amount(), QStringLiteral("1500000"));
        QCOMPARE(code.merchantId(), QStringLiteral("mch5d2e7d1f6b88"));
        // Tag 52 of an EMV merchant code is the merchant category code, here the stored mcc.
        QCOMPARE(code.value(QStringLiteral("52")), QStringLiteral("5812"));
        QCOMPARE(code.merchantName(),
                 QStringLiteral("POS01-") + kStore + QStringLiteral("*BranchA"));
        const QString today = till.session().now().toString(QStringLiteral("yyyy-MM-dd"));
        // For 15 December 2026 the bill number begins "RUK-2026-12-15-". The day is taken from the
        // session's clock, not from the system's.
        QVERIFY2(code.billNumber().startsWith(QStringLiteral("RUK-") + today + QStringLiteral("-")),
                 qPrintable(code.billNumber()));
        // Draws the payload as an image and scans it, so the picture itself is shown to be
        // readable, not just the text behind it.
        QCOMPARE(scanQr(qrImage(laoQr.payload()), m_dir.path()), laoQr.payload());

        const QString first = laoQr.payload();
        QVERIFY(!syncAwait(page.create(QStringLiteral("2"))));
        QCOMPARE(laoQr.payload(), first);
        // Without this the popup would still count as open and the next create would be refused
        // like the one above.
        laoQr.popupClosed();

        // Nothing typed is 0; the next code has the next bill number.
        QVERIFY(syncAwait(page.create(QString())));
        const EmvQrPayload next = parseEmvQr(laoQr.payload());
        QCOMPARE(next.amount(), QStringLiteral("0"));
        QCOMPARE(laoQr.amountText(), QStringLiteral("0"));
        // The last four digits are the running number. A step of exactly 1, with a refused tap in
        // between, shows that the refusal used up no number: after 0001 comes 0002.
        QCOMPARE(next.billNumber().right(4).toInt(), code.billNumber().right(4).toInt() + 1);
        laoQr.popupClosed();
    }

    // The server's bank settings: checked like the device's, sent with "complete" "true",
    // and on "status" true held as the shop's bank configuration; a refused save changes
    // nothing and the popup stays.
    void serverSettings()
    {
        Till till;
        EvqrSettingsController settings(till.session());
        settings.setTarget(QStringLiteral("server"));
        QSignalSpy saved(&settings, &EvqrSettingsController::saved);
        const qsizetype mark = m_sim.requestCount();
        QVERIFY(!syncAwait(settings.store(QStringLiteral("mch9"), QString())));
        // The empty mcc is caught on the till, before anything is sent.
        QCOMPARE(m_sim.requestCount(), mark);
        QVERIFY(!settings.error().isEmpty());

        QVERIFY(syncAwait(settings.store(QStringLiteral("mch9"), QStringLiteral("5999"))));
        QCOMPARE(saved.size(), 1);
        // The mark is from before the refused save, so one request in all covers both saves.
        const QList<Json> sent = m_sim.requests().mid(mark);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(dumpOf(sent.first()["body"]),
                 dumpOf(Json{{"mcid", "mch9"},
                             {"mcc", "5999"},
                             {"userid", sstr(kStore)},
                             {"complete", "true"}}));
        // The held configuration has the shop and the two settings but not "complete", which
        // belongs to the request alone.
        QCOMPARE(dumpOf(till.online().state().configbankqr),
                 dumpOf(Json{{"userid", sstr(kStore)}, {"mcid", "mch9"}, {"mcc", "5999"}}));

        // The refusal is in the body, under HTTP status 200, so a save that looked only at the
        // status code would take it for a success. The fault is for POST only.
        QVERIFY(m_sim.fault(Json{{"path", "/apipos/api/notify/laoqrconfig"},
                                 {"status", 200},
                                 {"body", {{"status", false}}},
                                 {"method", "POST"}}));
        QVERIFY(!syncAwait(settings.store(QStringLiteral("mch10"), QStringLiteral("5812"))));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(qstr(till.online().state().configbankqr["mcid"].get<std::string>()),
                 QStringLiteral("mch9"));
        QVERIFY(m_sim.clearFaults());

        // A new controller filled after the refused save shows mch9, the last accepted id, and not
        // the refused mch10.
        EvqrSettingsController shown(till.session());
        shown.setTarget(QStringLiteral("server"));
        syncAwait(shown.fill());
        QCOMPARE(shown.mcid(), QStringLiteral("mch9"));
        // Put the demo's settings back for the suites after.
        QVERIFY(
            syncAwait(settings.store(QStringLiteral("mch5d2e7d1f6b88"), QStringLiteral("5812"))));
    }

    // The date sheet changes the sale state's filter as dates are picked: a day alone from
    // its start, with times as picked; years outside 2000 to 2100 are refused; "ລາຍງານ"
    // hands it back; the texts follow the locale's short date format.
    void dateSheet()
    {
        Till till;
        DateFilterController sheet(till.session());
        QVERIFY(sheet.hasFilter());
        // A copy, since the picks below change the filter. Both ends of a new filter start at this
        // same moment.
        const QDateTime now = till.logic().state().filter.first().date1;
        QCOMPARE(sheet.startInitial(), now);
        QCOMPARE(sheet.endInitial(), now);
        // With times off the 15:40 is dropped, and the filter starts at 00:00 of 1 December.
        QVERIFY(sheet.pickStart(QDateTime(QDate(2026, 12, 1), QTime(15, 40))));
        QCOMPARE(till.logic().state().filter.first().date1,
                 QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        QCOMPARE(sheet.startText(),
                 QLocale(QStringLiteral("lo")).toString(QDate(2026, 12, 1), QLocale::ShortFormat));
        // The nearest days outside the range on either side: the last of 1999 and the first of
        // 2101.
        QVERIFY(!sheet.pickEnd(QDateTime(QDate(1999, 12, 31), QTime(0, 0))));
        QVERIFY(!sheet.pickEnd(QDateTime(QDate(2101, 1, 1), QTime(0, 0))));
        QCOMPARE(till.logic().state().filter.first().date2, now);
        // A start after the end is kept as picked.
        QVERIFY(sheet.pickEnd(QDateTime(QDate(2026, 11, 30), QTime(0, 0))));
        QCOMPARE(till.logic().state().filter.first().date2,
                 QDateTime(QDate(2026, 11, 30), QTime(0, 0)));

        // From here on the picked time is kept, so 23:59 reaches the filter and the end of the
        // shown text.
        sheet.setWithTime(true);
        QVERIFY(sheet.pickEnd(QDateTime(QDate(2026, 12, 15), QTime(23, 59))));
        QCOMPARE(till.logic().state().filter.first().date2,
                 QDateTime(QDate(2026, 12, 15), QTime(23, 59)));
        QVERIFY(sheet.endText().endsWith(QStringLiteral(" 23:59")));

        QSignalSpy accepted(&sheet, &DateFilterController::accepted);
        sheet.accept();
        QCOMPARE(accepted.size(), 1);
        // Turning times on did not touch the start picked earlier: it is still 00:00.
        QCOMPARE(sheet.filter().date1, QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    }
};

// Supplies main with a Qt application object. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLaoQrPage)
#include "tst_laoqrpage.moc"
