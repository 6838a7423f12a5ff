#pragma once

#include "models/message.h"
#include "notify/ordergrouping.h"
#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

// The two screens behind the sale screen's counters: the kitchen lines still waiting in the
// print queue, by order ("notifyorder": drop a line, print one again), and the customers'
// requests from the tables' QR codes ("notifylist": filter by kind, confirm one).
class NotifyController : public SessionController
{
    Q_OBJECT
    // One map per order group, newest first: "sender", "toUser", "createdAt" and "lines"
    // (maps of "key", "text", "remark").
    Q_PROPERTY(QVariantList orderGroups READ orderGroups NOTIFY linesChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY linesChanged)
    Q_PROPERTY(bool requeueing READ requeueing NOTIFY requeueingChanged)
    // "all", "callstaff", "myorder" or "bill".
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY notificationsChanged)
    // One map per shown notification: "key", "kind", "time", "message", "sender" and "table"
    // (the table the sender names, as the tables list knows it).
    Q_PROPERTY(QVariantList notifications READ notifications NOTIFY notificationsChanged)
    Q_PROPERTY(int notificationCount READ notificationCount NOTIFY notificationsChanged)

public:
    explicit NotifyController(QObject *parent = nullptr);
    explicit NotifyController(Session &session, QObject *parent = nullptr);

    // The kind of a notification by its source: "callstaff" (also any unknown source),
    // "myorder", "bill" or "bank".
    [[nodiscard]] static QString kindOf(const QString &source);

    [[nodiscard]] QVariantList orderGroups() const;
    [[nodiscard]] int lineCount() const;
    [[nodiscard]] bool requeueing() const { return m_requeueing; }
    [[nodiscard]] QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    [[nodiscard]] QVariantList notifications() const;
    [[nodiscard]] int notificationCount() const;

    // "×": the line leaves the queue and its stored row is deleted, unprinted.
    Q_INVOKABLE void dropLine(const QString &key);
    // Print again: the line goes back into the queue under a new key, so the print worker
    // prints it even if its old key was printed before. False when a re-queue is running or
    // the line is no longer queued.
    QCoro::Task<bool> _printting(QString key);
    Q_INVOKABLE void printAgain(const QString &key);

    // "ກົດຢືນຢັນ" on a notification (by its key: sender followed by timestamp). A bank
    // payment is settled at once; any other kind asks first, and a bill request prints the
    // table's bill. The notification then leaves the list and the device's store.
    QCoro::Task<> _onItemTapped(QString key);
    Q_INVOKABLE void confirm(const QString &key);

    Q_INVOKABLE void back();

    // The kitchen display's age of an order: "45s ago", "12m ago", "3h 5m ago".
    Q_INVOKABLE static QString _formatAgo(const QDateTime &time, const QDateTime &now);

Q_SIGNALS:
    void linesChanged();
    void requeueingChanged();
    void notificationsChanged();

protected:
    void sessionBound() override;

private:
    void removeNotice(const Message &message);
    QCoro::Task<> settleBankPayment(Message message);

    bool m_requeueing = false;
    QString m_filter = QStringLiteral("all");
};
