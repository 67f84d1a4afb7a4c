#pragma once

#include "app/Views/editors/EditorPage.h"
#include "app/shell/Busy.h"
#include "app/shell/Newest.h"

namespace zavo {

/// An editor that saves whenever it is covered or left. It is only left unsaved when the user says so.
class AutoSavingPage : public zavo::EditorPage
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zavo::Busy *loading READ loading CONSTANT)

public:
    void OnDisappearing() override;
    void OnRemoved() override;
    QCoro::Task<bool> mayLeave() override { return leave(false); }
    QCoro::Task<bool> mayQuit() override { return leave(true); }

protected:
    using EditorPage::EditorPage;

    QCoro::Task<> save();

    /// While it is held the overlay shows and the content is disabled.
    Busy IsLoading;

private:
    Busy *loading() { return &IsLoading; }
    QCoro::Task<bool> leave(bool closingWindow);

    /// Nobody needs to hear of a failed save when another one waits behind it.
    Newest m_saves;
};

} // namespace zavo
