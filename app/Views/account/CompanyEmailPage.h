#pragma once

#include "app/shell/Busy.h"
#include "app/shell/Page.h"
#include "service/rest/ZavoItemManager.h"

namespace zavo {

/// Asks for one e-mail address and has the service send access details to it.
class CompanyEmailPage : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CompanyEmailPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY emailChanged)
    Q_PROPERTY(zavo::Busy *loader READ loader CONSTANT)

public:
    Q_INVOKABLE void ContinueButtonHandler() { runSave(send()); }

signals:
    void emailChanged();

protected:
    struct Purpose
    {
        decltype(&ZavoItemManager::ForgotPassword) operation;
        QString heading;
        QString placeholder;
        QString successTitle;
        QString successMessage;
        QString failureTitle;
        QString button;
    };

    explicit CompanyEmailPage(const PageContext &context);

    Purpose m_purpose{};

private:
    QString heading() const { return m_purpose.heading; }
    QString placeholder() const { return m_purpose.placeholder; }
    Busy *loader() { return &m_loader; }

    QCoro::Task<> send();

    QString m_email;
    Busy m_loader;
};

class ForgotPassword : public CompanyEmailPage
{
public:
    explicit ForgotPassword(const PageContext &context);
};

class AddUserPage : public CompanyEmailPage
{
public:
    explicit AddUserPage(const PageContext &context);
};

} // namespace zavo
