#include "printworker.h"

#include "lanprinter.h"
#include "state/logicbloc.h"
#include "state/onlinebloc.h"
#include "utils/helpers.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

QHash<QString, KitchenDriver *> &drivers()
{
    static QHash<QString, KitchenDriver *> registry;
    return registry;
}

// What the warning says about a line that did not print: the printer's own reason when it
// gave one (paper out, cover open, offline), else the plain failure.
QString failureReason(const PrinterConfig &config)
{
    if (config.model == QLatin1String("Ethernet")) {
        const QString reason = LanPrinter::I().notReadyReason(config.ipAddress, config.port);
        if (!reason.isEmpty())
            return reason;
    }
    if (const KitchenDriver *driver = PrintWorker::driverFor(config.model)) {
        const QString reason = driver->lastError(config);
        if (!reason.isEmpty())
            return reason;
    }
    return QStringLiteral("markFail");
}

} // namespace

PrintWorker::PrintWorker(OnlineBloc &online, LogicBloc &logic, QObject *parent)
    : QObject(parent)
    , m_online(online)
    , m_logic(logic)
{
}

void PrintWorker::registerDriver(const QString &model, KitchenDriver *driver)
{
    drivers().insert(model, driver);
}

KitchenDriver *PrintWorker::driverFor(const QString &model)
{
    return drivers().value(model, nullptr);
}

void PrintWorker::setSleeper(Sleeper sleeper)
{
    m_sleeper = std::move(sleeper);
}

QCoro::Task<> PrintWorker::_sleep(std::chrono::milliseconds ms)
{
    if (m_sleeper) {
        const Sleeper sleeper = m_sleeper; // survives a setSleeper() while it waits
        co_await sleeper(ms);
    } else {
        co_await QCoro::sleepFor(ms);
    }
}

void PrintWorker::start()
{
    QObject::disconnect(m_subscription);
    m_subscription
        = connect(&m_online, &OnlineBloc::stateChanged, this, &PrintWorker::_scheduleTick);
    _scheduleTick();
}

void PrintWorker::_scheduleTick()
{
    if (m_pending)
        return;
    m_pending = true;
    // A burst of state changes within 30 ms starts one drain.
    QTimer::singleShot(30, this, [this] {
        m_pending = false;
        _drain();
    });
}

QCoro::Task<> PrintWorker::_drain()
{
    // Each printer drains its own lines, so a printer that is off holds only its own tickets.
    QStringList printers;
    for (const NotiOrderOneItem &line : m_online.state().orderoflineitem) {
        if (!_inFlight.contains(line.ids) && !printers.contains(line.printer))
            printers.append(line.printer);
    }
    for (const QString &printer : std::as_const(printers)) {
        if (!m_draining.contains(printer))
            _drainPrinter(printer);
    }
    co_return;
}

QCoro::Task<> PrintWorker::_drainPrinter(QString printer)
{
    if (m_draining.contains(printer))
        co_return;
    m_draining.insert(printer);
    QPointer<PrintWorker> self(this);
    while (true) {
        QList<NotiOrderOneItem> waiting;
        for (const NotiOrderOneItem &line : m_online.state().orderoflineitem) {
            if (line.printer == printer && !_inFlight.contains(line.ids))
                waiting.append(line);
        }
        if (waiting.isEmpty()) {
            m_draining.remove(printer);
            co_return;
        }
        for (const NotiOrderOneItem &line : std::as_const(waiting)) {
            if (_inFlight.contains(line.ids))
                continue;
            _inFlight.insert(line.ids);
            logapp(QStringLiteral("worker take id=") + line.ids);
            try {
                PrinterConfig config = PrinterConfig::unknown();
                for (const PrinterConfig &p : m_logic.state().printers) {
                    if (p.name == line.printer) {
                        config = p;
                        break;
                    }
                }
                if (config.name == QLatin1String("Unknown")) {
                    // Stays in flight: not tried again until the worker starts anew.
                    m_online.add(eventOrderMsg{
                        QStringLiteral("markFail"), {line}, QStringLiteral("markFail")});
                    continue;
                }
                if (config.model != QLatin1String("Ethernet")) {
                    const KitchenDriver *driver = drivers().value(config.model);
                    if (!driver || !driver->available()) {
                        _dropUnavailable(line, config.model);
                        continue;
                    }
                }
                m_online.markPrinting(line.ids, true);
                const bool printed = co_await _printWithRetry(config, line);
                if (!self)
                    co_return;
                if (printed) {
                    m_online.add(eventOrderMsg{QStringLiteral("remove"), {line}, line.ids});
                } else {
                    m_online.markPrinting(line.ids, false);
                    m_online.add(
                        eventOrderMsg{QStringLiteral("markFail"), {line}, failureReason(config)});
                    _inFlight.remove(line.ids);
                }
            } catch (...) {
                logapp(QStringLiteral("drain stopped at id=") + line.ids);
                _inFlight.remove(line.ids);
                m_draining.remove(printer);
                co_return;
            }
        }
        co_await _sleep(50ms);
        if (!self)
            co_return;
    }
}

