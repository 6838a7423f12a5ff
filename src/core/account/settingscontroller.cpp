/*
 * Supplies the entries of the settings and help menus and acts on the one chosen. Menu and action
 * are tied together by numeric ids alone. Settings entries open a page or start the account
 * removal; help entries lead to a page or to the configured help address. Removal runs in two
 * stages, a confirmation and then the request, and ends in a sign-out whatever comes of the
 * request.
 */
#include "settingscontroller.h"

#include "api/servicelogin.h"
#include "feedback/toastui.h"
#include "session/session.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

#include <exception>

namespace {

QVariantMap item(int id, const QString &label, const QString &icon)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("label"), label},
            {QStringLiteral("icon"), icon}};
}

} // namespace

SettingsController::SettingsController(QObject *parent)
    : SessionController(parent)
{
}

SettingsController::SettingsController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void SettingsController::sessionBound()
{
    // The menu labels are translated when the lists are built, so a new language means building
    // them again.
    connect(session(), &Session::localeChanged, this, &SettingsController::textsChanged);
}

// Each id must have its case in activateSetting(), where an unknown one does nothing. Ids need not
// be consecutive: 5 follows 2 here.
QVariantList SettingsController::settingItems()
{
    //: Lao original; faithful translation
    return {item(1, tr("Printer settings"), QStringLiteral("⎙")),
            //: Lao original; faithful translation
            item(2, tr("General settings"), QStringLiteral("⚙")),
            //: Lao original; faithful translation
            item(5, tr("Remove the account from the system"), QStringLiteral("✖"))};
}

QVariantList SettingsController::helpItems()
{
    //: Thai original; faithful translation
    return {item(1, tr("Frequently asked questions (FAQ)"), QStringLiteral("?")),
            //: Thai original; faithful translation
            item(2, tr("Video tutorials"), QStringLiteral("▶")),
            //: Thai original; faithful translation
            item(3, tr("Contact support"), QStringLiteral("☎")),
            //: Thai original; faithful translation
            item(4, tr("Report a problem / Feedback"), QStringLiteral("⚑")),
            //: Thai original; faithful translation
            item(5, tr("System status"), QStringLiteral("▣")),
            //: Thai original; faithful translation
            item(6, tr("About the app / Version"), QStringLiteral("ℹ"))};
}

void SettingsController::activateSetting(int id)
{
    if (!session())
        return;
    switch (id) {
    case 1:
        session()->navigator().push(QStringLiteral("setprinter"));
        break;
    case 2:
        session()->navigator().push(QStringLiteral("stystem"));
        break;
    case 5:
        // Starts the coroutine and returns at once; the confirmation dialog carries on by itself.
        removeAccount();
        break;
    default:
        break;
    }
}

// Only id 2 opens a page of the app. The other ids all lead to the same help address, so they do
// not need cases of their own.
void SettingsController::activateHelp(int id)
{
    if (!session())
        return;
    if (id == 2) {
        session()->navigator().push(QStringLiteral("stystem"));
        return;
    }
    const QString helpUrl = session()->options().helpUrl;
    const auto &openUrl = session()->options().openUrl;
    const QUrl address(helpUrl);
    // The conditions run left to right, so openUrl is called only when it is set and the address
    // is usable. An unset opener, an empty address and a failed launch all end in the same toast.
    const bool opened = address.isValid() && !helpUrl.isEmpty() && openUrl && openUrl(address);
    if (!opened) {
        qDebug().noquote() << QStringLiteral("Could not launch ") + helpUrl;
        //: English original; faithful translation. %1: the help page's address
        ToastUi::showCustomToast(tr("Could not launch %1").arg(helpUrl));
    }
}

// True means that the user confirmed and the removal ran to its end, not that the server agreed to
// it.
QCoro::Task<bool> SettingsController::removeAccount()
{
    if (!session() || m_removing)
        co_return false;
    QPointer<SettingsController> self(this);
    bool confirmed = false;
    // The callback writes to a local by reference; this works because the coroutine's frame stays
    // alive while the dialog is awaited.
    co_await ToastUi::showAnimatedConfirmDialogglass(
        //: Lao original; faithful translation
        tr("Do you want to remove the account from the system?"), {},
        [&confirmed] { confirmed = true; },
        //: Lao original; faithful translation
        tr("Confirm"));
    // The screen may have closed while the dialog was open, so self is tested before any member is
    // used.
    if (!self || !confirmed)
        co_return false;
    co_await removeConfirmed();
    co_return true;
}

// Needs a bound session, which it uses at once. m_removing stays set from here until the sign-out
// is over, and removeAccount() turns away further calls during that time.
QCoro::Task<> SettingsController::removeConfirmed()
{
    QPointer<SettingsController> self(this);
    QPointer<Session> owner(session());
    m_removing = true;
    Q_EMIT removingChanged();
    ServiceLogin *account = owner->account();
    const QList<UserModels> &users = owner->logic().state().users;
    // The name is copied before the first wait, since users refers into state that can change
    // meanwhile. With nobody held it is empty.
    const QString username = users.isEmpty() ? QString() : users.first().username;
    // Without an account service the request is left out, and the sign-out below still happens.
    if (account) {
        Json values = Json::object();
        values["username"] = sstr(username);
        // The server asks for a password with the removal; the deployment's placeholder
        // stands in for it.
        values["password"] = sstr(owner->options().removalCode);
        values["acction"] = "removeuser";
        // A failed request may throw; catching it here lets control reach the sign-out.
        try {
            co_await account->resetpassword(std::move(values));
        } catch (const std::exception &e) {
            qInfo().noquote() << QStringLiteral("[Account] removal request failed: ")
                    + QString::fromUtf8(e.what());
        }
    }
    // Signed out whatever the server answered.
    if (owner)
        co_await owner->logout();
    // Signing out can take this screen away, so the flag is reset only if the controller still
    // exists.
    if (!self)
        co_return;
    m_removing = false;
    Q_EMIT removingChanged();
}
