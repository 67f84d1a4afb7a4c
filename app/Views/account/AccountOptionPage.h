#pragma once

#include "app/shell/Page.h"

namespace zavo {

/// A page that changes one setting of the signed-in user's account.
class AccountOptionPage : public zavo::Page
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    using Page::Page;

    /// Whether the service has stored the value.
    QCoro::Task<bool> store(QString key, QString value);
    QCoro::Task<> complain(const QString &message);
};

} // namespace zavo
