#pragma once

#include <QString>
#include <QTranslator>

// The catalogues the screens read their texts from: the app's own (i18n/rukvad_<code>.ts,
// compiled by lrelease into the resources under ":/i18n") and the toolkit's (dialog buttons
// and the like, where the system has them). English is the source language and needs none.
//
// A catalogue that is missing or does not load leaves the English source texts on screen;
// the log names the file, and the app goes on.
class Translations
{
public:
    explicit Translations(QString folder = QStringLiteral(":/i18n"));
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Makes the language's catalogue the one tr() and qsTr() read, in place of the previous
    // one; "en" removes it. False when the app's catalogue for the language could not be
    // loaded (the source texts show).
    bool apply(const QString &language);

    // The app's catalogue for a language: "<folder>/rukvad_<code>.qm".
    [[nodiscard]] QString catalogueFile(const QString &language) const;

private:
    QString m_folder;
    QTranslator m_app;
    QTranslator m_toolkit;
};
