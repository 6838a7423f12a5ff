#pragma once

#include <QObject>
#include <QPointer>

class Session;

// The base of every screen's controller. A controller made in C++ is given its session by
// its constructor; one made by a screen gets it through the required "session" property:
//
//     ReceiptScreenController { session: App.session }
//
// The session is set once: a second, different one is refused. sessionBound() runs when it
// arrives, before anything else can reach the controller.
class SessionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Session *session READ session WRITE setSession NOTIFY sessionChanged REQUIRED)

public:
    explicit SessionController(QObject *parent = nullptr);

    [[nodiscard]] Session *session() const;
    void setSession(Session *session);

Q_SIGNALS:
    void sessionChanged();

protected:
    // Connects to the session's state; runs once.
    virtual void sessionBound() { }

private:
    QPointer<Session> m_session;
};
