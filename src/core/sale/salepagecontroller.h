#pragma once

#include "cataloguemodel.h"
#include "models/groupitem.h"
#include "models/notiorderoneitem.h"
#include "models/ordermodel.h"
#include "orderactions.h"
#include "orderlinesmodel.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QVariantList>

#include <functional>
#include <optional>

class LogicBloc;
class OnlineBloc;
class OrderMessageDao;
class QNetworkAccessManager;

// What the sale page works with; the app hands in its own, a test its own.
struct SalePageServices
{
    LogicBloc *logic = nullptr;
    OnlineBloc *online = nullptr;
    QNetworkAccessManager *network = nullptr;
    OrderMessageDao *messages = nullptr; // the stored kitchen lines
    // Opens a route on the current navigator; false when the route has no screen.
    std::function<bool(const QString &route)> navigate;
    // The active language code ("lo", "th", "en").
    std::function<QString()> locale;
    std::function<QDateTime()> clock;
};

// The sale page in both layouts: the catalogue grid and its filters, the counters, adding to
// the order, and the order's operations (save with its kitchen lines, line removal, pay).
class SalePageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CatalogueModel *catalogue READ catalogue CONSTANT)
    Q_PROPERTY(OrderLinesModel *orderLines READ orderLines CONSTANT)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY categoriesChanged)
    Q_PROPERTY(int selectedCategory READ selectedCategory NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(int ordersCount READ ordersCount NOTIFY countersChanged)
    Q_PROPERTY(int notifyCount READ notifyCount NOTIFY countersChanged)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY orderChanged)
    Q_PROPERTY(QString orderDocId READ orderDocId NOTIFY orderChanged)
    Q_PROPERTY(QString dockTotalText READ dockTotalText NOTIFY orderChanged)
    Q_PROPERTY(QString orderAmountText READ orderAmountText NOTIFY orderChanged)
    Q_PROPERTY(QString orderTotalText READ orderTotalText NOTIFY orderChanged)
    Q_PROPERTY(QString tableOpen READ tableOpen NOTIFY tableChanged)
    Q_PROPERTY(QString tableLabel READ tableLabel NOTIFY tableChanged)
    Q_PROPERTY(bool tableMode READ tableMode NOTIFY tableChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool largeScreen READ largeScreen NOTIFY layoutChanged)
    Q_PROPERTY(bool hasPendingPrompt READ hasPendingPrompt NOTIFY quantityPromptChanged)

