/*
 * Turns the tables of the sale state into maps for the screen and runs the actions chosen for a
 * table. The actions that change a table ask the server first, check that the controller still
 * exists, and then post an event to the session's LogicBloc. Its stateChanged signal leads back to
 * refresh(), which rebuilds m_tables; the actions do not edit that list themselves. Opening,
 * paying and billing run saveUnsavedFirst() before loadOrder(), because loading replaces the order
 * on screen.
 */
#include "tablescontroller.h"

#include "printers/printagain.h"
#include "session/session.h"

#include "api/apiclient.h"
#include "api/apirukclient.h"
#include "db/configdatabase.h"
#include "feedback/possound.h"
#include "feedback/printprogressux.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "models/receiptsalemodel.h"
#include "printing/printjobdomain.h"
#include "sale/orderactions.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/breakpoints.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QCoroTimer>
#include <QPointer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace {

// The menu entries this screen runs.
bool entryReady(const QString &id)
{
    // Has to match the branches of runEntry(): an id missing here is shown as not ready and
    // ignored there, and an id without a branch would only play the click.
    static const QStringList ready{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("2"),
                                   QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    return ready.contains(id);
}

// A table id as a whole number; nullopt for an id that is not one.
std::optional<qint64> wholeNumber(const QString &text)
{
    // Outer spaces are allowed: " 12 " gives 12, while "A1" and an empty text give nullopt.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// An answer that is not a list gives an empty result, which addTable() and removetable() take as a
// refusal. A single table that cannot be read is logged and skipped, so the others still arrive.
QList<TableModel> tablesOf(const Json &answer)
{
    QList<TableModel> out;
    if (!answer.is_array())
        return out;
    for (const Json &t : answer) {
        try {
            out.append(TableModel::fromJson(t));
        } catch (const std::exception &e) {
            logapp(QStringLiteral("table unreadable: ") + QString::fromUtf8(e.what()));
        }
    }
    return out;
}

} // namespace

TablesController::TablesController(QObject *parent)
    : SessionController(parent)
{
}

TablesController::TablesController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

// Ties the screen to the bound session. A change of language has to rebuild the tables as well,
// since their maps hold translated status texts.
void TablesController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices changed) {
        // changed is a set of flags; changes that leave the tables alone cause no rebuild.
        if (changed & LogicBloc::Tables)
            refresh();
    });
    connect(session(), &Session::localeChanged, this, [this] {
        refresh();
        Q_EMIT menuEntriesChanged();
    });
    // The signals report later changes only, so the tables already in the state are taken over
    // here.
    refresh();
}

void TablesController::close()
{
    Q_EMIT closeRequested();
    if (session())
        session()->navigator().popIf(QStringLiteral("table"));
}

// Small screens get 4 columns whatever their width. A screen that counts as large gets 8 from a
// width of 1024, and below that what Breakpoints gives for the width.
int TablesController::gridColumns(double width, double height)
{
    if (!Breakpoints::isLargeScreen(width, height))
        return 4;
    return width >= 1024 ? 8 : Breakpoints::gridColumns(width);
}

double TablesController::gridAspect(double width, double height)
{
    if (!Breakpoints::isLargeScreen(width, height))
        return 2.0 / 3.0;
    return Breakpoints::gridRatio(width);
}

// "1" is free and "2" is seated; other values, an empty one included, read as a bill asked for.
// checkbill() sets "3" for that state. statusKind() sorts the same way, so a new status has to be
// added to both.
QString TablesController::statusText(const QString &status)
{
    if (status == QLatin1String("1")) {
        //: Lao original; faithful translation. A table's state
        return tr("Free");
    }
    if (status == QLatin1String("2")) {
        //: Lao original; faithful translation. A table's state: guests are eating
        return tr("Seated");
    }
    //: Lao original; faithful translation. A table's state: the bill was asked for
    return tr("Check bill");
}

// The same three cases as statusText() in words that do not change with the language, so code can
// compare them.
QString TablesController::statusKind(const QString &status)
{
    if (status == QLatin1String("1"))
        return QStringLiteral("free");
    if (status == QLatin1String("2"))
        return QStringLiteral("seated");
    return QStringLiteral("bill");
}

