#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>

// The device search sheet of the printer editor: the spooler's printers ("USB") or the
// Bluetooth devices the radio knows and finds nearby (the paired ones first), searched at once
// and again on refresh; picking one readies it and hands it back as {"name", "macAdress",
// "vendorId", "productId"}. A Bluetooth device that does not connect is still handed back.
class PrinterDeviceSheetController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY modelChanged)
    // "name", "address", "productId", "vendorId", "remembered".
    Q_PROPERTY(QVariantList devices READ devices NOTIFY devicesChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY busyChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY busyChanged)
    // What the sheet says instead of a list: no adapter, nothing found, not on this device.
    Q_PROPERTY(QString notice READ notice NOTIFY devicesChanged)

public:
    explicit PrinterDeviceSheetController(QObject *parent = nullptr);
    explicit PrinterDeviceSheetController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString model() const { return m_model; }
    void setModel(const QString &model);
    [[nodiscard]] QVariantList devices() const { return m_devices; }
    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] bool connecting() const { return m_connecting; }
    [[nodiscard]] QString notice() const { return m_notice; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void pick(int index);
    QCoro::Task<> search();
    // The chosen device, or an empty map when it could not be selected (the sheet stays).
    QCoro::Task<QVariantMap> choose(int index);

Q_SIGNALS:
    void modelChanged();
    void devicesChanged();
    void busyChanged();
    void chosen(const QVariantMap &device);
    void messageShown(const QString &message, bool error);

private:
    void setNotice(const QString &notice);
    // The Bluetooth devices, the remembered one marked.
    QCoro::Task<> searchBluetooth();

    QString m_model = QStringLiteral("USB");
    QVariantList m_devices;
    bool m_searching = false;
    bool m_connecting = false;
    QString m_notice;
};
