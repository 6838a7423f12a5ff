// A burst of customer orders through the whole real-time road: the simulator's Socket.IO
// server emits 100 "OrderNotification" events of three items each, the session stores and
// queues 300 kitchen lines, and the print worker prints them on two virtual network printers.
// Manual time: from the first event to the last printed job. Needs node (the simulator) and
// the escpos-sim binary; one iteration takes minutes, so it lives outside rukvad_bench.

#include "../tests/realtime/realtimetill.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>

using namespace realtimetill;

namespace {

constexpr int kOrders = 100;
constexpr int kItems = 3;

// One signed-in till for the whole run, ended in main() so the simulator stops with it.
std::unique_ptr<Till> g_till;

// Starts the till on the first call and returns the same one afterwards. A till that cannot start,
// or has not registered within 20 seconds, ends the process through qFatal, so callers never get
// null.
Till *till()
{
    if (g_till)
        return g_till.get();
    g_till = std::make_unique<Till>();
    QString error;
    if (!g_till->start(&error))
        qFatal("the simulator did not start: %s", qPrintable(error));
    QElapsedTimer wait;
    wait.start();
    // qWait keeps the event loop running, which the session needs to get its registration through.
    while (g_till->registrations().isEmpty() && wait.elapsed() < 20000)
        QTest::qWait(20);
    if (g_till->registrations().isEmpty())
        qFatal("the session did not register");
    return g_till.get();
}

// Takes the newest modification time among the printer's job files, numbered from job-0001.json. A
// printer without jobs gives 0, which loses to any real time in the caller's max.
qint64 lastJobWrittenMs(const EscPosSim &printer)
{
    qint64 last = 0;
    for (int job = 1; job <= printer.jobCount(); ++job) {
        const QString path
            = QDir(printer.dir())
                  .filePath(QStringLiteral("job-%1.json").arg(job, 4, 10, QLatin1Char('0')));
        last = std::max(last, QFileInfo(path).lastModified().toMSecsSinceEpoch());
    }
    return last;
}

void BM_CustomerOrderBurst(benchmark::State &state)
{
    Till *t = till();
    int round = 0;
    for (auto _ : state) {
        // New printers each round, so their job counts start at zero and can be compared with the
        // 300 expected.
        EscPosSim kitchen;
        EscPosSim bar;
        if (!kitchen.port() || !bar.port()) {
            state.SkipWithError("the virtual printers did not start");
            return;
        }
        t->logic->add(
            addPrinterEvent{QStringLiteral("load"),
                            {networkPrinter(QStringLiteral("Kitchen"), kitchen.port(), true),
                             networkPrinter(QStringLiteral("Bar"), bar.port(), true)}});
        // All orders are built before the clock starts, so making the JSON is not part of the
        // measured time.
        QList<Json> orders;
        for (int n = 0; n < kOrders; ++n) {
            Json items = Json::array();
            for (int k = 1; k <= kItems; ++k) {
                // Item 2 goes to the bar, items 1 and 3 to the kitchen: 200 lines for one printer
                // and 100 for the other.
                items.push_back(orderItem(
                    QStringLiteral("p%1").arg(k), QStringLiteral("ອໍເດີ %1 ລາຍການ %2").arg(n).arg(k),
                    k, 10000.0 * k, k == 2 ? QStringLiteral("Bar") : QStringLiteral("Kitchen")));
            }
            // The round is part of the order id, as in r0o99, so ids stay distinct between rounds
            // on the shared till.
            orders << customerOrder(QStringLiteral("T%1").arg(n % 8 + 1),
                                    QStringLiteral("r%1o%2").arg(round).arg(n), items);
        }

        // The till outlives a round and its list keeps earlier entries, so progress is counted
        // from this size.
        const qsizetype seenBefore = t->seen.size();
        qint64 allQueuedMs = 0;
        const QMetaObject::Connection queued
            = QObject::connect(t->online, &OnlineBloc::stateChanged, t, [&] {
                  // Only the first signal at or past the 300th new line sets the time; later ones
                  // leave it alone.
                  if (!allQueuedMs && t->seen.size() >= seenBefore + kOrders * kItems)
                      allQueuedMs = QDateTime::currentMSecsSinceEpoch();
              });

        // Wall-clock time, because the end of the measurement comes from file modification times,
        // which a monotonic timer could not be compared with.
        const qint64 firstEventMs = QDateTime::currentMSecsSinceEpoch();
        for (const Json &order : std::as_const(orders))
            t->sim.emitEvent(QStringLiteral("OrderNotification"), order, kStore);
        const qint64 emittedMs = QDateTime::currentMSecsSinceEpoch();

        QElapsedTimer limit;
        limit.start();
        // Waits for the full job count and for the till to be idle, for at most 900,000 ms, or 15
        // minutes.
        while ((kitchen.jobCount() + bar.jobCount() < kOrders * kItems || !t->idle())
               && limit.elapsed() < 900000)
            QTest::qWait(50);
        // The lambda holds references to locals of this round, so it must not stay connected once
        // they are gone.
        QObject::disconnect(queued);
        // Catches surplus jobs as well as missing ones; either voids the round.
        if (kitchen.jobCount() + bar.jobCount() != kOrders * kItems) {
            state.SkipWithError("not every kitchen line printed exactly once");
            return;
        }

        // Either printer may finish last. Using the file times keeps the 50 ms polling step and
        // the wait for idle out of the result.
        const qint64 lastJobMs = std::max(lastJobWrittenMs(kitchen), lastJobWrittenMs(bar));
        state.SetIterationTime(double(lastJobMs - firstEventMs) / 1000.0);
        state.counters["emit_ms"] = double(emittedMs - firstEventMs);
        state.counters["all_queued_ms"] = double(allQueuedMs - firstEventMs);
        state.counters["tickets"] = kOrders * kItems;
        ++round;
    }
}
// Manual time makes the library use the value from SetIterationTime, and the fixed count stops it
// from repeating a burst that takes minutes.
BENCHMARK(BM_CustomerOrderBurst)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    // A platform chosen by the caller is kept; offscreen is only the default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Ends the till while the application object still exists. Left to static destruction, it
    // would go after app.
    g_till.reset();
    return 0;
}
