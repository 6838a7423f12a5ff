/*
 * Finds printers for the chosen model and readies the one that is picked. A search empties the
 * list, waits for the spooler scan or the radio, then publishes the new entries together, or a
 * notice when there are none. Picking takes an index into that list, connects or selects the
 * device and hands it out both as a signal and as the task's result. Two flags keep a second
 * search or a second pick from starting while the first one waits. The waits may outlast the
 * sheet, so a guarded pointer to it is tested before members are touched again.
 */
#include "printerdevicesheetcontroller.h"

#include "feedback/toastui.h"
#include "printing/bluetoothprinter.h"
#include "printing/usbprinter.h"
#include "session/session.h"
#include "storage/securestore.h"
#include "storage/storekeys.h"
#include "utils/helpers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

// The Bluetooth printer chosen last, as the secure store keeps it: {"name", "macAdress"}.
QCoro::Task<QJsonObject> rememberedBluetooth(QPointer<Session> session)
{
    // The caller has already waited for the radio, so the session may be gone by now. An empty
    // object then simply means that no device gets marked.
    SecureStore *store = session ? session->secureStore() : nullptr;
    if (!store)
        co_return {};
    try {
        const std::optional<QString> saved = co_await store->read(StoreKeys::bluetoothPrinterId);
        // Text that is not a JSON object also ends as an empty object, so a damaged entry does not
        // stop the search.
        if (saved)
            co_return QJsonDocument::fromJson(saved->toUtf8()).object();
    } catch (const std::exception &e) {
        logapp(QStringLiteral("remembered Bluetooth printer not read: ")
               + QString::fromUtf8(e.what()));
    }
    co_return {};
}

} // namespace

PrinterDeviceSheetController::PrinterDeviceSheetController(QObject *parent)
    : SessionController(parent)
{
}

PrinterDeviceSheetController::PrinterDeviceSheetController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void PrinterDeviceSheetController::setModel(const QString &model)
{
    if (model == m_model)
        return;
    m_model = model;
    Q_EMIT modelChanged();
}

void PrinterDeviceSheetController::setNotice(const QString &notice)
{
    // The notice and the list share one signal, which is why search() needs no second emit when it
    // ends with a notice.
    m_notice = notice;
    Q_EMIT devicesChanged();
}

void PrinterDeviceSheetController::refresh()
{
    // The task is dropped on purpose: a QCoro task starts at once and runs on by itself after its
    // first wait.
    search();
}

void PrinterDeviceSheetController::pick(int index)
{
    choose(index);
}

QCoro::Task<> PrinterDeviceSheetController::search()
{
    // Both search paths raise m_searching before their first wait, so two quick calls cannot both
    // get past this test.
    if (!session() || m_searching)
        co_return;
    QPointer<PrinterDeviceSheetController> self(this);
    QPointer<Session> owner(session());
    m_devices.clear();
    m_notice.clear();
    Q_EMIT devicesChanged();
    if (m_model == QLatin1String("Bluetooth")) {
        // The Bluetooth path handles its own busy flag and notices. Nothing here touches a member
        // afterwards, so no check for a closed sheet follows.
        co_await searchBluetooth();
        co_return;
    }
    if (m_model != QLatin1String("USB")) {
        setNotice(tr("The SUNMI built-in printer is not available on this device"));
        co_return;
    }
    m_searching = true;
    Q_EMIT busyChanged();
    const QList<WinUsbPrinterInfo> printers = co_await UsbPrinter::I().scan();
    if (!self || !owner)
        co_return;
    QVariantList devices;
    for (const WinUsbPrinterInfo &p : printers) {
        logapp(QStringLiteral("[Printlog] USB Device: ") + p.name + QStringLiteral(" vid=") + p.port
               + QStringLiteral(" pid=") + p.driver);
        // The queue name is also stored as productId, because the printer editor's test print
        // passes productId to selectByName().
        devices.append(QVariantMap{{QStringLiteral("name"), p.name},
                                   {QStringLiteral("address"), p.port},
                                   {QStringLiteral("productId"), p.name},
                                   {QStringLiteral("vendorId"), p.port},
                                   {QStringLiteral("remembered"), false}});
    }
    m_devices = devices;
    m_searching = false;
    Q_EMIT busyChanged();
    if (devices.isEmpty()) {
        const QString why = UsbPrinter::I().lastError();
        setNotice(why.isEmpty() ? tr("No printer was found")
                                : tr("No printer was found: %1").arg(why));
    } else {
        Q_EMIT devicesChanged();
    }
}

