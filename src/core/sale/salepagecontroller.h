#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>

// The sale page around the catalogue and the order: its counters and header buttons, the
// scanner, and queuing the stored kitchen lines again when the page starts.
class SalePageController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(int ordersCount READ ordersCount NOTIFY countersChanged)
    Q_PROPERTY(int notifyCount READ notifyCount NOTIFY countersChanged)

public:
    explicit SalePageController(QObject *parent = nullptr);
    explicit SalePageController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] int ordersCount() const;
    [[nodiscard]] int notifyCount() const;

    // The sale page is shown: stored kitchen lines are queued for printing again (lines stored
    // before a crash would otherwise never print). Once per controller.
    Q_INVOKABLE void start();

    // The keyboard's enter key in the search field; true when the field should be cleared
    // (large screen).
    Q_INVOKABLE bool submitSearch(const QString &text, bool largeScreen);
    // The scanner's answer: opens the order screen when a shown product has a unit whose id
    // is exactly the code; adds nothing. Returns true when it opened.
    Q_INVOKABLE bool scanned(const QString &code);
    // The scan button of the search field: the scanner sheet opens.
    Q_INVOKABLE void openScanner() { Q_EMIT scannerRequested(); }
    Q_INVOKABLE void closeScanner() { Q_EMIT scannerCloseRequested(); }

    // The dock's list button: the order screen, or a notice that there is nothing to save.
    Q_INVOKABLE void viewList();
    Q_INVOKABLE void tableButton();
    // The counters: the click cue and their screen.
    Q_INVOKABLE void notifyfood(const QString &kind);
    Q_INVOKABLE void openRoute(const QString &route);
    // The large screen's QR button: the open table's ordering QR (nothing without a table).
    Q_INVOKABLE void openTableQr();
    // The phone header's menu button: the tools sheet.
    Q_INVOKABLE void openTools() { Q_EMIT toolsRequested(); }
    // The receipts of the last five days, then their list.
    Q_INVOKABLE void loadDataSaleReceiptLater();
    QCoro::Task<bool> loadDataSaleReceipt();

Q_SIGNALS:
    void countersChanged();
    // The keyboard focus should leave the search field.
    void focusClearRequested();
    void toolsRequested();
    void scannerRequested();
    void scannerCloseRequested();

protected:
    void sessionBound() override;

private:
    void onOnlineState();
    bool navigate(const QString &route);

    bool m_started = false;
    int m_lastOrders = -1;
    int m_lastNotify = -1;
};
