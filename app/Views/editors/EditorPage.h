#pragma once

#include "app/shell/Page.h"
#include "app/shell/Turns.h"
#include "service/transport/Failure.h"

#include <functional>
#include <optional>

namespace zavo {

/// A page that holds what the user typed. Taken off the stack unasked, as after a long sleep, it stores that.
class EditorPage : public zavo::Page
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Ends without a value when all went well.
    using Attempt = QCoro::Task<std::optional<Failure>>;

    void OnRemoved() override { runSave(rescue()); }
    void OnStayingOpen() override { m_letGo.reset(); }

signals:
    void inputsChanged();

protected:
    EditorPage(const PageContext &context, const QString &markup);

    /// Writes the inputs to the service as they are now.
    virtual Attempt write() = 0;
    virtual bool hasSomethingToLose() const { return true; }
    virtual void OnRescued() {}

    /// Changes an input.
    template<typename T>
    void edit(T &input, const T &value)
    {
        if (std::exchange(input, value) != value)
            markEdited();
    }
    void markEdited();
    bool wasEdited() const { return m_revision > 0; }
    bool isStored() const { return m_stored == m_revision; }
    /// The user does without the inputs as they are now. A page that stays on the stack lets go only of what the
    /// window's close asked for, and gets it back when the window stays open.
    void letGo() { m_letGo = m_revision; }
    bool isLetGo() const { return m_letGo == m_revision; }

    /// For whoever has the turn.
    Attempt store();
    /// For whoever has the turn, after an attempt failed. While the window waits for it to close there is no page to
    /// come back to, so the user tries again or gives the inputs up at once. Gives the failure that is left.
    Attempt askWhileClosing(std::optional<Failure> failure, std::function<Attempt()> again);
    /// A failure once somebody else has signed in: nothing of this page may be sent in their name.
    std::optional<Failure> checkUser() const;

    /// Keeps the page's changes in order on their way to the service.
    Turns m_turns;

private:
    QCoro::Task<> rescue();

    QString m_user;
    int m_revision = 0;
    std::optional<int> m_stored;
    std::optional<int> m_letGo;
};

/// The service also refuses by answering with an id or a result that is not positive.
std::optional<Failure> failureOf(const Outcome<int> &outcome);

} // namespace zavo