QCoro::Task<> PrinterDeviceSheetController::searchBluetooth()
{
    QPointer<PrinterDeviceSheetController> self(this);
    QPointer<Session> owner(session());
    BluetoothPrinter &printer = BluetoothPrinter::I();
    // A till without a radio has nothing to search.
    if (!printer.transport().hasAdapter()) {
        setNotice(tr("There is no Bluetooth adapter on this device"));
        co_return;
    }
    m_searching = true;
    Q_EMIT busyChanged();
    const QList<BluetoothDevice> found = co_await printer.getBluetoots();
    // Only the sheet is checked here, since the lookup that follows accepts a session that has
    // gone.
    if (!self)
        co_return;
    const QJsonObject remembered = co_await rememberedBluetooth(owner);
    if (!self)
        co_return;
    const QString rememberedAddress = remembered.value(QStringLiteral("macAdress")).toString();
    const QString rememberedName = remembered.value(QStringLiteral("name")).toString();
    QVariantList devices;
    for (const BluetoothDevice &d : found) {
        // A stored address decides alone, ignoring case: "aa:01" marks "AA:01" even if the device
        // was renamed. The name counts only when no address was stored, and then it marks every
        // found device of that name.
        const bool isRemembered = rememberedAddress.isEmpty()
            ? (!rememberedName.isEmpty() && d.name == rememberedName)
            : d.address.compare(rememberedAddress, Qt::CaseInsensitive) == 0;
        devices.append(QVariantMap{{QStringLiteral("name"), d.name},
                                   {QStringLiteral("address"), d.address},
                                   {QStringLiteral("productId"), QString()},
                                   {QStringLiteral("vendorId"), QString()},
                                   {QStringLiteral("remembered"), isRemembered}});
    }
    m_devices = devices;
    m_searching = false;
    Q_EMIT busyChanged();
    // With an empty list, a radio that is switched off is named first, before the transport's last
    // error is looked at.
    if (!devices.isEmpty()) {
        Q_EMIT devicesChanged();
    } else if (!printer.transport().isEnabled()) {
        setNotice(tr("Bluetooth is turned off on this device"));
    } else {
        const QString why = printer.transport().lastError();
        setNotice(why.isEmpty() ? tr("No printer was found")
                                : tr("No printer was found: %1").arg(why));
    }
}

QCoro::Task<QVariantMap> PrinterDeviceSheetController::choose(int index)
{
    if (!session() || m_connecting || index < 0 || index >= m_devices.size())
        co_return {};
    QPointer<PrinterDeviceSheetController> self(this);
    QPointer<Session> owner(session());
    // The entry is copied before any wait, so a search that replaces the list meanwhile cannot
    // change what was picked.
    const QVariantMap entry = m_devices.at(index).toMap();
    const QString name = entry.value(QStringLiteral("name")).toString();
    if (m_model == QLatin1String("USB")) {
        m_connecting = true;
        Q_EMIT busyChanged();
        UsbPrinter &usb = UsbPrinter::I();
        // The width is fixed here because the sheet does not know the editor's choice; the
        // editor's test print calls init() again with its own paper width.
        usb.init(QStringLiteral("58 mm"), [](const QString &line) { logapp(line); });
        const bool selected = co_await usb.selectByName(name);
        logapp(QStringLiteral("[USB-Win] selected => ") + (selected ? "true" : "false"));
        if (!self)
            co_return {};
        // The flag is lowered before the result is judged, so after a failed selection another
        // printer can be picked at once.
        m_connecting = false;
        Q_EMIT busyChanged();
        if (!selected)
            co_return {};
    } else if (m_model == QLatin1String("Bluetooth")) {
        // A device that does not connect is still chosen: it may be switched off just now.
        m_connecting = true;
        Q_EMIT busyChanged();
        BluetoothPrinter &printer = BluetoothPrinter::I();
        printer.init(entry.value(QStringLiteral("address")).toString(), QStringLiteral("58 mm"));
        const bool connected = co_await printer.connect();
        if (!self)
            co_return {};
        m_connecting = false;
        Q_EMIT busyChanged();
        if (!connected) {
            const QString why = printer.lastError();
            const QString message
                = tr("Connect error: %1")
                      .arg(why.isEmpty() ? tr("the printer did not answer") : why);
            // The sheet closes with the choice, so the red bar is the shell's own.
            ToastUi::showGlobalPopup(message);
            Q_EMIT messageShown(message, true);
        }
    }
    // The address changes its key to "macAdress" here, the name under which the printer editor's
    // chooseDevice() reads it.
    const QVariantMap device{
        {QStringLiteral("name"), name},
        {QStringLiteral("macAdress"), entry.value(QStringLiteral("address"))},
        {QStringLiteral("vendorId"), entry.value(QStringLiteral("vendorId"))},
        {QStringLiteral("productId"), entry.value(QStringLiteral("productId"))}};
    Q_EMIT chosen(device);
    co_return device;
}
