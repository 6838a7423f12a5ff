/*
 * Drives the running program through its own screens, pictures each state and turns the outcome
 * into a process exit code. run() loops over sizes and languages for the signed-out screens;
 * shootMainScreen() then signs in once and repeats that loop for the signed-in ones. Each scenario
 * opens something by route, by invoked method or by direct call and passes a name to shoot(),
 * which waits, checks the layout and writes the file. The scenarios share one window and one
 * screen stack, so what is opened has to be closed before the next shot. Results are combined with
 * &=, so a failed shot does not stop those after it.
 */
#include "screencapture.h"

#include "api/servicelogin.h"
#include "app.h"
#include "layoutcheck.h"
#include "feedback/printprogressux.h"
#include "feedback/progressnotifier.h"
#include "feedback/saveux.h"
#include "feedback/toastui.h"
#include "payments/laoqrpagecontroller.h"
#include "payments/laoqrpayment.h"
#include "sale/cataloguecontroller.h"
#include "sale/ordercontroller.h"
#include "sale/salepagecontroller.h"
#include "scripting.h"
#include "shell/languagerules.h"
#include "signin/registercontroller.h"
#include "state/logicbloc.h"
#include "utils/json.h"
#include "utils/numberformat.h"

#include <QCoroTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

// The app and the window are kept by reference, so both must outlive this object and a run() that
// is still suspended.
ScreenCapture::ScreenCapture(App &app, QQuickWindow &window, QString dir)
    : m_app(app)
    , m_window(window)
    , m_dir(std::move(dir))
{
}

// The list is built on the first call and kept, so a later change of the environment variable has
// no effect.
const QList<QSize> &ScreenCapture::sizes()
{
    // RUKVAD_CAPTURE_SIZES ("1280x800,390x844") shoots only those sizes.
    static const QList<QSize> list = [] {
        QList<QSize> chosen;
        const QString wanted = qEnvironmentVariable("RUKVAD_CAPTURE_SIZES");
        for (const QString &piece : wanted.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // "390x844" splits into two parts and gives 390 and 844. "390", "1x2x3" or "ax844"
            // leaves a zero, because toInt() gives 0 for text that is no number, and the piece is
            // dropped below.
            const QStringList wh = piece.trimmed().split(QLatin1Char('x'));
            const int w = wh.size() == 2 ? wh[0].toInt() : 0;
            const int h = wh.size() == 2 ? wh[1].toInt() : 0;
            if (w > 0 && h > 0)
                chosen << QSize(w, h);
        }
        // A variable that is unset, or holds no usable size, leads to the four default sizes, so a
        // capture never ends up with nothing to shoot.
        if (chosen.isEmpty())
            chosen = {QSize(390, 844), QSize(600, 900), QSize(1024, 768), QSize(1280, 800)};
        return chosen;
    }();
    return list;
}

// Of the default sizes 390 is left out, while 600, 1024 and 1280 are checked; the bound itself
// counts as a till screen.
bool ScreenCapture::checksLayout(QSize size)
{
    // The till's own screens: a narrow tablet, a small laptop and the counter PC. The phone
    // size is shot, and its layout is the phone's own.
    return size.width() >= 600;
}

QCoro::Task<> ScreenCapture::settle(int ms)
{
    // A short settle ends once the scene has drawn no frame for a while (an opening sheet or a
    // page's slide has come to rest); a long one waits for the server and stays as long.
    if (ms > 400) {
        // The server's answer may come after a spell without any drawing, so a long wait must not
        // end early on a still scene.
        co_await Scripting::pause(ms);
        co_return;
    }
    // The default of 350 comes here, as does any value up to 400; settle(600) and above take the
    // fixed pause.
    co_await Scripting::restFrames(m_window, 90, ms);
}

// Gives no result: after the time limit it returns just the same, so callers look up "mainScreen"
// themselves and handle null.
QCoro::Task<> ScreenCapture::openMainScreen()
{
    m_app.navigator()->push(QStringLiteral("home"));
    // The catalogue arrives and the loading view gives way after its one-second wait.
    const LogicBloc &logic = m_app.logicBloc();
    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms for up to eight seconds until the controller exists, is no longer loading
    // and the catalogue has products. With an empty catalogue the loop runs to its limit.
    while (clock.elapsed() < 8000) {
        // Looked up afresh on each pass, since the screen may not be there yet on the first one.
        QObject *main = Scripting::findItem(m_window, QStringLiteral("mainScreen"));
        QObject *controller = main ? main->property("controller").value<QObject *>() : nullptr;
        if (controller && !controller->property("loading").toBool()
            && !logic.state().products.isEmpty())
            break;
        co_await Scripting::pause(50);
    }
    co_await Scripting::restFrames(m_window, 150, 1500);
}

