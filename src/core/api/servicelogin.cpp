/*
 * Talks to the account endpoints and keeps the session in the secure store. Calls with a JSON body
 * go through post; postOrThrow turns anything but a 200 with JSON into an ApiError, while login
 * and the password calls return an error object instead. setlogin takes a login answer, stores it
 * and posts the user to the bloc, and checkAuthStatus later resumes from those entries once the
 * server accepts the token. The passwordChangeOwed entry ties them together: setlogin writes it,
 * checkAuthStatus refuses to resume while it is "true", and changepassword removes it on success.
 */
#include "servicelogin.h"

#include "utils/helpers.h"

#include "apierror.h"
#include "feedback/navigatorkey.h"
#include "models/jsonfields.h"
#include "state/logicbloc.h"
#include "storage/securestore.h"
#include "storage/storekeys.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QRandomGenerator>

ServiceLogin::ServiceLogin(SecureStore *store, LogicBloc *bloc, QNetworkAccessManager *manager)
    : m_store(store)
    , m_bloc(bloc)
    , m_manager(manager ? manager : HttpCore::defaultManager())
{
}

// One record for the whole process, created empty on first use. Callers get a reference to it, so
// what checkAuthStatus fills in later shows through a reference taken earlier.
Json &ServiceLogin::checkversion()
{
    static Json record = Json::object();
    return record;
}

// The arguments are taken by value so that the coroutine owns them while it is suspended, even if
// the caller's own strings are gone by then.
QCoro::Task<HttpReply> ServiceLogin::post(QString path, Json body, QByteArray verb)
{
    const QNetworkRequest request
        = HttpCore::request(HttpCore::endpoint(path), QByteArrayLiteral("application/json"));
    co_return co_await HttpCore::send(m_manager, verb, request,
                                      QByteArray::fromStdString(body.dump()));
}

namespace {

// Without a status the transport's text is the reason; otherwise it is the number, so a 401 reads
// "Login failed: 401".
QString loginFailed(const HttpReply &reply)
{
    if (!reply.hasStatus())
        return QStringLiteral("Login failed: ") + reply.errorText;
    return QStringLiteral("Login failed: %1").arg(reply.status);
}

// A 200 whose body is not JSON is no answer at all.
std::optional<Json> decoded200(const HttpReply &reply)
{
    if (reply.status != 200)
        return std::nullopt;
    return HttpCore::parse(reply.body);
}

// For calls that report failure by value. A 200 whose body did not parse ends here too and reads
// "Login failed: 200".
Json loginError(const HttpReply &reply)
{
    return Json{{"status", "error"}, {"error", sstr(loginFailed(reply))}};
}

} // namespace

QCoro::Task<Json> ServiceLogin::postOrThrow(QString path, Json body)
{
    const HttpReply reply = co_await post(path, body);
    if (auto j = decoded200(reply))
        co_return *j;
    // A 200 gets this far only when its body was not JSON, so it has its own text; the error still
    // carries 200 as its status.
    throw ApiError(reply.status == 200 ? QStringLiteral("Login failed: malformed answer")
                                       : loginFailed(reply),
                   reply.status);
}

QCoro::Task<Json> ServiceLogin::login(QString password, QString username)
{
    const HttpReply reply = co_await [&] {
        return post(QStringLiteral("/api/users/login"),
                    Json{{"username", sstr(username)}, {"password", sstr(password)}});
    }();
    if (auto j = decoded200(reply))
        co_return *j;
    co_return loginError(reply);
}

// Without a bloc nothing is posted, and setlogin still reports the session as stored.
void ServiceLogin::postLogin(const UserModels &user)
{
    if (m_bloc)
        m_bloc->add(LoginEventAdd{QStringLiteral("login"), {user}});
}

bool ServiceLogin::passwordChangeOwed(const Json &answer)
{
    const Json *resetp = answer.is_object() ? jsonField(answer, "resetp") : nullptr;
    return !(resetp && resetp->is_boolean() && resetp->get<bool>());
}

