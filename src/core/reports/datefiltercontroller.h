#pragma once

#include "daterangepicker.h"
#include "models/filtermodel.h"
#include "session/sessioncontroller.h"

#include <QDate>
#include <QTime>

// The date-range filter sheet: the sale state's report filter, its start (date1) and end
// (date2) changed in place as they are picked, and "ລາຍງານ" handing the filter back. The
// reports and the Lao QR page open it; withTime adds the time of day to each pick.
class DateFilterController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(bool hasFilter READ hasFilter NOTIFY filterChanged)
    Q_PROPERTY(bool withTime READ withTime WRITE setWithTime NOTIFY withTimeChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY filterChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY filterChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ maximumDate CONSTANT)
    // The reports set it: "ລາຍງານ" then refuses a range that ends before it starts or spans
    // more than a year, and rangeError says why.
    Q_PROPERTY(bool checkRange READ checkRange WRITE setCheckRange NOTIFY checkRangeChanged)
    Q_PROPERTY(QString rangeError READ rangeError NOTIFY filterChanged)
    // The calendar of the open picker.
    Q_PROPERTY(DateRangePicker *picker READ picker CONSTANT)
    // The stock list is open over the sheet: the sheet steps aside until it closes.
    Q_PROPERTY(bool stockOpen READ stockOpen NOTIFY stockOpenChanged)

public:
    explicit DateFilterController(QObject *parent = nullptr);
    explicit DateFilterController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] bool hasFilter() const;
    [[nodiscard]] bool withTime() const { return m_withTime; }
    void setWithTime(bool on);
    [[nodiscard]] bool checkRange() const { return m_checkRange; }
    void setCheckRange(bool on);
    // Why the range cannot be reported, or empty (always empty without checkRange).
    [[nodiscard]] QString rangeError() const;
    // The date in the locale's short format (and the time, with times), or "Select date".
    [[nodiscard]] QString startText() const;
    [[nodiscard]] QString endText() const;
    [[nodiscard]] static QDate minimumDate() { return {2000, 1, 1}; }
    [[nodiscard]] static QDate maximumDate() { return {2100, 12, 31}; }

    // Where each picker starts: the start at date1 (else now); the end at date2, else date1,
    // else now (with times: date2, else now).
    Q_INVOKABLE QDateTime startInitial() const;
    Q_INVOKABLE QDateTime endInitial() const;
    // A confirmed pick replaces date1 or date2 of the sale state's filter; outside the
    // pickers' years it is refused.
    Q_INVOKABLE bool pickStart(const QDateTime &value) { return pick(true, value); }
    Q_INVOKABLE bool pickEnd(const QDateTime &value) { return pick(false, value); }

    [[nodiscard]] DateRangePicker *picker() { return &m_picker; }
    // A date field tapped: the calendar starts on the filter's range. Without times the
    // person clicks the first and the last day (from the end field, only the last); with
    // times each field chooses its own day.
    Q_INVOKABLE void openPicker(bool forEnd);
    // The calendar's OK: the days chosen replace date1 and date2 (with times, the one day
    // chosen, at hour:minute). False when there was nothing to take.
    Q_INVOKABLE bool confirmPicker(int hour = 0, int minute = 0);

    // "ລາຍງານ": the filter as it stands now; accepted() carries it (unless rangeError says no).
    [[nodiscard]] FilterModel filter() const;
    Q_INVOKABLE void accept();
    // "ເຄຍ": the stock list (page "liststock") opens over the sheet, which stays: stockOpen
    // holds until the navigator is back where it was.
    Q_INVOKABLE void openStock();
    [[nodiscard]] bool stockOpen() const { return m_stockBelow >= 0; }

Q_SIGNALS:
    void filterChanged();
    void withTimeChanged();
    void checkRangeChanged();
    void accepted();
    void stockOpenChanged();

protected:
    void sessionBound() override;

private:
    bool pick(bool start, const QDateTime &value);
    [[nodiscard]] QString shown(const QDateTime &value) const;

    DateRangePicker m_picker;
    bool m_pickingEnd = false;
    bool m_withTime = false;
    bool m_checkRange = false;
    // The navigator's depth under the stock list while it is open, else -1.
    int m_stockBelow = -1;
};
