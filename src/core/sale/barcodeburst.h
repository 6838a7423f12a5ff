#pragma once

#include <QString>

// Tells a USB barcode scanner that types like a keyboard from a person: the scanner sends its
// code as a burst of characters, each within a few milliseconds of the last, and ends it with
// Enter; nobody types that fast. Times are milliseconds on any steady clock.
class BarcodeBurst
{
public:
    // The longest pause between two characters of a scan, and between the last one and Enter.
    static constexpr qint64 kMaxGapMs = 50;
    // The shortest code taken for a scan.
    static constexpr int kMinLength = 4;

    // A printable character (or a few, as one key event gives them) typed at ms. After a
    // pause a new burst starts.
    void feed(const QString &text, qint64 ms);
    // Enter at ms: the code when everything since the last pause came as a burst, else empty.
    // Either way the next character starts a new burst.
    QString enter(qint64 ms);
    // Any other key: whatever was gathered is no scan.
    void reset();

private:
    QString m_chars;
    qint64 m_last = -1;
};
