/*
 * Turns posted events into new versions of one LogicState, the data a sale screen shows. Each
 * event leaves the queue, std::visit picks its handler, and the handler edits a copy of m_state
 * and passes it to emitState, which stores it and collects the changed slices for notify to
 * announce. Product counters are the exception: updateCounters writes them straight into m_state
 * and counted marks the change. Beside the state live the master catalogue with its search keys,
 * which must change together through setMaster, and an index of sku rows that emitState drops when
 * the product list is replaced. Order events all end in emitOrderAndTotals or in the clear
 * handler, which keep the counters in step with the lines.
 */
#include "logicbloc.h"

#include "accountservice.h"
#include "carttotals.h"
#include "models/jsonfields.h"
#include "models/listparsers.h"
#include "utils/dateformat.h"
#include "utils/numberformat.h"
#include "utils/serveraddress.h"

#include <QDebug>
#include <QPointer>

namespace {

// Status of a line added to the order but not yet saved; isSavedLineEdit takes an empty status as
// the sign of a saved line.
const QString kNew = QStringLiteral("new");

// Builds the unsaved line for one tap on a product. The line's id is the product's sku, not its
// id, and updateCounters later finds the product through it. With a quantity of 1 the total is
// simply the sale price.
OrderModel lineFromProduct(const ProductModel &p)
{
    OrderModel line;
    line.id = p.sku;
    line.name = p.name;
    line.unit = p.subunit;
    line.qty = 1;
    line.coste = 0;
    line.sale = p.salePrice;
    line.total = p.salePrice;
    line.printname = p.printer;
    line.status = kNew;
    return line;
}

// A new line that carries a saved line's id: that saved line with its quantity changed.
bool isSavedLineEdit(const QList<OrderModel> &lines, const OrderModel &line)
{
    // A line without a uid cannot stand for a saved one. With uid 7 saved at quantity 2 and a new
    // line with uid 7 at quantity 5, that new line is an edit, so a further tap on the product
    // must not make it 6.
    if (line.uid.isEmpty())
        return false;
    // The divider is no saved line, so it is ruled out by its id.
    return std::any_of(lines.cbegin(), lines.cend(), [&](const OrderModel &l) {
        return l.uid == line.uid && l.status.isEmpty() && l.id != QLatin1String("-----");
    });
}

// Marks where the saved lines end and the lines added since begin.
OrderModel dividerLine()
{
    // The divider sits in productorders like a real line, so code that walks or counts the lines
    // meets it too and must tell it by this id.
    OrderModel line;
    line.id = QStringLiteral("-----");
    line.qty = 1;
    return line;
}

// Returns what follows the last slash, or the whole text when there is none:
// "uploads/profile/a.png" gives "a.png", and "a.png" stays as it is.
QString lastSegment(const std::string &url)
{
    const QString s = qstr(url);
    return s.section(QLatin1Char('/'), -1);
}

} // namespace

// An empty clock falls back to the system time; passing one in makes the dates of new orders and
// filters predictable.
LogicBloc::LogicBloc(AccountService *account, Clock clock, QObject *parent)
    : QObject(parent)
    , m_account(account)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

void LogicBloc::add(LogicEvent event)
{
    m_queue.post(std::move(event), [this](LogicEvent &next) {
        // The states a handler steps through are told as one change when it returns (or
        // first waits); a waiting handler that resumes later tells each step at once.
        ++m_handling;
        // m_handling must come down on the error path as well. If it stayed above 0, emitState
        // would hold back the changes of a resumed coroutine until some later event called notify.
        try {
            // The two coroutine handlers receive the event by value, moved in, because they still
            // read it after this visit may have ended. The other types go to the generic lambda,
            // which picks a handle overload; a new event type without one does not compile.
            std::visit(overloaded{
                           [this](LoginEventAdd &e) { handleLogin(std::move(e)); },
                           [this](LoginEventUpdate &e) { handleUserUpdate(std::move(e)); },
                           [this](auto &e) { handle(e); },
                       },
                       next);
        } catch (...) {
            --m_handling;
            notify();
            throw;
        }
        --m_handling;
        notify();
    });
}

