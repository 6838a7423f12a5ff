/*
 * Posts the table's record id and the store, and turns the answer into either the server's body or
 * {"status": false} after telling the user what went wrong.
 */
#include "api_ruktable_client.h"

#include "feedback/toastui.h"

#include <QDebug>

Api_RukTable_Client::Api_RukTable_Client(QNetworkAccessManager *manager)
    : ApiBase(manager)
{
}

QCoro::Task<Json> Api_RukTable_Client::apiOpentable(QString tableRecordId, QString store)
{
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/ruktable/open-table"), StatusRule::Below500,
                    Json{{"table", sstr(tableRecordId)}, {"store", sstr(store)}});
    }();
    // Only 409 and 400 raise the pop-up; another 4xx, such as 404, is returned below with its body
    // and no message.
    if (a.ok && isConflict(a.status)) {
        ToastUi::showGlassPopup(tableTakenText(tableRecordId), QStringLiteral("warning"));
        co_return statusFalseMap();
    }
    if (!a.ok) {
        qDebug().noquote() << QStringLiteral("log: ") + a.error;
        ToastUi::showCustomToast(serverErrorText());
        co_return statusFalseMap();
    }
    co_return a.body;
}
