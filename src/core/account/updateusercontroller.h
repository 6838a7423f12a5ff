#pragma once

#include "session/sessioncontroller.h"

#include <QCoro/QCoroTask>
#include <QString>

// The edit sheet of one profile field. The save label starts white; after an edit it turns
// grey while the text equals the value the sheet opened with (and saving does nothing) and
// dark otherwise. A text that is too long, or an e-mail that is not one, is refused before
// anything is sent. The held user shows the new value once the server has taken it, or at
// once when the server cannot be reached (the edit is then kept and sent at the next try,
// see ProfileEdits); a refusal keeps the sheet open with the text and the reason.
class UpdateUserController : public SessionController
{
    Q_OBJECT
    Q_PROPERTY(QString column READ column NOTIFY openedChanged)
    Q_PROPERTY(QString label READ label NOTIFY openedChanged)
    Q_PROPERTY(QString original READ original NOTIFY openedChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // "white", "grey" or "dark".
    Q_PROPERTY(QString saveTone READ saveTone NOTIFY textChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit UpdateUserController(QObject *parent = nullptr);
    explicit UpdateUserController(Session &session, QObject *parent = nullptr);

    // The longest text a column takes.
    [[nodiscard]] static int maxLength(const QString &column);
    // What is wrong with the text for the column, in the active language; empty when nothing.
    [[nodiscard]] static QString problem(const QString &column, const QString &text);

    [[nodiscard]] QString column() const { return m_column; }
    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] QString original() const { return m_original; }
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QString saveTone() const;
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool saving() const { return m_saving; }

    // Starts an edit of the column with its current value.
    Q_INVOKABLE void open(const QString &userid, const QString &column, const QString &value,
                          const QString &label);
    // "ບັນທຶກ". saved() when the server took the value, or when it could not be reached and
    // the value is kept for the next try.
    Q_INVOKABLE void save() { store(); }
    QCoro::Task<bool> store();

Q_SIGNALS:
    void openedChanged();
    void textChanged();
    void errorChanged();
    void savingChanged();
    void saved();

private:
    void setError(const QString &error);

    QString m_userid;
    QString m_column;
    QString m_label;
    QString m_original;
    QString m_text;
    bool m_edited = false;
    QString m_error;
    bool m_saving = false;
};
