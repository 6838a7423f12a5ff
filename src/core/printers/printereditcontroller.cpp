/*
 * Edits one printer: fills the page from the app state, checks the input, saves it, prints a test
 * and searches the network for printers. Saving and testing both build the config through the same
 * helper, which also posts it to the app state. A USB test prints directly, while the other models
 * send an example ticket through the kitchen queue and then watch the online state to learn its
 * fate. Flags stop a second save, test or search while one runs. After a wait the page or the
 * session may be gone, so guarded pointers are tested before either is used.
 */
#include "printereditcontroller.h"

#include "db/ordermessagedao.h"
#include "feedback/possound.h"
#include "feedback/printprogressux.h"
#include "notify/ordergrouping.h"
#include "printing/lanprinter.h"
#include "printing/networkprinterfinder.h"
#include "printing/printworker.h"
#include "printing/usbprinter.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/printersecurestore.h"
#include "utils/helpers.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QDebug>
#include <QHostAddress>
#include <QRegularExpression>

using namespace std::chrono_literals;

PrinterEditController::PrinterEditController(QObject *parent)
    : SessionController(parent)
    , m_probeRange(NetworkPrinterFinder::localRange())
{
}

PrinterEditController::PrinterEditController(Session &session, QObject *parent)
    : SessionController(parent)
    , m_probeRange(NetworkPrinterFinder::localRange())
{
    setSession(&session);
}

PrinterEditController::~PrinterEditController()
{
    // The finder is a child of this page and is destroyed only after this body, in the QObject
    // destructor, so a running search is stopped first.
    if (m_finder)
        m_finder->cancel();
    // The page went away while its test ran: the test's printing dialog goes with it (the
    // test itself ends quietly when it next wakes up).
    if (m_testDialog)
        PrintProgressUX::closeSavingDialog();
}

void PrinterEditController::sessionBound()
{
    load();
}

void PrinterEditController::setMode(const QString &mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
    load();
}

void PrinterEditController::setConfigId(const QString &id)
{
    if (id == m_configId)
        return;
    m_configId = id;
    Q_EMIT modeChanged();
    load();
}

// Called when the session, the mode or the id arrives, so these may be set in different orders: a
// call that comes too early returns or finds no match, and a later one fills the fields. An id
// that is not in the state leaves the fields as they are.
void PrinterEditController::load()
{
    if (!session() || m_mode != QLatin1String("edit"))
        return;
    for (const PrinterConfig &c : session()->logic().state().printers) {
        if (c.id != m_configId)
            continue;
        m_name = c.name;
        m_ip = c.ipAddress;
        m_model = c.model;
        m_paperWidth = c.paperWidth;
        m_printReceipts = c.printReceipts;
        m_printkitchen = c.printkitchen;
        m_autoPrint = c.autoPrint;
        m_port = QString::number(c.port);
        m_bluename = c.bluename;
        // The config has one address field for all models, so the chosen device is rebuilt from
        // ipAddress and bluename. Without this, saving an unchanged Bluetooth printer would ask
        // for a device again.
        m_device = QVariantMap{{QStringLiteral("macAdress"), c.ipAddress},
                               {QStringLiteral("name"), c.bluename},
                               {QStringLiteral("vendorId"), c.vendorId},
                               {QStringLiteral("productId"), c.productId}};
        Q_EMIT fieldsChanged();
        return;
    }
}

QStringList PrinterEditController::paperWidths()
{
    return {QStringLiteral("80 mm"), QStringLiteral("58 mm")};
}

QVariantList PrinterEditController::models()
{
    QVariantList list;
    // Only the label is translated. The model key stays as it is, because it is stored in the
    // config and compared as text throughout this class.
    for (const PrinterModelChoice &choice : modelprinter()) {
        QString label = choice.label;
        if (choice.model == QLatin1String("Ethernet"))
            label = tr("Other model (Ethernet)");
        else if (choice.model == QLatin1String("Bluetooth"))
            label = tr("Bluetooth printer");
        else if (choice.model == QLatin1String("USB"))
            label = tr("USB printer");
        list.append(
            QVariantMap{{QStringLiteral("model"), choice.model}, {QStringLiteral("label"), label}});
    }
    return list;
}

