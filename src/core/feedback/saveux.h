#pragma once

#include <QString>

// The "saving" busy dialog. One process-wide flag keeps a second request from stacking a
// second dialog, and keeps a close without an open dialog from popping the screen beneath.
class SaveUX
{
public:
    // Shows the dialog unless it is already open (or there is no screen yet).
    static void showSavingDialog();
    // Closes it when open; otherwise does nothing.
    static void closeSavingDialog();
    // The same close, reached through the global navigator; nothing without a screen.
    static void closeSavingDialogSafe();
    [[nodiscard]] static bool isSavingDialogOpen();

    // "บันทึกสำเร็จ" on green or "บันทึกไม่สำเร็จ" on red, 2 s.
    static void showResultSnack(bool success);
};
