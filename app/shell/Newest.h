#pragma once

namespace zavo {

/// Lets a load drop its reply when a newer load has started:
///
///     const auto ticket = m_loads.start();
///     const auto rows = co_await ...;
///     if (ticket.isStale())
///         co_return;
class Newest
{
public:
    class Ticket
    {
    public:
        bool isStale() const { return m_number != m_owner->m_latest; }

    private:
        friend Newest;
        explicit Ticket(const Newest *owner)
            : m_owner(owner)
            , m_number(owner->m_latest)
        {
        }

        const Newest *m_owner;
        unsigned m_number;
    };

    Ticket start()
    {
        ++m_latest;
        return Ticket(this);
    }

private:
    unsigned m_latest = 0;
};

} // namespace zavo