// Compares field by field, and the order of the two states does not matter. A field added to
// LogicState must be added here as well: emitState throws away a state whose only difference this
// function does not see.
LogicBloc::Slices LogicBloc::changedSlices(const LogicState &a, const LogicState &b)
{
    Slices changed;
    if (a.users != b.users || a.isLoggedIn != b.isLoggedIn)
        changed |= User;
    if (a.products != b.products || a.groupmodel != b.groupmodel
        || a.categorieselect != b.categorieselect)
        changed |= Catalogue;
    if (a.ordersdoc != b.ordersdoc || a.tableopen != b.tableopen || a.customer != b.customer)
        changed |= Orders;
    if (a.tables != b.tables)
        changed |= Tables;
    if (a.customers != b.customers)
        changed |= Customers;
    if (a.printers != b.printers)
        changed |= Printers;
    if (a.paymentall != b.paymentall || a.payment != b.payment)
        changed |= Payments;
    if (a.filter != b.filter || a.saledoc != b.saledoc || a.salebyitem != b.salebyitem
        || a.receiptdoc != b.receiptdoc)
        changed |= Reports;
    return changed;
}

void LogicBloc::emitState(LogicState next)
{
    // The comparison has to come before the move below, while m_state still holds the old values.
    const Slices changed = changedSlices(m_state, next);
    if (!changed)
        return;
    // The sku index holds row numbers, so it survives only if the new state shares the very same
    // product buffer. A change of categorieselect alone keeps the buffer and the index; a search
    // result brings another list and makes updateCounters rebuild it.
    if (changed & Catalogue)
        m_skuRowsValid = m_skuRowsValid && next.products.constData() == m_state.products.constData()
            && next.products.size() == m_state.products.size();
    m_state = std::move(next);
    m_pending |= changed;
    if (m_stepObserver)
        m_stepObserver(m_state);
    // While an event is being dispatched the flags just gather in m_pending, and add announces
    // them afterwards. At 0 the caller is a coroutine resumed after its wait, with no dispatch
    // left to do that for it.
    if (m_handling == 0)
        notify();
}

void LogicBloc::notify()
{
    if (!m_pending)
        return;
    const Slices changed = m_pending;
    // Cleared before the signal, so that changes a listener sets off gather in a fresh set and are
    // not wiped after it returns.
    m_pending = {};
    Q_EMIT stateChanged(changed);
}

void LogicBloc::counted()
{
    // updateCounters has already written into m_state, so there is no old state left to compare
    // with and the slice is marked by hand.
    m_pending |= Catalogue;
    if (m_stepObserver)
        m_stepObserver(m_state);
    if (m_handling == 0)
        notify();
}

// Gathers a target count for each sku on either order, then writes those that differ. Only the
// first document of each list counts. If the old order held A twice and B once, and the new one
// has two lines of A with 3 and 1, the targets are A 4 and B 0.
bool LogicBloc::updateCounters(const QList<ModelOrderDoc> &before,
                               const QList<ModelOrderDoc> &after)
{
    // The index is rebuilt here on demand, so a run of searches with no change to the order costs
    // no rebuild.
    if (!m_skuRowsValid) {
        m_skuRows.clear();
        // One sku may sit on several rows; all of them are kept and get the same counter.
        for (qsizetype i = 0; i < m_state.products.size(); ++i)
            m_skuRows[m_state.products.at(i).sku].append(i);
        m_skuRowsValid = true;
    }
    // Every product outside the old and the new order already counts 0.
    QHash<QString, double> counts;
    if (!before.isEmpty()) {
        // Old lines start at 0, so a product that has left the order loses its counter, while one
        // still on it is summed up again below.
        for (const OrderModel &line : before.first().productorders)
            counts.insert(line.id, 0.0);
    }
    if (!after.isEmpty()) {
        for (const OrderModel &line : after.first().productorders)
            counts[line.id] += line.qty;
    }
    bool changed = false;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const auto rows = m_skuRows.constFind(it.key());
        // No shown product has this sku: it may be filtered out of the list, or the line may be
        // the divider.
        if (rows == m_skuRows.cend())
            continue;
        for (const qsizetype row : *rows) {
            // Read through as_const because the plain operator[] would detach a shared list,
            // copying it even when no counter changes. A detach on the write below keeps the row
            // order, so the index stays right.
            if (std::as_const(m_state.products).at(row).orderq == it.value())
                continue;
            // In place: the list is copied only when someone else still holds it.
            m_state.products[row].orderq = it.value();
            changed = true;
        }
    }
    return changed;
}

