#pragma once

#include "apibase.h"

// The shop's bank settings for the dynamic Lao QR code, and the QR of one sale.
class Api_RukConfig_Client : public ApiBase
{
public:
    explicit Api_RukConfig_Client(QNetworkAccessManager *manager = nullptr);

    // The QR payload of one sale: "status", "qrcode" and "docno". amount: a plain number
    // text; uuid: the open table's code.
    QCoro::Task<Json> apiGenerateBankConfig(QString store, QString amount, QString lastname,
                                            QString productcount, QString uuid);
    // The shop's bank settings as the server holds them ("userid", "mcid", "mcc").
    QCoro::Task<Json> apiGetBankConfig(QString store);
    QCoro::Task<Json> apiUpdateBankLaoQr(QString mcid, QString mcc, QString store, bool complete);

private:
    // Under the rule every answer below 500 arrives; 409/400 shows the taken-table pop-up.
    static Json answerOrStatusFalse(const ApiAnswer &a, const QString &conflictText);
};
