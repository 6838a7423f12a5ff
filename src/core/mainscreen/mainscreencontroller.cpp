/*
 * Drives the main screen: it loads the shop's data once a user is signed in, then handles drawer
 * choices, reports and logout. start() and the first user may come in either order; begin() does
 * its work once, when both are there. Loaded data goes as events to the session's LogicBloc and
 * OnlineBloc, whose state the getters read. A drawer key changes the page through select(), opens
 * a screen through the navigator, or asks for a report filter that leads to runReport().
 * Coroutines outlive the call that started them, so after a wait they check a QPointer before
 * touching the controller.
 */
#include "mainscreencontroller.h"

#include "api/api_rukconfig_client.h"
#include "api/apiclient.h"
#include "feedback/navigatorkey.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "models/paymentmethod.h"
#include "printers/printfailuretext.h"
#include "printing/printworker.h"
#include "reports/loadnextpage.h"
#include "session/session.h"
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

namespace {

// The label is translated here, so a model fetched before a language change keeps the old texts
// until it is fetched again. A leaf gets an empty children list, not a missing one.
QVariantMap entry(const DrawerItem &item)
{
    QVariantMap map{{QStringLiteral("key"), item.key},
                    {QStringLiteral("label"), item.label()},
                    {QStringLiteral("icon"), item.icon}};
    QVariantList children;
    for (const DrawerItem &child : item.children)
        children.append(entry(child));
    map.insert(QStringLiteral("children"), children);
    return map;
}

QVariantList entries(const QList<DrawerItem> &items)
{
    QVariantList out;
    for (const DrawerItem &item : items)
        out.append(entry(item));
    return out;
}

} // namespace

MainScreenController::MainScreenController(QObject *parent)
    : SessionController(parent)
{
}

MainScreenController::MainScreenController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

MainScreenController::~MainScreenController() = default;

void MainScreenController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices changed) {
        if (!(changed & LogicBloc::User))
            return;
        Q_EMIT userChanged();
        // The screen loads the signed-in shop's data: until a user is there it waits.
        if (m_started && hasUser())
            begin();
    });
    connect(&session()->online(), &OnlineBloc::stateChanged, this,
            &MainScreenController::printerWarningChanged);
    connect(session(), &Session::localeChanged, this, &MainScreenController::languageChanged);
    connect(session(), &Session::localeChanged, this, &MainScreenController::printerWarningChanged);
    // A screen opened over the main screen (the account from the drawer's settings button)
    // closes the drawer: left open, its dimmed layer would lie over the new screen and take
    // the next click.
    connect(&session()->navigator(), &NavigatorKey::pushRequested, this,
            [this] { Q_EMIT drawerCloseRequested(); });
    // The session may already hold a user and a printer state, for which no further signal would
    // come.
    Q_EMIT userChanged();
    Q_EMIT printerWarningChanged();
}

// Without a session nothing is remembered, so a later call can still start; without a user
// m_started stays set and the user change handler calls begin().
void MainScreenController::start()
{
    if (m_started || !session())
        return;
    m_started = true;
    if (hasUser())
        begin();
}

void MainScreenController::begin()
{
    if (m_begun)
        return;
    m_begun = true;
    session()->logic().add(AddDateEventAdd{QStringLiteral("new"), {}});
    if (session()->options().keepDisplayAwake)
        m_wakeLock = std::make_unique<DisplayWakeLock>(QStringLiteral("Point of sale in use"));
    // The returned task is not kept: a QCoro coroutine runs on without it, and begin() returns at
    // its first wait.
    dataLoad();
}

bool MainScreenController::printerWarning() const
{
    return session() && session()->online().state().iscnprinter;
}

QString MainScreenController::printerWarningReason() const
{
    if (!printerWarning())
        return {};
    // Every printer in trouble by name, each with its own reason.
    return PrintFailureText::forPrinters(session()->online().state().printerFaults);
}

bool MainScreenController::hasUser() const
{
    return session() && !session()->logic().state().users.isEmpty();
}

QString MainScreenController::shopName() const
{
    return hasUser() ? session()->logic().state().users.first().lastname : QString();
}

QString MainScreenController::findId() const
{
    return hasUser() ? session()->logic().state().users.first().findid : QString();
}

QString MainScreenController::userImage() const
{
    return hasUser() ? session()->logic().state().users.first().image : QString();
}

PrintWorker *MainScreenController::printWorker() const
{
    return session() ? session()->printWorker() : nullptr;
}

QVariantList MainScreenController::drawerModel()
{
    return entries(drawerItems());
}

QVariantList MainScreenController::drawerFooterModel()
{
    return entries(drawerFooterItems());
}

QStringList MainScreenController::pageTitles()
{
    QStringList titles;
    for (int index = 0; index < mainPageCount; ++index)
        titles << pageTitle(index);
    return titles;
}

