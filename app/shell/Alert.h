#pragma once

#include "app/shell/PopupPage.h"

#include <QString>

namespace zavo {

/// A modal message with a cancel button and, for a question, an accept button.
class Alert : public zavo::PopupPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertModel)
    QML_UNCREATABLE("Made by Dialogs")
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString acceptText MEMBER acceptText CONSTANT)
    Q_PROPERTY(QString cancelText MEMBER cancelText CONSTANT)

public:
    Alert()
        : PopupPage("Alert")
    {
    }

    Q_INVOKABLE void accept()
    {
        accepted = true;
        close();
    }

    QString title;
    QString message;
    QString acceptText;
    QString cancelText;
    bool accepted = false;
};

} // namespace zavo
