/*
 * Keeps copies of the session's order, table and table mode for the screens, and turns the
 * cashier's actions into bloc events, OrderActions tasks and page changes. Data runs in a circle:
 * an action changes the session's state, the bloc signals it, and the handlers here refresh the
 * copies and emit only what changed. The tasks can outlive both this controller and the session,
 * so they hold guarded pointers and test them after a wait before touching members.
 */
#include "ordercontroller.h"

#include "api/apiclient.h"
#include "feedback/possound.h"
#include "session/session.h"
#include "utils/breakpoints.h"
#include "utils/helpers.h"
#include "utils/numberformat.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

OrderController::OrderController(QObject *parent)
    : SessionController(parent)
{
}

OrderController::OrderController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void OrderController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this,
            [this](LogicBloc::Slices changed) { onLogicState(int(changed)); });
    connect(&session()->online(), &OnlineBloc::stateChanged, this, &OrderController::onOnlineState);
    connect(&session()->busy(), &SaleBusy::busyChanged, this, &OrderController::savingChanged);
    connect(session(), &Session::localeChanged, this, &OrderController::tableChanged);
    // The connections report later changes only, so the state that already exists is pulled in
    // once by hand.
    onLogicState(LogicBloc::Orders);
    onOnlineState();
    Q_EMIT savingChanged();
}

void OrderController::onLogicState(int changed)
{
    if (!(changed & LogicBloc::Orders))
        return;
    const LogicState &s = session()->logic().state();
    // Lists that share a buffer are equal. A different buffer counts as a change without comparing
    // the contents, so an equal copy may cause a spare refresh.
    if (s.ordersdoc.constData() != m_docs.constData() || s.ordersdoc != m_docs) {
        m_docs = s.ordersdoc;
        // Only the first document's lines are listed, while the amount and total below add up
        // every document.
        m_lines.setLines(m_docs.isEmpty() ? QList<OrderModel>{} : m_docs.first().productorders);
        Q_EMIT orderChanged();
    }
    // Compared apart from the order: opening another table signals tableChanged even when the
    // lines stay the same, and a new line alone does not.
    if (s.tableopen != m_table) {
        m_table = s.tableopen;
        Q_EMIT tableChanged();
    }
}

void OrderController::onOnlineState()
{
    const bool mode = session()->online().state().configTableOpen();
    if (mode == m_tableMode)
        return;
    // Must be worked out before m_tableMode is overwritten, as it needs the old value: true to
    // false gives true here, false to true does not.
    const bool switchedOff = m_tableMode && !mode;
    m_tableMode = mode;
    // Table mode switched off: a table left open without an order closes, so the next sale
    // is the counter's and not that table's. An order being taken keeps its table.
    const LogicState &s = session()->logic().state();
    if (switchedOff && s.ordersdoc.isEmpty() && !s.tableopen.isEmpty())
        session()->logic().add(isTableLoad{QString()});
    Q_EMIT tableChanged();
}

bool OrderController::hasOrder() const
{
    return !m_docs.isEmpty();
}

QString OrderController::orderDocId() const
{
    return m_docs.isEmpty() ? QString() : m_docs.first().id;
}

QString OrderController::dockTotalText() const
{
    return QStringLiteral("₭") + orderTotalText();
}

QString OrderController::orderAmountText() const
{
    double amount = 0;
    for (const ModelOrderDoc &doc : m_docs)
        amount += doc.amount;
    return formatNumber(amount);
}

QString OrderController::orderTotalText() const
{
    double total = 0;
    for (const ModelOrderDoc &doc : m_docs)
        total += doc.total;
    return formatNumber(total);
}

QString OrderController::tableOpen() const
{
    return m_table;
}

QString OrderController::tableLabel() const
{
    // With no table open the label is a bare "!"; with table A1 the untranslated text is "Table
    // A1".
    if (m_table.isEmpty())
        return QStringLiteral("!");
    //: Lao original; faithful translation. %1: the open table's code
    return tr("Table %1").arg(m_table);
}

