#pragma once

#include <QString>

// The "printing" busy dialog, with the same single-dialog rule as SaveUX and its own flag.
class PrintProgressUX
{
public:
    static void showSavingDialog(const QString &subtitle, const QString &title);
    static void closeSavingDialog();
    [[nodiscard]] static bool isSavingDialogOpen();
};

// Closes the printing dialog through the global navigator; nothing without a screen.
void closeSavingDialogSafe();
