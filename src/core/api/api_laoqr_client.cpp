/*
 * Both methods post the same store and date range to one endpoint but treat the outcome
 * differently. loadToGet serves a screen: it shows pop-ups or toasts and hands back the raw
 * answer. paymentRecords stays silent and returns either parsed records or nullopt, so its caller
 * can tell a failed check from a list.
 */
#include "api_laoqr_client.h"

#include "feedback/toastui.h"
#include "models/jsonfields.h"

#include <QDebug>

Api_LaoQr_Client::Api_LaoQr_Client(QNetworkAccessManager *manager)
    : ApiBase(manager)
{
}

QCoro::Task<Json> Api_LaoQr_Client::loadToGet(QString store, QString datestart, QString dateend)
{
    const Json body
        = {{"store", sstr(store)}, {"datestart", sstr(datestart)}, {"dateend", sstr(dateend)}};
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/notify/laoqrload"), StatusRule::Below500, body);
    }();
    if (a.ok && isConflict(a.status)) {
        ToastUi::showGlassPopup(tableTakenText(store), QStringLiteral("warning"));
        co_return statusFalseMap();
    }
    // Other answers below 500, such as a 404, pass this test and reach the caller with their own
    // body.
    if (!a.ok) {
        qDebug().noquote() << QStringLiteral("log: ") + a.error;
        ToastUi::showCustomToast(serverErrorText());
        co_return statusFalseMap();
    }
    co_return a.body;
}

QCoro::Task<std::optional<QList<EvlaoqrModel>>>
Api_LaoQr_Client::paymentRecords(QString store, QString datestart, QString dateend)
{
    const Json body
        = {{"store", sstr(store)}, {"datestart", sstr(datestart)}, {"dateend", sstr(dateend)}};
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/notify/laoqrload"), StatusRule::Below500, body);
    }();
    // Under the Below500 rule a 404 still has ok set, so the status needs its own test; the log
    // then shows 404 rather than an error text.
    if (!a.ok || a.status >= 300 || !isTrueFlag(a.body, "status")) {
        qDebug().noquote() << QStringLiteral("laoqrload: no records (")
                + (a.ok ? QString::number(a.status) : a.error) + QLatin1Char(')');
        co_return std::nullopt;
    }
    const Json *message = jsonField(a.body, "message");
    if (!message || !message->is_array())
        co_return std::nullopt;
    try {
        co_return parseEvlaoqrList(*message);
    } catch (const JsonParseError &e) {
        // One record that cannot be parsed discards the whole list, so the caller does not get a
        // partial one.
        qDebug().noquote() << QStringLiteral("laoqrload: ") + QString::fromUtf8(e.what());
        co_return std::nullopt;
    }
}
