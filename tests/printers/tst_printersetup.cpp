/*
 * Drives the printer editor, the printer list and the device search sheet against a signed-in
 * till, with a simulated printer on loopback in place of hardware. A save in the editor has to
 * show up in the secure store and in the sale state, and the list follows the latter, so tests
 * compare these places with each other. The printing tests carry on from there: a line goes into
 * the kitchen store and the online state, the worker takes it, and the simulator's job count and
 * image show the outcome. Log text is collected by a message handler that initTestCase installs
 * and init empties, which lets a test count how often the worker did something.
 */
#include "../common/signedintill.h"
#include "escpossim.h"
#include "feedback/navigatorkey.h"
#include "feedback/printprogressux.h"
#include "notify/ordergrouping.h"
#include "printers/printerdevicesheetcontroller.h"
#include "printers/printereditcontroller.h"
#include "printers/printersettingscontroller.h"
#include "printing/cupsspooler.h"
#include "printing/networkprinterfinder.h"
#include "printing/printworker.h"
#include "printing/usbprinter.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/printersecurestore.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

// Builds a new PrinterSecureStore on the till's secure store for each call, so a comparison sees
// what was written there and not a list some controller still holds.
QList<PrinterConfig> stored(SignedInTill &till)
{
    return syncAwait(PrinterSecureStore(till.session().secureStore()).loadAll());
}

// Listening on port 0 makes the system pick an unused port. The probe closes when the function
// returns, which leaves a port number that nothing is listening on; the caller wants exactly that,
// a connect that gets no answer.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Whether the image has printed dots (anything darker than mid-grey).
int darkPixels(const QImage &image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // qGray weighs the channels, so colour counts too: pure red gives 255 * 11 / 32 = 87
            // and is dark, while 128 and lighter is taken as paper. The result is the number of
            // such pixels, not a yes or no.
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
        }
    }
    return dark;
}

} // namespace

// Each test builds its own SignedInTill, so printers and queued lines do not carry over between
// tests. What they do share is the log, the message handler and the spooler set in initTestCase.
class TestPrinterSetup : public QObject
{
    Q_OBJECT

    QStringList m_log;
    // qInstallMessageHandler takes a plain function pointer without a context argument, so the
    // static handler needs this pointer to reach m_log.
    static inline TestPrinterSetup *s_self = nullptr;
    // The handler that was active before keepLog. Passing messages on to it keeps them in the
    // normal test output.
    static inline QtMessageHandler s_previous = nullptr;

    // Stores the bare message text, without type or category, so the log checks filter on pieces
    // of that text. Both pointers are tested because a message can arrive while the handler is
    // being installed, before s_previous has its value.
    static void keepLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_self)
            s_self->m_log.append(text);
        if (s_previous)
            s_previous(type, context, text);
    }

    // The editor as the "+" button or a card opens it, on a till that shows the page.
    static std::unique_ptr<PrinterEditController> editor(SignedInTill &till, const QString &mode,
                                                         const QString &id = {})
    {
        // The editor is a page of its own, not a named route.
        till.session().router().registerPage(QStringLiteral("printeredit"),
                                             QUrl(QStringLiteral("qrc:/stand-in/printeredit.qml")));
        // Puts the editor on top of the list page. A successful save pops one screen, and
        // saveChecksTheFields then expects setprinter to be the last one left.
        till.showScreens({QStringLiteral("setprinter"), QStringLiteral("printeredit")});
        auto c = std::make_unique<PrinterEditController>();
        c->setMode(mode);
        c->setConfigId(id);
        // In edit mode the fields have to be filled by the time this call returns: addEditDelete
        // reads the name, paper width and port straight after editor() without waiting.
        c->setSession(&till.session());
        return c;
    }

    static QStringList screens() { return {QStringLiteral("setprinter")}; }

