#pragma once

#include "bench/Measure.h"
#include "tests/support/desktop/Desktop.h"

#include <QRegularExpression>
#include <QUrl>

namespace zavo::bench {

/// The sandbox in a process of its own, where its time and memory stay out of the figures.
class SandboxProcess
{
public:
    explicit SandboxProcess(const QStringList &arguments = {})
    {
        m_process.start(SANDBOX_PROGRAM, QStringList{"--port", "0"} + arguments);
        waitUntil([this] { return m_process.canReadLine(); }, "The sandbox did not start.");
        m_address = QRegularExpression(R"(http://\S+)").match(QString::fromUtf8(m_process.readLine())).captured();
    }

    QUrl address() const { return m_address; }

private:
    test::Process m_process;
    QUrl m_address;
};

} // namespace zavo::bench
