/*
 * Drives the running app through its settings pages the way a user would: it taps named items,
 * then waits for the screen or state that should follow. Three coroutines each cover one flow:
 * changing the language, flipping table mode and restoring it, and adding a printer with a test
 * print. Each gives up at the first step that fails, because every later step relies on the screen
 * the earlier ones reached. Outcomes are read from the app's own state (locale, table mode flag,
 * printer list) and not from the taps alone.
 */
#include "app.h"
#include "printers/printereditcontroller.h"
#include "scripting.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "walkthrough.h"

#include <QQuickItem>

#include <cstdio>

QCoro::Task<bool> Walkthrough::languageFromSettings()
{
    if (!co_await drawerTo(QStringLiteral("setting")))
        co_return false;
    if (!co_await step(QStringLiteral("settings")))
        co_return false;
    // The menu is opened afresh for each code. The loop ends on "lo", so whatever runs after a
    // successful pass finds the app in that language.
    for (const QString &code : {QStringLiteral("th"), QStringLiteral("lo")}) {
        if (!co_await tap(QStringLiteral("settingsLanguageMenu")))
            co_return false;
        // The entry is looked up by its text, so flag, two spaces and label must match what the
        // menu displays.
        if (!co_await tapText(m_app.menuFlag(code) + QStringLiteral("  ") + m_app.menuLabel(code)))
            co_return false;
        // Locale and screen are checked together, so the next pass does not start tapping before
        // the main screen is the current one.
        const bool switched = co_await reach(
            QStringLiteral("the settings in ") + code,
            [this, code] {
                return m_app.locale() == code
                    && currentScreenName() == QLatin1String("mainScreen");
            },
            QStringLiteral("settings-") + code);
        if (!switched)
            co_return false;
    }
    co_return true;
}

QCoro::Task<bool> Walkthrough::switchTableModeOffAndOn()
{
    OnlineBloc &online = m_app.onlineBloc();
    // From the settings page: "ຕັ້ງຄ່າທົ່ວໄປ" opens the system settings.
    if (!co_await drawerTo(QStringLiteral("setting")))
        co_return false;
    if (!co_await tap(QStringLiteral("settingItem2")))
        co_return false;
    if (!co_await reach(
            QStringLiteral("the system settings"),
            [this] { return currentScreenName() == QLatin1String("setSystemPage"); },
            QStringLiteral("system-settings")))
        co_return false;
    const bool before = online.state().configTableOpen();
    // Starting from the opposite value makes the second pass restore the first state: with table
    // mode on, the loop waits for off, then on.
    for (const bool on : {!before, before}) {
        if (!co_await tap(QStringLiteral("tableModeSwitch")))
            co_return false;
        // The tap only asks for a change; the step counts once the bloc's own flag has the wanted
        // value.
        const auto switched = [&online, on] { return online.state().configTableOpen() == on; };
        if (!co_await reach(QStringLiteral("table mode switched"), switched,
                            on ? QStringLiteral("table-mode-on")
                               : QStringLiteral("table-mode-off")))
            co_return false;
    }
    if (!co_await tap(QStringLiteral("appBarBack")))
        co_return false;
    if (!co_await drawerTo(QStringLiteral("home")))
        co_return false;
    std::printf("walkthrough: table mode switched %s and back\n", before ? "off" : "on");
    std::fflush(stdout);
    co_return true;
}

QCoro::Task<bool> Walkthrough::addPrinterAndTest()
{
    LogicBloc &logic = m_app.logicBloc();
    OnlineBloc &online = m_app.onlineBloc();
    // The new printer sits at the kitchen printer's address: one virtual printer in the demo.
    const QList<PrinterConfig> printers = logic.state().printers;
    // The first printer with model "Ethernet" supplies the address. Without one the run fails
    // here, before anything is tapped.
    const auto network
        = std::find_if(printers.cbegin(), printers.cend(),
                       [](const PrinterConfig &p) { return p.model == QLatin1String("Ethernet"); });
    if (network == printers.cend())
        co_return failed(QStringLiteral("no network printer to take the address of"));
    // Host and port are taken before the first wait and reused for the form fields and the closing
    // message.
    const QString host = network->ipAddress;
    const int port = network->port;

    if (!co_await drawerTo(QStringLiteral("setting")))
        co_return false;
    if (!co_await tap(QStringLiteral("settingItem1")))
        co_return false;
    const auto listShown
        = [this] { return currentScreenName() == QLatin1String("setPrinterPage"); };
    if (!co_await reach(QStringLiteral("the printer settings"), listShown,
                        QStringLiteral("printers")))
        co_return false;
    if (!co_await tap(QStringLiteral("printerAdd")))
        co_return false;
    if (!co_await waitFor(QStringLiteral("the printer editor"), [this] {
            return currentScreenName() == QLatin1String("createPrinterPage");
        }))
        co_return false;
    // The pointer clears itself if the editor is destroyed. If the top controller is of another
    // type it is null from the start, and the wait for the test ticket below can then never
    // succeed.
    QPointer<PrinterEditController> editor
        = qobject_cast<PrinterEditController *>(Scripting::topController(m_window));
    if (!co_await fill(QStringLiteral("printerName"), m_script.newPrinter))
        co_return false;
    if (!co_await fill(QStringLiteral("printerIp"), host))
        co_return false;
    if (!co_await fill(QStringLiteral("printerPort"), QString::number(port)))
        co_return false;
    QQuickItem *kitchen = co_await shown(QStringLiteral("printerKitchen"));
    if (!kitchen)
        co_return false;
    // A tap toggles the box, so it is tapped only when unchecked; tapping a checked one would take
    // the printer off the kitchen.
    if (!kitchen->property("checked").toBool()) {
        if (!co_await tapItem(kitchen))
            co_return false;
    }
    if (!co_await step(QStringLiteral("printer-new")))
        co_return false;

    // PRINT TEST: the example ticket goes through the kitchen queue to the new printer.
    if (!co_await tap(QStringLiteral("printerTest")))
        co_return false;
    // The test is over when the editor reports no running test and the order line queue is empty.
    // The captured references point into this coroutine's frame, which stays alive while the wait
    // is awaited.
    const auto tested = [&] {
        return editor && !editor->testRunning() && online.state().orderoflineitem.isEmpty();
    };
    if (!co_await reach(QStringLiteral("the test ticket"), tested, QStringLiteral("printer-test"),
                        30000))
        co_return false;
    if (!co_await tap(QStringLiteral("printerSave")))
        co_return false;
    const QString name = m_script.newPrinter;
    // Being back on the list is not enough: the bloc must also hold a printer with the new name,
    // which shows that the save reached the state.
    const auto saved = [&] {
        const QList<PrinterConfig> &now = logic.state().printers;
        return listShown() && std::any_of(now.cbegin(), now.cend(), [&](const PrinterConfig &p) {
                   return p.name == name;
               });
    };
    if (!co_await reach(QStringLiteral("the saved printer"), saved,
                        QStringLiteral("printer-saved")))
        co_return false;
    if (!co_await tap(QStringLiteral("appBarBack")))
        co_return false;
    if (!co_await drawerTo(QStringLiteral("home")))
        co_return false;
    std::printf("walkthrough: printer %s added at %s:%d and tested\n", qPrintable(name),
                qPrintable(host), port);
    std::fflush(stdout);
    co_return true;
}
