/*
 * Runs a month calendar: a fixed grid of days that begins on the locale's first weekday, and the
 * choice of one day or a range on it. The list model stores no days; it works out each cell from
 * the picker when asked, so a change to the page, choice, cursor or locale has to be followed by
 * refresh(). begin() starts a choice, after which clicks through chooseCell() and the confirming
 * keys in pressKey() both end in choose(). Valid dates are kept between the minimum and maximum.
 */
#include "daterangepicker.h"

#include <QCoreApplication>

#include <algorithm>

// The picker is still being constructed when this runs, so the reference is stored and nothing is
// read from it.
CalendarDaysModel::CalendarDaysModel(DateRangePicker &owner)
    : QAbstractListModel(&owner)
    , m_owner(owner)
{
}

int CalendarDaysModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : cellCount;
}

QVariant CalendarDaysModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= cellCount)
        return {};
    const QDate day = m_owner.dateAt(index.row());
    const QDate start = m_owner.start();
    const QDate end = m_owner.end();
    switch (role) {
    case DayRole:
        return day.day();
    case KeyRole:
        return day.toString(Qt::ISODate);
    case InMonthRole:
        return day.month() == m_owner.month() && day.year() == m_owner.year();
    case TodayRole:
        return day == m_owner.today();
    case SelectableRole:
        // Days outside the limits still fill their cells but are marked as not selectable;
        // choose() applies the same bounds.
        return day >= m_owner.minimum() && day <= m_owner.maximum();
    case StartRole:
        return day == start;
    case EndRole:
        return day == end;
    case InRangeRole:
        // Both ends count as inside. If the start lies after the end, which single mode permits,
        // no day passes both tests and nothing is highlighted.
        return start.isValid() && end.isValid() && day >= start && day <= end;
    case CursorRole:
        return day == m_owner.cursor();
    case NameRole:
        return m_owner.locale().toString(day, QLocale::LongFormat);
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarDaysModel::roleNames() const
{
    return {{DayRole, "day"},
            {KeyRole, "key"},
            {InMonthRole, "inMonth"},
            {TodayRole, "today"},
            {SelectableRole, "selectable"},
            {StartRole, "isStart"},
            {EndRole, "isEnd"},
            {InRangeRole, "inRange"},
            {CursorRole, "isCursor"},
            {NameRole, "name"}};
}

void CalendarDaysModel::refresh()
{
    // The number of cells is fixed, so a data change is enough and no model reset is needed.
    // Naming no roles means that views re-read them all.
    Q_EMIT dataChanged(index(0), index(cellCount - 1));
}

DateRangePicker::DateRangePicker(QDate minimum, QDate maximum, QObject *parent)
    : QObject(parent)
    , m_days(*this)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    const QDate now = QDate::currentDate();
    // Gives the page, cursor and range valid values before a view first reads them.
    begin(now, now, false, false, now);
}

QDate DateRangePicker::clamp(QDate day) const
{
    // An invalid QDate sorts before valid ones, so clamping would turn "no date" into the minimum.
    // It is passed through instead.
    if (!day.isValid())
        return day;
    return std::clamp(day, m_minimum, m_maximum);
}

void DateRangePicker::begin(QDate start, QDate end, bool chooseEnd, bool single, QDate today)
{
    // The order matters, as each value is the fallback for the next: an invalid start becomes
    // today, and an invalid end becomes the start.
    m_today = today.isValid() ? today : QDate::currentDate();
    m_start = clamp(start.isValid() ? start : m_today);
    m_end = clamp(end.isValid() ? end : m_start);
    m_choosingEnd = chooseEnd;
    m_single = single;
    m_cursor = chooseEnd ? m_end : m_start;
    showPageOf(m_cursor);
    // Needed even after showPageOf(), which returns early when the month is already shown,
    // although the range and cursor may have changed.
    m_days.refresh();
    Q_EMIT choiceChanged();
}

void DateRangePicker::setLocale(const QLocale &locale)
{
    m_locale = locale;
    // The first weekday may differ, which shifts the whole grid, and the titles and date texts
    // change language, hence both signals.
    m_days.refresh();
    Q_EMIT pageChanged();
    Q_EMIT choiceChanged();
}

QDate DateRangePicker::firstCell() const
{
    const QDate first(m_year, m_month, 1);
    // Back to the locale's first day of the week (Qt: Monday 1 .. Sunday 7).
    const int back = (first.dayOfWeek() - int(m_locale.firstDayOfWeek()) + 7) % 7;
    return first.addDays(-back);
}

QDate DateRangePicker::dateAt(int cell) const
{
    return firstCell().addDays(cell);
}

QString DateRangePicker::monthTitle() const
{
    return m_locale.standaloneMonthName(m_month, QLocale::LongFormat) + QLatin1Char(' ')
        + QString::number(m_year);
}

QStringList DateRangePicker::weekdayNames() const
{
    QStringList names;
    const int first = int(m_locale.firstDayOfWeek());
    // Same column order as the grid. With Sunday (7) first, i = 0 gives 6 % 7 + 1 = 7, and i = 1
    // gives 7 % 7 + 1 = 1, Monday.
    for (int i = 0; i < 7; ++i)
        names << m_locale.standaloneDayName((first - 1 + i) % 7 + 1, QLocale::ShortFormat);
    return names;
}

