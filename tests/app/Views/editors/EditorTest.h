#pragma once

#include "tests/support/app/AppTest.h"

namespace zavo::test {

struct EditorTest : AppTest
{
    static inline const QString awkwardText = " R&D #1 + 50% <b>off</b>\n\nthanks 😀 ";
    /// A text that an editor must take whole without holding the window while it is shown and edited: laying out one
    /// word takes time in the square of its length.
    static inline const QString hugeWord = QString(1 << 20, u'w');
    static constexpr double longestEventMs = 250;
    static inline const QString serverError = "Error:Server response status code: InternalServerError";
    /// What a question adds when its Continue drops the change.
    static inline const QString losing = "\n\nIf you continue, your changes are lost.";

    EditorTest() { signIn(); }

    /// The rows of a query on the sandbox, with "|" between the cells.
    QStringList stored(const QString &sql)
    {
        QStringList lines;
        for (const QVariantList &cells : sandbox.database().query(sql).rows)
            lines.append(QVariant(cells).toStringList().join('|'));
        return lines;
    }

    bool isAtRoot() { return navigation().pages().size() == 1; }

    void resumeAfterLongSleep()
    {
        session().Sleeptime = QDateTime::currentDateTime().addSecs(-3600);
        app->OnResume();
    }

    void screenshots(const QString &name)
    {
        screenshot(name);
        const QSize size = window().size();
        window().resize(480, 640);
        ASSERT_TRUE(eventually([this] { return window().contentItem()->width() == 480; }));
        screenshot(name + "-small");
        window().resize(size);
        ASSERT_TRUE(eventually([&] { return window().contentItem()->width() == size.width(); }));
    }
};

} // namespace zavo::test