// Searches level by level: children are appended to the copied list while it is walked, so the
// loop uses an index and asks for size() each time. Page 2 gives "saledoc", found among the
// children of "reports", so the title is "By document" in the active language.
QString MainScreenController::pageTitle(int index)
{
    const QString key = keyForPage(index);
    QList<DrawerItem> all = drawerItems() + drawerFooterItems();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].key == key)
            return all[i].label();
        all += all[i].children;
    }
    // The Lao QR payments page has no drawer entry of its own.
    return QStringLiteral("Lao QR");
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
    return session() ? session()->storeId() : QString();
}

void MainScreenController::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

// Loads printers, then customers, then starts the catalogue and tables without awaiting them.
// Loading ends one second after that start, so a slow catalogue answer does not hold it up;
// dataLoadFinished tells when that part is over.
QCoro::Task<> MainScreenController::dataLoad()
{
    QPointer<MainScreenController> self(this);
    LogicBloc *logic = &session()->logic();
    const QList<PrinterConfig> presets = session()->options().presetPrinters;

    if (session()->secureStore()) {
        PrinterSecureStore printers(session()->secureStore());
        try {
            co_await printers.runMigrationIfNeeded();
            QList<PrinterConfig> configs = co_await printers.loadAll();
            // Presets go only into an empty store, so saved printers are not overwritten. The list
            // is read back afterwards, so the event carries what the store holds.
            if (configs.isEmpty() && !presets.isEmpty()) {
                for (const PrinterConfig &preset : presets)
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
        // Also needed after the catch: an exception can arrive from a wait during which the
        // controller was destroyed.
        if (!self)
            co_return;
    }

    {
        Loadnextpage loader(*logic, session()->network());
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

// Three stages, each with its own failure rule: a failure with the tables is logged and the groups
// are still requested; without groups the products and bank settings are skipped; a failure in
// those ends the load. In each case dataLoadFinished is emitted if the controller still lives.
QCoro::Task<> MainScreenController::loadCatalogueAndTables(QString storeId)
{
    QPointer<MainScreenController> self(this);
    LogicBloc *logic = &session()->logic();
    ApiClient api(session()->network());

    try {
        const Json answer = co_await api.gettableApi(storeId);
        if (!self)
            co_return;
        // Takes both {"data": [...]} and a bare [...]; another shape throws into the catch below.
        // Tables are posted after the whole list is parsed, so an entry that throws leaves none of
        // them posted.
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

    QList<GroupItem> groups;
    bool groupsLoaded = false;
    try {
        groups = co_await api.fetchGroups(storeId);
        groupsLoaded = true;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("category load failed: ")
                + QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    // Customer orders and staff calls arrive over the socket whatever the catalogue did.
    session()->online().add(loadSocket{});
    if (!groupsLoaded || groups.isEmpty()) {
        Q_EMIT dataLoadFinished();
        co_return;
    }
    try {
        ProductPage page = co_await api.listProductsTyped(storeId, 1, 20);
        if (!self)
            co_return;
        logic->add(onlineEventload{page.items, PaymentMethod::paymentMethods(), groups});
        // Whichever of this and dataLoad() gets here first starts printing; the other call returns
        // at once.
        co_await printerStartup();
        if (!self)
            co_return;
        Api_RukConfig_Client config(session()->network());
        Json bank = co_await config.apiGetBankConfig(storeId);
        if (!self)
            co_return;
        session()->online().add(loadBankQRConfig{bank});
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
    if (m_printerStartupDone || !session())
        co_return;
    // Set before the wait, so a second caller arriving while printing is still starting does not
    // start it again.
    m_printerStartupDone = true;
    co_await session()->startPrinting();
}

// Posts the table code first and the table's orders when the answer comes. An exception passes to
// the awaiting caller; loadCatalogueAndTables() logs it and goes on to the groups.
QCoro::Task<> MainScreenController::loadtable(QString tableCode)
{
    QPointer<MainScreenController> self(this);
    LogicBloc *logic = &session()->logic();
    logic->add(isTableLoad{tableCode});
    ApiClient api(session()->network());
    const Json answer = co_await api.getordersApi(tableCode, store());
    if (!self)
        co_return;
    logic->add(OrderEventload{QStringLiteral("load"), parseOrderDocs(answer, tableCode), {}, {}});
}

void MainScreenController::openTable(const QString &tableCode)
{
    loadtable(tableCode);
}

// Copies the dates, name and coste into a fresh FilterModel with id "0"; other fields keep their
// defaults. The same value is posted and returned, so the report runs with the filter that was
// sent to the state.
FilterModel MainScreenController::loadconfig(const FilterModel &filter)
{
    FilterModel made;
    made.date1 = filter.date1;
    made.date2 = filter.date2;
    made.name = filter.name;
    made.coste = filter.coste;
    made.id = QStringLiteral("0");
    session()->logic().add(AddDateEventAdd{QStringLiteral("edit"), {made}});
    return made;
}

// The key is compared as well as the page because several keys share page 0: going from "home" to
// "proby3" keeps the page but still signals the new key.
void MainScreenController::select(const QString &key)
{
    const int page = pageIndexForKey(key);
    if (key == m_selectedKey && page == m_pageIndex)
        return;
    m_selectedKey = key;
    m_pageIndex = page;
    Q_EMIT selectionChanged();
}

// The special keys are handled before select(), which would send "help" and "liststock" to the
// sale page. The two report keys change no page yet: they ask for a filter, and the page follows
// in runReport().
void MainScreenController::_onDrawerSelect(const QString &rawKey)
{
    const QString key = rawKey.trimmed();
    if (key == QLatin1String("saledoc") || key == QLatin1String("salebyproduct")) {
        Q_EMIT reportFilterRequested(key);
        return;
    }
    if (key == QLatin1String("help")) {
        const QString helpUrl = session() ? session()->options().helpUrl : QString();
        const auto &openUrl = session() ? session()->options().openUrl : nullptr;
        const QUrl address(helpUrl);
        // Needs a valid, non-empty address, an openUrl function that is set, and success from it;
        // the tests run in that order, so an empty function is never called.
        const bool opened = address.isValid() && !helpUrl.isEmpty() && openUrl && openUrl(address);
        select(QStringLiteral("home"));
        Q_EMIT drawerCloseRequested();
        if (!opened) {
            qDebug().noquote() << QStringLiteral("Could not launch ") + helpUrl;
            //: English original; faithful translation. %1: the help page's address
            ToastUi::showCustomToast(tr("Could not launch %1").arg(helpUrl));
            // A till without a browser (or without a help address) still offers its own help
            // page, rather than a tap that seems to do nothing.
            if (session())
                session()->navigator().push(QStringLiteral("setsport"));
        }
        return;
    }
    if (key == QLatin1String("liststock")) {
        // The branch and warehouse list is a page of its own over the main screen (the push
        // closes the drawer); the page under it stays as it was.
        if (session())
            session()->navigator().push(key);
        return;
    }
    select(key);
    Q_EMIT drawerCloseRequested();
    // The purchase, stock and profit entries have no page on this till: the sale page shows,
    // and the cashier is told why, rather than seeing the sale page for "Gross profit".
    if (key.startsWith(QLatin1String("proby")))
        //: English original; faithful translation
        ToastUi::showCustomToast(tr("This report is not available on this till yet"));
}

// Starts from the stored filter, so name and coste carry over and only the dates are new; with
// none stored, a default FilterModel is the base.
void MainScreenController::confirmReportFilter(const QString &key, const QDateTime &date1,
                                               const QDateTime &date2)
{
    FilterModel chosen;
    if (!session())
        return;
    const auto &filters = session()->logic().state().filter;
    if (!filters.isEmpty())
        chosen = filters.first();
    chosen.date1 = date1;
    chosen.date2 = date2;
    runReport(key, chosen);
}

void MainScreenController::reportChosenFilter(const QString &key)
{
    if (!session())
        return;
    const auto &filters = session()->logic().state().filter;
    if (filters.isEmpty())
        return;
    runReport(key, filters.first());
}

// The parameters are copies because the callers drop the task and return while it waits. A key
// other than "saledoc" runs the report by item, so callers must pass only the two report keys.
QCoro::Task<> MainScreenController::runReport(QString key, FilterModel chosen)
{
    QPointer<MainScreenController> self(this);
    const FilterModel filter = loadconfig(chosen);
    showProgressDialog();
    Loadnextpage loader(session()->logic(), session()->network());
    ReportOutcome outcome = ReportOutcome::Failed;
    if (key == QLatin1String("saledoc"))
        outcome = co_await loader.reportDoc(filter);
    else
        outcome = co_await loader.reporSalebyItem(filter);
    if (!self)
        co_return;
    // The page changes once the answer is in, so it never shows a range it has no rows for;
    // it says itself when there were no sales or the server failed.
    Q_EMIT self->reportFinished(key, int(outcome));
    self->select(key);
    Q_EMIT self->drawerCloseRequested();
}

// Guards the session, not the controller, across the wait: only owner is used afterwards, so the
// logout can finish even if this controller is destroyed meanwhile. ClearData comes last, after
// the session's own logout has returned.
QCoro::Task<> MainScreenController::logout()
{
    if (!session())
        co_return;
    QPointer<Session> owner(session());
    owner->setLocale(QStringLiteral("lo"));
    co_await owner->logout();
    if (owner)
        owner->logic().add(ClearData{});
}

void MainScreenController::requestLogout()
{
    logout();
}
