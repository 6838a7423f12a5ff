/*
 * Plays a cashier's session through the real window and saves numbered pictures along the way. run
 * holds the order of scenes: sign in, open a table, build and save an order, pay it, then the
 * further scenes, some of which depend on the script's data. Targets are found by shown and
 * shownText, worked by tapItem, pressKey and fill, and the outcome is confirmed by waitFor or
 * reach against the app's state. A step that cannot be done travels up as false, null or 0.0 until
 * run returns 1. Later scenes build on the state earlier ones leave behind.
 */
#include "walkthrough.h"

#include "app.h"
#include "payments/settlement.h"
#include "sale/ordercontroller.h"
#include "scripting.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "state/salebusy.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <cstdio>
#include <optional>

// The app and the window are used for the whole run and have to outlive this object; the input
// driver works on that same window.
Walkthrough::Walkthrough(App &app, QQuickWindow &window, QString dir, Script script)
    : m_app(app)
    , m_window(window)
    , m_input(window)
    , m_dir(std::move(dir))
    , m_script(std::move(script))
{
}

// Rounds up to the next multiple of 50000, strictly above the total, so there is change to show.
// For 120000, floor gives 2 and the result is 150000; an exact 100000 also gives 150000, and 0
// gives 50000.
double Walkthrough::cashFor(double total)
{
    return (std::floor(total / 50000) + 1) * 50000;
}

// Returns false in every case, so a bool coroutine can report and leave in one statement with
// co_return failed(why). The picture has a fixed name, so a second failure in the same folder
// replaces the first one's.
bool Walkthrough::failed(const QString &why)
{
    std::fprintf(stderr, "walkthrough: %s\n", qPrintable(why));
    std::fflush(stderr);
    // What the screen showed when the step could not be done, beside the steps.
    Scripting::writeShot(m_window, QDir(m_dir).absoluteFilePath(QStringLiteral("failed.png")));
    return false;
}

QCoro::Task<> Walkthrough::settle(int ms)
{
    co_await Scripting::pause(ms);
}

// Tests the condition before the deadline, so a state already reached returns at once and one
// reached during the last pause still counts. The condition is polled about every 50 ms and should
// be cheap and free of side effects.
QCoro::Task<bool> Walkthrough::waitFor(QString what, std::function<bool()> done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) {
            failed(QStringLiteral("%1 did not happen within %2 ms").arg(what).arg(ms));
            co_return false;
        }
        co_await settle(50);
    }
    co_return true;
}

// Waits for a state and then takes its picture, so the picture cannot show the moment before the
// state was there. A timeout skips the picture of the step; waitFor has reported it by then.
QCoro::Task<bool> Walkthrough::reach(QString what, std::function<bool()> done, QString shot, int ms)
{
    // One await per statement: GCC 12 mishandles temporaries across awaits chained in one
    // condition, and a wait could pass before its state was there.
    const bool reached = co_await waitFor(std::move(what), std::move(done), ms);
    if (!reached)
        co_return false;
    const bool taken = co_await step(shot);
    co_return taken;
}

QCoro::Task<bool> Walkthrough::step(const QString &name)
{
    // The state can be reached while the screen is still animating, so the scene gets a moment
    // before the picture.
    co_await settle(400);
    // The number is padded to two digits so that the files sort in the order of the run: with
    // m_steps at 4, the name main becomes 05-main.png. The counter goes up even if the file cannot
    // be written.
    const QString path = QDir(m_dir).absoluteFilePath(
        QStringLiteral("%1-%2.png").arg(++m_steps, 2, 10, QLatin1Char('0')).arg(name));
    co_return Scripting::writeShot(m_window, path, "walkthrough: ");
}

// Empty when no screen is on the navigator, so comparing it with a screen's name is then simply
// false.
QString Walkthrough::currentScreenName() const
{
    QObject *screen = Scripting::topScreen(m_window);
    return screen ? screen->objectName() : QString();
}

