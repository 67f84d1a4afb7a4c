/*
 * Writes records as compact JSON request bodies. Each toJson lists its properties by hand and
 * passes them through text(), date() or party() where a plain value will not do, then written()
 * makes the bytes. The ordered JSON type keeps the properties as listed, where the library's
 * default type would sort them by name. A new record field therefore reaches the service only once
 * it is added to the list here.
 */
#include "service/rest/Bodies.h"

#include <nlohmann/json.hpp>

namespace zavo {

namespace {

using Json = nlohmann::ordered_json;

// Keeps null and empty apart: a null QString becomes null, an empty one "".
Json text(const QString &value)
{
    return value.isNull() ? Json() : Json(value.toStdString());
}

/// Local time goes without an offset, as the service sends it. Its dates cannot be null.
Json date(const QDateTime &value)
{
    // The first moment of year one stands for "no date", so an unset QDateTime still gives a
    // well-formed value.
    if (!value.isValid())
        return "0001-01-01T00:00:00";
    // Milliseconds appear only when there are some: 09:30:00 stays so, while a quarter second
    // later is 09:30:00.250. A UTC value would carry a Z, as Qt adds it for that time spec.
    return text(value.toString(value.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs));
}

Json party(const NTFRecipient &user)
{
    // The library reads a list made up of name and value pairs as an object, not as an array.
    return {
        {"UserId", user.UserId},
        {"Email", text(user.Email)},
        {"Name", text(user.Name)},
        {"Status", user.Status},
    };
}

QByteArray written(const Json &record)
{
    return QByteArray::fromStdString(record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace

// Serves ProdList as well, which is an alias of CustList.
QByteArray toJson(const CustList &entry)
{
    return written({
        {"Cid", text(entry.Cid)},
        {"Cname", text(entry.Cname)},
        {"BGColor", text(entry.BGColor)},
        {"TxtColor", text(entry.TxtColor)},
    });
}

QByteArray toJson(const DeviceRegistration &device)
{
    // Starts as an explicit array so that a device without tags sends []; a default Json would
    // send null.
    Json tags = Json::array();
    for (const QString &tag : device.Tags)
        tags.push_back(text(tag));
    return written({
        {"UserId", device.UserId},
        {"Platform", text(device.Platform)},
        {"Handle", text(device.Handle)},
        {"Tags", tags},
    });
}

QByteArray toJson(const NTF &notification)
{
    // No recipients gives [], whereas a missing Source gives null.
    Json recipients = Json::array();
    for (const NTFRecipient &recipient : notification.SendRecipients)
        recipients.push_back(party(recipient));
    // The last five properties are computed here, not stored. DateToShow takes the current time,
    // so the same notification can give different bodies an hour apart.
    return written({
        {"NotificationID", notification.NotificationID},
        {"SourceID", notification.SourceID},
        {"Source", notification.Source ? party(*notification.Source) : Json()},
        {"StatusID", notification.StatusID},
        {"TypeID", notification.TypeID},
        {"SourceTypeID", notification.SourceTypeID},
        {"MessageHead", text(notification.MessageHead)},
        {"MessageText", text(notification.MessageText)},
        {"Sender", text(notification.Sender)},
        {"Recipient", text(notification.Recipient)},
        {"SendRecipients", recipients},
        {"CustID", text(notification.CustID)},
        {"ProdID", text(notification.ProdID)},
        {"OtherID", text(notification.OtherID)},
        {"CustName", text(notification.CustName)},
        {"ProdName", text(notification.ProdName)},
        {"OtherName", text(notification.OtherName)},
        {"Created", date(notification.Created)},
        {"SourceColour", text(notification.SourceColour())},
        {"ReadColour", text(notification.ReadColour())},
        {"DateToShow", text(notification.DateToShow())},
        {"SendAbbrev", text(notification.SendAbbrev())},
        {"RecipientAbbrev", text(notification.RecipientAbbrev())},
    });
}

// Takes choices and customer values alike; a choice goes out with ProfileBusInd 0 unless the
// caller sets it.
QByteArray toJson(const ProfileList &item)
{
    return written({
        {"ProfileListID", item.ProfileListID},
        {"ProfileListType", item.ProfileListType},
        {"ProfileSortOrder", item.ProfileSortOrder},
        {"ProfileBusInd", item.ProfileBusInd},
        {"ProfileListTypeDesc", text(item.ProfileListTypeDesc)},
        {"ProfileListItem", text(item.ProfileListItem)},
    });
}

QByteArray toJson(const Reminder &reminder)
{
    // The raw and the derived properties treat gaps differently. An unset start date is sent as
    // year one in Rem_DateStart but as "" in StartDateString, and an empty Rem_CName comes with
    // the CustomerName "Not set".
    return written({
        {"Reminderid", reminder.Reminderid},
        {"Rem_Cid", text(reminder.Rem_Cid)},
        {"Rem_CName", text(reminder.Rem_CName)},
        {"Rem_CustText", text(reminder.Rem_CustText())},
        {"Rem_Contact", text(reminder.Rem_Contact)},
        {"Rem_Title", text(reminder.Rem_Title)},
        {"Rem_Location", text(reminder.Rem_Location)},
        {"Rem_Details", text(reminder.Rem_Details)},
        {"Rem_DateStart", date(reminder.Rem_DateStart)},
        {"Rem_DateDue", date(reminder.Rem_DateDue)},
        {"Rem_BGColor", text(reminder.Rem_BGColor)},
        {"Rem_Status", reminder.Rem_Status},
        {"StartDateString", text(reminder.StartDateString())},
        {"EndDateString", text(reminder.EndDateString())},
        {"CustomerName", text(reminder.CustomerName())},
    });
}

QByteArray toJson(const UserRegistration &user)
{
    return written({
        {"RegID", user.RegID},
        {"Phone", text(user.Phone)},
        {"Comment", text(user.Comment)},
        {"Company", text(user.Company)},
        {"Country", text(user.Country)},
        {"Email", text(user.Email)},
        {"Name", text(user.Name)},
        {"Software", text(user.Software)},
    });
}

// DateMod is a plain string in the record, so it goes out exactly as held and does not pass
// through date().
QByteArray toJson(const ZAVONote &note)
{
    return written({
        {"NoteID", note.NoteID},
        {"CustID", text(note.CustID)},
        {"Yid", text(note.Yid)},
        {"PeriodID", text(note.PeriodID)},
        {"CVNote", text(note.CVNote)},
        {"DateMod", text(note.DateMod)},
        {"Colorid", text(note.Colorid)},
        {"sortid", note.sortid},
        {"descript", text(note.descript)},
    });
}

QByteArray toJson(const ZAVOOption &option)
{
    return written({
        {"CVView", text(option.CVView)},
        {"SortId", option.SortId},
        {"Nvalue", option.Nvalue},
        {"Descript", text(option.Descript)},
    });
}

} // namespace zavo
