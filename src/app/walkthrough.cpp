#include "walkthrough.h"

#include "app.h"
#include "payments/laoqrpayment.h"
#include "payments/settlement.h"
#include "printers/printereditcontroller.h"
#include "sale/cataloguecontroller.h"
#include "sale/ordercontroller.h"
#include "sale/salepagecontroller.h"
#include "scripting.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"

#include <QCoroTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <cstdio>

Walkthrough::Walkthrough(App &app, QQuickWindow &window, QString dir, Script script)
    : m_app(app)
    , m_window(window)
    , m_dir(std::move(dir))
    , m_script(std::move(script))
{
}

double Walkthrough::cashFor(double total)
{
    return (std::floor(total / 50000) + 1) * 50000;
}

QCoro::Task<> Walkthrough::settle(int ms)
{
    co_await Scripting::pause(ms);
}

QCoro::Task<bool> Walkthrough::waitFor(QString what, std::function<bool()> done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) {
            std::fprintf(stderr, "walkthrough: %s did not happen within %d ms\n", qPrintable(what),
                         ms);
            co_return false;
        }
        co_await settle(50);
    }
    co_return true;
}

QCoro::Task<bool> Walkthrough::reach(QString what, std::function<bool()> done, QString shot, int ms)
{
    // One await per statement: GCC 12 mishandles temporaries across awaits chained in one
    // condition, and a wait could pass before its state was there.
    const bool reached = co_await waitFor(std::move(what), std::move(done), ms);
    if (!reached)
        co_return false;
    const bool shown = co_await step(shot);
    co_return shown;
}

QCoro::Task<bool> Walkthrough::step(const QString &name)
{
    co_await settle(400);
    const QString path = QDir(m_dir).absoluteFilePath(
        QStringLiteral("%1-%2.png").arg(++m_steps, 2, 10, QLatin1Char('0')).arg(name));
    co_return Scripting::writeShot(m_window, path, "walkthrough: ");
}

QString Walkthrough::currentScreenName() const
{
    QObject *screen = Scripting::topScreen(m_window);
    return screen ? screen->objectName() : QString();
}

QObject *Walkthrough::screenController() const
{
    return Scripting::topController(m_window);
}

QCoro::Task<bool> Walkthrough::signIn()
{
    const auto signInShown = [this] {
        QObject *login = screenController();
        return m_app.ready() && login && login->property("email").isValid();
    };
    const bool shown = co_await waitFor(QStringLiteral("the sign-in screen"), signInShown);
    if (!shown)
        co_return false;
    QObject *login = screenController();
    login->setProperty("email", m_script.account);
    login->setProperty("password", m_script.password);
    const bool filled = co_await step(QStringLiteral("sign-in"));
    if (!filled)
        co_return false;
    QMetaObject::invokeMethod(login, "submit");

    // A shop may be asked to choose a new password on its first sign-in; the walkthrough
    // keeps the one it has.
    auto *popup = m_window.findChild<QObject *>(QStringLiteral("changePasswordPopup"));
    const auto mainShown = [this] { return currentScreenName() == QLatin1String("mainScreen"); };
    const auto asked = [popup] { return popup && popup->property("opened").toBool(); };
    const auto answered = [&] { return mainShown() || asked(); };
    const bool signedIn = co_await waitFor(QStringLiteral("signing in"), answered);
    if (!signedIn)
        co_return false;
    if (asked()) {
        auto *change = popup->property("controller").value<QObject *>();
        change->setProperty("newPassword", m_script.password);
        change->setProperty("confirmPassword", m_script.password);
        QMetaObject::invokeMethod(change, "save");
        const bool changed = co_await waitFor(QStringLiteral("the main screen"), mainShown);
        co_return changed;
    }
    co_return true;
}

QObject *Walkthrough::salePage() const
{
    return Scripting::findItem(m_window, QStringLiteral("salePage"));
}