// Finds an item by name and returns it once a click would land on it: reachable, nearly opaque,
// with no popup in motion and the item no longer moving. It looks again about every 40 ms and
// keeps the latest reason, which goes into the failure message. Callers get null after a timeout
// that has already been reported.
QCoro::Task<QQuickItem *> Walkthrough::shown(QString name, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QRectF last;
    int still = 0;
    QString why;
    while (clock.elapsed() <= ms) {
        // Looked up afresh on each round, because the scene may destroy or rebuild the item during
        // the pause.
        QQuickItem *item = m_input.find(name);
        // A person scrolls a list to the entry they look for: by the wheel, as they would.
        if (item && item->isVisible() && item->isEnabled() && m_input.visibleRect(item).isEmpty()
            && m_input.popupsAtRest())
            m_input.scrollIntoView(item);
        why = item ? m_input.whyUnreachable(item)
                   : QStringLiteral("there is no item \"%1\" in the window").arg(name);
        // The checks run in order and each is made only if the earlier ones found nothing. An
        // empty reason also means that the item is not null, which the opacity check relies on.
        if (why.isEmpty() && InputDriver::effectiveOpacity(item) < 0.99)
            why = InputDriver::describe(item) + QStringLiteral(" is still fading in");
        if (why.isEmpty() && !m_input.popupsAtRest())
            why = QStringLiteral("a popup is still opening or closing over ")
                + InputDriver::describe(item);
        if (why.isEmpty()) {
            // At rest: the same place on two looks in a row.
            const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // The first look stores the place, the second raises still to 1 and the third to 2,
            // which returns the item; it has then kept its place for about 80 ms. A move or a
            // failed check starts the count again.
            if (now == last && ++still >= 2)
                co_return item;
            if (now != last)
                still = 0;
            last = now;
        } else {
            still = 0;
        }
        co_await settle(40);
    }
    failed(QStringLiteral("%1 (waited %2 ms)").arg(why).arg(ms));
    co_return nullptr;
}

// Finds a target by the text it shows, for entries without a known object name. Unlike shown, it
// neither scrolls nor waits for the place to hold still, so the text has to be in view already or
// come into view by itself.
QCoro::Task<QQuickItem *> Walkthrough::shownText(QString text, QString within, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= ms) {
        // Within any item of that name: a sheet may have a closed twin elsewhere.
        QList<QQuickItem *> places{nullptr};
        // Without a container name the list keeps its single null entry, so the loop runs once
        // with no starting item. With a name that matches nothing, the list is empty and the
        // search is tried again after the pause.
        if (!within.isEmpty())
            places = m_input.findAll(within);
        for (QQuickItem *from : places) {
            QQuickItem *item = m_input.findText(text, from);
            if (item && m_input.whyUnreachable(item).isEmpty()
                && InputDriver::effectiveOpacity(item) >= 0.99 && m_input.popupsAtRest())
                co_return item;
        }
        co_await settle(40);
    }
    failed(QStringLiteral("no text \"%1\"%2 shows (waited %3 ms)")
               .arg(text, within.isEmpty() ? QString() : QStringLiteral(" in ") + within)
               .arg(ms));
    co_return nullptr;
}

QCoro::Task<bool> Walkthrough::tapItem(QQuickItem *item)
{
    // Null comes from shown or shownText, which have already reported the failure, so there is no
    // second message here.
    if (!item)
        co_return false;
    // The input driver answers with a reason in words, and an empty string means success; click,
    // key and typeText follow the same rule.
    const QString hidden = m_input.scrollIntoView(item);
    if (!hidden.isEmpty())
        co_return failed(hidden);
    const QString why = m_input.click(item);
    if (!why.isEmpty())
        co_return failed(why);
    // Gives the click's handlers and any animation they start a moment before the next step looks
    // at the scene.
    co_await settle(120);
    co_return true;
}

// Waits for the item by name and clicks it; the main building block of the scenes below. The two
// awaits are kept in separate statements, as in reach.
QCoro::Task<bool> Walkthrough::tap(QString name, int ms)
{
    QQuickItem *item = co_await shown(name, ms);
    const bool done = co_await tapItem(item);
    co_return done;
}

