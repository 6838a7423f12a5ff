#pragma once

#include "models/filtermodel.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class LogicBloc;
class QNetworkAccessManager;

// Fetches the store's customers and sales reports into the sale state. The store is the
// signed-in user; with nobody signed in nothing is asked.
class Loadnextpage
{
public:
    Loadnextpage(LogicBloc &logic, QNetworkAccessManager *network);

    // The customer list ("load"); an empty list shows the "no data" toast.
    QCoro::Task<> datacustomer();

    // The report for the filter's days; true when rows arrived and were stored. The caller
    // has shown the load-progress dialog: it is closed here whatever the outcome. An empty
    // answer shows the "no data" toast and keeps the previous rows.
    QCoro::Task<bool> reportDoc(FilterModel filter);
    QCoro::Task<bool> reporSalebyItem(FilterModel filter);

private:
    [[nodiscard]] QString store() const;
    // Closes the load-progress dialog; stores the answer's rows under stateKey, or shows the
    // "no data" toast when there are none.
    bool storeReport(const Json &answer, const char *listKey, const QString &stateKey);

    // The sale state may go away while a request is out (the app closing).
    QPointer<LogicBloc> m_logic;
    QNetworkAccessManager *m_network;
};