// Checks the shape of the answer, writes the entries, and posts the user only after the last write
// has succeeded, so the bloc does not hear of a login that the store failed to keep.
QCoro::Task<QString> ServiceLogin::setlogin(Json answer)
{
    const QString failed = QStringLiteral("Login failed, please try again.");
    if (!answer.is_object() || !answer.contains("token") || !answer["token"].is_string()
        || !answer.contains("user") || !answer["user"].is_object())
        co_return failed;
    const UserModels user = UserModels::fromJson(answer["user"]);
    const bool owed = passwordChangeOwed(answer);
    // Carries the outcome out of the try block: C++ allows no co_await inside a catch handler, and
    // the clean-up below needs one.
    bool stored = false;
    try {
        // Signed in with a mailed code: the owed change is on disk before the session is, so
        // a till stopped between the two writes never resumes a session that skipped it.
        if (owed)
            co_await m_store->write(StoreKeys::passwordChangeOwed, QStringLiteral("true"));
        co_await m_store->write(StoreKeys::token, qstr(answer["token"].get<std::string>()));
        co_await m_store->write(StoreKeys::users, qstr(answer["user"].dump()));
        // An entry left by an earlier sign-in would make checkAuthStatus refuse this session. It
        // goes last, so a stop just before it leaves a session that asks for a new sign-in rather
        // than one that skips the change.
        if (!owed)
            co_await m_store->remove(StoreKeys::passwordChangeOwed);
        stored = true;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("session not stored: ") + QString::fromUtf8(e.what());
    }
    if (!stored) {
        // Half a session must not resume later: the token goes again, as far as the store
        // lets it.
        try {
            co_await m_store->remove(StoreKeys::token);
        } catch (const std::exception &) {
        }
        co_return failed;
    }
    postLogin(user);
    co_return loginStored();
}

// Goes through the token, the owed change, the server's verdict and the stored user, and gives
// nullopt at the first that fails. Only a 401 removes the token: a till that is offline or meets a
// 500 keeps its session for the next check.
QCoro::Task<std::optional<UserModels>>
ServiceLogin::checkAuthStatus(std::function<bool()> stillWanted)
{
    // Done ahead of the early returns, so a check that fails leaves an empty record and not the
    // policy of the check before.
    checkversion() = Json::object();
    try {
        const std::optional<QString> token = co_await m_store->read(StoreKeys::token);
        if (!token || token->isEmpty()) {
            qDebug().noquote() << QStringLiteral("No token found. User is not logged in.");
            co_return std::nullopt;
        }
        // A valid token is not enough while the change is owed, so the server is not asked. The
        // token stays in the store.
        const std::optional<QString> owed = co_await m_store->read(StoreKeys::passwordChangeOwed);
        if (owed && *owed == QLatin1String("true")) {
            qDebug().noquote() << QStringLiteral("A password change is owed: sign in again.");
            co_return std::nullopt;
        }
        QNetworkRequest request
            = HttpCore::request(HttpCore::endpoint(QStringLiteral("/api/users/profile")),
                                QByteArrayLiteral("application/json; charset=UTF-8"));
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
        const HttpReply reply = co_await HttpCore::send(m_manager, "GET", request, {});
        if (!reply.hasStatus())
            throw ApiError(reply.errorText);
        if (reply.status == 401) {
            qDebug().noquote() << QStringLiteral("Token invalid or expired. Status: %1").arg(401);
            co_await m_store->remove(StoreKeys::token);
            co_return std::nullopt;
        }
        if (reply.status != 200) {
            // The body is the server's error text, never the token or the request.
            qDebug().noquote() << QStringLiteral("Error validating token. Status: %1, Body: %2")
                                      .arg(reply.status)
                                      .arg(QString::fromUtf8(reply.body.left(500)));
            co_return std::nullopt;
        }
        const std::optional<Json> answer = HttpCore::parse(reply.body);
        if (!answer || !answer->is_object())
            throw ApiError(QStringLiteral("malformed profile answer"), 200);
        // Copied key by key into the shared record. An answer without a version object leaves the
        // record empty and does not fail the check.
        if (answer->contains("version") && (*answer)["version"].is_object()) {
            for (const auto &[key, value] : (*answer)["version"].items())
                checkversion()[key] = value;
        }
        // The user is read from the store and not from the profile answer, of which only "version"
        // is used. setupdateusers is what keeps this entry up to date.
        const std::optional<QString> stored = co_await m_store->read(StoreKeys::users);
        if (!stored)
            co_return std::nullopt;
        const Json userJson = Json::parse(sstr(*stored));
        const UserModels user = UserModels::fromJson(userJson);
        // Asked after the last co_await: nothing can suspend between this question and the post,
        // so the reply still holds when the user is posted.
        if (stillWanted && !stillWanted())
            co_return std::nullopt;
        postLogin(user);
        co_return user;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Exception during auth status check: ")
                + QString::fromUtf8(e.what());
        co_return std::nullopt;
    }
}