QCoro::Task<bool> Walkthrough::tapText(QString text, QString within)
{
    QQuickItem *item = co_await shownText(text, within);
    const bool done = co_await tapItem(item);
    co_return done;
}

// Sends the key to the window, where it goes to whatever has the focus, so the caller has to place
// the focus first.
QCoro::Task<bool> Walkthrough::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    const QString why = m_input.key(key, modifiers);
    if (!why.isEmpty())
        co_return failed(why);
    co_await settle(60);
    co_return true;
}

// Replaces a field's contents. The tap comes first because the select-all, the delete and the
// typing all go to the focused item. An empty text just clears the field, which addProduct uses to
// reset the search.
QCoro::Task<bool> Walkthrough::fill(QString field, QString text)
{
    if (!co_await tap(field))
        co_return false;
    // Whatever the field held goes first, as a person clears it.
    if (!co_await pressKey(Qt::Key_A, Qt::ControlModifier))
        co_return false;
    if (!co_await pressKey(Qt::Key_Delete))
        co_return false;
    const QString why = m_input.typeText(text);
    if (!why.isEmpty())
        co_return failed(why);
    co_await settle(80);
    co_return true;
}

// Opens the drawer and picks an entry, first opening the entry's group if one is given and the
// entry is not showing yet. The group's tile is left alone when the entry can be seen already.
QCoro::Task<bool> Walkthrough::drawerTo(QString key, QString group)
{
    if (!co_await tap(QStringLiteral("menuButton")))
        co_return false;
    if (!group.isEmpty()) {
        // Tiles are named by a prefix and a key, so the group's tile and the entry's tile are
        // found by the same scheme.
        const QString groupTile = QStringLiteral("drawerTile-") + group;
        // A group holding the selected entry is open already; another one opens with a click.
        if (!m_input.find(QStringLiteral("drawerTile-") + key)
            || !m_input.find(QStringLiteral("drawerTile-") + key)->isVisible()) {
            if (!co_await tap(groupTile))
                co_return false;
        }
    }
    const bool chosen = co_await tap(QStringLiteral("drawerTile-") + key);
    co_return chosen;
}

QCoro::Task<bool> Walkthrough::chooseFile(const QString &path)
{
    // Qt's own file dialog: its list shows when it is open; Ctrl+L gives its location field,
    // where a path is typed as on any desktop.
    if (!co_await shown(QStringLiteral("fileDialogListView")))
        co_return false;
    // Ctrl+L shows or hides the location field: a dialog that kept it from the last time
    // hides it, so the key goes again until the field has the keys.
    const auto inLocation = [this] {
        QQuickItem *focused = m_window.activeFocusItem();
        if (!focused || !focused->inherits("QQuickTextInput"))
            return false;
        for (QQuickItem *at = focused; at; at = at->parentItem()) {
            if (QLatin1String(at->metaObject()->className()).contains(QLatin1String("BreadcrumbBar")))
                return true;
        }
        return false;
    };
    // Two tries cover both starting states: if the field was hidden, the first press shows it; if
    // it was showing without the focus, the first press hides it and the second brings it back.
    for (int tries = 0; tries < 2 && !inLocation(); ++tries) {
        if (!co_await pressKey(Qt::Key_L, Qt::ControlModifier))
            co_return false;
    }
    if (!inLocation())
        co_return failed(QStringLiteral("Ctrl+L gave the file dialog's location field no focus"));
    // A dialog that saves has a name field and takes the whole path there; one that opens
    // goes to the folder, where the file is clicked and opened.
    bool saving = false;
    // Several dialogs may exist in the window at once, so one name field that is visible and
    // reachable is enough to mean saving.
    for (QQuickItem *name : m_input.findAll(QStringLiteral("fileNameTextField")))
        saving |= name->isVisible() && m_input.whyUnreachable(name).isEmpty();
    const QFileInfo file(path);
    // Whatever the field holds goes first.
    if (!co_await pressKey(Qt::Key_A, Qt::ControlModifier))
        co_return false;
    // For opening, a path such as /tmp/shop/list.csv is split: /tmp/shop is typed here, and
    // list.csv is then clicked in the list.
    const QString typed = saving ? path : file.absolutePath();
    const QString why = m_input.typeText(typed);
    if (!why.isEmpty())
        co_return failed(why);
    if (!co_await pressKey(Qt::Key_Return))
        co_return false;
    if (!saving) {
        // Named before the awaits: a temporary in a co_await's arguments is not safe with
        // this compiler.
        const QString fileName = file.fileName();
        const QString list = QStringLiteral("fileDialogListView");
        const QString open = QStringLiteral("Open");
        if (!co_await tapText(fileName, list))
            co_return false;
        if (!co_await tapText(open, QString()))
            co_return false;
    }
    // Closed means that no file list in the window is visible, which also holds when the dialog
    // has been destroyed. Without this wait the next step could click while the dialog is still in
    // the way.
    const bool closed = co_await waitFor(QStringLiteral("the file dialog closing"), [this] {
        for (QQuickItem *list : m_input.findAll(QStringLiteral("fileDialogListView"))) {
            if (list->isVisible())
                return false;
        }
        return true;
    });
    co_return closed;
}

