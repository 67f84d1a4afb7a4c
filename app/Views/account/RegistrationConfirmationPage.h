#pragma once

#include "app/shell/Busy.h"
#include "app/shell/Page.h"
#include "service/records/Account.h"

namespace zavo {

/// Finishes a company registration with the code that the service has e-mailed.
class RegistrationConfirmationPage : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RegistrationConfirmationPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString code MEMBER m_code NOTIFY codeChanged)
    Q_PROPERTY(zavo::Busy *loader READ loader CONSTANT)
    Q_PROPERTY(bool succeeded MEMBER m_succeeded NOTIFY resultChanged)
    Q_PROPERTY(QString databaseName MEMBER m_databaseName NOTIFY resultChanged)
    Q_PROPERTY(QString adminLogin MEMBER m_adminLogin NOTIFY resultChanged)
    Q_PROPERTY(QString companyToken MEMBER m_companyToken NOTIFY resultChanged)

public:
    RegistrationConfirmationPage(const PageContext &context, const QString &email);

    bool IsLoading() const { return m_loader.isActive(); }

    Q_INVOKABLE void Confirm() { runSave(verify()); }
    Q_INVOKABLE void HandlerOfCancelButton();
    Q_INVOKABLE void GoBack();

signals:
    void codeChanged();
    void resultChanged();

private:
    Busy *loader() { return &m_loader; }

    QCoro::Task<> verify();
    void ShowSucceededConfirmationInfo(const CompanyRegistrationDetails &details);

    QString Email;
    QString m_code;
    Busy m_loader;
    bool m_succeeded = false;
    QString m_databaseName;
    QString m_adminLogin;
    QString m_companyToken;
};

} // namespace zavo
