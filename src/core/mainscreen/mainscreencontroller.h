#pragma once

#include "draweritems.h"
#include "models/filtermodel.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class DisplayWakeLock;
class PrintWorker;

// The signed-in user's working screen: loads the shop's data once, starts the kitchen print
// worker, and keeps which of the eight pages the drawer has chosen.
class MainScreenController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectionChanged)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool printerWarning READ printerWarning NOTIFY printerWarningChanged)
    // Each printer in trouble by name with its own reason, one line each ("Kitchen: The printer
    // is out of paper"); empty while no printer is.
    Q_PROPERTY(QString printerWarningReason READ printerWarningReason NOTIFY printerWarningChanged)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userChanged)
    Q_PROPERTY(QString shopName READ shopName NOTIFY userChanged)
    Q_PROPERTY(QString findId READ findId NOTIFY userChanged)
    Q_PROPERTY(QString userImage READ userImage NOTIFY userChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    // The drawer's entries in the active language (see drawerModel()).
    Q_PROPERTY(QVariantList drawerEntries READ drawerModel NOTIFY languageChanged)
    Q_PROPERTY(QVariantList drawerFooterEntries READ drawerFooterModel NOTIFY languageChanged)
    // Each page's title by index, for the pages without a screen of their own yet.
    Q_PROPERTY(QStringList pageTitles READ pageTitles NOTIFY languageChanged)

public:
    explicit MainScreenController(QObject *parent = nullptr);
    explicit MainScreenController(Session &session, QObject *parent = nullptr);
    ~MainScreenController() override;

    // The screen is shown. Once a user is signed in (at once, or when the sign-in lands):
    // posts the default report filter, keeps the display awake and starts the data load
    // without waiting for it. Runs once; later calls do nothing.
    Q_INVOKABLE void start();

    [[nodiscard]] QString selectedKey() const { return m_selectedKey; }
    [[nodiscard]] int pageIndex() const { return m_pageIndex; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool printerWarning() const;
    [[nodiscard]] QString printerWarningReason() const;
    [[nodiscard]] bool hasUser() const;
    [[nodiscard]] QString shopName() const;
    [[nodiscard]] QString findId() const;
    [[nodiscard]] QString userImage() const;
    [[nodiscard]] QString versionText() const;
    [[nodiscard]] bool printerStartupDone() const { return m_printerStartupDone; }
    [[nodiscard]] PrintWorker *printWorker() const;
    [[nodiscard]] bool displayHeld() const;

    // The drawer's selection. Report keys ask for a filter first (reportFilterRequested);
    // "help" opens the help page; every other key selects its page and closes the drawer.
    Q_INVOKABLE void _onDrawerSelect(const QString &key);
    // The report filter sheet was confirmed for "saledoc" or "salebyproduct".
    Q_INVOKABLE void confirmReportFilter(const QString &key, const QDateTime &date1,
                                         const QDateTime &date2);
    // The date sheet was confirmed: the report for the sale state's filter as the sheet left it.
    Q_INVOKABLE void reportChosenFilter(const QString &key);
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

    // The drawer's entries before the divider: {key, label, icon, children}, the labels in
    // the active language.
    [[nodiscard]] static QVariantList drawerModel();
    // Settings and help, after the divider.
    [[nodiscard]] static QVariantList drawerFooterModel();
    // The title of a page that has no screen of its own yet.
    [[nodiscard]] static QString pageTitle(int index);
    [[nodiscard]] static QStringList pageTitles();

Q_SIGNALS:
    void selectionChanged();
    void loadingChanged();
    void printerWarningChanged();
    void userChanged();
    void drawerCloseRequested();
    // The session's language changed: the drawer's labels and the page titles read anew.
    void languageChanged();
    // The filter sheet should open for a report key.
    void reportFilterRequested(const QString &key);
    void dataLoadFinished();
    // A report request ended (ReportOutcome as a number), just before its page shows.
    void reportFinished(const QString &key, int outcome);

protected:
    void sessionBound() override;

private:
    void begin();
    QCoro::Task<> loadCatalogueAndTables(QString store);
    void select(const QString &key);
    void setLoading(bool loading);
    [[nodiscard]] QString store() const;

    bool m_started = false;
    bool m_begun = false;
    QString m_selectedKey = QStringLiteral("home");
    int m_pageIndex = 0;
    bool m_loading = true;
    bool m_printerStartupDone = false;
    std::unique_ptr<DisplayWakeLock> m_wakeLock;
};
