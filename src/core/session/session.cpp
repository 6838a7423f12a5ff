/*
 * Wires the till's services together on construction and takes them apart again on destruction.
 * The constructor publishes this session's objects as the process-wide instances and registers the
 * printer drivers; openSecureStore() then has to finish before there is an account to sign in
 * with, and startPrinting() readies the printers. The coroutines watch the session through a
 * QPointer, because it can be destroyed while they are suspended.
 */
#include "session.h"

#include "api/httpcore.h"
#include "api/servicelogin.h"
#include "printing/bluetoothdrivers.h"
#include "printing/printworker.h"
#include "printing/usbdrivers.h"
#include "shell/languagerules.h"
#include "storage/securestore.h"
#include "storage/securestorefactory.h"
#include "utils/helpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>

namespace {

QString fileIn(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

} // namespace

Session::Session(QObject *parent)
    : Session(Options(), parent)
{
}

// Members are built in the order the header declares them, whatever the order written here, so a
// member must be declared after those its constructor uses: the stores come before the state
// holders, and those before the settlement. With dataFolder "/tmp/t" the files are
// /tmp/t/preferences.ini and /tmp/t/config.db.
Session::Session(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_preferences(
          m_options.dataFolder.isEmpty()
              ? PreferencesStore()
              : PreferencesStore(fileIn(m_options.dataFolder, QStringLiteral("preferences.ini"))))
    , m_database(m_options.dataFolder.isEmpty()
                     ? ConfigDatabase::defaultPath()
                     : fileIn(m_options.dataFolder, QStringLiteral("config.db")))
    , m_kitchenLines(m_database)
    , m_saves(m_database)
    , m_notifications(m_preferences)
    , m_navigator(&m_router)
    , m_logic(nullptr, m_options.clock)
    , m_socket(m_kitchenLines)
    , m_online(m_logic, m_database, m_kitchenLines, m_notifications, &m_socket)
    , m_settlement(m_logic, m_online, &m_network, m_busy, &m_saves)
    , m_laoQr(*this)
    , m_translations(m_options.catalogueFolder)
{
    // m_locale is declared after m_translations, so the starting language can only be applied here
    // in the body.
    m_translations.apply(m_locale);
    ConfigDatabase::setInstance(&m_database);
    OrderMessageDao::setInstance(&m_kitchenLines);
    NavigatorKey::install(&m_navigator);
    LanPrinter::install(&m_lanPrinter);
    // The spooler's printers ("USB"); a driver a test put in place stands.
    static UsbKitchenDriver usbKitchen(UsbPrinter::I());
    static UsbReceiptDriver usbReceipts(UsbPrinter::I());
    // The registries are given the drivers' addresses and the destructor does not take them back,
    // so the drivers are static and outlive this session. A later session finds them in place and
    // registers nothing.
    if (!PrintWorker::driverFor(QStringLiteral("USB")))
        PrintWorker::registerDriver(QStringLiteral("USB"), &usbKitchen);
    if (!receiptDriverFor(QStringLiteral("USB")))
        PrintJobDomain::registerDriver(QStringLiteral("USB"), &usbReceipts);
    // Printers paired over Bluetooth; a driver a test put in place stands.
    // One device per configured Bluetooth printer, on the radio the setup screens use.
    static BluetoothPrinterTable bluetoothDevices(BluetoothPrinter::I());
    // Both drivers share the one device table, so a ticket and a receipt for the same printer go
    // through the same table of devices.
    static BluetoothKitchenDriver bluetoothKitchen(bluetoothDevices);
    static BluetoothReceiptDriver bluetoothReceipts(bluetoothDevices);
    if (!PrintWorker::driverFor(QStringLiteral("Bluetooth")))
        PrintWorker::registerDriver(QStringLiteral("Bluetooth"), &bluetoothKitchen);
    if (!receiptDriverFor(QStringLiteral("Bluetooth")))
        PrintJobDomain::registerDriver(QStringLiteral("Bluetooth"), &bluetoothReceipts);
    PrintJobDomain::install(&m_printJobs);
    HttpCore::setDefaultManager(&m_network);
    // A forced logout from the server forgets the session and returns to sign-in; the
    // language stays as it is.
    QPointer<Session> self(this);
    m_socket.setLogout([self]() -> QCoro::Task<> {
        if (self)
            co_await self->logout();
    });
    // The bank's confirmations go to the Lao QR code on screen first.
    m_socket.setLaoQrPopupOpen([this] { return m_laoQr.popupOpen(); });
    // Capturing plain this is enough here, because the destructor clears both Lao QR handlers
    // while the session's members still exist.
    m_socket.setBankNoticeHandler(
        [this](const Json &message) { return m_laoQr.bankNotice(message); });
}

Session::~Session()
{
    // A ticket or receipt on its way to a network printer finishes first: its job resumes on
    // this session's printer driver and print queue, and a ticket cut off half-sent is a
    // ticket lost or printed twice.
    QElapsedTimer draining;
    // The connection needs the event loop to make progress, so events are processed in slices of
    // up to 50 ms instead of blocking. A printer that never finishes delays the shutdown by about
    // 20 seconds, after which its job is abandoned. Other pending events run in this loop too,
    // while the session is still whole.
    draining.start();
    while (m_lanPrinter.busy() && draining.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    stopPrinting();
    m_socket.disconnectCurrent();
    // m_laoQr is declared after m_socket and so is destroyed before it; the handlers that reach it
    // are removed first.
    m_socket.setLogout({});
    m_socket.setLaoQrPopupOpen({});
    m_socket.setBankNoticeHandler({});
    // m_logic outlives m_account, which is declared later, so its plain pointer to the account
    // must be dropped before the members go.
    m_logic.setAccountService(nullptr);
    // Each process-wide pointer is withdrawn only while it still names this session's object. If
    // session B was created before session A is destroyed, B's objects are the installed ones and
    // A leaves them alone.
    if (HttpCore::defaultManager() == &m_network)
        HttpCore::setDefaultManager(nullptr);
    if (&PrintJobDomain::I() == &m_printJobs)
        PrintJobDomain::install(nullptr);
    if (&LanPrinter::I() == &m_lanPrinter)
        LanPrinter::install(nullptr);

    if (NavigatorKey::instance() == &m_navigator)
        NavigatorKey::install(nullptr);
    if (&OrderMessageDao::I() == &m_kitchenLines)
        OrderMessageDao::setInstance(nullptr);
    if (&ConfigDatabase::instance() == &m_database)
        ConfigDatabase::setInstance(nullptr);
}

QDateTime Session::now() const
{
    return m_options.clock ? m_options.clock() : QDateTime::currentDateTime();
}

QString Session::storeId() const
{
    return storeIdOf(m_logic.state());
}

bool Session::applyLocale(const QString &code)
{
    if (!LanguageRules::isSupported(code)) {
        qDebug().noquote() << QStringLiteral("[Locale] not a language of the app: ") + code;
        return false;
    }
    const QString language = LanguageRules::canonicalLanguage(code);
    // The catalogue goes in before localeChanged(), since listeners fetch their texts while
    // handling the signal. Asking for the active language installs its catalogue again and returns
    // true, but emits nothing.
    m_translations.apply(language);
    if (language != m_locale) {
        m_locale = language;
        Q_EMIT localeChanged();
    }
    return true;
}

void Session::setLocale(const QString &code)
{
    // The handler runs in place of applyLocale(), so it has to call applyLocale() itself for
    // m_locale to change.
    if (m_localeHandler)
        m_localeHandler(code);
    else
        applyLocale(code);
}

QCoro::Task<> Session::openSecureStore(std::unique_ptr<SecureStore> store)
{
    QPointer<Session> self(this);
    if (!store) {
        std::unique_ptr<SecureStore> opened
            = co_await SecureStoreFactory::create(QStringLiteral("Rukvad"), m_options.secretsStore);
        store = std::move(opened);
    }
    // The session may have gone while the store was being opened. No member may be touched then,
    // and the opened store is released with the coroutine.
    if (!self)
        co_return;
    m_secureStore = std::move(store);
    // The account is given a plain pointer to the store, so the store moves into its member first;
    // being declared earlier, it also outlives the account.
    m_account = std::make_unique<ServiceLogin>(m_secureStore.get(), &m_logic, &m_network);
    m_logic.setAccountService(m_account.get());
    // Sent last, so a listener that signs in at once finds the account already attached to
    // m_logic.
    Q_EMIT readyChanged();
}

QCoro::Task<> Session::startPrinting()
{
    // The worker doubles as the mark that printing has started. It is created before the first
    // co_await, so a second call made while a printer is still being readied returns here.
    if (m_worker)
        co_return;
    QPointer<Session> self(this);
    m_worker = std::make_unique<PrintWorker>(m_online, m_logic);
    m_worker->start();

    // A copy, because the state's list may change while a driver's init() is suspended and the
    // loop holds references into it.
    const QList<PrinterConfig> printers = m_logic.state().printers;
    for (const PrinterConfig &printer : printers) {
        // Checked on each round because the previous one may have been suspended in init().
        // Between that co_await and this check only locals and the log are used, never a member.
        if (!self)
            co_return;
        if (!(printer.printReceipts && printer.printkitchen))
            break;
        const QString &model = printer.model;
        // Network printers are handed to m_lanPrinter directly and need no registered driver.
        if (model == QLatin1String("Ethernet")) {
            m_lanPrinter.init(printer.ipAddress, printer.paperWidth, printer.port, printer.name);
            continue;
        }
        if (model != QLatin1String("Bluetooth") && model != QLatin1String("SUNMI")
            && model != QLatin1String("USB"))
            continue;
        if (model == QLatin1String("SUNMI"))
            logapp(QStringLiteral("[Printlog] [SUNMI] step1 init start"));
        // The constructor registers drivers only for USB and Bluetooth. A model without one is
        // logged and ready stays false.
        KitchenDriver *driver = PrintWorker::driverFor(model);
        bool ready = false;
        if (driver) {
            ready = co_await driver->init(printer);
        } else {
            logapp(QStringLiteral("[Printlog] no driver for ") + model
                   + QStringLiteral(" on this device"));
        }
        if (model == QLatin1String("SUNMI"))
            logapp(QStringLiteral("[Printlog] [SUNMI] step2 init done"));
        if (model == QLatin1String("USB")) {
            const QString used = printer.productId.isEmpty() ? printer.name : printer.productId;
            logapp(QStringLiteral("[Printlog] ") + QStringLiteral("[USB-Win] selected => ")
                   + (ready ? QStringLiteral("true") : QStringLiteral("false"))
                   + QStringLiteral(" name=") + used);
            if (!ready)
                break;
            logapp(QStringLiteral("[USB] selectedDevice => ") + printer.name
                   + QStringLiteral(" vid=") + printer.vendorId + QStringLiteral(" pid=")
                   + printer.productId);
        }
    }
}

void Session::stopPrinting()
{
    // Besides ending the worker, this clears the mark startPrinting() tests, so the next sign-in
    // creates a new one.
    m_worker.reset();
}

QCoro::Task<> Session::logout()
{
    QPointer<Session> self(this);
    // The worker goes before the account signs out, so it does not run on through the sign-out.
    // Before openSecureStore() has finished there is no account, and stopping the worker is all
    // that happens.
    stopPrinting();
    if (m_account)
        co_await m_account->logout();
}
