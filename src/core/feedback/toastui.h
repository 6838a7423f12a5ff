#pragma once

#include <QString>

// The shared toasts and pop-ups. Callers choose the texts; the shell draws them.
class ToastUi
{
public:
    // Red box, warning icon, 40 px above the bottom, 1 s.
    static void showCustomToast(const QString &message);
    // Red box, error icon, fixed text "ບໍ່ພົບຂໍ້ມູນ", 60 px below the top, 3 s.
    static void showTopCustomToast();
    // Red bar at the bottom, 2 s; for callers without a screen. Before the first screen
    // is built it logs "⚠️ Overlay ยังไม่พร้อม" and shows nothing.
    static void showGlobalPopup(const QString &message);
    // Modal glass pop-up with "ປິດ"; returns at once.
    static void showGlassPopup(const QString &message, const QString &icon);
};

// Red box with the given icon and message, 60 px above the bottom, 3 s.
void showTopCustomToast(const QString &message, const QString &icon);
