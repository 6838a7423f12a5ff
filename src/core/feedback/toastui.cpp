#include "toastui.h"

#include "navigatorkey.h"

#include <QDebug>

void ToastUi::showCustomToast(const QString &message)
{
    Q_EMIT NavigatorKey::instance()->toastRequested(QStringLiteral("custom"), message,
                                                    QStringLiteral("warning"));
}

void ToastUi::showTopCustomToast()
{
    Q_EMIT NavigatorKey::instance()->toastRequested(QStringLiteral("top"), QStringLiteral("ບໍ່ພົບຂໍ້ມູນ"),
                                                    QStringLiteral("error"));
}

void ToastUi::showGlobalPopup(const QString &message)
{
    NavigatorKey *key = NavigatorKey::instance();
    if (!key->isMounted()) {
        qDebug().noquote() << QStringLiteral("⚠️ Overlay ยังไม่พร้อม");
        return;
    }
    Q_EMIT key->toastRequested(QStringLiteral("global"), message, QString());
}

void ToastUi::showGlassPopup(const QString &message, const QString &icon)
{
    Q_EMIT NavigatorKey::instance()->glassPopupRequested(message, icon);
}

void showTopCustomToast(const QString &message, const QString &icon)
{
    Q_EMIT NavigatorKey::instance()->toastRequested(QStringLiteral("topCustom"), message, icon);
}
