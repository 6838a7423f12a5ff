#pragma once

#include "models/notiorderoneitem.h"
#include "models/ordermodel.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

#include <functional>

class OrderSaveStore;
class Session;

// The saving side of the open order: posting it with its kitchen lines, and changing a saved
// line on the server. The tasks take what they use by value, so a screen that goes away
// while they wait leaves them whole.
namespace OrderActions {

enum class SaveOutcome { Busy, NoOrder, NothingNew, Saved, Failed };

struct SaveResult
{
    SaveOutcome outcome = SaveOutcome::NoOrder;
    bool kitchenLinesMade = false;
    int kitchenLinesQueued = 0;
    int kitchenLinesNotStored = 0; // queued in memory only: the device store refused them
    // After a save: the order as the server now holds it, every line saved (each with its
    // id), the divider left out.
    QList<ModelOrderDoc> saved;
};

// Posts the order under the session's busy flag (one save or settlement at a time);
// afterwards, whatever the answer, stores and queues one kitchen line per
// posted line whose printer is a configured kitchen printer. closeOrderScreen runs after a
// save that left no order (the phone's order screen closes then); it may be empty.
QCoro::Task<SaveResult> orderinsertorder(Session &session, QList<ModelOrderDoc> ordersdoc,
                                         std::function<void()> closeOrderScreen);

// A saved line after the cashier said how many to cancel: the reduced line at once, then the
// server's change 500 ms later ("update", or "delete" for the last piece, which also removes
// the line once the server agrees). False when nothing was asked of the server or it refused.
QCoro::Task<bool> cancelSavedQuantity(Session &session, QString documentId, OrderModel line,
                                      double cancelled);

// Whether the kitchen has a ticket for a line of this order that the server does not hold
// yet (its save failed after the tickets were made).
bool hasUnconfirmedTickets(OrderSaveStore &memory, const ModelOrderDoc &doc);

// Lines the kitchen has a ticket for that the server's order of the table does not hold
// (or holds fewer of), found at start-up; for the cashier, by table.
struct UnconfirmedLine
{
    QString table;
    QString name;
    QString qty; // as the kitchen's ticket has it
};

// At start: the kitchen lines stored and not printed are queued again; each save a stopped
// till held without an answer is reconciled with the server's order of its table (the lines
// it holds and those it does not are all printed: the kitchen must not wait) and the lines
// the server does not hold are named to the cashier. Returns those lines.
QCoro::Task<QList<UnconfirmedLine>> resumeKitchenLines(Session &session);

// The cashier's text for lines the kitchen has and the server does not, grouped by table;
// empty for none.
QString unconfirmedText(const QList<UnconfirmedLine> &lines);

// A kitchen line for one posted order line (its JSON form) of a table.
NotiOrderOneItem kitchenLine(const Json &line, const QString &table, const QString &toUser,
                             const QDateTime &now);

} // namespace OrderActions
