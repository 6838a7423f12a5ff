/*
 * Turns an HTTP exchange into an ApiAnswer and that into the JSON the clients hand out. call()
 * builds and sends the request, and judge() decides from the status rule and the body whether it
 * succeeded. The map builders give failures fixed shapes that callers can test, and the two
 * helpers at the end choose among them.
 */
#include "apibase.h"

#include "feedback/toastui.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>

ApiBase::ApiBase(QNetworkAccessManager *manager)
    : m_manager(manager ? manager : HttpCore::defaultManager())
{
}

QString ApiBase::serverErrorText()
{
    //: Lao original; faithful translation
    return QCoreApplication::translate("ApiBase", "An error occurred on the server.");
}

QString ApiBase::tableTakenText(const QString &table)
{
    //: Lao original; faithful translation. %1: the table's id
    return QCoreApplication::translate("ApiBase", "Table %1 exists already, choose a new table.")
        .arg(table);
}

QString ApiBase::billTakenText(const QString &bill)
{
    //: Lao original; faithful translation. %1: the bill's (table's) id
    return QCoreApplication::translate("ApiBase", "Bill %1 exists already, choose a new table.")
        .arg(bill);
}

Json ApiBase::statusErrorMap(const QString &message)
{
    return Json{{"status", "error"}, {"message", sstr(message)}};
}

Json ApiBase::successFalseMap(const QString &message)
{
    return Json{{"success", false}, {"message", sstr(message)}};
}

Json ApiBase::statusFalseMap()
{
    return Json{{"status", false}};
}

Json ApiBase::conflictMap()
{
    return Json{{"status", "error"}, {"message", "Conflict"}};
}

Json ApiBase::notFoundMap()
{
    return Json{{"success", false}, {"message", "Not found"}};
}

ApiAnswer ApiBase::judge(const HttpReply &reply, StatusRule rule)
{
    ApiAnswer a;
    // Set before any test, so a failed answer still carries its status for the error a client may
    // throw.
    a.status = reply.status;
    // No status at all and 500 or above fail under either rule. A 404 fails only under Success2xx;
    // under Below500 it goes on to have its body decoded.
    if (!reply.hasStatus() || reply.status >= 500
        || (rule == StatusRule::Success2xx && !reply.isSuccess())) {
        a.error = HttpCore::failureText(reply);
        return a;
    }
    // An empty body, as with a 204, becomes {} so that callers can look up keys without a special
    // case.
    if (reply.body.trimmed().isEmpty()) {
        a.body = Json::object();
    } else if (auto parsed = HttpCore::parse(reply.body)) {
        a.body = std::move(*parsed);
    } else if (reply.isSuccess()) {
        // A success whose body cannot be read tells the caller nothing it can rely on.
        a.error = QStringLiteral("Malformed response body (status %1)").arg(reply.status);
        return a;
    } else {
        // A 4xx may answer in plain text: "Not Found" is kept as a JSON string, so a caller must
        // check the type before looking up keys.
        a.body = sstr(QString::fromUtf8(reply.body));
    }
    a.ok = true;
    return a;
}

QCoro::Task<ApiAnswer> ApiBase::call(QByteArray verb, QString path, StatusRule rule,
                                     std::optional<Json> body, QUrlQuery query)
{
    QNetworkRequest request
        = HttpCore::request(HttpCore::endpoint(path, query), QByteArrayLiteral("application/json"));
    // Without a body the payload is empty, which differs from sending an empty JSON object.
    const QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    const HttpReply reply = co_await HttpCore::send(m_manager, verb, request, payload);
    co_return judge(reply, rule);
}

Json ApiBase::bodyOrStatusError(const ApiAnswer &a, Toast toast)
{
    if (a.ok)
        return a.body;
    qDebug().noquote() << a.error;
    if (toast == Toast::Show)
        ToastUi::showCustomToast(serverErrorText());
    return statusErrorMap(a.error);
}

Json ApiBase::conflictOrStatusError(const ApiAnswer &a, Toast toast)
{
    // Works only for requests made under Below500: with Success2xx a 409 has ok false and ends as
    // the status-error map instead.
    if (a.ok && isConflict(a.status))
        return conflictMap();
    return bodyOrStatusError(a, toast);
}
