/*
 * Sends the till's changes to the server: sales, bill checks, table moves, removed order lines,
 * product groups and products. Most operations await call() with StatusRule::Below500, so a 404 or
 * a conflict arrives as an answer with ok set, and the method either handles it or hands it to a
 * shared helper that makes the result. The product save differs: it builds a multipart form,
 * accepts only 2xx and throws ApiError. removalValues() sends nothing; it only prepares the data
 * for removing one piece.
 */
#include "apirukclient.h"

#include "apierror.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>

namespace {

// The value travels as UTF-8 bytes; formDisposition() quotes the name so that it cannot break the
// header.
QHttpPart textPart(const QString &name, const QString &value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", HttpCore::formDisposition(name));
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

ApiRukClient::ApiRukClient(QNetworkAccessManager *manager)
    : ApiBase(manager)
{
}

QCoro::Task<Json> ApiRukClient::SaleOrderDocApi(Json orders)
{
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/ruksale"), StatusRule::Below500,
                    Json{{"orders", orders}});
    }();
    co_return bodyOrStatusError(a, Toast::Show);
}

// There are three outcomes: a 404 shows a warning and returns notFoundMap(), a failed request is
// logged and returns successFalseMap(), and any other status below 500 returns the body as it
// came. None of them throws here, so the caller has to look at the returned Json.
QCoro::Task<Json> ApiRukClient::checkbillOrderDocApi(QString tableId, QString store)
{
    const ApiAnswer a = co_await [&] {
        return call("PUT",
                    QStringLiteral("/api/rukorder/checkbill/") + HttpCore::segment(tableId)
                        + QLatin1Char('/') + HttpCore::segment(store),
                    StatusRule::Below500);
    }();
    // ok has to be tested along with the status: under Below500 a 404 is an answer, not a failure,
    // and would otherwise reach the plain return of the body.
    if (a.ok && a.status == 404) {
        ToastUi::showGlassPopup(billTakenText(tableId), QStringLiteral("warning"));
        co_return notFoundMap();
    }
    if (!a.ok) {
        qDebug().noquote() << a.error;
        co_return successFalseMap(a.error);
    }
    co_return a.body;
}

// The path names the target table before the current one: moving table 3 to table 5 in store S1
// calls /api/rukorder/movetable/5/3/S1. Swapping the two would ask for the opposite move. The
// outcomes are those of checkbillOrderDocApi(), with the warning about the target table.
QCoro::Task<Json> ApiRukClient::moveOrderDocApi(QString targetTableId, QString currentTableId,
                                                QString store)
{
    const ApiAnswer a = co_await [&] {
        return call("PUT",
                    QStringLiteral("/api/rukorder/movetable/") + HttpCore::segment(targetTableId)
                        + QLatin1Char('/') + HttpCore::segment(currentTableId) + QLatin1Char('/')
                        + HttpCore::segment(store),
                    StatusRule::Below500);
    }();
    if (a.ok && a.status == 404) {
        ToastUi::showGlassPopup(billTakenText(targetTableId), QStringLiteral("warning"));
        co_return notFoundMap();
    }
    if (!a.ok) {
        qDebug().noquote() << a.error;
        co_return successFalseMap(a.error);
    }
    co_return a.body;
}

QCoro::Task<Json> ApiRukClient::deleteItemordersApi(Json values)
{
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/rukorder/updateremorders"), StatusRule::Below500,
                    Json{{"values", values}});
    }();
    co_return bodyOrStatusError(a, Toast::Show);
}

QCoro::Task<Json> ApiRukClient::groupApi(GroupItem group, QString action)
{
    // The group goes out as a one-element list, and the action appears both here and in the path.
    const Json body = {{"productsgroup", Json::array({group.toJson()})}, {"acction", sstr(action)}};
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/rukgroup/") + HttpCore::segment(action),
                    StatusRule::Below500, body);
    }();
    // A conflict also counts as ok under Below500, so it is picked out before bodyOrStatusError().
    // The translation is looked up under the context "ApiBase"; with another context the lookup
    // would miss and the English text would show.
    if (a.ok && isConflict(a.status)) {
        //: Lao original; faithful translation. %1: the product group's id
        ToastUi::showGlassPopup(QCoreApplication::translate("ApiBase",
                                                            "Product group %1 exists "
                                                            "already.")
                                    .arg(group.id),
                                QStringLiteral("warning"));
        co_return conflictMap();
    }
    co_return bodyOrStatusError(a, Toast::Show);
}

// Each part is encoded on its own, so a group named "Tea / Coffee" travels as Tea%20%2F%20Coffee
// and its slash adds no path segment.
QCoro::Task<Json> ApiRukClient::deletegroupApi(QString store, QString id, QString name)
{
    const ApiAnswer a = co_await [&] {
        return call("DELETE",
                    QStringLiteral("/api/rukgroup/") + HttpCore::segment(store) + QLatin1Char('/')
                        + HttpCore::segment(id) + QLatin1Char('/') + HttpCore::segment(name),
                    StatusRule::Below500);
    }();
    co_return bodyOrStatusError(a, Toast::Show);
}

QCoro::Task<Json> ApiRukClient::checksku(QString store, QString code)
{
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/rukproduct/checksku/"), StatusRule::Below500,
                    Json{{"store", sstr(store)}, {"sku", sstr(code)}});
    }();
    co_return conflictOrStatusError(a, Toast::None);
}

