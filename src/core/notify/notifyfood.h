#pragma once

#include <QString>

#include <functional>

class Approuter;

// The route a counter of the sale screen opens: "notify" the notification list, "orders" the
// kitchen orders by table, "person" the customer list. Any other kind has none (empty).
QString notifyfoodRoute(const QString &kind);

// A tap on one of the sale screen's counters: the click cue, then the kind's screen through
// push when the router has a screen for that route. Returns the route pushed, or empty when
// nothing opened.
QString notifyfood(const QString &kind, const Approuter &router,
                   const std::function<void(const QString &route)> &push);
