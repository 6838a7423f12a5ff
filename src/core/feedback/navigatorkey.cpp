#include "navigatorkey.h"

NavigatorKey *NavigatorKey::instance()
{
    static NavigatorKey *key = new NavigatorKey;
    return key;
}
