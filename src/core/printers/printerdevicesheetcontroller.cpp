#include "printerdevicesheetcontroller.h"

#include "printing/printworker.h"
#include "printing/usbprinter.h"
#include "session/session.h"
#include "utils/helpers.h"

#include <QPointer>

PrinterDeviceSheetController::PrinterDeviceSheetController(QObject *parent)
    : SessionController(parent)
{
}

PrinterDeviceSheetController::PrinterDeviceSheetController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void PrinterDeviceSheetController::setModel(const QString &model)
{
    if (model == m_model)
        return;
    m_model = model;
    Q_EMIT modelChanged();
}

void PrinterDeviceSheetController::setNotice(const QString &notice)
{
    m_notice = notice;
    Q_EMIT devicesChanged();
}

void PrinterDeviceSheetController::refresh()
{
    search();
}

void PrinterDeviceSheetController::pick(int index)
{
    choose(index);
}

QCoro::Task<> PrinterDeviceSheetController::search()
{
    if (!session() || m_searching)
        co_return;
    QPointer<PrinterDeviceSheetController> self(this);
    QPointer<Session> owner(session());
    m_devices.clear();
    m_notice.clear();
    Q_EMIT devicesChanged();
    if (m_model == QLatin1String("Bluetooth")) {
        // Paired printers come from the Bluetooth driver; a till without a radio has none.
        if (!PrintWorker::driverFor(m_model))
            setNotice(tr("There is no Bluetooth adapter on this device"));
        co_return;
    }
    if (m_model != QLatin1String("USB")) {
        setNotice(tr("The SUNMI built-in printer is not available on this device"));
        co_return;
    }
    m_searching = true;
    Q_EMIT busyChanged();
    const QList<WinUsbPrinterInfo> printers = co_await UsbPrinter::I().scan();
    if (!self || !owner)
        co_return;
    QVariantList devices;
    for (const WinUsbPrinterInfo &p : printers) {
        logapp(QStringLiteral("[Printlog] USB Device: ") + p.name + QStringLiteral(" vid=") + p.port
               + QStringLiteral(" pid=") + p.driver);
        devices.append(QVariantMap{{QStringLiteral("name"), p.name},
                                   {QStringLiteral("address"), p.port},
                                   {QStringLiteral("productId"), p.name},
                                   {QStringLiteral("vendorId"), p.port},
                                   {QStringLiteral("remembered"), false}});
    }
    m_devices = devices;
    m_searching = false;
    Q_EMIT busyChanged();
    if (devices.isEmpty()) {
        const QString why = UsbPrinter::I().lastError();
        setNotice(why.isEmpty() ? tr("No printer was found")
                                : tr("No printer was found: %1").arg(why));
    } else {
        Q_EMIT devicesChanged();
    }
}

QCoro::Task<QVariantMap> PrinterDeviceSheetController::choose(int index)
{
    if (!session() || m_connecting || index < 0 || index >= m_devices.size())
        co_return {};
    QPointer<PrinterDeviceSheetController> self(this);
    QPointer<Session> owner(session());
    const QVariantMap entry = m_devices.at(index).toMap();
    const QString name = entry.value(QStringLiteral("name")).toString();
    if (m_model == QLatin1String("USB")) {
        m_connecting = true;
        Q_EMIT busyChanged();
        UsbPrinter &usb = UsbPrinter::I();
        usb.init(QStringLiteral("58 mm"), [](const QString &line) { logapp(line); });
        const bool selected = co_await usb.selectByName(name);
        logapp(QStringLiteral("[USB-Win] selected => ") + (selected ? "true" : "false"));
        if (!self)
            co_return {};
        m_connecting = false;
        Q_EMIT busyChanged();
        if (!selected)
            co_return {};
    }
    const QVariantMap device{
        {QStringLiteral("name"), name},
        {QStringLiteral("macAdress"), entry.value(QStringLiteral("address"))},
        {QStringLiteral("vendorId"), entry.value(QStringLiteral("vendorId"))},
        {QStringLiteral("productId"), entry.value(QStringLiteral("productId"))}};
    Q_EMIT chosen(device);
    co_return device;
}