// Replaces the master list and rebuilds its search keys in the same order: key i belongs to
// product i, and pick relies on that. Lowering the text once here spares each search from doing it
// for every product.
void LogicBloc::setMaster(QList<ProductModel> products)
{
    m_master = std::move(products);
    m_searchKeys.clear();
    m_searchKeys.reserve(m_master.size());
    for (const ProductModel &p : std::as_const(m_master)) {
        QStringList units;
        units.reserve(p.prices.size());
        for (const PriceUnit &u : p.prices)
            units << u.unitid.toLower();
        m_searchKeys.append({p.name.toLower(), p.id.toLower(), units.join(QLatin1Char('\n')),
                             p.category.toLower()});
    }
}

// Shows the users at once but sets isLoggedIn only when no group chat is needed or its creation
// succeeded. The chat is needed when the first user has a config and an account service is set; if
// it fails or throws, the users stay in the state with isLoggedIn unchanged.
QCoro::Task<> LogicBloc::handleLogin(LoginEventAdd event)
{
    // The object may be destroyed while the coroutine waits. The QPointer then turns null, and it
    // is checked before any member is touched again.
    QPointer<LogicBloc> self(this);
    LogicState next = m_state;
    next.users = event.users;
    emitState(std::move(next));

    if (!event.users.isEmpty() && !event.users.first().config.isEmpty() && m_account) {
        bool created = false;
        try {
            created = co_await m_account->creategroupchat(event.users.first());
        } catch (const std::exception &e) {
            qWarning().noquote() << "LogicBloc: group chat failed:" << e.what();
        }
        if (!self || !created)
            co_return;
    }
    // Read afresh, because other events may have changed the state during the wait; a copy from
    // before it would undo them.
    next = m_state;
    next.isLoggedIn = true;
    emitState(std::move(next));
}

// Sets one field, chosen by key, on all users in the state, then hands the first user to the
// account service for storing.
QCoro::Task<> LogicBloc::handleUserUpdate(LoginEventUpdate event)
{
    QPointer<LogicBloc> self(this);
    const QString &key = event.key;
    const QString &value = event.value;
    LogicState next = m_state;
    // A key outside this list leaves the users equal, so emitState tells nobody, but the first
    // user is still stored below.
    for (UserModels &u : next.users) {
        if (key == QLatin1String("amount"))
            u.useramount = formatStringtoNumber(value);
        else if (key == QLatin1String("lastname"))
            u.lastname = value;
        else if (key == QLatin1String("email"))
            u.email = value;
        else if (key == QLatin1String("address"))
            u.address = value;
        else if (key == QLatin1String("findid"))
            u.findid = value;
        else if (key == QLatin1String("userphone"))
            u.userphone = value;
        else if (key == QLatin1String("promotion"))
            u.promotion = value;
        else if (key == QLatin1String("profile"))
            u.image = ServerAddress::imageBase() + QStringLiteral("uploads/profile/") + value;
        else if (key == QLatin1String("cover"))
            u.cover = ServerAddress::baseUrl() + QStringLiteral("/uploads/profile/") + value;
        else if (key == QLatin1String("qrbank"))
            u.qrbank = ServerAddress::baseUrl() + QStringLiteral("/uploads/profile/") + value;
    }
    emitState(std::move(next));

    if (m_state.users.isEmpty() || !m_account)
        co_return;
    // The saved session keeps bare file names; the addresses are rebuilt when it is read.
    Json stored = m_state.users.first().toJson();
    // These are the JSON names of the fields that the "profile", "cover" and "qrbank" keys fill
    // with full addresses. A field that is missing or not a string is left alone.
    for (const char *field : {"image", "cover", "qrbank"}) {
        if (stored.contains(field) && stored[field].is_string())
            stored[field] = sstr(lastSegment(stored[field].get<std::string>()));
    }
    co_await m_account->setupdateusers(std::move(stored));
    Q_UNUSED(self);
}

