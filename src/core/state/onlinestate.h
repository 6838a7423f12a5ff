#pragma once

#include "models/evlaoqrmodel.h"
#include "models/message.h"
#include "models/modelrate.h"
#include "models/notiorderoneitem.h"
#include "utils/json.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

// What comes from the real-time side and the local settings: the shop's switches, the
// customer notifications, the kitchen lines waiting for their printer and the print failures.
struct OnlineState
{
    QList<Message> notify;
    QList<EvlaoqrModel> laoevqr;
    QMap<QString, bool> configs;
    QList<NotiOrderOneItem> orderoflineitem;
    Json configbankqr = Json::object();
    QList<ModelRate> exchangerates;
    QSet<QString> failIds;
    QString lastErrorReason;
    // Each printer whose last line failed, by name, with its reason. A printer leaves it when
    // it prints, or when no line of its own is left waiting; another printer's ticket never
    // clears it.
    QMap<QString, QString> printerFaults;
    // Some printer is in printerFaults: the main screen shows the printer warning.
    bool iscnprinter = false;

    bool operator==(const OnlineState &) const = default;

    // A shop setting by name; false when it was never loaded.
    [[nodiscard]] bool _boolConfig(const QString &name) const { return configs.value(name, false); }
    [[nodiscard]] bool configTableOpen() const
    {
        return _boolConfig(QStringLiteral("configTableOpen"));
    }
    [[nodiscard]] bool confirmPrintorder() const
    {
        return _boolConfig(QStringLiteral("confirmPrintorder"));
    }
    [[nodiscard]] bool laoqrcodepayer() const
    {
        return _boolConfig(QStringLiteral("laoqrcodepayer"));
    }
    // The exchange rates a printed receipt or bill lists: the active ones, in order.
    [[nodiscard]] QList<ModelRate> activeRates() const
    {
        QList<ModelRate> out;
        for (const ModelRate &rate : exchangerates) {
            if (rate.active)
                out.append(rate);
        }
        return out;
    }
};

inline OnlineState OnlineInitial()
{
    return OnlineState{};
}