public:
    using SaveOutcome = OrderActions::SaveOutcome;

    explicit SalePageController(QObject *parent = nullptr);
    ~SalePageController() override;

    // Binds to the state holders; the stored kitchen lines are queued again by start().
    void setServices(SalePageServices services);

    // The sale page is shown: stored kitchen lines are queued for printing again (lines stored
    // before a crash would otherwise never print) and the chip highlight starts where the
    // layout starts it. Reloads once per controller.
    Q_INVOKABLE void start(bool largeScreen);

    [[nodiscard]] CatalogueModel *catalogue() { return &m_catalogue; }
    [[nodiscard]] OrderLinesModel *orderLines() { return &m_lines; }
    [[nodiscard]] QVariantList categories() const;
    [[nodiscard]] bool hasGroups() const;
    [[nodiscard]] int selectedCategory() const { return m_selectedCategory; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    [[nodiscard]] int ordersCount() const;
    [[nodiscard]] int notifyCount() const;
    [[nodiscard]] bool hasOrder() const;
    [[nodiscard]] QString orderDocId() const;
    [[nodiscard]] QString dockTotalText() const;
    [[nodiscard]] QString orderAmountText() const;
    [[nodiscard]] QString orderTotalText() const;
    [[nodiscard]] QString tableOpen() const;
    [[nodiscard]] QString tableLabel() const;
    [[nodiscard]] bool tableMode() const;
    [[nodiscard]] bool largeScreen() const { return m_largeScreen; }
    [[nodiscard]] bool hasPendingPrompt() const { return m_promptPending; }

    // One save at a time in the whole process (save, and settlement once it exists).
    [[nodiscard]] static bool saving() { return OrderActions::saving(); }

    // The layout rule: the large-screen layout from a shorter side of 600 logical pixels.
    Q_INVOKABLE static bool isLargeScreen(double width, double height);
    // The phone grid by window width: columns and width-to-height ratio of a card.
    Q_INVOKABLE static int phoneGridColumns(double width);
    Q_INVOKABLE static double phoneGridRatio(double width);
    // "mobile" below 600, "tablet" below 1024, "desktop" from there.
    Q_INVOKABLE static QString sizeClass(double width);
    // The window's size; the order screen closes after a save only on small windows.
    Q_INVOKABLE void setWindowSize(double width, double height);

    // Catalogue. A change of the search text filters by name at once; the grid follows 300 ms
    // after the last change, so a fast typist does not redraw it on every keystroke.
    Q_INVOKABLE void search(const QString &text);
    // Brings the grid to the current filter now instead of after the search pause.
    Q_INVOKABLE void settleSearch();
    // The keyboard's enter key; returns true when the field should be cleared (large screen).
    Q_INVOKABLE bool submitSearch(const QString &text);
    // index -1 is the all-categories chip.
    Q_INVOKABLE void selectCategory(int index);

    // The tap on a card. With table mode on and no table open, the table chooser opens and
    // nothing is added (returns false). canAddToCart tells the screen beforehand whether a
    // tap will add, so the fly animation runs only then.
    Q_INVOKABLE bool canAddToCart() const;
    Q_INVOKABLE bool addToCart(const QString &productId);
    bool addToCart(const ProductModel &product);

    // The scanner's answer: opens the order screen when a shown product has a unit whose id
    // is exactly the code; adds nothing. Returns true when it opened.
    Q_INVOKABLE bool scanned(const QString &code);
    // The scan button of the search field: the scanner sheet opens.
    Q_INVOKABLE void openScanner() { Q_EMIT scannerRequested(); }
    Q_INVOKABLE void closeScanner() { Q_EMIT scannerCloseRequested(); }

    Q_INVOKABLE void viewList();
    Q_INVOKABLE void tableButton();
    Q_INVOKABLE void notifyfood(const QString &kind);
    Q_INVOKABLE void openRoute(const QString &route);
    // The large screen's QR button: the open table's ordering QR (nothing without a table).
    Q_INVOKABLE void openTableQr();
    // The phone header's menu button: the tools sheet.
    Q_INVOKABLE void openTools();
    // The back buttons of the sale screens.
    Q_INVOKABLE static void closeCue();
    Q_INVOKABLE void loadDataSaleReceiptLater();
    QCoro::Task<bool> loadDataSaleReceipt();

    // The order screen and the order panel.
    Q_INVOKABLE void save();
    QCoro::Task<SaveOutcome> orderinsertorder(QList<ModelOrderDoc> ordersdoc);
    Q_INVOKABLE void removeLine(int row);
    QCoro::Task<bool> deleteItemorders(QString documentId, OrderModel line);
    Q_INVOKABLE void pay();
    QCoro::Task<> gotopayerscreen();
    Q_INVOKABLE void editQuantity(int row);
    // The quantity page's "ຕົກລົງ" for the line it was opened with.
    Q_INVOKABLE void confirmQuantity(const QString &entry);
    [[nodiscard]] const OrderModel *editedLine() const { return m_editing ? &*m_editing : nullptr; }
    Q_INVOKABLE QString editedLineName() const;
    static void _closeSavingDialogSafe();

    // The quantity prompt's answer; empty for a cancel.
    Q_INVOKABLE void answerQuantityPrompt(const QString &text);

Q_SIGNALS:
    void categoriesChanged();
    void selectedCategoryChanged();
    void searchTextChanged();
    void countersChanged();
    void orderChanged();
    void tableChanged();
    void savingChanged();
    void layoutChanged();
    // The keyboard focus should leave the search field.
    void focusClearRequested();
    // The order screen should close (after a save on a small window).
    void orderScreenCloseRequested();
    // Asks the cashier how many of a saved line to cancel; answered by answerQuantityPrompt.
    void quantityPromptRequested(const QString &title);
    void quantityPromptFinished(const QString &answer);
    void quantityPromptChanged();
    void kitchenLinesQueued(int count);
    // The table-order QR page and the tools sheet are not routes: the screen opens them.
    void tableQrRequested(const QString &tableId, const QString &store);
    void toolsRequested();
    void scannerRequested();
    void scannerCloseRequested();
    void orderSaved(SalePageController::SaveOutcome outcome);

private:
    void onLogicState();
    void onOnlineState();
    [[nodiscard]] QString store() const;
    [[nodiscard]] QString choose(const QString &th, const QString &lo, const QString &en) const;
    bool navigate(const QString &route);
    QDateTime now() const;
    [[nodiscard]] OrderActions::Services orderServices() const;
    void reloadStoredKitchenLines();

    SalePageServices m_services;
    QMetaObject::Connection m_logicConnection;
    QMetaObject::Connection m_onlineConnection;
    CatalogueModel m_catalogue;
    QTimer m_searchPause;
    OrderLinesModel m_lines;
    QList<GroupItem> m_groups;
    int m_selectedCategory = 0;
    QString m_searchText;
    bool m_largeScreen = false;
    bool m_started = false;
    bool m_promptPending = false;
    QList<ModelOrderDoc> m_lastDocs;
    QString m_lastTable;
    bool m_lastTableMode = false;
    int m_lastOrders = -1;
    int m_lastNotify = -1;
    std::optional<OrderModel> m_editing;
};
