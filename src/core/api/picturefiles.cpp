#include "picturefiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace PictureFiles {

QString refusal(const QString &path)
{
    const QFileInfo info(path);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!info.isFile() || !reader.canRead())
        //: English original; faithful translation. %1: a file name
        return QCoreApplication::translate("PictureFiles", "%1 is not a picture.")
            .arg(info.fileName());
    if (info.size() > maxBytes)
        //: English original; faithful translation. %1: a file name
        return QCoreApplication::translate("PictureFiles", "%1 is larger than 5 MB.")
            .arg(info.fileName());
    return {};
}

} // namespace PictureFiles
