#pragma once

#include "app/Views/account/AccountOptionPage.h"

namespace zavo {

class ChangePassword : public zavo::AccountOptionPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChangePasswordModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString oldPassword MEMBER m_oldPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPassword MEMBER m_newPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString repeatedPassword MEMBER m_repeatedPassword NOTIFY fieldsChanged)

public:
    explicit ChangePassword(const PageContext &context);

    Q_INVOKABLE void ContinueChangePWDHandler() { runSave(change()); }

signals:
    void fieldsChanged();

private:
    QCoro::Task<> change();
    QCoro::Task<bool> CheckInformation();

    QString m_oldPassword;
    QString m_newPassword;
    QString m_repeatedPassword;
};

} // namespace zavo