// The loaded list becomes both the shown products and the master. Qt shares the buffer until one
// side is written to, so a counter set later in the shown list detaches it and leaves the master
// as loaded.
void LogicBloc::handle(const onlineEventload &event)
{
    LogicState next = m_state;
    next.products = event.products;
    next.paymentall = event.payments;
    next.groupmodel = event.groups;
    setMaster(event.products);
    emitState(std::move(next));
}

QList<ProductModel> LogicBloc::pick(const std::function<bool(const SearchKey &)> &matches) const
{
    // Row numbers are collected first so that no product is copied until it is known whether the
    // whole list matched.
    QList<qsizetype> rows;
    rows.reserve(m_master.size());
    for (qsizetype i = 0; i < m_master.size(); ++i) {
        if (matches(m_searchKeys.at(i)))
            rows.append(i);
    }
    // Everything matched: the master list itself, shared rather than copied.
    if (rows.size() == m_master.size())
        return m_master;
    QList<ProductModel> found;
    found.reserve(rows.size());
    for (const qsizetype row : std::as_const(rows))
        found.append(m_master.at(row));
    return found;
}

// Finds the text anywhere in a product's name, id or unit ids, ignoring case. Empty text brings
// back the whole master list, which is how a search is undone.
QList<ProductModel> LogicBloc::searchCatalogue(const QString &value) const
{
    const QString needle = value.toLower();
    if (needle.isEmpty())
        return m_master;
    return pick([&needle](const SearchKey &k) {
        return k.name.contains(needle) || k.id.contains(needle) || k.unitIds.contains(needle);
    });
}

// The category is matched by part as well: "drink" also finds "Soft drinks".
QList<ProductModel> LogicBloc::filterCategory(const QString &value) const
{
    const QString needle = value.toLower();
    if (needle.isEmpty())
        return m_master;
    return pick([&needle](const SearchKey &k) { return k.category.contains(needle); });
}

// The master catalogue carries no counters; whatever is shown must still count the lines
// already in the open order, or the badges would vanish on every search.
void LogicBloc::emitWithCounters(QList<ProductModel> products)
{
    // The given list is a separate copy by value, so counting into it does not touch the master it
    // was picked from.
    if (!m_state.ordersdoc.isEmpty())
        mvupdatedOrders(products, &m_state.ordersdoc.first());
    LogicState next = m_state;
    next.products = std::move(products);
    emitState(std::move(next));
}

// Name and category filters both start from the master list, so they replace each other rather
// than combine: choosing a category after a search drops the search. The "updatepayment" action
// changes no products, only the chosen payment.
void LogicBloc::handle(const Filterproduct &event)
{
    if (event.action == QLatin1String("updatepayment")) {
        LogicState next = m_state;
        next.payment = event.value;
        emitState(std::move(next));
    } else if (event.action == QLatin1String("name")) {
        emitWithCounters(searchCatalogue(event.value));
    } else if (event.action == QLatin1String("category")) {
        emitWithCounters(filterCategory(event.value));
    }
}

void LogicBloc::handle(const AddDateEventAdd &event)
{
    if (event.action == QLatin1String("new")) {
        FilterModel f;
        // The clock is read once, so both ends of the new filter are exactly the same moment.
        f.date1 = m_clock();
        f.date2 = f.date1;
        f.id = QStringLiteral("0");
        f.name = QStringLiteral("All Selected");
        f.coste = QStringLiteral("1.  ທຶນມາຕະຖານ ( ຂໍ້ມູນສິນຄ້າ )");
        LogicState next = m_state;
        next.filter = {f};
        emitState(std::move(next));
    } else if (event.action == QLatin1String("edit")) {
        LogicState next = m_state;
        next.filter = event.filters;
        // Two steps: the filters as given, then the same with every id set to "0". Listeners are
        // told after the handler returns and so find the second; the step observer sees both when
        // the ids differ.
        emitState(next);
        for (FilterModel &f : next.filter)
            f.id = QStringLiteral("0");
        emitState(std::move(next));
    }
}

