#include "service/transport/DateText.h"

#include <QLocale>

namespace zavo {

QDateTime parseDateTime(const QString &text)
{
    // No date is longer, and Qt's parser is slow to give up.
    constexpr qsizetype maxLength = 64;
    const QString trimmed = text.trimmed();
    if (trimmed.size() > maxLength)
        return {};

    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso;
    // The server's clock may show a time that daylight saving skips here.
    if (iso.date().isValid() && iso.time().isValid())
        return QDateTime(iso.date(), iso.time().addSecs(3600));

    const QLocale locale;
    const QString regional = locale.dateFormat(QLocale::ShortFormat).replace("yyyy", "yy").replace("yy", "yyyy");
    for (const QString &date : QStringList{regional, "yyyy-M-d", "yyyy/M/d", "yyyy-MMM-d"}) {
        for (const char *time : {"", " H:mm:ss", " H:mm", " h:mm:ss AP", " h:mm AP"}) {
            for (const QLocale &language : {locale, QLocale::c()}) {
                if (QDateTime moment = language.toDateTime(trimmed, date + time); moment.isValid())
                    return moment;
            }
        }
    }
    return {};
}

} // namespace zavo
