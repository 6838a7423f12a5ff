#pragma once

#include <QFont>
#include <QStringList>

// The faces the reports draw with, by the names the font database knows them: the Lao and
// Thai families the app ships (Noto Sans Lao, Noto Sans Thai) that its "notosanlao" alias
// stands for. A canvas or a PDF needs these real names: the canvas refuses an alias, and a
// PDF drawn with a face that has no Lao shapes its marks wrongly.
namespace ReportFonts {

// The families "notosanlao" stands for that are installed, Lao first.
[[nodiscard]] QStringList families();
// The first of them: the Lao face.
[[nodiscard]] QString laoFamily();
// A font of those families at a pixel size: Lao text is shaped with the Lao face, Thai text
// with the Thai face, and the rest falls back along the list.
[[nodiscard]] QFont font(int pixelSize, bool bold = false);

} // namespace ReportFonts
