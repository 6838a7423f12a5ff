#include "feedback/navigatorkey.h"
#include "feedback/toastui.h"
#include "filesizelimit.h"
#include "mainscreen/mainscreencontroller.h"
#include "printing/printfonts.h"
#include "reports/datefiltercontroller.h"
#include "reports/loadnextpage.h"
#include "reports/reportcontroller.h"
#include "reports/reportpdf.h"
#include "signedintill.h"
#include "simulator.h"
#include "utils/csvfield.h"
#include "utils/numberformat.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

// The sales reports against the simulator's seeded month: rows, totals and charts for a day
// and a month, the empty range, the server failing, the date sheet's range check and its
// calendar, and the CSV and PDF exports (a full disk, the PDF's shaping read back).
class TestReports : public QObject
{
    Q_OBJECT

    BackendSimulator m_sim;

    static QDate today() { return QDate::currentDate(); }

    // Runs a report the way the drawer does once the date sheet is confirmed, and waits until
    // its page shows. The outcome the page was told.
    static int runReport(MainScreenController &screen, SignedInTill &t, const QString &key,
                         QDate from, QDate to)
    {
        FilterModel f = t.logic().state().filter.value(0);
        f.date1 = QDateTime(from, QTime(0, 0));
        f.date2 = QDateTime(to, QTime(0, 0));
        t.logic().add(AddDateEventAdd{QStringLiteral("edit"), {f}});
        QSignalSpy finished(&screen, &MainScreenController::reportFinished);
        screen.reportChosenFilter(key);
        if (!finished.wait(15000))
            return -1;
        return finished.first().at(1).toInt();
    }

    static double sumOf(const QList<reportsummary::Bar> &bars)
    {
        double sum = 0;
        for (const auto &b : bars)
            sum += b.value;
        return sum;
    }

