/*
 * Keeps the list of exchange rates in step between the session's online state, the stored
 * preferences and the page. The online state holds the working list: a change copies it, edits the
 * copy, stores that as JSON, puts it back through an event and signals the page. Loading goes the
 * other way and falls back to built-in rates. Apart from rates() and the static helpers, the
 * methods that touch the list need a bound session. The update time lives only in this object and
 * is not stored.
 */
#include "exchangeratecontroller.h"

#include "session/session.h"
#include "state/onlinebloc.h"
#include "storage/storekeys.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QDebug>
#include <cmath>
#include <exception>

// Until the first edit, the time shown is that of this object's creation, not of a stored change.
ExchangeRateController::ExchangeRateController(QObject *parent)
    : SessionController(parent)
    , m_updated(QDateTime::currentDateTime())
{
}

ExchangeRateController::ExchangeRateController(Session &session, QObject *parent)
    : SessionController(parent)
    , m_updated(QDateTime::currentDateTime())
{
    setSession(&session);
}

void ExchangeRateController::sessionBound()
{
    // Connected before loading, so that the state change caused by loadRates() also reaches the
    // page.
    connect(&session()->online(), &OnlineBloc::stateChanged, this,
            [this] { Q_EMIT ratesChanged(); });
    loadRates();
    // The screen may have read the list before the session arrived.
    Q_EMIT ratesChanged();
}

QList<ModelRate> ExchangeRateController::defaultRates()
{
    return {{QStringLiteral("THB"), QStringLiteral("Thai Baht"), 680, 680, false},
            {QStringLiteral("CNY"), QStringLiteral("Yuan China"), 3120, 3120, false},
            {QStringLiteral("USD"), QStringLiteral("US Dollar"), 22000, 22000, false}};
}

QString ExchangeRateController::rateText(double value)
{
    if (std::floor(value) == value)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'f', 2);
}

double ExchangeRateController::readRate(const QString &text, double current)
{
    // 0 is accepted, while a negative or non-finite value, or one from 1e12 up, leaves the current
    // rate in place.
    const std::optional<double> v = parseDecimalNumber(text.trimmed());
    if (!v || !std::isfinite(*v) || *v < 0 || *v >= 1e12)
        return current;
    return *v;
}

QVariantList ExchangeRateController::rates() const
{
    QVariantList out;
    if (!session())
        return out;
    // The order is that of the online state, so a row's position here is the index that
    // setActive() and applyEdit() expect.
    for (const ModelRate &r : session()->online().state().exchangerates) {
        out.append(QVariantMap{{QStringLiteral("code"), r.code},
                               {QStringLiteral("name"), r.name},
                               {QStringLiteral("sellText"), rateText(r.sell)},
                               {QStringLiteral("active"), r.active},
                               {QStringLiteral("sell"), r.sell},
                               {QStringLiteral("buy"), r.buy}});
    }
    return out;
}

QString ExchangeRateController::updatedText() const
{
    return m_updated.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

bool ExchangeRateController::loadRates()
{
    const std::optional<QString> stored = session()->preferences().text(StoreKeys::exchangeRates);
    if (!stored) {
        // Not written until the first change.
        session()->online().add(Eventloadcxchangerate{defaultRates()});
        return true;
    }
    try {
        const Json list = Json::parse(stored->toStdString());
        if (!list.is_array())
            throw std::runtime_error("not a list");
        // Filled completely before it is handed over, so an exception at a later entry leaves the
        // online state untouched instead of half loaded. A stored empty list is valid and does not
        // bring back the defaults.
        QList<ModelRate> rates;
        for (const Json &r : list)
            rates.append(ModelRate::fromJson(r));
        session()->online().add(Eventloadcxchangerate{rates});
        return true;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("exchange rates unreadable: ")
                + QString::fromUtf8(e.what());
        // Something to edit rather than an empty page; the stored text stays until a change.
        if (session()->online().state().exchangerates.isEmpty())
            session()->online().add(Eventloadcxchangerate{defaultRates()});
        return false;
    }
}

void ExchangeRateController::saveRates()
{
    write(session()->online().state().exchangerates);
}

void ExchangeRateController::write(const QList<ModelRate> &rates)
{
    Json list = Json::array();
    for (const ModelRate &r : rates)
        list.push_back(r.toJson());
    session()->preferences().setText(StoreKeys::exchangeRates, qstr(list.dump()));
}

void ExchangeRateController::replace(QList<ModelRate> rates)
{
    // Must come before the next line, which moves the list away; afterwards there would be nothing
    // dependable left to write.
    write(rates);
    session()->online().add(Eventloadcxchangerate{std::move(rates)});
    Q_EMIT ratesChanged();
}

void ExchangeRateController::setActive(int index, bool active)
{
    QList<ModelRate> rates = session()->online().state().exchangerates;
    // A page may still hold an index from an older list; one outside the present list changes
    // nothing.
    if (index < 0 || index >= rates.size())
        return;
    rates[index].active = active;
    replace(std::move(rates));
}

void ExchangeRateController::applyEdit(int index, const QString &buyText, const QString &sellText)
{
    QList<ModelRate> rates = session()->online().state().exchangerates;
    if (index < 0 || index >= rates.size())
        return;
    ModelRate &r = rates[index];
    // Unreadable text keeps the old value, but rounded for buy and exact for sell: a buy of 680.4
    // becomes 680, while a sell of 680.4 stays.
    r.buy = readRate(buyText, std::round(r.buy));
    r.sell = readRate(sellText, r.sell);
    // Moves on at each edit with a valid index, even if both texts were unreadable and the rates
    // are the same.
    m_updated = QDateTime::currentDateTime();
    Q_EMIT updatedChanged();
    replace(std::move(rates));
}

void ExchangeRateController::editClosed()
{
    // Also writes the defaults if nothing was stored yet, so the next loadRates() finds a stored
    // list.
    saveRates();
}