// Purely local, with no request to the server. The entries go before the route changes, so a
// session check made from the new sign-in screen finds no token to resume.
QCoro::Task<> ServiceLogin::logout()
{
    co_await m_store->remove(StoreKeys::token);
    co_await m_store->remove(StoreKeys::users);
    co_await m_store->remove(StoreKeys::passwordChangeOwed);
    NavigatorKey::instance()->replaceAll(signInRoute());
}

QCoro::Task<Json> ServiceLogin::registers(QString email)
{
    co_return co_await [&] {
        return postOrThrow(QStringLiteral("/api/users/generatorusers"),
                           Json{{"username", sstr(email)}});
    }();
}

// The code is sent as the password and the shop's name as "lastname", the field that
// creategroupchat takes the group's name from.
QCoro::Task<Json> ServiceLogin::registersuser(QString address, QString email, QString shopName,
                                              QString code, QString phone, QString username)
{
    co_return co_await [&] {
        return postOrThrow(QStringLiteral("/api/users"),
                           Json{{"username", sstr(username)},
                                {"password", sstr(code)},
                                {"lastname", sstr(shopName)},
                                {"email", sstr(email)},
                                {"address", sstr(address)},
                                {"userphone", sstr(phone)}});
    }();
}

// Throws when the request fails, unlike sendResetCodeEmail, which posts to the same path and
// reports failure in its result.
QCoro::Task<Json> ServiceLogin::sendmail(QString email, QString code)
{
    co_return co_await [&] {
        return postOrThrow(QStringLiteral("/api/users/send-email"),
                           Json{{"to", sstr(email)},
                                {"subject", "ລະຫັດ ເຂົ້າສູ່ລະບົບ ແອັບ Rukvad"},
                                {"message", sstr(code)},
                                {"title", "Rukvad"}});
    }();
}

QCoro::Task<Json> ServiceLogin::sendResetCodeEmail(QString email, QString code)
{
    const HttpReply reply = co_await [&] {
        return post(QStringLiteral("/api/users/send-email"),
                    Json{{"to", sstr(email)},
                         {"subject", "OTP Code ລະຫັດ ແອັບ Ruk"},
                         {"message", sstr(code)},
                         {"title", "Ruk"}});
    }();
    if (auto j = decoded200(reply))
        co_return *j;
    // The status is the text "false", not a boolean, so callers have to compare strings. "data"
    // holds the raw body, or the transport's text when no status came.
    co_return Json{
        {"status", "false"},
        {"data", sstr(reply.hasStatus() ? QString::fromUtf8(reply.body) : reply.errorText)}};
}

QCoro::Task<Json> ServiceLogin::checkusername(QString email)
{
    co_return co_await [&] {
        return postOrThrow(QStringLiteral("/api/users/check-username"),
                           Json{{"username", sstr(email)}, {"password", ""}});
    }();
}

