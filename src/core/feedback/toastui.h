#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

#include <QCoreApplication>

// The shared toasts and pop-ups. Callers choose the texts (in the active language); the shell
// draws them.
class ToastUi
{
    Q_DECLARE_TR_FUNCTIONS(ToastUi)

public:
    using Action = std::function<void()>;

    // Red box, warning icon, 40 px above the bottom, 1 s.
    static void showCustomToast(const QString &message);
    // Green box, check icon, 40 px above the bottom, 4 s: something was done (a file written,
    // and where it went).
    static void showSuccessToast(const QString &message);
    // Red box, error icon, the fixed text noDataText(), 60 px below the top, 3 s.
    static void showTopCustomToast();
    // "ບໍ່ພົບຂໍ້ມູນ" in Lao: nothing was found.
    [[nodiscard]] static QString noDataText();
    // Red bar at the bottom, 2 s; for callers without a screen. Before the first screen
    // is built it logs "⚠️ Overlay ยังไม่พร้อม" and shows nothing.
    static void showGlobalPopup(const QString &message);
    // Modal glass pop-up with "ປິດ"; returns at once.
    static void showGlassPopup(const QString &message, const QString &icon);

    // "ຍົກເລີກ" / "ຢືນຢັນ" confirmation. Each button closes the dialog, then runs its
    // action; tapping outside runs neither. Completes when the dialog is gone (at once
    // when there is no screen to show it on).
    static QCoro::Task<> showAnimatedConfirmDialogglass(QString message, Action onCancel,
                                                        Action onConfirm, QString title);
    enum class ConfirmChoice { Dismissed, Cancel, Confirm };
    // The shell's answer to NavigatorKey::confirmRequested; unknown ids are ignored.
    static void resolveConfirm(int id, ConfirmChoice choice);

    // Circular progress dialog bound to progressNotifier; onCancel may be empty. Returns at
    // once; the caller closes it with closeProgressDialog() when its work ends.
    static void showProgressDialog(Action onCancel = {});
    static void closeProgressDialog();
    // "ຍົກເລີກ" pressed: runs the cancel action when the current value allows it.
    static bool pressProgressCancel();
    [[nodiscard]] static bool hasProgressCancel();

    // How long a toast of a kind stays up, in ms ("saved" / "notSaved": the save result pill).
    [[nodiscard]] static int lifetimeMs(const QString &kind);
};

// Red box with the given icon and message, 60 px above the bottom, 3 s.
void showTopCustomToast(const QString &message, const QString &icon);

// The linear loading dialog bound to progressNotifier ("Cancel..." pops it).
void showProgressDialog();