void LogicBloc::handle(const CustomersEventAdd &event)
{
    LogicState next = m_state;
    if (event.action == QLatin1String("load")) {
        next.customers = event.customers;
    } else if (event.action == QLatin1String("add")) {
        next.customers += event.customers;
    } else if (event.action == QLatin1String("update") && !event.customers.isEmpty()) {
        // The customer is found by uid, since id is among the fields an update may change. Fields
        // not copied here keep their old values.
        const CustomerModel &given = event.customers.first();
        for (CustomerModel &c : next.customers) {
            if (c.uid == given.uid) {
                c.id = given.id;
                c.name = given.name;
                c.address = given.address;
                c.phone = given.phone;
            }
        }
    } else {
        // An unknown action ends here, and so does an update with an empty list, which has no
        // first customer to read.
        return;
    }
    emitState(std::move(next));
}

// Edits a copy of the open documents according to the action and passes it to emitOrderAndTotals,
// which stores it and works out counters and totals. Actions on lines touch just the first
// document. An early return leaves the order as it was.
void LogicBloc::handle(const OrderEventload &event)
{
    const QString &action = event.action;
    if (action == QLatin1String("clear")) {
        handle(ClearOrderEventload{});
        return;
    }

    QList<ModelOrderDoc> docs = m_state.ordersdoc;
    if (action == QLatin1String("load")) {
        docs = event.docs;
        // The divider goes after the loaded lines, so lines appended later fall below it.
        if (!docs.isEmpty())
            docs.first().productorders.append(dividerLine());
    } else if (action == QLatin1String("add")) {
        if (event.products.isEmpty())
            return;
        const ProductModel &product = event.products.first();
        if (docs.isEmpty()) {
            // The first tap opens the order with a default customer. The amounts set here are
            // worked out again by emitOrderAndTotals.
            ModelOrderDoc doc;
            doc.docdate = formatDateLA(m_clock());
            doc.custcode = QStringLiteral("C0001");
            doc.custname = QStringLiteral("ລູກຄ້າທົ່ວໄປ");
            doc.amount = product.salePrice;
            doc.total = product.salePrice;
            doc.distext = QStringLiteral("0");
            doc.disamount = 0;
            doc.productorders = {lineFromProduct(product)};
            docs = {doc};
        } else {
            QList<OrderModel> &lines = docs.first().productorders;
            // A saved line whose quantity the keypad changed is waiting as a new copy under
            // its own id; a tap adds a line of its own rather than raising that change.
            auto it = std::find_if(lines.begin(), lines.end(), [&](const OrderModel &l) {
                return l.id == product.sku && l.status == kNew && !isSavedLineEdit(lines, l);
            });
            if (it == lines.end()) {
                lines.append(lineFromProduct(product));
            } else {
                // The quantity must rise before the total is worked out from it: at a price of
                // 5000, going from 2 to 3 gives 15000.
                it->qty += 1;
                it->total = it->sale * it->qty;
            }
        }
    } else if (action == QLatin1String("update")) {
        if (docs.isEmpty() || event.lines.isEmpty())
            return;
        const OrderModel &given = event.lines.first();
        QList<OrderModel> &lines = docs.first().productorders;
        // The line is the one the keypad was opened on, told by its id: a saved line's new
        // quantity never lands on an unsaved line of the same product, nor the reverse.
        auto it = std::find_if(lines.begin(), lines.end(), [&](const OrderModel &l) {
            return l.status == kNew && l.id == given.id && l.uid == given.uid;
        });
        if (it == lines.end()) {
            // With no matching unsaved line, the given line joins as it came, with its own uid and
            // status, and a saved line of the same product stays untouched.
            lines.append(given);
        } else {
            it->qty = given.qty;
            // The price is the one already on the line; only the quantity comes from the event.
            it->total = it->sale * given.qty;
        }
    } else if (action == QLatin1String("updateqty")) {
        if (docs.isEmpty() || event.lines.isEmpty())
            return;
        const OrderModel &given = event.lines.first();
        // Goes by uid alone, so a saved line and an unsaved copy under the same uid both change.
        // The total is taken as given, not worked out from the price.
        for (OrderModel &l : docs.first().productorders) {
            if (l.uid == given.uid) {
                l.qty = given.qty;
                l.total = given.total;
            }
        }
    } else if (action == QLatin1String("lineids")) {
        // Ids given to new lines as they are first posted: each goes to the first new line
        // without an id that has the same product and quantity.
        if (docs.isEmpty() || event.lines.isEmpty())
            return;
        for (const OrderModel &given : event.lines) {
            for (OrderModel &l : docs.first().productorders) {
                // A line that has just received its uid no longer matches, so two equal lines get
                // different ids: with 7 and 8 given for two new lines of A at quantity 1, the
                // first gets 7 and the second 8.
                if (l.uid.isEmpty() && l.status == kNew && l.id == given.id && l.qty == given.qty) {
                    l.uid = given.uid;
                    break;
                }
            }
        }
    } else if (action == QLatin1String("delete")) {
        if (docs.isEmpty() || event.lines.isEmpty())
            return;
        const OrderModel given = event.lines.first();
        ModelOrderDoc &doc = docs.first();
        if (given.status == kNew) {
            // The status is part of the match so that dropping a changed quantity leaves the saved
            // line with the same uid in place.
            doc.productorders.removeIf([&](const OrderModel &l) {
                return l.id == given.id && l.status == kNew && l.uid == given.uid;
            });
        } else {
            // Removing a saved line goes by uid alone, and so takes a waiting quantity change of
            // that line with it.
            doc.productorders.removeIf([&](const OrderModel &l) { return l.uid == given.uid; });
        }
        // The discount is reset with every delete, before the totals are worked out again.
        doc.disamount = 0;
        doc.distext.clear();
    } else {
        return;
    }
    emitOrderAndTotals(std::move(docs));
}

