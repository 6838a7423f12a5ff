#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QString>

// The receipt settings page: the shop name and the telephone number that head every receipt.
// They are the shop's profile fields "lastname" and "userphone", so a save goes to the server
// field by field and the next receipt prints what was saved. A text that is too long is
// refused before anything is sent; a field the server did not take keeps what was typed.
class ReceiptSettingsController : public SessionController
{
    Q_OBJECT
    // "add": the page as the route opens it.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString shopName READ shopName WRITE setShopName NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit ReceiptSettingsController(QObject *parent = nullptr);
    explicit ReceiptSettingsController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString mode() const { return m_mode; }
    void setMode(const QString &mode);
    [[nodiscard]] QString shopName() const { return m_shopName; }
    void setShopName(const QString &text);
    [[nodiscard]] QString phone() const { return m_phone; }
    void setPhone(const QString &text);
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool saving() const { return m_saving; }

    // "ບັນທຶກ"; saved() and the page closes once every changed field was taken.
    Q_INVOKABLE void save() { store(); }
    QCoro::Task<bool> store();

Q_SIGNALS:
    void modeChanged();
    void fieldsChanged();
    void errorChanged();
    void savingChanged();
    void saved();

protected:
    void sessionBound() override;

private:
    void setError(const QString &error);

    QString m_mode = QStringLiteral("add");
    QString m_shopName;
    QString m_phone;
    QString m_error;
    bool m_saving = false;
};