private Q_SLOTS:
    void initTestCase()
    {
        // Moves the standard paths to test locations, so it has to come before the first till is
        // built; otherwise the suite could touch the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // Set before the handler is installed, so that the first message keepLog receives is
        // already recorded.
        s_self = this;
        s_previous = qInstallMessageHandler(keepLog);
        // Nothing here may reach a CUPS of this machine.
        UsbPrinter::I().setSpooler(
            std::make_unique<CupsSpooler>(QStringLiteral("127.0.0.1:%1").arg(freePort())));
    }
    // Qt Test calls this before each test function and each data row, so the log counts near the
    // end of a test cover that run alone.
    void init() { m_log.clear(); }

    // SAVE checks the name, the address and the port; nothing is stored while one is wrong.
    void saveChecksTheFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        // The expected error keys in alphabetical order, because the test sorts the controller's
        // keys before comparing.
        QTest::addColumn<QStringList>("errors");
        // Read only for rows that save. The failing rows carry 0, and the test returns before it
        // would look at it.
        QTest::addColumn<int>("savedPort");
        QTest::newRow("all good") << "Kitchen"
                                  << "192.168.1.50"
                                  << "9100" << QStringList() << 9100;
        // An address is checked only when there is one, so a printer can be stored with an empty
        // ipAddress. The Bar printer in addEditDelete relies on this.
        QTest::newRow("empty address is allowed") << "Kitchen"
                                                  << ""
                                                  << "9101" << QStringList() << 9101;
        QTest::newRow("empty port is 9100") << "Kitchen"
                                            << "10.0.0.7"
                                            << "" << QStringList() << 9100;
        QTest::newRow("host name") << "Bar"
                                   << "bar-printer.local"
                                   << "9100" << QStringList() << 9100;
        // A name of blanks counts as missing, so testing the text for emptiness without trimming
        // it would let this row through.
        QTest::newRow("name of spaces") << "   "
                                        << "10.0.0.7"
                                        << "9100" << QStringList{"name"} << 0;
        // Digits and dots could also pass as a host name. This row, the three-part one and
        // 1.2.3.4.5 make sure that text which looks like an IPv4 address is judged as one and does
        // not slip through the rule that admits bar-printer.local.
        QTest::newRow("octet above 255") << "Bar"
                                         << "192.168.1.300"
                                         << "9100" << QStringList{"ipAddress"} << 0;
        QTest::newRow("three parts") << "Bar"
                                     << "10.0.1"
                                     << "9100" << QStringList{"ipAddress"} << 0;
        QTest::newRow("spaces inside") << "Bar"
                                       << "10.0 .0.1"
                                       << "" << QStringList{"ipAddress"} << 0;
        // The whole text has to be a number: reading the leading digits and stopping at the letter
        // would give 91 and wrongly accept it.
        QTest::newRow("letters in port") << "Bar"
                                         << "10.0.0.1"
                                         << "91a0" << QStringList{"port"} << 0;
        // With the 65536 row this marks both ends of the accepted range, 1 to 65535.
        QTest::newRow("port zero") << "Bar"
                                   << "10.0.0.1"
                                   << "0" << QStringList{"port"} << 0;
        QTest::newRow("port above 65535") << "Bar"
                                          << "10.0.0.1"
                                          << "65536" << QStringList{"port"} << 0;
        // All three fields are reported together, so the check must not stop at the first wrong
        // one.
        QTest::newRow("everything wrong") << ""
                                          << "1.2.3.4.5"
                                          << "-1" << QStringList{"ipAddress", "name", "port"} << 0;
    }
    void saveChecksTheFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QStringList, errors);
        QFETCH(int, savedPort);
        SignedInTill till(screens());
        auto c = editor(till, QStringLiteral("add"));
        c->setName(name);
        c->setIpAddress(ip);
        c->setPort(port);
        const bool saved = syncAwait(c->savePrinterConfig());
        // The order of the keys is not part of what is tested; sorting gives a fixed list such as
        // ipAddress, name, port.
        QStringList shown = c->errors().keys();
        shown.sort();
        QCOMPARE(shown, errors);
        QCOMPARE(saved, errors.isEmpty());
        const QList<PrinterConfig> inStore = stored(till);
        // A refused save has to leave no trace: nothing in the store, nothing in the sale state,
        // and the editor still open with no pop.
        if (!saved) {
            QVERIFY(inStore.isEmpty());
            QVERIFY(till.logic().state().printers.isEmpty());
            QCOMPARE(till.pops(), 0);
            return;
        }
        QCOMPARE(inStore.size(), 1);
        QCOMPARE(inStore.first().port, savedPort);
        QCOMPARE(inStore.first().ipAddress, ip.trimmed());
        // Compares whole configs, so a field that reached the store but not the sale state, or the
        // other way round, fails here.
        QCOMPARE(till.logic().state().printers, inStore);
        QCOMPARE(till.pops(), 1); // the editor closed
        QCOMPARE(till.stack().last(), QStringLiteral("setprinter"));
    }

    // Adding makes a new "pc_" id; editing keeps it; the list page follows the sale state;
    // deleting takes the printer out of the store and the list at once.
    void addEditDelete()
    {
        // The list controller is created before any printer exists and lives through the whole
        // test, so each change it shows must have reached it through the till's state. The editors
        // are scoped and gone before the list is checked.
        SignedInTill till(screens());
        PrinterSettingsController list(till.session());
        QSignalSpy listed(&list, &PrinterSettingsController::printersChanged);
        {
            auto c = editor(till, QStringLiteral("add"));
            c->setName(QStringLiteral("Kitchen"));
            c->setIpAddress(QStringLiteral("10.0.0.9"));
            c->setPaperWidth(QStringLiteral("58 mm"));
            c->setPrintkitchen(true);
            c->setAutoPrint(true);
            QVERIFY(syncAwait(c->savePrinterConfig()));
        }
        QCOMPARE(list.count(), 1);
        // How many change signals one save causes is left open; at least one has to come, or the
        // page would not refresh.
        QVERIFY(listed.size() >= 1);
        const QString id = list.printers().first().toMap().value("id").toString();
        // The pattern asks for "pc_" and exactly 19 digits, so pc_1234567890123456789 passes and
        // an id one digit shorter does not.
        QVERIFY2(QRegularExpression(QStringLiteral("^pc_\\d{13}\\d{6}$")).match(id).hasMatch(),
                 qPrintable(id));
        QCOMPARE(list.printers().first().toMap().value("autoPrint").toBool(), true);

        list.openPrinter(0);
        QCOMPARE(till.pushed().last(), QStringLiteral("printeredit"));
        {
            auto c = editor(till, QStringLiteral("edit"), id);
            QCOMPARE(c->name(), QStringLiteral("Kitchen"));
            QCOMPARE(c->paperWidth(), QStringLiteral("58 mm"));
            // The add step never set a port, so this is the default coming back from the saved
            // printer as text.
            QCOMPARE(c->port(), QStringLiteral("9100"));
            QVERIFY(c->printkitchen());
            c->setName(QStringLiteral("Kitchen 2"));
            c->setPort(QStringLiteral("9200"));
            QVERIFY(syncAwait(c->savePrinterConfig()));
        }
        QList<PrinterConfig> inStore = stored(till);
        QCOMPARE(inStore.size(), 1);
        // An edit must replace the entry under its id. A new id, or a second entry, would break
        // whatever still refers to the printer by the old one.
        QCOMPARE(inStore.first().id, id);
        QCOMPARE(inStore.first().name, QStringLiteral("Kitchen 2"));
        QCOMPARE(inStore.first().port, 9200);
        QCOMPARE(list.printers().first().toMap().value("name").toString(),
                 QStringLiteral("Kitchen 2"));

        {
            auto c = editor(till, QStringLiteral("add"));
            c->setName(QStringLiteral("Bar"));
            QVERIFY(syncAwait(c->savePrinterConfig()));
        }
        QCOMPARE(list.count(), 2);
        // Deletes by id, not by position. With two printers listed, the check that Bar remains
        // shows that the right one went.
        QVERIFY(syncAwait(list.deletePrinter(id)));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.printers().first().toMap().value("name").toString(), QStringLiteral("Bar"));
        inStore = stored(till);
        QCOMPARE(inStore.size(), 1);
        QCOMPARE(inStore.first().name, QStringLiteral("Bar"));
    }

    // A Bluetooth or USB printer needs a device from the search sheet before it is saved.
    void saveAsksForADevice_data()
    {
        QTest::addColumn<QString>("model");
        // Holds the English source text; the test translates it in the PrinterEditController
        // context, so the comparison works in whatever language is active.
        QTest::addColumn<QString>("message");
        QTest::newRow("Bluetooth") << "Bluetooth"
                                   << "Please choose a Bluetooth printer";
        QTest::newRow("USB") << "USB"
                             << "Please choose a USB printer";
    }
    void saveAsksForADevice()
    {
        QFETCH(QString, model);
        QFETCH(QString, message);
        SignedInTill till(screens());
        auto c = editor(till, QStringLiteral("add"));
        QSignalSpy shown(c.get(), &PrinterEditController::messageShown);
        c->setName(QStringLiteral("Counter"));
        c->setModel(model);
        QVERIFY(!syncAwait(c->savePrinterConfig()));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(
            shown.first().first().toString(),
            QCoreApplication::translate("PrinterEditController", message.toUtf8().constData()));
        QVERIFY(stored(till).isEmpty());

        // Stands for a pick in the search sheet. macAdress and vendorId carry the same text here,
        // so the ipAddress check below cannot tell which of the two was stored.
        c->chooseDevice({{"name", "POS-80"},
                         {"macAdress", "usb://POS-80"},
                         {"productId", "POS_80"},
                         {"vendorId", "usb://POS-80"}});
        // Saves with the same editor that was refused a moment ago: a refusal must leave the form
        // usable and its name and model in place.
        QVERIFY(syncAwait(c->savePrinterConfig()));
        const PrinterConfig saved = stored(till).first();
        QCOMPARE(saved.model, model);
        QCOMPARE(saved.ipAddress, QStringLiteral("usb://POS-80"));
        QCOMPARE(saved.productId, QStringLiteral("POS_80"));
        // bluename is filled for Bluetooth alone; for USB the device name must not end up there.
        QCOMPARE(saved.bluename, model == "Bluetooth" ? QStringLiteral("POS-80") : QString());
    }

    // PRINT TEST on a network printer: the example ticket goes through the kitchen queue to
    // the printer on the form (58 mm paper: 384 dots), before the printer is even saved. A
    // second tap while the first runs queues nothing more.
    void printTestThroughTheQueue_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("dots");
        QTest::newRow("80 mm") << "80 mm" << 576;
        QTest::newRow("58 mm") << "58 mm" << 384;
    }
    void printTestThroughTheQueue()
    {
        QFETCH(QString, paper);
        QFETCH(int, dots);
        // The same number sets the simulator's paper width and is later compared with the ticket
        // image, so a ticket laid out for the other paper fails.
        EscPosSim printer({QStringLiteral("--width"), QString::number(dots)});
        QVERIFY(printer.port() != 0);
        SignedInTill till(screens());
        // The worker has to be running before the tap, since PRINT TEST only gets to the printer
        // through the queue that the worker empties.
        syncAwait(till.session().startPrinting());
        auto c = editor(till, QStringLiteral("add"));
        c->setName(QStringLiteral("Kitchen"));
        c->setIpAddress(QStringLiteral("127.0.0.1"));
        c->setPort(QString::number(printer.port()));
        c->setPaperWidth(paper);
        c->testPrint();
        // testPrint returns while the test is still running, so this call falls inside the first
        // one and has to be ignored.
        c->testPrint(); // the second tap
        QVERIFY(printer.waitForJob(1, 20000));
        // The printer has the job before the till has finished its bookkeeping, so the queue and
        // the running flag are polled instead of read once.
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().orderoflineitem.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!c->testRunning(), 5000);
        const QImage ticket = printer.jobImage(1);
        QCOMPARE(ticket.width(), dots);
        QVERIFY(darkPixels(ticket) > 500);
        // Checked after the queue is empty and the test has ended, when a line queued by the
        // second tap would have printed as well.
        QCOMPARE(printer.jobCount(), 1);
        QVERIFY(till.session().kitchenLines().getOldestAll().isEmpty());
        // Not saved: the test put the printer in the sale state only.
        QVERIFY(stored(till).isEmpty());
        QCOMPARE(till.logic().state().printers.size(), 1);
    }

    // The editor closed while its PRINT TEST runs: the printing dialog closes with the page,
    // at once, and stays closed when the test later wakes up to find the page gone.
    void leavingThePageMidTestClosesItsDialog()
    {
        EscPosSim printer;
        QVERIFY(printer.port() != 0);
        SignedInTill till(screens());
        syncAwait(till.session().startPrinting());
        // The spy is attached before the test starts, so it counts every close request from the
        // start of the print to the end of the wait.
        QSignalSpy closed(NavigatorKey::instance(), &NavigatorKey::busyDialogCloseRequested);
        auto c = editor(till, QStringLiteral("add"));
        c->setName(QStringLiteral("Kitchen"));
        c->setIpAddress(QStringLiteral("127.0.0.1"));
        c->setPort(QString::number(printer.port()));
        c->testPrint();
        // The flag and the dialog are both expected as soon as testPrint returns, without running
        // the event loop. That guarantees the page is closed in the middle of a test.
        QVERIFY(c->testRunning());
        QVERIFY(PrintProgressUX::isSavingDialogOpen());
        // Destroying the controller is what closing the page does to it. The dialog check follows
        // directly, so the destructor itself must close the dialog.
        c.reset();
        QVERIFY(!PrintProgressUX::isSavingDialogOpen());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toString(), QStringLiteral("printing"));
        // Runs the event loop long enough for the interrupted test to resume. It must then neither
        // reopen the dialog nor ask a second time for it to close, so the count stays at 1.
        QTest::qWait(800);
        QVERIFY(!PrintProgressUX::isSavingDialogOpen());
        QCOMPARE(closed.size(), 1);
    }

    // Deleting the printer that a queued line names: the line is marked failed once and is
    // not printed anywhere.
    void deletingThePrinterOfAQueuedLine()
    {
        EscPosSim printer;
        SignedInTill till(screens());
        {
            auto c = editor(till, QStringLiteral("add"));
            c->setName(QStringLiteral("Bar"));
            c->setIpAddress(QStringLiteral("127.0.0.1"));
            c->setPort(QString::number(printer.port()));
            c->setPrintkitchen(true);
            QVERIFY(syncAwait(c->savePrinterConfig()));
        }
        PrinterSettingsController list(till.session());
        QVERIFY(
            syncAwait(list.deletePrinter(list.printers().first().toMap().value("id").toString())));
        QVERIFY(stored(till).isEmpty());
        NotiOrderOneItem line = createexamplenoti(QStringLiteral("Bar")).first();
        // The line goes into the kitchen store and, just below, into the online state, as a queued
        // order would. Printing starts after both, so the worker's first pass already finds a line
        // whose printer is gone.
        QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
        syncAwait(till.session().startPrinting());
        QTRY_VERIFY_WITH_TIMEOUT(till.online().state().failIds.contains(line.ids), 10000);
        // Later passes do not take the line again: a line for a printer that is configured
        // prints, and the deleted printer's line is still taken only once.
        PrinterConfig kitchen;
        // This config goes straight into the sale state, without an editor. Its name has to match
        // the name given to createexamplenoti below, since that is how a line refers to its
        // printer.
        kitchen.id = QStringLiteral("pc_kitchen");
        kitchen.name = QStringLiteral("Kitchen");
        kitchen.model = QStringLiteral("Ethernet");
        kitchen.ipAddress = QStringLiteral("127.0.0.1");
        kitchen.port = printer.port();
        kitchen.paperWidth = QStringLiteral("80 mm");
        kitchen.printkitchen = true;
        till.logic().add(addPrinterEvent{QStringLiteral("add"), {kitchen}});
        NotiOrderOneItem other = createexamplenoti(QStringLiteral("Kitchen")).first();
        QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(other)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {other}, {}});
        QVERIFY(printer.waitForJob(1, 20000));
        // Two lines were stored, one for Bar and one for Kitchen. The printed one is removed and
        // the failed one stays, so the count settles at 1.
        QTRY_VERIFY_WITH_TIMEOUT(till.session().kitchenLines().getOldestAll().size() == 1, 10000);
        // Kitchen's ticket proves that the worker went on after the failure. If it had picked up
        // Bar's line again on the way, its id would be in the log twice.
        QCOMPARE(int(m_log.filter(QStringLiteral("worker take id=") + line.ids).size()), 1);
        QCOMPARE(till.session().kitchenLines().getOldestAll().first().ids, line.ids);
        QCOMPARE(printer.jobCount(), 1);
    }

    // The search sheet and PRINT TEST say plainly what this till does not have.
    void missingDevicesSaySo()
    {
        SignedInTill till(screens());
        PrinterDeviceSheetController sheet(till.session());
        sheet.setModel(QStringLiteral("Bluetooth"));
        syncAwait(sheet.search());
        QVERIFY(sheet.devices().isEmpty());
        QCOMPARE(sheet.notice(),
                 QCoreApplication::translate("PrinterDeviceSheetController",
                                             "There is no Bluetooth adapter on this device"));
        sheet.setModel(QStringLiteral("SUNMI"));
        syncAwait(sheet.search());
        QCOMPARE(sheet.notice(),
                 QCoreApplication::translate(
                     "PrinterDeviceSheetController",
                     "The SUNMI built-in printer is not available on this device"));
        // No CUPS answers at the address this suite gave: the sheet says nothing was found.
        sheet.setModel(QStringLiteral("USB"));
        syncAwait(sheet.search());
        QVERIFY(sheet.devices().isEmpty());
        const QString none
            = QCoreApplication::translate("PrinterDeviceSheetController", "No printer was found");
        const QString noneBecause = QCoreApplication::translate("PrinterDeviceSheetController",
                                                                "No printer was found: %1");
        // The sheet may add a reason to its notice. Cutting the translated text at %1 leaves the
        // fixed part, "No printer was found: " in English, and the notice has to start with that.
        QVERIFY2(sheet.notice() == none
                     || sheet.notice().startsWith(noneBecause.left(noneBecause.indexOf("%1"))),
                 qPrintable(sheet.notice()));

        auto c = editor(till, QStringLiteral("add"));
        QSignalSpy shown(c.get(), &PrinterEditController::messageShown);
        c->setName(QStringLiteral("Handheld"));
        c->setModel(QStringLiteral("SUNMI"));
        // testprint, with a small p, can be awaited to its end, unlike the testPrint that stands
        // for a tap. Each of the three runs must give one message, and they are read below in this
        // order.
        syncAwait(c->testprint());
        c->setModel(QStringLiteral("Bluetooth"));
        syncAwait(c->testprint());
        c->setModel(QStringLiteral("USB"));
        syncAwait(c->testprint());
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(0).first().toString(),
                 QCoreApplication::translate(
                     "PrinterEditController",
                     "The SUNMI built-in printer is not available on this device"));
        QCOMPARE(
            shown.at(1).first().toString(),
            QCoreApplication::translate("PrinterEditController", "Cannot connect to the printer"));
        QCOMPARE(shown.at(2).first().toString(),
                 QCoreApplication::translate("PrinterEditController", "USB printer not found"));
        // A test that cannot reach its device must not leave a line behind for the worker to try
        // later.
        QVERIFY(till.session().kitchenLines().getOldestAll().isEmpty());
    }
    // On a till without a SUNMI built-in printer the setup says so and saves nothing; a line
    // already queued for such a printer (stored before, or from a preset) fails once with
    // the reason in the warning and leaves the queue and the store, instead of failing for
    // ever.
    void sunmiWhereThereIsNone()
    {
        // The precondition for the rest of the test: without a driver for this model, the worker
        // has nothing to print with.
        QVERIFY(!PrintWorker::driverFor(QStringLiteral("SUNMI")));
        SignedInTill till(screens());
        auto c = editor(till, QStringLiteral("add"));
        QSignalSpy shown(c.get(), &PrinterEditController::messageShown);
        c->setName(QStringLiteral("Handheld"));
        c->setModel(QStringLiteral("SUNMI"));
        QVERIFY(!syncAwait(c->savePrinterConfig()));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toString(),
                 QCoreApplication::translate(
                     "PrinterEditController",
                     "The SUNMI built-in printer is not available on this device"));
        QVERIFY(stored(till).isEmpty());

        // Built by hand because the editor has just refused to save such a printer.
        PrinterConfig sunmi;
        sunmi.id = QStringLiteral("pc_sunmi");
        sunmi.name = QStringLiteral("Handheld");
        sunmi.model = QStringLiteral("SUNMI");
        sunmi.paperWidth = QStringLiteral("58 mm");
        sunmi.printkitchen = true;
        till.logic().add(addPrinterEvent{QStringLiteral("load"), {sunmi}});
        // Uses a worker of its own in place of the session's. It is declared after the till, so it
        // is destroyed before the states it was given.
        PrintWorker worker(till.online(), till.logic());
        worker.start();
        const NotiOrderOneItem line = createexamplenoti(sunmi.name).first();
        QVERIFY(syncAwait(till.session().kitchenLines().insertOrders(line)) > 0);
        till.online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
        QTRY_VERIFY(till.online().state().orderoflineitem.isEmpty());
        // Unlike the line of a deleted printer, which stays in the kitchen store after failing,
        // this one has to leave the store as well.
        QTRY_VERIFY(till.session().kitchenLines().getOldestAll().isEmpty());
        // Faults are kept by printer name, and the value is a fixed English text that is compared
        // untranslated.
        QCOMPARE(till.online().state().printerFaults.value(sunmi.name),
                 QStringLiteral("not available"));
        QVERIFY(till.online().state().failIds.contains(line.ids));
        QVERIFY(till.online().state().iscnprinter);
        // Gives the worker time for further passes. A line that was tried again would log the
        // message a second time.
        QTest::qWait(500);
        QCOMPARE(m_log.filter(QStringLiteral("printer not available on this device")).size(), 1);
    }
};

// Supplies main() for this one class. The .moc include has to follow, because a Q_OBJECT class
// defined in a .cpp gets its generated code from there.
QTEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
