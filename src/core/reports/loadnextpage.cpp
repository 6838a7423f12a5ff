#include "loadnextpage.h"

#include "api/apiruk_customerclient.h"
#include "api/apisaleclient.h"
#include "feedback/toastui.h"
#include "models/listparsers.h"
#include "state/logicbloc.h"

#include <QDebug>

namespace {

// The list under key, or an empty list when the answer holds none (an error answer).
Json listUnder(const Json &answer, const char *key)
{
    if (answer.is_object() && answer.contains(key) && answer[key].is_array())
        return answer[key];
    return Json::array();
}

} // namespace

Loadnextpage::Loadnextpage(LogicBloc &logic, QNetworkAccessManager *network)
    : m_logic(&logic)
    , m_network(network)
{
}

QString Loadnextpage::store() const
{
    if (!m_logic)
        return {};
    return storeIdOf(m_logic->state());
}

QCoro::Task<> Loadnextpage::datacustomer()
{
    const QString storeId = store();
    if (storeId.isEmpty())
        co_return;
    ApiRuk_CustomerClient client(m_network);
    const Json answer = co_await client.getcutomers(storeId);
    if (!m_logic)
        co_return;
    const Json items = listUnder(answer, "items");
    if (items.empty()) {
        showTopCustomToast(ToastUi::noDataText(), QStringLiteral("error"));
        co_return;
    }
    try {
        m_logic->add(CustomersEventAdd{QStringLiteral("load"), parseCustomerList(items)});
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("customers: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<ReportOutcome> Loadnextpage::reportDoc(FilterModel filter)
{
    ApiSaleClient client(m_network);
    const Json answer = co_await client.salereportdoc(filter, store());
    co_return storeReport(answer, "items", QStringLiteral("saledoc"));
}

QCoro::Task<ReportOutcome> Loadnextpage::reporSalebyItem(FilterModel filter)
{
    ApiSaleClient client(m_network);
    const Json answer = co_await client.salereportbyitem(filter, store());
    co_return storeReport(answer, "summary", QStringLiteral("saledocbyitem"));
}

ReportOutcome Loadnextpage::storeReport(const Json &answer, const char *listKey,
                                        const QString &stateKey)
{
    ToastUi::closeProgressDialog();
    // An error answer (the transport failed, or the server said no) has no list at all;
    // the server-error toast has been shown by the client.
    const bool hasList
        = answer.is_object() && answer.contains(listKey) && answer[listKey].is_array();
    if (!hasList)
        return ReportOutcome::Failed;
    const Json &rows = answer[listKey];
    if (rows.empty()) {
        showTopCustomToast(ToastUi::noDataText(), QStringLiteral("error"));
        return ReportOutcome::Empty;
    }
    // Rows that do not read (an entry that is no record, a field of the wrong kind) are
    // refused whole, before they reach the sale state.
    AddValueEventAdd store{stateKey, Json()};
    qsizetype read = 0;
    try {
        if (stateKey == QLatin1String("saledocbyitem")) {
            store.items = parseSaleByitemList(rows);
            read = store.items->size();
        } else {
            store.documents = parseSaleDocList(rows);
            read = store.documents->size();
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("report rows: ") + QString::fromUtf8(e.what());
    }
    if (read != qsizetype(rows.size())) {
        ToastUi::showCustomToast(ApiBase::serverErrorText());
        return ReportOutcome::Failed;
    }
    if (!m_logic)
        return ReportOutcome::Failed;
    m_logic->add(std::move(store));
    return ReportOutcome::Stored;
}
