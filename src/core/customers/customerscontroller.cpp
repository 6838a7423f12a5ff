/*
 * Drives a customer list page, an editor for one customer and a chooser, all reading the customers
 * held in the session's logic state. None of them changes that state directly: the editor saves
 * through the API and then adds an event to the bloc, the chooser adds an event for its pick, and
 * the list views follow through stateChanged. The page keeps a copy of its rows, while the chooser
 * builds them on each call. Work starts in sessionBound, because a controller can be created
 * without a session.
 */
#include "customerscontroller.h"

#include "api/apiruk_customerclient.h"
#include "feedback/navigatorkey.h"
#include "feedback/possound.h"
#include "feedback/progressnotifier.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "utils/helpers.h"

#include <QDebug>
#include <QTimer>

#include <exception>

// ---- the customers page ---------------------------------------------------------------------

CustomerScreenController::CustomerScreenController(QObject *parent)
    : SessionController(parent)
{
}

CustomerScreenController::CustomerScreenController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void CustomerScreenController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices c) {
        // The slices are bit flags, so changes that do not touch the customers skip the rebuild.
        if (c & LogicBloc::Customers)
            refresh();
    });
    refresh();
}

// Builds the rows afresh and compares them with those held. Equal rows emit nothing, so the view
// is not reset for a change it would not show.
void CustomerScreenController::refresh()
{
    QVariantList next;
    for (const CustomerModel &c : session()->logic().state().customers) {
        next.append(QVariantMap{{QStringLiteral("uid"), c.uid},
                                {QStringLiteral("id"), c.id},
                                {QStringLiteral("name"), c.name},
                                {QStringLiteral("phone"), c.phone},
                                {QStringLiteral("address"), c.address}});
    }
    if (next == m_customers)
        return;
    m_customers = std::move(next);
    Q_EMIT customersChanged();
}

// The index counts rows of m_customers; with three rows, 0 to 2 are accepted, and -1 or 3 does
// nothing.
void CustomerScreenController::openCustomer(int index)
{
    if (index < 0 || index >= m_customers.size())
        return;
    m_selected = index;
    Q_EMIT selectedIndexChanged();
    // Only the id is handed over. The editor looks the customer up in the state again, so it
    // starts from the current values and not from this page's copy.
    session()->navigator().push(
        QStringLiteral("customeradd"),
        {{QStringLiteral("mode"), QStringLiteral("edit")},
         {QStringLiteral("customerId"), m_customers.at(index).toMap().value("id")}});
}

void CustomerScreenController::addCustomer()
{
    session()->navigator().push(QStringLiteral("customeradd"),
                                {{QStringLiteral("mode"), QStringLiteral("add")}});
}

void CustomerScreenController::submitSearch(const QString &text)
{
    qDebug().noquote() << QStringLiteral("SCANNED: ") + text;
}

// ---- the customer editor --------------------------------------------------------------------

CustomerEditController::CustomerEditController(QObject *parent)
    : SessionController(parent)
{
}

CustomerEditController::CustomerEditController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void CustomerEditController::sessionBound()
{
    load();
}

// The mode and the id arrive one at a time, in either order. Both setters call load, and the call
// that finds both in place fills the fields.
void CustomerEditController::setMode(const QString &mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
    load();
}

void CustomerEditController::setCustomerId(const QString &id)
{
    if (id == m_customerId)
        return;
    m_customerId = id;
    Q_EMIT modeChanged();
    load();
}

// May be called at any moment: without a session, outside "edit" or with an unknown id it changes
// nothing, so text typed for a new customer stays.
void CustomerEditController::load()
{
    if (!session() || m_mode != QLatin1String("edit"))
        return;
    for (const CustomerModel &c : session()->logic().state().customers) {
        if (c.id != m_customerId)
            continue;
        // Kept whole because saveCustomer takes the uid and id from here and not from the code
        // field, which can be edited.
        m_original = c;
        m_code = c.id;
        m_name = c.name;
        m_address = c.address;
        m_phone = c.phone;
        Q_EMIT fieldsChanged();
        return;
    }
}