QObject *ScreenCapture::screenController() const
{
    return Scripting::topController(m_window);
}

// The number of valid arguments picks the call: closeDialogs gets none, showSendMailDialog one,
// showChangePasswordPopup two. An invalid QVariant counts as left out, so it cannot be passed on
// as a first and only argument. The returned bool says whether the function could be called, not
// what it answered.
bool ScreenCapture::callRoot(const char *function, const QVariant &arg, const QVariant &second)
{
    // Takes the function's return value, which QML functions without declared types hand back as a
    // QVariant; it is not used further.
    QVariant result;
    if (second.isValid())
        return QMetaObject::invokeMethod(&m_window, function, Q_RETURN_ARG(QVariant, result),
                                         Q_ARG(QVariant, arg), Q_ARG(QVariant, second));
    if (arg.isValid())
        return QMetaObject::invokeMethod(&m_window, function, Q_RETURN_ARG(QVariant, result),
                                         Q_ARG(QVariant, arg));
    return QMetaObject::invokeMethod(&m_window, function, Q_RETURN_ARG(QVariant, result));
}

const QStringList &ScreenCapture::languages()
{
    static const QStringList codes = LanguageRules::supportedLocales();
    return codes;
}

// Sets the three things that must agree for a shot: the program's locale, the code given to the
// inspector and the file name suffix. The first language has an empty suffix, "th" gives "-th".
// languages() must not be empty, as first() needs an element.
void ScreenCapture::useLanguage(const QString &code)
{
    m_app.setLocale(code);
    m_language = code;
    m_suffix = code == languages().first() ? QString() : QLatin1Char('-') + code;
}

// The name is taken by value because the coroutine suspends before using it, and a reference to a
// caller's temporary might no longer be valid by then.
QCoro::Task<bool> ScreenCapture::shoot(QString name, QSize size)
{
    co_await settle();
    if (m_inspect)
        m_inspect(name, m_language);
    if (checksLayout(size)) {
        // Gives for example "sale-order-th-1280x800". The two-argument arg() fills %1 and %2 in
        // one pass, so the later calls fill %3 and %4.
        const QString shot = QStringLiteral("%1%2-%3x%4").arg(name, m_suffix).arg(size.width()).arg(size.height());
        // Faults are only collected here and do not change this shot's result; run() prints them
        // and fails the capture at the end.
        for (const QString &fault : LayoutCheck::problems(m_window))
            m_layoutFaults << shot + QStringLiteral(": ") + fault;
    }
    const QString path = QDir(m_dir).absoluteFilePath(
        QStringLiteral("%1%2-%3x%4.png").arg(name, m_suffix).arg(size.width()).arg(size.height()));
    if (!m_writePictures)
        co_return true;
    co_return Scripting::writeShot(m_window, path);
}

// Relies on pop() returning false once only the first screen is left; that is what ends the loop.
void ScreenCapture::popToStart()
{
    while (m_app.navigator()->pop()) { }
}

QCoro::Task<int> ScreenCapture::run()
{
    // mkpath() also succeeds for a directory that already exists, so a second capture can go to
    // the same place.
    if (!QDir().mkpath(m_dir))
        co_return 1;
    bool ok = true;
    // Kept because useLanguage() changes the program's locale for each shot; it is put back only
    // after the signed-in shots, which switch languages too.
    const QString startLocale = m_app.locale();
    for (const QSize &size : sizes()) {
        m_window.resize(size);
        // Every text of a shot is in its language, those the core hands out too: the language
        // changes before anything is opened.
        for (const QString &code : languages()) {
            useLanguage(code);
            // With &= the call is made whatever ok holds; with ok && it would be skipped after the
            // first failure and the rest of the pictures would be missing.
            ok &= co_await shootScreens(size);
        }
    }
    // Called once, outside the loops, because it signs in and then goes through sizes and
    // languages itself.
    ok &= co_await shootMainScreen();
    m_app.setLocale(startLocale);
    if (!m_layoutFaults.isEmpty()) {
        std::fprintf(stderr, "%d layout fault(s): things to click that overlap or leave the window\n",
                     int(m_layoutFaults.size()));
        for (const QString &fault : std::as_const(m_layoutFaults))
            std::fprintf(stderr, "  %s\n", qPrintable(fault));
        // Layout faults give exit code 1 even when each picture was written.
        ok = false;
    }
    co_return ok ? 0 : 1;
}

