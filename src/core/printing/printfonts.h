#pragma once

#include <QString>

// The family names tickets and receipts ask for, mapped to the Lao-capable faces the app
// ships (Noto Sans Lao, then Noto Sans Thai), so paper looks the same on every machine.
namespace PrintFonts {
QString ticketFamily(); // "NotoSansLao"
QString receiptFamily(); // "notosanlao"
} // namespace PrintFonts
