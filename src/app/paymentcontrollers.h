#pragma once

#include "payments/receiptscreencontroller.h"

#include <QJSValue>
#include <QtQml/qqmlregistration.h>

// The payment screen's controller as the screen makes it: bound to the app's state holders,
// secure store and network, and to the app's one settlement. The screen hands in its
// navigator ({pop(), canPop(), width(), height()}) so a settlement can leave the screen.
class AppReceiptScreenController : public ReceiptScreenController
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReceiptScreenController)

public:
    explicit AppReceiptScreenController(QObject *parent = nullptr);
    ~AppReceiptScreenController() override;

    // Binds to the app and reads the stored method; the screen calls it when shown.
    Q_INVOKABLE void begin(const QJSValue &navigator);

    // The app's settlement, also for the Lao QR confirmation; null before the session.
    static Settlement *appSettlement();
};
