/*
 * Checks how a sale becomes receipt pages, which printer receives them, and how a customer's order
 * message becomes kitchen lines. PrintJobDomain's renturnImage() gives the pages as PNGs, and
 * enqueuePrint() sends them using the same printer list; the layout test goes one level lower and
 * calls paginate() and renderReceiptPage() itself. Layout is judged by comparing the heights of
 * pages that differ in one respect. The order test has no print worker, so the lines it queues
 * stay there to be counted.
 */
#include "db/configdatabase.h"
#include "db/ordermessagedao.h"
#include "escpossim.h"
#include "notify/notifylocalstorage.h"
#include "printing/printjobdomain.h"
#include "printing/printjobrepository.h"
#include "printing/receiptpages.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/preferencesstore.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QTest>

namespace {

// Quantities run 1, 2, 3 and start over, all at 15000, so three lines total 15000 + 30000 + 45000
// = 90000. pay and change are fixed and do not follow from the total.
ReceiptSaleModel receipt(int lines)
{
    ReceiptSaleModel r;
    r.docno = QStringLiteral("RUK-2025-03-05-0007");
    r.docdate = QDateTime(QDate(2025, 3, 5), QTime(9, 7));
    r.table = QStringLiteral("T3");
    r.cashtype = QStringLiteral("ຈ່າຍດ້ວຍເງິນສົດ");
    r.pay = 200000;
    r.change = 5000;
    for (int i = 0; i < lines; ++i) {
        ProductModelSale p;
        p.name = i % 2 ? QStringLiteral("ເບຍລາວ") : QStringLiteral("ເຂົ້າຜັດ");
        p.qty = 1 + i % 3;
        p.price = 15000;
        p.total = p.qty * p.price;
        r.total += p.total;
        r.products.append(p);
    }
    return r;
}

// A printer made here serves either receipts or the kitchen, never both, since printkitchen is the
// opposite of the flag passed in.
PrinterConfig printer(const QString &name, quint16 port, bool receipts,
                      const QString &width = QStringLiteral("80 mm"))
{
    PrinterConfig c;
    c.id = QStringLiteral("pc_") + name;
    c.name = name;
    c.model = QStringLiteral("Ethernet");
    c.ipAddress = QStringLiteral("127.0.0.1");
    c.port = port;
    c.paperWidth = width;
    c.printReceipts = receipts;
    c.printkitchen = !receipts;
    return c;
}

UserModels shop()
{
    UserModels u;
    u.lastname = QStringLiteral("ຮ້ານ ຣຸກວາດ");
    u.address = QStringLiteral("ນະຄອນຫຼວງວຽງຈັນ");
    u.userphone = QStringLiteral("020 5555 1234");
    return u;
}

int pageCount(const QList<ReceiptItem> &items)
{
    return int(paginate(items).size());
}

} // namespace

