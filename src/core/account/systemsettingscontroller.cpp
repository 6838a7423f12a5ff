/*
 * Reads the three shop switches and the bank fields straight from the session's OnlineBloc on
 * every call, so this controller keeps no copy that could go stale. The toggles go through flip(),
 * which sends events to that bloc, and the bloc's stateChanged comes back as changed() for the
 * page. Switching the bank QR off also waits for a server request, and m_switchingOff marks that
 * wait.
 */
#include "systemsettingscontroller.h"

#include "api/api_rukconfig_client.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/onlinebloc.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace {

const QString kTableSetting = QStringLiteral("configTableOpen");
const QString kConfirmSetting = QStringLiteral("confirmPrintorder");
const QString kBankQrSetting = QStringLiteral("laoqrcodepayer");

} // namespace

SystemSettingsController::SystemSettingsController(QObject *parent)
    : SessionController(parent)
{
}

SystemSettingsController::SystemSettingsController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void SystemSettingsController::sessionBound()
{
    connect(&session()->online(), &OnlineBloc::stateChanged, this,
            &SystemSettingsController::changed);
    // Before a session is bound the switches read off and the fields read empty, so the page has
    // to read them again now, not only at the next state change.
    Q_EMIT changed();
}

bool SystemSettingsController::tableMode() const
{
    return session() && session()->online().state().configTableOpen();
}

bool SystemSettingsController::confirmPrint() const
{
    return session() && session()->online().state().confirmPrintorder();
}

bool SystemSettingsController::bankQr() const
{
    return session() && session()->online().state().laoqrcodepayer();
}

QString SystemSettingsController::bankField(const char *key) const
{
    return session() ? readText(session()->online().state().configbankqr, key) : QString();
}

QString SystemSettingsController::mcid() const
{
    return bankField("mcid");
}

QString SystemSettingsController::mcc() const
{
    return bankField("mcc");
}

void SystemSettingsController::flip(const QString &setting, const QString &key)
{
    if (!session())
        return;
    OnlineBloc &online = session()->online();
    // Read before the first toggle, since that toggle may itself store the setting and the second
    // one would then be left out.
    const bool stored = online.state().configs.contains(setting);
    online.add(IsconfirmPrint{key});
    if (!stored)
        online.add(IsconfirmPrint{key});
}

void SystemSettingsController::toggleTableMode()
{
    flip(kTableSetting, QStringLiteral("configtablebool"));
}

void SystemSettingsController::toggleConfirmPrint()
{
    flip(kConfirmSetting, QStringLiteral("confignamebool"));
}

QCoro::Task<bool> SystemSettingsController::switchBankQr()
{
    // While a switch-off is waiting for its answer, a further tap does nothing, not even a local
    // flip.
    if (!session() || m_switchingOff)
        co_return false;
    // Everything is read before the flip: afterwards bankQr() would show the new position and the
    // wrong branch would run.
    const bool wasOn = bankQr();
    const QString mcidNow = mcid();
    const QString mccNow = mcc();
    const QString userid = bankField("userid");
    flip(kBankQrSetting, QStringLiteral("laoqrcodepayerbool"));
    // Switching on sends nothing to the server from here; the listener gets the old MCID and MCC
    // to start from.
    if (!wasOn) {
        Q_EMIT bankQrSettingsRequested(mcidNow, mccNow);
        co_return true;
    }

    QPointer<SystemSettingsController> self(this);
    m_switchingOff = true;
    Q_EMIT switchingOffChanged();
    bool done = false;
    try {
        // The client shows the server's refusal itself.
        Api_RukConfig_Client client(session()->network());
        const Json answer = co_await client.apiUpdateBankLaoQr(mcidNow, mccNow, userid, false);
        done = isTrueFlag(answer, "status");
    } catch (const std::exception &e) {
        qInfo().noquote() << QStringLiteral("[Settings] bank QR switch-off: ")
                + QString::fromUtf8(e.what());
    }
    // The page may have been closed during the wait, so no member may be touched before this
    // check.
    if (!self)
        co_return done;
    m_switchingOff = false;
    Q_EMIT switchingOffChanged();
    co_return done;
}
