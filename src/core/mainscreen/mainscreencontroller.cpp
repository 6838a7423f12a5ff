#include "mainscreencontroller.h"

#include "api/api_rukconfig_client.h"
#include "api/apiclient.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "payments/paymentmethod.h"
#include "printing/lanprinter.h"
#include "printing/printworker.h"
#include "reports/loadnextpage.h"
#include "shell/displaywakelock.h"
#include "signin/versiongate.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "storage/printersecurestore.h"
#include "utils/helpers.h"

#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QTimer>

using namespace std::chrono_literals;

MainScreenController::MainScreenController(QObject *parent)
    : QObject(parent)
{
}

MainScreenController::~MainScreenController() = default;

void MainScreenController::start(MainScreenServices services)
{
    if (m_started)
        return;
    m_started = true;
    m_services = std::move(services);
    LogicBloc &logic = *m_services.logic;
    connect(&logic, &LogicBloc::stateChanged, this, &MainScreenController::userChanged);
    connect(m_services.online, &OnlineBloc::stateChanged, this,
            &MainScreenController::printerWarningChanged);
    logic.add(AddDateEventAdd{QStringLiteral("new"), {}});
    if (m_services.keepDisplayAwake)
        m_wakeLock = std::make_unique<DisplayWakeLock>(QStringLiteral("Point of sale in use"));
    dataLoad();
}

bool MainScreenController::printerWarning() const
{
    return m_services.online && m_services.online->state().iscnprinter;
}

bool MainScreenController::hasUser() const
{
    return m_services.logic && !m_services.logic->state().users.isEmpty();
}

QString MainScreenController::shopName() const
{
    return hasUser() ? m_services.logic->state().users.first().lastname : QString();
}

QString MainScreenController::findId() const
{
    return hasUser() ? m_services.logic->state().users.first().findid : QString();
}

QString MainScreenController::userImage() const
{
    return hasUser() ? m_services.logic->state().users.first().image : QString();
}

QString MainScreenController::versionText() const
{
    const QString running = Utility::runningVersion();
    return running.isEmpty() ? Utility::applicationVersion() : running;
}

bool MainScreenController::displayHeld() const
{
    return m_wakeLock && m_wakeLock->isHeld();
}

QString MainScreenController::store() const
{
    return hasUser() ? m_services.logic->state().users.first().id : QString();
}

void MainScreenController::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

QCoro::Task<> MainScreenController::dataLoad()
{
    QPointer<MainScreenController> self(this);
    LogicBloc *logic = m_services.logic;

    if (m_services.secureStore) {
        PrinterSecureStore printers(m_services.secureStore);
        try {
            co_await printers.runMigrationIfNeeded();
            QList<PrinterConfig> configs = co_await printers.loadAll();
            if (configs.isEmpty() && !m_services.presetPrinters.isEmpty()) {
                for (const PrinterConfig &preset : std::as_const(m_services.presetPrinters))
                    co_await printers.upsert(preset);
                configs = co_await printers.loadAll();
            }
            if (!self)
                co_return;
            logic->add(addPrinterEvent{QStringLiteral("load"), configs});
        } catch (const std::exception &e) {
            // A damaged printer list must not keep the shop from selling; the printer
            // settings show the list empty and a save writes a sound one.
            qDebug().noquote() << QStringLiteral("[Printlog] stored printers unreadable: ")
                                      + QString::fromUtf8(e.what());
        }
        if (!self)
            co_return;
    }

    {
        Loadnextpage loader(*logic, m_services.network);
        co_await loader.datacustomer();
    }
    if (!self)
        co_return;

    loadCatalogueAndTables(store());

    co_await QCoro::sleepFor(1s);
    if (!self)
        co_return;
    setLoading(false);
    co_await printerStartup();
}