// Each setter stops on an equal value, which keeps a two-way binding from going round in circles.
// The four fields share one signal.
#define RUKVAD_SETTER(Setter, member)                                                              \
    void CustomerEditController::Setter(const QString &v)                                          \
    {                                                                                              \
        if (v == member)                                                                           \
            return;                                                                                \
        member = v;                                                                                \
        Q_EMIT fieldsChanged();                                                                    \
    }
RUKVAD_SETTER(setCode, m_code)
RUKVAD_SETTER(setName, m_name)
RUKVAD_SETTER(setAddress, m_address)
RUKVAD_SETTER(setPhone, m_phone)
#undef RUKVAD_SETTER

void CustomerEditController::setMessage(const QString &text)
{
    if (text == m_message)
        return;
    m_message = text;
    Q_EMIT messageChanged();
}

// Errors are collected by field name, so both can show at once. The map is replaced only when it
// differs, and a pass without errors empties it, which takes old messages off the view.
bool CustomerEditController::validate()
{
    QVariantMap errors;
    if (m_mode == QLatin1String("add") && m_code.trimmed().isEmpty())
        //: Lao original; faithful translation
        errors.insert(QStringLiteral("code"), tr("Please enter the code"));
    if (m_name.trimmed().isEmpty())
        //: Lao original; faithful translation
        errors.insert(QStringLiteral("name"), tr("Please enter the customer's name"));
    if (errors != m_errors) {
        m_errors = errors;
        Q_EMIT errorsChanged();
    }
    return errors.isEmpty();
}

// The task is dropped on purpose: a QCoro task starts at once and runs on without its handle. The
// view learns the outcome from the signals.
void CustomerEditController::save()
{
    saveCustomer();
}

void CustomerEditController::back()
{
    PosSound::playClose();
    session()->navigator().popIf(QStringLiteral("customeradd"));
}

