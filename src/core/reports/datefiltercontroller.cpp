/*
 * Edits the report filter that lives in the sale state, without keeping a copy of it. Reads go
 * through filter(), which takes the first entry of the state's list; writes send the whole changed
 * FilterModel back as an "edit" event, and the state's change signal then refreshes the bound
 * properties. openPicker() loads the range into the calendar and confirmPicker() writes the chosen
 * days back. Without a session or a filter, the writes are refused.
 */
#include "datefiltercontroller.h"

#include "session/session.h"
#include "state/logicbloc.h"

#include <QCoreApplication>
#include <QLocale>

DateFilterController::DateFilterController(QObject *parent)
    : SessionController(parent)
    , m_picker(minimumDate(), maximumDate())
{
}

DateFilterController::DateFilterController(Session &session, QObject *parent)
    : SessionController(parent)
    , m_picker(minimumDate(), maximumDate())
{
    setSession(&session);
}

void DateFilterController::sessionBound()
{
    // Fires for changes of the sale state that have nothing to do with the filter too; the
    // properties are simply read again.
    connect(&session()->logic(), &LogicBloc::stateChanged, this,
            &DateFilterController::filterChanged);
    connect(session(), &Session::localeChanged, this, [this] {
        // The picker gets its locale before the signal, so a view that reacts to filterChanged
        // finds both in the new language.
        m_picker.setLocale(QLocale(session()->locale()));
        Q_EMIT filterChanged();
    });
    // localeChanged reports later changes, so the current locale has to be applied once by hand.
    m_picker.setLocale(QLocale(session()->locale()));
    Q_EMIT filterChanged();
}

void DateFilterController::openPicker(bool forEnd)
{
    // Remembered here because confirmPicker() must know which field was tapped, and the picker's
    // own first/last flag flips as days are clicked in a range.
    m_pickingEnd = forEnd;
    const QDate today = session() ? session()->now().date() : QDate::currentDate();
    m_picker.begin(startInitial().date(), endInitial().date(), forEnd, m_withTime, today);
}

bool DateFilterController::confirmPicker(int hour, int minute)
{
    if (!hasFilter())
        return false;
    if (m_withTime) {
        // Just the tapped field changes: from the end field, 14 and 30 set date2 to the chosen day
        // at 14:30 and leave date1 alone.
        const QDate day = m_pickingEnd ? m_picker.end() : m_picker.start();
        return pick(!m_pickingEnd, QDateTime(day, QTime(hour, minute)));
    }
    // Both ends go in one edit, so no one sees a range with only one end moved.
    const QDate start = m_picker.start();
    const QDate end = m_picker.end();
    if (!start.isValid() || !end.isValid())
        return false;
    // Start from the current filter so its other fields survive the edit.
    FilterModel f = filter();
    f.date1 = QDateTime(start, QTime(0, 0));
    f.date2 = QDateTime(end, QTime(0, 0));
    session()->logic().add(AddDateEventAdd{QStringLiteral("edit"), {f}});
    return true;
}

void DateFilterController::setWithTime(bool on)
{
    if (m_withTime == on)
        return;
    // filterChanged goes out as well, though the filter is the same, because startText and endText
    // gain or lose their time and notify through it.
    m_withTime = on;
    Q_EMIT withTimeChanged();
    Q_EMIT filterChanged();
}

bool DateFilterController::hasFilter() const
{
    return session() && !session()->logic().state().filter.isEmpty();
}

FilterModel DateFilterController::filter() const
{
    return hasFilter() ? session()->logic().state().filter.first() : FilterModel{};
}

QString DateFilterController::shown(const QDateTime &value) const
{
    if (!value.isValid())
        //: English original; faithful translation
        return tr("Select date");
    // Without a session the texts fall back to the "lo" locale. The date follows the locale's
    // short form, but the time is fixed as HH:mm.
    const QLocale locale(session() ? session()->locale() : QStringLiteral("lo"));
    const QString date = locale.toString(value.date(), QLocale::ShortFormat);
    return m_withTime ? date + QLatin1Char(' ') + value.time().toString(QStringLiteral("HH:mm"))
                      : date;
}

QString DateFilterController::startText() const
{
    return shown(filter().date1);
}

QString DateFilterController::endText() const
{
    return shown(filter().date2);
}

QDateTime DateFilterController::startInitial() const
{
    const FilterModel f = filter();
    if (f.date1.isValid())
        return f.date1;
    return session() ? session()->now() : QDateTime::currentDateTime();
}

QDateTime DateFilterController::endInitial() const
{
    const FilterModel f = filter();
    if (f.date2.isValid())
        return f.date2;
    if (!m_withTime && f.date1.isValid())
        return f.date1;
    return session() ? session()->now() : QDateTime::currentDateTime();
}

bool DateFilterController::pick(bool start, const QDateTime &value)
{
    // The limits compare dates and ignore the time, so 31 December 2100 at 23:59 still passes. The
    // order of start and end is not tested here; rangeError() reports that.
    if (!hasFilter() || !value.isValid() || value.date() < minimumDate()
        || value.date() > maximumDate())
        return false;
    // A date alone is that day from its start, as a calendar picker gives it.
    const QDateTime picked = m_withTime ? value : QDateTime(value.date(), QTime(0, 0));
    FilterModel f = filter();
    if (start)
        f.date1 = picked;
    else
        f.date2 = picked;
    session()->logic().add(AddDateEventAdd{QStringLiteral("edit"), {f}});
    return true;
}

void DateFilterController::setCheckRange(bool on)
{
    if (m_checkRange == on)
        return;
    m_checkRange = on;
    Q_EMIT checkRangeChanged();
    // rangeError depends on this switch and notifies through filterChanged.
    Q_EMIT filterChanged();
}

QString DateFilterController::rangeError() const
{
    if (!m_checkRange || !hasFilter())
        return {};
    const FilterModel f = filter();
    if (!f.date1.isValid() || !f.date2.isValid())
        return {};
    if (f.date2.date() < f.date1.date())
        return tr("The end date is before the start date.");
    // The same date a year later is still allowed: from 1 March 2024 the end may be 1 March 2025,
    // but 2 March 2025 is refused. Times of day play no part.
    if (f.date1.date().addYears(1) < f.date2.date())
        return tr("A report covers at most one year.");
    return {};
}

// The signal has no argument, so a listener reads the range from filter().
void DateFilterController::accept()
{
    if (hasFilter() && rangeError().isEmpty())
        Q_EMIT accepted();
}

void DateFilterController::openStock()
{
    if (!session() || stockOpen())
        return;
    NavigatorKey &navigator = session()->navigator();
    // Taken before the push, as the depth to return to. With depth 2 the list sits at 3; a further
    // page at 4 keeps stockOpen true, and coming back to 2 ends it. A refused push leaves
    // m_stockBelow at -1.
    const int below = navigator.depth();
    if (!navigator.push(QStringLiteral("liststock")))
        return;
    m_stockBelow = below;
    Q_EMIT stockOpenChanged();
    // Closed by its back button, or by anything that takes the window back to where it was.
    connect(&navigator, &NavigatorKey::depthChanged, this, [this, &navigator] {
        if (m_stockBelow < 0 || navigator.depth() > m_stockBelow)
            return;
        // Removed on closing, so that opening the list again does not pile up a second watcher.
        disconnect(&navigator, &NavigatorKey::depthChanged, this, nullptr);
        m_stockBelow = -1;
        Q_EMIT stockOpenChanged();
    });
}
