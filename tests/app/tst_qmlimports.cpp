#include "qmlwarnings.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(RukvadPlugin)

// Every QML file of the app, compiled with the QML modules installed on this machine: an
// import that does not resolve ("module ... is not installed"), a type that is not there, is
// found here rather than by a cashier. The file dialogs load Qt's own implementation only when
// they open, with imports of its own (Qt.labs.folderlistmodel), so they are opened too.
class TestQmlImports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFileCompiles_data()
    {
        QTest::addColumn<QString>("url");
        QDirIterator files(QStringLiteral(":/Rukvad/qml"), {QStringLiteral("*.qml")},
                           QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(path.mid(QStringLiteral(":/Rukvad/qml/").size())))
                << QStringLiteral("qrc") + path;
            ++count;
        }
        QVERIFY2(count > 50, "the app's QML files are not in the resources");
    }

    void everyFileCompiles()
    {
        QFETCH(QString, url);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(url));
        QTRY_VERIFY(!component.isLoading());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

    // A tap handler that acts takes the press for itself (an exclusive policy): with the default
    // one, Qt Quick still offers the press to the handlers beneath, so a tap on a sheet, a
    // dialog or the drawer also tapped the card or key under it. Handlers that only drop the
    // keyboard focus watch every tap on their screen and stay as they are.
    void tapHandlersTakeTheirTaps()
    {
        static const QRegularExpression handler(QStringLiteral("TapHandler\\s*\\{"));
        static const QRegularExpression focusOnly(QStringLiteral(
            "^\\s*onTapped:\\s*[A-Za-z_.]+(\\.forceActiveFocus\\(\\)|\\.focus\\s*=\\s*false)\\s*$"));
        QStringList passive;
        QDirIterator files(QStringLiteral(":/Rukvad/qml"), {QStringLiteral("*.qml")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = handler.globalMatch(text); it.hasNext();) {
                const auto match = it.next();
                // The handler's block, to its closing brace.
                int depth = 1;
                qsizetype end = match.capturedEnd();
                while (end < text.size() && depth > 0) {
                    if (text.at(end) == QLatin1Char('{'))
                        ++depth;
                    else if (text.at(end) == QLatin1Char('}'))
                        --depth;
                    ++end;
                }
                const QString block = text.mid(match.capturedEnd(), end - match.capturedEnd() - 1);
                if (block.contains(QLatin1String("gesturePolicy: TapHandler.ReleaseWithinBounds"))
                    || block.contains(QLatin1String("gesturePolicy: TapHandler.WithinBounds")))
                    continue;
                QStringList statements = block.split(QRegularExpression(QStringLiteral("[;\\n]")),
                                                     Qt::SkipEmptyParts);
                statements.removeIf([](const QString &s) {
                    return s.trimmed().isEmpty() || s.trimmed().startsWith(QLatin1String("id:"));
                });
                if (statements.size() == 1 && focusOnly.match(statements.first()).hasMatch())
                    continue;
                const qsizetype line = text.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
                passive << QStringLiteral("%1:%2").arg(file.fileName()).arg(line);
            }
        }
        QVERIFY2(passive.isEmpty(), qPrintable(QStringLiteral("tap handlers that let the press "
                                                              "through to what lies beneath:\n")
                                               + passive.join(QLatin1Char('\n'))));
    }

    void fileDialogsOpen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("open files") << QStringLiteral(
            "FileDialog { fileMode: FileDialog.OpenFiles; nameFilters: [\"Pictures (*.png)\"] }");
        QTest::newRow("save a file")
            << QStringLiteral("FileDialog { fileMode: FileDialog.SaveFile }");
        QTest::newRow("folder") << QStringLiteral("FolderDialog {}");
    }

    void fileDialogsOpen()
    {
        QFETCH(QString, dialog);
        QmlWarnings warnings;
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\n"
                                          "import QtQuick.Dialogs\n"
                                          "ApplicationWindow { width: 800; height: 600; visible: true\n"
                                          "    property alias dialog: d\n    %1 }\n")
                              .arg(QString(dialog).replace(QLatin1String("Dialog {"),
                                                           QLatin1String("Dialog { id: d;")))
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/dialogtest.qml")));
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(window.get())));
        QObject *d = window->property("dialog").value<QObject *>();
        QVERIFY(d);
        QVERIFY(QMetaObject::invokeMethod(d, "open"));
        QTRY_VERIFY(d->property("visible").toBool());
        QTest::qWait(200);
        QVERIFY(QMetaObject::invokeMethod(d, "close"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.report()));
    }
};

QTEST_MAIN(TestQmlImports)
#include "tst_qmlimports.moc"
