#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

// What the cashier reads about a printer that did not print: the drivers' reason words
// ("paper out", "queue stopped", ...) as screen texts.
class PrintFailureText
{
    Q_DECLARE_TR_FUNCTIONS(PrintFailureText)

public:
    // The reason as a sentence; the general "cannot connect" text for a reason without one of
    // its own (or none).
    static QString of(const QString &reason);
    // One line per printer in trouble: "Kitchen: The printer is out of paper".
    static QString forPrinters(const QMap<QString, QString> &faults);
};
