/*
 * Loads the four bundled Lao and Thai font files into the application and then maps the family
 * name used by the screens to a list of real families.
 */
#include "shellfonts.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void registerShellFonts()
{
    const QStringList files{
        QStringLiteral(":/fonts/NotoSansLao-Regular.ttf"),
        QStringLiteral(":/fonts/NotoSansLao-Bold.ttf"),
        QStringLiteral(":/fonts/NotoSansThai-Regular.ttf"),
        QStringLiteral(":/fonts/NotoSansThai-Bold.ttf"),
    };
    for (const QString &file : files) {
        // addApplicationFont returns -1 on failure; the loop logs it and goes on, leaving the
        // substitution list to fall back on other families.
        if (QFontDatabase::addApplicationFont(file) < 0)
            qDebug().noquote() << QStringLiteral("[Font] could not load ") + file;
    }
    QFont::insertSubstitutions(QStringLiteral("notosanlao"),
                               {QStringLiteral("Noto Sans Lao"), QStringLiteral("Noto Sans Thai"),
                                QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Segoe UI")});
}