// Checks the name, has the server check a new code, validates, uploads, tells the bloc and closes
// the editor. The controller may be destroyed during either co_await, so self is tested after each
// before a member is used. The result is true once the server has accepted the customer, even if
// the editor has gone by then.
QCoro::Task<bool> CustomerEditController::saveCustomer()
{
    if (m_saving)
        co_return false;
    QPointer<CustomerEditController> self(this);
    // Guarded apart from self, so a save that ends after the editor has gone can still update the
    // customer list.
    QPointer<LogicBloc> logic(&session()->logic());
    // Read once, so the code check and the upload name the same shop even if the state changes in
    // between.
    const QString store = storeIdOf(session()->logic().state());
    setMessage(QString());
    m_saving = true;
    Q_EMIT savingChanged();
    // Ends the saving state if the controller still exists and passes the result through for
    // co_return. The locals it refers to live in the coroutine's frame, so it can be called after
    // a co_await.
    const auto done = [&](bool result) {
        if (self) {
            m_saving = false;
            Q_EMIT savingChanged();
        }
        return result;
    };
    // A name of spaces is refused before anything is asked.
    if (m_name.trimmed().isEmpty()) {
        validate();
        co_return done(false);
    }
    QString newId;
    // An edited customer keeps its own code: the check would only call it taken.
    if (m_mode == QLatin1String("add")) {
        Json answer;
        try {
            answer = co_await ApiRuk_CustomerClient(session()->network())
                         .checksku(store, m_code.trimmed());
        } catch (const std::exception &e) {
            // A check that fails is only logged and does not itself stop the save.
            qDebug().noquote() << QStringLiteral("customer code check: ")
                    + QString::fromUtf8(e.what());
        }
        if (!self)
            co_return false;
        const QString status = readText(answer, "status");
        // There is no return here: with the code emptied, newId is empty too, and the validate
        // call below adds the "code" error and ends the save.
        if (status == QLatin1String("duplicated")) {
            setCode(QString());
            //: Lao original; faithful translation
            ToastUi::showCustomToast(tr("This code already exists. Please enter a new code."));
        } else if (status == QLatin1String("maxsuccess")) {
            // The id from the server replaces the typed code, in the field as well as in newId.
            // Other statuses keep what was typed.
            setCode(readText(answer, "id"));
        }
        newId = m_code.trimmed();
    }
    // Comes after the check because that may have changed the code, and the user may have edited
    // the name while it ran.
    if (!validate())
        co_return done(false);

    ToastUi::showProgressDialog();
    CustomerModel customer;
    // An edited customer keeps its uid and id whatever the code field says; a new one has no uid
    // yet.
    customer.uid = m_mode == QLatin1String("edit") ? m_original.uid : QString();
    customer.id = m_mode == QLatin1String("edit") ? m_original.id : newId;
    customer.name = m_name.trimmed();
    customer.address = m_address.trimmed();
    customer.phone = m_phone.trimmed();
    // A copy, because m_mode may have changed or gone with the controller when the upload returns.
    const QString mode = m_mode;
    bool saved = false;
    try {
        const Json answer = co_await ApiRuk_CustomerClient(session()->network())
                                .uploadImagesMultipart(mode, customer.toJson(), store);
        if (readText(answer, "status") == QLatin1String("success")) {
            saved = true;
            // An added customer is taken from the answer's "data", since the local one has no uid.
            // An edited one is posted as built above.
            if (logic && mode == QLatin1String("add")) {
                QList<CustomerModel> added;
                const Json *data = jsonField(answer, "data");
                if (data && data->is_array()) {
                    for (const Json &c : *data)
                        added.append(CustomerModel::fromJson(c));
                }
                logic->add(CustomersEventAdd{QStringLiteral("add"), added});
            } else if (logic) {
                logic->add(CustomersEventAdd{QStringLiteral("update"), {customer}});
            }
        } else if (self) {
            //: Thai original; faithful translation. %1: the reason
            setMessage(tr("Upload failed: %1")
                           .arg(readText(answer, "message", readText(answer, "status"))));
        }
    } catch (const std::exception &e) {
        if (self)
            //: Thai original; faithful translation. %1: the reason
            setMessage(tr("Upload failed: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!self)
        co_return saved;
    ToastUi::closeProgressDialog();
    if (!saved) {
        PosSound::playError();
        // The failing branch above has set m_message, so the popup and the page give the same
        // reason.
        ToastUi::showGlassPopup(m_message, QStringLiteral("error_outline"));
        co_return done(false);
    }
    // The saving state ends before the pop, which can take this controller's page away.
    done(true);
    session()->navigator().popIf(QStringLiteral("customeradd"));
    co_return true;
}

// ---- the customer chooser -------------------------------------------------------------------

CustomerListController::CustomerListController(QObject *parent)
    : SessionController(parent)
{
}

CustomerListController::CustomerListController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void CustomerListController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices c) {
        // No rows are kept here; the signal has the view call customers() again.
        if (c & (LogicBloc::Customers | LogicBloc::Orders))
            Q_EMIT customersChanged();
    });
    const Json &current = session()->logic().state().customer;
    m_selectedId = readText(current, "id");
    Q_EMIT customersChanged();
}

void CustomerListController::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    // The rows depend on the query, so they are announced as changed along with it.
    Q_EMIT customersChanged();
}

bool CustomerListController::hasCustomers() const
{
    return session() && !session()->logic().state().customers.isEmpty();
}

// Matches on the name alone, ignoring case: "an" keeps "Anna" and "Dan". An empty query keeps
// every customer, since each name contains the empty string.
QVariantList CustomerListController::customers() const
{
    QVariantList out;
    if (!session())
        return out;
    const QString needle = m_query.toLower();
    for (const CustomerModel &c : session()->logic().state().customers) {
        if (!c.name.toLower().contains(needle))
            continue;
        out.append(QVariantMap{{QStringLiteral("id"), c.id},
                               {QStringLiteral("name"), c.name},
                               {QStringLiteral("selected"), c.id == m_selectedId}});
    }
    return out;
}

// The id is looked up in the state, so one that is no longer there picks nothing. The event
// carries a string, which is why the id, name and phone travel as dumped JSON.
void CustomerListController::pick(const QString &customerId)
{
    for (const CustomerModel &c : session()->logic().state().customers) {
        if (c.id != customerId)
            continue;
        m_selectedId = c.id;
        const Json chosen = {{"id", sstr(c.id)}, {"name", sstr(c.name)}, {"phone", sstr(c.phone)}};
        session()->logic().add(
            gobalStringEvent{QStringLiteral("customerselect"), qstr(chosen.dump())});
        Q_EMIT customersChanged();
        return;
    }
}

void CustomerListController::back()
{
    PosSound::playClose();
    session()->navigator().pop();
}
