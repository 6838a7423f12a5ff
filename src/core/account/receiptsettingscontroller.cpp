/*
 * Holds the shop name and phone as typed, apart from the held user, until store() sends them.
 * Binding a session fills both from the first held user. store() checks both texts, then sends the
 * changed ones in turn and updates the held user after each that was taken. m_saving keeps a
 * second save from starting meanwhile.
 */
#include "receiptsettingscontroller.h"

#include "account/updateusercontroller.h"
#include "api/servicelogin.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/logicbloc.h"

#include <QPointer>

ReceiptSettingsController::ReceiptSettingsController(QObject *parent)
    : SessionController(parent)
{
}

ReceiptSettingsController::ReceiptSettingsController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void ReceiptSettingsController::sessionBound()
{
    const QList<UserModels> &users = session()->logic().state().users;
    if (users.isEmpty())
        return;
    m_shopName = users.first().lastname;
    m_phone = users.first().userphone;
    Q_EMIT fieldsChanged();
}

void ReceiptSettingsController::setMode(const QString &mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

// Setting the same text again is silent, which stops a two-way binding from echoing back and
// forth.
void ReceiptSettingsController::setShopName(const QString &text)
{
    if (m_shopName == text)
        return;
    m_shopName = text;
    Q_EMIT fieldsChanged();
}

void ReceiptSettingsController::setPhone(const QString &text)
{
    if (m_phone == text)
        return;
    m_phone = text;
    Q_EMIT fieldsChanged();
}

void ReceiptSettingsController::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

QCoro::Task<bool> ReceiptSettingsController::store()
{
    if (!session() || m_saving)
        co_return false;
    const QList<UserModels> &users = session()->logic().state().users;
    ServiceLogin *account = session()->account();
    if (users.isEmpty() || !account)
        co_return false;
    // A copy, so that the comparison below keeps using the values from before the save while the
    // held user changes.
    const UserModels user = users.first();
    const QList<std::pair<QString, QString>> fields{
        {QStringLiteral("lastname"), m_shopName.trimmed()},
        {QStringLiteral("userphone"), m_phone.trimmed()}};
    // Both texts are checked before either is sent; otherwise a bad phone number could turn up
    // after the shop name had already been saved.
    for (const auto &[column, value] : fields) {
        const QString wrong = UpdateUserController::problem(column, value);
        if (!wrong.isEmpty()) {
            setError(wrong);
            co_return false;
        }
    }
    setError({});

    QPointer<ReceiptSettingsController> self(this);
    QPointer<Session> owner(session());
    m_saving = true;
    Q_EMIT savingChanged();
    QString refused;
    // The first refusal ends the loop, but what was taken before it stays: with the name accepted
    // and the phone refused, the held user has the new name and the old number.
    for (const auto &[column, value] : fields) {
        const QString current
            = column == QLatin1String("lastname") ? user.lastname : user.userphone;
        // The trimmed text is compared, so added spaces alone send nothing. With neither field
        // changed the save still succeeds and saved() is emitted.
        if (value == current)
            continue;
        const Json answer = co_await account->updateusers(column, user.id, value);
        if (!owner)
            co_return false;
        if (readText(answer, "status") == QLatin1String("error")) {
            refused = readText(answer, "message");
            break;
        }
        owner->logic().add(LoginEventUpdate{column, value});
    }
    // The loop works on local copies and the session, so it finishes even if the page closes; the
    // members may be touched only after this check.
    if (!self)
        co_return refused.isEmpty();
    m_saving = false;
    Q_EMIT savingChanged();
    if (!refused.isEmpty()) {
        //: English original; faithful translation. %1: the server's reason
        setError(tr("Not saved: %1").arg(refused));
        co_return false;
    }
    Q_EMIT saved();
    co_return true;
}
