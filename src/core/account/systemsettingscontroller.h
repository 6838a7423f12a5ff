#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QString>

// The system settings page: the shop's three switches (table mode, order-print confirmation,
// bank QR payment) as OnlineBloc holds them, and the bank QR connection the server keeps.
// A switch always turns to the opposite of what it shows, and the change reaches every
// screen that reads the setting at once.
class SystemSettingsController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(bool tableMode READ tableMode NOTIFY changed)
    Q_PROPERTY(bool confirmPrint READ confirmPrint NOTIFY changed)
    Q_PROPERTY(bool bankQr READ bankQr NOTIFY changed)
    // The server's bank settings, shown under the bank QR switch while it is on.
    Q_PROPERTY(QString mcid READ mcid NOTIFY changed)
    Q_PROPERTY(QString mcc READ mcc NOTIFY changed)
    Q_PROPERTY(bool switchingOff READ switchingOff NOTIFY switchingOffChanged)

public:
    explicit SystemSettingsController(QObject *parent = nullptr);
    explicit SystemSettingsController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] bool tableMode() const;
    [[nodiscard]] bool confirmPrint() const;
    [[nodiscard]] bool bankQr() const;
    [[nodiscard]] QString mcid() const;
    [[nodiscard]] QString mcc() const;
    [[nodiscard]] bool switchingOff() const { return m_switchingOff; }

    // "ຮ້ານ ຂ້ອຍມີ ໂຕ໋ະນັ່ງ" and "ຢືນຢັນພິມໃບອໍເດີ".
    Q_INVOKABLE void toggleTableMode();
    Q_INVOKABLE void toggleConfirmPrint();
    // The bank QR switch: switching on asks for the server's settings (bankQrSettingsRequested
    // with what the server holds now); switching off tells the server the connection is no
    // longer complete, with the MCID and MCC it holds. False when that request failed (the
    // switch stays off: the setting is the device's own).
    Q_INVOKABLE void toggleBankQr() { switchBankQr(); }
    QCoro::Task<bool> switchBankQr();

Q_SIGNALS:
    void changed();
    void switchingOffChanged();
    void bankQrSettingsRequested(const QString &mcid, const QString &mcc);

protected:
    void sessionBound() override;

private:
    // Flips the named setting through its toggle key so that it ends opposite to what the
    // switch showed: a setting never stored shows off, yet the toggle counts it as on, so
    // it takes two toggles to turn it on.
    void flip(const QString &setting, const QString &key);
    [[nodiscard]] QString bankField(const char *key) const;

    bool m_switchingOff = false;
};