QVariantList TablesController::menuEntries()
{
    QVariantList out;
    for (const MenuItem &item : ConfigDatabase::menuItems()) {
        out.append(QVariantMap{{QStringLiteral("id"), item.id},
                               {QStringLiteral("title"), item.title},
                               {QStringLiteral("description"), item.description},
                               {QStringLiteral("icon"), item.icon},
                               {QStringLiteral("ready"), entryReady(item.id)}});
    }
    return out;
}

// Builds the full list anew instead of patching rows, which keeps it right after additions,
// removals and moves alike.
void TablesController::refresh()
{
    if (!session())
        return;
    QVariantList next;
    for (const TableModel &t : session()->logic().state().tables) {
        next.append(QVariantMap{{QStringLiteral("id"), t.id},
                                {QStringLiteral("name"), t.name},
                                {QStringLiteral("status"), t.status},
                                {QStringLiteral("statusText"), statusText(t.status)},
                                {QStringLiteral("peple"), t.peple},
                                {QStringLiteral("kind"), statusKind(t.status)}});
    }
    // The maps are compared by value. A state change that touches none of the shown fields, such
    // as a new total, sends no signal and leaves the views alone.
    if (next == m_tables)
        return;
    m_tables = std::move(next);
    Q_EMIT tablesChanged();
}

QString TablesController::store() const
{
    return session() ? session()->storeId() : QString();
}

void TablesController::openMenu(const QString &tableId)
{
    Q_EMIT menuRequested(tableId);
}

void TablesController::closeCue()
{
    PosSound::playClose();
}

void TablesController::clickCue()
{
    PosSound::playClickNotify();
}

void TablesController::back()
{
    PosSound::playClickNotify();
    close();
}

// The order, payment, cancel and bill entries start coroutines whose tasks are dropped; they run
// on after this method returns and report through signals and events.
void TablesController::runEntry(const QString &entryId, const QString &tableId)
{
    if (!entryReady(entryId))
        return;
    PosSound::playClickNotify();
    if (entryId == QLatin1String("1"))
        openOrder(tableId);
    else if (entryId == QLatin1String("5"))
        payTable(tableId);
    else if (entryId == QLatin1String("6"))
        cancelTable(tableId);
    else if (entryId == QLatin1String("2"))
        startMove(tableId);
    else if (entryId == QLatin1String("4"))
        billTable(tableId);
    else if (entryId == QLatin1String("7")) {
        Q_EMIT menuCloseRequested();
        if (session())
            session()->navigator().push(
                QStringLiteral("tableqr"),
                {{QStringLiteral("tableId"), tableId}, {QStringLiteral("store"), store()}});
    }
}