QCoro::Task<bool> Walkthrough::openTable(QString table, QString shot)
{
    auto *page = salePage() ? salePage()->property("page").value<SalePageController *>() : nullptr;
    if (!page) {
        std::fprintf(stderr, "walkthrough: the sale page is not there\n");
        co_return false;
    }
    page->tableButton();
    const auto chooserShown = [this] {
        return currentScreenName() == QLatin1String("tableScreen") && screenController();
    };
    const bool chooser = co_await reach(QStringLiteral("the table chooser"), chooserShown,
                                        QStringLiteral("tables"));
    if (!chooser)
        co_return false;
    QObject *tables = screenController();
    QMetaObject::invokeMethod(tables, "openMenu", Q_ARG(QString, table));
    const bool menu = co_await step(QStringLiteral("table-menu"));
    if (!menu)
        co_return false;
    QMetaObject::invokeMethod(tables, "runEntry", Q_ARG(QString, QStringLiteral("1")),
                              Q_ARG(QString, table));
    LogicBloc &logic = m_app.logicBloc();
    const auto opened = [&] {
        return currentScreenName() == QLatin1String("mainScreen")
            && logic.state().tableopen == table;
    };
    const bool shown = co_await reach(QStringLiteral("table ") + table + QStringLiteral(" opening"),
                                      opened, shot);
    co_return shown;
}

QCoro::Task<int> Walkthrough::run()
{
    if (!QDir().mkpath(m_dir) || m_script.account.isEmpty()) {
        std::fprintf(stderr, "walkthrough: needs an output folder and an account\n");
        co_return 1;
    }
    m_window.resize(m_script.size);
    LogicBloc &logic = m_app.logicBloc();
    OnlineBloc &online = m_app.onlineBloc();

    if (!co_await signIn())
        co_return 1;
    QObject *main = screenController();
    const auto catalogueShown
        = [&] { return !logic.state().products.isEmpty() && !main->property("loading").toBool(); };
    if (!co_await reach(QStringLiteral("the catalogue"), catalogueShown, QStringLiteral("main"),
                        15000))
        co_return 1;

    // Open a table from the table chooser and build its order from the catalogue.
    const QString table = m_script.table;
    if (!co_await openTable(table, QStringLiteral("table-open")))
        co_return 1;
    auto *catalogue = salePage()->property("catalogue").value<CatalogueController *>();
    auto *order = salePage()->property("order").value<OrderController *>();
    if (!catalogue || !order) {
        std::fprintf(stderr, "walkthrough: the sale page has no catalogue or order\n");
        co_return 1;
    }

    for (const QString &sku : std::as_const(m_script.products)) {
        const QList<ProductModel> &products = logic.state().products;
        const auto product = std::find_if(products.cbegin(), products.cend(),
                                          [&](const ProductModel &p) { return p.sku == sku; });
        if (product == products.cend() || !catalogue->addToCart(*product)) {
            std::fprintf(stderr, "walkthrough: product %s could not be added\n", qPrintable(sku));
            co_return 1;
        }
        if (!co_await step(QStringLiteral("add-") + sku))
            co_return 1;
    }

    // Save: the order goes to the server and one kitchen ticket per line to its printer.
    std::optional<OrderController::SaveOutcome> saved;
    const QMetaObject::Connection onSaved
        = QObject::connect(order, &OrderController::orderSaved,
                           [&saved](OrderController::SaveOutcome outcome) { saved = outcome; });
    order->save();
    const auto saveAnswered = [&] { return saved.has_value(); };
    const bool savedInTime = co_await waitFor(QStringLiteral("the order save"), saveAnswered);
    QObject::disconnect(onSaved);
    if (!savedInTime || *saved != OrderController::SaveOutcome::Saved) {
        std::fprintf(stderr, "walkthrough: the order was not saved\n");
        co_return 1;
    }
    const auto ticketsPrinted = [&] { return online.state().orderoflineitem.isEmpty(); };
    if (!co_await reach(QStringLiteral("the kitchen tickets"), ticketsPrinted,
                        QStringLiteral("saved"), 30000))
        co_return 1;

    // The table again, with its saved order, and on to the payment screen.
    if (!co_await openTable(table, QStringLiteral("table-reopened")))
        co_return 1;
    if (logic.state().ordersdoc.isEmpty() || logic.state().ordersdoc.first().hasUnsavedLine()) {
        std::fprintf(stderr, "walkthrough: table %s did not show its saved order\n",
                     qPrintable(table));
        co_return 1;
    }
    const double total = ordersTotal(logic.state().ordersdoc);
    order->pay();
    const auto paymentShown
        = [this] { return currentScreenName() == QLatin1String("receiptScreen"); };
    if (!co_await reach(QStringLiteral("the payment screen"), paymentShown,
                        QStringLiteral("payment")))
        co_return 1;
    QObject *pay = screenController();
    QMetaObject::invokeMethod(pay, "openMethodSheet");
    if (!co_await step(QStringLiteral("payment-methods")))
        co_return 1;
    QMetaObject::invokeMethod(pay, "chooseMethod", Q_ARG(QString, QStringLiteral("01")));
    const QString cash = QString::number(qint64(cashFor(total)));
    for (const QChar key : cash)
        QMetaObject::invokeMethod(pay, "press", Q_ARG(QString, QString(key)));
    if (!co_await step(QStringLiteral("cash-") + cash))
        co_return 1;

    // Settle: the sale is posted, the receipt printed, the drawer opened, the screen left.
    QMetaObject::invokeMethod(pay, "confirm");
    Settlement *settlement = &m_app.session()->settlement();
    SaleBusy &busy = m_app.session()->busy();
    const auto settled = [&] {
        return currentScreenName() == QLatin1String("mainScreen")
            && logic.state().ordersdoc.isEmpty() && !busy.isBusy();
    };
    if (!co_await waitFor(QStringLiteral("the settlement"), settled))
        co_return 1;
    const auto printed = [&] { return settlement && !settlement->isPrinting(); };
    if (!co_await reach(QStringLiteral("the receipt and the drawer"), printed,
                        QStringLiteral("settled"), 30000))
        co_return 1;
    std::printf("walkthrough: table %s, total %s, paid %s, change %s\n", qPrintable(table),
                qPrintable(QString::number(qint64(total))), qPrintable(cash),
                qPrintable(QString::number(qint64(cashFor(total) - total))));
    std::fflush(stdout);
    if (!co_await payByLaoQr())
        co_return 1;
    if (!m_script.newProduct.isEmpty() && !co_await addProductAndSell())
        co_return 1;
    if (!co_await receiptsAndReport())
        co_return 1;
    if (!co_await switchTableModeOffAndOn())
        co_return 1;
    if (!m_script.newPrinter.isEmpty() && !co_await addPrinterAndTest())
        co_return 1;
    if (m_script.tableCall && !co_await answerTableCall())
        co_return 1;
    co_return 0;
}

