/*
 * Feeds the account screen from the user held in LogicBloc and replaces that user's pictures. The
 * profile getters read the held user afresh on each call, so nothing is cached here and
 * userChanged only tells the screen to read again. Photos from the camera and picked files both
 * end in uploadPicture, which checks the file, sends it and puts the new image address into the
 * held user. m_uploading admits one upload at a time, and m_cancel points at that upload's token.
 */
#include "accountcontroller.h"

#include "api/canceltoken.h"
#include "api/picturefiles.h"
#include "api/serviceimageupload.h"
#include "feedback/progressnotifier.h"
#include "feedback/toastui.h"
#include "models/jsonfields.h"
#include "profileedits.h"
#include "scanner/camerastill.h"
#include "session/session.h"
#include "state/logicbloc.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

// Returns a copy of the first held user, or an empty one when there is no session or nobody is
// held, so the getters built on it need no checks of their own.
UserModels heldUser(Session *session)
{
    if (!session || session->logic().state().users.isEmpty())
        return {};
    return session->logic().state().users.first();
}

// "shops/7/a.jpg" gives "a.jpg"; a name without a slash comes back whole, and empty stays empty.
QString lastSegment(const QString &address)
{
    return address.section(QLatin1Char('/'), -1);
}

} // namespace

AccountController::AccountController(QObject *parent)
    : SessionController(parent)
{
}

AccountController::AccountController(Session &session, QObject *parent)
    : SessionController(parent)
{
    setSession(&session);
}

// Defined here because the header only forward-declares QTemporaryDir, and unique_ptr needs the
// complete type to delete it.
AccountController::~AccountController() = default;

void AccountController::takePhoto(const QString &kind)
{
    if (!CameraStill::available()) {
        //: English original; faithful translation
        ToastUi::showCustomToast(tr("No camera is available on this device"));
        return;
    }
    // The camera is made at the first photo and kept as a child object, so its signals are
    // connected once and not again for each photo.
    if (!m_camera) {
        m_camera = new CameraStill(this);
        // The kind is read when the photo arrives, not when the connection is made. One connection
        // therefore serves every kind, provided m_photoKind is set before take() is called.
        connect(m_camera, &CameraStill::taken, this,
                [this](const QString &path) { uploadPhoto(m_photoKind, path); });
        connect(m_camera, &CameraStill::failed, this, [](const QString &error) {
            qDebug().noquote() << QStringLiteral("takePhoto error: ") + error;
        });
    }
    // Later photos share this folder; QTemporaryDir deletes it together with the controller.
    if (!m_photos)
        m_photos = std::make_unique<QTemporaryDir>();
    if (!m_photos->isValid()) {
        qDebug().noquote() << QStringLiteral("takePhoto error: ") + m_photos->errorString();
        return;
    }
    m_photoKind = kind;
    m_camera->take(m_photos->path(), QSize(1920, 1920));
}

QCoro::Task<bool> AccountController::uploadPhoto(QString kind, QString path)
{
    if (path.isEmpty())
        co_return false; // no photo was taken
    const bool done = co_await uploadPicture(std::move(kind), std::move(path));
    co_return done;
}

// Subscribes to changes first, then announces the user once, since the session may already hold
// one. The retry is started without waiting for it; the edits it puts into the held user reach the
// screen through stateChanged.
void AccountController::sessionBound()
{
    connect(&session()->logic(), &LogicBloc::stateChanged, this, [this](LogicBloc::Slices s) {
        if (s & LogicBloc::User)
            Q_EMIT userChanged();
    });
    // The labels in fields() are translated when read, so a language change has to make the screen
    // read them again.
    connect(session(), &Session::localeChanged, this, &AccountController::userChanged);
    Q_EMIT userChanged();
    // Profile edits kept while the server could not be reached are shown and sent again.
    ProfileEdits::retry(*session());
}

QString AccountController::userId() const
{
    return heldUser(session()).id;
}

QString AccountController::username() const
{
    return heldUser(session()).username;
}

QString AccountController::shopName() const
{
    return heldUser(session()).lastname;
}

QString AccountController::avatar() const
{
    return heldUser(session()).image;
}

QString AccountController::cover() const
{
    return heldUser(session()).cover;
}

QString AccountController::bankQrPicture() const
{
    return heldUser(session()).qrbank;
}

QString AccountController::labelOf(const QString &column)
{
    if (column == QLatin1String("lastname"))
        //: Lao original; faithful translation
        return tr("Shop name");
    if (column == QLatin1String("address"))
        //: Lao original; faithful translation
        return tr("Address");
    if (column == QLatin1String("userphone"))
        //: Lao original; faithful translation
        return tr("Phone number");
    if (column == QLatin1String("email"))
        //: Lao original; faithful translation
        return tr("E-mail");
    if (column == QLatin1String("promotion"))
        //: Lao original; faithful translation
        return tr("Promotion message");
    // An unknown column is its own label, so a tile never ends up without text.
    return column;
}

