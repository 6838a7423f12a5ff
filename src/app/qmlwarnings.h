#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Every QML warning or error the process logs (a TypeError, a ReferenceError, "Unable to
// assign", a module that is not installed, a binding loop, an invalid font family, a picture
// that did not load), kept while the log is installed. A QML warning is a defect: the capture,
// the walkthrough and the tests fail when one was logged, and name each.
//
// The log sits in front of whatever message handler was installed before it and hands every
// message on to that one, so nothing disappears from the output. Logs nest: the last one
// installed sees the messages first and passes them down.
class QmlWarnings
{
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    // Whether a logged message comes from QML: its category, its source file, or its words.
    [[nodiscard]] static bool isQmlWarning(QtMsgType type, const QString &category,
                                           const QString &file, const QString &message);

    // The QML warnings logged since the log was installed (or cleared), in order.
    [[nodiscard]] QStringList warnings() const;
    [[nodiscard]] bool isEmpty() const;
    void clear();

    // One line per warning, under a heading that says how many there were; empty when none.
    [[nodiscard]] QString report() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
    QmlWarnings *m_outer = nullptr;
    mutable QMutex m_mutex;
    QStringList m_warnings;
};
