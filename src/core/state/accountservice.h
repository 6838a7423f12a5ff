#pragma once

#include "models/usermodels.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>

// What the sale state needs from the account services while a user signs in or edits the
// profile. The real service talks to the server; tests hand in their own.
class AccountService
{
public:
    virtual ~AccountService() = default;

    // Creates the shop's group chat; false when the server refused or could not be reached.
    virtual QCoro::Task<bool> creategroupchat(UserModels user) = 0;

    // Stores the signed-in user's JSON (with bare image file names) as the saved session user.
    virtual QCoro::Task<> setupdateusers(Json user) = 0;
};
