#pragma once

#include "sandbox/Options.h"
#include "sandbox/core/Database.h"

#include <QDate>
#include <QUrl>

#include <memory>

class QHttpServer;

namespace zavo::sandbox {

/// A stand-in for the analysis service on the loopback interface, answering from its thread's event loop.
///
/// Its users are demo@example.com (id 1), sales@example.com (2) and manager@example.com (3). Customer C0001 and
/// product P001 have every kind of analysis item, N0001 is a prospect, and company/Schema.cpp describes the tables.
class Sandbox
{
public:
    /// Throws std::runtime_error when the database cannot be opened or the port is taken.
    explicit Sandbox(const Options &options = {});
    ~Sandbox();

    QUrl address() const;

    /// For tests, to look at what was stored or to arrange data.
    Database &database() { return m_database; }

private:
    Database m_database;
    std::unique_ptr<QHttpServer> m_server;
};

} // namespace zavo::sandbox
