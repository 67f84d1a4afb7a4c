#pragma once

#include "sandbox/core/Database.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace zavo::sandbox {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    Gone = 410,
    InternalServerError = 500
};

/// Thrown to answer with a failure status; whatever the request changed is undone.
struct Refusal : std::runtime_error
{
    Refusal(Status status, const QString &reason)
        : std::runtime_error(reason.toStdString())
        , status(status)
    {
    }

    Status status;
};

/// Refuses the request as malformed unless the condition holds.
void require(bool condition, const QString &reason);

/// Refuses the request unless the record that it names was found.
void requireFound(bool found, const QString &record);

QByteArray jsonText(const QString &text);

/// The tables as "Table", "Table1" and so on, with their columns in order and fractions to two decimals.
QByteArray reply(const QList<Table> &tables);
QByteArray reply(const Table &table);

/// A table of one cell.
QByteArray reply(const QString &column, const QVariant &value);

/// The reply to a change that has nothing to tell.
QByteArray done();

} // namespace zavo::sandbox
