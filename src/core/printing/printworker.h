#pragma once

#include "models/notiorderoneitem.h"
#include "models/printerconfig.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>

class LogicBloc;
class OnlineBloc;

// Prints kitchen lines for one printer model, each on the device of the printer it names.
// The network model is built in; the other models' drivers register here.
class KitchenDriver
{
public:
    virtual ~KitchenDriver() = default;
    // The line's ticket on this printer's device, at its paper width.
    virtual QCoro::Task<bool> printLine(PrinterConfig printer, NotiOrderOneItem line) = 0;
    // Readies the device of one configured printer when the main screen starts; false when
    // it cannot be reached or selected.
    virtual QCoro::Task<bool> init(PrinterConfig config) = 0;
    // Why this printer's last line failed (a queue that is gone, a device that refused the
    // connection, "paper out"); empty when it gave none.
    [[nodiscard]] virtual QString lastError(const PrinterConfig &printer) const
    {
        Q_UNUSED(printer);
        return {};
    }
    // Whether this kind of printer exists on this device at all; a line for one that does not
    // fails once with "not available" and leaves the queue.
    [[nodiscard]] virtual bool available() const { return true; }
};

// The one consumer of the kitchen-line queue: wakes on every new online state, prints the
// waiting lines one at a time on the printer each names, and reports back "remove" (printed)
// or "markFail" (kept for the next pass). A key printed during this run is never printed
// again by it.
class PrintWorker : public QObject
{
    Q_OBJECT

public:
    PrintWorker(OnlineBloc &online, LogicBloc &logic, QObject *parent = nullptr);

    void start();

    // Drivers for "Bluetooth", "USB" and "SUNMI"; a model without one fails its lines.
    static void registerDriver(const QString &model, KitchenDriver *driver);
    // The driver registered for a model, or null.
    static KitchenDriver *driverFor(const QString &model);

    // How the worker waits between attempts and between passes over a printer's lines. The
    // default sleeps on the event loop; a test puts in its own clock to live through a long
    // printer outage in moments. Null puts the default back.
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    void setSleeper(Sleeper sleeper);

    // Whether any printer's lines are being drained.
    [[nodiscard]] bool isRunning() const { return !m_draining.isEmpty(); }

private:
    void _scheduleTick();
    QCoro::Task<> _drain();
    QCoro::Task<> _drainPrinter(QString printer);
    QCoro::Task<bool> _printWithRetry(PrinterConfig config, NotiOrderOneItem line);
    QCoro::Task<bool> _printOnce(PrinterConfig config, NotiOrderOneItem line);
    // A line that can never print here (its printer's kind does not exist on this device):
    // said once, then dropped from the queue.
    void _dropUnavailable(const NotiOrderOneItem &line, const QString &model);
    QCoro::Task<> _sleep(std::chrono::milliseconds ms);

    OnlineBloc &m_online;
    LogicBloc &m_logic;
    QSet<QString> m_draining; // printer names whose drain loop runs
    bool m_pending = false;
    QMetaObject::Connection m_subscription;
    QSet<QString> _inFlight;
    Sleeper m_sleeper;
};
