/*
 * Connects the sign-in controllers to the running App by overriding the accessors through which
 * their base classes reach its services. QML sees each subclass under its base class's name, so a
 * screen that creates a LoginController gets the one bound to the app.
 */
#pragma once

#include "app.h"
#include "signin/changepasswordcontroller.h"
#include "signin/logincontroller.h"
#include "signin/registercontroller.h"

#include <QtQml/qqmlregistration.h>

// The sign-in family's controllers as the screens make them: each reaches the app's account
// service and secure store, which may still be opening when the screen appears.

class AppLoginController : public LoginController
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginController)
public:
    explicit AppLoginController(QObject *parent = nullptr)
        : LoginController(parent)
    {
    }

protected:
    ServiceLogin *account() const override
    {
        // Looked up on each call instead of being kept, because the service may become available
        // after the controller is made; null when there is no App.
        return App::instance() ? App::instance()->account() : nullptr;
    }
    SecureStore *store() const override
    {
        return App::instance() ? App::instance()->secureStore() : nullptr;
    }
};

// Supplies the account service but, unlike the login controller, no secure store.
class AppRegisterController : public RegisterController
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RegisterController)
public:
    explicit AppRegisterController(QObject *parent = nullptr)
        : RegisterController(parent)
    {
    }

protected:
    ServiceLogin *account() const override
    {
        return App::instance() ? App::instance()->account() : nullptr;
    }
};

// Resolves the account service the same way, at the time of each call.
class AppChangePasswordController : public ChangePasswordController
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChangePasswordController)
public:
    explicit AppChangePasswordController(QObject *parent = nullptr)
        : ChangePasswordController(parent)
    {
    }

protected:
    ServiceLogin *account() const override
    {
        return App::instance() ? App::instance()->account() : nullptr;
    }
};
