#pragma once

#include "httpcore.h"
#include "models/usermodels.h"
#include "state/accountservice.h"

#include <functional>
#include <optional>

class LogicBloc;
class QNetworkAccessManager;
class SecureStore;

// Sign-in, the saved session, registration, passwords, profile fields and the shop's
// group chat. Requests go straight to BASE_URL + path; the only state is the "token" and
// "users" entries of the secure store.
class ServiceLogin : public AccountService
{
public:
    ServiceLogin(SecureStore *store, LogicBloc *bloc = nullptr,
                 QNetworkAccessManager *manager = nullptr);

    void setBloc(LogicBloc *bloc) { m_bloc = bloc; }

    // The version record of the last session check; emptied at the start of each check.
    static Json &checkversion();

    QCoro::Task<Json> login(QString password, QString username);
    QCoro::Task<QString> setlogin(Json answer);
    // What setlogin answers when the session is stored; anything else means it is not.
    static QString loginStored() { return QStringLiteral("Login successful"); }
    // Whether a sign-in answer leaves a password change owed: only a "resetp" that is the
    // boolean true says the user chose the password; missing, "false" or anything else owes
    // one. The sign-in screen and the stored session read it through this one rule.
    [[nodiscard]] static bool passwordChangeOwed(const Json &answer);
    // stillWanted: asked once the answer is in; when it says no, the user is not posted (the
    // screen that asked has gone).
    QCoro::Task<std::optional<UserModels>> checkAuthStatus(std::function<bool()> stillWanted = {});
    // Forgets the session and asks the shell for a fresh sign-in screen.
    QCoro::Task<> logout();

    // These throw ApiError("Login failed: " + status) on anything but 200.
    QCoro::Task<Json> registers(QString email);
    QCoro::Task<Json> registersuser(QString address, QString email, QString shopName, QString code,
                                    QString phone, QString username);
    QCoro::Task<Json> sendmail(QString email, QString code);
    QCoro::Task<Json> checkusername(QString email);

    QCoro::Task<Json> sendResetCodeEmail(QString email, QString code);
    QCoro::Task<Json> resetpassword(Json values);
    QCoro::Task<Json> changepassword(Json values);
    // The server's answer, or {"status": "error", "message"}; the failure also carries
    // "unreached": true when no server judged the value (no answer, or a 5xx).
    QCoro::Task<Json> updateusers(QString column, QString userid, QString value);
    [[nodiscard]] static bool unreached(const Json &answer);

    QCoro::Task<bool> creategroupchat(UserModels user) override;
    QCoro::Task<> setupdateusers(Json user) override;

    // Six random decimal digits (may begin with "0").
    static QString generateRandomNumberCode();

    // The route the shell shows after a logout.
    static QString signInRoute() { return QStringLiteral("login"); }

private:
    QCoro::Task<HttpReply> post(QString path, Json body, QByteArray verb = "POST");
    QCoro::Task<Json> postOrThrow(QString path, Json body);
    void postLogin(const UserModels &user);

    SecureStore *m_store;
    LogicBloc *m_bloc;
    QNetworkAccessManager *m_manager;
};