QCoro::Task<bool> Walkthrough::addPrinterAndTest()
{
    LogicBloc &logic = m_app.logicBloc();
    OnlineBloc &online = m_app.onlineBloc();
    // The new printer sits at the kitchen printer's address: one virtual printer in the demo.
    const QList<PrinterConfig> printers = logic.state().printers;
    const auto network
        = std::find_if(printers.cbegin(), printers.cend(),
                       [](const PrinterConfig &p) { return p.model == QLatin1String("Ethernet"); });
    if (network == printers.cend()) {
        std::fprintf(stderr, "walkthrough: no network printer to take the address of\n");
        co_return false;
    }
    const QString host = network->ipAddress;
    const int port = network->port;
    m_app.navigator()->push(QStringLiteral("setprinter"));
    const auto listShown
        = [this] { return currentScreenName() == QLatin1String("setPrinterPage"); };
    if (!co_await reach(QStringLiteral("the printer settings"), listShown,
                        QStringLiteral("printers")))
        co_return false;
    QMetaObject::invokeMethod(screenController(), "addPrinter");
    const auto editorShown
        = [this] { return currentScreenName() == QLatin1String("createPrinterPage"); };
    if (!co_await waitFor(QStringLiteral("the printer editor"), editorShown))
        co_return false;
    QPointer<PrinterEditController> editor
        = qobject_cast<PrinterEditController *>(screenController());
    if (!editor) {
        std::fprintf(stderr, "walkthrough: the printer editor has no controller\n");
        co_return false;
    }
    editor->setName(m_script.newPrinter);
    editor->setIpAddress(host);
    editor->setPort(QString::number(port));
    editor->setPrintkitchen(true);
    if (!co_await step(QStringLiteral("printer-new")))
        co_return false;

    // PRINT TEST: the example ticket goes through the kitchen queue to the new printer.
    editor->testPrint();
    const auto tested = [&] {
        return editor && !editor->testRunning() && online.state().orderoflineitem.isEmpty();
    };
    if (!co_await reach(QStringLiteral("the test ticket"), tested, QStringLiteral("printer-test"),
                        30000))
        co_return false;

    editor->save();
    const QString name = m_script.newPrinter;
    const auto saved = [&] {
        const QList<PrinterConfig> &now = logic.state().printers;
        return listShown() && std::any_of(now.cbegin(), now.cend(), [&](const PrinterConfig &p) {
                   return p.name == name;
               });
    };
    if (!co_await reach(QStringLiteral("the saved printer"), saved,
                        QStringLiteral("printer-saved")))
        co_return false;
    m_app.navigator()->pop();
    std::printf("walkthrough: printer %s added at %s:%d and tested\n", qPrintable(name),
                qPrintable(host), port);
    std::fflush(stdout);
    co_return true;
}

