#include "translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>

Translations::Translations(QString folder)
    : m_folder(std::move(folder))
{
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&m_app);
    QCoreApplication::removeTranslator(&m_toolkit);
}

QString Translations::catalogueFile(const QString &language) const
{
    return QDir(m_folder).filePath(QStringLiteral("rukvad_%1.qm").arg(language));
}

bool Translations::apply(const QString &language)
{
    QCoreApplication::removeTranslator(&m_app);
    QCoreApplication::removeTranslator(&m_toolkit);
    if (language == QLatin1String("en"))
        return true;

    bool loaded = true;
    const QString file = catalogueFile(language);
    // load() refuses a file that is not a catalogue (wrong magic, cut short), and an unloaded
    // translator must not stay installed with the previous language's texts.
    if (m_app.load(file)) {
        QCoreApplication::installTranslator(&m_app);
    } else {
        loaded = false;
        qDebug().noquote() << QStringLiteral("[Locale] catalogue missing or damaged, the "
                                             "English texts show: ")
                + file;
    }
    // Qt ships no Lao catalogue today; Thai is used when the system has it.
    if (m_toolkit.load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_toolkit);
    return loaded;
}
