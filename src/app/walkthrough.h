#pragma once

#include <QCoro/QCoroTask>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class App;
class QObject;
class QQuickWindow;

// --walkthrough DIR: a cashier's session scripted on the running app. Signs in, opens a
// table from the table chooser, adds three products, saves the order (its kitchen tickets print),
// pays in cash with change (the receipt prints and the drawer opens); then sells two products on
// a second table and takes them by Lao QR: the code shows, the customer's bank confirms through
// the server (the simulator does it by itself when started with --laoqr-confirm-after) and the
// bill settles with its receipt; then, as a manager, adds a product with a picture, switches the
// baht on for receipts and sells the product on another table; then switches table mode off
// and on again in the system settings; then adds a network printer by hand and prints its
// test ticket; last, answers a customer's call from a table (the simulator sends one a few
// seconds after sign-in when started with --table-call-after). A screenshot of every step is
// written as DIR/NN-<step>.png. Each step is printed as it is done; the result is the exit code.
class Walkthrough
{
public:
    struct Script
    {
        QString account;
        QString password;
        QString table = QStringLiteral("2");
        // Product codes (sku), one of each added: a dish, a beer and a coffee.
        QStringList products{QStringLiteral("P001"), QStringLiteral("P026"),
                             QStringLiteral("P033")};
        // The second sale, paid by Lao QR.
        QString laoQrTable = QStringLiteral("5");
        QStringList laoQrProducts{QStringLiteral("P002"), QStringLiteral("P034")};
        QSize size{1280, 800};
        // The product the manager adds (with a picture, on the Kitchen printer) and the table
        // it is then sold on; an empty name leaves that part out.
        QString newProduct = QStringLiteral("ເຝີ ພິເສດ");
        double newProductPrice = 45000;
        QString newProductTable = QStringLiteral("3");
        // The network printer the manager adds by hand (at the kitchen printer's address) and
        // tests; an empty name leaves that part out.
        QString newPrinter = QStringLiteral("Counter");
        // Whether a customer's call from a table is awaited and answered at the end.
        bool tableCall = true;
    };

    Walkthrough(App &app, QQuickWindow &window, QString dir, Script script);

    QCoro::Task<int> run();

    // The cash handed over for a total: the next round 50,000 above it, so there is change.
    [[nodiscard]] static double cashFor(double total);

private:
    // The sale page of the main screen, or null.
    [[nodiscard]] QObject *salePage() const;
    QCoro::Task<bool> step(const QString &name);
    // Waits for a state, then shoots it as a step.
    QCoro::Task<bool> reach(QString what, std::function<bool()> done, QString shot, int ms = 10000);
    QCoro::Task<bool> waitFor(QString what, std::function<bool()> done, int ms = 10000);
    QCoro::Task<> settle(int ms);
    [[nodiscard]] QString currentScreenName() const;
    [[nodiscard]] QObject *screenController() const;
    QCoro::Task<bool> signIn();
    // Through the sale page's table button, the chooser and the table menu's "open" entry.
    QCoro::Task<bool> openTable(QString table, QString shot);
    // The second sale: a table's order saved, then paid by Lao QR and settled by the bank.
    QCoro::Task<bool> payByLaoQr();
    // The manager's part: the product added through its editor, then sold and paid in cash.
    QCoro::Task<bool> addProductAndSell();
    // The manager switches table mode off and on again on the system settings page.
    QCoro::Task<bool> switchTableModeOffAndOn();
    // The printer settings: a network printer added by hand, its test ticket, then saved.
    QCoro::Task<bool> addPrinterAndTest();
    // Waits for a customer's call from a table, opens it from the bell and confirms it.
    QCoro::Task<bool> answerTableCall();
    // After the sales: the paid receipts from the tools sheet, the newest printed again,
    // then the day's report by document.
    QCoro::Task<bool> receiptsAndReport();

    App &m_app;
    QQuickWindow &m_window;
    QString m_dir;
    Script m_script;
    int m_steps = 0;
};