// Expects the stack at its first screen, which is shot as "start" and later lies behind the
// dialogs and toasts.
QCoro::Task<bool> ScreenCapture::shootScreens(QSize size)
{
    bool ok = true;
    co_await settle();
    ok &= co_await shoot(QStringLiteral("start"), size);

    for (const QString &route : m_app.session()->router().routes()) {
        // Routes are opened without parameters, and the route's name becomes the shot's name.
        // Going back after each one keeps the next from being stacked on top of it.
        m_app.navigator()->push(route);
        ok &= co_await shoot(route, size);
        popToStart();
    }

    // The sign-in family's dialogs: the forced and the offered password change, and the
    // account-created notice. The forced one arrives with the mailed code filled in.
    callRoot("showChangePasswordPopup", QStringLiteral("login"),
             QVariantMap{{QStringLiteral("username"), QStringLiteral("demo@rukvad.la")},
                         {QStringLiteral("password"), QStringLiteral("123456")}});
    ok &= co_await shoot(QStringLiteral("dialog-change-password-login"), size);
    // Each dialog is closed before the next one opens, otherwise the following shot would show
    // both.
    callRoot("closeDialogs");
    callRoot("showChangePasswordPopup", QStringLiteral("change"),
             QVariantMap{{QStringLiteral("username"), QStringLiteral("demo@rukvad.la")}});
    ok &= co_await shoot(QStringLiteral("dialog-change-password"), size);
    callRoot("closeDialogs");
    callRoot("showSendMailDialog", RegisterController::createdMessage());
    ok &= co_await shoot(QStringLiteral("dialog-account-created"), size);
    callRoot("closeDialogs");

    SaveUX::showSavingDialog();
    ok &= co_await shoot(QStringLiteral("dialog-saving"), size);
    SaveUX::closeSavingDialog();

    // The printer test page's dialog, as the printer screens will show it.
    //: Thai original; faithful translation
    const QString wait = tr("Please wait a moment");
    //: Thai original; faithful translation
    PrintProgressUX::showSavingDialog(wait, tr("Testing the printer..."));
    ok &= co_await shoot(QStringLiteral("dialog-printing"), size);
    PrintProgressUX::closeSavingDialog();

    // No value stands for progress that is not known yet. The same dialog stays open for both
    // shots, and only the notifier's value changes between them.
    progressNotifier()->setValue(std::nullopt);
    ToastUi::showProgressDialog([] {});
    ok &= co_await shoot(QStringLiteral("dialog-progress-waiting"), size);
    // 0.426 is 42.6 percent, which rounds to the 43 in the shot's name, so the picture also shows
    // how a fraction is rounded.
    progressNotifier()->setValue(0.426);
    ok &= co_await shoot(QStringLiteral("dialog-progress-43"), size);
    ToastUi::closeProgressDialog();
    // The notifier is shared, so the value is cleared before the next dialog opens.
    progressNotifier()->setValue(std::nullopt);

    // A free function, not the ToastUi one used above, though both are closed with
    // ToastUi::closeProgressDialog().
    showProgressDialog();
    ok &= co_await shoot(QStringLiteral("dialog-loading"), size);
    ToastUi::closeProgressDialog();

    // Sample messages, as callers pass them.
    //: Lao original; faithful translation. A sample message of the screenshots
    ToastUi::showGlassPopup(tr("Cannot connect to the printer."), QStringLiteral("warning"));
    ok &= co_await shoot(QStringLiteral("dialog-glass"), size);
    callRoot("closeDialogs");

    //: Lao original; faithful translation. A sample message of the screenshots
    const QString question = tr("Do you want to delete this item?");
    //: Lao original; faithful translation. A sample title of the screenshots
    const QString title = tr("Confirm");
    // The task is kept and not awaited yet: it ends only when the question is closed, so awaiting
    // it here would wait for an answer that nobody gives.
    auto confirm = ToastUi::showAnimatedConfirmDialogglass(question, {}, {}, title);
    ok &= co_await shoot(QStringLiteral("dialog-confirm"), size);
    callRoot("closeDialogs");
    // The dialog is closed by now, so the task can finish before its question and title go out of
    // scope.
    co_await confirm;

    // Two toasts are raised before the one shot, so the picture shows them together.
    ToastUi::showTopCustomToast();
    //: Lao original; faithful translation. A sample message of the screenshots
    ToastUi::showCustomToast(tr("Please choose a product"));
    ok &= co_await shoot(QStringLiteral("toast-custom"), size);
    callRoot("clearToasts");

    SaveUX::showResultSnack(true);
    ok &= co_await shoot(QStringLiteral("toast-saved"), size);
    callRoot("clearToasts");

    // The failure notice and the popup share a picture in the same way.
    SaveUX::showResultSnack(false);
    //: Lao original; faithful translation. A sample message of the screenshots
    ToastUi::showGlobalPopup(tr("Cannot connect to the server"));
    ok &= co_await shoot(QStringLiteral("toast-failed"), size);
    callRoot("clearToasts");
    co_return ok;
}

