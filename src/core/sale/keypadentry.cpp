/*
 * Builds a number one key at a time and reads the finished text as a quantity. Edits go through
 * setText, which alone changes the stored text and emits the signal. Reading is static and works
 * on any text, without a keypad object.
 */
#include "keypadentry.h"

#include "utils/numberformat.h"

#include <Qt>

KeypadEntry::KeypadEntry(QObject *parent)
    : QObject(parent)
{
}

bool KeypadEntry::press(const QString &key)
{
    // Names such as "back" and "enter" from keyName are longer than one character, so they are
    // refused here.
    if (key.size() != 1)
        return false;
    const QChar c = key.front();
    // isDigit() accepts the digits of any script; the upper bound leaves only "0" to "9".
    if (!c.isDigit() || c.unicode() > '9') {
        if (c != QLatin1Char('.') || m_text.contains(QLatin1Char('.')))
            return false;
    }
    if (m_text.size() >= kMaxLength)
        return false;
    setText(m_text + c);
    return true;
}

void KeypadEntry::backspace()
{
    if (!m_text.isEmpty())
        setText(m_text.chopped(1));
}

void KeypadEntry::clear()
{
    setText({});
}

void KeypadEntry::setText(const QString &text)
{
    const QString cut = text.left(kMaxLength);
    if (cut == m_text)
        return;
    m_text = cut;
    Q_EMIT textChanged();
}

std::optional<double> KeypadEntry::valueOf(const QString &entry)
{
    if (entry.isEmpty() || entry == QLatin1String("."))
        return std::nullopt;
    // "5." and ".5" are the keypad's own ways of writing 5 and 0.5.
    QString text = entry;
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    return parseDecimalNumber(text);
}

std::optional<OrderModel> KeypadEntry::editedLine(const QString &entry, const OrderModel &line)
{
    const std::optional<double> qty = valueOf(entry);
    if (!qty || *qty == 0)
        return std::nullopt;
    OrderModel edited = line;
    edited.qty = *qty;
    // A quantity of 3 at a sale of 5000 gives a total of 15000.
    edited.total = *qty * line.sale;
    // The order save posts only lines that have a status, so a line saved before needs one to go
    // out again.
    edited.status = QStringLiteral("new");
    return edited;
}

QString KeypadEntry::keyName(int key, const QString &text)
{
    switch (key) {
    case Qt::Key_Backspace:
        return QStringLiteral("back");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("enter");
    case Qt::Key_Escape:
        return QStringLiteral("escape");
    case Qt::Key_Period:
        return QStringLiteral(".");
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    // A keyboard set to Lao or Thai types that script's digits.
    if (text.size() == 1 && text.front().isDigit()) {
        // The Thai digit "๓" has the value 3 and becomes "3".
        const int digit = text.front().digitValue();
        if (digit >= 0 && digit <= 9)
            return QString(QChar(u'0' + digit));
    }
    return {};
}
