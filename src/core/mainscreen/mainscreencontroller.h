#pragma once

#include "draweritems.h"
#include "models/filtermodel.h"
#include "printing/printerconfig.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class DisplayWakeLock;
class LogicBloc;
class OnlineBloc;
class PrintWorker;
class QNetworkAccessManager;
class SecureStore;

// What the main screen works with; the app hands in its own, a test its own.
struct MainScreenServices
{
    LogicBloc *logic = nullptr;
    OnlineBloc *online = nullptr;
    SecureStore *secureStore = nullptr; // the printers live here
    QNetworkAccessManager *network = nullptr;
    // The account's sign-out: forgets the stored session and returns to sign-in.
    std::function<QCoro::Task<>()> logout;
    // The app's set-locale operation.
    std::function<void(const QString &)> setLocale;
    // Opens an address in the browser; false when nothing could open it.
    std::function<bool(const QUrl &)> openUrl;
    QString helpUrl;
    // Printers stored for a till that has none yet (the deployment's preset).
    QList<PrinterConfig> presetPrinters;
    bool keepDisplayAwake = true;
};

// The signed-in user's working screen: loads the shop's data once, starts the kitchen print
// worker, and keeps which of the eight pages the drawer has chosen.
class MainScreenController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectionChanged)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool printerWarning READ printerWarning NOTIFY printerWarningChanged)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userChanged)
    Q_PROPERTY(QString shopName READ shopName NOTIFY userChanged)
    Q_PROPERTY(QString findId READ findId NOTIFY userChanged)
    Q_PROPERTY(QString userImage READ userImage NOTIFY userChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    explicit MainScreenController(QObject *parent = nullptr);
    ~MainScreenController() override;

    // Posts the default report filter, keeps the display awake and starts the data load
    // without waiting for it. Runs once; later calls do nothing.
    void start(MainScreenServices services);

    [[nodiscard]] QString selectedKey() const { return m_selectedKey; }
    [[nodiscard]] int pageIndex() const { return m_pageIndex; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool printerWarning() const;
    [[nodiscard]] bool hasUser() const;
    [[nodiscard]] QString shopName() const;
    [[nodiscard]] QString findId() const;
    [[nodiscard]] QString userImage() const;
    [[nodiscard]] QString versionText() const;
    [[nodiscard]] bool printerStartupDone() const { return m_printerStartupDone; }
    [[nodiscard]] PrintWorker *printWorker() const { return m_worker.get(); }
    [[nodiscard]] bool displayHeld() const;

    // The drawer's selection. Report keys ask for a filter first (reportFilterRequested);
    // "help" opens the help page; every other key selects its page and closes the drawer.
    Q_INVOKABLE void _onDrawerSelect(const QString &key);
    // The report filter sheet was confirmed for "saledoc" or "salebyproduct".
    Q_INVOKABLE void confirmReportFilter(const QString &key, const QDateTime &date1,
                                         const QDateTime &date2);
    QCoro::Task<> runReport(QString key, FilterModel chosen);

    // Opens a table's order: marks the table open and loads its saved order from the server.
    QCoro::Task<> loadtable(QString tableCode);
    Q_INVOKABLE void openTable(const QString &tableCode);
    // Stores a report filter made from the chosen one and returns it.
    FilterModel loadconfig(const FilterModel &filter);

    // The drawer footer's logout: back to Lao, the session forgotten, the sale state cleared.
    QCoro::Task<> logout();
    Q_INVOKABLE void requestLogout();

    // The whole load; start() runs it. Exposed for tests that wait for its end.
    QCoro::Task<> dataLoad();
    // Creates and starts the print worker and readies the configured printers, once.
    QCoro::Task<> printerStartup();

Q_SIGNALS:
    void selectionChanged();
    void loadingChanged();
    void printerWarningChanged();
    void userChanged();
    void drawerCloseRequested();
    // The filter sheet should open for a report key.
    void reportFilterRequested(const QString &key);
    void dataLoadFinished();

private:
    QCoro::Task<> loadCatalogueAndTables(QString store);
    void select(const QString &key);
    void setLoading(bool loading);
    [[nodiscard]] QString store() const;

    MainScreenServices m_services;
    bool m_started = false;
    QString m_selectedKey = QStringLiteral("home");
    int m_pageIndex = 0;
    bool m_loading = true;
    bool m_printerStartupDone = false;
    std::unique_ptr<PrintWorker> m_worker;
    std::unique_ptr<DisplayWakeLock> m_wakeLock;
};