class TestReceipts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void pagesOfFifteen_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // The row counts sit on the page edges: 15 fill one page, 16 open a second, and 31 = 15 +
        // 15 + 1 need a third. A sale without items gives an empty list, not a blank page.
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("15") << 15 << 1;
        QTest::newRow("16") << 16 << 2;
        QTest::newRow("31") << 31 << 3;
    }
    void pagesOfFifteen()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        // Nothing is sent to this port; the list is there because renturnImage() throws when it
        // holds no receipt printer.
        const QList<PrinterConfig> printers{printer(QStringLiteral("Front"), 9100, true)};
        const auto png = PrintJobDomain::I().renturnImage(
            {}, true, {receipt(rows)}, QStringLiteral("receipt"), printers, shop());
        QCOMPARE(png.size(), pages);
        for (const QByteArray &page : png)
            QCOMPARE(QImage::fromData(page, "PNG").width(), 1280);
    }

    void layoutRules()
    {
        // Sixteen items make two pages: index 0 is full and not the last, while index 1 is the
        // last and holds a single item.
        const ReceiptData data{QStringLiteral("ຮ້ານ"), QString(), QString(),
                               QStringLiteral(" ຂອບໃຈທີ່ໃຊ້ບໍລິການ 🙏"), receipt(16)};
        QList<ReceiptItem> items;
        for (const auto &p : data.receipt.products)
            items.append({p.name, p.qty, p.price});
        const auto pages = paginate(items);
        // Draws one page of the real set and takes the page total from paginate(). The page gets a
        // pointer to data, so data has to stay alive while it is drawn.
        auto render
            = [&](int index, const QString &kind, bool showTable, QList<ModelRate> rates = {}) {
                  return renderReceiptPage({&data, pages.at(index), index, int(pages.size()), false,
                                            kind, showTable, rates});
              };
        // Totals, payment and footer only on the last page.
        const QImage last = render(1, QStringLiteral("receipt"), false);
        // The same one-item page, declared as page 2 of 3 so that it is no longer the last. With
        // equal rows, the extra height of the real last page can come only from what is reserved
        // for the end of a receipt.
        const QImage middle = renderReceiptPage(
            {&data, pages.at(1), 1, 3, false, QStringLiteral("receipt"), false, {}});
        QVERIFY(last.height() > middle.height() + 200);
        // Pages drawn directly are 960 wide, whereas the PNGs from renturnImage() are 1280.
        QCOMPARE(render(0, QStringLiteral("receipt"), false).width(), 960);
        // A bill has no payment rows; a receipt has two.
        QVERIFY(render(1, QStringLiteral("receipt"), false).height()
                > render(1, QString(), false).height());
        // The table row only with table mode on.
        QVERIFY(render(0, QString(), true).height() > render(0, QString(), false).height());
        // One row per exchange rate.
        const ModelRate thb{QStringLiteral("THB"), QStringLiteral("ບາດ"), 600, 610, true};
        QVERIFY(render(1, QString(), false, {thb}).height() > render(1, QString(), false).height());
        // Leaves a picture in the working directory to look at; no check depends on the save.
        render(1, QStringLiteral("receipt"), true, {thb})
            .save(QStringLiteral("receipt-last-page.png"));
    }

    void noReceiptPrinterIsAnError()
    {
        const QList<PrinterConfig> kitchenOnly{printer(QStringLiteral("Kitchen"), 9100, false)};
        // Callers have to expect this exception even for an ordinary sale, whenever no printer in
        // the list has printReceipts set.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 PrintJobDomain::I().renturnImage({}, false, {receipt(1)},
                                                                  QString(), kitchenOnly, shop()));
    }

    void receiptGoesToTheFirstReceiptPrinter()
    {
        EscPosSim kitchen;
        EscPosSim front;
        EscPosSim back;
        // List order decides: Kitchen comes first but takes no receipts, and Front and Back both
        // do, so Front has to win.
        const QList<PrinterConfig> printers{
            printer(QStringLiteral("Kitchen"), kitchen.port(), false),
            printer(QStringLiteral("Front"), front.port(), true),
            printer(QStringLiteral("Back"), back.port(), true)};
        const auto pages = PrintJobDomain::I().renturnImage(
            {}, true, {receipt(16)}, QStringLiteral("receipt"), printers, shop());
        QCOMPARE(pages.size(), 2);
        // Both pages travel as one job with a single log entry, which is why the drawer pulse
        // further down is job 2.
        QCoro::waitFor(PrintJobDomain::I().enqueuePrint(pages, printers));
        QVERIFY(front.waitForJob(1));
        QCOMPARE(kitchen.jobCount(), 0);
        QCOMPARE(back.jobCount(), 0);
        const auto log = front.jobLog(1);
        QVERIFY(log["cut"].get<bool>());
        QCOMPARE(log["width"].get<int>(), 576);
        // ESC * carries one horizontal strip of dots, so a picture arrives as many such commands.
        // The minimum shows that more than the top of the pages got through.
        int bands = 0;
        for (const auto &c : log["commands"]) {
            if (c["cmd"] == "ESC *") {
                ++bands;
                QCOMPARE(c["width"].get<int>(), 576); // 1280-wide pages scaled to the paper
            }
        }
        QVERIFY(bands > 20);

        // The drawer call picks its printer from the same list and also ends up at Front.
        QVERIFY(QCoro::waitFor(PrintJobDomain::I().enqueueOpenDrawerPrint(printers)));
        QVERIFY(front.waitForJob(2));
        QCOMPARE(front.jobLog(2)["drawerPulses"].size(), size_t(1));
    }

    void customerOrderBecomesKitchenLines()
    {
        QTemporaryDir dir;
        LogicBloc logic;
        ConfigDatabase db(dir.filePath(QStringLiteral("config.db")));
        OrderMessageDao dao(db);
        PreferencesStore prefs(dir.filePath(QStringLiteral("prefs.ini")));
        NotifyLocalStorage notes(prefs);
        OnlineBloc online(logic, db, dao, notes);
        logic.add(addPrinterEvent{QStringLiteral("load"),
                                  {printer(QStringLiteral("Kitchen"), 9100, false),
                                   printer(QStringLiteral("Front"), 9101, true)}});
        PrintJobRepositoryImpl repo(dao);

        // Two of the five entries become lines, p1 and p4. p2 names no printer, p3 names one that
        // is not for the kitchen, and 7 is not an object; such entries are skipped without
        // stopping the rest. p4 has no qty and is still taken, with "0".
        const Json message = Json::parse(R"({"sender":"T5","toUser":"grp9","message":[
            {"id":"p1","name":"ເຝີ","qty":2,"total":60000,"printer":"Kitchen","remark":"ບໍ່ເຜັດ"},
            {"id":"p2","name":"ນ້ຳ","qty":1,"printer":""},
            {"id":"p3","name":"ກາເຟ","qty":1,"printer":"Front"},
            {"id":"p4","name":"ເຂົ້າໜຽວ","printer":"Kitchen"}, 7]})");
        QCoro::waitFor(repo.initOneitem(message, &online, &logic));
        const auto queued = online.state().orderoflineitem;
        QCOMPARE(queued.size(), 2);
        // The key begins with sender and toUser and ends with the item's id; the part between is
        // left unchecked.
        QVERIFY(queued.at(0).ids.startsWith(QStringLiteral("T5_grp9_")));
        QVERIFY(queued.at(0).ids.endsWith(QStringLiteral("_p1")));
        QCOMPARE(queued.at(0).qty, QStringLiteral("2"));
        QCOMPARE(queued.at(0).remark, QStringLiteral("ບໍ່ເຜັດ"));
        QCOMPARE(queued.at(1).qty, QStringLiteral("0"));
        // The lines must be in the database as well as in the queue, because stored lines are what
        // a restarted till prints from.
        QCOMPARE(dao.getOldestAll().size(), 2);

        // The list may arrive as JSON text; text that is not JSON gives nothing.
        Json asText = Json::object();
        // There is no toUser this time, and the line is accepted all the same, taking the queue
        // from 2 to 3.
        asText["sender"] = "T6";
        asText["message"] = R"([{"id":"p9","name":"x","printer":"Kitchen"}])";
        QCoro::waitFor(repo.initOneitem(asText, &online, &logic));
        QCOMPARE(online.state().orderoflineitem.size(), 3);
        // Unreadable text must neither throw nor disturb the lines already queued, so the count
        // stays at 3.
        asText["message"] = "{not json";
        QCoro::waitFor(repo.initOneitem(asText, &online, &logic));
        QCOMPARE(online.state().orderoflineitem.size(), 3);
    }
};

QTEST_MAIN(TestReceipts)
#include "tst_receipts.moc"
