#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>

// The two Lao QR settings popups ("MCID" and "MCC"): the device's own merchant settings
// ("evqr_mcid", for codes the Lao QR page builds) or the bank settings the server holds for
// the shop. Both are checked before anything is stored or sent: an empty or over-long field
// is refused with a message saying which.
class EvqrSettingsController : public SessionController
{
    Q_OBJECT
    // "device" or "server".
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString mcid READ mcid NOTIFY valuesChanged)
    Q_PROPERTY(QString mcc READ mcc NOTIFY valuesChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    // The longest merchant id that keeps the merchant account field within its 99 characters
    // with room to spare, and the merchant category code's four digits.
    static constexpr int kMaxMcid = 25;
    static constexpr int kMaxMcc = 4;

    explicit EvqrSettingsController(QObject *parent = nullptr);
    explicit EvqrSettingsController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString target() const { return m_target; }
    void setTarget(const QString &target);
    [[nodiscard]] QString mcid() const { return m_mcid; }
    [[nodiscard]] QString mcc() const { return m_mcc; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool saving() const { return m_saving; }

    // Fills the fields from where the target keeps them (empty when nothing is kept).
    Q_INVOKABLE void load() { fill(); }
    QCoro::Task<> fill();
    // Pre-fills the fields with given values (the page hands over what it read).
    Q_INVOKABLE void setValues(const QString &mcid, const QString &mcc);

    // What is wrong with the two values; empty when they can make a code.
    static QString problem(const QString &mcid, const QString &mcc);

    // "ບັນທຶກລະຫັດ": checked, then stored (device) or sent (server); saved() closes the popup.
    Q_INVOKABLE void save(const QString &mcid, const QString &mcc) { store(mcid, mcc); }
    QCoro::Task<bool> store(QString mcid, QString mcc);

Q_SIGNALS:
    void targetChanged();
    void valuesChanged();
    void errorChanged();
    void savingChanged();
    void saved();

private:
    void setError(const QString &text);

    QString m_target = QStringLiteral("device");
    QString m_mcid;
    QString m_mcc;
    QString m_error;
    bool m_saving = false;
};
