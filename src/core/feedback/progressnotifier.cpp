/*
 * Holds one progress value for the whole process and turns it into what a dialog shows: setValue()
 * stores a value and signals changes, and the ProgressView functions work on the value they are
 * given.
 */
#include "progressnotifier.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

void ProgressNotifier::setValue(std::optional<double> value)
{
    // NaN compares unequal even to itself, so once stored it would make each repeat look like a
    // change and signal again.
    if (value && std::isnan(*value))
        value.reset();
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

ProgressNotifier *progressNotifier()
{
    static auto *notifier = new ProgressNotifier;
    return notifier;
}

namespace ProgressView {

bool isIndeterminate(std::optional<double> value)
{
    return !value.has_value();
}

double fraction(std::optional<double> value)
{
    return value ? std::clamp(*value, 0.0, 1.0) : 0.0;
}

QString text(std::optional<double> value, Style style)
{
    if (!value) {
        if (style == Style::Toast) {
            //: Lao original; faithful translation. The progress is not known yet
            return QCoreApplication::translate("ProgressView", "In progress...");
        }
        //: Lao original; faithful translation
        return QCoreApplication::translate("ProgressView", "Loading data...");
    }
    // 0.426 gives 42.6 and reads 43%; 1.2 is clamped and reads 100%.
    return QString::number(std::lround(fraction(value) * 100)) + QLatin1Char('%');
}

bool cancelEnabled(std::optional<double> value, bool hasCancelAction)
{
    return value.has_value() && *value < 1.0 && hasCancelAction;
}

} // namespace ProgressView
