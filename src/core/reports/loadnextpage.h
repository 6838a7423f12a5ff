#pragma once

#include "models/filtermodel.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class LogicBloc;

// How a report request ended: rows stored, no rows for the range (the previous rows stay),
// or no usable answer: the server failed or sent rows that do not read (the rows stay).
enum class ReportOutcome { Stored = 0, Empty = 1, Failed = 2 };
class QNetworkAccessManager;

// Fetches the store's customers and sales reports into the sale state. The store is the
// signed-in user; with nobody signed in nothing is asked.
class Loadnextpage
{
public:
    Loadnextpage(LogicBloc &logic, QNetworkAccessManager *network);

    // The customer list ("load"); an empty list shows the "no data" toast.
    QCoro::Task<> datacustomer();

    // The report for the filter's days. The caller has shown the load-progress dialog: it is
    // closed here whatever the outcome. An empty answer shows the "no data" toast and keeps
    // the previous rows; so does a failed or unreadable one.
    QCoro::Task<ReportOutcome> reportDoc(FilterModel filter);
    QCoro::Task<ReportOutcome> reporSalebyItem(FilterModel filter);

private:
    [[nodiscard]] QString store() const;
    // Closes the load-progress dialog; stores the answer's rows under stateKey, or shows the
    // "no data" toast when there are none.
    ReportOutcome storeReport(const Json &answer, const char *listKey, const QString &stateKey);

    // The sale state may go away while a request is out (the app closing).
    QPointer<LogicBloc> m_logic;
    QNetworkAccessManager *m_network;
};
