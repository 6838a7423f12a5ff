/*
 * Checks the translation catalogues at three stages: as .ts files in the source tree, after
 * lupdate has compared a copy with the sources, and as compiled files loaded by the application.
 * The .ts files are parsed into a flat list of entries, which the first three tests walk. The last
 * test puts damaged files in a temporary folder and expects the English texts to remain. The tests
 * share no state beyond the application's installed translations.
 */
#include "shell/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a .ts file.
struct Entry
{
    QString context;
    QString source;
    QString comment; // the disambiguation
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QString translation;

    // Labels an entry in failure messages, for example DrawerItem "Home", with the disambiguation
    // in brackets if there is one.
    [[nodiscard]] QString name() const
    {
        const QString text = context + QStringLiteral(" \"") + source + QLatin1Char('"');
        return comment.isEmpty() ? text : text + QStringLiteral(" (") + comment + QLatin1Char(')');
    }
};

// Sets error only on failure, so the caller passes in an empty string and tests it afterwards.
// After an XML error the entries read up to that point are still returned.
QList<Entry> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // The context stays in force for the messages that follow, until the next name
            // element.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh keeps the comment of the previous message from sticking to one that
            // has none.
            entry = Entry{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute is read before the text, because readElementText() moves the reader on
            // to the closing tag.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // Child elements, such as plural forms, would be an error by default; here their text
            // is joined into one string.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The translation closes the entry: a message without that element is not listed, and
            // source and comment must stand before it.
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}

// Gives a set, so order and repetition do not matter: "%2: %1, %1" and "%1 %2" match. "%L1" and
// "%1" count as different.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// A translation still in English: the source's own words, with a word of three Latin letters
// or more. Names and codes read the same in every language and stay.
bool leftInEnglish(const Entry &e)
{
    // These two contain long enough words and would be reported otherwise. A text like "%1 x %2"
    // needs no exemption, since it has no run of three letters.
    static const QSet<QString> names{QStringLiteral("BCEL EMV QR Code"),
                                     QStringLiteral("ORDER QR")};
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    return e.translation == e.source && word.match(e.source).hasMatch()
        && !names.contains(e.source);
}

QString catalogueFolder()
{
    // The macro must expand to a quoted string, as it is joined to the folder name at compile
    // time.
    return QStringLiteral(RUKVAD_SOURCE_DIR "/i18n");
}

} // namespace

