#pragma once

#include "app/shell/Busy.h"
#include "app/shell/Page.h"

namespace zavo {

/// Adds a customer without sales, known by name only.
class AddNewProspect : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AddNewProspectModel)
    QML_UNCREATABLE("Opened from C++")

public:
    explicit AddNewProspect(const PageContext &context);

    Q_INVOKABLE void HandlerOfCreateProspect(const QString &name) { run(confirmAndCreate(name)); }

private:
    QCoro::Task<> confirmAndCreate(QString name);
    QCoro::Task<> create(QString name);

    Busy m_creating;
};

} // namespace zavo
