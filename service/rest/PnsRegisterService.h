#pragma once

#include "service/records/Push.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace zavo {

class IPropertyStore;
class ZavoItemManager;

/// Registers the device's push channel for the signed-in user. It must outlive its tasks.
class PnsRegisterService
{
public:
    PnsRegisterService(ZavoItemManager &manager, IPropertyStore &preferences);

    /// Ends quietly when the server gives no registration id; throws an Error when it refuses the registration.
    QCoro::Task<> RegisterAsync(QString handle, QStringList tags, QString pns);
    /// Gives a HubRegistrationResult value.
    QCoro::Task<int> UpdateRegistrationAsync(QString regId, DeviceRegistration deviceRegistration);
    /// Empty when none is stored and the server gives none.
    QCoro::Task<QString> RetrieveRegistrationIdOrRequestNewOneAsync(QString handle);

private:
    ZavoItemManager &m_manager;
    IPropertyStore &m_preferences;
};

} // namespace zavo
