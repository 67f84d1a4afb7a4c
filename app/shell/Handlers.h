#pragma once

#include "app/shell/Answer.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <vector>

namespace zavo {

class Dialogs;

/// Watches over the handlers that nobody awaits. QCoro would drop their errors and let them outlive their page.
class Handlers : public QObject
{
public:
    enum class Kind { Plain, Save };

    explicit Handlers(Dialogs &dialogs);

    /// Keeps the owner alive until the task ends, and shows an error that escapes it.
    QCoro::Task<> watch(QCoro::Task<> task, std::shared_ptr<void> owner, Kind kind);

    /// Ends as soon as no save is under way. A save must not await this.
    QCoro::Task<> savesFinished();
    /// The same for the window, which closes once they have ended.
    QCoro::Task<> savesFinishedBeforeClosing();

    int running() const { return m_running; }
    bool isSaving() const { return m_saves > 0; }
    /// While the window waits for the saves under way before it closes.
    bool isClosing() const { return m_closing; }

private:
    Dialogs &m_dialogs;
    int m_running = 0;
    int m_saves = 0;
    bool m_closing = false;
    std::vector<Answer<bool> *> m_awaitingSaves;
};

} // namespace zavo
