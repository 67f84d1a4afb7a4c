/*
 * Takes a registration id from the preferences, or else from the server, and sends the device's
 * details under it. A new id is stored, so later calls skip that request until the server answers
 * Gone; then the id is dropped and both steps run once more.
 */
#include "service/rest/PnsRegisterService.h"

#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"
#include "service/stores/IPropertyStore.h"
#include "service/transport/Failure.h"

namespace zavo {

PnsRegisterService::PnsRegisterService(ZavoItemManager &manager, IPropertyStore &preferences)
    : m_manager(manager)
    , m_preferences(preferences)
{
}

QCoro::Task<> PnsRegisterService::RegisterAsync(QString handle, QStringList tags, QString pns)
{
    QString regId = co_await RetrieveRegistrationIdOrRequestNewOneAsync(handle);
    if (regId.isEmpty())
        co_return;
    if (!m_manager.session().CurrentUser)
        throw Error(Lang::NoUserSignedIn());

    // Built once, and sent again unchanged if the id has to be renewed.
    const DeviceRegistration device{m_manager.session().CurrentUser->UserId, pns, handle, tags};
    int result = co_await UpdateRegistrationAsync(regId, device);
    if (result == HubRegistrationResult::Gone) {
        // Must come before the next lookup, which would otherwise find the stale id and ask for no
        // new one.
        m_preferences.remove(PropertyKey::PnsRegistrationId);
        regId = co_await RetrieveRegistrationIdOrRequestNewOneAsync(handle);
        result = co_await UpdateRegistrationAsync(regId, device);
    }
    // A second Gone is not retried: it ends here, as an error whose text is the number.
    if (result != HubRegistrationResult::Stored)
        throw Error(QString::number(result));
}

QCoro::Task<int> PnsRegisterService::UpdateRegistrationAsync(QString regId, DeviceRegistration deviceRegistration)
{
    co_return (co_await m_manager.PnsUpdateRegistration(regId, deviceRegistration)).value;
}

QCoro::Task<QString> PnsRegisterService::RetrieveRegistrationIdOrRequestNewOneAsync(QString handle)
{
    // An empty id counts as none, or the device would never be registered again.
    if (m_preferences.value(PropertyKey::PnsRegistrationId).toString().isEmpty()) {
        const QString quoted = (co_await m_manager.PnsRegister(handle)).value;
        // The id comes inside quotes: a reply of four characters, "ab" with its quotes, is stored
        // as ab. Two quotes alone store nothing, and a single character cannot be a quoted text.
        if (quoted.size() == 1)
            throw Error(Lang::RegistrationIdMalformed());
        if (quoted.size() > 2)
            m_preferences.setValue(PropertyKey::PnsRegistrationId, quoted.sliced(1).chopped(1));
    }
    co_return m_preferences.value(PropertyKey::PnsRegistrationId).toString();
}

} // namespace zavo