QCoro::Task<bool> Walkthrough::addProductAndSell()
{
    LogicBloc &logic = m_app.logicBloc();
    OnlineBloc &online = m_app.onlineBloc();
    QObject *main = screenController();
    if (!main) {
        std::fprintf(stderr, "walkthrough: no main screen for the products page\n");
        co_return false;
    }
    QMetaObject::invokeMethod(main, "_onDrawerSelect",
                              Q_ARG(QString, QStringLiteral("dataproduct")));
    if (!co_await step(QStringLiteral("products")))
        co_return false;

    // The editor: a name, a price, the kitchen printer and a picture from a file.
    m_app.navigator()->push(QStringLiteral("productadd"),
                            {{QStringLiteral("mode"), QStringLiteral("add")}});
    const auto editorShown
        = [this] { return currentScreenName() == QLatin1String("productAddScreen"); };
    if (!co_await waitFor(QStringLiteral("the product editor"), editorShown))
        co_return false;
    QObject *editor = screenController();
    QTemporaryDir pictures;
    QImage picture(480, 320, QImage::Format_RGB32);
    picture.fill(QColor(0xE6, 0x7E, 0x22));
    const QString file = pictures.filePath(QStringLiteral("pho.png"));
    if (!editor || !picture.save(file)) {
        std::fprintf(stderr, "walkthrough: the product editor cannot be filled\n");
        co_return false;
    }
    editor->setProperty("name", m_script.newProduct);
    editor->setProperty("salePrice", QString::number(m_script.newProductPrice, 'f', 0));
    editor->setProperty("printer", QStringLiteral("Kitchen"));
    QMetaObject::invokeMethod(editor, "addPictures",
                              Q_ARG(QList<QUrl>, {QUrl::fromLocalFile(file)}));
    if (!co_await step(QStringLiteral("product-new")))
        co_return false;
    QMetaObject::invokeMethod(editor, "save");
    const auto added = [&]() -> const ProductModel * {
        for (const ProductModel &p : logic.state().products) {
            if (p.name == m_script.newProduct && !p.images.isEmpty())
                return &p;
        }
        return nullptr;
    };
    const auto saved
        = [&] { return currentScreenName() == QLatin1String("mainScreen") && added() != nullptr; };
    if (!co_await reach(QStringLiteral("the saved product"), saved, QStringLiteral("product-saved"),
                        20000))
        co_return false;
    const ProductModel product = *added();

    // A second currency on the receipts: the baht.
    QMetaObject::invokeMethod(main, "_onDrawerSelect",
                              Q_ARG(QString, QStringLiteral("ExchangeRate")));
    QObject *ratesPage = Scripting::findItem(m_window, QStringLiteral("exchangeRateScreen"));
    QObject *rates = ratesPage ? ratesPage->property("controller").value<QObject *>() : nullptr;
    if (!rates) {
        std::fprintf(stderr, "walkthrough: no exchange-rates page\n");
        co_return false;
    }
    QMetaObject::invokeMethod(rates, "setActive", Q_ARG(int, 0), Q_ARG(bool, true));
    if (!co_await step(QStringLiteral("rates")))
        co_return false;

    // Sold on another table: saved with its kitchen ticket, then paid in cash.
    QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("home")));
    const QString table = m_script.newProductTable;
    if (!co_await openTable(table, QStringLiteral("table-open")))
        co_return false;
    auto *catalogue = salePage()->property("catalogue").value<CatalogueController *>();
    auto *order = salePage()->property("order").value<OrderController *>();
    if (!catalogue || !order || !catalogue->addToCart(product)) {
        std::fprintf(stderr, "walkthrough: the new product could not be added\n");
        co_return false;
    }
    if (!co_await step(QStringLiteral("add-") + product.sku))
        co_return false;
    std::optional<OrderController::SaveOutcome> outcome;
    const QMetaObject::Connection onSaved
        = QObject::connect(order, &OrderController::orderSaved,
                           [&outcome](OrderController::SaveOutcome o) { outcome = o; });
    order->save();
    const bool answered
        = co_await waitFor(QStringLiteral("the order save"), [&] { return outcome.has_value(); });
    QObject::disconnect(onSaved);
    if (!answered || *outcome != OrderController::SaveOutcome::Saved) {
        std::fprintf(stderr, "walkthrough: the new product's order was not saved\n");
        co_return false;
    }
    if (!co_await reach(
            QStringLiteral("the kitchen ticket"),
            [&] { return online.state().orderoflineitem.isEmpty(); }, QStringLiteral("saved"),
            30000))
        co_return false;
    if (!co_await openTable(table, QStringLiteral("table-reopened")))
        co_return false;
    const double total = ordersTotal(logic.state().ordersdoc);
    order->pay();
    if (!co_await reach(
            QStringLiteral("the payment screen"),
            [this] { return currentScreenName() == QLatin1String("receiptScreen"); },
            QStringLiteral("payment")))
        co_return false;
    QObject *pay = screenController();
    QMetaObject::invokeMethod(pay, "chooseMethod", Q_ARG(QString, QStringLiteral("01")));
    const QString cash = QString::number(qint64(cashFor(total)));
    for (const QChar key : cash)
        QMetaObject::invokeMethod(pay, "press", Q_ARG(QString, QString(key)));
    if (!co_await step(QStringLiteral("cash-") + cash))
        co_return false;
    QMetaObject::invokeMethod(pay, "confirm");
    Settlement *settlement = &m_app.session()->settlement();
    SaleBusy &busy = m_app.session()->busy();
    const auto settled = [&] {
        return currentScreenName() == QLatin1String("mainScreen")
            && logic.state().ordersdoc.isEmpty() && !busy.isBusy();
    };
    if (!co_await waitFor(QStringLiteral("the settlement"), settled))
        co_return false;
    if (!co_await reach(
            QStringLiteral("the receipt and the drawer"),
            [&] { return settlement && !settlement->isPrinting(); }, QStringLiteral("settled"),
            30000))
        co_return false;
    std::printf("walkthrough: new product %s on table %s, total %s, paid %s\n",
                qPrintable(product.sku), qPrintable(table),
                qPrintable(QString::number(qint64(total))), qPrintable(cash));
    std::fflush(stdout);
    co_return true;
}