QCoro::Task<> MainScreenController::loadCatalogueAndTables(QString storeId)
{
    QPointer<MainScreenController> self(this);
    LogicBloc *logic = m_services.logic;
    ApiClient api(m_services.network);

    try {
        const Json answer = co_await api.gettableApi(storeId);
        if (!self)
            co_return;
        const Json list = answer.is_object() && answer.contains("data") ? answer["data"] : answer;
        if (!list.is_array())
            throw JsonParseError(std::string("the table answer holds no table list"));
        QList<TableModel> tables;
        for (const Json &item : list)
            tables.append(TableModel::fromJson(item));
        // Posted twice, as the sale page has always had it; the second changes nothing.
        logic->add(TableEventload{QStringLiteral("load"), tables});
        logic->add(TableEventload{QStringLiteral("load"), tables});
        if (!tables.isEmpty())
            co_await loadtable(tables.first().id);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Error fetching table API: ")
                                  + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;

    try {
        QList<GroupItem> groups = co_await api.fetchGroups(storeId);
        if (!self)
            co_return;
        m_services.online->add(loadSocket{});
        if (groups.isEmpty()) {
            Q_EMIT dataLoadFinished();
            co_return;
        }
        ProductPage page = co_await api.listProductsTyped(storeId, 1, 20);
        if (!self)
            co_return;
        logic->add(onlineEventload{page.items, PaymentMethod::paymentMethods(), groups});
        co_await printerStartup();
        if (!self)
            co_return;
        Api_RukConfig_Client config(m_services.network);
        Json bank = co_await config.apiGetBankConfig(storeId);
        if (!self)
            co_return;
        m_services.online->add(loadBankQRConfig{bank});
    } catch (const std::exception &e) {
        // The screen stays usable with whatever arrived.
        qDebug().noquote() << QStringLiteral("catalogue load stopped: ")
                                  + QString::fromUtf8(e.what());
    }
    if (self)
        Q_EMIT dataLoadFinished();
}

QCoro::Task<> MainScreenController::printerStartup()
{
    if (m_printerStartupDone)
        co_return;
    m_printerStartupDone = true;
    QPointer<MainScreenController> self(this);

    m_worker = std::make_unique<PrintWorker>(*m_services.online, *m_services.logic);
    m_worker->start();

    const QList<PrinterConfig> printers = m_services.logic->state().printers;
    for (const PrinterConfig &printer : printers) {
        if (!self)
            co_return;
        if (!(printer.printReceipts && printer.printkitchen))
            break;
        const QString &model = printer.model;
        if (model == QLatin1String("Ethernet")) {
            LanPrinter::I().init(printer.ipAddress, printer.paperWidth, printer.port, printer.name);
            continue;
        }
        if (model != QLatin1String("Bluetooth") && model != QLatin1String("SUNMI")
            && model != QLatin1String("USB"))
            continue;
        if (model == QLatin1String("SUNMI"))
            logapp(QStringLiteral("[Printlog] [SUNMI] step1 init start"));
        KitchenDriver *driver = PrintWorker::driverFor(model);
        bool ready = false;
        if (driver) {
            ready = co_await driver->init(printer);
        } else {
            logapp(QStringLiteral("[Printlog] no driver for ") + model + QStringLiteral(" on this device"));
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

QCoro::Task<> MainScreenController::loadtable(QString tableCode)
{
    QPointer<MainScreenController> self(this);
    LogicBloc *logic = m_services.logic;
    logic->add(isTableLoad{tableCode});
    ApiClient api(m_services.network);
    const Json answer = co_await api.getordersApi(tableCode, store());
    if (!self)
        co_return;
    logic->add(OrderEventload{QStringLiteral("load"), parseOrderDocs(answer, tableCode), {}, {}});
}

void MainScreenController::openTable(const QString &tableCode)
{
    loadtable(tableCode);
}

FilterModel MainScreenController::loadconfig(const FilterModel &filter)
{
    FilterModel made;
    made.date1 = filter.date1;
    made.date2 = filter.date2;
    made.name = filter.name;
    made.coste = filter.coste;
    made.id = QStringLiteral("0");
    m_services.logic->add(AddDateEventAdd{QStringLiteral("edit"), {made}});
    return made;
}

void MainScreenController::select(const QString &key)
{
    const int page = pageIndexForKey(key);
    if (key == m_selectedKey && page == m_pageIndex)
        return;
    m_selectedKey = key;
    m_pageIndex = page;
    Q_EMIT selectionChanged();
}

void MainScreenController::_onDrawerSelect(const QString &rawKey)
{
    const QString key = rawKey.trimmed();
    if (key == QLatin1String("saledoc") || key == QLatin1String("salebyproduct")) {
        Q_EMIT reportFilterRequested(key);
        return;
    }
    if (key == QLatin1String("help")) {
        const QUrl address(m_services.helpUrl);
        const bool opened = address.isValid() && !m_services.helpUrl.isEmpty()
                            && m_services.openUrl && m_services.openUrl(address);
        if (!opened) {
            const QString message = QStringLiteral("Could not launch ") + m_services.helpUrl;
            qDebug().noquote() << message;
            ToastUi::showCustomToast(message);
        }
        select(QStringLiteral("home"));
        Q_EMIT drawerCloseRequested();
        return;
    }
    select(key);
    Q_EMIT drawerCloseRequested();
}

void MainScreenController::confirmReportFilter(const QString &key, const QDateTime &date1,
                                               const QDateTime &date2)
{
    FilterModel chosen;
    const auto &filters = m_services.logic->state().filter;
    if (!filters.isEmpty())
        chosen = filters.first();
    chosen.date1 = date1;
    chosen.date2 = date2;
    runReport(key, chosen);
}

QCoro::Task<> MainScreenController::runReport(QString key, FilterModel chosen)
{
    QPointer<MainScreenController> self(this);
    const FilterModel filter = loadconfig(chosen);
    showProgressDialog();
    Loadnextpage loader(*m_services.logic, m_services.network);
    // The page shows at once and fills in when the rows arrive.
    select(key);
    bool stored = false;
    if (key == QLatin1String("saledoc"))
        stored = co_await loader.reportDoc(filter);
    else
        stored = co_await loader.reporSalebyItem(filter);
    if (self && stored)
        Q_EMIT drawerCloseRequested();
}

QCoro::Task<> MainScreenController::logout()
{
    QPointer<MainScreenController> self(this);
    LogicBloc *logic = m_services.logic;
    if (m_services.setLocale)
        m_services.setLocale(QStringLiteral("lo"));
    if (m_services.logout)
        co_await m_services.logout();
    logic->add(ClearData{});
}

void MainScreenController::requestLogout()
{
    logout();
}