// Leaves the passwordChangeOwed entry as it is; only changepassword, setlogin and logout touch it.
QCoro::Task<Json> ServiceLogin::resetpassword(Json values)
{
    const HttpReply reply = co_await [&] {
        return post(QStringLiteral("/api/users/password-reset"), Json{{"users", values}});
    }();
    if (auto j = decoded200(reply))
        co_return *j;
    co_return loginError(reply);
}

QCoro::Task<Json> ServiceLogin::changepassword(Json values)
{
    const HttpReply reply = co_await [&] {
        return post(QStringLiteral("/api/users/password-change"), Json{{"users", values}});
    }();
    if (auto j = decoded200(reply)) {
        // A 200 alone does not clear the debt: the body must say "success", or checkAuthStatus
        // goes on refusing to resume. The object test comes first because value() throws on other
        // JSON types.
        if (j->is_object() && j->value("status", Json()) == "success")
            co_await m_store->remove(StoreKeys::passwordChangeOwed);
        co_return *j;
    }
    co_return loginError(reply);
}

// Sorts the outcome by whether the server judged the value. A 503 comes back with "unreached", so
// the value may be sent again; a 404 with {"message": "no user"} comes back as an error with that
// message and without the flag.
QCoro::Task<Json> ServiceLogin::updateusers(QString column, QString userid, QString value)
{
    const HttpReply reply = co_await [&] {
        return post(
            QStringLiteral("/api/users/update-user"),
            Json{{"userid", sstr(userid)}, {"column", sstr(column)}, {"value", sstr(value)}},
            "PUT");
    }();
    // No answer, or the server failing in itself: the value was not judged, and may be sent
    // again later.
    if (!reply.hasStatus())
        co_return Json{
            {"status", "error"}, {"message", sstr(reply.errorText)}, {"unreached", true}};
    if (reply.status >= 500)
        co_return Json{{"status", "error"},
                       {"message", sstr(HttpCore::failureText(reply))},
                       {"unreached", true}};
    const std::optional<Json> body = HttpCore::parse(reply.body);
    if (reply.isSuccess()) {
        if (body)
            co_return *body;
        // A success without JSON is still reported as an error, with the raw text as its message.
        // "unreached" is left out, because the server did answer.
        co_return Json{{"status", "error"}, {"message", sstr(QString::fromUtf8(reply.body))}};
    }
    if (!body)
        co_return Json{{"status", "error"}, {"message", sstr(QString::fromUtf8(reply.body))}};
    // The message is passed on with whatever JSON type the server gave it, so it need not be a
    // string.
    if (body->is_object() && body->contains("message"))
        co_return Json{{"status", "error"}, {"message", (*body)["message"]}};
    co_return Json{
        {"status", "error"},
        {"message", sstr(QStringLiteral("Failed to update user. Status: %1").arg(reply.status))}};
}

bool ServiceLogin::unreached(const Json &answer)
{
    // find gives end() on JSON that is not an object, so the lookup may stand before the type
    // test.
    const auto found = answer.find("unreached");
    return answer.is_object() && found != answer.end() && found->is_boolean() && found->get<bool>();
}

// A refused or failed request becomes false, so the caller needs no handler for ApiError; other
// exceptions pass through. The group takes the user's id as its own.
QCoro::Task<bool> ServiceLogin::creategroupchat(UserModels user)
{
    try {
        co_await [&] {
            return postOrThrow(
                QStringLiteral("/api/groupchat/create"),
                Json{{"groupname", sstr(user.lastname)}, {"groupid", sstr(user.id)}});
        }();
        co_return true;
    } catch (const ApiError &e) {
        qDebug().noquote() << e.text();
        co_return false;
    }
}

// Replaces the whole entry that checkAuthStatus reads the user from, so the caller has to pass the
// full record and not just the changed fields.
QCoro::Task<> ServiceLogin::setupdateusers(Json user)
{
    co_await m_store->write(StoreKeys::users, qstr(user.dump()));
}

QString ServiceLogin::generateRandomNumberCode()
{
    // The leading :: picks the free function from the helpers. Without it the name would find this
    // method, which would call itself without end.
    return ::generateRandomNumberCode();
}
