/*
 * Holds one profile field while it is edited and carries it to the server. open() sets the
 * starting value, setText() records typing, and store() checks the text, first resends edits kept
 * earlier, then sends this one. The answer sorts into taken, refused or unreached, and this
 * decides what happens to the kept edits, the held user and the sheet. The sheet and the session
 * can each disappear during the waits, so each is guarded on its own.
 */
#include "updateusercontroller.h"

#include "api/servicelogin.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "profileedits.h"
#include "session/session.h"
#include "state/logicbloc.h"

#include <QPointer>
#include <QRegularExpression>

UpdateUserController::UpdateUserController(QObject *parent)
    : SessionController(parent)
{
}

UpdateUserController::UpdateUserController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

int UpdateUserController::maxLength(const QString &column)
{
    if (column == QLatin1String("userphone"))
        return 20;
    if (column == QLatin1String("lastname") || column == QLatin1String("email"))
        return 100;
    if (column == QLatin1String("address"))
        return 255;
    return 500; // the promotion message
}

QString UpdateUserController::problem(const QString &column, const QString &text)
{
    const int longest = maxLength(column);
    if (text.size() > longest) {
        //: English original; faithful translation. %1: the longest text allowed
        return tr("Too long: at most %1 characters").arg(longest);
    }
    if (column == QLatin1String("email") && !text.isEmpty()) {
        static const QRegularExpression address(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s.]+$)"));
        if (!address.match(text).hasMatch()) {
            //: English original; faithful translation
            return tr("This is not an e-mail address");
        }
    }
    return {};
}

void UpdateUserController::open(const QString &userid, const QString &column, const QString &value,
                                const QString &label)
{
    m_userid = userid;
    m_column = column;
    m_label = label;
    m_original = value;
    m_text = value;
    m_edited = false;
    Q_EMIT openedChanged();
    Q_EMIT textChanged();
    setError({});
}

void UpdateUserController::setText(const QString &text)
{
    // The first call counts as an edit even when the text is unchanged, which moves the tone from
    // white to grey. Opened with "020", typing "0201" gives dark and going back to "020" gives
    // grey.
    if (m_edited && text == m_text)
        return;
    m_text = text;
    m_edited = true;
    Q_EMIT textChanged();
}

QString UpdateUserController::saveTone() const
{
    if (!m_edited)
        return QStringLiteral("white");
    return m_text == m_original ? QStringLiteral("grey") : QStringLiteral("dark");
}

void UpdateUserController::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

QCoro::Task<bool> UpdateUserController::store()
{
    // Only grey stops here: a white, untouched sheet still sends its value.
    if (!session() || m_saving || saveTone() == QLatin1String("grey"))
        co_return false;
    const QString wrong = problem(m_column, m_text);
    setError(wrong);
    if (!wrong.isEmpty())
        co_return false;
    ServiceLogin *account = session()->account();
    if (!account)
        co_return false;

    QPointer<UpdateUserController> self(this);
    QPointer<Session> owner(session());
    // Copied because open() may put another field into the members while the requests run.
    const QString column = m_column;
    const QString userid = m_userid;
    const QString value = m_text;
    m_saving = true;
    Q_EMIT savingChanged();
    // Edits kept from an earlier try go first, so they cannot land after this one.
    co_await ProfileEdits::retry(*owner);
    if (!owner)
        co_return false;
    const Json answer = co_await account->updateusers(column, userid, value);
    const bool unreached = ServiceLogin::unreached(answer);
    // Any answer that arrived counts as taken unless its status reads "error".
    const bool taken = !unreached && readText(answer, "status") != QLatin1String("error");
    // Runs even when the sheet is already gone, so the outcome still reaches the kept edits and
    // the held user.
    if (owner) {
        ProfileEdits edits(owner->preferences());
        // Not reached: the till shows the value now and sends it again at the next try.
        if (unreached)
            edits.keep(userid, column, value);
        else
            edits.forget(userid, column, value);
        if (taken || unreached)
            owner->logic().add(LoginEventUpdate{column, value});
    }
    if (!self)
        co_return taken || unreached;
    m_saving = false;
    Q_EMIT savingChanged();
    if (!taken && !unreached) {
        //: English original; faithful translation. %1: the server's reason
        setError(tr("Not saved: %1").arg(readText(answer, "message")));
        co_return false;
    }
    if (unreached)
        //: English original; faithful translation
        ToastUi::showCustomToast(tr("The server cannot be reached: the change is kept on this "
                                    "till and sent at the next try."));
    // The stored value becomes the new starting point and the tone returns to white; textChanged
    // is needed for that, as saveTone has no signal of its own.
    m_original = value;
    m_edited = false;
    Q_EMIT openedChanged();
    Q_EMIT textChanged();
    Q_EMIT saved();
    co_return true;
}
