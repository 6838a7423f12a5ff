// A month's sales report of 10,000 documents: the answer's rows parsed into the sale state,
// then what the page reads from them (the total, the chart of the month by the day, the rows
// model) as one report arriving.
#include "reports/reportcontroller.h"
#include "session/session.h"
#include "state/logicbloc.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 10,000 bills spread over 30 days between 09:00 and 21:59, as the server answers them.
Json monthOfDocuments(int count, QDate last)
{
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
        const QDate day = last.addDays(-(i % 30));
        const QDateTime at(day, QTime(9 + i % 13, i % 60));
        items.push_back(
            {{"_id",
              QStringLiteral("64f0c2a9e1b7%1").arg(i, 8, 16, QLatin1Char('0')).toStdString()},
             {"docno",
              QStringLiteral("RUK-%1-%2")
                  .arg(day.toString(Qt::ISODate))
                  .arg(i % 400 + 1, 4, 10, QLatin1Char('0'))
                  .toStdString()},
             {"docdate", at.toUTC().toString(Qt::ISODateWithMs).toStdString()},
             {"custname", i % 5 == 0 ? "ທ້າວ ສົມພອນ" : "ລູກຄ້າທົ່ວໄປ"},
             {"total", 15000 + (i % 40) * 2500}});
    }
    return items;
}

void BM_DocumentReport10k(benchmark::State &state)
{
    QTemporaryDir dir;
    Session session{Session::Options{.dataFolder = dir.path(), .keepDisplayAwake = false}};
    const QDate last = QDate::currentDate();
    FilterModel f;
    f.date1 = QDateTime(last.addDays(-29), QTime(0, 0));
    f.date2 = QDateTime(last, QTime(0, 0));
    session.logic().add(AddDateEventAdd{QStringLiteral("edit"), {f}});
    ReportController page(session, QStringLiteral("saledoc"));
    const Json answers[2] = {monthOfDocuments(10000, last), monthOfDocuments(9999, last)};
    int i = 0;
    for (auto _ : state) {
        // Alternate two answers so that every round is a real change of rows.
        session.logic().add(AddValueEventAdd{QStringLiteral("saledoc"), answers[i++ % 2]});
        page.noteOutcome(ReportController::Shown);
        benchmark::DoNotOptimize(page.total());
        benchmark::DoNotOptimize(page.chart().size());
        benchmark::DoNotOptimize(page.rows()->rowCount());
    }
}
BENCHMARK(BM_DocumentReport10k)->Unit(benchmark::kMillisecond);

} // namespace
