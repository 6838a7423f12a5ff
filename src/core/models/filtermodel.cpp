/*
 * Serialises the report filter and makes edited copies of it.
 */
#include "filtermodel.h"

namespace {

Json dateJson(const QDateTime &t)
{
    if (!t.isValid())
        return nullptr;
    // Qt's ISO text carries no offset for a local time; converting to a fixed offset first adds
    // it, as in "+07:00".
    return sstr(t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODateWithMs));
}

} // namespace

Json FilterModel::toJson() const
{
    Json j;
    j["date1"] = dateJson(date1);
    j["date2"] = dateJson(date2);
    j["id"] = sstr(id);
    j["name"] = sstr(name);
    j["coste"] = sstr(coste);
    return j;
}

FilterModel FilterModel::copyWith(const Changes &c) const
{
    // Changes has no coste, so the copy keeps the current one.
    FilterModel f = *this;
    f.date1 = c.date1.value_or(date1);
    f.date2 = c.date2.value_or(date2);
    f.id = c.id.value_or(id);
    f.name = c.name.value_or(name);
    return f;
}
