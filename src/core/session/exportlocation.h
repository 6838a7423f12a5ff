#pragma once

#include "sessioncontroller.h"

#include <QUrl>

// What a file dialog of the till needs besides the platform's dialog itself: the folder to
// open in (the one last used for its purpose, kept in the preferences), the file proposed
// there, and the folder to remember once a person has chosen.
class ExportLocation : public SessionController
{
    Q_OBJECT
    // "export" (a file saved) or "import" (a file read); each keeps its own folder.
    Q_PROPERTY(QString purpose READ purpose WRITE setPurpose NOTIFY folderChanged)
    Q_PROPERTY(QUrl folder READ folder NOTIFY folderChanged)

public:
    explicit ExportLocation(QObject *parent = nullptr);
    explicit ExportLocation(Session &session, QObject *parent = nullptr);

    [[nodiscard]] QString purpose() const { return m_purpose; }
    void setPurpose(const QString &purpose);
    [[nodiscard]] QUrl folder() const;

    // name in the folder the dialog opens in.
    Q_INVOKABLE QUrl fileIn(const QString &name) const;
    // A file chosen in the dialog: its folder is where the next one opens.
    Q_INVOKABLE void remember(const QUrl &file);

Q_SIGNALS:
    void folderChanged();

protected:
    void sessionBound() override;

private:
    QString m_purpose = QStringLiteral("export");
};
