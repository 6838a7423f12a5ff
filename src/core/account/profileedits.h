#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class PreferencesStore;
class Session;

// Profile field edits the server has not taken yet because it could not be reached. The till
// shows them at once and keeps them in the preferences; the next try (the next edit saved,
// the account screen opened) sends them again, oldest first. An edit the server refuses on
// its merits is not kept: its refusal is shown where it was typed.
class ProfileEdits
{
public:
    struct Edit
    {
        QString column;
        QString value;

        bool operator==(const Edit &) const = default;
    };

    explicit ProfileEdits(PreferencesStore &preferences);

    // The user's edits still waiting, in the order they were made.
    [[nodiscard]] QList<Edit> pending(const QString &userid) const;
    // Keeps an edit; a newer value of the same column replaces the older one.
    void keep(const QString &userid, const QString &column, const QString &value);
    // Forgets the column's edit, unless it has been edited again to another value since.
    void forget(const QString &userid, const QString &column, const QString &value);

    // The preferences key that holds them.
    [[nodiscard]] static QString key();

    // The next try: the held user shows the signed-in user's waiting edits, and each is sent
    // until one still finds the server unreachable. How many still wait afterwards.
    static QCoro::Task<int> retry(Session &session);

private:
    PreferencesStore &m_preferences;
};
