#pragma once

#include "app/Views/account/AccountOptionPage.h"

namespace zavo {

class ChangeName : public zavo::AccountOptionPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChangeNameModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)

public:
    explicit ChangeName(const PageContext &context);

    Q_INVOKABLE void ContinueChangeHandler() { runSave(change(m_name)); }

signals:
    void nameChanged();

private:
    QCoro::Task<> change(QString name);

    QString m_name;
};

} // namespace zavo
