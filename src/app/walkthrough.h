#pragma once

#include "inputdriver.h"

#include <QCoro/QCoroTask>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class App;
class QObject;
class QQuickItem;
class QQuickWindow;

// --walkthrough DIR: a cashier's and a manager's session on the running app, done as a person
// does it: every step is a click at the centre of what shows, keys typed, the wheel or a drag,
// on the window (InputDriver). Nothing moves on by calling the app; the run only reads what
// the screens and the state show. A step whose target is hidden, disabled, off screen or
// covered fails, naming what took the click.
//
// The session: the language switched on the sign-in screen and back; sign in; open a table
// from the table chooser, add three products, save (the kitchen tickets print), pay in cash
// with change (the receipt prints and the drawer opens); sell two products on a second table
// and take them by Lao QR, which the shop first switches on in its system settings (the
// customer's bank confirms through the server: the simulator does it by itself when started
// with --laoqr-confirm-after); as a manager, add a product with a picture chosen in the file
// dialog, export the catalogue and import it again, open the branch and warehouse list from
// the drawer, switch the baht on for receipts and sell the product on another table; print the
// newest paid receipt again and show a report for a range of days picked in the calendar; change
// the language from the settings and back; switch table mode off and on again; add a network
// printer by hand and print its test ticket; last, answer a customer's call from a table (the
// simulator sends one a few seconds after sign-in when started with --table-call-after). A
// screenshot of every step is written as DIR/NN-<step>.png. Each step is printed as it is done; the
// result is the exit code.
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
    // -- A person's hands on the window. Each prints why it failed and returns false (or null).
    // An item a person can click now: shown, opaque, enabled, inside the window and at rest
    // (not moving between two looks: a page sliding in or a sheet opening has finished).
    QCoro::Task<QQuickItem *> shown(QString name, int ms = 10000);
    // The first item showing that text (under the named item when within is given).
    QCoro::Task<QQuickItem *> shownText(QString text, QString within = {}, int ms = 10000);
    QCoro::Task<bool> tap(QString name, int ms = 10000);
    QCoro::Task<bool> tapItem(QQuickItem *item);
    QCoro::Task<bool> tapText(QString text, QString within = {});
    // A text field clicked, emptied (select all, delete) and typed into.
    QCoro::Task<bool> fill(QString field, QString text);
    QCoro::Task<bool> pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The drawer opened with its button and the entry of that key chosen (its group opened
    // first when it has one).
    QCoro::Task<bool> drawerTo(QString key, QString group = {});
    // A file chosen in the file dialog that is open: the path typed in its location field.
    // path is the caller's and lives while this is awaited (this compiler destroys a coroutine's
    // by-value string here twice).
    QCoro::Task<bool> chooseFile(const QString &path);
    bool failed(const QString &why);

    // -- Looking.
    QCoro::Task<bool> step(const QString &name);
    // Waits for a state, then shoots it as a step.
    QCoro::Task<bool> reach(QString what, std::function<bool()> done, QString shot, int ms = 10000);
    QCoro::Task<bool> waitFor(QString what, std::function<bool()> done, int ms = 10000);
    QCoro::Task<> settle(int ms);
    [[nodiscard]] QString currentScreenName() const;

    // -- The session's parts.
    // The language switched to English and back on the sign-in screen, then the sign-in.
    QCoro::Task<bool> signIn();
    // Through the sale page's table button, the chooser and the table menu's "open" entry.
    QCoro::Task<bool> openTable(QString table, QString shot);
    // A product found with the sale screen's search and its card clicked.
    QCoro::Task<bool> addProduct(QString sku);
    // The order saved with the order panel's button; its kitchen tickets printed.
    QCoro::Task<bool> saveOrder(QString shot);
    // The payment screen from the order panel, cash typed on its keypad, confirmed; the receipt
    // printed. Returns the cash given, or 0 when it failed.
    QCoro::Task<double> payCash(double total, bool showMethods);
    // The shop switches Lao QR on in its system settings.
    QCoro::Task<bool> switchLaoQrOn();
    // The second sale: a table's order saved, then paid by Lao QR and settled by the bank.
    QCoro::Task<bool> payByLaoQr();
    // The manager's part: the product added through its editor, then sold and paid in cash.
    QCoro::Task<bool> addProductAndSell();
    // The catalogue exported to a file chosen in the save dialog, then imported again; then
    // the branch and warehouse list opened from the drawer and closed.
    QCoro::Task<bool> exportAndImportCatalogue();
    // The language changed from the settings and back; the open screen stays.
    QCoro::Task<bool> languageFromSettings();
    // The manager switches table mode off and on again on the system settings page.
    QCoro::Task<bool> switchTableModeOffAndOn();
    // The printer settings: a network printer added by hand, its test ticket, then saved.
    QCoro::Task<bool> addPrinterAndTest();
    // Waits for a customer's call from a table, opens it from the bell and confirms it.
    QCoro::Task<bool> answerTableCall();
    // After the sales: the paid receipts, the newest printed again, then the report of a range
    // of days chosen in the calendar.
    QCoro::Task<bool> receiptsAndReport();

    App &m_app;
    QQuickWindow &m_window;
    InputDriver m_input;
    QString m_dir;
    Script m_script;
    int m_steps = 0;
};
