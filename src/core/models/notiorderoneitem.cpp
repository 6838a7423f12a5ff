/*
 * Converts a kitchen-ticket line to and from a database row and JSON by column position. columns()
 * gives the names and field() the matching members, and the conversions loop over both together.
 * mayRepeat is in neither, so a line read back has it false.
 */
#include "notiorderoneitem.h"

#include "jsonfields.h"

namespace {

QString *field(NotiOrderOneItem &line, int column)
{
    // Must keep the order of columns(): qty is index 6 in both. Changing one list alone would put
    // values under the wrong names.
    QString *fields[] = {&line.ids,  &line.toUser, &line.sender, &line.createdAt, &line.item,
                         &line.name, &line.qty,    &line.total,  &line.printer,   &line.remark};
    return fields[column];
}

const QString *field(const NotiOrderOneItem &line, int column)
{
    // The cast lets both overloads share one table; nothing is written through it.
    return field(const_cast<NotiOrderOneItem &>(line), column);
}

} // namespace

const QStringList &NotiOrderOneItem::columns()
{
    static const QStringList names
        = {QStringLiteral("ids"),       QStringLiteral("toUser"), QStringLiteral("sender"),
           QStringLiteral("createdAt"), QStringLiteral("item"),   QStringLiteral("name"),
           QStringLiteral("qty"),       QStringLiteral("total"),  QStringLiteral("printer"),
           QStringLiteral("remark")};
    return names;
}

QVariantMap NotiOrderOneItem::toDbMap() const
{
    QVariantMap row;
    for (int i = 0; i < columns().size(); ++i)
        row.insert(columns().at(i), *field(*this, i));
    return row;
}

NotiOrderOneItem NotiOrderOneItem::fromDbMap(const QVariantMap &row)
{
    NotiOrderOneItem line;
    for (int i = 0; i < columns().size(); ++i) {
        // A column missing from the row gives an invalid QVariant, which counts as null and
        // becomes empty text.
        const QVariant v = row.value(columns().at(i));
        *field(line, i) = v.isNull() ? QString() : v.toString();
    }
    return line;
}

Json NotiOrderOneItem::toJson() const
{
    Json j = Json::object();
    for (int i = 0; i < columns().size(); ++i)
        j[sstr(columns().at(i))] = sstr(*field(*this, i));
    return j;
}

NotiOrderOneItem NotiOrderOneItem::fromJson(const Json &j)
{
    NotiOrderOneItem line;
    for (int i = 0; i < columns().size(); ++i)
        *field(line, i) = readText(j, sstr(columns().at(i)).c_str());
    return line;
}
