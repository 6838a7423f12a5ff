#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The shared progress value of both progress dialogs: empty while the progress is unknown,
// otherwise a fraction that whoever drives the work writes and empties again when done.
class ProgressNotifier : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] std::optional<double> value() const { return m_value; }
    void setValue(std::optional<double> value);

Q_SIGNALS:
    void valueChanged();

private:
    friend ProgressNotifier *progressNotifier();
    using QObject::QObject;
    std::optional<double> m_value;
};

ProgressNotifier *progressNotifier();

// What a progress dialog shows for a value.
namespace ProgressView {

enum class Style {
    Toast, // ToastUi::showProgressDialog: circular indicator, "ຍົກເລີກ"
    Loading, // showProgressDialog: linear bar, "Cancel..."
};

[[nodiscard]] bool isIndeterminate(std::optional<double> value);
// Clamped to 0..1; 0 when unknown.
[[nodiscard]] double fraction(std::optional<double> value);
// The waiting text when unknown, else the rounded percentage ("43%").
[[nodiscard]] QString text(std::optional<double> value, Style style);
// Cancelling makes sense only while a known fraction is still below 1 and someone listens.
[[nodiscard]] bool cancelEnabled(std::optional<double> value, bool hasCancelAction);

} // namespace ProgressView