QCoro::Task<bool> ScreenCapture::shootMainScreen()
{
    // The main screen needs a signed-in shop: the demo hands the capture its account.
    const QString account = qEnvironmentVariable("RUKVAD_CAPTURE_ACCOUNT");
    const QString password = qEnvironmentVariable("RUKVAD_CAPTURE_PASSWORD");
    // Having no account to use is a normal way to run the capture, so this counts as success and
    // leaves the exit code alone.
    if (account.isEmpty() || !m_app.account()) {
        std::printf("main screen not captured: no capture account set\n");
        co_return true;
    }
    // login() takes the password first and the account second; both are strings, so the compiler
    // would not notice a swap.
    const Json answer = co_await m_app.account()->login(password, account);
    const QString outcome = co_await m_app.account()->setlogin(answer);
    // The outcome is a text, and only this exact wording counts as signed in; anything else is
    // printed as the reason and fails the capture.
    if (outcome != QLatin1String("Login successful")) {
        std::fprintf(stderr, "main screen not captured: %s\n", qPrintable(outcome));
        co_return false;
    }
    bool ok = true;
    for (const QSize &size : sizes()) {
        m_window.resize(size);
        for (const QString &code : languages()) {
            // Set before the screens are opened, as in run(), so that texts fetched on opening are
            // in the right language.
            useLanguage(code);
            ok &= co_await shootSignedIn(size);
            ok &= co_await shootBackOffice(size);
            ok &= co_await shootAccountAndSettings(size);
            ok &= co_await shootPrinterSetup(size);
            ok &= co_await shootReports(size);
        }
    }
    co_return ok;
}