bool DateRangePicker::canGoBack() const
{
    // If the first of this month lies after the minimum, the day before it is still allowed, so
    // the previous month has something to choose.
    return QDate(m_year, m_month, 1) > m_minimum;
}

bool DateRangePicker::canGoForward() const
{
    // One selectable day in the next month is enough. With a maximum of 31 December 2100, December
    // 2100 is the last page.
    return QDate(m_year, m_month, 1).addMonths(1) <= m_maximum;
}

QString DateRangePicker::hint() const
{
    if (m_single)
        //: English original; faithful translation. Over the calendar of one date
        return QCoreApplication::translate("DateRangePicker", "Tap a day");
    if (m_choosingEnd)
        //: English original; faithful translation. Over the calendar, once the first day of a
        //: range is chosen
        return QCoreApplication::translate("DateRangePicker", "Tap the last day");
    //: English original; faithful translation. Over the calendar, before a range is chosen
    return QCoreApplication::translate("DateRangePicker", "Tap the first day");
}

QString DateRangePicker::startText() const
{
    return m_locale.toString(m_start, QLocale::ShortFormat);
}

QString DateRangePicker::endText() const
{
    return m_locale.toString(m_end, QLocale::ShortFormat);
}

void DateRangePicker::showPageOf(QDate day)
{
    if (!day.isValid() || (day.year() == m_year && day.month() == m_month))
        return;
    m_year = day.year();
    m_month = day.month();
    m_days.refresh();
    Q_EMIT pageChanged();
}

// Refuses a month with no day inside the limits. The cursor's day is cut to the month's length: 31
// January 2024 moves to 29 February, and going back then gives 29 January.
void DateRangePicker::showMonth(int offset)
{
    const QDate first = QDate(m_year, m_month, 1).addMonths(offset);
    if (first.addMonths(1).addDays(-1) < m_minimum || first > m_maximum)
        return;
    // Turned here and not left to moveCursor(): a click on a neighbouring month's day moves the
    // cursor but not the page, so the cursor may already be on its target, and moveCursor() would
    // return early.
    showPageOf(first);
    // The cursor keeps its day of the month, so the keyboard carries on where it was.
    moveCursor(
        clamp(QDate(first.year(), first.month(), std::min(m_cursor.day(), first.daysInMonth()))));
}

void DateRangePicker::moveCursor(QDate to)
{
    // A step past a limit lands on the limit, and if the cursor is already there nothing happens.
    // The chosen range is untouched until choose() runs.
    to = clamp(to);
    if (!to.isValid() || to == m_cursor)
        return;
    m_cursor = to;
    showPageOf(to);
    m_days.refresh();
}

bool DateRangePicker::chooseCell(int cell)
{
    if (cell < 0 || cell >= CalendarDaysModel::cellCount)
        return false;
    return choose(dateAt(cell));
}

// Take a range of 10 to 20 with the first day due. Clicking 15 gives 15 to 20, then 12 gives 12 to
// 20 with the last day still due, and 18 gives 12 to 18. The next click starts a new range.
bool DateRangePicker::choose(QDate day)
{
    if (!day.isValid() || day < m_minimum || day > m_maximum)
        return false;
    m_cursor = day;
    // The flag does not flip here, so repeated clicks keep replacing the same end, and the two
    // ends are not put in order.
    if (m_single) {
        if (m_choosingEnd)
            m_end = day;
        else
            m_start = day;
    } else if (!m_choosingEnd || day < m_start) {
        // The first day, or a click before it: the range starts there and the last day is
        // chosen next; a last day that would now lie before it moves along.
        m_start = day;
        if (!m_end.isValid() || m_end < day)
            m_end = day;
        m_choosingEnd = true;
    } else {
        m_end = day;
        m_choosingEnd = false;
    }
    m_days.refresh();
    Q_EMIT choiceChanged();
    return true;
}

// True means the key was used, even when a limit kept the cursor in place; false leaves the key to
// the caller.
bool DateRangePicker::pressKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        moveCursor(m_cursor.addDays(-1));
        return true;
    case Qt::Key_Right:
        moveCursor(m_cursor.addDays(1));
        return true;
    case Qt::Key_Up:
        moveCursor(m_cursor.addDays(-7));
        return true;
    case Qt::Key_Down:
        moveCursor(m_cursor.addDays(7));
        return true;
    case Qt::Key_PageUp:
        showMonth(-1);
        return true;
    case Qt::Key_PageDown:
        showMonth(1);
        return true;
    case Qt::Key_Home:
        // Back to the first day of the displayed week: on a Wednesday with Monday first the offset
        // is 2, so two days back.
        moveCursor(
            m_cursor.addDays(-((m_cursor.dayOfWeek() - int(m_locale.firstDayOfWeek()) + 7) % 7)));
        return true;
    case Qt::Key_End:
        // The rest of the same week: for that Wednesday 6 - 2 = 4 days on, to Sunday.
        moveCursor(m_cursor.addDays(
            6 - ((m_cursor.dayOfWeek() - int(m_locale.firstDayOfWeek()) + 7) % 7)));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(m_cursor);
        return true;
    default:
        return false;
    }
}