QVariantList AccountController::fields() const
{
    const UserModels user = heldUser(session());
    const auto field = [](const QString &column, const QString &value, const QString &icon) {
        return QVariantMap{{QStringLiteral("column"), column},
                           {QStringLiteral("label"), labelOf(column)},
                           {QStringLiteral("value"), value},
                           {QStringLiteral("icon"), icon}};
    };
    return {field(QStringLiteral("lastname"), user.lastname, QStringLiteral("⌂")),
            field(QStringLiteral("address"), user.address, QStringLiteral("⚲")),
            field(QStringLiteral("userphone"), user.userphone, QStringLiteral("☎")),
            field(QStringLiteral("email"), user.email, QStringLiteral("✉")),
            field(QStringLiteral("promotion"), user.promotion, QStringLiteral("✎"))};
}

// Flag and error change under one signal, and a call that changes neither is silent. Starting with
// setUpload(true, {}) also clears the message of the previous attempt.
void AccountController::setUpload(bool uploading, const QString &error)
{
    if (m_uploading == uploading && m_uploadError == error)
        return;
    m_uploading = uploading;
    m_uploadError = error;
    Q_EMIT uploadChanged();
}

// The token dies with its upload and the pointer clears itself, so a call with no upload running
// does nothing.
void AccountController::cancelUpload()
{
    if (m_cancel)
        m_cancel->cancel();
}

// Takes its strings by value because the coroutine outlives the caller's arguments. A missing
// session or user, an upload already running and an empty path end it quietly with false; a
// refused file or a failed upload also leaves a message in uploadError.
QCoro::Task<bool> AccountController::uploadPicture(QString kind, QString file)
{
    if (!session() || m_uploading)
        co_return false;
    const UserModels user = heldUser(session());
    if (user.id.isEmpty())
        co_return false;
    // A file URL for /tmp/a.png becomes that plain path; anything else is used as given.
    const QUrl asUrl(file);
    const QString path = asUrl.isLocalFile() ? asUrl.toLocalFile() : file;
    if (path.isEmpty())
        co_return false; // the picker was cancelled
    // Only a readable picture the server takes goes up.
    if (const QString why = PictureFiles::refusal(path); !why.isEmpty()) {
        setUpload(false, why);
        co_return false;
    }
    qDebug().noquote() << QStringLiteral("Picked: ") + QFileInfo(path).fileName();

    // The picture it replaces, by its bare file name.
    QString current;
    // "chat" looks up the same field as "cover". A kind not listed here leaves the name empty.
    if (kind == QLatin1String("profile"))
        current = lastSegment(user.image);
    else if (kind == QLatin1String("cover") || kind == QLatin1String("chat"))
        current = lastSegment(user.cover);
    else if (kind == QLatin1String("qrbank"))
        current = lastSegment(user.qrbank);
    const bool chat = kind == QLatin1String("chat");

    // Screen and session can both disappear during the wait, so each is checked again before it is
    // used afterwards.
    QPointer<AccountController> self(this);
    QPointer<Session> owner(session());
    // The upload owns its token, not this screen: a forced sign-out may take the screen away
    // while the upload waits, and the token is still read once it ends.
    const auto token = std::make_unique<CancelToken>();
    const QPointer<CancelToken> cancel(token.get());
    m_cancel = cancel;
    setUpload(true, {});
    progressNotifier()->setValue(std::nullopt);
    // Holds only the guarded pointer, so a press that comes after the upload has ended finds null
    // and does nothing.
    const auto cancelUploadNow = [cancel] {
        if (cancel)
            cancel->cancel();
    };
    ToastUi::showProgressDialog(cancelUploadNow);
    ServiceImageUpload uploader(owner->network());
    // A share that is not finite, such as a division by a zero total, is shown as 0.0.
    const Json answer = co_await uploader.uploadImage(
        path, user.id, current, kind, chat ? QStringLiteral("/chat") : QString(),
        chat ? QStringLiteral("chat") : QStringLiteral("profile"), cancel,
        [](double sent) { progressNotifier()->setValue(std::isfinite(sent) ? sent : 0.0); });
    // Read from the local token because m_cancel belongs to a controller that may be gone by now.
    // The dialog is closed before that check too, so it does not outlast the screen.
    const bool cancelled = token->isCancelled();
    ToastUi::closeProgressDialog();
    QTimer::singleShot(400, [] { progressNotifier()->setValue(std::nullopt); });

    // A cancel wins even if the server answered success, and a success without an image address
    // counts as a failure, since there would be nothing to show.
    const bool success = !cancelled && readText(answer, "status") == QLatin1String("success")
        && !readText(answer, "image").isEmpty();
    // Done before the check on self, so the held user gets the new picture even when the screen
    // has closed. Chat pictures are left out: they do not change the profile.
    if (success && owner && !chat)
        owner->logic().add(LoginEventUpdate{kind, readText(answer, "image")});
    if (!self)
        co_return success;
    if (success) {
        setUpload(false, {});
        Q_EMIT pictureReplaced(kind);
    } else if (cancelled) {
        //: English original; faithful translation
        setUpload(false, tr("Upload cancelled. The picture was not changed."));
    } else {
        const QString reason = readText(answer, "message", readText(answer, "error"));
        //: English original; faithful translation. %1: the reason
        setUpload(false, tr("Not saved: %1").arg(reason));
    }
    co_return success;
}
