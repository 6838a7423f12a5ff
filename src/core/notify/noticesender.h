#pragma once

#include <QString>

// Who a customer's notice comes from. The socket names it "<store id>-<sender>", and a store
// id may itself hold "-" ("demo-store-0001-T4"), so the signed-in store's id is cut off whole
// instead of splitting at every "-".
struct NoticeSender
{
    QString toUser; // the store the notice is for
    QString sender; // where it comes from: the table's code, "T4"
};

// storeId: the signed-in store's id (may be empty). A sender that does not start with it
// splits at its last "-"; one without "-" names both.
[[nodiscard]] NoticeSender splitNoticeSender(const QString &sender, const QString &storeId);

// The table a notice's sender names, as the till's tables know it: a table's QR page sends
// "T" followed by the table's id ("T4" is table "4"); any other sender is the table itself.
[[nodiscard]] QString tableOfSender(const QString &sender);