// Each generated setter ignores an equal value, which keeps a two-way binding from looping, and
// reports through the one fieldsChanged signal. Input is not checked here, so half-typed text is
// accepted until validate() runs.
#define RUKVAD_FIELD(Setter, member, Type)                                                         \
    void PrinterEditController::Setter(Type v)                                                     \
    {                                                                                              \
        if (v == member)                                                                           \
            return;                                                                                \
        member = v;                                                                                \
        Q_EMIT fieldsChanged();                                                                    \
    }
RUKVAD_FIELD(setPaperWidth, m_paperWidth, const QString &)
RUKVAD_FIELD(setName, m_name, const QString &)
RUKVAD_FIELD(setModel, m_model, const QString &)
RUKVAD_FIELD(setIpAddress, m_ip, const QString &)
RUKVAD_FIELD(setPort, m_port, const QString &)
RUKVAD_FIELD(setPrintReceipts, m_printReceipts, bool)
RUKVAD_FIELD(setAutoPrint, m_autoPrint, bool)
RUKVAD_FIELD(setPrintkitchen, m_printkitchen, bool)
#undef RUKVAD_FIELD

bool PrinterEditController::searchesDevices() const
{
    return m_model == QLatin1String("Bluetooth") || m_model == QLatin1String("USB");
}

QString PrinterEditController::chosenDeviceText() const
{
    const QString name = m_device.value(QStringLiteral("name")).toString();
    const QString address = m_device.value(QStringLiteral("macAdress")).toString();
    // The address decides whether a device counts as chosen: name "XP" with address "AA:01" gives
    // "XP (AA:01)", the address alone gives "AA:01", and the name alone gives nothing.
    if (address.isEmpty())
        return {};
    return name.isEmpty() ? address : name + QStringLiteral(" (") + address + QLatin1Char(')');
}

void PrinterEditController::chooseDevice(const QVariantMap &device)
{
    // The search sheet returns an empty map when a device could not be selected; the earlier
    // choice is then kept.
    if (device.isEmpty())
        return;
    m_device = QVariantMap{
        {QStringLiteral("macAdress"), device.value(QStringLiteral("macAdress")).toString()},
        {QStringLiteral("name"), device.value(QStringLiteral("name")).toString()},
        {QStringLiteral("vendorId"), device.value(QStringLiteral("vendorId")).toString()},
        {QStringLiteral("productId"), device.value(QStringLiteral("productId")).toString()}};
    Q_EMIT fieldsChanged();
}

void PrinterEditController::openDeviceSearch()
{
    if (searchesDevices())
        Q_EMIT deviceSearchRequested(m_model);
}

void PrinterEditController::show(const QString &message, bool error)
{
    qDebug().noquote() << QStringLiteral("[Printlog] printer setup: ") + message;
    Q_EMIT messageShown(message, error);
}

void PrinterEditController::setTestRunning(bool running)
{
    if (running == m_testRunning)
        return;
    m_testRunning = running;
    Q_EMIT testRunningChanged();
}

