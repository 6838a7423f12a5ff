/*
 * Opens the settings and account screens in turn and takes a picture of each at the given size,
 * including an edit sheet, the picture sheet, a QR popup and the account removal dialog. Control
 * moves by calling methods on controllers and sheets by name and by pushing routes on the app's
 * navigator, with a wait before the pictures of pushed screens. Results gather in one flag, so a
 * failed picture does not stop the later ones. The order matters: the main screen has to be open
 * first, and each page or sheet is closed before the next one is shown.
 */
#include "app.h"
#include "screencapture.h"
#include "scripting.h"

#include <QQuickWindow>

#include <cstdio>

QCoro::Task<bool> ScreenCapture::shootAccountAndSettings(QSize size)
{
    // The await is the right side of &=, which does not short-circuit on bool, so later pictures
    // are still taken after one has failed.
    bool ok = true;
    // Takes the return values of the QML functions called below; the values themselves are not
    // used.
    QVariant none;
    co_await openMainScreen();
    QObject *main = Scripting::findItem(m_window, QStringLiteral("mainScreen"));
    QObject *controller = main ? main->property("controller").value<QObject *>() : nullptr;
    if (!controller) {
        std::fprintf(stderr, "settings not captured\n");
        co_return false;
    }
    // The settings as a page of the main screen.
    QMetaObject::invokeMethod(controller, "_onDrawerSelect",
                              Q_ARG(QString, QStringLiteral("setting")));
    ok &= co_await shoot(QStringLiteral("main-settings"), size);
    // Back to the home page, so the main screen is not left on its settings page under the account
    // screen.
    QMetaObject::invokeMethod(controller, "_onDrawerSelect",
                              Q_ARG(QString, QStringLiteral("home")));

    // The account screen, a field's edit sheet and the picture source sheet.
    m_app.navigator()->push(QStringLiteral("acount"));
    // The account screen is looked up by its object name further down, so it needs time to be
    // created first.
    co_await settle(800);
    ok &= co_await shoot(QStringLiteral("account"), size);
    if (QObject *account = Scripting::findItem(m_window, QStringLiteral("accountScreen"))) {
        QMetaObject::invokeMethod(account, "edit", Q_RETURN_ARG(QVariant, none),
                                  Q_ARG(QVariant, QStringLiteral("address")));
        ok &= co_await shoot(QStringLiteral("account-edit"), size);
        // Closed before the picture sheet opens, so that the two do not overlap in the next
        // picture.
        if (auto *sheet = account->property("editSheet").value<QObject *>())
            QMetaObject::invokeMethod(sheet, "close");
        if (auto *sheet = account->property("imageSheet").value<QObject *>()) {
            QMetaObject::invokeMethod(sheet, "openFor", Q_RETURN_ARG(QVariant, none),
                                      Q_ARG(QVariant, QStringLiteral("profile")));
            ok &= co_await shoot(QStringLiteral("account-picture"), size);
            QMetaObject::invokeMethod(sheet, "close");
        }
    } else {
        std::fprintf(stderr, "account screen not captured\n");
        ok = false;
    }
    popToStart();

    // The settings pages as their routes open them.
    co_await openMainScreen();
    // This spelling is the key under which registerScreens binds the page; changing it on one side
    // alone breaks the route.
    m_app.navigator()->push(QStringLiteral("stystem"));
    co_await settle();
    ok &= co_await shoot(QStringLiteral("system-settings"), size);
    // findChild searches the object tree, so it also reaches objects that are not visual items,
    // which Scripting::findItem would pass over.
    if (QObject *popup = m_window.findChild<QObject *>(QStringLiteral("systemBankQrPopup"))) {
        QMetaObject::invokeMethod(popup, "openWith", Q_RETURN_ARG(QVariant, none),
                                  Q_ARG(QVariant, QStringLiteral("mch5d2e7d1f6b88")),
                                  Q_ARG(QVariant, QStringLiteral("5812")));
        ok &= co_await shoot(QStringLiteral("system-bankqr"), size);
        QMetaObject::invokeMethod(popup, "close");
    }
    // One pop for each push keeps the pages from piling up on the main screen.
    m_app.navigator()->pop();
    m_app.navigator()->push(QStringLiteral("setreceipt"));
    co_await settle();
    ok &= co_await shoot(QStringLiteral("receipt-settings"), size);
    m_app.navigator()->pop();
    m_app.navigator()->push(QStringLiteral("setsport"));
    co_await settle();
    ok &= co_await shoot(QStringLiteral("help"), size);
    m_app.navigator()->pop();
    m_app.navigator()->push(QStringLiteral("setting"));
    co_await settle();
    ok &= co_await shoot(QStringLiteral("settings"), size);
    // The removal question; closing it removes nothing.
    if (QObject *settings = screenController()) {
        QMetaObject::invokeMethod(settings, "activateSetting", Q_ARG(int, 5));
        ok &= co_await shoot(QStringLiteral("dialog-remove-account"), size);
        // The dialog goes away before popToStart leaves the screen that raised it.
        callRoot("closeDialogs");
        co_await settle();
    }
    popToStart();
    co_return ok;
}