// Changes the order in up to three steps: first the lines, then the product counters, then the
// totals. The counters need both the old and the new order, and the totals are written last over
// the lines just stored.
void LogicBloc::emitOrderAndTotals(QList<ModelOrderDoc> docs)
{
    // Kept from before emitState replaces the order; without it, the counters of removed lines
    // could not be set back to 0.
    const QList<ModelOrderDoc> before = m_state.ordersdoc;
    LogicState next = m_state;
    next.ordersdoc = docs;
    emitState(std::move(next));
    if (docs.isEmpty())
        return;

    // Every tap lands here: only the counters of the products on the old or new lines move,
    // in place.
    if (updateCounters(before, m_state.ordersdoc))
        counted();

    const OrderTotals totals = sumOrdertotal(docs.first());
    const QString distext = discountText(totals);
    // The sums come from the first document but are written to all of them.
    for (ModelOrderDoc &doc : docs) {
        doc.amount = totals.amount;
        doc.disamount = totals.discount;
        doc.total = totals.total;
        doc.distext = distext;
    }
    // Copied again because the counters were changed inside m_state after the first copy was made.
    next = m_state;
    next.ordersdoc = std::move(docs);
    emitState(std::move(next));
}

void LogicBloc::handle(const ClearOrderEventload &)
{
    // The counters first, then the order, then the open table.
    if (updateCounters(m_state.ordersdoc, {}))
        counted();
    LogicState next = m_state;
    next.ordersdoc.clear();
    // Passes a copy, since next is still needed for the second step.
    emitState(next);
    next.tableopen.clear();
    emitState(std::move(next));
}

