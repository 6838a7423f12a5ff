#pragma once

#include "models/ordermodel.h"

#include <QObject>
#include <QString>

#include <optional>

// The entry of the glass keypads: digits and one decimal point, at most 12 characters. Keys
// that would make the entry unreadable as a number are refused, so reading it never fails.
class KeypadEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    static constexpr int kMaxLength = 12;

    explicit KeypadEntry(QObject *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }

    // "0"…"9" or "."; anything else is ignored. Returns false when the key was refused.
    Q_INVOKABLE bool press(const QString &key);
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void clear();

    // The entry as a number; nothing for an empty entry or a lone ".".
    [[nodiscard]] std::optional<double> value() const { return valueOf(m_text); }
    static std::optional<double> valueOf(const QString &entry);

    // A key of a physical keyboard, as the glass keypads take it: "0" to "9" (the digit
    // keys of any script and the number pad), "." (the point key), "back" (Backspace),
    // "enter" (Return or Enter), "escape"; empty for any other key. A comma is not a decimal
    // point here: amounts are shown with commas between thousands, and "30,000" typed as
    // written must not become 30.
    static QString keyName(int key, const QString &text);

    // The quantity page's "ຕົກລົງ": the edited line with the entered quantity, or nothing when
    // the entry is empty, zero or not a number (the page then closes without a change).
    static std::optional<OrderModel> editedLine(const QString &entry, const OrderModel &line);

Q_SIGNALS:
    void textChanged();

private:
    void setText(const QString &text);

    QString m_text;
};