QCoro::Task<bool> Walkthrough::payByLaoQr()
{
    LogicBloc &logic = m_app.logicBloc();
    OnlineBloc &online = m_app.onlineBloc();
    Session *session = m_app.session();
    const QString table = m_script.laoQrTable;
    if (!co_await openTable(table, QStringLiteral("laoqr-table-open")))
        co_return false;
    auto *catalogue = salePage()->property("catalogue").value<CatalogueController *>();
    auto *order = salePage()->property("order").value<OrderController *>();
    for (const QString &sku : std::as_const(m_script.laoQrProducts)) {
        const QList<ProductModel> &products = logic.state().products;
        const auto product = std::find_if(products.cbegin(), products.cend(),
                                          [&](const ProductModel &p) { return p.sku == sku; });
        if (product == products.cend() || !catalogue->addToCart(*product)) {
            std::fprintf(stderr, "walkthrough: product %s could not be added\n", qPrintable(sku));
            co_return false;
        }
        if (!co_await step(QStringLiteral("add-") + sku))
            co_return false;
    }
    std::optional<OrderController::SaveOutcome> saved;
    const QMetaObject::Connection onSaved
        = QObject::connect(order, &OrderController::orderSaved,
                           [&saved](OrderController::SaveOutcome outcome) { saved = outcome; });
    order->save();
    const auto saveAnswered = [&] { return saved.has_value(); };
    const bool savedInTime = co_await waitFor(QStringLiteral("the order save"), saveAnswered);
    QObject::disconnect(onSaved);
    if (!savedInTime || *saved != OrderController::SaveOutcome::Saved) {
        std::fprintf(stderr, "walkthrough: the second order was not saved\n");
        co_return false;
    }
    const auto ticketsPrinted = [&] { return online.state().orderoflineitem.isEmpty(); };
    if (!co_await reach(QStringLiteral("the kitchen tickets"), ticketsPrinted,
                        QStringLiteral("laoqr-saved"), 30000))
        co_return false;
    if (!co_await openTable(table, QStringLiteral("laoqr-table-reopened")))
        co_return false;
    if (logic.state().ordersdoc.isEmpty()) {
        std::fprintf(stderr, "walkthrough: table %s did not show its saved order\n",
                     qPrintable(table));
        co_return false;
    }
    const double total = ordersTotal(logic.state().ordersdoc);

    // The shop takes Lao QR: the method sheet offers it.
    for (int i = 0; i < 2 && !online.state().laoqrcodepayer(); ++i)
        online.add(IsconfirmPrint{QStringLiteral("laoqrcodepayerbool")});
    order->pay();
    const auto paymentShown
        = [this] { return currentScreenName() == QLatin1String("receiptScreen"); };
    if (!co_await reach(QStringLiteral("the payment screen"), paymentShown,
                        QStringLiteral("laoqr-payment")))
        co_return false;
    QObject *pay = screenController();
    QMetaObject::invokeMethod(pay, "openMethodSheet");
    if (!co_await step(QStringLiteral("laoqr-payment-methods")))
        co_return false;
    LaoQrPayment &laoQr = session->laoQr();
    QMetaObject::invokeMethod(pay, "chooseMethod", Q_ARG(QString, QStringLiteral("06")));
    const auto codeShown = [&] { return laoQr.popupOpen(); };
    if (!co_await reach(QStringLiteral("the Lao QR code"), codeShown, QStringLiteral("laoqr-code")))
        co_return false;
    const QString code = laoQr.payload();

    // The customer pays; the bank's confirmation settles the bill by itself.
    Settlement *settlement = &session->settlement();
    SaleBusy &busy = session->busy();
    const auto settled = [&] {
        return currentScreenName() == QLatin1String("mainScreen") && !laoQr.popupOpen()
            && logic.state().ordersdoc.isEmpty() && !busy.isBusy();
    };
    if (!co_await waitFor(QStringLiteral("the bank's confirmation and the settlement"), settled,
                          30000)) {
        std::fprintf(stderr,
                     "walkthrough: no confirmation came (a simulator confirms by itself "
                     "with --laoqr-confirm-after)\n");
        co_return false;
    }
    const auto printed = [&] { return !settlement->isPrinting(); };
    if (!co_await reach(QStringLiteral("the receipt and the drawer"), printed,
                        QStringLiteral("laoqr-settled"), 30000))
        co_return false;
    std::printf("walkthrough: table %s, total %s, paid by Lao QR, code %s\n", qPrintable(table),
                qPrintable(QString::number(qint64(total))), qPrintable(code));
    std::fflush(stdout);
    co_return true;
}
