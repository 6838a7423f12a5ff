#pragma once

#include "models/ordermodel.h"
#include "orderactions.h"
#include "orderlinesmodel.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>

// The open order as the order panel and the order screen show it: its lines and sums, the
// table it belongs to, saving it with its kitchen lines, changing and removing lines, and the
// way to payment.
class OrderController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(OrderLinesModel *orderLines READ orderLines CONSTANT)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY orderChanged)
    Q_PROPERTY(QString orderDocId READ orderDocId NOTIFY orderChanged)
    Q_PROPERTY(QString dockTotalText READ dockTotalText NOTIFY orderChanged)
    Q_PROPERTY(QString orderAmountText READ orderAmountText NOTIFY orderChanged)
    Q_PROPERTY(QString orderTotalText READ orderTotalText NOTIFY orderChanged)
    Q_PROPERTY(QString tableOpen READ tableOpen NOTIFY tableChanged)
    Q_PROPERTY(QString tableLabel READ tableLabel NOTIFY tableChanged)
    Q_PROPERTY(bool tableMode READ tableMode NOTIFY tableChanged)
    // A save or a settlement runs: Save and Pay wait.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool hasPendingPrompt READ hasPendingPrompt NOTIFY quantityPromptChanged)

public:
    using SaveOutcome = OrderActions::SaveOutcome;

    explicit OrderController(QObject *parent = nullptr);
    explicit OrderController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] OrderLinesModel *orderLines() { return &m_lines; }
    [[nodiscard]] bool hasOrder() const;
    [[nodiscard]] QString orderDocId() const;
    [[nodiscard]] QString dockTotalText() const;
    [[nodiscard]] QString orderAmountText() const;
    [[nodiscard]] QString orderTotalText() const;
    [[nodiscard]] QString tableOpen() const;
    [[nodiscard]] QString tableLabel() const;
    [[nodiscard]] bool tableMode() const;
    [[nodiscard]] bool saving() const;
    [[nodiscard]] bool hasPendingPrompt() const { return m_promptPending; }

    // Save: posts the order and its kitchen lines. On a window whose shorter side is under
    // 600 the order screen closes after a save that leaves no order.
    Q_INVOKABLE void save();
    QCoro::Task<SaveOutcome> orderinsertorder(QList<ModelOrderDoc> ordersdoc);
    Q_INVOKABLE void removeLine(int row);
    QCoro::Task<bool> deleteItemorders(QString documentId, OrderModel line);
    // The quantity prompt's answer; empty for a cancel.
    Q_INVOKABLE void answerQuantityPrompt(const QString &text);
    // Pay: a click; an order with unsaved lines is saved first, and once it is saved the
    // payment screen opens on it.
    Q_INVOKABLE void pay();
    QCoro::Task<> gotopayerscreen();
    // A line's quantity: the quantity page opens for it.
    Q_INVOKABLE void editQuantity(int row);
    // The order screen's back buttons.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void orderChanged();
    void tableChanged();
    void savingChanged();
    // Asks the cashier how many of a saved line to cancel; answered by answerQuantityPrompt.
    void quantityPromptRequested(const QString &title);
    void quantityPromptFinished(const QString &answer);
    void quantityPromptChanged();
    void kitchenLinesQueued(int count);
    void orderSaved(OrderController::SaveOutcome outcome);

protected:
    void sessionBound() override;

private:
    // After a save for payment: the table opens again with the order the server now holds,
    // or the order as saved when there is no table. False when there is no order to pay.
    QCoro::Task<bool> reopenSaved(QString table, QList<ModelOrderDoc> saved);
    void onLogicState(int changed);
    void onOnlineState();

    OrderLinesModel m_lines;
    QList<ModelOrderDoc> m_docs;
    QString m_table;
    bool m_tableMode = false;
    bool m_promptPending = false;
};