// Runs from the start of the app to the main screen. It checks that the app is ready as well as
// that the sign-in screen is on top, tries both languages, fills in the account and submits with
// the enter key.
QCoro::Task<bool> Walkthrough::signIn()
{
    const auto signInShown = [this] {
        return m_app.ready() && currentScreenName() == QLatin1String("loginScreen");
    };
    if (!co_await waitFor(QStringLiteral("the sign-in screen"), signInShown))
        co_return false;

    // The language menu: English, then Lao again, as a visitor tries it.
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("lo")}) {
        if (!co_await tap(QStringLiteral("languageMenu")))
            co_return false;
        // The entry is found by the text it shows, so this has to be put together exactly as the
        // menu does it: flag, two spaces, label.
        if (!co_await tapText(m_app.menuFlag(code) + QStringLiteral("  ") + m_app.menuLabel(code)))
            co_return false;
        const bool switched = co_await reach(
            QStringLiteral("the sign-in screen in ") + code,
            [this, code] { return m_app.locale() == code; },
            QStringLiteral("sign-in-") + code);
        if (!switched)
            co_return false;
    }

    if (!co_await fill(QStringLiteral("emailField"), m_script.account))
        co_return false;
    if (!co_await fill(QStringLiteral("passwordField"), m_script.password))
        co_return false;
    if (!co_await step(QStringLiteral("sign-in")))
        co_return false;
    // The keyboard's enter key signs in from the password field.
    if (!co_await pressKey(Qt::Key_Return))
        co_return false;

    // A shop may be asked to choose a new password on its first sign-in; the walkthrough
    // keeps the one it has.
    const auto mainShown = [this] { return currentScreenName() == QLatin1String("mainScreen"); };
    const auto asked = [this] {
        QQuickItem *field = m_input.find(QStringLiteral("newPasswordField"));
        return field && field->isVisible();
    };
    // Two outcomes are possible after submitting, so the wait ends with whichever comes first, and
    // the code below then checks which one it was.
    const bool answered = co_await waitFor(QStringLiteral("signing in"),
                                           [&] { return mainShown() || asked(); });
    if (!answered)
        co_return false;
    if (asked()) {
        // The same password goes in both fields, so the script's credentials still work on the
        // next run.
        if (!co_await fill(QStringLiteral("newPasswordField"), m_script.password))
            co_return false;
        if (!co_await fill(QStringLiteral("confirmPasswordField"), m_script.password))
            co_return false;
        if (!co_await tap(QStringLiteral("savePasswordButton")))
            co_return false;
        const bool changed = co_await waitFor(QStringLiteral("the main screen"), mainShown);
        co_return changed;
    }
    co_return true;
}

