#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

// The settings screen and the help page: each a list of items (id, label, icon) whose tap
// runs the action of its id; and the removal of the signed-in account.
class SettingsController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList settingItems READ settingItems NOTIFY textsChanged)
    Q_PROPERTY(QVariantList helpItems READ helpItems NOTIFY textsChanged)
    Q_PROPERTY(bool removing READ removing NOTIFY removingChanged)

public:
    explicit SettingsController(QObject *parent = nullptr);
    explicit SettingsController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] static QVariantList settingItems();
    [[nodiscard]] static QVariantList helpItems();
    [[nodiscard]] bool removing() const { return m_removing; }

    // A tap on the settings screen: 1 printer setup, 2 system settings, 5 account removal.
    Q_INVOKABLE void activateSetting(int id);
    // A tap on the help page: 2 opens the system settings; the others open the help page in
    // the browser, a page that cannot open says so.
    Q_INVOKABLE void activateHelp(int id);

    // Asks for confirmation; once confirmed, asks the server to remove the account and then
    // signs out whatever the answer. True when the user confirmed.
    QCoro::Task<bool> removeAccount();

Q_SIGNALS:
    void textsChanged();
    void removingChanged();

protected:
    void sessionBound() override;

private:
    QCoro::Task<> removeConfirmed();

    bool m_removing = false;
};
