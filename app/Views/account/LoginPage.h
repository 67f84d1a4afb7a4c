#pragma once

#include "app/shell/Newest.h"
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
    void OnBackButtonPressed() override { CancelSignIn(); }

    Q_INVOKABLE void SignInProcedure() { run(signInFromForm()); }
    /// Stops waiting for a sign-in and shows the form. Its answer, if one comes, is dropped.
    Q_INVOKABLE void CancelSignIn();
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
    QCoro::Task<bool> TrySingIn(Newest::Ticket attempt);
    QCoro::Task<> rememberLogin(User user);
    QCoro::Task<> RegisterChannelForPushNotifications();
    QCoro::Task<> openRegistration();

    bool m_isTrySilentLogin;
    State m_state = State::Starting;
    bool m_isLoading = false;
    Newest m_signIns;
    QString m_userName;
    QString m_password;
};

} // namespace zavo