void LogicBloc::handle(const TableEventload &event)
{
    LogicState next = m_state;
    const QString &action = event.action;
    if (action == QLatin1String("load")) {
        next.tables = event.tables;
    } else if (action == QLatin1String("add")) {
        next.tables += event.tables;
    } else if (event.tables.isEmpty()) {
        // The actions below read the first given table, so an empty list stops here; "load" and
        // "add" can take one.
        return;
    } else if (action == QLatin1String("remove")) {
        const QString id = event.tables.first().id;
        next.tables.removeIf([&](const TableModel &t) { return t.id == id; });
    } else if (action == QLatin1String("update")) {
        const TableModel &given = event.tables.first();
        const double lineCount = m_state.ordersdoc.isEmpty()
            ? 0
            : double(m_state.ordersdoc.first().productorders.size());
        for (TableModel &t : next.tables) {
            if (t.id != given.id)
                continue;
            t.status = given.status;
            // A table whose bill was asked for keeps what it showed; a freed table has no
            // lines, even while the order just settled on it is still open.
            if (given.status != QLatin1String("3")) {
                // With three lines on the open order, status "2" stores 3, status "1" stores 0,
                // and status "3" leaves both the list count and the total alone.
                t.list = given.status == QLatin1String("1") ? 0 : lineCount;
                t.total = given.total;
            }
        }
    } else if (action == QLatin1String("movetable")) {
        const TableModel &given = event.tables.first(); // id: from, name: to
        for (TableModel &t : next.tables) {
            if (t.id == given.id) {
                t.status = QStringLiteral("1");
                t.list = 0;
                t.total = 0;
            }
        }
        // Runs after the source was emptied, so if both ids name the same table, the given values
        // win and it is not left empty.
        for (TableModel &t : next.tables) {
            if (t.id == given.name) {
                t.status = given.status;
                t.list = given.list;
                t.total = given.total;
            }
        }
    } else {
        return;
    }
    emitState(std::move(next));
}

void LogicBloc::handle(const isTableLoad &event)
{
    LogicState next = m_state;
    next.tableopen = event.table;
    emitState(std::move(next));
}

void LogicBloc::handle(const CategoryEvent &event)
{
    LogicState next = m_state;
    const QString &action = event.action;
    if (action == QLatin1String("addcate")) {
        if (next.groupmodel.isEmpty())
            return;
        GroupItem group = next.groupmodel.first();
        group.categories += event.categories;
        next.groupmodel = {group};
    } else if (action == QLatin1String("add")) {
        next.groupmodel += event.groups;
    } else if (action == QLatin1String("edit") || action == QLatin1String("delete")) {
        if (event.groups.isEmpty() || event.groups.first().categories.isEmpty())
            return;
        const GroupItem &given = event.groups.first();
        const CategoryItem &category = given.categories.first();
        for (GroupItem &g : next.groupmodel) {
            // A category is looked up only within the group whose id was given, so the same
            // category id in another group is untouched.
            if (g.id != given.id)
                continue;
            if (action == QLatin1String("delete")) {
                g.categories.removeIf([&](const CategoryItem &c) { return c.id == category.id; });
                continue;
            }
            for (CategoryItem &c : g.categories) {
                if (c.id == category.id) {
                    c.name = category.name;
                    c.color = category.color;
                }
            }
        }
    } else {
        return;
    }
    emitState(std::move(next));
}

void LogicBloc::handle(const gobalStringEvent &event)
{
    LogicState next = m_state;
    if (event.key == QLatin1String("categoryselect")) {
        next.categorieselect = event.value;
    } else if (event.key == QLatin1String("customerselect")) {
        // The last argument turns exceptions off: broken text gives a discarded value, which is no
        // object and is refused below together with valid JSON of another kind.
        Json decoded = Json::parse(sstr(event.value), nullptr, false);
        if (!decoded.is_object()) {
            qWarning().noquote() << "LogicBloc: the selected customer is not a JSON object";
            return;
        }
        next.customer = std::move(decoded);
    } else {
        return;
    }
    emitState(std::move(next));
}

