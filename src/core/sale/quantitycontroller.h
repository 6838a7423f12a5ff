#pragma once

#include "keypadentry.h"
#include "session/sessioncontroller.h"

#include <optional>

// The quantity page (route "keyboard"), opened for one line of the open order: the keypad's
// entry and "ຕົກລົງ", which sets the line's quantity.
class QuantityController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(KeypadEntry *entry READ entry CONSTANT)
    // The line the page was opened for: its server id (empty when not saved yet), product
    // code, status and name.
    Q_PROPERTY(QString lineUid MEMBER m_lineUid NOTIFY lineChanged)
    Q_PROPERTY(QString lineId MEMBER m_lineId NOTIFY lineChanged)
    Q_PROPERTY(QString lineStatus MEMBER m_lineStatus NOTIFY lineChanged)
    Q_PROPERTY(QString lineName MEMBER m_lineName NOTIFY lineChanged)

public:
    explicit QuantityController(QObject *parent = nullptr);
    explicit QuantityController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] KeypadEntry *entry() { return &m_entry; }
    void setLine(const OrderModel &line);

    // The line as it stands in the open order now, if it is still there.
    [[nodiscard]] std::optional<OrderModel> line() const;

    // "ຕົກລົງ": an entry that is a quantity other than 0 becomes the line's quantity; the page
    // closes in every case.
    Q_INVOKABLE void confirm();
    // The back button: the page closes without a change.
    Q_INVOKABLE void back();
    // A key of a physical keyboard: digits, the point and Backspace type as the keypad does,
    // Enter is "ຕົກລົງ", Escape goes back. False for a key the page does not take.
    Q_INVOKABLE bool keyPressed(int key, const QString &text);

Q_SIGNALS:
    void lineChanged();

private:
    KeypadEntry m_entry;
    QString m_lineUid;
    QString m_lineId;
    QString m_lineStatus;
    QString m_lineName;
    bool m_closed = false;
};