    // The dark parts of a picture: how many separate shapes (letters, marks, dots), and the
    // box around all of them.
    struct Ink
    {
        int components = 0;
        QRect bounds;
    };
    static Ink inkOf(const QImage &picture)
    {
        const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
        const int w = image.width();
        const int h = image.height();
        QList<bool> seen(qsizetype(w) * h, false);
        const auto dark = [&](int x, int y) { return image.constScanLine(y)[x] < 128; };
        Ink ink;
        QList<QPoint> stack;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (seen[qsizetype(y) * w + x] || !dark(x, y))
                    continue;
                int size = 0;
                QRect shape(x, y, 1, 1);
                stack = {QPoint(x, y)};
                seen[qsizetype(y) * w + x] = true;
                while (!stack.isEmpty()) {
                    const QPoint p = stack.takeLast();
                    ++size;
                    shape |= QRect(p, QSize(1, 1));
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = p.x() + dx;
                            const int ny = p.y() + dy;
                            if (nx < 0 || ny < 0 || nx >= w || ny >= h
                                || seen[qsizetype(ny) * w + nx] || !dark(nx, ny))
                                continue;
                            seen[qsizetype(ny) * w + nx] = true;
                            stack.append(QPoint(nx, ny));
                        }
                    }
                }
                // Specks of anti-aliasing are no part of a letter.
                if (size < 4)
                    continue;
                ++ink.components;
                ink.bounds |= shape;
            }
        }
        return ink;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_sim.start(&why))
            QFAIL(qPrintable(why));
        m_sim.applySettings();
    }

    void init() { QVERIFY(m_sim.clearFaults()); }

    // Yesterday by the hour and the last thirty days by the day: every seeded day has bills,
    // the bars add up to the total, and the total is the sum of the listed bills.
    void documentsForADayAndAMonth_data()
    {
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QString>("chartTitle");
        QTest::newRow("yesterday") << 1 << 24 << QStringLiteral("Sales per hour");
        QTest::newRow("thirty days") << 30 << 30 << QStringLiteral("Sales per day");
    }
    void documentsForADayAndAMonth()
    {
        QFETCH(int, daysBack);
        QFETCH(int, bars);
        QFETCH(QString, chartTitle);
        SignedInTill t;
        QVERIFY(t.signIn());
        t.session().setLocale(QStringLiteral("en"));
        MainScreenController screen(t.session());
        screen.start();
        ReportController report(t.session(), QStringLiteral("saledoc"));

        const QDate from = today().addDays(-daysBack);
        const QDate to = today().addDays(-1);
        QCOMPARE(runReport(screen, t, QStringLiteral("saledoc"), from, to),
                 int(ReportOutcome::Stored));
        report.noteOutcome(int(ReportOutcome::Stored));
        QCOMPARE(screen.pageIndex(), 2);

        const QList<SaleDocModel> &docs = t.logic().state().saledoc;
        QVERIFY(docs.size() >= 2 * daysBack);
        QCOMPARE(report.rowCount(), docs.size());
        QCOMPARE(report.rows()->rowCount(), docs.size());
        double sum = 0;
        for (const SaleDocModel &d : docs) {
            sum += d.total;
            const QDate day = reportsummary::documentTime(d.date).date();
            QVERIFY2(day >= from && day <= to, qPrintable(d.date));
        }
        QCOMPARE(report.total(), sum);
        QCOMPARE(report.totalText(), formatNumber(sum));
        QCOMPARE(report.status(), int(ReportController::Shown));
        QVERIFY(report.statusText().isEmpty());

        const QList<reportsummary::Bar> chart = report.bars();
        QCOMPARE(chart.size(), bars);
        QCOMPARE(sumOf(chart), sum);
        QCOMPARE(report.chartTitle(), chartTitle);
        QCOMPARE(report.chartMax(), reportsummary::highest(chart));
        if (daysBack > 1) {
            QCOMPARE(chart.first().label, from.toString(QStringLiteral("dd/MM")));
            QCOMPARE(chart.last().label, to.toString(QStringLiteral("dd/MM")));
            for (const auto &b : chart)
                QVERIFY2(b.value > 0, qPrintable(b.label));
        } else {
            QCOMPARE(chart.first().label, QStringLiteral("00"));
            // The month's seeded bills fall between 09:00 and 21:59.
            QVERIFY(sumOf(chart.mid(9, 13)) > 0);
        }
        QCOMPARE(report.rangeText(),
                 QStringLiteral("Date: ") + from.toString("dd/MM/yyyy") + QStringLiteral("  -  ")
                     + to.toString("dd/MM/yyyy"));
        const QModelIndex first = report.rows()->index(0, 0);
        QCOMPARE(first.data(ReportRowsModel::TitleRole).toString(),
                 QStringLiteral("Bill total ") + formatNumber(docs.first().total));
        QCOMPARE(first.data(ReportRowsModel::SubtitleRole).toString(),
                 QStringLiteral("ID: %1 • Cus: %2 • Date: %3")
                     .arg(docs.first().docno, docs.first().sale, docs.first().date));
    }

    // By product: one report's items, the best sellers charted highest first, the total the
    // sum of the amounts.
    void productsForAMonth()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        t.session().setLocale(QStringLiteral("en"));
        MainScreenController screen(t.session());
        screen.start();
        ReportController report(t.session(), QStringLiteral("salebyproduct"));
        QCOMPARE(report.emptyText(), QStringLiteral("Data not found"));
        QCOMPARE(runReport(screen, t, QStringLiteral("salebyproduct"), today().addDays(-30),
                           today().addDays(-1)),
                 int(ReportOutcome::Stored));
        QCOMPARE(screen.pageIndex(), 5);
        QCOMPARE(t.logic().state().salebyitem.size(), 1);
        const QList<SaleItem> items = t.logic().state().salebyitem.first().items;
        QVERIFY(items.size() > 8);
        QCOMPARE(report.rowCount(), items.size());
        double sum = 0;
        for (const SaleItem &i : items)
            sum += i.amount;
        QCOMPARE(report.total(), sum);
        QCOMPARE(report.chartTitle(), QStringLiteral("Top products by amount"));
        const auto chart = report.bars();
        QCOMPARE(chart.size(), 8);
        for (qsizetype i = 1; i < chart.size(); ++i)
            QVERIFY(chart.at(i - 1).value >= chart.at(i).value);
        double best = 0;
        for (const SaleItem &i : items)
            best = std::max(best, i.amount);
        QCOMPARE(chart.first().value, best);
        const QModelIndex first = report.rows()->index(0, 0);
        QCOMPARE(first.data(ReportRowsModel::TitleRole).toString(), items.first().prodName);
        QCOMPARE(first.data(ReportRowsModel::QuantityRole).toString(),
                 QStringLiteral("Quantity ") + formatNumberQty(items.first().qty));
        QCOMPARE(first.data(ReportRowsModel::AmountRole).toString(),
                 QStringLiteral("Amount ") + formatNumberQty(items.first().amount));
    }

    // A range without sales: the "no data" toast, the page says there were no sales, and
    // the sale state keeps the rows it had.
    void emptyRangeSaysNoSales()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        t.session().setLocale(QStringLiteral("en"));
        MainScreenController screen(t.session());
        screen.start();
        ReportController report(t.session(), QStringLiteral("saledoc"));
        QCOMPARE(runReport(screen, t, QStringLiteral("saledoc"), today().addDays(-3),
                           today().addDays(-1)),
                 int(ReportOutcome::Stored));
        const QList<SaleDocModel> before = t.logic().state().saledoc;
        QVERIFY(!before.isEmpty());

        QStringList toasts;
        connect(&t.navigator(), &NavigatorKey::toastRequested, this,
                [&](const QString &, const QString &message) { toasts << message; });
        const int outcome = runReport(screen, t, QStringLiteral("saledoc"), QDate(2001, 5, 1),
                                      QDate(2001, 5, 31));
        QCOMPARE(outcome, int(ReportOutcome::Empty));
        report.noteOutcome(outcome);
        QCOMPARE(t.logic().state().saledoc, before);
        QCOMPARE(report.status(), int(ReportController::NoSales));
        QCOMPARE(report.emptyText(), QStringLiteral("No sales in this range"));
        QCOMPARE(report.rangeText(), QStringLiteral("Date: 01/05/2001  -  31/05/2001"));
        QVERIFY(toasts.contains(ToastUi::noDataText()));
        QCOMPARE(screen.pageIndex(), 2);
    }

    // The server failing or answering rows that do not read: the page says so and keeps
    // the rows (and their range) it showed; the sale state is unchanged.
    void serverFaultKeepsThePreviousRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fault");
        const QList<std::pair<const char *, const char *>> faults = {
            {"500", R"({"status":500})"},
            {"malformed", R"({"mode":"malformed"})"},
            {"dropped", R"({"mode":"close","count":3})"},
            {"rows not records", R"({"status":200,"body":{"items":[5,"x"],"summary":[7]}})"},
            {"total as text",
             R"({"status":200,"body":{"items":[{"docno":"A","total":"many"}],"summary":[{"summary":{"qty":"x"},"items":[]}]}})"},
            {"error object", R"({"status":200,"body":{"status":"error","message":"no"}})"},
        };
        for (const char *key : {"saledoc", "salebyproduct"}) {
            for (const auto &[name, fault] : faults)
                QTest::addRow("%s %s", key, name)
                    << QString::fromLatin1(key) << QString::fromLatin1(fault);
        }
    }
    void serverFaultKeepsThePreviousRows()
    {
        QFETCH(QString, key);
        QFETCH(QString, fault);
        SignedInTill t;
        QVERIFY(t.signIn());
        t.session().setLocale(QStringLiteral("en"));
        MainScreenController screen(t.session());
        screen.start();
        ReportController report(t.session(), key);
        const QDate from = today().addDays(-7);
        const QDate to = today().addDays(-1);
        int outcome = runReport(screen, t, key, from, to);
        QCOMPARE(outcome, int(ReportOutcome::Stored));
        report.noteOutcome(outcome);
        const LogicState before = t.logic().state();
        const int rows = report.rowCount();
        const QString range = report.rangeText();
        QVERIFY(rows > 0);

        Json f = Json::parse(fault.toStdString());
        f["path"] = key == QLatin1String("saledoc") ? "/apipos/api/ruksale/saledoc"
                                                    : "/apipos/api/ruksale/sale-by-product";
        QVERIFY(m_sim.fault(f));
        outcome = runReport(screen, t, key, today().addDays(-30), to);
        QVERIFY(m_sim.clearFaults());
        QCOMPARE(outcome, int(ReportOutcome::Failed));
        report.noteOutcome(outcome);
        QCOMPARE(t.logic().state().saledoc, before.saledoc);
        QCOMPARE(t.logic().state().salebyitem, before.salebyitem);
        QCOMPARE(report.status(), int(ReportController::Failed));
        QVERIFY(!report.statusText().isEmpty());
        QCOMPARE(report.rowCount(), rows);
        QCOMPARE(report.rangeText(), range);
    }

    // The sheet refuses a range that ends before it starts or spans more than a year, and
    // says why; the Lao QR page's sheet (no range check) takes any range.
    void dateSheetChecksTheRange_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("error");
        const QDate d(2025, 3, 10);
        QTest::newRow("same day") << true << d << d << QString();
        QTest::newRow("end before start")
            << true << d << d.addDays(-1)
            << QStringLiteral("The end date is before the start date.");
        QTest::newRow("exactly a year") << true << d << d.addYears(1) << QString();
        QTest::newRow("a year and a day") << true << d << d.addYears(1).addDays(1)
                                          << QStringLiteral("A report covers at most one year.");
        QTest::newRow("unchecked, reversed") << false << d << d.addDays(-5) << QString();
    }
    void dateSheetChecksTheRange()
    {
        QFETCH(bool, check);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, error);
        SignedInTill t;
        QVERIFY(t.signIn());
        t.session().setLocale(QStringLiteral("en"));
        t.logic().add(AddDateEventAdd{QStringLiteral("new"), {}});
        DateFilterController sheet(t.session());
        sheet.setCheckRange(check);
        QVERIFY(sheet.pickStart(QDateTime(from, QTime(0, 0))));
        QVERIFY(sheet.pickEnd(QDateTime(to, QTime(0, 0))));
        QCOMPARE(sheet.rangeError(), error);
        QSignalSpy accepted(&sheet, &DateFilterController::accepted);
        sheet.accept();
        QCOMPARE(accepted.size(), error.isEmpty() ? 1 : 0);
    }

    // The drawer's report entry asks for the sheet and runs nothing until it is confirmed;
    // the page changes only when the answer is in.
    void drawerOpensTheSheetFirst()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        t.session().setLocale(QStringLiteral("en"));
        MainScreenController screen(t.session());
        screen.start();
        QSignalSpy asked(&screen, &MainScreenController::reportFilterRequested);
        const qsizetype mark = m_sim.requests().size();
        screen._onDrawerSelect(QStringLiteral("salebyproduct"));
        QCOMPARE(asked.size(), 1);
        QTest::qWait(0);
        const QList<Json> all = m_sim.requests();
        for (qsizetype i = mark; i < all.size(); ++i)
            QVERIFY(all[i].value("path", "").find("ruksale") == std::string::npos);
        QCOMPARE(screen.pageIndex(), 0);

        QSignalSpy finished(&screen, &MainScreenController::reportFinished);
        screen.reportChosenFilter(QStringLiteral("salebyproduct"));
        QCOMPARE(screen.pageIndex(), 0);
        QVERIFY(finished.wait(15000));
        QCOMPARE(screen.pageIndex(), 5);
        QCOMPARE(screen.selectedKey(), QStringLiteral("salebyproduct"));
    }

    // CSV: UTF-8 with a byte-order mark, a header, one line per row and the total; PDF: a
    // PDF file. A folder that does not exist is refused.
    void exportsCsvAndPdf_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("by document") << QStringLiteral("saledoc");
        QTest::newRow("by product") << QStringLiteral("salebyproduct");
    }
    void exportsCsvAndPdf()
    {
        QFETCH(QString, key);
        SignedInTill t;
        QVERIFY(t.signIn());
        t.session().setLocale(QStringLiteral("en"));
        MainScreenController screen(t.session());
        screen.start();
        ReportController report(t.session(), key);
        const int outcome = runReport(screen, t, key, today().addDays(-30), today().addDays(-1));
        QCOMPARE(outcome, int(ReportOutcome::Stored));
        report.noteOutcome(outcome);

        QTemporaryDir dir;
        const QString csvPath = dir.filePath(QStringLiteral("r.csv"));
        QVERIFY(report.exportCsv(csvPath));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines
            = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), report.rowCount() + 2);
        QVERIFY(lines.last().startsWith(QStringLiteral("Total amount,")));
        QVERIFY(lines.last().endsWith(QLatin1Char(',') + QString::number(report.total(), 'f', 0)));
        if (key == QLatin1String("saledoc")) {
            QCOMPARE(lines.first(), QStringLiteral("Document,Date,Customer,Total"));
            const SaleDocModel &d = t.logic().state().saledoc.first();
            QCOMPARE(
                lines.at(1),
                QStringLiteral("%1,%2,%3,%4").arg(d.docno, d.date, d.sale).arg(d.total, 0, 'f', 0));
        } else {
            QCOMPARE(lines.first(), QStringLiteral("Product,Quantity,Amount"));
        }

        const QString pdfPath = dir.filePath(QStringLiteral("r.pdf"));
        QVERIFY(report.exportPdf(pdfPath));
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 1000);

        QVERIFY(!report.exportCsv(dir.filePath(QStringLiteral("missing/r.csv"))));
        QVERIFY(!report.exportPdf(dir.filePath(QStringLiteral("missing/r.pdf"))));

        // The disk fills up while last month's files are written over: they stay whole, and
        // the export says it failed.
        for (const QString &path : {csvPath, pdfPath}) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("last month's export");
            old.close();
            QString why;
            bool written = true;
            {
                FileSizeLimit limit(256);
                QVERIFY(limit.active());
                written = path.endsWith(QLatin1String(".pdf")) ? report.exportPdf(path, &why)
                                                               : report.exportCsv(path, &why);
            }
            QVERIFY2(!written, qPrintable(path));
            QVERIFY(!why.isEmpty());
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("last month's export"));
            old.close();
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("r.csv"), QStringLiteral("r.pdf")}));
    }

    // A bill's line in each language: Thai has its own words for customer and date, Lao its
    // own words for all three.
    void documentLineInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("th") << QStringLiteral("th") << QStringLiteral("ยอดบิล 45,000")
                            << QStringLiteral("ID: B-1 • ลูกค้า: ນາງ ແສງ • วันที่: 2025-03-10");
        QTest::newRow("lo") << QStringLiteral("lo") << QStringLiteral("ຍອດບິນ 45,000")
                            << QStringLiteral("ເລກທີ່ບິນ: B-1 • ລູກຄ້າ: ນາງ ແສງ • ວັນທີ່: 2025-03-10");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Bill total 45,000")
                            << QStringLiteral("ID: B-1 • Cus: ນາງ ແສງ • Date: 2025-03-10");
    }
    void documentLineInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        SignedInTill t;
        ReportController report(t.session(), QStringLiteral("saledoc"));
        t.logic().add(AddValueEventAdd{
            QStringLiteral("saledoc"),
            Json::parse(
                R"([{"_id":"x","docno":"B-1","docdate":"2025-03-10","custname":"ນາງ ແສງ","total":45000}])")});
        t.session().setLocale(language);
        QCOMPARE(report.rowCount(), 1);
        const QModelIndex row = report.rows()->index(0, 0);
        QCOMPARE(row.data(ReportRowsModel::TitleRole).toString(), title);
        QCOMPARE(row.data(ReportRowsModel::SubtitleRole).toString(), subtitle);
    }

    // A field a spreadsheet would run as a formula is written as text; commas, quotes and
    // line breaks are quoted.
    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << QStringLiteral("ລູກຄ້າທົ່ວໄປ") << QStringLiteral("ລູກຄ້າທົ່ວໄປ");
        QTest::newRow("comma") << QStringLiteral("a,b") << QStringLiteral("\"a,b\"");
        QTest::newRow("quote") << QStringLiteral("say \"hi\"")
                               << QStringLiteral("\"say \"\"hi\"\"\"");
        QTest::newRow("line break") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
        QTest::newRow("formula") << QStringLiteral("=1+2") << QStringLiteral("'=1+2");
        QTest::newRow("formula with comma")
            << QStringLiteral("=SUM(A1,A2)") << QStringLiteral("\"'=SUM(A1,A2)\"");
        QTest::newRow("at sign") << QStringLiteral("@cmd") << QStringLiteral("'@cmd");
        QTest::newRow("apostrophe") << QStringLiteral("'=1") << QStringLiteral("''=1");
        QTest::newRow("empty") << QString() << QString();
    }
    void csvFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CsvField::write(text), field);
    }

    // Bills outside the range or with an unreadable date count in no bar; a reversed range
    // is charted in order.
    void chartBuckets()
    {
        const auto doc = [](const QString &date, double total) {
            SaleDocModel d;
            d.date = date;
            d.total = total;
            return d;
        };
        const QDate day(2025, 3, 10);
        const QString at9 = QDateTime(day, QTime(9, 30)).toUTC().toString(Qt::ISODateWithMs);
        const QString at21 = QDateTime(day, QTime(21, 5)).toUTC().toString(Qt::ISODateWithMs);
        const QString nextDay
            = QDateTime(day.addDays(1), QTime(8, 0)).toUTC().toString(Qt::ISODateWithMs);
        // The till's own sales carry their day alone (dd/MM/yyyy): they were not sold at
        // midnight, so the hours leave them out and say how many there were; the days count
        // them.
        const QList<SaleDocModel> docs{doc(at9, 100),
                                       doc(at21, 50),
                                       doc(at9, 25),
                                       doc(nextDay, 7),
                                       doc(QStringLiteral("soon"), 1000),
                                       doc(QStringLiteral("10/03/2025"), 3),
                                       doc(QStringLiteral("10/03/2025"), 4)};
        reportsummary::DayOnly dayOnly;
        const auto hours = reportsummary::salesOverTime(docs, day, day, &dayOnly);
        QCOMPARE(hours.size(), 24);
        QCOMPARE(hours.at(9).value, 125.0);
        QCOMPARE(hours.at(21).value, 50.0);
        QCOMPARE(hours.at(0).value, 0.0);
        QCOMPARE(sumOf(hours), 175.0);
        QCOMPARE(dayOnly, (reportsummary::DayOnly{2, 7.0}));
        QVERIFY(reportsummary::hasTimeOfDay(at9));
        QVERIFY(!reportsummary::hasTimeOfDay(QStringLiteral("10/03/2025")));
        const auto days = reportsummary::salesOverTime(docs, day.addDays(1), day);
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0).value, 182.0);
        QCOMPARE(days.at(1).value, 7.0);
        QCOMPARE(reportsummary::salesOverTime(docs, QDate(2000, 1, 1), QDate(2030, 1, 1)).size(),
                 366);
        QVERIFY(reportsummary::salesOverTime(docs, {}, {}).isEmpty());
    }

    // The page of one day: the till's own bills, which carry their day alone, are not drawn at
    // midnight; a note under the chart says how many there are and what they come to.
    void dayOnlyBillsAreNotDrawnAtMidnight()
    {
        SignedInTill t;
        t.session().setLocale(QStringLiteral("en"));
        t.logic().add(AddDateEventAdd{QStringLiteral("new"), {}});
        const QDate day(2025, 3, 10);
        FilterModel f = t.logic().state().filter.first();
        f.date1 = QDateTime(day, QTime(0, 0));
        f.date2 = f.date1;
        t.logic().add(AddDateEventAdd{QStringLiteral("edit"), {f}});
        ReportController report(t.session(), QStringLiteral("saledoc"));
        const std::string at14
            = QDateTime(day, QTime(14, 20)).toUTC().toString(Qt::ISODateWithMs).toStdString();
        Json docs = Json::array();
        docs.push_back({{"_id", "a"}, {"docno", "A"}, {"docdate", at14}, {"total", 30000}});
        docs.push_back({{"_id", "b"}, {"docno", "B"}, {"docdate", "10/03/2025"}, {"total", 20000}});
        docs.push_back({{"_id", "c"}, {"docno", "C"}, {"docdate", "10/03/2025"}, {"total", 5000}});
        t.logic().add(AddValueEventAdd{QStringLiteral("saledoc"), docs});
        report.noteOutcome(ReportController::Shown);
        const auto bars = report.bars();
        QCOMPARE(bars.size(), 24);
        QCOMPARE(bars.at(0).value, 0.0);
        QCOMPARE(bars.at(14).value, 30000.0);
        QCOMPARE(report.total(), 55000.0);
        QCOMPARE(report.chartNote(),
                 QStringLiteral("2 bills (25,000) carry their day but no time, so they are not in "
                                "the hours above."));
        QCOMPARE(report.document().chartNote, report.chartNote());
    }

    // A document's time reads as the general ISO parser reads it, in zones whose offset is
    // not whole hours and across summer-time changes (2025-03-30 and 2025-10-26 in Berlin).
    void documentTimesReadAsTheIsoParserDoes_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Vientiane") << QByteArray("Asia/Vientiane");
        QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    }
    void documentTimesReadAsTheIsoParserDoes()
    {
        QFETCH(QByteArray, zone);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        const auto restore = qScopeGuard([&before] {
            if (before.isEmpty())
                qunsetenv("TZ");
            else
                qputenv("TZ", before);
            tzset();
        });
        for (const char *form :
             {"2025-03-30T00:59:59.999Z", "2025-03-30T01:00:00Z", "2025-03-30T01:30:00.5Z",
              "2025-10-26T00:30:00.123Z", "2025-10-26T01:30:00.12Z", "2024-02-29T23:15:00.000Z",
              "2025-03-30T03:00:00+02:00", "2025-01-01T00:00:00", "2025-13-01T00:00:00Z",
              "2025-02-30T00:00:00Z", "x025-01-01T00:00:00Z", "2025-01-01T00:00:00.Z",
              "2025-01-01T25:00:00Z", "2025-01-01 00:00:00Z"}) {
            const QString text = QString::fromLatin1(form);
            QDateTime expected = QDateTime::fromString(text, Qt::ISODateWithMs);
            if (!expected.isValid())
                expected = QDateTime::fromString(text, Qt::ISODate);
            expected = expected.toLocalTime();
            const QDateTime read = reportsummary::documentTime(text);
            QCOMPARE(read.isValid(), expected.isValid());
            if (!expected.isValid())
                continue;
            QCOMPARE(read, expected);
            QCOMPARE(read.date(), expected.date());
            QCOMPARE(read.time(), expected.time());
        }
    }

    // The calendar: the first click starts the range, the second ends it; a click before the
    // start starts it again; OK writes both days into the filter at once, and nothing before.
    void calendarChoosesARange()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        t.session().setLocale(QStringLiteral("en"));
        t.logic().add(AddDateEventAdd{QStringLiteral("new"), {}});
        DateFilterController sheet(t.session());
        QVERIFY(sheet.pickStart(QDateTime(QDate(2025, 3, 10), QTime(0, 0))));
        QVERIFY(sheet.pickEnd(QDateTime(QDate(2025, 3, 12), QTime(0, 0))));
        DateRangePicker &cal = *sheet.picker();
        QAbstractItemModelTester tester(cal.days());

        sheet.openPicker(false);
        QCOMPARE(cal.month(), 3);
        QCOMPARE(cal.year(), 2025);
        QCOMPARE(cal.days()->rowCount(), 42);
        // The page starts on the locale's first day of the week, on or before the 1st.
        const QDate first = cal.dateAt(0);
        QVERIFY(first <= QDate(2025, 3, 1) && first.daysTo(QDate(2025, 3, 1)) < 7);
        QCOMPARE(first.dayOfWeek(), int(QLocale(QStringLiteral("en")).firstDayOfWeek()));
        const auto cellOf = [&](QDate day) { return int(first.daysTo(day)); };
        const auto role
            = [&](QDate day, int r) { return cal.days()->index(cellOf(day), 0).data(r); };
        QCOMPARE(role(QDate(2025, 3, 11), CalendarDaysModel::InRangeRole).toBool(), true);
        QCOMPARE(role(QDate(2025, 3, 10), CalendarDaysModel::StartRole).toBool(), true);
        QCOMPARE(role(QDate(2025, 3, 17), CalendarDaysModel::DayRole).toInt(), 17);
        QCOMPARE(role(QDate(2025, 3, 17), CalendarDaysModel::KeyRole).toString(),
                 QStringLiteral("2025-03-17"));

        QVERIFY(cal.chooseCell(cellOf(QDate(2025, 3, 3))));
        QVERIFY(cal.choosingEnd());
        QCOMPARE(cal.start(), QDate(2025, 3, 3));
        QCOMPARE(cal.end(), QDate(2025, 3, 12));
        // Before the start: the range starts there instead, and the end is still to come.
        QVERIFY(cal.chooseCell(cellOf(QDate(2025, 3, 2))));
        QVERIFY(cal.choosingEnd());
        QCOMPARE(cal.start(), QDate(2025, 3, 2));
        QVERIFY(cal.chooseCell(cellOf(QDate(2025, 3, 20))));
        QVERIFY(!cal.choosingEnd());
        QCOMPARE(cal.end(), QDate(2025, 3, 20));
        QCOMPARE(role(QDate(2025, 3, 15), CalendarDaysModel::InRangeRole).toBool(), true);
        QCOMPARE(role(QDate(2025, 3, 21), CalendarDaysModel::InRangeRole).toBool(), false);
        // Nothing reaches the filter before OK.
        QCOMPARE(sheet.filter().date1.date(), QDate(2025, 3, 10));
        QVERIFY(sheet.confirmPicker());
        QCOMPARE(sheet.filter().date1, QDateTime(QDate(2025, 3, 2), QTime(0, 0)));
        QCOMPARE(sheet.filter().date2, QDateTime(QDate(2025, 3, 20), QTime(0, 0)));

        // From the end field only the last day is chosen; a click in the next month's part of
        // the page counts as that day.
        sheet.openPicker(true);
        QVERIFY(cal.choosingEnd());
        QVERIFY(cal.chooseCell(41));
        QCOMPARE(cal.end(), cal.dateAt(41));
        QCOMPARE(cal.start(), QDate(2025, 3, 2));
    }

    // The keyboard: arrows move a day or a week, Page Up and Down a month, Enter chooses; the
    // calendar stops at the years it allows.
    void calendarByKeyboard()
    {
        DateRangePicker cal(DateFilterController::minimumDate(),
                            DateFilterController::maximumDate());
        cal.setLocale(QLocale(QStringLiteral("en")));
        cal.begin(QDate(2025, 1, 31), QDate(2025, 1, 31), false, false, QDate(2025, 1, 31));
        QVERIFY(cal.pressKey(Qt::Key_Right));
        QCOMPARE(cal.cursor(), QDate(2025, 2, 1));
        QCOMPARE(cal.month(), 2);
        QVERIFY(cal.pressKey(Qt::Key_Down));
        QCOMPARE(cal.cursor(), QDate(2025, 2, 8));
        QVERIFY(cal.pressKey(Qt::Key_Return));
        QCOMPARE(cal.start(), QDate(2025, 2, 8));
        QVERIFY(cal.choosingEnd());
        QVERIFY(cal.pressKey(Qt::Key_PageDown));
        QCOMPARE(cal.cursor(), QDate(2025, 3, 8));
        QVERIFY(cal.pressKey(Qt::Key_Up));
        QVERIFY(cal.pressKey(Qt::Key_Left));
        QCOMPARE(cal.cursor(), QDate(2025, 2, 28));
        QVERIFY(cal.pressKey(Qt::Key_Space));
        QCOMPARE(cal.end(), QDate(2025, 2, 28));
        QVERIFY(!cal.choosingEnd());
        QVERIFY(!cal.pressKey(Qt::Key_A));

        cal.begin(QDate(2000, 1, 2), QDate(2000, 1, 2), false, false, QDate(2000, 1, 2));
        QVERIFY(!cal.canGoBack());
        cal.pressKey(Qt::Key_Up);
        QCOMPARE(cal.cursor(), QDate(2000, 1, 1));
        cal.pressKey(Qt::Key_PageUp);
        QCOMPARE(cal.month(), 1);
        QCOMPARE(cal.year(), 2000);
        QVERIFY(!cal.choose(QDate(1999, 12, 31)));
        cal.begin(QDate(2100, 12, 30), QDate(2100, 12, 30), false, false, {});
        QVERIFY(!cal.canGoForward());
        cal.pressKey(Qt::Key_Down);
        QCOMPARE(cal.cursor(), QDate(2100, 12, 31));
    }

    // With times (the Lao QR page's sheet) each field chooses its own day, at the time given.
    void calendarWithTimes()
    {
        SignedInTill t;
        QVERIFY(t.signIn());
        t.logic().add(AddDateEventAdd{QStringLiteral("new"), {}});
        DateFilterController sheet(t.session());
        sheet.setWithTime(true);
        QVERIFY(sheet.pickStart(QDateTime(QDate(2025, 3, 10), QTime(8, 0))));
        QVERIFY(sheet.pickEnd(QDateTime(QDate(2025, 3, 12), QTime(18, 0))));
        DateRangePicker &cal = *sheet.picker();
        sheet.openPicker(true);
        QVERIFY(cal.single());
        QVERIFY(cal.choose(QDate(2025, 3, 14)));
        QVERIFY(cal.choose(QDate(2025, 3, 15)));
        QCOMPARE(cal.start(), QDate(2025, 3, 10));
        QVERIFY(sheet.confirmPicker(21, 45));
        QCOMPARE(sheet.filter().date1, QDateTime(QDate(2025, 3, 10), QTime(8, 0)));
        QCOMPARE(sheet.filter().date2, QDateTime(QDate(2025, 3, 15), QTime(21, 45)));
    }

    // The PDF shapes Lao and Thai as the screen does and cuts no glyph: the page, rendered by
    // another program (poppler's pdftoppm), holds for each text the same marks and letters as
    // the screen's font draws for it. A face without proper Lao marks drops the circle of
    // "ຳ" ("ນ້ຳ" comes out as "ນ້າ"); a line too short for its face cuts what sticks out.
    void pdfShapesTextAsTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("product");
        QTest::newRow("lo") << QStringLiteral("lo") << QStringLiteral("ນ້ຳໝາກພ້າວ ກຳລັງ ທຳອິດ");
        QTest::newRow("th") << QStringLiteral("th") << QStringLiteral("น้ำมะพร้าว กำลัง ทำ");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("ນ້ຳດື່ມ Water");
    }
    void pdfShapesTextAsTheScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, product);
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QFAIL("pdftoppm (Debian package poppler-utils) is needed to read the PDF back");
        SignedInTill t;
        t.session().setLocale(language);
        ReportController report(t.session(), QStringLiteral("salebyproduct"));
        Json items = Json::array();
        items.push_back(
            {{"prodId", "N1"}, {"prodName", product.toStdString()}, {"qty", 3}, {"amount", 45000}});
        t.logic().add(AddValueEventAdd{
            QStringLiteral("saledocbyitem"),
            Json::array({{{"summary", {{"qty", 3}, {"amount", 45000}}}, {"items", items}}})});
        QCOMPARE(report.rowCount(), 1);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(report.exportPdf(pdf));
        // Where each text went (the export lays the page out the same way every time).
        QList<ReportPdf::Placed> placed;
        QBuffer again;
        QVERIFY(again.open(QIODevice::WriteOnly));
        QVERIFY(ReportPdf::write(report.document(), again, &placed));

        constexpr int dpi = 300;
        constexpr qreal scale = qreal(dpi) / ReportPdf::resolution;
        QProcess render;
        render.start(pdftoppm,
                     {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                      QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                      dir.filePath(QStringLiteral("page"))});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());

        // The heading, the product's name and the total's label, each against the screen.
        const QStringList wanted{report.title(), product, report.totalLabel()};
        for (const QString &text : wanted) {
            const auto found = std::find_if(placed.cbegin(), placed.cend(), [&](const auto &p) {
                return p.page == 0 && p.text == text;
            });
            QVERIFY2(found != placed.cend(), qPrintable(text));
            // Room at the sides for glyphs that reach past their advance; little above and
            // below, where the line's own box already holds its marks (and a rule may follow).
            const int padX = 12;
            const int padY = 3;
            const QRect box = QRectF(found->box.topLeft() * scale, found->box.size() * scale)
                                  .toAlignedRect()
                                  .adjusted(-padX, -padY, padX, padY);
            QVERIFY2(page.rect().contains(box), qPrintable(text));
            const QImage onPaper = page.copy(box);

            // The screen draws with the app's Lao alias, as the QML texts do.
            QFont screenFont(PrintFonts::receiptFamily());
            screenFont.setPixelSize(int(found->font.pixelSize() * scale));
            screenFont.setBold(found->font.bold());
            QImage onScreen(box.size(), QImage::Format_RGB32);
            onScreen.fill(Qt::white);
            {
                QPainter painter(&onScreen);
                painter.setPen(Qt::black);
                painter.setFont(screenFont);
                painter.drawText(QRectF(padX, padY, found->box.width() * scale + padX,
                                        found->box.height() * scale),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
            }
            const Ink paper = inkOf(onPaper);
            const Ink screen = inkOf(onScreen);
            QVERIFY2(paper.components == screen.components,
                     qPrintable(QStringLiteral("%1: %2 marks and letters on paper, %3 on screen")
                                    .arg(text)
                                    .arg(paper.components)
                                    .arg(screen.components)));
            // Nothing cut at the box's edges: the ink is as tall and as wide as on the screen.
            QVERIFY2(std::abs(paper.bounds.height() - screen.bounds.height()) <= 4,
                     qPrintable(text));
            QVERIFY2(std::abs(paper.bounds.width() - screen.bounds.width()) <= 6, qPrintable(text));
        }
        // The app's own faces went into the file.
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(language == QLatin1String("th") ? "NotoSansThai"
                                                                        : "NotoSansLao"));
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