// Goes through the table chooser and the table's menu to the sale. The run uses it twice, first
// for a new order and again for the saved one, with a different picture name each time.
QCoro::Task<bool> Walkthrough::openTable(QString table, QString shot)
{
    if (!co_await tap(QStringLiteral("tableButton")))
        co_return false;
    const auto chooserShown
        = [this] { return currentScreenName() == QLatin1String("tableScreen"); };
    if (!co_await reach(QStringLiteral("the table chooser"), chooserShown,
                        QStringLiteral("tables")))
        co_return false;
    if (!co_await tap(QStringLiteral("tableCard_") + table))
        co_return false;
    // The menu opens after the click on the card, so its entry is awaited before the picture;
    // otherwise the picture could miss it.
    if (!co_await shown(QStringLiteral("tableMenu_1")))
        co_return false;
    if (!co_await step(QStringLiteral("table-menu")))
        co_return false;
    if (!co_await tap(QStringLiteral("tableMenu_1")))
        co_return false;
    LogicBloc &logic = m_app.logicBloc();
    // Both parts are needed: the main screen was on top before the chooser opened, so the screen
    // alone would not show that this table is the open one.
    const auto opened = [&] {
        return currentScreenName() == QLatin1String("mainScreen")
            && logic.state().tableopen == table;
    };
    const bool done = co_await reach(QStringLiteral("table ") + table + QStringLiteral(" opening"),
                                     opened, shot);
    co_return done;
}

// Puts one unit of a product on the open order through the search field and the product grid, and
// confirms it in the order's state instead of on the screen. The script names products by sku, so
// an unknown one fails before anything is typed.
QCoro::Task<bool> Walkthrough::addProduct(QString sku)
{
    LogicBloc &logic = m_app.logicBloc();
    const QList<ProductModel> &products = logic.state().products;
    const auto product = std::find_if(products.cbegin(), products.cend(),
                                      [&](const ProductModel &p) { return p.sku == sku; });
    if (product == products.cend())
        co_return failed(QStringLiteral("the shop has no product %1").arg(sku));
    // Copied before the first await, because the iterator points into the live product list, which
    // may change while the coroutine is suspended.
    const QString name = product->name;
    // Sums the quantity of this product over all the order documents, counting just the lines
    // whose uid is empty.
    const auto countOf = [&logic, sku] {
        int count = 0;
        for (const ModelOrderDoc &doc : logic.state().ordersdoc) {
            for (const OrderModel &line : doc.productorders) {
                if (line.id == sku && line.uid.isEmpty())
                    count += int(line.qty);
            }
        }
        return count;
    };
    // Compared with the count after the click, so a product listed twice in the script works too:
    // with 1 on the order already, the wait ends when the count reaches 2.
    const int before = countOf();
    // The cashier types the code in the search field and clicks the card that is left; a
    // product made on the till has no code the search knows yet, so its name.
    const QString typed = product->id == sku ? sku : name;
    if (!co_await fill(QStringLiteral("searchField"), typed))
        co_return false;
    if (!co_await tapText(name, QStringLiteral("productGrid")))
        co_return false;
    if (!co_await waitFor(QStringLiteral("product ") + sku + QStringLiteral(" on the order"),
                          [&] { return countOf() > before; }))
        co_return false;
    // The search is cleared for the next one.
    if (!co_await fill(QStringLiteral("searchField"), QString()))
        co_return false;
    const bool shot = co_await step(QStringLiteral("add-") + sku);
    co_return shot;
}

