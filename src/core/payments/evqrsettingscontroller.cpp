/*
 * Loads, checks and stores the merchant id and category code for one of two targets. For "server"
 * the values come from the online state and are sent through the API; any other target uses the
 * device's secure store, where both sit as JSON text under one key. Loading and storing are
 * coroutines, so each checks after waiting that the controller still exists. The fields change on
 * loading, on setValues and after a successful store, never on a failed one.
 */
#include "evqrsettingscontroller.h"

#include "api/api_rukconfig_client.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "session/session.h"
#include "state/onlinebloc.h"
#include "storage/constantsstorerage.h"
#include "storage/storekeys.h"
#include "utils/emvqrcode.h"
#include "utils/helpers.h"

#include <QDebug>
#include <QPointer>

#include <exception>

EvqrSettingsController::EvqrSettingsController(QObject *parent)
    : SessionController(parent)
{
}

EvqrSettingsController::EvqrSettingsController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void EvqrSettingsController::setTarget(const QString &target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
}

void EvqrSettingsController::setValues(const QString &mcid, const QString &mcc)
{
    m_mcid = mcid;
    m_mcc = mcc;
    // A message about earlier values would not apply to the new ones.
    setError(QString());
    Q_EMIT valuesChanged();
}

void EvqrSettingsController::setError(const QString &text)
{
    if (m_error == text)
        return;
    m_error = text;
    Q_EMIT errorChanged();
}

QCoro::Task<> EvqrSettingsController::fill()
{
    if (!session())
        co_return;
    // The controller can be destroyed while the store is being read; the guarded pointer then
    // turns null and the fields are left alone.
    QPointer<EvqrSettingsController> self(this);
    if (m_target == QLatin1String("server")) {
        const Json &config = session()->online().state().configbankqr;
        setValues(readText(config, "mcid"), readText(config, "mcc"));
        co_return;
    }
    // Starting from an empty object means a failed read or unusable text clears the fields instead
    // of leaving old values.
    Json stored = Json::object();
    try {
        ConstantsStorerage store(session()->secureStore());
        const Json entry = co_await store.readstorerage(StoreKeys::evqrMcid);
        // With exceptions switched off, bad text gives a discarded value, which is not an object
        // and so is ignored.
        const Json decoded = Json::parse(readText(entry, "status").toStdString(), nullptr, false);
        if (decoded.is_object())
            stored = decoded;
    } catch (const std::exception &e) {
        qInfo().noquote() << (QStringLiteral("evqr_mcid: ") + QString::fromUtf8(e.what()));
    }
    if (self)
        setValues(readText(stored, "mcid"), readText(stored, "mcc"));
}

// Checks run in field order and stop at the first failure, so one message is returned at a time.
// Surrounding spaces do not count: " 5812 " passes as four characters.
QString EvqrSettingsController::problem(const QString &mcid, const QString &mcc)
{
    const QString id = mcid.trimmed();
    const QString category = mcc.trimmed();
    if (id.isEmpty())
        //: English original; faithful translation
        return tr("Enter the merchant id (MCID).");
    if (emvCharacterCount(id) > kMaxMcid)
        //: English original; faithful translation. %1: the most characters allowed
        return tr("The merchant id (MCID) is too long: at most %1 characters.").arg(kMaxMcid);
    if (category.isEmpty())
        //: English original; faithful translation
        return tr("Enter the merchant category code (MCC).");
    if (emvCharacterCount(category) > kMaxMcc)
        //: English original; faithful translation. %1: the most characters allowed
        return tr("The merchant category code (MCC) is too long: at most %1 characters.")
            .arg(kMaxMcc);
    return {};
}

// The texts are taken by value because the coroutine can outlive the caller's strings.
QCoro::Task<bool> EvqrSettingsController::store(QString mcid, QString mcc)
{
    // A second call while one is still running is refused, so two stores from this controller
    // cannot overlap.
    if (!session() || m_saving)
        co_return false;
    mcid = mcid.trimmed();
    mcc = mcc.trimmed();
    const QString wrong = problem(mcid, mcc);
    // This also clears the message of an earlier attempt when the values are now valid.
    setError(wrong);
    if (!wrong.isEmpty())
        co_return false;
    QPointer<EvqrSettingsController> self(this);
    m_saving = true;
    Q_EMIT savingChanged();
    bool done = false;
    try {
        if (m_target == QLatin1String("server")) {
            const QString storeId = session()->storeId();
            Api_RukConfig_Client client(session()->network());
            const Json answer = co_await client.apiUpdateBankLaoQr(mcid, mcc, storeId, true);
            // The local copy of the server's settings is updated only once the server has
            // confirmed them, so the two do not drift apart on a refusal.
            if (self && session() && isTrueFlag(answer, "status")) {
                session()->online().add(loadBankQRConfig{
                    Json{{"userid", sstr(storeId)}, {"mcid", sstr(mcid)}, {"mcc", sstr(mcc)}}});
                done = true;
            }
        } else {
            ConstantsStorerage store(session()->secureStore());
            const Json value = {{"mcid", sstr(mcid)}, {"mcc", sstr(mcc)}};
            co_await store.savestorerage(StoreKeys::evqrMcid, qstr(value.dump()));
            done = true;
        }
    } catch (const std::exception &e) {
        qInfo().noquote() << (QStringLiteral("Lao QR settings: ") + QString::fromUtf8(e.what()));
    }
    // Members may not be touched once the controller is gone, but a finished device write still
    // reports true.
    if (!self)
        co_return done;
    m_saving = false;
    Q_EMIT savingChanged();
    // saving is already false and the fields already hold the trimmed values when saved is
    // emitted, so listeners see the final state.
    if (done) {
        m_mcid = mcid;
        m_mcc = mcc;
        Q_EMIT valuesChanged();
        Q_EMIT saved();
    }
    co_return done;
}