// The catalogues of the screens' texts: complete, in step with the sources, compiled into
// the app, and a broken one leaves the English source texts.
class TestCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // These rows also serve the lupdate and the compiled-catalogue tests, so a language added here
    // is covered by all three.
    void catalogues_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::newRow("Lao") << "rukvad_lo.ts"
                             << "lo";
        QTest::newRow("Thai") << "rukvad_th.ts"
                              << "th";
    }

    // Every entry has a finished translation, in its language, that keeps the source's
    // placeholders; none is left over from a text the sources no longer have.
    void catalogues()
    {
        QFETCH(QString, file);
        QString error;
        const QList<Entry> entries = readCatalogue(QDir(catalogueFolder()).filePath(file), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Without a minimum, a catalogue with no entries would pass, as the loop would find no
        // problem.
        QVERIFY(entries.size() > 100);
        QStringList problems;
        // An entry is reported once, under the first check it fails, and problems are collected so
        // that one run shows them all.
        for (const Entry &e : entries) {
            if (!e.type.isEmpty())
                problems << e.type + QStringLiteral(": ") + e.name();
            else if (e.translation.trimmed().isEmpty())
                problems << QStringLiteral("untranslated: ") + e.name();
            else if (placeholders(e.translation) != placeholders(e.source))
                problems << QStringLiteral("placeholders differ: ") + e.name();
            else if (leftInEnglish(e))
                problems << QStringLiteral("left in English: ") + e.name();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void cataloguesFollowTheSources_data() { catalogues_data(); }

    // lupdate over the sources, into a copy: a text in the sources that the catalogue lacks
    // comes in unfinished, an entry whose text the sources lost turns vanished.
    void cataloguesFollowTheSources()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(file);
        QVERIFY(QFile::copy(QDir(catalogueFolder()).filePath(file), copy));
        // The copy takes over the permissions of the original, which may be read-only, and lupdate
        // has to write to it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // Options are split at each space, so none may contain one. They must also let lupdate
        // keep lost entries, or the check for vanished ones would find nothing.
        QStringList arguments{QStringLiteral(RUKVAD_LUPDATE_OPTIONS).split(QLatin1Char(' '))};
        // The -I folders let lupdate find headers; the @ argument names a file that lists the
        // sources to scan.
        arguments << QStringLiteral("-I") << QStringLiteral(RUKVAD_SOURCE_DIR "/src/core")
                  << QStringLiteral("-I") << QStringLiteral(RUKVAD_SOURCE_DIR "/src/app")
                  << QStringLiteral("@" RUKVAD_LUPDATE_SOURCES) << QStringLiteral("-ts") << copy;
        lupdate.start(QStringLiteral(RUKVAD_LUPDATE), arguments);
        // This is also false when lupdate could not be started. The exit code means something only
        // after it.
        QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
        const QString output = QString::fromUtf8(lupdate.readAll());
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 qPrintable(output));

        QString error;
        const QList<Entry> entries = readCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList missing;
        QStringList vanished;
        for (const Entry &e : entries) {
            // An entry that was already unfinished in the catalogue ends up here too, not just a
            // text lupdate has added.
            if (e.type == QLatin1String("unfinished"))
                missing << e.name();
            else if (e.type == QLatin1String("vanished") || e.type == QLatin1String("obsolete"))
                vanished << e.name();
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("texts of the sources missing from %1 (run the "
                                           "update_translations target, then translate):\n%2")
                                .arg(file, missing.join(QLatin1Char('\n')))));
        QVERIFY2(vanished.isEmpty(),
                 qPrintable(QStringLiteral("entries of %1 no source has any more (run the "
                                           "update_translations target):\n%2")
                                .arg(file, vanished.join(QLatin1Char('\n')))));
    }

    void compiledCataloguesMatch_data() { catalogues_data(); }

    // What the build compiled is what the catalogue says, entry for entry.
    void compiledCataloguesMatch()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QString error;
        const QList<Entry> entries = readCatalogue(QDir(catalogueFolder()).filePath(file), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Translations catalogue;
        // This has to succeed before the lookups: with no translation installed, translate()
        // returns the source text.
        QVERIFY(catalogue.apply(language));
        for (const Entry &e : entries) {
            // translate() takes plain C strings, so the byte arrays are named to outlive the call.
            const QByteArray context = e.context.toUtf8();
            const QByteArray source = e.source.toUtf8();
            const QByteArray comment = e.comment.toUtf8();
            QCOMPARE(QCoreApplication::translate(context.constData(), source.constData(),
                                                 comment.isEmpty() ? nullptr : comment.constData()),
                     e.translation);
        }
    }

    // Missing and empty have the same content; the present column tells whether a file is written
    // at all. The cut one holds the first 40 bytes of the real compiled catalogue.
    void brokenCatalogueShowsTheSourceTexts_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a catalogue") << QByteArray("<TS version=\"2.1\"></TS>") << true;
        QFile real(QStringLiteral(":/i18n/rukvad_lo.qm"));
        QVERIFY(real.open(QIODevice::ReadOnly));
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("cut short") << real.read(40) << true;
    }

    void brokenCatalogueShowsTheSourceTexts()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Translations catalogue(dir.path());
        // The path comes from the object under test, so the damaged file lies exactly where
        // apply() will look.
        const QString path = catalogue.catalogueFile(QStringLiteral("lo"));
        if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Announced before apply(), and with the full path, so the log line must name the file
        // concerned.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("[Locale] catalogue missing or damaged, the English texts "
                                      "show: ")
                       + path));
        QVERIFY(!catalogue.apply(QStringLiteral("lo")));
        QCOMPARE(QCoreApplication::translate("DrawerItem", "Home"), QStringLiteral("Home"));

        // The good catalogue of another language still loads after it.
        Translations good;
        // Both objects ask for lo; this one is given no folder, so the failed attempt must not
        // block a later load.
        QVERIFY(good.apply(QStringLiteral("lo")));
        QCOMPARE(QCoreApplication::translate("DrawerItem", "Home"), QStringLiteral("ໜ້າຫຼັກ"));
    }
};

// A core application without a window system is enough for translate() and lets the tests run
// without a display.
QTEST_GUILESS_MAIN(TestCatalogues)

#include "tst_catalogues.moc"