// Saves the order from the sale page and waits for two things in turn: the panel's answer to the
// save, then the kitchen tickets.
QCoro::Task<bool> Walkthrough::saveOrder(QString shot)
{
    OnlineBloc &online = m_app.onlineBloc();
    QObject *page = Scripting::findItem(m_window, QStringLiteral("salePage"));
    auto *order = page ? page->property("order").value<OrderController *>() : nullptr;
    if (!order)
        co_return failed(QStringLiteral("the sale page has no order panel"));
    // Empty until the signal arrives, which keeps no answer yet apart from an answer that reports
    // a failure.
    std::optional<OrderController::SaveOutcome> saved;
    // Connected before the click, so an answer that comes during the click or the pause after it
    // is not missed.
    const QMetaObject::Connection onSaved
        = QObject::connect(order, &OrderController::orderSaved,
                           [&saved](OrderController::SaveOutcome outcome) { saved = outcome; });
    bool answered = co_await tap(QStringLiteral("saveButton"));
    if (answered)
        answered = co_await waitFor(QStringLiteral("the order save"),
                                    [&] { return saved.has_value(); });
    // The handler writes to a local variable, so it is removed on success and failure alike,
    // before any return can end the coroutine.
    QObject::disconnect(onSaved);
    if (!answered)
        co_return false;
    if (*saved != OrderController::SaveOutcome::Saved)
        co_return failed(QStringLiteral("the order was not saved"));
    // The tickets count as done when the list of waiting line items is empty; printing can be
    // slow, hence up to 30 seconds.
    const bool printed
        = co_await reach(QStringLiteral("the kitchen tickets"),
                         [&] { return online.state().orderoflineitem.isEmpty(); }, shot, 30000);
    co_return printed;
}

// Takes a cash payment from the pay button to the printed receipt and returns the amount handed
// over. 0.0 means failure and cannot be mistaken for a payment, since cashFor gives at least 50000
// for a total that is not negative.
QCoro::Task<double> Walkthrough::payCash(double total, bool showMethods)
{
    LogicBloc &logic = m_app.logicBloc();
    if (!co_await tap(QStringLiteral("payButton")))
        co_return 0.0;
    if (!co_await reach(
            QStringLiteral("the payment screen"),
            [this] { return currentScreenName() == QLatin1String("receiptScreen"); },
            QStringLiteral("payment")))
        co_return 0.0;
    if (!co_await tap(QStringLiteral("payType")))
        co_return 0.0;
    if (!co_await shown(QStringLiteral("payMethod_01")))
        co_return 0.0;
    if (showMethods && !co_await step(QStringLiteral("payment-methods")))
        co_return 0.0;
    if (!co_await tap(QStringLiteral("payMethod_01")))
        co_return 0.0;
    // The cash handed over, typed on the screen's keypad.
    const double cash = cashFor(total);
    // Converted to a whole number first, so the string holds digits alone: 150000 is typed as 1,
    // 5, 0, 0, 0, 0.
    const QString digits = QString::number(qint64(cash));
    for (const QChar digit : digits) {
        QQuickItem *keypad = co_await shown(QStringLiteral("payKeypad"));
        if (!keypad)
            co_return 0.0;
        QQuickItem *key = nullptr;
        QList<QQuickItem *> keys = m_input.findAll(QStringLiteral("key_") + digit);
        // Keys with the same name can exist elsewhere in the window, so only one inside the
        // payment keypad is accepted.
        for (QQuickItem *each : keys) {
            if (keypad->isAncestorOf(each))
                key = each;
        }
        if (!key) {
            failed(QStringLiteral("the keypad has no key %1").arg(digit));
            co_return 0.0;
        }
        if (!co_await tapItem(key))
            co_return 0.0;
    }
    if (!co_await step(QStringLiteral("cash-") + digits))
        co_return 0.0;

    // Settle: the sale is posted, the receipt printed, the drawer opened, the screen left.
    if (!co_await tap(QStringLiteral("payOk")))
        co_return 0.0;
    // The result shows the change until the cashier dismisses it.
    if (!co_await shown(QStringLiteral("payResultOk"), 15000))
        co_return 0.0;
    if (!co_await step(QStringLiteral("change")))
        co_return 0.0;
    if (!co_await tap(QStringLiteral("payResultOk")))
        co_return 0.0;
    Settlement *settlement = &m_app.session()->settlement();
    SaleBusy &busy = m_app.session()->busy();
    // The sale is over when the main screen is back, the order list is empty and no sale work is
    // running. Any one of these alone could hold while the rest is still under way.
    const auto settled = [&] {
        return currentScreenName() == QLatin1String("mainScreen")
            && logic.state().ordersdoc.isEmpty() && !busy.isBusy();
    };
    if (!co_await waitFor(QStringLiteral("the settlement"), settled))
        co_return 0.0;
    // Printing is awaited separately and for longer, because it can go on after the sale itself
    // has been settled.
    if (!co_await reach(
            QStringLiteral("the receipt and the drawer"),
            [&] { return settlement && !settlement->isPrinting(); }, QStringLiteral("settled"),
            30000))
        co_return 0.0;
    co_return cash;
}

