#pragma once

#include "models/printerconfig.h"
#include "printing/printjobrepository.h"
#include "state/realtimesession.h"
#include "utils/json.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>

class LogicBloc;
class OnlineBloc;
class OrderMessageDao;
class SocketIoClient;

// The real-time session of the signed-in user: one socket at a time, "register" after every
// (re)connect, and each server event turned into state changes, kitchen lines, cues and
// notices. Payloads of the wrong shape stop only their own handler.
class SocketService : public QObject, public RealtimeSession
{
    Q_OBJECT

public:
    // dao: where customer orders become stored kitchen lines.
    explicit SocketService(OrderMessageDao &dao, QObject *parent = nullptr);
    ~SocketService() override;

    QCoro::Task<> connect(QString userId, OnlineBloc *onlineBloc) override;
    void disconnectCurrent();

    // The notice a bank confirmation becomes when nothing settles it (its "message" decoded):
    // "ຊຳລະເງິນສຳເລັດແລ້ວ " and the amount, from the table "docno-docno", source "laoqr-bank".
    static Json bankNoticeRecord(const Json &message);

    static PrinterConfig getPrinterConfig(const QString &printerName, const LogicBloc &logicBloc);

    // The sign-out a forced logout runs (the account service's logout).
    void setLogout(std::function<QCoro::Task<>()> logout) { m_logout = std::move(logout); }
    // Whether a dynamic Lao QR popup is waiting for the bank on this device.
    void setLaoQrPopupOpen(std::function<bool()> isOpen) { m_laoQrPopupOpen = std::move(isOpen); }

    // What becomes of a bank's Lao QR confirmation: taken by the open QR popup (it settles
    // its order), dropped (a repeat, or another shop's), or stored as a notice.
    enum class BankNotice { Taken, Dropped, Stored };
    // Asked for every confirmation with its decoded "message"; without one, a confirmation
    // with a QR popup open is only logged.
    void setBankNoticeHandler(std::function<BankNotice(const Json &message)> handler)
    {
        m_bankNotice = std::move(handler);
    }

    [[nodiscard]] bool hasSocket() const { return m_socket != nullptr; }

    // Handlers, reachable for tests that feed a payload directly.
    void onRukPrivateNotify(const Json &payload);
    void onOrderNotification(const Json &payload);
    void onPrivateMessage(const Json &payload);
    QCoro::Task<> onForceLogout(Json payload);
    void onUserStatus(const Json &payload);

private:
    void dispatch(const QString &event, const Json &args);

    PrintJobRepositoryImpl m_repository;
    std::unique_ptr<SocketIoClient> m_socket;
    QPointer<OnlineBloc> m_online;
    QString m_userId;
    bool m_loggingOut = false;
    std::function<QCoro::Task<>()> m_logout;
    std::function<bool()> m_laoQrPopupOpen = [] { return false; };
    std::function<BankNotice(const Json &message)> m_bankNotice;
};