bool OrderController::tableMode() const
{
    return m_tableMode;
}

bool OrderController::saving() const
{
    return session() && session()->busy().isBusy();
}

void OrderController::save()
{
    if (session())
        orderinsertorder(session()->logic().state().ordersdoc);
}

QCoro::Task<OrderController::SaveOutcome>
OrderController::orderinsertorder(QList<ModelOrderDoc> ordersdoc)
{
    if (!session())
        co_return SaveOutcome::NoOrder;
    // Taken before the wait, since after it neither this object nor the session is sure to exist.
    QPointer<OrderController> self(this);
    QPointer<Session> owner(session());
    // A small window shows the order on a screen of its own, which a save that leaves no
    // order closes, if it is still on top.
    std::function<void()> closeOrderScreen;
    const QSizeF window = session()->navigator().windowSize();
    if (!Breakpoints::isLargeScreen(window.width(), window.height())) {
        // Holds the session and not this controller, so the order screen still closes when the
        // controller has gone, and nothing happens when the session has.
        closeOrderScreen = [owner] {
            if (owner)
                owner->navigator().popIf(QStringLiteral("orders"));
        };
    }
    const OrderActions::SaveResult result = co_await OrderActions::orderinsertorder(
        *session(), std::move(ordersdoc), std::move(closeOrderScreen));
    // Told apart from the outcome, because kitchen lines are made even when the server refuses the
    // save.
    if (self && result.kitchenLinesMade)
        Q_EMIT kitchenLinesQueued(result.kitchenLinesQueued);
    // Busy and NoOrder mean that nothing was tried, so they stay silent; NothingNew, Saved and
    // Failed are announced. The pointer is tested again because a slot of the signal above could
    // have destroyed the controller.
    if (self && result.outcome != SaveOutcome::Busy && result.outcome != SaveOutcome::NoOrder)
        Q_EMIT orderSaved(result.outcome);
    co_return result.outcome;
}

void OrderController::removeLine(int row)
{
    const OrderModel *line = m_lines.lineAt(row);
    if (!line || OrderLinesModel::isDivider(*line))
        return;
    // The line is copied into the task, which matters because the pointer leads into the model's
    // rows and those may be replaced while the task waits. The task runs on although its result is
    // dropped.
    deleteItemorders(orderDocId(), *line);
}

// Takes one of two paths by status. A new line is dropped from the local order at once, since the
// server has never seen it. Any other line needs the cashier's quantity first and then a change on
// the server. True means the line was removed or the server agreed.
QCoro::Task<bool> OrderController::deleteItemorders(QString documentId, OrderModel line)
{
    if (!session())
        co_return false;
    LogicBloc &logic = session()->logic();
    if (line.status == QLatin1String("new")) {
        logic.add(OrderEventload{QStringLiteral("delete"), {}, {}, {line}});
        PosSound::playRemoveNotify();
        co_return true;
    }

    QPointer<OrderController> self(this);
    m_promptPending = true;
    Q_EMIT quantityPromptChanged();
    Q_EMIT quantityPromptRequested(line.name);
    // Suspends until answerQuantityPrompt emits the answer; the request signal above has to go out
    // first so that a prompt is there to give one.
    const QString answer = co_await qCoro(this, &OrderController::quantityPromptFinished);
    if (!self || !session())
        co_return false;
    m_promptPending = false;
    Q_EMIT quantityPromptChanged();
    // An empty answer is the cashier's cancel, so it ends here before any parsing.
    if (answer.trimmed().isEmpty())
        co_return false;
    const std::optional<double> asked = parseDecimalNumber(answer);
    // Cancelling a negative or zero quantity would add to a saved line or change nothing.
    if (!asked || *asked <= 0)
        co_return false;

    const bool ok
        = co_await OrderActions::cancelSavedQuantity(*session(), documentId, line, *asked);
    co_return ok;
}

