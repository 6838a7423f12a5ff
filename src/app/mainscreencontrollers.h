#pragma once

#include "mainscreen/mainscreencontroller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The main screen's controller as the screen makes it: it works with the app's own state
// holders, account service and network, and gives the drawer its entries in the active
// language.
class AppMainScreenController : public MainScreenController
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainScreenController)

public:
    explicit AppMainScreenController(QObject *parent = nullptr);

    // Starts the screen once the app's session is open; the screen calls it when shown.
    Q_INVOKABLE void begin();

    // The entries before the divider: {key, label, icon, children: [{key, label, icon}]}.
    Q_INVOKABLE QVariantList drawerModel(const QString &locale) const;
    // Settings and help, after the divider.
    Q_INVOKABLE QVariantList drawerFooterModel(const QString &locale) const;
    // The title of a page that has no screen of its own yet.
    Q_INVOKABLE QString pageTitle(int index, const QString &locale) const;

private:
    QMetaObject::Connection m_waitingForUser;
};