// The pointer leads into the table list of the state, so use it before the next await or event,
// either of which may change that list. A session must be bound. If ids repeat, the first match is
// returned.
const TableModel *TablesController::findTable(const QString &id) const
{
    for (const TableModel &t : session()->logic().state().tables) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

// Compares ids as numbers, so "10" ranks above "9", which a text comparison would turn round. Ids
// that are not whole numbers are passed over, and "1" is the answer when none is left.
QString TablesController::highestTableId() const
{
    if (!session())
        return QStringLiteral("1");
    std::optional<qint64> highest;
    for (const TableModel &t : session()->logic().state().tables) {
        const std::optional<qint64> n = wholeNumber(t.id);
        if (n && (!highest || *n > *highest))
            highest = n;
    }
    return highest ? QString::number(*highest) : QStringLiteral("1");
}

void TablesController::addTableFromField(const QString &field)
{
    // Starts the coroutine and drops its task; success shows through fieldClearRequested and the
    // new table in the state.
    addTable(field);
}

// Needs a bound session and a user in the state. The table enters the state only after the server
// has answered with it.
QCoro::Task<bool> TablesController::addTable(QString field)
{
    const LogicState &state = session()->logic().state();
    if (state.users.isEmpty())
        co_return false;
    QString id = field.trimmed();
    // An empty field picks the next number: "1" when there are no tables, "8" when the highest id
    // is "7". highestTableId() returns a whole number in every case, so the value can be taken
    // without a check.
    if (id.isEmpty())
        id = state.tables.isEmpty() ? QStringLiteral("1")
                                    : QString::number(*wholeNumber(highestTableId()) + 1);
    const std::optional<qint64> number = wholeNumber(id);
    if (!number)
        co_return false;
    TableModel table;
    table.store = store();
    table.id = id;
    table.name = QStringLiteral("Table ") + QString::number(*number + 1);
    table.peple = QStringLiteral("0");
    table.status = QStringLiteral("1");
    QPointer<TablesController> self(this);
    ApiClient api(session()->network());
    const Json answer = co_await api.tableApi(table);
    // Parsing touches no member, so it may come before the check of self. An empty list means that
    // the server added nothing, and the field keeps its text.
    const QList<TableModel> added = tablesOf(answer);
    if (!self || added.isEmpty())
        co_return false;
    Q_EMIT fieldClearRequested();
    // The server's records go into the state, not the one sent, so values filled in by the server,
    // such as the record id, are kept.
    session()->logic().add(TableEventload{QStringLiteral("add"), added});
    PosSound::playloadComplete();
    co_return true;
}

void TablesController::removeTableFromField(const QString &field)
{
    removetable(field);
}

// Picks the table named in the field, or the one with the highest numeric id if the field names
// none: with tables 1, 2 and 10 and an empty field, 10 is removed. The server deletes first; the
// state follows its answer.
QCoro::Task<bool> TablesController::removetable(QString field)
{
    const QList<TableModel> &tables = session()->logic().state().tables;
    if (tables.isEmpty())
        co_return false;
    const TableModel *target = field.trimmed().isEmpty() ? nullptr : findTable(field.trimmed());
    if (!target) {
        std::optional<qint64> highest;
        for (const TableModel &t : tables) {
            const std::optional<qint64> n = wholeNumber(t.id);
            // Tables whose id is not a number cannot be picked this way. If there are no others,
            // target stays null and nothing is sent.
            if (n && (!highest || *n > *highest)) {
                highest = n;
                target = &t;
            }
        }
    }
    if (!target)
        co_return false;
    // Copied before the await, because target points into the state's list, which may change while
    // the request is out.
    const QString recordId = target->ids.value_or(QString());
    QPointer<TablesController> self(this);
    ApiClient api(session()->network());
    const Json answer = co_await api.deletetableApi(recordId);
    const QList<TableModel> removed = tablesOf(answer);
    if (!self)
        co_return false;
    if (removed.isEmpty()) {
        logapp(QStringLiteral("table ") + recordId + QStringLiteral(" was not removed"));
        co_return false;
    }
    PosSound::playRemoveNotify();
    // Uses the tables that the server reports as removed, so the state drops what was really
    // deleted there.
    session()->logic().add(TableEventload{QStringLiteral("remove"), removed});
    Q_EMIT fieldClearRequested();
    co_return true;
}

void TablesController::startMove(const QString &tableId)
{
    const TableModel *table = findTable(tableId);
    // A free table has no order to move, so it gets the same warning as an unknown one and the
    // picker stays closed.
    if (!table || table->status == QLatin1String("1")) {
        //: Lao original; faithful translation
        ToastUi::showGlassPopup(tr("Table not found. Please choose a new table."),
                                QStringLiteral("warning"));
        return;
    }
    Q_EMIT movePickerRequested(tableId);
}

void TablesController::moveTo(const QString &sourceId, const QString &targetId)
{
    movetable(sourceId, targetId);
}

// Moves an order to another table on the server, then posts one event with the combined figures.
// Without a success answer the state is untouched and the picker stays open.
QCoro::Task<bool> TablesController::movetable(QString sourceId, QString targetId)
{
    QPointer<TablesController> self(this);
    ApiRukClient api(session()->network());
    // The target goes before the source here, the reverse of this method's own parameters.
    const Json answer = co_await api.moveOrderDocApi(targetId, sourceId, store());
    if (!self || !isSuccess(answer))
        co_return false;
    double guests = 0;
    double lines = 0;
    double total = 0;
    // Adds up both tables as the state holds them before the event. A source with 2 guests and 150
    // and a target with 3 guests and 200 give 5 guests and 350. A guest count that cannot be read
    // adds 0, as does a table no longer in the state.
    for (const QString &id : {sourceId, targetId}) {
        if (const TableModel *t = findTable(id)) {
            guests += parseDecimalNumber(t->peple).value_or(0);
            lines += t->list;
            total += t->total;
        }
    }
    TableModel moved;
    // One record has to describe two tables: id carries the source and name carries the target,
    // not a display name.
    moved.id = sourceId;
    moved.name = targetId;
    moved.peple = doubleText(guests);
    moved.list = lines;
    moved.total = total;
    moved.status = QStringLiteral("2");
    session()->logic().add(TableEventload{QStringLiteral("movetable"), {moved}});
    Q_EMIT movePickerCloseRequested();
    co_return true;
}

// Saves open items, loads the table's order, asks the server for the bill and prints it, in that
// order and behind a busy dialog.
QCoro::Task<> TablesController::billTable(QString tableId)
{
    // The coroutine gives control back while it waits, so a second tap could start another bill.
    // The flag stops that, and each early return has to clear it if the controller is still there.
    if (m_billing)
        co_return;
    QPointer<TablesController> self(this);
    m_billing = true;
    if (!co_await saveUnsavedFirst(tableId) || !self) {
        if (self)
            m_billing = false;
        co_return;
    }
    co_await loadOrder(tableId);
    if (!self)
        co_return;
    //: Thai original; faithful translation
    const QString wait = tr("Please wait a moment...");
    //: Thai original; faithful translation
    PrintProgressUX::showSavingDialog(wait, tr("Printing..."));
    // A copy, because the state may take in another order while checkbill() waits for the server
    // and the printer.
    const QList<ModelOrderDoc> docs = session()->logic().state().ordersdoc;
    const bool printed = co_await checkbill(docs, tableId);
    Q_UNUSED(printed);
    // Closed before the check of self, since the dialog does not belong to this controller and
    // would stay open if the page went away during printing.
    PrintProgressUX::closeSavingDialog();
    if (self)
        m_billing = false;
}

// Marks the table as billed on the server and then in the state before printing, so a printer
// failure leaves the table in the bill state. False means that the server refused or that
// receiptsconvert() did not get through.
QCoro::Task<bool> TablesController::checkbill(QList<ModelOrderDoc> docs, QString tableId)
{
    QPointer<TablesController> self(this);
    ApiRukClient api(session()->network());
    const Json answer = co_await api.checkbillOrderDocApi(tableId, store());
    if (!self || !isSuccess(answer))
        co_return false;
    TableModel billed;
    billed.store = store();
    billed.id = tableId;
    billed.name = QString();
    billed.peple = QStringLiteral("0");
    billed.status = QStringLiteral("3");
    session()->logic().add(TableEventload{QStringLiteral("update"), {billed}});
    const bool printed = co_await receiptsconvert(std::move(docs));
    co_return printed;
}

// Makes one receipt per order document from the given data alone. The bill is laid out as paid in
// cash to the exact total: an order of 250 gets pay 250 and change 0.
QList<ReceiptSaleModel> TablesController::billReceipts(const QList<ModelOrderDoc> &docs)
{
    QList<ReceiptSaleModel> receipts;
    for (const ModelOrderDoc &doc : docs) {
        ReceiptSaleModel r;
        r.id = doc.id;
        r.docno = doc.docno;
        r.custname = doc.custname;
        r.table = doc.table;
        const QDateTime date = QDateTime::fromString(doc.docdate.trimmed(), Qt::ISODateWithMs);
        // A time with an offset is turned into the till's own time: 10:00 UTC prints as 17:00 at
        // UTC+7. Text that is no ISO date falls back to the current time, so the receipt still
        // carries one.
        r.docdate = date.isValid() ? date.toLocalTime() : QDateTime::currentDateTime();
        r.total = doc.total;
        r.cashtype = QStringLiteral("CASH");
        r.pay = doc.total;
        r.change = 0;
        for (const OrderModel &line : doc.productorders) {
            r.products.append(ProductModelSale{.id = line.id,
                                               .name = line.name,
                                               .qty = line.qty,
                                               .unit = line.unit,
                                               .price = line.sale,
                                               .total = line.total,
                                               .remark = line.remark});
        }
        receipts.append(std::move(r));
    }
    return receipts;
}

// Draws the receipts as pictures and sends them to the printers. Having no documents is reported
// with a toast and false.
QCoro::Task<bool> TablesController::receiptsconvert(QList<ModelOrderDoc> docs)
{
    if (docs.isEmpty()) {
        ToastUi::showTopCustomToast();
        co_return false;
    }
    QPointer<TablesController> self(this);
    const LogicState &state = session()->logic().state();
    // Printers and user are copied because print() suspends, and the state's own lists may be
    // replaced meanwhile.
    const QList<PrinterConfig> printers = state.printers;
    const UserModels user = state.users.isEmpty() ? UserModels{} : state.users.first();
    QList<ModelRate> rates;
    bool tableMode = false;
    rates = session()->online().state().activeRates();
    tableMode = session()->online().state().configTableOpen();
    try {
        const QList<QByteArray> pages = PrintJobDomain::I().renturnImage(
            rates, tableMode, billReceipts(docs), QString(), printers, user);
        const PrintOutcome outcome
            = co_await PrintAgain::print(PrintAgain::Job::Bill, pages, printers);
        // The outcome is not passed on: true from this method means that printing ended without an
        // exception, not that paper came out.
        Q_UNUSED(outcome);
    } catch (const std::exception &e) {
        logapp(QStringLiteral("bill print: ") + QString::fromUtf8(e.what()));
        co_return false;
    } catch (...) {
        // Whatever a printer driver throws, the bill entry and its busy dialog are freed.
        logapp(QStringLiteral("bill print: the printer driver failed"));
        co_return false;
    }
    // billTable() still shows its busy dialog during this second. The page may close meanwhile,
    // hence the check before the signal.
    co_await QCoro::sleepFor(std::chrono::seconds(1));
    if (self)
        Q_EMIT menuCloseRequested();
    co_return true;
}

// Makes tableId the open table and fills in its order from the server. False means that the answer
// was no list or that the controller is gone.
QCoro::Task<bool> TablesController::loadOrder(QString tableId)
{
    QPointer<TablesController> self(this);
    LogicBloc *logic = &session()->logic();
    // Clearing comes before the request, so lines of the former table are not shown under the new
    // one while the answer is out. If the request fails, the old order is not put back, which is
    // why saveUnsavedFirst() has to run earlier.
    logic->add(OrderEventload{QStringLiteral("clear"), {}, {}, {}});
    logic->add(isTableLoad{tableId});
    ApiClient api(session()->network());
    const Json answer = co_await api.getordersApi(tableId, store());
    if (!self || !answer.is_array())
        co_return false;
    const QList<ModelOrderDoc> docs = parseOrderDocs(answer, tableId);
    logic->add(OrderEventload{QStringLiteral("load"), docs, {}, {}});
    co_return true;
}

// Guards the order on screen before another one replaces it. True means that the caller may load:
// nothing was unsaved, or the save went through. A question not confirmed, a failed save or a
// closed page gives false, and the caller has to stop.
QCoro::Task<bool> TablesController::saveUnsavedFirst(QString tableId)
{
    if (!session())
        co_return false;
    const LogicState &state = session()->logic().state();
    // Looks at the first document only, the same one that the ticket check below uses.
    if (state.ordersdoc.isEmpty() || !state.ordersdoc.first().hasUnsavedLine())
        co_return true;
    QPointer<TablesController> self(this);
    // Documents and table id are copied so that the question and the save deal with the same
    // order, even if the state changes while the dialog is open.
    const QList<ModelOrderDoc> docs = state.ordersdoc;
    const QString open = state.tableopen;
    QString message;
    if (open.isEmpty()) {
        //: English original; faithful translation. %1: the table to open
        message = tr("The order on screen has items that are not saved yet. Save them before "
                     "opening table %1?")
                      .arg(tableId);
    } else {
        //: English original; faithful translation. %1: the open table, %2: the table to open
        message = tr("Table %1 has items that are not saved yet. Save them to table %1 before "
                     "opening table %2?")
                      .arg(open, tableId);
    }
    if (OrderActions::hasUnconfirmedTickets(session()->saves(), docs.first())) {
        //: English original; faithful translation. After the question to save unsaved items
        message += QLatin1Char(' ') + tr("The kitchen already has their tickets.");
    }
    // The callback and this frame share the flag, so it lives as long as either of them. It stays
    // false when the dialog closes without a confirmation.
    const auto confirmed = std::make_shared<bool>(false);
    const ToastUi::Action onConfirm = [confirmed] { *confirmed = true; };
    //: English original; faithful translation. The title of the question to save first
    const QString title = tr("Items not saved");
    QCoro::Task<> asking = ToastUi::showAnimatedConfirmDialogglass(message, {}, onConfirm, title);
    co_await asking;
    // The session is checked again because the dialog may stay open for long, and the controller
    // may have lost it by then.
    if (!self || !session() || !*confirmed)
        co_return false;
    const OrderActions::SaveResult saved
        = co_await OrderActions::orderinsertorder(*session(), docs, {});
    // Outcomes other than Saved count as not saved, so the unsaved lines are not cleared by a
    // load.
    co_return self &&saved.outcome == OrderActions::SaveOutcome::Saved;
}

// Closes the table page once the order is loaded. The result of the load is not looked at, so the
// page also closes when the server gave no order.
QCoro::Task<> TablesController::openOrder(QString tableId)
{
    QPointer<TablesController> self(this);
    // The await is evaluated first and self after it, so the check covers a page closed during the
    // question or the save.
    if (!co_await saveUnsavedFirst(tableId) || !self)
        co_return;
    co_await loadOrder(tableId);
    if (self)
        close();
}

QCoro::Task<> TablesController::payTable(QString tableId)
{
    QPointer<TablesController> self(this);
    if (!co_await saveUnsavedFirst(tableId) || !self)
        co_return;
    // The load finishes before the payment page is pushed, so that page opens with this table's
    // order in the state.
    co_await loadOrder(tableId);
    if (!self)
        co_return;
    Q_EMIT menuCloseRequested();
    session()->navigator().push(QStringLiteral("cashpayer"));
}

// Deletes the table's order on the server after a confirmation, then frees the table in the state.
// Without the confirmation or a success answer nothing changes and the menu stays open.
QCoro::Task<bool> TablesController::cancelTable(QString tableId)
{
    QPointer<TablesController> self(this);
    // The answer outlives this frame's suspension in a shared flag; no temporaries cross the
    // await (GCC 12 mishandles them there).
    const auto confirmed = std::make_shared<bool>(false);
    //: Lao original; faithful translation. %1: the table's id
    const QString message = tr("Do you really want to cancel table %1?").arg(tableId);
    //: Lao original; faithful translation
    const QString confirmTitle = tr("Confirm cancellation");
    const ToastUi::Action onConfirm = [confirmed] { *confirmed = true; };
    QCoro::Task<> asking
        = ToastUi::showAnimatedConfirmDialogglass(message, {}, onConfirm, confirmTitle);
    co_await asking;
    if (!self || !*confirmed)
        co_return false;
    ApiClient api(session()->network());
    const Json answer = co_await api.deleteOrderDocApi(tableId, store());
    if (!self || !(isSuccess(answer)))
        co_return false;
    // Carries only what an emptied table needs: its id, no lines, a total of 0 and status "1",
    // which statusText() shows as free.
    TableModel freed;
    freed.id = tableId;
    freed.list = 0;
    freed.total = 0;
    freed.status = QStringLiteral("1");
    session()->logic().add(TableEventload{QStringLiteral("update"), {freed}});
    // Sent as well as the table update, so the order kept in the state does not outlive its
    // deletion on the server.
    session()->logic().add(ClearOrderEventload{});
    Q_EMIT menuCloseRequested();
    co_return true;
}