// Needs the main screen to be open already, which shootSignedIn() sees to, and leaves it on the
// "home" entry again.
QCoro::Task<bool> ScreenCapture::shootLaoQrPage(QSize size)
{
    QObject *mainScreen = Scripting::findItem(m_window, QStringLiteral("mainScreen"));
    QObject *main = mainScreen ? mainScreen->property("controller").value<QObject *>() : nullptr;
    if (!main) {
        std::fprintf(stderr, "Lao QR page not captured\n");
        co_return false;
    }
    bool ok = true;
    // Methods invoked by name are looked up at run time: after a rename or a changed parameter
    // type the code still compiles, and invokeMethod() merely returns false.
    QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("laoqr")));
    // The page waits two seconds before it asks for the day's payments.
    co_await settle(2800);
    ok &= co_await shoot(QStringLiteral("laoqr-page"), size);
    QObject *page = Scripting::findItem(m_window, QStringLiteral("laoQrPage"));
    // Gives null when the page or the property is missing; the block for that popup is then
    // skipped without clearing ok.
    const auto popup = [page](const char *name) {
        return page ? page->property(name).value<QObject *>() : nullptr;
    };
    QVariant none;
    if (QObject *settings = popup("settingsPopup")) {
        QMetaObject::invokeMethod(settings, "openWith", Q_RETURN_ARG(QVariant, none),
                                  Q_ARG(QVariant, QStringLiteral("mch5d2e7d1f6b88")),
                                  Q_ARG(QVariant, QStringLiteral("5812")));
        ok &= co_await shoot(QStringLiteral("laoqr-settings"), size);
        QMetaObject::invokeMethod(settings, "close");
    }
    if (QObject *server = popup("serverSettingsPopup")) {
        // Two invalid QVariants reach the popup as undefined, so this shot shows it opened without
        // values, unlike the settings popup above.
        QMetaObject::invokeMethod(server, "openWith", Q_RETURN_ARG(QVariant, none),
                                  Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
        ok &= co_await shoot(QStringLiteral("laoqr-settings-server"), size);
        QMetaObject::invokeMethod(server, "close");
    }
    if (QObject *dates = popup("dateSheet")) {
        QMetaObject::invokeMethod(dates, "open");
        ok &= co_await shoot(QStringLiteral("date-filter"), size);
        QMetaObject::invokeMethod(dates, "close");
    }
    // The shop's bank QR sheet, as the account screen opens it.
    const LogicState &logic = m_app.logicBloc().state();
    if (!logic.users.isEmpty()) {
        const UserModels &user = logic.users.first();
        // Called directly because callRoot() passes at most two arguments and this function takes
        // three.
        QMetaObject::invokeMethod(&m_window, "showBankQr", Q_ARG(QVariant, user.id),
                                  Q_ARG(QVariant, user.image), Q_ARG(QVariant, user.lastname));
        ok &= co_await shoot(QStringLiteral("bank-qr"), size);
        callRoot("closeDialogs");
    }
    // Lets the last sheet or dialog finish closing before the page behind it changes.
    co_await settle();
    QMetaObject::invokeMethod(main, "_onDrawerSelect", Q_ARG(QString, QStringLiteral("home")));
    co_await settle();
    co_return ok;
}

