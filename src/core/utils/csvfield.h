#pragma once

#include <QString>

// One field of a CSV file a person opens in a spreadsheet (the reports, the catalogue), as
// RFC 4180 writes it, and guarded against formulas: a text that a spreadsheet would run as a
// formula (it begins with '=', '+', '-', '@', a tab or a CR) gets a leading apostrophe, which
// spreadsheets take as "this is text" and do not show. A product name or a customer from the
// server can so never run in the accountant's spreadsheet. A text that itself begins with an
// apostrophe gets one more, so what is read back with unguard() is exactly what was written.
namespace CsvField {

// The text guarded, then quoted when it holds a comma, a quote, a line break or spaces at
// either end.
[[nodiscard]] QString write(const QString &text);
// The guard taken off a field read back: one leading apostrophe before a formula character
// or another apostrophe.
[[nodiscard]] QString unguard(const QString &text);

} // namespace CsvField
