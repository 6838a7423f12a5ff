#include "printfailuretext.h"

#include <QStringList>

QString PrintFailureText::of(const QString &reason)
{
    if (reason == QLatin1String("paper out"))
        //: English original; faithful translation
        return tr("The printer is out of paper");
    if (reason == QLatin1String("cover open"))
        //: English original; faithful translation
        return tr("The printer's cover is open");
    if (reason == QLatin1String("offline"))
        //: English original; faithful translation
        return tr("The printer is off-line");
    if (reason == QLatin1String("no answer"))
        //: English original; faithful translation
        return tr("The printer does not answer");
    if (reason == QLatin1String("queue stopped"))
        //: English original; faithful translation. A "queue" is the computer's print queue.
        return tr("The printer's queue is stopped");
    if (reason == QLatin1String("job held"))
        //: English original; faithful translation
        return tr("The print job is held by the computer");
    if (reason == QLatin1String("queue missing"))
        //: English original; faithful translation. A "queue" is the computer's print queue.
        return tr("The printer's queue is gone from this computer");
    if (reason == QLatin1String("spooler down"))
        //: English original; faithful translation
        return tr("The computer's print service is not running");
    if (reason == QLatin1String("not available"))
        //: English original; faithful translation
        return tr("This kind of printer is not available on this device");
    //: Lao original; faithful translation
    return tr("Cannot connect to the printer!");
}

QString PrintFailureText::forPrinters(const QMap<QString, QString> &faults)
{
    QStringList lines;
    for (auto it = faults.cbegin(); it != faults.cend(); ++it) {
        const QString name = it.key().isEmpty() ? QStringLiteral("?") : it.key();
        lines << name + QStringLiteral(": ") + of(it.value());
    }
    return lines.join(QLatin1Char('\n'));
}