// One sample order runs through most of this method: it is built on the sale page, shown in the
// order list and the payment screen, and cleared at the end.
QCoro::Task<bool> ScreenCapture::shootSignedIn(QSize size)
{
    bool ok = true;
    co_await openMainScreen();
    ok &= co_await shoot(QStringLiteral("main"), size);
    callRoot("setMainDrawerOpen", true);
    ok &= co_await shoot(QStringLiteral("main-drawer"), size);
    callRoot("setMainDrawerOpen", false);
    ok &= co_await shootLaoQrPage(size);

    // The sale page with an order open on table 1, then its sheets and pushed screens.
    QObject *salePage = Scripting::findItem(m_window, QStringLiteral("salePage"));
    auto *page = salePage ? salePage->property("page").value<SalePageController *>() : nullptr;
    auto *catalogue
        = salePage ? salePage->property("catalogue").value<CatalogueController *>() : nullptr;
    auto *order = salePage ? salePage->property("order").value<OrderController *>() : nullptr;
    // value<T *>() gives null for a missing property and for an object of another type, so this
    // one test covers a renamed property as well.
    if (!page || !catalogue || !order) {
        std::fprintf(stderr, "sale page not captured\n");
        co_return false;
    }
    LogicBloc &logic = m_app.logicBloc();
    logic.add(isTableLoad{QStringLiteral("1")});
    // A copy of the list, so adding to the cart cannot change it during the loop.
    const QList<ProductModel> products = logic.state().products;
    // The first product is added twice. With only two products index 2 is skipped and three
    // additions remain; with an empty catalogue nothing is added.
    for (const int index : {0, 0, 1, 2}) {
        if (index < products.size())
            catalogue->addToCart(products[index]);
    }
    ok &= co_await shoot(QStringLiteral("sale-order"), size);
    page->openScanner();
    ok &= co_await shoot(QStringLiteral("sale-scanner"), size);
    page->closeScanner();
    m_app.navigator()->push(QStringLiteral("orders"));
    ok &= co_await shoot(QStringLiteral("sale-orders"), size);
    order->editQuantity(0);
    ok &= co_await shoot(QStringLiteral("sale-keypad"), size);

    // The payment screen with some cash typed, and its method sheet.
    m_app.navigator()->push(QStringLiteral("cashpayer"));
    // The payment screen has to be on top before screenController() is asked, or the wrong
    // controller might be returned.
    co_await settle();
    if (QObject *pay = screenController()) {
        // The five presses type 50000, the same amount the Lao QR code below is made for.
        for (const char *key : {"5", "0", "0", "0", "0"})
            QMetaObject::invokeMethod(pay, "press", Q_ARG(QString, key));
        ok &= co_await shoot(QStringLiteral("payment"), size);
        QMetaObject::invokeMethod(pay, "openMethodSheet");
        ok &= co_await shoot(QStringLiteral("payment-methods"), size);
        QMetaObject::invokeMethod(pay, "closeMethodSheet");
        // The Lao QR code of the order over the payment screen.
        LaoQrPayment &laoQr = m_app.session()->laoQr();
        // The day comes from the session's clock, so the bill number differs from one day to the
        // next.
        const QString bill = QStringLiteral("RUK-")
            + m_app.session()->now().toString(QStringLiteral("yyyy-MM-dd"))
            + QStringLiteral("-0001");
        // The amount goes in twice: as plain digits in the payload, and formatted for the popup.
        laoQr.CreateEVQRPopup(LaoQrPageController::buildPayload(
                                  QStringLiteral("mch5d2e7d1f6b88"), QStringLiteral("5812"),
                                  QStringLiteral("50000"), bill, m_app.session()->storeId()),
                              formatNumber(50000), {});
        co_await settle(600);
        ok &= co_await shoot(QStringLiteral("laoqr-code"), size);
        laoQr.closeAnyPopup();
        co_await settle();
    } else {
        std::fprintf(stderr, "payment screen not captured\n");
        // Only the payment shots are lost here; the table screens below are still taken.
        ok = false;
    }
    popToStart();

    // The table chooser with the shop's tables, and a table's menu.
    m_app.navigator()->push(QStringLiteral("table"));
    co_await settle();
    if (QObject *tables = screenController()) {
        ok &= co_await shoot(QStringLiteral("tables"), size);
        QMetaObject::invokeMethod(tables, "openMenu", Q_ARG(QString, QStringLiteral("1")));
        ok &= co_await shoot(QStringLiteral("table-menu"), size);
        if (auto *menu = m_window.findChild<QObject *>(QStringLiteral("tableMenuSheet")))
            QMetaObject::invokeMethod(menu, "close");
        if (auto *manager = m_window.findChild<QObject *>(QStringLiteral("tableManager"))) {
            QMetaObject::invokeMethod(manager, "open");
            ok &= co_await shoot(QStringLiteral("table-manager"), size);
            QMetaObject::invokeMethod(manager, "close");
        }
        // The table-order QR page, once the server's address is drawn.
        QMetaObject::invokeMethod(tables, "runEntry", Q_ARG(QString, QStringLiteral("7")),
                                  Q_ARG(QString, QStringLiteral("1")));
        co_await settle(1000);
        ok &= co_await shoot(QStringLiteral("table-qr"), size);
    } else {
        std::fprintf(stderr, "table chooser not captured\n");
        ok = false;
    }
    // The method runs again for the next language and size and adds the same products, so the
    // order must not be left on the table.
    m_app.logicBloc().add(ClearOrderEventload{});
    popToStart();
    co_return ok;
}

