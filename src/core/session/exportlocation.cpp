/*
 * Looks the folder up in the session's preferences under the current purpose each time it is asked
 * for, so nothing is cached here and folderChanged() tells bindings to ask again.
 */
#include "exportlocation.h"

#include "session.h"
#include "storage/exportfiles.h"

#include <QDir>

ExportLocation::ExportLocation(QObject *parent)
    : SessionController(parent)
{
}

ExportLocation::ExportLocation(Session &session, QObject *parent)
    : SessionController(parent)
{
    // Done here and not in the base constructor, where the virtual sessionBound() would not yet
    // reach this class.
    setSession(&session);
}

void ExportLocation::sessionBound()
{
    Q_EMIT folderChanged();
}

void ExportLocation::setPurpose(const QString &purpose)
{
    if (purpose == m_purpose)
        return;
    m_purpose = purpose;
    Q_EMIT folderChanged();
}

QUrl ExportLocation::folder() const
{
    // Bindings may ask before the session arrives; sessionBound() makes them ask again.
    if (!session())
        return QUrl::fromLocalFile(QDir::homePath());
    return QUrl::fromLocalFile(ExportFolders(session()->preferences()).folder(m_purpose));
}

QUrl ExportLocation::fileIn(const QString &name) const
{
    return QUrl::fromLocalFile(QDir(folder().toLocalFile()).filePath(name));
}

void ExportLocation::remember(const QUrl &file)
{
    const QString path = ExportFiles::localPath(file);
    if (!session() || path.isEmpty())
        return;
    ExportFolders(session()->preferences()).remember(m_purpose, path);
    Q_EMIT folderChanged();
}