void OrderController::answerQuantityPrompt(const QString &text)
{
    // Resumes the waiting deleteItemorders. Blank input is trimmed to empty and therefore counts
    // as a cancel.
    Q_EMIT quantityPromptFinished(text.trimmed());
}

void OrderController::pay()
{
    gotopayerscreen();
}

QCoro::Task<> OrderController::gotopayerscreen()
{
    PosSound::playClickNotify();
    if (!session() || session()->logic().state().ordersdoc.isEmpty())
        co_return;
    // A copy, because the session's list can change while the save below waits.
    const QList<ModelOrderDoc> docs = session()->logic().state().ordersdoc;
    if (docs.first().hasUnsavedLine()) {
        // Pay means pay: the new lines go to the server and the kitchen first, then the
        // payment screen opens on the order as saved. The order screen stays under it.
        QPointer<OrderController> self(this);
        QPointer<Session> owner(session());
        // Read before the save, so the order is reopened on the table it was taken for, whatever
        // the state says afterwards.
        const QString table = session()->logic().state().tableopen;
        const OrderActions::SaveResult result
            = co_await OrderActions::orderinsertorder(*session(), docs, {});
        if (self && result.kitchenLinesMade)
            Q_EMIT kitchenLinesQueued(result.kitchenLinesQueued);
        if (self && result.outcome != SaveOutcome::Busy && result.outcome != SaveOutcome::NoOrder)
            Q_EMIT orderSaved(result.outcome);
        // Payment goes on only after Saved. Busy, NothingNew and Failed all leave the cashier on
        // the current screen.
        if (!self || !owner || result.outcome != SaveOutcome::Saved)
            co_return;
        const bool reopened = co_await reopenSaved(table, result.saved);
        if (!self || !owner || !reopened)
            co_return;
    }
    // An order with no unsaved line comes straight here without touching the server.
    session()->navigator().push(QStringLiteral("cashpayer"));
}

QCoro::Task<bool> OrderController::reopenSaved(QString table, QList<ModelOrderDoc> saved)
{
    QPointer<Session> owner(session());
    // A plain pointer into the session, usable after the wait only because owner is tested first.
    LogicBloc *logic = &session()->logic();
    logic->add(isTableLoad{table});
    QList<ModelOrderDoc> docs;
    if (!table.isEmpty()) {
        // The server's copy carries what the till does not know: the order's id and its
        // document number, which the receipt prints.
        ApiClient api(session()->network());
        const Json answer = co_await api.getordersApi(table, storeIdOf(logic->state()));
        if (!owner)
            co_return false;
        // An answer that is not an array leaves docs empty, which leads to the fallback on the
        // saved lines below.
        if (answer.is_array())
            docs = parseOrderDocs(answer, table);
    }
    // Without a table (or a copy on the server) the order stays as it was saved.
    if (docs.isEmpty())
        docs = saved;
    if (docs.isEmpty())
        co_return false;
    // Sent after the table was opened above, so the order is loaded onto an open table.
    logic->add(OrderEventload{QStringLiteral("load"), docs, {}, {}});
    co_return true;
}

void OrderController::editQuantity(int row)
{
    const OrderModel *line = m_lines.lineAt(row);
    if (!line || OrderLinesModel::isDivider(*line) || !session())
        return;
    // Passes strings that identify the line, not the line itself: the page looks it up again when
    // it confirms, so a quantity changed meanwhile is not lost. A line not saved yet has an empty
    // lineUid.
    session()->navigator().push(QStringLiteral("keyboard"),
                                {{QStringLiteral("lineUid"), line->uid},
                                 {QStringLiteral("lineId"), line->id},
                                 {QStringLiteral("lineStatus"), line->status},
                                 {QStringLiteral("lineName"), line->name}});
}

void OrderController::back()
{
    PosSound::playClose();
    if (session())
        session()->navigator().pop();
}
