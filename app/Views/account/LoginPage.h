#pragma once

#include "app/shell/Page.h"
#include "service/records/Account.h"

namespace zavo {

class LoginPage : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY fieldsChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsForm READ showsForm NOTIFY stateChanged)
    Q_PROPERTY(bool signsInSilently READ signsInSilently NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading MEMBER m_isLoading NOTIFY stateChanged)
    Q_PROPERTY(int logoMargin READ logoMargin CONSTANT)

public:
    LoginPage(const PageContext &context, bool isTrySilentLogin);

    void OnCreated() override;

    Q_INVOKABLE void SignInProcedure() { run(signInFromForm()); }
    Q_INVOKABLE void HandlerOfForgotPassButton();
    Q_INVOKABLE void HandlerOfRegistrationButton() { run(openRegistration()); }

signals:
    void fieldsChanged();
    void stateChanged();

private:
    enum class State { Starting, Form, Silent };

    bool showsForm() const { return m_state == State::Form; }
    bool signsInSilently() const { return m_state == State::Silent; }
    int logoMargin() const;
    void setState(State state);
    void setLoading(bool loading);

    QCoro::Task<> CheckLastloginData(bool isTrySilentLogin);
    QCoro::Task<> signInFromForm();
    QCoro::Task<bool> TrySingIn();
    QCoro::Task<> rememberLogin(User user);
    QCoro::Task<> RegisterChannelForPushNotifications();
    QCoro::Task<> openRegistration();

    bool m_isTrySilentLogin;
    State m_state = State::Starting;
    bool m_isLoading = false;
    QString m_userName;
    QString m_password;
};

} // namespace zavo