// Opens the main screen for its drawer pages, then works through pushed editors and lists, going
// back to the first screen between them.
QCoro::Task<bool> ScreenCapture::shootBackOffice(QSize size)
{
    bool ok = true;
    co_await openMainScreen();
    QObject *main = Scripting::findItem(m_window, QStringLiteral("mainScreen"));
    QObject *controller = main ? main->property("controller").value<QObject *>() : nullptr;
    if (!controller) {
        std::fprintf(stderr, "back office not captured\n");
        co_return false;
    }
    // Holds the controller of the main screen opened above, so it may only be used before the
    // first popToStart() takes that screen off the stack.
    const auto page = [&](const QString &key) {
        QMetaObject::invokeMethod(controller, "_onDrawerSelect", Q_ARG(QString, key));
    };
    const auto invoke
        = [&](const QString &objectName, const char *method, const QVariant &arg = {}) {
              // Popups of Qt Quick Controls are QObjects but not items, so a name not found here
              // is looked for once more among the window's child objects.
              QObject *item = Scripting::findItem(m_window, objectName);
              if (!item)
                  item = m_window.findChild<QObject *>(objectName);
              if (!item)
                  return false;
              // Only an invalid QVariant means no argument: the 0 given to openEdit is valid and
              // is passed on.
              if (arg.isValid())
                  return QMetaObject::invokeMethod(item, method, Q_ARG(QVariant, arg));
              return QMetaObject::invokeMethod(item, method);
          };

    // The three pages of the drawer, the rate dialog and the delete question.
    page(QStringLiteral("dataproduct"));
    ok &= co_await shoot(QStringLiteral("products"), size);
    if (QObject *products = Scripting::findItem(m_window, QStringLiteral("productScreen"))) {
        QObject *c = products->property("controller").value<QObject *>();
        // Asks about the first row; the question is then taken away with closeDialogs and no
        // answer is chosen.
        QMetaObject::invokeMethod(c, "requestDelete", Q_ARG(int, 0));
        ok &= co_await shoot(QStringLiteral("product-delete"), size);
        callRoot("closeDialogs");
    }
    page(QStringLiteral("MASTERAR"));
    ok &= co_await shoot(QStringLiteral("customers"), size);
    page(QStringLiteral("ExchangeRate"));
    ok &= co_await shoot(QStringLiteral("rates"), size);
    invoke(QStringLiteral("exchangeRateScreen"), "openEdit", 0);
    ok &= co_await shoot(QStringLiteral("rate-edit"), size);
    invoke(QStringLiteral("exchangeRateScreen"), "closeEdit");
    page(QStringLiteral("home"));

    // The product editor on a product, its sheets and the colour dialog.
    const QList<ProductModel> products = m_app.logicBloc().state().products;
    // With an empty catalogue the editor is opened with an empty product id.
    m_app.navigator()->push(
        QStringLiteral("productadd"),
        {{QStringLiteral("mode"), QStringLiteral("edit")},
         {QStringLiteral("productId"), products.isEmpty() ? QString() : products.first().id}});
    co_await settle(800);
    ok &= co_await shoot(QStringLiteral("product-edit"), size);
    invoke(QStringLiteral("categoriesSheet"), "open");
    ok &= co_await shoot(QStringLiteral("product-categories"), size);
    // Fetched as an object because its controller is needed too. If the sheet is missing, the
    // three category shots are left out.
    if (QObject *sheet = m_window.findChild<QObject *>(QStringLiteral("categoriesSheet"))) {
        QObject *c = sheet->property("controller").value<QObject *>();
        QMetaObject::invokeMethod(c, "startEdit", Q_ARG(int, 0));
        ok &= co_await shoot(QStringLiteral("product-categories-edit"), size);
        QMetaObject::invokeMethod(sheet, "openColours");
        ok &= co_await shoot(QStringLiteral("product-category-colours"), size);
        invoke(QStringLiteral("categoryColours"), "close");
        QMetaObject::invokeMethod(c, "clearDock");
        // The argument type must fit the declared parameter: this function of the sheet takes a
        // QVariant, while startEdit of the controller takes an int.
        QMetaObject::invokeMethod(sheet, "openPrinters", Q_ARG(QVariant, 0));
        ok &= co_await shoot(QStringLiteral("product-category-printer"), size);
        invoke(QStringLiteral("categoryPrinterSheet"), "close");
    }
    invoke(QStringLiteral("categoriesSheet"), "close");
    invoke(QStringLiteral("printerListSheet"), "openWith", QString());
    ok &= co_await shoot(QStringLiteral("product-printers"), size);
    invoke(QStringLiteral("printerListSheet"), "close");
    popToStart();

    // A new product refused as typed: the field messages and a file that is not a picture.
    m_app.navigator()->push(QStringLiteral("productadd"),
                            {{QStringLiteral("mode"), QStringLiteral("add")}});
    co_await settle();
    if (QObject *editor = screenController()) {
        // Three kinds of bad input at once: a name of spaces only, a negative cost and a price of
        // 13 digits.
        editor->setProperty("name", QStringLiteral("   "));
        editor->setProperty("cost", QStringLiteral("-5"));
        editor->setProperty("salePrice", QStringLiteral("1234567890123"));
        QMetaObject::invokeMethod(editor, "save");
        // The name ends in .png but the content is plain text, so only reading the file shows that
        // it is not a picture.
        const QString notPicture = QDir(m_dir).filePath(QStringLiteral("menu.png"));
        QFile file(notPicture);
        if (file.open(QIODevice::WriteOnly))
            file.write("not a picture");
        // Closing writes out the buffered text, which has to be on disk before the editor reads
        // the file.
        file.close();
        QMetaObject::invokeMethod(editor, "addPictures",
                                  Q_ARG(QList<QUrl>, {QUrl::fromLocalFile(notPicture)}));
        // Removed before the shot so that it does not stay among the pictures; addPictures must
        // have read it by the time it returns.
        QFile::remove(notPicture);
        ok &= co_await shoot(QStringLiteral("product-add-refused"), size);
    }
    popToStart();

    // The customer editor, the customer chooser and the stock list.
    m_app.navigator()->push(QStringLiteral("customeradd"),
                            {{QStringLiteral("mode"), QStringLiteral("add")}});
    // No separate settle() is needed where no controller is asked for, since shoot() waits by
    // itself.
    ok &= co_await shoot(QStringLiteral("customer-add"), size);
    popToStart();
    m_app.navigator()->push(QStringLiteral("filtercustomer"));
    ok &= co_await shoot(QStringLiteral("customer-chooser"), size);
    popToStart();
    m_app.navigator()->push(QStringLiteral("liststock"));
    ok &= co_await shoot(QStringLiteral("stock-list"), size);
    popToStart();
    co_return ok;
}

