#pragma once

#include <stop_token>
#include <utility>

namespace zavo {

/// Lets a load drop its reply when a newer load has started, and stop its request:
///
///     const auto ticket = m_loads.start();
///     const auto rows = co_await ...(ticket.stopToken());
///     if (ticket.isStale())
///         co_return;
class Newest
{
public:
    class Ticket
    {
    public:
        bool isStale() const { return m_number != m_owner->m_latest; }
        /// Stopped as the ticket goes stale.
        std::stop_token stopToken() const { return m_stop; }

    private:
        friend Newest;
        explicit Ticket(const Newest *owner)
            : m_owner(owner)
            , m_number(owner->m_latest)
            , m_stop(owner->m_stop.get_token())
        {
        }

        const Newest *m_owner;
        unsigned m_number;
        std::stop_token m_stop;
    };

    Ticket start()
    {
        ++m_latest;
        std::exchange(m_stop, {}).request_stop();
        return Ticket(this);
    }

private:
    unsigned m_latest = 0;
    std::stop_source m_stop;
};

} // namespace zavo
