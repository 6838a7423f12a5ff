#pragma once

#include <QString>

#include <functional>

class PreferencesStore;
class QIODevice;
class QUrl;

// Files a person saves from the till where they chose (reports, the catalogue, the bank QR
// card), and the folders their file dialogs open in.
namespace ExportFiles {

// The local file a dialog's answer names, or empty when it names none. Qt's own file dialog
// answers a typed name with a bare path ("/home/…/week.csv", no "file:" scheme), which is a
// local file all the same.
[[nodiscard]] QString localPath(const QUrl &file);

// Writes the file whole or not at all: the bytes go to a temporary file beside path, which
// replaces path only once everything is written, so a failed export never empties or cuts
// an existing file. error, when given, says why it failed.
bool write(const QString &path, const QByteArray &data, QString *error = nullptr);
// The same for content made by a writer (a PDF painter, an image encoder): fill writes into
// the device and says whether it succeeded.
bool write(const QString &path, const std::function<bool(QIODevice &)> &fill,
           QString *error = nullptr);

} // namespace ExportFiles

// The folder last used for a kind of file ("export" for files saved, "import" for files
// read), kept in the preferences store so the next dialog opens there.
class ExportFolders
{
public:
    explicit ExportFolders(PreferencesStore &preferences);

    // The folder last used for purpose while it still exists; else the documents folder, else
    // the home folder.
    [[nodiscard]] QString folder(const QString &purpose) const;
    // Keeps the folder of a file just chosen for purpose.
    void remember(const QString &purpose, const QString &filePath);

    // The preferences key of purpose's folder.
    [[nodiscard]] static QString key(const QString &purpose);

private:
    PreferencesStore &m_preferences;
};
