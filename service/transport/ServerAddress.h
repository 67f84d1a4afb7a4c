#pragma once

#include <QString>
#include <QUrl>

namespace zavo {

/// Where the service is: an https address, or plain http on this machine. It may have a path, but no query.
class ServerAddress
{
public:
    /// Throws an Error that says what is wrong with the text.
    static ServerAddress parse(const QString &text);

    /// Has no trailing slash.
    QUrl url() const { return m_url; }

private:
    explicit ServerAddress(QUrl url);

    QUrl m_url;
};

} // namespace zavo