// Works like checksku() with another endpoint; the product code goes under "sku" here too.
QCoro::Task<Json> ApiRukClient::checkunitid(QString store, QString productCode)
{
    const ApiAnswer a = co_await [&] {
        return call("POST", QStringLiteral("/api/rukproduct/checkunitid/"), StatusRule::Below500,
                    Json{{"store", sstr(store)}, {"sku", sstr(productCode)}});
    }();
    co_return conflictOrStatusError(a, Toast::None);
}

QCoro::Task<Json> ApiRukClient::deletesku(QString productId)
{
    // The server matches the product by its record id under "sku"; "store" stays empty.
    const ApiAnswer a = co_await [&] {
        return call("DELETE", QStringLiteral("/api/rukproduct/deletesku/"), StatusRule::Below500,
                    Json{{"store", ""}, {"sku", sstr(productId)}});
    }();
    co_return conflictOrStatusError(a, Toast::None);
}

QCoro::Task<Json> ApiRukClient::uploadImagesMultipart(bool unitsChanged, QString action,
                                                      QStringList imagePaths, QString productCode,
                                                      QStringList removedImageIds, Json product,
                                                      QString store, QPointer<CancelToken> cancel,
                                                      ProgressCallback progress)
{
    // product is the coroutine's own copy. Both fields must be set before dump() below, and they
    // replace whatever the caller had put there.
    product["store"] = sstr(store);
    product["groupid"] = "99";

    // The form has no parent yet, so this method must delete it on any exit before
    // sendMultipart(), which takes it over.
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart(QStringLiteral("unitupdate"),
                          unitsChanged ? QStringLiteral("update") : QStringLiteral("new")));
    form->append(textPart(QStringLiteral("action"), action));
    form->append(textPart(QStringLiteral("productId"), productCode));
    form->append(textPart(QStringLiteral("product"), qstr(product.dump())));
    // The ids go as one comma-separated text, such as "a1,b2"; with nothing to remove the word
    // "not" is sent instead.
    form->append(textPart(QStringLiteral("imageremove"),
                          removedImageIds.isEmpty() ? QStringLiteral("not")
                                                    : removedImageIds.join(QLatin1Char(','))));
    const QMimeDatabase mimes;
    for (const QString &path : imagePaths) {
        // The form owns the file, so deleting the form closes it too. One picture that cannot be
        // opened ends the whole save before anything is sent.
        auto *file = new QFile(path, form);
        if (!file->open(QIODevice::ReadOnly)) {
            delete form;
            throw ApiError(QStringLiteral("Cannot read the picture ") + QFileInfo(path).fileName());
        }
        // The picture is renamed after the product: photo.jpeg for product P100 is sent as
        // P100.jpeg, and a file without a suffix as P100.
        const QString suffix = QFileInfo(path).suffix();
        const QString fileName
            = suffix.isEmpty() ? productCode : productCode + QLatin1Char('.') + suffix;
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, mimes.mimeTypeForFile(path).name());
        part.setRawHeader("Content-Disposition",
                          HttpCore::formDisposition(QStringLiteral("images"), fileName));
        // The part reads the file while the upload runs, and does not own it, so the file must
        // stay open until the reply is done.
        part.setBodyDevice(file);
        form->append(part);
    }

    // The content type is left empty so that Qt writes the multipart header itself, with the
    // boundary that separates the parts.
    const QNetworkRequest request = HttpCore::request(
        HttpCore::endpoint(QStringLiteral("/api/rukproduct/upload")), QByteArray());
    const HttpReply reply
        = co_await HttpCore::sendMultipart(m_manager, request, form, std::move(progress), cancel);
    const ApiAnswer a = judge(reply, StatusRule::Success2xx);
    // Only a refusal below 500 is searched for a reason; timeouts, 5xx answers and unreadable
    // bodies throw the general text.
    if (!a.ok) {
        // A refusal names its reason ("message"): the editor shows it as it is.
        if (reply.hasStatus() && reply.status < 500) {
            if (const auto body = HttpCore::parse(reply.body)) {
                const QString reason = readText(*body, "message");
                if (!reason.isEmpty())
                    throw ApiError(reason, reply.status);
            }
        }
        throw ApiError(a.error, a.status);
    }
    co_return a.body;
}

// Takes one piece off the line. With 3 pieces at 5000 it gives "update", qty 2 and saletotal
// 10000; with 1 piece it gives "delete", qty 0 and saletotal 0. newOrderTotal is passed on
// unchecked, so the caller must have worked it out already.
Json ApiRukClient::removalValues(const QString &store, const QString &orderDocId,
                                 const QString &lineUid, double qtyBefore, double unitPrice,
                                 double newOrderTotal)
{
    const double qtyAfter = qtyBefore - 1;
    return Json{{"action", qtyBefore > 1 ? "update" : "delete"},
                {"store", sstr(store)},
                {"uid", sstr(orderDocId)},
                {"pid", sstr(lineUid)},
                {"qty", wireNumber(qtyAfter)},
                {"saletotal", wireNumber(unitPrice * qtyAfter)},
                {"total", wireNumber(newOrderTotal)}};
}
