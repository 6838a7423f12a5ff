/*
 * Hands out the two family names, and before either is returned makes sure Qt has Noto and DejaVu
 * faces to put in their place.
 */
#include "printfonts.h"

#include <QFont>
#include <QStringList>

namespace {

void ensureSubstitutions()
{
    // The static's initialiser runs once, on the first call; later calls find it done.
    static const bool done = [] {
        const QStringList faces
            = {QStringLiteral("Noto Sans Lao"), QStringLiteral("Noto Sans Thai"),
               QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
        for (const QString &family :
             {QStringLiteral("NotoSansLao"), QStringLiteral("notosanlao")}) {
            // A family that already has substitutes keeps them unchanged.
            if (QFont::substitutes(family).isEmpty())
                QFont::insertSubstitutions(family, faces);
        }
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

QString PrintFonts::ticketFamily()
{
    ensureSubstitutions();
    return QStringLiteral("NotoSansLao");
}

QString PrintFonts::receiptFamily()
{
    ensureSubstitutions();
    return QStringLiteral("notosanlao");
}