void PrintWorker::_dropUnavailable(const NotiOrderOneItem &line, const QString &model)
{
    // Tried again it would fail for ever and keep the warning up: the failure is told once
    // (the warning names the printer and says why) and the line leaves the queue and the
    // store; the warning goes off when that printer has no line left.
    logapp(model + QStringLiteral(" printer not available on this device; line dropped id=")
           + line.ids);
    m_online.add(
        eventOrderMsg{QStringLiteral("markFail"), {line}, QStringLiteral("not available")});
    m_online.add(eventOrderMsg{QStringLiteral("removeMany"), {line}, {}});
}

QCoro::Task<bool> PrintWorker::_printWithRetry(PrinterConfig config, NotiOrderOneItem line)
{
    QPointer<PrintWorker> self(this);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const bool printed = co_await _printOnce(config, line);
        if (printed)
            co_return true;
        co_await _sleep(std::chrono::milliseconds(300 * attempt));
        if (!self)
            co_return false;
    }
    co_return false;
}

QCoro::Task<bool> PrintWorker::_printOnce(PrinterConfig config, NotiOrderOneItem line)
{
    const QString &model = config.model;
    logapp(QStringLiteral("SUNMI printing... ") + model);
    try {
        if (model == QLatin1String("Ethernet")) {
            // Each line goes to the address of the printer it names, so a bar printer and a
            // kitchen printer on the network each get their own tickets.
            const bool printed = co_await LanPrinter::I().printOrderAt(
                line, config.ipAddress, config.port, config.paperWidth);
            co_return printed;
        }
        if (model == QLatin1String("SUNMI") || model == QLatin1String("Bluetooth")
            || model == QLatin1String("USB")) {
            if (model == QLatin1String("Bluetooth"))
                logapp(QStringLiteral("Bluetooth printing..."));
            KitchenDriver *driver = drivers().value(model);
            bool printed = false;
            if (driver)
                printed = co_await driver->printLine(config, line);
            else
                logapp(model + QStringLiteral(" driver not available on this device"));
            // A SUNMI line the device did not print is retried like any other.
            if (model == QLatin1String("SUNMI"))
                logapp(QStringLiteral("[SUNMI] step4 printImage done ok=%1")
                           .arg(printed ? QStringLiteral("true") : QStringLiteral("false")));
            else if (model == QLatin1String("USB"))
                logapp(QStringLiteral("USB printing... ok=%1")
                           .arg(printed ? QStringLiteral("true") : QStringLiteral("false")));
            co_return printed;
        }
        logapp(QStringLiteral("Unknown printer model: ") + model);
        co_return false;
    } catch (const std::exception &e) {
        QString prefix = QStringLiteral("PrintOnce fatal error: ");
        if (model == QLatin1String("Ethernet"))
            prefix = QStringLiteral("LAN error: ");
        else if (model == QLatin1String("SUNMI"))
            prefix = QStringLiteral("SUNMI error: ");
        else if (model == QLatin1String("Bluetooth"))
            prefix = QStringLiteral("Bluetooth error: ");
        else if (model == QLatin1String("USB"))
            prefix = QStringLiteral("USB error: ");
        logapp(prefix + QString::fromUtf8(e.what()));
        co_return false;
    } catch (...) {
        // A device library may throw anything; the line fails and the queue goes on.
        logapp(QStringLiteral("PrintOnce fatal error: not a standard exception (model ") + model
               + QLatin1Char(')'));
        co_return false;
    }
}
