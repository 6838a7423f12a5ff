#include "qmlwarnings.h"

#include <QRegularExpression>

namespace {

// The innermost log; messages reach it first.
QmlWarnings *g_current = nullptr;

} // namespace

QmlWarnings::QmlWarnings()
{
    m_outer = g_current;
    g_current = this;
    m_previous = qInstallMessageHandler(&QmlWarnings::handle);
}

QmlWarnings::~QmlWarnings()
{
    qInstallMessageHandler(m_previous);
    g_current = m_outer;
}

bool QmlWarnings::isQmlWarning(QtMsgType type, const QString &category, const QString &file,
                               const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // The engine's own categories, and JavaScript's console.warn and console.error.
    if (category == QLatin1String("qml") || category == QLatin1String("js")
        || category.startsWith(QLatin1String("qt.qml")))
        return true;
    if (file.endsWith(QLatin1String(".qml")) || file.endsWith(QLatin1String(".js")))
        return true;
    // What the engine and Qt Quick write without a category of their own: a location in a QML
    // file ("qrc:/Rukvad/qml/Main.qml:12:5: ..."), or the words of its warnings.
    static const QRegularExpression words(QStringLiteral(
        R"(\.qml:\d+(:\d+)?:|\.qml: |TypeError|ReferenceError|SyntaxError|RangeError|Unable to assign|is not installed|is not a type|Cannot read property|Cannot assign|Binding loop|font famil(y|ies) specified (is|are) invalid|Context2D:|QML [A-Za-z]+: )"));
    return words.match(message).hasMatch();
}

void QmlWarnings::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QmlWarnings *log = g_current;
    if (!log) {
        qt_message_output(type, context, message);
        return;
    }
    const QString category = QString::fromUtf8(context.category ? context.category : "");
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    if (isQmlWarning(type, category, file, message)) {
        QString line = message;
        // A message of a QML file without the location in its words gets it in front.
        if (!file.isEmpty() && !message.contains(file))
            line = QStringLiteral("%1:%2: %3").arg(file).arg(context.line).arg(message);
        // Every log from the innermost out keeps it, so an outer run fails as well.
        for (QmlWarnings *each = log; each; each = each->m_outer) {
            QMutexLocker lock(&each->m_mutex);
            each->m_warnings.append(line);
        }
    }
    // On to the handler that was there before the logs; a log installed over another has
    // that one's handler behind it, which is this function again.
    for (QmlWarnings *each = log; each; each = each->m_outer) {
        if (each->m_previous && each->m_previous != &QmlWarnings::handle) {
            each->m_previous(type, context, message);
            return;
        }
    }
    qt_message_output(type, context, message);
}

QStringList QmlWarnings::warnings() const
{
    QMutexLocker lock(&m_mutex);
    return m_warnings;
}

bool QmlWarnings::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_warnings.isEmpty();
}

void QmlWarnings::clear()
{
    QMutexLocker lock(&m_mutex);
    m_warnings.clear();
}

QString QmlWarnings::report() const
{
    const QStringList all = warnings();
    if (all.isEmpty())
        return {};
    QString text = QStringLiteral("%1 QML warning(s), each a defect:\n").arg(all.size());
    for (const QString &line : all)
        text += QStringLiteral("  ") + line + QLatin1Char('\n');
    return text;
}
