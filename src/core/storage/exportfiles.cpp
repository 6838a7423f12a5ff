/*
 * Saves exported data through a temporary file and remembers, per purpose, the folder last chosen.
 * localPath turns a dialog's URL into a path, both write overloads end in the one built on
 * QSaveFile, and remember stores what folder later offers. A failed write answers false and gives
 * a reason if the caller passed a place for it.
 */
#include "exportfiles.h"

#include "preferencesstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace ExportFiles {

QString localPath(const QUrl &file)
{
    if (file.isLocalFile())
        return file.toLocalFile();
    // A relative bare path is refused because it names no fixed place: "week.csv" gives an empty
    // result.
    if (file.scheme().isEmpty() && !file.path().isEmpty() && QDir::isAbsolutePath(file.path()))
        return QDir::cleanPath(file.path());
    return {};
}

bool write(const QString &path, const QByteArray &data, QString *error)
{
    // A short write counts as a failure: 60 of 100 bytes answers false, and path keeps its old
    // content.
    return write(
        path, [&data](QIODevice &out) { return out.write(data) == data.size(); }, error);
}

bool write(const QString &path, const std::function<bool(QIODevice &)> &fill, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file chosen"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!fill(file)) {
        // A fill that answers false without a device error still gets a reason to report.
        const QString why = file.error() != QFileDevice::NoError ? file.errorString()
                                                                 : QStringLiteral("not written");
        file.cancelWriting();
        return fail(why);
    }
    // Written out here, not by commit(): commit() checks only the writes that reached the
    // disk at once, and would rename a file cut short by its last, buffered write over path.
    if (!file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    // The temporary file replaces path; on failure it is removed and path left alone.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace ExportFiles

ExportFolders::ExportFolders(PreferencesStore &preferences)
    : m_preferences(preferences)
{
}

QString ExportFolders::key(const QString &purpose)
{
    return QStringLiteral("last_folder_") + purpose;
}

QString ExportFolders::folder(const QString &purpose) const
{
    // A kept folder that was deleted since is passed over, so a dialog is not pointed at a missing
    // place.
    const QString kept = m_preferences.text(key(purpose)).value_or(QString());
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void ExportFolders::remember(const QString &purpose, const QString &filePath)
{
    if (filePath.isEmpty())
        return;
    const QString folder = QFileInfo(filePath).absolutePath();
    // A folder that does not exist is not stored, so the earlier choice stands.
    if (QFileInfo(folder).isDir())
        m_preferences.setText(key(purpose), folder);
}
