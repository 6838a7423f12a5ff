#pragma once

#include "sale/barcodeburst.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// A USB barcode scanner on the sale screen: it types its code and Enter into whatever field
// has the focus. The wedge watches the window's keys; a burst (BarcodeBurst) ending in Enter
// is taken for a scan: the Enter is kept from the field, the code is taken back out of the
// field it was typed into, and scanned() carries it. Anything typed at a person's pace passes
// through untouched.
class KeyboardWedge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit KeyboardWedge(QObject *parent = nullptr);
    ~KeyboardWedge() override;

    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool on);

Q_SIGNALS:
    void windowChanged();
    void activeChanged();
    void scanned(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeBackFromFocus(const QString &code);

    QPointer<QQuickWindow> m_window;
    bool m_active = true;
    BarcodeBurst m_burst;
    QElapsedTimer m_clock;
};