void LogicBloc::handle(const addProductEvent &event)
{
    LogicState next = m_state;
    const QString &action = event.action;
    if (action == QLatin1String("add")) {
        next.products += event.products;
        // The master is changed through a copy and setMaster, so that its search keys are rebuilt;
        // appending to m_master directly would leave pick without keys for the new rows.
        QList<ProductModel> master = m_master;
        master += event.products;
        setMaster(std::move(master));
    } else if (event.products.isEmpty()) {
        return;
    } else if (action == QLatin1String("edit")) {
        const ProductModel &given = event.products.first();
        // Copies the editable fields one by one instead of the whole product, so the counter in
        // orderq and the sku keep their values. The images come from the event's own list, not
        // from the given product.
        const auto apply = [&](QList<ProductModel> &list) {
            for (ProductModel &p : list) {
                if (p.id != given.id)
                    continue;
                p.category = given.category;
                p.name = given.name;
                p.coste = given.coste;
                p.salePrice = given.salePrice;
                p.prices = given.prices;
                p.subunit = given.subunit;
                p.printer = given.printer;
                p.images = event.images;
            }
        };
        apply(next.products);
        // The next search or category filter starts from the master list: it must show the
        // product as saved, not as it was loaded.
        QList<ProductModel> master = m_master;
        apply(master);
        setMaster(std::move(master));
    } else if (action == QLatin1String("remove")) {
        const QString id = event.products.first().id;
        const auto gone = [&](const ProductModel &p) { return p.id == id; };
        // Removal shifts the rows behind the product; the changed buffer makes emitState drop the
        // sku index, so no old row number is used.
        next.products.removeIf(gone);
        QList<ProductModel> master = m_master;
        master.removeIf(gone);
        setMaster(std::move(master));
    } else {
        return;
    }
    emitState(std::move(next));
}

void LogicBloc::handle(const addPrinterEvent &event)
{
    LogicState next = m_state;
    const QString &action = event.action;
    if (action == QLatin1String("load")) {
        next.printers = event.printers;
    } else if (action == QLatin1String("add")) {
        for (const PrinterConfig &given : event.printers) {
            // A printer with a known name is replaced where it stands, so adding it twice does not
            // list it twice.
            auto it = std::find_if(next.printers.begin(), next.printers.end(),
                                   [&](const PrinterConfig &p) { return p.name == given.name; });
            if (it != next.printers.end())
                *it = given;
            else
                next.printers.append(given);
        }
    } else if (event.printers.isEmpty()) {
        return;
    } else if (action == QLatin1String("edit")) {
        PrinterConfig given = event.printers.first();
        // Discovery picks are per device; an edited printer is looked up again.
        given.bluename.clear();
        given.productId.clear();
        given.vendorId.clear();
        for (PrinterConfig &p : next.printers) {
            // The whole configuration is replaced, and the printer is matched by id because its
            // name may be what was edited.
            if (p.id == given.id)
                p = given;
        }
    } else if (action == QLatin1String("remove")) {
        const QString id = event.printers.first().id;
        next.printers.removeIf([&](const PrinterConfig &p) { return p.id == id; });
    } else {
        return;
    }
    emitState(std::move(next));
}

void LogicBloc::handle(const AddValueEventAdd &event)
{
    LogicState next = m_state;
    try {
        // Takes the rows the sender has already read, if any, and parses the JSON otherwise. It is
        // a lambda so that parsing happens only for the two keys that need it, and inside the try.
        const auto documents = [&event] {
            return event.documents ? *event.documents : parseSaleDocList(event.value);
        };
        if (event.key == QLatin1String("saledoc"))
            next.saledoc = documents();
        else if (event.key == QLatin1String("saledocbyitem"))
            next.salebyitem = event.items ? *event.items : parseSaleByitemList(event.value);
        else if (event.key == QLatin1String("receiptdoc"))
            next.receiptdoc = documents();
        else
            return;
    } catch (const JsonParseError &e) {
        // Unreadable rows drop the whole event: next is discarded and the report shown before
        // stays.
        qWarning().noquote() << "LogicBloc:" << event.key << e.what();
        return;
    }
    emitState(std::move(next));
}

void LogicBloc::handle(const ClearData &)
{
    // The master is not part of LogicState, so resetting the state alone would let the next search
    // bring the old products back.
    setMaster({});
    emitState(LogicInitial());
}
