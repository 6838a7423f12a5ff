/*
 * Stores unsent profile edits as one JSON text in the preferences: an object that maps each user
 * id to an array of column and value pairs. Every operation reads the whole text and changes go
 * straight back, so short-lived ProfileEdits objects over the same store agree with each other.
 * retry() first shows the waiting edits in the held user, then sends them one by one and forgets
 * each that was answered.
 */
#include "profileedits.h"

#include "api/servicelogin.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "storage/preferencesstore.h"

#include <QDebug>
#include <QPointer>

namespace {

// Parsing runs without exceptions, so a missing, broken or non-object text simply reads as no
// edits.
Json readAll(const PreferencesStore &preferences)
{
    const QString text = preferences.text(ProfileEdits::key()).value_or(QString());
    Json all = Json::parse(text.toStdString(), nullptr, false);
    return all.is_object() ? all : Json::object();
}

} // namespace

ProfileEdits::ProfileEdits(PreferencesStore &preferences)
    : m_preferences(preferences)
{
}

QString ProfileEdits::key()
{
    return QStringLiteral("profile_edits_pending");
}

QList<ProfileEdits::Edit> ProfileEdits::pending(const QString &userid) const
{
    QList<Edit> out;
    const Json all = readAll(m_preferences);
    const auto user = all.find(sstr(userid));
    if (user == all.end() || !user->is_array())
        return out;
    for (const Json &e : *user) {
        if (e.is_object())
            out.append({readText(e, "column"), readText(e, "value")});
    }
    return out;
}

// The column's old entry is dropped and the new one goes to the end. With address=A, email=B
// waiting, keeping address=C leaves email=B, address=C.
void ProfileEdits::keep(const QString &userid, const QString &column, const QString &value)
{
    Json all = readAll(m_preferences);
    Json list = Json::array();
    if (const auto user = all.find(sstr(userid)); user != all.end() && user->is_array()) {
        for (const Json &e : *user) {
            if (e.is_object() && readText(e, "column") != column)
                list.push_back(e);
        }
    }
    list.push_back(Json{{"column", sstr(column)}, {"value", sstr(value)}});
    all[sstr(userid)] = std::move(list);
    m_preferences.setText(key(), qstr(all.dump()));
}

// The value must match as well: if "A" was sent and "B" was kept meanwhile, forgetting "A" leaves
// "B" waiting.
void ProfileEdits::forget(const QString &userid, const QString &column, const QString &value)
{
    Json all = readAll(m_preferences);
    const auto user = all.find(sstr(userid));
    if (user == all.end() || !user->is_array())
        return;
    Json list = Json::array();
    for (const Json &e : *user) {
        if (!e.is_object() || (readText(e, "column") == column && readText(e, "value") == value))
            continue;
        list.push_back(e);
    }
    // A user without edits loses the entry, and the last such user takes the whole key along, so
    // no empty shells remain.
    if (list.empty())
        all.erase(user);
    else
        *user = std::move(list);
    if (all.empty())
        m_preferences.remove(key());
    else
        m_preferences.setText(key(), qstr(all.dump()));
}

QCoro::Task<int> ProfileEdits::retry(Session &session)
{
    QPointer<Session> owner(&session);
    const QList<UserModels> &users = session.logic().state().users;
    ServiceLogin *account = session.account();
    if (users.isEmpty() || !account)
        co_return 0;
    // Copied, because users refers into the bloc's state, which the updates below change.
    const QString userid = users.first().id;
    const QList<Edit> waiting = ProfileEdits(session.preferences()).pending(userid);
    // A user read back from the server at sign-in does not have them yet.
    for (const Edit &e : waiting)
        session.logic().add(LoginEventUpdate{e.column, e.value});
    int left = int(waiting.size());
    for (const Edit &e : waiting) {
        const Json answer = co_await account->updateusers(e.column, userid, e.value);
        // Without the session there are no preferences to update, so the edit just sent still
        // counts as waiting.
        if (!owner)
            co_return left;
        // This edit and the ones after it stay kept. If the second of three finds no server, 2 is
        // returned.
        if (ServiceLogin::unreached(answer))
            break;
        // A refusal is only logged; the edit is still forgotten below, or it would be sent again
        // at every try.
        if (readText(answer, "status") == QLatin1String("error"))
            qDebug().noquote() << QStringLiteral("[Account] a kept edit of ") + e.column
                    + QStringLiteral(" was refused: ") + readText(answer, "message");
        ProfileEdits(owner->preferences()).forget(userid, e.column, e.value);
        --left;
    }
    co_return left;
}
