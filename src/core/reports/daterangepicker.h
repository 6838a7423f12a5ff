#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QLocale>
#include <QStringList>

class DateRangePicker;

// The 42 days (six weeks) a month's page shows, starting on the locale's first day of the
// week: one row per cell, in reading order. The cells stay; a new month or a new choice
// changes their data.
class CalendarDaysModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        DayRole = Qt::UserRole + 1, // the day of the month
        KeyRole, // "yyyy-MM-dd"
        InMonthRole, // the day belongs to the shown month
        TodayRole,
        SelectableRole, // inside the years the picker allows
        StartRole, // the range's first day
        EndRole, // the range's last day
        InRangeRole, // between the first and the last day, both included
        CursorRole, // where the keyboard is
        NameRole, // the date in words, for screen readers
    };
    static constexpr int cellCount = 42;

    explicit CalendarDaysModel(DateRangePicker &owner);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Every cell changed (a new month, a new choice or cursor).
    void refresh();

private:
    DateRangePicker &m_owner;
};

// A month calendar for choosing the days of a report: a person clicks (or reaches with the
// arrow keys and Enter) the first day, then the last. A click before the first day starts the
// range there instead. With single set, each click replaces only the one day being chosen
// (the date-and-time sheet chooses one end at a time). Nothing reaches the filter until the
// owner takes start() and end().
class DateRangePicker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *days READ days CONSTANT)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY pageChanged)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames NOTIFY pageChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY pageChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY pageChanged)
    Q_PROPERTY(bool choosingEnd READ choosingEnd NOTIFY choiceChanged)
    Q_PROPERTY(bool single READ single NOTIFY choiceChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY choiceChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY choiceChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY choiceChanged)

public:
    explicit DateRangePicker(QDate minimum, QDate maximum, QObject *parent = nullptr);

    // Starts a choice over the range start..end (either may be invalid: today stands in),
    // showing the month of the day being chosen. today marks its cell.
    void begin(QDate start, QDate end, bool chooseEnd, bool single, QDate today);
    void setLocale(const QLocale &locale);

    [[nodiscard]] QAbstractItemModel *days() { return &m_days; }
    [[nodiscard]] QDate start() const { return m_start; }
    [[nodiscard]] QDate end() const { return m_end; }
    [[nodiscard]] QDate cursor() const { return m_cursor; }
    [[nodiscard]] QDate today() const { return m_today; }
    [[nodiscard]] int year() const { return m_year; }
    [[nodiscard]] int month() const { return m_month; }
    [[nodiscard]] bool choosingEnd() const { return m_choosingEnd; }
    [[nodiscard]] bool single() const { return m_single; }
    [[nodiscard]] QDate minimum() const { return m_minimum; }
    [[nodiscard]] QDate maximum() const { return m_maximum; }
    [[nodiscard]] const QLocale &locale() const { return m_locale; }

    // The date of a cell of the shown page.
    [[nodiscard]] QDate dateAt(int cell) const;
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] QStringList weekdayNames() const;
    [[nodiscard]] bool canGoBack() const;
    [[nodiscard]] bool canGoForward() const;
    [[nodiscard]] QString hint() const;
    [[nodiscard]] QString startText() const;
    [[nodiscard]] QString endText() const;

    // A click on a cell; false when the day lies outside the allowed years.
    Q_INVOKABLE bool chooseCell(int cell);
    bool choose(QDate day);
    // The month before or after.
    Q_INVOKABLE void showMonth(int offset);
    // A key pressed while the calendar has the focus: the arrows move the cursor a day or a
    // week, Page Up and Page Down a month, Home and End to the week's ends, Enter or Space
    // chooses the day under it. False for any other key (the caller lets it through).
    Q_INVOKABLE bool pressKey(int key);

Q_SIGNALS:
    void pageChanged();
    void choiceChanged();

private:
    void moveCursor(QDate to);
    void showPageOf(QDate day);
    [[nodiscard]] QDate firstCell() const;
    [[nodiscard]] QDate clamp(QDate day) const;

    CalendarDaysModel m_days;
    QLocale m_locale;
    QDate m_minimum;
    QDate m_maximum;
    QDate m_today;
    QDate m_start;
    QDate m_end;
    QDate m_cursor;
    int m_year = 2000;
    int m_month = 1;
    bool m_choosingEnd = false;
    bool m_single = false;
};
