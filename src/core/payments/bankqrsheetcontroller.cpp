/*
 * Holds what the bank QR sheet displays and carries out its copy, share and save actions. Account
 * id, avatar and shop name are set from outside, while the picture address is read from the
 * session's state on demand; one changed signal covers all four. Share and save first pass the
 * same check, then write the card as PNG, and report success or failure through messageShown as
 * well as in their return value.
 */
#include "bankqrsheetcontroller.h"

#include "api/imageaddress.h"
#include "session/session.h"
#include "state/logicbloc.h"
#include "storage/exportfiles.h"

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

BankQrSheetController::BankQrSheetController(QObject *parent)
    : SessionController(parent)
{
}

BankQrSheetController::BankQrSheetController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

void BankQrSheetController::sessionBound()
{
    // pictureUrl is computed from this state and not cached, so each state change has to be passed
    // on for a bound view to read it again.
    connect(&session()->logic(), &LogicBloc::stateChanged, this, &BankQrSheetController::changed);
    // The state may already hold a user at binding time, and no stateChanged would announce that.
    Q_EMIT changed();
}

void BankQrSheetController::setAccountId(const QString &id)
{
    if (m_accountId == id)
        return;
    m_accountId = id;
    Q_EMIT changed();
}

void BankQrSheetController::setAvatar(const QString &address)
{
    if (m_avatar == address)
        return;
    m_avatar = address;
    Q_EMIT changed();
}

void BankQrSheetController::setShopName(const QString &name)
{
    if (m_shopName == name)
        return;
    m_shopName = name;
    Q_EMIT changed();
}

QString BankQrSheetController::pictureUrl() const
{
    // The first user in the list supplies the picture; without a session or a user the address is
    // empty.
    if (!session() || session()->logic().state().users.isEmpty())
        return {};
    return ImageAddress::getImageUrl(session()->logic().state().users.first().qrbank);
}

void BankQrSheetController::show(const QString &message, bool success)
{
    Q_EMIT messageShown(message, success);
}

void BankQrSheetController::copyLink()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_accountId);
    //: English original; faithful translation
    show(tr("Link copied to clipboard!"), true);
}

QString BankQrSheetController::suggestedName() const
{
    return QStringLiteral("qrcode_%1.png").arg(QDateTime::currentMSecsSinceEpoch());
}

// The account id is checked before the card, so with both missing the user reads about the missing
// data. An empty result means the action may go on.
QString BankQrSheetController::cannotRender(const QImage &card, bool sharing) const
{
    if (m_accountId.isEmpty())
        //: English original; faithful translation
        return sharing ? tr("No QR Code data to share.")
                       //: English original; faithful translation
                       : tr("No QR Code data to save.");
    if (card.isNull())
        //: English original; faithful translation
        return tr("Failed to get render boundary for QR Code.");
    return {};
}

QString BankQrSheetController::share(const QImage &card)
{
    const QString problem = cannotRender(card, true);
    if (!problem.isEmpty()) {
        show(problem, false);
        return {};
    }
    const QString path
        = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
              .filePath(
                  QStringLiteral("qrcode_share_%1.png").arg(QDateTime::currentMSecsSinceEpoch()));
    // Without a session this is empty, which the test below treats like a missing handler.
    const auto &open = session() ? session()->options().openUrl : nullptr;
    // The order matters: the file must be written before it is handed over, and the handler is
    // tested before it is called.
    if (!card.save(path, "PNG") || !open || !open(QUrl::fromLocalFile(path))) {
        // All three failures end up here, so the file's presence tells a failed hand-over from a
        // failed write.
        const QString why = QFile::exists(path) ? QStringLiteral("no application took the file")
                                                : QStringLiteral("the picture was not written");
        qInfo().noquote() << QStringLiteral("Error sharing QR Code: ") + why;
        //: English original; faithful translation. %1: what went wrong
        show(tr("Error sharing QR Code: %1").arg(why), false);
        return {};
    }
    //: English original; faithful translation
    show(tr("QR Code shared successfully!"), true);
    return path;
}

bool BankQrSheetController::save(const QImage &card, const QUrl &destination)
{
    const QString problem = cannotRender(card, false);
    if (!problem.isEmpty()) {
        show(problem, false);
        return false;
    }
    const QString path = ExportFiles::localPath(destination);
    QByteArray png;
    QBuffer buffer(&png);
    QString why;
    bool written = false;
    // The card is encoded in memory first, so an encoding failure is reported before the chosen
    // file is touched. A failed write fills in its own reason instead.
    if (!buffer.open(QIODevice::WriteOnly) || !card.save(&buffer, "PNG"))
        why = QStringLiteral("Failed to convert image to ByteData.");
    else
        written = ExportFiles::write(path, png, &why);
    if (!written) {
        //: English original; faithful translation. %1: what went wrong
        show(tr("Error saving QR Code: %1").arg(why), false);
        return false;
    }
    //: English original; faithful translation. %1: the file
    show(tr("QR Code saved to %1").arg(QDir::toNativeSeparators(path)), true);
    return true;
}