// Does not open the main screen; it pushes the printer list straight onto the stack and works from
// there.
QCoro::Task<bool> ScreenCapture::shootPrinterSetup(QSize size)
{
    bool ok = true;
    // The list, then the editor as "+" opens it for each model, with its device sheet.
    m_app.navigator()->push(QStringLiteral("setprinter"));
    co_await settle();
    ok &= co_await shoot(QStringLiteral("printers"), size);
    for (const QString &model : {QStringLiteral("Ethernet"), QStringLiteral("Bluetooth"),
                                 QStringLiteral("USB"), QStringLiteral("SUNMI")}) {
        m_app.navigator()->push(QStringLiteral("printeredit"),
                                {{QStringLiteral("mode"), QStringLiteral("add")}});
        co_await settle();
        // Asked for again in each round, because each model gets an editor of its own that is
        // popped at the end of the round.
        QObject *editor = screenController();
        if (!editor) {
            std::fprintf(stderr, "printer editor not captured\n");
            ok = false;
            // Leaves only the loop; the configured printer is still tried and the stack is still
            // emptied below.
            break;
        }
        editor->setProperty("model", model);
        co_await settle();
        // "Ethernet" becomes "printer-add-ethernet".
        ok &= co_await shoot(QStringLiteral("printer-add-") + model.toLower(), size);
        if (model == QLatin1String("Ethernet")) {
            // SAVE refused as typed: the fields say what is wrong.
            editor->setProperty("ipAddress", QStringLiteral("192.168.1.300"));
            editor->setProperty("port", QStringLiteral("91a0"));
            QMetaObject::invokeMethod(editor, "save");
            co_await settle();
            ok &= co_await shoot(QStringLiteral("printer-add-refused"), size);
        }
        if (model == QLatin1String("USB")) {
            QMetaObject::invokeMethod(editor, "openDeviceSearch");
            co_await settle(1500);
            ok &= co_await shoot(QStringLiteral("printer-device-sheet"), size);
            callRoot("closeDialogs");
            if (QObject *sheet
                = m_window.findChild<QObject *>(QStringLiteral("printerDeviceSheet")))
                QMetaObject::invokeMethod(sheet, "close");
        }
        // A single pop, not popToStart(), so the printer list stays open underneath for the next
        // model.
        m_app.navigator()->pop();
        co_await settle();
    }
    // The editor on the first configured printer, when the till has one.
    const QList<PrinterConfig> printers = m_app.logicBloc().state().printers;
    // Without a configured printer the "printer-edit" picture is simply not made, and the result
    // stays as it is.
    if (!printers.isEmpty()) {
        m_app.navigator()->push(QStringLiteral("printeredit"),
                                {{QStringLiteral("mode"), QStringLiteral("edit")},
                                 {QStringLiteral("configId"), printers.first().id}});
        co_await settle();
        ok &= co_await shoot(QStringLiteral("printer-edit"), size);
    }
    popToStart();
    co_return ok;
}
