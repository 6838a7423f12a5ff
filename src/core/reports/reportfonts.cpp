#include "reportfonts.h"

#include "printing/printfonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace ReportFonts {

QStringList families()
{
    // The alias is set up by the shell (and by printing, for code without a shell); its
    // substitutes are the real families in the order the app prefers them.
    const QString alias = PrintFonts::receiptFamily();
    // Substitutes come back in lower case; the canvas and the PDF want the database's own
    // spelling ("Noto Sans Lao").
    const QStringList known = QFontDatabase::families();
    QStringList found;
    for (const QString &family : QFont::substitutes(alias)) {
        for (const QString &name : known) {
            if (name.compare(family, Qt::CaseInsensitive) == 0) {
                found << name;
                break;
            }
        }
    }
    if (found.isEmpty())
        found << QFontInfo(QFont(alias)).family();
    return found;
}

QString laoFamily()
{
    return families().constFirst();
}

QFont font(int pixelSize, bool bold)
{
    QFont f;
    f.setFamilies(families());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace ReportFonts
