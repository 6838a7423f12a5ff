#pragma once

#include "session/sessioncontroller.h"

#include <QImage>
#include <QUrl>

// The shop's own bank QR picture as a sheet (opened from the account screen): the account's
// id to copy, and the card as a PNG to hand to the desktop (share) or to a file the user
// picks (save). Every outcome is a message for a 4-second snack bar (messageShown), green for
// what was done and red for what failed.
class BankQrSheetController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY changed)
    Q_PROPERTY(QString shopName READ shopName WRITE setShopName NOTIFY changed)
    // The signed-in user's bank QR picture address.
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY changed)

public:
    explicit BankQrSheetController(QObject *parent = nullptr);
    explicit BankQrSheetController(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString accountId() const { return m_accountId; }
    void setAccountId(const QString &id);
    [[nodiscard]] QString avatar() const { return m_avatar; }
    void setAvatar(const QString &address);
    [[nodiscard]] QString shopName() const { return m_shopName; }
    void setShopName(const QString &name);
    [[nodiscard]] QString pictureUrl() const;

    // "Copy link": the account's id goes to the clipboard.
    Q_INVOKABLE void copyLink();
    // "Share": the card (as drawn) is written to the temporary folder as
    // "qrcode_share_<ms>.png" and handed to the desktop. The file, or empty on failure.
    Q_INVOKABLE QString share(const QImage &card);
    // "Save": the card is written as PNG where the user chose, whole or not at all (a file
    // already there is kept when writing fails); the message says where it went. False on
    // failure.
    Q_INVOKABLE bool save(const QImage &card, const QUrl &destination);
    // The file name the save dialog proposes: "qrcode_<ms>.png".
    Q_INVOKABLE QString suggestedName() const;

Q_SIGNALS:
    void changed();
    // success: the message tells of something done (else of a failure).
    void messageShown(const QString &message, bool success);

protected:
    void sessionBound() override;

private:
    // The checks "Share" and "Save" share; the message when they fail.
    [[nodiscard]] QString cannotRender(const QImage &card, bool sharing) const;
    void show(const QString &message, bool success);

    QString m_accountId;
    QString m_avatar;
    QString m_shopName;
};
