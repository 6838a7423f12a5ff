#include "navigatorkey.h"
#include "printprogressux.h"
#include "saveux.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// The flag of one busy dialog kind. It is set only when a screen will really draw the
// dialog, so a request made before the first window cannot leave it stuck "open".
class BusyDialog
{
public:
    explicit BusyDialog(QString kind)
        : m_kind(std::move(kind))
    {
    }

    void show(const QString &title, const QString &subtitle)
    {
        NavigatorKey *key = NavigatorKey::instance();
        if (m_open)
            return;
        if (!key->isMounted()) {
            qDebug().noquote()
                << QStringLiteral("[Dialog] no screen for the %1 dialog").arg(m_kind);
            return;
        }
        m_open = true;
        Q_EMIT key->busyDialogRequested(m_kind, title, subtitle);
    }

    void close()
    {
        NavigatorKey *key = NavigatorKey::instance();
        if (!m_open || !key->isMounted())
            return;
        m_open = false;
        Q_EMIT key->busyDialogCloseRequested(m_kind);
    }

    [[nodiscard]] bool isOpen() const { return m_open; }

private:
    QString m_kind;
    bool m_open = false;
};

BusyDialog &savingDialog()
{
    static BusyDialog dialog(QStringLiteral("saving"));
    return dialog;
}

BusyDialog &printingDialog()
{
    static BusyDialog dialog(QStringLiteral("printing"));
    return dialog;
}

} // namespace

void SaveUX::showSavingDialog()
{
    //: Thai original; faithful translation. The saving dialog's title
    const QString title = QCoreApplication::translate("SaveUX", "Saving...");
    //: Thai original; faithful translation
    savingDialog().show(title,
                        QCoreApplication::translate("SaveUX", "Saving the data to the server"));
}

void SaveUX::closeSavingDialog()
{
    savingDialog().close();
}

void SaveUX::closeSavingDialogSafe()
{
    if (!NavigatorKey::instance()->isMounted())
        return;
    savingDialog().close();
}

bool SaveUX::isSavingDialogOpen()
{
    return savingDialog().isOpen();
}

void SaveUX::showResultSnack(bool success)
{
    //: Thai original; faithful translation
    const QString saved = QCoreApplication::translate("SaveUX", "Saved");
    //: Thai original; faithful translation
    const QString notSaved = QCoreApplication::translate("SaveUX", "Not saved");
    Q_EMIT NavigatorKey::instance()->resultSnackRequested(success, success ? saved : notSaved);
}

void PrintProgressUX::showSavingDialog(const QString &subtitle, const QString &title)
{
    printingDialog().show(title, subtitle);
}

void PrintProgressUX::closeSavingDialog()
{
    printingDialog().close();
}

bool PrintProgressUX::isSavingDialogOpen()
{
    return printingDialog().isOpen();
}

void closeSavingDialogSafe()
{
    if (!NavigatorKey::instance()->isMounted())
        return;
    printingDialog().close();
}