bool PrinterEditController::isAddress(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // All digits and dots: only a dotted quad of 0-255 will do (no "192.168.1.300", no
    // "10.1" shorthand).
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    if (numeric.match(t).hasMatch()) {
        const QStringList parts = t.split(QLatin1Char('.'));
        if (parts.size() != 4)
            return false;
        for (const QString &p : parts) {
            bool ok = false;
            // The length limit refuses "0001", which would pass by value alone. "256" fails on its
            // value, and "1..2.3" on its empty part.
            if (p.isEmpty() || p.size() > 3 || p.toUInt(&ok) > 255 || !ok)
                return false;
        }
        return true;
    }
    if (t.contains(QLatin1Char(':'))) {
        QHostAddress address;
        // A colon can only belong to an IPv6 address here, so "printer:9100" is refused; the port
        // has its own field.
        return address.setAddress(t) && address.protocol() == QAbstractSocket::IPv6Protocol;
    }
    // A host name: labels of letters, digits and inner hyphens.
    static const QRegularExpression host(
        QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]("
                       "[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    // A label has at most 63 characters: one at each end and up to 61 between them. So
    // "till-2.local" passes, while "-till" and "till_2" do not.
    return host.match(t).hasMatch();
}

int PrinterEditController::portNumber() const
{
    bool ok = false;
    const int port = m_port.trimmed().toInt(&ok);
    // Empty or unreadable text falls back to 9100. A readable number is returned without a range
    // check; validate() does that before a save.
    return ok ? port : 9100;
}

bool PrinterEditController::validate()
{
    QVariantMap errors;
    if (m_name.trimmed().isEmpty())
        errors.insert(QStringLiteral("name"), tr("This field cannot be blank"));
    // Address and port are judged only while they are shown, so a leftover in a hidden field
    // cannot block the save.
    if (showsAddress()) {
        // An empty address may be saved (the printer is set up later); a wrong one says so
        // here instead of failing at the first ticket.
        if (!m_ip.trimmed().isEmpty() && !isAddress(m_ip))
            errors.insert(QStringLiteral("ipAddress"),
                          tr("This is not an IP address or a host name"));
        const QString port = m_port.trimmed();
        bool ok = false;
        const int n = port.toInt(&ok);
        // An empty port is allowed because portNumber() turns it into 9100. The text "0" or
        // "70000" is a number but out of range, and "91a" is no number at all.
        if (!port.isEmpty() && (!ok || n < 1 || n > 65535))
            errors.insert(QStringLiteral("port"), tr("A port is a number from 1 to 65535"));
    }
    // The signal goes out only when the set of errors changes, but the result always comes from
    // the fresh check.
    if (errors != m_errors) {
        m_errors = errors;
        Q_EMIT errorsChanged();
    }
    return errors.isEmpty();
}

PrinterConfig PrinterEditController::_updateconfig()
{
    // Besides building the config this posts it to the app state, so calling it is not free of
    // effects. The test print relies on that, as its ticket needs the printer to be in the state.
    logapp(QStringLiteral("Saving printer config with model: ") + m_model);
    PrinterConfig config;
    if (m_mode == QLatin1String("edit")) {
        config.id = m_configId;
    } else {
        // One page adds one printer: a test print and the save that follows share the id.
        if (m_newId.isEmpty())
            m_newId = newConfigId();
        config.id = m_newId;
    }
    config.name = m_name.trimmed();
    config.model = m_model;
    config.paperWidth = m_paperWidth;
    config.printReceipts = m_printReceipts;
    config.printkitchen = m_printkitchen;
    config.autoPrint = m_autoPrint;
    // One field carries the typed address for Ethernet and the chosen device's address for the
    // other models. load() reads it back in the same way.
    config.ipAddress = m_model == QLatin1String("Ethernet")
        ? m_ip.trimmed()
        : m_device.value(QStringLiteral("macAdress")).toString();
    config.port = portNumber();
    config.bluename = m_bluename;
    config.productId = m_device.value(QStringLiteral("productId")).toString();
    config.vendorId = m_device.value(QStringLiteral("vendorId")).toString();
    if (session())
        session()->logic().add(addPrinterEvent{m_mode, {config}});
    return config;
}

void PrinterEditController::save()
{
    savePrinterConfig();
}

void PrinterEditController::back()
{
    PosSound::playClose();
    session()->navigator().popIf(QStringLiteral("printeredit"));
}

QCoro::Task<bool> PrinterEditController::savePrinterConfig()
{
    // Nothing waits between this test and the point where m_saving is raised, so a double tap
    // cannot start two saves.
    if (m_saving || !session())
        co_return false;
    if (!validate())
        co_return false;
    const QString address = m_device.value(QStringLiteral("macAdress")).toString();
    if (m_model == QLatin1String("Bluetooth")) {
        if (address.isEmpty()) {
            //: Thai original; faithful translation
            show(tr("Please choose a Bluetooth printer"));
            co_return false;
        }
        // The device name must be copied before _updateconfig() runs, since that reads m_bluename
        // and not the chosen device. The address field is set along with it so that the page shows
        // the same device.
        m_ip = address;
        m_bluename = m_device.value(QStringLiteral("name")).toString();
        Q_EMIT fieldsChanged();
    } else if (m_model == QLatin1String("USB") && m_device.isEmpty()) {
        //: Thai original; faithful translation
        show(tr("Please choose a USB printer"));
        co_return false;
    } else if (m_model == QLatin1String("SUNMI")) {
        // A built-in printer this device does not have would fail every line for ever.
        const KitchenDriver *driver = PrintWorker::driverFor(m_model);
        // A model may have no driver at all, so the pointer is tested before the driver is asked.
        if (!driver || !driver->available()) {
            show(tr("The SUNMI built-in printer is not available on this device"));
            co_return false;
        }
    }
    QPointer<PrinterEditController> self(this);
    QPointer<Session> owner(session());
    m_saving = true;
    // The app state gets the printer here, before the secure store is written below.
    const PrinterConfig config = _updateconfig();
    bool stored = true;
    // Without a secure store there is nothing to write, and the save counts as done.
    if (SecureStore *store = owner->secureStore()) {
        try {
            co_await PrinterSecureStore(store).upsert(config);
        } catch (const std::exception &e) {
            // An unreadable stored list would lose every other printer if overwritten here.
            qDebug().noquote() << QStringLiteral("[Printlog] printer save: ")
                    + QString::fromUtf8(e.what());
            stored = false;
        }
    }
    // The page was closed during the write. The caller still learns whether the config was stored,
    // but no member may be touched.
    if (!self)
        co_return stored;
    m_saving = false;
    // m_saving is already lowered and the page stays open with its fields, so the user can try
    // again.
    if (!stored) {
        show(tr("The printer could not be stored"));
        co_return false;
    }
    owner->navigator().popIf(QStringLiteral("printeredit"));
    co_return true;
}

void PrinterEditController::testPrint()
{
    testprint();
}

// Tests the printer with the values on the page, without validate() and without writing the secure
// store. USB prints at once and ends here. For the other models the driver is readied, the printer
// must appear in the app state, and an example line is queued like a kitchen order, so the test
// takes the same way as a real ticket.
QCoro::Task<> PrinterEditController::testprint()
{
    if (!session() || m_testRunning)
        co_return;
    QPointer<PrinterEditController> self(this);
    QPointer<Session> owner(session());
    // The whole test counts as running, so a second tap while the first waits for the sale
    // state or the queue sends nothing more.
    setTestRunning(true);
    // Its destructor runs on each way out, including returns after a wait, so the running flag
    // cannot be left raised while the page lives. It does not close the dialog: the exits that
    // report a result do that themselves. Lowering m_testDialog tells the page's destructor that
    // it has no dialog of this test left to close.
    struct Done
    {
        QPointer<PrinterEditController> page;
        ~Done()
        {
            if (!page)
                return;
            page->m_testDialog = false;
            page->setTestRunning(false);
        }
    } done{self};
    //: Thai original; faithful translation. The printing dialog's title
    const QString title = tr("Testing the printer...");
    //: Thai original; faithful translation
    PrintProgressUX::showSavingDialog(tr("Please wait a moment"), title);
    m_testDialog = true;
    // The config is held by the coroutine, so edits made during the waits do not change the id,
    // address or queue under test.
    const PrinterConfig config = _updateconfig();
    const QString &model = config.model;

    if (model == QLatin1String("USB")) {
        UsbPrinter &usb = UsbPrinter::I();
        usb.init(config.paperWidth, [](const QString &line) { logapp(line); });
        // For a USB printer from the search sheet productId holds the queue name; without one, the
        // printer's own name is tried as the queue.
        const QString queue = config.productId.isEmpty() ? config.name : config.productId;
        const bool selected = co_await usb.selectByName(queue);
        logapp(QStringLiteral("[USB-Win] selected => ") + (selected ? "true" : "false")
               + QStringLiteral(" name=") + queue);
        if (!self || !owner)
            co_return;
        if (!selected) {
            //: Lao original; faithful translation
            show(tr("USB printer not found"));
            PrintProgressUX::closeSavingDialog();
            co_return;
        }
        const bool text = co_await usb.testPrint();
        logapp(QStringLiteral("[USB] text test => ") + (text ? "true" : "false"));
        const NotiOrderOneItem example = createexamplenoti(QStringLiteral("XP")).first();
        // The image is tried even when the text failed. An error is shown only when both fail, so
        // a printer that manages just one of the two passes without a message.
        const bool image = co_await usb.printImage(example);
        logapp(QStringLiteral("[USB] image test => ") + (image ? "true" : "false"));
        if (!self)
            co_return;
        if (!text && !image)
            //: Lao original; faithful translation
            show(tr("Printing failed, please try again"));
        PrintProgressUX::closeSavingDialog();
        co_return;
    }

    if (model == QLatin1String("Ethernet")) {
        // Nothing is checked at this point for a network printer; a failure comes to light later,
        // when the queued ticket is followed.
        LanPrinter::I().init(config.ipAddress, config.paperWidth, config.port, config.name);
    } else {
        // Bluetooth connects here; the SUNMI printer exists only on SUNMI devices.
        KitchenDriver *driver = PrintWorker::driverFor(model);
        // A model without a driver is treated like one that could not be readied.
        const bool ready = driver ? co_await driver->init(config) : false;
        if (!self || !owner)
            co_return;
        if (!ready) {
            if (model == QLatin1String("SUNMI"))
                show(tr("The SUNMI built-in printer is not available on this device"));
            else
                //: Thai original; faithful translation
                show(tr("Cannot connect to the printer"));
            PrintProgressUX::closeSavingDialog();
            co_return;
        }
    }

    owner->logic().add(addPrinterEvent{m_mode, {config}});
    // The event may take effect later, so the state itself is asked whether it has the printer.
    // Ids are compared trimmed on both sides.
    const auto holds = [&config](const LogicState &state) {
        for (const PrinterConfig &p : state.printers) {
            if (p.id.trimmed() == config.id.trimmed())
                return true;
        }
        return false;
    };
    if (!holds(owner->logic().state())) {
        // One deadline covers all rounds, so unrelated state changes cannot stretch the wait: with
        // 3000 ms in total, a change after 1200 ms leaves 1800 ms for the next round. The lower
        // bound of 1 ms covers a deadline that runs out between the loop's test and the call.
        QDeadlineTimer deadline(stateWait);
        while (!holds(owner->logic().state()) && !deadline.hasExpired()) {
            co_await qCoro(
                &owner->logic(), &LogicBloc::stateChanged,
                std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
            if (!self || !owner)
                co_return;
        }
        // Asked once more because the loop also ends on the deadline, and the printer may have
        // arrived with the last wait.
        if (!holds(owner->logic().state())) {
            //: Thai original "Timeout: ไม่พบ printer id=%1 ใน state"; faithful translation.
            //: %1: the printer's id
            show(tr("Timeout: printer id=%1 is not in the state").arg(config.id));
            PrintProgressUX::closeSavingDialog();
            co_return;
        }
    }

    const NotiOrderOneItem line = createexamplenoti(m_name.trimmed()).first();
    const qint64 row = co_await owner->kitchenLines().insertOrders(line);
    if (!self || !owner)
        co_return;
    // Only a stored line is announced. followTestTicket() later looks for the ids of this same
    // line in the online state.
    if (row > 0) {
        PosSound::playFoodNotifyDebounced();
        owner->online().add(eventOrderMsg{QStringLiteral("add"), {line}, {}});
    }
    // The pause comes before the row is judged, so the dialog stays up a little longer for success
    // and failure alike.
    co_await QCoro::sleepFor(300ms);
    if (!self || !owner)
        co_return;
    PrintProgressUX::closeSavingDialog();
    if (row <= 0) {
        //: English original; faithful translation
        show(tr("The test ticket could not be queued on this device"));
        co_return;
    }
    //: English original; faithful translation. %1: the printer's name
    show(tr("Test ticket sent to %1").arg(config.name), false);
    // The page says what became of it; the test itself is over, another may start.
    reportTestTicket(line.ids, config.name);
}

// testprint() starts this without waiting for it, so the test's flag is lowered while the ticket
// is still being followed. The ids and the name are taken by value because the caller's locals are
// gone when this wakes up.
QCoro::Task<> PrinterEditController::reportTestTicket(QString ids, QString printer)
{
    QPointer<PrinterEditController> self(this);
    const TestTicket outcome = co_await followTestTicket(ids);
    if (!self)
        co_return;
    const QString &name = printer;
    switch (outcome.result) {
    case TestTicket::Printed:
        //: English original; faithful translation. %1: the printer's name
        show(tr("The test ticket printed on %1").arg(name), false);
        break;
    case TestTicket::Failed: {
        //: English original; faithful translation. Why a test ticket failed, when the
        //: printer gave no reason
        const QString reason
            = outcome.reason.isEmpty() ? tr("the printer did not answer") : outcome.reason;
        //: English original; faithful translation. %1: the printer's name, %2: why it failed
        show(tr("The test ticket did not print on %1: %2").arg(name, reason));
        break;
    }
    case TestTicket::Waiting:
        //: English original; faithful translation. %1: the printer's name
        show(tr("The test ticket is still waiting for %1").arg(name));
        break;
    }
}

QCoro::Task<PrinterEditController::TestTicket> PrinterEditController::followTestTicket(QString ids)
{
    // The session is read from the page once, before the first wait. After that only the guarded
    // pointer and the coroutine's own copies are used, so the loop does not depend on the page.
    QPointer<Session> owner(session());
    QDeadlineTimer deadline(ticketWait);
    // The ticket is first seen in the queue; it has printed when it leaves it, and failed when
    // the worker marks it so (the worker keeps trying it, as any kitchen ticket).
    bool seen = false;
    while (owner) {
        // The state is fetched anew in each round, so the reference is not carried across a wait.
        const OnlineState &state = owner->online().state();
        // Failure is tested before the queue, because the worker keeps trying a failed ticket: it
        // can be in both places, and would otherwise pass for one still waiting.
        if (state.failIds.contains(ids)) {
            // "markFail" is the worker's word for a failure without a reason of the printer's.
            const QString reason = state.lastErrorReason == QLatin1String("markFail")
                ? QString()
                : state.lastErrorReason;
            co_return TestTicket{TestTicket::Failed, reason};
        }
        // A ticket that is absent may not have arrived yet, so absence means printed only after it
        // was seen once. Absent, queued, absent gives Printed; absent until the deadline gives
        // Waiting.
        const bool queued
            = std::any_of(state.orderoflineitem.cbegin(), state.orderoflineitem.cend(),
                          [&ids](const NotiOrderOneItem &l) { return l.ids == ids; });
        if (queued)
            seen = true;
        else if (seen)
            co_return TestTicket{TestTicket::Printed, {}};
        // The deadline is tested after the state was read, so a change that comes with the last
        // wait still counts.
        if (deadline.hasExpired())
            break;
        co_await qCoro(&owner->online(), &OnlineBloc::stateChanged,
                       std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
    }
    co_return TestTicket{TestTicket::Waiting, {}};
}

// ---- the network search --------------------------------------------------------------------

void PrinterEditController::setProbeRange(const QString &range)
{
    if (range == m_probeRange)
        return;
    // A new range takes back the refusal of the old one; the text itself is parsed only when
    // find() runs.
    m_probeRange = range;
    m_rangeRefused = false;
    Q_EMIT findChanged();
}

void PrinterEditController::setProbePort(int port)
{
    // A port out of range is ignored and the old one kept, so the later cast to 16 bits loses
    // nothing.
    if (port == m_probePort || port < 1 || port > 65535)
        return;
    m_probePort = port;
    Q_EMIT findChanged();
}

QString PrinterEditController::findStatus() const
{
    // The order matters: a refused range also sets the total to 0, so it must be tested before the
    // case where no search has been made and the status is empty.
    if (m_finding)
        return tr("Searching the network: %1 of %2").arg(m_findDone).arg(m_findTotal);
    if (m_rangeRefused)
        //: English original; faithful translation. %1 is the most addresses one search covers.
        return tr("Enter the addresses to search, as first-last, at most %1")
            .arg(NetworkPrinterFinder::maxSearch);
    if (m_findTotal == 0)
        return {};
    if (m_found.isEmpty())
        return tr("No printer answered on port %1").arg(m_probePort);
    return tr("Printers found: %1").arg(m_found.size());
}

void PrinterEditController::findOnNetwork()
{
    find();
}

void PrinterEditController::cancelFind()
{
    // This only asks the finder to stop. m_finding is lowered by find() once the finder's task
    // returns.
    if (m_finder)
        m_finder->cancel();
}

void PrinterEditController::useFound(const QString &address)
{
    setIpAddress(address);
    // The port goes along with the address, because the printer answered on the probed port and
    // not necessarily on the one typed in the form.
    setPort(QString::number(m_probePort));
}

QCoro::Task<QStringList> PrinterEditController::find()
{
    if (m_finding)
        co_return {};
    QPointer<PrinterEditController> self(this);
    // Only the range on the screen: never anything the user cannot see.
    const QList<QHostAddress> addresses = NetworkPrinterFinder::parseRange(m_probeRange);
    // An empty list counts as a refused range. Earlier results are dropped too, so they do not
    // stand under a range that was not searched.
    m_rangeRefused = addresses.isEmpty();
    if (m_rangeRefused) {
        m_found.clear();
        m_findTotal = 0;
        Q_EMIT findChanged();
        co_return {};
    }
    auto *finder = new NetworkPrinterFinder(this);
    m_finder = finder;
    connect(finder, &NetworkPrinterFinder::progress, this, [this](int done, int total) {
        m_findDone = done;
        m_findTotal = total;
        Q_EMIT findChanged();
    });
    // Addresses are added as printers answer, so the page can show them during the search; the
    // finder's final list replaces them at the end.
    connect(finder, &NetworkPrinterFinder::found, this, [this](const QString &address) {
        m_found.append(address);
        Q_EMIT findChanged();
    });
    m_found.clear();
    m_finding = true;
    m_findDone = 0;
    m_findTotal = int(addresses.size());
    Q_EMIT findChanged();
    const QStringList found = co_await finder->find(addresses, quint16(m_probePort));
    // The finder was a child of the page and went with it, so it must not be touched here either.
    if (!self)
        co_return found;
    // Deleted later and not at once, because the finder may still be on the call stack that woke
    // this coroutine.
    finder->deleteLater();
    m_found = found; // in address order
    m_finding = false;
    Q_EMIT findChanged();
    // A single result is filled in only when the address field is blank, so a typed address is not
    // overwritten. With two or more results the user has to choose.
    if (found.size() == 1 && m_ip.trimmed().isEmpty())
        useFound(found.first());
    co_return found;
}
