/*
 * Loads, changes and resets the user's options, and passes each result through adopt(), which
 * repairs some slots before it replaces the session's copy. Callers that depend on the options
 * wait in loaded() until load() has ended, with the stored row or with a substitute. store()
 * writes first and adopts afterwards, so a store that throws leaves the session as it was.
 */
#include "app/Views/main/DisplayOptions.h"

#include "app/shell/Dialogs.h"
#include "app/shell/Page.h"
#include "service/session/Session.h"
#include "service/stores/LocalStores.h"

#include <QCoroSignal>

namespace zavo {

QCoro::Task<> DisplayOptions::load()
{
    // Kept until loadEnded is out, so that nobody waiting in loaded() has to wait for the failure
    // dialog.
    std::optional<Failure> failure;
    try {
        adopt(co_await stores().options().GetCurrentUserOptions(session().CurrentUserName));
    } catch (const Error &error) {
        failure = error.failure();
        adopt(session().CurrentOptions.value_or(OptionDatabaseController::defaultsFor(session().CurrentUserName)));
    }
    m_isLoaded = true;
    emit loadEnded();
    if (failure)
        run(dialogs().reportFailure(*failure));
}

QCoro::Task<> DisplayOptions::loaded()
{
    // Without this test, a caller that comes after load() would wait for a signal that has already
    // gone.
    if (!m_isLoaded)
        co_await qCoro(this, &DisplayOptions::loadEnded);
}

QCoro::Task<> DisplayOptions::store(Slot slot, QString value)
{
    co_await loaded();
    if (!page().isOnStack())
        co_return;
    // The whole record is written back with one slot changed, so the other slots keep their
    // values.
    UserOPTIONS options = session().CurrentOptions.value_or(UserOPTIONS());
    options.*slot = value;
    co_await save(options);
    adopt(options);
}

QCoro::Task<> DisplayOptions::reset()
{
    adopt(co_await stores().options().ResetCurrentUserOptions(session().CurrentUserName));
}

/// Earlier versions left these slots empty, or kept another setting in Option2.
void DisplayOptions::adopt(UserOPTIONS options)
{
    static const QStringList noNameDisplay{"", "None", "Sales Value", "Margin and Sales"};

    if (!page().isOnStack())
        return;
    if (options.Option9.isEmpty())
        options.Option9 = "Name";
    if (noNameDisplay.contains(options.Option2.trimmed()))
        options.Option2 = "Name";
    if (options.Option6.isEmpty()) {
        // An empty Option6 resets Option7 and Option8 too, whatever they held. Saving the zeros
        // keeps the next load from repeating this.
        options.Option6 = options.Option7 = options.Option8 = "0";
        runSave(save(options));
    }
    session().CurrentOptions = options;
}

QCoro::Task<> DisplayOptions::save(UserOPTIONS options)
{
    co_await stores().options().SaveUserOptions(options);
}

} // namespace zavo
