#pragma once

#include "httpcore.h"

class QNetworkAccessManager;

// The outcome of one API-client request after the status rule.
struct ApiAnswer
{
    bool ok = false; // an answer under the rule; false: the request failed (error says why)
    int status = 0;
    Json body; // the decoded body; a non-JSON body of a 4xx answer arrives as a text value
    QString error;
};

// Shared by the API clients: requests relative to BASE_URL with the JSON headers.
class ApiBase
{
public:
    // The standard toast of a request that failed, in the active language.
    static QString serverErrorText();
    // The conflict pop-ups of a table, respectively a bill, the server already has.
    static QString tableTakenText(const QString &table);
    static QString billTakenText(const QString &bill);

    // Fallback shapes callers test.
    static Json statusErrorMap(const QString &message);
    static Json successFalseMap(const QString &message);
    static Json statusFalseMap();
    static Json conflictMap();
    static Json notFoundMap();

protected:
    explicit ApiBase(QNetworkAccessManager *manager);

    enum class Toast { None, Show };
    // The answer's body; a failed request is logged, optionally toasted, and becomes the
    // status-error map.
    static Json bodyOrStatusError(const ApiAnswer &a, Toast toast);
    // The same, with a 409/400 answer turned into the conflict map.
    static Json conflictOrStatusError(const ApiAnswer &a, Toast toast);

    QCoro::Task<ApiAnswer> call(QByteArray verb, QString path, StatusRule rule,
                                std::optional<Json> body = std::nullopt, QUrlQuery query = {});
    static ApiAnswer judge(const HttpReply &reply, StatusRule rule);

    QNetworkAccessManager *m_manager;
};

// Whole amounts go on the wire as integers (2, not 2.0), as the server stores them.
inline Json wireNumber(double value)
{
    const auto whole = static_cast<long long>(value);
    if (double(whole) == value)
        return Json(whole);
    return Json(value);
}

inline bool isConflict(int status)
{
    return status == 409 || status == 400;
}