// Runs the scenes in order and stops at the first that fails. Returns 0 when everything asked for
// was done and 1 otherwise.
QCoro::Task<int> Walkthrough::run()
{
    if (!QDir().mkpath(m_dir) || m_script.account.isEmpty()) {
        std::fprintf(stderr, "walkthrough: needs an output folder and an account\n");
        co_return 1;
    }
    m_window.resize(m_script.size);
    LogicBloc &logic = m_app.logicBloc();

    if (!co_await signIn())
        co_return 1;
    // Looked up after signing in, because the main screen's controller is needed to tell whether
    // the catalogue is still loading.
    QObject *mainScreen = Scripting::findItem(m_window, QStringLiteral("mainScreen"));
    QObject *main = mainScreen ? mainScreen->property("controller").value<QObject *>() : nullptr;
    const auto catalogueShown = [&] {
        return main && !logic.state().products.isEmpty() && !main->property("loading").toBool();
    };
    if (!co_await reach(QStringLiteral("the catalogue"), catalogueShown, QStringLiteral("main"),
                        15000))
        co_return 1;

    // Open a table from the table chooser and build its order from the catalogue.
    const QString table = m_script.table;
    if (!co_await openTable(table, QStringLiteral("table-open")))
        co_return 1;
    for (const QString &sku : std::as_const(m_script.products)) {
        if (!co_await addProduct(sku))
            co_return 1;
    }
    if (!co_await saveOrder(QStringLiteral("saved")))
        co_return 1;

    // The table again, with its saved order, and on to the payment screen.
    if (!co_await openTable(table, QStringLiteral("table-reopened")))
        co_return 1;
    // Proves that the order came back from saving: there must be one, and its first document must
    // have no unsaved line. The emptiness test comes first because first() needs an element.
    if (logic.state().ordersdoc.isEmpty() || logic.state().ordersdoc.first().hasUnsavedLine()) {
        failed(QStringLiteral("table %1 did not show its saved order").arg(table));
        co_return 1;
    }
    // Read before paying, because the settlement empties the order list and the total would be
    // lost.
    const double total = ordersTotal(logic.state().ordersdoc);
    const double cash = co_await payCash(total, true);
    if (cash <= 0)
        co_return 1;
    // With a total of 120000 this reports 150000 paid and 30000 change.
    std::printf("walkthrough: table %s, total %s, paid %s, change %s\n", qPrintable(table),
                qPrintable(QString::number(qint64(total))),
                qPrintable(QString::number(qint64(cash))),
                qPrintable(QString::number(qint64(cash - total))));
    std::fflush(stdout);
    if (!co_await payByLaoQr())
        co_return 1;
    // Runs only if the script names a new product; the printer and table call scenes below are
    // optional in the same way, while the scenes between them run every time.
    if (!m_script.newProduct.isEmpty() && !co_await addProductAndSell())
        co_return 1;
    if (!co_await exportAndImportCatalogue())
        co_return 1;
    if (!co_await receiptsAndReport())
        co_return 1;
    if (!co_await languageFromSettings())
        co_return 1;
    if (!co_await switchTableModeOffAndOn())
        co_return 1;
    if (!m_script.newPrinter.isEmpty() && !co_await addPrinterAndTest())
        co_return 1;
    if (m_script.tableCall && !co_await answerTableCall())
        co_return 1;
    co_return 0;
}
